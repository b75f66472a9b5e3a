/*
 * Drives the menu, save, year-change, error, text-display and about windows as real Qt widgets and
 * checks their texts, geometry, enabling and lifetime. The program's state lives in globals such
 * as Felder_dim, and several windows are shared through instanz(), so the fixture resets the state
 * before each test and closes the windows after it. Tests whose call blocks while the window is
 * open arm a timer first, collect values by reference inside it, and compare them once the call
 * has returned.
 */
#include "support/fenster_frist.h"
#include "support/testumgebung.h"
#include "core/app/app_texte.h"
#include "core/app/programm_ende.h"
#include "core/app/textanzeige.h"
#include "core/program/dienstprogramme_speichern.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/app/programmzustand.h"
#include "core/model/kavelo_daten.h"
#include "support/meldungen_fake.h"
#include "support/zu_enge_texte.h"
#include "ui/programm/about_window.h"
#include "ui/fenster/aendere_daten.h"
#include "ui/programm/anzeige_window.h"
#include "ui/fenster/bilder.h"
#include "ui/app/fortschritt_qt.h"
#include "ui/formular/gesamt_fehleranzeige.h"
#include "ui/app/menue.h"
#include "ui/app/speicher_anzeige.h"

#include <QApplication>
#include <QSignalSpy>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The message fake is a member, so it exists before SetUp runs and outlives TearDown, where
// closing windows can still run program code.
struct Shell_fenster : testing::Test {
    Meldungen_fake meldungen;
    void SetUp() override
    {
        programmzustand::zuruecksetzen();
        Programm_ende::zuruecksetzen();
        // The error window tests take their expected texts from fehler_text, so the table has to
        // be defined before they run.
        Konstanten_definitionen::definiere_fehler();
        bilder::ordner_setzen(testumgebung::daten(u"/../../data/bilder"));
        // Forgets pictures loaded earlier, so that the next request looks in the folder set just
        // above.
        bilder::vergessen();
        // Links the two sides the conversion tests use: they write through textanzeige and read
        // the same lines back from anzeige_window.
        textanzeige::fabrik_setzen([]() -> textanzeige::Fenster* { return anzeige_window::instanz(); });
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        // A window that deletes itself on close only posts a DeferredDelete event. No event loop
        // runs between the tests, so the event is delivered here by hand; otherwise a closed
        // window could linger into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        bilder::ordner_setzen(QString());
        textanzeige::fabrik_setzen(nullptr);
    }
};

