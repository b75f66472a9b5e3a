// The first year's household items and accounts from the setup rows.
#include "core/model/erstes_jahr.h"

#include "core/app/programmzustand.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/einrichtungs_zeilen.h"
#include "core/model/kavelo_daten.h"
#include "support/qstring_drucken.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "support/steuerzeichen.h"

namespace {

namespace KD = Konstanten_definitionen;
using steuerzeichen::als_text::T;

// Joins the fields with tabs. Empty strings keep their place, which the rows below rely on.
QString zeile(const QStringList& felder) {
    return felder.join(T);
}

// Each test starts with a prepared but still empty year and fills it itself through
// erstes_einrichten, because the rows are what varies.
class Erstes_jahr : public ::testing::Test {
protected:
    void SetUp() override {
        programmzustand::zuruecksetzen();
        Felder_dim::datumf = std::make_unique<Datum>();
        // Date and currency are global inputs of the setup, so they have to stand before the year
        // is prepared and filled. The fixed date keeps the expected day numbers and interest dates
        // independent of the real day.
        Felder_dim::datumf->aktuelles_datum = QDate(2024, 6, 15);
        Felder_dim::e_landes_waehrung = QStringLiteral("EUR");
        jahr = std::make_unique<KAVELO_daten>();
        erstes_jahr::vorbereiten(*jahr, QStringLiteral("2024"), tmp.path() + QLatin1Char('/'));
    }
    void TearDown() override { programmzustand::zuruecksetzen(); }

    QString name(int typ, int p) const { return jahr->b_typ_out(typ, p, 0); }
    // text and zahl read the same fields, once as the stored text and once as a number; codes such
    // as periods and flags are compared as text.
    QString text(int typ, int p, int pos) { return jahr->monat_out(typ, p, pos, QString()); }
    double zahl(int typ, int p, int pos) { return jahr->monat_out_bin(typ, p, pos, QString()); }

