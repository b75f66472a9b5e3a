#include "ui/fenster/fenster_einpassen.h"

#include "ui/fenster/listen_spalten.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace fenster_einpassen {

namespace {

constexpr const char* k_eingepasst = "kavelo_eingepasst";
constexpr const char* k_texte_eingepasst = "kavelo_texte_eingepasst";
constexpr const char* k_andere_schrift = "kavelo_andere_schrift";
constexpr const char* k_mittig = "kavelo_mittig";         // the shift from the centre, while to be centred
constexpr const char* k_mittig_ort = "kavelo_mittig_ort"; // the place centring gave it
constexpr const char* k_mittig_rahmen = "kavelo_mittig_rahmen"; // the frame's corner centring aimed at
bool mindestgroesse_gesetzt = false; // a panel of a layout needs more room than it has
QSize layout_wachstum(0, 0);         // the growth such a panel needs with its margins

bool im_layout(const QLayout* l, const QWidget* w)
{
    if (!l)
        return false;
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* it = l->itemAt(i);
        if (it->widget() == w || (it->layout() && im_layout(it->layout(), w)))
            return true;
    }
    return false;
}

bool vom_layout_gesetzt(const QWidget* w)
{
    const QWidget* p = w->parentWidget();
    return p && p->layout() && (im_layout(p->layout(), w) || p->layout()->menuBar() == w);
}

// A plain panel whose children stand at fixed places.
bool ist_behaelter(const QWidget* w)
{
    if (qobject_cast<const QGroupBox*>(w))
        return true;
    const QMetaObject* m = w->metaObject();
    return m == &QWidget::staticMetaObject || m == &QFrame::staticMetaObject;
}

QString ohne_kuerzel(QString t)
{
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

int knopf_breite(const QPushButton* k)
{
    const QStyle* s = k->style();
    // As the style sizes a button: its margin once, its frame on both sides.
    int w = k->fontMetrics().horizontalAdvance(ohne_kuerzel(k->text())) + s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, k) +
            2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, k);
    if (!k->icon().isNull())
        w += k->iconSize().width() + 4;
    if (k->isDefault() || k->autoDefault())
        w += 2 * s->pixelMetric(QStyle::PM_ButtonDefaultIndicator, nullptr, k);
    if (k->menu())
        w += s->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, k);
    return w;
}

// The width for the widest item, or only for the item shown.
int auswahl_breite(const QComboBox* c, bool nur_gezeigt = false)
{
    int text = 0;
    const QFontMetrics fm = c->fontMetrics();
    for (int i = 0; i < c->count(); ++i)
        if (!nur_gezeigt || i == c->currentIndex())
            text = std::max(text, fm.horizontalAdvance(c->itemText(i)) + (c->itemIcon(i).isNull() ? 0 : c->iconSize().width() + 4));
    if (c->isEditable())
        text = std::max(text, fm.horizontalAdvance(c->currentText()));
    if (text == 0)
        return 0;
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.frame = c->hasFrame();
    // A box of nothing but its arrow is a pop-up button: it shows its items only when open.
    if (c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).width() <= 0)
        return 0;
    return c->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(text, fm.height()), c).width();
}

int feld_breite(const QLineEdit* e)
{
    if (e->text().isEmpty() || e->echoMode() != QLineEdit::Normal)
        return 0;
    const QMargins m = e->textMargins();
    const int rahmen = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
    // The line edit keeps 2 pixels each side of its text.
    return e->fontMetrics().horizontalAdvance(e->text()) + m.left() + m.right() + 2 * rahmen + 4 + 1;
}

// The height a label needs: a word-wrapped one at its width.
int noetige_hoehe(const QWidget* w)
{
    const auto* l = qobject_cast<const QLabel*>(w);
    if (!l || l->text().isEmpty() || !l->pixmap().isNull())
        return 0;
    if (l->wordWrap())
        return l->heightForWidth(l->width());
    // A line lower than the font loses its descenders.
    const int zeilen = static_cast<int>(l->text().count(QLatin1Char('\n'))) + 1;
    int zeile = l->fontMetrics().height();
    if (const QVariant andere = l->property(k_andere_schrift); andere.isValid())
        zeile = std::max(zeile, QFontMetrics(andere.value<QFont>()).height());
    return zeilen * zeile + 2 * (l->margin() + l->frameWidth());
}

// The room a panel has. A page of a stack not shown yet has not been given its size: it
// will fill its stack, the stack of a tab panel not shown yet the panel below its tabs.
QSize flaeche(const QWidget* p)
{
    const auto* stapel = qobject_cast<const QStackedWidget*>(p->parentWidget());
    if (!stapel || p->isVisible())
        return p->size();
    const auto* tabs = qobject_cast<const QTabWidget*>(stapel->parentWidget());
    if (!tabs)
        return stapel->contentsRect().size();
    if (stapel->isVisible())
        return stapel->size();
    const int rahmen = 2 * tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
    return tabs->size() - QSize(rahmen, rahmen + tabs->tabBar()->sizeHint().height());
}

