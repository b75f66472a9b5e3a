// The booking change window's main road in the running program: opened from the menu over
// the main window's year, a booking of the month found, changed and stored; the main window's
// list, an open listing, the sums and the saved year file follow.
#include "ui/accounts/edit_auswahl.h"

#include "core/base/felder_dim.h"
#include "core/model/buchungs_bearbeitung.h"
#include "ui/app/app.h"
#include "ui/app/menue.h"
#include "ui/household/hauptfenster_fixture.h"
#include "ui/listings/auflistung.h"
#include "support/zeitgeber.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

using namespace buchungs_fixture;

// Drives the booking change window as a user meets it, with menu, main window and listing alive at
// once. The fixture resets the shared search state, registers the listing factory and sets the
// static input flags before the test, and takes windows and factory down again afterwards. The
// test books an item, opens the window by its menu action, changes text and amount, and follows
// the change through views, sums, index and a saved file.
struct Aenderung_im_programm : hauptfenster_fixture::Test {
    void SetUp() override
    {
        hauptfenster_fixture::Test::SetUp();
        Buchungs_bearbeitung::zuruecksetzen();
        Buchungs_bearbeitung::init();
        Auflistung::fabrik_einrichten();
        Felder_dim::fenster_grunddaten = QStringList(11, QString());
        Felder_dim::neuer_start = false;
        Felder_dim::Eingabe_flag = true;
        Felder_dim::eingabe_sperre_flag = true;
    }
    void TearDown() override
    {
        // The change window goes first, while the listings and the main window it may still inform
        // exist.
        if (edit_auswahl* e = edit_auswahl::offene_instanz())
            e->close();
        QApplication::processEvents();
        // A copy is walked, so the loop does not depend on the shared list staying unchanged while
        // its windows are deleted.
        const auto fenster = Felder_dim::alle_auflistungs_fenster;
        for (auto* f : fenster)
            delete dynamic_cast<Auflistung*>(f);
        Fensterbearbeitung::auflistungs_fabrik_setzen({});
        // Without a running event loop processEvents does not carry out deleteLater, so the
        // pending deletions are sent here before the base fixture is taken down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        hauptfenster_fixture::Test::TearDown();
    }
    // Searches the cells joined without a separator but returns them joined with "|". The first
    // match wins; no match gives an empty string, on which the caller's contains check fails.
    static QString zeile_mit(QTreeWidget* l, const QString& name)
    {
        for (int r = 0; r < l->topLevelItemCount(); ++r) {
            QStringList t;
            for (int c = 0; c < l->columnCount(); ++c)
                t << l->topLevelItem(r)->text(c);
            if (t.join(QString()).contains(name))
                return t.join(QLatin1Char('|'));
        }
        return QString();
    }
    // Builds one "text|amount" line per listing row from columns 5 and 6, read from the listing's
    // own table and not from the screen.
    static QString tabelle(Auflistung* l)
    {
        QStringList t;
        for (int r = 0; r < l->lauf.tabelle.zeilen(); ++r)
            t << l->lauf.tabelle.zelle(r, 5) + QLatin1Char('|') + l->lauf.tabelle.zelle(r, 6).trimmed();
        return t.join(QLatin1Char('\n'));
    }
};

