// The household plan on its private copy: start, page rule, planned records, list rows and
// the currency of a form.
#include "core/planning/haushaltsplan.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/model/buchungs_fixture.h"

namespace {

using namespace buchungs_fixture;
using P = Haushaltsplan;

// Gives each test a fresh plan object beside the fixture's working year d(), with today fixed at
// 15 May 2024. A test adds standing orders to the working year, calls initialisiere to take the
// private copy, and mostly goes on to berechnung_beginnen, which executes the orders up to the end
// of the plan. Sums and lists are then read from the copy, while d() has to stay as it was.
struct Plan : buchungs_fixture::Test {
    Haushaltsplan plan;

    // Today has to be set before a test calls initialisiere, since the plan takes its start year,
    // start month and first computed date from it.
    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        Felder_dim::datumf->init(QStringLiteral("20240515"));
        d().hole_grunddaten(d().uebernehme_grunddaten().section(QLatin1Char('\r'), -1));
        // Cleared last, so that a later EXPECT_FALSE on this flag reports only changes made after
        // the set-up.
        d().speicher_flag = false;
    }
    // Stores an order from Giro to a household item in the working year, so it must run before
    // initialisiere to reach the copy. Storing it marks the data as changed, hence both flags are
    // cleared again.
    static void auftrag(int datum, int posten, double betrag, int wiederholung)
    {
        auto a = buchung(datum, giro, 0, posten, betrag);
        a->dauerauftrags_wiederholung = wiederholung;
        d().uebernehme_dauerauftrag(a);
        d().speicher_flag = d().dauer_speicher_flag = false;
    }
    // Builds a form as a user would fill it in, with date and amount as text. The item is passed
    // as an index and goes into the form as its number; untertyp 2 is an ordinary expense, 3 a
    // refund.
    static P::Formular formular(const char* datum, int posten, const char* betrag, int untertyp = 2)
    {
        P::Formular f;
        f.datum = QString::fromUtf8(datum);
        f.haushaltstyp = haus_nr(posten);
        f.untertyp = untertyp;
        f.text = QStringLiteral("Plan");
        f.betrag = QString::fromUtf8(betrag);
        f.waehrung = QStringLiteral("EUR");
        return f;
    }
    // Takes the item's index, not its number. Month 0 is the total of the plan year, 1 to 12 are
    // single months, and expenses are negative.
    double summe(int posten, int monat) { return plan.speicher().monat_out_bin(KD::k_haus, posten, monat, QString()); }
    // Counts the rows of the booking list. Row numbers and positions in eingabenn agree, so
    // buchungen() - 1 is the position of the record added last.
    int buchungen() { return static_cast<int>(plan.buchungen_anzeigen(P::k_buchungen).size()); }
};

// The plan starts with the whole of May, not with the 15th. An order due before 1 May is moved on
// by its interval without being booked; one due on 1 May is left for the calculation.
TEST_F(Plan, StartAmFuenfzehntenMai)
{
    auftrag(20240430, miete, 10.0, 1);
    auftrag(20240501, miete, 20.0, 1);
    plan.initialisiere(d());
    EXPECT_EQ(plan.start_jahr, QStringLiteral("2024"));
    EXPECT_EQ(plan.start_monat, QStringLiteral("05"));
    EXPECT_EQ(plan.letztes_datum, 20240515);
    EXPECT_EQ(plan.gewaehlte_waehrung, QStringLiteral("EUR"));
    EXPECT_EQ(plan.anzahl_haushaltsposten, 4);
    // The copy is sorted by date again after the move: 30 April becomes 30 May and so falls behind
    // 1 May, which had been second.
    const auto& dauer = plan.speicher().dauerauftraegen;
    ASSERT_EQ(dauer.size(), 2u);
    EXPECT_EQ(dauer[0]->datum, 20240501);  // stays due
    EXPECT_EQ(dauer[1]->datum, 20240530);  // moved on unbooked
    EXPECT_EQ(summe(miete, 0), 0.0);
    EXPECT_EQ(plan.buchungen_anzeigen(P::k_dauerauftraege).size(), 2u);
    EXPECT_EQ(buchungen(), 0);
    EXPECT_TRUE(plan.speicher().kontovorschau_flag);
    // The move happened on the copy's own record; a shared one would show 30 May here as well.
    EXPECT_EQ(d().dauerauftraegen[0]->datum, 20240430);
    EXPECT_FALSE(d().speicher_flag);
}

