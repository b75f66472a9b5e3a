/*
 * Runs the small tool window beside a booking window, with a share page above and an amounts page
 * below. Two stacked widgets switch each page on or off, and setze_anzeige_modus combines them
 * with the window's height. The amounts travel as rows: zeilen() reads them from the controls, the
 * functions of zusatz_betraege work on them, and zeige() writes them back. The share pop-up is
 * filled per account through the shared aktien_quelle, and its selection fills and locks the
 * fields of the share. A booking form collects the result with felder_lesen.
 */
#include "ui/formular/waehrungs_betraege.h"

#include "core/base/kontodaten_texte.h"
#include "core/model/fensterbearbeitung_popups.h"
#include "core/model/waehrungs_fenster_texte.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/program/buchungs_formular.h"
#include "core/program/buchungs_formular_waehrung.h"
#include "core/tools/fenster_lage.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "ui/fenster/betragsfeld.h"
#include "ui/fenster/fenster_einpassen.h"
#include "ui/fenster/kuerzende_auswahl.h"
#include "ui/fenster/tab_folge.h"
#include "ui/formular/fensterbearbeitung_qt.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStackedWidget>

namespace {

constexpr int k_fensterposition = 7; // entry of the saved window positions
// Window heights with one page and with both. The mode switch compares the height with 300 to tell
// which one is set, so the two values must stay on either side of it.
constexpr int k_niedrig = 180;
constexpr int k_hoch = 376;

// Sizes in pixels, as in the main window.
QFont schrift(int punkte)
{
    QFont f;
    f.setPixelSize(punkte);
    return f;
}

// A control given in window coordinates, placed in a container at (links0, oben0).
template <class T>
T* control(QWidget* behaelter, int links0, int oben0, int links, int oben, int breite, int hoehe, int punkte = 10)
{
    auto* c = new T(behaelter);
    // Subtracting the container's origin gives the position inside it: x 70, y 28 in a group box
    // at (9, 3) becomes (61, 25).
    c->setGeometry(links - links0, oben - oben0, breite, hoehe);
    c->setFont(schrift(punkte));
    return c;
}

} // namespace

// Shared by all instances. Both functions may be unset, so each is tested before it is called.
waehrungs_betraege::Aktien_quelle waehrungs_betraege::aktien_quelle;

waehrungs_betraege::waehrungs_betraege(QWidget* eigentuemer)
    : QWidget(eigentuemer, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint)
{
    // Showing this window must not take the activation from the booking window, since
    // aktivierung_folgen shows it just when that window has become active.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(Depot_konto_texte::k_txt_zusatzdaten());
    resize(226, 376);
    // Equal limits fix the size, so the 226 x 376 asked for above ends as 222 x 370. Event_Open
    // then lowers the height to that of a single page.
    setMinimumSize(222, 370);
    setMaximumSize(222, 370);
    erstelle_controls();
    aktien_pop_up_kto_nr_ = -5; // the first fill always takes place
    Event_Open();
    show();
}

waehrungs_betraege::~waehrungs_betraege() = default;

