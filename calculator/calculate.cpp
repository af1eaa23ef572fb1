#include "calculate.h"

#include "conversions.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>

namespace Form1Logic {

namespace {

constexpr bool RowsFollowTheEnum()
{
    for (int i = 0; i < int(std::size(kFields)); ++i)
        if (static_cast<int>(kFields[i].field) != i)
            return false;
    return true;
}
static_assert(RowsFollowTheEnum(), "kFields must list the fields in the order of Field");

double Read(const Fields &fields, Field field)
{
    const std::string text = fields.text(field);
    try {
        return ReadNumber(text);
    } catch (const Module1::OverflowError &error) {
        throw FieldOverflowError(error, field, text);
    }
}

std::int16_t ReadInt16(const Fields &fields, Field field, double value)
{
    try {
        return ToInt16(value);
    } catch (const Module1::OverflowError &error) {
        throw FieldOverflowError(error, field, fields.text(field));
    }
}

// What one run of the command computed its event from, beyond the report.
struct EventInputs
{
    double dayNumber, latitude, longitude, altitude; // as read back and read
};

EventReport CalculateEvent(Fields &fields, std::int16_t index, Field result, EventInputs &inputs)
{
    fields.setText(Field::txtDJ2000, NumberText(TypedDayNumber(fields)));

    const double dayNumber = Read(fields, Field::txtDJ2000);
    const double latitude = Read(fields, Field::txtLat);
    const double longitude = Read(fields, Field::txtLon);
    const double altitude = Read(fields, Field::txtAlt);
    const Module1::SunEvent event
            = Module1::FindSunEvent(dayNumber, latitude, longitude, index, altitude);
    inputs = { dayNumber, latitude, longitude, altitude };

    const double tz = Read(fields, Field::txtTzone);
    const double localHours = event.ut / 15 + tz;
    fields.setText(result, LocalTimeText(localHours));
    return { event.ut, localHours, event.kind, altitude };
}

// Hours from the sunrise before the sunset found to that sunset: the model's
// day that ends with the sunset shown. Both events lie on the same UT date,
// so where the sunset comes first in it (far enough east or west of
// Greenwich; how far depends on latitude and season) that sunrise is the one
// of the date before. None unless every event involved is a real crossing.
std::optional<double> DayEndingWithSunset(const EventReport &sunrise, const EventReport &sunset,
                                          const EventInputs &at)
{
    using Module1::SunEventKind;
    if (sunrise.kind != SunEventKind::Crossing || sunset.kind != SunEventKind::Crossing)
        return std::nullopt;
    if (sunset.ut >= sunrise.ut)
        return (sunset.ut - sunrise.ut) / 15;
    const Module1::SunEvent before
            = Module1::FindSunEvent(at.dayNumber - 1, at.latitude, at.longitude, 1, at.altitude);
    if (before.kind != SunEventKind::Crossing)
        return std::nullopt;
    return (sunset.ut + 360 - before.ut) / 15;
}

} // namespace

double TypedDayNumber(const Fields &fields)
{
    const double yearValue = Read(fields, Field::txtYear);
    const double monthValue = Read(fields, Field::txtMonth);
    const double dayValue = Read(fields, Field::txtDay);
    const std::int16_t day = ReadInt16(fields, Field::txtDay, dayValue);
    const std::int16_t month = ReadInt16(fields, Field::txtMonth, monthValue);
    const std::int16_t year = ReadInt16(fields, Field::txtYear, yearValue);
    return Module1::DaysFromJ2000(year, month, day, 0, 0, 0, 1);
}

Report Calculate(Fields &fields)
{
    EventInputs inputs {};
    const EventReport sunrise = CalculateEvent(fields, 1, Field::txtResult, inputs);
    const EventReport sunset = CalculateEvent(fields, 2, Field::txtResult1, inputs);
    return { sunrise, sunset, DayEndingWithSunset(sunrise, sunset, inputs) };
}

std::optional<LocalClock> LocalClockOf(double hours)
{
    // Beyond this the day count is no longer exact in a double.
    if (!(std::abs(hours) < 1e12))
        return std::nullopt;
    // The shown minutes truncate (hours - whole) * 60 toward zero; its floor
    // is the started minute on either side of 0.
    const double whole = std::trunc(hours);
    const double minutes = whole * 60 + std::floor((hours - whole) * 60);
    const double days = std::floor(minutes / 1440);
    const auto clock = static_cast<int>(minutes - days * 1440);
    return LocalClock { clock / 60, clock % 60, days };
}

} // namespace Form1Logic
