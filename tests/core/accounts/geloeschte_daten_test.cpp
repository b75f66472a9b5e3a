// Deleted accounts and household items still held by the year: listed, purged, restored.
#include "core/accounts/geloeschte_daten.h"
#include "core/model/buchungs_fixture.h"

namespace {

using namespace buchungs_fixture;

struct Geloeschte : buchungs_fixture::Test {
    // Kasse, Dollar and Depot deleted while bookings name them: they stay at the tail.
    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        // One booking for each account to be deleted keeps a reference to it. They go straight
        // into the list of bookings without being booked.
        for (int k : {kasse, dollar, depot})
            d().index_feld.push_back(buchung(20240110, giro, k, 0, 1.0));
        // The same position three times is intended. A deleted account moves to the tail and the
        // next one slides into its place, so the calls hit Kasse, Dollar and Depot in turn and the
        // tail ends in that order.
        d().item_loeschen(KD::k_konto, kasse);
        d().item_loeschen(KD::k_konto, kasse);
        d().item_loeschen(KD::k_konto, kasse);
        d().speicher_flag = false;
    }
    // Writes each row as name@position, so that one comparison checks names, positions and order.
    static std::string namen(const std::vector<Geloeschte_daten::Zeile>& z)
    {
        QStringList t;
        for (const auto& e : z)
            t << QStringLiteral("%1@%2").arg(e.name).arg(e.position);
        return t.join(QLatin1Char(' ')).toStdString();
    }
    // Lists the accounts from index 1 in stored order and marks those with a negative display
    // position, the deleted ones, with "-".
    static std::string konten()
    {
        QStringList t;
        for (std::size_t p = 1; p < d().konton.size(); ++p)
            t << d().b_typ_out(KD::k_konto, static_cast<int>(p), 0) + (d().konton[p]->anzeige_position < 0 ? "-" : "");
        return t.join(QLatin1Char(' ')).toStdString();
    }
};

TEST_F(Geloeschte, ZweiNichtAngehakteWerdenHinterDenLebendenLebendig)
{
    Geloeschte_daten g(d());
    EXPECT_EQ(namen(g.geloeschte_konte_posten_belegen(KD::k_konto)), "Kasse@2 Dollar@3 Depot@4");
    // Position where the deleted accounts begin; 0 means that there are none, as for the household
    // items below.
    EXPECT_EQ(g.start_geloeschter_daten[KD::k_konto], 2);
    EXPECT_EQ(namen(g.geloeschte_konte_posten_belegen(KD::k_haus)), "");
    EXPECT_EQ(g.start_geloeschter_daten[KD::k_haus], 0);
    g.haken_geaendert(false);
    EXPECT_EQ(g.anzahl_aufgehobener_loeschungen, 0);  // never below 0
    g.haken_geaendert(true);
    g.haken_geaendert(true);
    EXPECT_TRUE(g.wiederherstellen_moeglich());

    // Positions 3 and 4 are Dollar and Depot. They move in front of Kasse, which stays deleted and
    // slips from position 2 to 4, so positions listed before this call are no longer valid.
    EXPECT_EQ(g.posten_loeschen_rueckgaengig_machen(KD::k_konto, {3, 4}), 2);
    g.indexe_erstellen();
    EXPECT_EQ(konten(), "Giro Dollar Depot Kasse-");
    EXPECT_TRUE(d().speicher_flag);
    EXPECT_EQ(namen(g.geloeschte_konte_posten_belegen(KD::k_konto)), "Kasse@4");
}

TEST_F(Geloeschte, EntfernenZaehltDieVerweiseUndNimmtDenSatzHeraus)
{
    Geloeschte_daten g(d());
    g.geloeschte_konte_posten_belegen(KD::k_konto);
    EXPECT_EQ(g.verweise(KD::k_konto, 3), 1);
    EXPECT_FALSE(g.endgueltig_entfernen(KD::k_konto, 1));  // a live account is never purged
    EXPECT_TRUE(g.endgueltig_entfernen(KD::k_konto, 3));
    EXPECT_EQ(konten(), "Giro Kasse- Depot-");
    EXPECT_TRUE(d().speicher_flag);
    // Depot has moved up to position 3, yet account number 3 now resolves to 0. Numbers and
    // positions are different things, and a purged number does not pass to the account that
    // follows.
    EXPECT_EQ(d().nr_zu_index(KD::k_konto, 3), 0);
}

} // namespace
