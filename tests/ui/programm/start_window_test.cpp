/*
 * Drives the start window through a program start: asking for the password, checking it against
 * the stored value, loading the year and ending the program. The fixture replaces messages and
 * program end by a fake and a counter, so the tests read the outcome from recorded dialogs,
 * `beendet` and the global state in Felder_dim. That state must be set before the window or the
 * step that reads it runs. A right password does not load at once but arms the `start` timer; the
 * loading tests call start_Action() directly instead. Other tests damage the stored value and
 * check how the copy in the year file helps out.
 */
#include "core/app/app_texte.h"
#include "core/app/programm_ende.h"
#include "core/app/programmstart.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/app/programmzustand.h"
#include "core/settings/verschluesselung.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/jahr_fixture.h"
#include "core/model/kavelo_daten.h"
#include "support/fenster_frist.h"
#include "support/meldungen_fake.h"
#include "support/schluesselbund_fake.h"
#include "ui/programm/start_window.h"

#include "support/zu_enge_texte.h"
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <map>
#include <gtest/gtest.h>

namespace {

// Fixture with a stored password "geheim1" that is not marked as kept in the keychain. `fenster`
// is a QPointer, since some tests end with the window closed and deleted.
struct Startfenster : testing::Test {
    Meldungen_fake meldungen;
    int beendet = 0;
    QPointer<start_window> fenster;

