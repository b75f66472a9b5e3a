// The base-data line "G" of the year file.
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/model/daten_wandlung_zustand.h"
#include "jahr_fixture.h"

#include <QStringList>
#include "support/steuerzeichen.h"

namespace {

namespace KD = Konstanten_definitionen;
using steuerzeichen::k_tab;

// Pins today to 15 March 2024, so that 2000, 2001 and 2023 count as past years and 2024 as the
// running one. The settings live in static members of Felder_dim and the tests change some of
// them, so they are set anew before each test.
struct Grunddaten : jahr_fixture::Test {
    void SetUp() override {
        jahr_fixture::Test::SetUp();
        daten_wandlung::zustand_zuruecksetzen();
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->init(QStringLiteral("20240315"));
        Felder_dim::aktuelles_jahr = QStringLiteral("2024");
        Felder_dim::e_landes_waehrung = QStringLiteral("EUR");
        // The blanks belong to the value: a household read with "DM" or an empty currency field is
        // expected to get exactly " DM ".
        Felder_dim::e_ex_eurowaehrung = QStringLiteral(" DM ");
        Felder_dim::passwort_ergebnis = QStringLiteral("geheim");
    }
    std::unique_ptr<KAVELO_daten> jahr(int j) {
        auto d = jahr_fixture::neues_jahr(2, 2, j);
        d->datei_name = QStringLiteral("/daten/KAVELO") + QString::number(j);
        return d;
    }
    static QString zeile(const QStringList& felder) {
        QString t;
        // The last field gets its TAB too, so 18 fields make 18 TABs, which is how the written
        // line ends before its blank fill.
        for (const QString& f : felder)
            t += f + k_tab;
        return t;
    }
};

TEST_F(Grunddaten, SchreibenVergangenesJahr) {
    auto d = jahr(2000);
    // Written in hexadecimal: 20000528 is 1312F10. The next booking number (255 gives FF) and the
    // next share number (16 gives 10) are written the same way, while the year and the data
    // version stay decimal.
    d->aktuelles_datum = 20000528;
    d->typanz_haus = 3;
    d->typanz_konto = 2;
    d->haus_nummer = 4;
    d->konto_nummer = 3;
    d->naechste_buchungsnr = 255;
    d->daten_version = 103;
    d->naechste_aktien_nr = 16;
    const QString text = d->uebernehme_grunddaten();
    const QString felder = zeile({"G", "1312F10", "2000", "3", "2", "4", "3", "FF", "EUR", "103", "MAC",
                                  "geheim", "", "", "", "", "10", "300"});
    EXPECT_EQ(text, felder + QString(512 - felder.size(), QLatin1Char(' ')));
    EXPECT_EQ(d->grunddaten.at(1), QStringLiteral("1312F10"));
    EXPECT_EQ(d->grunddaten.at(17), QStringLiteral("300"));
}

TEST_F(Grunddaten, KalenderjahrBeginntMitEinstellungsblock) {
    auto d = jahr(2024);
    const QString text = d->uebernehme_grunddaten();
    EXPECT_TRUE(text.startsWith(QStringLiteral("I") + k_tab + QChar(8)));
    // In the running year the settings block stands in front, and the base line follows a carriage
    // return. g points at that return, so g + 1 is the "G" and the 512 characters are counted from
    // there.
    const qsizetype g = text.indexOf(QStringLiteral("\rG\t"));
    ASSERT_GT(g, 0);
    EXPECT_EQ(text.mid(g + 1).size(), 512);
}

TEST_F(Grunddaten, FuellungNurUnter255Zeichen) {
    auto d = jahr(2000);
    d->grunddaten = QStringList(18, QString());
    // 18 fields: the blank fill depends on the line length.
    Felder_dim::passwort_ergebnis = QString(200, QLatin1Char('x'));
    const QString kurz = d->uebernehme_grunddaten();
    const qsizetype ohne = kurz.trimmed().size() + 1; // the TAB of field 17
    // Sizes the password so that the line without its fill has exactly 254 characters. If ohne
    // were 250 for 200 characters, the password would need 200 + 254 - 250 = 204. One more
    // character makes 255, and the line then stays unfilled.
    Felder_dim::passwort_ergebnis = QString(200 + 254 - static_cast<int>(ohne), QLatin1Char('x'));
    EXPECT_EQ(d->uebernehme_grunddaten().size(), 512);
    Felder_dim::passwort_ergebnis += QLatin1Char('x');
    EXPECT_EQ(d->uebernehme_grunddaten().size(), 255);
}

TEST_F(Grunddaten, VersionsregelUndRechner) {
    auto d = jahr(2000);
    d->daten_version = 102;
    d->daten_von_computer = 1;
    Felder_dim::kavelo_30_flag = true;
    const QString text = d->uebernehme_grunddaten();
    EXPECT_TRUE(text.contains(QStringLiteral("\t103\tPC\t")));
    // With kavelo_30_flag set, version 102 goes out as 103, but only in the text; the member keeps
    // 102.
    EXPECT_EQ(d->daten_version, 102);
    // The text holds "PC". Reading it leaves the computer mark alone, so the odd value 7 survives.
    d->daten_von_computer = 7;
    d->hole_grunddaten(text);
    EXPECT_EQ(d->daten_von_computer, 7);
}

TEST_F(Grunddaten, LesenEinerZeile) {
    auto d = jahr(2000);
    d->hole_grunddaten(zeile({"G", "1312F10", "2000", "3", "2", "4", "3", "FF", "EUR", "103", "MAC", "x", "",
                              "", "", "", "10", "300"}) +
                       QString(100, QLatin1Char(' ')));
    EXPECT_EQ(d->letztes_datum, 20000528);
    EXPECT_EQ(d->letzter_monat, 5);
    EXPECT_EQ(d->gueltiges_jahr, 2000);
    // The lower bound is the year times 10000, a day before any real date; the upper bound is 31
    // December.
    EXPECT_EQ(d->min_datum, 20000000);
    EXPECT_EQ(d->max_datum, 20001231);
    // The counts are those of the rebuilt position index.
    EXPECT_EQ(d->typanz_haus, 3);
    EXPECT_EQ(d->typanz_konto, 2);
    EXPECT_EQ(d->haus_nummer, 4);
    EXPECT_EQ(d->konto_nummer, 3);
    EXPECT_EQ(d->naechste_buchungsnr, 255);
    EXPECT_EQ(d->haushalts_waehrung, QStringLiteral("EUR"));
    EXPECT_EQ(d->naechste_aktien_nr, 16);
    EXPECT_EQ(d->daten_von_computer, 0);
    EXPECT_EQ(d->grunddaten.size(), 20);
    // A past year: current date, day number and month at the year's end.
    EXPECT_EQ(d->aktuelles_datum, 20001231);
    // Days are counted in months of 30, so 31 December is day 360, the last index of a table with
    // 361 entries.
    EXPECT_EQ(d->aktuelles_jul_datum, 360);
    EXPECT_EQ(d->aktueller_monat, 12);
    EXPECT_FALSE(Felder_dim::kavelo_30_flag);
    EXPECT_FALSE(Felder_dim::daten_aender_flag);
}

TEST_F(Grunddaten, JahrDatumWaehrungUndMarken) {
    struct Fall {
        QString waehrung;
        QString erwartet;
    };
    // "0" is read as EUR, while "DM" and an empty field both give the former currency with its
    // blanks.
    for (const Fall& f : {Fall{"EUR", "EUR"}, Fall{"0", "EUR"}, Fall{"DM", " DM "}, Fall{"", " DM "}}) {
        auto d = jahr(2023);
        d->hole_grunddaten(zeile({"G", "0", "1989", "0", "0", "0", "0", "0", f.waehrung, "103"}));
        // The 1989 in the line is not taken over; the year stays the one the object was made for.
        EXPECT_EQ(d->gueltiges_jahr, 2023);
        EXPECT_EQ(d->haushalts_waehrung, f.erwartet) << f.waehrung.toStdString();
    }

    auto d = jahr(2024);
    d->aktuelles_datum = 20240315;
    d->hole_grunddaten(zeile({"G", "134FF21", "2024", "0", "0", "0", "0", "0", "EUR", "102"})); // 20250401
    // 1 April 2025 lies outside 2024 and is cut back to the year's last day. The current month
    // becomes 12 although aktuelles_datum stays in March.
    EXPECT_EQ(d->letztes_datum, 20241231);
    EXPECT_EQ(d->aktueller_monat, 12);
    EXPECT_EQ(d->aktuelles_datum, 20240315);
    EXPECT_TRUE(Felder_dim::daten_aender_flag);
    EXPECT_FALSE(Felder_dim::kavelo_30_flag); // the line ends after field 9

    d->hole_grunddaten(zeile(
        {"G", "0", "2024", "0", "0", "0", "0", "0", "EUR", "103", "MAC", "", "", "", "", "", "0", "200"}));
    EXPECT_TRUE(Felder_dim::kavelo_30_flag);

    // The flag is static and was just set by the read above, so it must be cleared before the next
    // case can show anything.
    Felder_dim::kavelo_30_flag = false;
    auto alt = jahr(2000);
    alt->hole_grunddaten(zeile(
        {"G", "0", "2000", "0", "0", "0", "0", "0", "EUR", "103", "MAC", "", "", "", "", "", "0", "300"}));
    EXPECT_FALSE(Felder_dim::kavelo_30_flag);

    // Read only up to a NUL character.
    auto n = jahr(2000);
    n->naechste_aktien_nr = 5;
    n->haus_nummer = 5;
    n->hole_grunddaten(zeile({"G", "0", "2000", "1"}) + QChar(0) + zeile({"9", "9"}));
    // Field 5 would be the second "9" behind the NUL. It counts as absent and gives 0, not 9,
    // while the share number in field 16 is not reached and keeps its 5.
    EXPECT_EQ(n->haus_nummer, 0);
    EXPECT_EQ(n->naechste_aktien_nr, 5);
}

TEST_F(Grunddaten, LeereFeldlisteUndAlterSatz) {
    auto d = jahr(2023);
    d->grunddaten = QStringList(18, QString());
    // An empty text makes the method read the field list already in the object, here 18 empty
    // fields: numbers become 0, and the year stays that of the object.
    d->hole_grunddaten(QString());
    EXPECT_EQ(d->gueltiges_jahr, 2023);
    EXPECT_EQ(d->haus_nummer, 0);
    EXPECT_EQ(d->naechste_buchungsnr, 0);
    EXPECT_EQ(d->haushalts_waehrung, QStringLiteral(" DM "));

    // Old fixed-width record of 2001.
    QString satz(130, QLatin1Char(' '));
    // Every replacement is as long as the span it replaces; a shorter or longer one would shift
    // all columns behind it. The date is hexadecimal here as well.
    satz.replace(1, 8, QStringLiteral("0131561B")); // 20010523
    satz.replace(17, 40, QStringLiteral("pw").leftJustified(40, QLatin1Char(' ')));
    satz.replace(57, 4, QStringLiteral("0005"));
    satz.replace(61, 4, QStringLiteral("0003"));
    satz.replace(81, 4, QStringLiteral("0006"));
    satz.replace(85, 4, QStringLiteral("0004"));
    satz.replace(93, 8, QStringLiteral("00000010"));
    satz.replace(101, 3, QStringLiteral("102"));
    satz.replace(104, 3, QStringLiteral("MAC"));
    satz.replace(109, 2, QStringLiteral("0 "));
    satz.replace(119, 4, QStringLiteral("2001"));
    auto a = jahr(2001);
    a->naechste_aktien_nr = 9;
    a->grunddaten_satz = satz;
    KD::euro_flag = true;
    a->wandele_grunddaten();
    // 17 fields end with index 16, the share number. It is therefore read from the converted list,
    // and 0 replaces the 9 set above.
    EXPECT_EQ(a->grunddaten.size(), 17);
    EXPECT_EQ(a->grunddaten.at(8), QStringLiteral("EUR"));
    EXPECT_EQ(a->daten_von_computer, 0);
    a->hole_grunddaten(QString());
    EXPECT_EQ(a->letztes_datum, 20010523);
    EXPECT_EQ(a->gueltiges_jahr, 2001);
    EXPECT_EQ(a->haus_nummer, 6);
    EXPECT_EQ(a->konto_nummer, 4);
    EXPECT_EQ(a->naechste_buchungsnr, 16);
    EXPECT_EQ(a->daten_version, 102);
    EXPECT_EQ(a->naechste_aktien_nr, 0);
}

} // namespace
