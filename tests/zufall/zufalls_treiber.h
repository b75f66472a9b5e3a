#pragma once
// A seeded driver of the running program: from a timer it acts step by step as a user does,
// in the active window, its menu bar, its open menu or the question in front (also while a
// modal dialog runs its own event loop), and keeps the last actions for a report.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <pthread.h>
#include <random>
#include <thread>
#include <vector>

class KAVELO_daten;
class index_datum;
class Haushalts_eingabe;
class Haushalts_window;
class depot_uebersicht;
class dauer_eingabe;
class edit_auswahl;
class QLineEdit;
class QMenu;
class QProcess;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace zufall {

struct Vorgaben {
    std::uint64_t saat = 1;
    int aktionen = 300;
    int takt_ms = 5;    // pause between two actions
    int haenger_s = 15; // a step that gives no new step for this long is a hang
    // The kind of this start beside the random actions: "signal" (an end signal at a random
    // moment), "ordner" (a change to the data folder ordner_ziel), "ende" (the end with a tool
    // window, the share window or a form with typed input open); empty: none.
    QString art;
    QString ordner_ziel;
    // The end road of the kind "ende" may be a signal.
    bool ende_mit_signal = true;
    // The kind "mitternacht": the program left running while its clock goes on to this day
    // (YYYYMMDD, after the start's clock) at a random action; what the date check must then
    // have done: "wechsel" (the change of year), "abgelehnt" (the new year's file refused, the
    // program stays on the old year's last day), "offen" (either, consistent) or "tag" (the
    // next day of the same year). sperre: "voll" (every write fails as on a full disk) or
    // "lesen" (every file's rename fails as in a read-only folder) from the jump on for a while.
    QString uhr_danach;
    QString mitternacht;
    QString sperre;
    // The new year's file that appears in the data folder at the clock's jump (written from the
    // copy, as by another machine's sync), not before the start, which would take that year.
    QString neues_jahr_ziel;
    QString neues_jahr_quelle;
    // A minute of the main window's timers (the date check, the automatic saving's countdown)
    // in this kind, in ms.
    int minute_ms = 400;
    // An end signal sent while the n-th question or notice of this start stands (0: none; -1:
    // the first question, one with a cancel button, once the start is done).
    int signal_bei_frage = 0;
    // An end signal while the question over a later year's missing standing orders or its
    // opening balances stands (the first of them).
    bool signal_bei_uebernahme = false;
    // The signal of the kind "signal" always over the working year's file written from outside
    // and saved at once, while the question whether to overwrite it stands.
    bool signal_aussen = false;
    // The signal of the kind "signal" while the first question before a save over the working
    // year read in part stands (the year holds a change, saved at once where no save asks first).
    bool signal_teilweise = false;
    // Pastes steered at a text area (the booking detail opened more often) from a clipboard
    // without text: an empty one, an owner with nothing or an image, or one gone.
    bool einfuegen_ohne_text = false;
    // Edits ended in the middle steered: more often a grid cell or field given a text it
    // refuses, the window then ended at once (its end button, Ctrl+W, the close box, Ctrl+Q).
    bool mitten_beenden = false;
    // The end steered past "Programmende": something left unsaved, a window other than the main
    // window in front (the booking form, a calculator), Ctrl+Q there and the quit question
    // answered "Programmende", then at once Ctrl+S in that window still open; now and then the
    // writes fail for that save, and now and then an end signal comes while its message stands.
    bool speichern_nach_ende = false;
    // A focal start: the steered road of its kind every time (the end past "Programmende" and
    // the signal over the file written from outside taken, with a booking made first where
    // nothing is unsaved; the signal early in the start).
    bool gewiss = false;
    // The year the start is to work in, as the folder gives it: the newest year file beside the
    // settings' year (einstellungsjahr); 0: not checked.
    int erwartetes_jahr = 0;
    int einstellungsjahr = 0;
    // The start's number in the run (0: a start of its own), in the texts of typed bookings:
    // a booking of an earlier start, in a year loaded later, does not pass for this one's.
    int start = 0;
    // The kind "mitternacht": the window open over the jump (zufall_fenster_mitternacht.cpp),
    // by its name; empty: drawn by weight, "aus": none.
    QString nachtfenster;
    // The kind "fremd" (another computer's start over a copy of the data folder): the days
    // (YYYYMMDD) of the bookings it types in the booking form, one after the other, before it
    // ends by Ctrl+Q and "Speichern".
    QStringList fremde_tage;
    // The kind "abbruch" at a change of folder (art "ordner"): 1 the change is the road killed,
    // 2 it comes before the clock's jump to midnight. A booking is typed before it, and the data
    // found are taken.
    int abbruch_ordner = 0;
    // The folder the start is to work in (the settings' after a kill); empty: not checked.
    QString erwarteter_ordner;
};

// The bookings a year holds, one text each (date, accounts, item, cents, text), sorted.
QStringList buchungs_schluessel(const KAVELO_daten& jahr);
// A text as the year file holds it once the program writes it (control characters as spaces).
QString wie_in_der_datei(QString text);
QString buchungs_schluessel_von(const index_datum& b);
// The file beside the run's state that names, one key a line, each booking the run's starts took
// back (deleted or changed), written before the click.
inline QString zurueckgenommen_pfad(const QString& heim) { return heim + QStringLiteral("/zufall-zurueckgenommen.txt"); }
// The file beside the run's state that names, one a line, each refused later year's file beside
// which a start went on in the year before ("Im Jahr … weiterarbeiten"), written at the answer.
inline QString daneben_weiter_pfad(const QString& heim) { return heim + QStringLiteral("/zufall-daneben-weiter.txt"); }
// Each item's year, month and sub-item sums of the year (and the totals of expenses and income)
// against what its bookings add up to (the program's replay in a copy): the figures that differ by
// a cent or more, by name, with the stored and the replayed value.
struct Summenabweichung {
    double gespeichert = 0.0;
    double nachgerechnet = 0.0;
};
std::map<QString, Summenabweichung> summen_gegen_buchungen(const KAVELO_daten& jahr);
QString summen_text(const std::map<QString, Summenabweichung>& falsch);
// The texts a message put into its template's places %1, %2, ...; empty when it is not one of them.
// plaetze is the count the reader takes: a template that no longer has as many ends the run
// (ZUFALL-INTERNER-FEHLER), so a check never goes quiet when its template changes.
QStringList teile_der_vorlage(const QString& vorlage, const QString& text, int plaetze);

// Called at the clock's jump of the kind "mitternacht", once the new year's file has come.
extern std::function<void()> beim_uhrsprung;
// Called at each step of the driver, once the start window has closed.
extern std::function<void()> bei_jedem_schritt;
// Called just before the preferences' Ok of the kind "ordner" and once it has returned (the
// change of folder done).
extern std::function<void()> vor_dem_ordnerwechsel;
extern std::function<void()> nach_dem_ordnerwechsel;

// The log of the last actions; kept in fixed buffers so that the crash handler can print it.
void protokoll(const QString& zeile);
void protokoll_ausgeben();
// A message or question the program showed, with its answer: written to the run's output at
// once and kept among the last ones, which protokoll_ausgeben() prints too.
void meldung_festhalten(const QString& zeile);
// Prints the log and the stack on SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT, then dies of it;
// SIGUSR2 (sent by the watch for hangs) prints the stack of the program's thread and aborts.
void absturz_melden_einrichten();

class Treiber : public QObject {
public:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    explicit Treiber(const Vorgaben& vorgaben);
    ~Treiber() override;

