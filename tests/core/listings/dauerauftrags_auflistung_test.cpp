// The standing-order listing's rows, filters and filter pop-ups, the order of a row found
// again after the orders moved, and the notice that the orders changed.
#include "core/listings/dauerauftrags_auflistung.h"
#include "core/model/buchungs_fixture.h"
#include "core/model/dauerauftrags_meldung.h"

#include <gmock/gmock.h>

namespace {

using namespace buchungs_fixture;
namespace DA = Dauerauftrags_auflistung;

struct Dauerliste : buchungs_fixture::Test {
    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        KD::Definitionen();
    }
    // An order from quelle to ziel for the item; wiederholung months (< 0 days, 0 once).
    static buchungs_zeiger auftrag(int datum, int quelle, int ziel, int posten, int wiederholung = 1)
    {
        auto a = buchung(datum, quelle, ziel, posten, 10.0);
        a->dauerauftrags_wiederholung = wiederholung;
        d().uebernehme_dauerauftrag(a);
        return a;
    }
    static QStringList texte(const Fensterbearbeitung::Popup& p)
    {
        QStringList t;
        for (const auto& z : p.zeilen)
            t << z.text + QLatin1Char('=') + z.tag;
        return t;
    }
    // The rows with the fields of the listing window's columns.
    static std::vector<DA::Zeile> listung(const DA::Filter& f = {})
    {
        using Z = zerlegter_datensatz;
        return DA::einzeilige_listung(d(), f,
                                      {Z::f_datum, Z::f_wiederholung, Z::f_buchungsnr, Z::f_haushaltstyp, Z::f_unter_typ,
                                       Z::f_quellkonto, Z::f_zielkonto, Z::f_text, Z::f_betrag, Z::f_waehrung});
    }
    static std::vector<int> tags(const std::vector<DA::Zeile>& zeilen)
    {
        std::vector<int> t;
        for (const auto& z : zeilen)
            t.push_back(z.tag);
        return t;
    }
};

