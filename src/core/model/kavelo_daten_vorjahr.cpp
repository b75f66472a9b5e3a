// The link to the previous year.
#include "core/model/kavelo_daten.h"

#include "core/model/dienstprogramme_jahre.h"
#include "core/base/felder_dim.h"
#include "core/model/daten_wandlung_felder.h"
#include "core/model/sema.h"
#include "core/model/daten_wandlung_buchung.h"
#include "core/model/daten_wandlung_indexdatum.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/waehrungsverwaltung.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

bool KAVELO_daten::voriges_jahr_laden(const QString& jahr)
{
    // A private copy never loads a file: it gets an empty previous year of its own, and says
    // yes for as long as a previous year is linked.
    if (kontovorschau_flag) {
        if (!voriges_jahr_geladen || !voriges_jahr) {
            eigenes_voriges_jahr = std::make_unique<KAVELO_daten>();
            voriges_jahr = eigenes_voriges_jahr.get();
            voriges_jahr_geladen = true;
        }
        return true;
    }
    if (jahr.isEmpty())
        return voriges_jahr_geladen;
    const int i = Dienstprogramme::lade_neue_haushaltsdaten(true, daten_wandlung::felder::ganzzahl(jahr));
    if (i < 0 || i >= static_cast<int>(Felder_dim::haushalts_daten.size()))
        return false;
    KAVELO_daten* vorjahr = Felder_dim::haushalts_daten[static_cast<std::size_t>(i)].get();
    if (!vorjahr || vorjahr == this)
        return false;
    voriges_jahr = vorjahr;
    voriges_jahr_geladen = true;
    return true;
}

// The previous year keeps its own year, dates and booking counter: the copier would carry
// this year's base data into it.
void KAVELO_daten::in_altes_jahr_uebernehmen()
{
    voriges_jahr_laden(QString());
    if (!voriges_jahr)
        throw std::logic_error("in_altes_jahr_uebernehmen: kein voriges Jahr verbunden");
    KAVELO_daten& v = *voriges_jahr;
    const QStringList grunddaten = v.grunddaten;
    const int jahr = v.gueltiges_jahr, min = v.min_datum, max = v.max_datum;
    const int datum = v.aktuelles_datum, jul = v.aktuelles_jul_datum, monat = v.aktueller_monat;
    const int letztes = v.letztes_datum, letztes_jul = v.letztes_jul_datum, letzter = v.letzter_monat;
    const int buchungsnr = v.naechste_buchungsnr;
    Felder_dim::klasse.hole_daten(*this, v, 39);
    v.grunddaten = grunddaten;
    v.gueltiges_jahr = jahr;
    v.min_datum = min;
    v.max_datum = max;
    v.aktuelles_datum = datum;
    v.aktuelles_jul_datum = jul;
    v.aktueller_monat = monat;
    v.letztes_datum = letztes;
    v.letztes_jul_datum = letztes_jul;
    v.letzter_monat = letzter;
    v.naechste_buchungsnr = buchungsnr;
    voriges_jahr_geladen = true;
    v.fenster_flag = false;
}

namespace {

// The year a year's opening balances and standing orders are compared with: the one directly
// before it, loaded whole.
bool vorjahr_von(const KAVELO_daten& vorjahr, const KAVELO_daten& jahr)
{
    return vorjahr.gueltiges_jahr == jahr.gueltiges_jahr - 1 && !vorjahr.laden_fehlgeschlagen && &vorjahr != &jahr;
}

// An account's balance at its year's end (it has its year's daily balances).
double endbestand(const Konto_haushaltsdaten& konto)
{
    return konto.zinsen.front().zinssummen[360];
}

} // namespace

std::vector<KAVELO_daten::Vortrag> KAVELO_daten::vortrag_unterschiede(KAVELO_daten& vorjahr)
{
    namespace KD = Konstanten_definitionen;
    std::vector<Vortrag> unterschiede;
    if (!vorjahr_von(vorjahr, *this))
        return unterschiede;
    for (std::size_t n = 1; n < konton.size(); ++n) {
        if (!konton[n] || konton[n]->zinsen.empty() || konton[n]->kontohaus_art >= KD::k_typ_invest_konto)
            continue;
        const Konto_haushaltsdaten& konto = *konton[n];
        const Konto_haushaltsdaten* alt = nullptr;
        for (const auto& k : vorjahr.konton)
            if (k && k->nr == konto.nr && !k->zinsen.empty())
                alt = k.get();
        if (!alt || alt->zinsen.front().zinssummen.size() <= 360 || konto.zinsen.front().zinssummen.empty())
            continue;
        const double anfang = konto.zinsen.front().zinssummen[0];
        const double betrag = waehrungsverwaltung::runde(endbestand(*alt) - anfang, 2);
        if (std::abs(betrag) < 0.005)
            continue;
        const double beim_wechsel =
            monat_out_bin(KD::k_konto, static_cast<int>(n), KD::k_pos_kto_stand_vorjahr, QString());
        unterschiede.push_back({static_cast<int>(n), konto.namen.value(0), betrag, konto.waehrung,
                                std::abs(waehrungsverwaltung::runde(anfang - beim_wechsel, 2)) < 0.005});
    }
    return unterschiede;
}

