// Reading a share-price file into an import run.
#include "support/testumgebung.h"
#include "core/model/buchungs_fixture.h"
#include "core/import/kurs_datei.h"

#include <QFile>

namespace {

using namespace buchungs_fixture;
using Z = zerlegter_datensatz;

struct Kursdatei : buchungs_fixture::Test {
    // EXPECT is used because an ASSERT cannot stand in a function that returns a value. If the
    // file does not open, the test goes on with an empty text and fails at its own checks.
    static QString fixture()
    {
        QFile f(testumgebung::daten(u"/kurse/kurse_de.csv"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll());
    }
};

TEST_F(Kursdatei, GermanFileGivesOneRecordPerLine)
{
    // The share must exist before the file is read, because lesen already looks it up: the first
    // record gets number 4, the unknown "Neu, AG" gets "-1".
    aktien_fixture::neue_aktie(4, "Basis AG", "DE0001");
    const QString b = kurs_datei::beschreibung({0, 23, 25, 27, 28}, ';', '.', "0.1.2");
    const Import_daten lauf = kurs_datei::lesen(fixture(), b, 1);
    ASSERT_TRUE(lauf.zerlegte_daten_vorhanden);
    ASSERT_EQ(lauf.daten.size(), 7u);
    EXPECT_EQ(lauf.w_steuerung, (std::vector<int>{0, 23, 25, 27, 28}));
    const Z& erster = lauf.daten[0];
    EXPECT_EQ(erster.feld(Z::f_datum), "03.03.2024");
    EXPECT_EQ(erster.m_datum, 20240303);
    EXPECT_EQ(erster.feld(Z::f_kurs), "10,00");
    EXPECT_EQ(erster.feld(Z::f_kurs_waehrung), "EUR");
    EXPECT_EQ(erster.feld(Z::f_aktien), "4");
    EXPECT_EQ(lauf.daten[3].feld(Z::f_aktien_name), "Neu, AG");
    EXPECT_EQ(lauf.daten[3].feld(Z::f_aktien), "-1");
    EXPECT_EQ(lauf.daten[6].e_fehler, QStringList{"M029"});
    EXPECT_EQ(lauf.e_fehler, QStringList{"M029"});
}

TEST_F(Kursdatei, DatesInAnotherOrderComeInTheSystemsOrder)
{
    const QString b = kurs_datei::beschreibung({0, 27}, ',', '/', "1.0.2");
    // The quotes keep the comma of "12,5" from splitting the field, and the blank line gives no
    // record. Month 13 in the last line is refused with "M001", but its record stays in the run.
    const Import_daten lauf = kurs_datei::lesen("03/31/2024,\"12,5\"\n\n13/31/2024,1\n", b, 0);
    ASSERT_EQ(lauf.daten.size(), 2u);
    EXPECT_EQ(lauf.daten[0].feld(Z::f_datum), "31.03.2024");
    EXPECT_EQ(lauf.daten[0].m_datum, 20240331);
    EXPECT_EQ(lauf.daten[0].feld(Z::f_kurs), "12,5");
    EXPECT_EQ(lauf.daten[0].feld(Z::f_aktien), "");  // no share column: not looked up
    EXPECT_EQ(lauf.daten[1].e_fehler, QStringList{"M001"});
}

} // namespace
