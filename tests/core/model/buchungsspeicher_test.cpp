// Booking records made in one reserved range, and the counted handle of a record.
#include "core/model/buchungsspeicher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(Buchungsspeicher, DatensaetzeUeberlebenDenSpeicherUndSeineSchaetzung) {
    // Room for 3 expected, the others from further pieces; or room for all in one piece of
    // many blocks.
    for (const std::size_t schaetzung : {3, 5000}) {
        SCOPED_TRACE(schaetzung);
        const std::size_t vorher = buchungsspeicher::Bereich::lebende();
        std::vector<buchungs_zeiger> datensaetze;
        const buchungsspeicher::Bereich* bereich = nullptr;
        const QByteArray lang(70000, 'x'); // more than a block of the range
        {
            const buchungsspeicher::Speicher speicher(schaetzung);
            bereich = static_cast<const buchungsspeicher::Bereich*>(speicher.textplatz());
            for (int i = 0; i < 5000; ++i) {
                auto d = speicher.neu();
                d->datum = 20240101 + i;
                if (i == 2500)
                    buchungs_text::aus_latin1(d->e_text, lang, speicher.textplatz());
                else
                    d->e_text = QString::number(i);
                datensaetze.push_back(std::move(d));
            }
        }
        EXPECT_EQ(buchungsspeicher::Bereich::lebende(), vorher + 1);
        constexpr std::uintptr_t block = buchungsspeicher::Bereich::k_block;
        for (int i = 0; i < 5000; ++i) {
            const index_datum& d = *datensaetze[static_cast<std::size_t>(i)];
            ASSERT_EQ(d.datum, 20240101 + i);
            ASSERT_EQ(d.e_text, i == 2500 ? QString::fromLatin1(lang) : QString::number(i));
            const auto adresse = reinterpret_cast<std::uintptr_t>(&d);
            ASSERT_EQ(adresse % alignof(index_datum), 0u);
            // Behind its block's head, within its block, and named by it.
            ASSERT_GE(adresse % block, buchungsspeicher::Bereich::k_kopf);
            ASSERT_LE(adresse % block + sizeof(index_datum), block);
            ASSERT_EQ(buchungsspeicher::Bereich::von(&d), bereich);
            ASSERT_TRUE(d.zaehler.im_bereich());
        }
        // A copy of a handle keeps its record, and the record its range; the last handle ends both.
        buchungs_zeiger kopie = datensaetze[4999];
        datensaetze.clear();
        EXPECT_EQ(buchungsspeicher::Bereich::lebende(), vorher + 1);
        EXPECT_EQ(kopie->e_text, QStringLiteral("4999"));
        EXPECT_EQ(kopie->zaehler.anzahl(), 1u);
        kopie.reset();
        EXPECT_EQ(buchungsspeicher::Bereich::lebende(), vorher);
    }
}

// Texts read into the range of the records lie beside them; a copy or a move of such a text
// has bytes of its own and outlives the range.
TEST(Buchungsspeicher, TexteImBereichUndIhreKopien) {
    std::vector<buchungs_text> kopien;
    buchungs_text verschoben;
    {
        const buchungsspeicher::Speicher speicher(2);
        std::vector<buchungs_zeiger> datensaetze;
        for (int i = 0; i < 300; ++i) {
            auto d = speicher.neu();
            const QByteArray bytes = "Kartenzahlung " + QByteArray::number(i);
            if (i % 2 == 0)
                buchungs_text::aus_latin1(d->e_text, bytes, speicher.textplatz());
            else  // MacRoman ß and ö, and a dash beyond Latin-1 every tenth
                buchungs_text::aus_macroman(d->e_text, bytes + (i % 10 == 1 ? " \xD0" : " Gr\xA7\x9A" "e"),
                                            speicher.textplatz());
            datensaetze.push_back(std::move(d));
        }
        EXPECT_EQ(datensaetze[0]->e_text, QStringLiteral("Kartenzahlung 0"));
        EXPECT_EQ(datensaetze[1]->e_text, QString::fromUtf8("Kartenzahlung 1 –"));
        EXPECT_EQ(datensaetze[3]->e_text, QString::fromUtf8("Kartenzahlung 3 Grßöe"));
        const index_datum kopie = *datensaetze[1];
        EXPECT_EQ(kopie.e_text, datensaetze[1]->e_text);
        for (const auto& d : datensaetze)
            kopien.push_back(d->e_text);
        verschoben = std::move(datensaetze[2]->e_text);
    }
    EXPECT_EQ(kopien[299], QString::fromUtf8("Kartenzahlung 299 Grßöe"));
    EXPECT_EQ(kopien[298].text(), QStringLiteral("Kartenzahlung 298"));
    EXPECT_EQ(verschoben, QStringLiteral("Kartenzahlung 2"));
}

