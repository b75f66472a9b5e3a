#include "ui/fenster/fenster_schale.h"

#include "ui/fenster/fenster_menue.h"
#include "ui/fenster/meldungen_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <set>

namespace {

std::set<const QWidget*>& im_abbau_liste()
{
    static std::set<const QWidget*> liste;
    return liste;
}

bool mit_leiste(const QWidget* fenster)
{
    for (const QMenuBar* b : fenster->findChildren<QMenuBar*>())
        if (b->window() == fenster)
            return true;
    return false;
}

int schleifen_ebene() { return QThread::currentThread()->loopLevel(); }

// The window's keys that its controls leave to it, and its deferred deletion: that waits while
// code of the window still runs in an event loop of its own (a file dialog, a message, a dialog,
// a follow-up that shows a message).
class Schalen_filter final : public QObject {
public:
    Schalen_filter(QWidget* fenster, Fenster_schale* schale) : fenster_(fenster), schale_(schale)
    {
        warten_.setInterval(20);
        connect(&warten_, &QTimer::timeout, this, [this] {
            if (schleifen_ebene() > frei_ab_)
                return;
            warten_.stop();
            fenster_->deleteLater();
        });
    }
    bool eigene_eingabetaste = false;
    QPointer<QPushButton> abbruch;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != fenster_)
            return false;
        if (e->type() == QEvent::Show && zeig_ebene_ < 0)
            zeig_ebene_ = schleifen_ebene();
        if (e->type() == QEvent::Close)
            schliess_ebene_ = schleifen_ebene();
        if (e->type() == QEvent::DeferredDelete) {
            const bool halten = loeschen_halten();
            schale_->abmelden();
            return halten;
        }
        // Outside a dialog an auto-default button stops being the default once it loses the
        // focus; the window's default button stays its default.
        if (e->type() == QEvent::Show && !qobject_cast<QDialog*>(fenster_))
            for (QPushButton* k : fenster_->findChildren<QPushButton*>())
                if (k->isDefault() && k->window() == fenster_)
                    k->setAutoDefault(false);
        // A window without the menu bar takes the menu's shortcuts (Ctrl+Q and the others); a
        // modal one takes none, its answer comes first.
        if (e->type() == QEvent::Show && !fenster_->isModal() && !mit_leiste(fenster_))
            if (const Fenster_menue* m = Fenster_menue::aktuell())
                m->kuerzel_geben(fenster_);
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        // Ctrl+W that reached the window as a key (the window is not the active one, so the
        // shortcut did not take it).
        if (k->key() == Qt::Key_W && k->modifiers() == Qt::ControlModifier) {
            fenster_->close();
            return true;
        }
        if (k->modifiers() != Qt::NoModifier && k->modifiers() != Qt::KeypadModifier)
            return false;
        if (k->key() == Qt::Key_Escape && abbruch) {
            if (abbruch->isEnabled())
                abbruch->click();
            return true;
        }
        // A dialog presses its default button itself.
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || eigene_eingabetaste ||
            qobject_cast<QDialog*>(fenster_))
            return false;
        QPushButton* knopf = Fenster_schale::standardknopf(fenster_);
        if (!knopf)
            return false;
        knopf->click();
        return true;
    }

private:
    // True when the deletion waits. In an event loop begun after the window was shown (a file
    // dialog, a message, a dialog of its own, perhaps with the window's code below it) it waits
    // until that loop has returned; the window's own standing dialogs are closed first as
    // cancelled, as an end signal closes them. In a loop begun after the window's close (a
    // follow-up's message) it waits until that loop has returned.
    bool loeschen_halten()
    {
        const int jetzt = schleifen_ebene();
        bool modal = false;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w == fenster_ || !w->isVisible() || !w->isModal())
                continue;
            modal = true;
            if (von_fenster(w))
                anwendung::als_abbruch_schliessen(w);
        }
        if (modal && jetzt > zeig_ebene_)
            frei_ab_ = jetzt - 1;
        else if (schliess_ebene_ >= 0 && jetzt > schliess_ebene_)
            frei_ab_ = schliess_ebene_;
        else
            return false;
        warten_.start();
        return true;
    }
    bool von_fenster(const QObject* w) const
    {
        for (const QObject* p = w->parent(); p; p = p->parent())
            if (p == fenster_)
                return true;
        return false;
    }

    QWidget* fenster_;
    Fenster_schale* schale_;
    int zeig_ebene_ = -1;     // the event loop level at which the window was first shown
    int schliess_ebene_ = -1; // the event loop level of the window's last close
    int frei_ab_ = 0;         // the level at which a held deletion may run
    QTimer warten_;
};

