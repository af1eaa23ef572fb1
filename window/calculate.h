// The Calculate command: reads the window's field texts, writes the J2000 day
// number and the local times of sunrise and sunset. It sees the window only
// through Fields, so it runs without a display.
#pragma once

#include "module1.h"

#include <string>

namespace Form1Logic {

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

// The caption of the label beside a field ("Day", "TZone", ...).
const char *FieldLabel(Field field);

class Fields
{
public:
    virtual ~Fields() = default;
    virtual std::string text(Field field) const = 0;
    virtual void setText(Field field, const std::string &text) = 0;
};

// What one result field was computed from, beyond its text.
struct EventReport
{
    double localHours; // UT + TZone, in hours, before truncation to the minute
    Module1::SunEventKind kind; // Crossing, or the Sun never reaches the altitude that day
    double altitude; // degrees, as read from txtAlt
};

struct Report
{
    EventReport sunrise, sunset;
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

// What a result field should say besides its time, or "" when nothing:
// that the Sun does not cross the altitude that day, and the clock time and
// day of a time shown below 0 or from 24 hours on ("22:08 on the previous
// day" for "-1:52", "00:45 on the next day" for "24:45"); both on two lines.
std::string EventNote(const EventReport &event, bool sunrise);

} // namespace Form1Logic
