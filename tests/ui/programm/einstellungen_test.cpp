// The preferences window and the whole first start: preferences, folder, setup, first year,
// main window.
#include "ui/programm/einstellungen.h"

#include "core/app/app_texte.h"
#include "core/app/datenordner_wechsel.h"
#include "core/base/programm_sperre.h"
#include "core/app/programm_ende.h"
#include "core/app/programmzustand.h"
#include "core/base/dateizugriff.h"
#include "core/base/datum.h"
#include "core/base/depot_konto_texte.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/import/importformate.h"
#include "core/model/einrichtungs_zeilen.h"
#include "core/model/erstes_jahr.h"
#include "core/model/fensterbearbeitung.h"
#include "core/model/hauptfenster_verbindung.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungs_daten.h"
#include "core/program/hauptfenster_timer.h"
#include "core/settings/daten_wandlung_grunddaten.h"
#include "core/settings/einstellungen_datei.h"
#include "core/settings/startpruefung.h"
#include "support/dateidialog.h"
#include "support/jahresdatei_bytes.h"
#include "support/meldungen_fake.h"
#include "support/menue_leiste.h"
#include "support/programm_menue.h"
#include "support/programm_weg.h"
#include "support/tasten.h"
#include "support/testumgebung.h"
#include "support/uhr_vor_dem_arbeitsjahr.h"
#include "support/zeitgeber.h"
#include "ui/app/menue.h"
#include "ui/programm/anzeige_window.h"
#include "ui/app/app.h"
#include "ui/accounts/buchungs_ueberpruefung.h"
#include "ui/accounts/kontodaten.h"
#include "ui/programm/einrichtungs_window.h"
#include "ui/fenster/meldungen_qt.h"
#include "ui/programm/start_window.h"
#include "ui/household/haushalts_window.h"
#include "ui/formular/waehrungs_betraege.h"
#include "ui/listings/auflistung.h"
#include "ui/listings/steuer_listung.h"
#include "ui/portfolio/aktien_eingabe.h"
#include "ui/portfolio/anzeige_aktien_kurs_ueberschritten.h"
#include "ui/accounts/kontoplanung.h"
#include "ui/household/waehrungs_eingabe.h"
#include "ui/planning/haushalts_auswertung.h"
#include "ui/tools/waehrungs_rechner.h"

#include <QClipboard>
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <unistd.h>
#include <cerrno>

namespace {

namespace F = Felder_dim;
namespace K = Konstanten_definitionen;

enum class Wm_zustand { weg, normal, minimiert };

// Until the window manager holds the window as asked, as its WM_STATE says; offscreen, Qt's
// own state is all there is.
bool im_fenstermanager(QWidget* w, Wm_zustand soll) {
    const auto qt_zustand = [w] {
        return !w->isVisible() ? Wm_zustand::weg : w->isMinimized() ? Wm_zustand::minimiert : Wm_zustand::normal;
    };
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return qt_zustand() == soll;
    return QTest::qWaitFor([&] {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(w->winId()), QStringLiteral("WM_STATE")});
        xprop.waitForFinished(2000);
        const QByteArray aus = xprop.readAllStandardOutput();
        const Wm_zustand wm = aus.contains("Iconic") ? Wm_zustand::minimiert : aus.contains("Normal") ? Wm_zustand::normal : Wm_zustand::weg;
        return wm == soll && qt_zustand() == soll;
    }, 5000);
}

struct Voreinstellungen : testing::Test {
    Meldungen_fake meldungen;
    QTemporaryDir heim;
    QByteArray altes_heim;
    int beendet = 0;

    void SetUp() override {
        altes_heim = qgetenv("HOME");
        qputenv("HOME", heim.path().toLocal8Bit());
        programmzustand::zuruecksetzen();
        Einstellungen::programm_ende_verlangt = false;
        Programm_ende::ende_setzen([this] { ++beendet; });
        F::datumf = std::make_unique<Datum>();
        F::datumf->init();
        K::Definitionen();
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        Hauptfenster_verbindung::fabrik_setzen({});
        delete Haushalts_window::instanz();
        Hauptfenster_timer::pruef_datum.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Programm_ende::ende_setzen({});
        programmzustand::zuruecksetzen();
        qputenv("HOME", altes_heim);
    }
    static QString jahr() { return F::datumf->aktuelles_jahr(); }
    // The first start done, the main window's entry panel opened by its triangle, and the
    // first of this month typed as the date.
    static Haushalts_window* eingerichtet_mit_panel(const QString& ordner) {
        Haushalts_window* w = eingerichtet(ordner);
        if (!w)
            return nullptr;
        QTest::mouseClick(w->eingabe_oeffnen_schliessen, Qt::LeftButton);
        tasten::tippen(w->Datumeingabe, QStringLiteral("01.%1.%2").arg(F::datumf->aktuelles_datum.month(), 2, 10, QLatin1Char('0')).arg(jahr()));
        return w;
    }
    // The first start into ordner done: the main window it leaves.
    static Haushalts_window* eingerichtet(const QString& ordner) {
        K::definiere_fehler();
        Haushalts_window::als_hauptfenster_einrichten();
        eingerichtet_in(ordner);
        return Haushalts_window::instanz();
    }
    // A first start of another installation into ordner: folder and OK, the welcome text
    // closed by Return, then the setup's finish.
    static void eingerichtet_in(const QString& ordner) {
        bis_zum_willkommen(ordner);
        willkommen_schliessen();
        // "Weiter" clicked: the setup finishes the first year.
        ASSERT_NE(Einrichtungs_window::instanz(), nullptr);
        QTest::mouseClick(Einrichtungs_window::instanz()->Weiter, Qt::LeftButton);
        ASSERT_FALSE(F::neuer_start);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The first start up to the setup window: the preferences' folder and OK.
    static void bis_zum_willkommen(const QString& ordner) {
        F::checke_datei();
        QTimer::singleShot(0, [&] {
            Einstellungen* e = Einstellungen::offen();
            e->Verzeichnis->setText(ordner);
            e->eingabe_ok->click();
        });
        QDir().mkpath(ordner);
        App::Event_Open();
    }
    // The welcome text comes in front of the setup window with the keys; Return (or Ctrl+W),
    // typed into the window that has them, closes it.
    static void willkommen_schliessen(Qt::Key taste = Qt::Key_Return, Qt::KeyboardModifiers mit = Qt::NoModifier) {
        ASSERT_TRUE(QTest::qWaitFor([] { return anzeige_window::offen() && anzeige_window::instanz()->isVisible(); }, 3000));
        QPointer<anzeige_window> text = anzeige_window::instanz();
        ASSERT_TRUE(QTest::qWaitFor([text] { return QApplication::activeWindow() == text; }, 3000))
            << "die Tasten hat "
            << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "niemand");
        QWidget* fokus = QApplication::focusWidget();
        QTest::keyClick(fokus && fokus->window() == text ? fokus : text.data(), taste, mit);
        ASSERT_TRUE(QTest::qWaitFor([text] { return !text || !text->isVisible(); }, 2000));
    }
};

// At the first start the welcome text stands in front of the setup window and has the keys:
// Ctrl+W closes it.
TEST_F(Voreinstellungen, TheWelcomeTextOfTheFirstStartHasTheKeys) {
    bis_zum_willkommen(heim.path() + QStringLiteral("/Kavelo/"));
    QPointer<Einrichtungs_window> einrichtung = Einrichtungs_window::instanz();
    ASSERT_TRUE(einrichtung && einrichtung->isVisible());
    // Ctrl+W here; every other first start of these tests closes it by Return.
    willkommen_schliessen(Qt::Key_W, Qt::ControlModifier);
    // The setup window has the keys back (the desktop gives them).
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        EXPECT_TRUE(QTest::qWaitFor([einrichtung] { return QApplication::activeWindow() == einrichtung; }, 2000));
    }
    delete einrichtung.data();
}

// "Fenster › Haushaltsdaten" (Ctrl+1) after the first start: the only window stays shown; with a
// listing open it hides and shows the main window, the check mark following, and brings a
// minimized one back; the listing closed while the main window is hidden brings it back.
TEST_F(Voreinstellungen, CtrlOneAfterTheFirstStartNeverLeavesTheProgramWithoutAWindow) {
    Programm_menue leiste;
    Haushalts_window* w = eingerichtet(heim.path() + QStringLiteral("/Kavelo/"));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    QAction* haken = leiste.menue.eintrag(QStringLiteral("MenFen_haushalt"));
    EXPECT_TRUE(haken->isChecked());

    const int beeps = meldungen.beeps;
    menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(haken->isChecked());
    EXPECT_EQ(meldungen.beeps, beeps + 1);

    Auflistung::fabrik_einrichten();
    const std::unique_ptr<int, void (*)(int*)> weg(&beendet, [](int*) { Fensterbearbeitung::auflistungs_fabrik_setzen({}); });
    menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_A);
    QPointer<QWidget> liste = menue_leiste::offenes_fenster<Auflistung>();
    ASSERT_FALSE(liste.isNull());
    for (bool sichtbar : {false, true, false}) {
        menue_leiste::kuerzel(liste, Qt::Key_1);
        EXPECT_EQ(w->isVisible(), sichtbar);
        EXPECT_EQ(haken->isChecked(), sichtbar);
        // The window manager takes each map and unmap before the next key, as a user's pace gives it.
        EXPECT_TRUE(im_fenstermanager(w, sichtbar ? Wm_zustand::normal : Wm_zustand::weg));
    }
    // A minimized main window comes back, as a hidden one does.
    menue_leiste::kuerzel(liste, Qt::Key_1);
    // The window manager minimizes only a window it has mapped.
    ASSERT_TRUE(im_fenstermanager(w, Wm_zustand::normal));
    w->showMinimized();
    ASSERT_TRUE(im_fenstermanager(w, Wm_zustand::minimiert));
    menue_leiste::kuerzel(liste, Qt::Key_1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(im_fenstermanager(w, Wm_zustand::normal));
    EXPECT_TRUE(haken->isChecked());
    menue_leiste::kuerzel(liste, Qt::Key_1);
    menue_leiste::kuerzel(liste, Qt::Key_W);
    EXPECT_TRUE(QTest::qWaitFor([w] { return w->isVisible(); }, 2000));
    EXPECT_TRUE(haken->isChecked());
    F::haushalts_daten.front()->schliesse_fenster(0);
}

