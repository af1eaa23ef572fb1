// What the zone library's files share: a zone as read (its recorded changes
// and the POSIX TZ rule after them), and the readers of rules and zone
// files that build it. Internal to the library; zones.h is its interface.
#pragma once

#include "zones.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zones {

// A POSIX TZ rule: a standard time, and optionally a summer time with the
// local times of its start and end in every year.
struct ZoneRule
{
    struct Change
    {
        enum class Form { Julian, ZeroBased, MonthWeekDay } form = Form::MonthWeekDay;
        int day = 0; // Julian 1..365 (no 29 February), ZeroBased 0..365, else weekday 0..6
        int month = 1; // 1..12
        int week = 1; // 1..5, 5 the last in the month
        int seconds = 7200; // local time of the change, within -167..167 h
    };
    int standard = 0; // seconds east of UT
    bool hasSummer = false;
    int summer = 0; // seconds east of UT
    Change start, end;
};

class Zone
{
public:
    std::vector<std::int64_t> times; // UT seconds of the recorded changes, ascending
    std::vector<std::uint8_t> types; // the type in force from each change on
    std::vector<int> offsets; // seconds east of UT, per type
    std::vector<int> shifts; // summer-time shift, per type
    int before = 0; // the type before the first change: the first non-summer one
    std::optional<ZoneRule> rule; // after the last change, or always without one
};

// The rule that `text` writes, whole, with change times of at most
// maxChangeHours hours either way (24 in zone files of version 2, 167 in
// version 3 and in TZ values); nullopt where it is not one (zone_rule.cpp).
std::optional<ZoneRule> ParseRule(std::string_view text, int maxChangeHours);

// The bytes of the zone file at `path`, read with bounded system calls that
// never block (zone_file.cpp).
ZoneFault ReadFile(const std::string &path, std::string &bytes);

} // namespace Zones
