#pragma once
// The preferences window: data folder, data password, automatic saving, display, home currency,
// fonts, file output, account question, car data units, error protocol and tax categories.
// One instance at a time; at a first start it is shown modally.
#include "ui/fenster/fenster_schale.h"
#include "core/app/einstellungen_formular.h"
#include "core/app/schluesselbund_item.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class QTreeWidget;

class Einstellungen : public QDialog {
    Q_OBJECT
public:
    // The open preferences window, or a new one, filled and not yet shown.
    static Einstellungen* instanz();
    static Einstellungen* offen();
    ~Einstellungen() override;

    // The password window behind the check box "Passwortabfrage bei Programmstart". It replaces
    // neues_passwort_ergebnis and passwort_aktiv_flag_neu and ticks or unticks the box. While
    // none is installed the box stays as the stored value says.
    using Passwort_fenster = std::function<void(Einstellungen&)>;
    static void passwort_fenster_setzen(Passwort_fenster fenster);
    // "Abbruch" before any settings were written ends the program.
    static inline bool programm_ende_verlangt = false;

    // --- Properties ---
    QString neues_passwort_ergebnis;
    bool passwort_aktiv_flag_neu = false;
    // The keychain change chosen in the password window, carried out by the take-over.
    std::optional<schluesselbund::Auftrag> schluesselbund_auftrag;
    bool fenster_offen_flag = false;
    QString alter_pfad;
    // The form as it was filled on opening: after a switch to data found elsewhere the user is
    // told when other changes were made in it.
    einstellungen_formular::Formular formular_beim_oeffnen;

    // --- Controls ---
    QTabWidget* Prefs = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPushButton* Verzeichniswahl = nullptr;
    QLineEdit* Verzeichnis = nullptr;
    QCheckBox* passwort = nullptr;
    QCheckBox* Speichern_alle = nullptr;
    QLineEdit* Minuten = nullptr;
    QLabel* StaticText3 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QRadioButton* Monats_jahr_ist = nullptr;
    QRadioButton* Monats_ist_soll = nullptr;
    QRadioButton* jahres_ist_soll = nullptr;
    QCheckBox* zeige_summenueberschreitung_an = nullptr;
    QLabel* StaticText14 = nullptr;
    QComboBox* listbox_linien_darstellung = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLabel* StaticText2 = nullptr;
    QComboBox* eurowaehrungen = nullptr;
    QComboBox* Waehrungs_auswahl = nullptr;
    std::array<QLineEdit*, 3> waehrung_ein{};
    QLabel* StaticText4 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText8 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QCheckBox* seitenweise_ausgabe = nullptr;
    QLineEdit* zeilen_anzahl = nullptr;
    QLabel* StaticText6 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    QCheckBox* buchungs_abfrage = nullptr;
    QLabel* StaticText15 = nullptr;
    QComboBox* Anzeige_autodaten = nullptr;
    QLabel* StaticText16 = nullptr;
    QComboBox* eingabe_autodaten = nullptr;
    QCheckBox* fehler_protokoll_off_on = nullptr;
    QGroupBox* GroupBox7 = nullptr;
    QComboBox* fontauswahl = nullptr;
    QComboBox* fontgroesse = nullptr;
    QComboBox* auswahltextgroesse = nullptr;
    QLabel* StaticText11 = nullptr;
    QLabel* StaticText12 = nullptr;
    QLabel* StaticText13 = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    QTreeWidget* steuertext_eingabe = nullptr;
    QCheckBox* Vorzeichenanzeige = nullptr;
    QPushButton* eingabe_ok = nullptr;
    QPushButton* abbruch = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

    // --- Handlers ---
    void Verzeichniswahl_Action();
    void Verzeichnis_TextChange();
    void passwort_Action();
    void Waehrungs_auswahl_Change();
    void fontauswahl_Change();
    void fontgroesse_Change();
    void auswahltextgroesse_Change();
    void eingabe_ok_Action();
    void abbruch_Action();
    void Timer1_Action();
    void Timer2_Action();

    // Takes the settings over and closes the window; a refused value is told and the window stays.
    void bearbeite_eingabe();
    void formular_initialisieren();
    // Acts on the folder shown in Verzeichnis. False when a save or a move of the years failed
    // and the folder stays as it was.
    bool neuer_datei_pfad();
    // The form's values.
    einstellungen_formular::Formular formular() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    Einstellungen();
    void Layout();
    void _CreateControls0();
    void _CreateControls1();
    void Event_Open();
    void listen_fuellen();

private:
    Fenster_schale schale_{this};
};

// The question whether data found in a newly chosen data folder are to be used.
class gueltige_daten_gefunden : public QDialog {
    Q_OBJECT
public:
    static gueltige_daten_gefunden* instanz();
    QLabel* StaticText1 = nullptr;
    QPushButton* PushButton1 = nullptr; // "Nein"
    QPushButton* PushButton2 = nullptr; // "Ja"
    QLabel* Canvas1 = nullptr;
    void PushButton1_Action();
    void PushButton2_Action();

private:
    explicit gueltige_daten_gefunden(QWidget* eltern);
};
