#include "ui/fenster/fenster_abgleich.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace fenster_abgleich {
namespace {

xcb_atom_t marken_art(xcb_connection_t* c)
{
    static xcb_atom_t art = XCB_ATOM_NONE;
    if (art == XCB_ATOM_NONE) {
        static const char name[] = "_KAVELO_ABGLEICH";
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
        if (r)
            art = r->atom;
        std::free(r);
    }
    return art;
}

// Waits, beside its window, for the one mark sent to it. The X server hands a client its events
// in order, and the program handles them in that order: once the mark is here, every event
// before it is too, and the window events among them are delivered in this same pass of the
// loop, before any call posted now.
class Marke final : public QObject, public QAbstractNativeEventFilter {
public:
    Marke(QWidget* fenster, xcb_window_t ziel, xcb_atom_t art, quint32 nummer, std::function<void()> tun)
        : QObject(fenster), ziel_(ziel), art_(art), nummer_(nummer), tun_(std::move(tun))
    {
        qApp->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& typ, void* nachricht, qintptr*) override
    {
        if (typ != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(nachricht);
        if ((e->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* m = static_cast<const xcb_client_message_event_t*>(nachricht);
        if (m->window != ziel_ || m->type != art_ || m->data.data32[0] != nummer_)
            return false;
        qApp->removeNativeEventFilter(this);
        QMetaObject::invokeMethod(parent(), tun_, Qt::QueuedConnection);
        deleteLater();
        return true;
    }

private:
    xcb_window_t ziel_;
    xcb_atom_t art_;
    quint32 nummer_;
    std::function<void()> tun_;
};

} // namespace

void danach(QWidget* fenster, std::function<void()> tun)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    const xcb_atom_t art = c ? marken_art(c) : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    if (art == XCB_ATOM_NONE) {
        // Without an X server: a call posted now runs before the window events queued now in the
        // loop's next turn, the call it posts after them.
        QPointer<QWidget> w(fenster);
        QMetaObject::invokeMethod(
            fenster,
            [w, tun = std::move(tun)] {
                if (w)
                    QMetaObject::invokeMethod(w, tun, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
        return;
    }
    static quint32 naechste = 0;
    const auto ziel = static_cast<xcb_window_t>(fenster->winId());
    new Marke(fenster, ziel, art, ++naechste, std::move(tun));
    // Sent to the program's own window with no event mask: the X server hands it to the program,
    // behind every event it has for the program by now.
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = ziel;
    e.type = art;
    e.data.data32[0] = naechste;
    xcb_send_event(c, 0, ziel, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
    xcb_flush(c);
}

} // namespace fenster_abgleich
