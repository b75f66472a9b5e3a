/*
 * Checks the booking functions that search, look up, insert, move, delete and number bookings, and
 * the one that finds a car's highest mileage. They work on global state: the years in
 * Felder_dim::haushalts_daten, each with a date-sorted index_feld and the month starts in
 * monats_index, which must agree. A test fills a year through fuelle, calls a function and then
 * inspects the result and the year itself. Searches go through a slot: sign on, describe the
 * search in its record, run daten_suche, read the hits up to the closing null, sign off. The
 * fixture resets the slots before and after each test.
 */
#include "core/model/buchungs_bearbeitung.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/app/programmzustand.h"
#include "core/model/kavelo_daten.h"
#include "core/model/jahr_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

namespace BB = Buchungs_bearbeitung;
namespace KD = Konstanten_definitionen;

// The source account defaults to 1 and the target account and household item to 0, so a test names
// just what it searches for. Date and number together identify a booking in the lookups.
buchungs_zeiger buchung(int datum, qint64 nr, int q = 1, int z = 0, int haus = 0, int unter = 0)
{
    auto b = neue_buchung();
    b->datum = datum;
    b->datensatz_nummer = nr;
    b->q_konto = q;
    b->z_konto = z;
    b->haushaltstyp = haus;
    b->unter_typ = unter;
    b->daten_gueltig = true;
    return b;
}

// Puts sorted bookings into a year and builds its month starts.
void fuelle(KAVELO_daten& jahr, std::vector<buchungs_zeiger> buchungen)
{
    // A stable sort keeps bookings of one date in the order given. The lookup test relies on this
    // when two bookings share date and number.
    std::stable_sort(buchungen.begin(), buchungen.end(),
                     [](const auto& a, const auto& b) { return a->datum < b->datum; });
    jahr.index_feld = buchungen;
    // Entries 1 to 12 hold the position of the first booking in or after that month, entry 0 the
    // number of bookings. With one booking each in January, February and March, entry 3 is 2 and
    // entries 4 to 12 are 3.
    jahr.monats_index.assign(13, 0);
    for (int m = 1; m <= 12; ++m) {
        int p = 0;
        // 20250310 / 100 % 100 = 3 extracts the month. The year is not looked at, so the bookings
        // must belong to a single year.
        while (p < static_cast<int>(buchungen.size()) && buchungen[static_cast<std::size_t>(p)]->datum / 100 % 100 < m)
            ++p;
        jahr.monats_index[static_cast<std::size_t>(m)] = p;
    }
    jahr.monats_index[0] = static_cast<int>(buchungen.size());
}

// Offers two years at fixed positions: 2025, loaded and without bookings, at 0, and a placeholder
// for 2024 at 1. Tests that need 2024 loaded give that placeholder a positive year or replace it.
struct Suche : jahr_fixture::Test {
    QTemporaryDir ordner;

    void SetUp() override
    {
        jahr_fixture::Test::SetUp();
        // The slots are static and would otherwise carry over from an earlier test.
        BB::zuruecksetzen();
        Felder_dim::datumf = std::make_unique<Datum>();
        // A fixed current date makes 2025 the current year whatever the clock says; the mileage
        // tests depend on it.
        Felder_dim::datumf->aktuelles_datum = QDate(2025, 6, 15);
        // The data folder is an empty temporary one, so loading a year that is not in memory finds
        // no file.
        Felder_dim::grunddatei_pfad = ordner.path() + QLatin1Char('/');
        Felder_dim::inf_daten = QStringList(Felder_dim::k_anzahl_inf_zeilen, QString());
        Felder_dim::inf_daten[1] = QStringLiteral("PFAD:") + Felder_dim::grunddatei_pfad;
        Felder_dim::haushalts_daten.push_back(jahr_fixture::neues_jahr(3, 3, 2025));
        auto platzhalter = std::make_unique<KAVELO_daten>();
        // A negative year marks a year that is known but not loaded.
        platzhalter->gueltiges_jahr = -2024;
        Felder_dim::haushalts_daten.push_back(std::move(platzhalter));
    }
    void TearDown() override { BB::zuruecksetzen(); }

