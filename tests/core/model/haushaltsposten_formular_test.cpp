/*
 * Checks the form for household items against a small year held in memory: what it loads from an
 * item, what it refuses, and what a takeover writes back. A test fills the form with laden, edits
 * a copy of the shown inputs and hands it to uebernehme_item, then reads the year directly to see
 * the effect. Positions and item numbers are different things here: a position shifts when items
 * move or go, a number stays with its item. The year and the current date live in global state, so
 * the fixture resets them around each test.
 */
#include "core/model/haushaltsposten_formular.h"

#include "core/app/programmzustand.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/kavelo_daten.h"
#include "core/model/vordefinierte_texte.h"
#include "support/qstring_drucken.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

using Konstanten_definitionen::k_haus;
using Konstanten_definitionen::k_pos_einnahmen;
using Konstanten_definitionen::k_pos_haus_km_stand_gesamt;
using Konstanten_definitionen::k_pos_haus_km_stand_vorjahr;
using Konstanten_definitionen::k_pos_kto_typ;
using F = Haushaltsposten_formular;

// Compared word for word with the message of the form, so a new wording there has to be repeated
// here.
const QString k_kraftstoff_meldung = QStringLiteral(
    "Zum Ändern auf einen Autokostenposten, muß ein Unterposten Benzin, Kraftstoff oder Diesel existieren. "
    "Bitte noch einrichten oder Abbruch.");

// Builds one item of each kind: expense (0), income (1) and car costs (2). The members hold
// positions from the time of setup, so a test that moves or deletes items has to look them up
// anew.
class Postenformular : public testing::Test {
protected:
    void SetUp() override
    {
        programmzustand::zuruecksetzen();
        Felder_dim::datumf = std::make_unique<Datum>();
        // A fixed date keeps the results independent of the day the tests run.
        Felder_dim::datumf->aktuelles_datum = QDate(2024, 6, 15);
        Felder_dim::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
        d().gueltiges_jahr = 2024;
        d().aktuelles_datum = 20240615;
        // These two take positions 0 and 1, which the item list skips; Lebensmittel is therefore
        // at 2, Gehalt at 3 and Auto at 4.
        posten("Ausgaben", 0);
        posten("Einnahmen", 1);
        lebensmittel = posten("Lebensmittel", 0);
        gehalt = posten("Gehalt", 1);
        auto_pos = posten("Auto", 0);
        // This mark, not the income flag, is what makes laden report kind 2 for Auto.
        d().monat_in(k_haus, auto_pos, k_pos_kto_typ, QString(), QStringLiteral("1"));
        // Type 4 holds the first sub-item, type 5 the second, and so on, each at the position of
        // its item.
        d().b_typ_in(4, auto_pos, 0, QStringLiteral("Diesel"));
        d().monat_in(k_haus, auto_pos, k_pos_haus_km_stand_gesamt, QString(), QStringLiteral("12345"));
        // Cleared after the setup writes, so that a set flag later means the takeover under test
        // has written something.
        d().speicher_flag = false;
    }
    void TearDown() override { programmzustand::zuruecksetzen(); }

    KAVELO_daten& d() { return *Felder_dim::haushalts_daten.front(); }
    int posten(const char* name, int einnahme)
    {
        const int p = d().neues_daten_item(k_haus);
        d().b_typ_in(k_haus, p, 0, QString::fromUtf8(name));
        d().monat_in(k_haus, p, k_pos_einnahmen, QString(), QString::number(einnahme));
        return p;
    }
    // The form as the window shows a stored item.
    Haushaltsposten_eingaben zeige(F& f, int index, int einheit = 0)
    {
        // After loading, ausgabe holds the name at 0, the six sub-items at 1 to 6, the item number
        // at 7, the display position at 8, the kind at 9 and the odometer reading at 10.
        f.laden(d(), index);
        Haushaltsposten_eingaben e;
        e.name = f.ausgabe[0];
        for (std::size_t i = 0; i < 6; ++i)
            e.unter_posten[i] = f.ausgabe[i + 1];
        e.anzeigeposition = f.ausgabe[8];
        e.art = f.ausgabe[9].toInt();
        e.einheit = einheit;
        if (e.art == 2) {
            e.strecke = F::strecke_anzeigen(f.ausgabe[10], einheit);
            e.strecke_aktiv = true;
            // The form has to know which text was shown, as it compares against it to tell an
            // untouched reading from an edited one.
            f.strecke_gezeigt(e.strecke, einheit);
        }
        return e;
    }
    double km(int p, int feld) { return d().monat_out_bin(k_haus, p, feld, QString()); }

