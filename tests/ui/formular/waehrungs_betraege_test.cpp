/*
 * Drives the window waehrungs_betraege through its public widgets, without the booking window that
 * would normally fill it. For the amounts, the tests write converted values into the rows, let the
 * window compare and pass on equal currencies, then read the result back as a list. For the share
 * page, they switch display modes or fill the share pop-up and hand aktien_seite() to
 * aktienverwaltung, which turns the inputs into one text. The window position travels through the
 * static list in Felder_dim, read when a window is built and written when it closes.
 */
#include "ui/formular/waehrungs_betraege.h"

#include "core/model/waehrungsverwaltung.h"
#include "support/waehrungs_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

namespace {

class ZusatzFenster : public waehrungs_fixture::Test {
protected:
    void SetUp() override
    {
        waehrungs_fixture::Test::SetUp();
        drei_waehrungen();
        // The whole series gets the same rate, so the date of a booking does not matter: 100.00
        // EUR gives 125.00 USD.
        std::fill(waehrung(1).kurs[0].kurse.begin(), waehrung(1).kurs[0].kurse.end(), 1.25);
        // Built last, because the currency pop-up is expected to show € without any further call
        // from a test.
        fenster = std::make_unique<waehrungs_betraege>();
    }
    // What a booking window does for a booking of 100 EUR from an account in USD.
    void belege_zeile(std::size_t i, const QString& code)
    {
        fenster->Betrag[i]->setText(waehrungsverwaltung::waehrungs_umrechnung_neu(QStringLiteral("100.00"),
                                                                                QStringLiteral("EUR"), code,
                                                                                QStringLiteral("20240315")));
        fenster->Waehrungs_anzeige[i]->setText(waehrungsverwaltung::e_waehrung(code));
        // The label shows only the currency symbol; the code kept here is what lies_zusatzbetraege
        // reports, such as "USD".
        fenster->posten_codes[i] = code;
    }
    // Released with the fixture object, so the window still exists while the inherited TearDown
    // runs.
    std::unique_ptr<waehrungs_betraege> fenster;
};

TEST_F(ZusatzFenster, OpensWithTheAmountsPageOnly)
{
    EXPECT_EQ(fenster->anzeige_modus(), 1);
    EXPECT_EQ(fenster->height(), 180);
    EXPECT_EQ(fenster->Waehrungsdaten_eingaben->y(), 0);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(fenster->Betrag[i]->isEnabled());
        EXPECT_FALSE(fenster->berechnen[i]->isChecked());
    }
    EXPECT_EQ(fenster->aktien_auswahl->count(), 1);
    EXPECT_EQ(fenster->aktien_auswahl->currentText(), QStringLiteral("Neue Aktie"));
    EXPECT_EQ(fenster->eingabe_anzahl->maxLength(), 30);
    EXPECT_EQ(fenster->waehrungs_pop_up->currentText(), QStringLiteral("€"));
}

TEST_F(ZusatzFenster, RowsOfABookingInAForeignCurrency)
{
    belege_zeile(1, QStringLiteral("USD"));
    belege_zeile(2, QStringLiteral("USD"));
    // Rows 1 and 2 both carry USD, so row 1 stays open for input and row 2 is locked; the next
    // call copies the amount of row 1 into it.
    fenster->checke_gleichheit();
    fenster->gleiche_betraege_uebergeben();
    EXPECT_EQ(fenster->Betrag[1]->text(), QStringLiteral("125.00"));
    EXPECT_TRUE(fenster->Betrag[1]->isEnabled());
    EXPECT_FALSE(fenster->Betrag[2]->isEnabled());

    fenster->show();
    fenster->Betrag[1]->setFocus();
    QApplication::processEvents();
    fenster->focus_flag[1] = true;  // offscreen focus may not reach a tool window
    QTest::keyClick(fenster->Betrag[1], Qt::Key_Left);
    EXPECT_FALSE(fenster->berechnen[1]->isChecked());  // no edit, no tick
    // The typed text has to replace "125.00"; without the selection it would be inserted into it.
    fenster->Betrag[1]->selectAll();
    QTest::keyClicks(fenster->Betrag[1], QStringLiteral("130,50"));
    EXPECT_TRUE(fenster->berechnen[1]->isChecked());
    fenster->gleiche_betraege_uebergeben();
    EXPECT_EQ(fenster->Betrag[2]->text(), QStringLiteral("130,50"));
    // The list holds three pairs of amount and code. The ticked row 1 fills the first pair with
    // its comma as typed, and row 2, which merely repeats it, gets none.
    EXPECT_EQ(fenster->lies_zusatzbetraege(), (QStringList{"130,50", "USD", "", "", "", ""}));
}

