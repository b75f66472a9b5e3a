// Daily balances of bookings dated after today: they reach their days when the days come,
// through a save, a reload and the advance of the date; the month carry of a range that
// runs backwards changes nothing.
#include "buchungs_fixture.h"

#include <QTemporaryDir>

namespace {

using namespace buchungs_fixture;

struct Tagesstaende : buchungs_fixture::Test {
    QTemporaryDir ordner;
    static std::vector<double>& tage(KAVELO_daten& j, int konto)
    {
        return j.konton[static_cast<std::size_t>(konto)]->zinsen[0].zinssummen;
    }
    static double stand(KAVELO_daten& j, int konto)
    {
        return j.monat_out_bin(KD::k_konto, konto, KD::k_pos_kontostand, QString());
    }
    std::unique_ptr<KAVELO_daten> gespeichert_und_gelesen()
    {
        const QString basis = ordner.path() + QStringLiteral("/KAVELO2024");
        d().speicher_flag = true;
        d().speichern(basis);
        auto j = std::make_unique<KAVELO_daten>();
        EXPECT_TRUE(j->laden(basis));
        return j;
    }
};

TEST_F(Tagesstaende, BuchungNachHeuteErreichtIhreTage)
{
    // Today is 15 March (day 75); bookings of next week (day 82) and of July (day 181).
    d().letztes_jul_datum = 75;
    d().letzter_monat = 3;
    d().aktueller_monat = 3;
    EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240322, giro, 0, miete, 50.0), Buchungsmodus::neu));
    EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240701, giro, 0, miete, 20.0), Buchungsmodus::neu));
    EXPECT_EQ(tage(d(), giro)[81], 0.0);
    EXPECT_EQ(tage(d(), giro)[82], -50.0);

    // A save carries today's balance forward, and keeps the later bookings on their days.
    auto gelesen = gespeichert_und_gelesen();
    for (KAVELO_daten* j : {&d(), gelesen.get()}) {
        EXPECT_EQ(tage(*j, giro)[75], 0.0);
        EXPECT_EQ(tage(*j, giro)[82], -50.0);
        EXPECT_EQ(tage(*j, giro)[180], -50.0);
        EXPECT_EQ(tage(*j, giro)[181], -70.0);
        EXPECT_EQ(tage(*j, giro)[360], -70.0);
    }

    // The date reaches next week, then July.
    d().aktuelles_datum_festlegen(QStringLiteral("20240325"), false);
    EXPECT_EQ(tage(d(), giro)[85], -50.0);
    EXPECT_EQ(stand(d(), giro), -50.0);
    d().aktuelles_datum_festlegen(QStringLiteral("20240702"), false);
    EXPECT_EQ(tage(d(), giro)[182], -70.0);
    EXPECT_EQ(stand(d(), giro), -70.0);
    EXPECT_EQ(d().monat_out_bin(KD::k_konto, giro, 6, QString()), -50.0);  // end of June
}

TEST_F(Tagesstaende, GespeichertVorDemNachtragenWirdBeimWeiterdatierenRichtig)
{
    // A file of an older run carried today's balance over the days of a later booking.
    d().letztes_jul_datum = 75;
    EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240410, kasse, 0, miete, 10.0), Buchungsmodus::neu));
    std::fill(tage(d(), kasse).begin() + 75, tage(d(), kasse).end(), 0.0);
    d().aktuelles_datum_festlegen(QStringLiteral("20240415"), false);
    EXPECT_EQ(tage(d(), kasse)[99], 0.0);
    EXPECT_EQ(tage(d(), kasse)[100], -10.0);
    EXPECT_EQ(stand(d(), kasse), -10.0);
}

TEST_F(Tagesstaende, MonatsbereichRueckwaertsAendertNichts)
{
    EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240110, giro, 0, miete, 50.0), Buchungsmodus::neu));
    d().datiere_monatskontostaende_auf(giro, 1, 3);
    ASSERT_EQ(stand(d(), giro), -50.0);
    const std::vector<double> vorher = d().konton[giro]->monats_summen;
    d().datiere_monatskontostaende_auf(giro, 12, 3);
    EXPECT_EQ(d().konton[giro]->monats_summen, vorher);
    EXPECT_EQ(stand(d(), giro), -50.0);
}

} // namespace
