// The booking list as paged fixed-width text: column widths by width code, the heading,
// right-aligned amounts, page frames, and the file written whole or not at all.
#include "core/listings/listbox_ausgabe.h"

#include "core/app/programmzustand.h"
#include "core/base/dateizugriff.h"
#include "core/base/felder_dim.h"
#include "core/base/zeichensaetze.h"
#include "support/meldungen_fake.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QStringList k_koepfe{"Datum", "Haushaltsposten", "Unterposten", "Quellkonto", "Zielkonto", "Text", "Betrag", ""};

QStringList reihe(int n)
{
    return {QStringLiteral("%1.03.2024").arg(n, 2, 10, QLatin1Char('0')), "Miete", "k.A.", "Giro", "k.A.",
            "Monatsmiete März", "-500,00 €  ", "2024030500001"};
}

struct Textausgabe : ::testing::Test {
    Meldungen_fake meldungen;
    void SetUp() override { programmzustand::zuruecksetzen(); }
    void TearDown() override
    {
        dateizugriff::zuruecksetzen();
        programmzustand::zuruecksetzen();
    }
    // The lines of the rows listing of n rows with the lines-per-page setting.
    static QStringList listung(int breite, int n, int seiten_zeilen)
    {
        Felder_dim::seiten_zeilen_fuer_datei = seiten_zeilen;
        listbox_ausgabe a;
        a.anzeige.koepfe = k_koepfe;
        for (int i = 1; i <= n; ++i)
            a.anzeige.zeilen.push_back(reihe(i));
        a.ueberschrift = QStringLiteral("Titel");
        a.anzahl_spalten = 7;
        a.zeilen_pro_seite = seiten_zeilen - 6;
        QStringList t;
        for (const QByteArray& z : a.zeilen_listung(breite))
            t << QString::fromUtf8(z);
        return t;
    }
};

TEST_F(Textausgabe, PageWordAndNumberByWidthCode)
{
    const struct {
        int spalten, breite, wort, nummer;
    } faelle[] = {{8, 75, 35, 41}, {8, 132, 83, 89}, {9, -1, 82, 88}, {9, -80, 26, 32}};
    for (const auto& f : faelle) {
        listbox_ausgabe a;
        a.anzahl_spalten = f.spalten - 1;
        a.berechne_text_laenge(f.breite);
        EXPECT_EQ(a.e_seitennummer.indexOf("Seite") + 1, f.wort) << f.breite;
        EXPECT_EQ(a.pos_seiten_nummer, f.nummer) << f.breite;
    }
}

TEST_F(Textausgabe, HeadingAndRowsInBothWidthsWithoutTheHiddenColumn)
{
    const QStringList schmal = listung(75, 1, 0);
    ASSERT_EQ(schmal.size(), 4);
    EXPECT_EQ(schmal[0], "Titel");
    EXPECT_EQ(schmal[1], "");
    EXPECT_EQ(schmal[2], "Datum       Hausha Unterp Quellk Zielko Text" + QString(24, ' ') + "Betrag");
    EXPECT_EQ(schmal[3], "01.03.2024  Miete  k.A.   Giro   k.A.   Monatsmiete März" + QString(9, ' ') + "-500,00 €");
    const QStringList breit = listung(132, 1, 0);
    EXPECT_EQ(breit[3], "01.03.2024  Miete" + QString(16, ' ') + "k.A." + QString(17, ' ') + "Giro" + QString(17, ' ') +
                            "k.A." + QString(17, ' ') + "Monatsmiete März" + QString(48, ' ') + "-500,00 €");
    for (const QString& z : breit)
        EXPECT_FALSE(z.contains("2024030500001")) << z.toStdString();
}

// Letters MacRoman lacks stay, and the columns are counted in characters (a character beyond
// the 16-bit range is one), so the amounts stay under each other.
TEST_F(Textausgabe, EveryLetterStaysAndTheColumnsCountCharacters)
{
    Felder_dim::seiten_zeilen_fuer_datei = 0;
    for (const int breite : {75, 132}) {
        listbox_ausgabe a;
        QStringList fremd = reihe(2);
        fremd[1] = QString::fromUtf8("Łódź-Miete"); // cut to the column in the narrow layout
        fremd[5] = QString::fromUtf8("Café ☕😀 ł");
        fremd[6] = QString::fromUtf8("-50,0 zł  "); // as wide as the other amount
        a.anzeige = {k_koepfe, {reihe(1), fremd}};
        a.ueberschrift = QString::fromUtf8("Łódź");
        a.anzahl_spalten = 7;
        QStringList t;
        for (const QByteArray& z : a.zeilen_listung(breite))
            t << QString::fromUtf8(z);
        ASSERT_EQ(t.size(), 5) << breite;
        EXPECT_EQ(t[0], QString::fromUtf8("Łódź"));
        EXPECT_TRUE(t[4].contains(fremd[5])) << t[4].toStdString();
        EXPECT_TRUE(t[4].endsWith(fremd[6].trimmed())) << t[4].toStdString();
        EXPECT_TRUE(t[4].contains(breite == 75 ? QString::fromUtf8("Łódź-M ") : fremd[1])) << t[4].toStdString();
        // One UTF-16 unit more for the emoji than characters.
        EXPECT_EQ(t[4].size() - 1, t[3].size()) << t[3].toStdString() << "\n" << t[4].toStdString();
        EXPECT_EQ(t[4].indexOf(fremd[5]), t[3].indexOf("Monatsmiete"));
    }
}

