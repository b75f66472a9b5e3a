// The currencies of the entry form: checking amount and date, whether the companion window is
// needed, the further-currency rows, its display mode, the booking currency's choice and the
// rows of a stored booking.
#include "core/program/buchungs_formular_waehrung.h"

#include "core/model/buchungs_fixture.h"
#include "core/model/waehrungsverwaltung.h"

#include <QLocale>

namespace {

namespace BF = Buchungs_formular;
using namespace buchungs_fixture;

struct Waehrungsformular : buchungs_fixture::Test {
    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        // The default locale holds for the whole process and is set before each test body, because
        // the cases type amounts with a decimal comma and dates as day.month.year.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    // Household item in EUR, source account in USD, no target; booking in EUR.
    static BF::Waehrungen eur_buchung(const char* quelle = "USD", const char* ziel = "")
    {
        BF::Waehrungen w;
        w.waehrung = QStringLiteral("EUR");
        // The slots are household item, source account and target account, and row i of the
        // further-currency rows belongs to slot i. An empty code means that the booking has no
        // such part.
        w.posten_waehrungen = {QStringLiteral("EUR"), QString::fromLatin1(quelle), QString::fromLatin1(ziel)};
        return w;
    }
    static QString usd_anzeige() { return waehrungsverwaltung::e_waehrung(QStringLiteral("USD")); }
};

TEST_F(Waehrungsformular, BetragUndDatumWerdenGeprueft)
{
    struct Fall {
        const char* betrag;
        const char* datum;
        const char* fehler;
        bool datum_fehler;
        const char* geprueft;
        const char* tag;
    };
    // A bad amount still returns the checked date, so "1,2,3" gives M002 together with 20240312. A
    // bad date leaves both results empty and sets datum_fehler, even where the amount is bad too.
    const Fall faelle[] = {
        {"100", "12.03.2024", "", false, "100.00", "20240312"},
        {"", "", "", false, "0.00", "20240315"},  // empty amount is 0, empty date is today
        {"12,5", "1.3.2024", "", false, "12.50", "20240301"},
        {"1,2,3", "12.03.2024", "M002", false, "", "20240312"},
        {"12x", "12.03.2024", "M002", false, "", "20240312"},
        {"1,2,3", "31.02.2024", "M001", true, "", ""},  // the date is checked first
    };
    for (const Fall& f : faelle) {
        const BF::Betrag_und_datum p = BF::betrag_und_datum(QString::fromUtf8(f.betrag), QString::fromUtf8(f.datum));
        EXPECT_EQ(p.fehler, QString::fromUtf8(f.fehler)) << f.betrag << " " << f.datum;
        EXPECT_EQ(p.datum_fehler, f.datum_fehler) << f.betrag << " " << f.datum;
        EXPECT_EQ(p.betrag, QString::fromUtf8(f.geprueft)) << f.betrag << " " << f.datum;
        EXPECT_EQ(p.datum, QString::fromUtf8(f.tag)) << f.betrag << " " << f.datum;
    }
}

TEST_F(Waehrungsformular, DasZusatzfensterWirdFuerWeitereWaehrungenUndAktienGebraucht)
{
    const BF::Betrag_und_datum gut = BF::betrag_und_datum(QStringLiteral("100"), QString());
    const BF::Betrag_und_datum falsch = BF::betrag_und_datum(QStringLiteral("1,2,3"), QString());
    struct Fall {
        std::array<const char*, 3> posten;
        bool betrag_gut;
        int aktien;
        bool noetig;
    };
    // A posting in a currency other than EUR needs the window only while the amount is good: "USD"
    // as source gives true with 100 and false with 1,2,3. Shares need it whatever the amount.
    // Lower-case "usd" counts as a further currency, an empty code does not.
    const Fall faelle[] = {
        {{"EUR", "EUR", ""}, true, 0, false}, {{"", "", ""}, true, 0, false},   {{"usd", "EUR", ""}, true, 0, true},
        {{"", "USD", ""}, true, 0, true},     {{"", "", "CHF"}, true, 0, true}, {{"", "USD", ""}, false, 0, false},
        {{"", "", ""}, true, 2, true},        {{"", "", ""}, false, 1, true},
    };
    for (const Fall& f : faelle) {
        BF::Waehrungen w;
        w.waehrung = QStringLiteral("EUR");
        for (std::size_t i = 0; i < 3; ++i)
            w.posten_waehrungen[i] = QString::fromLatin1(f.posten[i]);
        EXPECT_EQ(BF::zusatzfenster_noetig(w, f.betrag_gut ? gut : falsch, f.aktien), f.noetig)
            << f.posten[0] << "/" << f.posten[1] << "/" << f.posten[2] << " " << f.aktien;
    }
}

TEST_F(Waehrungsformular, NurDieZeileDerWeiterenWaehrungWirdGefuellt)
{
    BF::Waehrungen w = eur_buchung();
    zusatz_betraege::Zeilen z;
    BF::zeilen_auffrischen(z, w, QStringLiteral("100.00"), QStringLiteral("20240312"));
    // Bit i of the flag stands for row i, so 2 means the source account's row alone.
    EXPECT_EQ(w.zweites_waehrungsflag, 2);
    EXPECT_EQ(z[1].betrag, "125.00");
    EXPECT_EQ(z[1].anzeige, usd_anzeige());
    EXPECT_EQ(z[1].code, "USD");
    EXPECT_TRUE(z[1].aktiv);
    for (std::size_t i : {0u, 2u}) {
        EXPECT_TRUE(z[i].betrag.isEmpty());
        EXPECT_TRUE(z[i].anzeige.isEmpty());
        EXPECT_FALSE(z[i].aktiv);
    }

    // Every posting in the booking currency: all rows empty, the flag 0.
    w.posten_waehrungen = {QStringLiteral("EUR"), QStringLiteral("EUR"), QString()};
    // Row 1 still holds 125.00 USD from the first call, so this also proves that a refresh empties
    // rows that are no longer needed.
    BF::zeilen_auffrischen(z, w, QStringLiteral("100.00"), QStringLiteral("20240312"));
    EXPECT_EQ(w.zweites_waehrungsflag, 0);
    for (const auto& zeile : z) {
        EXPECT_TRUE(zeile.betrag.isEmpty());
        EXPECT_FALSE(zeile.aktiv);
    }
}

TEST_F(Waehrungsformular, EineGetippteZeileGehoertZuIhrerWaehrung)
{
    BF::Waehrungen w = eur_buchung();
    zusatz_betraege::Zeilen z;
    BF::zeilen_auffrischen(z, w, QStringLiteral("100.00"), QString());
    z[1].betrag = QStringLiteral("130.00");
    // berechnen marks the amount as typed by hand. Without it the next refresh would replace
    // 130.00 by 250.00, the conversion of 200.00 EUR.
    z[1].berechnen = true;

    // Amount and booking currency change: the typed amount stays.
    BF::zeilen_auffrischen(z, w, QStringLiteral("200.00"), QString());
    EXPECT_EQ(z[1].betrag, "130.00");
    EXPECT_TRUE(z[1].berechnen);
    w.waehrung = QStringLiteral("CHF");
    BF::zeilen_auffrischen(z, w, QStringLiteral("200.00"), QString());
    EXPECT_EQ(z[1].betrag, "130.00");
    // With CHF as booking currency the household item's EUR is a further currency too, so bit 0
    // joins bit 1.
    EXPECT_EQ(w.zweites_waehrungsflag, 1 | 2);

    // The posting's currency changes to another further currency: unticked and recomputed.
    w.waehrung = QStringLiteral("EUR");
    w.posten_waehrungen[1] = QStringLiteral("CHF");
    BF::zeilen_auffrischen(z, w, QStringLiteral("100.00"), QString());
    // The typed 130.00 was meant in USD and would be wrong as CHF, so the mark goes and 100.00 EUR
    // are filled in as 150.00 CHF.
    EXPECT_FALSE(z[1].berechnen);
    EXPECT_EQ(z[1].betrag, "150.00");
    EXPECT_EQ(z[1].code, "CHF");
    EXPECT_EQ(w.zweites_waehrungsflag, 2);

    // Ticked again and then the posting takes the booking currency: cleared.
    z[1].berechnen = true;
    w.posten_waehrungen[1] = QStringLiteral("EUR");
    BF::zeilen_auffrischen(z, w, QStringLiteral("100.00"), QString());
    EXPECT_FALSE(z[1].berechnen);
    EXPECT_TRUE(z[1].betrag.isEmpty());
    EXPECT_EQ(w.zweites_waehrungsflag, 0);
}

TEST_F(Waehrungsformular, ZweiBuchungsteileInEinerWaehrungTeilenEineZeile)
{
    BF::Waehrungen w = eur_buchung("USD", "USD");
    zusatz_betraege::Zeilen z;
    BF::zeilen_auffrischen(z, w, QStringLiteral("100.00"), QString());
    // The flag counts both parts, 2 | 4 = 6, while aktiv is set only on the first row of the
    // shared currency. The second row just repeats its amount.
    EXPECT_EQ(w.zweites_waehrungsflag, 2 | 4);
    EXPECT_TRUE(z[1].aktiv);
    EXPECT_FALSE(z[2].aktiv);
    EXPECT_EQ(z[2].betrag, "125.00");
    // The first row overtyped: the second shows its amount.
    z[1].betrag = QStringLiteral("120.00");
    z[1].berechnen = true;
    BF::zeilen_auffrischen(z, w, QStringLiteral("100.00"), QString());
    EXPECT_EQ(z[2].betrag, "120.00");
    EXPECT_FALSE(z[2].aktiv);
    // The fields are three pairs of amount and code, filled from the front: USD comes from row 1
    // yet stands in the first pair, and the shared currency is written once.
    EXPECT_EQ(zusatz_betraege::felder_21_bis_26(z), QStringList({"120.00", "USD", "", "", "", ""}));
}

TEST_F(Waehrungsformular, DieAnzeigeartFolgtAktienUndZeilen)
{
    struct Fall {
        int aktien, invest, zweites, modus_jetzt;
        int modus, konto;
    };
    // Without shares, further currencies give mode 1. With shares the mode starts at 0, a non-zero
    // flag adds 2 and an invest equal to aktien adds 4, so {1, 1, 2} gives 6. The result is -1 if
    // that mode is already shown, or if there are neither shares nor further currencies. The
    // account is 0 without shares, 22 for aktien 2 and 11 for 1 and 3.
    const Fall faelle[] = {
        {0, 0, 2, 1, -1, 0}, {0, 0, 2, 0, 1, 0},   {0, 0, 0, 1, -1, 0}, {1, 0, 2, 1, 2, 11},
        {1, 1, 2, 1, 6, 11}, {2, 0, 0, 1, 0, 22},  {2, 2, 0, 2, 4, 22}, {3, 0, 0, 0, -1, 11},
        {1, 0, 2, 2, -1, 11}, {1, 1, 2, 6, -1, 11},
    };
    for (const Fall& f : faelle) {
        const BF::Anzeige a = BF::anzeige_waehlen(f.aktien, f.invest, f.zweites, f.modus_jetzt, 11, 22);
        EXPECT_EQ(a.modus, f.modus) << f.aktien << f.invest << f.zweites << f.modus_jetzt;
        EXPECT_EQ(a.konto, f.konto) << f.aktien << f.invest << f.zweites << f.modus_jetzt;
    }
}

TEST_F(Waehrungsformular, MitUmschaltWirdDerBetragUmgerechnet)
{
    struct Fall {
        const char* bisher;
        const char* gewaehlt;
        bool umschalt;
        const char* betrag;
        const char* waehrung;
        const char* neu;
        const char* fehler;
    };
    // The text is rewritten only when shift is held, the currency really changes and the amount is
    // readable and not empty; "100" from EUR to EUR keeps its form. USD to CHF goes 125 / 1.25 =
    // 100 and 100 * 1.5 = 150.00. An unreadable amount stops the choice itself: EUR and the typed
    // text come back with M002.
    const Fall faelle[] = {
        {"EUR", "USD", false, "100", "USD", "100", ""},
        {"EUR", "USD", true, "", "USD", "", ""},
        {"EUR", "USD", true, "100", "USD", "125.00", ""},
        {"USD", "EUR", true, "125,00", "EUR", "100.00", ""},
        {"USD", "CHF", true, "125", "CHF", "150.00", ""},  // through the home currency
        {"EUR", "EUR", true, "100", "EUR", "100", ""},
        {"EUR", "USD", true, "1,2,3", "EUR", "1,2,3", "M002"},
    };
    for (const Fall& f : faelle) {
        const BF::Waehrungswahl r = BF::waehrung_waehlen(QString::fromLatin1(f.bisher), QString::fromLatin1(f.gewaehlt),
                                                        f.umschalt, QString::fromLatin1(f.betrag));
        EXPECT_EQ(r.waehrung, f.waehrung) << f.bisher << f.gewaehlt << f.betrag;
        EXPECT_EQ(r.betrag, f.neu) << f.bisher << f.gewaehlt << f.betrag;
        EXPECT_EQ(r.fehler, f.fehler) << f.bisher << f.gewaehlt << f.betrag;
    }
}

TEST_F(Waehrungsformular, DieZeilenEinerGespeichertenBuchung)
{
    BF::Waehrungen w = eur_buchung("USD", "CHF");
    zusatz_betraege::Zeilen z;
    // Only CHF was stored, overtyped; USD is recomputed and the row of USD keeps its bit clear.
    ASSERT_TRUE(BF::zeilen_aus_buchung(z, w, {"149.00", "CHF", "", "", "", ""}, QStringLiteral("100.00"),
                                       QStringLiteral("20240312")));
    // The stored pair is matched by its code, not its place: CHF comes first in the list but
    // belongs to row 2, hence bit 4. A conversion would give 150.00, so 149.00 can only be the
    // stored amount.
    EXPECT_EQ(w.zweites_waehrungsflag, 4);
    EXPECT_EQ(z[1].betrag, "125.00");
    EXPECT_FALSE(z[1].berechnen);
    EXPECT_EQ(z[2].betrag, "149.00");
    EXPECT_TRUE(z[2].berechnen);
    EXPECT_TRUE(z[1].aktiv);
    EXPECT_TRUE(z[2].aktiv);

    // Nothing stored in a row's currency: nothing is filled.
    BF::Waehrungen v = eur_buchung();
    zusatz_betraege::Zeilen leer;
    // The single stored pair is in CHF while the only further currency is USD, so the call returns
    // false and the rows stay empty.
    EXPECT_FALSE(BF::zeilen_aus_buchung(leer, v, {"149.00", "CHF"}, QStringLiteral("100.00"), QString()));
    EXPECT_EQ(v.zweites_waehrungsflag, 0);
    EXPECT_TRUE(leer[1].betrag.isEmpty());
}

TEST_F(Waehrungsformular, DieWaehrungEinesKontos)
{
    EXPECT_EQ(BF::konto_waehrung(d(), nr(dollar)), "USD");
    // An unknown account number gives an empty code instead of an error.
    EXPECT_TRUE(BF::konto_waehrung(d(), 9999).isEmpty());
}

} // namespace
