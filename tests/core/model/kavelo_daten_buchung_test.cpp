// Applying a booking to a year: modes, checks, currency slots, items, holdings, numbering.
#include "buchungs_fixture.h"
#include "support/steuerzeichen.h"

namespace {

using namespace buchungs_fixture;
using steuerzeichen::bel;

struct Buchung_anwenden : buchungs_fixture::Test {};

TEST_F(Buchung_anwenden, AusgabeUndRuecknahmeStellenAllesWiederHer)
{
    fenster_oeffnen();
    auto b = buchung(20240410, giro, 0, miete, 50.0);
    EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
    EXPECT_EQ(posten_jahr(miete), -50.0);
    EXPECT_EQ(posten_monat(miete, 4), -50.0);
    EXPECT_EQ(posten_jahr(0), -50.0);  // expense total row
    EXPECT_EQ(d().bilanzsumme, -50.0);
    EXPECT_GE(b->datensatz_nummer, 99991333);
    ASSERT_EQ(d().index_feld.size(), 1u);
    EXPECT_EQ(d().index_feld[0], b);
    // The entry list ends with a null slot, so one booking makes two elements; a further entry
    // goes in front of that slot.
    ASSERT_EQ(d().eingabenn.size(), 2u);
    EXPECT_EQ(d().eingabenn[0], b);
    EXPECT_EQ(d().eingabenn[1], nullptr);
    EXPECT_EQ(d().anzahl_eingaben, 1);
    ASSERT_EQ(fenster.zeilen.size(), 1);
    EXPECT_EQ(fenster.zeilen[0].toStdString(), "anhaengen:10.04.2024|Miete||Giro|k.A.||-50.00 €  ");

    const std::int64_t nummer = b->datensatz_nummer;
    EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::zuruecknehmen));
    EXPECT_EQ(posten_jahr(miete), 0.0);
    EXPECT_EQ(posten_jahr(0), 0.0);
    EXPECT_EQ(d().bilanzsumme, 0.0);
    // Taking back reverses the sums but leaves the booking its number, and the window gets no
    // second row.
    EXPECT_EQ(b->datensatz_nummer, nummer);
    EXPECT_EQ(fenster.zeilen.size(), 1);
}

TEST_F(Buchung_anwenden, TagesstaendeDerKonten)
{
    // A copy of the whole series, so that the comparison after the removal covers every day and
    // not just the booking day.
    const std::vector<double> giro_vorher = d().konton[giro]->zinsen[0].zinssummen;
    auto b = buchung(20240110, giro, kasse, 0, 50.0);
    EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
    EXPECT_EQ(d().konton[giro]->zinsen[0].zinssummen[9], 0.0);
    // The series holds running balances, so a booking changes its own day and those after it, not
    // index 9 before it. The index counts 30 days a month: 10 January is 0 * 30 + 10 = 10, 10
    // April is 3 * 30 + 10 = 100.
    EXPECT_EQ(d().konton[giro]->zinsen[0].zinssummen[10], -50.0);
    EXPECT_EQ(d().konton[kasse]->zinsen[0].zinssummen[10], 50.0);
    EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::zuruecknehmen));
    EXPECT_EQ(d().konton[giro]->zinsen[0].zinssummen, giro_vorher);
    EXPECT_EQ(d().konton[kasse]->zinsen[0].zinssummen[10], 0.0);
}

TEST_F(Buchung_anwenden, VorzeichenDerKonten)
{
    // An account enters the balance sum only when this field is set; without it the transfer from
    // Giro would show as -50 instead of 0.
    d().konton[kasse]->bilanz_konto = 1;
    d().konton[depot]->kontohaus_art = KD::k_zaehl_konto;
    d().konton[depot]->bilanz_konto = 1;
    struct Fall {
        int ziel;
        int vorzeichen;
        double bilanz;
    };
    // Giro gives 50: to Kasse the sum stays, to a counting account both sides fall.
    const Fall faelle[] = {{kasse, 1, 0.0}, {kasse, 0, 0.0}, {depot, 1, -100.0}, {depot, 0, 100.0}};
    for (const Fall& f : faelle) {
        d().bilanzsumme = 0.0;
        auto b = buchung(20240410, giro, f.ziel, 0, 50.0);
        // Sign 0 turns both sides round. For the counting account, sign 1 gives -50 - 50 = -100
        // and sign 0 gives +50 + 50 = 100; for Kasse the two sides cancel out either way.
        b->vorzeichen = f.vorzeichen;
        EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
        EXPECT_EQ(d().bilanzsumme, f.bilanz) << f.ziel << " " << f.vorzeichen;
        EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::zuruecknehmen));
        EXPECT_EQ(d().bilanzsumme, 0.0);
    }
}

