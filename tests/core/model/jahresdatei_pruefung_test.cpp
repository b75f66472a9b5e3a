// The check of booking lines on their raw bytes.
#include "core/model/daten_wandlung_texte.h"
#include "core/model/jahresdatei_pruefung.h"

#include <QList>
#include <gtest/gtest.h>

#include <random>

namespace {

namespace P = jahresdatei_pruefung;

// Fields behind "B" and TAB as a plain split: each ends with TAB, chr(1) only as the last byte,
// at most 28; empty when the line is not of that form.
QList<QByteArray> felder_einfach(const QByteArray& zeile) {
    if (zeile.size() < 3 || zeile[1] != '\t' || !zeile.endsWith('\x01')) return {};
    const QByteArray innen = zeile.mid(2, zeile.size() - 3);
    if (innen.contains('\x01') || (!innen.isEmpty() && !innen.endsWith('\t'))) return {};
    QList<QByteArray> f = innen.split('\t');
    f.removeLast();
    if (f.size() > 28) return {};
    return f;
}

TEST(Buchungspruefung, FelderWieEinEinfacherSchnitt) {
    // Lines long enough for several 16-byte steps, with TAB and chr(1) anywhere.
    std::mt19937 zufall(3);
    int verglichen = 0;
    for (int n = 0; n < 20000; ++n) {
        QByteArray zeile = "B\t";
        const int laenge = static_cast<int>(zufall() % 120);
        for (int i = 0; i < laenge; ++i) {
            const unsigned w = zufall() % 40;
            zeile += w < 6 ? '\t' : w == 6 && zufall() % 8 == 0 ? '\x01' : static_cast<char>('a' + w % 26);
        }
        zeile += '\x01';
        P::Buchungsfelder felder;
        const QString grund = P::zeilenfehler(zeile, 0, false, &felder);
        const QList<QByteArray> erwartet = felder_einfach(zeile);
        // A line of the right form fails only on its date here.
        EXPECT_EQ(grund, erwartet.isEmpty() ? KAVELO_daten_texte::k_txt_grund_felder()
                                            : KAVELO_daten_texte::k_txt_grund_datum())
            << zeile.toStdString();
        // With a date in front the fields come back.
        const QByteArray mit_datum = "B\t20240102\t" + zeile.mid(2);
        const QList<QByteArray> erwartet_mit = felder_einfach(mit_datum);
        const QString grund_mit = P::zeilenfehler(mit_datum, 2024, false, &felder);
        if (erwartet_mit.isEmpty()) {
            EXPECT_EQ(grund_mit, KAVELO_daten_texte::k_txt_grund_felder()) << mit_datum.toStdString();
            continue;
        }
        // Letters in an amount field: the form was right, the amount is not.
        if (grund_mit == KAVELO_daten_texte::k_txt_grund_betrag()) continue;
        ASSERT_EQ(grund_mit, QString()) << mit_datum.toStdString();
        ++verglichen;
        ASSERT_EQ(felder.anzahl, erwartet_mit.size());
        for (int k = 1; k <= felder.anzahl; ++k)
            EXPECT_EQ(felder.feld[static_cast<std::size_t>(k)], erwartet_mit[k - 1]);
    }
    EXPECT_GT(verglichen, 500);
}

} // namespace

namespace {

QList<QByteArray> zeilen_von(QByteArrayView datei, bool* ohne_ende = nullptr, bool* nur_cr = nullptr) {
    QList<QByteArray> zeilen;
    P::Zeilenleser leser(datei);
    for (P::Zeile z; leser.naechste(z);) {
        EXPECT_EQ(z.nummer, zeilen.size() + 1);
        zeilen << z.bytes.toByteArray();
    }
    if (ohne_ende) *ohne_ende = leser.ohne_ende();
    if (nur_cr) *nur_cr = leser.nur_cr();
    return zeilen;
}

} // namespace

TEST(Jahresdateizeilen, ZeilenendenUndLetzteZeileOhneEnde) {
    const struct {
        QByteArray datei;
        QList<QByteArray> zeilen;
        bool ohne_ende;
        bool nur_cr;
    } faelle[] = {
        {"", {}, false, true},
        {"a\rb\r", {"a", "b"}, false, true},
        {"a\rb", {"a", "b"}, true, true},
        {"\r\r", {"", ""}, false, true},
        {"a\r\nb\n", {"a", "b"}, false, false},
        {"a\n\rb\r\n\n", {"a", "", "b", ""}, false, false},
        {"a\r\r\nb", {"a", "", "b"}, true, false},
    };
    for (const auto& f : faelle) {
        bool ohne_ende = false;
        bool nur_cr = false;
        EXPECT_EQ(zeilen_von(f.datei, &ohne_ende, &nur_cr), f.zeilen) << f.datei.toStdString();
        EXPECT_EQ(ohne_ende, f.ohne_ende) << f.datei.toStdString();
        EXPECT_EQ(nur_cr, f.nur_cr) << f.datei.toStdString();
    }
}

// The check of a file in one pass: a file with CR alone and the same lines with CR LF both
// pass; cut, changed or without the first line they do not.
TEST(Jahresdateizeilen, PruefungInEinemDurchgang) {
    const QByteArray davor = P::kopfzeile() + "G\tx\rB\t1\rB\t2\rD\t3\r";
    const QByteArray gut = davor + P::summenzeile(davor);
    const P::Ergebnis e = P::pruefe(gut);
    EXPECT_EQ(e.befund, P::Befund::Gueltig) << e.grund.toStdString();
    EXPECT_EQ(e.zeilen, 6);
    EXPECT_EQ(e.inhalt, 5);
    EXPECT_EQ(e.arten['B'], 2);
    EXPECT_EQ(e.arten['D'], 1);
    EXPECT_TRUE(e.letzte_zeile.startsWith("T\tSUMME\t"));

    QByteArray crlf = gut;
    crlf.replace("\r", "\r\n");
    const P::Ergebnis mit_lf = P::pruefe(crlf);
    EXPECT_EQ(mit_lf.befund, P::Befund::Gueltig) << mit_lf.grund.toStdString();
    EXPECT_FALSE(mit_lf.nur_cr);
    EXPECT_EQ(mit_lf.inhalt, 5);

    QByteArray geaendert = gut;
    geaendert[geaendert.indexOf("B\t2") + 2] = '3';
    QByteArray ohne_kopf = gut.mid(P::kopfzeile().size());
    for (const QByteArray& schlecht : {gut.left(gut.size() - 1), geaendert, ohne_kopf, QByteArray(davor)})
        EXPECT_EQ(P::pruefe(schlecht).befund, P::Befund::Ungueltig) << schlecht.toStdString();
    // Lines without check lines are an older file: all of them carry data.
    const P::Ergebnis alt = P::pruefe(QByteArray("G\tx\rB\t1\r"));
    EXPECT_EQ(alt.befund, P::Befund::Ohne);
    EXPECT_EQ(alt.inhalt, 2);
}
