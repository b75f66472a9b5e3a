// The start over a change of year, with a data folder that the program wrote itself: the
// new year is dated today, the due standing orders are booked, and a save and a reload
// keep dates, balances and orders.
#include "core/app/programmstart.h"
#include "core/program/dienstprogramme_speichern.h"
#include "core/model/buchungs_fixture.h"

#include <QTemporaryDir>

namespace {

using namespace buchungs_fixture;

struct Start_jahreswechsel : buchungs_fixture::Test {
    QTemporaryDir ordner;
    QString pfad;

    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        pfad = ordner.path() + QLatin1Char('/');
        ordner_setzen();
    }
    void ordner_setzen()
    {
        Felder_dim::grunddatei_pfad = pfad;
        Felder_dim::inf_daten[KD::k_pfad] = QStringLiteral("PFAD:") + pfad;
    }
    static void heute(const QString& datum)
    {
        Felder_dim::datumf->init(datum);
        Felder_dim::aktuelles_jahr = datum.left(4);
    }
    static buchungs_zeiger auftrag(int datum, int wiederholung, double betrag)
    {
        auto a = buchung(datum, giro, 0, miete, betrag);
        a->dauerauftrags_wiederholung = wiederholung;
        return a;
    }
    static std::vector<int> daten(const std::vector<buchungs_zeiger>& liste)
    {
        std::vector<int> d;
        for (const auto& b : liste)
            d.push_back(b ? b->datum : 0);
        return d;
    }
    static double tag(const KAVELO_daten& j, int konto, int t)
    {
        return j.konton[static_cast<std::size_t>(konto)]->zinsen.at(0).zinssummen.at(static_cast<std::size_t>(t));
    }
    static double feld(KAVELO_daten& j, int konto, int position)
    {
        return j.monat_out_bin(KD::k_konto, konto, position, QString());
    }

    // The year 2023 as the program keeps it on 20 November 2023: a salary of 1000 on Giro,
    // and the given standing orders; saved to its file.
    void altes_jahr_speichern(const std::vector<buchungs_zeiger>& auftraege, double lohn = 1000.0)
    {
        heute(QStringLiteral("20231120"));
        Felder_dim::haushalts_daten[0] = jahr(2023);
        d().erstelle_dateinamen(QStringLiteral("2023"), QString());
        d().aktuelles_datum_festlegen(QString(), false);
        auto gehalt_b = buchung(20230110, giro, 0, gehalt, lohn);
        gehalt_b->vorzeichen = 0;
        EXPECT_TRUE(d().uebernehme_datensatz(gehalt_b, Buchungsmodus::neu));
        for (const auto& a : auftraege)
            d().uebernehme_dauerauftrag(a);
        d().dauersuch(0);
        d().speicher_flag = true;
        d().speichern();
    }

    // A start of the program with the settings naming 2023.
    programmstart::Jahreswechsel starten(const QString& datum = QStringLiteral("20240315"))
    {
        programmzustand::zuruecksetzen();
        drei_waehrungen();
        Felder_dim::e_landes_waehrung = QStringLiteral("EUR");
        KD::anzeige_waehrung = QStringLiteral("EUR");
        KD::definiere_fehler();
        KD::k_monats_tage = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        ordner_setzen();
        Felder_dim::datumf = std::make_unique<Datum>();
        heute(datum);
        Felder_dim::bearbeitetes_jahr = QStringLiteral("2023");
        Felder_dim::programm_start = true;
        Felder_dim::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
        Felder_dim::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
        programmstart::arbeitsjahr_laden();
        const auto wechsel = programmstart::arbeitsjahr_einrichten();
        programmstart::dauerauftraege_buchen();
        return wechsel;
    }

    // The working year as a later start reads it from its file.
    std::unique_ptr<KAVELO_daten> neu_gelesen(const QString& jahr_text)
    {
        auto j = std::make_unique<KAVELO_daten>();
        j->erstelle_dateinamen(jahr_text, QString());
        EXPECT_TRUE(j->laden(QString()));
        EXPECT_FALSE(j->laden_fehlgeschlagen);
        return j;
    }

