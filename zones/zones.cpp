// A zone's time at a UT or local instant, and the zones by their ids, cached:
// this computer's zone and today's date in it. The rules and zone files are
// read in zone_rule.cpp and zone_file.cpp.
#include "zone_data.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

#include <sys/stat.h>

namespace Zones {

namespace {

constexpr std::int64_t kDay = 86400;
constexpr int kFirstYear = -32768, kLastYear = 32767;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

bool IsLeap(std::int64_t year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int MonthLength(std::int64_t year, int month)
{
    static constexpr int kLengths[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    return month == 2 && IsLeap(year) ? 29 : kLengths[month - 1];
}

struct Instant
{
    int offset;
    int shift;
};

// The local seconds of a rule's change in a year.
std::int64_t ChangeLocal(const ZoneRule::Change &change, std::int64_t year)
{
    const std::int64_t jan1 = DaysFromCivil({ int(year), 1, 1 });
    std::int64_t day = jan1;
    switch (change.form) {
    case ZoneRule::Change::Form::Julian:
        day += change.day - 1 + (IsLeap(year) && change.day >= 60 ? 1 : 0);
        break;
    case ZoneRule::Change::Form::ZeroBased:
        day += change.day;
        break;
    case ZoneRule::Change::Form::MonthWeekDay: {
        const std::int64_t first = DaysFromCivil({ int(year), change.month, 1 });
        const int weekday = int(first + 4 - FloorDiv(first + 4, 7) * 7); // 1970-01-01 a Thursday
        int monthDay = (change.day - weekday + 7) % 7 + 1 + 7 * (change.week - 1);
        if (monthDay > MonthLength(year, change.month))
            monthDay -= 7;
        day = first + monthDay - 1;
        break;
    }
    }
    return day * kDay + change.seconds;
}

Instant RuleAtUt(const ZoneRule &rule, std::int64_t at)
{
    if (!rule.hasSummer)
        return { rule.standard, 0 };
    const std::int64_t year = CivilFromDays(FloorDiv(at, kDay)).year;
    const std::int64_t start = ChangeLocal(rule.start, year) - rule.standard;
    const std::int64_t end = ChangeLocal(rule.end, year) - rule.summer;
    const bool summer = start < end ? start <= at && at < end : !(end <= at && at < start);
    return summer ? Instant { rule.summer, rule.summer - rule.standard }
                  : Instant { rule.standard, 0 };
}

// A local time under the rule, in the local year: in a gap the time before
// it, in an overlap the earlier (as zoneinfo's fold 0).
Instant RuleAtLocal(const ZoneRule &rule, std::int64_t local, std::int64_t year)
{
    if (!rule.hasSummer)
        return { rule.standard, 0 };
    std::int64_t start = ChangeLocal(rule.start, year);
    std::int64_t end = ChangeLocal(rule.end, year);
    const int shift = rule.summer - rule.standard;
    if (shift >= 0)
        start += shift;
    else
        end -= shift;
    const bool summer
            = start < end ? start <= local && local < end : !(end <= local && local < start);
    return summer ? Instant { rule.summer, shift } : Instant { rule.standard, 0 };
}

Instant TypeInstant(const Zone &zone, int type)
{
    return { zone.offsets[type], zone.shifts[type] };
}

Instant AtUt(const Zone &zone, std::int64_t at)
{
    const std::vector<std::int64_t> &times = zone.times;
    if (!times.empty() && at < times.front())
        return TypeInstant(zone, zone.before);
    if (times.empty() || at > times.back()) {
        if (zone.rule)
            return RuleAtUt(*zone.rule, at);
        return TypeInstant(zone, times.empty() ? int(zone.offsets.size()) - 1 : zone.types.back());
    }
    const auto next = std::upper_bound(times.begin(), times.end(), at);
    return TypeInstant(zone, zone.types[next - times.begin() - 1]);
}

// The local time at which change i takes effect: the later of its two
// readings, so that a gap or an overlap keeps the time before it.
std::int64_t ChangeWall(const Zone &zone, std::size_t i)
{
    const int before = i == 0 ? zone.offsets[0] : zone.offsets[zone.types[i - 1]];
    return zone.times[i] + std::max(before, zone.offsets[zone.types[i]]);
}

// The time in force at a local time (seconds as if UT) of local year `year`;
// nullopt before the first recorded change.
std::optional<Instant> AtLocal(const Zone &zone, std::int64_t local, std::int64_t year)
{
    const std::size_t count = zone.times.size();
    if (count != 0 && local < ChangeWall(zone, 0))
        return std::nullopt;
    if (count == 0 || local > ChangeWall(zone, count - 1)) {
        if (zone.rule)
            return RuleAtLocal(*zone.rule, local, year);
        return TypeInstant(zone, count == 0 ? int(zone.offsets.size()) - 1 : zone.types.back());
    }
    // The last change whose wall time is not after `local`.
    std::size_t low = 0, high = count; // wall(low) <= local; answer in [low, high)
    while (high - low > 1) {
        const std::size_t mid = low + (high - low) / 2;
        if (ChangeWall(zone, mid) <= local)
            low = mid;
        else
            high = mid;
    }
    return TypeInstant(zone, zone.types[low]);
}

// The UT second of a local midnight, before the records at the first
// non-summer type's offset (as zoneinfo has it).
std::int64_t UtOfLocal(const Zone &zone, std::int64_t local, std::int64_t year)
{
    const std::optional<Instant> at = AtLocal(zone, local, year);
    return local - (at ? at->offset : zone.offsets[zone.before]);
}

// Whether the zone keeps another time than standard at some time of the
// local year: at its start, or from any change within it.
bool YearHasOtherTime(const Zone &zone, std::int64_t year)
{
    const std::int64_t start = UtOfLocal(zone, DaysFromCivil({ int(year), 1, 1 }) * kDay, year);
    const std::int64_t end
            = UtOfLocal(zone, DaysFromCivil({ int(year + 1), 1, 1 }) * kDay, year + 1) - 1;
    if (AtUt(zone, start).shift != 0)
        return true;
    const auto first = std::upper_bound(zone.times.begin(), zone.times.end(), start);
    for (auto it = first; it != zone.times.end() && *it <= end; ++it)
        if (AtUt(zone, *it).shift != 0)
            return true;
    if (zone.rule && zone.rule->hasSummer)
        for (std::int64_t y = year - 1; y <= year + 1; ++y)
            for (const std::int64_t change :
                 { ChangeLocal(zone.rule->start, y) - zone.rule->standard,
                   ChangeLocal(zone.rule->end, y) - zone.rule->summer })
                if (change > start && change <= end && AtUt(zone, change).shift != 0)
                    return true;
    return false;
}

// A name under the zone folder, as tzdata's names are: components of
// letters, digits and "_-+." joined by single "/"s; no "." or ".."
// component, nothing empty, so that no name leads out of the folder.
bool IsZoneName(std::string_view id)
{
    if (id.empty() || id.size() > 255 || id.find("..") != std::string_view::npos)
        return false;
    const bool known = std::all_of(id.begin(), id.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')
                || ch == '/' || ch == '_' || ch == '-' || ch == '+' || ch == '.';
    });
    if (!known)
        return false;
    std::size_t start = 0;
    while (start <= id.size()) {
        const std::size_t end = std::min(id.find('/', start), id.size());
        const std::string_view component = id.substr(start, end - start);
        if (component.empty() || component == ".")
            return false;
        start = end + 1;
    }
    return true;
}

// The one path a zone id may be: this computer's zone where /etc/localtime
// is a copy of a zone file rather than a link to one (SystemZoneId).
constexpr std::string_view kLocalTime = "/etc/localtime";

std::string ZoneFolder()
{
    const char *const folder = std::getenv("TZDIR");
    return folder && *folder ? folder : "/usr/share/zoneinfo";
}

LoadedZone Load(const std::string &text)
{
    LoadedZone loaded { nullptr, "", ZoneFault::None };
    // An id that is neither a name nor this computer's zone file opens no
    // file: "/etc/shadow", "../x" or "Europe//Berlin" is read as a rule,
    // which it is not.
    const bool local = text == kLocalTime;
    if (text.empty() || (!local && !IsZoneName(text))) {
        loaded.zone = ZoneOfRule(text);
        loaded.fault = loaded.zone ? ZoneFault::None : ZoneFault::BadRule;
        return loaded;
    }
    loaded.file = local ? text : ZoneFolder() + '/' + text;
    std::string bytes;
    loaded.fault = ReadFile(loaded.file, bytes);
    if (loaded.fault == ZoneFault::None) {
        loaded.zone = ZoneOfFile(bytes);
        if (!loaded.zone)
            loaded.fault = ZoneFault::Malformed;
    } else if (loaded.fault == ZoneFault::Missing && !local) {
        // A rule that is also a name ("EST5EDT"); UT where there is no zone data.
        if (std::shared_ptr<const Zone> rule = ZoneOfRule(text == "UTC" ? "UTC0" : text)) {
            loaded = { std::move(rule), "", ZoneFault::None };
        }
    }
    return loaded;
}

} // namespace

std::optional<CivilDate> TypedDateOf(double dayNumber)
{
    // Day numbers of 0:00 UT end in .5; J2000.0 is 1 January 2000, 12:00 UT.
    static const double first = double(DaysFromCivil({ kFirstYear, 1, 1 })) - 10957.5;
    static const double last = double(DaysFromCivil({ kLastYear, 12, 31 })) - 10957.5;
    if (!std::isfinite(dayNumber) || dayNumber < first - 0.5 || dayNumber >= last + 0.5)
        return std::nullopt;
    const CivilDate date = Calendar::DateOfDayNumber(dayNumber);
    if (date.year < kFirstYear || date.year > kLastYear)
        return std::nullopt;
    return date;
}

std::shared_ptr<const Zone> ZoneOfRule(std::string_view rule)
{
    // A TZ value may take the extended change times of zone files of version 3.
    std::optional<ZoneRule> read = ParseRule(rule, 167);
    if (!read)
        return nullptr;
    auto zone = std::make_shared<Zone>();
    zone->offsets = { read->standard };
    zone->shifts = { 0 };
    zone->rule = std::move(read);
    return zone;
}

LoadedZone LoadZone(const std::string &zoneId)
{
    const std::string text = !zoneId.empty() && zoneId.front() == ':' ? zoneId.substr(1) : zoneId;
    const std::string key = ZoneFolder() + '\n' + text;
    static std::mutex guard;
    static std::map<std::string, LoadedZone> read;
    const std::lock_guard<std::mutex> lock(guard);
    const auto found = read.find(key);
    if (found != read.end())
        return found->second;
    return read.emplace(key, Load(text)).first->second;
}

std::optional<int> RecordsBegin(const Zone &zone)
{
    if (zone.times.empty())
        return std::nullopt;
    return CivilFromDays(FloorDiv(ChangeWall(zone, 0), kDay)).year;
}

std::optional<ZoneTime> TimeOn(const Zone &zone, CivilDate date)
{
    const std::int64_t noon = DaysFromCivil(date) * kDay + kDay / 2;
    const std::optional<Instant> at = AtLocal(zone, noon, date.year);
    if (!at)
        return std::nullopt;
    ZoneTime time { at->offset, Season::Only };
    if (at->shift > 0)
        time.season = Season::Summer;
    else if (at->shift < 0)
        time.season = Season::SetBack;
    else if (YearHasOtherTime(zone, date.year))
        time.season = Season::Standard;
    return time;
}

std::optional<ZoneTime> ZoneTimeOn(const std::string &zoneId, CivilDate date)
{
    const LoadedZone loaded = LoadZone(zoneId);
    if (!loaded.zone)
        return std::nullopt;
    return TimeOn(*loaded.zone, date);
}

std::string SystemZoneId()
{
    const std::string folder = ZoneFolder() + '/';
    const auto nameOf = [&](const std::string &path) {
        for (const std::string &prefix : { folder, std::string("/usr/share/zoneinfo/") })
            if (path.compare(0, prefix.size(), prefix) == 0
                && IsZoneName(path.substr(prefix.size())))
                return path.substr(prefix.size());
        return path;
    };
    if (const char *const tz = std::getenv("TZ")) {
        std::string id = tz[0] == ':' ? tz + 1 : tz;
        return id.empty() ? "UTC" : nameOf(id);
    }
    std::error_code error;
    const std::string path = std::filesystem::read_symlink("/etc/localtime", error).string();
    if (!error) {
        const std::size_t at = path.rfind("zoneinfo/");
        if (at != std::string::npos && IsZoneName(path.substr(at + 9)))
            return path.substr(at + 9);
    }
    struct stat status;
    return lstat(kLocalTime.data(), &status) == 0 ? std::string(kLocalTime) : "UTC";
}

CivilDate Today()
{
    const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
    const LoadedZone loaded = LoadZone(SystemZoneId());
    const int offset = loaded.zone ? AtUt(*loaded.zone, now).offset : 0;
    return CivilFromDays(FloorDiv(now + offset, kDay));
}

} // namespace Zones
