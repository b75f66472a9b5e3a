// Purchases and sales of the portfolio overview: the split record, recording, change and
// deletion, a loaded booking, the further-currency rows and the booking-in of a holding.
#include "core/model/buchungs_fixture.h"

#include "core/finance/depot_kauf.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/daten_wandlung_felder.h"
#include "support/steuerzeichen.h"

namespace {

using namespace buchungs_fixture;
namespace DK = depot_kauf;
using F = zerlegter_datensatz;

using steuerzeichen::bel;
using steuerzeichen::tab;

// The share page's text for a share number, count, price and currency.
QString seite(int aktie, const QString& anzahl, const QString& kurs, const QString& waehrung = QStringLiteral("EUR"),
              const QString& name = QStringLiteral("Alpha"), const QString& isin = QString())
{
    // Tabs separate the page's fields, and bel closes each part of the count, price and currency
    // field. A new share, passed as -1, gets an identifier made from its name, such as "WBeta", so
    // that it does not coincide with the registered share's "A1".
    return QString::number(aktie) + tab + anzahl + bel + kurs + bel + waehrung + bel + tab + name + tab + isin + tab +
           (aktie > 0 ? QStringLiteral("A1") : QStringLiteral("W") + name) + tab + tab;
}

// Purchases and sales run between giro and depot with share 1 at 20 EUR. The amounts in the tests
// follow from that price: 200 for 10 shares, 300 for 15, 80 for 4.
struct Depotkauf : buchungs_fixture::Test {
    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        aktien_fixture::neue_aktie(1, "Alpha", QString(), "A1").kurs.push_back(aktien_fixture::preisjahr(2024, "EUR", 20.0));
        d().konton[depot]->bilanz_konto = 1;
        Buchungs_bearbeitung::zuruecksetzen();
        Buchungs_bearbeitung::init();
    }
    // Fills in the form as a user would. preis is the total amount, while the price of a single
    // share is fixed at 20 in the share data, so the two agree just when preis is 20 times anzahl.
    // The text stays "Kauf Alpha" for sales too.
    static DK::Formular kauf(const QString& preis, const QString& anzahl, DK::Art art = DK::Art::kauf)
    {
        DK::Formular f;
        f.datum = Felder_dim::datumf->datum_zu_textdatum(20240310);
        f.text = QStringLiteral("Kauf Alpha");
        f.preis = preis;
        f.waehrung = QStringLiteral("EUR");
        f.art = art;
        f.verrechnungskonto = nr(giro);
        f.begleiter = true;
        f.aktien_daten = aktienverwaltung::aktien_daten_holen({QStringLiteral("1"), anzahl, true, QStringLiteral("20"),
                                                              QStringLiteral("EUR"), QStringLiteral("Alpha"), QString(),
                                                              QStringLiteral("A1"), QString()});
        return f;
    }
    // Day values use months of 30 days, so index 360 is the last day of the year and includes
    // every posting made before it.
    static double saldo(int konto) { return d().konton[static_cast<std::size_t>(konto)]->zinsen[0].zinssummen[360]; }
    static const depot_aktie& bestand() { return *d().aktien_depot_daten.at(0); }
};

