/*
 * Counts nested pauses of automatic saving, so that auto_speicher_flag comes back only when the
 * last pause has ended and speicher_intervall is above 0.
 */
#include "core/settings/dienstprogramme_auto_speichern.h"

#include "core/base/felder_dim.h"

namespace Dienstprogramme {
namespace {

int pausen = 0;

} // namespace

void auto_speichern_aus()
{
    ++pausen;
    Felder_dim::auto_speicher_flag = false;
}

void auto_speichern_an()
{
    // A surplus call leaves the count at 0.
    if (pausen > 0)
        --pausen;
    auto_speichern_pruefen();
}

void auto_speichern_pruefen()
{
    if (pausen == 0 && Felder_dim::speicher_intervall > 0)
        Felder_dim::auto_speicher_flag = true;
}

int auto_speichern_pausen() { return pausen; }

void auto_speichern_zuruecksetzen() { pausen = 0; }

} // namespace Dienstprogramme
