// Share lookups, the daily price history, share data of bookings, the stop check and set-up.
#include "core/model/daten_wandlung_felder.h"
#include "core/model/jahr_fixture.h"
#include "core/model/zerlegter_datensatz.h"
#include "support/aktien_fixture.h"
#include "support/steuerzeichen.h"

namespace {

namespace AV = aktienverwaltung;
namespace KD = Konstanten_definitionen;
using aktien_fixture::neue_aktie;
using aktien_fixture::preisjahr;

using steuerzeichen::bel;

// A separator follows each part, the last one included, so stueck({"5", "2"}) yields two closed
// sub-fields. The expected booking texts depend on that closing separator.
QString stueck(const QStringList& teile)
{
    QString s;
    for (const QString& t : teile)
        s += t + bel;
    return s;
}

// Sets date, price and currency and leaves the other fields of kurs_datum at their defaults. Tests
// that need an ISIN or a name add them afterwards.
kurs_datum preis(int datum, double kurs, const QString& waehrung = QStringLiteral("EUR"))
{
    kurs_datum k;
    k.m_datum = datum;
    k.z_kurs = kurs;
    k.waehrung = waehrung;
    return k;
}

// --- Lookup ---

struct Aktiensuche : aktien_fixture::Test {
    // The searches answer positions in the share list, counted from 0 in the order of these calls.
    // Share number 1 sits at position 0 and number 4 at position 3, so reordering the calls shifts
    // the expected values.
    void SetUp() override
    {
        aktien_fixture::Test::SetUp();
        neue_aktie(1, "BASF", "DE000BASF111", "BASF11", "BAS");
        neue_aktie(2, "Bayer", "", "BAY001", "BAYN.DE");
        neue_aktie(3, "Ohne");
        neue_aktie(4, "Geloescht", "", "DEL001").geloescht = 1;
    }
};

// The expected values are positions, with -1 for no match. The first row matters because share 3
// has no identifiers at all: empty keys must not match its empty fields.
TEST_F(Aktiensuche, NachKennungen)
{
    struct Fall {
        const char* isin;
        const char* wkn;
        const char* symbol;
        int erwartet;
    };
    const Fall faelle[] = {
        {"", "", "", -1},
        {"de000basf111", "", "", 0},   // case does not matter
        {"", "BAS", "", 0},            // a WKN matches any stored identifier
        {"", "ZZZ", "BAS", -1},        // with a WKN given the symbol is not searched
        {"", "", "BAS.DE", 0},         // cut before the point
        {"", "", "BAYN.DE", 1},        // the stored symbol with its point, found as given
        {"", "", "BAYN.F", 1},         // both sides cut
        {"BAY001", "", "", 1},         // the ISIN key against the WKN
        {"", "DEL001", "", 3},         // deleted shares are found
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(AV::suche_aktien_index_isin(f.isin, f.wkn, f.symbol), f.erwartet)
            << f.isin << "/" << f.wkn << "/" << f.symbol;
}

TEST_F(Aktiensuche, GenauesSymbolVorGekuerztem)
{
    // Now position 1 (BAYN.DE) and position 4 (BAYN.F) both shorten to BAYN. The exact comparison
    // has to cover the whole list before the shortened one starts; otherwise BAYN.F would already
    // stop at position 1.
    neue_aktie(5, "Bayer Frankfurt", "", "", "BAYN.F");
    EXPECT_EQ(AV::suche_aktien_index_isin("", "", "BAYN.F"), 4);
    EXPECT_EQ(AV::suche_aktien_index_isin("", "", "bayn.f"), 4);
    EXPECT_EQ(AV::suche_aktien_index_isin("", "", "BAYN.DE"), 1);
    EXPECT_EQ(AV::suche_aktien_index_isin("", "", "BAYN.MU"), 1);  // no exact one: the first cut one
}

TEST_F(Aktiensuche, NachNummerUndKennungstext)
{
    EXPECT_EQ(AV::suche_aktien_index(4), 3);
    EXPECT_EQ(AV::suche_aktien_index(9), -1);
    neue_aktie(5, "Nur Symbol", "", "", "XYZ");
    neue_aktie(6, "Beide", "", "123456", "ABC");
    // The first argument is a position when zero or positive and a share number when negative: -6
    // is number 6 at position 5, and -1 is number 1, not "none". As second argument, 0 answers the
    // first filled field in the order ISIN, WKN, symbol, while -1 joins WKN and symbol with a
    // slash if both are there. 1, 2 and 3 pick WKN, symbol and name. An unknown field or share
    // gives an empty text.
    EXPECT_EQ(AV::isin_wkn_holen(4, 0), "XYZ");
    EXPECT_EQ(AV::isin_wkn_holen(0, 0), "DE000BASF111");
    EXPECT_EQ(AV::isin_wkn_holen(1, 0), "BAY001");
    EXPECT_EQ(AV::isin_wkn_holen(-6, -1), "123456/ABC");
    EXPECT_EQ(AV::isin_wkn_holen(4, -1), "XYZ");
    EXPECT_EQ(AV::isin_wkn_holen(0, 1), "BASF11");
    EXPECT_EQ(AV::isin_wkn_holen(0, 2), "BAS");
    EXPECT_EQ(AV::isin_wkn_holen(-1, 3), "BASF");
    EXPECT_EQ(AV::isin_wkn_holen(0, 7), "");
    EXPECT_EQ(AV::isin_wkn_holen(-99, 3), "");
}

// --- Price take-over ---

struct Aktienpreise : aktien_fixture::Test {
    // One share, number 7 at position 0, with a flat 2024 at 10.0, so that a changed day stands
    // out. The tests address it either as 0 or as -7.
    void SetUp() override
    {
        aktien_fixture::Test::SetUp();
        drei_waehrungen();
        Felder_dim::e_landes_waehrung = QStringLiteral("EUR");
        neue_aktie(7, "Aktie").kurs.push_back(preisjahr(2024, "EUR", 10.0));
    }
    // Looks the array up anew on each call, so it stays usable after the list of years has grown.
    // It means the first year in the list, whichever year that is.
    static std::vector<double>& kurse() { return aktie(0).kurs[0].kurse; }
};

// A year counts twelve months of 30 days, so 10 April is place 3 * 30 + 10 = 100. The price is
// written from that place onwards over equal old values, and stops at the first place holding
// something else.
TEST_F(Aktienpreise, SchreibtVorwaertsBisZumNaechstenAnderenWert)
{
    indexdatum r = AV::aktien_kurs_uebernahme(0, preis(20240410, 12.0));
    EXPECT_EQ(r.jahres_index, 0);
    EXPECT_EQ(r.item_index, 100);
    EXPECT_EQ(kurse()[99], 10.0);
    EXPECT_EQ(kurse()[100], 12.0);
    EXPECT_EQ(kurse()[360], 12.0);

    // Places 0 to 119 hold 10 and the rest 11. 20 February is place 30 + 20 = 50, so 50 to 119
    // become 12 and the 11 at place 120 ends the run. Later known prices are thereby kept.
    std::fill(kurse().begin(), kurse().end(), 10.0);
    std::fill(kurse().begin() + 120, kurse().end(), 11.0);
    AV::aktien_kurs_uebernahme(-7, preis(20240220, 12.0));
    EXPECT_EQ(kurse()[49], 10.0);
    EXPECT_EQ(kurse()[50], 12.0);
    EXPECT_EQ(kurse()[119], 12.0);
    EXPECT_EQ(kurse()[120], 11.0);

    // Day 31 counts as day 30: 11 * 30 + 30 = 360, the last place. Without that limit the index
    // would be 361, one past the end.
    AV::aktien_kurs_uebernahme(0, preis(20241231, 13.0));
    EXPECT_EQ(kurse()[359], 11.0);
    EXPECT_EQ(kurse()[360], 13.0);
}

// Prices of 0 and 0.005 leave the history as it is, but the year is still reported and the current
// price is read again from place 75. Resetting aktueller_kurs to 0 in each round shows that the
// 9.5 was really fetched by that call.
TEST_F(Aktienpreise, KleinePreiseNichtGeschriebenAberAktuellerKursErneuert)
{
    kurse()[75] = 9.5;
    for (double p : {0.0, 0.005}) {
        aktie(0).aktueller_kurs = 0.0;
        const indexdatum r = AV::aktien_kurs_uebernahme(0, preis(20240101, p));
        EXPECT_EQ(r.jahres_index, 0);
        EXPECT_EQ(kurse()[1], 10.0);
        EXPECT_EQ(aktie(0).aktueller_kurs, 9.5);
    }
}

// Today is place 75. 1 April is place 91, so the 15.0 does not touch today. The 14.0 then fills
// places 50 to 90, stops at the 15.0, and covers today on the way.
TEST_F(Aktienpreise, AktuellerKursFolgtDerGeschichteAmArbeitstag)
{
    AV::aktien_kurs_uebernahme(0, preis(20240401, 15.0));  // after today: not yet the current price
    EXPECT_EQ(aktie(0).aktueller_kurs, 10.0);
    AV::aktien_kurs_uebernahme(0, preis(20240220, 14.0));  // fill reaches day 75
    EXPECT_EQ(aktie(0).aktueller_kurs, 14.0);
    EXPECT_EQ(aktie(0).waehrung, "EUR");
}

TEST_F(Aktienpreise, ZuAlteJahreWerdenAbgewiesen)
{
    // A jahres_index of -1 tells the caller that nothing was stored, and no year is added. The
    // flag outlives the call, so an import has to clear it with aktien_import_beginnen before it
    // starts.
    const indexdatum r = AV::aktien_kurs_uebernahme(0, preis(20220601, 12.0));
    EXPECT_EQ(r.jahres_index, -1);
    EXPECT_TRUE(AV::falsche_aktien_daten_flag);
    EXPECT_EQ(aktie(0).kurs.size(), 1u);
    AV::aktien_import_beginnen();
    EXPECT_FALSE(AV::falsche_aktien_daten_flag);
}

TEST_F(Aktienpreise, NeuesJahrAmEndeUndJahrOhneWaehrung)
{
    // The missing 2025 is appended behind 2024 and filled from place 0, not just from 1 June, so
    // days before the first known price have a value too.
    const indexdatum r = AV::aktien_kurs_uebernahme(0, preis(20250601, 8.0, QString()));
    EXPECT_EQ(r.jahres_index, 1);
    EXPECT_EQ(aktie(0).kurs[1].jahr, 2025);
    EXPECT_EQ(aktie(0).kurs[1].waehrung, "EUR");  // home currency for a price without one
    EXPECT_EQ(aktie(0).kurs[1].kurse[0], 8.0);
    EXPECT_EQ(aktie(0).kurs[1].kurse[360], 8.0);
    EXPECT_EQ(aktie(0).aktueller_kurs, 0.0);       // a later year leaves the current price

    // A year without prices or currency takes the currency of the first price it gets. 1 December
    // is place 331, yet place 1 holds 7.0 afterwards: an empty year is filled from its start.
    aktie(0).kurs[0] = kurs_daten_neu();
    aktie(0).kurs[0].jahr = 2024;
    AV::aktien_kurs_uebernahme(0, preis(20241201, 7.0, "USD"));
    EXPECT_EQ(aktie(0).kurs[0].waehrung, "USD");
    EXPECT_EQ(aktie(0).kurs[0].kurse[1], 7.0);
}

TEST_F(Aktienpreise, UmrechnungInDieWaehrungDesJahres)
{
    // The history keeps its own currency and the incoming price is converted: 10 EUR * 1.25 = 12.5
    // USD.
    aktie(0).kurs[0].waehrung = QStringLiteral("USD");
    AV::aktien_kurs_uebernahme(0, preis(20240410, 10.0, "EUR"));
    EXPECT_EQ(kurse()[100], 12.5);
}

TEST_F(Aktienpreise, VorjahresPreisMitDenKursenDesVorjahres)
{
    // The USD rate is 1.1 in 2023 and 1.25 in 2024. The expected 11.0 at place 151 (1 June) shows
    // that the rate belongs to the year of the price; the working year's rate would give 12.5.
    waehrungs_fixture::neues_jahr(2023);
    std::fill(waehrung(1).kurs[1].kurse.begin(), waehrung(1).kurs[1].kurse.end(), 1.1);  // USD 2023
    aktie(0).kurs.push_back(preisjahr(2023, "USD", 1.0));
    const indexdatum r = AV::aktien_kurs_uebernahme(0, preis(20230601, 10.0, "EUR"));
    EXPECT_EQ(r.jahres_index, 1);
    EXPECT_DOUBLE_EQ(aktie(0).kurs[1].kurse[151], 11.0);
    EXPECT_FALSE(AV::falsche_aktien_daten_flag);
}

// --- Price lookup ---

TEST_F(Aktienpreise, JahresUndTagesstelle)
{
    // The years now stand as 2023, 2024, 2024, so the first 2024 is at position 1. From here on
    // kurse() would mean 2023.
    aktie(0).kurs.insert(aktie(0).kurs.begin(), preisjahr(2023, "EUR", 5.0));
    aktie(0).kurs.push_back(preisjahr(2024, "EUR", 99.0));  // a second 2024 array is never found
    struct Fall {
        int argument;
        int jahres_index;
        int tag;
    };
    // A bare year answers its position with -1 as the day, a full date answers both. 31 March
    // gives place 90 like 30 March, and 29 February gives 30 + 29 = 59. A year that is not stored
    // gives -1 for both.
    const Fall faelle[] = {{2024, 1, -1},     {20240315, 1, 75}, {20240331, 1, 90}, {20240229, 1, 59},
                           {20240301, 1, 61}, {2023, 0, -1},     {2022, -1, -1},    {10000, -1, -1}};
    for (const Fall& f : faelle) {
        const indexdatum r = AV::suche_aktien_jahreskurs_index(f.argument, 0);
        EXPECT_EQ(r.jahres_index, f.jahres_index) << f.argument;
        EXPECT_EQ(r.item_index, f.tag) << f.argument;
    }
}

TEST_F(Aktienpreise, KursEinesTagesUndInAndererWaehrung)
{
    kurse()[75] = 10.123;
    const auto r = AV::suche_aktien_kurs(20240315, -7);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->z_kurs, 10.123);
    EXPECT_EQ(r->waehrung, "EUR");
    // The answer leaves the date at 0, so a caller that needs the day must keep the one it asked
    // for.
    EXPECT_EQ(r->m_datum, 0);
    EXPECT_EQ(AV::suche_aktien_kurs(20240315, 0)->z_kurs, 10.123);
    EXPECT_FALSE(AV::suche_aktien_kurs(20230315, 0));
    EXPECT_FALSE(AV::suche_aktien_kurs(20240315, -99));
    // In the currency of the history the price comes back unrounded. In another one it is
    // converted and rounded to cents: 10.123 * 1.25 = 12.65375 becomes 12.65.
    EXPECT_EQ(*AV::nur_aktien_kurs(20240315, 0, "EUR"), 10.123);
    EXPECT_EQ(*AV::nur_aktien_kurs(20240315, 0, "USD"), 12.65);
    EXPECT_FALSE(AV::nur_aktien_kurs(20220315, 0, "EUR"));
}

// --- Share data of a booking ---

struct Aktien_buchungsdaten : aktien_fixture::Test {
    // Builds an investment account tied to share number 5, whose price is 20 EUR throughout 2024.
    // The account must be complete before the move, because jahr is empty afterwards.
    void SetUp() override
    {
        aktien_fixture::Test::SetUp();
        drei_waehrungen();
        Felder_dim::e_landes_waehrung = QStringLiteral("EUR");
        auto jahr = jahr_fixture::neues_jahr(1, 2, 2024);
        jahr->aktuelles_jul_datum = 75;
        jahr->aktuelles_datum = 20240315;
        Konto_haushaltsdaten& invest = *jahr->konton[2];
        invest.kontohaus_art = KD::k_typ_invest_konto;
        invest.aktien_nr = 5;
        // The surcharge is a factor, not a percentage: an amount of 210 contains 210 / 1.05 = 200
        // for the shares themselves.
        invest.m_ausgabe_aufschlag = 1.05;
        Felder_dim::haushalts_daten[0] = std::move(jahr);
        neue_aktie(5, "Fonds").kurs.push_back(preisjahr(2024, "EUR", 20.0));
    }
    // A page that passes the checks. Each test changes just the fields it is about, so a refusal
    // can be traced to them.
    static AV::Aktienseite seite()
    {
        AV::Aktienseite s;
        s.aktien_tag = QStringLiteral("5");
        s.anzahl = QStringLiteral("10");
        s.kurs = QStringLiteral("25,5");
        s.waehrung = QStringLiteral("EUR");
        s.name = QStringLiteral("Fonds");
        s.wkn = QStringLiteral("123456");
        return s;
    }
    // The account is passed on by its number, which need not equal its position 2 in konton.
    static int invest_nr() { return Felder_dim::haushalts_daten[0]->konton[2]->nr; }
};

// Tabs separate the fields: share number, amounts, name, ISIN, WKN, symbol. The amounts field is
// split again by bel into count, price and currency. Counts get four decimals and prices two, with
// a decimal point, while a missing or inactive value is a plain 0. An empty share number is
// written as -1, but an empty currency stays empty.
TEST_F(Aktien_buchungsdaten, EintragsformDerSeite)
{
    AV::Aktienseite s = seite();
    s.anzahl_aktiv = false;
    s.kurs.clear();
    const QString t(QChar(9));
    EXPECT_EQ(AV::aktien_daten_holen(s), "5" + t + "0" + bel + "0" + bel + "EUR" + bel + t + "Fonds" + t + t
                                             + "123456" + t + t);
    s = seite();
    s.aktien_tag.clear();
    s.waehrung.clear();
    EXPECT_EQ(AV::aktien_daten_holen(s), "-1" + t + "10.0000" + bel + "25.50" + bel + bel + t + "Fonds" + t + t
                                             + "123456" + t + t);
    s = seite();
    s.aktien_tag = QStringLiteral("-1");
    s.anzahl = QStringLiteral("10,5");
    s.kurs = QStringLiteral("1.234,56");
    s.wkn.clear();
    s.symbol = QStringLiteral("SYM");  // a symbol alone identifies the share
    EXPECT_EQ(AV::aktien_daten_holen(s), QStringLiteral("-1\t10.5000\a1234.56\aEUR\a\tFonds\t\t\tSYM\t"));
}

TEST_F(Aktien_buchungsdaten, PruefungenDerSeite)
{
    struct Fall {
        const char* anzahl;
        const char* kurs;
        const char* isin;
        const char* wkn;
        const char* name;
        const char* erwartet;  // error number, or the count and price sub-fields
    };
    // M002 stands for an unreadable count or price, M026 for an ISIN that is filled but not 12
    // characters long, M027 for a missing name or for no identifier. A price with three decimals
    // such as 3,456 is refused. Twelve blanks have the right length and pass.
    const Fall faelle[] = {
        {"12,5", "", "", "W", "N", "12.5000|0"},
        {"1.234,5", "", "", "W", "N", "1234.5000|0"},
        {"1.234.5", "", "", "W", "N", "M002"},
        {"1", "1.234,56", "", "W", "N", "1.0000|1234.56"},
        {"1", "3,456", "", "W", "N", "M002"},
        {"1", "1,2,3", "", "W", "N", "M002"},
        {"x", "3,456", "ABC", "W", "N", "M002"},      // the first fault decides
        {"1", "1", "DE000BASF11", "W", "N", "M026"},
        {"1", "1", "DE000BASF1111", "W", "N", "M026"},
        {"1", "1", "            ", "W", "N", "1.0000|1.00"},
        {"1", "1", "", "", "N", "M027"},
        {"1", "1", "DE000BASF111", "", "", "M027"},
        {"1", "1", "", "W", "  ", "1.0000|1.00"},  // a blank name is a name
    };
    for (const Fall& f : faelle) {
        AV::Aktienseite s = seite();
        s.anzahl = f.anzahl;
        s.kurs = f.kurs;
        s.isin = f.isin;
        s.wkn = f.wkn;
        s.name = f.name;
        const QString r = AV::aktien_daten_holen(s);
        QString kurz = r;
        // Errors and booking texts come back through the same string. A booking text starts with
        // the share number, so a leading M marks an error. Otherwise the count and price are cut
        // out of the second tab field.
        if (!r.startsWith('M')) {
            const QString betrag = r.section(QChar(9), 1, 1);
            kurz = betrag.section(bel, 0, 0) + "|" + betrag.section(bel, 1, 1);
        }
        EXPECT_EQ(kurz, f.erwartet) << f.anzahl << " " << f.kurs << " " << f.isin;
    }
}

TEST_F(Aktien_buchungsdaten, ErgaenzungFuerInvestmentkonto)
{
    // The count follows from the amount without its sign: 210 / 1.05 = 200, and 200 / 20 = 10
    // shares.
    EXPECT_EQ(AV::checke_aktien_daten_investkto("", invest_nr(), true, 20240315, -210.0, "EUR"),
              stueck({"5", "10.0000", "20.00", "EUR", "0"}));
    // With false the surcharge is not taken out, so 100 / 20 = 5 shares, and the last sub-field
    // becomes 1 instead of 0.
    EXPECT_EQ(AV::checke_aktien_daten_investkto("", invest_nr(), false, 20240315, -100.0, "EUR"),
              stueck({"5", "5.0000", "20.00", "EUR", "1"}));
    // The booking in another currency than the price: the unit price is converted.
    EXPECT_EQ(AV::checke_aktien_daten_investkto("", invest_nr(), true, 20240315, 262.5, "USD"),
              stueck({"5", "10.0000", "20.00", "EUR", "0"}));
    // An entry that already has count and price is returned as it is, further sub-fields such as
    // SYM included.
    const QString voll = stueck({"5", "3.0000", "21.00", "EUR", "0", "SYM"});
    EXPECT_EQ(AV::checke_aktien_daten_investkto(voll, invest_nr(), true, 20240315, 63.0, "EUR"), voll);
}

TEST_F(Aktien_buchungsdaten, OhnePreisWirdAbgewiesen)
{
    // No price history and no price in the text: the count cannot be computed.
    const kurs_daten_neu gespeichert = aktie(0).kurs[0];
    aktie(0).kurs.clear();
    EXPECT_EQ(AV::checke_aktien_daten_investkto("", invest_nr(), true, 20240315, 100.0, "EUR"), "M020");
    aktie(0).kurs.push_back(gespeichert);
    // Here the year exists but holds zeros. A stored 0 has to count as no price, or the count
    // would come from a division by zero.
    aktie(0).kurs[0].kurse.assign(361, 0.0);
    EXPECT_EQ(AV::checke_aktien_daten_investkto("", invest_nr(), true, 20240315, 100.0, "EUR"), "M020");
    // With a count given the missing price is no obstacle.
    EXPECT_EQ(AV::checke_aktien_daten_investkto(stueck({"5", "2"}), invest_nr(), true, 20240315, 100.0, "EUR"),
              stueck({"5", "2.0000", "0.00", "EUR", "0"}));
    // A surcharge of 0 counts as none.
    aktie(0).kurs[0].kurse.assign(361, 20.0);
    Felder_dim::haushalts_daten[0]->konton[2]->m_ausgabe_aufschlag = 0.0;
    EXPECT_EQ(AV::checke_aktien_daten_investkto("", invest_nr(), true, 20240315, 100.0, "EUR"),
              stueck({"5", "5.0000", "20.00", "EUR", "0"}));
}

// --- Stop, sell and watch check ---

struct Aktien_stopp : aktien_fixture::Test {
    void SetUp() override
    {
        aktien_fixture::Test::SetUp();
        drei_waehrungen();
        Felder_dim::e_landes_waehrung = QStringLiteral("EUR");
        Felder_dim::m_aktuelles_datum = 20240315;
        neue_aktie(4, "Aktie").kurs.push_back(preisjahr(2024, "EUR", 34.2));
    }
    // The list shares ownership of the entry, so the returned reference stays valid when the list
    // grows, but not after aktien_depot_daten is cleared.
    static depot_aktie& eintrag(int liste, const QString& waehrung, double stopp, double verkauf)
    {
        auto a = std::make_shared<depot_aktie>();
        a->aktien_nr = 4;
        a->gehoert_zu_depot = 12;
        a->liste = liste;
        a->waehrung = waehrung;
        a->stopp_kurs = stopp;
        a->verkaufs_kurs = verkauf;
        arbeitsjahr().aktien_depot_daten.push_back(a);
        return *a;
    }
};

// A row in zeile reads share, depot, kind of event, currency, limit and price. Kind 0 is a price
// at or below the stop, kind 1 a price at or above the selling price, kind 2 an event of an entry
// with liste 1.
TEST_F(Aktien_stopp, EreignisseJeEintrag)
{
    struct Fall {
        int liste;
        const char* waehrung;
        double stopp;
        double verkauf;
        double kurs;
        const char* zeile;  // empty: no event
    };
    // Limits met exactly count. With stop 30, selling price 25 and price 28 both limits are met,
    // but just the stop is reported. Stops of 0 or -1 are ignored, as is a stop with liste 1. The
    // price is converted before comparing: 34.2 * 1.25 = 42.75 USD reaches 40. Blanks around a
    // currency do not hinder the match and are kept in the row.
    const Fall faelle[] = {
        {0, "EUR", 35, 0, 34.2, "4\t12\t0\tEUR\t35.00\t34.20"},
        {0, "EUR", 34.2, 0, 34.2, "4\t12\t0\tEUR\t34.20\t34.20"},
        {0, "EUR", 0, 34.2, 34.2, "4\t12\t1\tEUR\t34.20\t34.20"},
        {0, "EUR", 30, 25, 28, "4\t12\t0\tEUR\t30.00\t28.00"},
        {0, "EUR", -1, 25, 28, "4\t12\t1\tEUR\t25.00\t28.00"},
        {0, "EUR", 0, 0, 28, ""},
        {1, "EUR", 0, 34.2, 34.2, "4\t12\t2\tEUR\t34.20\t34.20"},
        {1, "EUR", 40, 0, 34.2, ""},
        {0, "USD", 0, 40, 34.2, "4\t12\t1\tUSD\t40.00\t42.75"},
        {0, " EUR ", 0, 1234.5, 1234.567, "4\t12\t1\t EUR \t1234.50\t1234.57"},
        {0, "EUR", 35, 0, 0.0, ""},  // a stored price of 0 is no price
    };
    for (const Fall& f : faelle) {
        // Clearing the depot leaves one entry per round, so the joined list equals that entry's
        // row, or is empty without an event.
        arbeitsjahr().aktien_depot_daten.clear();
        aktie(0).kurs[0].kurse[75] = f.kurs;
        eintrag(f.liste, f.waehrung, f.stopp, f.verkauf);
        const bool gefunden = AV::checke_stop_kurse();
        EXPECT_EQ(gefunden, *f.zeile != 0) << f.zeile;
        EXPECT_EQ(AV::e_aktien_kurs_warnung.join('|'), f.zeile);
    }
}

TEST_F(Aktien_stopp, ListeWirdErneuertUndFehlendeKurseUebergangen)
{
    eintrag(0, "EUR", 35, 0).gehoert_zu_depot = 13;
    eintrag(0, "EUR", 35, 0);
    auto& ohne = eintrag(0, "EUR", 35, 0);
    // No share has number 99, so this entry is passed over without stopping the check. The other
    // two still report, in depot order.
    ohne.aktien_nr = 99;
    EXPECT_TRUE(AV::checke_stop_kurse());
    EXPECT_EQ(AV::e_aktien_kurs_warnung.size(), 2);
    EXPECT_TRUE(AV::e_aktien_kurs_warnung[0].startsWith("4\t13\t"));
    // A check replaces the warnings of the one before; with an empty depot nothing stale may
    // remain.
    arbeitsjahr().aktien_depot_daten.clear();
    EXPECT_FALSE(AV::checke_stop_kurse());
    EXPECT_TRUE(AV::e_aktien_kurs_warnung.isEmpty());
}

// --- Set-up and merge ---

TEST_F(Aktienpreise, EinrichtenNeuerAktien)
{
    // A name of blanks is refused although an ISIN is given.
    EXPECT_EQ(AV::neue_aktie_einrichten(20240101, "  ", "X", "", "", 1.0, "EUR"), -1);
    EXPECT_TRUE(AV::falsche_aktien_daten_flag);

    for (int nr : {1, 2, 3, 4, 5})
        neue_aktie(nr, "A");
    // The counter points at a number already in use. 3, 4 and 5 are taken, so the new share gets 6
    // and the counter ends at 6 too.
    arbeitsjahr().naechste_aktien_nr = 3;
    const int p = AV::neue_aktie_einrichten(20240101, "Aktie", "", "", "", 12.5, "USD");
    ASSERT_EQ(p, 6);  // no identifiers: always new, even with an equal name
    EXPECT_EQ(aktie(p).aktien_nr, 6);
    EXPECT_EQ(arbeitsjahr().naechste_aktien_nr, 6);
    // A new share gets the working year and the year before, newest first, both in place at once
    // so that prices of the previous year can be looked up.
    ASSERT_EQ(aktie(p).kurs.size(), 2u);
    EXPECT_EQ(aktie(p).kurs[0].jahr, 2024);
    EXPECT_EQ(aktie(p).kurs[1].jahr, 2023);
    EXPECT_EQ(aktie(p).kurs[1].kurse[0], 12.5);
    EXPECT_EQ(aktie(p).kurs[0].waehrung, "USD");
    EXPECT_EQ(aktie(p).erstes_einrichtungsdatum, 20240101);

    // A date after the working year creates no price history, just one blank year with number 0
    // and no currency.
    const int spaeter = AV::neue_aktie_einrichten(20260101, "Spaeter", "", "", "", 3.0, "EUR");
    ASSERT_EQ(aktie(spaeter).kurs.size(), 1u);
    EXPECT_EQ(aktie(spaeter).kurs[0].jahr, 0);
    EXPECT_EQ(aktie(spaeter).kurs[0].waehrung, "");
}

TEST_F(Aktienpreise, GefundeneAktieBehaeltIhreKennungen)
{
    Aktien& a = aktie(0);
    a.isin = QStringLiteral("DE0000000001");
    a.Symbol = QStringLiteral("SYM");
    a.aktueller_kurs = 10.0;
    a.waehrung = QStringLiteral("EUR");
    // SYM is passed as WKN and matches the stored symbol, so the existing share at position 0 is
    // answered. Price and currency of the request are dropped, and of the identifiers just the
    // empty WKN is filled.
    EXPECT_EQ(AV::neue_aktie_einrichten(20240101, "Neu", "", "SYM", "", 50.0, "USD"), 0);
    EXPECT_EQ(a.name, "Aktie");
    EXPECT_EQ(a.isin, "DE0000000001");
    EXPECT_EQ(a.wkn, "SYM");  // an empty field is filled
    EXPECT_EQ(a.Symbol, "SYM");
    EXPECT_EQ(a.aktueller_kurs, 10.0);
    EXPECT_EQ(a.waehrung, "EUR");
    EXPECT_EQ(a.kurs.size(), 1u);
}

// A share number in the record leads straight to the existing share. With -1 the share is set up
// from name, ISIN, price and date, and a record without any of these is refused.
TEST_F(Aktienpreise, EinrichtenAusZerlegtemSatzUndKursdatum)
{
    zerlegter_datensatz z;
    EXPECT_EQ(AV::neue_aktie_einrichten_mit_datensatz_zerlegt(z), -1);
    z.setze(zerlegter_datensatz::f_aktien, "7");
    EXPECT_EQ(AV::neue_aktie_einrichten_mit_datensatz_zerlegt(z), 0);
    z.setze(zerlegter_datensatz::f_aktien, "-1");
    z.setze(zerlegter_datensatz::f_aktien_name, "Neu");
    z.setze(zerlegter_datensatz::f_isin, "DE0000000002");
    z.setze(zerlegter_datensatz::f_kurs, "4.50");
    z.setze(zerlegter_datensatz::f_kurs_waehrung, "EUR");
    z.m_datum = 20240201;
    const int neu = AV::neue_aktie_einrichten_mit_datensatz_zerlegt(z);
    ASSERT_EQ(neu, 1);
    // 1 February is place 31, but place 10 already has the price, since a new share's year is
    // filled from its start.
    EXPECT_EQ(aktie(neu).kurs[0].kurse[10], 4.5);

    // For a known ISIN the function takes over the price instead of adding a share: places from
    // 100 on become 6.0 and place 99 keeps 4.5. No name is needed in that case.
    kurs_datum k = preis(20240410, 6.0);
    k.isin = QStringLiteral("DE0000000002");
    EXPECT_EQ(AV::neue_aktie_mit_kursdatum_einrichten(k), 1);
    EXPECT_EQ(aktie(1).kurs[0].kurse[100], 6.0);
    EXPECT_EQ(aktie(1).kurs[0].kurse[99], 4.5);
    k.isin = QStringLiteral("DE0000000003");
    k.name = QStringLiteral("Dritte");
    k.waehrung = QStringLiteral("CHF");
    EXPECT_EQ(AV::neue_aktie_mit_kursdatum_einrichten(k), 2);
    EXPECT_EQ(aktie(2).waehrung, "CHF");
    // An unknown ISIN without a name cannot become a share.
    k.name.clear();
    k.isin = QStringLiteral("DE0000000004");
    EXPECT_EQ(AV::neue_aktie_mit_kursdatum_einrichten(k), -1);
}

TEST_F(Aktienpreise, AktienAusJahresdateienZusammenfuehren)
{
    // Builds a share as a year file would deliver it, with one price year. uebernehme_aktie takes
    // over its ownership, so each call needs a fresh one.
    auto zeile = [](int nr, kurs_daten_neu jahr) {
        auto a = std::make_unique<Aktien>();
        a->aktien_nr = nr;
        a->name = QStringLiteral("aus Datei");
        a->kurs.push_back(std::move(jahr));
        return a;
    };
    AV::uebernehme_aktie(zeile(7, preisjahr(2024, "EUR", 20.0)));
    ASSERT_EQ(aktie(0).kurs.size(), 1u);
    EXPECT_EQ(kurse()[5], 20.0);  // same year: replaced
    // Years not yet present are appended in order of arrival, not sorted, and a blank year 0 is
    // added like any other. The name of the share already there wins; an unknown number adds the
    // whole share.
    AV::uebernehme_aktie(zeile(7, preisjahr(2022, "EUR", 5.0)));
    AV::uebernehme_aktie(zeile(7, kurs_daten_neu()));
    ASSERT_EQ(aktie(0).kurs.size(), 3u);
    EXPECT_EQ(aktie(0).kurs[1].jahr, 2022);
    EXPECT_EQ(aktie(0).kurs[2].jahr, 0);
    EXPECT_EQ(aktie(0).name, "Aktie");
    AV::uebernehme_aktie(zeile(8, preisjahr(2024, "EUR", 1.0)));
    EXPECT_EQ(aktie(1).name, "aus Datei");
}

} // namespace
