#pragma once
// The desk calculator: a floating window with digit, operator and memory keys, a choice of
// 2 to 4 decimals and a pop-up that hands the displayed number to a signed-on field.
#include "ui/fenster/fenster_schale.h"
#include "core/program/dienstprogramme_speichern.h"
#include "core/tools/rechner_rechnung.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include <array>

class Rechner : public QWidget, private Rechner_ansicht {
public:
    // A digit key; its index is its digit, 10 the decimal point.
    class Ziffer : public QPushButton {
    public:
        Ziffer(int index, QWidget* eltern) : QPushButton(eltern), index(index) {}
        const int index;
    };
    // An operator key; its caption is the operation.
    class OperatorTaste : public QToolButton {
    public:
        OperatorTaste(int index, QWidget* eltern) : QToolButton(eltern), index(index) {}
        const int index;
    };

    // The open calculator, or a new one (built, opened and visible).
    static Rechner* instanz();
    static bool offen();
    ~Rechner() override;

    QPushButton* ziffer(int i) const { return i >= 0 && i < 11 ? ziffern_[i] : nullptr; }
    QToolButton* operator_knopf(int i) const { return i >= 0 && i < 12 ? operatoren_[i] : nullptr; }
    QLineEdit* Anzeige = nullptr;
    QToolButton* gleich = nullptr;
    QLabel* memory = nullptr;
    QComboBox* nachkommastellen = nullptr;
    QComboBox* uebergabe = nullptr;

    Rechner_rechnung& rechnung() { return rechnung_; }
    // Refills the hand-over pop-up from the signed-on fields.
    void datiere_uebergabe_felder_auf();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Rechner();
    void Event_Open();
    void Event_Close();
    // Writes the window's place into its entry when it differs from the one read at opening.
    void lage_merken();
    void uebergabe_Change(int zeile);
    bool taste(QKeyEvent* e, bool im_anzeigefeld);

    // Rechner_ansicht
    QString ziffer_text(int index) const override;
    QString anzeige() const override { return Anzeige->text(); }
    void anzeige_setzen(const QString& text) override { Anzeige->setText(text); }
    void memory_setzen(const QString& text) override { memory->setText(text); }
    QString nachkommastellen_text() const override { return nachkommastellen->currentText(); }
    void fokus_abgeben() override { setFocus(); }
    void schliessen() override { close(); }
    bool befehlstaste() const override { return befehl_; }

    Rechner_rechnung rechnung_{*this};
    std::array<Ziffer*, 11> ziffern_{};
    std::array<OperatorTaste*, 12> operatoren_{};
    std::array<int, 4> fenster_koordinaten{0, 0, 0, 0};
    bool befehl_ = false;
    bool geschlossen_ = false;
    // A save while the window is open writes its place as it is now (the quit saves before
    // the window closes).
    Dienstprogramme::Vor_dem_speichern vor_dem_speichern_{[this] { lage_merken(); }};

private:
    Fenster_schale schale_{this};
};
