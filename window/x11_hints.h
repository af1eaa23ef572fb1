#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <chrono>
#include <memory>

class QWidget;

// Asks an X11 window manager for a plain dialog frame: a caption with no
// window menu and no minimise, maximise or close buttons, and no entry in the
// task bar or the pager. Call after the window's flags are set and before it
// is first shown; does nothing on other window systems.
void RequestDialogFrame(QWidget *window);

// What the program's start-up reads of its environment to pick Qt's platform.
struct StartEnvironment
{
    QByteArray qtQpaPlatform; // QT_QPA_PLATFORM
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray sessionType; // XDG_SESSION_TYPE
    QByteArray display; // DISPLAY
    QByteArrayList arguments; // the command line, program name first
};

// The value to give QT_QPA_PLATFORM before the application is created, or
// empty to leave Qt's own choice. Only X11 window managers read the frame
// hints, so a Wayland session with an X server at hand (Xwayland) gets xcb,
// falling back to wayland where the X server cannot be reached. A platform
// the user chose (QT_QPA_PLATFORM, or -platform) is left alone.
QByteArray PlatformToRequest(const StartEnvironment &environment);

// What start-up must find out before the application is created: Qt's
// platform plugins end the program through abort() when they cannot reach
// their display.
enum class DisplayCheck {
    LeaveToQt, // a platform the user chose, or a Wayland display to try
    ProbeX11, // DISPLAY alone: see that its X server answers (X11Connection)
    NoDisplay, // no DISPLAY, no WAYLAND_DISPLAY: nothing to open the window on
};
DisplayCheck DisplayToCheck(const StartEnvironment &environment);

// A connection to the X server of `display` (a DISPLAY value), to see that it
// answers before Qt connects. Keep it until the application has connected:
// an X server without other clients resets when its last one leaves, and
// refuses connections for a moment while it does.
//
// The connection is made on a thread of its own, and the constructor waits
// for it at most `wait`: a server that accepts the connection and then never
// answers (a stopped one) would hold xcb_connect, and Qt after it, for good.
// Such a thread is left behind, blocked, and ends with the program.
class X11Connection
{
public:
    X11Connection(const QByteArray &display, std::chrono::milliseconds wait);
    ~X11Connection();
    X11Connection(const X11Connection &) = delete;
    X11Connection &operator=(const X11Connection &) = delete;

    enum class State {
        Answers, // connected: the server sent its set-up reply
        Refused, // no server there, or it refused the connection
        Silent, // no reply within the wait
    };
    State state() const { return reached; }

private:
    std::shared_ptr<struct X11Attempt> attempt; // shared with the connecting thread
    State reached;
};
