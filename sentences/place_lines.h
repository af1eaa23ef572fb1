// The list of places under Lat and Lon: its lines and what a screen reader
// hears of it. Context "PlaceList".
#pragma once

#include "place_fill.h"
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

// What a screen reader hears when the list opens or changes, the count of
// the places that match first (the list shows some of them): "762 places;
// first Rio de Janeiro, Brazil", "1 place: Reykjavik, Capital Region,
// Iceland"; "" for none.
QString ListAnnouncement(std::size_t count, const Places::Place &first);

// The same where the list shows fewer places than match: "59 places; first
// Cambrai, Hauts-de-France, France; 20 shown, type more to narrow"; as
// ListAnnouncement where it shows them all.
QString ListAnnouncement(std::size_t count, const Places::Place &first, std::size_t shown);

// What a screen reader hears as Down or Up highlights a row (0-based, of
// rows shown): "Adelaide, South Australia, Australia, 2 of 20".
QString RowAnnouncement(const Places::Place &place, int row, int rows);

// What a screen reader hears as Down or Up goes past the last or the first
// row, back to the box's own text: "Back to the text typed, "Ri"; no place
// highlighted." (Enter then goes on to Calculate.)
QString NoPlaceHighlighted(const std::string &typed);

// What a screen reader hears as Escape or Tab closes the list: "Place list
// closed."
QString PlaceListClosed();

// What a screen reader hears where the text finds no place (the list
// closes, or does not open): "No place matches."
QString NoPlaceMatches();

// The list's one line, and what a screen reader hears, where the place list
// cannot be read, with the reason the search gives ("" for none): "The place
// list could not be read: the file is truncated."
QString PlaceListUnread(const QString &reason);

// Why the place index could not be read, as PlaceListUnread's reason:
// "/usr/share/sunrise-sunset/places.idx does not exist".
QString CatalogueFault(const Places::CatalogueError &error);

// What a screen reader hears once a place is chosen: "Reykjavík, Capital
// Region, Iceland: Lat 64.1355, Lon -21.8954, TZone 0.", without TZone where
// the fill has none.
QString FillAnnouncement(const Places::Place &place, const Form1Logic::PlaceFill &fill);

} // namespace Sentences
