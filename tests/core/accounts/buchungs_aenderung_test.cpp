// Applying a change or deletion of a stored booking: where the booking ends, what the sums
// do, and who hears of it.
#include "core/accounts/buchungs_aenderung.h"

#include "core/base/felder_dim.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/buchungs_fixture.h"
#include "core/model/fensterbearbeitung.h"
#include "core/model/such_ergebnisse.h"

namespace {

namespace BA = Buchungs_aenderung;
namespace BB = Buchungs_bearbeitung;
namespace FB = Fensterbearbeitung;
using buchungs_fixture::giro;
using buchungs_fixture::miete;

// An open change window as the registry sees it: its found list and the rows it was told about.
struct Listenfenster final : FB::Gefundene_buchungen_fenster {
    // The window names its result list by slot number and looks it up in the registry on demand.
    // The messages record which row was rewritten ("neu") or removed ("weg"), so a test can tell a
    // notified window from a skipped one.
    int slot = 0;
    QStringList meldungen;
    int such_slot() const override { return slot; }
    such_ergebnisse* suchergebnis() override { return BB::ergebnis(slot); }
    void zeile_neu_schreiben(int zeile) override { meldungen << QStringLiteral("neu %1").arg(zeile); }
    void zeile_entfernen(int zeile) override { meldungen << QStringLiteral("weg %1").arg(zeile); }
};

// Starts with one stored booking of 10.00 from the giro account on the item miete, dated 5 March
// 2024. Both the balance and the item's sum therefore stand at -10.00 before a test changes
// anything.
struct Buchungsaenderung : buchungs_fixture::Test {
    buchungs_zeiger gebucht;
    qint64 nummer = 0;

    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        fenster_oeffnen();
        gebucht = buchung(20240305, giro, 0, miete, 10.0);
        EXPECT_TRUE(d().uebernehme_datensatz(gebucht, Buchungsmodus::neu));
        nummer = gebucht->datensatz_nummer;
        // Booking has set the save flag; clearing it lets a test attribute a set flag to the
        // change or deletion it runs.
        d().speicher_flag = false;
    }
    // Reads a single fixed entry of the balance list, one that the bookings of these tests reach:
    // -10.00 after SetUp(), 0.00 once the booking is deleted with its sums.
    static double giro_stand() { return d().konton[giro]->zinsen[0].zinssummen[100]; }
    // The edited copy a change window would hand over. Its record number is reset to 0, so a
    // result that carries the old number must have taken it from the stored booking, not from this
    // copy.
    buchungs_zeiger version(int datum, double betrag) const
    {
        auto n = neue_buchung(*gebucht);
        n->datum = datum;
        n->betraege[0] = betrag;
        n->datensatz_nummer = 0;
        return n;
    }
};

TEST_F(Buchungsaenderung, AenderungNachDatumAnOrtVerschobenOderDauerauftrag)
{
    struct Fall {
        int datum;
        BA::Ablage ablage;
        bool gleiche_nummer;
        double giro;       // balance afterwards
        double maerz;      // the item's March sum afterwards
        std::size_t index; // stored bookings
    };
    // The fixture's today is 15 March 2024. The same date keeps the record and its number, another
    // date up to and including today stores it under a new number, and the 16th turns it into a
    // standing order. The sums show -25.00 and not -35.00 because the old 10.00 is taken out
    // before the new amount counts; a standing order leaves 0.00.
    const Fall faelle[] = {
        {20240305, BA::Ablage::an_ort, true, -25.0, -25.0, 1},
        {20240310, BA::Ablage::verschoben, false, -25.0, -25.0, 1},
        {20240315, BA::Ablage::verschoben, false, -25.0, -25.0, 1},
        {20240316, BA::Ablage::dauerauftrag, false, 0.0, 0.0, 0},
    };
    bool erster = true;
    // Each case needs the untouched booking again. The framework has run SetUp() for the first
    // case already, so only the later ones call it.
    for (const Fall& f : faelle) {
        if (!erster)
            SetUp();
        erster = false;
        const BA::Ergebnis r = BA::aenderung_bearbeiten(d(), gebucht, version(f.datum, 25.0));
        EXPECT_EQ(r.ablage, f.ablage) << f.datum;
        EXPECT_TRUE(r.fehler.isEmpty());
        ASSERT_EQ(d().index_feld.size(), f.index) << f.datum;
        EXPECT_DOUBLE_EQ(giro_stand(), f.giro) << f.datum;
        EXPECT_DOUBLE_EQ(posten_monat(miete, 3), f.maerz) << f.datum;
        if (f.index == 1) {
            // Every holder gets the stored record: the list of new bookings too.
            EXPECT_EQ(r.buchung, d().index_feld[0]);
            EXPECT_EQ(d().eingabenn[0], d().index_feld[0]);
            EXPECT_EQ(d().index_feld[0]->datum, f.datum);
            EXPECT_EQ(r.buchung->datensatz_nummer == nummer, f.gleiche_nummer) << f.datum;
            EXPECT_TRUE(d().dauerauftraegen.empty());
        } else {
            ASSERT_EQ(d().dauerauftraegen.size(), 1u);
            EXPECT_EQ(d().dauerauftraegen[0], r.buchung);
            EXPECT_TRUE(r.buchung->dauer_auftrags_flag);
            // Without stored bookings the list of new bookings still holds one element, so its
            // size is never compared with 0 here.
            EXPECT_EQ(d().eingabenn.size(), 1u);  // only the closing element
        }
        EXPECT_TRUE(d().speicher_flag);
    }
}

