/*
 * Words the facts of a Calculate for the two result boxes and for a screen reader. OtherDayNote
 * turns a local time outside the typed date into a clock time with its day, and both the box notes
 * and the spoken sentences use it; PolarNote and kSaid hold the wording for each kind of event.
 * Those templates are plain marked literals, translated at the moment of use. ResultsAnnouncement
 * reads the shown times from the fields, so it must be called while they still hold the results of
 * the same report.
 */
#include "result_notes.h"

#include "control_help.h"
#include "conversions.h"
#include "writing.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace Sentences {

namespace {

using Form1Logic::EventReport;
using Form1Logic::Field;
using Module1::SunEventKind;

// translate() with the plural form of a count of any size: %n for counts
// that fit an int, else the form of a number with the count's last six
// digits, and the count itself written where that number stands.
QString Counted(const char *context, const char *text, double count)
{
    // The count must be whole and not negative. The comparison comes before the conversion because
    // converting a double beyond int's range is undefined; 2147483646 is the largest count that
    // goes this way.
    if (count < std::numeric_limits<int>::max())
        return QCoreApplication::translate(context, text, nullptr, int(count));
    // Plural rules look at the last digits.
    const int stand = 1000000 + int(std::fmod(count, 1000000));
    // For 4166666666 days stand is 1000000 + 666666 = 1666666: translate picks the plural form by
    // it and writes it for %n, then the true count replaces it. The added million makes the number
    // seven digits long; a bare remainder of 1 would also match inside the marker %1. The
    // replacement has to come before the caller fills in the time.
    return QCoreApplication::translate(context, text, nullptr, stand)
            .replace(QString::number(stand), ShortNumber(count));
}

// "22:07 on the previous day": the clock time and day of a local time, when
// that is not the typed date. %1 is the clock time.
QString OtherDayNote(double hours)
{
    const std::optional<Form1Logic::LocalClock> clock = Form1Logic::LocalClockOf(hours);
    // No clock time comes back for hours too large to tell the day, and day 0 is the typed date
    // itself; neither needs a note.
    if (!clock || clock->days == 0)
        return {};
    const QString time = QString::fromStdString(Form1Logic::TwoDigits(clock->hour) + ":"
                                                + Form1Logic::TwoDigits(clock->minute));
    if (clock->days == 1)
        return QCoreApplication::translate("ResultNotes", "%1 on the next day").arg(time);
    if (clock->days == -1)
        return QCoreApplication::translate("ResultNotes", "%1 on the previous day").arg(time);
    if (clock->days > 0)
        return Counted("ResultNotes", QT_TRANSLATE_N_NOOP("ResultNotes", "%1, %n days later"),
                       clock->days)
                .arg(time);
    // The days are -2 or less here, and "earlier" carries the sign, so the count is passed as a
    // positive number. -25.8744 hours is 22.1256 hours into day -2: "22:07, 2 days earlier".
    return Counted("ResultNotes", QT_TRANSLATE_N_NOOP("ResultNotes", "%1, %n days earlier"),
                   -clock->days)
            .arg(time);
}

QString Degrees(double altitude)
{
    return ShortNumber(altitude);
}

QString PolarNote(const EventReport &event, bool sunrise)
{
    const char *note = nullptr;
    switch (event.kind) {
    case SunEventKind::AlwaysAbove:
        note = sunrise ? QT_TRANSLATE_NOOP("ResultNotes",
                                           "The Sun stays above %1° all day: no sunrise. The time "
                                           "shown is the Sun's lowest point.")
                       : QT_TRANSLATE_NOOP("ResultNotes",
                                           "The Sun stays above %1° all day: no sunset. The time "
                                           "shown is the Sun's lowest point.");
        break;
    case SunEventKind::AlwaysBelow:
        note = sunrise ? QT_TRANSLATE_NOOP("ResultNotes",
                                           "The Sun stays below %1° all day: no sunrise. The time "
                                           "shown is local noon.")
                       : QT_TRANSLATE_NOOP("ResultNotes",
                                           "The Sun stays below %1° all day: no sunset. The time "
                                           "shown is local noon.");
        break;
    // Returning here keeps note from reaching translate as a null pointer.
    case SunEventKind::Crossing:
        return {};
    }
    return QCoreApplication::translate("ResultNotes", note).arg(Degrees(event.altitude));
}

// What is said of one result, by its kind (rows: Crossing, AlwaysAbove,
// AlwaysBelow), sunrise or sunset, and with or without its other-day note.
// %1 the time shown, %2 (polar: %1 degrees, %2 the time shown, %3) the note.
const char *const kSaid[3][2][2] = {
    { { QT_TRANSLATE_NOOP("Announcements", "Sunrise is at approximately %1."),
        QT_TRANSLATE_NOOP("Announcements", "Sunrise is at approximately %1, %2.") },
      { QT_TRANSLATE_NOOP("Announcements", "Sunset is at approximately %1."),
        QT_TRANSLATE_NOOP("Announcements", "Sunset is at approximately %1, %2.") } },
    { { QT_TRANSLATE_NOOP("Announcements",
                          "Sunrise: none, the Sun stays above %1° all day; its lowest point at "
                          "%2."),
        QT_TRANSLATE_NOOP("Announcements",
                          "Sunrise: none, the Sun stays above %1° all day; its lowest point at "
                          "%2, %3.") },
      { QT_TRANSLATE_NOOP("Announcements",
                          "Sunset: none, the Sun stays above %1° all day; its lowest point at "
                          "%2."),
        QT_TRANSLATE_NOOP("Announcements",
                          "Sunset: none, the Sun stays above %1° all day; its lowest point at "
                          "%2, %3.") } },
    { { QT_TRANSLATE_NOOP("Announcements",
                          "Sunrise: none, the Sun stays below %1° all day; local noon at %2."),
        QT_TRANSLATE_NOOP("Announcements",
                          "Sunrise: none, the Sun stays below %1° all day; local noon at %2, "
                          "%3.") },
      { QT_TRANSLATE_NOOP("Announcements",
                          "Sunset: none, the Sun stays below %1° all day; local noon at %2."),
        QT_TRANSLATE_NOOP("Announcements",
                          "Sunset: none, the Sun stays below %1° all day; local noon at %2, "
                          "%3.") } },
};

QString Said(const EventReport &event, bool sunrise, const QString &shown)
{
    const QString otherDay = OtherDayNote(event.localHours);
    // These indices are the rows of kSaid, so a change in the order of one needs the same change
    // in the other.
    const int kind = event.kind == SunEventKind::Crossing ? 0
            : event.kind == SunEventKind::AlwaysAbove     ? 1
                                                          : 2;
    const QString said = QCoreApplication::translate(
            "Announcements", kSaid[kind][sunrise ? 0 : 1][otherDay.isEmpty() ? 0 : 1]);
    // A crossing's sentence has no degrees, so the shown time is its %1; in the polar sentences
    // the time moves to %2. The number of arguments has to match the markers of the template
    // chosen above, or a marker would stay in the speech.
    if (kind == 0)
        return otherDay.isEmpty() ? said.arg(shown) : said.arg(shown, otherDay);
    const QString degrees = Degrees(event.altitude);
    return otherDay.isEmpty() ? said.arg(degrees, shown) : said.arg(degrees, shown, otherDay);
}

} // namespace

