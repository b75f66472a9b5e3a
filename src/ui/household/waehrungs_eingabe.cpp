/*
 * Builds the window in code and moves data between its controls and the model: form_ holds the
 * currency definition being edited, while the kurs_eingabe functions supply and take over the
 * rates. A chosen currency fills the month list, a chosen month fills the table, and accepting
 * reads the table back as text rows. A rate import puts a file's rows into the same table;
 * import_flag then keeps a currency change from overwriting them until the import ends. fuellt_
 * marks phases in which the code itself writes cells, so that the cell check ignores them.
 */
#include "ui/fenster/fenster_einpassen.h"
#include "ui/formular/formular_begleiter.h"
#include "ui/household/waehrungs_eingabe.h"
#include "ui/fenster/listen_spalten.h"
#include "ui/fenster/fenster_inhalt.h"

#include "core/base/dateitypen.h"
#include "core/model/waehrungs_fenster_texte.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/datum.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/meldungen.h"
#include "ui/fenster/listen_linien.h"
#include "ui/fenster/meldungen_qt.h"
#include "ui/fenster/zellen_bearbeitung.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTableWidget>

namespace {

namespace KD = Konstanten_definitionen;
constexpr int k_seite_links = 33;  // window position of the tab pages' origin
constexpr int k_seite_oben = 40;

QFont schrift(int punkte)
{
    QFont f;
    f.setPointSize(punkte);
    return f;
}

// Coordinates are those of the window, not of the page, so the page origin is taken off:
// waehrungs_auswahl at 335, 70 lands at 302, 30 on its page. The page as parent owns the control.
template <class T>
T* control(QWidget* seite, int links, int oben, int breite, int hoehe, int punkte)
{
    auto* c = new T(seite);
    c->setGeometry(links - k_seite_links, oben - k_seite_oben, breite, hoehe);
    c->setFont(schrift(punkte));
    return c;
}

// An error number wins over a message, and a result with neither stays silent, so callers can pass
// on an outcome without testing it first.
void melde(const QString& fehler_nr, const QString& meldung)
{
    if (!fehler_nr.isEmpty())
        Dienstprogramme::fehler(fehler_nr);
    else if (!meldung.isEmpty())
        meldungen::meldung(meldung);
}

} // namespace

// The window deletes itself on close, and QPointer then turns null, so instanz() builds a new
// window instead of touching a deleted one.
QPointer<waehrungs_eingabe> waehrungs_eingabe::instanz_;
std::function<void()> waehrungs_eingabe::importformat_oeffnen;

waehrungs_eingabe* waehrungs_eingabe::instanz()
{
    if (!instanz_)
        instanz_ = new waehrungs_eingabe();
    instanz_->show();
    instanz_->raise();
    return instanz_;
}

waehrungs_eingabe::~waehrungs_eingabe() = default;

waehrungs_eingabe::waehrungs_eingabe() : QWidget(nullptr, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(waehrungstexte::k_txt_title_kurs_und_waehrungseingabe());
    resize(479, 601);
    setMinimumSize(400, 200);
    setMaximumSize(32000, 32000);
    // Controls come first: the handlers below write through their pointers, which are null until
    // this call.
    erstelle_controls();
    fenster_inhalt::leiste_einsetzen(this);

    // Open handlers of the controls, then of the window.
    waehrungs_auswahl_Open();
    StaticText1->setText(Depot_konto_texte::k_txt_aktueller_kurs() + QStringLiteral("  1 ") +
                         Felder_dim::e_landes_waehrung + QStringLiteral(" = "));
    waehrungswahl2_Open();
    anzeige_Open();
    maximaler_aktueller_monat = kurs_eingabe::heutiger_monat();
    if (zeitauswahl->count() > 0)
        zeitauswahl->setCurrentIndex(0);
}