    int lebensmittel = 0, gehalt = 0, auto_pos = 0;
};

TEST_F(Postenformular, ListsItemsFromPositionTwoWithTheirSign)
{
    EXPECT_EQ(F::listen_zeilen(d()), (QStringList{"-Lebensmittel", "+Gehalt", "-Auto"}));
    F f;
    f.laden(d(), auto_pos);
    EXPECT_EQ(f.ausgabe[0], QStringLiteral("Auto"));
    EXPECT_EQ(f.ausgabe[1], QStringLiteral("Diesel"));
    EXPECT_EQ(f.ausgabe[2], QString());
    EXPECT_EQ(f.ausgabe[7], QString::number(d().index_zu_nr(k_haus, auto_pos)));
    // The display position counts from 1 after the two skipped items, so position 4 is shown as 3.
    EXPECT_EQ(f.ausgabe[8], QStringLiteral("3"));
    EXPECT_EQ(f.ausgabe[9], QStringLiteral("2"));
    f.laden(d(), gehalt);
    EXPECT_EQ(f.ausgabe[9], QStringLiteral("1"));
    EXPECT_EQ(f.ausgabe[10], QString());
}

TEST_F(Postenformular, SubItemNamesAreCutToTwentyCharacters)
{
    // The name has 27 characters; the cut after 20 falls inside the last word.
    d().b_typ_in(5, lebensmittel, 0, QStringLiteral("Eine_sehr_lange_Bezeichnung"));
    d().b_typ_in(6, lebensmittel, 0, QString());
    F f;
    f.laden(d(), lebensmittel);
    EXPECT_EQ(f.ausgabe[2], QStringLiteral("Eine_sehr_lange_Beze"));
    EXPECT_EQ(f.ausgabe[3], QString());
}

TEST_F(Postenformular, OdometerShownInKilometresOrMilesAndKeptWhenUntouched)
{
    F f;
    auto e = zeige(f, auto_pos, 1);
    EXPECT_EQ(e.strecke, QStringLiteral("7670.85"));
    EXPECT_EQ(F::strecke_anzeigen(f.ausgabe[10], 0), QStringLiteral("12345.00"));
    // Converting the shown text back would not return the stored value: at 1.60934 km per mile,
    // 7670.85 miles give 12345.01. The untouched text must therefore leave 12345 as it is.
    EXPECT_EQ(f.uebernehme_item(d(), e).ergebnis, F::Ergebnis::Uebernommen);
    EXPECT_DOUBLE_EQ(km(auto_pos, k_pos_haus_km_stand_gesamt), 12345.0);

    e = zeige(f, auto_pos, 1);
    // One hundredth more counts as an edit, and now the converted and rounded value is stored.
    e.strecke = QStringLiteral("7670.86");
    f.uebernehme_item(d(), e);
    EXPECT_NEAR(km(auto_pos, k_pos_haus_km_stand_gesamt), 12345.02, 1e-9);
}

TEST_F(Postenformular, ReadingIsTakenInTheUnitChosen)
{
    F f;
    auto e = zeige(f, auto_pos, 0);
    e.einheit = 1;  // miles chosen without converting the text
    f.uebernehme_item(d(), e);
    // The text still reads 12345.00, but with the unit changed it counts as miles: 12345 * 1.60934
    // = 19867.30.
    EXPECT_NEAR(km(auto_pos, k_pos_haus_km_stand_gesamt), 19867.30, 1e-9);
}

TEST_F(Postenformular, PreviousYearReadingFollowsTheRule)
{
    F f;
    struct Fall {
        const char* eingabe;
        double gesamt, vorjahr;
    };
    d().monat_in(k_haus, auto_pos, k_pos_haus_km_stand_gesamt, QString(), QStringLiteral("0"));
    // The cases build on each other, so their order matters. The first reading after 0 also
    // becomes the previous year's; 800 leaves that at 500; 300 lies below it and pulls it down; an
    // empty text changes neither.
    for (const Fall& fall : {Fall{"500", 500, 500}, Fall{"800", 800, 500}, Fall{"300", 300, 300},
                             Fall{"", 300, 300}}) {
        auto e = zeige(f, auto_pos, 0);
        e.strecke = QString::fromLatin1(fall.eingabe);
        EXPECT_EQ(f.uebernehme_item(d(), e).ergebnis, F::Ergebnis::Uebernommen) << fall.eingabe;
        EXPECT_DOUBLE_EQ(km(auto_pos, k_pos_haus_km_stand_gesamt), fall.gesamt) << fall.eingabe;
        EXPECT_DOUBLE_EQ(km(auto_pos, k_pos_haus_km_stand_vorjahr), fall.vorjahr) << fall.eingabe;
    }
}

TEST_F(Postenformular, CarCheckReportsMissingFuelBeforeABadReading)
{
    F f;
    auto e = zeige(f, auto_pos, 0);
    e.strecke = QStringLiteral("12a");
    EXPECT_EQ(f.checke_auf_up_benzin(e), QStringLiteral("M002"));
    // With Diesel gone, both faults are present, and the missing fuel is the one reported.
    e.unter_posten[0] = QStringLiteral("Reifen");
    EXPECT_EQ(f.checke_auf_up_benzin(e), k_kraftstoff_meldung);
    const auto u = f.uebernehme_item(d(), e);
    EXPECT_EQ(u.ergebnis, F::Ergebnis::Abgelehnt);
    EXPECT_EQ(u.meldung, k_kraftstoff_meldung);
    // A refused takeover must not have written part of the input: the stored sub-item is still the
    // old one.
    EXPECT_EQ(d().b_typ_out(4, auto_pos, 0), QStringLiteral("Diesel"));
    // The fuel name may stand in a later slot, in lower case and with blanks around it. The
    // reading is accepted with a thousands point and a decimal comma.
    e.unter_posten[3] = QStringLiteral("  kraftstoff ");
    e.strecke = QStringLiteral("1.980,5");
    EXPECT_EQ(f.checke_auf_up_benzin(e), QString());
}

TEST_F(Postenformular, NewItemIsCreatedOnlyAfterItsChecks)
{
    F f;
    f.leeren();
    Haushaltsposten_eingaben e;
    e.name = QStringLiteral("   ");
    EXPECT_EQ(f.uebernehme_item(d(), e).ergebnis, F::Ergebnis::Nichts);
    e.name = QStringLiteral("Wagen");
    e.art = 2;
    EXPECT_EQ(f.uebernehme_item(d(), e).ergebnis, F::Ergebnis::Abgelehnt);
    // The function returns the last position, not the number of items: five items at 0 to 4 give
    // 4. Below, the same result serves as the position of the new item.
    EXPECT_EQ(d().anzahl_gueltiger_items(k_haus), 4);
    EXPECT_FALSE(d().speicher_flag);

    e = {};
    e.name = QStringLiteral("Urlaub");
    e.unter_posten = {QStringLiteral("Flug"), QStringLiteral("Hotel")};
    // Has to be read before the takeover, because the new item receives this number.
    const int naechste = d().haus_nummer;
    EXPECT_EQ(f.uebernehme_item(d(), e).ergebnis, F::Ergebnis::Uebernommen);
    EXPECT_EQ(F::listen_zeilen(d()).last(), QStringLiteral("-Urlaub"));
    const int p = d().anzahl_gueltiger_items(k_haus);
    EXPECT_EQ(d().index_zu_nr(k_haus, p), naechste);
    // With 1 as last argument the text comes with its type as two digits in front; with 0 it comes
    // plain.
    EXPECT_EQ(d().b_typ_out(4, p, 1), QStringLiteral("04Flug"));
    EXPECT_EQ(d().b_typ_out(5, p, 1), QStringLiteral("05Hotel"));
    EXPECT_EQ(d().b_typ_out(6, p, 0), QString());
    EXPECT_TRUE(d().speicher_flag);
}