// The calculation decides which page is open for editing: standing orders before it, bookings
// after it. A refused page leads to the input page together with a message, so the caller has to
// use the returned page and not the one it asked for.
TEST_F(Plan, SeitenregelVorUndNachDerBerechnung)
{
    plan.initialisiere(d());
    auto w = plan.seite_waehlen(P::k_seite_buchungen);
    EXPECT_EQ(w.seite, P::k_seite_eingaben);
    EXPECT_EQ(w.meldung, QStringLiteral("Bearbeiten von Buchungen ist erst nach berechnen möglich"));
    w = plan.seite_waehlen(P::k_seite_dauerauftraege);
    EXPECT_EQ(w.seite, P::k_seite_dauerauftraege);
    EXPECT_TRUE(w.meldung.isEmpty());

    plan.berechnung_beginnen(false);
    w = plan.seite_waehlen(P::k_seite_eingaben);
    EXPECT_EQ(w.seite, P::k_seite_eingaben);
    // Nothing has been booked since the calculation, so the input page can keep the sums it shows.
    EXPECT_FALSE(w.summen_neu_lesen);
    w = plan.seite_waehlen(P::k_seite_dauerauftraege);
    EXPECT_EQ(w.seite, P::k_seite_eingaben);
    EXPECT_EQ(w.meldung, QStringLiteral("Daueraufträge sind nur vor einer Berechnung bearbeitbar"));
    EXPECT_EQ(plan.seite_waehlen(P::k_seite_buchungen).seite, P::k_seite_buchungen);

    ASSERT_TRUE(plan.buchung_bearbeiten(P::k_buchungen, formular("1.6.2024", miete, "5")).fehler.isEmpty());
    // A booking asks for the sums to be read again the next time the input page is chosen. That
    // choice uses the request up, so the second call returns false.
    w = plan.seite_waehlen(P::k_seite_eingaben);
    EXPECT_TRUE(w.summen_neu_lesen);
    EXPECT_FALSE(plan.seite_waehlen(P::k_seite_eingaben).summen_neu_lesen);
}

// The sign of the stored repetition carries its unit: 3 months are kept as 3, 14 days as -14, and
// 0 stands for an order executed once. The list turns this back into 3M, 14T or a dash.
TEST_F(Plan, WiederholungUndListenzeilenDerDauerauftraege)
{
    plan.initialisiere(d());
    struct Fall {
        const char* text;
        bool monate;
        int wiederholung;
        const char* liste;
        // Without a last execution date a repeating order has no end, while a one-off order ends
        // on its own date.
        const char* ende;
    };
    const Fall faelle[] = {
        {"3", true, 3, "3M", "unbefristet"},
        {"14", false, -14, "14T", "unbefristet"},
        {"", true, 0, " - ", "01.07.2024"},
    };
    for (const Fall& fall : faelle) {
        P::Formular f = formular("1.7.2024", miete, "12,5");
        f.wiederholung_alle = QString::fromUtf8(fall.text);
        f.monate = fall.monate;
        const auto a = plan.buchung_bearbeiten(P::k_dauerauftraege, f);
        ASSERT_TRUE(a.fehler.isEmpty()) << fall.text;
        EXPECT_EQ(a.satz->dauerauftrags_wiederholung, fall.wiederholung) << fall.text;
        const QStringList zeile = plan.belege_anzeige_zeile(P::k_dauerauftraege, *a.satz);
        ASSERT_EQ(zeile.size(), 8);
        EXPECT_EQ(zeile[0], QStringLiteral("01.07.2024"));
        EXPECT_EQ(zeile[1], QString::fromUtf8(fall.liste));
        EXPECT_EQ(zeile[2], QString::fromUtf8(fall.ende));
        EXPECT_EQ(zeile[3], QStringLiteral("Miete"));
        // The comma typed in 12,5 comes back as a point with two decimals, and the expense gets
        // its minus sign in the list only; the form holds no sign.
        EXPECT_TRUE(zeile[6].startsWith(QStringLiteral("-12.50"))) << zeile[6].toStdString();
        EXPECT_TRUE(zeile[7].isEmpty());
    }
    P::Formular f = formular("1.7.2024", miete, "1");
    f.letztes_ausfuehrungsdatum = QStringLiteral("1.8.2024");
    f.wiederholung_alle = QStringLiteral("1");
    const auto mit_ende = plan.buchung_bearbeiten(P::k_dauerauftraege, f);
    EXPECT_EQ(plan.belege_anzeige_zeile(P::k_dauerauftraege, *mit_ende.satz)[2], QStringLiteral("01.08.2024"));

    EXPECT_EQ(plan.speicher().dauerauftraegen.size(), 4u);
    // Five digits, a letter and a typed minus are refused alike. The minus matters because a
    // negative value would otherwise be read as days. The rest of the form is valid, so M002 can
    // come only from the repetition.
    for (const char* falsch : {"12345", "x", "-3"}) {
        f.wiederholung_alle = QString::fromUtf8(falsch);
        EXPECT_EQ(plan.buchung_bearbeiten(P::k_dauerauftraege, f).fehler, QStringLiteral("M002")) << falsch;
    }
    EXPECT_EQ(plan.speicher().dauerauftraegen.size(), 4u);
}

