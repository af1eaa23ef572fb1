/*
 * Turns the report of a finished calculation into the notes for the sunrise and sunset results and
 * into the announcement made after Calculate. Most sentences sit untranslated in tables or
 * literals; a function picks one by the kind of event and by sunrise or sunset, translates it when
 * called and fills in its numbers. A note that does not apply comes back as an empty string.
 * ResultHelp gathers the notes of one result as lines, while ResultsAnnouncement puts the times
 * first and the rest into the details. The tables are constant and nothing is kept between calls,
 * but their row order must match the enums and the index helpers that select from them.
 */
#include "result_notes.h"

#include "control_help.h"
#include "conversions.h"
#include "writing.h"
#include "zone_help.h"

#include <QCoreApplication>

#include <QStringList>

#include <cmath>
#include <iterator>
#include <limits>
#include <string>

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
    // Converting a double outside the range of int is undefined, so only counts below the limit
    // may reach the cast.
    if (count < std::numeric_limits<int>::max())
        return QCoreApplication::translate(context, text, nullptr, int(count));
    // Plural rules look at the last digits.
    const int stand = 1000000 + int(std::fmod(count, 1000000));
    // A count of 5000000002 leaves a remainder of 2, so stand is 1000002; the sentence is
    // translated for that number and its digits are then swapped for the real count. The added
    // million keeps a remainder of 1 from reading as the English singular and gives replace() a
    // seven-digit text to find. The swap happens before the caller fills %1, so digits in the
    // clock time cannot be hit.
    return QCoreApplication::translate(context, text, nullptr, stand)
            .replace(QString::number(stand), ShortNumber(count));
}

// "22:07 on the previous day": the clock time and day of a local time, when
// that is not the typed date. %1 is the clock time.
QString OtherDayNote(double hours)
{
    const std::optional<Form1Logic::LocalClock> clock = Form1Logic::LocalClockOf(hours);
    // days counts from the typed date: 0 is that date and needs no note, -1 is the day before.
    // Hours that give no clock time get no note either.
    if (!clock || clock->days == 0)
        return {};
    const QString time = QString::fromStdString(Form1Logic::TwoDigits(clock->hour) + ":"
                                                + Form1Logic::TwoDigits(clock->minute));
    if (clock->days == 1)
        return QCoreApplication::translate("ResultNotes", "%1 on the next day").arg(time);
    if (clock->days == -1)
        return QCoreApplication::translate("ResultNotes", "%1 on the previous day").arg(time);
    // QT_TRANSLATE_N_NOOP only marks the text for lupdate; the look-up happens inside Counted. The
    // context named in the macro and the one passed to Counted must therefore be the same, or the
    // translation is not found.
    if (clock->days > 0)
        return Counted("ResultNotes", QT_TRANSLATE_N_NOOP("ResultNotes", "%1, %n days later"),
                       clock->days)
                .arg(time);
    // Only negative days are left here. The sign is turned because the word "earlier" already
    // carries it: -3 reads "3 days earlier".
    return Counted("ResultNotes", QT_TRANSLATE_N_NOOP("ResultNotes", "%1, %n days earlier"),
                   -clock->days)
            .arg(time);
}

// An altitude in degrees as the notes write it ("-6.85", "-0.833").
QString AltitudeText(double altitude)
{
    return ShortNumber(altitude);
}

QString PolarNote(const EventReport &event, bool sunrise)
{
    // Holds the source text, which is translated once at the end; QT_TRANSLATE_NOOP merely marks
    // each literal so that lupdate collects it.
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
    // A crossing has a real time to show, so there is nothing to explain.
    case SunEventKind::Crossing:
        return {};
    }
    return QCoreApplication::translate("ResultNotes", note).arg(AltitudeText(event.altitude));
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

// Picks a sentence from kSaid by three indexes and fills it. A sunrise that crosses the altitude
// at 22:07 on the day before uses row 0, column 0 and the form with a note, and ends in "22:07 on
// the previous day". The time itself is the text passed in as shown, not one worked out again from
// the hours.
QString Said(const EventReport &event, bool sunrise, const QString &shown)
{
    // Whether this is empty decides both the last index into kSaid and the number of arguments
    // below. The two must agree, or a marker would be left standing in the sentence.
    const QString otherDay = OtherDayNote(event.localHours);
    const int kind = event.kind == SunEventKind::Crossing ? 0
            : event.kind == SunEventKind::AlwaysAbove     ? 1
                                                          : 2;
    const QString said = QCoreApplication::translate(
            "Announcements", kSaid[kind][sunrise ? 0 : 1][otherDay.isEmpty() ? 0 : 1]);
    // In a crossing %1 is the time, while in the polar rows %1 is the degrees and the time moves
    // to %2, so the two cannot share one arg() call.
    if (kind == 0)
        return otherDay.isEmpty() ? said.arg(shown) : said.arg(shown, otherDay);
    const QString degrees = AltitudeText(event.altitude);
    return otherDay.isEmpty() ? said.arg(degrees, shown) : said.arg(degrees, shown, otherDay);
}

