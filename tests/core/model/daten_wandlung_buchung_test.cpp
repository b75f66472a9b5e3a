// The record text of bookings and standing orders.
#include "core/model/daten_wandlung_buchung.h"

#include "core/base/zeichensaetze.h"
#include "core/model/buchungssatz_felder.h"
#include "core/model/daten_wandlung.h"
#include "core/model/jahresdatei_pruefung.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include "support/steuerzeichen.h"

namespace {

namespace DW = daten_wandlung;
namespace B = buchungssatz;
using steuerzeichen::k_tab;
using steuerzeichen::k_soh;

// Every field, the last one too, is closed by a tab before the end mark, so 28 fields give 28 tabs
// and one k_soh.
QString zeile(const QStringList& felder) {
    QString t;
    for (const QString& f : felder)
        t += f + k_tab;
    return t + k_soh;
}

// The base booking of these tests. It leaves nutzer and vorzeichen unset and fills all four
// currencies, though only two amounts are other than zero.
index_datum miete(std::int64_t nummer) {
    index_datum d;
    d.datum = 20000528;
    d.datensatz_nummer = nummer;
    d.haushaltstyp = 3;
    d.q_konto = 1;
    d.e_text = QStringLiteral("Miete");
    d.betraege = {500.0, 500.0, 0.0, 0.0};
    d.waehrung = QStringList(4, QStringLiteral("EUR"));
    return d;
}

TEST(Buchungssatz, BeispielzeileByteFuerByte) {
    const index_datum d = miete(200014900001);
    // The 28 fields in order. The first amount and currency are fields 8 and 9, the other three
    // pairs follow only from field 21 on. 500.00 is +21F400: two decimals, 1F4 = 500, then 00. A
    // zero amount is a bare 0, and field 27 is 1 although miete() sets no nutzer.
    const QString erwartet = zeile({"20000528", "200014900001",
                                    "3",        "0",
                                    "1",        "0",
                                    "Miete",    "+21F400",
                                    "EUR",      "0",
                                    "0",        "0",
                                    "0",        "0",
                                    "0",        "0",
                                    "0",        "",
                                    "",         "",
                                    "+21F400",  "EUR",
                                    "0",        "EUR",
                                    "0",        "EUR",
                                    "1",        ""});
    EXPECT_EQ(DW::wandele_daten_postendaten_out(&d), erwartet);
    EXPECT_EQ(DW::wandele_daten_postendaten_out(nullptr), QString());
}

TEST(Buchungssatz, HinUndZurueck) {
    index_datum d = miete(200014900001);
    d.unter_typ = 2;
    d.z_konto = 4;
    // The amounts are written with two decimals, so 1.234 must come back as 1.23; the spaces
    // around DM must survive.
    d.betraege = {1.234, -2.5, 3.0, 4.0};
    d.waehrung = QStringList{"EUR", "USD", "CHF", " DM "};
    d.vorzeichen = -1;
    d.zinsbuchungsflag = 1;
    d.kontroll_flag = 3;
    d.computer = 1;
    d.export_steuerung = 2;
    d.externes_konto = 5;
    d.e_aktien_daten = QStringLiteral("10") + QChar(7) + QStringLiteral("12.5") + QChar(7);
    d.steuer_index = QStringLiteral("3");
    d.belgeg_nr = QStringLiteral("B-17");
    d.e_auto_daten = QStringLiteral("100") + QChar(7) + "1" + QChar(7) + "10" + QChar(7) + "0" + QChar(7);
    // record_nr and daten_gueltig are no part of the line; they are set here to show that the
    // record read back has them at 0 and false.
    d.record_nr = 9;
    d.daten_gueltig = true;

    const auto r = DW::wandele_daten_postendaten_in(DW::wandele_daten_postendaten_out(&d));
    EXPECT_EQ(r->datum, d.datum);
    EXPECT_EQ(r->datensatz_nummer, d.datensatz_nummer);
    EXPECT_EQ(r->haushaltstyp, 3);
    EXPECT_EQ(r->unter_typ, 2);
    EXPECT_EQ(r->q_konto, 1);
    EXPECT_EQ(r->z_konto, 4);
    EXPECT_EQ(r->e_text, QStringLiteral("Miete"));
    EXPECT_EQ(r->betraege, (std::array<double, 4>{1.23, -2.5, 3.0, 4.0}));
    EXPECT_EQ(r->waehrung, d.waehrung);
    EXPECT_EQ(r->vorzeichen, -1);
    EXPECT_EQ(r->zinsbuchungsflag, 1);
    EXPECT_FALSE(r->dauer_auftrags_flag);
    EXPECT_EQ(r->kontroll_flag, 3);
    EXPECT_EQ(r->computer, 1);
    EXPECT_EQ(r->export_steuerung, 2);
    EXPECT_EQ(r->externes_konto, 5);
    EXPECT_EQ(r->e_aktien_daten, d.e_aktien_daten);
    EXPECT_EQ(r->steuer_index, d.steuer_index);
    EXPECT_EQ(r->belgeg_nr, d.belgeg_nr);
    EXPECT_EQ(r->nutzer, 1);
    EXPECT_EQ(r->e_auto_daten, d.e_auto_daten);
    // The reader derives both values from the car data 100, 1, 10, 0: 100 * 1.60934 = 160.934,
    // miles turned into kilometres, while the 10 passes through unchanged.
    EXPECT_DOUBLE_EQ(r->z_km, 160.934);
    EXPECT_DOUBLE_EQ(r->z_liter, 10.0);
    EXPECT_EQ(r->record_nr, 0);
    EXPECT_FALSE(r->daten_gueltig);

    // A leading B and tab are skipped, so the text with the record letter reads like the one
    // without it.
    const auto mit_b =
        DW::wandele_daten_postendaten_in(QStringLiteral("B") + k_tab + DW::wandele_daten_postendaten_out(&d));
    EXPECT_EQ(DW::wandele_daten_postendaten_out(mit_b.get()), DW::wandele_daten_postendaten_out(r.get()));
}

// Every field of the line's description, each with a value of its own: read through each road
// and written again, the line comes back byte for byte; the check takes it. A field the writer
// or a reader leaves out, or this table lacks, fails here.
TEST(Buchungssatz, JedesFeldDerBeschreibungHinUndZurueck) {
    const QChar bel(7);
    const struct {
        B::Feld feld;
        QString wert;
    } proben[] = {
        {B::datum, "20000528"},
        {B::nummer, "200014900001"},
        {B::haushaltstyp, "3"},
        {B::unter_typ, "2"},
        {B::q_konto, "1"},
        {B::z_konto, "4"},
        {B::text, "Miete"},
        {B::betrag, DW::double_zahl_zu_hexkommazahl(12.5, 2)},
        {B::waehrung, "EUR"},
        {B::vorzeichen, "1"},
        {B::zinsbuchung, "1"},
        {B::dauerauftrag, "1"},
        {B::wiederholung, "3"},
        {B::kontroll_flag, "2"},
        {B::computer, "1"},
        {B::export_steuerung, "2"},
        {B::externes_konto, "5"},
        {B::aktien_daten, "10" + QString(bel) + "12.5" + bel},
        {B::steuer_index, "3"},
        {B::beleg_nr, "B-17"},
        {B::betrag2, DW::double_zahl_zu_hexkommazahl(-2.5, 2)},
        {B::waehrung2, "USD"},
        {B::betrag3, DW::double_zahl_zu_hexkommazahl(3.0, 2)},
        {B::waehrung3, "CHF"},
        {B::betrag4, DW::double_zahl_zu_hexkommazahl(4.25, 2)},
        {B::waehrung4, "DKK"},
        {B::nutzer, "1"},
        {B::auto_daten, "100" + QString(bel) + "1" + bel + "10" + bel + "0" + bel},
    };
    // Ties the table to the description: with a new field the count no longer fits, and the test
    // stops until a row is added.
    ASSERT_EQ(static_cast<int>(std::size(proben)), B::k_anzahl);
    QStringList felder;
    for (std::size_t i = 0; i < std::size(proben); ++i) {
        // The field constants count from 1 and the table from 0. Each row must sit at its own
        // place, since the line is built from the order alone.
        ASSERT_EQ(proben[i].feld, static_cast<int>(i) + 1);
        felder << proben[i].wert;
    }
    const QString text = zeile(felder);
    // All sample values are ASCII, so Latin-1, MacRoman and UTF-8 give the same bytes and one
    // array serves for every comparison below.
    const QByteArray bytes = text.toLatin1();

    EXPECT_EQ(DW::wandele_daten_postendaten_out(DW::wandele_daten_postendaten_in(text).get()), text);
    using K = zeichensaetze::Dateikodierung;
    QByteArray aus_bytes;
    EXPECT_TRUE(DW::haenge_postendaten_an(aus_bytes, *DW::wandele_daten_postendaten_in(QByteArrayView(bytes), K::MacRoman)));
    EXPECT_EQ(aus_bytes, bytes);
    // The third road: the check splits the line into geprueft, and the reader works on those
    // fields. An empty message means that the line is accepted; the year 2000 handed in is that of
    // the date field.
    jahresdatei_pruefung::Buchungsfelder geprueft;
    ASSERT_EQ(jahresdatei_pruefung::zeilenfehler("D\t" + bytes, 2000, true, &geprueft), QString());
    EXPECT_EQ(geprueft.anzahl, B::k_anzahl);
    QByteArray utf8;
    DW::haenge_postendaten_utf8_an(utf8, *DW::wandele_daten_postendaten_in(geprueft, K::Utf8));
    EXPECT_EQ(utf8, bytes);
}

TEST(Buchungssatz, Buchungsnummern) {
    struct Fall {
        QString nummer;
        bool dauerauftrag;
        std::int64_t erwartet;
    };
    // Which number survives depends on the standing order flag. A plain booking keeps 200014900001
    // but 12345 becomes 0; a standing order keeps 7 but 1000000000 becomes 0. The value decides,
    // not the length: 001000000000 has twelve characters like the number that is kept and still
    // gives 0.
    const Fall faelle[] = {
        {"0", false, 0},         {"12345", false, 0},        {"7", true, 7},
        {"1000000000", true, 0}, {"001000000000", false, 0}, {"200014900001", false, 200014900001},
    };
    for (const auto& f : faelle) {
        QStringList felder(28, QString());
        // List places count from 0, so 0, 1 and 11 are fields 1, 2 and 12: date, number and
        // standing order flag.
        felder[0] = "20000528";
        felder[1] = f.nummer;
        felder[11] = f.dauerauftrag ? "1" : "0";
        const auto r = DW::wandele_daten_postendaten_in(zeile(felder));
        EXPECT_EQ(r->datensatz_nummer, f.erwartet) << f.nummer.toStdString();
        EXPECT_EQ(r->dauer_auftrags_flag, f.dauerauftrag);
    }
}

TEST(Buchungssatz, KurzeUndLeereTexte) {
    index_datum null;
    const auto leer = DW::wandele_daten_postendaten_in(DW::wandele_daten_postendaten_out(&null));
    EXPECT_EQ(leer->datum, 0);
    // A date of 0 is written blank, a booking number of 0 as 0.
    EXPECT_TRUE(DW::wandele_daten_postendaten_out(&null).startsWith(k_tab + QStringLiteral("0") + k_tab));

    // Twenty fields, no end mark.
    QStringList felder{"20000528", "200014900001",
                       "3",        "0",
                       "1",        "0",
                       "Miete",    "+21F400",
                       "EUR",      "0",
                       "0",        "0",
                       "0",        "0",
                       "0",        "0",
                       "0",        "",
                       "",         "x"};
    // The text stops without a tab after x, and the last field still counts. What is missing reads
    // as 0 or blank, yet waehrung keeps its four entries.
    const auto r = DW::wandele_daten_postendaten_in(felder.join(k_tab));
    EXPECT_EQ(r->belgeg_nr, QStringLiteral("x"));
    EXPECT_EQ(r->betraege, (std::array<double, 4>{500.0, 0.0, 0.0, 0.0}));
    EXPECT_EQ(r->waehrung, (QStringList{"EUR", "", "", ""}));
    EXPECT_EQ(r->nutzer, 0);
    EXPECT_TRUE(r->e_auto_daten.isEmpty());

    // A car data text of four characters is dropped.
    QStringList voll(28, QStringLiteral("0"));
    voll[27] = QStringLiteral("1234");
    const auto a = DW::wandele_daten_postendaten_in(zeile(voll));
    EXPECT_TRUE(a->e_auto_daten.isEmpty());
    EXPECT_EQ(a->z_km, 0.0);

    // Even an empty text gives a record to read from, not a null pointer.
    EXPECT_EQ(DW::wandele_daten_postendaten_in(QString())->datum, 0);
}

TEST(Buchungssatz, SteuerzeichenErreichenDieZeileNicht) {
    index_datum d = miete(200014900001);
    // Each control character becomes one blank, so the two between d and e leave two. A tab let
    // through would push the later fields one place on, and an end mark would stand in the middle
    // of the line.
    d.e_text = QStringLiteral("a\tb\rc\nd") + QChar(1) + QChar(8) + QStringLiteral("e");
    d.waehrung[1] = QStringLiteral("E\tR");
    const QString text = DW::wandele_daten_postendaten_out(&d);
    EXPECT_EQ(text.count(k_tab), 28);
    EXPECT_EQ(text.count(k_soh), 1);
    EXPECT_FALSE(text.contains(QChar(13)) || text.contains(QChar(10)) || text.contains(QChar(8)));
    const auto r = DW::wandele_daten_postendaten_in(text);
    EXPECT_EQ(r->e_text, QStringLiteral("a b c d  e"));
    EXPECT_EQ(r->waehrung[1], QStringLiteral("E R"));
    // nutzer is field 27, so a 1 here shows that nothing before it has shifted.
    EXPECT_EQ(r->nutzer, 1);
}

// The year file writes bookings straight as MacRoman bytes; they must be the bytes of the text.
TEST(Buchungssatz, BytesSindDerTextInMacroman) {
    struct Fall {
        const char* name;
        // A lambda without captures converts to this plain function pointer; it changes a fresh
        // miete() for its case.
        void (*aendern)(index_datum&);
    };
    const Fall faelle[] = {
        {"schlicht", [](index_datum&) {}},
        {"umlaute und steuerzeichen",
         [](index_datum& d) { d.e_text = QStringLiteral("Gebühr\tÄrger\r\n") + QChar(7) + QStringLiteral("€ß"); }},
        {"zeichen ohne macroman", [](index_datum& d) { d.e_text = QStringLiteral("Rechnung ✓ 😀 Ende"); }},
        {"daten mit trenner",
         [](index_datum& d) {
             d.e_auto_daten = QStringLiteral("12345") + QChar(7) + QStringLiteral("1") + QChar(7) + QStringLiteral("45.5");
             d.e_aktien_daten = QStringLiteral("DE0001") + QChar(7) + QChar(9) + QStringLiteral("x");
         }},
        {"grenzwerte",
         [](index_datum& d) {
             // The edges of number writing: the smallest 64-bit value, whose sign cannot be
             // flipped in 64 bits, an amount that rounds to zero, a huge one, NaN, and a currency
             // list with no entries although the line has four currency fields.
             d.datensatz_nummer = std::numeric_limits<std::int64_t>::min();
             d.datum = 0;
             d.q_konto = -7;
             d.betraege = {-0.004, 1e300, std::nan(""), -12.345};
             d.waehrung = QStringList();
         }},
    };
    for (const Fall& f : faelle) {
        index_datum d = miete(200014900001);
        f.aendern(d);
        // The function appends, so the B and tab already in the array must still lead the result.
        QByteArray bytes("B\t");
        DW::haenge_postendaten_an(bytes, d);
        EXPECT_EQ(bytes, "B\t" + zeichensaetze::nach_macroman(DW::wandele_daten_postendaten_out(&d))) << f.name;
    }
}

TEST(Buchungssatz, TextreparaturNurBeiEchtemUtf8) {
    const auto lies = [](const QString& text, bool dauerauftrag) {
        QStringList felder(28, QString());
        felder[0] = "20000528";
        felder[6] = text;
        felder[11] = dauerauftrag ? "1" : "0";
        return DW::wandele_daten_postendaten_in(zeile(felder))->e_text;
    };
    // UTF-8 "ü" read as MacRoman shows as "√º".
    const QString kaputt = QString::fromUtf8("Geb\u221A\u00BAhr");
    EXPECT_EQ(lies(kaputt, false), QString::fromUtf8("Gebühr"));
    EXPECT_EQ(lies(QString::fromUtf8("Gebühr"), false), QString::fromUtf8("Gebühr"));
    // The repair is not applied to standing orders, so the same damaged text stays as it is.
    EXPECT_EQ(lies(kaputt, true), kaputt);
    // In MacRoman the signs U+201A here and U+221A below are the bytes E2 and C3, which open a
    // UTF-8 sequence, but the x and the 2 behind them cannot continue one, so the text must stay.
    EXPECT_EQ(lies(QString::fromUtf8("Müller \u201Ax"), false), QString::fromUtf8("Müller \u201Ax"));
    EXPECT_EQ(lies(QString::fromUtf8("Wurzel \u221A2"), false), QString::fromUtf8("Wurzel \u221A2"));
}

// Every member the reader sets, as one text.
QString glieder(const index_datum& d) {
    // 17 significant digits tell any two different doubles apart, so comparing the texts compares
    // the exact values.
    QStringList t{QString::number(d.datum), QString::number(d.datensatz_nummer), QString::number(d.haushaltstyp),
                  QString::number(d.unter_typ), QString::number(d.q_konto), QString::number(d.z_konto), d.e_text,
                  QString::number(d.vorzeichen), QString::number(d.zinsbuchungsflag),
                  QString::number(d.dauer_auftrags_flag), QString::number(d.dauerauftrags_wiederholung),
                  QString::number(d.kontroll_flag), QString::number(d.computer), QString::number(d.export_steuerung),
                  QString::number(d.externes_konto), d.e_aktien_daten, d.steuer_index, d.belgeg_nr,
                  QString::number(d.nutzer), d.e_auto_daten, QString::number(d.z_km, 'g', 17),
                  QString::number(d.z_liter, 'g', 17)};
    for (std::size_t i = 0; i < 4; ++i)
        t << QString::number(d.betraege[i], 'g', 17) << d.waehrung[i];
    return t.join(QChar(0x2016));
}

TEST(Buchungssatz, BytesLesenWieDenDekodiertenText) {
    // Random record texts of number-like, text and separator bytes (also broken UTF-8 and byte
    // order marks): read from their bytes they give what the decoded line gives.
    using K = zeichensaetze::Dateikodierung;
    // The tab is listed several times so that the draws cut the lines into fields more often.
    const std::vector<QByteArray> stuecke = {
        "\t", "\t", "\t", "\t", "0", "1", "7", "12", "+2", "-3", "+21F400", "200014900001", " ", "-", "+", "A",
        "f", "G", "x", "EUR", "\x01", "\x07", "\x08", "\xC3\xA4", "\xE2\x82\xAC", "\xEF\xBB\xBF", "\x80",
        "\xFF", "\xC3", "\xA4", "\xCA", "\xF0\x9F\x98\x80", "B", "20240102", "123.5\x07" "1\x07" "40\x07" "0\x07"};
    // A fixed seed makes the same lines on each run, so a failure can be repeated.
    std::mt19937 zufall(7);
    for (const K kodierung : {K::MacRoman, K::WindowsAnsi, K::Utf8}) {
        for (int n = 0; n < 4000; ++n) {
            // Every third line starts with B and a tab, which the reader has to skip.
            QByteArray bytes = n % 3 == 0 ? QByteArray("B\t") : QByteArray();
            const int laenge = static_cast<int>(zufall() % 90);
            for (int i = 0; i < laenge; ++i)
                bytes += stuecke[zufall() % stuecke.size()];
            for (const bool reparatur : {false, true}) {
                const auto aus_bytes = DW::wandele_daten_postendaten_in(QByteArrayView(bytes), kodierung, reparatur);
                // Decoded as the year file's reader decodes it: the whole line, behind its letter.
                const QString text = zeichensaetze::dekodiere(kodierung, "D\t" + bytes);
                // mid(2) cuts the D and tab that were put in front for decoding. They keep a byte
                // order mark drawn first away from the start, where decoders may drop it.
                const auto aus_text = DW::wandele_daten_postendaten_in(QStringView(text).mid(2), reparatur);
                ASSERT_EQ(glieder(*aus_bytes), glieder(*aus_text)) << bytes.toHex(' ').toStdString();
            }
        }
        // Lines the check takes come split by it, and read the same.
        for (int n = 0; n < 2000; ++n) {
            QByteArray bytes = n % 2 ? "B\t" : "D\t";
            // Unlike the random lines above, these have all 28 fields, with a date, amounts and
            // account numbers in a form the check accepts and random pieces elsewhere.
            for (int k = 1; k <= B::k_anzahl; ++k) {
                if (k == B::datum)
                    bytes += "20240102";
                else if (k == B::betrag || k == B::betrag2 || k == B::betrag3 || k == B::betrag4)
                    bytes += n % 3 ? "+21F400" : "0";
                else if (k == B::haushaltstyp || k == B::unter_typ || k == B::q_konto || k == B::z_konto)
                    bytes += QByteArray::number(static_cast<int>(zufall() % 2001) - 1000);
                else
                    for (int i = static_cast<int>(zufall() % 4); i > 0; --i) {
                        const QByteArray& stueck = stuecke[zufall() % stuecke.size()];
                        // A tab or end mark inside a field would change the number of fields, so
                        // such pieces are left out.
                        if (!stueck.contains('\t') && !stueck.contains('\x01')) bytes += stueck;
                    }
                bytes += '\t';
            }
            bytes += '\x01';
            jahresdatei_pruefung::Buchungsfelder felder;
            ASSERT_EQ(jahresdatei_pruefung::zeilenfehler(bytes, 2024, true, &felder), QString());
            // Reads from the fields the check has split, not from the bytes again; here and in the
            // text call the repair argument is left out.
            const auto aus_feldern = DW::wandele_daten_postendaten_in(felder, kodierung);
            const QString text = zeichensaetze::dekodiere(kodierung, bytes);
            const auto aus_text = DW::wandele_daten_postendaten_in(QStringView(text).mid(2));
            ASSERT_EQ(glieder(*aus_feldern), glieder(*aus_text)) << bytes.toHex(' ').toStdString();
        }
    }
}

} // namespace