void waehrungs_eingabe::erstelle_controls()
{
    TabPanel1 = new QTabWidget(this);
    TabPanel1->setGeometry(33, 14, 432, 572);
    TabPanel1->setFont(schrift(10));
    auto* kurse = new QWidget;
    auto* waehrungen = new QWidget;
    TabPanel1->addTab(kurse, waehrungstexte::k_txt_kurseingabe());
    TabPanel1->addTab(waehrungen, waehrungstexte::k_txt_waehrungseingabe());

    waehrungs_auswahl = control<QComboBox>(waehrungen, 335, 70, 20, 19, 12);
    waehrung_ein[0] = control<QLineEdit>(waehrungen, 270, 70, 53, 21, 10);
    waehrung_ein[1] = control<QLineEdit>(waehrungen, 270, 95, 53, 22, 10);
    waehrung_ein[2] = control<QLineEdit>(waehrungen, 270, 121, 111, 22, 10);
    waehrung_ein[0]->setMaxLength(3);
    waehrung_ein[1]->setMaxLength(3);
    statictext6 = control<QLabel>(waehrungen, 64, 71, 180, 20, 12);
    statictext6->setText(daten_wandlungstexte::k_txt_waehrungscode());
    StaticText7 = control<QLabel>(waehrungen, 63, 98, 180, 20, 12);
    StaticText7->setText(daten_wandlungstexte::k_txt_waehrungsanzeigetext());
    StaticText8 = control<QLabel>(waehrungen, 64, 122, 180, 20, 12);
    StaticText8->setText(daten_wandlungstexte::k_txt_staat());
    waehrungsuebernahme = control<QPushButton>(waehrungen, 73, 197, 136, 22, 10);
    waehrungsuebernahme->setText(Haushalts_eingabe_texte::k_txt_uebernehmen());
    loeschen = control<QPushButton>(waehrungen, 249, 197, 123, 21, 12);
    loeschen->setText(allgemeine_text_definitionen::k_txt_loeschen());
    waehrung_ein[3] = control<QLineEdit>(waehrungen, 270, 151, 111, 22, 10);
    StaticText1 = control<QLabel>(waehrungen, 63, 151, 180, 20, 12);
    StaticText1->setText(Depot_konto_texte::k_txt_aktueller_kurs());
    waehrungs_anzeige = control<QLabel>(waehrungen, 393, 151, 56, 22, 12);
    waehrungs_anzeige->setText(QStringLiteral("Text:"));

    waehrungswahl2 = control<QComboBox>(kurse, 90, 73, 96, 20, 12);
    StaticText2 = control<QLabel>(kurse, 90, 47, 82, 20, 12);
    StaticText2->setText(allgemeine_text_definitionen::k_txt_waehrung());
    StaticText3 = control<QLabel>(kurse, 206, 47, 74, 20, 12);
    StaticText3->setText(allgemeine_text_definitionen::k_txt_monat());
    tagesuebernahme = control<QPushButton>(kurse, 49, 509, 137, 22, 12);
    tagesuebernahme->setText(Haushalts_eingabe_texte::k_txt_uebernehmen());
    anzeige = control<QTableWidget>(kurse, 58, 108, 362, 381, 12);
    anzeige->setColumnCount(2);
    anzeige->setSelectionMode(QAbstractItemView::SingleSelection);
    anzeige->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Rows must stay where setze_zeilen puts them, because uebernehme_neue_eingaben marks a
    // refused cell by its row number.
    anzeige->setSortingEnabled(false);
    anzeige->verticalHeader()->hide();
    anzeige->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listen_spalten::nicht_seitwaerts_rollen(anzeige);
    anzeige->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    anzeige->horizontalHeader()->setSectionsClickable(false);
    zeitauswahl = control<QComboBox>(kurse, 204, 73, 152, 20, 12);
    Import = control<QPushButton>(kurse, 333, 508, 117, 22, 12);
    Import->setText(ImportZuordnung_texte::k_txt_importieren());
    loesche_import = control<QPushButton>(kurse, 198, 509, 117, 22, 12);
    loesche_import->setText(allgemeine_text_definitionen::k_txt_loeschen());
    loesche_import->setEnabled(false);
    beende_import = control<QPushButton>(kurse, 160, 546, 190, 22, 12);
    beende_import->setText(waehrungstexte::k_txt_import_beenden());
    beende_import->setEnabled(false);
    anker_.setzen(TabPanel1, "LTRB");
    anker_.setzen(anzeige, "LTRB");
    for (QWidget* w : {static_cast<QWidget*>(tagesuebernahme), static_cast<QWidget*>(loesche_import),
                       static_cast<QWidget*>(Import), static_cast<QWidget*>(beende_import)})
        anker_.setzen(w, "LB");

    // activated fires only when the user picks a row, whereas currentIndexChanged, used for the
    // two lists of the rate tab, also follows setCurrentIndex in code. tagesuebernahme_Action
    // relies on that to redraw the table.
    connect(waehrungs_auswahl, &QComboBox::activated, this, &waehrungs_eingabe::waehrungs_auswahl_Change);
    connect(waehrungsuebernahme, &QPushButton::clicked, this, &waehrungs_eingabe::waehrungsuebernahme_Action);
    connect(loeschen, &QPushButton::clicked, this, &waehrungs_eingabe::loeschen_Action);
    connect(waehrungswahl2, &QComboBox::currentIndexChanged, this, &waehrungs_eingabe::waehrungswahl2_Change);
    connect(zeitauswahl, &QComboBox::currentIndexChanged, this, &waehrungs_eingabe::zeitauswahl_Change);
    connect(anzeige, &QTableWidget::cellChanged, this, &waehrungs_eingabe::anzeige_CellLostFocus);
    connect(anzeige, &QTableWidget::itemSelectionChanged, this, &waehrungs_eingabe::anzeige_Change);
    connect(tagesuebernahme, &QPushButton::clicked, this, &waehrungs_eingabe::tagesuebernahme_Action);
    connect(Import, &QPushButton::clicked, this, &waehrungs_eingabe::Import_Action);
    connect(loesche_import, &QPushButton::clicked, this, &waehrungs_eingabe::loesche_import_Action);
    connect(beende_import, &QPushButton::clicked, this, &waehrungs_eingabe::beende_import_Action);
}