TEST_F(Depotkauf, SplitRecordBooksClearingAccountAgainstDepot)
{
    DK::Formular f;
    f.verrechnungskonto = 12;
    f.haushaltsposten = 33;
    f.untertyp = 2;
    f.begleiter = true;
    // The middle row is switched off. Its values must not reach the record, and the third row
    // moves up into the second pair of fields, 23 and 24, leaving 25 and 26 empty.
    f.zusatz = {{{true, "1.00", "USD"}, {false, "2.00", "CHF"}, {true, "3.00", "CHF"}}};
    f.art = DK::Art::kauf;
    // In a purchase the money goes from clearing account 12 to depot 30. The sale further down
    // swaps source and target and sets the flag to "1".
    F s = DK::datensatz(f, 30);
    EXPECT_EQ(s.feld(F::f_quellkonto), "12");
    EXPECT_EQ(s.feld(F::f_zielkonto), "30");
    EXPECT_EQ(s.feld(F::f_kauf_verkauf), "0");
    EXPECT_EQ(s.feld(F::f_vorzeichen), "1");
    EXPECT_EQ(s.feld(F::f_haushaltstyp), "33");
    EXPECT_EQ(s.feld(F::f_unter_typ), "2");
    EXPECT_EQ((QStringList{s.feld(21), s.feld(22), s.feld(23), s.feld(24), s.feld(25), s.feld(26)}),
              (QStringList{"1.00", "USD", "3.00", "CHF", "", ""}));
    f.art = DK::Art::verkauf;
    s = DK::datensatz(f, 30);
    EXPECT_EQ(s.feld(F::f_quellkonto), "30");
    EXPECT_EQ(s.feld(F::f_zielkonto), "12");
    EXPECT_EQ(s.feld(F::f_kauf_verkauf), "1");
    // Without a kind there is no direction, so both accounts and the flag stay empty instead of
    // taking a default. A household item of 0 is likewise written as an empty field, not as "0".
    f.art = DK::Art::keine;
    f.haushaltsposten = 0;
    s = DK::datensatz(f, 30);
    EXPECT_EQ(s.feld(F::f_quellkonto) + s.feld(F::f_zielkonto) + s.feld(F::f_kauf_verkauf), "");
    EXPECT_EQ(s.feld(F::f_haushaltstyp), "");
}

TEST_F(Depotkauf, AChangedPurchaseLeavesBalancesAsIfOnlyTheNewValuesWereBooked)
{
    DK::Ergebnis r = DK::buchen(d(), kauf("200", "10"), nr(depot), nullptr);
    ASSERT_TRUE(r.gebucht) << r.satz.e_fehler.join(',').toStdString();
    EXPECT_EQ(bestand().gesamt_anzahl, 10.0);
    const qint64 nummer = r.buchung->datensatz_nummer;
    // Set by hand to show that a successful change clears it again.
    r.buchung->edit_flag = true;
    // Passing the existing booking turns the call into a change: its old effect of 10 shares is
    // taken back before the new one counts, giving 15 and not 25. The record number stays the
    // same.
    r = DK::buchen(d(), kauf("300", "15"), nr(depot), r.buchung);
    ASSERT_TRUE(r.gebucht) << r.satz.e_fehler.join(',').toStdString();
    EXPECT_EQ(r.buchung->datensatz_nummer, nummer);
    EXPECT_FALSE(r.buchung->edit_flag);
    const double giro_geaendert = saldo(giro);
    const double depot_geaendert = saldo(depot);
    const double anzahl = bestand().gesamt_anzahl;
    EXPECT_EQ(anzahl, 15.0);

    // Deleting must bring holding and clearing account back to exactly zero. The booking is then
    // entered afresh with the changed values, and its balances serve as the yardstick for those
    // left by the change.
    ASSERT_TRUE(DK::loeschen(d(), r.buchung));
    EXPECT_EQ(bestand().gesamt_anzahl, 0.0);
    EXPECT_EQ(saldo(giro), 0.0);
    r = DK::buchen(d(), kauf("300", "15"), nr(depot), nullptr);
    ASSERT_TRUE(r.gebucht);
    EXPECT_EQ(saldo(giro), giro_geaendert);
    EXPECT_EQ(saldo(depot), depot_geaendert);
    EXPECT_EQ(bestand().gesamt_anzahl, anzahl);
    // A null booking is answered with false.
    EXPECT_FALSE(DK::loeschen(d(), nullptr));
}

