// The account forecast on its private copies: the first copy, the accounts taken over, the
// run with its year roll-overs, planned records, the lists and the sums.
#include "core/planning/kontovorschau.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/model/buchungs_fixture.h"

namespace {

using namespace buchungs_fixture;
using V = Kontovorschau;

// Gives each test a forecast whose today is 15 December 2024, close enough to the year's end for
// short runs to roll over. A test puts orders into the working year, calls initialisiere for the
// first copy, may reduce it with konto_uebernahme, and then runs day by day. Each further plan
// year gets its own copy, numbered from 0, and d() must not change in any of this.
struct Vorschau : buchungs_fixture::Test {
    Kontovorschau plan;

    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        // Today comes before the working year is brought up to date and before any initialisiere,
        // because the forecast takes its first computed date from it.
        Felder_dim::datumf->init(QStringLiteral("20241215"));
        // The working year brought up to today, as its date check does.
        d().aktuelles_datum_festlegen(QStringLiteral("20241215"), false);
        d().hole_grunddaten(d().uebernehme_grunddaten().section(QLatin1Char('\r'), -1));
        d().speicher_flag = false;
    }
    // Source and target are account indexes of the working year. The order reaches the forecast
    // only if it is stored before initialisiere, and the flags are cleared so that later checks
    // see only what the forecast does.
    static buchungs_zeiger auftrag(int datum, int quelle, int ziel, double betrag, int wiederholung)
    {
        auto a = buchung(datum, quelle, ziel, 0, betrag);
        a->dauerauftrags_wiederholung = wiederholung;
        d().uebernehme_dauerauftrag(a);
        d().speicher_flag = d().dauer_speicher_flag = false;
        return a;
    }
    // Runs the forecast to the target; the number of steps taken.
    int rechnen(const char* ziel)
    {
        EXPECT_EQ(plan.berechnung_beginnen(QString::fromLatin1(ziel)), V::Start::gestartet) << ziel;
        int schritte = 0;
        while (plan.sperr_flag && schritte < 5000) {
            plan.berechne_neue_kontostaende();
            ++schritte;
        }
        return schritte;
    }
    // Takes the account number and looks up the index in the copy asked for, because an account's
    // index changes when others are dropped while its number stays.
    double monat(int kopie, int konto_nr, int m)
    {
        KAVELO_daten& k = plan.kopie(kopie);
        return k.monat_out_bin(KD::k_konto, k.nr_zu_index(KD::k_konto, konto_nr), m, QString());
    }
    // Accounts are given by number, and target 0 means that there is none.
    static V::Formular formular(const char* datum, int quelle_nr, int ziel_nr, const char* betrag)
    {
        V::Formular f;
        f.datum = QString::fromLatin1(datum);
        f.text = QStringLiteral("Plan");
        f.betrag = QString::fromLatin1(betrag);
        f.waehrung = QStringLiteral("EUR");
        f.quellkonto = quelle_nr;
        f.zielkonto = ziel_nr;
        return f;
    }
};

// The first copy takes the standing orders but neither the depot nor the bookings already entered.
TEST_F(Vorschau, ErsteKopieOhneDepotUndBuchungenDasArbeitsjahrBleibt)
{
    auftrag(20241220, giro, kasse, 100.0, 1);
    d().eingabenn.insert(d().eingabenn.begin(), buchung(20241201, giro, kasse, 0, 5.0));
    plan.initialisiere(d());
    KAVELO_daten& k = plan.aktiv();
    EXPECT_TRUE(k.kontovorschau_flag);
    EXPECT_EQ(plan.anzahl_kopien(), 1);
    EXPECT_EQ(k.typanz_konto, 3);
    // Index 0 means not found; the accounts themselves start at 1.
    EXPECT_EQ(k.nr_zu_index(KD::k_konto, nr(depot)), 0);
    ASSERT_EQ(k.dauerauftraegen.size(), 1u);
    // The record itself has to be a different one, since a run moves the order's date on.
    EXPECT_NE(k.dauerauftraegen[0], d().dauerauftraegen[0]);
    EXPECT_TRUE(plan.buchungen_anzeigen(V::k_buchungen).empty());
    EXPECT_EQ(plan.letztes_datum, 20241215);
    EXPECT_EQ(plan.start_jahr, 2024);
    EXPECT_EQ(plan.anzeige_monat, 12);
    EXPECT_EQ(plan.min_datum, 20240000);
    EXPECT_FALSE(d().speicher_flag);
    EXPECT_EQ(d().typanz_konto, 4);
}

