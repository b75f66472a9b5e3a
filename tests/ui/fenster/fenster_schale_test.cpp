// What every window does as a window, driven by keys and clicks: closing while another window
// holds the focus, Ctrl+W wherever the focus is, Return for the default button, the close
// box, the floating calculators' place in front, and the menu bar of every window.
#include "core/app/programm_ende.h"
#include "core/base/felder_dim.h"
#include "core/base/importzuordnung_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/import/formatzuordnung.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/program/dienstprogramme_speichern.h"
#include "ui/accounts/buchungs_ueberpruefung.h"
#include "ui/accounts/edit_auswahl.h"
#include "ui/accounts/summendaten_aenderung.h"
#include "ui/app/menue.h"
#include "ui/fenster/meldungen_qt.h"
#include "ui/household/waehrungs_eingabe.h"
#include "ui/listings/auflistung.h"
#include "ui/listings/dauerauftrags_auflistung1.h"
#include "ui/listings/such_fenster.h"
#include "ui/planning/haushaltsplanung.h"
#include "support/fenster_frist.h"
#include "support/meldungen_fake.h"
#include "support/menue_leiste.h"
#include "support/ruhiger_rahmen.h"
#include "support/x_rahmen.h"
#include "support/programm_menue.h"
#include "support/tasten.h"
#include "support/testumgebung.h"
#include "ui/household/hauptfenster_fixture.h"
#include "ui/household/anzeige_postendaten.h"
#include "ui/household/haushalts_eingabe.h"
#include "ui/formular/waehrungs_betraege.h"
#include "core/model/fensterbearbeitung.h"
#include "ui/tools/rechner.h"
#include "ui/tools/waehrungs_rechner.h"
#include "ui/import/import_zuordnung.h"
#include "ui/import/im_exportauswahl.h"
#include "ui/import/import_dialoge_qt.h"
#include "core/import/import_lauf.h"
#include "ui/portfolio/anzeige_aktien_kurs_ueberschritten.h"
#include "ui/accounts/kontoplanung.h"
#include "ui/household/haushaltsposteneingabe.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

using menue_leiste::offenes_fenster;

struct Fensterschale : hauptfenster_fixture::Test {
    // Before the main window is built: it shows the bar.
    std::unique_ptr<Programm_menue> leiste = std::make_unique<Programm_menue>();

    void SetUp() override
    {
        hauptfenster_fixture::Test::SetUp();
        Felder_dim::neuer_start = false;
        Felder_dim::Eingabe_flag = true;
        Felder_dim::eingabe_sperre_flag = true;
        Felder_dim::kavelo_30_flag = true;
        Buchungs_bearbeitung::zuruecksetzen();
        Buchungs_bearbeitung::init();
        Auflistung::fabrik_einrichten();
        w->show();
        ASSERT_TRUE(menue_leiste::nach_vorne(w));
        // The panel closed: the booking items open their windows.
        if (w->eingabe_von_haushaltsdaten->isVisible())
            QTest::mouseClick(w->eingabe_oeffnen_schliessen, Qt::LeftButton);
    }
    void TearDown() override
    {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != w && !qobject_cast<QMenu*>(t))
                t->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Fensterbearbeitung::auflistungs_fabrik_setzen({});
        hauptfenster_fixture::Test::TearDown();
        Konstanten_definitionen::export_menue_anzeige = {};
        leiste.reset();
    }
    // The window a menu item opens, chosen from the main window's own bar, shown in front.
    QWidget* oeffnen(const char* eintrag, const std::function<QWidget*()>& offen)
    {
        leiste->menue.freigaben_setzen();
        QAction* a = leiste->menue.eintrag(QString::fromLatin1(eintrag));
        QMenu* menue = nullptr;
        for (QObject* o : a ? a->associatedObjects() : QObjectList())
            if (auto* m = qobject_cast<QMenu*>(o))
                menue = m;
        if (!menue || !menue_leiste::nach_vorne(w) || !menue_leiste::waehlen(w, {menue->title(), a->text()}))
            return nullptr;
        QWidget* f = offen();
        return f && menue_leiste::nach_vorne(f) ? f : nullptr;
    }
    // Until a window that was asked to go has gone (its deferred deletion ran).
    static bool weg(const QPointer<QWidget>& p)
    {
        return QTest::qWaitFor([p] { return p.isNull(); }, 3000);
    }
};

TEST_F(Fensterschale, TheEntryWindowClosedAfterTheCalculatorGoesWithoutHarm)
{
    for (Qt::Key rechner : {Qt::Key_7, Qt::Key_3}) {
        SCOPED_TRACE(rechner == Qt::Key_7 ? "Ctrl+7" : "Ctrl+3");
        menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_E);
        QPointer<QWidget> eingabe = offenes_fenster<Haushalts_eingabe>();
        ASSERT_FALSE(eingabe.isNull());
        ASSERT_TRUE(menue_leiste::nach_vorne(eingabe));
        auto* f = static_cast<Haushalts_eingabe*>(eingabe.data());
        tasten::tippen(f->Betragseingabe, QStringLiteral("12,34"));
        QTest::keyClick(f->Betragseingabe, rechner, Qt::ControlModifier);
        ASSERT_NE(offenes_fenster<Rechner>() ? offenes_fenster<Rechner>() : offenes_fenster<waehrungs_rechner>(),
                  nullptr);
        // The click into the window brings it to the front first.
        ASSERT_TRUE(menue_leiste::nach_vorne(eingabe));
        QTest::mouseClick(f->EingabeEnde, Qt::LeftButton);
        // Under a window manager the closed window stays the active one and its amount field
        // keeps the focus until the desktop says otherwise; offscreen this is set back.
        if (eingabe && QApplication::activeWindow() != eingabe) {
            QApplication::setActiveWindow(eingabe);
            f->Betragseingabe->setFocus();
        }
        ASSERT_TRUE(weg(eingabe));
        QApplication::processEvents();
        EXPECT_TRUE(w->isVisible());
    }
}

// Every window a menu item opens, its field clicked into, the calculator opened by its
// shortcut, then the window brought back and closed by Ctrl+W: it goes, the program stays.
TEST_F(Fensterschale, EveryWindowClosesAfterTheCalculatorWithoutHarm)
{
    Konstanten_definitionen::internes_datenflag = true;
    const char* const eintraege[] = {"Menhaushapostein", "MenDruckertreiber",  "MenKonto_ein",
                                     "Men_summendaten_aendern", "MenDauer_ein", "Mein_ein_plan",
                                     "MenPlan_haushalt", "Men_kontoeingaben_pruefen", "Men_aendern",
                                     "MenPlan_Kont", "Men_aktiendaten", "Men_depoteingabe",
                                     "MenDatenImport", "MenImportFormate", "Men_steuerlistung",
                                     "Men_aufli_dauer", "Men_Aufli_haus", "menwaehrungseingabe",
                                     "MenEin_Kpost", "Men_auswertung_interner_daten"};
    for (const char* eintrag : eintraege) {
        SCOPED_TRACE(eintrag);
        QList<QWidget*> vorher = QApplication::topLevelWidgets();
        QPointer<QWidget> f = oeffnen(eintrag, [&vorher]() -> QWidget* {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (!vorher.contains(t) && t->isVisible() && !qobject_cast<QMenu*>(t))
                    return t;
            return nullptr;
        });
        ASSERT_FALSE(f.isNull());
        for (QLineEdit* feld : f->findChildren<QLineEdit*>())
            if (feld->isVisible() && feld->isEnabled() && !feld->isReadOnly() && feld->window() == f) {
                QTest::mouseClick(feld, Qt::LeftButton, {}, QPoint(3, feld->height() / 2));
                break;
            }
        QWidget* fokus = QApplication::focusWidget() && QApplication::focusWidget()->window() == f
                             ? QApplication::focusWidget()
                             : f.data();
        QTest::keyClick(fokus, Qt::Key_7, Qt::ControlModifier);
        QApplication::processEvents();
        ASSERT_TRUE(menue_leiste::nach_vorne(f));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f.data(), Qt::Key_W,
                        Qt::ControlModifier);
        if (f && f->isVisible())
            f->close();
        if (f && !f->isVisible() && QApplication::activeWindow() != f) {
            QApplication::setActiveWindow(f);
            fokus->setFocus();
        }
        QTest::qWait(50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(f.isNull() || !f->isVisible());
        EXPECT_TRUE(w->isVisible());
        if (QWidget* r = offenes_fenster<Rechner>())
            r->close();
        ASSERT_TRUE(menue_leiste::nach_vorne(w));
    }
}

