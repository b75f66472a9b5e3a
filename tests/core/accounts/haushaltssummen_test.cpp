// The household sums page: filling, cell edits, the check, the take-over and the recomputed copy.
#include "core/accounts/haushaltssummen.h"
#include "core/accounts/summen_neuberechnung.h"
#include "core/model/buchungs_fixture.h"

namespace {

using namespace buchungs_fixture;

// Grid used by these tests: rows 0 to 11 are January to December and row 12 is the year. Column 1
// shows the total over the items, column 2 the item, and the named sub-items follow from column 3.
// The stored sums are laid out differently, with the year at index 0 and the months from 1.
struct Haushaltssummen_seite : buchungs_fixture::Test {
    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        // Sub-items 2 and 3 are named under item 0, yet they appear as columns of miete too.
        // Further sub-items are named under the item itself.
        d().b_typ_in(2, 0, 0, QStringLiteral("Allgemein"));
        d().b_typ_in(3, 0, 0, QStringLiteral("Rückbuchung"));
        d().aktueller_monat = 3;
        d().speicher_flag = false;
    }
    // Stored sums of Miete: January general -10, refunds 0; so item and total.
    static void januar_minus_zehn()
    {
        // The same amount has to stand in sub-item, item and total, for the month and the year, or
        // the page would start with sums that disagree. untertypsummen[0] belongs to sub-item 2,
        // so the index is the number less 2.
        auto& p = *d().haushaltn[miete];
        p.untertypsummen[0][1] = p.untertypsummen[0][0] = -10.0;
        p.monats_summen[1] = p.monats_summen[0] = -10.0;
        d().haushaltn[0]->monats_summen[1] = d().haushaltn[0]->monats_summen[0] = -10.0;
    }
    static std::string zellen(const Haushaltssummen& s, std::initializer_list<std::pair<int, int>> orte)
    {
        QStringList t;
        for (auto [z, c] : orte)
            t << s.raster.text(z, c);
        return t.join(QLatin1Char(' ')).toStdString();
    }
};

TEST_F(Haushaltssummen_seite, FuellungZeigtBenannteUnterpostenOhneLuecken)
{
    d().b_typ_in(4, miete, 0, QStringLiteral("Kalt"));
    d().b_typ_in(7, miete, 0, QStringLiteral("Neben"));
    Haushaltssummen s(d());
    s.neuer_haushaltsposten(miete);
    // Counts the filled columns, total and item included: two of those plus four named sub-items.
    // Numbers 5 and 6 have no name and get no column, so column 6 maps to sub-item 7.
    EXPECT_EQ(s.anzahl_unterposten, 6);
    EXPECT_EQ(s.ueberschriften.mid(1, 7).join(QLatin1Char('|')).toStdString(),
              "Gesamtausgaben :|Postensummen|Allgemein|Rückbuchung|Kalt|Neben| ");
    EXPECT_EQ(s.untertypen, (std::vector<int>{0, 0, 1, 2, 3, 4, 7}));
    EXPECT_TRUE(s.check_flag);
    // Today is 15 March: only January to March of the sub-item columns are open.
    EXPECT_TRUE(s.raster.zelle(2, 3).editierbar);
    // Closed for three different reasons: April lies after today, column 2 is a sum over
    // sub-items, and row 12 is a sum over months.
    EXPECT_FALSE(s.raster.zelle(3, 3).editierbar);
    EXPECT_FALSE(s.raster.zelle(0, 2).editierbar);
    EXPECT_FALSE(s.raster.zelle(12, 3).editierbar);

    // Item 1 is the income total. It has no item or sub-item columns, so the contents of the
    // previous item must be gone from column 2 and only one column counts.
    s.neuer_haushaltsposten(1);
    EXPECT_FALSE(s.check_flag);
    EXPECT_EQ(s.ueberschriften[1].toStdString(), "Gesamteinnahmen :");
    EXPECT_EQ(s.raster.text(0, 2).toStdString(), "");
    EXPECT_EQ(s.anzahl_unterposten, 1);
}

