// The program's normal start and end: settings and a year file as a first start leaves
// them, the open event, the start window's loading, and the quit road with its question.
#include "core/app/programm_ende.h"
#include "core/model/waehrungs_daten.h"
#include "core/base/dateizugriff.h"
#include "core/base/datum.h"
#include "core/import/importformate.h"
#include "core/model/daten_wandlung_texte.h"
#include "core/base/dienstprogramme_datum.h"
#include "core/program/dienstprogramme_speichern.h"
#include "core/settings/einstellungen_datei.h"
#include "core/settings/verschluesselung.h"
#include "core/base/felder_dim.h"
#include "core/base/hauptfenster_layout.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/app/programmzustand.h"
#include "core/settings/daten_wandlung_grunddaten.h"
#include "core/model/jahr_fixture.h"
#include "core/model/hauptfenster_verbindung.h"
#include "core/model/kavelo_daten.h"
#include "core/program/hauptfenster_timer.h"
#include "support/programm_menue.h"
#include "support/listen_linien_pruefung.h"
#include "support/meldungen_fake.h"
#include "support/menue_leiste.h"
#include "support/jahresdatei_bytes.h"
#include "support/programm_weg.h"
#include "support/start_dateien.h"
#include "support/tasten.h"
#include "ui/accounts/edit_auswahl.h"
#include "ui/accounts/kontoplanung.h"
#include "ui/app/app.h"
#include "ui/app/einstellungen.h"
#include "ui/app/menue.h"
#include "ui/app/start_window.h"
#include "ui/household/dauer_eingabe.h"
#include "ui/household/haushalts_window.h"
#include "ui/tools/rechner.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMenu>
#include <QLocale>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace KD = Konstanten_definitionen;

QByteArray lies(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

int lauf_ende_marke = 0;

// The window positions that a settings file or a year file holds: the text after
// "FENSTERPOSITIONEN:" up to the end of its line or field, split at TAB.
QStringList gespeicherte_fensterlagen(const QByteArray& inhalt)
{
    const QByteArray schluessel("FENSTERPOSITIONEN:");
    const qsizetype anfang = inhalt.indexOf(schluessel);
    if (anfang < 0)
        return {};
    qsizetype ende = anfang + schluessel.size();
    while (ende < inhalt.size() && inhalt.at(ende) != '\r' && inhalt.at(ende) != '\b')
        ++ende;
    return QString::fromLatin1(inhalt.mid(anfang + schluessel.size(), ende - anfang - schluessel.size()))
        .split(QLatin1Char('\t'));
}

// While a question is on screen a second request to end the program arrives (the event loop
// of the message box delivers the second SIGTERM); the answers come from the recording fake.
struct Zweites_signal final : meldungen::Dienst {
    Meldungen_fake& innen;
    bool gesendet = false;
    explicit Zweites_signal(Meldungen_fake& f) : innen(f) { meldungen::installieren(this); }
    ~Zweites_signal() override { meldungen::installieren(&innen); }
    meldungen::Antwort zeige(const meldungen::Dialog& d) override
    {
        if (!std::exchange(gesendet, true))
            Programm_ende::systemereignis(QStringLiteral("aevt"), QStringLiteral("quit"));
        return innen.zeige(d);
    }
    QString datei_sichern(const QString& t, const QString& v) override { return innen.datei_sichern(t, v); }
    QString ordner_waehlen(const QString& t) override { return innen.ordner_waehlen(t); }
    void beep() override { innen.beep(); }
};

struct Programmlauf : testing::Test {
    Meldungen_fake meldungen;
    QTemporaryDir heim;
    QByteArray altes_heim;
    QString ordner;  // data folder, ending with '/'
    int jahr = 0;
    int beendet = 0;
    int linien = 0;  // the stored grid-line choice
    int autospeichern = 0;  // the stored minutes of automatic saving
    QString zweites_konto = QStringLiteral("Kasse");
    bool gebucht = false;  // the fixture's bookings go through the booking engine

    void SetUp() override
    {
        ASSERT_TRUE(heim.isValid());
        // The standard folders (test mode) lie below HOME: a home of our own.
        altes_heim = qgetenv("HOME");
        qputenv("HOME", heim.path().toLocal8Bit());
        ordner = heim.filePath(QStringLiteral("Daten")) + QLatin1Char('/');
        ASSERT_TRUE(QDir().mkpath(ordner));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        programmzustand::zuruecksetzen();
        Programm_ende::ende_setzen([this] { ++beendet; });
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->init();
        jahr = Felder_dim::datumf->jahr();
    }
    void TearDown() override
    {
        Felder_dim::programm_start = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Programm_ende::ende_setzen({});
        programmzustand::zuruecksetzen();
        qputenv("HOME", altes_heim);
        QLocale::setDefault(QLocale::c());
    }

    QString jahresdatei() const { return ordner + QStringLiteral("KAVELO%1.kvd").arg(jahr); }
    QString einstellungsdatei() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/') +
               KD::k_dateiname_prefs;
    }

    // Settings and a year file of the calendar year, as the first start and some work leave
    // them: accounts Giro and Kasse, items Miete and Lebensmittel, two bookings and, on
    // request, a one-time standing order due on 1 January; last saved today.
    void fixture_anlegen(bool mit_dauerauftrag, const QStringList& fensterlagen = {})
    {
        start_dateien::einstellungen_schreiben(ordner, linien, fensterlagen, autospeichern);
        ASSERT_TRUE(QFile::exists(einstellungsdatei())) << einstellungsdatei().toStdString();

        KAVELO_daten& d = start_dateien::arbeitsjahr_anlegen(2, zweites_konto);
        using start_dateien::buchung;
        // Put in as they are, or booked, so that the sums of items and accounts follow them.
        const auto hinein = [this, &d](const std::shared_ptr<index_datum>& b) {
            if (gebucht)
                d.uebernehme_datensatz(b, 0);
            else
                d.sortiere_daten_satz_ein(b, 0);
        };
        hinein(buchung(d, jahr * 10000 + 101, 1, 2, 500.0, QStringLiteral("Januarmiete")));
        hinein(buchung(d, jahr * 10000 + 101, 2, 3, 12.5, QString::fromUtf8("Bäcker")));
        d.eingabenn.assign(1, nullptr);
        if (mit_dauerauftrag) {
            auto auftrag = buchung(d, jahr * 10000 + 101, 1, 3, 40.0, QStringLiteral("Wochenmarkt"));
            auftrag->dauerauftrags_wiederholung = 0;
            d.uebernehme_dauerauftrag(auftrag);
        }
        d.erstelle_dateinamen(QString::number(jahr), QString());
        d.speicher_flag = true;
        d.speichern();
        ASSERT_TRUE(QFile::exists(jahresdatei()));

        // What the program knows at its start comes from these two files only.
        programmzustand::zuruecksetzen();
        Felder_dim::datumf.reset();
    }

    // The open event as the application runs it, then the start window's loading timer.
    void starten()
    {
        App::Event_Open();
        ASSERT_TRUE(start_window::offen());
        EXPECT_TRUE(Felder_dim::programm_start);
        // The loading timer runs with the program's period; the test fires it at once rather
        // than sit through it, and waits for the start window to go.
        QTimer* laden = start_window::instanz()->start;
        EXPECT_EQ(laden->interval(), 2000);
        if (laden->isActive())
            laden->start(0);
        EXPECT_TRUE(QTest::qWaitFor([] { return !start_window::offen(); }, 10000));
        EXPECT_FALSE(Felder_dim::programm_start);
    }

    // The quit road as the user takes it, "Speichern" when asked; then the program is gone
    // with its windows and everything it held in memory, as after the end of the process.
    void beenden_und_weg()
    {
        programm_weg::beenden(meldungen);
        EXPECT_FALSE(Programm_ende::prog_ende_flag);
        programm_weg::weg();
    }

    static KAVELO_daten& arbeitsjahr() { return *Felder_dim::haushalts_daten.at(0); }
    int buchungen_mit(const QString& text) const
    {
        int n = 0;
        for (const auto& b : arbeitsjahr().index_feld)
            n += b && b->e_text == text;
        return n;
    }
    int speicherfragen() const
    {
        int n = 0;
        for (const auto& d : meldungen.dialoge)
            n += d.knopf_ok == QStringLiteral("Speichern") && d.knopf_alternativ == QStringLiteral("Programmende");
        return n;
    }
};