// "25 December 2026".
QString DateOf(const Form1Logic::CivilDate &date)
{
    return DateText(date);
}

// "06:48".
QString ClockOf(const Form1Logic::LocalTime &time)
{
    // TwoDigits pads both numbers, so 6 hours and 48 minutes give "06:48".
    return QString::fromStdString(Form1Logic::TwoDigits(time.hour) + ":"
                                  + Form1Logic::TwoDigits(time.minute));
}

// The typed day's own event, by kind of the event (Crossing, AlwaysAbove,
// AlwaysBelow), sunrise or sunset: %1 the typed date, %2 the local time,
// %3 the UT date it was computed for (a crossing) or %2 degrees, %3 the time.
const char *const kTypedDayOne[3][2] = {
    { QT_TRANSLATE_NOOP("ResultNotes",
                        "On %1, the date typed, sunrise is at %2 (the model's sunrise for the UT date "
                        "%3)."),
      QT_TRANSLATE_NOOP("ResultNotes",
                        "On %1, the date typed, sunset is at %2 (the model's sunset for the UT date "
                        "%3).") },
    { QT_TRANSLATE_NOOP("ResultNotes",
                        "On %1, the date typed, the Sun stays above %2° all day: no sunrise; its "
                        "lowest point is at %3."),
      QT_TRANSLATE_NOOP("ResultNotes",
                        "On %1, the date typed, the Sun stays above %2° all day: no sunset; its "
                        "lowest point is at %3.") },
    { QT_TRANSLATE_NOOP("ResultNotes",
                        "On %1, the date typed, the Sun stays below %2° all day: no sunrise; "
                        "local noon is at %3."),
      QT_TRANSLATE_NOOP("ResultNotes",
                        "On %1, the date typed, the Sun stays below %2° all day: no sunset; "
                        "local noon is at %3.") },
};

// The row order Crossing, AlwaysAbove, AlwaysBelow is shared by kTypedDayOne and
// kAtSunriseAltitude. A change of order here or in one table alone would pair events with the
// wrong sentences. Callers also rely on row 0 being the crossing, since its markers differ from
// those of the polar rows.
int KindRow(SunEventKind kind)
{
    return kind == SunEventKind::Crossing ? 0 : kind == SunEventKind::AlwaysAbove ? 1 : 2;
}

