// An import run: reading the text, split records with their checks, the driver's roads, a
// corpus of bank statements with golden records, and faulty lines.
#include "support/testumgebung.h"
#include "core/import/import_lauf.h"

#include "core/base/importzuordnung_texte.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/base/zeichensaetze.h"
#include "core/import/import_pruefung.h"
#include "core/import/import_pruefungen.h"
#include "support/aktien_fixture.h"
#include "support/kurs_lauf.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include "support/steuerzeichen.h"

#include <sys/stat.h>

namespace {

using namespace Importverarbeitung;
using Konstanten_definitionen::k_haus;
using Konstanten_definitionen::k_konto;

using steuerzeichen::als_text::tab;

QString daten_pfad(const QString& name)
{
    return testumgebung::daten(u"/import/") + name;
}

// A text of a file's bytes as MacRoman characters.
QString roh(const QByteArray& bytes)
{
    return zeichensaetze::von_macroman(bytes);
}

// The filled fields, indices and errors of a record, one line.
QString abbild(const Z& satz)
{
    QStringList teile{QStringLiteral("Zeile %1").arg(satz.zeile)};
    for (int f = 1; f < satz.datensatz_zerlegt.size(); ++f)
        if (!satz.feld(f).isEmpty())
            teile << QStringLiteral("%1=%2").arg(f).arg(satz.feld(f));
    teile << QStringLiteral("datum=%1").arg(satz.m_datum);
    if (satz.haus_indizes != std::array<int, 2>{0, 0})
        teile << QStringLiteral("haus=%1,%2").arg(satz.haus_indizes[0]).arg(satz.haus_indizes[1]);
    if (satz.kto_indizes != std::array<int, 2>{0, 0})
        teile << QStringLiteral("konten=%1,%2").arg(satz.kto_indizes[0]).arg(satz.kto_indizes[1]);
    if (!satz.e_fehler.isEmpty())
        teile << QStringLiteral("fehler=") + satz.e_fehler.join(QLatin1Char(','));
    return teile.join(QStringLiteral(" | "));
}

struct Importlauf : aktien_fixture::Test {
    int lebensmittel = 0, kasse = 0, giro = 0, sparbuch = 0;

    void SetUp() override
    {
        aktien_fixture::Test::SetUp();
        Konstanten_definitionen::definiere_fehler();
        drei_waehrungen();
        Konstanten_definitionen::import_formate(true);
        KAVELO_daten& d = arbeitsjahr();
        posten(k_haus, "Ausgaben");
        posten(k_haus, "Einnahmen");
        d.b_typ_in(2, 0, 0, QStringLiteral("Allgemein"));
        d.b_typ_in(3, 0, 0, QStringLiteral("Rückbuchung"));
        lebensmittel = posten(k_haus, "Lebensmittel");
        d.b_typ_in(5, d.nr_zu_index(k_haus, lebensmittel), 0, QStringLiteral("Obst"));
        d.konto_nummer = 1;
        kasse = konto("Kasse", "");
        giro = konto("Giro", "0987654");
        sparbuch = konto("Sparbuch", "555");
    }
    void TearDown() override
    {
        importdatei_waehlen = {};
        kursformat_festlegen = {};
        aktien_fixture::Test::TearDown();
    }

    int posten(int typ, const char* name)
    {
        KAVELO_daten& d = arbeitsjahr();
        const int position = d.neues_daten_item(typ);
        d.b_typ_in(typ, position, 0, QString::fromUtf8(name));
        return d.index_zu_nr(typ, position);
    }
    int konto(const char* name, const char* ktonr)
    {
        const int nr = posten(k_konto, name);
        arbeitsjahr().b_typ_in(k_konto, arbeitsjahr().nr_zu_index(k_konto, nr), 3, QString::fromUtf8(ktonr));
        return nr;
    }

