// Every window the program has, opened on 31.12.2026 from the running program's menus and
// shortcuts, while the main window's date check crosses midnight: the window's main action
// done through its controls afterwards reaches the new working year 2027, and the old year's
// file holds nothing new; a window closed untouched after midnight leaves nothing to save.
// A window that holds the date check while it is open keeps the old year until it closes,
// and the change follows at once then.
#include "core/app/programm_ende.h"
#include "core/app/programmzustand.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/menuekonstanten_shell.h"
#include "core/model/fensterbearbeitung.h"
#include "core/model/hauptfenster_verbindung.h"
#include "core/model/kavelo_daten.h"
#include "core/program/hauptfenster_timer.h"
#include "support/datumspruefung.h"
#include "support/fenster_frist.h"
#include "support/meldungen_fake.h"
#include "support/menue_leiste.h"
#include "support/programm_menue.h"
#include "support/programm_weg.h"
#include "support/start_dateien.h"
#include "support/tasten.h"
#include "core/model/jahr_fixture.h"
#include "ui/accounts/buchungs_ueberpruefung.h"
#include "ui/accounts/edit_auswahl.h"
#include "ui/accounts/kontodaten.h"
#include "ui/accounts/kontoplanung.h"
#include "ui/app/app.h"
#include "ui/fenster/meldungen_qt.h"
#include "ui/household/dauer_eingabe.h"
#include "ui/household/haushalts_eingabe.h"
#include "ui/household/haushalts_window.h"
#include "ui/household/haushaltsposteneingabe.h"
#include "ui/household/texte_eingeben.h"
#include "ui/listings/auflistung.h"
#include "ui/listings/dauerauftrags_auflistung1.h"
#include "ui/listings/steuer_listung.h"
#include "ui/planning/fixe_kosten_berechnen.h"
#include "ui/planning/haushalts_auswertung.h"
#include "ui/planning/haushaltsplanung.h"
#include "ui/programm/start_window.h"
#include "ui/tools/rechner.h"
#include "ui/tools/waehrungs_rechner.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>

