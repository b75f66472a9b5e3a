// Listings of bookings and sub-item sums: the period of the controls, the kinds and their
// headings, the booking rows with their closing rows, the sub-item sums, the search
// criteria, the delete of a listed booking and the menu states.
#include "core/listings/auflistung.h"

#include "core/base/felder_dim.h"
#include "core/listings/buchungs_zeilen.h"
#include "core/listings/unterposten_summen.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/buchungs_fixture.h"
#include "core/model/such_ergebnisse.h"

namespace {

using namespace buchungs_fixture;
using namespace Auflistungen;
namespace BB = Buchungs_bearbeitung;

// Fixture for the listing tests. SetUp runs before each test, base fixture first, so the
// definitions and the editing module start from the fixture's data. Date order and separator are
// globals: a test that types a date range sets them itself before the first call that reads the
// range.
struct Listen : buchungs_fixture::Test {
    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        KD::Definitionen();
        BB::zuruecksetzen();
        BB::init();
    }
    // A booking taken into the year's sums and lists.
    buchungs_zeiger buche(int datum, int quelle, int ziel, int posten, double betrag,
                                       const QString& waehrung = QStringLiteral("EUR"), int unter = 2)
    {
        auto b = buchung(datum, quelle, ziel, posten, betrag, waehrung);
        // Sub-item and text are set before the booking is handed to uebernehme_datensatz, because
        // the sub-item decides which sums the amount goes into. Miete with sub-item 2 lowers the
        // year sum, with sub-item 3 it raises it.
        b->unter_typ = unter;
        // The text carries the date, so a test can tell from column 5 which booking a row shows,
        // for example "Text 20240105".
        b->e_text = QStringLiteral("Text %1").arg(datum);
        // The result is dropped here. A booking that was refused would show up later, as a missing
        // row or a wrong sum in the calling test.
        static_cast<void>(d().uebernehme_datensatz(b, Buchungsmodus::neu));
        return b;
    }
    // Builds the selection of a whole year. jahr stays the current year 2024 while gewaehltes_jahr
    // varies, so ganzes_jahr(2023) asks for a past year and ganzes_jahr() for the running one. art
    // is left at its default, which the period tests below confirm as the whole year.
    static Zeitraum_wahl ganzes_jahr(int jahr = 2024)
    {
        Zeitraum_wahl w;
        w.gewaehltes_jahr = jahr;
        w.jahr = 2024;
        return w;
    }
    // Selection for a household listing. code is the value that typ_fuer_haushaltscode turns into
    // a listing type, so haus(1) gives type 11. haus_modus keeps its default; the account listing
    // test has to switch it off.
    static Auswahl haus(int code, const QString& tag = QString(), const QString& text = QString())
    {
        Auswahl a;
        a.art = code;
        a.posten_tag = tag;
        a.posten_text = text;
        a.zeitraum = ganzes_jahr();
        return a;
    }
    // Builds the item part of a tag: at least four hexadecimal digits, upper case, padded with
    // zeros. Number 26 becomes "001A", the form zerlege_tag splits.
    static QString hex(int nummer) { return QStringLiteral("%1").arg(nummer, 4, 16, QLatin1Char('0')).toUpper(); }
    // Collects one column from top to bottom with the closing rows included, so one comparison
    // checks the order and the number of rows together.
    static QStringList spalte(const Auflistungs_tabelle& t, int s)
    {
        QStringList z;
        for (int r = 0; r < t.zeilen(); ++r)
            z << t.zelle(r, s);
        return z;
    }
};

// --- Period ---

struct Datumsordnung {
    // Shown by SCOPED_TRACE alone, to tell which date order a failure belongs to.
    const char* name;
    // Positions of day, month and year in a written date, counted from 0. German order is 0, 1, 2;
    // with the year in front it is 2, 1, 0.
    int tag, monat, jahr;
    const char* trenner;
    const char* von;   // 1 March
    const char* bis;   // 15 April
    const char* text;  // period text
    const char* am;    // period text of the single day
};

