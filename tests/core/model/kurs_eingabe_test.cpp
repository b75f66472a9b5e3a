/*
 * Exercises the entry of exchange rates by hand and from files, from the choices offered to the
 * values stored. The choice functions give the currencies and months, tagesliste turns one month
 * into rows of day and rate, and uebernehme_neue_eingaben writes edited or imported rows into the
 * rate tables of the currencies. A rate file first goes through import_auswerten, whose rows and
 * date order then feed that same call. The tests share global state: the currencies, the working
 * year, the date object and the default locale. SetUp must therefore run before each test, and a
 * changed locale needs a new init of the date object.
 */
#include "core/model/kurs_eingabe.h"

#include "core/base/dienstprogramme_dateidatum.h"
#include "core/base/zeichensaetze.h"
#include "core/import/import_daten.h"
#include "support/waehrungs_fixture.h"

namespace {

namespace KE = kurs_eingabe;
using waehrungs_fixture::neue_waehrung;

class Kurseingabe : public waehrungs_fixture::Test {
protected:
    // The base SetUp comes first because the lines after it change the currencies and the working
    // year. The fixed date, 15 March 2024, decides which months are offered and where the list for
    // March ends.
    void SetUp() override
    {
        waehrungs_fixture::Test::SetUp();
        Konstanten_definitionen::Definitionen();
        Felder_dim::datumf->init(QStringLiteral("20240315"));
        drei_waehrungen();
        neue_waehrung(QStringLiteral(" DM "), QStringLiteral("DM"), 2, 1.95583);
        // Index 2 is CHF. It stays in place with its deleted mark, so the tests can show that it
        // is still offered and still takes imported rates.
        waehrung(2).geloescht = 1;
        // Limits the months of currency 1: counted back from March 2024 they stop at January,
        // which gives three rows. Currency 2 has no such date set here and reaches into the
        // previous year.
        waehrung(1).erstes_einrichtungsdatum = 20240101;
        // The tests below list months of 2023 and store a 2023 rate in kurs[1], the table of the
        // previous year.
        arbeitsjahr().voriges_jahr_geladen = true;
    }
};

TEST_F(Kurseingabe, ChoicesOfCurrencyAndPeriod)
{
    const auto w = KE::waehrungs_zeilen();
    // The row "keine" and the currencies 1 and 2. The DM entry added in SetUp gets no row.
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[0].text, QStringLiteral("keine"));
    EXPECT_EQ(w[0].wert, -1);
    EXPECT_EQ(w[1].text, QStringLiteral("$"));
    EXPECT_EQ(w[2].wert, 2);  // deleted, still offered

    const auto nur_dieses_jahr = KE::zeitraum_zeilen(1, 3);
    ASSERT_EQ(nur_dieses_jahr.size(), 3u);
    EXPECT_EQ(nur_dieses_jahr[0].text, QStringLiteral("März 2024"));
    EXPECT_EQ(nur_dieses_jahr[2].wert, 1);
    const auto mit_vorjahr = KE::zeitraum_zeilen(2, 1);
    // January 2024 and the twelve months of 2023, newest first, make 13 rows.
    ASSERT_EQ(mit_vorjahr.size(), 13u);
    EXPECT_EQ(mit_vorjahr[1].text, QStringLiteral("Dezember 2023"));
    // The first argument is the row and the second the current month. One row back from January is
    // December of the year before, while row 0 stays in 2024.
    EXPECT_EQ(KE::zeitraum_jahr(1, 1), 2023);
    EXPECT_EQ(KE::zeitraum_jahr(0, 1), 2024);
}

