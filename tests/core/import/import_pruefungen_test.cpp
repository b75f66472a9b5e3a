// The checks of imported records: amounts, currencies, dates, accounts and items, shares, and
// the run's error list.
#include "core/import/import_pruefungen.h"
#include "core/import/import_pruefung.h"

#include "core/base/konstanten_definitionen_fehler.h"
#include "support/aktien_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Importverarbeitung;
using Konstanten_definitionen::k_haus;
using Konstanten_definitionen::k_konto;

// Builds a record from pairs of field number and text. The text is read as UTF-8, so a case can
// hold "€" or an umlaut; fields that are not named keep the state of a new record.
Z satz_mit(std::initializer_list<std::pair<int, const char*>> felder)
{
    Z satz;
    for (auto [feld, wert] : felder)
        satz.setze(feld, QString::fromUtf8(wert));
    return satz;
}

// Common ground for the checks. The error texts have to be defined because the run's error lines
// are compared as German sentences, and the currencies because "EUR", "USD" and "CHF" must be
// known while "DM" and "XYZ" must not.
struct Pruefungen : aktien_fixture::Test {
    void SetUp() override
    {
        aktien_fixture::Test::SetUp();
        Konstanten_definitionen::definiere_fehler();
        drei_waehrungen();
    }
};

// Runs checke_betraege on one amount and the sign left by another column. A valid amount comes
// back with a point and two decimals; a refused one is overwritten in its own field by the error
// code.
TEST_F(Pruefungen, BookingAmountAndSign)
{
    struct Fall {
        const char* betrag;
        const char* vorzeichen_vorher;  // what a credit or kind column put there
        const char* ergebnis;
        const char* vorzeichen;
        bool fehler;
    };
    // The last mark is the decimal mark and a minus may stand at either end: "1.234,56-" loses its
    // thousands point, gets the minus in front and gives "-1234.56" with sign "1". Ten digits
    // before the decimal mark are the limit, so 9999999999,99 passes and 10000000000 fails.
    const Fall faelle[] = {
        {"12,50", "", "12.50", "0", false},
        {"1.234,56-", "", "-1234.56", "1", false},
        {"-1,234.5", "", "-1234.50", "1", false},
        {"12", "", "12.00", "0", false},
        {"1.234.567,89", "", "1234567.89", "0", false},
        {"1,234,567.89", "", "1234567.89", "0", false},
        // Loosely written numbers are no amounts: a digit on both sides of the decimal mark,
        // thousands marks before it and three digits behind each.
        {",5", "", "M002", "0", true},
        {"5,", "", "M002", "0", true},
        {"-,5", "", "M002", "1", true},
        {"1.2,50", "", "M002", "0", true},
        {"12.34,56", "", "M002", "0", true},
        {"1234.567,89", "", "M002", "0", true},
        {"1.234,5.6", "", "M002", "0", true},
        {"1.234", "", "M002", "0", true},       // one mark: the point is the decimal mark
        {"1 234,56", "", "M002", "0", true},
        {"abc-", "", "M002", "1", true},        // the sign is set before the check fails
        {"--5", "", "M002", "1", true},         // a second sign is no amount
        {"5,00", "1", "5.00", "1", false},      // unsigned: a column's debit stays
        {"5,00", "0", "5.00", "0", false},
        {"5,00-", "0", "-5.00", "1", false},    // only a minus makes a debit
        {"", "1", "", "1", false},              // no amount: nothing touched
        // Beyond what the year's sums carry to the cent; leading zeros do not count.
        {"9999999999,99", "", "9999999999.99", "0", false},
        {"00000000000012,34", "", "00000000000012.34", "0", false},
        {"10000000000", "", "M002", "0", true},
        {"999999999999,99", "", "M002", "0", true},
        {"1000000000000", "", "M002", "0", true},
        {"100000000000000000000,00-", "", "M002", "1", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.betrag);
        // The sign is set even where it is empty, so the check meets the state that an earlier
        // column would have left behind.
        Z satz = satz_mit({{Z::f_betrag, f.betrag}, {Z::f_vorzeichen, f.vorzeichen_vorher}});
        checke_betraege(satz, 0);
        EXPECT_EQ(satz.feld(Z::f_betrag), QString::fromUtf8(f.ergebnis));
        EXPECT_EQ(satz.feld(Z::f_vorzeichen), QString::fromUtf8(f.vorzeichen));
        // The whole list is compared, so a second "M002" for the same amount would fail the case
        // too.
        EXPECT_EQ(satz.e_fehler, f.fehler ? QStringList{"M002"} : QStringList{});
    }
}

