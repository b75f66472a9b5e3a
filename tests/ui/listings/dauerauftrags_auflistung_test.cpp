// The standing-order listing window: opened from the menu on the working year, filtered,
// refreshed when the orders change, an order changed and deleted from the list, the close
// refused while a change or output runs, the stored frame, and the output roads.
#include "core/base/felder_dim.h"
#include "core/model/buchungs_fixture.h"
#include "ui/app/app.h"
#include "ui/app/menue.h"
#include "ui/listings/dauerauftrags_auflistung1.h"
#include "core/listings/druckflaeche.h"
#include "core/listings/listbox_ausgabe.h"
#include "ui/fenster/seiten_einrichtung.h"
#include "ui/listings/listen_druck.h"
#include "ui/listings/pdf_seite.h"
#include "support/fenster_frist.h"
#include "support/dateidialog.h"
#include "support/programm_menue.h"
#include "support/zeitgeber.h"
#include "support/menue_leiste.h"
#include "support/testumgebung.h"
#include "support/zu_enge_texte.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <map>

namespace {

using namespace buchungs_fixture;

// Every test starts with "Miete alt" (10.03.2023), "Miete" (20.03.2024) and "Bar" (05.04.2024),
// which the listing shows in this order. The row numbers 0, 1 and 2 in the tests mean these orders
// until a run moves them.
struct Dauerlistung : buchungs_fixture::Test {
    QTemporaryDir ordner;

    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        KD::Definitionen();
        KD::anzeige_waehrung = QStringLiteral("EUR");
        fenster_oeffnen();
        // Eleven empty entries, so no stored frame reaches a window unless a test writes one; the
        // frame test uses entry 5.
        Felder_dim::fenster_grunddaten = QStringList(11, QString());
        Felder_dim::neuer_start = false;
        Felder_dim::Eingabe_flag = true;
        Felder_dim::eingabe_sperre_flag = true;
        Felder_dim::Dauerein_flag = false;
        Felder_dim::dauer_aenderungs_flag = false;
        auftrag(20230310, giro, 0, miete, "Miete alt");
        auftrag(20240320, giro, kasse, miete, "Miete");
        auftrag(20240405, kasse, 0, gehalt, "Bar");
        // Cleared after the orders went in, so a true flag later comes from what the test itself
        // did.
        d().speicher_flag = false;
    }
    void TearDown() override
    {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* l = dynamic_cast<dauerauftrags_auflistung1*>(t)) {
                // A listing with a running change refuses to close, so a test that stopped halfway
                // would leave its window behind if the flag stayed up.
                l->bearbeitungs_flag = false;
                l->close();
            } else if (dynamic_cast<dauer_eingabe*>(t)) {
                t->close();
            }
        QApplication::processEvents();
        // processEvents() does not promise to deliver deferred deletions, so they are sent by
        // hand. Windows that delete themselves after closing are then gone before the base fixture
        // takes its data down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The PDF target outlives the test object; left set, it would send a later test's print
        // into the deleted folder.
        listen_druck::pdf_ziel_setzen(QString());
        buchungs_fixture::Test::TearDown();
    }
    // Takes over an order that repeats every month ("1M" in the text output) and has no end date.
    // It goes through the same call that notifies open listings, so a test can also use it while
    // windows are open.
    static void auftrag(int datum, int quelle, int ziel, int posten, const QString& text)
    {
        auto a = buchung(datum, quelle, ziel, posten, 20.0);
        a->e_text = text;
        a->dauerauftrags_wiederholung = 1;
        d().uebernehme_dauerauftrag(a);
    }
    static dauerauftrags_auflistung1* aus_dem_menue(const char* name)
    {
        Menu menue;
        App::handler_binden(menue);
        menue.freigaben_setzen();
        QAction* eintrag = menue.eintrag(QString::fromLatin1(name));
        EXPECT_TRUE(eintrag && eintrag->isEnabled());
        if (eintrag)
            eintrag->trigger();
        QApplication::processEvents();
        return dynamic_cast<dauerauftrags_auflistung1*>(QApplication::activeWindow())
                   ? dynamic_cast<dauerauftrags_auflistung1*>(QApplication::activeWindow())
                   : nullptr;
    }
    // Opens one more listing with each call, unlike Men_dauer_aend(), which hands back the window
    // that is already there.
    static dauerauftrags_auflistung1* neue_liste()
    {
        dauerauftrags_auflistung1* w = dauerauftrags_auflistung1::Men_aufli_dauer();
        QApplication::processEvents();
        return w;
    }
    // Reads the text column (7) from top to bottom, so a comparison checks which orders are listed
    // and also their order.
    static QStringList texte(const dauerauftrags_auflistung1* w)
    {
        QStringList t;
        for (int i = 0; i < w->anzeige->topLevelItemCount(); ++i)
            t << w->anzeige->topLevelItem(i)->text(7);
        return t;
    }
    // Only sets the box; the rows stay as they are until the filter is applied. A missing entry
    // fails the test, but the assertion leaves just this helper and the caller runs on.
    static void waehle(QComboBox* c, const QString& text)
    {
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        c->setCurrentIndex(i);
    }
    // Replaces the selection with the given rows, counted in the list as it stands now. Each row
    // must exist, as the item is used without a check.
    static void markiere(dauerauftrags_auflistung1* w, std::initializer_list<int> zeilen)
    {
        w->anzeige->clearSelection();
        for (int z : zeilen)
            w->anzeige->topLevelItem(z)->setSelected(true);
    }
};

