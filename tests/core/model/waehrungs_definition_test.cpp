/*
 * Drives the currency form the way a dialog would: fuellen() builds the choice rows, waehle()
 * loads a row into the fields, and hole_waehrung() or loeschen() applies the result. The rows come
 * from the shared currency table, followed by offered currencies and, when the euro is the home
 * currency, the former euro currencies. A successful change is written to the table, marks the
 * year for saving and shows up in the rows. Since a takeover puts the selection back to row 0, a
 * row is chosen again before the next action.
 */
#include "core/model/waehrungs_definition.h"

#include "support/waehrungs_fixture.h"

namespace {

namespace WV = waehrungsverwaltung;
using waehrungs_fixture::neue_waehrung;

class Waehrungsdefinition : public waehrungs_fixture::Test {
protected:
    void SetUp() override
    {
        waehrungs_fixture::Test::SetUp();
        // The euro becomes entry 0 with kind 1, the home currency, so the next currency added is
        // entry 1.
        neue_waehrung(QStringLiteral("EUR"), QStringLiteral("€"), 1, 1.0, {2024});
    }
    // Finds a row by the start of its text, because positions shift as the table grows; -1 means
    // that there is no such row.
    int zeile_mit(const QString& anfang) const
    {
        for (std::size_t i = 0; i < form.zeilen.size(); ++i) {
            if (form.zeilen[i].text.startsWith(anfang))
                return static_cast<int>(i);
        }
        return -1;
    }
    QString uebernehmen_mit_kurs(const QString& kurs)
    {
        form.felder[Waehrungs_definition::k_kurs] = kurs;
        const auto e = form.hole_waehrung();
        // An error number and a message are two ways of refusing. Joined, they can be compared as
        // one string, and an empty one means accepted.
        return e.fehler_nr + e.meldung;
    }
    Waehrungs_definition form;
};

TEST_F(Waehrungsdefinition, ChoiceListWithTheEuroAsHomeCurrency)
{
    form.fuellen();
    // Row 0 is the entry for a new currency, row 1 the euro and row 2 the separator. This value is
    // the separator's index, so it grows with the table.
    EXPECT_EQ(form.letzte_vorhandene_waehrung, 2);
    EXPECT_EQ(form.start_eurowaehrungen, 17);
    // The sum is 1 new + 1 in the table + 1 separator + 14 offered + 1 separator + 15 former euro
    // currencies = 33.
    ASSERT_EQ(form.zeilen.size(), 33u);
    EXPECT_EQ(form.zeilen[0].text, QStringLiteral("Neue Währung"));
    EXPECT_EQ(form.zeilen[1].text, QStringLiteral("EUR - € -  - 1.00"));
    EXPECT_TRUE(form.zeilen[2].trenner);
    EXPECT_EQ(form.zeilen[3].text, QStringLiteral("USD - $ - USA - k.A."));
    EXPECT_EQ(form.zeilen[19].text, QStringLiteral("DM -  DM  -  D  - 1.95583"));
}

TEST_F(Waehrungsdefinition, TheEuroAsHomeCurrencyInAnyLetterCase)
{
    Felder_dim::e_landes_waehrung = QStringLiteral("eur");
    form.fuellen();
    EXPECT_EQ(form.start_eurowaehrungen, 17);
    ASSERT_EQ(form.zeilen.size(), 33u);
}

TEST_F(Waehrungsdefinition, ChoiceListWithoutTheEuro)
{
    Felder_dim::e_landes_waehrung = QStringLiteral("CHF");
    neue_waehrung(QStringLiteral("usd"), QStringLiteral("$"), 0, 1.1);
    form.fuellen();
    EXPECT_EQ(form.start_eurowaehrungen, Waehrungs_definition::k_keine_euro_zeilen);
    EXPECT_EQ(zeile_mit(QStringLiteral("USD")), -1);  // the table's usd hides the offered row
    // One row for a new currency, two from the table, one separator and 13 offered ones, as EUR
    // and USD are already in the table. The block of former euro currencies is left out.
    EXPECT_EQ(form.zeilen.size(), 1u + 2u + 1u + 13u);
}

TEST_F(Waehrungsdefinition, RateChecksOfAnOfferedCurrency)
{
    form.fuellen();
    // M020 answers a zero, with or without decimals. M002 answers what is not accepted as a rate:
    // nothing, six decimals, two points or a negative value.
    const struct {
        const char* kurs;
        const char* fehler;
    } faelle[] = {{"", "M002"}, {"0", "M020"}, {"0,00", "M020"}, {"1,234567", "M002"},
                  {"1.234.5", "M002"}, {"-2", "M002"}};
    for (const auto& f : faelle) {
        // Choosing the row again empties the rate field, so no case sees the rate typed in the one
        // before.
        form.waehle(zeile_mit(QStringLiteral("USD")));
        EXPECT_FALSE(form.aktiv[Waehrungs_definition::k_code]);
        EXPECT_FALSE(form.aktiv[Waehrungs_definition::k_land]);
        EXPECT_EQ(form.felder[Waehrungs_definition::k_kurs], QString());
        EXPECT_EQ(uebernehmen_mit_kurs(QString::fromUtf8(f.kurs)), QString::fromUtf8(f.fehler)) << f.kurs;
    }
    // A refused entry leaves both the table and the save flag alone.
    EXPECT_EQ(Felder_dim::waehrungen.size(), 1u);
    EXPECT_FALSE(arbeitsjahr().speicher_flag);
}

TEST_F(Waehrungsdefinition, TakingOverAnOfferedCurrency)
{
    form.fuellen();
    const int r = zeile_mit(QStringLiteral("USD"));
    form.waehle(r);
    EXPECT_EQ(form.fokus, Waehrungs_definition::k_anzeige);
    EXPECT_EQ(form.anzeige, QStringLiteral("$"));
    // A decimal comma is accepted and stored as 1.5, while the row text further down keeps the
    // comma as typed.
    EXPECT_EQ(uebernehmen_mit_kurs(QStringLiteral("1,5")), QString());

    ASSERT_EQ(Felder_dim::waehrungen.size(), 2u);
    const waehrungs_daten& usd = waehrung(1);
    EXPECT_EQ(usd.wkn, QStringLiteral("USD"));
    EXPECT_EQ(usd.landeswaehrung, 0);
    EXPECT_EQ(usd.aktueller_umrechnungskurs, 1.5);
    EXPECT_EQ(usd.erstes_einrichtungsdatum, 20240315);
    ASSERT_EQ(usd.kurs.size(), 1u);
    EXPECT_EQ(usd.kurs[0].jahr, 2024);
    // A new currency gets its rate on the days of the whole year, also on those before today.
    EXPECT_EQ(usd.kurs[0].kurse[0], 1.5);
    EXPECT_EQ(usd.kurs[0].kurse[360], 1.5);
    EXPECT_TRUE(arbeitsjahr().speicher_flag);

    EXPECT_EQ(form.zeilen[2].text, QStringLiteral("USD - $ - USA - 1,5"));
    EXPECT_TRUE(form.zeilen[3].trenner);
    EXPECT_EQ(form.letzte_vorhandene_waehrung, 3);
    // The start stays at 17 because USD adds a row to the table part and takes one from the
    // offered part.
    EXPECT_EQ(form.start_eurowaehrungen, 17);
    EXPECT_EQ(form.gewaehlt, 0);
    EXPECT_EQ(zeile_mit(QStringLiteral("USD - $ - USA - k.A.")), -1);
}

TEST_F(Waehrungsdefinition, AFormerEuroCurrencyKeepsItsCodeKindAndFixedRate)
{
    form.fuellen();
    form.waehle(zeile_mit(QStringLiteral("DM ")));
    EXPECT_FALSE(form.aktiv[Waehrungs_definition::k_kurs]);
    EXPECT_EQ(form.felder[Waehrungs_definition::k_code], QStringLiteral("DM"));
    EXPECT_EQ(form.hole_waehrung().fehler_nr, QString());
    const waehrungs_daten& dm = waehrung(1);
    // The field shows DM without blanks, but the stored code has them again. They are part of the
    // code: checke_alte_euro_waehrung() knows " DM " as kind 2 and DM as nothing.
    EXPECT_EQ(dm.wkn, QStringLiteral(" DM "));
    EXPECT_EQ(dm.landeswaehrung, 2);
    EXPECT_EQ(dm.aktueller_umrechnungskurs, 1.95583);
    // The start moves from 17 to 18, since a former euro currency adds a table row without using
    // up an offered one.
    EXPECT_EQ(form.start_eurowaehrungen, 18);
    // The fixed rate gives 195.583, rounded to two decimals.
    EXPECT_DOUBLE_EQ(WV::waehrungs_umrechnung_double_neu(100, QStringLiteral("EUR"), QStringLiteral(" DM "), {}),
                     195.58);
}

TEST_F(Waehrungsdefinition, ANewTypedCode)
{
    form.fuellen();
    // A code needs three letters, so a short one and one with a digit are refused. For eur the
    // comparison with the table ignores letter case.
    const struct {
        const char* code;
        const char* ergebnis;
    } faelle[] = {{"", "M017"}, {"US", "M017"}, {"U1D", "M017"}, {"eur", "Diese Währungskennzeichnung ist schon vorhanden."}};
    for (const auto& f : faelle) {
        form.waehle(0);
        form.felder = {QString::fromUtf8(f.code), QStringLiteral("x"), QStringLiteral("Land"), QStringLiteral("2")};
        EXPECT_EQ(form.hole_waehrung().fehler_nr + form.hole_waehrung().meldung, QString::fromUtf8(f.ergebnis));
    }
    form.waehle(0);
    form.felder = {QStringLiteral("jpy"), QStringLiteral("€"), QStringLiteral("Japan"), QStringLiteral("160")};
    // The euro already uses this display text. The refusal keeps the typed fields, so replacing
    // the display text alone is enough for the second try.
    EXPECT_EQ(form.hole_waehrung().fehler_nr, QStringLiteral("M019"));
    form.felder[Waehrungs_definition::k_anzeige] = QStringLiteral("Yen");
    EXPECT_TRUE(form.hole_waehrung().ok());
    // The code was typed in small letters and is stored in capitals.
    EXPECT_EQ(waehrung(1).wkn, QStringLiteral("JPY"));
    EXPECT_EQ(waehrung(1).land, QStringLiteral("Japan"));
}

TEST_F(Waehrungsdefinition, ChangingTheHomeCurrencyTouchesOnlyItsDisplayText)
{
    form.fuellen();
    form.waehle(1);
    EXPECT_FALSE(form.aktiv[Waehrungs_definition::k_kurs]);
    EXPECT_FALSE(form.aktiv[Waehrungs_definition::k_land]);
    form.felder[Waehrungs_definition::k_anzeige] = QStringLiteral("E");
    EXPECT_TRUE(form.hole_waehrung().ok());
    EXPECT_EQ(waehrung(0).anzeige_text, QStringLiteral("E"));
    EXPECT_EQ(waehrung(0).aktueller_umrechnungskurs, 1.0);
    EXPECT_EQ(form.zeilen[1].text, QStringLiteral("EUR - E -  - 1.00"));
}

TEST_F(Waehrungsdefinition, DeletingMarksOnceRefusesTheHomeCurrencyAndWarnsWhenInUse)
{
    neue_waehrung(QStringLiteral("USD"), QStringLiteral("$"), 0, 1.1, {2024});
    form.fuellen();
    form.waehle(1);
    EXPECT_EQ(form.loeschen(false).meldung, QStringLiteral("Die Landeswährung kann nicht gelöscht werden."));
    EXPECT_EQ(waehrung(0).geloescht, 0);

    // The year now uses this currency, again matched without regard to case. Deleting without
    // confirmation is then refused, and the call with true carries it out.
    arbeitsjahr().haushalts_waehrung = QStringLiteral("usd");
    form.waehle(2);
    EXPECT_FALSE(form.loeschen(false).ok());
    EXPECT_EQ(waehrung(1).geloescht, 0);
    form.waehle(2);
    EXPECT_TRUE(form.loeschen(true).ok());
    EXPECT_EQ(waehrung(1).geloescht, 1);
    EXPECT_EQ(form.zeilen[2].text, QStringLiteral("USD - $ -  - 1.10 - gelöscht"));
    form.waehle(2);
    // An entry already marked needs no confirmation, and its row does not get a second mark.
    EXPECT_TRUE(form.loeschen(false).ok());
    EXPECT_EQ(form.zeilen[2].text, QStringLiteral("USD - $ -  - 1.10 - gelöscht"));

    form.waehle(4);  // an offered row: nothing
    EXPECT_TRUE(form.loeschen(true).ok());

    form.waehle(2);
    EXPECT_TRUE(form.aktiv[Waehrungs_definition::k_kurs]);
    // Taking over a marked currency removes the mark again.
    EXPECT_TRUE(form.hole_waehrung().ok());
    EXPECT_EQ(waehrung(1).geloescht, 0);
    EXPECT_EQ(form.zeilen[2].text, QStringLiteral("USD - $ -  - 1.10"));
}

} // namespace