TEST_F(Dauerliste, FiltersCombineAndNeverMatchAMissingValue)
{
    auto maerz23 = buchung(20230310, giro, kasse, miete, 1);
    auto maerz24 = buchung(20240310, giro, 0, miete, 1);
    auto mai24 = buchung(20240510, kasse, giro, 0, 1);
    auto ohne_quelle = buchung(20240310, 0, giro, gehalt, 1);
    struct Fall {
        const char* name;
        std::array<int, 4> tags;
        std::array<bool, 4> passt;  // maerz23, maerz24, mai24, ohne_quelle
    };
    const Fall faelle[] = {
        {"kein Filter", {0, 0, 0, 0}, {true, true, true, true}},
        {"Monat 3", {3, 0, 0, 0}, {true, true, false, true}},
        {"Jahr 2024", {2024, 0, 0, 0}, {false, true, true, true}},
        {"Quelle Giro", {0, nr(giro), 0, 0}, {true, true, false, false}},
        {"Quelle und Ziel", {0, nr(giro), nr(kasse), 0}, {true, false, false, false}},
        {"Jahr und Posten", {2024, 0, 0, haus_nr(miete)}, {false, true, false, false}},
        {"Ziel Giro", {0, 0, nr(giro), 0}, {false, false, true, true}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const DA::Filter filter = DA::Filter_anwenden(f.tags);
        EXPECT_EQ(filter.filter[4], 0);
        const std::array<bool, 4> ist = {DA::passt(*maerz23, filter), DA::passt(*maerz24, filter),
                                         DA::passt(*mai24, filter), DA::passt(*ohne_quelle, filter)};
        EXPECT_EQ(ist, f.passt);
    }
    // A set filter 4 could never match.
    DA::Filter vier;
    vier.filter[4] = 1;
    vier.filter_wert = 16;
    EXPECT_FALSE(DA::passt(*maerz24, vier));
}

TEST_F(Dauerliste, RowsShowTheSplitOrderTaggedByPositionAndNumber)
{
    auftrag(20240401, giro, 0, miete, 1);
    auftrag(20240402, kasse, giro, 0, 0);
    auftrag(20240403, dollar, 0, gehalt, -14);
    const auto zeilen = listung();
    ASSERT_EQ(zeilen.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(zeilen[i].tag, static_cast<int>(i));
        EXPECT_EQ(zeilen[i].record_nr, d().dauerauftraegen[i]->record_nr);
        EXPECT_EQ(zeilen[i].zellen.size(), 10);
    }
    EXPECT_EQ(zeilen[0].zellen.mid(0, 8),
              (QStringList{"01.04.2024", "1M", "unbefristet", "Miete", "", "Giro", "k.A.", ""}));
    EXPECT_EQ(zeilen[0].zellen[9], "EUR");
    // A one-off order: no repetition, its own date as the end.
    EXPECT_EQ(zeilen[1].zellen[1], " - ");
    EXPECT_EQ(zeilen[1].zellen[2], zeilen[1].zellen[0]);
    EXPECT_EQ(zeilen[2].zellen[1], "14T");
    // The period filter keeps the tags of the orders' places.
    EXPECT_EQ(tags(listung(DA::Filter_anwenden({0, nr(kasse), 0, 0}))), std::vector<int>{1});
}

TEST_F(Dauerliste, PopupsOfferWhatTheListedRowsHold)
{
    auftrag(20230310, kasse, 0, miete);
    auftrag(20240305, giro, kasse, miete);
    auftrag(20240710, kasse, 0, 0);
    std::array<DA::Filter_popup, 4> p;
    DA::belege_filter(d(), listung(), p);
    EXPECT_EQ(texte(p[0].popup),
              (QStringList{"Gesamten Zeitraum=0", "März=3", "Juli=7", "Jahr: 2023=2023", "Jahr: 2024=2024"}));
    // Accounts in the order of the account list, not of the orders.
    EXPECT_EQ(texte(p[1].popup), (QStringList{"Alle Konten=0", QStringLiteral("Giro=%1").arg(nr(giro)),
                                              QStringLiteral("Kasse=%1").arg(nr(kasse))}));
    // A single target account and a single item: nothing to choose.
    EXPECT_EQ(p[2].popup.anzahl(), 2);
    EXPECT_EQ(texte(p[3].popup), (QStringList{"Alle Haushhaltsposten=0", QStringLiteral("Miete=%1").arg(haus_nr(miete))}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p[static_cast<std::size_t>(i)].popup.gewaehlt, 0);
        EXPECT_EQ(p[static_cast<std::size_t>(i)].aktiv, i < 2) << i;
    }

    // March applied lists both years' March orders; pop-up 0 keeps its choice and the
    // others offer only what those rows hold.
    p[0].popup.gewaehlt = 1;
    const auto maerz = listung(DA::Filter_anwenden({3, 0, 0, 0}));
    EXPECT_EQ(tags(maerz), (std::vector<int>{0, 1}));
    p[1].popup.gewaehlt = 0;
    DA::belege_filter(d(), maerz, p);
    EXPECT_EQ(p[0].popup.anzahl(), 5);
    EXPECT_EQ(p[0].popup.gewaehlt, 1);
    EXPECT_EQ(p[1].popup.anzahl(), 3);

    // No rows: first rows only, nothing to choose.
    std::array<DA::Filter_popup, 4> leer;
    DA::belege_filter(d(), {}, leer);
    for (const auto& f : leer) {
        EXPECT_EQ(f.popup.anzahl(), 1);
        EXPECT_FALSE(f.aktiv);
    }
}

TEST_F(Dauerliste, NumbersOutsideTheYearsNumberingAddNothing)
{
    auto a = auftrag(20240310, giro, 0, miete);
    a->q_konto = d().konto_nummer + 5;
    a->haushaltstyp = -3;
    std::array<DA::Filter_popup, 4> p;
    DA::belege_filter(d(), listung(), p);
    EXPECT_EQ(p[1].popup.anzahl(), 1);
    EXPECT_EQ(p[3].popup.anzahl(), 1);
}

TEST_F(Dauerliste, TheRowsOrderIsFoundByItsNumberAfterTheOrdersMoved)
{
    auftrag(20240301, giro, 0, miete);
    auftrag(20240320, kasse, 0, miete);
    auftrag(20240325, dollar, 0, gehalt);
    const auto zeilen = listung();
    // The run books the first order and puts it back in April: the others move up.
    d().dauersuch(20240315);
    ASSERT_EQ(d().dauerauftraegen.size(), 3u);
    ASSERT_NE(d().dauerauftraegen[2]->record_nr, zeilen[2].record_nr);

    const int kasse_nr = zeilen[1].record_nr;
    EXPECT_EQ(DA::auftrag_finden(d(), zeilen[1].tag, kasse_nr), 0);
    ASSERT_TRUE(DA::auftrag_loeschen(d(), zeilen[2].tag, zeilen[2].record_nr));
    EXPECT_EQ(d().anzahl_dauerauftraege, 2);
    EXPECT_EQ(d().suche_dauerauftrag_nach_nr(zeilen[2].record_nr), -1);
    EXPECT_EQ(d().dauerauftraegen[0]->record_nr, kasse_nr);
    EXPECT_TRUE(d().speicher_flag);

    // Gone: refused, nothing else goes.
    EXPECT_FALSE(DA::auftrag_loeschen(d(), zeilen[2].tag, zeilen[2].record_nr));
    EXPECT_EQ(d().dauerauftraegen.size(), 2u);
}

struct Melder final : Dauerauftrags_meldung::Empfaenger {
    std::vector<KAVELO_daten*> jahre;
    Melder() { Dauerauftrags_meldung::anmelden(this); }
    ~Melder() override { Dauerauftrags_meldung::abmelden(this); }
    void dauerauftraege_geaendert(KAVELO_daten& j) override { jahre.push_back(&j); }
};

TEST_F(Dauerliste, ListingsHearOfAChangeOncePerRunAndNothingOfPrivateCopies)
{
    auftrag(20240301, giro, 0, miete);
    auftrag(20240302, kasse, 0, miete);
    Melder m;
    auftrag(20240401, giro, 0, miete);
    EXPECT_EQ(m.jahre, std::vector<KAVELO_daten*>{&d()});
    m.jahre.clear();
    d().dauersuch(20240315);  // books two orders and puts both back
    EXPECT_EQ(m.jahre, std::vector<KAVELO_daten*>{&d()});
    m.jahre.clear();
    ASSERT_TRUE(DA::auftrag_loeschen(d(), 0, d().dauerauftraegen[0]->record_nr));
    EXPECT_EQ(m.jahre.size(), 1u);

    m.jahre.clear();
    d().kontovorschau_flag = true;
    auftrag(20240501, giro, 0, miete);
    EXPECT_TRUE(m.jahre.empty());
}

} // namespace