// Runs the same periods through both date orders. The typed fields hold day and month without a
// year, so "1.3" and "3-1" must both come out as 1 March, while the year is taken from von_jahr
// and bis_jahr.
TEST_F(Listen, PeriodOfTheControlsUnderBothDateOrders)
{
    const Datumsordnung ordnungen[] = {
        {"deutsch", 0, 1, 2, ".", "1.3", "15.4", "von 1.3.2024 bis 15.4.2024", "am 1.3.2024"},
        {"Jahr vorn", 2, 1, 0, "-", "3-1", "4-15", "von 2024-3-1 bis 2024-4-15", "am 2024-3-1"},
    };
    for (const auto& o : ordnungen) {
        SCOPED_TRACE(o.name);
        // The order and the separator have to be in place before bestimme_datum runs: it reads the
        // typed fields with them and writes the period text with them.
        Felder_dim::tag_index = o.tag;
        Felder_dim::monats_index = o.monat;
        Felder_dim::jahres_index = o.jahr;
        KD::datum_trenner = QString::fromLatin1(o.trenner);

        Zeitraum z;
        Zeitraum_wahl w = ganzes_jahr();
        w.art = Zeitraum_art::fuer_monat;
        w.monat = 2;
        w.jahr = 2025;  // February 2024 is not of the current year
        // An empty return means the period was accepted, otherwise a message code comes back. The
        // third argument may be null when no search result is to receive the period.
        EXPECT_EQ(bestimme_datum(w, z, nullptr), QString());
        EXPECT_EQ(z.start_datum, QStringLiteral("20240201"));
        EXPECT_EQ(z.end_datum, QStringLiteral("20240229"));
        // The last day follows the chosen year: 29 February for 2024, a leap year, and 28 February
        // for 2023.
        w.gewaehltes_jahr = 2023;
        bestimme_datum(w, z, nullptr);
        EXPECT_EQ(z.end_datum, QStringLiteral("20230228"));
        EXPECT_EQ(z.txt_zeitraum, QStringLiteral("Februar 2023"));

        such_ergebnisse s;
        w = ganzes_jahr();
        w.art = Zeitraum_art::von_bis;
        w.von = QString::fromLatin1(o.von);
        w.bis = QString::fromLatin1(o.bis);
        w.von_jahr = w.bis_jahr = QStringLiteral("2024");
        EXPECT_EQ(bestimme_datum(w, z, &s), QString());
        // With a search result passed in, the same period is written there too. Both ends are
        // joined into one string, so a single comparison covers them.
        EXPECT_EQ(s.start_datum + QLatin1Char('-') + s.end_datum, QStringLiteral("20240301-20240415"));
        EXPECT_EQ(z.txt_zeitraum, QString::fromLatin1(o.text));
        EXPECT_TRUE(z.ein_jahr_flag);
        // Packs two months into one number: start month 3 times 100 plus end month 4 gives 304.
        EXPECT_EQ(z.start_monat * 100 + z.end_monat, 304);

        // An empty end field makes the period a single day. The end becomes 1 March as well, and
        // the text changes from "von ... bis" to "am".
        w.bis.clear();
        EXPECT_EQ(bestimme_datum(w, z, &s), QString());
        EXPECT_EQ(z.end_datum, QStringLiteral("20240301"));
        EXPECT_EQ(z.txt_zeitraum, QString::fromLatin1(o.am));

        w.von.clear();
        // A marker value. Had bestimme_datum written to the search result before checking the
        // fields, "alt" would be gone after the rejected call.
        s.start_datum = QStringLiteral("alt");
        EXPECT_EQ(bestimme_datum(w, z, &s), QStringLiteral("M001"));
        EXPECT_EQ(s.start_datum, QStringLiteral("alt"));  // nothing written for a rejected period
    }
}

// The fixture's today is 15 March 2024, which is where the running year and the running month are
// cut off. Plan sums reach into the future and therefore run to 31 December, and a past year is
// complete in any case.
TEST_F(Listen, AWholeYearOfTheCurrentYearEndsTodayItsPlanSumsOnTheLastDay)
{
    Zeitraum z;
    Zeitraum_wahl w = ganzes_jahr();
    bestimme_datum(w, z, nullptr);
    EXPECT_EQ(z.start_datum + QLatin1Char('-') + z.end_datum, QStringLiteral("20240101-20240315"));
    EXPECT_EQ(z.txt_zeitraum, QStringLiteral("im Jahr 2024"));
    w.plansummen = true;
    bestimme_datum(w, z, nullptr);
    EXPECT_EQ(z.end_datum, QStringLiteral("20241231"));
    w = ganzes_jahr(2023);
    bestimme_datum(w, z, nullptr);
    EXPECT_EQ(z.start_datum + QLatin1Char('-') + z.end_datum, QStringLiteral("20230101-20231231"));
    // The current month of the current year ends today.
    w = ganzes_jahr();
    w.art = Zeitraum_art::fuer_monat;
    w.monat = 3;
    bestimme_datum(w, z, nullptr);
    EXPECT_EQ(z.end_datum, QStringLiteral("20240315"));
}