TEST_F(Kurseingabe, DayLists)
{
    // Day numbers count every month as 30 days: (month - 1) * 30 + day. 1 March is 2 * 30 + 1 =
    // 61, in leap years and others alike.
    waehrung(1).kurs[0].kurse[61] = 1.123456;
    auto maerz = KE::tagesliste(1, 3, 2024);  // today is the 15th
    EXPECT_EQ(maerz.kopf_kurs, QStringLiteral(" 1 EUR = x.xxxxx$"));
    EXPECT_EQ(maerz.start_juldat, 61);
    ASSERT_EQ(maerz.tage.size(), 15);
    // The list shows five decimals, so 1.123456 appears rounded as 1.12346. A day without a rate
    // shows 0.00000, not an empty text.
    EXPECT_EQ(maerz.kurse[0], QStringLiteral("1.12346"));
    EXPECT_EQ(maerz.kurse[1], QStringLiteral("0.00000"));

    const auto januar = KE::tagesliste(1, 1, 2024);
    // The 30th and 31st share one row, as they share one day number, so a month of 31 days has 30
    // rows. February keeps its real length of 28 or 29.
    ASSERT_EQ(januar.tage.size(), 30);
    EXPECT_EQ(januar.tage[29], QStringLiteral("30/31"));
    EXPECT_EQ(KE::tagesliste(1, 2, 2024).tage.size(), 29);
    EXPECT_EQ(KE::tagesliste(1, 2, 2023).tage.size(), 28);
    // -1 is the value of the row "keine": the heading falls back to a plain word and there are no
    // days.
    EXPECT_EQ(KE::tagesliste(-1, 4, 2024).kopf_kurs, QStringLiteral("Kurs"));
    EXPECT_TRUE(KE::tagesliste(-1, 4, 2024).tage.isEmpty());

    Felder_dim::lade_flag = true;
    const auto ohne_jahr = KE::tagesliste(1, 5, 2022);
    EXPECT_TRUE(ohne_jahr.jahr_fehlt);
    // For a year without rates the days are still listed, but their rates are empty, which sets
    // them apart from a stored 0.00000.
    EXPECT_EQ(ohne_jahr.tage.size(), 30);
    EXPECT_EQ(ohne_jahr.kurse[0], QString());
}

TEST_F(Kurseingabe, TakingOverTheDayList)
{
    // The third row carries the label 30/31 and must land in slot 30, so the slot follows the day
    // text and not the place in the list. Comma and point both work as decimal separator.
    std::vector<KE::Zeile> zeilen{{{"01", "1,2345"}}, {{"02", "1.234567"}}, {{"30/31", "1.5"}},
                                  {{"04", "0.00000"}}, {{"05", ""}}};
    KE::Uebernahme_art art;
    art.waehrungs_index = 1;
    art.start_juldat = 1;
    art.jahr = 2024;
    const auto e = KE::uebernehme_neue_eingaben(zeilen, art);
    EXPECT_EQ(e.fehler_nr, QStringLiteral("M002"));
    // Rows of a day list all stay after the call, with the bad ones marked at the rate column. The
    // six decimals of 1.234567 and the empty rate are refused, and slot 2 keeps its 0.0.
    ASSERT_EQ(zeilen.size(), 5u);
    EXPECT_EQ(zeilen[1].fehler_spalte, 1);
    EXPECT_EQ(zeilen[4].fehler_spalte, 1);
    EXPECT_EQ(zeilen[0].fehler_spalte, -1);
    const auto& k = waehrung(1).kurs[0].kurse;
    EXPECT_EQ(k[1], 1.2345);
    EXPECT_EQ(k[2], 0.0);
    EXPECT_EQ(k[30], 1.5);
    EXPECT_EQ(k[4], 0.0);
}

