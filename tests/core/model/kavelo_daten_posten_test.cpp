// Item numbering, moves, the position index and deletion.
#include "jahr_fixture.h"

#include <limits>

namespace {

namespace KD = Konstanten_definitionen;
using Posten = jahr_fixture::Test;

std::vector<int> nummern(const std::vector<std::unique_ptr<Konto_haushaltsdaten>>& liste, std::size_t ab)
{
    std::vector<int> n;
    for (std::size_t i = ab; i < liste.size(); ++i)
        n.push_back(liste[i] ? liste[i]->nr : -99);
    return n;
}

std::vector<int> anzeige(const std::vector<std::unique_ptr<Konto_haushaltsdaten>>& liste, std::size_t ab)
{
    std::vector<int> n;
    for (std::size_t i = ab; i < liste.size(); ++i)
        n.push_back(liste[i]->anzeige_position);
    return n;
}

void buchung(KAVELO_daten& d, int haus_nr, int q, int z)
{
    auto b = neue_buchung();
    b->haushaltstyp = haus_nr;
    b->q_konto = q;
    b->z_konto = z;
    b->datum = 20090305;
    d.index_feld.push_back(b);
}

TEST_F(Posten, ErsteEinrichtungDerWurzeln)
{
    KAVELO_daten d;
    d.typanz_haus = -1;
    EXPECT_EQ(d.neues_daten_item(KD::k_haus), 0);
    d.haus_nummer = 0;
    EXPECT_EQ(d.neues_daten_item(KD::k_haus), 1);
    EXPECT_EQ(d.haushaltn[0]->nr, 0);
    EXPECT_EQ(d.haushaltn[1]->nr, 0);
    EXPECT_EQ(d.neues_daten_item(KD::k_haus), 2);
    EXPECT_EQ(d.haushaltn[2]->nr, 1);
    EXPECT_EQ(d.typanz_haus, 2);
    EXPECT_EQ(d.haus_index, (std::vector<int>{0, -1, 1}));
    EXPECT_EQ(d.haushaltn[2]->namen.size(), 9);
    EXPECT_EQ(d.haushaltn[2]->monats_summen.size(), 27u);
    EXPECT_EQ(d.haushaltn[2]->untertypsummen.size(), 8u);
}

TEST_F(Posten, NeuesKontoStehtVorDenGeloeschten)
{
    auto d = jahr_fixture::neues_jahr(0, 3);
    EXPECT_EQ(d->typanz_konto, 3);
    const Konto_haushaltsdaten& k = *d->konton[1];
    ASSERT_EQ(k.zinsen.size(), 1u);
    EXPECT_EQ(k.zinsen[0].zinssummen.size(), 361u);
    EXPECT_EQ(k.zinsen[0].negative_zinssummen.size(), 13u);
    EXPECT_EQ(k.monats_summen.size(), 51u);

    buchung(*d, 0, d->konton[2]->nr, 0);
    d->item_loeschen(KD::k_konto, 2);  // kept: it has a booking
    d->item_loeschen(KD::k_konto, 1);  // dropped
    d->item_loeschen(KD::k_konto, 1);  // dropped
    EXPECT_EQ(d->typanz_konto, 0);
    const int p = d->neues_daten_item(KD::k_konto);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(d->konton[1]->nr, 4);
    EXPECT_EQ(anzeige(d->konton, 1), (std::vector<int>{1, -1}));
    EXPECT_EQ(d->typanz_konto, 1);
}

TEST_F(Posten, NummerEinesGeloeschtenWirdUebersprungen)
{
    auto d = jahr_fixture::neues_jahr(2, 0);  // numbers 1 and 2
    buchung(*d, 2, 0, 0);
    d->item_loeschen(KD::k_haus, 3);
    d->haus_nummer = 2;
    const int p = d->neues_daten_item(KD::k_haus);
    EXPECT_EQ(d->haushaltn[static_cast<std::size_t>(p)]->nr, 3);
    EXPECT_EQ(d->haus_nummer, 4);
    EXPECT_EQ(p, 3);
    EXPECT_EQ(nummern(d->haushaltn, 2), (std::vector<int>{1, 3, 2}));
}

TEST_F(Posten, NachLoeschenAllerPostenIstEinNeuerSichtbar)
{
    auto d = jahr_fixture::neues_jahr(2, 0);
    d->item_loeschen(KD::k_haus, 2);
    d->item_loeschen(KD::k_haus, 2);
    EXPECT_EQ(d->typanz_haus, 1);
    EXPECT_EQ(d->haushaltn.size(), 2u);
    const int p = d->neues_daten_item(KD::k_haus);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(d->typanz_haus, 2);
    EXPECT_EQ(d->haushaltn[2]->anzeige_position, 2);
    EXPECT_EQ(d->index_zu_nr(KD::k_haus, 2), 3);
}

TEST_F(Posten, VerschiebenBleibtVorDenGeloeschten)
{
    auto d = jahr_fixture::neues_jahr(5, 0);  // positions 2..6, numbers 1..5
    buchung(*d, 5, 0, 0);
    d->item_loeschen(KD::k_haus, 6);
    ASSERT_EQ(d->typanz_haus, 5);
    d->neue_position(KD::k_haus, 9, 2);
    EXPECT_EQ(nummern(d->haushaltn, 2), (std::vector<int>{2, 3, 4, 1, 5}));
    EXPECT_EQ(anzeige(d->haushaltn, 2), (std::vector<int>{2, 3, 4, 5, -1}));
    d->neue_position(KD::k_haus, 3, 5);
    EXPECT_EQ(nummern(d->haushaltn, 2), (std::vector<int>{2, 1, 3, 4, 5}));
    EXPECT_EQ(d->haus_index[3], 1);
    EXPECT_EQ(d->haushaltn[0]->nr, 0);
    EXPECT_EQ(d->haushaltn[1]->einnahme_posten, 1);
}

TEST_F(Posten, IndexUndNummer)
{
    auto d = jahr_fixture::neues_jahr(2, 2);
    EXPECT_EQ(d->index_zu_nr(KD::k_haus, 1), -1);
    EXPECT_EQ(d->index_zu_nr(KD::k_haus, 0), 0);
    EXPECT_EQ(d->index_zu_nr(KD::k_konto, static_cast<int>(d->konto_index.size())), 0);
    EXPECT_EQ(d->nr_zu_index(KD::k_haus, -2), 3);
    EXPECT_EQ(d->nr_zu_index(KD::k_haus, 0), 0);
    EXPECT_EQ(d->nr_zu_index(KD::k_konto, 0), 0);
    EXPECT_EQ(d->nr_zu_index(KD::k_konto, 1), 1);
    EXPECT_EQ(d->nr_zu_index(KD::k_konto, -2), 2);
    EXPECT_EQ(d->nr_zu_index(KD::k_haus, 99), 0);
    // The lowest int, as a damaged field gives it, names no record (and is sized soundly).
    EXPECT_EQ(d->nr_zu_index(KD::k_haus, std::numeric_limits<int>::min()), 0);
    EXPECT_EQ(d->nr_zu_index(KD::k_konto, std::numeric_limits<int>::min()), 0);
    d->haushaltn[2]->nr = std::numeric_limits<int>::min();
    EXPECT_EQ(d->nr_zu_index(KD::k_haus, 5), 0);
}

TEST_F(Posten, KontoMitBuchungBleibtAlsGeloeschtes)
{
    auto d = jahr_fixture::neues_jahr(0, 3);  // account numbers 1, 2, 3 at positions 1..3
    Konto_haushaltsdaten& k = *d->konton[2];
    k.bilanz_konto = 1;
    k.zinsen[0].zins_uebernahme_periode = 3;
    auto eigen = std::make_shared<depot_aktie>();
    eigen->gehoert_zu_depot = k.nr;
    k.aktien_daten.push_back(eigen);
    d->aktien_depot_daten.push_back(eigen);
    buchung(*d, 0, 0, k.nr);

    d->item_loeschen(KD::k_konto, 2);
    EXPECT_EQ(d->typanz_konto, 2);
    EXPECT_EQ(nummern(d->konton, 1), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(anzeige(d->konton, 1), (std::vector<int>{1, 2, -1}));
    const Konto_haushaltsdaten& geloescht = *d->konton[3];
    EXPECT_EQ(geloescht.bilanz_konto, 0);
    EXPECT_EQ(geloescht.zinsen[0].zins_uebernahme_periode, 0);
    EXPECT_EQ(eigen->gehoert_zu_depot, -2);
    EXPECT_EQ(d->aktien_depot_daten.size(), 1u);
    EXPECT_EQ(d->konto_index, (std::vector<int>{0, 1, 3, 2}));
    EXPECT_TRUE(d->speicher_flag);
}

TEST_F(Posten, KontoOhneVerweiseWirdMitSeinenBestaendenEntfernt)
{
    auto d = jahr_fixture::neues_jahr(0, 2);
    const int nr = d->konton[2]->nr;
    for (int depot : {nr, 77, nr}) {
        auto b = std::make_shared<depot_aktie>();
        b->gehoert_zu_depot = depot;
        d->aktien_depot_daten.push_back(b);
    }
    d->item_loeschen(KD::k_konto, 2);
    EXPECT_EQ(d->konton.size(), 2u);
    ASSERT_EQ(d->aktien_depot_daten.size(), 1u);
    EXPECT_EQ(d->aktien_depot_daten[0]->gehoert_zu_depot, 77);
}

// Standing orders and account links name an item as bookings do: it is kept as deleted.
TEST_F(Posten, VerweiseAusserBuchungenHaltenDasItem)
{
    struct Fall {
        const char* name;
        int typ;
        void (*verweis)(KAVELO_daten&, int nr);
    };
    const Fall faelle[] = {
        {"Dauerauftrag auf Konto", KD::k_konto,
         [](KAVELO_daten& d, int nr) {
             auto a = neue_buchung();
             a->dauer_auftrags_flag = true;
             a->z_konto = nr;
             d.dauerauftraegen.push_back(a);
         }},
        {"Dauerauftrag auf Posten", KD::k_haus,
         [](KAVELO_daten& d, int nr) {
             auto a = neue_buchung();
             a->haushaltstyp = nr;
             d.dauerauftraegen.push_back(a);
         }},
        {"Verrechnungskonto eines Depots", KD::k_konto,
         [](KAVELO_daten& d, int nr) { d.konton[1]->verechnungs_konto = nr; }},
        {"Posten eines Kontos", KD::k_haus,
         [](KAVELO_daten& d, int nr) { d.konton[1]->zinsen[0].haushaltstyp = nr; }},
    };
    for (const Fall& f : faelle) {
        auto d = jahr_fixture::neues_jahr(2, 2);
        auto& liste = f.typ == KD::k_konto ? d->konton : d->haushaltn;
        const int nr = liste[2]->nr;
        const auto groesse = liste.size();
        f.verweis(*d, nr);
        d->item_loeschen(f.typ, 2);
        EXPECT_EQ(liste.size(), groesse) << f.name;
        EXPECT_EQ(liste.back()->nr, nr) << f.name;
        EXPECT_EQ(liste.back()->anzeige_position, -1) << f.name;
    }
}

TEST_F(Posten, PostenMitBuchungAufUnterpostenBleibt)
{
    auto d = jahr_fixture::neues_jahr(3, 0);
    buchung(*d, 2, 0, 0);
    d->index_feld.back()->unter_typ = 6;
    d->item_loeschen(KD::k_haus, 3);
    EXPECT_EQ(nummern(d->haushaltn, 2), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(anzeige(d->haushaltn, 2), (std::vector<int>{2, 3, -1}));
    EXPECT_EQ(d->typanz_haus, 3);
}

TEST_F(Posten, PostenOhneBuchungenWirdEntfernt)
{
    auto d = jahr_fixture::neues_jahr(3, 0);
    d->item_loeschen(KD::k_haus, 2);
    EXPECT_EQ(nummern(d->haushaltn, 2), (std::vector<int>{2, 3}));
    EXPECT_EQ(anzeige(d->haushaltn, 2), (std::vector<int>{2, 3}));
    EXPECT_EQ(d->haus_index, (std::vector<int>{0, -1, 2, 3}));
}

TEST_F(Posten, LoeschenAnPositionNullBautNurDenIndexNeu)
{
    auto d = jahr_fixture::neues_jahr(2, 1);
    d->item_loeschen(KD::k_haus, 0);
    d->item_loeschen(KD::k_konto, 0);
    EXPECT_EQ(d->haushaltn.size(), 4u);
    EXPECT_EQ(d->konton.size(), 2u);
    EXPECT_EQ(d->beschaeftigt, 0);
}

// A year of 5,000 bookings: deletion counts them in one pass.
TEST_F(Posten, LoeschenBeiVielenBuchungen)
{
    auto d = jahr_fixture::neues_jahr(40, 10);
    for (int i = 0; i < 5000; ++i)
        buchung(*d, 1 + i % 40, 1 + i % 10, 0);
    d->item_loeschen(KD::k_haus, 10);
    EXPECT_EQ(d->haushaltn.back()->anzeige_position, -1);
    EXPECT_EQ(d->typanz_haus, 40);
}

} // namespace

namespace {

TEST(NeuesKonto, LeereKontenlisteBekommtErstDenLeerenSatz)
{
    programmzustand::zuruecksetzen();
    KAVELO_daten d;
    d.konton.clear();
    d.konto_index.clear();
    const int stelle = d.neues_daten_item(Konstanten_definitionen::k_konto);
    EXPECT_EQ(stelle, 1);
    ASSERT_EQ(d.konton.size(), 2u);
    ASSERT_TRUE(d.konton[1]);
    EXPECT_FALSE(d.konton[1]->zinsen.empty());
    EXPECT_EQ(d.typanz_konto, 1);
}

} // namespace
