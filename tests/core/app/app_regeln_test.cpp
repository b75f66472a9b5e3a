/*
 * Drives the rules for starting, menus, passwords, saving and quitting without a real window or a
 * real program end. The fixture resets the global state in Felder_dim and Programm_ende, puts two
 * years into it, replaces the end of the program with a counter and works with a fake message
 * service that records dialogs and hands out queued answers. A test then sets flags such as
 * speicher_flag, takes a road through the program and compares dialogs, counter, flags and files.
 * As the state is global, callbacks, paths and pointers to local objects are taken back at the
 * end.
 */
#include "support/testumgebung.h"
#include "core/app/app_texte.h"
#include "core/base/dateitypen.h"
#include "core/app/fehler_behandlung.h"
#include "core/app/fehlerliste.h"
#include "core/app/menue_freigabe.h"
#include "core/app/passwort_abfrage.h"
#include "core/app/programm_ende.h"
#include "core/app/programmstart.h"
#include "core/app/speicher_fortschritt.h"
#include "core/base/felder_dim.h"
#include "core/base/startvermerk.h"
#include "core/program/dienstprogramme_speichern.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/base/menuekonstanten_shell.h"
#include "core/app/programmzustand.h"
#include "core/base/transl_shell.h"
#include "core/settings/einstellungen_datei.h"
#include "core/settings/verschluesselung.h"
#include "core/model/jahresstart_zustand.h"
#include "core/model/aktien.h"
#include "core/model/aktienverwaltung.h"
#include "core/model/kavelo_daten.h"
#include "support/alter_passwortwert.h"
#include "support/meldungen_fake.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>

namespace {

// Some tests call SetUp again inside a loop to get a fresh state per row. SetUp leaves the
// recorded dialogs and queued answers alone, so those loops clear or refill them themselves.
struct App_regeln : testing::Test {
    Meldungen_fake meldungen;
    int beendet = 0;

    void SetUp() override
    {
        programmzustand::zuruecksetzen();
        Programm_ende::zuruecksetzen();
        beendet = 0;
        // The end of the program only counts up, so a test can tell "ended once" from "not ended"
        // and from "ended twice" while the process goes on.
        Programm_ende::ende_setzen([this] { ++beendet; });
        // Place 0 is the working year that arbeitsjahr() returns, place 1 the one for the year
        // before. Tests index both directly, so both must exist.
        Felder_dim::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
        Felder_dim::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
        arbeitsjahr().gueltiges_jahr = 2025;
    }
    // The callback holds this; it has to go before the fixture does, or a later end would count in
    // a destroyed object.
    void TearDown() override { Programm_ende::ende_setzen({}); }

