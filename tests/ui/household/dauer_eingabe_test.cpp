// The standing-order window: opened from the menu, a typed order stored into the working year
// and its file, the account question, clearing, and change and delete of a listed order.
#include "core/base/felder_dim.h"
#include "core/model/buchungs_fixture.h"
#include "core/model/index_datum.h"
#include "ui/app/app.h"
#include "ui/app/menue.h"
#include "ui/household/dauer_eingabe.h"
#include "ui/household/haushalts_eingabe.h"
#include "ui/formular/konto_ueberpruefungs_abfrage.h"
#include "ui/listings/dauerauftrags_auflistung1.h"
#include "support/tasten.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

using namespace buchungs_fixture;

// Records one entry per close notice, holding the flag passed with it, so a test can check both
// how often and with what result the window reported back. It is a QObject as well as a
// Dauer_empfaenger because the tests pass the same object for both of the last two arguments of
// auftrag_bearbeiten.
struct Dauer_auflistung_fake final : QObject, Dauer_empfaenger {
    std::vector<bool> meldungen;
    void dauer_eingabe_geschlossen(bool geaendert) override { meldungen.push_back(geaendert); }
};

// Fixture for tests that drive the real window through its widgets. Much of the window's state
// lives in static members of Felder_dim, which outlive a test, so SetUp puts them into the state
// of a closed window and TearDown takes away whatever a test left open.
struct Dauerfenster : buchungs_fixture::Test {
    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        KD::Definitionen();
        KD::anzeige_waehrung = QStringLiteral("EUR");
        fenster_oeffnen();
        // Eleven empty entries, indices 0 to 10. Entry 2 takes this window's frame when it closes,
        // so starting empty keeps a position from an earlier test out of the next one.
        Felder_dim::fenster_grunddaten = QStringList(11, QString());
        Felder_dim::neuer_start = false;
        // True stands for "no entry window open": opening the window turns it false and closing
        // turns it back, opposite to Dauerein_flag.
        Felder_dim::Eingabe_flag = true;
        Felder_dim::eingabe_sperre_flag = true;
        Felder_dim::Dauerein_flag = false;
        Felder_dim::dauer_aenderungs_flag = false;
    }
    void TearDown() override
    {
        // The windows go before the base fixture is torn down, since they work on the year it
        // provides. topLevelWidgets() returns a list of its own, so closing windows inside the
        // loop does not disturb the iteration.
        for (QWidget* t : QApplication::topLevelWidgets())
            if (dynamic_cast<dauer_eingabe*>(t))
                t->close();
        QApplication::processEvents();
        // processEvents() does not carry out deleteLater() requests, so they are sent explicitly.
        // Otherwise a closed window could live on into the next test and be found there as an open
        // one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // SetUp does not set this flag, so the test that switches the account question on relies
        // on this line to keep it from the tests that follow.
        Felder_dim::k_flag_kontoabfrage = false;
        buchungs_fixture::Test::TearDown();
    }
    // Opens the window by the user's road: handlers bound, entries enabled, then the action
    // triggered. The menu is local and is gone on return, while the window stays open. The result
    // can be null, so callers check it before use.
    static dauer_eingabe* aus_dem_menue()
    {
        Menu menue;
        App::handler_binden(menue);
        menue.freigaben_setzen();
        QAction* eintrag = menue.eintrag(QStringLiteral("MenDauer_ein"));
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
        // returning void. Hence the separate test of the pointer before the trigger.
        EXPECT_TRUE(eintrag && eintrag->isEnabled());
        if (eintrag)
            eintrag->trigger();
        QApplication::processEvents();
        return dauer_eingabe::offene_instanz();
    }
    // A monthly rent from next month on, from Giro.
    static void miete_tippen(dauer_eingabe* f, const QString& betrag)
    {
        f->Datumeingabe->setText(QStringLiteral("01.04.2024"));
        f->Texteingabe->setText(QStringLiteral("Miete"));
        f->Betragseingabe->setText(betrag);
        // The lists count rows from 0 while the fixture's indices for accounts and items start at
        // 1, hence the - 1 here and in the other tests. Row 0 of the item list is the choice that
        // stores no item (haushaltstyp 0).
        dauer_eingabe::waehlen(f->Quellkonto, giro - 1);
        dauer_eingabe::waehlen(f->Haushaltstyp, miete - 1);
        f->wiederholung_alle->setText(QStringLiteral("1"));
        // Row 0 counts the interval in months, row 1 in days. It is set here each time, so a test
        // that wants days has to change it after calling this helper.
        f->monat_tag_wahl->setCurrentIndex(0);
    }
    // An internet order from Giro on Miete, typed key by key, its interval left as it is.
    static void dsl_tippen(dauer_eingabe* f, const QString& betrag)
    {
        tasten::tippen(f->Datumeingabe, QStringLiteral("01.04.2024"));
        tasten::tippen(f->Texteingabe, QStringLiteral("DSL"));
        tasten::tippen(f->Betragseingabe, betrag);
        dauer_eingabe::waehlen(f->Quellkonto, giro - 1);
        dauer_eingabe::waehlen(f->Haushaltstyp, miete - 1);
    }
    // A rent order typed and stored from the menu's window, then loaded for change as the
    // listing loads it.
    static void miete_gebucht_und_geladen(QPointer<dauer_eingabe>& kept)
    {
        // A failed ASSERT in here leaves only this helper, not the test that called it. Callers
        // therefore check kept again before they use it.
        dauer_eingabe* f = aus_dem_menue();
        ASSERT_NE(f, nullptr);
        miete_tippen(f, QStringLiteral("700"));
        QTest::mouseClick(f->Eingabe_ok, Qt::LeftButton);
        // The entry window has to be closed first: while it is open, auftrag_bearbeiten returns
        // false and opens nothing.
        f->close();
        QApplication::processEvents();
        ASSERT_EQ(d().dauerauftraegen.size(), 1u);
        ASSERT_TRUE(dauer_eingabe::auftrag_bearbeiten(kept, d(), 0, nullptr, nullptr));
    }
    static void warten(dauer_eingabe* f)
    {
        // Storing a changed order can close and delete the window while this waits, so the lambda
        // holds a QPointer and counts a vanished window as finished. A raw pointer would dangle
        // there.
        const QPointer<dauer_eingabe> p(f);
        EXPECT_TRUE(QTest::qWaitFor([p] { return !p || !p->bearbeitung->isActive(); }, 5000));
        QApplication::processEvents();
    }
};

