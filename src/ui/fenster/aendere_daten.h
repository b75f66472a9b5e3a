#pragma once
// The year-change window: a title, one line and a busy bar while the year change runs.
#include <QDialog>
#include <QLabel>
#include <QProgressBar>

class aendere_daten : public QDialog {
public:
    // The open window, or a new one (built, opened and shown).
    static aendere_daten* instanz();

    QLabel* StaticText1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

private:
    aendere_daten();
};