// Picks two accounts that are not neighbours, so the ones kept must close up over gaps: Kasse
// moves from index 2 to 1 and Spar from 4 to 2, both with their old numbers.
TEST_F(Vorschau, ZweitesUndViertesVonFuenfKontenWerdenUebernommen)
{
    for (const char* name : {"Spar", "Bau"}) {
        const int p = d().neues_daten_item(KD::k_konto);
        d().b_typ_in(KD::k_konto, p, 0, QString::fromLatin1(name));
        d().konton[static_cast<std::size_t>(p)]->waehrung = QStringLiteral("EUR");
    }
    d().index_erstellen(KD::k_konto);
    const int spar = d().nr_zu_index(KD::k_konto, d().index_zu_nr(KD::k_konto, 5));
    // Gives Kasse a household link, so that the zero found in the copy later shows a link removed
    // and not one that was missing from the start.
    d().monat_in(KD::k_konto, kasse, KD::k_pos_kto_haustyp, QString(), QStringLiteral("2"));
    auftrag(20241220, giro, kasse, 100.0, 1);   // source dropped: Kasse becomes the source
    auftrag(20241221, giro, dollar, 50.0, 1);   // both dropped: the order goes
    d().speicher_flag = false;
    plan.initialisiere(d());
    // Plan accounts: Giro, Kasse, Dollar, Spar, Bau (the depot is not copied).
    ASSERT_EQ(plan.konten_zeilen().size(), 5u);
    const int kasse_nr = nr(kasse);
    const int spar_nr = d().index_zu_nr(KD::k_konto, spar);
    // Must follow initialisiere, as it reduces the copy made there. The numbers passed are those
    // of the working year, which the copy keeps.
    plan.konto_uebernahme({kasse_nr, spar_nr});

    KAVELO_daten& k = plan.aktiv();
    EXPECT_EQ(k.typanz_konto, 2);
    EXPECT_EQ(k.index_zu_nr(KD::k_konto, 1), kasse_nr);
    EXPECT_EQ(k.index_zu_nr(KD::k_konto, 2), spar_nr);
    // Two accounts and the unused place 0.
    EXPECT_EQ(k.konton.size(), 3u);
    for (int p : {1, 2}) {
        EXPECT_EQ(k.monat_out(KD::k_konto, p, KD::k_pos_kto_haustyp, QString()).toInt(), 0);
        EXPECT_EQ(k.monat_out(KD::k_konto, p, KD::k_pos_kto_untertyp, QString()).toInt(), 0);
    }
    const auto zeilen = plan.konten_zeilen();
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0].name, QStringLiteral("Kasse"));
    EXPECT_EQ(zeilen[1].name, QStringLiteral("Spar"));
    ASSERT_EQ(k.dauerauftraegen.size(), 1u);
    EXPECT_EQ(k.dauerauftraegen[0]->q_konto, kasse_nr);
    // With its source gone, the order keeps Kasse as the only account, and the target has to be
    // emptied or it would name the same account twice.
    EXPECT_EQ(k.dauerauftraegen[0]->z_konto, 0);
    // The count is held apart from the list and has to be corrected along with it.
    EXPECT_EQ(k.anzahl_dauerauftraege, 1);
    // The working year keeps all accounts and its links.
    EXPECT_EQ(d().typanz_konto, 6);
    EXPECT_EQ(d().monat_out(KD::k_konto, kasse, KD::k_pos_kto_haustyp, QString()).toInt(), 2);
    EXPECT_EQ(d().dauerauftraegen.size(), 2u);
}