    void SetUp() override
    {
        programmzustand::zuruecksetzen();
        Programm_ende::zuruecksetzen();
        Buchungs_bearbeitung::zuruecksetzen();
        // Counts the requests to end instead of ending. The callback captures the fixture, so
        // TearDown has to remove it before the fixture is gone.
        Programm_ende::ende_setzen([this] { ++beendet; });
        // Set before the window is built, because its version label shows this text from the
        // start.
        Felder_dim::e_version = QStringLiteral("3.03 vom  16.02.2013 (B83)");
        Felder_dim::datumf = std::make_unique<Datum>();
        // A fixed day keeps the tests independent of the real calendar.
        Felder_dim::datumf->aktuelles_datum = QDate(2025, 3, 1);
        // Two year objects, because the loading tests look at the slots 0 and 1.
        Felder_dim::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
        Felder_dim::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
        Felder_dim::passwort_ergebnis = Verschluesselung::passwort_aktiv_schalten(QStringLiteral("geheim1"), false);
        fenster = start_window::instanz();
    }
    void TearDown() override
    {
        // While the start is running, closing counts as ending the program. Lowering the flag
        // first makes this an ordinary close.
        Felder_dim::programm_start = false;
        if (fenster)
            fenster->close();
        // Nothing else runs the event loop here, so the posted deletion is carried out by hand,
        // still before the end callback is removed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Programm_ende::ende_setzen({});
    }
    // A saved year file of 2025 in a data folder of its own, for the loading step to read.
    QTemporaryDir daten;
    void jahresdatei_2025()
    {
        Felder_dim::grunddatei_pfad = daten.path() + QLatin1Char('/');
        // Just long enough for the path row: an index of k_pfad needs k_pfad + 1 entries.
        Felder_dim::inf_daten = QStringList(Konstanten_definitionen::k_pfad + 1, QString());
        Felder_dim::inf_daten[Konstanten_definitionen::k_pfad] = QStringLiteral("PFAD:") + Felder_dim::grunddatei_pfad;
        auto jahr = jahr_fixture::neues_jahr(2, 2, 2025);
        // The file name is built from year and folder before saving, and `datei_name` comes
        // without the ".kvd" that the check below appends.
        jahr->erstelle_dateinamen(QStringLiteral("2025"), Felder_dim::grunddatei_pfad);
        jahr->speicher_flag = true;
        jahr->speichern();
        ASSERT_TRUE(QFile::exists(jahr->datei_name + QStringLiteral(".kvd")));
    }
    void eingeben(const QString& text)
    {
        // setText() replaces whatever the field held, and Return submits it, so one call is
        // exactly one attempt.
        fenster->Passwort_eingabe->setText(text);
        QTest::keyClick(fenster->Passwort_eingabe, Qt::Key_Return);
    }
};

TEST_F(Startfenster, ShowsTheVersionAndIgnoresClicksWhileStarting)
{
    EXPECT_EQ(fenster->Version->text(), QStringLiteral("3.03 vom  16.02.2013 (B83)"));
    // Larger only where its texts need it.
    EXPECT_GE(fenster->width(), 440);
    EXPECT_GE(fenster->height(), 360);
    EXPECT_EQ(texte_pruefung::zu_enge_texte(fenster), QStringList());
    EXPECT_EQ(fenster->ProgressBar1->value(), 1);
    EXPECT_EQ(fenster->ProgressBar1->maximum(), 50);
    EXPECT_EQ(start_window::instanz(), fenster.data());
    // The same click is made twice. With the start running it does nothing; with `programm_start`
    // lowered it closes the window.
    QTest::mouseClick(fenster, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(fenster->isVisible());
    Felder_dim::programm_start = false;
    QTest::mouseClick(fenster, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(fenster->isVisible());
}

// As the loading shows it: the status text ends a margin before the window's right edge, and the
// version stands on the line of its caption.
TEST_F(Startfenster, TheStatusKeepsAMarginAndTheVersionItsCaptionsLine)
{
    Felder_dim::e_version = QStringLiteral("0.1.0");
    fenster->zeige(fenster->Version, Felder_dim::e_version);
    fenster->prog_start->show();
    fenster->anzeige_text->show();
    std::map<QString, QPointF> wo;
    std::map<QString, qreal> ende;
    // The drawn positions are relative to their label, so the label's position is added to make
    // the four comparable. The right end is the start plus the text's width in the font it was
    // drawn with.
    for (QLabel* l : {fenster->StaticText3, fenster->Version, fenster->prog_start, fenster->anzeige_text}) {
        const texte_pruefung::Gezeichnete_texte bild(l);
        for (const auto& t : bild.texte()) {
            wo[t.text] = t.wo + l->pos();
            ende[t.text] = wo[t.text].x() + QFontMetricsF(t.schrift).horizontalAdvance(t.text);
        }
    }
    const QString status = fenster->anzeige_text->text();
    ASSERT_EQ(status, QStringLiteral("Initialisiere und Lade Daten"));
    // operator[] of a map creates missing entries with 0, and a status end of 0 would pass the
    // margin check below. The texts are therefore looked up with count() first.
    ASSERT_TRUE(ende.count(status) && wo.count(QStringLiteral("Version :")) && wo.count(QStringLiteral("0.1.0")));
    // The margin the window's controls leave at its right (12 pixels), kept up to 10.
    EXPECT_LE(ende[status], fenster->width() - 10) << fenster->width();
    EXPECT_LE(ende[QStringLiteral("Programmstart :")], wo[status].x()) << wo[status].x();
    // Caption and version may differ by one pixel in height, which leaves room for rounding.
    EXPECT_NEAR(wo[QStringLiteral("Version :")].y(), wo[QStringLiteral("0.1.0")].y(), 1.0);
    EXPECT_EQ(texte_pruefung::zu_enge_texte(fenster), QStringList());
}

TEST_F(Startfenster, FiveWrongPasswordsKeepAskingTheSixthEndsTheProgram)
{
    // With no keychain password to fetch, the window beeps and opens the field for typing.
    fenster->enable_pw_eingabe();
    EXPECT_EQ(meldungen.beeps, 1);  // no keychain password
    EXPECT_TRUE(fenster->Passwort_eingabe->isVisible());
    EXPECT_TRUE(fenster->ende->isVisible());
    EXPECT_EQ(fenster->anzeige_text->text(), QStringLiteral("Gebe Passwort ein"));
    for (int i = 0; i < 5; ++i)
        eingeben(QStringLiteral("falsch"));
    // Five failures are still allowed: the count stands at 5, the program runs on and the field is
    // emptied for the next try. The sixth goes over the limit.
    EXPECT_EQ(fenster->zaehler(), 5);
    EXPECT_EQ(beendet, 0);
    EXPECT_TRUE(fenster->Passwort_eingabe->text().isEmpty());
    eingeben(QStringLiteral("falsch"));
    EXPECT_EQ(beendet, 1);
    ASSERT_FALSE(meldungen.dialoge.isEmpty());
    EXPECT_EQ(meldungen.dialoge.last().text, QStringLiteral("Zu viele falsche eingaben !! Programmabbruch"));
    EXPECT_FALSE(Programm_ende::prog_ende_flag);
}

TEST_F(Startfenster, ADamagedStoredValueNeitherLocksOutNorSwitchesOff)
{
    // The working year's file keeps a copy of the stored value in its base-data line.
    QTemporaryDir ordner;
    // Folder and working year together lead to KAVELO2025.kvd, where the password check looks for
    // the copy.
    Felder_dim::grunddatei_pfad = ordner.path() + QLatin1Char('/');
    Felder_dim::bearbeitetes_jahr = QStringLiteral("2025");
    const QString richtig = Felder_dim::passwort_ergebnis;
    {
        // The inner block closes the file, so its content is on disk before the window reads it.
        QFile jahr(ordner.filePath(QStringLiteral("KAVELO2025.kvd")));
        ASSERT_TRUE(jahr.open(QIODevice::WriteOnly));
        // Records end with a carriage return and their fields are separated by tabs; the stored
        // value is the last field of the G record.
        jahr.write("T\tPRUEFUNG\t1\rG\t1\t2025\t3\t2\t4\t3\t1\tEUR\t300\tMAC\t" + richtig.toLatin1() + "\r");
    }
    // A digit of the hash and a blank before the flag: the right password still opens, and
    // the settings get the copy back.
    QString im_hash = richtig;
    // Swaps the third character from the end: an A becomes B, anything else becomes A, so the
    // result is sure to differ from the original.
    im_hash[im_hash.size() - 3] = im_hash.at(im_hash.size() - 3) == u'A' ? u'B' : u'A';
    // Three kinds of damage: a changed character in the hash, a blank in place of the first
    // character with the length unchanged, and no value at all.
    for (const QString& kaputt : {im_hash, QLatin1Char(' ') + richtig.mid(1), QString()}) {
        SCOPED_TRACE(kaputt.toStdString());
        Felder_dim::passwort_ergebnis = kaputt;
        Felder_dim::passwort_aktiv_flag = Verschluesselung::checke_pw_aktiv(kaputt);
        Felder_dim::programm_start = true;
        // Even the empty value leads to the password question, because the year file still holds a
        // copy. Deleting the settings value alone therefore does not open the program.
        EXPECT_EQ(programmstart::startweg(), programmstart::Startweg::Passwort);
        meldungen.dialoge.clear();
        fenster->enable_pw_eingabe();
        eingeben(QStringLiteral("falsch"));
        // The count is 1 in each of the three rounds, so enable_pw_eingabe() starts it again from
        // 0.
        EXPECT_EQ(fenster->zaehler(), 1);
        eingeben(QStringLiteral("geheim1"));
        EXPECT_FALSE(fenster->Passwort_eingabe->isVisible());
        EXPECT_TRUE(fenster->start->isActive());
        EXPECT_EQ(Felder_dim::passwort_ergebnis, richtig);
        // Stopped so that the loading does not run during the test, and so that the next round
        // cannot mistake this timer for its own.
        fenster->start->stop();
    }
    // Nothing left to check it with: the damaged value is said, and the typed password is
    // stored again instead of locking the user out.
    QFile::remove(ordner.filePath(QStringLiteral("KAVELO2025.kvd")));
    // The first 20 characters are too few to check a password against, yet the value still counts
    // as active, so the question is not skipped.
    Felder_dim::passwort_ergebnis = richtig.left(20);
    Felder_dim::passwort_aktiv_flag = Verschluesselung::checke_pw_aktiv(Felder_dim::passwort_ergebnis);
    EXPECT_TRUE(Felder_dim::passwort_aktiv_flag);
    meldungen.dialoge.clear();
    fenster->enable_pw_eingabe();
    // The message comes when the field opens, before anything is typed.
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, start_window_texte::k_txt_passwortwert_beschaedigt());
    eingeben(QStringLiteral("geheim1"));
    EXPECT_TRUE(fenster->start->isActive());
    // The newly stored value has to accept the password just typed; it is not compared with the
    // old string.
    EXPECT_TRUE(Verschluesselung::ueberpruefe_passwort(QStringLiteral("geheim1"), Felder_dim::passwort_ergebnis));
}

TEST_F(Startfenster, ThePasswordTypedDecomposedIsTheSame)
{
    // Stored with ü and ä as one character each, 11 in all. Typed below as letter plus combining
    // mark, 13 in all. They look the same but differ as strings, so both have to be brought to one
    // form before they are hashed.
    Felder_dim::passwort_ergebnis =
        Verschluesselung::passwort_aktiv_schalten(QString::fromUtf8("gr\u00fcn\u00e4hnlich"), false);
    fenster->enable_pw_eingabe();
    eingeben(QString::fromUtf8("gru\u0308na\u0308hnlich"));
    EXPECT_FALSE(fenster->Passwort_eingabe->isVisible());
    EXPECT_TRUE(fenster->start->isActive());
}

TEST_F(Startfenster, ARightPasswordStartsTheLoadingAtOnce)
{
    fenster->enable_pw_eingabe();
    // One failure first, to show that an earlier wrong entry does not stand in the way of the
    // right one.
    eingeben(QStringLiteral("falsch"));
    eingeben(QStringLiteral("geheim1"));
    EXPECT_FALSE(fenster->pw_flag());
    EXPECT_FALSE(fenster->Passwort_eingabe->isVisible());
    EXPECT_FALSE(fenster->ende->isVisible());
    EXPECT_FALSE(fenster->pw_te->isVisible());
    EXPECT_TRUE(fenster->ok->isVisible());
    EXPECT_EQ(fenster->anzeige_text->text(), QStringLiteral("Initialisiere und Lade Daten"));
    // The loading is only armed here. The single shot of 1 ms hands control back to the event loop
    // first and runs the step once.
    EXPECT_TRUE(fenster->start->isActive());
    EXPECT_EQ(fenster->start->interval(), 1);
    EXPECT_TRUE(fenster->start->isSingleShot());
}

TEST_F(Startfenster, AKeychainPasswordIsCheckedByItselfAndNotKept)
{
    // Exists for this test alone; without an entry to fetch the window would beep and wait for
    // typing.
    Schluesselbund_fake bund;
    bund.eintraege.insert(QStringLiteral("ZaderirI"), QStringLiteral("geheim1"));
    fenster->enable_pw_eingabe();
    EXPECT_EQ(Felder_dim::schluesselbund_item, QStringLiteral("ZaderirI"));
    EXPECT_EQ(fenster->Passwort_eingabe->text(), QStringLiteral("geheim1"));
    EXPECT_EQ(meldungen.beeps, 0);
    // The fetched password goes through the same field as a typed one, but a timer submits it.
    // Once it is accepted, the plain text must be gone from the global field.
    EXPECT_TRUE(fenster->pw_timer->isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return fenster->start->isActive(); }, 2000));
    EXPECT_TRUE(Felder_dim::e_key_chainpassword.isEmpty());
    EXPECT_EQ(beendet, 0);
}

