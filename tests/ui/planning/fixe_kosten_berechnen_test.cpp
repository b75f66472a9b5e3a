// The fixed-cost dialog: date choice, refused dates, and the copy handed to the listing.
#include "ui/planning/fixe_kosten_berechnen.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/buchungs_fixture.h"
#include "core/model/fensterbearbeitung.h"
#include "ui/app/app.h"
#include "ui/app/menue.h"
#include "ui/listings/auflistung.h"
#include "support/uhr_vor_dem_arbeitsjahr.h"

#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using namespace buchungs_fixture;

// Tests the dialog that computes the fixed costs of a year from its standing orders. The dialog
// works on a copy of the working year and gives it to a callback. The first fixture collects these
// copies in gelistet, so a test can read their sums. The second fixture puts the program's own
// listing in place of that callback and follows the way from the menu item to the finished table.
// Both check that the working year is left as it was. The dialog deletes itself later through the
// event queue, so tests send the deferred deletions before they look at its QPointer.
struct FixeKostenDialog : buchungs_fixture::Test {
    std::vector<std::unique_ptr<KAVELO_daten>> gelistet;

    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        // Writes the base data out and reads back only the part after the last carriage return: of
        // "a\rb" only "b" is read. A text without a carriage return is taken whole.
        d().hole_grunddaten(d().uebernehme_grunddaten().section(QLatin1Char('\r'), -1));
        // The one standing order starts on 1 April with 100.0 and repeats monthly. Up to December
        // that makes nine payments, the -900.0 the tests expect.
        auto a = buchung(20240401, giro, 0, miete, 100.0);
        a->dauerauftrags_wiederholung = 1;
        d().uebernehme_dauerauftrag(a);
        // Setting up the year must not count as a change, so that a flag raised later can only
        // come from the computation.
        d().speicher_flag = d().dauer_speicher_flag = false;
        // The callback takes over the copy and keeps it until the fixture goes. It holds this, so
        // TearDown has to remove it.
        fixe_kosten_berechnen::auflistung_setzen(
            [this](std::unique_ptr<KAVELO_daten> kopie) { gelistet.push_back(std::move(kopie)); });
    }
    void TearDown() override
    {
        // Asking for the instance would create a dialog when none is open, so offen is asked
        // first.
        if (fixe_kosten_berechnen::offen())
            delete fixe_kosten_berechnen::instanz();
        fixe_kosten_berechnen::auflistung_setzen({});
        buchungs_fixture::Test::TearDown();
    }
};

TEST_F(FixeKostenDialog, DatumNurFuerDasGanzeJahr)
{
    fixe_kosten_berechnen* f = fixe_kosten_berechnen::instanz();
    f->show();
    EXPECT_EQ(f->datum_eingabe->text(), QStringLiteral("15.03.2024"));
    // The rest of the year is the choice at opening. Its start is fixed, so the date cannot be
    // edited.
    EXPECT_FALSE(f->datum_eingabe->isEnabled());
    QTest::mouseClick(f->ganzes_jahr, Qt::LeftButton);
    EXPECT_TRUE(f->datum_eingabe->isEnabled());
    QTest::mouseClick(f->Rest_jahr, Qt::LeftButton);
    EXPECT_FALSE(f->datum_eingabe->isEnabled());
    // Going back to the rest of the year brings no other date into the field.
    EXPECT_EQ(f->datum_eingabe->text(), QStringLiteral("15.03.2024"));
    EXPECT_EQ(fixe_kosten_berechnen::instanz(), f);
}

TEST_F(FixeKostenDialog, FalschesDatumMeldetM001UndBleibtOffen)
{
    QPointer<fixe_kosten_berechnen> f = fixe_kosten_berechnen::instanz();
    f->show();
    QTest::mouseClick(f->ganzes_jahr, Qt::LeftButton);
    // The text has the dotted form of a date, but there is no day 45 and no month 13.
    f->datum_eingabe->setText(QStringLiteral("45.13.2024"));
    QTest::mouseClick(f->berechnen, Qt::LeftButton);
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, QStringLiteral("Eingegebenes Datum hat falsches Format."));
    EXPECT_TRUE(f);
    EXPECT_TRUE(gelistet.empty());
}

