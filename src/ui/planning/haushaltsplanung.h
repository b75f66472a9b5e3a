#pragma once
// The household plan window: plan sums per item and month on the first page, planned
// bookings and planned standing orders on the other two, all on a private copy of the
// working year (Haushaltsplan).
#include "ui/fenster/fenster_schale.h"
#include "core/planning/haushaltsplan.h"
#include "core/settings/dienstprogramme_auto_speichern.h"
#include "ui/fenster/fenster_layout.h"

#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

class haushaltsplanung : public QWidget {
public:
    // The open plan window, or a new one on the working year (nullptr without a year).
    static haushaltsplanung* instanz();
    static bool offen();
    ~haushaltsplanung() override;

    Haushaltsplan& plan() { return plan_; }

    QTabWidget* TabPanel1 = nullptr;
    // Page 1
    QGroupBox* GroupBox2 = nullptr;
    QPushButton* lade_externe_daten_knopf = nullptr;  // the control "lade_externe_daten"
    QPushButton* speicher_als = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QRadioButton* dieses_jahr = nullptr;
    QRadioButton* naechstes_jahr = nullptr;
    QPushButton* berechnen = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QComboBox* Haushaltsposten_wahl = nullptr;
    QComboBox* waehrungs_wahl = nullptr;
    std::array<QLineEdit*, 13> Fixe_kosten{};
    std::array<QLineEdit*, 13> variable_kosten{};
    std::array<QLineEdit*, 13> gesamt_kosten{};
    std::array<QLabel*, 16> monatsname{};
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText4 = nullptr;
    QLineEdit* gesamt_ausgaben = nullptr;
    QLabel* StaticText5 = nullptr;
    QLineEdit* gesamt_einnahmen = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QComboBox* loesch_auswahl = nullptr;
    QPushButton* eingaben_verwerfen = nullptr;
    QPushButton* abbruch = nullptr;
    QPushButton* gesamt_daten_uebernahme = nullptr;
    // Pages 2 and 3: member 0 planned bookings, member 1 planned standing orders
    std::array<QLineEdit*, 2> Datumeingabe{};
    std::array<QLineEdit*, 2> Texteingabe{};
    std::array<QLineEdit*, 2> Betragseingabe{};
    std::array<QLabel*, 12> StaticText1{};
    std::array<QComboBox*, 2> Waehrungswahl{};
    std::array<QComboBox*, 2> Haushaltsposten{};
    std::array<QComboBox*, 2> untertyp{};
    std::array<QPushButton*, 2> buchen{};
    std::array<QPushButton*, 2> buchung_loeschen{};
    std::array<QPushButton*, 2> Formular_loeschen{};
    std::array<QTreeWidget*, 2> buchungen_und_dauerauftraege{};
    QLineEdit* letztes_ausfuehrungsdatum = nullptr;
    QLineEdit* wiederholung_alle = nullptr;
    QComboBox* monat_tag_wahl = nullptr;

    // Window methods
    void initialisiere_fenster();
    void buchungen_anzeigen(int seite);
    void belege_anzeige_zeile(int seite, const index_datum& satz, int zeile);
    void eingabefelder_belegen(int zeile, int seite);
    void eingabefelder_loeschen(int seite);
    void buchung_bearbeiten(int seite);
    void loesche_buchung(int seite);
    void untertypen_belegen(int seite, int haushaltstyp);
    // The plan page: one item's fixed, variable and total costs of the working layer.
    void plan_eingabe_felder_belegen(int posten, bool fokus_behalten);
    void neue_summen_berechnen(int feld);
    void neue_eingaben_verwerfen(bool zuruecksetzen);
    void loesche_posten(int was);
    // The plan file: the save dialog proposes the plan year's name; pfad given, no dialog.
    void speichere_als(const QString& pfad = QString());
    void lade_externe_daten(const QString& pfad = QString());
    void neue_planungssummen_uebernehmen();
    // Typed input that the window holds and that neither the plan nor the year has taken over.
    bool eingaben_offen() const;
    int gewaehlter_haushaltsposten = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    explicit haushaltsplanung(KAVELO_daten& arbeitsjahr);
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void _CreateControls3();
    QWidget* seite(int nummer) const;
    QPoint ursprung(int seite_nummer) const;
    void listen_spalten_setzen();

    void TabPanel1_Change(int wert);
    void berechnen_Action();
    void Haushaltsposten_wahl_Change(int zeile);
    void waehrungs_wahl_Change();
    void posten_wahl_fuellen();
    void knoepfe_setzen();
    void Waehrungswahl_Change(int f);
    void Haushaltsposten_Change(int f);
    void buchungen_und_dauerauftraege_Change(int f);
    void Formular_loeschen_Action(int f);

    Dienstprogramme::Auto_speichern_pause pause_;
    KAVELO_daten& arbeitsjahr_;
    Haushaltsplan plan_;
    std::array<QString, 2> waehrung_{};
    int index_fuer_rechner_ = 0;
    int jahreswechsel_nr_ = 0;
    bool belegt_ = false;  // a form is being filled or cleared by code
    // Controls that follow the window's edges, tab pages' controls too.
    fenster_layout::Anker_liste anker_;

private:
    Fenster_schale schale_{this};
};
