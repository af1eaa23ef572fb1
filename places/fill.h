// What choosing a place writes into Lat, Lon and TZone.
#pragma once

#include "search.h"

#include <optional>
#include <string>
#include <string_view>

namespace Places {

// What choosing a place writes into Lat, Lon and TZone: the coordinates with
// four decimals ("64.1355", "-21.8954"), and the offset of the place's zone
// on the date of the 0:00 UT day number, or of today where that date does not
// fit (nullopt) or lies outside the zone's data. tzone is "" where this
// computer does not know the zone.
struct PlaceFill
{
    std::string latitude, longitude, tzone;
    bool zoneOfToday;
};
PlaceFill FillFor(const Place &place, std::optional<double> dayNumber);

// What a screen reader hears once a place is chosen: "Reykjavík, Capital
// Region, Iceland: Lat 64.1355, Lon -21.8954, TZone 0.", the captions given.
std::string FillAnnouncement(const Place &place, const PlaceFill &fill, std::string_view lat,
                             std::string_view lon, std::string_view tzone);

} // namespace Places
