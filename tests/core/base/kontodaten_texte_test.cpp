/*
 * Checks that the account data getters return their German defaults character by character,
 * including blanks, quotes and the carriage return, and that a translation set through texte
 * replaces the default under the getter's key.
 */
#include "core/base/kontodaten_texte.h"

#include "support/qstring_drucken.h"

#include <gtest/gtest.h>

namespace {
namespace KT = Kontodaten_texte;

TEST(Kontodaten_texte, DeutscheTexteZeichenGenau)
{
    EXPECT_EQ(KT::k_txt_Zinssaetze(), QStringLiteral(" Zinssätze "));
    EXPECT_EQ(KT::k_txt_Negative_Kontostaende_eintragen(),
              QStringLiteral("Negative Kontostände mit \"-\" eintragen z.B. -10,00 "));
    EXPECT_EQ(KT::k_txt_waehrungsumstellungs_frage(),
              QStringLiteral("Es wurde die Währung des Kontos\rgewechselt. Soll wirklich umgerechnet werden ?"));
    EXPECT_EQ(KT::K_txt_zinsuebernahmeperiode(), QStringLiteral("Wähle Zinsübernahmeperiode"));
    EXPECT_EQ(KT::k_txt_Zinsuebernahmeperiode(), QStringLiteral("Zinsübernahmeperiode"));
    // Qt widgets show a doubled ampersand in a label as a single one, so both belong to the text.
    EXPECT_EQ(KT::k_txt_kontostaende_allgemeines(), QStringLiteral("Kontostände && Allgemeines"));
    EXPECT_EQ(KT::k_txt_in_Waehrung(), QStringLiteral("in Währung :"));
    EXPECT_EQ(KT::k_txt_per_sollzinsen(), QStringLiteral("Periodenzinsen: Sollzinsen"));
}

TEST(Kontodaten_texte, SchluesselBehaltenGrossbuchstabenUndUmlaut)
{
    // This key is written with "ü" although the getter's name has "ue". The two keys differ in
    // that letter and in upper and lower case, so each must reach its own getter.
    texte::setze_uebersetzung(QStringLiteral("Kontodaten_texte.k_txt_Zinsübernahmeperiode"), QStringLiteral("a"));
    texte::setze_uebersetzung(QStringLiteral("Kontodaten_texte.K_txt_zinsuebernahmeperiode"), QStringLiteral("b"));
    EXPECT_EQ(KT::k_txt_Zinsuebernahmeperiode(), QStringLiteral("a"));
    EXPECT_EQ(KT::K_txt_zinsuebernahmeperiode(), QStringLiteral("b"));
    // There is no fixture here to reset the translations, so the test removes them itself before
    // others read defaults.
    texte::alle_uebersetzungen_loeschen();
}

} // namespace
