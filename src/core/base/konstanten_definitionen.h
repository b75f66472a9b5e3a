#pragma once
// The fixed vocabulary of the program: kind codes, account types, field numbers,
// record positions, separators, dates and print defaults, plus the few values of
// program state the module keeps. Definitionen() fills the tables once at start.
#include <QChar>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class Datum;

namespace Konstanten_definitionen {

// --- Kind codes ---
inline constexpr int k_konto = 0;      // accounts
inline constexpr int k_haus = 1;       // household items
inline constexpr int k_ext_konto = -1; // external accounts

// --- Account types (value of k_pos_kto_typ) ---
inline constexpr int k_kassen_konto = 0;
inline constexpr int k_zaehl_konto = 6;
inline constexpr int k_typ_invest_konto = 7;
inline constexpr int k_typ_depot_konto = 8;

// --- Household constants ---
inline constexpr int k_anzahl_untertypen = 6;
inline constexpr int k_len_up = 20;

// --- Record positions and lengths (characters from 1) ---
inline constexpr int k_pos_anzpos = 2;
inline constexpr int k_pos_typnr = 6;
inline constexpr int k_pos_name = 10;
inline constexpr int k_pos_grunddat_haushalts_waehrung = 110;
inline constexpr int k_daten_pos_start = 201;
inline constexpr int k_len_anzpos = 4;
inline constexpr int k_len_typ = 4;
inline constexpr int k_len_name = 28;
inline constexpr int k_len_waehrung = 2;
inline constexpr int k_len_betrag = 10;
inline constexpr int k_len_flag = 1;
inline constexpr int k_len_passwort = 32;
inline constexpr int k_daten_satz_laenge_haus = 3584;
inline constexpr int k_pos_grunddat_version = 102;

// --- Field numbers of both kinds ---
inline constexpr int k_pos_ktohaus_interne_nummer = -k_pos_typnr; // -6
inline constexpr int k_pos_ktohaus_anz_pos = -k_pos_anzpos;       // -2
inline constexpr int k_pos_kto_typ = 714;

// --- Field numbers of a household item ---
inline constexpr int k_pos_einnahmen = 1783;
inline constexpr int k_pos_haus_erstes_einrichtungs_datum = k_pos_einnahmen + k_len_flag; // 1784
inline constexpr int k_pos_haus_km_stand_gesamt = 10198;
inline constexpr int k_pos_haus_km_stand_vorjahr = 10199;
inline constexpr int k_pos_haus_liter_stand_gesamt = 10200;
inline constexpr int k_pos_haus_liter_stand_vorjahr = 10201;

// --- Field numbers of an account ---
inline constexpr int k_pos_kontostand = 0; // 0 today, 1-12 month ends
inline constexpr int k_pos_kto_sollzinsen_jahr = 13;
inline constexpr int k_pos_kto_sollzinsen_januar = 14;
inline constexpr int k_pos_kto_gutzinsen_jahr = 26;
inline constexpr int k_pos_kto_gutzinsen_januar = 27;
inline constexpr int k_pos_kto_ak_negativ_zinsen = 39;
inline constexpr int k_pos_kto_ak_positiv_zinsen = 40;
inline constexpr int k_pos_kto_zins_berechnungs_betrag = 41;
inline constexpr int k_pos_kto_zinsgrenz1 = 42;
inline constexpr int k_pos_kto_zinsgrenz2 = 43;
inline constexpr int k_pos_kto_zinsgrenz3 = 44;
inline constexpr int k_pos_kto_stand_vorjahr = 45;
inline constexpr int k_pos_kto_berechnete_habens_zinsen = 46;
inline constexpr int k_pos_kto_berechnete_soll_zinsen = 47;
inline constexpr int k_pos_kto_gesamt_sollzinsen = 48;
inline constexpr int k_pos_kto_gesamt_gutzinsen = 49;
inline constexpr int k_pos_kto_zinsflag1 = 711;
inline constexpr int k_pos_kto_zinsflag2 = 712;
inline constexpr int k_pos_kto_zinsflag3 = 713;
inline constexpr int k_pos_kto_haustyp = 716;
inline constexpr int k_pos_kto_untertyp = 720;
inline constexpr int k_pos_kto_bilanzkto = 724;
inline constexpr int k_pos_kto_feiertage = 725;
inline constexpr int k_pos_kto_waehrung = 726;
inline constexpr int k_pos_kto_zinsdatum = 730;
inline constexpr int k_pos_kto_vor_zinsdatum = 738;
inline constexpr int k_pos_kto_uebernahmeperiode = 746;
inline constexpr int k_pos_zins_uebernahme_datum = 754;
inline constexpr int k_pos_kto_zinsperiode = 762;
inline constexpr int k_pos_kto_anzahl_zinsdatensaetze = 770;
inline constexpr int k_pos_kto_max_datum_zinsdatensaetze = 772;
inline constexpr int k_pos_kto_zinssatz1 = 780;
inline constexpr int k_pos_kto_zinssatz2 = 790;
inline constexpr int k_pos_kto_zinssatz3 = 800;
inline constexpr int k_pos_kto_erstes_einrichtungs_datum = 810;
inline constexpr int k_pos_kto_pruef_vorjahr = 818;
inline constexpr int k_pos_kto_depot_ref_kto = 819;
inline constexpr int k_pos_kto_aktien_nr = 823;
inline constexpr int k_pos_kto_ausgabe_aufschlag = 824;
inline constexpr int k_pos_Kto_summen_aller_gutschriften = 825;
inline constexpr int k_pos_Kto_summen_aller_lastschriften = 826;
inline constexpr int k_pos_kto_zinsdaten_start = 1017;
inline constexpr int k_pos_kto_zinssumen = 10000; // + n: n-th value of the interest data

// --- Line breaks, separators, encoding, fill texts ---
inline const QString k_txt_zeilenumbruch = QString(QChar(13));
inline const QString k_txt_zeilenumbruch_mac = QString(QChar(13));
inline const QString k_txt_zeilenumbruch_pc = QStringLiteral("\r\n");
inline const QString k_txt_tab = QString(QChar(9));
inline constexpr const char* k_encoding = "macintosh"; // settings file, list outputs, imported text
inline constexpr int k_eigener_computer = 0;
inline const QString e_null = QStringLiteral("00000000000");
inline const QString e_minus = QStringLiteral("FFFFFFFFFFFFF");

// --- Data and settings ---
inline constexpr int k_daten_version = 103;
inline constexpr int k_pfad = 1; // settings line of the data folder

// --- Dates ---
inline constexpr int k_grund_datum = 19800000; // a stored date not above it is no date

// --- Atari letters ---
inline const QString k_txt_atari_gÄ = QString(QChar(142)); // Ä
inline const QString k_txt_atari_kä = QString(QChar(132)); // ä
inline const QString k_txt_atari_gÖ = QString(QChar(153)); // Ö
inline const QString k_txt_atari_kö = QString(QChar(148)); // ö
inline const QString k_txt_atari_gÜ = QString(QChar(154)); // Ü
inline const QString k_txt_atari_kü = QString(QChar(129)); // ü
inline const QString k_txt_atari_ß = QString(QChar(158));  // ß

// --- Printing ---
inline constexpr int k_linker_rand = 0;
inline constexpr int k_rechter_rand = 1;
inline constexpr int k_oberer_rand = 2;
inline constexpr int k_unterer_rand = 3;

// ======== Values set by Definitionen() or by their named owners ========
extern QString datum_trenner;             // separator of text dates; the system's after Datum::init
extern std::array<int, 13> k_monats_tage; // days per month, index 0 stays 0; February set by Datum
extern QStringList monate;                // 0 "aktueller Monat", 1-12 month names
extern QStringList wochentage;            // 1 Sunday ... 7 Saturday, 0 empty
extern std::unique_ptr<Datum> datumfunc;  // second date object
extern std::array<int, 4> raender_definitionen; // print margins, indexed by k_linker_rand ... k_unterer_rand
extern int textgroesse;                   // print font size
extern QString text_font;                 // print font
extern bool macos_x_printflag;            // the page setup text is of the XML kind
extern QString ps;                        // stored text of the shared page setup (the printer lives in the ui)

extern QStringList fehler_text;           // message of error number n at index n, 0-32
extern QStringList def_waehrungen;        // default currencies "code;symbol;country", 0-14
extern std::vector<double> z_umrechnungskurs; // fixed rates of the former euro currencies per euro, 0-14
extern QStringList laenderkennung;        // their country marks, 0-14 (codes in Felder_dim::euro_waehrung)

extern QStringList import_beschreibung;   // record-format catalogue, entry 0 the free format
extern QStringList import_texte;          // names of the import fields, 0-32

extern QString grunddatei_name;           // full path of the working year's data file
extern bool euro_flag;                    // the home currency is the euro
extern bool internes_datenflag;           // internal data mode
extern bool datensatz_vorhanden_flag;     // valid data found in the chosen data folder
extern QString anzeige_waehrung;          // default currency of new entries
extern QString ofx_import_beschreibung;   // format description used for OFX files
extern QString qif_import_beschreibung;   // format description used for QIF files
extern int start_freie_importbeschreibung; // first user-defined format in import_beschreibung
extern int anzahl_sub_men_export_items;    // entries of the export submenu

// The record-format catalogue (built in core/import). import_formate(true) rebuilds entries 1-6,
// OFX, QIF and the start index, keeping entry 0 and dropping the user formats; every call names
// the import fields. initialisiere_export_menue hands the names of entries 1 to the last to
// export_menue_anzeige, which the menu bar installs.
void import_formate(bool neu);
void initialisiere_export_menue();
extern std::function<void(const QStringList& namen)> export_menue_anzeige;

// Fills the tables above once at start, in this order: general values, month and
// weekday names with the second date object, error texts, fixed euro rates. The account,
// household and Atari values are compile-time constants and need no step.
void Definitionen();
void allgemeine_definitionen();
void initiere_datum();
void Euro_umrechnung(); // appends the default currencies and the former euro currencies
// The code names the euro, in any case and with blanks around it ("EUR", "eur ").
bool ist_euro(const QString& waehrung);

// Print margins from the page setup: its stored text and the offsets of the printable
// area from the left and top paper edges. Only a setup text of the XML kind carries
// margins; any other text gives the defaults 42, 14, 28, 28.
void uebernehme_raender(const QString& einrichtungs_text, double linker_offset, double oberer_offset);

// Back to the state before Definitionen() ran.
void zuruecksetzen();

} // namespace Konstanten_definitionen
