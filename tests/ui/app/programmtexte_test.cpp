// The program's own texts as the user meets them: the setup naming KAVELO and the menu of
// items and accounts, and the standard editing items in German.
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "ui/programm/anzeige_window.h"
#include "ui/app/app.h"
#include "ui/programm/einrichtungs_window.h"
#include "ui/app/menue.h"
#include "ui/fenster/qt_uebersetzung.h"
#include "ui/household/hauptfenster_fixture.h"
#include "support/fenster_frist.h"
#include "support/menue_leiste.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

namespace {

// A title that names a program names KAVELO.
void titel_nennt_kavelo(const QString& text)
{
    EXPECT_FALSE(text.contains(QStringLiteral("ZaderirI"), Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Kavelo"))) << text.toStdString();
}

using Programmtexte = hauptfenster_fixture::Test;

TEST_F(Programmtexte, TheSetupNamesKaveloAndTheMenuOfItemsAndAccounts)
{
    Einrichtungs_window* e = Einrichtungs_window::instanz();
    e->show();
    titel_nennt_kavelo(e->windowTitle());
    EXPECT_TRUE(e->windowTitle().contains(QStringLiteral("KAVELO")));

    // The welcome text beside it sends the user to the menu that holds the two items.
    ASSERT_TRUE(anzeige_window::offen());
    const QString text = anzeige_window::instanz()->anzeige->toPlainText();
    ASSERT_TRUE(text.startsWith(QStringLiteral("Willkommen bei KAVELO")));
    Menu menue;
    titel_nennt_kavelo(text);
    for (QMenu* m : menue.menues()) {
        if (!text.contains(QLatin1Char('"') + m->title() + QLatin1Char('"')))
            continue;
        QStringList punkte;
        for (QAction* a : m->actions())
            punkte << a->text().trimmed();
        EXPECT_TRUE(punkte.contains(QStringLiteral("Haushaltsposten einrichten"))) << m->title().toStdString();
        EXPECT_TRUE(punkte.contains(QStringLiteral("Konten einrichten"))) << m->title().toStdString();
        EXPECT_EQ(m->title(), QStringLiteral("Eingaben"));
    }
    EXPECT_TRUE(text.contains(QStringLiteral("\"Eingaben\"")));
    anzeige_window::instanz()->close();
    e->close();
}

TEST(Bearbeiten_menue, TheStandardItemsSpeakGermanAndActOnTheFocusedField)
{
    Menu menue;
    QMainWindow fenster;
    auto* feld = new QLineEdit;
    fenster.setCentralWidget(feld);
    fenster.setMenuBar(menue.menueleiste(&fenster));
    fenster.show();
    ASSERT_TRUE(fenster_frist::belichtet(&fenster));
    fenster.activateWindow();
    QTest::mouseClick(feld, Qt::LeftButton);
    feld->setFocus();
    QTest::keyClicks(feld, QStringLiteral("abc"));

    QMenu* bearbeiten = fenster.menuBar()->actions().value(1)->menu();
    ASSERT_NE(bearbeiten, nullptr);
    QStringList texte;
    for (QAction* a : bearbeiten->actions().mid(0, 6))
        texte << a->text();
    EXPECT_EQ(texte, (QStringList{QStringLiteral("Rückgängig"), QString(), QStringLiteral("Ausschneiden"),
                                  QStringLiteral("Kopieren"), QStringLiteral("Einfügen"), QStringLiteral("Löschen")}));
    EXPECT_EQ(bearbeiten->actions().front()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));

    // Cut from the menu, then undo from the menu.
    feld->selectAll();
    ASSERT_TRUE(menue_leiste::waehlen(&fenster, {QStringLiteral("Editieren"), QStringLiteral("Ausschneiden")}));
    EXPECT_TRUE(feld->text().isEmpty());
    ASSERT_TRUE(menue_leiste::waehlen(&fenster, {QStringLiteral("Editieren"), QStringLiteral("Rückgängig")}));
    EXPECT_EQ(feld->text(), QStringLiteral("abc"));

    // The field's own menu takes its texts from the German platform translation.
    ASSERT_TRUE(anwendung::lade_qt_uebersetzung(*QCoreApplication::instance()));
    std::unique_ptr<QMenu> eigenes(feld->createStandardContextMenu());
    ASSERT_FALSE(eigenes->actions().isEmpty());
    EXPECT_TRUE(eigenes->actions().front()->text().startsWith(QStringLiteral("&Rückgängig")))
        << eigenes->actions().front()->text().toStdString();
}

} // namespace