TEST_F(Buchung_anwenden, TagJenseitsDesMonatsendes)
{
    // A day past the end of the month is pulled back to the last day, leap years included: 31
    // February becomes the 29th in 2024 and the 28th in 2025. The corrected date is written into
    // the booking itself.
    const std::pair<int, int> faelle[] = {{20240431, 20240430}, {20240231, 20240229}, {20240229, 20240229},
                                          {20250231, 20250228}};
    for (const auto& [datum, erwartet] : faelle) {
        auto b = buchung(datum, giro, 0, miete, 1.0);
        EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
        EXPECT_EQ(b->datum, erwartet);
    }
    EXPECT_EQ(posten_jahr(miete), -3.0);  // the booking of 2025 changes no item
}

TEST_F(Buchung_anwenden, KeinDatumUndKeinQuellkonto)
{
    auto b = buchung(19800000, giro, 0, miete, 5.0);
    EXPECT_FALSE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
    EXPECT_EQ(meldungen.dialoge.back().text, "Unbekannter Fehler");
    // The checks come before the first change, so a refused booking leaves no sum, gets no number
    // and does not enter the list.
    auto ohne = buchung(20240431, 0, kasse, miete, 5.0);
    EXPECT_FALSE(d().uebernehme_datensatz(ohne, Buchungsmodus::neu));
    EXPECT_EQ(meldungen.dialoge.size(), 2);
    EXPECT_EQ(meldungen.dialoge.back().text, "Fehler im Buchungsdatensatz. Quellkonto fehlt. Keine Datenübernahme");
    EXPECT_EQ(posten_jahr(miete), 0.0);
    EXPECT_EQ(ohne->datensatz_nummer, 0);
    EXPECT_TRUE(d().index_feld.empty());

    // The flag silences the dialog but does not lift the check: the booking is still refused and
    // the message count stays at 2.
    d().keine_fehler_anzeige_flag = true;
    EXPECT_FALSE(d().uebernehme_datensatz(ohne, Buchungsmodus::neu));
    EXPECT_EQ(meldungen.dialoge.size(), 2);
    d().keine_fehler_anzeige_flag = false;

    // For fixed costs the source account may be absent; the same booking is now accepted and
    // charges the item with 5.
    d().fixe_kosten_flag = true;
    EXPECT_TRUE(d().uebernehme_datensatz(ohne, Buchungsmodus::neu));
    EXPECT_EQ(posten_jahr(miete), -5.0);
    EXPECT_TRUE(d().index_feld.empty());  // a fixed-cost copy keeps no booking list
}

TEST_F(Buchung_anwenden, FremdwaehrungImFreienSlotUndExakteRuecknahme)
{
    auto b = buchung(20240410, giro, dollar, miete, 100.0, "USD");
    EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
    EXPECT_EQ(posten_jahr(miete), -80.0);
    // Only the Giro side counts here, because the dollar account has not been given bilanz_konto;
    // with it the sum would be 0.
    EXPECT_EQ(d().bilanzsumme, -80.0);
    // The 100 USD are converted to 80 EUR, and the result is kept in the next free slot of the
    // booking, with the currency and the amount at the same index.
    EXPECT_EQ(b->waehrung, QStringList({"USD", "EUR", "", ""}));
    EXPECT_EQ(b->betraege[1], 80.0);

    waehrung(1).aktueller_umrechnungskurs = 2.0;  // the rate changes before the removal
    // The removal uses the 80 EUR stored in slot 1, so -80 + 80 gives exactly 0. Converting again
    // at the new rate would leave a remainder in the item and in the balance sum.
    EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::zuruecknehmen));
    EXPECT_EQ(posten_jahr(miete), 0.0);
    EXPECT_EQ(d().bilanzsumme, 0.0);
    EXPECT_EQ(b->waehrung, QStringList({"USD", "EUR", "", ""}));
}

