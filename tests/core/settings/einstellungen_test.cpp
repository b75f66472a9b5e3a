// The settings file: writer, reader, upgrade of older versions, oldest layout.
#include "core/settings/druckereinstellungen.h"
#include "core/base/dateizugriff.h"
#include "core/base/transl.h"
#include "core/settings/verschluesselung.h"
#include "einstellungen_umgebung.h"

#include <cerrno>

namespace F = Felder_dim;
namespace K = Konstanten_definitionen;

namespace {

// Computed at first use, after the test program has set the cheap hash cost.
const QString& k_passwort() {
    static const QString passwort = Verschluesselung::passwort_aktiv_schalten(QStringLiteral("geheim1"), false);
    return passwort;
}

QStringList aktuelle_datei() {
    return {
        QStringLiteral("JAHR:2004"),
        QStringLiteral("PFAD:/daten/Kavelo/"),
        QStringLiteral("DRUCKEREINSTELLUNGEN:"),
        QStringLiteral("ANZEIGEART:2"),
        QStringLiteral("ANZEIGESUMMENUEBERSCHREITUNG:1"),
        QStringLiteral("AUTOSPEICHERN:10"),
        QStringLiteral("FREI:"),
        QStringLiteral("ABRAGE_NACH_JEDERBUCHUNG:1"),
        QStringLiteral("ZEIGE_LINIEN:1"),
        QStringLiteral("FENSTERPOSITIONEN:10;20;300;400\t\t5;6;7;8\t\t\t\t\t\t\t\t\t"),
        QStringLiteral("INFDATENVERSION:104"),
        QStringLiteral("ZEILEN_PER_SEITE:60"),
        QString::fromUtf8("ANZEIGEFONT:Gen€va Ä"),
        QStringLiteral("FONTGROESSE_ANZEIGE:12"),
        QStringLiteral("FONTGROESSE_AUSWAHL:9"),
        QStringLiteral("EUROZONE:1"),
        QStringLiteral("LANDESWAEHRUNG:EUR"),
        QStringLiteral("ABFRAGE:") + k_passwort(),
        QString(),
        QStringLiteral("EX_EUROWAEHRUNG:DEM"),
        QString(),
        QString(),
        QStringLiteral("ERSTES_DATUM:") + Verschluesselung::verschluesseln(QStringLiteral("0131CA71")),
        QStringLiteral("VORZEICHEN_ANZEIGE:1"),
        QStringLiteral("AUTODATEN_ANZEIGE:1"),
        QStringLiteral("AUTODATEN_EINGABE:2"),
        QStringLiteral("FEHLER_PROTOKOLL:0"),
        QStringLiteral("KAVELO_VERSION:3"),
        QStringLiteral("SPARE:0"),
        QStringLiteral("ENDE:"),
    };
}

class Einstellungsdatei : public Einstellungen_umgebung {};

TEST_F(Einstellungsdatei, ReaderSetsEverySettingByKey) {
    setze_zeilen(aktuelle_datei());
    F::werte_inf_daten_aus();

    EXPECT_EQ(F::bearbeitetes_jahr, "2004");
    EXPECT_EQ(F::grunddatei_pfad, "/daten/Kavelo/");
    EXPECT_EQ(K::grunddatei_name, "/daten/Kavelo/");
    EXPECT_EQ(F::wanzeige_art, 2);
    EXPECT_EQ(F::summenueberschreitungs_flag, 1);
    EXPECT_EQ(F::speicher_intervall, 10);
    EXPECT_EQ(F::speicher_intervall_zaehler, 10);
    EXPECT_TRUE(F::auto_speicher_flag);
    EXPECT_TRUE(F::k_flag_kontoabfrage);
    EXPECT_EQ(F::linien_darstellung, 1);
    EXPECT_EQ(F::senkrechte_linien, 1);
    EXPECT_EQ(F::wagrechte_linien, 2);
    ASSERT_EQ(F::fenster_grunddaten.size(), 11);
    EXPECT_EQ(F::fenster_grunddaten[0], "10;20;300;400");
    EXPECT_EQ(F::fenster_grunddaten[1], "");
    EXPECT_EQ(F::fenster_grunddaten[2], "5;6;7;8");
    EXPECT_EQ(F::inf_daten_version, 104);
    EXPECT_EQ(F::seiten_zeilen_fuer_datei, 60);
    EXPECT_EQ(F::anzeige_font, QString::fromUtf8("Gen€va Ä"));
    EXPECT_EQ(F::anzeige_text_groesse, 12);
    EXPECT_EQ(F::auswahl_text_groesse, 9);
    EXPECT_TRUE(K::euro_flag);
    EXPECT_EQ(F::e_landes_waehrung, "EUR");
    EXPECT_EQ(F::passwort_ergebnis, k_passwort());
    EXPECT_TRUE(F::passwort_aktiv_flag);
    EXPECT_EQ(F::e_ex_eurowaehrung, "DEM");
    EXPECT_EQ(F::e_first_date, "0131CA71");
    EXPECT_EQ(F::erstes_datum, "20040305");
    EXPECT_EQ(F::w_erstes_datum, 20040305);
    EXPECT_EQ(F::w_erstes_jahr, 2004);
    EXPECT_EQ(F::vorzeichen_anzeige_flag, 1);
    EXPECT_EQ(F::Liter_meilen_anzeige, 1);
    EXPECT_EQ(F::Liter_meilen_eingabe, 2);
    EXPECT_FALSE(F::fehler_fang_flag);
    EXPECT_TRUE(F::kavelo_30_flag);
    EXPECT_FALSE(K::internes_datenflag);
    EXPECT_TRUE(F::inf_daten_vorhanden_flag);
    EXPECT_FALSE(F::inf_speicher_flag);
}

TEST_F(Einstellungsdatei, WrittenAndReadBackGivesTheSameLinesAndTheSameBytes) {
    setze_zeilen(aktuelle_datei());
    F::werte_inf_daten_aus();
    const QString pfad = einstellungs_datei();
    F::inf_speicher_flag = true;
    F::speichere_inf_daten();
    EXPECT_FALSE(F::inf_speicher_flag);
    EXPECT_TRUE(fake_->dialoge.isEmpty());
    const QByteArray erste = lies(pfad);
    ASSERT_FALSE(erste.isEmpty());
    EXPECT_TRUE(erste.endsWith("ENDE:\r"));
    EXPECT_FALSE(erste.contains('\n'));
    EXPECT_TRUE(erste.contains("ANZEIGEFONT:Gen\xDBva \x80")); // MacRoman

    QStringList erwartet = aktuelle_datei();
    erwartet[2] = QStringLiteral("DRUCKEREINSTELLUNGEN:") + F::uebernehme_druckereinstellungen();
    EXPECT_EQ(als_zeilen(erste), erwartet);

    // A fresh run reads the file and writes it again.
    alles_zuruecksetzen();
    K::Definitionen();
    setze_zeilen(als_zeilen(erste));
    F::werte_inf_daten_aus();
    EXPECT_EQ(F::e_first_date, "0131CA71");
    EXPECT_EQ(F::inf_pfad, QString()); // only the path routine sets it
    einstellungs_datei();
    F::speichere_inf_daten();
    EXPECT_EQ(lies(pfad), erste);
}

TEST_F(Einstellungsdatei, WriterOwnsItsLinesAndStopsAtTheFirstEmptyLineAfter25) {
    einstellungs_datei();
    F::grunddatei_pfad = QStringLiteral("/d/");
    F::e_first_date = QStringLiteral("0131CA71");
    F::vorzeichen_anzeige_flag = 1;
    F::inf_daten[0] = QStringLiteral("JAHR:2004");
    F::inf_daten[10] = QStringLiteral("INFDATENVERSION:103"); // as the preferences window writes it
    F::speichere_inf_daten();
    const QStringList zeilen = als_zeilen(lies(F::inf_pfad + K::k_dateiname_prefs));
    ASSERT_EQ(zeilen.size(), 26); // line 26 empty: lines 27-29 are not in the file
    EXPECT_EQ(zeilen[1], "PFAD:/d/");
    EXPECT_TRUE(zeilen[2].startsWith("DRUCKEREINSTELLUNGEN:42,14,28,28,"));
    EXPECT_EQ(zeilen[10], "INFDATENVERSION:104");
    EXPECT_EQ(zeilen[16], "LANDESWAEHRUNG:");
    EXPECT_EQ(zeilen[19], "EX_EUROWAEHRUNG:");
    EXPECT_TRUE(zeilen[22].startsWith("ERSTES_DATUM:"));
    EXPECT_GT(zeilen[22].size(), QString("ERSTES_DATUM:").size() + 8);
    EXPECT_FALSE(zeilen[22].contains("0131CA71"));
    EXPECT_EQ(zeilen[23], "VORZEICHEN_ANZEIGE:1");
    EXPECT_EQ(zeilen[25], "");
    // In memory the writer's lines are all set.
    EXPECT_EQ(F::inf_daten[27], "KAVELO_VERSION:3");
    EXPECT_EQ(F::inf_daten[28], "SPARE:0");
    EXPECT_EQ(F::inf_daten[29], "ENDE:");
}

TEST_F(Einstellungsdatei, LinesAfter29AreCarriedUpToTheFirstEmptyOne) {
    einstellungs_datei();
    F::inf_daten[26] = QStringLiteral("FEHLER_PROTOKOLL:1");
    F::inf_daten[30] = QStringLiteral("X:1");
    F::inf_daten[31] = QStringLiteral("Y:2");
    F::inf_daten[33] = QStringLiteral("Z:3");
    F::speichere_inf_daten();
    const QStringList zeilen = als_zeilen(lies(F::inf_pfad + K::k_dateiname_prefs));
    ASSERT_EQ(zeilen.size(), 32);
    EXPECT_EQ(zeilen[29], "ENDE:");
    EXPECT_EQ(zeilen[31], "Y:2");
}

TEST_F(Einstellungsdatei, FailedWriteKeepsTheMarkAndTellsTheUser) {
    const QString pfad = einstellungs_datei();
    // The Preferences folder cannot be made: a file stands in its place.
    const QString blockiert = home_.filePath(QStringLiteral("blockiert"));
    schreibe(blockiert, "x");
    F::inf_pfad = blockiert + QStringLiteral("/prefs/");
    // Also a write of settings not marked as changed leaves them marked: they are not in the file.
    F::inf_speicher_flag = false;
    F::speichere_inf_daten();
    EXPECT_TRUE(F::inf_speicher_flag);
    ASSERT_EQ(fake_->dialoge.size(), 1);
    EXPECT_TRUE(fake_->dialoge[0].text.startsWith(Transl::C04644599()));
    EXPECT_TRUE(fake_->dialoge[0].text.contains(K::k_dateiname_prefs));
    EXPECT_EQ(lies(blockiert), "x");
    EXPECT_FALSE(QFileInfo::exists(pfad));
}

TEST_F(Einstellungsdatei, FullDiskKeepsTheOldFileAndSaysSo) {
    // A full disk at the write or only at the sync (where a buffered write would show it).
    struct Fall {
        const char* name;
        bool beim_sync;
    };
    for (const Fall f : {Fall{"Schreiben", false}, Fall{"Sync", true}}) {
        SCOPED_TRACE(f.name);
        const QString pfad = einstellungs_datei();
        setze_zeilen(aktuelle_datei());
        F::werte_inf_daten_aus();
        F::speichere_inf_daten();
        const QByteArray alt = lies(pfad);
        ASSERT_TRUE(alt.contains("PFAD:/daten/Kavelo/"));
        fake_->dialoge.clear();

        F::grunddatei_pfad = QStringLiteral("/anderswo/");
        F::inf_speicher_flag = true;
        if (f.beim_sync)
            dateizugriff::eingriffe().datei_sync = [](int) { errno = ENOSPC; return -1; };
        else
            dateizugriff::eingriffe().schreiben = [](int, const char*, unsigned long) { errno = ENOSPC; return -1L; };
        F::speichere_inf_daten();
        dateizugriff::zuruecksetzen();

        EXPECT_TRUE(lies(pfad) == alt);
        EXPECT_TRUE(F::inf_speicher_flag);
        ASSERT_EQ(fake_->dialoge.size(), 1);
        // The message box's own text names the full disk, not only its details.
        const QStringList zeilen = fake_->dialoge[0].text.split(QLatin1Char('\n'));
        ASSERT_EQ(zeilen.size(), 2);
        EXPECT_EQ(zeilen[0], Transl::C04644599());
        EXPECT_TRUE(zeilen[1].startsWith(QStringLiteral("Kein Platz auf dem Datenträger")));
        EXPECT_EQ(QDir(F::inf_pfad).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(pfad).fileName()});
    }
}

