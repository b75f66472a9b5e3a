#include "core/accounts/buchungs_aenderung.h"

#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/buchungsliste_verbindung.h"
#include "core/model/fensterbearbeitung.h"
#include "core/model/hauptfenster_verbindung.h"
#include "core/model/kavelo_daten.h"

namespace Buchungs_aenderung {
namespace {

namespace BB = Buchungs_bearbeitung;
namespace KD = Konstanten_definitionen;

KAVELO_daten& arbeitsjahr(KAVELO_daten& speicher)
{
    return !Felder_dim::haushalts_daten.empty() && Felder_dim::haushalts_daten[0] ? *Felder_dim::haushalts_daten[0]
                                                                                   : speicher;
}

// The year that would receive a booking of this date, loaded when needed (a year reserved
// in the previous year's place too).
bool jahr_verfuegbar(int datum)
{
    return BB::verfuegbares_jahr(datum / 10000) >= 0;
}

// Applies a booking in a mode; false when the engine refused it (and showed why).
bool anwenden(KAVELO_daten& jahr, const buchungs_zeiger& buchung, Buchungsmodus modus)
{
    return jahr.uebernehme_datensatz(buchung, modus).angewandt;
}

// Open listings of that year build again; the engine asks for this when it changes sums,
// a deletion that keeps them asks here.
void auflistungen_aufdatieren(KAVELO_daten& arbeit, int jahr)
{
    Felder_dim::auflistungs_aufdatierungs_flag = true;
    Felder_dim::Auflistung_aufdatierungs_jahr = jahr;
    auto* liste = dynamic_cast<Buchungsliste_verbindung*>(arbeit.haupt_window);
    if (liste && Felder_dim::anzahl_auflistungs_fenster >= 1)
        liste->auflistung_aufdatieren_starten();
}

void melden(const buchungs_zeiger& neu, const index_datum& alt, const Optionen& o)
{
    for (auto& jahr : Felder_dim::haushalts_daten)
        if (jahr)
            eingabeliste_aufdatieren(*jahr, neu, alt.datensatz_nummer);
    Fensterbearbeitung::geaenderte_daten_auf_nutzung_pruefen(neu, alt, o.eigenes_fenster);
}

} // namespace

int bezugsdatum(KAVELO_daten& speicher) { return arbeitsjahr(speicher).aktuelles_datum; }

void eingabeliste_aufdatieren(KAVELO_daten& jahr, const buchungs_zeiger& buchung, qint64 nummer)
{
    auto& liste = jahr.eingabenn;
    for (std::size_t e = 0; e + 1 < liste.size(); ++e) {
        if (!liste[e] || liste[e]->datensatz_nummer != nummer)
            continue;
        if (buchung) {
            liste[e] = buchung;
            jahr.bringe_eingabe_ins_fenster(*buchung, Zeilenauftrag::fuellen(static_cast<int>(e)));
        } else {
            const index_datum alt = *liste[e];
            liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(e));
            jahr.bringe_eingabe_ins_fenster(alt, Zeilenauftrag::entfernen(static_cast<int>(e)));
        }
        return;
    }
}

bool auftrag_ohne_quellkonto(const KAVELO_daten& jahr, const index_datum& auftrag)
{
    // A plan copy books without the year's accounts, as the booking engine lets it.
    return !jahr.fixe_kosten_flag && jahr.nr_zu_index(KD::k_konto, auftrag.q_konto) == 0;
}

Ergebnis aenderung_bearbeiten(KAVELO_daten& speicher, const buchungs_zeiger& alt_ref,
                              const buchungs_zeiger& neu_ref, const Optionen& optionen)
{
    // Copies: a caller may hand in elements of the lists that this changes.
    const buchungs_zeiger alt = alt_ref;
    const buchungs_zeiger neu = neu_ref;
    Ergebnis r;
    if (!alt && !neu)
        return r;
    KAVELO_daten& arbeit = arbeitsjahr(speicher);
    const bool auftrag = neu && (neu->dauer_auftrags_flag || neu->datum > arbeit.aktuelles_datum);
    if (auftrag && auftrag_ohne_quellkonto(arbeit, *neu)) {
        r.fehler = KD::fehler_nr_falsche_buchungsdaten();
        return r;
    }

    buchungs_zeiger gespeichert;
    if (alt) {
        gespeichert = BB::buchungs_nummer_suchen(alt->datum, alt->datensatz_nummer);
        if (!gespeichert) {
            r.fehler = KD::fehler_nr_posten_nicht_gefunden();
            return r;
        }
    }
    if (neu && !auftrag && (!gespeichert || neu->datum != gespeichert->datum) && !jahr_verfuegbar(neu->datum)) {
        r.fehler = KD::fehler_nr_keine_datei();
        return r;
    }
    if (neu)
        neu->edit_flag = false;

    if (!gespeichert) {
        if (auftrag) {
            neu->dauer_auftrags_flag = true;
            arbeit.uebernehme_dauerauftrag(neu);
            r.ablage = Ablage::dauerauftrag;
        } else {
            neu->dauer_auftrags_flag = false;
            if (!anwenden(speicher, neu, Buchungsmodus::neu))
                return r;
            r.ablage = Ablage::neue_buchung;
        }
        r.buchung = neu;
        return r;
    }

    const index_datum vorher = *gespeichert;
    gespeichert->edit_flag = false;
    alt->edit_flag = false;
    KAVELO_daten& alt_jahr = optionen.jahr_der_buchung ? *optionen.jahr_der_buchung : arbeit;
    const bool summen_raus = neu || !optionen.summen_behalten;
    if (summen_raus && !anwenden(alt_jahr, gespeichert, Buchungsmodus::zuruecknehmen))
        return r;

    if (!neu || auftrag) {
        if (auftrag) {
            neu->dauer_auftrags_flag = true;
            arbeit.uebernehme_dauerauftrag(neu);
            r.buchung = neu;
        }
        BB::sortiere_geaenderten_datensatz_ein(gespeichert, nullptr);
        if (!summen_raus)
            auflistungen_aufdatieren(arbeit, vorher.datum / 10000);
        r.ablage = auftrag ? Ablage::dauerauftrag : Ablage::geloescht;
        melden(nullptr, vorher, optionen);
        return r;
    }

    // The change keeps the booking's number; the re-filing gives a new one for a new day.
    neu->datensatz_nummer = gespeichert->datensatz_nummer;
    neu->dauer_auftrags_flag = false;
    if (!anwenden(arbeit, neu, Buchungsmodus::neue_werte)) {
        // The stored booking goes back into the sums it left.
        anwenden(alt_jahr, gespeichert, Buchungsmodus::neue_werte);
        return r;
    }
    BB::sortiere_geaenderten_datensatz_ein(gespeichert, neu);
    if (neu->datum == vorher.datum)
        r.ablage = Ablage::an_ort;
    else
        r.ablage = neu->datum / 10000 == vorher.datum / 10000 ? Ablage::verschoben : Ablage::anderes_jahr;
    // Every holder gets the record the booking index holds, so that a second change finds it.
    r.buchung = BB::buchungs_nummer_suchen(neu->datum, neu->datensatz_nummer);
    if (!r.buchung)
        r.buchung = neu;
    melden(r.buchung, vorher, optionen);
    return r;
}

} // namespace Buchungs_aenderung
