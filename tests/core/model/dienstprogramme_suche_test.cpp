/*
 * Checks the lookups that turn names, bank data and numbers into household items, sub-items,
 * accounts and tax categories. The fixture fills one year, 2024, with records chosen to collide:
 * names that differ only in case, equal account numbers at two banks, an unnamed sub-item and
 * deleted entries. Each test runs a table of inputs against it. A year argument of 0 means the
 * working year, and 2019, which is not in the list, must give the "not found" result. Internal
 * numbers and positions are different things here, and the helpers translate between them.
 */
#include "core/model/dienstprogramme_suche.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/app/programmzustand.h"
#include "core/model/kavelo_daten.h"

#include <gtest/gtest.h>

namespace {

using namespace Dienstprogramme;
using Konstanten_definitionen::k_haus;
using Konstanten_definitionen::k_konto;

// The number members are filled by SetUp, and googletest builds a new fixture object for each
// test, so no test sees another's records.
class Nachschlagen : public testing::Test {
protected:
    void SetUp() override
    {
        programmzustand::zuruecksetzen();
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->aktuelles_datum = QDate(2024, 6, 15);
        Felder_dim::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
        KAVELO_daten& d = daten();
        d.gueltiges_jahr = 2024;

        // The expense and income records are created first because they take the leading
        // positions, which the name search has to pass over.
        posten(k_haus, "Ausgaben");
        posten(k_haus, "Einnahmen");
        // Types 2 and 3 are sub-items shared by all items and are stored once, at position 0.
        // Types from 4 on belong to one item and are stored at its position.
        d.b_typ_in(2, 0, 0, QStringLiteral("Allgemein"));
        d.b_typ_in(3, 0, 0, QStringLiteral("Rückbuchung"));
        lebensmittel = posten(k_haus, "Lebensmittel");
        auto_nr = posten(k_haus, "Auto");
        // b_typ_in works with positions, so the internal number has to be translated first.
        const int auto_pos = d.nr_zu_index(k_haus, auto_nr);
        d.b_typ_in(4, auto_pos, 0, QStringLiteral("Benzin"));
        // The unnamed type 5 leaves a gap: "Reparatur" must still give 6, because the code is the
        // type number and not a count of the named entries.
        d.b_typ_in(5, auto_pos, 0, QString());
        d.b_typ_in(6, auto_pos, 0, QStringLiteral("Reparatur"));
        loeschen(k_haus, posten(k_haus, "Alt"));

        d.konto_nummer = 1;
        giro = konto("Giro", "10020030", "12345");
        // It has the same account number as Giro, so only the bank code can separate the two.
        sparbuch = konto("Sparbuch", "50010060", "12345");
        // This account differs from Giro only in case and has no bank code, which tests the tie
        // between names and the match against a missing code.
        giro_klein = konto("giro", "", "777");
        loeschen(k_konto, konto("Altkonto", "", "999"));

        Felder_dim::steuer_texte = {QString(), QStringLiteral("1;Werbungskosten"), QStringLiteral("3;Spenden;x"),
                                    QStringLiteral("A;Handwerker")};
    }

    KAVELO_daten& daten() { return *Felder_dim::haushalts_daten.front(); }

    // Returns the internal number, which the lookups report, and not the position. The name is
    // read as UTF-8 because of the umlauts.
    int posten(int typ, const char* name)
    {
        const int position = daten().neues_daten_item(typ);
        daten().b_typ_in(typ, position, 0, QString::fromUtf8(name));
        return daten().index_zu_nr(typ, position);
    }

    int konto(const char* name, const char* blz, const char* ktonr)
    {
        const int nr = posten(k_konto, name);
        const int position = daten().nr_zu_index(k_konto, nr);
        // Field 2 of an account holds the bank code and field 3 the account number, the two values
        // the bank data search compares.
        daten().b_typ_in(k_konto, position, 2, QString::fromUtf8(blz));
        daten().b_typ_in(k_konto, position, 3, QString::fromUtf8(ktonr));
        return nr;
    }

    void loeschen(int typ, int nr)
    {
        auto& liste = typ == k_konto ? daten().konton : daten().haushaltn;
        // A record is deleted by setting its display position to -1; it stays in the vector. The
        // index must be rebuilt afterwards, and the number has to be resolved before that, while
        // the index still knows the record.
        liste[static_cast<std::size_t>(daten().nr_zu_index(typ, nr))]->anzeige_position = -1;
        daten().index_erstellen(typ);
    }

    // The bank data search answers with name and number in one string, separated by a tab.
    QString treffer(const char* name, int nr) { return QString::fromUtf8(name) + QStringLiteral("\t") + QString::number(nr); }

