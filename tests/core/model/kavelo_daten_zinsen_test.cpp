// Sorted insertion, daily balances of a booking, interest calculation, interest take-over and
// the date-timer control.
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/model/datums_timer.h"
#include "core/model/hauptfenster_verbindung.h"
#include "core/program/arbeitsjahr_wechsel.h"
#include "jahr_fixture.h"

#include <numeric>

namespace {

namespace KD = Konstanten_definitionen;

// A working year 2009 (today 10 April, day 100) in slot 0 of the global year list.
struct Jahr : jahr_fixture::Test {
    // Not owned: the global list holds the year. The pointer stays valid when vorjahr() appends a
    // second entry, since the year itself does not move.
    KAVELO_daten* d = nullptr;
    void SetUp() override
    {
        jahr_fixture::Test::SetUp();
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->init(QStringLiteral("20090410"));
        Felder_dim::aktuelles_jahr = QStringLiteral("2009");
        Konstanten_definitionen::Definitionen();
        // The year has to sit in the global list, because the interest calculation finds the
        // previous year there when vorjahr() has appended one.
        Felder_dim::haushalts_daten.push_back(jahr_fixture::neues_jahr(3, 3));
        d = Felder_dim::haushalts_daten[0].get();
        d->aktuelles_datum = 20090410;
        // Interest days count 30 to a month: 10 April is 3 * 30 + 10 = 100, and 30 December is
        // 360.
        d->aktuelles_jul_datum = 100;
        d->letztes_jul_datum = 100;
        d->aktueller_monat = 4;
        for (auto& k : d->konton)
            if (k)
                k->kontohaus_art = 1;
        d->speicher_flag = false;
    }
    Konto_haushaltsdaten& konto(int p, KAVELO_daten* j = nullptr)
    {
        return *(j ? j : d)->konton[static_cast<std::size_t>(p)];
    }
    // Entry 0 is the record a new account gets. Household items may have none, so this is meant
    // for accounts.
    zinsdaten& zins(int p, KAVELO_daten* j = nullptr) { return konto(p, j).zinsen[0]; }
    // One balance per interest day: entry 0 is the opening of the year, entries 1 to 360 the close
    // of that day.
    std::vector<double>& tage(int p, KAVELO_daten* j = nullptr) { return zins(p, j).zinssummen; }
    static buchungs_zeiger buchung(int datum, std::int64_t nr = 0)
    {
        auto b = neue_buchung();
        b->datum = datum;
        b->datensatz_nummer = nr;
        return b;
    }
    std::vector<int> daten() const
    {
        std::vector<int> v;
        for (const auto& b : d->index_feld)
            v.push_back(b->datum);
        return v;
    }
};

// ---- interest record ----

TEST_F(Jahr, ZinsdatensatzEinesNeuenKontos)
{
    const int p = d->neues_daten_item(KD::k_konto);
    const Konto_haushaltsdaten& k = konto(p);
    ASSERT_EQ(k.zinsen.size(), 1u);
    const zinsdaten& z = k.zinsen[0];
    // 361 is the opening balance plus 360 days, 13 the total in entry 0 plus twelve months, 3 the
    // interest levels.
    EXPECT_EQ(z.zinssummen, std::vector<double>(361, 0.0));
    EXPECT_EQ(z.negative_zinssummen, std::vector<double>(13, 0.0));
    EXPECT_EQ(z.positive_zinssummen, std::vector<double>(13, 0.0));
    EXPECT_EQ(z.zinssatz, std::vector<double>(3, 0.0));
    EXPECT_EQ(z.zins_flag, std::vector<int>(3, 0));
    EXPECT_TRUE(d->haushaltn[2]->zinsen.empty());

    zins(p).zinssummen[0] = 1.5;
    zins(p).zinssummen[360] = 2.5;
    zins(p).negative_zinssummen[12] = -3.0;
    zins(p).positive_zinssummen[1] = 4.0;
    // The same values read through field numbers. Field 25 is the last debit month and field 27
    // the first credit month, so a shifted boundary between the two blocks would show.
    EXPECT_EQ(d->monat_out_bin(KD::k_konto, p, KD::k_pos_kto_zinssumen, QString()), 1.5);
    EXPECT_EQ(d->monat_out_bin(KD::k_konto, p, KD::k_pos_kto_zinssumen + 360, QString()), 2.5);
    EXPECT_EQ(d->monat_out_bin(KD::k_konto, p, 25, QString()), -3.0);
    EXPECT_EQ(d->monat_out_bin(KD::k_konto, p, 27, QString()), 4.0);
}

// ---- sorted insertion ----

using Einsortieren = Jahr;

TEST_F(Einsortieren, ErsteBuchungUndMonatsTabelle)
{
    auto b = buchung(20090315);
    EXPECT_EQ(d->sortiere_daten_satz_ein(b, Einsortierung::geaendert), 0);
    // Entry 0 counts the whole list, entry k from 1 to 12 the bookings dated before month k. One
    // booking in March therefore leaves entries 1 to 3 at 0 and sets 4 to 12 to 1.
    EXPECT_EQ(d->monats_index, (std::vector<int>{1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(b->daten_gueltig);
    EXPECT_TRUE(d->speicher_flag);
    // The number is made of the year, three digits for the day and five for a counter, here
    // 200907400001. The day is the calendar one, 31 + 28 + 15 = 74, not day 75 of the 30-day
    // months used for interest.
    EXPECT_EQ(b->datensatz_nummer, (2009LL * 1000 + 74) * 100000 + 1);
    EXPECT_EQ(d->naechste_buchungsnr, 1);
}

TEST_F(Einsortieren, PositionNachDatumUndGleichstand)
{
    std::vector<buchungs_zeiger> feb;
    for (int i = 0; i < 3; ++i) {
        feb.push_back(buchung(20090201, 100000000 + i));
        d->sortiere_daten_satz_ein(feb.back(), Einsortierung::geladen);
    }
    auto vierte = buchung(20090201, 100000010);
    const std::vector<int> vorher = d->monats_index;
    EXPECT_EQ(d->sortiere_daten_satz_ein(vierte, Einsortierung::geladen), 3);
    // A February booking lies before March and the later months, so entries 3 to 12 grow by one,
    // and so does the total.
    for (int k = 0; k <= 12; ++k)
        EXPECT_EQ(d->monats_index[k], vorher[k] + (k == 0 || k >= 3 ? 1 : 0)) << k;
    EXPECT_FALSE(d->speicher_flag); // marker 0 (the loader)

    EXPECT_EQ(d->sortiere_daten_satz_ein(buchung(20090105, 100000011), Einsortierung::geladen), 0);
    EXPECT_FALSE(d->speicher_flag);
    EXPECT_EQ(d->sortiere_daten_satz_ein(buchung(20091224, 100000012), Einsortierung::geaendert), 5);
    EXPECT_EQ(d->index_feld[4], vierte);
    EXPECT_EQ(daten(), (std::vector<int>{20090105, 20090201, 20090201, 20090201, 20090201, 20091224}));

    // Month digits 00 raise every month entry, 13 none.
    const std::vector<int> mi = d->monats_index;
    d->sortiere_daten_satz_ein(buchung(20090005, 100000013), Einsortierung::geladen);
    EXPECT_EQ(d->monats_index[1], mi[1] + 1);
    EXPECT_EQ(d->monats_index[12], mi[12] + 1);
    const std::vector<int> mj = d->monats_index;
    d->sortiere_daten_satz_ein(buchung(20091305, 100000014), Einsortierung::geladen);
    EXPECT_EQ(d->monats_index[12], mj[12]);
    EXPECT_EQ(d->monats_index[0], mj[0] + 1);
}

TEST_F(Einsortieren, NummernUndAbgelehntesDatum)
{
    struct Fall {
        std::int64_t nr;
        bool neu;
    };
    // The border lies between 99991332 and 99991333: the lower number is replaced by a new one,
    // the higher is kept. Tests that want to keep their numbers therefore start at 100000000.
    for (const Fall f : {Fall{99991333, false}, Fall{99991332, true}, Fall{-5, true}, Fall{0, true}}) {
        auto b = buchung(20090301, f.nr);
        d->sortiere_daten_satz_ein(b, Einsortierung::geladen);
        EXPECT_EQ(b->datensatz_nummer != f.nr, f.neu) << f.nr;
    }
    // Date 0 is refused with -1 and leaves no trace: the list, the booking's number and the save
    // flag stay as they were.
    auto null = buchung(0);
    const auto liste = d->index_feld;
    d->speicher_flag = false;
    EXPECT_EQ(d->sortiere_daten_satz_ein(null, Einsortierung::geaendert), -1);
    EXPECT_EQ(d->index_feld, liste);
    EXPECT_EQ(null->datensatz_nummer, 0);
    EXPECT_FALSE(d->speicher_flag);
}

TEST_F(Einsortieren, StellvertreterJahrUndFalscheTabelle)
{
    d->gueltiges_jahr = -2009;
    d->sortiere_daten_satz_ein(buchung(20090301, 100000000), Einsortierung::geladen);
    EXPECT_EQ(d->gueltiges_jahr, 2009);
    d->sortiere_daten_satz_ein(buchung(20090401, 100000001), Einsortierung::geladen);
    // A month table that lost count: rebuilt from the list, the bookings stay.
    d->monats_index.assign(13, 0);
    EXPECT_EQ(d->sortiere_daten_satz_ein(buchung(20090315, 100000002), Einsortierung::geladen), 1);
    EXPECT_EQ(daten(), (std::vector<int>{20090301, 20090315, 20090401}));
    // Three bookings in all, none before March, two before April and three before May and each
    // later month.
    EXPECT_EQ(d->monats_index, (std::vector<int>{3, 0, 0, 0, 2, 3, 3, 3, 3, 3, 3, 3, 3}));
}

TEST_F(Einsortieren, VieleBuchungenInDatumsfolge)
{
    // The month climbs with i while the day swings between 1 and 3 (i % 28 / 10 + 1). Within a
    // month the bookings thus do not arrive in date order, and many share a date.
    for (int i = 0; i < 5000; ++i)
        d->sortiere_daten_satz_ein(buchung(20090000 + (i * 12 / 5000 + 1) * 100 + i % 28 / 10 + 1, 100000000 + i), Einsortierung::geladen);
    const std::vector<int> v = daten();
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
    EXPECT_EQ(d->monats_index[0], 5000);
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(d->monats_index[k], std::count_if(v.begin(), v.end(), [k](int x) { return (x / 100) % 100 < k; }));
}

// ---- daily balances ----

using Tagesstand = Jahr;

TEST_F(Tagesstand, BuchungBisZumHorizont)
{
    // 5 March is day 65, so the amount enters there and not a day earlier. It is carried to day
    // 162, 62 days past today's day 100; later days stay 0.
    d->zinsdaten_uebernahme(1, 50.0, 20090305, QString(), 0);
    EXPECT_EQ(tage(1)[64], 0.0);
    EXPECT_EQ(tage(1)[65], 50.0);
    EXPECT_EQ(tage(1)[162], 50.0);
    EXPECT_EQ(tage(1)[163], 0.0);
    // The months from the booking's up to the current one, April, carry the balance. Entry 0 is
    // the balance as of the current month.
    EXPECT_EQ(konto(1).monats_summen[2], 0.0);
    EXPECT_EQ(konto(1).monats_summen[3], 50.0);
    EXPECT_EQ(konto(1).monats_summen[4], 50.0);
    EXPECT_EQ(konto(1).monats_summen[0], 50.0);
    EXPECT_EQ(konto(1).summe_jahres_gutschriften, 50.0);
    EXPECT_EQ(konto(1).summe_aller_gutschriften, 50.0);
    EXPECT_TRUE(d->speicher_flag);

    d->zinsdaten_uebernahme(1, -20.0, 20090531, QString(), 0); // the 31st counts as the 30th
    EXPECT_EQ(tage(1)[149], 50.0);
    EXPECT_EQ(tage(1)[150], 30.0);
    EXPECT_EQ(konto(1).summe_jahres_lastschriften, -20.0);
    EXPECT_EQ(konto(1).monats_summen[0], 50.0); // May lies after the current month

    d->zinsdaten_uebernahme(1, 7.0, 20081231, QString(), 0); // previous year: from the opening on
    EXPECT_EQ(tage(1)[0], 7.0);
    EXPECT_EQ(tage(1)[162], 37.0);
    EXPECT_EQ(konto(1).monats_summen[1], 7.0);

    // 20 November is day 320. Here 62 days ahead would lie past the year, so the balance runs to
    // the last entry, 360.
    d->aktuelles_jul_datum = 320;
    d->aktueller_monat = 11;
    d->zinsdaten_uebernahme(2, 1.0, 20091120, QString(), 0);
    EXPECT_EQ(tage(2)[319], 0.0);
    EXPECT_EQ(tage(2)[320], 1.0);
    EXPECT_EQ(tage(2)[360], 1.0);
}

TEST_F(Tagesstand, ZinsbuchungUndNurTagesstand)
{
    // The last argument 1 marks an interest booking: it moves the daily balance but not the credit
    // and debit totals. The amount 0 that follows changes nothing.
    d->zinsdaten_uebernahme(1, 5.0, 20090410, QString(), 1);
    d->zinsdaten_uebernahme(1, 0.0, 20090410, QString(), 0);
    EXPECT_EQ(tage(1)[100], 5.0);
    EXPECT_EQ(konto(1).summe_jahres_gutschriften + konto(1).summe_jahres_lastschriften +
                  konto(1).summe_aller_gutschriften + konto(1).summe_aller_lastschriften,
              0.0);
    d->speicher_flag = false;
    // A negative account number changes today's balance alone. The date is not needed, the sum
    // over the days shows that no other day moved, and the year is not marked for saving.
    d->zinsdaten_uebernahme(-3, 100.0, 0, QString(), 0);
    EXPECT_EQ(tage(3)[100], 100.0);
    EXPECT_EQ(std::accumulate(tage(3).begin(), tage(3).end(), 0.0), 100.0);
    EXPECT_FALSE(d->speicher_flag);
    // A day outside 0 to 360 falls back to today's; 0 is in range and gives the opening balance.
    EXPECT_EQ(d->aktueller_tages_kontostand(3, -1), QStringLiteral("100.00"));
    EXPECT_EQ(d->aktueller_tages_kontostand(3, 400), QStringLiteral("100.00"));
    EXPECT_EQ(d->aktueller_tages_kontostand(3, 0), QStringLiteral("0.00"));
}

TEST_F(Tagesstand, RuecknahmeStelltSummenWiederHer)
{
    d->zinsdaten_uebernahme(1, 50.0, 20090305, QString(), 0);
    d->zinsdaten_uebernahme(1, -20.0, 20090306, QString(), 0);
    // The last argument says that a booking is taken back. The amount comes with the opposite sign
    // and must leave the total it went into: -50 lowers the credits from 50 to 0, where a plain
    // booking of -50 would go to the debits.
    d->zinsdaten_uebernahme(1, -50.0, 20090305, QString(), 0, true);
    d->zinsdaten_uebernahme(1, 20.0, 20090306, QString(), 0, true);
    EXPECT_EQ(tage(1), std::vector<double>(361, 0.0));
    EXPECT_EQ(konto(1).summe_jahres_gutschriften, 0.0);
    EXPECT_EQ(konto(1).summe_jahres_lastschriften, 0.0);
    EXPECT_EQ(konto(1).summe_aller_gutschriften, 0.0);
    EXPECT_EQ(konto(1).summe_aller_lastschriften, 0.0);
}

TEST_F(Tagesstand, BetragFuerZinsberechnungMitVierteljahr)
{
    // zins_periode is the number of interest steps a year: 360 daily, 12 monthly, 4 quarterly. For
    // the quarterly account the movement since the last interest date is also kept in
    // zinsberechnungs_betrag; for the monthly one it is not.
    zins(1).zins_periode = 4;
    zins(1).voriges_zinsdatum = 20081230;
    zins(2).zins_periode = 12;
    zins(2).voriges_zinsdatum = 20081230;
    d->zinsdaten_uebernahme(1, 10.0, 20090401, QString(), 0);
    d->zinsdaten_uebernahme(2, 10.0, 20090401, QString(), 0);
    EXPECT_EQ(zins(1).zinsberechnungs_betrag, 10.0);
    EXPECT_EQ(zins(2).zinsberechnungs_betrag, 0.0);
}

// ---- interest ----

struct Zinsen : Jahr {
    // Level i (0-2): kind 1 credit / 0 debit, limit, rate in percent.
    void stufe(int p, int i, int art, double grenze, double satz)
    {
        zins(p).zins_flag[static_cast<std::size_t>(i)] = art;
        zins(p).zinsstufen_summen[static_cast<std::size_t>(i)] = grenze;
        zins(p).zinssatz[static_cast<std::size_t>(i)] = satz;
    }
    void stand(int p, double wert, KAVELO_daten* j = nullptr) { tage(p, j).assign(361, wert); }
    double haben(int p) { return zins(p).berechnete_habens_zinsen; }
    double soll(int p) { return zins(p).berechnete_soll_zinsen; }
    KAVELO_daten* vorjahr()
    {
        Felder_dim::haushalts_daten.push_back(jahr_fixture::neues_jahr(3, 3, 2008));
        KAVELO_daten* v = Felder_dim::haushalts_daten[1].get();
        // A finished year: day 360 is its last, so its balances count up to the end.
        v->aktuelles_jul_datum = 360;
        return v;
    }
};

TEST_F(Zinsen, Zinssatz)
{
    stufe(1, 0, 1, 0, 1.0);
    stufe(1, 1, 1, 1000, 2.0);
    stufe(1, 2, 0, 0, 9.0);
    struct Fall {
        double stand, satz;
    };
    // A level applies from its limit on: 1000 gets 2 percent, 999.99 still 1. Balance 0 takes the
    // debit rate, although the first credit limit is 0.
    for (const Fall f : {Fall{999.99, 1.0}, Fall{1000, 2.0}, Fall{5000, 2.0}, Fall{0, 9.0}, Fall{-5, 9.0}})
        EXPECT_EQ(d->bestimme_zinssatz(1, f.stand), f.satz) << f.stand;
    // Equal limits: the first level keeps precedence; a later lower limit still overrides.
    stufe(2, 0, 1, 100, 3.0);
    stufe(2, 1, 1, 100, 4.0);
    EXPECT_EQ(d->bestimme_zinssatz(2, 200), 3.0);
    stufe(2, 1, 1, 50, 4.0);
    EXPECT_EQ(d->bestimme_zinssatz(2, 200), 4.0);
    EXPECT_EQ(d->bestimme_zinssatz(2, -200), 0.0); // no debit level
}

TEST_F(Zinsen, BerechnungUeberEineStrecke)
{
    struct Fall {
        int periode, von, bis;
        double erwartet;
    };
    // Interest is balance * percent * days / 36000 with 30-day months, so 30 February is a valid
    // date, day 60. The first case gives 1000 * 3 * 30 / 36000 = 2.50. In the third, 15 March is
    // day 75, and the started month counts 15 of its 30 days.
    const Fall faelle[] = {
        {360, 20090130, 20090230, 2.50}, // 30 days at 3 %
        {12, 20090130, 20090430, 7.50},  // 3 steps
        {12, 20090130, 20090315, 3.75},  // day 30 to 75: 45 days, the last step pro rata
        {4, 20090130, 20090430, 7.50},
        {12, 20090330, 20090330, 0.0},   // nothing to charge
    };
    stufe(1, 0, 1, 0, 3.0);
    stand(1, 1000);
    for (const Fall& f : faelle) {
        zins(1).zins_periode = f.periode;
        zins(1).voriges_zinsdatum = f.von;
        // A run replaces the results of the one before it. It leaves the start date alone, which
        // the runs after the loop build on.
        ASSERT_TRUE(d->zins_berechnung(1, f.bis, true));
        EXPECT_NEAR(haben(1), f.erwartet, 1e-9) << f.periode << " " << f.bis;
        EXPECT_EQ(soll(1), 0.0);
    }
    // End date 0: the current date (day 100).
    zins(1).zins_periode = 360;
    d->zins_berechnung(1, 0, false);
    EXPECT_NEAR(haben(1), 1000 * 3 * 10 / 36000.0, 1e-9); // 30 March to day 100

    // A debit balance goes to the debit side; a zero balance earns 0 on the credit side.
    stufe(1, 1, 0, 0, 12.0);
    stand(1, -600);
    d->zins_berechnung(1, 20090430, true);
    EXPECT_NEAR(soll(1), -600 * 12 * 30 / 36000.0, 1e-9);
    EXPECT_EQ(haben(1), 0.0);

    // Nothing to charge and nothing stale to clear: the year stays unchanged.
    d->zins_berechnung(1, 20090430, true);
    d->speicher_flag = false;
    // Start now equals end, so there is nothing to charge. The stored debit interest is emptied as
    // well, since clearing it in the run would be a change. The flag is reset after that write,
    // which may set it.
    zins(1).voriges_zinsdatum = 20090430;
    d->monat_in_bin(KD::k_konto, 1, KD::k_pos_kto_berechnete_soll_zinsen, QString(), 0.0);
    d->speicher_flag = false;
    d->zins_berechnung(1, 20090430, true);
    EXPECT_FALSE(d->speicher_flag);
}

TEST_F(Zinsen, LaeufeWechselnMitDemStand)
{
    stufe(1, 0, 1, 0, 3.6);
    zins(1).zins_periode = 360;
    zins(1).voriges_zinsdatum = 20090130;
    stand(1, 1000);
    // Day 46 is the first close at 2000. The closes of days 30 to 45 earn at 1000 and those of
    // days 46 to 59 at 2000, together 44000 * 3.6 / 36000 = 4.40.
    for (int t = 46; t <= 360; ++t)
        tage(1)[static_cast<std::size_t>(t)] = 2000;
    d->zins_berechnung(1, 20090230, true);
    // A day's closing balance earns from the next day on: 16 days at 1000, 14 at 2000.
    EXPECT_NEAR(haben(1), (1000 * 16 + 2000 * 14) * 3.6 / 36000.0, 1e-9);
}

TEST_F(Zinsen, KeineZinsenUndAlteErgebnisseWeg)
{
    stufe(1, 0, 1, 0, 3.0);
    stand(1, 1000);
    zins(1).voriges_zinsdatum = 20090130;
    // A leftover result. A run that yields no interest has to clear it, here because of period 0
    // and below because of the kind of account.
    zins(1).berechnete_habens_zinsen = 9.0;
    zins(1).zins_periode = 0;
    EXPECT_TRUE(d->zins_berechnung(1, 20090430, true));
    EXPECT_EQ(haben(1), 0.0);
    zins(1).zins_periode = 12;
    konto(1).kontohaus_art = KD::k_zaehl_konto;
    zins(1).berechnete_habens_zinsen = 9.0;
    d->zins_berechnung(1, 20090430, true);
    EXPECT_EQ(haben(1), 0.0);
}

TEST_F(Zinsen, StreckeAusDemVorjahr)
{
    KAVELO_daten* v = vorjahr();
    stufe(1, 0, 1, 0, 3.6);
    stand(1, 1000, v);
    stand(1, 2000);
    zins(1).zins_periode = 360;
    zins(1).voriges_zinsdatum = 20081210; // day 340 of 2008
    // Days 340 to 360 of 2008 use that year's balances, the rest this year's: 60000 * 3.6 / 36000
    // = 6.
    d->zins_berechnung(1, 20090120, true);
    // 20 December days at 1000, 20 January days at 2000: 40 days in all.
    EXPECT_NEAR(haben(1), (1000 * 20 + 2000 * 20) * 3.6 / 36000.0, 1e-9);
    EXPECT_EQ(d->voriges_jahr, v);

    // Quarterly from 30 December: one step of 90 days at the opening balance.
    zins(1).zins_periode = 4;
    // 30 December is the last interest day of 2008, so this year's opening balance is the one that
    // earns: 2000 * 3.6 * 90 / 36000 = 18.
    zins(1).voriges_zinsdatum = 20081230;
    d->zins_berechnung(1, 20090330, true);
    EXPECT_NEAR(haben(1), 2000 * 3.6 * 90 / 36000.0, 1e-9);

    // A stretch that ends in the previous year stops there.
    zins(1).zins_periode = 12;
    zins(1).voriges_zinsdatum = 20081030;
    d->zins_berechnung(1, 20081130, true);
    EXPECT_NEAR(haben(1), 1000 * 3.6 * 30 / 36000.0, 1e-9);

    // Two years back: the previous year from its start.
    zins(1).voriges_zinsdatum = 20070630;
    // 2007 is not reached back to: 360 days at 1000 and 30 at 2000 give 42.
    d->zins_berechnung(1, 20090130, true);
    EXPECT_NEAR(haben(1), (1000 * 360 + 2000 * 30) * 3.6 / 36000.0, 1e-9);
}

TEST_F(Zinsen, OhneVorjahrNurDiesesJahr)
{
    stufe(1, 0, 1, 0, 3.6);
    stand(1, 1000);
    zins(1).zins_periode = 360;
    // Half of the 40 days lie in 2008. With no such year in the list they are dropped, and 1000 *
    // 3.6 * 20 / 36000 = 2 remains.
    zins(1).voriges_zinsdatum = 20081210;
    d->zins_berechnung(1, 20090120, true);
    EXPECT_NEAR(haben(1), 1000 * 3.6 * 20 / 36000.0, 1e-9);
}

// ---- take-over ----

struct Uebernahme : Zinsen {
    void SetUp() override
    {
        Zinsen::SetUp();
        // Makes the item an expense. Credit interest then lands on another sub type than the 5 set
        // below, which debit interest uses.
        d->haushaltn[2]->einnahme_posten = 0;
        stufe(1, 0, 1, 0, 3.6);
        stand(1, 1000);
        zins(1).haushaltstyp = d->haushaltn[2]->nr;
        zins(1).untertyp = 5;
        d->typanz_konto = 3;
    }
    std::vector<buchungs_zeiger> zinsbuchungen() const
    {
        std::vector<buchungs_zeiger> v;
        for (const auto& b : d->index_feld)
            if (b->zinsbuchungsflag == 1)
                v.push_back(b);
        return v;
    }
};

TEST_F(Uebernahme, NochNichtFaellig)
{
    zins(1).zins_periode = 12;
    zins(1).zins_datum = 20070130; // two years back: the calculation would load what it needs
    zins(1).voriges_zinsdatum = 20061230;
    zins(1).zins_uebernahme_datum = 20090430;
    // A negative value is a number of months, so -1 is monthly and -3 quarterly; 0 counts as
    // twelve months.
    zins(1).zins_uebernahme_periode = -1;
    // The date 0 stands for today, 10 April, while the take-over is due on the 30th. As nothing is
    // due, the old interest dates must stay untouched.
    d->zins_uebernahme_ueberpruefen(0, 0);
    EXPECT_TRUE(zinsbuchungen().empty());
    EXPECT_EQ(zins(1).zins_datum, 20070130);
    EXPECT_EQ(zins(1).voriges_zinsdatum, 20061230);
}

TEST_F(Uebernahme, TaeglichEineStreckeEineBuchung)
{
    zins(1).zins_periode = 360;
    zins(1).zins_datum = 20090315;
    zins(1).voriges_zinsdatum = 20090315;
    zins(1).zins_uebernahme_datum = 20090630;
    zins(1).zins_uebernahme_periode = -3;
    d->aktuelles_jul_datum = 360;
    d->zins_uebernahme_ueberpruefen(1, 20090701);
    const auto zb = zinsbuchungen();
    ASSERT_EQ(zb.size(), 1u);
    EXPECT_EQ(zb[0]->datum, 20090630);
    EXPECT_EQ(zb[0]->e_text, QStringLiteral("Habenszinsen"));
    EXPECT_EQ(zb[0]->vorzeichen, 0);
    EXPECT_EQ(zb[0]->betraege[0], 10.5); // 105 days at 3.6 % on 1000
    EXPECT_EQ(zb[0]->unter_typ, 3);      // credit interest on an expense item
    EXPECT_EQ(zb[0]->q_konto, konto(1).nr);
    // Both dates move on three months from the take-over, and the next stretch starts where this
    // one ended.
    EXPECT_EQ(zins(1).zins_datum, 20090930);
    EXPECT_EQ(zins(1).zins_uebernahme_datum, 20090930);
    EXPECT_EQ(zins(1).voriges_zinsdatum, 20090630);
    EXPECT_EQ(zins(1).ak_positiv_zinsen, 0.0);
    EXPECT_EQ(zins(1).positive_zinssummen[0], 10.5);
    EXPECT_EQ(zins(1).positive_zinssummen[6], 10.5);
    EXPECT_EQ(konto(1).summe_jahres_gutschriften, 0.0);
}

// Quarterly sampling with a monthly take-over charges every month once: each take-over
// books one month's interest, never a quarter's.
TEST_F(Uebernahme, VierteljahrMitMonatlicherUebernahme)
{
    zins(1).zins_periode = 4;
    zins(1).zins_datum = 20090430;
    zins(1).voriges_zinsdatum = 20090330;
    zins(1).zins_uebernahme_datum = 20090430;
    zins(1).zins_uebernahme_periode = -1;
    // With today at day 360 the booked interest reaches the balances of the later days, where the
    // next month's calculation reads it.
    d->aktuelles_jul_datum = 360;
    d->zins_uebernahme_ueberpruefen(1, 20090730);
    const auto zb = zinsbuchungen();
    ASSERT_EQ(zb.size(), 4u);
    // 30 days at 3.6 % each, on 1000 and then on the balance with the interest booked before.
    const double betraege[] = {3.00, 3.01, 3.02, 3.03};
    // The dates are the 30th of April to July. The rate is 0.3 percent a month: 1000 * 0.003 =
    // 3.00, then 1003 * 0.003 = 3.009, rounded to 3.01, and so on to 12.06 in total.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(zb[i]->datum, 20090430 + static_cast<int>(i) * 100);
        EXPECT_EQ(zb[i]->betraege[0], betraege[i]) << i;
    }
    EXPECT_EQ(zins(1).zins_uebernahme_datum, 20090830);
    EXPECT_DOUBLE_EQ(zins(1).positive_zinssummen[0], 12.06);
    EXPECT_DOUBLE_EQ(tage(1)[360], 1012.06);
}

TEST_F(Uebernahme, EinunddreissigsterDezemberUndLeereUebernahme)
{
    zins(1).zins_periode = 4;
    zins(1).zins_datum = 20091231;
    zins(1).voriges_zinsdatum = 20090930;
    zins(1).zins_uebernahme_datum = 20091231;
    zins(1).zins_uebernahme_periode = 0; // 12 months
    // The three fields describe the same day and are set together. 31 December counts as day 360,
    // like the 30th, on which the interest is then booked.
    d->aktuelles_datum = 20091231;
    d->aktuelles_jul_datum = 360;
    d->aktueller_monat = 12;
    d->zins_uebernahme_ueberpruefen(0, 0);
    auto zb = zinsbuchungen();
    ASSERT_EQ(zb.size(), 1u);
    EXPECT_EQ(zb[0]->datum, 20091230);
    EXPECT_EQ(zins(1).zins_uebernahme_datum, 20101231);

    // Both accumulated amounts 0: nothing booked, the date moves on.
    stand(1, 0);
    zins(1).zins_uebernahme_datum = 20090630;
    zins(1).zins_datum = 20090630;
    zins(1).voriges_zinsdatum = 20090330;
    d->zins_uebernahme_ueberpruefen(1, 20090701);
    EXPECT_EQ(zinsbuchungen().size(), 1u);
    EXPECT_EQ(zins(1).zins_uebernahme_datum, 20100630);
}

// The year brought to its own end, as a change of year brings it, books the interest taken over
// at its end once: not again where the year after it booked that interest into it already, which
// leaves the dates here as they were.
TEST_F(Uebernahme, DasJahresendeBuchtDieZinsenDesJahresEinmal)
{
    for (const bool vom_folgejahr : {false, true}) {
        SCOPED_TRACE(vom_folgejahr);
        // The bookings go, but the month table keeps its counts from the round before; the
        // insertion rebuilds a table that does not match the list.
        d->index_feld.clear();
        zins(1).zins_periode = 4;
        zins(1).zins_datum = 20091231;
        zins(1).voriges_zinsdatum = 20090930;
        zins(1).zins_uebernahme_datum = 20091231;
        zins(1).zins_uebernahme_periode = 0;
        stand(1, 1000);
        if (vom_folgejahr) {
            // The booking as the following year leaves it: flagged as interest, on this account,
            // dated 30 December. The amount fits the quarter, 1000 * 3.6 * 90 / 36000 = 9.
            auto b = buchung(20091230, 7);
            b->zinsbuchungsflag = 1;
            b->q_konto = konto(1).nr;
            b->betraege[0] = 9.0;
            d->sortiere_daten_satz_ein(b, Einsortierung::geladen);
        }
        // The result is true in the round that books the interest and false in the one where the
        // booking was already there.
        EXPECT_EQ(Arbeitsjahr_wechsel::vorjahr_abschliessen(*d), !vom_folgejahr);
        const auto zb = zinsbuchungen();
        ASSERT_EQ(zb.size(), 1u);
        EXPECT_EQ(zb[0]->datum, 20091230);
        EXPECT_EQ(zins(1).zins_uebernahme_datum, vom_folgejahr ? 20091231 : 20101231);
        EXPECT_EQ(d->aktuelles_datum, 20091231);
    }
}

TEST_F(Uebernahme, SollUndHabenGerundet)
{
    // The accumulated amounts are set directly, without a calculation. Debit interest is negative
    // here and in the monthly sums, but is booked as the positive 12.34 with sign 1.
    zins(1).ak_negativ_zinsen = -12.344;
    zins(1).ak_positiv_zinsen = 5.0;
    zins(1).zins_uebernahme_datum = 20090430;
    EXPECT_EQ(d->zins_uebernahme(1, 20090430, -1), 20090530);
    auto zb = zinsbuchungen();
    ASSERT_EQ(zb.size(), 2u);
    EXPECT_EQ(zb[0]->e_text, QStringLiteral("Sollzinsen"));
    EXPECT_EQ(zb[0]->vorzeichen, 1);
    EXPECT_EQ(zb[0]->betraege[0], 12.34);
    EXPECT_EQ(zb[0]->unter_typ, 5);
    EXPECT_EQ(zb[1]->e_text, QStringLiteral("Habenszinsen"));
    EXPECT_EQ(zb[1]->unter_typ, 3);
    EXPECT_EQ(zins(1).negative_zinssummen[4], -12.34);
    EXPECT_EQ(zins(1).positive_zinssummen[4], 5.0);
    // 30 April is day 120, and both bookings have entered its balance.
    EXPECT_EQ(tage(1)[120], 1000 - 12.34 + 5.0);
    // Below half a cent nothing is booked.
    zins(1).ak_positiv_zinsen = 0.004;
    d->zins_uebernahme(1, 20090530, -1);
    EXPECT_EQ(zinsbuchungen().size(), 2u);
}

TEST_F(Uebernahme, ZinsdatumZuAlt)
{
    zins(1).zins_periode = 12;
    // Three years before the working year is too old: the date is set to 0 and a dialog names the
    // account.
    zins(1).zins_datum = 20060130;
    zins(1).zins_uebernahme_datum = 20090130;
    zins(1).zins_uebernahme_periode = -1;
    zins(2).zins_periode = 12;
    zins(2).zins_datum = 20090130;
    zins(2).voriges_zinsdatum = 20081230;
    zins(2).zins_uebernahme_datum = 20090130;
    zins(2).zins_uebernahme_periode = -1;
    // SetUp equips account 1, so this one needs its own balance and rate. It earns 1000 * 3.6 * 30
    // / 36000 = 3.
    stand(2, 1000);
    stufe(2, 0, 1, 0, 3.6);
    d->konton[1]->namen[0] = QStringLiteral("Giro");
    d->zins_uebernahme_ueberpruefen(0, 20090201);
    EXPECT_EQ(zins(1).zins_datum, 0);
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_TRUE(meldungen.dialoge[0].text.startsWith(KD::fehler_text.value(11)));
    EXPECT_TRUE(meldungen.dialoge[0].text.contains(QStringLiteral("Giro")));
    EXPECT_EQ(zinsbuchungen().size(), 1u); // the next account goes on
}

TEST_F(Uebernahme, ZinssummenAufdatieren)
{
    zins(1).negative_zinssummen[3] = 10.0;
    zins(1).negative_zinssummen[0] = 100.0;
    zins(1).negative_gesamt_zinsen = 1000.0;
    // The amount is rounded to cents before it is added: 10 - 2.34 = 7.66. The last argument picks
    // the side, 1 for debit and 0 for credit.
    d->zinsen_aufdatieren(1, 3, -2.344, 1);
    EXPECT_DOUBLE_EQ(zins(1).negative_zinssummen[3], 7.66);
    EXPECT_DOUBLE_EQ(zins(1).negative_zinssummen[0], 97.66);
    EXPECT_DOUBLE_EQ(zins(1).negative_gesamt_zinsen, 997.66);
    d->zinsen_aufdatieren(1, 0, 1.0, 0); // before the year: the previous year's, all years only
    EXPECT_EQ(zins(1).positive_zinssummen[0], 0.0);
    EXPECT_EQ(zins(1).positive_gesamt_zinsen, 1.0);
}

// ---- date timer ----

struct Timer_fake : Datums_timer {
    // Starts in mode 0, which is stopped; mode 2 is repeating.
    int m = 0, p = 60000;
    int modus() const override { return m; }
    void setze_modus(int x) override { m = x; }
    int periode() const override { return p; }
    void setze_periode(int x) override { p = x; }
};

struct Fenster_fake : Hauptfenster_verbindung, Datums_pruefung_verbindung {
    // The one part with behaviour; the other overrides do nothing. It lives inside the window, so
    // d must not use its window pointer once the test has ended.
    Timer_fake timer;
    Datums_timer& datum_ueberpruefung() override { return timer; }
    void setze_speicher(KAVELO_daten*) override {}
    void posten_ins_fenster(const QString&) override {}
    void alles_loeschen() override {}
    void posten_im_fenster_aendern(int, int, bool) override {}
    void zeigen() override {}
    void verbergen() override {}
    void schliessen() override {}
    void neu_zeichnen() override {}
    bool eingabe_offen() const override { return false; }
    void eingabe_zuklappen() override {}
    void eingabe_dreieck_sichtbar(bool) override {}
    void eingabe_knopf_aktiv(bool) override {}
    void aendere_haushaltssummen_anzeige(int, bool) override {}
};

TEST_F(Jahr, DatumsTimer)
{
    Fenster_fake f;
    d->haupt_window = &f;
    d->starte_timer();
    EXPECT_EQ(f.timer.m, 2);
    EXPECT_EQ(f.timer.p, 60000);
    // The flag shortens the period to 10, but it takes effect when a stopped timer starts again,
    // not while it runs.
    d->dauer_speicher_flag = true;
    d->starte_timer(); // already repeating: nothing changes
    EXPECT_EQ(f.timer.p, 60000);
    d->stoppe_timer();
    EXPECT_EQ(f.timer.m, 0);
    d->starte_timer();
    EXPECT_EQ(f.timer.m, 2);
    EXPECT_EQ(f.timer.p, 10);
    // Two editing windows: the first one's close does not restart the timer.
    d->stoppe_timer();
    // timer_stopps counts the stops: two here, one left after the first start, and the timer runs
    // again when the second start brings the count to 0.
    d->stoppe_timer();
    d->starte_timer();
    EXPECT_EQ(f.timer.m, 0);
    d->starte_timer();
    EXPECT_EQ(f.timer.m, 2);
    // Without a main window there is no timer; the count still moves.
    d->haupt_window = nullptr;
    d->stoppe_timer();
    // Stops and starts have to stay paired without a window as well, or a leftover stop would hold
    // back the timer of a window attached later.
    EXPECT_EQ(d->timer_stopps, 1);
    d->starte_timer();
    EXPECT_EQ(d->timer_stopps, 0);
}

} // namespace
