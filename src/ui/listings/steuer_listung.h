#pragma once
// The tax listing: the tax-relevant bookings of a chosen year, narrowed to one tax category,
// amounts in a chosen currency; export in a record format and printing. One instance. The rows
// are read through the working year as it is when they are listed.
#include "ui/fenster/fenster_schale.h"
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTreeWidget>
#include <QWidget>

#include <array>
#include <vector>

class KAVELO_daten;
class such_ergebnisse;

class steuer_listung final : public QWidget {
public:
    steuer_listung();
    ~steuer_listung() override;

    // The open instance, else a new one.
    static steuer_listung* instanz();

    void mache_auflistung();

    // --- Handlers ---
    void jahr_Change();
    void steuerwahl_Change();
    void waehrungswahl_Change();
    void Event_EnableMenuItems();
    bool _sub_men_export_Action(int eintrag);
    bool _DateiDrucken_Action();

    // The search record of the window's result slot, nullptr before the open step.
    such_ergebnisse* suchergebnis() const;

    // --- Properties ---
    int such_index = -1;
    QString such_typ = QStringLiteral("0");
    QString waehrung;

    // --- Controls ---
    QWidget* inhalt = nullptr;  // the controls below the menu bar
    QTreeWidget* anzeige = nullptr;
    QComboBox *jahr = nullptr, *steuerwahl = nullptr, *waehrungswahl = nullptr;
    std::array<QLabel*, 3> StaticText1{};

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void CreateControls();
    void anzeige_Open();
    void jahr_Open();
    void steuerwahl_Open();
    void waehrungswahl_Open();
    void Event_Open();
    void spalten_anpassen();

    std::vector<QStringList> zeilen_;
    bool geschlossen_ = false;
    bool offen_ = false;  // the open step has run
    int jahreswechsel_nr_ = 0;  // a change of working year offers the new year

private:
    Fenster_schale schale_{this};
};
