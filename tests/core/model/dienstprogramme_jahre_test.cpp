/*
 * Checks how single years get into the global list Felder_dim::haushalts_daten, how they are found
 * there and how they leave it. The fixture sets up a list with 2024 in slot 0 and -2023 in slot 1,
 * where a negative year marks a slot that is reserved but not loaded. The tests then call the
 * loader with and without permission to load, and read the effect from the returned index, the
 * list length, the user count and the link to the previous year. As the list is global, each test
 * depends on a reset before it starts.
 */
#include "core/model/dienstprogramme_jahre.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/app/programmzustand.h"
#include "core/model/kavelo_daten.h"
#include "support/fortschritt_fake.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Dienstprogramme::checke_haushaltsdaten_jahr_geladen;
using Dienstprogramme::lade_gesamtdaten;
using Dienstprogramme::lade_neue_haushaltsdaten;

class JahreLaden : public testing::Test {
protected:
    void SetUp() override
    {
        // The reset has to come before the pushes below: the tests address slots by index, so
        // years left over from an earlier test would shift every expected number.
        programmzustand::zuruecksetzen();
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->aktuelles_datum = QDate(2024, 6, 15);
        ASSERT_TRUE(ordner.isValid());
        // QTemporaryDir::path() ends without a separator, so the slash is added to let file names
        // be appended directly.
        Felder_dim::grunddatei_pfad = ordner.path() + QLatin1Char('/');
        Felder_dim::inf_daten = QStringList(Felder_dim::k_anzahl_inf_zeilen, QString());
        Felder_dim::inf_daten[1] = QStringLiteral("PFAD:") + Felder_dim::grunddatei_pfad;
        // working year 2024, slot 1 reserved for 2023
        jahr(2024);
        // The order of the two calls fixes the indices: 2024 must be pushed first to become slot
        // 0, the working year.
        jahr(-2023);
    }

    // The reference points to the heap object and not into the vector, so it stays valid when the
    // list grows, but only until its slot is removed.
    KAVELO_daten& jahr(int gueltiges_jahr)
    {
        auto daten = std::make_unique<KAVELO_daten>();
        daten->gueltiges_jahr = gueltiges_jahr;
        Felder_dim::haushalts_daten.push_back(std::move(daten));
        return *Felder_dim::haushalts_daten.back();
    }

    // at() throws for a bad index, and a negative i turns into a huge unsigned number that throws
    // too.
    KAVELO_daten& slot(int i) { return *Felder_dim::haushalts_daten.at(static_cast<std::size_t>(i)); }
    int anzahl() const { return static_cast<int>(Felder_dim::haushalts_daten.size()); }

    QTemporaryDir ordner;
    Fortschritt_fake anzeige;
};

TEST_F(JahreLaden, WholeFileOrTheNoFileMarker)
{
    const QString pfad = ordner.filePath(QStringLiteral("daten.kvd"));
    // "No file" is reported as one zero byte, so that callers can tell it from an empty file,
    // which gives an array of length 0.
    EXPECT_EQ(lade_gesamtdaten(pfad), QByteArray(1, '\0'));
    EXPECT_EQ(lade_gesamtdaten(ordner.path()), QByteArray(1, '\0'));  // a folder is no file
    EXPECT_EQ(lade_gesamtdaten(QString()), QByteArray(1, '\0'));

    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    EXPECT_EQ(lade_gesamtdaten(pfad), QByteArray());  // empty, not missing

    // The length is passed explicitly because the text contains a zero byte, where a plain C
    // string would end after six bytes. The CR LF pair shows that no line end is translated.
    const QByteArray bytes("G\t\xdb\x8a\r\n\x00z", 8);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(bytes);
    datei.close();
    EXPECT_EQ(lade_gesamtdaten(pfad), bytes);
}

TEST_F(JahreLaden, YearsOutsideTheRangeAreNotSearched)
{
    // -2023 stands in slot 1 as a marker, yet asking for it must fail: the sign belongs to the
    // storage and is no valid request.
    for (int jahr : {1990, 0, -2023, 10000}) {
        EXPECT_EQ(lade_neue_haushaltsdaten(true, jahr), -1) << jahr;
        EXPECT_EQ(lade_neue_haushaltsdaten(false, jahr), -1) << jahr;
    }
    EXPECT_EQ(anzahl(), 2);
    EXPECT_TRUE(anzeige.aufrufe.isEmpty());
}

TEST_F(JahreLaden, LookupWithoutLoadingFindsReservedAndLoadedSlots)
{
    jahr(2019);
    EXPECT_EQ(lade_neue_haushaltsdaten(false, 2024), 0);
    EXPECT_EQ(lade_neue_haushaltsdaten(false, 2023), 1);  // reserved, not loaded
    EXPECT_EQ(lade_neue_haushaltsdaten(false, 2019), 2);
    EXPECT_EQ(lade_neue_haushaltsdaten(false, 2020), -1);
    EXPECT_EQ(anzahl(), 3);
    EXPECT_EQ(slot(0).anzahl_nutzer, 0);
    EXPECT_TRUE(anzeige.aufrufe.isEmpty());
}

