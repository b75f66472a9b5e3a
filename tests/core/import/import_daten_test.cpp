/*
 * Checks how a format description, a text of TAB-separated parts, is turned into the control
 * values of an import run. Each test puts a description into an Import_daten or passes it as an
 * argument, calls import_steuerung_auswerten and compares the fields it filled. Several tests use
 * the same object for more than one call, because some values are rebuilt each time while others
 * survive from the call before. The fixture sets the system's date order and separator, against
 * which the date part of a description is judged.
 */
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/app/programmzustand.h"
#include "core/import/import_daten.h"

#include <gtest/gtest.h>
#include "support/steuerzeichen.h"

namespace {

using Importverarbeitung::import_steuerung_auswerten;

using steuerzeichen::als_text::tab;

// The date part is added only if datum is not null. An empty but non-null string would still add a
// TAB and an empty third part.
QString beschreibung(const QString& art, const QString& spalten, const QString& datum = QString())
{
    QString text = QStringLiteral("Name") + tab + art + tab + spalten;
    if (!datum.isNull())
        text += tab + datum;
    return text;
}

class ImportSteuerung : public testing::Test {
protected:
    void SetUp() override
    {
        programmzustand::zuruecksetzen();
        Felder_dim::e_datums_format = QStringLiteral("0.1.2");
        Konstanten_definitionen::datum_trenner = QStringLiteral(".");
    }
};

TEST_F(ImportSteuerung, BuiltInDescriptions)
{
    // letzte_spalte is the index of the last column, one less than the count in the description: 9
    // columns give 8, none give -1.
    struct Fall {
        QString art, spalten;
        int typ, computer, letzte_spalte;
        QString feld_trenner, satz_trenner;
        std::vector<int> felder, zerlegt;
    };
    // Separator codes become characters: 59 is ";", and "13,10" gives the pair CR LF. Code 0 is
    // treated differently by place: as field separator it becomes one NUL character, as record
    // separator it leaves the empty string of a new object.
    const std::vector<Fall> faelle{
        {"-1:0", "9:9:0;1;2;3;4;5;6;7;-1:013", -1, 0, 8, "\t", "\r",
         {0, 1, 2, 3, 4, 5, 6, 7, -1}, {1, 3, 4, 5, 6, 7, 8, 9, -1}},
        {"-1:1", "9:9:0;1;2;3;4;5;8;15;-1:13,10", -1, 1, 8, "\t", "\r\n",
         {0, 1, 2, 3, 4, 5, 8, 15, -1}, {1, 3, 4, 5, 6, 7, -1, -1, -1}},
        {"-4:1", "0:0:-1:0", -4, 1, -1, QString(QChar(0)), "", {}, {}},
        {"2:0", "3:59:13;14;32:44", 2, 0, 2, ";", ",", {13, 14, 32}, {10, 45, 13}},
    };
    for (const Fall& f : faelle) {
        // A new object for each case, since a record separator of code 0 would otherwise keep the
        // value of the case before.
        Import_daten lauf;
        lauf.e_steuerung = beschreibung(f.art, f.spalten);
        import_steuerung_auswerten(QString(), lauf);
        SCOPED_TRACE(f.spalten.toStdString());
        EXPECT_EQ(lauf.import_typ, f.typ);
        EXPECT_EQ(lauf.computer, f.computer);
        EXPECT_EQ(lauf.anzahl_daten_felder, f.letzte_spalte);
        EXPECT_EQ(lauf.e_daten_trenner, f.feld_trenner);
        EXPECT_EQ(lauf.e_zeilen_trenner, f.satz_trenner);
        EXPECT_EQ(lauf.w_steuerung, f.felder);
        EXPECT_EQ(lauf.index_zerlegter_datensatz, f.zerlegt);
    }
}

TEST_F(ImportSteuerung, FieldNumberMapping)
{
    // Pairs of field number and index in the split record; -1 means that the field has no place
    // there. Fields 29 and 30 share index 32, so the mapping cannot be reversed.
    const std::vector<std::pair<int, int>> tabelle{{0, 1},   {5, 7},   {6, 8},   {7, 9},   {8, -1},  {9, 36},
                                                   {13, 10}, {14, 45}, {15, -1}, {25, 34}, {29, 32}, {30, 32},
                                                   {32, 13}, {33, -1}, {-1, -1}, {-7, -1}};
    for (auto [feld, index] : tabelle)
        EXPECT_EQ(Importverarbeitung::zerlegter_datensatz_index(feld), index) << feld;
}

TEST_F(ImportSteuerung, OwnDescriptionWinsOverGivenText)
{
    Import_daten lauf;
    lauf.e_steuerung = beschreibung("-1:1", "1:9:5:13");
    import_steuerung_auswerten(beschreibung("-2:0", "2:9:0;1:13"), lauf);
    EXPECT_EQ(lauf.import_typ, -1);
    EXPECT_EQ(lauf.w_steuerung, std::vector<int>{5});

    Import_daten leer;
    // The text passed in counts only because this object has no description of its own.
    import_steuerung_auswerten(beschreibung("-2:0", "2:9:0;1:13"), leer);
    EXPECT_EQ(leer.import_typ, -2);
    EXPECT_EQ(leer.w_steuerung, (std::vector<int>{0, 1}));
}

TEST_F(ImportSteuerung, FieldListAgainstColumnCount)
{
    Import_daten lauf;
    // An empty or missing item is a skipped column in its place; no column is left without one.
    lauf.e_steuerung = beschreibung("-1:0", "4:9:0;;5:13");
    // The description announces 4 columns and lists "0;;5": the empty second item and the missing
    // fourth both become -1, so 5 stays in column 2.
    import_steuerung_auswerten(QString(), lauf);
    EXPECT_EQ(lauf.w_steuerung, (std::vector<int>{0, -1, 5, -1}));
    EXPECT_EQ(lauf.anzahl_daten_felder, 3);

    lauf.e_steuerung = beschreibung("-1:0", "99999:9:0:13");  // capped at 64 columns
    import_steuerung_auswerten(QString(), lauf);
    EXPECT_EQ(lauf.w_steuerung.size(), 64u);
    lauf.e_steuerung = beschreibung("-1:0", "-3:9:0:13");
    // A negative count is treated as no columns, although the description lists a field.
    import_steuerung_auswerten(QString(), lauf);
    EXPECT_TRUE(lauf.w_steuerung.empty());

    lauf.e_steuerung = beschreibung("-1:0", "2:9:0;5;6;7:13");
    // Here the count is smaller than the list: only the first 2 of 4 items are used, and the index
    // list has the same length (0 to 1, 5 to 7).
    import_steuerung_auswerten(QString(), lauf);
    EXPECT_EQ(lauf.w_steuerung, (std::vector<int>{0, 5}));
    EXPECT_EQ(lauf.index_zerlegter_datensatz, (std::vector<int>{1, 7}));
}

TEST_F(ImportSteuerung, RecordSeparatorZeroKeepsThePreviousOne)
{
    Import_daten lauf;
    lauf.e_steuerung = beschreibung("-1:0", "1:9:0:13");
    import_steuerung_auswerten(QString(), lauf);
    lauf.e_steuerung = beschreibung("-1:0", "1:0:0:0");
    // Both separators have code 0 in the second description. The record separator keeps the CR of
    // the first call, while the field separator is replaced by a NUL character.
    import_steuerung_auswerten(QString(), lauf);
    EXPECT_EQ(lauf.e_zeilen_trenner, QStringLiteral("\r"));
    EXPECT_EQ(lauf.e_daten_trenner, QString(QChar(0)));
}

TEST_F(ImportSteuerung, SeparatorCodesAreMacRoman)
{
    Import_daten lauf;
    // Code 219 is the euro sign in Mac Roman; read as Latin-1 it would be "Û".
    lauf.e_steuerung = beschreibung("-1:0", "1:219:0:13");
    import_steuerung_auswerten(QString(), lauf);
    EXPECT_EQ(lauf.e_daten_trenner, QStringLiteral("€"));
}

TEST_F(ImportSteuerung, DatePart)
{
    Import_daten lauf;
    lauf.e_steuerung = beschreibung("-1:0", "1:9:0:13", "47:2.1.0");
    // Code 47 is "/", and the order 2.1.0 differs from the system's 0.1.2, so dates have to be
    // converted.
    import_steuerung_auswerten(QString(), lauf);
    EXPECT_TRUE(lauf.datum_wandel_flag);
    EXPECT_EQ(lauf.e_datums_trenner, QStringLiteral("/"));
    EXPECT_EQ(lauf.w_datums_felder, (std::array<int, 3>{2, 1, 0}));

    // A code outside 0-2 leaves its entry as it was.
    lauf.e_steuerung = beschreibung("-1:0", "1:9:0:13", "46:1.7.2");
    // The entries were 2, 1, 0: the first becomes 1, the 7 leaves the middle at 1, and the last
    // becomes 2.
    import_steuerung_auswerten(QString(), lauf);
    EXPECT_EQ(lauf.w_datums_felder, (std::array<int, 3>{1, 1, 2}));

    // The system's own order: no separator, no conversion, the fields untouched.
    lauf.e_steuerung = beschreibung("-1:0", "1:9:0:13", "46:0.1.2");
    // The stale order 1, 1, 2 remains in place, so w_datums_felder means something only while
    // datum_wandel_flag is set.
    import_steuerung_auswerten(QString(), lauf);
    EXPECT_FALSE(lauf.datum_wandel_flag);
    EXPECT_TRUE(lauf.e_datums_trenner.isEmpty());
    EXPECT_EQ(lauf.w_datums_felder, (std::array<int, 3>{1, 1, 2}));

    // The system's order with another separator is rebuilt as well.
    lauf.e_steuerung = beschreibung("-1:0", "1:9:0:13", "45:0.1.2");
    import_steuerung_auswerten(QString(), lauf);
    EXPECT_TRUE(lauf.datum_wandel_flag);
    EXPECT_EQ(lauf.e_datums_trenner, QStringLiteral("-"));
    EXPECT_EQ(lauf.w_datums_felder, (std::array<int, 3>{0, 1, 2}));
}

TEST_F(ImportSteuerung, UnreadableDescriptionGivesEmptyValues)
{
    Import_daten lauf;
    // Preset to show that the record separator is the one value an unreadable description does not
    // overwrite; the others checked here get their empty values.
    lauf.e_zeilen_trenner = QStringLiteral("\r");
    import_steuerung_auswerten(QStringLiteral("nur ein Name"), lauf);
    EXPECT_EQ(lauf.import_typ, 0);
    EXPECT_EQ(lauf.computer, 0);
    EXPECT_EQ(lauf.anzahl_daten_felder, -1);
    EXPECT_TRUE(lauf.w_steuerung.empty());
    EXPECT_EQ(lauf.e_daten_trenner, QString(QChar(0)));
    EXPECT_EQ(lauf.e_zeilen_trenner, QStringLiteral("\r"));
}

} // namespace