    // The first step comes once the start window has closed.
    void starten();
    // Stops the watch for hangs (the run is over).
    void anhalten();
    // The new year's file written into the folder, once (at the jump, else at the start's end).
    void neues_jahr_pflanzen();
    // The stand of each year file as the run found it before the program started.
    void ausgangsstand(const QString& pfad, const QStringList& buchungen);

    // Random numbers of the run: 0 .. n-1.
    int zufall(int n);

    int aktionen() const { return aktionen_; }
    int getippte_buchungen() const { return getippte_buchungen_; }
    bool ende_erreicht() const { return ende_phase_; }
    // The year files and the bookings they held at their last save that the run saw.
    const std::map<QString, QStringList>& gespeichert() const { return gespeichert_; }
    int speicherungen() const { return speicherungen_; }
    // Why a window that changes or deletes stored standing orders is open (empty: none is).
    QString auftragsfenster_offen();
    // The date check after the clock's jump to midnight is done (with the questions of a change of year).
    bool mitternacht_geprueft() const { return mitternacht_phase_ >= 3; }
    // The kinds of action this start did, by name.
    const std::map<QString, int>& arten() const { return arten_; }
    // A household window was shown over a year (the start did not end before it).
    bool hauptfenster_gesehen() const { return hauptfenster_gesehen_; }
    // The end signal sent, 0 when none.
    int gesendetes_signal() const { return signal_; }
    // The folder the next folder chooser answers (the kind "ordner"), taken once.
    QString ordner_antwort_nehmen();
    // A message the program showed, as the run's message service saw it: what it says is held
    // against the state after it (ZUFALL-AUSSAGE).
    void meldung_gesehen(const QString& text, const QString& erklaerung = QString());
    // Called before a question (frage: it has a cancel button) or notice is shown: the signal of
    // signal_bei_frage is sent then.
    void vor_der_meldung(const QString& text, bool frage);
    // The question over a file changed from outside, and its answer (true: overwrite).
    void aussen_frage_gesehen(const QString& pfad, bool ja);
    // The end signal came while the program was still starting.
    bool signal_im_start() const { return signal_im_start_; }
    // Every write fails (the run's --sperre), from the clock's jump until the block is lifted.
    bool schreiben_gesperrt() const { return gesperrt_; }
    // The end signal's save failed and the program stayed: its later end is the user's, who
    // leaves something unsaved only by answering the quit question "Programmende".
    bool signal_ueberstanden() const { return signal_ueberstanden_; }
    // The quit question was answered "Programmende": what was unsaved then the user dropped.
    void verworfen_gesehen() {
        if (nach_ende_phase_ == 4) nach_ende_phase_ = 5;
        verworfen_ = true;
        zuletzt_verworfen_ = true;
        verwerfen_gesagt_ = false;
    }
    bool verworfen() const { return verworfen_; }
    // A message of a save after "Programmende" that did not save (failed or declined): the end
    // goes on with the rest unsaved.
    void verwerfen_gesagt() { verwerfen_gesagt_ = true; }
    // The menu item "Speichern" has run: after "Programmende", what it left unsaved without
    // saying so is a save the user asked for and lost.
    void speichern_gewaehlt(bool ungespeichert) {
        if (zuletzt_verworfen_ && ungespeichert && !verwerfen_gesagt_) speichern_verloren_ = true;
        verwerfen_gesagt_ = false;
    }
    // "Programmende" was the user's last word on saving: a later end signal rightly saves nothing.
    bool zuletzt_verworfen() const { return zuletzt_verworfen_ && !speichern_verloren_; }
    bool speichern_verloren() const { return speichern_verloren_; }
    // What another program wrote into the file, while the file still holds just that; else empty.
    QByteArray von_aussen_unveraendert(const QString& pfad) const;
    // The stands of the working year's file written after the end signal: path, its D lines
    // and whether it holds the settings record (I line).
    struct Form {
        QString pfad;
        int auftraege = 0;
        bool einstellungen = false;
    };
    const QList<Form>& formen_nach_signal() const { return formen_nach_signal_; }
    // The data found in the folder of the kind "ordner" were taken ("Ja" in the question).
    bool ordner_daten_genommen() const { return ordner_genommen_; }
    // A year of the folder of the kind "ordner" was worked in (the change went through).
    bool im_ziel_gearbeitet() const { return im_ziel_gearbeitet_; }
    // The questions before a save: a year file loaded only in part (the program said so) is
    // saved over only after its question was answered "Speichern"; the question comes only
    // over such a file; a file the program wrote itself always loads whole. Fed by the run's
    // message service.
    void teilweise_geladen_gesehen(const QString& pfad);
    // The program said this start that the file (or its backup) was loaded only in part.
    bool teilweise_gesehen(const QString& pfad) const;
    // The question before a save over a year read in part, its explanation and its answer.
    void speicher_frage_gesehen(const QString& pfad, const QString& erklaerung, bool ja);
    // The file holds what the program last wrote there in this start.
    bool selbst_geschrieben(const QString& pfad) const;
    // The working year damaged for this start (path and the damaged bytes' copy): checked once
    // loaded in part, every booking the load kept that names an item or account whose line
    // the file holds but the load did not read must be among the lines reported as not read.
    // Each of the saetze bookings and standing orders the year held before the damage (its bytes
    // in vorher) is read or named as dropped, and each booking a line named as kept still holds
    // is read, as is each booking a line run on into the next holds whole (ZUFALL-ZEILEN).
    void beschaedigt_geladen(const QString& pfad, const QString& kopie, int saetze, const QString& vorher) {
        beschaedigt_pfad_ = pfad;
        beschaedigt_kopie_ = kopie;
        beschaedigt_saetze_ = saetze;
        beschaedigt_vorher_ = vorher;
    }
    // Ends the start as failed (status 1) with the line, the log and the kinds done so far.
    [[noreturn]] void fehlschlagen(const QString& zeile);
    // The data passwords the run saw set (the last ones first); the start window is answered
    // with them, then with a new one.
    void passwoerter_setzen(const QStringList& p) { passwoerter_ = p; }
    // A standing order typed in a start of the run (its text is the run's own), as typed: held,
    // in that start and in every later one, against the bookings it makes when due in each year
    // loaded whole (amount, sign, currency; every due date of its steps booked once, none other).
    // Kept in the run's state between starts.
    struct Gefolgter_auftrag {
        QString text;
        int tag = 0;         // its first date, YYYYMMDD
        long long cent = 0;
        int intervall = 0;   // +n months, -n days
        QString waehrung;    // empty: not known
        bool gutschrift = false;
    };
    void gefolgte_auftraege_setzen(std::vector<Gefolgter_auftrag> a) { gefolgte_auftraege_ = std::move(a); }
    const std::vector<Gefolgter_auftrag>& gefolgte_auftraege() const { return gefolgte_auftraege_; }
    // No order followed in this start (years from outside or damaged ones come in): the run's
    // records are given up, with a ZUFALL-HINWEIS saying why.
    void auftraegen_nicht_folgen(const QString& warum) {
        gefolgte_aufgeben(warum);
        nicht_folgen_ = true;
    }
    // The followed orders held against the years loaded now (also called at the start's end).
    void gefolgte_auftraege_pruefen();
    const QStringList& passwoerter() const { return passwoerter_; }
    // Called when the run saw a save (the new stand is in gespeichert()).
    void bei_speicherung(std::function<void()> f) { bei_speicherung_ = std::move(f); }
    // Takes the stand of every year file: a file that changed, or a year the program now calls
    // saved, holds what the year holds in memory.
    void speicherstaende_pruefen();

private:
    void schritt();
    void handeln();
    void allein_pruefen();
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
    // datum: the booking's date (else a random day of the year so far).
    void buchung_tippen(Haushalts_eingabe* eingabe, QDate datum = {});
    // What buchung_tippen typed into which field: a refusal of the amount while the field still
    // holds it whole, or the booking that results with another date or amount, fails the run
    // (ZUFALL-EINGABE).
    struct Getippt {
        QPointer<QLineEdit> betragsfeld;
        QString betrag;       // as typed, with or without the thousands mark
        long long cent = 0;   // its value
        QString datum;        // as typed, dd.MM.yyyy
        int tag = 0;          // YYYYMMDD
        QString text;         // the booking's text, its key
        bool betrag_ganz = false;
        long long gebucht_ms = 0; // "Buchen" clicked; 0: not yet
        QSet<const index_datum*> vorher{}; // the bookings of that text then
        int aktion = 0;       // the action that typed it
    };
    Getippt getippt_;
    void getippt_pruefen();
    // A standing order typed in its entry window: first date, amount (also in forms the program
    // refuses), text, interval, then "Buchen". The order the year holds, and the booking it makes
    // once due, are held against what was typed; a refusal of well-formed values, or an order
    // stored from refused ones, fails the run (ZUFALL-EINGABE).
    void auftrag_tippen(dauer_eingabe* eingabe);
    struct Getippter_auftrag {
        QPointer<dauer_eingabe> fenster;
        QString datum, betrag, wiederholung; // as typed
        int tag = 0;                         // YYYYMMDD; 0 for a date the program must refuse
        long long cent = -1;                 // -1 for an amount the program must refuse
        int intervall = 0;                   // +n months, -n days
        QString waehrung;                    // the pop-up's code at "Buchen"
        bool gutschrift = false;
        QString text;
        bool felder_ganz = false;            // date and amount fields held what was typed
        bool auftrag_gesehen = false;
        const index_datum* auftrag = nullptr; // the order stored from it
        int aktion = 0;                      // the action that typed it
        long long gebucht_ms = 0;
        QSet<const index_datum*> vorher{};   // the orders and bookings of that text then
    };
    std::vector<Getippter_auftrag> getippte_auftraege_;
    int getippte_auftrag_nr_ = 0;
    void auftraege_pruefen();
    std::vector<Gefolgter_auftrag> gefolgte_auftraege_;
    bool nicht_folgen_ = false;
    // The followed orders given up (a ZUFALL-HINWEIS says why), where they can no longer be told
    // apart from what the user changed.
    void gefolgte_aufgeben(const QString& warum);
    QString bearbeitung_offen();
    QString zeile_klicken(QTreeWidget* liste, int nr);
    bool feld_ersetzen(QLineEdit* feld, const QString& wert, const std::function<bool()>& weiter);
    void hauptfenster_buchen(Haushalts_window* h, const QString& datum, const QString& text, const QString& betrag);
    // A booking this start typed taken back in the main window, from its row in the list of this
    // start's bookings: deleted by the row's context menu, or loaded into the entry panel by a
    // double click and deleted there, or there given a new text and amount (now and then another
    // day of its month) and booked as a change, which getippt_ then expects. False where the list
    // holds no such booking.
    bool buchung_zuruecknehmen(Haushalts_window* h);
    // The same in the booking change window ("Buchungen bearbeiten"): a booking the random typing
    // made searched by its month, its row clicked, then "Löschen", or date, text and amount typed
    // anew and "Buchen". False where the window's year holds none.
    bool im_aenderungsfenster(edit_auswahl* w);
    // A change's new values (text, amount, now and then another day of the month), noted in
    // getippt_ as typed into betragsfeld; expected (gebucht_ms) once its fields hold them.
    void aenderung_getippt(QLineEdit* betragsfeld, const index_datum& b);
    void loeschung_zaehlen(const index_datum& b);
    void zuruecknahme_vermerken(const index_datum& b);
    void loeschen_klicken(QPushButton* knopf, const index_datum& b);
    // A booking of today typed into the main window's entry panel (opened first), so that the
    // year holds a change to save (the main window brought to the front first); false without
    // the main window or with a dialog or menu open.
    bool sicher_aendern();
    int sichere_buchungen_ = 0;
    void editieren(QWidget* fenster);
    // A cell of the window's grid or a field of its form given a text it refuses, the edit left
    // open, and the window ended by weg (0 its end button, 1 Ctrl+W, 2 its close box, 3 Ctrl+Q,
    // the end road's); false where the window has nothing to edit.
    bool mitten_beenden(QWidget* fenster, int weg);
    void aktien_buchen(depot_uebersicht* depot);