TEST_F(Listen, APeriodOverSeveralYearsLoadsEachYearFromTheLast)
{
    // The period reaches back to 2022, so both earlier years are put into haushalts_daten first. A
    // year without data is answered with M007 in the sub-item and car-cost tests, and here the
    // call has to succeed.
    for (int jahr : {2022, 2023}) {
        auto j = buchungs_fixture::jahr(jahr);
        Felder_dim::haushalts_daten.push_back(std::move(j));
    }
    Zeitraum z;
    such_ergebnisse s;
    Zeitraum_wahl w = ganzes_jahr();
    w.art = Zeitraum_art::von_bis;
    w.von = QStringLiteral("1.1");
    w.bis = QStringLiteral("31.12");
    w.von_jahr = QStringLiteral("2022");
    w.bis_jahr = QStringLiteral("2024");
    Felder_dim::tag_index = 0;
    Felder_dim::monats_index = 1;
    Felder_dim::jahres_index = 2;
    KD::datum_trenner = QStringLiteral(".");
    EXPECT_EQ(bestimme_datum(w, z, &s), QString());
    EXPECT_FALSE(z.ein_jahr_flag);
    // The two blanks before "bis" belong to the expected text.
    EXPECT_EQ(z.txt_im_jahr, QStringLiteral("von 2022  bis 2024"));
    // Checks both years in one number: 2022 * 10000 + 2024 = 20222024.
    EXPECT_EQ(s.start_jahr * 10000 + s.end_jahr, 20222024);
}

// --- Kinds and headings ---

TEST_F(Listen, KindsGiveTheirTypesAndTagsTheirItem)
{
    // Indexed by the household code. The types do not rise with the code: code 2 gives 13 and code
    // 3 gives 12, while code 6 gives 0, the same type as the last account row.
    const int haus_typen[] = {10, 11, 13, 12, 14, 15, 0, 16};
    for (int code = 0; code < 8; ++code)
        EXPECT_EQ(typ_fuer_haushaltscode(code), haus_typen[code]) << code;
    // The first code past the table gives k_kein_typ instead of a neighbouring type.
    EXPECT_EQ(typ_fuer_haushaltscode(8), k_kein_typ);
    const int konto_typen[] = {1, 2, 3, 0};
    for (int zeile = 0; zeile < 4; ++zeile)
        EXPECT_EQ(typ_fuer_kontozeile(zeile), konto_typen[zeile]) << zeile;
    // A negative row, as lists report when nothing is selected, gives no type either. It must not
    // be taken for type 0, which is a real listing.
    EXPECT_EQ(typ_fuer_kontozeile(-1), k_kein_typ);

    // A tag is the item number in hexadecimal, optionally followed by a comma and the sub-item.
    // Without the comma the sub-item is -1, so it cannot be confused with a sub-item 0.
    EXPECT_EQ(zerlege_tag(QStringLiteral("001A,3")).haushalts_typ, QStringLiteral("001A"));
    EXPECT_EQ(zerlege_tag(QStringLiteral("001A,3")).untertyp, 3);
    EXPECT_EQ(zerlege_tag(QStringLiteral("001A")).untertyp, -1);

    // The heading receives two period texts. The booking listing of type 10 uses the third
    // argument, the sum listings 12 and 3 use the fourth, so handing the text over in the wrong
    // place would leave the heading without its period.
    EXPECT_EQ(ueberschrift(10, QString(), QStringLiteral("im Jahr 2024"), QString()),
              QStringLiteral("Auflistung der Buchung aller Haushaltsposten  im Jahr 2024"));
    EXPECT_EQ(ueberschrift(12, QString(), QString(), QStringLiteral("im Jahr 2024")),
              QStringLiteral("Auflistung der Summen aller Haushaltsposten im Jahr 2024"));
    EXPECT_EQ(ueberschrift(3, QString(), QString(), QStringLiteral("im Jahr 2024")),
              QStringLiteral("Auflistung der Bilanzsummen im Jahr 2024"));
    EXPECT_EQ(fenster_titel(QStringLiteral("X")), QStringLiteral("KAVELO : X"));
}

// --- Booking rows ---

