#pragma once

#include "core/base/dateizugriff.h"
#include "core/base/startvermerk.h"
#include "core/model/buchungsmodus.h"
#include "core/model/depot_aktie.h"
#include "core/model/index_datum.h"
#include "core/model/konto_haushaltsdaten.h"
#include "core/model/zerlegter_datensatz.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

class Hauptfenster_verbindung;
class kurs_datum;

// A field access reached no record, no interest record or an element outside a value list.
class Feldzugriffsfehler : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// All data of one calendar year of the household.
class KAVELO_daten {
public:
    KAVELO_daten();
    ~KAVELO_daten();
    KAVELO_daten(const KAVELO_daten&) = delete;
    KAVELO_daten& operator=(const KAVELO_daten&) = delete;

    // --- Data ---
    std::vector<int> haus_index{0};        // position -> internal number of haushaltn
    std::vector<int> konto_index{0};       // position -> internal number of konton
    int typanz_haus = 0;                   // position of the last live household item
    int typanz_konto = 0;                  // number (= last position) of live accounts
    int haus_nummer = 0;                   // search start for the next household item number
    int konto_nummer = 0;                  // search start for the next account number
    QStringList haushalts_name{QString()};
    QStringList konto_name{QString()};
    QString pfad;
    QString datei_name;                    // data folder + "KAVELO" + year, no extension
    QString text_datei;
    QString temp_datei;
    Hauptfenster_verbindung* haupt_window = nullptr;  // not owned
    bool fenster_flag = false;             // main window created and not closed
    int aktuelles_datum = 0;               // YYYYMMDD
    int aktueller_monat = 0;
    int anzeige_monat = 0;                 // month shown by the main window
    int anzahl_eingaben = 0;               // bookings entered since the last save
    int naechste_buchungsnr = 0;           // running booking counter
    int letztes_datum = 0;                 // date up to which the data were brought forward
    bool speicher_flag = false;            // unsaved changes
    QString txtbak_datei;
    bool eingabe_fenster_flag = false;
    QStringList geaenderte_daten{QString()};
    int anzahl_geaenderter_daten = 0;
    QStringList gewaehlte_posten{QString()};
    QString geaenderte_daten_alt;
    int naechste_item_zum_aendern = 0;
    QString ungeaendertes_item;
    int anzahl_dauerauftraege = 0;
    QString name_dauerauftragsdatei;
    bool dauer_speicher_flag = false;      // standing orders changed
    bool als_vorjahr = false;              // written by a year change as the previous year it becomes
    bool auftraege_im_neuen_jahr = false;  // with als_vorjahr: the new year built from it carries its orders on
    // Its file keeps its standing orders though it is not the working year: the working year
    // lacks some of them (or holds them changed) and the user has not chosen.
    bool auftraege_behalten = false;
    bool in_bearbeitung = false;           // one of the year's bookings is open in an entry window
    int letzter_monat = 0;                 // month of letztes_datum
    bool aufdatierungs_flag = false;
    int aktuelles_jul_datum = 0;           // day number 1..360 of the current date
    int letztes_jul_datum = 0;             // day number up to which daily balances were carried
    QString haushalts_waehrung;            // currency of the household items' amounts
    int daten_version = 0;
    int gueltiges_jahr = 0;                // below 1900: no year loaded
    int max_datum = 0;                     // year * 10000 + 1231
    KAVELO_daten* voriges_jahr = nullptr;  // previous year; owned by the year list or by eigenes_voriges_jahr
    bool voriges_jahr_geladen = false;
    int min_datum = 0;                     // year * 10000
    QStringList ext_konto{QString()};      // external accounts, one raw record text each
    int ext_konto_nummer = 0;
    int typanz_ext_konto = 0;
    std::vector<int> ext_konto_index{0};
    QString lade_datei;                    // file last loaded into this set, no extension
    bool fixe_kosten_flag = false;         // private copy of the fixed-cost calculation
    double bilanzsumme = 0.0;
    int daten_von_computer = 0;            // 0 Mac, 1 Windows
    std::vector<std::unique_ptr<Konto_haushaltsdaten>> haushaltn;  // 0 expense root, 1 income root, user items from 2
    std::vector<std::unique_ptr<Konto_haushaltsdaten>> konton = make_konton();  // 0 blank record (empty slot when new)
    QString grunddaten_satz;
    QStringList grunddaten = QStringList(18, QString());
    std::vector<buchungs_zeiger> eingabenn{nullptr};  // entered since the last save, closed by one null
    std::vector<buchungs_zeiger> dauerauftraegen;     // standing orders by date
    int anzahl_nutzer = 0;
    int naechste_aktien_nr = 0;
    QString e_haushalts_waehrung;
    bool kontovorschau_flag = false;       // private copy of the account planning
    std::vector<std::shared_ptr<depot_aktie>> aktien_depot_daten;  // all holdings of the year
    int dauer_auftrags_nr = 0;             // last running number given to a standing order
    bool dauer_berechnungs_sperr_flag = false;
    bool dauerauftrag_fehler_flag = false;
    std::vector<buchungs_zeiger> index_feld;  // all bookings of the year by date
    std::vector<int> monats_index = std::vector<int>(13, 0);  // m: first position of month m; 0: count
    QString daten_datei;
    bool keine_fehler_anzeige_flag = false;
    // A private copy that is thrown away whole when a booking fails: its bookings take no
    // rollback copy of the records they change.
    bool wegwerfkopie = false;
    // The copy that replays a year's kept bookings to rebuild its sums (summen_nachrechnung):
    // a booking whose source account the year lacks still counts where it can. A forecast or
    // plan copy books as the year itself would.
    bool nachrechnung = false;