    KAVELO_daten& jahr(int i) { return *Felder_dim::haushalts_daten.at(static_cast<std::size_t>(i)); }
    // The list may move its pointers when it grows, but the year objects stay where they are, so
    // references obtained earlier remain valid.
    KAVELO_daten& neues_jahr(int j)
    {
        Felder_dim::haushalts_daten.push_back(jahr_fixture::neues_jahr(3, 3, j));
        return *Felder_dim::haushalts_daten.back();
    }

    // Signs on, describes the search and runs it; answers the found bookings' numbers.
    std::vector<qint64> suche(int art, const QString& typ, int von = 2025, int bis = 2025,
                              const std::function<void(such_ergebnisse&)>& mehr = {})
    {
        const int slot = BB::fuer_ergebnis_anmelden();
        such_ergebnisse& r = *BB::ergebnis(slot);
        r.such_art = art;
        r.such_typ = typ;
        r.start_jahr = von;
        r.end_jahr = bis;
        // The bounds lie just outside real dates: for 2025 they are 20250000 and 20251232, which
        // takes in the whole year.
        r.start_datum = QString::number(von * 10000);
        r.end_datum = QString::number(bis * 10000 + 1232);
        // Runs after the defaults, so the caller can override any of them.
        if (mehr)
            mehr(r);
        fehler = BB::daten_suche(slot);
        std::vector<qint64> nummern;
        // A null entry closes the list of hits, so reading stops there.
        for (const auto& b : r.gefundene_daten) {
            if (!b)
                break;
            nummern.push_back(b->datensatz_nummer);
        }
        // Must be read, like the numbers, before the slot is signed off, because signing off
        // resets the record.
        schluss_leer = !r.gefundene_daten.empty() && !r.gefundene_daten.back();
        BB::fuer_ergebnis_abmelden(slot);
        return nummern;
    }
    QString fehler;
    bool schluss_leer = false;
};

using V = std::vector<qint64>;

TEST_F(Suche, SlotsAreHandedOutAndCutBackWhenFewerThanTwoUsersRemain)
{
    BB::init();
    EXPECT_EQ(BB::fuer_ergebnis_anmelden(), 0);  // main window
    EXPECT_EQ(BB::fuer_ergebnis_anmelden(), 1);
    EXPECT_EQ(BB::fuer_ergebnis_anmelden(), 2);
    BB::ergebnis(2)->gefundene_daten.assign(1, nullptr);
    BB::ergebnis(2)->start_jahr = 2025;
    such_ergebnisse* behalten = BB::ergebnis(2);
    // Slots 0 and 2 are still in use, so the list keeps its length of 3 and slot 1 stays as a gap.
    BB::fuer_ergebnis_abmelden(1);
    EXPECT_EQ(BB::ergebnisse.size(), 3u);
    // Taken before the next sign-off, which cuts the list to one entry and removes position 2.
    const auto gehalten = BB::ergebnisse[2];
    BB::fuer_ergebnis_abmelden(2);
    EXPECT_EQ(BB::ergebnisse.size(), 1u);
    // Signing off resets the search description, but the hits of a record still held elsewhere are
    // left alone.
    EXPECT_EQ(behalten->start_jahr, 0);
    EXPECT_EQ(gehalten->gefundene_daten.size(), 1u);  // the record outlives its slot
    EXPECT_EQ(BB::fuer_ergebnis_anmelden(), 1);
}

TEST_F(Suche, ASlotStillHeldKeepsItsNumberWhenOthersGo)
{
    BB::init();
    ASSERT_EQ(BB::fuer_ergebnis_anmelden(), 0);
    ASSERT_EQ(BB::fuer_ergebnis_anmelden(), 1);  // a window that stays open
    ASSERT_EQ(BB::fuer_ergebnis_anmelden(), 2);
    such_ergebnisse* offen = BB::ergebnis(1);
    // One user remains, but in slot 1, so the list may not be cut below it. The next sign-on gets
    // 2, although slot 0 has been released as well.
    BB::fuer_ergebnis_abmelden(0);
    BB::fuer_ergebnis_abmelden(2);
    EXPECT_EQ(BB::ergebnis(1), offen);
    EXPECT_EQ(BB::fuer_ergebnis_anmelden(), 2);  // not the open window's slot
    EXPECT_EQ(BB::ergebnis(1), offen);
}

