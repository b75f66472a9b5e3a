#pragma once
// The stand-alone booking entry window: new bookings into the working year (the shared
// instance, opened from the menu), or the change or delete of one booking that a listing
// window picked (that listing's own instance). The form's rules are the entry-form model's
// (Buchungs_formular); this window shows them on list boxes.
#include "core/model/eingabe_sitzung.h"
#include "core/program/buchungs_formular.h"
#include "core/program/buchungs_formular_waehrung.h"
#include "ui/fenster/fenster_layout.h"
#include "ui/formular/formular_fenster.h"
#include "ui/formular/formular_zustand.h"
#include "core/model/buchungs_zeiger.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

#include <array>
#include <memory>

class KAVELO_daten;
class index_datum;
class waehrungs_betraege;
class QDialog;

// The listing window that opened a change window; told of the changed or deleted booking.
class Auflistungs_empfaenger {
public:
    virtual ~Auflistungs_empfaenger() = default;
    virtual void geaenderte_daten_uebernehmen(const buchungs_zeiger& buchung, qint64 nummer) = 0;
};

class Haushalts_eingabe final : public Formular_fenster,
                                public Einmal_offen<Haushalts_eingabe>,
                                public formular_begleiter::Buchungs_zustand,
                                public formular_begleiter::Listen_zustand,
                                public formular_begleiter::Formular_felder,
                                public formular_begleiter::Auto_felder {
public:
    // A new window, not the shared instance (the listing road makes these).
    Haushalts_eingabe();
    ~Haushalts_eingabe() override;

    // The shared instance for free entry; created when none is open.
    static Haushalts_eingabe* instanz();

    // The menu road: free entry into the working year. Nothing while booking entry is open.
    static void menue_buchungseingabe();
    // The listing road: the kept window (created when there is none) loads the booking for
    // change. False, with a message, when the kept window still holds one, or the booking
    // cannot be loaded (held elsewhere, too old, its year not at hand).
    static bool buchung_bearbeiten(QPointer<Haushalts_eingabe>& kept, KAVELO_daten& speicher,
                                   const buchungs_zeiger& buchung, int zeile,
                                   Auflistungs_empfaenger* auflistung, QObject* auflistung_objekt);

    // --- Form ---
    void formular_initialisieren();
    void formular_loeschen();
    // Why a stored booking cannot be changed from a form on speicher ("M032", "M016",
    // "M010"), empty when it can.
    static QString aenderung_abgelehnt(KAVELO_daten& speicher, const index_datum& buchung);
    // Loads a stored booking for change; false (the window closes) when it cannot be.
    bool hole_naechsten_posten(const buchungs_zeiger& buchung, int zeile, bool auflistung);
    void pop_ups_neu_belegen();
    // After a change of the base data: the pop-ups refilled, the choices kept.
    void basisdaten_neu_belegen() override;
    void neue_untertypen();
    void anderes_jahr(int jahr);
    Buchungs_formular::Felder formular_felder() const;

    // --- Events of the controls ---
    void Quellkonto_Change();
    void Zielkonto_Change();
    void Haushaltstyp_Change();
    void Untertyp_Change();
    void Jahreswahl_Change();
    void feste_texte_Change(int zeile);
    void Gutschrift_Action(bool an);
    void einheit_Change(QComboBox* box, QLineEdit* feld, bool menge, int zeile);
    void Waehrungswahl_Change();
    void Eingabe_ok_Action();
    void Loeschen_Action();
    void waehrung_setzen_Action();
    void Timer1_Action();
    void Timer2_Action();
    // Typing only refreshes; melden (leaving the amount field) reports a wrong date or amount.
    void oeffne_waehrungseingabe_fenster(bool melden = false);
    void checke_zusatzwaehrungsanzeige();
    void bearbeite_eingabe();
    void fehler_anzeige(const QStringList& fehler);
    void Event_EnableMenuItems() override;

    // The row selected in a list, -1 none; selecting by code runs the list's handler at once.
    static int zeile(const QTreeWidget* liste);
    static void waehlen(QTreeWidget* liste, int zeile);
    static int zeilen_nr(const QTreeWidget* liste, int zeile);  // the number in column 1
    // A selection list of the entry windows: one visible column, the row's number hidden in
    // the second, never sorted.
    static QTreeWidget* auswahl_liste(QWidget* eltern, QPoint ursprung, int l, int t, int hoehe = 200);

    // --- Properties ---
    int m_eingabe_jahr = 0;
    std::array<int, 4> x_y{};
    bool auflistungs_fenster_flag = false;
    bool Bearbeitung_in_gange = false;
    Auflistungs_empfaenger* auflistungs_fenster = nullptr;
    QPointer<QObject> auflistungs_objekt;  // keeps auflistungs_fenster valid
    bool oeffne_waehrungs_fenster_flag = false;
    int merke_top_pos = 0;
    QPointer<QDialog> fehlerfenster;  // the last error list shown

    // --- Controls ---
    QGroupBox* box1 = nullptr;
    QCheckBox* kein_loeschen = nullptr;
    QLabel *StaticText1 = nullptr, *StaticText2 = nullptr, *StaticText3 = nullptr;
    QComboBox *feste_texte = nullptr, *datum_pop_up = nullptr;
    QLabel *StaticText7 = nullptr, *StaticText8 = nullptr, *StaticText9 = nullptr, *StaticText10 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QTreeWidget *Quellkonto = nullptr, *Zielkonto = nullptr, *Haushaltstyp = nullptr, *Untertyp = nullptr;
    QComboBox* Jahreswahl = nullptr;
    QLabel* StaticText6 = nullptr;
    QPushButton *Eingabe_ok = nullptr, *EingabeEnde = nullptr, *Loeschen = nullptr;
    QTimer *bearbeitung = nullptr, *waehrung_setzen = nullptr, *Timer1 = nullptr, *Timer2 = nullptr;

protected:
    void schliessen_schritte() override;
    int erlaubte_breite(int breite) const override;

private:
    void CreateControls() override;
    void controls_verbinden() override;
    void Event_Open();
    void feste_texte_belegen();
    // Date and amount as the currency check reads them; a fault is reported at once.
    Buchungs_formular::Betrag_und_datum datum_und_betrag(bool melden);
    bool waehrungs_meldung_ = false;  // a date or amount message is open
    void zusatzbetraege_laden(const Buchungs_formular::Geladene_buchung& g);
    void ende_der_aenderung(const buchungs_zeiger& neu, qint64 nummer);

    Dienstprogramme::Eingabe_sitzung sitzung_;
    bool in_aufbau_ = true;
};
