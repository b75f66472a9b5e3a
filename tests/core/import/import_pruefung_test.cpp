// The review of an import run: list rows, error lines with the record's file line, the form's
// proposal for a record, the credit rule that keeps the file's sign, and the booking of a form.
#include "core/import/import_pruefung.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/model/buchungs_fixture.h"
#include "core/model/kavelo_daten.h"

#include <gtest/gtest.h>

namespace {

namespace IP = Import_pruefung;
using F = zerlegter_datensatz;
using namespace buchungs_fixture;

zerlegter_datensatz satz(std::initializer_list<std::pair<int, const char*>> felder, QStringList fehler = {},
                         int zeile = 0)
{
    zerlegter_datensatz s;
    for (const auto& [n, t] : felder)
        s.setze(n, QString::fromUtf8(t));
    s.e_fehler = fehler;
    s.zeile = zeile;
    return s;
}

TEST(ImportPruefung, ListRowShowsFieldsAndKA)
{
    const auto voll = satz({{F::f_datum, "03.03.2024"}, {F::f_haushaltstyp, "7"}, {F::f_unter_typ, "2"},
                            {F::f_quellkonto, "1"}, {F::f_zielkonto, ""}, {F::f_text, " "},
                            {F::f_betrag, "-12.50"}, {F::f_waehrung, "EUR"}});
    const F::Feld felder[] = {F::f_datum,     F::f_haushaltstyp, F::f_unter_typ, F::f_quellkonto,
                              F::f_zielkonto, F::f_text,         F::f_betrag,    F::f_beleg_nr};
    const auto zeile = [&](const zerlegter_datensatz& s) {
        QStringList z;
        for (const F::Feld f : felder)
            z << IP::listen_feld(s, f);
        return z;
    };
    EXPECT_EQ(zeile(voll), QStringList({"03.03.2024", "7", "2", "1", "k.A.", " ", "-12.50 EUR", "k.A."}));
    // Empty amount and currency give a single blank, never "k.A."; an empty date stays empty.
    EXPECT_EQ(zeile(zerlegter_datensatz{}), QStringList({"", "k.A.", "k.A.", "k.A.", "k.A.", "k.A.", " ", "k.A."}));
}

TEST(ImportPruefung, ErrorLinesNameTheFileLine)
{
    Konstanten_definitionen::definiere_fehler();
    EXPECT_EQ(IP::fehler_zeile(satz({}, {}, 4)), QString());
    EXPECT_EQ(IP::fehler_zeile(satz({}, {"M002", "M023", "M002"}, 3)),
              "Zeile 3: Falscher Betrag !; Währung nicht gefunden !");

    Import_daten lauf;
    lauf.daten.push_back(satz({}, {}, 1));
    for (int z = 2; z <= 23; ++z)
        lauf.daten.push_back(satz({}, {"M001"}, z));
    const QStringList zeilen = IP::fehler_zeilen(lauf);
    ASSERT_EQ(zeilen.size(), IP::k_max_fehlerzeilen + 1);
    EXPECT_EQ(zeilen.front(), "Zeile 2: Eingegebenes Datum hat falsches Format.");
    EXPECT_EQ(zeilen[IP::k_max_fehlerzeilen - 1], "Zeile 21: Eingegebenes Datum hat falsches Format.");
    EXPECT_EQ(zeilen.back(), "… und 2 weitere Zeilen mit Fehlern");
}

TEST(ImportPruefung, AmountWithoutSign)
{
    const std::vector<std::pair<QString, QString>> faelle{
        {"-12.50", "12.50"}, {"12.50", "12.50"}, {"-1-2", "1"}, {"1-2", "1-2"}, {"-", ""}, {"", ""}};
    for (const auto& [feld, erwartet] : faelle)
        EXPECT_EQ(IP::betrag_ohne_vorzeichen(feld), erwartet) << feld.toStdString();
}

TEST(ImportPruefung, ProposalTakesTheRecordsChoices)
{
    auto s = satz({{F::f_datum, "03.03.2024"}, {F::f_text, "Miete"}, {F::f_betrag, "-450.00"},
                   {F::f_waehrung, " USD "}, {F::f_vorzeichen, "1"}});
    s.kto_indizes = {11, 12};
    s.haus_indizes = {21, 5};
    const IP::Vorschlag v = IP::vorschlag(s);
    EXPECT_EQ(v.betrag, "450.00");
    EXPECT_EQ(v.waehrung, "USD");
    EXPECT_EQ(v.zielkonto_nr, 12);
    EXPECT_EQ(v.haushaltstyp_nr, 21);
    EXPECT_EQ(v.untertyp_code, 5);
    EXPECT_FALSE(v.gutschrift);
    s.setze(F::f_vorzeichen, QStringLiteral("0"));
    EXPECT_TRUE(IP::vorschlag(s).gutschrift);
}

TEST(ImportPruefung, CreditRuleKeepsTheFilesSign)
{
    // Sub-item rows 2 "Allgemein", 3 "Rückbuchung", 4 and 6 (5 has no name).
    const std::vector<int> codes{2, 3, 4, 6};
    struct Fall {
        int einnahmen, code;
        bool gutschrift;
        int code_erwartet;
    };
    const std::vector<Fall> faelle{
        {0, 4, false, 4},  // expense debited: as it is
        {0, 4, true, 3},   // expense credited: the reversal, still credited
        {0, 3, false, 2},  // expense reversal debited: the general sub-item
        {1, 2, true, 2},   // income credited: as it is
        {1, 6, false, 3},  // income debited: the reversal
        {1, 3, true, 2},
        {0, 5, false, 2},  // no row has code 5: the first row
        {0, 15, true, 3},  // nor 15; credited expense: the reversal
        {2, 4, true, 4},   // another income flag: free
    };
    for (const Fall& f : faelle) {
        const IP::Untertyp_wahl w = IP::untertyp_vorschlagen(f.einnahmen, codes, f.code, f.gutschrift);
        EXPECT_EQ(w.code, f.code_erwartet) << f.einnahmen << "/" << f.code << "/" << f.gutschrift;
        EXPECT_EQ(w.gutschrift, f.gutschrift);
        if (f.einnahmen <= 1) {
            EXPECT_EQ(Buchungs_formular::gutschrift_nach_regel(f.einnahmen, w.code == 3), w.gutschrift);
        }
    }
}

struct ImportBuchung : buchungs_fixture::Test {
    Buchungs_formular::Felder form(const char* datum, int quelle, int posten)
    {
        Buchungs_formular::Felder f;
        f.datum = Felder_dim::datumf->hex_zu_textdatum(QString::fromLatin1(datum));
        f.quellkonto = quelle ? nr(quelle) : 0;
        f.haushaltstyp = posten ? haus_nr(posten) : 0;
        f.text = QStringLiteral("Import");
        f.betrag = QStringLiteral("12.50");
        f.waehrung = QStringLiteral("EUR");
        return f;
    }
};

TEST_F(ImportBuchung, BooksOrRefusesWithoutStoring)
{
    fenster_oeffnen();
    // No source account: "M012" before anything is built.
    Buchungs_formular::Ergebnis r = IP::buchen(d(), form("20240310", 0, miete), false);
    EXPECT_EQ(r.ablage, Buchungs_formular::Ablage::keine);
    EXPECT_EQ(r.satz.e_fehler, QStringList({"M012"}));
    // Neither item nor target account: "M006", unless Shift was held.
    r = IP::buchen(d(), form("20240310", giro, 0), false);
    EXPECT_EQ(r.ablage, Buchungs_formular::Ablage::keine);
    EXPECT_EQ(r.satz.e_fehler.value(0), "M006");
    EXPECT_TRUE(d().index_feld.empty());

    r = IP::buchen(d(), form("20240315", giro, miete), false);
    EXPECT_EQ(r.ablage, Buchungs_formular::Ablage::neue_buchung);
    ASSERT_EQ(d().index_feld.size(), 1u);
    EXPECT_DOUBLE_EQ(posten_monat(miete, 3), -12.5);
    // A day after the current date: a standing order, no booking.
    r = IP::buchen(d(), form("20240316", giro, miete), false);
    EXPECT_EQ(r.ablage, Buchungs_formular::Ablage::dauerauftrag);
    EXPECT_EQ(d().index_feld.size(), 1u);
    EXPECT_EQ(d().dauerauftraegen.size(), 1u);
    r = IP::buchen(d(), form("20240310", giro, 0), true);
    EXPECT_EQ(r.ablage, Buchungs_formular::Ablage::neue_buchung);
}

} // namespace
