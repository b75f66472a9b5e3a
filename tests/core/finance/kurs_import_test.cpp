// Reviewing an imported price file and taking the ticked records over.
#include "support/testumgebung.h"
#include "core/model/buchungs_fixture.h"
#include "core/finance/kurs_import_pruefung.h"
#include "core/finance/kurs_meldung.h"
#include "support/kurs_lauf.h"

#include <QFile>

namespace {

using namespace buchungs_fixture;
using Z = zerlegter_datensatz;
namespace P = kurs_import_pruefung;

struct Kursimport : buchungs_fixture::Test {
    Import_daten lauf;
    import_spalten::Spalten spalten;
    std::vector<P::Zeile> zeilen;

    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        Aktien& a = aktien_fixture::neue_aktie(4, "Basis AG", "DE0001");
        a.waehrung = "EUR";
        a.kurs.push_back(aktien_fixture::preisjahr(2024, "EUR", 10.0));
    }
    void lesen(const QString& text, const std::vector<int>& felder = {0, 23, 25, 27, 28}, int aktie = -1)
    {
        lauf = kurs_lauf::lesen({text, felder});
        spalten = import_spalten::review_spalten(lauf);
        zeilen = P::belege_anzeige_mit_importdaten(lauf, spalten, aktie);
    }
    void fixture()
    {
        QFile f(testumgebung::daten(u"/kurse/kurse_de.csv"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        lesen(QString::fromUtf8(f.readAll()));
    }
    // Every row ticked, with its cells as shown.
    P::Ergebnis alle_uebernehmen(int aktie = -1)
    {
        std::vector<P::Auswahl> auswahl;
        for (std::size_t r = 0; r < zeilen.size(); ++r) {
            P::Auswahl a{static_cast<int>(r), {}, zeilen[r].verborgen};
            for (const P::Zelle& z : zeilen[r].zellen)
                a.zellen << z.text;
            auswahl.push_back(a);
        }
        return P::import_daten_uebernehmen(lauf, spalten, aktie, auswahl, 20240325);
    }
    static double preis(int aktie_pos, int tag) { return aktie(aktie_pos).kurs[0].kurse[static_cast<std::size_t>(tag)]; }
};

TEST_F(Kursimport, ReviewMarksFaultsAndUnknownSharesAndSummarisesOnce)
{
    fixture();
    ASSERT_EQ(zeilen.size(), 8u);
    EXPECT_EQ(spalten.i_heading, (std::vector<int>{Z::f_datum, Z::f_aktien_name, Z::f_kurs, Z::f_kurs_waehrung, Z::f_isin}));
    // The heading line is a record like the others, faulty in its price and currency.
    EXPECT_TRUE(zeilen[0].zellen[2].kursiv);
    EXPECT_TRUE(zeilen[0].zellen[3].kursiv);
    EXPECT_EQ(zeilen[1].zellen[2].text, "10.00");
    EXPECT_EQ(zeilen[1].verborgen, "4;1");
    for (const P::Zelle& z : zeilen[4].zellen)
        EXPECT_TRUE(z.fett);
    EXPECT_FALSE(zeilen[1].zellen[0].fett);
    EXPECT_TRUE(zeilen[5].zellen[2].kursiv);
    EXPECT_EQ(zeilen[5].zellen[2].text, "12,3,4");
    EXPECT_FALSE(zeilen[5].zellen[0].kursiv);
    EXPECT_FALSE(zeilen[5].zellen[3].kursiv);
    EXPECT_TRUE(zeilen[6].zellen[3].kursiv);
    EXPECT_EQ(lauf.e_fehler, (QStringList{"M002", "M023", "M029"}));
}

TEST_F(Kursimport, TakeOverInDateOrderKeepsLaterPrices)
{
    fixture();
    const P::Ergebnis e = alle_uebernehmen();
    // Stored 10 everywhere, imported 1-3 March at 12, 10, 10 (the file lists them newest first).
    EXPECT_EQ(preis(0, 60), 10.0);
    EXPECT_EQ(preis(0, 61), 12.0);
    EXPECT_EQ(preis(0, 62), 10.0);
    EXPECT_EQ(preis(0, 63), 10.0);
    EXPECT_EQ(e.gespeichert, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(e.neue_aktie);
    ASSERT_EQ(Felder_dim::aktien_daten.size(), 2u);
    EXPECT_EQ(aktie(1).name, "Neu, AG");
    EXPECT_EQ(aktie(1).kurs[0].kurse[64], 5.5);
    // The heading line, a faulty price, an unknown currency and a new share with no identifier stay.
    EXPECT_EQ(e.fehler, 4);
    EXPECT_TRUE(aktienverwaltung::falsche_aktien_daten_flag);
    EXPECT_EQ(e.m_min_datum, 20240301);
}

// The windows that show prices hear of a take-over that stored some, once.
TEST_F(Kursimport, AStoringTakeOverIsToldOnce)
{
    int gehoert = 0;
    const kurs_meldung::Empfang empfang([&gehoert] { ++gehoert; });
    fixture();
    P::import_daten_uebernehmen(lauf, spalten, -1, {}, 20240325);
    EXPECT_EQ(gehoert, 0);
    alle_uebernehmen();
    EXPECT_EQ(gehoert, 1);
}

TEST_F(Kursimport, CorrectedCellsAndRefusedRows)
{
    lesen("01.03.2022;Basis AG;DE0001;11;EUR\n02.03.2024;;DE0777;11;EUR\n03.03.2024;;DE0001;13;EUR\n");
    std::vector<P::Auswahl> auswahl;
    for (int r = 0; r < 3; ++r) {
        P::Auswahl a{r, {}, zeilen[static_cast<std::size_t>(r)].verborgen};
        for (const P::Zelle& z : zeilen[static_cast<std::size_t>(r)].zellen)
            a.zellen << z.text;
        auswahl.push_back(a);
    }
    auswahl[2].zellen[0] = " 05.03.2024 ";
    auswahl[2].zellen[2] = "12,50";
    const P::Ergebnis e = P::import_daten_uebernehmen(lauf, spalten, -1, auswahl, 20240325);
    // Two years back: refused by the store and kept; unknown share without a name: kept; the
    // registered share's row below it is judged on its own and stored under the corrected date.
    EXPECT_EQ(e.gespeichert, std::vector<int>{2});
    EXPECT_EQ(e.fehler, 2);
    EXPECT_EQ(preis(0, 65), 12.5);
    EXPECT_EQ(preis(0, 64), 10.0);
    EXPECT_EQ(e.m_min_datum, 20240305);
    EXPECT_FALSE(e.neue_aktie);
}

TEST_F(Kursimport, PriceOnlyFileNeedsAChosenShare)
{
    lesen("04.03.2024;15\n05.03.2024;16\n", {0, 27});
    ASSERT_TRUE(spalten.nur_kurs_daten);
    EXPECT_TRUE(zeilen[0].zellen[0].kursiv);
    EXPECT_TRUE(zeilen[0].zellen[1].kursiv);
    EXPECT_FALSE(zeilen[0].zellen[2].kursiv);
    P::Ergebnis e = alle_uebernehmen(-1);
    EXPECT_TRUE(e.gespeichert.empty());
    EXPECT_EQ(e.fehler, 2);
    EXPECT_EQ(preis(0, 64), 10.0);

    e = alle_uebernehmen(0);
    EXPECT_EQ(e.gespeichert, (std::vector<int>{0, 1}));
    EXPECT_EQ(preis(0, 64), 15.0);
    EXPECT_EQ(preis(0, 65), 16.0);
    EXPECT_EQ(preis(0, 300), 16.0);
}

TEST_F(Kursimport, AnotherDateSeparatorIsRewritten)
{
    lauf = kurs_lauf::lesen({"07/03/2024;3\n", {0, 27}, ";", "47:0.1.2"});
    spalten = import_spalten::review_spalten(lauf);
    zeilen = P::belege_anzeige_mit_importdaten(lauf, spalten, 0);
    EXPECT_EQ(zeilen[0].zellen[0].text, "07.03.2024");
    EXPECT_EQ(lauf.daten[0].m_datum, 20240307);
}

} // namespace