namespace mitternacht_fenster {

namespace KD = Konstanten_definitionen;
namespace MK = Menuekonstanten;

QByteArray lies(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

struct Mitternacht : testing::Test {
    Meldungen_fake meldungen;
    QTemporaryDir heim;
    QByteArray altes_heim;
    QString ordner;
    int beendet = 0;
    std::unique_ptr<Programm_menue> leiste;
    Haushalts_window* w = nullptr;
    QByteArray alt_nach_mitternacht;  // the old year's file as the change wrote it

    QString datei(int jahr) const { return ordner + QStringLiteral("KAVELO%1.kvd").arg(jahr); }

    void SetUp() override
    {
        ASSERT_TRUE(heim.isValid());
        altes_heim = qgetenv("HOME");
        qputenv("HOME", heim.path().toLocal8Bit());
        ordner = heim.filePath(QStringLiteral("Daten")) + QLatin1Char('/');
        ASSERT_TRUE(QDir().mkpath(ordner));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        programmzustand::zuruecksetzen();
        Programm_ende::ende_setzen([this] { ++beendet; });
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->init(QStringLiteral("20261231"));
        anlegen();
        leiste = std::make_unique<Programm_menue>();
        fabriken(true);
        Hauptfenster_timer::pruef_datum = QStringLiteral("20261231");
        Haushalts_window::als_hauptfenster_einrichten();
        App::Event_Open();
        ASSERT_TRUE(start_window::offen());
        start_window::instanz()->start->start(0);
        ASSERT_TRUE(QTest::qWaitFor([] { return !start_window::offen(); }, 10000));
        w = Haushalts_window::instanz();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(fenster_frist::belichtet(w));
        ASSERT_EQ(jahr().gueltiges_jahr, 2026);
        meldungen.dialoge.clear();
    }
    // What the application object installs at its start and the start road does not.
    static void fabriken(bool an)
    {
        if (an) {
            Auflistung::fabrik_einrichten();
        } else {
            Fensterbearbeitung::auflistungs_fabrik_setzen({});
        }
    }
    void TearDown() override
    {
        Felder_dim::programm_start = false;
        for (QWidget* t : QApplication::topLevelWidgets())
            t->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Hauptfenster_verbindung::fabrik_setzen({});
        delete Haushalts_window::instanz();
        Hauptfenster_timer::pruef_datum.clear();
        leiste.reset();
        fabriken(false);
        programm_weg::weg();
        Programm_ende::ende_setzen({});
        programmzustand::zuruecksetzen();
        qputenv("HOME", altes_heim);
        QLocale::setDefault(QLocale::c());
    }

    // Settings and the year 2026, last saved today: accounts Giro and Kasse, items Miete and
    // Lebensmittel, two bookings and a monthly standing order first due on 15.01.2027.
    void anlegen()
    {
        start_dateien::einstellungen_schreiben(ordner);
        KAVELO_daten& d = start_dateien::arbeitsjahr_anlegen(2);
        EXPECT_TRUE(d.uebernehme_datensatz(start_dateien::buchung(d, 20260105, 1, 2, 500.0, QStringLiteral("Januarmiete")),
                                           Buchungsmodus::neu));
        EXPECT_TRUE(d.uebernehme_datensatz(start_dateien::buchung(d, 20260310, 2, 3, 12.5, QStringLiteral("Markt")),
                                           Buchungsmodus::neu));
        d.eingabenn.assign(1, nullptr);
        auto auftrag = start_dateien::buchung(d, 20270115, 1, 3, 40.0, QStringLiteral("Sparrate"));
        auftrag->dauerauftrags_wiederholung = 1;
        d.uebernehme_dauerauftrag(auftrag);
        d.erstelle_dateinamen(QStringLiteral("2026"), QString());
        d.speicher_flag = true;
        d.speichern();
        ASSERT_TRUE(QFile::exists(datei(2026)));
        programmzustand::zuruecksetzen();
        Felder_dim::datumf.reset();
    }

    static KAVELO_daten& jahr() { return *Felder_dim::haushalts_daten.at(0); }
    static KAVELO_daten* vorjahr()
    {
        auto& l = Felder_dim::haushalts_daten;
        return l.size() > 1 ? l[1].get() : nullptr;
    }

    // The date check's own timer runs once with the clock past midnight, when it runs at all.
    // True when it ran; then the old year's file is taken as the change left it. Inside a
    // window's dialog nothing deferred is run beyond what the timer's tick does.
    bool mitternacht(bool aufraeumen = true)
    {
        Hauptfenster_timer::pruef_datum = QStringLiteral("20270101");
        if (!datumspruefung_laufen_lassen(w->datum_ueberpruefung_qt))
            return false;
        if (aufraeumen) {
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        alt_nach_mitternacht = lies(datei(2026));
        return true;
    }

    // Ctrl+S in the main window: what is open to save goes into its file.
    void speichern() { menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_S); }

    // The old year's file as the change wrote it; the new year's holds the text.
    void nur_im_neuen_jahr(const QByteArray& text)
    {
        speichern();
        EXPECT_TRUE(lies(datei(2026)) == alt_nach_mitternacht) << "the old year's file changed";
        EXPECT_FALSE(lies(datei(2026)).contains(text));
        EXPECT_TRUE(lies(datei(2027)).contains(text)) << text.constData();
    }

    QStringList texte() const
    {
        QStringList t;
        for (const meldungen::Dialog& d : meldungen.dialoge)
            t << d.text;
        return t;
    }

    template <class T>
    static T* offen()
    {
        return dynamic_cast<T*>(menue_leiste::offenes_fenster<T>());
    }
    bool menue(const QString& oben, const QString& eintrag)
    {
        return menue_leiste::waehlen(w, {oben, eintrag});
    }
};

bool hat_posten(const KAVELO_daten& d, const QString& name)
{
    for (const auto& p : d.haushaltn)
        if (p && p->anzeige_position >= 0 && p->namen.value(0) == name)
            return true;
    return false;
}

bool hat_konto(const KAVELO_daten& d, const QString& name)
{
    for (const auto& k : d.konton)
        if (k && k->anzeige_position >= 0 && k->namen.value(0) == name)
            return true;
    return false;
}

bool hat_auftrag(const KAVELO_daten& d, const QString& text)
{
    for (const auto& a : d.dauerauftraegen)
        if (a && a->e_text == text)
            return true;
    return false;
}

bool zeile_mit(QTreeWidget* l, const QString& text)
{
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        for (int s = 0; s < l->columnCount(); ++s)
            if (l->topLevelItem(i)->text(s).contains(text))
                return true;
    return false;
}

QString inhalt(QTreeWidget* l)
{
    QStringList z;
    for (int i = 0; i < l->topLevelItemCount(); ++i) {
        QStringList zellen;
        for (int s = 0; s < l->columnCount(); ++s)
            zellen << l->topLevelItem(i)->text(s);
        z << zellen.join(u';');
    }
    return z.join(u'|');
}

// A year file's fields without the window places its basic-data block holds and the length
// and check sum that follow them: a window's place is kept with the next save wherever it was.
QList<QByteArray> ohne_fensterlagen(const QByteArray& inhalt)
{
    QList<QByteArray> felder;
    for (const QByteArray& zeile : inhalt.split('\r'))
        for (const QByteArray& feld : zeile.split('\b')) {
            bool zahl = false;
            feld.toLongLong(&zahl);
            if (!zahl && !feld.startsWith("FENSTERPOSITIONEN:") && !feld.startsWith("T\tSUMME"))
                felder << feld;
        }
    return felder;
}

// The context menu of a list row, the entry of that text chosen by keys.
void kontextmenue_waehlen(QTreeWidget* liste, int zeile, const QString& text)
{
    QTreeWidgetItem* z = liste->topLevelItem(zeile);
    ASSERT_NE(z, nullptr);
    const QPoint ort = liste->visualItemRect(z).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, ort);
    bool gewaehlt = false;
    QTimer::singleShot(0, [&] {
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!m)
            return;
        for (QAction* a : m->actions())
            if (a->text() == text)
                m->setActiveAction(a);
        gewaehlt = m->activeAction() && m->activeAction()->text() == text;
        QTest::keyClick(m, gewaehlt ? Qt::Key_Return : Qt::Key_Escape);
    });
    QTest::mousePress(liste->viewport(), Qt::RightButton, {}, ort);
    QContextMenuEvent rechts(QContextMenuEvent::Mouse, ort, liste->viewport()->mapToGlobal(ort));
    QApplication::sendEvent(liste->viewport(), &rechts);
    QTest::mouseRelease(liste->viewport(), Qt::RightButton, {}, ort);
    EXPECT_TRUE(gewaehlt) << text.toStdString();
}

