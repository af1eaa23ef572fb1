#include "form1.h"

#include "box_accessible.h"
#include "contrast.h"
#include "control_help.h"
#include "fill.h"
#include "messages.h"
#include "place_completion.h"
#include "place_lines.h"
#include "result_notes.h"
#include "writing.h"
#include "x11_hints.h"
#include "zone_help.h"
#include "zones.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPalette>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>

using Form1Logic::Field;

namespace {
void announce(QWidget *window, const QString &text, const QString &details);

} // namespace

Form1::Form1(QWidget *parent) : QDialog(parent)
{
    // Before the first box exists: its accessible interface is made once.
    static const bool boxesAccessible = (QAccessible::installFactory(BoxAccessibleFactory), true);
    Q_UNUSED(boxesAccessible);
    setupUi(this);
    for (const Form1Logic::FieldInfo &info : Form1Logic::kFields) {
        QLineEdit *found = findChild<QLineEdit *>(QLatin1String(info.objectName));
        if (!found)
            qFatal("Form1: form1.ui has no box named %s", info.objectName);
        boxes[static_cast<int>(info.field)] = found;
        setHelp(found, Sentences::FieldHelp(info.field));
        found->installEventFilter(this);
    }
    setHelp(Command1, Sentences::CalculateHelp());
    setHelp(Command2, Sentences::ExitHelp());
    for (QWidget *button : { Command1, Command2 })
        button->installEventFilter(this);
    // The TZone help tells the computer's own offset on the date being typed.
    for (QLineEdit *date : { txtDay, txtMonth, txtYear })
        connect(date, &QLineEdit::textChanged, this, &Form1::showZoneHint);
    showZoneHint();
    // A place's name in Lat or Lon offers a list; choosing fills the place in.
    placeLists = new PlaceCompletion(this, { txtLat, txtLon });
    connect(placeLists, &PlaceCompletion::chosen, this, &Form1::fillPlace);
    connect(placeLists, &PlaceCompletion::announced, this,
            [this](const QString &text) { announce(this, text, {}); });
    for (QLineEdit *place : { txtLat, txtLon })
        connect(place, &QLineEdit::textEdited, this, [this] {
            if (placeZone) {
                placeZone.reset();
                showZoneHint();
            }
        });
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

namespace {

// Qt 6.4's AT-SPI bridge sends a changed name or description without the new
// text, so Orca cannot speak it, and Orca reads the changed text of a box
// only where the focus is. What it does speak, wherever the focus is, is a
// notification that appears: one of no size tells the new results.
const QLatin1String kResultsNotice("resultsNotice");

QAccessibleInterface *resultsNoticeAccessible(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && widget->objectName() == kResultsNotice)
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

void announce(QWidget *window, const QString &text, const QString &details)
{
    auto *notice = window->findChild<QWidget *>(kResultsNotice, Qt::FindDirectChildrenOnly);
    if (!notice) {
        static const bool installed = (QAccessible::installFactory(resultsNoticeAccessible), true);
        Q_UNUSED(installed);
        notice = new QWidget(window);
        notice->setObjectName(kResultsNotice);
        notice->setGeometry(0, 0, 0, 0);
    }
    notice->hide();
    notice->setAccessibleName(text);
    notice->setAccessibleDescription(details);
    notice->show(); // appearing is what is announced
}

} // namespace

void Form1::Command1_Click()
{
    try {
        const Form1Logic::Report report = Form1Logic::Calculate(*this);
        showResult(Field::txtResult, report);
        showResult(Field::txtResult1, report);
        const Sentences::Announcement said = Sentences::ResultsAnnouncement(report, *this);
        announce(this, said.text, said.details);
    } catch (const Module1::OverflowError &error) {
        QMessageBox::warning(this, windowTitle(), Sentences::OverflowMessage(error, *this));
        // Without a window manager nobody hands the focus back, and access
        // keys work only in the active window.
        activateWindow();
    }
}

// The text colour of a time that is no real event: the palette's text colour
// moved toward the box's background as far as it keeps the 4.5:1 contrast of
// WCAG AA with it, so that it reads as grey, and stays legible, in a light
// palette and a dark one alike.
static QColor SetApartColour(const QPalette &palette)
{
    const QColor text = palette.color(QPalette::Text).toRgb();
    const QColor base = palette.color(QPalette::Base).toRgb();
    const auto mix
            = [](int from, int to, int percent) { return from + (to - from) * percent / 100; };
    QColor chosen = text;
    for (int percent = 1; percent < 100; ++percent) {
        const QColor grey(mix(text.red(), base.red(), percent),
                          mix(text.green(), base.green(), percent),
                          mix(text.blue(), base.blue(), percent));
        if (ContrastRatio(grey, base) < 4.5)
            break;
        chosen = grey;
    }
    return chosen;
}

// A time that is no real sunrise or sunset is set apart in grey italics; the
// help says why, and gives the day length and the clock time and day of a
// time outside 0..24 h.
void Form1::showResult(Field result, const Form1Logic::Report &report)
{
    QLineEdit *box = this->box(result);
    setHelp(box, Sentences::ResultHelp(report, result));

    const Form1Logic::EventReport &event
            = result == Field::txtResult ? report.sunrise : report.sunset;
    const bool noEvent = event.kind != Module1::SunEventKind::Crossing;
    QFont font = box->font();
    font.setItalic(noEvent);
    box->setFont(font);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Text,
                     noEvent ? SetApartColour(palette()) : palette().color(QPalette::Text));
    box->setPalette(colours);
}

