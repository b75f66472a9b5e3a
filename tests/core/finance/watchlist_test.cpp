// The watch list of a depot: rows, take-over and deletion.
#include "core/model/buchungs_fixture.h"

#include "core/finance/depot_bestand.h"
#include "core/finance/watchlist.h"

namespace {

using namespace buchungs_fixture;
namespace WL = watchlist;

// Every test starts with two shares: number 1 with an ISIN and a price of 80, number 2 with a null
// ISIN and "B2" instead. SetUp is an override, so the base version has to be called explicitly or
// it would not run at all.
struct Watchlist : buchungs_fixture::Test {
    // Looks the account up anew on each call and dereferences the pointer unchecked, so the entry
    // at index depot must exist.
    Konto_haushaltsdaten& konto() { return *d().konton[depot]; }
    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        aktien_fixture::neue_aktie(1, "Alpha", "DE0000000001").aktueller_kurs = 80.0;
        aktien_fixture::neue_aktie(2, "Beta", QString(), "B2");
        depot_bestand::depots_anbieten(d());
    }
    // Builds the share data that a page would hand over. The tag is the share number as text, "1"
    // or "2" for the fixture's shares and "-1" for a share not yet known; the price is text with a
    // decimal comma.
    static QString seite(const QString& tag, const QString& kurs, const QString& waehrung, const QString& name = "Alpha",
                         const QString& isin = QString())
    {
        return aktienverwaltung::aktien_daten_holen({tag, QString(), false, kurs, waehrung,
                                                    name, isin, "W1", QString()});
    }
};

TEST_F(Watchlist, TakeOverMakesOneEntryPerShareAndKeepsItsCurrency)
{
    // The last argument is the selected row, and -1 means none, so the share on the page decides
    // which entry is meant.
    WL::Ergebnis r = WL::uebernehmen(d(), konto(), QString(), seite("1", "75,5", "USD"), -1);
    ASSERT_TRUE(r.eintrag);
    EXPECT_EQ(r.eintrag->liste, 1);
    EXPECT_EQ(r.eintrag->verkaufs_kurs, 75.5);
    EXPECT_EQ(r.eintrag->waehrung, "USD");
    EXPECT_EQ(r.eintrag->datum_des_ersten_kaufs, 20240315);  // empty date: today
    EXPECT_TRUE(d().speicher_flag);
    // Share 1 is already on the list, so this second take-over rewrites its entry: the count stays
    // 1, while price and date become 70 and 20240301.
    r = WL::uebernehmen(d(), konto(), Felder_dim::datumf->datum_zu_textdatum(20240301), seite("1", "70", "EUR"), -1);
    EXPECT_EQ(d().aktien_depot_daten.size(), 1u);
    EXPECT_EQ(r.eintrag->verkaufs_kurs, 70.0);
    EXPECT_EQ(r.eintrag->datum_des_ersten_kaufs, 20240301);

    // A selected entry changes whatever share the page shows.
    WL::uebernehmen(d(), konto(), QString(), seite("2", "5", "EUR", "Beta"), 0);
    EXPECT_EQ(d().aktien_depot_daten[0]->aktien_nr, 1);
    EXPECT_EQ(d().aktien_depot_daten[0]->verkaufs_kurs, 5.0);

    // The name and ISIN still belong to share 1, although the last take-over came from a page
    // showing "Beta". Only the first four characters of the price cell are compared, so what
    // follows "5.00" stays open.
    const auto zeilen = WL::zeilen(konto());
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen[0].zellen[1], "Alpha");
    EXPECT_EQ(zeilen[0].zellen[2], "DE0000000001");
    EXPECT_EQ(zeilen[0].zellen[3].left(4), "5.00");
    EXPECT_EQ(zeilen[0].zellen[4], ";");
}

TEST_F(Watchlist, AHeldShareAndWrongInputsChangeNothing)
{
    // The quantity of 3 makes this a held position rather than a watched one. It is pushed
    // straight into the list of d(), and therefore depots_anbieten runs again before the
    // take-over.
    auto h = std::make_shared<depot_aktie>();
    h->gehoert_zu_depot = nr(depot);
    h->aktien_nr = 2;
    h->gesamt_anzahl = 3.0;
    h->verkaufs_kurs = 40.0;
    h->datum_des_ersten_kaufs = 20240102;
    d().aktien_depot_daten.push_back(h);
    depot_bestand::depots_anbieten(d());
    WL::Ergebnis r = WL::uebernehmen(d(), konto(), QString(), seite("2", "5", "EUR", "Beta"), -1);
    EXPECT_TRUE(r.gehalten);
    EXPECT_EQ(h->verkaufs_kurs, 40.0);
    EXPECT_EQ(h->datum_des_ersten_kaufs, 20240102);

    // A wrong date with correct share data names the date, with wrong share data the share data.
    const QString falsch = QStringLiteral("31.31.2024");
    EXPECT_EQ(WL::uebernehmen(d(), konto(), falsch, seite("1", "1", "EUR"), -1).fehler, "M001");
    EXPECT_EQ(WL::uebernehmen(d(), konto(), falsch, seite("-1", "1", "EUR", "Neu", "DE1"), -1).fehler, "M026");
    // An empty name and one made only of spaces must be refused alike.
    EXPECT_EQ(WL::uebernehmen(d(), konto(), QString(), seite("-1", "1", "EUR", ""), -1).fehler, "M027");
    EXPECT_EQ(WL::uebernehmen(d(), konto(), QString(), seite("-1", "1", "EUR", "   "), -1).fehler, "M027");
    // The one entry left is h, so none of the refused calls added anything.
    EXPECT_EQ(d().aktien_depot_daten.size(), 1u);
}

TEST_F(Watchlist, ANewShareGetsPriceZeroAndDeletionLeavesBothLists)
{
    // With tag "-1" the take-over creates the share as well. Its number is known only from the
    // returned entry and has to be turned into a list index before aktie() can be used.
    const WL::Ergebnis r = WL::uebernehmen(d(), konto(), QString(), seite("-1", "12", "EUR", "Gamma"), -1);
    ASSERT_TRUE(r.eintrag);
    const int s = aktienverwaltung::suche_aktien_index(r.eintrag->aktien_nr);
    ASSERT_GE(s, 0);
    EXPECT_EQ(aktie(s).aktueller_kurs, 0.0);
    EXPECT_EQ(r.eintrag->verkaufs_kurs, 12.0);
    // A take-over sets this flag too, so it is cleared here; otherwise the last check could not
    // show that the deletion sets it.
    d().speicher_flag = false;
    // The only row is 0, so row 5 is refused with false and the entry is still there for the next
    // call.
    EXPECT_FALSE(WL::entfernen(d(), konto(), 5));
    ASSERT_TRUE(WL::entfernen(d(), konto(), 0));
    EXPECT_TRUE(konto().aktien_daten.empty());
    EXPECT_TRUE(d().aktien_depot_daten.empty());
    EXPECT_TRUE(d().speicher_flag);
}

} // namespace
