// The account page: day grid, recompute, take-over, correction from a date, year-end comparison.
#include "core/accounts/kontostaende.h"
#include "core/accounts/summen_neuberechnung.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/model/buchungs_fixture.h"

namespace {

using namespace buchungs_fixture;

// Works on the global year through d(). Day 0 of an account's daily balances is the carry-over
// from the previous year, days 1 to 360 follow in months of 30.
struct Kontostaende_seite : buchungs_fixture::Test {
    Summen_neuberechnung neu;
    static std::vector<double>& tage(int konto = giro) { return d().konton[static_cast<std::size_t>(konto)]->zinsen[0].zinssummen; }
    static void staende(double wert, int konto = giro)
    {
        auto& t = tage(konto);
        std::fill(t.begin(), t.end(), wert);
    }
    // zeile() and spalte() turn a day into a grid cell: day 45 is row 14, column 2, and day 1 is
    // row 0, column 1. Column 0 holds the row labels.
    static std::string zelle(const Kontostaende& k, int tag) { return k.raster.text(Kontostaende::zeile(tag), Kontostaende::spalte(tag)).toStdString(); }
    static bool fett(const Kontostaende& k, int tag) { return k.raster.zelle(Kontostaende::zeile(tag), Kontostaende::spalte(tag)).fett; }
};

TEST_F(Kontostaende_seite, RasterZeigtDieTageBisHeute)
{
    d().aktuelles_jul_datum = 45;
    staende(-123.4);
    Kontostaende k(d(), neu);
    k.konto_waehlen(giro);
    EXPECT_EQ(zelle(k, 1), "-123.40");
    EXPECT_TRUE(k.raster.zelle(14, 2).editierbar);   // 15 February
    // Day 46 is tomorrow, so its cell is locked and empty. The last row serves both the 30th and
    // the 31st, as each month has only 30 rows.
    EXPECT_FALSE(k.raster.zelle(15, 2).editierbar);
    EXPECT_EQ(k.raster.text(15, 2).toStdString(), "");
    EXPECT_EQ(k.raster.text(29, 0).toStdString(), "30/31");

    // Typing is imitated by setting the cell text; bearbeitung_endet then checks and normalises
    // it.
    k.raster.text(0, 1) = QStringLiteral("1.234,56");
    EXPECT_EQ(k.bearbeitung_endet(0, 1).toStdString(), "");
    EXPECT_EQ(k.raster.text(0, 1).toStdString(), "1234.56");
    EXPECT_TRUE(k.uebernehmen_aktiv());
    k.konto_waehlen(giro);  // the shown account again keeps what was typed
    EXPECT_EQ(k.raster.text(0, 1).toStdString(), "1234.56");
    k.raster.text(1, 1) = QStringLiteral("12,345");
    EXPECT_EQ(k.bearbeitung_endet(1, 1).toStdString(), "M002");
    // Account 0 means none selected: the grid is emptied and typed values are dropped.
    k.konto_waehlen(0);
    EXPECT_EQ(k.raster.text(0, 1).toStdString(), "");
    EXPECT_FALSE(k.uebernehmen_aktiv());
}

TEST_F(Kontostaende_seite, NeuberechnungMarkiertAbEinemCent)
{
    // From 10 January on, the recomputed balance is -100.00. The two stored days below are then
    // shifted away from it.
    EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240110, giro, 0, miete, 100.0), Buchungsmodus::neu));
    tage()[20] += 0.004;
    tage()[30] += 0.02;
    Kontostaende k(d(), neu);
    k.konto_waehlen(giro);
    k.berechne_konto_neu();
    // A deviation of 0.004 stays below one cent and is not marked, while 0.02 is. The marked cell
    // shows the recomputed -100.00, not the stored -99.98.
    EXPECT_FALSE(fett(k, 20));
    EXPECT_TRUE(fett(k, 30));
    EXPECT_EQ(zelle(k, 30), "-100.00");
    EXPECT_TRUE(k.uebernehmen_aktiv());
    const KAVELO_daten* kopie = neu.speicher1();
    k.berechne_konto_neu();
    // The same pointer shows that a second recompute reuses the working copy.
    EXPECT_EQ(neu.speicher1(), kopie);
}

