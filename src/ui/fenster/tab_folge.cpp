#include "ui/fenster/tab_folge.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>

namespace tab_folge {

namespace {

// One control or container of a level, with the controls that stand inside a group box's
// frame without being its children.
struct Eintrag {
    QWidget* w = nullptr;
    QRect r;             // window coordinates
    bool selbst = false; // takes the focus itself
    bool blatt = false;  // nothing inside it to visit
    std::vector<Eintrag> mitglieder;
};

bool versteckt(const QWidget* w)
{
    return w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

bool uebergangen(const QWidget* w)
{
    return w->isWindow() || versteckt(w) || qobject_cast<const QMenuBar*>(w) || qobject_cast<const QScrollBar*>(w);
}

// Widgets whose children are visited rather than the widget itself.
bool behaelter(const QWidget* w)
{
    return w->focusPolicy() == Qt::NoFocus || qobject_cast<const QGroupBox*>(w) || qobject_cast<const QTabWidget*>(w)
           || qobject_cast<const QScrollArea*>(w);
}

bool hat_ziele(const QWidget* w)
{
    const auto kinder = w->findChildren<QWidget*>();
    return std::any_of(kinder.begin(), kinder.end(),
                       [](const QWidget* k) { return k->focusPolicy() != Qt::NoFocus && !uebergangen(k); });
}

long flaeche(const QRect& r)
{
    return static_cast<long>(r.width()) * r.height();
}

// Top to bottom; controls whose tops lie within half the lower one's height form one row,
// read left to right.
void ordnen(std::vector<Eintrag>& v)
{
    std::stable_sort(v.begin(), v.end(), [](const Eintrag& a, const Eintrag& b) {
        return a.r.top() != b.r.top() ? a.r.top() < b.r.top() : a.r.left() < b.r.left();
    });
    for (std::size_t i = 0; i < v.size();) {
        const QRect a = v[i].r;
        std::size_t j = i + 1;
        while (j < v.size() && v[j].r.top() - a.top() <= std::min(a.height(), v[j].r.height()) / 2)
            ++j;
        std::stable_sort(v.begin() + static_cast<long>(i), v.begin() + static_cast<long>(j),
                         [](const Eintrag& x, const Eintrag& y) { return x.r.left() < y.r.left(); });
        i = j;
    }
}

// The entries of one level: a control inside the frame of a group box beside it belongs to
// the smallest such box.
std::vector<Eintrag> ebene(QWidget* eltern, QWidget* fenster)
{
    std::vector<Eintrag> alle;
    for (QObject* o : eltern->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || uebergangen(c))
            continue;
        Eintrag e;
        e.w = c;
        e.r = QRect(c->mapTo(fenster, QPoint(0, 0)), c->size());
        if (behaelter(c)) {
            if (!hat_ziele(c) && !qobject_cast<QGroupBox*>(c))
                continue;
            // A tab panel stands in the chain just before its tab bar, which takes its focus.
            e.selbst = (qobject_cast<QGroupBox*>(c) || qobject_cast<QTabWidget*>(c)) && c->focusPolicy() != Qt::NoFocus;
        } else {
            e.selbst = e.blatt = true;
        }
        alle.push_back(std::move(e));
    }
    std::vector<int> rahmen(alle.size(), -1);
    for (std::size_t k = 0; k < alle.size(); ++k)
        for (std::size_t g = 0; g < alle.size(); ++g)
            if (g != k && qobject_cast<QGroupBox*>(alle[g].w) && alle[g].r.contains(alle[k].r.center())
                && flaeche(alle[g].r) > flaeche(alle[k].r)
                && (rahmen[k] < 0 || flaeche(alle[g].r) < flaeche(alle[static_cast<std::size_t>(rahmen[k])].r)))
                rahmen[k] = static_cast<int>(g);
    // Smallest first, so that a box carries its members when it moves into a larger one.
    std::vector<std::size_t> reihe(alle.size());
    for (std::size_t k = 0; k < reihe.size(); ++k)
        reihe[k] = k;
    std::stable_sort(reihe.begin(), reihe.end(),
                     [&](std::size_t a, std::size_t b) { return flaeche(alle[a].r) < flaeche(alle[b].r); });
    std::vector<Eintrag> oben;
    for (std::size_t k : reihe) {
        if (rahmen[k] >= 0)
            alle[static_cast<std::size_t>(rahmen[k])].mitglieder.push_back(std::move(alle[k]));
        else
            oben.push_back(std::move(alle[k]));
    }
    // A group box without a control inside is no stop.
    oben.erase(std::remove_if(oben.begin(), oben.end(),
                              [](const Eintrag& e) { return !e.selbst && e.mitglieder.empty() && !hat_ziele(e.w); }),
               oben.end());
    return oben;
}

void ausgeben(Eintrag& e, QWidget* fenster, std::vector<QWidget*>& folge)
{
    if (e.selbst)
        folge.push_back(e.w);
    if (e.blatt)
        return;
    std::vector<Eintrag> innen = ebene(e.w, fenster);
    for (Eintrag& m : e.mitglieder)
        innen.push_back(std::move(m));
    ordnen(innen);
    for (Eintrag& i : innen)
        ausgeben(i, fenster, folge);
}

// The program's own windows; Qt's dialogs and pop-ups keep their order.
bool eigenes_fenster(const QWidget* w)
{
    const Qt::WindowType typ = w->windowType();
    if (typ != Qt::Window && typ != Qt::Dialog && typ != Qt::Sheet && typ != Qt::Tool)
        return false;
    const QByteArray name = w->metaObject()->className();
    return !name.startsWith('Q') || name == "QWidget" || name == "QDialog" || name == "QMainWindow";
}

constexpr char k_eigene_folge[] = "tab_folge_eigen";
constexpr char k_anfang[] = "tab_folge_anfang"; // the first control of a chain, numbered as made

bool eigen(const QWidget* w)
{
    return w->property(k_eigene_folge).toBool();
}

// The controls of the window's own chains, in the order of its focus chain.
std::vector<QWidget*> eigene_folge(QWidget* fenster)
{
    std::vector<QWidget*> v;
    for (QWidget* w = fenster->nextInFocusChain(); w && w != fenster; w = w->nextInFocusChain()) {
        if (!eigen(w) || w->window() != fenster || qobject_cast<QTabBar*>(w))
            continue;
        v.push_back(w);
        // A tab panel's focus goes to its tab bar, which stays right behind it.
        if (auto* t = qobject_cast<QTabWidget*>(w))
            if (auto* leiste = t->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly))
                v.push_back(leiste);
    }
    // The chain runs round through the window; the window's own order starts where its first chain does.
    const auto anfang = std::min_element(v.begin(), v.end(), [](const QWidget* a, const QWidget* b) {
        const int x = a->property(k_anfang).toInt(), y = b->property(k_anfang).toInt();
        return x > 0 && (y == 0 || x < y);
    });
    std::rotate(v.begin(), anfang, v.end());
    return v;
}

class Waechter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (e->type() == QEvent::Show && w->isWindow() && eigenes_fenster(w)) {
            setzen(w);
        } else if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
                && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && eigenes_fenster(w->window()))
                setzen(w->window());
        }
        return false;
    }
};

} // namespace

