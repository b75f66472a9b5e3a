// The daily price list: periods, day rows, and taking typed prices over with the immediate
// adjustment of the depot accounts.
#include "core/model/buchungs_fixture.h"
#include "core/finance/kurs_tage.h"
#include "core/finance/kurs_meldung.h"

namespace {

using namespace buchungs_fixture;
using aktien_fixture::neue_aktie;
using aktien_fixture::preisjahr;

// One share at a flat 10 EUR, with 2024 at kurs[0] and 2023 at kurs[1]. Day indexes count 30 days
// to a month: (month - 1) * 30 + day.
struct Kurstage : buchungs_fixture::Test {
    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        KD::initiere_datum();
        Aktien& a = neue_aktie(1, "Basis", "DE1");
        a.waehrung = "EUR";
        a.erstes_einrichtungsdatum = 20200101;
        a.kurs.push_back(preisjahr(2024, "EUR", 10.0));
        a.kurs.push_back(preisjahr(2023, "EUR", 10.0));
    }
    // Adds a holding with the same count on each day. A konto of 0 or less files it under depot
    // 999, which belongs to no account; liste 1 puts it on the watch list.
    static std::shared_ptr<depot_aktie> bestand(int konto, double anzahl, int liste = 0)
    {
        auto h = std::make_shared<depot_aktie>();
        h->aktien_nr = 1;
        h->gehoert_zu_depot = konto > 0 ? nr(konto) : 999;
        h->liste = liste;
        std::fill(h->anzahl.begin(), h->anzahl.end(), anzahl);
        d().aktien_depot_daten.push_back(h);
        return h;
    }
    static std::vector<double>& werte(int konto) { return d().konton[static_cast<std::size_t>(konto)]->zinsen[0].zinssummen; }
};

TEST_F(Kurstage, TageszeilenJeMonat)
{
    struct Fall {
        int aktie, monat, jahr, zeilen;
        const char* letzte;
    };
    const Fall faelle[] = {
        {0, 3, 2023, 30, "30/31"}, {0, 4, 2023, 30, "30"}, {0, 2, 2024, 29, "29"}, {-1, 2, 2025, 28, "28"},
        {0, 3, 2024, 15, "15"},     // today's month with a share: up to the working year's day
        {-1, 3, 2024, 30, "30/31"}, // without a share all days
    };
    // Day 75 is 2 * 30 + 15, the 15th of March.
    d().aktuelles_jul_datum = 75;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(f.monat).arg(f.jahr).toStdString());
        const kurs_tage::Tagesliste t = kurs_tage::tagesliste(f.aktie, f.monat, f.jahr);
        ASSERT_EQ(t.tage.size(), f.zeilen);
        EXPECT_EQ(t.tage.front(), "01");
        EXPECT_EQ(t.tage.back(), f.letzte);
        // Without a share there are day rows but no prices, and the heading is the plain one.
        EXPECT_EQ(t.kurse.size(), f.aktie < 0 ? 0 : f.zeilen);
        EXPECT_EQ(t.kopf_kurs, f.aktie < 0 ? "Kurs" : "aktueller Kurs");
    }
    // Day 90 is the last of the month's 30 slots, so the closing row stands for the 30th and 31st
    // together.
    d().aktuelles_jul_datum = 90;
    EXPECT_EQ(kurs_tage::tagesliste(0, 3, 2024).tage.back(), "30/31");
}

TEST_F(Kurstage, ZeitraeumeBisHeuteUndDasVorjahrNurFuerAeltereAktien)
{
    const auto zeilen = kurs_tage::zeitraum_zeilen(0, 3);
    // Three months of 2024 back from March plus twelve of 2023, newest first; index 3 is December
    // and index 14 January of 2023.
    ASSERT_EQ(zeilen.size(), 15u);
    EXPECT_EQ(zeilen[0].text, "März 2024");
    EXPECT_EQ(zeilen[3].text, "Dezember 2023");
    EXPECT_EQ(zeilen[14].monat, 1);
    // A share set up in the working year has no earlier prices to show, so the twelve months of
    // 2023 drop out.
    aktie(0).erstes_einrichtungsdatum = 20240105;
    EXPECT_EQ(kurs_tage::zeitraum_zeilen(0, 3).size(), 3u);
    EXPECT_EQ(kurs_tage::zeitraum_zeilen(-1, 3).size(), 3u);
}

