#pragma once
// The entry form of a booking, shared by every window that enters or changes bookings: the
// form's values to the numbered fields of a split record, and the storing of the built
// booking as a standing order, as the change of a stored booking or as a new booking.
#include "core/base/popup_zeilen.h"
#include "core/model/index_datum.h"
#include "core/model/untertyp_zeilen.h"
#include "core/model/zerlegter_datensatz.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class KAVELO_daten;

namespace Buchungs_formular {

// One further-currency row of the companion window.
struct Zusatzzeile {
    bool aktiv = false;   // the row's amount field is enabled
    QString betrag;
    QString waehrung;     // currency code
};

// What the form holds. Choices are internal numbers (0 = none), not pop-up rows.
struct Felder {
    QString datum;
    int haushaltstyp = 0;        // item number; 0 with "kein Typ"
    int untertyp = 2;            // code of the chosen sub-item row (Untertyp_zeile::code)
    int quellkonto = 0;
    int zielkonto = 0;
    QString text;
    QString betrag;
    QString waehrung;            // currency code of the amount
    bool gutschrift = false;
    bool zinsbuchung = false;
    QString wiederholung_alle;   // repetition interval as typed
    bool monate = true;          // "Monat(e)" chosen, else "Tag(e)"
    QString letztes_ausfuehrungsdatum;
    QString steuer = QStringLiteral("0");   // tax category; empty counts as none ("0")
    QString beleg_nr;
    bool zusatzfenster_offen = false;
    std::array<Zusatzzeile, 3> zusatz{};
    int aktiendaten_flag = 0;    // bit 1: the source account holds shares; bit 2: the target account
    QString aktien_daten;        // share-data text of the share page, or its error number
    QString autodaten;           // car-data text; empty without fuel data
};

// The repetition of field 13: "+0003" for every 3 months, "-0014" for every 14 days, empty
// for none (an empty text or 0). Whole numbers 1 to 9999 only; anything else is an error.
struct Wiederholung {
    bool gueltig = true;
    QString feld;
};
Wiederholung wiederholungs_feld(const QString& text, bool monate);

// The standing-order part of a planning form: into the split record as a standing order
// (false for a repetition that is no whole number 0 to 9999, the record then unchanged),
// and back out of a stored order's edit fields.
struct Auftragsfelder {
    QString letztes_ausfuehrungsdatum;  // text date; empty without an end date
    QString wiederholung_alle;          // empty for once
    bool monate = true;                 // "Monat(e)", else "Tag(e)"
};
bool auftragsfelder_setzen(zerlegter_datensatz& satz, const Auftragsfelder& f);
Auftragsfelder auftragsfelder_lesen(const zerlegter_datensatz& satz);

// A text as it may be stored: the separator characters of the file formats (every control
// character) become blanks. The text stays Unicode; the file writer converts it.
QString speicherbarer_text(const QString& text);

// The split record of the form, fields in the order the booking builder expects.
// A wrong repetition interval leaves "M004" in e_fehler.
zerlegter_datensatz datensatz_fuellen(const Felder& f);

// Builds neu from the split record, the year check of speicher included; every error, the
// form's own first, ends in satz.e_fehler. True when the check switched vorjahres_flag.
bool buchung_bauen(KAVELO_daten& speicher, zerlegter_datensatz& satz, index_datum& neu, bool ohne_zielpruefung,
                   bool& vorjahres_flag);

enum class Ablage { keine, dauerauftrag, aenderung, neue_buchung };

struct Ergebnis {
    Ablage ablage = Ablage::keine;               // keine: errors in satz.e_fehler
    zerlegter_datensatz satz;
    buchungs_zeiger buchung;        // the stored record
    bool vorjahres_flag_geaendert = false;       // the pop-ups must show the other year's lists
    bool alter_nach_dauerauftrag = false;        // the changed booking became a standing order
};

// Builds the booking from the form and stores it in speicher (new booking) or in the working
// year (standing order, change). alter_datensatz is the stored booking being changed, or
// nullptr. ohne_zielpruefung (Shift held) accepts a booking without item and target account.
// The changed booking keeps its number and its place in the list of new bookings; the open
// review and change windows hear of the change. Nothing is stored when any check fails; a
// share entered as new is created only for a booking that is stored.
Ergebnis speichern(KAVELO_daten& speicher, const Felder& f, bool ohne_zielpruefung, bool& vorjahres_flag,
                   const buchungs_zeiger& alter_datensatz);

// The list of new bookings after a change: the element with that number takes the new record
// and its row is rewritten, or, with no record, element and row go.
void geaenderte_daten_uebernehmen(KAVELO_daten& speicher, const buchungs_zeiger& buchung,
                                  qint64 nummer);

// Deletes a stored booking from an entry form: its effect is taken out, it leaves the booking
// index and the list of new bookings, and the open review and change windows drop it.
bool buchung_loeschen(KAVELO_daten& speicher, const buchungs_zeiger& alter_datensatz);

// --- A stored booking back into the form, for change ---

// Whether a stored booking may be taken into a form for change: "M032" while another form
// holds it (its edit_flag), "M016" for a booking neither of the current nor of the previous
// year, else empty.
QString laden_pruefen(const index_datum& buchung);

// The year whose lists show a stored booking that laden_pruefen lets through: speicher for a
// booking of the current year, else its previous year, made available when needed; nullptr
// when that year cannot be had (then nothing may be loaded, "M010").
KAVELO_daten* ladejahr(KAVELO_daten& speicher, const index_datum& buchung);

// The previous year of speicher, loaded when needed; nullptr when it cannot be had.
KAVELO_daten* vorjahr_bereit(KAVELO_daten& speicher);

// Whether the entry panel may choose the previous year: the data begin before this year.
bool vorjahr_waehlbar();

// A further-currency line of a loaded booking: 0 household item, 1 source, 2 target account.
struct Ladezeile {
    QString waehrung;          // the side's currency where it differs from the booking's, else empty
    QString betrag;            // the stored amount in it, or the conversion at the booking date
    bool gespeichert = false;  // a stored amount was found
    bool berechnen = false;    // the amount differs from the conversion
};

// What the form shows of a stored booking. Rows are those of pop-ups filled from the lists of
// the year the booking was split against: item row 0 "kein Typ", source row 0 the first
// account, target row 0 "kein Typ".
struct Geladene_buchung {
    zerlegter_datensatz satz;  // the split (mode 0)
    bool vorjahr = false;      // split against the previous year
    QString datum;             // text date in the system's order
    int haushaltstyp_zeile = 0;
    int untertyp_code = 2;     // field 4: the code the sub-item rows carry
    int quellkonto_zeile = 0;
    int zielkonto_zeile = 0;
    int quellkonto_nr = 0;     // internal numbers, 0 for none
    int zielkonto_nr = 0;
    QString text;              // without leading and trailing blanks
    QString betrag;
    QString waehrung;
    bool gutschrift = false;   // sign code even
    int zins_flag = 0;
    bool zinsbuchung = false;
    QString steuer;
    QString beleg_nr;
    bool autodaten = false;    // car data stored: the four parts below hold it
    QString strecke;
    int strecken_einheit = 0;
    QString menge;
    int mengen_einheit = 0;
    int aktiendaten_flag = 0;     // share bits of the sides in that year (konto_bits)
    int investmentdaten_flag = 0; // investment bits of the sides
    std::array<Ladezeile, 3> zeilen{};
    int zweites_waehrungsflag = 0;  // bit i: line i found a stored amount
    QString aktien_daten;      // field 28
};

// Reads a stored booking against jahr (the year ladejahr gives). Changes nothing.
Geladene_buchung buchung_laden(KAVELO_daten& jahr, const index_datum& buchung);

// The row a source pop-up of that many rows takes when it has none: the second, the only one
// with one row, -1 with none.
int ersatz_quellkonto_zeile(int zeilen);

// The account rows of a source or target pop-up of jahr in list order, tagged with the
// account's number; a target list begins with "kein Typ" (tag 0). Row 0 is selected.
Fensterbearbeitung::Popup konten_pop_up(KAVELO_daten& jahr, bool kein_typ);

// --- Choices ---

// The data set whose items and accounts the form offers: the previous year while the form
// enters into it (and it is at hand), else speicher. Every lookup of the form goes here.
KAVELO_daten& eingabejahr(KAVELO_daten& speicher, bool vorjahres_flag);

// The sub-item rows, as the entry form names them.
using Untertyp_auswahl::Untertyp_zeile;
using Untertyp_auswahl::untertyp_eintrag;
using Untertyp_auswahl::untertyp_zeilen;
using Untertyp_auswahl::untertyp_zeile_zu_code;

// The credit box for an item with this income flag and sub-item: an expense item is credited
// for "Rückbuchung" only, an income item for everything but "Rückbuchung".
bool gutschrift_nach_regel(int einnahmen_flag, bool rueckbuchung);
// The state the box keeps after a click that asks for gewuenscht: against the rule the box
// goes back; with an income flag other than 0 and 1 it is free.
bool gutschrift_von_hand(int einnahmen_flag, bool rueckbuchung, bool gewuenscht);

// A fuel sub-item ("Benzin", "Kraftstoff", "Diesel", in any case).
bool ist_kraftstoff(const QString& untertyp_name);

// Share bits of one side (1 source, 2 target) for an account type: the share bit for an
// investment or depot account, the investment bit for an investment account only.
struct Konto_bits {
    int aktien = 0;
    int investment = 0;
};
Konto_bits konto_bits(int kontotyp, int seitenbit);

// --- Predefined texts: text, source number, item number, sub-item number, target number,
// separated by chr(8) ---
struct Vorgabe {
    QString text;
    int quellkonto = 0;
    int haushaltstyp = 0;
    int untertyp = 0;
    int zielkonto = 0;
};
Vorgabe vorgabe_lesen(const QString& eintrag);
// A preset mapped to the entry year's lists: a source account not stored or no longer there
// gives row 0, an item or target account likewise row 0 ("kein Typ").
struct Vorgabe_zeilen {
    int quellkonto_zeile = 0;
    int haushaltstyp_zeile = 0;
    int zielkonto_zeile = 0;
    int untertyp_tag = 0;
};
Vorgabe_zeilen vorgabe_zeilen(KAVELO_daten& jahr, const Vorgabe& v);

// --- Fuel units ---
// The quantity (3 decimals) or odometer reading (2 decimals) converted into the other unit;
// nach_2 true converts into US gallons or miles. "M002" for a value the amount check rejects.
QString menge_umrechnen(const QString& text, bool nach_gallonen);
QString strecke_umrechnen(const QString& text, bool nach_meilen);


// --- Lists of the entry year ---

// One row of an account or household-item list: the text shown and the internal number.
struct Listen_zeile {
    QString text;
    int nr = 0;
};
// The household items from list position 2 on, "+" before an income item's name and "-"
// before an expense item's; row r stands for position r + 2.
std::vector<Listen_zeile> haushalts_zeilen(KAVELO_daten& jahr);
// Type of the account with that number (0 when the year has none).
int kontotyp(KAVELO_daten& jahr, int nr);
// The income flag of the household item at that list position (0 for none).
int einnahmen_flag(KAVELO_daten& jahr, int position);
// The household item at that position is a car item.
bool ist_autoposten(KAVELO_daten& jahr, int position);
// The row whose sub-item number is tag; 0 ("Allgemein") when no row has it.
int untertyp_zeile_zu_tag(const std::vector<Untertyp_zeile>& zeilen, int tag);
// The date choices: today (YYYYMMDD) and the 14 days before it, as text dates.
QStringList datums_zeilen(int heute);


} // namespace Buchungs_formular
