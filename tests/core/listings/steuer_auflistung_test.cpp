// The tax listing: the tax search of a year, the category filter by text, the rows in a
// chosen currency, the export order, and a year whose data cannot be had.
#include "core/listings/steuer_auflistung.h"
#include "core/base/felder_dim.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/buchungs_fixture.h"
#include "core/model/such_ergebnisse.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

using namespace buchungs_fixture;

// Prepares a tax table, a year 2024 and a registered search result. A test books, sets the year,
// runs the search and then lists what the slot holds.
struct Steuerliste : buchungs_fixture::Test {
    QTemporaryDir ordner;
    int slot = -1;

    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        // The table must have its full size before single entries are set by index. An entry holds
        // the category, a semicolon and its name; the category may be a letter.
        Felder_dim::steuer_texte = QStringList(Felder_dim::k_anzahl_steuer_texte, QString());
        Felder_dim::steuer_texte[1] = QStringLiteral("1;Werbungskosten");
        Felder_dim::steuer_texte[2] = QStringLiteral("A;Spenden");
        Felder_dim::steuer_texte[3] = QStringLiteral("10;Zehn");
        // The names are put together from this path, so it needs the closing slash. The folder is
        // temporary and goes away with the fixture.
        Felder_dim::grunddatei_pfad = ordner.path() + QLatin1Char('/');
        d().erstelle_dateinamen(QStringLiteral("2024"), Felder_dim::grunddatei_pfad);
        // Reset and init have to come before the registration, as the slot number belongs to the
        // state they set up.
        Buchungs_bearbeitung::zuruecksetzen();
        Buchungs_bearbeitung::init();
        slot = Buchungs_bearbeitung::fuer_ergebnis_anmelden();
    }
    void buchen(int datum, const QString& steuer, double betrag = 10.0)
    {
        auto b = buchung(datum, giro, 0, miete, betrag);
        b->steuer_index = steuer;
        // The number is derived from the date, which keeps bookings of different days apart. Two
        // bookings on one day would get the same number.
        b->datensatz_nummer = Buchungs_bearbeitung::k_kleinste_buchungsnr + datum;
        // Entered as a loaded booking, not as a new one typed in.
        d().sortiere_daten_satz_ein(b, Einsortierung::geladen);
    }
    such_ergebnisse& suche() { return *Buchungs_bearbeitung::ergebnis(slot); }
    static QStringList spalte(const std::vector<QStringList>& zeilen, int s)
    {
        QStringList t;
        // value gives an empty text for a missing column, so the result has one entry per row even
        // if a row is short.
        for (const auto& z : zeilen)
            t << z.value(s);
        return t;
    }
};

TEST_F(Steuerliste, ListsTheYearsTaxBookingsByCategoryText)
{
    buchen(20240105, QStringLiteral("1"));
    // "0" and an empty index both mean no tax category: of the six bookings four are listed.
    buchen(20240110, QStringLiteral("0"));
    buchen(20240115, QString());
    buchen(20240120, QStringLiteral("A"));
    buchen(20240125, QStringLiteral("10"));
    buchen(20240130, QStringLiteral("7"));  // not in the table: listed without a name
    // The year belongs to the search and has to be set before it runs. An empty text from
    // daten_suche means success.
    Steuer_listung::jahr_setzen(suche(), 2024);
    ASSERT_EQ(Buchungs_bearbeitung::daten_suche(slot), QString());

    const auto alle = Steuer_listung::mache_auflistung(d(), suche(), QStringLiteral("0"), QStringLiteral("EUR"));
    EXPECT_EQ(spalte(alle, 1), (QStringList{"Werbungskosten", "Spenden", "Zehn", ""}));
    EXPECT_EQ(spalte(alle, 0), (QStringList{"05.01.2024", "20.01.2024", "25.01.2024", "30.01.2024"}));
    // Column 4 is the row's index in the search result, which the export needs later.
    EXPECT_EQ(spalte(alle, 4), (QStringList{"0", "1", "2", "3"}));

    // Category numbers compare as texts: "1" is not "10".
    EXPECT_EQ(Steuer_listung::mache_auflistung(d(), suche(), QStringLiteral("1"), QString()).size(), 1u);
    const auto spenden = Steuer_listung::mache_auflistung(d(), suche(), QStringLiteral("A"), QStringLiteral("EUR"));
    ASSERT_EQ(spenden.size(), 1u);
    EXPECT_EQ(spenden[0][0], "20.01.2024");
    EXPECT_TRUE(spenden[0][3].contains(QStringLiteral("10.00"))) << spenden[0][3].toStdString();

    // Another currency changes the amounts only.
    const auto usd = Steuer_listung::mache_auflistung(d(), suche(), QStringLiteral("0"), QStringLiteral("USD"));
    EXPECT_EQ(spalte(usd, 0), spalte(alle, 0));
    // 10.00 EUR become 12.50 USD, at the fixture's 1.25 dollars to the euro.
    EXPECT_TRUE(usd[0][3].contains(QStringLiteral("12.50"))) << usd[0][3].toStdString();

    // The export follows the rows listed.
    Steuer_listung::export_zeiger_setzen(suche(), spenden);
    // The donation is the second hit of the search, so its row carries index 1 even though it is
    // the first row of the filtered list.
    EXPECT_EQ(suche().zeiger_feld, std::vector<int>{1});
}

TEST_F(Steuerliste, AYearWithoutDataGivesM007AndNoRows)
{
    buchen(20240105, QStringLiteral("1"));
    Steuer_listung::jahr_setzen(suche(), 2024);
    // This search succeeds and fills the slot. The failed one that follows must not leave these
    // rows behind to be listed under 2019.
    Buchungs_bearbeitung::daten_suche(slot);
    Steuer_listung::jahr_setzen(suche(), 2019);
    EXPECT_EQ(Buchungs_bearbeitung::daten_suche(slot), "M007");
    EXPECT_TRUE(Steuer_listung::mache_auflistung(d(), suche(), QStringLiteral("0"), QString()).empty());
}

TEST_F(Steuerliste, YearsRunFromTheCurrentDownToTheFirst)
{
    EXPECT_EQ(Steuer_listung::jahre(2024, 2021), (QList<int>{2024, 2023, 2022, 2021}));
    EXPECT_EQ(Steuer_listung::jahre(2024, 2024), QList<int>{2024});
    // A first year of 0 or one after the current year gives no usable range, and the current year
    // is listed alone.
    EXPECT_EQ(Steuer_listung::jahre(2024, 0), QList<int>{2024});
    EXPECT_EQ(Steuer_listung::jahre(2024, 2030), QList<int>{2024});
}

} // namespace
