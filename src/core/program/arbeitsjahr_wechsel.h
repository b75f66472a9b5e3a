#pragma once
// The one road into a new working year, taken by the start's year change, the midnight year
// change and the change of data folder. The new year is read or built beside the old one;
// what must be written first is written (a failed save stops there: the old year stays the
// working year with its settings, its lock, its year list and its windows); only then the
// switch, the new year begun under the present-day rule and the main window handed over.
#include <QString>

#include <functional>
#include <memory>

class KAVELO_daten;

namespace Arbeitsjahr_wechsel {

struct Schritt {
    // The year that becomes the working year, read or built beside the old one.
    std::unique_ptr<KAVELO_daten> neu;
    // Read from its file: begun as the working year when it is the present one. A year built
    // by the year change has set its own day.
    bool gelesen = false;
    // Read from its file by a year change: that file's tax texts, predefined texts and formats
    // come into force over the old year's, whose formats of other names stay beside them.
    bool eigene_grunddaten = false;
    // What must be in its files before anything changes; throws KAVELO_daten::Speicherfehler.
    std::function<void()> speichern;
    // Puts back what the preparation changed of the old years, after a failed save.
    std::function<void()> zuruecknehmen;
    // The settings, the lock and the year list: puts the year it is given at slot 0.
    std::function<void(std::unique_ptr<KAVELO_daten>)> umschalten;
};

enum class Ergebnis { Gewechselt, Nicht_gespeichert };

// Nicht_gespeichert: the save failed, its own message was said (with erklaerung below it) and
// nothing was switched. A save without its backup is left for the caller to say once its own
// writes are done: no notice stands between the writes of a change.
Ergebnis ausfuehren(Schritt schritt, const QString& erklaerung);

// The old year brought to its own end as a change of year brings it: its last day reached, its
// standing orders due by then booked (those spaeter, the year after it, books into it itself
// left to spaeter: KAVELO_daten::auftraege_zum_jahresende_buchen), and the interest of each
// account taken over at its end unless that booking stands in it already (booked there by the
// year after it). True when it booked something.
bool vorjahr_abschliessen(KAVELO_daten& alt, const KAVELO_daten* spaeter = nullptr);

// The working year neu, taken from the data folder: the year before (vorjahr, or its file loaded
// as the previous year) is brought to its end first (vorjahr_abschliessen) and written as the
// previous year when that booked something. Then its closing balances go into neu's opening
// balances where they differ (KAVELO_daten::vortrag_unterschiede): the user is told once which
// accounts changed and by how much, or asked where neu carried late bookings in already (the
// default and the answer for nobody leave neu as its file holds it). The accounts neu lacks that
// hold a closing balance there (KAVELO_daten::vortrag_fehlende_konten) are named with the first
// of these texts, or in a notice of their own; nothing carries them.
// Then its standing orders (auftraege_uebernehmen).
void vortrag_uebernehmen(KAVELO_daten& neu, KAVELO_daten* vorjahr = nullptr);

// The standing orders of vorjahr that neu lacks or holds changed (KAVELO_daten::
// auftrags_unterschiede) are named once with their amounts; the user chooses whether neu takes
// them. Until then, and for nobody to ask, vorjahr's file keeps its orders (auftraege_behalten).
// An order on an account or item neu lacks is named so and never taken: vorjahr's file keeps
// the orders while such are left; where all are such, a notice says so instead of the question.
void auftraege_uebernehmen(KAVELO_daten& neu, KAVELO_daten& vorjahr);

// The windows that hold the old working year or household hear of every switch. The sign-on
// returns the number to sign off with.
int anmelden(std::function<void()> rueckruf);
void abmelden(int nummer);

} // namespace Arbeitsjahr_wechsel
