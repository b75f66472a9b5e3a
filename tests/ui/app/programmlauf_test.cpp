// The program's normal start and end: settings and a year file as a first start leaves
// them, the open event, the start window's loading, and the quit road with its question.
#include "core/app/app_texte.h"
#include "core/base/programm_sperre.h"
#include "core/base/startvermerk.h"
#include "core/base/dienstprogramme_werkzeuge.h"
#include "core/app/programm_ende.h"
#include "core/model/waehrungs_daten.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/dienstprogramme_betrag.h"
#include "core/base/dateizugriff.h"
#include "core/base/dateizugriff_texte.h"
#include "core/base/programm_sperre.h"
#include "core/base/datum.h"
#include "core/import/importformate.h"
#include "core/model/daten_wandlung.h"
#include "core/model/kavelo_daten_texte.h"
#include "core/model/kavelo_daten_intern.h"
#include "core/base/menuekonstanten_shell.h"
#include "core/base/summendaten_aenderung_texte.h"
#include "core/base/dienstprogramme_datum.h"
#include "core/program/dienstprogramme_speichern.h"
#include "core/settings/einstellungen_datei.h"
#include "core/settings/verschluesselung.h"
#include "core/base/felder_dim.h"
#include "core/base/hauptfenster_layout.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/transl.h"
#include "core/app/programmzustand.h"
#include "core/settings/daten_wandlung_grunddaten.h"
#include "core/model/jahr_fixture.h"
#include "core/model/hauptfenster_verbindung.h"
#include "core/model/kavelo_daten.h"
#include "core/program/hauptfenster_timer.h"
#include "support/fenster_frist.h"
#include "support/programm_menue.h"
#include "support/listen_linien_pruefung.h"
#include "support/meldungen_fake.h"
#include "ui/planning/haushaltsplanung.h"
#include "support/menue_leiste.h"
#include "support/ruhiger_rahmen.h"
#include "support/jahresdatei_bytes.h"
#include "support/programm_weg.h"
#include "support/start_dateien.h"
#include "support/tasten.h"
#include "ui/accounts/edit_auswahl.h"
#include "ui/accounts/summendaten_aenderung.h"
#include "ui/accounts/buchungs_ueberpruefung.h"
#include "ui/fenster/meldungen_qt.h"
#include "ui/accounts/kontoplanung.h"
#include "ui/app/app.h"
#include "ui/programm/einstellungen.h"
#include "ui/app/fortschritt_qt.h"
#include "ui/app/menue.h"
#include "ui/app/speicher_anzeige.h"
#include "ui/programm/start_window.h"
#include "ui/household/dauer_eingabe.h"
#include "ui/household/haushalts_window.h"
#include "ui/listings/auflistung.h"
#include "ui/import/im_exportauswahl.h"
#include "ui/tools/rechner.h"
#include "ui/portfolio/aktien_eingabe.h"
#include "core/finance/aktien_stamm.h"
#include "core/model/aktien.h"
#include "core/model/daten_wandlung_aktien.h"
#include "core/model/depot_aktie.h"
#include "core/model/summen_probe.h"
#include "support/zelle_tippen.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMenu>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QWindow>
#include <QStandardPaths>
#include <QTabBar>
#include <QMessageBox>
#include <QMenuBar>
#include <QAbstractButton>
#include <QTabWidget>
#include <QPushButton>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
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

// A standing-order line (D) of a year file that names text.
bool auftragszeile(const QByteArray& datei, const char* text)
{
    for (const QByteArray& z : datei.split('\r'))
        if (z.startsWith("D\t") && z.contains(text))
            return true;
    return false;
}

void schreibe(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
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
    std::function<void(KAVELO_daten&)> vor_dem_speichern;  // more of the fixture's year and settings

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
        const auto hinein = [this, &d](const buchungs_zeiger& b) {
            if (gebucht)
                EXPECT_TRUE(d.uebernehme_datensatz(b, Buchungsmodus::neu));
            else
                d.sortiere_daten_satz_ein(b, Einsortierung::geladen);
        };
        hinein(buchung(d, jahr * 10000 + 101, 1, 2, 500.0, QStringLiteral("Januarmiete")));
        hinein(buchung(d, jahr * 10000 + 101, 2, 3, 12.5, QString::fromUtf8("Bäcker")));
        d.eingabenn.assign(1, nullptr);
        if (mit_dauerauftrag) {
            auto auftrag = buchung(d, jahr * 10000 + 101, 1, 3, 40.0, QStringLiteral("Wochenmarkt"));
            auftrag->dauerauftrags_wiederholung = 0;
            d.uebernehme_dauerauftrag(auftrag);
        }
        if (vor_dem_speichern)
            vor_dem_speichern(d);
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

    // The explanations of the messages that the year file was read in part.
    QStringList teilweise_erklaerungen(const QString& datei) const
    {
        QStringList erklaerungen;
        for (const auto& d : meldungen.dialoge)
            if (d.text.startsWith(KAVELO_daten_texte::k_txt_teilweise_geladen().arg(datei).section(u':', 0, 0)))
                erklaerungen << d.erklaerung;
        return erklaerungen;
    }

    // An account renamed "Bargeld", then the quit: "Speichern" at its question and at the
    // question about a year read in part; the program is gone afterwards.
    // The quit is the system's quit event, or the given road (Ctrl+Q in a window).
    void umbenennen_und_speichern_trotz_teil(int konto, const std::function<void()>& beenden = {})
    {
        arbeitsjahr().b_typ_in(Konstanten_definitionen::k_konto, konto, 0, QStringLiteral("Bargeld"));
        arbeitsjahr().speicher_flag = true;
        meldungen.antworten = {meldungen::Antwort::Ok, meldungen::Antwort::Ok};
        if (beenden)
            beenden();
        else
            Programm_ende::systemereignis(QStringLiteral("aevt"), QStringLiteral("quit"));
        EXPECT_EQ(beendet, 1);
        beendet = 0;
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
    // Ctrl+Q in the main window's list, once the window stands on the screen.
    static void strg_q()
    {
        Haushalts_window* w = Haushalts_window::instanz();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(fenster_frist::belichtet(w));
        menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_Q);
    }
    void starten_mit_fenster()
    {
        Haushalts_window::als_hauptfenster_einrichten();
        starten();
        ASSERT_NE(Haushalts_window::instanz(), nullptr);
    }
    // The sum data window from the main window's menu "Editieren", on its tab reiter.
    static void summendaten_oeffnen(int reiter, QPointer<summendaten_aenderung>& w)
    {
        Haushalts_window* haupt = Haushalts_window::instanz();
        ASSERT_TRUE(fenster_frist::belichtet(haupt));
        ASSERT_TRUE(menue_leiste::waehlen(haupt, {QStringLiteral("Editieren"), Menuekonstanten::k_txt_summendaten_aendern()}));
        w = summendaten_aenderung::instanz();
        ASSERT_TRUE(w);
        ASSERT_TRUE(fenster_frist::belichtet(w));
        QTabBar* reiter_leiste = w->TabPanel1->tabBar();
        QTest::mouseClick(reiter_leiste, Qt::LeftButton, {}, reiter_leiste->tabRect(reiter).center());
        ASSERT_EQ(w->TabPanel1->currentIndex(), reiter);
    }
    // Computer B over the same folder: the year change on 05.01.2027, a booking in 2027,
    // Ctrl+Q › "Speichern". Its files of both years, and Giro's balance there.
    struct Jahre_von_b {
        QByteArray jahr_2026, jahr_2027;
        double giro = 0;
    };
    void b_wechselt_nach_2027(const QString& alt, const QString& neu, Jahre_von_b& b)
    {
        Hauptfenster_timer::pruef_datum = QStringLiteral("20270105");
        starten_mit_fenster();
        ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
        buchen(QStringLiteral("Neujahrsbrot"), QStringLiteral("2,50"));
        b.giro = arbeitsjahr().monat_out_bin(KD::k_konto, 1, KD::k_pos_kontostand, QString());
        meldungen.antworten = {meldungen::Antwort::Ok, meldungen::Antwort::Ok};
        strg_q();
        ASSERT_EQ(beendet, 1);
        beendet = 0;
        programm_weg::weg();
        b.jahr_2026 = lies(alt);
        b.jahr_2027 = lies(neu);
    }
    // Computer A, still in 2026 on its own folder, changes by the preferences to the folder sync
    // that holds both years (jahr_2026 and b_2027); its own folder keeps a_2026 alone.
    void zum_ordner_beider_jahre(const QString& sync, const QByteArray& jahr_2026, const QByteArray& b_2027,
                                 const QString& alt, const QByteArray& a_2026, const QString& neu,
                                 const QByteArray& einstellungen_a)
    {
        schreibe(sync + QStringLiteral("KAVELO2026.kvd"), jahr_2026);
        schreibe(sync + QStringLiteral("KAVELO2027.kvd"), b_2027);
        schreibe(alt, a_2026);
        QFile::remove(neu);
        schreibe(einstellungsdatei(), einstellungen_a);
        starten_mit_fenster();
        ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2026);
        QPointer<Einstellungen> e = einstellungen_oeffnen();
        ASSERT_NE(e, nullptr);
        meldungen.ordner = {sync};
        QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
        ASSERT_EQ(e->Verzeichnis->text(), sync);
        meldungen.dialoge.clear();
        QTimer::singleShot(0, [] { QTest::mouseClick(gueltige_daten_gefunden::instanz()->PushButton2, Qt::LeftButton); });
        QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        ASSERT_EQ(Felder_dim::grunddatei_pfad, sync);
    }
    // A start that ends in its loading step: the end without a main window.
    void start_endet()
    {
        beendet = 0;
        Haushalts_window::als_hauptfenster_einrichten();
        App::Event_Open();
        ASSERT_TRUE(start_window::offen());
        start_window::instanz()->start->start(0);
        EXPECT_TRUE(QTest::qWaitFor([] { return !start_window::offen(); }, 10000));
        QApplication::processEvents();
        EXPECT_EQ(beendet, 1);
        EXPECT_FALSE(Programm_ende::prog_ende_flag);
        EXPECT_FALSE(Haushalts_window::instanz() && Haushalts_window::instanz()->isVisible());
    }
    // A start that ends at a year file it cannot load: the start window's loading step, the end
    // without a main window, last the message that names the file and its backup; then the
    // program is gone.
    void start_endet_an(const QString& datei)
    {
        start_endet();
        const QString kvb = datei.chopped(4) + QStringLiteral(".kvb");
        EXPECT_FALSE(meldungen.dialoge.isEmpty());
        const meldungen::Dialog ende = meldungen.dialoge.value(meldungen.dialoge.size() - 1);
        EXPECT_EQ(ende.text, App_texte::k_txt_jahr_nicht_geladen_ende().arg(datei));
        EXPECT_EQ(ende.erklaerung, QFile::exists(kvb) ? App_texte::k_txt_sicherung_bleibt().arg(kvb)
                                                      : App_texte::k_txt_keine_sicherung().arg(kvb));
        EXPECT_FALSE(QFile::exists(datei + QStringLiteral(".abgelehnt")));
        Hauptfenster_verbindung::fabrik_setzen({});
        delete Haushalts_window::instanz();
        programm_weg::weg();
    }
    // The preferences as the user opens them: "Datei", "Einstellungen" in the main window's bar.
    static Einstellungen* einstellungen_oeffnen()
    {
        if (!menue_leiste::waehlen(Haushalts_window::instanz(), {QStringLiteral("Datei"), QStringLiteral("Einstellungen")}))
            return nullptr;
        return qobject_cast<Einstellungen*>(menue_leiste::offenes_fenster<Einstellungen>());
    }
    // A change of data folder as the user makes it: the preferences from the main window's bar,
    // the folder chosen with their button, "Speichern"; "Ja" where the question about the data
    // found there stands. The form, while it stays open.
    QPointer<Einstellungen> ordner_wechseln(const QString& ziel)
    {
        QPointer<Einstellungen> e = einstellungen_oeffnen();
        EXPECT_NE(e, nullptr);
        if (!e)
            return e;
        meldungen.ordner = {ziel};
        QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
        EXPECT_EQ(e->Verzeichnis->text(), ziel);
        QTimer::singleShot(0, [] {
            if (gueltige_daten_gefunden* f = gueltige_daten_gefunden::instanz(); f && f->isVisible())
                QTest::mouseClick(f->PushButton2, Qt::LeftButton);
        });
        QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        return e;
    }
    // The year 2026 as on 28.12. in two folders: "Neu", with the accounts Giro and "Konto B", as
    // another installation left it; then the data folder, with Giro and Kasse, this program's.
    // The folder "Neu".
    QString zweiter_ordner_mit_daten()
    {
        const QString daten = ordner;
        ordner = heim.filePath(QStringLiteral("Neu")) + QLatin1Char('/');
        EXPECT_TRUE(QDir().mkpath(ordner));
        jahr = 2026;
        zweites_konto = QStringLiteral("Konto B");
        for (const QString& o : {ordner, daten}) {
            ordner = o;
            Felder_dim::datumf = std::make_unique<Datum>();
            Felder_dim::datumf->init(QStringLiteral("20261228"));
            fixture_anlegen(false);
            zweites_konto = QStringLiteral("Kasse");
        }
        return heim.filePath(QStringLiteral("Neu")) + QLatin1Char('/');
    }
    // The texts and explanations of the messages so far, each as one line.
    QStringList gesagt() const
    {
        QStringList texte;
        for (const meldungen::Dialog& d : meldungen.dialoge)
            texte << d.text + u' ' + d.erklaerung;
        return texte;
    }
    // A booking of today (or of the date given) on the first item, typed into the entry panel
    // and taken with OK.
    void buchen(const QString& text, const QString& betrag, const QString& datum = {})
    {
        Haushalts_window* w = Haushalts_window::instanz();
        const int zeilen = w->anzeige->topLevelItemCount();
        if (!w->Eingabe_ok->isVisible())
            QTest::mouseClick(w->eingabe_oeffnen_schliessen, Qt::LeftButton);
        QApplication::processEvents();
        QTest::keyClicks(w->Datumeingabe, datum.isEmpty() ? Felder_dim::datumf->aktuelles_datum.toString(QStringLiteral("dd.MM.yyyy"))
                                                          : datum);
        tasten::zeichen_tippen(w->Texteingabe, text);
        QTest::keyClicks(w->Betragseingabe, betrag);
        w->haushaltstyp->setCurrentIndex(1);
        QTest::mouseClick(w->Eingabe_ok, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([w, zeilen] { return w->anzeige->topLevelItemCount() > zeilen; }, 5000));
    }
    // The share window opened from the main window's menu bar, the first share chosen.
    void aktienfenster_oeffnen(Haushalts_window* w, QPointer<aktien_eingabe>& fenster)
    {
        ASSERT_TRUE(fenster_frist::belichtet(w));
        ASSERT_TRUE(menue_leiste::waehlen(w, {QStringLiteral("Eingaben"), QStringLiteral("Aktiendaten eingeben")}));
        fenster = qobject_cast<aktien_eingabe*>(menue_leiste::offenes_fenster<aktien_eingabe>());
        ASSERT_TRUE(fenster);
        fenster->aktienwahl->setCurrentIndex(1);
        ASSERT_EQ(fenster->aktien_index, 0);
    }
    // The baker's booking line cut in half, the file sealed again: the load leaves the booking
    // out, and the stored sums still count its 12,50.
    void baecker_abschneiden()
    {
        QList<QByteArray> zeilen = jahresdatei_bytes::ohne_pruefzeilen(lies(jahresdatei())).split('\r');
        const auto b = std::find_if(zeilen.begin(), zeilen.end(),
                                    [](const QByteArray& z) { return z.startsWith("B\t") && z.contains("cker\t"); });
        ASSERT_NE(b, zeilen.end());
        *b = b->left(b->size() / 2);
        schreibe(jahresdatei(), jahresdatei_bytes::versiegelt(zeilen.join('\r')));
    }
    // The fixture's year read in part (the baker's line without its end mark: reported, its
    // booking kept), started with its
    // main window; "Eis" booked, and the entry panel closed again (while open it holds the
    // editing commands and keeps the data folder).
    void teilweise_starten_und_buchen()
    {
        fixture_anlegen(false);
        QList<QByteArray> zeilen = jahresdatei_bytes::ohne_pruefzeilen(lies(jahresdatei())).split('\r');
        const auto b = std::find_if(zeilen.begin(), zeilen.end(),
                                    [](const QByteArray& z) { return z.startsWith("B\t") && z.contains("cker\t"); });
        ASSERT_NE(b, zeilen.end());
        b->chop(1);
        schreibe(jahresdatei(), jahresdatei_bytes::versiegelt(zeilen.join('\r')));
        starten_mit_fenster();
        ASSERT_EQ(teilweise_erklaerungen(jahresdatei()).size(), 1);
        buchen(QStringLiteral("Eis"), QStringLiteral("5,00"));
        Haushalts_window* w = Haushalts_window::instanz();
        QTest::mouseClick(w->eingabe_oeffnen_schliessen, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([w] { return !w->Eingabe_ok->isVisible(); }, 5000));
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
    QString ordner_waehlen(const QString& t, const QString& s) override { return innen.ordner_waehlen(t, s); }
    void beep() override { innen.beep(); }
};

// Also in the time between the answer "Programmende" and the program's end, the main window's
// saving minute writes nothing.
TEST_F(Hauptfensterlauf, TheAutomaticSaveWaitsWhileTheQuitQuestionIsOpenAndStopsOnceTheQuitIsDecided)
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
    QMetaObject::invokeMethod(w->speicher_timer, "timeout");
    QApplication::processEvents();
    EXPECT_EQ(lies(jahresdatei()), gespeichert);
    EXPECT_FALSE(lies(jahresdatei()).contains("Eis"));
}

// Ctrl+Q again after "Programmende", while the program still ends, is the same request: no
// second quit question, and no save tried and called failed ("Das Programm wird nicht beendet.").
TEST_F(Hauptfensterlauf, CtrlQAgainAfterProgrammendeAsksNothingAndSaysNoFailedSave)
{
    fixture_anlegen(false);
    Haushalts_window::als_hauptfenster_einrichten();
    Programm_menue leiste;
    starten();
    Haushalts_window* w = Haushalts_window::instanz();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(fenster_frist::belichtet(w));
    const QByteArray vorher = lies(jahresdatei());
    QTest::mouseClick(w->eingabe_oeffnen_schliessen, Qt::LeftButton);
    QApplication::processEvents();
    tasten::tippen(w->Datumeingabe, Felder_dim::datumf->aktuelles_datum.toString(QStringLiteral("dd.MM.yyyy")));
    tasten::tippen(w->Texteingabe, QStringLiteral("Eis"));
    tasten::tippen(w->Betragseingabe, QStringLiteral("5,00"));
    tasten::zeile_waehlen(w->haushaltstyp, 1);
    QTest::mouseClick(w->Eingabe_ok, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->anzeige->topLevelItemCount() == 1; }, 5000));
    // "Programmende"; a second question would be answered "Speichern".
    meldungen.antworten = {meldungen::Antwort::Alternativ, meldungen::Antwort::Ok};
    menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_Q);
    ASSERT_EQ(beendet, 1);
    menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_Q);
    EXPECT_EQ(speicherfragen(), 1);
    EXPECT_EQ(beendet, 1);
    EXPECT_FALSE(Programm_ende::prog_ende_flag);
    for (const auto& d : meldungen.dialoge)
        EXPECT_NE(d.text, App_texte::k_txt_speichern_fehlgeschlagen());
    EXPECT_EQ(lies(jahresdatei()), vorher);
}

// What the save window's name label shows when it is painted, each new text once.
struct Gemalte_teile : QObject {
    QStringList texte;
    Gemalte_teile() { QApplication::instance()->installEventFilter(this); }
    ~Gemalte_teile() override { QApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            if (auto* f = dynamic_cast<speicher_anzeige*>(o->parent()); f && o == f->anzeige) {
                const QString text = f->StaticText1->text() + QLatin1Char(' ') + f->anzeige->text();
                if (texte.isEmpty() || texte.last() != text)
                    texte << text;
            }
        return false;
    }
};

// The automatic save's window names each part of the year file while it writes it, beside
// "Speichern von :".
TEST_F(Hauptfensterlauf, TheAutomaticSavesWindowNamesThePartBeingWritten)
{
    autospeichern = 1;
    fixture_anlegen(false);
    starten_mit_fenster();
    buchen(QStringLiteral("Eis"), QStringLiteral("5,00"));
    anwendung::Fortschritt_qt dienst;
    fortschritt::installieren(&dienst);
    // The save window already on screen, as during a long save: each redraw reaches it.
    ASSERT_TRUE(fenster_frist::belichtet(speicher_anzeige::instanz()));
    Gemalte_teile gemalt;
    QMetaObject::invokeMethod(Haushalts_window::instanz()->speicher_timer, "timeout");
    fortschritt::installieren(nullptr);
    EXPECT_TRUE(lies(jahresdatei()).contains("Eis"));
    EXPECT_FALSE(speicher_anzeige::offen());
    const QStringList teile = gemalt.texte.filter(QRegularExpression(QStringLiteral("^Speichern von : ")));
    ASSERT_FALSE(teile.isEmpty());
    EXPECT_EQ(teile.mid(teile.indexOf(QStringLiteral("Speichern von : Haushaltsdaten"))),
              (QStringList{QStringLiteral("Speichern von : Haushaltsdaten"), QStringLiteral("Speichern von : externe Konten"),
                           QStringLiteral("Speichern von : interne Konten"), QStringLiteral("Speichern von : Aktiendaten"),
                           QString::fromUtf8("Speichern von : Daueraufträge"), QStringLiteral("Speichern von : Buchungen")}))
        << gemalt.texte.join(QLatin1Char('|')).toStdString();
}

// The main window moved, then resized, with automatic saving on and nothing else changed:
// Ctrl+Q asks nothing, and the next start opens the window where it was left. Run under the
// window manager as well.
struct Fensterlagen : Hauptfensterlauf {
    // The fixture's files of 2027 with the main window's place, last saved on 21 January.
    void am_21_januar_angelegt(bool mit_dauerauftrag)
    {
        Felder_dim::datumf->init(QStringLiteral("20270121"));
        jahr = 2027;
        QStringList lagen(Felder_dim::k_anzahl_fensterpositionen, QString());
        lagen[0] = QStringLiteral("100;60;634;500");
        fixture_anlegen(mit_dauerauftrag, lagen);
    }
};

TEST_F(Fensterlagen, AMovedOrResizedMainWindowComesBackAfterCtrlQ)
{
    autospeichern = 1;
    QStringList lagen(Felder_dim::k_anzahl_fensterpositionen, QString());
    lagen[0] = QStringLiteral("100;60;634;500");
    fixture_anlegen(false, lagen);
    Programm_menue leiste;
    const std::function<void(Haushalts_window*)> aenderungen[] = {
        [](Haushalts_window* w) { w->move(w->pos() + QPoint(40, 30)); },
        [](Haushalts_window* w) { w->resize(w->width() + 30, w->height() + 20); },
    };
    QRect erwartet(100, 60, 634, 500);
    for (const auto& aendern : aenderungen) {
        starten_mit_fenster();
        Haushalts_window* w = Haushalts_window::instanz();
        ASSERT_TRUE(fenster_frist::belichtet(w));
        EXPECT_TRUE(QTest::qWaitFor([&] { return w->geometry() == erwartet; }, 3000)) << Hauptfenster_layout::geometrie_text(w->geometry()).toStdString();
        // The minute of automatic saving has come: the year is saved.
        Dienstprogramme::automatisches_speichern();
        ASSERT_FALSE(Programm_ende::frage_noetig());
        const QRect vorher = w->geometry();
        aendern(w);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->geometry() != vorher; }, 3000));
        QApplication::processEvents();
        erwartet = w->geometry();
        meldungen.dialoge.clear();
        menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_Q);
        EXPECT_EQ(speicherfragen(), 0);
        EXPECT_EQ(beendet, 1);
        beendet = 0;
        EXPECT_EQ(gespeicherte_fensterlagen(lies(jahresdatei())).value(0), Hauptfenster_layout::geometrie_text(erwartet));
        programm_weg::weg();
    }
    // The calculator moved and still open at Ctrl+Q: its place as well.
    starten_mit_fenster();
    Haushalts_window* w = Haushalts_window::instanz();
    ASSERT_TRUE(fenster_frist::belichtet(w));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->geometry() == erwartet; }, 3000)) << Hauptfenster_layout::geometrie_text(w->geometry()).toStdString();
    Dienstprogramme::automatisches_speichern();
    menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_7);
    ASSERT_TRUE(Rechner::offen());
    ASSERT_TRUE(fenster_frist::belichtet(Rechner::instanz()));
    const QPoint rechner_vorher = Rechner::instanz()->pos();
    Rechner::instanz()->move(rechner_vorher + QPoint(50, 40));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Rechner::instanz()->pos() != rechner_vorher; }, 3000));
    const QPoint rechner_neu = Rechner::instanz()->geometry().topLeft();
    menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_Q);
    EXPECT_EQ(speicherfragen(), 0);
    EXPECT_EQ(beendet, 1);
    programm_weg::weg();
    starten_mit_fenster();
    w = Haushalts_window::instanz();
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->geometry() == erwartet; }, 3000)) << Hauptfenster_layout::geometrie_text(w->geometry()).toStdString();
    menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_7);
    ASSERT_TRUE(Rechner::offen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Rechner::instanz()->geometry().topLeft() == rechner_neu; }, 3000));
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

// A newer version's settings file with lines inside the table behind an empty line 30: the
// preferences' OK and the quit write the settings, and those lines stay where they were, the
// newer version with them.
TEST_F(Hauptfensterlauf, ANewerSettingsFileKeepsItsLinesInsideTheTableAtEverySettingsWrite)
{
    fixture_anlegen(false);
    QList<QByteArray> zeilen = lies(einstellungsdatei()).split('\r');
    ASSERT_EQ(zeilen.takeLast(), QByteArray());
    ASSERT_EQ(zeilen.size(), 30);
    ASSERT_EQ(zeilen[29], "ENDE:");
    zeilen[10] = "INFDATENVERSION:105";
    zeilen << "" << "NEU31:1" << "NEU32:ja";
    {
        QFile f(einstellungsdatei());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(zeilen.join('\r') + '\r');
    }

    const auto pruefen = [this] {
        const QList<QByteArray> z = lies(einstellungsdatei()).split('\r');
        ASSERT_GE(z.size(), 33);
        EXPECT_EQ(z[10], "INFDATENVERSION:105");
        EXPECT_EQ(z[29], "ENDE:");
        EXPECT_EQ(z[30], "");
        EXPECT_EQ(z[31], "NEU31:1");
        EXPECT_EQ(z[32], "NEU32:ja");
    };
    Haushalts_window::als_hauptfenster_einrichten();
    Programm_menue leiste;
    starten();
    ASSERT_NE(Haushalts_window::instanz(), nullptr);
    QPointer<Einstellungen> e = einstellungen_oeffnen();
    ASSERT_NE(e, nullptr);
    QTest::mouseClick(e->Vorzeichenanzeige, Qt::LeftButton, {}, QPoint(8, e->Vorzeichenanzeige->height() / 2));
    QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(lies(einstellungsdatei()).contains("VORZEICHEN_ANZEIGE:1"));
    pruefen();
    Felder_dim::inf_speicher_flag = true;
    beenden_und_weg();
    pruefen();
    starten();
    pruefen();
}

// Only the folder's sync fails after the preferences' OK wrote the settings: the file holds
// them, the message says so, and the quit has no settings left to write.
TEST_F(Hauptfensterlauf, PreferencesWrittenWhileTheFolderSyncFailsAreSavedAndSaidSo)
{
    fixture_anlegen(false);
    Haushalts_window::als_hauptfenster_einrichten();
    Programm_menue leiste;
    starten();
    ASSERT_NE(Haushalts_window::instanz(), nullptr);
    QPointer<Einstellungen> e = einstellungen_oeffnen();
    ASSERT_NE(e, nullptr);
    QTest::mouseClick(e->Vorzeichenanzeige, Qt::LeftButton, {}, QPoint(8, e->Vorzeichenanzeige->height() / 2));
    meldungen.dialoge.clear();
    dateizugriff::eingriffe().ordner_sync = [](int) {
        errno = EIO;
        return -1;
    };
    QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
    dateizugriff::zuruecksetzen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(lies(einstellungsdatei()).contains("VORZEICHEN_ANZEIGE:1"));
    EXPECT_FALSE(Felder_dim::inf_speicher_flag);
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_TRUE(meldungen.dialoge[0].text.startsWith(QStringLiteral("\"%1\" ist gespeichert.").arg(einstellungsdatei())))
        << meldungen.dialoge[0].text.toStdString();
    EXPECT_FALSE(meldungen.dialoge[0].text.contains(Transl::C04644599()));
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

// The start window stands centred on the main screen while it loads, also over another window
// (its frame, once the window manager has framed it and left it in place: to a pixel or two). With halten, it is the program's first window and the window manager
// is held back (stopped) from before it shows until that many milliseconds later: it frames the
// window late, and no frame of another window tells its size before.
void start_mittig_pruefen(Programmlauf& t, int halten)
{
    {
        t.fixture_anlegen(false);
        // Another window stands in the screen's middle, where the window manager would put no
        // window of its own choosing.
        QWidget anderes;
        anderes.resize(600, 400);
        anderes.move(anderes.screen()->availableGeometry().center() - anderes.rect().center());
        if (halten == 0) {
            anderes.show();
            ASSERT_TRUE(fenster_frist::belichtet(&anderes));
        }
        const pid_t fenstermanager = static_cast<pid_t>(qEnvironmentVariableIntValue("KAVELO_FENSTERMANAGER_PID"));
        if (halten > 0) {
            if (QGuiApplication::platformName() != QLatin1String("xcb") || fenstermanager <= 0)
                GTEST_SKIP() << "kein Fenstermanager zum Anhalten";
            ASSERT_EQ(::kill(fenstermanager, SIGSTOP), 0);
        }
        // Let go in any case, also when the test stops early.
        const std::unique_ptr<void, std::function<void(void*)>> loslassen(
            &t, [&](void*) { if (halten > 0) ::kill(fenstermanager, SIGCONT); });
        if (halten > 0)
            QTimer::singleShot(halten, &anderes, [fenstermanager] { ::kill(fenstermanager, SIGCONT); });
        App::Event_Open();
        QPointer<start_window> f = start_window::instanz();
        ASSERT_TRUE(f && f->isVisible() && f->start->isActive());
        // The load waits until the window stands framed: a busy desktop may frame it later than the
        // load would close it.
        f->start->stop();
        const auto rahmen = [f] { return f->geometry().marginsAdded(f->windowHandle()->frameMargins()); };
        QRect r;
        const QRect frei = f->screen()->availableGeometry();
        // Framed, standing still, and (on a busy desktop the centring comes after the framing) centred.
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            (void)QTest::qWaitFor([&] {
                const QRect vorher = f ? rahmen() : QRect();
                QTest::qWait(100);
                if (!f || f->windowHandle()->frameMargins().isNull() || rahmen() != vorher)
                    return false;
                r = rahmen();
                return (r.center() - frei.center()).manhattanLength() <= 3;
            }, halten + fenster_frist::ms);
        else
            r = rahmen();
        ASSERT_FALSE(f.isNull());
        EXPECT_LE((r.center() - frei.center()).manhattanLength(), 3)
            << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << " auf " << frei.width() << "x"
            << frei.height();
        f->start->start();
        EXPECT_TRUE(QTest::qWaitFor([] { return !start_window::offen(); }, 10000));
    }
}

TEST_F(Programmlauf, TheStartWindowStandsCentredOnTheScreen) { start_mittig_pruefen(*this, 0); }

// Held back longer than a desktop under load ever takes.
TEST_F(Programmlauf, TheStartWindowStandsCentredWhenTheWindowManagerFramesItLate) { start_mittig_pruefen(*this, 12000); }

// The close box (or Alt+F4) on the start window while it waits to load the year: the program
// ends without a question and without writing anything; the next start loads the year.
TEST_F(Programmlauf, TheStartWindowClosedWhileTheYearLoadsEndsTheProgramAndTheNextStartLoads)
{
    fixture_anlegen(false);
    const QByteArray jahr_vorher = lies(jahresdatei());
    const QByteArray einstellungen_vorher = lies(einstellungsdatei());
    App::Event_Open();
    QPointer<start_window> f = start_window::instanz();
    ASSERT_TRUE(f && f->start->isActive());
    ASSERT_TRUE(fenster_frist::belichtet(f));
    // As the window manager's close request arrives.
    f->windowHandle()->close();
    EXPECT_EQ(beendet, 1);
    EXPECT_FALSE(Programm_ende::prog_ende_flag);
    EXPECT_TRUE(QTest::qWaitFor([&f] { return f.isNull(); }, 2000));
    EXPECT_TRUE(arbeitsjahr().index_feld.empty());
    for (const QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
    EXPECT_EQ(speicherfragen(), 0);
    EXPECT_EQ(lies(jahresdatei()), jahr_vorher);
    EXPECT_EQ(lies(einstellungsdatei()), einstellungen_vorher);

    programm_weg::weg();
    starten();
    EXPECT_EQ(buchungen_mit(QStringLiteral("Januarmiete")), 1);
    EXPECT_EQ(beendet, 1);
}

// Only the old generation's preferences: the start window goes, the message says why, and the
// program ends once.
TEST_F(Programmlauf, TheStartWindowOfAnUnsupportedOldFormatGoesAndTheProgramEndsOnce)
{
    const QString einstellungen = QFileInfo(einstellungsdatei()).path();
    ASSERT_TRUE(QDir().mkpath(einstellungen));
    {
        QFile alt(einstellungen + QLatin1Char('/') + KD::k_dateiname_KAVELO);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write(QByteArray("2003\r") + ordner.toUtf8() + "\r\r;;\r\r");
    }
    App::Event_Open();
    EXPECT_EQ(beendet, 1);
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, App_texte::k_txt_altes_datenformat());
    EXPECT_TRUE(QTest::qWaitFor([] { return !start_window::offen(); }, 2000));
    EXPECT_FALSE(QFile::exists(einstellungsdatei()));
}

// The start's road "Programmstart" keeps the data in the program's own folder, where the
// program's lock lies: the next start opens them instead of calling itself a second program.
TEST_F(Hauptfensterlauf, DataInTheProgramsOwnFolderOpenAtTheNextStart)
{
    Programm_sperre programm; // as App::starten takes it
    ASSERT_EQ(programm.nehmen(), Programm_sperre::Ergebnis::Genommen);
    ordner = Felder_dim::mit_trenner(Programm_sperre::standard_ordner());
    fixture_anlegen(false);
    starten_mit_fenster();
    for (const auto& d : meldungen.dialoge)
        EXPECT_NE(d.text, App_texte::k_txt_laeuft_schon());
    EXPECT_EQ(beendet, 0);
    EXPECT_EQ(arbeitsjahr().gueltiges_jahr, jahr);
    EXPECT_EQ(buchungen_mit(QStringLiteral("Januarmiete")), 1);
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
    // The road of the application's quit event. "Abbruch" goes on with the program,
    // "Speichern" saves and ends it.
    meldungen.antworten = {meldungen::Antwort::Abbruch, meldungen::Antwort::Ok};
    {
        // While the question is on screen a second quit event arrives (the message box's loop
        // delivers it).
        bool gesendet = false;
        Meldungen_mit_eingriff zweites(meldungen, [&gesendet](const meldungen::Dialog&) {
            if (!std::exchange(gesendet, true))
                Programm_ende::systemereignis(QStringLiteral("aevt"), QStringLiteral("quit"));
            return std::optional<meldungen::Antwort>();
        });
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

// A booking line cut in half in a year file whose check lines were made to match again, its
// backup damaged: the start says the year was read in part, and the save the user allows at
// the quit writes no booking without its currency; the other booking stays byte for byte.
TEST_F(Programmlauf, AHalvedBookingLineIsNotSavedWithoutItsCurrencyAfterTheUsersYes)
{
    fixture_anlegen(false);
    const QString kvb = ordner + QStringLiteral("KAVELO%1.kvb").arg(jahr);
    QList<QByteArray> zeilen = jahresdatei_bytes::ohne_pruefzeilen(lies(jahresdatei())).split('\r');
    QByteArray baecker;
    qsizetype miete = -1;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        if (!zeilen[i].startsWith("B\t")) continue;
        if (zeilen[i].contains("\tJanuarmiete\t")) miete = i;
        else baecker = zeilen[i];
    }
    ASSERT_GE(miete, 0);
    ASSERT_FALSE(baecker.isEmpty());
    zeilen[miete].truncate(zeilen[miete].size() / 2);
    schreibe(jahresdatei(), jahresdatei_bytes::versiegelt(zeilen.join('\r')));
    schreibe(kvb, QByteArray("beschaedigt"));

    // Every question answered yes: the partial load, "Speichern" at the quit, "Trotzdem speichern?".
    starten();
    ASSERT_FALSE(meldungen.dialoge.isEmpty());
    EXPECT_EQ(meldungen.dialoge[0].text, KAVELO_daten_texte::k_txt_teilweise_geladen().arg(jahresdatei()).arg(1).arg(0).arg(0));
    EXPECT_EQ(arbeitsjahr().index_feld.size(), 1u);
    EXPECT_EQ(buchungen_mit(QString::fromUtf8("Bäcker")), 1);
    beenden_und_weg();
    EXPECT_EQ(speicherfragen(), 1);
    const auto trotzdem = std::count_if(meldungen.dialoge.begin(), meldungen.dialoge.end(), [](const auto& d) {
        return d.text.contains(QStringLiteral("Trotzdem speichern?"));
    });
    EXPECT_EQ(trotzdem, 1);

    const QByteArray gespeichert = lies(jahresdatei());
    EXPECT_TRUE(gespeichert.startsWith(jahresdatei_pruefung::kopfzeile()));
    QList<QByteArray> buchungen;
    for (const QByteArray& zeile : gespeichert.split('\r'))
        if (zeile.startsWith("B\t")) buchungen << zeile;
    ASSERT_EQ(buchungen.size(), 1);
    EXPECT_TRUE(buchungen[0] == baecker) << buchungen[0].toStdString();
    EXPECT_EQ(lies(kvb), QByteArray("beschaedigt"));
}

// The start cannot load the working year (refused by its check, cut, of NUL bytes, its backup
// not taken or refused too): the user is told that the file and its backup stay as they are,
// the program ends without a main window and without writing anything.
TEST_F(Hauptfensterlauf, AYearTheStartCannotLoadEndsTheProgramWithoutAMainWindowAndKeepsItsFiles)
{
    fixture_anlegen(false);
    const QString kvb = ordner + QStringLiteral("KAVELO%1.kvb").arg(jahr);
    const QByteArray gut = lies(jahresdatei());
    const QByteArray beschaedigt = QByteArray(gut).replace("Januarmiete", "Januarmietx");
    ASSERT_NE(beschaedigt, gut);
    // Of the older form, its base data naming another year: refused once the set was filled.
    const QByteArray anderes_jahr = jahresdatei_bytes::mit_anderem_jahr(gut, jahr, jahr - 3);
    ASSERT_FALSE(anderes_jahr.isEmpty());
    using A = meldungen::Antwort;
    struct Fall {
        const char* name;
        QByteArray datei;
        std::optional<QByteArray> sicherung;
        std::deque<A> antworten;
    };
    const Fall faelle[] = {
        {"beschädigt, Sicherung abgelehnt", beschaedigt, gut, {A::Abbruch}},
        {"beschädigt, ohne Sicherung", beschaedigt, std::nullopt, {A::Ok}},
        {"abgeschnitten, Sicherung auch beschädigt", gut.left(gut.size() * 6 / 10), beschaedigt, {A::Ok, A::Ok}},
        {"Nullbytes", QByteArray(gut.size(), '\0'), gut, {A::Abbruch}},
        {"ältere Form, anderes Jahr", anderes_jahr, gut, {A::Abbruch}},
    };
    const QByteArray einstellungen = lies(einstellungsdatei());
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        schreibe(jahresdatei(), fall.datei);
        QFile::remove(kvb);
        if (fall.sicherung)
            schreibe(kvb, *fall.sicherung);
        meldungen.dialoge.clear();
        meldungen.antworten = fall.antworten;
        start_endet_an(jahresdatei());
        for (const meldungen::Dialog& d : meldungen.dialoge)
            EXPECT_NE(d.text, Transl::C01570471()) << d.erklaerung.toStdString();
        EXPECT_EQ(lies(jahresdatei()), fall.datei);
        EXPECT_EQ(lies(kvb), fall.sicherung.value_or("<fehlt>"));
        EXPECT_EQ(lies(einstellungsdatei()), einstellungen);
    }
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

// The year file and the settings file are links, into a sync folder and a dotfiles folder. A
// save killed right after its new bytes were synced leaves its copies beside the targets; the
// next start removes them there, and the user's own copies beside the targets and the links stay.
TEST_F(Programmlauf, AKilledSaveOfLinkedFilesLeavesNoCopyBesideTheTargetsAfterTheNextStart)
{
    fixture_anlegen(false);
    const std::unique_ptr<int, void (*)(int*)> weg(&beendet, [](int*) { dateizugriff::zuruecksetzen(); });
    const std::vector<std::pair<QString, QString>> verknuepft{
        {jahresdatei(), heim.filePath(QStringLiteral("Sync/KAVELO%1.kvd").arg(jahr))},
        {einstellungsdatei(), heim.filePath(QStringLiteral("dotfiles/") + KD::k_dateiname_prefs)}};
    QStringList eigene;
    for (const auto& [pfad, ziel] : verknuepft) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(ziel).absolutePath()));
        ASSERT_TRUE(QFile::rename(pfad, ziel));
        ASSERT_TRUE(QFile::link(ziel, pfad));
        eigene << ziel + QStringLiteral(".backup") << ziel + QStringLiteral(".kopie1") << pfad + QStringLiteral(".backup");
    }
    // What lies beside the targets once a save's new bytes are synced: the moment of the kill.
    std::vector<std::pair<QString, QByteArray>> beim_abbruch;
    dateizugriff::eingriffe().datei_sync = [&](int fd) -> int {
        const int r = ::fdatasync(fd);
        for (const auto& v : verknuepft)
            if (const QString kopie = v.second + QStringLiteral(".kavelo-neu"); QFileInfo::exists(kopie))
                beim_abbruch.emplace_back(kopie, lies(kopie));
        return r;
    };
    starten();
    arbeitsjahr().b_typ_in(KD::k_konto, 2, 0, QStringLiteral("Bargeld"));
    arbeitsjahr().speicher_flag = true;
    beenden_und_weg();
    dateizugriff::zuruecksetzen();

    QStringList kopien;
    for (const auto& [kopie, bytes] : beim_abbruch) {
        schreibe(kopie, bytes);
        kopien << kopie;
    }
    kopien.removeDuplicates();
    ASSERT_EQ(kopien.size(), 2);
    for (const QString& e : eigene)
        schreibe(e, "eigene Kopie");
    starten();
    EXPECT_EQ(buchungen_mit(QStringLiteral("Januarmiete")), 1);
    for (const QString& k : kopien)
        EXPECT_FALSE(QFileInfo::exists(k)) << k.toStdString();
    for (const QString& e : eigene)
        EXPECT_EQ(lies(e), "eigene Kopie") << e.toStdString();
    for (const auto& v : verknuepft)
        EXPECT_TRUE(QFileInfo(v.first).isSymLink());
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

// No password in the settings and the year file's copy of the stored value unreadable: the
// start says that the year file's copy is damaged and asks for a password, which an entry of at
// least five characters becomes.
TEST_F(Programmlauf, AnUnreadablePasswordCopyInTheYearFileIsNamedAndAnEntryBecomesThePassword)
{
    fixture_anlegen(false);
    ASSERT_TRUE(lies(einstellungsdatei()).contains("\rABFRAGE:\r"));
    QList<QByteArray> zeilen = jahresdatei_bytes::ohne_pruefzeilen(lies(jahresdatei())).split('\r');
    bool ersetzt = false;
    for (QByteArray& z : zeilen)
        if (z.startsWith("G\t")) {
            QList<QByteArray> felder = z.split('\t');
            ASSERT_GT(felder.size(), 11);
            felder[11] = "}";
            z = felder.join('\t');
            ersetzt = true;
        }
    ASSERT_TRUE(ersetzt);
    schreibe(jahresdatei(), jahresdatei_bytes::versiegelt(zeilen.join('\r')));

    App::Event_Open();
    ASSERT_TRUE(start_window::offen());
    start_window* fenster = start_window::instanz();
    ASSERT_TRUE(fenster->Passwort_eingabe->isVisible());
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, start_window_texte::k_txt_passwortkopie_beschaedigt());
    EXPECT_FALSE(meldungen.dialoge[0].text.contains(QStringLiteral("in den Einstellungen ist besch")));
    EXPECT_EQ(meldungen.dialoge[0].erklaerung, start_window_texte::k_txt_passwort_ungewiss_neu_setzen());
    QTest::keyClicks(fenster->Passwort_eingabe, QStringLiteral("neu12"));
    QTest::keyClick(fenster->Passwort_eingabe, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([] { return !start_window::offen(); }, 10000));
    EXPECT_EQ(beendet, 0);
    EXPECT_EQ(buchungen_mit(QStringLiteral("Januarmiete")), 1);
    EXPECT_TRUE(Verschluesselung::ueberpruefe_passwort(QStringLiteral("neu12"), Felder_dim::passwort_ergebnis));
    Felder_dim::inf_speicher_flag = true;
    beenden_und_weg();
    EXPECT_FALSE(lies(einstellungsdatei()).contains("\rABFRAGE:\r"));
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

// The lines of the year file with the tax texts, the predefined texts and the record formats.
QList<QByteArray> texte_der_einstellungen(const QByteArray& datei)
{
    QList<QByteArray> zeilen;
    for (const QByteArray& z : datei.split('\r'))
        if (z.startsWith("S\t") || z.startsWith("P\t") || z.startsWith("F\t"))
            zeilen << z;
    return zeilen;
}

// A year written in UTF-8 (a booking text MacRoman lacks) keeps the texts of its settings
// block through untouched starts and quits: read in the encoding its line names, they are
// what a save would write, so the quit asks nothing.
TEST_F(Programmlauf, AYearInUtf8KeepsItsTaxAndPredefinedTextsAndFormatsThroughStarts)
{
    const QString steuer = QString::fromUtf8("1;Aufwendungen für Fortbildung");
    const QStringList vorgefertigt{QString::fromUtf8("Bäckerei Müller"), QString::fromUtf8("Straßenbahn")};
    const QString format = QString::fromUtf8("Sparkasse Köln\t0:0\t2:9:0;6:13\t046:0.1.2");
    vor_dem_speichern = [&](KAVELO_daten& d) {
        Felder_dim::steuer_texte[1] = steuer;
        Felder_dim::vorgefertigte_eingabe_texte = vorgefertigt;
        KD::import_beschreibung << format;
        d.sortiere_daten_satz_ein(start_dateien::buchung(d, jahr * 10000 + 102, 1, 3, 9.0, QString::fromUtf8("Łódź")), Einsortierung::geladen);
    };
    fixture_anlegen(false);
    const QByteArray erste = lies(jahresdatei());
    ASSERT_TRUE(erste.contains("\rC\tUTF8\r"));
    const QList<QByteArray> texte = texte_der_einstellungen(erste);
    ASSERT_EQ(texte.size(), 3);
    ASSERT_TRUE(texte[0].contains(steuer.toUtf8()));

    for (int lauf = 1; lauf <= 3; ++lauf) {
        SCOPED_TRACE(lauf);
        starten();
        EXPECT_EQ(buchungen_mit(QString::fromUtf8("Łódź")), 1);
        EXPECT_EQ(Felder_dim::steuer_texte.value(1), steuer);
        EXPECT_EQ(Felder_dim::vorgefertigte_eingabe_texte, vorgefertigt);
        EXPECT_TRUE(KD::import_beschreibung.contains(format));
        meldungen.dialoge.clear();
        Programm_ende::systemereignis(QStringLiteral("aevt"), QStringLiteral("quit"));
        EXPECT_EQ(speicherfragen(), 0);
        EXPECT_EQ(beendet, lauf);
        programm_weg::weg();
        EXPECT_EQ(texte_der_einstellungen(lies(jahresdatei())), texte);
    }
    EXPECT_EQ(lies(jahresdatei()), erste);
}

// A working year ahead of the clock (the clock went back after a start in the new year): the
// start warns and shows that year; an untouched run leaves its file as it is, a saved booking
// keeps the settings, tax texts and formats in it, and the next start with the right clock
// offers them.
TEST_F(Hauptfensterlauf, AWorkingYearAheadOfTheClockKeepsItsSettingsTaxTextsAndFormats)
{
    const QString steuer = QString::fromUtf8("1;Aufwendungen für Fortbildung");
    const QString format = QString::fromUtf8("Sparkasse Köln\t0:0\t2:9:0;6:13\t046:0.1.2");
    Felder_dim::datumf->init(QStringLiteral("20270121"));
    jahr = 2027;
    autospeichern = 7;
    vor_dem_speichern = [&](KAVELO_daten&) {
        Felder_dim::steuer_texte[1] = steuer;
        KD::import_beschreibung << format;
    };
    fixture_anlegen(false);
    const QByteArray erste = lies(jahresdatei());
    const QList<QByteArray> texte = texte_der_einstellungen(erste);
    ASSERT_EQ(texte.size(), 2);
    const auto mit_block = [](const QByteArray& datei) {
        return datei.contains("\rI\t") && datei.contains("AUTOSPEICHERN:7");
    };
    // The file but for the window places the quit may write, with the length of their block and
    // the check lines that follow them.
    const auto ohne_fensterlagen = [](const QByteArray& datei) {
        QByteArray b = jahresdatei_bytes::ohne_pruefzeilen(datei);
        const qsizetype von = b.indexOf("FENSTERPOSITIONEN:");
        if (von >= 0)
            b.remove(von, b.indexOf('\x08', von) - von);
        const qsizetype block = b.indexOf("I\t\x08");
        if (block >= 0)
            b.remove(block + 3, 6);
        return b;
    };
    ASSERT_TRUE(mit_block(erste));

    // The clock in the year before: the warning, the year as it was, no question at the quit.
    Hauptfenster_timer::pruef_datum = QStringLiteral("20261227");
    starten_mit_fenster();
    const auto gewarnt = [this] {
        return std::count_if(meldungen.dialoge.begin(), meldungen.dialoge.end(), [](const meldungen::Dialog& d) {
            return d.text == App_texte::k_txt_jahr_in_der_zukunft();
        });
    };
    EXPECT_EQ(gewarnt(), 1);
    EXPECT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
    EXPECT_EQ(arbeitsjahr().aktuelles_datum, 20270121);
    EXPECT_EQ(Haushalts_window::instanz()->Haushaltsdatum->text(), QStringLiteral("Januar 2027"));
    EXPECT_EQ(Haushalts_window::instanz()->kontodatum->text(), QStringLiteral("21.01.2027"));
    EXPECT_EQ(Felder_dim::steuer_texte.value(1), steuer);
    EXPECT_TRUE(KD::import_beschreibung.contains(format));
    meldungen.dialoge.clear();
    Programm_ende::systemereignis(QStringLiteral("aevt"), QStringLiteral("quit"));
    EXPECT_EQ(speicherfragen(), 0);
    EXPECT_EQ(beendet, 1);
    programm_weg::weg();
    EXPECT_EQ(ohne_fensterlagen(lies(jahresdatei())), ohne_fensterlagen(erste));

    // A booking typed in the panel and saved at the quit: the block stays in the file.
    Hauptfenster_timer::pruef_datum = QStringLiteral("20261227");
    Haushalts_window::als_hauptfenster_einrichten();
    starten();
    Haushalts_window* w = Haushalts_window::instanz();
    ASSERT_NE(w, nullptr);
    if (!w->Eingabe_ok->isVisible())
        QTest::mouseClick(w->eingabe_oeffnen_schliessen, Qt::LeftButton);
    QApplication::processEvents();
    const int zeilen = w->anzeige->topLevelItemCount();
    QTest::keyClicks(w->Datumeingabe, QStringLiteral("20.01.2027"));
    tasten::zeichen_tippen(w->Texteingabe, QStringLiteral("Brot"));
    QTest::keyClicks(w->Betragseingabe, QStringLiteral("2,50"));
    w->haushaltstyp->setCurrentIndex(1);
    QTest::mouseClick(w->Eingabe_ok, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([w, zeilen] { return w->anzeige->topLevelItemCount() > zeilen; }, 5000));
    EXPECT_EQ(buchungen_mit(QStringLiteral("Brot")), 1);
    beenden_und_weg();
    EXPECT_EQ(speicherfragen(), 1);
    const QByteArray gespeichert = lies(jahresdatei());
    EXPECT_TRUE(gespeichert.contains("Brot"));
    EXPECT_TRUE(mit_block(gespeichert));
    EXPECT_EQ(texte_der_einstellungen(gespeichert), texte);

    // The right clock: the year with its booking, texts and formats.
    Hauptfenster_timer::pruef_datum = QStringLiteral("20270122");
    starten_mit_fenster();
    EXPECT_EQ(buchungen_mit(QStringLiteral("Brot")), 1);
    EXPECT_EQ(Felder_dim::steuer_texte.value(1), steuer);
    EXPECT_TRUE(KD::import_beschreibung.contains(format));
    EXPECT_EQ(Felder_dim::speicher_intervall, 7);
}

// A working year ahead of the clock whose own day lies past the clock's midnight into it: from
// that midnight on the main window keeps the day and month the year has reached, and a booking
// typed without a date takes that day, until the clock passes it; from then on the window follows
// the clock.
TEST_F(Hauptfensterlauf, TheClocksMidnightIntoAWorkingYearWhoseDayLiesAheadKeepsTheYearsDayUntilTheClockPassesIt)
{
    struct Fall {
        const char* tag;  // the year's own day, as its file holds it
        const char* ueberschrift;
    };
    for (const Fall& fall : {Fall{"20270102", "Januar 2027"}, Fall{"20270315", "März 2027"}}) {
        SCOPED_TRACE(fall.tag);
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->init(QString::fromLatin1(fall.tag));
        jahr = 2027;
        fixture_anlegen(false);
        Hauptfenster_timer::pruef_datum = QStringLiteral("20261231");
        starten_mit_fenster();
        Haushalts_window* w = Haushalts_window::instanz();
        ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
        const auto text = [](const QString& tag) {
            return QDate::fromString(tag, QStringLiteral("yyyyMMdd")).toString(QStringLiteral("dd.MM.yyyy"));
        };
        const QString eigener_tag = QString::fromLatin1(fall.tag);
        EXPECT_EQ(w->kontodatum->text(), text(eigener_tag));
        EXPECT_EQ(w->Haushaltsdatum->text(), QString::fromUtf8(fall.ueberschrift));
        QTimer* takt = w->datum_ueberpruefung_qt;
        ASSERT_TRUE(takt->isActive());

        for (const char* uhr : {"20270101", "20270102", "20270103"}) {
            SCOPED_TRACE(uhr);
            Hauptfenster_timer::pruef_datum = QString::fromLatin1(uhr);
            QMetaObject::invokeMethod(takt, "timeout");
            const QString heute = std::max(QString::fromLatin1(uhr), eigener_tag);
            const bool vorbei = QString::fromLatin1(uhr) > eigener_tag;
            EXPECT_EQ(w->kontodatum->text(), text(heute));
            EXPECT_EQ(w->Haushaltsdatum->text(), QString::fromUtf8(vorbei ? "Januar 2027" : fall.ueberschrift));
            EXPECT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
            EXPECT_EQ(arbeitsjahr().aktuelles_datum, heute.toInt());

            // A booking typed without a date.
            const QString eintrag = QStringLiteral("Brot") + QString::fromLatin1(uhr).right(2);
            const int zeilen = w->anzeige->topLevelItemCount();
            if (!w->Eingabe_ok->isVisible())
                QTest::mouseClick(w->eingabe_oeffnen_schliessen, Qt::LeftButton);
            QApplication::processEvents();
            w->Datumeingabe->clear();
            tasten::zeichen_tippen(w->Texteingabe, eintrag);
            QTest::keyClicks(w->Betragseingabe, QStringLiteral("2,50"));
            w->haushaltstyp->setCurrentIndex(1);
            QTest::mouseClick(w->Eingabe_ok, Qt::LeftButton);
            EXPECT_TRUE(QTest::qWaitFor([w, zeilen] { return w->anzeige->topLevelItemCount() > zeilen; }, 5000));
            int datum = 0;
            for (const auto& b : arbeitsjahr().index_feld)
                if (b && b->e_text == eintrag)
                    datum = b->datum;
            EXPECT_EQ(datum, heute.toInt());
            EXPECT_EQ(w->kontodatum->text(), text(heute));
        }
        beenden_und_weg();
        EXPECT_TRUE(lies(jahresdatei()).contains("Brot01"));
    }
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

// A year file whose currency line of the home currency is cut in half, or whose booking names
// a code that no currency line defines (a letter code damaged into another: sealed again, so
// only its lines show it, or of the older form): "Speichern" twice at the quit writes a file
// whose bookings keep their currency and that loads whole at the next start. A code no line
// defines is named there with its booking and what ends the report, at each start until the
// booking takes a currency that is set up; in the older form the first start names the line.
TEST_F(Programmlauf, AYearWhoseCurrencyLineOrCodeIsDamagedSaysSoAndKeepsTheBookingsCurrencies)
{
    struct Fall {
        const char* name;
        std::function<QByteArray(QByteArray)> schaden;  // of one line
        bool neue_zeile;                                // which line: the home currency's, or the baker's
        bool geprueft;                                  // sealed again, or of the older form
        const char* waehrung;                           // the baker's currency after the save
    };
    const auto code = [](const char* neu) {
        return [neu](QByteArray z) { return z.replace("\tEUR\t", QByteArray("\t") + neu + "\t"); };
    };
    const Fall faelle[] = {
        {"Zeile der Landeswaehrung halbiert", [](QByteArray z) { return z.left(z.size() / 2); }, true, true, "EUR"},
        {"Waehrung einer Buchung veraendert", code("DUR"), false, true, "DUR"},
        {"Waehrung einer Buchung veraendert, aeltere Form", code("DUR"), false, false, "DUR"},
        {"Waehrung einer Buchung gekuerzt, aeltere Form", code("UR"), false, false, "UR"},
        {"Waehrung einer Buchung gekippt, aeltere Form", code("EUP"), false, false, "EUP"},
    };
    fixture_anlegen(false);
    const QByteArray gut = lies(jahresdatei());
    const auto teilweise = [this](const QString& datei) { return teilweise_erklaerungen(datei).size(); };
    const auto aeltere = [this] {
        return std::count_if(meldungen.dialoge.begin(), meldungen.dialoge.end(), [this](const meldungen::Dialog& d) {
            return d.text == KAVELO_daten_texte::k_txt_ohne_pruefzeile_auffaellig().arg(jahresdatei());
        });
    };
    // The report of a code no line defines: the baker's booking with its code, once.
    const auto codes_gemeldet = [this](const char* waehrung) {
        int n = 0;
        for (const auto& d : meldungen.dialoge) {
            if (d.text != KAVELO_daten_texte::k_txt_codes_ohne_waehrung().arg(jahresdatei())) continue;
            ++n;
            EXPECT_TRUE(d.erklaerung.contains(QStringLiteral("\"%1\" (%2)").arg(QString::fromUtf8("Bäcker"), waehrung)))
                << d.erklaerung.toStdString();
            EXPECT_TRUE(d.erklaerung.contains(Menuekonstanten::k_txt_daten_aendern())) << d.erklaerung.toStdString();
        }
        return n;
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const bool fremd = QByteArray(fall.waehrung) != "EUR";
        QList<QByteArray> zeilen = jahresdatei_bytes::ohne_pruefzeilen(gut).split('\r');
        const auto zeile = std::find_if(zeilen.begin(), zeilen.end(), [&](const QByteArray& z) {
            return fall.neue_zeile ? z.startsWith("W\tEUR\t") : z.startsWith("B\t") && z.contains("cker\t");
        });
        ASSERT_NE(zeile, zeilen.end());
        *zeile = fall.schaden(*zeile);
        const QByteArray bytes = zeilen.join('\r');
        schreibe(jahresdatei(), fall.geprueft ? jahresdatei_bytes::versiegelt(bytes) : bytes);
        meldungen.dialoge.clear();
        starten();
        // Sealed, the code is the program's own as far as the file shows.
        EXPECT_EQ(teilweise(jahresdatei()), fall.neue_zeile ? 1 : 0);
        EXPECT_EQ(aeltere(), fall.geprueft ? 0 : 1);
        EXPECT_EQ(codes_gemeldet(fall.waehrung), fremd && fall.geprueft ? 1 : 0);
        ASSERT_EQ(buchungen_mit(QString::fromUtf8("Bäcker")), 1);
        umbenennen_und_speichern_trotz_teil(2);

        const QByteArray gespeichert = lies(jahresdatei());
        EXPECT_TRUE(gespeichert.contains("Bargeld"));
        EXPECT_TRUE(gespeichert.contains("\rW\tEUR\t")) << "home currency line";
        meldungen.dialoge.clear();
        starten();
        EXPECT_EQ(teilweise(jahresdatei()), 0);
        EXPECT_EQ(aeltere(), 0);
        EXPECT_EQ(codes_gemeldet(fall.waehrung), fremd ? 1 : 0);
        EXPECT_TRUE(arbeitsjahr().nicht_gelesene_zeilen.empty());
        for (const auto& b : arbeitsjahr().index_feld) {
            if (!b) continue;
            const bool baecker = b->e_text == QString::fromUtf8("Bäcker");
            const QString code = b->waehrung[0];
            EXPECT_EQ(code, baecker ? QString::fromLatin1(fall.waehrung) : QStringLiteral("EUR")) << QString(b->e_text).toStdString();
            EXPECT_EQ(waehrungsverwaltung::suche_waehrungs_index(code) >= 0, code == QStringLiteral("EUR"));
        }
        // Nothing changed: the quit asks nothing and writes nothing.
        const QByteArray vorher = lies(jahresdatei());
        Programm_ende::systemereignis(QStringLiteral("aevt"), QStringLiteral("quit"));
        EXPECT_EQ(beendet, 1);
        beendet = 0;
        programm_weg::weg();
        EXPECT_TRUE(lies(jahresdatei()) == vorher);
    }
}

// A year file whose line of the baker's account or item is damaged (cut in half, the file
// sealed again, so only its lines show it): the start names the damaged line as dropped at a
// save and the baker's booking as kept, the booking stays with its numbers, and the save
// question says the same; "Speichern" twice at the quit keeps the booking and drops the line.
// The file written then names an account or item no line defines, as a purge leaves it: the
// next start loads it whole.
TEST_F(Hauptfensterlauf, AYearThatLostAnAccountOrItemLineNamesTheBookingsThatNameIt)
{
    fixture_anlegen(false);
    Programm_menue leiste;
    const QByteArray gut = lies(jahresdatei());
    starten_mit_fenster();
    const auto baecker = [] {
        for (const auto& b : arbeitsjahr().index_feld)
            if (b && b->e_text == QString::fromUtf8("Bäcker")) return b.get();
        return static_cast<index_datum*>(nullptr);
    };
    ASSERT_NE(baecker(), nullptr);
    const int konto = baecker()->q_konto, posten = baecker()->haushaltstyp;
    strg_q();
    beendet = 0;
    programm_weg::weg();

    const auto teilweise = [this](const QString& datei) { return teilweise_erklaerungen(datei); };
    for (const auto& [art, nummer] : {std::pair{QByteArray("K"), konto}, std::pair{QByteArray("H"), posten}}) {
        SCOPED_TRACE(art.toStdString());
        QList<QByteArray> zeilen = jahresdatei_bytes::ohne_pruefzeilen(gut).split('\r');
        const auto eigene = std::find_if(zeilen.begin(), zeilen.end(), [&](const QByteArray& z) {
            const QList<QByteArray> f = z.split('\t');
            return f.size() > 2 && f[0] == art && f[2].toInt() == nummer;
        });
        ASSERT_NE(eigene, zeilen.end());
        *eigene = eigene->left(eigene->size() / 2);
        // Lines counted from 1 behind the check line that sealing puts first.
        const qsizetype eigene_zeile = (eigene - zeilen.begin()) + 2;
        const auto b = std::find_if(zeilen.begin(), zeilen.end(),
                                    [](const QByteArray& z) { return z.startsWith("B\t") && z.contains("cker\t"); });
        ASSERT_NE(b, zeilen.end());
        const qsizetype baecker_zeile = (b - zeilen.begin()) + 2;
        schreibe(jahresdatei(), jahresdatei_bytes::versiegelt(zeilen.join('\r')));
        meldungen.dialoge.clear();
        starten_mit_fenster();
        const QString zeilen_text =
            kavelo_daten_intern::teilweise_gelesene_zeilen({eigene_zeile, baecker_zeile}, {baecker_zeile});
        EXPECT_EQ(zeilen_text, KAVELO_daten_texte::k_txt_teilweise_entfallen().arg(eigene_zeile) + QLatin1Char(' ') +
                                   KAVELO_daten_texte::k_txt_teilweise_behalten().arg(baecker_zeile));
        ASSERT_EQ(teilweise(jahresdatei()).size(), 1);
        EXPECT_EQ(teilweise(jahresdatei())[0],
                  zeilen_text + QLatin1Char(' ') + KAVELO_daten_texte::k_txt_teilweise_erklaerung());
        ASSERT_NE(baecker(), nullptr);
        EXPECT_EQ(baecker()->q_konto, konto);
        EXPECT_EQ(baecker()->haushaltstyp, posten);
        EXPECT_EQ(buchungen_mit(QStringLiteral("Januarmiete")), 1);
        meldungen.dialoge.clear();
        umbenennen_und_speichern_trotz_teil(1, strg_q);
        const auto frage = std::find_if(meldungen.dialoge.begin(), meldungen.dialoge.end(), [&](const auto& d) {
            return d.text == KAVELO_daten_texte::k_txt_teilweise_speichern_frage().arg(QString::number(jahr), jahresdatei());
        });
        ASSERT_NE(frage, meldungen.dialoge.end());
        const QString kopie = jahresdatei() + QStringLiteral(".teilweise-geladen");
        EXPECT_EQ(frage->erklaerung, zeilen_text + QLatin1Char(' ') +
                                         KAVELO_daten_texte::k_txt_teilweise_kopie_bleibt().arg(kopie) +
                                         QLatin1Char(' ') + KAVELO_daten_texte::k_txt_teilweise_speichern_erklaerung());
        EXPECT_TRUE(lies(kopie) == jahresdatei_bytes::versiegelt(zeilen.join('\r')));
        QFile::remove(kopie);
        const QByteArray gespeichert = lies(jahresdatei());
        EXPECT_TRUE(gespeichert.contains("Bargeld"));
        EXPECT_TRUE(gespeichert.contains("cker\t"));
        EXPECT_FALSE(gespeichert.contains(*eigene));

        meldungen.dialoge.clear();
        starten_mit_fenster();
        EXPECT_TRUE(teilweise(jahresdatei()).isEmpty()) << teilweise(jahresdatei()).join(u'|').toStdString();
        EXPECT_TRUE(arbeitsjahr().nicht_gelesene_zeilen.empty());
        ASSERT_NE(baecker(), nullptr);
        EXPECT_EQ(baecker()->q_konto, konto);
        EXPECT_EQ(baecker()->haushaltstyp, posten);
        strg_q();
        beendet = 0;
        programm_weg::weg();
    }
}

// The two booking lines of the working year run together (their CR lost, the file sealed again):
// the start names the line as kept where both bookings stand whole and takes both, as written in
// part where the second is cut and takes only the first; the save question at Ctrl+Q says the
// same, and "Speichern" writes what it said.
TEST_F(Hauptfensterlauf, BookingLinesRunTogetherAreNamedAsTheSaveWritesThem)
{
    fixture_anlegen(false);
    Programm_menue leiste;
    const QByteArray gut = lies(jahresdatei());
    const auto teilweise = [this](const QString& datei) { return teilweise_erklaerungen(datei); };
    for (const bool ganz : {true, false}) {
        SCOPED_TRACE(ganz ? "beide ganz" : "die zweite halbiert");
        QList<QByteArray> zeilen = jahresdatei_bytes::ohne_pruefzeilen(gut).split('\r');
        const auto erste = std::find_if(zeilen.begin(), zeilen.end(), [](const QByteArray& z) { return z.startsWith("B\t"); });
        ASSERT_NE(erste, zeilen.end());
        ASSERT_TRUE((erste + 1)->startsWith("B\t"));
        const QByteArrayList buchungszeilen{*erste, *(erste + 1)};
        // Lines counted from 1 behind the check line that sealing puts first.
        const qsizetype zeile = (erste - zeilen.begin()) + 2;
        *erste += ganz ? buchungszeilen[1] : buchungszeilen[1].first(buchungszeilen[1].size() / 2);
        zeilen.erase(erste + 1);
        schreibe(jahresdatei(), jahresdatei_bytes::versiegelt(zeilen.join('\r')));
        meldungen.dialoge.clear();
        starten_mit_fenster();
        // The first booking stands whole and is taken either way; the cut second is left out,
        // and the line is then named as written in part.
        const std::vector<qsizetype> nur{zeile};
        const QString zeilen_text = ganz ? kavelo_daten_intern::teilweise_gelesene_zeilen(nur, nur)
                                         : kavelo_daten_intern::teilweise_gelesene_zeilen(nur, nur, {}, nur);
        ASSERT_EQ(teilweise(jahresdatei()).size(), 1);
        EXPECT_EQ(teilweise(jahresdatei())[0], zeilen_text + QLatin1Char(' ') + KAVELO_daten_texte::k_txt_teilweise_erklaerung());
        EXPECT_EQ(buchungen_mit(QStringLiteral("Januarmiete")), 1);
        EXPECT_EQ(buchungen_mit(QString::fromUtf8("Bäcker")), ganz ? 1 : 0);
        meldungen.dialoge.clear();
        umbenennen_und_speichern_trotz_teil(1, strg_q);
        const auto frage = std::find_if(meldungen.dialoge.begin(), meldungen.dialoge.end(), [&](const auto& d) {
            return d.text == KAVELO_daten_texte::k_txt_teilweise_speichern_frage().arg(QString::number(jahr), jahresdatei());
        });
        ASSERT_NE(frage, meldungen.dialoge.end());
        // No backup stands beside the year: the question names none, but the copy of the file as
        // it stood that the save keeps. The cut booking's amounts leave the sums with it.
        ASSERT_FALSE(QFileInfo::exists(ordner + QStringLiteral("KAVELO%1.kvb").arg(jahr)));
        const QString kopie = jahresdatei() + QStringLiteral(".teilweise-geladen");
        EXPECT_EQ(frage->erklaerung,
                  zeilen_text + (ganz ? QString() : QLatin1Char(' ') + KAVELO_daten_texte::k_txt_teilweise_summen_neu()) +
                      QLatin1Char(' ') + KAVELO_daten_texte::k_txt_teilweise_kopie_bleibt().arg(kopie));
        EXPECT_TRUE(lies(kopie) == jahresdatei_bytes::versiegelt(zeilen.join('\r')));
        const QByteArrayList gespeichert = lies(jahresdatei()).split('\r');
        EXPECT_TRUE(gespeichert.contains(buchungszeilen[0]));
        EXPECT_EQ(gespeichert.contains(buchungszeilen[1]), ganz);

        // The user was told of the copy at the question: the next start names it no more.
        meldungen.dialoge.clear();
        starten_mit_fenster();
        for (const auto& d : meldungen.dialoge)
            EXPECT_FALSE(d.erklaerung.contains(kopie) || d.text.contains(kopie)) << d.text.toStdString();
        QFile::remove(kopie);
        EXPECT_TRUE(teilweise(jahresdatei()).isEmpty()) << teilweise(jahresdatei()).join(u'|').toStdString();
        EXPECT_EQ(buchungen_mit(QStringLiteral("Januarmiete")), 1);
        EXPECT_EQ(buchungen_mit(QString::fromUtf8("Bäcker")), ganz ? 1 : 0);
        strg_q();
        beendet = 0;
        programm_weg::weg();
    }
}

// The cash account's line cut (the file sealed again), the baker's booking on it kept: the sum
// data window's "Haushaltssummen neu berechnen" still counts the baker's 12,50 in Lebensmittel, the
// main window's row shows them still, and after Ctrl+S ("Speichern" at the question about the year
// read in part) and Ctrl+Q the next start reads them from the file with the booking.
TEST_F(Hauptfensterlauf, TheSumRecountOverAYearThatLostAnAccountLineKeepsItsBookingInTheItemSums)
{
    gebucht = true;
    int konto = 0;
    vor_dem_speichern = [&konto](KAVELO_daten& d) {
        for (const auto& b : d.index_feld)
            if (b && b->e_text == QString::fromUtf8("Bäcker")) konto = b->q_konto;
    };
    fixture_anlegen(false);
    ASSERT_NE(konto, 0);
    Programm_menue leiste;
    QList<QByteArray> zeilen = jahresdatei_bytes::ohne_pruefzeilen(lies(jahresdatei())).split('\r');
    const auto eigene = std::find_if(zeilen.begin(), zeilen.end(), [konto](const QByteArray& z) {
        const QList<QByteArray> f = z.split('\t');
        return f.size() > 2 && f[0] == "K" && f[2].toInt() == konto;
    });
    ASSERT_NE(eigene, zeilen.end());
    *eigene = eigene->left(eigene->size() / 2);
    schreibe(jahresdatei(), jahresdatei_bytes::versiegelt(zeilen.join('\r')));
    starten_mit_fenster();
    ASSERT_EQ(teilweise_erklaerungen(jahresdatei()).size(), 1);
    ASSERT_EQ(buchungen_mit(QString::fromUtf8("Bäcker")), 1);
    ASSERT_EQ(arbeitsjahr().nr_zu_index(KD::k_konto, konto), 0);
    const int lebensmittel = 3;
    ASSERT_EQ(arbeitsjahr().haushaltn[lebensmittel]->monats_summen[0], -12.5);

    Haushalts_window* haupt = Haushalts_window::instanz();
    ASSERT_TRUE(fenster_frist::belichtet(haupt));
    // The item's row of the main window that stands now.
    const auto zeile = [] {
        QTreeWidget* liste = Haushalts_window::instanz()->haus_ListBox;
        for (int r = 0; r < liste->topLevelItemCount(); ++r)
            if (QTreeWidgetItem* z = liste->topLevelItem(r); z->text(0).contains(QStringLiteral("Lebensmittel")))
                return QStringList{z->text(1), z->text(2)};
        return QStringList();
    };
    const QStringList vorher = zeile();
    // The decimal sign follows the system's locale.
    ASSERT_TRUE(vorher.join(u' ').contains(QStringLiteral("12,50")) || vorher.join(u' ').contains(QStringLiteral("12.50")))
        << vorher.join(u'|').toStdString();
    QPointer<summendaten_aenderung> w;
    summendaten_oeffnen(1, w);
    ASSERT_TRUE(w);
    QTest::mouseClick(w->Berechne_haushaltsdaten_neu, Qt::LeftButton);
    EXPECT_EQ(arbeitsjahr().haushaltn[lebensmittel]->monats_summen[0], -12.5);
    EXPECT_EQ(zeile(), vorher);
    QTest::mouseClick(w->Bearbeitungs_ende, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&w] { return !w; }, 5000));

    // A change of its own, so that Ctrl+S writes the year: "Speichern" at the question.
    arbeitsjahr().b_typ_in(KD::k_konto, 1, 0, QStringLiteral("Bargeld"));
    arbeitsjahr().speicher_flag = true;
    meldungen.dialoge.clear();
    meldungen.antworten = {meldungen::Antwort::Ok};
    menue_leiste::kuerzel(haupt->haus_ListBox, Qt::Key_S);
    ASSERT_TRUE(std::any_of(meldungen.dialoge.begin(), meldungen.dialoge.end(), [this](const auto& d) {
        return d.text == KAVELO_daten_texte::k_txt_teilweise_speichern_frage().arg(QString::number(jahr), jahresdatei());
    }));
    EXPECT_FALSE(arbeitsjahr().speicher_flag);
    strg_q();
    beendet = 0;
    programm_weg::weg();

    meldungen.dialoge.clear();
    starten_mit_fenster();
    EXPECT_TRUE(arbeitsjahr().nicht_gelesene_zeilen.empty());
    EXPECT_EQ(buchungen_mit(QString::fromUtf8("Bäcker")), 1);
    EXPECT_EQ(arbeitsjahr().haushaltn[lebensmittel]->monats_summen[0], -12.5);
    EXPECT_TRUE(summen_probe::abweichende_summen(arbeitsjahr()).isEmpty())
        << summen_probe::abweichende_summen(arbeitsjahr()).join(u',').toStdString();
    EXPECT_EQ(zeile(), vorher);
    strg_q();
    beendet = 0;
    programm_weg::weg();
}

// A booking line not read (cut, the file sealed again) whose amount the stored sums still
// count: the save question says the sums are made anew, and after "Speichern" at Ctrl+Q every
// item sum and account balance of the next start is what the bookings in the file add up to.
TEST_F(Hauptfensterlauf, ASaveOverAPartlyReadYearMakesItsSumsFromTheBookingsItWrites)
{
    gebucht = true;
    fixture_anlegen(false);
    Programm_menue leiste;
    baecker_abschneiden();
    starten_mit_fenster();
    ASSERT_FALSE(arbeitsjahr().nicht_gelesene_zeilen.empty());
    ASSERT_EQ(buchungen_mit(QString::fromUtf8("Bäcker")), 0);
    // The stored sums still hold the baker's 12,50 on Kasse and Lebensmittel.
    const QStringList abweichend = summen_probe::abweichende_summen(arbeitsjahr());
    EXPECT_TRUE(abweichend.contains(QStringLiteral("Lebensmittel")) && abweichend.contains(QStringLiteral("Kasse")))
        << abweichend.join(u',').toStdString();
    meldungen.dialoge.clear();
    umbenennen_und_speichern_trotz_teil(2, strg_q);
    const auto frage = std::find_if(meldungen.dialoge.begin(), meldungen.dialoge.end(), [&](const auto& d) {
        return d.text == KAVELO_daten_texte::k_txt_teilweise_speichern_frage().arg(QString::number(jahr), jahresdatei());
    });
    ASSERT_NE(frage, meldungen.dialoge.end());
    EXPECT_TRUE(frage->erklaerung.contains(KAVELO_daten_texte::k_txt_teilweise_summen_neu())) << frage->erklaerung.toStdString();

    meldungen.dialoge.clear();
    starten_mit_fenster();
    EXPECT_TRUE(arbeitsjahr().nicht_gelesene_zeilen.empty());
    EXPECT_TRUE(summen_probe::abweichende_summen(arbeitsjahr()).isEmpty())
        << summen_probe::abweichende_summen(arbeitsjahr()).join(u',').toStdString();
    EXPECT_EQ(arbeitsjahr().haushaltn[3]->monats_summen[0], 0.0);
    EXPECT_EQ(arbeitsjahr().haushaltn[2]->monats_summen[0], -500.0);
    const int heute = arbeitsjahr().aktuelles_jul_datum;
    EXPECT_EQ(arbeitsjahr().aktueller_tages_kontostand(2, heute).toDouble(), 0.0);
    EXPECT_EQ(arbeitsjahr().aktueller_tages_kontostand(1, heute).toDouble(), -500.0);
    strg_q();
    beendet = 0;
    programm_weg::weg();
}

// The question before the save stands as a box whose event loop runs: a booking taken with OK
// just before Ctrl+S lands while it stands. The sums the save makes anew count it as well.
struct Buchung_bei_teilweise_frage final : meldungen::Dienst {
    Meldungen_fake& innen;
    std::function<bool()> gebucht;
    bool gelandet = false;
    Buchung_bei_teilweise_frage(Meldungen_fake& f, std::function<bool()> g) : innen(f), gebucht(std::move(g))
    {
        meldungen::installieren(this);
    }
    ~Buchung_bei_teilweise_frage() override { meldungen::installieren(&innen); }
    meldungen::Antwort zeige(const meldungen::Dialog& d) override
    {
        if (d.knopf_ok == KAVELO_daten_texte::k_txt_speichern() && d.knopf_alternativ.isEmpty())
            gelandet = QTest::qWaitFor(gebucht, 5000);
        return innen.zeige(d);
    }
    QString datei_sichern(const QString& t, const QString& v) override { return innen.datei_sichern(t, v); }
    QString ordner_waehlen(const QString& t, const QString& s) override { return innen.ordner_waehlen(t, s); }
    void beep() override { innen.beep(); }
};

TEST_F(Hauptfensterlauf, ASaveOverAPartlyReadYearCountsTheBookingTakenWhileItsQuestionStands)
{
    gebucht = true;
    fixture_anlegen(false);
    Programm_menue leiste;
    baecker_abschneiden();
    starten_mit_fenster();
    ASSERT_FALSE(summen_probe::abweichende_summen(arbeitsjahr()).isEmpty());
    Haushalts_window* w = Haushalts_window::instanz();
    ASSERT_TRUE(menue_leiste::nach_vorne(w));
    QTest::mouseClick(w->eingabe_oeffnen_schliessen, Qt::LeftButton);
    QApplication::processEvents();
    tasten::tippen(w->Datumeingabe, Felder_dim::datumf->aktuelles_datum.toString(QStringLiteral("dd.MM.yyyy")));
    tasten::tippen(w->Texteingabe, QStringLiteral("Eis"));
    tasten::tippen(w->Betragseingabe, QStringLiteral("5,00"));
    w->haushaltstyp->setCurrentIndex(1);
    meldungen.dialoge.clear();
    meldungen.antworten = {meldungen::Antwort::Ok};
    Buchung_bei_teilweise_frage frage(meldungen, [this] { return buchungen_mit(QStringLiteral("Eis")) == 1; });
    QTest::mouseClick(w->Eingabe_ok, Qt::LeftButton);
    // Ctrl+S before the booking's turn in the event loop.
    ASSERT_EQ(buchungen_mit(QStringLiteral("Eis")), 0);
    QTest::keyClick(w->haus_ListBox, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(frage.gelandet);
    EXPECT_TRUE(summen_probe::abweichende_summen(arbeitsjahr()).isEmpty())
        << summen_probe::abweichende_summen(arbeitsjahr()).join(u',').toStdString();

    QTest::mouseClick(w->eingabe_oeffnen_schliessen, Qt::LeftButton);
    strg_q();
    beendet = 0;
    programm_weg::weg();
    starten_mit_fenster();
    EXPECT_EQ(buchungen_mit(QStringLiteral("Eis")), 1);
    EXPECT_TRUE(summen_probe::abweichende_summen(arbeitsjahr()).isEmpty())
        << summen_probe::abweichende_summen(arbeitsjahr()).join(u',').toStdString();
    strg_q();
    beendet = 0;
    programm_weg::weg();
}

// A household of three years the program wrote itself; a listing over all of them loads the two
// before the working year to read them; one booking and Ctrl+S: only the working year's file is
// written and backed up, the years read keep their files untouched and get no backup, and the
// quit asks nothing more.
TEST_F(Hauptfensterlauf, ASaveWritesOnlyTheYearsThatChangedNotThoseAListingRead)
{
    const int heute = jahr;
    const auto datei = [this](int j) { return ordner + QStringLiteral("KAVELO%1.kvd").arg(j); };
    for (const int j : {heute - 2, heute - 1}) {
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->init(QString::number(j * 10000 + 1228));
        start_dateien::einstellungen_schreiben(ordner);
        KAVELO_daten& d = start_dateien::arbeitsjahr_anlegen(2, zweites_konto);
        EXPECT_TRUE(d.uebernehme_datensatz(start_dateien::buchung(d, j * 10000 + 105, 1, 2, 400.0, QStringLiteral("Miete")),
                                           Buchungsmodus::neu));
        EXPECT_TRUE(d.uebernehme_datensatz(
            start_dateien::buchung(d, j * 10000 + 1210, 2, 3, 9.5, QString::fromUtf8("Bäcker")), Buchungsmodus::neu));
        d.eingabenn.assign(1, nullptr);
        // Saved again once it is over, as the previous year a change makes of it (its day its
        // last one, no settings block).
        Felder_dim::datumf->init();
        Felder_dim::waehrungen.front()->erstes_einrichtungsdatum = (heute - 2) * 10000 + 101;
        d.aktuelles_datum_festlegen(QString::number(j * 10000 + 1231), false);
        d.erstelle_dateinamen(QString::number(j), QString());
        d.speicher_flag = true;
        d.als_vorjahr = true;
        d.speichern();
        ASSERT_TRUE(QFile::exists(datei(j)));
        ASSERT_FALSE(lies(datei(j)).contains("\rI\t"));
        QFile::remove(ordner + QStringLiteral("KAVELO%1.kvb").arg(j));
        programmzustand::zuruecksetzen();
    }
    Felder_dim::datumf = std::make_unique<Datum>();
    Felder_dim::datumf->init();
    gebucht = true;
    // The household began with the first of the three years, its euro with it.
    vor_dem_speichern = [&](KAVELO_daten&) {
        Felder_dim::e_first_date = daten_wandlung::normierte_hexzahl((heute - 2) * 10000 + 101, 8);
        Felder_dim::waehrungen.front()->erstes_einrichtungsdatum = (heute - 2) * 10000 + 101;
        Felder_dim::speichere_inf_daten();
    };
    fixture_anlegen(false);
    const QByteArray alt[] = {lies(datei(heute - 2)), lies(datei(heute - 1))};
    const QDateTime zeit[] = {QFileInfo(datei(heute - 2)).lastModified(), QFileInfo(datei(heute - 1)).lastModified()};

    Programm_menue leiste;
    Auflistung::fabrik_einrichten();
    // A listing over the three years, as the user runs it from the main window.
    const auto alle_jahre_listen = [&] {
        starten_mit_fenster();
        Haushalts_window* w = Haushalts_window::instanz();
        ASSERT_TRUE(fenster_frist::belichtet(w));
        menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_A);
        ASSERT_FALSE(Felder_dim::alle_auflistungs_fenster.empty());
        auto* liste = dynamic_cast<Auflistung*>(Felder_dim::alle_auflistungs_fenster.back());
        ASSERT_NE(liste, nullptr);
        ASSERT_TRUE(fenster_frist::belichtet(liste));
        tasten::tippen(liste->von, QStringLiteral("01.01"));
        liste->auflistungsjahr[1]->setCurrentText(QString::number(heute - 2));
        tasten::tippen(liste->bis, QStringLiteral("31.12"));
        liste->auflistungsjahr[2]->setCurrentText(QString::number(heute));
        QTest::mouseClick(liste->auflistung_ausfuehren_button, Qt::LeftButton);
        int gelistet = 0;
        for (int r = 0; r < liste->lauf.tabelle.zeilen(); ++r)
            gelistet += liste->lauf.lade_einen_datensatz(r) ? 1 : 0;
        EXPECT_EQ(gelistet, 6);
        EXPECT_GE(Felder_dim::haushalts_daten.size(), 3u);
        liste->close();
    };
    const auto unberuehrt = [&] {
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(heute - 2 + i);
            EXPECT_TRUE(lies(datei(heute - 2 + i)) == alt[i]);
            EXPECT_EQ(QFileInfo(datei(heute - 2 + i)).lastModified(), zeit[i]);
            EXPECT_FALSE(QFile::exists(ordner + QStringLiteral("KAVELO%1.kvb").arg(heute - 2 + i)));
        }
    };

    // Ctrl+Q: no question, the program ends.
    const auto ohne_frage_beenden = [this] {
        meldungen.dialoge.clear();
        strg_q();
        EXPECT_EQ(speicherfragen(), 0);
        EXPECT_EQ(beendet, 1);
        beendet = 0;
        programm_weg::weg();
    };

    // Nothing booked: the quit asks nothing and writes no year.
    alle_jahre_listen();
    ohne_frage_beenden();
    unberuehrt();

    alle_jahre_listen();
    Haushalts_window* w = Haushalts_window::instanz();
    buchen(QStringLiteral("Milch"), QStringLiteral("1,00"));
    meldungen.dialoge.clear();
    menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_S);
    EXPECT_TRUE(lies(jahresdatei()).contains("Milch"));
    EXPECT_TRUE(QFile::exists(ordner + QStringLiteral("KAVELO%1.kvb").arg(heute)));
    unberuehrt();
    ohne_frage_beenden();
}

// "Konto endgültig entfernen" of a deleted account the baker's booking still names, through the
// sum data window: the file the program writes then loads whole at the next start, Ctrl+S asks
// nothing, and the first start in the next year changes the year without a question.
TEST_F(Hauptfensterlauf, AnAccountPurgedInTheSumDataWindowLeavesAYearThatLoadsWhole)
{
    Felder_dim::datumf->init(QStringLiteral("20261228"));
    jahr = 2026;
    int konto = 0;
    vor_dem_speichern = [&konto](KAVELO_daten& d) {
        for (const auto& b : d.index_feld)
            if (b && b->e_text == QString::fromUtf8("Bäcker")) konto = b->q_konto;
        d.item_loeschen(KD::k_konto, d.nr_zu_index(KD::k_konto, konto));
    };
    fixture_anlegen(false);
    ASSERT_NE(konto, 0);
    Programm_menue leiste;
    Hauptfenster_timer::pruef_datum = QStringLiteral("20261228");
    starten_mit_fenster();
    Haushalts_window* haupt = Haushalts_window::instanz();
    ASSERT_TRUE(fenster_frist::belichtet(haupt));
    QPointer<summendaten_aenderung> w;
    summendaten_oeffnen(2, w);
    ASSERT_TRUE(w);
    QTreeWidget* konten = w->geloeschte_konten;
    ASSERT_EQ(konten->topLevelItemCount(), 1);
    QTest::mouseClick(konten->viewport(), Qt::LeftButton, {}, konten->visualItemRect(konten->topLevelItem(0)).center());
    ASSERT_TRUE(w->konto_loeschen->isEnabled());
    meldungen.dialoge.clear();
    meldungen.antworten = {meldungen::Antwort::Ok};
    QTest::mouseClick(w->konto_loeschen, Qt::LeftButton);
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, summendaten_aenderung_texte::k_txt_entfernen_trotz_verweisen().arg(1));
    EXPECT_EQ(konten->topLevelItemCount(), 0);
    EXPECT_EQ(arbeitsjahr().nr_zu_index(KD::k_konto, konto), 0);
    QTest::mouseClick(w->Bearbeitungs_ende, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&w] { return !w; }, 5000));
    meldungen.dialoge.clear();
    menue_leiste::kuerzel(haupt->haus_ListBox, Qt::Key_S);
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
    EXPECT_FALSE(arbeitsjahr().speicher_flag);
    strg_q();
    beendet = 0;
    programm_weg::weg();

    // The next start: no word; a change saved by Ctrl+S asks nothing.
    meldungen.dialoge.clear();
    starten_mit_fenster();
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();
    EXPECT_TRUE(arbeitsjahr().nicht_gelesene_zeilen.empty());
    EXPECT_EQ(buchungen_mit(QString::fromUtf8("Bäcker")), 1);
    arbeitsjahr().b_typ_in(KD::k_konto, 1, 0, QStringLiteral("Bargeld"));
    arbeitsjahr().speicher_flag = true;
    menue_leiste::kuerzel(Haushalts_window::instanz()->haus_ListBox, Qt::Key_S);
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();
    EXPECT_TRUE(lies(jahresdatei()).contains("Bargeld"));
    strg_q();
    beendet = 0;
    programm_weg::weg();

    // The first start in the next year: the year change saves the old year without a question.
    Hauptfenster_timer::pruef_datum = QStringLiteral("20270111");
    starten_mit_fenster();
    ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();
    EXPECT_TRUE(QFile::exists(ordner + QStringLiteral("KAVELO2027.kvd")));
    strg_q();
    beendet = 0;
    programm_weg::weg();
}

// The program's own message boxes, answered as the user does, one after the other: each by a
// click on the button of the given text or, without one, by the given key, once it is the active
// modal window. The text and explanation of every box shown.
struct Meldungsboxen {
    struct Antwort {
        QString knopf;
        Qt::Key taste = Qt::Key_Return;
    };
    std::deque<Antwort> antworten;
    QStringList gezeigt;
    QTimer takt;
    QPointer<QMessageBox> zuletzt;

    explicit Meldungsboxen(std::deque<Antwort> a) : antworten(std::move(a))
    {
        takt.setInterval(5);
        QObject::connect(&takt, &QTimer::timeout, [this] { schritt(); });
        takt.start();
    }
    void schritt()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == zuletzt || !box->isVisible())
            return;
        zuletzt = box;
        gezeigt << box->text() + QLatin1Char('|') + box->informativeText();
        const Antwort a = antworten.empty() ? Antwort{} : antworten.front();
        if (!antworten.empty())
            antworten.pop_front();
        for (QAbstractButton* k : box->buttons())
            if (!a.knopf.isEmpty() && k->text() == a.knopf) {
                QTest::mouseClick(k, Qt::LeftButton);
                return;
            }
        QTest::keyClick(box, a.taste);
    }
};

// "Buchungen bearbeiten" (Ctrl+L) and "Überprüfe Kontoeingaben" over a partly read year save
// first; "Abbrechen" at the question about the partly read file (a click, or Escape) is the
// user's answer: the window does not open, the year not saved is told, no internal error, and the date check, automatic saving, the menus and the file stay as before.
// "Speichern" then opens the window.
TEST_F(Hauptfensterlauf, ACancelledSaveBeforeEditingBookingsOrTheReviewOpensNothingAndHoldsNothing)
{
    Programm_menue leiste;
    teilweise_starten_und_buchen();
    ASSERT_FALSE(HasFatalFailure());
    Haushalts_window* w = Haushalts_window::instanz();
    const QByteArray vorher = lies(jahresdatei());
    const int timer_stopps = arbeitsjahr().timer_stopps;
    anwendung::Meldungen_qt echte;
    anwendung::Fortschritt_qt fortschritt_dienst;
    meldungen::installieren(&echte);
    fortschritt::installieren(&fortschritt_dienst);
    const QString frage = KAVELO_daten_texte::k_txt_teilweise_speichern_frage().arg(QString::number(jahr), jahresdatei());
    const QString nicht_gespeichert =
        KAVELO_daten_texte::k_txt_nicht_gespeichert().arg(QString::number(jahr), jahresdatei()) + QLatin1Char('|');
    const QStringList editieren{Menuekonstanten::k_txt_daten_aendern(), QString::fromUtf8("Daueraufträge bearbeiten"),
                                Menuekonstanten::k_txt_ueberpruefe_kontoeingaben(),
                                Menuekonstanten::k_txt_summendaten_aendern()};
    const auto frei = [&] {
        QStringList gesperrt;
        QMenuBar* bar = menue_leiste::leiste(w);
        QAction* oben = bar ? menue_leiste::eintrag(bar->actions(), QStringLiteral("Editieren")) : nullptr;
        if (!oben)
            return QStringList{QStringLiteral("kein Menü Editieren")};
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(oben).center());
        if (!QTest::qWaitFor([oben] { return oben->menu()->isVisible(); }, 2000))
            return QStringList{QStringLiteral("Menü Editieren nicht offen")};
        for (const QString& text : editieren) {
            QAction* a = menue_leiste::eintrag(oben->menu()->actions(), text);
            if (!a || !a->isEnabled())
                gesperrt << text;
        }
        menue_leiste::popups_schliessen();
        return gesperrt;
    };
    const auto wie_vorher = [&] {
        EXPECT_EQ(edit_auswahl::offene_instanz(), nullptr);
        EXPECT_EQ(buchungs_ueberpruefung::offene_instanz(), nullptr);
        EXPECT_TRUE(Felder_dim::Eingabe_flag);
        EXPECT_EQ(Dienstprogramme::auto_speichern_pausen(), 0);
        EXPECT_EQ(arbeitsjahr().timer_stopps, timer_stopps);
        EXPECT_FALSE(speicher_anzeige::offen());
        EXPECT_TRUE(lies(jahresdatei()) == vorher);
        EXPECT_TRUE(arbeitsjahr().speicher_flag);
        EXPECT_EQ(frei(), QStringList());
    };
    ASSERT_EQ(frei(), QStringList());
    {
        SCOPED_TRACE("Strg+L, Abbrechen geklickt");
        Meldungsboxen boxen({{KAVELO_daten_texte::k_txt_abbrechen()}, {QStringLiteral("Ok")}});
        menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_L);
        QApplication::processEvents();
        ASSERT_EQ(boxen.gezeigt.size(), 2) << boxen.gezeigt.join(u'\n').toStdString();
        EXPECT_TRUE(boxen.gezeigt[0].startsWith(frage + QLatin1Char('|'))) << boxen.gezeigt[0].toStdString();
        EXPECT_EQ(boxen.gezeigt[1], nicht_gespeichert);
        wie_vorher();
    }
    {
        SCOPED_TRACE("Ueberpruefe Kontoeingaben, Escape");
        Meldungsboxen boxen({{QString(), Qt::Key_Escape}, {QString(), Qt::Key_Return}});
        ASSERT_TRUE(menue_leiste::waehlen(w, {QStringLiteral("Editieren"), Menuekonstanten::k_txt_ueberpruefe_kontoeingaben()}));
        QApplication::processEvents();
        ASSERT_EQ(boxen.gezeigt.size(), 2) << boxen.gezeigt.join(u'\n').toStdString();
        EXPECT_TRUE(boxen.gezeigt[0].startsWith(frage + QLatin1Char('|'))) << boxen.gezeigt[0].toStdString();
        EXPECT_EQ(boxen.gezeigt[1], nicht_gespeichert);
        wie_vorher();
    }
    {
        SCOPED_TRACE("Strg+L, Speichern geklickt");
        Meldungsboxen boxen({{KAVELO_daten_texte::k_txt_speichern()}});
        menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_L);
        QApplication::processEvents();
        EXPECT_EQ(boxen.gezeigt.size(), 1) << boxen.gezeigt.join(u'\n').toStdString();
        ASSERT_NE(edit_auswahl::offene_instanz(), nullptr);
        EXPECT_TRUE(edit_auswahl::offene_instanz()->isVisible());
        EXPECT_TRUE(lies(jahresdatei()).contains("Eis"));
        EXPECT_EQ(arbeitsjahr().timer_stopps, timer_stopps + 1);
        EXPECT_EQ(Dienstprogramme::auto_speichern_pausen(), 1);
        edit_auswahl::offene_instanz()->close();
        QApplication::processEvents();
        EXPECT_EQ(arbeitsjahr().timer_stopps, timer_stopps);
        EXPECT_EQ(Dienstprogramme::auto_speichern_pausen(), 0);
    }
    fortschritt::installieren(nullptr);
    meldungen::installieren(&meldungen);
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
// window shows the loaded year, and a booking from its panel appears in its list. The year
// there is in UTF-8: its settings block is read in it. The plan input open on the year the
// found one replaces closes, and opens again on the new one.
TEST_F(Hauptfensterlauf, AfterAChangeOfDataFolderTheMainWindowShowsTheLoadedYear)
{
    const QString a = ordner;
    ordner = heim.filePath(QStringLiteral("Andere")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(ordner));
    zweites_konto = QStringLiteral("Konto B");
    const QString steuer = QString::fromUtf8("1;Aufwendungen für Fortbildung");
    vor_dem_speichern = [&](KAVELO_daten& d) {
        Felder_dim::steuer_texte[1] = steuer;
        d.sortiere_daten_satz_ein(start_dateien::buchung(d, jahr * 10000 + 102, 1, 3, 9.0, QString::fromUtf8("Łódź")), Einsortierung::geladen);
    };
    fixture_anlegen(false);
    vor_dem_speichern = {};
    const QString b = ordner;
    ordner = a;
    zweites_konto = QStringLiteral("Kasse");
    Felder_dim::datumf = std::make_unique<Datum>();
    Felder_dim::datumf->init();
    fixture_anlegen(false);

    Programm_menue leiste;
    starten_mit_fenster();
    Haushalts_window* w = Haushalts_window::instanz();
    EXPECT_TRUE(zeigt(w->konten_ListBox, QStringLiteral("Kasse")));
    const QStringList planung{QStringLiteral("Eingaben"), QStringLiteral("Planungssummen eingeben")};
    ASSERT_TRUE(menue_leiste::waehlen(w, planung));
    QPointer<QWidget> plan = menue_leiste::offenes_fenster<haushaltsplanung>();
    ASSERT_TRUE(plan);
    QPointer<Einstellungen> e = einstellungen_oeffnen();
    ASSERT_NE(e, nullptr);
    // The folder comes from the folder choice of its button.
    meldungen.ordner = {b};
    QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
    ASSERT_EQ(e->Verzeichnis->text(), b);
    QTimer::singleShot(0, [] { gueltige_daten_gefunden::instanz()->PushButton2->click(); });
    QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Felder_dim::grunddatei_pfad, b);
    EXPECT_EQ(arbeitsjahr().konton[2]->namen.value(0), QStringLiteral("Konto B"));
    EXPECT_EQ(Felder_dim::steuer_texte.value(1), steuer);
    QApplication::processEvents();
    EXPECT_TRUE(zeigt(w->konten_ListBox, QStringLiteral("Konto B")));
    EXPECT_FALSE(zeigt(w->konten_ListBox, QStringLiteral("Kasse")));
    EXPECT_FALSE(plan);
    ASSERT_TRUE(menue_leiste::waehlen(w, planung));
    plan = menue_leiste::offenes_fenster<haushaltsplanung>();
    ASSERT_TRUE(plan);
    plan->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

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
// the new file's bytes stand beside it under the program's own name, a copy of the exported
// data. The next start removes that copy and nothing else: a user's copies of the export,
// older or made after the kill, stay.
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
    QStringList exporte_beim_abbruch;
    const QString einstellungsordner = QFileInfo(einstellungsdatei()).absolutePath();
    dateizugriff::eingriffe().datei_sync = [&](int fd) -> int {
        const int r = ::fdatasync(fd);
        neue_bytes = lies(QStringLiteral("/proc/self/fd/%1").arg(fd));
        exporte_beim_abbruch = QDir(heim.path()).entryList({QStringLiteral("export.asc*")}, QDir::Files);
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
    const QString kopie = ziel + QStringLiteral(".kavelo-neu");
    EXPECT_EQ(exporte_beim_abbruch, (QStringList{QStringLiteral("export.asc"), QStringLiteral("export.asc.kavelo-neu")}));
    schreibe(kopie, neue_bytes);
    // Files of the user's own beside the export, one there before it, one made after the kill.
    const QString eigene = ziel + QStringLiteral(".backup");
    schreibe(eigene, "eigene Sicherung\r\n");
    {
        QFile f(eigene);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    const QString danach = ziel + QStringLiteral(".sicher");
    for (const auto& [pfad, bytes] : einstellungen_beim_abbruch)
        if (pfad != einstellungsdatei())
            schreibe(pfad, bytes);
    schreibe(danach, neue_bytes);
    starten_mit_fenster();
    EXPECT_FALSE(QFile::exists(kopie));
    EXPECT_EQ(lies(eigene), "eigene Sicherung\r\n");
    EXPECT_TRUE(lies(danach) == neue_bytes);
    EXPECT_TRUE(lies(ziel).contains("Exportiert"));
}

// The copies a user keeps beside the year and the settings, of every name form: a start and a
// quit leave each of them as it was, and none becomes the backup.
TEST_F(Hauptfensterlauf, TheUsersOwnCopiesBesideTheYearAndTheSettingsSurviveAStartAndAQuit)
{
    fixture_anlegen(false);
    const QString kvb = ordner + QStringLiteral("KAVELO%1.kvb").arg(jahr);
    const QByteArray jahr_bytes = lies(jahresdatei());
    schreibe(kvb, jahr_bytes);
    {
        QFile f(kvb);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-20), QFileDevice::FileModificationTime));
    }
    const QByteArray sicherung = lies(kvb);
    // A valid year of other contents, newer than the backup.
    const QByteArray anderes_jahr = jahresdatei_bytes::versiegelt(
        jahresdatei_bytes::ohne_pruefzeilen(jahr_bytes).replace("Januarmiete", "Dezembermiete"));
    std::vector<std::pair<QString, QByteArray>> kopien;
    for (const char* endung : {".kvd.backup", ".kvd.201912", ".kvd.kopie1", ".kvd.aB3xY9"})
        kopien.emplace_back(jahresdatei().chopped(4) + QLatin1String(endung), jahr_bytes);
    kopien.emplace_back(kvb + QStringLiteral(".sicher"), anderes_jahr);
    kopien.emplace_back(einstellungsdatei() + QStringLiteral(".backup"), lies(einstellungsdatei()));
    kopien.emplace_back(einstellungsdatei() + QStringLiteral(".201911"), lies(einstellungsdatei()));
    for (const auto& [pfad, bytes] : kopien)
        schreibe(pfad, bytes);

    const auto alle_da = [&] {
        for (const auto& [pfad, bytes] : kopien)
            EXPECT_TRUE(lies(pfad) == bytes) << pfad.toStdString();
    };
    starten_mit_fenster();
    alle_da();
    EXPECT_TRUE(lies(kvb) == sicherung);
    EXPECT_TRUE(lies(jahresdatei()) == jahr_bytes);
    beenden_und_weg();
    alle_da();
    starten_mit_fenster();
    alle_da();
    EXPECT_NE(lies(kvb), anderes_jahr);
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

namespace {

// The year file's tax texts, predefined texts and formats changed by damage (its check line no
// longer matches), its backup whole: the start refuses the file and, asked, loads the backup.
// What the program holds and the next save writes are the backup's texts; without the backup
// the refused texts are not taken either.
TEST_F(Programmlauf, ARefusedYearFileGivesNoneOfItsTaxTextsFormatsOrPredefinedTexts)
{
    const QString steuer = QString::fromUtf8("1;Aufwendungen für Fortbildung");
    const QStringList vorgefertigt{QStringLiteral("Wochenmarkt Stand")};
    const QString format = QString::fromUtf8("Sparkasse Köln\t0:0\t2:9:0;6:13\t046:0.1.2");
    vor_dem_speichern = [&](KAVELO_daten&) {
        Felder_dim::steuer_texte[1] = steuer;
        Felder_dim::vorgefertigte_eingabe_texte = vorgefertigt;
        KD::import_beschreibung << format;
    };
    fixture_anlegen(false);
    const QString kvb = ordner + QStringLiteral("KAVELO%1.kvb").arg(jahr);
    const QByteArray gut = lies(jahresdatei());
    const QList<QByteArray> gute_texte = texte_der_einstellungen(gut);
    ASSERT_EQ(gute_texte.size(), 3);
    QByteArray kaputt = gut;
    kaputt.replace("Fortbildung", "Fremdes Amt");
    kaputt.replace("Wochenmarkt", "Fremdmarkt");
    kaputt.replace("Sparkasse", "Fremdkasse");
    ASSERT_NE(kaputt, gut);

    for (const bool mit_sicherung : {true, false}) {
        SCOPED_TRACE(mit_sicherung);
        schreibe(kvb, gut);
        schreibe(jahresdatei(), kaputt);
        meldungen.dialoge.clear();
        meldungen.antworten = {mit_sicherung ? meldungen::Antwort::Ok : meldungen::Antwort::Abbruch};
        beendet = 0;
        if (mit_sicherung) {
            starten();
        } else {
            // The start ends: no year is worked on.
            App::Event_Open();
            start_window::instanz()->start->start(0);
            EXPECT_TRUE(QTest::qWaitFor([] { return !start_window::offen(); }, 10000));
            EXPECT_EQ(beendet, 1);
        }
        ASSERT_FALSE(meldungen.dialoge.isEmpty());
        EXPECT_EQ(meldungen.dialoge[0].knopf_ok, QStringLiteral("Sicherung laden"));
        const QString kein_fremder = QStringLiteral("Fremd");
        EXPECT_FALSE(Felder_dim::steuer_texte.join(QString()).contains(kein_fremder));
        EXPECT_FALSE(Felder_dim::vorgefertigte_eingabe_texte.join(QString()).contains(kein_fremder));
        EXPECT_FALSE(KD::import_beschreibung.join(QString()).contains(kein_fremder));
        if (mit_sicherung) {
            EXPECT_EQ(Felder_dim::steuer_texte.value(1), steuer);
            EXPECT_EQ(Felder_dim::vorgefertigte_eingabe_texte, vorgefertigt);
            EXPECT_TRUE(KD::import_beschreibung.contains(format));
            beenden_und_weg();
            EXPECT_EQ(texte_der_einstellungen(lies(jahresdatei())), gute_texte);
            EXPECT_EQ(lies(jahresdatei() + QStringLiteral(".abgelehnt")), kaputt);
            ASSERT_TRUE(QFile::remove(jahresdatei() + QStringLiteral(".abgelehnt")));
        } else {
            programm_weg::weg();
            EXPECT_EQ(lies(jahresdatei()), kaputt);
        }
    }
}

} // namespace

namespace {

// The same damage in the year file of another data folder chosen in the preferences: its
// settings record, tax texts and formats are not taken; those of its backup are.
TEST_F(Hauptfensterlauf, AFolderChangeToARefusedYearFileTakesTheSettingsOfItsBackup)
{
    const QString a = ordner;
    ordner = heim.filePath(QStringLiteral("Andere")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(ordner));
    const QString steuer = QString::fromUtf8("1;Aufwendungen für Fortbildung");
    vor_dem_speichern = [&](KAVELO_daten&) {
        Felder_dim::steuer_texte[1] = steuer;
        KD::import_beschreibung << QStringLiteral("Sparkasse\t0:0\t2:9:0;6:13\t046:0.1.2");
    };
    fixture_anlegen(false);
    vor_dem_speichern = {};
    const QString b = ordner;
    const QByteArray gut = lies(jahresdatei());
    QByteArray kaputt = gut;
    kaputt.replace("Fortbildung", "Fremdes Amt").replace("Sparkasse", "Fremdkasse");
    ASSERT_EQ(kaputt.count("ZEILEN_PER_SEITE:0"), 1);
    kaputt.replace("ZEILEN_PER_SEITE:0", "ZEILEN_PER_SEITE:7");
    schreibe(ordner + QStringLiteral("KAVELO%1.kvb").arg(jahr), gut);
    schreibe(jahresdatei(), kaputt);
    ordner = a;
    Felder_dim::datumf = std::make_unique<Datum>();
    Felder_dim::datumf->init();
    fixture_anlegen(false);

    starten_mit_fenster();
    QPointer<Einstellungen> e = Einstellungen::instanz();
    e->show();
    QApplication::processEvents();
    meldungen.ordner = {b};
    QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
    ASSERT_EQ(e->Verzeichnis->text(), b);
    meldungen.dialoge.clear();
    meldungen.antworten = {meldungen::Antwort::Ok};
    QTimer::singleShot(0, [] { gueltige_daten_gefunden::instanz()->PushButton2->click(); });
    QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Felder_dim::grunddatei_pfad, b);
    ASSERT_FALSE(meldungen.dialoge.isEmpty());
    EXPECT_EQ(meldungen.dialoge[0].knopf_ok, QStringLiteral("Sicherung laden"));
    EXPECT_FALSE(arbeitsjahr().laden_fehlgeschlagen);
    EXPECT_EQ(Felder_dim::steuer_texte.value(1), steuer);
    EXPECT_TRUE(KD::import_beschreibung.join(QString()).contains(QStringLiteral("Sparkasse")));
    EXPECT_FALSE(KD::import_beschreibung.join(QString()).contains(QStringLiteral("Fremd")));
    EXPECT_EQ(Felder_dim::inf_daten.value(11), QStringLiteral("ZEILEN_PER_SEITE:0"));
    EXPECT_EQ(Felder_dim::seiten_zeilen_fuer_datei, 0);
    arbeitsjahr().speicher_flag = false;
}

} // namespace

namespace {

// A data folder chosen in the preferences comes back exactly at the next start: one whose
// path the settings file can hold moves the household there; one with a letter its
// character set lacks is refused at the choice with a message, and nothing changes.
TEST_F(Hauptfensterlauf, AChosenDataFolderComesBackAtTheNextStartOrIsRefusedAtOnce)
{
    struct Fall {
        const char* name;
        bool angenommen;
    };
    for (const Fall fall : {Fall{"Łódź-Finanzen", false}, Fall{"Köln-Finanzen", true}}) {
        SCOPED_TRACE(fall.name);
        const QString alt = ordner;
        const QString neu = heim.filePath(QString::fromUtf8(fall.name)) + QLatin1Char('/');
        ASSERT_TRUE(QDir().mkpath(neu));
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->init();
        fixture_anlegen(false);

        Haushalts_window::als_hauptfenster_einrichten();
        Programm_menue leiste;
        starten();
        QPointer<Einstellungen> e = einstellungen_oeffnen();
        ASSERT_NE(e, nullptr);
        meldungen.dialoge.clear();
        meldungen.ordner = {neu};
        QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
        EXPECT_EQ(e->Verzeichnis->text(), fall.angenommen ? neu : alt);
        if (!fall.angenommen) {
            EXPECT_EQ(meldungen.dialoge.size(), 1);
            EXPECT_EQ(meldungen.dialoge.value(0).text,
                      QStringLiteral("Der Ordner \"%1\" kann nicht als Datenordner gewählt werden.").arg(neu));
            EXPECT_TRUE(meldungen.dialoge.value(0).erklaerung.contains(QString::fromUtf8("\"Ł\", \"ź\"")))
                << meldungen.dialoge.value(0).erklaerung.toStdString();
        }
        QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Felder_dim::grunddatei_pfad, fall.angenommen ? neu : alt);
        beenden_und_weg();
        const QStringList zeilen = Felder_dim::zerlege_in_zeilen(QStringDecoder("macintosh").decode(lies(einstellungsdatei())));
        EXPECT_EQ(zeilen.value(KD::k_pfad), QStringLiteral("PFAD:") + (fall.angenommen ? neu : alt));

        meldungen.dialoge.clear();
        // Asked for a data file it does not find, the program ends.
        meldungen.antworten = {meldungen::Antwort::Abbruch};
        starten();
        EXPECT_EQ(Felder_dim::grunddatei_pfad, fall.angenommen ? neu : alt);
        EXPECT_EQ(arbeitsjahr().gueltiges_jahr, jahr);
        EXPECT_FALSE(arbeitsjahr().laden_fehlgeschlagen);
        EXPECT_EQ(buchungen_mit(QStringLiteral("Januarmiete")), 1);
        EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();
        programm_weg::beenden(meldungen);
        programm_weg::weg();
        delete Haushalts_window::instanz();
        ordner = alt;
    }
}

} // namespace

namespace {

// The year file is not in the folder the settings name: at the start's question the user
// chooses a folder with a letter the settings file cannot keep, which is refused with a
// message and the question comes again; the folder then chosen is loaded and found again at
// the next start.
TEST_F(Programmlauf, TheStartsFolderChoiceRefusesAFolderTheSettingsFileCannotKeep)
{
    fixture_anlegen(false);
    const QString lodz = heim.filePath(QString::fromUtf8("Łódź-Finanzen")) + QLatin1Char('/');
    const QString koeln = heim.filePath(QString::fromUtf8("Köln-Finanzen")) + QLatin1Char('/');
    for (const QString& ziel : {lodz, koeln}) {
        ASSERT_TRUE(QDir().mkpath(ziel));
        ASSERT_TRUE(QFile::copy(jahresdatei(), ziel + QFileInfo(jahresdatei()).fileName()));
    }
    ASSERT_TRUE(QFile::remove(jahresdatei()));

    meldungen.ordner = {lodz, koeln};
    starten();
    QStringList texte;
    for (const auto& d : meldungen.dialoge)
        texte << d.text;
    ASSERT_GE(texte.size(), 3);
    EXPECT_EQ(texte[1], QStringLiteral("Der Ordner \"%1\" kann nicht als Datenordner gewählt werden.").arg(lodz));
    EXPECT_EQ(texte[2], texte[0]);
    EXPECT_EQ(Felder_dim::grunddatei_pfad, koeln);
    EXPECT_EQ(buchungen_mit(QStringLiteral("Januarmiete")), 1);
    programm_weg::beenden(meldungen);
    programm_weg::weg();

    meldungen.dialoge.clear();
    starten();
    EXPECT_EQ(Felder_dim::grunddatei_pfad, koeln);
    EXPECT_EQ(buchungen_mit(QStringLiteral("Januarmiete")), 1);
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();
}

} // namespace

#include "support/fremde_schrift.h"

namespace {

// The list font chosen in the preferences: one whose name the settings file cannot keep is
// refused at "Speichern" with a message and the window stays; the font then chosen is the one
// set after the next start.
TEST_F(Hauptfensterlauf, AListFontTheSettingsFileCannotNameIsRefusedAndTheNextChosenComesBack)
{
    const QString fremd = fremde_schrift::anmelden();
    if (fremd.isEmpty())
        GTEST_SKIP() << "no DejaVu Sans Mono on this system";
    fixture_anlegen(false);
    Haushalts_window::als_hauptfenster_einrichten();
    Programm_menue leiste;
    starten();
    QPointer<Einstellungen> e = einstellungen_oeffnen();
    ASSERT_NE(e, nullptr);
    meldungen.dialoge.clear();
    tasten::zeile_waehlen(e->fontauswahl, e->fontauswahl->findText(fremd));
    ASSERT_EQ(e->fontauswahl->currentText(), fremd);
    QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->isVisible());
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_TRUE(meldungen.dialoge[0].text.startsWith(QStringLiteral("Die Schrift \"%1\"").arg(fremd)));

    const QString andere = QStringLiteral("DejaVu Sans");
    tasten::zeile_waehlen(e->fontauswahl, e->fontauswahl->findText(andere));
    QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(e);
    beenden_und_weg();
    starten();
    EXPECT_EQ(Felder_dim::anzeige_font, andere);
}

} // namespace

namespace {

// The same question's "Programmstart" in a home whose name has such a letter: the program's
// own data folder there is refused as well, the question comes again, and ending the program
// leaves the settings as they were.
TEST_F(Programmlauf, TheStartsFreshStartRefusesAnOwnFolderTheSettingsFileCannotKeep)
{
    const QString eigenes_heim = heim.filePath(QString::fromUtf8("Łukasz"));
    ASSERT_TRUE(QDir().mkpath(eigenes_heim));
    qputenv("HOME", eigenes_heim.toLocal8Bit());
    fixture_anlegen(false);
    ASSERT_TRUE(QFile::remove(jahresdatei()));
    const QByteArray einstellungen = lies(einstellungsdatei());

    meldungen.antworten = {meldungen::Antwort::Alternativ, meldungen::Antwort::Ok, meldungen::Antwort::Abbruch};
    // A fresh start taken would open the first start's preferences.
    QTimer::singleShot(0, [] {
        if (Einstellungen* e = Einstellungen::offen())
            e->abbruch->click();
    });
    App::Event_Open();
    EXPECT_FALSE(start_window::offen());
    ASSERT_EQ(meldungen.dialoge.size(), 3);
    EXPECT_TRUE(meldungen.dialoge[1].text.startsWith(QStringLiteral("Der Ordner \"%1").arg(eigenes_heim)))
        << meldungen.dialoge[1].text.toStdString();
    EXPECT_EQ(meldungen.dialoge[2].text, meldungen.dialoge[0].text);
    EXPECT_EQ(beendet, 1);
    EXPECT_EQ(lies(einstellungsdatei()), einstellungen);
}

} // namespace

namespace {

// The main window moved after a clean start, nothing else changed: no end road asks (Ctrl+Q,
// the close box, the desktop's signal), with automatic saving off or before its minute, also
// over a file that holds no places yet (a first start's); each next start opens the window
// where it was left. Run under the window manager as well.
TEST_F(Fensterlagen, AMovedMainWindowAloneAsksNothingOnAnyEndRoadAndComesBack)
{
    struct Fall {
        const char* name;
        bool mit_lagen;
        int autospeichern;
    };
    const Fall faelle[] = {
        {"ohne Autospeichern", true, 0},
        {"Datei ohne Lagen", false, 0},
        {"vor der Minute des Autospeicherns", true, 1},
    };
    const std::pair<const char*, std::function<void(Haushalts_window*)>> wege[] = {
        {"Strg+Q", [](Haushalts_window* w) { menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_Q); }},
        {"Schliessfeld", [](Haushalts_window* w) { w->close(); }},
        {"Signal", [](Haushalts_window*) { Programm_ende::auf_signal(); }},
    };
    Programm_menue leiste;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_TRUE(QDir(ordner).removeRecursively() && QDir().mkpath(ordner));
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->init();
        autospeichern = fall.autospeichern;
        QStringList lagen(Felder_dim::k_anzahl_fensterpositionen, QString());
        std::optional<QRect> erwartet;
        if (fall.mit_lagen) {
            lagen[0] = QStringLiteral("100;60;634;500");
            erwartet = QRect(100, 60, 634, 500);
        }
        fixture_anlegen(false, lagen);
        // Back and forth, so that the window stays where the next start need not move it onto the screen.
        QPoint schritt(40, 30);
        for (const auto& [name, beenden] : wege) {
            SCOPED_TRACE(name);
            starten_mit_fenster();
            Haushalts_window* w = Haushalts_window::instanz();
            ASSERT_TRUE(fenster_frist::belichtet(w));
            // Under a window manager the window is placed on the screen once it is framed: the
            // move comes after that, as a user's does.
            ruhiger_rahmen(w, 300);
            if (erwartet) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return w->geometry() == *erwartet; }, 3000))
                    << Hauptfenster_layout::geometrie_text(w->geometry()).toStdString() << " statt "
                    << Hauptfenster_layout::geometrie_text(*erwartet).toStdString();
            }
            const QRect vorher = w->geometry();
            // Away from the screen's edge first (a first start's place may touch it), then back
            // and forth there: the next start need not move the window onto the screen.
            w->move(w->pos() + (name == wege[0].first ? QPoint(120, 40) : schritt));
            if (name != wege[0].first)
                schritt = -schritt;
            ASSERT_TRUE(QTest::qWaitFor([&] { return w->geometry() != vorher; }, 3000));
            QApplication::processEvents();
            erwartet = w->geometry();
            meldungen.dialoge.clear();
            beenden(w);
            EXPECT_EQ(speicherfragen(), 0);
            EXPECT_EQ(beendet, 1);
            beendet = 0;
            EXPECT_EQ(gespeicherte_fensterlagen(lies(jahresdatei())).value(0), Hauptfenster_layout::geometrie_text(*erwartet));
            programm_weg::weg();
        }
        starten_mit_fenster();
        Haushalts_window* w = Haushalts_window::instanz();
        EXPECT_TRUE(QTest::qWaitFor([&] { return w->geometry() == *erwartet; }, 3000))
            << Hauptfenster_layout::geometrie_text(w->geometry()).toStdString() << " statt "
            << Hauptfenster_layout::geometrie_text(*erwartet).toStdString();
        programm_weg::weg();
    }
}

// A booking besides the move: Ctrl+Q asks; "Programmende" leaves the file as it was (the
// booking and the place dropped), "Speichern" writes both.
TEST_F(Fensterlagen, AMoveWithABookingStillAsksAndTheAnswerDecides)
{
    QStringList lagen(Felder_dim::k_anzahl_fensterpositionen, QString());
    lagen[0] = QStringLiteral("100;60;634;500");
    fixture_anlegen(false, lagen);
    Programm_menue leiste;
    const QByteArray vorher = lies(jahresdatei());
    for (const meldungen::Antwort antwort : {meldungen::Antwort::Alternativ, meldungen::Antwort::Ok}) {
        SCOPED_TRACE(static_cast<int>(antwort));
        starten_mit_fenster();
        Haushalts_window* w = Haushalts_window::instanz();
        ASSERT_TRUE(fenster_frist::belichtet(w));
        EXPECT_TRUE(QTest::qWaitFor([&] { return w->geometry() == QRect(100, 60, 634, 500); }, 3000));
        w->move(w->pos() + QPoint(40, 30));
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->geometry().topLeft() != QPoint(100, 60); }, 3000));
        buchen(QStringLiteral("Eis"), QStringLiteral("5,00"));
        const QRect bewegt = w->geometry();
        meldungen.dialoge.clear();
        meldungen.antworten = {antwort};
        menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_Q);
        EXPECT_EQ(speicherfragen(), 1);
        EXPECT_EQ(beendet, 1);
        beendet = 0;
        if (antwort == meldungen::Antwort::Alternativ) {
            EXPECT_EQ(lies(jahresdatei()), vorher);
        } else {
            EXPECT_TRUE(lies(jahresdatei()).contains("Eis"));
            EXPECT_EQ(gespeicherte_fensterlagen(lies(jahresdatei())).value(0), Hauptfenster_layout::geometrie_text(bewegt));
        }
        programm_weg::weg();
    }
}

// A year file this run did not load cleanly (of the older form, read only in part, refused with
// its backup loaded): a move and "Programmende" at the quit write nothing over it.
TEST_F(Fensterlagen, NoPlacesAreWrittenOverAFileNotLoadedCleanly)
{
    struct Fall {
        const char* name;
        std::function<QByteArray(const QByteArray&)> datei;
        std::function<bool(const KAVELO_daten&)> geladen;  // how the load took the file
    };
    const Fall faelle[] = {
        {"aeltere Form", [](const QByteArray& b) { return jahresdatei_bytes::ohne_pruefzeilen(b); },
         [](const KAVELO_daten& d) { return d.datei_stand.ohne_pruefzeilen && d.nicht_gelesene_zeilen.empty(); }},
        {"teilweise gelesen",
         [](const QByteArray& b) {
             QByteArray alt = jahresdatei_bytes::ohne_pruefzeilen(b);
             const qsizetype p = alt.indexOf("\rB\t");
             return p < 0 ? QByteArray() : alt.replace(p + 3, 1, "X");
         },
         [](const KAVELO_daten& d) { return !d.nicht_gelesene_zeilen.empty(); }},
        {"abgelehnt", [](const QByteArray& b) { return QByteArray(b).replace("Januarmiete", "Januarmietx"); },
         [](const KAVELO_daten& d) { return d.datei_stand.abgelehnt; }},
    };
    QStringList lagen(Felder_dim::k_anzahl_fensterpositionen, QString());
    lagen[0] = QStringLiteral("100;60;634;500");
    fixture_anlegen(false, lagen);
    Programm_menue leiste;
    const QByteArray gut = lies(jahresdatei());
    schreibe(ordner + QStringLiteral("KAVELO%1.kvb").arg(jahr), gut);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QByteArray datei = fall.datei(gut);
        ASSERT_FALSE(datei.isEmpty());
        schreibe(jahresdatei(), datei);
        meldungen.dialoge.clear();
        starten_mit_fenster();
        Haushalts_window* w = Haushalts_window::instanz();
        ASSERT_TRUE(fenster_frist::belichtet(w));
        ASSERT_TRUE(fall.geladen(arbeitsjahr()));
        const QRect vorher = w->geometry();
        w->move(w->pos() + QPoint(40, 30));
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->geometry() != vorher; }, 3000));
        QApplication::processEvents();
        meldungen.antworten = {meldungen::Antwort::Alternativ};
        menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_Q);
        EXPECT_EQ(beendet, 1);
        beendet = 0;
        EXPECT_EQ(lies(jahresdatei()), datei);
        programm_weg::weg();
    }
}

} // namespace

namespace {

// An untouched run on a later day than the year's last save, the day come at the start (in the
// same month, in a later one) or at the date timer's turn while the program runs: Ctrl+Q asks
// nothing and the year file holds the new day in its G line and nothing else new; a second
// untouched run on that day leaves the file as it is. A booking still asks, and "Programmende"
// then writes nothing, not even the day.
TEST_F(Fensterlagen, AnUntouchedRunOnANewDayAsksNothingAndStoresTheDay)
{
    am_21_januar_angelegt(false);
    Programm_menue leiste;
    const QByteArray erste = lies(jahresdatei());
    const auto g_zeile = [](const QByteArray& datei) {
        const qsizetype von = datei.indexOf("\rG\t") + 1;
        return datei.mid(von, datei.indexOf('\r', von) - von);
    };
    // The fixture's file with another day in its G line.
    const auto mit_tag = [&](int tag) {
        QByteArray g = g_zeile(erste);
        const QByteArray alt = "G\t" + QByteArray::number(20270121, 16).toUpper() + '\t';
        EXPECT_TRUE(g.startsWith(alt));
        g.replace(0, alt.size(), "G\t" + QByteArray::number(tag, 16).toUpper() + '\t');
        return jahresdatei_bytes::ohne_pruefzeilen(QByteArray(erste).replace(g_zeile(erste), g));
    };
    const auto ctrl_q = [this] {
        meldungen.dialoge.clear();
        menue_leiste::kuerzel(Haushalts_window::instanz()->haus_ListBox, Qt::Key_Q);
        EXPECT_EQ(beendet, 1);
        beendet = 0;
    };
    struct Fall {
        const char* name;
        const char* start;
        const char* timer;  // the day the date timer finds while the program runs; none: nullptr
        int tag;
    };
    const Fall faelle[] = {
        {"neuer Tag", "20270125", nullptr, 20270125},
        {"neuer Monat", "20270305", nullptr, 20270305},
        {"Tageswechsel im Lauf", "20270121", "20270122", 20270122},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        schreibe(jahresdatei(), erste);
        Hauptfenster_timer::pruef_datum = QString::fromLatin1(f.start);
        starten_mit_fenster();
        if (f.timer) {
            Hauptfenster_timer::pruef_datum = QString::fromLatin1(f.timer);
            Haushalts_window::instanz()->datum_ueberpruefung_Action();
            ASSERT_EQ(arbeitsjahr().aktuelles_datum, f.tag);
        }
        ctrl_q();
        EXPECT_EQ(speicherfragen(), 0);
        const QByteArray nachher = lies(jahresdatei());
        EXPECT_EQ(jahresdatei_bytes::ohne_pruefzeilen(nachher), mit_tag(f.tag));
        programm_weg::weg();

        Hauptfenster_timer::pruef_datum = QString::fromLatin1(f.timer ? f.timer : f.start);
        starten_mit_fenster();
        ctrl_q();
        EXPECT_EQ(speicherfragen(), 0);
        EXPECT_EQ(lies(jahresdatei()), nachher);
        programm_weg::weg();
    }

    schreibe(jahresdatei(), erste);
    Hauptfenster_timer::pruef_datum = QStringLiteral("20270126");
    starten_mit_fenster();
    buchen(QStringLiteral("Eis"), QStringLiteral("5,00"));
    meldungen.antworten = {meldungen::Antwort::Alternativ};
    ctrl_q();
    EXPECT_EQ(speicherfragen(), 1);
    EXPECT_EQ(lies(jahresdatei()), erste);
    programm_weg::weg();
}

// A standing order the start books on a new day is a change: Ctrl+Q asks, and "Speichern"
// writes the booking with the day.
TEST_F(Fensterlagen, AStandingOrderBookedAtAStartOnANewDayStillAsks)
{
    am_21_januar_angelegt(true);
    Programm_menue leiste;
    Hauptfenster_timer::pruef_datum = QStringLiteral("20270125");
    starten_mit_fenster();
    ASSERT_EQ(buchungen_mit(QStringLiteral("Wochenmarkt")), 1);
    meldungen.dialoge.clear();
    meldungen.antworten = {meldungen::Antwort::Ok};
    menue_leiste::kuerzel(Haushalts_window::instanz()->haus_ListBox, Qt::Key_Q);
    EXPECT_EQ(speicherfragen(), 1);
    EXPECT_EQ(beendet, 1);
    const QByteArray nachher = lies(jahresdatei());
    EXPECT_TRUE(nachher.contains("\rB\t") && nachher.contains("Wochenmarkt"));
    EXPECT_TRUE(nachher.contains("\rG\t" + QByteArray::number(20270125, 16).toUpper() + '\t'));
}

} // namespace

namespace {

using Antwort = meldungen::Antwort;

// A file of a later year in the data folder that holds no year (empty, one line, 50 bytes) or
// that the loader refuses (cut, damaged, empty beside a backup the user declines) never locks the
// household out. One that holds no year is passed over, said once; the start works in the
// settings' year as it would without it, a year change at a clock in that year building the year
// (its save asks before it writes over the file). A refused one is said with its file, its backup
// and what the user can do; "Im Jahr 2026 weiterarbeiten" goes on in 2026 beside it, also with the
// clock in 2027 (on 2026's last day), "Programmende" and nobody end the start. What is not worked
// in stays as it was; the quit writes 2026 and settings that name 2026.
TEST_F(Hauptfensterlauf, ALaterYearsFileThatHoldsNoYearOrIsRefusedNeverLocksTheStartOut)
{
    Felder_dim::datumf->init(QStringLiteral("20261228"));
    jahr = 2026;
    fixture_anlegen(true);
    const QByteArray vorjahr = lies(jahresdatei());
    const QByteArray einstellungen = lies(einstellungsdatei());
    ASSERT_EQ(einstellungen.count("JAHR:2026\r"), 1);
    const QString neu = ordner + QStringLiteral("KAVELO2027.kvd");
    const QString kvb = ordner + QStringLiteral("KAVELO2027.kvb");
    const QByteArray eine_zeile = vorjahr.left(vorjahr.indexOf('\r') + 1);
    ASSERT_GT(eine_zeile.size(), 1);
    ASSERT_LE(eine_zeile.size(), 50);
    const QByteArray beschaedigt = QByteArray("X\tkein Jahr\r").repeated(20);
    enum class Erwartet { Uebergangen, Weiter, Ende, Neues_jahr };
    struct Fall {
        const char* name;
        QByteArray datei;
        const char* uhr;
        std::deque<Antwort> antworten;
        Erwartet erwartet;
        bool mit_sicherung = false;
        bool niemand = false;
    };
    const Fall faelle[] = {
        {"leer", {}, "20261229", {}, Erwartet::Uebergangen},
        {"eine Zeile", eine_zeile, "20261229", {}, Erwartet::Uebergangen},
        {"50 Bytes", vorjahr.left(50), "20261229", {}, Erwartet::Uebergangen},
        {"abgeschnitten", vorjahr.left(vorjahr.size() / 2), "20261229", {Antwort::Ok, Antwort::Ok}, Erwartet::Weiter},
        {"beschädigt", beschaedigt, "20261229", {Antwort::Ok, Antwort::Ok}, Erwartet::Weiter},
        {"beschädigt, Programmende", beschaedigt, "20261229", {Antwort::Ok, Antwort::Abbruch}, Erwartet::Ende},
        {"beschädigt, niemand antwortet", beschaedigt, "20261229", {}, Erwartet::Ende, false, true},
        {"leer, Sicherung abgelehnt", {}, "20261229", {Antwort::Abbruch, Antwort::Ok}, Erwartet::Weiter, true},
        {"abgeschnitten, die Uhr in 2027", vorjahr.left(vorjahr.size() / 2), "20270111", {Antwort::Ok, Antwort::Ok},
         Erwartet::Weiter},
        {"beschädigt, die Uhr in 2027, Programmende", beschaedigt, "20270111", {Antwort::Ok, Antwort::Abbruch},
         Erwartet::Ende},
        {"leer, die Uhr in 2027", {}, "20270111", {}, Erwartet::Neues_jahr},
    };
    const QString weiter_knopf = App_texte::k_txt_im_jahr_weiterarbeiten().arg(QStringLiteral("2026"));
    Programm_menue leiste;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        schreibe(einstellungsdatei(), einstellungen);
        schreibe(jahresdatei(), vorjahr);
        schreibe(neu, fall.datei);
        QFile::remove(kvb);
        if (fall.mit_sicherung)
            schreibe(kvb, vorjahr);
        meldungen.dialoge.clear();
        meldungen.antworten = fall.antworten;
        Hauptfenster_timer::pruef_datum = QString::fromLatin1(fall.uhr);
        if (fall.niemand)
            meldungen::niemand_antwortet();
        if (fall.erwartet == Erwartet::Ende) {
            start_endet();
            beendet = 0;
            meldungen::jemand_antwortet();
            Hauptfenster_verbindung::fabrik_setzen({});
            delete Haushalts_window::instanz();
            programm_weg::weg();
        } else {
            starten_mit_fenster();
        }
        QStringList texte, knoepfe;
        for (const meldungen::Dialog& d : meldungen.dialoge) {
            texte << d.text;
            knoepfe << d.knopf_ok;
        }
        const QString gesagt = texte.join('|');
        const QString uebergangen =
            App_texte::k_txt_leere_jahresdatei_uebergangen().arg(QStringLiteral("\"%1\"").arg(neu), QStringLiteral("2026"));
        // Nobody sees what is said: the questions get their answers for nobody at once.
        const bool abgelehnt = (fall.erwartet == Erwartet::Weiter || fall.erwartet == Erwartet::Ende) && !fall.niemand;
        EXPECT_EQ(texte.count(uebergangen), fall.erwartet == Erwartet::Uebergangen ? 1 : 0) << gesagt.toStdString();
        EXPECT_EQ(texte.count(App_texte::k_txt_spaeteres_jahr_abgelehnt().arg(neu)), abgelehnt ? 1 : 0)
            << gesagt.toStdString();
        EXPECT_EQ(knoepfe.count(weiter_knopf), abgelehnt ? 1 : 0);
        for (const meldungen::Dialog& d : meldungen.dialoge)
            if (d.knopf_ok == weiter_knopf) {
                EXPECT_EQ(d.erklaerung,
                          (fall.mit_sicherung ? App_texte::k_txt_sicherung_bleibt().arg(kvb) + u' ' +
                                                    App_texte::k_txt_spaeteres_jahr_was_tun().arg(QStringLiteral("2026"))
                                              : App_texte::k_txt_keine_sicherung().arg(kvb) + u' ' +
                                                    App_texte::k_txt_spaeteres_jahr_ohne_sicherung_was_tun().arg(
                                                        QStringLiteral("2026"))));
            }
        EXPECT_FALSE(texte.contains(App_texte::k_txt_jahr_nicht_geladen_ende().arg(neu))) << gesagt.toStdString();
        if (fall.erwartet == Erwartet::Ende) {
            EXPECT_EQ(lies(einstellungsdatei()), einstellungen);
        } else {
            const int erwartetes_jahr = fall.erwartet == Erwartet::Neues_jahr ? 2027 : 2026;
            EXPECT_EQ(arbeitsjahr().gueltiges_jahr, erwartetes_jahr);
            const bool im_jahr_2027 = QByteArray(fall.uhr).startsWith("2027");
            EXPECT_EQ(Haushalts_window::instanz()->Haushaltsdatum->text(),
                      erwartetes_jahr == 2027 ? QStringLiteral("Januar 2027") : QStringLiteral("Dezember 2026"));
            if (im_jahr_2027 && erwartetes_jahr == 2026) {
                EXPECT_EQ(Haushalts_window::instanz()->kontodatum->text(), QStringLiteral("31.12.2026"));
            }
            meldungen.antworten = {Antwort::Ok, Antwort::Ok};
            strg_q();
            EXPECT_EQ(beendet, 1);
            beendet = 0;
            programm_weg::weg();
            EXPECT_TRUE(lies(einstellungsdatei()).contains(
                QByteArray("JAHR:") + QByteArray::number(erwartetes_jahr) + '\r'));
            EXPECT_TRUE(lies(jahresdatei()).contains("Januarmiete"));
        }
        if (fall.erwartet == Erwartet::Neues_jahr) {
            EXPECT_TRUE(lies(neu).contains("\rG\t")) << lies(neu).left(80).toStdString();
        } else {
            EXPECT_EQ(lies(neu), fall.datei);
            EXPECT_EQ(lies(kvb), fall.mit_sicherung ? vorjahr : QByteArray("<fehlt>"));
        }
    }
}

// An account deleted while a monthly standing order still names it: the start in the next year
// changes the year and books the order there; the account stays in the new year, deleted, so
// that the next start reads the year whole and finds the booking's account.
TEST_F(Hauptfensterlauf, AStartInTheNextYearKeepsADeletedAccountItsStandingOrderNames)
{
    Felder_dim::datumf->init(QStringLiteral("20261228"));
    jahr = 2026;
    int konto_nr = 0;
    vor_dem_speichern = [&konto_nr](KAVELO_daten& d) {
        index_datum& auftrag = *d.dauerauftraegen.front();
        auftrag.datum = 20261205;
        auftrag.dauerauftrags_wiederholung = 1;
        konto_nr = auftrag.q_konto;
        d.item_loeschen(KD::k_konto, d.nr_zu_index(KD::k_konto, konto_nr));
    };
    fixture_anlegen(true);
    ASSERT_NE(konto_nr, 0);
    Programm_menue leiste;
    const QString neu = ordner + QStringLiteral("KAVELO2027.kvd");
    ASSERT_FALSE(QFile::exists(neu));

    Hauptfenster_timer::pruef_datum = QStringLiteral("20270111");
    starten_mit_fenster();
    ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
    const auto wochenmarkt_2027 = [] {
        std::vector<const index_datum*> gefunden;
        for (const auto& b : arbeitsjahr().index_feld)
            if (b && b->e_text == QStringLiteral("Wochenmarkt")) gefunden.push_back(b.get());
        return gefunden;
    };
    ASSERT_EQ(wochenmarkt_2027().size(), 1u);
    EXPECT_EQ(wochenmarkt_2027()[0]->datum, 20270105);
    // "Speichern" at Ctrl+Q's question.
    meldungen.antworten = {meldungen::Antwort::Ok};
    strg_q();
    EXPECT_EQ(beendet, 1);
    beendet = 0;
    programm_weg::weg();
    ASSERT_TRUE(QFile::exists(neu));

    Hauptfenster_timer::pruef_datum = QStringLiteral("20270112");
    meldungen.dialoge.clear();
    starten_mit_fenster();
    EXPECT_TRUE(teilweise_erklaerungen(neu).isEmpty()) << teilweise_erklaerungen(neu).join(u'|').toStdString();
    ASSERT_EQ(wochenmarkt_2027().size(), 1u);
    EXPECT_EQ(wochenmarkt_2027()[0]->q_konto, konto_nr);
    const int stelle = arbeitsjahr().nr_zu_index(KD::k_konto, konto_nr);
    ASSERT_GT(stelle, 0);
    EXPECT_LT(arbeitsjahr().konton[static_cast<std::size_t>(stelle)]->anzeige_position, 0);
    EXPECT_TRUE(arbeitsjahr().nicht_gelesene_zeilen.empty());
}

// "Aktie A" in the share table, set up on 5 January of the year, its price 40,00 all that year.
Aktien* aktie_a_einrichten(int jahr)
{
    auto a = std::make_unique<Aktien>();
    a->aktien_nr = 1;
    a->name = QStringLiteral("Aktie A");
    a->isin = QStringLiteral("DE0000000001");
    a->waehrung = QStringLiteral("EUR");
    a->aktueller_kurs = 40.0;
    a->erstes_einrichtungsdatum = jahr * 10000 + 105;
    kurs_daten_neu k;
    k.jahr = jahr;
    k.waehrung = QStringLiteral("EUR");
    k.kurse.assign(kurs_daten_neu::k_anzahl_kurse, 40.0);
    a->kurs.push_back(std::move(k));
    Felder_dim::aktien_daten.push_back(std::move(a));
    return Felder_dim::aktien_daten.back().get();
}

// A share held in a depot, its price 40,00 all year; on 28 December 41,00 is typed for that day
// in the share window, so that the last two days of the year keep 40,00. A start in the next
// year begins the share at 41,00, the price the depot was valued with, and the old year's file
// keeps its prices and its current price through the quit.
TEST_F(Hauptfensterlauf, AStartInTheNextYearBeginsASharesPricesWithItsLastPriceAndKeepsTheOldYears)
{
    Felder_dim::datumf->init(QStringLiteral("20261228"));
    jahr = 2026;
    vor_dem_speichern = [](KAVELO_daten& d) {
        d.konton[2]->kontohaus_art = KD::k_typ_depot_konto;
        aktie_a_einrichten(2026)->anzahl_nutzer = 1;
        auto h = std::make_shared<depot_aktie>();
        h->aktien_nr = 1;
        h->gehoert_zu_depot = d.konton[2]->nr;
        h->waehrung = QStringLiteral("EUR");
        h->gesamt_anzahl = 15.0;
        h->gesamt_kaufpreis = 600.0;
        h->datum_des_ersten_kaufs = 20260105;
        std::fill(h->anzahl.begin(), h->anzahl.end(), 15.0);
        d.aktien_depot_daten.push_back(h);
    };
    fixture_anlegen(false);
    Programm_menue leiste;
    const auto aktie = []() -> Aktien* {
        return Felder_dim::aktien_daten.empty() ? nullptr : Felder_dim::aktien_daten.front().get();
    };
    const auto kurse_von = [](const Aktien& a, int j) -> std::vector<double> {
        for (const kurs_daten_neu& k : a.kurs)
            if (k.jahr == j) return k.kurse;
        return {};
    };
    // The shares as a year file holds them.
    const auto gespeichert = [](const QString& datei) {
        std::vector<std::unique_ptr<Aktien>> gelesen;
        for (const QByteArray& zeile : lies(datei).split('\r'))
            if (zeile.startsWith("A\t")) gelesen.push_back(daten_wandlung::wandele_daten_in_aktien(QString::fromLatin1(zeile)));
        return gelesen;
    };

    Hauptfenster_timer::pruef_datum = QStringLiteral("20261228");
    starten_mit_fenster();
    Haushalts_window* w = Haushalts_window::instanz();
    QPointer<aktien_eingabe> fenster;
    aktienfenster_oeffnen(w, fenster);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(fenster->zeitauswahl->currentText(), QStringLiteral("Dezember 2026"));
    ASSERT_EQ(fenster->anzeige->rowCount(), 28);
    fenster->anzeige->scrollToItem(fenster->anzeige->item(27, 1));
    zelle_tippen::tippen(fenster->anzeige, 27, 1, QStringLiteral("41,00"));
    QTest::mouseClick(fenster->tagesuebernahme, Qt::LeftButton);
    fenster->close();
    QApplication::processEvents();
    ASSERT_NE(aktie(), nullptr);
    ASSERT_EQ(aktie()->aktueller_kurs, 41.0);
    {
        const std::vector<double> k = kurse_von(*aktie(), 2026);
        ASSERT_GT(k.size(), 360u);
        ASSERT_EQ(k[358], 41.0);
        ASSERT_EQ(k[360], 40.0);
    }
    meldungen.antworten = {meldungen::Antwort::Ok};
    strg_q();
    ASSERT_EQ(beendet, 1);
    beendet = 0;
    programm_weg::weg();
    const QString alt = jahresdatei();

    Hauptfenster_timer::pruef_datum = QStringLiteral("20270110");
    starten_mit_fenster();
    ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
    ASSERT_NE(aktie(), nullptr);
    EXPECT_EQ(aktie()->aktueller_kurs, 41.0);
    const std::vector<double> neu = kurse_von(*aktie(), 2027);
    ASSERT_GT(neu.size(), 360u);
    EXPECT_EQ(neu[1], 41.0);
    EXPECT_EQ(neu[360], 41.0);
    EXPECT_EQ(kurse_von(*aktie(), 2026).at(360), 40.0);
    // The share window shows the price the year begins with.
    ASSERT_TRUE(fenster_frist::belichtet(Haushalts_window::instanz()));
    ASSERT_TRUE(menue_leiste::waehlen(Haushalts_window::instanz(), {QStringLiteral("Eingaben"), QStringLiteral("Aktiendaten eingeben")}));
    fenster = qobject_cast<aktien_eingabe*>(menue_leiste::offenes_fenster<aktien_eingabe>());
    ASSERT_TRUE(fenster);
    fenster->aktienwahl->setCurrentIndex(1);
    EXPECT_EQ(fenster->aktien_ein[3]->text(), aktien_stamm::kurs_text(41.0));
    fenster->close();
    meldungen.antworten = {meldungen::Antwort::Ok, meldungen::Antwort::Ok};
    strg_q();
    EXPECT_EQ(beendet, 1);
    beendet = 0;
    programm_weg::weg();

    const auto alte = gespeichert(alt);
    ASSERT_EQ(alte.size(), 1u);
    EXPECT_EQ(alte[0]->aktueller_kurs, 41.0);
    const auto neue = gespeichert(ordner + QStringLiteral("KAVELO2027.kvd"));
    ASSERT_EQ(neue.size(), 1u);
    EXPECT_EQ(neue[0]->aktueller_kurs, 41.0);
    ASSERT_GT(kurse_von(*neue[0], 2027).size(), 360u);
    EXPECT_EQ(kurse_von(*neue[0], 2027)[360], 41.0);
    ASSERT_GT(kurse_von(*alte[0], 2026).size(), 360u);
    EXPECT_EQ(kurse_von(*alte[0], 2026)[358], 41.0);
    EXPECT_EQ(kurse_von(*alte[0], 2026)[360], 40.0);
}

// At midnight the running program's change of year meets a file of the new year it cannot load:
// the user is told once, the program stays on the old year, on its last day and under that
// year's heading, and its timer does not try again. A booking typed then goes into the old
// year's file at the quit, the new year's file stays as it was, and the next start asks about it.
TEST_F(Hauptfensterlauf, ANewYearsFileTheMidnightYearChangeCannotLoadLeavesTheProgramOnTheOldYear)
{
    Felder_dim::datumf->init(QStringLiteral("20261231"));
    jahr = 2026;
    fixture_anlegen(false);
    const QString neu = ordner + QStringLiteral("KAVELO2027.kvd");
    const QByteArray beschaedigt = QByteArray("X\tkein Jahr\r").repeated(20);
    const QByteArray einstellungen = lies(einstellungsdatei());
    Hauptfenster_timer::pruef_datum = QStringLiteral("20261231");
    starten_mit_fenster();
    // The new year's file comes while the program runs (a start would ask about it).
    schreibe(neu, beschaedigt);
    Haushalts_window* w = Haushalts_window::instanz();
    KAVELO_daten* alt = &arbeitsjahr();
    EXPECT_EQ(w->Haushaltsdatum->text(), QStringLiteral("Dezember 2026"));
    QTimer* takt = w->datum_ueberpruefung_qt;
    ASSERT_TRUE(takt->isActive());
    meldungen.dialoge.clear();

    Hauptfenster_timer::pruef_datum = QStringLiteral("20270101");
    QMetaObject::invokeMethod(takt, "timeout");
    QStringList texte;
    for (const meldungen::Dialog& d : meldungen.dialoge)
        texte << d.text;
    EXPECT_EQ(texte, QStringList({KAVELO_daten_texte::k_txt_datei_nicht_geladen().arg(neu),
                                  allgemeine_text_definitionen::k_txt_jahreswechsel_abgelehnt().arg(
                                      QStringLiteral("2027"), neu, QStringLiteral("2026"))}));
    EXPECT_EQ(&arbeitsjahr(), alt);
    EXPECT_EQ(arbeitsjahr().gueltiges_jahr, 2026);
    EXPECT_EQ(Felder_dim::aktuelles_jahr, QStringLiteral("2026"));
    EXPECT_EQ(w->Haushaltsdatum->text(), QStringLiteral("Dezember 2026"));
    EXPECT_EQ(w->kontodatum->text(), QStringLiteral("31.12.2026"));

    // The next ticks, a day later too, ask nothing and leave the year where it is.
    meldungen.dialoge.clear();
    QMetaObject::invokeMethod(takt, "timeout");
    Hauptfenster_timer::pruef_datum = QStringLiteral("20270102");
    QMetaObject::invokeMethod(takt, "timeout");
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();
    EXPECT_EQ(arbeitsjahr().gueltiges_jahr, 2026);
    EXPECT_TRUE(takt->isActive());

    buchen(QStringLiteral("Silvesterrest"), QStringLiteral("3,00"));
    ASSERT_EQ(buchungen_mit(QStringLiteral("Silvesterrest")), 1);
    EXPECT_EQ(w->Haushaltsdatum->text(), QStringLiteral("Dezember 2026"));
    beenden_und_weg();
    EXPECT_EQ(speicherfragen(), 1);
    EXPECT_TRUE(lies(jahresdatei()).contains("Silvesterrest"));
    EXPECT_EQ(lies(neu), beschaedigt);
    EXPECT_FALSE(QFile::exists(ordner + QStringLiteral("KAVELO2027.kvb")));
    EXPECT_EQ(lies(einstellungsdatei()).count("JAHR:2026\r"), einstellungen.count("JAHR:2026\r"));

    // The next start asks about it; "Programmende" ends there.
    meldungen.dialoge.clear();
    meldungen.antworten = {meldungen::Antwort::Ok, meldungen::Antwort::Abbruch};
    Hauptfenster_timer::pruef_datum = QStringLiteral("20270102");
    start_endet();
    EXPECT_EQ(meldungen.dialoge.value(meldungen.dialoge.size() - 1).text,
              App_texte::k_txt_spaeteres_jahr_abgelehnt().arg(neu));
    programm_weg::weg();
    EXPECT_TRUE(lies(jahresdatei()).contains("Silvesterrest"));
    EXPECT_EQ(lies(neu), beschaedigt);
}

// A midnight change refused while nobody answers (an end signal's save, which then fails, so
// that the program stays): the refusal is said at the next check someone sees, once.
TEST_F(Hauptfensterlauf, AMidnightRefusalSaidToNobodyIsSaidAgainOnceSomeoneIsThere)
{
    Felder_dim::datumf->init(QStringLiteral("20261231"));
    jahr = 2026;
    fixture_anlegen(false);
    const QString neu = ordner + QStringLiteral("KAVELO2027.kvd");
    Hauptfenster_timer::pruef_datum = QStringLiteral("20261231");
    starten_mit_fenster();
    schreibe(neu, QByteArray("X\tkein Jahr\r").repeated(20));
    Haushalts_window* w = Haushalts_window::instanz();
    QTimer* takt = w->datum_ueberpruefung_qt;
    ASSERT_TRUE(takt->isActive());
    meldungen.dialoge.clear();

    meldungen::niemand_antwortet();
    Hauptfenster_timer::pruef_datum = QStringLiteral("20270101");
    QMetaObject::invokeMethod(takt, "timeout");
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();
    EXPECT_EQ(arbeitsjahr().gueltiges_jahr, 2026);

    meldungen::jemand_antwortet();
    QMetaObject::invokeMethod(takt, "timeout");
    QMetaObject::invokeMethod(takt, "timeout");
    QStringList texte;
    for (const meldungen::Dialog& d : meldungen.dialoge)
        texte << d.text;
    EXPECT_EQ(texte, QStringList{allgemeine_text_definitionen::k_txt_jahreswechsel_abgelehnt().arg(
                         QStringLiteral("2027"), neu, QStringLiteral("2026"))});
    EXPECT_EQ(arbeitsjahr().gueltiges_jahr, 2026);
    EXPECT_EQ(w->kontodatum->text(), QStringLiteral("31.12.2026"));
    EXPECT_EQ(w->Haushaltsdatum->text(), QStringLiteral("Dezember 2026"));
    beenden_und_weg();
}

// The same where the old year's save fails at midnight while nobody answers: said again once,
// as the failed save's own message said it.
TEST_F(Hauptfensterlauf, AMidnightSaveFailureSaidToNobodyIsSaidAgainOnceSomeoneIsThere)
{
    Felder_dim::datumf->init(QStringLiteral("20261231"));
    jahr = 2026;
    fixture_anlegen(false);
    Hauptfenster_timer::pruef_datum = QStringLiteral("20261231");
    starten_mit_fenster();
    Haushalts_window* w = Haushalts_window::instanz();
    QTimer* takt = w->datum_ueberpruefung_qt;
    ASSERT_TRUE(takt->isActive());
    meldungen.dialoge.clear();

    meldungen::niemand_antwortet();
    dateizugriff::eingriffe().schreiben = [](int, const char*, unsigned long) {
        errno = ENOSPC;
        return -1L;
    };
    Hauptfenster_timer::pruef_datum = QStringLiteral("20270101");
    QMetaObject::invokeMethod(takt, "timeout");
    dateizugriff::zuruecksetzen();
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();
    EXPECT_EQ(arbeitsjahr().gueltiges_jahr, 2026);

    meldungen::jemand_antwortet();
    QMetaObject::invokeMethod(takt, "timeout");
    QMetaObject::invokeMethod(takt, "timeout");
    QStringList texte;
    for (const meldungen::Dialog& d : meldungen.dialoge)
        texte << d.text;
    EXPECT_EQ(texte,
              QStringList{allgemeine_text_definitionen::k_txt_jahreswechsel_nicht_gespeichert_weiter().arg(2027).arg(2026)});
    EXPECT_EQ(arbeitsjahr().gueltiges_jahr, 2026);
    EXPECT_EQ(w->kontodatum->text(), QStringLiteral("31.12.2026"));
    beenden_und_weg();
}

// Two settings files over one data folder: formats of the record catalogue and their files.
namespace zwei_einstellungen {

const QString volksbank = QStringLiteral("Volksbank CSV\t0:0\t2:9:0;6:13\t046:0.1.2");
const QString volksbank_neu = QStringLiteral("Volksbank CSV\t0:0\t3:9:0;6:13\t059:0.1.2");
const QString sparkasse = QStringLiteral("Sparkasse CAMT\t0:0\t2:9:1;5:13\t046:0.1.2");

// The user formats of a year file's block, as its "F" line holds them.
QStringList formate(const QByteArray& datei)
{
    for (const QByteArray& z : datei.split('\r'))
        if (z.startsWith("F\t"))
            return QString::fromLatin1(z).split(QChar(8)).mid(1);
    return {};
}

// Ctrl+I in the main window: the import choice's formats, read, and the window closed.
QStringList import_liste()
{
    Haushalts_window* w = Haushalts_window::instanz();
    if (!w || !fenster_frist::belichtet(w))
        return {};
    menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_I);
    auto* wahl = qobject_cast<im_exportauswahl*>(menue_leiste::offenes_fenster<im_exportauswahl>());
    if (!wahl)
        return {};
    QStringList zeilen;
    for (int i = 0; i < wahl->Importformate->count(); ++i)
        zeilen << wahl->Importformate->itemText(i);
    wahl->close();
    QApplication::processEvents();
    return zeilen;
}

} // namespace zwei_einstellungen

// Settings B over the data folder made the year change on 05.01.2027 (the new year holds the
// formats and a booking, the old one is the previous year without them); settings A still name
// 2026. A started on either side of the year's end works in 2027 and says so once, lists the
// formats at Ctrl+I, and the quit leaves 2026 as it was and 2027 with its formats and booking;
// A's settings follow to 2027, and its next start asks nothing.
TEST_F(Hauptfensterlauf, AStartOverAFolderWhoseLatestYearIsNewerThanTheSettingsWorksInItAndKeepsItsFormats)
{
    using namespace zwei_einstellungen;
    Felder_dim::datumf->init(QStringLiteral("20261228"));
    jahr = 2026;
    vor_dem_speichern = [](KAVELO_daten&) { KD::import_beschreibung << volksbank << sparkasse; };
    fixture_anlegen(false);
    const QString alt = jahresdatei();
    const QString neu = ordner + QStringLiteral("KAVELO2027.kvd");
    const QByteArray einstellungen_a = lies(einstellungsdatei());
    ASSERT_EQ(formate(lies(alt)), QStringList({volksbank, sparkasse}));
    Programm_menue leiste;

    Jahre_von_b b;
    b_wechselt_nach_2027(alt, neu, b);
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray b_2026 = b.jahr_2026;
    const QByteArray b_2027 = b.jahr_2027;
    ASSERT_EQ(formate(b_2027), QStringList({volksbank, sparkasse}));
    ASSERT_TRUE(b_2027.contains("Neujahrsbrot"));
    ASSERT_TRUE(formate(b_2026).isEmpty());
    ASSERT_TRUE(lies(einstellungsdatei()).contains("JAHR:2027\r"));

    const QString gesagt = App_texte::k_txt_neueres_jahr_im_ordner().arg(QStringLiteral("2027"), QStringLiteral("2026"));
    const auto meldungen_mit = [this](const QString& text) {
        QStringList erklaerungen;
        for (const meldungen::Dialog& d : meldungen.dialoge)
            if (d.text == text)
                erklaerungen << d.erklaerung;
        return erklaerungen;
    };
    for (const char* uhr : {"20261229", "20270105"}) {
        SCOPED_TRACE(uhr);
        schreibe(alt, b_2026);
        schreibe(neu, b_2027);
        schreibe(einstellungsdatei(), einstellungen_a);
        meldungen.dialoge.clear();
        meldungen.antworten.clear();
        Hauptfenster_timer::pruef_datum = QString::fromLatin1(uhr);
        starten_mit_fenster();
        EXPECT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
        EXPECT_EQ(Haushalts_window::instanz()->Haushaltsdatum->text(), QStringLiteral("Januar 2027"));
        EXPECT_EQ(buchungen_mit(QStringLiteral("Neujahrsbrot")), 1);
        // Once, with the warning about the clock below it while the clock lies before 2027.
        const bool vor_dem_jahr = QByteArray(uhr).startsWith("2026");
        EXPECT_EQ(meldungen_mit(gesagt),
                  QStringList({vor_dem_jahr ? App_texte::k_txt_jahr_in_der_zukunft() : QString()}));
        EXPECT_TRUE(meldungen_mit(App_texte::k_txt_jahr_in_der_zukunft()).isEmpty());
        const QStringList liste = import_liste();
        EXPECT_TRUE(liste.contains(QStringLiteral("Volksbank CSV"))) << liste.join(u'|').toStdString();
        EXPECT_TRUE(liste.contains(QStringLiteral("Sparkasse CAMT"))) << liste.join(u'|').toStdString();
        meldungen.antworten = {meldungen::Antwort::Ok, meldungen::Antwort::Ok};
        strg_q();
        EXPECT_EQ(beendet, 1);
        beendet = 0;
        programm_weg::weg();
        EXPECT_EQ(lies(alt), b_2026);
        EXPECT_EQ(formate(lies(neu)), QStringList({volksbank, sparkasse}));
        EXPECT_TRUE(lies(neu).contains("Neujahrsbrot"));
        EXPECT_TRUE(lies(einstellungsdatei()).contains("JAHR:2027\r"));

        // The settings followed: the next start says nothing of it and still lists the formats.
        meldungen.dialoge.clear();
        meldungen.antworten.clear();
        starten_mit_fenster();
        EXPECT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
        EXPECT_TRUE(meldungen_mit(gesagt).isEmpty());
        EXPECT_TRUE(import_liste().contains(QStringLiteral("Sparkasse CAMT")));
        meldungen.antworten = {meldungen::Antwort::Ok, meldungen::Antwort::Ok};
        strg_q();
        beendet = 0;
        programm_weg::weg();
        EXPECT_EQ(lies(alt), b_2026);
        EXPECT_EQ(formate(lies(neu)), QStringList({volksbank, sparkasse}));
    }
}

// A runs in 2026 while settings B's run, over the same folder, wrote 2027 with another
// "Volksbank CSV" and without "Sparkasse CAMT". The midnight year change loads that year: its
// format stands, the old year's other one stays beside it, both at Ctrl+I; "Speichern" at
// Ctrl+Q writes 2027 with both and its own booking.
TEST_F(Hauptfensterlauf, AMidnightYearChangeOverAnExistingYearKeepsItsFormatsAndTheOldYearsOthers)
{
    using namespace zwei_einstellungen;
    Felder_dim::datumf->init(QStringLiteral("20270104"));
    jahr = 2027;
    vor_dem_speichern = [this](KAVELO_daten& d) {
        KD::import_beschreibung << volksbank_neu;
        d.sortiere_daten_satz_ein(start_dateien::buchung(d, jahr * 10000 + 103, 1, 3, 4.0, QStringLiteral("Neujahrsbrot")),
                                  Einsortierung::geladen);
    };
    fixture_anlegen(false);
    const QString neu = jahresdatei();
    const QByteArray b_2027 = lies(neu);
    ASSERT_EQ(formate(b_2027), QStringList({volksbank_neu}));
    ASSERT_TRUE(QFile::remove(neu));

    Felder_dim::datumf = std::make_unique<Datum>();
    Felder_dim::datumf->init(QStringLiteral("20261231"));
    jahr = 2026;
    vor_dem_speichern = [](KAVELO_daten&) { KD::import_beschreibung << volksbank << sparkasse; };
    fixture_anlegen(false);
    Programm_menue leiste;
    Hauptfenster_timer::pruef_datum = QStringLiteral("20261231");
    starten_mit_fenster();
    Haushalts_window* w = Haushalts_window::instanz();
    ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2026);
    schreibe(neu, b_2027);

    QTimer* takt = w->datum_ueberpruefung_qt;
    ASSERT_TRUE(takt->isActive());
    Hauptfenster_timer::pruef_datum = QStringLiteral("20270101");
    QMetaObject::invokeMethod(takt, "timeout");
    ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
    EXPECT_EQ(buchungen_mit(QStringLiteral("Neujahrsbrot")), 1);
    const QStringList liste = import_liste();
    EXPECT_EQ(liste.count(QStringLiteral("Volksbank CSV")), 1) << liste.join(u'|').toStdString();
    EXPECT_TRUE(liste.contains(QStringLiteral("Sparkasse CAMT"))) << liste.join(u'|').toStdString();
    meldungen.antworten = {meldungen::Antwort::Ok, meldungen::Antwort::Ok};
    strg_q();
    EXPECT_EQ(beendet, 1);
    beendet = 0;
    programm_weg::weg();
    const QByteArray gespeichert = lies(neu);
    EXPECT_EQ(formate(gespeichert), QStringList({volksbank_neu, sparkasse}));
    EXPECT_TRUE(gespeichert.contains("Neujahrsbrot"));
    EXPECT_TRUE(lies(jahresdatei()).contains("Januarmiete"));
}

// Settings B over the data folder made the year change on 05.01.2027 and booked on Giro there:
// its 2027 file has reached 05.01.2027. This computer's clock says 02.01.2027 (the other clock
// ran ahead, or this one was set back). A start in that 2027, and A's midnight change from 2026
// over it while A runs: the main window shows the day the year has reached and Giro's balance
// with the booking, the quit writes that day back, and so does the start after.
TEST_F(Hauptfensterlauf, AYearWhoseFileReachedADayAheadOfTheClockIsShownAndSavedAtThatDay)
{
    Felder_dim::datumf->init(QStringLiteral("20261228"));
    jahr = 2026;
    fixture_anlegen(false);
    const QString alt = jahresdatei();
    const QString neu = ordner + QStringLiteral("KAVELO2027.kvd");
    const QByteArray a_2026 = lies(alt);
    const QByteArray einstellungen_a = lies(einstellungsdatei());
    Programm_menue leiste;
    Jahre_von_b b;
    b_wechselt_nach_2027(alt, neu, b);
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray einstellungen_b = lies(einstellungsdatei());
    // The day of the G line, hexadecimal in its second field.
    const auto tag_der_datei = [](const QByteArray& datei) {
        for (const QByteArray& z : datei.split('\r'))
            if (z.startsWith("G\t"))
                return z.split('\t').value(1).toInt(nullptr, 16);
        return 0;
    };
    ASSERT_EQ(tag_der_datei(b.jahr_2027), 20270105);
    // B's booking moved Giro (the fixture's own bookings leave the balances alone).
    ASSERT_NE(b.giro, 0.0);
    const QString giro = daten_wandlung::normiere_double_betrag(b.giro, 2);
    const auto zeigt_den_tag = [&] {
        Haushalts_window* w = Haushalts_window::instanz();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
        EXPECT_EQ(w->kontodatum->text(), QStringLiteral("05.01.2027"));
        EXPECT_EQ(w->Haushaltsdatum->text(), QStringLiteral("Januar 2027"));
        EXPECT_EQ(arbeitsjahr().monat_out_bin(KD::k_konto, 1, KD::k_pos_kontostand, QString()), b.giro);
        const QTreeWidgetItem* zeile = w->konten_ListBox->topLevelItem(0);
        ASSERT_NE(zeile, nullptr);
        EXPECT_TRUE(zeile->text(0).contains(QStringLiteral("Giro")));
        EXPECT_TRUE(zeile->text(1).startsWith(giro)) << zeile->text(1).toStdString() << " " << giro.toStdString();
    };
    const auto beenden = [&] {
        meldungen.antworten = {meldungen::Antwort::Ok, meldungen::Antwort::Ok};
        strg_q();
        EXPECT_EQ(beendet, 1);
        beendet = 0;
        programm_weg::weg();
        EXPECT_EQ(tag_der_datei(lies(neu)), 20270105);
    };
    for (const char* weg : {"Start", "Mitternacht"}) {
        SCOPED_TRACE(weg);
        meldungen.dialoge.clear();
        meldungen.antworten.clear();
        if (QByteArray(weg) == "Start") {
            schreibe(alt, b.jahr_2026);
            schreibe(neu, b.jahr_2027);
            schreibe(einstellungsdatei(), einstellungen_b);
            Hauptfenster_timer::pruef_datum = QStringLiteral("20270102");
            starten_mit_fenster();
        } else {
            schreibe(alt, a_2026);
            QFile::remove(neu);
            schreibe(einstellungsdatei(), einstellungen_a);
            Hauptfenster_timer::pruef_datum = QStringLiteral("20261231");
            starten_mit_fenster();
            ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2026);
            // B's 2027 comes into the folder; the clock passes midnight.
            schreibe(neu, b.jahr_2027);
            Hauptfenster_timer::pruef_datum = QStringLiteral("20270101");
            QMetaObject::invokeMethod(Haushalts_window::instanz()->datum_ueberpruefung_qt, "timeout");
        }
        zeigt_den_tag();
        beenden();

        // The next start on 02.01.2027.
        Hauptfenster_timer::pruef_datum = QStringLiteral("20270102");
        starten_mit_fenster();
        zeigt_den_tag();
        beenden();
    }
}

// Settings B over the data folder made the year change on 05.01.2027 and booked in 2027;
// settings A still work in 2026 (clock 29.12.2026) when B's 2027 comes in, as a sync brings it,
// and A books 12,34 on Giro into 2026. A's next start takes 2027 and carries the late booking
// into Giro's opening balance, said once with the account and amount; so do A's midnight change
// over B's 2027 while it runs and A's change to a folder that holds both years. The quit writes 2027 with that balance; the start after says nothing.
TEST_F(Hauptfensterlauf, ALaterYearTakenFromTheFolderGetsTheOldYearsLateBookingsInItsOpeningBalance)
{
    Felder_dim::datumf->init(QStringLiteral("20261228"));
    jahr = 2026;
    fixture_anlegen(false);
    const QString alt = jahresdatei();
    const QString neu = ordner + QStringLiteral("KAVELO2027.kvd");
    const QByteArray einstellungen_a = lies(einstellungsdatei());
    Programm_menue leiste;
    const auto giro = [] { return arbeitsjahr().monat_out_bin(KD::k_konto, 1, KD::k_pos_kontostand, QString()); };

    Jahre_von_b b;
    b_wechselt_nach_2027(alt, neu, b);
    ASSERT_FALSE(HasFatalFailure());
    const double giro_b = b.giro;
    const QByteArray b_2026 = b.jahr_2026;
    const QByteArray b_2027 = b.jahr_2027;

    const QString giro_name = QStringLiteral("Giro");
    const QString sync = heim.filePath(QStringLiteral("Sync")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(sync));
    for (const char* weg : {"Start", "Mitternacht", "Ordnerwechsel"}) {
        SCOPED_TRACE(weg);
        const bool mitternacht = QByteArray(weg) == "Mitternacht";
        const bool ordnerwechsel = QByteArray(weg) == "Ordnerwechsel";
        // A in 2026, before B's 2027 is there.
        schreibe(alt, b_2026);
        QFile::remove(neu);
        schreibe(einstellungsdatei(), einstellungen_a);
        meldungen.dialoge.clear();
        meldungen.antworten.clear();
        Hauptfenster_timer::pruef_datum = QString::fromLatin1(mitternacht ? "20261231" : "20261229");
        starten_mit_fenster();
        ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2026);
        schreibe(neu, b_2027);
        const double vorher = giro();
        buchen(QStringLiteral("Nachzügler"), QStringLiteral("12,34"));
        const double spaet = giro() - vorher;
        ASSERT_NEAR(std::abs(spaet), 12.34, 0.001);
        if (mitternacht) {
            // The entry panel closed, the date check runs again.
            Haushalts_window* w = Haushalts_window::instanz();
            QTest::mouseClick(w->eingabe_oeffnen_schliessen, Qt::LeftButton);
            QTimer* takt = w->datum_ueberpruefung_qt;
            ASSERT_TRUE(QTest::qWaitFor([takt] { return takt->isActive(); }, 5000));
            meldungen.dialoge.clear();
            Hauptfenster_timer::pruef_datum = QStringLiteral("20270101");
            QMetaObject::invokeMethod(takt, "timeout");
            // On the day B booked, as B's balance was taken.
            Hauptfenster_timer::pruef_datum = QStringLiteral("20270105");
            QMetaObject::invokeMethod(takt, "timeout");
        } else {
            meldungen.antworten = {Antwort::Ok, Antwort::Ok};
            strg_q();
            ASSERT_EQ(beendet, 1);
            beendet = 0;
            programm_weg::weg();
            EXPECT_TRUE(lies(alt).contains("Nachz"));
            EXPECT_EQ(lies(neu), b_2027);
            meldungen.dialoge.clear();
            meldungen.antworten.clear();
            Hauptfenster_timer::pruef_datum = QStringLiteral("20261230");
            if (!ordnerwechsel) {
                starten_mit_fenster();
            } else {
                // Both years in another folder; A, still in 2026 on its own folder, changes to it.
                zum_ordner_beider_jahre(sync, lies(alt), b_2027, alt, b_2026, neu, einstellungen_a);
                ASSERT_FALSE(HasFatalFailure());
                // On the day B booked, as B's balance was taken.
                QTimer* takt = Haushalts_window::instanz()->datum_ueberpruefung_qt;
                Hauptfenster_timer::pruef_datum = QStringLiteral("20270105");
                QMetaObject::invokeMethod(takt, "timeout");
            }
        }
        ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
        EXPECT_EQ(buchungen_mit(QStringLiteral("Neujahrsbrot")), 1);
        EXPECT_NEAR(giro(), giro_b + spaet, 0.001);
        const QString gesagt = allgemeine_text_definitionen::k_txt_vortrag_angeglichen().arg(
            QStringLiteral("2027"), QStringLiteral("2026"),
            QStringLiteral("%1 %2 EUR").arg(giro_name, Dienstprogramme::betrag_systemform(spaet)));
        QStringList texte;
        for (const meldungen::Dialog& d : meldungen.dialoge)
            texte << d.text;
        EXPECT_EQ(texte.count(gesagt), 1) << texte.join('|').toStdString();
        meldungen.antworten = {Antwort::Ok, Antwort::Ok};
        strg_q();
        EXPECT_EQ(beendet, 1);
        beendet = 0;
        programm_weg::weg();

        // Written with the carried balance: the next start finds nothing to carry.
        meldungen.dialoge.clear();
        meldungen.antworten.clear();
        Hauptfenster_timer::pruef_datum = QStringLiteral("20270106");
        starten_mit_fenster();
        EXPECT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
        EXPECT_NEAR(giro(), giro_b + spaet, 0.001);
        for (const meldungen::Dialog& d : meldungen.dialoge)
            EXPECT_FALSE(d.text.startsWith(gesagt.left(30))) << d.text.toStdString();
        meldungen.antworten = {Antwort::Ok, Antwort::Ok};
        strg_q();
        beendet = 0;
        programm_weg::weg();
    }
}

// Settings A name 2026; the folder holds A's 2026 with a late booking, B's whole 2027 and a 2028
// the program refuses (damaged, or cut with 2027 cut too). The start and a folder change to a
// folder of these years go on in the newest year below the refused one that is whole: "Im Jahr
// 2027 weiterarbeiten", worked in as a later year of the folder (said once, the late booking
// carried into its opening balance); where 2027 is refused too, "Im Jahr 2026 weiterarbeiten".
// The quit writes settings that name the year worked in and leaves every refused file as it was;
// the next start offers the same year and says nothing of a later year.
TEST_F(Hauptfensterlauf, ARefusedLaterYearGoesOnInTheNewestWholeYearBelowIt)
{
    Felder_dim::datumf->init(QStringLiteral("20261228"));
    jahr = 2026;
    fixture_anlegen(false);
    const QString alt = jahresdatei();
    const QString neu = ordner + QStringLiteral("KAVELO2027.kvd");
    const QByteArray einstellungen_a = lies(einstellungsdatei());
    Programm_menue leiste;
    const auto giro = [] { return arbeitsjahr().monat_out_bin(KD::k_konto, 1, KD::k_pos_kontostand, QString()); };

    Jahre_von_b b;
    b_wechselt_nach_2027(alt, neu, b);
    ASSERT_FALSE(HasFatalFailure());
    const double giro_b = b.giro;
    const QByteArray b_2026 = b.jahr_2026;
    const QByteArray b_2027 = b.jahr_2027;

    // A, still in 2026 before B's 2027 is there, books late.
    QFile::remove(neu);
    schreibe(einstellungsdatei(), einstellungen_a);
    Hauptfenster_timer::pruef_datum = QStringLiteral("20261229");
    starten_mit_fenster();
    ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2026);
    const double vorher = giro();
    buchen(QStringLiteral("Nachzügler"), QStringLiteral("12,34"));
    const double spaet = giro() - vorher;
    ASSERT_NEAR(std::abs(spaet), 12.34, 0.001);
    meldungen.antworten = {Antwort::Ok, Antwort::Ok};
    strg_q();
    ASSERT_EQ(beendet, 1);
    beendet = 0;
    programm_weg::weg();
    const QByteArray a_2026 = lies(alt);
    ASSERT_NE(a_2026, b_2026);

    const QByteArray beschaedigt = QByteArray("X\tkein Jahr\r").repeated(20);
    const QByteArray b_2027_halb = b_2027.left(b_2027.size() / 2);
    const QString sync = heim.filePath(QStringLiteral("Sync")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(sync));
    struct Fall {
        const char* name;
        bool ordnerwechsel;
        QByteArray jahr_2027, jahr_2028;
        int erwartet;
    };
    const Fall faelle[] = {
        {"Start, 2028 beschädigt", false, b_2027, beschaedigt, 2027},
        {"Start, 2028 und 2027 abgeschnitten", false, b_2027_halb, b_2027_halb, 2026},
        {"Ordnerwechsel, 2028 beschädigt", true, b_2027, beschaedigt, 2027},
        {"Ordnerwechsel, 2028 und 2027 abgeschnitten", true, b_2027_halb, b_2027_halb, 2026},
    };
    const auto knopf = [](int j) { return App_texte::k_txt_im_jahr_weiterarbeiten().arg(QString::number(j)); };
    const QString spaeter_gesagt =
        App_texte::k_txt_neueres_jahr_im_ordner().arg(QStringLiteral("2027"), QStringLiteral("2026"));
    const QString vortrag_gesagt = allgemeine_text_definitionen::k_txt_vortrag_angeglichen().arg(
        QStringLiteral("2027"), QStringLiteral("2026"),
        QStringLiteral("Giro %1 EUR").arg(Dienstprogramme::betrag_systemform(spaet)));
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString daten = fall.ordnerwechsel ? sync : ordner;
        const QString jahr_2027 = daten + QStringLiteral("KAVELO2027.kvd");
        const QString jahr_2028 = daten + QStringLiteral("KAVELO2028.kvd");
        // No backups of the later years: an earlier case's save made one of 2027.
        for (const QString& o : {ordner, sync})
            for (const char* name : {"KAVELO2027.kvb", "KAVELO2028.kvb", "KAVELO2028.kvd"})
                QFile::remove(o + QLatin1String(name));
        schreibe(jahr_2028, fall.jahr_2028);
        meldungen.dialoge.clear();
        meldungen.antworten.clear();
        Hauptfenster_timer::pruef_datum = QStringLiteral("20261230");
        if (fall.ordnerwechsel) {
            zum_ordner_beider_jahre(sync, a_2026, fall.jahr_2027, alt, a_2026, neu, einstellungen_a);
            ASSERT_FALSE(HasFatalFailure());
        } else {
            schreibe(alt, a_2026);
            schreibe(neu, fall.jahr_2027);
            schreibe(einstellungsdatei(), einstellungen_a);
            starten_mit_fenster();
        }
        QStringList texte, knoepfe;
        for (const meldungen::Dialog& d : meldungen.dialoge) {
            texte << d.text;
            knoepfe << d.knopf_ok;
        }
        const std::string gesagt = texte.join('|').toStdString();
        ASSERT_EQ(arbeitsjahr().gueltiges_jahr, fall.erwartet) << gesagt;
        EXPECT_EQ(texte.count(App_texte::k_txt_spaeteres_jahr_abgelehnt().arg(jahr_2028)), 1) << gesagt;
        EXPECT_EQ(knoepfe.count(knopf(2027)), 1) << gesagt;
        EXPECT_EQ(knoepfe.count(knopf(2026)), fall.erwartet == 2026 ? 1 : 0) << gesagt;
        EXPECT_EQ(texte.count(spaeter_gesagt), fall.erwartet == 2027 ? 1 : 0) << gesagt;
        EXPECT_EQ(texte.count(vortrag_gesagt), fall.erwartet == 2027 ? 1 : 0) << gesagt;
        EXPECT_EQ(buchungen_mit(QStringLiteral("Neujahrsbrot")), fall.erwartet == 2027 ? 1 : 0);
        EXPECT_EQ(buchungen_mit(QStringLiteral("Nachzügler")), fall.erwartet == 2026 ? 1 : 0);
        if (fall.erwartet == 2027 && !fall.ordnerwechsel) {
            EXPECT_NEAR(giro(), giro_b + spaet, 0.001);
        }
        meldungen.antworten = {Antwort::Ok, Antwort::Ok};
        strg_q();
        EXPECT_EQ(beendet, 1);
        beendet = 0;
        programm_weg::weg();
        const QByteArray einstellungen = lies(einstellungsdatei());
        EXPECT_TRUE(einstellungen.contains(QByteArray("JAHR:") + QByteArray::number(fall.erwartet) + '\r'));
        EXPECT_TRUE(einstellungen.contains(("PFAD:" + daten).toUtf8()));
        EXPECT_EQ(lies(jahr_2028), fall.jahr_2028);
        if (fall.erwartet == 2026) {
            EXPECT_EQ(lies(jahr_2027), fall.jahr_2027);
        }

        // The next start: the same year beside the refused one, with nothing said of a later year.
        meldungen.dialoge.clear();
        meldungen.antworten.clear();
        starten_mit_fenster();
        EXPECT_EQ(arbeitsjahr().gueltiges_jahr, fall.erwartet);
        texte.clear();
        knoepfe.clear();
        for (const meldungen::Dialog& d : meldungen.dialoge) {
            texte << d.text;
            knoepfe << d.knopf_ok;
        }
        EXPECT_EQ(knoepfe.count(knopf(2027)), 1) << texte.join('|').toStdString();
        EXPECT_FALSE(texte.contains(spaeter_gesagt)) << texte.join('|').toStdString();
        if (fall.erwartet == 2027) {
            EXPECT_NEAR(giro(), giro_b + spaet, 0.001);
        }
        meldungen.antworten = {Antwort::Ok, Antwort::Ok};
        strg_q();
        beendet = 0;
        programm_weg::weg();
        EXPECT_EQ(lies(jahr_2028), fall.jahr_2028);
    }
}

// B's 2027 carried a booking of 2026 into its opening balance already (typed in 2027 with a
// date of 30.12.2026); A's 2026 lacks it and holds a late booking of its own. A's start over
// B's 2027 cannot tell whether the same booking is in both: it names the account and the
// difference and asks. "Übertragen" carries it; the default "Nicht übertragen" (Return) and
// nobody leave 2027 as its file holds it.
TEST_F(Hauptfensterlauf, ALaterYearWhoseOpeningBalanceCarriedOldBookingsAlreadyAsksBeforeCarrying)
{
    Felder_dim::datumf->init(QStringLiteral("20261228"));
    jahr = 2026;
    fixture_anlegen(false);
    const QString alt = jahresdatei();
    const QString neu = ordner + QStringLiteral("KAVELO2027.kvd");
    const QByteArray a_2026 = lies(alt);
    const QByteArray einstellungen_a = lies(einstellungsdatei());
    Programm_menue leiste;
    const auto giro = [] { return arbeitsjahr().monat_out_bin(KD::k_konto, 1, KD::k_pos_kontostand, QString()); };

    Hauptfenster_timer::pruef_datum = QStringLiteral("20270105");
    starten_mit_fenster();
    ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
    const double vor_dem_vorjahr = giro();
    buchen(QStringLiteral("Nachtrag von B"), QStringLiteral("7,00"), QStringLiteral("30.12.2026"));
    const double giro_b = giro();
    ASSERT_NEAR(std::abs(giro_b - vor_dem_vorjahr), 7.0, 0.001);
    meldungen.antworten = {Antwort::Ok, Antwort::Ok};
    strg_q();
    ASSERT_EQ(beendet, 1);
    beendet = 0;
    programm_weg::weg();
    const QByteArray b_2027 = lies(neu);

    struct Fall {
        const char* name;
        std::deque<Antwort> antworten;
        bool niemand = false;
        bool getragen = false;
    };
    const Fall faelle[] = {
        // The later year's notice, then the question.
        {"Übertragen", {Antwort::Ok, Antwort::Alternativ}, false, true},
        {"Return", {Antwort::Ok, Antwort::Ok}},
        {"niemand antwortet", {}, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        schreibe(alt, a_2026);
        QFile::remove(neu);
        schreibe(einstellungsdatei(), einstellungen_a);
        meldungen.dialoge.clear();
        meldungen.antworten.clear();
        Hauptfenster_timer::pruef_datum = QStringLiteral("20261229");
        starten_mit_fenster();
        ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2026);
        const double vorher = giro();
        buchen(QStringLiteral("Nachzügler"), QStringLiteral("12,34"));
        const double spaet = giro() - vorher;
        meldungen.antworten = {Antwort::Ok, Antwort::Ok};
        strg_q();
        ASSERT_EQ(beendet, 1);
        beendet = 0;
        programm_weg::weg();
        schreibe(neu, b_2027);

        meldungen.dialoge.clear();
        meldungen.antworten = fall.antworten;
        // Nobody answers at the question only: the start itself is someone's.
        std::optional<Meldungen_mit_eingriff> eingriff;
        if (fall.niemand)
            eingriff.emplace(meldungen, [](const meldungen::Dialog& d) -> std::optional<Antwort> {
                if (d.knopf_alternativ == allgemeine_text_definitionen::k_txt_vortrag_uebertragen())
                    meldungen::niemand_antwortet();
                return std::nullopt;
            });
        Hauptfenster_timer::pruef_datum = QStringLiteral("20270105");
        starten_mit_fenster();
        eingriff.reset();
        meldungen::jemand_antwortet();
        ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
        const double unterschied = waehrungsverwaltung::runde(vor_dem_vorjahr + spaet - giro_b, 2);
        const QString gefragt = allgemeine_text_definitionen::k_txt_vortrag_unsicher().arg(
            QStringLiteral("2027"), QStringLiteral("2026"),
            QStringLiteral("Giro %1 EUR").arg(Dienstprogramme::betrag_systemform(unterschied)));
        QStringList texte;
        for (const meldungen::Dialog& d : meldungen.dialoge) {
            texte << d.text;
            if (d.text == gefragt) {
                EXPECT_EQ(d.knopf_ok, allgemeine_text_definitionen::k_txt_vortrag_nicht_uebertragen());
            }
        }
        EXPECT_EQ(texte.count(gefragt), 1) << texte.join('|').toStdString();
        EXPECT_NEAR(giro(), fall.getragen ? giro_b + unterschied : giro_b, 0.001);
        meldungen.antworten = {Antwort::Ok, Antwort::Ok};
        strg_q();
        beendet = 0;
        programm_weg::weg();
        if (!fall.getragen) {
            EXPECT_EQ(lies(neu).count("Nachz"), 0);
        }
    }
}

// A last ran before 28.12.2026: its 2026 holds the monthly rent order as due. B's year change on
// 05.01.2027 booked the December rent into its 2026 and into 2027's opening balance, and B booked
// 12,34 in 2027. Wherever A meets that 2027 (at a start on either side of the year's end, at
// midnight, at a folder change) with Return at every question, A's 2026 is brought to its end
// first: the rent is booked there once and its file holds it at once; 2027 stays as B left it,
// Giro −512,34, and nothing is asked or said about its opening balances. A start over the same
// 2026 beside a cut 2027 goes on in 2026 and books the rent no second time.
TEST_F(Hauptfensterlauf, ALaterYearIsComparedWithTheOldYearBroughtToItsEndFirst)
{
    Felder_dim::datumf->init(QStringLiteral("20261220"));
    jahr = 2026;
    const QString miete = QStringLiteral("Miete Dauerauftrag");
    vor_dem_speichern = [&miete](KAVELO_daten& d) {
        start_dateien::monatlicher_auftrag(d, 20261228, 1, 2, 500.0, miete);
    };
    fixture_anlegen(false);
    const QString alt = jahresdatei();
    const QString neu = ordner + QStringLiteral("KAVELO2027.kvd");
    const QByteArray a_2026 = lies(alt);
    const QByteArray einstellungen_a = lies(einstellungsdatei());
    Programm_menue leiste;
    const auto giro = [] { return arbeitsjahr().monat_out_bin(KD::k_konto, 1, KD::k_pos_kontostand, QString()); };
    // The booking lines of the rent in a year file.
    const auto mieten_in = [&miete](const QByteArray& datei) {
        int n = 0;
        for (const QByteArray& z : datei.split('\r'))
            n += z.startsWith("B\t") && z.contains(miete.toUtf8());
        return n;
    };

    // B: the start's year change, 12,34 booked in 2027, Ctrl+Q › "Speichern".
    Hauptfenster_timer::pruef_datum = QStringLiteral("20270105");
    starten_mit_fenster();
    ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
    buchen(QStringLiteral("Neujahrsbrot"), QStringLiteral("12,34"));
    ASSERT_NEAR(giro(), -512.34, 0.001);
    meldungen.antworten = {Antwort::Ok, Antwort::Ok};
    strg_q();
    ASSERT_EQ(beendet, 1);
    beendet = 0;
    programm_weg::weg();
    const QByteArray b_2027 = lies(neu);
    ASSERT_EQ(mieten_in(lies(alt)), 1);
    ASSERT_EQ(mieten_in(a_2026), 0);

    enum class Weg { Start, Mitternacht, Ordnerwechsel };
    struct Fall {
        const char* name;
        Weg weg;
        const char* uhr;
    };
    const Fall faelle[] = {
        {"Start am 29.12.2026", Weg::Start, "20261229"},
        {"Start am 05.01.2027", Weg::Start, "20270105"},
        {"Mitternacht", Weg::Mitternacht, "20261227"},
        {"Ordnerwechsel", Weg::Ordnerwechsel, "20261230"},
    };
    const QString sync = heim.filePath(QStringLiteral("Sync")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(sync));
    const QString anfang = allgemeine_text_definitionen::k_txt_vortrag_unsicher().left(30);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString jahr_2026 = fall.weg == Weg::Ordnerwechsel ? sync + QStringLiteral("KAVELO2026.kvd") : alt;
        schreibe(alt, a_2026);
        schreibe(einstellungsdatei(), einstellungen_a);
        meldungen.dialoge.clear();
        meldungen.antworten.clear();
        Hauptfenster_timer::pruef_datum = QString::fromLatin1(fall.uhr);
        if (fall.weg == Weg::Start) {
            schreibe(neu, b_2027);
            starten_mit_fenster();
        } else if (fall.weg == Weg::Mitternacht) {
            // Asleep from 27.12. until after midnight: nothing booked the rent meanwhile.
            QFile::remove(neu);
            starten_mit_fenster();
            ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2026);
            schreibe(neu, b_2027);
            QTimer* takt = Haushalts_window::instanz()->datum_ueberpruefung_qt;
            ASSERT_TRUE(QTest::qWaitFor([takt] { return takt->isActive(); }, 5000));
            Hauptfenster_timer::pruef_datum = QStringLiteral("20270101");
            QMetaObject::invokeMethod(takt, "timeout");
        } else {
            zum_ordner_beider_jahre(sync, a_2026, b_2027, alt, a_2026, neu, einstellungen_a);
            ASSERT_FALSE(HasFatalFailure());
        }
        ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
        if (fall.weg != Weg::Start) {
            // On the day B booked, as B's balance was taken.
            Hauptfenster_timer::pruef_datum = QStringLiteral("20270105");
            QMetaObject::invokeMethod(Haushalts_window::instanz()->datum_ueberpruefung_qt, "timeout");
        }
        EXPECT_NEAR(giro(), -512.34, 0.001);
        QStringList texte;
        for (const meldungen::Dialog& d : meldungen.dialoge)
            texte << d.text;
        EXPECT_TRUE(texte.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(anfang))).isEmpty())
            << texte.join('|').toStdString();
        // Written before anything was compared.
        EXPECT_EQ(mieten_in(lies(jahr_2026)), 1);
        meldungen.antworten = {Antwort::Ok, Antwort::Ok};
        strg_q();
        EXPECT_EQ(beendet, 1);
        beendet = 0;
        programm_weg::weg();
        EXPECT_EQ(mieten_in(lies(jahr_2026)), 1);

        // That 2026 beside a cut 2027: "Im Jahr 2026 weiterarbeiten" books nothing again.
        schreibe(alt, lies(jahr_2026));
        schreibe(neu, b_2027.left(b_2027.size() / 2));
        QFile::remove(ordner + QStringLiteral("KAVELO2027.kvb"));
        schreibe(einstellungsdatei(), einstellungen_a);
        meldungen.dialoge.clear();
        meldungen.antworten.clear();
        Hauptfenster_timer::pruef_datum = QStringLiteral("20261230");
        starten_mit_fenster();
        ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2026);
        EXPECT_EQ(buchungen_mit(miete), 1);
        EXPECT_NEAR(giro(), -500.0, 0.001);
        meldungen.antworten = {Antwort::Ok, Antwort::Ok};
        strg_q();
        beendet = 0;
        programm_weg::weg();
        EXPECT_EQ(mieten_in(lies(alt)), 1);
        QFile::remove(sync + QStringLiteral("KAVELO2026.kvd"));
        QFile::remove(sync + QStringLiteral("KAVELO2027.kvd"));
    }
}

// B made 2027 and then 2028 by its year changes while A still works in 2026. A's start over the
// folder works in 2028 and says, with the later year, that 2028 was not compared with 2026, which
// it does not follow directly, and what A must type again there; A's 2026 and B's 2027 stay as
// their files hold them.
TEST_F(Hauptfensterlauf, ALaterYearTwoYearsAheadSaysItIsNotComparedWithTheSettingsYear)
{
    Felder_dim::datumf->init(QStringLiteral("20261228"));
    jahr = 2026;
    fixture_anlegen(false);
    const QString alt = jahresdatei();
    const QString neu = ordner + QStringLiteral("KAVELO2027.kvd");
    const QString neu_2028 = ordner + QStringLiteral("KAVELO2028.kvd");
    const QByteArray a_2026 = lies(alt);
    const QByteArray einstellungen_a = lies(einstellungsdatei());
    Programm_menue leiste;
    Jahre_von_b b;
    b_wechselt_nach_2027(alt, neu, b);
    ASSERT_FALSE(HasFatalFailure());
    Hauptfenster_timer::pruef_datum = QStringLiteral("20280105");
    starten_mit_fenster();
    ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2028);
    meldungen.antworten = {Antwort::Ok, Antwort::Ok};
    strg_q();
    ASSERT_EQ(beendet, 1);
    beendet = 0;
    programm_weg::weg();
    const QByteArray b_2027 = lies(neu);

    schreibe(alt, a_2026);
    schreibe(einstellungsdatei(), einstellungen_a);
    meldungen.dialoge.clear();
    meldungen.antworten.clear();
    Hauptfenster_timer::pruef_datum = QStringLiteral("20280106");
    starten_mit_fenster();
    ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2028);
    const QString gesagt =
        App_texte::k_txt_neueres_jahr_im_ordner().arg(QStringLiteral("2028"), QStringLiteral("2026")) + QLatin1Char(' ') +
        App_texte::k_txt_neueres_jahr_nicht_verglichen().arg(QStringLiteral("2028"), QStringLiteral("2026"));
    QStringList texte;
    for (const meldungen::Dialog& d : meldungen.dialoge)
        texte << d.text;
    EXPECT_EQ(texte.count(gesagt), 1) << texte.join('|').toStdString();
    meldungen.antworten = {Antwort::Ok, Antwort::Ok};
    strg_q();
    EXPECT_EQ(beendet, 1);
    beendet = 0;
    programm_weg::weg();
    EXPECT_EQ(lies(alt), a_2026);
    EXPECT_EQ(lies(neu), b_2027);
    EXPECT_TRUE(QFile::exists(neu_2028));
}

// B made 2027 by the year change from 2026 with its monthly order Wochenmarkt; A, still in 2026,
// then adds the order Stromabschlag. A later year taken from the folder (at the start, at
// midnight, at a folder change) names the order once with its amount, and nothing of
// Wochenmarkt, which B's 2027 booked on. "Übernehmen" takes it into 2027; "Nicht übernehmen"
// leaves 2027 as its file holds it (an order B deleted stays deleted); with nobody to answer,
// 2027 stays as it is and 2026's file keeps the order. At midnight 2026's file holds it from
// the change's write on. Wochenmarkt changed by A in 2026 instead is named as changed there and
// taken in with 2027's next date.
TEST_F(Hauptfensterlauf, ALaterYearTakenFromTheFolderNamesTheOldYearsStandingOrdersItLacks)
{
    Felder_dim::datumf->init(QStringLiteral("20261228"));
    jahr = 2026;
    vor_dem_speichern = [](KAVELO_daten& d) {
        index_datum& auftrag = *d.dauerauftraegen.front();
        auftrag.datum = 20261205;
        auftrag.dauerauftrags_wiederholung = 1;
    };
    fixture_anlegen(true);
    const QString alt = jahresdatei();
    const QString neu = ordner + QStringLiteral("KAVELO2027.kvd");
    const QByteArray a_2026 = lies(alt);
    const QByteArray einstellungen_a = lies(einstellungsdatei());
    Programm_menue leiste;
    const QString strom = QStringLiteral("Stromabschlag");
    const auto auftraege_mit = [](const QString& text) {
        int n = 0;
        for (const auto& a : arbeitsjahr().dauerauftraegen)
            if (a && a->e_text == text) ++n;
        return n;
    };

    // B: the start's year change, Ctrl+Q › "Speichern".
    Hauptfenster_timer::pruef_datum = QStringLiteral("20270105");
    starten_mit_fenster();
    ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
    ASSERT_EQ(auftraege_mit(QStringLiteral("Wochenmarkt")), 1);
    meldungen.antworten = {Antwort::Ok, Antwort::Ok};
    strg_q();
    ASSERT_EQ(beendet, 1);
    beendet = 0;
    programm_weg::weg();
    const QByteArray b_2027 = lies(neu);
    ASSERT_FALSE(b_2027.contains("Stromabschlag"));

    enum class Weg { Start, Mitternacht, Ordnerwechsel };
    struct Fall {
        const char* name;
        Weg weg;
        Antwort antwort;
        bool niemand = false;
        bool aendern = false;
    };
    const Fall faelle[] = {
        {"Start, Übernehmen", Weg::Start, Antwort::Ok},
        {"Mitternacht, Übernehmen", Weg::Mitternacht, Antwort::Ok},
        {"Ordnerwechsel, Übernehmen", Weg::Ordnerwechsel, Antwort::Ok},
        {"Start, Nicht übernehmen", Weg::Start, Antwort::Abbruch},
        {"Mitternacht, niemand antwortet", Weg::Mitternacht, Antwort::Ok, true},
        {"Start, niemand antwortet", Weg::Start, Antwort::Ok, true},
        {"Mitternacht, geändert, Übernehmen", Weg::Mitternacht, Antwort::Ok, false, true},
    };
    const QString sync = heim.filePath(QStringLiteral("Sync")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(sync));
    const auto betrag_von = [](const QString& text) {
        for (const auto& a : arbeitsjahr().dauerauftraegen)
            if (a && a->e_text == text) return std::pair<double, int>(a->betraege[0], a->datum);
        return std::pair<double, int>(0.0, 0);
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString name = fall.aendern ? QStringLiteral("Wochenmarkt") : strom;
        const QString gefragt = allgemeine_text_definitionen::k_txt_auftraege_fehlen().arg(
            QStringLiteral("2027"), QStringLiteral("2026"),
            QStringLiteral("%1 %2 EUR").arg(name, Dienstprogramme::betrag_systemform(fall.aendern ? 45.0 : 85.0)) +
                (fall.aendern ? QStringLiteral(" (%1)").arg(allgemeine_text_definitionen::k_txt_auftrag_dort_anders())
                              : QString()));
        const bool mitternacht = fall.weg == Weg::Mitternacht;
        // A in 2026, before B's 2027 is there.
        schreibe(alt, a_2026);
        QFile::remove(neu);
        schreibe(einstellungsdatei(), einstellungen_a);
        meldungen.dialoge.clear();
        meldungen.antworten.clear();
        Hauptfenster_timer::pruef_datum = QString::fromLatin1(mitternacht ? "20261231" : "20261229");
        starten_mit_fenster();
        ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2026);
        schreibe(neu, b_2027);
        if (fall.aendern) {
            for (const auto& a : arbeitsjahr().dauerauftraegen)
                if (a && a->e_text == name) a->betraege[0] = 45.0;
            arbeitsjahr().dauer_speicher_flag = arbeitsjahr().speicher_flag = true;
        } else {
            auto auftrag = start_dateien::buchung(arbeitsjahr(), 20270110, 1, 3, 85.0, strom);
            auftrag->dauerauftrags_wiederholung = 1;
            arbeitsjahr().uebernehme_dauerauftrag(auftrag);
        }

        std::optional<Meldungen_mit_eingriff> eingriff;
        eingriff.emplace(meldungen, [&fall](const meldungen::Dialog& d) -> std::optional<Antwort> {
            if (d.knopf_ok != allgemeine_text_definitionen::k_txt_auftraege_uebernehmen())
                return std::nullopt;
            if (fall.niemand)
                meldungen::niemand_antwortet();
            return fall.antwort;
        });
        if (mitternacht) {
            QTimer* takt = Haushalts_window::instanz()->datum_ueberpruefung_qt;
            ASSERT_TRUE(QTest::qWaitFor([takt] { return takt->isActive(); }, 5000));
            meldungen.dialoge.clear();
            Hauptfenster_timer::pruef_datum = QStringLiteral("20270101");
            QMetaObject::invokeMethod(takt, "timeout");
            // From the change's writes on, 2026's file holds the order.
            EXPECT_TRUE(lies(alt).contains(name.toUtf8()));
        } else {
            eingriff.reset();
            meldungen.antworten = {Antwort::Ok, Antwort::Ok};
            strg_q();
            ASSERT_EQ(beendet, 1);
            beendet = 0;
            programm_weg::weg();
            ASSERT_TRUE(lies(alt).contains("Stromabschlag"));
            meldungen.dialoge.clear();
            meldungen.antworten.clear();
            eingriff.emplace(meldungen, [&fall](const meldungen::Dialog& d) -> std::optional<Antwort> {
                if (d.knopf_ok != allgemeine_text_definitionen::k_txt_auftraege_uebernehmen())
                    return std::nullopt;
                if (fall.niemand)
                    meldungen::niemand_antwortet();
                return fall.antwort;
            });
            Hauptfenster_timer::pruef_datum = QStringLiteral("20261230");
            if (fall.weg == Weg::Start) {
                starten_mit_fenster();
            } else {
                // Both years in another folder; A, still in 2026 on its own folder, changes to it.
                zum_ordner_beider_jahre(sync, lies(alt), b_2027, alt, a_2026, neu, einstellungen_a);
                ASSERT_FALSE(HasFatalFailure());
            }
        }
        eingriff.reset();
        meldungen::jemand_antwortet();
        ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
        QStringList texte;
        for (const meldungen::Dialog& d : meldungen.dialoge)
            texte << d.text;
        EXPECT_EQ(texte.count(gefragt), 1) << texte.join('|').toStdString();
        const bool getragen = fall.antwort == Antwort::Ok && !fall.niemand;
        EXPECT_EQ(auftraege_mit(strom), getragen && !fall.aendern ? 1 : 0);
        EXPECT_EQ(auftraege_mit(QStringLiteral("Wochenmarkt")), 1);
        // Changed: A's amount, on the date B's 2027 has booked it up to.
        if (fall.aendern) {
            EXPECT_EQ(betrag_von(name), (std::pair<double, int>(45.0, 20270205)));
        }
        const QString jahr_2026 = fall.weg == Weg::Ordnerwechsel ? sync + QStringLiteral("KAVELO2026.kvd") : alt;
        const QString jahr_2027 = fall.weg == Weg::Ordnerwechsel ? sync + QStringLiteral("KAVELO2027.kvd") : neu;
        meldungen.antworten = {Antwort::Ok, Antwort::Ok};
        strg_q();
        EXPECT_EQ(beendet, 1);
        beendet = 0;
        programm_weg::weg();
        EXPECT_EQ(lies(jahr_2027).contains("Stromabschlag"), getragen && !fall.aendern);
        // Not chosen away: the old year's file still holds it.
        if (fall.antwort == Antwort::Ok) {
            EXPECT_TRUE(lies(jahr_2026).contains(name.toUtf8()));
        }

        // Taken in: the next start finds nothing to ask.
        if (getragen) {
            meldungen.dialoge.clear();
            Hauptfenster_timer::pruef_datum = QStringLiteral("20270106");
            starten_mit_fenster();
            EXPECT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
            EXPECT_EQ(auftraege_mit(name), 1);
            if (fall.aendern) {
                EXPECT_EQ(betrag_von(name).first, 45.0);
            }
            for (const meldungen::Dialog& d : meldungen.dialoge)
                EXPECT_NE(d.text, gefragt);
            meldungen.antworten = {Antwort::Ok, Antwort::Ok};
            strg_q();
            beendet = 0;
            programm_weg::weg();
        }
        if (fall.weg == Weg::Ordnerwechsel) {
            QFile::remove(sync + QStringLiteral("KAVELO2026.kvd"));
            QFile::remove(sync + QStringLiteral("KAVELO2027.kvd"));
        }
    }
}

// The household's two computers over copies of one data folder. A's year change makes 2027
// with Handyvertrag and Sparrate (Giro to Kasse); B, still in 2026, adds Zeitschrift by Ctrl+T,
// so each year numbers its orders otherwise. B meets A's 2027: the question names Zeitschrift
// alone, not as changed there; "Übernehmen" adds it with its own first date beside A's two
// orders, which keep theirs; "Nicht übernehmen" leaves A's 2027 as it is.
TEST_F(Hauptfensterlauf, TakingTheOldYearsOrdersIntoALaterYearKeepsThatYearsOwnOrdersAndEachDate)
{
    Felder_dim::datumf->init(QStringLiteral("20261220"));
    jahr = 2026;
    vor_dem_speichern = [](KAVELO_daten& d) {
        start_dateien::monatlicher_auftrag(d, 20261228, 1, 3, 29.99, QStringLiteral("Handyvertrag"));
        auto spar = start_dateien::buchung(d, 20270105, 1, 0, 1000.0, QStringLiteral("Sparrate"));
        spar->z_konto = d.konton[2]->nr;
        spar->dauerauftrags_wiederholung = 1;
        d.uebernehme_dauerauftrag(spar);
    };
    fixture_anlegen(false);
    const QString alt = jahresdatei();
    const QString neu = ordner + QStringLiteral("KAVELO2027.kvd");
    const QByteArray a_2026 = lies(alt);
    const QByteArray einstellungen = lies(einstellungsdatei());
    Programm_menue leiste;
    const auto auftraege = [] {
        QStringList liste;
        for (const auto& a : arbeitsjahr().dauerauftraegen)
            if (a) liste << QStringLiteral("%1 %2").arg(a->e_text.text()).arg(a->datum);
        liste.sort();
        return liste;
    };
    const auto ende = [this] {
        meldungen.antworten = {Antwort::Ok, Antwort::Ok};
        strg_q();
        QStringList t;
        for (const meldungen::Dialog& d : meldungen.dialoge)
            t << d.text + QStringLiteral(" [") + d.knopf_ok + QStringLiteral("]");
        ASSERT_EQ(beendet, 1) << t.join('\n').toStdString();
        beendet = 0;
        programm_weg::weg();
    };

    // A: the start's year change on 10.01.2027, Ctrl+Q › "Speichern".
    Hauptfenster_timer::pruef_datum = QStringLiteral("20270110");
    starten_mit_fenster();
    ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
    ASSERT_EQ(auftraege(), QStringList({"Handyvertrag 20270128", "Sparrate 20270205"}));
    ende();
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray a_2027 = lies(neu);

    // B, on the same 2026 without A's 2027: Zeitschrift 9,90 monthly from 15.01.2027 by Ctrl+T.
    schreibe(alt, a_2026);
    QFile::remove(neu);
    schreibe(einstellungsdatei(), einstellungen);
    Hauptfenster_timer::pruef_datum = QStringLiteral("20261229");
    starten_mit_fenster();
    ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2026);
    Haushalts_window* w = Haushalts_window::instanz();
    ASSERT_TRUE(fenster_frist::belichtet(w));
    menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_T);
    QPointer<dauer_eingabe> f = dauer_eingabe::offene_instanz();
    ASSERT_NE(f, nullptr);
    tasten::tippen(f->Datumeingabe, QStringLiteral("15.01.2027"));
    tasten::tippen(f->Texteingabe, QStringLiteral("Zeitschrift"));
    tasten::tippen(f->Betragseingabe, QStringLiteral("9,90"));
    dauer_eingabe::waehlen(f->Quellkonto, 0);
    dauer_eingabe::waehlen(f->Haushaltstyp, 2);
    tasten::tippen(f->wiederholung_alle, QStringLiteral("1"));
    f->monat_tag_wahl->setCurrentIndex(0);
    QTest::mouseClick(f->Eingabe_ok, Qt::LeftButton);
    f->close();
    QApplication::processEvents();
    ASSERT_EQ(auftraege(), QStringList({"Handyvertrag 20270128", "Sparrate 20270105", "Zeitschrift 20270115"}));
    ende();
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray b_2026 = lies(alt);
    const QByteArray b_einstellungen = lies(einstellungsdatei());

    const QString gefragt = allgemeine_text_definitionen::k_txt_auftraege_fehlen().arg(
        QStringLiteral("2027"), QStringLiteral("2026"),
        QStringLiteral("Zeitschrift %1 EUR").arg(Dienstprogramme::betrag_systemform(9.9)));
    for (const Antwort antwort : {Antwort::Ok, Antwort::Abbruch}) {
        SCOPED_TRACE(antwort == Antwort::Ok ? "Übernehmen" : "Nicht übernehmen");
        // A's 2027 copied into B's folder; B starts on 30.12.2026.
        schreibe(alt, b_2026);
        schreibe(neu, a_2027);
        schreibe(einstellungsdatei(), b_einstellungen);
        meldungen.dialoge.clear();
        meldungen.antworten.clear();
        std::optional<Meldungen_mit_eingriff> eingriff;
        eingriff.emplace(meldungen, [antwort](const meldungen::Dialog& d) -> std::optional<Antwort> {
            if (d.knopf_ok != allgemeine_text_definitionen::k_txt_auftraege_uebernehmen())
                return std::nullopt;
            return antwort;
        });
        Hauptfenster_timer::pruef_datum = QStringLiteral("20261230");
        starten_mit_fenster();
        eingriff.reset();
        ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
        QStringList texte;
        for (const meldungen::Dialog& d : meldungen.dialoge)
            if (d.knopf_ok == allgemeine_text_definitionen::k_txt_auftraege_uebernehmen()) texte << d.text;
        EXPECT_EQ(texte, QStringList{gefragt});
        const QStringList erwartet = antwort == Antwort::Ok
                                         ? QStringList({"Handyvertrag 20270128", "Sparrate 20270205", "Zeitschrift 20270115"})
                                         : QStringList({"Handyvertrag 20270128", "Sparrate 20270205"});
        EXPECT_EQ(auftraege(), erwartet);
        ende();
        ASSERT_FALSE(HasFatalFailure());

        // What 2027's file holds: the next start finds it so and asks nothing.
        meldungen.dialoge.clear();
        Hauptfenster_timer::pruef_datum = QStringLiteral("20261231");
        starten_mit_fenster();
        ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
        EXPECT_EQ(auftraege(), erwartet);
        std::set<int> nummern;
        for (const auto& a : arbeitsjahr().dauerauftraegen)
            nummern.insert(a->record_nr);
        EXPECT_EQ(nummern.size(), arbeitsjahr().dauerauftraegen.size());
        if (antwort == Antwort::Ok) {
            for (const meldungen::Dialog& d : meldungen.dialoge)
                EXPECT_NE(d.text, gefragt);
        }
        ende();
        ASSERT_FALSE(HasFatalFailure());
    }
}

// A's year change makes 2027 from a 2026 of two accounts and two items; B, on that 2026 without
// A's 2027, adds the account Sparbuch and the item Verein with orders on them (to it, from it,
// on the item), and, in the first case, Zeitschrift on what both years have. B meets A's 2027:
// each order on what 2027 lacks is named so, "Übernehmen" takes Zeitschrift alone; where
// nothing can be taken, a notice says so, and 2026's file keeps the orders 2027 could not take.
// Once the orders fall due, 2027 holds no booking on an account or item it does not have, and
// its next start loads it whole.
TEST_F(Hauptfensterlauf, TakingTheOldYearsOrdersLeavesOutThoseOnAccountsOrItemsTheLaterYearLacks)
{
    namespace KD = Konstanten_definitionen;
    namespace T = allgemeine_text_definitionen;
    Felder_dim::datumf->init(QStringLiteral("20261220"));
    jahr = 2026;
    fixture_anlegen(false);
    const QString alt = jahresdatei();
    const QString neu = ordner + QStringLiteral("KAVELO2027.kvd");
    Programm_menue leiste;
    const auto ende = [this] {
        meldungen.antworten = {Antwort::Ok, Antwort::Ok};
        strg_q();
        ASSERT_EQ(beendet, 1);
        beendet = 0;
        programm_weg::weg();
    };
    Hauptfenster_timer::pruef_datum = QStringLiteral("20270110");
    starten_mit_fenster();
    ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
    ende();
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray a_2027 = lies(neu);

    const QString betrag = Dienstprogramme::betrag_systemform(50.0);
    const QString fehlend =
        QStringLiteral("Sparbuch %1 EUR (%2), Abhebung %3 EUR (%2), Verein %4 EUR (%5)")
            .arg(betrag, T::k_txt_auftrag_konto_fehlt_dort().arg(QStringLiteral("Sparbuch")),
                 Dienstprogramme::betrag_systemform(80.0), Dienstprogramme::betrag_systemform(20.0),
                 T::k_txt_auftrag_posten_fehlt_dort().arg(QStringLiteral("Verein")));
    for (const bool mit_zeitschrift : {true, false}) {
        SCOPED_TRACE(mit_zeitschrift ? "mit Zeitschrift" : "nur fehlende");
        vor_dem_speichern = [mit_zeitschrift](KAVELO_daten& d) {
            const int konto = d.neues_daten_item(KD::k_konto);
            d.konton[static_cast<std::size_t>(konto)]->waehrung = QStringLiteral("EUR");
            d.b_typ_in(KD::k_konto, konto, 0, QStringLiteral("Sparbuch"));
            const int posten = d.neues_daten_item(KD::k_haus);
            d.b_typ_in(KD::k_haus, posten, 0, QStringLiteral("Verein"));
            auto spar = start_dateien::buchung(d, 20270115, 1, 0, 50.0, QStringLiteral("Sparbuch"));
            spar->haushaltstyp = 0;
            spar->z_konto = d.konton[static_cast<std::size_t>(konto)]->nr;
            spar->dauerauftrags_wiederholung = 1;
            d.uebernehme_dauerauftrag(spar);
            start_dateien::monatlicher_auftrag(d, 20270116, konto, 3, 80.0, QStringLiteral("Abhebung"));
            start_dateien::monatlicher_auftrag(d, 20270117, 1, posten, 20.0, QStringLiteral("Verein"));
            if (mit_zeitschrift)
                start_dateien::monatlicher_auftrag(d, 20270118, 1, 3, 9.9, QStringLiteral("Zeitschrift"));
        };
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->init(QStringLiteral("20261220"));
        fixture_anlegen(false);
        ASSERT_FALSE(HasFatalFailure());
        schreibe(neu, a_2027);
        const QString gefragt = T::k_txt_auftraege_fehlen().arg(
            QStringLiteral("2027"), QStringLiteral("2026"),
            mit_zeitschrift
                ? fehlend + QStringLiteral(", Zeitschrift %1 EUR").arg(Dienstprogramme::betrag_systemform(9.9))
                : fehlend);
        // B starts on 30.12.2026 and answers "Übernehmen" where it is asked.
        meldungen.dialoge.clear();
        meldungen.antworten.clear();
        std::optional<Meldungen_mit_eingriff> eingriff;
        eingriff.emplace(meldungen, [](const meldungen::Dialog& d) -> std::optional<Antwort> {
            if (d.knopf_ok == T::k_txt_auftraege_uebernehmen())
                return Antwort::Ok;
            return std::nullopt;
        });
        Hauptfenster_timer::pruef_datum = QStringLiteral("20261230");
        starten_mit_fenster();
        eingriff.reset();
        ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
        std::vector<meldungen::Dialog> genannt;
        for (const meldungen::Dialog& d : meldungen.dialoge)
            if (d.text == gefragt)
                genannt.push_back(d);
        ASSERT_EQ(genannt.size(), 1u);
        // Nothing to choose where nothing can be taken.
        EXPECT_EQ(genannt[0].knopf_ok.isEmpty(), !mit_zeitschrift);
        EXPECT_EQ(genannt[0].knopf_abbruch.isEmpty(), !mit_zeitschrift);
        QStringList auftraege;
        for (const auto& a : arbeitsjahr().dauerauftraegen)
            if (a) auftraege << a->e_text.text();
        EXPECT_EQ(auftraege, mit_zeitschrift ? QStringList{QStringLiteral("Zeitschrift")} : QStringList{});
        ende();
        ASSERT_FALSE(HasFatalFailure());
        for (const char* text : {"Sparbuch", "Abhebung", "Verein"})
            EXPECT_TRUE(lies(alt).contains(text)) << text;

        // 10.02.2027: the orders fell due.
        meldungen.dialoge.clear();
        Hauptfenster_timer::pruef_datum = QStringLiteral("20270210");
        starten_mit_fenster();
        ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
        const auto gebucht = [] {
            QStringList liste;
            const KAVELO_daten& j = arbeitsjahr();
            for (const auto& b : j.index_feld) {
                if (!b) continue;
                EXPECT_NE(j.nr_zu_index(KD::k_konto, b->q_konto), 0) << b->e_text.text().toStdString();
                EXPECT_TRUE(b->z_konto == 0 || j.nr_zu_index(KD::k_konto, b->z_konto) != 0)
                    << b->e_text.text().toStdString();
                EXPECT_TRUE(b->haushaltstyp == 0 || j.nr_zu_index(KD::k_haus, b->haushaltstyp) != 0)
                    << b->e_text.text().toStdString();
                liste << QStringLiteral("%1 %2").arg(b->e_text.text()).arg(b->datum);
            }
            return liste;
        };
        const QStringList erwartet = mit_zeitschrift ? QStringList{QStringLiteral("Zeitschrift 20270118")} : QStringList{};
        EXPECT_EQ(gebucht(), erwartet);
        for (const meldungen::Dialog& d : meldungen.dialoge)
            EXPECT_NE(d.text, KD::fehler_txt_falsche_buchung());
        ende();
        ASSERT_FALSE(HasFatalFailure());

        // The next start loads 2027 whole: nothing to say.
        meldungen.dialoge.clear();
        Hauptfenster_timer::pruef_datum = QStringLiteral("20270211");
        starten_mit_fenster();
        ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
        EXPECT_FALSE(arbeitsjahr().laden_fehlgeschlagen);
        EXPECT_EQ(gebucht(), erwartet);
        QStringList texte;
        for (const meldungen::Dialog& d : meldungen.dialoge)
            texte << d.text;
        EXPECT_TRUE(texte.isEmpty()) << texte.join('|').toStdString();
        ende();
        ASSERT_FALSE(HasFatalFailure());
    }
}

// A's year change makes 2027 from a 2026 of two accounts; B, on that 2026 without A's 2027, adds
// the account Sparbuch and books onto it: from an item (no other balance differs) or from Giro
// (Giro's difference is carried). B's start over A's 2027 names Sparbuch with its closing
// balance as one 2027 lacks, in the balance notice where there is one, else in a notice of its
// own; nothing is carried for it, and 2027 gets no Sparbuch. A notice nobody answered (an end
// signal) is said again by the next start; after Ok the next start loads 2027 whole and is silent.
TEST_F(Hauptfensterlauf, AnOldYearsAccountTheLaterYearLacksIsNamedWithItsBalanceAndNotCarried)
{
    namespace KD = Konstanten_definitionen;
    namespace T = allgemeine_text_definitionen;
    Felder_dim::datumf->init(QStringLiteral("20261220"));
    jahr = 2026;
    gebucht = true;
    fixture_anlegen(false);
    const QString neu = ordner + QStringLiteral("KAVELO2027.kvd");
    Programm_menue leiste;
    const auto ende = [this] {
        meldungen.antworten = {Antwort::Ok, Antwort::Ok};
        strg_q();
        ASSERT_EQ(beendet, 1);
        beendet = 0;
        programm_weg::weg();
    };
    const auto giro = [] { return arbeitsjahr().monat_out_bin(KD::k_konto, 1, KD::k_pos_kontostand, QString()); };
    Hauptfenster_timer::pruef_datum = QStringLiteral("20270110");
    starten_mit_fenster();
    ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
    const double giro_a = giro();
    ende();
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray a_2027 = lies(neu);

    struct Fall {
        const char* name;
        bool von_giro;   // the booking goes from Giro to Sparbuch, else from an item onto Sparbuch
        bool niemand;    // an end signal closes what names Sparbuch
    };
    const Fall faelle[] = {
        {"vom Posten, Ok", false, false},
        {"vom Posten, niemand", false, true},
        {"vom Giro, Ok", true, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        vor_dem_speichern = [&fall](KAVELO_daten& d) {
            const int konto = d.neues_daten_item(KD::k_konto);
            d.konton[static_cast<std::size_t>(konto)]->waehrung = QStringLiteral("EUR");
            d.b_typ_in(KD::k_konto, konto, 0, QStringLiteral("Sparbuch"));
            auto b = start_dateien::buchung(d, 20261215, fall.von_giro ? 1 : konto, 2, 250.0, QStringLiteral("Sparen"));
            if (fall.von_giro) {
                b->haushaltstyp = 0;
                b->z_konto = d.konton[static_cast<std::size_t>(konto)]->nr;
            }
            EXPECT_TRUE(d.uebernehme_datensatz(b, Buchungsmodus::neu));
        };
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->init(QStringLiteral("20261220"));
        fixture_anlegen(false);
        ASSERT_FALSE(HasFatalFailure());
        vor_dem_speichern = nullptr;
        schreibe(neu, a_2027);
        const double sparbuch = fall.von_giro ? 250.0 : -250.0;
        const QString fehlt = T::k_txt_vortrag_konten_fehlen().arg(
            QStringLiteral("2027"), QStringLiteral("2026"),
            QStringLiteral("Sparbuch %1 EUR").arg(Dienstprogramme::betrag_systemform(sparbuch)));
        const QString gesagt =
            fall.von_giro ? T::k_txt_vortrag_angeglichen().arg(
                                QStringLiteral("2027"), QStringLiteral("2026"),
                                QStringLiteral("Giro %1 EUR").arg(Dienstprogramme::betrag_systemform(-250.0))) +
                                QLatin1Char(' ') + fehlt
                          : fehlt;
        const auto gezeigt = [this] {
            QStringList texte;
            for (const meldungen::Dialog& d : meldungen.dialoge)
                texte << d.text;
            return texte;
        };
        const auto genannt = [&gesagt, &gezeigt, this] {
            const QStringList texte = gezeigt();
            EXPECT_EQ(texte.count(gesagt), 1) << texte.join('|').toStdString();
            for (const meldungen::Dialog& d : meldungen.dialoge)
                if (d.text == gesagt) {
                    EXPECT_TRUE(d.knopf_abbruch.isEmpty() && d.knopf_alternativ.isEmpty());
                    EXPECT_TRUE(d.erklaerung.endsWith(T::k_txt_vortrag_konten_fehlen_erklaerung().arg(
                        QStringLiteral("2027"), QStringLiteral("2026"))));
                }
            // Nothing else names Sparbuch: not as a difference carried, nor twice.
            EXPECT_EQ(texte.join('|').count(QStringLiteral("Sparbuch")), 1) << texte.join('|').toStdString();
        };
        // B starts on 30.12.2026 over A's 2027.
        meldungen.dialoge.clear();
        meldungen.antworten.clear();
        std::optional<Meldungen_mit_eingriff> eingriff;
        if (fall.niemand)
            eingriff.emplace(meldungen, [&gesagt](const meldungen::Dialog& d) -> std::optional<Antwort> {
                if (d.text == gesagt)
                    meldungen::niemand_antwortet();
                return std::nullopt;
            });
        Hauptfenster_timer::pruef_datum = QStringLiteral("20261230");
        starten_mit_fenster();
        eingriff.reset();
        meldungen::jemand_antwortet();
        ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
        genannt();
        const double giro_2027 = fall.von_giro ? giro_a - 250.0 : giro_a;
        EXPECT_NEAR(giro(), giro_2027, 0.001);
        EXPECT_EQ(arbeitsjahr().nr_zu_index(KD::k_konto, 3), 0);
        ende();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_FALSE(lies(neu).contains("Sparbuch"));

        if (fall.niemand) {
            // Nobody answered: the settings still name 2026, and the next start says it again.
            meldungen.dialoge.clear();
            Hauptfenster_timer::pruef_datum = QStringLiteral("20261230");
            starten_mit_fenster();
            ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
            genannt();
            EXPECT_NEAR(giro(), giro_2027, 0.001);
            ende();
            ASSERT_FALSE(HasFatalFailure());
        }

        // Told: the next start loads 2027 whole and says nothing.
        meldungen.dialoge.clear();
        Hauptfenster_timer::pruef_datum = QStringLiteral("20270111");
        starten_mit_fenster();
        ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
        EXPECT_FALSE(arbeitsjahr().laden_fehlgeschlagen);
        EXPECT_NEAR(giro(), giro_2027, 0.001);
        EXPECT_TRUE(gezeigt().isEmpty()) << gezeigt().join('|').toStdString();
        ende();
        ASSERT_FALSE(HasFatalFailure());
    }
}

// A data folder change to a folder whose 2026 is whole beside a 2027 file that holds no year
// (empty, one line) or that the program refuses (damaged, without its basic-data line; cut, with
// it): the one that holds no year is passed over, said once, and the change goes into the
// folder's 2026; a refused one is said with what the user can do, "Im Jahr 2026 weiterarbeiten"
// goes into the folder's 2026 beside it, "Abbrechen" leaves the old folder in force. The 2027
// file stays as it was.
TEST_F(Hauptfensterlauf, AFolderChangeOverALaterYearThatHoldsNoYearOrIsRefusedGoesOnInTheWorkingYear)
{
    Felder_dim::datumf->init(QStringLiteral("20261228"));
    jahr = 2026;
    const QString a = ordner;
    ordner = heim.filePath(QStringLiteral("Neu")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(ordner));
    zweites_konto = QStringLiteral("Konto B");
    fixture_anlegen(false);
    const QString b = ordner;
    const QByteArray gut_b = lies(jahresdatei());
    const QString neu = b + QStringLiteral("KAVELO2027.kvd");
    ordner = a;
    zweites_konto = QStringLiteral("Kasse");
    Felder_dim::datumf = std::make_unique<Datum>();
    Felder_dim::datumf->init(QStringLiteral("20261228"));
    fixture_anlegen(false);
    const QByteArray einstellungen = lies(einstellungsdatei());
    const QByteArray jahr_a = lies(jahresdatei());

    enum class Erwartet { Uebergangen, Weiter, Abgebrochen };
    struct Fall {
        const char* name;
        QByteArray datei;
        std::deque<Antwort> antworten;
        Erwartet erwartet;
    };
    const QByteArray beschaedigt = QByteArray("X\tkein Jahr\r").repeated(20);
    const Fall faelle[] = {
        {"leer", {}, {}, Erwartet::Uebergangen},
        {"eine Zeile", gut_b.left(gut_b.indexOf('\r') + 1), {}, Erwartet::Uebergangen},
        {"beschädigt", beschaedigt, {Antwort::Ok}, Erwartet::Weiter},
        {"beschädigt, abgebrochen", beschaedigt, {Antwort::Abbruch}, Erwartet::Abgebrochen},
        {"abgeschnitten", gut_b.left(gut_b.size() * 6 / 10), {Antwort::Ok, Antwort::Ok}, Erwartet::Weiter},
        {"abgeschnitten, abgebrochen", gut_b.left(gut_b.size() * 6 / 10), {Antwort::Ok, Antwort::Abbruch},
         Erwartet::Abgebrochen},
    };
    const QString weiter_knopf = App_texte::k_txt_im_jahr_weiterarbeiten().arg(QStringLiteral("2026"));
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        schreibe(a + QStringLiteral("KAVELO2026.kvd"), jahr_a);
        schreibe(b + QStringLiteral("KAVELO2026.kvd"), gut_b);
        schreibe(neu, fall.datei);
        schreibe(einstellungsdatei(), einstellungen);
        Hauptfenster_timer::pruef_datum = QStringLiteral("20261229");
        Haushalts_window::als_hauptfenster_einrichten();
        Programm_menue leiste;
        starten();
        Haushalts_window* w = Haushalts_window::instanz();
        ASSERT_NE(w, nullptr);
        QPointer<Einstellungen> e = einstellungen_oeffnen();
        ASSERT_NE(e, nullptr);
        meldungen.dialoge.clear();
        meldungen.ordner = {b};
        QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
        ASSERT_EQ(e->Verzeichnis->text(), b);
        meldungen.antworten = fall.antworten;
        QTimer::singleShot(0, [] {
            if (gueltige_daten_gefunden* f = gueltige_daten_gefunden::instanz(); f && f->isVisible())
                QTest::mouseClick(f->PushButton2, Qt::LeftButton);
        });
        QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        QStringList texte, knoepfe;
        for (const meldungen::Dialog& d : meldungen.dialoge) {
            texte << d.text;
            knoepfe << d.knopf_ok;
        }
        const QString gesagt = texte.join('|');
        EXPECT_EQ(texte.count(App_texte::k_txt_leere_jahresdatei_uebergangen().arg(QStringLiteral("\"%1\"").arg(neu),
                                                                                   QStringLiteral("2026"))),
                  fall.erwartet == Erwartet::Uebergangen ? 1 : 0)
            << gesagt.toStdString();
        EXPECT_EQ(knoepfe.count(weiter_knopf), fall.erwartet == Erwartet::Uebergangen ? 0 : 1) << gesagt.toStdString();
        EXPECT_FALSE(texte.contains(App_texte::k_txt_ordnerwechsel_jahr_abgelehnt().arg(neu, a))) << gesagt.toStdString();
        const bool gewechselt = fall.erwartet != Erwartet::Abgebrochen;
        EXPECT_EQ(Felder_dim::grunddatei_pfad, gewechselt ? b : a);
        EXPECT_EQ(arbeitsjahr().gueltiges_jahr, 2026);
        EXPECT_EQ(arbeitsjahr().datei_name, (gewechselt ? b : a) + QStringLiteral("KAVELO2026"));
        EXPECT_TRUE(zeigt(w->konten_ListBox, gewechselt ? QStringLiteral("Konto B") : QStringLiteral("Kasse")));
        if (e)
            QTest::mouseClick(e->abbruch, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        beenden_und_weg();
        EXPECT_TRUE(lies(einstellungsdatei()).contains(("PFAD:" + (gewechselt ? b : a)).toUtf8()));
        EXPECT_TRUE(lies(einstellungsdatei()).contains("JAHR:2026\r"));
        EXPECT_EQ(lies(neu), fall.datei);
        EXPECT_FALSE(QFile::exists(b + QStringLiteral("KAVELO2027.kvb")));
    }
}

// Without room in the settings folder for the start's note (a folder on its name), an end signal
// over a year file changed from outside keeps that file beside the year and notes it beside the
// year in data folder A; the settings cannot be written (their new copy's name taken), so the
// program goes on, kept by "Abbrechen" at the quit question. With the settings writable again, a
// change to folder B that holds data, or to an empty folder that the years move into: the next
// start, in the new folder, names the copy kept in A, and A holds no note any more.
TEST_F(Hauptfensterlauf, ANoteBesideTheYearLeftAtAFolderChangeIsNamedByTheNextStartInTheNewFolder)
{
    Felder_dim::datumf->init(QStringLiteral("20261228"));
    jahr = 2026;
    const QString a = ordner;
    ordner = heim.filePath(QStringLiteral("Neu")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(ordner));
    zweites_konto = QStringLiteral("Konto B");
    fixture_anlegen(false);
    const QString b = ordner;
    const QByteArray gut_b = lies(jahresdatei());
    ordner = a;
    zweites_konto = QStringLiteral("Kasse");
    Felder_dim::datumf = std::make_unique<Datum>();
    Felder_dim::datumf->init(QStringLiteral("20261228"));
    fixture_anlegen(false);
    const QByteArray jahr_a = lies(jahresdatei());
    const QString einstellungen = einstellungsdatei();
    const QByteArray einstellungen_a = lies(einstellungen);
    const QString einstellungsordner = QFileInfo(einstellungen).absolutePath();
    ASSERT_TRUE(QDir().mkpath(einstellungsordner + QStringLiteral("/naechster_start/voll")));
    const QString kopie = jahresdatei() + QLatin1String(startvermerk::k_endung_aussen_geaendert);
    const QString vermerk_a = a + QStringLiteral(".kavelo-naechster-start");
    const QString leer = heim.filePath(QStringLiteral("Leer")) + QLatin1Char('/');
    const QString gesperrt = einstellungen + QLatin1String(Dienstprogramme::k_endung_neue_fassung);
    Programm_menue leiste;

    for (const QString& ziel : {b, leer}) {
        SCOPED_TRACE(ziel.toStdString());
        schreibe(jahresdatei(), jahr_a);
        schreibe(einstellungen, einstellungen_a);
        QFile::remove(kopie);
        ASSERT_TRUE(QDir(leer).removeRecursively() && QDir().mkpath(leer));
        beendet = 0;
        Hauptfenster_timer::pruef_datum = QStringLiteral("20261229");
        starten_mit_fenster();
        Haushalts_window* w = Haushalts_window::instanz();
        buchen(QStringLiteral("Eis"), QStringLiteral("5,00"));
        QTest::mouseClick(w->eingabe_oeffnen_schliessen, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([w] { return !w->Eingabe_ok->isVisible(); }, 5000));
        // A changed setting the settings file cannot take now.
        ASSERT_TRUE(QDir().mkpath(gesperrt + QStringLiteral("/voll")));
        {
            QPointer<Einstellungen> e = einstellungen_oeffnen();
            ASSERT_NE(e, nullptr);
            QTest::mouseClick(e->Vorzeichenanzeige, Qt::LeftButton, {}, QPoint(8, e->Vorzeichenanzeige->height() / 2));
            QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        ASSERT_TRUE(Felder_dim::inf_speicher_flag);
        // Another program changes the year file; then the desktop session's save without leave
        // to ask (the program goes on until the session ends it).
        schreibe(jahresdatei(), gut_b);
        meldungen.dialoge.clear();
        struct : Programm_ende::Sitzung {
            bool darf_fragen() override { return false; }
            void fragen_beendet() override {}
            void abbrechen() override {}
        } sitzung;
        Programm_ende::sitzung_sichern(sitzung);
        ASSERT_TRUE(Programm_ende::prog_ende_flag);
        ASSERT_EQ(beendet, 0);
        ASSERT_EQ(lies(kopie), gut_b);
        ASSERT_TRUE(QFile::exists(vermerk_a));

        // Room again; the change to the other folder.
        ASSERT_TRUE(QDir(gesperrt).removeRecursively());
        QPointer<Einstellungen> e = einstellungen_oeffnen();
        ASSERT_NE(e, nullptr);
        meldungen.ordner = {ziel};
        QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
        ASSERT_EQ(e->Verzeichnis->text(), ziel);
        meldungen.antworten.clear();
        QTimer::singleShot(0, [] {
            if (gueltige_daten_gefunden* f = gueltige_daten_gefunden::instanz(); f && f->isVisible())
                QTest::mouseClick(f->PushButton2, Qt::LeftButton);
        });
        QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        ASSERT_EQ(Felder_dim::grunddatei_pfad, ziel);
        if (e)
            QTest::mouseClick(e->abbruch, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        beenden_und_weg();
        ASSERT_TRUE(lies(einstellungen).contains(("PFAD:" + ziel).toUtf8()));
        EXPECT_FALSE(QFile::exists(vermerk_a));

        meldungen.dialoge.clear();
        starten_mit_fenster();
        EXPECT_EQ(Felder_dim::grunddatei_pfad, ziel);
        QStringList gesagt;
        for (const meldungen::Dialog& d : meldungen.dialoge)
            gesagt << d.text + u' ' + d.erklaerung;
        EXPECT_EQ(gesagt.filter(kopie).size(), 1) << gesagt.join('|').toStdString();
        beenden_und_weg();
    }
}

// A change to a folder that holds data writes the old folder's year before the switch only where
// something in it changed: untouched since the start, its file and its backup stay byte for byte;
// with a booking, the file holds it and the backup is the file before.
TEST_F(Hauptfensterlauf, AFolderChangeWritesTheOldYearOnlyWhereSomethingChanged)
{
    const QString b = zweiter_ordner_mit_daten();
    const QString a = ordner;
    const QByteArray jahr_a = lies(jahresdatei());
    const QString kvb = a + QStringLiteral("KAVELO2026.kvb");
    const QByteArray sicherung =
        jahresdatei_bytes::versiegelt(jahresdatei_bytes::ohne_pruefzeilen(jahr_a).replace("Kasse", "Alte Kasse"));
    ASSERT_NE(sicherung, jahr_a);
    const QByteArray einstellungen = lies(einstellungsdatei());
    Programm_menue leiste;
    for (const bool gebucht : {false, true}) {
        SCOPED_TRACE(gebucht ? "gebucht" : "unverändert");
        schreibe(jahresdatei(), jahr_a);
        schreibe(kvb, sicherung);
        schreibe(einstellungsdatei(), einstellungen);
        Hauptfenster_timer::pruef_datum = QStringLiteral("20261229");
        starten_mit_fenster();
        if (gebucht) {
            Haushalts_window* w = Haushalts_window::instanz();
            buchen(QStringLiteral("Eis"), QStringLiteral("5,00"));
            QTest::mouseClick(w->eingabe_oeffnen_schliessen, Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([w] { return !w->Eingabe_ok->isVisible(); }, 5000));
        }
        ordner_wechseln(b);
        ASSERT_EQ(Felder_dim::grunddatei_pfad, b);
        if (gebucht) {
            EXPECT_TRUE(lies(jahresdatei()).contains("Eis"));
            EXPECT_EQ(lies(kvb), jahr_a);
        } else {
            EXPECT_EQ(lies(jahresdatei()), jahr_a);
            EXPECT_EQ(lies(kvb), sicherung);
        }
        beenden_und_weg();
    }
}

// A move into an empty folder takes the copies the program keeps beside a year along, byte for
// byte: the run's work that an end could note nowhere (said at every start while it lies there),
// a partly read or outside-changed file as it stood, a file of the older form and its older
// backup, a refused file. A file of the user's own stays behind. The next start, in the new
// folder, names the run's work that lies there.
TEST_F(Hauptfensterlauf, AMoveTakesTheCopiesKeptBesideAYearAlongAndTheNextStartThereNamesTheRunsWork)
{
    fixture_anlegen(false);
    const QString a = ordner;
    const QString leer = heim.filePath(QStringLiteral("Leer")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(leer));
    const QString name = QStringLiteral("KAVELO%1.kvd").arg(jahr);
    const QString ende = name + QLatin1String(startvermerk::k_endung_dieser_lauf);
    const QStringList laeufe{ende, ende + QStringLiteral("-2")};
    const QStringList kopien = laeufe + QStringList{name + QStringLiteral(".teilweise-geladen"),
                                                    name + QStringLiteral(".aussen-geaendert-3"),
                                                    name + QStringLiteral(".vor-umstellung"), name + QStringLiteral(".abgelehnt"),
                                                    QStringLiteral("KAVELO%1.kvb.vor-umstellung").arg(jahr)};
    const QString eigene = name + QStringLiteral(".meins");
    for (const QString& n : kopien + QStringList{eigene})
        schreibe(a + n, "Inhalt von " + n.toUtf8());
    const auto genannt = [this, &name, &laeufe](const QString& ordner_der_kopien) {
        int n = 0;
        for (const QString& kopie : laeufe)
            n += gesagt().count(App_texte::k_txt_beim_ende_daneben_gespeichert().arg(ordner_der_kopien + name,
                                                                                     ordner_der_kopien + kopie) +
                                u' ' + App_texte::k_txt_daneben_gespeichert_was_tun());
        return n;
    };
    Programm_menue leiste;
    starten_mit_fenster();
    ASSERT_EQ(genannt(a), 2) << gesagt().join('|').toStdString();
    meldungen.dialoge.clear();
    ordner_wechseln(leer);
    ASSERT_EQ(Felder_dim::grunddatei_pfad, leer);
    for (const QString& n : kopien) {
        EXPECT_EQ(lies(leer + n), "Inhalt von " + n.toUtf8()) << n.toStdString();
        EXPECT_EQ(lies(a + n), "Inhalt von " + n.toUtf8()) << n.toStdString();
    }
    EXPECT_FALSE(QFile::exists(leer + eigene));
    ASSERT_FALSE(meldungen.dialoge.isEmpty());
    for (const QString& n : kopien)
        EXPECT_TRUE(meldungen.dialoge.last().text.contains(n)) << meldungen.dialoge.last().text.toStdString();
    beenden_und_weg();

    meldungen.dialoge.clear();
    starten_mit_fenster();
    EXPECT_EQ(Felder_dim::grunddatei_pfad, leer);
    EXPECT_EQ(genannt(leer), 2) << gesagt().join('|').toStdString();
    beenden_und_weg();
}

// A move of a partly read year into an empty folder asks "Trotzdem speichern?", naming the line
// the save drops and the copy it keeps. "Speichern": the new folder holds the year as read and,
// beside it, the file as it stood. "Abbrechen": the move is not made, the new folder stays empty,
// the old folder and its file stay in force. An end signal while the question stands: the move
// goes on with the answer for nobody, the file as it stood is kept beside the year, and the next
// start names it. The old folder's file stays as it was in every case.
TEST_F(Hauptfensterlauf, AMoveOfAPartlyReadYearAsksWhatItDropsAndKeepsTheFileAsItStood)
{
    fixture_anlegen(false);
    const QString a = ordner;
    QList<QByteArray> zeilen = jahresdatei_bytes::ohne_pruefzeilen(lies(jahresdatei())).split('\r');
    const auto b = std::find_if(zeilen.begin(), zeilen.end(),
                                [](const QByteArray& z) { return z.startsWith("B\t") && z.contains("cker\t"); });
    ASSERT_NE(b, zeilen.end());
    *b = b->left(b->size() / 2);
    const QByteArray teilweise = jahresdatei_bytes::versiegelt(zeilen.join('\r'));
    const QByteArray einstellungen = lies(einstellungsdatei());
    const QString leer = heim.filePath(QStringLiteral("Leer")) + QLatin1Char('/');
    const QString neu = leer + QStringLiteral("KAVELO%1.kvd").arg(jahr);
    const QString kopie = neu + QLatin1String(startvermerk::k_endung_teilweise_geladen);
    const QString frage = KAVELO_daten_texte::k_txt_teilweise_speichern_frage().arg(QString::number(jahr), neu);
    enum class Antwort_auf_frage { Speichern, Abbrechen, Niemand };
    Programm_menue leiste;
    for (const Antwort_auf_frage antwort : {Antwort_auf_frage::Speichern, Antwort_auf_frage::Abbrechen, Antwort_auf_frage::Niemand}) {
        SCOPED_TRACE(static_cast<int>(antwort));
        schreibe(jahresdatei(), teilweise);
        schreibe(einstellungsdatei(), einstellungen);
        ASSERT_TRUE(QDir(leer).removeRecursively() && QDir().mkpath(leer));
        beendet = 0;
        starten_mit_fenster();
        ASSERT_EQ(arbeitsjahr().nicht_gelesene_zeilen.size(), 1u);
        const QString entfaellt =
            KAVELO_daten_texte::k_txt_teilweise_entfallen().arg(arbeitsjahr().nicht_gelesene_zeilen.front());
        meldungen.dialoge.clear();
        QStringList erklaerungen;
        QPointer<Einstellungen> e;
        {
            Meldungen_mit_eingriff eingriff(meldungen, [&](const meldungen::Dialog& d) -> std::optional<Antwort> {
                if (d.text != frage)
                    return std::nullopt;
                erklaerungen << d.erklaerung;
                if (antwort == Antwort_auf_frage::Niemand)
                    Programm_ende::auf_signal();
                return antwort == Antwort_auf_frage::Abbrechen ? Antwort::Abbruch : Antwort::Ok;
            });
            e = ordner_wechseln(leer);
        }
        ASSERT_EQ(erklaerungen.size(), 1) << gesagt().join('|').toStdString();
        EXPECT_TRUE(erklaerungen[0].contains(entfaellt)) << erklaerungen[0].toStdString();
        EXPECT_TRUE(erklaerungen[0].contains(kopie)) << erklaerungen[0].toStdString();
        EXPECT_EQ(lies(jahresdatei()), teilweise);
        if (antwort == Antwort_auf_frage::Abbrechen) {
            EXPECT_EQ(Felder_dim::grunddatei_pfad, a);
            EXPECT_TRUE(e && e->isVisible());
            EXPECT_EQ(QDir(leer).entryList(QDir::Files | QDir::Hidden), QStringList{});
            EXPECT_EQ(arbeitsjahr().datei_name + QStringLiteral(".kvd"), jahresdatei());
            EXPECT_FALSE(arbeitsjahr().nicht_gelesene_zeilen.empty());
            EXPECT_EQ(gesagt().last(), KAVELO_daten_texte::k_txt_nicht_gespeichert().arg(QString::number(jahr), jahresdatei()) +
                                           u' ' + App_texte::k_txt_ordnerwechsel_nicht_gespeichert().arg(a));
            programm_weg::weg();
            continue;
        }
        ASSERT_EQ(Felder_dim::grunddatei_pfad, leer);
        EXPECT_EQ(lies(kopie), teilweise);
        EXPECT_FALSE(lies(neu).contains("cker"));
        EXPECT_TRUE(lies(neu).contains("Januarmiete"));
        if (antwort == Antwort_auf_frage::Niemand) {
            // The signal handed over again once the road that asked is done.
            Programm_ende::auf_signal();
            EXPECT_EQ(beendet, 1);
            meldungen::jemand_antwortet();
            programm_weg::weg();
        } else {
            beenden_und_weg();
        }
        meldungen.dialoge.clear();
        starten_mit_fenster();
        EXPECT_EQ(Felder_dim::grunddatei_pfad, leer);
        EXPECT_EQ(gesagt().filter(kopie).size(), antwort == Antwort_auf_frage::Niemand ? 1 : 0) << gesagt().join('|').toStdString();
        EXPECT_EQ(lies(kopie), teilweise);
        beenden_und_weg();
    }
}

// Another program wrote the partly read year's file before the move: the save into the new folder
// asks about that change first, and an end signal comes while it stands. Nobody answers the
// question before the save of the partly read year as well: the file as it stood is kept as its
// copy beside the year, and the sums are made from the bookings written.
TEST_F(Hauptfensterlauf, AnEndSignalAtAMovesOutsideChangeQuestionOverAPartlyReadYearKeepsItsCopyAndMakesItsSums)
{
    gebucht = true;
    fixture_anlegen(false);
    Programm_menue leiste;
    baecker_abschneiden();
    const QString leer = heim.filePath(QStringLiteral("Leer")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(leer));
    const QString neu = leer + QStringLiteral("KAVELO%1.kvd").arg(jahr);
    const QString kopie = neu + QLatin1String(startvermerk::k_endung_teilweise_geladen);
    const QString aussen_frage = KAVELO_daten_texte::k_txt_aussen_geaendert_frage().arg(neu);
    const QString teilweise_frage = KAVELO_daten_texte::k_txt_teilweise_speichern_frage().arg(QString::number(jahr), neu);
    starten_mit_fenster();
    ASSERT_FALSE(arbeitsjahr().nicht_gelesene_zeilen.empty());
    ASSERT_FALSE(summen_probe::abweichende_summen(arbeitsjahr()).isEmpty());
    const QByteArray aussen = lies(jahresdatei()).replace("Januarmiete", "Januarmietx");
    schreibe(jahresdatei(), aussen);
    QStringList fragen;
    {
        Meldungen_mit_eingriff eingriff(meldungen, [&](const meldungen::Dialog& d) -> std::optional<Antwort> {
            fragen << d.text;
            if (d.text != aussen_frage)
                return std::nullopt;
            Programm_ende::auf_signal();
            return Antwort::Abbruch;
        });
        ordner_wechseln(leer);
    }
    EXPECT_TRUE(fragen.contains(aussen_frage)) << fragen.join(u'|').toStdString();
    EXPECT_FALSE(fragen.contains(teilweise_frage));
    ASSERT_EQ(Felder_dim::grunddatei_pfad, leer);
    EXPECT_TRUE(lies(jahresdatei()) == aussen);
    EXPECT_TRUE(lies(kopie) == aussen);
    EXPECT_FALSE(QFileInfo::exists(neu + QStringLiteral(".aussen-geaendert")));
    EXPECT_TRUE(lies(neu).contains("Januarmiete"));
    EXPECT_TRUE(summen_probe::abweichende_summen(arbeitsjahr()).isEmpty())
        << summen_probe::abweichende_summen(arbeitsjahr()).join(u',').toStdString();
    // The signal handed over again once the road that asked is done.
    Programm_ende::auf_signal();
    EXPECT_EQ(beendet, 1);
    meldungen::jemand_antwortet();
    programm_weg::weg();
    meldungen.dialoge.clear();
    starten_mit_fenster();
    EXPECT_EQ(Felder_dim::grunddatei_pfad, leer);
    EXPECT_EQ(gesagt().filter(kopie).size(), 1) << gesagt().join('|').toStdString();
    EXPECT_TRUE(summen_probe::abweichende_summen(arbeitsjahr()).isEmpty())
        << summen_probe::abweichende_summen(arbeitsjahr()).join(u',').toStdString();
    beenden_und_weg();
}

// A move into a folder that holds only a later year of the household which the program refuses
// asks first: "Abbrechen" refuses the move, and nothing is written there; "Im Jahr …
// weiterarbeiten" moves the years beside it. So also where that year is cut at its end (its
// head taken as data found, the load refused): the folder holds no year to go on in, and the
// years move there as into a folder without data. The later year's file stays as it was.
TEST_F(Hauptfensterlauf, AMoveIntoAFolderWithARefusedLaterYearAsksAndCancelRefusesIt)
{
    Felder_dim::datumf->init(QStringLiteral("20261228"));
    jahr = 2026;
    fixture_anlegen(false);
    const QString a = ordner;
    const QByteArray einstellungen = lies(einstellungsdatei());
    const QString c = heim.filePath(QStringLiteral("Spaeter")) + QLatin1Char('/');
    const QString spaeter = c + QStringLiteral("KAVELO2027.kvd");
    const QByteArray beschaedigt = QByteArray("X\tkein Jahr\r").repeated(20);
    const QByteArray abgeschnitten = lies(jahresdatei()).left(lies(jahresdatei()).size() * 6 / 10);
    Programm_menue leiste;
    struct Fall {
        const char* name;
        const QByteArray& datei;
        Antwort antwort;
    };
    for (const Fall& fall : {Fall{"beschädigt, Abbrechen", beschaedigt, Antwort::Abbruch},
                             Fall{"beschädigt, weiterarbeiten", beschaedigt, Antwort::Ok},
                             Fall{"abgeschnitten, Abbrechen", abgeschnitten, Antwort::Abbruch},
                             Fall{"abgeschnitten, weiterarbeiten", abgeschnitten, Antwort::Ok}}) {
        SCOPED_TRACE(fall.name);
        const Antwort antwort = fall.antwort;
        const bool geschnitten = &fall.datei == &abgeschnitten;
        schreibe(einstellungsdatei(), einstellungen);
        ASSERT_TRUE(QDir(c).removeRecursively() && QDir().mkpath(c));
        schreibe(spaeter, fall.datei);
        Hauptfenster_timer::pruef_datum = QStringLiteral("20261229");
        starten_mit_fenster();
        meldungen.dialoge.clear();
        // The cut year's load says first that it is damaged.
        meldungen.antworten = geschnitten ? std::deque<Antwort>{Antwort::Ok, antwort} : std::deque<Antwort>{antwort};
        QPointer<Einstellungen> e = ordner_wechseln(c);
        const auto frage = std::find_if(meldungen.dialoge.begin(), meldungen.dialoge.end(), [&](const auto& d) {
            return d.text == App_texte::k_txt_spaeteres_jahr_abgelehnt().arg(spaeter);
        });
        ASSERT_NE(frage, meldungen.dialoge.end()) << gesagt().join('|').toStdString();
        EXPECT_EQ(frage->knopf_ok, App_texte::k_txt_im_jahr_weiterarbeiten().arg(QStringLiteral("2026")));
        EXPECT_EQ(frage - meldungen.dialoge.begin(), geschnitten ? 1 : 0) << gesagt().join('|').toStdString();
        // Never the start's question for a missing file, nor an internal fault.
        EXPECT_EQ(gesagt().filter(allgemeine_text_definitionen::k_txt_falscher_pfad()).size(), 0)
            << gesagt().join('|').toStdString();
        EXPECT_EQ(gesagt().size(), frage - meldungen.dialoge.begin() + (antwort == Antwort::Ok ? 2 : 1))
            << gesagt().join('|').toStdString();
        EXPECT_EQ(lies(spaeter), fall.datei);
        if (antwort == Antwort::Abbruch) {
            EXPECT_EQ(Felder_dim::grunddatei_pfad, a);
            EXPECT_TRUE(e && e->isVisible());
            EXPECT_EQ(QDir(c).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("KAVELO2027.kvd")});
        } else {
            EXPECT_EQ(Felder_dim::grunddatei_pfad, c);
            EXPECT_TRUE(lies(c + QStringLiteral("KAVELO2026.kvd")).contains("Januarmiete"));
        }
        EXPECT_EQ(arbeitsjahr().gueltiges_jahr, 2026);
        if (e)
            QTest::mouseClick(e->abbruch, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        beenden_und_weg();
        EXPECT_TRUE(lies(einstellungsdatei()).contains(("PFAD:" + (antwort == Antwort::Ok ? c : a)).toUtf8()));
    }
}

// A data folder change to a folder whose year file the program refuses (cut, of NUL bytes,
// naming another year, its backup damaged too or not taken) is refused as a whole: the message
// names the file and the folder that stays, the form stays open, the program stays on the old
// folder's year with its lock, the settings keep that folder, and the next start opens it. With
// a good backup taken the change is made, and the next start opens the new folder.
TEST_F(Hauptfensterlauf, AFolderChangeToAYearThatIsRefusedLeavesTheOldFolderInForce)
{
    const QString a = ordner;
    ordner = heim.filePath(QStringLiteral("Neu")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(ordner));
    zweites_konto = QStringLiteral("Konto B");
    // Each folder's year holds basic data of its own: tax texts, a record format, the saving minutes.
    const auto grunddaten = [this](const QString& name, int minuten) {
        autospeichern = minuten;
        vor_dem_speichern = [name](KAVELO_daten&) {
            Felder_dim::steuer_texte[1] = QStringLiteral("1;Fortbildung ") + name;
            KD::import_beschreibung << QStringLiteral("Kasse %1\t0:0\t2:9:0;6:13\t046:0.1.2").arg(name);
        };
    };
    grunddaten(QStringLiteral("B"), 7);
    fixture_anlegen(false);
    const QString b = ordner;
    const QString datei_b = jahresdatei();
    const QString kvb = b + QStringLiteral("KAVELO%1.kvb").arg(jahr);
    const QByteArray gut = lies(datei_b);
    QByteArray nullbytes = gut;
    nullbytes.replace(gut.size() / 2, 20, QByteArray(20, '\0'));
    const QByteArray anderes_jahr = jahresdatei_bytes::mit_anderem_jahr(gut, jahr, jahr - 3);
    ASSERT_FALSE(anderes_jahr.isEmpty());
    const QByteArray abgeschnitten = gut.left(gut.size() * 6 / 10);
    ordner = a;
    zweites_konto = QStringLiteral("Kasse");
    Felder_dim::datumf = std::make_unique<Datum>();
    Felder_dim::datumf->init();
    grunddaten(QStringLiteral("A"), 0);
    fixture_anlegen(false);
    vor_dem_speichern = {};
    const QByteArray jahr_a = lies(jahresdatei());
    const QByteArray einstellungen = lies(einstellungsdatei());

    struct Fall {
        const char* name;
        QByteArray datei;
        std::optional<QByteArray> sicherung;
        std::deque<Antwort> antworten;
        bool gewechselt = false;
        bool frage = true;  // the question whether to take the data found
    };
    const Fall faelle[] = {
        // No data the program can take: nothing is asked, nothing written over.
        {"nur Nullbytes, mit Sicherung", QByteArray(gut.size(), '\0'), gut, {}, false, false},
        {"geleert", QByteArray(), std::nullopt, {}, false, false},
        {"abgeschnitten", abgeschnitten, std::nullopt, {}},
        {"Nullbytes", nullbytes, std::nullopt, {}},
        {"ältere Form, anderes Jahr", anderes_jahr, std::nullopt, {}},
        {"abgeschnitten, Sicherung auch beschädigt", abgeschnitten, abgeschnitten, {Antwort::Ok, Antwort::Ok}},
        {"abgeschnitten, Sicherung nicht geladen", abgeschnitten, gut, {Antwort::Abbruch}},
        {"abgeschnitten, Sicherung geladen", abgeschnitten, gut, {Antwort::Ok}, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        schreibe(datei_b, fall.datei);
        QFile::remove(kvb);
        if (fall.sicherung)
            schreibe(kvb, *fall.sicherung);
        schreibe(einstellungsdatei(), einstellungen);
        Haushalts_window::als_hauptfenster_einrichten();
        Programm_menue leiste;
        starten();
        Haushalts_window* w = Haushalts_window::instanz();
        ASSERT_NE(w, nullptr);
        QPointer<Einstellungen> e = einstellungen_oeffnen();
        ASSERT_NE(e, nullptr);
        meldungen.dialoge.clear();
        meldungen.ordner = {b};
        QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
        ASSERT_EQ(e->Verzeichnis->text(), b);
        meldungen.antworten = fall.antworten;
        if (fall.frage)
            QTimer::singleShot(0, [] { QTest::mouseClick(gueltige_daten_gefunden::instanz()->PushButton2, Qt::LeftButton); });
        // While the load's own messages stand, the main window and its timers keep the old
        // folder's year, whole.
        QStringList waehrend_des_ladens;
        {
            Meldungen_mit_eingriff eingriff(meldungen, [&](const meldungen::Dialog& d) -> std::optional<Antwort> {
                if (d.text == KAVELO_daten_texte::k_txt_datei_nicht_geladen().arg(datei_b) ||
                    d.text == KAVELO_daten_texte::k_txt_datei_nicht_geladen().arg(kvb))
                    waehrend_des_ladens << QStringLiteral("%1 %2 %3")
                                               .arg(arbeitsjahr().datei_name)
                                               .arg(arbeitsjahr().laden_fehlgeschlagen)
                                               .arg(zeigt(w->konten_ListBox, QStringLiteral("Kasse")));
                return std::nullopt;
            });
            QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        ASSERT_FALSE(meldungen.dialoge.isEmpty());
        for (const QString& stand : waehrend_des_ladens)
            EXPECT_EQ(stand, a + QStringLiteral("KAVELO%1 0 1").arg(jahr));
        if (fall.frage && !fall.datei.isEmpty()) {
            EXPECT_FALSE(waehrend_des_ladens.isEmpty());
        }
        Programm_sperre andere;
        if (fall.gewechselt) {
            EXPECT_FALSE(e);
            EXPECT_EQ(Felder_dim::grunddatei_pfad, b);
            EXPECT_TRUE(zeigt(w->konten_ListBox, QStringLiteral("Konto B")));
            EXPECT_EQ(andere.nehmen(b), Programm_sperre::Ergebnis::Laeuft_schon);
            EXPECT_EQ(andere.nehmen(a), Programm_sperre::Ergebnis::Genommen);
        } else {
            EXPECT_EQ(meldungen.dialoge.last().text, App_texte::k_txt_ordnerwechsel_jahr_abgelehnt().arg(datei_b, a));
            EXPECT_EQ(meldungen.dialoge.last().erklaerung, fall.sicherung ? App_texte::k_txt_sicherung_bleibt().arg(kvb)
                                                                          : App_texte::k_txt_keine_sicherung().arg(kvb));
            EXPECT_TRUE(e && e->isVisible());
            EXPECT_EQ(Felder_dim::grunddatei_pfad, a);
            EXPECT_EQ(Felder_dim::inf_daten.value(KD::k_pfad), QStringLiteral("PFAD:") + a);
            EXPECT_FALSE(daten_wandlung::umlade_flag);
            EXPECT_FALSE(arbeitsjahr().laden_fehlgeschlagen);
            EXPECT_EQ(arbeitsjahr().datei_name, a + QStringLiteral("KAVELO%1").arg(jahr));
            EXPECT_EQ(buchungen_mit(QStringLiteral("Januarmiete")), 1);
            EXPECT_EQ(Felder_dim::steuer_texte.value(1), QStringLiteral("1;Fortbildung A"));
            EXPECT_TRUE(KD::import_beschreibung.join('|').contains(QStringLiteral("Kasse A")));
            EXPECT_FALSE(KD::import_beschreibung.join('|').contains(QStringLiteral("Kasse B")));
            EXPECT_EQ(Felder_dim::inf_daten.value(5), QStringLiteral("AUTOSPEICHERN:0"));
            EXPECT_TRUE(zeigt(w->konten_ListBox, QStringLiteral("Kasse")));
            EXPECT_FALSE(zeigt(w->konten_ListBox, QStringLiteral("Konto B")));
            EXPECT_EQ(andere.nehmen(a), Programm_sperre::Ergebnis::Laeuft_schon);
            EXPECT_EQ(andere.nehmen(b), Programm_sperre::Ergebnis::Genommen);
            if (e)
                QTest::mouseClick(e->abbruch, Qt::LeftButton);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_FALSE(e && e->isVisible());
            // A booking of the old folder's year still goes into its own file.
            buchen(QStringLiteral("Nach dem Versuch"), QStringLiteral("1,50"));
        }
        andere.freigeben();
        beenden_und_weg();
        const QByteArray gespeichert = lies(einstellungsdatei());
        EXPECT_TRUE(gespeichert.contains(("PFAD:" + (fall.gewechselt ? b : a)).toUtf8()));
        if (!fall.gewechselt) {
            EXPECT_EQ(lies(datei_b), fall.datei);
            EXPECT_EQ(lies(kvb), fall.sicherung.value_or("<fehlt>"));
            EXPECT_FALSE(QFile::exists(datei_b + QStringLiteral(".abgelehnt")));
            EXPECT_TRUE(lies(jahresdatei()).contains("Nach dem Versuch"));
        } else {
            EXPECT_EQ(lies(datei_b + QStringLiteral(".abgelehnt")), fall.datei);
        }

        // The next start opens the folder the settings name, without a question.
        meldungen.dialoge.clear();
        meldungen.antworten.clear();
        beendet = 0;
        Haushalts_window::als_hauptfenster_einrichten();
        starten();
        EXPECT_EQ(beendet, 0);
        EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();
        EXPECT_EQ(Felder_dim::grunddatei_pfad, fall.gewechselt ? b : a);
        const auto& jahre = Felder_dim::haushalts_daten;
        EXPECT_EQ(jahre.empty() || !jahre[0] || jahre[0]->anzahl_posten(KD::k_konto) < 2 ? QString()
                                                                                      : jahre[0]->b_typ_out(KD::k_konto, 2, 0),
                  fall.gewechselt ? QStringLiteral("Konto B") : QStringLiteral("Kasse"));
        EXPECT_TRUE(Haushalts_window::instanz() && Haushalts_window::instanz()->isVisible());
        programm_weg::beenden(meldungen);
        programm_weg::weg();
        delete Haushalts_window::instanz();
        schreibe(jahresdatei(), jahr_a);
        QFile::remove(datei_b + QStringLiteral(".abgelehnt"));
    }
}

} // namespace

namespace {

// The G line of a year file: the day the year was last worked on stands in it.
QByteArray grundzeile(const QByteArray& datei)
{
    const qsizetype von = datei.indexOf("\rG\t");
    return von < 0 ? QByteArray() : datei.mid(von + 1, datei.indexOf('\r', von + 1) - von - 1);
}

// A data folder change while the clock lies before the working year begins the loaded year as
// a start on that folder does: its own day, its balances of that day; the quit asks nothing and
// leaves its day in the file, and the next start on the new folder shows the same.
TEST_F(Hauptfensterlauf, AFolderChangeWhileTheClockLiesBeforeTheWorkingYearKeepsTheLoadedYearsDay)
{
    const QString a = ordner;
    ordner = heim.filePath(QStringLiteral("B")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(ordner));
    zweites_konto = QStringLiteral("Konto B");
    jahr = 2027;
    Felder_dim::datumf->init(QStringLiteral("20270201"));
    // A booking of 2 February on the second account: the balance of 1 February leaves it out.
    vor_dem_speichern = [](KAVELO_daten& d) {
        d.sortiere_daten_satz_ein(start_dateien::buchung(d, 20270201, 1, 3, 7.0, QStringLiteral("Februarbrot")),
                                  Einsortierung::geladen);
    };
    fixture_anlegen(false);
    vor_dem_speichern = {};
    const QString b = ordner;
    const QByteArray datei_b = lies(jahresdatei());
    ordner = a;
    zweites_konto = QStringLiteral("Kasse");
    Felder_dim::datumf = std::make_unique<Datum>();
    Felder_dim::datumf->init(QStringLiteral("20270121"));
    fixture_anlegen(false);

    Hauptfenster_timer::pruef_datum = QStringLiteral("20261228");
    Programm_menue leiste;
    starten_mit_fenster();
    Haushalts_window* w = Haushalts_window::instanz();
    ASSERT_EQ(w->Haushaltsdatum->text(), QStringLiteral("Januar 2027"));
    QPointer<Einstellungen> e = einstellungen_oeffnen();
    ASSERT_NE(e, nullptr);
    meldungen.ordner = {b};
    QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
    ASSERT_EQ(e->Verzeichnis->text(), b);
    QTimer::singleShot(0, [] { QTest::mouseClick(gueltige_daten_gefunden::instanz()->PushButton2, Qt::LeftButton); });
    QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    ASSERT_EQ(Felder_dim::grunddatei_pfad, b);
    EXPECT_EQ(arbeitsjahr().aktuelles_datum, 20270201);
    EXPECT_EQ(w->Haushaltsdatum->text(), QStringLiteral("Februar 2027"));
    EXPECT_EQ(w->kontodatum->text(), QStringLiteral("01.02.2027"));
    EXPECT_TRUE(zeigt(w->konten_ListBox, QStringLiteral("Konto B")));

    meldungen.dialoge.clear();
    strg_q();
    EXPECT_EQ(speicherfragen(), 0);
    EXPECT_EQ(beendet, 1);
    beendet = 0;
    programm_weg::weg();
    delete Haushalts_window::instanz();
    EXPECT_EQ(grundzeile(lies(b + QStringLiteral("KAVELO2027.kvd"))), grundzeile(datei_b));

    meldungen.dialoge.clear();
    starten_mit_fenster();
    EXPECT_EQ(Felder_dim::grunddatei_pfad, b);
    EXPECT_EQ(Haushalts_window::instanz()->Haushaltsdatum->text(), QStringLiteral("Februar 2027"));
    EXPECT_EQ(Haushalts_window::instanz()->kontodatum->text(), QStringLiteral("01.02.2027"));
    strg_q();
    EXPECT_EQ(speicherfragen(), 0);
    EXPECT_EQ(beendet, 1);
    programm_weg::weg();
}

// A folder change on 29.12.2026, from the working year 2026 to a folder whose latest year is
// 2027: the program works in 2027 and says so once, with the warning about the clock; Ctrl+I
// lists that year's format, and the quit keeps its file, its booking and its format.
TEST_F(Hauptfensterlauf, AFolderChangeToAFolderWhoseLatestYearIsNewerWorksInItAndSaysSo)
{
    using namespace zwei_einstellungen;
    const QString a = ordner;
    ordner = heim.filePath(QStringLiteral("B")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(ordner));
    const QString b = ordner;
    jahr = 2027;
    Felder_dim::datumf->init(QStringLiteral("20270104"));
    vor_dem_speichern = [this](KAVELO_daten& d) {
        KD::import_beschreibung << sparkasse;
        d.sortiere_daten_satz_ein(start_dateien::buchung(d, jahr * 10000 + 103, 1, 3, 4.0, QStringLiteral("Neujahrsbrot")),
                                  Einsortierung::geladen);
    };
    fixture_anlegen(false);
    const QString neu = jahresdatei();
    const QByteArray datei_b = lies(neu);
    ordner = a;
    jahr = 2026;
    vor_dem_speichern = {};
    Felder_dim::datumf = std::make_unique<Datum>();
    Felder_dim::datumf->init(QStringLiteral("20261228"));
    fixture_anlegen(false);

    Hauptfenster_timer::pruef_datum = QStringLiteral("20261229");
    Programm_menue leiste;
    starten_mit_fenster();
    Haushalts_window* w = Haushalts_window::instanz();
    ASSERT_EQ(w->Haushaltsdatum->text(), QStringLiteral("Dezember 2026"));
    QPointer<Einstellungen> e = einstellungen_oeffnen();
    ASSERT_NE(e, nullptr);
    meldungen.ordner = {b};
    meldungen.dialoge.clear();
    QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
    ASSERT_EQ(e->Verzeichnis->text(), b);
    QTimer::singleShot(0, [] {
        if (gueltige_daten_gefunden* frage = gueltige_daten_gefunden::instanz())
            QTest::mouseClick(frage->PushButton2, Qt::LeftButton);
    });
    QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    ASSERT_EQ(Felder_dim::grunddatei_pfad, b);
    EXPECT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
    EXPECT_EQ(w->Haushaltsdatum->text(), QStringLiteral("Januar 2027"));
    EXPECT_EQ(buchungen_mit(QStringLiteral("Neujahrsbrot")), 1);
    int gesagt = 0;
    for (const meldungen::Dialog& d : meldungen.dialoge)
        if (d.text == App_texte::k_txt_neueres_jahr_im_ordner().arg(QStringLiteral("2027"), QStringLiteral("2026"))) {
            EXPECT_EQ(d.erklaerung, App_texte::k_txt_jahr_in_der_zukunft());
            ++gesagt;
        }
    EXPECT_EQ(gesagt, 1);
    EXPECT_TRUE(import_liste().contains(QStringLiteral("Sparkasse CAMT")));
    meldungen.antworten = {meldungen::Antwort::Ok, meldungen::Antwort::Ok};
    strg_q();
    EXPECT_EQ(beendet, 1);
    beendet = 0;
    programm_weg::weg();
    EXPECT_FALSE(QFile::exists(b + QStringLiteral("KAVELO2026.kvd")));
    EXPECT_EQ(formate(lies(neu)), QStringList({sparkasse}));
    EXPECT_TRUE(lies(neu).contains("Neujahrsbrot"));
    const QByteArray einstellungen = lies(einstellungsdatei());
    EXPECT_TRUE(einstellungen.contains("JAHR:2027\r")) << einstellungen.left(40).toStdString();
    EXPECT_TRUE(einstellungen.contains(("PFAD:" + b + "\r").toUtf8()));
}

// The write a year change makes fails: the disk is full, the folder read-only, or the settings
// name the data folder by a relative path. The save's own message says why, with what follows
// below it; never the internal-error dialog.
struct Schreibfehler {
    const char* name;
    int fehler;     // errno of every write; 0: none
    bool relativ;   // the settings name the folder relative to the program's working folder
    QString text;   // how the save's message begins
};

QStringList dialogtexte(const Meldungen_fake& m)
{
    QStringList texte;
    for (const meldungen::Dialog& d : m.dialoge)
        texte << d.text + QStringLiteral(" / ") + d.erklaerung;
    return texte;
}

// A start in the next year whose save of the old year fails ends after the message; the old
// year's file and the settings stay as they were, no new year's file is made, and the next
// start with room on the disk changes the year.
TEST_F(Hauptfensterlauf, AStartsYearChangeWhoseSaveFailsSaysWhyAndEndsOnTheOldFiles)
{
    Felder_dim::datumf->init(QStringLiteral("20261228"));
    jahr = 2026;
    fixture_anlegen(true);
    const QByteArray vorjahr = lies(jahresdatei());
    const QByteArray einstellungen = lies(einstellungsdatei());
    const QString neu = ordner + QStringLiteral("KAVELO2027.kvd");
    const QString kvb = ordner + QStringLiteral("KAVELO2026.kvb");
    ASSERT_TRUE(einstellungen.contains(("PFAD:" + ordner).toUtf8()));
    const QByteArray relativ = QByteArray(einstellungen).replace(("PFAD:" + ordner).toUtf8(), "PFAD:Daten/");
    const QString arbeitsordner = QDir::currentPath();
    const Schreibfehler faelle[] = {
        {"Platte voll", ENOSPC, false, QStringLiteral("Kein Platz auf dem Datenträger")},
        {"schreibgeschützt", EROFS, false, QString()},
        {"relativer Ordner", 0, true, QStringLiteral("Kein Datenordner")},
    };
    for (const Schreibfehler& fall : faelle) {
        SCOPED_TRACE(fall.name);
        schreibe(einstellungsdatei(), fall.relativ ? relativ : einstellungen);
        schreibe(jahresdatei(), vorjahr);
        QFile::remove(kvb);
        if (fall.relativ)
            QDir::setCurrent(heim.path());
        if (fall.fehler)
            dateizugriff::eingriffe().schreiben = [f = fall.fehler](int, const char*, unsigned long) {
                errno = f;
                return -1L;
            };
        meldungen.dialoge.clear();
        Hauptfenster_timer::pruef_datum = QStringLiteral("20270105");
        start_endet();
        dateizugriff::zuruecksetzen();
        const QStringList texte = dialogtexte(meldungen);
        ASSERT_EQ(texte.size(), 1) << texte.join(u'|').toStdString();
        const QString erwartet = fall.text.isEmpty()
                                     ? dateizugriff_texte::k_txt_schreibgeschuetzt().arg(QDir(ordner).absolutePath())
                                     : fall.text;
        EXPECT_TRUE(texte[0].startsWith(erwartet)) << texte[0].toStdString();
        EXPECT_TRUE(texte[0].endsWith(allgemeine_text_definitionen::k_txt_jahreswechsel_nicht_gespeichert_ende().arg(2027)))
            << texte[0].toStdString();
        EXPECT_EQ(lies(jahresdatei()), vorjahr);
        EXPECT_FALSE(QFile::exists(neu));
        EXPECT_FALSE(QFile::exists(kvb));
        EXPECT_EQ(lies(einstellungsdatei()), fall.relativ ? relativ : einstellungen);
        Hauptfenster_verbindung::fabrik_setzen({});
        delete Haushalts_window::instanz();
        programm_weg::weg();
        QDir::setCurrent(arbeitsordner);
    }

    // With room on the disk the next start changes the year.
    schreibe(einstellungsdatei(), einstellungen);
    meldungen.dialoge.clear();
    Hauptfenster_timer::pruef_datum = QStringLiteral("20270106");
    starten_mit_fenster();
    EXPECT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
    EXPECT_EQ(Haushalts_window::instanz()->Haushaltsdatum->text(), QStringLiteral("Januar 2027"));
    EXPECT_TRUE(QFile::exists(neu));
    beenden_und_weg();
    EXPECT_TRUE(lies(einstellungsdatei()).contains("JAHR:2027\r"));
}

// The running program's change of year at midnight whose save fails: the program stays on the
// old year, under its heading, on its last day, with its settings; a booking typed then goes
// into the old year's file, and the next start changes the year.
TEST_F(Hauptfensterlauf, AMidnightYearChangeWhoseSaveFailsLeavesTheProgramOnTheOldYear)
{
    Felder_dim::datumf->init(QStringLiteral("20261231"));
    jahr = 2026;
    fixture_anlegen(false);
    const QString neu = ordner + QStringLiteral("KAVELO2027.kvd");
    const QByteArray einstellungen = lies(einstellungsdatei());
    Hauptfenster_timer::pruef_datum = QStringLiteral("20261231");
    starten_mit_fenster();
    Haushalts_window* w = Haushalts_window::instanz();
    KAVELO_daten* alt = &arbeitsjahr();
    const std::size_t jahre = Felder_dim::haushalts_daten.size();
    QTimer* takt = w->datum_ueberpruefung_qt;
    ASSERT_TRUE(takt->isActive());
    meldungen.dialoge.clear();

    // The date check runs by its own timer; a tick is seen once the check has done its work.
    int ticks = 0;
    QObject::connect(takt, &QTimer::timeout, takt, [&ticks] { ++ticks; });
    const auto ticken = [&] {
        const int vorher = ticks;
        takt->start(1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > vorher; }, 10000));
    };
    dateizugriff::eingriffe().schreiben = [](int, const char*, unsigned long) {
        errno = ENOSPC;
        return -1L;
    };
    Hauptfenster_timer::pruef_datum = QStringLiteral("20270101");
    ticken();
    dateizugriff::zuruecksetzen();
    const QStringList texte = dialogtexte(meldungen);
    ASSERT_EQ(texte.size(), 1) << texte.join(u'|').toStdString();
    EXPECT_TRUE(texte[0].startsWith(QStringLiteral("Kein Platz auf dem Datenträger"))) << texte[0].toStdString();
    EXPECT_TRUE(texte[0].endsWith(allgemeine_text_definitionen::k_txt_jahreswechsel_nicht_gespeichert_weiter().arg(2027).arg(2026)))
        << texte[0].toStdString();
    EXPECT_EQ(&arbeitsjahr(), alt);
    EXPECT_EQ(Felder_dim::haushalts_daten.size(), jahre);
    EXPECT_EQ(Felder_dim::aktuelles_jahr, QStringLiteral("2026"));
    EXPECT_EQ(Felder_dim::inf_daten.value(0), QStringLiteral("JAHR:2026"));
    EXPECT_EQ(w->Haushaltsdatum->text(), QStringLiteral("Dezember 2026"));
    EXPECT_EQ(w->kontodatum->text(), QStringLiteral("31.12.2026"));
    EXPECT_FALSE(QFile::exists(neu));

    // The next ticks ask nothing and leave the year where it is.
    meldungen.dialoge.clear();
    Hauptfenster_timer::pruef_datum = QStringLiteral("20270102");
    ticken();
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();
    EXPECT_EQ(arbeitsjahr().gueltiges_jahr, 2026);
    EXPECT_TRUE(takt->isActive());

    buchen(QStringLiteral("Silvesterrest"), QStringLiteral("3,00"));
    ASSERT_EQ(buchungen_mit(QStringLiteral("Silvesterrest")), 1);
    beenden_und_weg();
    EXPECT_EQ(speicherfragen(), 1);
    EXPECT_TRUE(lies(jahresdatei()).contains("Silvesterrest"));
    EXPECT_FALSE(QFile::exists(neu));
    EXPECT_EQ(lies(einstellungsdatei()).count("JAHR:2026\r"), einstellungen.count("JAHR:2026\r"));

    meldungen.dialoge.clear();
    Hauptfenster_timer::pruef_datum = QStringLiteral("20270102");
    starten_mit_fenster();
    EXPECT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
    EXPECT_TRUE(QFile::exists(neu));
    ASSERT_GT(Felder_dim::haushalts_daten.size(), 1u);
    EXPECT_EQ(Felder_dim::haushalts_daten[1]->gueltiges_jahr, 2026);
}

// A year change whose new year cannot be written (a folder stands where its new copy goes, as
// a full folder refuses it), at the start and at midnight: the program works on in the new year
// and its failed save is said, but the settings keep naming the old year, also through Ctrl+Q's
// save that fails again, so that a start now changes the year again from the old year's file.
// With room again Ctrl+Q writes the new year, and the settings name it from then on.
TEST_F(Hauptfensterlauf, AYearChangeWhoseNewYearCannotBeWrittenLeavesTheSettingsOnTheOldYear)
{
    Felder_dim::datumf->init(QStringLiteral("20261228"));
    jahr = 2026;
    vor_dem_speichern = [](KAVELO_daten& d) {
        index_datum& auftrag = *d.dauerauftraegen.front();
        auftrag.datum = 20261205;
        auftrag.dauerauftrags_wiederholung = 1;
    };
    fixture_anlegen(true);
    const QByteArray vorjahr = lies(jahresdatei());
    const QByteArray einstellungen = lies(einstellungsdatei());
    ASSERT_TRUE(einstellungen.contains("JAHR:2026\r"));
    ASSERT_TRUE(auftragszeile(vorjahr, "Wochenmarkt"));
    const QString neu = ordner + QStringLiteral("KAVELO2027.kvd");
    const QString sperre = neu + QLatin1String(Dienstprogramme::k_endung_neue_fassung);
    Programm_menue leiste;
    for (const bool mitternacht : {false, true}) {
        SCOPED_TRACE(mitternacht ? "Mitternacht" : "Start");
        schreibe(jahresdatei(), vorjahr);
        schreibe(einstellungsdatei(), einstellungen);
        QFile::remove(neu);
        QFile::remove(ordner + QStringLiteral("KAVELO2027.kvb"));
        QFile::remove(ordner + QStringLiteral("KAVELO2026.kvb"));
        ASSERT_TRUE(QDir().mkpath(sperre + QStringLiteral("/voll")));
        meldungen.dialoge.clear();
        meldungen.antworten.clear();
        Hauptfenster_timer::pruef_datum = QString::fromLatin1(mitternacht ? "20261231" : "20270105");
        starten_mit_fenster();
        if (mitternacht) {
            ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2026);
            QTimer* takt = Haushalts_window::instanz()->datum_ueberpruefung_qt;
            ASSERT_TRUE(takt->isActive());
            Hauptfenster_timer::pruef_datum = QStringLiteral("20270101");
            QMetaObject::invokeMethod(takt, "timeout");
        }
        ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
        EXPECT_FALSE(QFile::exists(neu));
        EXPECT_TRUE(lies(einstellungsdatei()).contains("JAHR:2026\r"));

        // "Speichern" at Ctrl+Q fails on the new year: the program stays, the settings unmoved.
        meldungen.dialoge.clear();
        meldungen.antworten = {Antwort::Ok, Antwort::Ok};
        strg_q();
        EXPECT_EQ(beendet, 0) << dialogtexte(meldungen).join(u'|').toStdString();
        EXPECT_FALSE(QFile::exists(neu));
        const QByteArray nach_dem_fehler = lies(einstellungsdatei());
        EXPECT_TRUE(nach_dem_fehler.contains("JAHR:2026\r")) << nach_dem_fehler.left(40).toStdString();
        EXPECT_FALSE(nach_dem_fehler.contains("JAHR:2027\r"));
        EXPECT_TRUE(auftragszeile(lies(jahresdatei()), "Wochenmarkt"));

        ASSERT_TRUE(QDir(sperre).removeRecursively());
        meldungen.dialoge.clear();
        meldungen.antworten = {Antwort::Ok, Antwort::Ok};
        strg_q();
        EXPECT_EQ(beendet, 1) << dialogtexte(meldungen).join(u'|').toStdString();
        beendet = 0;
        programm_weg::weg();
        EXPECT_TRUE(auftragszeile(lies(neu), "Wochenmarkt"));
        EXPECT_TRUE(lies(einstellungsdatei()).contains("JAHR:2027\r"));
    }
}

// Settings B over the data folder made 2027 by the year change on 05.01.2027 and deleted the
// monthly order "Miete Dauerauftrag" there. A, still in 2026, meets B's 2027 at midnight or at a
// change to a folder holding both years: the road asks about the order, and an end signal comes
// while the question stands. The settings still name 2026 and 2026's file keeps the order. The
// next start (05.01.2027) asks again; a late receipt of 30.12.2026 and Ctrl+Q › "Speichern"
// leave the order where the answer puts it: "Übernehmen" in 2027, "Nicht übernehmen" nowhere as
// chosen. The settings then name 2027 and the start after asks nothing.
TEST_F(Hauptfensterlauf, AStandingOrderQuestionLeftToAnEndSignalIsAskedAgainAtTheNextStart)
{
    Felder_dim::datumf->init(QStringLiteral("20261228"));
    jahr = 2026;
    const QString miete = QStringLiteral("Miete Dauerauftrag");
    vor_dem_speichern = [&miete](KAVELO_daten& d) {
        start_dateien::monatlicher_auftrag(d, 20270115, 1, 3, 500.0, miete);
    };
    fixture_anlegen(false);
    const QString alt = jahresdatei();
    const QString neu = ordner + QStringLiteral("KAVELO2027.kvd");
    const QByteArray a_2026 = lies(alt);
    const QByteArray einstellungen_a = lies(einstellungsdatei());
    ASSERT_TRUE(auftragszeile(a_2026, "Miete Dauerauftrag"));
    Programm_menue leiste;

    // B: the start's year change, the order deleted, a booking, Ctrl+Q › "Speichern".
    Hauptfenster_timer::pruef_datum = QStringLiteral("20270105");
    starten_mit_fenster();
    ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
    ASSERT_EQ(arbeitsjahr().dauerauftraegen.size(), 1u);
    ASSERT_TRUE(arbeitsjahr().entferne_dauerauftrag(*arbeitsjahr().dauerauftraegen.front()));
    buchen(QStringLiteral("Neujahrsbrot"), QStringLiteral("2,50"));
    meldungen.antworten = {Antwort::Ok, Antwort::Ok};
    strg_q();
    ASSERT_EQ(beendet, 1);
    beendet = 0;
    programm_weg::weg();
    const QByteArray b_2027 = lies(neu);
    ASSERT_FALSE(b_2027.contains("Miete Dauerauftrag"));
    ASSERT_TRUE(b_2027.contains("Neujahrsbrot"));

    const QString gefragt = allgemeine_text_definitionen::k_txt_auftraege_fehlen().arg(
        QStringLiteral("2027"), QStringLiteral("2026"),
        QStringLiteral("%1 %2 EUR").arg(miete, Dienstprogramme::betrag_systemform(500.0)));
    const auto mal_gefragt = [this, &gefragt] {
        int n = 0;
        for (const meldungen::Dialog& d : meldungen.dialoge)
            n += d.text == gefragt;
        return n;
    };
    const auto ist_die_frage = [](const meldungen::Dialog& d) {
        return d.knopf_ok == allgemeine_text_definitionen::k_txt_auftraege_uebernehmen();
    };
    const QString sync = heim.filePath(QStringLiteral("Sync")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(sync));
    struct Fall {
        const char* name;
        bool ordnerwechsel;
        Antwort antwort;
    };
    const Fall faelle[] = {
        {"Mitternacht, Übernehmen", false, Antwort::Ok},
        {"Mitternacht, Nicht übernehmen", false, Antwort::Abbruch},
        {"Ordnerwechsel, Übernehmen", true, Antwort::Ok},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const bool uebernehmen = fall.antwort == Antwort::Ok;
        const QString daten = fall.ordnerwechsel ? sync : ordner;
        const QString jahr_2026 = daten + QStringLiteral("KAVELO2026.kvd");
        const QString jahr_2027 = daten + QStringLiteral("KAVELO2027.kvd");
        for (const QString& o : {ordner, sync})
            for (const char* name : {"KAVELO2026.kvb", "KAVELO2027.kvb", "KAVELO2027.kvd"})
                QFile::remove(o + QLatin1String(name));
        schreibe(alt, a_2026);
        schreibe(einstellungsdatei(), einstellungen_a);
        meldungen.dialoge.clear();
        meldungen.antworten.clear();

        // The signal comes while the question stands: it closes the question for nobody and
        // comes again once the road is done, which saves and ends.
        {
            Meldungen_mit_eingriff eingriff(meldungen, [&](const meldungen::Dialog& d) -> std::optional<Antwort> {
                if (!ist_die_frage(d))
                    return std::nullopt;
                EXPECT_FALSE(Programm_ende::auf_signal());
                return Antwort::Abbruch;
            });
            if (fall.ordnerwechsel) {
                Hauptfenster_timer::pruef_datum = QStringLiteral("20261230");
                zum_ordner_beider_jahre(sync, a_2026, b_2027, alt, a_2026, neu, einstellungen_a);
                ASSERT_FALSE(HasFatalFailure());
            } else {
                Hauptfenster_timer::pruef_datum = QStringLiteral("20261231");
                starten_mit_fenster();
                ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2026);
                schreibe(neu, b_2027);
                QTimer* takt = Haushalts_window::instanz()->datum_ueberpruefung_qt;
                ASSERT_TRUE(QTest::qWaitFor([takt] { return takt->isActive(); }, 5000));
                Hauptfenster_timer::pruef_datum = QStringLiteral("20270101");
                QMetaObject::invokeMethod(takt, "timeout");
            }
        }
        ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
        EXPECT_EQ(mal_gefragt(), 1);
        EXPECT_TRUE(Programm_ende::auf_signal());
        EXPECT_EQ(beendet, 1);
        beendet = 0;
        programm_weg::weg();
        const QByteArray einstellungen = lies(einstellungsdatei());
        EXPECT_TRUE(einstellungen.contains("JAHR:2026\r"));
        EXPECT_FALSE(einstellungen.contains("JAHR:2027\r"));
        EXPECT_TRUE(auftragszeile(lies(jahr_2026), "Miete Dauerauftrag"));

        // The next start asks again; then the late receipt and Ctrl+Q › "Speichern".
        meldungen.dialoge.clear();
        {
            Meldungen_mit_eingriff eingriff(meldungen, [&](const meldungen::Dialog& d) -> std::optional<Antwort> {
                return ist_die_frage(d) ? std::optional<Antwort>(fall.antwort) : std::nullopt;
            });
            Hauptfenster_timer::pruef_datum = QStringLiteral("20270105");
            starten_mit_fenster();
        }
        ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
        EXPECT_EQ(mal_gefragt(), 1);
        buchen(QStringLiteral("Nachzügler"), QStringLiteral("12,34"), QStringLiteral("30.12.2026"));
        meldungen.antworten = {Antwort::Ok, Antwort::Ok};
        strg_q();
        EXPECT_EQ(beendet, 1);
        beendet = 0;
        programm_weg::weg();
        EXPECT_TRUE(lies(jahr_2026).contains("Nachz"));
        EXPECT_TRUE(lies(jahr_2027).contains("Neujahrsbrot"));
        EXPECT_EQ(auftragszeile(lies(jahr_2027), "Miete Dauerauftrag"), uebernehmen);
        EXPECT_TRUE(uebernehmen || !auftragszeile(lies(jahr_2026), "Miete Dauerauftrag"));
        EXPECT_TRUE(lies(einstellungsdatei()).contains("JAHR:2027\r"));

        // Answered and saved: the start after asks nothing.
        meldungen.dialoge.clear();
        Hauptfenster_timer::pruef_datum = QStringLiteral("20270106");
        starten_mit_fenster();
        EXPECT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
        EXPECT_EQ(mal_gefragt(), 0);
        beenden_und_weg();
        beendet = 0;
    }
}

// A, still in 2026, meets B's 2027 at midnight and takes the order ("Übernehmen"): the settings
// stay at 2026 until 2027 stands in its file. Where the year's changes reach the file while the
// year keeps marks that would write the same bytes again, Ctrl+Q has nothing to save and asks
// nothing: the settings it leaves name 2027, and the next start asks nothing again.
TEST_F(Hauptfensterlauf, AnEndWithNothingLeftToSaveAfterTheMergesAnswersNamesTheLaterYearInTheSettings)
{
    Felder_dim::datumf->init(QStringLiteral("20261228"));
    jahr = 2026;
    const QString miete = QStringLiteral("Miete Dauerauftrag");
    vor_dem_speichern = [&miete](KAVELO_daten& d) {
        start_dateien::monatlicher_auftrag(d, 20270115, 1, 3, 500.0, miete);
    };
    fixture_anlegen(false);
    const QString alt = jahresdatei();
    const QString neu = ordner + QStringLiteral("KAVELO2027.kvd");
    const QByteArray a_2026 = lies(alt);
    const QByteArray einstellungen_a = lies(einstellungsdatei());
    Programm_menue leiste;

    // B: the start's year change, the order deleted, Ctrl+Q › "Speichern".
    Hauptfenster_timer::pruef_datum = QStringLiteral("20270105");
    starten_mit_fenster();
    ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
    ASSERT_EQ(arbeitsjahr().dauerauftraegen.size(), 1u);
    ASSERT_TRUE(arbeitsjahr().entferne_dauerauftrag(*arbeitsjahr().dauerauftraegen.front()));
    meldungen.antworten = {Antwort::Ok, Antwort::Ok};
    strg_q();
    ASSERT_EQ(beendet, 1);
    beendet = 0;
    programm_weg::weg();
    const QByteArray b_2027 = lies(neu);
    QFile::remove(neu);
    QFile::remove(ordner + QStringLiteral("KAVELO2027.kvb"));
    schreibe(alt, a_2026);
    schreibe(einstellungsdatei(), einstellungen_a);

    // A at midnight: the order question answered "Übernehmen".
    const auto ist_die_frage = [](const meldungen::Dialog& d) {
        return d.knopf_ok == allgemeine_text_definitionen::k_txt_auftraege_uebernehmen();
    };
    int gefragt = 0;
    {
        Meldungen_mit_eingriff eingriff(meldungen, [&](const meldungen::Dialog& d) -> std::optional<Antwort> {
            if (!ist_die_frage(d))
                return std::nullopt;
            ++gefragt;
            return Antwort::Ok;
        });
        Hauptfenster_timer::pruef_datum = QStringLiteral("20261231");
        starten_mit_fenster();
        ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2026);
        schreibe(neu, b_2027);
        QTimer* takt = Haushalts_window::instanz()->datum_ueberpruefung_qt;
        ASSERT_TRUE(QTest::qWaitFor([takt] { return takt->isActive(); }, 5000));
        Hauptfenster_timer::pruef_datum = QStringLiteral("20270101");
        QMetaObject::invokeMethod(takt, "timeout");
    }
    ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
    ASSERT_EQ(gefragt, 1);
    // The year's changes in its file; its marks stand, as a load's renumbering leaves them.
    arbeitsjahr().speichern(QString());
    arbeitsjahr().speicher_flag = true;
    ASSERT_FALSE(Dienstprogramme::aenderungen_fuer_die_dateien());
    meldungen.dialoge.clear();
    strg_q();
    EXPECT_EQ(beendet, 1);
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << gesagt().join('|').toStdString();
    beendet = 0;
    programm_weg::weg();
    EXPECT_TRUE(lies(einstellungsdatei()).contains("JAHR:2027\r"));
    EXPECT_TRUE(auftragszeile(lies(neu), "Miete Dauerauftrag"));

    // The start after asks nothing.
    gefragt = 0;
    {
        Meldungen_mit_eingriff eingriff(meldungen, [&](const meldungen::Dialog& d) -> std::optional<Antwort> {
            if (ist_die_frage(d))
                ++gefragt;
            return std::nullopt;
        });
        Hauptfenster_timer::pruef_datum = QStringLiteral("20270102");
        starten_mit_fenster();
    }
    EXPECT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
    EXPECT_EQ(gefragt, 0);
    beenden_und_weg();
}

// A start in the next year over a year whose standing-order line lost its end mark (the file
// sealed again): the start names the line as kept, and so does the year change's question over
// the old year, whose order goes on in the new year's file; "Speichern" writes it there.
TEST_F(Hauptfensterlauf, AStartsYearChangeNamesAKeptStandingOrderAsKeptAndTheNewYearCarriesIt)
{
    Felder_dim::datumf->init(QStringLiteral("20261228"));
    jahr = 2026;
    fixture_anlegen(true);
    QList<QByteArray> zeilen = jahresdatei_bytes::ohne_pruefzeilen(lies(jahresdatei())).split('\r');
    const auto auftrag = std::find_if(zeilen.begin(), zeilen.end(), [](const QByteArray& z) { return z.startsWith("D\t"); });
    ASSERT_NE(auftrag, zeilen.end());
    auftrag->chop(1);
    // Lines counted from 1 behind the check line that sealing puts first.
    const qsizetype zeile = (auftrag - zeilen.begin()) + 2;
    schreibe(jahresdatei(), jahresdatei_bytes::versiegelt(zeilen.join('\r')));
    const QString frage = KAVELO_daten_texte::k_txt_teilweise_speichern_frage().arg(QStringLiteral("2026"), jahresdatei());
    const QString behalten = kavelo_daten_intern::teilweise_gelesene_zeilen({zeile}, {zeile});
    meldungen.dialoge.clear();
    Hauptfenster_timer::pruef_datum = QStringLiteral("20270105");
    starten_mit_fenster();
    EXPECT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
    const auto gezeigt = [&](const QString& text) {
        return std::find_if(meldungen.dialoge.begin(), meldungen.dialoge.end(),
                            [&](const meldungen::Dialog& d) { return d.text == text; });
    };
    const auto start = gezeigt(KAVELO_daten_texte::k_txt_teilweise_geladen().arg(jahresdatei()).arg(0).arg(1).arg(0));
    ASSERT_NE(start, meldungen.dialoge.end());
    EXPECT_TRUE(start->erklaerung.startsWith(behalten)) << start->erklaerung.toStdString();
    const auto gefragt = gezeigt(frage);
    ASSERT_NE(gefragt, meldungen.dialoge.end());
    EXPECT_TRUE(gefragt->erklaerung.startsWith(behalten)) << gefragt->erklaerung.toStdString();
    const QByteArray neu = lies(ordner + QStringLiteral("KAVELO2027.kvd"));
    EXPECT_TRUE(neu.contains("\rD\t") && neu.contains("Wochenmarkt")) << neu.toStdString();
    EXPECT_FALSE(lies(jahresdatei()).contains("\rD\t"));
    beenden_und_weg();
}

// A start in the next year over a year read in part: the year change's save of the old year
// asks first. "Abbrechen" is a save not made: said so, and the start ends on the old files;
// "Speichern" changes the year.
TEST_F(Hauptfensterlauf, AStartsYearChangeOverAYearReadInPartAsksAndItsCancelEndsOnTheOldFiles)
{
    Felder_dim::datumf->init(QStringLiteral("20261228"));
    jahr = 2026;
    fixture_anlegen(false);
    QList<QByteArray> zeilen = jahresdatei_bytes::ohne_pruefzeilen(lies(jahresdatei())).split('\r');
    const auto konto = std::find_if(zeilen.begin(), zeilen.end(), [](const QByteArray& z) { return z.startsWith("K\t"); });
    ASSERT_NE(konto, zeilen.end());
    *konto = konto->left(konto->size() / 2);
    const QByteArray teilweise = jahresdatei_bytes::versiegelt(zeilen.join('\r'));
    const QByteArray einstellungen = lies(einstellungsdatei());
    const QString neu = ordner + QStringLiteral("KAVELO2027.kvd");
    const QString frage = KAVELO_daten_texte::k_txt_teilweise_speichern_frage().arg(QStringLiteral("2026"), jahresdatei());
    for (const Antwort antwort : {Antwort::Abbruch, Antwort::Ok}) {
        SCOPED_TRACE(antwort == Antwort::Ok ? "Speichern" : "Abbrechen");
        schreibe(jahresdatei(), teilweise);
        schreibe(einstellungsdatei(), einstellungen);
        meldungen.dialoge.clear();
        int gefragt = 0;
        Meldungen_mit_eingriff eingriff(meldungen, [&](const meldungen::Dialog& d) -> std::optional<Antwort> {
            if (d.text != frage) return std::nullopt;
            ++gefragt;
            return antwort;
        });
        Hauptfenster_timer::pruef_datum = QStringLiteral("20270105");
        if (antwort == Antwort::Abbruch) {
            start_endet();
            EXPECT_EQ(gefragt, 1);
            ASSERT_FALSE(meldungen.dialoge.isEmpty());
            const meldungen::Dialog& ende = meldungen.dialoge.last();
            EXPECT_EQ(ende.text, KAVELO_daten_texte::k_txt_nicht_gespeichert().arg(QStringLiteral("2026"), jahresdatei()));
            EXPECT_EQ(ende.erklaerung, allgemeine_text_definitionen::k_txt_jahreswechsel_nicht_gespeichert_ende().arg(2027));
            EXPECT_EQ(lies(jahresdatei()), teilweise);
            EXPECT_FALSE(QFile::exists(neu));
            EXPECT_EQ(lies(einstellungsdatei()), einstellungen);
            Hauptfenster_verbindung::fabrik_setzen({});
            delete Haushalts_window::instanz();
            programm_weg::weg();
        } else {
            starten_mit_fenster();
            EXPECT_EQ(gefragt, 1);
            EXPECT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
            EXPECT_EQ(Haushalts_window::instanz()->Haushaltsdatum->text(), QStringLiteral("Januar 2027"));
            EXPECT_TRUE(QFile::exists(neu));
            beenden_und_weg();
        }
    }
}

} // namespace

namespace {

// The rows of the main window's list of new bookings (date and text), each beside the date and
// text of the booking of the working year's list of new bookings it stands for ("-" for none).
QStringList zeilen_und_eingaben(const Haushalts_window& w, const KAVELO_daten& jahr)
{
    const auto buchung = [](const buchungs_zeiger& b) {
        return b ? QString::number(b->datum) + QLatin1Char(' ') + b->e_text : QStringLiteral("-");
    };
    QStringList z;
    for (int i = 0; i < w.anzeige->topLevelItemCount(); ++i) {
        const auto e = static_cast<std::size_t>(i);
        const QTreeWidgetItem* r = w.anzeige->topLevelItem(i);
        z << r->text(0) + QLatin1Char(' ') + r->text(5) + QLatin1Char('|') +
                 buchung(e + 1 < jahr.eingabenn.size() ? jahr.eingabenn[e] : nullptr);
    }
    for (std::size_t e = static_cast<std::size_t>(w.anzeige->topLevelItemCount()); e + 1 < jahr.eingabenn.size(); ++e)
        z << QStringLiteral("-|") + buchung(jahr.eingabenn[e]);
    return z;
}

// A double click on a row of the main window's list of new bookings, as the platform delivers it.
void doppelklick(Haushalts_window& w, int zeile)
{
    QTreeWidgetItem* z = w.anzeige->topLevelItem(zeile);
    ASSERT_NE(z, nullptr);
    w.anzeige->setCurrentItem(z);
    const QPoint p = w.anzeige->visualItemRect(z).center();
    QTest::mouseClick(w.anzeige->viewport(), Qt::LeftButton, {}, p);
    QTest::mousePress(w.anzeige->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(w.anzeige->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(w.anzeige->viewport(), Qt::LeftButton, {}, p);
    QApplication::processEvents();
}

// A monthly standing order from 1 November, booked by the start on 31 December 2027: the main
// window lists its two rows. At midnight 2027 is saved and 2028 takes the window: its list holds
// 2028's bookings since its last save only, and a double click on a row loads that booking.
TEST_F(Hauptfensterlauf, AfterTheMidnightYearChangeTheListHoldsOnlyTheNewYearsBookings)
{
    Felder_dim::datumf->init(QStringLiteral("20271231"));
    jahr = 2027;
    vor_dem_speichern = [](KAVELO_daten& d) {
        index_datum& auftrag = *d.dauerauftraegen.front();
        auftrag.datum = 20271101;
        auftrag.dauerauftrags_wiederholung = 1;
    };
    fixture_anlegen(true);
    Hauptfenster_timer::pruef_datum = QStringLiteral("20271231");
    starten_mit_fenster();
    Haushalts_window* w = Haushalts_window::instanz();
    EXPECT_EQ(zeilen_und_eingaben(*w, arbeitsjahr()),
              (QStringList{QStringLiteral("01.11.2027 Wochenmarkt|20271101 Wochenmarkt"),
                           QStringLiteral("01.12.2027 Wochenmarkt|20271201 Wochenmarkt")}));
    QTimer* takt = w->datum_ueberpruefung_qt;
    ASSERT_TRUE(takt->isActive());
    meldungen.dialoge.clear();

    Hauptfenster_timer::pruef_datum = QStringLiteral("20280101");
    QMetaObject::invokeMethod(takt, "timeout");
    ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2028) << dialogtexte(meldungen).join(u'|').toStdString();
    QMetaObject::invokeMethod(takt, "timeout");
    // The order's January row, booked into 2028.
    const QString januar = QStringLiteral("01.01.2028 Wochenmarkt|20280101 Wochenmarkt");
    EXPECT_EQ(zeilen_und_eingaben(*w, arbeitsjahr()), QStringList{januar});

    buchen(QStringLiteral("Neujahr"), QStringLiteral("4,00"));
    EXPECT_EQ(zeilen_und_eingaben(*w, arbeitsjahr()),
              (QStringList{januar, QStringLiteral("01.01.2028 Neujahr|20280101 Neujahr")}));
    doppelklick(*w, 1);
    EXPECT_EQ(w->Texteingabe->text(), QStringLiteral("Neujahr"));
    arbeitsjahr().speicher_flag = false;
}

// The same order from 5 November: after midnight 2028 has nothing to save and its list is empty;
// a change of data folder to another household's 2028 lists nothing of the old folder either, and
// a booking typed there is the row a double click loads.
TEST_F(Hauptfensterlauf, AFolderChangeAfterTheMidnightYearChangeListsOnlyTheNewFoldersBookings)
{
    const QString a = ordner;
    ordner = heim.filePath(QStringLiteral("Andere")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(ordner));
    Felder_dim::datumf->init(QStringLiteral("20280101"));
    jahr = 2028;
    zweites_konto = QStringLiteral("Konto B");
    fixture_anlegen(false);
    const QString b = ordner;
    ordner = a;
    zweites_konto = QStringLiteral("Kasse");
    Felder_dim::datumf = std::make_unique<Datum>();
    Felder_dim::datumf->init(QStringLiteral("20271231"));
    jahr = 2027;
    vor_dem_speichern = [](KAVELO_daten& d) {
        index_datum& auftrag = *d.dauerauftraegen.front();
        auftrag.datum = 20271105;
        auftrag.dauerauftrags_wiederholung = 1;
    };
    fixture_anlegen(true);
    vor_dem_speichern = {};

    Programm_menue leiste;
    Hauptfenster_timer::pruef_datum = QStringLiteral("20271231");
    starten_mit_fenster();
    Haushalts_window* w = Haushalts_window::instanz();
    EXPECT_EQ(zeilen_und_eingaben(*w, arbeitsjahr()),
              (QStringList{QStringLiteral("05.11.2027 Wochenmarkt|20271105 Wochenmarkt"),
                           QStringLiteral("05.12.2027 Wochenmarkt|20271205 Wochenmarkt")}));
    QTimer* takt = w->datum_ueberpruefung_qt;
    Hauptfenster_timer::pruef_datum = QStringLiteral("20280101");
    QMetaObject::invokeMethod(takt, "timeout");
    ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2028);
    QMetaObject::invokeMethod(takt, "timeout");
    EXPECT_EQ(zeilen_und_eingaben(*w, arbeitsjahr()), QStringList());

    QPointer<Einstellungen> e = einstellungen_oeffnen();
    ASSERT_NE(e, nullptr);
    meldungen.ordner = {b};
    QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
    ASSERT_EQ(e->Verzeichnis->text(), b);
    QTimer::singleShot(0, [] { gueltige_daten_gefunden::instanz()->PushButton2->click(); });
    QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Felder_dim::grunddatei_pfad, b);
    ASSERT_EQ(arbeitsjahr().konton[2]->namen.value(0), QStringLiteral("Konto B"));
    EXPECT_EQ(zeilen_und_eingaben(*w, arbeitsjahr()), QStringList());

    buchen(QStringLiteral("Im neuen Ordner"), QStringLiteral("2,00"));
    EXPECT_EQ(zeilen_und_eingaben(*w, arbeitsjahr()),
              QStringList{QStringLiteral("01.01.2028 Im neuen Ordner|20280101 Im neuen Ordner")});
    doppelklick(*w, 0);
    EXPECT_EQ(w->Texteingabe->text(), QStringLiteral("Im neuen Ordner"));
    arbeitsjahr().speicher_flag = false;
}

// A share set up in 2027, its window open over midnight with December 2027 in view and a price
// typed for its last day: after the change the period pop-up offers January 2028 first and all
// months of 2027 after it, the typed price stays and is taken over into 2027; January 2028 is
// chosen and its price typed goes into 2028, the share's current price with it.
TEST_F(Hauptfensterlauf, TheShareWindowOpenOverMidnightOffersTheNewYearsMonths)
{
    Felder_dim::datumf->init(QStringLiteral("20271231"));
    jahr = 2027;
    vor_dem_speichern = [](KAVELO_daten&) { aktie_a_einrichten(2027); };
    fixture_anlegen(false);
    vor_dem_speichern = {};
    Programm_menue leiste;
    const auto kurs_am = [](int j, int tag) {
        for (const kurs_daten_neu& k : Felder_dim::aktien_daten.at(0)->kurs)
            if (k.jahr == j) return k.kurse.at(static_cast<std::size_t>(tag));
        return -1.0;
    };
    const auto angeboten = [](const aktien_eingabe& f) {
        QStringList t;
        for (int i = 0; i < f.zeitauswahl->count(); ++i)
            t << f.zeitauswahl->itemText(i);
        return t;
    };

    Hauptfenster_timer::pruef_datum = QStringLiteral("20271231");
    starten_mit_fenster();
    Haushalts_window* w = Haushalts_window::instanz();
    QPointer<aktien_eingabe> fenster;
    aktienfenster_oeffnen(w, fenster);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(fenster->zeitauswahl->currentText(), QStringLiteral("Dezember 2027"));
    ASSERT_EQ(fenster->anzeige->rowCount(), 30);
    fenster->anzeige->scrollToItem(fenster->anzeige->item(29, 1));
    zelle_tippen::tippen(fenster->anzeige, 29, 1, QStringLiteral("41,00"));

    QTimer* takt = w->datum_ueberpruefung_qt;
    Hauptfenster_timer::pruef_datum = QStringLiteral("20280101");
    QMetaObject::invokeMethod(takt, "timeout");
    ASSERT_EQ(arbeitsjahr().gueltiges_jahr, 2028) << dialogtexte(meldungen).join(u'|').toStdString();
    ASSERT_TRUE(fenster);
    QStringList monate{QStringLiteral("Januar 2028")};
    for (int m = 12; m >= 1; --m)
        monate << KD::monate.value(m) + QStringLiteral(" 2027");
    EXPECT_EQ(angeboten(*fenster), monate);
    EXPECT_EQ(fenster->zeitauswahl->currentText(), QStringLiteral("Dezember 2027"));
    ASSERT_EQ(fenster->anzeige->rowCount(), 30);
    EXPECT_EQ(fenster->anzeige->item(29, 1)->text(), QStringLiteral("41,00"));
    QTest::mouseClick(fenster->tagesuebernahme, Qt::LeftButton);
    EXPECT_EQ(kurs_am(2027, 360), 41.0);

    fenster->zeitauswahl->setCurrentIndex(0);
    EXPECT_EQ(fenster->anzeige->horizontalHeaderItem(0)->text(), QStringLiteral("Januar"));
    ASSERT_EQ(fenster->anzeige->rowCount(), 1);
    zelle_tippen::tippen(fenster->anzeige, 0, 1, QStringLiteral("42,00"));
    QTest::mouseClick(fenster->tagesuebernahme, Qt::LeftButton);
    EXPECT_EQ(kurs_am(2028, 1), 42.0);
    EXPECT_EQ(Felder_dim::aktien_daten.at(0)->aktueller_kurs, 42.0);
    fenster->close();
    QApplication::processEvents();
    arbeitsjahr().speicher_flag = false;
}

// The running program over midnight: the date check's own timer finds the new year, the window
// turns to it and both year files and the settings are written. Nothing is left marked: an
// untouched Ctrl+Q ends without a question and leaves every file as the change wrote it, and
// the next start opens the new year without a word.
TEST_F(Hauptfensterlauf, AnUntouchedRunOverMidnightEndsWithoutAQuestionAndKeepsEveryFile)
{
    Felder_dim::datumf->init(QStringLiteral("20261231"));
    jahr = 2026;
    fixture_anlegen(true);
    const QString neu = ordner + QStringLiteral("KAVELO2027.kvd");
    Programm_menue leiste;
    Hauptfenster_timer::pruef_datum = QStringLiteral("20261231");
    starten_mit_fenster();
    Haushalts_window* w = Haushalts_window::instanz();
    QTimer* takt = w->datum_ueberpruefung_qt;
    ASSERT_TRUE(takt->isActive());
    meldungen.dialoge.clear();

    int ticks = 0;
    QObject::connect(takt, &QTimer::timeout, takt, [&ticks] { ++ticks; });
    Hauptfenster_timer::pruef_datum = QStringLiteral("20270101");
    takt->start(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 10000));
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << dialogtexte(meldungen).join(u'|').toStdString();
    EXPECT_EQ(w->Haushaltsdatum->text(), QStringLiteral("Januar 2027"));
    EXPECT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
    ASSERT_TRUE(QFile::exists(neu));
    const QByteArray alt_bytes = lies(jahresdatei());
    const QByteArray neu_bytes = lies(neu);
    const QByteArray einstellungen = lies(einstellungsdatei());
    EXPECT_TRUE(einstellungen.contains("JAHR:2027\r"));
    EXPECT_FALSE(Programm_ende::frage_noetig());

    strg_q();
    EXPECT_EQ(beendet, 1);
    EXPECT_EQ(speicherfragen(), 0) << dialogtexte(meldungen).join(u'|').toStdString();
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << dialogtexte(meldungen).join(u'|').toStdString();
    EXPECT_TRUE(lies(jahresdatei()) == alt_bytes);
    EXPECT_TRUE(lies(neu) == neu_bytes);
    EXPECT_TRUE(lies(einstellungsdatei()) == einstellungen);
    Hauptfenster_verbindung::fabrik_setzen({});
    delete Haushalts_window::instanz();
    programm_weg::weg();

    beendet = 0;
    meldungen.dialoge.clear();
    Hauptfenster_timer::pruef_datum = QStringLiteral("20270101");
    starten_mit_fenster();
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << dialogtexte(meldungen).join(u'|').toStdString();
    EXPECT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
    EXPECT_EQ(Haushalts_window::instanz()->Haushaltsdatum->text(), QStringLiteral("Januar 2027"));
}

// A folder stands where the backup goes. Every road that saves says the same true thing: the year
// is saved in its file, its backup is not made, why, and where the previous file lies. What
// follows acts on it: after Ctrl+S or the automatic save nothing is left unsaved and a Ctrl+S
// then says nothing, "Buchungen bearbeiten" opens, the folder change and the midnight year change are made; the
// quit then asks nothing.
TEST_F(Hauptfensterlauf, ASaveWhoseBackupCannotBeMadeSaysTheYearIsSavedOnEveryRoadAndWhatFollowsGoesOn)
{
    enum class Weg { Strg_s, Bearbeiten, Ordnerwechsel, Mitternacht, Automatisch };
    const std::pair<const char*, Weg> faelle[] = {{"Strg+S", Weg::Strg_s},
                                                  {"automatisches Speichern", Weg::Automatisch},
                                                  {"Buchungen bearbeiten", Weg::Bearbeiten},
                                                  {"Ordnerwechsel", Weg::Ordnerwechsel},
                                                  {"Mitternacht", Weg::Mitternacht}};
    jahr = 2026;
    const QString b = heim.filePath(QStringLiteral("B")) + QLatin1Char('/');
    ordner = b;
    ASSERT_TRUE(QDir().mkpath(ordner));
    Felder_dim::datumf->init(QStringLiteral("20261231"));
    zweites_konto = QStringLiteral("Konto B");
    fixture_anlegen(false);
    zweites_konto = QStringLiteral("Kasse");
    Programm_menue leiste;
    int nummer = 0;
    for (const auto& [name, weg] : faelle) {
        SCOPED_TRACE(name);
        ordner = heim.filePath(QStringLiteral("A%1").arg(++nummer)) + QLatin1Char('/');
        ASSERT_TRUE(QDir().mkpath(ordner));
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->init(QStringLiteral("20261231"));
        autospeichern = weg == Weg::Automatisch ? 1 : 0;
        fixture_anlegen(false);
        const QString kvb = ordner + QStringLiteral("KAVELO2026.kvb");
        ASSERT_TRUE(QDir().mkpath(kvb));
        const QByteArray vorher = lies(jahresdatei());
        Hauptfenster_timer::pruef_datum = QStringLiteral("20261231");
        starten_mit_fenster();
        Haushalts_window* w = Haushalts_window::instanz();
        buchen(QStringLiteral("Eis"), QStringLiteral("5,00"));
        // The entry panel closed again: it holds the editing commands while open.
        QTest::mouseClick(w->eingabe_oeffnen_schliessen, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([w] { return !w->Eingabe_ok->isVisible(); }, 5000));
        meldungen.dialoge.clear();
        switch (weg) {
        case Weg::Strg_s:
            menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_S);
            break;
        case Weg::Bearbeiten:
            menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_L);
            break;
        case Weg::Ordnerwechsel: {
            QPointer<Einstellungen> e = einstellungen_oeffnen();
            ASSERT_NE(e, nullptr);
            meldungen.ordner = {b};
            QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
            ASSERT_EQ(e->Verzeichnis->text(), b);
            QTimer::singleShot(0, [] { gueltige_daten_gefunden::instanz()->PushButton2->click(); });
            QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            break;
        }
        case Weg::Mitternacht: {
            QTimer* takt = w->datum_ueberpruefung_qt;
            int ticks = 0;
            QObject::connect(takt, &QTimer::timeout, takt, [&ticks] { ++ticks; });
            Hauptfenster_timer::pruef_datum = QStringLiteral("20270101");
            takt->start(1);
            ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 10000));
            break;
        }
        case Weg::Automatisch:
            // The saving minute ends at the timer's next tick.
            Felder_dim::speicher_intervall_zaehler = 1;
            w->speicher_timer->start(1);
            ASSERT_TRUE(QTest::qWaitFor([this] { return !meldungen.dialoge.isEmpty(); }, 10000));
            break;
        }
        const QStringList texte = dialogtexte(meldungen);
        ASSERT_EQ(texte.size(), 1) << texte.join(u'|').toStdString();
        const meldungen::Dialog& d = meldungen.dialoge[0];
        EXPECT_EQ(d.text, KAVELO_daten_texte::k_txt_jahr_gespeichert().arg(QStringLiteral("2026"), jahresdatei()));
        EXPECT_TRUE(d.erklaerung.startsWith(KAVELO_daten_texte::k_txt_sicherung_nicht_angelegt().arg(QString())))
            << d.erklaerung.toStdString();
        EXPECT_TRUE(d.erklaerung.contains(kvb)) << d.erklaerung.toStdString();
        EXPECT_TRUE(d.erklaerung.endsWith(
            KAVELO_daten_texte::k_txt_vorige_fassung_liegt().arg(kvb + QStringLiteral(".kavelo-alt"))))
            << d.erklaerung.toStdString();
        EXPECT_TRUE(lies(jahresdatei()).contains("Eis"));
        EXPECT_TRUE(lies(kvb + QStringLiteral(".kavelo-alt")) == vorher);
        EXPECT_TRUE(QFileInfo(kvb).isDir());

        switch (weg) {
        case Weg::Strg_s:
        case Weg::Automatisch:
            EXPECT_FALSE(Programm_ende::frage_noetig());
            meldungen.dialoge.clear();
            menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_S);
            EXPECT_TRUE(meldungen.dialoge.isEmpty()) << dialogtexte(meldungen).join(u'|').toStdString();
            break;
        case Weg::Bearbeiten:
            ASSERT_NE(edit_auswahl::offene_instanz(), nullptr);
            EXPECT_TRUE(edit_auswahl::offene_instanz()->isVisible());
            edit_auswahl::offene_instanz()->close();
            QApplication::processEvents();
            break;
        case Weg::Ordnerwechsel:
            EXPECT_EQ(Felder_dim::grunddatei_pfad, b);
            EXPECT_EQ(arbeitsjahr().konton[2]->namen.value(0), QStringLiteral("Konto B"));
            break;
        case Weg::Mitternacht:
            EXPECT_EQ(arbeitsjahr().gueltiges_jahr, 2027);
            EXPECT_EQ(w->Haushaltsdatum->text(), QStringLiteral("Januar 2027"));
            EXPECT_TRUE(QFile::exists(ordner + QStringLiteral("KAVELO2027.kvd")));
            break;
        }
        meldungen.dialoge.clear();
        beendet = 0;
        strg_q();
        EXPECT_EQ(beendet, 1);
        EXPECT_TRUE(meldungen.dialoge.isEmpty()) << dialogtexte(meldungen).join(u'|').toStdString();
        Hauptfenster_verbindung::fabrik_setzen({});
        delete Haushalts_window::instanz();
        programm_weg::weg();
    }
}

// A folder change whose save of the old year does not come about: over a year read in part,
// "Abbrechen" at "Trotzdem speichern?" is the user's choice, said as such (the year not saved,
// its file unchanged, the folder kept), never as a failure; a save that fails (a full disk, a
// read-only folder, a folder where the new copy goes) names the file and why in one message.
// The question names the backup only where there is one. The old folder stays in force.
TEST_F(Hauptfensterlauf, AFolderChangeWhoseSaveIsDeclinedOrFailsSaysWhichFileAndWhy)
{
    const QString a = ordner;
    ordner = heim.filePath(QStringLiteral("B")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(ordner));
    zweites_konto = QStringLiteral("Konto B");
    fixture_anlegen(false);
    const QString b = ordner;
    ordner = a;
    zweites_konto = QStringLiteral("Kasse");
    Felder_dim::datumf = std::make_unique<Datum>();
    Felder_dim::datumf->init();
    const QString kvb = ordner + QStringLiteral("KAVELO%1.kvb").arg(jahr);
    Programm_menue leiste;
    teilweise_starten_und_buchen();
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray vorher = lies(jahresdatei());
    const QString frage = KAVELO_daten_texte::k_txt_teilweise_speichern_frage().arg(QString::number(jahr), jahresdatei());

    struct Fall {
        const char* name;
        meldungen::Antwort antwort;  // at "Trotzdem speichern?"
        bool sicherung;              // a backup stands beside the year
        int fehler;                  // errno of every write; 0: none
        bool ordner_im_weg;          // a folder where the new copy of the year goes
        QString text, erklaerung;    // the message after the question; the start of its explanation
    };
    using meldungen::Antwort;
    const QString abgelehnt = KAVELO_daten_texte::k_txt_nicht_gespeichert().arg(QString::number(jahr), jahresdatei());
    const QString bleibt = App_texte::k_txt_ordnerwechsel_nicht_gespeichert().arg(a);
    const QString gescheitert = App_texte::k_txt_ordnerwechsel_abgebrochen().arg(a);
    const Fall faelle[] = {
        {"Abbrechen, ohne Sicherungskopie", Antwort::Abbruch, false, 0, false, abgelehnt, bleibt},
        {"Abbrechen, mit Sicherungskopie", Antwort::Abbruch, true, 0, false, abgelehnt, bleibt},
        {"Platte voll", Antwort::Ok, false, ENOSPC, false, gescheitert,
         QStringLiteral("Kein Platz auf dem Datenträger: \"%1").arg(jahresdatei())},
        {"schreibgeschützt", Antwort::Ok, false, EROFS, false, gescheitert,
         dateizugriff_texte::k_txt_schreibgeschuetzt().arg(QDir(a).absolutePath())},
        {"Ordner im Weg", Antwort::Ok, false, 0, true, gescheitert, QStringLiteral("\"%1").arg(jahresdatei())},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QFile::remove(kvb);
        if (fall.sicherung)
            schreibe(kvb, vorher);
        const QString neu = jahresdatei() + QStringLiteral(".kavelo-neu");
        if (fall.ordner_im_weg) {
            ASSERT_TRUE(QDir().mkpath(neu));
        }
        QPointer<Einstellungen> e = einstellungen_oeffnen();
        ASSERT_NE(e, nullptr);
        meldungen.ordner = {b};
        QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
        ASSERT_EQ(e->Verzeichnis->text(), b);
        meldungen.dialoge.clear();
        meldungen.antworten = {fall.antwort};
        if (fall.fehler)
            dateizugriff::eingriffe().schreiben = [f = fall.fehler](int, const char*, unsigned long) {
                errno = f;
                return -1L;
            };
        QTimer::singleShot(0, [] { QTest::mouseClick(gueltige_daten_gefunden::instanz()->PushButton2, Qt::LeftButton); });
        QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
        dateizugriff::zuruecksetzen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir(neu).removeRecursively();
        const QStringList texte = dialogtexte(meldungen);
        ASSERT_EQ(texte.size(), 2) << texte.join(u'|').toStdString();
        EXPECT_EQ(meldungen.dialoge[0].text, frage);
        EXPECT_EQ(meldungen.dialoge[0].erklaerung.endsWith(KAVELO_daten_texte::k_txt_teilweise_speichern_erklaerung()),
                  fall.sicherung)
            << meldungen.dialoge[0].erklaerung.toStdString();
        EXPECT_EQ(meldungen.dialoge[1].text, fall.text);
        EXPECT_TRUE(meldungen.dialoge[1].erklaerung.startsWith(fall.erklaerung)) << texte[1].toStdString();
        EXPECT_EQ(Felder_dim::grunddatei_pfad, a);
        EXPECT_TRUE(lies(jahresdatei()) == vorher);
        if (e)
            e->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    arbeitsjahr().speicher_flag = false;
}

// The running program over a month's end, nothing typed: the new month's balances the run
// derived by itself are written at once; an untouched Ctrl+Q asks nothing and writes nothing
// more, and the next start finds them in the year file. Something unsaved of the user's keeps
// the question.
struct Monatsende : Hauptfensterlauf {
    // The run over the end of November; getippt: an account renamed before, not saved.
    void lauf(bool getippt)
    {
        Felder_dim::datumf->init(QStringLiteral("20261130"));
        jahr = 2026;
        gebucht = true;
        // Saved in November: December's balance of the first account is not computed yet (as a
        // depot's value is only at the month's end).
        vor_dem_speichern = [](KAVELO_daten& d) { d.konton[1]->monats_summen[12] = 0.0; };
        fixture_anlegen(false);
        Programm_menue leiste;
        Hauptfenster_timer::pruef_datum = QStringLiteral("20261130");
        starten_mit_fenster();
        Haushalts_window* w = Haushalts_window::instanz();
        QTimer* takt = w->datum_ueberpruefung_qt;
        ASSERT_TRUE(takt->isActive());
        ASSERT_FALSE(Dienstprogramme::aenderungen_fuer_die_dateien());
        if (getippt) {
            arbeitsjahr().b_typ_in(Konstanten_definitionen::k_konto, 1, 0, QStringLiteral("Bargeld"));
            arbeitsjahr().speicher_flag = true;
        }
        const QByteArray vorher = lies(jahresdatei());
        meldungen.dialoge.clear();

        int ticks = 0;
        QObject::connect(takt, &QTimer::timeout, takt, [&ticks] { ++ticks; });
        Hauptfenster_timer::pruef_datum = QStringLiteral("20261201");
        takt->start(1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 10000));
        EXPECT_TRUE(meldungen.dialoge.isEmpty()) << dialogtexte(meldungen).join(u'|').toStdString();
        EXPECT_EQ(w->Haushaltsdatum->text(), QStringLiteral("Dezember 2026"));
        const QByteArray nachher = lies(jahresdatei());
        EXPECT_EQ(nachher != vorher, !getippt) << "written at once only when nothing else was unsaved";
        EXPECT_EQ(Dienstprogramme::aenderungen_fuer_die_dateien(), getippt);

        meldungen.antworten = {meldungen::Antwort::Alternativ};  // "Programmende" where asked
        strg_q();
        EXPECT_EQ(beendet, 1);
        EXPECT_EQ(speicherfragen(), getippt ? 1 : 0) << dialogtexte(meldungen).join(u'|').toStdString();
        EXPECT_TRUE(lies(jahresdatei()) == nachher);
    }
};

TEST_F(Monatsende, AnUntouchedRunWritesTheNewBalancesAtOnceAndItsQuitAsksNothing) { lauf(false); }

TEST_F(Monatsende, WithSomethingOfTheUsersUnsavedTheQuitStillAsks) { lauf(true); }

} // namespace