// Where a label's text begins in its parent.
int text_links(const QLabel* l)
{
    QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    int einzug = l->indent();
    if (einzug < 0 && l->frameWidth() > 0)
        einzug = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (einzug > 0) {
        if (l->alignment() & Qt::AlignLeft)
            cr.setLeft(cr.left() + einzug);
        if (l->alignment() & Qt::AlignRight)
            cr.setRight(cr.right() - einzug);
    }
    const QRect t = l->style()->itemTextRect(l->fontMetrics(), cr, static_cast<int>(l->alignment()), l->isEnabled(),
                                             l->text());
    return l->x() + t.left();
}

struct Wachsen {
    QWidget* w;
    int dx, dy;
};

bool senkrecht_ueberlappt(const QRect& a, const QRect& b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); }
bool waagrecht_ueberlappt(const QRect& a, const QRect& b) { return a.left() <= b.right() && b.left() <= a.right(); }

// Moves the siblings that stand after the control (to its right, or below it) by the same
// amount, and those after them that the moved ones would cover.
void nachfolger_schieben(const std::vector<QWidget*>& geschwister, QWidget* c, QRect alt, int d, bool waagrecht)
{
    std::vector<QWidget*> bewegt{c};
    std::vector<QRect> alte{alt};
    for (size_t k = 0; k < bewegt.size(); ++k) {
        const QRect a = alte[k];
        for (QWidget* s : geschwister) {
            if (std::find(bewegt.begin(), bewegt.end(), s) != bewegt.end())
                continue;
            const QRect g = s->geometry();
            // A moved control's column (same left edge and width, beyond the grown control) stays one.
            const bool spalte = waagrecht && k > 0 && g.left() == a.left() && g.width() == a.width() &&
                                g.left() >= alt.right() - 1;
            const bool danach = spalte || (waagrecht ? (g.left() >= a.right() - 1 && senkrecht_ueberlappt(g, a))
                                                     : (g.top() >= a.bottom() - 1 && waagrecht_ueberlappt(g, a)));
            if (!danach)
                continue;
            bewegt.push_back(s);
            alte.push_back(g);
            s->move(g.topLeft() + (waagrecht ? QPoint(d, 0) : QPoint(0, d)));
        }
    }
}

// Free pixels from the rectangle to the nearest sibling in its row or column (richtung 0 right,
// 1 left, 2 below, 3 above; left and above also to the panel's edge).
int frei(const std::vector<QWidget*>& geschwister, const QWidget* c, QRect r, int richtung)
{
    int f = 1 << 20;
    for (const QWidget* s : geschwister) {
        if (s == c)
            continue;
        const QRect g = s->geometry();
        if (richtung == 0 && senkrecht_ueberlappt(g, r) && g.left() > r.right() - 1)
            f = std::min(f, g.left() - r.right() - 1);
        else if (richtung == 1 && senkrecht_ueberlappt(g, r) && g.right() < r.left() + 1)
            f = std::min(f, r.left() - g.right() - 1);
        else if (richtung == 2 && waagrecht_ueberlappt(g, r) && g.top() > r.bottom() - 1)
            f = std::min(f, g.top() - r.bottom() - 1);
        else if (richtung == 3 && waagrecht_ueberlappt(g, r) && g.bottom() < r.top() + 1)
            f = std::min(f, r.top() - g.bottom() - 1);
    }
    if (richtung == 1)
        f = std::min(f, r.left());
    if (richtung == 3)
        f = std::min(f, r.top());
    return std::max(f, 0);
}

void anwenden(const std::vector<QWidget*>& geschwister, const Wachsen& g)
{
    QWidget* c = g.w;
    if (g.dx > 0) {
        const QRect alt = c->geometry();
        const auto* l = qobject_cast<const QLabel*>(c);
        const Qt::Alignment a = l ? l->alignment() : Qt::AlignLeft;
        // A right-aligned or centred text grows into the room at its left as far as there is
        // some, a centred one half, more where its right has none; the rest to the right.
        const int frei_links = frei(geschwister, c, alt, 1);
        const int frei_rechts = frei(geschwister, c, alt, 0);
        int links = 0;
        if (a & Qt::AlignRight)
            links = std::min(g.dx, frei_links);
        else if (a & Qt::AlignHCenter) {
            const int bis_rand = std::min(frei_rechts, flaeche(c->parentWidget()).width() - 1 - alt.right());
            links = std::min(frei_links, std::max(g.dx / 2, g.dx - std::max(bis_rand, 0)));
        }
        const int rechts = g.dx - links;
        c->setGeometry(alt.adjusted(-links, 0, rechts, 0));
        const int schub = rechts - std::max(0, frei_rechts - 2);
        if (rechts > 0 && schub > 0)
            nachfolger_schieben(geschwister, c, alt, schub, true);
    }
    if (g.dy > 0) {
        const QRect alt = c->geometry();
        // A vertically centred line grows half into the room above it, as far as there is some:
        // its text stays on the line of the labels beside it.
        const auto* l = qobject_cast<const QLabel*>(c);
        const int oben = l && !l->wordWrap() && (l->alignment() & Qt::AlignVCenter)
                             ? std::min(g.dy / 2, frei(geschwister, c, alt, 3))
                             : 0;
        const int platz = frei(geschwister, c, alt, 2);
        c->setGeometry(alt.adjusted(0, -oben, 0, g.dy - oben));
        const int schub = g.dy - oben - std::max(0, platz - 2);
        if (schub > 0)
            nachfolger_schieben(geschwister, c, alt, schub, false);
    }
}