TEST_F(Buchung_anwenden, VolleSlotsSpeichernNichts)
{
    auto b = buchung(20240410, giro, 0, miete, 100.0, "USD");
    // All four slots are taken and none holds EUR. The item is still charged with the converted
    // 80, but there is no place to keep that amount, and no foreign slot may be overwritten for
    // it.
    b->waehrung = QStringList({"USD", "CHF", "GBP", "JPY"});
    b->betraege = {100.0, 120.0, 70.0, 9000.0};
    EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
    EXPECT_EQ(posten_jahr(miete), -80.0);
    EXPECT_EQ(b->waehrung, QStringList({"USD", "CHF", "GBP", "JPY"}));
}

TEST_F(Buchung_anwenden, EinnahmeUndUntertypDesPostens)
{
    auto b = buchung(20240110, giro, 0, gehalt, -300.0);
    // Sign 0 turns the negative amount round, so -300 arrives as an income of +300.
    b->vorzeichen = 0;
    b->unter_typ = 0;  // stored as 0: booked on the first sub-item
    EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
    EXPECT_EQ(posten_jahr(gehalt), 300.0);
    EXPECT_EQ(posten_jahr(1), 300.0);  // income total row
    // The first index is the sub-item, counted from 0, the second the month, with 1 for January.
    // In the monthly sums of an item, index 0 holds the whole year.
    EXPECT_EQ(d().haushaltn[gehalt]->untertypsummen[0][1], 300.0);
    EXPECT_EQ(d().konton[gehalt]->monats_summen[1], 0.0);  // a sub-item code 0 would address an account
}

TEST_F(Buchung_anwenden, NummerierungListeUndSortierungNachModus)
{
    fenster_oeffnen();
    auto b = buchung(20240410, giro, 0, miete, 1.0);
    b->datensatz_nummer = 2024100000042;
    EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
    EXPECT_NE(b->datensatz_nummer, 2024100000042);  // mode 0 always numbers anew
    const std::int64_t nummer = b->datensatz_nummer;
    EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::zuruecknehmen));
    // Booking new values after a removal keeps the number, lists the booking once and writes no
    // further window row, so an edited booking stays the same entry.
    EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::neue_werte));
    EXPECT_EQ(b->datensatz_nummer, nummer);
    EXPECT_EQ(d().index_feld.size(), 1u);
    EXPECT_EQ(fenster.zeilen.size(), 1);

    auto plan = buchung(20240410, giro, 0, miete, 1.0);
    // A plan copy gets no number and no window row, yet it enters the entry list: it takes index
    // 1, where the null slot was, and the slot moves to index 2.
    EXPECT_TRUE(d().uebernehme_datensatz(plan, Buchungsmodus::in_plankopie));
    EXPECT_EQ(plan->datensatz_nummer, 0);
    EXPECT_EQ(d().eingabenn.size(), 3u);
    EXPECT_EQ(d().eingabenn[1], plan);
    EXPECT_EQ(fenster.zeilen.size(), 1);
}

TEST_F(Buchung_anwenden, AnderesJahrAlsDasKalenderjahr)
{
    // The booking year 2024 is no longer the calendar year. The booking is applied and listed, but
    // not counted as an entry.
    Felder_dim::aktuelles_jahr = QStringLiteral("2025");
    auto b = buchung(20240410, giro, 0, miete, 1.0);
    EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
    EXPECT_EQ(d().index_feld.size(), 1u);
    EXPECT_EQ(d().anzahl_eingaben, 0);
}