QString EventNote(const EventReport &event, bool sunrise)
{
    return JoinLines({ PolarNote(event, sunrise), OtherDayNote(event.localHours) });
}

QString DayLengthNote(const Form1Logic::Report &report)
{
    if (!report.dayHours)
        return {};
    // The hours and minutes come from one conversion, so they agree with each other. The altitude
    // is the sunset's, as the day measured is the one that ends with the sunset shown.
    const Form1Logic::ShownTime length = Form1Logic::ShownHoursMinutes(*report.dayHours);
    return QCoreApplication::translate("ResultNotes", "Day length %1 h %2 min at %3°")
            .arg(ShortNumber(length.hours), QString::number(length.minutes),
                 Degrees(report.sunset.altitude));
}

QString ResultHelp(const Form1Logic::Report &report, Field result)
{
    // Any field other than txtResult is treated as the sunset box, so callers should pass just the
    // two result fields.
    const bool sunrise = result == Field::txtResult;
    return JoinLines({ EventNote(sunrise ? report.sunrise : report.sunset, sunrise),
                       DayLengthNote(report), FieldHelp(result) });
}

Announcement ResultsAnnouncement(const Form1Logic::Report &report, const Form1Logic::Fields &fields)
{
    const QString sunrise
            = Said(report.sunrise, true, QString::fromStdString(fields.text(Field::txtResult)));
    const QString sunset
            = Said(report.sunset, false, QString::fromStdString(fields.text(Field::txtResult1)));
    // details starts empty and stays so when the report has no day length, as in midnight sun or
    // polar night.
    Announcement said { sunrise + u' ' + sunset, {} };
    if (report.dayHours) {
        const Form1Logic::ShownTime length = Form1Logic::ShownHoursMinutes(*report.dayHours);
        said.details
                = QCoreApplication::translate("Announcements", "Day length %1 h %2 min at %3°.")
                          .arg(ShortNumber(length.hours), QString::number(length.minutes),
                               Degrees(report.sunset.altitude));
    }
    return said;
}

} // namespace Sentences
