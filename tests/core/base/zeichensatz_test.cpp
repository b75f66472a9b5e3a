// The data files need MacRoman and Windows ANSI from Qt's ICU-backed codecs.
#include "core/base/zeichensaetze.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>

TEST(Zeichensaetze, MacRomanUndWindowsAnsiSindVorhanden) {
    EXPECT_TRUE(QStringDecoder("macintosh").isValid());
    EXPECT_TRUE(QStringDecoder("windows-1252").isValid());
    EXPECT_TRUE(QStringEncoder("macintosh").isValid());
    EXPECT_TRUE(QStringEncoder("windows-1252").isValid());
}

TEST(Zeichensaetze, MacRomanUmlautUndEuroHinUndZurueck) {
    QStringDecoder dec("macintosh");
    const QString text = dec(QByteArray("\x8A\xDB", 2));
    EXPECT_EQ(text, QString::fromUtf8("ä€"));

    QStringEncoder enc("macintosh");
    const QByteArray bytes = enc(QString::fromUtf8("ä€"));
    EXPECT_EQ(bytes, QByteArray("\x8A\xDB", 2));
}

TEST(Zeichensaetze, WindowsAnsiEuro) {
    QStringDecoder dec("windows-1252");
    EXPECT_EQ(dec(QByteArray("\x80\xE4", 2)), QString::fromUtf8("€ä"));
}

// The program's tables of the upper halves give each byte the character its codec gives it alone.
TEST(Zeichensaetze, ObereHaelftenWieDerCodecJeByte) {
    const struct {
        const char* codec;
        QString (*dekodiere)(QByteArrayView);
    } faelle[] = {{"macintosh", zeichensaetze::von_macroman}, {"windows-1252", zeichensaetze::von_windows_ansi}};
    for (const auto& f : faelle) {
        for (int b = 0x80; b <= 0xFF; ++b) {
            const char byte = static_cast<char>(b);
            QStringDecoder codec(f.codec, QStringConverter::Flag::Stateless);
            const QString erwartet = codec.decode(QByteArrayView(&byte, 1));
            const QString text = f.dekodiere(QByteArrayView(&byte, 1));
            ASSERT_EQ(text.size(), 1) << f.codec << " " << b;
            EXPECT_EQ(text[0].unicode(), erwartet.size() == 1 ? erwartet[0].unicode() : char16_t(0xFFFD)) << f.codec << " " << b;
        }
    }
}

// Written bytes read back as the same text; a character the set lacks becomes one visible "?"
// (a surrogate pair too), never the codec's control character 0x1A.
TEST(Zeichensaetze, FehlendeZeichenWerdenZuFragezeichen) {
    const QString text = QString::fromUtf8("Łódź Café 😀 ü€");
    const struct {
        void (*haenge_an)(QByteArray&, QStringView);
        bool (*enthalten)(QStringView);
        QString (*dekodiere)(QByteArrayView);
    } saetze[] = {{zeichensaetze::haenge_macroman_an, zeichensaetze::in_macroman, zeichensaetze::von_macroman},
                  {zeichensaetze::haenge_windows_ansi_an, zeichensaetze::in_windows_ansi,
                   zeichensaetze::von_windows_ansi}};
    for (const auto& s : saetze) {
        QByteArray bytes("x");
        s.haenge_an(bytes, text);
        EXPECT_FALSE(bytes.contains('\x1A'));
        EXPECT_EQ(s.dekodiere(bytes), QString::fromUtf8("x?ód? Café ? ü€"));
        EXPECT_FALSE(s.enthalten(text));
        EXPECT_TRUE(s.enthalten(QString::fromUtf8("Café ü€")));
    }
}
