// The Calculate command: reads the window's field texts, writes the J2000 day
// number and the local times of sunrise and sunset. It sees the window only
// through Fields, so it runs without a display.
#pragma once

#include "altitudes.h"
#include "calendar.h"
#include "module1.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Form1Logic {

// The window's text boxes, in its tab order.
enum class Field {
    txtDay,
    txtMonth,
    txtYear,
    txtDJ2000, // written, then read back
    txtLat, // degrees, north positive
    txtLon, // degrees, east positive
    txtTzone, // hours added to UT
    txtAlt, // the Sun's altitude at the event, degrees
    txtResult, // sunrise, written
    txtResult1, // sunset, written
};

// What the program knows of each box, the one place for it: the window's .ui
// lays the boxes out under these names and captions (a test holds the two
// together), and the sentences and the tests read them from here. The help
// of each box is in the sentences (FieldHelp).
struct FieldInfo
{
    Field field;
    const char *objectName; // the box's object name in the window
    const char *caption; // the text of the label beside it
    const char *initialText; // the box's text when the window opens
    bool typed; // read from what the user typed; false for the boxes Calculate writes
};

inline constexpr FieldInfo kFields[] = {
    { Field::txtDay, "txtDay", "Day", "21", true },
    { Field::txtMonth, "txtMonth", "Month", "4", true },
    { Field::txtYear, "txtYear", "Year", "1999", true },
    { Field::txtDJ2000, "txtDJ2000", "J2000", "", false },
    { Field::txtLat, "txtLat", "Lat", "52.2163", true },
    { Field::txtLon, "txtLon", "Lon", "0.0715", true },
    { Field::txtTzone, "txtTzone", "TZone", "0", true },
    { Field::txtAlt, "txtAlt", "Alt", "-6.85", true },
    { Field::txtResult, "txtResult", "Sunrise is at approximately", "", false },
    { Field::txtResult1, "txtResult1", "Sunset is at approximately", "", false },
};

// The table's row of a field.
constexpr const FieldInfo &Info(Field field)
{
    return kFields[static_cast<int>(field)];
}

class Fields
{
public:
    virtual ~Fields() = default;
    virtual std::string text(Field field) const = 0;
    virtual void setText(Field field, const std::string &text) = 0;
};

// Dates as the notes name them: calendar.h of the numeric core.
using Calendar::CivilDate;
using Calendar::DateOfDayNumber;

// A time on the local clock with its date, to the started minute.
struct LocalTime
{
    CivilDate date;
    int hour; // 0..23
    int minute; // 0..59
};

// The local date and clock time of hours counted from 0:00 of the UT date
// whose day number is dayNumber (UT + TZone, not brought back into 0..24),
// as LocalClockOf places them; none where it gives none.
std::optional<LocalTime> LocalTimeOf(double dayNumber, double hours);

// One event the model gives for a UT date, placed on the local clock.
struct DayEvent
{
    double dayNumber; // of 0:00 UT of the date it was computed for
    double ut; // degrees of Earth rotation, as Module1::FindSunEvent gives it
    Module1::SunEventKind kind;
    double localHours; // ut / 15 + TZone, from 0:00 UT of that date
    std::optional<LocalTime> local; // see LocalTimeOf
};

// The model's events of the kind shown (sunrise or sunset) that fall on the
// local day of the typed date, where the time shown falls on another one.
enum class TypedDayKind {
    Shown, // the time shown is on the typed day: events is empty
    One, // one event of the model falls on the typed day: events[0]
    None, // none does (the event steps over that local day)
    Two, // two do: events[0] and events[1], the earlier first
    Unplaced, // the time shown is too far from 0..24 h to be placed (|hours| >= 1e12)
};
struct TypedDay
{
    TypedDayKind kind = TypedDayKind::Shown;
    CivilDate date = {}; // the typed date (DateOfDayNumber of its 0:00 UT day number)
    std::vector<DayEvent> events; // of any SunEventKind: a polar day's time is one too
};

