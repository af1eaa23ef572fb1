// What choosing a place writes into Lat, Lon and TZone, and what the TZone
// help says it wrote: facts and numbers, the sentences are elsewhere.
#pragma once

#include "zones.h"

#include <optional>
#include <string>

namespace Form1Logic {

// Which value TZone gets for a zone and a date, and why.
enum class ZoneFactKind {
    OnTheDate, // the zone's offset at 12:00 local time of the date
    BeforeRecords, // the date lies before the zone's first recorded change
    TodayNoDate, // the typed date does not fit at all: today's offset
    NotUnderstood, // the id names no zone this program reads (see fault)
    DataMissing, // the zone's file could not be read (see file and fault)
};

// The facts about a zone on a date. Before the zone's records, TZone is the
// place's own mean solar time, its longitude / 15 hours: until then the
// clocks of the place kept local mean time, and the place's own is what a
// sunrise there wants (the zone's own mean time belongs to its reference
// city, not the place). It does not depend on the day the program runs.
// Every tzone text has at most four decimals, so that it fits its box.
struct ZoneFacts
{
    ZoneFactKind kind;
    std::string zoneId;
    Zones::CivilDate date; // OnTheDate: the date; TodayNoDate: today
    Zones::ZoneTime time; // OnTheDate, TodayNoDate
    int recordsBegin; // BeforeRecords: the year of the first recorded change
    std::string tzone; // what TZone gets; "" for nothing (NotUnderstood,
                       // DataMissing; BeforeRecords without a longitude)
    std::string file; // NotUnderstood, DataMissing: the file meant, or ""
    Zones::ZoneFault fault; // NotUnderstood, DataMissing: what was wrong
};

// The facts for zoneId on the date of the 0:00 UT day number (nullopt: the
// typed date does not fit), longitude in degrees east where a place is
// meant (nullopt for this computer's own zone). A missing or unreadable file
// is DataMissing; a folder, a malformed file or rule is NotUnderstood.
ZoneFacts ZoneFactsOn(const std::string &zoneId, std::optional<double> dayNumber,
                      std::optional<double> longitude);

// An offset as the TZone box takes it: hours east of UT with at most four
// decimals, no trailing zeros: "5.5", "-3", "5.75", "0", "-0.7417".
std::string TzoneText(int offsetSeconds);
// The same for hours (a mean solar time, longitude / 15); "" where not finite.
std::string TzoneText(double hours);

// Degrees as Lat and Lon get them: four decimals, about 11 m of latitude,
// finer than the model's place ("64.1355", "-21.8954", never "-0.0000").
std::string Degrees(double value);

// What choosing a place writes: its coordinates, and TZone as ZoneFactsOn
// has it for the place's zone on the date (zone.tzone "": TZone is left).
struct PlaceFill
{
    std::string latitude, longitude;
    ZoneFacts zone;
};
PlaceFill FillFor(double latitude, double longitude, const std::string &zoneId,
                  std::optional<double> dayNumber);

// Whose zone the TZone help speaks of.
struct ZoneOwner
{
    std::string zoneId; // as for Zones::LoadZone
    std::string placeName; // "" for this computer's own zone
    std::optional<double> longitude {}; // the place's, degrees east
};

} // namespace Form1Logic