TEST_F(Postenformular, UnchangedTakeOverWritesNothingAndAPositionMovesTheItem)
{
    F f;
    auto e = zeige(f, gehalt);
    f.uebernehme_item(d(), e);
    EXPECT_FALSE(d().speicher_flag);

    e = zeige(f, auto_pos);
    e.anzeigeposition = QStringLiteral("1");
    e.art = 0;  // a car-cost item becomes an expense item
    // An inactive odometer field is not taken over, so the stored 12345 survives the change of
    // kind.
    e.strecke_aktiv = false;
    f.uebernehme_item(d(), e);
    EXPECT_EQ(F::listen_zeilen(d()), (QStringList{"-Auto", "-Lebensmittel", "+Gehalt"}));
    EXPECT_EQ(F::art_code(d(), 2), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(km(2, k_pos_haus_km_stand_gesamt), 12345.0);

    e = zeige(f, 2);
    // A position beyond the end puts the item last.
    e.anzeigeposition = QStringLiteral("99");
    f.uebernehme_item(d(), e);
    EXPECT_EQ(F::listen_zeilen(d()).last(), QStringLiteral("-Auto"));
}

TEST_F(Postenformular, KindRulesAndUnitConversion)
{
    // Income cannot be changed into another kind, nor another kind into income. Expense and car
    // costs may be exchanged, and keeping the kind is allowed.
    const std::tuple<int, int, bool> faelle[] = {{0, 1, true},  {2, 1, true},  {1, 0, true}, {1, 2, true},
                                                 {0, 2, false}, {2, 0, false}, {1, 1, false}};
    for (auto [alt, neu, verboten] : faelle)
        EXPECT_EQ(F::art_wechsel_verboten(alt, neu), verboten) << alt << "->" << neu;

    // The second argument is the target unit, 1 for miles and 0 for kilometres: 160.93 / 1.60934 =
    // 99.998, shown as 100.00.
    EXPECT_EQ(F::strecke_umrechnen(QStringLiteral("160.93"), 1), QStringLiteral("100.00"));
    EXPECT_EQ(F::strecke_umrechnen(QStringLiteral("100"), 0), QStringLiteral("160.93"));
    EXPECT_EQ(F::strecke_umrechnen(QString(), 1), QStringLiteral("M002"));
    EXPECT_EQ(F::strecke_umrechnen(QStringLiteral("abc"), 0), QStringLiteral("M002"));
}

TEST_F(Postenformular, DefaultSubItemsOfANewCarItem)
{
    using A = std::array<QString, 6>;
    const A standard{"Kraftstoff", "Wartung", "Versicherung", "Reperaturen", "Steuern", ""};
    EXPECT_EQ(F::auto_unterposten(A{}), standard);
    // A name in the first slot alone still gives the full default set; a name in a later slot
    // keeps its place, and only the fuel is put into the empty first slot. With six names there is
    // no room and no result.
    EXPECT_EQ(F::auto_unterposten(A{"Leasing"}), standard);
    EXPECT_EQ(F::auto_unterposten(A{"", "Leasing"}), (A{"Kraftstoff", "Leasing"}));
    EXPECT_EQ(F::auto_unterposten(A{"a", "b", "c", "d", "e", "f"}), std::nullopt);
}

TEST_F(Postenformular, DeletingAnItemThatAPredefinedTextNamesKeepsItAsDeleted)
{
    const int nummer = d().index_zu_nr(k_haus, lebensmittel);
    const int gehalt_nr = d().index_zu_nr(k_haus, gehalt);
    // The predefined text refers to the item by number, which is why the number is fetched before
    // anything is deleted.
    Felder_dim::vorgefertigte_eingabe_texte = {
        Vordefinierter_text{QStringLiteral("Einkauf"), 1, nummer, 2, 0}.satz()};
    const auto vorher = d().haushaltn.size();
    d().item_loeschen(k_haus, lebensmittel);
    EXPECT_EQ(d().haushaltn.size(), vorher);
    // The item still named by a text stays in the vector, at its end, and display position -1
    // marks it as deleted.
    EXPECT_EQ(d().haushaltn.back()->anzeige_position, -1);
    // The first deletion has shifted the positions, so the member gehalt no longer fits and the
    // position is looked up by number. No text names this item, so it really leaves the vector.
    d().item_loeschen(k_haus, d().nr_zu_index(k_haus, gehalt_nr));
    EXPECT_EQ(d().haushaltn.size(), vorher - 1);
    EXPECT_EQ(F::listen_zeilen(d()), QStringList{"-Auto"});
}

} // namespace
