#pragma once
// Where the X server has a window's frame: the window the window manager put it in (a child of
// the root window), in screen coordinates, its border included; empty off the X server.
#include <QGuiApplication>
#include <QRect>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

inline QRect x_rahmen(const QWidget* f)
{
    auto* x11 = QGuiApplication::platformName() == QLatin1String("xcb")
                    ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                    : nullptr;
    if (!x11 || !x11->connection() || !f->internalWinId())
        return {};
    xcb_connection_t* c = x11->connection();
    auto w = static_cast<xcb_window_t>(f->internalWinId());
    for (;;) {
        xcb_query_tree_reply_t* t = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        if (!t)
            return {};
        const xcb_window_t oben = t->parent, wurzel = t->root;
        std::free(t);
        if (oben == wurzel || oben == XCB_WINDOW_NONE)
            break;
        w = oben;
    }
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    if (!g)
        return {};
    const QRect r(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
    std::free(g);
    return r;
}

// The frame the user sees: the X server's, elsewhere the widget's own. The widget keeps a copy of
// its frame's margins taken at its last move or resize; under load that may be the window
// manager's frame before it took its size (a frame of 1 x 1, or none), and no later event
// renews it while the window stands still.
inline QRect gesehener_rahmen(const QWidget* f)
{
    const QRect x = x_rahmen(f);
    return x.isNull() ? f->frameGeometry() : x;
}
