// Filling pop-ups and list boxes from a year, and the check-box column.
#include "core/model/jahr_fixture.h"
#include "ui/fenster/listen_fueller.h"

#include <QComboBox>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

namespace KD = Konstanten_definitionen;

// Every test starts from a newly built year with two named accounts (1 and 2) and two named
// household items (2 and 3). The tests compare item data with the nr of these same records, so the
// indices here and in the expectations belong together.
struct ListenFueller : jahr_fixture::Test {
    std::unique_ptr<KAVELO_daten> jahr;
    void SetUp() override {
        jahr_fixture::Test::SetUp();
        jahr = jahr_fixture::neues_jahr(2, 2);
        jahr->b_typ_in(KD::k_konto, 1, 0, QStringLiteral("Giro"));
        jahr->b_typ_in(KD::k_konto, 2, 0, QStringLiteral("Sparbuch"));
        jahr->b_typ_in(KD::k_haus, 2, 0, QStringLiteral("Auto"));
        jahr->b_typ_in(KD::k_haus, 3, 0, QStringLiteral("Gehalt"));
        // This mark decides the sign before the name: item 3 is listed as "+Gehalt", item 2
        // without it as "-Auto".
        jahr->haushaltn[3]->einnahme_posten = 1;
    }
};

TEST_F(ListenFueller, PopUpMitInternenNummernAlsItemData) {
    QComboBox pop_up;
    pop_up.addItem(QStringLiteral("alt"));
    // The old entry "alt" has to go: the count of 3 is "kein Typ" plus the two accounts.
    Dienstprogramme::pop_up_belegen(KD::k_konto, 0, 2, *jahr, &pop_up);
    ASSERT_EQ(pop_up.count(), 3);
    EXPECT_EQ(pop_up.currentIndex(), 0);
    EXPECT_EQ(pop_up.itemText(0), QStringLiteral("kein Typ"));
    // The first row carries no data at all, so a search by number cannot land on it.
    EXPECT_FALSE(pop_up.itemData(0).isValid());
    EXPECT_EQ(pop_up.itemText(1), QStringLiteral("Giro"));
    EXPECT_EQ(pop_up.itemData(1), QVariant(jahr->konton[1]->nr));
    EXPECT_EQ(pop_up.findData(jahr->konton[2]->nr), 2);

    // With 0 as third argument only the income item is left beside "kein Typ"; the list box test
    // passes 3 and gets both items.
    Dienstprogramme::pop_up_belegen(KD::k_haus, 0, 0, *jahr, &pop_up);
    ASSERT_EQ(pop_up.count(), 2);
    EXPECT_EQ(pop_up.itemText(1), QStringLiteral("+Gehalt"));
    EXPECT_EQ(pop_up.itemData(1), QVariant(jahr->haushaltn[3]->nr));

    // Here not even "kein Typ" remains, and an empty combo box has the current index -1.
    Dienstprogramme::pop_up_belegen(KD::k_konto, 0, 7, *jahr, &pop_up);
    EXPECT_EQ(pop_up.count(), 0);
    EXPECT_EQ(pop_up.currentIndex(), -1);
}

TEST_F(ListenFueller, ListBoxOhneAuswahl) {
    QTreeWidget liste;
    Dienstprogramme::list_box_belegen(KD::k_haus, 0, 3, *jahr, &liste);
    ASSERT_EQ(liste.topLevelItemCount(), 3);
    EXPECT_EQ(liste.topLevelItem(0)->text(0), QStringLiteral("kein Typ"));
    EXPECT_EQ(liste.topLevelItem(1)->text(0), QStringLiteral("-Auto"));
    EXPECT_EQ(liste.topLevelItem(1)->data(0, Qt::UserRole), QVariant(jahr->haushaltn[2]->nr));
    // Unlike the pop-up, which stands on row 0, the list starts with nothing chosen.
    EXPECT_TRUE(liste.selectedItems().isEmpty());
    Dienstprogramme::list_box_belegen(KD::k_haus, 0, -1, *jahr, &liste);
    EXPECT_EQ(liste.topLevelItemCount(), 0);
}

TEST_F(ListenFueller, CheckboxenSetzenUndAlleAnkreuzen) {
    QTreeWidget liste;
    liste.setColumnCount(2);
    Dienstprogramme::Alle_checkboxen_bearbeiten(&liste, 0, Dienstprogramme::k_zelle_checkbox, true); // empty: nothing
    for (int i = 0; i < 3; ++i) new QTreeWidgetItem(&liste, QStringList{QStringLiteral("a"), QStringLiteral("b")});

    // Column 1 stays plain text when all rows are ticked.
    Dienstprogramme::Alle_checkboxen_bearbeiten(&liste, 1, -1, true);
    // An invalid variant means the cell has no check box; an unticked one would hold a valid
    // Qt::Unchecked.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(liste.topLevelItem(i)->data(1, Qt::CheckStateRole).isValid());

    Dienstprogramme::Alle_checkboxen_bearbeiten(&liste, 0, Dienstprogramme::k_zelle_checkbox, false);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(liste.topLevelItem(i)->checkState(0), Qt::Unchecked);
        EXPECT_TRUE(liste.topLevelItem(i)->flags() & Qt::ItemIsUserCheckable);
    }
    // With -1 the cell kind stays as it is: column 0 has check boxes from the call before, so they
    // are ticked.
    Dienstprogramme::Alle_checkboxen_bearbeiten(&liste, 0, -1, true);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(liste.topLevelItem(i)->checkState(0), Qt::Checked);

    // Kind 0 removes the check state altogether, although true is passed for the tick.
    Dienstprogramme::Alle_checkboxen_bearbeiten(&liste, 0, 0, true); // plain cells again
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(liste.topLevelItem(i)->data(0, Qt::CheckStateRole).isValid());
}

} // namespace