void waehrungs_betraege::erstelle_controls()
{
    // Page 0 is empty and page 1 holds the share fields. The amounts stack below has them the
    // other way round: page 0 holds the fields and page 1 is empty.
    Aktien_daten_panel = new QStackedWidget(this);
    Aktien_daten_panel->setGeometry(-3, 0, 227, 205);
    Aktien_daten_panel->addWidget(new QWidget);
    auto* aktien_seite = new QWidget;
    Aktien_daten_panel->addWidget(aktien_seite);
    GroupBox2 = control<QGroupBox>(aktien_seite, -3, 0, 9, 3, 203, 190);
    GroupBox2->setTitle(Depot_konto_texte::k_txt_aktiendateneingabe());
    const int gx = 9, gy = 3;
    aktien_auswahl = control<Kuerzende_auswahl>(GroupBox2, gx, gy, 70, 28, 130, 18);
    aktien_auswahl->addItem(Depot_konto_texte::k_txt_neue_aktie(), QStringLiteral("-1"));
    eingabe_aktien_name = control<QLineEdit>(GroupBox2, gx, gy, 81, 54, 113, 18);
    eingabe_isin = control<QLineEdit>(GroupBox2, gx, gy, 81, 79, 113, 18);
    eingabe_wkn = control<QLineEdit>(GroupBox2, gx, gy, 81, 103, 61, 18);
    eingabe_symbol = control<QLineEdit>(GroupBox2, gx, gy, 148, 103, 45, 18);
    eingabe_anzahl = control<QLineEdit>(GroupBox2, gx, gy, 81, 128, 113, 18);
    eingabe_anzahl->setMaxLength(30);
    eingabe_kurs = control<QLineEdit>(GroupBox2, gx, gy, 81, 153, 54, 18);
    waehrungs_pop_up = control<QComboBox>(GroupBox2, gx, gy, 142, 153, 55, 18);
    aktien_texte[1] = control<QLabel>(GroupBox2, gx, gy, 14, 78, 70, 20);
    aktien_texte[1]->setText(Depot_konto_texte::k_txt_isin());
    aktien_texte[3] = control<QLabel>(GroupBox2, gx, gy, 15, 153, 59, 20);
    aktien_texte[3]->setText(Depot_konto_texte::k_txt_kurs());
    aktien_texte[2] = control<QLabel>(GroupBox2, gx, gy, 14, 128, 70, 20);
    aktien_texte[2]->setText(Depot_konto_texte::k_txt_anzahl());
    aktien_texte[0] = control<QLabel>(GroupBox2, gx, gy, 14, 54, 70, 20);
    aktien_texte[0]->setText(Depot_konto_texte::k_txt_wertpapier());
    aktien_texte[4] = control<QLabel>(GroupBox2, gx, gy, 14, 102, 70, 20);
    aktien_texte[4]->setText(Depot_konto_texte::k_txt_wkn_symbol());

    Waehrungsdaten_eingaben = new QStackedWidget(this);
    Waehrungsdaten_eingaben->setGeometry(-3, 206, 227, 170);
    auto* betrags_seite = new QWidget;
    Waehrungsdaten_eingaben->addWidget(betrags_seite);
    Waehrungsdaten_eingaben->addWidget(new QWidget);
    GroupBox1 = control<QGroupBox>(betrags_seite, -3, 206, 6, 206, 208, 161);
    GroupBox1->setTitle(waehrungstexte::k_txt_waehrungseingabe());
    const int bx = 6, by = 206;
    StaticText11 = control<QLabel>(GroupBox1, bx, by, 20, 230, 50, 18, 9);
    StaticText11->setText(Kontodaten_texte::k_txt_berechnen());
    const std::array<int, 3> zeilen_oben{252, 294, 335};
    for (std::size_t i = 0; i < 3; ++i) {
        Betrag[i] = control<QLineEdit>(GroupBox1, bx, by, 72, zeilen_oben[i], 80, 18);
        betragsfeld::einrichten(Betrag[i]);
        Betrag[i]->setEnabled(false);
        Betrag[i]->installEventFilter(this);
        berechnen[i] = control<QCheckBox>(GroupBox1, bx, by, 36, zeilen_oben[i], 18, 18, 12);
        // textEdited comes from typing only, not from setText, so amounts written by zeige() do
        // not tick the box.
        connect(Betrag[i], &QLineEdit::textEdited, this, [this, i] {
            if (focus_flag[i])
                berechnen[i]->setChecked(true);
        });
    }
    // Tab keeps the order this window builds.
    tab_folge::eigene(this);
    // The first row goes from amount to check box, the other two from check box to amount.
    setTabOrder(Betrag[0], berechnen[0]);
    setTabOrder(berechnen[0], berechnen[1]);
    setTabOrder(berechnen[1], Betrag[1]);
    setTabOrder(Betrag[1], berechnen[2]);
    setTabOrder(berechnen[2], Betrag[2]);
    StaticText1 = control<QLabel>(GroupBox1, bx, by, 74, 228, 80, 22, 9);
    StaticText1->setText(allgemeine_text_definitionen::k_txt_haushaltsposten());
    StaticText2 = control<QLabel>(GroupBox1, bx, by, 74, 273, 80, 20);
    StaticText2->setText(Konstanten_definitionen::k_txt_quellkonto());
    StaticText3 = control<QLabel>(GroupBox1, bx, by, 74, 314, 80, 20);
    StaticText3->setText(Konstanten_definitionen::k_txt_zielkonto());
    StaticText10 = control<QLabel>(GroupBox1, bx, by, 161, 230, 45, 20, 9);
    StaticText10->setText(allgemeine_text_definitionen::k_txt_waehrung());
    StaticText10->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Waehrungs_anzeige[0] = control<QLabel>(GroupBox1, bx, by, 159, 249, 30, 18, 9);
    Waehrungs_anzeige[1] = control<QLabel>(GroupBox1, bx, by, 159, 291, 30, 20, 10);
    Waehrungs_anzeige[2] = control<QLabel>(GroupBox1, bx, by, 159, 332, 30, 18, 9);

    // Pop-up open handlers: the price currencies.
    // Each row carries its currency code; symbols may be shared (CAD and USD both "$").
    Fensterbearbeitung::Popup waehrungen;
    Fensterbearbeitung::waehrungs_pop_up_belegen(waehrungen);
    Fensterbearbeitung::popup_fuellen(waehrungs_pop_up, waehrungen);
    // Connected only after everything is built: adding the first row to the empty pop-up above
    // made it current, and the handler would then have used input fields that did not exist yet.
    connect(aktien_auswahl, &QComboBox::currentIndexChanged, this, &waehrungs_betraege::aktien_auswahl_Change);
}

