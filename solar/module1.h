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
    int passes; // iteration passes made, 1 or more
};

// Universal Time of sunrise (index = 1) or sunset (any other index) on the
// day whose 0:00 UT day number is dayNumber, as an angle in [0, 360]
// (15 degrees per hour; 360 only through Reduce360's rounding). latitude is
// north positive and longitude east positive, in degrees; altitude is the
// Sun's altitude in degrees at which the event is taken to happen. At the
// poles (latitude +-90) the cosine of the latitude is taken as the tiny
// positive number it should be, not the tiny negative CosDeg gives.
//
// A fixed-point iteration from ut = 0: each pass places the event at local
// apparent noon minus (sunrise) or plus (sunset) the hour angle at which the
// Sun reaches the altitude, using a low-precision model of the Sun at
// dayNumber + ut / 360. It stops when two successive values differ by at
// most 0.1 degree (24 s of time), usually after two or three passes.
//
// For an event within a few minutes of 0:00 UT the estimates can step
// across 0/360, each side seeing the Sun a day apart from the other, and
// cycle around the day boundary. Once they have stepped across, an estimate
// within 0.1 degree, modulo 360, of either of the two before it also ends the
// iteration, returning that estimate. kMaxPasses passes end any other input
// that does not settle.
//
// Never throws. For realistic inputs (|latitude| <= 90, |longitude| <= 360,
// |altitude| < 90) the result lies in [0, 360].
SunEvent FindSunEvent(double dayNumber, double latitude, double longitude, std::int16_t index,
                      double altitude = -0.833);

inline constexpr int kMaxPasses = 100;

// FindSunEvent's time alone.
double SunEventUT(double dayNumber, double latitude, double longitude, std::int16_t index,
                  double altitude = -0.833);

} // namespace Module1