    // Owner of an empty previous year given to a private copy (account planning).
    std::unique_ptr<KAVELO_daten> eigenes_voriges_jahr;
    // The last load failed or stopped halfway: the year is never saved over its file.
    bool laden_fehlgeschlagen = false;
    // The year file as this set last loaded or wrote it. A save asks before it replaces a file
    // that differs; sicherung_erlaubt: the file may become the backup (loaded cleanly or written).
    struct Jahresdatei_stand {
        QString pfad;
        dateizugriff::Dateistand stand;
        bool sicherung_erlaubt = false;
        // Of the older form without check lines: kept unchanged beside the year at the next save.
        bool ohne_pruefzeilen = false;
        // Refused at the load, its backup loaded instead: kept unchanged beside the year at the next save.
        bool abgelehnt = false;
        // The window places its settings record holds; none in a file without them.
        std::optional<QStringList> fensterlagen;
        // The day its G line holds as the one the year had reached (YYYYMMDD); 0 when unknown.
        int tag = 0;
        // Of the lines not read at its load (nicht_gelesene_zeilen), those whose booking or
        // standing order was taken all the same: a save writes them again from what was read.
        std::vector<qsizetype> behaltene_zeilen{};
        // Of those, the lines holding a standing order: written again only where the year's
        // file carries the standing orders (traegt_dauerauftraege); and those holding a booking.
        std::vector<qsizetype> behaltene_auftraege{};
        std::vector<qsizetype> behaltene_buchungen{};
        // Of behaltene_zeilen, those run on into the next line whose cut-off record was left
        // out: written again in part.
        std::vector<qsizetype> abgeschnittene_zeilen{};
        // A booking of the file was left out at its load: its amounts are still in the
        // stored sums and balances, which a save makes anew from the bookings.
        bool buchung_entfallen = false;
    };
    Jahresdatei_stand datei_stand;
    // Lines of the last load that the readers could not take (a partial load); a save over
    // that file asks first.
    std::vector<qsizetype> nicht_gelesene_zeilen;
    // A save replaced the year file but could not make its backup (or kept copy): that path,
    // where the previous file stays instead (later saves leave it there), and why; gesagt once
    // a road has told the user (or noted it for the next start). The save itself counts as made.
    // Empty again after a save that made its backup.
    struct Sicherung_fehlt {
        QString sicherung;
        QString alte_fassung;
        QString grund;
        bool gesagt = false;
    };
    std::optional<Sicherung_fehlt> sicherung_fehlt;
    // Work on the set is running; timer handlers leave it alone while this is above 0.
    int beschaeftigt = 0;

    // --- Year data set ---
    int anzahl_posten(int typ) const;
    int anzahl_gueltiger_items(int typ) const;
    void erstelle_dateinamen(const QString& jahr, const QString& ordner);
    void aendere_datensatz(const QString&, const QString&);
    void init_gewaehlte_posten(int groesse);
    void Init(const QString& jahr, bool nicht_laden);
    // A loaded calendar year becoming the year being edited: no unsaved work, today as the
    // current date, month balances brought forward.
    void als_arbeitsjahr_beginnen();

