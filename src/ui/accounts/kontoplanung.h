#pragma once
// The account planning window: the balance forecast on private copies of the working year
// (Kontovorschau). Four pages: the accounts and their balances with the target date, planned
// standing orders, planned bookings and the sums per account and month. Any number of these
// windows can be open; none writes into the working year.
#include "ui/fenster/fenster_schale.h"
#include "core/planning/kontovorschau.h"
#include "core/program/dienstprogramme_speichern.h"
#include "ui/fenster/fenster_layout.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class Kontodaten;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QTimer;
class QTreeWidget;

class Kontoplanung : public QMainWindow {
public:
    // A new window on the working year; nullptr without one. The window deletes itself
    // when closed.
    static Kontoplanung* neues_fenster();
    ~Kontoplanung() override;

    Kontovorschau& plan() { return plan_; }

    // --- Controls ---
    QTabWidget* TabPanel1 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    std::array<QComboBox*, 2> jahr{};
    QComboBox* auflistungsart = nullptr;
    QTreeWidget* kontostaende = nullptr;
    std::array<QLabel*, 17> StaticText1{};
    QGroupBox* GroupBox2 = nullptr;
    QLineEdit* ziel_datum = nullptr;
    QPushButton* berechnen = nullptr;
    std::array<QLineEdit*, 2> Datumeingabe{};
    std::array<QLineEdit*, 2> Texteingabe{};
    std::array<QLineEdit*, 2> Betragseingabe{};
    std::array<QComboBox*, 3> Waehrungswahl{};
    std::array<QComboBox*, 2> Quellkonto{};
    std::array<QComboBox*, 2> Zielkonto{};
    std::array<QCheckBox*, 2> Gutschrift{};
    QTimer* checke_zellen = nullptr;
    std::array<QCheckBox*, 2> Zinsbuchung{};
    std::array<QPushButton*, 2> buchen{};
    std::array<QPushButton*, 2> buchung_loeschen{};
    std::array<QPushButton*, 2> Formular_loeschen{};
    std::array<QTreeWidget*, 2> buchungen_und_dauerauftraege{};
    QLineEdit* wiederholung_alle = nullptr;
    QComboBox* monat_tag_wahl = nullptr;
    QLineEdit* letztes_ausfuehrungsdatum = nullptr;
    std::array<QTreeWidget*, 1> Kontenanzeige{};
    QLabel* aktuelles_datum = nullptr;
    QPushButton* uebernehme_konto = nullptr;
    QPushButton* kontodaten_bearbeiten = nullptr;
    QTreeWidget* summen_list = nullptr;
    QTreeWidget* listungs_konten = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    std::array<QComboBox*, 2> jahr_von_bis{};
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText4 = nullptr;
    QPushButton* summen_list_ausfuehren = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    std::array<QCheckBox*, 2> waehlen{};
    QTimer* periodic = nullptr;

    // --- State ---
    int gewaehltes_konto = 0;      // internal number of the account chosen in Kontenanzeige; 0 none
    bool daten_verfuegbar_flag = false;
    std::array<QString, 2> waehrung{};  // per form, the currency the typed amount is in
    std::array<int, 4> x_y{};      // the frame as restored
    // The account data window opened on the plan; gone when it closed.
    QPointer<Kontodaten> konto_fenster;

    // --- Methods ---
    void initialisiere_fenster();
    void kontostaende_anzeigen(int element);
    void konto_uebernahme();
    void kontenanzeigen_aufdatieren();
    void buchungen_anzeigen(int form);
    void dauerauftraege_ueberpruefen();
    void eingabefelder_belegen(int zeile, int form, int kopie_index);
    void buchung_bearbeiten(int form);
    void loesche_buchung(int form);
    void eingabefelder_loeschen(int form);
    void berechne_neue_kontostaende();
    void berechnung_beginnen();
    void monats_kontostaende(int konto_nr, int erster_monat);
    void jahres_kontostaende(int konto_nr);
    void liste_summen();
    void checke_auswahl();

    // --- Handlers ---
    void TabPanel1_Change(int seite);
    void jahr_Change(int element);
    void auflistungsart_Change();
    void berechnen_Action();
    void Waehrungswahl_Change(int element);
    void Quellkonto_Change(int element);
    void buchen_Action(int form);
    void Formular_loeschen_Action(int form);
    void buchungen_und_dauerauftraege_Change(int form);
    void Kontenanzeige_Change();
    void uebernehme_konto_Action();
    void kontodaten_bearbeiten_Action();
    void summen_list_ausfuehren_Action();
    void ScrollBar1_ValueChanged();
    void waehlen_Action(int element);
    bool _sub_men_export_Action(int index);
    bool _DateiDrucken_Action();
    void Event_EnableMenuItems();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Kontoplanung();
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void AddMenuHandlers();
    void Event_Open();
    void Event_Close();
    // Records the place when it differs from the stored one (at close and before a save).
    void lage_merken();
    void listen_spalten_setzen();
    void summen_position();
    Kontovorschau::Formular formular(int form) const;
    void knoepfe_setzen(int form);
    void jahr_anhaengen(int jahr);

    Kontovorschau plan_;
    QWidget* inhalt_ = nullptr;    // the content area the layout's coordinates refer to
    bool belegt_ = false;          // the program fills or clears controls
    bool geschlossen_ = false;
    // The preview is made on copies of the year it opened on: a change of working year ends it.
    int jahreswechsel_nr_ = 0;
    // Signed on once the stored place is read: a save writes the window's place as it is now.
    std::optional<Dienstprogramme::Vor_dem_speichern> vor_dem_speichern_;
    fenster_layout::Anker_liste anker_; // following the content area

private:
    Fenster_schale schale_{this};
};
