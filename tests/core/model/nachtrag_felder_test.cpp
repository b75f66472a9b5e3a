// Field writers and the text reader with a currency code: amounts are converted between the
// given currency and the item's currency at today's rate, rounded to two decimals.
#include "jahr_fixture.h"
#include "support/waehrungs_fixture.h"

#include <algorithm>

namespace {

namespace KD = Konstanten_definitionen;

// Home EUR; USD at 1.6 and CHF at 1.5 per euro today. Account 1 keeps EUR, account 2 USD;
// household item 2 is in the household currency EUR.
struct FeldzugriffFremdwaehrung : waehrungs_fixture::Test {
    KAVELO_daten* d = nullptr;

    void SetUp() override
    {
        waehrungs_fixture::Test::SetUp();
        drei_waehrungen();
        waehrung(1).aktueller_umrechnungskurs = 1.6;
        std::fill(waehrung(1).kurs[0].kurse.begin(), waehrung(1).kurs[0].kurse.end(), 1.6);
        std::fill(waehrung(2).kurs[0].kurse.begin(), waehrung(2).kurs[0].kurse.end(), 1.5);
        Felder_dim::haushalts_daten.front() = jahr_fixture::neues_jahr(1, 2, 2024);
        d = Felder_dim::haushalts_daten.front().get();
        d->aktuelles_jul_datum = 75;
        d->konton[2]->waehrung = QStringLiteral("USD");
    }
    Konto_haushaltsdaten& konto(int i) { return *d->konton[static_cast<std::size_t>(i)]; }
    Konto_haushaltsdaten& haus() { return *d->haushaltn[2]; }
};

TEST_F(FeldzugriffFremdwaehrung, ZahlschreiberRechnetInDieKontowaehrung)
{
    struct Fall {
        int konto;
        int position;
        const char* waehrung;
        double wert;
        double erwartet;
    };
    const Fall faelle[] = {
        {1, 0, "USD", 100.0, 62.5},     // 100 / 1.6
        {1, 5, "usd", 12.345, 7.72},    // 7.715625, rounded
        {1, 13, "USD", 16.0, 10.0},     // interest record negative_zinssummen(0)
        {2, 0, "EUR", 10.005, 16.01},   // 16.008, rounded
        {2, 3, "CHF", 30.0, 32.0},      // 30 CHF = 20 EUR = 32 USD
        {2, 4, "usd", 12.345, 12.345},  // own currency: unchanged, unrounded
    };
    for (const Fall& f : faelle) {
        d->speicher_flag = false;
        d->monat_in_bin(KD::k_konto, f.konto, f.position, QString::fromUtf8(f.waehrung), f.wert);
        const double gespeichert = f.position < 13 ? konto(f.konto).monats_summen[static_cast<std::size_t>(f.position)]
                                                   : konto(f.konto).zinsen[0].negative_zinssummen[0];
        EXPECT_DOUBLE_EQ(gespeichert, f.erwartet) << f.konto << " " << f.position << " " << f.waehrung;
        EXPECT_TRUE(d->speicher_flag);
    }

    // Household items are in the household currency.
    d->monat_in_bin(KD::k_haus, 2, 3, QStringLiteral("USD"), 40.0);
    EXPECT_DOUBLE_EQ(haus().monats_summen[3], 25.0);
    // Sub-item rows too.
    d->monat_in_bin(2, 2, 5, QStringLiteral("USD"), 8.0);
    EXPECT_DOUBLE_EQ(haus().untertypsummen[0][5], 5.0);

    // A rate and a car total are never converted.
    d->monat_in_bin(KD::k_konto, 1, KD::k_pos_kto_zinssatz1, QStringLiteral("USD"), 4.25);
    EXPECT_DOUBLE_EQ(konto(1).zinsen[0].zinssatz[0], 4.25);
    d->monat_in_bin(KD::k_haus, 2, KD::k_pos_haus_km_stand_gesamt, QStringLiteral("USD"), 1000.0);
    EXPECT_DOUBLE_EQ(haus().km_gesamt, 1000.0);
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
}

TEST_F(FeldzugriffFremdwaehrung, TextschreiberRechnetInDieKontowaehrung)
{
    d->monat_in(KD::k_konto, 1, 0, QStringLiteral("USD"), QStringLiteral("100"));
    EXPECT_DOUBLE_EQ(konto(1).monats_summen[0], 62.5);
    d->monat_in(KD::k_konto, 1, 7, QStringLiteral("USD"), QStringLiteral("12.345"));
    EXPECT_DOUBLE_EQ(konto(1).monats_summen[7], 7.72);
    d->monat_in(KD::k_konto, 1, KD::k_pos_kto_gesamt_gutzinsen, QStringLiteral("USD"), QStringLiteral("-8"));
    EXPECT_DOUBLE_EQ(konto(1).zinsen[0].positive_gesamt_zinsen, -5.0);
    d->monat_in(KD::k_konto, 2, 1, QStringLiteral("EUR"), QStringLiteral("10.005"));
    EXPECT_DOUBLE_EQ(konto(2).monats_summen[1], 16.01);
    d->monat_in(KD::k_konto, 2, 2, QStringLiteral("USD"), QStringLiteral("12.345"));
    EXPECT_DOUBLE_EQ(konto(2).monats_summen[2], 12.345);
    d->monat_in(KD::k_haus, 2, 4, QStringLiteral("CHF"), QStringLiteral("30"));
    EXPECT_DOUBLE_EQ(haus().monats_summen[4], 20.0);

    // Non-money positions take the text as it is.
    d->monat_in(KD::k_konto, 1, KD::k_pos_kto_zinssatz2, QStringLiteral("USD"), QStringLiteral("4.25"));
    EXPECT_DOUBLE_EQ(konto(1).zinsen[0].zinssatz[1], 4.25);
    d->monat_in(KD::k_konto, 1, KD::k_pos_kto_zinsperiode, QStringLiteral("USD"), QStringLiteral("3"));
    EXPECT_EQ(konto(1).zinsen[0].zins_periode, 3);
    EXPECT_EQ(konto(1).waehrung, QStringLiteral("EUR"));
}

TEST_F(FeldzugriffFremdwaehrung, TextleserRechnetInDieGewuenschteWaehrung)
{
    haus().monats_summen[3] = 62.5;
    EXPECT_EQ(d->monat_out(KD::k_haus, 2, 3, QStringLiteral("USD")), QStringLiteral("100.00"));
    EXPECT_EQ(d->monat_out(KD::k_haus, 2, 3, QStringLiteral("eur")), QStringLiteral("62.50"));
    EXPECT_EQ(d->monat_out(KD::k_haus, 2, 3, QString()), QStringLiteral("62.50"));
    // The stored value is rounded to cents before the conversion: 62.50, not 62.504, times 1.6.
    haus().monats_summen[3] = 62.504;
    EXPECT_EQ(d->monat_out(KD::k_haus, 2, 3, QStringLiteral("USD")), QStringLiteral("100.00"));
    // A sub-item row through the household currency: 20 EUR = 30 CHF.
    haus().untertypsummen[1][6] = 20.0;
    EXPECT_EQ(d->monat_out(3, 2, 6, QStringLiteral("CHF")), QStringLiteral("30.00"));

    // A USD account read in EUR: interest sum and month-end balance.
    konto(2).zinsen[0].negative_zinssummen[0] = 16.0;
    EXPECT_EQ(d->monat_out(KD::k_konto, 2, 13, QStringLiteral("EUR")), QStringLiteral("10.00"));
    std::fill(konto(2).zinsen[0].zinssummen.begin(), konto(2).zinsen[0].zinssummen.end(), 100.0);
    EXPECT_EQ(d->monat_out(KD::k_konto, 2, 1, QStringLiteral("EUR")), QStringLiteral("62.50"));
    EXPECT_EQ(d->monat_out(KD::k_konto, 2, 1, QStringLiteral("USD")), QStringLiteral("100.00"));
    EXPECT_EQ(d->monat_out(KD::k_konto, 2, 1, QStringLiteral("CHF")), QStringLiteral("93.75"));

    // Sums of all credits and the currency code stay as stored.
    konto(2).summe_aller_gutschriften = 16.0;
    EXPECT_EQ(d->monat_out(KD::k_konto, 2, KD::k_pos_Kto_summen_aller_gutschriften, QStringLiteral("EUR")),
              QStringLiteral("16.00"));
    EXPECT_EQ(d->monat_out(KD::k_konto, 2, KD::k_pos_kto_waehrung, QStringLiteral("EUR")), QStringLiteral("USD"));
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
}

} // namespace
