// A booking of the main window's list taken back into the entry panel, changed, stored,
// loaded again and deleted; the account question before storing; the source account that
// must stay chosen.
#include "core/base/felder_dim.h"
#include "ui/fenster/listen_spalten.h"
#include "ui/formular/konto_ueberpruefungs_abfrage.h"
#include "ui/household/panel_fixture.h"
#include "support/zeitgeber.h"
#include "support/zu_enge_texte.h"

namespace {

using namespace panel_fixture;

// Every load in these tests goes through doppelklick(), so the list's own mouse handling picks the
// booking and fills the panel; no test sets the change flags on the window by hand. The fixture
// starts with one booking in row 0, which is why the first one a test adds is expected in row 1.
struct Aendern : panel_fixture::Test {
    void TearDown() override
    {
        // The flag is static and outlives the test that sets it. Resetting it here also covers a
        // body left early by a failed ASSERT; otherwise later tests would meet the account
        // question when they store.
        Felder_dim::k_flag_kontoabfrage = false;
        panel_fixture::Test::TearDown();
    }
    void doppelklick(int zeile)
    {
        // An ASSERT in a helper ends only the helper. With a row that does not exist no click is
        // sent, and the calling test runs on into its own expectations.
        QTreeWidgetItem* z = w->anzeige->topLevelItem(zeile);
        ASSERT_NE(z, nullptr);
        w->anzeige->setCurrentItem(z);
        const QPoint p = w->anzeige->visualItemRect(z).center();
        // A double click as the platform delivers it: press and release, then the second press.
        QTest::mouseClick(w->anzeige->viewport(), Qt::LeftButton, {}, p);
        QTest::mousePress(w->anzeige->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(w->anzeige->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(w->anzeige->viewport(), Qt::LeftButton, {}, p);
        // Lets events posted by the clicks run before the caller looks at the panel.
        QApplication::processEvents();
    }
    // Searches the whole tree below the window, so null means that no question exists there any
    // more, not merely that it is hidden.
    Konto_ueberpruefungs_abfrage* abfrage() const { return w->findChild<Konto_ueberpruefungs_abfrage*>(); }
    std::string texte() const
    {
        QStringList t;
        // Joins the texts of all recorded dialogs by line breaks. A comparison with one text
        // therefore also fails when a second message was shown, and a comparison with "" stands
        // for no message.
        for (const auto& m : meldungen.dialoge)
            t << m.text;
        return t.join(QLatin1Char('\n')).toStdString();
    }
};

TEST_F(Aendern, DoubleClickLoadsChangeStoreLoadAgainAndDelete)
{
    tippen("12.03.2024", "Tanken", "40");
    w->haushaltstyp->setCurrentIndex(3);  // "Auto", its sub-item "Benzin" opens the car page
    w->untertyp->setCurrentIndex(2);
    w->quellkonto->setCurrentIndex(1);
    w->zielkonto->setCurrentIndex(0);
    w->gefahrene_strecke->setText(QStringLiteral("1234"));
    w->getankte_liter->setText(QStringLiteral("30"));
    w->Zinsbuchung->setChecked(true);
    buchen();
    const int zeile = w->anzeige->topLevelItemCount() - 1;
    ASSERT_EQ(zeile, 1);
    // Row 1 of the list and index 1 of eingabenn are the same booking here. Its number is kept to
    // show that the change below replaces the contents but not the identity.
    const qint64 nummer = d().eingabenn[1]->datensatz_nummer;
    EXPECT_TRUE(w->Texteingabe->text().isEmpty());

    doppelklick(zeile);
    EXPECT_TRUE(w->aenderungs_flag);
    EXPECT_TRUE(w->Loesche_posten->isEnabled());
    EXPECT_EQ(w->index_editierter_posten, zeile);
    // The hold is recorded twice, on the booking and on the year's data, so ending a change has to
    // release both.
    EXPECT_TRUE(d().eingabenn[1]->edit_flag);
    EXPECT_TRUE(d().in_bearbeitung);
    EXPECT_EQ(w->Datumeingabe->text(), "12.03.2024");
    EXPECT_EQ(w->Texteingabe->text(), "Tanken");
    // Typed as "40", the amount comes back from the stored booking with two decimals.
    EXPECT_EQ(w->Betragseingabe->text(), "40.00");
    EXPECT_EQ(w->haushaltstyp->currentIndex(), 3);
    EXPECT_EQ(w->untertyp->currentText(), "Benzin");
    EXPECT_EQ(w->eingabe_panels->currentIndex(), 3);
    EXPECT_EQ(w->quellkonto->currentIndex(), 1);
    EXPECT_EQ(w->zielkonto->currentIndex(), 0);
    EXPECT_TRUE(w->Zinsbuchung->isChecked());
    // Compared as a number, so the check does not depend on how many decimals the field shows for
    // the typed "30".
    EXPECT_EQ(w->getankte_liter->text().toDouble(), 30.0);

    // A second double click on the loaded booking loads it again, it is not refused.
    doppelklick(zeile);
    EXPECT_TRUE(w->aenderungs_flag);
    EXPECT_EQ(texte(), "");

    w->Betragseingabe->setText(QStringLiteral("45"));
    buchen();
    ASSERT_EQ(w->anzeige->topLevelItemCount(), 2);
    // Only the beginning of the cell is compared, which leaves open what follows the amount.
    EXPECT_TRUE(zelle(w->anzeige, zeile, 6).startsWith("-45.00"));
    EXPECT_EQ(d().eingabenn[1]->datensatz_nummer, nummer);
    EXPECT_FALSE(d().eingabenn[1]->edit_flag);
    EXPECT_FALSE(w->aenderungs_flag);
    EXPECT_FALSE(w->Loesche_posten->isEnabled());
    // The account's sum must lose the old amount before it takes the new one: 0 - 40 + 40 - 45
    // gives -45.00. If the change were booked on top, -85.00 would stand here.
    EXPECT_TRUE(zelle(w->konten_ListBox, 1, 1).startsWith("-45.00"));

    doppelklick(zeile);
    EXPECT_EQ(w->Betragseingabe->text(), "45.00");
    QTest::mouseClick(w->Loesche_posten, Qt::LeftButton);
    EXPECT_EQ(w->anzeige->topLevelItemCount(), 1);
    // Only the fixture's booking is left in the index, and the account's sum below is back at
    // zero.
    EXPECT_EQ(d().index_feld.size(), 1u);
    EXPECT_TRUE(zelle(w->konten_ListBox, 1, 1).startsWith("0.00"));
    EXPECT_FALSE(w->aenderungs_flag);
    EXPECT_FALSE(w->Loesche_posten->isEnabled());
    EXPECT_FALSE(d().in_bearbeitung);
}

TEST_F(Aendern, AColumnAddedToTheListShowsItsFieldThroughChangeAndDeleteAndKeepsTheAmountWhole)
{
    // The entry's number, its place in the array and the booking's steuer_index "3" further down
    // belong together; through them the cell shows "Handwerker".
    Felder_dim::steuer_texte[3] = QStringLiteral("3;Handwerker");
    // The tax category before the amount.
    listen_spalten::Spalten spalten = *listen_spalten::beschreibung(w->anzeige);
    // Captures the vector by reference, so each call searches its present state. A name that is
    // not found gives the size of the vector, one past the last column.
    const auto spalte = [&](const char* name) {
        return static_cast<int>(
            std::find_if(spalten.begin(), spalten.end(), [&](const auto& s) { return s.name == name; }) -
            spalten.begin());
    };
    spalten.insert(spalten.begin() + spalte("betrag"),
                   {.name = QStringLiteral("steuer"), .kopf = QStringLiteral("Steuer"),
                    .feld = zerlegter_datensatz::f_steuer_index});
    listen_spalten::beschreiben(w->anzeige, spalten);
    // Looked up only after the insertion, because the new column takes the old place of "betrag"
    // and moves that one to the right.
    const int steuer = spalte("steuer");
    const int betrag = spalte("betrag");

    tippen("12.03.2024", "Bäcker", "12,50");
    w->haushaltstyp->setCurrentIndex(1);
    buchen();
    // This booking goes straight into the data, so that its tax category can be set on the record.
    // The seven-digit amount makes the column need real width in the checks at the end.
    buchungs_zeiger handwerker = buchung(20240314, giro, 0, miete, 1234567.5);
    handwerker->steuer_index = QStringLiteral("3");
    ASSERT_TRUE(d().uebernehme_datensatz(handwerker, Buchungsmodus::neu));
    ASSERT_EQ(w->anzeige->topLevelItemCount(), 3);
    EXPECT_TRUE(zelle(w->anzeige, 1, betrag).startsWith("-12.50"));
    EXPECT_EQ(zelle(w->anzeige, 2, steuer), "Handwerker");
    EXPECT_TRUE(zelle(w->anzeige, 2, betrag).startsWith("-1234567.50"));

    // A change fills the row's columns as the description says; a delete takes the row.
    doppelklick(2);
    w->Betragseingabe->setText(QStringLiteral("45"));
    buchen();
    ASSERT_EQ(w->anzeige->topLevelItemCount(), 3);
    // The panel was given only a new amount; the tax category has to survive loading and storing
    // untouched.
    EXPECT_EQ(zelle(w->anzeige, 2, steuer), "Handwerker");
    EXPECT_TRUE(zelle(w->anzeige, 2, betrag).startsWith("-45.00"));
    doppelklick(1);
    QTest::mouseClick(w->Loesche_posten, Qt::LeftButton);
    ASSERT_EQ(w->anzeige->topLevelItemCount(), 2);
    // The changed booking has moved up from row 2 to row 1, which shows that the delete took the
    // row above it and not this one.
    EXPECT_TRUE(zelle(w->anzeige, 1, betrag).startsWith("-45.00"));

    // At the window's widths the new column is shown, the amounts whole, the closing column not.
    for (const int breite : {634, 900}) {
        w->resize(breite, w->height());
        QApplication::processEvents();
        for (const int c : {steuer, betrag}) {
            EXPECT_FALSE(w->anzeige->isColumnHidden(c)) << breite << " " << c;
            EXPECT_GT(w->anzeige->columnWidth(c), 0) << breite << " " << c;
        }
        EXPECT_TRUE(w->anzeige->isColumnHidden(spalte("schluss"))) << breite;
        EXPECT_EQ(texte_pruefung::zerschnittene_zellen(w), QStringList()) << breite;
    }
}

TEST_F(Aendern, ABookingOfThePreviousYearIsShownWithThatYearsLists)
{
    // The test owns the previous year; the current data get only a plain pointer to it.
    std::unique_ptr<KAVELO_daten> alt = buchungs_fixture::jahr(2023);
    // Renaming the account in the old year alone makes its name tell which year's list is shown.
    alt->b_typ_in(KD::k_konto, kasse, 0, QStringLiteral("Alte Kasse"));
    d().voriges_jahr = alt.get();
    d().voriges_jahr_geladen = true;
    auto b = neue_buchung(*buchung(20231120, kasse, 0, gehalt, 80));
    // Bookings refer to accounts and household items by number, while kasse and gehalt are
    // positions in the year's arrays. The numbers are therefore read from the old year's own
    // entries.
    b->q_konto = alt->konton[kasse]->nr;
    b->haushaltstyp = alt->haushaltn[gehalt]->nr;
    b->vorzeichen = 0;
    // Inserted before the last element, the booking lands at index 1 behind the fixture's booking
    // at 0, which matches the row appended next.
    d().eingabenn.insert(d().eingabenn.end() - 1, b);
    d().bringe_eingabe_ins_fenster(*b, Zeilenauftrag::anhaengen());
    ASSERT_EQ(w->anzeige->topLevelItemCount(), 2);

    doppelklick(1);
    EXPECT_TRUE(w->vorjahres_flag);
    EXPECT_EQ(w->alter_datensatz, b);
    EXPECT_EQ(w->Datumeingabe->text(), "20.11.2023");
    EXPECT_EQ(w->quellkonto->currentText(), "Alte Kasse");
    EXPECT_EQ(w->haushaltstyp->currentText(), "+Gehalt");
    EXPECT_TRUE(w->Gutschrift->isChecked());

    // A booking of the current year afterwards switches the lists back; the credit of the
    // booking before does not stay.
    d().eingabenn[0]->haushaltstyp = 0;
    doppelklick(0);
    EXPECT_FALSE(w->vorjahres_flag);
    EXPECT_FALSE(w->Gutschrift->isChecked());
    // Loading another booking releases the one held before, although that was neither stored nor
    // deleted.
    EXPECT_FALSE(b->edit_flag);
    EXPECT_EQ(w->quellkonto->currentText(), "Giro");
    EXPECT_EQ(w->quellkonto->itemText(1), "Kasse");
    EXPECT_EQ(w->haushaltstyp->currentText(), "kein Typ");
    // The pointer has to go before alt is destroyed at the end of the test, since the data live on
    // into TearDown.
    d().voriges_jahr = nullptr;
    d().voriges_jahr_geladen = false;
}

TEST_F(Aendern, TheYearChoiceSwitchesTheListsToThePreviousYearAndBack)
{
    // A static value shared with other tests; it is put back at the end.
    const QString erstes = Felder_dim::erstes_datum;
    // Data that begin this year: no previous year to choose.
    Felder_dim::erstes_datum = QStringLiteral("20240101");
    w->jahreswahl_belegen();
    ASSERT_EQ(w->Jahreswahl->count(), 2);
    EXPECT_EQ(w->Jahreswahl->itemText(0), "aktuellen Jahr");
    EXPECT_EQ(w->Jahreswahl->itemText(1), "Vorjahr");
    EXPECT_FALSE(w->Jahreswahl->isEnabled());

    Felder_dim::erstes_datum = QStringLiteral("20230101");
    w->jahreswahl_belegen();
    EXPECT_TRUE(w->Jahreswahl->isEnabled());
    // No file of the previous year: the choice goes back to this year.
    w->Jahreswahl->setCurrentIndex(1);
    EXPECT_FALSE(w->vorjahres_flag);
    EXPECT_EQ(w->Jahreswahl->currentIndex(), 0);

    std::unique_ptr<KAVELO_daten> alt = buchungs_fixture::jahr(2023);
    alt->b_typ_in(KD::k_konto, kasse, 0, QStringLiteral("Alte Kasse"));
    d().voriges_jahr = alt.get();
    d().voriges_jahr_geladen = true;
    // The refused choice above left row 0 selected. That matters, because a combo box signals only
    // a real change of its index.
    w->Jahreswahl->setCurrentIndex(1);
    EXPECT_TRUE(w->vorjahres_flag);
    EXPECT_EQ(w->quellkonto->itemText(1), "Alte Kasse");
    w->Jahreswahl->setCurrentIndex(0);
    EXPECT_FALSE(w->vorjahres_flag);
    EXPECT_EQ(w->quellkonto->itemText(1), "Kasse");
    d().voriges_jahr = nullptr;
    d().voriges_jahr_geladen = false;
    Felder_dim::erstes_datum = erstes;
}

TEST_F(Aendern, ABookingHeldElsewhereOrALockedPanelIsRefused)
{
    // The booking is marked as held while the window has no alter_datensatz, as if another place
    // were editing it. A booking held by this window itself may be loaded again, as the first test
    // shows.
    d().eingabenn[0]->edit_flag = true;
    doppelklick(0);
    EXPECT_EQ(texte(), "Posten wird schon bearbeitet ! Erst die Bearbeitung beenden !");
    EXPECT_FALSE(w->aenderungs_flag);
    EXPECT_FALSE(w->alter_datensatz);
    EXPECT_FALSE(w->Loesche_posten->isEnabled());
    EXPECT_EQ(w->anzeige->topLevelItemCount(), 1);

    // Nor is a booking taken while another entry window keeps the panel shut.
    d().eingabenn[0]->edit_flag = false;
    w->eingabe_zuklappen();
    w->eingabe_dreieck_sichtbar(false);
    doppelklick(0);
    EXPECT_FALSE(w->eingabe_offen());
    EXPECT_FALSE(w->alter_datensatz);
    EXPECT_FALSE(d().eingabenn[0]->edit_flag);
    // The counter-check: with the triangle back, the same double click opens the folded panel and
    // loads the booking, so the refusal came from the panel being locked.
    w->eingabe_dreieck_sichtbar(true);
    doppelklick(0);
    EXPECT_TRUE(w->eingabe_offen());
    EXPECT_EQ(w->alter_datensatz, d().eingabenn[0]);
}

TEST_F(Aendern, TheAccountQuestionStoresOnlyWhenConfirmed)
{
    Felder_dim::k_flag_kontoabfrage = true;
    tippen("12.03.2024", "Bargeld", "50");
    w->haushaltstyp->setCurrentIndex(0);
    w->quellkonto->setCurrentIndex(0);
    // The target list starts with "kein Typ", so its rows lie one below those of the source list:
    // source row 0 is Giro, target row 1 is Giro too, and row 3 is the dollar account.
    w->zielkonto->setCurrentIndex(2);

    // Escape closes the question; nothing is stored and the entry stays.
    buchen();
    Konto_ueberpruefungs_abfrage* a = abfrage();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->windowTitle(), "KAVELO : Konten korrekt ?");
    EXPECT_EQ(a->StaticText1(0)->text(), "Stimmt die Eingabe der Konten ?");
    EXPECT_EQ(a->konto(0)->currentIndex(), 0);
    EXPECT_EQ(a->konto(1)->currentIndex(), 2);
    EXPECT_EQ(a->konto(1)->itemText(0), "kein Typ");
    QTest::keyClick(a->konto(0), Qt::Key_Escape);
    zeitgeber_abwarten(w);
    EXPECT_EQ(abfrage(), nullptr);
    EXPECT_EQ(w->anzeige->topLevelItemCount(), 1);
    EXPECT_EQ(w->Texteingabe->text(), "Bargeld");

    // Equal accounts are refused and the question stays; Return then stores the accounts
    // chosen in it.
    buchen();
    a = abfrage();
    ASSERT_NE(a, nullptr);
    // Target row 1 is the same account as source row 0.
    a->konto(1)->setCurrentIndex(1);
    QTest::keyClick(a, Qt::Key_Return);
    zeitgeber_abwarten(w);
    EXPECT_EQ(texte(), "Quellkonto und Zielkonto müssen verschieden sein");
    // The same object is expected, so the question was kept open and not closed and asked anew.
    ASSERT_EQ(abfrage(), a);
    EXPECT_EQ(w->anzeige->topLevelItemCount(), 1);
    a->konto(1)->setCurrentIndex(3);
    QTest::keyClick(a->konto(1), Qt::Key_Return);
    zeitgeber_abwarten(w);
    EXPECT_EQ(abfrage(), nullptr);
    ASSERT_EQ(w->anzeige->topLevelItemCount(), 2);
    EXPECT_EQ(d().eingabenn[1]->q_konto, nr(giro));
    // The form still had target row 2 when the question opened; the dollar account can only come
    // from row 3 chosen in the question.
    EXPECT_EQ(d().eingabenn[1]->z_konto, nr(dollar));
}

TEST_F(Aendern, AnEmptySourceAccountTakesTheSecondRowOrTheOnlyOne)
{
    // Index -1 empties the choice. The window answers with one message and picks row 1 itself.
    w->quellkonto->setCurrentIndex(-1);
    EXPECT_EQ(w->quellkonto->currentIndex(), 1);
    EXPECT_EQ(meldungen.dialoge.size(), 1);

    // With a single account the only row is taken, once.
    w->kein_update_flag = true;
    w->quellkonto->clear();
    w->quellkonto->addItem(QStringLiteral("Giro"), nr(giro));
    w->kein_update_flag = false;
    w->quellkonto->setCurrentIndex(-1);
    EXPECT_EQ(w->quellkonto->currentIndex(), 0);
    EXPECT_EQ(meldungen.dialoge.size(), 2);
    EXPECT_EQ(meldungen.dialoge.back().text, "Es muß ein Quellkonto eingegeben werden. Nur das Zielkonto ist optional !");
}

TEST_F(Aendern, TypingShowsNoMessageLeavingTheAmountFieldShowsItOnce)
{
    // hasFocus() is true only in the active window, so the focus checks below depend on this.
    w->activateWindow();
    QApplication::setActiveWindow(w);
    w->Datumeingabe->setText(QStringLiteral("12.03.2024"));
    w->Betragseingabe->setFocus();
    QTest::keyClicks(w->Betragseingabe, QStringLiteral("1,2,3"));
    EXPECT_EQ(meldungen.dialoge.size(), 0);
    w->Texteingabe->setFocus();
    EXPECT_EQ(texte(), "Falscher Betrag !");
    EXPECT_TRUE(w->Betragseingabe->hasFocus());

    // A wrong date is named first and takes the focus.
    meldungen.dialoge.clear();
    // The date has the right shape but names a day that does not exist.
    w->Datumeingabe->setText(QStringLiteral("31.02.2024"));
    QTest::keyClicks(w->Betragseingabe, QStringLiteral("4"));
    w->Texteingabe->setFocus();
    EXPECT_EQ(texte(), "Eingegebenes Datum hat falsches Format.");
    EXPECT_TRUE(w->Datumeingabe->hasFocus());

    // Return in the field checks too; the message taking the focus does not check again.
    struct Fokus_nehmend final : meldungen::Dienst {
        QWidget* fokus = nullptr;
        int gezeigt = 0;
        meldungen::Antwort zeige(const meldungen::Dialog&) override
        {
            ++gezeigt;
            fokus->setFocus();
            return meldungen::Antwort::Ok;
        }
        QString datei_sichern(const QString&, const QString&) override { return {}; }
        QString ordner_waehlen(const QString&, const QString&) override { return {}; }
        void beep() override {}
    } dienst;
    // Must be set before the service is installed, because zeige() uses the pointer without
    // testing it.
    dienst.fokus = w->Texteingabe;
    meldungen::installieren(&dienst);
    w->Datumeingabe->setText(QStringLiteral("12.03.2024"));
    w->Betragseingabe->setFocus();
    QTest::keyClicks(w->Betragseingabe, QStringLiteral(",7"));
    QTest::keyClick(w->Betragseingabe, Qt::Key_Return);
    // Puts the fixture's recorder back before dienst goes out of scope; the last check reads its
    // list again.
    meldungen::installieren(&meldungen);
    EXPECT_EQ(dienst.gezeigt, 1);
    EXPECT_TRUE(w->Betragseingabe->hasFocus());

    // On to the storing button: its own check lists the errors.
    meldungen.dialoge.clear();
    w->Betragseingabe->setFocus();
    QTest::keyClicks(w->Betragseingabe, QStringLiteral("5"));
    w->Eingabe_ok->setFocus();
    EXPECT_EQ(meldungen.dialoge.size(), 0);
}

} // namespace