// Runs over one year's end, then carries on from the date reached over two more. Balances have to
// pass from copy to copy, and the orders have to continue where the year before left them.
TEST_F(Vorschau, LaufInsNaechsteJahrUndUeberDreiJahresenden)
{
    auftrag(20241220, giro, kasse, 100.0, 1);
    plan.initialisiere(d());
    plan.konto_uebernahme({nr(giro), nr(kasse)});
    int monatswechsel = 0;
    plan.bei_monatswechsel = [&] { ++monatswechsel; };
    const int schritte = rechnen("25.1.2025");
    // 17 days of December and 25 of January make the 42.
    EXPECT_EQ(schritte, 43);  // 42 days from 15 December, then the end
    EXPECT_EQ(monatswechsel, 1);
    ASSERT_EQ(plan.anzahl_kopien(), 2);
    EXPECT_EQ(plan.speicher_aktiv(), 1);
    // m_datum is the next day to compute, letztes_datum the last one done, so after a run they are
    // one day apart.
    EXPECT_EQ(plan.m_datum, 20250126);
    EXPECT_EQ(plan.letztes_datum, 20250125);
    EXPECT_EQ(plan.anzeige_monat, 1);
    EXPECT_EQ(plan.speicher_gewaehlt, 1);
    // December's order in copy 0, January's in copy 1.
    EXPECT_DOUBLE_EQ(monat(0, nr(kasse), 12), 100.0);
    // The new year opens with the 100 from December and adds the order of 20 January.
    EXPECT_DOUBLE_EQ(monat(1, nr(kasse), 1), 200.0);
    EXPECT_DOUBLE_EQ(monat(1, nr(giro), 1), -200.0);
    KAVELO_daten& n = plan.kopie(1);
    EXPECT_EQ(n.gueltiges_jahr, 2025);
    EXPECT_EQ(n.min_datum, 20250000);
    EXPECT_EQ(n.max_datum, 20251231);
    EXPECT_TRUE(n.kontovorschau_flag);
    // The years are linked by address, so a copy must stay where it is in memory when further
    // years are added.
    EXPECT_EQ(n.voriges_jahr, &plan.kopie(0));
    EXPECT_EQ(n.aktuelles_datum, 20250125);
    ASSERT_EQ(n.dauerauftraegen.size(), 1u);
    // The executions of 20 December and 20 January have moved the order on twice.
    EXPECT_EQ(n.dauerauftraegen[0]->datum, 20250220);
    // The months end with the one reached: only January in 2025, but all twelve in the completed
    // 2024.
    EXPECT_EQ(plan.monats_kontostaende(nr(kasse), 1, 1, plan.letzter_monat(1)).size(), 1);
    EXPECT_EQ(plan.monats_kontostaende(nr(kasse), 0, 1, plan.letzter_monat(0)).size(), 12);
    const auto jahre = plan.jahres_kontostaende(nr(kasse));
    ASSERT_EQ(jahre.size(), 2u);
    EXPECT_EQ(jahre[1][0], QStringLiteral("2025"));

    // Starts at 26 January 2025, not at the beginning. One order in 2024, twelve each in 2025 and
    // 2026 and one in January 2027 make 26; the run ends before 20 February.
    rechnen("1.2.2027");
    EXPECT_EQ(plan.anzahl_kopien(), 4);
    EXPECT_EQ(plan.speicher_aktiv(), 3);
    EXPECT_DOUBLE_EQ(monat(3, nr(kasse), 1), 2600.0);  // 26 orders from December 2024 on
    // Nothing of it in the working year.
    EXPECT_FALSE(d().speicher_flag);
    EXPECT_EQ(d().dauerauftraegen[0]->datum, 20241220);
    EXPECT_DOUBLE_EQ(d().monat_out_bin(KD::k_konto, kasse, 12, QString()), 0.0);
}

// A start has three results: an unreadable date is an error with a message, a target before the
// computed-to date or during a run is refused, and the rest starts.
TEST_F(Vorschau, StartUndZiele)
{
    plan.initialisiere(d());
    QString fehler;
    EXPECT_EQ(plan.berechnung_beginnen(QStringLiteral("kein Datum"), &fehler), V::Start::fehler);
    EXPECT_EQ(fehler, QStringLiteral("M001"));
    for (const char* ziel : {"31.12.2023", "14.12.2024"})
        EXPECT_EQ(plan.berechnung_beginnen(QString::fromLatin1(ziel)), V::Start::abgelehnt) << ziel;
    EXPECT_FALSE(plan.sperr_flag);
    EXPECT_EQ(plan.letztes_datum, 20241215);

    // The computed-to date itself: that day once more, then the end.
    EXPECT_EQ(plan.berechnung_beginnen(QStringLiteral("15.12.2024")), V::Start::gestartet);
    EXPECT_EQ(plan.berechnung_beginnen(QStringLiteral("20.12.2024")), V::Start::abgelehnt);  // running
    EXPECT_FALSE(plan.berechne_neue_kontostaende().ende);
    EXPECT_TRUE(plan.berechne_neue_kontostaende().ende);
    EXPECT_FALSE(plan.sperr_flag);
    // Without a run a step reports no end either, so a loop has to watch sperr_flag; waiting for
    // ende alone would not stop.
    EXPECT_TRUE(plan.berechne_neue_kontostaende().ende == false);  // no run: nothing

    // 31 December: no roll-over; the next run rolls over at its first step.
    rechnen("31.12.2024");
    // The new copy is made only when a day of the new year is computed, so a run ending on 31
    // December leaves one copy.
    EXPECT_EQ(plan.anzahl_kopien(), 1);
    EXPECT_EQ(plan.berechnung_beginnen(QStringLiteral("2.1.2025")), V::Start::gestartet);
    EXPECT_TRUE(plan.berechne_neue_kontostaende().jahreswechsel);
    EXPECT_EQ(plan.anzahl_kopien(), 2);
}