// --- The windows that stay open over the change ---

// Ctrl+R: an item taken over after midnight goes into the new working year and the main
// window's rows; what was typed before midnight and not taken over is said to be gone.
TEST_F(Mitternacht, TheItemEditorTakesAnItemAfterMidnightIntoTheNewYear)
{
    menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_R);
    QPointer<Haushaltsposteneingabe> f = offen<Haushaltsposteneingabe>();
    ASSERT_TRUE(f);
    QTest::keyClicks(f->Name, QStringLiteral("Halbfertig"));
    ASSERT_TRUE(mitternacht());
    ASSERT_EQ(jahr().gueltiges_jahr, 2027);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->Name->text().isEmpty());
    EXPECT_EQ(texte(), QStringList{allgemeine_text_definitionen::k_txt_jahreswechsel_eingaben_verworfen().arg(
                           f->windowTitle(), QStringLiteral("2027"))});

    QTest::keyClicks(f->Name, QStringLiteral("Urlaub"));
    QTest::mouseClick(f->eingabe_ok, Qt::LeftButton);
    EXPECT_TRUE(zeile_mit(f->haushaltsposten, QStringLiteral("Urlaub")));
    EXPECT_TRUE(hat_posten(jahr(), QStringLiteral("Urlaub")));
    ASSERT_NE(vorjahr(), nullptr);
    EXPECT_FALSE(hat_posten(*vorjahr(), QStringLiteral("Urlaub")));
    EXPECT_TRUE(zeile_mit(w->haus_ListBox, QStringLiteral("Urlaub")));
    QTest::mouseClick(f->eingabeende, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
    nur_im_neuen_jahr("Urlaub");
}

// Ctrl+R: a 2027 file that came into the folder before midnight (as a sync brings it) becomes
// the working year; the editor lists its items, not the old year's.
TEST_F(Mitternacht, TheItemEditorListsTheItemsOfANewYearsFileThatCameMeanwhile)
{
    menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_R);
    QPointer<Haushaltsposteneingabe> f = offen<Haushaltsposteneingabe>();
    ASSERT_TRUE(f);
    {
        std::unique_ptr<KAVELO_daten> neu = jahr_fixture::neues_jahr(2, 2, 2027);
        neu->daten_version = KD::k_daten_version;
        neu->aktuelles_datum = 20270101;
        neu->b_typ_in(KD::k_konto, 1, 0, QStringLiteral("Giro"));
        neu->b_typ_in(KD::k_konto, 2, 0, QStringLiteral("Kasse"));
        neu->b_typ_in(KD::k_haus, 2, 0, QStringLiteral("Miete"));
        neu->b_typ_in(KD::k_haus, 3, 0, QStringLiteral("Hobby"));
        neu->erstelle_dateinamen(QStringLiteral("2027"), QString());
        neu->speicher_flag = true;
        neu->speichern();
    }
    ASSERT_TRUE(QFile::exists(datei(2027)));
    ASSERT_TRUE(mitternacht());
    ASSERT_EQ(jahr().gueltiges_jahr, 2027);
    ASSERT_TRUE(f);
    EXPECT_TRUE(zeile_mit(f->haushaltsposten, QStringLiteral("Hobby")));
    EXPECT_FALSE(zeile_mit(f->haushaltsposten, QStringLiteral("Lebensmittel")));
    QTreeWidgetItem* z = f->haushaltsposten->findItems(QStringLiteral("Hobby"), Qt::MatchEndsWith).value(0);
    ASSERT_NE(z, nullptr);
    QTest::mouseClick(f->haushaltsposten->viewport(), Qt::LeftButton, {},
                      f->haushaltsposten->visualItemRect(z).center());
    EXPECT_EQ(f->Name->text(), QStringLiteral("Hobby"));
    f->Name->selectAll();
    QTest::keyClicks(f->Name, QStringLiteral("Garten"));
    QTest::mouseClick(f->eingabeende, Qt::LeftButton);
    EXPECT_TRUE(hat_posten(jahr(), QStringLiteral("Garten")));
    EXPECT_FALSE(hat_posten(*vorjahr(), QStringLiteral("Garten")));
    EXPECT_TRUE(hat_posten(*vorjahr(), QStringLiteral("Lebensmittel")));
    nur_im_neuen_jahr("Garten");
}

