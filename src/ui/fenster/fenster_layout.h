#pragma once
// Placing controls at the layout's coordinates. Sizes of the layout are points of 1/72 inch
// at 72 dots per inch: pixels here.
#include "ui/fenster/fenster_einpassen.h"

#include <QFont>
#include <QKeyEvent>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QStackedWidget>
#include <QString>
#include <QTabWidget>
#include <QWidget>

#include <type_traits>
#include <vector>

namespace fenster_layout {

// The default font at a pixel size; 0 or below keeps the default size.
inline QFont schrift(int groesse)
{
    QFont f;
    if (groesse > 0)
        f.setPixelSize(groesse);
    return f;
}

// A control at window coordinates, placed into a parent whose window origin is given; a size
// of 0 or below keeps the parent's font (the layout's usual size is 12).
template <class T>
T* control(QWidget* eltern, QPoint ursprung, int links, int oben, int breite, int hoehe, int groesse = 12)
{
    auto* c = new T(eltern);
    c->setGeometry(links - ursprung.x(), oben - ursprung.y(), breite, hoehe);
    if (groesse > 0)
        c->setFont(schrift(groesse));
    return c;
}


// Where a control anchored to its parent's edges stands once the parent has its new size:
// anchored left and right it stretches with the width, right only it moves with the right
// edge; the same for top and bottom.
inline QRect verankert(QRect basis, QSize eltern_basis, QSize eltern, bool l, bool t, bool r, bool b)
{
    const int dx = eltern.width() - eltern_basis.width();
    const int dy = eltern.height() - eltern_basis.height();
    if (r && l)
        basis.setWidth(basis.width() + dx);
    else if (r)
        basis.moveLeft(basis.left() + dx);
    if (b && t)
        basis.setHeight(basis.height() + dy);
    else if (b)
        basis.moveTop(basis.top() + dy);
    return basis;
}

// The widget whose size the controls of a container follow. A page of a stack (a tab panel's
// pages) gets its new size only while it is shown: its controls follow the tab panel, or the
// stack itself, which every page fills by the same margins.
inline QWidget* anker_bezug(QWidget* eltern)
{
    if (auto* stapel = qobject_cast<QStackedWidget*>(eltern->parentWidget())) {
        if (auto* tabs = qobject_cast<QTabWidget*>(stapel->parentWidget()))
            return tabs;
        return stapel;
    }
    return eltern;
}

// Controls with their anchors ("LTRB" letters), kept at their places as parents resize. A
// control placed anew from elsewhere keeps that place as its base; once the window's texts are
// fitted, the place a control was fitted to is its base.
class Anker_liste {
public:
    Anker_liste() = default;
    Anker_liste(const Anker_liste&) = delete;
    Anker_liste& operator=(const Anker_liste&) = delete;
    ~Anker_liste() { delete nachlauf_.data(); }

    // A control follows the size of its parent (anker_bezug), or of the widget given.
    void setzen(QWidget* w, const char* anker, QWidget* bezug = nullptr)
    {
        if (!nachlauf_)
            nachlauf_ = fenster_einpassen::nach_dem_einpassen(w, [this](const auto& e) { neu_fassen(e); });
        const QString a = QString::fromLatin1(anker);
        const bool fest = bezug != nullptr;
        if (!fest)
            bezug = anker_bezug(w->parentWidget());
        eintraege_.push_back({w, bezug, w->geometry(), bezug->size(), w->geometry(), a.contains(QLatin1Char('L')),
                              a.contains(QLatin1Char('T')), a.contains(QLatin1Char('R')), a.contains(QLatin1Char('B')),
                              fest});
    }
    // In the order set, so that a container has its size before its children follow it.
    void anwenden()
    {
        for (Eintrag& e : eintraege_) {
            if (!e.w || !e.w->parentWidget())
                continue;
            // Moved into a panel since (the panel below a window's menu bar, made at the window's
            // size then): the panel's size is followed from the same base.
            if (!e.fest)
                e.bezug = anker_bezug(e.w->parentWidget());
            if (!e.bezug)
                continue;
            // Placed anew since: that place stands at the present size.
            if (e.w->geometry() != e.zuletzt) {
                e.basis = e.w->geometry();
                e.eltern_basis = e.bezug->size();
            }
            e.w->setGeometry(verankert(e.basis, e.eltern_basis, e.bezug->size(), e.l, e.t, e.r, e.b));
            // As the control took it: a size its limits cut is no new place.
            e.zuletzt = e.w->geometry();
        }
    }
    // The controls that follow the window alt follow neu from now on (the panel below a menu
    // bar set in, made at the window's size then).
    void bezug_ersetzen(const QWidget* alt, QWidget* neu)
    {
        for (Eintrag& e : eintraege_)
            if (e.fest && e.bezug == alt)
                e.bezug = neu;
    }
    // After the texts were fitted: a fitted control's present place, at its parent's present
    // size, is its base; the others keep theirs and follow a window the fitting grew.
    void neu_fassen(const fenster_einpassen::Eingepasst& eingepasst)
    {
        for (Eintrag& e : eintraege_) {
            if (!e.w || !e.bezug)
                continue;
            e.zuletzt = e.w->geometry();
            if (eingepasst.count(e.w)) {
                e.basis = e.zuletzt;
                e.eltern_basis = e.bezug->size();
            }
        }
    }

private:
    struct Eintrag {
        QPointer<QWidget> w;
        QPointer<QWidget> bezug;
        QRect basis;
        QSize eltern_basis;
        QRect zuletzt;
        bool l, t, r, b;
        bool fest; // bezug given, not its parent's
    };
    std::vector<Eintrag> eintraege_;
    QPointer<QObject> nachlauf_;
};

// A control of the layout with its caption.
template <class T>
T* beschriftet(QWidget* eltern, QPoint ursprung, const QString& text, int links, int oben, int breite, int hoehe,
               int groesse)
{
    auto* c = control<T>(eltern, ursprung, links, oben, breite, hoehe, groesse);
    c->setText(text);
    if constexpr (std::is_base_of_v<QPushButton, T>)
        c->setAutoDefault(false); // only the layout's default button answers Return
    return c;
}

// The frame of a movable dialog with a title, a close box and the given further buttons.
inline Qt::WindowFlags dialog_rahmen(Qt::WindowFlags knoepfe)
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | knoepfe |
           Qt::WindowCloseButtonHint;
}

// Return or Enter without modifiers presses the window's default button, wherever the focus
// is (a plain window has no default button of its own). True when it was such a key.
inline bool standardknopf_taste(QPushButton* knopf, QKeyEvent* e)
{
    if ((e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) || e->modifiers() != Qt::NoModifier)
        return false;
    if (knopf && knopf->isEnabled())
        knopf->click();
    return true;
}

// The keys of a dialog without a cancel button: Escape presses nothing. True when the key has
// been dealt with.
inline bool dialog_tasten(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        e->ignore();
        return true;
    }
    return false;
}

} // namespace fenster_layout