// The computed-to date divides the bookings: up to it an entry changes the balances at once, after
// it the entry waits as a standing order for the run to reach it. The text returned is the error,
// and an empty one means the record was stored.
TEST_F(Vorschau, GeplanteBuchungenUndDauerauftraege)
{
    plan.initialisiere(d());
    plan.konto_uebernahme({nr(giro), nr(kasse), nr(dollar)});
    // On the computed-to date: booked at once.
    EXPECT_EQ(plan.buchung_bearbeiten(V::k_buchungen, formular("15.12.2024", nr(giro), nr(kasse), "30")), QString());
    EXPECT_EQ(plan.buchungen_anzeigen(V::k_buchungen).size(), 1u);
    EXPECT_DOUBLE_EQ(monat(0, nr(kasse), 12), 30.0);
    // One day later: a one-off standing order.
    EXPECT_EQ(plan.buchung_bearbeiten(V::k_buchungen, formular("16.12.2024", nr(giro), nr(kasse), "20")), QString());
    EXPECT_EQ(plan.buchungen_anzeigen(V::k_buchungen).size(), 1u);
    const auto auftraege = plan.buchungen_anzeigen(V::k_dauerauftraege);
    ASSERT_EQ(auftraege.size(), 1u);
    EXPECT_EQ(auftraege[0][1], QStringLiteral(" - "));
    EXPECT_EQ(auftraege[0][4], QStringLiteral("Kasse"));

    // A changed standing order keeps its number and is sorted by its new date.
    V::Formular dauer = formular("10.1.2025", nr(giro), 0, "10");
    dauer.wiederholung_alle = QStringLiteral("3");
    EXPECT_EQ(plan.buchung_bearbeiten(V::k_dauerauftraege, dauer), QString());
    KAVELO_daten& k = plan.aktiv();
    ASSERT_EQ(k.dauerauftraegen.size(), 2u);
    // Remembered because the position is about to change: dated 1 December, the order moves from
    // row 1 to row 0, ahead of the one of 16 December.
    const int nummer = k.dauerauftraegen[1]->record_nr;
    plan.eingabefelder_belegen(1, V::k_dauerauftraege, 0);
    // Loading the same row a second time must leave it selected. The next call then replaces the
    // order, and the list stays at two instead of growing to three.
    V::Formular geaendert = plan.eingabefelder_belegen(1, V::k_dauerauftraege, 0);
    EXPECT_EQ(geaendert.wiederholung_alle, QStringLiteral("3"));
    EXPECT_EQ(geaendert.zielkonto, 0);
    geaendert.datum = QStringLiteral("1.12.2024");
    EXPECT_EQ(plan.buchung_bearbeiten(V::k_dauerauftraege, geaendert), QString());
    ASSERT_EQ(k.dauerauftraegen.size(), 2u);
    EXPECT_EQ(k.anzahl_dauerauftraege, 2);
    EXPECT_EQ(k.dauerauftraegen[0]->record_nr, nummer);
    EXPECT_EQ(plan.buchungen_anzeigen(V::k_dauerauftraege)[0][2], QStringLiteral("unbefristet"));
    EXPECT_EQ(plan.buchungen_anzeigen(V::k_dauerauftraege)[0][4], QStringLiteral("k.A."));

    // Deleting the loaded order keeps the count right.
    plan.eingabefelder_belegen(0, V::k_dauerauftraege, 0);
    // Removes the order just moved to row 0; the one-off of 16 December is left.
    EXPECT_TRUE(plan.loesche_buchung(V::k_dauerauftraege));
    EXPECT_EQ(k.dauerauftraegen.size(), 1u);
    EXPECT_EQ(k.anzahl_dauerauftraege, 1);

    // Errors store nothing.
    V::Formular falsch = formular("1.1.2025", nr(giro), 0, "10");
    falsch.wiederholung_alle = QStringLiteral("12345");
    EXPECT_EQ(plan.buchung_bearbeiten(V::k_dauerauftraege, falsch), QStringLiteral("M002"));
    // An account cannot be source and target of the same booking.
    EXPECT_EQ(plan.buchung_bearbeiten(V::k_buchungen, formular("1.12.2024", nr(giro), nr(giro), "10")),
              QStringLiteral("M005"));
    EXPECT_EQ(plan.buchung_bearbeiten(V::k_buchungen, formular("1.12.2024", nr(giro), 0, "x")), QStringLiteral("M002"));
    EXPECT_EQ(k.dauerauftraegen.size(), 1u);
    EXPECT_DOUBLE_EQ(monat(0, nr(kasse), 12), 30.0);

    // A loaded single booking moved after the computed-to date: taken back, listed as an order.
    V::Formular spaeter = plan.eingabefelder_belegen(0, V::k_buchungen, 0);
    EXPECT_EQ(spaeter.quellkonto, nr(giro));
    EXPECT_EQ(spaeter.betrag, QStringLiteral("30.00"));
    spaeter.datum = QStringLiteral("20.12.2024");
    EXPECT_EQ(plan.buchung_bearbeiten(V::k_buchungen, spaeter), QString());
    EXPECT_TRUE(plan.buchungen_anzeigen(V::k_buchungen).empty());
    EXPECT_DOUBLE_EQ(monat(0, nr(kasse), 12), 0.0);
    ASSERT_EQ(k.dauerauftraegen.size(), 2u);
    // Sorted in behind the order of 16 December.
    EXPECT_EQ(k.dauerauftraegen[1]->datum, 20241220);
    EXPECT_EQ(k.anzahl_dauerauftraege, 2);

    // Deleting a loaded single booking takes it out of the balances.
    EXPECT_EQ(plan.buchung_bearbeiten(V::k_buchungen, formular("2.12.2024", nr(giro), nr(kasse), "7")), QString());
    EXPECT_DOUBLE_EQ(monat(0, nr(kasse), 12), 7.0);
    plan.eingabefelder_belegen(0, V::k_buchungen, 0);
    EXPECT_TRUE(plan.loesche_buchung(V::k_buchungen));
    EXPECT_TRUE(plan.buchungen_anzeigen(V::k_buchungen).empty());
    EXPECT_DOUBLE_EQ(monat(0, nr(kasse), 12), 0.0);
}

