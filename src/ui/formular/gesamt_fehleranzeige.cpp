/*
 * Builds and shows the error list dialogs. A shared base constructor creates the controls from a
 * set of sizes, and the two subclasses differ only in those sizes, the bold flag and their
 * modality. The functions in fehleranzeige pick a class, set the text and show the window without
 * waiting for an answer. The windows delete themselves on closing, so a returned pointer holds
 * only until then.
 */
#include "ui/formular/gesamt_fehleranzeige.h"

#include "core/app/app_texte.h"
#include "core/app/fehlerliste.h"
#include "core/base/konstanten_definitionen.h"
#include "ui/fenster/bilder.h"

#include <QResizeEvent>

namespace {

// Works on its own copy, so the caller's string keeps the line ends of the program.
QString fuer_anzeige(QString text)
{
    text.replace(Konstanten_definitionen::k_txt_zeilenumbruch, QStringLiteral("\n"));
    return text;
}

QFont schrift(const QFont& basis, int groesse, bool fett, bool kursiv)
{
    QFont f = basis;
    f.setPointSize(groesse);
    f.setBold(fett);
    f.setItalic(kursiv);
    return f;
}

} // namespace

Fehleranzeige_basis::Fehleranzeige_basis(QWidget* eltern, const Masse& m) : QDialog(eltern)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Depot_konto_texte::k_txt_title_anzeige_gefundener_fehler());
    resize(m.groesse);
    setMinimumSize(350, 184);

    anzeige = new Textbereich(this);
    anzeige->setReadOnly(true);
    anzeige->setFont(schrift(font(), 10, m.fett, false));
    anzeige->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    anzeige->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    anzeige->setTabChangesFocus(true);

    PushButton1 = new QPushButton(Info_und_waehrungsrechner_texte::k_txt_schliessen(), this);
    PushButton1->setFont(schrift(font(), 12, false, false));
    PushButton1->setDefault(true);
    PushButton1->setAutoDefault(true);

    anzeige_text = new QLabel(Depot_konto_texte::k_txt_italic_bedeutet_fehler_in_den_daten(), this);
    anzeige_text->setFont(schrift(font(), 10, false, true));
    anzeige_text->setWordWrap(true);
    // Both legend lines start hidden; importfehler_zeigen shows them.
    anzeige_text->hide();
    unbekannte_aktie = new QLabel(Depot_konto_texte::k_txt_bold_bedeutet_unbekannte_aktien_daten_gefunden(), this);
    unbekannte_aktie->setFont(schrift(font(), 10, true, false));
    unbekannte_aktie->setWordWrap(true);
    unbekannte_aktie->hide();

    Canvas1 = new QLabel(this);
    Canvas1->setPixmap(bilder::Stop());

    anzeige->setGeometry(m.anzeige);
    PushButton1->setGeometry(m.knopf);
    anzeige_text->setGeometry(m.anzeige_text);
    unbekannte_aktie->setGeometry(m.unbekannte_aktie);
    Canvas1->setGeometry(m.canvas);
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
}

void Fehleranzeige_basis::PushButton1_Action() { close(); }

void Fehleranzeige_basis::anzeige_hoehe_setzen(int hoehe)
{
    // resizeEvent adds differences to the current geometry, so a height set here carries through
    // later resizing.
    anzeige->resize(anzeige->width(), hoehe);
}

void Fehleranzeige_basis::setze_text(const QString& text)
{
    // Keeps the text from before its line ends are converted, so text() returns exactly what was
    // passed in.
    text_ = text;
    anzeige->setPlainText(fuer_anzeige(text));
}

QString Fehleranzeige_basis::text() const { return text_; }

void Fehleranzeige_basis::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // The controls follow the change of size from where they stand.
    if (!e->oldSize().isValid())
        return;
    // Only differences count: growing from 410 x 206 to 450 x 236 gives dx 40 and dy 30, so a text
    // area of 336 x 104 becomes 376 x 134 and the button moves from y 174 to 204 without widening.
    // An event without a valid old size leaves the constructor's layout as it is.
    const int dx = e->size().width() - e->oldSize().width();
    const int dy = e->size().height() - e->oldSize().height();
    anzeige->resize(anzeige->width() + dx, anzeige->height() + dy);
    PushButton1->move(PushButton1->x(), PushButton1->y() + dy);
    for (QLabel* l : {anzeige_text, unbekannte_aktie})
        l->setGeometry(l->x(), l->y() + dy, l->width() + dx, l->height());
}

gesamt_fehleranzeige::gesamt_fehleranzeige(QWidget* melder)
    : Fehleranzeige_basis(melder, {QSize(410, 206), QRect(64, 14, 336, 104), QRect(170, 174, 82, 22),
                                   QRect(71, 130, 288, 19), QRect(13, 152, 397, 19), QRect(13, 25, 39, 66), true})
{
    setWindowModality(Qt::WindowModal);
}

gesamt_fehleranzeige_win::gesamt_fehleranzeige_win(QWidget* melder)
    : Fehleranzeige_basis(melder, {QSize(408, 209), QRect(64, 14, 334, 116), QRect(164, 177, 82, 24),
                                   QRect(64, 142, 286, 19), QRect(8, 158, 395, 21), QRect(13, 39, 39, 66), false})
{
    setWindowModality(Qt::ApplicationModal);
}

namespace fehleranzeige {

Fehleranzeige_basis* buchungsfehler_zeigen(QWidget* melder, const QStringList& fehler, bool begleitfenster_offen)
{
    const QString text = fehlerliste::fehler_text(fehler);
    if (begleitfenster_offen) {
        auto* f = new gesamt_fehleranzeige_win(melder);
        if (melder)
            f->move(melder->x() + 20, melder->y() + 20);
        f->setze_text(text);
        f->show();
        return f;
    }
    auto* f = new gesamt_fehleranzeige(melder);
    // 104 + 40 gives a height of 144; from y 14 the area then ends at 158, over the hidden legend
    // lines and still above the button at 174.
    f->anzeige_hoehe_setzen(f->anzeige->height() + 40);
    f->setze_text(text);
    f->open();
    return f;
}

gesamt_fehleranzeige* importfehler_zeigen(QWidget* melder, const QStringList& fehler)
{
    // The text area keeps its height of 104 here and ends at y 118, so the legend lines at 130 and
    // 152 stay uncovered.
    auto* f = new gesamt_fehleranzeige(melder);
    f->setze_text(fehlerliste::fehler_text(fehler));
    f->unbekannte_aktie->show();
    f->anzeige_text->show();
    f->open();
    return f;
}

} // namespace fehleranzeige
