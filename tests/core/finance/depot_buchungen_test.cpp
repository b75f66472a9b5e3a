// The bookings list of a depot: search description, rows and price marks, the found list.
#include "core/model/buchungs_fixture.h"

#include "core/finance/depot_buchungen.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/such_ergebnisse.h"
#include "support/steuerzeichen.h"

namespace {

using namespace buchungs_fixture;
namespace DBU = depot_buchungen;

using steuerzeichen::bel;

// Shares 1 and 2 differ by half a cent in their 2024 price, 10.005 and 10.01, which puts them on
// either side of the limit for a price mark against 10.00. Share 3 is registered without any price
// history.
struct Depotbuchungen : buchungs_fixture::Test {
    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        aktien_fixture::neue_aktie(1, "Alpha").kurs.push_back(aktien_fixture::preisjahr(2024, "EUR", 10.005));
        aktien_fixture::neue_aktie(2, "Beta").kurs.push_back(aktien_fixture::preisjahr(2024, "EUR", 10.01));
        aktien_fixture::neue_aktie(3, "Ohne Kurse");
    }
    // Builds a booking from giro to depot without storing it. The date doubles as the record
    // number, so an expected row key such as "2;20240303" can be read straight off the booking's
    // date.
    static buchungs_zeiger mit_aktie(int datum, const QString& aktien_daten, double betrag = 100.0)
    {
        auto b = buchung(datum, giro, depot, 0, betrag);
        b->e_aktien_daten = aktien_daten;
        b->datensatz_nummer = datum;
        return b;
    }
    // Share number, count, price, currency and kind, each closed by the bel separator. Kind "0" is
    // shown as "K", while "1" and an empty kind both come out as "V".
    static QString daten(int aktie, const char* kurs, const char* art)
    {
        return QString::number(aktie) + bel + "10" + bel + kurs + bel + "EUR" + bel + art + bel;
    }
};

TEST_F(Depotbuchungen, SearchDescriptionCoversTheYearUpToToday)
{
    such_ergebnisse s;
    // The account number becomes four upper-case hex digits: 255 gives "00FF" and 10 gives "000A".
    DBU::suche_beschreiben(s, 255, 2024, false, 20240315);
    EXPECT_EQ(s.such_typ, "00FF");
    EXPECT_EQ(s.such_art, KD::k_konto);
    EXPECT_EQ(s.start_jahr, 2024);
    EXPECT_EQ(s.end_jahr, 2024);
    EXPECT_EQ(s.start_datum, "20240101");
    EXPECT_EQ(s.end_datum, "20240315");
    // The same object is described again, so the old values must be overwritten. With the flag set
    // for 2023 the period ends on 31 December, although the date passed in is 20240315.
    DBU::suche_beschreiben(s, 10, 2023, true, 20240315);
    EXPECT_EQ(s.such_typ, "000A");
    EXPECT_EQ(s.end_datum, "20231231");
}

TEST_F(Depotbuchungen, ABookingDatedTomorrowIsNotListed)
{
    Buchungs_bearbeitung::zuruecksetzen();
    Buchungs_bearbeitung::init();
    EXPECT_TRUE(d().uebernehme_datensatz(mit_aktie(20240315, daten(1, "10", "0")), Buchungsmodus::neu));
    // The booking for the 16th is accepted into the data; it drops out later, because the search
    // description ends on 20240315.
    EXPECT_TRUE(d().uebernehme_datensatz(mit_aktie(20240316, daten(1, "10", "0")), Buchungsmodus::neu));
    // The slot owns the result that s refers to, so it is given back after the last use of s.
    const int slot = Buchungs_bearbeitung::fuer_ergebnis_anmelden();
    such_ergebnisse& s = *Buchungs_bearbeitung::ergebnis(slot);
    DBU::suche_beschreiben(s, nr(depot), 2024, false, 20240315);
    Buchungs_bearbeitung::daten_suche(slot);
    const auto zeilen = DBU::buchungszeilen(s, false);
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen[0].zellen[0], Felder_dim::datumf->datum_zu_textdatum(20240315));
    Buchungs_bearbeitung::fuer_ergebnis_abmelden(slot);
}

