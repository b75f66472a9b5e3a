// The sums tables of a listing (accounts, household items, plans, balance sums), the listing
// run of the sums and car kinds, and the listing taking back a changed booking.
#include "core/listings/summen_tabellen.h"

#include "core/base/felder_dim.h"
#include "core/listings/auflistung.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/buchungs_fixture.h"
#include "core/model/such_ergebnisse.h"

namespace {

using namespace buchungs_fixture;
using namespace Auflistungen;

// Starts each test with two bookings in 2024, so the expected sums can be followed by hand.
struct Summen : buchungs_fixture::Test {
    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        KD::Definitionen();
        Buchungs_bearbeitung::zuruecksetzen();
        Buchungs_bearbeitung::init();
        // A path that does not exist, so a year that is not in memory cannot be found on disk
        // either.
        Felder_dim::grunddatei_pfad = QStringLiteral("/nicht/vorhanden/");
        // 100 from Kasse into Giro in January, rent of 40 from Giro in February.
        EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240110, kasse, giro, 0, 100.0), Buchungsmodus::neu));
        EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240210, giro, 0, miete, 40.0), Buchungsmodus::neu));
    }
    // Inside the fixture this name hides buchungs_fixture::jahr, which makes the data of a year;
    // tests that want that one write it out in full. Orders over several years must also clear
    // ein_jahr_flag.
    static Summen_auftrag jahr(int von, int bis, int jahr = 2024)
    {
        Summen_auftrag a;
        a.start_jahr = a.end_jahr = jahr;
        a.start_monat = von;
        a.end_monat = bis;
        return a;
    }
    static QStringList spalte(const Auflistungs_tabelle& t, int s)
    {
        QStringList z;
        for (int r = 0; r < t.zeilen(); ++r)
            z << t.zelle(r, s);
        return z;
    }
    // Takes the date apart by division: 20240615 gives 2024, then 202406 % 100 = 6, then 15.
    static void heute(int datum) { Felder_dim::datumf->aktuelles_datum = QDate(datum / 10000, datum / 100 % 100, datum % 100); }
};

TEST_F(Summen, TheSumColumnIsAPeriodSumOnlyForAPartOfTheYear)
{
    for (int m = 1; m <= 12; ++m)
        d().monat_in_bin(KD::k_haus, miete, m, QString(), 10.0 * m);
    // Month 0 holds the year's total. The twelve months add up to 780, so a 999 in the table can
    // only be the stored total and not a sum of months.
    d().monat_in_bin(KD::k_haus, miete, 0, QString(), 999.0);
    struct Fall {
        int heute, von, bis;
        const char* kopf;
        const char* summe;
    };
    // A period is summed from its months: 20 + 30 + 40 = 90 for February to April, 10 * 66 = 660
    // for January to November. The other ranges take the stored total, a single month included.
    const Fall faelle[] = {
        {20240615, 1, 6, "Jahressumme", "999,00"},    // today's year up to today's month
        {20240615, 2, 4, "Periodensumme", "90,00"},   // February to April
        {20250315, 1, 11, "Periodensumme", "660,00"}, // a past year without December
        {20250315, 1, 12, "Jahressumme", "999,00"},
        {20250315, 5, 5, "Jahressumme", "999,00"},    // one month
    };
    for (const Fall& f : faelle) {
        // Names the failing case by date and months: 20240615 with 1 to 6 shows as 202406150106.
        SCOPED_TRACE(f.heute * 10000LL + f.von * 100 + f.bis);
        heute(f.heute);
        Auflistungs_tabelle t;
        EXPECT_EQ(summen_list(jahr(f.von, f.bis), KD::k_haus, 0, t), QString());
        EXPECT_EQ(t.koepfe().value(2), QString::fromUtf8(f.kopf));
        EXPECT_EQ(t.zelle(miete, 2), QString::fromUtf8(f.summe));
        // Name, currency, sum and the blank last column are four, and the months from von to bis
        // are bis - von + 1. January to June gives 10.
        EXPECT_EQ(t.spalten(), f.bis - f.von + 5);
        EXPECT_EQ(t.koepfe().value(3), KD::monate.value(f.von));
        EXPECT_EQ(t.koepfe().back(), QStringLiteral(" "));
    }
}

