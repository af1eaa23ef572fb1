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
                                   {},
                                   qgetenv("XDG_RUNTIME_DIR") };
    for (int i = 0; i < argc; ++i)
        environment.arguments.append(QByteArray(argv[i]));
    // Without a display Qt would end the program through abort(), after
    // lines of its own; one line says what is missing instead. Each display
    // is tried without a thread, each step of it waited for at most 5 s.
    constexpr int kWaitSeconds = 5;
    constexpr std::chrono::seconds wait(kWaitSeconds);
    std::optional<X11Connection> probe;
    Reach wayland = Reach::Untried, x11 = Reach::Untried;
    const DisplayCheck check = DisplayToCheck(environment);
    if (check == DisplayCheck::ProbeWayland)
        wayland = WaylandAnswers(environment, wait);
    if (check == DisplayCheck::ProbeX11
        || (check == DisplayCheck::ProbeWayland && !environment.display.isEmpty())) {
        probe.emplace(environment.display, wait);
        x11 = probe->state();
    }
    const StartDecision start = DecideStart(environment, wayland, x11, kWaitSeconds);
    if (!start.failure.isEmpty()) {
        std::fputs(start.failure.constData(), stderr);
        return EXIT_FAILURE;
    }
    if (!start.platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", start.platform);

    QApplication app(argc, argv);
    probe.reset(); // the application holds its own connection now
    QGuiApplication::setDesktopFileName(QStringLiteral("sunrise-sunset"));
    InstallTranslations(app, TranslationsFolder()); // for as long as the program runs

    Form1 window;
    window.show();
    EndWhenDestroyedFromOutside(&window);
    window.activateWindow();
    return QApplication::exec();
}
