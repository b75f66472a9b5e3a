// The currency line "W".
#include "core/model/waehrungsverwaltung.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/app/programmzustand.h"
#include "core/model/daten_wandlung.h"
#include "core/model/daten_wandlung_waehrung.h"
#include "core/model/daten_wandlung_zustand.h"

#include <gtest/gtest.h>
#include "support/steuerzeichen.h"

namespace {

namespace DW = daten_wandlung;
using steuerzeichen::k_tab;
using steuerzeichen::k_bs;

// The currencies and the euro flags are global state. Each test therefore starts from a reset, and
// the currencies are cleared again afterwards so that none reach later tests.
struct Waehrungszeile : ::testing::Test {
    void SetUp() override {
        programmzustand::zuruecksetzen();
        waehrungsverwaltung::zuruecksetzen();
        DW::zustand_zuruecksetzen();
    }
    void TearDown() override { waehrungsverwaltung::zuruecksetzen(); }

    // The 361 rates run from 1.000 to 1.360 in steps of 0.001, so a rate in the wrong place is
    // noticed. They are set by index, which relies on a new kurs_daten already having its 361
    // places.
    static waehrungs_daten dollar() {
        waehrungs_daten w;
        w.wkn = QStringLiteral("USD");
        w.anzeige_text = QStringLiteral("$");
        w.land = QStringLiteral("USA");
        w.aktueller_umrechnungskurs = 1.0825;
        w.erstes_einrichtungsdatum = 20000101;
        kurs_daten k;
        k.jahr = 2024;
        for (int i = 0; i < 361; ++i)
            k.kurse[static_cast<std::size_t>(i)] = 1.0 + i / 1000.0;
        w.kurs.push_back(k);
        return w;
    }
};

TEST_F(Waehrungszeile, FremdwaehrungHinUndZurueck) {
    const waehrungs_daten w = dollar();
    // The second argument selects the year whose rates go into the line.
    const QString zeile = DW::wandele_waehrungsdaten_out(w, 2024);
    // The rate in the header is plain decimal text, but the list uses hex with five decimals:
    // 1.001 has 100 hundred-thousandths, hex 64, and becomes +5100064.
    EXPECT_TRUE(zeile.startsWith(QStringLiteral("W\tUSD\t$\tUSA\t0\t1.0825\t20000101\t0\t") + k_bs +
                                 QStringLiteral("2024\t+5100000\t+5100064\t")));
    // An empty field after the last rate marks the end of the list.
    EXPECT_TRUE(zeile.endsWith(QStringLiteral("\t\t") + k_bs));
    const auto r = DW::lies_waehrungsdaten(zeile);
    EXPECT_EQ(r->wkn, QStringLiteral("USD"));
    EXPECT_EQ(r->anzeige_text, QStringLiteral("$"));
    EXPECT_EQ(r->land, QStringLiteral("USA"));
    EXPECT_DOUBLE_EQ(r->aktueller_umrechnungskurs, 1.0825);
    EXPECT_EQ(r->erstes_einrichtungsdatum, 20000101);
    ASSERT_EQ(r->kurs.size(), 1u);
    EXPECT_EQ(r->kurs[0].jahr, 2024);
    for (int i = 0; i < 361; ++i)
        EXPECT_DOUBLE_EQ(r->kurs[0].kurse[static_cast<std::size_t>(i)],
                         w.kurs[0].kurse[static_cast<std::size_t>(i)]);
    EXPECT_EQ(DW::wandele_waehrungsdaten_out(*r, 2024), zeile);
}

TEST_F(Waehrungszeile, OhneKurseDesJahres) {
    // The currency has rates for 2024 only, so the year field for 2023 stays empty.
    const QString zeile = DW::wandele_waehrungsdaten_out(dollar(), 2023);
    EXPECT_TRUE(zeile.endsWith(QStringLiteral("\t0\t") + k_bs + k_tab + k_bs));
    const auto r = DW::lies_waehrungsdaten(zeile);
    // Without a year the entry gets year 0, and its table is filled with the current rate from the
    // header.
    EXPECT_EQ(r->kurs[0].jahr, 0);
    EXPECT_DOUBLE_EQ(r->kurs[0].kurse[0], 1.0825);
    EXPECT_DOUBLE_EQ(r->kurs[0].kurse[360], 1.0825);
}

TEST_F(Waehrungszeile, KurzeUndAlteKurslisten) {
    QString kurz = QStringLiteral("W\tUSD\t$\tUSA\t0\t1.5\t\t0\t") + k_bs + QStringLiteral("2024\t");
    // 100 rates for 361 places: the last one, 2.0 + 99 = 101.0, is carried on to the end of the
    // table.
    for (int i = 0; i < 100; ++i)
        kurz += DW::double_zahl_zu_hexkommazahl(i == 50 ? 0.0 : 2.0 + i, 5) + k_tab;
    const auto r = DW::lies_waehrungsdaten(kurz + k_tab + k_bs);
    EXPECT_EQ(r->kurs[0].kurse[50], 0.0); // a zero rate does not end the list
    EXPECT_EQ(r->kurs[0].kurse[99], 101.0);
    EXPECT_EQ(r->kurs[0].kurse[100], 101.0);
    EXPECT_EQ(r->kurs[0].kurse[360], 101.0);

    // In the old form the header rate is hex (+2100 is 1.00), and the list holds pairs of day and
    // rate. A rate holds until the next pair: 1.5 up to place 99, then 1.6 from place 100 on.
    const auto alt = DW::lies_waehrungsdaten(QStringLiteral("W\tUSD\t$\tUSA\t0\t+2100\t\t0\t") + k_bs +
                                             QStringLiteral("2000\t1;1.5\t100;1.6\t\t") + k_bs);
    EXPECT_EQ(alt->aktueller_umrechnungskurs, 1.0);
    EXPECT_EQ(alt->kurs[0].kurse[0], 1.5);
    EXPECT_EQ(alt->kurs[0].kurse[99], 1.5);
    EXPECT_EQ(alt->kurs[0].kurse[100], 1.6);
    EXPECT_EQ(alt->kurs[0].kurse[360], 1.6);

    // Days beyond the year and more rates than days stay inside the table.
    const auto weit = DW::lies_waehrungsdaten(QStringLiteral("W\tUSD\t\t\t0\t1\t\t0\t") + k_bs +
                                              QStringLiteral("2000\t1;1.5\t900;1.6\t\t") + k_bs);
    // Day 900 is dropped, so 1.5 holds to the last place.
    EXPECT_EQ(weit->kurs[0].kurse[360], 1.5);
    QString lang = QStringLiteral("W\tUSD\t\t\t0\t1\t\t0\t") + k_bs + QStringLiteral("2000\t");
    for (int i = 0; i < 400; ++i)
        lang += QStringLiteral("+01\t");
    // Of the 400 rates the first 361 fit; +01 is 1 with no decimals.
    EXPECT_EQ(DW::lies_waehrungsdaten(lang)->kurs[0].kurse[360], 1.0);

    // A line that breaks off after the code is still read, with year 0 and rate 0.
    const auto leer = DW::lies_waehrungsdaten(QStringLiteral("W\tXYZ"));
    EXPECT_EQ(leer->kurs[0].jahr, 0);
    EXPECT_EQ(leer->aktueller_umrechnungskurs, 0.0);
}

TEST_F(Waehrungszeile, HeimatwaehrungSetztEuroMarken) {
    waehrungs_daten euro;
    euro.wkn = QStringLiteral("EUR");
    euro.anzeige_text = QStringLiteral("€");
    // Kind 1 marks the home currency. The reader sets the global home code and the euro flags from
    // such a line.
    euro.landeswaehrung = 1;
    euro.aktueller_umrechnungskurs = 1.0;
    kurs_daten k;
    k.jahr = 2024;
    euro.kurs.push_back(k);
    const QString zeile = DW::wandele_waehrungsdaten_out(euro, 2024);
    // The home currency writes its year but no rates, although an entry for that year exists.
    EXPECT_TRUE(zeile.endsWith(QStringLiteral("\t1.00\t\t0\t") + k_bs + QStringLiteral("2024\t\t") + k_bs));

    DW::wandele_waehrungsdaten_in(zeile);
    EXPECT_EQ(Felder_dim::e_landes_waehrung, QStringLiteral("EUR"));
    EXPECT_TRUE(Konstanten_definitionen::euro_flag);
    EXPECT_TRUE(Felder_dim::euro_start_flag2);
    ASSERT_EQ(Felder_dim::waehrungen.size(), 1u);

    // A kind-2 line sets the flags from the home currency read before it.
    DW::wandele_waehrungsdaten_in(QStringLiteral("W\t DM \tDM\tD\t2\t1.95583\t\t0\t") + k_bs + k_tab + k_bs);
    EXPECT_TRUE(Konstanten_definitionen::euro_flag);
    ASSERT_EQ(Felder_dim::waehrungen.size(), 2u);
    EXPECT_DOUBLE_EQ(Felder_dim::waehrungen[1]->aktueller_umrechnungskurs, 1.95583);

    // An old year loaded on demand does not switch the home currency.
    DW::wandele_waehrungsdaten_in(QStringLiteral("W\tDEM\tDM\tD\t1\t1.00\t\t0\t") + k_bs + k_tab + k_bs,
                                  false);
    EXPECT_EQ(Felder_dim::e_landes_waehrung, QStringLiteral("EUR"));
    EXPECT_TRUE(Konstanten_definitionen::euro_flag);
    DW::wandele_waehrungsdaten_in(QStringLiteral("W\tDEM\tDM\tD\t1\t1.00\t\t0\t") + k_bs + k_tab + k_bs);
    EXPECT_EQ(Felder_dim::e_landes_waehrung, QStringLiteral("DEM"));
    EXPECT_FALSE(Konstanten_definitionen::euro_flag);
    EXPECT_FALSE(Felder_dim::euro_start_flag2);
}

// The comparison with EUR ignores case, but the home code is stored just as it stands in the line.
TEST_F(Waehrungszeile, HeimatwaehrungEurInKleinbuchstaben) {
    DW::wandele_waehrungsdaten_in(QStringLiteral("W\teur\t€\t\t1\t1.00\t\t0\t") + k_bs + k_tab + k_bs);
    EXPECT_EQ(Felder_dim::e_landes_waehrung, QStringLiteral("eur"));
    EXPECT_TRUE(Konstanten_definitionen::euro_flag);
    EXPECT_TRUE(Felder_dim::euro_start_flag2);
}

// A second line with a known code adds its year of rates to the existing entry. The other fields
// keep their first values, so the text stays $ and does not become US$.
TEST_F(Waehrungszeile, BekannteWaehrungNimmtNurDieKurse) {
    DW::wandele_waehrungsdaten_in(DW::wandele_waehrungsdaten_out(dollar(), 2024));
    waehrungs_daten anders = dollar();
    anders.anzeige_text = QStringLiteral("US$");
    anders.kurs[0].jahr = 2023;
    anders.kurs[0].kurse.assign(361, 2.0);
    DW::wandele_waehrungsdaten_in(DW::wandele_waehrungsdaten_out(anders, 2023));
    ASSERT_EQ(Felder_dim::waehrungen.size(), 1u);
    const waehrungs_daten& w = *Felder_dim::waehrungen[0];
    EXPECT_EQ(w.anzeige_text, QStringLiteral("$"));
    // The years are kept in the order in which they were read: 2024 first, then 2023.
    ASSERT_EQ(w.kurs.size(), 2u);
    EXPECT_EQ(w.kurs[1].jahr, 2023);
    EXPECT_EQ(w.kurs[1].kurse[7], 2.0);
}

} // namespace
