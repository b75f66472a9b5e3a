/*
 * Builds the program's menus from the rows of menue_tabelle and decides, for the window they
 * currently serve, which items are enabled and whose handler runs. The constructor creates the
 * actions once, and the menu bars of all windows share them. Before a menu opens, on a Ctrl key
 * and on a change of focus, freigabe_lauf() sets the enabling anew: first the application's table,
 * then the target window's own function. A chosen item goes through ausloesen() to the handler
 * given to binden(), and to window handlers that check zielt_auf(). Both paths depend on ziel_,
 * which is set before the pass and released by a timer after the command.
 */
#include "ui/app/menue.h"
#include "ui/fenster/fenster_schale.h"
#include "ui/app/menue_tabelle.h"

#include "core/app/menue_freigabe.h"
#include "core/base/felder_dim.h"
#include "core/base/importzuordnung_texte.h"
#include "core/base/konstanten_definitionen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTimer>

#include <algorithm>

namespace {

// "Cmd" is the primary shortcut modifier: Ctrl here.
QKeySequence kuerzel_von(const QString& text)
{
    // "S" becomes Ctrl+S and "," becomes Ctrl+,. An empty text has to stay an empty sequence,
    // since kuerzel_geben() takes that as an item without a shortcut.
    return text.isEmpty() ? QKeySequence() : QKeySequence(QStringLiteral("Ctrl+") + text);
}

// The items that the window a command acts on serves itself: no command of the application's,
// no rule of its enabling table.
const std::vector<QString>& fenster_eintraege()
{
    // Worked out once, on the first call, as neither table changes. A name shared by several rows,
    // such as "men_anzeige_art" with its three, is listed once; freigabe_lauf() then reaches all
    // its actions through eintraege_.
    static const std::vector<QString> namen = [] {
        std::vector<QString> n;
        const auto& tabelle = menue_freigabe::eintraege();
        for (const menue_tabelle::Zeile& z : menue_tabelle::zeilen()) {
            const QString name = QString::fromLatin1(z.name);
            if (z.art != menue_tabelle::Art::Trenner && !z.befehl && z.textbefehl == textbefehle::Befehl::Keiner &&
                std::find(tabelle.begin(), tabelle.end(), name) == tabelle.end() &&
                std::find(n.begin(), n.end(), name) == n.end())
                n.push_back(name);
        }
        return n;
    }();
    return namen;
}

} // namespace

// A shortcut acts on the window of the focus, with the enabling of that window: the pass runs
// before the shortcut is looked up.
class Menue_tastenfilter : public QObject {
public:
    // The parent is besitzer_, so the filter is deleted at the start of ~Menu() and does not
    // outlive the Menu it points to.
    Menue_tastenfilter(Menu* menue, QObject* eltern) : QObject(eltern), menue_(menue) {}

protected:
    // Installed on the application, so it sees the events of every widget. Returning true ends the
    // event here; false lets Qt go on, in particular to the lookup of the shortcut.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Ctrl+W while a menu is open closes the menus and no window: no window's shortcut
        // takes the key, and the key itself goes nowhere else.
        if ((e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress) &&
            qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            const auto* taste = static_cast<QKeyEvent*>(e);
            if (taste->key() == Qt::Key_W && taste->modifiers() == Qt::ControlModifier) {
                // One key press brings two events. Accepting the ShortcutOverride makes Qt deliver
                // an ordinary KeyPress instead of firing a shortcut, and the menus close on that
                // second event. Closed on the first, they would be gone when the KeyPress came,
                // and it would pass on to the window.
                e->accept();
                if (e->type() == QEvent::KeyPress)
                    Menu::popups_schliessen();
                return true;
            }
        }
        // isWidgetType() is what makes the cast to QWidget below valid. With a pop-up open the
        // target stays as the menu has set it.
        if (e->type() != QEvent::ShortcutOverride || !o->isWidgetType() || QApplication::activePopupWidget())
            return false;
        const auto* taste = static_cast<QKeyEvent*>(e);
        // The table's shortcuts are all built with Ctrl, so other keys, and Ctrl by itself, need
        // no enabling pass.
        if (!(taste->modifiers() & Qt::ControlModifier) || taste->key() == Qt::Key_Control)
            return false;
        auto* w = static_cast<QWidget*>(o);
        QWidget* fenster = w->window();
        // Once per key: the event goes on to the parents of the focus.
        if (w != (fenster->focusWidget() ? fenster->focusWidget() : fenster))
            return false;
        // The target comes first because freigabe_lauf() reads it through zielfenster(). It must
        // still be set when the shortcut triggers its action, which happens after this filter has
        // returned, hence the delayed release.
        menue_->ziel_ = fenster;
        menue_->freigabe_lauf();
        menue_->ziel_spaeter_loesen();
        return false;
    }