TEST_F(Kurstage, GetippteKurseWerdenGeprueftBevorEtwasGeschriebenWird)
{
    aktie(0).kurs[0].kurse[62] = 12.3456;
    const kurs_tage::Tagesliste t = kurs_tage::tagesliste(0, 3, 2024);
    EXPECT_EQ(t.kurse[1], "12.35");
    // The wrong text sits in row 4, after a valid change in row 0. Day 61 keeping its 10.0 shows
    // that all rows are checked before the first is written.
    for (const char* falsch : {"1.234.56", "12.123456", "12a", ""}) {
        SCOPED_TRACE(falsch);
        QStringList ein = t.kurse;
        ein[0] = "11";
        ein[4] = QString::fromUtf8(falsch);
        const kurs_tage::Uebernahme u = kurs_tage::uebernehme_neue_eingaben(0, 3, 2024, t.kurse, ein);
        EXPECT_EQ(u.fehler_nr, "M002");
        EXPECT_EQ(u.fehler_zeile, 4);
        EXPECT_EQ(aktie(0).kurs[0].kurse[61], 10.0);
    }
    // The windows that show prices hear of a take-over that wrote some, once.
    int gehoert = 0;
    const kurs_meldung::Empfang empfang([&gehoert] { ++gehoert; });
    // Old and new texts are the same, so nothing is written and no listener is called.
    kurs_tage::uebernehme_neue_eingaben(0, 3, 2024, t.kurse, t.kurse);
    EXPECT_EQ(gehoert, 0);
    QStringList ein = t.kurse;
    ein[0] = "12,5";
    ein[2] = "-3";
    // Rows are compared as text with what was shown. Row 1 still reads "12.35" and is skipped;
    // writing it back would cut the stored 12.3456 to two decimals.
    const kurs_tage::Uebernahme u = kurs_tage::uebernehme_neue_eingaben(0, 3, 2024, t.kurse, ein);
    EXPECT_EQ(gehoert, 1);
    ASSERT_TRUE(u.ok());
    EXPECT_EQ(u.geschrieben, 2);
    EXPECT_EQ(aktie(0).kurs[0].kurse[61], 12.5);
    EXPECT_EQ(aktie(0).kurs[0].kurse[63], -3.0);
    EXPECT_EQ(aktie(0).kurs[0].kurse[62], 12.3456);  // untouched row keeps its precision
}

TEST_F(Kurstage, DepotKontenAendernSichUmAnzahlMalAenderung)
{
    d().konton[dollar]->kontohaus_art = KD::k_typ_depot_konto;
    d().konton[kasse]->kontohaus_art = KD::k_typ_depot_konto;
    bestand(depot, 10.0);
    bestand(kasse, 5.0);
    bestand(dollar, 4.0);
    // This holding and the next must not be adjusted, which leaves 3 of the 5.
    bestand(depot, 100.0, 1);  // watch list
    bestand(-1, 7.0);          // depot not found
    fenster_oeffnen();
    Felder_dim::anzahl_auflistungs_fenster = 1;
    const kurs_tage::Tagesliste t = kurs_tage::tagesliste(0, 2, 2024);
    QStringList ein = t.kurse;
    ein[9] = "12";  // 10 February, day number 40
    const kurs_tage::Uebernahme u = kurs_tage::uebernehme_neue_eingaben(0, 2, 2024, t.kurse, ein);
    ASSERT_TRUE(u.ok());
    EXPECT_EQ(u.holdings, 3);
    // Count times price change: 10 x (12 - 10) = 20, and 5 x 2 = 10 for kasse. The 100 watched
    // shares would have added another 200.
    EXPECT_DOUBLE_EQ(werte(depot)[40], 20.0);
    EXPECT_DOUBLE_EQ(werte(kasse)[40], 10.0);
    // A typed price applies to its own day; the following day's value stays as it was.
    EXPECT_DOUBLE_EQ(werte(depot)[41], 0.0);
    EXPECT_DOUBLE_EQ(werte(dollar)[40], 10.0);  // 4 x (15 - 12.5) USD
    // Three accounts change, yet the timer is started once for the whole take-over.
    EXPECT_EQ(fenster.timer_starts, 1);
    EXPECT_EQ(aktie(0).aktueller_kurs, 10.0);  // today (day 75) unchanged
}

TEST_F(Kurstage, VorjahrAendertDenAktuellenKursNicht)
{
    const kurs_tage::Tagesliste t = kurs_tage::tagesliste(0, 3, 2024);
    QStringList ein = t.kurse;
    // Row 14 is 15 March, the current day, so this entry also becomes the current price.
    ein[14] = "20";
    kurs_tage::uebernehme_neue_eingaben(0, 3, 2024, t.kurse, ein);
    EXPECT_EQ(aktie(0).aktueller_kurs, 20.0);
    const kurs_tage::Tagesliste v = kurs_tage::tagesliste(0, 5, 2023);
    ein = v.kurse;
    ein[0] = "30";
    kurs_tage::uebernehme_neue_eingaben(0, 5, 2023, v.kurse, ein);
    // 1 May is 4 * 30 + 1 = 121, in the table for 2023.
    EXPECT_EQ(aktie(0).kurs[1].kurse[121], 30.0);
    EXPECT_EQ(aktie(0).aktueller_kurs, 20.0);
    EXPECT_EQ(fenster.timer_starts, 0);
}

TEST_F(Kurstage, JahrOhneTabelleWirdVorDemSchreibenAngelegt)
{
    // Removes the 2024 table and leaves the one for 2023, so the list has to fall back on the
    // current price of 9.
    aktie(0).kurs.erase(aktie(0).kurs.begin());
    aktie(0).aktueller_kurs = 9.0;
    const kurs_tage::Tagesliste t = kurs_tage::tagesliste(0, 1, 2024);
    ASSERT_EQ(t.kurse.value(0), "9.00");
    QStringList ein = t.kurse;
    ein[1] = "11";
    ASSERT_TRUE(kurs_tage::uebernehme_neue_eingaben(0, 1, 2024, t.kurse, ein).ok());
    // The new table is appended behind the one for 2023. It is filled with the current price
    // first, so 2 January holds the typed 11 and the day after still has 9.
    const kurs_daten_neu& neu = aktie(0).kurs.back();
    EXPECT_EQ(neu.jahr, 2024);
    EXPECT_EQ(neu.kurse[2], 11.0);
    EXPECT_EQ(neu.kurse[3], 9.0);
}

} // namespace
