#pragma once
// The question before storing an entry: are source and target account right? The user may
// change either; two equal accounts are refused. "weiter" hands the accounts back to the
// window that asked and starts its storing; Escape closes without storing.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <array>
#include <functional>

class KAVELO_daten;

class Konto_ueberpruefungs_abfrage final : public QDialog {
public:
    // Made for one request; it deletes itself when it closes.
    explicit Konto_ueberpruefungs_abfrage(QWidget* eingabe);

    // Fills both pop-ups with the accounts of jahr (the target with "kein Typ" first) and
    // selects the opener's rows; -1 leaves a pop-up without a selected row.
    void belegen(KAVELO_daten& jahr, int quelle, int ziel);

    // The opener's hand-back: selects the rows in its lists and starts its storing.
    std::function<void(int quelle, int ziel)> uebernehmen;
    QPointer<QWidget> eingabe;  // the window that asked

    QLabel* StaticText1(int index) const { return texte_.at(static_cast<std::size_t>(index)); }
    QComboBox* konto(int index) const { return konten_.at(static_cast<std::size_t>(index)); }
    QPushButton* weiter() const { return weiter_; }
    void weiter_Action();

private:
    void CreateControls();
    std::array<QLabel*, 3> texte_{};
    std::array<QComboBox*, 2> konten_{};
    QPushButton* weiter_ = nullptr;
};