TEST_F(Dauerlistung, TheMenuListsTheWorkingYearsOrdersAndTheFiltersNarrowThem)
{
    Menu menue;
    App::handler_binden(menue);
    menue.freigaben_setzen();
    menue.eintrag(QStringLiteral("Men_aufli_dauer"))->trigger();
    QApplication::processEvents();
    dauerauftrags_auflistung1* w = KD::dauerauftrags_auflistung;
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // This flag tells the plain listing from the change instance, where it is false.
    EXPECT_TRUE(w->auflistungs_flag);
    EXPECT_EQ(texte(w), (QStringList{"Miete alt", "Miete", "Bar"}));
    EXPECT_EQ(w->anzeige->headerItem()->text(1), "Wiedhlg.");
    EXPECT_TRUE(w->filter_pop_up[0]->isEnabled());
    EXPECT_FALSE(w->filter_pop_up[2]->isEnabled());  // one target account only

    // A heading click leaves the order.
    QTest::mouseClick(w->anzeige->header()->viewport(), Qt::LeftButton, {},
                      QPoint(w->anzeige->header()->sectionPosition(7) + 5, 5));
    EXPECT_EQ(texte(w), (QStringList{"Miete alt", "Miete", "Bar"}));

    // The two filters work together: the year leaves "Miete" and "Bar", the account Giro leaves
    // "Miete alt" and "Miete", so only "Miete" passes both.
    waehle(w->filter_pop_up[0], QStringLiteral("Jahr: 2024"));
    waehle(w->filter_pop_up[1], QStringLiteral("Giro"));
    EXPECT_EQ(texte(w).size(), 3);  // nothing happens before the button
    QTest::mouseClick(w->wende_filter_an, Qt::LeftButton);
    EXPECT_EQ(texte(w), QStringList{"Miete"});
    EXPECT_EQ(w->filter.filter_wert, 3);
    EXPECT_EQ(w->filter_pop_up[0]->currentText(), "Jahr: 2024");

    // A month lists it in any year.
    QTest::mouseClick(w->loesche_filter, Qt::LeftButton);
    // Clearing needs no second button: the rows are back at once and every box stands on its first
    // entry again.
    EXPECT_EQ(texte(w).size(), 3);
    for (QComboBox* c : w->filter_pop_up)
        EXPECT_EQ(c->currentIndex(), 0);
    waehle(w->filter_pop_up[0], QStringLiteral("März"));
    QTest::mouseClick(w->wende_filter_an, Qt::LeftButton);
    // 10.03.2023 and 20.03.2024 both fall in March, 05.04.2024 does not.
    EXPECT_EQ(texte(w), (QStringList{"Miete alt", "Miete"}));
}

