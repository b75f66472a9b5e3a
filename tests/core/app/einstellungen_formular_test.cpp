// The preferences form: the check of typed values and the take-over into the settings.
#include "core/app/einstellungen_formular.h"

#include "../settings/einstellungen_umgebung.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/model/waehrungs_daten.h"
#include "core/settings/verschluesselung.h"
#include "support/qstring_drucken.h"

namespace {

namespace F = Felder_dim;
namespace EF = einstellungen_formular;

// Extends the shared settings environment so that the lines of F::inf_daten can be read and
// assigned by index.
class Einstellungsformular : public Einstellungen_umgebung {
protected:
    void SetUp() override {
        Einstellungen_umgebung::SetUp();
        F::checke_inf_pfad();
        while (F::inf_daten.size() < F::k_anzahl_inf_zeilen)
            F::inf_daten.append(QString());
        F::inf_daten[1] = QStringLiteral("PFAD:/daten/");
    }
};

// A typed value counts only while its box is ticked: "xx" minutes pass with automatic saving off,
// and "-3" lines pass with paging off.
TEST_F(Einstellungsformular, TypedValuesOutsideTheirRangeAreRefused) {
    struct Fall {
        bool auto_an;
        const char* minuten;
        bool seiten;
        const char* zeilen;
        bool ok;
    };
    // With automatic saving on, "0", an empty text and "7a" are refused as minutes. With paging
    // on, "0" and "999" pass as lines, while "1000" and "7a" do not.
    const Fall faelle[] = {
        {true, "15", true, "66", true},   {true, "0", false, "", false},  {true, "", false, "", false},
        {true, "7a", false, "", false},   {false, "xx", true, "0", true}, {false, "", true, "999", true},
        {false, "", true, "1000", false}, {false, "", true, "7a", false}, {false, "", false, "-3", true}};
    for (const Fall& f : faelle) {
        EF::Formular form;
        form.auto_speichern = f.auto_an;
        form.minuten = QString::fromLatin1(f.minuten);
        form.seitenweise = f.seiten;
        form.zeilen = QString::fromLatin1(f.zeilen);
        // pruefen answers with the message for the user, so an empty text means that the form is
        // accepted.
        EXPECT_EQ(EF::pruefen(form, false).isEmpty(), f.ok) << f.minuten << " " << f.zeilen;
    }
    EF::Formular eigene;
    eigene.eigene_waehrung = true;
    // A currency of one's own needs its first two parts; the third stays empty throughout, even in
    // the accepted case. Each refusal below lacks exactly one of the two.
    eigene.waehrung = {QStringLiteral("XYZ"), QString(), QString()};
    EXPECT_FALSE(EF::pruefen(eigene, true).isEmpty());
    eigene.waehrung[1] = QStringLiteral("X");
    EXPECT_TRUE(EF::pruefen(eigene, true).isEmpty());
    eigene.waehrung[0].clear();
    EXPECT_FALSE(EF::pruefen(eigene, true).isEmpty());
}

TEST_F(Einstellungsformular, TakeOverWritesTheLinesEvaluatesThemAndWritesTheFile) {
    // A running interval is set beforehand, so that the 0 expected at the end shows that the
    // take-over cleared it.
    F::speicher_intervall = 10;
    EF::Formular f = EF::aus_einstellungen(false);
    f.anzeige_art = 2;
    f.ueberschreitung = true;
    f.auto_speichern = false;
    f.kontoabfrage = true;
    f.linien = -1;
    f.seitenweise = true;
    f.zeilen = QStringLiteral("40");
    f.auto_anzeige = -1;
    // The form counts these entries from 0 and steuer_texte from 1; number and name are joined
    // there by a semicolon.
    f.steuer_nummer[0] = QStringLiteral("1");
    f.steuer_name[0] = QStringLiteral("Werbungskosten");
    f.passwort_ergebnis = QStringLiteral("abc");
    const EF::Aenderungen a = EF::uebernehmen(f, false, false);
    // The result tells the caller which settings differ from before.
    EXPECT_TRUE(a.anzeige_art);
    EXPECT_TRUE(a.ueberschreitung);
    EXPECT_EQ(F::inf_daten[3], QStringLiteral("ANZEIGEART:2"));
    EXPECT_EQ(F::inf_daten[5], QStringLiteral("AUTOSPEICHERN:0"));
    EXPECT_EQ(F::inf_daten[8], QStringLiteral("ZEIGE_LINIEN:-1"));
    EXPECT_EQ(F::inf_daten[11], QStringLiteral("ZEILEN_PER_SEITE:40"));
    EXPECT_EQ(F::inf_daten[17], QStringLiteral("ABFRAGE:abc"));
    EXPECT_EQ(F::inf_daten[24], QStringLiteral("AUTODATEN_ANZEIGE:0"));
    EXPECT_EQ(F::steuer_texte[1], QStringLiteral("1;Werbungskosten"));
    // Beyond the text lines, the values the running program works with must follow as well: the
    // typed "40" becomes the number 40.
    EXPECT_EQ(F::wanzeige_art, 2);
    EXPECT_TRUE(F::k_flag_kontoabfrage);
    EXPECT_EQ(F::seiten_zeilen_fuer_datei, 40);
    // Switching automatic saving off stops it.
    EXPECT_EQ(F::speicher_intervall, 0);
    EXPECT_FALSE(F::auto_speicher_flag);
    EXPECT_TRUE(QFile::exists(F::inf_pfad + Konstanten_definitionen::k_dateiname_prefs));
    // The file has been written by this call, so no save may remain pending.
    EXPECT_FALSE(F::inf_speicher_flag);
}

TEST_F(Einstellungsformular, AfterAReloadOnlyTheFolderIsTakenFromTheForm) {
    // The line says 1 and the form 2; the line must win, because the reloaded settings are newer
    // than what the form shows.
    F::inf_daten[3] = QStringLiteral("ANZEIGEART:1");
    daten_wandlung::umlade_flag = true;
    EF::Formular f;
    f.anzeige_art = 2;
    EF::uebernehmen(f, false, true);
    EXPECT_EQ(F::inf_daten[3], QStringLiteral("ANZEIGEART:1"));
    // The call uses up the reload mark, yet still writes the file.
    EXPECT_FALSE(daten_wandlung::umlade_flag);
    EXPECT_TRUE(QFile::exists(F::inf_pfad + Konstanten_definitionen::k_dateiname_prefs));
}

// Here uebernehmen gets true as its second argument: it sets inf_speicher_flag and leaves the
// writing of the file to a later save.
TEST_F(Einstellungsformular, FirstStartBuildsTheCurrencyTableAndOnlyMarksTheFile) {
    F::neuer_start = true;
    EF::Formular f = EF::aus_einstellungen(true);
    EXPECT_EQ(f.waehrung[0], QStringLiteral("EUR"));
    // Row 2 of the euro list is the DM, which is why the take-over below creates a second currency
    // beside the euro.
    EXPECT_EQ(f.euro_zeile, 2);
    // The password result of a fresh form must not count as a set password.
    EXPECT_FALSE(Verschluesselung::checke_pw_aktiv(f.passwort_ergebnis));
    EF::uebernehmen(f, true, false);
    ASSERT_EQ(F::waehrungen.size(), 2u);
    // The value 1 marks the home currency and 2 the former euro currency beside it.
    EXPECT_EQ(F::waehrungen[0]->landeswaehrung, 1);
    EXPECT_EQ(F::waehrungen[0]->wkn, QStringLiteral("EUR"));
    EXPECT_EQ(F::waehrungen[0]->erstes_einrichtungsdatum, 20040305);
    EXPECT_EQ(F::waehrungen[1]->landeswaehrung, 2);
    EXPECT_EQ(F::waehrungen[1]->wkn, QStringLiteral(" DM "));
    EXPECT_DOUBLE_EQ(F::waehrungen[1]->aktueller_umrechnungskurs, 1.95583);
    EXPECT_EQ(F::e_landes_waehrung, QStringLiteral("EUR"));
    EXPECT_EQ(F::inf_daten[19], QStringLiteral("EX_EUROWAEHRUNG: DM "));
    EXPECT_EQ(F::inf_daten[15], QStringLiteral("EUROZONE:1"));
    EXPECT_TRUE(F::inf_speicher_flag);
    EXPECT_FALSE(QFile::exists(F::inf_pfad + Konstanten_definitionen::k_dateiname_prefs));

    // A former euro currency stands only beside the euro.
    f.waehrung = EF::waehrungs_teile(EF::waehrungs_zeilen().value(1));
    EXPECT_EQ(f.waehrung[0], QStringLiteral("USD"));
    F::e_ex_eurowaehrung.clear();
    EF::uebernehmen(f, true, false);
    // The table is built anew and not added to: the two entries of the first take-over shrink to
    // the dollar alone.
    EXPECT_EQ(F::waehrungen.size(), 1u);
    EXPECT_EQ(F::inf_daten[15], QStringLiteral("EUROZONE:0"));
    // The key stays in its line with nothing behind it, so the later lines keep their index.
    EXPECT_EQ(F::inf_daten[19], QStringLiteral("EX_EUROWAEHRUNG:"));
}

TEST_F(Einstellungsformular, ListRows) {
    const QStringList euro = EF::euro_zeilen();
    ASSERT_EQ(euro.size(), 16);
    EXPECT_EQ(euro[0], QStringLiteral(" EUR : 1"));
    EXPECT_EQ(euro[2], QStringLiteral(" DM  : 1.95583"));
    EXPECT_EQ(EF::euro_zeile_fuer(QStringLiteral("DM")), 2);
    // An unknown code yields row 0, which is also the euro's row, so the result does not tell
    // whether the code was found.
    EXPECT_EQ(EF::euro_zeile_fuer(QStringLiteral("XX")), 0);
    EXPECT_EQ(EF::waehrungs_zeilen().value(0), QString::fromUtf8("EUR - € - Europa"));
    // The last row is no currency but the choice of entering one's own.
    EXPECT_EQ(EF::waehrungs_zeilen().last(), QStringLiteral("Eigene Definition"));
    EXPECT_EQ(EF::groessen_zeile(8), 0);
    EXPECT_EQ(EF::groessen_zeile(12), 3);
    // Sizes without a row of their own are still given one: 13 and 20 both end at row 4.
    EXPECT_EQ(EF::groessen_zeile(13), 4);
    EXPECT_EQ(EF::groessen_zeile(20), 4);
}

} // namespace

