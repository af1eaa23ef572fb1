/*
 * Checks whether a display really answers before Qt is started, and turns the result into either a
 * platform name or one line of failure text. DisplayToCheck picks the kind of display from the
 * environment, WaylandAnswers and X11Connection try to reach it, and DecideStart weighs their
 * results. Both probes connect through ConnectWithin, whose non-blocking sockets let poll() bound
 * each wait. The Wayland probe ends once the socket is connected, while the X one goes on to the
 * protocol's set-up exchange and keeps a successful connection open until the object is destroyed.
 */
#include "start_up.h"

#include <X11/Xauth.h>
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace {

// True where the user named a platform by variable or option; the probes and the platform request
// then both stand aside. Only the option itself is looked for, not the value after it.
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

// An empty result means no request: main() then leaves QT_QPA_PLATFORM as it is. A value comes
// back only for a Wayland session that also has an X display.
QByteArray PlatformToRequest(const StartEnvironment &environment)
{
    if (UserChosePlatform(environment))
        return {};
    const bool wayland = !environment.waylandDisplay.isEmpty()
            || environment.sessionType.compare("wayland", Qt::CaseInsensitive) == 0;
    if (!wayland || environment.display.isEmpty())
        return {};
    // Qt tries the names in order, so X comes first and Wayland is the fallback.
    return QByteArrayLiteral("xcb;wayland");
}

// Wayland goes first where both variables are set, and main() then probes X as well. The session
// type plays no part here: type "wayland" with only DISPLAY set gives ProbeX11, though
// PlatformToRequest still answers "xcb;wayland" for it.
DisplayCheck DisplayToCheck(const StartEnvironment &environment)
{
    // Another platform (offscreen, vnc...) has its own ways.
    if (UserChosePlatform(environment))
        return DisplayCheck::LeaveToQt;
    if (!environment.waylandDisplay.isEmpty())
        return DisplayCheck::ProbeWayland;
    if (!environment.display.isEmpty())
        return DisplayCheck::ProbeX11;
    return DisplayCheck::NoDisplay;
}

// Works out the check again from the environment, so it must get the same one the probes were run
// with. At most one of the two results is filled: a platform or a failure. Both empty means start
// and leave the choice to Qt.
StartDecision DecideStart(const StartEnvironment &environment, Reach wayland, Reach x11,
                          int waitSeconds)
{
    const QByteArray seconds = QByteArray::number(waitSeconds);
    // Built ahead of the switch but used only where X is the sole display; Silent gets its own
    // text because a stopped server needs another remedy than a missing one.
    const QByteArray x11Failure = x11 == Reach::Silent
            ? "sunrise-sunset: the X display \"" + environment.display
                    + "\" (DISPLAY) took the connection but did not answer within " + seconds
                    + " s; is its X server stopped?\n"
            : "sunrise-sunset: cannot connect to the X display \"" + environment.display
                    + "\" (DISPLAY); run it in a graphical session.\n";
    switch (DisplayToCheck(environment)) {
    case DisplayCheck::LeaveToQt:
        return { PlatformToRequest(environment), {} };
    case DisplayCheck::NoDisplay:
        return { {},
                 "sunrise-sunset: no display to open the window on (neither DISPLAY nor "
                 "WAYLAND_DISPLAY is set); run it in a graphical session.\n" };
    case DisplayCheck::ProbeX11:
        if (x11 != Reach::Answers)
            return { {}, x11Failure };
        return { PlatformToRequest(environment), {} };
    case DisplayCheck::ProbeWayland:
        break;
    }
    const bool waylandAnswers = wayland == Reach::Answers, x11Answers = x11 == Reach::Answers;
    if (waylandAnswers && x11Answers)
        return { PlatformToRequest(environment), {} };
    // Named outright, since with a dead X display in DISPLAY PlatformToRequest would still put xcb
    // first.
    if (waylandAnswers)
        return { QByteArrayLiteral("wayland"), {} };
    if (x11Answers)
        return { QByteArrayLiteral("xcb"), {} };
    const QByteArray waylandName
            = "the Wayland display \"" + environment.waylandDisplay + "\" (WAYLAND_DISPLAY)";
    // With Wayland being probed, main() leaves X untried only when DISPLAY is empty, so there is
    // no X display to name.
    if (x11 == Reach::Untried)
        return { {},
                 "sunrise-sunset: no compositor answers at " + waylandName
                         + "; run it in a graphical session.\n" };
    return { {},
             "sunrise-sunset: neither " + waylandName + " nor the X display \""
                     + environment.display
                     + "\" (DISPLAY) answers; run it in a graphical "
                       "session.\n" };
}

namespace {

// Closes a descriptor at the end of its scope unless released.
struct Descriptor
{
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            close(fd);
    }
    // Hands the descriptor to the caller and leaves -1 behind, so the destructor closes nothing.
    int release() { return std::exchange(fd, -1); }
};

// poll() for `events` on fd for at most `wait`; a signal ends no wait early
// more than a few times. The wait is a length of time, read by the kernel.
bool Ready(int fd, short events, std::chrono::milliseconds wait)
{
    pollfd watched { fd, events, 0 };
    // Each new try after a signal starts the full wait again.
    for (int tries = 0; tries < 4; ++tries) {
        const int ready = poll(&watched, 1, int(wait.count()));
        // Errors and hang-ups also count as ready, so true means only that there is something to
        // learn; callers find out what with getsockopt(), send() or recv().
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
    return false;
}

// A stream socket connected to address within `wait`, or -1 with `reach`
// saying why (Refused or Silent).
int ConnectWithin(const sockaddr *address, socklen_t length, std::chrono::milliseconds wait,
                  Reach &reach)
{
    // Set for the early returns below, and left so on success too: callers must judge success by
    // the descriptor, not by reach.
    reach = Reach::Refused;
    // Non-blocking, so that connect() returns at once and Ready() does the waiting. The socket
    // stays so after release, which is why the set-up exchange has to handle EAGAIN.
    Descriptor socket { ::socket(address->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC,
                                 0) };
    if (socket.fd < 0)
        return -1;
    if (connect(socket.fd, address, length) == 0)
        return socket.release();
    if (errno == EAGAIN) {
        reach = Reach::Silent; // a local listener whose queue is full: not taking any
        return -1;
    }
    if (errno != EINPROGRESS)
        return -1;
    if (!Ready(socket.fd, POLLOUT, wait)) {
        reach = Reach::Silent;
        return -1;
    }
    // Writable means only that the attempt has ended; SO_ERROR tells whether it ended in a
    // connection.
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(socket.fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
        return -1;
    return socket.release();
}

// A local (Unix-domain) socket at path, in Linux's abstract namespace where
// `abstract`.
int ConnectLocal(const std::string &path, bool abstract, std::chrono::milliseconds wait,
                 Reach &reach)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // An abstract name starts with a zero byte, already there from the zeroed address, so the path
    // is copied in one place further on.
    const std::size_t offset = abstract ? 1 : 0;
    // Keeps one byte spare for a file path's closing zero: with Linux's 108-byte sun_path, a file
    // path may have 107 characters and an abstract name 106.
    if (path.empty() || path.size() + offset >= sizeof address.sun_path) {
        reach = Reach::Refused;
        return -1;
    }
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    // A file path counts its closing zero; an abstract name must not, as each byte counted is part
    // of the name. For the 17 characters of "/tmp/.X11-unix/X0" both come to 20 on Linux: 2 + 17 +
    // 1.
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size()
                                  + (abstract ? 0 : 1));
    return ConnectWithin(reinterpret_cast<const sockaddr *>(&address), length, wait, reach);
}

// A DISPLAY value read: "[unix]:N[.S]", "host:N[.S]", "tcp/host:N",
// "[v6]:N", or a socket's path "/path/name[:N[.S]]".
struct DisplayName
{
    bool local = false;
    std::string host; // TCP's host, or the socket's path where it begins with "/"
    std::string number; // decimal digits
    bool valid = false;
};

// Splits at the last colon, so an IPv6 host keeps its own. "localhost:10.0" gives host "localhost"
// and number "10"; the screen after the dot is dropped. Check valid before the other members, as
// number may be filled in a name that was turned down.
DisplayName ReadDisplay(const std::string &display)
{
    DisplayName name;
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos) {
        // A socket's path alone. (Made whole: GCC 12 at -O2 takes an assignment
        // of "0" to the member for an overlapping memcpy and warns.)
        if (!display.empty() && display.front() == '/')
            return DisplayName { false, display, std::string(1, '0'), true };
        return name;
    }
    std::string host = display.substr(0, colon);
    const std::string rest = display.substr(colon + 1);
    const std::size_t digits = std::min(rest.find('.'), rest.size());
    name.number = rest.substr(0, digits);
    // Five digits at most also keep std::stoi in ConnectDisplay from overflowing.
    if (name.number.empty() || name.number.size() > 5
        || !std::all_of(name.number.begin(), name.number.end(),
                        [](char ch) { return ch >= '0' && ch <= '9'; }))
        return name;
    if (!host.empty() && host.back() == ':')
        return name; // DECnet's "host::N", not spoken here
    if (host.compare(0, 4, "tcp/") == 0)
        host.erase(0, 4);
    else if (host.compare(0, 5, "unix/") == 0)
        host.erase(0, 5);
    // The brackets only set an IPv6 address apart from the display number; getaddrinfo() takes it
    // without them.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    name.local = host.empty() || host == "unix";
    name.host = name.local ? std::string() : host;
    name.valid = true;
    return name;
}