// A floating window gives up its place above the others while a modal window of the program
// (a question, a message, a file dialog) is shown, so that it comes in front; it floats again
// once the last one has gone.
class Fragen_wache final : public QObject {
public:
    explicit Fragen_wache(QWidget* fenster) : QObject(fenster), fenster_(fenster) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if ((e->type() != QEvent::Show && e->type() != QEvent::Hide) || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (w == fenster_ || !w->isWindow() || !w->isModal())
            return false;
        if (e->type() == QEvent::Show)
            fragen_.push_back(w);
        else
            fragen_.removeAll(w);
        fragen_.removeAll(nullptr);
        schweben(fragen_.isEmpty());
        return false;
    }

private:
    // The window's own state is set on its native window only: a change of its widget flags
    // would hide it.
    void schweben(bool oben)
    {
        QWindow* h = fenster_->windowHandle();
        if (h && h->flags().testFlag(Qt::WindowStaysOnTopHint) != oben)
            h->setFlags(h->flags() ^ Qt::WindowStaysOnTopHint);
    }

    QWidget* fenster_;
    QList<QPointer<QWidget>> fragen_;
};

} // namespace

Fenster_schale::Fenster_schale(QWidget* fenster) : fenster_(fenster)
{
    auto* f = new Schalen_filter(fenster, this);
    filter_.reset(f);
    fenster->installEventFilter(f);
    // Wherever the focus is in the window, also in a pop-up that searches by typed letters; not
    // while it is in a tool window of this one, which closes itself.
    auto* zu = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), fenster);
    zu->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(zu, &QShortcut::activated, fenster, [fenster] { fenster->close(); });
}

Fenster_schale::~Fenster_schale()
{
    abmelden();
    fenster_->removeEventFilter(filter_.get());
}

void Fenster_schale::schliessen_mit(QAbstractButton* knopf)
{
    QObject::connect(knopf, &QAbstractButton::clicked, fenster_, [f = fenster_] { f->close(); });
}

void Fenster_schale::abbruch_mit(QPushButton* knopf) { static_cast<Schalen_filter*>(filter_.get())->abbruch = knopf; }

void Fenster_schale::eigene_eingabetaste() { static_cast<Schalen_filter*>(filter_.get())->eigene_eingabetaste = true; }

void Fenster_schale::menue_freigabe(std::function<void()> freigabe)
{
    Fenster_menue* m = Fenster_menue::aktuell();
    if (!m)
        return;
    m->fenster_freigabe(fenster_, std::move(freigabe));
    beim_abbau([f = fenster_] {
        if (Fenster_menue* menue = Fenster_menue::aktuell())
            menue->fenster_abmelden(f);
    });
}

void Fenster_schale::beim_abbau(std::function<void()> schritt) { abbau_.push_back(std::move(schritt)); }

void Fenster_schale::schwebend()
{
    fenster_->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    qApp->installEventFilter(new Fragen_wache(fenster_));
}

void Fenster_schale::abmelden()
{
    if (abgemeldet_)
        return;
    abgemeldet_ = true;
    const QWidget* f = fenster_;
    if (im_abbau_liste().insert(f).second)
        QObject::connect(fenster_, &QObject::destroyed, [f] { im_abbau_liste().erase(f); });
    for (const auto& schritt : abbau_)
        schritt();
    abbau_.clear();
}

bool Fenster_schale::im_abbau(const QWidget* fenster) { return fenster && im_abbau_liste().count(fenster) > 0; }

QPushButton* Fenster_schale::standardknopf(const QWidget* fenster)
{
    for (QPushButton* k : fenster->findChildren<QPushButton*>())
        if (k->isDefault() && k->window() == fenster && k->isVisible() && k->isEnabled())
            return k;
    return nullptr;
}
