#include "ui/fenster/fenster_inhalt.h"
#include "ui/tools/ueberpruefung.h"

#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/meldungen.h"
#include "core/base/transl_shell.h"
#include "core/base/ueberpruefung_texte.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/kavelo_daten.h"
#include "core/tools/interne_daten.h"
#include "ui/programm/einrichtungs_window.h"
#include "ui/tools/test_anzeige.h"

#include <QHeaderView>
#include <QPointer>

namespace KD = Konstanten_definitionen;

namespace {

QPointer<ueberpruefung>& offenes()
{
    static QPointer<ueberpruefung> f;
    return f;
}

QTreeWidget* liste(QWidget* eltern, int links, int oben, int breite, int hoehe, int spalten)
{
    auto* l = fenster_layout::control<QTreeWidget>(eltern, QPoint(0, 0), links, oben, breite, hoehe, 9);
    l->setColumnCount(spalten);
    l->setHeaderHidden(true);
    l->setRootIsDecorated(false);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return l;
}

void fuellen(QTreeWidget* l, const interne_daten::Zeilen& zeilen)
{
    QList<QTreeWidgetItem*> eintraege;
    eintraege.reserve(zeilen.size());
    for (const auto& [text, wert] : zeilen)
        eintraege.append(new QTreeWidgetItem({text, wert}));
    l->addTopLevelItems(eintraege);
}

} // namespace

ueberpruefung* ueberpruefung::instanz()
{
    if (!offenes()) {
        offenes() = new ueberpruefung;
        offenes()->show();
        offenes()->Event_Open();
    }
    return offenes();
}