TEST_F(Depotbuchungen, RowsAndPriceMarksOfAnInvestmentAccount)
{
    such_ergebnisse s;
    // Six entries yield four rows: the second has just two share fields, and the last is the null
    // element that closes a found list. Share 9 is not registered but still gets its row, with an
    // empty name.
    s.gefundene_daten = {mit_aktie(20240301, daten(1, "10.00", "0")), mit_aktie(20240302, "1" + QString(bel) + "2"),
                         mit_aktie(20240303, daten(2, "10.00", "1"), 250.5), mit_aktie(20240304, daten(3, "10.00", "")),
                         mit_aktie(20240305, daten(9, "10.00", "0")), nullptr};
    auto zeilen = DBU::buchungszeilen(s, true);
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[0].zellen[1], "Alpha");
    EXPECT_EQ(zeilen[0].zellen[2], "K");
    EXPECT_EQ(zeilen[0].zellen[3], "10");
    EXPECT_EQ(zeilen[0].zellen[4].left(5), "10.00");
    EXPECT_FALSE(zeilen[0].markiert);  // 10.005 against 10.00
    // The position is the index in gefundene_daten, not the row number. Row 1 has position 2
    // because entry 1 produced no row.
    EXPECT_EQ(zeilen[1].position, 2);
    EXPECT_EQ(zeilen[1].zellen[2], "V");
    EXPECT_EQ(zeilen[1].zellen[5].left(6), "250.50");
    // The key joins position and record number with a semicolon; schluessel_position reads the
    // first part back.
    EXPECT_EQ(zeilen[1].zellen[6], "2;20240303");
    EXPECT_TRUE(zeilen[1].markiert);   // 10.01 against 10.00
    EXPECT_FALSE(zeilen[2].markiert);  // no price history
    EXPECT_EQ(zeilen[2].zellen[2], "V");
    EXPECT_EQ(zeilen[3].zellen[1], "");  // share not registered
    // The same row as above, whose price differs by a full cent: the second argument alone
    // switches the marks off.
    EXPECT_FALSE(DBU::buchungszeilen(s, false)[1].markiert);
    EXPECT_EQ(DBU::schluessel_position(zeilen[1].zellen[6]), 2);
}

TEST_F(Depotbuchungen, CorrectedBookingsTakeThePriceHistoryAndAreNoLongerMarked)
{
    Buchungs_bearbeitung::zuruecksetzen();
    Buchungs_bearbeitung::init();
    // Turns kasse into an investment account tied to share 2, so that the booking below counts as
    // one in that share; 100.1 is 10 shares at 10.01.
    d().konton[kasse]->kontohaus_art = KD::k_typ_invest_konto;
    d().konton[kasse]->aktien_nr = 2;
    auto b = buchung(20240310, giro, kasse, 0, 100.1);
    EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
    // The booking is altered through the shared pointer after it was stored, so the search finds
    // it with 10.00 against 10.01 in the history and marks it.
    b->e_aktien_daten = daten(2, "10.00", "0");  // stored before the history had its price
    const qint64 nummer = b->datensatz_nummer;
    const int slot = Buchungs_bearbeitung::fuer_ergebnis_anmelden();
    such_ergebnisse& s = *Buchungs_bearbeitung::ergebnis(slot);
    DBU::suche_beschreiben(s, nr(kasse), 2024, false, 20240315);
    Buchungs_bearbeitung::daten_suche(slot);
    auto zeilen = DBU::buchungszeilen(s, true);
    ASSERT_EQ(zeilen.size(), 1u);
    ASSERT_TRUE(zeilen[0].markiert);
    // Position 7 lies beyond the found list and is passed over, so the count returned is 1 for two
    // positions.
    EXPECT_EQ(DBU::kurse_korrigieren(d(), s, {zeilen[0].position, 7}), 1);
    // The search runs again so that the rows are built from the stored bookings after the
    // correction.
    Buchungs_bearbeitung::daten_suche(slot);
    zeilen = DBU::buchungszeilen(s, true);
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_FALSE(zeilen[0].markiert);
    EXPECT_EQ(zeilen[0].zellen[4].left(5), "10.01");
    // The correction keeps the record number: the booking is changed, not added a second time.
    EXPECT_EQ(s.gefundene_daten[0]->datensatz_nummer, nummer);
    Buchungs_bearbeitung::fuer_ergebnis_abmelden(slot);
}

TEST_F(Depotbuchungen, ANewBookingIsAppendedBeforeTheClosingElement)
{
    such_ergebnisse s;
    auto b0 = mit_aktie(20240301, QString());
    auto b1 = mit_aktie(20240302, QString());
    auto neu = mit_aktie(20240303, QString());
    s.gefundene_daten = {b0, b1, nullptr};
    // The returned index 2 is where the closing null stood; the null moves on to index 3 and stays
    // last.
    EXPECT_EQ(DBU::sortiere_ein(s, neu), 2);
    EXPECT_EQ(s.gefundene_daten, (std::vector<buchungs_zeiger>{b0, b1, neu, nullptr}));
}

} // namespace
