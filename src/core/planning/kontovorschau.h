#pragma once
// The account balance forecast on private copies of the working year, one copy per plan
// year: the accounts taken into the plan, planned bookings and standing orders, the run one
// calendar day per step with the roll-over into a new copy at every year end, and the views
// of the balances and sums. Accounts are addressed by internal number in every copy; nothing
// of a plan reaches the working year, the year list or a file.
#include "core/model/index_datum.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class KAVELO_daten;

class Kontovorschau {
public:
    // The two forms: single planned bookings and planned standing orders.
    static constexpr int k_buchungen = 0;
    static constexpr int k_dauerauftraege = 1;

    Kontovorschau();
    ~Kontovorschau();
    Kontovorschau(const Kontovorschau&) = delete;
    Kontovorschau& operator=(const Kontovorschau&) = delete;

    // The first copy: the accounts below the depot kind and the standing orders of the year,
    // today as the computed-to date. The year's own base-data list is refreshed, nothing else.
    void initialisiere(KAVELO_daten& arbeitsjahr);

    // --- Copies ---
    int anzahl_kopien() const { return static_cast<int>(speicher_.size()); }
    int speicher_aktiv() const { return anzahl_kopien() - 1; }
    KAVELO_daten& kopie(int i) { return *speicher_[static_cast<std::size_t>(i)]; }
    KAVELO_daten& aktiv() { return *speicher_.back(); }
    int start_jahr = 0;
    int min_datum = 0;       // the working year's lowest date; a target must be later
    int letztes_datum = 0;   // computed-to date; during a run the target
    QString e_letztes_datum;
    int m_datum = 0;         // the day the next step processes
    int anzeige_monat = 0;   // the month of the last plan year listed next
    bool sperr_flag = false; // a run is under way

    // --- Accounts ---
    // Keeps exactly the accounts of these internal numbers, in this order, without household
    // item links; orders naming other accounts are repaired. Once per plan.
    void konto_uebernahme(const std::vector<int>& nummern);
    bool konten_uebernommen() const { return uebernommen_; }
    struct Konto_zeile {
        int nr = 0;
        QString name;
        QString kontostand;  // today's balance of the active copy with the currency's symbol
    };
    // The named accounts of the active copy in display order.
    std::vector<Konto_zeile> konten_zeilen();
    // The month-end balances of an account in a copy, months von to bis; empty when the copy
    // has no account of that number.
    QStringList monats_kontostaende(int konto_nr, int kopie_index, int von, int bis);
    // The last month a copy lists: anzeige_monat for the last plan year, else 12.
    int letzter_monat(int kopie_index) const;
    // Per plan year its four digits and the account's balance there (empty when missing).
    std::vector<QStringList> jahres_kontostaende(int konto_nr);

    // --- Run ---
    enum class Start { gestartet, fehler, abgelehnt };
    // A readable target later than min_datum and not before the computed-to date starts a
    // run; fehler then holds the error number of an unreadable date. Refused while running.
    Start berechnung_beginnen(const QString& ziel_text, QString* fehler = nullptr);
    struct Schritt {
        bool ende = false;          // the run ended with this step
        bool jahreswechsel = false; // a new copy was added
    };
    // One step: a day of the active copy, or the end of the run once the target is passed.
    // Nothing while no run is under way or a step is already running.
    Schritt berechne_neue_kontostaende();
    bool im_schritt() const { return im_schritt_; }
    // Called at a change of month, before anzeige_monat moves on to the new month.
    std::function<void()> bei_monatswechsel;

    // --- Planned records ---
    struct Formular {
        QString datum;
        QString text;
        QString betrag;
        QString waehrung;
        int quellkonto = 0;   // internal numbers; 0 none
        int zielkonto = 0;
        bool gutschrift = false;
        bool zinsbuchung = false;
        QString letztes_ausfuehrungsdatum;  // standing orders
        QString wiederholung_alle;          // standing orders
        bool monate = true;                 // "Monat(e)", else "Tag(e)"
    };
    // Copy whose single bookings the booking form lists and edits.
    int speicher_gewaehlt = 0;
    // Bookings of an earlier plan year are shown only: changing them would take them out of
    // the balances of the wrong year.
    bool nur_lesen(int form) const { return form == k_buchungen && speicher_gewaehlt != speicher_aktiv(); }
    std::array<buchungs_zeiger, 2> datensatz_gewaehltn{};
    std::array<int, 2> datensatz_gewaehlt_nr{-1, -1};

    // A currency chosen in a form whose amount is in bisher: with Shift held a typed amount
    // is converted at today's rate (an amount that is no amount gives its error number and
    // the form keeps bisher); otherwise the amount stays as typed and is read in the new one.
    struct Formularwaehrung {
        QString betrag;
        QString waehrung;
        QString fehler;
    };
    static Formularwaehrung waehrung_wechseln(const QString& bisher, const QString& gewaehlt, bool umschalt,
                                              const QString& betrag);
    // Loads row zeile of the form's list of copy kopie_index as the form's chosen record.
    Formular eingabefelder_belegen(int zeile, int form, int kopie_index);
    void eingabefelder_loeschen(int form);
    struct Aufbau {
        buchungs_zeiger satz;
        QString fehler;  // error number
    };
    // The record of a form; a single booking after the computed-to date becomes a one-off
    // standing order. The chosen record is never changed.
    Aufbau hole_buchungsdaten(int form, const Formular& f, const buchungs_zeiger& alt) const;
    // Stores the form as a new record or in place of the chosen one; on an error nothing
    // changes. Returns the error number, empty when stored.
    QString buchung_bearbeiten(int form, const Formular& f);
    // Deletes the chosen record; false when none is chosen or the list is read-only.
    bool loesche_buchung(int form);
    // The rows of a form's list; entries without a record or date leave the copy's list.
    std::vector<QStringList> buchungen_anzeigen(int form);

    // --- Sums ---
    struct Summen_zeile {
        QStringList zellen;  // 15 cells
        bool fett = false;
    };
    // Month-end balances of the accounts (internal numbers) over the plan years von..bis (in
    // either order), converted into waehrung unless it is empty. Nothing without accounts.
    std::vector<Summen_zeile> liste_summen(const std::vector<int>& nummern, int von, int bis, const QString& waehrung);

private:
    void jahreswechsel(int jahr);
    QString betrag_mit_waehrung(KAVELO_daten& k, int position, const QString& betrag, const QString& waehrung);
    std::vector<buchungs_zeiger>& liste(int form, int kopie_index);

    std::vector<std::unique_ptr<KAVELO_daten>> speicher_;
    bool uebernommen_ = false;
    bool im_schritt_ = false;
};