TEST_F(Buchungsaenderung, LoeschenNimmtSummenHerausMitShiftBleibenSie)
{
    BA::Ergebnis r = BA::aenderung_bearbeiten(d(), gebucht, nullptr);
    EXPECT_EQ(r.ablage, BA::Ablage::geloescht);
    EXPECT_TRUE(d().index_feld.empty());
    EXPECT_DOUBLE_EQ(giro_stand(), 0.0);
    EXPECT_DOUBLE_EQ(posten_jahr(miete), 0.0);

    // Starts over with a fresh booking, as the first half has deleted the old one. The timer count
    // is then zeroed so that the single start expected below belongs to this deletion.
    SetUp();
    Felder_dim::anzahl_auflistungs_fenster = 1;
    fenster.timer_starts = 0;
    BA::Optionen o;
    // With this option the record leaves the lists but its amount stays in the sums: the balance
    // and the item's year remain at -10.00, where the plain deletion above ends at 0.00.
    o.summen_behalten = true;
    r = BA::aenderung_bearbeiten(d(), gebucht, nullptr, o);
    EXPECT_EQ(r.ablage, BA::Ablage::geloescht);
    EXPECT_TRUE(d().index_feld.empty());
    EXPECT_EQ(d().eingabenn.size(), 1u);
    EXPECT_DOUBLE_EQ(giro_stand(), -10.0);
    EXPECT_DOUBLE_EQ(posten_jahr(miete), -10.0);
    // No sum changed, yet open listings build again.
    EXPECT_EQ(fenster.timer_starts, 1);
    EXPECT_TRUE(Felder_dim::auflistungs_aufdatierungs_flag);
    EXPECT_EQ(Felder_dim::Auflistung_aufdatierungs_jahr, 2024);
}

TEST_F(Buchungsaenderung, NichtMehrGespeichertAendertNichts)
{
    // The copy is a different object from the stored record, so the deletion has to find its
    // target by content and not by pointer.
    auto kopie = neue_buchung(*gebucht);
    ASSERT_EQ(BA::aenderung_bearbeiten(d(), kopie, nullptr).ablage, BA::Ablage::geloescht);
    d().speicher_flag = false;
    // The second road with the same copy finds nothing and leaves sums and standing orders alone.
    for (const buchungs_zeiger& neu : {buchungs_zeiger(), version(20240316, 5.0)}) {
        const BA::Ergebnis r = BA::aenderung_bearbeiten(d(), kopie, neu);
        EXPECT_EQ(r.ablage, BA::Ablage::keine);
        EXPECT_EQ(r.fehler, QStringLiteral("M009"));
    }
    EXPECT_DOUBLE_EQ(giro_stand(), 0.0);
    EXPECT_TRUE(d().dauerauftraegen.empty());
    EXPECT_FALSE(d().speicher_flag);
}