ueberpruefung::ueberpruefung()
{
    using fenster_layout::beschriftet;
    using fenster_layout::control;
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Interne Daten"));
    resize(626, 686);
    setMinimumSize(64, 64);
    const QPoint o(0, 0);
    haushalt = beschriftet<QRadioButton>(this, o, QStringLiteral("Haushaltsdaten"), 13, 7, 112, 20, 9);
    RadioButton2 = beschriftet<QRadioButton>(this, o, QStringLiteral("kontodaten"), 13, 29, 80, 20, 9);
    auswahl = liste(this, 135, 13, 133, 59, 1);
    auswahl->setSelectionMode(QAbstractItemView::SingleSelection);
    anzeige = liste(this, 22, 81, 218, 459, 2);
    datenuebernahme = beschriftet<QPushButton>(this, o, Transl::C01507301(), 22, 53, 88, 20, 9);
    datenuebernahme->setEnabled(false);
    anzeige2 = liste(this, 271, 83, 124, 459, 2);
    anzeige2->header()->setSectionResizeMode(QHeaderView::Fixed);
    Position = control<QLineEdit>(this, o, 453, 28, 80, 18, 9);
    Position->setEnabled(false);
    wert = control<QLineEdit>(this, o, 454, 54, 80, 18, 9);
    wert->setEnabled(false);
    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    auto* StaticText1 = beschriftet<QLabel>(this, o, QStringLiteral("Position"), 407, 28, 44, 15, 9);
    auto* StaticText2 = beschriftet<QLabel>(this, o, QStringLiteral("Wert"), 408, 56, 44, 15, 9);
    neue_werte = beschriftet<QPushButton>(this, o, QStringLiteral("Wert Uebernehmen"), 447, 82, 98, 20, 9);
    neue_werte->setEnabled(false);
    vorjahr = beschriftet<QCheckBox>(this, o, QStringLiteral("Vorjahr"), 432, 161, 80, 20, 12);
    PushButton3 = beschriftet<QPushButton>(this, o, QStringLiteral("internet"), 453, 510, 93, 20, 10);
    PushButton3->setEnabled(false);
    postenanzeige = beschriftet<QCheckBox>(this, o, QStringLiteral("postenanzeige"), 427, 433, 104, 20, 10);
    postenanzeige->setEnabled(false);
    PushButton9 = beschriftet<QPushButton>(this, o, QStringLiteral("zeige testfenster"), 22, 589, 206, 20, 12);
    PushButton11 = beschriftet<QPushButton>(this, o, QStringLiteral("zeige einrichtung"), 22, 621, 206, 20, 12);
    for (QWidget* w : {static_cast<QWidget*>(Position), static_cast<QWidget*>(wert), static_cast<QWidget*>(StaticText1),
                       static_cast<QWidget*>(StaticText2), static_cast<QWidget*>(neue_werte),
                       static_cast<QWidget*>(vorjahr), static_cast<QWidget*>(PushButton3),
                       static_cast<QWidget*>(postenanzeige)})
        anker_.setzen(w, "R");
    spalten_setzen();

    connect(haushalt, &QRadioButton::clicked, this, [this] { haushalt_Action(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton2_Action(); });
    connect(auswahl, &QTreeWidget::itemSelectionChanged, this, [this] { auswahl_Change(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Action(); });
    connect(neue_werte, &QPushButton::clicked, this, [this] { neue_werte_Action(); });
    connect(vorjahr, &QCheckBox::clicked, this, [this] { vorjahr_Action(); });
    connect(PushButton9, &QPushButton::clicked, this, [this] { PushButton9_Action(); });
    connect(PushButton11, &QPushButton::clicked, this, [this] { PushButton11_Action(); });
    fenster_inhalt::leiste_einsetzen(this);
}

void ueberpruefung::Event_Open()
{
    Timer1->stop();
    vorjahr->setEnabled(true);
    spalten_setzen();
}

// The first column takes its share of the list's width, the last one the rest of it.
void ueberpruefung::spalten_setzen()
{
    for (const auto& [l, anteil] : {std::pair{anzeige, 70}, std::pair{anzeige2, 30}}) {
        const int breite = l->viewport()->width();
        l->header()->setStretchLastSection(false);
        l->setColumnWidth(0, breite * anteil / 100);
        l->setColumnWidth(1, std::max(0, breite - l->columnWidth(0)));
    }
}

void ueberpruefung::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    anker_.anwenden();
    spalten_setzen();
}

void ueberpruefung::belege_mit_haushalts_daten() { belegen(KD::k_haus); }
void ueberpruefung::belege_mit_konto_daten() { belegen(KD::k_konto); }

void ueberpruefung::belegen(int typ)
{
    {
        const QSignalBlocker ruhe(auswahl);
        auswahl->clear();
    }
    Timer1->stop();
    if (KAVELO_daten* jahr = interne_daten::gewaehltes_jahr(vorjahr->isChecked())) {
        const QStringList zeilen =
            typ == KD::k_haus ? interne_daten::haushalts_auswahl(*jahr) : interne_daten::konto_auswahl(*jahr);
        const QSignalBlocker ruhe(auswahl);
        for (const QString& z : zeilen)
            new QTreeWidgetItem(auswahl, {z});
    } else {
        meldungen::meldung(ueberpruefung_texte::k_txt_kein_vorjahr());
    }
    w_typ = typ;
}

void ueberpruefung::auswahl_Change()
{
    const QList<QTreeWidgetItem*> gewaehlt = auswahl->selectedItems();
    index = gewaehlt.isEmpty() ? -1 : auswahl->indexOfTopLevelItem(gewaehlt.front());
    Timer1->start();
    if (w_typ == KD::k_konto)
        ++index;
    mache_auflistung();
}

void ueberpruefung::mache_auflistung()
{
    anzeige->clear();
    anzeige2->clear();
    if (postenanzeige->isChecked())
        return; // the stored-text listing has nothing to show
    KAVELO_daten* jahr = interne_daten::gewaehltes_jahr(vorjahr->isChecked());
    if (!jahr) {
        auswahl_aufgeben();
        meldungen::meldung(ueberpruefung_texte::k_txt_kein_vorjahr());
        return;
    }
    const interne_daten::Listung l = w_typ == KD::k_konto ? interne_daten::konto_listung(*jahr, index)
                                                          : interne_daten::haus_listung(*jahr, index);
    fuellen(anzeige, l.anzeige);
    fuellen(anzeige2, l.anzeige2);
    if (!l.meldung.isEmpty()) {
        auswahl_aufgeben();
        meldungen::meldung(l.meldung);
    }
}

// Nothing of the choice can be listed: later changes of the working year do not list it again.
void ueberpruefung::auswahl_aufgeben()
{
    Timer1->stop();
    const QSignalBlocker ruhe(auswahl);
    auswahl->clearSelection();
}

void ueberpruefung::neue_auflistung()
{
    if (Felder_dim::haushalts_daten.empty() || !Felder_dim::haushalts_daten.front())
        return;
    KAVELO_daten& arbeitsjahr = *Felder_dim::haushalts_daten.front();
    if (!arbeitsjahr.aufdatierungs_flag || arbeitsjahr.beschaeftigt > 0)
        return;
    mache_auflistung();
    arbeitsjahr.aufdatierungs_flag = false;
}

void ueberpruefung::vorjahr_Action()
{
    if (vorjahr->isChecked() && !interne_daten::gewaehltes_jahr(true)) {
        KAVELO_daten* arbeitsjahr = interne_daten::gewaehltes_jahr(false);
        if (arbeitsjahr)
            Dienstprogramme::lade_neue_haushaltsdaten(true, arbeitsjahr->gueltiges_jahr - 1);
        if (!interne_daten::gewaehltes_jahr(true)) {
            meldungen::dienst().beep();
            vorjahr->setChecked(false);
            return;
        }
    }
    if (haushalt->isChecked())
        belege_mit_haushalts_daten();
    else
        belege_mit_konto_daten();
}

void ueberpruefung::neue_werte_Action()
{
    if (Position->text().isEmpty() || wert->text().isEmpty()) {
        meldungen::dienst().beep();
        return;
    }
    KAVELO_daten* arbeitsjahr = interne_daten::gewaehltes_jahr(false);
    if (!arbeitsjahr)
        return;
    try {
        arbeitsjahr->monat_in(w_typ, index, Position->text().toInt(), QString(), wert->text());
    } catch (const Feldzugriffsfehler&) {
        meldungen::dienst().beep();
        return;
    }
    Position->clear();
    wert->clear();
}

void ueberpruefung::PushButton9_Action()
{
    Felder_dim::testfenster = new test_anzeige;
    Felder_dim::testfenster->show();
}

void ueberpruefung::PushButton11_Action()
{
    Einrichtungs_window* w = Einrichtungs_window::instanz();
    w->show();
    w->raise();
    w->activateWindow();
}