TEST_F(Aenderung_im_programm, AChangedBookingReachesMainWindowListingSumsAndFile)
{
    // Source giro, no target account, item miete: an expense. The amount is stored as 40.0 and
    // appears as -40,00 in listing and sums.
    auto b = buchung(20240305, giro, 0, miete, 40.0);
    b->e_text = QStringLiteral("Strom");
    EXPECT_TRUE(d().uebernehme_datensatz(b, Buchungsmodus::neu));
    ASSERT_EQ(w->anzeige->topLevelItemCount(), 1);

    Felder_dim::schalter_fuer_anzeige = KD::k_haus;
    Fensterbearbeitung::oeffne_auflistungsfenster();
    auto* liste = dynamic_cast<Auflistung*>(Felder_dim::alle_auflistungs_fenster.back());
    ASSERT_NE(liste, nullptr);
    // The listing is run once, before the change. It is not run again, so the later checks show
    // that it follows by itself.
    liste->auflistung_ausfuehren_button->click();
    ASSERT_TRUE(tabelle(liste).contains(QStringLiteral("Strom|-40,00")));

    Menu menue;
    App::handler_binden(menue);
    // The action's enabled state is only as fresh as the last call of freigaben_setzen, hence a
    // call before each check of it.
    menue.freigaben_setzen();
    QAction* eintrag = menue.eintrag(QStringLiteral("Men_aendern"));
    ASSERT_NE(eintrag, nullptr);
    ASSERT_TRUE(eintrag->isEnabled());
    eintrag->trigger();
    edit_auswahl* e = edit_auswahl::offene_instanz();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    // While it is open the command is not offered again.
    menue.freigaben_setzen();
    EXPECT_FALSE(eintrag->isEnabled());

    // The month box counts from 0, so index 2 is March, the month of the booking.
    e->monat->setCurrentIndex(2);
    e->Posten_suchen->click();
    ASSERT_EQ(e->anzeige->topLevelItemCount(), 1);
    e->anzeige->setCurrentItem(e->anzeige->topLevelItem(0));
    e->Texteingabe->setText(QStringLiteral("Strom und Gas"));
    e->Betragseingabe->setText(QStringLiteral("55"));
    QTest::mouseClick(e->buchen, Qt::LeftButton);
    ASSERT_TRUE(zeitgeber_abwarten(e));
    // The main window's timers are waited for as well, because the checks below read its lists
    // too.
    ASSERT_TRUE(zeitgeber_abwarten(w));

    EXPECT_EQ(hauptfenster_fixture::Test::zelle(e->anzeige, 0, 5), "Strom und Gas");
    // The main window's overview shows the item's new sum (its list of new bookings was
    // emptied by the save on opening).
    EXPECT_TRUE(zeile_mit(w->haus_ListBox, QStringLiteral("Miete")).contains(QStringLiteral("55.00")))
        << zeile_mit(w->haus_ListBox, QStringLiteral("Miete")).toStdString();
    EXPECT_TRUE(tabelle(liste).contains(QStringLiteral("Strom und Gas|-55,00"))) << tabelle(liste).toStdString();
    EXPECT_FALSE(tabelle(liste).contains(QStringLiteral("-40,00")));
    EXPECT_DOUBLE_EQ(posten_jahr(miete), -55.0);
    // A change replaces and does not add: still one booking in the index, under the number given
    // at the first booking.
    ASSERT_EQ(d().index_feld.size(), 1u);
    EXPECT_EQ(d().index_feld[0]->datensatz_nummer, b->datensatz_nummer);

    // The saved file read back holds the changed booking under its number.
    const QString datei = ordner.path() + QStringLiteral("/geaendert");
    d().speichern(datei);
    KAVELO_daten zurueck;
    // The fresh object is given the file's year before it loads.
    zurueck.gueltiges_jahr = 2024;
    ASSERT_TRUE(zurueck.laden(datei));
    ASSERT_EQ(zurueck.index_feld.size(), 1u);
    EXPECT_EQ(zurueck.index_feld[0]->e_text, "Strom und Gas");
    EXPECT_DOUBLE_EQ(zurueck.index_feld[0]->betraege[0], 55.0);
    EXPECT_EQ(zurueck.index_feld[0]->datensatz_nummer, b->datensatz_nummer);

    e->ende_der_bearbeitung->click();
    QApplication::processEvents();
    EXPECT_EQ(edit_auswahl::offene_instanz(), nullptr);
    menue.freigaben_setzen();
    EXPECT_TRUE(eintrag->isEnabled());
}

} // namespace