// The program started with its real main window and its entry panel.
struct Hauptfensterlauf : Programmlauf {
    void TearDown() override
    {
        Hauptfenster_verbindung::fabrik_setzen({});
        delete Haushalts_window::instanz();
        Hauptfenster_timer::pruef_datum.clear();
        Programmlauf::TearDown();
    }
    void starten_mit_fenster()
    {
        Haushalts_window::als_hauptfenster_einrichten();
        starten();
        ASSERT_NE(Haushalts_window::instanz(), nullptr);
    }
    // The preferences as the user opens them: "Datei", "Einstellungen" in the main window's bar.
    static Einstellungen* einstellungen_oeffnen()
    {
        if (!menue_leiste::waehlen(Haushalts_window::instanz(), {QStringLiteral("Datei"), QStringLiteral("Einstellungen")}))
            return nullptr;
        return qobject_cast<Einstellungen*>(menue_leiste::offenes_fenster<Einstellungen>());
    }
    // A booking of today on the first item, typed into the entry panel and taken with OK.
    void buchen(const QString& text, const QString& betrag)
    {
        Haushalts_window* w = Haushalts_window::instanz();
        const int zeilen = w->anzeige->topLevelItemCount();
        if (!w->Eingabe_ok->isVisible())
            QTest::mouseClick(w->eingabe_oeffnen_schliessen, Qt::LeftButton);
        QApplication::processEvents();
        QTest::keyClicks(w->Datumeingabe, Felder_dim::datumf->aktuelles_datum.toString(QStringLiteral("dd.MM.yyyy")));
        tasten::zeichen_tippen(w->Texteingabe, text);
        QTest::keyClicks(w->Betragseingabe, betrag);
        w->haushaltstyp->setCurrentIndex(1);
        QTest::mouseClick(w->Eingabe_ok, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([w, zeilen] { return w->anzeige->topLevelItemCount() > zeilen; }, 5000));
    }
};

// The minute of the automatic save ends while a question is on screen (the event loop of the
// message box runs the save timer); the answers come from the recording fake.
struct Speichertakt_bei_frage final : meldungen::Dienst {
    Meldungen_fake& innen;
    QTimer* takt;
    Speichertakt_bei_frage(Meldungen_fake& f, QTimer* t) : innen(f), takt(t) { meldungen::installieren(this); }
    ~Speichertakt_bei_frage() override { meldungen::installieren(&innen); }
    meldungen::Antwort zeige(const meldungen::Dialog& d) override
    {
        QMetaObject::invokeMethod(takt, "timeout");
        return innen.zeige(d);
    }
    QString datei_sichern(const QString& t, const QString& v) override { return innen.datei_sichern(t, v); }
    QString ordner_waehlen(const QString& t) override { return innen.ordner_waehlen(t); }
    void beep() override { innen.beep(); }
};

TEST_F(Hauptfensterlauf, TheAutomaticSaveWaitsWhileTheQuitQuestionIsOpen)
{
    autospeichern = 1;
    fixture_anlegen(false);
    Haushalts_window::als_hauptfenster_einrichten();
    Programm_menue leiste;
    starten();
    Haushalts_window* w = Haushalts_window::instanz();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Felder_dim::auto_speicher_flag);
    Dienstprogramme::automatisches_speichern();
    const QByteArray gespeichert = lies(jahresdatei());

    // "Eis" booked in the panel, then Ctrl+Q and "Programmende" after the save's minute ended.
    QTest::mouseClick(w->eingabe_oeffnen_schliessen, Qt::LeftButton);
    QApplication::processEvents();
    tasten::tippen(w->Datumeingabe, Felder_dim::datumf->aktuelles_datum.toString(QStringLiteral("dd.MM.yyyy")));
    tasten::tippen(w->Texteingabe, QStringLiteral("Eis"));
    tasten::tippen(w->Betragseingabe, QStringLiteral("5,00"));
    tasten::zeile_waehlen(w->haushaltstyp, 1);
    QTest::mouseClick(w->Eingabe_ok, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->anzeige->topLevelItemCount() == 1; }, 5000));
    meldungen.antworten = {meldungen::Antwort::Alternativ};
    {
        Speichertakt_bei_frage takt(meldungen, w->speicher_timer);
        menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_Q);
    }
    EXPECT_EQ(speicherfragen(), 1);
    EXPECT_EQ(beendet, 1);
    EXPECT_EQ(lies(jahresdatei()), gespeichert);
    EXPECT_FALSE(lies(jahresdatei()).contains("Eis"));
}

