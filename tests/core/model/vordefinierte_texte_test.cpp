/*
 * Checks how predefined texts are stored, edited and matched to popup rows. A text is written by
 * satz() as one record of five fields and read back by zerlegen(); the editing copy keeps such
 * records in display order. The popup functions turn accounts, items and sub-items into rows and
 * map a stored number back to its row, with row 0 as the fallback. The popup tests work on one
 * year held in global program state, which is reset before and after each test.
 */
#include "core/model/vordefinierte_texte.h"

#include "core/app/programmzustand.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/kavelo_daten.h"
#include "support/qstring_drucken.h"

#include <gtest/gtest.h>

namespace {

using Konstanten_definitionen::k_haus;
using Konstanten_definitionen::k_konto;
using Konstanten_definitionen::k_pos_einnahmen;
namespace V = vordefinierte_texte;

// Separates the fields of a record: text, source account, item, sub-item and target account, in
// this order.
const QChar k_acht(8);

TEST(VordefinierterText, RecordRoundTripAndFieldsThatAreNoNumbers)
{
    const Vordefinierter_text t{QStringLiteral(" Miete "), 3, -1, 2, 7};
    // The blanks around the text survive, and -1 is written like any other number.
    EXPECT_EQ(t.satz(), QStringLiteral(" Miete ") + k_acht + "3" + k_acht + "-1" + k_acht + "2" + k_acht + "7");
    const auto z = Vordefinierter_text::zerlegen(t.satz());
    EXPECT_EQ(z.text, t.text);
    EXPECT_EQ(z.quellkonto, 3);
    EXPECT_EQ(z.haushaltstyp, -1);
    EXPECT_EQ(z.untertyp, 2);
    EXPECT_EQ(z.zielkonto, 7);

    // Only three of the five fields are present. 12x yields its leading 12, abc yields 0, and a
    // missing field reads as 0 too.
    const auto kurz = Vordefinierter_text::zerlegen(QStringLiteral("Text") + k_acht + "12x" + k_acht + "abc");
    EXPECT_EQ(kurz.quellkonto, 12);
    EXPECT_EQ(kurz.haushaltstyp, 0);
    EXPECT_EQ(kurz.zielkonto, 0);
}

TEST(VordefinierterText, SeparatorsAndLineBreaksNeverReachTheRecord)
{
    // The text contains the separator itself. Left in, it would push the four numbers one field
    // along; the checks on 1 and 4 show that they keep their places.
    const Vordefinierter_text t{QStringLiteral("a") + k_acht + "b\rc\nd\te", 1, 2, 3, 4};
    const auto z = Vordefinierter_text::zerlegen(t.satz());
    EXPECT_EQ(z.text, QStringLiteral("abcde"));
    EXPECT_EQ(z.quellkonto, 1);
    EXPECT_EQ(z.zielkonto, 4);
}

TEST(VordefinierteTexteKopie, AddChangeDeleteAndMove)
{
    Vordefinierte_texte_kopie k;
    // Position -1 appends, while an existing position replaces that row in place.
    k.uebernehmen(-1, {QStringLiteral("A"), 0, -1, 2, 0});
    k.uebernehmen(-1, {QStringLiteral("B"), 0, -1, 2, 0});
    k.uebernehmen(-1, {QStringLiteral("C"), 0, -1, 2, 0});
    k.uebernehmen(1, {QStringLiteral("B2"), 5, -1, 3, 0});
    EXPECT_EQ(k.zeilen(), (QStringList{"A", "B2", "C"}));
    EXPECT_EQ(Vordefinierter_text::zerlegen(k.saetze()[1]).quellkonto, 5);
    // A move returns the row's new position so that a selection can follow it. At either end the
    // row stays and its old position comes back.
    EXPECT_EQ(k.nach_oben(0), 0);
    EXPECT_EQ(k.nach_unten(2), 2);
    EXPECT_EQ(k.nach_oben(2), 1);
    EXPECT_EQ(k.zeilen(), (QStringList{"A", "C", "B2"}));
    EXPECT_EQ(k.nach_unten(0), 1);
    EXPECT_EQ(k.zeilen(), (QStringList{"C", "A", "B2"}));
    // The row is taken out and inserted at the target, so the others shift: C, A, B2 becomes B2,
    // C, A.
    k.verschieben(2, 0);
    EXPECT_EQ(k.zeilen(), (QStringList{"B2", "C", "A"}));
    k.loeschen(1);
    // A position outside the list is ignored.
    k.loeschen(7);
    EXPECT_EQ(k.zeilen(), (QStringList{"B2", "A"}));
}

class Textpopups : public testing::Test {
protected:
    void SetUp() override
    {
        programmzustand::zuruecksetzen();
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->aktuelles_datum = QDate(2024, 6, 15);
        Felder_dim::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
        d().gueltiges_jahr = 2024;
        // These two items are created first and do not show up among the rows of posten_zeilen().
        posten("Ausgaben", 0);
        posten("Einnahmen", 1);
        miete = posten("Miete", 0);
        lohn = posten("Lohn", 1);
        alt = posten("Alt", 0);
        d().b_typ_in(4, miete, 0, QStringLiteral("Kalt"));
        // A sub-item with an empty name gets no row, so number 6 follows number 4 in the popup.
        d().b_typ_in(5, miete, 0, QString());
        d().b_typ_in(6, miete, 0, QStringLiteral("Neben"));
        // Written straight into the name list with its number in front, which gives number 6 a
        // second name beside Neben.
        d().haushaltn[static_cast<std::size_t>(miete)]->namen[4] = QStringLiteral("06Doppelt");
        d().konto_nummer = 1;
        giro = konto("Giro");
        konto("Kasse");
        // The number is read while the item is still live, because the item is marked deleted and
        // the index rebuilt right after.
        alt_nr = d().index_zu_nr(k_haus, alt);
        // A deleted item that keeps its record behind the live ones.
        d().haushaltn[static_cast<std::size_t>(alt)]->anzeige_position = -1;
        d().index_erstellen(k_haus);
    }
    void TearDown() override { programmzustand::zuruecksetzen(); }
    KAVELO_daten& d() { return *Felder_dim::haushalts_daten.front(); }
    int posten(const char* name, int einnahme)
    {
        const int p = d().neues_daten_item(k_haus);
        d().b_typ_in(k_haus, p, 0, QString::fromUtf8(name));
        // The income flag decides the sign in the row text: 1 gives +Lohn, 0 gives -Miete.
        d().monat_in(k_haus, p, k_pos_einnahmen, QString(), QString::number(einnahme));
        return p;
    }
    // Returns the account's number, whereas posten() returns the item's index. Popup rows carry
    // numbers, so an item index has to go through index_zu_nr() before it is compared with them.
    int konto(const char* name)
    {
        const int p = d().neues_daten_item(k_konto);
        d().b_typ_in(k_konto, p, 0, QString::fromUtf8(name));
        return d().index_zu_nr(k_konto, p);
    }
    static QStringList texte(const std::vector<Popup_zeile>& z)
    {
        QStringList t;
        for (const auto& r : z)
            t << r.text;
        return t;
    }
    int miete = 0, lohn = 0, alt = 0, alt_nr = 0, giro = 0;
};

TEST_F(Textpopups, RowsAndTheNumbersTheyStandFor)
{
    EXPECT_EQ(texte(V::konto_zeilen(d())), (QStringList{"kein Typ", "Giro", "Kasse"}));
    EXPECT_EQ(V::konto_zeilen(d())[1].nummer, giro);
    const auto posten = V::posten_zeilen(d());
    EXPECT_EQ(texte(posten), (QStringList{"kein Typ", "-Miete", "+Lohn"}));
    EXPECT_EQ(posten[0].nummer, -1);
    const auto unter = V::untertyp_zeilen(d(), miete);
    EXPECT_EQ(texte(unter), (QStringList{"Allgemein", "Rückbuchung", "Kalt", "Neben", "Doppelt"}));
    EXPECT_EQ(unter[2].nummer, 4);
    EXPECT_EQ(V::untertyp_zeile(unter, 6), 3);  // two sub-items with one number: the upper one
    EXPECT_EQ(V::untertyp_zeile(unter, 9), 0);
    // An item without sub-items of its own still offers the two fixed rows.
    EXPECT_EQ(texte(V::untertyp_zeilen(d(), 1)), (QStringList{"Allgemein", "Rückbuchung"}));
}

TEST_F(Textpopups, StoredNumbersWithoutALiveItemOrAccountGiveNoType)
{
    EXPECT_EQ(V::konto_zeile(d(), giro), 1);
    EXPECT_EQ(V::konto_zeile(d(), 999), 0);
    EXPECT_EQ(V::posten_zeile(d(), d().index_zu_nr(k_haus, lohn)), 2);
    EXPECT_EQ(V::posten_zeile(d(), -1), 0);
    EXPECT_EQ(V::posten_zeile(d(), 999), 0);
    // The deleted item's number still resolves to an index, but one behind the live items. The 0
    // below therefore comes from the check for live items and not from a failed lookup.
    EXPECT_GT(d().nr_zu_index(k_haus, alt_nr), d().anzahl_gueltiger_items(k_haus));
    EXPECT_EQ(V::posten_zeile(d(), alt_nr), 0);
}

} // namespace