TEST_F(FixeKostenDialog, GanzesJahrListetDieKopieUndLaesstDasArbeitsjahr)
{
    QPointer<fixe_kosten_berechnen> f = fixe_kosten_berechnen::instanz();
    f->show();
    QTest::mouseClick(f->ganzes_jahr, Qt::LeftButton);
    // Day and month are accepted without leading zeros.
    f->datum_eingabe->setText(QStringLiteral("1.1.2024"));
    QTest::mouseClick(f->berechnen, Qt::LeftButton);
    // The click only queues the deletion of the dialog. Without this line the QPointer would still
    // be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
    ASSERT_EQ(gelistet.size(), 1u);
    KAVELO_daten& k = *gelistet[0];
    EXPECT_TRUE(k.fixe_kosten_flag);
    // Position 0 is the whole year and 1 to 12 are the months. Nine payments of 100.0 from April
    // to December make -900.0, negative because rent is an expense.
    EXPECT_EQ(k.monat_out_bin(KD::k_haus, miete, 0, QString()), -900.0);
    // Item 0 carries the expense total, which equals the rent as there is no other order.
    EXPECT_EQ(k.monat_out_bin(KD::k_haus, 0, 0, QString()), -900.0);
    EXPECT_EQ(d().monat_out_bin(KD::k_haus, miete, 0, QString()), 0.0);
    // The order in the working year still has its first date, so the computation did not move it
    // on.
    EXPECT_EQ(d().dauerauftraegen[0]->datum, 20240401);
    EXPECT_FALSE(d().speicher_flag);
    EXPECT_FALSE(d().dauer_speicher_flag);
}

