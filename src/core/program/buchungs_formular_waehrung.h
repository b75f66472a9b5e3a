#pragma once
// The currencies of the entry form: the booking currency, the currencies of the three
// postings (0 household item, 1 source account, 2 target account), the further-currency rows
// of the companion window that follow them, and the companion window's display mode.
#include "core/model/zusatz_betraege.h"

#include <QString>
#include <QStringList>

#include <array>

class KAVELO_daten;

namespace Buchungs_formular {

struct Waehrungen {
    QString waehrung;                        // booking currency code
    std::array<QString, 3> posten_waehrungen; // empty while the posting has no currency
    int zweites_waehrungsflag = 0;           // bit 2^i: row i holds an amount for its posting
};

// Two currency codes name the same currency: blanks around them and letter case do not count
// (the former euro currencies keep blanks in their listed codes).
bool gleiche_waehrung(const QString& a, const QString& b);

// The currency code of an account of the year by internal number (trimmed); empty for none.
QString konto_waehrung(KAVELO_daten& jahr, int konto_nr);

// Amount and date of the form as the companion window takes them: an empty amount counts as
// "0", an empty date as today.
struct Betrag_und_datum {
    QString fehler;            // "M001" (date) or "M002" (amount); empty when both are correct
    bool datum_fehler = false; // the date is wrong (the amount was not checked)
    QString betrag;            // checked amount: a point and two decimals
    QString datum;             // YYYYMMDD
};
Betrag_und_datum betrag_und_datum(const QString& betrag, const QString& datum);

// The companion window is needed for a share booking, and, when amount and date are correct,
// for every posting currency that differs from the booking currency.
bool zusatzfenster_noetig(const Waehrungen& w, const Betrag_und_datum& p, int aktiendaten_flag);

// Refreshes the rows for a checked amount and date. A row is recomputed until its box is
// ticked; a ticked row keeps its amount while its posting keeps the currency the row shows.
// When that currency changes to another further currency the row is unticked and recomputed;
// when it becomes empty or the booking currency the row is cleared. Afterwards only the first
// row of each currency is editable and later rows of that currency mirror it.
void zeilen_auffrischen(zusatz_betraege::Zeilen& zeilen, Waehrungen& w, const QString& betrag,
                        const QString& datum);

// The display mode the companion window is switched to, or -1 to keep its mode; konto is the
// depot or investment account whose shares the share pop-up offers (0: no refill).
struct Anzeige {
    int modus = -1;
    int konto = 0;
};
Anzeige anzeige_waehlen(int aktiendaten_flag, int investmentdaten_flag, int zweites_waehrungsflag, int modus_jetzt,
                        int quellkonto_nr, int zielkonto_nr);

// A new choice of the booking currency. With Shift held and an amount typed, the amount is
// converted at today's rates; a wrong amount keeps currency and amount and names "M002".
struct Waehrungswahl {
    QString waehrung;
    QString betrag;
    QString fehler;
};
Waehrungswahl waehrung_waehlen(const QString& bisher, const QString& gewaehlt, bool umschalt, const QString& betrag);

// The rows of a stored booking being loaded: for each posting currency that differs from the
// booking currency, the first further amount (fields 21 to 26, amount and code in pairs) in
// that currency, or the booking amount converted when none is stored or it is 0; the box is
// ticked where the stored amount differs from the conversion. w.zweites_waehrungsflag gains the
// bit of each row whose amount was found; the rows are filled only when one was.
bool zeilen_aus_buchung(zusatz_betraege::Zeilen& zeilen, Waehrungen& w, const QStringList& felder_21_bis_26,
                        const QString& betrag, const QString& datum);

} // namespace Buchungs_formular
