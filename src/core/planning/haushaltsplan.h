#pragma once
// The household plan on a private copy of the working year: the copy and its plan period,
// the page rule of the plan window, the planned bookings and standing orders kept in the
// copy, the rows of their lists and the currency change of their forms.
#include "core/model/index_datum.h"
#include "core/planning/plan_summen.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class KAVELO_daten;

class Haushaltsplan {
public:
    // Booking pages: planned bookings and planned standing orders.
    static constexpr int k_buchungen = 0;
    static constexpr int k_dauerauftraege = 1;
    // Pages of the window (tab value).
    static constexpr int k_seite_eingaben = 0;
    static constexpr int k_seite_buchungen = 1;
    static constexpr int k_seite_dauerauftraege = 2;

    Haushaltsplan();
    ~Haushaltsplan();
    Haushaltsplan(const Haushaltsplan&) = delete;
    Haushaltsplan& operator=(const Haushaltsplan&) = delete;

    // A planning copy of the items and standing orders of the year, today as the last date,
    // the orders due before this month moved on unbooked. The year itself is not changed.
    void initialisiere(const KAVELO_daten& arbeitsjahr);

    // Runs the orders of the copy to the end of the plan: the rest of this year from the
    // start month, or with naechstes_jahr the whole next year (the copy then changes year at
    // 31 December). Runs once; a second call does nothing.
    void berechnung_beginnen(bool naechstes_jahr);

    // --- Page rule ---
    struct Seitenwechsel {
        int seite = 0;              // the page shown afterwards
        QString meldung;            // why the chosen page was refused; empty when accepted
        bool summen_neu_lesen = false;  // page 1 after a stored booking: read the fixed costs again
    };
    Seitenwechsel seite_waehlen(int gewaehlt);

    // --- Planned records ---
    // A booking form; choices are internal numbers and codes, not pop-up rows.
    struct Formular {
        QString datum;
        int haushaltstyp = 0;     // item number; 0 with "kein Typ"
        int untertyp = 2;         // sub-item code of the chosen row
        QString text;
        QString betrag;
        QString waehrung;         // currency code
        QString letztes_ausfuehrungsdatum;  // standing orders
        QString wiederholung_alle;          // standing orders
        bool monate = true;                 // "Monat(e)", else "Tag(e)"
    };
    // The chosen record of a page put back into its form (the record stays chosen).
    Formular eingabefelder_belegen(int zeile, int seite);
    void eingabefelder_loeschen(int seite);

    // The record of a form: an error number ("M001" date, "M002" amount or repetition, "M006"
    // no item) or a German message in fehler, else the new record. The chosen record is
    // never changed.
    struct Aufbau {
        buchungs_zeiger satz;
        QString fehler;
    };
    Aufbau hole_buchungsdaten(int seite, const Formular& f, const buchungs_zeiger& alt) const;

    // Stores the form of a page as a new record or in place of the chosen one. On an error
    // nothing changes and the chosen record stays. Otherwise the form is cleared; zeile is the
    // row rewritten in place, or -1 when the page's list is to be filled anew.
    struct Ablage {
        QString fehler;
        int zeile = -1;
        buchungs_zeiger satz;
    };
    Ablage buchung_bearbeiten(int seite, const Formular& f);
    // Deletes the chosen record of a page; returns its row, or -1 when none was chosen. A
    // planned booking stored or deleted changes the plan: its fixed costs are read again.
    int loesche_buchung(int seite);

    // --- Lists ---
    // The cells of every row of a page's list, in the order of its source list.
    std::vector<QStringList> buchungen_anzeigen(int seite);
    QStringList belege_anzeige_zeile(int seite, const index_datum& satz);

