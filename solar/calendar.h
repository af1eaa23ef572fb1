// Calendar dates and day numbers: the one conversion between them, shared by
// the Calculate command's notes and the time-zone arithmetic. Standard
// library only.
#pragma once

#include <cstdint>

namespace Calendar {

// A calendar date, Gregorian (proleptic before 1582; year 0 is 1 BC).
struct CivilDate
{
    std::int64_t year;
    int month; // 1..12
    int day; // 1..31
    friend bool operator==(const CivilDate &, const CivilDate &) = default;
};

// Days from 1 January 1970 to the date, and back: the proleptic Gregorian
// count, exact for every year of std::int32_t (and far beyond).
std::int64_t DaysFromCivil(CivilDate date);
CivilDate CivilFromDays(std::int64_t days);

// The date whose Module1::DaysFromJ2000 (Gregorian, 0:00 UT) is dayNumber,
// so that a typed date comes back as typed (day 40 of April as 10 May, and
// 15 June -1 as 15 June -1 although DaysFromJ2000 is a day ahead of the
// proleptic count there); where no date of years -32767..32767 has that day
// number (around March of some negative years) or its year lies beyond them,
// the proleptic Gregorian date of that day. dayNumber ends in .5 and is
// finite with |dayNumber| below 1e12.
CivilDate DateOfDayNumber(double dayNumber);

} // namespace Calendar