    // A user format appended to the catalogue; its index.
    static int format(const QString& beschreibung)
    {
        Konstanten_definitionen::import_beschreibung << beschreibung;
        return static_cast<int>(Konstanten_definitionen::import_beschreibung.size()) - 1;
    }
    // A run of the description over a decoded text.
    static Import_daten lauf_ueber(const QString& beschreibung, const QString& text)
    {
        return importieren_dekodiert(format(beschreibung), text);
    }
};

TEST_F(Importlauf, ReadingCutsRecordsAndSettlesTheCharacterSet)
{
    Import_daten lauf;
    lauf.e_zeilen_trenner = QStringLiteral("\r");
    lauf.daten.resize(2);
    werte_importdaten_aus(QStringLiteral("a\r\nb\r\n  \r\n"), lauf);
    EXPECT_EQ(lauf.e_daten, (QStringList{"a", "b"}));
    EXPECT_EQ(lauf.e_daten_zeilen, (std::vector<int>{1, 2}));
    EXPECT_TRUE(lauf.daten.empty());

    struct Fall {
        int computer;
        QByteArray bytes;
        QString text;
    };
    const Fall faelle[] = {
        {1, "\xE4", "ä"},
        {0, "\x8A", "ä"},
        {2, "\x84\x9E", "äß"},              // Atari letters
        {1, "\xEF\xBB\xBF\xC3\xA4", "ä"},   // the byte order mark selects UTF-8 and goes
        {0, "\xEF\xBB\xBF" "a;b", "a;b"},
        {7, "\x8A", "ä"},                   // no character set: as it came
        // UTF-8 without a byte order mark, whatever the computer says
        {1, "B\xC3\xA4" "ckerei M\xC3\xBCller", "Bäckerei Müller"},
        {0, "B\xC3\xA4" "ckerei M\xC3\xBCller", "Bäckerei Müller"},
        {2, "B\xC3\xA4" "ckerei", "Bäckerei"},
        {1, "M\xFCller \xC3", "Müller Ã"},      // no well-formed UTF-8: Windows ANSI
    };
    for (const Fall& f : faelle) {
        Import_daten l;
        l.computer = f.computer;
        l.e_zeilen_trenner = QStringLiteral("\r");
        werte_importdaten_aus(roh(f.bytes), l);
        EXPECT_EQ(l.e_daten, QStringList{f.text}) << f.computer;
    }

    Import_daten leer;
    leer.e_zeilen_trenner = QStringLiteral("\r");
    EXPECT_TRUE(werte_importdaten_aus(QString(), leer).e_daten.isEmpty());
}

TEST_F(Importlauf, RecordsKeepTheirBlanksAndLines)
{
    Import_daten lauf;
    lauf.e_zeilen_trenner = QStringLiteral("\r");
    lauf.e_daten_trenner = QStringLiteral(";");
    saetze_aufnehmen(QStringLiteral("  a ;b\n\nc\n\"x\ny\";1\nd"), lauf);
    // LF-only lines under a CR separator: one record, its line ends joined by blanks.
    EXPECT_EQ(lauf.e_daten, QStringList{"  a ;b c \"x y\";1 d"});

    lauf.e_daten.clear();
    lauf.e_daten_zeilen.clear();
    lauf.e_zeilen_trenner = QStringLiteral("\r\n");
    saetze_aufnehmen(QStringLiteral("k\r\n\r\n\"x\r\ny\";1\r\nz;\"q\"\r\n"), lauf);
    EXPECT_EQ(lauf.e_daten, (QStringList{"k", "\"x y\";1", "z;\"q\""}));
    EXPECT_EQ(lauf.e_daten_zeilen, (std::vector<int>{1, 3, 5}));
}

// Line numbers as an editor shows them: a lone CR ends a line like LF and CR LF do.
TEST_F(Importlauf, ALoneCarriageReturnEndsALine)
{
    Import_daten cr;
    cr.e_zeilen_trenner = QStringLiteral("\r");
    saetze_aufnehmen(QStringLiteral("a\r\nb\rc\r\nd"), cr);
    EXPECT_EQ(cr.e_daten, (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(cr.e_daten_zeilen, (std::vector<int>{1, 2, 3, 4}));

    Import_daten lf;
    saetze_aufnehmen(QStringLiteral("x\ry\nz\n\rw"), lf);
    EXPECT_EQ(lf.e_daten, (QStringList{"x y", "z", "w"}));
    EXPECT_EQ(lf.e_daten_zeilen, (std::vector<int>{1, 3, 5}));
}

// Under CR LF a lone CR ends its line too: the line behind it is a record of its own, each
// line's error names that line, and the next line's booking is not hidden. The same from the
// file and from the decoded text of the assignment window.
TEST_F(Importlauf, ALoneCarriageReturnInACrLfFileHidesNoBooking)
{
    const QString fmt = "F" + tab + "-1:1" + tab + "4:59:0;5;6;14:13,10";
    const QByteArray bytes = "01.02.2024;A;5,00;Lastschrift\r\n"
                             "02.02.2024;B;5,00;Lastschrift\r\n"
                             "03.02.2024;C;1.2,50;Lastschrift\r"
                             "04.02.2024;D;5,00;Lastschrift\r\n";
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("auszug.csv"));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(bytes);
    datei.close();
    importdatei_waehlen = [&] { return pfad; };
    const int index = format(fmt);
    for (const Import_daten& lauf : {importieren(index), importieren_dekodiert(index, QString::fromLatin1(bytes))}) {
        ASSERT_EQ(lauf.daten.size(), 4u);
        EXPECT_EQ(lauf.daten[3].feld(Z::f_text), "D");
        EXPECT_EQ(Import_pruefung::fehler_zeilen(lauf), QStringList{"Zeile 3: Falscher Betrag !"});
    }
}

// An unsigned amount takes its direction from the kind of entry; an empty or unknown kind
// leaves it open, which the error list says for the line. Loose amounts name their line too.
TEST_F(Importlauf, AKindThatNamesNoDirectionIsSaid)
{
    const QString fmt = "F" + tab + "-1:0" + tab + "4:59:0;5;6;14:13";
    const Import_daten lauf = lauf_ueber(fmt, QStringLiteral(
        "01.02.2024;A;5,00;\r"
        "02.02.2024;B;5,00;Umbuchung\r"
        "03.02.2024;C;-5,00;\r"
        "04.02.2024;D;5,00;Lastschrift\r"
        "05.02.2024;E;5,00;Zahlungseingang\r"
        "06.02.2024;F;1.2,50;Lastschrift\r"
        "07.02.2024;G;,5;Lastschrift"));
    ASSERT_EQ(lauf.daten.size(), 7u);
    EXPECT_EQ(Import_pruefung::fehler_zeilen(lauf),
              (QStringList{"Zeile 1: Buchungsart fehlt; ob der Betrag ein Eingang oder eine Belastung ist, bleibt offen.",
                           "Zeile 2: Buchungsart „Umbuchung“ ist unbekannt; ob der Betrag ein Eingang oder eine "
                           "Belastung ist, bleibt offen.",
                           "Zeile 6: Falscher Betrag !", "Zeile 7: Falscher Betrag !"}));
    EXPECT_EQ(lauf.daten[2].feld(Z::f_vorzeichen), "1");
    EXPECT_EQ(lauf.daten[3].feld(Z::f_vorzeichen), "1");
    EXPECT_EQ(lauf.daten[4].feld(Z::f_vorzeichen), "0");
}

TEST_F(Importlauf, FieldsAreCutCleanedAndRuled)
{
    // Columns: date, text, amount, currency, kind, buy, sell, source bank code, target account no.
    const QString fmt = "F" + tab + "-1:0" + tab + "9:59:0;5;6;7;14;29;30;9;12:13";
    const Import_daten lauf = lauf_ueber(fmt, QStringLiteral(
        "01.02.2024;\"Miete; Mai\";\"-12,50\";EUR;Lastschrift;x;;1 2 3;4 5\r"
        "02.02.2024;Tab\tund\x01Steuer;5,00;;Zahlungseingang;;y;;\r"
        "03.02.2024;Saldo;1,00;EUR;saldo;;;;\r"
        "04.02.2024;kurz\r"
        "05.02.2024;\"Sagte \"\"ja\"\"\";1;EUR;3;;;;;zu;viele"));
    ASSERT_EQ(lauf.daten.size(), 4u);
    const Z& a = lauf.daten[0];
    EXPECT_EQ(a.feld(Z::f_text), "Miete; Mai");   // a quoted field keeps its separator
    EXPECT_EQ(a.feld(Z::f_betrag), "-12.50");      // and its comma
    EXPECT_EQ(a.feld(Z::f_vorzeichen), "1");
    EXPECT_EQ(a.feld(Z::f_kauf_verkauf), "0");     // an empty sell column keeps the buy marker
    EXPECT_EQ(a.feld(Z::f_blz_quelle), "123");
    EXPECT_EQ(a.feld(Z::f_kontonr_ziel), "45");
    EXPECT_EQ(a.zeile, 1);
    EXPECT_TRUE(a.datum_flag && a.konten_flag && a.betrags_flag && !a.aktien_flag);

    const Z& b = lauf.daten[1];
    EXPECT_EQ(b.feld(Z::f_text), "Tab und Steuer");  // no control character reaches a field
    EXPECT_EQ(b.feld(Z::f_vorzeichen), "0");          // incoming payment, unsigned: a credit
    EXPECT_EQ(b.feld(Z::f_kauf_verkauf), "1");
    EXPECT_TRUE(b.e_fehler.isEmpty());

    const Z& c = lauf.daten[2];  // line 3 ("saldo") is no booking
    EXPECT_EQ(c.zeile, 4);
    EXPECT_EQ(c.feld(Z::f_text), "kurz");
    EXPECT_EQ(c.e_fehler, QStringList{"M002"});  // the line lacks its amount

    const Z& d = lauf.daten[3];
    EXPECT_EQ(d.feld(Z::f_text), "Sagte \"ja\"");
    EXPECT_EQ(d.feld(Z::f_vorzeichen), "1");  // kind "3" is no incoming payment
    EXPECT_TRUE(lauf.e_daten.isEmpty());
    EXPECT_EQ(lauf.e_fehler, QStringList{"M002"});

    // With "," a quoted amount keeps its decimal comma.
    const Import_daten komma = lauf_ueber("F" + tab + "-1:0" + tab + "4:44:0;5;6;7:13",
                                          QStringLiteral("01.02.2024,\"Miete, Mai\",\"-12,50\",EUR"));
    ASSERT_EQ(komma.daten.size(), 1u);
    EXPECT_EQ(komma.daten[0].feld(Z::f_text), "Miete, Mai");
    EXPECT_EQ(komma.daten[0].feld(Z::f_betrag), "-12.50");

    // A quote never closed protects nothing, and says so for its line (as for its missing kind).
    const Import_daten offen = lauf_ueber(fmt, QStringLiteral("06.02.2024;\"offen;1,00;EUR"));
    ASSERT_EQ(offen.daten.size(), 1u);
    EXPECT_EQ(offen.daten[0].feld(Z::f_text), "\"offen");
    EXPECT_EQ(offen.daten[0].feld(Z::f_betrag), "1.00");
    EXPECT_EQ(Import_pruefung::fehler_zeile(offen.daten[0]),
              "Zeile 1: Anführungszeichen wird nicht geschlossen; die Zeile wurde nicht gelesen.; Buchungsart fehlt; "
              "ob der Betrag ein Eingang oder eine Belastung ist, bleibt offen.");
}

// A quote that opens on one line and is not closed there swallows no later line: the faulty
// line is one error record, every line after it its own record.
TEST_F(Importlauf, AnUnclosedQuoteKeepsTheFollowingLines)
{
    const int index = format("Giro" + tab + "-1:1" + tab + "3:59:0;5;6:13,10");
    struct Fall {
        const char* name;
        QString text;
        QStringList texte;   // the text of each record
        std::vector<int> fehlerhaft;
    };
    const QString weit = [] {
        QString t = QStringLiteral("01.03.2026;\"Lange Zeile");
        for (int i = 0; i < 12; ++i)
            t += QStringLiteral("\r\nweiter");
        return t + QStringLiteral("\";-1,00\r\n02.03.2026;Danach;2,00");
    }();
    const Fall faelle[] = {
        {"quote of a later line", QStringLiteral("01.03.2026;\"Miete;-500,00\r\n02.03.2026;\"Gehalt\";2000,00\r\n"
                                                 "03.03.2026;Einkauf;-50,00\r\n"),
         {"\"Miete", "Gehalt", "Einkauf"}, {1}},
        {"never closed", QStringLiteral("01.03.2026;Brot;-2,00\r\n02.03.2026;\"Miete;-500,00\r\n03.03.2026;Kino;-9,00"),
         {"Brot", "\"Miete", "Kino"}, {2}},
        {"beyond the line limit", weit, {}, {}},
        {"a closed field over two lines", QStringLiteral("01.03.2026;\"SEPA\r\nMiete\";-500,00\r\n02.03.2026;x;1,00"),
         {"SEPA Miete", "x"}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Import_daten lauf = importieren_dekodiert(index, f.text);
        if (QLatin1String(f.name) == QLatin1String("beyond the line limit")) {
            // The first line is faulty; the twelve continuation lines and the last line are records.
            ASSERT_EQ(lauf.daten.size(), 14u);
            EXPECT_FALSE(lauf.daten[0].e_fehler.isEmpty());
            EXPECT_EQ(lauf.daten[13].feld(Z::f_text), "Danach");
            EXPECT_EQ(lauf.daten[13].zeile, 14);
            continue;
        }
        QStringList texte;
        std::vector<int> fehlerhaft;
        for (const Z& satz : lauf.daten) {
            texte << satz.feld(Z::f_text);
            if (!satz.e_fehler.isEmpty())
                fehlerhaft.push_back(satz.zeile);
        }
        EXPECT_EQ(texte, f.texte);
        EXPECT_EQ(fehlerhaft, f.fehlerhaft);
    }
}

// A credit column ("Gutschrift (=1)") decides the sign of an unsigned amount; a minus sign
// always makes a debit.
TEST_F(Importlauf, ACreditColumnMakesACredit)
{
    const int index = format("F" + tab + "-1:0" + tab + "3:9:0;6;13:013");
    const Import_daten lauf = importieren_dekodiert(
        index, "01.03.2026" + tab + "5,00" + tab + "1\r01.03.2026" + tab + "5,00" + tab + "0\r01.03.2026" + tab +
                   "5,00" + tab + "\r01.03.2026" + tab + "-5,00" + tab + "1");
    ASSERT_EQ(lauf.daten.size(), 4u);
    QStringList vorzeichen, betraege;
    for (const Z& satz : lauf.daten) {
        vorzeichen << satz.feld(Z::f_vorzeichen);
        betraege << satz.feld(Z::f_betrag);
    }
    EXPECT_EQ(vorzeichen, (QStringList{"0", "1", "0", "1"}));
    EXPECT_EQ(betraege, (QStringList{"5.00", "5.00", "5.00", "-5.00"}));
}

TEST_F(Importlauf, TabFieldsAndShortFieldLists)
{
    // A field list shorter than its columns: the missing columns are not imported.
    Import_daten lauf;
    lauf.e_steuerung = "F" + tab + "-1:0" + tab + "4:9:0;5:13";
    import_steuerung_auswerten(QString(), lauf);
    lauf.w_steuerung.resize(1);  // as an older description could leave it
    lauf.index_zerlegter_datensatz.resize(1);
    lauf.e_daten = {"01.02.2024\tText\t3\t4"};
    ascii_import(lauf);
    ASSERT_EQ(lauf.daten.size(), 1u);
    EXPECT_TRUE(lauf.daten[0].feld(Z::f_text).isEmpty());

    const Import_daten t = lauf_ueber("F" + tab + "-1:0" + tab + "3:9:0;5;4:13",
                                      QStringLiteral("01.02.2024\t\"Kino\"\t\"\r02.02.2024\t\"a\tb\"\tGiro ◊"));
    ASSERT_EQ(t.daten.size(), 2u);
    EXPECT_EQ(t.daten[0].feld(Z::f_text), "Kino");
    EXPECT_TRUE(t.daten[0].feld(Z::f_zielkonto).isEmpty());  // a lone quote is empty
    EXPECT_EQ(t.daten[1].feld(Z::f_text), "\"a");             // TAB files know no quoting
    EXPECT_EQ(t.daten[1].feld(Z::f_zielkonto), "b\"");
}

TEST_F(Importlauf, DriverRoads)
{
    Meldungen_fake& m = meldungen;
    // OFX and QIF: no file asked for, a message says they are not read.
    int gefragt = 0;
    importdatei_waehlen = [&] { ++gefragt; return QString(); };
    for (int index : {-1, -2}) {
        const Import_daten l = importieren(index);
        EXPECT_EQ(l.import_typ, index == -1 ? -4 : -5);
        EXPECT_EQ(l.computer, 1);
        EXPECT_TRUE(l.daten.empty());
        EXPECT_FALSE(l.zerlegte_daten_vorhanden);
        EXPECT_FALSE(l.meldung.isEmpty());
    }
    EXPECT_EQ(gefragt, 0);
    EXPECT_EQ(m.dialoge.size(), 2);

    // A catalogue index without a file: described, no records.
    const Import_daten abgebrochen = importieren(1);
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(abgebrochen.e_zeilen_trenner, "\r");
    EXPECT_EQ(abgebrochen.anzahl_daten_felder, 8);
    EXPECT_TRUE(abgebrochen.daten.empty());
    EXPECT_FALSE(abgebrochen.zerlegte_daten_vorhanden);

    // An index the catalogue does not hold.
    const Import_daten fehlt = importieren(99);
    EXPECT_TRUE(fehlt.daten.empty());
    EXPECT_EQ(m.dialoge.size(), 3);
    EXPECT_EQ(m.dialoge.back().text, fehlt.meldung);

    // A given text asks for no file.
    const Import_daten mit_text = importieren(1, roh("01.02.2024\tLebensmittel\t\tKasse\t\tBrot\t-2,50\tEUR\t\r"));
    EXPECT_EQ(gefragt, 1);
    ASSERT_EQ(mit_text.daten.size(), 1u);
    EXPECT_EQ(mit_text.daten[0].haus_indizes[0], lebensmittel);
    EXPECT_EQ(mit_text.daten[0].kto_indizes[0], kasse);
    EXPECT_TRUE(mit_text.zerlegte_daten_vorhanden);
}

TEST_F(Importlauf, FilesThatCannotBeRead)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("auszug.txt"));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("01.02.2024\tx\r");
    datei.close();
    importdatei_waehlen = [&] { return pfad; };
    EXPECT_EQ(importieren(1).daten.size(), 1u);

    ASSERT_TRUE(datei.resize(k_max_dateigroesse + 1));
    const Import_daten gross = importieren(1);
    EXPECT_TRUE(gross.daten.empty());
    EXPECT_TRUE(gross.meldung.contains(QStringLiteral("50 MB")));

    importdatei_waehlen = [&] { return ordner.filePath(QStringLiteral("fehlt.txt")); };
    const Import_daten fehlt = importieren(1);
    EXPECT_TRUE(fehlt.daten.empty());
    EXPECT_TRUE(fehlt.meldung.contains(QStringLiteral("fehlt.txt")));
    EXPECT_EQ(meldungen.dialoge.size(), 2);

    // A pipe (it would hold the program in open or read) and a folder are no import files.
    const QString pipe = ordner.filePath(QStringLiteral("pipe.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& p : {pipe, ordner.path()}) {
        importdatei_waehlen = [p] { return p; };
        const Import_daten lauf = importieren(1);
        EXPECT_TRUE(lauf.daten.empty());
        EXPECT_EQ(lauf.meldung, ImportZuordnung_texte::k_txt_keine_gewoehnliche_datei() + p);
    }
    EXPECT_EQ(meldungen.dialoge.size(), 4);
}

TEST_F(Importlauf, SharePriceRoad)
{
    aktien_fixture::neue_aktie(7, "Beispiel AG", "DE000BSP001");
    int geoeffnet = 0;
    kursformat_festlegen = [&]() -> std::optional<Formatzuordnung::Ergebnis> {
        ++geoeffnet;
        Formatzuordnung::Ergebnis e;
        e.schalter = Formatzuordnung::k_aktienkurse;
        // Date, ISIN, price: the file's dates year first with "-".
        e.beschreibung = tab + "-1:1" + tab + "3:59:0;25;27:13,10" + tab + "45:2.1.0";
        e.datums_trenner = QStringLiteral("-");
        e.text = QStringLiteral("2024-03-01;DE000BSP001;\"12,5\"\r\n2024-03-04;;13,1\r\n");
        return e;
    };
    const Import_daten lauf = importieren(k_kurs_import);
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_EQ(lauf.anzahl_stellen, 2);
    EXPECT_TRUE(lauf.zerlegte_daten_vorhanden);
    ASSERT_EQ(lauf.daten.size(), 2u);
    EXPECT_EQ(lauf.daten[0].feld(Z::f_kurs), "12.50");
    EXPECT_EQ(lauf.daten[0].feld(Z::f_aktien), "7");
    EXPECT_EQ(lauf.daten[0].feld(Z::f_aktien_name), "Beispiel AG");
    EXPECT_EQ(lauf.daten[0].m_datum, 20240301);
    EXPECT_EQ(lauf.daten[1].e_fehler, QStringList{"M029"});
    EXPECT_EQ(lauf.daten[1].zeile, 2);
    EXPECT_EQ(lauf.e_fehler, QStringList{"M029"});

    kursformat_festlegen = [] { return std::optional<Formatzuordnung::Ergebnis>(); };
    const Import_daten zu = importieren(k_kurs_import);
    EXPECT_FALSE(zu.zerlegte_daten_vorhanden);
    EXPECT_TRUE(zu.daten.empty());
    EXPECT_EQ(zu.anzahl_stellen, 2);
}

// A price file's lines, its heading line among them, each as a record of the share-price road.
TEST_F(Importlauf, SharePriceFilesGiveOneRecordPerLine)
{
    aktien_fixture::neue_aktie(4, "Basis AG", "DE0001");
    QFile f(testumgebung::daten(u"/kurse/kurse_de.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const Import_daten lauf = kurs_lauf::lesen({QString::fromUtf8(f.readAll()), {0, 23, 25, 27, 28}});
    ASSERT_EQ(lauf.daten.size(), 8u);
    EXPECT_EQ(lauf.w_steuerung, (std::vector<int>{0, 23, 25, 27, 28}));
    EXPECT_EQ(lauf.daten[0].m_datum, 0);
    EXPECT_TRUE(lauf.daten[0].e_fehler.contains("M001"));
    const Z& erster = lauf.daten[1];
    EXPECT_EQ(erster.feld(Z::f_datum), "03.03.2024");
    EXPECT_EQ(erster.m_datum, 20240303);
    EXPECT_EQ(erster.feld(Z::f_kurs), "10.00");
    EXPECT_EQ(erster.feld(Z::f_kurs_waehrung), "EUR");
    EXPECT_EQ(erster.feld(Z::f_aktien), "4");
    EXPECT_TRUE(erster.e_fehler.isEmpty());
    EXPECT_EQ(lauf.daten[4].feld(Z::f_aktien_name), "Neu, AG");
    EXPECT_EQ(lauf.daten[4].feld(Z::f_aktien), "-1");
    EXPECT_EQ(lauf.daten[7].e_fehler, QStringList{"M029"});
    EXPECT_EQ(lauf.daten[7].zeile, 8);

    // Month first with "/", fields cut at ",": the dates come in the system's order, a blank
    // line is no record, and without a share column no share is looked up.
    const Import_daten anders =
        kurs_lauf::lesen({"03/31/2024,\"12,5\"\n\n13/31/2024,1\n", {0, 27}, ",", "47:1.0.2"});
    ASSERT_EQ(anders.daten.size(), 2u);
    EXPECT_EQ(anders.daten[0].feld(Z::f_datum), "31.03.2024");
    EXPECT_EQ(anders.daten[0].m_datum, 20240331);
    EXPECT_EQ(anders.daten[0].feld(Z::f_kurs), "12.50");
    EXPECT_EQ(anders.daten[0].feld(Z::f_aktien), "");
    EXPECT_EQ(anders.daten[1].e_fehler, QStringList{"M001"});
    EXPECT_EQ(anders.e_fehler, QStringList{"M001"});
}

// The corpus: each statement with its format and its golden records.
TEST_F(Importlauf, CorpusGivesTheGoldenRecords)
{
    struct Fall {
        const char* datei;
        QString beschreibung;  // empty: built-in entry 3
    };
    const Fall faelle[] = {
        {"giro_utf8_bom.csv", "Giro" + tab + "-1:1" + tab + "5:59:0;-1;5;6;7:13,10" + tab + "46:0.1.2"},
        {"kontoauszug_1252.csv", "Kontoauszug" + tab + "-1:1" + tab + "7:59:0;-1;14;5;-1;6;7:13,10"},
        {"kasse_macroman.txt", QString()},
        {"format3_bank.txt", QString()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        const QString name = QString::fromLatin1(f.datei);
        const int index = f.beschreibung.isEmpty() ? (name.startsWith("kasse") ? 1 : 3) : format(f.beschreibung);
        const QString pfad = daten_pfad(name);
        importdatei_waehlen = [&] { return pfad; };
        const Import_daten lauf = importieren(index);
        QStringList ist;
        for (const Z& satz : lauf.daten)
            ist << abbild(satz);
        ist << QStringLiteral("lauf fehler=") + lauf.e_fehler.join(QLatin1Char(','));

        QFile gold(pfad + QStringLiteral(".golden"));
        if (qEnvironmentVariableIsSet("KAVELO_GOLDEN_NEU")) {
            QFile neu(gold.fileName());
            ASSERT_TRUE(neu.open(QIODevice::WriteOnly | QIODevice::Truncate));
            neu.write((ist.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        }
        ASSERT_TRUE(gold.open(QIODevice::ReadOnly | QIODevice::Text)) << gold.fileName().toStdString();
        const QStringList soll = QString::fromUtf8(gold.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        EXPECT_EQ(ist, soll) << ist.join(QLatin1Char('\n')).toStdString();
    }
}

// Faulty lines among good ones: each faulty line gives one record with errors at its line,
// each good line one record without, and nothing crashes.
TEST_F(Importlauf, FaultyLinesGiveOneErroneousRecordEach)
{
    const QString fmt = "Giro" + tab + "-1:1" + tab + "4:59:0;5;6;7:13,10";
    const int index = format(fmt);
    const QByteArray gut = "01.02.2024;\"Miete; Februar\";-750,00;EUR";
    auto verderben = [](QByteArray zeile, QRandomGenerator& z) {
        const QList<QByteArray> felder = zeile.split(';');  // 0 date, 1-2 quoted text, 3 amount, 4 currency
        switch (z.bounded(6)) {
        case 0: zeile.remove(zeile.indexOf('"'), 1); break;      // opening quote cut
        case 1: zeile = felder[0] + ';' + felder[3] + ';' + felder[4]; break;   // text missing
        case 2: zeile = felder[0] + ";" + felder[0] + ';' + felder[1] + ';' + felder[2]; break;  // shifted
        case 3: zeile = zeile.left(z.bounded(1, zeile.indexOf('"'))); break;  // cut off before the text
        default: {  // binary bytes in the date or the amount
            static const QByteArray erlaubt = [] {
                QByteArray b;
                for (int c = 0; c < 256; ++c)
                    // Blanks and control characters are skipped in a date: no fault there.
                    if (c > ' ' && c != 0x7f && c != 0xa0 && c != ';' && c != '"' && !(c >= '0' && c <= '9') &&
                        c != '.' && c != ',' && c != '-')
                        b += static_cast<char>(c);
                return b;
            }();
            const int pos = z.bounded(2) ? z.bounded(1, 10) : zeile.lastIndexOf(';') - 3;
            zeile.insert(pos, erlaubt.at(z.bounded(erlaubt.size())));
        }
        }
        return zeile;
    };
    QRandomGenerator zufall(4711);
    for (int runde = 0; runde < 300; ++runde) {
        QByteArray datei;
        std::set<int> faulig;
        const int zeilen = zufall.bounded(1, 12);
        for (int n = 1; n <= zeilen; ++n) {
            if (zufall.bounded(3) == 0) {
                datei += verderben(gut, zufall);
                faulig.insert(n);
            } else {
                datei += gut;
            }
            datei += "\r\n";
        }
        const Import_daten lauf = importieren(index, roh(datei));
        ASSERT_EQ(lauf.daten.size(), static_cast<std::size_t>(zeilen)) << datei.toStdString();
        for (const Z& satz : lauf.daten)
            EXPECT_EQ(!satz.e_fehler.isEmpty(), faulig.count(satz.zeile) == 1)
                << satz.zeile << ": " << datei.toStdString();
    }
}

// A file (or a decoded text) is cut a piece at a time: whatever the size of the pieces, the run
// gives the records, lines and errors of the whole file at once, also when a piece ends
// inside a quoted field, a CR LF or a UTF-8 character.
TEST_F(Importlauf, PiecesOfAFileGiveTheRecordsOfTheWhole)
{
    const QString csv_lf = "Giro" + tab + "-1:1" + tab + "4:59:0;5;6;7:10" + tab + "46:0.1.2";
    const QString csv_crlf = "Giro" + tab + "-1:1" + tab + "4:59:0;5;6;7:13,10" + tab + "46:0.1.2";
    const QByteArray zitate("01.02.2024;\"Miete\r\nFebruar\";-500,00;EUR\r\n"
                            "\r\n\r02.02.2024;\"offen;-1,00;EUR\r\n"
                            "03.02.2024;\"a\"\"b\";12,50;EUR\r"
                            "04.02.2024;\"\n\n\n\n\n\n\n\n\n\n\n\n\";1,00;EUR\n"
                            "05.02.2024;\"Gr\xc3\xbc\xc3\x9f" "e \xe2\x82\xac\";3,00;EUR\r\n\"\r\n");
    struct Fall {
        QByteArray bytes;
        QString beschreibung;
        int index = -1;  // a built-in entry instead
    };
    std::vector<Fall> faelle;
    for (const char* name :
         {"giro_utf8_bom.csv", "kontoauszug_1252.csv", "kasse_macroman.txt", "format3_bank.txt"}) {
        QFile datei(daten_pfad(QString::fromLatin1(name)));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << name;
        faelle.push_back({datei.readAll(), QString(), QByteArray(name).startsWith("kasse") ? 1 : 3});
    }
    faelle[0].beschreibung = "Giro" + tab + "-1:1" + tab + "5:59:0;-1;5;6;7:13,10" + tab + "46:0.1.2";
    faelle[1].beschreibung = "Kontoauszug" + tab + "-1:1" + tab + "7:59:0;-1;14;5;-1;6;7:13,10";
    faelle[0].index = faelle[1].index = -1;
    for (const QString& b : {csv_lf, csv_crlf}) {
        faelle.push_back({zitate, b});
        faelle.push_back({"\xEF\xBB\xBF" + zitate, b});
    }
    QRandomGenerator zufall(7);
    for (int runde = 0; runde < 20; ++runde) {
        QByteArray datei;
        for (int i = zufall.bounded(0, 300); i > 0; --i)
            datei += "\"\r\n;\xc3\xbc" "1a,"[zufall.bounded(10)];
        faelle.push_back({datei, csv_crlf});
    }

    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("auszug.csv"));
    importdatei_waehlen = [&] { return pfad; };
    const qsizetype vorher = stueckgroesse;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.bytes.left(60).toStdString());
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(f.bytes);
        datei.close();
        const int index = f.index >= 0 ? f.index : format(f.beschreibung);
        // The file, and a text already decoded (as the field assignment window hands it over).
        auto abbilder = [&](qsizetype stueck) {
            stueckgroesse = stueck;
            QStringList ist;
            const QString text = QString::fromUtf8(f.bytes);
            for (const Import_daten& lauf : {importieren(index), importieren_dekodiert(index, text)}) {
                for (const Z& satz : lauf.daten)
                    ist << abbild(satz);
                ist << lauf.e_fehler.join(QLatin1Char(','));
            }
            return ist;
        };
        const QStringList ganz = abbilder(qsizetype{1} << 30);
        for (const qsizetype stueck : {1, 2, 3, 5, 16, 100})
            EXPECT_EQ(abbilder(stueck), ganz) << stueck;
    }
    stueckgroesse = vorher;
}

TEST_F(Importlauf, HostileBytesNeverReachAField)
{
    const int index = format("Giro" + tab + "-1:1" + tab + "4:59:0;5;6;7:13,10");
    QRandomGenerator zufall(99);
    for (int runde = 0; runde < 200; ++runde) {
        QByteArray datei;
        const int laenge = zufall.bounded(0, 400);
        for (int i = 0; i < laenge; ++i)
            datei += static_cast<char>(zufall.bounded(256));
        const Import_daten lauf = importieren(index, roh(datei));
        for (const Z& satz : lauf.daten) {
            EXPECT_GE(satz.zeile, 1);
            for (const QString& feld : satz.datensatz_zerlegt)
                for (QChar c : feld)
                    ASSERT_TRUE(c.unicode() >= 0x20 && c.unicode() != 0x7f) << datei.toHex().toStdString();
        }
    }
}

} // namespace
