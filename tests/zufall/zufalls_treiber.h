#pragma once
// A seeded driver of the running program: from a timer it acts step by step as a user does,
// in the active window, its menu bar, its open menu or the question in front (also while a
// modal dialog runs its own event loop), and keeps the last actions for a report.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <pthread.h>
#include <random>
#include <thread>

class KAVELO_daten;
class index_datum;
class Haushalts_eingabe;
class depot_uebersicht;
class QMenu;
class QWidget;

namespace zufall {

struct Vorgaben {
    std::uint64_t saat = 1;
    int aktionen = 300;
    int takt_ms = 5;    // pause between two actions
    int haenger_s = 15; // a step that gives no new step for this long is a hang
};

// The bookings a year holds, one text each (date, accounts, item, cents, text), sorted.
QStringList buchungs_schluessel(const KAVELO_daten& jahr);
QString buchungs_schluessel_von(const index_datum& b);

// The log of the last actions; kept in fixed buffers so that the crash handler can print it.
void protokoll(const QString& zeile);
void protokoll_ausgeben();
// Prints the log and the stack on SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT, then dies of it;
// SIGUSR2 (sent by the watch for hangs) prints the stack of the program's thread and aborts.
void absturz_melden_einrichten();

class Treiber : public QObject {
public:
    explicit Treiber(const Vorgaben& vorgaben);
    ~Treiber() override;

    // The first step comes once the start window has closed.
    void starten();
    // Stops the watch for hangs (the run is over).
    void anhalten();
    // The stand of each year file as the run found it before the program started.
    void ausgangsstand(const QString& pfad, const QStringList& buchungen);

    // Random numbers of the run: 0 .. n-1.
    int zufall(int n);

    int aktionen() const { return aktionen_; }
    bool ende_erreicht() const { return ende_phase_; }
    // The year files and the bookings they held at their last save that the run saw.
    const std::map<QString, QStringList>& gespeichert() const { return gespeichert_; }
    int speicherungen() const { return speicherungen_; }
    // Called when the run saw a save (the new stand is in gespeichert()).
    void bei_speicherung(std::function<void()> f) { bei_speicherung_ = std::move(f); }
    // Takes the stand of every year file: a file that changed, or a year the program now calls
    // saved, holds what the year holds in memory.
    void speicherstaende_pruefen();

private:
    void schritt();
    void handeln();
    void ende_handeln();
    // False, with the run ended, when no window has shown for a while: the user could not go on.
    bool fenster_da();
    // A window that has just come up is awaited until the window manager makes it the active
    // one, as a user waits for it (300 ms at most; so also while no window is active); true
    // while waiting.
    bool neues_fenster_abwarten();

    void im_menue(QMenu* menue);
    void im_popup(QWidget* popup);
    void im_dialog(QWidget* dialog);
    void im_fenster(QWidget* fenster);

    void menue_oeffnen(QWidget* fenster);
    void kuerzel_tippen(QWidget* fenster);
    void taste_zufaellig(QWidget* fenster);
    void text_tippen(QWidget* fenster);
    void klick_zufaellig(QWidget* fenster, bool doppelt);
    void knopf_druecken(QWidget* fenster);
    void anderes_fenster();
    bool fenster_mit_menue_oeffnen();
    bool menue_eintrag_waehlen(QWidget* fenster, const QString& menue, const QString& eintrag);
    void buchung_tippen(Haushalts_eingabe* eingabe);
    void editieren(QWidget* fenster);
    void aktien_buchen(depot_uebersicht* depot);

    void waechter();

    Vorgaben vorgaben_;
    std::mt19937_64 zufall_;
    std::atomic<int> aktionen_{0};
    int warte_schritte_ = 0;
    bool ende_phase_ = false;
    bool menue_offen_beenden_ = false;
    bool strg_w_im_menue_ = false;
    int rueckwaerts_im_menue_ = 0;
    int menue_oeffnungen_ = 0;
    long long menue_offen_bis_ms_ = 0;
    long long ende_beginn_ms_ = 0;
    long long beenden_verlangt_ms_ = 0;
    int beenden_versuche_ = 0;
    QList<QPointer<QWidget>> bekannte_fenster_;
    long long warten_seit_ms_ = 0;
    int ende_warten_ = 0;
    int ende_antworten_ = 0;

    std::map<QString, QString> datei_marken_;
    std::map<QString, bool> als_gespeichert_gemeldet_;
    std::function<void()> bei_speicherung_;
    long long ohne_fenster_seit_ms_ = 0;
    int getippte_buchungen_ = 0;
    std::map<QString, QStringList> gespeichert_;
    int speicherungen_ = 0;

    pthread_t programm_faden_;
    std::atomic<long long> puls_{0};
    std::atomic<bool> wacht_{true};
    std::thread waechter_;
};

} // namespace zufall