private:
    Menu* menue_;
};

// The menus are created before the rows are read, because each row picks its menu by number. They
// get no parent and belong to this object until the destructor deletes them.
Menu::Menu() : besitzer_(std::make_unique<QObject>())
{
    for (const auto titel : menue_tabelle::menues()) {
        auto* m = new QMenu(titel());
        menues_.push_back(m);
        QObject::connect(m, &QMenu::aboutToShow, besitzer_.get(), [this, m] {
            // The bar the menu drops from names the window it serves.
            QMenuBar* von = nullptr;
            // The same menu hangs in several bars, and more than one may have it as its active
            // action. The first such bar is taken, and a later one replaces it only if its window
            // is the active one. Without a match ziel_ keeps its value.
            for (const auto& l : leisten_)
                if (l && l->activeAction() == m->menuAction() && (!von || l->window()->isActiveWindow()))
                    von = l;
            if (von)
                ziel_ = von->window();
            freigabe_lauf();
        });
        QObject::connect(m, &QMenu::aboutToHide, besitzer_.get(), [this] { ziel_spaeter_loesen(); });
    }
    for (const menue_tabelle::Zeile& z : menue_tabelle::zeilen()) {
        const QString name = QString::fromLatin1(z.name);
        // A submenu's own row has to come before the rows that name it in unter: at() throws for a
        // name not yet entered.
        QMenu* in = *z.unter ? untermenues_.at(QString::fromLatin1(z.unter)) : menues_[static_cast<std::size_t>(z.menue)];
        switch (z.art) {
        case menue_tabelle::Art::Trenner:
            trenner(in, name);
            break;
        case menue_tabelle::Art::Untermenue: {
            QMenu* unter = in->addMenu(z.text());
            untermenues_[name] = unter;
            // The submenu's action is entered like an item, so eintrag() and the enabling passes
            // can reach it by name.
            eintraege_[name] = {unter->menuAction()};
            break;
        }
        case menue_tabelle::Art::Eintrag: {
            QAction* a = neu(in, name, z.text(), QString::fromLatin1(z.kuerzel), z.index);
            a->setMenuRole(z.rolle);
            a->setCheckable(z.abhakbar);
            // The standard editing items act on the text field of the focus.
            if (const textbefehle::Befehl b = z.textbefehl; b != textbefehle::Befehl::Keiner)
                QObject::connect(a, &QAction::triggered, besitzer_.get(),
                                 [this, b] { textbefehle::ausfuehren(b, textfokus()); });
            break;
        }
        }
    }
    // The export submenu's texts can be overwritten by a window; "grundtext" keeps the text that
    // export_eintraege_zuruecksetzen() puts back. The table must hold this row, as the result of
    // eintrag() is used directly.
    eintrag(QStringLiteral("sub_men_export"))->setProperty("grundtext", eintrag(QStringLiteral("sub_men_export"))->text());

    Konstanten_definitionen::anzahl_sub_men_export_items = 0;
    // No handler is bound yet, so gebunden() is false for every name and the items of the enabling
    // table start disabled.
    freigaben_setzen();
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(new Menue_tastenfilter(this, besitzer_.get()));
    // The items follow the window of the focus.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        QObject::connect(app, &QApplication::focusChanged, besitzer_.get(), [this] { freigabe_lauf(); });
}

