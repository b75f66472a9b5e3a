#include "core/app/menue_freigabe.h"

#include "core/program/dienstprogramme_speichern.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"

namespace menue_freigabe {

const std::vector<QString>& eintraege()
{
    static const std::vector<QString> namen = {
        QStringLiteral("MenFileQuit"),
        QStringLiteral("MenDatSpeichern"),
        QStringLiteral("AboutKavelo"),
        QStringLiteral("MenVoreinstellungen"),
        QStringLiteral("MenEin_Kpost"),
        QStringLiteral("MenKonto_ein"),
        QStringLiteral("MenDauer_ein"),
        QStringLiteral("Men_dauer_aend"),
        QStringLiteral("MenFen_haushalt"),
        QStringLiteral("Men_Aufli_haus"),
        QStringLiteral("Men_aufli_konto"),
        QStringLiteral("Menhaushapostein"),
        QStringLiteral("Men_posten_anzeige"),
        QStringLiteral("Men_aendern"),
        QStringLiteral("Men_aufli_dauer"),
        QStringLiteral("MenPlan_Kont"),
        QStringLiteral("MenPlan_haushalt"),
        QStringLiteral("MenPlan_dauer"),
        QStringLiteral("Men_waehrungsrechner"),
        QStringLiteral("Mein_ein_plan"),
        QStringLiteral("Men_auswertung_interner_daten"),
        QStringLiteral("MenDruckertreiber"),
        QStringLiteral("Men_kontoeingaben_pruefen"),
        QStringLiteral("MenDatenImport"),
        QStringLiteral("MenImportFormate"),
        QStringLiteral("Men_depoteingabe"),
        QStringLiteral("Men_summendaten_aendern"),
        QStringLiteral("menwaehrungseingabe"),
        QStringLiteral("men_rechner"),
        QStringLiteral("Men_steuerlistung"),
        QStringLiteral("Men_aktiendaten"),
    };
    return namen;
}

bool speichern_ausstehend() { return Dienstprogramme::ungesicherte_aenderungen(); }

std::optional<std::vector<std::pair<QString, bool>>> freigaben()
{
    using namespace Felder_dim;
    if (neuer_start)
        return std::nullopt;
    const bool eingabe = Eingabe_flag;
    const bool frei = eingabe_sperre_flag;
    const bool beide = eingabe && frei;
    const bool version3 = kavelo_30_flag;
    const std::vector<bool> werte = {
        true,                                   // MenFileQuit
        speichern_ausstehend() && frei,         // MenDatSpeichern
        true,                                   // AboutKavelo
        true,                                   // MenVoreinstellungen
        eingabe,                                // MenEin_Kpost
        frei && !buchungs_flag,                 // MenKonto_ein
        !dauer_aenderungs_flag,                 // MenDauer_ein
        eingabe,                                // Men_dauer_aend
        true,                                   // MenFen_haushalt
        true,                                   // Men_Aufli_haus
        true,                                   // Men_aufli_konto
        eingabe,                                // Menhaushapostein
        true,                                   // Men_posten_anzeige
        beide,                                  // Men_aendern
        true,                                   // Men_aufli_dauer
        true,                                   // MenPlan_Kont
        true,                                   // MenPlan_haushalt
        true,                                   // MenPlan_dauer
        true,                                   // Men_waehrungsrechner
        !buchungs_flag,                         // Mein_ein_plan
        Konstanten_definitionen::internes_datenflag,  // Men_auswertung_interner_daten
        true,                                   // MenDruckertreiber
        beide,                                  // Men_kontoeingaben_pruefen
        true,                                   // MenDatenImport
        true,                                   // MenImportFormate
        beide && version3,                      // Men_depoteingabe
        beide,                                  // Men_summendaten_aendern
        true,                                   // menwaehrungseingabe
        true,                                   // men_rechner
        true,                                   // Men_steuerlistung
        version3,                               // Men_aktiendaten
    };
    std::vector<std::pair<QString, bool>> ergebnis;
    const auto& namen = eintraege();
    for (std::size_t i = 0; i < namen.size(); ++i)
        ergebnis.emplace_back(namen[i], werte[i]);
    return ergebnis;
}

} // namespace menue_freigabe
