#pragma once
// The change of year: the working year becomes the previous year and the new calendar
// year (Felder_dim::aktuelles_jahr) is built from it, or loaded when its file exists.
#include <QString>

#include <functional>

class KAVELO_daten;

namespace Felder_dim {

enum class Jahreswechsel { Nicht_noetig, Aufgebaut, Geladen, Fehlgeschlagen, Nicht_gespeichert };

// True when the calendar year is later than the loaded working year.
bool jahreswechsel_noetig();

// The data file of the new calendar year, with its extension: the file a change of year loads
// instead of building the year when it exists.
QString neue_jahresdatei();

// Runs the change of year. zeige_status receives the status word while the program is
// still starting (the start window's label). Fehlgeschlagen: the new year's existing file
// could not be read; nothing was changed and the working year stays as it was.
// Nicht_gespeichert: the old year (or the one before it) could not be written; the save's
// message was said, nothing was switched and the working year stays as it was. The road is
// Arbeitsjahr_wechsel's.
Jahreswechsel jahres_wechsel(const std::function<void(const QString&)>& zeige_status = {});

// A year copied from the old one becomes a data set of the new year: no entered bookings,
// its own file names, dates and booking numbers. Items and accounts are prepared apart.
void als_neues_jahr_einrichten(KAVELO_daten& jahr, int neues_jahr);

// The old year written as the previous year beside neu, the year after it read from its file:
// without its standing orders, unless neu lacks some of them or holds them changed (the user is
// asked about those, Arbeitsjahr_wechsel::auftraege_uebernehmen). Throws KAVELO_daten::Speicherfehler.
void als_vorjahr_neben(KAVELO_daten& alt, const KAVELO_daten& neu);

} // namespace Felder_dim