TEST_F(Fensterschale, CtrlWClosesAWindowWhileAPopUpHoldsTheFocusAfterAChoice)
{
    const std::pair<const char*, std::function<QWidget*()>> faelle[] = {
        {"Men_kontoeingaben_pruefen", offenes_fenster<buchungs_ueberpruefung>},
        {"Men_aendern", offenes_fenster<edit_auswahl>},
        {"Men_summendaten_aendern", offenes_fenster<summendaten_aenderung>},
        {"Mein_ein_plan", offenes_fenster<haushaltsplanung>},
    };
    for (const auto& [eintrag, offen] : faelle) {
        SCOPED_TRACE(eintrag);
        QPointer<QWidget> f = oeffnen(eintrag, offen);
        ASSERT_FALSE(f.isNull());
        QComboBox* box = nullptr;
        for (QComboBox* b : f->findChildren<QComboBox*>())
            if (!box && b->isVisible() && b->isEnabled() && !b->isEditable() && b->count() > 1)
                box = b;
        ASSERT_NE(box, nullptr);
        tasten::zeile_waehlen(box, 1);
        ASSERT_EQ(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_W, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_TRUE(f.isNull() || !f->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Fensterschale, TheSearchWindowSearchesOnReturnAndItsCloseBoxClosesIt)
{
    auto* liste = static_cast<Auflistung*>(oeffnen("Men_Aufli_haus", offenes_fenster<Auflistung>));
    ASSERT_NE(liste, nullptr);
    Such_fenster* s = liste->such_fenster;
    // Ctrl+F in the listing, "Suche nach Text" clicked, a text typed and Return.
    menue_leiste::kuerzel(liste->anzeige, Qt::Key_F);
    ASSERT_TRUE(s->isVisible());
    // The click into the window brings it to the front first.
    ASSERT_TRUE(menue_leiste::nach_vorne(s));
    QTest::mouseClick(s->suche_nach_text, Qt::LeftButton, {}, QPoint(5, s->suche_nach_text->height() / 2));
    ASSERT_TRUE(s->suche_nach_text->isChecked());
    // The tick put the cursor into the field: the keys go where the focus is.
    ASSERT_TRUE(QTest::qWaitFor([s] { return QApplication::focusWidget() == s->text; }, 2000));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Miete"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(liste->lauf.suche_aktiv_flag);
    EXPECT_FALSE(s->isVisible());

    // Escape presses "Abbruch"; shown again, then closed by its close box: the listing does
    // not bring it back when it comes to the front again.
    menue_leiste::kuerzel(liste->anzeige, Qt::Key_F);
    ASSERT_TRUE(s->isVisible());
    QTest::keyClick(s->text, Qt::Key_Escape);
    EXPECT_FALSE(s->isVisible());
    menue_leiste::kuerzel(liste->anzeige, Qt::Key_F);
    ASSERT_TRUE(s->isVisible());
    s->close();
    ASSERT_TRUE(menue_leiste::nach_vorne(w));
    ASSERT_TRUE(menue_leiste::nach_vorne(liste));
    QApplication::processEvents();
    EXPECT_FALSE(s->isVisible());
}

// Ctrl+F in the listing: the search window comes to the front with the keys in its first search
// field, the box "Suche nach Text" while no field takes input; Space ticks it, the text and Return
// search. Opened again, the keys go into the text field at once.
TEST_F(Fensterschale, TheSearchWindowOpensWithTheKeysInItsFirstSearchField)
{
    auto* liste = static_cast<Auflistung*>(oeffnen("Men_Aufli_haus", offenes_fenster<Auflistung>));
    ASSERT_NE(liste, nullptr);
    Such_fenster* s = liste->such_fenster;
    const auto fokus_in = [s](QWidget* feld) {
        // (A window manager under load may take seconds to activate it.)
        return QTest::qWaitFor([s, feld] { return QApplication::activeWindow() == s && QApplication::focusWidget() == feld; },
                               20000);
    };
    menue_leiste::kuerzel(liste->anzeige, Qt::Key_F);
    ASSERT_TRUE(fokus_in(s->suche_nach_text)) << QApplication::focusWidget();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(s->suche_nach_text->isChecked());
    ASSERT_TRUE(fokus_in(s->text));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Miete"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(liste->lauf.suche_aktiv_flag);
    EXPECT_FALSE(s->isVisible());

    ASSERT_TRUE(menue_leiste::nach_vorne(liste));
    menue_leiste::kuerzel(liste->anzeige, Qt::Key_F);
    ASSERT_TRUE(fokus_in(s->text)) << QApplication::focusWidget();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
    EXPECT_EQ(s->text->text(), QStringLiteral("Mietex"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(s->isVisible());
}

// Typed right after Ctrl+F, a text lands in the text field: the box it was typed on is ticked.
// The same on the amount's box.
TEST_F(Fensterschale, WhatIsTypedRightAfterCtrlFGoesIntoTheSearchField)
{
    auto* liste = static_cast<Auflistung*>(oeffnen("Men_Aufli_haus", offenes_fenster<Auflistung>));
    ASSERT_NE(liste, nullptr);
    Such_fenster* s = liste->such_fenster;
    menue_leiste::kuerzel(liste->anzeige, Qt::Key_F);
    ASSERT_TRUE(QTest::qWaitFor([s] { return QApplication::activeWindow() == s && QApplication::focusWidget(); }, 5000));
    for (const QChar c : QStringLiteral("Kino"))
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    EXPECT_TRUE(s->suche_nach_text->isChecked());
    EXPECT_EQ(s->text->text(), QStringLiteral("Kino"));
    EXPECT_EQ(QApplication::focusWidget(), s->text);

    s->suche_nach_betrag->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([s] { return QApplication::focusWidget() == s->suche_nach_betrag; }, 5000));
    for (const QChar c : QStringLiteral("12,5"))
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    EXPECT_TRUE(s->suche_nach_betrag->isChecked());
    EXPECT_EQ(s->betrag->text(), QStringLiteral("12,5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(s->isVisible());
}

TEST_F(Fensterschale, CtrlSInTheRateWindowSavesTheYear)
{
    auto* kurse = oeffnen("menwaehrungseingabe", offenes_fenster<waehrungs_eingabe>);
    ASSERT_NE(kurse, nullptr);
    ASSERT_NE(menue_leiste::leiste(kurse), nullptr);
    const QString datei = d().datei_name + QStringLiteral(".kvd");
    QFile::remove(datei);
    d().speicher_flag = true;
    menue_leiste::kuerzel(kurse->focusWidget() ? kurse->focusWidget() : kurse, Qt::Key_S);
    EXPECT_FALSE(d().speicher_flag);
    EXPECT_TRUE(QFile::exists(datei)) << datei.toStdString();
}

TEST_F(Fensterschale, CtrlQAsksAtOnceWhenSomethingIsUnsaved)
{
    Meldungen_fake meldungen;
    meldungen.antworten = {meldungen::Antwort::Abbruch};
    Programm_ende::zuruecksetzen();
    d().speicher_flag = true;
    QElapsedTimer uhr;
    uhr.start();
    menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_Q);
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_LT(uhr.elapsed(), 1000);
    EXPECT_EQ(meldungen.dialoge.front().knopf_alternativ, QStringLiteral("Programmende"));
    EXPECT_TRUE(w->isVisible());
}

// Ctrl+Q in every window takes the quit road once, with or without a menu bar of the window's
// own: with something unsaved it asks; "Abbruch" keeps every window, "Speichern" saves and
// ends, "Programmende" ends without saving. Ctrl+W stays the window's own, and the menu's other
// shortcuts act in the calculators too.
TEST_F(Fensterschale, CtrlQInEveryWindowTakesTheQuitRoadOnce)
{
    int enden = 0;
    Programm_ende::ende_setzen([&enden] { ++enden; });
    const QString datei = d().datei_name + QStringLiteral(".kvd");
    const auto zurueck = [] {
        Programm_ende::zuruecksetzen();
        Dienstprogramme::speichern_zuruecksetzen();
    };
    Anzeige_Postendaten::als_postendetail_einrichten();
    EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240305, buchungs_fixture::giro, 0, buchungs_fixture::miete, 500),
                                         Buchungsmodus::neu));
    QPointer<Auflistung> liste;
    QPointer<Haushalts_eingabe> eingabe;
    using Antwort = meldungen::Antwort;
    struct Fall {
        const char* name;
        std::function<QWidget*()> oeffnen;
        std::optional<Antwort> ende; // the answer of a second Ctrl+Q, which ends the program
    };
    const Fall faelle[] = {
        {"Postendetail",
         [this] {
             if (!menue_leiste::nach_vorne(w))
                 return static_cast<QWidget*>(nullptr);
             w->anzeige->setCurrentItem(w->anzeige->topLevelItem(0));
             menue_leiste::kuerzel(w->anzeige, Qt::Key_2);
             return offenes_fenster<Anzeige_Postendaten>();
         },
         {}},
        {"Hauptfenster", [this] { return static_cast<QWidget*>(w); }, {}},
        {"Rechner",
         [this] {
             menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_7);
             return offenes_fenster<Rechner>();
         },
         Antwort::Ok},
        {"Währungsrechner",
         [this] {
             menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_3);
             return offenes_fenster<waehrungs_rechner>();
         },
         Antwort::Alternativ},
        {"Suchfenster",
         [&] {
             liste = static_cast<Auflistung*>(oeffnen("Men_Aufli_haus", offenes_fenster<Auflistung>));
             if (!liste)
                 return static_cast<QWidget*>(nullptr);
             menue_leiste::kuerzel(liste->anzeige, Qt::Key_F);
             return static_cast<QWidget*>(liste->such_fenster);
         },
         {}},
        {"Buchungseingabe",
         [&] {
             menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_E);
             eingabe = static_cast<Haushalts_eingabe*>(offenes_fenster<Haushalts_eingabe>());
             return static_cast<QWidget*>(eingabe.data());
         },
         {}},
        {"Zusätzliche Daten",
         [&] {
             if (!eingabe || !menue_leiste::nach_vorne(eingabe))
                 return static_cast<QWidget*>(nullptr);
             eingabe->Datumeingabe->setText(QStringLiteral("12.03.2024"));
             tasten::tippen(eingabe->Betragseingabe, QStringLiteral("100"));
             Haushalts_eingabe::waehlen(eingabe->Zielkonto, buchungs_fixture::dollar);
             (void)QTest::qWaitFor([&] { return eingabe->waehrungs_betrag_fenster &&
                                                eingabe->waehrungs_betrag_fenster->isVisible(); }, 3000);
             return static_cast<QWidget*>(eingabe->waehrungs_betrag_fenster.data());
         },
         {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QPointer<QWidget> f = fall.oeffnen();
        ASSERT_FALSE(f.isNull());
        ASSERT_TRUE(menue_leiste::nach_vorne(f));
        for (QLineEdit* feld : f->findChildren<QLineEdit*>())
            if (feld->isVisible() && feld->isEnabled() && !feld->isReadOnly() && feld->window() == f) {
                QTest::mouseClick(feld, Qt::LeftButton);
                break;
            }
        const auto ctrl = [&f](Qt::Key taste) {
            QWidget* fokus = QApplication::focusWidget() && QApplication::focusWidget()->window() == f
                                 ? QApplication::focusWidget()
                                 : f.data();
            QTest::keyClick(fokus, taste, Qt::ControlModifier);
            QApplication::processEvents();
        };
        zurueck();
        d().speicher_flag = true;
        QFile::remove(datei);
        meldungen.antworten = {Antwort::Abbruch};
        const qsizetype vorher = meldungen.dialoge.size();
        ctrl(Qt::Key_Q);
        ASSERT_EQ(meldungen.dialoge.size(), vorher + 1);
        EXPECT_EQ(meldungen.dialoge.back().knopf_alternativ, QStringLiteral("Programmende"));
        EXPECT_EQ(enden, 0);
        EXPECT_TRUE(Programm_ende::prog_ende_flag);
        EXPECT_TRUE(f && f->isVisible());
        EXPECT_TRUE(w->isVisible());
        if (fall.ende) {
            meldungen.antworten = {*fall.ende};
            ASSERT_TRUE(menue_leiste::nach_vorne(f));
            ctrl(Qt::Key_Q);
            EXPECT_EQ(meldungen.dialoge.size(), vorher + 2);
            EXPECT_EQ(enden, 1);
            EXPECT_FALSE(Programm_ende::prog_ende_flag);
            EXPECT_EQ(QFile::exists(datei), *fall.ende == Antwort::Ok);
            enden = 0;
            zurueck();
            // Ctrl+W closes only the calculator.
            ASSERT_TRUE(menue_leiste::nach_vorne(f));
            ctrl(Qt::Key_W);
            EXPECT_TRUE(f.isNull() || !f->isVisible());
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(meldungen.dialoge.size(), vorher + 2);
        }
        if (liste)
            liste->close();
        // The detail window goes for good: the next windows bring none.
        if (dynamic_cast<Anzeige_Postendaten*>(f.data())) {
            f->close();
            Fensterbearbeitung::postendetail_fabrik_setzen({});
        }
    }
    // The menu's other shortcuts in a calculator: Ctrl+S saves, Ctrl+7 opens the desk calculator.
    zurueck();
    QPointer<QWidget> kurs = (menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_3), offenes_fenster<waehrungs_rechner>());
    ASSERT_FALSE(kurs.isNull());
    ASSERT_TRUE(menue_leiste::nach_vorne(kurs));
    d().speicher_flag = true;
    QFile::remove(datei);
    QTest::keyClick(static_cast<waehrungs_rechner*>(kurs.data())->betrag(0), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(d().speicher_flag);
    EXPECT_TRUE(QFile::exists(datei));
    EXPECT_EQ(offenes_fenster<Rechner>(), nullptr);
    QTest::keyClick(static_cast<waehrungs_rechner*>(kurs.data())->betrag(0), Qt::Key_7, Qt::ControlModifier);
    EXPECT_NE(offenes_fenster<Rechner>(), nullptr);
    EXPECT_TRUE(kurs && kurs->isVisible());
    Programm_ende::ende_setzen({});
}

// The window manager's stacking of the program's windows, bottom to top, as window ids.
QStringList fensterstapel()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    xprop.waitForFinished(2000);
    const QString aus = QString::fromLatin1(xprop.readAllStandardOutput());
    QStringList stapel = aus.section(QLatin1Char('#'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString& s : stapel)
        s = QString::number(s.trimmed().toULongLong(nullptr, 16));
    return stapel;
}

// True once the window manager stacks oben above unten.
bool liegt_ueber(QWidget* oben, QWidget* unten, QStringList& stapel)
{
    return QTest::qWaitFor([&] {
        stapel = fensterstapel();
        const auto lage = [&](QWidget* f) { return stapel.indexOf(QString::number(f->window()->winId())); };
        return lage(unten) >= 0 && lage(oben) > lage(unten);
    }, 2000);
}

// The calculators float: a click into the main window or an entry window leaves them in front of it.
TEST_F(Fensterschale, TheCalculatorsStayInFrontOfTheWindowClickedInto)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "Stapelung nur unter einem Fenstermanager";
    menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_E);
    QWidget* eingabe = offenes_fenster<Haushalts_eingabe>();
    ASSERT_NE(eingabe, nullptr);
    for (Qt::Key taste : {Qt::Key_7, Qt::Key_3}) {
        menue_leiste::kuerzel(w->haus_ListBox, taste);
        QWidget* rechner = taste == Qt::Key_7 ? offenes_fenster<Rechner>() : offenes_fenster<waehrungs_rechner>();
        ASSERT_NE(rechner, nullptr);
        ASSERT_TRUE(fenster_frist::belichtet(rechner));
        for (QWidget* f : {static_cast<QWidget*>(w), eingabe}) {
            ASSERT_TRUE(menue_leiste::nach_vorne(f));
            f->raise();
            QStringList stapel;
            EXPECT_TRUE(liegt_ueber(rechner, f, stapel)) << f->windowTitle().toStdString() << ": "
                                                          << stapel.join(QLatin1Char(' ')).toStdString();
        }
        rechner->close();
    }
}