void waehrungs_betraege::Event_Open()
{
    const QString gespeichert = Felder_dim::fenster_grunddaten.value(k_fensterposition);
    // Four one-digit numbers with three semicolons, as in "0;0;0;0", make seven characters. A
    // shorter entry counts as not stored and leaves the coordinates at 0; a part that is missing
    // or not a number reads as 0.
    if (gespeichert.size() > 6) {
        const QStringList teile = gespeichert.split(QLatin1Char(';'));
        for (int i = 0; i < 4; ++i)
            fenster_koordinaten_[static_cast<std::size_t>(i)] = teile.value(i).toInt();
        if (Felder_dim::max_x_pos > 0)
            fenster_koordinaten_[0] = std::min(fenster_koordinaten_[0], Felder_dim::max_x_pos);
        const QScreen* schirm = QGuiApplication::primaryScreen();
        const int oben = (schirm ? schirm->availableGeometry().top() : 0) + 22;
        // Keeps the window below the top of the usable screen area: with a top of 25 a stored y of
        // 10 becomes 47.
        fenster_koordinaten_[1] = std::max(fenster_koordinaten_[1], oben);
    }
    // The remembered place, unless it lies over the fields of the window served now (it may have
    // been taken beside another window, or on a larger screen): then beside that window.
    const QPoint gemerkt(fenster_koordinaten_[0], fenster_koordinaten_[1]);
    const QWidget* bedient = parentWidget() ? parentWidget()->window() : nullptr;
    // (0, 0) stands for no remembered place. The overlap test uses the size of 222 x 370, because
    // the height is lowered only further down.
    if (gemerkt != QPoint(0, 0) && !(bedient && fenster_einpassen::ueber_feldern(QRect(gemerkt, size()), bedient)))
        move(gemerkt);
    else if (bedient)
        fenster_einpassen::neben_fenster(this, bedient);
    // A new window starts with the empty share page, so the amounts move up to the top edge, the
    // same layout as mode 1.
    if (Aktien_daten_panel->currentIndex() == 0) {
        Waehrungsdaten_eingaben->move(-3, 0);
        setze_hoehe(k_niedrig);
        if (y() < 20)
            move(x(), 22);
    }
    vor_dem_speichern_.emplace([this] { lage_merken(); });
}

void waehrungs_betraege::setze_hoehe(int hoehe)
{
    // Minimum and maximum stay equal so that the user cannot change the height; resizeEvent takes
    // the minimum as the height that counts.
    setMinimumHeight(hoehe);
    setMaximumHeight(hoehe);
    resize(width(), hoehe);
}

void waehrungs_betraege::closeEvent(QCloseEvent* ereignis)
{
    lage_merken();
    QWidget::closeEvent(ereignis);
}

void waehrungs_betraege::lage_merken() { fenster_lage::eintragen(k_fensterposition, fenster_koordinaten_, QRect(pos(), size())); }

void waehrungs_betraege::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    // Puts back a height that came from elsewhere. The resize sends another event, which finds the
    // heights equal and ends there.
    if (height() != minimumHeight())
        resize(width(), minimumHeight());
}