void waehrungs_eingabe::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    anker_.anwenden();
}

// --- Currency definitions ---

void waehrungs_eingabe::waehrungs_auswahl_Open()
{
    form_.fuellen();
    zeige_auswahl();
}

// A separator takes up a row of its own in the combo box, so inserting one per trenner keeps the
// box's row numbers equal to the positions in form_.zeilen. gewaehlt and the row passed to
// form_.waehle count on that.
void waehrungs_eingabe::zeige_auswahl()
{
    const QSignalBlocker sperre(waehrungs_auswahl);
    waehrungs_auswahl->clear();
    for (const auto& z : form_.zeilen) {
        if (z.trenner)
            waehrungs_auswahl->insertSeparator(waehrungs_auswahl->count());
        else
            waehrungs_auswahl->addItem(z.text);
    }
    waehrungs_auswahl->setCurrentIndex(form_.gewaehlt);
}

// fokus must lie between 0 and 3. The focus comes last because a disabled field does not take it,
// and the loop has set the enabled states by then.
void waehrungs_eingabe::zeige_felder()
{
    for (int i = 0; i < 4; ++i) {
        waehrung_ein[static_cast<std::size_t>(i)]->setText(form_.felder[static_cast<std::size_t>(i)]);
        waehrung_ein[static_cast<std::size_t>(i)]->setEnabled(form_.aktiv[static_cast<std::size_t>(i)]);
    }
    waehrungs_anzeige->setText(form_.anzeige);
    waehrung_ein[static_cast<std::size_t>(form_.fokus)]->setFocus();
}

void waehrungs_eingabe::waehrungs_auswahl_Change(int zeile)
{
    form_.waehle(zeile);
    zeige_felder();
}

// hole_waehrung takes no arguments, so the typed texts are copied into form_ first. On a refusal
// the method returns before the fields are redrawn, and what the user typed stays in them.
void waehrungs_eingabe::waehrungsuebernahme_Action()
{
    for (int i = 0; i < 4; ++i)
        form_.felder[static_cast<std::size_t>(i)] = waehrung_ein[static_cast<std::size_t>(i)]->text();
    const auto ergebnis = form_.hole_waehrung();
    if (!ergebnis.ok()) {
        melde(ergebnis.fehler_nr, ergebnis.meldung);
        return;
    }
    formular_begleiter::basisdaten_geaendert();
    zeige_auswahl();
    zeige_felder();
    {
        const QSignalBlocker sperre(waehrungswahl2);
        waehrungswahl2->clear();
    }
    waehrungswahl2_Open();
}