TEST_F(Suche, InitKeepsTheMainWindowsSlotAndUnknownSignOffsAreIgnored)
{
    BB::init();
    ASSERT_EQ(BB::fuer_ergebnis_anmelden(), 0);
    such_ergebnisse* hauptfenster = BB::ergebnis(0);
    ASSERT_EQ(BB::fuer_ergebnis_anmelden(), 1);
    BB::init();  // data folder changed while the main window is open
    EXPECT_EQ(BB::ergebnis(0), hauptfenster);
    // init dropped the second user's slot while keeping slot 0, so number 1 is handed out again.
    EXPECT_EQ(BB::fuer_ergebnis_anmelden(), 1);
    // Slot 7 never existed and slot 1 is signed off twice. The user count must drop just once, to
    // 1; a lower count would throw off the later cutting back.
    BB::fuer_ergebnis_abmelden(7);
    BB::fuer_ergebnis_abmelden(1);
    BB::fuer_ergebnis_abmelden(1);
    EXPECT_EQ(BB::anzahl_genutzter_ergebnisse, 1);
    EXPECT_EQ(BB::ergebnis(0), hauptfenster);
}

TEST_F(Suche, YearsAreFoundWithoutLoadingAndAMissingFileIsM007)
{
    EXPECT_EQ(BB::suche_jahr(2025, false), 0);
    EXPECT_EQ(BB::suche_jahr(2024, false), 1);  // the placeholder counts
    EXPECT_EQ(BB::lade_buchungsdaten(2024), QStringLiteral("M007"));  // no file behind it
    EXPECT_EQ(BB::lade_buchungsdaten(2021), QStringLiteral("M007"));
    EXPECT_EQ(BB::suche_jahr(2021, false), -1);
    EXPECT_EQ(BB::lade_buchungsdaten(1985), QStringLiteral("M007"));
    jahr(0).anzahl_nutzer = 4;
    // The year is already in memory, so loading reports "0" for success and sets the user count to
    // 1 instead of adding to it.
    EXPECT_EQ(BB::lade_buchungsdaten(2025), QStringLiteral("0"));
    EXPECT_EQ(jahr(0).anzahl_nutzer, 1);
    // The answer is the last position, not the count: two bookings give 1. An empty year and an
    // unknown year both give -1.
    EXPECT_EQ(BB::anzahl_daten_ermitteln(2025), -1);
    EXPECT_EQ(BB::anzahl_daten_ermitteln(2019), -1);
    fuelle(jahr(0), {buchung(20250102, 1), buchung(20250103, 2)});
    EXPECT_EQ(BB::anzahl_daten_ermitteln(2025), 1);
}

TEST_F(Suche, AnUnloadableYearReportsM007AndClearsTheOldResult)
{
    fuelle(jahr(0), {buchung(20250110, 100000001)});
    const int slot = BB::fuer_ergebnis_anmelden();
    such_ergebnisse& r = *BB::ergebnis(slot);
    r.such_art = -1;
    r.start_jahr = r.end_jahr = 2025;
    r.start_datum = QStringLiteral("20250000");
    r.end_datum = QStringLiteral("20251232");
    EXPECT_EQ(BB::daten_suche(slot), QString());
    // One hit and the closing null. A successful search answers an empty text, unlike
    // lade_buchungsdaten with its "0".
    ASSERT_EQ(r.gefundene_daten.size(), 2u);
    r.start_jahr = 2023;
    EXPECT_EQ(BB::daten_suche(slot), QStringLiteral("M007"));
    // The hit of the earlier search must not survive the failure, but the closing null must,
    // because readers of the list stop at it.
    ASSERT_EQ(r.gefundene_daten.size(), 1u);
    EXPECT_EQ(r.gefundene_daten[0], nullptr);
}