TEST_F(Depotkauf, RefusedBookingsStoreNothing)
{
    DK::Formular spaet = kauf("200", "10");
    spaet.datum = Felder_dim::datumf->datum_zu_textdatum(20240316);
    DK::Formular ohne_art = kauf("200", "10", DK::Art::keine);
    // 100 for 10 shares makes 10 each, against the stated price of 20, which gives M021.
    DK::Formular zu_billig = kauf("100", "10");
    DK::Formular ohne_waehrung = kauf("200", "10");
    ohne_waehrung.waehrung.clear();
    // Each form departs from a valid purchase in a single point, so the error code can be traced
    // to that point: date, kind, amount or currency.
    const std::pair<DK::Formular, QString> faelle[] = {
        {spaet, "M008"}, {ohne_art, "M022"}, {zu_billig, "M021"}, {ohne_waehrung, "M023"}};
    for (const auto& [f, fehler] : faelle) {
        SCOPED_TRACE(fehler.toStdString());
        const DK::Ergebnis r = DK::buchen(d(), f, nr(depot), nullptr);
        EXPECT_FALSE(r.gebucht);
        EXPECT_TRUE(r.satz.e_fehler.contains(fehler)) << r.satz.e_fehler.join(',').toStdString();
    }
    // Checked after the loop, because all four attempts work on the same data and none may leave a
    // holding or a posting behind.
    EXPECT_TRUE(d().aktien_depot_daten.empty());
    EXPECT_EQ(saldo(giro), 0.0);
}

TEST_F(Depotkauf, BuyingAWatchedShareMakesItAHoldingWithoutSellPrice)
{
    // A watched share is a depot_aktie with liste set to 1. The purchase has to convert this very
    // object: w is inspected afterwards through the test's own pointer, and the list must still
    // have one entry.
    auto w = std::make_shared<depot_aktie>();
    w->gehoert_zu_depot = nr(depot);
    w->aktien_nr = 1;
    w->liste = 1;
    w->verkaufs_kurs = 50.0;
    d().aktien_depot_daten.push_back(w);
    const DK::Ergebnis r = DK::buchen(d(), kauf("200", "10"), nr(depot), nullptr);
    ASSERT_TRUE(r.gebucht);
    EXPECT_TRUE(r.watchlist_geaendert);
    ASSERT_EQ(d().aktien_depot_daten.size(), 1u);
    EXPECT_EQ(w->liste, 0);
    // The sell price of 50 set while the share was watched is cleared when it becomes a holding.
    EXPECT_EQ(w->verkaufs_kurs, 0.0);
    EXPECT_EQ(w->gesamt_anzahl, 10.0);
}

TEST_F(Depotkauf, ALoadedSaleStaysASaleBetweenTheSameAccounts)
{
    const DK::Ergebnis gekauft = DK::buchen(d(), kauf("200", "10"), nr(depot), nullptr);
    ASSERT_TRUE(gekauft.gebucht);
    // Selling 4 shares at 20 brings 80 and leaves 6 of the 10. The purchase must come first so
    // that there are shares to sell.
    const DK::Ergebnis verkauf = DK::buchen(d(), kauf("80", "4", DK::Art::verkauf), nr(depot), nullptr);
    ASSERT_TRUE(verkauf.gebucht) << verkauf.satz.e_fehler.join(',').toStdString();
    EXPECT_EQ(bestand().gesamt_anzahl, 6.0);
    // A sale has the depot as its source and giro as its target, the reverse of a purchase.
    // Loading has to name giro as the clearing account in both directions and tell the kinds
    // apart.
    const DK::Geladen g = DK::laden(*verkauf.buchung, nr(depot));
    EXPECT_EQ(g.art, DK::Art::verkauf);
    EXPECT_EQ(g.verrechnungskonto, nr(giro));
    EXPECT_EQ(g.preis, "80.00");
    EXPECT_EQ(g.text, "Kauf Alpha");
    EXPECT_EQ(g.datum, Felder_dim::datumf->datum_zu_textdatum(20240310));
    EXPECT_EQ(DK::laden(*gekauft.buchung, nr(depot)).art, DK::Art::kauf);
    EXPECT_EQ(DK::laden(*gekauft.buchung, nr(depot)).verrechnungskonto, nr(giro));
}

