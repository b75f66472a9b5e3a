// Tax, currency and share pop-ups.
#include "core/model/fensterbearbeitung_popups.h"
#include "support/aktien_fixture.h"

namespace {

namespace FB = Fensterbearbeitung;

// Gives one string per row, with "--" for a separator, so a single comparison checks texts, order
// and separator places. Tags and the selected row are not part of it and are checked apart.
QStringList texte(const FB::Popup& p)
{
    QStringList t;
    for (const auto& z : p.zeilen)
        t << (z.trenner ? QStringLiteral("--") : z.text);
    return t;
}

struct Popups : aktien_fixture::Test {};

TEST_F(Popups, TaxCategories)
{
    // Sixteen entries cover the indexes 0 to 15 written below; while they are empty, just the row
    // with tag 0 is built.
    Felder_dim::steuer_texte = QStringList(16, QString());
    FB::Popup p;
    FB::steuer_pop_up_belegen(p);
    EXPECT_EQ(texte(p), QStringList({"keine Auswahl"}));
    EXPECT_EQ(p.zeilen[0].tag, "0");
    // The code before the semicolon is one upper-case hex digit: entry 10 becomes "A;Kat 10",
    // entry 15 "F;Kat 15".
    for (int i = 1; i <= 15; ++i)
        Felder_dim::steuer_texte[i] = QString::number(i, 16).toUpper() + QStringLiteral(";Kat %1").arg(i);
    // A name of blanks yields no row, so rows and categories drift apart from here: category 4
    // sits in row 3.
    Felder_dim::steuer_texte[3] = "3;  ";
    // Entry 5 repeats code 2. Choosing category 2 must still land on row 2, the earlier entry.
    Felder_dim::steuer_texte[5] = "2;Doppelt";
    FB::steuer_pop_up_belegen(p);
    EXPECT_EQ(p.zeilen[2].text, "Kat 2");
    EXPECT_EQ(p.zeilen[3].tag, "4");
    EXPECT_EQ(p.gewaehlt, 0);
    // The lookup goes by tag, not by row number, and the unknown category 99 ends on row 0.
    for (const auto& [kategorie, zeile] : {std::pair{QString("4"), 3}, {"0", 0}, {"99", 0}, {"2", 2}}) {
        FB::steuer_pop_up_auswaehlen(kategorie, p);
        EXPECT_EQ(p.gewaehlt, zeile) << kategorie.toStdString();
    }
}

TEST_F(Popups, CurrenciesAreReadAndSetByCode)
{
    waehrungs_fixture::neue_waehrung("USD", "$", 0, 1.2);
    waehrungs_fixture::neue_waehrung(" DM ", "DM  ", 2, 1.95583);
    waehrungs_fixture::neue_waehrung("CHF", "sFr.", 0, 1.5);
    waehrungs_fixture::neue_waehrung("EUR", " € ", 1, 1.0);
    waehrungs_fixture::neue_waehrung("CAD", "$", 0, 1.4);  // shares its symbol with USD
    FB::Popup p;
    FB::waehrungs_pop_up_belegen(p);
    // The symbol of EUR loses its blanks, while the DM row keeps its trailing ones.
    EXPECT_EQ(texte(p), QStringList({"$", "sFr.", "€", "$", "--", "DM  "}));
    EXPECT_EQ(p.gewaehlt, 0);
    // Rows 0 and 3 both read "$", so only the code can tell CAD from USD.
    FB::waehrungs_pop_up_setzen("CAD", p);
    EXPECT_EQ(p.gewaehlt, 3);
    EXPECT_EQ(FB::waehrungs_pop_up_auswerten(p), "CAD");
    FB::waehrungs_pop_up_setzen("CHF", p);
    EXPECT_EQ(FB::waehrungs_pop_up_auswerten(p), "CHF");
    // An empty or unknown code selects EUR.
    FB::waehrungs_pop_up_setzen("", p);
    EXPECT_EQ(FB::waehrungs_pop_up_auswerten(p), "EUR");
    FB::waehrungs_pop_up_setzen("XYZ", p);
    EXPECT_EQ(FB::waehrungs_pop_up_auswerten(p), "EUR");
    // The search ignores the blanks around the stored code, but reading back returns the code as
    // stored, blanks included.
    FB::waehrungs_pop_up_setzen("DM", p);
    EXPECT_EQ(FB::waehrungs_pop_up_auswerten(p), " DM ");
    // Row 4 is the separator and -1 is no row; both read as an empty code.
    p.gewaehlt = 4;
    EXPECT_EQ(FB::waehrungs_pop_up_auswerten(p), "");
    p.gewaehlt = -1;
    EXPECT_EQ(FB::waehrungs_pop_up_auswerten(p), "");
}

TEST_F(Popups, SharesWithoutAccount)
{
    FB::Popup p;
    FB::Aktiendaten_pop_up_belegen(p, 0, 0);
    EXPECT_EQ(texte(p), QStringList({"Neue Aktie"}));
    EXPECT_EQ(p.gewaehlt, 0);
    aktien_fixture::neue_aktie(1, "Alpha", "DE0001");
    aktien_fixture::neue_aktie(2, "Beta", "", "BETA1").geloescht = 1;
    aktien_fixture::neue_aktie(3, "Gamma", "", "", "GAM");
    FB::Aktiendaten_pop_up_belegen(p, 0, 1);
    // Each share has one identifier filled, and the label shows that one. The share marked
    // geloescht moves below the separator.
    EXPECT_EQ(texte(p), QStringList({"keine", "Alpha - DE0001", "Gamma - GAM", "--", "Beta - BETA1"}));
    EXPECT_EQ(p.zeilen[3].tag, "");
    FB::Aktiendaten_pop_up_belegen(p, 0, 2);
    EXPECT_EQ(p.zeilen[0].text, "Wähle aus");
    FB::aktiendaten_pop_up_setzen(p, 3);
    EXPECT_EQ(p.gewaehlt, 2);
    // Numbers without a row leave the selection where it was, here on Gamma.
    FB::aktiendaten_pop_up_setzen(p, 0);
    FB::aktiendaten_pop_up_setzen(p, 77);
    EXPECT_EQ(p.gewaehlt, 2);
}

TEST_F(Popups, SharesOfADepot)
{
    aktien_fixture::neue_aktie(1, "Alpha", "DE0001");
    aktien_fixture::neue_aktie(2, "Beta", "", "BETA1");
    aktien_fixture::neue_aktie(3, "Gamma");
    KAVELO_daten& j = arbeitsjahr();
    j.konton[0] = std::make_unique<Konto_haushaltsdaten>();
    j.konto_nummer = 1;
    const int pos = j.neues_daten_item(Konstanten_definitionen::k_konto);
    Konto_haushaltsdaten& depot = *j.konton[static_cast<size_t>(pos)];
    // The pop-up is asked by the account's nr, not by its position in konton.
    const int nr = depot.nr;
    auto bestand = [&](int aktie, double anzahl, int liste) {
        auto b = std::make_shared<depot_aktie>();
        b->aktien_nr = aktie;
        b->gesamt_anzahl = anzahl;
        b->liste = liste;
        depot.aktien_daten.push_back(b);
    };
    bestand(1, 12.5, 0);
    bestand(1, 0, 1);   // the same share on the watch list
    bestand(99, 3, 0);  // a share missing from the registry
    FB::Popup p;
    // Mode 0 shows the holdings of both lists. Counts have two decimals and no leading zero, so 0
    // becomes ".00".
    FB::Aktiendaten_pop_up_belegen(p, nr, 0);
    // three holding rows, yet Beta and Gamma stay choosable
    EXPECT_EQ(texte(p), QStringList({"Neue Aktie", "Alpha - 12.50", "Alpha - .00", "Wertpapier 99 - 3.00", "--",
                                     "Beta - BETA1", "Gamma - "}));
    // Mode 1 keeps just the holding whose liste is 1.
    FB::Aktiendaten_pop_up_belegen(p, nr, 1);
    EXPECT_EQ(texte(p), QStringList({"Neue Aktie", "Alpha - .00", "--", "Beta - BETA1", "Gamma - "}));
    // Mode 2 leaves the holdings aside and lists the registered shares.
    FB::Aktiendaten_pop_up_belegen(p, nr, 2);
    EXPECT_EQ(texte(p), QStringList({"Wähle aus", "Alpha - DE0001", "Beta - BETA1", "Gamma - "}));
    depot.kontohaus_art = 7;
    depot.aktien_nr = 3;
    // The share in aktien_nr is preselected: Gamma follows the first row, three holdings, the
    // separator and Beta, hence row 6.
    FB::Aktiendaten_pop_up_belegen(p, nr, 0);
    EXPECT_EQ(p.gewaehlt, 6);
    // An account number that does not exist gives the list without holdings.
    FB::Aktiendaten_pop_up_belegen(p, 4711, 0);
    EXPECT_EQ(texte(p), QStringList({"Neue Aktie", "Alpha - DE0001", "Beta - BETA1", "Gamma - "}));
}

TEST_F(Popups, ShareDataText)
{
    const QString text = QStringLiteral("2") + QChar(7) + "10" + QChar(7) + "12.5" + QChar(7) + "USD";
    const FB::Aktien_seite s = FB::aktiendaten_lesen(text);
    EXPECT_EQ(s.aktien_nr, 2);
    EXPECT_EQ(s.anzahl, "10");
    EXPECT_EQ(s.kurs, "12.5");
    EXPECT_EQ(s.waehrung, "USD");
    EXPECT_EQ(FB::aktiendaten_lesen("").aktien_nr, 0);
    FB::Popup p;
    p.zeile("Neue Aktie", "-1");
    p.zeile("A", "2");
    p.gewaehlt = 1;
    FB::aktien_zeile_waehlen(p, -1);
    EXPECT_EQ(p.gewaehlt, 0);
}

} // namespace
