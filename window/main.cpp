#include "form1.h"
#include "x11_hints.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    StartEnvironment environment { qgetenv("QT_QPA_PLATFORM"),
                                   qgetenv("WAYLAND_DISPLAY"),
                                   qgetenv("XDG_SESSION_TYPE"),
                                   qgetenv("DISPLAY"),
                                   {} };
    for (int i = 0; i < argc; ++i)
        environment.arguments.append(QByteArray(argv[i]));
    const QByteArray platform = PlatformToRequest(environment);
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);

    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("sunrise-sunset"));

    Form1 window;
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
