// Creating, changing and marking shares deleted from the share data page, and the user count.
#include "core/model/buchungs_fixture.h"
#include "core/finance/aktien_stamm.h"

namespace {

using namespace buchungs_fixture;
using aktien_fixture::neue_aktie;
using aktien_fixture::preisjahr;
using E = aktien_stamm::Ergebnis;

struct Aktienstamm : buchungs_fixture::Test {
    // The texts stand in the order of the input fields: name, ISIN, WKN, symbol, price. The
    // default price "1" is valid, so tests about other fields do not trip over the price check.
    static aktien_stamm::Eingabe eingabe(const QString& name, const QString& isin, const QString& wkn,
                                         const QString& symbol, const QString& kurs = QStringLiteral("1"))
    {
        return {name, isin, wkn, symbol, kurs};
    }
    // Adds a holding to the shared data, tied to the share by its number and not by its index in
    // the share list.
    static void bestand(int aktien_nr, int liste = 0)
    {
        auto h = std::make_shared<depot_aktie>();
        h->aktien_nr = aktien_nr;
        h->liste = liste;
        d().aktien_depot_daten.push_back(h);
    }
};

TEST_F(Aktienstamm, NeueAktieMitNameUndSymbolTraegtDenKursAnJedemTag)
{
    // An index of -1 asks for a new share. A symbol is enough here although ISIN and WKN are
    // empty, and the price may be written with a comma.
    const E e = aktien_stamm::aktienuebernahme(-1, eingabe("Basis AG", "", "", "BAS", "12,5"), "EUR");
    ASSERT_EQ(e.art, E::angelegt);
    const Aktien& a = aktie(e.aktien_index);
    EXPECT_EQ(a.name, "Basis AG");
    EXPECT_EQ(a.Symbol, "BAS");
    EXPECT_EQ(a.aktueller_kurs, 12.5);
    // A new share gets tables for the current year 2024 and for 2023, both filled throughout with
    // the entered price.
    ASSERT_EQ(a.kurs.size(), 2u);
    for (const kurs_daten_neu& k : a.kurs) {
        EXPECT_TRUE(k.jahr == 2024 || k.jahr == 2023);
        EXPECT_EQ(k.waehrung, "EUR");
        EXPECT_TRUE(std::all_of(k.kurse.begin(), k.kurse.end(), [](double p) { return p == 12.5; }));
    }
    EXPECT_TRUE(d().speicher_flag);
}

TEST_F(Aktienstamm, UnvollstaendigeEingabenAendernNichts)
{
    struct Fall {
        aktien_stamm::Eingabe e;
        E::Art art;
        const char* text;
    };
    // A name without any identifier is refused, and so is an identifier without a name; a name of
    // blanks counts as empty. With those fields filled, the price is checked: three decimals, two
    // points, a letter or an empty text give M002.
    const Fall faelle[] = {
        {eingabe("Basis", "", "", ""), E::meldung, "Aktienname und ISIN müssen ausgefüllt sein"},
        {eingabe("", "DE1", "", ""), E::meldung, "Aktienname und ISIN müssen ausgefüllt sein"},
        {eingabe("   ", "DE1", "", ""), E::meldung, "Aktienname und ISIN müssen ausgefüllt sein"},
        {eingabe("Basis", "DE1", "", "", "12.123"), E::fehler, "M002"},
        {eingabe("Basis", "DE1", "", "", "1.234.5"), E::fehler, "M002"},
        {eingabe("Basis", "DE1", "", "", "12a"), E::fehler, "M002"},
        {eingabe("Basis", "DE1", "", "", ""), E::fehler, "M002"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE((f.e.name + "/" + f.e.kurs).toStdString());
        const E e = aktien_stamm::aktienuebernahme(-1, f.e, "EUR");
        EXPECT_EQ(e.art, f.art);
        EXPECT_EQ(e.text, QString::fromUtf8(f.text));
    }
    EXPECT_TRUE(Felder_dim::aktien_daten.empty());
    // With the identifiers missing, the message about missing fields is returned for this price
    // too, not M002.
    EXPECT_EQ(aktien_stamm::aktienuebernahme(-1, eingabe("Basis", "", "", "", "-3"), "EUR").art, E::meldung);
}

TEST_F(Aktienstamm, EineSchonVorhandeneAktieWirdGewaehltNichtUeberschrieben)
{
    Aktien& alt = neue_aktie(7, "Alt AG", "DE000", "ABC123", "ALT");
    alt.geloescht = 1;
    alt.kurs.push_back(preisjahr(2024, "EUR", 10.0));
    // "abc123" is entered as ISIN but matches the existing share's WKN "ABC123", so the search
    // compares across fields and ignores case. The result points to the share found; its name,
    // price and deletion mark stay untouched.
    const E e = aktien_stamm::aktienuebernahme(-1, eingabe("Neu", "abc123", "", "", "99"), "EUR");
    EXPECT_EQ(e.art, E::vorhanden);
    EXPECT_EQ(e.aktien_index, 0);
    EXPECT_FALSE(e.text.isEmpty());
    EXPECT_EQ(alt.name, "Alt AG");
    EXPECT_EQ(alt.wkn, "ABC123");
    EXPECT_EQ(alt.geloescht, 1);
    EXPECT_EQ(alt.kurs[0].kurse[200], 10.0);
    EXPECT_EQ(Felder_dim::aktien_daten.size(), 1u);
}

TEST_F(Aktienstamm, NeueWaehrungRechnetNurDasLaufendeJahrUm)
{
    Aktien& a = neue_aktie(1, "Basis", "DE1");
    a.waehrung = "EUR";
    a.kurs.push_back(preisjahr(2024, "EUR", 10.0));
    a.kurs.push_back(preisjahr(2023, "EUR", 8.0));
    // The price "zz" does no harm because the price text is not checked when an existing share is
    // changed. The new currency is applied to the 2024 table, where 10 EUR at 1.25 becomes 12.5
    // USD; the 2023 table keeps its currency and values.
    const E e = aktien_stamm::aktienuebernahme(0, eingabe("Basis neu", "DE1", "", "", "zz"), "USD");
    ASSERT_EQ(e.art, E::geaendert);
    EXPECT_EQ(a.name, "Basis neu");
    EXPECT_EQ(a.waehrung, "USD");
    EXPECT_EQ(a.kurs[0].waehrung, "USD");
    EXPECT_DOUBLE_EQ(a.kurs[0].kurse[0], 12.5);
    EXPECT_DOUBLE_EQ(a.kurs[0].kurse[360], 12.5);
    EXPECT_EQ(a.kurs[1].waehrung, "EUR");
    EXPECT_EQ(a.kurs[1].kurse[100], 8.0);
}

TEST_F(Aktienstamm, FehlendeJahrestabelleWirdMitDemAktuellenKursAngelegt)
{
    Aktien& a = neue_aktie(1, "Basis", "DE1");
    a.waehrung = "EUR";
    a.aktueller_kurs = 4.0;
    a.kurs.push_back(preisjahr(2023, "EUR", 3.0));
    // The missing 2024 table is filled with the share's stored price 4.0, not with the "1" from
    // the input, and is appended behind the 2023 table.
    ASSERT_EQ(aktien_stamm::aktienuebernahme(0, eingabe("Basis", "DE1", "", ""), "EUR").art, E::geaendert);
    ASSERT_EQ(a.kurs.size(), 2u);
    EXPECT_EQ(a.kurs[1].jahr, 2024);
    EXPECT_EQ(a.kurs[1].kurse[75], 4.0);
}

TEST_F(Aktienstamm, NutzerWerdenVonNullGezaehltUndSteuernDasLoeschen)
{
    Aktien& a = neue_aktie(5, "Basis", "DE1");
    // A wrong stored count is replaced, not adjusted: starting from -4, the two holdings of share
    // 5 give 2. The entry with liste 1 counts as well, while the one for share 6 does not.
    a.anzahl_nutzer = -4;
    bestand(5);
    bestand(5, 1);
    bestand(6);
    EXPECT_EQ(aktien_stamm::ueberpruefe_anzahl_nutzer(0), 2);
    EXPECT_FALSE(aktien_stamm::loeschen(0));
    EXPECT_EQ(a.geloescht, 0);

    d().aktien_depot_daten.clear();
    // The stale count of 3 would still block the deletion. Counting again brings it to 0, after
    // which the share can be marked; once marked, it cannot be deleted a second time.
    a.anzahl_nutzer = 3;
    EXPECT_EQ(aktien_stamm::ueberpruefe_anzahl_nutzer(0), 0);
    EXPECT_TRUE(aktien_stamm::loeschen(0));
    EXPECT_EQ(a.geloescht, 1);
    EXPECT_FALSE(aktien_stamm::loeschen_moeglich(0));

    // Taking its data over again restores it.
    aktien_stamm::aktienuebernahme(0, eingabe("Basis", "DE1", "", ""), "EUR");
    EXPECT_EQ(a.geloescht, 0);
}

} // namespace
