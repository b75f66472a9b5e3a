// The kind "erststart": the program starts without its settings file, as on a new computer
// whose data folder holds the household's years. The first start's preferences: the data
// folder chosen by its button, "Ja" to the valid data found there; then the main window left
// untouched: its date check runs as after every start, and the clock's midnight comes at once
// (the kind "mitternacht" checks the working year, the day and the main window's date).
#include "zufall/zufalls_treiber.h"

#include "core/base/felder_dim.h"
#include "ui/household/haushalts_window.h"
#include "ui/programm/einstellungen.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace zufall {

bool Treiber::erststart_handeln() {
    if (erststart_phase_ >= 4) return false;
    auto* e = dynamic_cast<Einstellungen*>(QApplication::activeModalWidget());
    // The main window up, nothing else touched: its date check runs as after every start, and
    // the clock's midnight comes now.
    if (erststart_phase_ == 3) {
        Haushalts_window* h = Haushalts_window::instanz();
        if ((!h || !h->isVisible() || QApplication::activeModalWidget()) && ++erststart_versuche_ < 2000) return true;
        erststart_phase_ = 4;
        if (!h || !h->isVisible() || Felder_dim::neuer_start) return false;
        const bool laeuft = h->datum_ueberpruefung_qt && h->datum_ueberpruefung_qt->isActive();
        protokoll(QStringLiteral("-- nach dem ersten Start: die Datumsprüfung des Hauptfensters %1")
                      .arg(laeuft ? QStringLiteral("läuft") : QStringLiteral("läuft nicht")));
        if (!laeuft)
            fehlschlagen(QStringLiteral("ZUFALL-ERSTSTART: nach dem ersten Start über \"gültige Daten gefunden\" läuft die "
                                        "Datumsprüfung des Hauptfensters nicht: es folgt dem Datum nicht"));
        mitternacht_bei_ = std::min(mitternacht_bei_, aktionen_.load());
        return false;
    }
    // After "Ja" the preferences close by themselves once the data are loaded. The step ends
    // here: an action in the main window before the check (an editing window stops the timer)
    // would leave it untouched no more.
    if (erststart_phase_ == 2) {
        if ((e || QApplication::activeModalWidget()) && ++erststart_versuche_ < 2000) return true;
        erststart_phase_ = 3;
        erststart_versuche_ = 0;
        protokoll(QStringLiteral("-- der erste Start %1").arg(e ? QStringLiteral("steht noch in den Einstellungen")
                                                                 : QStringLiteral("ist durch die Einstellungen")));
        return true;
    }
    if (erststart_phase_ == 0) {
        if (!e || !Felder_dim::neuer_start || !e->Verzeichniswahl->isVisible()) return true;
        erststart_phase_ = 1;
        ordner_antwort_ = vorgaben_.ordner_ziel;
        ++aktionen_;
        ++arten_[QStringLiteral("erststart_ordner")];
        protokoll(QStringLiteral("#%1 [Einstellungen des ersten Starts] Knopf \"%2\" (Ordner %3)")
                      .arg(aktionen_.load())
                      .arg(e->Verzeichniswahl->text(), vorgaben_.ordner_ziel));
        QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
        return true;
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* frage = dynamic_cast<gueltige_daten_gefunden*>(w); frage && frage->isVisible()) {
            erststart_phase_ = 2;
            erststart_versuche_ = 0;
            ++aktionen_;
            ++arten_[QStringLiteral("erststart_gefunden")];
            protokoll(QStringLiteral("#%1 [gültige Daten gefunden] Knopf \"%2\"").arg(aktionen_.load()).arg(frage->PushButton2->text()));
            QTest::mouseClick(frage->PushButton2, Qt::LeftButton);
            return true;
        }
    // The preferences stand without the question: the user picks again.
    if (e && Felder_dim::neuer_start && ++erststart_versuche_ < 40) {
        if (erststart_versuche_ % 10 == 0) erststart_phase_ = 0;
        return true;
    }
    erststart_phase_ = 3;
    return true;
}

} // namespace zufall