QRect umriss(const std::vector<QWidget*>& kinder)
{
    QRect r;
    for (const QWidget* k : kinder)
        r |= k->geometry();
    return r;
}

QSize einpassen(QWidget* p, QSize* knapp = nullptr);


// The growth a control needs, its own children fitted first.
QSize bedarf(QWidget* c)
{
    // QSize() is (-1, -1): no growth is (0, 0).
    // A tab panel or a stack: the most any of its pages needs.
    const auto seiten = [](auto* b) {
        QSize g(0, 0);
        for (int i = 0; i < b->count(); ++i)
            g = g.expandedTo(einpassen(b->widget(i)));
        return g;
    };
    if (auto* t = qobject_cast<QTabWidget*>(c))
        return seiten(t);
    if (auto* s = qobject_cast<QStackedWidget*>(c))
        return seiten(s);
    if (ist_behaelter(c))
        return einpassen(c);
    const int b = noetige_breite(c);
    const int h = noetige_hoehe(c);
    return QSize(std::max(0, b - c->width()), std::max(0, h - c->height()));
}

// Fits the children of p; the growth p itself needs to hold them with its margins (knapp:
// without them).
QSize einpassen(QWidget* p, QSize* knapp)
{
    if (knapp)
        *knapp = QSize(0, 0);
    std::vector<QWidget*> frei_gesetzt;
    std::vector<QWidget*> im_layout_gesetzt;
    for (QObject* o : p->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || w->testAttribute(Qt::WA_DontShowOnScreen))
            continue;
        (vom_layout_gesetzt(w) ? im_layout_gesetzt : frei_gesetzt).push_back(w);
    }
    for (QWidget* w : im_layout_gesetzt) {
        if (!ist_behaelter(w) && !qobject_cast<QTabWidget*>(w) && !qobject_cast<QStackedWidget*>(w))
            continue;
        // Its minimum holds the controls; the window grows by the margins too. A stored
        // smaller size of the window then still comes back.
        QSize g;
        QSize ohne_rand;
        if (ist_behaelter(w)) {
            g = einpassen(w, &ohne_rand);
        } else {
            g = bedarf(w);
            ohne_rand = g;
        }
        if (!g.isNull()) {
            w->setMinimumSize(w->minimumSize().expandedTo(w->size() + ohne_rand));
            layout_wachstum = layout_wachstum.expandedTo(g);
            mindestgroesse_gesetzt = true;
        }
    }
    if (frei_gesetzt.empty())
        return QSize(0, 0);
    // The margin is the one the controls inside the panel leave (a box the layout lets reach
    // over its edge, as a centred label's wider than its text, leaves none to keep).
    const QSize da = flaeche(p);
    QRect vorher;
    for (const QWidget* w : frei_gesetzt)
        if (QRect(QPoint(0, 0), da).contains(w->geometry()))
            vorher |= w->geometry();
    std::vector<Wachsen> wachsen;
    for (QWidget* w : frei_gesetzt) {
        QSize g = bedarf(w);
        // A pop-up's open list shows its whole items: the box pushes the controls after it
        // for the item it shows, and grows for its widest one only into free room.
        if (const auto* c = qobject_cast<const QComboBox*>(w); c && g.width() > 0) {
            const int gezeigt = std::max(0, auswahl_breite(c, true) - c->width());
            int rand = flaeche(p).width() - 1 - c->geometry().right();
            // A frame drawn behind the box (a sibling, not its parent) bounds it as well.
            for (const QWidget* r : frei_gesetzt)
                if (r != c && ist_behaelter(r) && r->geometry().contains(c->geometry()))
                    rand = std::min(rand, r->geometry().right() - 6 - c->geometry().right());
            const int platz = std::max(0, std::min(frei(frei_gesetzt, c, c->geometry(), 0) - 2, rand - 4));
            g.setWidth(std::max(gezeigt, std::min(g.width(), platz)));
        }
        if (g.width() > 0 || g.height() > 0)
            wachsen.push_back({w, g.width(), g.height()});
    }
    if (wachsen.empty())
        return QSize(0, 0);
    // From the left and the top, so that a moved control is placed before it is looked at.
    std::sort(wachsen.begin(), wachsen.end(), [](const Wachsen& a, const Wachsen& b) {
        return a.w->x() != b.w->x() ? a.w->x() < b.w->x() : a.w->y() < b.w->y();
    });
    for (const Wachsen& g : wachsen)
        anwenden(frei_gesetzt, g);
    const QRect nachher = umriss(frei_gesetzt);
    // The margin the layout left at the right and bottom stays, up to 10 pixels.
    if (knapp)
        *knapp = QSize(std::max(0, nachher.right() + 1 - da.width()), std::max(0, nachher.bottom() + 1 - da.height()));
    const int rand_r = vorher.isNull() ? 0 : std::clamp(da.width() - 1 - vorher.right(), 0, 10);
    const int rand_u = vorher.isNull() ? 0 : std::clamp(da.height() - 1 - vorher.bottom(), 0, 10);
    return QSize(std::max(0, nachher.right() + 1 + rand_r - da.width()),
                 std::max(0, nachher.bottom() + 1 + rand_u - da.height()));
}

