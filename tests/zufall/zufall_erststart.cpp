// The kind "erststart": the program starts without its settings file, as on a new computer
// whose data folder holds the household's years. The first start's preferences: the data
// folder chosen by its button, "Ja" to the valid data found there; then the main window left
// untouched: its date check runs as after every start, and the clock's midnight comes at once
// (the kind "mitternacht" checks the working year, the day and the main window's date).
// An empty folder chosen instead: "OK" in the preferences, "Fertig mit Einrichten" in the setup
// window, the main window untouched over the clock's month end, then a booking typed in its
// entry panel with the day alone ("1"): it is booked on the new month's first day.
#include "zufall/zufalls_treiber.h"

#include "core/base/felder_dim.h"
#include "core/model/kavelo_daten.h"
#include "ui/household/haushalts_window.h"
#include "ui/programm/einrichtungs_window.h"
#include "ui/programm/einstellungen.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace zufall {

namespace {

// After the first start's main window is up: its date check runs, as after every start.
bool datumspruefung_laeuft(Haushalts_window* h) {
    return h->datum_ueberpruefung_qt && h->datum_ueberpruefung_qt->isActive();
}

} // namespace

bool Treiber::erststart_handeln() {
    if (erststart_einrichtung_ && erststart_phase_ >= 1) return erststart_einrichten();
    if (erststart_phase_ >= 4) return false;
    auto* e = dynamic_cast<Einstellungen*>(QApplication::activeModalWidget());
    // The main window up, nothing else touched: its date check runs as after every start, and
    // the clock's midnight comes now.
    if (erststart_phase_ == 3) {
        Haushalts_window* h = Haushalts_window::instanz();
        if ((!h || !h->isVisible() || QApplication::activeModalWidget()) && ++erststart_versuche_ < 2000)
            return true;
        erststart_phase_ = 4;
        if (!h || !h->isVisible() || Felder_dim::neuer_start) return false;
        const bool laeuft = datumspruefung_laeuft(h);
        protokoll(QStringLiteral("-- nach dem ersten Start: die Datumsprüfung des Hauptfensters %1")
                      .arg(laeuft ? QStringLiteral("läuft") : QStringLiteral("läuft nicht")));
        if (!laeuft)
            fehlschlagen(QStringLiteral(
                "ZUFALL-ERSTSTART: nach dem ersten Start über \"gültige Daten gefunden\" läuft die "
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
        protokoll(QStringLiteral("-- der erste Start %1")
                      .arg(e ? QStringLiteral("steht noch in den Einstellungen")
                             : QStringLiteral("ist durch die Einstellungen")));
        return true;
    }
    if (erststart_phase_ == 0) {
        if (!e || !Felder_dim::neuer_start || !e->Verzeichniswahl->isVisible()) return true;
        erststart_phase_ = 1;
        // A folder without a year of the household: the setup road.
        erststart_einrichtung_ =
            QDir(vorgaben_.ordner_ziel).entryList({QStringLiteral("KAVELO????.kvd")}, QDir::Files).isEmpty();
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
            protokoll(QStringLiteral("#%1 [gültige Daten gefunden] Knopf \"%2\"")
                          .arg(aktionen_.load())
                          .arg(frage->PushButton2->text()));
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

bool Treiber::erststart_einrichten() {
    const auto fehler = [this](const QString& was) {
        fehlschlagen(
            QStringLiteral("ZUFALL-ERSTSTART: nach dem ersten Start über die Einrichtung %1").arg(was));
    };
    const auto aufgeben = [this](const QString& warum) {
        protokoll(QStringLiteral("-- der erste Start über die Einrichtung: ") + warum);
        erststart_phase_ = 9;
        return false;
    };
    QWidget* modal = QApplication::activeModalWidget();
    auto* e = dynamic_cast<Einstellungen*>(modal);
    Haushalts_window* h = Haushalts_window::instanz();
    // The preferences with the empty folder in their field: "OK".
    if (erststart_phase_ == 1) {
        if (!e)
            return ++erststart_versuche_ < 2000 || aufgeben(QStringLiteral("die Einstellungen stehen nicht"));
        if (QFileInfo(Felder_dim::mit_trenner(e->Verzeichnis->text())) != QFileInfo(vorgaben_.ordner_ziel)) {
            if (++erststart_versuche_ % 10 == 0) erststart_phase_ = 0;
            return erststart_versuche_ < 40 || aufgeben(QStringLiteral("der Ordner steht nicht im Feld"));
        }
        erststart_phase_ = 2;
        erststart_versuche_ = 0;
        ++aktionen_;
        ++arten_[QStringLiteral("erststart_einstellungen_ok")];
        protokoll(QStringLiteral("#%1 [Einstellungen des ersten Starts] Knopf \"%2\"")
                      .arg(aktionen_.load())
                      .arg(e->eingabe_ok->text()));
        QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
        return true;
    }
    // The setup window: "Fertig mit Einrichten".
    if (erststart_phase_ == 2) {
        Einrichtungs_window* f = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* g = dynamic_cast<Einrichtungs_window*>(w); g && g->isVisible()) f = g;
        // Its welcome text in front: closed by its close box.
        if (f && modal && modal->parentWidget() == f) {
            ++aktionen_;
            protokoll(QStringLiteral("#%1 %2Schliessfeld").arg(aktionen_.load()).arg(fenster_name(modal)));
            modal->close();
            return ++erststart_versuche_ < 2000 ||
                   aufgeben(QStringLiteral("der Willkommenstext schliesst nicht"));
        }
        if (!f || (modal && modal != f))
            return ++erststart_versuche_ < 2000 ||
                   aufgeben(QStringLiteral("das Einrichtungsfenster kommt nicht"));
        erststart_phase_ = 3;
        erststart_versuche_ = 0;
        ++aktionen_;
        ++arten_[QStringLiteral("erststart_einrichtung")];
        protokoll(
            QStringLiteral("#%1 [Einrichtung] Knopf \"%2\"").arg(aktionen_.load()).arg(f->Weiter->text()));
        QTest::mouseClick(f->Weiter, Qt::LeftButton);
        return true;
    }
    // The main window up, untouched: its date check runs; the clock's month end comes now.
    if (erststart_phase_ == 3) {
        if (!h || !h->isVisible() || modal || Felder_dim::neuer_start)
            return ++erststart_versuche_ < 2000 ||
                   aufgeben(QStringLiteral("kein Hauptfenster nach der Einrichtung"));
        protokoll(
            QStringLiteral("-- nach der Einrichtung: die Datumsprüfung des Hauptfensters %1")
                .arg(datumspruefung_laeuft(h) ? QStringLiteral("läuft") : QStringLiteral("läuft nicht")));
        if (!datumspruefung_laeuft(h))
            fehler(
                QStringLiteral("läuft die Datumsprüfung des Hauptfensters nicht: es folgt dem Datum nicht"));
        mitternacht_bei_ = std::min(mitternacht_bei_, aktionen_.load());
        // (No booking before the jump: the window stays untouched.)
        morgen_versuche_ = 8;
        erststart_phase_ = 4;
        erststart_versuche_ = 0;
        return true;
    }
    // Over the jump until the date check ran since (or gave up waiting), nothing touched.
    if (erststart_phase_ == 4) {
        if (!(mitternacht_phase_ == 3 || (mitternacht_phase_ == 2 && mitternacht_ms_ == 0))) {
            mitternacht_handeln();
            return ++erststart_versuche_ < 40000 || aufgeben(QStringLiteral("die Uhr sprang nicht"));
        }
        erststart_phase_ = 5;
        erststart_versuche_ = 0;
        return true;
    }
    // A booking typed in the main window's entry panel, the day alone.
    if (erststart_phase_ == 5) {
        if (!h || !h->isVisible() || modal || QApplication::activePopupWidget())
            return ++erststart_versuche_ < 2000 ||
                   aufgeben(QStringLiteral("kein freies Hauptfenster nach dem Sprung"));
        ++aktionen_;
        if (!h->Datumeingabe->isVisible()) {
            protokoll(QStringLiteral("#%1 %2Eingabe öffnen").arg(aktionen_.load()).arg(fenster_name(h)));
            klick(h->eingabe_oeffnen_schliessen, h->eingabe_oeffnen_schliessen->rect().center());
            return ++erststart_versuche_ < 20 ||
                   aufgeben(QStringLiteral("die Eingabe des Hauptfensters geht nicht auf"));
        }
        erststart_buchung_ = QStringLiteral("Erster Tag %1").arg(vorgaben_.start);
        const QString betrag =
            QStringLiteral("%1,%2").arg(1 + zufall(500)).arg(zufall(100), 2, 10, QLatin1Char('0'));
        ++arten_[QStringLiteral("erststart_buchung")];
        protokoll(QStringLiteral("#%1 %2Buchung am Tag \"1\", %3, \"%4\"")
                      .arg(aktionen_.load())
                      .arg(fenster_name(h), betrag, erststart_buchung_));
        erststart_phase_ = 6;
        erststart_versuche_ = 0;
        hauptfenster_buchen(h, QStringLiteral("1"), erststart_buchung_, betrag);
        return true;
    }
    // Booked on the clock's new day, the first of its month.
    if (erststart_phase_ == 6) {
        if (modal)
            return ++erststart_versuche_ < 4000 ||
                   aufgeben(QStringLiteral("eine Meldung steht nach der Buchung"));
        const QDate danach = QDate::fromString(vorgaben_.uhr_danach, QStringLiteral("yyyyMMdd"));
        const KAVELO_daten* jahr =
            Felder_dim::haushalts_daten.empty() ? nullptr : Felder_dim::haushalts_daten[0].get();
        if (jahr)
            for (const auto& b : jahr->index_feld)
                if (b && !b->dauer_auftrags_flag && b->e_text.text() == erststart_buchung_) {
                    const int soll = danach.year() * 10000 + danach.month() * 100 + danach.day();
                    protokoll(
                        QStringLiteral("-- die Buchung \"%1\" am %2").arg(erststart_buchung_).arg(b->datum));
                    if (b->datum != soll)
                        fehler(QStringLiteral("und dem Sprung der Uhr auf den %1 ist die Buchung mit dem Tag "
                                              "\"1\" am %2 gebucht")
                                   .arg(danach.toString(QStringLiteral("dd.MM.yyyy")))
                                   .arg(b->datum));
                    erststart_phase_ = 9;
                    return false;
                }
        if (++erststart_versuche_ < 400) return true;
        fehler(
            QStringLiteral(
                "und dem Sprung der Uhr bucht die Eingabe des Hauptfensters \"%1\" mit dem Tag \"1\" nicht")
                .arg(erststart_buchung_));
    }
    return false;
}

} // namespace zufall
