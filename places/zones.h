// Time zones by their IANA names: a zone's offset from UT on a date, and the
// line the TZone help says about it. Plain C++ types only, so the window and
// the tests use it without a display; the zone data is this computer's
// tzdata.
#pragma once

#include <optional>
#include <string>

namespace Places {

// A Gregorian calendar date.
struct CivilDate
{
    int year;
    int month; // 1..12
    int day; // 1..31
};

// The date of the 0:00 UT day number (days from J2000.0, ending in .5), or
// nullopt where it is not finite or outside the years 1 to 9999.
std::optional<CivilDate> DateOfDayNumber(double dayNumber);

// Which of its times a zone keeps on a date: whether the zone's data flag
// the time as summer time, and its shift from the standard time kept next to
// it (as Python's zoneinfo has it, dst()).
enum class Season {
    Only, // the zone keeps one offset all that (local) year
    Standard, // its standard time, in a year in which it also keeps another
    Summer, // clocks set forward of standard time: "(summer time)"
    Winter, // clocks set back of standard time (tzdata's negative summer
            // time: Irish and Namibian winter, Moroccan Ramadan):
            // "(clocks set back)"
};

struct ZoneTime
{
    int offsetSeconds; // east of UT, at 12:00 local time of the date
    Season season;
};

// The zone's time at 12:00 local time of date, or nullopt where this
// computer does not know the zone or the date lies before its first recorded
// change (local mean time) or outside the years 1 to 9999. zoneId is an IANA
// name ("Europe/Berlin", "Etc/GMT-14", "EST") or a POSIX TZ rule
// ("<+0330>-3:30", "CET-1CEST,M3.5.0,M10.5.0/3").
std::optional<ZoneTime> ZoneTimeOn(const std::string &zoneId, CivilDate date);

// "21 June 2000": the day, the month's English name and the year, as the
// window writes dates whatever the desktop's language; "" for a month
// outside 1..12.
std::string DateText(CivilDate date);

// An offset as the TZone box takes it: hours east of UT, "5.5", "-3",
// "5.75", "0".
std::string TzoneText(int offsetSeconds);

// This computer's own zone: its IANA name, the TZ text it was given, or ""
// where it has none.
std::string SystemZoneId();

// Today's date in this computer's zone.
CivilDate Today();

// Whose zone the TZone help speaks of.
struct ZoneOwner
{
    std::string zoneId; // as for ZoneTimeOn
    std::string placeName; // "" for this computer's own zone
};

// The TZone help's line about the owner's zone on the date of the 0:00 UT
// day number (nullopt: the typed date does not fit), e.g. "On 21 June 2000
// this computer's time zone, Europe/Berlin, is UT+2 (summer time): TZone 2.",
// "On 15 July 2025 the time zone of Adelaide, Australia/Adelaide, is UT+9:30
// (standard time): TZone 9.5.". Offsets with minutes read "UT-3:30", those of
// a mean solar time "UT-0:44:30"; the season's words are Season's. For this
// computer's zone, "" where the date does not fit or the zone's data do not
// reach it; for a place, what PlaceZoneFill wrote then: "The typed date does
// not fit, so TZone was given today's offset: on 24 December 2026 the time
// zone of ...". "" for a zone this computer does not know.
std::string ZoneHint(const ZoneOwner &owner, std::optional<double> dayNumber);

// What choosing a place writes into TZone: the offset of its zone on the
// date of dayNumber, or, where that date does not fit (nullopt) or lies
// outside the zone's data, on today's date (ofToday true). nullopt where the
// zone is unknown.
struct ZoneFill
{
    int offsetSeconds;
    bool ofToday;
};
std::optional<ZoneFill> PlaceZoneFill(const std::string &zoneId, std::optional<double> dayNumber);

} // namespace Places