TEST_F(Pruefungen, FurtherAmountsSharesAndPrices)
{
    // The minus behind the first amount becomes a leading one, while the share count drops it and
    // gets five decimals. The sign field stays empty, since it follows the main amount, which is
    // not set here.
    Z satz = satz_mit({{Z::f_betrag3, "7,5-"}, {Z::f_betrag2, "x7"}, {Z::f_anzahl, "3-"}, {Z::f_kurs, "12"}});
    checke_betraege(satz, 0);
    EXPECT_EQ(satz.feld(Z::f_betrag3), "-7.50");
    EXPECT_EQ(satz.feld(Z::f_betrag2), "x7");  // keeps its text
    EXPECT_EQ(satz.feld(Z::f_anzahl), "3.00000");
    EXPECT_EQ(satz.feld(Z::f_kurs), "12.00");  // prices of a bank import: two decimals
    EXPECT_TRUE(satz.feld(Z::f_vorzeichen).isEmpty());
    EXPECT_EQ(satz.e_fehler, QStringList{"M002"});

    Z kurs = satz_mit({{Z::f_kurs, "12,5"}});
    checke_betraege(kurs, 0);
    EXPECT_EQ(kurs.feld(Z::f_kurs), "12.50");
    // With 2 as the second argument the price keeps the file's text, comma and third decimal
    // included, where 0 rounds the form to two decimals. Repeated codes stay in the record's list;
    // konsolodiere_fehler reduces them later for the run.
    Z genau = satz_mit({{Z::f_kurs, "12,125"}, {Z::f_betrag, "x"}, {Z::f_betrag4, "y"}});
    checke_betraege(genau, 2);
    EXPECT_EQ(genau.feld(Z::f_kurs), "12,125");
    EXPECT_EQ(genau.e_fehler, (QStringList{"M002", "M002", "M002"}));
}

TEST_F(Pruefungen, Currencies)
{
    struct Fall {
        int feld;
        const char* wert;
        const char* ergebnis;
        int fehler;
    };
    // The last two numbers to watch are the text left in the field and the count of "M023". Signs
    // become codes ("€" to "EUR"), "eur" is accepted but keeps its case, and a doubled "CHFCHF"
    // shrinks to "CHF". A refused currency keeps its text, and one price currency can add the code
    // twice.
    const Fall faelle[] = {
        {Z::f_waehrung, "EUR", "EUR", 0},  {Z::f_waehrung, "€", "EUR", 0},      {Z::f_waehrung, "eur", "eur", 0},
        {Z::f_waehrung, "XYZ", "XYZ", 1},  {Z::f_waehrung, "", "", 0},          {Z::f_waehrung3, " $ ", "USD", 0},
        {Z::f_waehrung4, "DM", "DM", 1},   {Z::f_kurs_waehrung, "CHF", "CHF", 0},
        {Z::f_kurs_waehrung, "CHFCHF", "CHF", 0},
        {Z::f_kurs_waehrung, "EURUSD", "EURUSD", 2},   // pairs are display texts, not codes
        {Z::f_kurs_waehrung, "CHF$ab", "CHF$ab", 1},
        {Z::f_kurs_waehrung, "EUR/USD", "EUR/USD", 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert);
        // The second amount holds "XYZ" in each case. It must not be taken for a currency, or the
        // rows that expect no error would report one.
        Z satz = satz_mit({{f.feld, f.wert}, {Z::f_betrag2, "XYZ"}});
        checke_waehrungen(satz);
        EXPECT_EQ(satz.feld(f.feld), QString::fromUtf8(f.ergebnis));
        EXPECT_EQ(satz.e_fehler.size(), f.fehler);
        // Size and count together make sure that no other code has slipped into the list.
        EXPECT_EQ(satz.e_fehler.count("M023"), f.fehler);
    }
}

