#include "zones.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Places {

namespace {

constexpr std::int64_t kDay = 86400;
constexpr int kMaxOffset = 26 * 3600; // a zone's offset and its summer shift
constexpr std::size_t kMaxFileSize = 256 * 1024; // the largest tzdata file is under 5 KiB
// Change times of a zone file beyond about 18 billion years either way are
// not a zone's; within, local times and their sums stay far from overflow.
constexpr std::int64_t kTimeLimit = std::int64_t(1) << 59;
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

} // namespace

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

namespace {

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

// The shift of each time type: for a summer-time type, its offset less that
// of the standard time before its first change to it, or else after it; one
// hour where neither tells (as Python's zoneinfo infers it).
std::vector<int> SummerShifts(const std::vector<std::uint8_t> &types,
                              const std::vector<int> &offsets, const std::vector<bool> &summer)
{
    const std::size_t typeCount = offsets.size();
    std::vector<int> shifts(typeCount, 0);
    const auto summerTypes = std::size_t(std::count(summer.begin(), summer.end(), true));
    std::size_t found = 0;
    for (std::size_t i = 1; i < types.size() && found < summerTypes; ++i) {
        const int type = types[i];
        if (!summer[type] || shifts[type] != 0)
            continue;
        int shift = 0;
        if (!summer[types[i - 1]])
            shift = offsets[type] - offsets[types[i - 1]];
        if (shift == 0 && std::size_t(type) + 1 < typeCount && i + 1 < types.size()) {
            if (summer[types[i + 1]])
                continue; // perhaps a later change to this type tells
            shift = offsets[type] - offsets[types[i + 1]];
        }
        if (shift != 0) {
            ++found;
            shifts[type] = shift;
        }
    }
    for (std::size_t type = 0; type < typeCount; ++type)
        if (shifts[type] == 0 && summer[type])
            shifts[type] = 3600;
    return shifts;
}

// Reads the text of a POSIX TZ rule, whole or not at all.
class RuleReader
{
public:
    RuleReader(std::string_view rule, int changeHours) : text(rule), maxChangeHours(changeHours) { }

    std::optional<ZoneRule> Read()
    {
        ZoneRule rule;
        const std::optional<int> standard = NameAndOffset();
        if (!standard)
            return std::nullopt;
        rule.standard = *standard;
        if (at == text.size())
            return rule;
        if (!Name())
            return std::nullopt;
        rule.hasSummer = true;
        rule.summer = rule.standard + 3600;
        if (at < text.size() && text[at] != ',') {
            const std::optional<int> summer = Hms(24, true);
            if (!summer)
                return std::nullopt;
            rule.summer = -*summer;
        }
        if (at == text.size()) {
            // No dates: the C library's default, the United States' rule.
            rule.start = { ZoneRule::Change::Form::MonthWeekDay, 0, 3, 2, 7200 };
            rule.end = { ZoneRule::Change::Form::MonthWeekDay, 0, 11, 1, 7200 };
            return rule;
        }
        if (!Take(',') || !Change(rule.start) || !Take(',') || !Change(rule.end)
            || at != text.size())
            return std::nullopt;
        return rule;
    }

private:
    std::optional<int> NameAndOffset()
    {
        if (!Name())
            return std::nullopt;
        const std::optional<int> offset = Hms(24, true);
        if (!offset)
            return std::nullopt;
        return -*offset; // POSIX counts hours west of UT
    }

    // "CET", or "<+0330>" with letters, digits and signs; three or more.
    bool Name()
    {
        std::size_t length = 0;
        if (Take('<')) {
            while (at < text.size() && (IsAlnum(text[at]) || text[at] == '+' || text[at] == '-'))
                ++at, ++length;
            return Take('>') && length >= 3;
        }
        while (at < text.size() && IsAlpha(text[at]))
            ++at, ++length;
        return length >= 3;
    }

    // [+-]hh[:mm[:ss]], hours 0..maxHours, in seconds.
    std::optional<int> Hms(int maxHours, bool signAllowed)
    {
        int sign = 1;
        if (signAllowed && at < text.size() && (text[at] == '+' || text[at] == '-'))
            sign = text[at++] == '-' ? -1 : 1;
        const std::optional<int> hours = Number(3, maxHours);
        if (!hours)
            return std::nullopt;
        int seconds = *hours * 3600;
        for (const int unit : { 60, 1 }) {
            if (!Take(':'))
                break;
            const std::optional<int> part = Number(2, 59);
            if (!part)
                return std::nullopt;
            seconds += *part * unit;
        }
        return sign * seconds;
    }

