#include "calendar.h"

#include "module1.h"

#include <cmath>

namespace Calendar {

namespace {

// Days from 1970-01-01 to 0000-03-01, the start of the first era below.
constexpr std::int64_t kEraStart = 719468;
constexpr std::int64_t kDaysPerEra = 146097; // 400 Gregorian years
// Days from 1970-01-01 to J2000.0's date, 2000-01-01.
constexpr std::int64_t kJ2000Date = 10957;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

} // namespace

std::int64_t DaysFromCivil(CivilDate date)
{
    // Years from 1 March, in eras of 400 years.
    const std::int64_t year = date.year - (date.month <= 2);
    const std::int64_t era = FloorDiv(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t month = date.month;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * kDaysPerEra + dayOfEra - kEraStart;
}

CivilDate CivilFromDays(std::int64_t days)
{
    const std::int64_t z = days + kEraStart;
    const std::int64_t era = FloorDiv(z, kDaysPerEra);
    const std::int64_t dayOfEra = z - era * kDaysPerEra;
    const std::int64_t yearOfEra
            = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    return { yearOfEra + era * 400 + (month <= 2), month, day };
}

CivilDate DateOfDayNumber(double dayNumber)
{
    const std::int64_t days = std::int64_t(std::floor(dayNumber + 0.5)) + kJ2000Date;
    // DaysFromJ2000 is a day ahead of the proleptic calendar in some negative
    // years: the neighbour whose day number it is, where there is one.
    for (const std::int64_t shift : { 0, -1, 1 }) {
        const CivilDate date = CivilFromDays(days + shift);
        if (date.year < -32767 || date.year > 32767)
            continue;
        if (Module1::DaysFromJ2000(std::int16_t(date.year), std::int16_t(date.month),
                                   std::int16_t(date.day), 0, 0, 0, 1)
            == dayNumber)
            return date;
    }
    return CivilFromDays(days);
}

} // namespace Calendar
