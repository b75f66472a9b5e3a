#pragma once
// The household evaluation's files: the tab-separated export of the list shown, the paged
// fixed-width report of all items, the report of the list shown, and the one save road of
// all of them (MacRoman, every line ended by LF, through the safe save; a letter MacRoman lacks
// becomes "?", and the save says in how many lines).
#include "core/listings/listbox_ausgabe.h"

#include <QChar>
#include <QString>
#include <QStringList>

class KAVELO_daten;

namespace haushalts_auswertung {

// The single-item export: the item's name, the list's headings, the rows of the months
// 1..maximaler_monat and the total row (row 13), cells joined by TAB.
QStringList einzel_posten_export(const QString& name, const Listbox_inhalt& liste, int maximaler_monat);

// The report of all items of the year jahr_zahl: pages of zeilen_pro_seite lines, each opened
// by the title, a blank line and the headings (koepfe: those of the plan-against-actual list)
// and closed by "Seite n"; expense items, their total, "Einnahmen", income items and their
// total, each block whole on one page. Differences are actual - plan on every line.
struct Bericht {
    QString waehrung;       // display currency; empty: the year's household currency
    int maximaler_monat = 12;
    int jahr = 0;
    QStringList koepfe;
    int zeilen_pro_seite = 0;  // below maximaler_monat + 6: no page breaks after the first block
    QChar komma = QLatin1Char('.');
};
QStringList asc_ausgabe_gesamt(KAVELO_daten& jahr, const Bericht& b);

// The report of a list as shown: the title, a blank line, the headings, the rows of the
// months 1..maximaler_monat and the total row, amounts followed by the currency's symbol.
QStringList asc_ausgabe_posten(const QString& titel, const Listbox_inhalt& liste, int maximaler_monat,
                               const QString& waehrung);
// The titles of that report: of the plan-against-actual page for the item name, and of the
// income-against-expenses page.
QString titel_posten(const QString& name, int jahr);
QString titel_ein_aus(int jahr);

// The file bytes of the lines.
QByteArray text(const QStringList& zeilen);
// Asks for the file, proposing vorschlag, and writes the lines; the old file stays whole
// until the new one is complete. Cancel writes nothing; a failed write is reported. True
// when the file was written.
bool speichere_daten(const QStringList& zeilen, const QString& vorschlag);

} // namespace haushalts_auswertung