// The clock in the year before the working year: the rest of the year is the working year's,
// and the whole year runs from the working year's own date, which the date field offers.
TEST_F(FixeKostenDialog, WithTheClockBeforeTheWorkingYearItComputesTheWorkingYear)
{
    QTemporaryDir ordner;
    uhr_vor_dem_arbeitsjahr::einrichten(jahr(2023), ordner.path() + QLatin1Char('/'));
    // The member miete is the expected sum. In the loop the bare name miete is still the fixture's
    // item number, so fall.miete and miete are different things.
    struct Fall {
        bool ganzes_jahr;
        double miete;  // April to December; with the whole year January to March of the next too
    };
    // From 15 March 2024 the rest of the year has nine payments, -900.0. A whole year from that
    // date reaches March 2025 and has twelve, -1200.0.
    for (const Fall fall : {Fall{false, -900.0}, Fall{true, -1200.0}}) {
        SCOPED_TRACE(fall.ganzes_jahr);
        // The dialog of the previous round has been deleted, so each round gets a new one with the
        // date field at its starting value.
        QPointer<fixe_kosten_berechnen> f = fixe_kosten_berechnen::instanz();
        f->show();
        EXPECT_EQ(f->datum_eingabe->text(), QStringLiteral("15.03.2024"));
        QTest::mouseClick(fall.ganzes_jahr ? f->ganzes_jahr : f->Rest_jahr, Qt::LeftButton);
        QTest::mouseClick(f->berechnen, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(f);
        ASSERT_FALSE(gelistet.empty());
        // The copies pile up over the rounds, and the last one belongs to this round.
        EXPECT_EQ(gelistet.back()->monat_out_bin(KD::k_haus, miete, 0, QString()), fall.miete);
        EXPECT_EQ(gelistet.back()->monat_out_bin(KD::k_haus, miete, 12, QString()), -100.0);
    }
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
    EXPECT_EQ(d().monat_out_bin(KD::k_haus, miete, 0, QString()), 0.0);
}

TEST_F(FixeKostenDialog, AbbruchUndStrgWSchliessen)
{
    QPointer<fixe_kosten_berechnen> f = fixe_kosten_berechnen::instanz();
    f->show();
    QTest::mouseClick(f->Abbruch, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
    // After the deletion the same call makes a new dialog, so the second way of closing is tested
    // on its own window.
    f = fixe_kosten_berechnen::instanz();
    f->show();
    QTest::keyClick(f, Qt::Key_W, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
    EXPECT_TRUE(gelistet.empty());
}

// The menu item with the program's own listing: a new listing window of the copy's item sums.
struct FixeKostenAuflistung : FixeKostenDialog {
    QTemporaryDir ordner;

    void SetUp() override
    {
        FixeKostenDialog::SetUp();
        Buchungs_bearbeitung::zuruecksetzen();
        Buchungs_bearbeitung::init();
        // Must follow the base SetUp, which installed the collecting callback. From here on a copy
        // opens a listing window.
        Auflistung::fabrik_einrichten();
        EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240310, giro, 0, miete, 55.0), Buchungsmodus::neu));
        // The booking above marked the year as changed, so the flags are cleared once more.
        d().speicher_flag = d().dauer_speicher_flag = false;
    }
    void TearDown() override
    {
        // Works on a copy of the window list, so the loop does not depend on what deleting a
        // window does to the original.
        const auto fenster = Felder_dim::alle_auflistungs_fenster;
        for (auto* f : fenster)
            delete dynamic_cast<Auflistung*>(f);
        Fensterbearbeitung::auflistungs_fabrik_setzen({});
        FixeKostenDialog::TearDown();
    }
    // Saves the working year under the given name and returns the bytes of the file, or nothing if
    // it cannot be opened. The save flag is raised only for the save, so the year counts as
    // unchanged afterwards. The name is passed without its ending, which is added for reading.
    QByteArray gespeichert(const QString& name)
    {
        d().speicher_flag = true;
        const QString pfad = ordner.filePath(name);
        d().speichern(pfad);
        d().speicher_flag = false;
        QFile f(pfad + QStringLiteral(".kvd"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(FixeKostenAuflistung, GanzesJahrAusDemMenueListetDiePostensummen)
{
    const QByteArray vorher = gespeichert(QStringLiteral("vorher"));
    // Two failed saves would both be empty and compare as equal at the end, so the first must have
    // content.
    ASSERT_FALSE(vorher.isEmpty());
    const std::size_t jahre = Felder_dim::haushalts_daten.size();
    Menu menue;
    App::handler_binden(menue);
    QAction* eintrag = menue.eintrag(QStringLiteral("MenPlan_dauer"));
    ASSERT_NE(eintrag, nullptr);
    menue.freigaben_setzen();
    ASSERT_TRUE(eintrag->isEnabled());
    eintrag->trigger();
    // Checked before the instance is fetched, because fetching would create the dialog even if the
    // menu item had done nothing.
    ASSERT_TRUE(fixe_kosten_berechnen::offen());
    QPointer<fixe_kosten_berechnen> f = fixe_kosten_berechnen::instanz();
    QTest::mouseClick(f->ganzes_jahr, Qt::LeftButton);
    f->datum_eingabe->setText(QStringLiteral("1.1.2024"));
    QTest::mouseClick(f->berechnen, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);

    ASSERT_EQ(Felder_dim::alle_auflistungs_fenster.size(), 1u);
    auto* w = dynamic_cast<Auflistung*>(Felder_dim::alle_auflistungs_fenster.back());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("KAVELO : Ergebnis der Auswertung der fixe Kosten"));
    EXPECT_FALSE(w->DisclosureTriangle1->isVisible());
    EXPECT_FALSE(w->auflistungstext->isVisible());
    EXPECT_FALSE(w->DisclosureTriangle1->isChecked());
    EXPECT_EQ(w->gewaehltes_jahr(), 0);
    EXPECT_EQ(w->typ_der_auflistung(), Auflistungen::k_postensummen);
    ASSERT_NE(w->lauf.fixe_kosten_kopie, nullptr);
    // Rent: the order from April on, without the March booking of the working year.
    const auto& t = w->lauf.tabelle;
    // Stays at -1 when no row is named "Miete", and the check after the loop then stops the test
    // before the table is read.
    int zeile = -1;
    for (int r = 0; r < t.zeilen(); ++r)
        if (t.zelle(r, 0) == QStringLiteral("Miete"))
            zeile = r;
    ASSERT_GE(zeile, 0);
    QStringList summen;  // the year, then January to December
    // Columns 2 to 14 give thirteen values, one for the year and twelve for the months.
    for (int s = 2; s <= 14; ++s)
        summen << t.zelle(zeile, s);
    // March shows 0,00 although the working year has 55.0 booked there, so real bookings do not
    // enter the fixed costs.
    EXPECT_EQ(summen.join(QLatin1Char('|')), QStringLiteral("-900,00|0,00|0,00|0,00|-100,00|-100,00|-100,00|-100,00|"
                                                            "-100,00|-100,00|-100,00|-100,00|-100,00"));
    // The copy belongs to the listing window and is not added to the loaded years.
    EXPECT_EQ(Felder_dim::haushalts_daten.size(), jahre);

    // Comparing the saved files byte for byte covers whatever is stored of the year, not just the
    // sums read here.
    EXPECT_EQ(gespeichert(QStringLiteral("nachher")), vorher);
    EXPECT_EQ(posten_monat(miete, 3), -55.0);
}

} // namespace