    // 15 March 2024 in the new year: dated today, the orders due by today booked once.
    void pruefe_neues_jahr(KAVELO_daten& neu)
    {
        EXPECT_EQ(neu.gueltiges_jahr, 2024);
        EXPECT_EQ(neu.aktuelles_datum, 20240315);
        EXPECT_EQ(neu.aktuelles_jul_datum, 75);
        EXPECT_EQ(neu.aktueller_monat, 3);
        EXPECT_EQ(daten(neu.index_feld), (std::vector<int>{20240115, 20240215, 20240301, 20240315}));
        EXPECT_EQ(daten(neu.dauerauftraegen), (std::vector<int>{20240401, 20240415}));
        EXPECT_EQ(feld(neu, giro, KD::k_pos_kto_stand_vorjahr), 1000.0);
        EXPECT_EQ(tag(neu, giro, 1), 1000.0);
        EXPECT_EQ(tag(neu, giro, 60), 980.0);
        EXPECT_EQ(tag(neu, giro, 75), 950.0);
        EXPECT_EQ(feld(neu, giro, 1), 990.0);  // end of January
        EXPECT_EQ(feld(neu, giro, 2), 980.0);
        EXPECT_EQ(feld(neu, giro, KD::k_pos_kontostand), 950.0);
        EXPECT_EQ(neu.haushaltn[miete]->monats_summen[0], -50.0);
    }

    // The settings are not looked at here: only the years are saved.
    static void jahre_speichern()
    {
        Felder_dim::inf_speicher_flag = false;
        Dienstprogramme::automatisches_speichern();
        // Nor the year the settings name once the new year is saved.
        Felder_dim::inf_speicher_flag = false;
    }

    void speichern_und_neu_lesen()
    {
        jahre_speichern();
        EXPECT_FALSE(Dienstprogramme::ungesicherte_aenderungen());
        auto neu = neu_gelesen(QStringLiteral("2024"));
        EXPECT_EQ(neu->letztes_datum, 20240315);
        EXPECT_EQ(daten(neu->index_feld), (std::vector<int>{20240115, 20240215, 20240301, 20240315}));
        EXPECT_EQ(daten(neu->dauerauftraegen), (std::vector<int>{20240401, 20240415}));
        EXPECT_EQ(tag(*neu, giro, 75), 950.0);
        EXPECT_EQ(neu->konton[giro]->monats_summen[2], 980.0);  // stored end of February
        auto alt = neu_gelesen(QStringLiteral("2023"));
        EXPECT_EQ(tag(*alt, giro, 360), 1000.0);
    }
};

TEST_F(Start_jahreswechsel, NurDasAlteJahrVorhanden)
{
    altes_jahr_speichern({auftrag(20240115, 1, 10.0), auftrag(20240301, 0, 20.0), auftrag(20240401, 0, 5.0)});

    EXPECT_EQ(starten(), programmstart::Jahreswechsel::Wechsel);
    ASSERT_GE(Felder_dim::haushalts_daten.size(), 2u);
    pruefe_neues_jahr(d());
    KAVELO_daten& alt = *Felder_dim::haushalts_daten[1];
    EXPECT_EQ(alt.gueltiges_jahr, 2023);
    EXPECT_EQ(d().voriges_jahr, &alt);
    EXPECT_TRUE(alt.index_feld.size() == 1u);
    speichern_und_neu_lesen();
}

TEST_F(Start_jahreswechsel, AltesUndNeuesJahrVorhanden)
{
    // The last order of 2023 ran out before the change (1.00 of the salary of 1001).
    altes_jahr_speichern({auftrag(20231115, 0, 1.0)}, 1001.0);
    ASSERT_EQ(starten(QStringLiteral("20240102")), programmstart::Jahreswechsel::Wechsel);
    EXPECT_EQ(d().aktuelles_datum, 20240102);
    EXPECT_TRUE(d().dauerauftraegen.empty());

    // The settings still name 2023 (each start stopped before writing them): the next start
    // finds both years; the orders of 2024 are entered and saved.
    ASSERT_EQ(starten(QStringLiteral("20240103")), programmstart::Jahreswechsel::Wechsel);
    EXPECT_EQ(d().gueltiges_jahr, 2024);
    EXPECT_EQ(d().aktuelles_datum, 20240103);
    EXPECT_EQ(d().aktuelles_jul_datum, 3);
    EXPECT_EQ(d().aktueller_monat, 1);
    for (const auto& a : {auftrag(20240115, 1, 10.0), auftrag(20240301, 0, 20.0), auftrag(20240401, 0, 5.0)})
        d().uebernehme_dauerauftrag(a);
    jahre_speichern();

    EXPECT_EQ(starten(), programmstart::Jahreswechsel::Wechsel);
    ASSERT_GE(Felder_dim::haushalts_daten.size(), 2u);
    EXPECT_EQ(Felder_dim::haushalts_daten[1]->gueltiges_jahr, 2023);
    EXPECT_EQ(d().voriges_jahr, Felder_dim::haushalts_daten[1].get());
    pruefe_neues_jahr(d());
    speichern_und_neu_lesen();
}

} // namespace