// The copy an interrupted save left goes; the user's own copies of the file stay.
TEST_F(Einstellungsdatei, CopiesOfAnInterruptedSaveAreRemoved) {
    const QString pfad = einstellungs_datei();
    const QString rest = pfad + QStringLiteral(".kavelo-neu");
    const QStringList fremde{pfad + QStringLiteral(".bak"), pfad + QStringLiteral(".backup"),
                             pfad + QStringLiteral(".Ab12Cd")};
    schreibe(rest, "ABFRAGE:geheim");
    for (const QString& f : fremde) schreibe(f, "eigene Kopie");
    setze_zeilen(aktuelle_datei());
    F::speichere_inf_daten();
    EXPECT_FALSE(QFileInfo::exists(rest));
    // Also at the start, before the file is read.
    schreibe(rest, "ABFRAGE:geheim");
    // The data file is missing here: the question for its folder is answered with the end.
    fake_->antworten.assign(3, meldungen::Antwort::Abbruch);
    F::checke_datei();
    F::programm_ende_verlangt = false;
    EXPECT_FALSE(QFileInfo::exists(rest));
    for (const QString& f : fremde) EXPECT_EQ(lies(f), QByteArray("eigene Kopie")) << qPrintable(f);
}

TEST_F(Einstellungsdatei, FileNameIsFixedWhateverTheTextsSay) {
    texte::setze_uebersetzung(QStringLiteral("Konstanten_definitionen.k_txt_kavelo_pref_name"),
                              QStringLiteral("uebersetzt.prefs"));
    const QString pfad = einstellungs_datei();
    EXPECT_TRUE(pfad.endsWith(QStringLiteral("/de.kavelo.KAVELO.prefs")));
    EXPECT_TRUE(F::inf_pfad.endsWith(QLatin1Char('/')));
    EXPECT_EQ(pfad, F::inf_pfad + K::k_dateiname_prefs);
}