class Nachlauf : public QObject {
public:
    static constexpr const char* k_name = "kavelo_nach_dem_einpassen";
    Nachlauf(QWidget* control, std::function<void(const Eingepasst&)> f) : QObject(control), f_(std::move(f))
    {
        setObjectName(k_name);
    }
    void operator()(const Eingepasst& e) const { f_(e); }

private:
    std::function<void(const Eingepasst&)> f_;
};

// The window's frame: the one the window manager gave it, or before that the widest of the
// windows it framed.
QMargins rahmen_raender(const QWidget* fenster)
{
    const QRect f = fenster->frameGeometry(), g = fenster->geometry();
    if (f != g)
        return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    QMargins rand;
    for (const QWindow* w : QGuiApplication::topLevelWindows()) {
        const QMargins m = w->isVisible() ? w->frameMargins() : QMargins();
        rand = QMargins(std::max(rand.left(), m.left()), std::max(rand.top(), m.top()), std::max(rand.right(), m.right()),
                        std::max(rand.bottom(), m.bottom()));
    }
    return rand;
}

// Where the frame's corner of a centred window goes, for a frame of the given margins.
QPoint mittiger_rahmen_ort(const QWidget* fenster, const QRect& frei, const QMargins& rand)
{
    const QSize aussen = fenster->size().grownBy(rand);
    QPoint ort = frei.topLeft() + QPoint((frei.width() - aussen.width()) / 2, (frei.height() - aussen.height()) / 2)
                 + fenster->property(k_mittig).toPoint();
    ort.setX(std::max(frei.left(), std::min(ort.x(), frei.right() + 1 - aussen.width())));
    ort.setY(std::max(frei.top(), std::min(ort.y(), frei.bottom() + 1 - aussen.height())));
    return ort;
}

void zentrieren(QWidget* fenster)
{
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QMargins rand = rahmen_raender(fenster);
    const QPoint ort = mittiger_rahmen_ort(fenster, s->availableGeometry(), rand);
    // A shown window not framed yet is placed by its own area, a window not shown yet and a
    // framed one by the frame's corner.
    const bool ohne_rahmen = fenster->testAttribute(Qt::WA_WState_Created) && fenster->frameGeometry() == fenster->geometry();
    fenster->move(ohne_rahmen ? ort + QPoint(rand.left(), rand.top()) : ort);
    fenster->setProperty(k_mittig_ort, fenster->pos());
    fenster->setProperty(k_mittig_rahmen, ort);
}

// A framed window to be centred stands centred with its frame.
bool steht_mittig(const QWidget* fenster)
{
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s)
        return true;
    const QRect f = fenster->frameGeometry();
    const QPoint weg = f.topLeft() - mittiger_rahmen_ort(fenster, s->availableGeometry(), rahmen_raender(fenster));
    return std::abs(weg.x()) <= 1 && std::abs(weg.y()) <= 1;
}

// The window still stands where centring put it, give or take the frame the window manager
// added: nobody (the user, a stored place) has moved it since.
bool wo_zentriert(const QWidget* fenster)
{
    const QPoint weg = fenster->frameGeometry().topLeft() - fenster->property(k_mittig_rahmen).toPoint();
    const QMargins rand = rahmen_raender(fenster);
    return std::abs(weg.x()) <= rand.left() + rand.right() + 2 && std::abs(weg.y()) <= rand.top() + rand.bottom() + 2;
}

// At the first show: centred again at its fitted size, unless it was placed elsewhere meanwhile;
// under a window manager once more when it is framed.
void beim_zeigen_zentrieren(QWidget* fenster)
{
    if (!fenster->property(k_mittig).isValid())
        return;
    if (fenster->pos() != fenster->property(k_mittig_ort).toPoint()) {
        fenster->setProperty(k_mittig, QVariant());
        return;
    }
    zentrieren(fenster);
    if (fenster->frameGeometry() != fenster->geometry() || QGuiApplication::platformName() == QLatin1String("offscreen"))
        fenster->setProperty(k_mittig, QVariant());
}

