// Solar computation: degree trigonometry, angle reduction, the day number of
// a calendar date and the time of sunrise or sunset.
//
// Every routine is a pure function of its arguments. Angles are doubles in
// degrees. Date parts are signed 16-bit integers; a 16-bit step that leaves
// -32768..32767 throws OverflowError instead of wrapping.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Module1 {

// The only error the program raises: a 16-bit step or a number conversion
// that leaves its range. what() is a sentence a user can read.
class OverflowError : public std::overflow_error
{
public:
    explicit OverflowError(const std::string &message) : std::overflow_error(message) { }
};

// 15-digit decimal constants, slightly off the full-precision pi/180 and
// 180/pi. Every degree/radian conversion uses them, so CosDeg(90) is about
// -3.8e-16 rather than 6.1e-17.
inline constexpr double DEG_TO_RAD = 0.0174532925199433;
inline constexpr double RAD_TO_DEG = 57.2957795130823;

// sin and cos of an angle in degrees, any finite x.
double SinDeg(double x);
double CosDeg(double x);

// Arc sine and arc cosine in degrees, written through the arc tangent of
// x / sqrt(1 - x*x). Defined on the open interval -1 < x < 1 only, where they
// return (-90, 90) and (0, 180); at |x| >= 1 the result is not a number or
// an infinity.
double AsinDeg(double x);
double AcosDeg(double x);

// x - 360 * floor(x / 360): in [0, 360) for moderate x. Negative angles wrap
// upward, and -3e-14 < x < 0 gives exactly 360 (the subtraction rounds up).
double Reduce360(double x);

// Days from J2000.0 (2000-01-01 12:00 UT) to the given date and time; a date
// at 0:00 gives a value ending in .5. gregorian = 0 selects the Julian
// calendar, any other value the Gregorian calendar.
//
// January and February count as months 13 and 14 of the previous year, and
// every quotient truncates toward zero, also for years <= 0. The Gregorian
// count is the proleptic one for every year >= 0 (after that shift); for a
// negative year that is not a Gregorian leap year it is one day more. The
// Julian count holds from year -4716 on. Out-of-range months and days are
// used as they are (month 13 is January of the next year, day 40 is 39 days
// after day 1).
//
// Throws OverflowError when a 16-bit step leaves -32768..32767:
//   year - 1 for January or February of year -32768,
//   month + 1 for month 32767,
//   year + 4716 in the Julian calendar for year > 28051 (after the shift).
double DaysFromJ2000(std::int16_t year, std::int16_t month, std::int16_t day, std::int16_t hour,
                     std::int16_t minute, double second, int gregorian = 1);

// How the hour angle of the returned event was found.
enum class SunEventKind {
    Crossing, // the Sun crosses the altitude: a real sunrise or sunset
    AlwaysBelow, // the Sun stays below the altitude all day; the time is local noon
    AlwaysAbove, // the Sun stays above the altitude all day; the time is its lowest point
};

struct SunEvent
{
    double ut; // degrees of Earth rotation, 15 per hour; see SunEventUT
    SunEventKind kind; // of the pass that produced ut
    int passes; // iteration passes made, 1 to kMaxPasses
};

// What one pass of the iteration needs besides the estimate; fixed for a
// call. Made by SunEventSetUp.
struct SunEventSite
{
    double dayNumber; // of 0:00 UT of the date
    double longitude; // degrees, east positive
    double sinAlt; // sine of the event altitude
    double sinLat, cosLat; // of the latitude; cosLat >= 0 for |latitude| <= 90
    double sign; // +1 for sunrise, -1 for sunset
};

// The site for sunrise (index = 1) or sunset (any other index). At the poles
// (latitude +-90) the cosine of the latitude is taken as the tiny positive
// number it should be, not the tiny negative CosDeg gives, so that polar day
// and polar night do not swap there.
SunEventSite SunEventSetUp(double dayNumber, double latitude, double longitude, std::int16_t index,
                           double altitude);

// One estimate of the event time and how its hour angle was found.
struct SunEventEstimate
{
    double ut; // degrees, a value of Reduce360
    SunEventKind kind;
};

// One pass: from the estimate ut (degrees) to the next one. The Sun is taken
// at dayNumber + ut / 360 with a low-precision model; the next estimate is
// local apparent noon minus (sunrise) or plus (sunset) the hour angle at
// which the Sun reaches the altitude, reduced to [0, 360]. A pure function of
// its arguments, bit for bit.
SunEventEstimate SunEventPass(const SunEventSite &site, double ut);

// Two successive estimates at most this far apart, in degrees (24 s of
// time), end the iteration: the later one is the result.
inline constexpr double kSettled = 0.1;

// The most passes one call makes. A settling iteration takes 1 to 6 passes,
// usually 2 or 3, and a cycle is caught after 4 to 13 (see FindSunEvent);
// 100 only bounds the work on an input where neither happens, of which
// none is known.
inline constexpr int kMaxPasses = 50000;

// Universal Time of sunrise (index = 1) or sunset (any other index) on the
// day whose 0:00 UT day number is dayNumber, as an angle in [0, 360]
// (15 degrees per hour; 360 only through Reduce360's rounding). latitude is
// north positive and longitude east positive, in degrees; altitude is the
// Sun's altitude in degrees at which the event is taken to happen.
//
// A fixed-point iteration of SunEventPass from ut = 0, which stops when two
// successive estimates differ by at most kSettled as plain numbers, usually
// after two or three passes, and returns the later one. Wherever that test
// ends the iteration within kMaxPasses passes, its result is the one
// returned, bit for bit.
//
// For an event within a few minutes of 0:00 UT the estimates can step
// across 0/360 and, each side seeing the Sun a day apart from the other,
// cycle around the day boundary without ever settling as plain numbers: at
// 52 N, 122 W on 1999-12-24 sunset alternates between 359.855 and 0.010
// (the date has no sunset between its 0:00 and 24:00 UT; the one before
// falls 35 s before its start, the one after 2 s after its end). Only a
// proven cycle ends the iteration otherwise: an estimate that repeats, bit
// for bit, one of the estimates before it. A pass is a pure function of the
// estimate, so from there on the estimates and every later test repeat the
// ones already made, none of which settled. The cycles met are 2, 3, 4 or 6
// estimates long and repeat bit for bit after 4 to 13 passes, usually 6.
//
// Of the cycle's estimates the one nearest to 0/360 is returned (the smaller
// one where two are equally near). Such a date has no event that the model
// places inside its UT day: the cycle's estimates are events around its
// 0:00 or 24:00 UT, each seen from one side of the boundary and brought into
// [0, 360], and the one nearest to 0/360 is the event nearest to that
// boundary (usually under a minute away, 9 minutes at most in the cycles
// met). The choice does not depend on where the iteration entered the
// cycle, and the result is one of the iteration's own values. kind is that
// of the pass that produced it.
//
// An input that neither settles nor repeats ends after kMaxPasses passes
// with the last estimate.
//
// Never throws. For realistic inputs (|latitude| <= 90, |longitude| <= 360,
// |altitude| < 90) the result lies in [0, 360].
SunEvent FindSunEvent(double dayNumber, double latitude, double longitude, std::int16_t index,
                      double altitude = -0.833);

// FindSunEvent's time alone.
double SunEventUT(double dayNumber, double latitude, double longitude, std::int16_t index,
                  double altitude = -0.833);

} // namespace Module1
