// The Tab key: a window's own order where it sets one, otherwise reading order.
#include "support/fenster_frist.h"
#include "core/base/felder_dim.h"
#include "core/model/buchungs_fixture.h"
#include "ui/programm/anzeige_window.h"
#include "ui/programm/einrichtungs_window.h"
#include "ui/fenster/tab_folge.h"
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

QRect lage(const QWidget* w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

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
    const auto it = std::min_element(r.begin(), r.end(), [&](auto* a, auto* b) { return flaeche(a) < flaeche(b); });
    return it == r.end() ? nullptr : *it;
}

// b follows a when reading: a lower row, or the same row (tops within half a height) further right.
bool liest_nach(const QRect& a, const QRect& b)
{
    if (std::abs(b.top() - a.top()) <= std::min(a.height(), b.height()) / 2)
        return a.left() < b.left();
    return a.top() < b.top();
}

// The controls Tab can reach: shown, enabled, taking the focus by Tab, not part of another control.
std::set<QWidget*> ziele(QWidget* fenster)
{
    std::set<QWidget*> z;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->window() != fenster || !w->isVisible() || !w->isEnabled() || w->focusProxy()
            || (w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || qobject_cast<QMenuBar*>(w))
            continue;
        bool teil = false;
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
    EXPECT_TRUE(fenster_frist::aktiv(fenster));
    QTest::mouseClick(start, Qt::LeftButton, {}, QPoint(4, start->height() / 2));
    std::vector<QWidget*> gang{QApplication::focusWidget()};
    EXPECT_EQ(gang.front(), start);
    for (int i = 0; i < 300; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* jetzt = QApplication::focusWidget();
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
    EXPECT_EQ(QApplication::focusWidget(), gang.size() > 1 ? gang[1] : start) << "Tab does not go round";
    const std::set<QWidget*> erreichbar = ziele(start->window());
    const std::set<QWidget*> besucht(gang.begin(), gang.end());
    std::vector<QWidget*> fehlend;
    std::set_difference(erreichbar.begin(), erreichbar.end(), besucht.begin(), besucht.end(),
                        std::back_inserter(fehlend));
    EXPECT_TRUE(fehlend.empty()) << "not reached: " << testing::PrintToString(namen(fehlend));
    // Going round, the one step back is the one from the last control to the first.
    std::vector<std::string> zurueck;
    for (std::size_t i = 0; i < gang.size(); ++i) {
        const QWidget* a = gang[i];
        const QWidget* b = gang[(i + 1) % gang.size()];
        if (innerster_rahmen(a) == innerster_rahmen(b) && !liest_nach(lage(a), lage(b)))
            zurueck.push_back(name(a) + " before " + name(b));
    }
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
            if (drin(gang[i]) && !drin(gang[(i + gang.size() - 1) % gang.size()]))
                ++eintritte;
        }
        EXPECT_LE(eintritte, 1) << "the frame " << name(r) << " is entered " << eintritte << " times";
    }
}

void zeile_klicken(QTreeWidget* liste, int zeile)
{
    const QRect r = liste->visualItemRect(liste->topLevelItem(zeile));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, r.center());
}

void reiter_klicken(QTabWidget* t, int seite)
{
    QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(seite).center());
    ASSERT_EQ(t->currentIndex(), seite);
}