std::vector<QWidget*> lesefolge(QWidget* fenster)
{
    std::vector<QWidget*> folge;
    if (!fenster)
        return folge;
    Eintrag wurzel;
    wurzel.w = fenster;
    ausgeben(wurzel, fenster, folge);
    return folge;
}

void kette(const std::vector<QWidget*>& folge)
{
    static int ketten = 0;
    if (!folge.empty() && folge.front()->property(k_anfang).toInt() == 0)
        folge.front()->setProperty(k_anfang, ++ketten);
    for (std::size_t i = 0; i < folge.size(); ++i) {
        QWidget* w = folge[i];
        w->setProperty(k_eigene_folge, true);
        if (auto* t = qobject_cast<QTabWidget*>(w))
            if (auto* leiste = t->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly))
                leiste->setProperty(k_eigene_folge, true);
        if (i > 0)
            QWidget::setTabOrder(folge[i - 1], w);
    }
}

void eigene(QWidget* fenster)
{
    fenster->setProperty(k_eigene_folge, true);
}

void setzen(QWidget* fenster)
{
    if (!fenster || eigen(fenster))
        return;
    std::vector<QWidget*> folge = eigene_folge(fenster);
    for (QWidget* w : lesefolge(fenster))
        if (!eigen(w))
            folge.push_back(w);
    for (std::size_t i = 1; i < folge.size(); ++i)
        QWidget::setTabOrder(folge[i - 1], folge[i]);
}

void ueberall_einrichten()
{
    static QPointer<QObject> waechter;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || waechter)
        return;
    waechter = new Waechter(app);
    app->installEventFilter(waechter);
}

} // namespace tab_folge
