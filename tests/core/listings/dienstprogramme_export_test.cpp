/*
 * Checks the export of bookings to a text file in three stages: building the records, encoding
 * them to bytes and writing the chosen file. The first tests feed hand-made bookings and a stub
 * field splitter through the record builder, so column layout and year lookup can be checked
 * without real year data. The file tests add a temporary folder and a fake that supplies file
 * names and collects messages. The last group runs the whole path from a result slot and a
 * catalogue entry to the finished file. Column layouts are given as control text and go through
 * the import's own parser.
 */
#include "core/listings/dienstprogramme_export.h"

#include "core/base/felder_dim.h"
#include "core/base/importzuordnung_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/app/programmzustand.h"
#include "core/import/import_daten.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/buchungs_fixture.h"
#include "core/model/index_datum.h"
#include "core/model/kavelo_daten.h"
#include "core/model/such_ergebnisse.h"
#include "support/meldungen_fake.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/base/zeichensaetze.h"
#include <gtest/gtest.h>

#include <map>

namespace {

using namespace Dienstprogramme;

buchungs_zeiger buchung(int datum, const QString& text)
{
    auto b = neue_buchung();
    b->datum = datum;
    b->e_text = text;
    return b;
}

// The control text has three TAB-separated parts: a name, the pair in art and the column layout.
// The layout's colon-separated parts are the column count, the separator's character code, the
// column codes and the line-end codes. So "2:59:5;6:13,10" means two columns, text and amount,
// split by ";" and ended by CR LF. The second number of art selects the character set.
Import_daten lauf_aus(const QString& spalten, const QString& art = QStringLiteral("-1:0"))
{
    Import_daten lauf;
    lauf.e_steuerung = QStringLiteral("Test\t") + art + QStringLiteral("\t") + spalten;
    Importverarbeitung::import_steuerung_auswerten(QString(), lauf);
    return lauf;
}

// Split fields of a fake booking: field 1 the date, field 7 the text, field 8 "12.50".
QStringList felder_von(const KAVELO_daten& jahr, const index_datum& b)
{
    QStringList felder(47);
    felder[1] = QString::number(b.datum);
    // The year comes from the year object and not from the booking's date, so an exported record
    // shows which year's data was handed to the splitter.
    felder[3] = QString::number(jahr.gueltiges_jahr);
    felder[7] = b.e_text;
    felder[8] = QStringLiteral("12.50");
    return felder;
}

// Holds year data for 2023 and 2024 only; a booking of another year therefore counts as one whose
// year is missing.
class BuchungsExport : public testing::Test {
protected:
    void SetUp() override
    {
        programmzustand::zuruecksetzen();
        for (int jahr : {2023, 2024}) {
            jahre[jahr] = std::make_unique<KAVELO_daten>();
            jahre[jahr]->gueltiges_jahr = jahr;
        }
    }

    Export_zeilen exportiere(const std::vector<buchungs_zeiger>& buchungen, const Import_daten& lauf)
    {
        return export_zeilen(
            buchungen, lauf,
            [this](int jahr) -> KAVELO_daten* {
                // Logs each lookup before answering it, so a test can check how often and in which
                // order years are requested, including those that end in nullptr.
                gefragt.push_back(jahr);
                auto it = jahre.find(jahr);
                return it == jahre.end() ? nullptr : it->second.get();
            },
            felder_von);
    }

