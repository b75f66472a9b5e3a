// The share line "A" and the depot holding line "X".
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/app/programmzustand.h"
#include "core/model/daten_wandlung_aktien.h"

#include <gtest/gtest.h>
#include "support/steuerzeichen.h"

namespace {

namespace DW = daten_wandlung;
using steuerzeichen::k_tab;
using steuerzeichen::k_bs;
using steuerzeichen::k_stx;
using steuerzeichen::k_soh;

// The sample share, with prices 10.00, 10.01 and so on that fit into two decimals, so the round
// trip can be compared slot by slot.
Aktien aktie() {
    Aktien a;
    a.aktien_nr = 4;
    a.erstes_einrichtungsdatum = 20100104;
    a.name = QStringLiteral("Muster AG");
    a.isin = QStringLiteral("DE0001234567");
    a.aktueller_kurs = 12.34;
    a.waehrung = QStringLiteral("EUR");
    a.anzahl_nutzer = 2;
    a.wkn = QStringLiteral("123456");
    a.Symbol = QStringLiteral("MUS");
    kurs_daten_neu k;
    k.jahr = 2024;
    k.waehrung = QStringLiteral("EUR");
    for (std::size_t i = 0; i < k.kurse.size(); ++i)
        k.kurse[i] = 10.0 + static_cast<double>(i) / 100.0;
    a.kurs.push_back(k);
    kurs_daten_neu zweite = k;
    // A second entry for the same year with other prices: the writer must take the first match,
    // and a 99.0 read back would show that it took the wrong one.
    zweite.kurse.assign(361, 99.0);
    a.kurs.push_back(zweite);
    return a;
}

TEST(Aktienzeile, HinUndZurueck) {
    const Aktien a = aktie();
    const QString zeile = DW::wandele_daten_out_aktien(a, 2024);
    // A number is a plus sign, the count of decimals, the whole part in hex and the decimals in
    // hex, padded to a fixed width: 12.34 is +2C22, from 2, C = 12 and 22 = 34; 10.00 is +2A00.
    EXPECT_TRUE(zeile.startsWith(
        QStringLiteral("A\t4\t20100104\tMuster AG\tDE0001234567\t+2C22;EUR\t2\t0\t123456\tMUS\t\t") + k_bs +
        QStringLiteral("2024\tEUR\t+2A00\t")));
    EXPECT_TRUE(zeile.endsWith(QStringLiteral("\t") + k_stx + k_bs + k_soh));
    const auto r = DW::wandele_daten_in_aktien(zeile);
    EXPECT_EQ(r->aktien_nr, 4);
    EXPECT_EQ(r->erstes_einrichtungsdatum, 20100104);
    EXPECT_EQ(r->name, a.name);
    EXPECT_EQ(r->isin, a.isin);
    EXPECT_DOUBLE_EQ(r->aktueller_kurs, 12.34);
    EXPECT_EQ(r->waehrung, a.waehrung);
    EXPECT_EQ(r->anzahl_nutzer, 2);
    EXPECT_EQ(r->wkn, a.wkn);
    EXPECT_EQ(r->Symbol, a.Symbol);
    ASSERT_EQ(r->kurs.size(), 1u);
    EXPECT_EQ(r->kurs[0].jahr, 2024);
    EXPECT_EQ(r->kurs[0].waehrung, QStringLiteral("EUR"));
    ASSERT_EQ(r->kurs[0].kurse.size(), 361u); // the first price year of that year
    for (std::size_t i = 0; i < 361; ++i)
        EXPECT_NEAR(r->kurs[0].kurse[i], a.kurs[0].kurse[i], 1e-9);
    EXPECT_EQ(DW::wandele_daten_out_aktien(*r, 2024), zeile);
}

TEST(Aktienzeile, SemikolonInDerWaehrungKostetKeinePreise) {
    Aktien a = aktie();
    // Price and currency share one field split by semicolons. A third part would look like the old
    // form, tested below, where the price is the middle part, so the semicolon has to come back as
    // a space.
    a.waehrung = QStringLiteral("E;U");
    const auto r = DW::wandele_daten_in_aktien(DW::wandele_daten_out_aktien(a, 2024));
    EXPECT_DOUBLE_EQ(r->aktueller_kurs, 12.34);
    EXPECT_EQ(r->waehrung, QStringLiteral("E U"));
    ASSERT_EQ(r->kurs.size(), 1u);
    EXPECT_NEAR(r->kurs[0].kurse[200], a.kurs[0].kurse[200], 1e-9);
}

TEST(Aktienzeile, OhnePreisjahrUndAlteForm) {
    Aktien a = aktie();
    a.erstes_einrichtungsdatum = 0;
    a.aktien_nr = 0;
    a.aktueller_kurs = 0.0;
    // The share has prices for 2024 only. Asked for 2023, the writer still sets the block marks,
    // and the reader turns the empty block into one entry with year 0 and 361 zeros.
    const QString zeile = DW::wandele_daten_out_aktien(a, 2023);
    EXPECT_TRUE(zeile.startsWith(QStringLiteral("A\t0\t\tMuster AG\tDE0001234567\t0;EUR\t")));
    EXPECT_TRUE(zeile.endsWith(QStringLiteral("MUS\t\t") + k_bs + k_stx + k_bs + k_soh));
    const auto r = DW::wandele_daten_in_aktien(zeile);
    ASSERT_EQ(r->kurs.size(), 1u);
    EXPECT_EQ(r->kurs[0].jahr, 0);
    EXPECT_TRUE(r->kurs[0].waehrung.isEmpty());
    EXPECT_EQ(r->kurs[0].kurse, std::vector<double>(361, 0.0));

    // The old form puts a further part before price and currency, and its year block holds one
    // price, +2500 = 5.00, that fills all 361 slots.
    const auto alt = DW::wandele_daten_in_aktien(QStringLiteral("A\t4\t\tAlt\t\tx;+2C22;USD\t0\t0\t\t\t\t") +
                                                 k_bs + QStringLiteral("1999\tx;+2500;DEM\t") + k_bs);
    EXPECT_DOUBLE_EQ(alt->aktueller_kurs, 12.34);
    EXPECT_EQ(alt->waehrung, QStringLiteral("USD"));
    EXPECT_EQ(alt->kurs[0].jahr, 1999);
    EXPECT_EQ(alt->kurs[0].waehrung, QStringLiteral("DEM"));
    EXPECT_EQ(alt->kurs[0].kurse, std::vector<double>(361, 5.0));

    // The empty field ends the prices: slot 0 gets 1.0, and the +02 behind the gap is not taken,
    // so slot 2 stays 0.0.
    const auto luecke = DW::wandele_daten_in_aktien(QStringLiteral("A\t4\t") + k_bs +
                                                    QStringLiteral("2024\tEUR\t+01\t\t+02\t") + k_stx);
    EXPECT_EQ(luecke->kurs[0].kurse[0], 1.0);
    EXPECT_EQ(luecke->kurs[0].kurse[2], 0.0);

    // An empty text gives a share without a price entry, not a null pointer; a line cut off after
    // the number still gets one entry.
    const auto leer = DW::wandele_daten_in_aktien(QString());
    EXPECT_TRUE(leer->kurs.empty());
    EXPECT_EQ(leer->aktien_nr, 0);
    EXPECT_EQ(DW::wandele_daten_in_aktien(QStringLiteral("A\t7"))->kurs.size(), 1u);
}

depot_aktie bestand() {
    depot_aktie b;
    b.gehoert_zu_depot = 5;
    b.interne_nr = 2;
    b.datum_des_ersten_kaufs = 20240102;
    b.waehrung = QStringLiteral("EUR");
    b.aktien_nr = 4;
    b.gesamt_anzahl = 10.5;
    b.gesamt_kaufpreis = 1234.56;
    b.stopp_kurs = 9.5;
    b.verkaufs_kurs = 20.25;
    b.liste = 1;
    b.ausgabe_aufschlag = 2.5;
    b.neue_kurs_daten_flag = 1;
    for (std::size_t i = 0; i < b.anzahl.size(); ++i)
        b.anzahl[i] = i < 100 ? 0.0 : 10.5;
    return b;
}

TEST(Bestandszeile, HinUndZurueck) {
    const depot_aktie b = bestand();
    const QString zeile = DW::wandele_daten_out_depot_aktien(b);
    // Decimals differ by field: 10.5 as gesamt_anzahl is +4A1388 (four decimals, 1388 hex = 5000),
    // the daily quantities have five, ausgabe_aufschlag three.
    EXPECT_TRUE(
        zeile.startsWith(QStringLiteral("X\t5\t2\t20240102\tEUR\t4\t+4A1388\t+24D238\t+2932\t+21419\t1\t+32"
                                        "1F4\t1\t") +
                         k_stx + k_bs + QStringLiteral("0\t")));
    EXPECT_TRUE(zeile.endsWith(QStringLiteral("+5A0C350\t\t") + k_soh + k_bs));
    const auto r = DW::wandele_daten_in_depot_aktien(zeile);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->gehoert_zu_depot, 5);
    EXPECT_EQ(r->interne_nr, 2);
    EXPECT_EQ(r->datum_des_ersten_kaufs, 20240102);
    EXPECT_EQ(r->waehrung, QStringLiteral("EUR"));
    EXPECT_EQ(r->aktien_nr, 4);
    EXPECT_EQ(r->gesamt_anzahl, 10.5);
    EXPECT_DOUBLE_EQ(r->gesamt_kaufpreis, 1234.56);
    EXPECT_EQ(r->stopp_kurs, 9.5);
    EXPECT_EQ(r->verkaufs_kurs, 20.25);
    EXPECT_EQ(r->liste, 1);
    EXPECT_EQ(r->ausgabe_aufschlag, 2.5);
    EXPECT_EQ(r->neue_kurs_daten_flag, 1);
    EXPECT_EQ(r->anzahl, b.anzahl);
    EXPECT_EQ(DW::wandele_daten_out_depot_aktien(*r), zeile);

