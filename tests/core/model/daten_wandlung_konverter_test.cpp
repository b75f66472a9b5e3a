// Atari letters, quoted CSV fields, cm and inches.
#include "core/base/zeichensaetze.h"
#include "core/model/daten_wandlung_konverter.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

namespace DW = daten_wandlung;

// The two directions use different types: text goes in as a QString and comes out as Atari bytes,
// while the way back yields MacRoman bytes. That is why von_macroman is needed before the result
// can be compared with text again.
TEST(Atari, BuchstabenHinUndZurueck) {
    EXPECT_EQ(DW::asci_mac_zu_atari(QStringLiteral("Haus 12")), QByteArray("Haus 12"));
    const QByteArray oel = DW::asci_mac_zu_atari(QString::fromUtf8("Öl"));
    EXPECT_EQ(oel, QByteArray("\x99l"));
    // Three characters give three bytes. UTF-8 would need four here because of the Ö.
    EXPECT_EQ(DW::asci_mac_zu_atari(QString::fromUtf8("Öre")).size(), 3);
    // Ö is 0x99 in the Atari set and 0x85 in MacRoman; the l is plain ASCII and keeps its value.
    EXPECT_EQ(DW::asci_atari_zu_mac(oel), QByteArray("\x85l"));
    EXPECT_EQ(DW::asci_mac_zu_atari(QString::fromUtf8("öÜ")), QByteArray("\x94\x9A"));
    EXPECT_EQ(zeichensaetze::von_macroman(DW::asci_atari_zu_mac(QByteArray("\x94\x9A"))),
              QString::fromUtf8("öÜ"));
    EXPECT_EQ(zeichensaetze::von_macroman(
                  DW::asci_atari_zu_mac(DW::asci_mac_zu_atari(QString::fromUtf8("ÄäÖöÜüß €")))),
              QString::fromUtf8("ÄäÖöÜüß €"));
    // A text read as MacRoman goes through its own bytes.
    EXPECT_EQ(DW::asci_atari_zu_mac(zeichensaetze::von_macroman(QByteArray("\x8E\x84"))),
              QByteArray("\x80\x8A"));
}

TEST(Csv, QuotierteFelder) {
    struct Fall {
        QString zeile;
        QString trenner;
        QStringList felder;
    };
    // Quotes protect a separator and are then dropped. An unclosed quote protects nothing, so
    // a;"b;c still gives three fields, while a pair of quotes with nothing inside gives an empty
    // field. The character 8 is removed from the field.
    const Fall faelle[] = {
        {"01.02.2010;\"Miete; Juni\";-500,00", ";", {"01.02.2010", "Miete; Juni", "-500,00"}},
        {"01/02/2010,\"Rent, June\",\"1,234.56\"", ",", {"01/02/2010", "Rent, June", "1,234.56"}},
        {"01.02.2010,\"12,50\",EUR", ",", {"01.02.2010", "12,50", "EUR"}},
        {"\"a;b\";c", ";", {"a;b", "c"}},
        {"ohne;quotes;3", ";", {"ohne", "quotes", "3"}},
        {"a;\"b;c", ";", {"a", "b", "c"}},
        {"a;\"\";b", ";", {"a", "", "b"}},
        {"x;\";y\";z", ";", {"x", ";y", "z"}},
        {QStringLiteral("a") + QChar(8) + ";b", ";", {"a", "b"}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(DW::trenne_csv_felder(f.zeile, f.trenner), f.felder) << f.zeile.toStdString();
        // A line treated by bearbeite_csv_dateien can be cut with a plain split, and csv_feld then
        // restores the separators that stood inside quotes. Both routes must give the same fields.
        const QStringList teile = DW::bearbeite_csv_dateien(f.zeile, f.trenner).split(f.trenner);
        ASSERT_EQ(teile.size(), f.felder.size()) << f.zeile.toStdString();
        for (qsizetype i = 0; i < teile.size(); ++i)
            EXPECT_EQ(DW::csv_feld(teile[i], f.trenner), f.felder[i]);
    }
    EXPECT_EQ(DW::bearbeite_csv_dateien(QStringLiteral("ohne;quotes"), QStringLiteral(";")),
              QStringLiteral("ohne;quotes"));
}

TEST(Laengen, ZentimeterUndZoll) {
    // The second argument picks the direction: 0 turns inches into centimetres (10 to 25.4), 1
    // turns centimetres into inches.
    EXPECT_DOUBLE_EQ(DW::rechne_cm_in_inch_um(10, 0), 25.4);
    EXPECT_DOUBLE_EQ(DW::rechne_cm_in_inch_um(25.4, 1), 10.0);
    // 1 / 2.54 is 0.3937, so the result is rounded to two places.
    EXPECT_DOUBLE_EQ(DW::rechne_cm_in_inch_um(1, 1), 0.39);
}

} // namespace

namespace {

TEST(MacRomanTabelle, GleichDemCodec) {
    QByteArray alle(256, '\0');
    for (int i = 0; i < 256; ++i)
        alle[i] = static_cast<char>(i);
    // The 256 table characters are followed by some that MacRoman lacks, among them one stored as
    // a surrogate pair, so the substitute for unmappable characters must match the codec too.
    const QString text = zeichensaetze::von_macroman(alle) + QString::fromUtf8("ĀȀ 😀 Ende €");
    QStringEncoder kodierer("macintosh", QStringConverter::Flag::Stateless);
    EXPECT_EQ(zeichensaetze::nach_macroman(text), kodierer.encode(text));
    // The round trip is lossless, which needs a distinct character for each of the 256 bytes.
    EXPECT_EQ(zeichensaetze::nach_macroman(zeichensaetze::von_macroman(alle)), alle);
}

} // namespace