// A question of the program comes in front of an open calculator and has the keys (Ctrl+Q with
// unsaved data, answered by Escape); afterwards the calculator floats again.
TEST_F(Fensterschale, TheQuitQuestionComesInFrontOfAnOpenCalculator)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "Stapelung nur unter einem Fenstermanager";
    anwendung::Meldungen_qt echt;
    meldungen::Dienst* vorher = &meldungen::dienst();
    meldungen::installieren(&echt);
    for (Qt::Key taste : {Qt::Key_7, Qt::Key_3}) {
        SCOPED_TRACE(taste == Qt::Key_7 ? "Ctrl+7" : "Ctrl+3");
        menue_leiste::kuerzel(w->haus_ListBox, taste);
        QPointer<QWidget> rechner = taste == Qt::Key_7 ? offenes_fenster<Rechner>() : offenes_fenster<waehrungs_rechner>();
        ASSERT_FALSE(rechner.isNull());
        ASSERT_TRUE(fenster_frist::belichtet(rechner));
        Programm_ende::zuruecksetzen();
        d().speicher_flag = true;
        bool vorne = false, tasten = false, gefragt = false;
        QStringList stapel;
        // The question's own event loop finds it.
        QTimer wache;
        wache.setInterval(10);
        QObject::connect(&wache, &QTimer::timeout, [&] {
            QWidget* frage = QApplication::activeModalWidget();
            if (!frage)
                return;
            wache.stop();
            gefragt = true;
            vorne = fenster_frist::belichtet(frage) && liegt_ueber(frage, rechner, stapel);
            tasten = QTest::qWaitFor([frage] { return QApplication::activeWindow() == frage; }, 2000);
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : frage, Qt::Key_Escape);
        });
        wache.start();
        menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_Q);
        wache.stop();
        EXPECT_TRUE(gefragt);
        EXPECT_TRUE(vorne) << stapel.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(tasten);
        EXPECT_TRUE(Programm_ende::prog_ende_flag);
        EXPECT_TRUE(w->isVisible());
        // The question gone, the calculator floats over the main window again.
        ASSERT_FALSE(rechner.isNull());
        ASSERT_TRUE(menue_leiste::nach_vorne(w));
        w->raise();
        EXPECT_TRUE(liegt_ueber(rechner, w, stapel)) << stapel.join(QLatin1Char(' ')).toStdString();
        rechner->close();
    }
    meldungen::installieren(vorher);
}