// With umschalt the amount is converted, without it the typed figure stays and is merely read in
// the new currency. At the fixture's rate 10.5 EUR give 13.125, rounded to 13.13 USD.
TEST_F(Vorschau, WaehrungDesFormulars)
{
    const struct {
        const char *bisher, *gewaehlt;
        bool umschalt;
        const char *betrag, *neuer_betrag, *waehrung, *fehler;
    } faelle[] = {
        {"EUR", "USD", false, "10", "10", "USD", ""},         // read in the new currency
        {"EUR", "USD", true, "", "", "USD", ""},               // nothing to convert
        {"EUR", "USD", true, "10,5", "13.13", "USD", ""},      // converted, decimal point
        {"EUR", "USD", true, "1,2,3", "1,2,3", "EUR", "M002"}, // no amount: the form keeps its currency
        {"EUR", "EUR", true, "10", "10", "EUR", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.betrag);
        const auto w = V::waehrung_wechseln(QString::fromLatin1(f.bisher), QString::fromLatin1(f.gewaehlt), f.umschalt,
                                            QString::fromLatin1(f.betrag));
        EXPECT_EQ(w.betrag, QString::fromLatin1(f.neuer_betrag));
        EXPECT_EQ(w.waehrung, QString::fromLatin1(f.waehrung));
        EXPECT_EQ(w.fehler, QString::fromLatin1(f.fehler));
    }
}