// What the altitude is, in the note of the sunrise (column 0) or sunset
// (column 1) box, by Form1Logic::AltitudeKind (blue hour's dark end, -6, is
// civil twilight's row); %1 the degrees, and for a height %2 the metres.
const char *const kAltitudeNotes[][2] = {
    { QT_TRANSLATE_NOOP("ResultNotes", "At %1°: sunrise, the Sun's upper edge on the horizon."),
      QT_TRANSLATE_NOOP("ResultNotes", "At %1°: sunset, the Sun's upper edge on the horizon.") },
    { QT_TRANSLATE_NOOP("ResultNotes",
                        "At %1°: civil dawn, where civil twilight and the morning blue hour "
                        "begin."),
      QT_TRANSLATE_NOOP("ResultNotes",
                        "At %1°: civil dusk, where civil twilight and the evening blue hour "
                        "end.") },
    { QT_TRANSLATE_NOOP("ResultNotes", "At %1°: nautical dawn, where nautical twilight begins."),
      QT_TRANSLATE_NOOP("ResultNotes", "At %1°: nautical dusk, where nautical twilight ends.") },
    { QT_TRANSLATE_NOOP("ResultNotes",
                        "At %1°: astronomical dawn, where the night ends and astronomical "
                        "twilight begins."),
      QT_TRANSLATE_NOOP("ResultNotes",
                        "At %1°: astronomical dusk, where astronomical twilight ends and the "
                        "night begins.") },
    { QT_TRANSLATE_NOOP("ResultNotes", "At %1°: the end of the morning golden hour."),
      QT_TRANSLATE_NOOP("ResultNotes", "At %1°: the start of the evening golden hour.") },
    { QT_TRANSLATE_NOOP("ResultNotes",
                        "At %1°: the end of the morning blue hour and the start of the golden "
                        "hour."),
      QT_TRANSLATE_NOOP("ResultNotes",
                        "At %1°: the end of the evening golden hour and the start of the blue "
                        "hour.") },
    { QT_TRANSLATE_NOOP("ResultNotes",
                        "At %1°: civil dawn, where civil twilight and the morning blue hour "
                        "begin."),
      QT_TRANSLATE_NOOP("ResultNotes",
                        "At %1°: civil dusk, where civil twilight and the evening blue hour "
                        "end.") },
    { QT_TRANSLATE_NOOP("ResultNotes",
                        "At %1°: the Sun's centre on the horizon as it rises, without "
                        "refraction."),
      QT_TRANSLATE_NOOP("ResultNotes",
                        "At %1°: the Sun's centre on the horizon as it sets, without "
                        "refraction.") },
    { QT_TRANSLATE_NOOP("ResultNotes",
                        "At %1°: sunrise seen from %2 m above the land or sea around."),
      QT_TRANSLATE_NOOP("ResultNotes",
                        "At %1°: sunset seen from %2 m above the land or sea around.") },
};
// The table is indexed by the enum's value, so SunriseAtHeight has to stay the last kind: nine
// rows, its value 8. The check sees the number of rows only; rows in another order than the enum
// would still compile and describe the wrong altitude.
static_assert(std::size(kAltitudeNotes)
              == static_cast<int>(Form1Logic::AltitudeKind::SunriseAtHeight) + 1);

// An altitude without a name, rows below and above the horizon: %1 the
// altitude, %2 its magnitude.
const char *const kAltitudeDegrees[2][2] = {
    { QT_TRANSLATE_NOOP("ResultNotes", "At %1°: the Sun's centre %2° below the horizon, rising."),
      QT_TRANSLATE_NOOP("ResultNotes",
                        "At %1°: the Sun's centre %2° below the horizon, setting.") },
    { QT_TRANSLATE_NOOP("ResultNotes", "At %1°: the Sun's centre %2° above the horizon, rising."),
      QT_TRANSLATE_NOOP("ResultNotes",
                        "At %1°: the Sun's centre %2° above the horizon, setting.") },
};

// The altitude of both times, said after Calculate, by
// Form1Logic::AltitudeKind: %1 the degrees, and for a height %2 the metres.
const char *const kAltitudeSaid[] = {
    QT_TRANSLATE_NOOP("Announcements", "The times are for %1°: sunrise and sunset."),
    QT_TRANSLATE_NOOP("Announcements", "The times are for %1°: civil dawn and dusk."),
    QT_TRANSLATE_NOOP("Announcements", "The times are for %1°: nautical dawn and dusk."),
    QT_TRANSLATE_NOOP("Announcements", "The times are for %1°: astronomical dawn and dusk."),
    QT_TRANSLATE_NOOP("Announcements",
                      "The times are for %1°: the end of the morning and the start of the "
                      "evening golden hour."),
    QT_TRANSLATE_NOOP("Announcements",
                      "The times are for %1°: the end of the morning and the start of the "
                      "evening blue hour."),
    QT_TRANSLATE_NOOP("Announcements", "The times are for %1°: civil dawn and dusk."),
    QT_TRANSLATE_NOOP("Announcements",
                      "The times are for %1°: the Sun's centre on the horizon, without "
                      "refraction."),
    QT_TRANSLATE_NOOP("Announcements",
                      "The times are for %1°: sunrise and sunset seen from %2 m above the land "
                      "or sea around."),
};
// This table is indexed by the same kind as kAltitudeNotes, so a new kind needs a row at the same
// position in both. It has no column for sunrise or sunset because one sentence here covers both
// times.
static_assert(std::size(kAltitudeSaid)
              == static_cast<int>(Form1Logic::AltitudeKind::SunriseAtHeight) + 1);

