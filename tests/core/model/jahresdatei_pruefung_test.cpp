// The check of booking lines on their raw bytes.
#include "core/base/dateizugriff.h"
#include "core/model/kavelo_daten_texte.h"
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
        // With a date, a number, an item, a sub-item and accounts in front the fields come back.
        const QByteArray mit_datum = "B\t20240102\t1\t3\t0\t-2\t17\t" + zeile.mid(2);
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

// The reader splits a booking line while it seeks its end: the same reason and fields as the
// check of the line alone, and the lines of a file one after the other as before.
TEST(Buchungspruefung, DerLeserTeiltWieDiePruefung) {
    std::mt19937 zufall(7);
    QList<QByteArray> zeilen;
    for (int n = 0; n < 3000; ++n) {
        QByteArray zeile = zufall() % 2 ? "B\t20240102\t" : (zufall() % 2 ? "D\t" : "B");
        const int laenge = static_cast<int>(zufall() % 90);
        for (int i = 0; i < laenge; ++i) {
            const unsigned w = zufall() % 40;
            zeile += w < 8 ? '\t' : w == 8 ? (zufall() % 4 ? '\x01' : '\0') : static_cast<char>('a' + w % 26);
        }
        if (zufall() % 4) zeile += "\t\x01";
        zeilen << zeile;
    }
    QByteArray datei;
    for (const QByteArray& z : zeilen)
        datei += z + '\r';
    // The last line without its CR: the split stops at the end of the bytes.
    datei.chop(1);
    P::Zeilenleser leser(datei, true);
    P::Buchungsfelder geteilt;
    leser.teile_buchungen_in(&geteilt);
    P::Zeile z;
    for (const QByteArray& erwartet : zeilen) {
        ASSERT_TRUE(leser.naechste(z));
        ASSERT_EQ(z.bytes, erwartet);
        P::Buchungsfelder einzeln;
        const QString grund = P::zeilenfehler(erwartet, 2024, false, &einzeln);
        ASSERT_EQ(P::zeilenfehler(z, 2024, false, z.schnitt ? &geteilt : &einzeln), grund) << erwartet.toStdString();
        if (!z.schnitt) continue;
        ASSERT_EQ(geteilt.anzahl, einzeln.anzahl) << erwartet.toStdString();
        for (int k = 1; k <= geteilt.anzahl; ++k)
            EXPECT_EQ(geteilt.feld[static_cast<std::size_t>(k)], einzeln.feld[static_cast<std::size_t>(k)]);
    }
    EXPECT_FALSE(leser.naechste(z));
    EXPECT_TRUE(leser.ohne_ende());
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

// The check by the file's ends: a whole file of CR line ends passes it with the counts of its
// closing line left for the pass over its lines; every other file gets the verdict of the
// check of all its lines.
TEST(Jahresdateizeilen, PruefungAnDenEnden) {
    const QByteArray davor = P::kopfzeile() + "G\tx\rB\t1\r\rB\t2\rD\t3\r";
    const QByteArray gut = davor + P::summenzeile(davor);
    QByteArray crlf = gut;
    crlf.replace("\r", "\r\n");
    QByteArray geaendert = gut;
    geaendert[geaendert.indexOf("B\t2") + 2] = '3';
    QByteArray lf_innen = gut;
    lf_innen[lf_innen.indexOf("B\t2") + 2] = '\n';
    QByteArray falsche_anzahl = gut;
    falsche_anzahl.replace("\tB=2\t", "\tB=3\t");
    for (const QByteArray& datei :
         {gut, gut + "\r\r", crlf, geaendert, lf_innen, gut.left(gut.size() - 1), gut.mid(P::kopfzeile().size()),
          davor, QByteArray("G\tx\rB\t1\r"), QByteArray(), QByteArray("\r"), falsche_anzahl}) {
        SCOPED_TRACE(datei.toStdString());
        const P::Ergebnis ganz = P::pruefe(datei);
        const P::Ergebnis enden = P::pruefe_enden(datei);
        EXPECT_EQ(enden.befund, ganz.befund == P::Befund::Ungueltig && enden.zaehlung_offen ? P::Befund::Gueltig
                                                                                           : ganz.befund);
        EXPECT_EQ(enden.letzte_zeile, ganz.letzte_zeile);
        if (!enden.zaehlung_offen) {
            EXPECT_EQ(enden.grund, ganz.grund);
            EXPECT_EQ(enden.inhalt, ganz.inhalt);
            continue;
        }
        EXPECT_EQ(enden.crc_davor, dateizugriff::crc32(QByteArrayView(datei).first(enden.letzte_zeile.data() - datei.data())));
        // The counts of the lines before the closing line, as the load counts them.
        P::Zaehler gezaehlt{};
        P::Zeilenleser leser(datei, true);
        for (P::Zeile z; leser.naechste(z) && z.bytes.data() < enden.letzte_zeile.data();)
            ++gezaehlt[z.bytes.isEmpty() ? 0 : static_cast<unsigned char>(z.bytes.front())];
        EXPECT_EQ(enden.arten['B'], ganz.befund == P::Befund::Gueltig ? 2 : 3);
        EXPECT_EQ(P::zaehlung_stimmt(enden, gezaehlt), ganz.befund == P::Befund::Gueltig);
    }
}