    // --- Currency of a form ---
    struct Formularwaehrung {
        QString betrag;     // the amount to show
        QString waehrung;   // the form's currency afterwards
        QString fehler;     // error number; the pop-up goes back to waehrung
    };
    // A new currency chosen in a form whose amount is in bisher: an empty amount only takes
    // the currency; else it is converted at the rates of the form's date. With Shift the
    // amount stays as typed and the form keeps its currency.
    static Formularwaehrung waehrung_wechseln(const QString& bisher, const QString& gewaehlt, bool umschalt,
                                              const QString& betrag, const QString& datum);

    // --- State ---
    KAVELO_daten& speicher() { return *speicher_; }
    bool hat_speicher() const { return static_cast<bool>(speicher_); }
    QString gewaehlte_waehrung;
    QString daten_waehrung;
    int letztes_datum = 0;      // YYYYMMDD: today, after the computation the end of the plan
    int erstes_datum = 0;       // first day of the plan period, from the computation on
    QString start_jahr;         // four digits
    QString start_monat;        // two digits; "00" for a plan of the next year
    int anzahl_haushaltsposten = 0;
    bool berechnet = false;
    bool buchung_geaendert_flag = false;
    int aktives_tabpanel = 0;
    std::array<buchungs_zeiger, 2> datensatz_gewaehltn{};
    std::array<int, 2> datensatz_gewaehlt_nr{-1, -1};
    int gewaehlter_untertyp = 2;

    // plan_summen(ebene 0..1, art 0..2, posten 0..anzahl_haushaltsposten, monat 0..13).
    double& plan_summe(int ebene, int art, int posten, int monat) { return plan_summen(ebene, art, posten, monat); }
    Plan_summen plan_summen;

    // --- Plan sums ---
    // Every item of the copy: with aus_zeilen its stored plan line into both layers, else its
    // month sums on the copy (from the start month) as fixed costs of the working layer.
    void hole_planungssummen(int ebene, bool aus_zeilen);
    // The working layer's fixed costs again from the copy, its sums rebuilt; the plan changed.
    void fixe_kosten_neu_lesen();
    // One item from a plan line (the line names it; -1 when it names none) or, with an empty
    // line and aus_zeilen false, from the copy's sums of item posten. Returns the item filled.
    int plansummen_posten_uebernahme(int posten, const QString& zeile, bool aus_zeilen, int ebene, int erster_monat);
    // The plan lines of the working layer, one per item; empty for an item without number.
    std::vector<QString> erzeuge_plansummen_daten();
    // The internal number of the copy's item at a position; 0 for none.
    int posten_nummer(int posten) const;
    // A typed variable cost (feld 0 the year, 1..12 a month); an amount that is no amount
    // changes nothing and returns false.
    bool neue_summen_berechnen(int posten, int feld, const QString& text);
    void loesche_posten(int was, int gewaehlter);
    // The display currency changes to neu; every amount is converted.
    void aendere_waehrung(const QString& neu);
    bool daten_geaendert_flag = false;

    // --- Plan files ---
    // The year a plan is made for.
    int plan_jahr(bool naechstes_jahr) const { return start_jahr.toInt() + (naechstes_jahr ? 1 : 0); }
    // Saves the working layer as a plan file; complete or not at all. Returns an error text.
    QString speichere_plan(const QString& pfad);
    // Reads a plan file into the working layer, each line converted into the display currency.
    // Returns an error text; lines taken before an error stay.
    QString lade_plan(const QString& pfad);
    // This year's plan goes into the plan fields of the year; a plan of the next year is
    // saved as that year's plan file in the data folder, which the year change reads. The
    // year is left alone then. Returns the message for the user (empty when none) and sets
    // fehler on a failed save.
    QString planungssummen_uebernehmen(KAVELO_daten& arbeitsjahr, bool naechstes_jahr, bool* fehler = nullptr);

private:
    std::vector<buchungs_zeiger>& quelle(int seite);

    // After the copy's year change: rows follow their internal numbers to the new positions.
    void posten_neu_zuordnen(const std::vector<int>& nummern_vorher);

    std::unique_ptr<KAVELO_daten> speicher_;
};