// Once the run has entered 2025, the bookings of 2024 can be listed and loaded but no longer
// deleted. The balance of 2025 builds on them, so removing one would leave the two years
// disagreeing.
TEST_F(Vorschau, BuchungenFruehererPlanjahreNurZumLesen)
{
    plan.initialisiere(d());
    plan.konto_uebernahme({nr(giro), nr(kasse)});
    EXPECT_EQ(plan.buchung_bearbeiten(V::k_buchungen, formular("10.12.2024", nr(giro), nr(kasse), "30")), QString());
    EXPECT_DOUBLE_EQ(monat(0, nr(kasse), 12), 30.0);
    rechnen("2.1.2025");
    // Chooses the copy that the lists show; the run had set it to the new year.
    plan.speicher_gewaehlt = 0;
    ASSERT_EQ(plan.buchungen_anzeigen(V::k_buchungen).size(), 1u);
    EXPECT_TRUE(plan.nur_lesen(V::k_buchungen));
    plan.eingabefelder_belegen(0, V::k_buchungen, 0);
    EXPECT_FALSE(plan.loesche_buchung(V::k_buchungen));
    EXPECT_EQ(plan.buchungen_anzeigen(V::k_buchungen).size(), 1u);
    EXPECT_DOUBLE_EQ(monat(0, nr(kasse), 12), 30.0);
}

// Reading the list also tidies it: null entries and orders with date 0 are removed from the copy
// itself and the count is corrected. That keeps row numbers equal to positions in the vector,
// which loading and deleting rely on.
TEST_F(Vorschau, LeereEintraegeVerlassenDieListe)
{
    auftrag(20241220, giro, kasse, 100.0, 1);
    auftrag(20241222, giro, kasse, 10.0, 1);
    plan.initialisiere(d());
    KAVELO_daten& k = plan.aktiv();
    // Leaves date 0, null and 22 December in this order, so two empty entries in a row have to go.
    k.dauerauftraegen[0]->datum = 0;
    k.dauerauftraegen.insert(k.dauerauftraegen.begin() + 1, nullptr);
    const auto zeilen = plan.buchungen_anzeigen(V::k_dauerauftraege);
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(k.dauerauftraegen.size(), 1u);
    EXPECT_EQ(k.anzahl_dauerauftraege, 1);
    EXPECT_EQ(k.dauerauftraegen[0]->datum, 20241222);
}

// One account gives a bold heading with its name and a row for each year. With several accounts
// the year becomes the heading and the accounts the rows, so three years with two accounts make 3
// times 3 rows.
TEST_F(Vorschau, SummenUeberDreiPlanjahre)
{
    auftrag(20241220, giro, kasse, 100.0, 1);
    plan.initialisiere(d());
    plan.konto_uebernahme({nr(giro), nr(kasse)});
    rechnen("10.3.2026");
    ASSERT_EQ(plan.anzahl_kopien(), 3);

    EXPECT_TRUE(plan.liste_summen({}, 0, 2, QString()).empty());
    // The years may be given in reverse; the rows still run from 2024 to 2026.
    auto eins = plan.liste_summen({nr(kasse)}, 2, 0, QString());
    ASSERT_EQ(eins.size(), 4u);
    EXPECT_TRUE(eins[0].fett);
    EXPECT_EQ(eins[0].zellen[0], QStringLiteral("Kasse"));
    EXPECT_EQ(eins[1].zellen[0], QStringLiteral("2024"));
    EXPECT_EQ(eins[3].zellen[0], QStringLiteral("2026"));
    // Month m is in cell m + 1, as cell 0 holds the label: December is 13 and March 4.
    EXPECT_EQ(eins[1].zellen[13], QStringLiteral("100.00"));
    // One order in 2024, twelve in 2025 and two in 2026 make 15; that of 20 March lies after the
    // target.
    EXPECT_EQ(eins[3].zellen[4], QStringLiteral("1500.00"));  // March of the last year
    EXPECT_EQ(eins[3].zellen[5], QString());                  // after the month reached
    EXPECT_EQ(eins[1].zellen.size(), 15);

    auto zwei = plan.liste_summen({nr(giro), nr(kasse)}, 0, 2, QString());
    ASSERT_EQ(zwei.size(), 9u);
    EXPECT_TRUE(zwei[0].fett);
    EXPECT_EQ(zwei[0].zellen[0], QStringLiteral("2024"));
    EXPECT_EQ(zwei[1].zellen[0], QStringLiteral("Giro"));
    EXPECT_EQ(zwei[2].zellen[0], QStringLiteral("Kasse"));
    EXPECT_FALSE(zwei[2].fett);

    // Converted into another display currency.
    auto dollar_summen = plan.liste_summen({nr(kasse)}, 0, 0, QStringLiteral("USD"));
    // The 100 EUR of December 2024 at the rate of 1.25.
    EXPECT_EQ(dollar_summen[1].zellen[13], QStringLiteral("125.00"));
}

} // namespace
