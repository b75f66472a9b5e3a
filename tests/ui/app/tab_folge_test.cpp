// The Tab key walks through a window's controls in reading order.
#include "core/base/felder_dim.h"
#include "core/model/buchungs_fixture.h"
#include "ui/app/anzeige_window.h"
#include "ui/app/einrichtungs_window.h"
#include "ui/household/haushalts_eingabe.h"
#include "ui/household/haushaltsposteneingabe.h"
#include "ui/planning/haushaltsplanung.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <set>

namespace tabfolge_pruefung {

// Positions are taken in the coordinates of the top-level window, so controls under different
// parents can be compared with each other.
QRect lage(const QWidget* w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// The walks are compared through these strings, so a failed comparison prints readable controls
// instead of pointers. The position tells apart two fields of the same class that carry no text,
// such as "QLineEdit at 20,40" and "QLineEdit at 20,70".
std::string name(const QWidget* w)
{
    const QRect r = lage(w);
    QString t = QString::fromLatin1(w->metaObject()->className());
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        t += QStringLiteral(" \"") + b->text() + QLatin1Char('"');
    return QStringLiteral("%1 at %2,%3").arg(t).arg(r.left()).arg(r.top()).toStdString();
}

// The group boxes and tab panels whose frame holds the control.
std::vector<const QWidget*> rahmen(const QWidget* w)
{
    std::vector<const QWidget*> r;
    // Membership goes by geometry, not by parentage: a control whose centre lies within a group
    // box belongs to it even when both are siblings in the widget tree.
    const QPoint mitte = lage(w).center();
    for (const QWidget* g : w->window()->findChildren<QWidget*>())
        if ((qobject_cast<const QGroupBox*>(g) || qobject_cast<const QTabWidget*>(g)) && g != w
            && !w->isAncestorOf(g) && g->isVisible() && lage(g).contains(mitte))
            r.push_back(g);
    return r;
}

const QWidget* innerster_rahmen(const QWidget* w)
{
    const auto r = rahmen(w);
    const auto flaeche = [](const QWidget* g) { return lage(g).width() * lage(g).height(); };
    // A nested frame covers less area than the one around it, so the smallest is the innermost. A
    // control outside all frames gives nullptr, and two such controls count as sharing a frame
    // when the results are compared.
    const auto it = std::min_element(r.begin(), r.end(), [&](auto* a, auto* b) { return flaeche(a) < flaeche(b); });
    return it == r.end() ? nullptr : *it;
}

// b follows a when reading: a lower row, or the same row (tops within half a height) further right.
bool liest_nach(const QRect& a, const QRect& b)
{
    // With tops 100 and 110 and heights 24 and 20 the limit is 10, so both are one row and the
    // left edge decides; a top of 111 would start the next row. This lets a button and a slightly
    // lower field share a row.
    if (std::abs(b.top() - a.top()) <= std::min(a.height(), b.height()) / 2)
        return a.left() < b.left();
    return a.top() < b.top();
}

// The controls Tab can reach: shown, enabled, taking the focus by Tab, not part of another control.
std::set<QWidget*> ziele(QWidget* fenster)
{
    std::set<QWidget*> z;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        // findChildren also returns the contents of child dialogs, hence the window check. A
        // widget with a focus proxy hands the focus on and never shows up as the focus widget
        // itself. The mask comparison also accepts policies that contain TabFocus, such as
        // StrongFocus.
        if (w->window() != fenster || !w->isVisible() || !w->isEnabled() || w->focusProxy()
            || (w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || qobject_cast<QMenuBar*>(w))
            continue;
        bool teil = false;
        // The line edit inside a spin box or an editable combo box, and the widgets inside an item
        // view, belong to their outer control. Counted separately they would be reported as not
        // reached.
        for (QWidget* e = w->parentWidget(); e && e != fenster; e = e->parentWidget())
            teil = teil || qobject_cast<QAbstractItemView*>(e) || qobject_cast<QAbstractSpinBox*>(e)
                   || qobject_cast<QComboBox*>(e);
        if (!teil)
            z.insert(w);
    }
    return z;
}

// From the clicked start, Tab until the focus comes back: the controls in the order visited.
std::vector<QWidget*> tab_gang(QWidget* start)
{
    QWidget* fenster = start->window();
    fenster->activateWindow();
    // Without an active window QApplication::focusWidget() can be null, and the key clicks below
    // would have no receiver.
    EXPECT_TRUE(QTest::qWaitForWindowActive(fenster));
    QTest::mouseClick(start, Qt::LeftButton, {}, QPoint(4, start->height() / 2));
    std::vector<QWidget*> gang{QApplication::focusWidget()};
    EXPECT_EQ(gang.front(), start);
    // The bound ends a walk that gets caught in a loop not containing the start.
    for (int i = 0; i < 300; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* jetzt = QApplication::focusWidget();
        // Back at the start the cycle is complete, and the start is not added a second time. An
        // unchanged focus means that Tab moved nothing. After a complete cycle the focus rests on
        // the start, which the callers build on.
        if (jetzt == start || jetzt == gang.back())
            break;
        gang.push_back(jetzt);
    }
    return gang;
}

std::vector<std::string> namen(const std::vector<QWidget*>& v)
{
    std::vector<std::string> n;
    for (const QWidget* w : v)
        n.push_back(w ? name(w) : std::string("(none)"));
    return n;
}

// One cycle through all reachable controls, in reading order inside each frame, and each frame
// visited in one run.
void pruefe_lesefolge(QWidget* start)
{
    const std::vector<QWidget*> gang = tab_gang(start);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // tab_gang ended on the start, so this further Tab has to repeat the first step. With a single
    // control the focus stays where it is.
    EXPECT_EQ(QApplication::focusWidget(), gang.size() > 1 ? gang[1] : start) << "Tab does not go round";
    const std::set<QWidget*> erreichbar = ziele(start->window());
    const std::set<QWidget*> besucht(gang.begin(), gang.end());
    std::vector<QWidget*> fehlend;
    // Both sets are ordered by the same pointer comparison, which set_difference requires of its
    // inputs.
    std::set_difference(erreichbar.begin(), erreichbar.end(), besucht.begin(), besucht.end(),
                        std::back_inserter(fehlend));
    EXPECT_TRUE(fehlend.empty()) << "not reached: " << testing::PrintToString(namen(fehlend));
    // Going round, the one step back is the one from the last control to the first.
    std::vector<std::string> zurueck;
    for (std::size_t i = 0; i < gang.size(); ++i) {
        const QWidget* a = gang[i];
        const QWidget* b = gang[(i + 1) % gang.size()];
        // Only neighbours with the same innermost frame are compared. A step from one frame into
        // another may go up or left; the count of entries further down covers those.
        if (innerster_rahmen(a) == innerster_rahmen(b) && !liest_nach(lage(a), lage(b)))
            zurueck.push_back(name(a) + " before " + name(b));
    }
    // The walk may start in the middle of a window, so the step back can lie anywhere in the list,
    // but a second one means a break in the order. A lone control is its own successor and also
    // counts as one.
    EXPECT_LE(zurueck.size(), 1u) << testing::PrintToString(zurueck);
    std::set<const QWidget*> alle_rahmen;
    for (const QWidget* w : gang)
        for (const QWidget* r : rahmen(w))
            alle_rahmen.insert(r);
    for (const QWidget* r : alle_rahmen) {
        int eintritte = 0;
        for (std::size_t i = 0; i < gang.size(); ++i) {
            const auto drin = [r](const QWidget* w) {
                const auto v = rahmen(w);
                return std::find(v.begin(), v.end(), r) != v.end();
            };
            // An entry is a control inside the frame whose predecessor is outside, taken round the
            // ring: for i = 0 that is the last control, and adding the size keeps the unsigned
            // index from going below zero. The walk in, in, out, out, in therefore has one entry,
            // at i = 4, and a frame holding all controls has none.
            if (drin(gang[i]) && !drin(gang[(i + gang.size() - 1) % gang.size()]))
                ++eintritte;
        }
        EXPECT_LE(eintritte, 1) << "the frame " << name(r) << " is entered " << eintritte << " times";
    }
}

void zeile_klicken(QTreeWidget* liste, int zeile)
{
    // visualItemRect answers in viewport coordinates, so the click has to go to the viewport and
    // not to the tree widget.
    const QRect r = liste->visualItemRect(liste->topLevelItem(zeile));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, r.center());
}

void reiter_klicken(QTabWidget* t, int seite)
{
    QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(seite).center());
    // A fatal assertion leaves only this helper; the calling test goes on after it.
    ASSERT_EQ(t->currentIndex(), seite);
}

