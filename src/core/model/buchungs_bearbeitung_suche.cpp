/*
 * Runs a search over the bookings of a range of years and leaves the hits in the result record of
 * its slot. The criteria are parsed once from the record's texts; a booking then has to pass the
 * date range, the match for the kind of search and the control filter, in that order. Text
 * searches hand the match to a Textsuche built anew for each year. The years must all be loadable
 * before the first booking is looked at, and the hit list ends with a null entry that readers have
 * to skip.
 */
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/buchungs_bearbeitung_intern.h"
#include "core/model/kavelo_daten.h"

#include <optional>

namespace Buchungs_bearbeitung {
namespace {

namespace KD = Konstanten_definitionen;

constexpr int k_art_alle = -1;
// Covers the text search and, when the link kind is k_verknuepfung_steuer, the search for bookings
// with a tax index.
constexpr int k_art_text = -1000;
constexpr int k_verknuepfung_steuer = 111;

int hexziffer(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    return -1;
}

// What one search compares, read once from the slot's record.
struct Kriterien {
    int art = 0;
    // The digits in such_typ are hexadecimal, so "12" means 18.
    long long nummer = 0;
    int untertyp = 0;
    long long von = 0;
    long long bis = 0;
    bool steuer = false;
};

// Whether the booking matches; ziel tells that it matched as the target account.
bool passt(const Kriterien& k, Textsuche* text, const index_datum& b, bool& ziel)
{
    ziel = false;
    if (k.art == k_art_text) {
        if (k.steuer)
            return fuehrender_hexwert(b.steuer_index) > 0;
        return text && text->passt(b);
    }
    if (k.art == k_art_alle)
        return true;
    if (k.art == KD::k_konto) {
        if (b.q_konto == k.nummer)
            return true;
        // Reached only when the source account differs, so a booking with the same account on both
        // sides does not count as a target match.
        ziel = b.z_konto == k.nummer;
        return ziel;
    }
    if (k.art == KD::k_haus) {
        // Number 0 asks for bookings with any item at all.
        if (k.nummer == 0)
            return b.haushaltstyp != 0;
        return b.haushaltstyp == k.nummer && (k.untertyp <= 0 || b.unter_typ == k.untertyp);
    }
    return false;
}

} // namespace

long long fuehrender_hexwert(QStringView text)
{
    long long wert = 0;
    for (const QChar c : text) {
        const int z = hexziffer(c);
        if (z < 0)
            break;
        wert = wert * 16 + z;
    }
    return wert;
}

long long fuehrender_wert(const QString& text)
{
    long long wert = 0;
    for (const QChar c : text) {
        // isDigit also accepts digits of other scripts, whose code minus '0' would be no digit
        // value; hence the ASCII limit.
        if (!c.isDigit() || c.unicode() > 127)
            break;
        wert = wert * 10 + (c.unicode() - '0');
    }
    return wert;
}

QString daten_suche(int slot)
{
    such_ergebnisse* r = ergebnis(slot);
    // An unknown slot gives the same empty text as a finished search; a missing year gives an
    // error text.
    if (!r)
        return QString();

    bool fehlt = false;
    for (int jahr = r->start_jahr; jahr <= r->end_jahr; ++jahr) {
        if (lade_buchungsdaten(jahr).startsWith(QLatin1Char('M')))
            fehlt = true;
    }
    if (fehlt) {
        // No old result may pass for the answer of this search.
        r->ergebnisse_leeren();
        return KD::fehler_nr_keine_datei();
    }

    Kriterien k;
    k.art = r->such_art;
    k.nummer = fuehrender_hexwert(r->such_typ);
    k.untertyp = r->such_untertyp;
    k.von = fuehrender_wert(r->start_datum);
    k.bis = fuehrender_wert(r->end_datum);
    k.steuer = r->verknuepfungs_art == k_verknuepfung_steuer;

    r->gefundene_daten.clear();
    int jahr = r->start_jahr;
    // The body runs once even if end_jahr lies before start_jahr.
    do {
        KAVELO_daten* daten = jahr_an(suche_jahr(jahr, false));
        if (daten) {
            std::optional<Textsuche> text;
            // Textsuche keeps a reference to this year and caches its names, so it cannot be
            // carried over to the next one.
            if (k.art == k_art_text && !k.steuer)
                text.emplace(*r, *daten);
            const auto& feld = daten->index_feld;
            for (std::size_t j = 0; j < feld.size(); ++j) {
                // A few bookings ahead, the record and what follows it (a load puts its text
                // there) are fetched while this one is looked at.
                constexpr std::size_t k_voraus = 8;
                if (j + k_voraus < feld.size() && feld[j + k_voraus]) {
                    const char* p = reinterpret_cast<const char*>(feld[j + k_voraus].get());
                    // Six steps of 64 bytes cover the 384 bytes from the record's start.
                    for (int z = 0; z < 6; ++z)
                        __builtin_prefetch(p + 64 * z);
                }
                // Looked at in place: only a hit takes a handle of its own.
                const buchungs_zeiger& b = feld[j];
                if (!b || b->datum < k.von || b->datum > k.bis)
                    continue;
                bool ziel = false;
                if (!passt(k, text ? &*text : nullptr, *b, ziel))
                    continue;
                if (b->kontroll_flag > 0 && r->kontrollfilter_laesst_aus(b->kontroll_flag, ziel))
                    continue;
                r->gefundene_daten.push_back(b);
            }
        }
        ++jahr;
    } while (jahr <= r->end_jahr);
    r->gefundene_daten.push_back(nullptr);
    return QString();
}

// Searches from the back, so the last of several hits with the same number counts. -1 means an
// unknown slot or no hit.
int suche_buchungs_nr_aus_ergebnis(int slot, qint64 nummer)
{
    const such_ergebnisse* r = ergebnis(slot);
    if (!r)
        return -1;
    for (auto i = static_cast<int>(r->gefundene_daten.size()) - 1; i >= 0; --i) {
        const auto& b = r->gefundene_daten[static_cast<std::size_t>(i)];
        if (b && b->datensatz_nummer == nummer)
            return i;
    }
    return -1;
}

} // namespace Buchungs_bearbeitung
