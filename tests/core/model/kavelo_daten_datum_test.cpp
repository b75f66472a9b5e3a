// Current date, carried balances, household sums, balance sums and plan sums.
#include "core/base/datum.h"
#include "core/model/waehrungs_daten.h"
#include "core/base/felder_dim.h"
#include "jahr_fixture.h"

namespace {

namespace KD = Konstanten_definitionen;

// Everything stands at 15 March 2009, day 75 with months of 30 days. The displayed month differs
// from the current one and the change flag is off, so a test can tell whether a date change really
// took effect.
struct Laufend : jahr_fixture::Test {
    std::unique_ptr<KAVELO_daten> d;
    void SetUp() override
    {
        jahr_fixture::Test::SetUp();
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->init(QStringLiteral("20090315"));
        d = jahr_fixture::neues_jahr(6, 2);
        d->aktuelles_datum = 20090315;
        d->aktuelles_jul_datum = 75;
        d->letztes_jul_datum = 75;
        d->aktueller_monat = 3;
        d->anzeige_monat = 1;
        d->speicher_flag = false;
    }
    // Returns a reference, so tests write daily balances straight into the account's first
    // interest record. The index is the day number, not the calendar day.
    std::vector<double>& tage(int konto) { return d->konton[static_cast<std::size_t>(konto)]->zinsen[0].zinssummen; }
};

// Moving the date on carries the last known balance of each account into the following days and
// months, and computes the plan sum up to the new month.
TEST_F(Laufend, DatumRuecktVorMitKontostaendenUndPlan)
{
    tage(1)[75] = 50.0;
    tage(2)[75] = -20.0;
    // Slot 13 holds the plan sum, and slot 13 + m the plan of month m, so these are January to
    // April. In April the sum is 14 + 15 + 16 + 17 = 62.
    for (int p = 14; p <= 17; ++p)
        d->haushaltn[3]->monats_summen[static_cast<std::size_t>(p)] = p;
    d->aktuelles_datum_festlegen(QStringLiteral("20090402"), false);

    EXPECT_EQ(d->aktuelles_datum, 20090402);
    // 2 April is 3 * 30 + 2 = 92.
    EXPECT_EQ(d->aktuelles_jul_datum, 92);
    EXPECT_EQ(d->letztes_jul_datum, 92);
    EXPECT_EQ(d->aktueller_monat, 4);
    EXPECT_EQ(d->anzeige_monat, 4);
    // The balance is filled in beyond the new date, up to day 184, and the day after stays
    // untouched.
    EXPECT_EQ(tage(1)[184], 50.0);
    EXPECT_EQ(tage(1)[185], 0.0);
    EXPECT_EQ(tage(2)[100], -20.0);
    const auto& monate = d->konton[1]->monats_summen;
    EXPECT_EQ(monate[3], 50.0);
    EXPECT_EQ(monate[4], 50.0);
    // Slot 0 holds the current balance besides the monthly ones; May has not been reached and
    // stays 0.
    EXPECT_EQ(monate[0], 50.0);
    EXPECT_EQ(monate[5], 0.0);
    EXPECT_EQ(d->haushaltn[3]->monats_summen[13], 14.0 + 15 + 16 + 17);
    EXPECT_TRUE(d->speicher_flag);
    // The busy counter has to be back at 0, with each increase undone.
    EXPECT_EQ(d->beschaeftigt, 0);
}

TEST_F(Laufend, GleichesOderFrueheresDatumAendertNichts)
{
    // An equal date, an earlier one and an unreadable text are all ignored. The displayed month is
    // the telling value: an accepted date would move it away from 1.
    for (const char* text : {"20090315", "20090301", "kein Datum"}) {
        d->aktuelles_datum_festlegen(QString::fromLatin1(text), false);
        EXPECT_EQ(d->aktuelles_datum, 20090315) << text;
        EXPECT_EQ(d->anzeige_monat, 1) << text;
        EXPECT_FALSE(d->speicher_flag) << text;
    }
}

TEST_F(Laufend, LeererTextNimmtHeute)
{
    // The set is first put back to day 2 * 30 + 1 = 61, since today's date would otherwise count
    // as no progress.
    d->aktuelles_datum = 20090301;
    d->aktuelles_jul_datum = 61;
    d->letztes_jul_datum = 61;
    d->aktuelles_datum_festlegen(QString(), false);
    EXPECT_EQ(d->aktuelles_datum, 20090315);
    EXPECT_EQ(d->aktuelles_jul_datum, 75);
}

TEST_F(Laufend, KontostaendeHoechstensBisTag360)
{
    tage(1)[75] = 9.0;
    // 27 October is day 9 * 30 + 27 = 297. Carrying the balance ahead has to stop at day 360, the
    // last index, and must not lengthen the list.
    d->aktuelles_datum_festlegen(QStringLiteral("20091027"), false);
    EXPECT_EQ(d->aktuelles_jul_datum, 297);
    EXPECT_EQ(tage(1)[360], 9.0);
    EXPECT_EQ(tage(1).size(), 361u);
}

TEST_F(Laufend, OhneFortschrittKeinUebertrag)
{
    // Current and last day are both 75, so there are no days to carry a balance over, and the set
    // must not count as changed.
    d->neuer_monatskontostand(3, 4);
    EXPECT_FALSE(d->speicher_flag);
}

TEST_F(Laufend, HaushaltsbuchungInDieSummen)
{
    // An amount lands in four pairs of places: month 5 and the total in slot 0, for the item, its
    // subtype and the overall item 0. Type 2 uses subtype row 0.
    d->datiere_haushaltsstaende_auf(0, 7, 2, -25.0, 5, QString());
    const auto& posten = *d->haushaltn[7];
    EXPECT_EQ(posten.monats_summen[0], -25.0);
    EXPECT_EQ(posten.monats_summen[5], -25.0);
    EXPECT_EQ(posten.untertypsummen[0][0], -25.0);
    EXPECT_EQ(posten.untertypsummen[0][5], -25.0);
    EXPECT_EQ(d->haushaltn[0]->monats_summen[0], -25.0);
    EXPECT_EQ(d->haushaltn[0]->monats_summen[5], -25.0);
    EXPECT_TRUE(d->speicher_flag);

    // Type 3 uses subtype row 1 and reverses the sign: -25 is added as +25, which brings the item
    // and the overall sum back to 0.
    d->datiere_haushaltsstaende_auf(0, 7, 3, -25.0, 5, QString());
    EXPECT_EQ(posten.monats_summen[0], 0.0);
    EXPECT_EQ(posten.untertypsummen[1][5], 25.0);
    EXPECT_EQ(d->haushaltn[0]->monats_summen[5], 0.0);
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
}

// The stored sum is never converted there and back: only the booked amount is.
TEST_F(Laufend, AddierenInEigenerWaehrungBleibtGenau)
{
    d->haushaltn[4]->monats_summen[2] = 0.1;
    // The lower-case code counts as the home currency too: 0.1 + 1000 * 0.001 = 1.1.
    for (int i = 0; i < 1000; ++i)
        d->addiere_hauskont(KD::k_haus, 4, 2, 0.001, QStringLiteral("eur"));
    EXPECT_NEAR(d->haushaltn[4]->monats_summen[2], 1.1, 1e-9);
}

TEST_F(Laufend, FalscheNummerZeigtLeseUndSchreibfehler)
{
    // Adding means reading the old sum and then writing the new one. Item 40 does not exist, so
    // both steps report an error, in that order; the second text ends with slot 1 and item 40.
    d->addiere_hauskont(KD::k_haus, 40, 1, 5.0, QString());
    ASSERT_EQ(meldungen.dialoge.size(), 2);
    EXPECT_TRUE(meldungen.dialoge[0].text.contains(QStringLiteral("monat_out_bin")));
    EXPECT_TRUE(meldungen.dialoge[1].text.endsWith(QStringLiteral("monat_in_bin oder Überschreitung der Grenzen!! 1 40")));
}

TEST_F(Laufend, Bilanzsumme)
{
    d->aktuelles_jul_datum = 100;
    tage(1)[100] = 100.0;
    tage(2)[100] = 30.0;
    tage(1)[60] = 10.0;
    // Accounts without a balance mark do not count, so the sum is 0 although both have money.
    EXPECT_EQ(d->erstelle_bilanzsumme_monat(0, QString()), 0.0);
    d->konton[1]->bilanz_konto = 1;
    d->konton[2]->bilanz_konto = 2;
    // For month 0 the balance of the current day counts, here day 100. Only the account marked 1
    // enters the sum: 100, not 130. For month 2 the 10 stored under day 60 does not show up.
    EXPECT_EQ(d->erstelle_bilanzsumme_monat(0, QString()), 100.0);
    EXPECT_EQ(d->erstelle_bilanzsumme_monat(2, QStringLiteral("EUR")), 0.0);
    KD::anzeige_waehrung = QStringLiteral("EUR");
    d->erstelle_bilanzsumme();
    EXPECT_EQ(d->bilanzsumme, 100.0);
}

TEST_F(Laufend, PlanzeileUebernehmen)
{
    // value 100.00 and 20.50 for March, as hexadecimal-comma numbers with two decimals
    const QString tab = QStringLiteral("\t");
    // An expense line as the plan writer writes it: negative amounts.
    auto reihe = [&](const QString& maerz) {
        // Field 0 is the sum and fields 1 to 12 are the months, hence index 3 for March. "-200" is
        // zero with two decimals.
        QStringList w(13, QStringLiteral("-200"));
        w[3] = maerz;
        return w.join(tab) + tab;
    };
    const int nr = d->haushaltn[3]->nr;
    // The first digit gives the number of decimals, and the rest is hexadecimal: "-26400" is
    // -100.00 from 64 and 00, "-21432" is -20.50 from 14 and 32. Both blocks add up to -120.50 in
    // slot 13 + 3 = 16.
    const QString zeile = QStringLiteral("P\t0\t%1\tName\tEUR\t0\t").arg(nr) + QChar(7) + reihe(QStringLiteral("-26400"))
                          + QChar(7) + reihe(QStringLiteral("-21432")) + QChar(7);
    d->uebernehme_planungssummen(zeile);
    EXPECT_DOUBLE_EQ(d->haushaltn[3]->monats_summen[16], -120.50);
    // The sum slot takes field 0 of the line, which is zero here. It follows the months only once
    // plansummen_berechnen runs; with month 0 that sum is empty again.
    EXPECT_EQ(d->haushaltn[3]->monats_summen[13], 0.0);
    EXPECT_EQ(d->haushaltn[3]->planungs_summen, zeile);
    EXPECT_TRUE(d->speicher_flag);

    d->aktueller_monat = 3;
    d->plansummen_berechnen();
    EXPECT_DOUBLE_EQ(d->haushaltn[3]->monats_summen[13], -120.50);
    d->aktueller_monat = 0;
    d->plansummen_berechnen();
    EXPECT_EQ(d->haushaltn[3]->monats_summen[13], 0.0);
}

TEST_F(Laufend, PlanzeileNachIndexOderUnbekannt)
{
    const QString leer = QString(QChar(7)) + QStringLiteral("+26400\t") + QChar(7) + QChar(7);
    // A number of 0 marks a sum line, whose item is found by the index in the field before. Its
    // first value goes straight into slot 13.
    d->uebernehme_planungssummen(QStringLiteral("P\t1\t0\tEinnahmen\tEUR\t1\t") + leer);
    EXPECT_DOUBLE_EQ(d->haushaltn[1]->monats_summen[13], 100.0);
    // A sum line names item 0 or 1 only: a damaged one never lands on a household item.
    d->uebernehme_planungssummen(QStringLiteral("P\t5\t0\tGesamt\tEUR\t0\t") + leer);
    EXPECT_EQ(d->haushaltn[5]->monats_summen[13], 0.0);

    d->speicher_flag = false;
    // No item has the number 999, so the line is dropped and the set stays unchanged.
    d->uebernehme_planungssummen(QStringLiteral("P\t0\t999\tx\tEUR\t0\t") + leer);
    EXPECT_FALSE(d->speicher_flag);
    d->plandaten_in(4, QStringLiteral("frei"));
    EXPECT_FALSE(d->speicher_flag);
    EXPECT_EQ(d->plandaten_out(4), QStringLiteral("frei"));
}

} // namespace