// The first start writes the year and the settings in the data form of shares and depots: the
// share menus serve in the same run (the depot overview, with no depot yet, says so).
TEST_F(Voreinstellungen, TheShareMenusServeRightAfterTheFirstStart) {
    Programm_menue leiste;
    Haushalts_window* w = eingerichtet(heim.path() + QStringLiteral("/Kavelo/"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(testumgebung::inhalt(F::checke_inf_pfad()).contains("KAVELO_VERSION:3"));
    // The import formats know the share fields as the next start would.
    EXPECT_EQ(K::import_texte.value(23), Depot_konto_texte::k_txt_wertpapier());
    ASSERT_TRUE(menue_leiste::waehlen(w, {QStringLiteral("Eingaben"), QStringLiteral("Aktiendaten eingeben")}));
    QWidget* aktien = menue_leiste::offenes_fenster<aktien_eingabe>();
    ASSERT_NE(aktien, nullptr);
    aktien->close();
    // The year has no depot yet: the overview says so.
    const auto gezeigt = meldungen.dialoge.size();
    ASSERT_TRUE(menue_leiste::waehlen(w, {QStringLiteral("Eingaben"), QStringLiteral("Eingabe von Depotdaten")}));
    EXPECT_EQ(meldungen.dialoge.size(), gezeigt + 1);
    F::haushalts_daten.front()->schliesse_fenster(0);
}

TEST_F(Voreinstellungen, AtAFirstStartTheFormOffersANewInstallation) {
    F::checke_datei();
    ASSERT_TRUE(F::neuer_start);
    QPointer<Einstellungen> e = Einstellungen::instanz();
    EXPECT_EQ(Einstellungen::instanz(), e.data());
    EXPECT_EQ(e->windowTitle(), QStringLiteral("KAVELO : Voreinstellungen"));
    EXPECT_EQ(e->size(), QSize(531, 591));
    EXPECT_TRUE(e->fenster_offen_flag);
    EXPECT_EQ(e->eingabe_ok->text(), QStringLiteral("weiter"));
    EXPECT_TRUE(e->Verzeichnis->text().endsWith(QStringLiteral("Kavelo/")));
    EXPECT_EQ(e->alter_pfad, e->Verzeichnis->text());
    EXPECT_EQ(e->Waehrungs_auswahl->count(), 16);
    EXPECT_EQ(e->waehrung_ein[0]->text(), QStringLiteral("EUR"));
    EXPECT_EQ(e->waehrung_ein[1]->text(), QString::fromUtf8("€"));
    EXPECT_EQ(e->waehrung_ein[2]->text(), QStringLiteral("Europa"));
    EXPECT_EQ(e->eurowaehrungen->currentIndex(), 2);
    EXPECT_TRUE(e->eurowaehrungen->isEnabled());
    EXPECT_EQ(e->fontgroesse->currentText(), QStringLiteral("10"));
    EXPECT_EQ(F::anzeige_text_groesse, 10);
    EXPECT_EQ(e->steuertext_eingabe->topLevelItemCount(), 15);
    // Only the names of the tax categories can be edited.
    QTreeWidgetItem* steuer = e->steuertext_eingabe->topLevelItem(0);
    const QModelIndex nummer = e->steuertext_eingabe->model()->index(0, 0);
    EXPECT_EQ(
        e->steuertext_eingabe->itemDelegateForColumn(0)->createEditor(e->steuertext_eingabe, {}, nummer),
        nullptr);
    EXPECT_TRUE(steuer->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(e->passwort->isChecked());

    e->Waehrungs_auswahl->setCurrentIndex(1);
    EXPECT_EQ(e->waehrung_ein[0]->text(), QStringLiteral("USD"));
    EXPECT_TRUE(e->waehrung_ein[0]->isReadOnly());
    EXPECT_FALSE(e->eurowaehrungen->isEnabled());
    e->Waehrungs_auswahl->setCurrentIndex(e->Waehrungs_auswahl->count() - 1);
    EXPECT_FALSE(e->waehrung_ein[0]->isReadOnly());
    EXPECT_FALSE(e->waehrung_ein[1]->isReadOnly());
    EXPECT_TRUE(e->waehrung_ein[1]->text().isEmpty());
    QTest::keyClicks(e->waehrung_ein[2], QStringLiteral("Abcdef"));
    EXPECT_EQ(e->waehrung_ein[2]->text(), QStringLiteral("Abc"));
    QTest::keyClicks(e->Minuten, QStringLiteral("123"));
    EXPECT_EQ(e->Minuten->text().size(), 2);
    // The minutes take digits only, typed and pasted.
    e->Minuten->clear();
    QTest::keyClicks(e->Minuten, QStringLiteral("1a "));
    EXPECT_EQ(e->Minuten->text(), QStringLiteral("1"));
    QApplication::clipboard()->setText(QStringLiteral("x"));
    QTest::keyClick(e->Minuten, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e->Minuten->text(), QStringLiteral("1"));
    QApplication::clipboard()->setText(QStringLiteral("5"));
    QTest::keyClick(e->Minuten, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e->Minuten->text(), QStringLiteral("15"));
    // An own currency needs its code and display text.
    e->bearbeite_eingabe();
    EXPECT_TRUE(e);
    EXPECT_EQ(meldungen.dialoge.size(), 1);
}

TEST_F(Voreinstellungen, OutsideAFirstStartTheFormShowsTheSettingsAndCancelOnlyCloses) {
    F::inf_daten = QStringList(F::k_anzahl_inf_zeilen, QString());
    F::inf_daten[1] = QStringLiteral("PFAD:/daten/");
    F::inf_daten[2] = QStringLiteral("DRUCKEREINSTELLUNGEN:x");
    F::speicher_intervall = 15;
    F::seiten_zeilen_fuer_datei = 0;
    F::anzeige_text_groesse = 13;
    F::auswahl_text_groesse = 8;
    F::wanzeige_art = 1;
    auto euro = std::make_unique<waehrungs_daten>();
    euro->wkn = QStringLiteral("EUR");
    euro->anzeige_text = QString::fromUtf8("€");
    euro->land = QStringLiteral("Europa");
    euro->landeswaehrung = 1;
    F::waehrungen.push_back(std::move(euro));
    auto dm = std::make_unique<waehrungs_daten>();
    dm->wkn = QStringLiteral("DM");
    dm->landeswaehrung = 2;
    F::waehrungen.push_back(std::move(dm));
    QPointer<Einstellungen> e = Einstellungen::instanz();
    EXPECT_EQ(e->eingabe_ok->text(), QStringLiteral("Speichern"));
    EXPECT_EQ(e->Verzeichnis->text(), QStringLiteral("/daten/"));
    EXPECT_TRUE(e->Speichern_alle->isChecked());
    EXPECT_EQ(e->Minuten->text(), QStringLiteral("15"));
    EXPECT_FALSE(e->seitenweise_ausgabe->isChecked());
    EXPECT_EQ(e->zeilen_anzahl->text(), QStringLiteral("0"));
    EXPECT_EQ(e->fontgroesse->currentText(), QStringLiteral("14"));
    EXPECT_EQ(e->auswahltextgroesse->currentText(), QStringLiteral("9"));
    EXPECT_TRUE(e->Monats_ist_soll->isChecked());
    EXPECT_EQ(e->waehrung_ein[0]->text(), QStringLiteral("EUR"));
    EXPECT_EQ(e->eurowaehrungen->currentIndex(), 2);
    EXPECT_FALSE(e->eurowaehrungen->isEnabled());
    EXPECT_FALSE(e->Waehrungs_auswahl->isEnabled());
    // The folder button shows the chosen folder; outside a first start nothing else happens yet.
    meldungen.ordner.push_back(heim.path() + QStringLiteral("/neu"));
    e->Verzeichniswahl->click();
    EXPECT_EQ(e->Verzeichnis->text(), heim.path() + QStringLiteral("/neu/"));
    EXPECT_EQ(F::inf_daten[1], QStringLiteral("PFAD:/daten/"));
    // Without the password window the box stays as the stored value says.
    e->passwort->click();
    EXPECT_FALSE(e->passwort->isChecked());
    // Escape closes nothing; Ctrl+W closes without taking over.
    e->show();
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_TRUE(e->isVisible());
    QTest::keyClick(e, Qt::Key_W);
    EXPECT_TRUE(e->isVisible());
    QTest::keyClick(e, Qt::Key_W, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(e);
    EXPECT_EQ(F::inf_daten[5], QString());
    e = Einstellungen::instanz();
    e->abbruch->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(e);
    EXPECT_EQ(beendet, 0);
}

TEST_F(Voreinstellungen, AFirstStartGoesFromThePreferencesThroughTheSetupToTheMainWindow) {
    K::definiere_fehler();
    Haushalts_window::als_hauptfenster_einrichten();
    const QString ordner = heim.path() + QStringLiteral("/Meine Daten/");
    ASSERT_TRUE(QDir().mkpath(ordner));
    // The user picks a folder, then goes on.
    QTimer::singleShot(0, [&] {
        Einstellungen* e = Einstellungen::offen();
        ASSERT_TRUE(e);
        e->Verzeichnis->setText(ordner);
        e->eingabe_ok->click();
    });
    QTimer::singleShot(20, [] {
        if (anzeige_window::offen()) anzeige_window::instanz()->close();
    });
    App::Event_Open();
    EXPECT_FALSE(Einstellungen::offen());
    EXPECT_EQ(F::grunddatei_pfad, ordner);
    EXPECT_EQ(F::e_landes_waehrung, QStringLiteral("EUR"));
    QPointer<Einrichtungs_window> einrichtung = Einrichtungs_window::instanz();
    ASSERT_TRUE(einrichtung->isVisible());
    if (anzeige_window::offen()) anzeige_window::instanz()->close();
    ASSERT_TRUE(einrichtung->Weiter_Action());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(einrichtung);
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();

    // The year file is there and loads with the default items and accounts.
    const QString datei = ordner + QStringLiteral("KAVELO") + jahr() + QStringLiteral(".kvd");
    ASSERT_TRUE(QFile::exists(datei));
    EXPECT_TRUE(QFile::exists(F::checke_inf_pfad()));
    KAVELO_daten geladen;
    geladen.gueltiges_jahr = jahr().toInt();
    geladen.erstelle_dateinamen(jahr(), ordner);
    ASSERT_TRUE(geladen.laden(QString()));
    EXPECT_EQ(geladen.b_typ_out(K::k_haus, 2, 0), QStringLiteral("Gehalt"));
    EXPECT_EQ(geladen.b_typ_out(K::k_haus, 3, 0), QStringLiteral("Lebensmittel"));
    EXPECT_EQ(geladen.b_typ_out(K::k_konto, 1, 0), QStringLiteral("Kasse"));
    EXPECT_EQ(geladen.typanz_konto, 7);

    // The main window shows them.
    Haushalts_window* w = Haushalts_window::instanz();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    QStringList posten, konten;
    for (int i = 0; i < w->haus_ListBox->topLevelItemCount(); ++i)
        posten << w->haus_ListBox->topLevelItem(i)->text(0).trimmed();
    for (int i = 0; i < w->konten_ListBox->topLevelItemCount(); ++i)
        konten << w->konten_ListBox->topLevelItem(i)->text(0).trimmed();
    EXPECT_TRUE(posten.join(',').contains(QStringLiteral("Gehalt"))) << posten.join(',').toStdString();
    EXPECT_TRUE(posten.join(',').contains(QStringLiteral("Lebensmittel"))) << posten.join(',').toStdString();
    EXPECT_TRUE(konten.join(',').contains(QStringLiteral("Kasse"))) << konten.join(',').toStdString();
    EXPECT_TRUE(konten.join(',').contains(QStringLiteral("Girokonto"))) << konten.join(',').toStdString();
    F::haushalts_daten.front()->schliesse_fenster(0);
}

// Right after the first start the main window's own bar offers the record formats for export,
// and the settings file keeps the error protocol on, as the preferences offer it.
TEST_F(Voreinstellungen, TheFirstStartOffersTheExportFormatsAndKeepsTheErrorProtocolOn) {
    Programm_menue leiste;
    K::export_menue_anzeige = [&leiste](const QStringList& namen) { leiste.menue.export_eintraege_setzen(namen); };
    const std::unique_ptr<int, void (*)(int*)> weg(&beendet, [](int*) { K::export_menue_anzeige = {}; });
    const QString ordner = heim.path() + QStringLiteral("/Kavelo/");
    Haushalts_window* w = eingerichtet_mit_panel(ordner);
    ASSERT_NE(w, nullptr);
    tasten::tippen(w->Texteingabe, QStringLiteral("Brot"));
    tasten::tippen(w->Betragseingabe, QStringLiteral("5"));
    tasten::zeile_waehlen(w->haushaltstyp, 2);  // "-Lebensmittel"
    QTest::mouseClick(w->Eingabe_ok, Qt::LeftButton);
    zeitgeber_abwarten(w);
    ASSERT_EQ(w->anzeige->topLevelItemCount(), 1);

    ASSERT_GE(K::import_beschreibung.size(), 2);
    const QString format = Importformate::name_von(K::import_beschreibung.at(1)).section(QLatin1Char('\t'), 0, 0);
    ASSERT_FALSE(format.isEmpty());
    meldungen.dateinamen = {ordner + QStringLiteral("export.txt")};
    EXPECT_TRUE(menue_leiste::waehlen(w, {QStringLiteral("Datei"), QStringLiteral("Daten exportieren"), format}));
    EXPECT_TRUE(testumgebung::inhalt(ordner + QStringLiteral("export.txt")).contains("Brot"));

    EXPECT_TRUE(F::fehler_fang_flag);
    EXPECT_TRUE(testumgebung::inhalt(F::checke_inf_pfad()).contains("FEHLER_PROTOKOLL:1"));
    F::haushalts_daten.front()->schliesse_fenster(0);
}

// Right after the first start the entry panel books in the home currency chosen there: a
// booking in it asks for no further currency.
TEST_F(Voreinstellungen, TheFirstBookingAfterTheFirstStartNeedsNoFurtherCurrency) {
    Haushalts_window* w = eingerichtet_mit_panel(heim.path() + QStringLiteral("/Kavelo/"));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    ASSERT_TRUE(w->Betragseingabe->isVisible());
    tasten::tippen(w->Texteingabe, QStringLiteral("Brot"));
    tasten::tippen(w->Betragseingabe, QStringLiteral("5"));
    tasten::zeile_waehlen(w->haushaltstyp, 2);  // "-Lebensmittel"
    zeitgeber_abwarten(w);  // the currency check runs behind the choice
    EXPECT_FALSE(w->waehrungs_betrag_fenster && w->waehrungs_betrag_fenster->isVisible());
    QTest::mouseClick(w->Eingabe_ok, Qt::LeftButton);
    zeitgeber_abwarten(w);
    const auto& e = F::haushalts_daten.front()->eingabenn;
    ASSERT_GE(e.size(), 2u);
    EXPECT_EQ(e[e.size() - 2]->e_text, QStringLiteral("Brot"));
    EXPECT_EQ(e[e.size() - 2]->waehrung[0].text(), QStringLiteral("EUR"));
    F::haushalts_daten.front()->schliesse_fenster(0);
}

// The review of the first start's year lists the bookings of the account chosen, in the
// default currency, and it still does after a quit and a start on the stored settings.
TEST_F(Voreinstellungen, TheReviewListsTheFirstYearsBookingsBeforeAndAfterARestart) {
    Programm_menue leiste;
    Haushalts_window* w = eingerichtet_mit_panel(heim.path() + QStringLiteral("/Kavelo/"));
    ASSERT_NE(w, nullptr);
    tasten::tippen(w->Texteingabe, QStringLiteral("Lohn"));
    tasten::tippen(w->Betragseingabe, QStringLiteral("2000"));
    tasten::zeile_waehlen(w->quellkonto, 1);  // "Girokonto"
    tasten::zeile_waehlen(w->haushaltstyp, 1);  // "+Gehalt"
    QTest::mouseClick(w->Eingabe_ok, Qt::LeftButton);
    zeitgeber_abwarten(w);
    // The review is chosen with the panel closed: while it is open the item is not offered.
    QTest::mouseClick(w->eingabe_oeffnen_schliessen, Qt::LeftButton);

    const auto pruefen = [this](const char* wann) {
        SCOPED_TRACE(wann);
        ASSERT_TRUE(menue_leiste::waehlen(Haushalts_window::instanz(), {"Editieren", QString::fromUtf8("Überprüfe Kontoeingaben")}));
        buchungs_ueberpruefung* p = buchungs_ueberpruefung::offene_instanz();
        ASSERT_NE(p, nullptr);
        tasten::zeile_waehlen(p->Konto, 2);  // "Girokonto"
        ASSERT_EQ(p->Konto->currentText().trimmed(), QStringLiteral("Girokonto"));
        zeitgeber_abwarten(p);
        ASSERT_EQ(p->anzeige->topLevelItemCount(), 1);
        EXPECT_EQ(p->anzeige->topLevelItem(0)->text(5), QStringLiteral("Lohn"));
        EXPECT_FALSE(p->waehrungs_betrag_fenster && p->waehrungs_betrag_fenster->isVisible());
        EXPECT_TRUE(meldungen.dialoge.empty());
        p->close();
    };
    pruefen("after the first start");

    // Quit with "Speichern", everything in memory gone, and a start on the stored files.
    programm_weg::beenden(meldungen);
    programm_weg::weg();
    meldungen.dialoge.clear();
    Haushalts_window::als_hauptfenster_einrichten();
    App::Event_Open();
    // The loading timer fired at once rather than after its two seconds.
    ASSERT_TRUE(start_window::offen());
    if (start_window::instanz()->start->isActive())
        start_window::instanz()->start->start(0);
    ASSERT_TRUE(QTest::qWaitFor([] { return !start_window::offen(); }, 10000));
    ASSERT_NE(Haushalts_window::instanz(), nullptr);
    pruefen("after a restart");
    F::haushalts_daten.front()->speicher_flag = false;
}

TEST_F(Voreinstellungen, AFolderWithDataAtAFirstStartIsUsedAfterYes) {
    K::definiere_fehler();
    Haushalts_window::als_hauptfenster_einrichten();
    // A folder with a year file of this year, as another installation left it.
    const QString ordner = heim.path() + QStringLiteral("/Alt/");
    {
        eingerichtet_in(ordner);
        ASSERT_FALSE(F::neuer_start);
        F::haushalts_daten.front()->schliesse_fenster(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        programmzustand::zuruecksetzen();
        QFile::remove(F::checke_inf_pfad());
        F::datumf = std::make_unique<Datum>();
        F::datumf->init();
    }
    QTimer::singleShot(0, [&] {
        Einstellungen* e = Einstellungen::offen();
        ASSERT_TRUE(e);
        QTimer::singleShot(0, [] {
            gueltige_daten_gefunden* frage = gueltige_daten_gefunden::instanz();
            frage->PushButton2->click();
        });
        e->Verzeichnis->setText(ordner); // asks at once; the window then closes by itself
    });
    App::Event_Open();
    EXPECT_FALSE(Einstellungen::offen());
    EXPECT_FALSE(F::neuer_start);
    ASSERT_FALSE(F::haushalts_daten.empty());
    EXPECT_EQ(F::haushalts_daten.front()->b_typ_out(K::k_konto, 1, 0), QStringLiteral("Kasse"));
    EXPECT_EQ(F::grunddatei_pfad, ordner);
    EXPECT_TRUE(QFile::exists(F::checke_inf_pfad()));
    F::haushalts_daten.front()->schliesse_fenster(0);
}

// The same, but the year file found there was changed outside the program: after "Ja" the
// load refuses it, and the program ends with a message that names it, no main window over an
// empty year, the file as it was.
TEST_F(Voreinstellungen, ADamagedYearFoundAtAFirstStartEndsTheProgramAfterYes) {
    K::definiere_fehler();
    Haushalts_window::als_hauptfenster_einrichten();
    const QString ordner = heim.path() + QStringLiteral("/Alt/");
    QString datei;
    QByteArray kaputt;
    {
        eingerichtet_in(ordner);
        ASSERT_FALSE(F::neuer_start);
        // That installation's main window goes with it.
        delete Haushalts_window::instanz();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        datei = F::haushalts_daten.front()->datei_name + QStringLiteral(".kvd");
        programmzustand::zuruecksetzen();
        QFile::remove(F::checke_inf_pfad());
        F::datumf = std::make_unique<Datum>();
        F::datumf->init();
    }
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        kaputt = f.readAll();
        const qsizetype stelle = kaputt.indexOf("Kasse");
        ASSERT_GE(stelle, 0);
        kaputt[stelle + 4] = 'x';
        f.seek(0);
        f.write(kaputt);
    }
    QTimer::singleShot(0, [&] {
        Einstellungen* e = Einstellungen::offen();
        ASSERT_TRUE(e);
        QTimer::singleShot(0, [] { gueltige_daten_gefunden::instanz()->PushButton2->click(); });
        e->Verzeichnis->setText(ordner);
    });
    meldungen.antworten = {meldungen::Antwort::Abbruch};
    App::Event_Open();
    QApplication::processEvents();
    EXPECT_EQ(beendet, 1);
    EXPECT_FALSE(Haushalts_window::instanz() && Haushalts_window::instanz()->isVisible());
    ASSERT_FALSE(meldungen.dialoge.isEmpty());
    EXPECT_EQ(meldungen.dialoge.last().text, App_texte::k_txt_jahr_nicht_geladen_ende().arg(datei));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kaputt);
}

// Another household's data folder, three years, left by an installation of its own: its tax
// categories, predefined texts and automatic saving every 7 minutes are in the working year.
struct Gefundene_daten : Voreinstellungen {
    QString ordner;
    QMap<QString, QByteArray> vorher;
    QStringList codes_vorher;

    void SetUp() override {
        Voreinstellungen::SetUp();
        K::definiere_fehler();
        Haushalts_window::als_hauptfenster_einrichten();
        ordner = heim.path() + QStringLiteral("/Fremd/");
        // The other installation's first start, then its own basic data, saved again.
        eingerichtet_in(ordner);
        ASSERT_FALSE(F::neuer_start);
        F::inf_daten[5] = QStringLiteral("AUTOSPEICHERN:7");
        F::werte_inf_daten_aus();
        F::steuer_texte[3] = QStringLiteral("77;Spenden an den Verein");
        F::vorgefertigte_eingabe_texte = {QStringLiteral("Miete Mai")};
        KAVELO_daten& arbeitsjahr = *F::haushalts_daten.front();
        for (int j = jahr().toInt() - 2; j < jahr().toInt(); ++j) {
            KAVELO_daten d;
            erstes_jahr::vorbereiten(d, QString::number(j), ordner);
            erstes_jahr::erstes_einrichten(d, einrichtungs_zeilen::standard_haushaltsposten(),
                                           einrichtungs_zeilen::standard_konten());
            d.daten_version = K::k_daten_version;
            d.speichern(QString());
        }
        // Each year as the other installation's later runs loaded and saved it.
        for (int j = jahr().toInt() - 2; j <= jahr().toInt(); ++j) {
            KAVELO_daten d;
            d.gueltiges_jahr = j;
            d.erstelle_dateinamen(QString::number(j), ordner);
            ASSERT_TRUE(d.laden(QString()));
            if (j == jahr().toInt()) d.als_arbeitsjahr_beginnen();
            d.speicher_flag = true;
            d.speichern(QString());
        }
        arbeitsjahr.schliesse_fenster(0);
        meldungen.dialoge.clear();
        for (const auto& w : F::waehrungen)
            if (w) codes_vorher << w->wkn;
        programmzustand::zuruecksetzen();
        F::datumf = std::make_unique<Datum>();
        F::datumf->init();
        K::Definitionen();
        K::definiere_fehler();
        Haushalts_window::als_hauptfenster_einrichten();
        QFile::remove(F::checke_inf_pfad());
        for (const QString& name : QDir(ordner).entryList({QStringLiteral("*.kvd")}, QDir::Files))
            vorher[name] = lies(ordner + name);
        ASSERT_EQ(vorher.size(), 3);
    }
    static QByteArray lies(const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Without the check lines, and without the window places of this machine that every save
    // writes into the settings record (with the record's length).
    static QByteArray vergleichbar(const QByteArray& datei) {
        QString text = QString::fromLatin1(jahresdatei_bytes::ohne_pruefzeilen(datei));
        text.replace(QRegularExpression(QStringLiteral("^I\t\x08\\d{6}")), QStringLiteral("I\t\x08"));
        text.replace(QRegularExpression(QStringLiteral("FENSTERPOSITIONEN:[^\t\x08]*")), QStringLiteral("FENSTERPOSITIONEN:"));
        return text.toLatin1();
    }
    static void antworte(bool ja) {
        QTimer::singleShot(0, [ja] {
            gueltige_daten_gefunden* frage = gueltige_daten_gefunden::instanz();
            (ja ? frage->PushButton2 : frage->PushButton1)->click();
        });
    }
    // The folder chosen with the folder button at a first start, as a new user does it.
    void ordner_waehlen(Einstellungen* e) {
        meldungen.ordner.push_back(ordner);
        QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
    }
    void pruefe_gefundene_daten(const QStringList& erwartete_meldungen = {}) {
        EXPECT_FALSE(F::neuer_start);
        EXPECT_EQ(F::grunddatei_pfad, ordner);
        ASSERT_FALSE(F::haushalts_daten.empty());
        KAVELO_daten& d = *F::haushalts_daten.front();
        EXPECT_EQ(F::steuer_texte.value(3), QStringLiteral("77;Spenden an den Verein"));
        EXPECT_EQ(F::vorgefertigte_eingabe_texte, QStringList{QStringLiteral("Miete Mai")});
        EXPECT_EQ(F::inf_daten.value(5), QStringLiteral("AUTOSPEICHERN:7"));
        QStringList codes;
        for (const auto& w : F::waehrungen)
            if (w) codes << w->wkn;
        EXPECT_EQ(codes, codes_vorher);

        // Saved from the menu (a loaded current year counts as changed): the files keep their bytes.
        Menu menue;
        App::handler_binden(menue);
        menue.freigaben_setzen();
        QAction* speichern = menue.eintrag(QStringLiteral("MenDatSpeichern"));
        ASSERT_TRUE(speichern->isEnabled());
        speichern->trigger();
        EXPECT_FALSE(d.speicher_flag);
        for (auto it = vorher.cbegin(); it != vorher.cend(); ++it)
            EXPECT_EQ(vergleichbar(lies(ordner + it.key())), vergleichbar(it.value())) << it.key().toStdString();
        QStringList texte;
        for (const auto& m : meldungen.dialoge) texte << m.text;
        EXPECT_EQ(texte, erwartete_meldungen);
        d.schliesse_fenster(0);
    }
};

TEST_F(Gefundene_daten, YesAtTheFolderChoiceKeepsTheHouseholdsFilesAndBasicData) {
    QTimer::singleShot(0, [&] {
        Einstellungen* e = Einstellungen::offen();
        ASSERT_TRUE(e);
        antworte(true);
        ordner_waehlen(e);  // asks at once; "Ja" closes the window
    });
    App::Event_Open();
    EXPECT_FALSE(Einstellungen::offen());
    pruefe_gefundene_daten();
}

TEST_F(Gefundene_daten, NoThenOkAndYesTakesNothingButTheFolderFromTheForm) {
    QTimer::singleShot(0, [&] {
        Einstellungen* e = Einstellungen::offen();
        ASSERT_TRUE(e);
        antworte(false);
        ordner_waehlen(e);
        // The form of a new installation, changed: no automatic saving, a former euro currency.
        e->Speichern_alle->setChecked(false);
        e->eurowaehrungen->setCurrentIndex(1);
        antworte(true);
        QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
    });
    App::Event_Open();
    EXPECT_FALSE(Einstellungen::offen());
    pruefe_gefundene_daten({App_texte::k_txt_einstellungen_nicht_uebernommen()});
}

// A running program: its settings and a saved working year in folder a; folder b holds a year
// of another installation.
struct Ordnerwechsel : Voreinstellungen {
    QString a, b;
    void SetUp() override {
        Voreinstellungen::SetUp();
        a = heim.path() + QStringLiteral("/a/");
        b = heim.path() + QStringLiteral("/b/");
        QDir().mkpath(a);
        QDir().mkpath(b);
        F::aktuelles_jahr = jahr();
        F::e_landes_waehrung = QStringLiteral("EUR");
        F::checke_inf_pfad();
        F::inf_daten = QStringList(F::k_anzahl_inf_zeilen, QString());
        F::inf_daten[2] = QStringLiteral("DRUCKEREINSTELLUNGEN:x");
        jahr_in(b, QStringLiteral("Konto B"));
        F::haushalts_daten.clear();
        F::haushalts_daten.push_back(jahr_in(a, QStringLiteral("Konto A")));
        F::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
        F::inf_daten[1] = QStringLiteral("PFAD:") + a;
        F::werte_inf_daten_aus();
    }
    std::unique_ptr<KAVELO_daten> jahr_in(const QString& ordner, const QString& konto, int vorjahre = 0) {
        auto j = std::make_unique<KAVELO_daten>();
        erstes_jahr::vorbereiten(*j, QString::number(jahr().toInt() - vorjahre), ordner);
        QStringList konten{einrichtungs_zeilen::standard_konten().value(0)};
        konten << konto + QChar(9) + QStringLiteral("10.00") + QChar(9) + QStringLiteral("1");
        erstes_jahr::erstes_einrichten(*j, einrichtungs_zeilen::standard_haushaltsposten(), konten);
        j->daten_version = K::k_daten_version;
        j->speichern(QString());
        return j;
    }
    static void ja_sagen() {
        QTimer::singleShot(0, [] { gueltige_daten_gefunden::instanz()->PushButton2->click(); });
    }
};

TEST_F(Ordnerwechsel, YesLoadsTheWorkingYearFromTheNewFolderAndWritesTheSettings) {
    QPointer<Einstellungen> e = Einstellungen::instanz();
    e->Verzeichnis->setText(b);
    e->Monats_ist_soll->setChecked(true);
    ja_sagen();
    e->eingabe_ok->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(e);
    EXPECT_EQ(F::haushalts_daten.front()->b_typ_out(K::k_konto, 2, 0), QStringLiteral("Konto B"));
    EXPECT_EQ(F::grunddatei_pfad, b);
    EXPECT_FALSE(daten_wandlung::umlade_flag);
    // The settings of the loaded data stand; the form gave only the folder.
    EXPECT_NE(F::inf_daten[3], QStringLiteral("ANZEIGEART:1"));
    QFile datei(F::checke_inf_pfad());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(datei.readAll().contains(("PFAD:" + b).toUtf8()));
}

// With the clock in the year before the working year, the new folder's data are those of the
// working year: its file there is found and offered, not written over by a move of the old
// folder's years.
TEST_F(Ordnerwechsel, WithTheClockBeforeTheWorkingYearTheNewFoldersWorkingYearIsFoundAndLoaded) {
    const int arbeitsjahr = jahr().toInt() + 1;
    // Folder b holds only the working year.
    ASSERT_TRUE(QFile::remove(b + QStringLiteral("KAVELO") + jahr() + QStringLiteral(".kvd")));
    jahr_in(b, QStringLiteral("Konto B"), -1);
    const QString datei_b = b + QStringLiteral("KAVELO%1.kvd").arg(arbeitsjahr);
    const QByteArray vorher_b = testumgebung::inhalt(datei_b);
    F::haushalts_daten.front() = jahr_in(a, QStringLiteral("Konto A"), -1);
    F::grunddatei_pfad = a;
    uhr_vor_dem_arbeitsjahr::stellen(arbeitsjahr);
    QPointer<Einstellungen> e = Einstellungen::instanz();
    meldungen.ordner.push_back(b);
    QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
    ASSERT_EQ(e->Verzeichnis->text(), b);
    bool gefragt = false;
    QTimer::singleShot(0, [&gefragt] {
        gueltige_daten_gefunden* frage = gueltige_daten_gefunden::instanz();
        gefragt = frage->isVisible();
        QTest::mouseClick(frage->PushButton2, Qt::LeftButton);
    });
    QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gefragt);
    EXPECT_FALSE(e);
    EXPECT_EQ(F::grunddatei_pfad, b);
    EXPECT_EQ(F::haushalts_daten.front()->gueltiges_jahr, arbeitsjahr);
    EXPECT_EQ(F::haushalts_daten.front()->b_typ_out(K::k_konto, 2, 0), QStringLiteral("Konto B"));
    EXPECT_EQ(testumgebung::inhalt(datei_b), vorher_b);
    EXPECT_FALSE(QFile::exists(b + QStringLiteral("KAVELO%1.kvd").arg(arbeitsjahr - 1)));
}

// The folder button's dialog starts in the data folder shown, or the nearest folder above it that
// exists; cancelled, it changes nothing.
TEST_F(Ordnerwechsel, TheFolderDialogStartsInTheDataFolder) {
    anwendung::Meldungen_qt dienst;
    meldungen::installieren(&dienst);
    QPointer<Einstellungen> e = Einstellungen::instanz();
    e->show();
    ASSERT_EQ(e->Verzeichnis->text(), a);
    const QString fehlt = a + QStringLiteral("fehlt/auch/");
    for (const QString& gezeigt : {a, fehlt}) {
        e->Verzeichnis->setText(gezeigt);
        EXPECT_EQ(dateidialog::startordner([&] { QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton); }),
                  QDir::cleanPath(a));
        EXPECT_EQ(e->Verzeichnis->text(), gezeigt);
    }
    meldungen::installieren(&meldungen);
}

TEST_F(Ordnerwechsel, AFailedSaveBeforeTheSwitchKeepsTheFormOpenAndTheYear) {
    F::haushalts_daten.front()->b_typ_in(K::k_konto, 2, 0, QStringLiteral("Konto A neu"));
    ASSERT_TRUE(F::haushalts_daten.front()->speicher_flag);
    QPointer<Einstellungen> e = Einstellungen::instanz();
    e->Verzeichnis->setText(b);
    ja_sagen();
    dateizugriff::eingriffe().schreiben = [](int, const char*, unsigned long) -> long { return -1; };
    e->eingabe_ok->click();
    dateizugriff::zuruecksetzen();
    EXPECT_TRUE(e);
    EXPECT_EQ(F::haushalts_daten.front()->b_typ_out(K::k_konto, 2, 0), QStringLiteral("Konto A neu"));
    EXPECT_TRUE(F::haushalts_daten.front()->speicher_flag);
    EXPECT_EQ(F::inf_daten[1], QStringLiteral("PFAD:") + a);
    EXPECT_FALSE(meldungen.dialoge.isEmpty());
}

TEST_F(Ordnerwechsel, AnEmptyNewFolderReceivesTheYearsAndTheOtherFilesOfTheHousehold) {
    // Two years before the working year, a backup and a plan stay unloaded in folder a.
    jahr_in(a, QStringLiteral("Alt"), 2);
    const QString vorvorjahr = QStringLiteral("KAVELO") + QString::number(jahr().toInt() - 2);
    const QStringList andere{vorvorjahr + QStringLiteral(".kvd"), QStringLiteral("KAVELO") + jahr() + QStringLiteral(".kvb"),
                             QStringLiteral("KAVELO") + jahr() + QStringLiteral(".kpl")};
    for (const QString& name : andere.mid(1)) {
        QFile f(a + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(name.toUtf8());
    }
    const QString c = heim.path() + QStringLiteral("/c/");
    QDir().mkpath(c);
    QPointer<Einstellungen> e = Einstellungen::instanz();
    meldungen.ordner.push_back(c);
    QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
    QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(e);
    EXPECT_TRUE(QFile::exists(c + QStringLiteral("KAVELO") + jahr() + QStringLiteral(".kvd")));
    for (const QString& name : andere) {
        QFile alt(a + name), neu(c + name);
        ASSERT_TRUE(neu.open(QIODevice::ReadOnly)) << name.toStdString();
        ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
        EXPECT_EQ(neu.readAll(), alt.readAll()) << name.toStdString();
    }
    EXPECT_EQ(F::grunddatei_pfad, c);
    EXPECT_EQ(F::haushalts_daten.front()->b_typ_out(K::k_konto, 2, 0), QStringLiteral("Konto A"));
    // Said: what went over, and that folder a keeps its copies as they were.
    ASSERT_FALSE(meldungen.dialoge.isEmpty());
    const meldungen::Dialog& m = meldungen.dialoge.last();
    EXPECT_TRUE(m.text.contains(c) && m.text.contains(QStringLiteral("KAVELO") + jahr() + QStringLiteral(".kvd")))
        << m.text.toStdString();
    for (const QString& name : andere)
        EXPECT_TRUE(m.text.contains(name)) << name.toStdString();
    EXPECT_TRUE(m.erklaerung.contains(a)) << m.erklaerung.toStdString();
}

// The new folder c holds one file of the household's kinds that the move or the year's next saves
// would write there: an older backup of the working year, a year the move brings along, the plan
// that the next year takes over. The move is refused before anything is written, the file named;
// the form shows the folder in force, a second "Speichern" does not try again, and the year's
// saves go on into folder a.
TEST_F(Ordnerwechsel, AMoveIntoAFolderHoldingAFileOfTheHouseholdIsRefusedBeforeAnythingIsWritten) {
    const QString vorvorjahr = QStringLiteral("KAVELO%1.kvd").arg(jahr().toInt() - 2);
    jahr_in(a, QStringLiteral("Alt"), 2);
    const QString c = heim.path() + QStringLiteral("/c/");
    for (const QString& name : {QStringLiteral("KAVELO") + jahr() + QStringLiteral(".kvb"), vorvorjahr,
                                QStringLiteral("KAVELO%1.kpl").arg(jahr().toInt() + 1)}) {
        SCOPED_TRACE(name.toStdString());
        QDir(c).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(c));
        const QByteArray alt = "eine alte Sicherung " + name.toUtf8();
        {
            QFile f(c + name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(alt);
        }
        KAVELO_daten& d = *F::haushalts_daten.front();
        d.b_typ_in(K::k_konto, 2, 0, QStringLiteral("Konto A ") + name);
        meldungen.dialoge.clear();
        QPointer<Einstellungen> e = Einstellungen::instanz();
        meldungen.ordner.push_back(c);
        QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
        ASSERT_EQ(e->Verzeichnis->text(), c);
        QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
        ASSERT_TRUE(e);
        EXPECT_EQ(F::grunddatei_pfad, a);
        EXPECT_EQ(e->Verzeichnis->text(), a);
        EXPECT_EQ(QDir(c).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        EXPECT_EQ(testumgebung::inhalt(c + name), alt);
        ASSERT_EQ(meldungen.dialoge.size(), 1);
        EXPECT_EQ(meldungen.dialoge.front().text, App_texte::k_txt_ordner_datei_vorhanden().arg(c + name, a));
        // Saved again with the form's own button: nothing tries the refused folder.
        meldungen.dialoge.clear();
        QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(e);
        EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();
        EXPECT_EQ(QDir(c).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        d.speichern(QString());
        EXPECT_TRUE(testumgebung::inhalt(a + QStringLiteral("KAVELO") + jahr() + QStringLiteral(".kvd"))
                        .contains((QStringLiteral("Konto A ") + name).toUtf8()));
        EXPECT_EQ(testumgebung::inhalt(c + name), alt);
    }
}

// The working year changed, the previous year loaded; the new folder c holds a file of another
// household for the previous year. A move that fails on the previous year leaves both years on
// their files in a, the working year still marked changed, and nothing of the move in c.
struct Misslungener_umzug : Ordnerwechsel {
    QString c;
    QByteArray fremd = "fremde Daten";
    void SetUp() override {
        Ordnerwechsel::SetUp();
        c = heim.path() + QStringLiteral("/c/");
        QDir().mkpath(c);
        F::haushalts_daten[1] = jahr_in(a, QStringLiteral("Vorjahr"), 1);
        QFile f(c + vorjahr_datei());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(fremd);
        f.close();
        F::haushalts_daten.front()->b_typ_in(K::k_konto, 2, 0, QStringLiteral("Konto A neu"));
        ASSERT_TRUE(F::haushalts_daten.front()->speicher_flag);
    }
    QString vorjahr_datei() const { return QStringLiteral("KAVELO") + QString::number(jahr().toInt() - 1) + QStringLiteral(".kvd"); }
    void umziehen_und_pruefen() {
        QPointer<Einstellungen> e = Einstellungen::instanz();
        meldungen.ordner.push_back(c);
        QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
        QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
        dateizugriff::zuruecksetzen();
        EXPECT_TRUE(e);
        EXPECT_EQ(F::grunddatei_pfad, a);
        KAVELO_daten& d = *F::haushalts_daten.front();
        EXPECT_TRUE(d.speicher_flag);
        EXPECT_FALSE(QFile::exists(c + QStringLiteral("KAVELO") + jahr() + QStringLiteral(".kvd")));
        QFile f(c + vorjahr_datei());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), fremd);
        // The next save goes into folder a without a question.
        meldungen.dialoge.clear();
        d.speichern(QString());
        EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();
        QFile neu(a + QStringLiteral("KAVELO") + jahr() + QStringLiteral(".kvd"));
        ASSERT_TRUE(neu.open(QIODevice::ReadOnly));
        EXPECT_TRUE(neu.readAll().contains("Konto A neu"));
    }
};

TEST_F(Misslungener_umzug, CancelAtTheOverwriteQuestion) {
    meldungen.antworten = {meldungen::Antwort::Abbruch};
    umziehen_und_pruefen();
}

TEST_F(Misslungener_umzug, AWriteErrorOnTheSecondYear) {
    int dateien = 0;
    dateizugriff::eingriffe().datei_sync = [&dateien](int fd) -> int {
        if (++dateien < 2) return ::fdatasync(fd);
        errno = ENOSPC;
        return -1;
    };
    meldungen.antworten = {meldungen::Antwort::Ok};  // the other household's file may be replaced
    umziehen_und_pruefen();
}

TEST_F(Ordnerwechsel, AnOpenAccountWindowHoldsTheSwitchBack) {
    QPointer<Kontodaten> konten = Kontodaten::instanz();
    ASSERT_TRUE(konten);
    konten->show();
    QPointer<Einstellungen> e = Einstellungen::instanz();
    meldungen.ordner.push_back(b);
    QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
    ja_sagen();
    QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
    EXPECT_TRUE(e);
    EXPECT_EQ(F::grunddatei_pfad, a);
    EXPECT_EQ(F::haushalts_daten.front()->b_typ_out(K::k_konto, 2, 0), QStringLiteral("Konto A"));
    ASSERT_FALSE(meldungen.dialoge.isEmpty());
    EXPECT_TRUE(meldungen.dialoge.back().text.contains(QStringLiteral("Eingabefenster")));

    // The form shows the folder in force; the user chooses b again once the window is closed.
    EXPECT_EQ(e->Verzeichnis->text(), a);
    konten->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    meldungen.ordner.push_back(b);
    QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
    ja_sagen();
    QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(e);
    EXPECT_EQ(F::haushalts_daten.front()->b_typ_out(K::k_konto, 2, 0), QStringLiteral("Konto B"));
}

// A folder change under open listings: they close before the old years leave (a listing
// kept its search slot), the next listing lists the new folder's year, and the program now
// holds the new folder's lock, not the old one's. A folder another program holds is refused
// with the listing left open.
TEST_F(Voreinstellungen, AFolderChangeClosesTheListingsAndMovesTheLock) {
    Programm_menue leiste;
    Auflistung::fabrik_einrichten();
    const std::unique_ptr<int, void (*)(int*)> weg(&beendet, [](int*) { Fensterbearbeitung::auflistungs_fabrik_setzen({}); });
    const QString a = heim.path() + QStringLiteral("/a/"), b = heim.path() + QStringLiteral("/b/");
    Haushalts_window* w = eingerichtet(a);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(datenordner_wechsel::sperre().nehmen(a), Programm_sperre::Ergebnis::Genommen);
    {
        ASSERT_TRUE(QDir().mkpath(b));
        KAVELO_daten fremd;
        erstes_jahr::vorbereiten(fremd, jahr(), b);
        QStringList konten{einrichtungs_zeilen::standard_konten().value(0)};
        konten << QStringLiteral("Konto B\t10.00\t1");
        erstes_jahr::erstes_einrichten(fremd, einrichtungs_zeilen::standard_haushaltsposten(), konten);
        fremd.daten_version = K::k_daten_version;
        fremd.speichern(QString());
    }
    const auto listing = [&] {
        menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_A);
        return QPointer<Auflistung>(qobject_cast<Auflistung*>(menue_leiste::offenes_fenster<Auflistung>()));
    };
    const auto ordner_wechseln = [&] {
        menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_Comma);
        QPointer<Einstellungen> e = Einstellungen::offen();
        if (!e) return;
        meldungen.ordner.push_back(b);
        QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
        QTimer::singleShot(0, [] { QTest::mouseClick(gueltige_daten_gefunden::instanz()->PushButton2, Qt::LeftButton); });
        QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (e) QTest::mouseClick(e->abbruch, Qt::LeftButton);
    };
    QPointer<Auflistung> alt = listing();
    ASSERT_TRUE(alt);
    QTest::mouseClick(alt->auflistung_ausfuehren_button, Qt::LeftButton);
    QPointer<QWidget> steuer = steuer_listung::instanz();
    steuer->show();
    {
        Programm_sperre anderes_programm;
        ASSERT_EQ(anderes_programm.nehmen(b), Programm_sperre::Ergebnis::Genommen);
        meldungen.dialoge.clear();
        ordner_wechseln();
        ASSERT_FALSE(meldungen.dialoge.isEmpty());
        EXPECT_EQ(meldungen.dialoge.front().text, App_texte::k_txt_ordner_gesperrt().arg(b));
        EXPECT_EQ(F::grunddatei_pfad, a);
        EXPECT_TRUE(alt && alt->isVisible());
    }
    ordner_wechseln();
    EXPECT_FALSE(alt);
    EXPECT_FALSE(steuer);
    EXPECT_EQ(F::grunddatei_pfad, b);
    EXPECT_TRUE(testumgebung::inhalt(F::checke_inf_pfad()).contains(("PFAD:" + b).toUtf8()));
    QPointer<Auflistung> neu = listing();
    ASSERT_TRUE(neu);
    EXPECT_EQ(F::haushalts_daten.front()->b_typ_out(K::k_konto, 2, 0), QStringLiteral("Konto B"));
    QTest::mouseClick(neu->konto_list, Qt::LeftButton, {}, QPoint(8, neu->konto_list->height() / 2));
    QTreeWidgetItem* art = neu->Auflistungsart->topLevelItem(0);
    ASSERT_NE(art, nullptr);
    QTest::mouseClick(neu->Auflistungsart->viewport(), Qt::LeftButton, {}, neu->Auflistungsart->visualItemRect(art).center());
    QStringList konten;
    for (int i = 0; i < neu->auflistungstyp->topLevelItemCount(); ++i)
        konten << neu->auflistungstyp->topLevelItem(i)->text(0);
    EXPECT_TRUE(konten.join(QLatin1Char('|')).contains(QStringLiteral("Konto B"))) << konten.join(QLatin1Char('|')).toStdString();
    QTest::mouseClick(neu->auflistung_ausfuehren_button, Qt::LeftButton);
    neu->close();
    // A second program is refused on the new folder and starts on the old one.
    Programm_sperre zweites;
    EXPECT_EQ(zweites.nehmen(b), Programm_sperre::Ergebnis::Laeuft_schon);
    EXPECT_EQ(zweites.nehmen(a), Programm_sperre::Ergebnis::Genommen);
    F::haushalts_daten.front()->schliesse_fenster(0);
}

// A folder change to another household's data under the windows that hold the old household's
// shares, currencies, plans or formats: they close, the share entered in the share window is
// in the old folder's year file, and the share window opened again lists the new household's
// shares only.
TEST_F(Voreinstellungen, AFolderChangeClosesTheShareWindowAndTheOtherWindowsOfTheOldHousehold) {
    Programm_menue leiste;
    const QString a = heim.path() + QStringLiteral("/a/"), b = heim.path() + QStringLiteral("/b/");
    Haushalts_window* w = eingerichtet(a);
    ASSERT_NE(w, nullptr);
    {
        ASSERT_TRUE(QDir().mkpath(b));
        KAVELO_daten fremd;
        erstes_jahr::vorbereiten(fremd, jahr(), b);
        erstes_jahr::erstes_einrichten(fremd, einrichtungs_zeilen::standard_haushaltsposten(),
                                       einrichtungs_zeilen::standard_konten());
        fremd.daten_version = K::k_daten_version;
        fremd.speichern(QString());
    }
    const auto oeffnen = [w](const QString& menue, const QString& eintrag) {
        return menue_leiste::waehlen(w, {menue, eintrag});
    };
    ASSERT_TRUE(oeffnen(QStringLiteral("Eingaben"), QStringLiteral("Aktiendaten eingeben")));
    QPointer<aktien_eingabe> aktien = qobject_cast<aktien_eingabe*>(menue_leiste::offenes_fenster<aktien_eingabe>());
    ASSERT_TRUE(aktien);
    aktien->aktien_ein[0]->setFocus();
    QTest::keyClicks(aktien->aktien_ein[0], QStringLiteral("Aktie A"));
    QTest::keyClicks(aktien->aktien_ein[1], QStringLiteral("DE0000000001"));
    QTest::keyClicks(aktien->aktien_ein[3], QStringLiteral("40,00"));
    QTest::mouseClick(aktien->aktienuebernahme, Qt::LeftButton);
    ASSERT_EQ(aktien->aktienwahl->count(), 2);
    ASSERT_TRUE(aktien->aktienwahl->itemText(1).startsWith(QStringLiteral("Aktie A")));
    ASSERT_TRUE(oeffnen(QStringLiteral("Eingaben"), QStringLiteral("Währungseingaben")));
    ASSERT_TRUE(oeffnen(QStringLiteral("Planung"), QStringLiteral("Kontoplanung")));
    ASSERT_TRUE(oeffnen(QStringLiteral("Planung"), QStringLiteral("Auswertung Haushaltsdaten")));
    ASSERT_TRUE(oeffnen(QStringLiteral("Fenster"), QStringLiteral("Währungsrechner")));
    QList<QPointer<QWidget>> offen{aktien.data(), menue_leiste::offenes_fenster<waehrungs_eingabe>(),
                                   menue_leiste::offenes_fenster<Kontoplanung>(),
                                   menue_leiste::offenes_fenster<Haushalts_auswertung>(),
                                   menue_leiste::offenes_fenster<waehrungs_rechner>()};
    for (qsizetype i = 0; i < offen.size(); ++i) ASSERT_TRUE(offen[i]) << i;

    menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_Comma);
    QPointer<Einstellungen> e = Einstellungen::offen();
    ASSERT_TRUE(e);
    meldungen.ordner.push_back(b);
    QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
    QTimer::singleShot(0, [] { QTest::mouseClick(gueltige_daten_gefunden::instanz()->PushButton2, Qt::LeftButton); });
    QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(e);
    ASSERT_EQ(F::grunddatei_pfad, b);
    for (qsizetype i = 0; i < offen.size(); ++i) EXPECT_FALSE(offen[i] && offen[i]->isVisible()) << i;
    EXPECT_EQ(menue_leiste::offenes_fenster<anzeige_aktien_kurs_ueberschritten>(), nullptr);
    EXPECT_TRUE(testumgebung::inhalt(a + QStringLiteral("KAVELO") + jahr() + QStringLiteral(".kvd")).contains("Aktie A"));

    ASSERT_TRUE(oeffnen(QStringLiteral("Eingaben"), QStringLiteral("Aktiendaten eingeben")));
    aktien = qobject_cast<aktien_eingabe*>(menue_leiste::offenes_fenster<aktien_eingabe>());
    ASSERT_TRUE(aktien);
    EXPECT_EQ(aktien->aktienwahl->count(), 1);
    aktien->close();
    F::haushalts_daten.front()->schliesse_fenster(0);
}