bool waehrungs_betraege::eventFilter(QObject* objekt, QEvent* ereignis)
{
    for (std::size_t i = 0; i < 3; ++i) {
        if (objekt != Betrag[i])
            continue;
        if (ereignis->type() == QEvent::FocusIn) {
            focus_flag[i] = true;
        } else if (ereignis->type() == QEvent::FocusOut) {
            // Leaving a field is the moment its amount is passed on to matching rows. The event
            // itself is not consumed, so the field still handles its focus change.
            gleiche_betraege_uebergeben();
            focus_flag[i] = false;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

// --- Amounts page ---

zusatz_betraege::Zeilen waehrungs_betraege::zeilen() const
{
    zusatz_betraege::Zeilen z;
    for (std::size_t i = 0; i < 3; ++i)
        z[i] = {Betrag[i]->text(), Waehrungs_anzeige[i]->text(), posten_codes[i], Betrag[i]->isEnabled(),
                berechnen[i]->isChecked()};
    return z;
}

void waehrungs_betraege::zeige(const zusatz_betraege::Zeilen& z)
{
    for (std::size_t i = 0; i < 3; ++i) {
        // Setting the same text again would move the cursor to the end and drop the undo history,
        // so unchanged amounts are left alone. Labels, currency codes and check boxes are not
        // written here; zeilen_setzen does that.
        if (Betrag[i]->text() != z[i].betrag)
            Betrag[i]->setText(z[i].betrag);
        Betrag[i]->setEnabled(z[i].aktiv);
    }
}

void waehrungs_betraege::buchung_setzen(const zusatz_betraege::Zeilen& zeilen, const QString& w, const QString& betrag,
                                         const QString& datum)
{
    zeilen_setzen(zeilen);
    waehrung = w;
    e_betrag = betrag;
    e_datum = datum;
}

void waehrungs_betraege::zeilen_setzen(const zusatz_betraege::Zeilen& z)
{
    zeige(z);
    for (std::size_t i = 0; i < 3; ++i) {
        Waehrungs_anzeige[i]->setText(z[i].anzeige);
        posten_codes[i] = z[i].code;
        berechnen[i]->setChecked(z[i].berechnen);
    }
}

void waehrungs_betraege::checke_gleichheit()
{
    auto z = zeilen();
    zusatz_betraege::checke_gleichheit(z);
    zeige(z);
}

void waehrungs_betraege::gleiche_betraege_uebergeben()
{
    auto z = zeilen();
    zusatz_betraege::gleiche_betraege_uebergeben(z);
    zeige(z);
}

void waehrungs_betraege::reset()
{
    // The amount texts and currency codes stay as they are. A row that was reset is told by its
    // disabled field, which zeilen() reports as aktiv = false.
    for (std::size_t i = 0; i < 3; ++i) {
        Betrag[i]->setEnabled(false);
        berechnen[i]->setChecked(false);
        focus_flag[i] = false;
    }
}

QStringList waehrungs_betraege::lies_zusatzbetraege() const { return zusatz_betraege::felder_21_bis_26(zeilen()); }

// --- Share page and modes ---

int waehrungs_betraege::anzeige_modus() const
{
    // The mode is not stored but worked out from the two current pages and the enabled state of
    // the share pop-up. Code that changes one of these directly can therefore change the mode as
    // well.
    return zusatz_betraege::anzeige_modus(Waehrungsdaten_eingaben->currentIndex(), Aktien_daten_panel->currentIndex(),
                                          aktien_auswahl->isEnabled());
}

void waehrungs_betraege::setze_anzeige_modus(int m)
{
    // Asking for the current mode must not reach the cases below, as some of them reset amounts or
    // share data already entered.
    if (m == anzeige_modus())
        return;
    switch (m) {
    case 0:
    case 4:
        Waehrungsdaten_eingaben->setCurrentIndex(1);
        Aktien_daten_panel->setCurrentIndex(1);
        if (Waehrungsdaten_eingaben->y() < 100)
            Waehrungsdaten_eingaben->move(-3, 205);
        if (minimumHeight() > 300)
            setze_hoehe(k_niedrig);
        // Modes 0 and 4 show the same page; in 4 the share cannot be changed. Modes 2 and 6 differ
        // in the same way, with the amounts page added.
        aktien_auswahl->setEnabled(m == 0);
        reset();
        break;
    case 1:
        Waehrungsdaten_eingaben->setCurrentIndex(0);
        Aktien_daten_panel->setCurrentIndex(0);
        if (Waehrungsdaten_eingaben->y() > 100)
            Waehrungsdaten_eingaben->move(-3, 0);
        if (minimumHeight() > 300)
            setze_hoehe(k_niedrig);
        reset_aktiendaten();
        break;
    case 2:
    case 6:
        Waehrungsdaten_eingaben->setCurrentIndex(0);
        Aktien_daten_panel->setCurrentIndex(1);
        if (Waehrungsdaten_eingaben->y() < 100)
            Waehrungsdaten_eingaben->move(-3, 205);
        if (minimumHeight() < 300)
            setze_hoehe(k_hoch);
        aktien_auswahl->setEnabled(m == 2);
        update();
        break;
    default:
        break;
    }
}

void waehrungs_betraege::aktien_auswahl_Change(int zeile)
{
    const std::array<QLineEdit*, 4> felder{eingabe_aktien_name, eingabe_isin, eingabe_wkn, eingabe_symbol};
    // Covers the first row as well as -1, no selection. The fields are emptied and open for typing
    // unless nur_pop_up_eingabe has locked them.
    if (zeile <= 0) {
        for (QLineEdit* f : felder) {
            f->clear();
            f->setEnabled(alle_eingaben_moeglich_flag);
        }
        Fensterbearbeitung::waehrung_waehlen(waehrungs_pop_up, Konstanten_definitionen::anzeige_waehrung);
        return;
    }
    if (!aktien_quelle.kennungen)
        return;
    // The values must come in the order of felder: name, ISIN, WKN, symbol. A known value is
    // locked against typing, and a list that is too short reads as empty values.
    const QStringList werte = aktien_quelle.kennungen(aktien_auswahl->itemData(zeile).toInt());
    for (std::size_t i = 0; i < felder.size(); ++i) {
        const QString wert = werte.value(static_cast<qsizetype>(i)).trimmed();
        if (!wert.isEmpty()) {
            felder[i]->setText(wert);
            felder[i]->setEnabled(false);
        }
    }
}

void waehrungs_betraege::reset_aktiendaten()
{
    // setCurrentIndex sends no signal when the row is already 0, so the handler is called directly
    // in that case to clear the fields.
    if (aktien_auswahl->currentIndex() == 0)
        aktien_auswahl_Change(0);
    else
        aktien_auswahl->setCurrentIndex(0);
    eingabe_anzahl->clear();
    eingabe_kurs->clear();
    // Must follow the row change, because the handler selects anzeige_waehrung and would overwrite
    // this choice.
    Fensterbearbeitung::waehrung_waehlen(waehrungs_pop_up, Felder_dim::e_landes_waehrung);
    aktien_auswahl->setEnabled(true);
}

void waehrungs_betraege::belege_aktien_pop_up(int konto, int modus)
{
    if (konto == aktien_pop_up_kto_nr_)
        return;
    // The chosen share's number is kept over the refill; 0 means that no share was chosen.
    const int gemerkt = aktien_auswahl->currentIndex() > 0 ? aktien_auswahl->currentData().toInt() : 0;
    if (aktien_quelle.pop_up_belegen) {
        // Once typing is locked, the source gets mode 2 whatever the caller passed.
        aktien_quelle.pop_up_belegen(aktien_auswahl, konto, alle_eingaben_moeglich_flag ? modus : 2);
    } else {
        // Without a share registry only the first row is offered.
        const QSignalBlocker sperre(aktien_auswahl);
        aktien_auswahl->clear();
        aktien_auswahl->addItem(alle_eingaben_moeglich_flag && modus != 2 ? Depot_konto_texte::k_txt_neue_aktie()
                                                                          : ImportZuordnung_texte::k_txt_waehle(),
                                QStringLiteral("-1"));
        aktien_auswahl->setCurrentIndex(0);
        // Signals are blocked during the refill, so the handler runs once here, on the finished
        // list.
        aktien_auswahl_Change(0);
    }
    aktien_pop_up_kto_nr_ = konto;
    // If the refill ended on the first row, the earlier share is chosen again where the new
    // account offers it. With share 12 chosen before, the row tagged "12" is looked up; the tags
    // are strings, hence the conversion. Selecting it runs the handler, which fills the fields.
    if (gemerkt >= 1 && aktien_auswahl->currentIndex() == 0) {
        const int r = aktien_auswahl->findData(QString::number(gemerkt));
        if (r >= 0)
            aktien_auswahl->setCurrentIndex(r);
    }
}

void waehrungs_betraege::aktien_pop_up_neu_belegen(int konto, int modus)
{
    // Forgets the account so that the early return in belege_aktien_pop_up does not apply. A
    // chosen share is still restored if it is in the new list.
    aktien_pop_up_kto_nr_ = -5;
    belege_aktien_pop_up(konto, modus);
}

void waehrungs_betraege::nur_pop_up_eingabe()
{
    // Stays in force for later calls, as no method of this class sets the flag back: the first row
    // keeps the fields locked and refills use mode 2. Number of shares and price stay open for
    // input.
    alle_eingaben_moeglich_flag = false;
    for (QLineEdit* f : {eingabe_aktien_name, eingabe_isin, eingabe_wkn, eingabe_symbol})
        f->setEnabled(false);
}

void waehrungs_betraege::anzeige_fuer(int aktiendaten_flag, int investmentdaten_flag, int zweites_waehrungsflag,
                                      int quelle, int ziel)
{
    const Buchungs_formular::Anzeige a = Buchungs_formular::anzeige_waehlen(
        aktiendaten_flag, investmentdaten_flag, zweites_waehrungsflag, anzeige_modus(), quelle, ziel);
    // A negative mode means that the current page stays.
    if (a.modus >= 0)
        setze_anzeige_modus(a.modus);
    if (aktiendaten_flag > 0)
        belege_aktien_pop_up(a.konto, 0);
}

void waehrungs_betraege::aktien_einer_buchung(int zweites_waehrungsflag, int konto)
{
    // Must come before the refill: with the flag cleared, the 0 passed to belege_aktien_pop_up
    // below reaches the source as mode 2.
    nur_pop_up_eingabe();
    const int modus = anzeige_modus();
    // A second currency turns modes 0 and 1 into 2, which shows both pages; without one, every
    // mode above 0 becomes 0, the share page alone.
    if (zweites_waehrungsflag > 0 && modus < 2)
        setze_anzeige_modus(2);
    else if (zweites_waehrungsflag == 0 && modus > 0)
        setze_anzeige_modus(0);
    belege_aktien_pop_up(konto, 0);
}

aktienverwaltung::Aktienseite waehrungs_betraege::aktien_seite() const
{
    aktienverwaltung::Aktienseite s;
    s.aktien_tag = aktien_auswahl->currentData().toString();
    s.anzahl = eingabe_anzahl->text();
    s.anzahl_aktiv = eingabe_anzahl->isEnabled();
    s.kurs = eingabe_kurs->text();
    s.waehrung = Fensterbearbeitung::gewaehlte_waehrung(waehrungs_pop_up);
    s.name = eingabe_aktien_name->text();
    s.isin = eingabe_isin->text();
    s.wkn = eingabe_wkn->text();
    s.symbol = eingabe_symbol->text();
    return s;
}

void waehrungs_betraege::felder_lesen(Buchungs_formular::Felder& f, int aktiendaten_flag) const
{
    f.zusatzfenster_offen = true;
    const zusatz_betraege::Zeilen z = zeilen();
    // The row's own code goes first, since a symbol such as "$" can stand for more than one
    // currency. The search by the displayed symbol is used only for a row without a code.
    for (std::size_t i = 0; i < 3; ++i)
        f.zusatz[i] = {z[i].aktiv, z[i].betrag,
                       z[i].code.isEmpty() ? waehrungsverwaltung::suche_waehrung_aus_anzeige(z[i].anzeige) : z[i].code};
    // Without a share side, f.aktien_daten keeps what the caller had in it.
    if (aktiendaten_flag > 0)
        f.aktien_daten = aktienverwaltung::aktien_daten_holen(aktien_seite());
}

bool waehrungs_betraege::aktivierung_folgen(const QWidget* fenster, waehrungs_betraege* begleiter,
                                            bool& fenster_deaktiv)
{
    const QWidget* vorne = QApplication::activeWindow();
    // The test of vorne is needed when another application is in front: activeWindow() is then
    // null and would equal a missing companion, so the booking window would not be marked as
    // inactive.
    if (!fenster->isActiveWindow() && vorne && vorne == begleiter)
        return false;
    if (fenster->isActiveWindow()) {
        if (begleiter)
            begleiter->show();
        fenster_deaktiv = false;
        return true;
    }
    // Reached when neither the booking window nor its companion is active, including when the
    // whole application has lost the activation.
    if (begleiter)
        begleiter->hide();
    fenster_deaktiv = true;
    return false;
}