TEST_F(Kontostaende_seite, UebernahmeTraegtHeuteBisJahresendeUndSchreibtMonatsstaende)
{
    // Day 100 is 10 April (3 * 30 + 10), so the current month has to be set to match.
    d().aktuelles_jul_datum = 100;
    d().aktueller_monat = 4;
    staende(7.0);
    Kontostaende k(d(), neu);
    k.konto_waehlen(giro);
    k.raster.text(Kontostaende::zeile(100), Kontostaende::spalte(100)) = QStringLiteral("250.00");
    k.raster.text(Kontostaende::zeile(60), Kontostaende::spalte(60)) = QStringLiteral("60.00");
    // Only this cell's edit is announced. Day 60 was typed without it and still has to be taken
    // over from the grid.
    k.bearbeitung_endet(Kontostaende::zeile(100), Kontostaende::spalte(100));
    d().speicher_flag = false;
    k.neue_konto_daten_uebernehmen();
    // Today's balance is carried forward to day 360, replacing the old 7.0 on the days to come.
    for (int tag : {100, 101, 200, 360})
        EXPECT_EQ(tage()[static_cast<std::size_t>(tag)], 250.0) << tag;
    EXPECT_EQ(tage()[0], 7.0);   // day 0 only when the carried-over balance changed
    EXPECT_EQ(tage()[60], 60.0);
    const auto& monate = d().konton[giro]->monats_summen;
    EXPECT_EQ(monate[2], 60.0);   // end of February: day 60
    EXPECT_EQ(monate[4], 250.0);  // the current month: today
    EXPECT_EQ(monate[0], 250.0);
    EXPECT_TRUE(d().speicher_flag);
    // Taking over ends the edit: the button state and the bold marks are reset.
    EXPECT_FALSE(k.uebernehmen_aktiv());
    EXPECT_FALSE(fett(k, 100));
}

TEST_F(Kontostaende_seite, KorrekturAbDatum)
{
    staende(1000.0);
    Kontostaende k(d(), neu);
    k.konto_waehlen(giro);
    struct Fall {
        const char* datum;
        const char* betrag;
        bool gutschrift;
        int erster_tag;
        double wirkung;
    };
    // The 31st falls on the month's day 30, so 31 January is day 30 and 1 February is day 31. With
    // the credit flag set, -100 still raises the balance by 100; without it the sign counts as
    // typed.
    const Fall faelle[] = {
        {"31.01.2024", "100", false, 30, 100.0},
        {"01.02.2024", "-100", true, 31, 100.0},
        {"15.03.2024", "-100", false, 75, -100.0},
    };
    for (const Fall& f : faelle) {
        // Selecting the shown account again would keep the previous correction, so the selection
        // goes through 0 to start from 1000.00.
        k.konto_waehlen(0);
        k.konto_waehlen(giro);
        EXPECT_EQ(k.bearbeite_eingabe(QString::fromUtf8(f.datum), QString::fromUtf8(f.betrag), false, f.gutschrift, false)
                      .toStdString(),
                  "");
        // The day before the given date must stay both unchanged and unmarked, which catches a
        // shift by one.
        EXPECT_EQ(zelle(k, f.erster_tag - 1), "1000.00") << f.datum;
        EXPECT_FALSE(fett(k, f.erster_tag - 1)) << f.datum;
        EXPECT_EQ(zelle(k, f.erster_tag), summen_raster::zelltext(1000.0 + f.wirkung).toStdString()) << f.datum;
        EXPECT_TRUE(fett(k, f.erster_tag)) << f.datum;
        // A correction within the year leaves the carried-over balance alone.
        EXPECT_FALSE(k.summe_vorjahr_geaendert_flag);
    }
    EXPECT_EQ(k.bearbeite_eingabe(QStringLiteral("32.13.2024"), QStringLiteral("1"), false, false, false).toStdString(), "M001");
    EXPECT_EQ(k.bearbeite_eingabe(QStringLiteral("01.01.2024"), QStringLiteral("1x"), false, false, false).toStdString(), "M002");
}

