// The sum data window opened from the main window's menu: what it writes into the working year
// is in the main window's rows at once, while it stays open.
#include "ui/accounts/summendaten_aenderung.h"
#include "ui/household/hauptfenster_fixture.h"

#include "core/base/felder_dim.h"
#include "core/base/menuekonstanten_shell.h"
#include "core/model/uebersicht_zellen.h"
#include "core/model/waehrungsverwaltung.h"
#include "support/fenster_frist.h"
#include "support/menue_leiste.h"
#include "support/programm_menue.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <optional>

namespace {

using namespace buchungs_fixture;

// The main window is built over a year whose stored sums are then made wrong, and its rows are
// filled from those wrong sums. Each test opens the sum data window through the menu, puts the
// sums right there and compares two texts: posten_zeile() and konto_zeile() read what the main
// window displays, posten_soll() and konto_soll() format the year's data afresh.
struct Summen_im_hauptfenster : hauptfenster_fixture::Test {
    QPointer<summendaten_aenderung> s;
    std::optional<Programm_menue> leiste;

    void SetUp() override
    {
        // The menu has to exist before the base SetUp builds the main window, and it goes last in
        // TearDown.
        leiste.emplace();
        hauptfenster_fixture::Test::SetUp();
        EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240305, giro, 0, miete, 500), Buchungsmodus::neu));
        // The stored sums go wrong: the item's March, and Giro's balance from the 10th of March on.
        d().haushaltn[miete]->monats_summen[3] -= 5.0;
        // Slot 0 holds the year's sum, so it moves by the same 5.00 as March in slot 3.
        d().haushaltn[miete]->monats_summen[0] -= 5.0;
        // Balances are kept per day in months of 30 days: the 10th of March is 2 * 30 + 10 = 70,
        // and 360 is the year's last day.
        for (int tag = 70; tag <= 360; ++tag)
            d().konton[giro]->zinsen[0].zinssummen[static_cast<std::size_t>(tag)] += 3.0;
        // The rows must show the wrong sums first, as the tests expect the corrected text to
        // differ from them.
        d().initiere_fenster_neu();
        // Cleared after the booking, so that a set flag later comes from the sum data window.
        d().speicher_flag = false;
        Felder_dim::Eingabe_flag = true;
    }
    void TearDown() override
    {
        if (s) s->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        hauptfenster_fixture::Test::TearDown();
        leiste.reset();
    }
    // The main window's row of the item: its two sums as the year holds them now.
    QStringList posten_zeile() const
    {
        // The list's rows begin with item index 2, hence the offset.
        QTreeWidgetItem* z = w->haus_ListBox->topLevelItem(miete - 2);
        return z ? QStringList{z->text(1), z->text(2)} : QStringList();
    }
    QStringList posten_soll() const
    {
        const QString symbol = waehrungsverwaltung::e_waehrung(KD::anzeige_waehrung);
        const Uebersicht::Haushalts_zellen c = Uebersicht::haushalts_zellen(
            d(), miete, w->anzeige_art, d().anzeige_monat, KD::anzeige_waehrung, Felder_dim::summenueberschreitungs_flag == 1);
        return {c.wert1 + symbol, c.wert2 + symbol};
    }
    QString konto_zeile() const
    {
        // The row is found by the account number stored in it, not by position. Without a match
        // the returned text equals no balance, so the comparison fails legibly.
        for (int r = 0; r < w->konten_ListBox->topLevelItemCount(); ++r)
            if (QTreeWidgetItem* z = w->konten_ListBox->topLevelItem(r); d().nr_zu_index(KD::k_konto, z->data(0, Qt::UserRole).toInt()) == giro)
                return z->text(1);
        return QStringLiteral("<keine Zeile>");
    }
    QString konto_soll() const
    {
        const QString waehrung = d().monat_out(KD::k_konto, giro, KD::k_pos_kto_waehrung, QString()).trimmed();
        return d().aktueller_tages_kontostand(giro, -1) + waehrungsverwaltung::e_waehrung(waehrung);
    }
    void oeffnen()
    {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        ASSERT_TRUE(menue_leiste::waehlen(w, {QStringLiteral("Editieren"), Menuekonstanten::k_txt_summendaten_aendern()}));
        // instanz() builds the window if there is none, so only isVisible() tells that the menu
        // opened it.
        ASSERT_TRUE(QTest::qWaitFor([this] { return (s = summendaten_aenderung::instanz()) && s->isVisible(); }, fenster_frist::ms));
    }
};

TEST_F(Summen_im_hauptfenster, TheRecomputedItemSumsShowInTheMainWindowWhileTheWindowStaysOpen)
{
    oeffnen();
    const QStringList vorher = posten_zeile();
    ASSERT_EQ(vorher.size(), 2);
    QTabBar* reiter = s->TabPanel1->tabBar();
    QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(1).center());
    ASSERT_EQ(s->TabPanel1->currentIndex(), 1);
    // On this page the recompute writes into the year directly, with no take-over click.
    QTest::mouseClick(s->Berechne_haushaltsdaten_neu, Qt::LeftButton);
    ASSERT_TRUE(d().speicher_flag);
    EXPECT_NE(posten_soll(), vorher);
    EXPECT_EQ(posten_zeile(), posten_soll());
    EXPECT_TRUE(s->isVisible());
}

TEST_F(Summen_im_hauptfenster, TakenOverBalancesShowInTheMainWindowWhileTheWindowStaysOpen)
{
    oeffnen();
    const QString vorher = konto_zeile();
    s->Konten_auswahl->setCurrentIndex(s->Konten_auswahl->findData(nr(giro)));
    ASSERT_TRUE(s->konto_neu_berechnen->isEnabled());
    // For accounts the recompute fills only the grid; the year changes with the take-over below.
    QTest::mouseClick(s->konto_neu_berechnen, Qt::LeftButton);
    ASSERT_TRUE(s->konto_aenderungen_uebernehmen->isEnabled());
    QTest::mouseClick(s->konto_aenderungen_uebernehmen, Qt::LeftButton);
    ASSERT_TRUE(d().speicher_flag);
    EXPECT_NE(konto_soll(), vorher);
    EXPECT_EQ(konto_zeile(), konto_soll());
}

} // namespace
