// The record-format catalogue, the grammar of its descriptions and the pop-up numbering.
#include "core/import/importformate.h"

#include "core/app/programmzustand.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/import/import_daten.h"
#include "core/model/kavelo_daten.h"

#include <gtest/gtest.h>

namespace {

namespace KD = Konstanten_definitionen;
using namespace Importformate;

// The catalogue and its settings are global, so each test starts from a reset program state. The
// reset has to come first, since the date format set after it would otherwise be lost, and the
// catalogue is built last.
class Formatkatalog : public testing::Test {
protected:
    void SetUp() override
    {
        programmzustand::zuruecksetzen();
        Felder_dim::e_datums_format = QStringLiteral("0.1.2");
        KD::import_formate(true);
    }
};

TEST_F(Formatkatalog, RebuildKeepsTheFreeFormatAndDropsUserFormats)
{
    // Indexes 0 to 6 are the built-in entries, so a user's first own format gets index 7.
    ASSERT_EQ(KD::import_beschreibung.size(), 7);
    EXPECT_EQ(KD::start_freie_importbeschreibung, 7);
    EXPECT_EQ(KD::import_beschreibung[1], QStringLiteral("Mac langes Format\t-1:0\t9:9:0;1;2;3;4;5;6;7;-1:013"));
    // No euro variants: entries 3, 5 and 6 keep amount 6 and currency 7.
    KD::euro_flag = true;
    // A rebuild treats the two changes differently: the text at index 0 is kept, while the entry
    // appended behind the built-in ones is dropped and the size returns to 7.
    KD::import_beschreibung[0] = QStringLiteral("frei");
    KD::import_beschreibung.append(QStringLiteral("eigen\t0:0\t1:9:0:13"));
    KD::import_formate(true);
    EXPECT_EQ(KD::import_beschreibung.size(), 7);
    EXPECT_EQ(KD::import_beschreibung[0], QStringLiteral("frei"));
    for (int i : {3, 5, 6}) {
        const Format_beschreibung f = lies(KD::import_beschreibung[i]);
        EXPECT_NE(std::find(f.felder.begin(), f.felder.end(), 6), f.felder.end()) << i;
        EXPECT_NE(std::find(f.felder.begin(), f.felder.end(), 7), f.felder.end()) << i;
    }
    EXPECT_EQ(KD::ofx_import_beschreibung, QStringLiteral("OFX Daten\t-4:1\t0:0:-1:0"));
    EXPECT_EQ(lies(KD::import_beschreibung[2]).felder.size(), 40u);  // 41 numbers, 40 columns
}

TEST_F(Formatkatalog, FieldNamesFollowTheDataVersion)
{
    EXPECT_EQ(KD::import_texte[6], QStringLiteral("Betrag/Kurs"));
    EXPECT_EQ(KD::import_texte[13], QStringLiteral("Gutschrift (=1)"));
    EXPECT_EQ(KD::import_texte[16], QStringLiteral("Kategorie"));
    EXPECT_EQ(KD::import_texte[10], QStringLiteral("Zielkonto BLZ"));
    for (int k : {8, 14, 15, 23, 25, 26, 28, 31})
        EXPECT_TRUE(KD::import_texte[k].isEmpty()) << k;
    // The names depend on this flag but are not renewed by setting it; import_formate has to run
    // again before the share fields have names that feldnummer can find.
    Felder_dim::kavelo_30_flag = true;
    KD::import_formate(false);
    EXPECT_EQ(KD::import_texte[23], QStringLiteral("Wertpapier"));
    EXPECT_EQ(KD::import_texte[28], QStringLiteral("Kurswaehrung"));
    EXPECT_EQ(feldnummer(QStringLiteral("Kurs")), 27);
    EXPECT_EQ(feldnummer(QStringLiteral("nicht belegt")), -1);
}

TEST_F(Formatkatalog, ReadingADescription)
{
    // The third part holds the column count, the code of the field separator, the field of each
    // column and the code of the record separator. Codes are decimal character numbers and may
    // have a leading zero, so "013" is the carriage return; -1 marks a column without a field.
    const Format_beschreibung f = lies(QStringLiteral("N\t-1:0\t9:9:0;1;2;3;4;5;6;7;-1:013"));
    EXPECT_EQ(f.felder, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, -1}));
    EXPECT_EQ(trenner_zeichen(f.feld_trenner), QStringLiteral("\t"));
    EXPECT_EQ(trenner_zeichen(f.satz_trenner), QStringLiteral("\r"));
    EXPECT_EQ(trenner_zeichen(QStringLiteral("13,10")), QStringLiteral("\r\n"));
    EXPECT_FALSE(f.mit_datum);
    // The count decides, not the list: with a count of 3, the list 0;1;2;3 loses its last number,
    // and an empty list is filled up with -1 behind the first 0.
    EXPECT_EQ(lies(QStringLiteral("N\t0:0\t3:9:0;1;2;3:13")).felder, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(lies(QStringLiteral("N\t0:0\t3:9:0::13")).felder, (std::vector<int>{0, -1, -1}));
    EXPECT_TRUE(lies(QStringLiteral("nur ein Name")).felder.empty());

    Import_daten lauf;
    // Code 0 as record separator must give an empty text, not a character with the number 0.
    lauf.e_steuerung = QStringLiteral("N\t-1:0\t1:9:0:0");
    Importverarbeitung::import_steuerung_auswerten(QString(), lauf);
    EXPECT_TRUE(lauf.e_zeilen_trenner.isEmpty());
}