// A shown window is placed again with its frame once the window manager has framed and shown it,
// however late: looked at whenever an event comes with the framing (its place or size, its
// exposure, its activation or state). Then a window to be centred is centred with its frame (a
// window the window manager puts back where it was is left there), and moved onto the screen.
constexpr const char* k_rahmen_offen = "kavelo_rahmen_offen";       // shown, not yet seen framed
constexpr const char* k_rahmen_geplant = "kavelo_rahmen_geplant";   // a look is due
constexpr const char* k_mittig_von = "kavelo_mittig_von";           // the frame centring last moved
constexpr const char* k_rahmen_blicke = "kavelo_rahmen_blicke";     // looks at a shown window not yet framed

void rahmen_bald_pruefen(QWidget* w);

// The window manager may name the frame after the window's last event of its framing (its
// place, its exposure): a shown window without its frame is looked at again a moment later, for
// some seconds at most (a screen without a window manager frames nothing).
void spaeter_nochmal(QWidget* f)
{
    constexpr int k_blicke = 400, k_abstand_ms = 25;
    const int blicke = f->property(k_rahmen_blicke).toInt();
    if (blicke >= k_blicke)
        return;
    f->setProperty(k_rahmen_blicke, blicke + 1);
    QTimer::singleShot(k_abstand_ms, f, [g = QPointer<QWidget>(f)] {
        if (g && g->property(k_rahmen_offen).toBool())
            rahmen_bald_pruefen(g);
    });
}

void rahmen_pruefen(QWidget* f)
{
    if (!f->isVisible() || !f->property(k_rahmen_offen).toBool())
        return;
    const QWindow* h = f->windowHandle();
    if (!h || !h->isExposed())
        return;
    if (f->frameGeometry() == f->geometry()) {
        spaeter_nochmal(f);
        return;
    }
    if (f->property(k_mittig).isValid()) {
        const QRect r = f->frameGeometry();
        if (wo_zentriert(f) && !steht_mittig(f) && f->property(k_mittig_von).toRect() != r) {
            f->setProperty(k_mittig_von, r);
            zentrieren(f);
            // the move's own events look again
            return;
        }
        f->setProperty(k_mittig, QVariant());
    }
    f->setProperty(k_rahmen_offen, QVariant());
    f->setProperty(k_mittig_von, QVariant());
    f->setProperty(k_rahmen_blicke, QVariant());
    auf_bildschirm(f);
}

// Looked at once the events of the moment are through.
void rahmen_bald_pruefen(QWidget* w)
{
    if (w->property(k_rahmen_geplant).toBool())
        return;
    w->setProperty(k_rahmen_geplant, true);
    QTimer::singleShot(0, w, [f = QPointer<QWidget>(w)] {
        if (!f)
            return;
        f->setProperty(k_rahmen_geplant, QVariant());
        rahmen_pruefen(f);
    });
}

// Each show: the window manager frames and places the window (again) after it.
void rahmen_abwarten_unter_fenstermanager(QWidget* w)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    w->setProperty(k_rahmen_offen, true);
    w->setProperty(k_mittig_von, QVariant());
    w->setProperty(k_rahmen_blicke, QVariant());
    rahmen_bald_pruefen(w);
}

class Beobachter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize && o->isWidgetType())
            nach_dem_wachsen(static_cast<QWidget*>(o));
        mit_dem_rahmen(o, e);
        if (e->type() != QEvent::Show || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow())
            return false;
        // Shown again at a place its opener gave it while it was hidden.
        if (w->property(k_eingepasst).toBool()) {
            beim_zeigen_zentrieren(w);
            auf_bildschirm(w);
            rahmen_abwarten_unter_fenstermanager(w);
            gleich_danach_auf_bildschirm(w);
            return false;
        }
        const Qt::WindowType art = w->windowType();
        if (art == Qt::Popup || art == Qt::ToolTip || art == Qt::Desktop || art == Qt::SplashScreen)
            return false;
        w->setProperty(k_eingepasst, true);
        if (!w->property(k_texte_eingepasst).toBool())
            texte_einpassen(w);
        beim_zeigen_zentrieren(w);
        auf_bildschirm(w);
        rahmen_abwarten_unter_fenstermanager(w);
        gleich_danach_auf_bildschirm(w);
        return false;
    }

