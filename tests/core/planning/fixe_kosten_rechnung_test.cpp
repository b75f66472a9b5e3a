// The fixed costs of the standing orders on a private copy of the working year.
#include "core/planning/fixe_kosten_rechnung.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/model/buchungs_fixture.h"

namespace {

using namespace buchungs_fixture;

struct FixeKosten : buchungs_fixture::Test {
    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        // The copier reads the year from the base data, as from a loaded file.
        d().hole_grunddaten(d().uebernehme_grunddaten().section(QLatin1Char('\r'), -1));
        d().speicher_flag = false;
    }
    static void auftrag(int datum, int posten, double betrag, int wiederholung, int ende = 0)
    {
        auto a = buchung(datum, giro, 0, posten, betrag);
        a->dauerauftrags_wiederholung = wiederholung;
        a->datensatz_nummer = ende;
        d().uebernehme_dauerauftrag(a);
        d().speicher_flag = d().dauer_speicher_flag = false;
    }
    static double monat(KAVELO_daten& k, int posten, int m) { return k.monat_out_bin(KD::k_haus, posten, m, QString()); }
};

TEST_F(FixeKosten, GanzesJahrAbErstemJanuarIstGenauDasKalenderjahr)
{
    auftrag(20240320, miete, 100.0, 1);
    Fixe_kosten_rechnung r(d());
    ASSERT_EQ(r.berechnung_durchfuehren(true, QStringLiteral("1.1.2024")), QString());
    EXPECT_EQ(r.start_datum(), 20240100);
    EXPECT_EQ(r.end_datum(), 20250100);
    KAVELO_daten& k = r.kopie();
    EXPECT_EQ(monat(k, miete, 1), 0.0);   // nothing runs backwards
    EXPECT_EQ(monat(k, miete, 3), -100.0);
    EXPECT_EQ(monat(k, miete, 12), -100.0);
    EXPECT_EQ(monat(k, miete, 0), -1000.0);  // March to December 2024, January 2025 lies beyond E
}

TEST_F(FixeKosten, MitteMaerzFuelltDenMaerzAusZweiJahren)
{
    auftrag(20240310, miete, 10.0, 1);  // 10 March 2024 lies before the typed date
    auftrag(20240320, miete, 1.0, 1);
    Fixe_kosten_rechnung r(d());
    ASSERT_EQ(r.berechnung_durchfuehren(true, QStringLiteral("15.3.2024")), QString());
    EXPECT_EQ(r.start_datum(), 20240314);
    EXPECT_EQ(r.end_datum(), 20250314);
    KAVELO_daten& k = r.kopie();
    EXPECT_EQ(monat(k, miete, 3), -11.0);  // 20 March 2024 and 10 March 2025
    EXPECT_EQ(monat(k, miete, 4), -11.0);
    EXPECT_EQ(monat(k, miete, 0), -132.0);
}

TEST_F(FixeKosten, EinnahmenUndTaeglicheAuftraege)
{
    auftrag(20240101, gehalt, 3000.0, 1);
    auftrag(20240601, miete, 2.0, -1, 20240610);  // daily, ten days
    Fixe_kosten_rechnung r(d());
    ASSERT_EQ(r.berechnung_durchfuehren(true, QStringLiteral("1.1.2024")), QString());
    EXPECT_EQ(monat(r.kopie(), gehalt, 12), 3000.0);
    EXPECT_EQ(monat(r.kopie(), gehalt, 0), 36000.0);
    EXPECT_EQ(monat(r.kopie(), miete, 6), -20.0);
    EXPECT_EQ(monat(r.kopie(), 1, 0), 36000.0);  // the income total
}