    // A year whose file was not loaded completely is never saved, so it takes no change:
    // true (and the user told, naming the file) for such a year.
    bool aenderung_abgelehnt() const;

    // --- Selector-coded text access ---
    QString item(int code, int index) const;
    void uebernehme_item(int code, int index, const QString& wert);

    // --- Item records and numbering ---
    int neues_daten_item(int typ);
    void neue_position(int typ, int neu, int alt);
    void index_erstellen(int typ);
    int index_zu_nr(int typ, int position) const;
    int nr_zu_index(int typ, int nummer) const;
    void item_loeschen(int typ, int position);
    // How many bookings, standing orders, other accounts and predefined texts name the record.
    int zaehle_verweise(int typ, int position) const;

    // --- Bookings ---
    int suche_dauerauftrag_nach_nr(int nummer) const;

    // --- Current date and running sums ---
    void aktuelles_datum_festlegen(const QString& datum, bool flag);
    void neuer_monatskontostand(int von_monat, int bis_monat);
    double erstelle_bilanzsumme_monat(int monat, const QString& waehrung);
    void erstelle_bilanzsumme();
    // Adds a household booking's amount to its item, sub-item and totals (booking engine).
    void datiere_haushaltsstaende_auf(int summen_nr, int nummer, int unter_typ, double betrag, int monat,
                                      const QString& waehrung);
    // Read, add, write of one numeric field; a foreign amount is converted into the item's currency.
    void addiere_hauskont(int typ, int nummer, int position, double betrag, const QString& waehrung);

    // --- Daily and monthly account balances ---
    // Carries the balance of the start day forward (to 62 days after the reference day); the
    // bookings of the account dated after the start day count again from their own day on.
    void datiere_tages_kontostand_auf(int konto, int start_tag, int bezugs_tag);
    // The signed amount a booking adds to the daily balances of an ordinary account at a
    // position (source and target side together); 0 for an account it does not touch.
    double tageswirkung(const index_datum& buchung, int konto);
    QString aktueller_tages_kontostand(int konto, int tag);
    void datiere_monatskontostaende_auf(int konto, int erster_monat, int letzter_monat);

    // --- Main window ---
    void oeffne_fenster(const QString& text, int modus);
    void initiere_fenster_neu();
    // After an editor's take-over of an item or account: the main window shows it at once, for
    // the working year outside the first start.
    void fenster_nach_uebernahme();
    void schliesse_fenster(int modus);
    void posten_ins_fenster(const QString& text);
    void window_close();
    void posten_im_fenster_aendern(int art, int nummer, bool flag);
    void eingabe_hauptwindow_steuern(bool freigeben);

    // --- Field access ---
    QString monat_out(int typ, int nummer, int position, const QString& waehrung);
    double monat_out_bin(int typ, int nummer, int position, const QString& waehrung);
    // Empty on success; "M001" when a typed date was rejected (the field is then left as it was).
    QString monat_in(int typ, int nummer, int position, const QString& waehrung, const QString& text);
    void monat_in_bin(int typ, int nummer, int position, const QString& waehrung, double wert);
    void b_typ_in(int typ, int nummer, int index, const QString& name);
    QString b_typ_out(int typ, int nummer, int index) const;
    std::unique_ptr<Konto_haushaltsdaten> hole_daten_item(int typ, int position) const;
    void uebernehme_daten_item(int typ, int position, std::unique_ptr<Konto_haushaltsdaten> daten);

    // --- Plan sums ---
    void plandaten_in(int nummer, const QString& text);
    QString plandaten_out(int nummer) const;
    void uebernehme_planungssummen(const QString& zeile);
    void plansummen_berechnen();
    void aendere_anzeige();

    // Converts an amount given in waehrung into the currency of the item (empty code: as given).
    double in_item_waehrung(int typ, int nummer, double betrag, const QString& waehrung);