TEST_F(Buchung_anwenden, AuflistungenWerdenAngestossen)
{
    fenster_oeffnen();
    auto b = buchung(20240410, giro, 0, miete, 1.0);
    EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
    EXPECT_TRUE(Felder_dim::auflistungs_aufdatierungs_flag);
    EXPECT_EQ(Felder_dim::Auflistung_aufdatierungs_jahr, 2024);
    EXPECT_EQ(fenster.timer_starts, 0);
    // The flag and the year are noted even with no listing open; the timer starts only when at
    // least one such window exists.
    Felder_dim::anzahl_auflistungs_fenster = 1;
    EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::zuruecknehmen));
    EXPECT_EQ(fenster.timer_starts, 1);
    // Lowered by hand because the two bookings above raised it; the preview run must then leave it
    // down.
    Felder_dim::auflistungs_aufdatierungs_flag = false;
    d().kontovorschau_flag = true;
    EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::in_plankopie));
    EXPECT_FALSE(Felder_dim::auflistungs_aufdatierungs_flag);
}

struct Buchung_vorjahr : buchungs_fixture::Test {
    // The member initialiser builds this year before SetUp runs. The test object owns it, while
    // the working year gets just a raw pointer to it in SetUp.
    std::unique_ptr<KAVELO_daten> alt = jahr(2023);
    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        d().voriges_jahr = alt.get();
        // The pointer alone is not enough: with this flag off, a booking of 2023 is refused even
        // though the year is there.
        d().voriges_jahr_geladen = true;
    }
};

TEST_F(Buchung_vorjahr, BuchungWirdImVorjahrAngewandt)
{
    fenster_oeffnen();
    d().konton[dollar]->bilanz_konto = 1;
    auto b = buchung(20231201, giro, dollar, miete, 100.0, "USD");
    EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
    // A booking dated 2023 is given to the working year but applied in the previous one, which
    // takes the item sums and the booking list. The working year keeps the entry count, the window
    // row and the balance sum.
    EXPECT_EQ(alt->haushaltn[miete]->monats_summen[0], -80.0);
    EXPECT_EQ(alt->index_feld.size(), 1u);
    EXPECT_EQ(posten_jahr(miete), 0.0);
    EXPECT_TRUE(d().index_feld.empty());
    EXPECT_EQ(d().anzahl_eingaben, 1);
    EXPECT_EQ(fenster.zeilen.size(), 1);
    EXPECT_EQ(d().bilanzsumme, 0.0);  // Giro -80 EUR, Dollar +100 USD shown as +80 EUR
    const std::int64_t nummer = b->datensatz_nummer;
    // Without its last five digits the number is the year followed by the calendar day of the
    // year: 1 December 2023 is day 334 + 1 = 335. The daily series counts 30-day months instead.
    EXPECT_EQ(nummer / 100000, 2023335);

    EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::zuruecknehmen));
    EXPECT_EQ(alt->haushaltn[miete]->monats_summen[0], 0.0);
    EXPECT_EQ(d().bilanzsumme, 0.0);
    EXPECT_EQ(b->datensatz_nummer, nummer);
}

TEST_F(Buchung_vorjahr, FehltDasQuellkontoImVorjahrBleibenBeideJahreUnveraendert)
{
    // Number and index entry are both changed, so the search for the source account fails in the
    // previous year alone. The refusal must come before either year has moved.
    alt->konton[giro]->nr = 999;
    alt->konto_index[giro] = 999;
    auto b = buchung(20231201, giro, 0, miete, 10.0);
    EXPECT_FALSE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
    EXPECT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(alt->haushaltn[miete]->monats_summen[0], 0.0);
    EXPECT_EQ(d().bilanzsumme, 0.0);
    EXPECT_EQ(b->datensatz_nummer, 0);

    d().voriges_jahr_geladen = false;
    // The index entry is put back, so what now stops the booking is the year that counts as not
    // loaded, and that has a message of its own.
    alt->konto_index[giro] = nr(giro);
    EXPECT_FALSE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
    EXPECT_EQ(meldungen.dialoge.back().text, "Keine Datei mit den Daten des gesuchten Jahres gefunden !");
}