// The main window widened, then the preferences saved by their button: the quit's save
// writes the new place into both files and the next start opens the window there; the other
// windows keep theirs.
TEST_F(Hauptfensterlauf, SavingThePreferencesKeepsTheWindowPlaces)
{
    QStringList lagen(Felder_dim::k_anzahl_fensterpositionen, QString());
    lagen[0] = QStringLiteral("100;60;640;500");
    lagen[8] = QStringLiteral("300;200;200;307");
    fixture_anlegen(false, lagen);
    Haushalts_window::als_hauptfenster_einrichten();
    Programm_menue leiste;
    starten();
    Haushalts_window* w = Haushalts_window::instanz();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->geometry(), QRect(100, 60, 640, 500));
    w->resize(700, 500);
    QApplication::processEvents();

    QPointer<Einstellungen> e = einstellungen_oeffnen();
    ASSERT_NE(e, nullptr);
    QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Felder_dim::fenster_grunddaten.value(8), lagen[8]);

    arbeitsjahr().speicher_flag = true;
    beenden_und_weg();
    for (const QString& pfad : {einstellungsdatei(), jahresdatei()}) {
        SCOPED_TRACE(pfad.toStdString());
        const QStringList gespeichert = gespeicherte_fensterlagen(lies(pfad));
        EXPECT_EQ(gespeichert.value(0), QStringLiteral("100;60;700;500"));
        EXPECT_EQ(gespeichert.value(8), lagen[8]);
    }
    starten();
    ASSERT_NE(Haushalts_window::instanz(), nullptr);
    EXPECT_EQ(Haushalts_window::instanz()->geometry(), QRect(100, 60, 700, 500));
}

TEST_F(Hauptfensterlauf, PreferencesTheFullDiskRefusedAreWrittenAtTheQuit)
{
    fixture_anlegen(false);
    Haushalts_window::als_hauptfenster_einrichten();
    Programm_menue leiste;
    starten();
    ASSERT_NE(Haushalts_window::instanz(), nullptr);
    const QByteArray vorher = lies(einstellungsdatei());
    ASSERT_TRUE(vorher.contains("VORZEICHEN_ANZEIGE:0"));

    QPointer<Einstellungen> e = einstellungen_oeffnen();
    ASSERT_NE(e, nullptr);
    QTest::mouseClick(e->Vorzeichenanzeige, Qt::LeftButton, {}, QPoint(8, e->Vorzeichenanzeige->height() / 2));
    ASSERT_TRUE(e->Vorzeichenanzeige->isChecked());
    meldungen.dialoge.clear();
    dateizugriff::eingriffe().schreiben = [](int, const char*, unsigned long) {
        errno = ENOSPC;
        return -1L;
    };
    QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
    dateizugriff::zuruecksetzen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The message says why; the file is as it was.
    ASSERT_FALSE(meldungen.dialoge.empty());
    EXPECT_TRUE(meldungen.dialoge[0].text.contains(QStringLiteral("Kein Platz auf dem Datenträger")))
        << meldungen.dialoge[0].text.toStdString();
    EXPECT_EQ(lies(einstellungsdatei()), vorher);

    // The quit asks, and its save writes the settings now that there is room.
    beenden_und_weg();
    EXPECT_EQ(speicherfragen(), 1);
    EXPECT_TRUE(lies(einstellungsdatei()).contains("VORZEICHEN_ANZEIGE:1"));
}

// Started on a stored grid-line choice, the main window's lists draw those lines: the
// overview lists and the booking list both kinds, the balance sum only the vertical ones.
struct Gitterstart : Hauptfensterlauf {
    void pruefen(bool wagrecht, bool senkrecht)
    {
        fixture_anlegen(false);
        Haushalts_window::als_hauptfenster_einrichten();
        starten();
        Haushalts_window* w = Haushalts_window::instanz();
        ASSERT_NE(w, nullptr);
        // A booking through the entry panel gives the booking list its row.
        QTest::mouseClick(w->eingabe_oeffnen_schliessen, Qt::LeftButton);
        QApplication::processEvents();
        QTest::keyClicks(w->Datumeingabe, Felder_dim::datumf->aktuelles_datum.toString(QStringLiteral("dd.MM.yyyy")));
        QTest::keyClicks(w->Betragseingabe, QStringLiteral("3,20"));
        w->haushaltstyp->setCurrentIndex(1);
        QTest::mouseClick(w->Eingabe_ok, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([w] { return w->anzeige->topLevelItemCount() == 1; }, 5000));
        QApplication::processEvents();
        const std::pair<QTreeWidget*, const char*> listen[] = {
            {w->haus_ListBox, "haus_ListBox"}, {w->konten_ListBox, "konten_ListBox"},
            {w->ausein_listbox, "ausein_listbox"}, {w->anzeige, "anzeige"}};
        for (const auto& [l, name] : listen)
            EXPECT_TRUE(listen_linien_pruefung::zeigt(l, wagrecht, senkrecht)) << name;
        EXPECT_TRUE(listen_linien_pruefung::zeigt(w->bilanzsumme, false, senkrecht));
        arbeitsjahr().speicher_flag = false;
    }
};

TEST_F(Gitterstart, HorizontalLinesOfTheStoredSettings)
{
    linien = 1;
    pruefen(true, false);
}

TEST_F(Gitterstart, VerticalLinesOfTheStoredSettings)
{
    linien = 2;
    pruefen(false, true);
}

