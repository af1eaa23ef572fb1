#include "form1.h"

#include "altitude_completion.h"
#include "box_accessible.h"
#include "contrast.h"
#include "control_help.h"
#include "conversions.h"
#include "fit_text.h"
#include "messages.h"
#include "place_completion.h"
#include "place_fill.h"
#include "place_lines.h"
#include "result_notes.h"
#include "window_icon.h"
#include "writing.h"
#include "x11_hints.h"
#include "zone_help.h"
#include "zones.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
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
        BoundUndoHistory(found);
    }
    setHelp(Command1, Sentences::CalculateHelp());
    setHelp(Command2, Sentences::ExitHelp());
    for (QWidget *button : { Command1, Command2 })
        button->installEventFilter(this);
    // The TZone help tells the computer's own offset on the date being typed,
    // and TZone follows the date while it holds what choosing a place wrote.
    for (QLineEdit *date : { txtDay, txtMonth, txtYear })
        connect(date, &QLineEdit::textChanged, this, [this] {
            followTypedDate();
            showZoneHint();
        });
    connect(txtTzone, &QLineEdit::textEdited, this, [this] { tzoneFromChoice = false; });
    showZoneHint();
    // A place's name in Lat or Lon offers a list; choosing fills the place in.
    placeLists = new PlaceCompletion(this, { txtLat, txtLon });
    connect(placeLists, &PlaceCompletion::chosen, this, &Form1::fillPlace);
    connect(placeLists, &PlaceCompletion::announced, this,
            [this](const QString &text) { announce(this, text, {}); });
    // A named altitude in Alt offers a list of them too.
    connect(new AltitudeCompletion(txtAlt), &AltitudeCompletion::announced, this,
            [this](const QString &text) { announce(this, text, {}); });
    for (QLineEdit *place : { txtLat, txtLon })
        connect(place, &QLineEdit::textEdited, this, [this] {
            if (chosenPlace) {
                chosenPlace.reset();
                tzoneFromChoice = false;
                showZoneHint();
            }
        });
    setWindowIcon(WindowIcon());
    // A fixed frame with a caption and no window menu or buttons. An ordinary
    // top-level window, not Qt::Dialog: mutter shows a dialog in the task bar
    // whatever it asks.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    bindKeys();
    scaleToFont();
    for (QLineEdit *box : boxes)
        KeepTextWhole(box);
    mirrorForRightToLeft();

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
// notification that appears. It is a window of its own that takes no
// focus, of one pixel in the window's colour at its top left corner: Orca
// says a dialog's name ("Sunrise/Sunset dialog") before every notification
// inside the dialog, and nothing before one that is a top level.
const QLatin1String kResultsNotice("resultsNotice");

class NoticeAccessible : public QAccessibleWidget
{
public:
    explicit NoticeAccessible(QWidget *notice)
        : QAccessibleWidget(notice, QAccessible::Notification)
    {
    }
    // A top level of the application, as its window is (the dialog does not
    // list windows among its children).
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(qApp);
    }
};

QAccessibleInterface *resultsNoticeAccessible(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && widget->objectName() == kResultsNotice)
        return new NoticeAccessible(widget);
    return nullptr;
}

