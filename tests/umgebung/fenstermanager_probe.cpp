// Probes of the window manager the window tests run under, on the X server of DISPLAY:
//   bereit            maps throwaway windows until the window manager manages one (framed, listed
//                     in _NET_CLIENT_LIST, mapped and exposed); status 0 then, 1 after 60 s.
//   sofort            maps one window at once and waits for it to be managed and exposed, as a
//                     test program's first window must be; status 0 or 1 (after 30 s).
//   zoegernd MS PROG  a window manager that takes the screen and names itself at once but manages
//                     nothing for MS milliseconds, then hands over to PROG (openbox starting slowly).
#include <xcb/xcb.h>

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;

struct Frei {
    void operator()(void* p) const { std::free(p); }
};
template <class T> using Antwort = std::unique_ptr<T, Frei>;

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    Antwort<xcb_intern_atom_reply_t> a(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return a ? a->atom : xcb_atom_t{XCB_ATOM_NONE};
}

struct Anzeige {
    xcb_connection_t* c = nullptr;
    xcb_screen_t* schirm = nullptr;
    xcb_atom_t client_liste = XCB_ATOM_NONE;

    bool verbinden() {
        c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c)) {
            std::fprintf(stderr, "Keine Verbindung zum X-Server (DISPLAY=%s)\n", std::getenv("DISPLAY"));
            return false;
        }
        schirm = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        client_liste = atom(c, "_NET_CLIENT_LIST");
        return true;
    }

    // Waits for the next event or until the deadline; the events go to the handler.
    template <class F> void warte(Uhr::time_point bis, F&& ereignis) {
        xcb_flush(c);
        const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(bis - Uhr::now()).count();
        pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
        (void)poll(&p, 1, static_cast<int>(rest < 0 ? 0 : rest > 50 ? 50 : rest));
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            ereignis(e);
            std::free(e);
        }
    }

    bool gelistet(xcb_window_t w) {
        Antwort<xcb_get_property_reply_t> p(xcb_get_property_reply(
            c, xcb_get_property(c, 0, schirm->root, client_liste, XCB_ATOM_WINDOW, 0, 4096), nullptr));
        if (!p || p->format != 32) return false;
        const auto* fenster = static_cast<const xcb_window_t*>(xcb_get_property_value(p.get()));
        for (int i = 0; i < xcb_get_property_value_length(p.get()) / 4; ++i)
            if (fenster[i] == w) return true;
        return false;
    }

    bool gerahmt(xcb_window_t w) {
        Antwort<xcb_query_tree_reply_t> t(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
        return t && t->parent != t->root && t->parent != XCB_WINDOW_NONE;
    }

    bool sichtbar(xcb_window_t w) {
        Antwort<xcb_get_window_attributes_reply_t> a(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
        return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    xcb_window_t neues_fenster() {
        const xcb_window_t w = xcb_generate_id(c);
        const uint32_t werte[] = {schirm->white_pixel,
                                  XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, schirm->root, 0, 0, 120, 60, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, schirm->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, werte);
        const char name[] = "kavelo-fenstermanager-probe";
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            sizeof name - 1, name);
        xcb_map_window(c, w);
        return w;
    }
};

struct Probefenster {
    xcb_window_t id;
    bool belichtet = false;
};

// Maps a window (a further one every second when erneut) until one is managed and exposed.
int verwaltet_abwarten(bool erneut, int sekunden) {
    Anzeige a;
    if (!a.verbinden()) return 2;
    std::vector<Probefenster> fenster{{a.neues_fenster()}};
    const auto start = Uhr::now(), bis = start + std::chrono::seconds(sekunden);
    auto naechstes = start + std::chrono::seconds(1);
    bool fertig = false;
    while (!fertig && Uhr::now() < bis) {
        a.warte(bis, [&](xcb_generic_event_t* e) {
            if ((e->response_type & 0x7f) != XCB_EXPOSE) return;
            const auto* x = reinterpret_cast<xcb_expose_event_t*>(e);
            for (Probefenster& f : fenster)
                if (f.id == x->window) f.belichtet = true;
        });
        for (const Probefenster& f : fenster)
            if (f.belichtet && a.gerahmt(f.id) && a.sichtbar(f.id) && a.gelistet(f.id)) fertig = true;
        if (!fertig && erneut && Uhr::now() >= naechstes) {
            fenster.push_back({a.neues_fenster()});
            naechstes = Uhr::now() + std::chrono::seconds(1);
        }
    }
    for (const Probefenster& f : fenster)
        xcb_destroy_window(a.c, f.id);
    // Gone from the window manager's list again before the tests' windows come.
    const auto weg_bis = Uhr::now() + std::chrono::seconds(10);
    auto noch_gelistet = [&] {
        for (const Probefenster& f : fenster)
            if (a.gelistet(f.id)) return true;
        return false;
    };
    while (fertig && noch_gelistet() && Uhr::now() < weg_bis)
        a.warte(weg_bis, [](xcb_generic_event_t*) {});
    xcb_disconnect(a.c);
    if (!fertig)
        std::fprintf(stderr, "Der Fenstermanager verwaltet nach %d s kein Fenster (%zu Fenster gezeigt)\n",
                     sekunden, fenster.size());
    return fertig ? 0 : 1;
}

int zoegernd(int ms, char** programm) {
    Anzeige a;
    if (!a.verbinden()) return 2;
    const uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
    if (Antwort<xcb_generic_error_t> fehler{xcb_request_check(
            a.c, xcb_change_window_attributes_checked(a.c, a.schirm->root, XCB_CW_EVENT_MASK, &maske))}) {
        std::fprintf(stderr, "Ein anderer Fenstermanager läuft schon\n");
        return 2;
    }
    const xcb_window_t zeichen = xcb_generate_id(a.c);
    xcb_create_window(a.c, 0, zeichen, a.schirm->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t pruefung = atom(a.c, "_NET_SUPPORTING_WM_CHECK");
    for (const xcb_window_t w : {a.schirm->root, zeichen})
        xcb_change_property(a.c, XCB_PROP_MODE_REPLACE, w, pruefung, XCB_ATOM_WINDOW, 32, 1, &zeichen);
    // Map requests of this time are taken and dropped, as a window manager busy starting does.
    const auto bis = Uhr::now() + std::chrono::milliseconds(ms);
    while (Uhr::now() < bis)
        a.warte(bis, [](xcb_generic_event_t*) {});
    xcb_disconnect(a.c);
    execvp(programm[0], programm);
    std::perror(programm[0]);
    return 127;
}

} // namespace

int main(int argc, char** argv) {
    const std::string art = argc > 1 ? argv[1] : "";
    if (art == "bereit" && argc == 2) return verwaltet_abwarten(true, 60);
    if (art == "sofort" && argc == 2) return verwaltet_abwarten(false, 30);
    if (art == "zoegernd" && argc > 3) return zoegernd(std::atoi(argv[2]), argv + 3);
    std::fprintf(stderr, "Aufruf: %s bereit | sofort | zoegernd MS PROGRAMM [ARGUMENTE]\n", argv[0]);
    return 2;
}