TEST_F(Suche, KindsOfSearch)
{
    // Bookings 1 to 3 differ in the side on which account 5 stands, and 3 has it on both. Bookings
    // 4 to 6 belong to household items 3 and 4 with different subtypes; 7 matches neither search.
    fuelle(jahr(0), {buchung(20250105, 1, 5, 7), buchung(20250106, 2, 7, 5), buchung(20250107, 3, 5, 5),
                     buchung(20250108, 4, 1, 0, 3, 2), buchung(20250109, 5, 1, 0, 3, 4),
                     buchung(20250110, 6, 1, 0, 4, 2), buchung(20250111, 7, 2, 3)});
    // An account is found as source or as target, and booking 3, with both, is listed once.
    EXPECT_EQ(suche(KD::k_konto, QStringLiteral("0005")), (V{1, 2, 3}));
    // Item 0000 stands for any household item, but bookings without an item are left out.
    EXPECT_EQ(suche(KD::k_haus, QStringLiteral("0000")), (V{4, 5, 6}));
    EXPECT_EQ(suche(KD::k_haus, QStringLiteral("0003")), (V{4, 5}));
    EXPECT_EQ(suche(KD::k_haus, QStringLiteral("0003"), 2025, 2025, [](auto& r) { r.such_untertyp = 2; }), (V{4}));
    // A search without hits still delivers the closing null, which the next check confirms.
    EXPECT_EQ(suche(KD::k_haus, QStringLiteral("000A")), V{});
    EXPECT_TRUE(schluss_leer);
    EXPECT_EQ(suche(-1, QString()), (V{1, 2, 3, 4, 5, 6, 7}));
    // Both date bounds are inclusive: bookings of the 7th and the 9th are among the hits.
    EXPECT_EQ(suche(-1, QString(), 2025, 2025, [](auto& r) { r.start_datum = QStringLiteral("20250107");
                                                               r.end_datum = QStringLiteral("20250109"); }),
              (V{3, 4, 5}));
    EXPECT_EQ(suche(42, QString()), V{});
}

// In kontroll_flag, 1 ticks the source side, 2 the target side and 3 both. For account 5, booking
// 1 has it as the ticked source and drops out, while booking 2 has it as the unticked target and
// stays. With flag 2 it is the other way round. Household searches look at bit 1, so just booking
// 8 with flag 2 remains.
TEST_F(Suche, TickFilterLeavesOutTheSideThatWasTicked)
{
    auto q1 = buchung(20250201, 1, 5, 7), z1 = buchung(20250202, 2, 7, 5);
    auto q2 = buchung(20250203, 3, 5, 7), z2 = buchung(20250204, 4, 7, 5);
    auto q3 = buchung(20250205, 5, 5, 7), z3 = buchung(20250206, 6, 7, 5);
    q1->kontroll_flag = z1->kontroll_flag = 1;
    q2->kontroll_flag = z2->kontroll_flag = 2;
    q3->kontroll_flag = z3->kontroll_flag = 3;
    auto h1 = buchung(20250207, 7, 1, 0, 3), h2 = buchung(20250208, 8, 1, 0, 3), h3 = buchung(20250209, 9, 1, 0, 3);
    h1->kontroll_flag = 1;
    h2->kontroll_flag = 2;
    h3->kontroll_flag = 3;
    fuelle(jahr(0), {q1, z1, q2, z2, q3, z3, h1, h2, h3});
    const auto filter = [](such_ergebnisse& r) { r.kontroll_flag = true; };
    EXPECT_EQ(suche(KD::k_konto, QStringLiteral("0005"), 2025, 2025, filter), (V{2, 3}));
    EXPECT_EQ(suche(KD::k_haus, QStringLiteral("0003"), 2025, 2025, filter), (V{8}));
}

// An empty category and "0" both mean no tax entry, while "0A" is a hit although it starts with 0.
// The value 111 in verknuepfungs_art makes search kind -1000 look at the category instead of the
// texts.
TEST_F(Suche, TaxSearchReadsTheCategory)
{
    auto leer = buchung(20250301, 1), null = buchung(20250302, 2), a = buchung(20250303, 3);
    null->steuer_index = QStringLiteral("0");
    a->steuer_index = QStringLiteral("0A");
    fuelle(jahr(0), {leer, null, a});
    EXPECT_EQ(suche(-1000, QString(), 2025, 2025, [](auto& r) { r.verknuepfungs_art = 111; }), (V{3}));
}

