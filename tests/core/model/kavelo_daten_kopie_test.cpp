// Name lists and whole-item copies.
#include "jahr_fixture.h"

namespace {

namespace KD = Konstanten_definitionen;
using Namen = jahr_fixture::Test;
using Kopie = jahr_fixture::Test;

TEST_F(Namen, UnterpostenMitPraefix)
{
    auto d = jahr_fixture::neues_jahr(6, 1);
    d->b_typ_in(5, 7, 0, QStringLiteral("Benzin"));
    EXPECT_EQ(d->haushaltn[7]->namen[2], QStringLiteral("05Benzin"));
    EXPECT_EQ(d->b_typ_out(5, 7, 0), QStringLiteral("Benzin"));
    EXPECT_EQ(d->b_typ_out(5, 7, 1), QStringLiteral("05Benzin"));

    d->b_typ_in(6, 7, 0, QString());
    EXPECT_EQ(d->b_typ_out(6, 7, 0), QString());
    EXPECT_EQ(d->b_typ_out(6, 7, 1), QStringLiteral("16"));

    d->b_typ_in(2, 5, 0, QStringLiteral("Allgemein"));
    d->b_typ_in(3, 6, 0, QStringLiteral("Rückbuchung"));
    EXPECT_EQ(d->haushaltn[0]->namen[1], QStringLiteral("02Allgemein"));
    EXPECT_EQ(d->b_typ_out(2, 3, 0), QStringLiteral("Allgemein"));
    EXPECT_EQ(d->b_typ_out(3, 7, 0), QStringLiteral("Rückbuchung"));

    d->b_typ_in(4, 7, 0, QStringLiteral("  Öl  "));
    EXPECT_EQ(d->b_typ_out(4, 7, 0), QStringLiteral("  Öl"));
}

TEST_F(Namen, PostenUndKonten)
{
    auto d = jahr_fixture::neues_jahr(1, 1);
    d->konton[1]->namen = QStringList(8, QString());
    d->b_typ_in(KD::k_haus, 2, 3, QStringLiteral("Auto"));
    EXPECT_EQ(d->haushaltn[2]->namen[0], QStringLiteral("Auto"));
    d->b_typ_in(KD::k_konto, 1, 3, QStringLiteral(" 123456 "));
    EXPECT_EQ(d->b_typ_out(KD::k_konto, 1, 3), QStringLiteral("123456"));

    d->speicher_flag = false;
    d->b_typ_in(KD::k_ext_konto, 1, 0, QStringLiteral("x"));
    EXPECT_TRUE(d->speicher_flag);
    EXPECT_EQ(d->b_typ_out(KD::k_ext_konto, 1, 0), QString());
}

TEST_F(Namen, TrennzeichenErreichenKeinenNamen)
{
    auto d = jahr_fixture::neues_jahr(1, 0);
    d->b_typ_in(KD::k_haus, 2, 0, QStringLiteral("A\tB\rC") + QChar(7));
    EXPECT_EQ(d->haushaltn[2]->namen[0], QStringLiteral("A B C "));
}

TEST_F(Namen, AusserhalbDerListe)
{
    auto d = jahr_fixture::neues_jahr(1, 0);
    d->speicher_flag = false;
    EXPECT_THROW(d->b_typ_in(12, 2, 0, QStringLiteral("x")), std::out_of_range);
    EXPECT_FALSE(d->speicher_flag);
    EXPECT_THROW(d->b_typ_out(KD::k_haus, 2, 9), std::out_of_range);
}

TEST_F(Kopie, KontoTiefKopiert)
{
    auto d = jahr_fixture::neues_jahr(0, 1);
    Konto_haushaltsdaten& quelle = *d->konton[1];
    quelle.zinsen.push_back(quelle.zinsen[0]);
    quelle.zinsen[0].positive_zinssummen.assign(14, 1.0);
    quelle.zinsen[0].zinssummen[5] = 5.0;
    auto bestand = std::make_shared<depot_aktie>();
    bestand->anzahl[3] = 2.0;
    bestand->ausgabe_aufschlag = 1.5;
    bestand->neue_kurs_daten_flag = 1;
    quelle.aktien_daten.push_back(bestand);
    quelle.status_daten = {1, 2};
    quelle.unbekannte_daten = QStringList{QStringLiteral("x"), QStringLiteral("y")};
    quelle.anzeige_position = -1;

    auto kopie = d->hole_daten_item(KD::k_konto, 1);
    ASSERT_EQ(kopie->zinsen.size(), 2u);
    ASSERT_EQ(kopie->aktien_daten.size(), 1u);
    EXPECT_NE(kopie->aktien_daten[0], bestand);
    EXPECT_EQ(kopie->zinsen[0].positive_zinssummen.size(), 13u);
    EXPECT_EQ(kopie->zinsen[0].zinssummen[5], 5.0);
    EXPECT_EQ(kopie->aktien_daten[0]->anzahl[3], 2.0);
    EXPECT_EQ(kopie->aktien_daten[0]->ausgabe_aufschlag, 1.5);
    EXPECT_EQ(kopie->aktien_daten[0]->neue_kurs_daten_flag, 1);
    EXPECT_EQ(kopie->status_daten, (std::vector<int>{1, 2}));
    EXPECT_EQ(kopie->unbekannte_daten, quelle.unbekannte_daten);
    EXPECT_EQ(kopie->anzeige_position, -1);
    EXPECT_TRUE(kopie->untertypsummen.empty());

    kopie->zinsen[0].zinssummen[5] = 9.0;
    kopie->aktien_daten[0]->anzahl[3] = 9.0;
    EXPECT_EQ(quelle.zinsen[0].zinssummen[5], 5.0);
    EXPECT_EQ(bestand->anzahl[3], 2.0);
}

TEST_F(Kopie, PostenMitVierzehnSpalten)
{
    auto d = jahr_fixture::neues_jahr(1, 0);
    Konto_haushaltsdaten& quelle = *d->haushaltn[2];
    quelle.untertypsummen[7][12] = 3.0;
    quelle.km_gesamt = 100.0;
    quelle.km_vorjahr = 40.0;
    quelle.zinsen.emplace_back();
    auto kopie = d->hole_daten_item(KD::k_haus, 2);
    ASSERT_EQ(kopie->untertypsummen.size(), 8u);
    EXPECT_EQ(kopie->untertypsummen[7].size(), 14u);
    EXPECT_EQ(kopie->untertypsummen[7][12], 3.0);
    EXPECT_EQ(kopie->untertypsummen[7][13], 0.0);
    EXPECT_EQ(kopie->km_gesamt, 100.0);
    EXPECT_EQ(kopie->km_vorjahr, 40.0);
    EXPECT_TRUE(kopie->zinsen.empty());
    EXPECT_EQ(kopie->namen, quelle.namen);
}

TEST_F(Kopie, SpeichernErsetztOderHaengtAn)
{
    auto d = jahr_fixture::neues_jahr(4, 0);  // upper bound 5
    auto satz = std::make_unique<Konto_haushaltsdaten>();
    Konto_haushaltsdaten* roh = satz.get();
    d->speicher_flag = false;
    d->uebernehme_daten_item(KD::k_haus, 3, std::move(satz));
    EXPECT_EQ(d->haushaltn[3].get(), roh);
    d->uebernehme_daten_item(KD::k_haus, 100, std::make_unique<Konto_haushaltsdaten>());
    EXPECT_EQ(d->haushaltn.size(), 7u);
    EXPECT_FALSE(d->speicher_flag);
    EXPECT_EQ(d->typanz_haus, 5);
}

} // namespace
