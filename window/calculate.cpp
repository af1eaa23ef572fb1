/*
 * Turns the texts of a date, a place, a time zone and an altitude into a J2000 day number and two
 * local times. Sunrise and sunset go through the same steps, one after the other, and share
 * nothing but the texts in Fields, which both runs read afresh. A number too large for its type
 * ends the run with an OverflowError quoting the field's caption and text.
 */
#include "calculate.h"

#include "conversions.h"

#include <cstdint>

namespace Form1Logic {

namespace {

// A field's text as quoted in a message: long pastes are cut short.
std::string Quoted(const std::string &text)
{
    constexpr std::size_t longest = 24;
    if (text.size() <= longest)
        return '"' + text + '"';
    std::size_t cut = longest;
    // text[cut] is the first byte to be dropped; while it continues a character (10xxxxxx), the
    // cut moves back to that character's start.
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
        throw Module1::OverflowError(std::string(FieldLabel(field)) + ' ' + Quoted(text)
                                     + " is beyond the largest number, about 1.8E+308.");
    }
}

std::int16_t ReadInt16(const Fields &fields, Field field, double value)
{
    try {
        return ToInt16(value);
    } catch (const Module1::OverflowError &) {
        throw Module1::OverflowError(std::string(FieldLabel(field)) + ' '
                                     + Quoted(fields.text(field)) + " is outside -32768 to 32767.");
    }
}

void CalculateEvent(Fields &fields, std::int16_t index, Field result)
{
    const double yearValue = Read(fields, Field::txtYear);
    const double monthValue = Read(fields, Field::txtMonth);
    const double dayValue = Read(fields, Field::txtDay);
    // The range checks wait until the three texts are read, so a year of 1e400 is reported before
    // a day of 40000.
    const std::int16_t day = ReadInt16(fields, Field::txtDay, dayValue);
    const std::int16_t month = ReadInt16(fields, Field::txtMonth, monthValue);
    const std::int16_t year = ReadInt16(fields, Field::txtYear, yearValue);

    const double dj = Module1::DaysFromJ2000(year, month, day, 0, 0, 0, 1);
    fields.setText(Field::txtDJ2000, NumberText(dj));

    // Reading the text back makes the calculation use the day number as NumberText formatted it.
    const double dayNumber = Read(fields, Field::txtDJ2000);
    const double latitude = Read(fields, Field::txtLat);
    const double longitude = Read(fields, Field::txtLon);
    const double altitude = Read(fields, Field::txtAlt);
    const double ut = Module1::SunEventUT(dayNumber, latitude, longitude, index, altitude);

    const double tz = Read(fields, Field::txtTzone);
    // ut is in degrees, 15 to the hour: 61.875 / 15 = 4.125, which in zone 1 becomes 5.125, shown
    // as 05:07.
    fields.setText(result, LocalTimeText(ut / 15 + tz));
}

} // namespace

const char *FieldLabel(Field field)
{
    switch (field) {
    case Field::txtDay:
        return "Day";
    case Field::txtMonth:
        return "Month";
    case Field::txtYear:
        return "Year";
    case Field::txtDJ2000:
        return "J2000";
    case Field::txtLat:
        return "Lat";
    case Field::txtLon:
        return "Lon";
    case Field::txtTzone:
        return "TZone";
    case Field::txtAlt:
        return "Alt";
    case Field::txtResult:
        return "Sunrise is at approximately";
    case Field::txtResult1:
        return "Sunset is at approximately";
    }
    return "";
}

void Calculate(Fields &fields)
{
    CalculateEvent(fields, 1, Field::txtResult);
    CalculateEvent(fields, 2, Field::txtResult1);
}

} // namespace Form1Logic