TEST_F(Dauerfenster, AMonthlyOrderTypedAndBookedIsInTheYearAndItsFile)
{
    dauer_eingabe* f = aus_dem_menue();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(Felder_dim::Dauerein_flag);
    EXPECT_FALSE(Felder_dim::Eingabe_flag);
    EXPECT_FALSE(f->Loeschen->isEnabled());
    EXPECT_FALSE(f->Exportauswahl->isVisible());
    EXPECT_EQ(f->windowTitle(), "KAVELO : Eingabe von Daueraufträgen");
    EXPECT_EQ(f->monat_tag_wahl->itemText(0), "Monat(e)");
    EXPECT_EQ(f->monat_tag_wahl->itemText(1), "Tag(e)");

    miete_tippen(f, QStringLiteral("700,00"));
    QTest::mouseClick(f->Eingabe_ok, Qt::LeftButton);
    ASSERT_EQ(d().dauerauftraegen.size(), 1u);
    // The order keeps account and item numbers, not list rows, which is why the comparison goes
    // through nr() and haus_nr(). A month interval of 1 is stored as plain 1.
    const index_datum& a = *d().dauerauftraegen[0];
    EXPECT_EQ(a.dauerauftrags_wiederholung, 1);
    EXPECT_EQ(a.q_konto, nr(giro));
    EXPECT_EQ(a.haushaltstyp, haus_nr(miete));
    EXPECT_DOUBLE_EQ(a.betraege[0], 700.0);
    EXPECT_TRUE(d().speicher_flag);
    // The form is cleared for the next order.
    EXPECT_TRUE(f->Texteingabe->text().isEmpty());
    EXPECT_TRUE(f->wiederholung_alle->text().isEmpty());
    EXPECT_TRUE(f->Datumeingabe->text().isEmpty());

    QTemporaryDir ordner;
    // The name is given without its extension; speichern() adds ".kvd". Records in the file end
    // with a carriage return, so the content is split at '\r', and a standing order is a record
    // starting with "D" and a tab.
    const QString datei = ordner.path() + QStringLiteral("/jahr");
    d().speichern(datei);
    QFile gelesen(datei + QStringLiteral(".kvd"));
    ASSERT_TRUE(gelesen.open(QIODevice::ReadOnly));
    const QByteArray inhalt = gelesen.readAll();
    int d_zeilen = 0;
    for (const QByteArray& z : inhalt.split('\r'))
        if (z.trimmed().startsWith("D\t"))
            ++d_zeilen;
    EXPECT_EQ(d_zeilen, 1);

    f->close();
    QApplication::processEvents();
    EXPECT_FALSE(Felder_dim::Dauerein_flag);
    EXPECT_TRUE(Felder_dim::Eingabe_flag);
}