    // In an unset holding the numbers, date and currency are written blank, but the amounts, liste
    // and the flag as 0.
    depot_aktie null;
    EXPECT_TRUE(DW::wandele_daten_out_depot_aktien(null).startsWith(
        QStringLiteral("X\t\t\t\t\t\t0\t0\t0\t0\t0\t0\t0\t")));
    depot_aktie viele = bestand();
    viele.anzahl.resize(400, 3.0);
    EXPECT_EQ(DW::wandele_daten_in_depot_aktien(DW::wandele_daten_out_depot_aktien(viele))->anzahl.size(),
              400u);
}

TEST(Bestandszeile, KurzeUndAlteZeilen) {
    // Unlike the share reader, this one answers an empty text with a null pointer, so the result
    // has to be tested before use.
    EXPECT_EQ(DW::wandele_daten_in_depot_aktien(QString()), nullptr);
    const auto nur_ende =
        DW::wandele_daten_in_depot_aktien(QStringLiteral("X\t5\t") + k_stx + k_bs + k_soh + k_bs);
    ASSERT_TRUE(nur_ende);
    EXPECT_EQ(nur_ende->anzahl, std::vector<double>(361, 0.0));
    const auto ohne_ende =
        DW::wandele_daten_in_depot_aktien(QStringLiteral("X\t5\t") + k_stx + k_bs + "+01\t+02");
    EXPECT_EQ(ohne_ende->anzahl.size(), 361u);
    EXPECT_EQ(ohne_ende->anzahl[1], 2.0);

    programmzustand::zuruecksetzen();
    Felder_dim::datumf = std::make_unique<Datum>();
    // The reader takes today's date from datumf for a change dated 0, so it must be set before the
    // lines below are read.
    Felder_dim::datumf->init(QStringLiteral("20240601"));
    const auto alt =
        DW::wandele_daten_in_depot_aktien(QStringLiteral("X\t5\t") + k_stx + k_bs +
                                          QStringLiteral("20240315;+0A\t20240701;+0F\t\t") + k_soh + k_bs);
    // The old form lists dated changes, each with the new total, not a difference. The slot counts
    // 30-day months: 15 March is 2 * 30 + 15 = 75, 1 July is 6 * 30 + 1 = 181.
    EXPECT_EQ(alt->anzahl[74], 0.0);
    EXPECT_EQ(alt->anzahl[75], 10.0);
    EXPECT_EQ(alt->anzahl[180], 10.0);
    EXPECT_EQ(alt->anzahl[181], 15.0);
    EXPECT_EQ(alt->anzahl[360], 15.0);
    const auto heute = DW::wandele_daten_in_depot_aktien(QStringLiteral("X\t5\t") + k_stx + k_bs +
                                                         QStringLiteral("0;+07\t") + k_soh + k_bs);
    // The date 0 stands for 1 June, set above: slot 5 * 30 + 1 = 151.
    EXPECT_EQ(heute->anzahl[150], 0.0);
    EXPECT_EQ(heute->anzahl[151], 7.0);
    const auto silvester = DW::wandele_daten_in_depot_aktien(QStringLiteral("X\t5\t") + k_stx + k_bs +
                                                             QStringLiteral("20241231;+07\t") + k_soh + k_bs);
    // 31 December would be 11 * 30 + 31 = 361, one past the last slot, so it goes into slot 360.
    EXPECT_EQ(silvester->anzahl[359], 0.0);
    EXPECT_EQ(silvester->anzahl[360], 7.0);
    programmzustand::zuruecksetzen();
}

} // namespace
