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

// The working year neu, taken from the data folder: the closing balances of the year before
// (vorjahr, or its file loaded as the previous year) go into its opening balances where they
// differ (KAVELO_daten::vortrag_unterschiede), and the user is told once which accounts changed
// and by how much.
// Then its standing orders (auftraege_uebernehmen).
void vortrag_uebernehmen(KAVELO_daten& neu, KAVELO_daten* vorjahr = nullptr);

// The standing orders of vorjahr that neu lacks or holds changed (KAVELO_daten::
// auftrags_unterschiede) are named once with their amounts; the user chooses whether neu takes
// them. Until then, and for nobody to ask, vorjahr's file keeps its orders (auftraege_behalten).
void auftraege_uebernehmen(KAVELO_daten& neu, KAVELO_daten& vorjahr);

// The windows that hold the old working year or household hear of every switch. The sign-on
// returns the number to sign off with.
int anmelden(std::function<void()> rueckruf);
void abmelden(int nummer);

} // namespace Arbeitsjahr_wechsel