TEST_F(Summen, HouseholdRowsBeginWithTheTotalsAccountRowsWithTheFirstAccount)
{
    // Items 0 and 1 are the two totals. As they are listed too, an item's number is also its row,
    // which is why miete serves as a row index below.
    d().b_typ_in(KD::k_haus, 0, 0, QStringLiteral("Ausgaben"));
    d().b_typ_in(KD::k_haus, 1, 0, QStringLiteral("Einnahmen"));
    Auflistungs_tabelle t;
    summen_list(jahr(1, 3), KD::k_haus, 0, t);
    EXPECT_EQ(spalte(t, 0), (QStringList{"Ausgaben", "Einnahmen", "Miete", "Gehalt", "Auto"}));
    EXPECT_EQ(t.koepfe().mid(0, 3), (QStringList{"Posten", "Wä.", "Jahressumme"}));  // the year so far
    EXPECT_EQ(t.zelle(miete, 1), QStringLiteral(" €  "));
    // The sum comes first, then January to March. The rent is the one household booking, so the
    // row of total expenses shows the same figures.
    EXPECT_EQ(t.zeile(miete).mid(2, 4), (QStringList{"-40,00", "0,00", "-40,00", "0,00"}));
    EXPECT_EQ(t.zeile(0).mid(2, 4), (QStringList{"-40,00", "0,00", "-40,00", "0,00"}));
    EXPECT_EQ(t.ausrichtung[2], k_rechts);
    EXPECT_EQ(t.feste_spalten, 2);

    // The same table is filled again; the checks on whole columns would show rows left over from
    // the household list.
    summen_list(jahr(1, 3), KD::k_konto, 0, t);
    EXPECT_EQ(spalte(t, 0), (QStringList{"Giro", "Kasse", "Dollar", "Depot"}));
    EXPECT_EQ(spalte(t, 1), (QStringList{"EUR", "EUR", "USD", "EUR"}));
    EXPECT_EQ(t.koepfe().mid(0, 3), (QStringList{"Konto", "Wä.", "Januar"}));
    // Account rows have no sum column and show balances: 100 in January, 100 - 40 = 60 in
    // February, carried on into March.
    EXPECT_EQ(t.zeile(0).mid(2, 3), (QStringList{"100,00", "60,00", "60,00"}));

    // A display currency converts every row and names it.
    Summen_auftrag dollar = jahr(1, 3);
    dollar.waehrungs_wahl = QStringLiteral("USD");
    summen_list(dollar, KD::k_konto, 0, t);
    // At 1.25 dollars to the euro 100 become 125, and the rent of 40 becomes 50 below.
    EXPECT_EQ(t.zeile(0).mid(1, 2), (QStringList{" $  ", "125,00"}));
    summen_list(dollar, KD::k_haus, 0, t);
    EXPECT_EQ(t.zeile(miete).mid(1, 4), (QStringList{" $  ", "-50,00", "0,00", "-50,00"}));

    // Plan sums: the plan values and the plan total.
    d().monat_in_bin(KD::k_haus, miete, 15, QString(), 75.0);
    d().monat_in_bin(KD::k_haus, miete, 13, QString(), 900.0);
    summen_list(jahr(1, 12), KD::k_haus, 13, t);
    EXPECT_EQ(t.koepfe().value(2), QStringLiteral("Jahressumme"));
    EXPECT_EQ(t.zeile(miete).mid(2, 3), (QStringList{"900,00", "0,00", "75,00"}));
}