TEST_F(Dauerfenster, AWrongIntervalStoresNothing)
{
    dauer_eingabe* f = aus_dem_menue();
    ASSERT_NE(f, nullptr);
    // A fraction, a letter, a five-digit number and a negative number are each refused. An empty
    // field, a blank or "0" is a different case: it means a one-off order and leads to a question
    // instead of an error.
    for (const char* falsch : {"0,5", "x", "10000", "-3"}) {
        SCOPED_TRACE(falsch);
        miete_tippen(f, QStringLiteral("700"));
        f->wiederholung_alle->setText(QString::fromLatin1(falsch));
        // Starts the processing timer directly instead of clicking OK, so warten() is needed
        // before the result can be checked.
        f->bearbeitung->start();
        warten(f);
        EXPECT_TRUE(d().dauerauftraegen.empty());
        if (f->fehlerfenster)
            f->fehlerfenster->close();
        QApplication::processEvents();
    }
}

TEST_F(Dauerfenster, WithoutItemAndTargetOnlyShiftStores)
{
    dauer_eingabe* f = aus_dem_menue();
    ASSERT_NE(f, nullptr);
    miete_tippen(f, QStringLiteral("20"));
    // Undoes the item chosen by miete_tippen. With no target account chosen either, the order has
    // nowhere to go, and a plain click ends in the error window.
    dauer_eingabe::waehlen(f->Haushaltstyp, 0);
    QTest::mouseClick(f->Eingabe_ok, Qt::LeftButton);
    EXPECT_TRUE(d().dauerauftraegen.empty());
    ASSERT_TRUE(f->fehlerfenster);
    f->fehlerfenster->close();
    QApplication::processEvents();
    // The form kept what was typed; Shift stores it as it is.
    EXPECT_EQ(f->Betragseingabe->text(), "20");
    QTest::mouseClick(f->Eingabe_ok, Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(d().dauerauftraegen.size(), 1u);
    EXPECT_EQ(d().dauerauftraegen[0]->haushaltstyp, 0);
    // The Shift state must fall back after storing, or the next plain click would also skip the
    // check.
    EXPECT_FALSE(f->shift_key_flag);
}

TEST_F(Dauerfenster, TheAccountQuestionHandsTheConfirmedAccountsBack)
{
    Felder_dim::k_flag_kontoabfrage = true;
    dauer_eingabe* f = aus_dem_menue();
    ASSERT_NE(f, nullptr);
    miete_tippen(f, QStringLiteral("50"));
    QTest::mouseClick(f->Eingabe_ok, Qt::LeftButton);
    // The click only opens the question; the order is held back until the question is answered.
    EXPECT_TRUE(d().dauerauftraegen.empty());
    auto* abfrage = f->findChild<Konto_ueberpruefungs_abfrage*>();
    ASSERT_TRUE(abfrage);
    // Changes the source account from giro to kasse inside the question. The stored order must
    // carry kasse, which shows that the answer, and not the form's earlier choice, is what counts.
    abfrage->konto(0)->setCurrentIndex(kasse - 1);
    abfrage->weiter_Action();
    warten(f);
    ASSERT_EQ(d().dauerauftraegen.size(), 1u);
    EXPECT_EQ(d().dauerauftraegen[0]->q_konto, nr(kasse));
}

TEST_F(Dauerfenster, KeepingTheFormKeepsDateAndChoices)
{
    dauer_eingabe* f = aus_dem_menue();
    ASSERT_NE(f, nullptr);
    f->kein_loeschen->setChecked(true);
    miete_tippen(f, QStringLiteral("700"));
    // Overrides the giro chosen by miete_tippen, and must come after it. Amount and interval are
    // cleared even with the keep box ticked; date and account stay.
    dauer_eingabe::waehlen(f->Quellkonto, kasse - 1);
    QTest::mouseClick(f->Eingabe_ok, Qt::LeftButton);
    ASSERT_EQ(d().dauerauftraegen.size(), 1u);
    EXPECT_EQ(f->Datumeingabe->text(), "01.04.2024");
    EXPECT_EQ(Haushalts_eingabe::zeile(f->Quellkonto), kasse - 1);
    EXPECT_TRUE(f->Betragseingabe->text().isEmpty());
    EXPECT_TRUE(f->wiederholung_alle->text().isEmpty());
}

TEST_F(Dauerfenster, AListedOrderIsReplacedInPlaceOrDeleted)
{
    dauer_eingabe* f = aus_dem_menue();
    ASSERT_NE(f, nullptr);
    miete_tippen(f, QStringLiteral("700"));
    f->wiederholung_alle->setText(QStringLiteral("14"));
    f->monat_tag_wahl->setCurrentIndex(1);
    f->Zinsbuchung->setChecked(false);
    QTest::mouseClick(f->Eingabe_ok, Qt::LeftButton);
    ASSERT_EQ(d().dauerauftraegen.size(), 1u);
    // While the entry window is open the listing opens no change window.
    Dauer_auflistung_fake liste;
    QPointer<dauer_eingabe> kept;
    // The refusal must also leave kept null, so the caller holds no window it did not get.
    EXPECT_FALSE(dauer_eingabe::auftrag_bearbeiten(kept, d(), 0, &liste, &liste));
    EXPECT_FALSE(kept);
    f->close();
    QApplication::processEvents();

    ASSERT_TRUE(dauer_eingabe::auftrag_bearbeiten(kept, d(), 0, &liste, &liste));
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->Loeschen->isEnabled());
    EXPECT_TRUE(Felder_dim::dauer_aenderungs_flag);
    // The loaded order shows in the form.
    EXPECT_EQ(kept->Texteingabe->text(), "Miete");
    EXPECT_EQ(kept->wiederholung_alle->text(), "14");
    EXPECT_EQ(kept->monat_tag_wahl->currentIndex(), 1);
    EXPECT_EQ(kept->Datumeingabe->text(), "01.04.2024");

    kept->Betragseingabe->setText(QStringLiteral("750"));
    QTest::mouseClick(kept->Eingabe_ok, Qt::LeftButton);
    QApplication::processEvents();
    // The change window is gone after storing, which the QPointer shows by turning null. The order
    // count stays at 1 because the new version takes the old one's place.
    EXPECT_FALSE(kept);
    ASSERT_EQ(d().dauerauftraegen.size(), 1u);
    EXPECT_DOUBLE_EQ(d().dauerauftraegen[0]->betraege[0], 750.0);
    // Day intervals are stored as negative numbers: 14 with the day row chosen becomes -14,
    // whereas 14 months would be 14. The sign is the only thing telling the two apart.
    EXPECT_EQ(d().dauerauftraegen[0]->dauerauftrags_wiederholung, -14);
    // Exactly one notice, with true for "changed". A second entry would mean the listing was told
    // twice.
    EXPECT_EQ(liste.meldungen, std::vector<bool>({true}));
    EXPECT_FALSE(Felder_dim::dauer_aenderungs_flag);
    // The year's editing mark has to be released with the window, along with the change flag
    // above.
    EXPECT_FALSE(d().in_bearbeitung);

    ASSERT_TRUE(dauer_eingabe::auftrag_bearbeiten(kept, d(), 0, &liste, &liste));
    QTest::mouseClick(kept->Loeschen, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(d().dauerauftraegen.empty());
    EXPECT_FALSE(kept);

    // No order at that place: nothing opens.
    EXPECT_FALSE(dauer_eingabe::auftrag_bearbeiten(kept, d(), 0, &liste, &liste));
}

TEST_F(Dauerfenster, AChangedOrderThatIsGoneIsNotStoredAgain)
{
    QPointer<dauer_eingabe> kept;
    miete_gebucht_und_geladen(kept);
    ASSERT_TRUE(kept);
    // Takes the order away behind the open change window. Storing must then neither append the
    // order anew nor close the window, so the user's input stays on screen.
    d().dauerauftraegen.clear();
    kept->Betragseingabe->setText(QStringLiteral("750"));
    kept->bearbeitung->start();
    warten(kept);
    EXPECT_TRUE(d().dauerauftraegen.empty());
    EXPECT_TRUE(kept);
}

// A row of a list clicked with the mouse.
void klicke(QTreeWidget* liste, int zeile)
{
    QTreeWidgetItem* z = liste->topLevelItem(zeile);
    ASSERT_TRUE(z);
    // visualItemRect() gives viewport coordinates, so the click goes to the viewport and not to
    // the tree widget itself.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(z).center());
    QApplication::processEvents();
}

TEST_F(Dauerfenster, APredefinedTextFillsWhatItHoldsAndTheFirstRowsForTheRest)
{
    // Character 8 separates the parts of a predefined text: the text, the account number, the item
    // number and two more, both "0" here. 999 is an account number that does not exist, and the
    // third entry has no separator at all.
    const QChar t(8);
    Felder_dim::vorgefertigte_eingabe_texte = {
        QStringLiteral("Miete") + t + QString::number(nr(kasse)) + t + QString::number(haus_nr(miete)) + t + "0" + t + "0",
        QStringLiteral("Alt") + t + "999" + t + QString::number(haus_nr(gehalt)) + t + "0" + t + "0",
        QStringLiteral("Nur Text")};
    dauer_eingabe* f = aus_dem_menue();
    ASSERT_NE(f, nullptr);
    const auto vorgabe = [f](int zeile) {
        f->feste_texte->setFocus();
        // From index -1, row n takes n + 1 presses of Down, so vorgabe(2) presses three times and
        // passes rows 0 and 1 on its way. The last row must therefore overwrite whatever the
        // earlier ones put into the form.
        f->feste_texte->setCurrentIndex(-1);
        for (int i = 0; i <= zeile; ++i)
            QTest::keyClick(f->feste_texte, Qt::Key_Down);
        QApplication::processEvents();
    };
    const int meldungen_vorher = static_cast<int>(meldungen.dialoge.size());
    vorgabe(0);
    EXPECT_EQ(f->Texteingabe->text(), "Miete");
    EXPECT_EQ(Haushalts_eingabe::zeile(f->Quellkonto), kasse - 1);
    EXPECT_EQ(Haushalts_eingabe::zeile(f->Haushaltstyp), miete - 1);
    // An account that is gone gives the first account; the item is taken.
    vorgabe(1);
    EXPECT_EQ(f->Texteingabe->text(), "Alt");
    EXPECT_EQ(Haushalts_eingabe::zeile(f->Quellkonto), 0);
    EXPECT_EQ(Haushalts_eingabe::zeile(f->Haushaltstyp), gehalt - 1);
    // A text alone: the text and the first rows.
    vorgabe(2);
    EXPECT_EQ(f->Texteingabe->text(), "Nur Text");
    EXPECT_EQ(Haushalts_eingabe::zeile(f->Quellkonto), 0);
    EXPECT_EQ(Haushalts_eingabe::zeile(f->Haushaltstyp), 0);
    EXPECT_EQ(Haushalts_eingabe::zeile(f->Zielkonto), 0);
    // The unknown account was replaced without a word to the user: the message count has not
    // moved.
    EXPECT_EQ(static_cast<int>(meldungen.dialoge.size()), meldungen_vorher);
}

TEST_F(Dauerfenster, AnAccountWithoutCurrencyCodeTakesTheHomeCurrency)
{
    d().konton[kasse]->waehrung.clear();
    dauer_eingabe* f = aus_dem_menue();
    ASSERT_NE(f, nullptr);
    // The dollar account is chosen first so that the pop-up really leaves EUR. Without this step
    // the EUR expected below could simply be the value shown from the start.
    klicke(f->Quellkonto, dollar - 1);
    warten(f);
    EXPECT_TRUE(QTest::qWaitFor([f] { return f->Waehrungswahl->currentData().toString() == "USD"; }, 2000));
    klicke(f->Quellkonto, kasse - 1);
    // A click on an account sets the currency later, through the waehrung_setzen timer, so the
    // check has to wait until that timer has run.
    EXPECT_TRUE(QTest::qWaitFor([f] { return !f->waehrung_setzen->isActive(); }, 2000));
    QApplication::processEvents();
    EXPECT_EQ(f->Waehrungswahl->currentData().toString(), "EUR");
    EXPECT_EQ(f->waehrung, "EUR");
}

// An order in dollars from the euro account; the cleared form keeps that account chosen, and
// the next order is stored in the currency its pop-up shows.
TEST_F(Dauerfenster, AfterAnOrderInDollarsTheNextIsStoredInTheCurrencyShown)
{
    dauer_eingabe* f = aus_dem_menue();
    ASSERT_NE(f, nullptr);
    miete_tippen(f, QStringLiteral("50"));
    // Choosing the account has started the currency timer. If USD were picked before it ran, the
    // timer would put the account's own currency back over it.
    ASSERT_TRUE(QTest::qWaitFor([f] { return !f->waehrung_setzen->isActive(); }, 2000));
    tasten::zeile_waehlen(f->Waehrungswahl, f->Waehrungswahl->findData(QStringLiteral("USD")));
    ASSERT_EQ(f->waehrung, "USD");
    QTest::mouseClick(f->Eingabe_ok, Qt::LeftButton);
    warten(f);
    ASSERT_EQ(d().dauerauftraegen.size(), 1u);
    EXPECT_EQ(d().dauerauftraegen[0]->waehrung.value(0), "USD");
    ASSERT_TRUE(QTest::qWaitFor([f] { return !f->waehrung_setzen->isActive(); }, 2000));

    miete_tippen(f, QStringLiteral("20"));
    // Read before the click, because storing clears the form.
    const QString gezeigt = f->Waehrungswahl->currentData().toString();
    QTest::mouseClick(f->Eingabe_ok, Qt::LeftButton);
    warten(f);
    ASSERT_EQ(d().dauerauftraegen.size(), 2u);
    // Looks the order up by its amount, 20, so the test does not depend on where in the list it
    // was placed.
    const auto zweiter = std::find_if(d().dauerauftraegen.begin(), d().dauerauftraegen.end(),
                                      [](const buchungs_zeiger& a) { return a->betraege[0] == 20.0; });
    ASSERT_NE(zweiter, d().dauerauftraegen.end());
    // Compared with the currency shown rather than a fixed code: what matters is that pop-up and
    // stored order agree, whichever currency the cleared form offers.
    EXPECT_EQ((*zweiter)->waehrung.value(0), gezeigt);
}

// An order in a former euro currency, whose code keeps its blanks, loaded and stored unchanged.
TEST_F(Dauerfenster, AnOrderInAFormerEuroCurrencyStoredUnchangedKeepsItsCode)
{
    waehrungs_fixture::neue_waehrung(QStringLiteral(" DM "), QStringLiteral("DM"), 2, 1.95583, {2024});
    auto a = buchung(20240401, giro, 0, miete, 10.0, QStringLiteral(" DM "));
    // The interval is what makes this booking a monthly standing order before the year takes it
    // over.
    a->dauerauftrags_wiederholung = 1;
    d().uebernehme_dauerauftrag(a);
    ASSERT_EQ(d().dauerauftraegen.size(), 1u);
    QPointer<dauer_eingabe> kept;
    ASSERT_TRUE(dauer_eingabe::auftrag_bearbeiten(kept, d(), 0, nullptr, nullptr));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Waehrungswahl->currentData().toString(), " DM ");
    QTest::mouseClick(kept->Eingabe_ok, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(kept);
    ASSERT_EQ(d().dauerauftraegen.size(), 1u);
    // The amount must stay 10 in its own currency. Converted at 1.95583 it would have become about
    // 5.11.
    EXPECT_DOUBLE_EQ(d().dauerauftraegen[0]->betraege[0], 10.0);
    EXPECT_EQ(d().dauerauftraegen[0]->waehrung.value(0), " DM ");
}

TEST_F(Dauerfenster, ARefusedDeleteSaysWhyOnce)
{
    QPointer<dauer_eingabe> kept;
    miete_gebucht_und_geladen(kept);
    ASSERT_TRUE(kept);
    // The year was not loaded whole: it takes no change.
    d().laden_fehlgeschlagen = true;
    const auto vorher = meldungen.dialoge.size();
    QTest::mouseClick(kept->Loeschen, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(d().dauerauftraegen.size(), 1u);
    // Counted relative to the messages already there: one more, so the reason is neither swallowed
    // nor repeated by a second place.
    EXPECT_EQ(meldungen.dialoge.size(), vorher + 1);
    d().laden_fehlgeschlagen = false;
}

TEST_F(Dauerfenster, KeysFieldLimitsAndAFixedWidth)
{
    dauer_eingabe* f = aus_dem_menue();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Datumeingabe->maxLength(), 10);
    EXPECT_EQ(f->letztes_ausfuehrungsdatum->maxLength(), 10);
    EXPECT_EQ(f->Texteingabe->maxLength(), 54);
    EXPECT_EQ(f->Betragseingabe->maxLength(), 15);
    // Measured before the resize, as the checks below compare differences: 100 more in height
    // moves the buttons down by 100 and stretches the lists by 100, while the top group stays put.
    // The width stays at 634 although 800 was asked for.
    const int unten = f->Eingabe_ok->y(), liste = f->Quellkonto->height(), oben = f->buchungs_daten1->y();
    f->resize(800, f->height() + 100);
    EXPECT_EQ(f->width(), 634);
    EXPECT_EQ(f->Eingabe_ok->y(), unten + 100);
    EXPECT_EQ(f->Quellkonto->height(), liste + 100);
    EXPECT_EQ(f->buchungs_daten1->y(), oben);

    miete_tippen(f, QStringLiteral("10"));
    QTest::keyClick(f, Qt::Key_Return);
    EXPECT_EQ(d().dauerauftraegen.size(), 1u);
    f->move(40, 80);
    // Taken before Escape, because the window may be deleted by it; the QPointer below is there
    // for the same reason.
    const QRect frame = f->geometry();
    const QPointer<dauer_eingabe> p(f);
    QTest::keyClick(f, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(p && p->isVisible());
    // The moved frame is kept and given back to the next window.
    const int max_x = Felder_dim::max_x_pos, max_y = Felder_dim::max_y_pos;
    // The screen limits are static, so they are saved above and put back at the end. They are
    // widened here so that the window at 40, 80 lies within them when its frame is restored.
    Felder_dim::max_x_pos = 1400;
    Felder_dim::max_y_pos = 1000;
    // The frame is stored as "x;y;width;height", the width being 634 here.
    EXPECT_EQ(Felder_dim::fenster_grunddaten.value(2),
              QStringLiteral("%1;%2;%3;%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height()));
    dauer_eingabe* neu = aus_dem_menue();
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->size(), frame.size());
    Felder_dim::max_x_pos = max_x;
    Felder_dim::max_y_pos = max_y;
}

// An order typed without an interval runs once: the window says so before it stores it, "Nein"
// keeps the form for the interval, "Ja" stores the one-off order, which the listing shows as such.
TEST_F(Dauerfenster, AnOrderWithoutIntervalIsStoredOnlyAsAOneOffTheUserAgreedTo)
{
    dauer_eingabe* f = aus_dem_menue();
    ASSERT_NE(f, nullptr);
    dsl_tippen(f, QStringLiteral("30"));
    for (const char* leer : {"", " ", "0"}) {
        SCOPED_TRACE(leer);
        tasten::tippen(f->wiederholung_alle, QString::fromLatin1(leer));
        meldungen.dialoge.clear();
        // One answer is queued per round because each round clicks OK once. Abbruch is the "Nein"
        // button: nothing is stored, the text stays, and the focus goes to the interval field.
        meldungen.antworten.push_back(meldungen::Antwort::Abbruch);
        QTest::mouseClick(f->Eingabe_ok, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(meldungen.dialoge.size(), 1);
        EXPECT_EQ(meldungen.dialoge[0].text,
                  QString::fromUtf8("Der Dauerauftrag hat keine Wiederholung: er wird nur einmal ausgeführt und danach entfernt."));
        EXPECT_EQ(meldungen.dialoge[0].knopf_ok, "Ja");
        EXPECT_EQ(meldungen.dialoge[0].knopf_abbruch, "Nein");
        EXPECT_TRUE(d().dauerauftraegen.empty());
        EXPECT_EQ(f->Texteingabe->text(), "DSL");
        EXPECT_EQ(QApplication::focusWidget(), f->wiederholung_alle);
    }

    // An interval stores without a question.
    tasten::tippen(f->wiederholung_alle, QStringLiteral("1"));
    meldungen.dialoge.clear();
    QTest::mouseClick(f->Eingabe_ok, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
    ASSERT_EQ(d().dauerauftraegen.size(), 1u);

    tasten::tippen(f->Datumeingabe, QStringLiteral("02.04.2024"));
    tasten::tippen(f->Texteingabe, QStringLiteral("Einmal"));
    tasten::tippen(f->Betragseingabe, QStringLiteral("12"));
    dauer_eingabe::waehlen(f->Quellkonto, giro - 1);
    dauer_eingabe::waehlen(f->Haushaltstyp, miete - 1);
    tasten::tippen(f->wiederholung_alle, QString());
    QTest::mouseClick(f->Eingabe_ok, Qt::LeftButton);
    QApplication::processEvents();
    // No answer was queued for this question, yet the order is stored: with an empty queue the
    // fake message box agrees.
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    ASSERT_EQ(d().dauerauftraegen.size(), 2u);
    EXPECT_EQ(d().dauerauftraegen[1]->dauerauftrags_wiederholung, 0);
    f->close();
    QApplication::processEvents();

    dauerauftrags_auflistung1* liste = dauerauftrags_auflistung1::Men_aufli_dauer();
    QApplication::processEvents();
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->anzeige->topLevelItemCount(), 2);
    QTreeWidgetItem* einmal = liste->anzeige->topLevelItem(1);
    ASSERT_EQ(einmal->text(7), "Einmal");
    // Column 1 holds the interval: "-" for the stored 0 of a one-off order, "1M" for one month.
    // Column 7 is the order's text.
    EXPECT_EQ(einmal->text(1).trimmed(), "-");
    EXPECT_EQ(liste->anzeige->topLevelItem(0)->text(1).trimmed(), "1M");
    liste->close();
}

// The one-off question comes after the form's own checks, once: a wrong amount with an empty
// interval is listed without a question; mended, the order is asked for once and stored.
TEST_F(Dauerfenster, TheOneOffQuestionFollowsTheChecksOnce)
{
    dauer_eingabe* f = aus_dem_menue();
    ASSERT_NE(f, nullptr);
    dsl_tippen(f, QStringLiteral("12,9x"));
    tasten::tippen(f->wiederholung_alle, QString());
    QTest::mouseClick(f->Eingabe_ok, Qt::LeftButton);
    warten(f);
    // The streamed text is evaluated only if the expectation fails, and then the list has at least
    // one entry, so front() is not called on an empty list.
    EXPECT_TRUE(meldungen.dialoge.isEmpty()) << meldungen.dialoge.front().text.toStdString();
    ASSERT_TRUE(f->fehlerfenster);
    EXPECT_TRUE(f->fehlerfenster->findChild<QPlainTextEdit*>()->toPlainText().contains("Falscher Betrag !"));
    f->fehlerfenster->close();
    QApplication::processEvents();
    EXPECT_TRUE(d().dauerauftraegen.empty());

    // Only the amount is typed again; the refused order left the other fields as they were,
    // including the empty interval that now leads to the question.
    tasten::tippen(f->Betragseingabe, QStringLiteral("12,90"));
    QTest::mouseClick(f->Eingabe_ok, Qt::LeftButton);
    warten(f);
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text,
              QString::fromUtf8("Der Dauerauftrag hat keine Wiederholung: er wird nur einmal ausgeführt und danach entfernt."));
    ASSERT_EQ(d().dauerauftraegen.size(), 1u);
    EXPECT_EQ(d().dauerauftraegen[0]->dauerauftrags_wiederholung, 0);
    EXPECT_DOUBLE_EQ(d().dauerauftraegen[0]->betraege[0], 12.9);
}

} // namespace
