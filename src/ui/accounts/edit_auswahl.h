#pragma once
// The booking change window: the bookings of one month of the current or the previous year,
// for the household or one account; a chosen booking is loaded into the entry form and
// changed or deleted. The form's rules are the entry-form model's (Buchungs_formular), the
// applying is Buchungs_aenderung's; this window shows them on its pop-ups and list.
#include "core/model/eingabe_sitzung.h"
#include "core/model/eingabe_sperre.h"
#include "core/model/fensterbearbeitung.h"
#include "core/program/buchungs_formular.h"
#include "core/program/buchungs_formular_waehrung.h"
#include "core/program/dienstprogramme_speichern.h"
#include "core/settings/dienstprogramme_auto_speichern.h"
#include "ui/fenster/fenster_layout.h"
#include "ui/formular/formular_fenster.h"
#include "ui/formular/formular_zustand.h"
#include "core/model/buchungs_zeiger.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class KAVELO_daten;
class index_datum;
class such_ergebnisse;
class waehrungs_betraege;
class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;

class edit_auswahl final : public Formular_fenster,
                           public Einmal_offen<edit_auswahl>,
                           public Fensterbearbeitung::Gefundene_buchungen_fenster,
                           public formular_begleiter::Buchungs_zustand,
                           public formular_begleiter::Formular_felder,
                           public formular_begleiter::Auto_felder {
public:
    // The open window, or a new one (built, not shown).
    static edit_auswahl* instanz();
    // The menu road: saves, opens the window over the working year and prepares its form.
    static void menue_oeffnen();
    ~edit_auswahl() override;

    // --- Methods ---
    void bringe_ins_fenster(int zeile);
    void initialisiere_Formular();
    void aenderung_bearbeiten();
    void bearbeite_gewaehlten_posten();
    void anderes_jahr(int jahr);
    void pop_ups_neu_belegen(bool vorjahr);
    // After a change of the base data: the pop-ups refilled, the choices kept.
    void basisdaten_neu_belegen() override;
    void formular_pop_ups_belegen(KAVELO_daten& jahr, const Fensterbearbeitung::Popup& konten);
    void eingabefelder_belegen();
    void untertypen_belegen();
    void eingabefelder_loeschen();
    void bearbeite_eingabe();
    void suche_daten();
    void checke_zusatzwaehrungsanzeige();
    void fehler_anzeige(const zerlegter_datensatz& satz);

    // --- Control handlers ---
    void anzeige_Change();
    void auswahl_Change();
    void jahr_Change();
    void monat_Change();
    void Posten_suchen_Action();
    void Waehrungswahl_Change();
    void einheit_Change(QComboBox* box, QLineEdit* feld, bool menge, int zeile);
    void Quellkonto_Change();
    void Zielkonto_Change();
    void haushaltsposten_Change();
    void untertyp_Change();
    void buchung_loeschen_Action();
    void Formular_loeschen_Action();
    void buchen_Action();
    void ende_der_bearbeitung_Action();
    void waehrung_setzen_Action();
    void checke_waehrungsbetraege_Action();
    void bearbeitung_Action();
    void Event_EnableMenuItems() override;

    // --- The registry's view ---
    int such_slot() const override { return suchergebnis_index; }
    such_ergebnisse* suchergebnis() override;
    void zeile_neu_schreiben(int zeile) override;
    void zeile_entfernen(int zeile) override;

    // --- Properties ---
    int fenster_nr = Fensterbearbeitung::k_kein_fenster;
    int gewaehltes_jahr = 0;
    KAVELO_daten* speicher = nullptr;
    bool vorjahres_flag = false;
    bool gestartet_flag = false;
    int gewaehlter_haushaltsposten = 0;
    std::vector<int> untertypen{0, 0};
    int anzeige_index = 0;
    int aktuelles_jahr = 0;
    int suchergebnis_index = -1;
    buchungs_zeiger gewaehlter_datensatzn;
    buchungs_zeiger datensatz_neu;
    QString waehrung;
    std::array<QString, 3> posten_betraege;
    std::array<int, 4> x_y{};
    int guthaben_posten = 0;
    bool jahres_flag_geaendert = false;
    QPointer<QDialog> fehlerfenster;  // the last error list shown

    // --- Controls ---
    QTreeWidget* anzeige = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QComboBox *auswahl = nullptr, *jahr = nullptr, *monat = nullptr;
    QPushButton* Posten_suchen = nullptr;
    std::array<QLabel*, 10> StaticText1{};
    QGroupBox* box1 = nullptr;
    QLabel* StaticText10 = nullptr;
    QLabel* StaticText8 = nullptr;
    QLabel *StaticText11 = nullptr, *StaticText12 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QComboBox *Quellkonto = nullptr, *Zielkonto = nullptr, *haushaltsposten = nullptr, *untertyp = nullptr;
    QPushButton *buchung_loeschen = nullptr, *Formular_loeschen = nullptr, *buchen = nullptr,
                *ende_der_bearbeitung = nullptr;
    QTimer *waehrung_setzen = nullptr, *checke_waehrungsbetraege = nullptr, *bearbeitung = nullptr;

protected:
    void schliessen_schritte() override;
    void nach_groessenaenderung() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    edit_auswahl();
    void Layout();
    void CreateControls() override;
    void _CreateControls0();
    void _CreateControls1();
    void controls_verbinden() override;
    void Event_Open();
    // Records the place when it differs from the stored one (at close and before a save).
    void lage_merken();
    // The data set whose lists the form shows: the previous year while it is chosen.
    KAVELO_daten* formular_jahr() const;
    // The data set that holds a booking of that date: speicher or its previous year.
    KAVELO_daten* jahr_der_buchung(int datum) const;
    void spaltenbreiten_setzen();
    // Empties list and found list, letting a loaded booking go.
    void liste_leeren();
    void zeile_schreiben(int zeile, const index_datum& buchung);
    void check_planen();
    Buchungs_formular::Felder formular_felder() const;
    void zusatz_laden(const Buchungs_formular::Geladene_buchung& g);
    void begleiter_schliessen();
    waehrungs_betraege* begleiter();
    // Position of the loaded booking in the found list, by identity (by number when the
    // registry replaced the element), -1 when it is no longer listed.
    int gefundene_position() const;

    Dienstprogramme::Eingabe_sitzung sitzung_;
    std::optional<Dienstprogramme::Eingabe_sperre> sperre_;
    std::optional<Dienstprogramme::Auto_speichern_pause> pause_;
    // Signed on once the stored place is read: a save writes the window's place as it is now.
    std::optional<Dienstprogramme::Vor_dem_speichern> vor_dem_speichern_;
    bool im_aufbau_ = true;
    bool waehrungs_meldung_ = false;
};