private:
    // The events that come with a window's framing.
    static void mit_dem_rahmen(QObject* o, QEvent* e)
    {
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
        case QEvent::WindowStateChange:
            if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow() &&
                o->property(k_rahmen_offen).toBool())
                rahmen_bald_pruefen(static_cast<QWidget*>(o));
            return;
        case QEvent::Expose:
            if (o->isWindowType())
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->windowHandle() == o && w->property(k_rahmen_offen).toBool())
                        rahmen_bald_pruefen(w);
            return;
        default:
            return;
        }
    }
    // Once more right after the show: for a window its opener places then.
    static void gleich_danach_auf_bildschirm(QWidget* w)
    {
        QTimer::singleShot(0, w, [f = QPointer<QWidget>(w)] {
            if (f && f->isVisible())
                auf_bildschirm(f);
        });
    }
    // A placed window that grows later (its lists fitted to their rows) past the screen's edge
    // is moved back onto it, once the resizing has settled.
    static void nach_dem_wachsen(QWidget* w)
    {
        if (!w->isWindow() || !w->isVisible() || !w->property(k_eingepasst).toBool()
            || w->property(k_nachlauf_geplant).toBool())
            return;
        const QScreen* s = w->screen();
        if (!s || s->availableGeometry().contains(w->frameGeometry()))
            return;
        w->setProperty(k_nachlauf_geplant, true);
        QTimer::singleShot(0, w, [f = QPointer<QWidget>(w)] {
            if (!f)
                return;
            f->setProperty(k_nachlauf_geplant, false);
            if (f->isVisible())
                auf_bildschirm(f);
        });
    }
    static constexpr const char* k_nachlauf_geplant = "kavelo_nach_dem_wachsen";
};

} // namespace

void installieren()
{
    static QPointer<Beobachter> beobachter;
    if (!beobachter && qApp)
        qApp->installEventFilter(beobachter = new Beobachter(qApp));
}

int noetige_breite(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().isEmpty() || l->wordWrap())
            return 0;
        int b = l->sizeHint().width();
        if (const QVariant andere = l->property(k_andere_schrift); andere.isValid()) {
            const QFontMetrics fm(andere.value<QFont>());
            for (const QString& zeile : l->text().split(QLatin1Char('\n')))
                b = std::max(b, fm.horizontalAdvance(zeile) + 2 * (l->margin() + l->frameWidth()) + std::max(0, l->indent()));
        }
        return b;
    }
    if (const auto* k = qobject_cast<const QPushButton*>(w))
        return k->text().isEmpty() ? 0 : knopf_breite(k);
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return static_cast<const QAbstractButton*>(w)->text().isEmpty() ? 0 : w->sizeHint().width();
    if (const auto* c = qobject_cast<const QComboBox*>(w))
        return auswahl_breite(c);
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return feld_breite(e);
    return 0;
}

void auch_in_schrift(QWidget* label, const QFont& schrift)
{
    label->setProperty(k_andere_schrift, schrift);
}

QObject* nach_dem_einpassen(QWidget* control, std::function<void(const Eingepasst&)> f)
{
    return new Nachlauf(control, std::move(f));
}

void vor_dem_zeigen(QWidget* fenster)
{
    fenster->ensurePolished();
    if (QLayout* l = fenster->layout())
        l->activate(); // its panels get their sizes
    fenster->setProperty(k_texte_eingepasst, true);
    texte_einpassen(fenster);
}

void kopf_einpassen(QHeaderView* kopf)
{
    if (!kopf || kopf->orientation() != Qt::Horizontal || !kopf->model())
        return;
    if (QObject* eigener = kopf->parentWidget() ? kopf->parentWidget()->findChild<QObject*>(
                                                       QLatin1String(k_spalten_einpasser), Qt::FindDirectChildrenOnly)
                                                 : nullptr) {
        // It fits again at the size the window has now.
        QEvent e(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(eigener, &e);
        return;
    }
    const int n = kopf->count();
    QStyleOptionHeader opt;
    opt.initFrom(kopf);
    opt.orientation = Qt::Horizontal;
    std::vector<int> noetig(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        opt.text = kopf->model()->headerData(i, Qt::Horizontal).toString();
        opt.section = i;
        if (!opt.text.isEmpty())
            noetig[static_cast<std::size_t>(i)] =
                kopf->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), kopf).width();
    }
    const auto veraenderbar = [kopf, n](int i) {
        return !kopf->isSectionHidden(i) && !(i == n - 1 && kopf->stretchLastSection()) &&
               (kopf->sectionResizeMode(i) == QHeaderView::Interactive || kopf->sectionResizeMode(i) == QHeaderView::Fixed);
    };
    const auto spare = [&](int j) { return kopf->sectionSize(j) - noetig[static_cast<std::size_t>(j)]; };
    // A widened section takes its room from the sections with the most to spare beyond their
    // own headings, where the list's columns would no longer fit into the list otherwise.
    // (Its viewport may not have its size yet while the window is being shown.)
    const auto* liste = qobject_cast<const QAbstractItemView*>(kopf->parentWidget());
    const int platz = liste ? liste->maximumViewportSize().width() -
                                  (liste->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn
                                       ? liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, liste)
                                       : 0)
                            : 0;
    const auto abgeben = [&](int i, int menge) {
        while (menge > 0) {
            int geber = -1;
            for (int j = 0; j < n; ++j)
                if (j != i && veraenderbar(j) && spare(j) > 0 && (geber < 0 || spare(j) > spare(geber)))
                    geber = j;
            if (geber < 0)
                return;
            const int d = std::min(menge, spare(geber));
            kopf->resizeSection(geber, kopf->sectionSize(geber) - d);
            menge -= d;
        }
    };
    for (int i = 0; i < n; ++i) {
        const int fehlt = noetig[static_cast<std::size_t>(i)] - kopf->sectionSize(i);
        if (kopf->isSectionHidden(i) || fehlt <= 0)
            continue;
        if (i == n - 1 && kopf->stretchLastSection()) {
            abgeben(i, fehlt); // the last section fills what the others leave
        } else if (veraenderbar(i)) {
            const bool passte = kopf->length() <= platz;
            kopf->resizeSection(i, noetig[static_cast<std::size_t>(i)]);
            if (passte && !kopf->stretchLastSection())
                abgeben(i, kopf->length() - platz);
        }
    }
}