struct Tab_folge : buchungs_fixture::Test {
    void TearDown() override
    {
        if (anzeige_window::offen())
            anzeige_window::instanz()->close();
        // Deleting one window can take another of the list with it. The QPointer is then null, and
        // deleting null does nothing.
        std::vector<QPointer<QWidget>> offen;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (dynamic_cast<Einrichtungs_window*>(t) || dynamic_cast<haushaltsplanung*>(t)
                || dynamic_cast<Haushalts_eingabe*>(t) || dynamic_cast<Haushaltsposteneingabe*>(t))
                offen.emplace_back(t);
        for (const QPointer<QWidget>& t : offen)
            delete t.data();
        // Windows that were only marked for deletion go here, before the base class tears down
        // what they were built on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        buchungs_fixture::Test::TearDown();
    }
    // The setup window as a first start shows it, the welcome text closed.
    Einrichtungs_window* einrichtung()
    {
        // Set ahead of instanz(), so that the flag already stands if the window is built there.
        Felder_dim::neuer_start = true;
        Einrichtungs_window* w = Einrichtungs_window::instanz();
        w->show();
        if (anzeige_window::offen())
            QTest::mouseClick(anzeige_window::instanz()->schliessen_knopf, Qt::LeftButton);
        return w;
    }
    haushaltsplanung* plan()
    {
        haushaltsplanung* p = haushaltsplanung::instanz();
        p->show();
        return p;
    }
};

