/*
 * Recomputes the yearly and all-years credit and debit sums of the accounts from the bookings,
 * year by year in ascending order. Each year's sums are worked out on a copy, added to a running
 * total per account number, and then written into the year held in the shared year list. Years
 * that had to be loaded for this are saved and taken out of the list again. Progress goes to the
 * display window, which closes by itself on success and stays open with a message otherwise.
 */
#include "core/model/daten_wandlung_kontodaten.h"

#include "core/model/dienstprogramme_jahre.h"
#include "core/base/felder_dim.h"
#include "core/base/fortschritt.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/transl_shell.h"
#include "core/model/daten_wandlung_felder.h"
#include "core/model/kavelo_daten_texte.h"
#include "core/model/kavelo_daten.h"
#include "core/model/summen_nachrechnung.h"

#include <array>
#include <map>

namespace daten_wandlung {
namespace {

namespace KD = Konstanten_definitionen;

// Both sums start at zero, which the += on a newly created map entry relies on.
struct Summen {
    double gut = 0.0;
    double last = 0.0;
};

// Returns a pointer that the year list still owns, or nullptr when the year isn't loaded. Slot 0,
// the working year, is searched as well.
KAVELO_daten* geladenes_jahr(int jahr)
{
    for (const auto& d : Felder_dim::haushalts_daten)
        if (d && d->gueltiges_jahr == jahr)
            return d.get();
    return nullptr;
}

// Takes a year that the run loaded for itself out of the year list again.
void entferne_jahr(const KAVELO_daten* jahr)
{
    auto& liste = Felder_dim::haushalts_daten;
    // Starts at 1, so the working year in slot 0 is never taken out.
    for (std::size_t i = 1; i < liste.size(); ++i) {
        if (liste[i].get() != jahr)
            continue;
        // Slot 1 is kept as a place reserved for the same year; higher slots are removed from the
        // list. The search ends right there, since the list may have changed under the index.
        if (i == 1)
            Dienstprogramme::slot_reservieren(1, jahr->gueltiges_jahr);
        else
            Dienstprogramme::jahr_aus_liste_entfernen(i);
        return;
    }
}

// The yearly credit and debit sums of every account (by internal number) that the bookings
// of the year give.
std::map<int, Summen> jahressummen(const KAVELO_daten& jahr)
{
    // The recalculation works on a copy, so the accounts of the real year keep their old sums
    // until the caller overwrites them. The copy ends with this function; the map holds plain
    // values.
    const std::unique_ptr<KAVELO_daten> kopie = summen_nachrechnung::kopie(jahr);
    std::map<int, Summen> summen;
    for (std::size_t i = 1; i < kopie->konton.size(); ++i) {
        const auto& konto = kopie->konton[i];
        if (!konto)
            continue;
        Summen& s = summen[konto->nr];
        s.gut += konto->summe_jahres_gutschriften;
        s.last += konto->summe_jahres_lastschriften;
    }
    return summen;
}

} // namespace

void aenderung_kontodaten(Umwandlungs_anzeige& anzeige)
{
    const QString zu = KD::k_txt_zeilenumbruch;
    // The window only takes a whole text, so each message is added by setting the old text plus
    // the new one.
    const auto protokoll = [&](const QString& text) { anzeige.setze_text(anzeige.text() + text); };
    // Stays false on a normal run; only when it is true does the text in nachricht get shown.
    bool bericht = false;
    QString nachricht;
    try {
        std::map<int, Summen> alle; // all-years sums by internal account number
        // With a first year before 1991 nothing is recalculated, only reported.
        if (Felder_dim::w_erstes_jahr < 1991) {
            nachricht = zu + Transl::C06729303();
            bericht = true;
        } else {
            // Up to the present year: the working year also while the clock lies before it.
            const int end_jahr = Dienstprogramme::laufendes_jahr(felder::ganzzahl(Felder_dim::aktuelles_jahr));
            // The ascending order matters, because the all-years sums of a year contain those of
            // the years before it. If the first year lies after the last, the loop does nothing
            // and the window just closes.
            for (int jahr = Felder_dim::w_erstes_jahr; jahr <= end_jahr; ++jahr) {
                fortschritt::Warte_zeiger zeiger;
                const QString jahr_text = QString::number(jahr);
                protokoll(Transl::C03137594() + jahr_text + zu);
                // The year is rewritten in the year list itself: a load of it while its bookings are
                // applied (a rate of the year) finds this one and no second, stale version.
                KAVELO_daten* ziel = geladenes_jahr(jahr);
                // The last year is never loaded here; if it isn't in the list already, it is
                // treated as not found.
                const bool selbst_geladen = !ziel && jahr < end_jahr;
                if (selbst_geladen) {
                    const int slot = Dienstprogramme::lade_neue_haushaltsdaten(true, jahr);
                    if (slot > 0)
                        ziel = Felder_dim::haushalts_daten[static_cast<std::size_t>(slot)].get();
                }
                if (!ziel || ziel->laden_fehlgeschlagen) {
                    protokoll(daten_wandlungstexte::k_txt_datei_nicht_gefunden() +
                              QStringLiteral(" Summenwerden zurückgesetzt") + zu);
                    // A gap restarts the running totals. With credits of 100 in 2001, no file for
                    // 2002 and 30 in 2003, the all-years credit for 2003 is 30, not 130.
                    alle.clear();
                    continue;
                }
                const std::map<int, Summen> jahres = jahressummen(*ziel);
                // The year is added before its accounts are written, so its own sums are included:
                // 100 in the first year and 50 in the second give 150 for the second.
                for (const auto& [nr, s] : jahres) {
                    alle[nr].gut += s.gut;
                    alle[nr].last += s.last;
                }
                for (std::size_t i = 1; i < ziel->konton.size(); ++i) {
                    auto& konto = ziel->konton[i];
                    if (!konto)
                        continue;
                    const auto j = jahres.find(konto->nr);
                    // An account without an entry is set to zero, so no old sum survives.
                    const Summen s = j == jahres.end() ? Summen{} : j->second;
                    const auto a = alle.find(konto->nr);
                    const Summen g = a == alle.end() ? Summen{} : a->second;
                    konto->summe_jahres_gutschriften = s.gut;
                    konto->summe_jahres_lastschriften = s.last;
                    konto->summe_aller_gutschriften = g.gut;
                    konto->summe_aller_lastschriften = g.last;
                }
                ziel->speicher_flag = true;
                ziel->daten_version = KD::k_daten_version;
                // The last year and the working year in slot 0 aren't saved here; they are only
                // marked through speicher_flag. Saving has to come before the year is taken out of
                // the list below.
                if (jahr < end_jahr && ziel != Felder_dim::haushalts_daten.front().get())
                    ziel->speichern(QString());
                if (selbst_geladen)
                    entferne_jahr(ziel);
            }
        }
        if (!bericht) {
            anzeige.schliessen();
            return;
        }
        nachricht += zu + Transl::C02224033() + zu + Transl::C09311936() + zu + Transl::C0699998();
    } catch (const std::exception&) {
        // Replaces any earlier message. Years finished before the exception keep their new sums.
        nachricht = zu + Transl::C02224033() + zu + Transl::C02776317() + zu + Transl::C08663083();
    }
    // Both the report and the exception end here: the window is released for closing but left
    // open, so the message can be read.
    anzeige.schliessen_freigeben();
    protokoll(zu + nachricht);
}

} // namespace daten_wandlung