    // Jn, n or Mm.w.d, then [/time].
    bool Change(ZoneRule::Change &change)
    {
        using Form = ZoneRule::Change::Form;
        if (Take('J')) {
            const std::optional<int> day = Number(3, 365);
            if (!day || *day < 1)
                return false;
            change.form = Form::Julian;
            change.day = *day;
        } else if (Take('M')) {
            const std::optional<int> month = Number(2, 12);
            if (!month || *month < 1 || !Take('.'))
                return false;
            const std::optional<int> week = Number(1, 5);
            if (!week || *week < 1 || !Take('.'))
                return false;
            const std::optional<int> day = Number(1, 6);
            if (!day)
                return false;
            change = { Form::MonthWeekDay, *day, *month, *week, 7200 };
        } else {
            const std::optional<int> day = Number(3, 365);
            if (!day)
                return false;
            change.form = Form::ZeroBased;
            change.day = *day;
        }
        change.seconds = 7200;
        if (Take('/')) {
            const std::optional<int> time = Hms(maxChangeHours, maxChangeHours > 24);
            if (!time)
                return false;
            change.seconds = *time;
        }
        return true;
    }

    // 1..digits decimal digits, at most max.
    std::optional<int> Number(std::size_t digits, int max)
    {
        int value = 0;
        std::size_t read = 0;
        while (read < digits && at < text.size() && text[at] >= '0' && text[at] <= '9') {
            value = value * 10 + (text[at++] - '0');
            ++read;
        }
        if (read == 0 || value > max)
            return std::nullopt;
        return value;
    }

    bool Take(char ch)
    {
        if (at < text.size() && text[at] == ch) {
            ++at;
            return true;
        }
        return false;
    }

    static bool IsAlpha(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }
    static bool IsAlnum(char ch) { return IsAlpha(ch) || (ch >= '0' && ch <= '9'); }

    std::string_view text;
    int maxChangeHours;
    std::size_t at = 0;
};

std::optional<ZoneRule> ParseRule(std::string_view text, int maxChangeHours)
{
    return RuleReader(text, maxChangeHours).Read();
}

std::uint32_t Unsigned32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::int64_t Signed(std::string_view bytes, std::size_t at, std::size_t size)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    if (size == 4)
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return static_cast<std::int64_t>(value);
}

// A TZif header: the version and six counts, read unsigned.
struct Header
{
    char version; // '\0', '2', '3' or '4'
    std::uint64_t isUt, isStd, leaps, times, types, chars;

    // The bytes of the data block after this header, with times of `size`
    // bytes; below 2^38 whatever the counts.
    std::uint64_t BlockSize(std::uint64_t size) const
    {
        return times * (size + 1) + types * 6 + chars + leaps * (size + 4) + isStd + isUt;
    }
};

std::optional<Header> ReadHeader(std::string_view bytes, std::size_t at)
{
    constexpr std::size_t kHeader = 44;
    if (at > bytes.size() || bytes.size() - at < kHeader || bytes.substr(at, 4) != "TZif")
        return std::nullopt;
    Header header { bytes[at + 4], 0, 0, 0, 0, 0, 0 };
    if (header.version != '\0' && (header.version < '2' || header.version > '4'))
        return std::nullopt;
    std::uint64_t *const counts[] = { &header.isUt,  &header.isStd, &header.leaps,
                                      &header.times, &header.types, &header.chars };
    for (std::size_t i = 0; i < 6; ++i)
        *counts[i] = Unsigned32(bytes, at + 20 + 4 * i);
    if (header.types == 0 || header.types > 256 || (header.isUt != 0 && header.isUt != header.types)
        || (header.isStd != 0 && header.isStd != header.types))
        return std::nullopt;
    if (header.BlockSize(header.version == '\0' ? 4 : 8) > bytes.size() - at - kHeader)
        return std::nullopt; // checked again for the block actually read
    return header;
}

