// The shared pop-ups on combo boxes and the share page of the companion window.
#include "ui/formular/fensterbearbeitung_qt.h"

#include "core/model/fensterbearbeitung_popups.h"
#include "support/aktien_fixture.h"
#include "ui/formular/waehrungs_betraege.h"

#include <QLineEdit>

namespace {

namespace FB = Fensterbearbeitung;

// Two shares are registered after the base set-up and the three currencies, so a filled share
// pop-up holds three rows: a leading one, then share 1 and share 2.
struct Gemeinsame_popups : aktien_fixture::Test {
    void SetUp() override
    {
        aktien_fixture::Test::SetUp();
        drei_waehrungen();
        FB::aktien_quelle_einrichten();
        aktien_fixture::neue_aktie(1, "Alpha", "DE0001");
        aktien_fixture::neue_aktie(2, "Beta", "", "BETA1");
    }
    void TearDown() override
    {
        // The source is a static member and would outlive this test, so it is emptied before the
        // base fixture tears its data down.
        waehrungs_betraege::aktien_quelle = {};
        aktien_fixture::Test::TearDown();
    }
};

TEST_F(Gemeinsame_popups, CurrencyRowsCarryTheirCode)
{
    QComboBox box;
    FB::Popup p;
    FB::waehrungs_pop_up_belegen(p);
    FB::popup_fuellen(&box, p);
    EXPECT_EQ(box.count(), 3);
    EXPECT_EQ(box.itemData(1).toString(), "USD");
    // The choice of CHF is made in the Popup value; its gewaehlt index then has to be carried to
    // the box before the box is read again.
    FB::Popup gelesen = FB::popup_lesen(&box);
    FB::waehrungs_pop_up_setzen("CHF", gelesen);
    box.setCurrentIndex(gelesen.gewaehlt);
    EXPECT_EQ(FB::waehrungs_pop_up_auswerten(FB::popup_lesen(&box)), "CHF");
}

TEST_F(Gemeinsame_popups, SharePageFromTheShareDataOfABooking)
{
    waehrungs_betraege fenster;
    fenster.belege_aktien_pop_up(0, 0);
    ASSERT_EQ(fenster.aktien_auswahl->count(), 3);
    // Fields are separated by the character 7: share number 2, count 10, price 12.5, currency code
    // USD.
    const QString text = QStringLiteral("2") + QChar(7) + "10" + QChar(7) + "12.5" + QChar(7) + "USD";
    FB::aktiendaten_fenster_belegen(text, fenster);
    EXPECT_EQ(fenster.eingabe_anzahl->text(), "10");
    EXPECT_EQ(fenster.eingabe_kurs->text(), "12.5");
    EXPECT_EQ(fenster.waehrungs_pop_up->currentText(), "$");
    EXPECT_EQ(fenster.aktien_auswahl->currentIndex(), 2);
    // the share's own identifiers come from the registry
    EXPECT_EQ(fenster.eingabe_wkn->text(), "BETA1");
    // a share number no row carries leaves the choice
    FB::aktiendaten_fenster_belegen(QStringLiteral("77") + QChar(7) + "1", fenster);
    EXPECT_EQ(fenster.aktien_auswahl->currentIndex(), 2);
    // The count is taken over even though share number 77 matched no row.
    EXPECT_EQ(fenster.eingabe_anzahl->text(), "1");
}

} // namespace
