#pragma once
// The save progress window: one shared instance while a save runs.
#include "core/app/speicher_fortschritt.h"

#include <QLabel>
#include <QProgressBar>
#include <QPointer>
#include <QWidget>

class speicher_anzeige : public QWidget, public speicher_fortschritt::Fenster {
public:
    // The open window, or a new one (built, opened and shown).
    static speicher_anzeige* instanz();
    static bool offen();

    QProgressBar* ProgressBar1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* anzeige = nullptr;

    // One record written: moves the bar when the counter passes the next step.
    void aufdatieren();

    // speicher_fortschritt::Fenster
    speicher_fortschritt::Schritte& schritte() override { return schritte_; }
    void text(const QString& text) override;
    void maximum(int maximum) override;
    void wert(int wert) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    speicher_anzeige();
    void Event_Open();
    speicher_fortschritt::Schritte schritte_;
};