Menu::~Menu()
{
    // Nothing calls into the menus once they go: the focus connection, the key filter, the
    // menus' signals and the items go with their owner before the menus, whose deletion moves
    // the focus.
    besitzer_.reset();
    // The actions were deleted with besitzer_, so these pointers must not be used again. Submenus
    // and separators need no step of their own: they are children of the menus deleted next.
    eintraege_.clear();
    for (QMenu* m : menues_)
        delete m;
}

void Menu::popups_schliessen()
{
    while (QWidget* p = QApplication::activePopupWidget()) {
        p->close();
        // A pop-up that refuses to close would still be the active one, and the loop would run
        // forever without this exit.
        if (p == QApplication::activePopupWidget())
            break;
    }
}

QAction* Menu::neu(QMenu* menue, const QString& name, const QString& text, const QString& kuerzel, int index)
{
    // The owner is besitzer_, not the menu, so the destructor can remove the actions before the
    // menus.
    auto* a = new QAction(text, besitzer_.get());
    a->setObjectName(name);
    a->setShortcut(kuerzel_von(kuerzel));
    if (index >= 0)
        a->setData(index);
    a->setEnabled(false);
    menue->addAction(a);
    // eintrag() finds an element by its position here, not by its data. Rows sharing a name must
    // therefore be created in the order of their index, from 0 up.
    eintraege_[name].push_back(a);
    QObject::connect(a, &QAction::triggered, besitzer_.get(), [this, name] { ausloesen(name); });
    return a;
}

void Menu::trenner(QMenu* menue, const QString& name)
{
    // A separator is not entered in eintraege_, so neither eintrag() nor an enabling pass finds
    // it.
    QAction* a = menue->addSeparator();
    a->setObjectName(name);
}

QAction* Menu::eintrag(const QString& name, int index) const
{
    const auto it = eintraege_.find(name);
    if (it == eintraege_.end() || it->second.empty())
        return nullptr;
    // A negative index means the first element. With two elements, index 1 gives the second and
    // index 2 gives nullptr.
    if (index < 0)
        return it->second.front();
    return index < static_cast<int>(it->second.size()) ? it->second[static_cast<std::size_t>(index)] : nullptr;
}

QMenu* Menu::untermenue(const QString& name) const
{
    const auto it = untermenues_.find(name);
    return it == untermenues_.end() ? nullptr : it->second;
}

QMenuBar* Menu::menueleiste(QWidget* fenster)
{
    // The bar belongs to the window, while the menus added to it stay with this object. Bars that
    // went with their windows leave null pointers in leisten_, which are dropped before the new
    // one is added.
    auto* leiste = new QMenuBar(fenster);
    for (QMenu* m : menues_)
        leiste->addMenu(m);
    std::erase_if(leisten_, [](const QPointer<QMenuBar>& l) { return l.isNull(); });
    leisten_.push_back(leiste);
    return leiste;
}

void Menu::kuerzel_geben(QWidget* fenster) const
{
    // Actions the window already has are left alone, so a second call adds nothing twice.
    const QList<QAction*> schon = fenster->actions();
    for (const auto& [name, aktionen] : eintraege_)
        for (QAction* a : aktionen)
            if (!a->shortcut().isEmpty() && !schon.contains(a))
                fenster->addAction(a);
}

// ziel_ and ersatz_ become null when their window is deleted, so the search then moves on. The
// result can be null when no window is active and no fallback is set; callers have to check it.
QWidget* Menu::zielfenster() const
{
    if (ziel_)
        return ziel_;
    if (QWidget* vorne = QApplication::activeWindow())
        return vorne;
    return ersatz_;
}