    void waechter();
    // The message claims still to check against the state, each once no dialog stands.
    void aussagen_pruefen();
    // A paste from a clipboard set by another X client (or by the program) into a text field.
    void einfuegen(QWidget* fenster);
    void ablage_besitzer_beenden();
    // The working year's file written by another program, as a sync tool does.
    void von_aussen_schreiben();
    void aussen_pruefen();
    // The main window's balance rows, "Bilanzsumme" and item rows against the year's data (also
    // while an editor stays open); a difference that stays for some checks fails the run.
    // After a date check that moved to a day with a booking dated on it, the rows are compared at
    // the first calm step, and a difference fails at once (the check ran the refresh).
    void anzeige_pruefen();
    int anzeige_schritte_ = 0;
    int anzeige_falsch_ = 0;
    QDate anzeige_nach_tag_;
    // Before a jump of the clock to the next day of the year: a booking dated on that day typed
    // (tries until the year holds one).
    int morgen_versuche_ = 0;
    // The kind "mitternacht", step by step; true while the user waits for the date check.
    bool mitternacht_handeln();
    // A window of the program open over the jump, acted in after it (zufall_fenster_mitternacht.cpp):
    // before the jump 0 (it comes now), 1 (it waits, the step taken), 2 (it waits, the step is the
    // random actions'); after it true while it takes the step.
    struct Nachtfenster;
    void nachtfenster_beim_sprung();
    void nachtfenster_vor_der_pruefung();
    std::shared_ptr<Nachtfenster> nachtfenster_;
    int nachtfenster_vor_dem_sprung();
    bool nachtfenster_danach();
    void nachtfenster_pruefen(bool am_ende);
    bool nachtfenster_tippen();
    // The kind "erststart": the first start's preferences and the data found (zufall_erststart.cpp).
    bool erststart_handeln();
    int erststart_phase_ = 0;
    int erststart_versuche_ = 0;
    // The setup road (an empty folder chosen): the booking typed with day "1" after the clock's
    // month end, its text.
    bool erststart_einrichtung_ = false;
    bool erststart_einrichten();
    QString erststart_buchung_;
    void nachtfenster_meldung(const QString& text);
    long long jetzt_ms_seit_sprung() const;
    // Called after each run of the main window's date-check timer: what the program then holds
    // and shows, once the clock has jumped.
    void nach_datumspruefung();
    // The writes fail no longer.
    void sperre_aufheben();
    // The clock has jumped and the date check has not yet run since.
    bool mitternacht_offen() const;
    // The start window's password question answered as a user does; true while it stands.
    bool passwort_beantworten();
    // The password typed into the password window, kept once it is set.
    void passwort_merken();

