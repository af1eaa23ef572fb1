#include "calculate.h"

#include "conversions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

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

// A field's text as quoted in a message: long pastes are cut short.
std::string Quoted(const std::string &text)
{
    constexpr std::size_t longest = 24;
    if (text.size() <= longest)
        return '"' + text + '"';
    std::size_t cut = longest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut; // not inside a UTF-8 sequence
    return '"' + text.substr(0, cut) + "...\"";
}

double Read(const Fields &fields, Field field)
{
    const std::string text = fields.text(field);
    try {
        return ReadNumber(text);
    } catch (const Module1::OverflowError &) {
        throw Module1::OverflowError(std::string(Info(field).caption) + ' ' + Quoted(text)
                                     + " is beyond the largest number, about 1.8E+308.");
    }
}

std::int16_t ReadInt16(const Fields &fields, Field field, double value)
{
    try {
        return ToInt16(value);
    } catch (const Module1::OverflowError &) {
        throw Module1::OverflowError(std::string(Info(field).caption) + ' '
                                     + Quoted(fields.text(field)) + " is outside -32768 to 32767.");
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

// A number as short as it reads back exactly: -0.833, -6.85, 0.
std::string ShortNumber(double x)
{
    std::array<char, 32> buffer {};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x == 0 ? 0 : x);
    return std::string(buffer.data(), result.ptr);
}

std::string PolarNote(const EventReport &event, bool sunrise)
{
    const std::string which = sunrise ? "sunrise" : "sunset";
    const std::string degrees = ShortNumber(event.altitude) + "\u00B0";
    switch (event.kind) {
    case Module1::SunEventKind::AlwaysAbove:
        return "The Sun stays above " + degrees + " all day: no " + which
                + ". The time shown is the Sun's lowest point.";
    case Module1::SunEventKind::AlwaysBelow:
        return "The Sun stays below " + degrees + " all day: no " + which
                + ". The time shown is local noon.";
    case Module1::SunEventKind::Crossing:
        break;
    }
    return "";
}

// The clock time and day of a local time, when that is not today: the
// started minute, as the field shows it, and so for a time below 0 the minute
// below it (-1.874 h, shown "-1:52", is 22:07:32 the day before: "22:07").
std::string OtherDayNote(double hours)
{
    // Beyond this the day count is no longer exact in a double.
    if (!(std::abs(hours) < 1e12))
        return "";
    // The shown minutes truncate (hours - whole) * 60 toward zero; its floor
    // is the started minute on either side of 0.
    const double whole = std::trunc(hours);
    const double minutes = whole * 60 + std::floor((hours - whole) * 60);
    const double days = std::floor(minutes / 1440);
    if (days == 0)
        return "";
    const auto clock = static_cast<long long>(minutes - days * 1440);
    const std::string time = TwoDigits(clock / 60) + ":" + TwoDigits(clock % 60);
    if (days == 1)
        return time + " on the next day";
    if (days == -1)
        return time + " on the previous day";
    return time + ", " + ShortNumber(std::abs(days)) + (days > 0 ? " days later" : " days earlier");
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

std::string EventNote(const EventReport &event, bool sunrise)
{
    const std::string polar = PolarNote(event, sunrise);
    const std::string otherDay = OtherDayNote(event.localHours);
    if (polar.empty() || otherDay.empty())
        return polar + otherDay;
    return polar + "\n" + otherDay;
}

std::string DayLengthNote(const Report &report)
{
    if (!report.dayHours)
        return "";
    const ShownTime length = ShownHoursMinutes(*report.dayHours);
    return "Day length " + ShortNumber(length.hours) + " h " + std::to_string(length.minutes)
            + " min at " + ShortNumber(report.sunset.altitude) + "\u00B0";
}

std::string ResultHelp(const Report &report, Field result)
{
    std::string help;
    const auto add = [&help](const std::string &line) {
        if (!line.empty())
            help += (help.empty() ? "" : "\n") + line;
    };
    add(EventNote(result == Field::txtResult ? report.sunrise : report.sunset,
                  result == Field::txtResult));
    add(DayLengthNote(report));
    add(Info(result).help);
    return help;
}

Announcement ResultsAnnouncement(const Report &report, const Fields &fields)
{
    Announcement said;
    for (const Field result : { Field::txtResult, Field::txtResult1 }) {
        const bool sunrise = result == Field::txtResult;
        const EventReport &event = sunrise ? report.sunrise : report.sunset;
        const std::string shown = fields.text(result);
        std::string spoken;
        switch (event.kind) {
        case Module1::SunEventKind::Crossing:
            spoken = std::string(Info(result).caption) + ' ' + shown;
            break;
        case Module1::SunEventKind::AlwaysAbove:
        case Module1::SunEventKind::AlwaysBelow: {
            const bool above = event.kind == Module1::SunEventKind::AlwaysAbove;
            spoken = std::string(sunrise ? "Sunrise" : "Sunset") + ": none, the Sun stays "
                    + (above ? "above " : "below ") + ShortNumber(event.altitude)
                    + "\u00B0 all day; " + (above ? "its lowest point" : "local noon") + " at "
                    + shown;
            break;
        }
        }
        const std::string otherDay = OtherDayNote(event.localHours);
        if (!otherDay.empty())
            spoken += ", " + otherDay;
        said.text += (said.text.empty() ? "" : " ") + spoken + '.';
    }
    const std::string dayLength = DayLengthNote(report);
    if (!dayLength.empty())
        said.details = dayLength + '.';
    return said;
}

std::string OverflowMessage(const Module1::OverflowError &error, const Fields &fields)
{
    std::string message = error.what();
    if (!fields.text(Field::txtResult).empty() || !fields.text(Field::txtResult1).empty())
        message += "\nThe sunrise and sunset shown are from the previous Calculate, not from "
                   "these texts.";
    return message;
}

} // namespace Form1Logic