static_assert(sizeof(buchungs_zeiger) == sizeof(void*));

// A record copied into a new one or into a local starts without handles; an assignment
// between records leaves both counts and the range mark where they were.
TEST(Buchungszeiger, KopieEinesDatensatzesZaehltFuerSich) {
    const buchungsspeicher::Speicher speicher(1);
    for (const buchungs_zeiger& quelle : {neue_buchung(), speicher.neu()}) {
        const bool im_bereich = quelle->zaehler.im_bereich();
        const buchungs_zeiger zweiter = quelle;
        quelle->datum = 20240102;
        const buchungs_zeiger kopie = neue_buchung(*quelle);
        index_datum lokal = *quelle;
        EXPECT_EQ(kopie->datum, 20240102);
        EXPECT_EQ(kopie->zaehler.anzahl(), 1u);
        EXPECT_FALSE(kopie->zaehler.im_bereich());
        EXPECT_EQ(lokal.zaehler.anzahl(), 0u);
        EXPECT_FALSE(lokal.zaehler.im_bereich());
        lokal.datum = 20240103;
        *quelle = lokal;
        *kopie = *quelle;
        *quelle = std::move(*kopie);
        EXPECT_EQ(kopie->datum, 20240103);
        EXPECT_EQ(quelle->zaehler.anzahl(), 2u);
        EXPECT_EQ(quelle->zaehler.im_bereich(), im_bereich);
        EXPECT_EQ(kopie->zaehler.anzahl(), 1u);
        EXPECT_FALSE(kopie->zaehler.im_bereich());
    }
}

// Three records of a range and the load's Speicher, ended in every kind of order and by every
// way a handle lets go: the range is given back once, right after the last of them.
TEST(Buchungszeiger, LetzterHandleGibtDenBereichEinmalZurueck) {
    // S: the Speicher ends; a digit: the last handle of that record lets go.
    for (const std::string folge : {"S012", "012S", "210S", "2S10", "1S02", "S120"}) {
        SCOPED_TRACE(folge);
        const std::size_t vorher = buchungsspeicher::Bereich::lebende();
        auto speicher = std::make_unique<buchungsspeicher::Speicher>(2);
        std::vector<buchungs_zeiger> datensaetze;
        for (int i = 0; i < 3; ++i)
            datensaetze.push_back(speicher->neu());
        // A second handle on each, let go first: only the last one ends the record.
        std::vector<buchungs_zeiger> zweite = datensaetze;
        zweite.clear();
        for (std::size_t schritt = 0; schritt < folge.size(); ++schritt) {
            EXPECT_EQ(buchungsspeicher::Bereich::lebende(), vorher + 1);
            if (folge[schritt] == 'S') {
                speicher.reset();
                continue;
            }
            buchungs_zeiger& d = datensaetze[static_cast<std::size_t>(folge[schritt] - '0')];
            buchungs_zeiger leer;
            switch (schritt % 4) {
            case 0: d.reset(); break;
            case 1: d = nullptr; break;
            case 2: d = neue_buchung(); break;
            default: d = std::move(leer); break;
            }
        }
        EXPECT_EQ(buchungsspeicher::Bereich::lebende(), vorher);
    }
}

TEST(Buchungszeiger, SelbstzuweisungVerschiebenUndVergleich) {
    const buchungsspeicher::Speicher speicher(1);
    for (buchungs_zeiger a : {neue_buchung(), speicher.neu()}) {
        const index_datum* d = a.get();
        buchungs_zeiger& selbst = a;
        a = selbst;
        a = std::move(selbst);
        EXPECT_EQ(a.get(), d);
        EXPECT_EQ(d->zaehler.anzahl(), 2u);  // a and the list's element

        buchungs_zeiger b = std::move(a);
        EXPECT_FALSE(a);
        EXPECT_TRUE(a == nullptr);
        EXPECT_EQ(b.get(), d);
        buchungs_zeiger c = neue_buchung();
        const buchungs_zeiger alt_c = c;
        c = std::move(b);  // c lets its record go, b is left empty
        EXPECT_EQ(alt_c->zaehler.anzahl(), 1u);
        EXPECT_FALSE(b);
        EXPECT_EQ(c.get(), d);
        EXPECT_EQ(d->zaehler.anzahl(), 2u);

        buchungs_zeiger e = alt_c;
        swap(c, e);
        EXPECT_EQ(e.get(), d);
        EXPECT_TRUE(c == alt_c);
        EXPECT_TRUE(e != c);
        EXPECT_TRUE(nullptr != e);
        EXPECT_EQ(alt_c->zaehler.anzahl(), 2u);
        EXPECT_EQ(d->zaehler.anzahl(), 2u);
    }
}

} // namespace