TEST_F(Tab_folge, ThePlanWindowsFormsInReadingOrder)
{
    haushaltsplanung* p = plan();
    reiter_klicken(p->TabPanel1, 2);
    // Page 2 of the tab panel uses the form fields with index 1, page 1 those with index 0. The
    // tab bar comes last because the walk starts in a field on the page.
    EXPECT_EQ(namen(tab_gang(p->Datumeingabe[1])),
              namen({p->Datumeingabe[1], p->Texteingabe[1], p->Betragseingabe[1], p->Haushaltsposten[1],
                     p->untertyp[1], p->letztes_ausfuehrungsdatum, p->wiederholung_alle, p->monat_tag_wahl,
                     p->Formular_loeschen[1], p->buchen[1], p->buchungen_und_dauerauftraege[1],
                     p->TabPanel1->tabBar()}));
    reiter_klicken(p->TabPanel1, 0);
    QTest::mouseClick(p->berechnen, Qt::LeftButton);  // bookings are planned after a computation
    reiter_klicken(p->TabPanel1, 1);
    EXPECT_EQ(namen(tab_gang(p->Datumeingabe[0])),
              namen({p->Datumeingabe[0], p->Texteingabe[0], p->Betragseingabe[0], p->Haushaltsposten[0],
                     p->untertyp[0], p->Formular_loeschen[0], p->buchen[0], p->buchungen_und_dauerauftraege[0],
                     p->TabPanel1->tabBar()}));
}