int titel_breite(const QWidget* fenster)
{
    if (fenster->windowTitle().isEmpty() || !fenster->isWindow() || fenster->windowFlags().testFlag(Qt::FramelessWindowHint))
        return 0;
    // The frame's title bar: its text in bold, an icon and three buttons as high as the bar.
    QFont f = QApplication::font();
    f.setBold(true);
    const int knopf = fenster->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, fenster);
    return QFontMetrics(f).horizontalAdvance(fenster->windowTitle()) + 4 * knopf + 16;
}

void texte_einpassen(QWidget* fenster)
{
    std::vector<std::pair<QPointer<QWidget>, QRect>> vorher;
    for (QWidget* c : fenster->findChildren<QWidget*>())
        if (!c->isWindow())
            vorher.emplace_back(c, c->geometry());
    mindestgroesse_gesetzt = false;
    layout_wachstum = QSize(0, 0);
    QSize g = einpassen(fenster);
    QLayout* l = fenster->layout();
    if (l && mindestgroesse_gesetzt) {
        // A window of an explicit minimum size does not take its layout's larger one itself.
        l->activate();
        g = g.expandedTo(layout_wachstum).expandedTo(fenster->minimumSizeHint() - fenster->size());
    }
    // The window manager shows the whole title.
    g.setWidth(std::max(g.width(), std::min(titel_breite(fenster), fenster->maximumWidth()) - fenster->width()));
    if (!g.isNull()) {
        // The window's own resizing would move its controls a second time: they keep the
        // places just given.
        std::vector<std::pair<QPointer<QWidget>, QRect>> plaetze;
        for (QWidget* c : fenster->findChildren<QWidget*>())
            if (!c->isWindow() && !vom_layout_gesetzt(c))
                plaetze.emplace_back(c, c->geometry());
        const QSize neu = fenster->size() + g;
        if (fenster->minimumSize() == fenster->maximumSize())
            fenster->setFixedSize(neu);
        else {
            fenster->setMaximumSize(fenster->maximumSize().expandedTo(neu));
            fenster->resize(neu);
        }
        for (const auto& [c, r] : plaetze)
            if (c)
                c->setGeometry(r);
    }
    if (l && mindestgroesse_gesetzt)
        l->activate();
    for (QHeaderView* k : fenster->findChildren<QHeaderView*>())
        kopf_einpassen(k);
    // Every list's rows hold their letters, whatever font it has (a list the window makes as
    // high as its rows keeps them as they are; a table's rows have the style's ample height).
    for (QAbstractItemView* v : fenster->findChildren<QAbstractItemView*>())
        if (v->window() == fenster && !qobject_cast<QTableView*>(v))
            listen_spalten::zeilen_hoehe_folgen(v);
    // The anchors take the places just given, at the sizes their parents have now (a window
    // not shown yet has its layout's panels placed at its new size first).
    if (l) {
        l->invalidate();
        l->activate();
    }
    Eingepasst eingepasst;
    for (const auto& [c, r] : vorher)
        if (c && c->geometry() != r)
            eingepasst.insert(c);
    for (QObject* o : fenster->findChildren<QObject*>(QLatin1String(Nachlauf::k_name)))
        if (auto* n = dynamic_cast<Nachlauf*>(o); n && static_cast<QWidget*>(n->parent())->window() == fenster)
            (*n)(eingepasst);
}

