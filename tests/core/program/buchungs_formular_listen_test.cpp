// The entry form's list, companion and loading rules that the booking windows share.
#include "core/base/haushalts_eingabe_texte.h"
#include "core/base/hauptfenster_layout.h"
#include "core/base/texte.h"
#include "core/model/buchungs_fixture.h"
#include "core/program/buchungs_formular.h"

namespace {

namespace BF = Buchungs_formular;
using namespace buchungs_fixture;
using F = zerlegter_datensatz;

// Checks the lookups and texts that the booking windows draw on: item rows, account kinds, date
// rows, the window's place and translated labels. The fixture supplies a year with named items and
// accounts. The translation table outlives a single call, so the text test clears it at its end.
struct Formular_listen : buchungs_fixture::Test {};

TEST_F(Formular_listen, RowsOfTheYearWithTheirNumbers)
{
    const auto posten = BF::haushalts_zeilen(d());
    ASSERT_EQ(posten.size(), 3u);
    EXPECT_EQ(posten[0].text, "-Miete");
    EXPECT_EQ(posten[1].text, "+Gehalt");
    EXPECT_EQ(posten[1].nr, haus_nr(gehalt));
    EXPECT_EQ(BF::kontotyp(d(), nr(depot)), KD::k_typ_depot_konto);
    EXPECT_EQ(BF::kontotyp(d(), 999), 0);
    // The item rules take the fixture's constant itself, while kontotyp above takes the account
    // number from nr().
    EXPECT_EQ(BF::einnahmen_flag(d(), gehalt), 1);
    EXPECT_TRUE(BF::ist_autoposten(d(), auto_item));
    EXPECT_FALSE(BF::ist_autoposten(d(), miete));
    const QStringList tage = BF::datums_zeilen(20240302);
    ASSERT_EQ(tage.size(), 15);
    EXPECT_EQ(tage[0], "02.03.2024");
    // The rows run backwards day by day; 2024 is a leap year, so 29.02. stands in row 2.
    EXPECT_EQ(tage[3], "28.02.2024");
    EXPECT_EQ(tage[14], "17.02.2024");
}

TEST_F(Formular_listen, EntryWindowGeometry)
{
    const std::array<int, 4> x_y{100, 10, 600, 480};
    EXPECT_EQ(Hauptfenster_layout::eingabefenster_geometrie(x_y, 0, 2000, 2000), QRect(100, 40, 600, 480));
    EXPECT_EQ(Hauptfenster_layout::eingabefenster_geometrie(x_y, 44, 2000, 2000), QRect(100, 66, 600, 480));
    // The smaller limits lower x from 100 to 50 and the height from 480 to 300; width and y stay.
    EXPECT_EQ(Hauptfenster_layout::eingabefenster_geometrie(x_y, 0, 50, 300), QRect(50, 40, 600, 300));
}

TEST_F(Formular_listen, SharedEntryTextsUseTheirExactKeys)
{
    EXPECT_EQ(Haushalts_eingabe_texte::K_txt_Einahmeposten(), "Einnahmeposten");
    EXPECT_EQ(Haushalts_eingabe_texte::k_txt_Posteneingaben(), "Posteneingaben ");
    EXPECT_EQ(Haushalts_eingabe_texte::k_txt_haushaltsauswertung_fuer_jahr(), "Auswertung der Haushaltssummen für das Jahr ");
    texte::setze_uebersetzung("Haushalts_eingabe_texte.K_txt_Einahmeposten", "Income item");
    EXPECT_EQ(Haushalts_eingabe_texte::K_txt_Einahmeposten(), "Income item");
    // A key without a translation still gives its German text.
    EXPECT_EQ(Haushalts_eingabe_texte::k_txt_Ausgabenposten(), "Ausgabenposten");
    texte::alle_uebersetzungen_loeschen();
}

} // namespace