TEST_F(Depotkauf, FurtherCurrencyRowsFollowThePostings)
{
    zusatz_betraege::Zeilen zeilen{};
    Buchungs_formular::Waehrungen w;
    w.waehrung = QStringLiteral("EUR");
    // The first posting has no currency, the second has the booking's own, and the third differs.
    // Just the third needs a row.
    w.posten_waehrungen = {QString(), QStringLiteral("EUR"), QStringLiteral("USD")};
    // 100 EUR become 125.00 USD at the fixture's rate of 1.25. The unreadable date does not count
    // as an error here.
    DK::Pruefung p = DK::zusatzwaehrungen_pruefen(zeilen, w, QStringLiteral("100"), QStringLiteral("kein Datum"));
    EXPECT_EQ(p.fehler, "");
    // One bit per posting: the third sets bit 2, which is 4. With USD in the first posting as
    // well, the value becomes 1 + 4 = 5.
    EXPECT_EQ(w.zweites_waehrungsflag, 4);
    EXPECT_EQ(zeilen[0].betrag + zeilen[1].betrag, "");
    EXPECT_EQ(zeilen[2].betrag, "125.00");
    EXPECT_TRUE(zeilen[2].aktiv);

    w.posten_waehrungen[0] = QStringLiteral("USD");
    // Both the first and third postings are now in USD, but one row per currency is enough, so row
    // 0 is active and row 2 is switched off. An empty amount counts as zero and shows "0.00".
    DK::zusatzwaehrungen_pruefen(zeilen, w, QString(), QString());
    EXPECT_EQ(w.zweites_waehrungsflag, 5);
    EXPECT_EQ(zeilen[0].betrag, "0.00");
    EXPECT_TRUE(zeilen[0].aktiv);
    EXPECT_FALSE(zeilen[2].aktiv);

    // Two decimal commas make the amount unreadable. The error is reported and the row keeps the
    // "0.00" from the call before.
    p = DK::zusatzwaehrungen_pruefen(zeilen, w, QStringLiteral("12,5,0"), QString());
    EXPECT_EQ(p.fehler, "M002");
    EXPECT_EQ(zeilen[0].betrag, "0.00");
}

TEST_F(Depotkauf, BookingInRaisesHoldingAndDailyValuesFromTheFirstDay)
{
    auto& konto = *d().konton[depot];
    const double gutschriften = konto.summe_aller_gutschriften;
    // The amount may have a decimal comma, and the count of 10.7 is cut down to 10 whole shares.
    // Share number -1 asks for a new share to be registered.
    const DK::Einbuchung r = DK::einbuchen(d(), nr(depot), QStringLiteral("x"), QStringLiteral("1000,00"),
                                           QStringLiteral("EUR"), seite(-1, "10.7", "0", "EUR", "Beta", ""));
    ASSERT_TRUE(r.bestand) << r.fehler.e_fehler.join(',').toStdString();
    EXPECT_EQ(r.bestand->gesamt_anzahl, 10.0);
    // Index 0 lies before the first day of the year and stays untouched; the holding and the
    // account value start at index 1 and run through to 360.
    EXPECT_EQ(r.bestand->anzahl[0], 0.0);
    EXPECT_EQ(r.bestand->anzahl[1], 10.0);
    EXPECT_EQ(r.bestand->anzahl[360], 10.0);
    EXPECT_EQ(r.bestand->datum_des_ersten_kaufs, 20240101);
    EXPECT_EQ(konto.zinsen[0].zinssummen[0], 0.0);
    EXPECT_EQ(konto.zinsen[0].zinssummen[1], 1000.0);
    EXPECT_EQ(konto.zinsen[0].zinssummen[360], 1000.0);
    EXPECT_EQ(konto.summe_aller_gutschriften, gutschriften + 1000.0);
    // The account's list and the depot data hold the same object, so a later change to the holding
    // shows in both.
    EXPECT_EQ(konto.aktien_daten.back(), r.bestand);
    EXPECT_EQ(d().aktien_depot_daten.back(), r.bestand);
    // The new share's number is not its place in the share table, so the index is looked up and
    // checked before it is used.
    const int neu = aktienverwaltung::suche_aktien_index(r.bestand->aktien_nr);
    ASSERT_GE(neu, 0);
    EXPECT_EQ(aktie(neu).name, "Beta");

    // A converted price keeps its cents.
    d().konton[depot]->waehrung = QStringLiteral("EUR");
    const DK::Einbuchung dollar = DK::einbuchen(d(), nr(depot), QStringLiteral("x"), QStringLiteral("100.01"),
                                                QStringLiteral("USD"), seite(-1, "3", "0", "USD", "Gamma", ""));
    ASSERT_TRUE(dollar.bestand);
    // 100.01 USD divided by 1.25 is 80.008, rounded to 80.01. The purchase price is kept in the
    // account's currency, while the holding itself keeps USD.
    EXPECT_DOUBLE_EQ(dollar.bestand->gesamt_kaufpreis, 80.01);
    EXPECT_EQ(dollar.bestand->waehrung, "USD");
}

