// The booking detail window: one booking read-only, replaced by the next, and opened from
// the main window's booking list through the window registry.
#include "core/model/fensterbearbeitung.h"
#include "core/model/waehrungsverwaltung.h"
#include "ui/household/anzeige_postendaten.h"
#include "ui/household/hauptfenster_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

using namespace buchungs_fixture;

QStringList zeilen(QTreeWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        t << l->topLevelItem(i)->text(0);
    return t;
}

QString sym(const char* code) { return waehrungsverwaltung::e_waehrung(QString::fromLatin1(code)); }

struct Detailfenster : buchungs_fixture::Test {
    void TearDown() override
    {
        Fensterbearbeitung::postendetail_fabrik_setzen({});
        Fensterbearbeitung::zuruecksetzen();
        buchungs_fixture::Test::TearDown();
    }
};

TEST_F(Detailfenster, ShowsOneBookingAndTheNextReplacesEverything)
{
    auto tanken = buchung(20240305, dollar, 0, auto_item, 40, QStringLiteral("USD"));
    tanken->e_text = QStringLiteral("Tanken");
    tanken->unter_typ = 5;  // entry 2 of the item: "Benzin"
    tanken->e_auto_daten = QString("45231\a0\a42.5\a0\a");
    tanken->betraege[2] = 32;
    tanken->waehrung[2] = QStringLiteral("EUR");
    tanken->kontroll_flag = 3;
    tanken->zinsbuchungsflag = 1;
    Anzeige_Postendaten f;
    EXPECT_EQ(f.windowTitle(), " KAVELO : Anzeige Postendaten");
    EXPECT_EQ(f.size(), QSize(253, 344));
    EXPECT_EQ(f.Betrag->headerItem()->text(0), "Betrag  Währung");
    f.zeige_datensatz(tanken);
    EXPECT_EQ(f.Datum->text(), "05.03.2024");
    EXPECT_EQ(f.haushaltstyp->text(), "Auto");
    EXPECT_EQ(f.untertyp->text(), "Benzin");
    EXPECT_EQ(f.quellkonto->text(), "Dollar");
    EXPECT_EQ(f.zielkonto->text(), "k.A.");
    EXPECT_TRUE(f.text_anzeige->toPlainText().startsWith("Tanken"));
    EXPECT_EQ(zeilen(f.Betrag), QStringList({"-40,00 " + sym("USD"), "-32,00 " + sym("EUR")}));
    EXPECT_TRUE(f.kontrolliert_q_konto->isChecked());
    EXPECT_TRUE(f.kontrolliert_z_konto->isChecked());
    EXPECT_FALSE(f.kontrolliert_q_konto->isEnabled());
    EXPECT_TRUE(f.Zinsbuchung->isChecked());
    EXPECT_EQ(f.autodaten->text(), "45231 Km; 42.5 Ltr.");

    QTest::keyClicks(f.text_anzeige, "getippt");
    auto miete_b = buchung(20240306, giro, kasse, miete, 20);
    f.zeige_datensatz(miete_b);
    EXPECT_EQ(f.text_anzeige->toPlainText(), "");
    EXPECT_EQ(f.zielkonto->text(), "Kasse");
    EXPECT_EQ(zeilen(f.Betrag), QStringList({"-20,00 " + sym("EUR")}));
    EXPECT_FALSE(f.kontrolliert_q_konto->isChecked() || f.kontrolliert_z_konto->isChecked() ||
                 f.Zinsbuchung->isChecked());
    EXPECT_EQ(f.autodaten->text(), "");

    f.zeige_datensatz(nullptr);
    EXPECT_EQ(f.Datum->text(), "");
    EXPECT_EQ(f.quellkonto->text(), "");
    EXPECT_EQ(zeilen(f.Betrag), QStringList({" " + sym("")}));
}

TEST_F(Detailfenster, CtrlWClosesAndTheRegistryMakesANewOne)
{
    auto* f = new Anzeige_Postendaten();
    Postendetail_fenster griff(f);
    griff.zeigen(nullptr);
    EXPECT_TRUE(f->isVisible());
    QTest::keyClick(f, Qt::Key_W);
    EXPECT_TRUE(griff.vorhanden());
    QTest::keyClick(f, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(griff.vorhanden());
    griff.zeigen(nullptr);  // a closed window is never used again
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(griff.fenster(), nullptr);
}

struct DetailImHauptfenster : hauptfenster_fixture::Test {
    void SetUp() override
    {
        Fensterbearbeitung::zuruecksetzen();
        Anzeige_Postendaten::als_postendetail_einrichten();
        hauptfenster_fixture::Test::SetUp();
        EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240305, giro, 0, miete, 500), Buchungsmodus::neu));
        EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240306, kasse, 0, gehalt, 70), Buchungsmodus::neu));
    }
    void TearDown() override
    {
        hauptfenster_fixture::Test::TearDown();
        Fensterbearbeitung::postendetail_fabrik_setzen({});
        Fensterbearbeitung::zuruecksetzen();
    }
    static Anzeige_Postendaten* detail()
    {
        auto* griff = dynamic_cast<Postendetail_fenster*>(Fensterbearbeitung::fenster_postendaten[0].get());
        return griff && griff->vorhanden() ? griff->fenster() : nullptr;
    }
    void waehle(int zeile) { w->anzeige->setCurrentItem(w->anzeige->topLevelItem(zeile)); }
};

TEST_F(DetailImHauptfenster, PostendetailAnzeigenShowsTheSelectedBookingAndFollowsTheSelection)
{
    waehle(0);
    EXPECT_EQ(detail(), nullptr);  // a selection alone opens nothing
    w->anzeige_ContextualMenuAction(QStringLiteral("det"));
    Anzeige_Postendaten* f = detail();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Datum->text(), "05.03.2024");
    EXPECT_EQ(f->haushaltstyp->text(), "Miete");

    waehle(1);
    EXPECT_EQ(f->Datum->text(), "06.03.2024");
    EXPECT_EQ(f->quellkonto->text(), "Kasse");

    // "Schließen" hides it and clears the marks: the selection no longer brings it back.
    QTest::mouseClick(f->schliessen, Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Fensterbearbeitung::fenster_doppelklick[0], "");
    waehle(0);
    EXPECT_FALSE(f->isVisible());

    // The menu item shows the same window again with the booking last reported.
    Fensterbearbeitung::posten_anzeige_umschalten();
    EXPECT_EQ(detail(), f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Datum->text(), "05.03.2024");

    // Closed by Ctrl+W it is gone; with the menu item still on, the detail command shows a new
    // window in its place.
    QTest::keyClick(f, Qt::Key_W, Qt::ControlModifier);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(detail(), nullptr);
    w->anzeige_ContextualMenuAction(QStringLiteral("det"));
    ASSERT_NE(detail(), nullptr);
    EXPECT_TRUE(detail()->isVisible());
    EXPECT_EQ(detail()->Datum->text(), "05.03.2024");

    // And with the menu item off again, too.
    QTest::keyClick(detail(), Qt::Key_W, Qt::ControlModifier);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(detail(), nullptr);
    Fensterbearbeitung::posten_anzeige_umschalten();
    w->anzeige_ContextualMenuAction(QStringLiteral("det"));
    ASSERT_NE(detail(), nullptr);
    EXPECT_TRUE(detail()->isVisible());
    EXPECT_EQ(detail()->Datum->text(), "05.03.2024");
}

} // namespace