TEST_F(Buchung_vorjahr, AbgelehnteInvestmentdatenAendernKeinJahr)
{
    // Taken before the move below, after which alt is null. The year object itself stays at its
    // address, so this reference and the pointer in voriges_jahr remain valid.
    KAVELO_daten& vorjahr = *alt;
    Felder_dim::haushalts_daten.push_back(std::move(alt));  // the completion finds the year here
    aktien_fixture::neue_aktie(1, "Fonds");                  // no price: the count cannot be computed
    // Both years get the investment account, because the loop books once into each of them.
    for (KAVELO_daten* j : {&d(), &vorjahr}) {
        j->konton[kasse]->kontohaus_art = KD::k_typ_invest_konto;
        j->konton[kasse]->aktien_nr = 1;
    }
    // Two dates and two message settings give four rounds. After each one both years are checked,
    // so a refusal in one year cannot have left a trace in the other.
    for (const int datum : {20240410, 20231201}) {
        for (const bool still : {false, true}) {
            meldungen.dialoge.clear();
            d().keine_fehler_anzeige_flag = still;
            auto b = buchung(datum, giro, kasse, miete, 210.0);
            EXPECT_FALSE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
            for (KAVELO_daten* j : {&d(), &vorjahr}) {
                EXPECT_EQ(j->konton[giro]->zinsen[0].zinssummen[360], 0.0) << datum << still;
                EXPECT_EQ(j->konton[kasse]->zinsen[0].zinssummen[360], 0.0) << datum << still;
                EXPECT_EQ(j->haushaltn[miete]->monats_summen[0], 0.0) << datum << still;
                EXPECT_TRUE(j->index_feld.empty()) << datum << still;
                EXPECT_TRUE(j->aktien_depot_daten.empty()) << datum << still;
            }
            EXPECT_EQ(b->datensatz_nummer, 0) << datum << still;
            // Switching messages off changes just the number of dialogs; the booking is refused in
            // both settings.
            EXPECT_EQ(meldungen.dialoge.size(), still ? 0 : 1) << datum << still;
        }
    }
}

// --- Share bookings through the holdings ---

struct Buchung_aktien : buchungs_fixture::Test {
    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        aktien_fixture::neue_aktie(1, "Aktie").kurs.push_back(aktien_fixture::preisjahr(2024, "EUR", 20.0));
        // The depot must count in the balance sum, so that a purchase cancels out: Giro falls by
        // what the depot gains.
        d().konton[depot]->bilanz_konto = 1;
    }
    static std::vector<double>& depotwerte() { return d().konton[depot]->zinsen[0].zinssummen; }
};

TEST_F(Buchung_aktien, KaufInsDepotUndRuecknahme)
{
    auto b = buchung(20240410, giro, depot, 0, 200.0);
    // The fields are share number, count, price, currency and a last one that is 0 for a purchase
    // and 1 for a sale.
    b->e_aktien_daten = QString("1") + bel + "10" + bel + "20" + bel + "EUR" + bel + "0" + bel;
    EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
    ASSERT_EQ(d().aktien_depot_daten.size(), 1u);
    const depot_aktie& h = *d().aktien_depot_daten[0];
    EXPECT_EQ(h.anzahl[99], 0.0);
    // Holdings are kept per day under the same index as the daily values. The 10 shares appear at
    // index 100 and, at a price of 20, give the depot 200 from that day to the end of the year.
    EXPECT_EQ(h.anzahl[100], 10.0);
    EXPECT_EQ(h.gesamt_kaufpreis, 200.0);
    EXPECT_EQ(depotwerte()[99], 0.0);
    EXPECT_EQ(depotwerte()[100], 200.0);
    EXPECT_EQ(depotwerte()[360], 200.0);
    EXPECT_EQ(d().bilanzsumme, 0.0);  // Giro -200, Depot +200
    ASSERT_EQ(d().konton[depot]->aktien_daten.size(), 1u);

    EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::zuruecknehmen));
    // The reference is read again after the removal, which relies on the record staying in the
    // list: taking back empties it but does not drop it.
    EXPECT_EQ(h.anzahl[360], 0.0);
    EXPECT_EQ(h.gesamt_anzahl, 0.0);
    EXPECT_EQ(h.gesamt_kaufpreis, 0.0);
    EXPECT_EQ(depotwerte()[200], 0.0);
    EXPECT_EQ(d().bilanzsumme, 0.0);
}

