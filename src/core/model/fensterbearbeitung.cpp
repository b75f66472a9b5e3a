/*
 * Tracks open windows in five parallel lists that share the slot number as index; slot 0 belongs
 * to the main window and other windows are appended. A window signs on, keeps its slot number,
 * reports bookings and events under it and signs off at the end. The events run through
 * checke_posten_fenster, which weighs the menu check mark and the slot's double-click mark to
 * create, show, hide or close the detail. Windows are made and found through registered functions;
 * where none is registered, the step is skipped. Changed bookings are passed on to the open "bupr"
 * and "edit" windows.
 */
#include "core/model/fensterbearbeitung.h"

#include "core/base/felder_dim.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/such_ergebnisse.h"

#include <map>

namespace Felder_dim {
// Starts with one empty entry, which oeffne_auflistungsfenster clears out; readers of the list
// must expect null.
std::vector<Fensterbearbeitung::Auflistungs_fenster*> alle_auflistungs_fenster{nullptr};
} // namespace Felder_dim

namespace Fensterbearbeitung {

// Two free slots exist from the start. Sign-on appends, so the first window other than "home" gets
// slot 2, or slot 1 once a sign-off has trimmed the lists.
QStringList fenster_typ{QString(), QString()};
std::vector<buchungs_zeiger> fenster_daten(2);
QStringList fenster_liste{QString(), QString()};
QStringList fenster_doppelklick{QString(), QString()};
std::vector<std::unique_ptr<Postendetail>> fenster_postendaten(2);
int aktives_fenster = 0;
bool import_fomat_fenster_flag = true;
bool posten_anzeige_haken = false;

namespace {

// A static inside the function is built on first use, so registration works even during the
// start-up of other static objects. The three accessors below do the same.
Postendetail_fabrik& detail_fabrik()
{
    static Postendetail_fabrik f;
    return f;
}

Auflistungs_fabrik& auflistungs_fabrik()
{
    static Auflistungs_fabrik f;
    return f;
}

Fenster_suche& fenster_suche()
{
    static Fenster_suche f;
    return f;
}

std::map<QString, std::function<Gefundene_buchungen_fenster*()>>& typ_suchen()
{
    static std::map<QString, std::function<Gefundene_buchungen_fenster*()>> m;
    return m;
}

// A search registered for the type has the last word: if it answers null, the general search is
// not asked.
Gefundene_buchungen_fenster* fenster_des_typs(const QString& typ)
{
    const auto it = typ_suchen().find(typ);
    if (it != typ_suchen().end() && it->second)
        return it->second();
    return fenster_suche() ? fenster_suche()(typ) : nullptr;
}

int anzahl_slots() { return static_cast<int>(fenster_typ.size()); }

// All five lists must grow and shrink together, since one slot number indexes them all.
void slot_anhaengen()
{
    fenster_typ << QString();
    fenster_daten.push_back(nullptr);
    fenster_liste << QString();
    fenster_doppelklick << QString();
    fenster_postendaten.push_back(nullptr);
}

void slot_entfernen_am_ende()
{
    fenster_typ.removeLast();
    fenster_daten.pop_back();
    fenster_liste.removeLast();
    fenster_doppelklick.removeLast();
    fenster_postendaten.pop_back();
}

std::unique_ptr<Postendetail> neues_detail()
{
    return detail_fabrik() ? detail_fabrik()() : nullptr;
}

// The slot's detail window. One its own close key closed is replaced by a new hidden one, so
// the slot goes on as if it had been hidden.
Postendetail* detail(int slot)
{
    // The reference points into the vector, so the factory must not sign on a window while it
    // runs; growth would move the entry.
    auto& d = fenster_postendaten[static_cast<size_t>(slot)];
    if (d && !d->vorhanden()) {
        d = neues_detail();
        // A replacement that is itself not present is dropped, leaving the slot without a detail.
        if (d && !d->vorhanden())
            d.reset();
    }
    return d.get();
}

Postendetail* erstelle_wenn_noetig(int slot)
{
    if (Postendetail* d = detail(slot))
        return d;
    fenster_postendaten[static_cast<size_t>(slot)] = neues_detail();
    return detail(slot);
}

void zeige(int slot, Postendetail* d)
{
    if (d)
        d->zeigen(fenster_daten[static_cast<size_t>(slot)]);
}

} // namespace

void postendetail_fabrik_setzen(Postendetail_fabrik fabrik) { detail_fabrik() = std::move(fabrik); }
void auflistungs_fabrik_setzen(Auflistungs_fabrik fabrik) { auflistungs_fabrik() = std::move(fabrik); }
void fenster_suche_setzen(Fenster_suche suche) { fenster_suche() = std::move(suche); }

// Registering an empty function for a type hands that type back to the general search.
void fenster_suche_setzen(const QString& typ, std::function<Gefundene_buchungen_fenster*()> suche)
{
    typ_suchen()[typ] = std::move(suche);
}

// Restores the two free slots and the marks; the registered factories and searches stay.
void zuruecksetzen()
{
    fenster_typ.clear();
    fenster_daten.clear();
    fenster_liste.clear();
    fenster_doppelklick.clear();
    fenster_postendaten.clear();
    slot_anhaengen();
    slot_anhaengen();
    aktives_fenster = 0;
    import_fomat_fenster_flag = true;
    posten_anzeige_haken = false;
    Felder_dim::alle_auflistungs_fenster.assign(1, nullptr);
}

// The main window always takes slot 0. Others go to the end and never into a gap, and the caller
// must keep the returned number for its later reports.
int melde_fenster_an(const QString& typ)
{
    int slot = 0;
    if (typ == QLatin1String("home")) {
        fenster_typ[0] = typ;
    } else {
        slot_anhaengen();
        slot = anzahl_slots() - 1;
        fenster_postendaten[static_cast<size_t>(slot)] = neues_detail();
        fenster_typ[slot] = typ;
    }
    aktives_fenster = slot;
    return slot;
}

void melde_fenster_ab(int slot)
{
    // A window that never signed on, a slot beyond the lists and a free slot are left alone.
    if (slot < 0 || slot >= anzahl_slots() || fenster_typ[slot].isEmpty())
        return;
    // Has to run before the type is cleared, because checke_posten_fenster ignores a slot that is
    // neither "home" nor "auli".
    checke_posten_fenster(slot, -1);
    // Slot 0 keeps its type and data; its detail is only hidden if the check mark is set.
    if (slot > 0) {
        fenster_typ[slot].clear();
        fenster_daten[static_cast<size_t>(slot)].reset();
        fenster_liste[slot].clear();
        fenster_doppelklick[slot].clear();
        fenster_postendaten[static_cast<size_t>(slot)].reset();
    }
    aktives_fenster = -1;
    // Only free slots at the end go, so the numbers held by open windows stay valid. With windows
    // in 2 and 3, closing 2 leaves a gap; closing 3 then removes 3, 2 and 1. Slot 0 always
    // remains.
    while (anzahl_slots() - 1 > 0 && fenster_typ.last().isEmpty())
        slot_entfernen_am_ende();
}

void fenster_aktiviert(int slot)
{
    aktives_fenster = slot;
    checke_posten_fenster(slot, 0);
}

void fenster_deaktiviert(int slot)
{
    checke_posten_fenster(slot, 3);
    // The main window counts as active again, so the menu item acts on its detail.
    aktives_fenster = 0;
}

void daten_fuer_postendatenfenster(int slot, const buchungs_zeiger& buchung, int ereignis, int zeile)
{
    if (slot < 0 || slot >= anzahl_slots())
        return;
    // Booking and row are stored before the event runs, as showing the detail reads the slot's
    // stored booking.
    fenster_daten[static_cast<size_t>(slot)] = buchung;
    fenster_liste[slot] = QString::number(zeile);
    checke_posten_fenster(slot, ereignis);
}

void checke_posten_fenster(int slot, int ereignis)
{
    if (slot < 0 || slot >= anzahl_slots())
        return;
    const QString& typ = fenster_typ[slot];
    if (typ != QLatin1String("home") && typ != QLatin1String("auli"))
        return;
    const bool haken = posten_anzeige_haken;
    const bool marke = fenster_doppelklick[slot] == QLatin1String("1");
    switch (ereignis) {
    // On activation a missing detail is created, but only if the check mark or an earlier double
    // click asks for it.
    case 0:
        if (haken || marke)
            zeige(slot, erstelle_wenn_noetig(slot));
        break;
    case 1:
        if (!haken && !detail(slot))
            zeige(slot, erstelle_wenn_noetig(slot));
        else
            zeige(slot, detail(slot));
        // The mark outlives the event: later activations and selection changes in this slot show
        // the detail even without the check mark.
        fenster_doppelklick[slot] = QStringLiteral("1");
        break;
    // A new selection refreshes an existing detail but never creates one.
    case 2:
        if (haken || marke)
            zeige(slot, detail(slot));
        break;
    // Hiding leaves the double-click mark alone, so the next activation brings the detail back.
    case 3:
        if (Postendetail* d = detail(slot))
            d->verbergen();
        break;
    // Taking the check mark away hides the detail even if the slot was double-clicked.
    case 4:
        if (haken)
            zeige(slot, erstelle_wenn_noetig(slot));
        else if (Postendetail* d = detail(slot))
            d->verbergen();
        break;
    case -1:
        if (Postendetail* d = detail(slot)) {
            // With the check mark set the detail is hidden and its object kept; otherwise it is
            // closed and released, and d must not be used afterwards.
            if (haken) {
                d->verbergen();
            } else {
                d->schliessen();
                fenster_postendaten[static_cast<size_t>(slot)].reset();
            }
        }
        break;
    default: break;
    }
}

// Clears the marks of all slots, not just one, so no activation reopens a detail until the next
// double click or check mark.
void posten_fenster_geschlossen()
{
    for (QString& marke : fenster_doppelklick)
        marke.clear();
    posten_anzeige_haken = false;
}

void posten_anzeige_umschalten()
{
    posten_anzeige_haken = !posten_anzeige_haken;
    // The mark is reversed first because event 4 reads its new state. With no active slot (-1)
    // only the mark changes.
    checke_posten_fenster(aktives_fenster, 4);
}

// Also true for a hidden detail. The question is not a pure read: detail() replaces a window the
// user closed by a new hidden one.
bool hat_postendetail(int slot)
{
    return slot >= 0 && slot < anzahl_slots() && detail(slot) != nullptr;
}

void oeffne_auflistungsfenster()
{
    auto& liste = Felder_dim::alle_auflistungs_fenster;
    // Runs backwards so that erasing an entry does not shift those still to be checked.
    for (int i = static_cast<int>(liste.size()) - 1; i >= 0; --i)
        if (!liste[static_cast<size_t>(i)]) {
            liste.erase(liste.begin() + i);
            --Felder_dim::anzahl_auflistungs_fenster;
        }
    // The empty entry from the start was never counted, so clearing it can take the count from 0
    // to -1.
    if (Felder_dim::anzahl_auflistungs_fenster < 0)
        Felder_dim::anzahl_auflistungs_fenster = 0;
    if (!auflistungs_fabrik())
        return;
    Auflistungs_fenster* fenster = auflistungs_fabrik()();
    if (!fenster)
        return;
    liste.push_back(fenster);
    fenster->zeigen();
    fenster->setze_nummer(Felder_dim::auflistungs_fenster_nr);
    // Nothing here lowers this counter, so a closed window's number is not given out again.
    ++Felder_dim::auflistungs_fenster_nr;
    ++Felder_dim::anzahl_auflistungs_fenster;
}

// Takes the window off the list without deleting it, as the list does not own it. An unknown
// number changes nothing.
void schliesse_auflistungs_fenster(int nummer)
{
    auto& liste = Felder_dim::alle_auflistungs_fenster;
    for (size_t i = 0; i < liste.size(); ++i)
        if (liste[i] && liste[i]->nummer() == nummer) {
            liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(i));
            --Felder_dim::anzahl_auflistungs_fenster;
            return;
        }
}