std::vector<KAVELO_daten::Fehlendes_konto> KAVELO_daten::vortrag_fehlende_konten(const KAVELO_daten& vorjahr) const
{
    namespace KD = Konstanten_definitionen;
    std::vector<Fehlendes_konto> fehlend;
    if (!vorjahr_von(vorjahr, *this))
        return fehlend;
    for (std::size_t n = 1; n < vorjahr.konton.size(); ++n) {
        const auto& alt = vorjahr.konton[n];
        if (!alt || alt->zinsen.empty() || alt->kontohaus_art >= KD::k_typ_invest_konto ||
            alt->zinsen.front().zinssummen.size() <= 360 || nr_zu_index(KD::k_konto, alt->nr) != 0)
            continue;
        const double betrag = waehrungsverwaltung::runde(endbestand(*alt), 2);
        if (std::abs(betrag) < 0.005)
            continue;
        fehlend.push_back({.konto = alt->namen.value(0), .betrag = betrag, .waehrung = alt->waehrung});
    }
    return fehlend;
}

void KAVELO_daten::vortrag_tragen(const std::vector<Vortrag>& unterschiede)
{
    namespace KD = Konstanten_definitionen;
    for (const Vortrag& v : unterschiede) {
        // As a booking of the previous year: from the first day on, in the year's sums.
        zinsdaten_uebernahme(v.position, v.betrag, min_datum, QString(), 0);
        posten_im_fenster_aendern(KD::k_konto, v.position, false);
    }
    if (unterschiede.empty())
        return;
    erstelle_bilanzsumme();
    speicher_flag = true;
}

namespace {

// What an order is, without where it stands: its next date and running number move with its
// bookings and its year.
QByteArray auftrags_inhalt(const index_datum& auftrag)
{
    const buchungs_zeiger kopie = daten_wandlung::index_datum_uebergeben(&auftrag);
    kopie->datum = 0;
    kopie->record_nr = 0;
    kopie->kontroll_flag = 0;
    kopie->edit_flag = false;
    kopie->dauer_auftrags_flag = false;
    QByteArray inhalt;
    daten_wandlung::haenge_postendaten_utf8_an(inhalt, *kopie);
    return inhalt;
}

// The same order, whatever was changed in it since: its text, accounts, item and interval.
bool gleiche_art(const index_datum& a, const index_datum& b)
{
    return a.e_text == b.e_text && a.q_konto == b.q_konto && a.z_konto == b.z_konto &&
           a.haushaltstyp == b.haushaltstyp &&
           static_cast<int>(a.dauerauftrags_wiederholung) == static_cast<int>(b.dauerauftrags_wiederholung);
}

} // namespace

