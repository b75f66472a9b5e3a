// The stand-alone booking entry window: its lists and fields, storing, the change road of a
// listing window, clearing, and the program-wide state it holds while open.
#include "core/model/dienstprogramme_jahre.h"
#include "core/base/felder_dim.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/buchungs_fixture.h"
#include "ui/formular/gesamt_fehleranzeige.h"
#include "ui/household/haushalts_eingabe.h"
#include "ui/formular/konto_ueberpruefungs_abfrage.h"
#include "ui/formular/feste_texte.h"
#include "ui/household/texte_eingeben.h"
#include "ui/formular/waehrungs_betraege.h"
#include "support/tasten.h"
#include "support/zeitgeber.h"

#include "support/zu_enge_texte.h"
#include <QTemporaryDir>
#include <QApplication>
#include <QLocale>
#include <QTest>

namespace {

using namespace buchungs_fixture;

// Stands in for the listing window behind a change. It keeps each report as a pair of booking and
// number, in order of arrival, so that a test can check both the content and how many reports
// came. A null booking in a pair means that the listing has to drop the entry with that number.
struct Auflistung_fake final : QObject, Auflistungs_empfaenger {
    std::vector<std::pair<buchungs_zeiger, qint64>> meldungen;
    void geaenderte_daten_uebernehmen(const buchungs_zeiger& b, qint64 nummer) override
    {
        meldungen.emplace_back(b, nummer);
    }
};

// Base of the tests below. The window is held in a QPointer, which turns null by itself once the
// window is deleted, so a test can check that closing really removed it.
struct Eingabefenster : buchungs_fixture::Test {
    QPointer<Haushalts_eingabe> w;

    // The data of the base fixture come first, then the definitions, then the display currency EUR
    // that the expected amounts rest on. Tests that need other settings change them in their own
    // body before they call menue(), because the window builds its lists and pop-ups while
    // opening.
    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        KD::Definitionen();
        KD::anzeige_waehrung = QStringLiteral("EUR");
        fenster_oeffnen();
        // Eleven empty entries mean that no window has a stored position or size. The list must
        // have its full length, since GeometryAndAnchors assigns to entry 1, and an index outside
        // a QStringList is not allowed.
        Felder_dim::fenster_grunddaten = QStringList(11, QString());
    }
    // Closes whatever entry windows a test left open, the shared one as well as change windows,
    // before the base fixture takes its data down. A window still open would otherwise carry its
    // hold on the program-wide flags into the next test.
    void TearDown() override
    {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (dynamic_cast<Haushalts_eingabe*>(t))
                t->close();
        QApplication::processEvents();
        // Without a running event loop processEvents() leaves DeferredDelete events in the queue.
        // Sending them explicitly makes deleteLater() take effect here, while the data are still
        // there.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        buchungs_fixture::Test::TearDown();
    }
    // Opens the window the way the menu does and remembers the shared instance in w. If that
    // instance is open already the same one comes back; the result is null if the menu road opened
    // nothing.
    Haushalts_eingabe* menue()
    {
        Haushalts_eingabe::menue_buchungseingabe();
        w = Haushalts_eingabe::offene_instanz();
        return w;
    }
    // Gives each top-level row as "text|number", for example "kein Typ|0". Column 1 is hidden from
    // the user but carries the number of the account or item, so the comparison covers the order,
    // the text and the number at once.
    static QStringList zeilen(const QTreeWidget* l)
    {
        QStringList z;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            z << l->topLevelItem(i)->text(0) + QLatin1Char('|') + l->topLevelItem(i)->text(1);
        return z;
    }
    // Fills the three fields with setText(), which sends textChanged but neither key events nor a
    // focus change. Tests about typing or leaving a field therefore use QTest key clicks instead.
    void tippen(Haushalts_eingabe* f, const QString& datum, const QString& text, const QString& betrag)
    {
        f->Datumeingabe->setText(datum);
        f->Texteingabe->setText(text);
        f->Betragseingabe->setText(betrag);
    }
    // Clicks "Buchen" and waits until the storing is over. The modifier travels with the click, so
    // Qt::ShiftModifier reaches the window as if the key were held down.
    static void buchen(Haushalts_eingabe* f, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QTest::mouseClick(f->Eingabe_ok, Qt::LeftButton, mod);
        warten(f);
    }
    // Until the window's timers have run (storing 5 ms, the companion's refresh 10 ms later).
    static void warten(Haushalts_eingabe* f)
    {
        // A change window closes itself after storing, possibly during this wait. The lambda holds
        // a QPointer rather than the raw pointer, so a deleted window ends the wait as a success
        // instead of being read.
        const QPointer<Haushalts_eingabe> p(f);
        EXPECT_TRUE(QTest::qWaitFor([p] {
            return !p || (!p->bearbeitung->isActive() && !p->Timer1->isActive() && !p->waehrung_setzen->isActive());
        }, 5000));
        // One more round delivers what the last timer posted, such as the closing of a window.
        QApplication::processEvents();
    }
    // Stores a booking without a target account and returns the record found again by date and
    // number. The tests go on with the record the year holds, because the change road and the
    // edit_flag checks refer to that one.
    buchungs_zeiger gespeichert(int datum, int quelle, int posten, double betrag)
    {
        auto b = buchung(datum, quelle, 0, posten, betrag);
        EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
        return Buchungs_bearbeitung::buchungs_nummer_suchen(b->datum, b->datensatz_nummer);
    }
};