TEST_F(Listen, AnItemListingEndsWithItsSumAndRowsLeadToTheirBookingByNumber)
{
    buche(20240105, giro, 0, miete, 500.0);
    buche(20240205, giro, 0, miete, 510.0, QStringLiteral("EUR"), 3);
    // A booking of another item. It must not appear among the rows of Miete.
    buche(20240210, 0, giro, gehalt, 2000.0);
    Auflistungs_lauf l;
    ASSERT_EQ(l.auflistung_ausfuehren(haus(1, hex(haus_nr(miete)), QStringLiteral("Miete"))), QString());
    EXPECT_EQ(l.typ_der_auflistung, 11);
    EXPECT_EQ(l.titel, QStringLiteral("KAVELO : Auflistung der Buchungen des Haushaltsposten Miete im Jahr 2024"));
    const Auflistungs_tabelle& t = l.tabelle;
    // Two bookings and the closing row. The salary booking is filtered out.
    ASSERT_EQ(t.zeilen(), 3);
    EXPECT_EQ(t.spalten(), 8);
    EXPECT_EQ(spalte(t, 5), (QStringList{QStringLiteral("Text 20240105"), QStringLiteral("Text 20240205"),
                                        QStringLiteral("Summe")}));
    EXPECT_EQ(t.zelle(2, 0), QString());
    // -500 for sub-item 2 and +510 for sub-item 3 give 10.
    EXPECT_EQ(t.zelle(2, 6), QStringLiteral("10,00 €  "));  // the stored year sum (sub-item 3 is a credit)
    EXPECT_EQ(t.zelle(0, 1), QStringLiteral("Miete"));
    EXPECT_EQ(t.zelle(0, 3), QStringLiteral("Giro"));
    EXPECT_TRUE(l.daten_verfuegbar_flag);

    // The hidden last column is the only link from a row to its booking.
    const auto& liste = l.suchergebnis()->gefundene_daten;
    EXPECT_EQ(t.zelle(1, 7), QString::number(liste[1]->datensatz_nummer));
    EXPECT_EQ(l.lade_einen_datensatz(1), liste[1]);
    EXPECT_EQ(l.lade_einen_datensatz(2), nullptr);  // the sum row
    // This is the same list that liste refers to, changed on purpose behind the table's back.
    // After the swap the February booking stands at position 0, yet row 1 still finds it. Erasing
    // position 0 then removes it, and row 1 leads nowhere.
    auto& verschoben = l.suchergebnis()->gefundene_daten;
    std::swap(verschoben[0], verschoben[1]);
    EXPECT_EQ(l.lade_einen_datensatz(1)->datum, 20240205);  // found by number, not by position
    verschoben.erase(verschoben.begin());
    EXPECT_EQ(l.lade_einen_datensatz(1), nullptr);           // a number the list lacks gives none

    // A sub-item row lists the sub-item alone.
    ASSERT_EQ(l.auflistung_ausfuehren(haus(1, hex(haus_nr(miete)) + QStringLiteral(",3"), QStringLiteral("x"))),
              QString());
    EXPECT_EQ(l.untertyp, 3);
    ASSERT_EQ(l.tabelle.zeilen(), 2);
    EXPECT_EQ(l.tabelle.zelle(1, 6), QStringLiteral("510,00 €  "));
}

// For a date range the closing row cannot use the stored year sum, it has to add the listed
// amounts. The booking of 5 March lies after the end of the range and must be missing from both
// the rows and the sum.
TEST_F(Listen, ADateRangeSumAddsWhatTheRowsShowWithTheItemsSign)
{
    buche(20240105, giro, 0, miete, 500.0);
    buche(20240205, dollar, 0, miete, 100.0, QStringLiteral("USD"));  // 80 EUR at 1.25
    buche(20240305, giro, 0, miete, 20.0);
    Auflistungs_lauf l;
    Auswahl a = haus(1, hex(haus_nr(miete)), QStringLiteral("Miete"));
    a.zeitraum.art = Zeitraum_art::von_bis;
    a.zeitraum.von = QStringLiteral("1.1");
    a.zeitraum.bis = QStringLiteral("29.2");
    a.zeitraum.von_jahr = a.zeitraum.bis_jahr = QStringLiteral("2024");
    // Set before auflistung_ausfuehren, which reads "1.1" and "29.2" in this order.
    Felder_dim::tag_index = 0;
    Felder_dim::monats_index = 1;
    Felder_dim::jahres_index = 2;
    KD::datum_trenner = QStringLiteral(".");
    ASSERT_EQ(l.auflistung_ausfuehren(a), QString());
    ASSERT_EQ(l.tabelle.zeilen(), 3);
    // -500 and -80 give -580. The stored year sum would also hold the 20 of March and show -600.
    EXPECT_EQ(l.tabelle.zelle(2, 6), QStringLiteral("-580,00 €  "));
    // In the display currency the sum adds the amounts the rows show.
    a.waehrungs_wahl = QStringLiteral("USD");
    ASSERT_EQ(l.auflistung_ausfuehren(a), QString());
    // 500 EUR at 1.25 are 625 USD. The second row shows the 100 USD as they were paid, without
    // going through EUR and back, and the sum is 625 + 100 = 725.
    EXPECT_EQ(l.tabelle.zelle(0, 6), QStringLiteral("-625,00 $  "));
    EXPECT_EQ(l.tabelle.zelle(1, 6), QStringLiteral("-100,00 $  "));
    EXPECT_EQ(l.tabelle.zelle(2, 6), QStringLiteral("-725,00 $  "));
}

