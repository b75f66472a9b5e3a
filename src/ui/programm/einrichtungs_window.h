#pragma once
// The first-run setup window: the household items and accounts the first year starts with,
// each kept as one row string, edited in two forms. One instance at a time.
#include "ui/fenster/fenster_schale.h"
#include "core/model/einrichtungs_zeilen.h"

#include <QDialog>
#include <QPointer>

#include <array>

class anzeige_window;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;
class Zeilen_zieh_liste;

class KAVELO_daten;

class Einrichtungs_window : public QDialog {
    Q_OBJECT
public:
    // The open setup window, or a new one with its opening run (not shown).
    static Einrichtungs_window* instanz();
    static QString k_txt_start_erklaerung() { return einrichtungs_zeilen::k_txt_start_erklaerung(); }
    ~Einrichtungs_window() override;

    // --- Controls ---
    Zeilen_zieh_liste* hausposten_auswahl = nullptr;
    QToolButton* neuer_haushaltsposten = nullptr;
    QToolButton* loesche_haushaltsposten = nullptr;
    QGroupBox* hausposten_eingaben = nullptr;
    QLineEdit* Name_haushaltsposten = nullptr;
    QGroupBox* unterposten = nullptr;
    std::array<QLineEdit*, 6> unter_posten{};
    QComboBox* haushaltsposten_art = nullptr;
    QLineEdit* gefahrene_strecke = nullptr;
    QComboBox* Streckenwahl = nullptr;
    QPushButton* posten_loeschen = nullptr;
    QPushButton* keine_uebernahme = nullptr;
    QPushButton* eingabe_ok = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText11 = nullptr;
    QLabel* StaticText12 = nullptr;
    Zeilen_zieh_liste* konten_auswahl = nullptr;
    QToolButton* neues_konto = nullptr;
    QToolButton* loesche_konto = nullptr;
    QGroupBox* kontodaten_eingaben = nullptr;
    QLineEdit* Name_konto = nullptr;
    QPushButton* konto_eingabe_ok = nullptr;
    QPushButton* konto_loeschen = nullptr;
    QPushButton* keine_uebernahme_konto = nullptr;
    QLabel* StaticText3 = nullptr;
    QTabWidget* kontotabpanel = nullptr;
    QLineEdit* kontostand = nullptr;
    QComboBox* waehrung = nullptr;
    QComboBox* kontoart = nullptr;
    QComboBox* Zinsperiode = nullptr;
    QComboBox* Zinsuebernahmeperiode = nullptr;
    QLineEdit* sollzinssatz = nullptr;
    QLineEdit* habenszinssatz = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* StaticText6 = nullptr;
    QLabel* tiptext = nullptr;
    QLabel* StaticText7 = nullptr;
    QLabel* zinstext1 = nullptr;
    QLabel* zinstext11 = nullptr;
    QLabel* StaticText8 = nullptr;
    QLabel* StaticText9 = nullptr;
    QLabel* StaticText10 = nullptr;
    QCheckBox* bilanziert = nullptr;
    QLabel* tiptext1 = nullptr;
    QPushButton* Weiter = nullptr;
    QTimer* hausposten_timer = nullptr;
    QTimer* konto_timer = nullptr;
    QPushButton* PushButton1 = nullptr;

    // --- State ---
    QStringList haushaltsposten_vorgaben;
    QStringList Bankposten_vorgaben;
    int gewaehlter_haus_posten = 0;
    int gewaehlter_bank_posten = 0;
    bool freigabe_flag = false;
    bool neuer_haushaltsposten_flag = false;
    bool neues_konto_flag = false;

    // --- Handlers and methods ---
    void hausposten_auswahl_Change();
    // A dropped row: moves its stored row and answers the list row it belongs at, -1 when fixed.
    int hausposten_auswahl_DragReorderRows(int alt, int neu);
    void neuer_haushaltsposten_Action();
    void loesche_haushaltsposten_Action();
    void posten_loeschen_Action();
    void keine_uebernahme_Action();
    void uebernehme_haushaltsposten();
    void loesche_haus_formular();
    void belege_haushaltsposten();
    void Streckenwahl_Change(int zeile, bool umschalt);

    void konten_auswahl_Change();
    int konten_auswahl_DragReorderRows(int alt, int neu);
    void neues_konto_Action();
    void loesche_konto_Action();
    void konto_loeschen_Action();
    void keine_uebernahme_konto_Action();
    void uebernehme_konto();
    void loesche_konto_formular();
    void belege_konten();
    void StaticText6_MouseDown(bool umschalt);

    // Builds the first year from the rows, saves it and the settings and opens the main window;
    // on a failed save it says so and the setup stays open. True when it finished.
    bool Weiter_Action();
    void PushButton1_Action();
    // The items and accounts of the two lists into a freshly prepared year.
    void erstes_einrichten(KAVELO_daten& jahr);

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    Einrichtungs_window();
    void _CreateControls0();
    void _CreateControls1();
    void Event_Open();
    void init_fenster();
    void anzeige_fehler(const QString& text);
    void haushaltsposten_art_Change();
    void kontoart_Change();
    void hausposten_timer_Action();
    void konto_timer_Action();
    void waehrungen_belegen();
    void waehrung_setzen(const QString& code);
    std::array<QString, 6> unterposten_texte() const;
    void unterposten_setzen(const std::array<QString, 6>& texte);

    int streck_zeile_ = 0;
    bool fertig_ = false;
    QPointer<anzeige_window> willkommen_;  // the welcome text, shown once the window is shown

private:
    Fenster_schale schale_{this};
};