// The row numbers used throughout follow from these lists. The source list starts with the first
// account, so an account stands at its index minus 1. The target list has "kein Typ" in row 0, so
// an account stands at its index. In the item list "kein Typ" also takes row 0, yet an item stands
// at its index minus 1.
TEST_F(Eingabefenster, ListsCarryTheirNumbersAndTheChoicesTheirMarks)
{
    Haushalts_eingabe* f = menue();
    ASSERT_NE(f, nullptr);
    const QString g = QString::number(nr(giro)), k = QString::number(nr(kasse));
    EXPECT_EQ(zeilen(f->Quellkonto).mid(0, 2), QStringList({"Giro|" + g, "Kasse|" + k}));
    EXPECT_EQ(zeilen(f->Zielkonto).mid(0, 3), QStringList({"kein Typ|0", "Giro|" + g, "Kasse|" + k}));
    EXPECT_EQ(zeilen(f->Haushaltstyp).mid(0, 3),
              QStringList({"kein Typ|0", "-Miete|" + QString::number(haus_nr(miete)), "+Gehalt|" + QString::number(haus_nr(gehalt))}));
    EXPECT_EQ(zeilen(f->Untertyp), QStringList({"Allgemein|2", "Rückbuchung|3"}));
    EXPECT_TRUE(f->Quellkonto->isColumnHidden(1));

    // Securities bits per side: depot source, then an ordinary target keeps invest 0.
    Haushalts_eingabe::waehlen(f->Quellkonto, depot - 1);
    EXPECT_EQ(f->aktiendaten_flag, 1);
    Haushalts_eingabe::waehlen(f->Zielkonto, kasse);
    EXPECT_EQ(f->aktiendaten_flag, 1);
    EXPECT_EQ(f->investmentdaten_flag, 0);
    Haushalts_eingabe::waehlen(f->Quellkonto, 0);
    Haushalts_eingabe::waehlen(f->Zielkonto, depot);
    // The flag has one bit per side, 1 for the source and 2 for the target. With the source back
    // on Giro and the depot as target it goes from 1 to 2, not to 3, so changing a side also takes
    // its old bit away.
    EXPECT_EQ(f->aktiendaten_flag, 2);
    Haushalts_eingabe::waehlen(f->Zielkonto, 0);
    EXPECT_EQ(f->aktiendaten_flag, 0);
    EXPECT_EQ(f->zielkonto_nr, 0);

    // Credit rule, car item and fuel mark.
    Haushalts_eingabe::waehlen(f->Haushaltstyp, gehalt - 1);
    // "+Gehalt" is income, so the credit box is ticked by the choice. The sub-item "Rückbuchung"
    // in row 1 turns the direction round and unticks it.
    EXPECT_TRUE(f->Gutschrift->isChecked());
    Haushalts_eingabe::waehlen(f->Untertyp, 1);
    EXPECT_FALSE(f->Gutschrift->isChecked());
    Haushalts_eingabe::waehlen(f->Haushaltstyp, auto_item - 1);
    ASSERT_EQ(f->Untertyp->topLevelItemCount(), 3);
    EXPECT_EQ(f->Untertyp->topLevelItem(2)->text(0), "Benzin");
    EXPECT_TRUE(f->auto_posten_flag);
    Haushalts_eingabe::waehlen(f->Untertyp, 2);
    EXPECT_TRUE(f->autodaten_flag);
    // The form hands over the sub-item's own value and not its row: "Benzin" stands in row 2 but
    // gives 5.
    EXPECT_EQ(f->formular_felder().untertyp, 5);
    Haushalts_eingabe::waehlen(f->Untertyp, 0);
    EXPECT_FALSE(f->autodaten_flag);
    // A click against the rule beeps and goes back.
    QTest::mouseClick(f->Gutschrift, Qt::LeftButton);
    EXPECT_FALSE(f->Gutschrift->isChecked());

    // "kein Typ": fields 3 and 4 stay empty, no target gives 0.
    Haushalts_eingabe::waehlen(f->Haushaltstyp, 0);
    EXPECT_EQ(f->haushaltstyp_index, 0);
    EXPECT_EQ(f->formular_felder().haushaltstyp, 0);
    EXPECT_EQ(f->formular_felder().zielkonto, 0);
}

TEST_F(Eingabefenster, AnEmptiedSourceChoiceFallsBackOnTheOnlyAccount)
{
    // The account count has to be cut to 1 before the window opens, since the source list is
    // filled from it then.
    d().typanz_konto = 1;
    Haushalts_eingabe* f = menue();
    ASSERT_EQ(f->Quellkonto->topLevelItemCount(), 1);
    // A click cannot empty this choice, so the test clears the selection directly. A booking needs
    // a source, hence the window selects row 0 again and reports it in exactly one message.
    f->Quellkonto->clearSelection();
    EXPECT_EQ(Haushalts_eingabe::zeile(f->Quellkonto), 0);
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_TRUE(meldungen.dialoge[0].text.contains("Quellkonto"));
}

TEST_F(Eingabefenster, StoresNewBookingsAndListsEveryError)
{
    Haushalts_eingabe* f = menue();
    EXPECT_FALSE(f->Loeschen->isEnabled());
    EXPECT_EQ(f->windowTitle(), "KAVELO : Buchungseingabe für Haushalt und Konten");
    // The tests compare sizes with a value taken beforehand, because the list of bookings ends in
    // a null entry and so its size is not the number of bookings.
    const std::size_t vorher = d().eingabenn.size();
    tippen(f, "12.03.2024", "Bäcker", "12,50");
    Haushalts_eingabe::waehlen(f->Haushaltstyp, miete - 1);
    // Nothing is stored during the button's event; the timer stores 5 ms later.
    QTest::mouseClick(f->Eingabe_ok, Qt::LeftButton);
    EXPECT_EQ(d().eingabenn.size(), vorher);
    warten(f);
    ASSERT_EQ(d().eingabenn.size(), vorher + 1);
    // Rent is an expense: 12.50 typed as a positive amount lowers the item's yearly sum to -12.5.
    EXPECT_DOUBLE_EQ(posten_jahr(miete), -12.5);
    // After a successful booking the form is cleared in full, choices included, so the next entry
    // below starts without an item.
    EXPECT_TRUE(f->Texteingabe->text().isEmpty());
    EXPECT_TRUE(f->Datumeingabe->text().isEmpty());
    EXPECT_EQ(Haushalts_eingabe::zeile(f->Haushaltstyp), 0);

    // Source only: "M006"; with Shift it passes; a faulty date and amount are listed together.
    tippen(f, "12.03.2024", "Umbuchung", "5");
    buchen(f);
    ASSERT_TRUE(f->fehlerfenster);
    EXPECT_TRUE(f->fehlerfenster->findChild<QPlainTextEdit*>()->toPlainText().contains("Haushaltstyp und oder ein Zielkonto"));
    f->fehlerfenster->close();
    // A refused booking leaves the form as it was typed. That is why the Shift click below can
    // book the same entry without filling it in again.
    EXPECT_EQ(f->Texteingabe->text(), "Umbuchung");
    buchen(f, Qt::ShiftModifier);
    EXPECT_EQ(d().eingabenn.size(), vorher + 2);
    // The Shift mark holds for one booking. If it stayed set, the next incomplete entry would pass
    // without the M006 check.
    EXPECT_FALSE(f->shift_key_flag);

    // A date after today becomes a standing order and is not booked.
    const std::size_t auftraege = d().dauerauftraegen.size();
    tippen(f, "16.03.2024", "Miete April", "700");
    Haushalts_eingabe::waehlen(f->Haushaltstyp, miete - 1);
    buchen(f);
    // Still the two bookings from above: the dated-ahead rent went to the standing orders and
    // nowhere else.
    EXPECT_EQ(d().eingabenn.size(), vorher + 2);
    EXPECT_EQ(d().dauerauftraegen.size(), auftraege + 1);
}