// X11/X.h's address families, whose header's macros (None, Success...)
// would clash with Qt's names.
constexpr unsigned short kFamilyInternet = 0, kFamilyInternet6 = 6;

// The connection's socket, and the address family and address its
// authorisation is filed under in XAUTHORITY (as libxcb files them).
struct Connected
{
    int fd = -1;
    unsigned short family = FamilyLocal;
    std::string address; // this computer's name for a local connection
};

// Empty on failure. One byte is held back from gethostname(), so the name ends in a zero even if
// cut short.
std::string HostName()
{
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

// Returns fd -1 where nothing connected, with the reason in reach. A name that begins with "/" is
// a socket's path and is filed as local too.
Connected ConnectDisplay(const DisplayName &name, std::chrono::milliseconds wait, Reach &reach)
{
    Connected connected;
    reach = Reach::Refused;
    if (name.local || (!name.host.empty() && name.host.front() == '/')) {
        connected.address = HostName();
        if (!name.local) {
            connected.fd = ConnectLocal(name.host, false, wait, reach);
            return connected;
        }
        const std::string path = "/tmp/.X11-unix/X" + name.number;
        connected.fd = ConnectLocal(path, true, wait, reach);
        // Silent means a listener is there but takes no connection, so the socket file is tried
        // only after a refusal.
        if (connected.fd < 0 && reach != Reach::Silent)
            connected.fd = ConnectLocal(path, false, wait, reach);
        return connected;
    }
    addrinfo hints {};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    // X display N listens on TCP port 6000 + N: number "10" gives 6010.
    const std::string port = std::to_string(6000 + std::stoi(name.number));
    if (getaddrinfo(name.host.c_str(), port.c_str(), &hints, &found) != 0)
        return connected;
    // Takes the first address that connects. Each gets the full wait, and reach tells of the last
    // one tried.
    for (const addrinfo *at = found; at && connected.fd < 0; at = at->ai_next) {
        connected.fd = ConnectWithin(at->ai_addr, at->ai_addrlen, wait, reach);
        if (connected.fd < 0)
            continue;
        if (at->ai_family == AF_INET) {
            const auto *v4 = reinterpret_cast<const sockaddr_in *>(at->ai_addr);
            const auto *bytes = reinterpret_cast<const char *>(&v4->sin_addr);
            // The address is in network order, so its first byte in memory is the first number of
            // the dotted form, whatever the machine's byte order.
            if (bytes[0] == 127) {
                connected.address = HostName(); // the loopback is filed as local
            } else {
                connected.family = kFamilyInternet;
                // The four raw bytes, not text: authorisation entries hold them in this form.
                connected.address.assign(bytes, 4);
            }
        } else if (at->ai_family == AF_INET6) {
            const auto *v6 = reinterpret_cast<const sockaddr_in6 *>(at->ai_addr);
            const auto *bytes = reinterpret_cast<const char *>(&v6->sin6_addr);
            if (IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr)) {
                connected.address = HostName();
            } else if (IN6_IS_ADDR_V4MAPPED(&v6->sin6_addr)) {
                connected.family = kFamilyInternet;
                // An IPv4 address carried in IPv6 sits in the last 4 of the 16 bytes and is filed
                // as plain IPv4.
                connected.address.assign(bytes + 12, 4);
            } else {
                connected.family = kFamilyInternet6;
                connected.address.assign(bytes, 16);
            }
        }
    }
    freeaddrinfo(found);
    return connected;
}

