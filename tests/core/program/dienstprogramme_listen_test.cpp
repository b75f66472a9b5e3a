// The rows of account, household-item and sub-item pop-ups and list boxes.
#include "core/program/dienstprogramme_listen.h"
#include "core/model/jahr_fixture.h"

#include <gtest/gtest.h>

namespace {

namespace KD = Konstanten_definitionen;
using Dienstprogramme::Listen_zeile;

// Each test gets a fresh year with an income item, an unnamed entry and a deleted entry, so that
// every mode has something to leave out or add.
struct Listenzeilen : jahr_fixture::Test {
    std::unique_ptr<KAVELO_daten> jahr;
    void SetUp() override {
        jahr_fixture::Test::SetUp();
        // Household items at 2 "Auto" (expense), 3 "Gehalt" (income), 4 unnamed (expense),
        // 5 "Alt" deleted; accounts at 1 "Giro", 2 unnamed, 3 "Sparbuch", 4 "Weg" deleted.
        jahr = jahr_fixture::neues_jahr(4, 4);
        jahr->b_typ_in(KD::k_haus, 2, 0, QStringLiteral("Auto"));
        jahr->b_typ_in(KD::k_haus, 3, 0, QStringLiteral("Gehalt"));
        jahr->haushaltn[3]->einnahme_posten = 1;
        jahr->b_typ_in(KD::k_haus, 5, 0, QStringLiteral("Alt"));
        jahr->haushaltn[5]->anzeige_position = -1;
        // The index is built after the names and the deletion mark of -1 are set, so that it
        // reflects both; the accounts follow the same order.
        jahr->index_erstellen(KD::k_haus);
        jahr->b_typ_in(KD::k_konto, 1, 0, QStringLiteral("Giro"));
        jahr->b_typ_in(KD::k_konto, 3, 0, QStringLiteral("Sparbuch"));
        jahr->b_typ_in(KD::k_konto, 4, 0, QStringLiteral("Weg"));
        jahr->konton[4]->anzeige_position = -1;
        jahr->index_erstellen(KD::k_konto);
        // One account and one household item are deleted, so the counts in each pair differ by
        // one. A failed assertion in SetUp keeps the test body from running, so no test works on a
        // year that was built differently.
        ASSERT_EQ(jahr->item(-1007, 0), QStringLiteral("3"));
        ASSERT_EQ(jahr->item(-7, 0), QStringLiteral("4"));
        ASSERT_EQ(jahr->item(-1006, 0), QStringLiteral("4"));
        ASSERT_EQ(jahr->item(-6, 0), QStringLiteral("5"));
    }
    // Turns a list position into the number that rows carry as their tag; the position must exist,
    // as it is used as an index directly.
    int nr(int typ, int position) const {
        return typ == KD::k_konto ? jahr->konton[std::size_t(position)]->nr : jahr->haushaltn[std::size_t(position)]->nr;
    }
    static QStringList texte(const std::vector<Listen_zeile>& zeilen) {
        QStringList t;
        for (const auto& z : zeilen) t << z.text;
        return t;
    }
};

TEST_F(Listenzeilen, KontenNachModus) {
    const auto kein_typ = QStringLiteral("kein Typ");
    // Mode 0 lists the accounts in use, 1 adds the deleted ones, and 2 and 3 are the same two
    // lists with "kein Typ" in front. The unnamed account at position 2 appears in none of them,
    // and modes outside the known range give an empty list.
    EXPECT_EQ(texte(Dienstprogramme::pop_up_zeilen(KD::k_konto, 0, *jahr)),
              (QStringList{QStringLiteral("Giro"), QStringLiteral("Sparbuch")}));
    EXPECT_EQ(texte(Dienstprogramme::pop_up_zeilen(KD::k_konto, 1, *jahr)),
              (QStringList{QStringLiteral("Giro"), QStringLiteral("Sparbuch"), QStringLiteral("Weg")}));
    EXPECT_EQ(texte(Dienstprogramme::pop_up_zeilen(KD::k_konto, 3, *jahr)),
              (QStringList{kein_typ, QStringLiteral("Giro"), QStringLiteral("Sparbuch"), QStringLiteral("Weg")}));
    EXPECT_TRUE(Dienstprogramme::pop_up_zeilen(KD::k_konto, 4, *jahr).empty());
    EXPECT_TRUE(Dienstprogramme::pop_up_zeilen(KD::k_konto, -2, *jahr).empty());

    const auto zeilen = Dienstprogramme::pop_up_zeilen(KD::k_konto, 2, *jahr);
    ASSERT_EQ(texte(zeilen), (QStringList{kein_typ, QStringLiteral("Giro"), QStringLiteral("Sparbuch")}));
    // The row "kein Typ" stands for no account, so it has no number; callers have to test for that
    // before they use it.
    EXPECT_FALSE(zeilen[0].nummer.has_value());
    EXPECT_EQ(zeilen[1].nummer, nr(KD::k_konto, 1));
    // Row 2 belongs to position 3, because the unnamed account was skipped. The number therefore
    // cannot be worked out from the row.
    EXPECT_EQ(zeilen[2].nummer, nr(KD::k_konto, 3));
}

TEST_F(Listenzeilen, HaushaltspostenMitVorzeichenUndNummer) {
    const auto zeilen = Dienstprogramme::pop_up_zeilen(KD::k_haus, 0, *jahr);
    // The sign comes from einnahme_posten: "+" for income, "-" for expense. Unlike an unnamed
    // account, an unnamed item is still listed and shows its sign alone.
    ASSERT_EQ(texte(zeilen), (QStringList{QStringLiteral("-Auto"), QStringLiteral("+Gehalt"), QStringLiteral("-")}));
    EXPECT_EQ(zeilen[2].nummer, nr(KD::k_haus, 4)); // unnamed item keeps its row and tag
    EXPECT_EQ(texte(Dienstprogramme::pop_up_zeilen(KD::k_haus, 1, *jahr)).last(), QStringLiteral("-Alt"));

    // Mode -1 lists the expense and income roots too: row n is list position n.
    const auto alle = Dienstprogramme::pop_up_zeilen(KD::k_haus, -1, *jahr);
    ASSERT_EQ(alle.size(), 6u);
    EXPECT_EQ(alle[0].text, QStringLiteral("-"));
    EXPECT_EQ(alle[1].text, QStringLiteral("+"));
    // Nothing is skipped in this mode, not even the deleted item at position 5, and only so do row
    // and position agree.
    for (int p = 0; p < 6; ++p) EXPECT_EQ(alle[std::size_t(p)].nummer, nr(KD::k_haus, p)) << p;
}

TEST_F(Listenzeilen, Unterposten) {
    jahr->b_typ_in(2, 0, 0, QStringLiteral("Allgemein"));
    jahr->b_typ_in(3, 0, 0, QStringLiteral("Rückbuchung"));
    jahr->b_typ_in(4, 2, 0, QStringLiteral("Benzin"));
    jahr->b_typ_in(6, 2, 0, QStringLiteral("Reparatur"));
    const auto zeilen = Dienstprogramme::pop_up_zeilen(Dienstprogramme::k_unterposten, 1, *jahr);
    // The rows follow the first argument of b_typ_in: 2, 3, 4, 6. No name was written for 5, and
    // no blank row appears for it.
    EXPECT_EQ(texte(zeilen), (QStringList{QStringLiteral("Allgemein"), QStringLiteral("Rückbuchung"),
                                          QStringLiteral("Benzin"), QStringLiteral("Reparatur")}));
    for (const auto& z : zeilen) EXPECT_FALSE(z.nummer.has_value());
    // Sub-items treat the mode differently from accounts: 0 gives no rows, 1 gives the names, and
    // 2 gives "kein Typ" alone.
    EXPECT_TRUE(Dienstprogramme::pop_up_zeilen(Dienstprogramme::k_unterposten, 0, *jahr).empty());
    EXPECT_EQ(texte(Dienstprogramme::pop_up_zeilen(Dienstprogramme::k_unterposten, 2, *jahr)),
              QStringList{QStringLiteral("kein Typ")});
}

TEST_F(Listenzeilen, ListBoxKenntNurDieModiNullBisDrei) {
    // The same call to pop_up_zeilen returns six rows, so the list box has its own lower limit for
    // the mode.
    EXPECT_TRUE(Dienstprogramme::list_box_zeilen(KD::k_haus, -1, *jahr).empty());
    EXPECT_EQ(texte(Dienstprogramme::list_box_zeilen(KD::k_konto, 2, *jahr)),
              (QStringList{QStringLiteral("kein Typ"), QStringLiteral("Giro"), QStringLiteral("Sparbuch")}));
}

TEST_F(Listenzeilen, JahrOhneKontenGibtKeineZeilen) {
    auto leer = jahr_fixture::neues_jahr(0, 0);
    // A year created without entries must give an empty list rather than a blank or "kein Typ" row
    // in mode 0.
    EXPECT_TRUE(Dienstprogramme::pop_up_zeilen(KD::k_konto, 0, *leer).empty());
    EXPECT_TRUE(Dienstprogramme::pop_up_zeilen(KD::k_haus, 0, *leer).empty());
}

} // namespace