// Deletes in up to two passes. The first, with false, reports a currency in use through its
// message, recognised here by comparing the text; only an OK to the question leads to the second
// pass with true. Any other answer leaves without refreshing anything.
void waehrungs_eingabe::loeschen_Action()
{
    auto ergebnis = form_.loeschen(false);
    if (ergebnis.meldung == waehrungstexte::k_txt_waehrung_in_gebrauch()) {
        meldungen::Dialog frage;
        frage.art = meldungen::Dialog::Art::Warnung;
        frage.text = ergebnis.meldung;
        frage.knopf_ok = waehrungstexte::k_txt_trotzdem_loeschen();
        frage.knopf_abbruch = QStringLiteral("Abbrechen");
        if (meldungen::frage(frage, meldungen::Antwort::Abbruch) != meldungen::Antwort::Ok)
            return;
        ergebnis = form_.loeschen(true);
    }
    melde(ergebnis.fehler_nr, ergebnis.meldung);
    if (ergebnis.fehler_nr.isEmpty())
        formular_begleiter::basisdaten_geaendert();
    zeige_auswahl();
    zeige_felder();
}

// --- Rates ---

void waehrungs_eingabe::waehrungswahl2_Open()
{
    // waehrungs_indizes runs parallel to the rows: position r holds the currency index of row r.
    // Both must be filled together, or a pick would load the rates of another currency.
    const QSignalBlocker sperre(waehrungswahl2);
    waehrungswahl2->clear();
    waehrungs_indizes.clear();
    for (const auto& e : kurs_eingabe::waehrungs_zeilen()) {
        waehrungswahl2->addItem(e.text);
        waehrungs_indizes.push_back(e.wert);
    }
    waehrungswahl2->setCurrentIndex(0);
    // The blocker has swallowed the signal of the new selection, so the handler is called by hand.
    // With an empty list it finds no entry for row 0 and sets the index to -1.
    waehrungswahl2_Change(0);
}

void waehrungs_eingabe::waehrungswahl2_Change(int zeile)
{
    waehrungs_index = zeile >= 0 && zeile < static_cast<int>(waehrungs_indizes.size())
                          ? waehrungs_indizes[static_cast<std::size_t>(zeile)]
                          : -1;
    // During an import only the index changes: the table holds the file's rows, which a month's
    // rates would replace. uebernehme_neue_eingaben later passes on the index chosen here.
    if (import_flag)
        return;
    belege_zeitraum();
    belege_anzeige_mit_kursen();
    zeitauswahl->setEnabled(waehrungs_index >= 0);
}

void waehrungs_eingabe::belege_zeitraum()
{
    {
        const QSignalBlocker sperre(zeitauswahl);
        zeitauswahl->clear();
        for (const auto& e : kurs_eingabe::zeitraum_zeilen(waehrungs_index, maximaler_aktueller_monat))
            zeitauswahl->addItem(e.text, e.wert);
    }
    fenster_einpassen::auswahl_einpassen(zeitauswahl);
    // addItem has already made row 0 current while signals were blocked, so setCurrentIndex(0)
    // further down changes nothing and sends nothing. Month, year and table are therefore updated
    // by this direct call.
    if (zeitauswahl->count() > 0)
        zeitauswahl_Change(0);
    zeitauswahl->setCurrentIndex(zeitauswahl->count() > 0 ? 0 : -1);
}

void waehrungs_eingabe::zeitauswahl_Change(int zeile)
{
    if (zeile < 0)
        return;
    // The month travels as item data, but the year is worked out from the row number and the
    // latest month, so the rows must keep the order zeitraum_zeilen gave them.
    gewaehlter_monat = zeitauswahl->itemData(zeile).toInt();
    gewaehltes_jahr = kurs_eingabe::zeitraum_jahr(zeile, maximaler_aktueller_monat);
    belege_anzeige_mit_kursen();
}

// Sets basic column widths as percentages of the table width less 4 pixels, rounded down. At the
// starting width of 362, two columns get 358 * 35 / 100 = 125 and 358 * 65 / 100 = 232 pixels,
// three get 89, 89 and 179. setze_zeilen has them fitted to the contents afterwards.
void waehrungs_eingabe::heading_aendern(int spalten)
{
    anzeige->setColumnCount(spalten);
    const int breite = anzeige->width() - 4;
    const std::vector<int> anteile = spalten == 2 ? std::vector<int>{35, 65} : std::vector<int>{25, 25, 50};
    for (int i = 0; i < spalten && i < static_cast<int>(anteile.size()); ++i)
        anzeige->setColumnWidth(i, breite * anteile[static_cast<std::size_t>(i)] / 100);
    anzeige->viewport()->update();
}