TEST_F(Formatkatalog, BothWritersReadBack)
{
    // Two writers produce the same grammar with small differences. The editor's puts a 0 before
    // the code of the date separator ("046"), the other does not ("46"), and lies must return an
    // equal description from both, including the empty name and the unassigned column.
    Format_beschreibung editor;
    editor.name = QStringLiteral("Auszug");
    editor.art = 0;
    editor.computer = 1;
    editor.feld_trenner = QStringLiteral("59");
    editor.felder = {0, 5, 6};
    editor.satz_trenner = QStringLiteral("13,10");
    editor.mit_datum = true;
    editor.datum_trenner_code = 46;
    editor.datums_folge = QStringLiteral("0.1.2");
    const QString e = schreibe_editor(editor);
    EXPECT_EQ(e, QStringLiteral("Auszug\t0:1\t3:59:0;5;6:13,10\t046:0.1.2"));
    EXPECT_EQ(lies(e), editor);

    Format_beschreibung zuordnung = editor;
    zuordnung.name.clear();
    zuordnung.art = -1;
    zuordnung.computer = 0;
    zuordnung.feld_trenner = QStringLiteral("9");
    zuordnung.felder = {0, 5, -1, 6};
    zuordnung.satz_trenner = QStringLiteral("13");
    const QString z = schreibe_zuordnung(zuordnung);
    EXPECT_EQ(z, QStringLiteral("\t-1:0\t4:9:0;5;-1;6:13\t46:0.1.2"));
    EXPECT_EQ(lies(z), zuordnung);
}

TEST_F(Formatkatalog, NamesLoseTheSeparatorsOfTheFile)
{
    // Tab, carriage return, line feed and the characters 8 and 7 are removed inside the name, and
    // blanks at its ends are trimmed. A name made up of nothing else becomes empty.
    EXPECT_EQ(name_bereinigt(QStringLiteral(" Bank\tA\rB\nC") + QChar(8) + QChar(7) + QStringLiteral("D ")),
              QStringLiteral("BankABCD"));
    EXPECT_TRUE(name_bereinigt(QStringLiteral("\t \r")).isEmpty());
}