TEST_F(Buchung_aktien, VerkaufAusDemDepotZaehltEinmal)
{
    auto kauf = buchung(20240110, giro, depot, 0, 200.0);
    kauf->e_aktien_daten = QString("1") + bel + "10" + bel + "20" + bel + "EUR" + bel + "0" + bel;
    EXPECT_TRUE(d().uebernehme_datensatz(kauf, Buchungsmodus::neu));
    auto verkauf = buchung(20240410, depot, giro, 0, 100.0);
    verkauf->e_aktien_daten = QString("1") + bel + "5" + bel + "20" + bel + "EUR" + bel + "1" + bel;
    EXPECT_TRUE(d().uebernehme_datensatz(verkauf, Buchungsmodus::neu));
    EXPECT_EQ(depotwerte()[99], 200.0);
    // Selling 5 shares at 20 lowers the depot from 200 to 100. If the holdings and the booking
    // amount both moved the series, it would drop to 0.
    EXPECT_EQ(depotwerte()[100], 100.0);
    EXPECT_EQ(d().bilanzsumme, 0.0);
    EXPECT_TRUE(d().uebernehme_datensatz(verkauf, Buchungsmodus::zuruecknehmen));
    EXPECT_EQ(depotwerte()[100], 200.0);
    EXPECT_EQ(d().bilanzsumme, 0.0);
}

TEST_F(Buchung_aktien, VerkaufBewegtDieSummenDesQuelldepotsWieDieUmwandlung)
{
    auto kauf = buchung(20240110, giro, depot, 0, 200.0);
    kauf->e_aktien_daten = QString("1") + bel + "10" + bel + "20" + bel + "EUR" + bel + "0" + bel;
    EXPECT_TRUE(d().uebernehme_datensatz(kauf, Buchungsmodus::neu));
    auto verkauf = buchung(20240410, depot, giro, 0, 100.0);
    verkauf->e_aktien_daten = QString("1") + bel + "5" + bel + "20" + bel + "EUR" + bel + "1" + bel;
    const Konto_haushaltsdaten& k = *d().konton[depot];

    // Live: the holdings move the daily values once, the debit sums take the sale.
    EXPECT_TRUE(d().uebernehme_datensatz(verkauf, Buchungsmodus::neu));
    EXPECT_EQ(depotwerte()[100], 100.0);
    EXPECT_EQ(depotwerte()[360], 100.0);
    // Debit sums are kept as negative numbers. The sale must reach them although the daily values
    // come from the holdings.
    EXPECT_EQ(k.summe_jahres_lastschriften, -100.0);
    EXPECT_EQ(k.summe_aller_lastschriften, -100.0);
    // The purchase of 200 has not been added to the credit sums of the depot; it shows in the
    // holdings and the daily values.
    EXPECT_EQ(k.summe_jahres_gutschriften, 0.0);
    EXPECT_EQ(d().konton[giro]->summe_jahres_gutschriften, 100.0);

    // The conversion run books without moving holdings: the same sums.
    auto kopie = jahr(2024);
    kopie->keine_fehler_anzeige_flag = true;
    kopie->kontovorschau_flag = true;
    // This year is fresh and never saw the purchase, yet the debit sum must agree: it depends on
    // the booking amount and not on the shares held.
    EXPECT_TRUE(kopie->uebernehme_datensatz(verkauf, Buchungsmodus::in_plankopie));
    EXPECT_EQ(kopie->konton[depot]->summe_jahres_lastschriften, k.summe_jahres_lastschriften);

    EXPECT_TRUE(d().uebernehme_datensatz(verkauf, Buchungsmodus::zuruecknehmen));
    EXPECT_EQ(depotwerte()[100], 200.0);
    EXPECT_EQ(k.summe_jahres_lastschriften, 0.0);
    EXPECT_EQ(k.summe_aller_lastschriften, 0.0);
}

