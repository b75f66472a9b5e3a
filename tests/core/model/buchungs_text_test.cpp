// The booking text: one byte a character for Latin-1, UTF-16 otherwise; it reads as the text it got.
#include "core/model/buchungs_text.h"
#include "core/base/zeichensaetze.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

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

namespace {

// Room handed out as a load's range would; given back, it is overwritten first, so a text still
// reading it shows.
class Probeplatz final : public buchungs_text::Textplatz {
public:
    explicit Probeplatz(qsizetype versatz = 0) : versatz_(versatz) {}
    Probeplatz(const Probeplatz&) = delete;
    Probeplatz& operator=(const Probeplatz&) = delete;
    ~Probeplatz() { zurueckgeben(); }
    char* nehmen(qsizetype anzahl) override {
        bloecke_.emplace_back(static_cast<std::size_t>(anzahl + versatz_), '\0');
        return bloecke_.back().data() + versatz_;
    }
    bool enthaelt(const char* p) const {
        return std::any_of(bloecke_.begin(), bloecke_.end(), [p](const std::string& b) {
            return p >= b.data() && p < b.data() + b.size();
        });
    }
    void zurueckgeben() {
        for (std::string& b : bloecke_)
            std::fill(b.begin(), b.end(), '\xAA');
        bloecke_.clear();
    }

private:
    qsizetype versatz_;
    std::vector<std::string> bloecke_;
};

void pruefe(const buchungs_text& t, const QString& erwartet, const char* wie) {
    SCOPED_TRACE(std::string(wie) + ", " + std::to_string(erwartet.size()) + " Zeichen");
    ASSERT_EQ(t.text(), erwartet);
    EXPECT_EQ(t.size(), erwartet.size());
    EXPECT_EQ(t.isEmpty(), erwartet.isEmpty());
    EXPECT_TRUE(t == erwartet);
    EXPECT_TRUE(t == buchungs_text(erwartet));
    EXPECT_FALSE(t == QString(erwartet + QLatin1Char('x')));
    std::u16string puffer;
    const QStringView ansicht = t.ansicht(puffer);
    EXPECT_EQ(ansicht, QStringView(erwartet));
    QByteArrayView bytes;
    const bool latin1 = !erwartet.isEmpty() &&
                        std::all_of(erwartet.begin(), erwartet.end(), [](QChar c) { return c.unicode() < 0x100; });
    ASSERT_EQ(t.latin1(bytes), latin1);
    if (latin1) {
        EXPECT_EQ(bytes, erwartet.toLatin1());
    }
    // A UTF-16 text is viewed where it lies, on even addresses.
    if (!latin1 && !erwartet.isEmpty()) {
        EXPECT_NE(ansicht.utf16(), puffer.data());
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(ansicht.utf16()) % alignof(char16_t), 0u);
    }
}

} // namespace

// Every form a text takes (none, one byte a character, UTF-16, each side of the length that
// needs more room) made on the heap and in a range's room, copied and moved out of that room
// before it is given back, and assigned to itself.
TEST(Buchungstext, FormenImBereichKopiertVerschobenUndSichSelbstZugewiesen) {
    const auto latin1 = [](qsizetype n) {
        QString s(n, QLatin1Char('a'));
        if (n > 1) s[n - 1] = QChar(0xFC);
        return s;
    };
    const auto utf16 = [](qsizetype n) {
        QString s(n, QChar(0xE4));
        s[0] = QChar(0x20AC);
        return s;
    };
    std::vector<QString> faelle = {QString(), QStringLiteral("x"), QString(QChar(0xFF)), QString(QChar(0x20AC)),
                                   QString::fromUtf8("😀")};
    for (const qsizetype n : {254, 255, 256, 1000})
        faelle.push_back(latin1(n));
    for (const qsizetype n : {65534, 65535, 65536})
        faelle.push_back(utf16(n));

    for (const qsizetype versatz : {0, 1}) {
        SCOPED_TRACE(versatz ? "Raum auf ungerader Adresse" : "Raum ausgerichtet");
        std::vector<buchungs_text> kopien, verschobene;
        std::vector<buchungs_text> zugewiesene(faelle.size(), buchungs_text(QStringLiteral("alt")));
        std::vector<buchungs_text> ueberschriebene;
        {
            Probeplatz platz(versatz);
            std::vector<buchungs_text> im_platz(faelle.size());
            for (std::size_t i = 0; i < faelle.size(); ++i) {
                const QString& e = faelle[i];
                buchungs_text& t = im_platz[i];
                if (e.isEmpty() || e.front().unicode() < 0x100) {
                    const QByteArray bytes = e.toLatin1();
                    buchungs_text::aus_latin1(t, bytes, &platz);
                    QByteArrayView b;
                    if (!e.isEmpty() && t.latin1(b)) {
                        EXPECT_EQ(platz.enthaelt(b.data()), versatz == 0);
                    }
                    buchungs_text::aus_latin1(t, bytes, &platz);  // over a text in the room
                } else {
                    t = e;
                }
                pruefe(t, e, "im Bereich");
                buchungs_text& selbe = t;
                t = selbe;
                t = std::move(selbe);
                pruefe(t, e, "sich selbst zugewiesen");
                kopien.push_back(t);
                EXPECT_TRUE(t == kopien.back());
                zugewiesene[i] = t;
                buchungs_text v = t;
                verschobene.push_back(std::move(v));
                pruefe(v, QString(), "verschoben");
                ueberschriebene.emplace_back(QStringLiteral("vorher"));
                buchungs_text::aus_latin1(ueberschriebene.back(), "im Platz", &platz);
                ueberschriebene.back() = std::move(t);
            }
        }
        EXPECT_TRUE(kopien[1] == buchungs_text::aus_latin1("x"));
        EXPECT_FALSE(kopien[1] == kopien[0]);
        EXPECT_FALSE(kopien[5] == kopien[6]);
        EXPECT_FALSE(kopien[9] == kopien[10]);
        for (std::size_t i = 0; i < faelle.size(); ++i) {
            pruefe(kopien[i], faelle[i], "Kopie");
            pruefe(verschobene[i], faelle[i], "verschoben");
            pruefe(zugewiesene[i], faelle[i], "zugewiesen");
            pruefe(ueberschriebene[i], faelle[i], "aus dem Bereich verschoben");
        }
    }
}

// MacRoman bytes in a range's room: a text within Latin-1 lies there, one beyond keeps UTF-16
// in a block of its own; both outlive the room.
TEST(Buchungstext, MacRomanImBereich) {
    buchungs_text ein_byte, utf16;
    const QByteArray lang = QByteArray(300, 'a') + "\x8a";
    {
        Probeplatz platz;
        buchungs_text::aus_macroman(ein_byte, lang, &platz);
        buchungs_text::aus_macroman(utf16, lang + "\xdb", &platz);
        QByteArrayView b;
        ASSERT_TRUE(ein_byte.latin1(b));
        EXPECT_TRUE(platz.enthaelt(b.data()));
        EXPECT_FALSE(utf16.latin1(b));
        ein_byte = buchungs_text(ein_byte);
    }
    EXPECT_EQ(ein_byte.text(), zeichensaetze::von_macroman(lang));
    EXPECT_EQ(utf16.text(), zeichensaetze::von_macroman(lang + "\xdb"));
}