struct Tab_folge : buchungs_fixture::Test {
    void TearDown() override
    {
        if (anzeige_window::offen())
            anzeige_window::instanz()->close();
        std::vector<QPointer<QWidget>> offen;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (dynamic_cast<Einrichtungs_window*>(t) || dynamic_cast<haushaltsplanung*>(t)
                || dynamic_cast<Haushalts_eingabe*>(t) || dynamic_cast<Haushaltsposteneingabe*>(t))
                offen.emplace_back(t);
        for (const QPointer<QWidget>& t : offen)
            delete t.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        buchungs_fixture::Test::TearDown();
    }
    // The setup window as a first start shows it, the welcome text closed.
    Einrichtungs_window* einrichtung()
    {
        Felder_dim::neuer_start = true;
        Einrichtungs_window* w = Einrichtungs_window::instanz();
        w->show();
        // The welcome text comes once the window is shown.
        if (QTest::qWaitFor([] { return anzeige_window::offen() && anzeige_window::instanz()->isVisible(); }, 2000))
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

// The controls Tab stops at, in the order given, skipping the hidden and disabled ones.
std::vector<QWidget*> erreichbar_in(std::vector<QWidget*> folge)
{
    std::erase_if(folge, [](const QWidget* w) { return !w->isVisible() || !w->isEnabled(); });
    return folge;
}

// The window's focus chain, reduced to the given controls.
std::vector<QWidget*> kette_aus(QWidget* fenster, const std::vector<QWidget*>& von)
{
    std::vector<QWidget*> k;
    for (QWidget* w = fenster->nextInFocusChain(); w != fenster; w = w->nextInFocusChain())
        if (std::find(von.begin(), von.end(), w) != von.end())
            k.push_back(w);
    return k;
}

// Both booking pages: Tab goes the window's own way, "Buchen, Löschen, Formular löschen" on
// the bookings page, the standing-order fields before the buttons on the other.
TEST_F(Tab_folge, ThePlanWindowsBookingPagesKeepTheirOwnOrder)
{
    using namespace buchungs_fixture;
    d().hole_grunddaten(d().uebernehme_grunddaten().section(QLatin1Char('\r'), -1));
    auto a = buchung(20240401, giro, 0, gehalt, 3000.0);
    a->dauerauftrags_wiederholung = 1;
    d().uebernehme_dauerauftrag(a);
    haushaltsplanung* p = plan();
    // Standing orders are planned before the computation, bookings after it.
    for (int f : {1, 0}) {
        SCOPED_TRACE("booking page " + std::to_string(f));
        if (f == 0) {
            reiter_klicken(p->TabPanel1, 0);
            QTest::mouseClick(p->berechnen, Qt::LeftButton);
        }
        reiter_klicken(p->TabPanel1, f + 1);
        const auto i = static_cast<std::size_t>(f);
        QTreeWidget* liste = p->buchungen_und_dauerauftraege[i];
        ASSERT_GT(liste->topLevelItemCount(), 0);
        zeile_klicken(liste, 0);  // a chosen record: "Löschen" too
        ASSERT_TRUE(p->buchung_loeschen[i]->isEnabled());
        std::vector<QWidget*> teil{p->Datumeingabe[i], p->Texteingabe[i], p->Betragseingabe[i], p->Waehrungswahl[i],
                                   p->Haushaltsposten[i], p->untertyp[i]};
        const std::vector<QWidget*> rest =
            f == 0 ? std::vector<QWidget*>{p->buchen[0], p->buchung_loeschen[0], p->Formular_loeschen[0], liste}
                   : std::vector<QWidget*>{p->letztes_ausfuehrungsdatum, p->wiederholung_alle, p->buchen[1],
                                           p->buchung_loeschen[1], p->monat_tag_wahl, liste, p->Formular_loeschen[1]};
        teil.insert(teil.end(), rest.begin(), rest.end());
        teil.push_back(p->TabPanel1->tabBar());  // the rest of the window after the page's own order
        EXPECT_EQ(namen(tab_gang(p->Datumeingabe[i])), namen(erreichbar_in(teil)));
    }
}

// Tab has no effect in the setup, so no TAB reaches a row; its focus chain is the one its
// layout gives.
TEST_F(Tab_folge, TabHasNoEffectInTheSetup)
{
    Einrichtungs_window* w = einrichtung();
    w->activateWindow();
    ASSERT_TRUE(fenster_frist::aktiv(w));
    zeile_klicken(w->hausposten_auswahl, 3);  // a car-cost item: its odometer row too
    zeile_klicken(w->konten_auswahl, 1);
    const QString vorher = w->haushaltsposten_vorgaben[3];
    for (QWidget* f : std::initializer_list<QWidget*>{w->Name_haushaltsposten, w->unter_posten[2], w->gefahrene_strecke,
                                                      w->Name_konto, w->kontostand}) {
        SCOPED_TRACE(name(f));
        ASSERT_TRUE(f->isEnabled());
        QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(4, f->height() / 2));
        ASSERT_EQ(QApplication::focusWidget(), f);
        for (Qt::Key taste : {Qt::Key_Tab, Qt::Key_Backtab}) {
            QTest::keyClick(f, taste, taste == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            EXPECT_EQ(QApplication::focusWidget(), f);
        }
    }
    for (const QLineEdit* f : w->findChildren<QLineEdit*>())
        EXPECT_FALSE(f->text().contains(QLatin1Char('\t')));
    QTest::mouseClick(w->eingabe_ok, Qt::LeftButton);
    EXPECT_EQ(w->haushaltsposten_vorgaben[3].toStdString(), vorher.toStdString());

    const auto& u = w->unter_posten;
    const std::vector<QWidget*> folge{w->hausposten_auswahl, w->Name_haushaltsposten, u[0], u[1], u[2], u[3], u[4], u[5],
                                      w->haushaltsposten_art, w->gefahrene_strecke, w->Streckenwahl,
                                      w->posten_loeschen, w->keine_uebernahme, w->eingabe_ok, w->konten_auswahl,
                                      w->Name_konto, w->kontotabpanel, w->kontostand, w->waehrung, w->kontoart,
                                      w->bilanziert, w->Zinsperiode, w->Zinsuebernahmeperiode, w->sollzinssatz,
                                      w->habenszinssatz, w->konto_eingabe_ok, w->konto_loeschen,
                                      w->keine_uebernahme_konto, w->Weiter, w->PushButton1};
    EXPECT_EQ(namen(kette_aus(w, folge)), namen(folge));
}

TEST_F(Tab_folge, ANewSetupRowPutsTheCursorIntoItsName)
{
    Einrichtungs_window* w = einrichtung();
    w->activateWindow();
    ASSERT_TRUE(fenster_frist::aktiv(w));
    QTest::mouseClick(w->Name_konto, Qt::LeftButton);
    QTest::mouseClick(w->neuer_haushaltsposten, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), w->Name_haushaltsposten);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Urlaub"));
    EXPECT_EQ(w->Name_haushaltsposten->text(), QStringLiteral("Urlaub"));

    QTest::mouseClick(w->neues_konto, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), w->Name_konto);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Tagesgeld"));
    EXPECT_EQ(w->Name_konto->text(), QStringLiteral("Tagesgeld"));
}