TEST_F(Listen, AnAccountListingEndsWithItsBalanceAnEmptyItemListingWithNothing)
{
    Auflistungs_lauf l;
    Auswahl a = haus(0);
    // Outside household mode the tag is an account number, so it is built from nr(giro) and not
    // from haus_nr.
    a.haus_modus = false;
    a.posten_tag = hex(nr(giro));
    a.posten_text = QStringLiteral("Giro");
    a.zeitraum = ganzes_jahr(2024);
    ASSERT_EQ(l.auflistung_ausfuehren(a), QString());
    // Without a booking the account still gets its closing row: a balance of zero, dated with the
    // end of the period, which is today for the running year.
    ASSERT_EQ(l.tabelle.zeilen(), 1);
    EXPECT_EQ(l.tabelle.zelle(0, 0), QStringLiteral("15.03.2024"));
    EXPECT_EQ(l.tabelle.zelle(0, 5), QStringLiteral("Kontostand"));
    EXPECT_EQ(l.tabelle.zelle(0, 6), QStringLiteral("0,00 €  "));

    buche(20240105, giro, 0, miete, 500.0);
    ASSERT_EQ(l.auflistung_ausfuehren(a), QString());
    ASSERT_EQ(l.tabelle.zeilen(), 2);
    EXPECT_EQ(l.tabelle.zelle(1, 6), QStringLiteral("-500,00 €  "));

    ASSERT_EQ(l.auflistung_ausfuehren(haus(1, hex(haus_nr(gehalt)), QStringLiteral("Gehalt"))), QString());
    // An item without bookings gets no sum row, unlike the account above. Code that looks for a
    // closing row must expect an empty table here.
    EXPECT_EQ(l.tabelle.zeilen(), 0);
    // All bookings and all household bookings end without a closing row.
    ASSERT_EQ(l.auflistung_ausfuehren(haus(0)), QString());
    EXPECT_EQ(l.tabelle.zeilen(), 1);
    ASSERT_EQ(l.auflistung_ausfuehren(haus(6)), QString());
    EXPECT_EQ(l.tabelle.zeilen(), 1);
}

// --- Sub-item sums ---