TEST_F(Programmlauf, StartLoadsTheYearRunsStandingOrdersAndSavesOnTheQuitQuestion)
{
    fixture_anlegen(true);
    const QByteArray vorher = lies(jahresdatei());
    starten();
    ASSERT_EQ(Felder_dim::haushalts_daten.size(), 2u);
    EXPECT_EQ(Felder_dim::bearbeitetes_jahr, QString::number(jahr));
    EXPECT_EQ(arbeitsjahr().gueltiges_jahr, jahr);
    EXPECT_FALSE(arbeitsjahr().laden_fehlgeschlagen);
    EXPECT_EQ(arbeitsjahr().konton[1]->namen.value(0), QStringLiteral("Giro"));
    EXPECT_EQ(arbeitsjahr().haushaltn[3]->namen.value(0), QStringLiteral("Lebensmittel"));
    EXPECT_EQ(buchungen_mit(QStringLiteral("Januarmiete")), 1);
    EXPECT_EQ(buchungen_mit(QString::fromUtf8("Bäcker")), 1);
    // Slot 1 waits for the previous year.
    EXPECT_EQ(Felder_dim::haushalts_daten[1]->gueltiges_jahr, -(jahr - 1));
    // The standing order was booked once and is done.
    EXPECT_EQ(buchungen_mit(QStringLiteral("Wochenmarkt")), 1);
    EXPECT_EQ(arbeitsjahr().anzahl_dauerauftraege, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(speicherfragen(), 0);
    EXPECT_EQ(beendet, 0);
    EXPECT_TRUE(Programm_ende::prog_ende_flag);

    arbeitsjahr().b_typ_in(KD::k_konto, 2, 0, QStringLiteral("Bargeld"));
    arbeitsjahr().speicher_flag = true;
    // The road that ending the program from the desktop or the terminal takes. "Abbruch"
    // goes on with the program, "Speichern" saves and ends it.
    meldungen.antworten = {meldungen::Antwort::Abbruch, meldungen::Antwort::Ok};
    {
        Zweites_signal zweites(meldungen);
        Programm_ende::systemereignis(QStringLiteral("aevt"), QStringLiteral("quit"));
    }
    EXPECT_EQ(speicherfragen(), 1);
    EXPECT_EQ(beendet, 0);
    EXPECT_TRUE(Programm_ende::prog_ende_flag);
    EXPECT_EQ(lies(jahresdatei()), vorher);
    Programm_ende::systemereignis(QStringLiteral("aevt"), QStringLiteral("quit"));
    EXPECT_EQ(speicherfragen(), 2);
    EXPECT_EQ(beendet, 1);
    EXPECT_FALSE(Programm_ende::prog_ende_flag);
    EXPECT_FALSE(arbeitsjahr().speicher_flag);

    const QByteArray nachher = lies(jahresdatei());
    EXPECT_NE(nachher, vorher);
    EXPECT_TRUE(nachher.contains("Bargeld"));
    EXPECT_TRUE(nachher.contains("Wochenmarkt"));
    EXPECT_EQ(lies(ordner + QStringLiteral("KAVELO%1.kvb").arg(jahr)), vorher);

    // The saved year loads back with the change and the booked standing order.
    KAVELO_daten wieder;
    wieder.datei_name = ordner + QStringLiteral("KAVELO%1").arg(jahr);
    ASSERT_TRUE(wieder.laden());
    EXPECT_EQ(wieder.konton[2]->namen.value(0), QStringLiteral("Bargeld"));
    EXPECT_EQ(wieder.index_feld.size(), 3u);
}

TEST_F(Programmlauf, WindowPlacesComeBackUnchangedThroughStartsAndQuits)
{
    QStringList lagen(Felder_dim::k_anzahl_fensterpositionen, QString());
    lagen[0] = QStringLiteral("100;60;634;500");
    lagen[8] = QStringLiteral("300;200;200;307");
    fixture_anlegen(false, lagen);
    // The main window as the application builds it, with its menu bar.
    Haushalts_window::als_hauptfenster_einrichten();
    Programm_menue leiste;
    const std::unique_ptr<int, void (*)(int*)> fabrik_weg(&lauf_ende_marke, [](int*) {
        Hauptfenster_verbindung::fabrik_setzen({});
    });
    // The calculator opened by its shortcut, typed into the main window's booking list.
    auto rechner_oeffnen = [] { menue_leiste::kuerzel(Haushalts_window::instanz()->haus_ListBox, Qt::Key_7); };
    auto pruefe_dateien = [this](const QString& haupt, const QString& rechner) {
        for (const QString& pfad : {einstellungsdatei(), jahresdatei()}) {
            SCOPED_TRACE(pfad.toStdString());
            const QStringList gespeichert = gespeicherte_fensterlagen(lies(pfad));
            EXPECT_EQ(gespeichert.value(0), haupt);
            EXPECT_EQ(gespeichert.value(8), rechner);
        }
    };
    // Entry panel left closed, left open, opened and closed again; the calculator open at the
    // quit in some runs.
    enum class Panel { zu, offen, auf_und_zu };
    const std::pair<Panel, bool> laeufe[] = {
        {Panel::zu, false}, {Panel::offen, true}, {Panel::auf_und_zu, false}, {Panel::offen, false}, {Panel::zu, true}};
    int lauf = 0;
    for (const auto& [panel, rechner] : laeufe) {
        SCOPED_TRACE(++lauf);
        starten();
        Haushalts_window* w = Haushalts_window::instanz();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), QRect(100, 60, 634, 500));
        for (int klicks = panel == Panel::zu ? 0 : panel == Panel::offen ? 1 : 2; klicks > 0; --klicks)
            QTest::mouseClick(w->eingabe_oeffnen_schliessen, Qt::LeftButton);
        EXPECT_EQ(w->geometry(), QRect(100, 60, 634, 500));
        if (rechner) {
            rechner_oeffnen();
            ASSERT_TRUE(Rechner::offen());
            EXPECT_EQ(Rechner::instanz()->geometry().topLeft(), QPoint(300, 200));
        }
        // A change in every run: every quit saves and writes the window positions.
        arbeitsjahr().speicher_flag = true;
        beenden_und_weg();
        pruefe_dateien(lagen[0], lagen[8]);
    }

    // The calculator moved and still open at the quit: the quit's save writes its new place
    // into the year file, whose window positions the next start takes.
    starten();
    rechner_oeffnen();
    ASSERT_TRUE(Rechner::offen());
    Rechner::instanz()->move(350, 250);
    QApplication::processEvents();
    const QRect neu = Rechner::instanz()->geometry();
    arbeitsjahr().speicher_flag = true;
    beenden_und_weg();
    EXPECT_EQ(gespeicherte_fensterlagen(lies(jahresdatei())).value(8),
              QStringLiteral("%1;%2;200;307").arg(neu.left()).arg(neu.top()));
    starten();
    rechner_oeffnen();
    EXPECT_EQ(Rechner::instanz()->geometry().topLeft(), neu.topLeft());
}

