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

// Ends the program as Exit does (QCoreApplication::exit(0)) once another X11
// client destroys the window (xdotool windowclose, XDestroyWindow): Qt would
// otherwise run on with no window to show. Call once the window is created;
// does nothing on other window systems.
void EndWhenDestroyedFromOutside(QWidget *window);

// What the program's start-up reads of its environment to pick Qt's platform.
struct StartEnvironment
{
    QByteArray qtQpaPlatform; // QT_QPA_PLATFORM
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray sessionType; // XDG_SESSION_TYPE
    QByteArray display; // DISPLAY
    QByteArrayList arguments; // the command line, program name first
    QByteArray runtimeDir; // XDG_RUNTIME_DIR, where a Wayland socket's name is found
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
    LeaveToQt, // a platform the user chose
    ProbeX11, // DISPLAY alone: see that its X server answers (X11Connection)
    NoDisplay, // no DISPLAY, no WAYLAND_DISPLAY: nothing to open the window on
    ProbeWayland, // WAYLAND_DISPLAY: see that a compositor takes the connection
                  // (WaylandAnswers), and that DISPLAY's X server answers where set
};
DisplayCheck DisplayToCheck(const StartEnvironment &environment);

// How far a display was reached.
enum class Reach {
    Untried, // not asked (its variable unset)
    Answers, // an X server sent its set-up reply; a compositor took the connection
    Refused, // nothing listens there, or it refused the connection
    Silent, // it took the connection and sent nothing within the wait
};

// What start-up does once the displays of DisplayToCheck have been tried:
// the platform to request (as PlatformToRequest has it where both answer;
// the one that answers where one does), or, where none answers, the one
// line to write to stderr before ending with status 1.
struct StartDecision
{
    QByteArray platform; // "" leaves Qt's own choice
    QByteArray failure; // "" where the window can be opened
};
StartDecision DecideStart(const StartEnvironment &environment, Reach wayland, Reach x11,
                          int waitSeconds);

// Whether a Wayland compositor takes a connection on the socket that
// WAYLAND_DISPLAY names (a path, or a name under XDG_RUNTIME_DIR), within
// `wait`: an absent socket, or one left behind by a compositor that ended,
// would have Qt end the program through abort().
Reach WaylandAnswers(const StartEnvironment &environment, std::chrono::milliseconds wait);

// A connection to the X server of `display` (a DISPLAY value), to see that it
// answers before Qt connects. Keep it until the application has connected:
// an X server without other clients resets when its last one leaves, and
// refuses connections for a moment while it does.
//
// The program's own connection, made without a thread: a non-blocking socket
// (the local one, abstract or in /tmp/.X11-unix, or TCP port 6000 + the
// display's number), the X protocol's set-up request with the
// MIT-MAGIC-COOKIE-1 of XAUTHORITY that applies, and its reply, each step
// waited for by poll() at most `wait`. poll() takes its wait as a length of
// time, which faketime and a changed clock leave as it is. A server that
// accepts the connection and then never answers (a stopped one) is Silent.
class X11Connection
{
public:
    X11Connection(const QByteArray &display, std::chrono::milliseconds wait);
    ~X11Connection();
    X11Connection(const X11Connection &) = delete;
    X11Connection &operator=(const X11Connection &) = delete;

    using State = Reach; // Answers, Refused or Silent
    State state() const { return reached; }

private:
    int socket = -1;
    State reached = State::Refused;
};
