// The baseline: a bare Qt dialog with as many labels, boxes and buttons as
// Form1, ending once it is painted.
#include "until_painted.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QDialog window;
    for (int i = 0; i < 10; ++i) {
        (new QLabel(QStringLiteral("Label"), &window))->setGeometry(8, 8 + 24 * i, 60, 17);
        (new QLineEdit(QStringLiteral("1"), &window))->setGeometry(80, 8 + 24 * i, 60, 22);
    }
    (new QPushButton(QStringLiteral("&Calculate"), &window))->setGeometry(160, 8, 100, 25);
    (new QPushButton(QStringLiteral("&Exit"), &window))->setGeometry(160, 40, 100, 25);
    window.setFixedSize(545, 250);
    return RunUntilPainted(window);
}