// A currency pop-up left without a choice: "Buchen" lists "Währung nicht gefunden !" and stores nothing.
TEST_F(Eingabefenster, ABookingWithoutItsCurrencyIsRefused)
{
    Haushalts_eingabe* f = menue();
    const std::size_t vorher = d().eingabenn.size();
    tippen(f, "12.03.2024", "Bäcker", "8,88");
    Haushalts_eingabe::waehlen(f->Haushaltstyp, miete - 1);
    // Lets the timers started by the edits run out first. The currency timer could otherwise still
    // act on the pop-up after the next line has emptied it.
    warten(f);
    // Index -1 is how a QComboBox says that nothing is chosen.
    f->Waehrungswahl->setCurrentIndex(-1);
    buchen(f);
    ASSERT_TRUE(f->fehlerfenster);
    EXPECT_TRUE(f->fehlerfenster->findChild<QPlainTextEdit*>()->toPlainText().contains("Währung nicht gefunden"));
    f->fehlerfenster->close();
    EXPECT_EQ(d().eingabenn.size(), vorher);
    EXPECT_DOUBLE_EQ(posten_jahr(miete), 0.0);
    EXPECT_EQ(f->Texteingabe->text(), "Bäcker");
}

TEST_F(Eingabefenster, KeinLoeschenKeepsTheChoices)
{
    Haushalts_eingabe* f = menue();
    // This button switches the clearing of the choices off. Clicking it again further down
    // switches it back on.
    QTest::mouseClick(f->kein_loeschen, Qt::LeftButton);
    EXPECT_FALSE(f->loesche_flag);
    tippen(f, "12.03.2024", "Tanken", "40");
    Haushalts_eingabe::waehlen(f->Quellkonto, kasse - 1);
    Haushalts_eingabe::waehlen(f->Haushaltstyp, auto_item - 1);
    Haushalts_eingabe::waehlen(f->Untertyp, 2);
    f->gefahrene_strecke->setText("12000");
    f->getankte_liter->setText("40");
    f->Belegnr->setText("B7");
    // Ticking and unticking runs the box's handling both ways and leaves it off, so the booking
    // below is an ordinary one.
    f->Zinsbuchung->setChecked(true);
    f->Zinsbuchung->setChecked(false);
    buchen(f);
    // One booking and the closing null entry make 2.
    ASSERT_TRUE(d().eingabenn.size() >= 2);
    EXPECT_EQ(f->Datumeingabe->text(), "12.03.2024");
    EXPECT_EQ(Haushalts_eingabe::zeile(f->Quellkonto), kasse - 1);
    EXPECT_EQ(Haushalts_eingabe::zeile(f->Haushaltstyp), auto_item - 1);
    EXPECT_EQ(Haushalts_eingabe::zeile(f->Untertyp), 2);
    // What belongs to a single booking is emptied even with the clearing switched off; the date
    // and the three choices above stay.
    for (QLineEdit* e : {f->Texteingabe, f->Betragseingabe, f->Belegnr, f->gefahrene_strecke, f->getankte_liter})
        EXPECT_TRUE(e->text().isEmpty());
    // Unticked again, the next clearing is a full one; the unit rows follow the entry setting.
    QTest::mouseClick(f->kein_loeschen, Qt::LeftButton);
    // Setting 2 means distances in miles with fuel in litres: the distance pop-up goes to index 1
    // and the fuel pop-up stays on 0. It is read when the form is cleared, so it has to be set
    // before formular_loeschen().
    Felder_dim::Liter_meilen_eingabe = 2;
    f->formular_loeschen();
    EXPECT_TRUE(f->Datumeingabe->text().isEmpty());
    EXPECT_EQ(Haushalts_eingabe::zeile(f->Haushaltstyp), 0);
    // The car item is no longer chosen, so its third sub-item "Benzin" is gone from the list as
    // well.
    EXPECT_EQ(f->Untertyp->topLevelItemCount(), 2);
    EXPECT_EQ(f->Streckenwahl->currentIndex(), 1);
    EXPECT_EQ(f->Liter_Meilen->currentIndex(), 0);
    EXPECT_EQ(f->Waehrungswahl->currentData().toString(), "EUR");
}

TEST_F(Eingabefenster, UnitsConvertOnlyWithShift)
{
    Haushalts_eingabe* f = menue();
    f->Streckenwahl->setCurrentIndex(1);
    // The property "vorher" remembers the unit in force before a change. Setting it by hand makes
    // miles the starting point, as if the user had chosen them earlier.
    f->Streckenwahl->setProperty("vorher", 1);
    f->gefahrene_strecke->setText("100");
    f->Streckenwahl->setCurrentIndex(0);
    f->einheit_Change(f->Streckenwahl, f->gefahrene_strecke, false, 0);
    // Without Shift a new unit only corrects the label, and the number stays as typed.
    EXPECT_EQ(f->gefahrene_strecke->text(), "100");
    // Shift held (as the last input event says).
    QTest::mouseClick(f->StaticText1, Qt::LeftButton, Qt::ShiftModifier);
    f->Streckenwahl->setCurrentIndex(1);
    f->einheit_Change(f->Streckenwahl, f->gefahrene_strecke, false, 1);
    // 100 km divided by 1.609 gives 62.14 miles, rounded to two decimals.
    EXPECT_EQ(f->gefahrene_strecke->text(), "62.14");
    f->getankte_liter->setText("10");
    f->Liter_Meilen->setCurrentIndex(1);
    f->einheit_Change(f->Liter_Meilen, f->getankte_liter, true, 1);
    // 10 litres divided by 3.785 gives 2.642 gallons. Fuel is rounded to three decimals, distances
    // to two; the third argument tells einheit_Change() which of the two it handles.
    EXPECT_EQ(f->getankte_liter->text(), "2.642");
    // A value the check refuses: the unit goes back and the message comes once.
    f->gefahrene_strecke->setText("1,234");
    f->Streckenwahl->setCurrentIndex(0);
    f->einheit_Change(f->Streckenwahl, f->gefahrene_strecke, false, 0);
    EXPECT_EQ(f->Streckenwahl->currentIndex(), 1);
    EXPECT_EQ(f->gefahrene_strecke->text(), "1,234");
    ASSERT_FALSE(meldungen.dialoge.isEmpty());
    EXPECT_EQ(meldungen.dialoge.back().text, "Falscher Betrag !");
    // The modifier state belongs to the whole application and stays as the last input event left
    // it. This plain click takes Shift back, so that later tests do not convert by accident.
    QTest::mouseClick(f->StaticText1, Qt::LeftButton);
}