// What one result field was computed from, beyond its text.
struct EventReport
{
    double ut; // degrees of Earth rotation, as Module1::SunEventUT gives it
    double localHours; // UT + TZone, in hours, before truncation to the minute
    Module1::SunEventKind kind; // Crossing, or the Sun never reaches the altitude that day
    double altitude; // degrees, as read from txtAlt
    std::optional<LocalTime> shownAt = {}; // the local date and minute of the time shown
    TypedDay typedDay = {};
    // At -0.833 degrees, for the same UT date, place and TZone, where Alt is
    // another altitude.
    std::optional<DayEvent> atSunriseAltitude = {};
};

// Where the typed date's sunrise or sunset is not a real crossing: the
// nearest UT dates, within 366 days after and before it, whose sunrise and
// whose sunset are, each searched day by day by the same model at the same
// place, altitude and TZone. None where none is found within the 366 days.
struct PolarSpan
{
    std::optional<DayEvent> nextSunrise, nextSunset, lastSunrise, lastSunset;
};
inline constexpr int kPolarSearchDays = 366;

// A typed field whose text read as 0 without being a number as a whole
// ("london", ", 5", "0,5", "0x1"; not "0", "-0", "0.0" or "0e5"), or being
// empty or blanks only.
struct ReadAsZero
{
    Field field;
    std::string text; // as it was read
    bool empty; // nothing but blanks
};

// A typed field whose text is not a number as a whole but begins with one
// that is not 0, which is what was read: "52,2163" (52, the comma ends the
// number), "5,5", "1e" (1: an exponent letter without digits), "12abc".
struct ReadInPart
{
    Field field;
    std::string text; // as it was read
    std::string part; // the number read, as NumberPart gives it: "52"
    bool comma; // the text holds a ",", as a decimal comma would be written
};

struct Report
{
    EventReport sunrise, sunset;
    // The length of the model's day that ends with the sunset shown, from the
    // sunrise before it (on the UT date before where the sunset comes first
    // in its UT date); none unless every event involved is a real crossing.
    std::optional<double> dayHours;
    // The name of the altitude read from Alt, if it has one.
    std::optional<AltitudeName> altitudeName = {};
    // Where sunrise or sunset is no crossing; otherwise none.
    std::optional<PolarSpan> polar = {};
    // The typed fields read as 0 though not written as a number, in tab order.
    std::vector<ReadAsZero> readAsZero = {};
    // The typed fields read in part, in tab order.
    std::vector<ReadInPart> readInPart = {};
};

// An OverflowError met while reading a field: the field and its whole text
// besides the step (Number or Int16).
class FieldOverflowError : public Module1::OverflowError
{
public:
    FieldOverflowError(const Module1::OverflowError &cause, Field field, std::string text)
        : Module1::OverflowError(cause), field_(field), text_(std::move(text))
    {
    }
    Field field() const { return field_; }
    const std::string &text() const { return text_; }

private:
    Field field_;
    std::string text_;
};

// Computes from the texts of the date, place, time-zone and altitude fields,
// first sunrise into txtResult, then sunset into txtResult1, each time
// rewriting txtDJ2000 and computing from what it then holds. Text that is not
// a number reads as 0.
//
// Throws FieldOverflowError when a text is beyond a double's range or a date
// part beyond a 16-bit integer, Module1::OverflowError when a date step
// leaves 16 bits; the fields written before that keep their new texts. No
// other exception leaves it.
Report Calculate(Fields &fields);

// The day number of 0:00 UT of the date in the Day, Month and Year fields,
// read as Calculate reads them. Throws Module1::OverflowError as Calculate
// does for a date that does not fit.
double TypedDayNumber(const Fields &fields);

// The clock time and day of a local time in hours, as the field shows it: its
// started minute, so for a time below 0 the minute below it (-1.874 h, shown
// "-1:52", is 22:07:32 the day before: 22:07, days -1; "-0:00" is 23:59,
// days -1; 24.75 h is 00:45, days 1). nullopt for a time that is not finite
// or of 1e12 hours or more, where the day count is no longer exact.
struct LocalClock
{
    int hour; // 0..23
    int minute; // 0..59
    double days; // whole days after the typed date (negative: before), 0 on it
};
std::optional<LocalClock> LocalClockOf(double hours);

} // namespace Form1Logic