// The file's contents, at most kMaxFileSize bytes, through plain system
// calls that report every failure by their result: a folder is found before
// anything is read, and a FIFO, a socket or a device is not read at all
// (opened without blocking, so that a FIFO without a writer does not hold
// the window). A read error (EIO), or a file that shrinks while it is read,
// is Unreadable; one that grows past the bound is TooLarge; what a file
// that grew within the bound holds is left to the reader of its bytes.
ZoneFault ReadFile(const std::string &path, std::string &bytes)
{
    bytes.clear();
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? ZoneFault::Missing : ZoneFault::Unreadable;
    struct Closer
    {
        int fd;
        ~Closer() { close(fd); }
    } closer { fd };
    struct stat status
    {
    };
    if (fstat(fd, &status) != 0)
        return ZoneFault::Unreadable;
    if (S_ISDIR(status.st_mode))
        return ZoneFault::Folder;
    if (!S_ISREG(status.st_mode))
        return ZoneFault::Malformed;
    if (status.st_size < 0 || std::uint64_t(status.st_size) > kMaxFileSize)
        return ZoneFault::TooLarge;
    // One byte past the bound tells a file that grew beyond it. A /proc
    // file says 0 bytes and holds more: it is read to its end all the same.
    bytes.resize(kMaxFileSize + 1);
    std::size_t got = 0;
    int interrupted = 0; // a signal before any byte: tried again, a few times
    while (got < bytes.size()) {
        const ssize_t read = pread(fd, bytes.data() + got, bytes.size() - got, off_t(got));
        if (read > 0) {
            got += std::size_t(read);
        } else if (read == 0) {
            break;
        } else if (errno != EINTR || ++interrupted > 100) {
            bytes.clear();
            return ZoneFault::Unreadable;
        }
    }
    bytes.resize(got);
    if (got > kMaxFileSize)
        return ZoneFault::TooLarge; // it grew while being read
    // Fewer bytes than the file held at its open: it shrank meanwhile.
    return got < std::uint64_t(status.st_size) ? ZoneFault::Unreadable : ZoneFault::None;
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

std::shared_ptr<const Zone> ZoneOfFile(std::string_view bytes)
{
    const std::optional<Header> first = ReadHeader(bytes, 0);
    if (!first)
        return nullptr;
    std::optional<Header> header = first;
    std::size_t data = 44;
    std::size_t timeSize = 4;
    if (first->version != '\0') {
        // Version 2 on: the 64-bit data after the 32-bit block.
        if (first->BlockSize(4) > bytes.size() - data)
            return nullptr;
        header = ReadHeader(bytes, data + std::size_t(first->BlockSize(4)));
        if (!header || header->version < '2')
            return nullptr;
        data += std::size_t(first->BlockSize(4)) + 44;
        timeSize = 8;
    }
    const std::uint64_t block = header->BlockSize(timeSize);
    if (data > bytes.size() || block > bytes.size() - data)
        return nullptr;
    const auto changeCount = std::size_t(header->times);
    const auto typeCount = std::size_t(header->types);

    auto zone = std::make_shared<Zone>();
    const std::size_t typeIndices = data + changeCount * timeSize;
    const std::size_t typeRecords = typeIndices + changeCount;
    for (std::size_t i = 0; i < changeCount; ++i) {
        const std::int64_t time = Signed(bytes, data + i * timeSize, timeSize);
        const auto type = static_cast<unsigned char>(bytes[typeIndices + i]);
        if (time < -kTimeLimit || time > kTimeLimit || type >= typeCount
            || (i > 0 && time <= zone->times.back()))
            return nullptr;
        zone->times.push_back(time);
        zone->types.push_back(type);
    }
    std::vector<bool> summer;
    for (std::size_t i = 0; i < typeCount; ++i) {
        const std::int64_t offset = Signed(bytes, typeRecords + 6 * i, 4);
        const auto isSummer = static_cast<unsigned char>(bytes[typeRecords + 6 * i + 4]);
        if (offset < -kMaxOffset || offset > kMaxOffset || isSummer > 1)
            return nullptr;
        zone->offsets.push_back(int(offset));
        summer.push_back(isSummer != 0);
    }
    zone->shifts = SummerShifts(zone->types, zone->offsets, summer);
    const auto standard = std::find(summer.begin(), summer.end(), false);
    zone->before = standard != summer.end() ? int(standard - summer.begin())
            : changeCount != 0              ? zone->types.front()
                                            : 0;
    if (timeSize == 8) {
        // "\n", a TZ rule for the times after the last change ("" for none), "\n".
        const std::size_t footer = data + std::size_t(block);
        if (footer >= bytes.size() || bytes[footer] != '\n')
            return nullptr;
        const std::size_t close = bytes.find('\n', footer + 1);
        if (close == std::string_view::npos)
            return nullptr;
        const std::string_view text = bytes.substr(footer + 1, close - footer - 1);
        if (!text.empty()) {
            zone->rule = ParseRule(text, header->version >= '3' ? 167 : 24);
            if (!zone->rule)
                return nullptr;
        }
    }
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

std::string TzoneText(double hours)
{
    if (!std::isfinite(hours) || std::abs(hours) > 1e15)
        return {};
    char text[40];
    const auto written
            = std::to_chars(text, text + sizeof text, hours, std::chars_format::fixed, 4);
    std::string out(text, written.ptr);
    while (out.back() == '0')
        out.pop_back();
    if (out.back() == '.')
        out.pop_back();
    if (out == "-0")
        out = "0";
    return out;
}

std::string TzoneText(int offsetSeconds)
{
    return TzoneText(offsetSeconds / 3600.0);
}

} // namespace Places