void Menu::ziel_spaeter_loesen()
{
    // The command runs after the menu has closed or the key was looked up: later, not at once.
    QTimer::singleShot(0, besitzer_.get(), [this] {
        // Moving from one open menu to the next hides the first while the second has already set
        // its target. That target is kept, and the second menu starts its own release when it
        // closes.
        if (!QApplication::activePopupWidget())
            ziel_ = nullptr;
    });
}

void Menu::fenster_eintrag(QWidget* fenster, const QString& name, int index, std::function<void()> handler)
{
    // Several windows may connect to the same shared item; the check at the time of the click lets
    // only the target's handler run. The connection ends with the window. An unknown name or index
    // connects nothing.
    if (QAction* a = eintrag(name, index))
        QObject::connect(a, &QAction::triggered, fenster, [this, fenster, h = std::move(handler)] {
            if (zielt_auf(fenster))
                h();
        });
}

void Menu::fenster_export(QWidget* fenster, std::function<void(int)> handler)
{
    // Connected to the submenu and not to its entries, so entries that export_eintraege_setzen()
    // adds later are covered as well.
    if (QMenu* ex = untermenue(QStringLiteral("MenDatenExport")))
        QObject::connect(ex, &QMenu::triggered, fenster, [this, fenster, h = std::move(handler)](QAction* a) {
            if (a->objectName() == QLatin1String("sub_men_export") && zielt_auf(fenster))
                h(a->data().toInt());
        });
}

void Menu::fenster_freigabe(QWidget* fenster, std::function<void()> f)
{
    // freigabe_lauf() compares the stored pointer with the target itself and runs the first match,
    // so a top-level window has to be given, and its first registration counts until
    // fenster_abmelden().
    std::erase_if(fenster_freigaben_, [](const auto& e) { return e.first.isNull(); });
    fenster_freigaben_.emplace_back(fenster, std::move(f));
}

void Menu::fenster_abmelden(const QWidget* fenster)
{
    std::erase_if(fenster_freigaben_, [fenster](const auto& e) { return e.first.isNull() || e.first == fenster; });
    if (ziel_ == fenster)
        ziel_ = nullptr;
}

void Menu::freigabe_lauf()
{
    // The order matters, as each step overwrites the one before: the window's function at the end
    // can only switch on its items after they have all been switched off.
    freigaben_setzen();
    for (const QString& name : fenster_eintraege())
        for (QAction* a : eintraege_[name])
            a->setEnabled(false);
    if (!menue_freigabe::freigaben())
        return;
    QWidget* ziel = zielfenster();
    // A window that is going is asked nothing.
    if (!ziel || Fenster_schale::im_abbau(ziel))
        return;
    for (std::size_t i = 0; i < fenster_freigaben_.size(); ++i)
        if (fenster_freigaben_[i].first == ziel) {
            // Copied before the call: the function may register or remove windows, which changes
            // the vector and could destroy the function while it runs.
            const auto f = fenster_freigaben_[i].second;
            f();
            return;
        }
}

void Menu::binden(const QString& name, std::function<void()> handler, std::function<bool()> verfuegbar)
{
    // A later call replaces the handler; a check given earlier stays in force if the new call
    // brings none.
    handler_[name] = std::move(handler);
    if (verfuegbar)
        verfuegbar_[name] = std::move(verfuegbar);
}

bool Menu::gebunden(const QString& name) const
{
    if (!handler_.count(name))
        return false;
    const auto v = verfuegbar_.find(name);
    return v == verfuegbar_.end() || v->second();
}

QWidget* Menu::textfokus() const
{
    // The focus of the window the menu serves, also while its menu has just closed.
    QWidget* ziel = zielfenster();
    QWidget* fokus = ziel ? ziel->focusWidget() : nullptr;
    return fokus ? fokus : QApplication::focusWidget();
}