// A first start into a folder another program works in is refused there, with the form left
// open; the folder then chosen is this program's.
TEST_F(Voreinstellungen, AFirstStartRefusesAFolderAnotherProgramHolds) {
    const QString belegt = heim.path() + QStringLiteral("/Belegt/"), frei = heim.path() + QStringLiteral("/Frei/");
    ASSERT_TRUE(QDir().mkpath(belegt));
    Programm_sperre anderes_programm;
    ASSERT_EQ(anderes_programm.nehmen(belegt), Programm_sperre::Ergebnis::Genommen);
    K::definiere_fehler();
    Haushalts_window::als_hauptfenster_einrichten();
    F::checke_datei();
    bool offen_geblieben = false;
    QTimer::singleShot(0, [&] {
        QPointer<Einstellungen> e = Einstellungen::offen();
        ASSERT_TRUE(e);
        meldungen.ordner.push_back(belegt);
        QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
        QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
        offen_geblieben = e && e->isVisible();
        meldungen.ordner.push_back(frei);
        QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
        QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
    });
    App::Event_Open();
    EXPECT_TRUE(offen_geblieben);
    ASSERT_FALSE(meldungen.dialoge.isEmpty());
    EXPECT_EQ(meldungen.dialoge.front().text, App_texte::k_txt_ordner_gesperrt().arg(belegt));
    willkommen_schliessen();
    EXPECT_EQ(F::grunddatei_pfad, frei);
    EXPECT_TRUE(datenordner_wechsel::sperre().ist_ordner(frei));
    EXPECT_FALSE(QFile::exists(belegt + QStringLiteral("KAVELO") + jahr() + QStringLiteral(".kvd")));
}

