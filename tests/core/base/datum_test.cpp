/*
 * Checks how the date object learns the order of day, month and year from the default locale and
 * then converts between typed text, system text and yyyymmdd. The fixture resets the shared
 * program state and stores a fresh object; starte() then sets the locale before it calls init(),
 * because init() derives order and separator from it. Both land in shared variables rather than in
 * the object, so conversions and the helper that joins parts follow the latest init().
 * Parameterised suites repeat the same expectations under several locales, and single tests cover
 * today's date, stored dates, typed input and the rewriting of foreign forms.
 */
#include "core/base/datum.h"

#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "support/meldungen_fake.h"

#include <QLocale>
#include <utility>
#include <gtest/gtest.h>

namespace {

using Konstanten_definitionen::datum_trenner;
using Konstanten_definitionen::k_monats_tage;

// Language and country are both given, so the expected texts do not depend on the machine's own
// locale.
const QLocale deutsch(QLocale::German, QLocale::Germany);
const QLocale us(QLocale::English, QLocale::UnitedStates);

// Clean program state, the constant tables, and the date object set up on a test date
// under a pinned locale; the date object alone, without the working year's present day.
class DatumBasis : public ::testing::Test {
protected:
    void SetUp() override {
        // The hook is taken out and cleared in one step; with a null pointer the tests see only
        // the date they pass to init().
        gegenwart_ = std::exchange(Datum::gegenwart, nullptr);
        vorher_ = QLocale();
        Felder_dim::zuruecksetzen();
        Konstanten_definitionen::zuruecksetzen();
        Konstanten_definitionen::Definitionen();
        // The object is only created here. init() waits for starte(), since the locale has to be
        // pinned before the order is read from it.
        Felder_dim::datumf = std::make_unique<Datum>();
    }
    void TearDown() override {
        Felder_dim::zuruecksetzen();
        Konstanten_definitionen::zuruecksetzen();
        // The default locale and the hook are process-wide, so both go back to what SetUp found,
        // or later tests would run under this test's locale.
        QLocale::setDefault(vorher_);
        Datum::gegenwart = gegenwart_;
    }
    // Can be called again within a test: it runs init() on the same stored object, so a reference
    // from an earlier call stays valid and follows the new locale.
    Datum& starte(const QLocale& ort, const QString& heute = QStringLiteral("20040305")) {
        QLocale::setDefault(ort);
        Felder_dim::datumf->init(heute);
        return *Felder_dim::datumf;
    }
    // Day, month and year joined in the system order.
    static QString systemtext(const QString& tag, const QString& monat, const QString& jahr) {
        QString teile[3];
        // Needs a prior starte(), as the three indices are the positions learned there, 0 to 2 and
        // each different. In the US order 1, 0, 2 the parts 7, 4, 2004 become 4/7/2004.
        teile[Felder_dim::tag_index] = tag;
        teile[Felder_dim::monats_index] = monat;
        teile[Felder_dim::jahres_index] = jahr;
        return teile[0] + datum_trenner + teile[1] + datum_trenner + teile[2];
    }

private:
    QLocale vorher_;
    int (*gegenwart_)(int) = nullptr;
};

// ---------- Learning the system order ----------

struct Ordnung {
    const char* name;
    QLocale ort;
    // Codes 0, 1 and 2 stand for day, month and year. They are joined by dots whatever the date
    // separator is, so the US order reads "1.0.2" although its separator is "/".
    const char* format;
    const char* trenner;
    // Position of each part in the system text, counted from 0; Swedish puts the year first and so
    // has 2, 1, 0.
    int tag, monat, jahr;
};
// GoogleTest finds this by argument lookup and prints the case name in failure messages instead of
// the raw bytes of the struct.
void PrintTo(const Ordnung& o, std::ostream* os) { *os << o.name; }

class DatumOrdnung : public DatumBasis, public ::testing::WithParamInterface<Ordnung> {};

TEST_P(DatumOrdnung, InitLerntReihenfolgeUndTrenner) {
    const Ordnung& o = GetParam();
    Datum& d = starte(o.ort);
    EXPECT_EQ(Felder_dim::e_datums_format, QString::fromLatin1(o.format));
    EXPECT_EQ(datum_trenner, QString::fromLatin1(o.trenner));
    EXPECT_EQ(Felder_dim::tag_index, o.tag);
    EXPECT_EQ(Felder_dim::monats_index, o.monat);
    EXPECT_EQ(Felder_dim::jahres_index, o.jahr);
    // These two separators stay the same under each locale of the suite, unlike datum_trenner.
    EXPECT_EQ(d.eu_datumtrenner, QStringLiteral("."));
    EXPECT_EQ(d.us_datumtrenner, QStringLiteral("/"));
    EXPECT_EQ(d.aktuelles_datum, QDate(2004, 3, 5));
    // Day number in a year of twelve 30-day months: two full months and five days give 2 * 30 + 5
    // = 65.
    EXPECT_EQ(d.aktuelles_jul_dat, 65);
}

// The C locale is expected to give the same order and dot as the German one. The lambda turns the
// case name into the test name, so names must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Orte, DatumOrdnung,
    ::testing::Values(Ordnung{"Deutsch", deutsch, "0.1.2", ".", 0, 1, 2}, Ordnung{"US", us, "1.0.2", "/", 1, 0, 2},
                      Ordnung{"C", QLocale::c(), "0.1.2", ".", 0, 1, 2},
                      Ordnung{"Schwedisch", QLocale(QLocale::Swedish, QLocale::Sweden), "2.1.0", "-", 2, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Running init() on a second object under the US locale also changes what the first one writes,
// because the order is shared.
TEST_F(DatumBasis, DieOrdnungGiltFuerAlleObjekte) {
    starte(deutsch);
    Datum zweites;
    QLocale::setDefault(us);
    zweites.init(QStringLiteral("20040305"));
    EXPECT_EQ(Felder_dim::datumf->datum_zu_textdatum(20040305), QStringLiteral("03/05/2004"));
}

// ---------- Conversions under both orders ----------

struct Umwandlung {
    const char* name;
    QLocale ort;
    const char* text;          // text date of 20040305
    const char* kurz;          // 5 March 2004 without leading zeros
    const char* heute_text;    // ak_datum(false)
};
void PrintTo(const Umwandlung& u, std::ostream* os) { *os << u.name; }

class DatumUmwandlung : public DatumBasis, public ::testing::WithParamInterface<Umwandlung> {};

TEST_P(DatumUmwandlung, ZahlUndTextdatum) {
    const Umwandlung& u = GetParam();
    Datum& d = starte(u.ort);
    EXPECT_EQ(d.datum_zu_textdatum(20040305), QString::fromLatin1(u.text));
    EXPECT_EQ(d.datumstring_zu_zahl(QString::fromLatin1(u.text)), 20040305);
    // One-digit parts read as if they had a leading zero.
    EXPECT_EQ(d.datumstring_zu_zahl(QString::fromLatin1(u.kurz)), 20040305);
    // Stored dates are the yyyymmdd number in hexadecimal: 0x0131CA71 is 20040305.
    EXPECT_EQ(d.hex_zu_textdatum(QStringLiteral("0131CA71")), QString::fromLatin1(u.text));
    EXPECT_EQ(d.ak_datum(false), QString::fromLatin1(u.heute_text));
    EXPECT_EQ(d.ak_datum(true), QStringLiteral("20040305"));
}

INSTANTIATE_TEST_SUITE_P(Orte, DatumUmwandlung,
                         ::testing::Values(Umwandlung{"Deutsch", deutsch, "05.03.2004", "5.3.2004", "05.03.2004"},
                                           Umwandlung{"US", us, "03/05/2004", "3/5/2004", "03/05/2004"},
                                           Umwandlung{"C", QLocale::c(), "05.03.2004", "5.3.2004", "05.03.2004"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DatumBasis, GespeicherteDaten) {
    Datum& d = starte(deutsch);
    EXPECT_EQ(d.hex_zu_textdatum(QStringLiteral("0131ca71")), QStringLiteral("05.03.2004"));
    // Eight decimal digits that already form a date are read as they stand; taken as hexadecimal
    // they would be 427819265.
    EXPECT_EQ(d.hex_zu_textdatum(QStringLiteral("19800101")), QStringLiteral("01.01.1980"));
    // Month and day 00 make no date, so the text stays empty rather than becoming an error number.
    EXPECT_EQ(d.hex_zu_textdatum(QStringLiteral("19800000")), QString());
    EXPECT_EQ(d.hex_zu_textdatum(QString()), QString());
    EXPECT_EQ(d.hex_zu_textdatum(QStringLiteral("0")), QString());
    EXPECT_EQ(d.hex_zu_textdatum(QStringLiteral("0FFFFFFFFFFFF")), QString()); // too large: no date
    EXPECT_EQ(d.hex_zu_textdatum(QStringLiteral("abc")), QString());
}

TEST_F(DatumBasis, OhneBekannteOrdnungMeldungUndLeererText) {
    Meldungen_fake fake;
    starte(deutsch);
    // Set after starte(), because init() would overwrite it. Position 3 lies outside 0 to 2, so no
    // order matches and the message names the date and the index.
    Felder_dim::jahres_index = 3;
    EXPECT_EQ(Felder_dim::datumf->datum_zu_textdatum(20040305), QString());
    // ASSERT stops the test here if there is no message, so the next line never indexes an empty
    // list.
    ASSERT_EQ(fake.dialoge.size(), 1);
    EXPECT_EQ(fake.dialoge[0].text, QStringLiteral("20040305 : 3"));
}

// ---------- Today ----------

TEST_F(DatumBasis, MonatUndWochentagTexte) {
    Datum& d = starte(deutsch); // Friday 5 March 2004
    // The month name is padded to 12 characters and the weekday to 10, followed by a semicolon and
    // the two-digit number.
    EXPECT_EQ(d.aktueller_monat(), QStringLiteral("März        ;03"));
    EXPECT_EQ(d.aktueller_tag(), QStringLiteral("Freitag   ;05"));
    d.init(QStringLiteral("20041031")); // a Sunday
    EXPECT_EQ(d.aktueller_monat(), QStringLiteral("Oktober     ;10"));
    EXPECT_EQ(d.aktueller_tag(), QStringLiteral("Sonntag   ;31"));
    d.init(QStringLiteral("20040925")); // a Saturday
    EXPECT_EQ(d.aktueller_monat(), QStringLiteral("September   ;09"));
    EXPECT_EQ(d.aktueller_tag(), QStringLiteral("Samstag   ;25"));
}

TEST_F(DatumBasis, AktuellesJahrSetztFebruar) {
    Datum& d = starte(deutsch);
    // Cleared first, so that the 29 below can only come from the call to aktuelles_jahr().
    k_monats_tage[2] = 0;
    EXPECT_EQ(d.aktuelles_jahr(), QStringLiteral("2004"));
    EXPECT_EQ(k_monats_tage[2], 29);
    EXPECT_EQ(d.jahr(), 2004);
    d.init(QStringLiteral("20050101"));
    d.ak_datum(false);
    EXPECT_EQ(k_monats_tage[2], 28);
}

TEST_F(DatumBasis, NeuesInitNachMitternacht) {
    Datum& d = starte(deutsch, QStringLiteral("20041231"));
    // The 31st counts as the 30th: 11 * 30 + 30 = 360.
    EXPECT_EQ(d.aktuelles_jul_dat, 360);
    d.init(QStringLiteral("20050101"));
    EXPECT_EQ(d.aktuelles_datum, QDate(2005, 1, 1));
    EXPECT_EQ(d.aktuelles_jul_dat, 1);
    EXPECT_EQ(d.ak_datum(true), QStringLiteral("20050101"));
    EXPECT_EQ(d.datum_zu_hexdatum(false, QString()), QStringLiteral("20050101"));
}

TEST_F(DatumBasis, OhneTestdatumGiltDieUhr) {
    Datum& d = starte(deutsch, QString());
    EXPECT_EQ(d.aktuelles_datum, QDate::currentDate());
}

// ---------- Typed dates ----------

struct Eingabe {
    const char* tag;
    const char* monat;
    // The expected years fit this rule: up to three digits are added to 2000, and 100 is taken off
    // if the result lies more than 50 years ahead of today. So 54 gives 2054, 55 gives 1955 and
    // 999 gives 2899, while four digits stand as typed.
    const char* jahr;
    // Standing orders accept days 1 to 31 in any month, so 31 April passes; day 0, day 32 and
    // month 13 are still refused.
    bool dauerauftrag;
    // The date as decimal yyyymmdd, or M001 when the input is refused. Parts left blank are filled
    // from today.
    const char* ergebnis;
};

// Every case is typed in the system order of the locale under test; today is 5 March 2004.
const Eingabe k_eingaben[] = {
    {"", "", "", false, "20040305"},        // blanks only
    {"7", "", "", false, "20040307"},
    {"7", "4", "", false, "20040407"},
    {"7", "4", "5", false, "20050407"},
    {"7", "4", "05", false, "20050407"},
    {"7", "4", "54", false, "20540407"},    // 50 years away
    {"7", "4", "55", false, "19550407"},    // 51 years away
    {"7", "4", "99", false, "19990407"},
    {"7", "4", "004", false, "20040407"},
    {"7", "4", "999", false, "28990407"},
    {"29", "2", "2005", false, "M001"},
    {"29", "2", "2008", false, "20080229"},
    {"29", "2", "2008", true, "20080229"},
    {"31", "4", "2004", false, "M001"},
    {"31", "4", "2004", true, "20040431"},
    {"31", "2", "2005", true, "20050231"},
    {"32", "1", "2004", false, "M001"},
    {"32", "1", "2004", true, "M001"},
    {"0", "4", "2004", false, "M001"},
    {"0", "4", "2004", true, "M001"},
    {"7", "0", "2004", true, "M001"},
    {"7", "00", "2004", false, "M001"},
    {"7", "13", "2004", true, "M001"},
    {"123", "4", "2004", false, "M001"},
    {"7", "4", "20045", false, "M001"},
    {"7", " 4", " 2004", false, "20040407"}, // blanks after the separators
    {"07", "04", "2004", false, "20040407"},
    {"31", "12", "0000", false, "00001231"}, // the year is not held to a range
};

class DatumEingabe : public DatumBasis, public ::testing::WithParamInterface<QLocale> {};

TEST_P(DatumEingabe, TabelleInSystemreihenfolge) {
    Datum& d = starte(GetParam());
    for (const Eingabe& e : k_eingaben) {
        const QString text = systemtext(QString::fromLatin1(e.tag), QString::fromLatin1(e.monat),
                                        QString::fromLatin1(e.jahr));
        EXPECT_EQ(d.datum_zu_hexdatum(e.dauerauftrag, text), QString::fromLatin1(e.ergebnis))
            << qPrintable(text) << (e.dauerauftrag ? " (standing order)" : "");
    }
    EXPECT_EQ(d.datum_zu_hexdatum(false, QString()), QStringLiteral("20040305"));
    EXPECT_EQ(d.datum_zu_hexdatum(false, QStringLiteral("   ")), QStringLiteral("20040305"));
    // A fourth part is refused even though the first three form a valid date.
    EXPECT_EQ(d.datum_zu_hexdatum(false, systemtext("7", "4", "2004") + datum_trenner + "1"), QStringLiteral("M001"));
    EXPECT_EQ(d.datum_zu_hexdatum(false, QStringLiteral("7-4-2004")), QStringLiteral("M001"));
    EXPECT_EQ(d.datum_zu_hexdatum(false, QStringLiteral("7x")), QStringLiteral("M001"));
}

// A QLocale carries no case name, so the name hangs on the position in Values; keep both in step.
INSTANTIATE_TEST_SUITE_P(Orte, DatumEingabe, ::testing::Values(deutsch, us),
                         [](const auto& info) { return info.index == 0 ? std::string("Deutsch") : std::string("US"); });

TEST_F(DatumBasis, NurDerSystemtrennerTeilt) {
    Datum& d = starte(deutsch);
    // Unlike checke_datum, this conversion does not rewrite foreign separators first.
    EXPECT_EQ(d.datum_zu_hexdatum(false, QStringLiteral("5/3/2004")), QStringLiteral("M001"));
    starte(us);
    EXPECT_EQ(d.datum_zu_hexdatum(false, QStringLiteral("5.3.2004")), QStringLiteral("M001"));
}

// February is measured by the typed year, not today's: 29.2.2008 passes while today is in 2005,
// and 29.2.2005 fails while today is in 2008.
TEST_F(DatumBasis, FebruarNachDemJahrDesDatums) {
    Datum& d = starte(deutsch, QStringLiteral("20050305"));
    EXPECT_EQ(d.datum_zu_hexdatum(false, QStringLiteral("29.2.2008")), QStringLiteral("20080229"));
    EXPECT_EQ(k_monats_tage[2], 28); // reset to today's year by the read
    starte(deutsch, QStringLiteral("20080305"));
    EXPECT_EQ(d.datum_zu_hexdatum(false, QStringLiteral("29.2.2005")), QStringLiteral("M001"));
}

// The separator decides how the input is read: dots mean day first, slashes month first, whatever
// the system order. So 5/3/04 is 3 May under both locales, and only the output changes its form.
// Hyphens are not rewritten under the German order.
TEST_F(DatumBasis, CheckeDatumSchreibtAndereFormenUm) {
    Datum& d = starte(us);
    EXPECT_EQ(d.checke_datum(QString(), QStringLiteral("31.12.2004")), QStringLiteral("12/31/2004"));
    EXPECT_EQ(d.checke_datum(QString(), QStringLiteral("12/31/2004")), QStringLiteral("12/31/2004"));
    EXPECT_EQ(d.checke_datum(QString(), QStringLiteral("5/3/04")), QStringLiteral("05/03/2004"));
    EXPECT_EQ(d.checke_datum(QString(), QStringLiteral("31.13.2004")), QStringLiteral("M001"));

    starte(deutsch);
    EXPECT_EQ(d.checke_datum(QString(), QStringLiteral("12/31/2004")), QStringLiteral("31.12.2004"));
    EXPECT_EQ(d.checke_datum(QString(), QStringLiteral("5/3/04")), QStringLiteral("03.05.2004"));
    EXPECT_EQ(d.checke_datum(QString(), QStringLiteral("5.3.04")), QStringLiteral("05.03.2004"));
    EXPECT_EQ(d.checke_datum(QString(), QStringLiteral("7")), QStringLiteral("07.03.2004"));
    EXPECT_EQ(d.checke_datum(QString(), QString()), QStringLiteral("05.03.2004"));
    EXPECT_EQ(d.checke_datum(QString(), QStringLiteral("7-4-2004")), QStringLiteral("M001"));

    starte(QLocale(QLocale::Swedish, QLocale::Sweden));
    EXPECT_EQ(d.checke_datum(QString(), QStringLiteral("5.3.2004")), QStringLiteral("2004-03-05"));
    EXPECT_EQ(d.checke_datum(QString(), QStringLiteral("3/5/2004")), QStringLiteral("2004-03-05"));
}

// The parts are put in day, month, year order and joined with the system separator, without adding
// zeros. Under the US locale 2004-03-05 therefore becomes 05/03/2004, which is not the US system
// order.
TEST_F(DatumBasis, NormalformLaeuftTagMonatJahr) {
    Datum& d = starte(deutsch);
    EXPECT_EQ(d.wandele_datum_in_normalform("-", "2.1.0", "2004-03-05"), QStringLiteral("05.03.2004"));
    EXPECT_EQ(d.wandele_datum_in_normalform("/", "1.0.2", "3/5/2004"), QStringLiteral("5.3.2004"));
    starte(us);
    EXPECT_EQ(d.wandele_datum_in_normalform("-", "2.1.0", "2004-03-05"), QStringLiteral("05/03/2004"));
    // Codes outside 0 to 2 leave their part out.
    EXPECT_EQ(d.wandele_datum_in_normalform(".", "0.7.2", "05.03.2004"), QStringLiteral("05//2004"));
}

} // namespace
