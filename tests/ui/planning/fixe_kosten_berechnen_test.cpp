// The fixed-cost dialog: date choice, refused dates, and the copy handed to the listing.
#include "ui/planning/fixe_kosten_berechnen.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/model/buchungs_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using namespace buchungs_fixture;

struct FixeKostenDialog : buchungs_fixture::Test {
    std::vector<std::unique_ptr<KAVELO_daten>> gelistet;

    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        d().hole_grunddaten(d().uebernehme_grunddaten().section(QLatin1Char('\r'), -1));
        auto a = buchung(20240401, giro, 0, miete, 100.0);
        a->dauerauftrags_wiederholung = 1;
        d().uebernehme_dauerauftrag(a);
        d().speicher_flag = d().dauer_speicher_flag = false;
        fixe_kosten_berechnen::auflistung_setzen(
            [this](std::unique_ptr<KAVELO_daten> kopie) { gelistet.push_back(std::move(kopie)); });
    }
    void TearDown() override
    {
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
    EXPECT_FALSE(f->datum_eingabe->isEnabled());
    QTest::mouseClick(f->ganzes_jahr, Qt::LeftButton);
    EXPECT_TRUE(f->datum_eingabe->isEnabled());
    QTest::mouseClick(f->Rest_jahr, Qt::LeftButton);
    EXPECT_FALSE(f->datum_eingabe->isEnabled());
    EXPECT_EQ(f->datum_eingabe->text(), QStringLiteral("15.03.2024"));
    EXPECT_EQ(fixe_kosten_berechnen::instanz(), f);
}

TEST_F(FixeKostenDialog, FalschesDatumMeldetM001UndBleibtOffen)
{
    QPointer<fixe_kosten_berechnen> f = fixe_kosten_berechnen::instanz();
    f->show();
    QTest::mouseClick(f->ganzes_jahr, Qt::LeftButton);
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
    f->datum_eingabe->setText(QStringLiteral("1.1.2024"));
    QTest::mouseClick(f->berechnen, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
    ASSERT_EQ(gelistet.size(), 1u);
    KAVELO_daten& k = *gelistet[0];
    EXPECT_TRUE(k.fixe_kosten_flag);
    EXPECT_EQ(k.monat_out_bin(KD::k_haus, miete, 0, QString()), -900.0);
    EXPECT_EQ(k.monat_out_bin(KD::k_haus, 0, 0, QString()), -900.0);
    EXPECT_EQ(d().monat_out_bin(KD::k_haus, miete, 0, QString()), 0.0);
    EXPECT_EQ(d().dauerauftraegen[0]->datum, 20240401);
    EXPECT_FALSE(d().speicher_flag);
    EXPECT_FALSE(d().dauer_speicher_flag);
}

TEST_F(FixeKostenDialog, AbbruchUndStrgWSchliessen)
{
    QPointer<fixe_kosten_berechnen> f = fixe_kosten_berechnen::instanz();
    f->show();
    QTest::mouseClick(f->Abbruch, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
    f = fixe_kosten_berechnen::instanz();
    f->show();
    QTest::keyClick(f, Qt::Key_W, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
    EXPECT_TRUE(gelistet.empty());
}

} // namespace