// Dates through a run's date layout, under the German short date and under a month-first one.
struct Datumspruefung : Pruefungen, testing::WithParamInterface<bool> {
    // The locale has to change before datumf is initialised again, because the base class has
    // already set it up for the German short date. The date 20240315 is also what two-digit years
    // are measured against.
    void SetUp() override
    {
        Pruefungen::SetUp();
        if (GetParam()) {
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
            Felder_dim::datumf->init(QStringLiteral("20240315"));
        }
    }

    // The run of a description's date part ("45:0.1.2"); none for an empty one.
    static Import_daten lauf_mit(const char* datumsteil)
    {
        // Without a date part no further tab is appended, so the description ends after its third
        // part and dates go by the general rules. Otherwise the part gives the separator's
        // character code and the order of the day, month and year.
        Import_daten lauf;
        lauf.e_steuerung = QStringLiteral("F\t-1:0\t1:9:0:13");
        if (*datumsteil)
            lauf.e_steuerung += QStringLiteral("\t") + QString::fromLatin1(datumsteil);
        return import_steuerung_auswerten(QString(), lauf);
    }
};

TEST_P(Datumspruefung, RebuiltCheckedAndNumbered)
{
    struct Fall {
        const char* datumsteil;
        const char* datum;
        int m_datum;  // 0: "M001"
    };
    // In the order, 0 is the day, 1 the month and 2 the year, listed as they stand in the file.
    // "45:2.0.1" therefore reads "2023-15-04" as year, day, month and gives 20230415, while
    // "47:1.0.2" reads "4/31/2023" as 31 April, which does not exist.
    const Fall faelle[] = {
        {"", "15.4.23", 20230415},
        {"", "15.4.80", 19800415},         // 2080 lies more than 50 years ahead
        {"", "04/15/2023", 20230415},      // month/day/year
        {"", "15.04.2023 ", 20230415},
        {"", "29.02.2024", 20240229},
        {"", "29.02.2025", 0},
        {"", "", 0},                       // an empty date column is no date, not today
        {"", "   ", 0},
        {"45:2.1.0", "2023-04-15", 20230415},
        {"47:1.0.2", "4/31/2023", 0},
        {"45:0.1.2", "15-04-2023", 20230415},  // the system's order with another separator
        {"47:0.1.2", "05/04/2023", 20230405},  // day first, not the "/" rule's month first
        {"45:2.0.1", "2023-15-04", 20230415},
        {"45:2.1.0", "--", 0},
        {"46:0.1.2", "15.04.2023", 20230415},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.datumsteil) + " " + f.datum);
        const Import_daten lauf = lauf_mit(f.datumsteil);
        Z satz = satz_mit({{Z::f_datum, f.datum}});
        checke_dati(satz, lauf);
        // A date that fails leaves 0 in m_datum, so the number alone tells whether the record has
        // a usable date.
        EXPECT_EQ(satz.m_datum, f.m_datum);
        EXPECT_EQ(satz.e_fehler, f.m_datum ? QStringList{} : QStringList{"M001"});
        if (f.m_datum) {
            // The expected text is computed, not written out, because a valid date is put into the
            // short form of the system and that differs between the two locales.
            EXPECT_EQ(satz.feld(Z::f_datum), Felder_dim::datumf->datum_zu_textdatum(f.m_datum));
        }
    }
}

// Rebuilding comes before the check. The parts are put into the system's order and joined with its
// separator, without padding the 4 to "04"; when the check then fails, that text stays in the
// field and not the file's.
TEST_P(Datumspruefung, FailedRebuiltDateKeepsTheRebuiltText)
{
    Z satz = satz_mit({{Z::f_datum, "4/31/2023"}});
    checke_dati(satz, lauf_mit("47:1.0.2"));
    const QString s = Konstanten_definitionen::datum_trenner;
    const QString erwartet = GetParam() ? "4" + s + "31" + s + "2023" : "31" + s + "4" + s + "2023";
    EXPECT_EQ(satz.feld(Z::f_datum), erwartet);
}

