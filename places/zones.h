// Time zones by their IANA names or POSIX TZ rules: a zone's offset from UT
// on a date, with the standard library only. Zone files are this computer's
// tzdata (TZif, RFC 8536, versions 1 to 4), read by the program's own bounded
// reader; rules are read and evaluated by its own POSIX TZ parser. Every
// input gets an answer: a zone that cannot be had is a fault, never an
// exception or a hang. Facts and numbers only; the sentences are elsewhere.
// Qt's QTimeZone is not used anywhere: Qt 6.4's loops in year 1, on rules
// with month 13, and crashes on crafted zone files.
#pragma once

#include "calendar.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Places {

// Calendar dates and their day counts: calendar.h of the numeric core.
using Calendar::CivilDate;
using Calendar::CivilFromDays;
using Calendar::DaysFromCivil;

// The date of the 0:00 UT day number (days from J2000.0, ending in .5) as
// Calendar::DateOfDayNumber names it, the typed date; nullopt where the day
// number is not finite or the year lies outside -32768..32767 (the years the
// window's Year box takes).
std::optional<CivilDate> TypedDateOf(double dayNumber);

// Which of its times a zone keeps on a date: whether the zone's data flag
// the time as summer time, and its shift from the standard time kept next to
// it (as Python's zoneinfo has it, dst()).
enum class Season {
    Only, // the zone keeps one offset all that (local) year
    Standard, // its standard time, in a year in which it also keeps another
    Summer, // clocks set forward of standard time
    SetBack, // clocks set back of standard time (tzdata's negative summer
             // time: Irish and Namibian winter, Moroccan Ramadan)
};

struct ZoneTime
{
    int offsetSeconds; // east of UT, at 12:00 local time of the date
    Season season;
};

// Why a zone could not be had.
enum class ZoneFault {
    None,
    BadRule, // neither a zone's name nor a POSIX TZ rule this program reads
    Folder, // the name is a folder of the zone database, not a zone
    Missing, // no such file
    Unreadable, // the file could not be opened or read (permissions, I/O)
    TooLarge, // over 256 KiB, which no zone file is
    Malformed, // not a zone file this program reads (header, counts,
               // offsets beyond 26 h, unordered times, footer rule)
};

class Zone; // a zone as read: its recorded changes and its rule after them

// A zone by its id, read once per run (the window asks on every date edit).
// zoneId is an IANA name ("Europe/Berlin", "Etc/GMT-14", looked up under
// TZDIR or /usr/share/zoneinfo), "/etc/localtime" (with or without a leading
// ":"), or a POSIX TZ rule ("<+0330>-3:30", "CET-1CEST,M3.5.0,M10.5.0/3").
// A name is letters, digits and "_-+." in components joined by single "/"s,
// none of them "." or "..": any other id, an absolute path among them
// ("/etc/shadow"), opens no file and is BadRule unless it is a rule. A name
// whose file is missing is read as a rule where it is one ("EST5EDT"). The
// file is read with bounded system calls that never block on a FIFO or a
// device nor throw. file is the file read or meant ("" for a rule); zone is
// null exactly where fault is not None.
struct LoadedZone
{
    std::shared_ptr<const Zone> zone;
    std::string file;
    ZoneFault fault;
};
LoadedZone LoadZone(const std::string &zoneId);

// The same without the cache, from a zone file's bytes or a rule's text
// (for the tests and the fuzz targets); null where they are not one.
std::shared_ptr<const Zone> ZoneOfFile(std::string_view bytes);
std::shared_ptr<const Zone> ZoneOfRule(std::string_view rule);

// The year of the zone's first recorded change, before which its clocks
// kept local mean time; nullopt for a zone with no such change (a rule, UTC).
std::optional<int> RecordsBegin(const Zone &zone);

// The zone's time at 12:00 local time of date, for any int year, or nullopt
// where the date lies before the zone's first recorded change. Past the last
// recorded change the zone's rule holds (or its last time, without one).
std::optional<ZoneTime> TimeOn(const Zone &zone, CivilDate date);

// TimeOn for the zone of zoneId (LoadZone); nullopt also where it cannot be
// had.
std::optional<ZoneTime> ZoneTimeOn(const std::string &zoneId, CivilDate date);

// This computer's own zone: TZ where set (without its ":"; a path under the
// zone folder as the zone's name; another path as it is, which LoadZone
// refuses), else the name /etc/localtime links to, or
// "/etc/localtime" itself; "UTC" where there is neither (then UT is kept).
std::string SystemZoneId();

// Today's date in this computer's zone (UT where that cannot be had).
CivilDate Today();

// An offset as the TZone box takes it: hours east of UT with at most four
// decimals, no trailing zeros: "5.5", "-3", "5.75", "0", "-0.7417".
std::string TzoneText(int offsetSeconds);
// The same for hours (a mean solar time, longitude / 15); "" where not finite.
std::string TzoneText(double hours);

} // namespace Places
