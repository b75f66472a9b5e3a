#pragma once
// The internal data window: the stored fields of one household item or account of the
// working year or the year before, listed raw; a timer lists again when the working year
// asks for it. Opens the test window and the first-run setup window.
#include "ui/fenster/fenster_schale.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

#include "ui/fenster/fenster_layout.h"

class KAVELO_daten;

class ueberpruefung : public QWidget {
public:
    // The open window, or a new one (built and visible).
    static ueberpruefung* instanz();

    QRadioButton* haushalt = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QTreeWidget* auswahl = nullptr;
    QTreeWidget* anzeige = nullptr;
    QPushButton* datenuebernahme = nullptr;
    QTreeWidget* anzeige2 = nullptr;
    QLineEdit* Position = nullptr;
    QLineEdit* wert = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* neue_werte = nullptr;
    QCheckBox* vorjahr = nullptr;
    QPushButton* PushButton3 = nullptr;
    QCheckBox* postenanzeige = nullptr;
    QPushButton* PushButton9 = nullptr;
    QPushButton* PushButton11 = nullptr;

    int w_typ = 0;
    int index = 0;

    void haushalt_Action() { belege_mit_haushalts_daten(); }
    void RadioButton2_Action() { belege_mit_konto_daten(); }
    void auswahl_Change();
    void Timer1_Action() { neue_auflistung(); }
    void neue_werte_Action();
    void vorjahr_Action();
    void PushButton9_Action();
    void PushButton11_Action();

    void mache_auflistung();
    void neue_auflistung();
    void belege_mit_haushalts_daten();
    void belege_mit_konto_daten();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    ueberpruefung();
    void Event_Open();
    void belegen(int typ);
    void spalten_setzen();
    void auswahl_aufgeben();

    fenster_layout::Anker_liste anker_;

private:
    Fenster_schale schale_{this};
};
