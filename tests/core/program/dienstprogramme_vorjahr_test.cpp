/*
 * Tests which year a booking's item and accounts are looked up in, and which message code comes
 * back when that fails. The check takes the booking, the working year 2024 and a flag that is both
 * input and output: it carries from one call to the next whether the booking was last treated as
 * one of the previous year. The two years hold different numbers, so an empty result or M009
 * reveals which of them was asked. Some tests link the previous year by hand, others leave it out
 * or let the check load it from a file.
 */
#include "core/program/dienstprogramme_vorjahr.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/app/programmzustand.h"
#include "core/model/index_datum.h"
#include "core/model/kavelo_daten.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Dienstprogramme::ueberpruefe_posten_im_neuen_jahr;
using Konstanten_definitionen::k_haus;
using Konstanten_definitionen::k_konto;

// A year with one household item and one account of the given internal numbers.
void fuelle(KAVELO_daten& d, int jahr, int haus_nr, int konto_nr)
{
    d.gueltiges_jahr = jahr;
    d.neues_daten_item(k_haus);
    d.neues_daten_item(k_haus);
    // The number is set directly before the item that is to receive it. The two items created
    // earlier have already taken theirs, so the third one gets haus_nr; moving this line up would
    // give it to another item.
    d.haus_nummer = haus_nr;
    d.neues_daten_item(k_haus);
    d.konto_nummer = konto_nr;
    d.neues_daten_item(k_konto);
}

class Vorjahrespruefung : public testing::Test {
protected:
    void SetUp() override
    {
        programmzustand::zuruecksetzen();
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->aktuelles_datum = QDate(2024, 6, 15);
        // Data begin well before 2023, so a previous year is possible unless a test moves this
        // date.
        Felder_dim::erstes_datum = QStringLiteral("20200101");
        ASSERT_TRUE(ordner.isValid());
        Felder_dim::grunddatei_pfad = ordner.path() + QLatin1Char('/');
        Felder_dim::inf_daten = QStringList(Felder_dim::k_anzahl_inf_zeilen, QString());
        Felder_dim::inf_daten[Konstanten_definitionen::k_pfad] = QStringLiteral("PFAD:") + Felder_dim::grunddatei_pfad;
        fuelle(arbeitsjahr, 2024, 10, 20);  // item 10, account 20
        fuelle(vorjahr, 2023, 11, 21);      // item 11, account 21
    }

    // Makes the previous year available without a file. The pointer does not own the year, which
    // stays a member of the fixture, and both fields are set together because a loaded link
    // consists of the two.
    void verknuepfen()
    {
        arbeitsjahr.voriges_jahr = &vorjahr;
        arbeitsjahr.voriges_jahr_geladen = true;
    }

    // A 0 for the item or the target account means the booking has none, and that part is then not
    // looked up.
    static index_datum buchung(int datum, int haus, int q, int z = 0)
    {
        index_datum b;
        b.datum = datum;
        b.haushaltstyp = haus;
        b.q_konto = q;
        b.z_konto = z;
        return b;
    }

    QString pruefe(const index_datum& b, bool& flag) { return ueberpruefe_posten_im_neuen_jahr(b, arbeitsjahr, flag); }

    QTemporaryDir ordner;
    KAVELO_daten arbeitsjahr;
    KAVELO_daten vorjahr;
};

// The number 999 is in neither year, so a lookup would give M009; the empty result shows that none
// took place.
TEST_F(Vorjahrespruefung, CurrentYearWithoutTheFlagIsNotTested)
{
    bool flag = false;
    EXPECT_EQ(pruefe(buchung(20240301, 999, 999), flag), QString());
    EXPECT_EQ(pruefe(buchung(20250301, 999, 999), flag), QString());
    EXPECT_FALSE(flag);
}

// With data starting in 2024, even the booking of 2021 gets M010, not the M016 that a date too far
// back gets in the next test.
TEST_F(Vorjahrespruefung, DataBegunThisYearHaveNoPreviousYear)
{
    Felder_dim::erstes_datum = QStringLiteral("20240101");
    bool flag = false;
    EXPECT_EQ(pruefe(buchung(20230301, 11, 21), flag), QStringLiteral("M010"));
    EXPECT_EQ(pruefe(buchung(20210301, 11, 21), flag), QStringLiteral("M010"));
    EXPECT_FALSE(flag);
}

