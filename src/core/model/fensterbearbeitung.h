#pragma once
// The registry of open data windows: one slot per window that shows bookings, the booking
// detail that follows the main window and the listing windows, the list of open listing
// windows, and the update of open windows after a booking changed. Windows reach it
// through small interfaces they implement.
#include "core/model/index_datum.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class such_ergebnisse;

namespace Fensterbearbeitung {

// A slot's booking-detail window. vorhanden() is false once the window was closed (by the
// registry or by the user); the registry then treats the slot as having none.
class Postendetail {
public:
    virtual ~Postendetail() = default;
    virtual bool vorhanden() const = 0;
    virtual void zeigen(const buchungs_zeiger& buchung) = 0;  // show, redraw, fill (none: blank)
    virtual void verbergen() = 0;
    virtual void schliessen() = 0;
};
using Postendetail_fabrik = std::function<std::unique_ptr<Postendetail>()>;
void postendetail_fabrik_setzen(Postendetail_fabrik fabrik);

// An open listing window as the registry and the listing refresh see it.
class Auflistungs_fenster {
public:
    virtual ~Auflistungs_fenster() = default;
    virtual int nummer() const = 0;
    virtual void setze_nummer(int nummer) = 0;
    virtual int gewaehltes_jahr() const = 0;
    virtual int typ_der_auflistung() const = 0;
    virtual void mache_auflistung() = 0;
    virtual void zeigen() = 0;
    // Work under way (a save or print dialog): the refresh comes back to the window later.
    virtual bool beschaeftigt() const { return false; }
};
using Auflistungs_fabrik = std::function<Auflistungs_fenster*()>;
void auflistungs_fabrik_setzen(Auflistungs_fabrik fabrik);

// A window that keeps its own list of found bookings (booking review "bupr", booking
// change window "edit"): row i shows found booking i of its search description.
class Gefundene_buchungen_fenster {
public:
    virtual ~Gefundene_buchungen_fenster() = default;
    virtual int such_slot() const = 0;
    virtual such_ergebnisse* suchergebnis() = 0;
    virtual void zeile_neu_schreiben(int zeile) = 0;  // from found booking zeile
    virtual void zeile_entfernen(int zeile) = 0;      // its amount leaves a running sum first
};
// The open window of a type ("bupr", "edit"), or nullptr.
using Fenster_suche = std::function<Gefundene_buchungen_fenster*(const QString& typ)>;
void fenster_suche_setzen(Fenster_suche suche);
// The open window of one type only, asked before the search above.
void fenster_suche_setzen(const QString& typ, std::function<Gefundene_buchungen_fenster*()> suche);

// --- Slots (all five lists have the same length) ---
extern QStringList fenster_typ;                                     // "" free, "home", "auli", "edit", "bupr", "dali"
extern std::vector<buchungs_zeiger> fenster_daten;     // booking last reported for the detail
extern QStringList fenster_liste;                                   // its row value as text
extern QStringList fenster_doppelklick;                             // "1" after a double click
extern std::vector<std::unique_ptr<Postendetail>> fenster_postendaten;  // detail window or none
extern int aktives_fenster;                                         // active slot, -1 none
// True while the record-format window is not open: export in an own format may be offered.
extern bool import_fomat_fenster_flag;
// Check mark of the menu item "Postendetail anzeigen".
extern bool posten_anzeige_haken;

// Slot number of a window that never signed on; sign-off ignores it.
inline constexpr int k_kein_fenster = -1;

int melde_fenster_an(const QString& typ);
void melde_fenster_ab(int slot);
void fenster_aktiviert(int slot);
void fenster_deaktiviert(int slot);

// Detail follow-up. Events: -1 closes, 0 activated, 1 double click, 2 selection changed,
// 3 deactivated, 4 check mark changed.
void daten_fuer_postendatenfenster(int slot, const buchungs_zeiger& buchung, int ereignis, int zeile);
void checke_posten_fenster(int slot, int ereignis);
void posten_fenster_geschlossen();
// The menu item: reverses the check mark and lets the active slot follow.
void posten_anzeige_umschalten();
// State of a slot's detail window: 0 absent, 1 hidden, 2 shown (for the windows' own checks).
bool hat_postendetail(int slot);

// Listing windows on Felder_dim's list.
void oeffne_auflistungsfenster();
void schliesse_auflistungs_fenster(int nummer);

// A booking changed (neu given) or was removed (neu none): open booking review and booking
// change windows show the new booking in its row, or drop row and found booking together.
// ausser: the window that made the change and keeps its own rows.
void geaenderte_daten_auf_nutzung_pruefen(const buchungs_zeiger& neu, const index_datum& alt,
                                          const Gefundene_buchungen_fenster* ausser = nullptr);

// Back to the state of the program start.
void zuruecksetzen();

} // namespace Fensterbearbeitung

namespace Felder_dim {
// Open listing windows in the order of their opening (not owned; a window leaves the list
// when it closes). The count is Felder_dim::anzahl_auflistungs_fenster.
extern std::vector<Fensterbearbeitung::Auflistungs_fenster*> alle_auflistungs_fenster;
} // namespace Felder_dim