void geaenderte_daten_auf_nutzung_pruefen(const buchungs_zeiger& neu, const index_datum& alt,
                                          const Gefundene_buchungen_fenster* ausser)
{
    const int n = anzahl_slots() - 1;
    // The first bound leaves out slots added during the loop; the second ends it if slots vanish
    // meanwhile.
    for (int s = 0; s <= n && s < anzahl_slots(); ++s) {
        const QString typ = fenster_typ[s];
        if (typ != QLatin1String("bupr") && typ != QLatin1String("edit"))
            continue;
        Gefundene_buchungen_fenster* w = fenster_des_typs(typ);
        if (!w || w == ausser)
            continue;
        // The row is looked up by the old record number, since the new booking may carry another
        // one.
        const int i = Buchungs_bearbeitung::suche_buchungs_nr_aus_ergebnis(w->such_slot(), alt.datensatz_nummer);
        such_ergebnisse* ergebnis = w->suchergebnis();
        if (i < 0 || !ergebnis || i >= static_cast<int>(ergebnis->gefundene_daten.size()))
            continue;
        if (neu) {
            // Must come before the redraw, which takes its content from the found booking.
            ergebnis->gefundene_daten[static_cast<size_t>(i)] = neu;
            w->zeile_neu_schreiben(i);
        } else {
            // Row and found booking leave together, so row i keeps showing found booking i.
            w->zeile_entfernen(i);
            // Erased last, because the window may still need the booking's amount for its running
            // sum while it removes the row.
            ergebnis->gefundene_daten.erase(ergebnis->gefundene_daten.begin() + i);
        }
    }
}

} // namespace Fensterbearbeitung
