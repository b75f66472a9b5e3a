#pragma once
// Helpers shared by the implementation files of KAVELO_daten; not for other modules.
#include "core/base/felder_dim.h"
#include "core/model/kavelo_daten.h"

#include <QString>

#include <memory>
#include <vector>

namespace kavelo_daten_intern {

// Record at a list position; a position outside the list or an empty slot is an access failure.
inline Konto_haushaltsdaten& satz(const std::vector<std::unique_ptr<Konto_haushaltsdaten>>& liste, long position)
{
    if (position < 0 || position >= static_cast<long>(liste.size()) || !liste[static_cast<std::size_t>(position)])
        throw Feldzugriffsfehler("kein Item an dieser Position");
    return *liste[static_cast<std::size_t>(position)];
}

template <class T>
T& element(std::vector<T>& liste, long index)
{
    if (index < 0 || index >= static_cast<long>(liste.size()))
        throw Feldzugriffsfehler("Index außerhalb der Liste");
    return liste[static_cast<std::size_t>(index)];
}

inline zinsdaten& zins(Konto_haushaltsdaten& konto)
{
    if (konto.zinsen.empty())
        throw Feldzugriffsfehler("Konto ohne Zinsdaten");
    return konto.zinsen.front();
}

// Currency codes compare without regard to letter case.
inline bool gleiche_waehrung(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The household currency as the base-data line carries it: a three-letter code as it stands,
// any other text as the former national currency, which the reader makes of it again.
inline QString haushaltswaehrung_im_grundsatz(const QString& code)
{
    return code.size() == 3 ? code : Felder_dim::e_ex_eurowaehrung;
}

// Line numbers for a message: the first twenty, "…" for the rest.
QString zeilenliste(const std::vector<qsizetype>& zeilen);

// Of a year loaded in part, what a save over its file does with the lines not read: those it
// drops, then apart those whose records it writes again (behalten, a part of nicht_gelesen),
// then those of which it writes the bookings but not the standing orders (teilweise, a part of
// behalten), and those run on into the next line whose cut-off record is left out (abgeschnitten,
// a part of behalten; a line may be in both). The start's message and the save question give
// this same text.
QString teilweise_gelesene_zeilen(const std::vector<qsizetype>& nicht_gelesen, const std::vector<qsizetype>& behalten,
                                  const std::vector<qsizetype>& teilweise = {},
                                  const std::vector<qsizetype>& abgeschnitten = {});
// The lines of the year's last load as a save of it now writes them: where its file carries no
// standing orders and the new year's does not carry them on, a kept line of a standing order
// is dropped, one that held a booking too is written in part.
struct Gelesene_zeilen {
    std::vector<qsizetype> nicht_gelesen, behalten, teilweise, abgeschnitten;
};
Gelesene_zeilen gelesene_zeilen(const KAVELO_daten& jahr);
QString teilweise_gelesene_zeilen(const KAVELO_daten& jahr);
// The start's report of a year file loaded in part: the lines of which a save drops something,
// and those it writes again whole.
QString teilweise_geladen(const QString& pfad, const KAVELO_daten& jahr);

// Amount converted from one currency into another at today's rate, rounded to two decimals.
double umrechnen(double betrag, const QString& von, const QString& nach);

// Plain number text: minus only when negative, point, exactly that many decimals.
QString zahltext(double wert, int dezimalen);

// The leading decimal number of a text (point as separator, optional minus); 0 when there is none.
double lies_zahl(const QString& text);

// lies_zahl(zahltext(wert, dezimalen)) without the text for ordinary two-decimal amounts.
double zahltext_wert(double wert, int dezimalen);

// Message of an access failure: fixed text, field position, one blank, item number.
QString zugriffsfehler_text(const char* operation, int position, int nummer);

// A Double cut to a 32-bit whole number (fraction dropped, clamped to the range).
int ganzzahl(double wert);

} // namespace kavelo_daten_intern