// ---------- Upgrade of older versions ----------

TEST_F(Einstellungsdatei, Version100IsUpgradedInMemoryAndMarkedForSaving) {
    QStringList z = aktuelle_datei();
    z[10] = QStringLiteral("INFDATENVERSION:100");
    z[24] = QStringLiteral("AUTODATEN_ANZEIGE:1");
    z[25] = QString();
    z[26] = QString();
    z[27] = QString();
    setze_zeilen(z);
    F::fehler_fang_flag = false;
    F::werte_inf_daten_aus();
    EXPECT_EQ(F::inf_daten[24], "AUTODATEN_ANZEIGE:0");
    EXPECT_EQ(F::inf_daten[25], "AUTODATEN_ANZEIGE:1");
    EXPECT_EQ(F::inf_daten[26], "FEHLER_PROTOKOLL:1");
    EXPECT_EQ(F::inf_daten[27], "KAVELO_VERSION:2");
    EXPECT_TRUE(F::inf_speicher_flag);
    EXPECT_EQ(F::inf_daten_version, 100);
    EXPECT_TRUE(F::fehler_fang_flag);  // the upgraded line 26 is read in the same pass
    EXPECT_FALSE(F::kavelo_30_flag);   // "KAVELO_VERSION:2" does not set it
    EXPECT_EQ(F::Liter_meilen_anzeige, 1); // line 24 gives 0, then its former content from line 25

    einstellungs_datei();
    F::speichere_inf_daten();
    const QStringList zeilen = als_zeilen(lies(F::inf_pfad + K::k_dateiname_prefs));
    ASSERT_EQ(zeilen.size(), 30);
    EXPECT_EQ(zeilen[10], "INFDATENVERSION:104");
    EXPECT_EQ(zeilen[27], "KAVELO_VERSION:3");
}

