// The securities texts: keys keep their constant's capitals, defaults stand as written.
#include "core/base/depot_konto_texte.h"

#include <gtest/gtest.h>

namespace {

namespace DT = Depot_konto_texte;

// Walks through defaults, then translations, then defaults again; the translation table is shared,
// so the order of these steps matters.
TEST(DepotKontoTexte, DefaultsAndKeys)
{
    EXPECT_EQ(DT::k_txt_speichern_von(), "Speichern von :");
    EXPECT_EQ(DT::k_txt_italic_bedeutet_fehler_in_den_daten(), "Kursive Schrift bedautet Fehler in den Daten gefunden");
    EXPECT_EQ(DT::k_txt_kurswaehrung(), "Kurswaehrung");
    EXPECT_EQ(DT::k_txt_veraenderung(), QString::fromUtf8("Veränderung"));
    EXPECT_EQ(DT::k_txt_title_aktiendaten_und_kurseingabe(), "KAVELO: Aktiendaten- und -kurseingabe");
    EXPECT_EQ(DT::k_txt_haushalts_und_kontodaten(), "Konto- und Haushaltsdaten");
    // The key is the namespace and function name, matched with its capitals.
    texte::setze_uebersetzung("Depot_konto_texte.k_txt_Verkaufskurs", "Sell");
    texte::setze_uebersetzung("Depot_konto_texte.k_txt_kurs", "Price");
    EXPECT_EQ(DT::k_txt_Verkaufskurs(), "Sell");
    EXPECT_EQ(DT::k_txt_kurs(), "Price");
    // Has no entry of its own, so it keeps its default beside the two translated texts.
    EXPECT_EQ(DT::k_txt_aktueller_kurs(), "aktueller Kurs");
    // Also leaves the table empty for later tests; the default returning afterwards shows that
    // texts are looked up at each call.
    texte::alle_uebersetzungen_loeschen();
    EXPECT_EQ(DT::k_txt_Verkaufskurs(), "Verkaufskurs");
}

} // namespace