TEST_F(Dauerlistung, EveryOpenListingFollowsTheOrdersAndKeepsItsFilters)
{
    dauerauftrags_auflistung1* erste = neue_liste();
    dauerauftrags_auflistung1* zweite = neue_liste();
    // The global pointer names the listing opened last; the first one stays open and must be kept
    // up to date without it.
    EXPECT_EQ(KD::dauerauftrags_auflistung, zweite);
    waehle(erste->filter_pop_up[1], QStringLiteral("Giro"));
    erste->Filter_anwenden();
    // The new order draws on Giro and so passes the first window's filter. Had the refresh dropped
    // that filter, "Bar" from the cash account would be back in its rows.
    auftrag(20240501, giro, 0, miete, "Neu");
    EXPECT_EQ(texte(erste), (QStringList{"Miete alt", "Miete", "Neu"}));
    EXPECT_EQ(texte(zweite), (QStringList{"Miete alt", "Miete", "Bar", "Neu"}));
    // The run books March and moves it to April: the rows follow.
    d().dauersuch(20240320);
    // The March orders move on to April, behind the 5th, which is the day of "Bar"; that puts
    // "Bar" on top.
    EXPECT_EQ(texte(zweite).first(), "Bar");
}

TEST_F(Dauerlistung, DeleteRemovesExactlyTheChosenOrderAfterTheyMoved)
{
    dauerauftrags_auflistung1* w = neue_liste();
    Meldungen_fake& m = meldungen;
    // Two rows chosen: a beep, nothing goes.
    markiere(w, {0, 1});
    w->anzeige_ContextualMenuAction(QStringLiteral("loe"));
    EXPECT_EQ(m.beeps, 1);
    EXPECT_EQ(d().dauerauftraegen.size(), 3u);

    // The change instance is not told by the run here: its tags go stale.
    dauerauftrags_auflistung1* aenderung = dauerauftrags_auflistung1::Men_dauer_aend();
    // Signed off, this window keeps its old rows while the orders behind them are rearranged by
    // the run.
    Dauerauftrags_meldung::abmelden(aenderung);
    d().dauersuch(20240320);  // "Miete alt" and "Miete" move behind "Bar"
    ASSERT_EQ(d().dauerauftraegen[0]->e_text, "Bar");
    // The window still shows "Miete alt", "Miete", "Bar", while the data now holds "Bar", "Miete
    // alt", "Miete". Row 1 is "Miete" here but "Miete alt" there, so a deletion by row number
    // would take the wrong order.
    markiere(aenderung, {1});  // "Miete"
    aenderung->anzeige_ContextualMenuAction(QStringLiteral("loe"));
    QStringList uebrig;
    for (const auto& a : d().dauerauftraegen)
        uebrig << a->e_text;
    EXPECT_EQ(uebrig, (QStringList{"Bar", "Miete alt"}));
    // The counter is kept beside the vector and has to go down with it.
    EXPECT_EQ(d().anzahl_dauerauftraege, 2);
    EXPECT_TRUE(d().speicher_flag);
    // The window no longer hears of changes, yet after its own deletion it must show the current
    // orders.
    EXPECT_EQ(texte(aenderung), (QStringList{"Bar", "Miete alt"}));
    EXPECT_EQ(texte(w), (QStringList{"Bar", "Miete alt"}));  // the listing heard of it

    // Deleting right after takes exactly the next chosen row.
    markiere(w, {0});
    // Row 0 is now "Bar". The deletion before it must have left the rows pointing at the right
    // orders, or another one would go.
    w->anzeige_ContextualMenuAction(QStringLiteral("loe"));
    EXPECT_EQ(texte(w), QStringList{"Miete alt"});
}