TEST_F(Haushaltssummen_seite, EingabeZiehtDieFuenfVerbundenenZellenMit)
{
    januar_minus_zehn();
    Haushaltssummen s(d());
    s.neuer_haushaltsposten(miete);
    // January and year in columns 1 and 2, plus the year of column 3. An edit in column 4
    // therefore leaves the fifth value alone.
    const auto orte = {std::pair{0, 1}, {0, 2}, {12, 1}, {12, 2}, {12, 3}};
    struct Fall {
        int spalte;
        const char* eingabe;
        const char* zelle;
        const char* verbunden;
    };
    // Each case starts from the state the one before left.
    const Fall faelle[] = {
        {3, "25", "-25.00", "-25.00 -25.00 -25.00 -25.00 -25.00"},
        {3, "-10", "-10.00", "-10.00 -10.00 -10.00 -10.00 -10.00"},
        {4, "25", "25.00", "15.00 15.00 15.00 15.00 -10.00"},
        {3, "12,5", "-12.50", "12.50 12.50 12.50 12.50 -12.50"},
        {3, "0", "0.00", "25.00 25.00 25.00 25.00 0.00"},
    };
    // A cell edit moves its linked sums by the difference between new and old value. Unsigned
    // input in the general column of an expense item becomes negative, while a refund stays
    // positive. After -10.00 the refund of 25 gives -10 + 25 = 15.00; then 12,5 becomes -12.50 and
    // the sums 12.50; 0 leaves the refund's 25.00.
    for (const Fall& f : faelle) {
        // Has to run before the text changes, because it records the old value from which the
        // difference is measured.
        s.bearbeitung_beginnt(0, f.spalte);
        s.raster.text(0, f.spalte) = QString::fromUtf8(f.eingabe);
        EXPECT_EQ(s.bearbeitung_endet(0, f.spalte).toStdString(), "") << f.eingabe;
        EXPECT_EQ(s.raster.text(0, f.spalte).toStdString(), f.zelle) << f.eingabe;
        EXPECT_EQ(zellen(s, orte), f.verbunden) << f.eingabe;
    }
    EXPECT_TRUE(s.uebernehmen_aktiv);

    const std::string vorher = zellen(s, orte);
    s.bearbeitung_beginnt(0, 3);
    s.raster.text(0, 3) = QStringLiteral("12x");
    EXPECT_EQ(s.bearbeitung_endet(0, 3).toStdString(), "M002");
    EXPECT_EQ(zellen(s, orte), vorher);
    EXPECT_EQ(s.e_zwi_summe.toStdString(), "0.00");  // the next try measures from the old value
    // A rejected entry moves no sums and keeps the remembered 0.00. The 5 becomes -5.00, so the
    // total goes from 25.00 to 20.00.
    s.raster.text(0, 3) = QStringLiteral("5");
    EXPECT_EQ(s.bearbeitung_endet(0, 3).toStdString(), "");
    EXPECT_EQ(s.raster.text(0, 1).toStdString(), "20.00");
    EXPECT_FALSE(d().speicher_flag);  // the grid alone changes nothing
}

TEST_F(Haushaltssummen_seite, RueckbuchungBehaeltIhrVorzeichenAuchInSpalteDrei)
{
    // Without a name for sub-item 2, sub-item 3 moves into column 3. The sign must follow the
    // sub-item number and not the column, so 25 stays positive here.
    d().b_typ_in(2, 0, 0, QString());
    Haushaltssummen s(d());
    s.neuer_haushaltsposten(miete);
    ASSERT_EQ(s.untertypen[3], 3);
    s.bearbeitung_beginnt(0, 3);
    s.raster.text(0, 3) = QStringLiteral("25");
    s.bearbeitung_endet(0, 3);
    EXPECT_EQ(s.raster.text(0, 3).toStdString(), "25.00");
    EXPECT_EQ(s.raster.text(0, 2).toStdString(), "25.00");

    // For an income item the refund runs the other way: the same 25 becomes -25.00.
    s.neuer_haushaltsposten(gehalt);
    s.bearbeitung_beginnt(0, 3);
    s.raster.text(0, 3) = QStringLiteral("25");
    s.bearbeitung_endet(0, 3);
    EXPECT_EQ(s.raster.text(0, 3).toStdString(), "-25.00");
}

TEST_F(Haushaltssummen_seite, PruefungRichtetDenPostenNachSeinenUnterpostenAus)
{
    // The sub-item says -30.00 for March while item and total say -20.00. The check trusts the
    // sub-items and moves item and total by -10.00, in the month and in the year. The four cells
    // it changes turn bold; the sub-item cell does not.
    auto& p = *d().haushaltn[miete];
    p.untertypsummen[0][3] = -30.0;
    p.untertypsummen[0][0] = -30.0;
    p.monats_summen[3] = -20.0;  // 10.00 above its sub-items
    p.monats_summen[0] = -20.0;
    d().haushaltn[0]->monats_summen[3] = d().haushaltn[0]->monats_summen[0] = -20.0;
    Haushaltssummen s(d());
    s.neuer_haushaltsposten(miete);
    s.checke_haushalts_summen();
    EXPECT_EQ(zellen(s, {{2, 2}, {12, 2}, {2, 1}, {12, 1}}), "-30.00 -30.00 -30.00 -30.00");
    for (auto [z, c] : {std::pair{2, 2}, {12, 2}, {2, 1}, {12, 1}})
        EXPECT_TRUE(s.raster.zelle(z, c).fett) << z << "," << c;
    EXPECT_FALSE(s.raster.zelle(2, 3).fett);
    EXPECT_TRUE(s.uebernehmen_aktiv);

    // A sub-item year 0.05 off its months is within its tolerance.
    s.uebernehmen_aktiv = false;
    // The March sub-item sum is still -30.00, as the check above corrected the grid and not the
    // stored sums. Only the sub-item's year differs, and it is shown unchanged.
    p.untertypsummen[0][0] = -30.05;
    p.monats_summen[3] = p.monats_summen[0] = -30.0;
    d().haushaltn[0]->monats_summen[3] = d().haushaltn[0]->monats_summen[0] = -30.0;
    s.neuer_haushaltsposten(miete);
    s.checke_haushalts_summen();
    EXPECT_EQ(s.raster.text(12, 3).toStdString(), "-30.05");
    EXPECT_FALSE(s.uebernehmen_aktiv);
}