// The event at -0.833° beside another altitude's, by its kind: %1 the
// degrees, %2 the local time, %3 its date.
const char *const kAtSunriseAltitude[3][2] = {
    { QT_TRANSLATE_NOOP("ResultNotes", "Sunrise at %1° for the date typed: %2 on %3."),
      QT_TRANSLATE_NOOP("ResultNotes", "Sunset at %1° for the date typed: %2 on %3.") },
    { QT_TRANSLATE_NOOP("ResultNotes",
                        "No sunrise at %1° for the date typed: the Sun stays above it all day."),
      QT_TRANSLATE_NOOP("ResultNotes",
                        "No sunset at %1° for the date typed: the Sun stays above it all day.") },
    { QT_TRANSLATE_NOOP("ResultNotes",
                        "No sunrise at %1° for the date typed: the Sun stays below it all day."),
      QT_TRANSLATE_NOOP("ResultNotes",
                        "No sunset at %1° for the date typed: the Sun stays below it all day.") },
};

// The nearest real events around a polar day or night, by which of the next
// and the last were found (both, next only, last only, neither), sunrise or
// sunset: %1 the degrees, then date and time of each found.
const char *const kPolarSpan[4][2] = {
    { QT_TRANSLATE_NOOP("ResultNotes",
                        "The next sunrise at %1° is on %2, %3; the previous one was on %4, %5."),
      QT_TRANSLATE_NOOP("ResultNotes",
                        "The next sunset at %1° is on %2, %3; the previous one was on %4, %5.") },
    { QT_TRANSLATE_NOOP("ResultNotes",
                        "The next sunrise at %1° is on %2, %3; there was none in the year "
                        "before."),
      QT_TRANSLATE_NOOP("ResultNotes",
                        "The next sunset at %1° is on %2, %3; there was none in the year "
                        "before.") },
    { QT_TRANSLATE_NOOP("ResultNotes",
                        "There is no sunrise at %1° in the year after; the previous one was on %2, "
                        "%3."),
      QT_TRANSLATE_NOOP("ResultNotes",
                        "There is no sunset at %1° in the year after; the previous one was on %2, "
                        "%3.") },
    { QT_TRANSLATE_NOOP("ResultNotes", "There is no sunrise at %1° in the year before or the year after."),
      QT_TRANSLATE_NOOP("ResultNotes", "There is no sunset at %1° in the year before or the year after.") },
};

// An empty typed field, by field (Day, Month, Year, Lat, Lon, TZone, Alt in
// the order of Form1Logic::Field, J2000 left out): %1 the caption.
QString EmptyNote(Field field)
{
    const char *note = nullptr;
    // The cases differ in what a 0 means for the field, so that the user learns which date or
    // place was really calculated.
    switch (field) {
    case Field::txtDay:
        // Day 0 is the day before day 1: with Month 3 it is the last day of February.
        note = QT_TRANSLATE_NOOP("ResultNotes",
                                 "%1 is empty and was read as 0, the last day of the month "
                                 "before.");
        break;
    // Month 0 is the month before January, hence December of the year before.
    case Field::txtMonth:
        note = QT_TRANSLATE_NOOP("ResultNotes",
                                 "%1 is empty and was read as 0, December of the year before.");
        break;
    case Field::txtYear:
        // Years are counted with a year 0, which the calendar in common use calls 1 BC.
        note = QT_TRANSLATE_NOOP("ResultNotes", "%1 is empty and was read as 0, 1 BC.");
        break;
    case Field::txtLat:
        note = QT_TRANSLATE_NOOP("ResultNotes", "%1 is empty and was read as 0, the equator.");
        break;
    case Field::txtLon:
        note = QT_TRANSLATE_NOOP("ResultNotes",
                                 "%1 is empty and was read as 0, the meridian of Greenwich.");
        break;
    case Field::txtTzone:
        note = QT_TRANSLATE_NOOP("ResultNotes", "%1 is empty and was read as 0, UT.");
        break;
    case Field::txtAlt:
        note = QT_TRANSLATE_NOOP("ResultNotes",
                                 "%1 is empty and was read as 0, the Sun's centre on the "
                                 "horizon.");
        break;
    // A field without a case of its own still gets a sentence, one that states the 0 without
    // saying what it stands for.
    default:
        note = QT_TRANSLATE_NOOP("ResultNotes", "%1 is empty and was read as 0.");
        break;
    }
    return QCoreApplication::translate("ResultNotes", note).arg(Caption(field));
}

// Whether a typed text begins, after blanks, like a name (an ASCII letter or
// any character beyond ASCII) rather than like a number.
bool StartsLikeAName(const std::string &text)
{
    // The first character that is not a blank decides: " Oslo" is like a name, "-5" and ".5" are
    // not. The cast to unsigned char matters where char is signed, because the first byte of "Å"
    // would then be negative and fail the comparison with 0x80.
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n')
            continue;
        // Any letter beyond ASCII begins a name too.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
                || static_cast<unsigned char>(c) >= 0x80;
    }
    // Reached by an empty text or one of blanks only.
    return false;
}

} // namespace