TEST_F(Startfenster, AWrongKeychainPasswordCountsAsTheFirstWrongEntry)
{
    Schluesselbund_fake bund;
    // An entry left from an earlier password: it is tried once and counted, and the window goes on
    // asking.
    bund.eintraege.insert(QStringLiteral("ZaderirI"), QStringLiteral("alt-geaendert"));
    fenster->enable_pw_eingabe();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fenster->zaehler() == 1; }, 2000));
    EXPECT_TRUE(fenster->pw_flag());
}

TEST_F(Startfenster, AKeychainThatRefusesOrHasNoItemLeavesTheFieldForTyping)
{
    Schluesselbund_fake bund;
    // First a keychain that answers but has no entry, then one that refuses access. Both must end
    // the same way.
    for (bool verweigern : {false, true}) {
        bund.verweigern = verweigern;
        // A leftover from before, so that the test notices if a failed fetch leaves the old plain
        // text in place.
        Felder_dim::e_key_chainpassword = QStringLiteral("von vorher");
        fenster->enable_pw_eingabe();
        EXPECT_TRUE(Felder_dim::e_key_chainpassword.isEmpty());
        EXPECT_TRUE(fenster->Passwort_eingabe->text().isEmpty());
        EXPECT_FALSE(fenster->pw_timer->isActive());
    }
    // One beep per round and no dialog: a missing entry is no error to be reported.
    EXPECT_EQ(meldungen.beeps, 2);
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
}