    std::map<int, std::unique_ptr<KAVELO_daten>> jahre;
    std::vector<int> gefragt;
};

TEST_F(BuchungsExport, RecordLayoutFollowsTheColumns)
{
    struct Fall {
        QString spalten;
        QString satz;
    };
    // Column codes are not field indexes: code 0 reads field 1, code 1 field 3, code 5 field 7 and
    // code 6 field 8. Codes -1 and 15 have no field here, which is why the third case yields two
    // values from four columns.
    const std::vector<Fall> faelle{
        // nine columns, the last without a field: eight fields, TAB-separated, CR at the end
        {"9:9:0;1;2;3;4;5;6;7;-1:013", "20240105\t2024\t\t\t\tMiete\t12.50\t\r"},
        // empty leading columns keep their places
        {"3:59:2;2;5:13,10", ";;Miete\r\n"},
        // a column without a field writes neither field nor separator
        {"4:44:-1;0;15;6:13", "20240105,12.50\r"},
    };
    for (const Fall& f : faelle) {
        const Import_daten lauf = lauf_aus(f.spalten);
        EXPECT_EQ(exportiere({buchung(20240105, "Miete")}, lauf).zeilen, QStringList{f.satz}) << f.spalten.toStdString();
    }
}

TEST_F(BuchungsExport, SeparatorsInsideAFieldBecomeBlanks)
{
    const Import_daten lauf = lauf_aus("2:59:5;6:13,10");
    // Each offending character is replaced by one blank, so CR LF leaves two. The TAB stays
    // because the separator of this layout is ";".
    const auto zeilen = exportiere({buchung(20240105, "Brot;Milch\r\nund\tmehr")}, lauf).zeilen;
    EXPECT_EQ(zeilen, QStringList{"Brot Milch  und\tmehr;12.50\r\n"});
}

TEST_F(BuchungsExport, YearsAreLookedUpWhenTheyChangeAndMissingYearsAreSkipped)
{
    const Import_daten lauf = lauf_aus("2:9:0;1:13");
    // The years run 2023, 2023, null, 2021, 2021, 2024, 2023. The null entry is passed over
    // without a lookup, and the missing 2021 is asked for once although two bookings need it.
    const Export_zeilen ergebnis = exportiere({buchung(20230301, "a"), buchung(20230402, "b"), nullptr,
                                               buchung(20210101, "alt"), buchung(20210202, "alt2"),
                                               buchung(20240105, "c"), buchung(20230505, "d")},
                                              lauf);
    // Only the last year is remembered: 2023 is looked up again after 2024.
    EXPECT_EQ(gefragt, (std::vector<int>{2023, 2021, 2024, 2023}));
    EXPECT_EQ(ergebnis.zeilen,
              (QStringList{"20230301\t2023\r", "20230402\t2023\r", "20240105\t2024\r", "20230505\t2023\r"}));
    // A missing year is listed once, while ausgelassen counts the bookings left out; the null
    // entry adds to neither.
    EXPECT_EQ(ergebnis.fehlende_jahre, std::vector<int>{2021});
    EXPECT_EQ(ergebnis.ausgelassen, 2);
}

TEST_F(BuchungsExport, OrderOfTheResult)
{
    such_ergebnisse ergebnis;
    ergebnis.gefundene_daten = {buchung(20240101, "0"), buchung(20240102, "1"), buchung(20240103, "2"), nullptr};
    auto texte = [](const std::vector<buchungs_zeiger>& liste) {
        QStringList t;
        for (const auto& b : liste)
            t << b->e_text;
        return t;
    };
    EXPECT_EQ(texte(export_reihenfolge(ergebnis)), (QStringList{"0", "1", "2"}));
    // With an index list, its order decides. Index 3 points at the null entry, 7 lies past the end
    // and -1 before the start; these three are dropped and only 2 and 0 remain.
    ergebnis.zeiger_feld = {2, 0, 3, 7, -1};
    EXPECT_EQ(texte(export_reihenfolge(ergebnis)), (QStringList{"2", "0"}));
}

TEST_F(BuchungsExport, CatalogueEntryBecomesTheRun)
{
    Konstanten_definitionen::import_beschreibung = {QStringLiteral("frei"),
                                                    QStringLiteral("Kavelo\t-1:1\t2:9:0;5:13,10")};
    // Index 1 picks the second entry. Its "-1:1" sets computer to 1, and the column codes 0 and 5
    // become the field indexes 1 and 7.
    const Import_daten lauf = export_lauf(1);
    EXPECT_EQ(lauf.computer, 1);
    EXPECT_EQ(lauf.index_zerlegter_datensatz, (std::vector<int>{1, 7}));
    EXPECT_EQ(lauf.e_zeilen_trenner, QStringLiteral("\r\n"));
}

TEST_F(BuchungsExport, Encodings)
{
    const QStringList zeilen{QStringLiteral("Müll €\r")};
    // The same letter needs a different byte in each set: "ü" is 9F, FC or 81, and the euro sign
    // is DB except in set 1, where it is 80. The unknown number 7 falls back to set 0.
    EXPECT_EQ(export_bytes(zeilen, 0), QByteArray("M\x9fll \xdb\r"));
    EXPECT_EQ(export_bytes(zeilen, 1), QByteArray("M\xfcll \x80\r"));
    EXPECT_EQ(export_bytes(zeilen, 2), QByteArray("M\x81ll \xdb\r"));  // the Atari letters
    EXPECT_EQ(export_bytes(zeilen, 7), export_bytes(zeilen, 0));

    // A letter the set lacks becomes "?", never 0x1A; the lines that lost one are counted.
    const QStringList fremd{QStringLiteral("Łódź Café\r"), QStringLiteral("Müll\r"), QStringLiteral("☕\r")};
    // Lines are counted, not letters: the first loses both "Ł" and "ź" but counts once, and with
    // the cup line that makes 2. The byte literals are split before "d" because a hex escape would
    // otherwise take it in as a further digit.
    const struct {
        int computer;
        QByteArray bytes;
        int verloren;
    } faelle[] = {{0, "?\x97" "d? Caf\x8e\rM\x9fll\r?\r", 2},
                  {1, "?\xf3" "d? Caf\xe9\rM\xfcll\r?\r", 2},
                  {2, "?\x97" "d? Caf\x8e\rM\x81ll\r?\r", 2},
                  {zeichensaetze::k_computer_utf8, QStringLiteral("Łódź Café\rMüll\r☕\r").toUtf8(), 0}};
    for (const auto& f : faelle) {
        // Starts at -1 so that an expected 0 proves the count was really written.
        int verloren = -1;
        EXPECT_EQ(export_bytes(fremd, f.computer, &verloren), f.bytes) << f.computer;
        EXPECT_EQ(verloren, f.verloren) << f.computer;
    }
}

// A format kept from a UTF-8 bank file (computer 3) exports UTF-8, and its import reads the
// export back as it was; bytes of such a format that are no UTF-8 are read as Windows ANSI.
TEST_F(BuchungsExport, AUtf8FormatExportsUtf8AndReadsItsOwnFileBack)
{
    const QString text = QString::fromUtf8("Bäckerei Müller;12,50 €\r");
    const QByteArray bytes = export_bytes({text}, zeichensaetze::k_computer_utf8);
    EXPECT_EQ(bytes, text.toUtf8());
    EXPECT_EQ(zeichensaetze::importtext(bytes, zeichensaetze::k_computer_utf8), text);
    // The ANSI byte E4 in "Bäckerei" is followed by a plain "c" and so cannot be UTF-8, which
    // triggers the fallback.
    EXPECT_EQ(zeichensaetze::importtext(export_bytes({text}, 1), zeichensaetze::k_computer_utf8), text);
    EXPECT_EQ(zeichensaetze::importtext(QByteArray("Konto 7"), zeichensaetze::k_computer_utf8), QStringLiteral("Konto 7"));
}

// A name pushed to fake.dateinamen answers the file dialog, and messages shown collect in
// fake.dialoge. Without a queued name the dialog counts as cancelled.
class ExportDatei : public BuchungsExport {
protected:
    Meldungen_fake fake;
    QTemporaryDir ordner;

