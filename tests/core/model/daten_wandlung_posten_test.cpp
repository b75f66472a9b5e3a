// Household item and account lines.
#include "core/model/daten_wandlung_posten.h"
#include "core/model/kavelo_daten.h"

#include <QStringList>
#include <gtest/gtest.h>
#include "support/steuerzeichen.h"

namespace {

namespace DW = daten_wandlung;
using steuerzeichen::k_tab;
// These two characters close a section of the line; the TABs separate the fields within it.
const QString k_ende = QString(QChar(2)) + QChar(8);

// Each field ends with a TAB, the last one included, as the sections of the line expect.
QString felder(const QStringList& liste) {
    QString t;
    for (const QString& f : liste)
        t += f + k_tab;
    return t;
}

// Base record for the household tests. The 8 by 13 subtype sums become 104 values in one section,
// and the plan text is already in the new form, so the writer passes it on as it is.
Konto_haushaltsdaten auto_posten() {
    Konto_haushaltsdaten h;
    h.anzeige_position = 3;
    h.nr = 7;
    h.waehrung = QStringLiteral("EUR");
    h.nutzer = 1;
    h.namen = QStringList{QStringLiteral("Auto")};
    h.monats_summen = {12.34, 0.0};
    h.untertypsummen.assign(8, std::vector<double>(13, 0.0));
    h.planungs_summen = QStringLiteral("P\t1\t7\tAuto");
    return h;
}

TEST(Haushaltszeile, BeispielUndRueckweg) {
    const Konto_haushaltsdaten h = auto_posten();
    // Sections in order: header, names, month sums, subtype sums, plan text, four car values, then
    // the closing character 1. A date of 0 is written as an empty field, and 12.34 becomes +2C22.
    const QString erwartet = QStringLiteral("H\t3\t7\t\tEUR\t0\t1\t0\t") + k_ende + QStringLiteral("Auto\t") +
                             k_ende + QStringLiteral("+2C22\t0\t") + k_ende +
                             felder(QStringList(104, QStringLiteral("0"))) + k_ende +
                             QStringLiteral("P\t1\t7\tAuto\t") + k_ende +
                             felder(QStringList(4, QStringLiteral("0"))) + k_ende + QChar(1);
    const QString zeile = DW::wandele_daten_out_haushalt_neu(h);
    EXPECT_EQ(zeile, erwartet);

    const auto r = DW::wandele_daten_in_haushalt_neu(zeile);
    EXPECT_EQ(r->anzeige_position, 3);
    EXPECT_EQ(r->nr, 7);
    EXPECT_EQ(r->waehrung, QStringLiteral("EUR"));
    EXPECT_EQ(r->nutzer, 1);
    // The reader fills the names up to nine, although one was written.
    EXPECT_EQ(r->namen.size(), 9);
    EXPECT_EQ(r->namen[0], QStringLiteral("Auto"));
    EXPECT_EQ(r->monats_summen, (std::vector<double>{12.34, 0.0}));
    EXPECT_EQ(r->untertypsummen.size(), 8u);
    // A row has 14 places after reading, while the line carries 13 values for it.
    EXPECT_EQ(r->untertypsummen[0].size(), 14u);
    EXPECT_EQ(r->planungs_summen, h.planungs_summen);
    // Read back with nine names, the record writes one line that stays the same from then on.
    const QString zweite = DW::wandele_daten_out_haushalt_neu(*r);
    // The first rewrite differs from the original line because the eight added empty names are now
    // written too. After that, reading and writing must change nothing more.
    EXPECT_TRUE(zweite.contains(QStringLiteral("Auto\t\t\t\t\t\t\t\t\t") + k_ende));
    EXPECT_EQ(DW::wandele_daten_out_haushalt_neu(*DW::wandele_daten_in_haushalt_neu(zweite)).toStdString(),
              zweite.toStdString());
}

TEST(Haushaltszeile, WerteNamenUndGrenzfaelle) {
    Konto_haushaltsdaten h = auto_posten();
    h.anzeige_position = -5;
    // 255 is the largest value with two hex digits; this field is written in hex, as FF, while the
    // position before it stays decimal, as -5.
    h.nutzer = 255;
    h.erstes_einr_datum = 20090101;
    h.kontohaus_art = 2;
    h.einnahme_posten = 1;
    // Eleven names go in and nine come back. Blanks around a name are trimmed, and empty names in
    // the middle keep their place, so the later ones do not move up.
    h.namen = QStringList{" Auto ", "", "Benzin", "   ", "a", "b", "c", "d", "e", "f", "g"};
    // The last of the 104 subtype values, which would show a row or column that is off by one.
    h.untertypsummen[7][12] = -3.5;
    h.km_gesamt = 1234.5;
    h.liter_vorjahr = 12.345;
    // An empty list must come back empty, not as a single 0.
    h.monats_summen = {};
    const auto r = DW::wandele_daten_in_haushalt_neu(DW::wandele_daten_out_haushalt_neu(h));
    EXPECT_EQ(r->anzeige_position, -5);
    EXPECT_EQ(r->nutzer, 255);
    EXPECT_EQ(r->erstes_einr_datum, 20090101);
    EXPECT_EQ(r->kontohaus_art, 2);
    EXPECT_EQ(r->einnahme_posten, 1);
    EXPECT_EQ(r->namen, (QStringList{"Auto", "", "Benzin", "", "a", "b", "c", "d", "e"}));
    EXPECT_TRUE(r->monats_summen.empty());
    EXPECT_EQ(r->untertypsummen[7][12], -3.5);
    EXPECT_EQ(r->km_gesamt, 1234.5);
    EXPECT_DOUBLE_EQ(r->liter_vorjahr, 12.345);
    EXPECT_TRUE(DW::wandele_daten_out_haushalt_neu(h).contains(
        QStringLiteral("H\t-5\t7\t20090101\tEUR\t1\tFF\t2\t")));

    // A name with a TAB cannot shift the fields behind it.
    h.namen = QStringList{QStringLiteral("A\tB")};
    // The TAB comes back as a blank. Left in place, it would split the name in two and move B into
    // the next name.
    EXPECT_EQ(DW::wandele_daten_in_haushalt_neu(DW::wandele_daten_out_haushalt_neu(h))->namen[0],
              QStringLiteral("A B"));
}

TEST(Haushaltszeile, AlterPlantextWirdBeimSchreibenGewandelt) {
    Konto_haushaltsdaten h = auto_posten();
    // With no plan text the writer runs the old-plan conversion, whose result for an empty text is
    // a full frame of zeros. This happens on the way out, so the record itself must stay empty.
    h.planungs_summen.clear();
    const auto r = DW::wandele_daten_in_haushalt_neu(DW::wandele_daten_out_haushalt_neu(h));
    EXPECT_TRUE(h.planungs_summen.isEmpty());
    EXPECT_TRUE(r->planungs_summen.startsWith(QStringLiteral("P\t0\t0\t\t0\t\t") + QChar(7)));
    EXPECT_TRUE(r->planungs_summen.endsWith(QString(QChar(7)) + QChar(1)));
}

TEST(Haushaltszeile, KurzeZeilen) {
    // The eighth header field, kontohaus_art, is left out here and must be read as 0.
    const QString kopf = QStringLiteral("H\t3\t7\t\tEUR\t0\t1\t") + k_ende; // seven header fields
    const QString namen = QStringLiteral("Auto\t") + k_ende;
    // The 5 after the empty field is not read, so one month sum remains.
    const QString werte = QStringLiteral("+2C22\t\t5\t") + k_ende; // an empty value ends the list
    // Three sections are enough: the eight subtype rows are created even when the line has none.
    const auto drei = DW::wandele_daten_in_haushalt_neu(kopf + namen + werte + QChar(1));
    EXPECT_EQ(drei->kontohaus_art, 0);
    EXPECT_EQ(drei->monats_summen, std::vector<double>{12.34});
    EXPECT_EQ(drei->untertypsummen.size(), 8u);

    // +2100 is 1 with two decimals, so the 104 places filled from the line differ from those that
    // merely start at 0.
    const QString unter = felder(QStringList(104, QStringLiteral("+2100"))) + k_ende;
    const auto vier = DW::wandele_daten_in_haushalt_neu(kopf + namen + werte + unter + QChar(1));
    // With four sections, whatever follows them is taken as the plan text, here just the closing
    // character 1.
    EXPECT_EQ(vier->planungs_summen, QString(QChar(1)));
    EXPECT_EQ(vier->untertypsummen[3][4], 1.0);
    // The 14th place of a row has no value in the line and stays 0.
    EXPECT_EQ(vier->untertypsummen[3][13], 0.0);

    const auto fuenf =
        DW::wandele_daten_in_haushalt_neu(kopf + namen + werte + unter + "p\t" + k_ende + QChar(1));
    // The TAB that ends the plan section is not part of the plan text.
    EXPECT_EQ(fuenf->planungs_summen, QStringLiteral("p"));
    EXPECT_EQ(fuenf->km_gesamt, 0.0);

    // Even an empty line yields a record with its full sizes, so that it can be written again
    // without a failed field access.
    const auto nichts = DW::wandele_daten_in_haushalt_neu(QString());
    EXPECT_EQ(nichts->namen.size(), 9);
    EXPECT_EQ(nichts->untertypsummen.size(), 8u);
    EXPECT_FALSE(DW::wandele_daten_out_haushalt_neu(*nichts).isEmpty());
}

// Smallest account record the writer accepts: it needs one interest entry, and that entry's sums
// must have their full length. The 51 month sums are more than a line carries.
Konto_haushaltsdaten konto() {
    Konto_haushaltsdaten k;
    k.anzeige_position = 3;
    k.nr = 2;
    k.erstes_einr_datum = 20000528;
    k.waehrung = QStringLiteral("EUR");
    k.bilanz_konto = 1;
    k.namen = QStringList{"Giro", "Bank", "", "", "", "", "", "DE00"};
    k.monats_summen.assign(51, 0.0);
    zinsdaten z;
    z.negative_zinssummen.assign(13, 0.0);
    z.positive_zinssummen.assign(13, 0.0);
    z.zinssummen.assign(361, 0.0);
    k.zinsen.push_back(z);
    return k;
}

TEST(Kontozeile, BeispielUndRueckweg) {
    Konto_haushaltsdaten k = konto();
    // Values sit at the first and last places that are carried, here 0 and 12, so that a shift by
    // one shows up.
    k.monats_summen[0] = 1234.5;
    k.monats_summen[12] = -7.25;
    k.monats_summen[40] = 99.0; // beyond the month sums: not carried
    zinsdaten& z = k.zinsen[0];
    // The rates need three decimals: 2.375 is written as +32177, since hex 177 is 375. Two
    // decimals would lose the last digit.
    z.zinssatz = {2.375, 1.5, 0.0};
    z.zins_flag = {1, 0, 1};
    z.zinsstufen_summen = {1000.0, 2000.0, 3000.0};
    z.zins_datum = 20001231;
    z.haushaltstyp = 4;
    z.negative_zinssummen[1] = 1.11;
    z.positive_zinssummen[12] = 2.22;
    z.ak_positiv_zinsen = 3.33;
    z.positive_gesamt_zinsen = 4.44;
    z.zinssummen[0] = 10.0;
    z.zinssummen[360] = 1234.5;
    k.pruef_vorjahr = 1;
    k.kontohaus_art = 8;
    k.aktien_nr = 12;
    k.summe_jahres_lastschriften = 55.5;

    const QString zeile = DW::wandele_daten_out_konto_neu(k);
    // The K part and the Z part begin with the same six fields, so the key is checked in both
    // places.
    const QString schluessel = QStringLiteral("\t3\t2\t20000528\tEUR\t1\t0\t");
    EXPECT_TRUE(zeile.startsWith(QStringLiteral("K") + schluessel + k_ende + "Giro\tBank\t"));
    // The interest sums start after the character 7; +2A00 is the 10.0 from place 0.
    EXPECT_TRUE(zeile.contains(k_ende + QStringLiteral("Z") + schluessel + QChar(7) + "+2A00\t"));
    EXPECT_TRUE(zeile.contains(QStringLiteral("\t+32177\t1\t")));
    EXPECT_TRUE(zeile.contains(k_ende + QStringLiteral("+24D232\t")));
    // Place 360 is the last value of the line. 1234.5 splits into 4D2 (1234) and 32 (50).
    EXPECT_TRUE(zeile.endsWith(QStringLiteral("+24D232\t") + k_ende + QChar(1)));

    const auto r = DW::wandele_daten_in_konto_neu(zeile);
    EXPECT_EQ(r->anzeige_position, 3);
    EXPECT_EQ(r->nr, 2);
    EXPECT_EQ(r->erstes_einr_datum, 20000528);
    EXPECT_EQ(r->bilanz_konto, 1);
    EXPECT_EQ(r->namen, k.namen);
    // 51 sums went in and 13 come back, so the 99.0 at place 40 is gone.
    EXPECT_EQ(r->monats_summen.size(), 13u);
    EXPECT_EQ(r->monats_summen[0], 1234.5);
    EXPECT_EQ(r->monats_summen[12], -7.25);
    EXPECT_EQ(r->pruef_vorjahr, 1);
    EXPECT_EQ(r->kontohaus_art, 8);
    EXPECT_EQ(r->aktien_nr, 12);
    EXPECT_EQ(r->summe_jahres_lastschriften, 55.5);
    // Stops the test here if the entry is missing, because the next line takes a reference to it.
    ASSERT_EQ(r->zinsen.size(), 1u);
    const zinsdaten& rz = r->zinsen[0];
    EXPECT_EQ(rz.zinssatz, z.zinssatz);
    EXPECT_EQ(rz.zins_flag, z.zins_flag);
    EXPECT_EQ(rz.zinsstufen_summen, z.zinsstufen_summen);
    EXPECT_EQ(rz.zins_datum, 20001231);
    EXPECT_EQ(rz.haushaltstyp, 4);
    EXPECT_EQ(rz.negative_zinssummen, z.negative_zinssummen);
    EXPECT_EQ(rz.positive_zinssummen, z.positive_zinssummen);
    EXPECT_EQ(rz.ak_positiv_zinsen, 3.33);
    EXPECT_EQ(rz.positive_gesamt_zinsen, 4.44);
    EXPECT_EQ(rz.zinssummen, z.zinssummen);
    // The shortened month sums do not matter here: the places that were lost never reached the
    // first line either.
    EXPECT_EQ(DW::wandele_daten_out_konto_neu(*r), zeile);
}

TEST(Kontozeile, KurzeZeilenUndAlteFassung) {
    // The older header has six fields and ends before the user field, which is then read as 0.
    const QString alt =
        QStringLiteral("K\t3\t2\t20000528\tEUR\t1\t") + k_ende + QStringLiteral("Giro\t") + k_ende;
    const auto r =
        DW::wandele_daten_in_konto_neu(alt + felder(QStringList(23, QStringLiteral("0"))) + k_ende);
    EXPECT_EQ(r->nutzer, 0);
    EXPECT_EQ(r->bilanz_konto, 1);
    EXPECT_EQ(r->namen, (QStringList{"Giro", "", "", "", "", "", "", ""}));
    EXPECT_EQ(r->monats_summen, std::vector<double>(13, 0.0));
    // The line has no Z part, yet an interest entry with full sizes is created. Without it the
    // writer would throw on this record.
    ASSERT_EQ(r->zinsen.size(), 1u);
    EXPECT_EQ(r->zinsen[0].negative_zinssummen.size(), 13u);
    EXPECT_EQ(r->zinsen[0].zinsstufen_summen.size(), 3u);
    EXPECT_EQ(r->zinsen[0].zinssummen, std::vector<double>(361, 0.0));
    // Writing adds the missing seventh field, so an old line is brought to the present form by
    // reading and writing it.
    EXPECT_TRUE(
        DW::wandele_daten_out_konto_neu(*r).startsWith(QStringLiteral("K\t3\t2\t20000528\tEUR\t1\t0\t")));

    const auto leer = DW::wandele_daten_in_konto_neu(QString());
    EXPECT_EQ(leer->namen.size(), 8);
    EXPECT_EQ(leer->zinsen[0].zinssummen.size(), 361u);
}

// The writer throws instead of producing a shortened line, both when the interest entry is missing
// and when its list has fewer than 361 sums.
TEST(Kontozeile, OhneZinsdatenKeineZeile) {
    Konto_haushaltsdaten k = konto();
    k.zinsen.clear();
    EXPECT_THROW(DW::wandele_daten_out_konto_neu(k), Feldzugriffsfehler);
    // Starts again from a complete record, so that the second throw can come from the short list
    // alone.
    k = konto();
    k.zinsen[0].zinssummen.resize(100);
    EXPECT_THROW(DW::wandele_daten_out_konto_neu(k), Feldzugriffsfehler);
}

} // namespace
