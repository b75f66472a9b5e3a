/*
 * Decides which application menu items are enabled, from one table that pairs each item name with
 * a rule. The table is built once, but its rules read the state flags anew at each call of
 * freigaben, so a result is a snapshot that goes stale when a flag changes. eintraege and
 * freigaben walk the same table, so position i means the same item in both.
 */
#include "core/app/menue_freigabe.h"

#include "core/program/dienstprogramme_speichern.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"

namespace menue_freigabe {

namespace {

using Regel = bool (*)();

// The application items in the order of the enabling table, each with its rule.
const std::vector<std::pair<QString, Regel>>& tabelle()
{
    using namespace Felder_dim;
    // The plus turns the lambda into a plain function pointer, the type the table stores; the
    // rules can capture nothing and read only global state.
    static const auto immer = +[] { return true; };
    static const auto eingabe = +[] { return Eingabe_flag; };
    // Stricter than eingabe: with Eingabe_flag true and eingabe_sperre_flag false,
    // "Menhaushapostein" is enabled while "Men_aendern" is not.
    static const auto beide = +[] { return Eingabe_flag && eingabe_sperre_flag; };
    // A new item needs just one row here; its place in the list sets its position in both results.
    static const std::vector<std::pair<QString, Regel>> t = {
        {QStringLiteral("MenFileQuit"), immer},
        {QStringLiteral("MenDatSpeichern"), [] { return speichern_ausstehend() && eingabe_sperre_flag; }},
        {QStringLiteral("AboutKavelo"), immer},
        {QStringLiteral("MenVoreinstellungen"), immer},
        {QStringLiteral("MenEin_Kpost"), eingabe},
        {QStringLiteral("MenKonto_ein"), [] { return eingabe_sperre_flag && !buchungs_flag; }},
        {QStringLiteral("MenDauer_ein"), [] { return !dauer_aenderungs_flag; }},
        {QStringLiteral("Men_dauer_aend"), eingabe},
        {QStringLiteral("MenFen_haushalt"), immer},
        {QStringLiteral("Men_Aufli_haus"), immer},
        {QStringLiteral("Men_aufli_konto"), immer},
        {QStringLiteral("Menhaushapostein"), eingabe},
        {QStringLiteral("Men_posten_anzeige"), immer},
        {QStringLiteral("Men_aendern"), beide},
        {QStringLiteral("Men_aufli_dauer"), immer},
        {QStringLiteral("MenPlan_Kont"), immer},
        {QStringLiteral("MenPlan_haushalt"), immer},
        {QStringLiteral("MenPlan_dauer"), immer},
        {QStringLiteral("Men_waehrungsrechner"), immer},
        {QStringLiteral("Mein_ein_plan"), [] { return !buchungs_flag; }},
        {QStringLiteral("Men_auswertung_interner_daten"), [] { return Konstanten_definitionen::internes_datenflag; }},
        {QStringLiteral("MenDruckertreiber"), immer},
        {QStringLiteral("Men_kontoeingaben_pruefen"), beide},
        {QStringLiteral("MenDatenImport"), immer},
        {QStringLiteral("MenImportFormate"), immer},
        {QStringLiteral("Men_depoteingabe"), [] { return Eingabe_flag && eingabe_sperre_flag && kavelo_30_flag; }},
        {QStringLiteral("Men_summendaten_aendern"), beide},
        {QStringLiteral("menwaehrungseingabe"), immer},
        {QStringLiteral("men_rechner"), immer},
        {QStringLiteral("Men_steuerlistung"), immer},
        {QStringLiteral("Men_aktiendaten"), [] { return kavelo_30_flag; }},
    };
    return t;
}

} // namespace

const std::vector<QString>& eintraege()
{
    // Filled from the table at the first call and kept for the program's run, so the returned
    // reference stays valid.
    static const std::vector<QString> namen = [] {
        std::vector<QString> n;
        for (const auto& [name, regel] : tabelle())
            n.push_back(name);
        return n;
    }();
    return namen;
}

bool speichern_ausstehend() { return Dienstprogramme::ungesicherte_aenderungen(); }

std::optional<std::vector<std::pair<QString, bool>>> freigaben()
{
    // Leaves before any rule runs. The empty optional differs from a list of false values: the
    // caller gets no pairs to apply and must handle this case itself.
    if (Felder_dim::neuer_start)
        return std::nullopt;
    std::vector<std::pair<QString, bool>> ergebnis;
    for (const auto& [name, regel] : tabelle())
        ergebnis.emplace_back(name, regel());
    return ergebnis;
}

} // namespace menue_freigabe
