// The window's heap over many presses of Calculate: every fourth press with
// Year "40000", whose overflow message box is closed as soon as it opens.
// Prints the heap in use (glibc's mallinfo2: bytes allocated and not freed)
// and the resident set after the first `warm` presses and after all of them,
// and what was added in between. Driven with Qt Test on any QPA platform
// (offscreen in bench/memory.sh).
//
// With "typing", each press follows two keys typed into Lat (a digit and
// Backspace), as a user edits between presses. With "pasting", each press
// follows Ctrl+A and Ctrl+V in Lat, pasting a text of 30,000 characters (a
// different one each time, a latitude of 5) over the one there: the undo
// history's bound.
//
// usage: memory_driver [PRESSES [WARM [typing|pasting]]]     (default 10000 500)
#include "form1.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <malloc.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace {

struct Memory
{
    std::size_t heapBytes; // in use: allocated and not yet freed
    std::size_t residentBytes;
};

Memory Measure()
{
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    std::size_t pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return { info.uordblks + info.hblkhd, resident * std::size_t(sysconf(_SC_PAGESIZE)) };
}

int Argument(int argc, char *argv[], int index, int fallback)
{
    if (argc <= index)
        return fallback;
    int value = fallback;
    std::from_chars(argv[index], argv[index] + std::strlen(argv[index]), value);
    return value;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int presses = Argument(argc, argv, 1, 10000);
    const int warm = std::min(presses, Argument(argc, argv, 2, 500));
    Form1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("the window was not shown");
    auto *calculate = form.findChild<QPushButton *>(QStringLiteral("Command1"));
    auto *year = form.findChild<QLineEdit *>(QStringLiteral("txtYear"));
    auto *lat = form.findChild<QLineEdit *>(QStringLiteral("txtLat"));
    if (!calculate || !year || !lat)
        qFatal("Command1, txtYear or txtLat not found");
    const bool typing = argc > 3 && std::strcmp(argv[3], "typing") == 0;
    const bool pasting = argc > 3 && std::strcmp(argv[3], "pasting") == 0;
    if (typing || pasting) {
        lat->setFocus();
        lat->end(false);
    }

    int messages = 0;
    Memory atWarm {};
    for (int press = 0; press < presses; ++press) {
        if (press == warm)
            atWarm = Measure();
        const bool overflow = press % 4 == 3;
        year->setText(overflow ? QStringLiteral("40000") : QStringLiteral("1999"));
        if (typing) {
            QTest::keyClick(lat, Qt::Key_5);
            QTest::keyClick(lat, Qt::Key_Backspace);
        }
        if (pasting) {
            // A latitude of 30,000 characters that reads as 5.
            QGuiApplication::clipboard()->setText(QStringLiteral("5.")
                                                  + QString(29998, QChar(u'0' + press % 10)));
            QTest::keyClick(lat, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(lat, Qt::Key_V, Qt::ControlModifier);
        }
        if (overflow)
            // Runs in the message box's own event loop.
            QTimer::singleShot(0, &form, [&messages] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    ++messages;
                    box->accept();
                }
            });
        calculate->click();
        QCoreApplication::processEvents();
    }
    const Memory atEnd = Measure();
    std::printf("presses %d%s, overflow messages %d\n", presses,
                typing            ? " after two keys typed each"
                        : pasting ? " after a paste of 30,000 characters each"
                                  : "",
                messages);
    std::printf("after %d presses: heap %zu B, resident %zu B\n", warm, atWarm.heapBytes,
                atWarm.residentBytes);
    std::printf("after %d presses: heap %zu B, resident %zu B\n", presses, atEnd.heapBytes,
                atEnd.residentBytes);
    std::printf("added after the first %d: heap %lld B (%.3f kB a press), resident %lld B\n", warm,
                static_cast<long long>(atEnd.heapBytes) - static_cast<long long>(atWarm.heapBytes),
                (double(atEnd.heapBytes) - double(atWarm.heapBytes)) / 1024.0
                        / std::max(1, presses - warm),
                static_cast<long long>(atEnd.residentBytes)
                        - static_cast<long long>(atWarm.residentBytes));
    return messages == presses / 4 ? 0 : 1;
}
