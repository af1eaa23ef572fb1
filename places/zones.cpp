#include "zones.h"

#include <QDateTime>
#include <QTimeZone>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Places {

namespace {

// English month names whatever the desktop's language, like the rest of the window.
const char *const kMonths[]
        = { "January", "February", "March",     "April",   "May",      "June",
            "July",    "August",   "September", "October", "November", "December" };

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

// The offset in force at the start of the zone's year of `local` and every
// offset it changes to within that year, local midnight to local midnight:
// whether the zone keeps another time at some season of the year.
bool YearHasOtherTime(const QTimeZone &zone, int year)
{
    const QDateTime start(QDate(year, 1, 1), QTime(0, 0), zone);
    const QDateTime end = year < 9999 ? QDateTime(QDate(year + 1, 1, 1), QTime(0, 0), zone)
                                      : QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), zone);
    if (zone.daylightTimeOffset(start) != 0)
        return true;
    const QTimeZone::OffsetDataList changes = zone.transitions(start, end);
    for (const QTimeZone::OffsetData &change : changes)
        if (change.daylightTimeOffset != 0 && change.atUtc < end)
            return true;
    return false;
}

// Seconds east of UT as "UT+2", "UT-3:30", "UT+5:45", "UT+0"; the seconds of
// a mean solar time, "UT-0:44:30", where there are some.
std::string OffsetText(int seconds)
{
    const int magnitude = std::abs(seconds);
    std::string text = seconds < 0 ? "UT-" : "UT+";
    text += std::to_string(magnitude / 3600);
    const auto twoDigits = [](int n) {
        return std::string(1, char('0' + n / 10)) + char('0' + n % 10);
    };
    if (magnitude % 3600 != 0)
        text += ':' + twoDigits(magnitude / 60 % 60);
    if (magnitude % 60 != 0)
        text += ':' + twoDigits(magnitude % 60);
    return text;
}

const char *SeasonWords(Season season)
{
    switch (season) {
    case Season::Only:
        break;
    case Season::Standard:
        return " (standard time)";
    case Season::Summer:
        return " (summer time)";
    case Season::Winter:
        return " (clocks set back)";
    }
    return "";
}

std::string DateText(CivilDate date)
{
    return std::to_string(date.day) + ' ' + kMonths[date.month - 1] + ' '
            + std::to_string(date.year);
}

// "the time zone of Adelaide, Australia/Adelaide, is UT+9:30 (standard time): TZone 9.5"
std::string ZoneClause(const ZoneOwner &owner, ZoneTime time)
{
    const std::string whose = owner.placeName.empty()
            ? "this computer's time zone"
            : "the time zone of " + owner.placeName;
    return whose + ", " + owner.zoneId + ", is " + OffsetText(time.offsetSeconds)
            + SeasonWords(time.season) + ": TZone " + TzoneText(time.offsetSeconds);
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

    const QTimeZone::OffsetData data = zone.offsetData(noon);
    ZoneTime time { data.offsetFromUtc, Season::Only };
    if (data.daylightTimeOffset > 0)
        time.season = Season::Summer;
    else if (data.daylightTimeOffset < 0)
        time.season = Season::Winter;
    else if (YearHasOtherTime(zone, date.year))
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
    if (id.compare(0, folder.size(), folder) == 0 && QTimeZone(QByteArray::fromStdString(id.substr(folder.size()))).isValid())
        id.erase(0, folder.size());
    return id;
}

CivilDate Today()
{
    return FromQDate(QDate::currentDate());
}

std::string ZoneHint(const ZoneOwner &owner, std::optional<double> dayNumber)
{
    const std::optional<CivilDate> date = dayNumber ? DateOfDayNumber(*dayNumber) : std::nullopt;
    const std::optional<ZoneTime> time = date ? ZoneTimeOn(owner.zoneId, *date) : std::nullopt;
    if (time)
        return "On " + DateText(*date) + ' ' + ZoneClause(owner, *time) + '.';
    if (owner.placeName.empty())
        return {}; // Calculate says why a date does not fit.
    // A chosen place's TZone was filled with today's offset: say so.
    const CivilDate today = Today();
    const std::optional<ZoneTime> now = ZoneTimeOn(owner.zoneId, today);
    if (!now)
        return {};
    const char *why = !dayNumber ? "The typed date does not fit"
            : !date              ? "The typed date lies outside the years 1 to 9999"
                                 : "The typed date lies before the zone's first recorded change";
    return std::string(why) + ", so TZone was given today's offset: on " + DateText(today) + ' '
            + ZoneClause(owner, *now) + '.';
}

std::optional<ZoneFill> PlaceZoneFill(const std::string &zoneId, std::optional<double> dayNumber)
{
    if (const std::optional<CivilDate> date = dayNumber ? DateOfDayNumber(*dayNumber) : std::nullopt)
        if (const std::optional<ZoneTime> time = ZoneTimeOn(zoneId, *date))
            return ZoneFill { time->offsetSeconds, false };
    if (const std::optional<ZoneTime> time = ZoneTimeOn(zoneId, Today()))
        return ZoneFill { time->offsetSeconds, true };
    return std::nullopt;
}

} // namespace Places
