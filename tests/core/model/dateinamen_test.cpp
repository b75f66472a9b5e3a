/*
 * Checks two things about KAVELO_daten: a translated program word does not enter the year's file
 * name, and item 128 takes, re-applies and returns the base-data line of a year file.
 */
#include "support/testumgebung.h"
#include "core/app/programmzustand.h"
#include "core/base/texte.h"
#include "core/model/kavelo_daten.h"

#include <gtest/gtest.h>

TEST(Dateinamen, UebersetzungAendertDenJahresdateinamenNicht) {
    programmzustand::zuruecksetzen();
    texte::setze_uebersetzung(QStringLiteral("Konstanten_definitionen.k_txt_KAVELO"), QStringLiteral("HAUSHALT"));
    KAVELO_daten jahr;
    jahr.erstelle_dateinamen(QStringLiteral("2026"), QStringLiteral("/daten/"));
    EXPECT_EQ(jahr.datei_name, QStringLiteral("/daten/KAVELO2026"));
    programmzustand::zuruecksetzen();
}

#include <QFile>

TEST(Selektor128, LeererTextWendetDieGespeichertenGrunddatenWiederAn) {
    programmzustand::zuruecksetzen();
    QFile datei(testumgebung::daten(u"/jahresdateien/KAVELO2023.kvd"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // The base-data line follows the check line that leads the file.
    const QString g_zeile = QString::fromLatin1(datei.readLine().split('\r').value(1));
    // value(1) yields an empty text when the file has fewer than two CR-separated lines, and the
    // test stops here.
    ASSERT_TRUE(g_zeile.startsWith(QStringLiteral("G\t")));

    KAVELO_daten jahr;
    jahr.uebernehme_item(128, 0, g_zeile);
    EXPECT_EQ(jahr.gueltiges_jahr, 2023);
    // Spoiling both values first shows that the empty text restores them from the kept line;
    // min_datum is 2023 * 10000 = 20230000.
    jahr.gueltiges_jahr = 0;
    jahr.min_datum = 0;
    jahr.uebernehme_item(128, 0, QString());
    EXPECT_EQ(jahr.gueltiges_jahr, 2023);
    EXPECT_EQ(jahr.min_datum, 20230000);
    EXPECT_TRUE(jahr.speicher_flag);
    // The read side gives the line the writer makes of what was taken.
    EXPECT_EQ(jahr.item(128, 0), jahr.uebernehme_grunddaten());
    EXPECT_TRUE(jahr.item(128, 0).startsWith(QStringLiteral("G\t")));
}