TEST_F(Dauerlistung, AChangeFromTheListKeepsItOpenUntilTheChangeWindowClosed)
{
    dauerauftrags_auflistung1* w = neue_liste();
    // No row, several rows with "Editieren", or the entry window open: nothing opens.
    w->buchung_bearbeiten();
    markiere(w, {0, 1});
    w->anzeige_ContextualMenuAction(QStringLiteral("edt"));
    // Stands in for an open entry window, without opening one; it is taken back before the real
    // change starts.
    Felder_dim::Dauerein_flag = true;
    markiere(w, {1});
    w->anzeige_DoubleClick();
    Felder_dim::Dauerein_flag = false;
    // Covers all three attempts above at once: a single one that got through would have left a
    // window or the flag behind.
    EXPECT_EQ(w->zielfenster, nullptr);
    EXPECT_FALSE(w->bearbeitungs_flag);

    markiere(w, {1});
    w->anzeige_DoubleClick();
    // The guarded pointer turns null when the window is destroyed, which the wait further down
    // relies on; a plain pointer would dangle.
    QPointer<dauer_eingabe> f = w->zielfenster;
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->aenderungs_flag);
    EXPECT_EQ(f->Texteingabe->text(), "Miete");
    // While the change window is open, the change flag is up and entry is locked. Both are global,
    // and both must be turned back when the window goes.
    EXPECT_TRUE(Felder_dim::dauer_aenderungs_flag);
    EXPECT_FALSE(Felder_dim::Eingabe_flag);

    // A second row goes into the same window.
    markiere(w, {2});
    w->anzeige_DoubleClick();
    EXPECT_EQ(w->zielfenster, f);
    EXPECT_EQ(f->Texteingabe->text(), "Bar");

    // Another listing opens no second change window meanwhile.
    dauerauftrags_auflistung1* andere = neue_liste();
    markiere(andere, {0});
    andere->anzeige_DoubleClick();
    // The running change belongs to the first listing, but it blocks all others too: this one must
    // neither get a window nor believe that it is editing.
    EXPECT_EQ(andere->zielfenster, nullptr);
    EXPECT_FALSE(andere->bearbeitungs_flag);

    const int beeps = meldungen.beeps;
    // close() returns false when the window turns the close event down; the user hears one beep.
    EXPECT_FALSE(w->close());
    EXPECT_EQ(meldungen.beeps, beeps + 1);

    // The change stored: the window closes, the listing lists the moved orders again.
    f->Betragseingabe->setText(QStringLiteral("33.00"));
    f->Eingabe_ok_Action();
    // The window does not have to be gone when the action returns, so the test lets events run
    // until the guarded pointer is null, for five seconds at most.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f; }, 5000));
    zeitgeber_abwarten(w);
    EXPECT_FALSE(w->bearbeitungs_flag);
    EXPECT_EQ(w->zielfenster, nullptr);
    EXPECT_TRUE(Felder_dim::Eingabe_flag);
    EXPECT_FALSE(Felder_dim::dauer_aenderungs_flag);
    ASSERT_EQ(texte(w).size(), 3);
    // Only "Bar", the order loaded last, was changed. Its date of 05.04.2024 is still the latest,
    // so row 2 carries the new amount in column 8.
    EXPECT_TRUE(w->anzeige->topLevelItem(2)->text(8).contains(QStringLiteral("33.00")));
    // With the change finished, the same call that was refused above goes through.
    EXPECT_TRUE(w->close());
}