TEST_F(Haushaltssummen_seite, UebernahmeSchreibtMonateBisHeuteUndDasJahr)
{
    januar_minus_zehn();
    Haushaltssummen s(d());
    s.neuer_haushaltsposten(miete);
    s.bearbeitung_beginnt(0, 3);
    s.raster.text(0, 3) = QStringLiteral("25");
    s.bearbeitung_endet(0, 3);
    s.raster.text(5, 3) = QStringLiteral("-99.00");  // June: after today, never written
    // Two faulty cells show the search order: row 1 is reported before row 2, although its column
    // lies further right. Nothing is written while a faulty cell is left, not even the valid
    // January edit.
    s.raster.text(2, 1) = QStringLiteral("x");
    s.raster.text(1, 3) = QStringLiteral("y");
    auto fehler = s.uebernehme_geaenderte_haushaltssummen_neu();
    ASSERT_TRUE(fehler.has_value());
    EXPECT_EQ(std::tuple(fehler->zeile, fehler->spalte, fehler->fehler.toStdString()), std::tuple(1, 3, std::string("M002")));
    EXPECT_FALSE(d().speicher_flag);
    EXPECT_EQ(d().haushaltn[miete]->monats_summen[1], -10.0);

    s.raster.text(2, 1) = QStringLiteral("-25.00");
    s.raster.text(1, 3) = QStringLiteral("0.00");
    EXPECT_FALSE(s.uebernehme_geaenderte_haushaltssummen_neu().has_value());
    EXPECT_TRUE(d().speicher_flag);
    EXPECT_FALSE(s.uebernehmen_aktiv);
    const auto& p = *d().haushaltn[miete];
    EXPECT_EQ(p.untertypsummen[0][1], -25.0);
    EXPECT_EQ(p.untertypsummen[0][0], -25.0);
    EXPECT_EQ(p.untertypsummen[0][6], 0.0);
    EXPECT_EQ(p.monats_summen[1], -25.0);
    EXPECT_EQ(p.monats_summen[0], -25.0);
    EXPECT_EQ(d().haushaltn[0]->monats_summen[1], -25.0);
    // The total's March comes from the text typed into row 2. Its year comes from row 12 and stays
    // at -25.00 although January and March now add up to -50.00, so the take-over copies cells and
    // does not add them up.
    EXPECT_EQ(d().haushaltn[0]->monats_summen[3], -25.0);
    EXPECT_EQ(d().haushaltn[0]->monats_summen[0], -25.0);
}

struct Neuberechnung : Haushaltssummen_seite {};