TEST_F(Summen, SeveralYearsGetYearRowsAndAMissingYearIsReported)
{
    // Added behind 2024, so the list in memory is not in order of years, while the table must be.
    Felder_dim::haushalts_daten.push_back(buchungs_fixture::jahr(2023));
    Felder_dim::haushalts_daten.back()->monat_in_bin(KD::k_haus, miete, 12, QString(), -30.0);
    // With several years the month range is not used for the columns: all twelve months appear,
    // with name, currency, sum and blank column 16 in all.
    Summen_auftrag a = jahr(3, 3);
    a.start_jahr = 2022;
    a.ein_jahr_flag = false;
    Auflistungs_tabelle t;
    EXPECT_EQ(summen_list(a, KD::k_haus, 0, t), QStringLiteral("M007"));
    EXPECT_EQ(t.spalten(), 16);
    EXPECT_EQ(t.koepfe().value(2), QStringLiteral("Jahressumme"));
    // The missing year keeps its own row without items. The third row is item 0 of 2023, which has
    // no name in this test.
    EXPECT_EQ(spalte(t, 0).mid(0, 3), (QStringList{"2022", "2023", ""}));
    ASSERT_EQ(t.zeilen(), 1 + 6 + 6);
    // Year rows are bold: 2022 in row 0, 2023 in row 1 with five items below, 2024 in row 7.
    EXPECT_TRUE(t.fett[0] && t.fett[1] && t.fett[7] && !t.fett[2]);
    EXPECT_EQ(t.zelle(1 + 1 + miete, 14), QStringLiteral("-30,00"));  // December 2023
    // Today's year ends with today's month.
    EXPECT_EQ(t.zelle(7 + 1 + miete, 4), QStringLiteral("-40,00"));
    // March is the current month and shows 0,00, while April has not come yet and stays empty.
    EXPECT_EQ(t.zelle(7 + 1 + miete, 5), QStringLiteral("0,00"));
    EXPECT_EQ(t.zelle(7 + 1 + miete, 6), QString());
}

TEST_F(Summen, BalanceSumsOneRowAYearInOneCurrency)
{
    Summen_auftrag a = jahr(1, 12);
    Auflistungs_tabelle t;
    EXPECT_EQ(bilanzsummen_list(a, t), QString());
    EXPECT_EQ(t.koepfe().mid(0, 3), (QStringList{"Jahr", "Wä.", "Januar"}));
    EXPECT_EQ(t.ausrichtung[0], k_mitte);
    ASSERT_EQ(t.zeilen(), 1);
    // Balance sums have no sum column, so January is column 2 and December column 13. Months after
    // today's stay empty, and the currency sign has no blanks around it.
    EXPECT_EQ(t.zeile(0).mid(0, 7), (QStringList{"2024", "€", "100,00", "60,00", "60,00", "", ""}));
    EXPECT_TRUE(t.fett[0] && t.fett_nur_erste_spalte);  // the year in bold

    a.waehrungs_wahl = QStringLiteral("USD");
    a.start_jahr = 2023;
    a.ein_jahr_flag = false;
    // The year is empty but present, so its months show 0,00.
    Felder_dim::haushalts_daten.push_back(buchungs_fixture::jahr(2023));
    bilanzsummen_list(a, t);
    EXPECT_EQ(spalte(t, 0), (QStringList{"2023", "2024"}));
    EXPECT_EQ(t.zeile(1).mid(1, 2), (QStringList{"$", "125,00"}));
    EXPECT_EQ(t.zelle(0, 13), QStringLiteral("0,00"));  // a past year has December
}

TEST_F(Summen, APrivateCopyIsListedAloneAndNoYearLoaded)
{
    // The order gets a plain pointer to this copy, so it must live until the listing is done.
    auto kopie = buchungs_fixture::jahr(2024);
    kopie->fixe_kosten_flag = true;
    kopie->monat_in_bin(KD::k_haus, miete, 1, QString(), -42.0);
    const std::size_t jahre = Felder_dim::haushalts_daten.size();
    Summen_auftrag a;  // the fixed-cost window sets no years
    a.eigene_daten = kopie.get();
    a.waehrungs_wahl = QStringLiteral("EUR");
    Auflistungs_tabelle t;
    EXPECT_EQ(summen_list(a, KD::k_haus, 0, t), QString());
    // Two totals and three items, with no year row above them.
    EXPECT_EQ(t.zeilen(), 5);
    EXPECT_EQ(t.zelle(miete, 3), QStringLiteral("-42,00"));
    // A listing of own data must not add a year to the global list.
    EXPECT_EQ(Felder_dim::haushalts_daten.size(), jahre);
}