TEST_F(Ordnerwechsel, OtherChangesBesideTheSwitchToFoundDataAreReportedAsNotTaken) {
    for (const bool geaendert : {false, true}) {
        SCOPED_TRACE(geaendert);
        meldungen.dialoge.clear();
        QPointer<Einstellungen> e = Einstellungen::instanz();
        meldungen.ordner.push_back(geaendert ? a : b);
        QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
        if (geaendert) e->Speichern_alle->setChecked(!e->Speichern_alle->isChecked());
        ja_sagen();
        QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(e);
        EXPECT_EQ(meldungen.dialoge.size(), geaendert ? 1 : 0);
        if (geaendert) {
            EXPECT_EQ(meldungen.dialoge.back().text, App_texte::k_txt_einstellungen_nicht_uebernommen());
        }
    }
}

} // namespace

namespace {

// A home folder whose name has a letter the settings file cannot keep: the first start refuses
// the folder it proposes there and a folder chosen with such a letter, each with a message and
// the form left open; the folder then chosen holds the first year, and the next start finds it.
TEST_F(Voreinstellungen, AFirstStartRefusesAFolderTheSettingsFileCannotKeep) {
    K::definiere_fehler();
    Haushalts_window::als_hauptfenster_einrichten();
    const QString eigenes_heim = heim.path() + QString::fromUtf8("/Łukasz");
    ASSERT_TRUE(QDir().mkpath(eigenes_heim));
    qputenv("HOME", eigenes_heim.toLocal8Bit());
    const QString lodz = heim.path() + QString::fromUtf8("/Łódź-Finanzen/");
    const QString ordner = heim.path() + QString::fromUtf8("/Köln-Finanzen/");
    ASSERT_TRUE(QDir().mkpath(lodz));
    ASSERT_TRUE(QDir().mkpath(ordner));
    QStringList felder;  // what the folder field showed after each step
    QTimer::singleShot(0, [&] {
        Einstellungen* e = Einstellungen::offen();
        ASSERT_TRUE(e);
        felder << e->Verzeichnis->text();
        QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
        ASSERT_EQ(Einstellungen::offen(), e);
        meldungen.ordner = {lodz};
        QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
        felder << e->Verzeichnis->text();
        meldungen.ordner = {ordner};
        QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
        felder << e->Verzeichnis->text();
        QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
    });
    QTimer::singleShot(20, [] {
        if (anzeige_window::offen()) anzeige_window::instanz()->close();
    });
    App::Event_Open();
    ASSERT_EQ(felder.size(), 3);
    EXPECT_TRUE(felder[0].startsWith(eigenes_heim)) << felder[0].toStdString();
    EXPECT_EQ(felder[1], felder[0]);
    EXPECT_EQ(felder[2], ordner);
    ASSERT_EQ(meldungen.dialoge.size(), 2);
    EXPECT_EQ(meldungen.dialoge[0].text,
              QStringLiteral("Der Ordner \"%1\" kann nicht als Datenordner gewählt werden.").arg(felder[0]));
    EXPECT_TRUE(meldungen.dialoge[0].erklaerung.contains(QString::fromUtf8("\"Ł\"")));
    EXPECT_TRUE(meldungen.dialoge[1].text.contains(lodz));
    EXPECT_TRUE(meldungen.dialoge[1].erklaerung.contains(QString::fromUtf8("\"Ł\", \"ź\"")));
    EXPECT_FALSE(QFile::exists(felder[0]));
    ASSERT_NE(Einrichtungs_window::instanz(), nullptr);
    QTest::mouseClick(Einrichtungs_window::instanz()->Weiter, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(F::neuer_start);
    EXPECT_EQ(F::grunddatei_pfad, ordner);
    EXPECT_TRUE(QFile::exists(ordner + QStringLiteral("KAVELO") + jahr() + QStringLiteral(".kvd")));

    programm_weg::beenden(meldungen);
    programm_weg::weg();
    meldungen.dialoge.clear();
    Haushalts_window::als_hauptfenster_einrichten();
    App::Event_Open();
    ASSERT_TRUE(QTest::qWaitFor([] { return !start_window::offen(); }, 10000));
    EXPECT_EQ(F::grunddatei_pfad, ordner);
    ASSERT_NE(Haushalts_window::instanz(), nullptr);
    EXPECT_EQ(F::haushalts_daten.front()->gueltiges_jahr, jahr().toInt());
    EXPECT_EQ(F::haushalts_daten.front()->b_typ_out(K::k_konto, 1, 0), QStringLiteral("Kasse"));
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();
    F::haushalts_daten.front()->speicher_flag = false;
}

} // namespace

#include "support/datumspruefung.h"
#include "support/start_dateien.h"

namespace {

// The two first-start roads to the main window, on 29.11.2026: the setup's "Weiter", and "Ja"
// to the data found in the chosen folder (a monthly standing order first due on 01.12.2026).
// The main window then follows the date over a day's end and the month's end, as after every
// start: its month and day move on, the standing order due is booked, and a booking typed
// with day "1" lands on 01.12.2026.
enum class Erster_weg { einrichten, gefundene_daten };

struct Erster_start_datum : Voreinstellungen, testing::WithParamInterface<Erster_weg> {
    QString ordner;

