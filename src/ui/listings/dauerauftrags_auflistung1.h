#pragma once
// The standing-order listing: the standing orders of the working year under four filter
// pop-ups, change and delete from the list, export, printing and the text file. Listing
// instances are made one per menu choice; the change instance is the class's single
// implicit one.
#include "ui/fenster/fenster_schale.h"
#include "core/listings/dauerauftrags_auflistung.h"
#include "core/model/dauerauftrags_meldung.h"
#include "core/model/eingabe_sitzung.h"
#include "core/program/dienstprogramme_speichern.h"
#include "ui/fenster/fenster_layout.h"
#include "ui/household/dauer_eingabe.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class KAVELO_daten;

class dauerauftrags_auflistung1 final : public QWidget,
                                        public Dauer_empfaenger,
                                        public Dauerauftrags_meldung::Empfaenger {
public:
    dauerauftrags_auflistung1();
    ~dauerauftrags_auflistung1() override;

    // The implicit instance: the open one, else a new one.
    static dauerauftrags_auflistung1* instanz();
    // The menu roads: a new listing instance (kept as the newest), or the change instance
    // with the working year's date check stopped. Both list the working year at once.
    static dauerauftrags_auflistung1* Men_aufli_dauer();
    static dauerauftrags_auflistung1* Men_dauer_aend();

    // --- Methods ---
    void einzeilige_listung();
    void belege_filter();
    void Filter_anwenden();
    // Opens the order of the first selected row in the change window of this listing.
    void buchung_bearbeiten();
    void datei_ausgabe(int breite);

    // --- Handlers ---
    void anzeige_DoubleClick();
    // The context menu's items: "edt" changes, "loe" deletes the selected order.
    void anzeige_ContextualMenuAction(const QString& tag);
    void Export_Action();
    void wende_filter_an_Action() { Filter_anwenden(); }
    void loesche_filter_Action();
    void Timer1_Action();
    void Timer2_Action();
    void Event_EnableMenuItems();
    bool _sub_men_speichern_als_Action(int eintrag);
    bool _DateiDrucken_Action();

    // The change window of this listing closed.
    void dauer_eingabe_geschlossen(bool geaendert) override;
    // Any year's standing orders changed: this listing's year lists again.
    void dauerauftraege_geaendert(KAVELO_daten& jahr) override;

    // --- Properties ---
    KAVELO_daten* speicher = nullptr;
    bool kein_schliessen_flag = false;
    bool posten_bearbeitet = false;
    bool bearbeitungs_flag = false;
    QPointer<dauer_eingabe> zielfenster;
    int fenster_nr = -1;
    bool auflistungs_flag = false;
    QString fenster_typ;
    bool auswahl_filter_erlaubt_flag = false;
    Dauerauftrags_auflistung::Filter filter;

    // --- Controls ---
    QWidget* inhalt = nullptr;  // the controls below the menu bar
    QTreeWidget* anzeige = nullptr;
    QPushButton* Export = nullptr;
    QTimer *Timer1 = nullptr, *Timer2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    std::array<QComboBox*, 4> filter_pop_up{};
    QLabel *zeitraum_popup1 = nullptr, *zeitraum_popup = nullptr, *zeitraum_popup11 = nullptr,
           *zeitraum_popup12 = nullptr;
    QPushButton *wende_filter_an = nullptr, *loesche_filter = nullptr;

    // The order of each row, as listed.
    const std::vector<Dauerauftrags_auflistung::Zeile>& zeilen() const { return zeilen_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void CreateControls();
    void anzeige_Open();
    void Event_Open();
    void Event_Close();
    // Records the place when it differs from the stored one (at close and before a save).
    void lage_merken();
    void spalten_anpassen();
    void kontextmenue(const QPoint& p);
    // The year listed while it is still loaded, else nullptr.
    KAVELO_daten* jahr() const;
    // The rows selected, in list order.
    std::vector<int> gewaehlte_zeilen() const;

    std::array<int, 4> x_y{};
    std::vector<Dauerauftrags_auflistung::Zeile> zeilen_;
    std::array<Dauerauftrags_auflistung::Filter_popup, 4> popups_;
    fenster_layout::Anker_liste anker_;
    QPointer<dauer_eingabe> aenderungsfenster_;  // kept by dauer_eingabe::auftrag_bearbeiten
    Dienstprogramme::Eingabe_sitzung sitzung_;   // the date check this instance stopped
    bool geschlossen_ = false;
    int jahreswechsel_nr_ = 0;  // a change of working year lists the new one
    // Signed on once the stored place is read: a save writes the window's place as it is now.
    std::optional<Dienstprogramme::Vor_dem_speichern> vor_dem_speichern_;

private:
    Fenster_schale schale_{this};
};

namespace Konstanten_definitionen {
// The newest listing instance (none at start); closed ones count as none.
extern QPointer<dauerauftrags_auflistung1> dauerauftrags_auflistung;
} // namespace Konstanten_definitionen