// Ctrl+R: a deletion after midnight deletes the item of the new year.
TEST_F(Mitternacht, TheItemEditorDeletesAfterMidnightInTheNewYear)
{
    menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_R);
    QPointer<Haushaltsposteneingabe> f = offen<Haushaltsposteneingabe>();
    ASSERT_TRUE(f);
    ASSERT_TRUE(mitternacht());
    QTreeWidgetItem* z = f->haushaltsposten->findItems(QStringLiteral("Lebensmittel"), Qt::MatchEndsWith).value(0);
    ASSERT_NE(z, nullptr);
    QTest::mouseClick(f->haushaltsposten->viewport(), Qt::LeftButton, {},
                      f->haushaltsposten->visualItemRect(z).center());
    ASSERT_TRUE(f->posten_loeschen->isEnabled());
    QTest::mouseClick(f->posten_loeschen, Qt::LeftButton);
    EXPECT_FALSE(hat_posten(jahr(), QStringLiteral("Lebensmittel")));
    EXPECT_TRUE(hat_posten(*vorjahr(), QStringLiteral("Lebensmittel")));
    QTest::mouseClick(f->eingabeende, Qt::LeftButton);
    speichern();
    EXPECT_TRUE(lies(datei(2026)) == alt_nach_mitternacht);
}

// Ctrl+K: the account editor ends with the change and says what was typed is gone; opened
// again it stores into the new year.
TEST_F(Mitternacht, TheAccountEditorEndsWithTheChangeAndOpensOnTheNewYear)
{
    menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_K);
    QPointer<Kontodaten> k = offen<Kontodaten>();
    ASSERT_TRUE(k);
    const QString titel = k->windowTitle();
    QTest::keyClicks(k->Konto_namen, QStringLiteral("Halbfertig"));
    ASSERT_TRUE(mitternacht());
    ASSERT_EQ(jahr().gueltiges_jahr, 2027);
    EXPECT_FALSE(k);
    EXPECT_EQ(texte(), QStringList{allgemeine_text_definitionen::k_txt_jahreswechsel_fenster_geschlossen().arg(
                           titel, QStringLiteral("2027"))});
    EXPECT_TRUE(Felder_dim::Eingabe_flag);

    menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_K);
    k = offen<Kontodaten>();
    ASSERT_TRUE(k);
    QTest::keyClicks(k->Konto_namen, QStringLiteral("Sparbuch"));
    k->kontoart->setCurrentIndex(3);
    QTest::mouseClick(k->eingabe_ok, Qt::LeftButton);
    QTest::mouseClick(k->eingabe_ende, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(hat_konto(jahr(), QStringLiteral("Sparbuch")));
    EXPECT_FALSE(hat_konto(*vorjahr(), QStringLiteral("Sparbuch")));
    nur_im_neuen_jahr("Sparbuch");
}

// "Eingaben › Planungssummen eingeben": 3.000,00 typed into March of an item, the field left
// by Tab or still in it. The window ends with the change at midnight and says that its input
// is gone; neither year holds the sum.
struct Plan_ueber_mitternacht : Mitternacht, testing::WithParamInterface<bool> {};

TEST_P(Plan_ueber_mitternacht, ThePlanWindowEndsWithTheChangeAndSaysTheTypedSumIsGone)
{
    const bool verlassen = GetParam();
    ASSERT_TRUE(menue(MK::k_txt_eingaben(), MK::k_txt_eingeben_von_planungssummen()));
    QPointer<haushaltsplanung> p = offen<haushaltsplanung>();
    ASSERT_TRUE(p);
    const QString titel = p->windowTitle();
    const int miete = p->Haushaltsposten_wahl->findText(QStringLiteral("Miete"), Qt::MatchContains);
    ASSERT_EQ(miete, 2);
    tasten::zeile_waehlen(p->Haushaltsposten_wahl, miete);
    QLineEdit* maerz = p->variable_kosten[3];
    ASSERT_FALSE(maerz->isReadOnly());
    QTest::mouseClick(maerz, Qt::LeftButton);
    QTest::keyClick(maerz, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(maerz, QStringLiteral("3.000,00"));
    if (verlassen) {
        QTest::keyClick(maerz, Qt::Key_Tab);
        ASSERT_NE(p->plan().plan_summen(1, 1, miete, 3), 0.0);
    }
    ASSERT_TRUE(mitternacht());
    ASSERT_EQ(jahr().gueltiges_jahr, 2027);
    EXPECT_FALSE(p);
    EXPECT_EQ(texte(), QStringList{allgemeine_text_definitionen::k_txt_jahreswechsel_fenster_geschlossen().arg(
                           titel, QStringLiteral("2027"))});
    EXPECT_EQ(jahr().monat_out_bin(KD::k_haus, miete, 13 + 3, QString()), 0.0);
    EXPECT_EQ(vorjahr()->monat_out_bin(KD::k_haus, miete, 13 + 3, QString()), 0.0);
    speichern();
    EXPECT_TRUE(lies(datei(2026)) == alt_nach_mitternacht);
    EXPECT_FALSE(lies(datei(2027)).contains("3000"));
}

INSTANTIATE_TEST_SUITE_P(Planungssummen, Plan_ueber_mitternacht, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "FeldVerlassen" : "ImFeld");
                         });

