#include "fill.h"

#include <charconv>

namespace Places {

ZoneFacts ZoneFactsOn(const std::string &zoneId, std::optional<double> dayNumber,
                      std::optional<double> longitude)
{
    ZoneFacts facts { ZoneFactKind::NotUnderstood, zoneId, {}, {}, 0, "", "", ZoneFault::None };
    const LoadedZone loaded = LoadZone(zoneId);
    if (!loaded.zone) {
        const bool unread
                = loaded.fault == ZoneFault::Missing || loaded.fault == ZoneFault::Unreadable;
        facts.kind = unread ? ZoneFactKind::DataMissing : ZoneFactKind::NotUnderstood;
        facts.file = loaded.file;
        facts.fault = loaded.fault;
        return facts;
    }
    const std::optional<CivilDate> typed = dayNumber ? DateOfDayNumber(*dayNumber) : std::nullopt;
    facts.date = typed ? *typed : Today();
    if (const std::optional<ZoneTime> time = TimeOn(*loaded.zone, facts.date)) {
        facts.kind = typed ? ZoneFactKind::OnTheDate : ZoneFactKind::TodayNoDate;
        facts.time = *time;
        facts.tzone = TzoneText(time->offsetSeconds);
        return facts;
    }
    // Local mean time: the place's own, where there is a place.
    facts.kind = ZoneFactKind::BeforeRecords;
    facts.recordsBegin = RecordsBegin(*loaded.zone).value_or(facts.date.year);
    if (longitude)
        facts.tzone = TzoneText(*longitude / 15);
    return facts;
}

std::string Degrees(double value)
{
    char text[32];
    const auto written
            = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4);
    if (written.ec != std::errc())
        return {};
    std::string out(text, written.ptr);
    if (out == "-0.0000")
        out.erase(0, 1);
    return out;
}

PlaceFill FillFor(double latitude, double longitude, const std::string &zoneId,
                  std::optional<double> dayNumber)
{
    return { Degrees(latitude), Degrees(longitude), ZoneFactsOn(zoneId, dayNumber, longitude) };
}

} // namespace Places

namespace Places {

namespace {

const char *const kMonths[]
        = { "January", "February", "March",     "April",   "May",      "June",
            "July",    "August",   "September", "October", "November", "December" };

std::string DateText(CivilDate date)
{
    return std::to_string(date.day) + ' ' + kMonths[date.month - 1] + ' '
            + std::to_string(date.year);
}

std::string OffsetText(int seconds)
{
    const int magnitude = seconds < 0 ? -seconds : seconds;
    std::string text = seconds < 0 ? "UT-" : "UT+";
    text += std::to_string(magnitude / 3600);
    const auto twoDigits
            = [](int n) { return std::string(1, char('0' + n / 10)) + char('0' + n % 10); };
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

const char *FaultWords(ZoneFault fault)
{
    switch (fault) {
    case ZoneFault::None:
    case ZoneFault::BadRule:
        break;
    case ZoneFault::Folder:
        return "it is a folder";
    case ZoneFault::Missing:
        return "no such file";
    case ZoneFault::Unreadable:
        return "it cannot be read";
    case ZoneFault::TooLarge:
        return "it is too large for a zone file";
    case ZoneFault::Malformed:
        return "it is not a zone file";
    }
    return "";
}

} // namespace

std::string ZoneHint(const ZoneOwner &owner, std::optional<double> dayNumber)
{
    const ZoneFacts facts = ZoneFactsOn(owner.zoneId, dayNumber, std::nullopt);
    const std::string whose = owner.placeName.empty() ? "this computer's time zone"
                                                      : "the time zone of " + owner.placeName;
    const std::string clause = whose + ", " + owner.zoneId + ", is "
            + OffsetText(facts.time.offsetSeconds) + SeasonWords(facts.time.season) + ": TZone "
            + facts.tzone;
    switch (facts.kind) {
    case ZoneFactKind::OnTheDate:
        return "On " + DateText(facts.date) + ' ' + clause + '.';
    case ZoneFactKind::TodayNoDate:
        if (owner.placeName.empty())
            return {};
        return "The typed date does not fit, so TZone was given today's offset: on "
                + DateText(facts.date) + ' ' + clause + '.';
    case ZoneFactKind::BeforeRecords:
        return "Before " + std::to_string(facts.recordsBegin)
                + ", when this zone's records begin, clocks kept local mean time"
                + (owner.placeName.empty() ? "." : ": TZone is the place's longitude / 15.");
    case ZoneFactKind::NotUnderstood:
        return "The time zone " + owner.zoneId + " is not understood"
                + (facts.file.empty() ? std::string(".")
                                      : ": " + facts.file + ": " + FaultWords(facts.fault) + '.');
    case ZoneFactKind::DataMissing:
        return "The zone data could not be read: " + facts.file + ": " + FaultWords(facts.fault)
                + '.';
    }
    return {};
}

} // namespace Places