TEST_F(Einstellungsdatei, UpgradeStepsByVersion) {
    struct Fall {
        int version;
        bool markiert;
        bool zeile24_neu;
        bool zeile26_neu;
    };
    const Fall faelle[] = {{100, true, true, true}, {101, true, false, true}, {102, false, false, true},
                           {103, false, false, false}, {104, false, false, false}};
    for (const Fall& f : faelle) {
        QStringList z = aktuelle_datei();
        z[10] = QStringLiteral("INFDATENVERSION:%1").arg(f.version);
        setze_zeilen(z);
        F::inf_speicher_flag = false;
        F::werte_inf_daten_aus();
        EXPECT_EQ(F::inf_speicher_flag, f.markiert) << f.version;
        EXPECT_EQ(F::inf_daten[24] == "AUTODATEN_ANZEIGE:0", f.zeile24_neu) << f.version;
        EXPECT_EQ(F::inf_daten[26] == "FEHLER_PROTOKOLL:1", f.zeile26_neu) << f.version;
        EXPECT_EQ(F::inf_daten[27], f.version < 104 ? "KAVELO_VERSION:2" : "KAVELO_VERSION:3") << f.version;
    }
}

// ---------- Single keys ----------

TEST_F(Einstellungsdatei, FirstDateInItsThreeForms) {
    struct Fall {
        QString wert;
        const char* hex;
        const char* dezimal;
    };
    const Fall faelle[] = {
        {QStringLiteral("20040305"), "0131CA71", "20040305"},
        {QStringLiteral("0131CA71"), "0131CA71", "20040305"},
        {Verschluesselung::verschluesseln(QStringLiteral("0131CA71")), "0131CA71", "20040305"},
        {Verschluesselung::verschluesseln(QStringLiteral("19991231")), "01310ABF", "19991231"},
    };
    for (const Fall& f : faelle) {
        setze_zeilen({QStringLiteral("JAHR:2004"), QStringLiteral("ERSTES_DATUM:") + f.wert});
        F::werte_inf_daten_aus();
        EXPECT_EQ(F::e_first_date, f.hex) << f.wert.toStdString();
        EXPECT_EQ(F::erstes_datum, f.dezimal) << f.wert.toStdString();
        EXPECT_EQ(F::w_erstes_datum, QString(f.dezimal).toInt());
        EXPECT_EQ(F::w_erstes_jahr, QString(f.dezimal).left(4).toInt());
    }
}