QString EventNote(const EventReport &event, bool sunrise)
{
    // Both lines can apply at once, as when the Sun's lowest point on a polar day falls on the day
    // after the typed date.
    return JoinLines({ PolarNote(event, sunrise), OtherDayNote(event.localHours) });
}

QString TypedDayNote(const EventReport &event, bool sunrise)
{
    const Form1Logic::TypedDay &typed = event.typedDay;
    const QString date = DateOf(typed.date);
    // One event without a local time is enough to drop the whole note. This loop is also what
    // allows the cases below to dereference local without a test of their own. With no events it
    // does nothing, so the None sentence can still be reached.
    for (const Form1Logic::DayEvent &own : typed.events)
        if (!own.local)
            return {};
    // One relies on events holding at least one entry and Two on at least two, since the cases
    // index the entries directly.
    switch (typed.kind) {
    case Form1Logic::TypedDayKind::One: {
        const Form1Logic::DayEvent &own = typed.events.front();
        const int row = KindRow(own.kind);
        const QString note
                = QCoreApplication::translate("ResultNotes", kTypedDayOne[row][sunrise ? 0 : 1]);
        // %3 is the UT date the event was computed for, taken from its day number. It can differ
        // from %1, the typed date on which the event falls in local time.
        if (row == 0)
            return note.arg(date, ClockOf(*own.local),
                            DateOf(Form1Logic::DateOfDayNumber(own.dayNumber)));
        // In the polar rows %2 is the degrees and %3 the time, so the argument order changes with
        // the row. The altitude comes from the report's event, as the typed day's own entry is
        // used only for its kind and times.
        return note.arg(date, AltitudeText(event.altitude), ClockOf(*own.local));
    }
    // The times are written in the order in which events holds them, so that order is the one the
    // reader sees.
    case Form1Logic::TypedDayKind::Two:
        return QCoreApplication::translate(
                       "ResultNotes",
                       sunrise ? QT_TRANSLATE_NOOP("ResultNotes",
                                                   "By this model two sunrises fall on %1, the "
                                                   "date typed: at %2 and at %3.")
                               : QT_TRANSLATE_NOOP("ResultNotes",
                                                   "By this model two sunsets fall on %1, the "
                                                   "date typed: at %2 and at %3."))
                .arg(date, ClockOf(*typed.events[0].local), ClockOf(*typed.events[1].local));
    case Form1Logic::TypedDayKind::None:
        return QCoreApplication::translate(
                       "ResultNotes",
                       sunrise ? QT_TRANSLATE_NOOP("ResultNotes",
                                                   "By this model no sunrise falls on %1, the "
                                                   "date typed.")
                               : QT_TRANSLATE_NOOP("ResultNotes",
                                                   "By this model no sunset falls on %1, the "
                                                   "date typed."))
                .arg(date);
    // These two kinds have nothing to add; they are listed by name rather than under a default, so
    // a new kind without a case can be noticed by the compiler.
    case Form1Logic::TypedDayKind::Shown:
    case Form1Logic::TypedDayKind::Unplaced:
        break;
    }
    return {};
}

QString AltitudeNote(const Form1Logic::Report &report, bool sunrise)
{
    // One altitude serves both columns, taken from the sunrise; only the wording differs between
    // the boxes.
    const double altitude = report.sunrise.altitude;
    const int column = sunrise ? 0 : 1;
    // A named altitude is described by what it means, such as civil dawn or dusk. Without a name
    // the note falls back to the Sun's position in degrees.
    if (report.altitudeName) {
        const QString note = QCoreApplication::translate(
                "ResultNotes", kAltitudeNotes[static_cast<int>(report.altitudeName->kind)][column]);
        // Only the sentence for a height has a %2, so only there are the metres passed.
        if (report.altitudeName->kind == Form1Logic::AltitudeKind::SunriseAtHeight)
            return note.arg(AltitudeText(altitude), ShortNumber(report.altitudeName->heightMetres));
        return note.arg(AltitudeText(altitude));
    }
    // NaN or an infinite altitude cannot be placed above or below the horizon, so no note is
    // written.
    if (!std::isfinite(altitude))
        return {};
    // The comparison serves as the row index: false is 0, below the horizon, and true is 1, above
    // it. An altitude of -9 gives "At -9°: the Sun's centre 9° below the horizon", with the
    // magnitude as %2 because the word "below" already carries the sign.
    return QCoreApplication::translate("ResultNotes", kAltitudeDegrees[altitude > 0][column])
            .arg(AltitudeText(altitude), AltitudeText(std::abs(altitude)));
}