    QTemporaryDir tmp;
    std::unique_ptr<KAVELO_daten> jahr;
};

TEST_F(Erstes_jahr, OnlyTheFixedRowsGiveTheRootsTheFirstItemAndTheCash) {
    EXPECT_FALSE(erstes_jahr::hat_daten(*jahr));
    EXPECT_EQ(jahr->aktuelles_datum, 20240615);
    // Days are counted in months of 30 days: five full months and 15 days give 5 * 30 + 15 = 165,
    // not the calendar's 167.
    EXPECT_EQ(jahr->aktuelles_jul_datum, 165);
    // Both first rows carry the leading dash. The item name is reduced to "Gehalt", while the
    // first account is called "Kasse" even though its row says "Bargeld".
    erstes_jahr::erstes_einrichten(*jahr, {QStringLiteral("-Gehalt-alt") + T + "1" + T + "Lohn"},
                                   {QStringLiteral("-Bargeld") + T + "12.50" + T + "0" + T + " " + T + "0" +
                                    T + "-1" + T + "0" + T + "0" + T + "1"});
    // This is the highest position and not a count: the two roots take 0 and 1, and the first item
    // is at 2. Accounts begin at position 1.
    EXPECT_EQ(jahr->typanz_haus, 2);
    EXPECT_EQ(name(KD::k_haus, 0), QStringLiteral("Ausgaben"));
    EXPECT_EQ(name(KD::k_haus, 1), QStringLiteral("Einnahmen"));
    EXPECT_EQ(name(KD::k_haus, 2), QStringLiteral("Gehalt"));
    EXPECT_EQ(zahl(KD::k_haus, 2, KD::k_pos_einnahmen), 1.0);
    EXPECT_EQ(jahr->haushalts_waehrung, QStringLiteral("EUR"));
    EXPECT_EQ(jahr->typanz_konto, 1);
    EXPECT_EQ(name(KD::k_konto, 1), QStringLiteral("Kasse"));
    // The currency field of the row is a blank, so the currency of the country is taken.
    EXPECT_EQ(text(KD::k_konto, 1, KD::k_pos_kto_waehrung), QStringLiteral("EUR"));
    // The cash earns no interest, so its calculation period stays 0 and no interest date is set.
    EXPECT_EQ(text(KD::k_konto, 1, KD::k_pos_kto_zinsperiode), QStringLiteral("0"));
    EXPECT_EQ(text(KD::k_konto, 1, KD::k_pos_kto_uebernahmeperiode), QStringLiteral("-1"));
    EXPECT_EQ(zahl(KD::k_konto, 1, KD::k_pos_kto_zinsdatum), 0.0);
    EXPECT_EQ(zahl(KD::k_konto, 1, KD::k_pos_kontostand), 12.5);
    // The opening balance stands on every day up to today.
    EXPECT_EQ(jahr->aktueller_tages_kontostand(1, 0), QStringLiteral("12.50"));
    EXPECT_EQ(jahr->aktueller_tages_kontostand(1, 1), QStringLiteral("12.50"));
    EXPECT_EQ(jahr->aktueller_tages_kontostand(1, jahr->aktuelles_jul_datum), QStringLiteral("12.50"));
    EXPECT_TRUE(erstes_jahr::hat_daten(*jahr));
}

TEST_F(Erstes_jahr, ItemKindsCarDataAndSubItems) {
    const QStringList posten{QStringLiteral("-Gehalt") + T + "1",
                             zeile({"-Nebenjob", "1", "a", "", "c", "", "", "f"}),
                             zeile({"Auto", "2:1:100.00", "Kraftstoff"}),
                             zeile({"Roller", "2"}),
                             zeile({"Neu", "-1"}),
                             zeile({"Leer", ""})};
    erstes_jahr::erstes_einrichten(*jahr, posten, einrichtungs_zeilen::standard_konten());
    // The dash is taken off in the first row only; a later name keeps it as part of the text.
    EXPECT_EQ(name(KD::k_haus, 3), QStringLiteral("-Nebenjob"));
    EXPECT_EQ(zahl(KD::k_haus, 3, KD::k_pos_einnahmen), 1.0);
    // Sub-items go to types 4 to 9 by their place in the row. The empty second field leaves type 5
    // empty, so "c" still lands in 6 and "f" in 9.
    EXPECT_EQ(jahr->b_typ_out(4, 3, 0), QStringLiteral("a"));
    EXPECT_EQ(jahr->b_typ_out(6, 3, 0), QStringLiteral("c"));
    EXPECT_EQ(jahr->b_typ_out(9, 3, 0), QStringLiteral("f"));
    // A car-cost row is a car item with its reading in kilometres; miles are converted.
    EXPECT_EQ(zahl(KD::k_haus, 4, KD::k_pos_einnahmen), 0.0);
    EXPECT_EQ(zahl(KD::k_haus, 4, KD::k_pos_kto_typ), 1.0);
    // Unit 1 means miles: 100 * 1.609344 = 160.93 km. The same value goes into the previous year's
    // reading, so no distance driven appears for the first year.
    EXPECT_NEAR(zahl(KD::k_haus, 4, KD::k_pos_haus_km_stand_gesamt), 160.93, 0.01);
    EXPECT_NEAR(zahl(KD::k_haus, 4, KD::k_pos_haus_km_stand_vorjahr), 160.93, 0.01);
    // A kind of "2" without unit and reading is still a car item, with a reading of 0.
    EXPECT_EQ(zahl(KD::k_haus, 5, KD::k_pos_kto_typ), 1.0);
    EXPECT_EQ(zahl(KD::k_haus, 5, KD::k_pos_haus_km_stand_gesamt), 0.0);
    // An unset kind and an empty one both end up as plain expense items, neither income nor car.
    for (int p : {6, 7}) {
        EXPECT_EQ(zahl(KD::k_haus, p, KD::k_pos_einnahmen), 0.0) << p;
        EXPECT_EQ(zahl(KD::k_haus, p, KD::k_pos_kto_typ), 0.0) << p;
    }
}

TEST_F(Erstes_jahr, AccountRatesPeriodsAndInterestDates) {
    // The rows use the field order of the setup list. Each account covers another case: no
    // interest, both rates, a credit rate only, and a posting period left open.
    const QStringList konten{zeile({"-Kasse", "5", "0", "", "0", "-1", "0", "0", "1"}),
                             zeile({"Giro", "100.10", "1", "USD", "2", "1", "12.75", "0.50", "1"}),
                             zeile({"Sparen", "0", "3", "", "1", "0", "0", "3.75", "0"}),
                             zeile({"Tagesgeld", "0", "3", "", "4", "-1", "0", "1", "0"})};
    erstes_jahr::erstes_einrichten(*jahr, {QStringLiteral("-Gehalt") + T + "1"}, konten);
    EXPECT_EQ(jahr->typanz_konto, 4);
    EXPECT_EQ(name(KD::k_konto, 2), QStringLiteral("Giro"));
    EXPECT_EQ(text(KD::k_konto, 2, KD::k_pos_kto_waehrung), QStringLiteral("USD"));
    // The row holds list indices, which are translated on storing: calculation period 2 becomes 4
    // and 4 becomes 360, while posting period 1 becomes -3, that is every three months.
    EXPECT_EQ(text(KD::k_konto, 2, KD::k_pos_kto_zinsperiode), QStringLiteral("4"));
    EXPECT_EQ(text(KD::k_konto, 2, KD::k_pos_kto_uebernahmeperiode), QStringLiteral("-3"));
    EXPECT_EQ(zahl(KD::k_konto, 2, KD::k_pos_kto_zinssatz1), 12.75);
    // The flag tells what a rate is for: 0 marks the debit rate, 1 the credit rate.
    EXPECT_EQ(text(KD::k_konto, 2, KD::k_pos_kto_zinsflag1), QStringLiteral("0"));
    EXPECT_EQ(zahl(KD::k_konto, 2, KD::k_pos_kto_zinssatz2), 0.5);
    EXPECT_EQ(text(KD::k_konto, 2, KD::k_pos_kto_zinsflag2), QStringLiteral("1"));
    // With today in June and postings every three months, the last date is the end of March and
    // the next one the end of June. Both use day 30, in line with the 30-day months.
    EXPECT_EQ(zahl(KD::k_konto, 2, KD::k_pos_kto_vor_zinsdatum), 20240330.0);
    EXPECT_EQ(zahl(KD::k_konto, 2, KD::k_pos_kto_zinsdatum), 20240630.0);
    EXPECT_EQ(zahl(KD::k_konto, 2, KD::k_pos_zins_uebernahme_datum), 20240630.0);
    // The debit rate is 0, so the credit rate moves up to the first place and takes its flag 1
    // with it; the second place stays empty.
    EXPECT_EQ(zahl(KD::k_konto, 3, KD::k_pos_kto_zinssatz1), 3.75);
    EXPECT_EQ(text(KD::k_konto, 3, KD::k_pos_kto_zinsflag1), QStringLiteral("1"));
    EXPECT_EQ(zahl(KD::k_konto, 3, KD::k_pos_kto_zinssatz2), 0.0);
    EXPECT_EQ(zahl(KD::k_konto, 3, KD::k_pos_kto_zinsgrenz1), 0.0);
    // Posting period 0 is yearly, so the next date is the end of December.
    EXPECT_EQ(zahl(KD::k_konto, 3, KD::k_pos_kto_zinsdatum), 20241230.0);
    EXPECT_EQ(text(KD::k_konto, 3, KD::k_pos_kto_bilanzkto), QStringLiteral("0"));
    EXPECT_EQ(text(KD::k_konto, 4, KD::k_pos_kto_zinsperiode), QStringLiteral("360"));
    EXPECT_EQ(zahl(KD::k_konto, 4, KD::k_pos_kto_zinsdatum), 20240630.0); // "-1" counts as monthly
}

TEST(Erstes_jahr_zinsdaten, PreviousAndNextInterestDate) {
    struct Fall {
        int monat, monate, vorher, naechstes;
    };
    // The result is the end of the period before the given month and the end of the period
    // containing it. For February and three months the period is January to March, which gives
    // 20240330, and the one before ended in the previous year, at 20231230. February by single
    // months gives 20240230, which is no calendar date, so these values must stay plain integers
    // and cannot pass through QDate.
    const Fall faelle[] = {{12, 12, 20231230, 20241230}, {12, 3, 20240930, 20241230},
                           {12, 1, 20241130, 20241230},  {2, 3, 20231230, 20240330},
                           {2, 1, 20240130, 20240230},   {1, 1, 20231230, 20240130},
                           {4, 3, 20240330, 20240630},   {7, 6, 20231230, 20241230}};
    for (const Fall& f : faelle) {
        const auto z = erstes_jahr::zinsdaten(2024, f.monat, f.monate);
        EXPECT_EQ(z.vorher, f.vorher) << f.monat << "/" << f.monate;
        EXPECT_EQ(z.naechstes, f.naechstes) << f.monat << "/" << f.monate;
    }
}

} // namespace