// The window that has the keys once the desktop has settled (unchanged for 300 ms).
QWidget* ruhiges_aktives_fenster()
{
    QWidget* aktiv = nullptr;
    QElapsedTimer seit;
    seit.start();
    (void)QTest::qWaitFor([&] {
        if (QApplication::activeWindow() != aktiv) {
            aktiv = QApplication::activeWindow();
            seit.restart();
        }
        return aktiv && seit.elapsed() >= 300;
    }, 8000);
    return aktiv;
}

// A tool window's own message ("Falscher Betrag !" after a wrong amount and Return), closed by
// Return, gives the keys back to that window: Ctrl+W then closes only it, wherever the desktop
// would have put the keys (the currency calculator has no parent, the search window is its
// listing's); also while the entry window's booking error list stands as a sheet on that window,
// which blocks the entry window only.
TEST_F(Fensterschale, AfterAToolWindowsOwnMessageCtrlWClosesOnlyThatWindow)
{
    anwendung::Meldungen_qt echt;
    meldungen::Dienst* vorher = &meldungen::dienst();
    meldungen::installieren(&echt);
    struct Fall {
        const char* name;
        std::function<QWidget*()> oeffnen;
        std::function<QLineEdit*(QWidget*)> feld;
    };
    QPointer<Auflistung> liste;
    const Fall faelle[] = {
        {"Währungsrechner",
         [this] {
             menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_3);
             return offenes_fenster<waehrungs_rechner>();
         },
         [](QWidget* f) { return static_cast<waehrungs_rechner*>(f)->betrag(0); }},
        {"Suchfenster",
         [&] {
             liste = static_cast<Auflistung*>(oeffnen("Men_Aufli_haus", offenes_fenster<Auflistung>));
             if (!liste)
                 return static_cast<QWidget*>(nullptr);
             menue_leiste::kuerzel(liste->anzeige, Qt::Key_F);
             if (!menue_leiste::nach_vorne(liste->such_fenster))
                 return static_cast<QWidget*>(nullptr);
             QTest::mouseClick(liste->such_fenster->suche_nach_betrag, Qt::LeftButton, {},
                               QPoint(5, liste->such_fenster->suche_nach_betrag->height() / 2));
             return static_cast<QWidget*>(liste->such_fenster);
         },
         [](QWidget* f) { return static_cast<Such_fenster*>(f)->betrag; }},
    };
    for (const bool mit_fehlerliste : {false, true}) {
        SCOPED_TRACE(mit_fehlerliste ? "mit der Fehlerliste des Eingabefensters" : "ohne Fehlerliste");
        QPointer<Haushalts_eingabe> eingabe;
        if (mit_fehlerliste) {
            // A booking with the amount "Kasse": its error list stays open on the entry window.
            menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_E);
            eingabe = static_cast<Haushalts_eingabe*>(offenes_fenster<Haushalts_eingabe>());
            ASSERT_FALSE(eingabe.isNull());
            ASSERT_TRUE(menue_leiste::nach_vorne(eingabe));
            tasten::tippen(eingabe->Texteingabe, QStringLiteral("Lohn"));
            tasten::tippen(eingabe->Betragseingabe, QStringLiteral("Kasse"));
            QTest::mouseClick(eingabe->Eingabe_ok, Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([&] { return eingabe->fehlerfenster && eingabe->fehlerfenster->isVisible(); },
                                        3000));
            ASSERT_EQ(eingabe->fehlerfenster->windowModality(), Qt::WindowModal);
        }
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.name);
            QPointer<QWidget> f = fall.oeffnen();
            ASSERT_FALSE(f.isNull());
            // A busy desktop may hand the keys to the error list it framed late: the window is
            // brought to the front until it keeps them.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return f && menue_leiste::nach_vorne(f) && ruhiges_aktives_fenster() == f.data(); },
                fenster_frist::ms));
            tasten::tippen(fall.feld(f), QStringLiteral("1,2x"));
            // The message's own event loop finds it; Return closes it.
            QString meldung;
            QTimer wache;
            wache.setInterval(10);
            QObject::connect(&wache, &QTimer::timeout, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box || !QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }, 2000))
                    return;
                wache.stop();
                meldung = box->text();
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Return);
            });
            wache.start();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            wache.stop();
            EXPECT_EQ(meldung, QStringLiteral("Falscher Betrag !"));
            ASSERT_FALSE(f.isNull());
            ASSERT_TRUE(f->isVisible());
            // The window manager hands the window its activation back once the message is gone
            // (late on a busy desktop).
            (void)QTest::qWaitFor([&] { return f && ruhiges_aktives_fenster() == f.data(); }, fenster_frist::ms);
            QWidget* aktiv = ruhiges_aktives_fenster();
            ASSERT_EQ(aktiv, f.data()) << (aktiv ? aktiv->windowTitle().toStdString() : "keines");
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : aktiv, Qt::Key_W,
                            Qt::ControlModifier);
            QApplication::processEvents();
            EXPECT_TRUE(f.isNull() || !f->isVisible());
            EXPECT_TRUE(w->isVisible());
            if (liste) {
                EXPECT_TRUE(liste->isVisible());
                liste->close();
            }
            if (mit_fehlerliste) {
                ASSERT_FALSE(eingabe.isNull());
                EXPECT_TRUE(eingabe->isVisible());
                EXPECT_TRUE(eingabe->fehlerfenster && eingabe->fehlerfenster->isVisible());
            }
        }
        if (eingabe) {
            // Ctrl+W in the main window itself goes the quit road: with unsaved data it asks.
            meldungen::installieren(vorher);
            Programm_ende::zuruecksetzen();
            d().speicher_flag = true;
            meldungen.antworten = {meldungen::Antwort::Abbruch};
            const qsizetype fragen = meldungen.dialoge.size();
            menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_W);
            ASSERT_EQ(meldungen.dialoge.size(), fragen + 1);
            EXPECT_EQ(meldungen.dialoge.back().knopf_alternativ, QStringLiteral("Programmende"));
            EXPECT_TRUE(w->isVisible());
            EXPECT_TRUE(eingabe && eingabe->isVisible());
            meldungen::installieren(&echt);
            eingabe->fehlerfenster->close();
            eingabe->close();
            ASSERT_TRUE(weg(QPointer<QWidget>(eingabe.data())));
        }
    }
    meldungen::installieren(vorher);
}


