#include "core/program/einstellungsjahr.h"

#include "core/base/felder_dim.h"
#include "core/base/meldungen.h"
#include "core/model/kavelo_daten.h"
#include "core/settings/einstellungen_datei.h"

#include <exception>

namespace Einstellungsjahr {
namespace {

// Its file holds it: nothing marked, or marks whose save would write the bytes it holds (a load
// renumbers and marks the year).
bool arbeitsjahr_gespeichert()
{
    const auto& liste = Felder_dim::haushalts_daten;
    KAVELO_daten* jahr = liste.empty() ? nullptr : liste.front().get();
    return !jahr || !(jahr->speicher_flag || jahr->dauer_speicher_flag) || !jahr->speichern_aendert_daten();
}

} // namespace

void aufheben()
{
    Felder_dim::inf_jahr_gehalten = 0;
    Felder_dim::inf_jahr_bis_gespeichert = false;
}

void halten(int vorjahr)
{
    if (Felder_dim::inf_jahr_gehalten <= 0)
        Felder_dim::inf_jahr_gehalten = vorjahr;
    Felder_dim::inf_jahr_bis_gespeichert = false;
}

bool bis_gespeichert()
{
    if (Felder_dim::inf_jahr_gehalten <= 0)
        return false;
    Felder_dim::inf_jahr_bis_gespeichert = true;
    return gespeichert();
}

bool gespeichert()
{
    if (Felder_dim::inf_jahr_gehalten <= 0 || !Felder_dim::inf_jahr_bis_gespeichert || !arbeitsjahr_gespeichert())
        return false;
    aufheben();
    Felder_dim::inf_speicher_flag = true;
    return true;
}

Nachfrage::Nachfrage(const KAVELO_daten& jahr) : ausnahmen_(std::uncaught_exceptions())
{
    halten(jahr.gueltiges_jahr - 1);
}

Nachfrage::~Nachfrage()
{
    // Left by an exception or answered for nobody: the next start asks again.
    if (std::uncaught_exceptions() > ausnahmen_ || meldungen::antwortet_niemand())
        return;
    if (bis_gespeichert() && !Felder_dim::programm_start && !Felder_dim::neuer_start)
        Felder_dim::speichere_inf_daten();
}

} // namespace Einstellungsjahr