TEST_F(Buchungsaenderung, GefundenVonEinerKopieUndOffeneFensterHoerenAusserDemEigenen)
{
    // Two windows list the same booking. One is passed as the window making the change, and it
    // must get no message and keep its found list as it is; the other must follow both steps.
    Listenfenster eigenes, anderes;
    eigenes.slot = BB::fuer_ergebnis_anmelden();
    anderes.slot = BB::fuer_ergebnis_anmelden();
    for (Listenfenster* w : {&eigenes, &anderes})
        BB::ergebnis(w->slot)->gefundene_daten = {gebucht, nullptr};
    FB::melde_fenster_an(QStringLiteral("edit"));
    FB::melde_fenster_an(QStringLiteral("bupr"));
    // Window type "edit" leads to the window making the change, any other type to the second one.
    // The function captures local windows by reference, so it is taken out again at the end of the
    // test.
    FB::fenster_suche_setzen([&](const QString& typ) -> FB::Gefundene_buchungen_fenster* {
        return typ == QLatin1String("edit") ? static_cast<FB::Gefundene_buchungen_fenster*>(&eigenes) : &anderes;
    });

    BA::Optionen o;
    o.eigenes_fenster = &eigenes;
    // The change arrives with a copy, but the result has to be the stored object itself. Both
    // carry the edit mark beforehand, which shows that the stored one is released by the change.
    auto kopie = neue_buchung(*gebucht);
    kopie->edit_flag = true;
    gebucht->edit_flag = true;
    const BA::Ergebnis r = BA::aenderung_bearbeiten(d(), kopie, version(20240305, 7.0), o);
    ASSERT_EQ(r.ablage, BA::Ablage::an_ort);
    EXPECT_EQ(r.buchung, gebucht);
    EXPECT_DOUBLE_EQ(gebucht->betraege[0], 7.0);
    EXPECT_FALSE(gebucht->edit_flag);
    EXPECT_TRUE(eigenes.meldungen.isEmpty());
    EXPECT_EQ(anderes.meldungen, QStringList{QStringLiteral("neu 0")});

    ASSERT_EQ(BA::aenderung_bearbeiten(d(), gebucht, nullptr, o).ablage, BA::Ablage::geloescht);
    EXPECT_EQ(anderes.meldungen.last(), QStringLiteral("weg 0"));
    // Row 0 is gone and only the null entry remains here, while the list of the window making the
    // change still holds both entries.
    EXPECT_EQ(BB::ergebnis(anderes.slot)->gefundene_daten.size(), 1u);
    EXPECT_EQ(BB::ergebnis(eigenes.slot)->gefundene_daten.size(), 2u);
    FB::fenster_suche_setzen(nullptr);
}

TEST_F(Buchungsaenderung, ZusaetzlicheBuchungNachDatum)
{
    // A null old booking means an additional one. 14 March is not after today, so it is stored and
    // the balance goes from -10.00 to -14.00. 1 April is in the future: a standing order is added
    // and the stored bookings stay at two.
    BA::Ergebnis r = BA::aenderung_bearbeiten(d(), nullptr, buchung(20240314, giro, 0, miete, 4.0));
    EXPECT_EQ(r.ablage, BA::Ablage::neue_buchung);
    EXPECT_EQ(d().index_feld.size(), 2u);
    EXPECT_DOUBLE_EQ(giro_stand(), -14.0);
    r = BA::aenderung_bearbeiten(d(), nullptr, buchung(20240401, giro, 0, miete, 4.0));
    EXPECT_EQ(r.ablage, BA::Ablage::dauerauftrag);
    EXPECT_EQ(d().index_feld.size(), 2u);
    EXPECT_EQ(d().dauerauftraegen.size(), 1u);
}

} // namespace

namespace {

TEST_F(Buchungsaenderung, LoeschenEinesAelterenJahresNimmtDessenSummen)
{
    // The year list holds the working year at index 0, 2023 at index 1 and 2022 at index 2. The
    // booking lives in the oldest one, two places away from the working year.
    Felder_dim::haushalts_daten.resize(3);
    Felder_dim::haushalts_daten[1] = buchungs_fixture::jahr(2023);
    Felder_dim::haushalts_daten[2] = buchungs_fixture::jahr(2022);
    KAVELO_daten& alt = *Felder_dim::haushalts_daten[2];
    auto b = buchung(20220510, giro, 0, miete, 30.0);
    EXPECT_TRUE(alt.uebernehme_datensatz(b, Buchungsmodus::neu));
    ASSERT_EQ(alt.haushaltn[miete]->monats_summen[0], -30.0);
    // Remembered so that the deletion can be shown to leave the working year's sum for the same
    // item alone.
    const double arbeitsjahr = posten_jahr(miete);

    BA::Optionen o;
    o.jahr_der_buchung = &alt;
    const BA::Ergebnis r = BA::aenderung_bearbeiten(alt, b, nullptr, o);
    EXPECT_EQ(r.ablage, BA::Ablage::geloescht);
    // Entry 0 is the year and entry 5 is May. Both return from -30.00 to 0.00, and afterwards the
    // booking can no longer be found by date and number.
    EXPECT_EQ(alt.haushaltn[miete]->monats_summen[0], 0.0);
    EXPECT_EQ(alt.haushaltn[miete]->monats_summen[5], 0.0);
    EXPECT_TRUE(alt.index_feld.empty());
    EXPECT_EQ(posten_jahr(miete), arbeitsjahr);
    EXPECT_EQ(BB::buchungs_nummer_suchen(b->datum, b->datensatz_nummer), nullptr);
}

} // namespace