std::vector<KAVELO_daten::Auftragsunterschied> KAVELO_daten::auftrags_unterschiede(const KAVELO_daten& vorjahr) const
{
    namespace KD = Konstanten_definitionen;
    std::vector<Auftragsunterschied> unterschiede;
    if (!vorjahr_von(vorjahr, *this))
        return unterschiede;
    // This year's orders that no old order is, one for one.
    std::vector<buchungs_zeiger> hier;
    std::vector<QByteArray> hier_inhalt;
    for (const auto& a : dauerauftraegen)
        if (a) {
            hier.push_back(a);
            hier_inhalt.push_back(auftrags_inhalt(*a));
        }
    std::vector<buchungs_zeiger> fehlend;
    for (const auto& alt : vorjahr.dauerauftraegen) {
        if (!alt)
            continue;
        const auto gleich = std::find(hier_inhalt.begin(), hier_inhalt.end(), auftrags_inhalt(*alt));
        if (gleich != hier_inhalt.end()) {
            hier.erase(hier.begin() + (gleich - hier_inhalt.begin()));
            hier_inhalt.erase(gleich);
            continue;
        }
        // A missing order this year booked on its next date ran out here (once, or at its end),
        // or was changed here after it ran on.
        if (bucht_termin(*alt))
            continue;
        fehlend.push_back(alt);
    }
    // Changed here: the one order of its kind left on each side.
    for (const auto& alt : fehlend) {
        const auto art = [&alt](const buchungs_zeiger& a) { return gleiche_art(*a, *alt); };
        buchungs_zeiger geaendert;
        if (std::count_if(fehlend.begin(), fehlend.end(), art) == 1 && std::count_if(hier.begin(), hier.end(), art) == 1)
            geaendert = *std::find_if(hier.begin(), hier.end(), art);
        Auftragsunterschied u{.alt = alt, .hier = geaendert, .fehlende_konten = {}};
        for (const int konto : {alt->q_konto, alt->z_konto})
            if (konto != 0 && nr_zu_index(KD::k_konto, konto) == 0 &&
                std::find(u.fehlende_konten.begin(), u.fehlende_konten.end(), konto) == u.fehlende_konten.end())
                u.fehlende_konten.push_back(konto);
        if (alt->haushaltstyp != 0 && nr_zu_index(KD::k_haus, alt->haushaltstyp) == 0)
            u.fehlender_posten = alt->haushaltstyp;
        unterschiede.push_back(std::move(u));
    }
    return unterschiede;
}

void KAVELO_daten::auftraege_tragen(const std::vector<Auftragsunterschied>& unterschiede)
{
    for (const Auftragsunterschied& u : unterschiede) {
        // It would book onto an account or item this year does not have.
        if (!u.uebernehmbar())
            continue;
        buchungs_zeiger auftrag = daten_wandlung::index_datum_uebergeben(u.alt);
        auftrag->edit_flag = false;
        auftrag->kontroll_flag = 0;
        if (u.hier) {
            // This year booked the order up to its own date already.
            auftrag->datum = std::max(auftrag->datum, u.hier->datum);
            auftrag->record_nr = u.hier->record_nr;
            entferne_dauerauftrag(*u.hier);
        } else if (suche_dauerauftrag_nach_nr(auftrag->record_nr) >= 0) {
            auftrag->record_nr = 0;
        }
        uebernehme_dauerauftrag(auftrag);
    }
}

void KAVELO_daten::auftraege_zum_jahresende_buchen(const KAVELO_daten* spaeter)
{
    // This year's orders the later year books from a day of this year on, with that day.
    std::vector<std::pair<buchungs_zeiger, int>> dort;
    if (spaeter && spaeter != this && spaeter->gueltiges_jahr == gueltiges_jahr + 1 && !spaeter->laden_fehlgeschlagen) {
        // Days the later year booked here while these orders stood as they were are booked.
        gebuchte_termine_ueberspringen(max_datum);
        std::vector<int> tage;
        std::vector<QByteArray> inhalte;
        for (const auto& a : spaeter->dauerauftraegen)
            if (a && a->datum <= max_datum) {
                tage.push_back(a->datum);
                inhalte.push_back(auftrags_inhalt(*a));
            }
        for (auto a = dauerauftraegen.begin(); a != dauerauftraegen.end() && !inhalte.empty();) {
            const auto gleich = *a ? std::find(inhalte.begin(), inhalte.end(), auftrags_inhalt(**a)) : inhalte.end();
            if (gleich == inhalte.end()) {
                ++a;
                continue;
            }
            const auto stelle = gleich - inhalte.begin();
            dort.emplace_back(*a, tage[static_cast<std::size_t>(stelle)]);
            tage.erase(tage.begin() + stelle);
            inhalte.erase(gleich);
            a = dauerauftraegen.erase(a);
        }
    }
    const auto zaehlen = [this] {
        std::erase(dauerauftraegen, nullptr);
        anzahl_dauerauftraege = static_cast<int>(dauerauftraegen.size());
    };
    zaehlen();
    dauersuch(max_datum);
    for (auto& [auftrag, ab] : dort) {
        std::vector<buchungs_zeiger> uebrige = std::exchange(dauerauftraegen, {auftrag});
        // Alone in the list, up to the day before the later year's.
        if (auftrag->datum < ab) {
            zaehlen();
            dauersuch(ab - 1);
        }
        for (const auto& a : dauerauftraegen) {
            if (!a)
                continue;
            auto stelle = uebrige.begin();
            while (stelle != uebrige.end() && (!*stelle || (*stelle)->datum <= a->datum))
                ++stelle;
            uebrige.insert(stelle, a);
        }
        dauerauftraegen = std::move(uebrige);
    }
    zaehlen();
}