void waehrungs_eingabe::anzeige_Open()
{
    listen_linien::aus_einstellungen(anzeige);
    QFont f = anzeige->font();
    if (!Felder_dim::anzeige_font.isEmpty())
        f.setFamily(Felder_dim::anzeige_font);
    if (Felder_dim::anzeige_text_groesse > 0)
        f.setPointSize(Felder_dim::anzeige_text_groesse);
    anzeige->setFont(f);
    const int monat = kurs_eingabe::heutiger_monat();
    heading_aendern(2);
    anzeige->setHorizontalHeaderLabels({KD::monate.value(monat), Depot_konto_texte::k_txt_kurs()});
    std::vector<kurs_eingabe::Zeile> zeilen;
    // k_monats_tage is indexed by month number; a month outside 1 to 12 gives 0 days and thus an
    // empty table instead of a stray read.
    const int tage = monat >= 1 && monat <= 12 ? KD::k_monats_tage[static_cast<std::size_t>(monat)] : 0;
    // At most 30 rows appear: in a month of 31 days the last one stands for both days as 30/31,
    // while a month of 28 days ends with 28. Single digits get a leading zero, as in 01.
    for (int i = 1; i <= tage && i <= 30; ++i)
        zeilen.push_back({{i == 30 && tage == 31 ? QStringLiteral("30/31") : QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')),
                           QString()}});
    setze_zeilen(zeilen, true);
}

// The order matters: the heading comes first because kopf_umbrechen is given the width of column
// 1, and jahr_fehlt_ must be set before setze_zeilen, which reads it to decide whether rates can
// be edited. start_juldat is kept for uebernehme_neue_eingaben.
void waehrungs_eingabe::belege_anzeige_mit_kursen()
{
    heading_aendern(2);
    const auto liste = kurs_eingabe::tagesliste(waehrungs_index, gewaehlter_monat, gewaehltes_jahr);
    start_juldat = liste.start_juldat;
    jahr_fehlt_ = liste.jahr_fehlt && waehrungs_index >= 0;
    // The long note of a year without rates stands on as many lines as its column needs.
    anzeige->setHorizontalHeaderLabels(
        {liste.kopf_tag, jahr_fehlt_ ? listen_spalten::kopf_umbrechen(anzeige->horizontalHeader(),
                                                                      waehrungstexte::k_txt_keine_kurse_fuer_jahr(),
                                                                      anzeige->columnWidth(1))
                                     : liste.kopf_kurs});
    std::vector<kurs_eingabe::Zeile> zeilen;
    for (qsizetype i = 0; i < liste.tage.size(); ++i)
        zeilen.push_back({{liste.tage[i], liste.kurse.value(i)}});
    setze_zeilen(zeilen, true);
}

// Replaces the table's rows. tage means a day list, whose rate column 1 can be edited unless the
// year is missing. Beyond that only the cell named by fehler_spalte is opened, in bold: an import
// row with fehler_spalte 0 lets the user correct its first cell and nothing else. Missing cells
// are filled up with empty text.
void waehrungs_eingabe::setze_zeilen(const std::vector<kurs_eingabe::Zeile>& zeilen, bool tage)
{
    // setItem raises cellChanged, as do later font and flag changes; without this flag
    // anzeige_CellLostFocus would check cells nobody has typed in.
    fuellt_ = true;
    anzeige->setRowCount(static_cast<int>(zeilen.size()));
    for (int r = 0; r < static_cast<int>(zeilen.size()); ++r) {
        const auto& z = zeilen[static_cast<std::size_t>(r)];
        for (int s = 0; s < anzeige->columnCount(); ++s) {
            auto* item = new QTableWidgetItem(z.zellen.value(s));
            const bool editierbar = z.fehler_spalte == s || (tage && s == 1 && !jahr_fehlt_);
            item->setFlags(editierbar ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable);
            if (z.fehler_spalte == s) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            anzeige->setItem(r, s, item);
        }
    }
    fuellt_ = false;
    spalten_einpassen();
}