    QByteArray inhalt(const QString& pfad)
    {
        QFile f(pfad);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

TEST_F(ExportDatei, WritesAndReplacesTheChosenFile)
{
    const QString pfad = ordner.filePath(QStringLiteral("export.asc"));
    {
        // The inner block closes the old file before the export replaces it. Its content is longer
        // than the new one, so a write that failed to truncate would leave a visible rest.
        QFile alt(pfad);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alter Inhalt, viel laenger als der neue");
    }
    const Import_daten lauf = lauf_aus("1:9:5:13", "-1:0");
    fake.dateinamen.push_back(pfad);
    EXPECT_TRUE(export_datei_schreiben(exportiere({buchung(20240105, "Käse")}, lauf), lauf));
    // Set 0 comes from "-1:0" and writes "ä" as 8A.
    EXPECT_EQ(inhalt(pfad), QByteArray("K\x8ase\r"));
    EXPECT_TRUE(fake.dialoge.isEmpty());
}

TEST_F(ExportDatei, EmptyResultGivesAnEmptyFile)
{
    const QString pfad = ordner.filePath(QStringLiteral("leer.asc"));
    const Import_daten lauf = lauf_aus("1:9:5:13");
    fake.dateinamen.push_back(pfad);
    // No bookings is still a success: the file is created with zero bytes.
    EXPECT_TRUE(export_datei_schreiben(exportiere({}, lauf), lauf));
    EXPECT_TRUE(QFile::exists(pfad));
    EXPECT_TRUE(inhalt(pfad).isEmpty());
}

TEST_F(ExportDatei, CancelWritesNothing)
{
    const Import_daten lauf = lauf_aus("1:9:5:13");
    // Cancelling returns false like a failed write, but without a message.
    EXPECT_FALSE(export_datei_schreiben(exportiere({buchung(20240105, "x")}, lauf), lauf));
    EXPECT_TRUE(QDir(ordner.path()).isEmpty());
    EXPECT_TRUE(fake.dialoge.isEmpty());
}

TEST_F(ExportDatei, MissingYearsAreReportedBeforeTheDialog)
{
    const QString pfad = ordner.filePath(QStringLiteral("teil.asc"));
    const Import_daten lauf = lauf_aus("1:9:5:13");
    fake.dateinamen.push_back(pfad);
    // Missing years do not fail the export: one message names both, and the booking of 2024 is
    // still written.
    EXPECT_TRUE(export_datei_schreiben(
        exportiere({buchung(20190105, "weg"), buchung(20240105, "da"), buchung(20200105, "weg")}, lauf), lauf));
    ASSERT_EQ(fake.dialoge.size(), 1);
    EXPECT_EQ(fake.dialoge[0].text, k_txt_export_ohne_jahresdaten() + QStringLiteral("2019, 2020"));
    EXPECT_EQ(inhalt(pfad), QByteArray("da\r"));
}

TEST_F(ExportDatei, FailedWriteIsReported)
{
    // The folder "fehlt" is never created, so the file cannot be opened for writing.
    const QString pfad = ordner.filePath(QStringLiteral("fehlt/export.asc"));
    const Import_daten lauf = lauf_aus("1:9:5:13");
    fake.dateinamen.push_back(pfad);
    EXPECT_FALSE(export_datei_schreiben(exportiere({buchung(20240105, "x")}, lauf), lauf));
    ASSERT_EQ(fake.dialoge.size(), 1);
    EXPECT_TRUE(fake.dialoge[0].text.startsWith(k_txt_export_nicht_geschrieben()));
}

// The export of a result slot with the real year list: the working year 2024 is loaded,
// the data folder holds no file of 2019.
class SlotExport : public buchungs_fixture::Test {
protected:
    QTemporaryDir ordner;

    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        ASSERT_TRUE(ordner.isValid());
        // The path ends in a slash, and the same folder later takes the export file. It starts
        // empty, so no year file can be found in it.
        Felder_dim::grunddatei_pfad = ordner.path() + QLatin1Char('/');
        Felder_dim::inf_daten[Konstanten_definitionen::k_pfad] = QStringLiteral("PFAD:") + Felder_dim::grunddatei_pfad;
        Konstanten_definitionen::import_beschreibung = {QStringLiteral("frei"),
                                                        QStringLiteral("Ansi\t-1:1\t5:59:0;3;5;6;-1:13,10")};
    }
};

TEST_F(SlotExport, BookingsOfTheSlotAreWrittenByTheirYearsData)
{
    auto kaese = buchung(20240410, buchungs_fixture::giro, 0, buchungs_fixture::miete, 12.5);
    kaese->e_text = QStringLiteral("Käse");
    auto alt = buchung(20190105, buchungs_fixture::giro, 0, 0, 1.0);
    alt->e_text = QStringLiteral("alt");
    auto brot = buchung(20240501, buchungs_fixture::kasse, 0, buchungs_fixture::miete, 3.0);
    brot->e_text = QStringLiteral("Brot");
    // With vorzeichen 0 the amount is written as 3,00, while the booking above, which keeps the
    // fixture's value, comes out as -12,50.
    brot->vorzeichen = 0;

    const int slot = Buchungs_bearbeitung::fuer_ergebnis_anmelden();
    such_ergebnisse* ergebnis = Buchungs_bearbeitung::ergebnis(slot);
    ASSERT_NE(ergebnis, nullptr);
    ergebnis->waehrungs_wahl = QStringLiteral("EUR");
    ergebnis->gefundene_daten = {kaese, alt, brot, nullptr};

    const QString pfad = ordner.filePath(QStringLiteral("export.asc"));
    meldungen.dateinamen.push_back(pfad);
    // Nothing is returned here, so the outcome is read from the file and the collected messages.
    // The 2019 booking is missing from the file and its year is named in the one message.
    daten_export(1, slot);

    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), QByteArray("10.04.2024;Giro;K\xe4se;-12,50\r\n"
                                          "01.05.2024;Kasse;Brot;3,00\r\n"));
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, k_txt_export_ohne_jahresdaten() + QStringLiteral("2019"));
}

