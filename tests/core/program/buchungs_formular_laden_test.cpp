// A stored booking read back into the entry form: rows and texts, the year whose lists show
// it, the further-currency lines.
#include "core/program/buchungs_formular.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/model/jahr_fixture.h"
#include "core/model/waehrungsverwaltung.h"
#include "support/waehrungs_fixture.h"

namespace {

namespace BF = Buchungs_formular;
namespace KD = Konstanten_definitionen;

struct Buchungladen : jahr_fixture::Test {
    KAVELO_daten* d = nullptr;
    void SetUp() override
    {
        jahr_fixture::Test::SetUp();
        waehrungsverwaltung::zuruecksetzen();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->init(QStringLiteral("20090410"));
        Felder_dim::aktuelles_jahr = QStringLiteral("2009");
        Felder_dim::e_landes_waehrung = QStringLiteral("EUR");
        Konstanten_definitionen::Definitionen();
        waehrungs_fixture::neue_waehrung(QStringLiteral("EUR"), QStringLiteral("EUR "), 1, 1.0);
        waehrungs_fixture::neue_waehrung(QStringLiteral("USD"), QStringLiteral("USD "), 2, 1.25);
        Felder_dim::haushalts_daten.push_back(jahr_fixture::neues_jahr(2, 3));
        d = Felder_dim::haushalts_daten[0].get();
        for (auto& k : d->konton)
            if (k)
                k->kontohaus_art = 1;
    }
    static index_datum buchung(KAVELO_daten& j, int datum, int item_pos, int quelle_pos, int ziel_pos)
    {
        index_datum b;
        b.datum = datum;
        b.datensatz_nummer = 17;
        b.haushaltstyp = item_pos > 0 ? j.haushaltn[static_cast<std::size_t>(item_pos)]->nr : 0;
        b.unter_typ = item_pos > 0 ? 5 : 0;
        b.q_konto = j.konton[static_cast<std::size_t>(quelle_pos)]->nr;
        b.z_konto = ziel_pos > 0 ? j.konton[static_cast<std::size_t>(ziel_pos)]->nr : 0;
        b.e_text = QStringLiteral("  Tanken  ");
        b.betraege[0] = 40.0;
        b.waehrung[0] = QStringLiteral("EUR");
        b.vorzeichen = 1;
        return b;
    }
};

TEST_F(Buchungladen, FuelltDieFelderWieGetippt)
{
    index_datum b = buchung(*d, 20090305, 3, 2, 3);
    b.vorzeichen = 0;
    b.zinsbuchungsflag = 1;
    b.steuer_index = QStringLiteral("4");
    b.belgeg_nr = QStringLiteral("B-7");
    b.e_auto_daten = QStringLiteral("1234.50\x07" "1\x07" "40.000\x07" "0\x07");
    const BF::Geladene_buchung g = BF::buchung_laden(*d, b);
    EXPECT_FALSE(g.vorjahr);
    EXPECT_EQ(g.datum, QStringLiteral("05.03.2009"));
    EXPECT_EQ(g.haushaltstyp_zeile, 2);
    EXPECT_EQ(g.untertyp_code, 5);
    EXPECT_EQ(g.quellkonto_zeile, 1);
    EXPECT_EQ(g.zielkonto_zeile, 3);
    EXPECT_EQ(g.quellkonto_nr, d->konton[2]->nr);
    EXPECT_EQ(g.zielkonto_nr, d->konton[3]->nr);
    EXPECT_EQ(g.text, QStringLiteral("Tanken"));
    EXPECT_EQ(g.betrag, QStringLiteral("40.00"));
    EXPECT_EQ(g.waehrung, QStringLiteral("EUR"));
    EXPECT_TRUE(g.gutschrift);
    EXPECT_TRUE(g.zinsbuchung);
    EXPECT_EQ(g.steuer, QStringLiteral("4"));
    EXPECT_EQ(g.beleg_nr, QStringLiteral("B-7"));
    EXPECT_TRUE(g.autodaten);
    EXPECT_EQ(g.strecke, QStringLiteral("1234.50"));
    EXPECT_EQ(g.strecken_einheit, 1);
    EXPECT_EQ(g.menge, QStringLiteral("40.000"));
    EXPECT_EQ(g.mengen_einheit, 0);
    EXPECT_EQ(g.aktiendaten_flag, 0);
    EXPECT_EQ(g.zweites_waehrungsflag, 0);
    EXPECT_EQ(g.satz.feld(zerlegter_datensatz::f_buchungsnr), QStringLiteral("17"));

    // A transfer without item and target: "kein Typ", the first sub-item row, no car data;
    // an odd sign leaves the credit box, interest other than 1 unticks.
    index_datum u = buchung(*d, 20090305, 0, 1, 0);
    u.zinsbuchungsflag = 2;
    const BF::Geladene_buchung t = BF::buchung_laden(*d, u);
    EXPECT_EQ(t.haushaltstyp_zeile, 0);
    EXPECT_EQ(t.untertyp_code, 2);
    EXPECT_EQ(t.quellkonto_zeile, 0);
    EXPECT_EQ(t.zielkonto_zeile, 0);
    EXPECT_EQ(t.zielkonto_nr, 0);
    EXPECT_FALSE(t.gutschrift);
    EXPECT_FALSE(t.zinsbuchung);
    EXPECT_FALSE(t.autodaten);
}

TEST_F(Buchungladen, NurEinFormularUndNurDiesesOderVorjahr)
{
    index_datum b = buchung(*d, 20090305, 2, 1, 0);
    EXPECT_EQ(BF::laden_pruefen(b), QString());
    b.datum = 20080101;
    EXPECT_EQ(BF::laden_pruefen(b), QString());
    b.datum = 20071231;
    EXPECT_EQ(BF::laden_pruefen(b), QStringLiteral("M016"));
    b.datum = 20100101;
    EXPECT_EQ(BF::laden_pruefen(b), QStringLiteral("M016"));
    b.edit_flag = true;
    EXPECT_EQ(BF::laden_pruefen(b), QStringLiteral("M032"));
}

TEST_F(Buchungladen, ZusatzwaehrungenGespeichertOderUmgerechnet)
{
    d->konton[2]->waehrung = QStringLiteral("USD");
    d->konton[3]->waehrung = QStringLiteral("USD");
    index_datum b = buchung(*d, 20090305, 2, 2, 3);
    // Two pairs in dollars: both sides take the first.
    b.betraege[1] = 51.0;
    b.waehrung[1] = QStringLiteral("USD");
    b.betraege[2] = 99.0;
    b.waehrung[2] = QStringLiteral("USD");
    const QString umgerechnet = waehrungsverwaltung::waehrungs_umrechnung_neu(
        QStringLiteral("40.00"), QStringLiteral("EUR"), QStringLiteral("USD"), QStringLiteral("05.03.2009"));
    ASSERT_NE(umgerechnet, QStringLiteral("51.00"));
    const BF::Geladene_buchung g = BF::buchung_laden(*d, b);
    EXPECT_EQ(g.zweites_waehrungsflag, 6);
    EXPECT_EQ(g.zeilen[0].waehrung, QString());
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(g.zeilen[i].waehrung, QStringLiteral("USD"));
        EXPECT_EQ(g.zeilen[i].betrag, QStringLiteral("51.00"));
        EXPECT_TRUE(g.zeilen[i].gespeichert);
        EXPECT_TRUE(g.zeilen[i].berechnen);
    }