// The day number of the typed date, or nullopt where it does not fit
// (Calculate will say why).
static std::optional<double> TypedDate(const Form1Logic::Fields &fields)
{
    try {
        return Form1Logic::TypedDayNumber(fields);
    } catch (const Module1::OverflowError &) {
        return std::nullopt;
    }
}

void Form1::showZoneHint()
{
    setHelp(txtTzone,
            Sentences::TzoneHelp(
                    placeZone.value_or(Places::ZoneOwner { Places::SystemZoneId(), "" }),
                    TypedDate(*this)));
}

// Lat, Lon and TZone of the chosen place, TZone on the typed date; nothing
// is computed until Calculate.
void Form1::fillPlace(const Places::Place &place)
{
    const Places::PlaceFill fill = Places::FillFor(place, TypedDate(*this));
    setText(Field::txtLat, fill.latitude);
    setText(Field::txtLon, fill.longitude);
    if (!fill.tzone.empty()) {
        setText(Field::txtTzone, fill.tzone);
        placeZone = Places::ZoneOwner { place.zoneId, place.name };
    } else {
        placeZone.reset();
    }
    showZoneHint();
    announce(this, Sentences::FillAnnouncement(place, fill), {});
}

// What the mouse pointer shows, what Shift+F1 (What's This) shows and what a
// screen reader reads are the same, shown in lines of a readable width.
void Form1::setHelp(QWidget *control, const QString &help)
{
    const QString shown = Sentences::Wrapped(help);
    control->setToolTip(shown);
    control->setWhatsThis(shown);
    control->setAccessibleDescription(help);
}

// A control reached by Tab or Shift+Tab shows its tooltip, so that its help
// and notes need no mouse, until the next key other than a modifier. It is
// shown once the focus events are through, since Qt hides a tooltip at any
// change of focus.
bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    auto *control = qobject_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (control && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason))
            QTimer::singleShot(0, control, [control] {
                if (control->hasFocus())
                    QToolTip::showText(control->mapToGlobal(QPoint(0, control->height())),
                                       control->toolTip(), control);
            });
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key < Qt::Key_Shift || key > Qt::Key_ScrollLock)
            QToolTip::hideText();
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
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
    return boxes[static_cast<int>(field)];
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
