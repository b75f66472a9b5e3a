// The depots offered and their holdings rows; stop and sell prices of a holding.
#include "core/model/buchungs_fixture.h"

#include "core/finance/depot_bestand.h"

#include <QLocale>

namespace {

using namespace buchungs_fixture;
namespace DB = depot_bestand;

struct Depotbestand : buchungs_fixture::Test {
    // The base set-up runs first, then the C locale is chosen so that prices appear with a decimal
    // point whatever the system uses.
    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        QLocale::setDefault(QLocale::c());
    }
    // Creates a holding in the account depot and stores it in the shared data. The returned
    // pointer refers to the same object, so a test can still change it afterwards.
    static std::shared_ptr<depot_aktie> eintrag(int aktie, double anzahl, int liste = 0, double kaufpreis = 0.0)
    {
        auto a = std::make_shared<depot_aktie>();
        a->gehoert_zu_depot = nr(depot);
        a->aktien_nr = aktie;
        a->liste = liste;
        a->gesamt_anzahl = anzahl;
        a->gesamt_kaufpreis = kaufpreis;
        a->datum_des_ersten_kaufs = 20240105;
        d().aktien_depot_daten.push_back(a);
        return a;
    }
};

TEST_F(Depotbestand, OffersAccountsOfTypeSevenUpWithinTheDisplayRange)
{
    // The type and the display position both have to fit. Position 65534 is still offered, while
    // 65535 and 0 exclude an account even though its type would qualify.
    d().konton[kasse]->kontohaus_art = KD::k_typ_invest_konto;
    d().konton[kasse]->anzeige_position = 65534;
    d().konton[dollar]->kontohaus_art = KD::k_typ_depot_konto;
    d().konton[dollar]->anzeige_position = 65535;
    d().konton[giro]->kontohaus_art = KD::k_typ_depot_konto;
    d().konton[giro]->anzeige_position = 0;
    auto a = eintrag(1, 5.0);
    auto fremd = eintrag(1, 5.0);
    fremd->gehoert_zu_depot = nr(kasse);
    const auto depots = DB::depots_anbieten(d());
    ASSERT_EQ(depots.size(), 2u);
    EXPECT_EQ(depots[0], d().konton[kasse].get());
    EXPECT_EQ(depots[1], d().konton[depot].get());
    // Offering the depots also sorts the holdings into each account's aktien_daten according to
    // gehoert_zu_depot.
    EXPECT_EQ(depots[1]->aktien_daten, (std::vector<std::shared_ptr<depot_aktie>>{a}));
    EXPECT_EQ(depots[0]->aktien_daten, (std::vector<std::shared_ptr<depot_aktie>>{fremd}));
}

TEST_F(Depotbestand, RowsShowHoldingsAboveATenthWithValueAndChange)
{
    aktien_fixture::neue_aktie(7, "Alpha").aktueller_kurs = 100.0;
    eintrag(7, 0.0, 1);                 // watched
    eintrag(7, 0.1);                    // sold out
    eintrag(7, 20.0, 0, 1500.0);        // value 2000
    eintrag(7, 0.11);
    eintrag(99, 12.25, 0, 10.0);        // share not registered
    // This call has to come first, because bestandszeilen reads the holdings it puts into the
    // account.
    DB::depots_anbieten(d());
    const auto zeilen = DB::bestandszeilen(*d().konton[depot], false);
    // Three of five holdings remain: the watched one and the one with exactly 0.1 shares are
    // dropped, while 0.11 is kept.
    ASSERT_EQ(zeilen.size(), 3u);
    // The key carries the index in the full holdings list, not the row number, so the first row
    // has 2 and still leads back to its holding after the others were skipped.
    EXPECT_EQ(zeilen[0].zellen[9], "2;");
    // The value is 20 shares at 100.00, which is 2000; the gain of 500 on a purchase price of 1500
    // gives 33.33 %.
    EXPECT_EQ(zeilen[0].zellen[6], "33.33 %");
    EXPECT_EQ(zeilen[0].zellen[5], "2000.00");
    EXPECT_EQ(zeilen[0].zellen[4], "100.00");
    EXPECT_EQ(zeilen[0].zellen[3], "1500.00");
    EXPECT_EQ(zeilen[0].zellen[2], Felder_dim::datumf->datum_zu_textdatum(20240105));
    EXPECT_EQ(zeilen[1].position, 3);
    EXPECT_EQ(zeilen[2].zellen[0], "");
    EXPECT_EQ(zeilen[2].zellen[1], "12");
    EXPECT_EQ(zeilen[2].zellen[6], "");  // no value, no change
    // The flag switches the share count from whole numbers to three decimals: 12.25 is shown as
    // "12" without it and as "12.250" with it.
    EXPECT_EQ(DB::bestandszeilen(*d().konton[depot], true)[2].zellen[1], "12.250");
    // In percent of the purchase price: a loss never passes 100 %.
    for (const auto& [wert, preis, text] : {std::tuple{1000.0, 1500.0, "-33.33 %"}, std::tuple{29.2, 260.0, "-88.77 %"},
                                            std::tuple{0.0, 260.0, ""}, std::tuple{29.2, 0.0, ""},
                                            std::tuple{520.0, 260.0, "100.00 %"}})
        EXPECT_EQ(DB::veraenderung(wert, preis), QString::fromLatin1(text)) << wert << " " << preis;
    // The key has two parts separated by a semicolon, and an empty part reads as 0.
    EXPECT_EQ(DB::schluessel_teil(";3", 1), 0);
    EXPECT_EQ(DB::schluessel_teil(";3", 2), 3);
}

