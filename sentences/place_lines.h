// The list of places under Lat and Lon: its lines and what a screen reader
// hears of it. Context "PlaceList".
#pragma once

#include "fill.h"
#include "search.h"

#include <QString>

#include <vector>

namespace Sentences {

// "Reykjavík, Capital Region, Iceland, Atlantic/Reykjavik": what the list of
// suggestions shows; the region is left out where it is "" or the name again.
QString PlaceLine(const Places::Place &place);

// The line of a place found one edit away from what was typed, where nothing
// matched it: "Delhi, National Capital Territory of Delhi, India,
// Asia/Kolkata (spelled differently)".
QString ApproximatePlaceLine(const Places::Place &place);

// What a screen reader hears when the list opens or changes: "3 places, the
// first Reykjavik, Capital Region, Iceland, Atlantic/Reykjavik. Down and
// Enter choose one."; "" for none.
QString ListAnnouncement(const std::vector<Places::Place> &places);

// What a screen reader hears once a place is chosen: "Reykjavík, Capital
// Region, Iceland: Lat 64.1355, Lon -21.8954, TZone 0.", without TZone where
// the fill has none.
QString FillAnnouncement(const Places::Place &place, const Places::PlaceFill &fill);

} // namespace Sentences