    // The kind "fremd", step by step; true while it has bookings to type.
    bool fremd_handeln();
    int fremd_tag_ = 0;       // the day of fremde_tage now typed
    int fremd_versuche_ = 0;  // tries at it
    int fremd_vorher_ = 0;    // bookings of the loaded years before the try
    long long fremd_ms_ = 0;  // and its time
    // A question over a later year's balances or standing orders, answered by one of its two
    // buttons at random; false where the dialog is no such question.
    bool vortrag_frage_beantworten(QWidget* dialog, const QString& wo);

    // The kinds beside the random actions, step by step.
    void hauptfenster_pruefen();
    void signal_senden();
    void signal_handeln();
    void ordner_handeln();
    bool modal_schliessen(QWidget* dialog);
    void ende_art_handeln();
    // The end steered past "Programmende" (Vorgaben::speichern_nach_ende), step by step; false
    // once it has given up or handed over to the end road.
    bool nach_ende_handeln();
    int nach_ende_phase_ = 0; // 1 unsaved, 2 window, 3 Ctrl+Q, 4 the question, 5 Ctrl+S, 6 its message
    long long nach_ende_ms_ = 0;
    int nach_ende_versuche_ = 0;
    bool nach_ende_signal_ = false;
    QPointer<QWidget> nach_ende_fenster_;
    bool eintrag_klicken(QWidget* fenster, const QString& name);
    void feld_tippen(QLineEdit* feld, const QString& wert);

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

