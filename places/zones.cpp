#include "zones.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace Places {

namespace {

// Day numbers of 0:00 UT end in .5; J2000.0 is Julian day 2451545.0.
constexpr double kJ2000JulianDay = 2451545.0;

bool InYears(int year)
{
    return year >= 1 && year <= 9999;
}

QDate ToQDate(CivilDate date)
{
    return InYears(date.year) ? QDate(date.year, date.month, date.day) : QDate();
}

CivilDate FromQDate(QDate date)
{
    return { date.year(), date.month(), date.day() };
}

// What a zone's TZif file records that QTimeZone does not pass on: which of
// its times are summer time. QTimeZone guesses a standard offset for every
// change and calls the rest summer time, so that Monaco's summer time of
// 1942 at UT+1, kept all winter, reads as standard time, and Argentina's
// summer time of 1999, at the offset its old standard time had, as none.
// The file flags every time it keeps as summer time or not; the shift of a
// summer time is its offset less that of the standard time kept next to it,
// as Python's zoneinfo infers it.
struct RecordedZone
{
    std::vector<std::int64_t> changes; // UT seconds since 1970, ascending
    std::vector<int> shifts; // the summer-time shift from each change on, seconds
    bool ruleAfter = false; // a TZ rule takes over after the last change
    int shiftAfter = 0; // else the shift kept from then on
};

std::int64_t BigEndian(const std::string &bytes, std::size_t at, int size)
{
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    if (size == 4)
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return static_cast<std::int64_t>(value);
}

// The shift of each time type: for a summer-time type, its offset less that
// of the standard time before its first change to it, or else after it; one
// hour where neither tells.
std::vector<int> SummerShifts(const std::vector<int> &types, const std::vector<int> &offsets,
                              const std::vector<bool> &summer)
{
    const std::size_t typeCount = offsets.size();
    std::vector<int> shifts(typeCount, 0);
    const std::size_t summerTypes = std::count(summer.begin(), summer.end(), true);
    std::size_t found = 0;
    for (std::size_t i = 1; i < types.size(); ++i) {
        if (found == summerTypes)
            return shifts;
        const int type = types[i];
        if (!summer[type] || shifts[type] != 0)
            continue;
        int shift = 0;
        if (!summer[types[i - 1]])
            shift = offsets[type] - offsets[types[i - 1]];
        if (shift == 0 && static_cast<std::size_t>(type) + 1 < typeCount && i + 1 < types.size()) {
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

// The zone's file in this computer's tzdata, or nullopt where there is none
// or it cannot be read (a TZ rule instead of a name, say).
std::optional<RecordedZone> ReadRecordedZone(const std::string &zoneId)
{
    const bool plainName = !zoneId.empty() && zoneId.front() != '/'
            && zoneId.find("..") == std::string::npos
            && std::all_of(zoneId.begin(), zoneId.end(), [](char ch) {
                   return std::isalnum(static_cast<unsigned char>(ch)) || ch == '/' || ch == '_'
                           || ch == '-' || ch == '+';
               });
    if (!plainName)
        return std::nullopt;
    std::ifstream file("/usr/share/zoneinfo/" + zoneId, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    // A header: "TZif", the version, 15 bytes, then six counts.
    constexpr std::size_t kHeader = 44;
    const auto count = [&](std::size_t header, int which) {
        return static_cast<std::size_t>(BigEndian(bytes, header + 20 + 4 * which, 4));
    };
    if (bytes.size() < kHeader || bytes.compare(0, 4, "TZif") != 0)
        return std::nullopt;
    std::size_t header = 0;
    int timeSize = 4;
    const auto blockSize = [&](std::size_t at, int size) {
        // isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt
        return count(at, 3) * (size + 1) + count(at, 4) * 6 + count(at, 5)
                + count(at, 2) * (size + 4) + count(at, 1) + count(at, 0);
    };
    if (bytes[4] != '\0') { // version 2 on: 64-bit times after the 32-bit block
        header = kHeader + blockSize(0, 4);
        timeSize = 8;
        if (bytes.size() < header + kHeader || bytes.compare(header, 4, "TZif") != 0)
            return std::nullopt;
    }
    const std::size_t changeCount = count(header, 3), typeCount = count(header, 4);
    const std::size_t data = header + kHeader;
    if (typeCount == 0 || bytes.size() < data + blockSize(header, timeSize))
        return std::nullopt;

    RecordedZone zone;
    std::vector<int> types, offsets;
    std::vector<bool> summer;
    const std::size_t typeIndices = data + changeCount * timeSize;
    const std::size_t typeRecords = typeIndices + changeCount;
    for (std::size_t i = 0; i < changeCount; ++i) {
        zone.changes.push_back(BigEndian(bytes, data + i * timeSize, timeSize));
        const auto type = static_cast<unsigned char>(bytes[typeIndices + i]);
        if (type >= typeCount)
            return std::nullopt;
        types.push_back(type);
    }
    for (std::size_t i = 0; i < typeCount; ++i) {
        offsets.push_back(static_cast<int>(BigEndian(bytes, typeRecords + 6 * i, 4)));
        summer.push_back(bytes[typeRecords + 6 * i + 4] != 0);
    }
    const std::vector<int> shifts = SummerShifts(types, offsets, summer);
    for (const int type : types)
        zone.shifts.push_back(shifts[type]);
    zone.shiftAfter = types.empty() ? shifts.back() : shifts[types.back()];
    // Version 2 on: "\n", a TZ rule for the times after the last change, "\n".
    const std::size_t footer = data + blockSize(header, timeSize);
    zone.ruleAfter = timeSize == 8 && bytes.size() > footer + 2 && bytes[footer] == '\n'
            && bytes[footer + 1] != '\n';
    return zone;
}

// Zone files read once per run; the window asks on every date edit.
std::shared_ptr<const RecordedZone> RecordedZoneOf(const std::string &zoneId)
{
    static std::mutex guard;
    static std::map<std::string, std::shared_ptr<const RecordedZone>> read;
    const std::lock_guard<std::mutex> lock(guard);
    auto [entry, isNew] = read.try_emplace(zoneId);
    if (isNew)
        if (std::optional<RecordedZone> zone = ReadRecordedZone(zoneId))
            entry->second = std::make_shared<const RecordedZone>(std::move(*zone));
    return entry->second;
}

// The summer-time shift in force at UT second `at`: from the zone's file
// within its recorded changes, else from QTimeZone (the zone's TZ rule).
int SummerShiftAt(const QTimeZone &zone, const RecordedZone *recorded, std::int64_t at)
{
    if (recorded) {
        const std::vector<std::int64_t> &changes = recorded->changes;
        if (!changes.empty() && at < changes.front())
            return 0; // local mean time
        if (changes.empty() ? !recorded->ruleAfter : at <= changes.back() || !recorded->ruleAfter) {
            if (changes.empty() || at > changes.back())
                return recorded->shiftAfter;
            const auto next = std::upper_bound(changes.begin(), changes.end(), at);
            return recorded->shifts[next - changes.begin() - 1];
        }
    }
    return zone.daylightTimeOffset(QDateTime::fromSecsSinceEpoch(at, QTimeZone::utc()));
}

QTimeZone ZoneOf(const std::string &zoneId)
{
    if (zoneId.empty())
        return {};
    const QByteArray id = QByteArray::fromStdString(zoneId);
    // The system zone may be one that cannot be built again from its name
    // (a TZ that names a file by its path, say).
    if (id == QTimeZone::systemTimeZoneId())
        return QTimeZone::systemTimeZone();
    return QTimeZone(id);
}

// Whether the zone keeps summer time (or sets its clocks back) at some time
// of the year, local midnight of 1 January to local midnight of the next:
// the time in force at its start, and every change within it.
bool YearHasOtherTime(const QTimeZone &zone, const RecordedZone *recorded, int year)
{
    const std::int64_t start = QDateTime(QDate(year, 1, 1), QTime(0, 0), zone).toSecsSinceEpoch();
    const std::int64_t end = year < 9999
            ? QDateTime(QDate(year + 1, 1, 1), QTime(0, 0), zone).toSecsSinceEpoch()
            : QDateTime(QDate(9999, 12, 31), QTime(10, 0), QTimeZone::utc()).toSecsSinceEpoch();
    std::vector<std::int64_t> times { start };
    if (recorded)
        std::copy_if(recorded->changes.begin(), recorded->changes.end(), std::back_inserter(times),
                     [&](std::int64_t at) { return at > start && at < end; });
    const QTimeZone::OffsetDataList changes
            = zone.transitions(QDateTime::fromSecsSinceEpoch(start + 1, QTimeZone::utc()),
                               QDateTime::fromSecsSinceEpoch(end - 1, QTimeZone::utc()));
    for (const QTimeZone::OffsetData &change : changes)
        times.push_back(change.atUtc.toSecsSinceEpoch());
    return std::any_of(times.begin(), times.end(),
                       [&](std::int64_t at) { return SummerShiftAt(zone, recorded, at) != 0; });
}

} // namespace

std::optional<CivilDate> DateOfDayNumber(double dayNumber)
{
    if (!std::isfinite(dayNumber))
        return std::nullopt;
    const double julianDay = std::floor(dayNumber + kJ2000JulianDay + 0.5);
    // Julian days of 1 January 1 and 31 December 9999.
    if (julianDay < 1721426.0 || julianDay > 5373484.0)
        return std::nullopt;
    const QDate date = QDate::fromJulianDay(static_cast<qint64>(julianDay));
    if (!date.isValid() || !InYears(date.year()))
        return std::nullopt;
    return FromQDate(date);
}

std::optional<ZoneTime> ZoneTimeOn(const std::string &zoneId, CivilDate date)
{
    const QDate day = ToQDate(date);
    const QTimeZone zone = ZoneOf(zoneId);
    if (!day.isValid() || !zone.isValid())
        return std::nullopt;
    const QDateTime noon(day, QTime(12, 0), zone);
    // Before its first change a zone kept local mean time, not the zone's.
    if (!zone.previousTransition(noon).atUtc.isValid() && zone.nextTransition(noon).atUtc.isValid())
        return std::nullopt;

    // Not offsetData(): Qt's own UTC zone gives no data there.
    ZoneTime time { zone.offsetFromUtc(noon), Season::Only };
    const std::shared_ptr<const RecordedZone> recorded = RecordedZoneOf(zoneId);
    const int shift = SummerShiftAt(zone, recorded.get(), noon.toSecsSinceEpoch());
    if (shift > 0)
        time.season = Season::Summer;
    else if (shift < 0)
        time.season = Season::Winter;
    else if (YearHasOtherTime(zone, recorded.get(), date.year))
        time.season = Season::Standard;
    return time;
}

std::string TzoneText(int offsetSeconds)
{
    // Whole quarter hours are exact in a few decimals; the odd seconds of a
    // mean solar time get ten significant digits.
    char text[32];
    const double hours = offsetSeconds / 3600.0;
    const auto written = offsetSeconds % 900 == 0
            ? std::to_chars(text, text + sizeof text, hours)
            : std::to_chars(text, text + sizeof text, hours, std::chars_format::general, 10);
    return std::string(text, written.ptr);
}

std::string SystemZoneId()
{
    std::string id = QTimeZone::systemTimeZoneId().toStdString();
    // TZ may name the zone's file by its path.
    const std::string folder = "/usr/share/zoneinfo/";
    if (id.compare(0, folder.size(), folder) == 0
        && QTimeZone(QByteArray::fromStdString(id.substr(folder.size()))).isValid())
        id.erase(0, folder.size());
    return id;
}

CivilDate Today()
{
    return FromQDate(QDate::currentDate());
}

std::optional<ZoneOnDate> ZoneOnTypedDate(const ZoneOwner &owner, std::optional<double> dayNumber)
{
    const std::optional<CivilDate> date = dayNumber ? DateOfDayNumber(*dayNumber) : std::nullopt;
    const std::optional<ZoneTime> time = date ? ZoneTimeOn(owner.zoneId, *date) : std::nullopt;
    if (time)
        return ZoneOnDate { *date, *time, HelpDate::Typed };
    if (owner.placeName.empty())
        return std::nullopt;
    // A chosen place's TZone was filled with today's offset.
    const CivilDate today = Today();
    const std::optional<ZoneTime> now = ZoneTimeOn(owner.zoneId, today);
    if (!now)
        return std::nullopt;
    const HelpDate why = !dayNumber ? HelpDate::TodayDateDoesNotFit
            : !date                 ? HelpDate::TodayOutsideYears
                                    : HelpDate::TodayBeforeZoneData;
    return ZoneOnDate { today, *now, why };
}

std::optional<ZoneFill> PlaceZoneFill(const std::string &zoneId, std::optional<double> dayNumber)
{
    if (const std::optional<CivilDate> date
        = dayNumber ? DateOfDayNumber(*dayNumber) : std::nullopt)
        if (const std::optional<ZoneTime> time = ZoneTimeOn(zoneId, *date))
            return ZoneFill { time->offsetSeconds, false };
    if (const std::optional<ZoneTime> time = ZoneTimeOn(zoneId, Today()))
        return ZoneFill { time->offsetSeconds, true };
    return std::nullopt;
}

} // namespace Places
