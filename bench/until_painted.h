// Start-up measurement: runs the event loop until `window` has been painted
// once, then ends with status 0.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

inline int RunUntilPainted(QWidget &window)
{
    struct Filter : QObject
    {
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            return false;
        }
    } filter;
    window.installEventFilter(&filter);
    window.show();
    return QApplication::exec();
}