// Ctrl+G: the standing-order listing lists the new year's orders; a deletion after midnight
// takes the order out of the new year.
TEST_F(Mitternacht, TheStandingOrderListingDeletesAfterMidnightInTheNewYear)
{
    menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_G);
    QPointer<dauerauftrags_auflistung1> l = offen<dauerauftrags_auflistung1>();
    ASSERT_TRUE(l);
    ASSERT_TRUE(zeile_mit(l->anzeige, QStringLiteral("Sparrate")));
    ASSERT_TRUE(mitternacht());
    ASSERT_EQ(jahr().gueltiges_jahr, 2027);
    ASSERT_TRUE(hat_auftrag(jahr(), QStringLiteral("Sparrate")));
    ASSERT_TRUE(l);
    kontextmenue_waehlen(l->anzeige, 0, allgemeine_text_definitionen::k_txt_loeschen2());
    EXPECT_FALSE(hat_auftrag(jahr(), QStringLiteral("Sparrate")));
    EXPECT_FALSE(zeile_mit(l->anzeige, QStringLiteral("Sparrate")));
    speichern();
    EXPECT_FALSE(lies(datei(2027)).contains("Sparrate"));
    EXPECT_TRUE(lies(datei(2026)) == alt_nach_mitternacht);
}

// The tax listing offers the new year after midnight.
TEST_F(Mitternacht, TheTaxListingOffersTheNewYear)
{
    ASSERT_TRUE(menue(MK::k_txt_auflistung(), MK::k_txt_steuerbuchungen()));
    QPointer<steuer_listung> s = offen<steuer_listung>();
    ASSERT_TRUE(s);
    ASSERT_EQ(s->jahr->itemText(0), QStringLiteral("2026"));
    ASSERT_TRUE(mitternacht());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->jahr->itemText(0), QStringLiteral("2027"));
    EXPECT_EQ(s->jahr->currentText(), QStringLiteral("2026"));
    s->jahr->setCurrentIndex(0);
    EXPECT_EQ(s->anzeige->topLevelItemCount(), 0);
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << texte().join(u'|').toStdString();
}

// The household evaluation shows the new working year after midnight: its first year is 2027,
// whose sums hold none of the old year's bookings.
TEST_F(Mitternacht, TheEvaluationShowsTheNewYear)
{
    ASSERT_TRUE(menue(MK::k_txt_planung(), MK::k_txt_auswertung_haushalt()));
    QPointer<Haushalts_auswertung> a = offen<Haushalts_auswertung>();
    ASSERT_TRUE(a);
    ASSERT_EQ(a->auflistungsjahr->itemText(0), QStringLiteral("2026"));
    ASSERT_TRUE(zeile_mit(a->anzeige[1], QStringLiteral("512,50"))) << inhalt(a->anzeige[1]).toStdString();
    ASSERT_TRUE(mitternacht());
    ASSERT_TRUE(a);
    EXPECT_EQ(a->auflistungsjahr->itemText(0), QStringLiteral("2027"));
    EXPECT_EQ(a->auflistungsjahr->currentText(), QStringLiteral("2027"));
    EXPECT_FALSE(zeile_mit(a->anzeige[1], QStringLiteral("512,50")));
    a->auflistungsjahr->setCurrentIndex(1);
    EXPECT_EQ(a->auflistungsjahr->currentText(), QStringLiteral("2026"));
    EXPECT_TRUE(zeile_mit(a->anzeige[1], QStringLiteral("512,50")));
}

// The account preview is made on copies of the old year: it ends with the change.
TEST_F(Mitternacht, TheAccountPreviewEndsWithTheChange)
{
    ASSERT_TRUE(menue(MK::k_txt_planung(), MK::k_txt_kontovorschau()));
    QPointer<Kontoplanung> p = offen<Kontoplanung>();
    ASSERT_TRUE(p);
    ASSERT_TRUE(mitternacht());
    EXPECT_FALSE(p);
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << texte().join(u'|').toStdString();
}

// "Fixe Kosten berechnen", opened before midnight and run after it, computes on the new year:
// the monthly order of the new year adds to its items, the old year's sums do not.
TEST_F(Mitternacht, TheFixedCostsComputedAfterMidnightAreTheNewYears)
{
    ASSERT_TRUE(menue(MK::k_txt_planung(), MK::k_txt_men_fixe_kosten_berechnen()));
    QPointer<fixe_kosten_berechnen> f = offen<fixe_kosten_berechnen>();
    ASSERT_TRUE(f);
    ASSERT_TRUE(mitternacht());
    ASSERT_EQ(jahr().gueltiges_jahr, 2027);
    QTest::mouseClick(f->berechnen, Qt::LeftButton);
    ASSERT_FALSE(Felder_dim::alle_auflistungs_fenster.empty());
    auto* l = dynamic_cast<Auflistung*>(Felder_dim::alle_auflistungs_fenster.back());
    ASSERT_NE(l, nullptr);
    // Lebensmittel: the order's 40,00 in every month of 2027; Miete: nothing of 2026's rent.
    QStringList zeilen;
    for (int r = 0; r < l->lauf.tabelle.zeilen(); ++r)
        zeilen << l->lauf.tabelle.zelle(r, 0) + u';' + l->lauf.tabelle.zelle(r, 2) + u';' + l->lauf.tabelle.zelle(r, 3);
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Lebensmittel;-480,00;-40,00"))) << zeilen.join(u'|').toStdString();
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Miete;0,00;0,00"))) << zeilen.join(u'|').toStdString();
}