TEST_F(Buchung_aktien, EineHalbAngewandteBuchungLaesstAllesWieEsWar)
{
    // Without a working year in the year list the booking gets no number: that fails after
    // the holdings, the daily values, the sums and the balance sum have moved.
    std::unique_ptr<KAVELO_daten> allein = std::move(Felder_dim::haushalts_daten[0]);
    Felder_dim::haushalts_daten.clear();
    KAVELO_daten& j = *allein;
    const std::vector<double> giro_vorher = j.konton[giro]->zinsen[0].zinssummen;
    // Filled by hand with the account numbers of j, since the year list is empty at this point.
    auto kauf = neue_buchung();
    kauf->datum = 20240410;
    kauf->q_konto = j.konton[giro]->nr;
    kauf->z_konto = j.konton[depot]->nr;
    kauf->unter_typ = 2;
    kauf->betraege[0] = 200.0;
    kauf->waehrung[0] = QStringLiteral("EUR");
    kauf->vorzeichen = 1;
    kauf->e_aktien_daten = QString("1") + bel + "10" + bel + "20" + bel + "EUR" + bel + "0" + bel;
    // A copy by value: the booking itself is changed while it is applied, so its old number and
    // currencies must be kept apart for the comparison.
    const index_datum vorher = *kauf;
    // The error has to reach the caller, but only after everything already moved has been put
    // back.
    EXPECT_ANY_THROW(j.uebernehme_datensatz(kauf, Buchungsmodus::neu));
    // Here the newly created holding must vanish again, unlike in an ordinary removal, where an
    // emptied record stays in the list.
    EXPECT_TRUE(j.aktien_depot_daten.empty());
    EXPECT_TRUE(j.konton[depot]->aktien_daten.empty());
    EXPECT_EQ(j.konton[depot]->zinsen[0].zinssummen[200], 0.0);
    EXPECT_EQ(j.konton[giro]->zinsen[0].zinssummen, giro_vorher);
    EXPECT_EQ(j.konton[giro]->summe_jahres_lastschriften, 0.0);
    EXPECT_EQ(j.bilanzsumme, 0.0);
    EXPECT_TRUE(j.index_feld.empty());
    EXPECT_EQ(kauf->datensatz_nummer, vorher.datensatz_nummer);
    EXPECT_EQ(kauf->waehrung, vorher.waehrung);
    // Hands the year back to the list that owned it before; allein is null afterwards.
    Felder_dim::haushalts_daten.push_back(std::move(allein));
}

TEST_F(Buchung_aktien, OhneBestandswirkungBewegtDieBuchungDasQuelldepot)
{
    struct Fall {
        const char* name;
        const char* aktie;
        const char* kurs;
        bool ohne_meldungen;
        bool ohne_preise;
    };
    // In each case the holdings cannot be moved, so the booking amount has to move the depot
    // itself: -100 on the depot and +100 on Giro. Otherwise the Giro side would stand alone and
    // the balance sum would not be 0.
    const Fall faelle[] = {
        {"unknown share", "9", "20", false, false},
        {"messages off", "1", "20", true, false},
        {"no price year", "1", "0", false, true},
    };
    for (const Fall& f : faelle) {  // each case is taken back before the next
        // Set in each round, so that the silence of the second case does not carry over into the
        // third.
        d().keine_fehler_anzeige_flag = f.ohne_meldungen;
        // The prices are not restored afterwards, so this case has to stay the last one.
        if (f.ohne_preise)
            Felder_dim::aktien_daten[0]->kurs.clear();
        auto verkauf = buchung(20240410, depot, giro, 0, 100.0);
        verkauf->e_aktien_daten = QString(f.aktie) + bel + "5" + bel + f.kurs + bel + "EUR" + bel + "1" + bel;
        EXPECT_TRUE(d().uebernehme_datensatz(verkauf, Buchungsmodus::neu));
        EXPECT_EQ(depotwerte()[99], 0.0) << f.name;
        EXPECT_EQ(depotwerte()[100], -100.0) << f.name;
        EXPECT_EQ(depotwerte()[137], -100.0) << f.name;  // balances reach two months past today
        EXPECT_EQ(d().konton[giro]->zinsen[0].zinssummen[100], 100.0) << f.name;
        EXPECT_EQ(d().bilanzsumme, 0.0) << f.name;
        EXPECT_TRUE(d().aktien_depot_daten.empty()) << f.name;
        EXPECT_TRUE(d().uebernehme_datensatz(verkauf, Buchungsmodus::zuruecknehmen));
        EXPECT_EQ(depotwerte()[100], 0.0) << f.name;
        EXPECT_EQ(d().konton[giro]->zinsen[0].zinssummen[100], 0.0) << f.name;
    }
}

