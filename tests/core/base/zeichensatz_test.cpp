// The data files need MacRoman and Windows ANSI from Qt's ICU-backed codecs.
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