TEST_F(Summen, TheRunListsSumsAndCarKinds)
{
    Auflistungs_lauf l;
    Auswahl a;
    a.zeitraum.gewaehltes_jahr = a.zeitraum.jahr = 2024;
    struct Fall {
        bool haus;
        int art;
        int typ;
        const char* titel;
        const char* kopf0;
    };
    const Fall faelle[] = {
        {true, 3, k_postensummen, "KAVELO : Auflistung der Summen aller Haushaltsposten im Jahr 2024", "Posten"},
        {true, 4, k_planungssummen, "KAVELO : Auflistung der Planungssummen für Haushaltsposten im Jahr 2024",
         "Posten"},
        {false, 1, k_kontosummen, "KAVELO : Auflistung aller Kontosummen im Jahr 2024", "Konto"},
        {false, 2, k_bilanzsummen, "KAVELO : Auflistung der Bilanzsummen im Jahr 2024", "Jahr"},
    };
    // Without a real booking in the slot, the null result for sums rows further down would prove
    // nothing.
    a.art = 0;  // the household bookings first: the search slot then holds the rent
    ASSERT_EQ(l.auflistung_ausfuehren(a), QString());
    ASSERT_NE(l.lade_einen_datensatz(0), nullptr);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        a.haus_modus = f.haus;
        a.art = f.art;
        EXPECT_EQ(l.auflistung_ausfuehren(a), QString());
        EXPECT_EQ(l.typ_der_auflistung, f.typ);
        EXPECT_EQ(l.titel, QString::fromUtf8(f.titel));
        EXPECT_EQ(l.tabelle.koepfe().value(0), QString::fromUtf8(f.kopf0));
        EXPECT_TRUE(l.summen_daten_verfuegbar_flag);
        EXPECT_EQ(l.auflistungs_art, f.haus ? KD::k_haus : KD::k_konto);
        // The rent may still be in the search slot, so the answer has to depend on the kind of
        // listing and not on the slot being empty.
        EXPECT_EQ(l.lade_einen_datensatz(0), nullptr);  // a sums row is no booking
    }
    // The car kind with its item; the table is not a sums table to print.
    d().haushaltn[auto_item]->km_vorjahr = 100;
    auto b = buchung(20240110, giro, 0, auto_item, 30.0);
    // The fields are separated by the bell character. The first, 400, less the 100 of the previous
    // year gives the 300,0 checked at the end.
    b->e_auto_daten = QStringLiteral("400\a0\a20\a0\a");
    d().sortiere_daten_satz_ein(b, Einsortierung::geladen);
    a.haus_modus = true;
    a.art = 7;
    // The item is passed as four hex digits with leading zeros; a number 10 would be "000a".
    a.posten_tag = QStringLiteral("%1").arg(haus_nr(auto_item), 4, 16, QLatin1Char('0'));
    a.posten_text = QStringLiteral("Auto");
    EXPECT_EQ(l.auflistung_ausfuehren(a), QString());
    EXPECT_EQ(l.titel, QStringLiteral("KAVELO : Auflistung der Autokosten für : Auto"));
    // The sums runs before left this flag true on the same object, so the car listing has to clear
    // it.
    EXPECT_FALSE(l.summen_daten_verfuegbar_flag);
    EXPECT_EQ(l.verbrauchs_daten.daten.at(1).datum, 20240110);
    ASSERT_GT(l.tabelle.zeilen(), 2);
    EXPECT_EQ(l.tabelle.zelle(2, 1), QStringLiteral("300,0"));
}

TEST_F(Summen, AChangedBookingReplacesOrRemovesTheLastEntryWithItsNumber)
{
    Auflistungs_lauf l;
    // Makes a new object at each call, so the comparisons below tell apart two entries with the
    // same number.
    auto eintrag = [](qint64 nummer) {
        auto b = neue_buchung();
        b->datensatz_nummer = nummer;
        return b;
    };
    auto& liste = l.suchergebnis()->gefundene_daten;
    const auto erste = eintrag(5), doppelt = eintrag(5), dritte = eintrag(7);
    // Number 5 occurs twice and the list ends with a null entry, which a search from the end meets
    // first and must step over.
    liste = {eintrag(3), erste, doppelt, dritte, nullptr};
    const auto neu = eintrag(5);
    l.geaenderte_daten_uebernehmen(neu, 5);
    EXPECT_EQ(liste[1], erste);
    EXPECT_EQ(liste[2], neu);
    // A null booking means removal. The last entry with number 5 goes, which is the one just put
    // in; the earlier one stays and the rest move up.
    l.geaenderte_daten_uebernehmen(nullptr, 5);
    ASSERT_EQ(liste.size(), 4u);
    EXPECT_EQ(liste[1], erste);
    EXPECT_EQ(liste[2], dritte);
    // An unknown number changes nothing, and the null entry is not taken for a match.
    l.geaenderte_daten_uebernehmen(nullptr, 99);
    EXPECT_EQ(liste.size(), 4u);
}

} // namespace