void Menu::textbefehle_setzen()
{
    QWidget* fokus = textfokus();
    for (const menue_tabelle::Zeile& z : menue_tabelle::zeilen())
        if (z.textbefehl != textbefehle::Befehl::Keiner)
            if (QAction* a = eintrag(QString::fromLatin1(z.name)))
                a->setEnabled(textbefehle::moeglich(z.textbefehl, fokus));
}

void Menu::freigaben_setzen()
{
    // The editing items depend on the focused text field and not on the enabling table, so they
    // are set even when there is no table and the pass ends early.
    textbefehle_setzen();
    const auto werte = menue_freigabe::freigaben();
    if (!werte) {
        for (const QString& name : menue_freigabe::eintraege())
            if (QAction* a = eintrag(name))
                a->setEnabled(false);
        return;
    }
    for (const auto& [name, frei] : *werte) {
        if (QAction* a = eintrag(name))
            a->setEnabled(frei && gebunden(name));
    }
}

void Menu::ausloesen(const QString& name)
{
    const auto it = handler_.find(name);
    if (it == handler_.end())
        return;
    // A shortcut may come without a menu opening: the item's guard is asked again.
    freigaben_setzen();
    // Asked only after the pass, so the state is the current one. For a name with several elements
    // the first one decides.
    QAction* a = eintrag(name);
    if (a && a->isEnabled())
        it->second();
}

void Menu::export_eintraege_setzen(const QStringList& formate)
{
    QMenu* m = untermenue(QStringLiteral("MenDatenExport"));
    auto& liste = eintraege_[QStringLiteral("sub_men_export")];
    // The entries are kept and written anew, never deleted: the pass runs also while the
    // submenu is open, and the entry just clicked must outlive its click.
    const std::size_t n = static_cast<std::size_t>(formate.size()) + 1;
    // neu() appends to this same vector, which is what ends the loop. Two formats give n = 3, so a
    // list with only entry 0 gains entries 1 and 2; with one format later, n = 2 and entry 2 is
    // hidden.
    while (liste.size() < n)
        neu(m, QStringLiteral("sub_men_export"), QString(), {}, static_cast<int>(liste.size()));
    for (std::size_t i = 1; i < liste.size(); ++i) {
        QAction* a = liste[i];
        if (i < n) {
            // Entry i shows format i - 1, as entry 0 is the free format. Only the part before the
            // first tab is shown.
            a->setText(formate[static_cast<qsizetype>(i) - 1].section(QLatin1Char('\t'), 0, 0));
            a->setProperty("grundtext", a->text());
            a->setEnabled(true);
        }
        a->setVisible(i < n);
    }
    liste.front()->setText(ImportZuordnung_texte::k_txt_freies_format());
    liste.front()->setProperty("grundtext", liste.front()->text());
    Konstanten_definitionen::anzahl_sub_men_export_items = static_cast<int>(formate.size());
}

void Menu::export_eintraege_mindestens(int n)
{
    QMenu* m = untermenue(QStringLiteral("MenDatenExport"));
    auto& liste = eintraege_[QStringLiteral("sub_men_export")];
    // n includes entry 0: n = 5 gives the numbers 0 to 4.
    while (static_cast<int>(liste.size()) < n)
        neu(m, QStringLiteral("sub_men_export"), QString(), {}, static_cast<int>(liste.size()))->setVisible(false);
}

void Menu::export_eintraege_zuruecksetzen()
{
    const auto& liste = eintraege_[QStringLiteral("sub_men_export")];
    for (std::size_t i = 0; i < liste.size(); ++i) {
        liste[i]->setText(liste[i]->property("grundtext").toString());
        // The stored number leaves out entry 0, hence "<=": with two formats, entries 0, 1 and 2
        // are visible.
        liste[i]->setVisible(static_cast<int>(i) <= Konstanten_definitionen::anzahl_sub_men_export_items);
    }
}