void announce(QWidget *window, const QString &text, const QString &details)
{
    auto *notice = window->findChild<QWidget *>(kResultsNotice, Qt::FindDirectChildrenOnly);
    if (!notice) {
        static const bool installed = (QAccessible::installFactory(resultsNoticeAccessible), true);
        Q_UNUSED(installed);
        notice = new QWidget(window,
                             Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        notice->setObjectName(kResultsNotice);
        notice->setAttribute(Qt::WA_ShowWithoutActivating);
        notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The window's own colour, where its frame meets the client area.
        notice->setPalette(window->palette());
        notice->setBackgroundRole(QPalette::Window);
        notice->setAutoFillBackground(true);
    }
    notice->hide();
    notice->setAccessibleName(text);
    notice->setAccessibleDescription(details);
    notice->setGeometry(QRect(window->mapToGlobal(QPoint(0, 0)), QSize(1, 1)));
    notice->show(); // appearing is what is announced
    // Qt tells of no window of a tooltip's kind that appears.
    QAccessibleEvent appeared(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
}

} // namespace

void Form1::Command1_Click()
{
    try {
        Form1Logic::Report report = Form1Logic::Calculate(*this);
        onPlaceClock(report);
        showResult(Field::txtResult, report);
        showResult(Field::txtResult1, report);
        const Sentences::Announcement said = Sentences::ResultsAnnouncement(report, *this);
        QString text = said.text;
        if (const QString note = tzoneNote(); !note.isEmpty()) {
            for (QLineEdit *result : { txtResult, txtResult1 })
                setHelp(result, result->accessibleDescription() + u'\n' + note);
            text += u' ' + note;
        }
        announce(this, text, said.details);
    } catch (const Module1::OverflowError &error) {
        // One box for every overflow, made on the first: a box made and
        // destroyed each time leaves memory behind (its icon, its layout).
        if (!overflowBox) {
            overflowBox = new QMessageBox(QMessageBox::Warning, windowTitle(), QString(),
                                          QMessageBox::Ok, this);
            overflowBox->setObjectName(QStringLiteral("overflowMessage"));
        }
        overflowBox->setText(Sentences::OverflowMessage(error, *this));
        overflowBox->exec();
        // Without a window manager nobody hands the focus back, and access
        // keys work only in the active window.
        activateWindow();
        focusOverflowField(error);
    }
}

// After the overflow message, the box it names has the focus and its text
// selected, ready to be typed over: the field whose text did not fit, the
// Year or the Month whose date step left 16 bits.
void Form1::focusOverflowField(const Module1::OverflowError &error)
{
    std::optional<Field> named;
    if (const auto *field = dynamic_cast<const Form1Logic::FieldOverflowError *>(&error))
        named = field->field();
    else if (error.step() == Module1::OverflowError::Step::MonthAfter)
        named = Field::txtMonth;
    else if (error.step() == Module1::OverflowError::Step::YearBefore
             || error.step() == Module1::OverflowError::Step::JulianYear)
        named = Field::txtYear;
    if (!named)
        return;
    QLineEdit *const namedBox = box(*named);
    namedBox->setFocus(Qt::OtherFocusReason);
    namedBox->selectAll();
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

// The TZone help: what TZone means, and the line about the chosen place's
// zone, or this computer's, on the typed date.
void Form1::showZoneHint()
{
    setHelp(txtTzone,
            Sentences::TzoneHelp(chosenPlace ? placeOwner()
                                             : Form1Logic::ZoneOwner { Zones::SystemZoneId(), "" },
                                 TypedDate(*this)));
}

// The chosen place as the owner of the zone the TZone help speaks of.
Form1Logic::ZoneOwner Form1::placeOwner() const
{
    return { chosenPlace->zoneId, chosenPlace->name, chosenPlace->longitude };
}

// The chosen place's offset on the typed date, as TZone takes it; nullopt
// where no place is chosen or this computer cannot read its zone.
std::optional<std::string> Form1::placeTzone() const
{
    if (!chosenPlace)
        return std::nullopt;
    const Form1Logic::ZoneFacts zone = Form1Logic::ZoneFactsOn(
            chosenPlace->zoneId, TypedDate(*this), chosenPlace->longitude);
    if (zone.tzone.empty())
        return std::nullopt;
    return zone.tzone;
}

// While TZone holds what choosing the place wrote, a date edit writes the
// place's offset on the new date; a TZone typed by hand stays.
void Form1::followTypedDate()
{
    if (!tzoneFromChoice)
        return;
    if (const std::optional<std::string> tzone = placeTzone();
        tzone && *tzone != text(Field::txtTzone))
        setText(Field::txtTzone, *tzone);
}

// After Calculate: where a place is chosen and TZone, typed by hand, is not
// its zone's offset on the typed date, a note that says so; "" otherwise.
QString Form1::tzoneNote() const
{
    const std::optional<std::string> offset = placeTzone();
    if (!offset)
        return {};
    try {
        const double typed = Form1Logic::ReadNumber(text(Field::txtTzone));
        // TZone texts carry at most 4 decimals: a second is well below their step.
        if (std::abs(typed - Form1Logic::ReadNumber(*offset)) * 3600 < 1)
            return {};
        const std::optional<Zones::CivilDate> date
                = Zones::TypedDateOf(Form1Logic::TypedDayNumber(*this));
        return Sentences::TzoneDiffersNote(*chosenPlace, text(Field::txtTzone), *offset, date);
    } catch (const Module1::OverflowError &) {
        return {}; // Calculate has said why
    }
}

// Where a place is chosen, its zone is read and TZone is its offset on the
// typed date, the notes of a time on another day give that day's clock: its
// offset from the place's zone, as choosing the place on that date would
// write it into TZone.
void Form1::onPlaceClock(Form1Logic::Report &report) const
{
    const std::optional<std::string> offset = placeTzone();
    if (!offset)
        return;
    try {
        const double tz = Form1Logic::ReadNumber(text(Field::txtTzone));
        if (std::abs(tz - Form1Logic::ReadNumber(*offset)) * 3600 >= 1)
            return; // TZone typed by hand: its clock holds for every day
        const Places::Place place = *chosenPlace;
        Form1Logic::OnZoneClock(report, Form1Logic::TypedDayNumber(*this), tz,
                                [place](double dayNumber) -> std::optional<double> {
                                    const Form1Logic::ZoneFacts zone = Form1Logic::ZoneFactsOn(
                                            place.zoneId, dayNumber, place.longitude);
                                    const bool onTheDay
                                            = zone.kind == Form1Logic::ZoneFactKind::OnTheDate
                                            || zone.kind == Form1Logic::ZoneFactKind::BeforeRecords;
                                    if (!onTheDay || zone.tzone.empty())
                                        return std::nullopt;
                                    return Form1Logic::ReadNumber(zone.tzone);
                                });
    } catch (const Module1::OverflowError &) {
        // Calculate read these texts without one.
    }
}

// Lat, Lon and TZone of the chosen place, TZone on the typed date; nothing
// is computed until Calculate. Where the place's zone cannot be read, TZone
// is left as it is and its help says so.
void Form1::fillPlace(const Places::Place &place)
{
    const Form1Logic::PlaceFill fill
            = Form1Logic::FillFor(place.latitude, place.longitude, place.zoneId, TypedDate(*this));
    setText(Field::txtLat, fill.latitude);
    setText(Field::txtLon, fill.longitude);
    chosenPlace = place;
    const bool zoneUnread = fill.zone.tzone.empty();
    tzoneFromChoice = !zoneUnread;
    if (!zoneUnread)
        setText(Field::txtTzone, fill.zone.tzone);
    showZoneHint();
    QString said = Sentences::FillAnnouncement(place, fill);
    if (zoneUnread)
        said += u' ' + Sentences::ZoneLine(placeOwner(), fill.zone);
    announce(this, said, {});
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

// Where the tooltip a Tab shows is asked for: below the control, or above it
// where the tip would open under the mouse pointer. Qt hides a tooltip at any
// Leave event, and a tip that appears under the pointer makes the widget under
// it leave, so such a tip would vanish at once. Qt places the tip 2 px right
// of and 16 px below the point asked for; the tip's size is that of a label
// of the tooltip font with Qt's tooltip margins, within a few pixels.
static QPoint TabTipPoint(const QWidget *control)
{
    constexpr QPoint kQtOffset(2, 16);
    const QString text = control->toolTip();
    const QFontMetrics metrics(QToolTip::font());
    const int margin = 2 * (2 + control->style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth));
    const QSize tip = metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft, text).size()
            + QSize(margin + 2, margin + 1);
    const QPoint below = control->mapToGlobal(QPoint(0, control->height()));
    const QRect belowRect(below + kQtOffset, tip);
    if (!belowRect.adjusted(-2, -2, 2, 2).contains(QCursor::pos()))
        return below;
    return control->mapToGlobal(QPoint(0, 0)) - QPoint(0, tip.height()) - kQtOffset;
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
                    QToolTip::showText(TabTipPoint(control), control->toolTip(), control);
            });
        break;
    }
    case QEvent::FocusOut:
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            UnselectOnLeaving(edit, static_cast<QFocusEvent *>(event));
        break;
    case QEvent::KeyPress: {
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            CountKeyForUndo(edit);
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

// Tab and Shift+Tab: the box they reach has its text selected before the
// focus arrives (see SelectBeforeFocus).
bool Form1::focusNextPrevChild(bool next)
{
    QWidget *const from = focusWidget();
    QWidget *to = from;
    const auto takesTab = [this](const QWidget *w) {
        return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this)
                && w->window() == this;
    };
    if (from) {
        do
            to = next ? to->nextInFocusChain() : to->previousInFocusChain();
        while (to != from && !takesTab(to));
    }
    auto *box = qobject_cast<QLineEdit *>(to);
    if (box && to != from)
        SelectBeforeFocus(box);
    const bool moved = QDialog::focusNextPrevChild(next);
    if (box && focusWidget() != box) {
        const QFocusEvent notReached(QEvent::FocusOut, Qt::OtherFocusReason);
        UnselectOnLeaving(box, &notReached);
    }
    return moved;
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

namespace {

// The text the .ui gives a caption, before translation: a label's is its box's
// caption, a button's its own; nullptr for a control without one.
const char *SourceCaption(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (!label->buddy())
            return nullptr;
        for (const Form1Logic::FieldInfo &info : Form1Logic::kFields)
            if (label->buddy()->objectName() == QLatin1String(info.objectName))
                return info.caption;
        return nullptr;
    }
    if (control->objectName() == QLatin1String("Command1"))
        return Sentences::kCalculateCaption;
    if (control->objectName() == QLatin1String("Command2"))
        return Sentences::kExitCaption;
    return nullptr;
}

void SetCaption(QWidget *control, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(text);
}

QString CaptionOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    return {};
}