    // Data file
    // A save that did not complete; the previous data file and its backup are left as they were.
    class Speicherfehler : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
    // The user declined the save at its question (a file changed from outside, a year read in part).
    class Speichern_abgelehnt : public Speicherfehler {
    public:
        using Speicherfehler::Speicherfehler;
    };
    // Writes the year file name + ".kvd" (name empty: datei_name) when the set or its standing
    // orders have unsaved changes; the file it replaces becomes name + ".kvb". Throws
    // Speicherfehler, with both change flags kept, when the save fails or the last load did. A
    // save that replaced the file but could not make its backup is made: sicherung_fehlt says so.
    void speichern(const QString& name = QString());
    // What a save now writes goes by the year's role, never by the clock or the year in force:
    // the working year's file (the set first in the year list) carries the household's block
    // (settings, tax texts, booking texts, formats) and its standing orders, also while a change
    // of year writes it before the switch; the previous year a change makes of it, and every
    // other year in the list, carries neither. A set outside the list (a copy) goes by the
    // present-day rule.
    bool schreibt_als_arbeitsjahr() const;
    // Whether a save now writes the standing orders: the working year's (schreibt_als_arbeitsjahr),
    // and a year that keeps them for the user's choice (auftraege_behalten).
    bool traegt_dauerauftraege() const;
    // Whether a save now would change the year's own file: false when the flags are set but the
    // bytes it would write are those of the file as this run loaded or wrote it.
    bool speichern_aendert_datei();
    // Whether a save now would change more of the year's own file than its window places and the
    // day the year has reached (its G line's date): both taken as the file holds them.
    bool speichern_aendert_daten();
    // Writes the working year (the one whose file carries the settings block), when its save
    // would change nothing of its file but the window places, when
    // they differ from those of its file and that file is the one this set last loaded cleanly
    // or wrote; the marks of such a year (a load marks the current year) go with the write.
    // True when it wrote; throws Speicherfehler as speichern does.
    bool fensterlagen_speichern();
    // Whether a save may replace the year file at pfad (asks where it changed from outside or
    // the load was partial; Speicherfehler when the user declines) and also keep it as backup.
    // Answered for nobody (meldungen::antwortet_niemand), the save goes on and the file as it
    // stands is kept beside the year under a name of its own, noted for the next start.
    struct Ueberschreiben {
        bool sicherung = false;
        std::optional<startvermerk::Art> behalten;
        // The kept copy is noted for the next start (nobody was there to be told).
        bool vermerken = false;
    };
    Ueberschreiben darf_ueberschreiben(const QString& pfad);
    // The save; with gleich set, nothing is written and *gleich tells whether the file on disk
    // holds the bytes the save would write.
    void speichern_oder_vergleichen(const QString& name, bool* gleich);
    // Replaces the content of the set by the year file. False when the file is missing (the
    // set unchanged) or could not be read to its end (laden_fehlgeschlagen set, message shown).
    bool laden(const QString& name = QString());
    // The base-data line "G"; for the calendar year led by the settings block and a CR.
    QString uebernehme_grunddaten();
    // Reads a base-data line, or with an empty text the field list grunddaten, into the set.
    void hole_grunddaten(const QString& zeile);
    // Rebuilds grunddaten from the old fixed-width base record in grunddaten_satz.
    void wandele_grunddaten();

