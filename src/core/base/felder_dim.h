#pragma once
// Program-wide state. One instance of each variable for the whole run; every
// subsystem reads and writes them by name. zuruecksetzen() gives tests a clean start.
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class KAVELO_daten;
class Datum;

namespace Felder_dim {

// --- Years and shared objects ---
extern std::vector<std::unique_ptr<KAVELO_daten>> haushalts_daten; // loaded years; 0 working year, 1 previous year
// The working year as it is now (slot 0), or none. A window asks it at each action and never
// keeps the answer past it: a change of working year replaces slot 0.
KAVELO_daten* arbeitsjahr();
extern std::unique_ptr<Datum> datumf;                              // the date object of the program
extern QString aktuelles_jahr;                                     // calendar year, four digits
extern int m_aktuelles_datum;                                      // today as YYYYMMDD
extern QString bearbeitetes_jahr;                                  // year being edited (settings line 0)
extern QString erstes_datum;                                       // first date of the data, YYYYMMDD text
extern QString e_first_date;                                       // first date as eight hex digits
extern int w_erstes_datum;                                         // first date as number
extern int w_erstes_jahr;                                          // year of the first date

// --- Settings lines and the values taken from them ---
inline constexpr int k_anzahl_inf_zeilen = 36;
extern QStringList inf_daten;        // settings lines 0-35: key ":" value
extern QStringList inf_weitere_zeilen; // lines of a newer settings file behind line 35, written back as read
extern QString inf_pfad;             // Preferences folder, ending with '/'
extern int inf_daten_version;        // settings version of line 10
extern int inf_datei_zeilen;         // table lines of the settings file read, through its last filled one: kept at their place
extern int inf_datei_version;        // settings version of the file read (line 10): the writer never writes a lower one
extern bool inf_speicher_flag;       // settings changed, must be written
extern int inf_jahr_gehalten;        // the year the settings file names instead of line 0's (0: line 0's): the year before a later working year not yet standing in its file
extern bool inf_jahr_bis_gespeichert; // that hold ends with the working year's next save that leaves nothing of it unsaved
extern bool inf_daten_vorhanden_flag; // settings interpreted at least once
extern bool keine_inf_daten_flag;    // no settings file found at start
extern bool inf_daten_laden_flag;    // the loaded year file may supply the settings record
extern QString grunddatei_pfad;      // data folder, ending with '/'
extern int wanzeige_art;             // display mode of the main window (line 3)
extern int summenueberschreitungs_flag; // plan overrun display (line 4)
extern int speicher_intervall;       // automatic saving interval in minutes, 0 off (line 5)
extern int speicher_intervall_zaehler; // minutes left to the next automatic save
extern bool auto_speicher_flag;      // automatic saving active
extern bool k_flag_kontoabfrage;     // ask for the accounts after every booking (line 7)
extern int linien_darstellung;       // grid line choice 0-3 (line 8)
extern int senkrechte_linien;        // vertical grid line style 1 or 2
extern int wagrechte_linien;         // horizontal grid line style 1 or 2
extern int seiten_zeilen_fuer_datei; // lines per page of paged text output (line 11)
extern QString anzeige_font;         // list font (line 12)
extern int anzeige_text_groesse;     // list font size (line 13)
extern int auswahl_text_groesse;     // pop-up font size (line 14)
extern QString passwort_ergebnis;    // stored data-password value (line 17)
extern bool passwort_aktiv_flag;     // data password switched on
extern int vorzeichen_anzeige_flag;  // sign display 0 or 1 (line 23)
extern int Liter_meilen_anzeige;     // unit choice for showing fuel values (line 24)
extern int Liter_meilen_eingabe;     // unit choice for typing fuel values (line 25)
extern bool fehler_fang_flag;        // error protocol on (line 26)
extern bool kavelo_30_flag;          // data adapted to data generation 3 (line 27)

// --- Currencies ---
extern QStringList euro_waehrung;    // codes of the former euro-zone currencies
extern QString e_landes_waehrung;    // home currency code (line 16)
extern QString e_ex_eurowaehrung;    // former national home currency (line 19)
extern double z_eurokurs;            // euro rate taken from old-generation preferences

// --- Texts of the basic-data block ---
inline constexpr int k_anzahl_steuer_texte = 16;
extern QStringList steuer_texte;                 // tax categories 1-15 ("hex;name"); entry 0 empty
extern QStringList vorgefertigte_eingabe_texte;  // predefined booking texts, fields separated by chr(8)

// --- Windows ---
inline constexpr int k_anzahl_fensterpositionen = 11;
extern QStringList fenster_grunddaten;  // 11 slots "left;top;width;height" or empty
extern int max_x_pos;                   // largest left edge of a restored window
extern int max_y_pos;                   // largest bottom position of a restored window
extern int anzahl_auflistungs_fenster;  // open listing windows
extern int auflistungs_fenster_nr;      // running number of listing windows
extern int zeiger_auf_auflistungsfenster; // listing window the refresh timer handles next
extern bool auflistungs_aufdatierungs_flag; // open listings must be refreshed
extern int Auflistung_aufdatierungs_jahr;   // year whose listings are refreshed
extern int schalter_fuer_anzeige;       // item kind a listing shows

// --- Start-up and running-state flags ---
extern bool neuer_start;                // first start
extern bool programm_start;             // program still starting
extern bool wandel_daten_flag;          // only old-generation preferences were found
extern QString falscher_windows_inf_pfad; // legacy settings file to remove after rewriting; empty: none
extern bool lade_flag;                  // a year data file is being loaded
extern bool Eingabe_flag;               // booking input allowed
extern bool buchungs_flag;              // entry panel of the main window open
extern bool Dauerein_flag;              // standing-order entry window open
extern bool dauer_aenderungs_flag;      // a standing order is being changed
extern bool eingabe_sperre_flag;        // no input-locking window open
extern int eingabe_sperrfenster_anzahl; // open input-locking windows
extern bool speicher_status_anzeige_flag; // save progress window open
extern bool rechner_flag;               // desk calculator open

// --- Date order, error protocol, version, keychain ---
extern QString e_datums_format;         // system short-date order, three codes joined by "."
extern int tag_index;                   // position 0-2 of the day
extern int monats_index;                // position 0-2 of the month
extern int jahres_index;                // position 0-2 of the year
extern QStringList e_protokoll;         // error protocol, one text per entry
extern QString e_version;               // version and build-date text
extern QString e_key_chainpassword;     // data password found in the keychain
extern QString schluesselbund_item;     // service name of the keychain item; empty until made

// Start-up: creates the date object and the two entries of the year list, fills the
// constant tables and runs the start-up check (result in neuer_start).
void initialisiere_felder();

// Sets every variable above back to its initial value; the year list and the date object are emptied.
void zuruecksetzen();

} // namespace Felder_dim
