// Bank statements in the layouts of five kinds of German bank exports (invented rows, written
// by tests/data/import/erzeuge_bankauszuege.py), each read as the field assignment window
// reads a file and imported through the user format it builds: every row comes in with its
// date, signed amount and text as expected, or is refused as expected; header and footer
// lines become error records, never bookings.
#include "support/testumgebung.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/import/dateizerlegung.h"
#include "core/import/formatzuordnung.h"
#include "core/import/import_lauf.h"
#include "core/import/import_pruefung.h"
#include "core/import/importformate.h"
#include "support/aktien_fixture.h"

#include <QFile>

#include <gtest/gtest.h>

#include <map>

namespace {

using Z = zerlegter_datensatz;

struct Bank {
    const char* datei;
    // Column numbers start at 0. Columns not named here are skipped in the import.
    std::map<int, const char*> spalten;  // column -> import field name
};

// Only kind 'B' fills date, amount and text; for 'R' and 'K' they keep their defaults and are not
// compared.
struct Erwartet {
    char art = 0;  // 'B' booked, 'R' refused, 'K' header or footer line
    int datum = 0;
    QString betrag;
    QString text;
};

struct Bankauszuege : aktien_fixture::Test {
    void SetUp() override
    {
        aktien_fixture::Test::SetUp();
        Konstanten_definitionen::definiere_fehler();
        drei_waehrungen();
        Konstanten_definitionen::import_formate(true);
    }
};

// Reads lines of the form kind;line number;date;amount;text into a map keyed by line number. An
// invented line "B;3;20240201;-12,50;Miete; Februar" gives key 3 and the text "Miete; Februar",
// because everything from the fifth part on is joined again with ";". If a line number occurs
// twice, the later line wins.
std::map<int, Erwartet> erwartet(const QString& pfad)
{
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
    std::map<int, Erwartet> e;
    for (const QString& zeile : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList t = zeile.split(QLatin1Char(';'));
        Erwartet x;
        // Each line must start with its kind letter, since at(0) needs a non-empty first part;
        // blank lines were already dropped by the split.
        x.art = t.value(0).at(0).toLatin1();
        if (x.art == 'B') {
            x.datum = t.value(2).toInt();
            x.betrag = t.value(3);
            x.text = t.mid(4).join(QLatin1Char(';'));
        }
        e[t.value(1).toInt()] = x;
    }
    return e;
}

TEST_F(Bankauszuege, EveryBankComesInRightOrSaysWhatIsWrong)
{
    const Bank banken[] = {
        {"sparbank_camt.csv", {{1, "Datum"}, {4, "Text"}, {14, "Betrag/Kurs"}, {15, "Währung"}}},
        {"direktbank_giro.csv", {{0, "Datum"}, {5, "Text"}, {8, "Betrag/Kurs"}}},
        {"privatbank_soll_haben.csv", {{0, "Datum"}, {4, "Text"}, {15, "Betrag/Kurs"}, {17, "Währung"}}},
        {"genossenschaftsbank.csv", {{4, "Datum"}, {10, "Text"}, {11, "Betrag/Kurs"}, {12, "Währung"}}},
        {"kreditkarte.csv", {{2, "Datum"}, {3, "Text"}, {4, "Betrag/Kurs"}}},
    };
    QStringList bericht;
    for (const Bank& bank : banken) {
        SCOPED_TRACE(bank.datei);
        const QString pfad = testumgebung::daten(u"/import/") + QString::fromLatin1(bank.datei);
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        const QByteArray bytes = datei.readAll();

        // As the field assignment window reads the file and builds the format.
        const Dateizerlegung::Analyse a = Dateizerlegung::analysiere(Dateizerlegung::dekodiere(bytes, 0), pfad);
        // The character set takes two steps: the bytes are first decoded with 0 to find the
        // separators, then the raw bytes and that first result settle the final value. The text is
        // decoded again with it before it is split.
        const int computer = Dateizerlegung::erkannter_computer(bytes, a.computer);
        const QString text = Dateizerlegung::dekodiere(bytes, computer);
        const Dateizerlegung::Zerlegung z = Dateizerlegung::zerlege(text, a.satz_trenner, a.feld_trenner);
        QStringList kopf;
        // The header needs one entry per column, because a field's position in the list is its
        // column. For kreditkarte.csv columns 0 and 1 become "Wähle aus", followed by Datum, Text
        // and Betrag/Kurs.
        for (int s = 0; s < z.spalten_zahl; ++s)
            kopf << (bank.spalten.count(s) ? QString::fromUtf8(bank.spalten.at(s)) : QStringLiteral("Wähle aus"));
        const Formatzuordnung::Feldliste liste = Formatzuordnung::feldliste(kopf, Formatzuordnung::k_buchungen);
        ASSERT_TRUE(liste.vollstaendig());
        const QString beschreibung =
            Formatzuordnung::beschreibung(liste, computer, Importformate::trenner_code(a.feld_trenner),
                                          Importformate::trenner_code(a.satz_trenner), QStringLiteral("46:0.1.2"));
        // Saved without being kept, the format goes to the slot for one-off formats, which the
        // next bank overwrites. The import therefore has to run within the same pass of the loop.
        const int index = Formatzuordnung::speichern(beschreibung, false, QString());
        const Import_daten lauf = Importverarbeitung::importieren_dekodiert(index, text);

        // Entries are removed as their lines turn up, so whatever remains after the loop was lost
        // by the import.
        std::map<int, Erwartet> soll = erwartet(pfad + QStringLiteral(".erwartet"));
        int zeilen = 0, richtig = 0, abgelehnt = 0, fehlersaetze = 0;
        // Counts booked and refused lines but not header or footer lines. It has to run before the
        // loop below empties the map.
        for (const auto& [zeile, e] : soll)
            zeilen += e.art != 'K';
        for (const Z& satz : lauf.daten) {
            const auto it = soll.find(satz.zeile);
            // Stops the test for an unexpected line number and also for one delivered twice, since
            // the first hit has already removed the entry.
            ASSERT_NE(it, soll.end()) << "Zeile " << satz.zeile;
            // Copied rather than referenced, because the erase that follows destroys the map
            // element.
            const Erwartet e = it->second;
            soll.erase(it);
            if (e.art != 'B') {
                // For refused, header and footer lines it is enough that some error is recorded;
                // which one is not checked. A line without an error fails here and is left out of
                // both counters.
                EXPECT_FALSE(satz.e_fehler.isEmpty()) << "Zeile " << satz.zeile << " ist keine Buchung";
                (e.art == 'K' ? fehlersaetze : abgelehnt) += !satz.e_fehler.isEmpty();
                continue;
            }
            EXPECT_TRUE(satz.e_fehler.isEmpty()) << "Zeile " << satz.zeile << ": "
                                                 << satz.e_fehler.join(QLatin1Char(',')).toStdString();
            // What the review form takes over and books.
            const Import_pruefung::Vorschlag v = Import_pruefung::vorschlag(satz);
            // The suggestion holds the amount and its direction separately, while the expected
            // file has one signed text. A debit of "12,50" is therefore compared as "-12,50".
            const QString betrag = (v.gutschrift ? QString() : QStringLiteral("-")) + v.betrag;
            const bool gleich = satz.m_datum == e.datum && betrag == e.betrag && v.text == e.text;
            EXPECT_TRUE(gleich) << "Zeile " << satz.zeile << ": " << satz.m_datum << " " << betrag.toStdString()
                                << " \"" << v.text.toStdString() << "\", erwartet " << e.datum << " "
                                << e.betrag.toStdString() << " \"" << e.text.toStdString() << "\"";
            // Adds 1 only if date, amount and text all match and the record has no error.
            richtig += gleich && satz.e_fehler.isEmpty();
        }
        // Each entry still in the map is a line for which the import delivered no record, neither
        // a booking nor an error.
        for (const auto& [zeile, e] : soll)
            ADD_FAILURE() << "Zeile " << zeile << " fehlt im Import";
        bericht << QStringLiteral("%1: %2 Zeilen, %3 richtig, %4 abgelehnt, %5 Fehlersätze")
                       .arg(QString::fromLatin1(bank.datei))
                       .arg(zeilen)
                       .arg(richtig)
                       .arg(abgelehnt)
                       .arg(fehlersaetze);
    }
    // Reached only if no ASSERT ended the test earlier; failed EXPECTs still let the summary
    // print.
    std::printf("%s\n", qPrintable(bericht.join(QLatin1Char('\n'))));
}

} // namespace
