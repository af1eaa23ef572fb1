#include "fill.h"

#include "zones.h"

#include <charconv>

namespace Places {

namespace {

std::string Degrees(double value)
{
    char text[32];
    // Four decimals: about 11 m of latitude, finer than the model's place.
    const auto written
            = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4);
    std::string out(text, written.ptr);
    if (out == "-0.0000")
        out.erase(0, 1);
    return out;
}

} // namespace

PlaceFill FillFor(const Place &place, std::optional<double> dayNumber)
{
    PlaceFill fill { Degrees(place.latitude), Degrees(place.longitude), "", false };
    if (const std::optional<ZoneFill> zone = PlaceZoneFill(place.zoneId, dayNumber)) {
        fill.tzone = TzoneText(zone->offsetSeconds);
        fill.zoneOfToday = zone->ofToday;
    }
    return fill;
}

std::string FillAnnouncement(const Place &place, const PlaceFill &fill, std::string_view lat,
                             std::string_view lon, std::string_view tzone)
{
    std::string said = place.name;
    for (const std::string *part : { &place.region, &place.country })
        if (!part->empty() && *part != place.name)
            said += ", " + *part;
    said += ": " + std::string(lat) + ' ' + fill.latitude + ", " + std::string(lon) + ' '
            + fill.longitude;
    if (!fill.tzone.empty())
        said += ", " + std::string(tzone) + ' ' + fill.tzone;
    return said + '.';
}

} // namespace Places