TEST_F(Dauerlistung, ASecondDoubleClickBringsTheChangeWindowToTheFront)
{
    dauerauftrags_auflistung1* w = neue_liste();
    // Sends real mouse events instead of calling the handler, so that the focus moves as it does
    // for a user. visualItemRect() counts in viewport coordinates, which is why the viewport gets
    // the events and not the tree itself.
    const auto doppelklick = [w](int zeile) {
        const QPoint p = w->anzeige->visualItemRect(w->anzeige->topLevelItem(zeile)).center();
        QTest::mouseClick(w->anzeige->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(w->anzeige->viewport(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
    };
    doppelklick(1);
    QPointer<dauer_eingabe> f = w->zielfenster;
    ASSERT_TRUE(f);
    // The user goes back to the listing and picks another order.
    w->activateWindow();
    // Without this the change window might still be the active one from before, and the last check
    // would pass although nothing had brought it forward.
    ASSERT_TRUE(fenster_frist::aktiv(w));
    doppelklick(2);
    EXPECT_EQ(w->zielfenster, f);
    EXPECT_EQ(f->Texteingabe->text(), "Bar");
    // The window system may activate a window later than asked, so the result is polled and not
    // read once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == f; }, 2000));
}

TEST_F(Dauerlistung, OnlyTheChangeInstanceStopsAndStartsTheDateCheck)
{
    dauerauftrags_auflistung1* a = dauerauftrags_auflistung1::Men_dauer_aend();
    EXPECT_EQ(dauerauftrags_auflistung1::Men_dauer_aend(), a);  // the same window again
    EXPECT_FALSE(a->auflistungs_flag);
    // Asking for the change instance twice stops the date check only once. The value is a counter,
    // so a second stop would need a second start to undo it.
    EXPECT_EQ(d().timer_stopps, 1);
    dauerauftrags_auflistung1* l = neue_liste();
    EXPECT_TRUE(l->close());
    // A plain listing, opened and closed in between, must leave the count alone; only closing the
    // change instance brings it back to 0.
    EXPECT_EQ(d().timer_stopps, 1);
    EXPECT_TRUE(a->close());
    EXPECT_EQ(d().timer_stopps, 0);
}

TEST_F(Dauerlistung, TheStoredFrameIsClampedAndAShortOneIgnored)
{
    const QRect verfuegbar = QGuiApplication::primaryScreen()->availableGeometry();
    Felder_dim::fenster_grunddaten[5] = QStringLiteral("10;5;700;600");
    dauerauftrags_auflistung1* w = neue_liste();
    // The stored frame reads left;top;width;height. The top is held at least 22 below the screen's
    // usable area: with that area starting at 0, the stored 5 becomes 22, while the other three
    // values are kept.
    EXPECT_EQ(w->geometry(), QRect(10, std::max(5, verfuegbar.top() + 22), 700, 600));
    w->setGeometry(30, 60, 700, 600);
    EXPECT_TRUE(w->close());
    // Closing writes the frame back into the same entry, in the form it was read from.
    EXPECT_EQ(Felder_dim::fenster_grunddaten[5], "30;60;700;600");

    // The last field is empty, so there is no height to use and the window must fall back to its
    // own size.
    Felder_dim::fenster_grunddaten[5] = QStringLiteral("0;0;0;");
    dauerauftrags_auflistung1* kurz = neue_liste();
    // Its own size: the Part's, wider where the filters' first rows need it.
    EXPECT_GE(kurz->width(), 757);
    EXPECT_GE(kurz->height(), 549);
    EXPECT_EQ(texte_pruefung::zu_enge_texte(kurz), QStringList());
    // The two filter buttons keep standing one above the other.
    EXPECT_EQ(kurz->loesche_filter->geometry().left(), kurz->wende_filter_an->geometry().left());
}

TEST_F(Dauerlistung, ExportTextFileAndPrintGoThroughTheListOutput)
{
    dauerauftrags_auflistung1* w = neue_liste();
    const QString export_pfad = ordner.filePath(QStringLiteral("export.txt"));
    const QString text_pfad = ordner.filePath(QStringLiteral("Kavelo.txt"));
    // The names are handed out in this order, so the export has to come before the text file.
    meldungen.dateinamen = {export_pfad, text_pfad};
    QTest::mouseClick(w->Export, Qt::LeftButton);
    const QByteArray export_daten = testumgebung::inhalt(export_pfad);
    ASSERT_FALSE(export_daten.isEmpty());
    EXPECT_TRUE(export_daten.startsWith("Datum\tWiedhlg.\tEnddatum\t"));
    EXPECT_TRUE(export_daten.contains("Miete alt"));

    w->_sub_men_speichern_als_Action(0);
    // The flag that holds the window open during output must be down again once the file is
    // written.
    EXPECT_FALSE(w->kein_schliessen_flag);
    const QList<QByteArray> zeilen = testumgebung::inhalt(text_pfad).split('\n');
    ASSERT_GT(zeilen.size(), 3);
    EXPECT_TRUE(zeilen[0].startsWith("KAVELO : Auflistung aller Dauerauftr"));
    // 75 characters: names cut to 4, the text to 8, the amount right-aligned in 19.
    EXPECT_EQ(zeilen[3], QStringLiteral("10.03.2023  1M   unbefristet Miet      Giro k.A. Miete al          -20.00 €").toUtf8());

    // Printed on the stored page setup, A5 landscape.
    KD::ps = seiten_einrichtung::als_text(
        QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(), QPageLayout::Point));
    listen_druck::einrichten();
    const QString pdf = ordner.filePath(QStringLiteral("liste.pdf"));
    listen_druck::pdf_ziel_setzen(pdf);
    w->_DateiDrucken_Action();
    // A5 landscape is 210 by 148 mm, which is 210 / 25.4 * 72 = 595.3 and 148 / 25.4 * 72 = 419.5
    // points.
    EXPECT_NEAR(pdf_seite::groesse(pdf).width(), 595.3, 1.0);
    EXPECT_NEAR(pdf_seite::groesse(pdf).height(), 419.5, 1.0);
    EXPECT_TRUE(w->close());
}

// The list output's save dialog offers text files; the export's offers every file.
TEST_F(Dauerlistung, SaveDialogsOfferTheFilesOfTheirKind)
{
    Programm_menue leiste(false);
    dauerauftrags_auflistung1* w = neue_liste();
    dateidialog::Echte_sicherung echt;
    EXPECT_EQ(dateidialog::filter([&] {
                  menue_leiste::waehlen(w, {"Datei", "Speichern als", "Text komplett speichern"});
              }),
              QStringList{"text (*.1st *.nfo *.readme *readme *.asc *.csv *.txt *.text *qif *ofx)"});
    const QStringList jede = dateidialog::filter([&] { QTest::mouseClick(w->Export, Qt::LeftButton); });
    // The button must open exactly one dialog; the check also guards the access to its filter.
    ASSERT_EQ(jede.size(), 1);
    EXPECT_TRUE(jede[0].endsWith("(*)")) << jede[0].toStdString();
}

TEST_F(Dauerlistung, APrintoutHasTheHeadingsAndEveryOrderOnItsOwnLine)
{
    Programm_menue leiste(false);
    dauerauftrags_auflistung1* w = neue_liste();
    // Maps each printed text to the line it stands on. It lives outside the block because the
    // recorder is gone at the end of it.
    std::map<QString, int> zeile;
    {
        menue_leiste::Druck_mitschrift druck;
        ASSERT_TRUE(menue_leiste::waehlen(w, {"Datei", "Drucken"}));
        zeile = druck.zeilen;
    }
    for (const char* t : {"Datum", "Text", "10.03.2023", "20.03.2024", "05.04.2024", "Miete alt"})
        ASSERT_TRUE(zeile.count(QString::fromLatin1(t))) << t;
    EXPECT_LT(zeile["Datum"], zeile["10.03.2023"]);
    // The date and the text of one order share a line, and the lines of the three orders rise
    // strictly, so no two orders are printed over each other.
    EXPECT_EQ(zeile["10.03.2023"], zeile["Miete alt"]);
    EXPECT_LT(zeile["10.03.2023"], zeile["20.03.2024"]);
    EXPECT_LT(zeile["20.03.2024"], zeile["05.04.2024"]);
}

// Two standing-order listings, one narrowed to this year's Giro orders: print, text save and Ctrl+P of the
// other one's own bar serve that one's rows.
TEST_F(Dauerlistung, ItsOwnBarAndShortcutServeTheListingTheyWereUsedIn)
{
    Programm_menue leiste(false);
    dauerauftrags_auflistung1* vorne = neue_liste();
    dauerauftrags_auflistung1* w = neue_liste();
    ASSERT_NE(vorne, w);
    waehle(vorne->filter_pop_up[0], QStringLiteral("Jahr: 2024"));
    waehle(vorne->filter_pop_up[1], QStringLiteral("Giro"));
    QTest::mouseClick(vorne->wende_filter_an, Qt::LeftButton);
    // The proof below rests on this: the front listing does not show "Miete alt", so an output
    // that holds it can only come from the other one.
    ASSERT_EQ(texte(vorne), QStringList{"Miete"});
    // The filtered listing is the active window when the other one's menu is used, so a command
    // that went to the active window would print the wrong rows.
    ASSERT_TRUE(menue_leiste::nach_vorne(vorne));

    {
        menue_leiste::Druck_mitschrift druck;
        ASSERT_TRUE(menue_leiste::waehlen(w, {"Datei", "Drucken"}));
        EXPECT_EQ(druck.drucke, 1);
        EXPECT_TRUE(druck.texte.contains(QStringLiteral("Miete alt"))) << druck.texte.join('|').toStdString();
    }
    const QString text_pfad = ordner.filePath(QStringLiteral("Kavelo.txt"));
    meldungen.dateinamen = {text_pfad};
    ASSERT_TRUE(menue_leiste::waehlen(w, {"Datei", "Speichern als", "Text komplett speichern"}));
    EXPECT_TRUE(testumgebung::inhalt(text_pfad).contains("Miete alt"));
    {
        menue_leiste::Druck_mitschrift druck;
        // The key goes to the list widget of w. A fresh recorder counts from zero, so one print
        // means that the shortcut fired once and for one window.
        menue_leiste::kuerzel(w->anzeige, Qt::Key_P);
        EXPECT_EQ(druck.drucke, 1);
        EXPECT_TRUE(druck.texte.contains(QStringLiteral("Miete alt")));
    }
}

} // namespace