// The windows that open centred on the main screen when no place of theirs is stored, each
// opened by its menu item from the main window's bar: centred, frame and all.
TEST_F(Fensterschale, TheWindowsThatOpenCentredStandCentredAtTheirFirstOpening)
{
    for (QString& lage : Felder_dim::fenster_grunddaten)
        lage.clear();
    const std::pair<const char*, std::function<QWidget*()>> faelle[] = {
        {"Men_kontoeingaben_pruefen", offenes_fenster<buchungs_ueberpruefung>},
        {"Men_aendern", offenes_fenster<edit_auswahl>},
        {"MenKonto_ein", offenes_fenster<Haushalts_eingabe>},
        {"Menhaushapostein", offenes_fenster<Haushaltsposteneingabe>},
        {"Mein_ein_plan", offenes_fenster<haushaltsplanung>},
        {"MenPlan_Kont", offenes_fenster<Kontoplanung>},
        {"Men_Aufli_haus", offenes_fenster<Auflistung>},
        {"men_rechner", offenes_fenster<Rechner>},
        {"MenDatenImport", offenes_fenster<im_exportauswahl>},
    };
    for (const auto& [eintrag, offen] : faelle) {
        SCOPED_TRACE(eintrag);
        QPointer<QWidget> f = oeffnen(eintrag, offen);
        ASSERT_FALSE(f.isNull());
        const QRect frei = f->screen()->availableGeometry();
        // On a loaded machine the window manager's framing and the centring after it may come
        // after a quiet moment of the frame; a window that still grows by its fitted texts once
        // centred stands up to half a title bar off (the fault was the screen's corner).
        constexpr int k_spiel = 12;
        ruhiger_rahmen(f);
        (void)QTest::qWaitFor([&] { return (gesehener_rahmen(f).center() - frei.center()).manhattanLength() <= k_spiel; }, 8000);
        const QRect r = gesehener_rahmen(f);
        EXPECT_TRUE(frei.contains(r)) << testing::PrintToString(r);
        EXPECT_LE((r.center() - frei.center()).manhattanLength(), k_spiel)
            << testing::PrintToString(r) << " in " << testing::PrintToString(frei);
        f->close();
        ASSERT_TRUE(weg(f) || !f->isVisible());
    }
}

// Two windows that leave the window manager only a free area at the screen's bottom right,
// lower than the import review.
class Tiefer_freier_raum {
public:
    explicit Tiefer_freier_raum(const QRect& frei)
    {
        oben_.resize(frei.width() - 2, 190);
        oben_.move(frei.topLeft());
        links_.resize(frei.width() / 2 - 20, frei.height() - 260);
        links_.move(frei.left(), frei.top() + 235);
    }
    bool gezeigt()
    {
        for (QWidget* f : {&oben_, &links_}) {
            f->show();
            if (!fenster_frist::belichtet(f))
                return false;
        }
        return true;
    }

private:
    QWidget oben_, links_;
};

// The window's frame as the X server has it lies wholly in the free area too: not only where
// Qt reckons it (a tool that counts the frame's offset twice reads it 20 px lower).
namespace {
void erwarte_auf_dem_bildschirm_beim_x_server(const QWidget* f, const QRect& frei)
{
    const QRect x = x_rahmen(f);
    if (x.isNull())
        return;
    EXPECT_TRUE(frei.contains(x)) << "beim X-Server " << testing::PrintToString(x) << " in " << testing::PrintToString(frei);
    EXPECT_TRUE(x.contains(QRect(f->mapToGlobal(QPoint(0, 0)), f->size())));
}
} // namespace

// The import review and the depot events window, shown as the program shows them while other
// windows leave the window manager only a free area lower than they are at the screen's bottom
// right: each opens wholly on the screen.
TEST_F(Fensterschale, TheImportReviewAndTheDepotEventsOpenWholeOnTheScreen)
{
    const QRect frei = w->screen()->availableGeometry();
    w->hide();
    Tiefer_freier_raum raum(frei);
    ASSERT_TRUE(raum.gezeigt());
    ImportZuordnung::import_lauf = [](int, const QString&) { return Import_daten{}; };
    const std::pair<const char*, std::function<QWidget*()>> faelle[] = {
        {"Bearbeitung importierter Daten",
         [] {
             ImportZuordnung::import_starten(1, 1);
             return static_cast<QWidget*>(ImportZuordnung::offene_instanz());
         }},
        {"Anzeige gefundener Depotereignisse", [] { return static_cast<QWidget*>(anzeige_aktien_kurs_ueberschritten::instanz()); }},
    };
    for (const auto& [name, oeffnen] : faelle) {
        SCOPED_TRACE(name);
        QPointer<QWidget> f = oeffnen();
        ASSERT_FALSE(f.isNull());
        // The review is placed by the program, not in the free spot the desktop found: its
        // frame comes to stand centred (however late the program's move comes after the
        // desktop's placing), and stays there.
        const bool mittig = QGuiApplication::platformName() == QLatin1String("xcb") && dynamic_cast<ImportZuordnung*>(f.data());
        const auto abstand = [&frei](const QRect& r) { return (r.center() - frei.center()).manhattanLength(); };
        if (mittig) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return f && gesehener_rahmen(f) != f->geometry() && abstand(gesehener_rahmen(f)) <= 12; },
                                        fenster_frist::ms))
                << "nach " << fenster_frist::ms << " ms steht der Rahmen bei " << testing::PrintToString(gesehener_rahmen(f))
                << " in " << testing::PrintToString(frei);
        }
        const QRect r = ruhiger_rahmen(f);
        EXPECT_TRUE(frei.contains(r)) << testing::PrintToString(r) << " in " << testing::PrintToString(frei);
        erwarte_auf_dem_bildschirm_beim_x_server(f, frei);
        if (mittig) {
            EXPECT_LE(abstand(r), 12) << testing::PrintToString(r);
        }
        f->close();
    }
    ImportZuordnung::import_lauf = {};
}

// The import review opened with a run whose header lines were refused shows its error message
// at once (the real message, its own event loop); the message closed by Return, the review
// stands wholly on the screen in the free area at the screen's bottom, on both roads: a stored
// format from the import choice and a format taken over from the free-format window.
// Each resize, move and show of the import review with its frame, and its own size from its
// first show on; installed for its lifetime.
struct Lagen_mitschrift : QObject {
    QStringList lauf;
    std::vector<QSize> groessen_nach_dem_zeigen;
    Lagen_mitschrift() { qApp->installEventFilter(this); }
    ~Lagen_mitschrift() override { qApp->removeEventFilter(this); }
    std::string text() const { return lauf.join(QLatin1Char('\n')).toStdString(); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* f = o->isWidgetType() ? dynamic_cast<ImportZuordnung*>(o) : nullptr;
        if (!f)
            return false;
        if (e->type() == QEvent::Show || (e->type() == QEvent::Resize && !groessen_nach_dem_zeigen.empty()))
            groessen_nach_dem_zeigen.push_back(f->size());
        if (e->type() == QEvent::Resize || e->type() == QEvent::Move || e->type() == QEvent::Show) {
            const QRect r = f->frameGeometry();
            lauf << QStringLiteral("%1 %2,%3 %4x%5 (innen %6x%7)%8")
                        .arg(e->type() == QEvent::Resize ? "Resize" : e->type() == QEvent::Move ? "Move" : "Show")
                        .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                        .arg(f->width()).arg(f->height())
                        .arg(QApplication::activeModalWidget() ? " (Meldung offen)" : "");
        }
        return false;
    }
};

