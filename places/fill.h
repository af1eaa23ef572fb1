// What choosing a place writes into Lat, Lon and TZone.
#pragma once

#include "search.h"

#include <optional>
#include <string>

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

} // namespace Places
