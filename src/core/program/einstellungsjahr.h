#pragma once
// The settings name a later working year only once it stands in its file as the run has it. A
// road into such a year (the year change; a later year of the data folder met at the start, at
// midnight or at a folder change) holds the settings file at the year before: while a question
// of the road stands unanswered, so that the next start takes the same road and asks again (an
// answer for nobody keeps the hold for the run), and then until what the road and the answers
// brought into the new year is saved. The year stands in Felder_dim::inf_jahr_gehalten, which
// the settings writer puts in the place of line 0's.
class KAVELO_daten;

namespace Einstellungsjahr {

// A road into a working year begins: no hold of an earlier road stands over it.
void aufheben();
// The settings file names vorjahr until the hold ends; a hold that stands keeps its year and
// waits for an answer again.
void halten(int vorjahr);
// What the road asked is answered: the hold ends with the working year's next save that leaves
// nothing of it unsaved, now when nothing is. True when it ended now.
bool bis_gespeichert();
// After a save: a hold that waits for it ends when the working year has nothing unsaved, and
// the settings written next name that year. True when it ended.
bool gespeichert();

// The questions of a comparison with the year before, held for its life: the hold at
// jahr's year before; at its end, every question answered by someone, bis_gespeichert(), and
// the settings written at once when it ended outside the start and the first start's setup
// (which write them themselves).
class Nachfrage {
public:
    explicit Nachfrage(const KAVELO_daten& jahr);
    ~Nachfrage();
    Nachfrage(const Nachfrage&) = delete;
    Nachfrage& operator=(const Nachfrage&) = delete;

private:
    int ausnahmen_;
};

} // namespace Einstellungsjahr
