// The booking lists' rows at the list fonts the preferences offer: a booking text of capitals
// with umlauts keeps its dots inside its row in every window that lists it.
#include "ui/household/hauptfenster_fixture.h"

#include "core/base/felder_dim.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/fensterbearbeitung.h"
#include "support/fenster_frist.h"
#include "support/buchungslisten.h"
#include "support/meldungen_fake.h"
#include "support/voreinstellungen_waehlen.h"
#include "support/zeilen_tinte.h"
#include "support/zeitgeber.h"
#include "ui/accounts/buchungs_ueberpruefung.h"
#include "ui/accounts/edit_auswahl.h"
#include "ui/listings/auflistung.h"
#include "ui/listings/dauerauftrags_auflistung1.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace {

using namespace buchungs_fixture;

const QString k_text = QString::fromUtf8("ÄRZTEKAMMER ÜBERLINGEN");

// The Felder_dim values are static and outlive a test, so SetUp sets them each time before any
// list is opened. TearDown works in stages: close the windows, let their deferred deletions
// happen, then delete what is left.
struct Listenzeilen : hauptfenster_fixture::Test {
    Meldungen_fake meldungen;

    void SetUp() override
    {
        hauptfenster_fixture::Test::SetUp();
        Felder_dim::aktuelles_jahr = QStringLiteral("2024");
        Felder_dim::erstes_datum = QStringLiteral("20240101");
        Felder_dim::Eingabe_flag = true;
        Felder_dim::fenster_grunddaten = QStringList(11, QString());
        Buchungs_bearbeitung::zuruecksetzen();
        Buchungs_bearbeitung::init();
        Auflistung::fabrik_einrichten();
    }
    void TearDown() override
    {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* l = dynamic_cast<dauerauftrags_auflistung1*>(t))
                l->bearbeitungs_flag = false;
        // The main window w is left to the base fixture, and a window with a parent is not closed
        // here itself.
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != w && !t->parentWidget())
                t->close();
        QApplication::processEvents();
        // processEvents alone does not reliably carry out deleteLater, so these deletions are
        // forced here. The next loop then asks for the top-level widgets afresh and meets none
        // that is already gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* t : QApplication::topLevelWidgets())
            if (dynamic_cast<Auflistung*>(t))
                delete t;
        // An empty factory is set so that none stays behind for the next test.
        Fensterbearbeitung::auflistungs_fabrik_setzen({});
        hauptfenster_fixture::Test::TearDown();
    }
};

// The column of the list holding a cell with the text, -1 for none.
int text_spalte(const QAbstractItemView* l)
{
    // Only top-level rows are searched, row by row, and the first hit wins. The search text is
    // just the beginning of k_text, so a cell with more around it matches too.
    const QAbstractItemModel* m = l->model();
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->index(r, c).data().toString().contains(QStringLiteral("ÄRZTE")))
                return c;
    return -1;
}

TEST_F(Listenzeilen, EveryBookingListHoldsTheDotsOfCapitalUmlautsAtListFonts10And14)
{
    // The same text goes in twice, as a booking and as a standing order, so that the
    // standing-order list has a row with it as well.
    buchungs_zeiger b = buchung(20240305, giro, 0, miete, -48.90);
    b->e_text = k_text;
    ASSERT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
    buchungs_zeiger a = buchung(20240320, giro, 0, miete, -48.90);
    a->e_text = k_text;
    a->dauerauftrags_wiederholung = 1;
    d().uebernehme_dauerauftrag(a);

    // The functions only describe how to reach each list; each runs in the loop below, so a window
    // is opened when its turn comes.
    const struct {
        const char* liste;
        std::function<QAbstractItemView*()> oeffnen;
    } listen[] = {
        {"Hauptfenster", [&]() -> QAbstractItemView* { return w->anzeige; }},
        {"Auflistung",
         []() -> QAbstractItemView* {
             Felder_dim::schalter_fuer_anzeige = KD::k_konto;
             Fensterbearbeitung::oeffne_auflistungsfenster();
             // The window just opened is taken from the end of the list; a null result ends the
             // test at the ASSERT_NE below.
             auto* f = dynamic_cast<Auflistung*>(Felder_dim::alle_auflistungs_fenster.back());
             if (!f)
                 return nullptr;
             f->show();
             // The whole year is chosen before the search is started, so the March booking falls
             // inside it.
             f->gesamtes_jahr->click();
             f->auflistung_ausfuehren_button->click();
             return f->anzeige;
         }},
        {"Buchungspruefung", []() -> QAbstractItemView* { return buchungslisten::buchungspruefung(nr(giro)); }},
        {"Aenderungsfenster", []() -> QAbstractItemView* { return buchungslisten::aenderungsfenster(); }},
        {"Dauerauftragsliste", []() -> QAbstractItemView* { return buchungslisten::dauerauftragsliste(); }},
    };
    for (const auto& l : listen) {
        SCOPED_TRACE(l.liste);
        // Each round ends at size 14, so the size goes back to 10 before the next window opens.
        voreinstellungen_waehlen::waehlen(0, QStringLiteral("system"), QStringLiteral("10"));
        QAbstractItemView* liste = l.oeffnen();
        ASSERT_NE(liste, nullptr);
        QWidget* fenster = liste->window();
        fenster->show();
        ASSERT_TRUE(fenster_frist::belichtet(fenster));
        // A search's rows come from the button's own timer: awaited.
        static_cast<void>(QTest::qWaitFor([liste] { return text_spalte(liste) >= 0; }, fenster_frist::ms));
        // The result of the wait is dropped on purpose: if the row never came, the column is -1
        // and the next check fails.
        const int c = text_spalte(liste);
        ASSERT_GE(c, 0);
        // The fonts chosen while the window is open, as after opening it.
        for (const char* groesse : {"14", "10", "14"}) {
            SCOPED_TRACE(groesse);
            // From 10 the size goes to 14, back to 10 and to 14 again, so rows must follow both
            // growing and shrinking fonts.
            voreinstellungen_waehlen::waehlen(0, QStringLiteral("system"), QString::fromLatin1(groesse));
            QApplication::processEvents();
            // An empty list means no row cuts the text; otherwise the failure prints the entries
            // returned.
            EXPECT_EQ(zeilen_tinte::beschnitten(liste, c), QStringList());
        }
        // The main window stays open, since the fixture still needs it.
        if (fenster != w)
            fenster->close();
        QApplication::processEvents();
    }
}

} // namespace
