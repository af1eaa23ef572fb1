#include "form1.h"

#include "x11_hints.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPalette>
#include <QStyle>

#include <algorithm>
#include <cmath>

using Form1Logic::Field;

Form1::Form1(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/sunrise-sunset-32.png"));
    icon.addFile(QStringLiteral(":/icons/sunrise-sunset-16.png"));
    setWindowIcon(icon);
    // A fixed frame with a caption and no window menu or buttons. An ordinary
    // top-level window, not Qt::Dialog: mutter shows a dialog in the task bar
    // whatever it asks.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    scaleToFont();

    Command1->setDefault(true); // Enter in any box presses Calculate
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);

    RequestDialogFrame(this);
}

std::string Form1::text(Field field) const
{
    return box(field)->text().toStdString();
}

void Form1::setText(Field field, const std::string &text)
{
    box(field)->setText(QString::fromStdString(text));
}

void Form1::Command1_Click()
{
    try {
        const Form1Logic::Report report = Form1Logic::Calculate(*this);
        showEventNote(txtResult, report.sunrise, true);
        showEventNote(txtResult1, report.sunset, false);
    } catch (const Module1::OverflowError &error) {
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(error.what()));
        // Without a window manager nobody hands the focus back, and access
        // keys work only in the active window.
        activateWindow();
    }
}

// A time that is no real sunrise or sunset is set apart in grey italics; a
// tooltip and the accessible description say why, and give the clock time
// and day of a time outside 0..24 h.
void Form1::showEventNote(QLineEdit *box, const Form1Logic::EventReport &event, bool sunrise)
{
    const QString note = QString::fromStdString(Form1Logic::EventNote(event, sunrise));
    box->setToolTip(note);
    box->setAccessibleDescription(note);

    const bool noEvent = event.kind != Module1::SunEventKind::Crossing;
    QFont font = box->font();
    font.setItalic(noEvent);
    box->setFont(font);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Text,
                     noEvent ? palette().color(QPalette::PlaceholderText)
                             : palette().color(QPalette::Text));
    box->setPalette(colours);
}

void Form1::Command2_Click()
{
    QCoreApplication::exit(0);
}

void Form1::closeEvent(QCloseEvent *event)
{
    // Only a window manager can close it (there is no close button): end as Exit does.
    event->accept();
    Command2_Click();
}

void Form1::keyPressEvent(QKeyEvent *event)
{
    // Escape would close a dialog; this one ends only through Exit.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QLineEdit *Form1::box(Field field) const
{
    switch (field) {
    case Field::txtDay:
        return txtDay;
    case Field::txtMonth:
        return txtMonth;
    case Field::txtYear:
        return txtYear;
    case Field::txtDJ2000:
        return txtDJ2000;
    case Field::txtLat:
        return txtLat;
    case Field::txtLon:
        return txtLon;
    case Field::txtTzone:
        return txtTzone;
    case Field::txtAlt:
        return txtAlt;
    case Field::txtResult:
        return txtResult;
    case Field::txtResult1:
        return txtResult1;
    }
    Q_UNREACHABLE();
}

// The form is laid out at 15 twips per pixel, which suits only a small font.
// Every control grows by one factor, the least at which each caption and
// initial text fits in the current font, so the proportions stay.
void Form1::scaleToFont()
{
    const QList<QWidget *> controls = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    double scale = 1;
    for (const QWidget *control : controls) {
        QSize needed = control->minimumSizeHint();
        if (const auto *edit = qobject_cast<const QLineEdit *>(control)) {
            // Text, the box's inner margins (2 px a side), the frame, the cursor.
            const int frame
                    = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
            needed.setWidth(edit->fontMetrics().horizontalAdvance(edit->text()) + 2 * (2 + frame)
                            + 1);
        }
        const QRect at = control->geometry();
        scale = std::max({ scale, double(needed.width()) / at.width(),
                           double(needed.height()) / at.height() });
    }

    // Edges are scaled, not sizes, so that aligned controls stay aligned.
    const auto scaled = [scale](int pixels) { return int(std::lround(pixels * scale)); };
    for (QWidget *control : controls) {
        const QRect at = control->geometry();
        control->setGeometry(
                QRect(QPoint(scaled(at.left()), scaled(at.top())),
                      QPoint(scaled(at.right() + 1) - 1, scaled(at.bottom() + 1) - 1)));
    }
    setFixedSize(scaled(width()), scaled(height()));
}
