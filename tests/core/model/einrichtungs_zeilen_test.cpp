/*
 * Checks the conversion between the tab-separated rows of the setup lists and the forms in which
 * they are edited. Rows are parsed into a form, changed and written back, and the tests compare
 * the resulting fields, the error messages and the fallback values. User input uses the German
 * number format, while rows store a decimal point. Fields are counted from 1 by feld(), and a
 * field past the end is an empty string.
 */
#include "core/model/einrichtungs_zeilen.h"

#include "support/qstring_drucken.h"

#include <gtest/gtest.h>
#include "support/steuerzeichen.h"

namespace {

namespace E = einrichtungs_zeilen;
using steuerzeichen::als_text::T;

TEST(Einrichtungszeilen, DefaultRows)
{
    const QStringList posten = E::standard_haushaltsposten();
    const QStringList konten = E::standard_konten();
    ASSERT_EQ(posten.size(), 10);
    ASSERT_EQ(konten.size(), 7);
    EXPECT_EQ(posten[0], "-Gehalt" + T + "1" + T + "Gehalt" + T + "Zulagen");
    EXPECT_EQ(posten[1], "Lebensmittel" + T + "0");
    EXPECT_EQ(E::feld(posten[1], 3), QString());
    EXPECT_EQ(posten[3].count(T), 6);
    // The fields are name, balance, kind, currency, calculation period, posting period, debit
    // rate, credit rate and balance flag. The two adjacent tabs are an empty currency.
    EXPECT_EQ(konten[0], "-Kasse" + T + "0.00" + T + "0" + T + T + "0" + T + "-1" + T + "0.00" + T + "0.00" + T + "1");
    EXPECT_EQ(E::feld(konten[4], 1), QStringLiteral("Bausparkonto"));
    EXPECT_EQ(E::feld(konten[4], 8), QStringLiteral("1.5"));
    EXPECT_TRUE(E::k_txt_start_erklaerung().startsWith(QStringLiteral("Willkommen bei KAVELO")));
    EXPECT_FALSE(E::k_txt_start_erklaerung().contains(QStringLiteral("Editieren")));
    EXPECT_TRUE(E::k_txt_start_erklaerung().contains(
        QStringLiteral("Menü \"Eingaben\" mit den Menüpunkten \"Haushaltsposten einrichten\" und \"Konten einrichten\"")));
    EXPECT_EQ(E::k_txt_start_erklaerung().count(QChar(13)), 15);
}

TEST(Einrichtungszeilen, ItemFormAndItsRow)
{
    const auto gehalt = E::posten_aus_zeile(E::standard_haushaltsposten()[0], 0);
    EXPECT_EQ(gehalt.name, QStringLiteral("Gehalt"));
    EXPECT_EQ(gehalt.art, 1);
    // The form drops the leading dash and cuts the name at the next one, so "-Lohn-alt" becomes
    // "Lohn".
    EXPECT_EQ(E::form_name(QStringLiteral("-Lohn-alt")), QStringLiteral("Lohn"));

    auto f = E::posten_aus_zeile(E::standard_haushaltsposten()[1], 0);
    // Empty sub-items are written too: six tabs follow the kind, so the row has a fixed width of
    // eight fields.
    EXPECT_EQ(E::posten_zeile(f, false).zeile, "Lebensmittel" + T + "0" + QString(6, QChar(9)));
    // A tab inside a name would shift all later fields, so it is removed. The argument true puts
    // the dash in front.
    f.name = QStringLiteral("Lo\thn");
    EXPECT_EQ(E::feld(E::posten_zeile(f, true).zeile, 1), QStringLiteral("-Lohn"));
    f.art = -1;  // no kind chosen: an expense item
    EXPECT_EQ(E::feld(E::posten_zeile(f, false).zeile, 2), QStringLiteral("0"));

    f.art = 2;
    struct Fall {
        const char* strecke;
        const char* art;
    };
    // A car item stores kind, unit and reading in one field. In "1.980,5" the dot groups thousands
    // and the comma starts the decimals, which gives 1980.50. Three decimals, as in "12,345", are
    // refused, and so is an empty reading.
    for (const Fall& fall : {Fall{"980,5", "2:0:980.50"}, Fall{"1.980,5", "2:0:1980.50"}, Fall{"12,345", nullptr},
                             Fall{"", nullptr}}) {
        f.strecke = QString::fromLatin1(fall.strecke);
        const auto e = E::posten_zeile(f, false);
        EXPECT_EQ(e.ok, fall.art != nullptr) << fall.strecke;
        if (fall.art)
            EXPECT_EQ(E::feld(e.zeile, 2), QString::fromLatin1(fall.art));
        else
            EXPECT_EQ(e.meldung, E::k_txt_tachostand_falsch());
    }
    f.strecke = QStringLiteral("980,5");
    f.einheit = 1;
    // The way back splits "2:1:980.50" again; the reading returns in its stored form and not as it
    // was typed.
    const auto zurueck = E::posten_aus_zeile(E::posten_zeile(f, false).zeile, 0);
    EXPECT_EQ(zurueck.art, 2);
    EXPECT_EQ(zurueck.einheit, 1);
    EXPECT_EQ(zurueck.strecke, QStringLiteral("980.50"));
}

TEST(Einrichtungszeilen, CarSubItems)
{
    using A = std::array<QString, 6>;
    // Switching to a car replaces the household names as a whole, and the unused sixth place stays
    // empty.
    EXPECT_EQ(E::auto_unterposten(A{"Miete", "Strom", "Wasser", "Heizung"}),
              (A{"Kraftstoff", "Wartung", "Reperaturen", "Versicherung", "Steuern", ""}));
    // Leaving the car kind clears the names only if all of them are still the suggested ones. One
    // changed name, "Benzin", keeps the whole set, so no typed text is lost.
    EXPECT_EQ(E::auto_verlassen(A{"Kraftstoff", "Wartung"}), A{});
    EXPECT_EQ(E::auto_verlassen(A{"Benzin", "Wartung"}), (A{"Benzin", "Wartung"}));
}

TEST(Einrichtungszeilen, AccountRowsAndTheirMessages)
{
    auto f = E::konto_aus_zeile(E::standard_konten()[1]);
    EXPECT_EQ(f.art, 1);
    EXPECT_EQ(f.uebernahmeperiode, 1);
    EXPECT_TRUE(f.zinsen_aktiv);
    f.kontostand = QStringLiteral("1.234,5");
    auto e = E::konto_zeile(f);
    ASSERT_TRUE(e.ok);
    // The balance is stored with two decimals and the rates with three, whatever was typed.
    EXPECT_EQ(e.zeile, "Girokonto" + T + "1234.50" + T + "1" + T + T + "4" + T + "1" + T + "12.750" + T + "0.000" + T + "1");

    f.uebernahmeperiode = -1;  // a calculation period needs a posting period: yearly
    EXPECT_EQ(E::feld(E::konto_zeile(f).zeile, 6), QStringLiteral("0"));

    f.kontostand = QStringLiteral("12,345");
    f.sollzins = QStringLiteral("x");
    f.habenzins = QStringLiteral("1,2345");
    e = E::konto_zeile(f);
    EXPECT_FALSE(e.ok);
    // Three wrong fields give three messages, separated by two carriage returns.
    EXPECT_EQ(e.meldung.count(QChar(13)), 2);
    EXPECT_TRUE(e.meldung.startsWith(QStringLiteral("Die Kontostandeingabe ist falsch")));
    f.kontostand = QStringLiteral("-10,00");
    f.habenzins = QStringLiteral("1");
    e = E::konto_zeile(f);
    // Only the debit rate is still wrong. The empty place of the balance message remains, so the
    // text begins with its separator.
    EXPECT_TRUE(e.meldung.startsWith(QChar(13)));

    f.zinsen_aktiv = false;  // disabled rate fields store 0
    // The debit rate still holds "x", but with interest switched off it is not checked, and the
    // valid credit rate "1" is dropped as well.
    e = E::konto_zeile(f);
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(E::feld(e.zeile, 2), QStringLiteral("-10.00"));
    EXPECT_EQ(E::feld(e.zeile, 7), QStringLiteral("0"));
    EXPECT_EQ(E::feld(e.zeile, 8), QStringLiteral("0"));
    for (int art = 0; art <= 8; ++art)
        EXPECT_EQ(E::zinsen_fuer_art(art), art >= 1 && art <= 5) << art;
}

TEST(Einrichtungszeilen, AKindNotChosenBecomesAnExpenseItem)
{
    // Only a kind of exactly "-1" is replaced; other rows pass through unchanged.
    const QStringList z = E::ohne_unbestimmte_art({"Neuer Posten" + T + "-1", "Auto" + T + "2:0:5.00" + T + "Benzin"});
    EXPECT_EQ(z[0], "Neuer Posten" + T + "0");
    EXPECT_EQ(z[1], "Auto" + T + "2:0:5.00" + T + "Benzin");
}

TEST(Einrichtungszeilen, DragRules)
{
    const QStringList zeilen = E::standard_haushaltsposten();
    // Row 0 is fixed: it cannot be dragged, which gives -1, and nothing can be dropped above it,
    // so target 0 becomes 1.
    EXPECT_EQ(E::ziehen_nach(zeilen, 0, 3), -1);
    EXPECT_EQ(E::ziehen_nach(zeilen, 9, 0), 1);
    EXPECT_EQ(E::ziehen_nach(zeilen, 9, 3), 3);
}

} // namespace