// The first message or file chooser a window shows stands while the clock passes midnight:
// the date check's timer runs inside it, as inside a modal dialog's loop.
struct Mitternacht_im_dialog final : meldungen::Dienst {
    Meldungen_fake& innen;
    std::function<void()> mitternacht;
    bool gelaufen = false;
    Mitternacht_im_dialog(Meldungen_fake& f, std::function<void()> m) : innen(f), mitternacht(std::move(m))
    {
        meldungen::installieren(this);
    }
    ~Mitternacht_im_dialog() override { meldungen::installieren(&innen); }
    void einmal()
    {
        if (!gelaufen) {
            gelaufen = true;
            mitternacht();
        }
    }
    meldungen::Antwort zeige(const meldungen::Dialog& d) override
    {
        const meldungen::Antwort a = innen.zeige(d);
        einmal();
        return a;
    }
    QString datei_sichern(const QString& t, const QString& v) override
    {
        einmal();
        return innen.datei_sichern(t, v);
    }
    QString ordner_waehlen(const QString& t, const QString& s) override { return innen.ordner_waehlen(t, s); }
    void beep() override { innen.beep(); }
};

// Ctrl+R: the refusal of a letter in the display position stands at midnight; afterwards the
// editor shows the new year, says the typed name is gone, and takes the next item into it.
TEST_F(Mitternacht, TheItemEditorWhoseMessageStandsAtMidnightGoesOnInTheNewYear)
{
    menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_R);
    QPointer<Haushaltsposteneingabe> f = offen<Haushaltsposteneingabe>();
    ASSERT_TRUE(f);
    {
        Mitternacht_im_dialog dialog(meldungen, [this] { EXPECT_TRUE(mitternacht(false)); });
        QTest::keyClicks(f->Name, QStringLiteral("Halbfertig"));
        QTest::mouseClick(f->Anzeigeposition, Qt::LeftButton);
        QTest::keyClick(f->Anzeigeposition, Qt::Key_X);
        ASSERT_TRUE(dialog.gelaufen) << "no message stood";
    }
    QApplication::processEvents();
    ASSERT_TRUE(f);
    ASSERT_EQ(jahr().gueltiges_jahr, 2027);
    ASSERT_EQ(meldungen.dialoge.size(), 2);
    EXPECT_EQ(meldungen.dialoge[1].text, allgemeine_text_definitionen::k_txt_jahreswechsel_eingaben_verworfen().arg(
                                             f->windowTitle(), QStringLiteral("2027")));
    EXPECT_TRUE(f->Name->text().isEmpty());
    QTest::keyClicks(f->Name, QStringLiteral("Urlaub"));
    QTest::mouseClick(f->eingabe_ok, Qt::LeftButton);
    EXPECT_TRUE(hat_posten(jahr(), QStringLiteral("Urlaub")));
    QTest::mouseClick(f->eingabeende, Qt::LeftButton);
    nur_im_neuen_jahr("Urlaub");
}

// Ctrl+K: the account editor's own message box stands at midnight, and the date check's timer
// runs inside its loop; the window ends once the box has returned (answered, or closed as
// cancelled by the change), never under it, and the next Ctrl+K opens on the new year.
TEST_F(Mitternacht, TheAccountEditorWhoseMessageStandsAtMidnightEndsOnceItHasReturned)
{
    menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_K);
    QPointer<Kontodaten> k = offen<Kontodaten>();
    ASSERT_TRUE(k);
    anwendung::Meldungen_qt echt;
    meldungen::installieren(&echt);
    QTimer* takt = w->datum_ueberpruefung_qt;
    int ticks = 0;
    const auto zaehler = QObject::connect(takt, &QTimer::timeout, takt, [&ticks] { ++ticks; });
    bool gestanden = false;
    QTimer waechter;
    waechter.setInterval(5);
    QObject::connect(&waechter, &QTimer::timeout, [&] {
        QMessageBox* box = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(t); b && b->isVisible())
                box = b;
        if (!box)
            return;
        if (Hauptfenster_timer::pruef_datum != QStringLiteral("20270101")) {
            Hauptfenster_timer::pruef_datum = QStringLiteral("20270101");
            gestanden = true;
            takt->start(1);
            return;
        }
        if (ticks == 0)
            return;
        waechter.stop();
        box->accept();
    });
    waechter.start();
    QTabBar* reiter = k->Allgemein->tabBar();
    QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(1).center());
    meldungen::installieren(&meldungen);
    QObject::disconnect(zaehler);
    waechter.stop();
    ASSERT_TRUE(gestanden);
    EXPECT_GT(ticks, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return k.isNull(); }, 5000));
    EXPECT_EQ(jahr().gueltiges_jahr, 2027);
    EXPECT_TRUE(Felder_dim::Eingabe_flag);
    menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_K);
    k = offen<Kontodaten>();
    ASSERT_TRUE(k);
    EXPECT_EQ(&k->speicher(), &jahr());
}