    // The target side in dollars without a stored amount, the source's amount equal to the
    // conversion: the target shows the conversion, neither is ticked.
    d->konton[2]->waehrung = QStringLiteral("EUR");
    d->haushalts_waehrung = QStringLiteral("USD");
    index_datum c = buchung(*d, 20090305, 2, 2, 3);
    c.betraege[1] = umgerechnet.toDouble();
    c.waehrung[1] = QStringLiteral("USD");
    d->konton[3]->waehrung = QStringLiteral("GBP");
    const BF::Geladene_buchung h = BF::buchung_laden(*d, c);
    EXPECT_EQ(h.zweites_waehrungsflag, 1);
    EXPECT_EQ(h.zeilen[0].betrag, umgerechnet);
    EXPECT_FALSE(h.zeilen[0].berechnen);
    EXPECT_EQ(h.zeilen[1].waehrung, QString());
    EXPECT_EQ(h.zeilen[2].waehrung, QStringLiteral("GBP"));
    EXPECT_FALSE(h.zeilen[2].gespeichert);
    EXPECT_FALSE(h.zeilen[2].berechnen);
    EXPECT_FALSE(h.zeilen[2].betrag.isEmpty());

    // No stored amount anywhere: nothing to show.
    const BF::Geladene_buchung leer = BF::buchung_laden(*d, buchung(*d, 20090305, 2, 2, 3));
    EXPECT_EQ(leer.zweites_waehrungsflag, 0);
    EXPECT_EQ(leer.zeilen[2].betrag, QString());
}

