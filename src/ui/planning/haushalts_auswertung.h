#pragma once
// The household evaluation window: plan against actual of one household item month by month
// on the first page, the year's income against its expenses on the second, in a chosen
// currency and year; exports and reports through the shared "Datei" submenus.
#include "ui/fenster/fenster_schale.h"
#include <QWidget>

#include <array>
#include <memory>

class KAVELO_daten;
class Fenster_menue;
class QComboBox;
class QLabel;
class QTabWidget;
class QTreeWidget;

class Haushalts_auswertung : public QWidget {
public:
    // The open window, or a new one on a copy of the working year (nullptr without a year).
    static Haushalts_auswertung* instanz();
    static bool offen();
    ~Haushalts_auswertung() override;

    QComboBox* Auswahl = nullptr;
    QComboBox* waehrungs_anzeige = nullptr;
    QComboBox* auflistungsjahr = nullptr;
    QTabWidget* TabPanel1 = nullptr;
    std::array<QTreeWidget*, 2> anzeige{};
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;

    // The year data shown: the window's copy of the working year, or a loaded year; nullptr
    // when that year has left the year list.
    KAVELO_daten* speicher() const;
    int maximaler_monat = 0;
    QString anzeige_waehrung;
    int gewaehltes_jahr = 0;
    int aktuelles_jahr = 0;
    int gewaehlter_typ = 0;

    void initialisiere_fenster();
    void uebernehme_daten();
    void belege_aus_ein();
    void belege_mit_daten(int posten);
    void lade_neues_jahr(int zeile);
    // The shared menu entries while the window is in front; menue_zurueckgeben gives them
    // back to the other windows. Without a menu, the application's.
    void Event_EnableMenuItems();
    void Event_EnableMenuItems(Fenster_menue* m);
    void menue_zurueckgeben(Fenster_menue* m);
    bool _sub_men_export_Action(int index);
    bool _sub_men_speichern_als_Action(int index);
    // art 0 the item shown, 1 all items; other values do nothing.
    void export_(int art);
    void einzel_posten_export();
    void sammel_posten_export();
    void asc_ausgabe_gesamt();
    void asc_ausgabe_posten();

protected:
    void changeEvent(QEvent* e) override;

private:
    Haushalts_auswertung();
    void _CreateControls0();
    void menues_verbinden();
    void menue_zurueckgeben();
    void auflistungsjahr_Open();
    // The years offered and the copy shown go over to the new working year.
    void arbeitsjahr_gewechselt();
    void anzeige_Open(QTreeWidget* liste);
    void waehrungs_anzeige_Change();
    void TabPanel1_Change(int seite);
    void posten_fuellen();
    int jahr_gezeigt() const { return aktuelles_jahr - gewaehltes_jahr; }

    QWidget* inhalt_ = nullptr;
    std::unique_ptr<KAVELO_daten> kopie_;
    int jahreswechsel_nr_ = 0;
    int geladenes_jahr_ = 0;  // the year shown when it is not the copy
    bool menue_geliehen_ = false;
    bool belegt_ = false;     // pop-ups being filled by code

private:
    Fenster_schale schale_{this};
};
