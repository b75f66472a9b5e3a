#pragma once
// The form of the household item editor without its widgets: the stored texts of the item in
// the form (ausgabe), the texts the user left (eingabe), the car check, the take-over into the
// year data and the kind and odometer rules.
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class KAVELO_daten;

// What the form's controls hold.
struct Haushaltsposten_eingaben {
    QString name;
    std::array<QString, 6> unter_posten;
    QString anzeigeposition;
    int art = 0;                 // row of the kind pop-up: 0 expense, 1 income, 2 car costs
    QString strecke;             // text of the odometer field
    bool strecke_aktiv = false;  // the odometer field is enabled
    int einheit = 0;             // row of the unit pop-up: 0 kilometres, 1 miles
};

class Haushaltsposten_formular {
public:
    static constexpr int k_slots = 11;
    using Slots = std::array<QString, k_slots>;

    // The list rows of the items from position 2 on: "-" or "+" and the name.
    static QStringList listen_zeilen(KAVELO_daten& d);
    // One item's row: "+" and the name for an income item, else "-" and the name.
    static QString listen_zeile(KAVELO_daten& d, int position);
    // The kind code of an item: its income flag, "2" for an expense item with a car marker.
    static QString art_code(KAVELO_daten& d, int index);
    // A kilometre text shown with two decimals in a unit (1 miles); empty for an empty text.
    static QString strecke_anzeigen(const QString& km_text, int einheit);
    // A fuel sub-item name: Benzin, Kraftstoff or Diesel, blanks around and case ignored.
    static bool ist_kraftstoff(const QString& name);
    // A change of kind between income and the other kinds is refused.
    static bool art_wechsel_verboten(int gespeichert, int neu);
    // The odometer text converted into the newly chosen unit (1 miles), two decimals;
    // the error number of the amount check when the text is no amount.
    static QString strecke_umrechnen(const QString& text, int neue_einheit);
    // The sub-items a new item gets when it becomes a car-cost item: "Kraftstoff" in the first
    // empty field when a filled field follows it, the five defaults when no filled field
    // follows; nothing when all six are filled.
    static std::optional<std::array<QString, 6>> auto_unterposten(const std::array<QString, 6>& felder);

    // Empties the form: no stored item.
    void leeren();
    // Reads the item at a position (2 or more) into ausgabe; the form then holds it.
    void laden(KAVELO_daten& d, int index);
    // Gathers the form into eingabe.
    void hole_neue_texte(const Haushaltsposten_eingaben& f);
    // Empty when the form may be taken over; the fuel message or "M002" otherwise.
    QString checke_auf_up_benzin(const Haushaltsposten_eingaben& f);

    enum class Ergebnis { Nichts, Abgelehnt, Uebernommen };
    struct Uebernahme {
        Ergebnis ergebnis = Ergebnis::Nichts;
        QString meldung;  // of a refusal: the fuel message or an error number
    };
    // Checks the form and writes it into the year, creating the item when the form holds none.
    // A name of blanks only counts as empty: nothing is written.
    Uebernahme uebernehme_item(KAVELO_daten& d, const Haushaltsposten_eingaben& f);
    // Writes the slots in which eingabe differs from ausgabe, then moves the item.
    void alten_posten_aendern(KAVELO_daten& d);

    // The odometer text and unit shown when a car-cost item was put into the form.
    void strecke_gezeigt(const QString& text, int einheit)
    {
        e_strecke = text;
        i_strecke = einheit;
    }
    bool gespeichert() const { return !ausgabe[9].isEmpty(); }

    int index_zeiger_alt = 0;
    int anzeige_position = 0;
    Slots eingabe;
    Slots ausgabe;
    QString e_strecke;
    int i_strecke = 0;

private:
    bool strecke_aktiv_ = false;
};
