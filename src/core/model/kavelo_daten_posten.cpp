/*
 * Creates, moves and looks up accounts and household items in konton and haushaltn. konto_index
 * and haus_index hold the record numbers by position, so neues_daten_item and neue_position both
 * end in index_erstellen, which sorts live records ahead of the others, rewrites their
 * anzeige_position and recounts them. Accounts start at position 1, items at 2. nr_zu_index turns
 * a number into its position, with 0 for not found.
 */
#include "core/model/kavelo_daten.h"

#include "core/base/dienstprogramme_werkzeuge.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/kavelo_daten_intern.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace KD = Konstanten_definitionen;

namespace {

using Liste = std::vector<std::unique_ptr<Konto_haushaltsdaten>>;

bool lebt(const std::unique_ptr<Konto_haushaltsdaten>& r)
{
    return r && r->anzeige_position >= 0;
}

// Live records to the front of the positions from 'ab' on; both groups keep their order.
void partitioniere(Liste& liste, std::size_t ab)
{
    if (liste.size() > ab)
        std::stable_partition(liste.begin() + static_cast<std::ptrdiff_t>(ab), liste.end(), lebt);
}

// First position from 'ab' down to 'bis' that holds a live record, or -1.
long letzte_lebende(const Liste& liste, long bis)
{
    // With a signed p an empty list starts at -1 and skips the loop; an unsigned size minus 1
    // would wrap.
    for (long p = static_cast<long>(liste.size()) - 1; p >= bis; --p)
        if (lebt(liste[static_cast<std::size_t>(p)]))
            return p;
    return -1;
}

// stelle must not be negative; at or past the end the value is appended.
template <class T>
void einfuegen(std::vector<T>& v, long stelle, T wert)
{
    if (stelle >= static_cast<long>(v.size()))
        v.push_back(std::move(wert));
    else
        v.insert(v.begin() + stelle, std::move(wert));
}

} // namespace

int KAVELO_daten::neues_daten_item(int typ)
{
    Beschaeftigt_sperre sperre(*this);
    auto satz = std::make_unique<Konto_haushaltsdaten>();
    satz->namen = QStringList(9, QString());
    satz->erstes_einr_datum = aktuelles_datum;

    // The counter is only a starting point: if it stands at 5 while 5 and 6 are in use, the record
    // gets 7 and the counter becomes 8. Records no longer live still block their numbers, as
    // nr_zu_index finds them too.
    int& zaehler = typ == KD::k_konto ? konto_nummer : haus_nummer;
    int nummer = zaehler;
    while (nr_zu_index(typ, nummer) > 0)
        ++nummer;
    satz->nr = nummer;
    zaehler = nummer + 1;

    long stelle = 0;
    if (typ == KD::k_konto) {
        zinsdaten z;
        z.negative_zinssummen.assign(13, 0.0);
        z.positive_zinssummen.assign(13, 0.0);
        z.zinssummen.assign(361, 0.0);
        satz->zinsen.push_back(std::move(z));
        satz->monats_summen.assign(51, 0.0);
        if (typanz_konto < 1) {
            // Position 0 is the blank record; the first account goes behind it.
            if (konton.empty()) {
                konton.push_back(std::make_unique<Konto_haushaltsdaten>());
                konto_index.assign(1, 0);
            }
            konton.push_back(std::move(satz));
            konto_index.push_back(nummer);
            stelle = 1;
        } else {
            // Without a live account the search gives -1 and stelle 0, raised to 1 so that the
            // blank record stays in front.
            stelle = letzte_lebende(konton, 1) + 1;
            if (stelle < 1)
                stelle = 1;
            typanz_konto = static_cast<int>(stelle);
            einfuegen(konton, stelle, std::move(satz));
            einfuegen(konto_index, stelle, nummer);
        }
    } else {
        satz->monats_summen.assign(27, 0.0);
        satz->untertypsummen.assign(8, std::vector<double>(13, 0.0));
        // Live items at 2 and 3 give position 4. Without one, a list of three or more entries
        // takes the item at 2, ahead of the records not live; a shorter list appends it.
        const long gefunden = letzte_lebende(haushaltn, 2);
        if (gefunden >= 2)
            stelle = gefunden + 1;
        else
            stelle = haushaltn.size() < 3 ? static_cast<long>(haushaltn.size()) : 2;
        einfuegen(haushaltn, stelle, std::move(satz));
        einfuegen(haus_index, stelle, nummer);
    }
    index_erstellen(typ);
    return static_cast<int>(stelle);
}

