// The main window's timers: the date check, the automatic-saving countdown and the listing
// refresh.
#include "core/base/dienstprogramme_datum.h"
#include "core/model/datums_timer.h"
#include "core/model/fensterbearbeitung.h"
#include "core/program/hauptfenster_timer.h"
#include "support/fortschritt_fake.h"
#include "support/waehrungs_fixture.h"

namespace {

namespace HT = Hauptfenster_timer;

struct Timer_fake final : Datums_timer {
    int m = aus, p = 60000;
    int modus() const override { return m; }
    void setze_modus(int x) override { m = x; }
    int periode() const override { return p; }
    void setze_periode(int x) override { p = x; }
};

// All three calls go into one list, so comparing it with a single expected entry also proves that
// the other two did not happen.
struct Anzeige_fake final : HT::Datums_anzeige {
    QStringList aufrufe;
    void jahreswechsel_warten(bool an) override { aufrufe << QStringLiteral("warten:%1").arg(an); }
    void arbeitsjahr_uebernehmen(KAVELO_daten& j) override { aufrufe << QString::number(j.gueltiges_jahr); }
    void kontodatum_zeigen(const QString& d) override { aufrufe << d; }
};

struct Datumspruefung : waehrungs_fixture::Test {
    Timer_fake timer;
    Anzeige_fake anzeige;
    // Puts the working year on a given day. For 20230228 the division gives 2023 and a range from
    // 20230000 to 20231231; the lower end lies below every real date of the year.
    KAVELO_daten& jahr_am(int datum)
    {
        KAVELO_daten& j = arbeitsjahr();
        j.gueltiges_jahr = datum / 10000;
        j.min_datum = j.gueltiges_jahr * 10000;
        j.max_datum = j.gueltiges_jahr * 10000 + 1231;
        j.aktuelles_datum = datum;
        j.aktuelles_jul_datum = Dienstprogramme::berechne_jul_zinsdatum(datum);
        return j;
    }
};

TEST_F(Datumspruefung, MonthEndOfACommonYear)
{
    Felder_dim::eingabe_sperre_flag = false;
    KAVELO_daten& j = jahr_am(20230228);
    // Interest days count 30 to a month: 30 + 28 = 58. The first of March is 60 + 1 = 61, so this
    // one calendar day moves the count by 3.
    EXPECT_EQ(j.aktuelles_jul_datum, 58);
    // The check takes this text as today's date, which keeps the test independent of the clock.
    HT::pruef_datum = "20230301";
    HT::datum_ueberpruefung(anzeige, timer);
    EXPECT_EQ(j.aktuelles_datum, 20230301);
    EXPECT_EQ(j.aktuelles_jul_datum, 61);
    EXPECT_EQ(Felder_dim::m_aktuelles_datum, 20230301);
    EXPECT_EQ(anzeige.aufrufe, QStringList({"01.03.2023"}));
    EXPECT_EQ(timer.p, 60000);
    // The check left a period of 60000 alone; a period of 10 is replaced by 6000, here on a second
    // run with an unchanged date.
    timer.p = 10;
    HT::datum_ueberpruefung(anzeige, timer);
    EXPECT_EQ(timer.p, 6000);
}

TEST_F(Datumspruefung, The31stCarriesNothing)
{
    KAVELO_daten& j = jahr_am(20230130);
    Felder_dim::m_aktuelles_datum = 20230130;
    HT::pruef_datum = "20230131";
    HT::datum_ueberpruefung(anzeige, timer);
    EXPECT_EQ(j.aktuelles_datum, 20230131);
    // Only the year's own date moves on to the 31st; the shared date stays on the 30th.
    EXPECT_EQ(Felder_dim::m_aktuelles_datum, 20230130);
    EXPECT_TRUE(anzeige.aufrufe.isEmpty());
}

TEST_F(Datumspruefung, ClockSetBackChangesNothing)
{
    KAVELO_daten& j = jahr_am(20240315);
    HT::pruef_datum = "20230601";
    HT::datum_ueberpruefung(anzeige, timer);
    EXPECT_EQ(j.aktuelles_datum, 20240315);
    EXPECT_TRUE(anzeige.aufrufe.isEmpty());
}

struct Auflistung_fake final : Fensterbearbeitung::Auflistungs_fenster {
    int nr, jahr, typ, gemacht = 0;
    bool werfen = false;
    mutable int beschaeftigt_ticks = 0;  // answers busy this many times
    Auflistung_fake(int n, int j, int t) : nr(n), jahr(j), typ(t) {}
    int nummer() const override { return nr; }
    void setze_nummer(int n) override { nr = n; }
    int gewaehltes_jahr() const override { return jahr; }
    int typ_der_auflistung() const override { return typ; }
    int waehrend_beschaeftigt = 0;
    void mache_auflistung() override
    {
        // Counts refreshes that come while the window would still answer busy. The tests expect
        // this to stay 0.
        if (beschaeftigt_ticks > 0)
            ++waehrend_beschaeftigt;
        // Counted before the throw, so a refresh that fails is still seen as attempted.
        ++gemacht;
        if (werfen)
            throw std::runtime_error("kaputt");
    }
    void zeigen() override {}
    // Asking uses up one busy answer, hence the mutable counter. Starting from 2 the answers are
    // true, true, false; after that the counter is negative and the answer stays false.
    bool beschaeftigt() const override { return beschaeftigt_ticks-- > 0; }
};

struct Aufdatierung : waehrungs_fixture::Test {
    HT::Auflistungs_aufdatierung a;
    // Owns the fakes, while the global list holds plain pointers to them. A window closed during a
    // test can therefore still be examined here.
    std::vector<std::unique_ptr<Auflistung_fake>> fenster;
    void oeffnen(int jahr, int typ)
    {
        fenster.push_back(std::make_unique<Auflistung_fake>(static_cast<int>(fenster.size()), jahr, typ));
        Felder_dim::alle_auflistungs_fenster.push_back(fenster.back().get());
        // The count is kept beside the list and has to be raised with it.
        ++Felder_dim::anzahl_auflistungs_fenster;
    }
    void anfordern(int jahr)
    {
        Felder_dim::auflistungs_aufdatierungs_flag = true;
        Felder_dim::Auflistung_aufdatierungs_jahr = jahr;
    }
    int ticks_bis_ende()
    {
        // Starts at 1 to include the last call, the one that returns false: four true steps and
        // the end make 5.
        int n = 1;
        while (a.schritt())
            ++n;
        return n;
    }
};

TEST_F(Aufdatierung, OnlyListingsOfTheYearOrOfAccounts)
{
    oeffnen(2023, 10);
    oeffnen(2024, 0);
    // A listing of type 1 is refreshed although its year is 2023, unlike the type 10 listing of
    // the same year.
    oeffnen(2023, 1);
    anfordern(2024);
    EXPECT_EQ(ticks_bis_ende(), 5);  // start, three windows, end
    EXPECT_EQ(fenster[0]->gemacht, 0);
    EXPECT_EQ(fenster[1]->gemacht, 1);
    EXPECT_EQ(fenster[2]->gemacht, 1);
    // The value -1 means no pass is running, and without a new request the next step has nothing
    // to do.
    EXPECT_EQ(Felder_dim::zeiger_auf_auflistungsfenster, -1);
    EXPECT_FALSE(a.schritt());
}

TEST_F(Aufdatierung, ABusyWindowIsPassedOverAndComeBackTo)
{
    oeffnen(2024, 10);
    oeffnen(2024, 10);
    fenster[0]->beschaeftigt_ticks = 2;
    anfordern(2024);
    ticks_bis_ende();
    EXPECT_EQ(fenster[0]->gemacht, 1);
    EXPECT_EQ(fenster[0]->waehrend_beschaeftigt, 0);
    EXPECT_EQ(fenster[1]->gemacht, 1);
}

TEST_F(Aufdatierung, RequestsDuringAPassAreAllKept)
{
    oeffnen(2022, 0);
    oeffnen(2023, 0);
    oeffnen(2024, 0);
    anfordern(2024);
    ASSERT_TRUE(a.schritt());
    ASSERT_TRUE(a.schritt());
    // The pass has already gone by window 0, so this request is met only if the pass comes back.
    // It also overwrites the one shared year field while the window of 2024 is still waiting, so
    // the earlier year must have been remembered.
    anfordern(2022);
    ASSERT_TRUE(a.schritt());
    anfordern(2023);
    ticks_bis_ende();
    EXPECT_EQ(fenster[0]->gemacht, 1);
    EXPECT_EQ(fenster[0]->waehrend_beschaeftigt, 0);
    EXPECT_EQ(fenster[1]->gemacht, 1);
    EXPECT_EQ(fenster[2]->gemacht, 1);
}

TEST_F(Aufdatierung, AWindowClosingMidPassSkipsNoOther)
{
    oeffnen(2024, 0);
    oeffnen(2024, 0);
    oeffnen(2024, 0);
    // The error of window 1 must not end the pass before window 2.
    fenster[1]->werfen = true;
    anfordern(2024);
    ASSERT_TRUE(a.schritt());
    ASSERT_TRUE(a.schritt());  // window 0
    // Closing a window that is already done changes the positions of those behind it. A pass that
    // simply went on to the next position could jump over window 1.
    Fensterbearbeitung::schliesse_auflistungs_fenster(0);
    ticks_bis_ende();
    EXPECT_EQ(fenster[1]->gemacht, 1);
    EXPECT_EQ(fenster[2]->gemacht, 1);
}

struct Countdown : waehrungs_fixture::Test {
    // Used by no test line, yet needed: the fake takes the place of the progress window while it
    // exists, because a save opens one.
    Fortschritt_fake fortschritt;
};

TEST_F(Countdown, PausedCounterAndFailingSaveReportedOnce)
{
    Felder_dim::speicher_intervall = 10;
    Felder_dim::speicher_intervall_zaehler = 2;
    HT::Speicher_countdown c;
    // While paused, a step leaves the counter at 2; only the step after switching on brings it to
    // 1, so the first run of the loop below is already due.
    Felder_dim::auto_speicher_flag = false;
    c.schritt();
    EXPECT_EQ(Felder_dim::speicher_intervall_zaehler, 2);
    Felder_dim::auto_speicher_flag = true;
    c.schritt();
    EXPECT_EQ(Felder_dim::speicher_intervall_zaehler, 1);
    // a year file in a folder that does not exist cannot be written
    arbeitsjahr().speicher_flag = true;
    arbeitsjahr().datei_name = QStringLiteral("/nicht/vorhanden/KAVELO2024");
    // Those gaps put the attempts at runs 1, 2, 4 and 8. With the gap doubling again, the next
    // would fall on run 16, beyond the twelve.
    for (int i = 0; i < 12; ++i)
        c.schritt();
    // Four failures produce one dialog, so a lasting fault does not interrupt the user at every
    // attempt.
    EXPECT_EQ(meldungen.dialoge.size(), 1u);
    // attempts after 1, 1, 2, 4 minutes: four in twelve runs
    EXPECT_EQ(c.fehlversuche(), 4);
    EXPECT_TRUE(Felder_dim::e_protokoll.isEmpty());
}

} // namespace