// Once started: the first message that opens is closed by Return after a moment, as read.
struct Meldung_bestaetigen : QTimer {
    bool gemeldet = false;
    Meldung_bestaetigen()
    {
        setInterval(10);
        QObject::connect(this, &QTimer::timeout, [this] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || !fenster_frist::belichtet(m))
                return;
            stop();
            gemeldet = true;
            QTest::qWait(300);
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m, Qt::Key_Return);
        });
    }
};

// The import review's settled frame r, as Qt and the X server have it, wholly in the free
// area; then closed without its run: true once it is gone.
bool ganz_auf_dem_schirm_und_zu(QPointer<QWidget>& f, const QRect& r, const QRect& frei, const Lagen_mitschrift& mitschrift)
{
    EXPECT_TRUE(frei.contains(r)) << testing::PrintToString(r) << " in " << testing::PrintToString(frei) << "\n"
                                  << mitschrift.text();
    erwarte_auf_dem_bildschirm_beim_x_server(f, frei);
    if (ImportZuordnung* z = ImportZuordnung::offene_instanz())
        z->importierte_daten.reset();
    f->close();
    return Fensterschale::weg(f);
}

TEST_F(Fensterschale, TheImportReviewOpenedWithItsMessageAtOnceStandsWholeOnTheScreen)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "Lage nur unter einem Fenstermanager";
    const QRect frei = w->screen()->availableGeometry();
    w->hide();
    Tiefer_freier_raum raum(frei);
    ASSERT_TRUE(raum.gezeigt());
    ImportZuordnung::import_lauf = [](int, const QString&) {
        Import_daten l;
        for (int i = 0; i < 4; ++i) {
            zerlegter_datensatz s;
            s.zeile = i + 1;
            s.setze(zerlegter_datensatz::f_text, i < 2 ? QStringLiteral("Kontoauszug") : QStringLiteral("Miete"));
            s.setze(zerlegter_datensatz::f_betrag, QStringLiteral("-450.00"));
            if (i < 2)
                s.e_fehler = {QStringLiteral("M001")};
            l.daten.push_back(s);
        }
        return l;
    };
    anwendung::Meldungen_qt echt;
    meldungen::Dienst* vorher = &meldungen::dienst();
    meldungen::installieren(&echt);
    const std::pair<const char*, std::function<void()>> faelle[] = {
        {"gespeichertes Format", [] { ImportZuordnung::import_starten(1, 1); }},
        {"freies Format",
         [] {
             Formatzuordnung::Ergebnis e;
             e.format_index = 1;
             e.konto = 1;
             e.text = QStringLiteral("x");
             ImportZuordnung::format_uebernehmen(e);
         }},
    };
    for (const auto& [name, oeffnen] : faelle) {
        SCOPED_TRACE(name);
        Lagen_mitschrift mitschrift;
        Meldung_bestaetigen wache;
        wache.start();
        oeffnen();
        QPointer<QWidget> f = ImportZuordnung::offene_instanz();
        ASSERT_FALSE(f.isNull());
        EXPECT_TRUE(QTest::qWaitFor([&] { return wache.gemeldet && !QApplication::activeModalWidget(); }, 5000));
        wache.stop();
        const QRect r = ruhiger_rahmen(f, 400);
        qApp->removeEventFilter(&mitschrift);
        ASSERT_TRUE(ganz_auf_dem_schirm_und_zu(f, r, frei, mitschrift));
    }
    meldungen::installieren(vorher);
    ImportZuordnung::import_lauf = {};
}

// The same from the import choice window: a stored format and a bank's file with header lines
// (refused records), the main window and the choice window on the screen, the real message.
TEST_F(Fensterschale, TheImportReviewFromTheChoiceWindowWithItsMessageStandsWholeOnTheScreen)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "Lage nur unter einem Fenstermanager";
    const QRect frei = w->screen()->availableGeometry();
    Felder_dim::e_datums_format = QStringLiteral("0.1.2");
    Konstanten_definitionen::datum_trenner = QStringLiteral(".");
    Konstanten_definitionen::import_beschreibung = {QString()};
    Konstanten_definitionen::import_formate(true);
    Konstanten_definitionen::import_beschreibung << QStringLiteral("Testbank\t-1:0\t5:59:0;1;5;6;7:13,10\t46:0.1.2");
    import_dialoge_qt::installieren();
    QByteArray inhalt;
    for (int i = 0; i < 3; ++i)
        inhalt += "Kontoauszug Girokonto (Zeile " + QByteArray::number(i + 1) + ");;;;\r\n";
    inhalt += "Buchungstag;Kategorie;Verwendungszweck;Betrag;W\x8Ahrung\r\n";
    for (int i = 0; i < 4; ++i)
        inhalt += "1" + QByteArray::number(i) + ".03.2024;Miete;Miete M\x8Arz;-450,00;EUR\r\n";
    const QString pfad = ordner.filePath(QStringLiteral("auszug.csv"));
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    Importverarbeitung::importdatei_waehlen = [pfad] { return pfad; };
    anwendung::Meldungen_qt echt;
    struct Zurueck {
        meldungen::Dienst* vorher = &meldungen::dienst();
        ~Zurueck()
        {
            meldungen::installieren(vorher);
            import_dialoge_qt::entfernen();
        }
    } zurueck;
    meldungen::installieren(&echt);

    Lagen_mitschrift mitschrift;
    Meldung_bestaetigen wache;

    // The main window in the middle of the screen, as the program opens it.
    w->move(frei.center() - QPoint(w->frameGeometry().width() / 2, w->frameGeometry().height() / 2));
    (void)ruhiger_rahmen(w, 200);
    QWidget* offen = oeffnen("MenDatenImport", [] { return offenes_fenster<im_exportauswahl>(); });
    ASSERT_NE(offen, nullptr);
    auto* wahl = static_cast<im_exportauswahl*>(offen);
    (void)ruhiger_rahmen(wahl, 200);
    wahl->Importformate->setCurrentIndex(wahl->Importformate->findText(QStringLiteral("Testbank")));
    wahl->konten->setCurrentIndex(wahl->konten->findData(QString::number(nr(buchungs_fixture::giro))));
    ASSERT_GE(wahl->konten->currentIndex(), 0);
    ASSERT_TRUE(wahl->importieren->isEnabled());
    wache.start();
    QTest::mouseClick(wahl->importieren, Qt::LeftButton);
    QPointer<QWidget> f = ImportZuordnung::offene_instanz();
    ASSERT_FALSE(f.isNull());
    EXPECT_TRUE(QTest::qWaitFor([&] { return wache.gemeldet && !QApplication::activeModalWidget(); }, 5000));
    wache.stop();
    const QRect r = ruhiger_rahmen(f, 400);
    qApp->removeEventFilter(&mitschrift);
    EXPECT_TRUE(wache.gemeldet);
    // Shown whole at once, its menu bar included: nothing grows it after it was placed.
    ASSERT_FALSE(mitschrift.groessen_nach_dem_zeigen.empty());
    for (const QSize& g : mitschrift.groessen_nach_dem_zeigen)
        EXPECT_EQ(g, mitschrift.groessen_nach_dem_zeigen.front()) << mitschrift.text();
    ASSERT_TRUE(ganz_auf_dem_schirm_und_zu(f, r, frei, mitschrift));
}