TEST_F(Listen, SubItemSumsOfAMonthAndOfAPeriod)
{
    // The sub-items are entered in the order 5, 2 and expected as Kalt, Nebenkosten. The listing
    // therefore has an order of its own and does not follow the order of entry.
    d().b_typ_in(5, miete, 0, QStringLiteral("Nebenkosten"));
    d().b_typ_in(2, miete, 0, QStringLiteral("Kalt"));
    buche(20240305, giro, 0, miete, 100.0);
    buche(20240405, giro, 0, miete, 10.0, QStringLiteral("EUR"), 5);
    buche(20240605, giro, 0, miete, 1.0, QStringLiteral("EUR"), 5);
    // Lies after June, so it counts in the year sum of the first listing and must be absent from
    // the period sum of the second.
    buche(20240805, giro, 0, miete, 1000.0, QStringLiteral("EUR"), 5);

    Auflistungs_tabelle t;
    Unterposten_auftrag u;
    u.haushalts_typ = hex(haus_nr(miete));
    u.start_jahr = u.end_jahr = 2024;
    // Equal start and end month give one month column and keep the sum of the whole year in front
    // of it. Nebenkosten shows 10 + 1 + 1000 = 1011 there, although April alone holds 10.
    u.start_monat = u.end_monat = 4;
    EXPECT_EQ(unterposten_summen_list(u, t), QString());
    EXPECT_EQ(t.koepfe(), (QStringList{QStringLiteral("Unterposten"), QStringLiteral("Währung"),
                                           QStringLiteral("Jahressumme"), QStringLiteral("April"),
                                           QStringLiteral(" ")}));
    EXPECT_EQ(spalte(t, 0), (QStringList{QStringLiteral("Kalt"), QStringLiteral("Nebenkosten"),
                                        QStringLiteral("Gesamtsumme")}));
    EXPECT_EQ(spalte(t, 2), (QStringList{QStringLiteral("-100,00"), QStringLiteral("-1011,00"),
                                        QStringLiteral("-1111,00")}));
    EXPECT_EQ(t.zelle(1, 1), QStringLiteral("EUR"));

    u.start_monat = 3;
    u.end_monat = 6;
    // The same table is filled a second time. Its old rows and headings are replaced, not
    // extended. The column count becomes three fixed columns, four months and the blank one at the
    // end, 8 in total.
    unterposten_summen_list(u, t);
    EXPECT_EQ(t.spalten(), 8);
    EXPECT_EQ(t.koepfe()[2], QStringLiteral("Periodensumme"));
    EXPECT_EQ(t.koepfe()[3] + QLatin1Char('-') + t.koepfe()[6], QStringLiteral("März-Juni"));
    // Cuts out the period sum and the four months from March to June. -10 of April and -1 of June
    // give -11; the two months without bookings show 0,00 and not an empty cell.
    EXPECT_EQ(t.zeile(1).mid(2, 5), (QStringList{QStringLiteral("-11,00"), QStringLiteral("0,00"),
                                                          QStringLiteral("-10,00"), QStringLiteral("0,00"),
                                                          QStringLiteral("-1,00")}));
    // -100 of Kalt in March and -11 of Nebenkosten.
    EXPECT_EQ(t.zelle(2, 2), QStringLiteral("-111,00"));
}

TEST_F(Listen, SubItemSumsOverYearsReportAMissingYearAndListNothingUnderIt)
{
    auto vorjahr = buchungs_fixture::jahr(2023);
    // Written before the year is moved into the list, because vorjahr no longer owns it
    // afterwards.
    vorjahr->haushaltn[miete]->monats_summen[0] = -42.0;
    Felder_dim::haushalts_daten.push_back(std::move(vorjahr));
    Auflistungs_tabelle t;
    Unterposten_auftrag u;
    u.haushalts_typ = hex(haus_nr(miete));
    u.start_jahr = 2022;  // no data for 2022
    u.end_jahr = 2024;
    u.ein_jahr_flag = false;
    u.start_monat = 3;
    u.end_monat = 3;
    // A folder that does not exist, so 2022 cannot be read from a file either and stays missing.
    Felder_dim::grunddatei_pfad = QStringLiteral("/nicht/vorhanden/");
    // The message reports the missing year but does not stop the listing. 2022 keeps its heading
    // row with nothing below it, and 2023 and 2024 follow with their sums.
    EXPECT_EQ(unterposten_summen_list(u, t), QStringLiteral("M007"));
    // Over several years the table has the three fixed columns, all twelve months and the blank
    // one: 16.
    EXPECT_EQ(t.spalten(), 16);
    EXPECT_EQ(spalte(t, 0), (QStringList{QStringLiteral("2022"), QStringLiteral("2023"), QStringLiteral("Gesamtsumme"),
                                        QStringLiteral("2024"), QStringLiteral("Gesamtsumme")}));
    // The year headings are bold, the sum row is not.
    EXPECT_TRUE(t.fett[0] && t.fett[1] && !t.fett[2]);
    EXPECT_EQ(t.zelle(2, 2), QStringLiteral("-42,00"));
    // The current year stops at the period's last month.
    EXPECT_EQ(t.zelle(4, 5), QStringLiteral("0,00"));
    EXPECT_EQ(t.zelle(4, 6), QString());

    // Every item, each under its name row.
    u.alle_posten = true;
    // Narrowed to 2024, so the missing year is outside the period and the call returns without a
    // message.
    u.start_jahr = u.end_jahr = 2024;
    u.ein_jahr_flag = true;
    EXPECT_EQ(unterposten_summen_list(u, t), QString());
    EXPECT_EQ(spalte(t, 0).filter(QStringLiteral("Gesamtsumme")).size(), 3);
    EXPECT_EQ(t.zelle(0, 0), QStringLiteral("Miete"));
}

// --- Search ---