TEST_F(ZusatzFenster, DisplayModes)
{
    fenster->setze_anzeige_modus(1);
    EXPECT_EQ(fenster->anzeige_modus(), 1);
    fenster->setze_anzeige_modus(2);
    EXPECT_EQ(fenster->anzeige_modus(), 2);
    EXPECT_EQ(fenster->height(), 376);
    EXPECT_EQ(fenster->Waehrungsdaten_eingaben->y(), 205);
    fenster->eingabe_aktien_name->setText(QStringLiteral("Aktie"));
    fenster->setze_anzeige_modus(6);
    EXPECT_EQ(fenster->anzeige_modus(), 6);
    EXPECT_EQ(fenster->eingabe_aktien_name->text(), QStringLiteral("Aktie"));
    // Mode 3 asked for while 6 is shown changes nothing.
    fenster->setze_anzeige_modus(3);
    EXPECT_EQ(fenster->anzeige_modus(), 6);
    fenster->setze_anzeige_modus(0);
    EXPECT_EQ(fenster->anzeige_modus(), 0);
    EXPECT_EQ(fenster->height(), 180);
    // The mode read back depends on the state of the widgets: with the share pop-up disabled, what
    // was 0 now reads as 4.
    fenster->aktien_auswahl->setEnabled(false);
    EXPECT_EQ(fenster->anzeige_modus(), 4);
    fenster->setze_anzeige_modus(1);
    EXPECT_EQ(fenster->Waehrungsdaten_eingaben->y(), 0);
    // The name survived the change from mode 2 to 6, but is gone once the amounts page stands
    // alone again.
    EXPECT_TRUE(fenster->eingabe_aktien_name->text().isEmpty());
}

TEST_F(ZusatzFenster, LockedIdentifiersFailTheReadBack)
{
    // Called before the pop-up is filled, so that its first row reads "Wähle aus" and not "Neue
    // Aktie". With that row chosen and the identifiers locked, the read-back yields a message code
    // in place of share data.
    fenster->nur_pop_up_eingabe();
    fenster->belege_aktien_pop_up(0, 0);
    EXPECT_EQ(fenster->aktien_auswahl->currentText(), QStringLiteral("Wähle aus"));
    EXPECT_FALSE(fenster->eingabe_isin->isEnabled());
    EXPECT_EQ(aktienverwaltung::aktien_daten_holen(fenster->aktien_seite()), QStringLiteral("M027"));
}

TEST_F(ZusatzFenster, WithoutAChosenShareRowTheShareIsNew)
{
    fenster->setze_anzeige_modus(0);
    // An emptied combo box has the current index -1, so no row supplies a share number; the text
    // then starts with -1, and the count 3 is written as 3.0000.
    fenster->aktien_auswahl->clear();
    fenster->eingabe_anzahl->setText(QStringLiteral("3"));
    fenster->eingabe_aktien_name->setText(QStringLiteral("Fonds"));
    fenster->eingabe_wkn->setText(QStringLiteral("A1B2C3"));
    const QString daten = aktienverwaltung::aktien_daten_holen(fenster->aktien_seite());
    EXPECT_TRUE(daten.startsWith(QStringLiteral("-1\t3.0000\a"))) << daten.toStdString();
}

TEST_F(ZusatzFenster, PositionIsSavedInEntrySeven)
{
    // The list needs its full length before entry 7 can be assigned.
    Felder_dim::fenster_grunddaten = QStringList(Felder_dim::k_anzahl_fensterpositionen, QString());
    Felder_dim::fenster_grunddaten[7] = QStringLiteral("412;60;226;376");
    Felder_dim::max_x_pos = 2000;
    // A second window is needed because the fixture's own was built before entry 7 was set. It
    // takes x = 412 from the entry but opens 180 high, not 376, and closing it writes that 180
    // back as the last field.
    auto zweites = std::make_unique<waehrungs_betraege>();
    EXPECT_EQ(zweites->koordinaten()[0], 412);
    EXPECT_EQ(zweites->height(), 180);
    zweites->close();
    EXPECT_TRUE(Felder_dim::fenster_grunddaten[7].endsWith(QStringLiteral(";180")));
}

} // namespace

namespace {

// A share name wider than its pop-up at the largest choice font: the box shows its start with
// "…", the choice and its list keep the whole name; a short one stands whole.
TEST_F(ZusatzFenster, ALongShareNameIsShortenedInItsBoxNotCut)
{
    QFont gross = fenster->aktien_auswahl->font();
    gross.setPixelSize(14);
    fenster->aktien_auswahl->setFont(gross);
    const QString name = QStringLiteral("Musterwerk AG - DE000A0D6554");
    fenster->aktien_auswahl->addItem(name, QStringLiteral("7"));
    // Chosen by key as a user would, moving from row 0 to the long name in row 1.
    QTest::keyClick(fenster->aktien_auswahl, Qt::Key_Down);
    ASSERT_EQ(fenster->aktien_auswahl->currentIndex(), 1);
    const QString gezeigt = fenster->aktien_auswahl->angezeigter_text();
    EXPECT_TRUE(gezeigt.endsWith(QChar(0x2026))) << gezeigt.toStdString();
    // With the ellipsis chopped off, what remains must be an unchanged beginning of the name.
    EXPECT_TRUE(name.startsWith(gezeigt.chopped(1))) << gezeigt.toStdString();
    EXPECT_EQ(fenster->aktien_auswahl->currentText(), name);
    EXPECT_EQ(fenster->aktien_auswahl->itemText(1), name);
    QTest::keyClick(fenster->aktien_auswahl, Qt::Key_Up);
    EXPECT_EQ(fenster->aktien_auswahl->angezeigter_text(), QStringLiteral("Neue Aktie"));
}

} // namespace