void waehrungs_eingabe::spalten_einpassen()
{
    using listen_spalten::Art;
    if (anzeige->columnCount() == 3)
        listen_spalten::tabelle_einpassen(anzeige, {{.art = Art::datum}, {.art = Art::waehrung}, {.art = Art::zahl}});
    else
        listen_spalten::tabelle_einpassen(anzeige, {{.art = Art::datum}, {.art = Art::zahl}});
}

// A cell without an item reads as empty text. fehler_spalte is not carried over, so marks of an
// earlier attempt do not travel with the rows.
std::vector<kurs_eingabe::Zeile> waehrungs_eingabe::lies_zeilen() const
{
    std::vector<kurs_eingabe::Zeile> zeilen;
    for (int r = 0; r < anzeige->rowCount(); ++r) {
        kurs_eingabe::Zeile z;
        for (int s = 0; s < anzeige->columnCount(); ++s)
            z.zellen << (anzeige->item(r, s) ? anzeige->item(r, s)->text() : QString());
        zeilen.push_back(z);
    }
    return zeilen;
}

// Runs by way of cellChanged, not on a loss of focus, and checks just the rate column: 2 when the
// import has a currency column, else 1. An empty rate passes here.
void waehrungs_eingabe::anzeige_CellLostFocus(int zeile, int spalte)
{
    if (fuellt_)
        return;
    const int kurs_spalte = mit_waehrungs_flag ? 2 : 1;
    auto* item = anzeige->item(zeile, spalte);
    if (spalte != kurs_spalte || !item || item->text().trimmed().isEmpty())
        return;
    const QString fehler = kurs_eingabe::pruefe_kurs(item->text());
    if (fehler.isEmpty())
        return;
    zellen_bearbeitung::abweisen(anzeige, zeile, spalte, [&fehler] { Dienstprogramme::fehler(fehler); });
}

// Also called directly, since import_flag can change without any change of the selection.
void waehrungs_eingabe::anzeige_Change()
{
    loesche_import->setEnabled(import_flag && !anzeige->selectedItems().isEmpty());
}

bool waehrungs_eingabe::uebernehme_neue_eingaben()
{
    if (jahr_fehlt_ && !import_flag) {
        meldungen::meldung(waehrungstexte::k_txt_keine_kurse_fuer_jahr());
        return false;
    }
    auto zeilen = lies_zeilen();
    kurs_eingabe::Uebernahme_art art;
    art.import = import_flag;
    art.mit_waehrung = mit_waehrungs_flag;
    art.waehrungs_index = waehrungs_index;
    art.start_juldat = start_juldat;
    art.jahr = gewaehltes_jahr;
    art.datums_reihenfolge = datums_reihenfolge_;
    // The rows go in as a changeable vector and come back with fehler_spalte set where a cell was
    // refused; both branches below read that mark.
    const auto ergebnis = kurs_eingabe::uebernehme_neue_eingaben(zeilen, art);
    if (import_flag) {
        // An import is drawn anew from the returned rows, which also drops the bold of cells that
        // have passed since. A day list keeps its items and just gets the refused cells marked.
        setze_zeilen(zeilen, false);
    } else {
        fuellt_ = true;
        for (int r = 0; r < static_cast<int>(zeilen.size()); ++r) {
            const int s = zeilen[static_cast<std::size_t>(r)].fehler_spalte;
            if (auto* item = s >= 0 ? anzeige->item(r, s) : nullptr) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
                item->setFlags(item->flags() | Qt::ItemIsEditable);
            }
        }
        fuellt_ = false;
        spalten_einpassen();
    }
    if (!ergebnis.ok()) {
        melde(ergebnis.fehler_nr, ergebnis.meldung);
        return false;
    }
    return true;
}