TEST_F(Kurseingabe, TakingOverImportedRows)
{
    // Two of the six rows are good: the first, with its code in small letters, and the last, which
    // belongs to the previous year. The others fail on an unknown currency, an impossible date, a
    // date too old and a rate of zero.
    std::vector<KE::Zeile> zeilen{{{"01.03.2024", "usd", "1,1"}}, {{"02.03.2024", "JPY", "150"}},
                                  {{"31.02.2024", "USD", "1.2"}}, {{"03.03.2022", "USD", "1.3"}},
                                  {{"04.03.2024", "CHF", "0"}},   {{"05.03.2023", "CHF", "1.4"}}};
    KE::Uebernahme_art art;
    art.import = true;
    art.mit_waehrung = true;
    const auto e = KE::uebernehme_neue_eingaben(zeilen, art);
    EXPECT_EQ(e.fehler_nr, QStringLiteral("M020"));
    // An import removes the rows it has stored and leaves the refused ones for correction.
    // fehler_spalte names the column to mend: 0 date, 1 currency, 2 rate.
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[0].fehler_spalte, 1);
    EXPECT_EQ(zeilen[1].fehler_spalte, 0);
    EXPECT_EQ(zeilen[2].fehler_spalte, 0);
    EXPECT_EQ(zeilen[3].fehler_spalte, 2);
    // 31 February would count as 30 + 31 = 61, the slot of 1 March. Finding 1.1 there shows that
    // the 1.2 of the refused row was not written.
    EXPECT_EQ(waehrung(1).kurs[0].kurse[61], 1.1);
    EXPECT_EQ(waehrung(2).kurs[1].kurse[65], 1.4);

    // rows before the previous year give a message of their own
    std::vector<KE::Zeile> alt{{{"03.03.2022", "USD", "1.3"}}};
    EXPECT_EQ(KE::uebernehme_neue_eingaben(alt, art).meldung, QStringLiteral("Datum liegt vor dem Vorjahr."));
}

TEST_F(Kurseingabe, ImportedDatesFollowTheFilesDateOrder)
{
    // The date part of the format as the import parser reads it: separator code, then the
    // component at each part of a file date (0 day, 1 month, 2 year); an order equal to the
    // system's converts nothing.
    struct Fall {
        QLocale ort;
        const char* reihenfolge;
        const char* datum;
        // With 1.0.2 the text 03/04/2024 is month 3, day 4: 2 * 30 + 4 = 64. With 0.1.2 it is day
        // 3, month 4: 3 * 30 + 3 = 93.
        int tag;  // day number of 4 March (64) or 3 April (93)
    };
    const QLocale us(QLocale::English, QLocale::UnitedStates), de(QLocale::German, QLocale::Germany);
    const Fall faelle[] = {
        {us, "47:1.0.2", "03/04/2024", 64},
        {us, "47:0.1.2", "04/03/2024", 64},
        {us, "47:0.1.2", "03/04/2024", 93},
        {us, "45:2.1.0", "2024-03-04", 64},
        {de, "47:1.0.2", "03/04/2024", 64},
        {de, "45:2.1.0", "2024-03-04", 64},
        {de, "46:0.1.2", "04.03.2024", 64},
    };
    for (const Fall& f : faelle) {
        QLocale::setDefault(f.ort);
        // Done anew after each change of locale, so that no case runs on a date object set up
        // under the previous one.
        Felder_dim::datumf->init(QStringLiteral("20240315"));
        // Most cases write the same rate to slot 64. Without the reset a value left by an earlier
        // case would hide a failure.
        std::fill(waehrung(1).kurs[0].kurse.begin(), waehrung(1).kurs[0].kurse.end(), 0.0);
        std::vector<KE::Zeile> zeilen{{{f.datum, "2.5"}}};
        KE::Uebernahme_art art;
        art.import = true;
        art.waehrungs_index = 1;
        art.datums_reihenfolge = QString::fromLatin1(f.reihenfolge);
        const auto text = [&] { return f.ort.name().toStdString() + " " + f.reihenfolge + " " + f.datum; };
        EXPECT_TRUE(KE::uebernehme_neue_eingaben(zeilen, art).ok()) << text();
        EXPECT_EQ(waehrung(1).kurs[0].kurse[static_cast<std::size_t>(f.tag)], 2.5) << text();
    }

    // The import parser takes the same reading into its run.
    QLocale::setDefault(us);
    Felder_dim::datumf->init(QStringLiteral("20240315"));
    Import_daten lauf;
    Importverarbeitung::import_steuerung_auswerten(QStringLiteral("\t-1:0\t2:59:0;27:13\t47:0.1.2"), lauf);
    EXPECT_TRUE(lauf.datum_wandel_flag);
    EXPECT_EQ(lauf.e_datums_trenner, QStringLiteral("/"));
    EXPECT_EQ(lauf.w_datums_felder, (std::array<int, 3>{0, 1, 2}));
    const Dienstprogramme::Dateidatum_reihenfolge r{lauf.datum_wandel_flag, lauf.e_datums_trenner, lauf.w_datums_felder};
    // The file puts the day first and the US system the month, so the first two parts change
    // places.
    EXPECT_EQ(Dienstprogramme::dateidatum_in_systemreihenfolge(QStringLiteral("04/03/2024"), r),
              QStringLiteral("03/04/2024"));
}