TEST_F(SlotExport, AFormatWithoutColumnsWritesNoFile)
{
    const int slot = Buchungs_bearbeitung::fuer_ergebnis_anmelden();
    Buchungs_bearbeitung::ergebnis(slot)->gefundene_daten = {
        buchung(20240410, buchungs_fixture::giro, 0, buchungs_fixture::miete, 1.0), nullptr};
    Konstanten_definitionen::import_beschreibung[0].clear();  // the free format never built
    // Index 0 is the entry just emptied and 5 lies past the end of the catalogue; both must end in
    // the same message.
    for (int index : {0, 5}) {
        meldungen.dialoge.clear();
        // A name is queued although none should be used: a run that got as far as writing would
        // leave a file and fail the check for an empty folder.
        meldungen.dateinamen.push_back(ordner.filePath(QStringLiteral("export.asc")));
        daten_export(index, slot);
        ASSERT_EQ(meldungen.dialoge.size(), 1) << index;
        EXPECT_EQ(meldungen.dialoge[0].text, ImportZuordnung_texte::k_txt_kein_format());
        EXPECT_TRUE(QDir(ordner.path()).isEmpty());
    }
}

TEST_F(SlotExport, NoSlotNoDialog)
{
    // Slot 99 was never registered in this test; the call must return quietly, without even a
    // message.
    daten_export(1, 99);
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
    EXPECT_TRUE(QDir(ordner.path()).isEmpty());
}

} // namespace
