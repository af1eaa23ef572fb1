#include "x11_hints.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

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

bool UserChosePlatform(const StartEnvironment &environment)
{
    if (!environment.qtQpaPlatform.isEmpty())
        return true;
    // Qt takes its own options with one dash or two.
    for (qsizetype i = 1; i < environment.arguments.size(); ++i) {
        const QByteArray &argument = environment.arguments[i];
        if (argument == "-platform" || argument == "--platform")
            return true;
    }
    return false;
}

} // namespace

QByteArray PlatformToRequest(const StartEnvironment &environment)
{
    if (UserChosePlatform(environment))
        return {};
    const bool wayland = !environment.waylandDisplay.isEmpty()
            || environment.sessionType.compare("wayland", Qt::CaseInsensitive) == 0;
    if (!wayland || environment.display.isEmpty())
        return {};
    return QByteArrayLiteral("xcb;wayland");
}

DisplayCheck DisplayToCheck(const StartEnvironment &environment)
{
    // Another platform (offscreen, vnc...) has its own ways; with a Wayland
    // socket Qt may try Wayland after X11, and each can stand in for the other.
    if (UserChosePlatform(environment) || !environment.waylandDisplay.isEmpty())
        return DisplayCheck::LeaveToQt;
    if (!environment.display.isEmpty())
        return DisplayCheck::ProbeX11;
    return DisplayCheck::NoDisplay;
}

// What the connecting thread and the waiting one share; the last of the two
// to let go of it closes the connection.
struct X11Attempt
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    xcb_connection_t *connection = nullptr;

    ~X11Attempt()
    {
        // On failure xcb_connect returns a connection in its error state,
        // which is disconnected all the same.
        if (connection)
            xcb_disconnect(connection);
    }
};

X11Connection::X11Connection(const QByteArray &display, std::chrono::milliseconds wait)
    : attempt(std::make_shared<X11Attempt>()), reached(State::Silent)
{
    std::thread([attempt = attempt, display] {
        xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
        const std::lock_guard<std::mutex> lock(attempt->mutex);
        attempt->connection = connection;
        attempt->done = true;
        attempt->finished.notify_all();
    }).detach();

    std::unique_lock<std::mutex> lock(attempt->mutex);
    if (attempt->finished.wait_for(lock, wait, [this] { return attempt->done; }))
        reached = xcb_connection_has_error(attempt->connection) == 0 ? State::Answers
                                                                     : State::Refused;
}

X11Connection::~X11Connection() = default;
