// A year whose file did not load completely is never saved, so it takes no change: bookings,
// standing orders and item deletions are refused with a message naming the file.
#include "buchungs_fixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace buchungs_fixture;

struct Unvollstaendig : buchungs_fixture::Test {
    QTemporaryDir ordner;
    QString basis;
    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        basis = ordner.path() + QStringLiteral("/KAVELO2024");
        EXPECT_TRUE(d().uebernehme_datensatz(buchung(20240110, giro, 0, miete, 50.0), Buchungsmodus::neu));
        d().speicher_flag = true;
        d().speichern(basis);
        // The file ends in the middle of its last line.
        QFile datei(basis + QStringLiteral(".kvd"));
        ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
        ASSERT_TRUE(datei.resize(datei.size() - 1));
        datei.close();
        auto j = jahr(2024);
        j->laden(basis);
        Felder_dim::haushalts_daten[0] = std::move(j);
        ASSERT_TRUE(d().laden_fehlgeschlagen);
        meldungen.dialoge.clear();
    }
};

TEST_F(Unvollstaendig, AenderungenWerdenAbgelehnt)
{
    const double miete_vorher = posten_jahr(miete);
    const std::size_t buchungen = d().index_feld.size();
    const std::vector<double> giro_vorher = d().konton[giro]->zinsen[0].zinssummen;

    EXPECT_FALSE(d().uebernehme_datensatz(buchung(20240301, giro, 0, miete, 10.0), Buchungsmodus::neu));
    auto auftrag = buchung(20240101, giro, 0, miete, 5.0);
    auftrag->dauerauftrags_wiederholung = 1;
    d().uebernehme_dauerauftrag(auftrag);
    d().item_loeschen(KD::k_konto, kasse);

    EXPECT_EQ(posten_jahr(miete), miete_vorher);
    EXPECT_EQ(d().index_feld.size(), buchungen);
    EXPECT_EQ(d().konton[giro]->zinsen[0].zinssummen, giro_vorher);
    EXPECT_TRUE(d().dauerauftraegen.empty());
    EXPECT_GT(d().konton[kasse]->anzeige_position, 0);
    ASSERT_EQ(meldungen.dialoge.size(), 3);
    for (const auto& dialog : meldungen.dialoge)
        EXPECT_TRUE(dialog.text.contains(basis + QStringLiteral(".kvd"))) << dialog.text.toStdString();

    // Orders read from such a file are not booked either: they would move on unbooked.
    d().dauerauftraegen.push_back(auftrag);
    d().anzahl_dauerauftraege = 1;
    d().dauersuch(20240320);
    EXPECT_EQ(d().index_feld.size(), buchungen);
    EXPECT_EQ(auftrag->datum, 20240101);
}

} // namespace