namespace {

// Adds a foreign currency whose rate is easy to check: one euro is two dollars, so dollar amounts
// are halved when stored and doubled when read.
struct Fremdwaehrung : Laufend {
    void SetUp() override
    {
        Laufend::SetUp();
        Felder_dim::e_landes_waehrung = QStringLiteral("EUR");
        Felder_dim::lade_flag = true;
        for (auto [code, art, kurs] : {std::tuple{"EUR", 1, 1.0}, std::tuple{"USD", 0, 2.0}}) {
            auto w = std::make_unique<waehrungs_daten>();
            w->wkn = QString::fromLatin1(code);
            w->landeswaehrung = art;
            w->aktueller_umrechnungskurs = kurs;
            Felder_dim::waehrungen.push_back(std::move(w));
        }
    }
    void TearDown() override { Felder_dim::waehrungen.clear(); }
};

TEST_F(Fremdwaehrung, LesenUndSchreibenRechnenUm)
{
    d->haushaltn[2]->monats_summen[1] = 100.0;
    EXPECT_DOUBLE_EQ(d->monat_out_bin(KD::k_haus, 2, 1, QStringLiteral("USD")), 200.0);
    EXPECT_EQ(d->monat_out(KD::k_haus, 2, 1, QStringLiteral("usd")), QStringLiteral("200.00"));
    d->monat_in_bin(KD::k_haus, 2, 4, QStringLiteral("USD"), 10.0);
    EXPECT_DOUBLE_EQ(d->haushaltn[2]->monats_summen[4], 5.0);
    // A mileage is not money: in this slot the 10 is stored as it is, whatever currency is passed.
    d->monat_in_bin(KD::k_haus, 2, KD::k_pos_haus_km_stand_gesamt, QStringLiteral("USD"), 10.0);
    EXPECT_DOUBLE_EQ(d->haushaltn[2]->km_gesamt, 10.0);
}

TEST_F(Fremdwaehrung, PlanzeileAusIhrerWaehrung)
{
    // Old lines carry a currency number: 0 the home currency, else the former one.
    Felder_dim::e_ex_eurowaehrung = QStringLiteral("USD");
    const QString reihe = QStringLiteral("-26400\t") + QChar(7) + QChar(7);
    const int nr = d->haushaltn[2]->nr;
    // The same -100.00 is taken over three times: as the former currency by number 1, as the home
    // currency by number 0 and as a dollar code. Each line replaces the previous plan value and
    // does not add to it: -50, -100, -50.
    d->uebernehme_planungssummen(QStringLiteral("P\t0\t%1\tx\t1\t0\t").arg(nr) + QChar(7) + reihe);
    EXPECT_DOUBLE_EQ(d->haushaltn[2]->monats_summen[13], -50.0);
    d->uebernehme_planungssummen(QStringLiteral("P\t0\t%1\tx\t0\t0\t").arg(nr) + QChar(7) + reihe);
    EXPECT_DOUBLE_EQ(d->haushaltn[2]->monats_summen[13], -100.0);
    d->uebernehme_planungssummen(QStringLiteral("P\t0\t%1\tx\tUSD\t0\t").arg(nr) + QChar(7) + reihe);
    EXPECT_DOUBLE_EQ(d->haushaltn[2]->monats_summen[13], -50.0);
}

// Adding foreign amounts converts only the amount; the stored sum does not drift.
TEST_F(Fremdwaehrung, AddierenOhneDrift)
{
    d->haushaltn[2]->monats_summen[1] = 0.01;
    // Each 0.02 dollars is 0.01 euros, so 100 additions to 0.01 give 1.01.
    for (int i = 0; i < 100; ++i)
        d->addiere_hauskont(KD::k_haus, 2, 1, 0.02, QStringLiteral("USD"));
    EXPECT_NEAR(d->haushaltn[2]->monats_summen[1], 1.01, 1e-9);
}

} // namespace

namespace {

// Runs without the fixture and therefore has to reset the program state itself.
TEST(AktuellesDatum, GeladenesJahrGehtNichtUeberSeinEnde)
{
    programmzustand::zuruecksetzen();
    auto d = jahr_fixture::neues_jahr(1, 1, 2009);
    d->aktuelles_datum = 20091230;
    d->aktueller_monat = 12;
    // The requested day belongs to the next year, so the date stops at 31 December. That would be
    // day 11 * 30 + 31 = 361, but the day number is held at 360, the last valid index.
    d->aktuelles_datum_festlegen(QStringLiteral("20100101"), false);
    EXPECT_EQ(d->aktuelles_datum, 20091231);
    EXPECT_EQ(d->aktueller_monat, 12);
    EXPECT_EQ(d->aktuelles_jul_datum, 360);
}

} // namespace
