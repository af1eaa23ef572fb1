// The Calculate command: reads the window's field texts, writes the J2000 day
// number and the local times of sunrise and sunset. It sees the window only
// through Fields, so it runs without a display.
#pragma once

#include "altitudes.h"
#include "module1.h"

#include <optional>
#include <string>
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
// together), and the messages, the help and the tests read them from here.
struct FieldInfo
{
    Field field;
    const char *objectName; // the box's object name in the window
    const char *caption; // the text of the label beside it
    const char *initialText; // the box's text when the window opens
    bool typed; // read from what the user typed; false for the boxes Calculate writes
    const char *help; // the box's tooltip and accessible description
};

inline constexpr FieldInfo kFields[] = {
    { Field::txtDay, "txtDay", "Day", "21", true,
      "Day of the month, rounded to a whole number, a half to the even one (20.5 is 20, 21.5 is "
      "22). A day past the month's end counts on into the next month (day 31 of April is 1 "
      "May); day 0 is the last day of the month before." },
    { Field::txtMonth, "txtMonth", "Month", "4", true,
      "Month, 1 to 12, rounded as Day is. Month 13 is January of the next year, month 0 "
      "December of the year before." },
    { Field::txtYear, "txtYear", "Year", "1999", true,
      "Year, -32768 to 32767 (January and February from -32767 on), rounded as Day is. Gregorian "
      "calendar, also before 1582 (year 0 is 1 BC); before March of year 0 a date comes out a "
      "day late, except from March of a leap year to the February after it." },
    { Field::txtDJ2000, "txtDJ2000", "J2000", "", false,
      "Days from J2000.0 (1 January 2000, 12:00 UT) to 0:00 UT of the date. Calculate writes it "
      "from Day, Month and Year; a number typed here is replaced." },
    { Field::txtLat, "txtLat", "Lat", "52.2163", true,
      "Latitude in degrees, -90 to 90, north positive (south of the equator negative). Or type a "
      "place's name and choose it from the list: that fills in Lat, Lon and TZone." },
    { Field::txtLon, "txtLon", "Lon", "0.0715", true,
      "Longitude in degrees, -180 to 180, east positive (west of Greenwich negative). Or type a "
      "place's name and choose it from the list: that fills in Lat, Lon and TZone." },
    { Field::txtTzone, "txtTzone", "TZone", "0", true,
      "Time-zone offset in hours, added to UT, east positive: 1 for UT+1, -5 for UT-5, 5.5 for "
      "UT+5:30." },
    { Field::txtAlt, "txtAlt", "Alt", "-6.85", true,
      "Altitude of the Sun's centre in degrees at which it rises and sets: -0.833 for sunrise "
      "and sunset, -6 for civil, -12 for nautical, -18 for astronomical twilight." },
    { Field::txtResult, "txtResult", "Sunrise is at approximately", "", false,
      "Local time of sunrise (UT + TZone), truncated toward zero to the minute (-1:52 is 1 h 52 "
      "to 53 min before midnight). The day length is that of the day that ends with the sunset "
      "shown." },
    { Field::txtResult1, "txtResult1", "Sunset is at approximately", "", false,
      "Local time of sunset (UT + TZone), truncated toward zero to the minute. The day length is "
      "that of the day that ends with this sunset." },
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

// A calendar date, Gregorian (proleptic before 1582; year 0 is 1 BC).
struct CivilDate
{
    long long year;
    int month; // 1..12
    int day; // 1..31
    friend bool operator==(const CivilDate &, const CivilDate &) = default;
};

// The calendar date whose DaysFromJ2000 (Gregorian, 0:00 UT) is dayNumber,
// so that a typed date comes back as typed (day 40 of April as 10 May);
// where no date of years -32768..32767 has that day number (around March of
// some negative years) or its year lies beyond them, the proleptic Gregorian
// date of that day. dayNumber ends in .5; |dayNumber| below 1e12.
CivilDate DateOfDayNumber(double dayNumber);

// A time on the local clock: its date and the started minute of that date.
struct LocalClock
{
    CivilDate date;
    int minute; // 0..1439: minutes after local midnight, truncated
};

// The local clock time of hours counted from 0:00 of the UT date whose day
// number is dayNumber (UT + TZone, not brought back into 0..24), taken to
// the started minute as the result fields show it; none unless |hours| is
// below 1e12.
std::optional<LocalClock> LocalClockOf(double dayNumber, double hours);

// One event the model gives for a UT date, placed on the local clock.
struct DayEvent
{
    double dayNumber; // of 0:00 UT of the date it was computed for
    double ut; // degrees of Earth rotation, as Module1::FindSunEvent gives it
    Module1::SunEventKind kind;
    double localHours; // ut / 15 + TZone, from 0:00 UT of that date
    std::optional<LocalClock> local; // see LocalClockOf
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
    std::vector<DayEvent> events; // of any SunEventKind: a polar day's time is one too
};

// What one result field was computed from, beyond its text.
struct EventReport
{
    double ut; // degrees of Earth rotation, as Module1::SunEventUT gives it
    double localHours; // UT + TZone, in hours, before truncation to the minute
    Module1::SunEventKind kind; // Crossing, or the Sun never reaches the altitude that day
    double altitude; // degrees, as read from txtAlt
    std::optional<LocalClock> shownAt = {}; // the local date and minute of the time shown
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
    bool empty; // nothing but blanks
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
};

// Computes from the texts of the date, place, time-zone and altitude fields,
// first sunrise into txtResult, then sunset into txtResult1, each time
// rewriting txtDJ2000 and computing from what it then holds. Text that is not
// a number reads as 0.
//
// Throws Module1::OverflowError, naming the field or the date step and the
// allowed range, when a text is beyond a double's range or a date part
// beyond a 16-bit integer; the fields written before that keep their new
// texts. No other exception leaves it.
Report Calculate(Fields &fields);

// The day number of 0:00 UT of the date in the Day, Month and Year fields,
// read as Calculate reads them. Throws Module1::OverflowError as Calculate
// does for a date that does not fit.
double TypedDayNumber(const Fields &fields);

// What a result field should say besides its time, or "" when nothing:
// that the Sun does not cross the altitude that day, and the clock time and
// day of a time shown below 0 or from 24 hours on, to the started minute
// ("22:07 on the previous day" for "-1:52", which is 22:07:32; "23:59 on the
// previous day" for "-0:00"; "00:45 on the next day" for "24:45"); both on
// two lines.
std::string EventNote(const EventReport &event, bool sunrise);

// "Day length 14 h 16 min at -0.833°": Report::dayHours truncated to the
// minute, or "" when there is none.
std::string DayLengthNote(const Report &report);

// The tooltip and accessible description of a result box (txtResult or
// txtResult1) after Calculate: its EventNote, the day length, its help.
std::string ResultHelp(const Report &report, Field result);

// What a screen reader is told after Calculate, wherever the focus is: each
// result with its own notes ("Sunrise is at approximately -1:52, 22:07 on
// the previous day."), where the Sun does not cross the altitude first that
// there is no such event ("Sunrise: none, the Sun stays above -0.833° all
// day; its lowest point at 00:01."), so that who stops listening early has
// heard no false time; and apart the day length (the help of the boxes is
// not repeated).
struct Announcement
{
    std::string text, details;
};
Announcement ResultsAnnouncement(const Report &report, const Fields &fields);

// The message for a Calculate ended by an overflow: what did not fit and, where
// the result boxes show anything, that it is from the previous Calculate.
std::string OverflowMessage(const Module1::OverflowError &error, const Fields &fields);

} // namespace Form1Logic
