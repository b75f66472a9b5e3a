// Error numbers and their messages.
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/app/programmzustand.h"
#include "core/base/texte.h"

#include <gtest/gtest.h>

namespace K = Konstanten_definitionen;

namespace {

// The table is filled by an explicit call after the reset, as the texts are looked up in
// fehler_text and not fetched anew for each message. The reset afterwards keeps the filled table
// out of other tests.
class Fehlermeldungen : public ::testing::Test {
protected:
    void SetUp() override {
        programmzustand::zuruecksetzen();
        K::definiere_fehler();
    }
    void TearDown() override { programmzustand::zuruecksetzen(); }
};

TEST_F(Fehlermeldungen, TabelleHat33EintraegeInNummernfolge) {
    // The size is asserted, not just expected, because entries 11 and 24 are read directly below
    // and a shorter table would be read past its end.
    ASSERT_EQ(K::fehler_text.size(), 33);
    const std::pair<const char*, QString> faelle[] = {
        {"M000", "Unbekannter Fehler"},
        {"M001", "Eingegebenes Datum hat falsches Format."},
        {"M008", QString::fromUtf8("Bei Änderungen kann das Buchungsdatum nicht in der Zukunft liegen")},
        {"M016",
         QString::fromUtf8("Eine Eingabe in der Vergangenheit kann nur für das letzte Jahr erfolgen")},
        {"M025",
         QString::fromUtf8("Falsches Format für diese Importdatei. Kann dieses Format nicht bearbeiten. "
                           "Bearbeitung beendet.")},
        {"M032", "Posten wird schon bearbeitet ! Erst die Bearbeitung beenden !"},
    };
    // The digits are the position in the table: "M016" reads entry 16. One entry inserted or
    // dropped in the middle would shift all later messages, which these samples from start, middle
    // and end reveal.
    for (const auto& [nr, text] : faelle)
        EXPECT_EQ(K::fehler_meldung(QString::fromLatin1(nr)), text) << nr;

    // The interest messages are followed directly by the account's name.
    EXPECT_TRUE(K::fehler_text[11].endsWith(QStringLiteral("Konto : ")));
    // The blank after the colon matters, since the name is attached without one of its own.
    EXPECT_TRUE(K::fehler_text[24].endsWith(QStringLiteral("Konto : ")));
}

// Each pair joins a number function with the function that returns its text. The table links them
// by position only, so a new error needs its number, its text and its place in definiere_fehler to
// agree.
TEST_F(Fehlermeldungen, JedeNummerFindetIhreMeldung) {
    const std::pair<QString, QString> faelle[] = {
        {K::fehler_nr_unbekannt(), K::unbekannter_fehler()},
        {K::fehler_nr_betrag(), K::falscher_betrag()},
        {K::fehler_nr_anzeigepos(), K::anzeigeposition_zu_gross()},
        {K::fehler_nr_nur_zahlen(), K::nur_zahlen()},
        {K::fehler_nr_gleiche_konten(), K::gleiche_konten()},
        {K::fehler_nr_kein_zielkto_haushaltstyp(), K::kein_zielkto_haushaltstyp()},
        {K::fehler_nr_keine_datei(), K::keine_datei()},
        {K::fehler_nr_posten_nicht_gefunden(), K::fehler_txt_posten_nicht_gefunden()},
        {K::fehler_nr_kein_vorjahr_gefunden(), K::fehler_txt_kein_vorjahr_gefunden()},
        {K::fehler_nr_falsche_buchungsdaten(), K::fehler_txt_falsche_buchung()},
        {K::fehler_nr_kein_quellkonto(), K::fehler_txt_kein_quellkonto()},
        {K::fehler_nr_mindestens_3_buchstaben(), K::fehler_txt_waehrungskennzeichnung_3_buchstaben()},
        {K::fehler_nr_mindestens_1_Buchstabe(), K::fehler_txt_waehrungsanzeiger_mindestens_1_Buchstaben()},
        {K::fehler_nr_doppelte_waehrung(), K::fehler_txt_doppelte_waehrung()},
        {K::fehler_nr_aktuellen_kurs_eingeben(), K::fehler_txt_aktuellen_kurs_eingeben()},
        {K::fehler_nr_produkt_aus_kurs_und_anzahl_falsch(),
         K::fehler_txt_produkt_aus_kurs_und_anzahl_falsch()},
        {K::fehler_nr_kauf_verkauf_muss_gewaehlt_werden(), K::fehler_txt_kauf_verkauf_muss_gewaehlt_werden()},
        {K::fehler_nr_waehrung_nicht_gefunden(), K::fehler_txt_waehrung_nicht_gefunden()},
        {K::fehler_nr_isin_falsch(), K::fehler_txt_isin_falsch()},
        {K::fehler_nr_keine_isin_wkn(), K::fehler_txt_keine_isin_wkn()},
        {K::fehler_nr_nicht_genug_aktiendaten(), K::fehler_txt_nicht_genug_aktiendaten()},
        {K::fehler_nr_fehler_bei_eingabe_von_Kraftzeugdaten(),
         K::fehler_txt_fehler_bei_eingabe_von_Kraftzeugdaten()},
        {K::fehler_nr_posten_in_bearbeitung(), K::fehler_txt_posten_wird_bearbeitet()},
    };
    for (const auto& [nr, meldung] : faelle) {
        // A number has four characters, the letter and three digits; the lookup relies on this
        // form.
        EXPECT_EQ(nr.size(), 4) << nr.toStdString();
        EXPECT_EQ(K::fehler_meldung(nr), meldung) << nr.toStdString();
    }
}

TEST_F(Fehlermeldungen, KeineGueltigeNummerZeigtMeldungNull) {
    // The lookup is stricter than Dienstprogramme::fehler_index, which accepts a small "m": here
    // "m002" gives message 0. "002" and "X002" have digits in range but lack the capital M, "M033"
    // is one past the last entry, and "Mabc" has no digits.
    for (const char* nr : {"M033", "M099", "M999", "M-01", "Mabc", "M", "", "X002", "002", "m002"})
        EXPECT_EQ(K::fehler_meldung(QString::fromLatin1(nr)), QStringLiteral("Unbekannter Fehler")) << nr;
}

// The table holds copies made when definiere_fehler ran. A translation set later does not reach
// fehler_meldung until the table is built again, so translations must be loaded before that call.
TEST_F(Fehlermeldungen, TabelleHaeltDenTextVomStart) {
    const QString schluessel = QStringLiteral("Konstanten_definitionen.falscher_betrag");
    texte::setze_uebersetzung(schluessel, QStringLiteral("Wrong amount"));
    EXPECT_EQ(K::fehler_meldung(QStringLiteral("M002")), QStringLiteral("Falscher Betrag !"));

    K::definiere_fehler();
    // The size is still 33 after the second call: the table is replaced, not extended. Appending
    // would leave the old text at index 2.
    EXPECT_EQ(K::fehler_text.size(), 33);
    EXPECT_EQ(K::fehler_meldung(QStringLiteral("M002")), QStringLiteral("Wrong amount"));
}

} // namespace