// The date is one day before the previous year begins. Item 11 and account 21 do exist in 2023, so
// the date alone causes the refusal, and the flag keeps whichever value it had.
TEST_F(Vorjahrespruefung, OnlyThePreviousYearMayBeBooked)
{
    verknuepfen();
    for (bool start : {false, true}) {
        bool flag = start;
        EXPECT_EQ(pruefe(buchung(20221231, 11, 21), flag), QStringLiteral("M016"));
        EXPECT_EQ(flag, start);
    }
}

// Neither a link nor a year file exists here, so the check cannot get the previous year by loading
// it either.
TEST_F(Vorjahrespruefung, PreviousYearNotAtHand)
{
    bool flag = false;
    EXPECT_EQ(pruefe(buchung(20230301, 11, 21), flag), QStringLiteral("M010"));
    EXPECT_FALSE(flag);
}

TEST_F(Vorjahrespruefung, PreviousYearFileIsLoadedAndLinked)
{
    vorjahr.erstelle_dateinamen(QStringLiteral("2023"), QString());
    vorjahr.speicher_flag = true;
    vorjahr.speichern();

    bool flag = false;
    EXPECT_EQ(pruefe(buchung(20230301, 11, 21), flag), QString());
    EXPECT_FALSE(flag);
    ASSERT_TRUE(arbeitsjahr.voriges_jahr_geladen);
    ASSERT_NE(arbeitsjahr.voriges_jahr, nullptr);
    // The list was empty before, because the working year is a fixture member and not in it. The
    // single entry is therefore the year just loaded.
    ASSERT_EQ(Felder_dim::haushalts_daten.size(), 1u);
    // The link points at the object the list owns, so it is valid only as long as that entry
    // stays.
    EXPECT_EQ(arbeitsjahr.voriges_jahr, Felder_dim::haushalts_daten.front().get());
    EXPECT_EQ(arbeitsjahr.voriges_jahr->gueltiges_jahr, 2023);

    // answered from the linked year now, without loading it again
    EXPECT_EQ(pruefe(buchung(20230301, 11, 20), flag), QStringLiteral("M009"));
    EXPECT_TRUE(flag);
    EXPECT_EQ(Felder_dim::haushalts_daten.size(), 1u);
}

// Passing needs item 11 and account 21, the numbers of 2023. A number from the working year gives
// M009 and leaves the flag true, even when it is only the target account. A booking that passes
// leaves the flag as it came, which is why the first and last rows differ only in the flag.
TEST_F(Vorjahrespruefung, PreviousYearBookingsAreTestedAgainstThePreviousYear)
{
    verknuepfen();
    // The rows are filled by position, so the order of these members must match them.
    struct Fall {
        index_datum b;
        bool flag_vorher;
        QString ergebnis;
        bool flag_nachher;
    };
    const std::vector<Fall> faelle{
        {buchung(20230301, 11, 21), false, QString(), false},
        {buchung(20230301, 11, 20), false, QStringLiteral("M009"), true},  // account only in the working year
        {buchung(20230301, 10, 21), true, QStringLiteral("M009"), true},
        {buchung(20230301, 0, 21, 0), false, QString(), false},            // only the source account is tested
        {buchung(20230301, 11, 21, 20), false, QStringLiteral("M009"), true},
        {buchung(20230301, 11, 21), true, QString(), true},
    };
    for (const Fall& f : faelle) {
        bool flag = f.flag_vorher;
        // The numbers are printed because a failure inside the loop would not tell which row it
        // belongs to.
        EXPECT_EQ(pruefe(f.b, flag), f.ergebnis) << f.b.haushaltstyp << " " << f.b.q_konto << " " << f.b.z_konto;
        EXPECT_EQ(flag, f.flag_nachher);
    }
}

// A flag of true says the booking was treated as one of the previous year before, so its numbers
// must be checked again, now against 2024: item 10 and account 20 pass, 11 or 21 do not.
TEST_F(Vorjahrespruefung, CurrentOrLaterBookingWithTheFlagGoesBackToTheWorkingYear)
{
    verknuepfen();
    struct Fall {
        index_datum b;
        QString ergebnis;
    };
    const std::vector<Fall> faelle{
        {buchung(20240301, 11, 20), QStringLiteral("M009")},  // item only in the previous year
        {buchung(20240301, 10, 20), QString()},
        {buchung(20250301, 10, 20), QString()},               // a later year counts as the current one
        {buchung(20250301, 10, 21), QStringLiteral("M009")},
    };
    for (const Fall& f : faelle) {
        // Set anew for each row, since the call clears it, also when it returns M009.
        bool flag = true;
        EXPECT_EQ(pruefe(f.b, flag), f.ergebnis) << f.b.datum;
        EXPECT_FALSE(flag);
    }
}

} // namespace
