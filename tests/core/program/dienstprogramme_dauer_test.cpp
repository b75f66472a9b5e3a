/*
 * Checks how the standing orders of a year are cut down when it becomes a plan of household items
 * only or of accounts only. Each test fills dauerauftraegen with orders and empty entries, runs
 * one of the two functions and then looks at the list, its counter and the orders themselves,
 * which are changed in place. The household plan drops the accounts and can convert the first
 * amount; the account plan drops the items and may have to turn a target into a source. The second
 * fixture adds exchange rates for the conversion.
 */
#include "core/program/dienstprogramme_dauer.h"

#include "core/base/konstanten_definitionen.h"
#include "core/app/programmzustand.h"
#include "core/model/kavelo_daten.h"
#include "support/waehrungs_fixture.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace Dienstprogramme;
using Konstanten_definitionen::k_haus;
using Konstanten_definitionen::k_konto;

class Dauerauftraege : public testing::Test {
protected:
    void SetUp() override
    {
        programmzustand::zuruecksetzen();
        d.gueltiges_jahr = 2024;
        d.haushalts_waehrung = QStringLiteral("EUR");
        d.neues_daten_item(k_haus);
        d.neues_daten_item(k_haus);
        // Orders refer to items and accounts by number, not by list position, so each new position
        // is turned into its number. The two items created before this one are not used by the
        // orders.
        haus = d.index_zu_nr(k_haus, d.neues_daten_item(k_haus));
        d.konto_nummer = 1;
        giro = d.index_zu_nr(k_konto, d.neues_daten_item(k_konto));
        zaehler = d.index_zu_nr(k_konto, d.neues_daten_item(k_konto));
        // The list of accounts is indexed by position, so the number has to be turned back first.
        d.konton[static_cast<std::size_t>(d.nr_zu_index(k_konto, zaehler))]->kontohaus_art =
            Konstanten_definitionen::k_zaehl_konto;
    }

    buchungs_zeiger auftrag(int haushaltstyp, int q, int z, int vorzeichen = 1)
    {
        auto a = neue_buchung();
        a->haushaltstyp = haushaltstyp;
        a->unter_typ = haushaltstyp ? 4 : 0;
        a->q_konto = q;
        a->z_konto = z;
        a->vorzeichen = vorzeichen;
        // Four different amounts, with only the first in USD, make it visible which of them a
        // function touches.
        a->betraege = {10.0, 1.0, 2.0, 3.0};
        a->waehrung = QStringList{"USD", "EUR", "EUR", "EUR"};
        return a;
    }

    KAVELO_daten d;
    int haus = 0, giro = 0, zaehler = 0;
};

TEST_F(Dauerauftraege, HouseholdPlanKeepsItemsWithoutAccounts)
{
    auto miete = auftrag(haus, giro, zaehler);
    auto umbuchung = auftrag(0, giro, zaehler);
    auto fremd = auftrag(999, giro, 0);
    d.dauerauftraegen = {miete, nullptr, umbuchung, fremd, nullptr};
    d.anzahl_dauerauftraege = 3;
    d.speicher_flag = false;

    // Only miete names an existing household item. umbuchung has none and fremd names the unknown
    // 999, so both go along with the empty entries, and the counter falls from 3 to 1. The empty
    // currency code switches the conversion off, which is why miete keeps its USD.
    dauerauftraege_haus_ueberpruefen(d, QString());

    ASSERT_EQ(d.dauerauftraegen.size(), 1u);
    EXPECT_EQ(d.dauerauftraegen[0], miete);
    EXPECT_EQ(miete->q_konto, 0);
    EXPECT_EQ(miete->z_konto, 0);
    EXPECT_EQ(miete->haushaltstyp, haus);
    EXPECT_EQ(miete->betraege, (std::array<double, 4>{10.0, 1.0, 2.0, 3.0}));
    EXPECT_EQ(miete->waehrung[0], QStringLiteral("USD"));
    EXPECT_EQ(d.anzahl_dauerauftraege, 1);
    EXPECT_TRUE(d.speicher_flag);
}

TEST_F(Dauerauftraege, HouseholdPlanWithNoOrderLeftHasAnEmptyList)
{
    d.dauerauftraegen = {auftrag(0, giro, 0), nullptr};
    d.anzahl_dauerauftraege = 1;
    dauerauftraege_haus_ueberpruefen(d, QString());
    // The household plan leaves a list without entries here, whereas the account plan below leaves
    // one empty entry.
    EXPECT_TRUE(d.dauerauftraegen.empty());
    EXPECT_EQ(d.anzahl_dauerauftraege, 0);
}

