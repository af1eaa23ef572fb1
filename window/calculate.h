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

// Computes from the texts of the date, place, time-zone and altitude fields,
// first sunrise into txtResult, then sunset into txtResult1, each time
// rewriting txtDJ2000 and computing from what it then holds. Text that is not
// a number reads as 0.
//
// Throws Module1::OverflowError, naming the field or the date step and the
// allowed range, when a text is beyond a double's range or a date part
// beyond a 16-bit integer; the fields written before that keep their new
// texts. No other exception leaves it.
void Calculate(Fields &fields);

} // namespace Form1Logic