    void SetUp() override {
        Voreinstellungen::SetUp();
        K::definiere_fehler();
        uhr(QStringLiteral("20261129"));
        Haushalts_window::als_hauptfenster_einrichten();
        ordner = heim.path() + QStringLiteral("/Kavelo/");
    }
    static void uhr(const QString& tag) {
        Hauptfenster_timer::pruef_datum = tag;
        F::datumf->init(tag);
    }
    // The folder as another installation's first start left it, with the standing order.
    void gefundene_daten_anlegen() {
        eingerichtet_in(ordner);
        KAVELO_daten& d = *F::haushalts_daten.front();
        auto auftrag = start_dateien::buchung(d, 20261201, 1, 3, 40.0, QStringLiteral("Sparrate"));
        auftrag->dauerauftrags_wiederholung = 1;
        d.uebernehme_dauerauftrag(auftrag);
        d.speicher_flag = true;
        d.speichern(QString());
        d.schliesse_fenster(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        programmzustand::zuruecksetzen();
        QFile::remove(F::checke_inf_pfad());
        F::datumf = std::make_unique<Datum>();
        uhr(QStringLiteral("20261129"));
        K::Definitionen();
        K::definiere_fehler();
        Haushalts_window::als_hauptfenster_einrichten();
    }
    // The main window's date check runs once on the given day; false when it does not run.
    static bool datumspruefung(Haushalts_window* w, const QString& tag) {
        uhr(tag);
        return datumspruefung_laufen_lassen(w->datum_ueberpruefung_qt);
    }
    static int datum_von(const QString& text) {
        for (const auto& b : F::haushalts_daten.front()->index_feld)
            if (b && b->e_text == text)
                return b->datum;
        return 0;
    }
};

TEST_P(Erster_start_datum, TheMainWindowFollowsTheDateOverADaysAndAMonthsEnd) {
    Haushalts_window* w = nullptr;
    if (GetParam() == Erster_weg::einrichten) {
        w = eingerichtet(ordner);
    } else {
        gefundene_daten_anlegen();
        QTimer::singleShot(0, [&] {
            Einstellungen* e = Einstellungen::offen();
            ASSERT_TRUE(e);
            QTimer::singleShot(0, [] { QTest::mouseClick(gueltige_daten_gefunden::instanz()->PushButton2, Qt::LeftButton); });
            meldungen.ordner = {ordner};
            QTest::mouseClick(e->Verzeichniswahl, Qt::LeftButton);
        });
        App::Event_Open();
        EXPECT_FALSE(Einstellungen::offen());
        w = Haushalts_window::instanz();
    }
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(F::neuer_start);
    ASSERT_TRUE(w->isVisible());
    ASSERT_EQ(F::grunddatei_pfad, ordner);
    EXPECT_EQ(w->Haushaltsdatum->text(), QStringLiteral("November 2026"));
    EXPECT_EQ(w->kontodatum->text(), QStringLiteral("29.11.2026"));

    ASSERT_TRUE(datumspruefung(w, QStringLiteral("20261130"))) << "the date check does not run";
    EXPECT_EQ(w->kontodatum->text(), QStringLiteral("30.11.2026"));
    ASSERT_TRUE(datumspruefung(w, QStringLiteral("20261201")));
    EXPECT_EQ(w->Haushaltsdatum->text(), QStringLiteral("Dezember 2026"));
    EXPECT_EQ(w->kontodatum->text(), QStringLiteral("01.12.2026"));
    if (GetParam() == Erster_weg::gefundene_daten) {
        EXPECT_EQ(datum_von(QStringLiteral("Sparrate")), 20261201);
    }

    QTest::mouseClick(w->eingabe_oeffnen_schliessen, Qt::LeftButton);
    tasten::tippen(w->Datumeingabe, QStringLiteral("1"));
    tasten::tippen(w->Texteingabe, QStringLiteral("Brot"));
    tasten::tippen(w->Betragseingabe, QStringLiteral("5"));
    tasten::zeile_waehlen(w->haushaltstyp, 2);
    QTest::mouseClick(w->Eingabe_ok, Qt::LeftButton);
    zeitgeber_abwarten(w);
    EXPECT_EQ(datum_von(QStringLiteral("Brot")), 20261201);
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.value(0).text.toStdString();
    F::haushalts_daten.front()->speicher_flag = false;
    F::haushalts_daten.front()->schliesse_fenster(0);
}

INSTANTIATE_TEST_SUITE_P(BeideWege, Erster_start_datum,
                         testing::Values(Erster_weg::einrichten, Erster_weg::gefundene_daten),
                         [](const testing::TestParamInfo<Erster_weg>& i) {
                             return i.param == Erster_weg::einrichten ? "Einrichten" : "GefundeneDaten";
                         });

} // namespace
