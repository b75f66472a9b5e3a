/*
 * Holds the storage and start values of the program-wide variables and can put them back to those
 * values. Lists addressed by a fixed position are created with their full number of empty entries,
 * while lists of varying length start without entries. The same start values therefore stand in up
 * to three places: the definition, zuruecksetzen() and the initialiser at the end. A change to one
 * of them has to be made in the others as well.
 */
#include "core/base/felder_dim.h"

#include "core/base/datum.h"

namespace Felder_dim {

// Owns the date object and is null until one is assigned, so readers test it first, as
// heute_text() of the column code does.
std::unique_ptr<Datum> datumf;
QString aktuelles_jahr;
int m_aktuelles_datum = 0;
QString bearbeitetes_jahr;
QString erstes_datum;
QString e_first_date;
int w_erstes_datum = 0;
int w_erstes_jahr = 0;

QStringList inf_daten;
QStringList inf_weitere_zeilen;
QString inf_pfad;
int inf_daten_version = 0;
int inf_datei_zeilen = 0;
int inf_datei_version = 0;
bool inf_speicher_flag = false;
int inf_jahr_gehalten = 0;
bool inf_jahr_bis_gespeichert = false;
bool inf_daten_vorhanden_flag = false;
bool keine_inf_daten_flag = false;
bool inf_daten_laden_flag = false;
QString grunddatei_pfad;
int wanzeige_art = 0;
int summenueberschreitungs_flag = 0;
int speicher_intervall = 0;
int speicher_intervall_zaehler = 0;
bool auto_speicher_flag = false;
bool k_flag_kontoabfrage = false;
int linien_darstellung = 0;
int senkrechte_linien = 0;
int wagrechte_linien = 0;
int seiten_zeilen_fuer_datei = 0;
QString anzeige_font;
int anzeige_text_groesse = 11;
int auswahl_text_groesse = 11;
QString passwort_ergebnis;
bool passwort_aktiv_flag = false;
int vorzeichen_anzeige_flag = 0;
int Liter_meilen_anzeige = 0;
int Liter_meilen_eingabe = 0;
bool fehler_fang_flag = true;
bool kavelo_30_flag = false;

// Filled by Euro_umrechnung(); empty before that call.
QStringList euro_waehrung;
QString e_landes_waehrung;
QString e_ex_eurowaehrung;
double z_eurokurs = 0.0;

QStringList steuer_texte;
QStringList vorgefertigte_eingabe_texte;

QStringList fenster_grunddaten;
int max_x_pos = 0;
int max_y_pos = 0;
int anzahl_auflistungs_fenster = 0;
int auflistungs_fenster_nr = 0;
int zeiger_auf_auflistungsfenster = 0;
bool auflistungs_aufdatierungs_flag = false;
int Auflistung_aufdatierungs_jahr = 0;
int schalter_fuer_anzeige = 0;

bool neuer_start = false;
bool programm_start = true;
bool wandel_daten_flag = false;
QString falscher_windows_inf_pfad;
bool lade_flag = false;
bool Eingabe_flag = true;
bool buchungs_flag = false;
bool Dauerein_flag = false;
bool dauer_aenderungs_flag = false;
// Reads the opposite way to its name: true means that no locking window is open, which fits the
// count of 0 in the next variable.
bool eingabe_sperre_flag = true;
int eingabe_sperrfenster_anzahl = 0;
bool speicher_status_anzeige_flag = false;
bool rechner_flag = false;

QString e_datums_format;
int tag_index = 0;
int monats_index = 0;
int jahres_index = 0;
QStringList e_protokoll;
QString e_version;
QString e_key_chainpassword;
QString schluesselbund_item;

namespace {
// Gives n entries that can be assigned by index at once. reserve() only provides memory and leaves
// the size at 0, so the entries still have to be appended.
QStringList leere_liste(int n) {
    QStringList l;
    l.reserve(n);
    for (int i = 0; i < n; ++i) l.append(QString());
    return l;
}
} // namespace

// A variable added to the definitions needs its line here too, otherwise its value is carried from
// one test into the next.
void zuruecksetzen() {
    // Destroys the date object; a plain pointer taken from datumf earlier is invalid afterwards.
    datumf.reset();
    aktuelles_jahr.clear();
    m_aktuelles_datum = 0;
    bearbeitetes_jahr.clear();
    erstes_datum.clear();
    e_first_date.clear();
    w_erstes_datum = 0;
    w_erstes_jahr = 0;

    // Not just cleared: settings lines are addressed by their number, so indexes 0 to 35 must
    // exist even before a file is read.
    inf_daten = leere_liste(k_anzahl_inf_zeilen);
    inf_weitere_zeilen.clear();
    inf_pfad.clear();
    inf_daten_version = 0;
    inf_datei_zeilen = 0;
    inf_datei_version = 0;
    inf_speicher_flag = false;
    inf_jahr_gehalten = 0;
    inf_jahr_bis_gespeichert = false;
    inf_daten_vorhanden_flag = false;
    keine_inf_daten_flag = false;
    inf_daten_laden_flag = false;
    grunddatei_pfad.clear();
    wanzeige_art = 0;
    summenueberschreitungs_flag = 0;
    speicher_intervall = 0;
    speicher_intervall_zaehler = 0;
    auto_speicher_flag = false;
    k_flag_kontoabfrage = false;
    linien_darstellung = 0;
    senkrechte_linien = 0;
    wagrechte_linien = 0;
    seiten_zeilen_fuer_datei = 0;
    anzeige_font = QStringLiteral("Monaco");
    anzeige_text_groesse = 11;
    auswahl_text_groesse = 11;
    passwort_ergebnis.clear();
    passwort_aktiv_flag = false;
    vorzeichen_anzeige_flag = 0;
    Liter_meilen_anzeige = 0;
    Liter_meilen_eingabe = 0;
    fehler_fang_flag = true;
    kavelo_30_flag = false;

    // The codes are gone after this, so Euro_umrechnung() has to run again before they are looked
    // up.
    euro_waehrung.clear();
    e_landes_waehrung.clear();
    e_ex_eurowaehrung.clear();
    z_eurokurs = 0.0;

    // Sixteen entries for categories 1 to 15: entry 0 stays empty so that the category number is
    // the index without subtracting one.
    steuer_texte = leere_liste(k_anzahl_steuer_texte);
    vorgefertigte_eingabe_texte.clear();

    fenster_grunddaten = leere_liste(k_anzahl_fensterpositionen);
    max_x_pos = 0;
    max_y_pos = 0;
    anzahl_auflistungs_fenster = 0;
    auflistungs_fenster_nr = 0;
    zeiger_auf_auflistungsfenster = 0;
    auflistungs_aufdatierungs_flag = false;
    Auflistung_aufdatierungs_jahr = 0;
    schalter_fuer_anzeige = 0;

    neuer_start = false;
    // Some flags start as true, here and further down, so setting them all to false would not
    // restore the start state.
    programm_start = true;
    wandel_daten_flag = false;
    falscher_windows_inf_pfad.clear();
    lade_flag = false;
    Eingabe_flag = true;
    buchungs_flag = false;
    Dauerein_flag = false;
    dauer_aenderungs_flag = false;
    eingabe_sperre_flag = true;
    eingabe_sperrfenster_anzahl = 0;
    speicher_status_anzeige_flag = false;
    rechner_flag = false;

    e_datums_format.clear();
    tag_index = 0;
    monats_index = 0;
    jahres_index = 0;
    e_protokoll.clear();
    e_version.clear();
    e_key_chainpassword.clear();
    schluesselbund_item.clear();
}

namespace {
// The arrays of fixed size exist from program start.
const bool felder_angelegt = [] {
    // Runs while the static variables of this source are initialised, in the order of their
    // definition. It has to stay below the lists it fills, since they must be constructed before
    // they are assigned. The constant itself only serves to make the lambda run. Static
    // initialisers in other sources cannot count on these sizes, as the order between sources is
    // not fixed.
    inf_daten = leere_liste(k_anzahl_inf_zeilen);
    steuer_texte = leere_liste(k_anzahl_steuer_texte);
    fenster_grunddaten = leere_liste(k_anzahl_fensterpositionen);
    anzeige_font = QStringLiteral("Monaco");
    return true;
}();
} // namespace

} // namespace Felder_dim
