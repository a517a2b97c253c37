#include "fensterleiste.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace
{

xcb_atom_t atom(xcb_connection_t *verbindung, const char *name)
{
    xcb_intern_atom_reply_t *antwort = xcb_intern_atom_reply(
        verbindung, xcb_intern_atom(verbindung, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t ergebnis = antwort ? antwort->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(antwort);
    return ergebnis;
}

} // namespace

void ausDerFensterleiste(QWidget *dialog)
{
    // Elsewhere than on X11 (Wayland, offscreen) there is nothing to ask.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *verbindung = x11 ? x11->connection() : nullptr;
    if (!verbindung)
        return;
    const xcb_atom_t zustand = atom(verbindung, "_NET_WM_STATE");
    const xcb_atom_t ohneLeiste = atom(verbindung, "_NET_WM_STATE_SKIP_TASKBAR");
    if (zustand == XCB_ATOM_NONE || ohneLeiste == XCB_ATOM_NONE)
        return;
    // Set before the window is mapped, where a window manager reads it; Qt adds its own states to
    // it when it shows the window.
    xcb_change_property(verbindung, XCB_PROP_MODE_APPEND, xcb_window_t(dialog->winId()), zustand,
                        XCB_ATOM_ATOM, 32, 1, &ohneLeiste);
    xcb_flush(verbindung);
}