TEST_F(Startfenster, TheEndButtonAndClosingDuringThePasswordEndWithoutAQuestion)
{
    // Raised to show that even then no dialog offering "Programmende" appears while the password
    // is being asked.
    Felder_dim::inf_speicher_flag = true;
    fenster->enable_pw_eingabe();
    fenster->ende->click();
    EXPECT_EQ(beendet, 1);
    fenster->close();
    // The callback merely counts, so the window is still there after the button and closing it
    // asks for the end a second time.
    EXPECT_EQ(beendet, 2);
    for (const auto& d : meldungen.dialoge)
        EXPECT_NE(d.knopf_alternativ, QStringLiteral("Programmende"));
}

TEST_F(Startfenster, LoadingStepLeavesTheStartedProgram)
{
    jahresdatei_2025();
    // Working year and current year are the same, so the loading has no later year to ask about.
    Felder_dim::bearbeitetes_jahr = QStringLiteral("2025");
    Felder_dim::aktuelles_jahr = QStringLiteral("2025");
    Felder_dim::kavelo_30_flag = true;
    Buchungs_bearbeitung::fuer_ergebnis_anmelden();
    fenster->start_Action();
    // The start ends from the event loop, after the window system's events of the step.
    EXPECT_TRUE(QTest::qWaitFor([] { return !Felder_dim::programm_start; }, 2000));
    // The window may already be deleted, so the pointer is tested before it is used.
    EXPECT_FALSE(fenster && fenster->isVisible());
    // Only the file of 2025 exists. The second slot stands for the year before it, 2024, and
    // carries that number negative.
    EXPECT_EQ(Felder_dim::haushalts_daten[1]->gueltiges_jahr, -2024);
    EXPECT_EQ(Buchungs_bearbeitung::anzahl_ergebnisse, -1);  // the slots were emptied
    // No wait cursor may be left over once the loading is done.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A close request while the loading step shows a question of its own (a year later than the
// calendar's): the window stays until the step stops, then the program ends as a close before
// the step does, without a main window and with no standing order booked.
TEST_F(Startfenster, AClosedStartWindowWhileTheLoadingStepRunsEndsTheProgramWhenTheStepStops)
{
    jahresdatei_2025();
    // Stands in front of the fake: it closes the window in the middle of the dialog, notes whether
    // it stayed visible and passes the call on, so that the fake still records it. The constructor
    // installs it and the destructor puts the fake back, even if an ASSERT leaves the test early.
    struct Schliessen_bei_der_meldung final : meldungen::Dienst {
        Meldungen_fake& innen;
        QPointer<start_window> fenster;
        bool offen_nach_dem_schliessen = false;
        Schliessen_bei_der_meldung(Meldungen_fake& f, start_window* w) : innen(f), fenster(w) { meldungen::installieren(this); }
        ~Schliessen_bei_der_meldung() override { meldungen::installieren(&innen); }
        meldungen::Antwort zeige(const meldungen::Dialog& d) override
        {
            // Closes through the native window, the way a request of the window system arrives,
            // instead of calling the widget's close().
            fenster->windowHandle()->close();
            offen_nach_dem_schliessen = fenster->isVisible();
            return innen.zeige(d);
        }
        QString datei_sichern(const QString& t, const QString& v) override { return innen.datei_sichern(t, v); }
        QString ordner_waehlen(const QString& t, const QString& s) override { return innen.ordner_waehlen(t, s); }
        void beep() override { innen.beep(); }
    } schliessen(meldungen, fenster);
    Felder_dim::bearbeitetes_jahr = QStringLiteral("2025");
    // The current year lies before the working year 2025, which is what makes the loading step
    // show its question.
    Felder_dim::aktuelles_jahr = QStringLiteral("2024");
    Felder_dim::kavelo_30_flag = true;
    // windowHandle() is null until the native window exists, so the window must be on screen
    // before the dialog closes it.
    ASSERT_TRUE(fenster_frist::belichtet(fenster));
    fenster->start_Action();
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_TRUE(schliessen.offen_nach_dem_schliessen);
    // Exactly one end: the request made during the dialog is kept and carried out once, after the
    // step has stopped.
    EXPECT_EQ(beendet, 1);
    EXPECT_FALSE(Programm_ende::prog_ende_flag);
    EXPECT_FALSE(Felder_dim::haushalts_daten[0]->fenster_flag && Felder_dim::haushalts_daten[0]->haupt_window);
    EXPECT_FALSE(fenster && fenster->isVisible());
}

} // namespace