QString SunriseAltitudeNote(const EventReport &event, bool sunrise)
{
    // Empty where the report carries no second event at the sunrise altitude to set beside the one
    // shown.
    if (!event.atSunriseAltitude)
        return {};
    const Form1Logic::DayEvent &at = *event.atSunriseAltitude;
    const int row = KindRow(at.kind);
    const QString note
            = QCoreApplication::translate("ResultNotes", kAtSunriseAltitude[row][sunrise ? 0 : 1]);
    // The degrees are those of the constant, not of the event, whose own altitude is the one the
    // times were calculated for.
    const QString degrees = AltitudeText(Form1Logic::kSunriseAltitude);
    // The two polar sentences need only the degrees, so they return before the local time is
    // looked at; a polar event without one still gets its note.
    if (row != 0)
        return note.arg(degrees);
    // A crossing is told by its time and date, so without a local time there is nothing to say.
    if (!at.local)
        return {};
    // The date is that of the local time, which is where the event falls on the user's clock.
    return note.arg(degrees, ClockOf(*at.local), DateOf(at.local->date));
}

QString PolarSpanNote(const Form1Logic::Report &report, bool sunrise)
{
    const EventReport &event = sunrise ? report.sunrise : report.sunset;
    // The search results can be there while this event is a crossing, for instance when only the
    // other of the two is polar; the note is for the polar one alone.
    if (!report.polar || event.kind == SunEventKind::Crossing)
        return {};
    const std::optional<Form1Logic::DayEvent> &next
            = sunrise ? report.polar->nextSunrise : report.polar->nextSunset;
    const std::optional<Form1Logic::DayEvent> &last
            = sunrise ? report.polar->lastSunrise : report.polar->lastSunset;
    // An event that was found but has no local time counts as not found, because its date and time
    // could not be written. The dereferences in the switch below depend on this.
    const bool hasNext = next && next->local, hasLast = last && last->local;
    // Rows follow kPolarSpan: 0 for both, 1 for the next only, 2 for the previous only, 3 for
    // neither. With a next sunrise and no previous one, row 1 is taken.
    const int row = hasNext && hasLast ? 0 : hasNext ? 1 : hasLast ? 2 : 3;
    const QString note
            = QCoreApplication::translate("ResultNotes", kPolarSpan[row][sunrise ? 0 : 1]);
    const QString degrees = AltitudeText(event.altitude);
    // The rows have five, three, three and one marker, so each needs its own set of arguments. In
    // row 2 the previous event takes %2 and %3, the places the next event has in rows 0 and 1.
    switch (row) {
    case 0:
        return note.arg(degrees, DateOf(next->local->date), ClockOf(*next->local),
                        DateOf(last->local->date), ClockOf(*last->local));
    case 1:
        return note.arg(degrees, DateOf(next->local->date), ClockOf(*next->local));
    case 2:
        return note.arg(degrees, DateOf(last->local->date), ClockOf(*last->local));
    default:
        return note.arg(degrees);
    }
}

QString ReadAsZeroNote(const Form1Logic::ReadAsZero &zero)
{
    // An empty field has no text to quote and gets the sentence on what 0 means there.
    if (zero.empty)
        return EmptyNote(zero.field);
    // The general sentence stands unless one of the tests below finds a more helpful one.
    const char *note = QT_TRANSLATE_NOOP("ResultNotes", "%1 %2 is not a number and was read as 0.");
    const bool place = zero.field == Field::txtLat || zero.field == Field::txtLon;
    // The order of the tests matters. "Paris, France" typed in Lat has a comma too, but the name
    // is recognised first, so the advice is to choose from the list and not about the decimal
    // point.
    if (StartsLikeAName(zero.text) && place)
        note = QT_TRANSLATE_NOOP("ResultNotes",
                                 "%1 %2 is not a number and was read as 0; to use a place, choose "
                                 "it from the list with Down and Enter.");
    else if (StartsLikeAName(zero.text) && zero.field == Field::txtAlt)
        note = QT_TRANSLATE_NOOP("ResultNotes",
                                 "%1 %2 is not a number and was read as 0; to use a named "
                                 "altitude, choose it from the list with Down and Enter.");
    else if (zero.text.find(',') != std::string::npos)
        note = QT_TRANSLATE_NOOP("ResultNotes",
                                 "%1 %2 is not a number and was read as 0; the decimal point is "
                                 "\".\", whatever the desktop's language.");
    // All three sentences above and the general one use the same two markers, so one call fills
    // whichever was chosen. Both go in together, so a "%1" in the typed text stays as typed.
    return QCoreApplication::translate("ResultNotes", note)
            .arg(Caption(zero.field), QuotedText(zero.text));
}