TEST_F(Suche, SeveralYearsInOrderAndAReversedRangeStillScansTheFirst)
{
    KAVELO_daten& vorjahr = jahr(1);
    // Turns the placeholder into a loaded year. It stands behind 2025 in the list, so the expected
    // order 10, 11, 20 shows that the search goes by year, not by position.
    vorjahr.gueltiges_jahr = 2024;
    fuelle(vorjahr, {buchung(20241201, 11), buchung(20240101, 10)});
    fuelle(jahr(0), {buchung(20250101, 20)});
    EXPECT_EQ(suche(-1, QString(), 2024, 2025), (V{10, 11, 20}));
    // With the years swapped the default bounds would run from 20250000 to 20241232 and hold no
    // date. They are widened here so that the outcome depends on the year loop alone.
    EXPECT_EQ(suche(-1, QString(), 2025, 2024, [](auto& r) {
                  r.start_datum = QStringLiteral("20240000");
                  r.end_datum = QStringLiteral("20251232");
              }),
              (V{20}));
    EXPECT_EQ(fehler, QString());
}

TEST_F(Suche, BookingNumberInTheFoundListFromTheEnd)
{
    const int slot = BB::fuer_ergebnis_anmelden();
    such_ergebnisse& r = *BB::ergebnis(slot);
    r.ergebnisse_leeren();
    EXPECT_EQ(BB::suche_buchungs_nr_aus_ergebnis(slot, 5), -1);
    // Number 5 stands at positions 0 and 2; searching from the end answers 2. The closing null
    // must be skipped on the way, and an unknown slot gives -1.
    r.gefundene_daten = {buchung(20250101, 5), buchung(20250102, 6), buchung(20250103, 5), nullptr};
    EXPECT_EQ(BB::suche_buchungs_nr_aus_ergebnis(slot, 5), 2);
    EXPECT_EQ(BB::suche_buchungs_nr_aus_ergebnis(slot, 9), -1);
    EXPECT_EQ(BB::suche_buchungs_nr_aus_ergebnis(99, 5), -1);
}

TEST_F(Suche, LookupByNumberInTheMonthWindow)
{
    auto jan80 = buchung(19800101, 7);
    KAVELO_daten& alt = neues_jahr(1980);
    fuelle(alt, {jan80});
    EXPECT_EQ(BB::buchungs_nummer_suchen(19800101, 7), jan80);

    auto a = buchung(20250310, 100), b = buchung(20250310, 100), dez = buchung(20251231, 300);
    // a and b share date and number and end up at positions 1 and 2. The December booking covers
    // the last month, which has no following month start to limit its window.
    fuelle(jahr(0), {buchung(20250105, 1), a, b, dez});
    const auto gefunden = BB::buchungs_nummer_suchen(20250310, 100);
    EXPECT_EQ(gefunden, b);  // the higher position wins
    EXPECT_EQ(jahr(0).index_feld[2], gefunden);
    EXPECT_EQ(BB::buchungs_nummer_suchen(20251231, 300), dez);
    // Number 100 exists one day earlier. Date and number must both match.
    EXPECT_EQ(BB::buchungs_nummer_suchen(20250311, 100), nullptr);
    EXPECT_EQ(BB::buchungs_nummer_suchen(19791231, 7), nullptr);
    // This function takes the number first and the date second, the reverse of the lookup above.
    // The booking is shared, so dez shows the change at once.
    BB::edit_flag_bearbeiten(300, 20251231, true);
    EXPECT_TRUE(dez->edit_flag);
}

TEST_F(Suche, DeletingAMarchBookingLowersTheLaterMonthStarts)
{
    fuelle(jahr(0), {buchung(20250115, 1), buchung(20250210, 2), buchung(20250310, 3), buchung(20250410, 4),
                     buchung(20251110, 5)});
    // A copy, because loeschen changes the month starts in place.
    const std::vector<int> vorher = jahr(0).monats_index;
    // The booking to delete is a new object; it is matched by date and number, not by identity.
    EXPECT_TRUE(BB::loeschen(*buchung(20250310, 3)));
    EXPECT_TRUE(jahr(0).speicher_flag);
    ASSERT_EQ(jahr(0).index_feld.size(), 4u);
    // The start of March counts the two bookings before it and stays 2. From April on the deleted
    // booking was counted, so April goes from 3 to 2, and the total in entry 0 from 5 to 4.
    for (int m = 1; m <= 3; ++m)
        EXPECT_EQ(jahr(0).monats_index[m], vorher[m]) << m;
    for (int m = 4; m <= 12; ++m)
        EXPECT_EQ(jahr(0).monats_index[m], vorher[m] - 1) << m;
    EXPECT_EQ(jahr(0).monats_index[0], 4);

    jahr(0).speicher_flag = false;
    // A failed deletion must not mark the year for saving.
    EXPECT_FALSE(BB::loeschen(*buchung(20250310, 3)));  // not there: nothing changes
    EXPECT_FALSE(jahr(0).speicher_flag);
    EXPECT_EQ(jahr(0).index_feld.size(), 4u);
}