TEST_F(Kontostaende_seite, ZinskorrekturZaehltBeiJederUebernahmeNurEinmal)
{
    Kontostaende k(d(), neu);
    k.konto_waehlen(giro);
    ASSERT_EQ(k.bearbeite_eingabe(QStringLiteral("10.03.2024"), QStringLiteral("-5"), false, false, true).toStdString(), "");
    k.neue_konto_daten_uebernehmen();
    // The pending interest is used up by the first call, so the second must leave -5.00 and not
    // book -10.00.
    k.neue_konto_daten_uebernehmen();
    // A negative amount counts as debit interest. It is added to the year, to March (offset 3) and
    // to the overall total, while credit interest stays at zero.
    EXPECT_EQ(d().monat_out_bin(KD::k_konto, giro, KD::k_pos_kto_sollzinsen_jahr, QString()), -5.0);
    EXPECT_EQ(d().monat_out_bin(KD::k_konto, giro, KD::k_pos_kto_sollzinsen_jahr + 3, QString()), -5.0);
    EXPECT_EQ(d().monat_out_bin(KD::k_konto, giro, KD::k_pos_kto_gesamt_sollzinsen, QString()), -5.0);
    EXPECT_EQ(d().monat_out_bin(KD::k_konto, giro, KD::k_pos_kto_gutzinsen_jahr, QString()), 0.0);
}

TEST_F(Kontostaende_seite, JahresendvergleichMitDemVorjahr)
{
    Felder_dim::datumf->init(QStringLiteral("20240315"));
    auto vorjahr = jahr(2023);
    vorjahr->konton[giro]->zinsen[0].zinssummen[360] = 1025.50;
    // Accounts are matched between years by number, so a changed number leaves Kasse without a
    // counterpart.
    vorjahr->konton[kasse]->nr = 99;  // Kasse is not in the previous year
    Felder_dim::haushalts_daten.resize(2);
    Felder_dim::haushalts_daten[1] = std::move(vorjahr);
    staende(1000.0);
    Kontostaende k(d(), neu);
    k.konto_waehlen(giro);
    // The previous year's day 360 is compared with this year's carry-over: 1025.50 - 1000.00 =
    // 25.50.
    const auto differenz = k.jahresend_differenz();
    ASSERT_TRUE(differenz.has_value());
    EXPECT_EQ(Kontostaende::jahresend_meldung(*differenz).toStdString(),
              "Jahresendsumme  des Vorjahres unterscheidet sich von Startsumme des aktuellen Jahres um : 25,50");
    k.jahresend_korrektur(*differenz, false);
    EXPECT_EQ(k.summe_vorjahr, 1025.50);
    EXPECT_TRUE(k.summe_vorjahr_geaendert_flag);
    EXPECT_EQ(zelle(k, 1), "1025.50");
    // The difference shifts the days up to today, not just the carry-over. The flag set above lets
    // the takeover write day 0 as well.
    EXPECT_EQ(zelle(k, 75), "1025.50");
    k.neue_konto_daten_uebernehmen();
    EXPECT_EQ(tage()[0], 1025.50);
    EXPECT_FALSE(k.jahresend_differenz().has_value());

    k.konto_waehlen(kasse);
    // Without a counterpart there is no difference at all, rather than one the size of the whole
    // balance.
    EXPECT_FALSE(k.jahresend_differenz().has_value());
    // Against the stored 1025.50 this differs by 0.004, less than a cent, and must not be
    // reported.
    Felder_dim::haushalts_daten[1]->konton[giro]->zinsen[0].zinssummen[360] = 1025.504;
    k.konto_waehlen(giro);
    EXPECT_FALSE(k.jahresend_differenz().has_value());
}

} // namespace
