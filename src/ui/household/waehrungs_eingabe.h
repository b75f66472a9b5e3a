#pragma once
// The rate and currency entry window: daily rates of a month and the rate import on the
// first tab, the currency definitions on the second. One instance at a time.
#include "ui/fenster/fenster_schale.h"
#include "core/model/kurs_eingabe.h"
#include "core/model/waehrungs_definition.h"
#include "ui/fenster/fenster_layout.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class waehrungs_eingabe : public QWidget {
    Q_OBJECT
public:
    // The open window, or a new one, shown.
    static waehrungs_eingabe* instanz();
    // Opens the record-format window for a rate file; installed by the import formats.
    static std::function<void()> importformat_oeffnen;

    ~waehrungs_eingabe() override;

    // --- Controls ---
    QTabWidget* TabPanel1 = nullptr;
    QComboBox* waehrungs_auswahl = nullptr;
    std::array<QLineEdit*, 4> waehrung_ein{};
    QLabel* statictext6 = nullptr;
    QLabel* StaticText7 = nullptr;
    QLabel* StaticText8 = nullptr;
    QPushButton* waehrungsuebernahme = nullptr;
    QPushButton* loeschen = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* waehrungs_anzeige = nullptr;
    QComboBox* waehrungswahl2 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;
    QPushButton* tagesuebernahme = nullptr;
    QTableWidget* anzeige = nullptr;
    QComboBox* zeitauswahl = nullptr;
    QPushButton* Import = nullptr;
    QPushButton* loesche_import = nullptr;
    QPushButton* beende_import = nullptr;

    // --- State ---
    int waehrungs_index = -1;
    std::vector<int> waehrungs_indizes{-1};
    int gewaehlter_monat = 0;
    int maximaler_aktueller_monat = 0;
    int gewaehltes_jahr = 0;
    int start_juldat = 0;
    bool import_flag = false;
    bool mit_waehrungs_flag = false;

    // --- Methods ---
    void belege_anzeige_mit_kursen();
    bool uebernehme_neue_eingaben();
    // Shows the rows of a rate file; an empty text asks for the file.
    void import_daten_auswerten(const QString& text, const QString& beschreibung);
    void heading_aendern(int spalten);

    // The definition form behind the second tab.
    const Waehrungs_definition& definition() const { return form_; }

protected:
    void belege_zeitraum();
    void resizeEvent(QResizeEvent* e) override;

private:
    waehrungs_eingabe();
    void erstelle_controls();

    void waehrungs_auswahl_Open();
    void waehrungs_auswahl_Change(int zeile);
    void waehrungsuebernahme_Action();
    void loeschen_Action();
    void waehrungswahl2_Open();
    void waehrungswahl2_Change(int zeile);
    void zeitauswahl_Change(int zeile);
    void anzeige_Open();
    void anzeige_CellLostFocus(int zeile, int spalte);
    void anzeige_Change();
    void tagesuebernahme_Action();
    void Import_Action();
    void loesche_import_Action();
    void beende_import_Action();

    void zeige_auswahl();
    void zeige_felder();
    void setze_zeilen(const std::vector<kurs_eingabe::Zeile>& zeilen, bool tage);
    // The shares of the columns widened where a cell needs it in the font it is shown in (a
    // refused date bold), from the room the others have to spare.
    void spalten_einpassen();
    std::vector<kurs_eingabe::Zeile> lies_zeilen() const;
    void import_beenden();

    Waehrungs_definition form_;
    QString datums_reihenfolge_;
    bool fuellt_ = false;
    bool jahr_fehlt_ = false;
    fenster_layout::Anker_liste anker_;
    static QPointer<waehrungs_eingabe> instanz_;

private:
    Fenster_schale schale_{this};
};