namespace {

// A year the first start writes comes back byte for byte through a load and a save.
TEST_F(Erstes_jahr, TheFirstYearComesBackByteForByteThroughALoadAndASave) {
    Felder_dim::aktuelles_jahr = QStringLiteral("2024");
    QStringList konten{einrichtungs_zeilen::standard_konten().value(0)};
    // The row stops after the kind; the missing fields read as empty, so the test also covers
    // accounts with the periods and rates left out.
    konten << QStringLiteral("Giro") + T + "10.00" + T + "1";
    erstes_jahr::erstes_einrichten(*jahr, einrichtungs_zeilen::standard_haushaltsposten(), konten);
    jahr->daten_version = KD::k_daten_version;
    jahr->speicher_flag = true;
    jahr->speichern();
    const QString pfad = jahr->datei_name + QStringLiteral(".kvd");
    // The file is read anew at each call. Both years save under the same name, so the first
    // content has to be kept in erste before the second save overwrites it.
    const auto lies = [&pfad] {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray erste = lies();
    // A new object is used so that only what the file holds can reach the second save; values left
    // in jahr cannot hide a field that was not written or not read.
    auto wieder = std::make_unique<KAVELO_daten>();
    wieder->datei_name = jahr->datei_name;
    ASSERT_TRUE(wieder->laden());
    // The start gives the loaded year today's date, as the first start did.
    wieder->aktuelles_datum = jahr->aktuelles_datum;
    wieder->speicher_flag = true;
    wieder->speichern();
    // Splitting at the carriage returns loses nothing for the comparison, since all other bytes
    // stay in the pieces, and a difference is reported for one line and not for the whole file.
    const QList<QByteArray> a = erste.split('\r'), b = lies().split('\r');
    // The sizes must match before the loop, because it uses the index of a for b as well.
    ASSERT_EQ(a.size(), b.size());
    for (qsizetype i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i], b[i]) << "Zeile " << i + 1;
}

} // namespace