// With the clock in the year before the working year a typed date books the holding in on
// 1 January of the working year, the present one.
TEST_F(Depotkauf, BookingInWithTheClockBeforeTheWorkingYearIsDatedInThatYear)
{
    // Date and year text are moved together, after SetUp has run, so the clock reads 28 December
    // 2023 while the account data still belongs to 2024.
    Felder_dim::datumf->init(QStringLiteral("20231228"));
    Felder_dim::aktuelles_jahr = QStringLiteral("2023");
    const DK::Einbuchung r = DK::einbuchen(d(), nr(depot), QStringLiteral("x"), QStringLiteral("1000,00"),
                                           QStringLiteral("EUR"), seite(-1, "10", "0", "EUR", "Beta", ""));
    ASSERT_TRUE(r.bestand) << r.fehler.e_fehler.join(',').toStdString();
    EXPECT_EQ(r.bestand->datum_des_ersten_kaufs, 20240101);
    EXPECT_EQ(r.bestand->anzahl[1], 10.0);
}

TEST_F(Depotkauf, BookingInCollectsEveryErrorAndSetsUpNoShare)
{
    const std::size_t aktien = Felder_dim::aktien_daten.size();
    // Pairs of amount and page text with the exact list of errors, in order. An empty or
    // twice-pointed amount gives M002, a zero amount or zero count gives M000, and the ISIN "KURZ"
    // gives M026. The first and third cases show that checking goes on after the first error.
    const std::pair<std::pair<QString, QString>, QStringList> faelle[] = {
        {{"", seite(-1, "0", "0", "EUR", "Neu")}, {"M002", "M000"}},
        {{"0", seite(1, "5", "20")}, {"M000"}},
        {{"1.234.50", seite(-1, "5", "0", "EUR", "Neu", "KURZ")}, {"M002", "M026"}},
        {{"100", seite(-1, "0", "0", "EUR", "Neu")}, {"M000"}},
    };
    for (const auto& [eingabe, fehler] : faelle) {
        // For the case containing "KURZ" the page text is built by aktien_daten_holen; the other
        // cases pass on the text from seite.
        const DK::Einbuchung r = DK::einbuchen(d(), nr(depot), QStringLiteral("x"), eingabe.first, QStringLiteral("EUR"),
                                               eingabe.second.contains("KURZ")
                                                   ? aktienverwaltung::aktien_daten_holen({"-1", "5", true, "0", "EUR",
                                                                                          "Neu", "KURZ", "", ""})
                                                   : eingabe.second);
        EXPECT_EQ(r.fehler.e_fehler, fehler) << eingabe.first.toStdString();
        EXPECT_FALSE(r.bestand);
    }
    // Three of the four cases name a new share, so an unchanged table shows that registration
    // waits until all checks have passed.
    EXPECT_EQ(Felder_dim::aktien_daten.size(), aktien);
    EXPECT_TRUE(d().aktien_depot_daten.empty());
    // A share the depot already holds or watches.
    ASSERT_TRUE(DK::einbuchen(d(), nr(depot), "x", "100", "EUR", seite(1, "5", "20")).bestand);
    // The identical call succeeded just before, so M000 here comes from the holding that now
    // exists.
    EXPECT_EQ(DK::einbuchen(d(), nr(depot), "x", "100", "EUR", seite(1, "5", "20")).fehler.e_fehler, QStringList{"M000"});
}

} // namespace
