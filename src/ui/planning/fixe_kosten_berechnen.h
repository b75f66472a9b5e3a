#pragma once
// The fixed-cost dialog: what the standing orders add to every household item for the rest
// of the year or for one year from a date, on a copy of the working year as it is when the
// computation starts.
#include "ui/fenster/fenster_schale.h"
#include <QDialog>

#include <functional>
#include <memory>

class Fixe_kosten_rechnung;
class KAVELO_daten;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class fixe_kosten_berechnen : public QDialog {
public:
    // The open dialog, or a new one over the working year (nullptr when no year is loaded).
    static fixe_kosten_berechnen* instanz();
    static bool offen();

    // Takes the computed copy and lists its household item sums. Until a listing window is
    // installed here the menu item stays disabled.
    using Auflistung = std::function<void(std::unique_ptr<KAVELO_daten>)>;
    static void auflistung_setzen(Auflistung auflistung);
    static bool auflistung_vorhanden();

    ~fixe_kosten_berechnen() override;

    QRadioButton* Rest_jahr = nullptr;
    QRadioButton* ganzes_jahr = nullptr;
    QLineEdit* datum_eingabe = nullptr;
    QLabel* StaticText1 = nullptr;
    QPushButton* berechnen = nullptr;
    QPushButton* Abbruch = nullptr;

    void berechnung_durchfuehren();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    fixe_kosten_berechnen();
    void Rest_jahr_Action();
    void ganzes_jahr_Action();
    void berechnen_Action();
    void Abbruch_Action();

private:
    Fenster_schale schale_{this};
};
