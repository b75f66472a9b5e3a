// Holdings of a year: counts from a date on, the change of year, the depots' own lists, and
// the valuation of share depots over years.
#include "buchungs_fixture.h"

namespace {

using namespace buchungs_fixture;
namespace AV = aktienverwaltung;

// A year keeps 361 counts per holding: slot 0 for what came over from before the year, slots 1 to
// 360 for the days, with every month counted as 30 days. A date's slot is therefore (month - 1) *
// 30 + day.
struct Bestaende : buchungs_fixture::Test {
    // Puts the same count into every day slot and appends the holding to the working year. The
    // pointer returned is the very object in that list, so a test can change or compare it
    // afterwards. The account is given by position, and nr() turns it into the number the holding
    // stores.
    static std::shared_ptr<depot_aktie> bestand(int konto, int aktie, double anzahl, int liste = 0)
    {
        auto a = std::make_shared<depot_aktie>();
        a->gehoert_zu_depot = nr(konto);
        a->aktien_nr = aktie;
        a->liste = liste;
        a->gesamt_anzahl = anzahl;
        std::fill(a->anzahl.begin(), a->anzahl.end(), anzahl);
        d().aktien_depot_daten.push_back(a);
        return a;
    }
};

TEST_F(Bestaende, AnzahlAbDemTagUndAusFrueheremJahr)
{
    auto a = bestand(depot, 1, 0.0);
    kurs_datum k;
    k.m_datum = 20240410;
    k.z_kurs = 10.0;
    // z_kurs carries the number of shares here, not a price: 10 shares for 200 leave a count of 10
    // and a purchase price of 200.
    d().datiere_depot_konto_auf(k, 0, 1, -200.0);
    // 10 April is slot 3 * 30 + 10 = 100, so slot 99 is the last one the purchase must leave
    // alone.
    EXPECT_EQ(a->anzahl[99], 0.0);
    EXPECT_EQ(a->anzahl[100], 10.0);
    EXPECT_EQ(a->gesamt_kaufpreis, 200.0);
    // A date before the working year counts from slot 0 on, so the whole year moves down by 10:
    // slot 0 goes from 0 to -10, slot 100 from 10 to 0. The 50 comes off the purchase price.
    k.m_datum = 20231201;
    d().datiere_depot_konto_auf(k, 0, -1, 50.0);
    EXPECT_EQ(a->anzahl[0], -10.0);
    EXPECT_EQ(a->anzahl[100], 0.0);
    EXPECT_EQ(a->gesamt_anzahl, 0.0);
    EXPECT_EQ(a->gesamt_kaufpreis, 150.0);
}

TEST_F(Bestaende, JahreswechselBehaeltBestaendeUndBeobachtungsliste)
{
    auto sieben = bestand(depot, 1, 0.0);
    // Only the last day holds the 7 shares, which shows that the new year starts from slot 360 and
    // spreads that count over all 361 slots.
    sieben->anzahl[360] = 7.0;
    sieben->gesamt_anzahl = 7.0;
    // The sum leaves about 5.6e-17 rather than 0, so a plain comparison with zero would carry the
    // sold holding into the new year.
    bestand(depot, 2, 0.1 + 0.2 - 0.3);  // sold out, a float remainder left
    // Its count is zero as well, but the list number 1 keeps it.
    auto beobachtet = bestand(depot, 3, 0.0, 1);
    auto fremd = bestand(depot, 4, 5.0);
    // This holding drops out despite its 5 shares, because of the account number it carries.
    fremd->gehoert_zu_depot = 999;
    d().richte_depotaktien_fuer_neues_jahr_ein();
    ASSERT_EQ(d().aktien_depot_daten, (std::vector<std::shared_ptr<depot_aktie>>{sieben, beobachtet}));
    EXPECT_EQ(sieben->anzahl, std::vector<double>(361, 7.0));
}

TEST_F(Bestaende, ListenDerDepotsNeuAufgebaut)
{
    auto a = bestand(depot, 1, 1.0);
    auto b = bestand(kasse, 1, 1.0);
    d().konton[kasse]->kontohaus_art = KD::k_typ_invest_konto;
    d().konton[kasse]->aktien_daten = {b};
    // Type 9 is treated as a depot too: its list starts with a holding of another account and must
    // end up empty.
    d().konton[dollar]->kontohaus_art = 9;
    d().konton[dollar]->aktien_daten = {a};
    d().konton[giro]->kontohaus_art = KD::k_typ_depot_konto;
    d().konton[giro]->anzeige_position = -1;
    d().konton[giro]->aktien_daten = {a};
    d().depot_aktien_verteilen();
    EXPECT_EQ(d().konton[depot]->aktien_daten, (std::vector<std::shared_ptr<depot_aktie>>{a}));
    EXPECT_EQ(d().konton[kasse]->aktien_daten.size(), 1u);   // investment account untouched
    EXPECT_TRUE(d().konton[dollar]->aktien_daten.empty());    // a depot without holdings
    EXPECT_EQ(d().konton[giro]->aktien_daten.size(), 1u);    // deleted account untouched
    // The account's list shares its objects with the year's list, so a change made through one is
    // seen through the other.
    d().konton[depot]->aktien_daten[0]->stopp_kurs = 3.0;
    EXPECT_EQ(d().aktien_depot_daten[0]->stopp_kurs, 3.0);
}

TEST_F(Bestaende, OhnePreisjahrBleibtDerBestand)
{
    aktien_fixture::neue_aktie(1, "Ohne Preise");
    auto vorhanden = bestand(depot, 1, 10.0);
    vorhanden->gesamt_kaufpreis = 200.0;
    // Character 7 separates the fields of the share text: share number, count, price, currency and
    // a last field that is 0 for the purchase and 1 for the sale.
    const QChar bel(7);
    index_datum b;
    b.datum = 20240410;
    // A purchase at price 0 of a share without prices, and the removal of a sale from a year without prices.
    b.e_aktien_daten = QString("1") + bel + "5" + bel + "0" + bel + "EUR" + bel + "0" + bel;
    // With no price to work with, the call hands the amount back unchanged and must touch neither
    // the counts nor the purchase price.
    EXPECT_EQ(d().datiere_depot_aktien_auf(b, 0, nr(depot), 100.0), 100.0);
    b.e_aktien_daten = QString("1") + bel + "5" + bel + "20" + bel + "EUR" + bel + "1" + bel;
    b.datum = 20260110;
    EXPECT_EQ(d().datiere_depot_aktien_auf(b, 2, nr(depot), 100.0), 100.0);
    EXPECT_EQ(d().aktien_depot_daten, (std::vector<std::shared_ptr<depot_aktie>>{vorhanden}));
    EXPECT_EQ(vorhanden->anzahl, std::vector<double>(361, 10.0));
    EXPECT_EQ(vorhanden->gesamt_anzahl, 10.0);
    EXPECT_EQ(vorhanden->gesamt_kaufpreis, 200.0);
    // The attempt must not leave an empty price year behind either.
    EXPECT_TRUE(Felder_dim::aktien_daten[0]->kurs.empty());
    EXPECT_EQ(d().konton[depot]->zinsen[0].zinssummen, std::vector<double>(361, 0.0));
}

// --- Valuation ---

struct Bewertung : Bestaende {
    void SetUp() override
    {
        Bestaende::SetUp();
        // The price is 20 up to day 60 and then rises by a cent a day, so day 61 is worth 20.61
        // and day 75 is worth 20.75. Each later day has its own price, which tells a value held
        // from today apart from one computed for that day.
        aktien_fixture::neue_aktie(1, "Aktie").kurs.push_back(aktien_fixture::preisjahr(2024, "EUR", 20.0));
        for (int tag = 61; tag <= 360; ++tag)
            Felder_dim::aktien_daten[0]->kurs[0].kurse[static_cast<std::size_t>(tag)] = 20.0 + tag / 100.0;
        bestand(depot, 1, 10.0);
        // No valuation here gives -1, so a slot still at -1 was not written.
        std::fill(werte(d()).begin(), werte(d()).end(), -1.0);
    }
    // The valuation writes a depot's daily worth into the same day balances that other accounts
    // use for their money.
    static std::vector<double>& werte(KAVELO_daten& j) { return j.konton[depot]->zinsen[0].zinssummen; }
};

TEST_F(Bewertung, AbEinemTagDiesesJahres)
{
    // An investment account is not valued from holdings, so the balance set here has to survive
    // the run.
    d().konton[kasse]->kontohaus_art = KD::k_typ_invest_konto;
    d().konton[kasse]->zinsen[0].zinssummen[70] = 4.0;
    // 1 March is slot 61, the first one written; today, 15 March, is slot 75.
    AV::berechne_neue_depotkonten_summen(20240301);
    EXPECT_EQ(werte(d())[0], -1.0);
    EXPECT_EQ(werte(d())[60], -1.0);
    EXPECT_DOUBLE_EQ(werte(d())[61], 10 * 20.61);
    EXPECT_DOUBLE_EQ(werte(d())[75], 10 * 20.75);
    EXPECT_DOUBLE_EQ(werte(d())[76], 10 * 20.75);  // later days hold today's value
    EXPECT_DOUBLE_EQ(werte(d())[360], 10 * 20.75);
    EXPECT_EQ(d().konton[kasse]->zinsen[0].zinssummen[70], 4.0);
    const std::vector<double> erste = werte(d());
    AV::berechne_neue_depotkonten_summen(20240301);  // a second run gives the same values
    EXPECT_EQ(werte(d()), erste);
    AV::berechne_neue_depotkonten_summen(20240401);  // after today: nothing
    EXPECT_EQ(werte(d()), erste);
}

TEST_F(Bewertung, FremdwaehrungUndUebergangeneBestaende)
{
    d().konton[depot]->waehrung = QStringLiteral("USD");
    // The null entry, the unknown share and the share without a price year must each be skipped
    // without stopping the sum for share 1.
    d().aktien_depot_daten.push_back(nullptr);
    bestand(depot, 99, 5.0);  // no such share
    aktien_fixture::neue_aktie(2, "Ohne Jahr");
    bestand(depot, 2, 5.0);
    AV::depot_summen_eines_depot_berechnen(nr(depot), 20240315);
    // Rounding happens per share, before the count is applied: 25.94 * 10 = 259.40, whereas
    // rounding the total of 259.375 would give another cent value.
    EXPECT_DOUBLE_EQ(werte(d())[75], 10 * 25.94);  // 20.75 EUR at 1.25 is 25.9375, rounded first
}

TEST_F(Bewertung, UeberDenJahreswechsel)
{
    auto alt = jahr(2023);
    alt->konton[depot]->aktien_daten.clear();
    auto a = std::make_shared<depot_aktie>();
    a->gehoert_zu_depot = nr(depot);
    a->aktien_nr = 1;
    std::fill(a->anzahl.begin(), a->anzahl.end(), 2.0);
    alt->aktien_depot_daten.push_back(a);
    std::fill(alt->konton[depot]->zinsen[0].zinssummen.begin(), alt->konton[depot]->zinsen[0].zinssummen.end(), -1.0);
    // The list takes over the year here, so it is reached through the list from now on; the
    // working year stays at index 0.
    Felder_dim::haushalts_daten.push_back(std::move(alt));
    Felder_dim::aktien_daten[0]->kurs.push_back(aktien_fixture::preisjahr(2023, "EUR", 30.0));
    KAVELO_daten& vorjahr = *Felder_dim::haushalts_daten[1];

    // 1 December is slot 331. The run fills 2023 to its end with 2 * 30 = 60 and then goes on into
    // 2024.
    AV::berechne_neue_depotkonten_summen(20231201);
    EXPECT_EQ(werte(vorjahr)[330], -1.0);
    EXPECT_EQ(werte(vorjahr)[331], 60.0);
    EXPECT_EQ(werte(vorjahr)[360], 60.0);
    // Slot 0 takes the closing value of the year before, not 10 shares at this year's price; the
    // year's own holdings count from slot 1.
    EXPECT_EQ(werte(d())[0], 60.0);
    EXPECT_EQ(werte(d())[1], 200.0);
    EXPECT_DOUBLE_EQ(werte(d())[360], 207.5);
}

} // namespace
