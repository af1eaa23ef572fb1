// The TZone help: the box's help and, below it, a line on the zone whose
// offset it holds on the typed date. Contexts "ZoneHelp" and "Dates".
#pragma once

#include "place_fill.h"
#include "search.h"
#include "zones.h"

#include <QString>

#include <optional>

namespace Sentences {

// "21 June 2000": the day, the month's name and the year, one sentence per
// month so that a language can inflect the name; "" for a month outside
// 1..12.
QString DateText(Zones::CivilDate date);

// Seconds east of UT as "UT+2", "UT-3:30", "UT+5:45", "UT+0"; the seconds of
// a mean solar time, "UT-0:44:30", where there are some.
QString OffsetText(int seconds);

// The line on the zone's facts (Form1Logic::ZoneFactsOn): "On 21 June 2000 this
// computer's time zone, Europe/Berlin, is UT+2 (summer time): TZone 2.", "On
// 15 July 2025 the time zone of Adelaide, Australia/Adelaide, is UT+9:30
// (standard time): TZone 9.5."; for a place whose date does not fit, that
// TZone was given today's offset; before the zone's records, that clocks
// kept local mean time and TZone is the place's longitude / 15; that the
// zone is not understood, or which file could not be read and why. "" for
// this computer's zone where the typed date does not fit (Calculate says
// why).
QString ZoneLine(const Form1Logic::ZoneOwner &owner, const Form1Logic::ZoneFacts &facts);

// The TZone box's whole help: its FieldHelp, then the ZoneLine of
// the owner's zone on the date of the 0:00 UT day number (nullopt: the typed
// date does not fit) where there is one.
QString TzoneHelp(const Form1Logic::ZoneOwner &owner, std::optional<double> dayNumber);

} // namespace Sentences