    std::map<QString, int> arten_;
    bool hauptfenster_gesehen_ = false;
    // The start's working year checked against the folder's newest year file, once.
    bool startjahr_geprueft_ = false;
    QStringList startjahr_meldungen_;
    void startjahr_pruefen();
    int sonder_bei_ = -1;  // the action at which the start's kind begins
    int signal_phase_ = 0; // 1: Ctrl+Q typed, the question awaited; 2: sent, the end awaited
    int signal_ = 0;
    long long signal_ms_ = 0;
    long long zweites_signal_ms_ = 0;
    bool meldung_nach_signal_ = false;
    bool frage_nach_meldung_ = false;
    bool signal_ueberstanden_ = false;
    bool verworfen_ = false;
    bool zuletzt_verworfen_ = false;
    bool verwerfen_gesagt_ = false;
    bool speichern_verloren_ = false;
    int ordner_phase_ = 0;
    bool ordner_laeuft_ = false;  // the preferences' Ok of the change of folder has not returned
    int ordner_buchungsversuche_ = 0;
    long long ordner_buchungen_vorher_ = -1; // the working year's bookings before the first try
    long long ordner_buchung_ms_ = 0;
    int allein_seit_ = 0; // actions in a row with the main window alone on screen
    long long ordner_ms_ = 0;
    QString ordner_antwort_;
    // What step 1 of the change of folder last waited on, and the dialog it sent Escape to and how often.
    QString ordner_warten_;
    QPointer<QWidget> ordner_escape_an_;
    int ordner_escapes_ = 0;
    int ende_art_phase_ = 0;
    long long ende_art_ms_ = 0;
    QString ende_fenster_;