QString ReadAsZeroNotes(const Form1Logic::Report &report)
{
    QString notes;
    // The line break goes before each note but the first, so the result neither begins nor ends
    // with one and is empty when no field was read as 0.
    for (const Form1Logic::ReadAsZero &zero : report.readAsZero)
        notes += (notes.isEmpty() ? QString() : QStringLiteral("\n")) + ReadAsZeroNote(zero);
    return notes;
}

QString ReadInPartNote(const Form1Logic::ReadInPart &part)
{
    // comma tells the two causes apart: a comma where the decimal point belongs, or a number
    // followed by something else. In both cases %3 is the part that was read, so the user sees the
    // value that was used.
    const char *note = part.comma ? QT_TRANSLATE_NOOP("ResultNotes",
                                                      "%1 %2 was read as %3: the decimal point "
                                                      "is \".\".")
                                  : QT_TRANSLATE_NOOP("ResultNotes",
                                                      "%1 %2 was read as %3, the number it "
                                                      "begins with.");
    return QCoreApplication::translate("ResultNotes", note)
            .arg(Caption(part.field), QuotedText(part.text), QString::fromStdString(part.part));
}

QString ReadInPartNotes(const Form1Logic::Report &report)
{
    QStringList notes;
    for (const Form1Logic::ReadInPart &part : report.readInPart)
        notes.append(ReadInPartNote(part));
    // Joining an empty list gives an empty string, so ResultHelp receives nothing where each field
    // was read in full.
    return notes.join(u'\n');
}

QString DayLengthNote(const Form1Logic::Report &report)
{
    // Without a day length in the report the line is left out rather than shown as zero.
    if (!report.dayHours)
        return {};
    // The same split into hours and minutes is made in ResultsAnnouncement, so the shown and the
    // spoken length agree. A length of 16.5 hours reads "16 h 30 min".
    const Form1Logic::ShownTime length = Form1Logic::ShownHoursMinutes(*report.dayHours);
    return QCoreApplication::translate("ResultNotes", "Day length %1 h %2 min at %3°")
            .arg(ShortNumber(length.hours), QString::number(length.minutes),
                 AltitudeText(report.sunset.altitude));
}

QString ResultHelp(const Form1Logic::Report &report, Field result)
{
    // txtResult is the sunrise box; any other field is treated as the sunset box, so callers
    // should pass one of the two result fields.
    const bool sunrise = result == Field::txtResult;
    const EventReport &event = sunrise ? report.sunrise : report.sunset;
    // The order is that of importance to the reader: first what was misread in the input, then the
    // notes on the event itself, then the altitude and the day length, and last the general help
    // of the field. Parts that do not apply arrive here as empty strings.
    return JoinLines({ ReadAsZeroNotes(report), ReadInPartNotes(report), EventNote(event, sunrise),
                       TypedDayNote(event, sunrise), PolarSpanNote(report, sunrise),
                       AltitudeNote(report, sunrise), SunriseAltitudeNote(event, sunrise),
                       DayLengthNote(report), FieldHelp(result) });
}

