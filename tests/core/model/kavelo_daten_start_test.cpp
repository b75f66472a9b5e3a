// Starting the working year.
#include "core/foundation/datum.h"
#include "core/foundation/felder_dim.h"
#include "core/model/jahresstart_zustand.h"
#include "jahr_fixture.h"

namespace {

namespace KD = Konstanten_definitionen;

struct Jahresstart : jahr_fixture::Test {
    void SetUp() override
    {
        jahr_fixture::Test::SetUp();
        Felder_dim::start_fehler = false;
        KD::exception_flag = false;
        KD::global_error.clear();
        Felder_dim::inf_daten = QStringList(Felder_dim::k_anzahl_inf_zeilen, QString());
        Felder_dim::inf_daten[KD::k_pfad] = QStringLiteral("PFAD:/daten/");
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->init(QStringLiteral("20090402"));
        Felder_dim::aktuelles_jahr = QStringLiteral("2009");
    }
};

TEST_F(Jahresstart, OhneLadenBleibenZaehlerStehen)
{
    KAVELO_daten d;
    d.anzahl_eingaben = 5;
    d.dauerauftrag_fehler_flag = true;
    d.Init(QStringLiteral("2009"), true);
    EXPECT_EQ(d.datei_name, QStringLiteral("/daten/KAVELO2009"));
    EXPECT_EQ(KD::global_error, QStringLiteral("kann Daten nicht intialisieren"));
    EXPECT_FALSE(Felder_dim::start_fehler);
    EXPECT_FALSE(d.laden_fehlgeschlagen);
    EXPECT_EQ(d.anzahl_eingaben, 5);
    EXPECT_EQ(d.anzahl_nutzer, 1);
    EXPECT_FALSE(d.dauerauftrag_fehler_flag);
}

TEST_F(Jahresstart, NichtGeladenesJahrWirdMarkiert)
{
    KAVELO_daten d;
    d.anzahl_eingaben = 5;
    d.Init(QStringLiteral("2009"), false);
    EXPECT_TRUE(Felder_dim::start_fehler);
    EXPECT_TRUE(d.laden_fehlgeschlagen);
    EXPECT_EQ(d.anzahl_eingaben, 5);
    EXPECT_EQ(d.anzahl_nutzer, 1);
    EXPECT_FALSE(KD::exception_flag);
}

TEST_F(Jahresstart, GeladenesKalenderjahrBeimProgrammstart)
{
    auto d = jahr_fixture::neues_jahr(1, 1);
    d->aktuelles_datum = 20090315;
    d->aktuelles_jul_datum = 75;
    d->letztes_jul_datum = 75;
    d->aktueller_monat = 3;
    d->letzter_monat = 3;
    d->anzahl_eingaben = 4;
    d->fenster_flag = true;
    d->dauer_speicher_flag = true;
    Felder_dim::programm_start = true;
    d->Init(QStringLiteral("2009"), false);
    EXPECT_FALSE(Felder_dim::start_fehler);
    EXPECT_EQ(d->anzahl_eingaben, 0);
    EXPECT_FALSE(d->fenster_flag);
    EXPECT_FALSE(d->dauer_speicher_flag);
    EXPECT_EQ(d->aktuelles_datum, 20090402);
    EXPECT_EQ(d->aktueller_monat, 4);
    EXPECT_EQ(d->letztes_jul_datum, 92);
    EXPECT_EQ(d->beschaeftigt, 0);
}

TEST_F(Jahresstart, VergangenesJahrBehaeltSeinDatum)
{
    auto d = jahr_fixture::neues_jahr(1, 1, 2008);
    d->aktuelles_datum = 20081231;
    Felder_dim::programm_start = true;
    d->Init(QStringLiteral("2008"), false);
    EXPECT_EQ(d->aktuelles_datum, 20081231);

    auto heute = jahr_fixture::neues_jahr(1, 1);
    heute->aktuelles_datum = 20090315;
    Felder_dim::programm_start = false;
    heute->Init(QStringLiteral("2009"), false);
    EXPECT_EQ(heute->aktuelles_datum, 20090315);
}

} // namespace
