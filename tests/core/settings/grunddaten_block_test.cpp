// The basic-data block at the head of the working year's data file.
#include "support/testumgebung.h"
#include "core/settings/grunddaten_block.h"
#include "einstellungen_umgebung.h"
#include "support/steuerzeichen.h"

namespace F = Felder_dim;
namespace K = Konstanten_definitionen;
namespace DW = daten_wandlung;

namespace {

// The separator between the lines inside an "I" record, and between the number and the name at the
// head of a user format.
const QChar bs(8);
using steuerzeichen::tab;

// Each test starts with the built-in import formats in place and K::grunddatei_name on a file in
// the temporary home folder. That file does not exist until a test writes it, so the block can be
// tested both as text and through the file.
class Grunddatenblock : public Einstellungen_umgebung {
protected:
    void SetUp() override {
        Einstellungen_umgebung::SetUp();
        // The list starts with the free format alone, and import_formate(true) builds the
        // catalogue from it. Formats that a test appends afterwards therefore stand behind the
        // built-in ones and count as user formats.
        K::import_beschreibung = {QStringLiteral("frei")};
        K::import_formate(true);
        datei_ = home_.filePath(QStringLiteral("KAVELO2004.kvd"));
        // hole_grunddaten() takes no path, so this name is how a test leads it to its file.
        K::grunddatei_name = datei_;
    }

    // A data file of the block and a "G" line, in MacRoman unless utf8.
    void schreibe_datendatei(const QString& block, bool utf8 = false) {
        // The block has no CR at its end, so one is set before the "G" line. Without it the last
        // record of the block and the "G" line would run together.
        const QString text = block + QStringLiteral("\rG\t7E\t") + QString(60, QLatin1Char('0')) + QStringLiteral("\r");
        schreibe(datei_, utf8 ? (QByteArray("C\tUTF-8\r") + text.toUtf8()) : QStringEncoder("macintosh").encode(text));
    }
    // Settings interpreted, as after reading the settings file.
    void einstellungen_gelesen() {
        // Index is line number: 0 is the year, 1 the folder, 3 the display kind, 5 the autosave.
        // The autosave of 0 differs from the 10 stored in the blocks, so a test can see which of
        // the two won.
        setze_zeilen({QStringLiteral("JAHR:2004"), QStringLiteral("PFAD:/d/"), QString(),
                      QStringLiteral("ANZEIGEART:1"), QString(), QStringLiteral("AUTOSPEICHERN:0")});
        F::werte_inf_daten_aus();
        // Set again after the evaluation, so that hole_grunddaten() reads the file of the test and
        // not one derived from PFAD and JAHR.
        K::grunddatei_name = datei_;
    }