    // Booking builder, interest and year change
    // Puts a booking into index_feld by date, last among its date, keeps monats_index and gives a
    // booking numbered below 99991333 a new number; a change sets speicher_flag.
    // Returns its position, or -1 (nothing done) for a date below 1.
    int sortiere_daten_satz_ein(const buchungs_zeiger& buchung, Einsortierung art);
    // Loading a file whose bookings are out of date order: each is appended as
    // sortiere_daten_satz_ein would take it (-1 for a date below 1), and buchungen_ordnen then
    // sorts the list once, stably by date, which gives the order of one insertion after another.
    int buchung_anhaengen(const buchungs_zeiger& buchung);
    void buchungen_ordnen();
    // Applies a signed amount to the account at a position: daily balances from the booking day
    // up to 62 days after the current day, month balances, and (interest flag 0) the credit or
    // debit sums. A negative position -p only sets the current day's balance of account p.
    // ruecknahme: the amount takes a booking back, so it leaves the credit or debit sum that
    // the booking entered (a credit taken back lowers the credits, it is no debit).
    // tageswerte_bewegt: the depot holdings moved the daily balances already; only the rest moves.
    void zinsdaten_uebernahme(int konto, double betrag, int datum, const QString& waehrung, int zinsbuchungsflag,
                              bool ruecknahme = false, bool tageswerte_bewegt = false);
    // The opening balance of a new account: the current day's balance and every day before it.
    void eroeffnungsbestand(int konto, double betrag, int datum);
    // Credit and debit interest of an account from its previous interest date to the end date
    // (0: the current date) into berechnete_habens_zinsen / berechnete_soll_zinsen. False when
    // the calculation failed; the account's interest is then switched off.
    bool zins_berechnung(int konto, int end_datum, bool flag);
    // Yearly rate in percent for a balance: the last level of the balance's kind whose limit
    // the absolute balance reaches; 0 when none.
    double bestimme_zinssatz(int konto, double kontostand);
    // Calculates and books the interest that fell due up to the date (below 1: the current
    // date) for the account at a position, or for all accounts with 0.
    void zins_uebernahme_ueberpruefen(int konto, int datum);
    // Books the accumulated interest of an account on a date; returns the new take-over date.
    int zins_uebernahme(int konto, int uebernahme_datum, int periode);
    // Adds booked interest to the month (1-12), year and all-time sums; vorzeichen 1 debit.
    void zinsen_aufdatieren(int konto, int monat, double betrag, int vorzeichen);
    // The main window's date-check timer: stop and start. Stops are counted; a start runs the
    // timer again only when every stop has been followed by a start. A set without a main
    // window has no timer; only the count moves.
    void starte_timer();
    void stoppe_timer();
    int timer_stopps = 0;
    // Year change of a set just filled from the year before.
    void richte_konten_fuer_neues_jahr_ein();
    void richte_haushalt_fuer_neues_jahr_ein();
    // Makes the previous year available (year text) or asks whether it is linked (empty text).
    bool voriges_jahr_laden(const QString& jahr);
    // Copies items, accounts, external accounts and holdings into the linked previous year.
    void in_altes_jahr_uebernehmen();
    // A working year taken from the data folder whose opening balances differ from the closing
    // balances of vorjahr (the year before, as its file holds them): the accounts that differ,
    // with the amount in their currency (none for a share account: its value is its holdings).
    // sicher: the opening balance is still the one the year change gave it (no booking of the
    // previous year was carried into it since), so that the difference is what vorjahr gained
    // afterwards; otherwise the same booking may be in both.
    struct Vortrag {
        int position = 0;
        QString konto;
        double betrag = 0.0;
        QString waehrung;
        bool sicher = false;
    };
    std::vector<Vortrag> vortrag_unterschiede(KAVELO_daten& vorjahr);
    // The accounts of vorjahr (as vortrag_unterschiede compares it) this year lacks, matched by
    // number, whose closing balance is not 0, with that balance in their currency; share accounts
    // are left out. Nothing carries them: there is no account here to take them.
    struct Fehlendes_konto {
        QString konto;
        double betrag = 0.0;
        QString waehrung;
    };
    std::vector<Fehlendes_konto> vortrag_fehlende_konten(const KAVELO_daten& vorjahr) const;
    // Carries each difference into the opening balance as a booking dated in the previous year is.
    void vortrag_tragen(const std::vector<Vortrag>& unterschiede);
    // The standing orders of vorjahr (the year before, as its data hold them) this year lacks,
    // matched one for one by what they are, whatever their next dates and numbers (each year
    // numbers its orders on its own). An old order this year booked on its next date ran out or
    // ran on here and is not named. alt the old year's order; hier this year's order it stands
    // changed as: the same text, accounts, household item and interval with another amount,
    // currency, end or other field, when that kind is left unmatched once on each side (none:
    // missing). fehlende_konten / fehlender_posten: the internal numbers of its source and target
    // account and of its household item this year does not have (by number, as vorjahr holds
    // them); such an order cannot be taken.
    struct Auftragsunterschied {
        buchungs_zeiger alt;
        buchungs_zeiger hier;
        std::vector<int> fehlende_konten;
        int fehlender_posten = 0;
        bool uebernehmbar() const { return fehlende_konten.empty() && fehlender_posten == 0; }
    };
    std::vector<Auftragsunterschied> auftrags_unterschiede(const KAVELO_daten& vorjahr) const;
    // Takes each old order into this year with its own next date and, where its number is taken
    // here, a new one; a changed form (hier) it replaces, keeping its number and a date this year
    // has booked past. An order whose account or item this year lacks is left out. No other
    // order of this year is touched.
    void auftraege_tragen(const std::vector<Auftragsunterschied>& unterschiede);
    // Books this year's standing orders due up to its last day, this year being the one before
    // spaeter (null: no later year). An order spaeter holds too, matched one for one by what it is,
    // that stands there at a day of this year is booked here only on the days before that one:
    // spaeter's own orders book the rest of this year into it (a change of year carries them on
    // unbooked), so every due day is booked once; a day this year holds the order's booking on
    // already is passed over (gebuchte_termine_ueberspringen).
    void auftraege_zum_jahresende_buchen(const KAVELO_daten* spaeter);
    // Converts the amounts of the account at a position (k_konto) or of all household items
    // (any other kind) into another currency; an account also takes the new currency code.
    void aendere_waehrung(int typ, int konto, const QString& waehrung);