TEST_P(Datumspruefung, SecondDateOfAStandingOrder)
{
    // With the standing-order field at "1", f_buchungsnr carries a second date, which is checked
    // and rewritten like the first. Written with points it is day first under both locales, so
    // "1.5.24" is 1 May.
    Z satz = satz_mit({{Z::f_datum, "1.3.24"}, {Z::f_dauerauftrag, "1"}, {Z::f_buchungsnr, "1.5.24"}});
    checke_dati(satz, lauf_mit(""));
    EXPECT_EQ(satz.feld(Z::f_buchungsnr), Felder_dim::datumf->datum_zu_textdatum(20240501));
    // The first date is valid here, so the single "M001" comes from 31 February in the second
    // field.
    Z falsch = satz_mit({{Z::f_datum, "1.3.24"}, {Z::f_dauerauftrag, "1"}, {Z::f_buchungsnr, "31.2.24"}});
    checke_dati(falsch, lauf_mit(""));
    EXPECT_EQ(falsch.e_fehler, QStringList{"M001"});
    // Without the standing-order mark the field is an ordinary text, so "x" passes unchanged and
    // without an error.
    Z kein = satz_mit({{Z::f_datum, "1.3.24"}, {Z::f_dauerauftrag, "0"}, {Z::f_buchungsnr, "x"}});
    checke_dati(kein, lauf_mit(""));
    EXPECT_EQ(kein.feld(Z::f_buchungsnr), "x");
    EXPECT_TRUE(kein.e_fehler.isEmpty());
}

// Runs each date test twice: false keeps the German short date, true switches to the month-first
// one. The lambda gives the two runs readable names.
INSTANTIATE_TEST_SUITE_P(Gebietsschema, Datumspruefung, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "US" : "Deutsch"; });

// A working year with one item, one sub-item and two accounts. The members hold the numbers
// assigned on creation, so the cases do not depend on fixed values.
struct Zuordnung : Pruefungen {
    int lebensmittel = 0, giro = 0, sparbuch = 0;

    void SetUp() override
    {
        Pruefungen::SetUp();
        KAVELO_daten& d = arbeitsjahr();
        // The two group items are created first, so they come before "Lebensmittel". "Allgemein"
        // is entered at position 0 and yet serves as the fallback for "Lebensmittel", while "Obst"
        // is entered at the item's own position.
        posten(k_haus, "Ausgaben");
        posten(k_haus, "Einnahmen");
        d.b_typ_in(2, 0, 0, QStringLiteral("Allgemein"));
        d.b_typ_in(3, 0, 0, QStringLiteral("Rückbuchung"));
        lebensmittel = posten(k_haus, "Lebensmittel");
        const int pos = d.nr_zu_index(k_haus, lebensmittel);
        d.b_typ_in(5, pos, 0, QStringLiteral("Obst"));
        d.konto_nummer = 1;
        giro = konto("Giro", "10020030", "0987654");
        sparbuch = konto("Sparbuch", "", "555");
    }

    // Creates an entry, names it and returns its number. Positions and numbers are different
    // things: b_typ_in writes by position, whereas the records store numbers, hence the conversion
    // at the end.
    int posten(int typ, const char* name)
    {
        KAVELO_daten& d = arbeitsjahr();
        const int position = d.neues_daten_item(typ);
        d.b_typ_in(typ, position, 0, QString::fromUtf8(name));
        return d.index_zu_nr(typ, position);
    }

    // Creates the account through posten and then turns its number back into a position, because
    // the sort code (column 2) and the account number (column 3) are written by position.
    int konto(const char* name, const char* blz, const char* ktonr)
    {
        const int nr = posten(k_konto, name);
        const int position = arbeitsjahr().nr_zu_index(k_konto, nr);
        arbeitsjahr().b_typ_in(k_konto, position, 2, QString::fromUtf8(blz));
        arbeitsjahr().b_typ_in(k_konto, position, 3, QString::fromUtf8(ktonr));
        return nr;
    }
};