// Windows opened from the menu and moved by the window manager, still open when the quit's
// "Speichern" saves: the year file holds their new places and the next start opens them there.
TEST_F(Programmlauf, WindowsOpenAtTheQuitKeepTheirNewPlaces)
{
    QStringList lagen(Felder_dim::k_anzahl_fensterpositionen, QString());
    lagen[0] = QStringLiteral("100;60;634;500");
    fixture_anlegen(false, lagen);
    Haushalts_window::als_hauptfenster_einrichten();
    Programm_menue leiste;
    const std::unique_ptr<int, void (*)(int*)> weg(&lauf_ende_marke, [](int*) {
        Hauptfenster_verbindung::fabrik_setzen({});
    });
    struct Fall {
        const char* eintrag;
        int nummer;   // entry in the window positions
        bool rahmen;  // records the frame's corner (as move() takes it), else its own area
        std::function<QWidget*()> fenster;
    };
    const Fall faelle[] = {
        {"Men_aendern", 6, true, menue_leiste::offenes_fenster<edit_auswahl>},
        {"MenPlan_Kont", 3, false, menue_leiste::offenes_fenster<Kontoplanung>},
        {"MenDauer_ein", 2, false, menue_leiste::offenes_fenster<dauer_eingabe>},
    };
    // Chosen with the mouse from the main window's menu bar.
    auto oeffnen = [&](const Fall& f) -> QWidget* {
        const QAction* a = leiste.menue.eintrag(QString::fromLatin1(f.eintrag));
        for (const QMenu* m : leiste.menue.menues()) {
            if (a && m->actions().contains(a)) {
                EXPECT_TRUE(menue_leiste::waehlen(Haushalts_window::instanz(),
                                                  {m->title().remove(QLatin1Char('&')), a->text().remove(QLatin1Char('&'))}));
                return f.fenster();
            }
        }
        ADD_FAILURE() << "no menu item " << f.eintrag;
        return nullptr;
    };
    auto lage = [](const Fall& f, const QWidget* w) { return f.rahmen ? QRect(w->pos(), w->size()) : w->geometry(); };

    starten();
    std::vector<QRect> neu;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eintrag);
        QWidget* w = oeffnen(f);
        ASSERT_NE(w, nullptr);
        w->move(w->pos() + QPoint(17 + 10 * f.nummer, 13 + 5 * f.nummer));
        QApplication::processEvents();
        neu.push_back(lage(f, w));
    }
    arbeitsjahr().speicher_flag = true;
    beenden_und_weg();
    const QStringList gespeichert = gespeicherte_fensterlagen(lies(jahresdatei()));
    for (std::size_t i = 0; i < std::size(faelle); ++i)
        EXPECT_EQ(gespeichert.value(faelle[i].nummer), Hauptfenster_layout::geometrie_text(neu[i])) << faelle[i].eintrag;

    starten();
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        SCOPED_TRACE(faelle[i].eintrag);
        QWidget* w = oeffnen(faelle[i]);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(lage(faelle[i], w), neu[i]);
        w->close();
        QApplication::processEvents();
    }
}

TEST_F(Programmlauf, AfterASaveTheQuitAsksNothingAndLeavesTheFiles)
{
    fixture_anlegen(false);
    const QByteArray einstellungen_vorher = lies(einstellungsdatei());
    starten();
    EXPECT_EQ(arbeitsjahr().gueltiges_jahr, jahr);
    EXPECT_EQ(arbeitsjahr().index_feld.size(), 2u);
    // A freshly loaded calendar year counts as changed until it is saved.
    EXPECT_TRUE(arbeitsjahr().speicher_flag);
    EXPECT_TRUE(Programm_ende::frage_noetig());

    Dienstprogramme::automatisches_speichern();
    EXPECT_FALSE(Programm_ende::frage_noetig());
    const QByteArray gespeichert = lies(jahresdatei());
    meldungen.dialoge.clear();
    Programm_ende::systemereignis(QStringLiteral("aevt"), QStringLiteral("quit"));
    EXPECT_EQ(beendet, 1);
    EXPECT_FALSE(Programm_ende::prog_ende_flag);
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
    EXPECT_EQ(lies(jahresdatei()), gespeichert);
    EXPECT_EQ(lies(einstellungsdatei()), einstellungen_vorher);
}

} // namespace

namespace {

TEST_F(Programmlauf, AnotherProgramOnTheSameDataFolderEndsTheStartUntouched)
{
    fixture_anlegen(false);
    const QByteArray vorher = [this] {
        QFile f(jahresdatei());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QLockFile fremd(ordner + QStringLiteral("kavelo.lock"));
    ASSERT_TRUE(fremd.tryLock(0));

    App::Event_Open();
    EXPECT_EQ(beendet, 1);
    EXPECT_FALSE(start_window::offen());
    ASSERT_FALSE(meldungen.dialoge.isEmpty());
    QFile f(jahresdatei());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vorher);
}

} // namespace