    // Booking engine
    // Applies a booking in a mode. Every check runs before anything changes; a refused booking
    // is shown by error number (unless keine_fehler_anzeige_flag keeps it back) and answered.
    Buchungsergebnis uebernehme_datensatz(const buchungs_zeiger& buchung, Buchungsmodus modus);
    // Row of a booking in the main window's list: appended, filled or removed.
    void bringe_eingabe_ins_fenster(const index_datum& buchung, Zeilenauftrag auftrag);
    // The main window's list shows this year's bookings since its last save, and nothing else.
    void buchungsliste_neu_fuellen();
    // A booking as numbered fields: mode 0 edit form; 1, 4, 5, 6 display forms (see the source).
    zerlegter_datensatz zerlege_datensatz(const index_datum& buchung, int modus,
                                          const QString& waehrung = QString());
    // Puts a standing order into the list by date, before the orders of the same date.
    void uebernehme_dauerauftrag(const buchungs_zeiger& auftrag);
    // Takes a standing order out of the list (found by identity, else by its record number);
    // the count stays the number of orders listed. False when the order is not there.
    bool entferne_dauerauftrag(const index_datum& auftrag);
    // Books the standing orders due up to the date (19000000 or less: the current date).
    void dauersuch(int datum);
    // Each standing order whose next date, up to bis, holds its booking in this year already
    // (the same date, text, accounts, item and amount) moves on past that day, as after its
    // booking; one with no date left within its end leaves the list. Such an order stood as it
    // was while another year booked its days here.
    void gebuchte_termine_ueberspringen(int bis);
    // This year holds the standing order's booking on its next date: the same date, text,
    // accounts, item and amount.
    bool bucht_termin(const index_datum& auftrag) const;
    bool dauersuch_laeuft = false;  // a run of dauersuch is under way
    // Odometer and fuel totals of the car item of a fuel booking; richtung +1 add, -1 take away.
    void autodaten_aufdatieren(const index_datum& buchung, int richtung, bool vorjahr_flag);
    // Sub-item code 4-9 of the item's sub-item named for fuel, or 0.
    int auto_benzin_suchen(int position);
    // Holdings carried into a new year: entries without shares (not the watch list) or depot dropped.
    void richte_depotaktien_fuer_neues_jahr_ein();
    // Applies the share data of a booking to a depot or investment account; returns its value there.
    // tageswerte_geschrieben tells whether the account's daily values took the holding's value.
    double datiere_depot_aktien_auf(const index_datum& buchung, int modus, int konto_nr, double betrag,
                                    bool* tageswerte_geschrieben = nullptr);
    // First holding or watch-list entry of a share in a depot, or -1.
    int finde_depot_aktien_index(int konto_nr, int aktien_nr) const;
    // First holding (never a watch-list entry) of a share in a depot, or -1.
    int finde_depot_bestand_index(int konto_nr, int aktien_nr) const;
    // Adds sign times the count of the change (dated m_datum, count z_kurs) to a holding.
    void datiere_depot_konto_auf(const kurs_datum& aenderung, int position, int vorzeichen, double betrag);
    // Rebuilds each share depot's own holding list from aktien_depot_daten.
    void depot_aktien_verteilen();

private:
    static std::vector<std::unique_ptr<Konto_haushaltsdaten>> make_konton();
    // The file at pfad is the one this set last loaded cleanly or wrote, unchanged since: its
    // bytes can be compared with a save's.
    bool datei_wie_zuletzt(const QString& pfad) const;
    void ungespeichertes_vergessen();
    // The changes of uebernehme_datensatz once its checks passed.
    void wende_an(const buchungs_zeiger& buchung, Buchungsmodus modus, int wirksam, int liste);
};

// Scoped mark that work on a year data set is running.
class Beschaeftigt_sperre {
public:
    explicit Beschaeftigt_sperre(KAVELO_daten& daten) : daten_(daten) { ++daten_.beschaeftigt; }
    ~Beschaeftigt_sperre() { --daten_.beschaeftigt; }
    Beschaeftigt_sperre(const Beschaeftigt_sperre&) = delete;
    Beschaeftigt_sperre& operator=(const Beschaeftigt_sperre&) = delete;

private:
    KAVELO_daten& daten_;
};