namespace {

// A value the settings file cannot give back as it is: each letter its character set lacks and
// each line end named once; a letter it has passes, and so does a font with such a name.
TEST_F(Einstellungsformular, LettersTheSettingsFileCannotKeepAreNamedAndSuchAFontIsRefused) {
    struct Fall {
        const char* wert;
        const char* zeichen;
    };
    // Repeated letters appear once, in the order they are met: "Źródło Sans Źródło" gives Ź and ł,
    // while ó passes. CR and LF together give one entry. The emoji takes two QChars but is named
    // as one character. A combining accent would merge with the quotation mark before it, so it is
    // named by its code point, although the composed ó is accepted.
    const Fall faelle[] = {{"/home/u/Köln ß é €/", ""},
                           {"/home/u/Łódź-Finanzen/", "\"Ł\", \"ź\""},
                           {"Źródło Sans Źródło", "\"Ź\", \"ł\""},
                           {"a\rb\nc", "ein Zeilenumbruch"},
                           {"Noto \xF0\x9F\x98\x80 Emoji", "\"\xF0\x9F\x98\x80\""},
                           {"o\xCC\x81", "U+0301"}};
    for (const Fall& f : faelle)
        EXPECT_EQ(F::nicht_speicherbare_zeichen(QString::fromUtf8(f.wert)), QString::fromUtf8(f.zeichen)) << f.wert;

    EF::Formular form;
    form.schrift = QStringLiteral("Monaco");
    EXPECT_TRUE(EF::pruefen(form, false).isEmpty());
    form.schrift = QString::fromUtf8("Źródło Sans");
    // The whole message is compared, since it has to name the font, the letters and the
    // consequence at the next start.
    EXPECT_EQ(EF::pruefen(form, true),
              QString::fromUtf8("Die Schrift \"Źródło Sans\" kann nicht gewählt werden: Ihr Name enthält Zeichen, die "
                                "die Einstellungsdatei nicht speichern kann (\"Ź\", \"ł\"), und beim nächsten Start "
                                "wäre sie nicht mehr eingestellt. Bitte wählen Sie eine andere Schrift."));
}

} // namespace