namespace {

void schreibe(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// An editor put a BOM in front of the year file: the start refuses it and offers the backup;
// after "Sicherung laden" and the save at the quit the refused file is still there, unchanged,
// under the name the question gave.
TEST_F(Programmlauf, ARefusedYearFileIsKeptBesideTheYearWhenItsBackupIsSaved)
{
    fixture_anlegen(false);
    const QString kvb = ordner + QStringLiteral("KAVELO%1.kvb").arg(jahr);
    const QByteArray gut = lies(jahresdatei());
    schreibe(kvb, gut);
    const QByteArray mit_bom = QByteArray("\xEF\xBB\xBF") + gut;
    schreibe(jahresdatei(), mit_bom);
    const QString kopie = jahresdatei() + QStringLiteral(".abgelehnt");

    meldungen.antworten = {meldungen::Antwort::Ok};
    starten();
    ASSERT_FALSE(meldungen.dialoge.isEmpty());
    EXPECT_EQ(meldungen.dialoge[0].knopf_ok, QStringLiteral("Sicherung laden"));
    EXPECT_TRUE(meldungen.dialoge[0].erklaerung.contains(kopie)) << meldungen.dialoge[0].erklaerung.toStdString();
    EXPECT_EQ(buchungen_mit(QStringLiteral("Januarmiete")), 1);
    beenden_und_weg();
    EXPECT_EQ(speicherfragen(), 1);
    EXPECT_EQ(lies(kopie), mit_bom);
    EXPECT_EQ(lies(kvb), gut);
    EXPECT_TRUE(lies(jahresdatei()).startsWith(gut.left(20)));

    // The next save rotates as always and leaves the kept file alone.
    starten();
    EXPECT_EQ(buchungen_mit(QStringLiteral("Januarmiete")), 1);
    arbeitsjahr().b_typ_in(KD::k_konto, 2, 0, QStringLiteral("Bargeld"));
    arbeitsjahr().speicher_flag = true;
    beenden_und_weg();
    EXPECT_EQ(lies(kopie), mit_bom);
    EXPECT_FALSE(QFile::exists(kopie + QStringLiteral("-2")));
}

// The year file in the data folder is a link into a sync folder: two saves, and the backup is
// a file of its own that holds the version before, while the link still leads to the new year.
TEST_F(Programmlauf, AYearFileThatIsALinkKeepsABackupOfItsOwn)
{
    fixture_anlegen(false);
    const QString sync = heim.filePath(QStringLiteral("Sync"));
    ASSERT_TRUE(QDir().mkpath(sync));
    const QString ziel = sync + QStringLiteral("/KAVELO%1.kvd").arg(jahr);
    ASSERT_TRUE(QFile::rename(jahresdatei(), ziel));
    ASSERT_TRUE(QFile::link(ziel, jahresdatei()));
    const QString kvb = ordner + QStringLiteral("KAVELO%1.kvb").arg(jahr);

    const QStringList namen{QStringLiteral("Bargeld"), QStringLiteral("Sparbuch")};
    QByteArray vorher = lies(ziel);
    for (const QString& name : namen) {
        SCOPED_TRACE(name.toStdString());
        starten();
        arbeitsjahr().b_typ_in(KD::k_konto, 2, 0, name);
        arbeitsjahr().speicher_flag = true;
        beenden_und_weg();
        EXPECT_TRUE(QFileInfo(jahresdatei()).isSymLink());
        EXPECT_TRUE(lies(ziel).contains(name.toLatin1()));
        ASSERT_TRUE(QFileInfo::exists(kvb));
        EXPECT_FALSE(QFileInfo(kvb).isSymLink());
        EXPECT_EQ(lies(kvb), vorher);
        vorher = lies(ziel);
    }
}

} // namespace

namespace {

// A newer version left a settings file with lines this one does not know, behind the table:
// the start reads the lines it knows, keeps the data folder and loads the year, and the
// settings written at the end hold the unknown lines as they were.
TEST_F(Programmlauf, ASettingsFileOfANewerVersionStartsOnItsDataFolderAndKeepsItsLines)
{
    fixture_anlegen(false);
    QList<QByteArray> zeilen = lies(einstellungsdatei()).split('\r');
    zeilen.removeLast();
    while (zeilen.size() < Felder_dim::k_anzahl_inf_zeilen)
        zeilen << QByteArray("NEU") + QByteArray::number(zeilen.size()) + ":1";
    zeilen << "SYNCORDNER:/mnt/stick" << "FARBSCHEMA:dunkel";
    // With a start password.
    const QByteArray passwort = Verschluesselung::passwort_aktiv_schalten(QStringLiteral("geheim1"), false).toLatin1();
    for (QByteArray& z : zeilen)
        if (z.startsWith("ABFRAGE:"))
            z = "ABFRAGE:" + passwort;
    const QByteArray neuer = zeilen.join('\r') + '\r';
    schreibe(einstellungsdatei(), neuer);

    App::Event_Open();
    ASSERT_TRUE(start_window::offen());
    start_window* fenster = start_window::instanz();
    ASSERT_TRUE(fenster->Passwort_eingabe->isVisible());
    QTest::keyClicks(fenster->Passwort_eingabe, QStringLiteral("geheim1"));
    QTest::keyClick(fenster->Passwort_eingabe, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([] { return !start_window::offen(); }, 10000));
    EXPECT_FALSE(Felder_dim::neuer_start);
    EXPECT_TRUE(Felder_dim::passwort_aktiv_flag);
    EXPECT_EQ(beendet, 0);
    EXPECT_EQ(Felder_dim::grunddatei_pfad, ordner);
    EXPECT_EQ(buchungen_mit(QStringLiteral("Januarmiete")), 1);
    arbeitsjahr().b_typ_in(KD::k_konto, 2, 0, QStringLiteral("Bargeld"));
    arbeitsjahr().speicher_flag = true;
    Felder_dim::inf_speicher_flag = true;
    beenden_und_weg();
    const QByteArray danach = lies(einstellungsdatei());
    EXPECT_TRUE(danach.endsWith("\rSYNCORDNER:/mnt/stick\rFARBSCHEMA:dunkel\r")) << danach.right(200).toStdString();
    EXPECT_TRUE(danach.contains("\rNEU35:1\r"));
    EXPECT_TRUE(danach.contains(QByteArray("\rPFAD:") + QFile::encodeName(ordner) + '\r'));
    EXPECT_TRUE(danach.contains("\rABFRAGE:" + passwort + '\r'));
}

// A settings file that cannot be read is never replaced by a first start: the user is told
// which file it is, and the program ends with the file as it was.
TEST_F(Programmlauf, AnUnreadableSettingsFileEndsTheStartWithAMessageAndStaysAsItWas)
{
    fixture_anlegen(false);
    // A folder in the settings file's place cannot be read as a file.
    ASSERT_TRUE(QFile::remove(einstellungsdatei()));
    ASSERT_TRUE(QDir().mkdir(einstellungsdatei()));
    const QByteArray jahr_vorher = lies(jahresdatei());
    App::Event_Open();
    EXPECT_EQ(beendet, 1);
    EXPECT_FALSE(start_window::offen());
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_TRUE(meldungen.dialoge[0].text.contains(einstellungsdatei())) << meldungen.dialoge[0].text.toStdString();
    EXPECT_TRUE(QFileInfo(einstellungsdatei()).isDir());
    EXPECT_EQ(lies(jahresdatei()), jahr_vorher);
}

} // namespace

namespace {


// A booking text with letters MacRoman lacks comes back as typed after a save and a new start;
// the file holds it in UTF-8 behind its encoding line.
TEST_F(Hauptfensterlauf, ABookingTextMacRomanCannotHoldComesBackAfterARestart)
{
    fixture_anlegen(false);
    EXPECT_FALSE(lies(jahresdatei()).contains("C\tUTF8\r"));
    starten_mit_fenster();
    const QString text = QString::fromUtf8("Złoty Łódź ☕ 5€");
    buchen(text, QStringLiteral("7,50"));
    EXPECT_EQ(buchungen_mit(text), 1);
    beenden_und_weg();
    const QByteArray datei = lies(jahresdatei());
    EXPECT_TRUE(datei.contains(text.toUtf8()));
    EXPECT_TRUE(datei.contains("\rC\tUTF8\r"));

    starten_mit_fenster();
    EXPECT_FALSE(arbeitsjahr().laden_fehlgeschlagen);
    EXPECT_EQ(buchungen_mit(text), 1);
    EXPECT_EQ(buchungen_mit(QString::fromUtf8("Bäcker")), 1);
}

} // namespace

namespace {

// A start that changes nothing and its quit: the year is marked by the load, but what a save
// would write is the file as it is, so the quit asks nothing and leaves the files alone.
TEST_F(Programmlauf, AnOlderYearFileWithALostBookingNamesItsItemAndAccountAtTheStart)
{
    gebucht = true;
    fixture_anlegen(false);
    const QList<QByteArray> zeilen = jahresdatei_bytes::ohne_pruefzeilen(lies(jahresdatei())).split('\r');
    const auto befunde = [this] {
        QStringList erklaerungen;
        for (const auto& d : meldungen.dialoge)
            if (d.text == KAVELO_daten_texte::k_txt_ohne_pruefzeile_auffaellig().arg(jahresdatei()))
                erklaerungen << d.erklaerung;
        return erklaerungen;
    };

    // As the program wrote it, only without its check lines: no word at the start.
    schreibe(jahresdatei(), zeilen.join('\r'));
    starten();
    EXPECT_EQ(buchungen_mit(QString::fromUtf8("Bäcker")), 1);
    EXPECT_TRUE(befunde().isEmpty()) << befunde().join(QLatin1Char('\n')).toStdString();
    Programm_ende::systemereignis(QStringLiteral("aevt"), QStringLiteral("quit"));
    programm_weg::weg();

    // The baker's line lost: its item, the expense total and its account do not add up.
    QList<QByteArray> ohne = zeilen;
    ohne.removeIf([](const QByteArray& z) { return z.startsWith("B\t") && z.contains("cker\t"); });
    ASSERT_EQ(ohne.size(), zeilen.size() - 1);
    schreibe(jahresdatei(), ohne.join('\r'));
    meldungen.dialoge.clear();
    starten();
    EXPECT_EQ(buchungen_mit(QStringLiteral("Januarmiete")), 1);
    EXPECT_EQ(buchungen_mit(QString::fromUtf8("Bäcker")), 0);
    const QStringList nachher = befunde();
    ASSERT_EQ(nachher.size(), 1);
    EXPECT_TRUE(nachher[0].contains(KAVELO_daten_texte::k_txt_summen_abweichend().arg(
        QStringLiteral("Ausgaben, Lebensmittel, ") + zweites_konto)))
        << nachher[0].toStdString();
}

TEST_F(Programmlauf, AnUntouchedStartAndQuitAsksNothing)
{
    fixture_anlegen(false);
    const QByteArray jahr_vorher = lies(jahresdatei());
    starten();
    EXPECT_EQ(buchungen_mit(QStringLiteral("Januarmiete")), 1);
    meldungen.dialoge.clear();
    Programm_ende::systemereignis(QStringLiteral("aevt"), QStringLiteral("quit"));
    EXPECT_EQ(speicherfragen(), 0);
    EXPECT_EQ(beendet, 1);
    EXPECT_EQ(lies(jahresdatei()), jahr_vorher);
    programm_weg::weg();

    // A change still brings the question.
    starten();
    arbeitsjahr().b_typ_in(KD::k_konto, 2, 0, QStringLiteral("Bargeld"));
    arbeitsjahr().speicher_flag = true;
    beenden_und_weg();
    EXPECT_EQ(speicherfragen(), 1);
    EXPECT_TRUE(lies(jahresdatei()).contains("Bargeld"));
}

} // namespace

namespace {

bool zeigt(const QTreeWidget* liste, const QString& text)
{
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        for (int s = 0; s < liste->columnCount(); ++s)
            if (liste->topLevelItem(i)->text(s).contains(text))
                return true;
    return false;
}

// The data folder changed to one with another household while the main window is open: the
// window shows the loaded year, and a booking from its panel appears in its list.
TEST_F(Hauptfensterlauf, AfterAChangeOfDataFolderTheMainWindowShowsTheLoadedYear)
{
    const QString a = ordner;
    ordner = heim.filePath(QStringLiteral("Andere")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(ordner));
    zweites_konto = QStringLiteral("Konto B");
    fixture_anlegen(false);
    const QString b = ordner;
    ordner = a;
    zweites_konto = QStringLiteral("Kasse");
    Felder_dim::datumf = std::make_unique<Datum>();
    Felder_dim::datumf->init();
    fixture_anlegen(false);

    starten_mit_fenster();
    Haushalts_window* w = Haushalts_window::instanz();
    EXPECT_TRUE(zeigt(w->konten_ListBox, QStringLiteral("Kasse")));
    QPointer<Einstellungen> e = Einstellungen::instanz();
    e->show();
    QApplication::processEvents();
    // The folder comes from the folder choice of its button.
    meldungen.ordner = {b};
    QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
    ASSERT_EQ(e->Verzeichnis->text(), b);
    QTimer::singleShot(0, [] { gueltige_daten_gefunden::instanz()->PushButton2->click(); });
    QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Felder_dim::grunddatei_pfad, b);
    EXPECT_EQ(arbeitsjahr().konton[2]->namen.value(0), QStringLiteral("Konto B"));
    QApplication::processEvents();
    EXPECT_TRUE(zeigt(w->konten_ListBox, QStringLiteral("Konto B")));
    EXPECT_FALSE(zeigt(w->konten_ListBox, QStringLiteral("Kasse")));