TEST_F(Zuordnung, HouseholdItemAndSubItem)
{
    const QString nr = QString::number(lebensmittel);
    struct Fall {
        QString posten, unter;
        int haus, unter_index;
        QString posten_danach, unter_danach;
    };
    // A leading number identifies the item, and its field is then replaced by the name, so "<nr>
    // Essen" becomes "Lebensmittel". An unknown sub-item falls back to code 2; its text turns into
    // "Allgemein" when the item came as a number but stays when it came as a name. If the item is
    // unknown, the sub-item is not resolved either and both values stay 0.
    const std::vector<Fall> faelle{
        {"Lebensmittel", "Obst", lebensmittel, 5, "Lebensmittel", "Obst"},
        {"lebensmittel", "obst", lebensmittel, 5, "lebensmittel", "obst"},
        {nr, "5", lebensmittel, 5, "Lebensmittel", "Obst"},
        {nr + " Essen", "", lebensmittel, 0, "Lebensmittel", ""},
        {nr, "Unbekannt", lebensmittel, 2, "Lebensmittel", "Allgemein"},
        {"Lebensmittel", "Unbekannt", lebensmittel, 2, "Lebensmittel", "Unbekannt"},
        {"Kino", "Obst", 0, 0, "Kino", "Obst"},
        {"0", "Obst", 0, 0, "0", "Obst"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.posten.toStdString() + "/" + f.unter.toStdString());
        Z satz;
        satz.setze(Z::f_haushaltstyp, f.posten);
        satz.setze(Z::f_unter_typ, f.unter);
        bestimme_konten(satz);
        EXPECT_EQ(satz.haus_indizes, (std::array<int, 2>{f.haus, f.unter_index}));
        EXPECT_EQ(satz.feld(Z::f_haushaltstyp), f.posten_danach);
        EXPECT_EQ(satz.feld(Z::f_unter_typ), f.unter_danach);
        // An item that cannot be matched is no error of the record; the zeros in haus_indizes are
        // the sole sign of it.
        EXPECT_TRUE(satz.e_fehler.isEmpty());
    }
}

TEST_F(Zuordnung, AccountsByNameNumberOrAccountNumber)
{
    struct Fall {
        const char* name;
        const char* blz;
        const char* ktonr;
        int nr;
        QString name_danach;
    };
    // A name, if there is one, decides alone. The account number is tried when the name is empty,
    // and then the name found is written into the field.
    const std::vector<Fall> faelle{
        {"", "12345678", "0987654", giro, "Giro"},   // the sort code plays no part
        {"", "", "0987654", giro, "Giro"},
        {"", "", "987654", 0, ""},                   // account numbers compare as text
        {"", "", "", 0, ""},
        {"sparbuch", "", "0987654", sparbuch, "sparbuch"},
        {"Tagesgeld", "", "0987654", 0, "Tagesgeld"},  // a name that matches nothing: no bank data tried
        {"3", "", "", 3, ""},                          // a number is taken, no name filled in
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.name) + "/" + f.ktonr);
        // The same texts go through the source and the target fields. The source fills the first
        // place of kto_indizes and the target the second; the other place must stay 0.
        Z quelle = satz_mit({{Z::f_quellkonto, f.name}, {Z::f_blz_quelle, f.blz}, {Z::f_kontonr_quelle, f.ktonr}});
        bestimme_konten(quelle);
        EXPECT_EQ(quelle.kto_indizes, (std::array<int, 2>{f.nr, 0}));
        EXPECT_EQ(quelle.feld(Z::f_quellkonto), f.name_danach);
        Z ziel = satz_mit({{Z::f_zielkonto, f.name}, {Z::f_blz_ziel, f.blz}, {Z::f_kontonr_ziel, f.ktonr}});
        bestimme_konten(ziel);
        EXPECT_EQ(ziel.kto_indizes, (std::array<int, 2>{0, f.nr}));
        EXPECT_EQ(ziel.feld(Z::f_zielkonto), f.name_danach);
    }
}

