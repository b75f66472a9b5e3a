#pragma once
// One listing window's listing without its widgets: what was chosen, the run that turns it
// into the internal type, period and search description, the rows it shows, the search
// over the listed period, the delete of a listed booking and the states of its menu items.
#include "core/listings/auflistungs_tabelle.h"
#include "core/listings/auflistungs_typen.h"
#include "core/listings/auflistungs_zeitraum.h"
#include "core/listings/auto_kosten.h"
#include "core/listings/buchungs_zeilen.h"
#include "core/model/index_datum.h"

#include <QString>

#include <memory>

class KAVELO_daten;
class such_ergebnisse;

namespace Auflistungen {

// What the selection area shows when the run button is pressed.
struct Auswahl {
    bool haus_modus = true;
    int art = 0;              // household: code of the chosen kind row; accounts: its row; -1 none
    QString posten_tag;       // row tag of the chosen item or account row
    QString posten_text;      // its text
    QString waehrungs_wahl;   // display currency code; empty: all currencies
    Zeitraum_wahl zeitraum;
};

// What the search window shows.
struct Such_eingabe {
    bool nach_text = false;
    QString text;
    bool nach_betrag = false;
    QString betrag;
    bool und = true;
    QString waehrungs_wahl;
};

// Writes the criteria into the search description. Returns the error number of an amount
// the amount check rejects ("M002"); then nothing is written.
QString such_kriterien_setzen(such_ergebnisse& suche, const Such_eingabe& e);

struct Menue_zustand {
    bool daten_export = false;
    bool posten_anzeige = false;
    bool speichern_als = false;
    bool speichern_75 = false;
    bool speichern_komplett = false;
    bool drucken = false;
    bool suchen = true;
    bool export_summenform = false;  // the export submenu holds "Daten exportieren" alone
    bool export_eintraege = false;   // format list: its entries enabled
    bool export_eigenes_format = false;
};
Menue_zustand menue_zustand(bool daten_verfuegbar, bool summen_daten_verfuegbar, bool postensummen_verfuegbar,
                            bool import_format_frei);

class Auflistungs_lauf {
public:
    // Takes a result slot of the booking search; gives it back when destroyed.
    Auflistungs_lauf();
    ~Auflistungs_lauf();
    Auflistungs_lauf(const Auflistungs_lauf&) = delete;
    Auflistungs_lauf& operator=(const Auflistungs_lauf&) = delete;

    // The run button. Returns the empty text or an error number.
    QString auflistung_ausfuehren(const Auswahl& auswahl);
    // Makes the listing of the current type again (or repeats the search while one is shown).
    QString mache_auflistung();
    // The search window's search over the period of zeitraum.
    QString suche_ausfuehren(const Zeitraum_wahl& zeitraum, const Such_eingabe& eingabe);

    // The booking of a row of a booking list, or none.
    buchungs_zeiger lade_einen_datensatz(int zeile) const;
    // Deletes the booking of a row in its own year: row and found entry go together, the
    // other windows are told. Returns the empty text or an error number.
    QString loeschen(int zeile);
    // A listed booking was changed (neu) or deleted (none) elsewhere: the last entry of the
    // found list with that number is replaced or removed, and the rows follow.
    void geaenderte_daten_uebernehmen(const buchungs_zeiger& neu, qint64 nummer);

    Menue_zustand menue(bool import_format_frei) const;

    // Work under way: the window refuses to close and the refresh comes back later.
    class Beschaeftigt {
    public:
        explicit Beschaeftigt(Auflistungs_lauf& l) : l_(l) { ++l_.beschaeftigt_; }
        ~Beschaeftigt() { --l_.beschaeftigt_; }
        Beschaeftigt(const Beschaeftigt&) = delete;
        Beschaeftigt& operator=(const Beschaeftigt&) = delete;

    private:
        Auflistungs_lauf& l_;
    };
    bool kein_schliessen_flag() const { return beschaeftigt_ > 0; }

    such_ergebnisse* suchergebnis() const;
    int such_index() const { return such_index_; }

    // State of the last run.
    int typ_der_auflistung = k_kein_typ;
    int auflistungs_art = 1;  // mode of the last run: k_konto accounts, k_haus household
    QString haushalts_typ, konto_typ;
    int untertyp = -1;
    QString txt_auflistungs_typ;
    Zeitraum zeitraum;
    Zeitraum_art zeitraum_art = Zeitraum_art::gesamtes_jahr;
    int gewaehltes_jahr = 0;
    QString waehrungs_wahl;
    bool summen_daten_flag = false;
    bool postensummen_verfuegbar_flag = false;
    bool daten_verfuegbar_flag = false;
    bool summen_daten_verfuegbar_flag = false;
    bool suche_aktiv_flag = false;
    QString fenster_ueberschrift;
    QString titel;
    Auflistungs_tabelle tabelle;
    Verbrauchs_daten verbrauchs_daten;  // of the last car-cost listing
    // The fixed-cost run's private copy: while set, the sums tables list it alone.
    std::unique_ptr<KAVELO_daten> fixe_kosten_kopie;

private:
    QString buchungen_listen(int art);
    QString autokosten_listen();
    Buchungs_auftrag auftrag() const;
    int zeilen_art_ = 0;
    int such_index_ = -1;
    int beschaeftigt_ = 0;
};

} // namespace Auflistungen