TEST_F(Formatkatalog, PopupRowsAndFormatNumbers)
{
    // Seven built-in formats and two own ones fill rows 0 to 8; the OFX and QIF rows follow as 9
    // and 10.
    KD::import_beschreibung << QStringLiteral("eins\t0:0\t1:9:0:13") << QStringLiteral("zwei\t2:0\t1:9:0:13");
    const QStringList zeilen = import_auswahl_zeilen();
    ASSERT_EQ(zeilen.size(), 11);
    EXPECT_EQ(zeilen[0], QStringLiteral("Eigenes Ex/Importformat"));
    EXPECT_EQ(zeilen[8], QStringLiteral("zwei"));
    EXPECT_EQ(zeilen[9], QStringLiteral("OFX Daten"));
    EXPECT_EQ(zeilen[10], QStringLiteral("QIF Daten"));
    // The second argument is the last catalogue index. Rows up to it are their own format number,
    // the next two give -1 for OFX and -2 for QIF, and a row beyond them gives 0. With 6 as the
    // last index, row 7 is already OFX.
    const std::pair<int, int> faelle[] = {{1, 1}, {8, 8}, {9, -1}, {10, -2}, {0, 0}, {11, 0}};
    for (const auto& [zeile, nummer] : faelle)
        EXPECT_EQ(format_nummer(zeile, 8), nummer) << zeile;
    EXPECT_EQ(format_nummer(7, 6), -1);
    EXPECT_EQ(art_text(2), QStringLiteral("Aktiendaten"));
    EXPECT_EQ(art_text(-3), QStringLiteral("Buchungen"));
    EXPECT_TRUE(ist_eigenes_format(8));
    EXPECT_FALSE(ist_eigenes_format(6));
    EXPECT_FALSE(ist_katalog_index(9));
}

TEST_F(Formatkatalog, SeparatorRowsByCode)
{
    // Codes are compared as numbers, so "013" finds the row of 13. In a pair the order counts:
    // "13,10" has a row and "10,13" has none.
    const std::pair<const char*, int> faelle[] = {{"9", 0},  {"013", 1}, {"10", 2}, {"13,10", 3},
                                                  {"58", 4}, {"59", 5},  {"44", 6}, {"10,13", -1}, {"7", -1}};
    for (const auto& [code, zeile] : faelle)
        EXPECT_EQ(zeile_von_code(QString::fromLatin1(code)), zeile) << code;
    // Row to separator to code and back must end at the same row, or a format would show another
    // separator after it was saved and opened again.
    for (int zeile = 0; zeile < 7; ++zeile)
        EXPECT_EQ(zeile_von_code(trenner_code(trenner_von_zeile(zeile))), zeile);
}

TEST_F(Formatkatalog, AChangeMarksTheWorkingYearAndRebuildsTheExportMenu)
{
    // katalog_geaendert marks the front entry of haushalts_daten for saving, so a working year
    // must exist first.
    Felder_dim::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
    QStringList menue;
    // The callback is global but writes to a local list by reference, so it is cleared below
    // before that list goes out of scope.
    KD::export_menue_anzeige = [&menue](const QStringList& namen) { menue = namen; };
    int gehoert = 0;
    const int token = bei_aenderung([&gehoert] { ++gehoert; });
    KD::import_beschreibung << QStringLiteral("eins\t0:0\t1:9:0:13");
    katalog_geaendert();
    // After this the second change must not reach the listener, which leaves the count at 1.
    aenderung_abmelden(token);
    katalog_geaendert();
    KD::export_menue_anzeige = {};
    EXPECT_TRUE(Felder_dim::haushalts_daten.front()->speicher_flag);
    // The menu has been built twice and still has seven rows, so it is replaced and not extended.
    // That is one fewer than the eight catalogue entries.
    ASSERT_EQ(menue.size(), 7);
    EXPECT_EQ(menue.back(), QStringLiteral("eins"));
    EXPECT_EQ(gehoert, 1);
}

} // namespace