TEST_F(Shell_fenster, MenuBarHoldsSixMenusWithTheirItemsAndShortcuts)
{
    Menu m;
    // A hard stop, because the window menu is fetched further down by its index 5.
    ASSERT_EQ(m.menues().size(), 6u);
    QStringList titel;
    for (QMenu* x : m.menues())
        titel << x->title();
    EXPECT_EQ(titel, (QStringList{"Datei", "Editieren", "Eingaben", "Auflistung", "Planung", "Fenster"}));
    // The expected text ends in a blank. Comparing it with the bare words would fail, so code that
    // looks for this item by text has to trim first.
    EXPECT_EQ(m.eintrag("Menhaushapostein")->text(), QStringLiteral("Haushaltsposten einrichten "));
    EXPECT_EQ(m.eintrag("Men_Aufli_haus")->shortcut(), QKeySequence("Ctrl+A"));
    EXPECT_EQ(m.eintrag("Men_aufli_konto")->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(m.eintrag("MenVoreinstellungen")->shortcut(), QKeySequence("Ctrl+,"));
    // The same window is reachable from two menus under two object names, and both items must read
    // alike.
    EXPECT_EQ(m.eintrag("Men_Aufli_haus")->text(), m.eintrag("MenFen_haushalt")->text());
    // Items that share one object name are told apart by the second argument.
    EXPECT_EQ(m.eintrag("men_anzeige_art", 2)->text(), QStringLiteral("Jahresist/Jahressoll"));
    EXPECT_EQ(m.eintrag("sub_men_speichern_als", 1)->text(), QStringLiteral("Text komplett speichern"));

    // In the window menu the desk calculator stands above the currency calculator; no
    // separator before the about item.
    const QList<QAction*> fenster = m.menues()[5]->actions();
    QStringList namen;
    for (QAction* a : fenster)
        namen << a->objectName();
    EXPECT_LT(namen.indexOf("men_rechner"), namen.indexOf("Men_waehrungsrechner"));
    EXPECT_FALSE(fenster[fenster.size() - 2]->isSeparator());

    // Starts at 6 for the menu titles themselves, which the recursion doesn't count. Separators
    // and items that open a submenu count as one entry each, so the total of 62 means 56 actions
    // below the titles. Adding any item or separator changes it.
    int eintraege = 6;
    // A std::function rather than auto, because the lambda calls itself for submenus and needs a
    // name with a known type.
    std::function<void(QMenu*)> zaehle = [&](QMenu* x) {
        for (QAction* a : x->actions()) {
            ++eintraege;
            if (a->menu())
                zaehle(a->menu());
        }
    };
    for (QMenu* x : m.menues())
        zaehle(x);
    EXPECT_EQ(eintraege, 62);
}

TEST_F(Shell_fenster, OnlyItemsWithAWindowCanBeChosenAndNothingDuringAFirstStart)
{
    Felder_dim::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
    Felder_dim::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
    Menu m;
    int beendet = 0;
    // Binding alone doesn't enable the item; freigaben_setzen decides that from the bindings and
    // from neuer_start, so it is called again after each change of the flag.
    m.binden("MenFileQuit", [&] { ++beendet; });
    Felder_dim::neuer_start = true;
    m.freigaben_setzen();
    EXPECT_FALSE(m.eintrag("MenFileQuit")->isEnabled());
    // A disabled action ignores even a trigger from code, so the bound counter stays at 0.
    m.eintrag("MenFileQuit")->trigger();
    EXPECT_EQ(beendet, 0);

    Felder_dim::neuer_start = false;
    m.freigaben_setzen();
    EXPECT_TRUE(m.eintrag("MenFileQuit")->isEnabled());
    EXPECT_FALSE(m.eintrag("Men_Aufli_haus")->isEnabled());  // its window is not there yet
    m.eintrag("MenFileQuit")->trigger();
    EXPECT_EQ(beendet, 1);
}

TEST_F(Shell_fenster, ExportSubmenuRefill)
{
    Menu m;
    QMenu* sub = m.untermenue("MenDatenExport");
    // Before the first fill the submenu holds a single placeholder entry.
    ASSERT_EQ(sub->actions().size(), 1);
    EXPECT_EQ(sub->actions()[0]->text(), QStringLiteral("frei"));
    // Each string is a title and, after a tab, a part that doesn't show in the menu: "QIF
    // Daten\ty" appears as "QIF Daten".
    m.export_eintraege_setzen({"Mac langes Format\tx", "QIF Daten\ty", "OFX Daten"});
    // The formats are numbered from 1, after the fixed own format, so number 3 is "OFX Daten". The
    // QPointer turns null if the refill deletes the action, which a plain pointer couldn't show.
    const QPointer<QAction> ofx = m.eintrag("sub_men_export", 3);
    m.export_eintraege_setzen({"Mac langes Format\tx", "QIF Daten\ty"});
    QList<QAction*> sichtbar;
    for (QAction* a : sub->actions())
        if (a->isVisible())
            sichtbar << a;
    ASSERT_EQ(sichtbar.size(), 3);
    EXPECT_EQ(sichtbar[0]->text(), QStringLiteral("Eigenes Ex/Importformat"));
    EXPECT_EQ(sichtbar[2]->text(), QStringLiteral("QIF Daten"));
    // The entry no format fills any more is hidden, not deleted (the submenu may be open);
    // a longer list shows it again.
    ASSERT_FALSE(ofx.isNull());
    EXPECT_FALSE(ofx->isVisible());
    // "C" is the third format and lands in the very action that held "OFX Daten", so the old
    // pointer sees the new text.
    m.export_eintraege_setzen({"A", "B", "C"});
    EXPECT_TRUE(ofx->isVisible());
    EXPECT_EQ(ofx->text(), QStringLiteral("C"));
    m.export_eintraege_setzen({"Mac langes Format\tx", "QIF Daten\ty"});
    EXPECT_EQ(m.eintrag("sub_men_export", 2)->data().toInt(), 2);
    // Counts the formats passed in, without the fixed first entry: two formats give 2 although
    // three entries are visible.
    EXPECT_EQ(Konstanten_definitionen::anzahl_sub_men_export_items, 2);
}

TEST_F(Shell_fenster, SaveWindowOpensAndClosesAroundASave)
{
    anwendung::Fortschritt_qt dienst;
    fortschritt::installieren(&dienst);
    bool war_offen = false;
    QString titel, label;
    {
        // The life of this object stands for the save: the window and its flag are there inside
        // the block and gone after it. That is why the values are noted here and partly compared
        // later.
        fortschritt::Speicher_anzeige anzeige;
        war_offen = speicher_anzeige::offen() && Felder_dim::speicher_status_anzeige_flag;
        speicher_anzeige* f = speicher_anzeige::instanz();
        titel = f->windowTitle();
        label = f->StaticText1->text() + QLatin1Char('|') + f->anzeige->text();
        dienst.speicher_anzeige_maximum(1000);
        f->schritte().vorbereiten(100);
        f->aufdatieren();
        // One update after preparing 100 steps on a range of 1000 puts the bar at 9, not at 10.
        EXPECT_EQ(f->ProgressBar1->value(), 9);
        EXPECT_EQ(f->ProgressBar1->maximum(), 1000);
    }
    // dienst is a local object, so its pointer is taken back before the test returns. This comes
    // after the block, whose end still closes the save window.
    fortschritt::installieren(nullptr);
    EXPECT_TRUE(war_offen);
    EXPECT_EQ(titel, QStringLiteral("Speichern"));
    EXPECT_EQ(label, QStringLiteral("Speichern von :|Text:"));
    EXPECT_FALSE(speicher_anzeige::offen());
    EXPECT_FALSE(Felder_dim::speicher_status_anzeige_flag);
}

TEST_F(Shell_fenster, YearChangeWindowIsBusyAndShared)
{
    aendere_daten* f = aendere_daten::instanz();
    EXPECT_EQ(aendere_daten::instanz(), f);
    // A progress bar whose minimum and maximum are both 0 shows a moving busy sign instead of a
    // share done.
    EXPECT_EQ(f->ProgressBar1->maximum(), 0);
    EXPECT_EQ(f->size(), QSize(381, 103));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("KAVELO : Datenänderung"));
}