TEST_F(Suche, AChangedBookingKeepsItsPlaceOrIsSortedInAnew)
{
    auto s = buchung(20250310, 202506900001);
    fuelle(jahr(0), {buchung(20250105, 202500500001), s, buchung(20250410, 202510000002)});
    jahr(0).naechste_buchungsnr = 10;

    auto text = buchung(20250310, 1);
    text->e_text = QStringLiteral("neu");
    // With an unchanged date the new content goes into the old object, which keeps its position 1
    // and its number. Other holders of s see the change; the number 1 of the new booking is
    // ignored.
    EXPECT_EQ(BB::sortiere_geaenderten_datensatz_ein(s, text), 1);
    EXPECT_EQ(jahr(0).index_feld[1], s);
    EXPECT_EQ(s->e_text, QStringLiteral("neu"));
    EXPECT_EQ(s->datensatz_nummer, 202506900001);

    auto verschoben = buchung(20250420, 0);
    // A new date replaces the old object by the new one, sorted in behind 10 April. Within the
    // same year the moved booking gets a fresh number.
    BB::sortiere_geaenderten_datensatz_ein(s, verschoben);
    ASSERT_EQ(jahr(0).index_feld.size(), 3u);
    EXPECT_EQ(jahr(0).index_feld[2], verschoben);
    EXPECT_NE(verschoben->datensatz_nummer, 202506900001);
    EXPECT_GE(verschoben->datensatz_nummer, BB::k_kleinste_buchungsnr);

    // No new booking means deletion, answered with -1. With neither booking nothing happens and
    // the answer is 0.
    EXPECT_EQ(BB::sortiere_geaenderten_datensatz_ein(verschoben, nullptr), -1);
    EXPECT_EQ(jahr(0).index_feld.size(), 2u);
    EXPECT_EQ(BB::sortiere_geaenderten_datensatz_ein(nullptr, nullptr), 0);
}

TEST_F(Suche, AChangeIsRefusedWhenTheOldBookingOrTheTargetYearIsMissing)
{
    auto s = buchung(20250310, 202506900001);
    fuelle(jahr(0), {s});
    // Same number but a different date, so the old booking is not found. The new one must not be
    // inserted then, or the year would hold one booking too many.
    auto fehlt = buchung(20250311, 202506900001);
    EXPECT_EQ(BB::sortiere_geaenderten_datensatz_ein(fehlt, buchung(20250312, 0)), BB::k_nicht_gefunden);
    EXPECT_EQ(jahr(0).index_feld.size(), 1u);
    // The target year has to be secured before the old booking is taken out; otherwise a failed
    // move would lose it.
    EXPECT_EQ(BB::sortiere_geaenderten_datensatz_ein(s, buchung(20230312, 0)), BB::k_jahr_nicht_verfuegbar);
    ASSERT_EQ(jahr(0).index_feld.size(), 1u);
    EXPECT_EQ(jahr(0).index_feld[0], s);
}

TEST_F(Suche, AMoveIntoAnotherLoadedYearKeepsTheNumber)
{
    KAVELO_daten& vorjahr = jahr(1);
    vorjahr.gueltiges_jahr = 2024;
    auto s = buchung(20250110, 202501000001);
    fuelle(jahr(0), {s});
    auto neu = buchung(20241220, 0);
    // Unlike a move within the year, a move to another one carries the old number along. Both
    // years have changed, so both must be marked for saving.
    BB::sortiere_geaenderten_datensatz_ein(s, neu);
    EXPECT_TRUE(jahr(0).index_feld.empty());
    ASSERT_EQ(vorjahr.index_feld.size(), 1u);
    EXPECT_EQ(vorjahr.index_feld[0]->datensatz_nummer, 202501000001);
    EXPECT_TRUE(vorjahr.speicher_flag);
    EXPECT_TRUE(jahr(0).speicher_flag);
}

