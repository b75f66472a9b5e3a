// The menu items the program binds open their windows over a working year.
#include "ui/accounts/buchungs_ueberpruefung.h"
#include "ui/accounts/edit_auswahl.h"
#include "ui/accounts/kontodaten.h"
#include "ui/accounts/kontoplanung.h"
#include "ui/accounts/summendaten_aenderung.h"
#include "core/base/felder_dim.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/fensterbearbeitung.h"
#include "core/app/programmstart.h"
#include "ui/programm/about_window.h"
#include "ui/app/app.h"
#include "ui/programm/drucker_einstellungen.h"
#include "ui/programm/einstellungen.h"
#include "ui/app/menue.h"
#include "ui/listings/auflistung.h"
#include "ui/listings/dauerauftrags_auflistung1.h"
#include "ui/listings/steuer_listung.h"
#include "ui/household/hauptfenster_fixture.h"
#include "ui/household/dauer_eingabe.h"
#include "ui/household/haushalts_eingabe.h"
#include "ui/household/haushaltsposteneingabe.h"
#include "ui/planning/haushalts_auswertung.h"
#include "ui/import/im_exportauswahl.h"
#include "ui/import/neues_importformat.h"
#include "ui/planning/fixe_kosten_berechnen.h"
#include "ui/planning/haushaltsplanung.h"
#include "ui/portfolio/aktien_eingabe.h"
#include "ui/portfolio/depot_uebersicht.h"
#include "ui/tools/rechner.h"
#include "ui/tools/ueberpruefung.h"
#include "ui/tools/waehrungs_rechner.h"
#include "core/base/konstanten_definitionen.h"
#include "support/programm_menue.h"
#include "support/menue_leiste.h"
#include "support/zeitgeber.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include <functional>