// A control's size hint for another caption or font, its own restored after.
QSize HintWith(QWidget *control, const QString &caption, const QFont &font)
{
    const QString own = CaptionOf(control);
    const QFont ownFont = control->font();
    SetCaption(control, caption);
    control->setFont(font);
    const QSize hint = control->minimumSizeHint();
    SetCaption(control, own);
    control->setFont(ownFont);
    return hint;
}

// The window's font at a fraction of its size, in points where it has them.
QFont Scaled(QFont font, double fraction)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * fraction);
    else
        font.setPixelSize(std::max(1, int(font.pixelSize() * fraction)));
    return font;
}

// The smallest a translated caption is shrunk to, as a fraction of the
// window's font: three quarters still read at a desktop's usual 9 to 11 pt.
constexpr double kSmallestCaption = 0.75;

} // namespace

// The form is laid out at 15 twips per pixel, which suits only a small font.
// Every control grows by one factor, the least at which each caption in the
// .ui's own words and each initial text fits in the current font, so the
// proportions stay and the window has the same size in every language. A
// translated caption that fits its slot only in a smaller font gets one (see
// fitCaptions); only a caption that would not fit even at the smallest grows
// the factor further.
void Form1::scaleToFont()
{
    const QList<QWidget *> controls = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    double scale = 1;
    for (QWidget *control : controls) {
        QList<QSize> needs;
        if (const auto *edit = qobject_cast<const QLineEdit *>(control)) {
            needs.append(
                    QSize(edit->fontMetrics().horizontalAdvance(edit->text()) + BoxChrome(edit),
                          control->minimumSizeHint().height()));
        } else if (const char *source = SourceCaption(control)) {
            needs.append(HintWith(control, QString::fromUtf8(source), control->font()));
            const QFont smallest = Scaled(control->font(), kSmallestCaption);
            needs.append(HintWith(control, CaptionOf(control), smallest));
            needs.append(QSize(QFontMetrics(smallest).horizontalAdvance(
                                       QString(CaptionOf(control)).remove(u'&'))
                                       + 1,
                               QFontMetrics(smallest).height()));
        } else {
            needs.append(control->minimumSizeHint());
        }
        const QRect at = control->geometry();
        for (const QSize &needed : needs)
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
    fitCaptions();
}

// A caption longer than its slot, as a translation may be, is shown in the
// largest font, in steps of a twentieth, that fits it, down to
// kSmallestCaption of the window's.
void Form1::fitCaptions()
{
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // The label's own measure, and the advance of its text with a pixel to
        // spare, which can be the wider one in a script of joined letters.
        const auto fits = [control] {
            const QSize hint = control->minimumSizeHint();
            const QFontMetrics metrics = control->fontMetrics();
            return hint.width() <= control->width() && hint.height() <= control->height()
                    && metrics.horizontalAdvance(QString(CaptionOf(control)).remove(u'&'))
                    < control->width()
                    && metrics.height() <= control->height();
        };
        if (!SourceCaption(control) || fits())
            continue;
        const QFont full = font();
        for (int twentieths = 19; twentieths >= int(kSmallestCaption * 20); --twentieths) {
            control->setFont(Scaled(full, twentieths / 20.0));
            if (fits())
                break;
        }
    }
}