// The smallest allowed number itself is kept; anything below, negative ones included, is replaced
// by a new number. The three bookings are still stored.
TEST_F(Suche, NumberingAtTheLimit)
{
    auto unter = buchung(20250201, BB::k_kleinste_buchungsnr - 1);
    auto grenze = buchung(20250202, BB::k_kleinste_buchungsnr);
    auto negativ = buchung(20250203, -5);
    for (const auto& b : {unter, grenze, negativ})
        BB::sortiere_ein(b, Einsortierung::geaendert, -1);
    EXPECT_NE(unter->datensatz_nummer, BB::k_kleinste_buchungsnr - 1);
    EXPECT_EQ(grenze->datensatz_nummer, BB::k_kleinste_buchungsnr);
    EXPECT_GT(negativ->datensatz_nummer, 0);
    EXPECT_EQ(jahr(0).index_feld.size(), 3u);
    // A date of 0 and a year that cannot be loaded are both refused with -1.
    EXPECT_EQ(BB::sortiere_ein(buchung(0, 1), Einsortierung::geaendert, -1), -1);
    EXPECT_EQ(BB::sortiere_ein(buchung(20220101, 1), Einsortierung::geaendert, -1), -1);  // year cannot be loaded
}

struct Kilometer : Suche {
    // Makes a booking for a household item with a mileage and a non-empty e_auto_daten. The date
    // doubles as booking number.
    buchungs_zeiger tanken(int datum, int item, double km)
    {
        auto b = buchung(datum, datum, 1, 0, item);
        b->z_km = km;
        b->e_auto_daten = QStringLiteral("x");
        return b;
    }
};

TEST_F(Kilometer, HighestReadingOfTheYearBeforeTheCurrentOne)
{
    Felder_dim::haushalts_daten[1] = jahr_fixture::neues_jahr(3, 3, 2024);
    KAVELO_daten& v = jahr(1);
    fuelle(v, {tanken(20240301, 2, 12000), tanken(20240801, 2, 15500), tanken(20240901, 3, 30000),
               tanken(20241001, 2, 0)});
    const int p25 = jahr(0).nr_zu_index(KD::k_haus, 2);
    jahr(0).haushaltn[static_cast<std::size_t>(p25)]->km_gesamt = 14000;
    // The date merely selects the year: the reading of 15500 from August counts although the
    // argument is 15 March. The 30000 belongs to item 3 and the reading of 0 is no obstacle.
    EXPECT_DOUBLE_EQ(BB::max_km_stand_feststellen(2, 20240315, true), 15500);
    const int p24 = v.nr_zu_index(KD::k_haus, 2);
    // For the year before the current one the result is also carried forward: it becomes
    // km_vorjahr in 2025 and lifts the total there from 14000 to 15500. Hence both years are
    // marked for saving.
    EXPECT_DOUBLE_EQ(v.haushaltn[static_cast<std::size_t>(p24)]->km_gesamt, 15500);
    EXPECT_DOUBLE_EQ(jahr(0).haushaltn[static_cast<std::size_t>(p25)]->km_vorjahr, 15500);
    EXPECT_DOUBLE_EQ(jahr(0).haushaltn[static_cast<std::size_t>(p25)]->km_gesamt, 15500);
    EXPECT_TRUE(v.speicher_flag);
    EXPECT_TRUE(jahr(0).speicher_flag);

    // A higher total in the current year is not lowered by the carried reading.
    jahr(0).haushaltn[static_cast<std::size_t>(p25)]->km_gesamt = 20000;
    BB::max_km_stand_feststellen(2, 2024, true);
    EXPECT_DOUBLE_EQ(jahr(0).haushaltn[static_cast<std::size_t>(p25)]->km_gesamt, 20000);
}