TEST_F(FixeKosten, RestjahrAddiertZuDenSummenDesJahres)
{
    d().monat_in_bin(KD::k_haus, miete, 2, QString(), -50.0);
    d().monat_in_bin(KD::k_haus, miete, 0, QString(), -50.0);
    auftrag(20240401, miete, 100.0, 1);
    Fixe_kosten_rechnung r(d());
    // The date field is ignored for the rest of the year.
    ASSERT_EQ(r.berechnung_durchfuehren(false, QStringLiteral("Unsinn")), QString());
    EXPECT_EQ(monat(r.kopie(), miete, 2), -50.0);
    EXPECT_EQ(monat(r.kopie(), miete, 4), -100.0);
    EXPECT_EQ(monat(r.kopie(), miete, 0), -950.0);
}

TEST_F(FixeKosten, FalschesDatumAendertNichts)
{
    auftrag(20240320, miete, 100.0, 1);
    Fixe_kosten_rechnung r(d());
    EXPECT_EQ(r.berechnung_durchfuehren(true, QStringLiteral("45.99.2024")), QStringLiteral("M001"));
    EXPECT_FALSE(r.berechnet());
    ASSERT_EQ(r.kopie().dauerauftraegen.size(), 1u);
    EXPECT_EQ(r.kopie().dauerauftraegen[0]->datum, 20240320);
    EXPECT_EQ(monat(r.kopie(), miete, 0), 0.0);
}

TEST_F(FixeKosten, DasArbeitsjahrUndDasVorjahrBleibenUnberuehrt)
{
    auftrag(20231215, miete, 7.0, 1);  // due in the year before the working year
    auftrag(20240320, miete, 100.0, 1);
    auto vorjahr = jahr(2023);
    KAVELO_daten* vorjahr_zeiger = vorjahr.get();
    Felder_dim::haushalts_daten.push_back(std::move(vorjahr));
    d().voriges_jahr = vorjahr_zeiger;
    d().voriges_jahr_geladen = true;
    const int buchungsnr = d().naechste_buchungsnr;
    const std::size_t jahre = Felder_dim::haushalts_daten.size();

    Fixe_kosten_rechnung r(d());
    ASSERT_EQ(r.berechnung_durchfuehren(true, QStringLiteral("1.12.2023")), QString());
    EXPECT_NE(r.kopie().voriges_jahr, vorjahr_zeiger);
    EXPECT_TRUE(r.kopie().index_feld.empty());
    // 15 December 2023 went to the copy's own previous year; January to November 2024 count.
    EXPECT_EQ(monat(r.kopie(), miete, 12), 0.0);
    EXPECT_EQ(monat(r.kopie(), miete, 0), -977.0);

    EXPECT_EQ(d().naechste_buchungsnr, buchungsnr);
    EXPECT_EQ(Felder_dim::haushalts_daten.size(), jahre);
    EXPECT_EQ(vorjahr_zeiger->monat_out_bin(KD::k_haus, miete, 0, QString()), 0.0);
    EXPECT_FALSE(vorjahr_zeiger->speicher_flag);
    EXPECT_FALSE(d().speicher_flag);
    EXPECT_FALSE(d().dauer_speicher_flag);
    EXPECT_EQ(d().dauerauftraegen[0]->datum, 20231215);
    EXPECT_EQ(d().monat_out_bin(KD::k_haus, miete, 0, QString()), 0.0);
    EXPECT_TRUE(d().index_feld.empty());
}

TEST_F(FixeKosten, AuftraegeOhneBestehendenPostenFallenWeg)
{
    auftrag(20240320, miete, 100.0, 1);
    auto a = buchung(20240320, giro, 0, miete, 5.0);
    a->haushaltstyp = 999;
    a->dauerauftrags_wiederholung = 1;
    d().uebernehme_dauerauftrag(a);
    Fixe_kosten_rechnung r(d());
    EXPECT_EQ(r.kopie().dauerauftraegen.size(), 1u);
    EXPECT_EQ(r.kopie().dauerauftraegen[0]->q_konto, 0);
    EXPECT_EQ(d().dauerauftraegen.size(), 2u);
    auto kopie = r.kopie_abgeben();
    EXPECT_TRUE(kopie->fixe_kosten_flag);
}

} // namespace