// In a language written right to left the window is read from its right edge:
// each control's place is mirrored within the client area, so that each label
// stands right of its box and the columns come in mirrored order. The boxes
// hold numbers and times, which read left to right in every language.
void Form1::mirrorForRightToLeft()
{
    if (!isRightToLeft())
        return;
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow())
            continue;
        const QRect at = control->geometry();
        control->move(width() - at.left() - at.width(), at.top());
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            edit->setLayoutDirection(Qt::LeftToRight);
        // A label aligns a caption by the caption's own direction, so "J2000"
        // would stand at its slot's left, away from its box.
        if (auto *label = qobject_cast<QLabel *>(control))
            label->setAlignment((label->alignment() & ~Qt::AlignHorizontal_Mask) | Qt::AlignRight
                                | Qt::AlignAbsolute);
    }
}

// Alt+C presses Calculate and Alt+E Exit in every language, whatever letter a
// translated caption marks with "&". A caption's own access key stays where it
// is one of those two for its own button, or collides with no other key of the
// window; a colliding one is taken out of the caption.
void Form1::bindKeys()
{
    const std::pair<QPushButton *, QKeySequence> fixed[]
            = { { Command1, Sentences::CalculateKey() }, { Command2, Sentences::ExitKey() } };
    const QList<QWidget *> controls = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    const auto accessKey
            = [](const QWidget *control) { return QKeySequence::mnemonic(CaptionOf(control)); };
    const auto dropAccessKey = [](QWidget *control) {
        QString caption = CaptionOf(control);
        static const QRegularExpression trailingKey(QStringLiteral("\\s*[(（]&[^&][)）]$"));
        caption.remove(trailingKey);
        QString shown;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (caption[i] == u'&' && i + 1 < caption.size() && caption[i + 1] != u'&')
                continue; // "&x" marks x; "&&" is a shown "&"
            shown += caption[i];
            if (caption[i] == u'&' && i + 1 < caption.size())
                shown += caption[++i];
        }
        SetCaption(control, shown);
    };
    // First the fixed keys, which no caption may take from its button; then
    // one key marked twice, which would press neither.
    for (QWidget *control : controls)
        for (const auto &[button, own] : fixed)
            if (control != button && accessKey(control) == own)
                dropAccessKey(control);
    for (QWidget *control : controls) {
        const QKeySequence key = accessKey(control);
        for (const QWidget *other : controls)
            if (!key.isEmpty() && other != control && accessKey(other) == key) {
                dropAccessKey(control);
                break;
            }
    }
    for (const auto &[button, key] : fixed) {
        if (QKeySequence::mnemonic(button->text()) == key)
            continue; // the caption's own access key is this key
        auto *shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, button,
                [button = button] { button->animateClick(); });
    }
}