TEST_F(Neuberechnung, ErsetztAbEinemCentUndSchreibtBeimZweitenMalNichts)
{
    // Booked amounts count against the item: 50.00 gives miete -50.00, and -1000.00 gives gehalt
    // +1000.00.
    EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240110, giro, 0, miete, 50.0), Buchungsmodus::neu));
    EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240205, giro, 0, gehalt, -1000.0), Buchungsmodus::neu));
    const std::vector<double> giro_tage = d().konton[giro]->zinsen[0].zinssummen;
    auto& miete_p = *d().haushaltn[miete];
    auto& gehalt_p = *d().haushaltn[gehalt];
    // One sum is off by a whole cent and is replaced; the other is off by 0.009 and stays at
    // 1000.009.
    miete_p.monats_summen[1] += 0.01;
    gehalt_p.monats_summen[2] += 0.009;
    miete_p.untertypsummen[0][0] = 7.0;
    miete_p.monats_summen[14] = 123.0;  // a plan sum
    // The total's own sub-item entries are not compared, so this value survives the take-over.
    d().haushaltn[0]->untertypsummen[0][1] = 5.0;
    d().speicher_flag = false;

    Summen_neuberechnung n;
    EXPECT_TRUE(n.haushaltssummen_uebernehmen(d()));
    EXPECT_TRUE(d().speicher_flag);
    EXPECT_EQ(miete_p.monats_summen[1], -50.0);
    EXPECT_DOUBLE_EQ(gehalt_p.monats_summen[2], 1000.009);
    EXPECT_EQ(miete_p.untertypsummen[0][0], -50.0);
    EXPECT_EQ(miete_p.monats_summen[14], 123.0);
    EXPECT_EQ(d().haushaltn[0]->untertypsummen[0][1], 5.0);
    // The copy is private: the working year's bookings, balances and year list stay as they were.
    EXPECT_EQ(d().index_feld.size(), 2u);
    EXPECT_EQ(d().konton[giro]->zinsen[0].zinssummen, giro_tage);
    EXPECT_EQ(Felder_dim::haushalts_daten.size(), 1u);
    EXPECT_EQ(n.speicher1()->konton[giro]->zinsen[0].zinssummen, giro_tage);

    const KAVELO_daten* kopie = n.speicher1();
    d().speicher_flag = false;
    // The remaining 0.009 is below a cent and does not count as a change, so the second run
    // reports false and leaves the save flag cleared. The recomputed copy is still the same
    // object.
    EXPECT_FALSE(n.haushaltssummen_uebernehmen(d()));
    EXPECT_FALSE(d().speicher_flag);
    EXPECT_EQ(n.speicher1(), kopie);
}

TEST_F(Neuberechnung, EinJahrOhneBuchungenHatNurNullsummen)
{
    d().haushaltn[miete]->monats_summen[4] = 12.0;
    d().haushaltn[miete]->untertypsummen[3][4] = 12.0;
    // Recomputed sums of an empty year are zero, so 12.00 is wiped from item and sub-item. This
    // half cent is under the threshold and stays.
    d().haushaltn[1]->monats_summen[0] = 0.005;
    Summen_neuberechnung n;
    EXPECT_TRUE(n.haushaltssummen_uebernehmen(d()));
    EXPECT_EQ(d().haushaltn[miete]->monats_summen[4], 0.0);
    EXPECT_EQ(d().haushaltn[miete]->untertypsummen[3][4], 0.0);
    EXPECT_EQ(d().haushaltn[1]->monats_summen[0], 0.005);
}

} // namespace

namespace {

using namespace buchungs_fixture;
struct Autosummen : buchungs_fixture::Test {};

TEST_F(Autosummen, AnzeigeUndUebernahmeInMeilen)
{
    auto& a = *d().haushaltn[auto_item];
    // Stored in kilometres and litres, shown in miles and gallons: 16093.4 / 1.60934 = 10000.0 and
    // 37.854118 / 3.7854118 = 10.000.
    a.km_gesamt = 16093.4;
    a.liter_gesamt = 37.854118;
    Felder_dim::Liter_meilen_anzeige = 1;
    Haushaltssummen s(d());
    s.neuer_haushaltsposten(auto_item);
    EXPECT_TRUE(s.auto_felder.aktiv);
    EXPECT_EQ(s.auto_felder.km_max.toStdString(), "10000.0");
    EXPECT_EQ(s.auto_felder.liter_jahr.toStdString(), "10.000");

    Haushaltssummen::Autofelder t{QStringLiteral("100"), QString(), QStringLiteral("10"), QStringLiteral("1,234.5")};
    d().speicher_flag = false;
    EXPECT_EQ(s.autodaten_uebernehmen(t).toStdString(), "M002");
    EXPECT_FALSE(d().speicher_flag);  // nothing written before the fault
    EXPECT_EQ(a.km_gesamt, 16093.4);
    t.km_max = QStringLiteral("12345,6");
    // Four decimals are refused for the volume. Three pass in the next step, with a comma as
    // decimal sign.
    t.liter_jahr = QStringLiteral("45.1234");
    EXPECT_EQ(s.autodaten_uebernehmen(t).toStdString(), "M002");
    t.liter_jahr = QStringLiteral("45,123");
    EXPECT_EQ(s.autodaten_uebernehmen(t).toStdString(), "");
    // Input is converted back before it is stored: 100 miles become 160.934 km and 10 gallons
    // 37.854118 litres.
    EXPECT_DOUBLE_EQ(a.km_vorjahr, 160.934);
    EXPECT_DOUBLE_EQ(a.liter_vorjahr, 37.854118);
    EXPECT_DOUBLE_EQ(a.km_gesamt, 12345.6 * 1.60934);
    EXPECT_TRUE(d().speicher_flag);

    // An item without car data switches the fields off and must not leave the previous item's
    // figures in them.
    s.neuer_haushaltsposten(miete);
    EXPECT_FALSE(s.auto_felder.aktiv);
    EXPECT_EQ(s.auto_felder.km_max.toStdString(), "");
}

} // namespace