    int lebensmittel = 0, auto_nr = 0, giro = 0, sparbuch = 0, giro_klein = 0;
};

TEST_F(Nachschlagen, NameToInternalNumber)
{
    // 0 is the answer for "not found", so a real account must have a number above it, or the hits
    // in the table would prove nothing.
    ASSERT_GT(giro, 0);
    struct Fall {
        int typ;
        const char* name;
        int nr;
    };
    // Case is ignored, so "AUTO" finds Auto, and "Giro" matches two accounts, of which the one at
    // the lower position wins.
    const std::vector<Fall> faelle{
        {k_haus, "lebensmittel", lebensmittel},
        {k_haus, "AUTO", auto_nr},
        {k_haus, "Lebensmittel ", 0},  // the given name is not trimmed
        {k_haus, "Ausgaben", 0},       // the expense and income records are no household items
        {k_haus, "Einnahmen", 0},
        {k_haus, "Alt", 0},            // deleted
        {k_konto, "Giro", giro},       // the lower of two positions with that name
        {k_konto, "Sparbuch", sparbuch},
        {k_konto, "Altkonto", 0},
        {k_konto, "", 0},
        {k_konto, "   ", 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(suche_konto_haushalts_namen(f.typ, 0, QString::fromUtf8(f.name)), f.nr) << f.name;
    EXPECT_EQ(suche_konto_haushalts_namen(k_konto, 2019, QStringLiteral("Giro")), 0);
}

TEST_F(Nachschlagen, SubItemNameToCode)
{
    struct Fall {
        int haus_nr;
        const char* name;
        int code;
    };
    // An unknown text falls back to 2, the general sub-item, while a blank one gives 0. Blanks
    // around the name are ignored here, unlike in the search for items. Item 999 does not exist,
    // so "Benzin" cannot match its own sub-items and gives 2, but the shared "Rückbuchung" is
    // still found as 3.
    const std::vector<Fall> faelle{
        {auto_nr, "benzin", 4},      {auto_nr, " Reparatur ", 6}, {auto_nr, "Allgemein", 2},
        {auto_nr, "RÜCKBUCHUNG", 3}, {auto_nr, "Unbekannt", 2},   {auto_nr, "", 0},
        {auto_nr, "   ", 0},  // blank is empty, it does not match the unnamed code 5
        {999, "Benzin", 2},   {999, "Rückbuchung", 3},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(suche_haushalts_untertyp_index(0, f.haus_nr, QString::fromUtf8(f.name)), f.code) << f.name;
    // A missing year gives 0 and not the fallback 2, since there is no data the code could refer
    // to.
    EXPECT_EQ(suche_haushalts_untertyp_index(2019, auto_nr, QStringLiteral("Benzin")), 0);
}

TEST_F(Nachschlagen, AccountFromBankData)
{
    struct Fall {
        const char* blz;
        const char* ktonr;
        QString ergebnis;
    };
    // A missing bank code, whether in the query or in the stored account, does not exclude a
    // match. Two given codes must be equal: "99999999" with "12345" finds nothing, although the
    // number occurs twice. An empty account number never matches in this table.
    const std::vector<Fall> faelle{
        {"", "12345", treffer("Giro", giro)},
        {"10020030", "12345", treffer("Giro", giro)},
        {"50010060", "12345", treffer("Sparbuch", sparbuch)},  // the bank code decides between equal numbers
        {" 50010060 ", "12345", treffer("Sparbuch", sparbuch)},
        {"99999999", "12345", QString()},
        {"10020030", "777", treffer("giro", giro_klein)},     // the stored account has no bank code
        {"", "012345", QString()},                            // numbers compare as texts
        {"", "999", QString()},                               // deleted
        {"", "", QString()},
        {"10020030", "  ", QString()},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(bestimme_konto_aus_blz_ktonr(0, QString::fromUtf8(f.blz), QString::fromUtf8(f.ktonr)), f.ergebnis)
            << f.blz << " " << f.ktonr;
    EXPECT_EQ(bestimme_konto_aus_blz_ktonr(2019, QString(), QStringLiteral("12345")), QString());
}

TEST_F(Nachschlagen, NameByInternalNumber)
{
    struct Fall {
        int typ;
        int nr;
        const char* name;
    };
    // The type picks the text and the number picks the item: type 4 with the number of Auto gives
    // "Benzin". Unknown numbers give an empty string.
    const std::vector<Fall> faelle{
        {k_konto, giro, "Giro"}, {k_haus, auto_nr, "Auto"}, {4, auto_nr, "Benzin"}, {5, auto_nr, ""},
        {2, auto_nr, "Allgemein"}, {3, 0, "Rückbuchung"},  // the shared sub-items need no item
        {k_haus, 999, ""}, {k_haus, 0, ""}, {4, 999, ""}, {k_konto, 999, ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(suche_konto_haushaltsnamen_aus_nr(f.typ, f.nr, 0), QString::fromUtf8(f.name)) << f.typ << " " << f.nr;
    EXPECT_EQ(suche_konto_haushaltsnamen_aus_nr(k_haus, auto_nr, 2019), QString());
}

TEST_F(Nachschlagen, TaxCategoryByNumber)
{
    // An entry is split at the semicolons: "3;Spenden;x" is found by its first part, and only the
    // second part is returned.
    EXPECT_EQ(steuer_typ_suchen(QStringLiteral("3")), QStringLiteral("Spenden"));
    EXPECT_EQ(steuer_typ_suchen(QStringLiteral("1")), QStringLiteral("Werbungskosten"));
    // The key is compared without regard to case, but it is not trimmed, as the next check shows.
    EXPECT_EQ(steuer_typ_suchen(QStringLiteral("a")), QStringLiteral("Handwerker"));
    EXPECT_EQ(steuer_typ_suchen(QStringLiteral(" 3")), QString());
    EXPECT_EQ(steuer_typ_suchen(QStringLiteral("9")), QString());
    EXPECT_EQ(steuer_typ_suchen(QString()), QString());  // entry 0 is not searched
}

} // namespace
