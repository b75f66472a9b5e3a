/*
 * Exercises the editor for predefined booking texts together with the combo box that opened it.
 * The window edits a working copy of the records; ending the input writes it to the global list
 * and marks the data for saving, while cancelling drops it. Either way the opener's box is left
 * with no current entry. The records refer to accounts and items by number, so the tests also
 * cover numbers that match nothing.
 */
#include "ui/formular/feste_texte.h"
#include "ui/household/texte_eingeben.h"

#include "core/app/programmzustand.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/kavelo_daten.h"
#include "ui/household/haushaltsposteneingabe.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Konstanten_definitionen::k_haus;
using Konstanten_definitionen::k_konto;
using Konstanten_definitionen::k_pos_einnahmen;

// The fixture plays the opener's part: it owns the combo box and hands the window plain pointers
// to it and to the year's data. Both must outlive the window.
class Texteditor : public testing::Test {
protected:
    void SetUp() override
    {
        programmzustand::zuruecksetzen();
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
        posten("Ausgaben", 0);
        posten("Einnahmen", 1);
        miete = posten("Miete", 0);
        // Gives Miete two sub-items under the keys 4 and 6. The first record stores 6 as its
        // subtype and must therefore show "Neben", not "Kalt".
        d().b_typ_in(4, miete, 0, QStringLiteral("Kalt"));
        d().b_typ_in(6, miete, 0, QStringLiteral("Neben"));
        posten("Lohn", 1);
        d().konto_nummer = 1;
        giro = konto("Giro");
        kasse = konto("Kasse");
        miete_nr = d().index_zu_nr(k_haus, miete);
        // The fields are text, source account, item, subtype and target account. In the second
        // record, 999 matches no account and no item.
        Felder_dim::vorgefertigte_eingabe_texte = {
            Vordefinierter_text{QStringLiteral("Miete Juni"), giro, miete_nr, 6, kasse}.satz(),
            Vordefinierter_text{QStringLiteral("Unbekannt"), 999, 999, 4, 0}.satz(),
        };
        // Cleared after the data is built, so that a true value at the end can only come from the
        // window.
        d().speicher_flag = false;
        oeffner = std::make_unique<QComboBox>();
        feste_texte::belegen(oeffner.get());
        // Starts on a real entry, so that the later -1 shows that the window reset the choice.
        oeffner->setCurrentIndex(0);
        // The opener's five steps.
        fenster = texte_eingeben::instanz();
        fenster->show();
        fenster->speicher = &d();
        fenster->pop_ups_neu_belegen();
        fenster->pop_up = oeffner.get();
    }
    void TearDown() override
    {
        if (fenster)
            fenster->close();
        // Delivers the pending deletion while the combo box and the data still exist, since the
        // window holds pointers to both.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        programmzustand::zuruecksetzen();
    }
    KAVELO_daten& d() { return *Felder_dim::haushalts_daten.front(); }
    // Returns the item's index, while konto() returns the account's number. A record needs the
    // number, hence the separate miete_nr.
    int posten(const char* name, int einnahme)
    {
        const int p = d().neues_daten_item(k_haus);
        d().b_typ_in(k_haus, p, 0, QString::fromUtf8(name));
        d().monat_in(k_haus, p, k_pos_einnahmen, QString(), QString::number(einnahme));
        return p;
    }
    int konto(const char* name)
    {
        const int p = d().neues_daten_item(k_konto);
        d().b_typ_in(k_konto, p, 0, QString::fromUtf8(name));
        return d().index_zu_nr(k_konto, p);
    }
    void waehle(int zeile) { fenster->anzeige->setCurrentItem(fenster->anzeige->topLevelItem(zeile)); }
    QStringList zeilen(QComboBox* c)
    {
        QStringList z;
        for (int i = 0; i < c->count(); ++i)
            z << c->itemText(i);
        return z;
    }

    int miete = 0, miete_nr = 0, giro = 0, kasse = 0;
    std::unique_ptr<QComboBox> oeffner;
    QPointer<texte_eingeben> fenster;
};

// The totals items do not appear among the types, and "kein Typ" always comes first. With no item
// chosen, the subtype box is locked and offers only its two general entries. The opener's box
// holds the two texts followed by three fixed entries.
TEST_F(Texteditor, OpensWithTheListAndFilledPopUps)
{
    EXPECT_EQ(fenster->anzeige->topLevelItemCount(), 2);
    EXPECT_EQ(zeilen(fenster->haushaltstyp), (QStringList{"kein Typ", "-Miete", "+Lohn"}));
    EXPECT_EQ(zeilen(fenster->quellkonto), (QStringList{"kein Typ", "Giro", "Kasse"}));
    EXPECT_FALSE(fenster->untertyp->isEnabled());
    EXPECT_EQ(zeilen(fenster->untertyp), (QStringList{"Allgemein", "Rückbuchung"}));
    EXPECT_FALSE(fenster->uebernehmen->isEnabled());
    EXPECT_FALSE(fenster->loeschen->isEnabled());
    EXPECT_FALSE(fenster->up->isEnabled());
    EXPECT_EQ(zeilen(oeffner.get()).mid(2), (QStringList{"", "Text löschen", "Menütexte bearbeiten"}));
}