TEST_F(Buchung_aktien, BeobachtungslisteBleibtUnberuehrt)
{
    auto beobachtet = std::make_shared<depot_aktie>();
    beobachtet->gehoert_zu_depot = nr(depot);
    beobachtet->aktien_nr = 1;
    // This mark makes the record a watch list entry. It has the same depot and share as the
    // purchase, so only the mark tells the two apart.
    beobachtet->liste = 1;
    d().aktien_depot_daten.push_back(beobachtet);
    auto b = buchung(20240410, giro, depot, 0, 200.0);
    b->e_aktien_daten = QString("1") + bel + "10" + bel + "20" + bel + "EUR" + bel + "0" + bel;
    EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
    EXPECT_EQ(beobachtet->gesamt_anzahl, 0.0);
    ASSERT_EQ(d().aktien_depot_daten.size(), 2u);
    EXPECT_EQ(d().aktien_depot_daten[1]->gesamt_anzahl, 10.0);
    // The general search returns the first record for depot and share, here the watched one at 0.
    // The search for holdings passes over it and finds the bought one at 1; a purchase must use
    // the second search.
    EXPECT_EQ(d().finde_depot_aktien_index(nr(depot), 1), 0);
    EXPECT_EQ(d().finde_depot_bestand_index(nr(depot), 1), 1);
}

TEST_F(Buchung_aktien, InvestmentkontoErgaenztDieAktiendaten)
{
    Konto_haushaltsdaten& invest = *d().konton[kasse];
    invest.kontohaus_art = KD::k_typ_invest_konto;
    invest.aktien_nr = 1;
    invest.m_ausgabe_aufschlag = 1.05;
    auto b = buchung(20240410, giro, kasse, 0, 210.0);
    // The booking comes without share data, and the account supplies it: 210 / 1.05 = 200 after
    // the surcharge, and 200 / 20 = 10 shares. The count is written with four decimals, the price
    // with two.
    EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
    EXPECT_EQ(b->e_aktien_daten, QString("1") + bel + "10.0000" + bel + "20.00" + bel + "EUR" + bel + "0" + bel);
    ASSERT_EQ(invest.aktien_daten.size(), 1u);
    EXPECT_EQ(invest.aktien_daten[0]->gesamt_anzahl, 10.0);

    Felder_dim::aktien_daten[0]->kurs.clear();  // no price: the booking is refused
    auto ohne_preis = buchung(20240410, giro, kasse, miete, 210.0);
    EXPECT_FALSE(d().uebernehme_datensatz(ohne_preis, Buchungsmodus::neu));
    EXPECT_EQ(meldungen.dialoge.back().text, "Es muß ein aktueller Kurs eingegeben werden !");
    // The refusal comes before the item is charged, and no half-filled share data stays in the
    // booking.
    EXPECT_EQ(posten_jahr(miete), 0.0);
    EXPECT_TRUE(ohne_preis->e_aktien_daten.isEmpty());
}

TEST_F(Buchung_aktien, FehlendeAktieOderPreisjahrLaesstDenBestand)
{
    auto b = buchung(20240410, giro, depot, 0, 200.0);
    b->e_aktien_daten = QString("9") + bel + "10" + bel + "20" + bel + "EUR" + bel + "0" + bel;
    // The amount passed in comes back unchanged when no holding can be moved, and no record is
    // created for the unknown share.
    EXPECT_EQ(d().datiere_depot_aktien_auf(*b, 0, nr(depot), 200.0), 200.0);
    EXPECT_TRUE(d().aktien_depot_daten.empty());
    b->e_aktien_daten.clear();
    // Empty share data takes the same way out as an unknown share.
    EXPECT_EQ(d().datiere_depot_aktien_auf(*b, 0, nr(depot), 200.0), 200.0);
    b->e_aktien_daten = QString("1") + bel + "10" + bel + "20" + bel + "EUR" + bel + "0" + bel;
    // The share has prices for 2024 alone, so a removal dated 2026 must also hand the amount back
    // instead of reading a price.
    b->datum = 20260110;  // removing finds no price array of 2026
    EXPECT_EQ(d().datiere_depot_aktien_auf(*b, 2, nr(depot), 200.0), 200.0);
}

} // namespace