TEST_F(Listen, SearchCriteriaAndLink)
{
    such_ergebnisse s;
    Such_eingabe e;
    e.nach_betrag = true;
    // Leading blanks are dropped, the decimal comma becomes a point and two decimals are filled
    // in: "12.50".
    e.betrag = QStringLiteral("  12,5");
    e.nach_text = true;
    EXPECT_EQ(such_kriterien_setzen(s, e), QString());
    EXPECT_EQ(s.such_betrag, QStringLiteral("12.50"));
    EXPECT_EQ(s.such_art, -1000);
    EXPECT_EQ(s.verknuepfungs_art, 0);  // the empty text links nothing
    e.text = QStringLiteral(" Miete ");
    EXPECT_EQ(such_kriterien_setzen(s, e), QString());
    // The search text is taken over with its blanks, unlike the amount.
    EXPECT_EQ(s.such_typ, QStringLiteral(" Miete "));
    EXPECT_EQ(s.verknuepfungs_art, 1);
    e.und = false;
    such_kriterien_setzen(s, e);
    // The value 0 has two causes: a single criterion, as above, or two criteria joined without
    // und.
    EXPECT_EQ(s.verknuepfungs_art, 0);
    // The amount is checked before anything is stored, so the criteria of the last valid search
    // stay in force.
    e.betrag = QStringLiteral("12x");
    EXPECT_EQ(such_kriterien_setzen(s, e), QStringLiteral("M002"));
    EXPECT_EQ(s.such_betrag, QStringLiteral("12.50"));  // nothing written
}

TEST_F(Listen, ASearchShowsBookingsAndIsRepeatedByTheNextRemake)
{
    buche(20240105, giro, 0, miete, 500.0);
    buche(20240205, giro, 0, miete, 12.5);
    Auflistungs_lauf l;
    // Starts from a sum listing, so that the search has sum flags to clear.
    Auswahl a = haus(2, hex(haus_nr(miete)), QStringLiteral("Miete"));
    ASSERT_EQ(l.auflistung_ausfuehren(a), QString());
    EXPECT_TRUE(l.summen_daten_verfuegbar_flag);
    const QString titel = l.titel;
    Such_eingabe e;
    e.nach_betrag = true;
    e.betrag = QStringLiteral("12,5");
    ASSERT_EQ(l.suche_ausfuehren(a.zeitraum, e), QString());
    EXPECT_TRUE(l.suche_aktiv_flag);
    // Joined by or, so one flag left set is enough to fail. A leftover sum flag would offer the
    // sum menus for a table of bookings.
    EXPECT_FALSE(l.summen_daten_flag || l.postensummen_verfuegbar_flag || l.summen_daten_verfuegbar_flag);
    EXPECT_EQ(l.titel, titel);
    // One matching booking and no closing row: a search result ends without a sum.
    ASSERT_EQ(l.tabelle.zeilen(), 1);
    EXPECT_EQ(l.tabelle.zelle(0, 6), QStringLiteral("-12,50 €  "));
    // Belongs to another item than the listing the search began with. It is found all the same,
    // since the search covers the bookings of the period and not just those of Miete.
    buche(20240305, giro, 0, gehalt, 12.5);
    EXPECT_EQ(l.mache_auflistung(), QString());
    EXPECT_EQ(l.tabelle.zeilen(), 2);
    e.betrag = QStringLiteral("x");
    EXPECT_EQ(l.suche_ausfuehren(a.zeitraum, e), QStringLiteral("M002"));
    // The rejected amount leaves the two rows of the last search in place.
    EXPECT_EQ(l.tabelle.zeilen(), 2);
}

// --- Delete ---