namespace {

// A damage of the stored value that still looks whole, and no copy in the year file: the right
// password is refused, and the end after too many entries says how to start without it.
TEST_F(Startfenster, TooManyRefusalsWithoutACopySayHowToStartAgain)
{
    QTemporaryDir ordner;
    Felder_dim::grunddatei_pfad = ordner.path() + QLatin1Char('/');
    Felder_dim::bearbeitetes_jahr = QStringLiteral("2025");
    // The hint at the end names the place of the settings, so this folder has to turn up in its
    // explanation.
    Felder_dim::inf_pfad = ordner.path() + QLatin1Char('/');
    QString im_hash = Felder_dim::passwort_ergebnis;
    // One character of the hash is changed, so the value keeps its length and form. No year file
    // exists in the folder to restore it from.
    im_hash[im_hash.size() - 3] = im_hash.at(im_hash.size() - 3) == u'A' ? u'B' : u'A';
    Felder_dim::passwort_ergebnis = im_hash;
    Felder_dim::passwort_aktiv_flag = Verschluesselung::checke_pw_aktiv(im_hash);
    fenster->enable_pw_eingabe();
    // Drops whatever the opening reported, so that the last dialog comes from the entries.
    meldungen.dialoge.clear();
    // The `<=` makes one attempt more than the permitted failures, and that last one ends the
    // program. The password is the right one and is refused because of the damage alone.
    for (int i = 0; i <= Passwort_abfrage::k_erlaubte_fehlversuche; ++i)
        eingeben(QStringLiteral("geheim1"));
    EXPECT_EQ(beendet, 1);
    ASSERT_FALSE(meldungen.dialoge.isEmpty());
    const meldungen::Dialog& d = meldungen.dialoge.last();
    EXPECT_EQ(d.text, QStringLiteral("Zu viele falsche eingaben !! Programmabbruch"));
    // The explanation has to name both the settings row and the folder it lies in, or the user
    // could not find it.
    EXPECT_TRUE(d.erklaerung.contains(QStringLiteral("ABFRAGE:"))) << d.erklaerung.toStdString();
    EXPECT_TRUE(d.erklaerung.contains(ordner.path())) << d.erklaerung.toStdString();
}

// No value in the settings and the year file's copy unreadable: after too many short entries
// the hint says what the next start takes, not to empty a settings line that is empty.
TEST_F(Startfenster, TooManyShortEntriesOverADamagedCopySayThatFiveCharactersBecomeThePassword)
{
    QTemporaryDir ordner;
    Felder_dim::grunddatei_pfad = ordner.path() + QLatin1Char('/');
    Felder_dim::bearbeitetes_jahr = QStringLiteral("2025");
    {
        QFile jahr(ordner.filePath(QStringLiteral("KAVELO2025.kvd")));
        ASSERT_TRUE(jahr.open(QIODevice::WriteOnly));
        // Here the last field of the G record is a single brace where the stored value would
        // stand, so a copy is present but cannot be used.
        jahr.write("T\tPRUEFUNG\t1\rG\t1\t2025\t3\t2\t4\t3\t1\tEUR\t300\tMAC\t}\r");
    }
    Felder_dim::passwort_ergebnis.clear();
    Felder_dim::passwort_aktiv_flag = false;
    Felder_dim::programm_start = true;
    // The settings say that no password is set, but the unreadable copy leaves this uncertain, so
    // the start still asks.
    ASSERT_EQ(programmstart::startweg(), programmstart::Startweg::Passwort);
    fenster->enable_pw_eingabe();
    meldungen.dialoge.clear();
    for (int i = 0; i <= Passwort_abfrage::k_erlaubte_fehlversuche; ++i)
        eingeben(QStringLiteral("abc"));
    // "abc" is shorter than the five characters a new password needs, so it is not stored and each
    // entry counts as a failure up to the end.
    EXPECT_EQ(beendet, 1);
    ASSERT_FALSE(meldungen.dialoge.isEmpty());
    EXPECT_EQ(meldungen.dialoge.last().erklaerung, start_window_texte::k_txt_passwort_ungewiss_neu_setzen());
}

} // namespace