TEST_F(Eingabefenster, PredefinedTextsCarryTheirFieldsAndCommandsTheirRole)
{
    const QChar t(8);
    // An entry holds the text, the source account, the item and two further fields, separated by
    // character 8. Accounts and items are given by their numbers, not by rows, so the entry still
    // fits when the lists are sorted differently. The pop-up is filled on opening, therefore the
    // list is set before menue().
    Felder_dim::vorgefertigte_eingabe_texte = {
        QStringLiteral("Text löschen") + t + QString::number(nr(kasse)) + t + QString::number(haus_nr(miete)) + t +
        "0" + t + "0"};
    Haushalts_eingabe* f = menue();
    // One text of the user plus three fixed entries make 4. With no texts of the user the pop-up
    // has 3.
    ASSERT_EQ(f->feste_texte->count(), 4);
    // A text that reads like the command is still a text.
    f->feste_texte_Change(0);
    EXPECT_EQ(f->Texteingabe->text(), "Text löschen");
    EXPECT_EQ(Haushalts_eingabe::zeile(f->Quellkonto), kasse - 1);
    EXPECT_EQ(Haushalts_eingabe::zeile(f->Haushaltstyp), miete - 1);
    // Row 2 is the real command. It takes back the text together with the account and the item
    // that the predefined text had set.
    f->feste_texte_Change(2);
    EXPECT_TRUE(f->Texteingabe->text().isEmpty());
    EXPECT_EQ(Haushalts_eingabe::zeile(f->Quellkonto), 0);
    EXPECT_EQ(Haushalts_eingabe::zeile(f->Haushaltstyp), 0);
}

TEST_F(Eingabefenster, TheChangeRoadKeepsTheNumberAndTellsTheListing)
{
    // The number is noted at once, since the reports to the listing are checked against it after
    // the record may have been replaced.
    auto b = gespeichert(20240305, giro, miete, 500);
    ASSERT_TRUE(b);
    const qint64 nummer = b->datensatz_nummer;
    Auflistung_fake liste;
    QPointer<Haushalts_eingabe> kept;
    // The window is returned through the QPointer, which stays null if the call is refused. The
    // listing is passed twice because it serves in both its roles, as QObject and as receiver of
    // the report.
    ASSERT_TRUE(Haushalts_eingabe::buchung_bearbeiten(kept, d(), b, 0, &liste, &liste));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->windowTitle(), "KAVELO : Änderung eines Posten aus der Auflistung");
    EXPECT_TRUE(kept->Loeschen->isEnabled());
    // Two marks are set while the window is open: edit_flag on the record, which keeps a second
    // window away from it, and in_bearbeitung on the whole year.
    EXPECT_TRUE(b->edit_flag);
    EXPECT_TRUE(d().in_bearbeitung);
    EXPECT_EQ(kept->Datumeingabe->text(), "05.03.2024");
    EXPECT_EQ(kept->Betragseingabe->text(), "500.00");
    EXPECT_EQ(Haushalts_eingabe::zeile(kept->Haushaltstyp), miete - 1);
    EXPECT_EQ(Haushalts_eingabe::zeile(kept->Quellkonto), giro - 1);
    EXPECT_EQ(Haushalts_eingabe::zeile(kept->Zielkonto), 0);

    // A second booking while this one is held: beep and the message; a booking held by
    // another window: "M032".
    QPointer<Haushalts_eingabe> zweiter = kept;
    EXPECT_FALSE(Haushalts_eingabe::buchung_bearbeiten(zweiter, d(), b, 0, &liste, &liste));
    EXPECT_EQ(meldungen.dialoge.back().text, "Erst Bearbeitung der gewählten Posten beenden");
    QPointer<Haushalts_eingabe> anderer;
    EXPECT_FALSE(Haushalts_eingabe::buchung_bearbeiten(anderer, d(), b, 0, &liste, &liste));
    EXPECT_FALSE(anderer);
    const QString m032 = meldungen.dialoge.back().text;
    EXPECT_NE(m032, "Erst Bearbeitung der gewählten Posten beenden");
    EXPECT_FALSE(m032.isEmpty());

    // Changed on its own date: the listing gets the stored record under the same number.
    kept->Betragseingabe->setText("450");
    buchen(kept);
    QApplication::processEvents();
    EXPECT_FALSE(kept);
    ASSERT_EQ(liste.meldungen.size(), 1u);
    ASSERT_TRUE(liste.meldungen[0].first);
    EXPECT_EQ(liste.meldungen[0].second, nummer);
    EXPECT_EQ(liste.meldungen[0].first->datensatz_nummer, nummer);
    // The listing must hold the very record that the year finds, not a copy. A copy would look
    // right on screen, but a later change to it would miss the stored booking.
    EXPECT_EQ(liste.meldungen[0].first, Buchungs_bearbeitung::buchungs_nummer_suchen(20240305, nummer));
    // The old 500 is taken out before the new 450 goes in; adding without taking out would show
    // -950.
    EXPECT_DOUBLE_EQ(posten_jahr(miete), -450);
    EXPECT_FALSE(d().in_bearbeitung);
    EXPECT_FALSE(liste.meldungen[0].first->edit_flag);

    // Re-dated inside the year: the listing's record is the one the year holds, so that a
    // later change or delete finds it.
    ASSERT_TRUE(Haushalts_eingabe::buchung_bearbeiten(kept, d(), liste.meldungen[0].first, 0, &liste, &liste));
    kept->Datumeingabe->setText("10.03.2024");
    buchen(kept);
    QApplication::processEvents();
    ASSERT_EQ(liste.meldungen.size(), 2u);
    // The listing is told the number under which it knows the booking, so that it finds its row.
    // The record itself is looked up below with its own number and its new date.
    EXPECT_EQ(liste.meldungen[1].second, nummer);
    const buchungs_zeiger neu = liste.meldungen[1].first;
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu->datum, 20240310);
    EXPECT_EQ(neu, Buchungs_bearbeitung::buchungs_nummer_suchen(20240310, neu->datensatz_nummer));
    EXPECT_DOUBLE_EQ(posten_jahr(miete), -450);

    // Re-dated into the future: a standing order, the listing drops the booking.
    const std::size_t auftraege = d().dauerauftraegen.size();
    ASSERT_TRUE(Haushalts_eingabe::buchung_bearbeiten(kept, d(), neu, 0, &liste, &liste));
    kept->Datumeingabe->setText("20.03.2024");
    buchen(kept);
    QApplication::processEvents();
    ASSERT_EQ(liste.meldungen.size(), 3u);
    // The booking has left the year, so there is no record to hand over. The null tells the
    // listing to remove the row of the number given with it.
    EXPECT_FALSE(liste.meldungen[2].first);
    EXPECT_EQ(liste.meldungen[2].second, neu->datensatz_nummer);
    EXPECT_EQ(d().dauerauftraegen.size(), auftraege + 1);
    // Becoming a standing order takes the 450 out of the year again; it is not to be counted until
    // it falls due.
    EXPECT_DOUBLE_EQ(posten_jahr(miete), 0);
    EXPECT_FALSE(Buchungs_bearbeitung::buchungs_nummer_suchen(20240310, neu->datensatz_nummer));
}