void KAVELO_daten::neue_position(int typ, int neu, int alt)
{
    Beschaeftigt_sperre sperre(*this);
    Liste& liste = typ == KD::k_konto ? konton : haushaltn;
    const int erste = typ == KD::k_konto ? 1 : 2;
    // A target out of range is clamped, not refused: with typanz_haus at 4, 9 becomes 4 and 0
    // becomes 2. The lower bound comes last, so a count of 0 still gives erste.
    neu = std::max(std::min(neu, typ == KD::k_konto ? typanz_konto : typanz_haus), erste);
    if (alt < erste || alt >= static_cast<int>(liste.size()))
        throw std::out_of_range("neue_position: alte Position außerhalb der Liste");
    // neu counts after the removal: with A B C D at 1 to 4, moving 2 to 4 gives A C D B.
    auto satz = std::move(liste[static_cast<std::size_t>(alt)]);
    liste.erase(liste.begin() + alt);
    einfuegen(liste, neu, std::move(satz));
    index_erstellen(typ);
}

void KAVELO_daten::index_erstellen(int typ)
{
    Beschaeftigt_sperre sperre(*this);
    if (typ == KD::k_konto) {
        partitioniere(konton, 1);
        konto_index.assign(konton.size(), 0);
        int lebende = 0;
        for (std::size_t p = 0; p < konton.size(); ++p) {
            if (!konton[p])
                continue;
            konto_index[p] = konton[p]->nr;
            if (konton[p]->anzeige_position >= 0) {
                konton[p]->anzeige_position = static_cast<int>(p);
                speicher_flag = true;
                if (p >= 1)
                    ++lebende;
            }
        }
        typanz_konto = lebende;
        return;
    }
    if (typ != KD::k_haus)
        return;
    // Rebuilt whenever the list has user positions, so a new item after deleting all others is seen.
    haus_index.resize(haushaltn.size(), 0);
    if (haushaltn.size() <= 1)
        return;
    haus_index[1] = -1;
    // Starting at 1 makes typanz_haus the position of the last live item: three live items lie at
    // 2 to 4 and give 4.
    typanz_haus = 1;
    partitioniere(haushaltn, 2);
    for (std::size_t p = 2; p < haushaltn.size(); ++p) {
        const auto& satz = haushaltn[p];
        haus_index[p] = satz ? satz->nr : 0;
        if (lebt(satz)) {
            satz->anzeige_position = static_cast<int>(p);
            speicher_flag = true;
            ++typanz_haus;
        }
    }
}

int KAVELO_daten::index_zu_nr(int typ, int position) const
{
    const std::vector<int>& index = typ == KD::k_konto ? konto_index : haus_index;
    if (position < 0 || position >= static_cast<int>(index.size()))
        return 0;
    return index[static_cast<std::size_t>(position)];
}

int KAVELO_daten::nr_zu_index(int typ, int nummer) const
{
    // Sized in 64 bits: a damaged field can give the lowest int.
    const std::int64_t h = BasicFunktionen::AbsInt64(nummer);
    // 0 stands for an empty slot in the index, so it must not be searched for.
    if (h < 1)
        return 0;
    if (typ == KD::k_konto) {
        const auto limit = std::min(konto_index.size(), konton.size());
        for (std::size_t i = 0; i < limit; ++i)
            if (konto_index[i] == h)
                return static_cast<int>(i);
        return 0;
    }
    // Items are compared in the records themselves and without sign, so 7 finds -7; the account
    // search above needs konto_index to be current.
    for (std::size_t i = 1; i < haushaltn.size(); ++i)
        if (haushaltn[i] && BasicFunktionen::AbsInt64(haushaltn[i]->nr) == h)
            return static_cast<int>(i);
    return 0;
}
