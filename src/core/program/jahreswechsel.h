#pragma once
// The change of year: the working year becomes the previous year and the new calendar
// year (Felder_dim::aktuelles_jahr) is built from it, or loaded when its file exists.
#include <QString>

#include <functional>

class KAVELO_daten;

namespace Felder_dim {

enum class Jahreswechsel { Nicht_noetig, Aufgebaut, Geladen, Fehlgeschlagen };

// True when the calendar year is later than the loaded working year.
bool jahreswechsel_noetig();

// The data file of the new calendar year, with its extension: the file a change of year loads
// instead of building the year when it exists.
QString neue_jahresdatei();

// Runs the change of year. zeige_status receives the status word while the program is
// still starting (the start window's label). Fehlgeschlagen: the new year's existing file
// could not be read; nothing was changed and the working year stays as it was. A failing
// save reaches the caller as KAVELO_daten::Speicherfehler.
Jahreswechsel jahres_wechsel(const std::function<void(const QString&)>& zeige_status = {});

// A year copied from the old one becomes a data set of the new year: no entered bookings,
// its own file names, dates and booking numbers. Items and accounts are prepared apart.
void als_neues_jahr_einrichten(KAVELO_daten& jahr, int neues_jahr);

// Windows that work on the old working year hear of a change of year that put a new one at
// the front of the year list. The sign-on returns the number to sign off with.
int bei_jahreswechsel_anmelden(std::function<void()> rueckruf);
void bei_jahreswechsel_abmelden(int nummer);

} // namespace Felder_dim
