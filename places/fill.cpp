/*
 * Turns a place's coordinates and zone into the texts for the input fields. FillFor formats the
 * coordinates with Degrees and passes the longitude on to ZoneFactsOn, which needs it for dates
 * before the zone's records. A zone that cannot be loaded is reported through kind and fault, with
 * tzone left empty.
 */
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
    // No day number and one that gives no date are treated alike: today is used, and kind becomes
    // TodayNoDate.
    const std::optional<CivilDate> typed = dayNumber ? TypedDateOf(*dayNumber) : std::nullopt;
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
    // 15 degrees of longitude make one hour, so 139.6917 gives about 9.31. Without a longitude
    // tzone stays empty.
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
    // A small negative value such as -0.00003 rounds to "-0.0000"; the sign is removed.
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
