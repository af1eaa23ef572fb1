// The baseline: a bare Qt dialog with the labels, boxes and buttons of Form1
// but none of its own code, ending once it is painted.
#include "calculate.h"
#include "until_painted.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QDialog window;
    int top = 8;
    for (const Form1Logic::FieldInfo &info : Form1Logic::kFields) {
        (new QLabel(QString::fromUtf8(info.caption), &window))->setGeometry(8, top, 60, 17);
        (new QLineEdit(QString::fromUtf8(info.initialText), &window))->setGeometry(80, top, 60, 22);
        top += 24;
    }
    (new QPushButton(QStringLiteral("&Calculate"), &window))->setGeometry(160, 8, 100, 25);
    (new QPushButton(QStringLiteral("&Exit"), &window))->setGeometry(160, 40, 100, 25);
    window.setFixedSize(545, 250);
    return RunUntilPainted(window);
}