Announcement ResultsAnnouncement(const Form1Logic::Report &report, const Form1Logic::Fields &fields)
{
    // The times are read from the result fields, so what is heard is the text the boxes hold. The
    // fields must therefore already contain the results that belong to this report.
    const QString sunrise
            = Said(report.sunrise, true, QString::fromStdString(fields.text(Field::txtResult)));
    const QString sunset
            = Said(report.sunset, false, QString::fromStdString(fields.text(Field::txtResult1)));
    // Texts read as 0 first: who stops listening early knows the times are
    // not for what was meant.
    QString zero;
    // Each note brings its own space after it, so the sunrise sentence can follow directly and
    // nothing leads the text when there are no notes.
    for (const Form1Logic::ReadAsZero &field : report.readAsZero)
        zero += ReadAsZeroNote(field) + u' ';
    // Numbers read in part go into the same string, after the texts read as 0 and still ahead of
    // the times.
    for (const Form1Logic::ReadInPart &field : report.readInPart)
        zero += ReadInPartNote(field) + u' ';
    // The first member is the main text and the second the details, left empty here and filled at
    // the end.
    Announcement said { zero + sunrise + u' ' + sunset, {} };
    QString dayLength;
    if (report.dayHours) {
        const Form1Logic::ShownTime length = Form1Logic::ShownHoursMinutes(*report.dayHours);
        // Unlike the line of DayLengthNote this one ends in a full stop, because it is spoken
        // among other sentences. It is a separate text in another context and needs its own
        // translation.
        dayLength = QCoreApplication::translate("Announcements", "Day length %1 h %2 min at %3°.")
                            .arg(ShortNumber(length.hours), QString::number(length.minutes),
                                 AltitudeText(report.sunset.altitude));
    }
    QString altitude;
    const double degrees = report.sunrise.altitude;
    // Makes the same choice as AltitudeNote, by name first and by degrees otherwise, but with a
    // sentence that covers both times. If the altitude has no name and is not finite, the string
    // stays empty and is dropped below.
    if (report.altitudeName) {
        altitude = QCoreApplication::translate(
                "Announcements", kAltitudeSaid[static_cast<int>(report.altitudeName->kind)]);
        // As in AltitudeNote, the metres are passed only for the height sentence, the one that has
        // a %2.
        altitude = report.altitudeName->kind == Form1Logic::AltitudeKind::SunriseAtHeight
                ? altitude.arg(AltitudeText(degrees), ShortNumber(report.altitudeName->heightMetres))
                : altitude.arg(AltitudeText(degrees));
    } else if (std::isfinite(degrees)) {
        // The sign is told by the choice of sentence, so the magnitude is written: -9 is heard as
        // "9° below the horizon".
        altitude = QCoreApplication::translate(
                           "Announcements",
                           degrees > 0 ? QT_TRANSLATE_NOOP("Announcements",
                                                           "The times are for the Sun's centre "
                                                           "%1° above the horizon.")
                                       : QT_TRANSLATE_NOOP("Announcements",
                                                           "The times are for the Sun's centre "
                                                           "%1° below the horizon."))
                           .arg(AltitudeText(std::abs(degrees)));
    }
    QStringList details;
    // The altitude comes first, since it says what the two times mean; notes on the typed day, the
    // polar span and the sunrise altitude follow in pairs, sunrise before sunset, and the day
    // length closes. Empty ones are skipped, because joining them would leave double spaces.
    for (const QString &line :
         { altitude, TypedDayNote(report.sunrise, true), TypedDayNote(report.sunset, false),
           PolarSpanNote(report, true), PolarSpanNote(report, false),
           SunriseAltitudeNote(report.sunrise, true), SunriseAltitudeNote(report.sunset, false),
           dayLength })
        if (!line.isEmpty())
            details.append(line);
    said.details = details.join(u' ');
    return said;
}

QString TzoneDiffersNote(const Places::Place &place, const std::string &typed,
                         const std::string &offset, std::optional<Places::CivilDate> date)
{
    // typed is what the TZone box holds and offset what the place's own zone gives; the caller has
    // already found that they differ, as no comparison is made here.
    const QString name = QString::fromStdString(place.name);
    const QString zone = QString::fromStdString(place.zoneId);
    const QString tzone = QString::fromStdString(offset);
    const QString caption = Caption(Field::txtTzone);
    // Without a date the sentence cannot say when the offset holds, so it names the zone's offset
    // alone. For Reykjavík with 1 typed it reads "TZone 1 is not the offset of Reykjavík: its time
    // zone, Atlantic/Reykjavik, gives TZone 0." The caption's marker stands twice, and arg() fills
    // both places.
    if (!date)
        return QCoreApplication::translate("ResultNotes",
                                           "%5 %1 is not the offset of %2: its time zone, %3, "
                                           "gives %5 %4.",
                                           "%5 the caption of the TZone box")
                .arg(ShortText(typed), name, zone, tzone, caption);
    // The date takes %3 and moves zone, offset and caption on by one, so the arguments of the two
    // sentences are not interchangeable. It matters because a zone's offset can change through the
    // year, as with summer time.
    return QCoreApplication::translate("ResultNotes",
                                       "%6 %1 is not the offset of %2 on %3: its time zone, "
                                       "%4, gives %6 %5.",
                                       "%6 the caption of the TZone box")
            .arg(ShortText(typed), name, DateText(*date), zone, tzone, caption);
}

} // namespace Sentences
