/*
 * Turns a chosen place into the texts for its fields: the coordinates in every case, the offset
 * only when the zone lookup gives a result.
 */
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
    // A small negative value such as -0.00003 rounds to "-0.0000"; only its sign is dropped.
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

} // namespace Places