void auf_bildschirm(QWidget* fenster)
{
    QScreen* s = fenster->screen();
    if (!s)
        s = QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect frei = s->availableGeometry();
    // Before the window manager framed it, its frame is taken to be that of the windows framed.
    const QMargins rand = fenster->frameGeometry() != fenster->geometry() ? QMargins() : rahmen_raender(fenster);
    const auto rahmen = [&] {
        const QRect f = fenster->frameGeometry();
        return QRect(f.topLeft(), f.size() + QSize(rand.left() + rand.right(), rand.top() + rand.bottom()));
    };
    if (rahmen().width() > frei.width() || rahmen().height() > frei.height()) {
        const QSize ziel = (frei.size() - (rahmen().size() - fenster->size()))
                               .expandedTo(fenster->minimumSize())
                               .expandedTo(fenster->minimumSizeHint());
        fenster->resize(fenster->size().boundedTo(ziel.expandedTo(QSize(1, 1))));
    }
    const QRect r = rahmen();
    const auto aufs_feld = [&](const QRect& a) {
        return QPoint(std::max(frei.left(), std::min(a.x(), frei.right() + 1 - a.width())),
                      std::max(frei.top(), std::min(a.y(), frei.bottom() + 1 - a.height()))) - a.topLeft();
    };
    const QPoint weg = aufs_feld(r);
    // Not framed yet, its place may be that of its area (a place set with its geometry) as well
    // as that of its frame: it is moved only where it lies off the screen either way; once
    // framed it is looked at again.
    if (weg.isNull() || (!rand.isNull() && aufs_feld(r.translated(-rand.left(), -rand.top())).isNull()))
        return;
    fenster->move(r.topLeft() + weg);
}

void mittig(QWidget* fenster, QPoint versatz)
{
    fenster->setProperty(k_mittig, versatz);
    zentrieren(fenster);
}

void auswahl_einpassen(QComboBox* c)
{
    if (!c || !c->parentWidget())
        return;
    std::vector<QWidget*> geschwister;
    std::vector<QLabel*> beschriftungen;
    for (QObject* o : c->parentWidget()->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && !w->isHidden() && w != c) {
            auto* l = qobject_cast<QLabel*>(w);
            // A caption to the right bounds the pop-up by its text, not by its box.
            if (l && !l->text().isEmpty() && senkrecht_ueberlappt(l->geometry(), c->geometry()) &&
                l->geometry().right() > c->geometry().right())
                beschriftungen.push_back(l);
            else
                geschwister.push_back(w);
        }
    int rand = std::min(c->parentWidget()->width() - 4 - c->x(), c->width() + frei(geschwister, c, c->geometry(), 0) - 2);
    for (const QLabel* l : beschriftungen)
        rand = std::min(rand, text_links(l) - 4 - c->x());
    const int b = std::min(auswahl_breite(c), std::max(rand, c->width()));
    if (b > c->width())
        c->resize(b, c->height());
    // A right-aligned caption's box gives way to the pop-up; its text stays where it stands.
    for (QLabel* l : beschriftungen)
        if ((l->alignment() & Qt::AlignRight) && l->geometry().left() <= c->geometry().right() &&
            text_links(l) > c->geometry().right() + 1) {
            QRect r = l->geometry();
            r.setLeft(c->geometry().right() + 2);
            l->setGeometry(r);
        }
}

void neben_fenster(QWidget* fenster, const QWidget* neben)
{
    if (!fenster || !neben)
        return;
    QScreen* s = neben->screen() ? neben->screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect frei = s->availableGeometry();
    const QRect n = neben->frameGeometry();
    // Its frame is taken to be as wide as the other's until the window manager framed it.
    const QMargins rand = fenster->frameGeometry() != fenster->geometry()
                              ? QMargins(fenster->geometry().left() - fenster->frameGeometry().left(),
                                         fenster->geometry().top() - fenster->frameGeometry().top(),
                                         fenster->frameGeometry().right() - fenster->geometry().right(),
                                         fenster->frameGeometry().bottom() - fenster->geometry().bottom())
                              : QMargins(neben->geometry().left() - n.left(), neben->geometry().top() - n.top(),
                                         n.right() - neben->geometry().right(), n.bottom() - neben->geometry().bottom());
    const int breite = fenster->width() + rand.left() + rand.right();
    const int rechts_frei = frei.right() - n.right();
    const int links_frei = n.left() - frei.left();
    int x = 0;
    if (rechts_frei >= breite || rechts_frei >= links_frei)
        x = std::min(n.right() + 1, frei.right() + 1 - breite);
    else
        x = std::max(n.left() - breite, frei.left());
    const int y = std::clamp(n.top(), frei.top(), std::max(frei.top(), frei.bottom() + 1 - fenster->height() - rand.top() - rand.bottom()));
    // move() places the frame's top left corner.
    fenster->move(x, y);
}

bool ueber_feldern(const QRect& ort, const QWidget* fenster)
{
    for (const QWidget* c : fenster->findChildren<QWidget*>()) {
        if (c->window() != fenster || !c->isVisible() ||
            !(qobject_cast<const QLineEdit*>(c) || qobject_cast<const QComboBox*>(c) ||
              qobject_cast<const QAbstractButton*>(c) || qobject_cast<const QAbstractItemView*>(c)))
            continue;
        if (ort.intersects(QRect(c->mapToGlobal(QPoint(0, 0)), c->size())))
            return true;
    }
    return false;
}

} // namespace fenster_einpassen