// Going from the complete record to the unknown one shows that nothing of the first remains: the
// boxes fall back to "kein Typ", and the subtype is locked on "Allgemein" although the record
// stores 4.
TEST_F(Texteditor, SelectedRecordFillsTheFormAndUnknownNumbersGiveNoType)
{
    waehle(0);
    EXPECT_EQ(fenster->textfeld->text(), QStringLiteral("Miete Juni"));
    EXPECT_EQ(fenster->quellkonto->currentText(), QStringLiteral("Giro"));
    EXPECT_EQ(fenster->zielkonto->currentText(), QStringLiteral("Kasse"));
    EXPECT_EQ(fenster->haushaltstyp->currentText(), QStringLiteral("-Miete"));
    EXPECT_TRUE(fenster->untertyp->isEnabled());
    EXPECT_EQ(fenster->untertyp->currentText(), QStringLiteral("Neben"));
    waehle(1);
    EXPECT_EQ(fenster->quellkonto->currentIndex(), 0);
    EXPECT_EQ(fenster->haushaltstyp->currentIndex(), 0);
    EXPECT_FALSE(fenster->untertyp->isEnabled());
    EXPECT_EQ(fenster->untertyp->currentText(), QStringLiteral("Allgemein"));
}

TEST_F(Texteditor, TakeOverMoveDeleteAndEndOfInput)
{
    QTest::keyClicks(fenster->textfeld, QStringLiteral("Tanken"));
    EXPECT_TRUE(fenster->uebernehmen->isEnabled());
    // Replaces the typed text with one that has a backspace character inside. The takeover must
    // drop that character, so the record reads "Tanken".
    fenster->textfeld->setText(QStringLiteral("Tan") + QChar(8) + QStringLiteral("ken"));
    fenster->uebernehmen->click();  // "kein Typ": -1 and "Allgemein": 2
    ASSERT_EQ(fenster->zwischen_speicher().anzahl(), 3);
    const auto neu = Vordefinierter_text::zerlegen(fenster->zwischen_speicher().saetze()[2]);
    EXPECT_EQ(neu.text, QStringLiteral("Tanken"));
    EXPECT_EQ(neu.haushaltstyp, -1);
    EXPECT_EQ(neu.untertyp, 2);
    EXPECT_TRUE(fenster->textfeld->text().isEmpty());

    // The new record moves from row 2 to row 0, which pushes "Unbekannt" down to row 2, where it
    // is deleted next. "Tanken" and "Miete Juni" remain.
    waehle(2);
    fenster->up->click();
    EXPECT_EQ(fenster->anzeige->topLevelItem(1)->text(0), QStringLiteral("Tanken"));
    EXPECT_EQ(fenster->text_index, 1);
    fenster->up->click();
    fenster->up->click();  // on the first row nothing happens
    EXPECT_EQ(fenster->text_index, 0);
    waehle(2);
    fenster->loeschen->click();
    EXPECT_EQ(fenster->zwischen_speicher().anzahl(), 2);
    EXPECT_EQ(fenster->text_index, -1);

    fenster->eingabe_ende->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(fenster);
    ASSERT_EQ(Felder_dim::vorgefertigte_eingabe_texte.size(), 2);
    EXPECT_EQ(zeilen(oeffner.get()).front(), QStringLiteral("Tanken"));
    // Two texts plus the three fixed entries.
    EXPECT_EQ(oeffner->count(), 5);
    EXPECT_EQ(oeffner->currentIndex(), -1);
    EXPECT_TRUE(d().speicher_flag);
}

// The deletion touches only the working copy: after cancelling, both records are still there, the
// opener still has its five entries, and the data is not marked for saving.
TEST_F(Texteditor, CancelDropsTheChanges)
{
    waehle(0);
    fenster->loeschen->click();
    fenster->Abbruch->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Felder_dim::vorgefertigte_eingabe_texte.size(), 2);
    EXPECT_EQ(oeffner->count(), 5);
    EXPECT_EQ(oeffner->currentIndex(), -1);
    EXPECT_FALSE(d().speicher_flag);
}

} // namespace