TEST_F(Tab_folge, TheSetupFormsInReadingOrder)
{
    Einrichtungs_window* w = einrichtung();
    zeile_klicken(w->hausposten_auswahl, 1);
    ASSERT_EQ(w->Name_haushaltsposten->text(), QStringLiteral("Lebensmittel"));
    const auto& u = w->unter_posten;
    // The sub-item fields are expected as 0, 2, 4 and then 1, 3, 5, so their index does not give
    // the tab order. With no account row clicked yet, the account side offers only its name field.
    EXPECT_EQ(namen(tab_gang(w->Name_haushaltsposten)),
              namen({w->Name_haushaltsposten, w->haushaltsposten_art, u[0], u[2], u[4], u[1], u[3], u[5],
                     w->keine_uebernahme, w->posten_loeschen, w->eingabe_ok, w->Name_konto, w->PushButton1,
                     w->Weiter}));
    // Tab leaves no TAB in a field, so none reaches a row.
    for (const QLineEdit* f : w->findChildren<QLineEdit*>())
        EXPECT_FALSE(f->text().contains(QLatin1Char('\t')));
    QTest::mouseClick(w->eingabe_ok, Qt::LeftButton);
    // The row is one string with TAB between its fields, and section(0, 1) takes the first two. A
    // TAB typed into the name would shift every field after it.
    EXPECT_EQ(w->haushaltsposten_vorgaben[1].section(QLatin1Char('\t'), 0, 1), QStringLiteral("Lebensmittel\t0"));

    zeile_klicken(w->konten_auswahl, 1);
    const std::vector<QWidget*> vor{w->Name_konto,     w->kontotabpanel->tabBar(), w->kontostand,
                                    w->waehrung,       w->kontoart,                w->bilanziert,
                                    w->keine_uebernahme_konto, w->konto_loeschen,  w->konto_eingabe_ok,
                                    w->PushButton1,    w->Weiter,                  w->Name_haushaltsposten,
                                    w->haushaltsposten_art};
    EXPECT_EQ(namen(tab_gang(w->Name_konto)), namen(vor));
    // Shift+Tab goes the same way back.
    ASSERT_EQ(QApplication::focusWidget(), w->Name_konto);
    std::vector<QWidget*> zurueck;
    // Thirteen steps back from Name_konto reach haushaltsposten_art first and Name_konto itself
    // last, which is the forward list reversed.
    for (std::size_t i = 0; i < vor.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        zurueck.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(namen(zurueck), namen(std::vector<QWidget*>(vor.rbegin(), vor.rend())));
}

TEST_F(Tab_folge, ANewSetupRowPutsTheCursorIntoItsName)
{
    Einrichtungs_window* w = einrichtung();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // The focus first goes to the account side, so finding it in the item name afterwards proves
    // that the button moved it.
    QTest::mouseClick(w->Name_konto, Qt::LeftButton);
    QTest::mouseClick(w->neuer_haushaltsposten, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), w->Name_haushaltsposten);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Urlaub"));
    // The keys go to whichever control has the focus. An exact match also shows that no text of
    // the earlier row was left in front.
    EXPECT_EQ(w->Name_haushaltsposten->text(), QStringLiteral("Urlaub"));

    QTest::mouseClick(w->neues_konto, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), w->Name_konto);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Tagesgeld"));
    EXPECT_EQ(w->Name_konto->text(), QStringLiteral("Tagesgeld"));
}

// Windows of several kinds: Tab from a field goes once round all controls in reading order.
TEST_F(Tab_folge, TabGoesRoundEveryWindowInReadingOrder)
{
    {
        SCOPED_TRACE("setup");
        Einrichtungs_window* w = einrichtung();
        zeile_klicken(w->hausposten_auswahl, 3);  // a car-cost item: its odometer row too
        zeile_klicken(w->konten_auswahl, 1);
        pruefe_lesefolge(w->Name_haushaltsposten);
        reiter_klicken(w->kontotabpanel, 1);
        pruefe_lesefolge(w->Name_konto);
        delete w;
    }
    {
        haushaltsplanung* p = plan();
        // Page 1 comes last because it needs the computation, whose button is on page 0.
        for (int seite : {0, 2, 1}) {
            SCOPED_TRACE("plan page " + std::to_string(seite));
            if (seite == 1) {
                reiter_klicken(p->TabPanel1, 0);
                QTest::mouseClick(p->berechnen, Qt::LeftButton);
            }
            reiter_klicken(p->TabPanel1, seite);
            // The form index is one below the page: page 2 starts in Texteingabe[1], page 1 in
            // Texteingabe[0].
            pruefe_lesefolge(seite == 0 ? p->variable_kosten[1] : p->Texteingabe[seite - 1]);
        }
        delete p;
    }
    {
        SCOPED_TRACE("booking entry");
        Haushalts_eingabe::menue_buchungseingabe();
        Haushalts_eingabe* e = Haushalts_eingabe::offene_instanz();
        ASSERT_TRUE(e);
        pruefe_lesefolge(e->Texteingabe);
    }
    {
        SCOPED_TRACE("household items");
        Felder_dim::Eingabe_flag = true;
        Haushaltsposteneingabe* h = Haushaltsposteneingabe::instanz();
        h->show();
        pruefe_lesefolge(h->Name);
    }
}

} // namespace tabfolge_pruefung