namespace {

using menue_leiste::offenes_fenster;

// A title that names a program names KAVELO.
void nennt_nur_kavelo(const QString& text)
{
    // EXPECT rather than ASSERT, so the caller goes on after a bad title and still closes the
    // window. A title that names no program at all passes both checks.
    EXPECT_FALSE(text.contains(QStringLiteral("ZaderirI"), Qt::CaseInsensitive)) << text.toStdString();
    // Case-sensitive, unlike the check above: "KAVELO : 2024" passes, while the mixed-case
    // "Kavelo" fails.
    EXPECT_FALSE(text.contains(QStringLiteral("Kavelo"))) << text.toStdString();
}

// The account window that "Kontodaten bearbeiten" of the open planning opens on its copy, after
// the first account was taken over.
QWidget* konto_fenster_der_planung()
{
    // With no planning open, or no account in its first list, the function returns null. The
    // caller's ASSERT_NE then reports the failure under the item's name, and the missing tree item
    // is not dereferenced.
    auto* plan = dynamic_cast<Kontoplanung*>(offenes_fenster<Kontoplanung>());
    if (!plan || plan->Kontenanzeige[0]->topLevelItemCount() == 0)
        return nullptr;
    plan->Kontenanzeige[0]->topLevelItem(0)->setCheckState(0, Qt::Checked);
    // The buttons are clicked only once the wait after ticking the account has succeeded; a failed
    // wait also ends in null.
    if (!zeitgeber_abwarten(plan))
        return nullptr;
    QTest::mouseClick(plan->uebernehme_konto, Qt::LeftButton);
    QTest::mouseClick(plan->kontodaten_bearbeiten, Qt::LeftButton);
    // QTest::mouseClick delivers its events before it returns, so the pointer can be read here
    // without another pass through the event loop.
    return plan->konto_fenster;
}

// Puts the global flags of Felder_dim into a fixed state before each test. They are static and
// would otherwise carry over whatever ran before. The base SetUp runs first, so the values set
// here are the ones the test body sees.
struct Menuebefehle : hauptfenster_fixture::Test {
    void SetUp() override
    {
        hauptfenster_fixture::Test::SetUp();
        Felder_dim::neuer_start = false;
        Felder_dim::Eingabe_flag = true;
        Felder_dim::eingabe_sperre_flag = true;
        Felder_dim::kavelo_30_flag = true;  // the share items need data adapted to version 3
    }
};

// Runs each table row through the same round: look the item up, refresh the enabled states,
// trigger, find the window, check its title, close it. Closing within the round matters because
// two rows, Men_aufli_dauer and Men_dauer_aend, expect the same window class; a listing left open
// by the first could be taken for the second's.
TEST_F(Menuebefehle, TheBoundItemsOpenTheirWindows)
{
    Menu menue;
    App::handler_binden(menue);
    // The second member holds the search function itself, not its result. It is called after the
    // trigger, so it sees the windows as they are then.
    const std::pair<const char*, std::function<QWidget*()>> faelle[] = {
        {"Menhaushapostein", offenes_fenster<Haushaltsposteneingabe>},
        {"MenVoreinstellungen", offenes_fenster<Einstellungen>},
        {"MenDruckertreiber", offenes_fenster<Drucker_einstellungen>},
        {"MenKonto_ein", offenes_fenster<Haushalts_eingabe>},
        {"Men_summendaten_aendern", offenes_fenster<summendaten_aenderung>},
        {"MenDauer_ein", offenes_fenster<dauer_eingabe>},
        {"Mein_ein_plan", offenes_fenster<haushaltsplanung>},
        {"MenPlan_dauer", offenes_fenster<fixe_kosten_berechnen>},
        {"MenPlan_haushalt", offenes_fenster<Haushalts_auswertung>},
        {"Men_kontoeingaben_pruefen", offenes_fenster<buchungs_ueberpruefung>},
        {"Men_aendern", offenes_fenster<edit_auswahl>},
        {"MenPlan_Kont", offenes_fenster<Kontoplanung>},
        {"Men_aktiendaten", offenes_fenster<aktien_eingabe>},
        {"Men_depoteingabe", offenes_fenster<depot_uebersicht>},
        {"MenDatenImport", offenes_fenster<im_exportauswahl>},
        {"MenImportFormate", offenes_fenster<neues_importformat>},
        {"Men_steuerlistung", offenes_fenster<steuer_listung>},
        {"Men_aufli_dauer", offenes_fenster<dauerauftrags_auflistung1>},
        {"Men_dauer_aend", offenes_fenster<dauerauftrags_auflistung1>},
        {"men_rechner", offenes_fenster<Rechner>},
        {"Men_waehrungsrechner", offenes_fenster<waehrungs_rechner>},
        {"Men_auswertung_interner_daten", offenes_fenster<ueberpruefung>},
    };
    // Set ahead of the loop, so that the enabled states are worked out with this flag on in each
    // round.
    Konstanten_definitionen::internes_datenflag = true;
    for (const auto& [name, fenster] : faelle) {
        SCOPED_TRACE(name);
        QAction* eintrag = menue.eintrag(QString::fromLatin1(name));
        // A failed ASSERT leaves the whole test, not just this round; the SCOPED_TRACE above tells
        // which item it was.
        ASSERT_NE(eintrag, nullptr);
        menue.freigaben_setzen();
        // Checked before the trigger, so that a disabled item is reported as such and not as a
        // window that failed to open.
        ASSERT_TRUE(eintrag->isEnabled());
        eintrag->trigger();
        QApplication::processEvents();
        QWidget* offen = fenster();
        ASSERT_NE(offen, nullptr);
        nennt_nur_kavelo(offen->windowTitle());
        offen->close();
        QApplication::processEvents();
    }
    // processEvents, called from a test with no event loop running, leaves deleteLater requests
    // pending. This call delivers them for all receivers, so closed windows waiting for deletion
    // do not outlive the test body.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each window opened by an item shows the bar with the six menus above its controls, and the
// calculators' shortcuts typed into it open the calculators.
TEST_F(Menuebefehle, TheirWindowsShowTheMenuBarAndTakeItsShortcuts)
{
    Programm_menue leiste;
    // MenPlan_Kont appears twice on purpose: once for the planning itself, once for the account
    // window reached through it. In the second case two windows are open at the end of the round,
    // and both have to be closed.
    const std::pair<const char*, std::function<QWidget*()>> faelle[] = {
        {"MenKonto_ein", offenes_fenster<Haushalts_eingabe>},
        {"MenDauer_ein", offenes_fenster<dauer_eingabe>},
        {"Men_kontoeingaben_pruefen", offenes_fenster<buchungs_ueberpruefung>},
        {"Men_aendern", offenes_fenster<edit_auswahl>},
        {"Men_aktiendaten", offenes_fenster<aktien_eingabe>},
        {"Men_depoteingabe", offenes_fenster<depot_uebersicht>},
        {"MenDatenImport", offenes_fenster<im_exportauswahl>},
        {"MenImportFormate", offenes_fenster<neues_importformat>},
        {"MenPlan_haushalt", offenes_fenster<Haushalts_auswertung>},
        {"MenPlan_Kont", offenes_fenster<Kontoplanung>},
        {"MenPlan_Kont", konto_fenster_der_planung},
        {"MenEin_Kpost", offenes_fenster<Kontodaten>},
        {"Men_steuerlistung", offenes_fenster<steuer_listung>},
        {"Men_aufli_dauer", offenes_fenster<dauerauftrags_auflistung1>},
    };
    for (const auto& [name, fenster] : faelle) {
        SCOPED_TRACE(name);
        leiste.menue.freigaben_setzen();
        leiste.menue.eintrag(QString::fromLatin1(name))->trigger();
        QApplication::processEvents();
        QWidget* offen = fenster();
        ASSERT_NE(offen, nullptr);
        // From here to the end of the round leiste means the menu bar of the opened window and
        // hides the Programm_menue of the same name, whose menu was used above.
        QMenuBar* leiste = menue_leiste::leiste(offen);
        ASSERT_NE(leiste, nullptr);
        EXPECT_EQ(leiste->actions().size(), 6);
        EXPECT_TRUE(leiste->isVisible());
        // QRect::bottom() is the last row inside the bar, top + height - 1. A bar at y = 0 with a
        // height of 22 gives 21, so a control starting at y = 22 passes the strict comparison
        // below.
        const int unten = leiste->geometry().bottom();
        for (QWidget* c : offen->findChildren<QWidget*>()) {
            // Leaves out separate windows, hidden widgets, the bar and what lies inside it. Of the
            // rest only children and grandchildren of the window are measured; findChildren also
            // returns deeper ones. The grandparent is looked up only when the parent is not the
            // window itself.
            if (c->isWindow() || !c->isVisible() || c == leiste || leiste->isAncestorOf(c) ||
                (c->parentWidget() != offen && c->parentWidget()->parentWidget() != offen))
                continue;
            EXPECT_GT(c->mapTo(offen, QPoint(0, 0)).y(), unten) << c->metaObject()->className();
        }
        // The keys go where the user would be typing, since a focused input field sees them first.
        // A window without a focus widget receives them itself.
        QWidget* control = offen->focusWidget() ? offen->focusWidget() : offen;
        menue_leiste::kuerzel(control, Qt::Key_7);
        QWidget* rechner = offenes_fenster<Rechner>();
        ASSERT_NE(rechner, nullptr);
        rechner->close();
        menue_leiste::kuerzel(control, Qt::Key_3);
        QWidget* waehrung = offenes_fenster<waehrungs_rechner>();
        ASSERT_NE(waehrung, nullptr);
        waehrung->close();
        offen->close();
        QApplication::processEvents();
        // The planning whose account window that was.
        if (QWidget* plan = offenes_fenster<Kontoplanung>())
            plan->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Unlike the tests above, this one keeps its windows open through the loop: the second item must
// add a listing of its own, which the count of 2 afterwards confirms.
TEST_F(Menuebefehle, TheListingItemsOpenAListingWindowEach)
{
    Buchungs_bearbeitung::zuruecksetzen();
    Buchungs_bearbeitung::init();
    Auflistung::fabrik_einrichten();
    Menu menue;
    App::handler_binden(menue);
    for (const char* name : {"Men_Aufli_haus", "Men_aufli_konto"}) {
        SCOPED_TRACE(name);
        QAction* eintrag = menue.eintrag(QString::fromLatin1(name));
        ASSERT_NE(eintrag, nullptr);
        menue.freigaben_setzen();
        ASSERT_TRUE(eintrag->isEnabled());
        eintrag->trigger();
        QApplication::processEvents();
        ASSERT_FALSE(Felder_dim::alle_auflistungs_fenster.empty());
        // The newest listing is expected at the end of the list, so back() is the one this round
        // opened.
        auto* w = dynamic_cast<Auflistung*>(Felder_dim::alle_auflistungs_fenster.back());
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        nennt_nur_kavelo(w->windowTitle());
    }
    EXPECT_EQ(Felder_dim::anzahl_auflistungs_fenster, 2);
    // A copy, so that the loop below stays valid even if a listing takes itself out of the global
    // list while it is being deleted.
    const auto fenster = Felder_dim::alle_auflistungs_fenster;
    for (auto* f : fenster)
        delete dynamic_cast<Auflistung*>(f);
    // Replaces the listing factory with an empty one, so that later tests do not start with one
    // set here.
    Fensterbearbeitung::auflistungs_fabrik_setzen({});
}


TEST_F(Menuebefehle, TheMainWindowAndTheAboutBoxNameKaveloAndThisBuild)
{
    Menu menue;
    App::handler_binden(menue);
    Felder_dim::e_version = programmstart::k_version; // as the program start sets it
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("KAVELO : ")));
    menue.freigaben_setzen();
    menue.eintrag(QStringLiteral("AboutKavelo"))->trigger();
    QApplication::processEvents();
    AboutWindow* about = AboutWindow::instanz();
    // Visibility is what shows that the menu item worked; having an instance does not prove that
    // the box was opened.
    ASSERT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), QStringLiteral("Über KAVELO"));
    EXPECT_EQ(about->StaticText1->text(), QStringLiteral("KAVELO für Linux"));
    // KAVELO_VERSION is joined to the literal at compile time, so the expected text follows the
    // version of the build and needs no change when that moves on.
    EXPECT_EQ(about->Version->text(), QStringLiteral("Version " KAVELO_VERSION));
    about->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
