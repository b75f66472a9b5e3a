#include "ui/tools/rechner.h"
#include "ui/fenster/fenster_einpassen.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/felder_dim.h"
#include "core/base/info_und_waehrungsrechner_texte.h"
#include "core/base/meldungen.h"
#include "core/program/dienstprogramme_speichern.h"
#include "core/tools/fenster_lage.h"
#include "ui/fenster/fenster_layout.h"
#include "ui/tools/rechner_anmeldung.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPointer>
#include <QScreen>

namespace {

QPointer<Rechner>& offenes()
{
    static QPointer<Rechner> f;
    return f;
}

constexpr int k_eintrag = 8; // the calculator's entry in the window-position list

struct Knopf {
    int index;
    const char* text;
    int links, oben, breite, groesse;
};

} // namespace

Rechner* Rechner::instanz()
{
    if (!offenes()) {
        offenes() = new Rechner;
        offenes()->show();
        offenes()->Event_Open();
    }
    return offenes();
}

bool Rechner::offen() { return !offenes().isNull(); }

Rechner::~Rechner() = default;

Rechner::Rechner() : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    using fenster_layout::control;
    setAttribute(Qt::WA_DeleteOnClose);
    schale_.schwebend();
    setWindowTitle(Info_und_waehrungsrechner_texte::k_txt_rechner());
    setFixedSize(200, 307);
    setFocusPolicy(Qt::StrongFocus);
    const QPoint o(0, 0);

    const std::array<std::array<int, 3>, 11> ziffer_orte{{{13, 201, 55}, {13, 172, 30}, {51, 172, 30},
                                                           {88, 172, 30}, {13, 142, 30}, {51, 142, 30},
                                                           {88, 142, 30}, {13, 112, 30}, {51, 112, 30},
                                                           {88, 112, 30}, {88, 201, 30}}};
    for (int i = 0; i < 11; ++i) {
        auto* z = new Ziffer(i, this);
        z->setGeometry(ziffer_orte[i][0], ziffer_orte[i][1], ziffer_orte[i][2], 25);
        QFont f = fenster_layout::schrift(12);
        f.setBold(i == 10);
        z->setFont(f);
        z->setText(i == 10 ? QStringLiteral(".") : QString::number(i));
        z->setFocusPolicy(Qt::NoFocus);
        z->setAutoDefault(false);
        connect(z, &QPushButton::clicked, this, [this, i] { rechnung_.ziffer_gedrueckt(i); });
        ziffern_[i] = z;
    }
    Anzeige = control<QLineEdit>(this, o, 31, 22, 100, 22, 11);
    Anzeige->setText(QStringLiteral("-1234567890.00"));
    Anzeige->setReadOnly(true);
    Anzeige->installEventFilter(this);

    auto bevel = [this](QToolButton* b, const QString& text, int links, int oben, int breite, int groesse) {
        b->setGeometry(links, oben, breite, 25);
        QFont f = fenster_layout::schrift(groesse);
        f.setBold(true);
        b->setFont(f);
        b->setText(text);
        b->setFocusPolicy(Qt::NoFocus);
    };
    auto operator_taste = [&](const Knopf& k) {
        auto* b = new OperatorTaste(k.index, this);
        bevel(b, QString::fromLatin1(k.text), k.links, k.oben, k.breite, k.groesse);
        connect(b, &QToolButton::clicked, this, [this, b] { rechnung_.operator_taste(b->text()); });
        operatoren_[k.index] = b;
    };
    for (const Knopf& k : {Knopf{2, "+", 139, 233, 30, 12}, Knopf{1, "-", 139, 204, 30, 12},
                           Knopf{0, "x", 139, 174, 30, 12}, Knopf{3, ":", 139, 144, 30, 12}})
        operator_taste(k);
    gleich = new QToolButton(this);
    bevel(gleich, QStringLiteral("="), 13, 234, 77, 12);
    connect(gleich, &QToolButton::clicked, this, [this] { rechnung_.berechnung(true); });
    for (const Knopf& k : {Knopf{4, "M-", 139, 56, 30, 12}, Knopf{5, "%", 98, 234, 30, 12},
                           Knopf{6, "+-", 4, 21, 25, 12}, Knopf{7, "M+", 88, 56, 30, 12},
                           Knopf{8, "MR", 51, 56, 30, 12}, Knopf{9, "MIN", 13, 56, 30, 10}})
        operator_taste(k);
    memory = control<QLabel>(this, o, 4, 87, 127, 20, 11);
    memory->setText(QStringLiteral("MEM="));
    nachkommastellen = control<QComboBox>(this, o, 137, 22, 40, 22, 12);
    nachkommastellen->addItems({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    nachkommastellen->setFocusPolicy(Qt::NoFocus);
    operator_taste(Knopf{10, "MCL", 140, 84, 30, 10});
    uebergabe = control<QComboBox>(this, o, 20, 271, 149, 20, 12);
    uebergabe->setFocusPolicy(Qt::NoFocus);
    operator_taste(Knopf{11, "CL", 140, 112, 30, 12});

    connect(nachkommastellen, &QComboBox::currentIndexChanged, this, [this] { rechnung_.nachkommastellen_Change(); });
    connect(uebergabe, &QComboBox::currentIndexChanged, this, [this](int zeile) { uebergabe_Change(zeile); });

    // The controls' open handlers, then the window's own.
    rechnung_.memory_Open();
    nachkommastellen->setCurrentIndex(0);
    rechnung_.nachkommastellen_Change();
}

QString Rechner::ziffer_text(int index) const
{
    return index >= 0 && index < 11 ? ziffern_[index]->text() : QString();
}

void Rechner::Event_Open()
{
    Anzeige->clear();
    Felder_dim::rechner_flag = true;
    datiere_uebergabe_felder_auf();
    fenster_koordinaten = fenster_lage::lesen(Felder_dim::fenster_grunddaten.value(k_eintrag), Felder_dim::max_x_pos);
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect verfuegbar = s ? s->availableGeometry() : QRect();
    // The saved place is the window's own area without the frame, as it is recorded; the
    // frame, as far as it is known, stays on the screen too.
    const QRect rahmen = frameGeometry(), innen = geometry();
    const QRect platz = verfuegbar.adjusted(innen.left() - rahmen.left(), innen.top() - rahmen.top(),
                                            innen.right() - rahmen.right(), innen.bottom() - rahmen.bottom());
    if (const auto ort = fenster_lage::ort(fenster_koordinaten, size(), verfuegbar.isValid() ? platz : verfuegbar))
        setGeometry(QRect(*ort, size()));
    else
        fenster_einpassen::mittig(this);
    setFocus();
}

void Rechner::closeEvent(QCloseEvent* e)
{
    Event_Close();
    QWidget::closeEvent(e);
}

void Rechner::Event_Close()
{
    if (geschlossen_)
        return;
    geschlossen_ = true;
    lage_merken();
    Felder_dim::rechner_flag = false;
}

void Rechner::lage_merken() { fenster_lage::eintragen(k_eintrag, fenster_koordinaten, geometry()); }

void Rechner::datiere_uebergabe_felder_auf()
{
    const QSignalBlocker ruhe(uebergabe);
    uebergabe->clear();
    uebergabe->addItem(allgemeine_text_definitionen::k_txt_uebergabe_an());
    const auto ziele = Dienstprogramme::rechner_ziele();
    for (const auto& z : ziele)
        uebergabe->addItem(z.text, z.nummer);
    uebergabe->setEnabled(!ziele.isEmpty());
    uebergabe->setCurrentIndex(0);
}

void Rechner::uebergabe_Change(int zeile)
{
    if (zeile <= 0)
        return;
    const int nummer = uebergabe->itemData(zeile).toInt();
    const auto wert = rechnung_.angezeigter_wert();
    if (!wert) {
        meldungen::dienst().beep(); // "Fehler" is no value for a field
    } else if (!Dienstprogramme::an_rechner_ziel_uebergeben(
                   nummer, rechner_uebergabe_text(*wert, QLocale().decimalPoint().at(0)))) {
        datiere_uebergabe_felder_auf(); // its window has gone
        return;
    }
    const QSignalBlocker ruhe(uebergabe);
    uebergabe->setCurrentIndex(0);
}

bool Rechner::taste(QKeyEvent* e, bool im_anzeigefeld)
{
    befehl_ = e->modifiers() & Qt::ControlModifier;
    const QString t = befehl_ && e->key() == Qt::Key_W ? QStringLiteral("w") : e->text();
    const bool verbraucht = rechnung_.taste(t, im_anzeigefeld);
    befehl_ = false;
    return verbraucht;
}

void Rechner::keyPressEvent(QKeyEvent* e)
{
    if (!taste(e, false))
        QWidget::keyPressEvent(e);
}

bool Rechner::eventFilter(QObject* o, QEvent* e)
{
    if (o == Anzeige && e->type() == QEvent::KeyPress) {
        taste(static_cast<QKeyEvent*>(e), true);
        return true; // nothing is typed into the display itself
    }
    return QWidget::eventFilter(o, e);
}
