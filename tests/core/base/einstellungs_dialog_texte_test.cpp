// Texts of the preferences and printer settings windows: defaults character for character,
// and keys that keep the capitals of the names.
#include "core/app/programmzustand.h"
#include "core/base/einstellungs_dialog_texte.h"
#include "core/base/texte.h"

#include <gtest/gtest.h>

namespace {

namespace E = Einstellungs_dialog;

// Translations are held globally. They are deleted after each test, or a text set here would
// replace a default in a later one.
class Einstellungstexte : public ::testing::Test {
protected:
    void SetUp() override { programmzustand::zuruecksetzen(); }
    void TearDown() override { texte::alle_uebersetzungen_loeschen(); }
};

TEST_F(Einstellungstexte, DefaultsWithTheirBlanksAndOddNames) {
    EXPECT_EQ(E::k_txt_wagrechte_linien(), "Waagrechte Linien");
    EXPECT_EQ(E::k_txt_steuerart(), "Kategorie");
    EXPECT_EQ(E::k_txt_liter_km(), "Km/Liter");
    // The blank at the end is part of the text and must not be trimmed.
    EXPECT_EQ(E::k_txt_der_Landeswaehrung(), QString::fromUtf8("Ehemalig Landeswährung ist : "));
    EXPECT_EQ(E::k_txt_zeilenanzahl_pro_seite(), "Zeilen pro Seite bei Ausgabe in Datei :");
    EXPECT_EQ(E::k_txt_anzeige_autodaten_in_dp(), "Anzeige der Autodaten in :");
    EXPECT_EQ(E::k_txt_eingabe_autodaten_in_dp(), "Eingabe der Autodaten in :");
    EXPECT_EQ(E::k_titel_voreinstellungen(), "KAVELO : Voreinstellungen");
    EXPECT_EQ(E::k_txt_Schriftgroesse(), QString::fromUtf8("Schriftgröße"));
    // The two sentences are separated by a carriage return, character 13, not by a line feed.
    EXPECT_EQ(E::k_txt_abfrage_ob_daten_genutzt(),
              QString::fromUtf8("Es sind gültige Daten in diesem Pfad !") + QChar(13) +
                  QStringLiteral("Sollen diese Daten jetzt genutzt werden ?"));
}

// A key is made of the module name, a dot and the function's name in its exact spelling, so
// K_txt_schrift and k_txt_schrift would be two different keys.
TEST_F(Einstellungstexte, KeysKeepTheCapitalsOfTheNames) {
    texte::setze_uebersetzung("Einstellungs_dialog.K_txt_schrift", "Font");
    texte::setze_uebersetzung("Einstellungs_dialog.K_txt_titel_daten_gefunden", "Found");
    texte::setze_uebersetzung("Einstellungs_dialog.k_txt_Datenverzeichnis", "Folder");
    // This key differs from the one above only in the capital D. If keys were compared without
    // regard to case, "wrong" would replace "Folder".
    texte::setze_uebersetzung("Einstellungs_dialog.k_txt_datenverzeichnis", "wrong");
    EXPECT_EQ(E::K_txt_schrift(), "Font");
    EXPECT_EQ(E::K_txt_titel_daten_gefunden(), "Found");
    EXPECT_EQ(E::k_txt_Datenverzeichnis(), "Folder");
    // With no translation set for its key, the function returns the built-in default.
    EXPECT_EQ(E::k_txt_Seitenformat(), "Seitenformat");
}

} // namespace