TEST_F(Shell_fenster, BookingErrorsAsSheetOrAsFreeWindow)
{
    QWidget melder;
    melder.setGeometry(100, 80, 600, 400);
    melder.show();
    const QString cr = Konstanten_definitionen::k_txt_zeilenumbruch;
    const auto& t = Konstanten_definitionen::fehler_text;

    Fehleranzeige_basis* blatt = fehleranzeige::buchungsfehler_zeigen(&melder, {"M005", "M002"}, false);
    // The messages keep the order of the codes, not that of the table: M005 gives entry 5, then
    // M002 gives entry 2, each closed by a line break.
    EXPECT_EQ(blatt->text(), t[5] + cr + t[2] + cr);
    EXPECT_EQ(blatt->anzeige->height(), 144);
    EXPECT_FALSE(blatt->anzeige_text->isVisible());
    EXPECT_FALSE(blatt->unbekannte_aktie->isVisible());
    EXPECT_EQ(blatt->windowModality(), Qt::WindowModal);
    // text() returns the program's own line break, while the text widget reports its paragraphs
    // with "\n".
    EXPECT_EQ(blatt->anzeige->toPlainText(), t[5] + "\n" + t[2] + "\n");
    const QPointer<Fehleranzeige_basis> geschlossen(blatt);
    // Return closes the sheet, but the object goes only when its deferred deletion is delivered,
    // hence the next line before the pointer is checked.
    QTest::keyClick(blatt, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(geschlossen.isNull()); // closed and gone

    // With true the window stands free, shifted by 20 pixels each way from the reporting window.
    // An empty code list is allowed and leaves the text empty.
    Fehleranzeige_basis* frei = fehleranzeige::buchungsfehler_zeigen(&melder, {}, true);
    EXPECT_EQ(frei->pos(), melder.pos() + QPoint(20, 20));
    EXPECT_EQ(frei->anzeige->height(), 116);
    EXPECT_EQ(frei->text(), QString());
    frei->close();
}

TEST_F(Shell_fenster, ImportErrorsShowTheLegendAndTheWindowStretches)
{
    QWidget melder;
    melder.show();
    gesamt_fehleranzeige* f = fehleranzeige::importfehler_zeigen(&melder, {"M099"});
    // M099 has no text of its own here and falls back to entry 0.
    EXPECT_EQ(f->text(), Konstanten_definitionen::fehler_text[0] + Konstanten_definitionen::k_txt_zeilenumbruch);
    EXPECT_TRUE(f->anzeige_text->isVisible());
    EXPECT_TRUE(f->unbekannte_aktie->isVisible());
    // The legend lines keep their place and width; they are as high as their wrapped text needs.
    for (QLabel* l : {f->anzeige_text, f->unbekannte_aktie}) {
        EXPECT_GE(l->height(), 19);
        EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->text().toStdString();
    }
    EXPECT_EQ(f->anzeige_text->pos(), QPoint(71, 130));
    EXPECT_EQ(f->anzeige_text->width(), 288);
    EXPECT_EQ(f->anzeige->size(), QSize(336, 104));
    EXPECT_EQ(f->PushButton1->pos().x(), 170);
    EXPECT_GE(f->PushButton1->pos().y(), 174);
    EXPECT_GE(f->height(), 206);
    const QSize vorher = f->size();
    const QPoint knopf = f->PushButton1->pos();
    // Growing by 100 each way goes entirely to the list, from 336 x 104 to 436 x 204. The button
    // moves down by 100 but keeps its x, and the picture stays where it is.
    f->resize(vorher + QSize(100, 100));
    EXPECT_EQ(f->anzeige->size(), QSize(436, 204));
    EXPECT_EQ(f->PushButton1->pos(), knopf + QPoint(0, 100));
    EXPECT_EQ(f->Canvas1->pos(), QPoint(13, 25));
    EXPECT_EQ(f->minimumSize(), QSize(350, 184));
    EXPECT_FALSE(f->Canvas1->pixmap().isNull());
}

TEST_F(Shell_fenster, ConversionRunsInTheTextDisplayAndClosesIt)
{
    QWidget aufrufer;
    aufrufer.setGeometry(100, 50, 600, 400);
    aufrufer.show();
    anzeige_window* f = anzeige_window::instanz();
    QString anfang;
    bool knopf_aus = false, geschlossen_abgelehnt = false;
    // Armed before the blocking call below. It fires while the window shows its first line and
    // before the work begins, which is why anfang holds no year yet.
    QTimer::singleShot(100, [&] {
        anfang = f->text();
        knopf_aus = !f->schliessen_knopf->isEnabled();
        f->close();  // the close box during the conversion
        geschlossen_abgelehnt = anzeige_window::offen() && f->isVisible();
    });
    QSize groesse;
    QRect bereich;
    QPoint knopf;
    QString ende;
    f->umwandlung_starten(&aufrufer, [&] {
        // Geometry and text are read inside the work, because the window is closed by the time
        // umwandlung_starten returns.
        groesse = f->size();
        bereich = f->anzeige->geometry();
        knopf = f->schliessen_knopf->pos();
        for (int jahr = 2004; jahr <= 2006; ++jahr)
            textanzeige::zeile_anhaengen(QStringLiteral("Bearbeite Daten des Jahres ") + QString::number(jahr));
        ende = f->text();
        textanzeige::fenster()->schliessen();
    });
    EXPECT_EQ(anfang, QStringLiteral("Start der der Aenderungen\r"));
    EXPECT_TRUE(knopf_aus);
    EXPECT_TRUE(geschlossen_abgelehnt);
    // The window takes over the caller's size of 600 x 400.
    EXPECT_EQ(groesse, QSize(600, 400));
    EXPECT_EQ(bereich, QRect(10, 14, 580, 342));
    EXPECT_EQ(knopf, QPoint(188, 368));
    EXPECT_EQ(ende, QStringLiteral("Start der der Aenderungen\rBearbeite Daten des Jahres 2004\r"
                                   "Bearbeite Daten des Jahres 2005\rBearbeite Daten des Jahres 2006\r"));
    EXPECT_FALSE(anzeige_window::offen());

    // The next instance starts afresh: no old text, a usable button and no running timer.
    anzeige_window* neu = anzeige_window::instanz();
    EXPECT_TRUE(neu->text().isEmpty());
    EXPECT_TRUE(neu->schliessen_knopf->isEnabled());
    EXPECT_FALSE(neu->aufdatierungs_timer->isActive());
}

TEST_F(Shell_fenster, AConversionThatStopsEarlyLeavesTheWindowOpenUntilClosed)
{
    QWidget aufrufer;
    aufrufer.show();
    anzeige_window* f = anzeige_window::instanz();
    QString text;
    bool sichtbar = false;
    // 700 ms leaves the work time to finish and write its error line. The blocking call returns
    // after this key press has closed the window, so without it the test would hang.
    QTimer::singleShot(700, [&] {
        sichtbar = f->isVisible();
        text = f->text();
        QTest::keyClick(f, Qt::Key_Return);
    });
    f->umwandlung_starten(&aufrufer, [] {
        textanzeige::zeile_anhaengen(QStringLiteral("Es trat ein Fehler auf."));
        // Gives the user the close button back instead of closing, so the message can still be
        // read.
        textanzeige::fenster()->schliessen_aktiv(true);
    });
    EXPECT_TRUE(sichtbar);
    EXPECT_TRUE(text.endsWith(QStringLiteral("Es trat ein Fehler auf.\r")));
    EXPECT_FALSE(anzeige_window::offen());
}

TEST_F(Shell_fenster, AboutBoxIsSharedClosesByKeyOrBackgroundAndOpensLinks)
{
    Felder_dim::e_version = QStringLiteral("0.1.0");
    QList<QUrl> geoeffnet;
    // Catches the addresses instead of opening them. The function holds a reference to the local
    // list, so it is taken out again at the end of the test.
    AboutWindow::url_oeffner_setzen([&](const QUrl& u) { geoeffnet << u; });
    AboutWindow* f = AboutWindow::instanz();
    f->show();
    EXPECT_EQ(AboutWindow::instanz(), f);
    EXPECT_EQ(f->Version->text(), QStringLiteral("Version 0.1.0"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Über KAVELO"));
    EXPECT_FALSE(f->Canvas3->pixmap().isNull());
    QTest::mouseClick(f->StaticText8, Qt::LeftButton);
    EXPECT_EQ(geoeffnet, (QList<QUrl>{QUrl(App_texte::k_mail_url)}));
    EXPECT_EQ(f->StaticText8->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_TRUE(f->isVisible());
    // W alone must not close the window; it takes the control key with it.
    QTest::keyClick(f, Qt::Key_W);
    EXPECT_TRUE(f->isVisible());
    QTest::keyClick(f, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(f->isVisible());

    AboutWindow* zwei = AboutWindow::instanz();
    zwei->show();
    // This point lies on the background, where a click closes the window. The click on a link
    // above left it open.
    QTest::mouseClick(zwei, Qt::LeftButton, {}, QPoint(300, 230));
    EXPECT_FALSE(zwei->isVisible());
    AboutWindow::url_oeffner_setzen({});
}

// The links change to their hover font under the mouse: their texts stay whole in it.
TEST_F(Shell_fenster, TheAboutBoxLinksStayWholeUnderTheMouse)
{
    AboutWindow* f = AboutWindow::instanz();
    f->show();
    ASSERT_TRUE(fenster_frist::belichtet(f));
    for (QLabel* link : {static_cast<QLabel*>(f->StaticText6), static_cast<QLabel*>(f->StaticText8)}) {
        QTest::mouseMove(link, link->rect().center());
        // The hover font comes with an event after the mouse move, so the test waits for it before
        // measuring.
        ASSERT_TRUE(QTest::qWaitFor([link] { return link->font().bold(); }));
        EXPECT_EQ(texte_pruefung::zu_enge_texte(f), QStringList()) << link->text().toStdString();
        // Moves the mouse to the lower left corner, away from the links, so that the next link
        // starts from its normal font.
        QTest::mouseMove(f, QPoint(5, f->height() - 5));
        ASSERT_TRUE(QTest::qWaitFor([link] { return !link->font().bold(); }));
    }
    f->close();
}

TEST_F(Shell_fenster, AMissingPictureIsLookedForAgain)
{
    QTemporaryDir ordner;
    bilder::ordner_setzen(ordner.path());
    bilder::vergessen();
    // The picture waits under the name "x", so the first lookup fails although the file is already
    // in the folder; renaming it is then all that changes.
    EXPECT_TRUE(QFile::copy(testumgebung::daten(u"/../../data/bilder/Stop.jpg"), ordner.filePath("x")));
    const auto fehlt = [] {
        for (const QString& o : bilder::ressourcen_ordner())
            if (QFile::exists(o + "/Stop.jpg"))
                return false;
        return true;
    };
    // If a resource folder holds Stop.jpg, the first lookup would succeed there and the case can't
    // be set up, so the checks are skipped.
    if (fehlt()) {
        EXPECT_TRUE(bilder::Stop().isNull());
        ASSERT_TRUE(QFile::rename(ordner.filePath("x"), ordner.filePath("Stop.jpg")));
        EXPECT_FALSE(bilder::Stop().isNull());
    }
}

} // namespace