TEST_F(Eingabefenster, DeleteTakesTheAmountsOutOnce)
{
    auto b = gespeichert(20240305, giro, miete, 500);
    Auflistung_fake liste;
    QPointer<Haushalts_eingabe> kept;
    ASSERT_TRUE(Haushalts_eingabe::buchung_bearbeiten(kept, d(), b, 0, &liste, &liste));
    QTest::mouseClick(kept->Loeschen, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(kept);
    ASSERT_EQ(liste.meldungen.size(), 1u);
    EXPECT_FALSE(liste.meldungen[0].first);
    // The sum goes from -500 to 0. Taking the amount out twice would leave +500.
    EXPECT_DOUBLE_EQ(posten_jahr(miete), 0);
    // The test still holds the deleted record, so its mark can be checked: closing the window
    // releases it on this road too.
    EXPECT_FALSE(b->edit_flag);
    // Bookings too old to change are refused before a window opens.
    auto alt = buchung(20220305, giro, 0, miete, 5);
    // Seen from the working year 2024 a booking may be changed back to 2023. One from 2022 is
    // refused with a message, and the pointer stays null.
    EXPECT_FALSE(Haushalts_eingabe::buchung_bearbeiten(kept, d(), alt, 0, &liste, &liste));
    EXPECT_FALSE(kept);
    EXPECT_TRUE(meldungen.dialoge.back().text.contains("letzte Jahr"));
}

TEST_F(Eingabefenster, TwoWindowsCountTheStateTheyHold)
{
    auto b = gespeichert(20240305, giro, miete, 500);
    // Each open entry window adds one stop to this counter and takes it back on closing. The test
    // compares with the starting value, so it does not depend on other holders.
    const int stopps = d().timer_stopps;
    Haushalts_eingabe* frei = menue();
    ASSERT_TRUE(frei);
    // buchungs_flag says that new bookings are being entered somewhere, while a false Eingabe_flag
    // refuses input elsewhere. The first ends with the menu window; the second must last until the
    // last entry window is closed.
    EXPECT_TRUE(Felder_dim::buchungs_flag);
    EXPECT_FALSE(Felder_dim::Eingabe_flag);
    EXPECT_EQ(d().timer_stopps, stopps + 1);
    // The menu road while the shared instance is open changes nothing.
    Haushalts_eingabe::menue_buchungseingabe();
    EXPECT_EQ(d().timer_stopps, stopps + 1);
    Auflistung_fake liste;
    QPointer<Haushalts_eingabe> kept;
    ASSERT_TRUE(Haushalts_eingabe::buchung_bearbeiten(kept, d(), b, 0, &liste, &liste));
    EXPECT_NE(kept.data(), frei);
    EXPECT_EQ(d().timer_stopps, stopps + 2);

    frei->close();
    QApplication::processEvents();
    EXPECT_FALSE(w);
    // The change window does not hold this flag, so it falls with the menu window although a
    // change is still going on.
    EXPECT_FALSE(Felder_dim::buchungs_flag);
    EXPECT_FALSE(Felder_dim::Eingabe_flag);  // the change window still refuses input elsewhere
    EXPECT_EQ(d().timer_stopps, stopps + 1);
    EXPECT_TRUE(d().in_bearbeitung);
    kept->close();
    QApplication::processEvents();
    EXPECT_TRUE(Felder_dim::Eingabe_flag);
    EXPECT_EQ(d().timer_stopps, stopps);
    EXPECT_FALSE(d().in_bearbeitung);
    // Closing without "Buchen" lets go of the record but changes nothing in it, so the year still
    // shows -500.
    EXPECT_FALSE(b->edit_flag);
    EXPECT_DOUBLE_EQ(posten_jahr(miete), -500);

    // While another holder has booking entry open (the main window's panel) the menu road
    // opens nothing.
    Dienstprogramme::Eingabe_sitzung panel;
    panel.buchung_nehmen();
    Haushalts_eingabe::menue_buchungseingabe();
    EXPECT_FALSE(Haushalts_eingabe::offene_instanz());
    panel.freigeben();
    EXPECT_FALSE(Felder_dim::buchungs_flag);
}

TEST_F(Eingabefenster, GeometryAndAnchors)
{
    // A stored geometry is x;y;width;height. The limits are set to 2000 so that the position
    // counts as being on the screen. A y of 10 comes out as 40.
    Felder_dim::fenster_grunddaten[1] = QStringLiteral("100;10;600;480");
    Felder_dim::max_x_pos = 2000;
    Felder_dim::max_y_pos = 2000;
    {
        // Made directly in a block of its own, so that it is destroyed before the shared instance
        // opens with the other geometry.
        Haushalts_eingabe f;
        EXPECT_EQ(f.pos(), QPoint(100, 40));
        EXPECT_EQ(f.size(), QSize(600, 480));
    }
    // Three parts instead of four cannot be used, so the window opens in its default size of 634
    // by 512.
    Felder_dim::fenster_grunddaten[1] = QStringLiteral("1;2;3");
    Haushalts_eingabe* f = menue();
    // Wider only where a caption needs it; the controls after it moved by as much.
    EXPECT_GE(f->width(), 634);
    EXPECT_EQ(f->height(), 512);
    EXPECT_EQ(texte_pruefung::zu_enge_texte(f), QStringList());
    // The captions' width depends on the font in use. The surplus over 634 is worked out once, and
    // the horizontal checks below add it instead of relying on fixed positions.
    const int breite = f->width(), mehr = breite - 634;
    const int box = f->box1->width(), text = f->Texteingabe->width(), betrag = f->Betragseingabe->x(),
              ok = f->Eingabe_ok->x();
    EXPECT_EQ(box, 620 + mehr);
    // 100 pixels more in height go to the lists, while the button keeps to the lower edge: 612 -
    // 40 gives 572. The date field stays at the top.
    f->resize(breite, 612);
    EXPECT_EQ(f->Quellkonto->height(), 300);
    EXPECT_EQ(f->GroupBox2->height(), 377);
    EXPECT_EQ(f->Eingabe_ok->y(), 572);
    EXPECT_EQ(f->Jahreswahl->y(), 524 - 174);
    EXPECT_EQ(f->Datumeingabe->pos(), QPoint(14, 36));
    f->resize(breite + 100, 612);
    // 100 pixels more in width go to the text field and its box. The amount field moves right by
    // the same distance, the button on the left side keeps its place.
    EXPECT_EQ(f->box1->width(), box + 100);
    EXPECT_EQ(f->Texteingabe->width(), text + 100);
    EXPECT_EQ(f->Betragseingabe->x(), betrag + 100);
    EXPECT_EQ(f->Eingabe_ok->x(), ok);
    f->resize(900, 612);
    // The width is limited to 800, however far the window is pulled.
    EXPECT_EQ(f->width(), 800);
}

TEST_F(Eingabefenster, FurtherCurrenciesOnTheCompanionWindow)
{
    Haushalts_eingabe* f = menue();
    tippen(f, "12.03.2024", "Dollar kaufen", "100");
    Haushalts_eingabe::waehlen(f->Zielkonto, dollar);
    // The companion opens and fills by timer, so its fields can be read only after this wait.
    warten(f);
    ASSERT_TRUE(f->waehrungs_betrag_fenster);

    EXPECT_EQ(f->posten_waehrungen[2], "USD");
    // Index 2 is the row of the target account, and the flag marks that row with its bit: 1 << 2
    // gives 4.
    EXPECT_EQ(f->zweites_waehrungsflag, 4);
    // The fixture's rate is 1.25 dollars for one euro: 100 EUR make 125.00 USD.
    EXPECT_EQ(f->waehrungs_betrag_fenster->Betrag[2]->text(), "125.00");
    EXPECT_TRUE(f->waehrungs_betrag_fenster->Betrag[2]->isEnabled());
    EXPECT_EQ(f->waehrungs_betrag_fenster->anzeige_modus(), 1);
    // The errors of a window with its companion open come in a free window.
    const std::size_t vorher = d().eingabenn.size();
    buchen(f);
    ASSERT_EQ(d().eingabenn.size(), vorher + 1);
    // The last entry was the null at index vorher - 1. The new booking took that place and the
    // null moved one on; with vorher = 1 the booking stands at index 0.
    const auto& b = d().eingabenn[vorher - 1];
    ASSERT_TRUE(b);
    EXPECT_EQ(static_cast<QString>(b->waehrung[1]), "USD");
    // Entry 0 of the booking is the main amount, so the first further currency and its amount
    // stand at index 1.
    EXPECT_DOUBLE_EQ(b->betraege[1], 125.0);
    // The full clearing closes the companion.
    QApplication::processEvents();
    EXPECT_FALSE(f->waehrungs_betrag_fenster);

    // With Shift a new currency converts the amount at today's rate; without it only relabels.
    f->Betragseingabe->setText("100");
    // Looked up by its code, not by position. findData() gives -1 if the currency is not offered,
    // and the assertion below stops the test before that would empty the pop-up.
    const int usd = f->Waehrungswahl->findData("USD");
    ASSERT_GE(usd, 0);
    f->Waehrungswahl->setCurrentIndex(usd);
    EXPECT_EQ(f->Betragseingabe->text(), "100");
    EXPECT_EQ(f->waehrung, "USD");
    QTest::mouseClick(f->StaticText1, Qt::LeftButton, Qt::ShiftModifier);
    f->Waehrungswahl->setCurrentIndex(f->Waehrungswahl->findData("EUR"));
    // 100 USD divided by 1.25 gives 80.00 EUR. The step before left the number at 100 and changed
    // only its currency.
    EXPECT_EQ(f->Betragseingabe->text(), "80.00");
    EXPECT_EQ(f->waehrung, "EUR");
    QTest::mouseClick(f->StaticText1, Qt::LeftButton);
    warten(f);
}

TEST_F(Eingabefenster, ALoadedBookingBringsItsStoredFurtherAmount)
{
    auto b = buchung(20240305, giro, dollar, 0, 100);
    // At the fixture's rate 100 EUR would give 125, so a stored 130 shows whether the window takes
    // the booking's own amount or works out a new one.
    b->betraege[1] = 130;
    b->waehrung[1] = QStringLiteral("USD");
    EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
    b = Buchungs_bearbeitung::buchungs_nummer_suchen(b->datum, b->datensatz_nummer);
    ASSERT_TRUE(b);
    Auflistung_fake liste;
    QPointer<Haushalts_eingabe> kept;
    ASSERT_TRUE(Haushalts_eingabe::buchung_bearbeiten(kept, d(), b, 3, &liste, &liste));
    ASSERT_TRUE(kept->waehrungs_betrag_fenster);
    EXPECT_EQ(kept->zweites_waehrungsflag, 4);
    EXPECT_EQ(kept->waehrungs_betrag_fenster->Betrag[2]->text(), "130.00");
    EXPECT_TRUE(kept->waehrungs_betrag_fenster->berechnen[2]->isChecked());
    // The fourth argument of buchung_bearbeiten() arrives here unchanged.
    EXPECT_EQ(kept->zeiger_auf_naechsten_posten, 3);
    EXPECT_EQ(Haushalts_eingabe::zeile(kept->Zielkonto), dollar);
    // The row the user typed keeps its amount when the amount changes.
    kept->Betragseingabe->setText("200");
    warten(kept);
    // 200 EUR would convert to 250.00; the stored 130.00 counts as entered by hand and is left
    // alone.
    EXPECT_EQ(kept->waehrungs_betrag_fenster->Betrag[2]->text(), "130.00");
    kept->close();
    QApplication::processEvents();
    EXPECT_FALSE(b->edit_flag);
    // The listing hears of stored changes and deletions, not of a window closed without either.
    EXPECT_TRUE(liste.meldungen.empty());
}

TEST_F(Eingabefenster, TypingShowsNoMessageLeavingTheAmountFieldShowsItOnce)
{
    Haushalts_eingabe* f = menue();
    f->Datumeingabe->setText(QStringLiteral("12.03.2024"));
    f->Betragseingabe->setFocus();
    // Real key clicks, so the checks run after every character. The amount is already wrong at the
    // second comma, and a message at that moment would interrupt the typing.
    QTest::keyClicks(f->Betragseingabe, QStringLiteral("1,2,3"));
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
    QTest::keyClick(f->Betragseingabe, Qt::Key_Return);
    // Exactly one message: pressing Return and a change of focus can both end the editing, and the
    // user must not be told twice.
    ASSERT_EQ(meldungen.dialoge.size(), 1);
    EXPECT_EQ(meldungen.dialoge[0].text, "Falscher Betrag !");
}

TEST_F(Eingabefenster, TheYearChoiceShowsThePreviousYearsLists)
{
    // With data from 1 January 2023 on there is a year before the working year, which makes the
    // year choice available. It has to be set before the window opens.
    Felder_dim::erstes_datum = QStringLiteral("20230101");
    Haushalts_eingabe* f = menue();
    EXPECT_TRUE(f->Jahreswahl->isEnabled());
    // Without that year's file: no message, back to the current year.
    f->Jahreswahl->setCurrentIndex(1);
    EXPECT_EQ(f->Jahreswahl->currentIndex(), 0);
    EXPECT_FALSE(f->vorjahres_flag);
    EXPECT_TRUE(meldungen.dialoge.isEmpty());

    // With the previous year at hand its accounts are listed and every lookup goes there.
    d().eigenes_voriges_jahr = jahr(2023);
    KAVELO_daten& alt = *d().eigenes_voriges_jahr;
    // The account name and the currency are made different from 2024, so each check shows which
    // year a lookup went to.
    alt.b_typ_in(KD::k_konto, giro, 0, QStringLiteral("Altgiro"));
    alt.konton[kasse]->waehrung = QStringLiteral("CHF");
    d().voriges_jahr = &alt;
    d().voriges_jahr_geladen = true;
    f->Jahreswahl->setCurrentIndex(1);
    EXPECT_TRUE(f->vorjahres_flag);
    EXPECT_EQ(f->m_eingabe_jahr, 2023);
    EXPECT_EQ(f->Quellkonto->topLevelItem(0)->text(0), "Altgiro");
    Haushalts_eingabe::waehlen(f->Zielkonto, kasse);
    EXPECT_EQ(f->posten_waehrungen[2], "CHF");
    f->Jahreswahl->setCurrentIndex(0);
    EXPECT_FALSE(f->vorjahres_flag);
    EXPECT_EQ(f->Quellkonto->topLevelItem(0)->text(0), "Giro");
    // The program-wide pointer and its mark are taken back together, so that nothing treats the
    // test's 2023 as still loaded.
    d().voriges_jahr = nullptr;
    d().voriges_jahr_geladen = false;
}

// The clock in the year before the working year: the choice still offers the previous year,
// which is the year before the working year, read from its file; a booking there goes into it.
TEST_F(Eingabefenster, WithTheClockBeforeTheWorkingYearThePreviousYearIsTheOneBeforeIt)
{
    QTemporaryDir ordner;
    Felder_dim::grunddatei_pfad = ordner.path() + QLatin1Char('/');
    Felder_dim::inf_daten[KD::k_pfad] = QStringLiteral("PFAD:") + Felder_dim::grunddatei_pfad;
    {
        // The year is written to its file and the object is gone at the end of the block. When
        // "Altgiro" appears later, it can have come only from the file.
        auto alt = jahr(2023);
        alt->b_typ_in(KD::k_konto, giro, 0, QStringLiteral("Altgiro"));
        alt->erstelle_dateinamen(QStringLiteral("2023"), QString());
        alt->speicher_flag = true;
        alt->speichern();
    }
    Felder_dim::erstes_datum = QStringLiteral("20230101");
    // Clock and working year now differ: today is 15 December 2023, the year worked on is 2024.
    // Counting back from the clock would give 2022, from the working year 2023.
    Felder_dim::datumf->init(QStringLiteral("20231215"));
    Felder_dim::aktuelles_jahr = QStringLiteral("2023");
    Felder_dim::haushalts_daten.resize(1);
    // The second slot must exist before it can be reserved for 2023. The booking is looked for in
    // this slot at the end.
    Felder_dim::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
    Dienstprogramme::slot_reservieren(1, 2023);

    Haushalts_eingabe* f = menue();
    ASSERT_TRUE(f->Jahreswahl->isEnabled());
    EXPECT_EQ(f->m_eingabe_jahr, 2024);
    // The date pop-up offers the days up to the working year's own day.
    ASSERT_GT(f->datum_pop_up->count(), 0);
    EXPECT_EQ(f->datum_pop_up->itemText(0), Felder_dim::datumf->datum_zu_textdatum(d().aktuelles_datum));
    f->Jahreswahl->setCurrentIndex(1);
    EXPECT_TRUE(f->vorjahres_flag);
    EXPECT_EQ(f->m_eingabe_jahr, 2023);
    EXPECT_EQ(f->Quellkonto->topLevelItem(0)->text(0), "Altgiro");
    // Two days before the clock's date, so it is booked at once and does not become a standing
    // order.
    tippen(f, "13.12.2023", "Buchhandlung", "18,40");
    Haushalts_eingabe::waehlen(f->Haushaltstyp, miete - 1);
    buchen(f);
    EXPECT_TRUE(meldungen.dialoge.isEmpty());
    const KAVELO_daten& vorjahr = *Felder_dim::haushalts_daten.at(1);
    ASSERT_EQ(vorjahr.gueltiges_jahr, 2023);
    ASSERT_EQ(vorjahr.index_feld.size(), 1u);
    EXPECT_EQ(vorjahr.index_feld[0]->e_text, "Buchhandlung");
    // The working year must stay empty; the booking belongs to the year chosen in the window.
    EXPECT_TRUE(d().index_feld.empty());
    d().voriges_jahr = nullptr;
    d().voriges_jahr_geladen = false;
}

TEST_F(Eingabefenster, TheAccountQuestionHandsTheConfirmedAccountsBack)
{
    Felder_dim::k_flag_kontoabfrage = true;
    Haushalts_eingabe* f = menue();
    tippen(f, "12.03.2024", "Umbuchung", "20");
    const std::size_t vorher = d().eingabenn.size();
    // Not through buchen(): the click first brings up the account question, and the storing waits
    // for its answer.
    QTest::mouseClick(f->Eingabe_ok, Qt::LeftButton);
    zeitgeber_abwarten(f);
    EXPECT_EQ(d().eingabenn.size(), vorher);
    Konto_ueberpruefungs_abfrage* abfrage = f->findChild<Konto_ueberpruefungs_abfrage*>();
    ASSERT_TRUE(abfrage);
    // Row numbers as in the entry window: the source without a "kein Typ" row, the target with
    // one. The typed entry had neither an item nor a target, so the stored target can come only
    // from this answer.
    abfrage->konto(0)->setCurrentIndex(kasse - 1);
    abfrage->konto(1)->setCurrentIndex(giro);
    abfrage->weiter_Action();
    warten(f);
    ASSERT_EQ(d().eingabenn.size(), vorher + 1);
    EXPECT_EQ(d().eingabenn[vorher - 1]->q_konto, nr(kasse));
    EXPECT_EQ(d().eingabenn[vorher - 1]->z_konto, nr(giro));
    // The setting is program-wide and would make the question appear in later tests.
    Felder_dim::k_flag_kontoabfrage = false;
}

TEST_F(Eingabefenster, EveryOpenPredefinedTextPopUpFollowsTheEditedList)
{
    Haushalts_eingabe* f = menue();
    Auflistung_fake liste;
    QPointer<Haushalts_eingabe> kept;
    ASSERT_TRUE(Haushalts_eingabe::buchung_bearbeiten(kept, d(), gespeichert(20240305, giro, miete, 5), 0, &liste, &liste));
    EXPECT_EQ(f->feste_texte->count(), 3);
    const QChar t(8);
    // The list changes while both windows are open, so their pop-ups still show the old three
    // entries until the editor is finished.
    Felder_dim::vorgefertigte_eingabe_texte = {QStringLiteral("Miete") + t + QString::number(nr(giro)) + t +
                                               QString::number(haus_nr(miete)) + t + "0" + t + "0"};
    texte_eingeben* editor = texte_eingeben::instanz();
    // The editor is given the pop-up of one window only. The change window's pop-up has to follow
    // as well, which the loop below checks.
    editor->pop_up = f->feste_texte;
    editor->eingabe_ende_Action();
    QApplication::processEvents();
    for (Haushalts_eingabe* w : {f, kept.data()}) {
        ASSERT_EQ(w->feste_texte->count(), 4);
        EXPECT_EQ(w->feste_texte->itemText(0), "Miete");
        // The entry must carry the role of a predefined text, since the window goes by the role
        // and not by the wording.
        EXPECT_EQ(feste_texte::rolle(w->feste_texte, 0), feste_texte::k_vorgabe);
    }
}

// Without a locale (unset, C, POSIX) the program's own German date order applies; a set
// locale keeps its own.
TEST_F(Eingabefenster, TypedDatesFollowTheOrderInForce)
{
    // The same day typed in the order of each locale. Read in the German order, "03/12/2024" would
    // be 3 December, so a mix-up shows in the stored date.
    const struct {
        const char* name;
        QLocale ort;
        const char* getippt; // 12 March 2024
    } faelle[] = {{"ohne Locale", QLocale::c(), "12.03.2024"},
                  {"deutsch", QLocale(QLocale::German, QLocale::Germany), "12.03.2024"},
                  {"US", QLocale(QLocale::English, QLocale::UnitedStates), "03/12/2024"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The locale has to be set first: the definitions and the date object are set up again
        // after it, and the window is opened last.
        QLocale::setDefault(fall.ort);
        KD::Definitionen();
        Felder_dim::datumf->init(QStringLiteral("20240315"));
        Haushalts_eingabe* f = menue();
        ASSERT_TRUE(f);
        QTest::keyClicks(f->Datumeingabe, QString::fromLatin1(fall.getippt));
        QTest::keyClicks(f->Texteingabe, QString::fromLatin1(fall.name));
        QTest::keyClicks(f->Betragseingabe, QStringLiteral("12"));
        Haushalts_eingabe::waehlen(f->Haushaltstyp, miete - 1);
        buchen(f);
        EXPECT_FALSE(f->fehlerfenster);
        // 0 is no valid date and stays if no booking with this case's text is found, so a refused
        // entry fails the check as well.
        int datum = 0;
        for (const auto& b : d().eingabenn)
            if (b && b->e_text.text() == QString::fromLatin1(fall.name))
                datum = b->datum;
        EXPECT_EQ(datum, 20240312);
        // Each case needs a new window built under its own locale. The old one must be deleted
        // completely, or menue() would give it back.
        f->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

namespace {

// The car row takes input only for a fuel sub-item, whose booking keeps it; for any other
// sub-item of the car item it would be dropped, so it is not offered.
TEST_F(Eingabefenster, TheCarRowTakesInputOnlyForAFuelSubItem)
{
    Haushalts_eingabe* f = menue();
    // Adds up the four enabled states, so 4 means the whole row is open and 0 that it is closed. A
    // value between them would show that the fields do not switch together.
    const auto frei = [f] {
        return f->gefahrene_strecke->isEnabled() + f->Streckenwahl->isEnabled() + f->getankte_liter->isEnabled()
            + f->Liter_Meilen->isEnabled();
    };
    EXPECT_EQ(frei(), 0) << "no item chosen";
    Haushalts_eingabe::waehlen(f->Haushaltstyp, auto_item - 1);
    ASSERT_GE(f->Untertyp->topLevelItemCount(), 2);
    for (int r = 0; r < f->Untertyp->topLevelItemCount(); ++r) {
        const QString name = f->Untertyp->topLevelItem(r)->text(0);
        SCOPED_TRACE(name.toStdString());
        // A real click on the row instead of waehlen(), to go the user's way. The viewport
        // receives the mouse in an item view, and visualItemRect() is given in its coordinates.
        QTest::mouseClick(f->Untertyp->viewport(), Qt::LeftButton, {},
                          f->Untertyp->visualItemRect(f->Untertyp->topLevelItem(r)).center());
        EXPECT_EQ(frei(), name == QStringLiteral("Benzin") ? 4 : 0);
    }
    Haushalts_eingabe::waehlen(f->Haushaltstyp, miete - 1);
    EXPECT_EQ(frei(), 0) << "another item";

    // Benzin: what is typed is booked with it.
    Haushalts_eingabe::waehlen(f->Haushaltstyp, auto_item - 1);
    // The row is found by its name, so the test does not depend on the position of "Benzin" in the
    // list.
    for (int r = 0; r < f->Untertyp->topLevelItemCount(); ++r)
        if (f->Untertyp->topLevelItem(r)->text(0) == QStringLiteral("Benzin"))
            Haushalts_eingabe::waehlen(f->Untertyp, r);
    ASSERT_EQ(frei(), 4);
    tippen(f, "12.03.2024", "Tanken", "60");
    tasten::tippen(f->gefahrene_strecke, QStringLiteral("45650"));
    tasten::tippen(f->getankte_liter, QStringLiteral("38,5"));
    const std::size_t vorher = d().eingabenn.size();
    buchen(f);
    ASSERT_EQ(d().eingabenn.size(), vorher + 1);
    const auto& b = d().eingabenn[d().eingabenn.size() - 2];  // the list ends in a null
    ASSERT_TRUE(b);
    const QString autodaten = b->e_auto_daten;
    // The distance comes first in the stored car data, written with two decimals: 45650 becomes
    // "45650.00".
    EXPECT_TRUE(autodaten.startsWith(QStringLiteral("45650.00"))) << autodaten.toStdString();
}

} // namespace