TEST_F(Einstellungsdatei, GridLineChoiceGivesBothStyles) {
    const int erwartet[4][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
    for (int wahl = 0; wahl < 4; ++wahl) {
        setze_zeilen({QStringLiteral("JAHR:2004"), QStringLiteral("ZEIGE_LINIEN:%1").arg(wahl)});
        F::werte_inf_daten_aus();
        EXPECT_EQ(F::senkrechte_linien, erwartet[wahl][0]) << wahl;
        EXPECT_EQ(F::wagrechte_linien, erwartet[wahl][1]) << wahl;
    }
    setze_zeilen({QStringLiteral("JAHR:2004"), QStringLiteral("ZEIGE_LINIEN:7")});
    F::werte_inf_daten_aus();
    EXPECT_EQ(F::linien_darstellung, 7);
    EXPECT_EQ(F::senkrechte_linien, 2);
    EXPECT_EQ(F::wagrechte_linien, 2);
}

TEST_F(Einstellungsdatei, FontLineEmptyOrMissing) {
    setze_zeilen({QStringLiteral("JAHR:2004"), QStringLiteral("ANZEIGEFONT:")});
    F::werte_inf_daten_aus();
    EXPECT_EQ(F::anzeige_font, "Monaco");
    EXPECT_EQ(F::anzeige_text_groesse, 10);
    EXPECT_EQ(F::auswahl_text_groesse, 10);

    F::zuruecksetzen();
    setze_zeilen({QStringLiteral("JAHR:2004")});
    F::werte_inf_daten_aus();
    EXPECT_EQ(F::anzeige_font, "Monaco");
    EXPECT_EQ(F::anzeige_text_groesse, 11);
    EXPECT_EQ(F::auswahl_text_groesse, 11);
}

TEST_F(Einstellungsdatei, ReaderStopsAfterEndeAndSkipsUnknownKeys) {
    setze_zeilen({QStringLiteral("JAHR:2004"), QStringLiteral("UNBEKANNT:5"), QStringLiteral("ohne Doppelpunkt"),
                  QStringLiteral("anzeigeart:2"), QStringLiteral("ENDE:"), QStringLiteral("ANZEIGEART:1"),
                  QStringLiteral("ZEILEN_PER_SEITE:abc")});
    F::werte_inf_daten_aus();
    EXPECT_EQ(F::wanzeige_art, 2); // keys match regardless of letter case; nothing after ENDE is read
    EXPECT_EQ(F::seiten_zeilen_fuer_datei, 0);
}

TEST_F(Einstellungsdatei, PathValueKeepsItsColonsAndWindowSlotsAreFilledUp) {
    setze_zeilen({QStringLiteral("JAHR:2004"), QStringLiteral("PFAD:Mac HD:Kavelo:"),
                  QStringLiteral("FENSTERPOSITIONEN:1;2;3;4\t5;6;7;8\t")});
    F::fenster_grunddaten = QStringList(11, QStringLiteral("alt"));
    F::werte_inf_daten_aus();
    EXPECT_EQ(F::grunddatei_pfad, "Mac HD:Kavelo:");
    ASSERT_EQ(F::fenster_grunddaten.size(), 11);
    EXPECT_EQ(F::fenster_grunddaten[1], "5;6;7;8");
    for (int j = 2; j < 11; ++j) EXPECT_EQ(F::fenster_grunddaten[j], "") << j;
}

TEST_F(Einstellungsdatei, InternalDataModeByItsAccessValue) {
    setze_zeilen({QStringLiteral("JAHR:2004"), QStringLiteral("SPARE:12")});
    F::werte_inf_daten_aus();
    EXPECT_FALSE(K::internes_datenflag);
    setze_zeilen({QStringLiteral("JAHR:2004"), QStringLiteral("SPARE:") + F::k_zugangswert_interne_daten});
    F::werte_inf_daten_aus();
    EXPECT_TRUE(K::internes_datenflag);
    einstellungs_datei();
    F::speichere_inf_daten();
    EXPECT_EQ(F::inf_daten[28], QStringLiteral("SPARE:") + F::k_zugangswert_interne_daten);
}

TEST_F(Einstellungsdatei, PasswordValueSwitchedOffOrMissing) {
    setze_zeilen({QStringLiteral("JAHR:2004"),
                  QStringLiteral("ABFRAGE:") + Verschluesselung::passwort_inaktiv_schalten("qelvornu")});
    F::werte_inf_daten_aus();
    EXPECT_FALSE(F::passwort_aktiv_flag);
    setze_zeilen({QStringLiteral("JAHR:2004"), QStringLiteral("ABFRAGE:")});
    F::werte_inf_daten_aus();
    EXPECT_FALSE(F::passwort_aktiv_flag);
}

// ---------- Oldest layout ----------

TEST_F(Einstellungsdatei, OldestLayoutIsConvertedAndWrittenAtOnce) {
    QStringList alt(14);
    alt[0] = QStringLiteral("2004");
    alt[1] = QStringLiteral("/daten/");
    alt[3] = QStringLiteral("a;1;1;d;5;f;1;3");
    alt[4] = QStringLiteral("1;2;3;4\t");
    alt[5] = QStringLiteral("99");
    alt[6] = QStringLiteral("55");
    alt[8] = QStringLiteral("Geneva\t12\t9");
    alt[11] = QStringLiteral("20040305");
    alt[12] = QStringLiteral("1");
    alt[13] = QStringLiteral("EUR");
    setze_zeilen(alt);
    einstellungs_datei();
    F::werte_inf_daten_aus();

    EXPECT_EQ(F::bearbeitetes_jahr, "2004");
    EXPECT_EQ(F::grunddatei_pfad, "/daten/");
    EXPECT_EQ(F::wanzeige_art, 1);
    EXPECT_EQ(F::speicher_intervall, 5);
    EXPECT_EQ(F::linien_darstellung, 3);
    EXPECT_EQ(F::fenster_grunddaten[0], "1;2;3;4");
    EXPECT_EQ(F::seiten_zeilen_fuer_datei, 55);
    EXPECT_EQ(F::anzeige_font, "Geneva");
    EXPECT_EQ(F::anzeige_text_groesse, 12);
    EXPECT_EQ(F::erstes_datum, "20040305");
    EXPECT_EQ(F::e_first_date, "0131CA71");
    EXPECT_TRUE(K::euro_flag);
    EXPECT_EQ(F::e_landes_waehrung, "EUR");
    EXPECT_TRUE(F::fehler_fang_flag);
    EXPECT_FALSE(F::inf_speicher_flag); // written at once

    const QStringList datei = als_zeilen(lies(F::inf_pfad + K::k_dateiname_prefs));
    ASSERT_EQ(datei.size(), 30);
    EXPECT_EQ(datei[0], "JAHR:2004");
    EXPECT_EQ(datei[6], "HINTERGRUNDFARBE:f");
    EXPECT_EQ(datei[10], "INFDATENVERSION:104");
    EXPECT_EQ(datei[22].left(13), "ERSTES_DATUM:");
    EXPECT_EQ(Verschluesselung::entschluesseln(datei[22].mid(13)), "0131CA71");
    EXPECT_EQ(datei[27], "KAVELO_VERSION:3");
}

TEST_F(Einstellungsdatei, EmptyLineZeroIsNoOldLayout) {
    setze_zeilen({QString(), QStringLiteral("PFAD:/d/"), QString(), QStringLiteral("ANZEIGEART:2")});
    einstellungs_datei();
    F::werte_inf_daten_aus();
    EXPECT_EQ(F::inf_daten[1], "PFAD:/d/");
    EXPECT_EQ(F::wanzeige_art, 2);
    EXPECT_FALSE(QFileInfo::exists(F::inf_pfad + K::k_dateiname_prefs));
}

TEST(Einstellungszeilen, LineEndsAndLeadingNumbers) {
    EXPECT_EQ(F::zerlege_in_zeilen(QStringLiteral("a\rb\r\rc\r")), QStringList({"a", "b", "", "c"}));
    EXPECT_EQ(F::zerlege_in_zeilen(QStringLiteral("a\r\nb\nc")), QStringList({"a", "b", "c"}));
    EXPECT_EQ(F::zerlege_in_zeilen(QString()), QStringList());
    const std::pair<const char*, int> zahlen[] = {{"12", 12}, {" 7x", 7}, {"-3", -3}, {"", 0}, {"abc", 0},
                                                   {"1.5", 1}};
    for (const auto& [text, zahl] : zahlen) EXPECT_EQ(F::fuehrende_zahl(QString::fromLatin1(text)), zahl) << text;
}

} // namespace
