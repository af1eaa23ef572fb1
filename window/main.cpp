#include "form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("sunrise-sunset"));

    Form1 window;
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