// Ctrl+G: the export's file chooser stands at midnight; the export is written, and the listing
// goes on with the new year's orders.
TEST_F(Mitternacht, TheStandingOrderListingWhoseChooserStandsAtMidnightGoesOnInTheNewYear)
{
    menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_G);
    QPointer<dauerauftrags_auflistung1> l = offen<dauerauftrags_auflistung1>();
    ASSERT_TRUE(l);
    const QString ziel = heim.filePath(QStringLiteral("auftraege.txt"));
    meldungen.dateinamen = {ziel};
    {
        Mitternacht_im_dialog dialog(meldungen, [this] { EXPECT_TRUE(mitternacht(false)); });
        QTest::mouseClick(l->Export, Qt::LeftButton);
        ASSERT_TRUE(dialog.gelaufen);
    }
    QApplication::processEvents();
    ASSERT_TRUE(l);
    EXPECT_TRUE(lies(ziel).contains("Sparrate"));
    ASSERT_EQ(jahr().gueltiges_jahr, 2027);
    kontextmenue_waehlen(l->anzeige, 0, allgemeine_text_definitionen::k_txt_loeschen2());
    EXPECT_FALSE(hat_auftrag(jahr(), QStringLiteral("Sparrate")));
}

// Every window that follows the change, closed untouched after midnight: nothing to save, and
// the quit leaves both years' files as the change wrote them.
struct Unberuehrt {
    const char* name;
    std::function<QWidget*(Mitternacht&)> oeffnen;
    friend void PrintTo(const Unberuehrt& u, std::ostream* os) { *os << u.name; }
};

struct Unberuehrt_geschlossen : Mitternacht, testing::WithParamInterface<Unberuehrt> {};

TEST_P(Unberuehrt_geschlossen, LeavesNothingToSaveAfterMidnight)
{
    QPointer<QWidget> f = GetParam().oeffnen(*this);
    ASSERT_TRUE(f);
    ASSERT_TRUE(mitternacht());
    ASSERT_EQ(jahr().gueltiges_jahr, 2027);
    const QByteArray neu = lies(datei(2027));
    if (f)
        f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Programm_ende::frage_noetig());
    meldungen.dialoge.clear();
    menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_Q);
    EXPECT_EQ(beendet, 1);
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << texte().join(u'|').toStdString();
    EXPECT_TRUE(lies(datei(2026)) == alt_nach_mitternacht);
    EXPECT_TRUE(ohne_fensterlagen(lies(datei(2027))) == ohne_fensterlagen(neu));
}

INSTANTIATE_TEST_SUITE_P(
    AlleFenster, Unberuehrt_geschlossen,
    testing::Values(
        Unberuehrt{"Haushaltsposten",
                   [](Mitternacht& m) -> QWidget* {
                       menue_leiste::kuerzel(m.w->haus_ListBox, Qt::Key_R);
                       return Mitternacht::offen<Haushaltsposteneingabe>();
                   }},
        Unberuehrt{"Kontodaten",
                   [](Mitternacht& m) -> QWidget* {
                       menue_leiste::kuerzel(m.w->haus_ListBox, Qt::Key_K);
                       return Mitternacht::offen<Kontodaten>();
                   }},
        Unberuehrt{"Dauerauftragsliste",
                   [](Mitternacht& m) -> QWidget* {
                       menue_leiste::kuerzel(m.w->haus_ListBox, Qt::Key_G);
                       return Mitternacht::offen<dauerauftrags_auflistung1>();
                   }},
        Unberuehrt{"Steuerliste",
                   [](Mitternacht& m) -> QWidget* {
                       return m.menue(MK::k_txt_auflistung(), MK::k_txt_steuerbuchungen())
                                  ? Mitternacht::offen<steuer_listung>()
                                  : nullptr;
                   }},
        Unberuehrt{"Auswertung",
                   [](Mitternacht& m) -> QWidget* {
                       return m.menue(MK::k_txt_planung(), MK::k_txt_auswertung_haushalt())
                                  ? Mitternacht::offen<Haushalts_auswertung>()
                                  : nullptr;
                   }},
        Unberuehrt{"Auflistung",
                   [](Mitternacht& m) -> QWidget* {
                       return m.menue(MK::k_txt_auflistung(), MK::k_txt_haushaltsdaten()) ? Mitternacht::offen<Auflistung>()
                                                                                        : nullptr;
                   }},
        Unberuehrt{"Kontenauflistung",
                   [](Mitternacht& m) -> QWidget* {
                       return m.menue(MK::k_txt_auflistung(), MK::k_txt_kontodaten()) ? Mitternacht::offen<Auflistung>()
                                                                                    : nullptr;
                   }},
        Unberuehrt{"Rechner",
                   [](Mitternacht& m) -> QWidget* {
                       menue_leiste::kuerzel(m.w->haus_ListBox, Qt::Key_7);
                       return Mitternacht::offen<Rechner>();
                   }},
        Unberuehrt{"Waehrungsrechner",
                   [](Mitternacht& m) -> QWidget* {
                       menue_leiste::kuerzel(m.w->haus_ListBox, Qt::Key_3);
                       return Mitternacht::offen<waehrungs_rechner>();
                   }},
        Unberuehrt{"Planungssummen",
                   [](Mitternacht& m) -> QWidget* {
                       return m.menue(MK::k_txt_eingaben(), MK::k_txt_eingeben_von_planungssummen())
                                  ? Mitternacht::offen<haushaltsplanung>()
                                  : nullptr;
                   }},
        Unberuehrt{"Kontoplanung",
                   [](Mitternacht& m) -> QWidget* {
                       return m.menue(MK::k_txt_planung(), MK::k_txt_kontovorschau()) ? Mitternacht::offen<Kontoplanung>()
                                                                                     : nullptr;
                   }}),
    [](const testing::TestParamInfo<Unberuehrt>& i) { return std::string(i.param.name); });

