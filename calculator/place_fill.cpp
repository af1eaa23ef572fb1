/*
 * Turns a place and its zone into the texts for Lat, Lon and TZone. FillFor formats the
 * coordinates and passes the zone on to ZoneFactsOn, which loads it, settles on a date and asks
 * for the offset there. That offset, or longitude / 15 before the records, becomes text through
 * TzoneText.
 */
#include "place_fill.h"

#include <charconv>
#include <cmath>

namespace Form1Logic {

ZoneFacts ZoneFactsOn(const std::string &zoneId, std::optional<double> dayNumber,
                      std::optional<double> longitude)
{
    ZoneFacts facts {
        ZoneFactKind::NotUnderstood, zoneId, {}, {}, 0, "", "", Zones::ZoneFault::None
    };
    const Zones::LoadedZone loaded = Zones::LoadZone(zoneId);
    if (!loaded.zone) {
        const bool unread = loaded.fault == Zones::ZoneFault::Missing
                || loaded.fault == Zones::ZoneFault::Unreadable;
        facts.kind = unread ? ZoneFactKind::DataMissing : ZoneFactKind::NotUnderstood;
        facts.file = loaded.file;
        facts.fault = loaded.fault;
        return facts;
    }
    // An empty `typed` both selects today here and later turns OnTheDate into TodayNoDate.
    const std::optional<Zones::CivilDate> typed
            = dayNumber ? Zones::TypedDateOf(*dayNumber) : std::nullopt;
    facts.date = typed ? *typed : Zones::Today();
    if (const std::optional<Zones::ZoneTime> time = Zones::TimeOn(*loaded.zone, facts.date)) {
        facts.kind = typed ? ZoneFactKind::OnTheDate : ZoneFactKind::TodayNoDate;
        facts.time = *time;
        facts.tzone = TzoneText(time->offsetSeconds);
        return facts;
    }
    // Local mean time: the place's own, where there is a place.
    facts.kind = ZoneFactKind::BeforeRecords;
    facts.recordsBegin = Zones::RecordsBegin(*loaded.zone).value_or(facts.date.year);
    if (longitude)
        facts.tzone = TzoneText(*longitude / 15);
    return facts;
}

std::string TzoneText(double hours)
{
    // The bound keeps the text within the buffer: 1e15 takes 16 digits, and with sign, point and
    // four decimals 22 characters, so the result of to_chars needs no error check.
    if (!std::isfinite(hours) || std::abs(hours) > 1e15)
        return {};
    char text[40];
    const auto written
            = std::to_chars(text, text + sizeof text, hours, std::chars_format::fixed, 4);
    std::string out(text, written.ptr);
    // The point stops the loop, so "10.0000" ends as "10", not "1".
    while (out.back() == '0')
        out.pop_back();
    if (out.back() == '.')
        out.pop_back();
    // -0.00001 is written "-0.0000" and trimmed to "-0".
    if (out == "-0")
        out = "0";
    return out;
}

std::string TzoneText(int offsetSeconds)
{
    return TzoneText(offsetSeconds / 3600.0);
}

std::string Degrees(double value)
{
    char text[32];
    const auto written
            = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4);
    // A magnitude too long for the 32 characters gives an empty text.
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

} // namespace Form1Logic
