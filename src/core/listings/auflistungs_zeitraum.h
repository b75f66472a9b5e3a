#pragma once
// The period of a listing: start and end date, months, years and the period texts, from
// the period controls of a listing window.
#include <QString>

class such_ergebnisse;

namespace Auflistungen {

enum class Zeitraum_art { gesamtes_jahr, fuer_monat, von_bis };

// What the period controls show.
struct Zeitraum_wahl {
    Zeitraum_art art = Zeitraum_art::gesamtes_jahr;
    int monat = 1;               // 1-12, for fuer_monat
    int gewaehltes_jahr = 0;     // the year the window lists
    int jahr = 0;                // the present year when the window was set up (Dienstprogramme::laufendes_jahr)
    bool plansummen = false;     // household plan sums: a whole year runs to 31 December
    QString von, bis;            // day and month in the system's date order
    QString von_jahr, bis_jahr;  // texts of the two year pop-ups
};

struct Zeitraum {
    QString start_datum, end_datum;  // YYYYMMDD, or an error number after a rejected date
    int start_monat = 0, end_monat = 0;
    int start_jahr = 0, end_jahr = 0;
    bool ein_jahr_flag = true;
    QString txt_zeitraum;            // for headings of booking lists
    QString txt_im_jahr;             // for headings of sums tables
};

// The years, months and display currency a sums table covers.
struct Summen_zeitraum {
    int start_jahr = 0, end_jahr = 0;
    int start_monat = 1, end_monat = 12;
    bool ein_jahr_flag = true;
    QString waehrungs_wahl;  // display currency; empty: none
};
Summen_zeitraum summen_zeitraum(const Zeitraum& z, const QString& waehrungs_wahl);

// Fills z from the controls. Returns the empty text, or the error number of the first date
// the date conversion rejected. For a valid period the dates and years go into the search
// description (when given) and every year of a period over several years is loaded.
QString bestimme_datum(const Zeitraum_wahl& wahl, Zeitraum& z, such_ergebnisse* suche);

// Month (1-12) in characters 5 and 6 of a YYYYMMDD text; 0 for an error number.
int monat_aus_datum(const QString& datum);

} // namespace Auflistungen
