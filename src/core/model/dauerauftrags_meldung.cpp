/*
 * Passes changes of a year's standing orders on to the signed-on receivers. While no Sammeln
 * object lives, melden delivers at once; otherwise it queues the year, and the Sammeln destructor
 * that brings the count to 0 delivers the queue. Receiver list, count and queue are shared by the
 * whole program.
 */
#include "core/model/dauerauftrags_meldung.h"

#include "core/model/kavelo_daten.h"

#include <algorithm>
#include <vector>

namespace Dauerauftrags_meldung {
namespace {

std::vector<Empfaenger*>& empfaenger()
{
    static std::vector<Empfaenger*> liste;
    return liste;
}

int sammler = 0;
std::vector<KAVELO_daten*>& wartend()
{
    static std::vector<KAVELO_daten*> liste;
    return liste;
}

void zustellen(KAVELO_daten& jahr)
{
    // A receiver may sign off (its window closes) while the notice goes round.
    const std::vector<Empfaenger*> liste = empfaenger();
    for (Empfaenger* e : liste)
        if (std::find(empfaenger().begin(), empfaenger().end(), e) != empfaenger().end())
            e->dauerauftraege_geaendert(jahr);
}

} // namespace

void anmelden(Empfaenger* e)
{
    if (e && std::find(empfaenger().begin(), empfaenger().end(), e) == empfaenger().end())
        empfaenger().push_back(e);
}

void abmelden(Empfaenger* e) { std::erase(empfaenger(), e); }

void melden(KAVELO_daten& jahr)
{
    if (jahr.kontovorschau_flag || jahr.fixe_kosten_flag || jahr.wegwerfkopie)
        return;
    if (sammler > 0) {
        if (std::find(wartend().begin(), wartend().end(), &jahr) == wartend().end())
            wartend().push_back(&jahr);
        return;
    }
    zustellen(jahr);
}

Sammeln::Sammeln() { ++sammler; }

Sammeln::~Sammeln()
{
    if (--sammler > 0)
        return;
    // The queue is emptied before delivery, so a receiver that opens a new Sammeln during its
    // notice fills a fresh list and leaves this loop alone.
    const std::vector<KAVELO_daten*> jahre = std::move(wartend());
    wartend().clear();
    for (KAVELO_daten* j : jahre)
        zustellen(*j);
}

} // namespace Dauerauftrags_meldung