// A former euro currency's code keeps its blanks in the booking; the account holds it without
// them. The account's side is the booking's currency and gets no line of its own.
TEST_F(Buchungladen, EinCodeMitLeerzeichenIstDieWaehrungDesKontos)
{
    waehrungs_fixture::neue_waehrung(QStringLiteral(" DM "), QStringLiteral("DM"), 2, 1.95583);
    d->konton[2]->waehrung = QStringLiteral("DM");
    index_datum b = buchung(*d, 20090305, 2, 2, 0);
    b.waehrung[0] = QStringLiteral(" DM ");
    b.betraege[1] = 20.0;
    b.waehrung[1] = QStringLiteral("EUR");
    const BF::Geladene_buchung g = BF::buchung_laden(*d, b);
    EXPECT_EQ(g.zeilen[0].waehrung, QStringLiteral("EUR"));
    EXPECT_EQ(g.zeilen[0].betrag, QStringLiteral("20.00"));
    EXPECT_EQ(g.zeilen[1].waehrung, QString());
    EXPECT_EQ(g.zweites_waehrungsflag, 1);
}

TEST_F(Buchungladen, VorjahresbuchungMitDenListenDesVorjahres)
{
    // The previous year lists its accounts in another order; its third account is a depot.
    auto alt = jahr_fixture::neues_jahr(2, 3, 2008);
    for (auto& k : alt->konton)
        if (k)
            k->kontohaus_art = 1;
    alt->konton[3]->kontohaus_art = KD::k_typ_depot_konto;
    std::swap(alt->konton[1]->nr, alt->konton[2]->nr);
    std::swap(alt->konto_index[1], alt->konto_index[2]);
    index_datum b = buchung(*alt, 20081120, 2, 1, 3);
    b.zinsbuchungsflag = 1;

    EXPECT_EQ(BF::ladejahr(*d, buchung(*d, 20090301, 2, 1, 0)), d);
    d->voriges_jahr = alt.get();
    d->voriges_jahr_geladen = true;
    KAVELO_daten* j = BF::ladejahr(*d, b);
    ASSERT_EQ(j, alt.get());
    const BF::Geladene_buchung g = BF::buchung_laden(*j, b);
    EXPECT_TRUE(g.vorjahr);
    EXPECT_EQ(g.datum, QStringLiteral("20.11.2008"));
    EXPECT_EQ(g.quellkonto_zeile, 0);
    EXPECT_EQ(g.quellkonto_nr, alt->konton[1]->nr);
    EXPECT_EQ(g.zielkonto_zeile, 3);
    EXPECT_EQ(g.aktiendaten_flag, 2);
    EXPECT_EQ(g.investmentdaten_flag, 0);
    EXPECT_TRUE(g.zinsbuchung);
    // An investment account as source sets both of its bits, from the previous year's kind.
    alt->konton[1]->kontohaus_art = KD::k_typ_invest_konto;
    const BF::Geladene_buchung inv = BF::buchung_laden(*j, b);
    EXPECT_EQ(inv.aktiendaten_flag, 3);
    EXPECT_EQ(inv.investmentdaten_flag, 1);
    // Split against the working year the same booking would name other rows.
    EXPECT_NE(BF::buchung_laden(*d, b).quellkonto_zeile, g.quellkonto_zeile);
}

TEST_F(Buchungladen, OhneVorjahrWirdNichtsGeladen)
{
    index_datum b = buchung(*d, 20081120, 2, 1, 0);
    EXPECT_EQ(BF::ladejahr(*d, b), nullptr);
}

TEST_F(Buchungladen, KontenZeilenUndErsatzDesQuellkontos)
{
    const Fensterbearbeitung::Popup quelle = BF::konten_pop_up(*d, false);
    const Fensterbearbeitung::Popup ziel = BF::konten_pop_up(*d, true);
    ASSERT_EQ(quelle.anzahl(), 3);
    ASSERT_EQ(ziel.anzahl(), 4);
    EXPECT_EQ(ziel.zeilen[0].text, QStringLiteral("kein Typ"));
    EXPECT_EQ(ziel.zeilen[0].tag, QStringLiteral("0"));
    // One account stands in row r of the source list and in row r + 1 of the target list.
    EXPECT_EQ(quelle.zeilen[1].tag, QString::number(d->konton[2]->nr));
    EXPECT_EQ(ziel.zeilen[2].tag, QString::number(d->konton[2]->nr));
    EXPECT_EQ(quelle.gewaehlt, 0);

    EXPECT_EQ(BF::ersatz_quellkonto_zeile(3), 1);
    EXPECT_EQ(BF::ersatz_quellkonto_zeile(1), 0);
    EXPECT_EQ(BF::ersatz_quellkonto_zeile(0), -1);
}

} // namespace
