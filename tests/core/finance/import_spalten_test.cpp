// Columns of the import review and their measured widths.
#include "core/finance/import_spalten.h"
#include "core/import/import_daten.h"
#include "core/model/zerlegter_datensatz.h"
#include "support/waehrungs_fixture.h"

namespace {

using Z = zerlegter_datensatz;
using Spaltentest = waehrungs_fixture::Test;

TEST_F(Spaltentest, ColumnsFollowAFixedOrder)
{
    struct Fall {
        std::vector<int> format;
        std::vector<int> felder;
        QStringList koepfe;
        bool nur_kurs;
    };
    // The second and third cases hold the same codes in a different order and must give the same
    // columns. The share name has a column even if the file brings none, and a code given twice
    // yields one column. nur_kurs is true where no name or identifier comes from the file.
    const Fall faelle[] = {
        {{0, 27}, {Z::f_datum, Z::f_aktien_name, Z::f_kurs}, {"Datum", "Wertpapier", "Kurs"}, true},
        {{24, 27, 23}, {Z::f_aktien_name, Z::f_kurs, Z::f_wkn}, {"Wertpapier", "Kurs", "WKN"}, false},
        {{27, 23, 24}, {Z::f_aktien_name, Z::f_kurs, Z::f_wkn}, {"Wertpapier", "Kurs", "WKN"}, false},
        {{5, -1}, {Z::f_aktien_name}, {"Wertpapier"}, true},
        {{31, 25, 28, 0, 0},
         {Z::f_datum, Z::f_aktien_name, Z::f_kurs_waehrung, Z::f_isin, Z::f_symbol},
         {"Datum", "Wertpapier", "Kurswaehrung", "ISIN", "Symbol"},
         false},
    };
    for (const Fall& f : faelle) {
        Import_daten lauf;
        lauf.w_steuerung = f.format;
        const import_spalten::Spalten s = import_spalten::review_spalten(lauf);
        EXPECT_EQ(s.i_heading, f.felder);
        EXPECT_EQ(s.e_heading, f.koepfe);
        EXPECT_EQ(s.nur_kurs_daten, f.nur_kurs);
        EXPECT_EQ(s.w_format, 1);
    }
    Import_daten mit_fehler;
    // A single recorded error is enough to change the format from 1 to 3.
    mit_fehler.e_fehler << "M002";
    EXPECT_EQ(import_spalten::review_spalten(mit_fehler).w_format, 3);
}

TEST_F(Spaltentest, WidthsShareWhatIsLeft)
{
    // Date with "www" 100, name 80, price 70.
    const import_spalten::Messer messen = [](const QString& t, bool, bool) {
        // This text also ends in "www", so it has to be tested before the rule for the date.
        if (t == "wwwwwwww")
            return 80;
        return t.endsWith("www") ? 100 : 70;
    };
    const std::vector<int> felder{Z::f_datum, Z::f_aktien_name, Z::f_kurs};
    const struct {
        int breite;
        // 20 is held back from the width, and the columns need 100 + 80 + 70 = 250. At 392 the
        // spare 122 goes to the name, 80 + 122 = 202. At 250 the missing 20 is split three ways
        // and cut to 6 each. Widths may turn negative, and a width of 0 is written as empty text,
        // as at -30.
        const char* text;
    } faelle[] = {{392, "100,202,70,0"}, {250, "94,74,64,0"}, {270, "100,80,70,0"}, {20, "17,-3,-13,0"}, {-30, ",-20,-30,0"}};
    for (const auto& f : faelle) {
        const import_spalten::Breiten b = import_spalten::berechne_spaltenbreite(f.breite, 1, felder, messen);
        EXPECT_EQ(b.text, f.text) << f.breite;
        EXPECT_EQ(b.rechts, (std::vector<bool>{false, false, true}));
    }
    bool kursiv = false, fett = false;
    // Records the style flags passed to the measurer: format 6 has to ask for italic and bold at
    // once.
    import_spalten::berechne_spaltenbreite(300, 6, felder, [&](const QString&, bool k, bool b) {
        kursiv = k;
        fett = b;
        return 10;
    });
    EXPECT_TRUE(kursiv);
    EXPECT_TRUE(fett);
}

} // namespace
