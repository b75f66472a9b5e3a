#pragma once
// The currency calculator: an amount in one currency converted into another at today's
// rates. "Schliessen" hides the window with its contents; the close box ends it.
#include "ui/fenster/fenster_schale.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <array>

class waehrungs_rechner : public QWidget {
public:
    // The existing calculator, shown or hidden, or a new one (built and visible).
    static waehrungs_rechner* instanz();

    QLineEdit* betrag(int i) const { return i >= 0 && i < 2 ? betrag_[i] : nullptr; }
    QComboBox* Waehrung(int i) const { return i >= 0 && i < 2 ? waehrung_[i] : nullptr; }
    QLabel* Text(int i) const { return i >= 0 && i < 4 ? text_[i] : nullptr; }
    QPushButton* berechnen = nullptr;
    QPushButton* schliessen = nullptr;
    QPushButton* clear = nullptr;

    bool nicht_aufdatieren_flag = false;
    int start_eurowaehrungen = 0;

    void berechne_waehrung();

protected:

private:
    waehrungs_rechner();
    void Waehrung_Open(QComboBox* menue);
    void Waehrung_Change();

    std::array<QLineEdit*, 2> betrag_{};
    std::array<QComboBox*, 2> waehrung_{};
    std::array<QLabel*, 4> text_{};

private:
    Fenster_schale schale_{this};
};
