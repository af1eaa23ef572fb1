// What this computer's time zone says about the TZone field on a given date.
#pragma once

#include <QString>

class QTimeZone;

// "On 21 June 2000 this computer's time zone, Europe/Berlin, is UT+2 (summer
// time): TZone 2." for the date whose 0:00 UT day number is dayNumber, at
// noon local time. Empty where the zone cannot tell: an invalid or unnamed
// zone, a date before the zone's first recorded change (local mean time, no
// zone yet), or a year outside 1 to 9999.
QString ZoneHint(const QTimeZone &zone, double dayNumber);
