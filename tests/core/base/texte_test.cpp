// Text constants: each getter returns its German default unchanged, keyed "Owner.name".
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/haushalts_eingabe_texte.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/menuekonstanten.h"
#include "core/app/programmzustand.h"
#include "core/base/start_window_texte.h"
#include "core/base/texte.h"
#include "core/base/transl.h"

#include <gtest/gtest.h>

namespace {

// Translations are shared by the whole process. Resetting before and after keeps one test's
// translated text from appearing where the next expects a German default.
class Textkonstanten : public ::testing::Test {
protected:
    void SetUp() override { programmzustand::zuruecksetzen(); }
    void TearDown() override { programmzustand::zuruecksetzen(); }
};

// The getter has already been called when the table is built, so wert holds its result at that
// moment. The name serves just to identify a failing row.
struct Fall {
    const char* name;
    QString wert;
    QString erwartet;
};

TEST_F(Textkonstanten, DefaultsKommenZeichenGenauZurueck) {
    namespace K = Konstanten_definitionen;
    namespace A = allgemeine_text_definitionen;
    // Spelling, leading and trailing blanks and doubled blanks are part of the expected value. A
    // change to a default, however small, has to be made here too.
    const Fall faelle[] = {
        {"k_txt_maerz", K::k_txt_maerz(), QString::fromUtf8("März")},
        {"k_txt_wiederholung", K::k_txt_wiederholung(), "Wiedhlg."},
        {"k_txt_standart", K::k_txt_standart(), "Standart"},
        {"k_txt_alle_haushaltsposten", K::k_txt_alle_haushaltsposten(), "Alle Haushhaltsposten"},
        {"k_txt_geloe_item_gebucht", K::k_txt_geloe_item_gebucht(),
         QString::fromUtf8("Es wurde ein gelöschtes item gebucht. Item ist : ")},
        {"k_txt_kontostaende", K::k_txt_kontostaende(), QString::fromUtf8("Kontostände")},
        {"K_txt_eingaben_fuer_dp", K::K_txt_eingaben_fuer_dp(), QString::fromUtf8("Eingaben für:")},
        {"k_txt_KAVELO", K::k_txt_KAVELO(), "KAVELO"},
        {"k_txt_kavelo_pref_name", K::k_txt_kavelo_pref_name(), "de.kavelo.KAVELO.prefs"},
        {"k_txt_kavelo_pref_name_debug", K::k_txt_kavelo_pref_name_debug(), "de.kavelo.KAVELO.prefs_debug"},
        {"k_txt_anfuehrungszeichen", K::k_txt_anfuehrungszeichen(), QString(QChar(34))},
        {"zwei_kommastellen", K::zwei_kommastellen(), "-##########.##"},
        {"drei_kommastellen", K::drei_kommastellen(), "-##########.###"},
        {"keine_kommastellen", K::keine_kommastellen(), "-#############"},
        {"Felder_dim.k_txt_dateitrenner", Felder_dim::k_txt_dateitrenner(), ":"},
        {"k_txt_Schließen", A::k_txt_Schließen(), QString::fromUtf8("Schließen")},
        {"k_txt_loeschen", A::k_txt_loeschen(), QString::fromUtf8("Löschen")},
        {"k_txt_loeschen2", A::k_txt_loeschen2(), "Loeschen"},
        {"k_txt_falscher_pfad", A::k_txt_falscher_pfad(),
         QStringLiteral("Falscher Pfad !") + QChar(13) + QStringLiteral("Datei nicht  gefunden !")},
        {"k_txt_titel_anzeige_postendaten", A::k_txt_titel_anzeige_postendaten(),
         " KAVELO : Anzeige Postendaten"},
        {"k_txt_zinsberechnung_beendet", A::k_txt_zinsberechnung_beendet(),
         QString::fromUtf8(" Zinsberechnung für dieses Konto wurde beendet")},
        {"k_txt_es_sind_daten_geaendert_worden", A::k_txt_es_sind_daten_geaendert_worden(),
         QString::fromUtf8(
             "Geänderte Daten gehen bei Programmende verloren, wenn sie nicht gespeichert werden !! ")},
        {"k_txt_uebergabe_an", A::k_txt_uebergabe_an(), QString::fromUtf8("Übergabe an :")},
        {"Menuekonstanten.k_men_quit", Menuekonstanten::k_men_quit(), "Programmende"},
        {"start_window_texte.k_txt_Programmstart", start_window_texte::k_txt_Programmstart(),
         "Programmstart :"},
        {"Haushalts_eingabe_texte.k_txt_steuer", Haushalts_eingabe_texte::k_txt_steuer(), "Steuern"},
        {"Transl.C07936377", Transl::C07936377(), "Fehler ist : "},
        {"Transl.C07606661", Transl::C07606661(),
         "bitte die gespeicherte Datei an support@kavelo.de senden. Danke"},
        {"Transl.C04644599", Transl::C04644599(),
         "Fehler beim Speichern der Datei de.kavelo.KAVELO.prefs in Preferences oder Kavelo.ini"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(f.wert, f.erwartet) << f.name;

    // The line break inside this text is one carriage return, not a pair: 15 characters before it,
    // 1 for the break and 23 after it make 39. The 23 include the doubled blank.
    EXPECT_EQ(A::k_txt_falscher_pfad().size(), 39);
}

TEST_F(Textkonstanten, SchluesselIstBesitzerPunktName) {
    // This table stores a pointer to the getter, not its result as in Fall, because the getter has
    // to run after the translation has been set.
    struct Schluessel {
        QString schluessel;
        QString (*getter)();
    };
    // A key is the owner, a point and the getter's name, matched with its exact letters: an upper
    // case "K_txt" and the "ß" in "Schließen" count. Renaming a getter without its key, or the
    // reverse, would cut it off from its translation.
    const Schluessel faelle[] = {
        {"Konstanten_definitionen.k_txt_januar", &Konstanten_definitionen::k_txt_januar},
        {"Konstanten_definitionen.K_txt_eingaben_fuer_dp", &Konstanten_definitionen::K_txt_eingaben_fuer_dp},
        {"Konstanten_definitionen.k_txt_kavelo_pref_name", &Konstanten_definitionen::k_txt_kavelo_pref_name},
        {"Konstanten_definitionen.k_txt_kavelo_pref_name_debug",
         &Konstanten_definitionen::k_txt_kavelo_pref_name_debug},
        {"Konstanten_definitionen.zwei_kommastellen", &Konstanten_definitionen::zwei_kommastellen},
        {"Felder_dim.k_txt_dateitrenner", &Felder_dim::k_txt_dateitrenner},
        {QString::fromUtf8("allgemeine_text_definitionen.k_txt_Schließen"),
         &allgemeine_text_definitionen::k_txt_Schließen},
        {"allgemeine_text_definitionen.K_txt_ist", &allgemeine_text_definitionen::K_txt_ist},
        {"Transl.C07606661", &Transl::C07606661},
        {"Transl.C04644599", &Transl::C04644599},
        {"Menuekonstanten.k_men_quit", &Menuekonstanten::k_men_quit},
    };
    for (const auto& f : faelle) {
        // All rows use the same translated word, which differs from each default, so a getter that
        // missed its key would return German text and fail.
        texte::setze_uebersetzung(f.schluessel, QStringLiteral("übersetzt"));
        EXPECT_EQ(f.getter(), QStringLiteral("übersetzt")) << f.schluessel.toStdString();
        // A null string withdraws the translation again, so each row is tested with its own key
        // alone.
        texte::setze_uebersetzung(f.schluessel, QString());
    }
}

TEST_F(Textkonstanten, GleicherDefaultGetrennteSchluessel) {
    namespace A = allgemeine_text_definitionen;
    // Both getters start with the same default, "Tachometerstand". The comparison must come before
    // the translation is set, because afterwards the two differ.
    EXPECT_EQ(A::k_txt_fahrstrecke(), A::k_txt_Tachometer_stand());
    texte::setze_uebersetzung(QStringLiteral("allgemeine_text_definitionen.k_txt_fahrstrecke"),
                              QStringLiteral("Distance"));
    EXPECT_EQ(A::k_txt_fahrstrecke(), QStringLiteral("Distance"));
    // The second getter keeps its German text, which shows that a translation is found by key and
    // not by the wording of the default.
    EXPECT_EQ(A::k_txt_Tachometer_stand(), QStringLiteral("Tachometerstand"));
}

TEST_F(Textkonstanten, DateinamenBleibenBeiUebersetzungFest) {
    namespace K = Konstanten_definitionen;
    // These getters can be translated like the others, but a file name must not follow the
    // language, or existing settings would no longer be found under their name.
    texte::setze_uebersetzung(QStringLiteral("Konstanten_definitionen.k_txt_KAVELO"),
                              QStringLiteral("HAUSHALT"));
    texte::setze_uebersetzung(QStringLiteral("Konstanten_definitionen.k_txt_kavelo_pref_name"),
                              QStringLiteral("anders.prefs"));
    EXPECT_EQ(K::k_txt_KAVELO(), QStringLiteral("HAUSHALT"));
    // The k_dateiname constants do not pass through the translation lookup, so they keep their
    // value while the getter for the same text returns "HAUSHALT". Code that opens or writes files
    // has to use the constants.
    EXPECT_EQ(K::k_dateiname_KAVELO, QStringLiteral("KAVELO"));
    EXPECT_EQ(K::k_dateiname_prefs, QStringLiteral("de.kavelo.KAVELO.prefs"));
    // The settings-failure message names the file that is really written.
    EXPECT_TRUE(Transl::C04644599().contains(K::k_dateiname_prefs));
}

} // namespace