    int mitternacht_phase_ = 0; // 1: timers fast, 2: the clock jumped, 3: the date check ran since
    int mitternacht_bei_ = -1;
    int tag_allein_versuche_ = 0; // a focal start's windows closed before its change of day
    long long mitternacht_ms_ = 0;
    long long sperre_bis_ms_ = 0;
    bool gesperrt_ = false;
    bool sperre_vor_der_pruefung_weg_ = false;  // the write block lifted before the date check ran
    bool ablehnung_gemeldet_ = false;
    bool aussen_abgelehnt_ = false; // the date check's save over a file changed from outside declined
    int pruef_tiefe_ = 0;
    bool pruefung_echt_ = false;
    QPointer<QObject> datums_timer_;

    std::map<QString, QString> geschrieben_; // file: its stamp after the program's last write seen
    std::map<QString, std::map<QString, Summenabweichung>> summen_basis_; // file: its sums not fitting at its load
    std::map<QString, bool> teilweise_;      // file loaded in part: its save was agreed to
    std::map<QString, QByteArray> teilweise_bytes_; // and its bytes when the load said so
    std::map<QString, QString> teilweise_kopie_;    // and the copy its agreed question said stays beside it
    QString teilweise_zuletzt_; // the file of the last message of a load in part
    QString beschaedigt_pfad_;
    QString beschaedigt_kopie_;
    int beschaedigt_saetze_ = 0;
    QString beschaedigt_vorher_;
    bool neues_jahr_gepflanzt_ = false;
    int tag_der_neuen_datei_ = 0; // the day its G line names (0: none read)
    int tag_vor_dem_sprung_ = 0;  // the program's day before the clock jumped
    int abgelehnte_buchungen_ = 0; // standing orders whose booking the start refused
    void verweise_pruefen();
    void behaltene_pruefen(const KAVELO_daten& jahr, const QByteArrayList& zeilen);
    void ganze_saetze_pruefen(const KAVELO_daten& jahr, const QByteArrayList& zeilen);

    struct Aussage {
        QString meldung;
        std::function<QString()> pruefen; // empty when it holds, else what is wrong
    };
    QList<Aussage> aussagen_;
    int meldungen_gezaehlt_ = 0;
    bool signal_im_start_ = false;
    QList<Form> formen_nach_signal_;
    bool ordner_genommen_ = false;
    bool im_ziel_gearbeitet_ = false;
    bool kontext_einfuegen_ = false;
    bool detail_zeile_ = false; // the detail switched on: a booking row is clicked next
    int einfuegen_bald_ = 0; // the next actions paste into a text area (the detail just opened)
    QProcess* ablage_besitzer_ = nullptr;
    int ablage_bis_ = 0;
    // Files written from outside: their bytes then, and whether a user agreed to overwrite them.
    std::map<QString, QByteArray> aussen_bytes_;
    std::map<QString, bool> aussen_erlaubt_;

    QStringList passwoerter_;
    int passwort_versuche_ = 0;
    long long passwort_ms_ = 0;

    pthread_t programm_faden_;
    std::atomic<long long> puls_{0};
    std::atomic<bool> wacht_{true};
    std::thread waechter_;
};

} // namespace zufall