TEST_F(Dauerauftraege, AccountPlanKeepsAccountsWithoutItems)
{
    struct Fall {
        int q, z, vorzeichen;
        bool bleibt;
        int neu_q, neu_z, neu_vorzeichen;
    };
    // When the source is missing and the target exists, the target moves to the source. The sign
    // then flips between 0 and 1, unless the account is a counting account. Where the source
    // exists, the sign stays as it was.
    const std::vector<Fall> faelle{
        {giro, zaehler, 1, true, giro, zaehler, 1},  // both accounts kept
        {giro, 999, 0, true, giro, 0, 0},            // unknown target dropped
        {0, giro, 1, true, giro, 0, 0},              // target becomes source, sign reversed
        {999, giro, 0, true, giro, 0, 1},
        {0, giro, 7, true, giro, 0, 1},              // any other sign becomes 1
        {0, zaehler, 1, true, zaehler, 0, 1},        // counting account keeps its sign
        {999, 998, 1, false, 0, 0, 0},               // neither account exists
        {0, 0, 1, false, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        auto a = auftrag(haus, f.q, f.z, f.vorzeichen);
        d.dauerauftraegen = {nullptr, a};
        dauerauftraege_konto_ueberpruefen(d);
        SCOPED_TRACE(testing::Message() << f.q << " " << f.z << " " << f.vorzeichen);
        if (!f.bleibt) {
            // The size is asserted first because the next line reads entry 0.
            ASSERT_EQ(d.dauerauftraegen.size(), 1u);  // one empty entry
            EXPECT_EQ(d.dauerauftraegen[0], nullptr);
            EXPECT_EQ(d.anzahl_dauerauftraege, 0);
            continue;
        }
        ASSERT_EQ(d.dauerauftraegen.size(), 1u);
        EXPECT_EQ(d.dauerauftraegen[0], a);
        EXPECT_EQ(d.anzahl_dauerauftraege, 1);
        EXPECT_EQ(a->q_konto, f.neu_q);
        EXPECT_EQ(a->z_konto, f.neu_z);
        EXPECT_EQ(a->vorzeichen, f.neu_vorzeichen);
        // The order was created with an item and sub-item 4, so these zeros show that the account
        // plan clears both.
        EXPECT_EQ(a->haushaltstyp, 0);
        EXPECT_EQ(a->unter_typ, 0);
    }
}

TEST_F(Dauerauftraege, AccountPlanKeepsTheOrder)
{
    auto erster = auftrag(0, giro, 0);
    auto zweiter = auftrag(0, 0, zaehler);
    d.dauerauftraegen = {erster, nullptr, auftrag(0, 999, 0), zweiter};
    dauerauftraege_konto_ueberpruefen(d);
    // Comparing the pointers shows that the surviving orders are the same objects in their old
    // sequence, although zweiter had its target moved to the source.
    EXPECT_EQ(d.dauerauftraegen, (std::vector<buchungs_zeiger>{erster, zweiter}));
    EXPECT_EQ(d.anzahl_dauerauftraege, 2);
}

class DauerauftraegeWaehrung : public waehrungs_fixture::Test {
protected:
    void SetUp() override
    {
        waehrungs_fixture::Test::SetUp();
        drei_waehrungen();
        // One rate for every entry makes the result independent of the date that the conversion
        // looks up.
        std::fill(waehrung(1).kurs[0].kurse.begin(), waehrung(1).kurs[0].kurse.end(), 1.25);
        KAVELO_daten& d = arbeitsjahr();
        d.neues_daten_item(k_haus);
        d.neues_daten_item(k_haus);
        haus = d.index_zu_nr(k_haus, d.neues_daten_item(k_haus));
    }

    buchungs_zeiger auftrag(double betrag, const char* code)
    {
        auto a = neue_buchung();
        a->haushaltstyp = haus;
        a->betraege = {betrag, 1.0, 2.0, 3.0};
        a->waehrung = QStringList{QString::fromLatin1(code), "USD", "USD", "USD"};
        return a;
    }

    int haus = 0;
};

TEST_F(DauerauftraegeWaehrung, HouseholdPlanConvertsTheAmountIntoItsCurrency)
{
    auto dollar = auftrag(10.0, "USD");
    auto euro = auftrag(10.0, "eur");
    arbeitsjahr().dauerauftraegen = {dollar, euro};
    dauerauftraege_haus_ueberpruefen(arbeitsjahr(), QStringLiteral("EUR"));
    // 10.00 USD / 1.25 = 8.00 EUR. Only the first amount and its code change; the other three stay
    // in USD.
    EXPECT_DOUBLE_EQ(dollar->betraege[0], 8.0);
    EXPECT_EQ(dollar->waehrung, (QStringList{"EUR", "USD", "USD", "USD"}));
    EXPECT_EQ(dollar->betraege, (std::array<double, 4>{8.0, 1.0, 2.0, 3.0}));
    EXPECT_DOUBLE_EQ(euro->betraege[0], 10.0);  // already in that currency
    // The codes are compared without regard to case, and an order that needs no conversion keeps
    // its own spelling.
    EXPECT_EQ(euro->waehrung[0], QStringLiteral("eur"));

    auto ohne = auftrag(10.0, "USD");
    arbeitsjahr().dauerauftraegen = {ohne};
    dauerauftraege_haus_ueberpruefen(arbeitsjahr(), QString());
    EXPECT_DOUBLE_EQ(ohne->betraege[0], 10.0);
    EXPECT_EQ(ohne->waehrung[0], QStringLiteral("USD"));
}

} // namespace