// A window that sets no order of its own: Tab goes once round its controls in reading order,
// whatever order they were made in.
TEST_F(Tab_folge, AWindowWithoutAnOrderOfItsOwnTabsInReadingOrder)
{
    QWidget fenster;
    fenster.resize(420, 260);
    const auto feld = [&](QWidget* in, int x, int y) {
        auto* f = new QLineEdit(in);
        f->setGeometry(x, y, 90, 22);
        return f;
    };
    auto* box = new QGroupBox(QStringLiteral("Gruppe"), &fenster);
    box->setGeometry(200, 60, 200, 120);
    // made bottom up and right to left
    QLineEdit* unten = feld(&fenster, 10, 200);
    auto* knopf = new QPushButton(QStringLiteral("OK"), &fenster);
    knopf->setGeometry(300, 200, 90, 22);
    QLineEdit* box_unten = feld(box, 10, 70);
    QLineEdit* box_oben = feld(box, 10, 30);
    QLineEdit* rechts = feld(&fenster, 100, 22);
    QLineEdit* links = feld(&fenster, 10, 20);
    QLineEdit* mitte = feld(&fenster, 10, 110);
    fenster.show();
    ASSERT_TRUE(fenster_frist::belichtet(&fenster));
    EXPECT_EQ(namen(tab_gang(links)), namen({links, rechts, box_oben, box_unten, mitte, unten, knopf}));
    pruefe_lesefolge(mitte);
}

// A window whose own order leaves controls out: its order first, then the others in reading order.
TEST_F(Tab_folge, ControlsOutsideAWindowsOwnOrderFollowItInReadingOrder)
{
    QWidget fenster;
    fenster.resize(300, 200);
    std::vector<QLineEdit*> f;
    for (int i = 0; i < 6; ++i) {
        f.push_back(new QLineEdit(&fenster));
        f.back()->setGeometry(10 + 140 * (i % 2), 10 + 40 * (i / 2), 120, 22);
    }
    tab_folge::kette({f[5], f[0], f[3]});
    fenster.show();
    ASSERT_TRUE(fenster_frist::belichtet(&fenster));
    EXPECT_EQ(namen(tab_gang(f[5])), namen({f[5], f[0], f[3], f[1], f[2], f[4]}));
    // A field added later finds its place in reading order, after the window's own ones.
    auto* neu = new QLineEdit(&fenster);
    neu->setGeometry(10, 150, 120, 22);
    neu->show();
    EXPECT_EQ(namen(tab_gang(f[5])), namen({f[5], f[0], f[3], f[1], f[2], f[4], neu}));
}

} // namespace tabfolge_pruefung
