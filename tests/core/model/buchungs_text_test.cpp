// The booking text: one byte a character for Latin-1, UTF-16 otherwise; it reads as the text it got.
#include "core/model/buchungs_text.h"
#include "core/base/zeichensaetze.h"

#include <gtest/gtest.h>

TEST(Buchungstext, LiestSichWieDerTextDenEsBekam) {
    const QString faelle[] = {
        QString(),
        QStringLiteral("REWE Markt GmbH IBAN DE12 0000 BIC COBADEFFXXX"),
        QString::fromUtf8("Bäckerei Müller ß ÿ\u00a0\t\x01"),
        QString::fromUtf8("Gebühr 5 € für 😀 Ā"),
        QString::fromUtf8("€"),
    };
    for (const QString& text : faelle) {
        const buchungs_text t(text);
        EXPECT_EQ(t.text(), text) << text.toStdString();
        EXPECT_EQ(t.size(), text.size()) << text.toStdString();
        EXPECT_EQ(t.isEmpty(), text.isEmpty());
        EXPECT_TRUE(t == text);
        EXPECT_FALSE(t == QString(text + QLatin1Char('x')));
        std::u16string puffer;
        EXPECT_EQ(t.ansicht(puffer), QStringView(text)) << text.toStdString();
        for (const QChar c : {QChar(u'ü'), QChar(u'€'), QChar(u'x'), QChar(u'\t')})
            EXPECT_EQ(t.contains(c), text.contains(c)) << text.toStdString();
        const buchungs_text kopie = t;
        EXPECT_TRUE(kopie == t);
    }
}

TEST(Buchungstext, BytesAlsLatin1GleichDemSelbenText) {
    const buchungs_text bytes = buchungs_text::aus_latin1(QByteArrayView("M\xfcller \xdf"));
    EXPECT_EQ(bytes.text(), QString::fromUtf8("Müller ß"));
    EXPECT_TRUE(bytes == buchungs_text(QString::fromUtf8("Müller ß")));
    EXPECT_TRUE(buchungs_text::aus_latin1(QByteArrayView()).isEmpty());
    // An empty text reads as a null text, as an empty field always did.
    EXPECT_TRUE(buchungs_text(QStringLiteral("")).text().isNull());
}

TEST(Buchungstext, MacRomanBytesWieIhrText) {
    for (const QByteArray& bytes : {QByteArray("B\x8a" "cker M\x9fller \xa7"), QByteArray("5 \xdb f\x9fr \xd2" "a\xd3"),
                                    QByteArray("\xf0"), QByteArray(),
                                    // Longer than sixteen bytes, with letters above 127 early, late and not at all.
                                    QByteArray("\x80pfel und Birnen vom Markt GmbH IBAN DE12 M\x9f" "ller"),
                                    QByteArray("Kartenzahlung girocard REWE Markt 0123456789 Ref 4711"),
                                    QByteArray("Kartenzahlung girocard REWE Markt 0123456789 \xdb 5,00")}) {
        const buchungs_text t = buchungs_text::aus_macroman(bytes);
        EXPECT_EQ(t.text(), zeichensaetze::von_macroman(bytes)) << bytes.toStdString();
        EXPECT_TRUE(t == buchungs_text(zeichensaetze::von_macroman(bytes))) << bytes.toStdString();
    }
}