    // Full path of the data file inside the temporary home folder.
    QString datei_;
};

TEST_F(Grunddatenblock, BlockFormat) {
    const QString block = DW::wandele_inf_daten_out();
    const QStringList zeilen = block.split(QChar(13));
    ASSERT_EQ(zeilen.size(), 2); // no predefined texts, no user formats
    const QString& satz = zeilen[0];
    ASSERT_TRUE(satz.startsWith(QStringLiteral("I\t") + bs));
    EXPECT_EQ(satz.at(9), bs);
    // Empty lines but line 9: 27 BS, 512 blanks and the rebuilt line 9.
    EXPECT_EQ(satz.mid(3, 6).toInt(), satz.mid(10).size());
    EXPECT_EQ(satz.mid(10).size(), 539 + F::inf_daten[9].size());
    EXPECT_TRUE(satz.endsWith(QString(512, QLatin1Char(' '))));
    EXPECT_EQ(F::inf_daten[9], QStringLiteral("FENSTERPOSITIONEN:") + QString(11, tab));

    F::fenster_grunddaten[0] = QStringLiteral("1;2;3;4");
    F::inf_daten[5] = QStringLiteral("AUTOSPEICHERN:10");
    // The empty text in the middle is left out on writing: the "P" line below goes straight from A
    // to B. A BS inside a text stays, as it parts the text from its value.
    F::vorgefertigte_eingabe_texte = {QStringLiteral("A"), QString(), QString("B") + bs + "3"};
    K::import_beschreibung.append(QStringLiteral("eigen\t1:0\t2:9:0;1:13"));
    const QStringList mit = DW::wandele_inf_daten_out().split(QChar(13));
    ASSERT_EQ(mit.size(), 4);
    const QString nutzlast = mit[0].mid(10);
    EXPECT_EQ(mit[0].mid(3, 6).toInt(), nutzlast.size());
    EXPECT_EQ(nutzlast.split(bs)[2], "AUTOSPEICHERN:10");
    EXPECT_EQ(nutzlast.split(bs)[6], QStringLiteral("FENSTERPOSITIONEN:1;2;3;4") + QString(11, tab));
    EXPECT_EQ(mit[1].count(tab), 15);
    EXPECT_TRUE(mit[1].startsWith(QStringLiteral("S\t1;")));
    EXPECT_EQ(mit[2], QStringLiteral("P\tA\tB") + bs + "3");
    EXPECT_EQ(mit[3], QStringLiteral("F\t") + bs + "eigen\t1:0\t2:9:0;1:13");

    // Before the catalogue is built the free format at entry 0 is never written as a user format.
    K::start_freie_importbeschreibung = 0;
    // With the start index at 0 the writer takes the entries from 1 on, and the first one written
    // is the built-in "Mac langes Format".
    K::import_beschreibung[0] = QStringLiteral("frei");
    const QStringList ohne_katalog = DW::wandele_inf_daten_out().split(QChar(13));
    EXPECT_TRUE(ohne_katalog.last().startsWith(QStringLiteral("F\t") + bs + "Mac langes Format"));
    EXPECT_FALSE(ohne_katalog.last().contains(QStringLiteral("frei")));
}

// A TAB, CR or BS inside a value would shift the fields or records behind it on reading. Each is
// replaced by one blank: "1;a", TAB, "b", BS comes out as "1;a b " with a blank at its end.
TEST_F(Grunddatenblock, SeparatorsInsideTextsBecomeBlanks) {
    F::vorgefertigte_eingabe_texte = {QStringLiteral("Miete\tJuni\rx")};
    F::steuer_texte[1] = QStringLiteral("1;a\tb") + bs;
    F::inf_daten[12] = QStringLiteral("ANZEIGEFONT:X") + bs + "Y";
    const QStringList zeilen = DW::wandele_inf_daten_out().split(QChar(13));
    ASSERT_EQ(zeilen.size(), 3);
    EXPECT_EQ(zeilen[2], "P\tMiete Juni x");
    EXPECT_TRUE(zeilen[1].startsWith("S\t1;a b \t"));
    EXPECT_TRUE(zeilen[0].contains("ANZEIGEFONT:X Y"));
}

// Writes a block, resets the program state, reads the block back from the file and compares the
// tables with copies taken before. The last check writes once more and expects the same text, so
// reading loses nothing that writing needs.
TEST_F(Grunddatenblock, RoundTripThroughTheDataFile) {
    F::fenster_grunddaten[2] = QStringLiteral("5;6;7;8");
    F::inf_daten[5] = QStringLiteral("AUTOSPEICHERN:10");
    F::inf_daten[16] = QString::fromUtf8("LANDESWAEHRUNG:€");
    F::steuer_texte[9] = QString::fromUtf8("9;Spenden für Vereine");
    F::vorgefertigte_eingabe_texte = {QStringLiteral("Miete") + bs + "12", QString::fromUtf8("Bäcker")};
    K::import_beschreibung.append(QStringLiteral("eigen\t1:0\t2:9:0;1:13"));
    K::import_beschreibung.append(QStringLiteral("zwei\t1:1\t2:59:0;1:13,10\t.:0.1.2"));
    const QString block = DW::wandele_inf_daten_out();
    const QStringList steuer = F::steuer_texte, texte = F::vorgefertigte_eingabe_texte,
                      katalog = K::import_beschreibung, zeilen = F::inf_daten;
    schreibe_datendatei(block);

    // A fresh start without settings read: the block brings them.
    alles_zuruecksetzen();
    // The reset is followed by the constant tables, as in the fixture's own SetUp.
    K::Definitionen();
    // A user format of another data folder does not stay.
    K::import_beschreibung = {QStringLiteral("frei")};
    K::import_formate(true);
    // Reading has to replace the user formats and not append to them; otherwise this one would
    // still stand in the catalogue compared below.
    K::import_beschreibung.append(QStringLiteral("anderer Ordner\t0:0\t1:9:0:13"));
    QStringList menue;
    // The callback holds a reference to the local list, so it is taken out again before the test
    // ends.
    K::export_menue_anzeige = [&menue](const QStringList& namen) { menue = namen; };
    K::grunddatei_name = datei_;
    F::inf_daten[0] = QStringLiteral("JAHR:2004");
    // False means that the basic data were read and the start can go on.
    EXPECT_FALSE(F::hole_grunddaten());
    EXPECT_TRUE(fake_->dialoge.isEmpty());
    EXPECT_EQ(F::steuer_texte, steuer);
    EXPECT_EQ(F::vorgefertigte_eingabe_texte, texte);
    EXPECT_EQ(K::import_beschreibung, katalog);
    K::export_menue_anzeige = {};
    // The "F" line is pinned and comes back byte for byte.
    QFile golden(testumgebung::daten(u"/importformate/f_zeile_zwei_formate.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QByteArray f_zeile = golden.readAll();
    EXPECT_EQ(QStringEncoder("macintosh").encode(block.split(QChar(13)).last()), f_zeile);
    EXPECT_EQ(QStringEncoder("macintosh").encode(DW::wandele_inf_daten_out().split(QChar(13)).last()), f_zeile);
    EXPECT_EQ(menue.size(), 8);
    EXPECT_EQ(menue.back(), QStringLiteral("zwei"));
    EXPECT_EQ(F::speicher_intervall, 10);
    EXPECT_EQ(F::e_landes_waehrung, QString::fromUtf8("€"));
    EXPECT_EQ(F::fenster_grunddaten[2], "5;6;7;8");
    for (int i = 3; i <= 29; ++i) EXPECT_EQ(F::inf_daten[i], zeilen[i]) << i;
    EXPECT_EQ(DW::wandele_inf_daten_out(), block);
}

// Settings that were already read take precedence over the block, except for the window positions.
// With umlade_flag set the block wins, and its lines replace those of the settings.
TEST_F(Grunddatenblock, SettingsAlreadyReadGiveOnlyTheWindowPositions) {
    F::inf_daten[5] = QStringLiteral("AUTOSPEICHERN:10");
    F::fenster_grunddaten[0] = QStringLiteral("1;2;3;4");
    const QString block = DW::wandele_inf_daten_out();
    // The "I" record alone, without the "S" line behind it.
    const QString satz = block.section(QChar(13), 0, 0);
    F::zuruecksetzen();

    einstellungen_gelesen();
    DW::wandele_inf_daten_in(satz);
    EXPECT_EQ(F::speicher_intervall, 0);
    EXPECT_EQ(F::inf_daten[5], "AUTOSPEICHERN:0");
    EXPECT_EQ(F::fenster_grunddaten[0], "1;2;3;4");

    DW::umlade_flag = true;
    DW::wandele_inf_daten_in(satz);
    EXPECT_EQ(F::speicher_intervall, 10);
    EXPECT_EQ(F::inf_daten[3], "");
    EXPECT_EQ(F::inf_daten[0], "JAHR:2004");
}

// No settings are read here, so the block's lines are taken without umlade_flag. The fields fill
// the lines from 3 on, the last field of blanks is padding and fills none, and a length of 000000
// does not stop the reading.
TEST_F(Grunddatenblock, ShortRecordsReplaceOnlyTheLinesTheyHave) {
    F::inf_daten[4] = QStringLiteral("alt4");
    F::inf_daten[6] = QStringLiteral("alt6");
    DW::wandele_inf_daten_in(QStringLiteral("I\t") + bs + "000000" + bs + "ANZEIGEART:2" + bs + "B" + bs + "   ");
    EXPECT_EQ(F::wanzeige_art, 2);
    EXPECT_EQ(F::inf_daten[4], "B");
    EXPECT_EQ(F::inf_daten[6], "alt6");

    // More fields than lines: lines up to 35 only.
    QString lang = QStringLiteral("I\t") + bs + "000000";
    for (int i = 3; i < 50; ++i) lang += bs + QStringLiteral("L%1").arg(i);
    lang += bs + QStringLiteral("  ");
    DW::umlade_flag = true;
    DW::wandele_inf_daten_in(lang);
    EXPECT_EQ(F::inf_daten.size(), 36);
    EXPECT_EQ(F::inf_daten[35], "L35");
}

// The three records react differently to missing content: "S" is ignored, "P" empties its list,
// and "F" takes the user formats away but leaves the built-in ones.
TEST_F(Grunddatenblock, LinesThatAreTooShortLeaveTheListsAlone) {
    const QStringList steuer = F::steuer_texte;
    F::vorgefertigte_eingabe_texte = {QStringLiteral("bleibt")};
    K::import_beschreibung.append(QStringLiteral("eigen"));
    schreibe_datendatei(QStringLiteral("S") + QString(15, tab) + "\rP\t\tnicht\rF\t");
    einstellungen_gelesen();
    EXPECT_FALSE(F::hole_grunddaten());
    EXPECT_EQ(F::steuer_texte, steuer);                        // 16 characters: ignored
    EXPECT_TRUE(F::vorgefertigte_eingabe_texte.isEmpty());     // first field empty: emptied, none taken
    EXPECT_EQ(K::import_beschreibung.size(), K::start_freie_importbeschreibung); // "F" and a TAB: built-ins only
}

// Without an encoding line the file is read as MacRoman. The umlaut shows a wrong choice: "ä" is
// byte 8A in MacRoman but E4 in windows-1252.
TEST_F(Grunddatenblock, EncodingByItsEncodingLine) {
    const QString text = QString::fromUtf8("Bäcker");
    F::vorgefertigte_eingabe_texte = {text};
    const QString block = DW::wandele_inf_daten_out();
    for (bool utf8 : {false, true}) {
        F::vorgefertigte_eingabe_texte.clear();
        schreibe_datendatei(block, utf8);
        EXPECT_FALSE(F::hole_grunddaten());
        ASSERT_EQ(F::vorgefertigte_eingabe_texte.size(), 1) << utf8;
        EXPECT_EQ(F::vorgefertigte_eingabe_texte[0], text) << utf8;
    }
    // A file that names its encoding is read in it, as the year file loader does: the line
    // leads the file or follows the check line, where the year's writer puts it.
    const QString g = QStringLiteral("\rG\t7E\t") + QString(60, QLatin1Char('0')) + QStringLiteral("\r");
    for (const char* vorne : {"", "T\tPRUEFUNG\t1\r"}) {
        for (const char* name : {"WindowsANSI", "MacRoman", "UTF8"}) {
            const bool utf8 = qstrcmp(name, "UTF8") == 0;
            // "Ł" and "ź" exist in neither MacRoman nor windows-1252, so this word comes back
            // whole only if the file was really read as UTF-8.
            const QString wort = utf8 ? QString::fromUtf8("Łódź für") : text;
            F::vorgefertigte_eingabe_texte = {wort};
            const QString mit_wort = DW::wandele_inf_daten_out() + g;
            const QByteArray inhalt =
                QByteArray(vorne) + "C\t" + name + "\r" +
                (utf8 ? mit_wort.toUtf8()
                      : QStringEncoder(qstrcmp(name, "MacRoman") == 0 ? "macintosh" : "windows-1252").encode(mit_wort));
            schreibe(datei_, inhalt);
            // Emptied after writing, so the text found below can come only from the file.
            F::vorgefertigte_eingabe_texte.clear();
            EXPECT_FALSE(F::hole_grunddaten());
            ASSERT_EQ(F::vorgefertigte_eingabe_texte.size(), 1) << vorne << name;
            EXPECT_EQ(F::vorgefertigte_eingabe_texte[0], wort) << vorne << name;
        }
    }
}

// Data files may start directly with the "G" line. That is no error: the tables keep their values
// and no message appears.
TEST_F(Grunddatenblock, FileWithoutBlockReadsAsSuccess) {
    const QStringList steuer = F::steuer_texte;
    schreibe(datei_, QByteArray("G\t7E\t") + QByteArray(60, '0') + "\rK\t1\r");
    einstellungen_gelesen();
    EXPECT_FALSE(F::hole_grunddaten());
    EXPECT_EQ(F::steuer_texte, steuer);
    EXPECT_TRUE(fake_->dialoge.isEmpty());
}

// During a first start a missing file is expected, so true is returned without a question. A file
// of four bytes counts as missing too.
TEST_F(Grunddatenblock, MissingFileDuringAFirstStartNeedsAFreshStart) {
    F::neuer_start = true;
    EXPECT_TRUE(F::hole_grunddaten());
    EXPECT_TRUE(fake_->dialoge.isEmpty());
    schreibe(datei_, "kurz");
    EXPECT_TRUE(F::hole_grunddaten());
    EXPECT_TRUE(fake_->dialoge.isEmpty());
}

TEST(Datenwandlung, HexNumbersAndValueParts) {
    // The width cuts from the left and pads with zeros: 74565 is 12345 in hex, and four digits
    // leave 2345. Negative numbers appear in two's complement, and a width of 30 gives fewer
    // digits than asked for.
    const std::tuple<int, int, const char*> faelle[] = {
        {255, 4, "00FF"},      {5, 2, "05"},         {-1, 4, "FFFF"},          {-16, 8, "FFFFFFF0"},
        {74565, 4, "2345"},    {19000001, 8, "0121EAC1"}, {20040305, 8, "0131CA71"}, {0, 3, "000"},
        {255, 30, "00000000000FF"}};
    for (const auto& [zahl, breite, text] : faelle)
        EXPECT_EQ(DW::normierte_hexzahl(zahl, breite), QString::fromLatin1(text)) << zahl << " " << breite;
    // The value begins behind the first colon, so the colons of an old Mac path stay in it. A line
    // without a colon has an empty value.
    EXPECT_EQ(DW::trenne_inf_daten(QStringLiteral("PFAD:Mac HD:Kavelo:")), "Mac HD:Kavelo:");
    EXPECT_EQ(DW::trenne_inf_daten(QStringLiteral("FREI:")), "");
    EXPECT_EQ(DW::trenne_inf_daten(QStringLiteral("ohne")), "");
}

} // namespace