TEST_F(Kilometer, CurrentYearOnlyAndOldYearsAreReadOnly)
{
    fuelle(jahr(0), {tanken(20250301, 2, 800)});
    const int p = jahr(0).nr_zu_index(KD::k_haus, 2);
    auto& item = *jahr(0).haushaltn[static_cast<std::size_t>(p)];
    item.km_vorjahr = 77;
    // In the current year the total is updated, while km_vorjahr keeps its value.
    EXPECT_DOUBLE_EQ(BB::max_km_stand_feststellen(2, 2025, true), 800);
    EXPECT_DOUBLE_EQ(item.km_gesamt, 800);
    EXPECT_DOUBLE_EQ(item.km_vorjahr, 77);

    KAVELO_daten& alt = neues_jahr(2022);
    fuelle(alt, {tanken(20220301, 2, 5000)});
    // For an older year the reading is answered but neither stored nor marked for saving. A year
    // that is not available gives 0.
    EXPECT_DOUBLE_EQ(BB::max_km_stand_feststellen(2, 2022, true), 5000);
    EXPECT_DOUBLE_EQ(alt.haushaltn[static_cast<std::size_t>(alt.nr_zu_index(KD::k_haus, 2))]->km_gesamt, 0);
    EXPECT_FALSE(alt.speicher_flag);
    EXPECT_DOUBLE_EQ(BB::max_km_stand_feststellen(2, 2019, true), 0);
}

} // namespace

namespace {

// Text and amount are joined by "or" with 0 and by "and" with 1. An empty criterion is never
// fulfilled, so text alone with 1 finds nothing, as do two empty criteria with 0. Upper and lower
// case are treated alike.
TEST_F(Suche, TextAndAmountSearchOverTheFieldTexts)
{
    auto miete = buchung(20250401, 1, 1, 0, 2);
    miete->e_text = QStringLiteral("Miete April");
    miete->betraege[0] = 5.0;
    auto andere = buchung(20250402, 2, 1, 0, 2);
    andere->e_text = QStringLiteral("Strom");
    andere->betraege[0] = 15.0;
    for (const auto& b : {miete, andere}) {
        b->waehrung[0] = QStringLiteral("EUR");
        b->vorzeichen = 1;
    }
    fuelle(jahr(0), {miete, andere});
    const auto text = [](const QString& t, const QString& b, int verknuepfung) {
        // Captures by value, because the returned function is used after the parameters have gone.
        return [=](such_ergebnisse& r) {
            r.such_typ = t;
            r.such_betrag = b;
            r.verknuepfungs_art = verknuepfung;
        };
    };
    EXPECT_EQ(suche(-1000, QString(), 2025, 2025, text(QStringLiteral("MIETE"), QString(), 0)), (V{1}));
    EXPECT_EQ(suche(-1000, QString(), 2025, 2025, text(QStringLiteral("miete"), QString(), 1)), V{});
    EXPECT_EQ(suche(-1000, QString(), 2025, 2025, text(QString(), QString(), 0)), V{});
    // Amounts are compared as a whole: 15.00 contains the characters 5.00, but booking 2 is not a
    // hit.
    EXPECT_EQ(suche(-1000, QString(), 2025, 2025, text(QString(), QStringLiteral("5.00"), 0)), (V{1}));
    EXPECT_EQ(suche(-1000, QString(), 2025, 2025, text(QStringLiteral("strom"), QStringLiteral("5.00"), 1)), V{});
}

} // namespace

namespace {

// The two transfers differ just in vorzeichen. Whether signs are displayed must not influence the
// search, so 5.00 finds both with the display off and on.
TEST_F(Suche, TheAmountSearchFindsADebitTransferWithTheSignDisplayOn)
{
    auto umbuchung = buchung(20250401, 1, 1, 2);
    auto gutschrift = buchung(20250402, 2, 1, 2);
    for (const auto& b : {umbuchung, gutschrift}) {
        b->betraege[0] = 5.0;
        b->waehrung[0] = QStringLiteral("EUR");
    }
    umbuchung->vorzeichen = 1;
    gutschrift->vorzeichen = 0;
    fuelle(jahr(0), {umbuchung, gutschrift});
    const auto betrag = [](such_ergebnisse& r) { r.such_betrag = QStringLiteral("5.00"); };
    for (const int anzeige : {0, 1}) {
        Felder_dim::vorzeichen_anzeige_flag = anzeige;
        EXPECT_EQ(suche(-1000, QString(), 2025, 2025, betrag), (V{1, 2})) << "Vorzeichenanzeige " << anzeige;
    }
}

} // namespace
