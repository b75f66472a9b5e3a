#pragma once
// The daily price list of one share: the periods it offers, the day rows of a month, and
// taking typed prices over with the immediate adjustment of the depot accounts' values.
#include <QString>
#include <QStringList>

#include <vector>

namespace kurs_tage {

struct Zeitraum {
    QString text;  // month name, blank, year
    int monat = 0;
    int jahr = 0;
};
// Today's month back to January of this year; for a share set up before this year then
// December back to January of the previous year.
std::vector<Zeitraum> zeitraum_zeilen(int aktien_index, int maximaler_monat);

struct Tagesliste {
    QString kopf_tag;   // month name
    QString kopf_kurs;  // "aktueller Kurs" with a share, else "Kurs"
    QStringList tage;   // "01" ... "30", a 31-day month ending "30/31"
    QStringList kurse;  // two decimals; empty without a share
    int start_juldat = 0;
};
// The rows of a month: all its days, for a share in today's month up to the working year's day.
Tagesliste tagesliste(int aktien_index, int monat, int jahr);

struct Uebernahme {
    QString fehler_nr;      // error number of the first rejected row; nothing was written
    int fehler_zeile = -1;
    int geschrieben = 0;    // rows whose price changed
    int holdings = 0;       // holdings whose depot account was adjusted
    bool ok() const { return fehler_nr.isEmpty(); }
};
// Takes the rows of the list over for the share: every text is checked first (five
// decimals); then the rows whose text differs from the one shown store their price, the
// current price follows today's, and each depot account holding the share changes on those
// days by count times the change, in its own currency.
Uebernahme uebernehme_neue_eingaben(int aktien_index, int monat, int jahr, const QStringList& gezeigt,
                                    const QStringList& eingaben);

} // namespace kurs_tage