    buchen(QStringLiteral("Nach dem Wechsel"), QStringLiteral("2,00"));
    EXPECT_EQ(buchungen_mit(QStringLiteral("Nach dem Wechsel")), 1);
    EXPECT_TRUE(zeigt(w->anzeige, QStringLiteral("Nach dem Wechsel")));
    arbeitsjahr().speicher_flag = false;
}

} // namespace

namespace {

// A year file of the older form, without check lines, with a booking line doubled, and a
// backup of that form: the first save keeps the file as it was, the second keeps the older
// backup beside the new one; neither is lost.
TEST_F(Programmlauf, AnOlderYearFileSavedTwiceKeepsTheOlderBackup)
{
    fixture_anlegen(false);
    const QString kvb = ordner + QStringLiteral("KAVELO%1.kvb").arg(jahr);
    const QByteArray alt = jahresdatei_bytes::ohne_pruefzeilen(lies(jahresdatei()));
    schreibe(kvb, alt);
    QList<QByteArray> z = alt.split('\r');
    z.removeLast();
    ASSERT_TRUE(z.last().startsWith("B\t"));
    z << z.last();
    const QByteArray beschaedigt = z.join('\r') + '\r';
    schreibe(jahresdatei(), beschaedigt);

    for (const QString& name : {QStringLiteral("Bargeld"), QStringLiteral("Sparbuch")}) {
        SCOPED_TRACE(name.toStdString());
        starten();
        arbeitsjahr().b_typ_in(KD::k_konto, 2, 0, name);
        arbeitsjahr().speicher_flag = true;
        beenden_und_weg();
        EXPECT_TRUE(lies(jahresdatei()).contains(name.toLatin1()));
    }
    EXPECT_EQ(lies(jahresdatei() + QStringLiteral(".vor-umstellung")), beschaedigt);
    EXPECT_EQ(lies(kvb + QStringLiteral(".vor-umstellung")), alt);
    EXPECT_TRUE(lies(kvb).contains("Bargeld"));
}

} // namespace