TEST_F(Listen, DeletingARowTakesItsBookingOutOfItsOwnYearAndTheListTogether)
{
    buche(20240105, giro, 0, miete, 500.0);
    buche(20240205, giro, 0, miete, 20.0);
    Auflistungs_lauf l;
    ASSERT_EQ(l.auflistung_ausfuehren(haus(1, hex(haus_nr(miete)), QStringLiteral("Miete"))), QString());
    ASSERT_EQ(l.tabelle.zeilen(), 3);
    // Cleared first, so that the value checked below can come from the delete alone.
    Felder_dim::auflistungs_aufdatierungs_flag = false;
    fenster_oeffnen();
    EXPECT_EQ(l.loeschen(0), QString());
    // -520 before the delete, -20 after the 500 are taken back.
    EXPECT_DOUBLE_EQ(posten_jahr(miete), -20.0);
    EXPECT_TRUE(Felder_dim::auflistungs_aufdatierungs_flag);  // the other listings follow
    EXPECT_GE(fenster.timer_starts, 1);
    EXPECT_EQ(d().index_feld.size(), 1u);
    // The table was rebuilt together with the list: one booking and its new sum. Row 0 now leads
    // to the February booking.
    ASSERT_EQ(l.tabelle.zeilen(), 2);
    EXPECT_EQ(l.tabelle.zelle(0, 5), QStringLiteral("Text 20240205"));
    EXPECT_EQ(l.tabelle.zelle(1, 6), QStringLiteral("-20,00 €  "));
    EXPECT_EQ(l.lade_einen_datensatz(0)->datum, 20240205);

    // A booking no longer stored is not reversed a second time.
    auto weg = l.lade_einen_datensatz(0);
    EXPECT_TRUE(d().uebernehme_datensatz(weg, Buchungsmodus::zuruecknehmen));
    BB::loeschen(*weg);
    EXPECT_EQ(l.loeschen(0), QStringLiteral("M009"));
    EXPECT_DOUBLE_EQ(posten_jahr(miete), 0.0);
    // A booking held for a change elsewhere stays.
    auto b = buche(20240305, giro, 0, miete, 7.0);
    // The new booking needs a fresh listing to get row 0. edit_flag is set after that, so the
    // delete meets it on a booking the list already holds.
    l.mache_auflistung();
    b->edit_flag = true;
    EXPECT_EQ(l.loeschen(0), QStringLiteral("M032"));
    EXPECT_DOUBLE_EQ(posten_jahr(miete), -7.0);
    // The closing row leads to no booking, so the call returns without a message and changes
    // nothing.
    EXPECT_EQ(l.loeschen(1), QString());  // the sum row holds no booking
}

// --- Menus and busy state ---

TEST_F(Listen, MenuStatesFollowWhatTheListHolds)
{
    struct Fall {
        // What the list holds: bookings, sums and item sums. They are passed to menue_zustand in
        // this order.
        bool daten, summen, posten;
        Menue_zustand m;
    };
    // Builds an expected state from seven flags. Searching, the export of entries and the export
    // in the own format are not among them and are checked separately below.
    const auto menue = [](bool ex, bool pa, bool sa, bool s75, bool sk, bool dr, bool form) {
        Menue_zustand m;
        m.daten_export = ex;
        m.posten_anzeige = pa;
        m.speichern_als = sa;
        m.speichern_75 = s75;
        m.speichern_komplett = sk;
        m.drucken = dr;
        m.export_summenform = form;
        return m;
    };
    // Item sums alone can be exported and printed but not saved under a name; that needs bookings
    // or sums as well. speichern_75 is offered for bookings alone.
    const Fall faelle[] = {
        {false, false, false, menue(false, false, false, false, false, false, false)},
        {true, false, false, menue(true, true, true, true, true, true, false)},
        {false, true, true, menue(true, false, true, false, true, true, true)},
        {false, false, true, menue(true, false, false, false, false, true, true)},
    };
    for (const Fall& f : faelle) {
        const Menue_zustand m = menue_zustand(f.daten, f.summen, f.posten, true);
        SCOPED_TRACE(testing::Message() << f.daten << f.summen << f.posten);
        EXPECT_EQ(m.daten_export, f.m.daten_export);
        EXPECT_EQ(m.posten_anzeige, f.m.posten_anzeige);
        EXPECT_EQ(m.speichern_als, f.m.speichern_als);
        EXPECT_EQ(m.speichern_75, f.m.speichern_75);
        EXPECT_EQ(m.speichern_komplett, f.m.speichern_komplett);
        EXPECT_EQ(m.drucken, f.m.drucken);
        EXPECT_TRUE(m.suchen);
        EXPECT_EQ(m.export_summenform, f.m.export_summenform);
        EXPECT_EQ(m.export_eintraege, f.daten && !f.posten);
    }
    // The last argument decides on the own export format, with the other three unchanged.
    EXPECT_TRUE(menue_zustand(true, false, false, true).export_eigenes_format);
    EXPECT_FALSE(menue_zustand(true, false, false, false).export_eigenes_format);
}

TEST_F(Listen, TheBusyGuardEndsWithItsScopeAlsoOnAnException)
{
    Auflistungs_lauf l;
    try {
        // The guard sets the flag for as long as it lives. The throw leaves the block early, and
        // unwinding the stack runs the destructor, which clears the flag. A flag reset by a plain
        // statement at the end of the block would stay set.
        Auflistungs_lauf::Beschaeftigt b(l);
        EXPECT_TRUE(l.kein_schliessen_flag());
        throw std::runtime_error("x");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(l.kein_schliessen_flag());
}

} // namespace
