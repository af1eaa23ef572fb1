/*
 * Adds two states to a window's _NET_WM_STATE property over Qt's own X11 connection, looking up
 * each atom by name first.
 */
#include "taskbar.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    const auto cookie = xcb_intern_atom(connection, 0, std::strlen(name), name);
    // Blocks until the server replies; a null reply, on failure, becomes XCB_ATOM_NONE, and free()
    // accepts it too.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

} // namespace

void KeepOffTaskbar(QWidget *window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // Qt merges its own states into this property when it maps the window.
    const xcb_atom_t states[] = { Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                  Atom(connection, "_NET_WM_STATE_SKIP_PAGER") };
    // Appending keeps states already listed, and winId() creates the native window if there is
    // none yet.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window->winId(),
                        Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, states);
    // xcb only buffers the change; this sends it.
    xcb_flush(connection);
}