// The X protocol's set-up request (version 11.0) in this computer's byte
// order, with the authorisation's name and data, each padded to 4 bytes.
std::string SetupRequest(const std::string &authName, const std::string &authData)
{
    // The outer remainder turns 4 into 0 for lengths that already fit: 18 needs 2 bytes, 16 needs
    // none.
    const auto pad = [](std::size_t n) { return (4 - n % 4) % 4; };
    std::string request(12, '\0');
    const std::uint16_t one = 1;
    // The byte at the lowest address of a 16-bit 1 is 1 on a little-endian machine ("l") and 0 on
    // a big-endian one ("B").
    char first;
    std::memcpy(&first, &one, 1);
    request[0] = first ? 'l' : 'B';
    const std::uint16_t fields[]
            = { 11, 0, std::uint16_t(authName.size()), std::uint16_t(authData.size()) };
    // Bytes 2 to 9 of the 12-byte head; byte 1 and the last two stay zero as unused. An
    // 18-character name with 16 bytes of data makes 12 + 20 + 16 = 48 bytes in all.
    std::memcpy(request.data() + 2, fields, sizeof fields);
    request += authName + std::string(pad(authName.size()), '\0');
    request += authData + std::string(pad(authData.size()), '\0');
    return request;
}

} // namespace

X11Connection::X11Connection(const QByteArray &display, std::chrono::milliseconds wait)
{
    const DisplayName name = ReadDisplay(display.toStdString());
    if (!name.valid)
        return;
    Reach reach = Reach::Refused;
    Connected connected = ConnectDisplay(name, wait, reach);
    // Owns the socket through the exchange, so each early return below closes it.
    Descriptor held { connected.fd };
    reached = reach;
    if (held.fd < 0)
        return;
    // Connected, but not yet accepted: a return below that sets no other state counts as refused.
    reached = State::Refused;

    std::string authName, authData;
    char cookieName[] = "MIT-MAGIC-COOKIE-1";
    char *types[] = { cookieName };
    const int typeLengths[] = { int(sizeof cookieName - 1) };
    // Null where no entry fits this address and display number. The request then goes out with
    // empty authorisation, and the server decides.
    if (Xauth *auth
        = XauGetBestAuthByAddr(connected.family, connected.address.size(), connected.address.data(),
                               name.number.size(), name.number.data(), 1, types, typeLengths)) {
        authName.assign(auth->name, auth->name_length);
        authData.assign(auth->data, auth->data_length);
        XauDisposeAuth(auth);
    }
    const std::string request = SetupRequest(authName, authData);
    std::size_t sent = 0;
    while (sent < request.size()) {
        // MSG_NOSIGNAL makes a connection closed by the server an error here, not a SIGPIPE that
        // would end the program.
        const ssize_t wrote
                = send(held.fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (wrote > 0) {
            sent += std::size_t(wrote);
        } else if (wrote < 0 && errno == EAGAIN && Ready(held.fd, POLLOUT, wait)) {
            continue;
        } else {
            reached = wrote < 0 && errno == EAGAIN ? State::Silent : State::Refused;
            return;
        }
    }
    // The reply's first 8 bytes: its status (1 for success) and lengths. A
    // server that sends them a byte at a time gets the wait for each.
    unsigned char reply[8];
    std::size_t got = 0;
    while (got < sizeof reply) {
        if (!Ready(held.fd, POLLIN, wait)) {
            reached = State::Silent;
            return;
        }
        const ssize_t read = recv(held.fd, reply + got, sizeof reply - got, 0);
        // EAGAIN and EINTR only lead back to another wait; 0 means the server closed the
        // connection.
        if (read <= 0 && !(read < 0 && (errno == EAGAIN || errno == EINTR)))
            return; // closed, or an error: refused
        if (read > 0)
            got += std::size_t(read);
    }
    // Any status but 1 is a refusal, including the one that asks for further authentication. The
    // rest of the reply is left unread.
    reached = reply[0] == 1 ? State::Answers : State::Refused;
    // Kept open past the constructor; main() lets go of it only once QApplication exists.
    if (reached == State::Answers)
        socket = held.release();
}

X11Connection::~X11Connection()
{
    if (socket >= 0)
        close(socket);
}

// A connection to the socket is enough for Answers; nothing is sent, and the socket is closed on
// return.
Reach WaylandAnswers(const StartEnvironment &environment, std::chrono::milliseconds wait)
{
    const std::string name = environment.waylandDisplay.toStdString();
    if (name.empty())
        return Reach::Untried;
    std::string path = name;
    // A name that begins with "/" is used as it is; "wayland-0" is looked for inside
    // XDG_RUNTIME_DIR.
    if (name.front() != '/') {
        if (environment.runtimeDir.isEmpty())
            return Reach::Refused; // Qt finds no socket without it
        path = environment.runtimeDir.toStdString() + '/' + name;
    }
    Reach reach = Reach::Refused;
    Descriptor connected { ConnectLocal(path, false, wait, reach) };
    // The descriptor decides, since reach still says Refused after a successful connection.
    return connected.fd >= 0 ? Reach::Answers : reach;
}
