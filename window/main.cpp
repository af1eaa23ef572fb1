#include "form1.h"
#include "translations.h"
#include "x11_hints.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

int main(int argc, char *argv[])
{
    StartEnvironment environment { qgetenv("QT_QPA_PLATFORM"),
                                   qgetenv("WAYLAND_DISPLAY"),
                                   qgetenv("XDG_SESSION_TYPE"),
                                   qgetenv("DISPLAY"),
                                   {} };
    for (int i = 0; i < argc; ++i)
        environment.arguments.append(QByteArray(argv[i]));
    // Without a display Qt would end the program through abort(), after
    // lines of its own; one line says what is missing instead.
    std::optional<X11Connection> probe;
    switch (DisplayToCheck(environment)) {
    case DisplayCheck::NoDisplay:
        std::fputs("sunrise-sunset: no display to open the window on (neither DISPLAY nor "
                   "WAYLAND_DISPLAY is set); run it in a graphical session.\n",
                   stderr);
        return EXIT_FAILURE;
    case DisplayCheck::ProbeX11: {
        constexpr std::chrono::seconds wait(5);
        probe.emplace(environment.display, wait);
        const X11Connection::State state = probe->state();
        if (state == X11Connection::State::Refused) {
            const QByteArray message = "sunrise-sunset: cannot connect to the X display \""
                    + environment.display + "\" (DISPLAY); run it in a graphical session.\n";
            std::fputs(message.constData(), stderr);
            return EXIT_FAILURE;
        }
        if (state == X11Connection::State::Silent) {
            const QByteArray message = "sunrise-sunset: the X display \"" + environment.display
                    + "\" (DISPLAY) took the connection but did not answer within 5 s; is its X "
                      "server stopped?\n";
            std::fputs(message.constData(), stderr);
            return EXIT_FAILURE;
        }
        break;
    }
    case DisplayCheck::LeaveToQt:
        break;
    }

    const QByteArray platform = PlatformToRequest(environment);
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);

    QApplication app(argc, argv);
    probe.reset(); // the application holds its own connection now
    QGuiApplication::setDesktopFileName(QStringLiteral("sunrise-sunset"));
    InstallTranslations(app, TranslationsFolder()); // for as long as the program runs

    Form1 window;
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