TEST_F(Kurseingabe, SplittingARateFile)
{
    const QString text = QStringLiteral("01.03.2024;USD; 1,0850 \r\n02.03.2024;CHF;0,95\r\n\r\n03.03.2024\r\n");
    // 59 is the code of the semicolon between fields, and 13,10 are CR and LF at the end of a
    // record. Field numbers 0, 7 and 27 yield date, currency and rate; mit_waehrung depends on 7
    // being among them.
    const auto import = KE::import_auswerten(text, QStringLiteral("\t-1:0\t3:59:0;7;27:13,10\t0.1.2"));
    ASSERT_TRUE(import.has_value());
    EXPECT_TRUE(import->mit_waehrung);
    ASSERT_EQ(import->zeilen.size(), 3u);
    // Blanks around a field are cut off, but the comma remains: the rate is still text here and
    // becomes a number only when the rows are taken over.
    EXPECT_EQ(import->zeilen[0], (QStringList{"01.03.2024", "USD", "1,0850"}));
    // A short record is filled up with empty fields to the full three, so later code can index
    // each column. The blank line before it gives no row.
    EXPECT_EQ(import->zeilen[2], (QStringList{"03.03.2024", "", ""}));
    EXPECT_EQ(import->datums_reihenfolge, QStringLiteral("0.1.2"));

    // CR as record separator gives the same rows; the LF left over is no row
    const auto nur_cr = KE::import_auswerten(text, QStringLiteral("\t-1:0\t3:59:0;7;27:13\t"));
    ASSERT_TRUE(nur_cr.has_value());
    EXPECT_EQ(nur_cr->zeilen, import->zeilen);

    // a quoted rate keeps its comma; a missing field number is no field
    const auto komma = KE::import_auswerten(QStringLiteral("01.03.2024,\"1,0850\",x\r"),
                                            QStringLiteral("\t-1:1\t3:44:0;27:13\t"));
    ASSERT_TRUE(komma.has_value());
    EXPECT_FALSE(komma->mit_waehrung);
    EXPECT_EQ(komma->zeilen[0], (QStringList{"01.03.2024", "1,0850"}));

    // A file of blank lines only gives no result at all, rather than a result without rows.
    EXPECT_FALSE(KE::import_auswerten(QStringLiteral("\r\n\r\n"), QStringLiteral("\t-1:0\t2:59:0;27:13\t")));

    // an Atari file: its umlaut codes, read as MacRoman, become the German letters
    const QByteArray atari = "01.03.2024;Franken \x84\x94\x81;0,95\r";
    const auto st = KE::import_auswerten(zeichensaetze::von_macroman(atari), QStringLiteral("\t-1:2\t3:59:0;7;27:13\t"));
    ASSERT_TRUE(st.has_value());
    EXPECT_EQ(st->zeilen[0], (QStringList{"01.03.2024", QStringLiteral("Franken äöü"), "0,95"}));
}

} // namespace