TEST_F(JahreLaden, FailedLoadOfAnAppendedSlotRemovesIt)
{
    jahr(2019);
    // 1991 passes the range check but has no file in the temporary folder. The list is back at
    // three slots, and the two display calls show that the wait state is ended on failure as well.
    EXPECT_EQ(lade_neue_haushaltsdaten(true, 1991), -1);
    EXPECT_EQ(anzahl(), 3);
    EXPECT_EQ(slot(2).gueltiges_jahr, 2019);
    EXPECT_EQ(anzeige.aufrufe, (QStringList{"warten", "pfeil"}));
}

TEST_F(JahreLaden, FailedLoadOfThePreviousYearKeepsItsSlotReserved)
{
    // The second round proves that a failure changes nothing: the slot still holds -2023, so a
    // later attempt finds the same starting point.
    for (int versuch = 0; versuch < 2; ++versuch) {
        EXPECT_EQ(lade_neue_haushaltsdaten(true, 2023), -1);
        ASSERT_EQ(anzahl(), 2);
        EXPECT_EQ(slot(1).gueltiges_jahr, -2023);
        EXPECT_FALSE(slot(0).voriges_jahr_geladen);
    }
}

TEST_F(JahreLaden, LoadedPreviousYearIsCountedAndLinked)
{
    // A positive year marks the slot as loaded, so no file is needed. Each loading call then adds
    // one user, which gives 2 after two calls.
    slot(1).gueltiges_jahr = 2023;
    EXPECT_EQ(lade_neue_haushaltsdaten(true, 2023), 1);
    EXPECT_EQ(lade_neue_haushaltsdaten(true, 2023), 1);
    EXPECT_EQ(anzahl(), 2);
    EXPECT_EQ(slot(1).anzahl_nutzer, 2);
    EXPECT_TRUE(slot(0).voriges_jahr_geladen);
    EXPECT_EQ(slot(0).voriges_jahr, &slot(1));
}

TEST_F(JahreLaden, OlderYearIsNotLinked)
{
    jahr(2021);
    // Only the year directly before the working year is linked; 2021 is not 2024 - 1, so it gets a
    // user but no link.
    EXPECT_EQ(lade_neue_haushaltsdaten(true, 2021), 2);
    EXPECT_EQ(slot(2).anzahl_nutzer, 1);
    EXPECT_FALSE(slot(0).voriges_jahr_geladen);
    EXPECT_EQ(slot(0).voriges_jahr, nullptr);
}

TEST_F(JahreLaden, WorkingYearItself)
{
    EXPECT_EQ(lade_neue_haushaltsdaten(true, 2024), 0);
    EXPECT_EQ(anzahl(), 2);
    EXPECT_EQ(slot(0).anzahl_nutzer, 1);
}

TEST_F(JahreLaden, YearOfAValue)
{
    slot(1).gueltiges_jahr = 2023;
    struct Fall {
        int wert;
        int slot;
    };
    // A value may be a year or a date: 20230517 is reduced to 2023 and gives slot 1. Values up to
    // 1900 fall back to the working year in slot 0, while 1901 is already taken as a year and is
    // not found.
    for (const Fall& f : {Fall{2023, 1}, Fall{20230517, 1}, Fall{20241231, 0}, Fall{0, 0}, Fall{1900, 0},
                          Fall{1901, -1}, Fall{15000, -1}}) {
        EXPECT_EQ(checke_haushaltsdaten_jahr_geladen(f.wert), f.slot) << f.wert;
    }
    EXPECT_EQ(anzahl(), 2);
}

} // namespace

namespace {

TEST(Jahresliste, EntfernenLoestVorjahresVerweise)
{
    programmzustand::zuruecksetzen();
    auto& liste = Felder_dim::haushalts_daten;
    for (int jahr : {2024, -2023, 2022}) {
        liste.push_back(std::make_unique<KAVELO_daten>());
        liste.back()->gueltiges_jahr = jahr;
    }
    // Both links are raw pointers to an object owned by slot 2. Once that slot is erased they
    // would dangle, so the removal has to clear them in all remaining slots, the reserved one
    // included.
    liste[0]->voriges_jahr = liste[2].get();
    liste[0]->voriges_jahr_geladen = true;
    liste[1]->voriges_jahr = liste[2].get();

    Dienstprogramme::jahr_aus_liste_entfernen(2);
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0]->voriges_jahr, nullptr);
    EXPECT_FALSE(liste[0]->voriges_jahr_geladen);
    EXPECT_EQ(liste[1]->voriges_jahr, nullptr);

    // Reserving a slot also ends the use of its data, so links to it are dropped. The year is
    // passed as 2023 and stored as -2023.
    liste[0]->voriges_jahr = liste[1].get();
    Dienstprogramme::slot_reservieren(1, 2023);
    EXPECT_EQ(liste[1]->gueltiges_jahr, -2023);
    EXPECT_EQ(liste[0]->voriges_jahr, nullptr);

    // Slot 0 is the working year and cannot be removed; the call leaves the list as it is.
    Dienstprogramme::jahr_aus_liste_entfernen(0);
    EXPECT_EQ(liste.size(), 2u);
    programmzustand::zuruecksetzen();
}

} // namespace