namespace {

// The process killed while an export from the main window's menu replaces an earlier export:
// the new file's bytes stand beside it under a temporary name (linked there before they
// replace the old file), a copy of the exported data. The next start removes it.
TEST_F(Hauptfensterlauf, AnExportCutOffWhileWrittenLeavesNoCopyAfterTheNextStart)
{
    fixture_anlegen(false);
    Programm_menue leiste;
    KD::export_menue_anzeige = [&leiste](const QStringList& namen) { leiste.menue.export_eintraege_setzen(namen); };
    const std::unique_ptr<int, void (*)(int*)> weg(&beendet, [](int*) {
        KD::export_menue_anzeige = {};
        dateizugriff::zuruecksetzen();
    });
    starten_mit_fenster();
    buchen(QStringLiteral("Exportiert"), QStringLiteral("3,00"));
    const QString ziel = heim.filePath(QStringLiteral("export.asc"));
    schreibe(ziel, "ein voriger Export\r\n");
    // What the disk holds at the moment of the kill, once the new bytes are synced: those bytes
    // and the settings folder's files.
    QByteArray neue_bytes;
    std::vector<std::pair<QString, QByteArray>> einstellungen_beim_abbruch;
    const QString einstellungsordner = QFileInfo(einstellungsdatei()).absolutePath();
    dateizugriff::eingriffe().datei_sync = [&](int fd) -> int {
        const int r = ::fdatasync(fd);
        neue_bytes = lies(QStringLiteral("/proc/self/fd/%1").arg(fd));
        einstellungen_beim_abbruch.clear();
        for (const QString& name : QDir(einstellungsordner).entryList(QDir::Files))
            einstellungen_beim_abbruch.emplace_back(einstellungsordner + QLatin1Char('/') + name,
                                                    lies(einstellungsordner + QLatin1Char('/') + name));
        return r;
    };
    Haushalts_window* w = Haushalts_window::instanz();
    const QString format = Importformate::name_von(KD::import_beschreibung.at(1)).section(QLatin1Char('\t'), 0, 0);
    meldungen.dateinamen = {ziel};
    ASSERT_TRUE(menue_leiste::waehlen(w, {QStringLiteral("Datei"), QStringLiteral("Daten exportieren"), format}));
    dateizugriff::zuruecksetzen();
    EXPECT_TRUE(lies(ziel).contains("Exportiert"));
    ASSERT_TRUE(neue_bytes.contains("Exportiert"));
    beenden_und_weg();

    // The kill: the files as they stood then.
    const QString kopie = ziel + QStringLiteral(".Ab12Cd");
    schreibe(kopie, neue_bytes);
    // A file of the user's own of that name form, there before the export, stays.
    const QString eigene = ziel + QStringLiteral(".backup");
    schreibe(eigene, "eigene Sicherung\r\n");
    {
        QFile f(eigene);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    for (const auto& [pfad, bytes] : einstellungen_beim_abbruch)
        if (pfad != einstellungsdatei())
            schreibe(pfad, bytes);
    starten_mit_fenster();
    EXPECT_FALSE(QFile::exists(kopie));
    EXPECT_EQ(lies(eigene), "eigene Sicherung\r\n");
    EXPECT_TRUE(lies(ziel).contains("Exportiert"));
}

} // namespace

namespace {

// An older year file (no check lines) whose bookings stand out of date order, as a hand edit
// or swapped lines leave it: the start loads it, says it is likely damaged and names the line.
TEST_F(Programmlauf, AnOlderYearFileWithBookingsOutOfDateOrderSaysSoAtTheStart)
{
    fixture_anlegen(false);
    QList<QByteArray> z = jahresdatei_bytes::ohne_pruefzeilen(lies(jahresdatei())).split('\r');
    z.removeLast();
    qsizetype erste = 0;
    while (erste < z.size() && !z[erste].startsWith("B\t"))
        ++erste;
    ASSERT_LT(erste + 1, z.size());
    ASSERT_TRUE(z[erste + 1].startsWith("B\t"));
    const QByteArray januar = "B\t" + QByteArray::number(jahr * 10000 + 101) + '\t';
    ASSERT_TRUE(z[erste].startsWith(januar));
    z[erste].replace(0, januar.size(), "B\t" + QByteArray::number(jahr * 10000 + 201) + '\t');
    schreibe(jahresdatei(), z.join('\r') + '\r');

    starten();
    EXPECT_EQ(buchungen_mit(QStringLiteral("Januarmiete")) + buchungen_mit(QString::fromUtf8("Bäcker")), 2);
    QStringList erklaerungen;
    for (const auto& d : meldungen.dialoge)
        if (d.text == KAVELO_daten_texte::k_txt_ohne_pruefzeile_auffaellig().arg(jahresdatei()))
            erklaerungen << d.erklaerung;
    ASSERT_EQ(erklaerungen.size(), 1);
    EXPECT_TRUE(erklaerungen[0].contains(KAVELO_daten_texte::k_txt_ausser_datumsfolge().arg(erste + 2)))
        << erklaerungen[0].toStdString();
}

} // namespace
