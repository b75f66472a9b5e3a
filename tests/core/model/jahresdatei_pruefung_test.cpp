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
