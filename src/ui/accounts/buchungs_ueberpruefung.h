#pragma once
// The booking review: the bookings of one account not yet reconciled on its side, ticked
// against a bank statement and marked as reconciled, with an edit form in which a listed
// booking is changed or deleted or a new one entered. One window at a time. The list and its
// balance are the core's Buchungs_ueberpruefung::Liste; the form's rules the entry-form
// model's.
#include "core/accounts/pruef_liste.h"
#include "core/model/fensterbearbeitung.h"
#include "core/program/buchungs_formular.h"
#include "core/program/dienstprogramme_speichern.h"
#include "ui/fenster/fenster_layout.h"
#include "ui/formular/formular_fenster.h"
#include "ui/formular/formular_zustand.h"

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
#include <optional>

class KAVELO_daten;
class such_ergebnisse;
class waehrungs_betraege;
class QDialog;

class buchungs_ueberpruefung final : public Formular_fenster,
                                     public Einmal_offen<buchungs_ueberpruefung>,
                                     public Fensterbearbeitung::Gefundene_buchungen_fenster,
                                     public formular_begleiter::Buchungs_zustand,
                                     public formular_begleiter::Formular_felder,
                                     public formular_begleiter::Auto_felder {
public:
    ~buchungs_ueberpruefung() override;

    // The open review; created and opened on the working year when none is open (nullptr
    // without a working year).
    static buchungs_ueberpruefung* instanz();
    // The quit road: the ticks of an open review become reconciliation marks before the
    // program asks whether to save.
    static void offene_haken_uebernehmen();

    // --- Registry ---
    int such_slot() const override { return such_index; }
    such_ergebnisse* suchergebnis() override { return suchergebnis_; }
    void zeile_neu_schreiben(int zeile) override { belege_anzeige_zeile(nullptr, zeile, 2); }
    void zeile_entfernen(int zeile) override { belege_anzeige_zeile(nullptr, -zeile - 1, 2); }

    // --- List and account ---
    void Konto_Change();
    void anzeige_Change();
    void anzeige_CellAction(QTreeWidgetItem* zeile, int spalte);
    void daten_suche();
    void buchungen_anzeigen();
    void belege_anzeige_zeile(const index_datum* buchung, int zeile, int modus);
    void kontostand_berechnen(int zeile);
    void bearbeitete_daten_uebernehmen();
    void alle_ankreuzen_Action();
    void AngekreuzteBuchungen_weg_Action();
    void bearbeitungsende_Action();

    // --- Edit form ---
    void buchung_bearbeiten();
    void eingabe_felder_belegen();
    void eingabefelder_loeschen();
    void pop_ups_neu_belegen();
    // After a change of the base data: the pop-ups refilled, the choices kept.
    void basisdaten_neu_belegen() override;
    void untertypen_belegen();
    void anderes_jahr(int jahr);
    void Waehrungswahl_Change();
    void Streckenwahl_Change();
    void Liter_Meilen_Change();
    void Quellkonto_Change();
    void Zielkonto_Change();
    void haushaltsposten_Change();
    void untertyp_Change();
    void Formular_loeschen_Action();
    void buchen_Action();
    void bearbeitung_Action();
    void buchung_loeschen_Action();
    void bearbeite_eingabe();
    void aenderung_bearbeiten();
    void Timer1_Action();
    void checke_zusatzwaehrungsanzeige();
    void fehler_anzeige(const zerlegter_datensatz& satz);
    Buchungs_formular::Felder formular_felder() const;

    // --- State ---
    KAVELO_daten* speicher = nullptr;
    int such_index = 0;
    int neues_konto = 0;
    int bearbeitetes_konto = 0;
    int gewaehltes_konto = 0;
    QString e_konto;
    int anzeige_index = -1;
    int datensatz_gewaehlt_nr = 0;
    int index_auf_datensatz = 0;
    buchungs_zeiger gewaehlter_datensatzn;
    buchungs_zeiger datensatz_neu;
    int gewaehltes_jahr = 0;
    bool vorjahres_flag = false;
    QString waehrung;
    std::array<QString, 3> posten_betraege;
    int gewaehlter_haushaltsposten = 0;
    std::vector<int> untertypen;
    int guthaben_posten = 0;
    int fenster_nr = Fensterbearbeitung::k_kein_fenster;
    QPointer<QDialog> fehlerfenster;  // the last error list shown

    const Buchungs_ueberpruefung::Liste& liste() const { return liste_; }
    double z_konto_stand() const { return liste_.kontostand(); }

    // --- Controls ---
    QGroupBox* GroupBox1 = nullptr;
    QTreeWidget* anzeige = nullptr;
    std::array<QLabel*, 4> StaticText1_{};
    QLabel* StaticText1(int element) const
    {
        return element >= 0 && element < 4 ? StaticText1_[static_cast<std::size_t>(element)] : nullptr;
    }
    QComboBox* Konto = nullptr;
    QLineEdit* Betragsanzeige = nullptr;
    QGroupBox* box1 = nullptr;
    QLabel *StaticText4 = nullptr, *StaticText9 = nullptr, *StaticText10 = nullptr;
    QLabel *StaticText11 = nullptr, *StaticText12 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QComboBox *Quellkonto = nullptr, *Zielkonto = nullptr, *haushaltsposten = nullptr, *untertyp = nullptr;
    QLabel *StaticText5 = nullptr, *StaticText6 = nullptr, *StaticText7 = nullptr, *StaticText8 = nullptr;
    QPushButton *buchung_loeschen = nullptr, *Formular_loeschen = nullptr, *buchen = nullptr;
    QTimer* bearbeite_antwort = nullptr;
    QPushButton *alle_ankreuzen = nullptr, *bearbeitungsende = nullptr;
    QTimer *Timer1 = nullptr, *bearbeitung = nullptr;
    QPushButton* AngekreuzteBuchungen_weg = nullptr;

protected:
    void schliessen_schritte() override;
    void nach_groessenaenderung() override;

private:
    struct Sitzung;
    buchungs_ueberpruefung(KAVELO_daten& jahr, std::unique_ptr<Sitzung> sitzung);
    void CreateControls() override;
    void controls_verbinden() override;
    void Event_Open();
    // Records the place when it differs from the stored one (at close and before a save).
    void lage_merken();
    void initialisiere_fenster();
    void zeile_darstellen(int zeile);
    void betragsanzeige_setzen();
    void timer1_starten();
    KAVELO_daten& formjahr() const;
    Buchungs_ueberpruefung::Gefunden& gefunden();

    Buchungs_ueberpruefung::Liste liste_;
    such_ergebnisse* suchergebnis_ = nullptr;
    std::array<int, 4> x_y{};
    std::unique_ptr<Sitzung> sitzung_;
    // Signed on once the stored place is read: a save writes the window's place as it is now.
    std::optional<Dienstprogramme::Vor_dem_speichern> vor_dem_speichern_;
    bool in_aufbau_ = true;
    bool zeilen_ruhe_ = false;   // rows written by code: no tick event
    bool waehrungs_meldung_ = false;
};
