#include "core/model/summen_probe.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/dienstprogramme_werkzeuge.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/index_datum.h"
#include "core/model/kavelo_daten.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace KD = Konstanten_definitionen;

namespace {

constexpr int k_monate = 13;    // the year (0) and the months 1-12
constexpr int k_untertypen = 8; // sub-item rows of an item, for sub-item codes 2-9

// A sum as the bookings make it. An amount a booking holds in its own currency is whole
// cents; one converted into another currency was added unrounded and is kept in cents, so
// each such amount may move the sum by half a cent.
struct Zelle {
    double wert = 0.0;
    int umgerechnet = 0;
    void dazu(double betrag, bool aus_umrechnung)
    {
        wert += betrag;
        umgerechnet += aus_umrechnung ? 1 : 0;
    }
    bool passt(double gespeichert) const
    {
        const double spiel = umgerechnet > 0 ? 0.005 * (umgerechnet + 1) : 0.0005;
        return std::abs(gespeichert - wert) <= spiel + 1e-9 * std::abs(wert);
    }
};

struct Posten {
    std::array<Zelle, k_monate> monate{};
    std::array<std::array<Zelle, k_monate>, k_untertypen> unter{};
    bool pruefbar = true;
};

struct Konto {
    Zelle gut;
    Zelle last;
    bool pruefbar = true;
};

bool gleich(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// The booking's amount in a currency as the booking holds it, and whether it is a converted
// one; none where only a rate gives it.
struct Betrag {
    double wert = 0.0;
    bool umgerechnet = false;
};

std::optional<Betrag> betrag_in(const index_datum& b, const QString& waehrung)
{
    if (waehrung.trimmed().isEmpty() || gleich(waehrung, b.waehrung.value(0)))
        return Betrag{b.betraege[0], false};
    for (int i = 1; i <= 3; ++i) {
        if (!gleich(b.waehrung.value(i), waehrung))
            continue;
        if (b.betraege[static_cast<std::size_t>(i)] != 0.0)
            return Betrag{b.betraege[static_cast<std::size_t>(i)], true};
        break;
    }
    return std::nullopt;
}

double wert_an(const std::vector<double>& werte, int i)
{
    return i < static_cast<int>(werte.size()) ? werte[static_cast<std::size_t>(i)] : 0.0;
}

// Index by internal number, the first record holding it, as the set's own lookup finds it:
// items by the number's size, accounts by the number as it stands (a deleted account's
// negative number is found by no booking).
// Numbers are sized in 64 bits: a damaged field can give the lowest int.
using Nummernindex = std::unordered_map<std::int64_t, int>;
using BasicFunktionen::AbsInt64;

Nummernindex nach_nummer(const std::vector<std::unique_ptr<Konto_haushaltsdaten>>& saetze, bool ohne_vorzeichen)
{
    Nummernindex index;
    for (std::size_t i = 1; i < saetze.size(); ++i)
        if (saetze[i] && saetze[i]->nr != 0)
            index.try_emplace(ohne_vorzeichen ? AbsInt64(saetze[i]->nr) : saetze[i]->nr, static_cast<int>(i));
    return index;
}

int finde(const Nummernindex& index, int nummer)
{
    const auto it = index.find(AbsInt64(nummer));
    return it == index.end() ? 0 : it->second;
}

// An item by its name; the two roots, which carry none, as the totals they are.
QString name_von(const Konto_haushaltsdaten& k, int haus)
{
    const QString name = k.namen.isEmpty() ? QString() : k.namen.first().trimmed();
    if (!name.isEmpty())
        return name;
    if (haus == 0)
        return allgemeine_text_definitionen::k_txt_ausgaben();
    if (haus == 1)
        return allgemeine_text_definitionen::k_txt_einnahmen();
    return QString::number(k.nr);
}

// What the household side of a booking adds, as the booking engine adds it.
void haushalt_dazu(const KAVELO_daten& d, const Nummernindex& index, const index_datum& b,
                   std::vector<Posten>& posten)
{
    if (b.haushaltstyp <= 0 || b.datum < d.min_datum || b.datum > d.max_datum)
        return;
    const int haus = finde(index, b.haushaltstyp);
    if (haus <= 0)
        return;
    const int einnahme = d.haushaltn[static_cast<std::size_t>(haus)]->einnahme_posten >= 1 ? 1 : 0;
    Posten& p = posten[static_cast<std::size_t>(haus)];
    Posten& wurzel = posten[static_cast<std::size_t>(einnahme)];
    const std::optional<Betrag> betrag = betrag_in(b, d.haushalts_waehrung);
    const int monat = b.datum > d.min_datum ? (b.datum / 100) % 100 : 0;
    if (!betrag || monat < 0 || monat > 12) {
        p.pruefbar = wurzel.pruefbar = false;
        return;
    }
    const double mit_richtung = einnahme ? std::abs(betrag->wert) : -std::abs(betrag->wert);
    const bool u = betrag->umgerechnet;
    const int unter_typ = std::clamp(b.unter_typ, 2, 9);
    const double wert = unter_typ == 3 ? -mit_richtung : mit_richtung;
    auto& zeile = p.unter[static_cast<std::size_t>(unter_typ - 2)];
    p.monate[0].dazu(wert, u);
    wurzel.monate[0].dazu(wert, u);
    p.monate[static_cast<std::size_t>(monat)].dazu(wert, u);
    zeile[static_cast<std::size_t>(monat)].dazu(wert, u);
    zeile[0].dazu(wert, u);
    wurzel.monate[static_cast<std::size_t>(monat)].dazu(wert, u);
}

// What a booking moves on a plain account's credits or debits of the year.
void konto_dazu(const KAVELO_daten& d, int position, const index_datum& b, bool quelle, std::vector<Konto>& konten)
{
    if (position < 1)
        return;
    const Konto_haushaltsdaten& k = *d.konton[static_cast<std::size_t>(position)];
    if (k.kontohaus_art >= KD::k_typ_invest_konto)
        return;
    Konto& s = konten[static_cast<std::size_t>(position)];
    const std::optional<Betrag> betrag = betrag_in(b, k.waehrung);
    if (!betrag) {
        s.pruefbar = false;
        return;
    }
    const double hoehe = std::abs(betrag->wert);
    const bool wie_quelle = quelle || k.kontohaus_art == KD::k_zaehl_konto;
    const double bewegt = (b.vorzeichen >= 1) == wie_quelle ? -hoehe : hoehe;
    if (b.zinsbuchungsflag != 0)
        return;
    (bewegt > 0 ? s.gut : s.last).dazu(bewegt, betrag->umgerechnet);
}

} // namespace

QStringList summen_probe::abweichende_summen(const KAVELO_daten& d)
{
    std::vector<Posten> posten(std::max<std::size_t>(d.haushaltn.size(), 2));
    std::vector<Konto> konten(d.konton.size());
    const auto haus_index = nach_nummer(d.haushaltn, true);
    const auto konto_index = nach_nummer(d.konton, false);
    for (const auto& zeiger : d.index_feld) {
        if (!zeiger)
            continue;
        const index_datum& b = *zeiger;
        haushalt_dazu(d, haus_index, b, posten);
        konto_dazu(d, finde(konto_index, b.q_konto), b, true, konten);
        konto_dazu(d, finde(konto_index, b.z_konto), b, false, konten);
    }

    QStringList namen;
    for (std::size_t i = 0; i < d.haushaltn.size(); ++i) {
        const auto& k = d.haushaltn[i];
        const Posten& p = posten[i];
        if (!k || !p.pruefbar)
            continue;
        bool gut = true;
        for (int j = 0; j < k_monate && gut; ++j) {
            gut = p.monate[static_cast<std::size_t>(j)].passt(wert_an(k->monats_summen, j));
            for (int u = 0; u < k_untertypen && gut && i > 1; ++u) {
                const double gespeichert =
                    u < static_cast<int>(k->untertypsummen.size()) ? wert_an(k->untertypsummen[static_cast<std::size_t>(u)], j)
                                                                  : 0.0;
                gut = p.unter[static_cast<std::size_t>(u)][static_cast<std::size_t>(j)].passt(gespeichert);
            }
        }
        if (!gut)
            namen << name_von(*k, static_cast<int>(i));
    }
    for (std::size_t i = 1; i < d.konton.size(); ++i) {
        const auto& k = d.konton[i];
        const Konto& s = konten[i];
        if (!k || !s.pruefbar || k->kontohaus_art >= KD::k_typ_invest_konto)
            continue;
        if (!s.gut.passt(k->summe_jahres_gutschriften) || !s.last.passt(k->summe_jahres_lastschriften))
            namen << name_von(*k, -1);
    }
    return namen;
}