// A second listing window opens beside the first's place, not over it; the first stands centred.
TEST_F(Fensterschale, ASecondListingWindowDoesNotCoverTheFirst)
{
    std::vector<QPointer<QWidget>> listen;
    for (int i = 0; i < 2; ++i) {
        menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_A);
        QWidget* neu = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (qobject_cast<Auflistung*>(t) && t->isVisible() && std::find(listen.begin(), listen.end(), t) == listen.end())
                neu = t;
        ASSERT_NE(neu, nullptr) << i;
        ASSERT_TRUE(fenster_frist::belichtet(neu));
        listen.emplace_back(neu);
    }
    const QRect frei = listen[0]->screen()->availableGeometry();
    // Where the window manager leaves them once both are framed and the program has placed
    // them: the first centred, the second below it.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        const auto gestellt = [&] {
            if (!listen[0] || !listen[1] || gesehener_rahmen(listen[0]) == listen[0]->geometry() ||
                gesehener_rahmen(listen[1]) == listen[1]->geometry())
                return false;
            const QRect a = gesehener_rahmen(listen[0]), b = gesehener_rahmen(listen[1]);
            return (a.center() - frei.center()).manhattanLength() <= 30 && b.top() - a.top() >= 20 && frei.contains(b);
        };
        EXPECT_TRUE(QTest::qWaitFor(gestellt, fenster_frist::ms))
            << "nach " << fenster_frist::ms << " ms: die erste bei " << testing::PrintToString(gesehener_rahmen(listen[0]))
            << ", die zweite bei " << testing::PrintToString(gesehener_rahmen(listen[1]));
    }
    const QRect erste = gesehener_rahmen(listen[0]);
    const QRect zweite = gesehener_rahmen(listen[1]);
    EXPECT_LE((erste.center() - frei.center()).manhattanLength(), 30) << erste.x() << "," << erste.y();
    EXPECT_NE(zweite.topLeft(), erste.topLeft());
    EXPECT_GE(zweite.top() - erste.top(), 20) << erste.y() << " " << zweite.y();
    EXPECT_TRUE(frei.contains(zweite)) << zweite.x() << "," << zweite.y();
    for (const auto& l : listen)
        if (l)
            l->close();
}

// A window at the screen's bottom that grows afterwards (its lists fitted to their rows), or
// that is shown again at a place below the screen, is moved so that its frame lies on the screen.
// A window given its place by its geometry low on the screen, its frame on it, keeps that
// place: before the window manager has framed it, that place is not taken for its frame's.
TEST_F(Fensterschale, AWindowPlacedByItsGeometryLowOnTheScreenKeepsItsPlace)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "Lage nur unter einem Fenstermanager";
    const QRect frei = w->screen()->availableGeometry();
    // The frame's parts as the window manager reports them once it has framed the main window
    // with its title bar (a busy desktop reports them in steps).
    (void)ruhiger_rahmen(w);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->windowHandle()->frameMargins().top() > 0; }, fenster_frist::ms));
    const QMargins m = w->windowHandle()->frameMargins();
    QWidget f;
    f.setWindowTitle(QStringLiteral("Probe"));
    const QSize groesse(400, 200);
    const QRect ort(QPoint(frei.left() + 100, frei.bottom() + 1 - m.bottom() - groesse.height()), groesse);
    f.setGeometry(ort);
    f.show();
    const QRect r = ruhiger_rahmen(&f, 300);
    EXPECT_EQ(f.geometry(), ort) << testing::PrintToString(f.geometry()) << " statt " << testing::PrintToString(ort);
    EXPECT_TRUE(frei.contains(r)) << testing::PrintToString(r);
}

TEST_F(Fensterschale, AWindowThatGrowsAtTheScreensBottomStaysOnTheScreen)
{
    QPointer<QWidget> f = oeffnen("Men_aufli_dauer", [] { return offenes_fenster<dauerauftrags_auflistung1>(); });
    ASSERT_FALSE(f.isNull());
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->frameGeometry() != f->geometry()
                                             || QGuiApplication::platformName() == QLatin1String("offscreen"); },
                                3000));
    QTest::qWait(100);
    const QRect frei = f->screen()->availableGeometry();
    const QRect r = f->frameGeometry();
    f->move(f->x(), f->y() + (frei.bottom() - r.bottom()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->frameGeometry().bottom() == frei.bottom(); }, 2000));
    const int hoehe = f->height();
    f->resize(f->width(), hoehe + 40);
    EXPECT_TRUE(QTest::qWaitFor([&] { return frei.contains(f->frameGeometry()); }, 2000))
        << f->frameGeometry().y() << "+" << f->frameGeometry().height() << " > " << frei.bottom();
    EXPECT_EQ(f->height(), hoehe + 40);

    // Hidden, given a place below the screen's bottom, shown again: on the screen.
    f->hide();
    f->move(f->x(), frei.bottom() - 20);
    f->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return f->isVisible() && frei.contains(f->frameGeometry()); }, 2000))
        << f->frameGeometry().y() << "+" << f->frameGeometry().height() << " > " << frei.bottom();
    f->close();
}

// A menu closed by Escape leaves its bar highlighted with the focus; the export entry clicked
// next gives the focus back to the listing as the menus close, and that pass sets the export
// entries again: the entry clicked lives on and exports.
TEST_F(Fensterschale, AnExportEntryClickedAfterEscapeInAnotherMenuExports)
{
    namespace KD = Konstanten_definitionen;
    using buchungs_fixture::giro, buchungs_fixture::miete;
    KD::import_beschreibung = {QString(), QStringLiteral("Kavelo\t-1:1\t2:9:0;5:13,10")};
    KD::export_menue_anzeige = [this](const QStringList& namen) { leiste->menue.export_eintraege_setzen(namen); };
    auto b = buchung(20240305, giro, 0, miete, 20.0);
    b->e_text = QStringLiteral("Miete Maerz");
    EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
    auto* liste = static_cast<Auflistung*>(oeffnen("Men_aufli_konto", offenes_fenster<Auflistung>));
    ASSERT_NE(liste, nullptr);
    QTest::mouseClick(liste->auflistung_ausfuehren_button, Qt::LeftButton);
    ASSERT_TRUE(liste->lauf.daten_verfuegbar_flag);

    ASSERT_TRUE(menue_leiste::waehlen(liste, {"Fenster"}));
    auto* fenster_menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(fenster_menue, nullptr);
    QTest::keyClick(fenster_menue, Qt::Key_Escape);
    QMenuBar* bar = menue_leiste::leiste(liste);
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        ASSERT_TRUE(QTest::qWaitFor([bar] { return QApplication::focusWidget() == bar; }, 2000));
    }

    QMenu* ex = leiste->menue.untermenue(QStringLiteral("MenDatenExport"));
    const QString datei = ordner.filePath(QStringLiteral("giro.asc"));
    meldungen.dateinamen = {datei};
    ASSERT_TRUE(menue_leiste::waehlen(liste, {"Datei", "Daten exportieren"}));
    ASSERT_TRUE(ex->isVisible());
    QPointer<QAction> kavelo = menue_leiste::eintrag(ex->actions(), QStringLiteral("Kavelo"));
    ASSERT_FALSE(kavelo.isNull());
    QTest::mouseClick(ex, Qt::LeftButton, {}, ex->actionGeometry(kavelo).center());
    QApplication::processEvents();
    EXPECT_FALSE(kavelo.isNull());
    EXPECT_FALSE(ex->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(datei); }, 3000));
    EXPECT_TRUE(testumgebung::inhalt(datei).contains("Miete Maerz")) << testumgebung::inhalt(datei).toStdString();
    // The submenu shows the same entries next time.
    QStringList texte;
    for (QAction* a : ex->actions())
        if (a->isVisible())
            texte << a->text();
    EXPECT_EQ(texte, (QStringList{ImportZuordnung_texte::k_txt_freies_format(), QStringLiteral("Kavelo")}));
}

// The Qt warnings of a test's time, e.g. a method called on a widget that has none.
struct Qt_warnungen {
    static inline QStringList texte;
    static inline QtMessageHandler vorher = nullptr;
    Qt_warnungen()
    {
        texte.clear();
        vorher = qInstallMessageHandler(&merken);
    }
    ~Qt_warnungen() { qInstallMessageHandler(vorher); }
    static void merken(QtMsgType art, const QMessageLogContext& ort, const QString& text)
    {
        texte << text;
        if (vorher)
            vorher(art, ort, text);
    }
};

