// The field assignment rules and the format editor's columns.
#include "core/import/formatspalten.h"
#include "core/import/formatzuordnung.h"

#include "core/app/programmzustand.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/import/importformate.h"
#include "core/model/kavelo_daten.h"

#include <gtest/gtest.h>

namespace {

namespace KD = Konstanten_definitionen;

// The rules read global state, so each test resets it and then sets the system's date order and
// separator, which stand in when no date row is chosen. One data object is added because storing a
// format is checked against the speicher_flag of the first one.
class Formatregeln : public testing::Test {
protected:
    void SetUp() override
    {
        programmzustand::zuruecksetzen();
        Felder_dim::e_datums_format = QStringLiteral("0.1.2");
        Felder_dim::kavelo_30_flag = true;
        KD::datum_trenner = QStringLiteral(".");
        KD::import_formate(true);
        Felder_dim::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
    }
};

TEST_F(Formatregeln, TheCheckOfDateAndAmountByMode)
{
    using Formatzuordnung::feldliste;
    // The second argument of feldliste is the mode: 0 for bookings, 1 for prices. The same "Kurs"
    // column that leaves a booking format incomplete completes a price format.
    const QStringList datum_kurs{QStringLiteral("Datum"), QStringLiteral("Kurs")};
    EXPECT_FALSE(feldliste(datum_kurs, 0).vollstaendig());  // the price is no amount of a booking
    EXPECT_TRUE(feldliste({QStringLiteral("Datum"), QStringLiteral("Währung"), QStringLiteral("Kurs")}, 1)
                    .vollstaendig());
    const auto l = feldliste({QStringLiteral("Datum"), QStringLiteral("Text"), QStringLiteral("Wähle aus"),
                              QStringLiteral("Betrag/Kurs")},
                             0);
    EXPECT_TRUE(l.vollstaendig());
    // Each column becomes its field number: Datum 0, Text 5, Betrag/Kurs 6, and -1 for a column
    // without a choice.
    EXPECT_EQ(l.text(), QStringLiteral("0;5;-1;6"));
    // The parts are separated by TAB: kind and character set, then column count, field separator
    // code, field list and record separator code, then date separator code and order. It begins
    // with a TAB because the name is put in front only when the format is stored.
    EXPECT_EQ(Formatzuordnung::beschreibung(l, 0, QStringLiteral("9"), QStringLiteral("13"), QStringLiteral("46:0.1.2")),
              QStringLiteral("\t-1:0\t4:9:0;5;-1;6:13\t46:0.1.2"));
    // Without a chosen date row the system's separator and order stand.
    EXPECT_EQ(Formatzuordnung::beschreibung(l, 1, QStringLiteral("59"), QStringLiteral("13,10"), QString()),
              QStringLiteral("\t-1:1\t4:59:0;5;-1;6:13,10\t46:0.1.2"));
}

TEST_F(Formatregeln, OfferByModeAndAssigning)
{
    // Fields that a mode does not offer stay in the list as empty strings, so that the position
    // remains the field number. The loop drops them to compare only the names.
    QStringList angebot = Formatzuordnung::angebotene_felder(1);
    QStringList erwartet;
    for (const QString& f : angebot)
        if (!f.isEmpty())
            erwartet << f;
    EXPECT_EQ(erwartet, (QStringList{"Datum", "Währung", "Kurs"}));
    // Of 33 places, 7 are offered in mode 2, which leaves 26 empty.
    EXPECT_EQ(Formatzuordnung::angebotene_felder(2).count(QString()), 33 - 7);

    angebot = Formatzuordnung::angebotene_felder(0);
    // Arguments two and three are the column's old and new choice. The new field is blanked so
    // that no second column can take it, and the old one returns to its place; "Wähle aus" is no
    // field, so here nothing returns.
    Formatzuordnung::zuordnen(angebot, QStringLiteral("Wähle aus"), QStringLiteral("Datum"));
    EXPECT_TRUE(angebot[0].isEmpty());
    Formatzuordnung::zuordnen(angebot, QStringLiteral("Datum"), QStringLiteral("Text"));
    EXPECT_EQ(angebot[0], QStringLiteral("Datum"));  // offered again
    EXPECT_TRUE(angebot[5].isEmpty());
    // Choosing "nicht belegt" only gives back the old field.
    Formatzuordnung::zuordnen(angebot, QStringLiteral("Text"), QStringLiteral("nicht belegt"));
    EXPECT_EQ(angebot[5], QStringLiteral("Text"));
}

TEST_F(Formatregeln, StoringAKeptOrAOneOffFormat)
{
    const QString ohne = QStringLiteral("\t-1:0\t2:9:0;6:13\t46:0.1.2");
    // A one-off format always lands in entry 0 under a fixed name and does not mark the data as
    // changed.
    EXPECT_EQ(Formatzuordnung::speichern(ohne, false, QString()), 0);
    EXPECT_EQ(KD::import_beschreibung[0], QStringLiteral("Eigenes Ex/Importformat") + ohne);
    EXPECT_FALSE(Felder_dim::haushalts_daten.front()->speicher_flag);

    EXPECT_EQ(Formatzuordnung::speichern(ohne, true, QStringLiteral(" \t")), -1);  // no name: refused
    // A name of only blanks and tabs counts as none, and the list keeps its 7 entries.
    EXPECT_EQ(KD::import_beschreibung.size(), 7);
    // A TAB in the name would shift the parts of the description, so it is removed. The new format
    // is appended, and its index equals the old size, 7.
    EXPECT_EQ(Formatzuordnung::speichern(ohne, true, QStringLiteral("Giro\tBank")), 7);
    EXPECT_EQ(KD::import_beschreibung[7], QStringLiteral("GiroBank") + ohne);
    EXPECT_TRUE(Felder_dim::haushalts_daten.front()->speicher_flag);
}

TEST_F(Formatregeln, EditorColumnsMoveByDragging)
{
    const QStringList start{"w", "x", "y", "z"};
    struct Fall {
        int von, nach;
        QStringList ergebnis;
    };
    // An entry is dropped in front of the target, except on the last row, where it goes to the
    // end: moving "w" from 0 to 2 puts it before "y" at index 1, moving it to 3 makes it last.
    // Dropping an entry on itself reports false and changes nothing.
    const Fall faelle[] = {{0, 2, {"x", "w", "y", "z"}}, {0, 3, {"x", "y", "z", "w"}},
                           {3, 1, {"w", "z", "x", "y"}}, {2, 2, {"w", "x", "y", "z"}}};
    for (const Fall& f : faelle) {
        QStringList s = start;
        EXPECT_EQ(Formatspalten::verschieben(s, f.von, f.nach), f.von != f.nach);
        EXPECT_EQ(s, f.ergebnis) << f.von << "->" << f.nach;
    }
    QStringList s = start;
    // The result is the entry's new position; at the upper edge it stays 0 and the list is
    // unchanged.
    EXPECT_EQ(Formatspalten::schieben(s, 0, -1), 0);
    EXPECT_EQ(Formatspalten::schieben(s, 0, 1), 1);
    EXPECT_EQ(s, (QStringList{"x", "w", "y", "z"}));
}

TEST_F(Formatregeln, EditorFieldListByKind)
{
    EXPECT_EQ(Formatspalten::feldliste(3, false, {}), (QStringList{"Datum", "Währung", "Kurs", "nicht belegt"}));
    // A field already assigned to a column is no longer offered, while "nicht belegt" remains.
    EXPECT_EQ(Formatspalten::feldliste(3, false, {QStringLiteral("Kurs")}),
              (QStringList{"Datum", "Währung", "nicht belegt"}));
    const QStringList buchungen = Formatspalten::feldliste(0, false, {});
    EXPECT_FALSE(buchungen.contains(QStringLiteral("Kurs")));
    EXPECT_TRUE(buchungen.contains(QStringLiteral("Kauf")));
    // With true as second argument, bookings are offered "Kurs" as well.
    EXPECT_TRUE(Formatspalten::feldliste(0, true, {}).contains(QStringLiteral("Kurs")));
}

TEST_F(Formatregeln, EditorColumnsOfADescriptionAndBack)
{
    // Fields 0 and 8 in the last two columns do not survive: 0 is already taken by the first
    // column, and 8 also becomes "nicht belegt". Going back therefore gives 0, -1, 6, -1, -1 and
    // not the original list.
    const auto f = Importformate::lies(QStringLiteral("N\t0:0\t5:9:0;-1;6;0;8:13\t047:1.0.2"));
    const QStringList spalten = Formatspalten::spalten_aus(f);
    EXPECT_EQ(spalten, (QStringList{"Datum", "nicht belegt", "Betrag/Kurs", "nicht belegt", "nicht belegt"}));
    EXPECT_EQ(Formatspalten::feldnummern(spalten), (std::vector<int>{0, -1, 6, -1, -1}));

    Formatspalten::Formular form;
    form.name = QStringLiteral("Auszug");
    form.computer = 1;
    form.spalten = {QStringLiteral("Datum"), QStringLiteral("Text"), QStringLiteral("Betrag/Kurs")};
    form.feld_code = QStringLiteral("59");
    form.satz_code = QStringLiteral("13,10");
    form.datum_trenner = QStringLiteral("/");
    form.datums_folge = QStringLiteral("1.0.2");
    // The column count 3 comes from the list, and "/" is written as its three-digit code 047.
    EXPECT_EQ(Formatspalten::beschreibung(form), QStringLiteral("Auszug\t0:1\t3:59:0;5;6:13,10\t047:1.0.2"));
}

} // namespace