TEST_F(Zuordnung, OldDatesAreMatchedInTheWorkingYear)
{
    // No year file of 2019 is looked for: the record is matched against the working year.
    Z satz = satz_mit({{Z::f_quellkonto, "Giro"}});
    // checke_dati does not run here, so the date number is set by hand. A second entry in
    // haushalts_daten would mean that another year had been loaded.
    satz.m_datum = 20190105;
    bestimme_konten(satz);
    EXPECT_EQ(satz.kto_indizes[0], giro);
    EXPECT_EQ(Felder_dim::haushalts_daten.size(), 1u);
}

TEST_F(Pruefungen, ShareIdentification)
{
    // The order of creation matters: in the case with "DE0003" and "ABC" the ISIN fits share 13
    // and the symbol share 12, and 12 wins because it comes earlier.
    aktien_fixture::neue_aktie(11, "Erste", "DE0001", "A1", "ERS");
    aktien_fixture::neue_aktie(12, "Zweite", "XY123", "B2", "ABC");
    aktien_fixture::neue_aktie(13, "Dritte", "DE0003", "C3", "DRI");
    struct Fall {
        const char* isin;
        const char* symbol;
        const char* wkn;
        const char* name;
        const char* nr;
        const char* name_danach;
        bool m029;
    };
    // ISINs match regardless of case, and "ABC.DE" is found by the part before the point. A failed
    // search gives "-1" without an error; "M029" is added when ISIN, symbol and WKN are all empty,
    // since a name alone does not identify a share.
    const Fall faelle[] = {
        {"xy123", "", "", "", "12", "Zweite", false},
        {"", "ABC.DE", "", "", "12", "Zweite", false},
        {"", "NIX", "C3", "", "-1", "", false},            // the WKN only counts without a symbol
        {"", "", "C3", "Meine", "13", "Meine", false},     // a name from the file stays
        {"DE0003", "ABC", "", "", "12", "Zweite", false},  // the registry's order decides
        {"", "", "A1", "", "11", "Erste", false},          // the first share is found like any other
        {"", "", "", "Nur Name", "-1", "Nur Name", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.isin) + "/" + f.symbol + "/" + f.wkn);
        Z satz = satz_mit({{Z::f_isin, f.isin}, {Z::f_symbol, f.symbol}, {Z::f_wkn, f.wkn}, {Z::f_aktien_name, f.name}});
        bestimme_aktie(satz);
        EXPECT_EQ(satz.feld(Z::f_aktien), QString::fromLatin1(f.nr));
        EXPECT_EQ(satz.feld(Z::f_aktien_name), QString::fromUtf8(f.name_danach));
        EXPECT_EQ(satz.e_fehler, f.m029 ? QStringList{"M029"} : QStringList{});
    }
}

TEST_F(Pruefungen, RunErrorListAndLines)
{
    Import_daten lauf;
    // The run's list is rebuilt from its records, so an earlier entry disappears when there are no
    // records to support it.
    lauf.e_fehler = {"M099"};
    konsolodiere_fehler(lauf);
    EXPECT_TRUE(lauf.e_fehler.isEmpty());

    Z a, b, c;
    a.e_fehler = {"M002", "M023", "M023"};
    a.zeile = 2;
    b.zeile = 3;
    // "m002" counts as the "M002" of the first record, so the run's list holds three codes in the
    // order in which they first occur.
    c.e_fehler = {"M001", "m002"};
    c.zeile = 5;
    lauf.daten = {a, b, c};
    konsolodiere_fehler(lauf);
    EXPECT_EQ(lauf.e_fehler, (QStringList{"M002", "M023", "M001"}));
    EXPECT_EQ(lauf.daten[0].e_fehler.size(), 3);
    EXPECT_EQ(Import_pruefung::fehler_zeilen(lauf),
              (QStringList{"Zeile 2: Falscher Betrag !; Währung nicht gefunden !",
                           "Zeile 5: Eingegebenes Datum hat falsches Format.; Falscher Betrag !"}));
}

} // namespace