    static KAVELO_daten& arbeitsjahr() { return *Felder_dim::haushalts_daten[0]; }
    std::map<QString, bool> freigaben()
    {
        // Without a table the map stays empty. Looking up a name that is not in it gives false, so
        // the presence of an entry is shown by an expected true or by the size.
        std::map<QString, bool> m;
        const auto f = menue_freigabe::freigaben();
        if (f)
            for (const auto& [name, wert] : *f)
                m[name] = wert;
        return m;
    }
};

TEST_F(App_regeln, QuitTakesOverWhatOpenWindowsHoldBeforeItAsks)
{
    // An open window's pending work that marks the year changed is asked about, not lost.
    Programm_ende::vor_der_frage_setzen([] { arbeitsjahr().speicher_flag = true; });
    // The year was unchanged when the test began; only the callback marks it. One dialog therefore
    // proves that the callback runs before the unsaved data are looked for.
    meldungen.antworten.push_back(meldungen::Antwort::Abbruch);
    Programm_ende::programm_ende();
    Programm_ende::vor_der_frage_setzen({});
    EXPECT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(beendet, 0);
}

TEST_F(App_regeln, QuitAsksOnlyWhenSomethingIsUnsaved)
{
    Programm_ende::programm_ende();
    EXPECT_EQ(beendet, 1);
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
    // The flag is true while the program runs and turns false once its end has begun.
    EXPECT_FALSE(Programm_ende::prog_ende_flag);

    // Four separate places can hold unsaved work, and each alone must bring up the question. The
    // last one lies behind the two years of SetUp, so the search has to cover the whole list.
    const std::vector<std::function<void()>> aenderungen = {
        [] { Felder_dim::inf_speicher_flag = true; },
        [] { arbeitsjahr().dauer_speicher_flag = true; },
        [] { arbeitsjahr().speicher_flag = true; },
        [] {  // a year loaded for a search further down the list
            auto j = std::make_unique<KAVELO_daten>();
            j->gueltiges_jahr = 2019;
            j->speicher_flag = true;
            Felder_dim::haushalts_daten.push_back(std::move(j));
        },
    };
    for (const auto& aendern : aenderungen) {
        SetUp();
        aendern();
        meldungen.antworten.push_back(meldungen::Antwort::Abbruch);
        // Set as if an end had begun, so that the check for true below shows that "Abbruch" puts
        // the program back into its running state.
        Programm_ende::prog_ende_flag = false;
        Programm_ende::programm_ende();
        ASSERT_EQ(meldungen.dialoge.size(), 1);
        EXPECT_EQ(meldungen.dialoge[0].knopf_ok, QStringLiteral("Speichern"));
        EXPECT_EQ(meldungen.dialoge[0].knopf_abbruch, QStringLiteral("Abbruch"));
        EXPECT_EQ(meldungen.dialoge[0].knopf_alternativ, QStringLiteral("Programmende"));
        EXPECT_TRUE(Programm_ende::prog_ende_flag);
        EXPECT_EQ(beendet, 0);
        meldungen.dialoge.clear();
    }
}

TEST_F(App_regeln, QuitWithoutSavingAndTheSystemQuitEvent)
{
    arbeitsjahr().speicher_flag = true;
    meldungen.antworten.push_back(meldungen::Antwort::Alternativ);
    EXPECT_FALSE(Programm_ende::systemereignis(QStringLiteral("aevt"), QStringLiteral("quit")));
    EXPECT_EQ(beendet, 1);
    // "Programmende" drops the changes: the year is still marked, which shows that no save took
    // place on the way out.
    EXPECT_TRUE(arbeitsjahr().speicher_flag);
    // Another event of the same class must neither ask nor end; the dialog count stays at the one
    // question from the quit event.
    EXPECT_FALSE(Programm_ende::systemereignis(QStringLiteral("aevt"), QStringLiteral("odoc")));
    EXPECT_EQ(meldungen.dialoge.size(), 1);

    Programm_ende::prog_ende_flag = false;
    Programm_ende::bei_schliessen();  // the close event asks nothing once the end began
    EXPECT_EQ(meldungen.dialoge.size(), 1);
}

// The desktop session asks for the data before it ends: the quit question when it gives leave,
// a silent save when it does not; the program itself is ended by the session afterwards (its
// quit event or its signal).
struct Sitzung_fake final : Programm_ende::Sitzung {
    bool darf = true;
    // Counters instead of flags, so that a call made twice shows up as 2.
    int freigegeben = 0, abgebrochen = 0;
    bool darf_fragen() override { return darf; }
    void fragen_beendet() override { ++freigegeben; }
    void abbrechen() override { ++abgebrochen; }
};

TEST_F(App_regeln, TheSessionsEndAsksAsTheQuitDoesAndEndsNothingItself)
{
    struct Fall {
        const char* name;
        bool darf;
        // Empty where no question is expected; then no answer is queued for the row.
        std::optional<meldungen::Antwort> antwort;
        bool speicherbar;
        int fragen, freigegeben, abgebrochen;
        bool gespeichert;
    };
    using A = meldungen::Antwort;
    // In the second row the failed save adds a dialog to the question, giving 2, and both session
    // calls are made: the asking is finished and the session's end is cancelled. "Abbruch" makes
    // the cancelling call alone, and a session that gives no leave to ask gets neither.
    const Fall faelle[] = {
        {"Speichern", true, A::Ok, true, 1, 1, 0, true},
        {"Speichern misslingt", true, A::Ok, false, 2, 1, 1, false},
        {"Abbruch", true, A::Abbruch, true, 1, 0, 1, false},
        {"Programmende", true, A::Alternativ, true, 1, 1, 0, false},
        {"ohne Erlaubnis zu fragen", false, std::nullopt, true, 0, 0, 0, true},
    };
    for (const Fall& fall : faelle) {
        // Each row runs twice from the same start, because the session may end the program
        // afterwards by a signal or by a quit event, and the two treat unsaved data differently.
        for (const bool mit_signal : {false, true}) {
            SCOPED_TRACE(fall.name);
            SCOPED_TRACE(mit_signal ? "dann ein Signal" : "dann das Beenden");
            SetUp();
            // An end during the start does not save, so the program has to count as running here.
            Felder_dim::programm_start = false;
            const QTemporaryDir ordner;
            // A file in a folder that does not exist makes the save fail. The good path lies in a
            // temporary folder of this pass alone, so no file of an earlier row is found.
            arbeitsjahr().datei_name = fall.speicherbar ? ordner.filePath(QStringLiteral("KAVELO2025"))
                                                        : QStringLiteral("/nicht/vorhanden/KAVELO2025");
            arbeitsjahr().speicher_flag = true;
            meldungen.dialoge.clear();
            if (fall.antwort)
                meldungen.antworten = {*fall.antwort};
            Sitzung_fake sitzung;
            sitzung.darf = fall.darf;
            Programm_ende::sitzung_sichern(sitzung);
            EXPECT_EQ(meldungen.dialoge.size(), fall.fragen);
            EXPECT_EQ(sitzung.freigegeben, fall.freigegeben);
            EXPECT_EQ(sitzung.abgebrochen, fall.abgebrochen);
            // A successful save clears speicher_flag, a failed or declined one leaves it set; the
            // flag thus stands for "saved" throughout these tests.
            EXPECT_EQ(!arbeitsjahr().speicher_flag, fall.gespeichert);
            EXPECT_EQ(beendet, 0);
            // Preparing the session's end must leave the program in its running state, also after
            // everything was saved.
            EXPECT_TRUE(Programm_ende::prog_ende_flag);
            // The session then ends the program: a further question only where the data are
            // still unsaved and "Programmende" was not the answer. Its signal saves them, but not
            // what "Programmende" dropped; a save that fails again stays with the question.
            meldungen.dialoge.clear();
            // An empty optional compares unequal to a value, so the row without a question counts
            // as not dropped.
            const bool verworfen = fall.antwort == A::Alternativ;
            // True for "Speichern misslingt" and "Abbruch": the data are unsaved and nobody chose
            // to lose them. The other three rows are settled and must bring no further question.
            const bool noch_offen = !fall.gespeichert && !verworfen;
            if (mit_signal) {
                // Two answers are queued for the failing row: one for the message about the save,
                // one for the quit question, which "Abbruch" then declines.
                meldungen.antworten = {A::Ok, A::Abbruch};
                Programm_ende::auf_signal();
                // After "Abbruch" the file can be written, so the signal saves silently and ends
                // with 0 dialogs. Only "Speichern misslingt" fails again, with 2 dialogs and no
                // end.
                EXPECT_EQ(meldungen.dialoge.size(), noch_offen && !fall.speicherbar ? 2 : 0);
                EXPECT_EQ(beendet, noch_offen && !fall.speicherbar ? 0 : 1);
                // The year stays marked for two reasons: the user dropped the changes and the
                // signal respects that, or the file still cannot be written.
                EXPECT_EQ(arbeitsjahr().speicher_flag, verworfen || !fall.speicherbar);
            } else {
                // Unlike the signal, the quit event asks again about open data; with this answer
                // the program stays, so one dialog goes with a count of 0.
                meldungen.antworten = {A::Abbruch};
                Programm_ende::systemereignis(QStringLiteral("aevt"), QStringLiteral("quit"));
                EXPECT_EQ(meldungen.dialoge.size(), noch_offen ? 1 : 0);
                EXPECT_EQ(beendet, noch_offen ? 0 : 1);
            }
            arbeitsjahr().speicher_flag = false;
        }
    }
}

// An end signal (SIGTERM, SIGHUP, SIGINT) saves without a question and ends; a failed save keeps
// the program with the quit question; a start ends without saving. A quit question standing
// when the signal comes is closed with its answer for nobody ("Abbruch", whatever its box gives
// back): the quit road finishes on it, then the signal, handed over again, saves and ends.
TEST_F(App_regeln, AnEndSignalSavesWithoutAQuestionOrStaysWithTheQuestion)
{
    struct Fall {
        const char* name;
        bool geaendert, speicherbar, beim_start, frage_steht;
        // The first number counts all dialogs, the second only quit questions; the difference is
        // the messages about a failed save.
        int dialoge, fragen;
        // The expected outcome of the row. The bare name beendet further down is the fixture's
        // counter, not this member.
        bool beendet, bleibt_markiert;
    };
    // A failed save gives 2 dialogs, its message and the quit question. If a question already
    // stood, that one comes on top: 3 dialogs, 2 of them questions. "beim Start" ends with the
    // year still marked, as nothing is saved there.
    const Fall faelle[] = {
        {"nichts ungespeichert", false, true, false, false, 0, 0, true, false},
        {"ungespeichert", true, true, false, false, 0, 0, true, false},
        {"Speichern misslingt", true, false, false, false, 2, 1, false, true},
        {"beim Start", true, true, true, false, 0, 0, true, true},
        {"die Frage steht", true, true, false, true, 1, 1, true, false},
        {"die Frage steht, Speichern misslingt", true, false, false, true, 3, 2, false, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        SetUp();
        Felder_dim::programm_start = fall.beim_start;
        const QTemporaryDir ordner;
        arbeitsjahr().datei_name = fall.speicherbar ? ordner.filePath(QStringLiteral("KAVELO2025"))
                                                    : QStringLiteral("/nicht/vorhanden/KAVELO2025");
        arbeitsjahr().speicher_flag = fall.geaendert;
        meldungen.dialoge.clear();
        // The order suits the failing rows: "Ok" for the message, "Abbruch" for the question after
        // it, so the program stays.
        meldungen.antworten = {meldungen::Antwort::Ok, meldungen::Antwort::Abbruch};
        if (fall.frage_steht) {
            // The box of the quit question takes the signal while it stands and is closed
            // without an answer.
            {
                // The wrapper lives only in this block. It lets the test act while a dialog
                // stands; the signal sent after the block meets the plain fake again.
                Meldungen_mit_eingriff dienst(meldungen, [](const meldungen::Dialog& d) -> std::optional<meldungen::Antwort> {
                    // The quit question is recognised by the label of its third button. For any
                    // other dialog the empty result means that the wrapper gives no answer of its
                    // own.
                    if (d.knopf_alternativ != Menuekonstanten::k_men_quit())
                        return std::nullopt;
                    // False while the question stands: the signal is not carried out yet and has
                    // to be handed over again later.
                    EXPECT_FALSE(Programm_ende::auf_signal());
                    // Given to an ordinary question, "Ok" would save. The checks after the block
                    // expect a marked year and no end, so this answer must not count once the
                    // signal has come.
                    return meldungen::Antwort::Ok;
                });
                Programm_ende::programm_ende();
            }
            EXPECT_EQ(beendet, 0);
            EXPECT_TRUE(arbeitsjahr().speicher_flag);
            // Filled anew, so the second signal does not depend on how many answers the standing
            // question used up.
            meldungen.antworten = {meldungen::Antwort::Ok, meldungen::Antwort::Abbruch};
            // This is the signal handed over again; now no question stands in its way, and it
            // saves and ends, or fails and asks.
            Programm_ende::auf_signal();
        } else {
            Programm_ende::auf_signal();
        }
        EXPECT_EQ(meldungen.dialoge.size(), fall.dialoge);
        const auto fragen = std::count_if(meldungen.dialoge.begin(), meldungen.dialoge.end(), [](const meldungen::Dialog& d) {
            return d.knopf_alternativ == Menuekonstanten::k_men_quit();
        });
        EXPECT_EQ(fragen, fall.fragen);
        EXPECT_EQ(beendet, fall.beendet ? 1 : 0);
        // The flag is the opposite of the expected end: a program that stays must be back in its
        // running state, or a later close would ask nothing.
        EXPECT_EQ(Programm_ende::prog_ende_flag, !fall.beendet);
        EXPECT_EQ(arbeitsjahr().speicher_flag, fall.bleibt_markiert);
        // The file exists only where there was a change and it was saved. An unchanged year is not
        // written, and the failing rows point to another folder.
        EXPECT_EQ(QFile::exists(ordner.filePath(QStringLiteral("KAVELO2025.kvd"))), fall.geaendert && !fall.bleibt_markiert);
        // A further signal once the program ends does nothing more.
        Programm_ende::auf_signal();
        // In the rows that stay, the repeated signal runs into the same failing path, so the
        // counter must remain 0 there too.
        EXPECT_EQ(beendet, fall.beendet ? 1 : 0);
        arbeitsjahr().speicher_flag = false;
    }
}

// An end signal while the session's quit question stands answers it for nobody as "Speichern":
// the session's end goes on with everything saved (a partly read year with its file kept beside
// it), and the signal, handed over again, ends the program.
TEST_F(App_regeln, AnEndSignalWhileTheSessionsQuestionStandsSavesAndLetsTheSessionEnd)
{
    Felder_dim::programm_start = false;
    const QTemporaryDir ordner;
    Felder_dim::inf_pfad = ordner.filePath(QStringLiteral("einstellungen/"));
    // The temporary folder starts empty, so the settings folder below it has to be made before
    // anything can be written there.
    QDir().mkpath(Felder_dim::inf_pfad);
    arbeitsjahr().datei_name = ordner.filePath(QStringLiteral("KAVELO2025"));
    const QString pfad = arbeitsjahr().datei_name + QStringLiteral(".kvd");
    arbeitsjahr().speicher_flag = true;
    // Puts a whole file on the disk first. Without it there would be no earlier version to keep
    // beside the new one.
    arbeitsjahr().speichern();
    // Marks the year as read in part, with one line not taken over. Saving it replaces a file that
    // holds more than the memory does, which is why a copy is expected.
    arbeitsjahr().nicht_gelesene_zeilen = {4};
    // The save above cleared the flag; without setting it again there would be nothing to ask
    // about.
    arbeitsjahr().speicher_flag = true;
    meldungen.dialoge.clear();
    {
        Meldungen_mit_eingriff dienst(meldungen, [](const meldungen::Dialog& d) -> std::optional<meldungen::Antwort> {
            if (d.knopf_alternativ != Menuekonstanten::k_men_quit())
                return std::nullopt;
            EXPECT_FALSE(Programm_ende::auf_signal());
            // The box reports "Abbruch", yet the session is released and not cancelled below:
            // after a signal the box's own answer has no effect.
            return meldungen::Antwort::Abbruch;
        });
        Sitzung_fake sitzung;
        Programm_ende::sitzung_sichern(sitzung);
        EXPECT_EQ(sitzung.freigegeben, 1);
        EXPECT_EQ(sitzung.abgebrochen, 0);
    }
    EXPECT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_FALSE(arbeitsjahr().speicher_flag);
    EXPECT_TRUE(QFile::exists(pfad + QStringLiteral(".teilweise-geladen")));
    // The session's road saves but does not end the program; that is left to the signal handed
    // over again below, which needs no further dialog.
    EXPECT_EQ(beendet, 0);
    Programm_ende::auf_signal();
    EXPECT_EQ(beendet, 1);
    EXPECT_EQ(meldungen.dialoge.size(), 1);
    // The path points into the temporary folder, which is deleted when the test returns.
    Felder_dim::inf_pfad.clear();
}

// The windows take input until the event loop ends (the quit waits for the main window's timer):
// a booking taken after the end road's save is saved when the loop has ended, on the signal's
// road as on the quit's with "Speichern" or with nothing to save; after "Programmende" nothing is.
TEST_F(App_regeln, WhatIsBookedAfterTheEndRoadsSaveIsSavedAfterTheLoop)
{
    using A = meldungen::Antwort;
    struct Fall {
        const char* name;
        bool signal, geaendert;
        A antwort;
        bool danach_gespeichert;
    };
    // The signal row queues "Programmende" although no question is expected. Were one asked, the
    // answer would drop the data and the file check would fail.
    const Fall faelle[] = {
        {"Signal", true, true, A::Alternativ, true},
        {"Beenden, Speichern", false, true, A::Ok, true},
        {"Beenden ohne Ungespeichertes", false, false, A::Ok, true},
        {"Beenden, Programmende", false, true, A::Alternativ, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        SetUp();
        Felder_dim::programm_start = false;
        const QTemporaryDir ordner;
        arbeitsjahr().datei_name = ordner.filePath(QStringLiteral("KAVELO2025"));
        arbeitsjahr().speicher_flag = fall.geaendert;
        meldungen.dialoge.clear();
        meldungen.antworten = {fall.antwort};
        if (fall.signal)
            Programm_ende::auf_signal();
        else
            Programm_ende::programm_ende();
        EXPECT_EQ(beendet, 1);
        // Only the quit road with a changed year asks; the signal and an unchanged year pass
        // without a dialog.
        EXPECT_EQ(meldungen.dialoge.size(), !fall.signal && fall.geaendert ? 1u : 0u);
        const QString pfad = ordner.filePath(QStringLiteral("KAVELO2025.kvd"));
        // The state before the late booking: a quit with nothing unsaved has written no file yet,
        // so in that row the file can only come from the save after the loop.
        EXPECT_EQ(QFile::exists(pfad), fall.signal || (fall.geaendert && fall.antwort != A::Alternativ));
        // A share a window takes before the loop has ended.
        auto aktie = std::make_unique<Aktien>();
        aktie->aktien_nr = 1;
        aktie->name = QStringLiteral("Spät AG");
        aktie->wkn = QStringLiteral("SPAET1");
        aktie->waehrung = QStringLiteral("EUR");
        aktienverwaltung::uebernehme_aktie(std::move(aktie));
        // Marks the year again, since the save on the end road cleared the flag where it ran.
        // After "Programmende" it was still set.
        arbeitsjahr().speicher_flag = true;
        // Stands for the moment after the event loop. It has to remember how the end was decided,
        // because the flag alone looks the same in all four rows.
        Programm_ende::nach_der_schleife();
        QFile datei(pfad);
        // The share's code serves as a marker in the file's bytes. If the file is missing, open
        // fails and the whole expression is false, which is what the "Programmende" row expects.
        EXPECT_EQ(datei.open(QIODevice::ReadOnly) && datei.readAll().contains("SPAET1"), fall.danach_gespeichert);
        EXPECT_EQ(arbeitsjahr().speicher_flag, !fall.danach_gespeichert);
        arbeitsjahr().speicher_flag = false;
        // The list of shares is global; left in place, the marker would be found in the next row's
        // file whether or not the late save worked.
        Felder_dim::aktien_daten.clear();
    }
}

// An end with nobody to ask (a signal, the session's end without leave to ask, what is taken
// after the loop) saves a partly read year without its question: the file as it stood is kept
// beside it and its name noted for the next start.
TEST_F(App_regeln, AnEndWithNobodyToAskSavesAPartlyReadYearAndKeepsItsFileBesideIt)
{
    const char* const wege[] = {"Signal", "Sitzung ohne Rückfragen", "nach der Schleife"};
    for (const char* weg : wege) {
        SCOPED_TRACE(weg);
        SetUp();
        Felder_dim::programm_start = false;
        const QTemporaryDir ordner;
        Felder_dim::inf_pfad = ordner.filePath(QStringLiteral("einstellungen/"));
        QDir().mkpath(Felder_dim::inf_pfad);
        arbeitsjahr().datei_name = ordner.filePath(QStringLiteral("KAVELO2025"));
        const QString pfad = arbeitsjahr().datei_name + QStringLiteral(".kvd");
        arbeitsjahr().speicher_flag = true;
        arbeitsjahr().speichern();
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        // The bytes of the complete file, kept to compare with the copy later.
        const QByteArray vorher = datei.readAll();
        datei.close();
        // The save after the loop belongs to an end already under way. The quit must run here,
        // while nothing is unsaved, so that it asks nothing and the work below counts as taken
        // later.
        if (std::strcmp(weg, "nach der Schleife") == 0)
            Programm_ende::programm_ende();
        // The file as loaded in part, and work on it.
        arbeitsjahr().nicht_gelesene_zeilen = {4};
        // Set after the first save and after the quit of the third way, so this change is what the
        // chosen road has to save.
        arbeitsjahr().speicher_flag = true;
        meldungen.dialoge.clear();
        if (std::strcmp(weg, "Signal") == 0) {
            Programm_ende::auf_signal();
        } else if (std::strcmp(weg, "Sitzung ohne Rückfragen") == 0) {
            Sitzung_fake sitzung;
            sitzung.darf = false;
            Programm_ende::sitzung_sichern(sitzung);
        } else {
            Programm_ende::nach_der_schleife();
        }
        // On failure the first dialog's text is printed; value(0) gives an empty entry instead of
        // failing when there is none.
        EXPECT_TRUE(meldungen.dialoge.isEmpty()) << qPrintable(meldungen.dialoge.value(0).text);
        EXPECT_FALSE(arbeitsjahr().speicher_flag);
        const QString kopie = pfad + QStringLiteral(".teilweise-geladen");
        QFile behalten(kopie);
        // The copy must match byte for byte, so the line that was not read can still be recovered
        // from it.
        EXPECT_TRUE(behalten.open(QIODevice::ReadOnly) && behalten.readAll() == vorher);
        // Reading the notes also removes them, as the second call below shows. They are therefore
        // fetched once and checked from the vector.
        const std::vector<startvermerk::Vermerk> vermerke = startvermerk::nehmen();
        ASSERT_EQ(vermerke.size(), 1u);
        EXPECT_EQ(vermerke[0].art, startvermerk::Art::Teilweise);
        EXPECT_EQ(vermerke[0].datei, pfad);
        EXPECT_EQ(vermerke[0].kopie, kopie);
        EXPECT_TRUE(startvermerk::nehmen().empty());
        Felder_dim::inf_pfad.clear();
    }
}

// A signal while the failed save's message stands, where the message cannot be closed for it,
// is kept: once the message closes, the save is tried again and the program ends.
TEST_F(App_regeln, ASignalDuringTheFailedSavesMessageIsKeptUntilItCloses)
{
    Felder_dim::programm_start = false;
    const QTemporaryDir ordner;
    arbeitsjahr().datei_name = ordner.filePath(QStringLiteral("KAVELO2025"));
    const QString neu = arbeitsjahr().datei_name + QStringLiteral(".kvd.kavelo-neu");
    // A directory stands where the save wants to put its new file, so the file cannot be opened.
    // The folder inside keeps it from being removed as an empty directory.
    ASSERT_TRUE(QDir().mkpath(neu + QStringLiteral("/voll")));
    arbeitsjahr().speicher_flag = true;
    int meldungen_des_scheiterns = 0;
    Meldungen_mit_eingriff dienst(meldungen, [&](const meldungen::Dialog& d) -> std::optional<meldungen::Antwort> {
        // The counter is raised only when the text matches, and the comparison with 1 limits the
        // intervention to the first failure. A second failure would still be counted and break the
        // check below.
        if (d.text == App_texte::k_txt_speichern_fehlgeschlagen() && ++meldungen_des_scheiterns == 1) {
            // The obstacle goes before the signal is sent, so the repeated save can succeed. Were
            // the signal lost, the program would stay and the year remain marked.
            QDir(neu).removeRecursively();
            Programm_ende::auf_signal();
        }
        // No answer is given for the message, which is the case under test: it cannot be closed on
        // behalf of the signal.
        return std::nullopt;
    });
    Programm_ende::auf_signal();
    EXPECT_EQ(meldungen_des_scheiterns, 1);
    EXPECT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(beendet, 1);
    EXPECT_FALSE(arbeitsjahr().speicher_flag);
}

// An end signal whose save writes the year file but cannot make its backup ends, without a
// message, and notes it for the next start; the previous file stays under its second name, also
// through later saves.
TEST_F(App_regeln, AYearSavedWithoutItsBackupEndsAndKeepsThePreviousFile)
{
    Felder_dim::programm_start = false;
    const QTemporaryDir ordner;
    Felder_dim::inf_pfad = ordner.filePath(QStringLiteral("einstellungen/"));
    QDir().mkpath(Felder_dim::inf_pfad);
    arbeitsjahr().datei_name = ordner.filePath(QStringLiteral("KAVELO2025"));
    const QString pfad = arbeitsjahr().datei_name + QStringLiteral(".kvd");
    const QString kvb = arbeitsjahr().datei_name + QStringLiteral(".kvb");
    // An unreadable file yields a marker text instead of an empty array, so a missing file cannot
    // pass for an empty one in the comparisons.
    const auto lies = [](const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    };
    arbeitsjahr().speicher_flag = true;
    arbeitsjahr().speichern();
    const QByteArray vorher = lies(pfad);
    // A directory that is not empty takes the name of the backup, so the old file cannot be moved
    // there while the year file itself can still be written.
    ASSERT_TRUE(QDir().mkpath(kvb + QStringLiteral("/voll")));
    // Changes the content, so that the new file differs from the old one and the comparison shows
    // which version lies where.
    arbeitsjahr().aktuelles_datum = 20250317;
    arbeitsjahr().speicher_flag = true;
    Programm_ende::auf_signal();
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << qPrintable(meldungen.dialoge.value(0).text);
    EXPECT_EQ(beendet, 1);
    const QByteArray gespeichert = lies(pfad);
    EXPECT_NE(gespeichert, vorher);
    const QString alt = kvb + QStringLiteral(".kavelo-alt");
    // The version before the signal's save survives under the second name, since the usual backup
    // name was blocked.
    EXPECT_EQ(lies(alt), vorher);
    const std::vector<startvermerk::Vermerk> vermerke = startvermerk::nehmen();
    ASSERT_EQ(vermerke.size(), 1u);
    EXPECT_EQ(vermerke[0].art, startvermerk::Art::Sicherung);
    EXPECT_EQ(vermerke[0].datei, pfad);
    EXPECT_EQ(vermerke[0].kopie, kvb);
    EXPECT_EQ(vermerke[0].alte_fassung, alt);
    // A later save (the window places at the end) replaces the file and leaves the previous one.
    Dienstprogramme::speichern_zuruecksetzen();
    // A third content: the year file must change once more, while the copy must still equal the
    // first version and not the second.
    arbeitsjahr().aktuelles_datum = 20250318;
    arbeitsjahr().speicher_flag = true;
    EXPECT_NO_THROW(arbeitsjahr().speichern());
    EXPECT_NE(lies(pfad), gespeichert);
    EXPECT_EQ(lies(alt), vorher);
    Felder_dim::inf_pfad.clear();
}

TEST_F(App_regeln, SaveOnQuitEndsOnlyWhenEverythingWasSaved)
{
    // A leftover entry, so that the check for an empty protocol means something; it is expected to
    // be empty whether or not the save succeeds.
    Felder_dim::e_protokoll << QStringLiteral("alt");
    arbeitsjahr().speicher_flag = true;
    arbeitsjahr().laden_fehlgeschlagen = false;
    meldungen.antworten.push_back(meldungen::Antwort::Ok);
    Programm_ende::programm_ende();
    EXPECT_TRUE(Felder_dim::e_protokoll.isEmpty());
    // No file name is set for the year, so the test leaves open whether writing works. What it
    // fixes is the pairing: still marked means no end and a message, cleared means one end.
    if (arbeitsjahr().speicher_flag) {
        // The year could not be written: the program goes on and says so.
        EXPECT_EQ(beendet, 0);
        EXPECT_TRUE(Programm_ende::prog_ende_flag);
        EXPECT_EQ(meldungen.dialoge.last().text, App_texte::k_txt_speichern_fehlgeschlagen());
    } else {
        EXPECT_EQ(beendet, 1);
    }
}

TEST_F(App_regeln, AFailedSaveFromTheMenuIsReportedAndTheYearStaysChanged)
{
    arbeitsjahr().datei_name = QStringLiteral("/nicht/vorhanden/KAVELO2025");
    arbeitsjahr().speicher_flag = true;
    // Starts as true, so that false can only come from the call itself.
    bool ergebnis = true;
    EXPECT_NO_THROW(ergebnis = Programm_ende::alles_speichern());
    EXPECT_FALSE(ergebnis);
    EXPECT_TRUE(arbeitsjahr().speicher_flag);
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    // Saving from the menu has its own text, unlike the failed save on the quit road, and it does
    // not end the program.
    EXPECT_EQ(meldungen.dialoge[0].text, App_texte::k_txt_nicht_alles_gespeichert());
    EXPECT_EQ(beendet, 0);
}

TEST_F(App_regeln, TheResetClearsTheErrorObjectAndTheSwitches)
{
    // Creates the error object first. Without it the null check after the reset would also pass if
    // the reset did nothing.
    programmstart::werte_vor_den_einstellungen();
    Felder_dim::debug_flag = true;
    Felder_dim::test_flag = true;
    ASSERT_NE(Felder_dim::ausnahmefehler, nullptr);
    programmzustand::zuruecksetzen();
    EXPECT_EQ(Felder_dim::ausnahmefehler, nullptr);
    EXPECT_FALSE(Felder_dim::debug_flag);
    EXPECT_FALSE(Felder_dim::test_flag);
}

TEST_F(App_regeln, EnablingTable)
{
    // At a first start there is no table at all, which differs from a table in which every entry
    // is off.
    Felder_dim::neuer_start = true;
    EXPECT_FALSE(menue_freigabe::freigaben().has_value());
    Felder_dim::neuer_start = false;

    auto f = freigaben();
    ASSERT_EQ(f.size(), 31u);
    EXPECT_TRUE(f["MenFileQuit"]);
    // Nothing is unsaved yet. The steps below switch this entry on through the settings and
    // through the second year, each alone.
    EXPECT_FALSE(f["MenDatSpeichern"]);
    EXPECT_FALSE(f["Men_depoteingabe"]);
    EXPECT_FALSE(f["Men_aktiendaten"]);
    EXPECT_FALSE(f["Men_auswertung_interner_daten"]);

    Felder_dim::inf_speicher_flag = true;
    EXPECT_TRUE(freigaben()["MenDatSpeichern"]);
    Felder_dim::inf_speicher_flag = false;
    // The working year is unchanged here, so the entry can only be on because the other years are
    // looked at as well.
    Felder_dim::haushalts_daten[1]->gueltiges_jahr = 2024;
    Felder_dim::haushalts_daten[1]->speicher_flag = true;
    EXPECT_TRUE(freigaben()["MenDatSpeichern"]);

    // The flags add up from step to step, so the order matters. The second year is still unsaved,
    // yet saving is off: this combination outranks the unsaved data.
    Felder_dim::eingabe_sperre_flag = false;
    Felder_dim::kavelo_30_flag = true;
    f = freigaben();
    for (const char* n : {"MenDatSpeichern", "MenKonto_ein", "Men_aendern", "Men_kontoeingaben_pruefen",
                          "Men_depoteingabe", "Men_summendaten_aendern"})
        EXPECT_FALSE(f[QString::fromLatin1(n)]) << n;
    EXPECT_TRUE(f["Men_aktiendaten"]);
    EXPECT_TRUE(f["MenEin_Kpost"]);

    // kavelo_30_flag is still set. With these two values the set of blocked entries changes:
    // MenEin_Kpost goes off, while MenKonto_ein is available again.
    Felder_dim::eingabe_sperre_flag = true;
    Felder_dim::Eingabe_flag = false;
    f = freigaben();
    for (const char* n : {"MenEin_Kpost", "Men_dauer_aend", "Menhaushapostein", "Men_aendern",
                          "Men_kontoeingaben_pruefen", "Men_depoteingabe", "Men_summendaten_aendern"})
        EXPECT_FALSE(f[QString::fromLatin1(n)]) << n;
    EXPECT_TRUE(f["MenKonto_ein"]);

    Felder_dim::dauer_aenderungs_flag = true;
    EXPECT_FALSE(freigaben()["MenDauer_ein"]);
    Konstanten_definitionen::internes_datenflag = true;
    EXPECT_TRUE(freigaben()["Men_auswertung_interner_daten"]);
}

TEST_F(App_regeln, SixthWrongPasswordEndsTheQuestion)
{
    const QString wert = Verschluesselung::passwort_aktiv_schalten(QStringLiteral("geheim1"), false);
    Passwort_abfrage abfrage;
    abfrage.einschalten();
    // Five wrong entries are tolerated; the sixth returns Zu_viele. Switching the question on
    // again sets the counter back to 0.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(abfrage.pruefe(QStringLiteral("falsch"), wert), Passwort_abfrage::Ergebnis::Falsch) << i;
    EXPECT_EQ(abfrage.pruefe(QStringLiteral("falsch"), wert), Passwort_abfrage::Ergebnis::Zu_viele);
    abfrage.einschalten();
    EXPECT_EQ(abfrage.zaehler(), 0);
    EXPECT_EQ(abfrage.pruefe(QStringLiteral("falsch"), wert), Passwort_abfrage::Ergebnis::Falsch);
    EXPECT_EQ(abfrage.pruefe(QStringLiteral("geheim1"), wert), Passwort_abfrage::Ergebnis::Richtig);
    // The right password switches the question off by itself, without a separate call.
    EXPECT_FALSE(abfrage.aktiv());
}

TEST_F(App_regeln, EveryOneCharacterDamageOfTheStoredValueStillTakesTheRightPassword)
{
    const QString wert = Verschluesselung::passwort_aktiv_schalten(QStringLiteral("geheim1"), false);
    // Runs one past the last index on purpose: i equal to the size stands for a value whose end
    // was cut off.
    for (qsizetype i = 0; i <= wert.size(); ++i) {
        // The null character is no replacement but stands for removing the place. Where the
        // replacement equals the character already there, the value would be undamaged, and the
        // pass is skipped.
        for (const QChar ersatz : {QChar(u' '), QChar(u'Z'), QChar(u'0'), QChar()}) {
            QString kaputt = wert;
            if (i == wert.size())
                kaputt.chop(1);
            else if (ersatz.isNull())
                kaputt.remove(i, 1);
            else if (kaputt.at(i) != ersatz)
                kaputt[i] = ersatz;
            else
                continue;
            SCOPED_TRACE(kaputt.toStdString());
            // Never switched off: the question is asked.
            EXPECT_TRUE(Verschluesselung::checke_pw_aktiv(kaputt));
            // The damaged value becomes the stored one, so the checks after the right entry can
            // show that it was replaced by a readable one.
            Felder_dim::passwort_wert_ersetzen(kaputt);
            Passwort_abfrage abfrage;
            // The question gets the intact value beside the damaged one; the entries are then
            // checked against the damaged value.
            abfrage.einschalten(kaputt, wert);
            EXPECT_EQ(abfrage.pruefe(QStringLiteral("falsch"), kaputt), Passwort_abfrage::Ergebnis::Falsch);
            EXPECT_EQ(abfrage.pruefe(QStringLiteral("geheim1"), kaputt), Passwort_abfrage::Ergebnis::Richtig);
            // After the right entry the stored value must accept the password again and have a
            // readable number in front, whatever was damaged before.
            EXPECT_TRUE(Verschluesselung::ueberpruefe_passwort(QStringLiteral("geheim1"), Felder_dim::passwort_ergebnis));
            EXPECT_TRUE(Verschluesselung::flagzahl_lesbar(Felder_dim::passwort_ergebnis));
        }
    }
    // A switched-off value keeps the question off; the empty one only while the year file asks
    // for nothing.
    EXPECT_FALSE(Verschluesselung::checke_pw_aktiv(Verschluesselung::passwort_inaktiv_schalten()));
    EXPECT_FALSE(Verschluesselung::checke_pw_aktiv(QString()));
}

TEST_F(App_regeln, AnOlderPasswordValueIsRenewedByTheRightEntry)
{
    const QString alt = alter_passwortwert(Verschluesselung::passwort_aktiv_zahl(true, false),
                                           QStringLiteral("geheim1"), 0x81);
    Felder_dim::passwort_wert_ersetzen(alt);
    Felder_dim::inf_speicher_flag = false;
    Passwort_abfrage abfrage;
    abfrage.einschalten();
    EXPECT_EQ(abfrage.pruefe(QStringLiteral("falsch"), Felder_dim::passwort_ergebnis),
              Passwort_abfrage::Ergebnis::Falsch);
    // A wrong entry must not touch the stored value or mark the settings as changed; only a right
    // one proves the password that the new form is made from.
    EXPECT_EQ(Felder_dim::passwort_ergebnis, alt);
    EXPECT_FALSE(Felder_dim::inf_speicher_flag);

    EXPECT_EQ(abfrage.pruefe(QStringLiteral("geheim1"), Felder_dim::passwort_ergebnis),
              Passwort_abfrage::Ergebnis::Richtig);
    const QString neu = Felder_dim::passwort_ergebnis;
    // The first eight characters are carried over and the rest becomes an Argon2id hash in its
    // usual text form, which starts with this marker.
    EXPECT_TRUE(neu.startsWith(alt.left(8) + QStringLiteral("$argon2id$"))) << neu.toStdString();
    // The value is held twice, in the field and in the settings line, and both have to change
    // together or the old one would be written at the next save.
    EXPECT_EQ(Felder_dim::inf_daten.at(17), QStringLiteral("ABFRAGE:") + neu);
    EXPECT_TRUE(Felder_dim::passwort_aktiv_flag);
    EXPECT_TRUE(Felder_dim::inf_speicher_flag);  // written at the next save

    // The next start checks the new form and leaves it as it is.
    abfrage.einschalten();
    EXPECT_EQ(abfrage.pruefe(QStringLiteral("geheim1"), neu), Passwort_abfrage::Ergebnis::Richtig);
    // Equality shows that a value in the new form is not renewed at each right entry.
    EXPECT_EQ(Felder_dim::passwort_ergebnis, neu);
}

TEST_F(App_regeln, ProgressSteps)
{
    struct Fall {
        int n;
        // The expected result of each step in turn; an empty one means that the bar does not move
        // on that step.
        std::vector<std::optional<int>> balken;
    };
    // A range of 950 is shared out in whole numbers: 950 / 100 gives 9, hence 9, 18, 27. With 1900
    // steps the share is below one, so the bar moves by 1 on every second step. 0 and -3 act like
    // one step of 950, and a second step goes on to 1900 without a cap.
    const std::vector<Fall> faelle = {
        {1900, {std::nullopt, 1, std::nullopt, 2}},
        {100, {9, 18, 27}},
        {0, {950, 1900}},
        {-3, {950}},
    };
    for (const auto& fall : faelle) {
        speicher_fortschritt::Schritte s;
        s.oeffnen();
        s.vorbereiten(fall.n);
        for (std::size_t i = 0; i < fall.balken.size(); ++i)
            EXPECT_EQ(s.aufdatieren(), fall.balken[i]) << fall.n << " step " << i + 1;
    }
}

struct Fenster_fake : speicher_fortschritt::Fenster {
    speicher_fortschritt::Schritte s;
    // One list for all kinds of calls, so the comparison checks their order as well as their
    // values.
    QStringList aufrufe;
    speicher_fortschritt::Schritte& schritte() override { return s; }
    void text(const QString& t) override { aufrufe << t; }
    void maximum(int m) override { aufrufe << QStringLiteral("max %1").arg(m); }
    void wert(int w) override { aufrufe << QStringLiteral("wert %1").arg(w); }
};

TEST_F(App_regeln, SaveRoutineReachesTheWindowOnlyWhileItIsOpen)
{
    Fenster_fake f;
    // Registering the window is not enough: with the display flag off, the three calls below must
    // leave no trace.
    speicher_fortschritt::fenster_setzen(&f);
    speicher_fortschritt::vorbereiten(100);
    speicher_fortschritt::text(QStringLiteral("Haushaltsdaten"));
    speicher_fortschritt::aufdatieren();
    EXPECT_TRUE(f.aufrufe.isEmpty());
    Felder_dim::speicher_status_anzeige_flag = true;
    speicher_fortschritt::vorbereiten(100);
    speicher_fortschritt::text(QStringLiteral("Haushaltsdaten"));
    speicher_fortschritt::aufdatieren();
    // The preparation sets the maximum, and the single step gives 9, the whole-number share of 950
    // over 100.
    EXPECT_EQ(f.aufrufe, (QStringList{QStringLiteral("max 1000"), QStringLiteral("Haushaltsdaten"),
                                      QStringLiteral("wert 9")}));
    // The window is a local object; its registered pointer must not outlive the test.
    speicher_fortschritt::fenster_setzen(nullptr);
}

TEST_F(App_regeln, ErrorListText)
{
    // Fills the table of texts that the expected values below are taken from, so it has to come
    // first.
    Konstanten_definitionen::definiere_fehler();
    const QString cr = Konstanten_definitionen::k_txt_zeilenumbruch;
    const auto& t = Konstanten_definitionen::fehler_text;
    // The digits after the letter are the index into the table. The order given is kept, and a
    // line break follows each text, the last one included.
    EXPECT_EQ(fehlerliste::fehler_text({QStringLiteral("M005"), QStringLiteral("M002")}), t[5] + cr + t[2] + cr);
    // The same code twice gives its text twice; nothing is merged.
    EXPECT_EQ(fehlerliste::fehler_text({QStringLiteral("M013"), QStringLiteral("M013")}), t[13] + cr + t[13] + cr);
    // A number beyond the table and one that cannot be read both fall back to entry 0.
    EXPECT_EQ(fehlerliste::fehler_text({QStringLiteral("M099"), QStringLiteral("Mxyz")}), t[0] + cr + t[0] + cr);
    EXPECT_EQ(fehlerliste::fehler_text({}), QString());
}

TEST_F(App_regeln, StartRoadsAndLimits)
{
    using programmstart::Startweg;
    // Several conditions hold at once in the first steps, and each step takes the strongest away:
    // old format before first start, first start before password, and plain loading when none is
    // left.
    Felder_dim::wandel_daten_flag = true;
    Felder_dim::neuer_start = true;
    EXPECT_EQ(programmstart::startweg(), Startweg::Altes_format);
    Felder_dim::wandel_daten_flag = false;
    Felder_dim::passwort_aktiv_flag = true;
    EXPECT_EQ(programmstart::startweg(), Startweg::Erster_start);
    Felder_dim::neuer_start = false;
    EXPECT_EQ(programmstart::startweg(), Startweg::Passwort);
    Felder_dim::passwort_aktiv_flag = false;
    EXPECT_EQ(programmstart::startweg(), Startweg::Laden);

    programmstart::bildschirm_grenzen(0, 22, 1024, 746);
    EXPECT_EQ(Felder_dim::max_x_pos, 949);
    EXPECT_EQ(Felder_dim::max_y_pos, 748);

    using programmstart::Jahreswechsel;
    EXPECT_EQ(programmstart::jahreswechsel(2012, 2013), Jahreswechsel::Wechsel);
    // A gap of several years is treated like one of a single year. The first argument is the year
    // worked on, the second the current one.
    EXPECT_EQ(programmstart::jahreswechsel(2010, 2013), Jahreswechsel::Wechsel);
    EXPECT_EQ(programmstart::jahreswechsel(2013, 2013), Jahreswechsel::Keiner);
    EXPECT_EQ(programmstart::jahreswechsel(2014, 2013), Jahreswechsel::Spaeteres_jahr);
}

TEST_F(App_regeln, TheSettingsWinOverTheFirstDefaultsButNotOverTheSecond)
{
    programmstart::werte_vor_den_einstellungen();
    EXPECT_EQ(Felder_dim::anzeige_font, QStringLiteral("Monaco"));
    ASSERT_TRUE(Felder_dim::ausnahmefehler);
    // The three values are changed between the two calls. The first must survive the second call,
    // while the other two are set back by it.
    Felder_dim::fehler_fang_flag = false;   // as a settings line would
    Felder_dim::inf_speicher_flag = true;
    Felder_dim::Eingabe_flag = false;
    programmstart::werte_nach_den_einstellungen();
    EXPECT_FALSE(Felder_dim::fehler_fang_flag);
    EXPECT_FALSE(Felder_dim::inf_speicher_flag);
    EXPECT_TRUE(Felder_dim::Eingabe_flag);
    EXPECT_TRUE(Programm_ende::prog_ende_flag);
}

TEST_F(App_regeln, PreviousYearPlaceIsReservedForTheYearBeforeOnly)
{
    Felder_dim::bearbeitetes_jahr = QStringLiteral("2025");
    Felder_dim::aktuelles_jahr = QStringLiteral("2025");
    EXPECT_EQ(programmstart::arbeitsjahr_einrichten(), programmstart::Jahreswechsel::Keiner);
    // The place for the year before is only reserved: 2025 - 1 = 2024, stored negative to tell it
    // from a loaded year.
    EXPECT_EQ(Felder_dim::haushalts_daten[1]->gueltiges_jahr, -2024);

    // The first call has changed the years, so the second case needs fresh ones.
    SetUp();
    Felder_dim::bearbeitetes_jahr = QStringLiteral("2025");
    Felder_dim::aktuelles_jahr = QStringLiteral("2024");
    EXPECT_EQ(programmstart::arbeitsjahr_einrichten(), programmstart::Jahreswechsel::Spaeteres_jahr);
    ASSERT_FALSE(meldungen.dialoge.isEmpty());
    EXPECT_EQ(meldungen.dialoge.last().text, App_texte::k_txt_jahr_in_der_zukunft());
}

TEST_F(App_regeln, ErrorObjectAndTheUnhandledExceptionRoad)
{
    Fehler_behandlung f;
    f.fehler_aufgetreten(QStringLiteral("erster"));
    f.fehler_aufgetreten(QStringLiteral("zweiter"));
    // The first error wins; a later one does not overwrite its text.
    EXPECT_EQ(f.fehler_text, QStringLiteral("erster"));
    f.fehler_anzeige(false);  // nothing pending
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
    Konstanten_definitionen::exception_flag = true;
    EXPECT_THROW(f.fehler_anzeige(false), Fehler_behandlung);
    // Both flags are cleared although the call throws, so the same error is not raised again by
    // the next check.
    EXPECT_FALSE(f.raise_flag);
    EXPECT_FALSE(Konstanten_definitionen::exception_flag);

    Konstanten_definitionen::exception_flag = true;
    // The object below has no text of its own, so the global one is shown. With true as the
    // argument the program's end is added to the text and carried out, instead of an exception
    // being thrown.
    Konstanten_definitionen::global_error = QStringLiteral("kann Daten nicht intialisieren");
    Fehler_behandlung leer;
    leer.fehler_anzeige(true);
    EXPECT_EQ(meldungen.dialoge.last().text, QStringLiteral("kann Daten nicht intialisieren  Programmende"));
    EXPECT_EQ(beendet, 1);

    meldungen.dialoge.clear();
    Felder_dim::fehler_fang_flag = false;
    Felder_dim::lade_flag = true;
    // Builds the exception pointer without throwing, so the handler can be called directly.
    App_fehler::unbehandelte_ausnahme(std::make_exception_ptr(std::runtime_error("x")));
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, QStringLiteral("Es ist ein unbekannter Fehler aufgetreten"));
    // A load broken off by an exception must not leave the program in its loading state.
    EXPECT_FALSE(Felder_dim::lade_flag);

    meldungen.dialoge.clear();
    Felder_dim::fehler_fang_flag = true;
    Felder_dim::lade_flag = true;
    App_fehler::unbehandelte_ausnahme(std::make_exception_ptr(std::runtime_error("x")));
    EXPECT_FALSE(Felder_dim::lade_flag);  // also with the protocol on
    // With the flag on, more than one dialog is allowed; only the first one's text is fixed.
    ASSERT_FALSE(meldungen.dialoge.isEmpty());
    EXPECT_EQ(meldungen.dialoge[0].text, Transl::C01570471());
}

TEST_F(App_regeln, TextConstantsKeepTheirDefaultsAndKeys)
{
    EXPECT_EQ(Menuekonstanten::k_txt_einrichten_von_haushaltsposten(), QStringLiteral("Haushaltsposten einrichten "));
    EXPECT_EQ(Transl::C03137594(), QStringLiteral("Bearbeite Daten des Jahres "));
    // Both constants have the same default text but separate keys. Translating one of them below
    // must leave the other alone, so they differ at the end.
    EXPECT_EQ(Transl::C0699998(), Transl::C08663083());
    texte::setze_uebersetzung(QStringLiteral("Menuekonstanten.K_txt_hauptfenster"), QStringLiteral("Hauptfenster"));
    texte::setze_uebersetzung(QStringLiteral("Menuekonstanten.K_men_text_finden"), QStringLiteral("Finden"));
    texte::setze_uebersetzung(QStringLiteral("Transl.C08663083"), QStringLiteral("anders"));
    EXPECT_EQ(Menuekonstanten::K_txt_hauptfenster(), QStringLiteral("Hauptfenster"));
    // A constant without a translation keeps its default, even after others have been translated.
    EXPECT_EQ(Menuekonstanten::k_txt_haushaltsdaten(), QStringLiteral("Haushaltsdaten"));
    EXPECT_EQ(Menuekonstanten::K_men_text_finden(), QStringLiteral("Finden"));
    EXPECT_NE(Transl::C0699998(), Transl::C08663083());
}

TEST_F(App_regeln, FileKinds)
{
    EXPECT_EQ(FileTypes::alle().size(), 8u);
    const FileTypes::Dateityp* plan = FileTypes::nach_name(QStringLiteral("KAVELO/plan"));
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->filter(), QStringLiteral("KAVELO/plan (*kpl)"));
    EXPECT_TRUE(plan->passt(QStringLiteral("KAVELO2025.kpl")));
    // Backup and data files share one type code, so the code alone cannot tell them apart.
    EXPECT_EQ(FileTypes::pKAVELOBak().typ_code, FileTypes::pKAVELODat().typ_code);
    // The text kind ignores upper and lower case and also takes a name without an ending, but not
    // a year file.
    for (const char* n : {"a.TXT", "b.csv", "README", "konto.qif", "x.ofx", "y.1st"})
        EXPECT_TRUE(FileTypes::pText().passt(QString::fromLatin1(n))) << n;
    EXPECT_FALSE(FileTypes::pText().passt(QStringLiteral("a.kvd")));
}

// The desktop files of data/: the MIME package names the program's kinds, the entry claims none.
TEST_F(App_regeln, DesktopFilesAreWellFormed)
{
    const QString ordner = testumgebung::daten(u"/../../data/");
    QFile mime(ordner + QStringLiteral("kavelo-mime.xml"));
    ASSERT_TRUE(mime.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&mime);
    QStringList typen, muster;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("mime-type"))
            typen << xml.attributes().value(QLatin1String("type")).toString();
        if (xml.isStartElement() && xml.name() == QLatin1String("glob"))
            muster << xml.attributes().value(QLatin1String("pattern")).toString();
    }
    // The loop above also stops at a parse error, because atEnd() is then true. Without this check
    // a broken file would pass for one that merely ends early.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    for (const auto* t : {&FileTypes::pKAVELODat(), &FileTypes::pKAVELOBak(), &FileTypes::pKAVELOPlan(),
                          &FileTypes::pKAVELOPosten()}) {
        // Every ending that the program knows for these kinds needs its own pattern: kpl, for
        // example, has to appear as "*.kpl".
        for (const QString& e : t->endungsliste())
            EXPECT_TRUE(muster.contains(QStringLiteral("*.") + e)) << e.toStdString();
    }
    EXPECT_EQ(typen.size(), 4);

    QFile desktop(ordner + QStringLiteral("de.kavelo.KAVELO.desktop"));
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList zeilen = QString::fromUtf8(desktop.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(zeilen.isEmpty());
    EXPECT_EQ(zeilen.first(), QStringLiteral("[Desktop Entry]"));
    std::map<QString, QString> werte;
    // Starts after the group header. Each further line must be a comment or a pair of key and
    // value.
    for (const QString& z : zeilen.mid(1)) {
        if (z.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype gleich = z.indexOf(QLatin1Char('='));
        // Position 0 would be an empty key and -1 a line without an equals sign; both stop the
        // test. The split is at the first sign, so a value may contain others.
        ASSERT_GT(gleich, 0) << z.toStdString();
        werte[z.left(gleich)] = z.mid(gleich + 1);
    }
    EXPECT_EQ(werte["Type"], QStringLiteral("Application"));
    EXPECT_FALSE(werte["Exec"].isEmpty());
    // The program opens no file it is given: the entry passes none and claims no kind of file
    // (the MIME package alone names the kinds).
    EXPECT_FALSE(werte["Exec"].contains(QLatin1Char('%'))) << werte["Exec"].toStdString();
    // Uses count because the index operator would add the missing key. The text after the check is
    // evaluated only when it fails.
    EXPECT_EQ(werte.count(QStringLiteral("MimeType")), 0u) << werte["MimeType"].toStdString();
}

} // namespace
