#pragma once
// The plan line: the one text form of a household item's plan, in plan files and in the
// items' stored plan: head "P", sum item, internal number, name, currency, income flag; then
// 13 fixed and 13 variable amounts (year, January..December) as hexkommazahl with 2
// decimals, expenses negative. Every field ends in TAB, each of the three parts in chr(7).
// The plan window, the take-over into a year and the year change read it here.
#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

namespace plan_zeile {

// The head and amounts of a plan line; amounts as magnitudes.
struct Daten {
    int summen_posten = 0;  // item of a sum line (field 2)
    int nummer = 0;         // internal number; 0 on sum lines
    QString name;
    QString waehrung;       // currency code (old lines: see lies)
    bool einnahme = false;
    std::array<double, 13> fest{};
    std::array<double, 13> variabel{};
};

// The current-form line; expense amounts are written negative.
QString schreibe(const Daten& d);
// Any line: an old fixed-width record (fewer than three TAB fields) is converted first, and
// its currency number becomes alte_heimat for "0", else alte_fremd. Missing fields read 0.
Daten lies(const QString& zeile, const QString& alte_heimat, const QString& alte_fremd);
// The item a line names in a table: a household item by internal number (finde gives its
// position, 0 or less for none), a sum line by field 2 (0 or 1) when its name has two
// characters or more; -1 when the line names none.
template <class Finde>
int posten(const Daten& d, Finde finde)
{
    if (d.nummer != 0) {
        const int p = finde(d.nummer);
        return p > 0 ? p : -1;
    }
    const bool summe = d.summen_posten == 0 || d.summen_posten == 1;
    return summe && d.name.trimmed().size() >= 2 ? d.summen_posten : -1;
}

} // namespace plan_zeile

namespace plan_datei {

// "KAVELO" + year + ".kpl".
QString dateiname(int jahr);
// Every line followed by CR, in the encoding of the year files.
QByteArray text(const std::vector<QString>& zeilen);
// The lines of a plan file longer than 10 characters, in file order; a file of the old form
// has its records converted. Empty when it holds none.
std::vector<QString> zeilen(const QByteArray& bytes, bool* altes_format = nullptr);

} // namespace plan_datei
