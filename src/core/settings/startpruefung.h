#pragma once
// The start-up check: reads the settings file (or learns that there is none, or only
// preferences of the old program generation), names the working year's data file and reads
// its basic data. Its result and flags choose the start road of the application.
#include <QString>
#include <QStringList>

namespace Felder_dim {

// True when a first start follows; false for a normal start and for the stop because of
// the old program generation (wandel_daten_flag). Catches every failure: a failure ends in
// the first-start preparation.
bool checke_datei();

// What the start-up check leaves for the application shell to do:
extern bool lade_timer_aus;          // the start window's loading timer is to stay off until
                                     // the start road starts it (the missing-file check asked)
extern bool programm_ende_verlangt;  // the user chose to end the program in the folder question
extern QString uebergangenes_jahr;   // the settings' working year, when the data folder holds a
                                     // later one that the start takes instead (empty: none)
extern QStringList uebergangene_dateien; // files of later years the start passed over: they hold
                                         // no year (said once at the start)
void startpruefung_zuruecksetzen();

// The later year the start took was refused: the year it can go on in instead, the newest year
// of the data folder before it, the settings' year (uebergangenes_jahr) at the least.
int ausweichjahr();
// The start goes on in that year, its basic data read; a year after the settings' one stays a
// later year of the folder (uebergangenes_jahr kept). False when there is none to go back to,
// or its file cannot be taken either (the missing-file check may have asked).
bool ausweichjahr_nehmen(int jahr);

// The default data folder of a first start: Documents + "Kavelo/".
QString standard_datenordner();

} // namespace Felder_dim

namespace Dienstprogramme {

// The year data file is missing: offers the previous year's file, lets the user choose
// another data folder, start without data, or end the program. True when a first start
// follows (also after the choice to end the program: Felder_dim::programm_ende_verlangt).
// inf_daten_schreiben becomes true when the settings changed and must be written.
bool checke_daten_datei(bool& inf_daten_schreiben);

} // namespace Dienstprogramme
