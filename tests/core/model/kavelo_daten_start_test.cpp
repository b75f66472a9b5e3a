// Starting the working year.
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/model/jahresstart_zustand.h"
#include "jahr_fixture.h"

#include <QFile>
#include <QTemporaryDir>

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
        ordner_pfad = ordner.path() + QLatin1Char('/');
        Felder_dim::inf_daten[KD::k_pfad] = QStringLiteral("PFAD:") + ordner_pfad;
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->init(QStringLiteral("20090402"));
        Felder_dim::aktuelles_jahr = QStringLiteral("2009");
    }
    // Writes the year to its file in the data folder, as a later start finds it.
    void ablegen(KAVELO_daten& d, const QString& jahr)
    {
        d.erstelle_dateinamen(jahr, QString());
        d.speicher_flag = true;
        d.speichern();
    }
    QTemporaryDir ordner;
    QString ordner_pfad;
};

TEST_F(Jahresstart, OhneLadenBleibenZaehlerStehen)
{
    KAVELO_daten d;
    d.anzahl_eingaben = 5;
    d.dauerauftrag_fehler_flag = true;
    d.Init(QStringLiteral("2009"), true);
    EXPECT_EQ(d.datei_name, ordner_pfad + QStringLiteral("KAVELO2009"));
    EXPECT_EQ(KD::global_error, QStringLiteral("kann Daten nicht intialisieren"));
    EXPECT_FALSE(Felder_dim::start_fehler);
    EXPECT_FALSE(d.laden_fehlgeschlagen);
    EXPECT_EQ(d.anzahl_eingaben, 5);
    EXPECT_EQ(d.anzahl_nutzer, 1);
    EXPECT_FALSE(d.dauerauftrag_fehler_flag);
}

TEST_F(Jahresstart, FehlendeDateiSetztDenStartfehler)
{
    KAVELO_daten d;
    d.anzahl_eingaben = 5;
    d.Init(QStringLiteral("2009"), false);
    EXPECT_TRUE(Felder_dim::start_fehler);
    EXPECT_EQ(d.gueltiges_jahr, 0);
    EXPECT_EQ(d.anzahl_eingaben, 5);
    EXPECT_EQ(d.anzahl_nutzer, 1);
    EXPECT_FALSE(KD::exception_flag);
}

TEST_F(Jahresstart, GeladenesKalenderjahrBeimProgrammstart)
{
    {
        auto gespeichert = jahr_fixture::neues_jahr(1, 1);
        gespeichert->aktuelles_datum = 20090315;
        gespeichert->aktuelles_jul_datum = 75;
        gespeichert->letztes_jul_datum = 75;
        gespeichert->aktueller_monat = 3;
        gespeichert->letzter_monat = 3;
        ablegen(*gespeichert, QStringLiteral("2009"));
    }
    auto d = std::make_unique<KAVELO_daten>();
    d->anzahl_eingaben = 4;
    d->fenster_flag = true;
    d->dauer_speicher_flag = true;
    Felder_dim::programm_start = true;
    d->Init(QStringLiteral("2009"), false);
    EXPECT_FALSE(Felder_dim::start_fehler);
    EXPECT_EQ(d->gueltiges_jahr, 2009);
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
    {
        auto alt = jahr_fixture::neues_jahr(1, 1, 2008);
        alt->aktuelles_datum = 20081231;
        ablegen(*alt, QStringLiteral("2008"));
        auto jetzt = jahr_fixture::neues_jahr(1, 1);
        jetzt->aktuelles_datum = 20090315;
        ablegen(*jetzt, QStringLiteral("2009"));
    }
    auto d = std::make_unique<KAVELO_daten>();
    Felder_dim::programm_start = true;
    d->Init(QStringLiteral("2008"), false);
    EXPECT_EQ(d->aktuelles_datum, 20081231);

    auto heute = std::make_unique<KAVELO_daten>();
    Felder_dim::programm_start = false;
    heute->Init(QStringLiteral("2009"), false);
    EXPECT_NE(heute->aktuelles_datum, 20090402);
}

TEST_F(Jahresstart, HalbGelesenesJahrWirdNieUeberSeineDateiGespeichert)
{
    {
        auto gespeichert = jahr_fixture::neues_jahr(3, 2);
        ablegen(*gespeichert, QStringLiteral("2009"));
    }
    QFile datei(ordner_pfad + QStringLiteral("KAVELO2009.kvd"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray ganz = datei.readAll();
    datei.close();
    // Cut the file in the middle of a record line.
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(ganz.left(ganz.size() / 2));
    datei.close();

    KAVELO_daten d;
    d.Init(QStringLiteral("2009"), false);
    EXPECT_TRUE(d.laden_fehlgeschlagen);
    EXPECT_TRUE(Felder_dim::start_fehler);
    d.speicher_flag = true;
    EXPECT_THROW(d.speichern(), KAVELO_daten::Speicherfehler);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), ganz.left(ganz.size() / 2));
}

} // namespace
