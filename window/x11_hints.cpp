#include "x11_hints.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    const auto cookie = xcb_intern_atom(connection, 0, std::strlen(name), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
constexpr std::uint32_t kHintsFunctions = 1, kHintsDecorations = 2;
constexpr std::uint32_t kFunctionMove = 4;
constexpr std::uint32_t kDecorBorder = 2, kDecorTitle = 8;

} // namespace

void RequestDialogFrame(QWidget *window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const xcb_window_t id = window->winId();

    // Qt states only the functions, which some window managers read for the
    // buttons and others ignore; the decorations say it to those as well.
    const std::uint32_t motif[] = { kHintsFunctions | kHintsDecorations, kFunctionMove,
                                    kDecorBorder | kDecorTitle, 0, 0 };
    const xcb_atom_t motifAtom = Atom(connection, "_MOTIF_WM_HINTS");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, motifAtom, motifAtom, 32, 5, motif);

    // Qt merges its own states into this property when it maps the window.
    const xcb_atom_t states[] = { Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                  Atom(connection, "_NET_WM_STATE_SKIP_PAGER") };
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, Atom(connection, "_NET_WM_STATE"),
                        XCB_ATOM_ATOM, 32, 2, states);
    xcb_flush(connection);
}

namespace {

// Watches the X11 events Qt receives for the DestroyNotify of one window.
// A child of the window: it stops watching as the window goes.
class DestroyWatch : public QObject, public QAbstractNativeEventFilter
{
public:
    DestroyWatch(QWidget *window, xcb_window_t id) : QObject(window), watched(id) { }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY
            && reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window == watched)
            QCoreApplication::exit(0);
        return false; // Qt handles it as well
    }

private:
    xcb_window_t watched;
};

} // namespace

void EndWhenDestroyedFromOutside(QWidget *window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    qApp->installNativeEventFilter(new DestroyWatch(window, xcb_window_t(window->winId())));
}
