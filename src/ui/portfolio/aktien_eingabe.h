#pragma once
// The share and price entry window: a share's prices of one month on the first tab, its
// master data on the second, and the review of imported prices in the same list. One
// instance at a time.
#include "ui/fenster/fenster_schale.h"
#include "core/finance/import_spalten.h"
#include "core/import/import_daten.h"
#include "ui/fenster/fenster_layout.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <limits>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTimer;

class aktien_eingabe : public QWidget {
    Q_OBJECT
public:
    // The open window, or a new one, shown and in front.
    static aktien_eingabe* instanz();
    // The share-price import run (file and field assignment); the Import button is enabled
    // only while one is installed.
    static std::function<Import_daten()> kurs_import;

    // The open window's revaluation of the depot accounts, as its closing runs it (the quit
    // road takes it before it asks, so that a save writes the new values).
    static void offene_bewertung_uebernehmen();

    ~aktien_eingabe() override;

    // --- Controls ---
    QComboBox* aktienwahl = nullptr;
    QComboBox* Waehrungswahl = nullptr;
    QTabWidget* TabPanel1 = nullptr;
    QComboBox* zeitauswahl = nullptr;
    QTableWidget* anzeige = nullptr;
    QPushButton* tagesuebernahme = nullptr;
    std::array<QLineEdit*, 5> aktien_ein{};  // name, ISIN, WKN, current price, symbol
    QPushButton* aktienuebernahme = nullptr;
    QPushButton* loeschen = nullptr;
    QLabel* statictext6 = nullptr;
    QLabel* StaticText7 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* monat = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* StaticText5 = nullptr;
    QPushButton* kurse_loeschen = nullptr;
    QCheckBox* anwahl = nullptr;
    QPushButton* Import = nullptr;
    QLabel* StaticText8 = nullptr;
    QLabel* StaticText2 = nullptr;

    // --- State ---
    int aktien_index = 0;
    int gewaehlter_monat = 0;
    int maximaler_aktueller_monat = 0;
    int gewaehltes_jahr = 0;
    int start_juldat = 0;
    bool geaendert_flag = false;
    QString waehrung;
    bool import_flag = false;
    Import_daten import_data;
    import_spalten::Spalten spalten;  // e_heading, i_heading, w_format and nur_kurs_daten of the review
    int zeile_in_bearbeitung = 0;
    int m_datum_zeitauswahl = 0;
    // The earliest day a price was taken over for since the window opened; k_kein_kurs: none.
    static constexpr int k_kein_kurs = std::numeric_limits<int>::max();
    int m_min_datum = k_kein_kurs;
    bool neue_kurse_uebernommen_flag = false;

    // Shows the records of an import run for review (the Import button's road once the run
    // is back). A run without records ends import mode and changes nothing visible.
    void import_anzeigen(Import_daten lauf);

    void belege_anzeige_mit_kursen();
    bool uebernehme_neue_eingaben();
    void belege_zeitraum();
    void import_daten_uebernehmen();
    void belege_anzeige_mit_importdaten();
    void belege_aktien_daten();
    void ueberpruefe_anzahl_nutzer();
    void heading_aendern(int modus);
    QString berechne_spaltenbreite(int breite, int format, const QString& schrift, int groesse);
    void fehler_anzeige(int modus);

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    aktien_eingabe();
    void erstelle_controls();

    void aktienwahl_Change();
    void Waehrungswahl_Open();
    void Waehrungswahl_Change();
    void zeitauswahl_Change(int zeile);
    void anzeige_CellLostFocus(int zeile, int spalte);
    void anzeige_Open();
    void tagesuebernahme_Action();
    void aktienuebernahme_Action();
    void loeschen_Action();
    void kurse_loeschen_Action();
    void anwahl_Action();
    void Import_Action();
    void Event_Open();
    void Event_Close();

    void depot_bewerten() const;
    void aktien_pop_up_belegen(int aktien_nr = 0);
    void nur_kurse_zuordnen();
    void breiten_setzen(const QString& breiten);
    void liste_folgt();
    QStringList kurs_texte() const;
    void arbeitsjahr_gewechselt();

    std::vector<bool> rechts_;  // review columns aligned right
    QStringList gezeigt_;  // price texts as the list was filled
    bool fuellt_ = false;
    fenster_layout::Anker_liste anker_;
    QTimer* groesse_fertig_ = nullptr;
    int jahreswechsel_nr_ = 0;
    static QPointer<aktien_eingabe> instanz_;

private:
    Fenster_schale schale_{this};
};
