// Settings of the oldest layout and the preferences of the old program generation.
#include "core/settings/alte_einstellungen.h"
#include "einstellungen_umgebung.h"

namespace F = Felder_dim;
namespace K = Konstanten_definitionen;

namespace {

class AlteEinstellungen : public Einstellungen_umgebung {
protected:
    void SetUp() override {
        Einstellungen_umgebung::SetUp();
        einstellungs_datei(); // sets inf_pfad
        daten_ = home_.filePath(QStringLiteral("daten")) + QLatin1Char('/');
        QDir().mkpath(daten_);
    }
    QString alte_prefs() const { return F::inf_pfad + QStringLiteral("KAVELO"); }
    static QByteArray alte_grunddaten(const QByteArray& datum, const QByteArray& passwort, int laenge = 1500) {
        QByteArray b = QByteArray("G00000000") + datum + passwort;
        b.append(std::max<qsizetype>(0, laenge - b.size()), ' ');
        return b.left(laenge);
    }
    QString daten_;
};

TEST_F(AlteEinstellungen, ConversionWithFewerFieldsGivesEmptyValues) {
    setze_zeilen({QStringLiteral("2004"), QStringLiteral("/d/"), QString(), QStringLiteral("a;1"), QString(),
                  QStringLiteral("irgendwas"), QString(), QString(), QStringLiteral("Geneva")});
    F::inf_daten[13] = QStringLiteral("DEM");
    F::werte_inf_daten_aus_alt();
    ASSERT_EQ(F::inf_daten.size(), 36);
    EXPECT_EQ(F::inf_daten[2], "DRUCKEREINSTELLUNGEN:");
    EXPECT_EQ(F::inf_daten[3], "ANZEIGEART:1");
    EXPECT_EQ(F::inf_daten[4], "ANZEIGESUMMENUEBERSCHREITUNG:");
    EXPECT_EQ(F::inf_daten[8], "ZEIGE_LINIEN:");
    EXPECT_EQ(F::inf_daten[10], "INFDATENVERSION:100");
    EXPECT_EQ(F::inf_daten[12], "ANZEIGEFONT:Geneva");
    EXPECT_EQ(F::inf_daten[13], "FONTGROESSE_ANZEIGE:");
    EXPECT_EQ(F::inf_daten[16], "LANDESWAEHRUNG:DEM");
    EXPECT_EQ(F::e_landes_waehrung, "DEM");
    EXPECT_EQ(F::inf_daten[22], "");
    EXPECT_TRUE(F::inf_daten[31].startsWith("ERSTES_DATUM:"));
    EXPECT_EQ(F::inf_daten[18], "");
}

TEST_F(AlteEinstellungen, BareAndKeyedPreferencesNameTheSameDataFile) {
    const QByteArray rest = "\r\r1.95583;DEM;EUR\r\r";
    for (const QByteArray& kopf : {QByteArray("2003\r") + daten_.toUtf8(),
                                   QByteArray("JAHR:2003\rPFAD:") + daten_.toUtf8()}) {
        schreibe(alte_prefs(), kopf + rest);
        EXPECT_TRUE(F::checke_alte_preferences());
        EXPECT_EQ(K::grunddatei_name, daten_ + QStringLiteral("KAVELO2003.dat"));
        EXPECT_EQ(F::grunddatei_pfad, daten_);
        EXPECT_DOUBLE_EQ(F::z_eurokurs, 1.95583);
        EXPECT_EQ(F::e_ex_eurowaehrung, "DEM");
        EXPECT_EQ(F::e_landes_waehrung, "EUR");
    }
}

TEST_F(AlteEinstellungen, ValidWithFiveLinesUpTo36) {
    const struct {
        int zeilen;
        bool gueltig;
    } faelle[] = {{4, false}, {5, true}, {36, true}, {37, false}};
    for (const auto& f : faelle) {
        F::zuruecksetzen();
        einstellungs_datei();
        QStringList z;
        for (int i = 0; i < f.zeilen; ++i) z.append(QStringLiteral("z%1").arg(i));
        z[0] = QStringLiteral("2003");
        z[1] = daten_;
        schreibe(alte_prefs(), mac_zeilen(z));
        EXPECT_EQ(F::checke_alte_preferences(), f.gueltig) << f.zeilen;
        EXPECT_EQ(F::inf_daten.size(), 36);
        EXPECT_EQ(F::inf_daten[std::min(f.zeilen, 36) - 1], z[std::min(f.zeilen, 36) - 1]) << f.zeilen;
    }
}

TEST_F(AlteEinstellungen, NoOldPreferencesChangeNothing) {
    F::inf_daten[0] = QStringLiteral("bleibt");
    EXPECT_FALSE(F::checke_alte_preferences());
    EXPECT_EQ(F::inf_daten[0], "bleibt");
    EXPECT_EQ(K::grunddatei_name, "");
}

TEST_F(AlteEinstellungen, OldDataFileGivesFirstDateAndPassword) {
    const QByteArray passwort = "0123456789ABCDEF0123456789ABCDEF01234567";
    schreibe(daten_ + QStringLiteral("KAVELO2003.dat"), alte_grunddaten("0131CA71", passwort));
    schreibe(alte_prefs(), QByteArray("2003\r") + daten_.toUtf8() + "\r\r;;\r\r");
    EXPECT_TRUE(F::checke_alte_preferences());
    EXPECT_EQ(F::passwort_ergebnis, QString::fromLatin1(passwort));
    EXPECT_EQ(F::e_first_date, "0131CA71");
    EXPECT_EQ(F::erstes_datum, "20040305");
    EXPECT_EQ(F::w_erstes_datum, 20040305);
    EXPECT_EQ(F::w_erstes_jahr, 2004);
}

TEST_F(AlteEinstellungen, ShortOrMissingOldDataFile) {
    schreibe(alte_prefs(), QByteArray("2003\r") + daten_.toUtf8() + "\r\r;;\r\r");
    EXPECT_TRUE(F::checke_alte_preferences()); // no data file: still the old generation
    EXPECT_EQ(F::e_first_date, "");

    schreibe(daten_ + QStringLiteral("KAVELO2003.dat"), alte_grunddaten("0131CA71", "ABC", 20));
    F::hole_grunddaten_alt();
    EXPECT_EQ(F::e_first_date, "0131CA71");
    EXPECT_EQ(F::passwort_ergebnis, "ABC");
    schreibe(daten_ + QStringLiteral("KAVELO2003.dat"), "G0000");
    F::hole_grunddaten_alt();
    EXPECT_EQ(F::e_first_date, "");
    EXPECT_EQ(F::passwort_ergebnis, "");
}

} // namespace