// A take-over needs a currency, either the chosen one or a currency column from the file. Without
// one an import gets a message, while a plain month does nothing.
void waehrungs_eingabe::tagesuebernahme_Action()
{
    if (waehrungs_index >= 0 || mit_waehrungs_flag) {
        if (uebernehme_neue_eingaben() && import_flag) {
            // The import must end before the list jumps to row 0: while import_flag is set,
            // waehrungswahl2_Change returns before it loads rates. If row 0 is already current, no
            // signal comes and the table is drawn directly.
            import_beenden();
            if (waehrungswahl2->currentIndex() != 0) {
                waehrungswahl2->setCurrentIndex(0);
            } else {
                belege_anzeige_mit_kursen();
            }
        }
    } else if (import_flag) {
        meldungen::meldung(waehrungstexte::k_txt_waehle_waehrung());
    }
}

// --- Rate import ---

void waehrungs_eingabe::Import_Action()
{
    if (!importformat_oeffnen)
        return;
    importformat_oeffnen();
    // Hiding rather than closing keeps this instance and its state alive, as closing would delete
    // it; instanz() can show it again.
    hide();
}

// A cancelled dialog, a file that cannot be opened and a text that import_auswerten turns down all
// return before any flag or control is touched, so the table keeps what it showed.
void waehrungs_eingabe::import_daten_auswerten(const QString& eingabe, const QString& beschreibung)
{
    QString text = eingabe;
    if (text.isEmpty()) {
        const QString pfad = anwendung::datei_oeffnen(this, FileTypes::filter_und_jede_datei(FileTypes::pText()));
        QFile datei(pfad);
        if (pfad.isEmpty() || !datei.open(QIODevice::ReadOnly))
            return;
        QStringDecoder mac("macintosh");
        // Mac Roman is used where Qt offers that decoder, else Latin-1. Both agree on ASCII, so
        // digits come out the same, while umlauts have different codes.
        text = mac.isValid() ? mac.decode(datei.readAll()) : QString::fromLatin1(datei.readAll());
    }
    const auto import = kurs_eingabe::import_auswerten(text, beschreibung);
    if (!import)
        return;

    // Each import starts afresh, so a former review's currency column does not linger.
    import_flag = false;
    mit_waehrungs_flag = false;
    waehrungswahl2->setEnabled(true);
    datums_reihenfolge_ = import->datums_reihenfolge;
    const QString kopf0 = anzeige->horizontalHeaderItem(0) ? anzeige->horizontalHeaderItem(0)->text() : QString();
    const QString kurs_name = Konstanten_definitionen::k_txt_betrag() + QLatin1Char('/') + Depot_konto_texte::k_txt_kurs();
    if (import->mit_waehrung) {
        heading_aendern(3);
        anzeige->setHorizontalHeaderLabels({kopf0, allgemeine_text_definitionen::k_txt_waehrung(), kurs_name});
    } else {
        heading_aendern(2);
        anzeige->setHorizontalHeaderLabels({kopf0, kurs_name});
    }
    std::vector<kurs_eingabe::Zeile> zeilen;
    for (const auto& z : import->zeilen)
        zeilen.push_back({z});
    setze_zeilen(zeilen, false);
    // Set before the list moves to row 0 below; otherwise that change would run
    // waehrungswahl2_Change in full and put a month's rates over the rows just loaded.
    import_flag = true;
    if (import->mit_waehrung) {
        mit_waehrungs_flag = true;
        waehrungswahl2->setCurrentIndex(0);
        waehrungswahl2->setEnabled(false);
    }
    beende_import->setEnabled(true);
    zeitauswahl->setEnabled(false);
    anzeige_Change();
}

// Takes the selected row out of the table alone. That is enough, since uebernehme_neue_eingaben
// reads its rows from the table.
void waehrungs_eingabe::loesche_import_Action()
{
    const auto auswahl = anzeige->selectionModel()->selectedRows();
    if (!auswahl.isEmpty())
        anzeige->removeRow(auswahl.first().row());
    anzeige_Change();
}

// Resets flags and controls but leaves the file's rows standing, so the caller has to redraw the
// table afterwards.
void waehrungs_eingabe::import_beenden()
{
    import_flag = false;
    mit_waehrungs_flag = false;
    datums_reihenfolge_.clear();
    loesche_import->setEnabled(false);
    beende_import->setEnabled(false);
    waehrungswahl2->setEnabled(true);
    zeitauswahl->setEnabled(true);
}

void waehrungs_eingabe::beende_import_Action()
{
    import_beenden();
    belege_anzeige_mit_kursen();
}