TEST_F(Textausgabe, PagesCarryTitleHeadingAndPageLine)
{
    // 10 lines a page: 4 rows; 5 rows make two pages, the second filled up
    const QStringList t = listung(75, 5, 10);
    ASSERT_EQ(t.size(), 20);
    const QString seite1 = QString(34, ' ') + "Seite 1" + QString(5, ' ');
    EXPECT_EQ(t[7], "");
    EXPECT_EQ(t[8], seite1);
    EXPECT_EQ(t[9], "");
    EXPECT_EQ(t[10], "Titel");
    EXPECT_TRUE(t[13].startsWith("05.03.2024"));
    for (int i = 14; i <= 18; ++i)
        EXPECT_EQ(t[i], "") << i;
    EXPECT_EQ(t[19], QString(34, ' ') + "Seite 2" + QString(5, ' '));

    // a setting of 1 to 6 gives one page with its page line; an empty list with paging on
    // gives only the filling lines and the page line; with paging off an empty file
    const QStringList eine = listung(75, 3, 4);
    ASSERT_EQ(eine.size(), 3 + 3 + 1 + 2);
    EXPECT_EQ(eine.last(), seite1);
    const QStringList leer = listung(75, 0, 10);
    ASSERT_EQ(leer.size(), 4 + 2 + 2);
    EXPECT_EQ(leer.last(), seite1);
    EXPECT_TRUE(listung(75, 0, 0).isEmpty());
}

TEST_F(Textausgabe, SixtyLinesAPageHoldFiftyFourRows)
{
    const QStringList eine = listung(75, 54, 60);
    ASSERT_EQ(eine.size(), 60);
    EXPECT_EQ(eine[57], "");
    EXPECT_EQ(eine[58], "");
    EXPECT_EQ(eine[59].trimmed(), "Seite 1");
    EXPECT_EQ(eine[59].indexOf("Seite") + 1, 35);
    EXPECT_EQ(eine[59].indexOf("1") + 1, 41);
    const QStringList zwei = listung(75, 55, 60);
    ASSERT_EQ(zwei.size(), 60 + 60 - 1 + 1);
    EXPECT_EQ(zwei[60], "Titel");
    EXPECT_TRUE(zwei[63].startsWith("55.03.2024"));
    EXPECT_EQ(zwei.last().trimmed(), "Seite 2");

    // a row whose first cells are empty keeps its columns in place
    Felder_dim::seiten_zeilen_fuer_datei = 0;
    listbox_ausgabe a;
    a.anzeige = {k_koepfe, {{"", "", "", "", "", "Summe", "-500,00 €", ""}}};
    a.ueberschrift = "T";
    a.anzahl_spalten = 7;
    const QString zeile = QString::fromUtf8(a.zeilen_listung(75).last());
    EXPECT_EQ(zeile.indexOf("Summe"), 40);
    EXPECT_TRUE(zeile.endsWith("-500,00 €"));
}

TEST_F(Textausgabe, SumsListingFieldsAndPageLine)
{
    Felder_dim::seiten_zeilen_fuer_datei = 10;
    listbox_ausgabe a;
    a.anzeige = {{"Konto", "Wä.", "Januar", "Februar", " "},
                 {{"Girokonto bei der Sparkasse", "EUR", "1234.50", "-7.00", ""}, {"Kasse", "", "1.00", "2.00", ""}}};
    a.ueberschrift = "Summen";
    a.anzahl_spalten = 4;
    a.zeilen_pro_seite = 4;
    QStringList t;
    for (const QByteArray& z : a.summen_listung(0))
        t << QString::fromUtf8(z);
    ASSERT_EQ(t.size(), 3 + 2 + 2 + 2);
    const QString b(16, ' ');
    EXPECT_EQ(t[2], "Konto" + b + " Wä. " + "       Januar " + "      Februar ");
    EXPECT_EQ(t[3], "Girokonto bei der Spa" + QString(" EUR ") + "      1234.50 " + "        -7.00 ");
    // an empty currency keeps the values under their headings
    EXPECT_EQ(t[4], "Kasse" + b + "     " + "         1.00 " + "         2.00 ");
    EXPECT_EQ(t[5], "");
    EXPECT_EQ(t[6], "");
    EXPECT_EQ(t[8], QString(35, ' ') + "Seite 1" + QString(5, ' '));
}

TEST_F(Textausgabe, TheFileIsWrittenWholeOrNotAtAll)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("Kavelo.txt");
    Listbox_inhalt liste{k_koepfe, {reihe(1), reihe(2)}};

    // cancelled: nothing
    EXPECT_FALSE(listbox_ausgabe().ausgabe(75, liste, "Titel", 0));
    EXPECT_FALSE(QFile::exists(pfad));

    meldungen.dateinamen.push_back(pfad);
    EXPECT_TRUE(listbox_ausgabe().ausgabe(75, liste, "Buchungen für März", 0));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    // A text for a person to read: UTF-8, as a Linux editor shows it.
    EXPECT_TRUE(bytes.startsWith(QStringLiteral("Buchungen für März\n\n").toUtf8()));
    EXPECT_TRUE(bytes.contains(QStringLiteral("-500,00 €").toUtf8()));
    EXPECT_EQ(bytes.count('\n'), 5);

    // a failing write leaves the old file as it was and says so
    dateizugriff::eingriffe().schreiben = [](int, const char*, unsigned long) -> long {
        errno = ENOSPC;
        return -1;
    };
    meldungen.dateinamen.push_back(pfad);
    EXPECT_FALSE(listbox_ausgabe().ausgabe(132, liste, "Anders", 0));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
    ASSERT_FALSE(meldungen.dialoge.isEmpty());
    EXPECT_TRUE(meldungen.dialoge.last().text.startsWith("Die Textdatei konnte nicht geschrieben werden"));
}

} // namespace