// Each form is wrong in one field, so the message shows which check refused it. No order exists in
// this test, so a single stored record would already change the count or the sum from zero.
TEST_F(Plan, FormularfehlerLassenAllesStehen)
{
    plan.initialisiere(d());
    plan.berechnung_beginnen(false);
    P::Formular kein_typ = formular("1.6.2024", miete, "5");
    kein_typ.haushaltstyp = 0;
    const struct {
        P::Formular f;
        QString fehler;
    } faelle[] = {
        {kein_typ, QStringLiteral("M006")},
        {formular("31.6.2024", miete, "5"), QStringLiteral("M001")},
        {formular("1.6.2024", miete, "1,2,3"), QStringLiteral("M002")},
        {formular("1.6.2024", miete, ""), QStringLiteral("M002")},
        {formular("30.4.2024", miete, "5"),
         QStringLiteral("Das Datum liegt vor dem Beginn der Planung. Bitte ein Datum im Planungszeitraum eingeben.")},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(plan.buchung_bearbeiten(P::k_buchungen, fall.f).fehler, fall.fehler);
    EXPECT_EQ(buchungen(), 0);
    EXPECT_EQ(summe(miete, 0), 0.0);
}

// Follows one booking through adding, changing, deleting and moving out of the plan. An amount
// must leave its old month before the new one counts, otherwise the sums drift away from the list.
TEST_F(Plan, BuchenAendernLoeschen)
{
    auftrag(20240601, miete, 100.0, 1);
    plan.initialisiere(d());
    plan.berechnung_beginnen(false);
    EXPECT_EQ(plan.letztes_datum, 20241231);
    // Day 00 lies below every real day of May, so a plain comparison of the numbers lets 1 May in
    // and keeps 30 April, 20240430, out.
    EXPECT_EQ(plan.erstes_datum, 20240500);
    const int ausgefuehrt = buchungen();
    EXPECT_EQ(ausgefuehrt, 7);  // June to December
    EXPECT_EQ(summe(miete, 8), -100.0);

    auto a = plan.buchung_bearbeiten(P::k_buchungen, formular("10.8.2024", miete, "30"));
    ASSERT_TRUE(a.fehler.isEmpty());
    // No row had been loaded, so the record is appended and there is no old row to report.
    EXPECT_EQ(a.zeile, -1);
    EXPECT_EQ(buchungen(), ausgefuehrt + 1);
    EXPECT_EQ(summe(miete, 8), -130.0);

    // Changed: the row stays, the sums hold only the new amount.
    plan.eingabefelder_belegen(ausgefuehrt, P::k_buchungen);
    a = plan.buchung_bearbeiten(P::k_buchungen, formular("10.9.2024", miete, "40"));
    ASSERT_TRUE(a.fehler.isEmpty());
    EXPECT_EQ(a.zeile, ausgefuehrt);
    EXPECT_EQ(plan.speicher().eingabenn[static_cast<std::size_t>(ausgefuehrt)], a.satz);
    EXPECT_EQ(buchungen(), ausgefuehrt + 1);
    EXPECT_EQ(summe(miete, 8), -100.0);
    EXPECT_EQ(summe(miete, 9), -140.0);
    // The selection is gone after the change; without this the next form would overwrite the same
    // record.
    EXPECT_EQ(plan.datensatz_gewaehlt_nr[0], -1);

    const P::Formular geladen = plan.eingabefelder_belegen(ausgefuehrt, P::k_buchungen);
    EXPECT_EQ(geladen.datum, QStringLiteral("10.09.2024"));
    EXPECT_EQ(geladen.betrag, QStringLiteral("40.00"));
    EXPECT_EQ(geladen.haushaltstyp, haus_nr(miete));
    // Deleting works on the row loaded just before and returns its position, here 7.
    EXPECT_EQ(plan.loesche_buchung(P::k_buchungen), ausgefuehrt);
    EXPECT_EQ(buchungen(), ausgefuehrt);
    EXPECT_EQ(summe(miete, 9), -100.0);
    EXPECT_EQ(summe(miete, 0), -700.0);

    // After the end of the plan: a standing order, the sums unchanged.
    plan.eingabefelder_belegen(0, P::k_buchungen);
    a = plan.buchung_bearbeiten(P::k_buchungen, formular("5.1.2025", miete, "100"));
    ASSERT_TRUE(a.fehler.isEmpty());
    EXPECT_TRUE(a.satz->dauer_auftrags_flag);
    EXPECT_EQ(a.zeile, -1);
    EXPECT_EQ(buchungen(), ausgefuehrt - 1);
    EXPECT_EQ(summe(miete, 6), 0.0);
    EXPECT_EQ(summe(miete, 0), -600.0);
    EXPECT_EQ(plan.speicher().dauerauftraegen.back(), a.satz);

    EXPECT_EQ(d().monat_out_bin(KD::k_haus, miete, 0, QString()), 0.0);
    EXPECT_FALSE(d().speicher_flag);
}

// The side of a booking follows from the item and the subtype together: with the same subtype 2,
// Gehalt gives a credit and Miete a debit, and subtype 3 turns Miete into a credit.
TEST_F(Plan, EinnahmeMitBonusImDezember)
{
    auftrag(20240101, gehalt, 3000.0, 1);
    plan.initialisiere(d());
    plan.berechnung_beginnen(false);
    ASSERT_TRUE(plan.buchung_bearbeiten(P::k_buchungen, formular("1.12.2024", gehalt, "1000")).fehler.isEmpty());
    EXPECT_EQ(summe(gehalt, 12), 4000.0);
    const auto& satz = *plan.speicher().eingabenn[static_cast<std::size_t>(buchungen() - 1)];
    EXPECT_EQ(satz.vorzeichen, 0);  // an income is a credit
    // The amount is in column 4 here but in column 6 for standing orders, whose rows also show
    // repetition and end.
    EXPECT_FALSE(plan.belege_anzeige_zeile(P::k_buchungen, satz)[4].startsWith(QLatin1Char('-')));
    // A refund of an expense is a credit, an ordinary expense a debit.
    ASSERT_TRUE(plan.buchung_bearbeiten(P::k_buchungen, formular("1.12.2024", miete, "7", 3)).fehler.isEmpty());
    EXPECT_EQ(plan.speicher().eingabenn[static_cast<std::size_t>(buchungen() - 1)]->vorzeichen, 0);
    ASSERT_TRUE(plan.buchung_bearbeiten(P::k_buchungen, formular("1.12.2024", miete, "7")).fehler.isEmpty());
    const auto& ausgabe = *plan.speicher().eingabenn[static_cast<std::size_t>(buchungen() - 1)];
    EXPECT_EQ(ausgabe.vorzeichen, 1);
    EXPECT_TRUE(plan.belege_anzeige_zeile(P::k_buchungen, ausgabe)[4].startsWith(QLatin1Char('-')));
}

// With true the plan covers the following calendar year from January. The seven executions of June
// to December 2024 must not count, so the year holds 12 times -100.
TEST_F(Plan, NaechstesJahr)
{
    auftrag(20240601, miete, 100.0, 1);
    plan.initialisiere(d());
    plan.berechnung_beginnen(true);
    EXPECT_EQ(plan.erstes_datum, 20250100);
    EXPECT_EQ(plan.letztes_datum, 20251231);
    EXPECT_EQ(plan.start_monat, QStringLiteral("00"));
    EXPECT_EQ(summe(miete, 0), -1200.0);
    EXPECT_EQ(summe(miete, 6), -100.0);
    // A planned booking in the current year would land in a month of the plan year.
    EXPECT_FALSE(plan.buchung_bearbeiten(P::k_buchungen, formular("1.12.2024", miete, "5")).fehler.isEmpty());
}

// The change needs no plan object, only the exchange rate of the fixture: 10 EUR give 12.50 USD.
// An empty amount changes just the currency and an empty date is accepted, while an unreadable
// date or amount leaves the form as it was.
TEST_F(Plan, WaehrungDesFormulars)
{
    struct Fall {
        const char* betrag;
        const char* datum;
        // True blocks the change here without an error. In the account forecast the parameter of
        // the same name asks for a conversion instead.
        bool umschalt;
        const char* neuer_betrag;
        const char* waehrung;
        const char* fehler;
    };
    const Fall faelle[] = {
        {"", "1.6.2024", false, "", "USD", ""},
        {"10,00", "", false, "12.50", "USD", ""},
        {"10", "31.2.2024", false, "10", "EUR", "M001"},
        {"1,2,3", "", false, "1,2,3", "EUR", "M002"},
        {"10", "", true, "10", "EUR", ""},
    };
    for (const Fall& f : faelle) {
        const auto w = P::waehrung_wechseln(QStringLiteral("EUR"), QStringLiteral("USD"), f.umschalt,
                                           QString::fromUtf8(f.betrag), QString::fromUtf8(f.datum));
        EXPECT_EQ(w.betrag, QString::fromUtf8(f.neuer_betrag)) << f.betrag;
        EXPECT_EQ(w.waehrung, QString::fromUtf8(f.waehrung)) << f.betrag;
        EXPECT_EQ(w.fehler, QString::fromUtf8(f.fehler)) << f.betrag;
    }
}

} // namespace
