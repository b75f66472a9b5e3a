#pragma once
// The data password window: switches the data password on, changes it, switches it off and
// chooses whether the system keychain keeps it. It works on the pending password state of
// the preferences window that opened it; the keychain change it chooses is carried out when
// the preferences are taken over.
#include "ui/fenster/fenster_schale.h"
#include <QDialog>
#include <QPointer>

class Einstellungen;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class passwort_eingabe : public QDialog {
    Q_OBJECT
public:
    // The open password window, or a new one.
    static passwort_eingabe* instanz(QWidget* eltern);
    // The handler of the preferences window's check box "Passwortabfrage bei Programmstart":
    // opens the window on the pending state of that preferences window.
    static void oeffnen(Einstellungen& einstellungen);

    // --- Properties ---
    QPointer<Einstellungen> einstellungsfenster;
    QString neues_passwort;
    int fehler_zaehler = 0;
    QString altes_pw_ergebnis;
    QString altes_passwort;
    bool schluesselbund_alt_flag = false;

    // --- Controls ---
    QLineEdit* pw_eingabe = nullptr;
    QLineEdit* neues_pw_1 = nullptr;
    QLineEdit* neues_pw_wiederholung = nullptr;
    QPushButton* abbruch = nullptr;
    QPushButton* pw_inaktiv = nullptr;
    QPushButton* pw_aktiv = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;
    QTimer* pruefe_altes_pw = nullptr;
    QTimer* pruefe_neues_pw = nullptr;
    QTimer* pruefe_pw_wiederholung = nullptr;
    QCheckBox* Schluesselbund = nullptr;

    // --- Handlers ---
    // The three fields start their check timer on every change the user makes.
    void pw_eingabe_KeyDown();
    void neues_pw_1_KeyDown();
    void neues_pw_wiederholung_KeyDown();
    void abbruch_Action();
    void pw_inaktiv_Action();
    void pw_aktiv_Action();
    void pruefe_altes_pw_Action();
    void pruefe_neues_pw_Action();
    void pruefe_pw_wiederholung_Action();
    void Schluesselbund_Open();
    void Schluesselbund_Action();

    // Chooses the keychain change that the take-over of the preferences carries out: keep the
    // password in the keychain, or delete the item.
    void schluesselbund_bearbeiten(bool behalten, const QString& passwort);

    // Whether a keychain answered when the window opened.
    bool schluesselbund_erreichbar() const { return schluesselbund_da_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // A check still waiting for its timer runs first, so that Tab reaches the field it opens.
    bool focusNextPrevChild(bool next) override;

private:
    explicit passwort_eingabe(QWidget* eltern);
    void Layout();
    void _CreateControls0();
    void Event_Open();
    // The preferences window's check box follows its pending state.
    void haken_nach_vorgabe();
    void schluesselbund_freigeben(bool an);

    bool schluesselbund_da_ = false;

private:
    Fenster_schale schale_{this};
};
