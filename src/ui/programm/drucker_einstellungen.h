#pragma once
// The printer settings window: the four print margins in centimetres or inches, the print
// font and its size, and the page setup. One instance at a time; nothing is stored for its
// place.
#include "ui/fenster/fenster_schale.h"
#include <QDialog>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Drucker_einstellungen : public QDialog {
    Q_OBJECT
public:
    // The open printer settings window, or a new one, filled and not yet shown.
    static Drucker_einstellungen* instanz();

    // --- Properties ---
    QString ps_string_alt;
    bool update_flag = false;

    // --- Controls ---
    QGroupBox* GroupBox1 = nullptr;
    std::array<QLabel*, 7> StaticText1{};
    std::array<QLineEdit*, 4> Raender{};
    std::array<QComboBox*, 4> cm_in{};
    QPushButton* seiten_format = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* Abbruch = nullptr;
    QComboBox* schrift_groesse = nullptr;
    QComboBox* font_wahl = nullptr;

    // --- Handlers ---
    void GroupBox1_Open();
    void Raender_Open(int index);
    void cm_in_Open(int index);
    void cm_in_Change(int index);
    void seiten_format_Action();
    void ok_Action();
    void Abbruch_Action();
    void schrift_groesse_Open();
    void font_wahl_Open();

    // Takes the form into the printing settings; false when a margin was refused (the error
    // has been shown and no margin changed).
    bool neue_werte_festlegen();
    // Converts the margin field into the unit now selected in its pop-up.
    void masseinheit_umrechnen(int index);
    void initialisiere_formular();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    Drucker_einstellungen();
    void Layout();
    void _CreateControls0();
    void Event_Open();

private:
    Fenster_schale schale_{this};
};
