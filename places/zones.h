// Time zones by their IANA names: a zone's offset from UT on a date, and what
// the TZone help tells of it. Plain C++ types only, so the window and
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

// Which date the TZone help speaks of.
enum class HelpDate {
    Typed, // the typed date
    TodayDateDoesNotFit, // today's: the typed date does not fit (no day number)
    TodayOutsideYears, // today's: the typed date lies outside the years 1 to 9999
    TodayBeforeZoneData, // today's: the typed date lies before the zone's first recorded change
};

struct ZoneOnDate
{
    CivilDate date; // the typed date, or today's
    ZoneTime time; // the zone's time on that date
    HelpDate dateUsed;
};

// What the TZone help tells of the owner's zone on the date of the 0:00 UT
// day number (nullopt: the typed date does not fit): its time on that date.
// For a place whose zone has no time on that date, its time today, which is
// what PlaceZoneFill wrote, and why. nullopt where there is nothing to tell:
// for this computer's zone, a date that does not fit or that the zone's data
// do not reach (Calculate says why a date does not fit); a zone this
// computer does not know.
std::optional<ZoneOnDate> ZoneOnTypedDate(const ZoneOwner &owner, std::optional<double> dayNumber);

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
