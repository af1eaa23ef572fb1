#include "calendar.h"
#include "module1.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace Calendar {

// For GoogleTest's messages (found beside the type).
void PrintTo(const CivilDate &date, std::ostream *out)
{
    *out << date.year << '-' << date.month << '-' << date.day;
}

} // namespace Calendar

namespace {

using Calendar::CivilDate;

TEST(Calendar, IsProlepticGregorianForAnyYear)
{
    EXPECT_EQ(Calendar::DaysFromCivil({ 1970, 1, 1 }), 0);
    EXPECT_EQ(Calendar::DaysFromCivil({ 2000, 1, 1 }), 10957);
    EXPECT_EQ(Calendar::DaysFromCivil({ 1, 1, 1 }), -719162);
    EXPECT_EQ(Calendar::DaysFromCivil({ 0, 3, 1 }), -719468);
    EXPECT_EQ(Calendar::DaysFromCivil({ -1, 12, 31 }), -719529); // year 0 is a leap year
    // Day by day across the window's first and last 400 years and year 0.
    for (const int first : { -32768, -400, 32368 }) {
        CivilDate before = Calendar::CivilFromDays(Calendar::DaysFromCivil({ first, 1, 1 }) - 1);
        for (std::int64_t days = Calendar::DaysFromCivil({ first, 1, 1 });
             days < Calendar::DaysFromCivil({ first + 801, 1, 1 }); ++days) {
            const CivilDate date = Calendar::CivilFromDays(days);
            ASSERT_EQ(Calendar::DaysFromCivil(date), days);
            const bool next = date.day == before.day + 1
                    || (date.day == 1 && (date.month == before.month + 1 || date.month == 1));
            ASSERT_TRUE(next && date.month >= 1 && date.month <= 12) << days;
            before = date;
        }
    }
}

struct TypedCase
{
    const char *what;
    std::int16_t year, month, day; // as typed
    CivilDate date; // what the notes and the zone help name
};

// A typed date comes back as typed, where its day number has that date:
// negative years (where DaysFromJ2000 is a day ahead of the proleptic count),
// year 0, the Gregorian change, leap days, and days past a month's end.
TEST(Calendar, DateOfDayNumberGivesBackTheTypedDate)
{
    const TypedCase cases[] = {
        { "the defaults", 1999, 4, 21, { 1999, 4, 21 } },
        { "J2000.0's date", 2000, 1, 1, { 2000, 1, 1 } },
        { "a leap day", 2000, 2, 29, { 2000, 2, 29 } },
        { "no leap day in 1900", 1900, 2, 29, { 1900, 3, 1 } },
        { "the last Julian date, read as Gregorian", 1582, 10, 4, { 1582, 10, 4 } },
        { "the first Gregorian date", 1582, 10, 15, { 1582, 10, 15 } },
        // Before March of year 0 some days have two dates: the later is named.
        { "year 0's leap day, a day late", 0, 2, 29, { 0, 3, 1 } },
        { "year 0, March", 0, 3, 1, { 0, 3, 1 } },
        { "1 BC's year before, June", -1, 6, 15, { -1, 6, 15 } },
        { "a negative leap day, a day late", -4, 2, 29, { -4, 3, 1 } },
        { "a negative leap year's December", -4, 12, 31, { -4, 12, 31 } },
        { "day 40 of April", 2026, 4, 40, { 2026, 5, 10 } },
        { "month 13", 1999, 13, 1, { 2000, 1, 1 } },
        { "the last 16-bit date", 32767, 12, 31, { 32767, 12, 31 } },
        { "the first 16-bit year's March", -32767, 3, 1, { -32767, 3, 1 } },
    };
    for (const TypedCase &c : cases) {
        const double dayNumber = Module1::DaysFromJ2000(c.year, c.month, c.day, 0, 0, 0);
        EXPECT_EQ(Calendar::DateOfDayNumber(dayNumber), c.date) << c.what;
    }
    // Beyond 16-bit years: the proleptic calendar.
    EXPECT_EQ(Calendar::DateOfDayNumber(Module1::DaysFromJ2000(32767, 12, 31, 0, 0, 0) + 1),
              (CivilDate { 32768, 1, 1 }));

    // Every date of these years: its day number names a date with that day
    // number, the same date from year 0 on (before that, DaysFromJ2000 gives
    // some days two dates and others none).
    int wrong = 0;
    for (const std::int16_t year : { -32767, -4001, -100, -1, 0, 1, 1582, 2026, 32767 }) {
        for (std::int16_t month = 1; month <= 12; ++month) {
            for (std::int16_t day = 1; day <= 28; ++day) {
                const double dayNumber = Module1::DaysFromJ2000(year, month, day, 0, 0, 0);
                const CivilDate date = Calendar::DateOfDayNumber(dayNumber);
                const bool same = date == CivilDate { year, month, day };
                wrong += !same
                        && (year >= 0
                            || Module1::DaysFromJ2000(std::int16_t(date.year),
                                                      std::int16_t(date.month),
                                                      std::int16_t(date.day), 0, 0, 0)
                                    != dayNumber);
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace
