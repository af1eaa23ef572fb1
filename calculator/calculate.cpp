#include "calculate.h"

#include "conversions.h"

#include <algorithm>
#include <array>
#include <charconv>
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
    double dayNumber, latitude, longitude, altitude, tz; // as read back and read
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

    const double tz = Read(fields, Field::txtTzone);
    inputs = { dayNumber, latitude, longitude, altitude, tz };
    const double localHours = event.ut / 15 + tz;
    fields.setText(result, LocalTimeText(localHours));
    return { event.ut, localHours, event.kind, altitude, LocalTimeOf(dayNumber, localHours) };
}

// The started minute of a local time in hours, counted from 0:00 of its UT
// date: the shown minutes truncate (hours - whole) * 60 toward zero, and
// their floor is the started minute on either side of 0 (-1.874 h, shown
// "-1:52", is 22:07:32 the day before, in minute -113). |hours| < 1e12.
double StartedMinute(double hours)
{
    const double whole = std::trunc(hours);
    return whole * 60 + std::floor((hours - whole) * 60);
}

// Whole days from the UT date to the local date of a local time in hours.
double LocalDayOffset(double hours)
{
    return std::floor(StartedMinute(hours) / 1440);
}

DayEvent EventOf(const EventInputs &at, double dayNumber, std::int16_t index, double altitude)
{
    const Module1::SunEvent event
            = Module1::FindSunEvent(dayNumber, at.latitude, at.longitude, index, altitude);
    const double localHours = event.ut / 15 + at.tz;
    return { dayNumber, event.ut, event.kind, localHours, LocalTimeOf(dayNumber, localHours) };
}

// The events of the model that fall on the local day of the typed date,
// where the one shown does not. An event of UT date D + j lies in that day
// when j plus its own local day offset is 0; the shown one's offset k puts
// the candidates at j = -k - 1, -k and -k + 1, since a UT time lies in
// 0..24 h and the event's time moves by less than a day from date to date.
TypedDay TypedDayOf(const EventInputs &at, std::int16_t index, const EventReport &shown)
{
    TypedDay typed { TypedDayKind::Shown, DateOfDayNumber(at.dayNumber), {} };
    if (!shown.shownAt) {
        typed.kind = TypedDayKind::Unplaced;
        return typed;
    }
    const double k = LocalDayOffset(shown.localHours);
    if (k == 0)
        return typed;
    for (const double j : { -k - 1, -k, -k + 1 }) {
        const DayEvent event = EventOf(at, at.dayNumber + j, index, at.altitude);
        if (j + LocalDayOffset(event.localHours) == 0)
            typed.events.push_back(event);
    }
    std::sort(typed.events.begin(), typed.events.end(), [](const DayEvent &a, const DayEvent &b) {
        return (a.dayNumber - b.dayNumber) * 24 + a.localHours - b.localHours < 0;
    });
    typed.kind = typed.events.empty()  ? TypedDayKind::None
            : typed.events.size() == 1 ? TypedDayKind::One
                                       : TypedDayKind::Two;
    return typed;
}

// The first UT date after (step 1) or before (step -1) the typed one, within
// kPolarSearchDays, whose event is a real crossing.
std::optional<DayEvent> NearestCrossing(const EventInputs &at, std::int16_t index, int step)
{
    for (int days = 1; days <= kPolarSearchDays; ++days) {
        const DayEvent event = EventOf(at, at.dayNumber + step * days, index, at.altitude);
        if (event.kind == Module1::SunEventKind::Crossing)
            return event;
    }
    return std::nullopt;
}

// The typed fields that read as 0 without being written as a number.
std::vector<ReadAsZero> FieldsReadAsZero(const Fields &fields)
{
    std::vector<ReadAsZero> zero;
    for (const FieldInfo &info : kFields) {
        if (!info.typed)
            continue;
        const std::string text = fields.text(info.field);
        if (IsWholeNumber(text) || ReadNumber(text) != 0)
            continue;
        const bool empty = std::all_of(text.begin(), text.end(),
                                       [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
        zero.push_back({ info.field, text, empty });
    }
    return zero;
}

// The typed fields whose text begins with a number other than 0 but is not
// one as a whole.
std::vector<ReadInPart> FieldsReadInPart(const Fields &fields)
{
    std::vector<ReadInPart> part;
    for (const FieldInfo &info : kFields) {
        if (!info.typed)
            continue;
        const std::string text = fields.text(info.field);
        if (IsWholeNumber(text) || ReadNumber(text) == 0)
            continue;
        part.push_back({ info.field, text, NumberPart(text), text.find(',') != std::string::npos });
    }
    return part;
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

std::optional<LocalTime> LocalTimeOf(double dayNumber, double hours)
{
    const std::optional<LocalClock> clock = LocalClockOf(hours);
    if (!clock)
        return std::nullopt;
    return LocalTime { DateOfDayNumber(dayNumber + clock->days), clock->hour, clock->minute };
}

Report Calculate(Fields &fields)
{
    EventInputs inputs {};
    EventReport sunrise = CalculateEvent(fields, 1, Field::txtResult, inputs);
    EventReport sunset = CalculateEvent(fields, 2, Field::txtResult1, inputs);
    Report report { sunrise, sunset, DayEndingWithSunset(sunrise, sunset, inputs) };

    for (const std::int16_t index : { 1, 2 }) {
        EventReport &event = index == 1 ? report.sunrise : report.sunset;
        event.typedDay = TypedDayOf(inputs, index, event);
        if (inputs.altitude != kSunriseAltitude)
            event.atSunriseAltitude = EventOf(inputs, inputs.dayNumber, index, kSunriseAltitude);
    }
    report.altitudeName = NameOfAltitude(inputs.altitude);
    if (sunrise.kind != Module1::SunEventKind::Crossing
        || sunset.kind != Module1::SunEventKind::Crossing)
        report.polar = PolarSpan { NearestCrossing(inputs, 1, 1), NearestCrossing(inputs, 2, 1),
                                   NearestCrossing(inputs, 1, -1), NearestCrossing(inputs, 2, -1) };
    report.readAsZero = FieldsReadAsZero(fields);
    report.readInPart = FieldsReadInPart(fields);
    return report;
}

std::optional<LocalClock> LocalClockOf(double hours)
{
    // Beyond this the day count is no longer exact in a double.
    if (!(std::abs(hours) < 1e12))
        return std::nullopt;
    // The shown minutes truncate (hours - whole) * 60 toward zero; its floor
    // is the started minute on either side of 0.
    const double minutes = StartedMinute(hours);
    const double days = std::floor(minutes / 1440);
    const auto clock = static_cast<int>(minutes - days * 1440);
    return LocalClock { clock / 60, clock % 60, days };
}

} // namespace Form1Logic