TEST_F(Depotbestand, OnlyThePriceTakesTheSystemsDecimalSeparator)
{
    aktien_fixture::neue_aktie(7, "Alpha").aktueller_kurs = 45.5;
    eintrag(7, 20.0, 0, 953.9)->stopp_kurs = 40.25;
    DB::depots_anbieten(d());
    for (const auto& [ort, kurs] : {std::pair{QLocale::c(), "45.50"}, std::pair{QLocale(QLocale::German, QLocale::Germany), "45,50"}}) {
        QLocale::setDefault(ort);
        const auto zeilen = DB::bestandszeilen(*d().konton[depot], true);
        ASSERT_EQ(zeilen.size(), 1u);
        const auto& z = zeilen[0].zellen;
        // Just the fourth value, the price, changes between "45.50" and "45,50". The value is 20
        // times 45.5, or 910, which lies 43.90 below the purchase price of 953.90 and gives -4.60
        // %.
        EXPECT_EQ(QStringList({z[1], z[3], z[4], z[5], z[6], z[7]}),
                  QStringList({"20.000", "953.90", QString::fromLatin1(kurs), "910.00", "-4.60 %", "40.25"}))
            << ort.name().toStdString();
    }
    // The loop ends with the German locale as default, so it is put back before other tests run.
    QLocale::setDefault(QLocale::c());
}

TEST_F(Depotbestand, StopAndSellPricesAreStoredInTheHoldingsCurrency)
{
    auto h = eintrag(1, 5.0);
    h->waehrung = QStringLiteral("EUR");
    // Comma and point are both accepted as the decimal sign, while the returned text uses the
    // point.
    auto r = DB::zusatzdaten_uebernehmen(d(), *h, QStringLiteral("130,25"), QStringLiteral("EUR"),
                                         QStringLiteral("95.5"), QStringLiteral("EUR"));
    EXPECT_EQ(r.fehler, "");
    EXPECT_EQ(h->verkaufs_kurs, 130.25);
    EXPECT_EQ(h->stopp_kurs, 95.5);
    EXPECT_EQ(r.verkaufs_kurs, "130.25");
    EXPECT_TRUE(d().speicher_flag);

    r = DB::zusatzdaten_uebernehmen(d(), *h, QStringLiteral("125"), QStringLiteral("USD"), QStringLiteral("1"),
                                    QStringLiteral("EUR"));
    EXPECT_EQ(h->verkaufs_kurs, 100.0);  // 125 USD at 1.25
    EXPECT_EQ(h->stopp_kurs, 1.0);

    // One invalid price keeps both from being stored. In the last case the sell price 5 is valid,
    // yet it stays at 100.0 because the stop price "x" fails, so both have to be checked before
    // either is written.
    for (const auto& [verkauf, stopp] : {std::pair{"", "5"}, std::pair{"1,2,3", "5"}, std::pair{"5", "x"}}) {
        r = DB::zusatzdaten_uebernehmen(d(), *h, QString::fromLatin1(verkauf), QStringLiteral("EUR"),
                                        QString::fromLatin1(stopp), QStringLiteral("EUR"));
        EXPECT_EQ(r.fehler, "M002");
        EXPECT_EQ(h->verkaufs_kurs, 100.0);
        EXPECT_EQ(h->stopp_kurs, 1.0);
    }
}

} // namespace