// Editieren's five items act on the text field of the focus: with the focus in the entry
// window's currency pop-up or source list, or in the main window's item list, they are disabled
// in the window's own bar and their shortcuts change nothing; in a text field "Löschen" deletes
// the selection and nothing else, and the booking keeps its currency.
TEST_F(Fensterschale, TheEditingItemsTakeOnlyTheSelectionOfATextField)
{
    Qt_warnungen warnungen;
    const QStringList befehle = {QStringLiteral("Rückgängig"), QStringLiteral("Ausschneiden"),
                                 QStringLiteral("Kopieren"), QStringLiteral("Einfügen"), QStringLiteral("Löschen")};
    menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_E);
    auto* f = static_cast<Haushalts_eingabe*>(offenes_fenster<Haushalts_eingabe>());
    ASSERT_NE(f, nullptr);
    const QString waehrung = f->Waehrungswahl->currentText();
    const int waehrungen = f->Waehrungswahl->count();
    const int konten = f->Quellkonto->topLevelItemCount();
    const int posten = w->haus_ListBox->topLevelItemCount();
    ASSERT_FALSE(waehrung.isEmpty());
    ASSERT_GT(posten, 0);

    const std::pair<QWidget*, QWidget*> faelle[] = {
        {f, f->Waehrungswahl}, {f, f->Quellkonto}, {w, w->haus_ListBox}};
    for (const auto& [fenster, feld] : faelle) {
        SCOPED_TRACE(feld->metaObject()->className());
        ASSERT_TRUE(menue_leiste::nach_vorne(fenster));
        // A click into it (a pop-up opens its list, Escape closes it).
        auto* liste = qobject_cast<QAbstractScrollArea*>(feld);
        QTest::mouseClick(liste ? liste->viewport() : feld, Qt::LeftButton, {}, QPoint(8, 8));
        if (QWidget* p = QApplication::activePopupWidget())
            QTest::keyClick(p, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([feld] { return QApplication::focusWidget() == feld; }, 2000));
        for (const QString& befehl : befehle)
            EXPECT_FALSE(menue_leiste::waehlen(fenster, {QStringLiteral("Editieren"), befehl}))
                << befehl.toStdString() << " can be chosen";
        for (Qt::Key taste : {Qt::Key_Z, Qt::Key_X, Qt::Key_C, Qt::Key_V})
            menue_leiste::kuerzel(feld, taste);
    }
    EXPECT_EQ(f->Waehrungswahl->currentText(), waehrung);
    EXPECT_EQ(f->Waehrungswahl->count(), waehrungen);
    EXPECT_EQ(f->Quellkonto->topLevelItemCount(), konten);
    EXPECT_EQ(w->haus_ListBox->topLevelItemCount(), posten);
    for (const QString& t : warnungen.texte)
        EXPECT_FALSE(t.contains(QStringLiteral("No such method"))) << t.toStdString();

    // The booking text: its last word selected by Shift+Left, "Löschen" takes only that.
    ASSERT_TRUE(menue_leiste::nach_vorne(f));
    QTest::mouseClick(f->Texteingabe, Qt::LeftButton);
    tasten::tippen(f->Texteingabe, QStringLiteral("Baecker Markt"));
    EXPECT_FALSE(menue_leiste::waehlen(f, {QStringLiteral("Editieren"), QStringLiteral("Löschen")}));
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(f->Texteingabe, Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_TRUE(menue_leiste::waehlen(f, {QStringLiteral("Editieren"), QStringLiteral("Löschen")}));
    EXPECT_EQ(f->Texteingabe->text(), QStringLiteral("Baecker "));
    ASSERT_TRUE(menue_leiste::waehlen(f, {QStringLiteral("Editieren"), QStringLiteral("Rückgängig")}));
    EXPECT_EQ(f->Texteingabe->text(), QStringLiteral("Baecker Markt"));

    // Booked: in the pop-up's currency.
    f->Datumeingabe->setText(QStringLiteral("12.03.2024"));
    tasten::tippen(f->Betragseingabe, QStringLiteral("8,88"));
    Haushalts_eingabe::waehlen(f->Haushaltstyp, buchungs_fixture::miete - 1);
    const std::size_t vorher = d().eingabenn.size();
    QTest::mouseClick(f->Eingabe_ok, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return d().eingabenn.size() == vorher + 1; }, 3000));
    bool gefunden = false;
    for (const auto& b : d().eingabenn)
        if (b && b->e_text.text() == QStringLiteral("Baecker Markt")) {
            gefunden = true;
            EXPECT_EQ(static_cast<QString>(b->waehrung[0]), QStringLiteral("EUR"));
        }
    EXPECT_TRUE(gefunden);
}

// Ctrl+W in a tool window of another window (the booking detail window of the main window,
// the search window of a listing, the companion "Zusätzliche Daten" of the entry window)
// closes that tool window and nothing else; the companion comes back with its window.
TEST_F(Fensterschale, CtrlWInAToolWindowClosesOnlyThatWindow)
{
    // The tool window brought to the front, a click into its first field, Ctrl+W.
    const auto ctrl_w = [this](const char* name, const QPointer<QWidget>& werkzeug, QWidget* eigner) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(werkzeug.isNull());
        ASSERT_TRUE(menue_leiste::nach_vorne(werkzeug));
        for (QLineEdit* feld : werkzeug->findChildren<QLineEdit*>())
            if (feld->isVisible() && feld->isEnabled()) {
                QTest::mouseClick(feld, Qt::LeftButton);
                break;
            }
        QWidget* fokus = QApplication::focusWidget() && QApplication::focusWidget()->window() == werkzeug
                             ? QApplication::focusWidget()
                             : werkzeug.data();
        QTest::keyClick(fokus, Qt::Key_W, Qt::ControlModifier);
        EXPECT_TRUE(werkzeug.isNull() || !werkzeug->isVisible());
        QApplication::processEvents();
        EXPECT_TRUE(eigner->isVisible());
        EXPECT_TRUE(w->isVisible());
    };

    Anzeige_Postendaten::als_postendetail_einrichten();
    EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240305, buchungs_fixture::giro, 0, buchungs_fixture::miete, 500), Buchungsmodus::neu));
    ASSERT_TRUE(menue_leiste::nach_vorne(w));
    w->anzeige->setCurrentItem(w->anzeige->topLevelItem(0));
    menue_leiste::kuerzel(w->anzeige, Qt::Key_2);
    ctrl_w("Postendetail", offenes_fenster<Anzeige_Postendaten>(), w);
    Fensterbearbeitung::postendetail_fabrik_setzen({});

    auto* liste = static_cast<Auflistung*>(oeffnen("Men_Aufli_haus", offenes_fenster<Auflistung>));
    ASSERT_NE(liste, nullptr);
    menue_leiste::kuerzel(liste->anzeige, Qt::Key_F);
    ASSERT_TRUE(liste->such_fenster->isVisible());
    ctrl_w("Suchfenster", liste->such_fenster, liste);
    liste->close();

    menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_E);
    auto* f = static_cast<Haushalts_eingabe*>(offenes_fenster<Haushalts_eingabe>());
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(menue_leiste::nach_vorne(f));
    f->Datumeingabe->setText(QStringLiteral("12.03.2024"));
    tasten::tippen(f->Betragseingabe, QStringLiteral("100"));
    Haushalts_eingabe::waehlen(f->Zielkonto, buchungs_fixture::dollar);
    ASSERT_TRUE(QTest::qWaitFor([f] { return f->waehrungs_betrag_fenster && f->waehrungs_betrag_fenster->isVisible(); },
                                3000));
    ctrl_w("Zusätzliche Daten", f->waehrungs_betrag_fenster.data(), f);
    // The booking still needs it: its window shows it again when it is the active one.
    EXPECT_TRUE(QTest::qWaitFor([f] { return f->waehrungs_betrag_fenster && f->waehrungs_betrag_fenster->isVisible(); },
                                2000));
    f->close();
}

// Ctrl+W while the main window's "Editieren" menu is open over an entry window closes the
// menu, no window; the next Ctrl+W closes the entry window, the one in use.
TEST_F(Fensterschale, CtrlWWithAMenuOpenClosesTheMenuFirst)
{
    menue_leiste::kuerzel(w->haus_ListBox, Qt::Key_E);
    QPointer<QWidget> f = offenes_fenster<Haushalts_eingabe>();
    ASSERT_FALSE(f.isNull());
    ASSERT_TRUE(menue_leiste::nach_vorne(w));
    ASSERT_TRUE(menue_leiste::waehlen(w, {QStringLiteral("Editieren")}));
    QWidget* menue = QApplication::activePopupWidget();
    ASSERT_TRUE(qobject_cast<QMenu*>(menue));
    QTest::keyClick(menue, Qt::Key_W, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(f && f->isVisible());

    ASSERT_TRUE(menue_leiste::nach_vorne(f));
    static_cast<Haushalts_eingabe*>(f.data())->Texteingabe->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(weg(f));
    EXPECT_TRUE(w->isVisible());
}
} // namespace