// --- The windows that hold the date check while open ---

// Opened from the menu, each stops the date check: midnight changes nothing while it stands,
// closed untouched it lets the check run, and the change comes at once.
struct Haelt_den_takt {
    const char* name;
    std::function<QWidget*(Mitternacht&)> oeffnen;
    // What else holds the check once the window is closed, let go as the user does.
    std::function<void(Mitternacht&)> danach = {};
    friend void PrintTo(const Haelt_den_takt& u, std::ostream* os) { *os << u.name; }
};

struct Wartet_bis_zum_schliessen : Mitternacht, testing::WithParamInterface<Haelt_den_takt> {};

TEST_P(Wartet_bis_zum_schliessen, TheChangeComesWhenTheWindowCloses)
{
    QPointer<QWidget> f = GetParam().oeffnen(*this);
    ASSERT_TRUE(f);
    EXPECT_FALSE(mitternacht());
    EXPECT_EQ(jahr().gueltiges_jahr, 2026);
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f && f->isVisible());
    if (GetParam().danach)
        GetParam().danach(*this);
    ASSERT_TRUE(mitternacht());
    EXPECT_EQ(jahr().gueltiges_jahr, 2027);
    EXPECT_TRUE(hat_auftrag(jahr(), QStringLiteral("Sparrate")));
    EXPECT_FALSE(Programm_ende::frage_noetig());
}

INSTANTIATE_TEST_SUITE_P(
    AlleFenster, Wartet_bis_zum_schliessen,
    testing::Values(
        Haelt_den_takt{"Buchungseingabe",
                       [](Mitternacht& m) -> QWidget* {
                           menue_leiste::kuerzel(m.w->haus_ListBox, Qt::Key_E);
                           return Haushalts_eingabe::offene_instanz();
                       }},
        Haelt_den_takt{"Dauerauftrag",
                       [](Mitternacht& m) -> QWidget* {
                           menue_leiste::kuerzel(m.w->haus_ListBox, Qt::Key_T);
                           return dauer_eingabe::offene_instanz();
                       }},
        Haelt_den_takt{"Aenderungsfenster",
                       [](Mitternacht& m) -> QWidget* {
                           menue_leiste::kuerzel(m.w->haus_ListBox, Qt::Key_L);
                           return edit_auswahl::offene_instanz();
                       }},
        Haelt_den_takt{"Dauerauftraege_bearbeiten",
                       [](Mitternacht& m) -> QWidget* {
                           return m.menue(MK::k_txt_editieren(), MK::k_txt_daueraend())
                                      ? Mitternacht::offen<dauerauftrags_auflistung1>()
                                      : nullptr;
                       }},
        Haelt_den_takt{"Eingabefeld_und_Texte",
                       [](Mitternacht& m) -> QWidget* {
                           QTest::mouseClick(m.w->eingabe_oeffnen_schliessen, Qt::LeftButton);
                           if (!QTest::qWaitFor([&m] { return m.w->feste_texte->isVisible(); }, 5000))
                               return nullptr;
                           // The pop-up's last row, "Menütexte bearbeiten", chosen by key.
                           m.w->feste_texte->setFocus();
                           QTest::keyClick(m.w->feste_texte, Qt::Key_End);
                           return Mitternacht::offen<texte_eingeben>();
                       },
                       [](Mitternacht& m) {
                           EXPECT_FALSE(m.mitternacht());
                           QTest::mouseClick(m.w->eingabe_oeffnen_schliessen, Qt::LeftButton);
                       }},
        Haelt_den_takt{"Buchungspruefung",
                       [](Mitternacht& m) -> QWidget* {
                           return m.menue(MK::k_txt_editieren(), MK::k_txt_ueberpruefe_kontoeingaben())
                                      ? Mitternacht::offen<buchungs_ueberpruefung>()
                                      : nullptr;
                       }}),
    [](const testing::TestParamInfo<Haelt_den_takt>& i) { return std::string(i.param.name); });

} // namespace mitternacht_fenster
