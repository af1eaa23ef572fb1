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
// that leaves its range. It carries what left the range and the value
// involved; what() is a short fixed text for programmers, and the sentence a
// user reads is made from step() and value() by the window's sentences.
class OverflowError : public std::overflow_error
{
public:
    enum class Step {
        Number, // a text's number beyond the largest double, about 1.8e308
        Int16, // a number rounded to an integer outside -32768..32767
        YearBefore, // January or February of year value(): year - 1 leaves 16 bits
        JulianYear, // year value() + 4716 (Julian calendar) leaves 16 bits
        MonthAfter, // month value() + 1 leaves 16 bits
    };
    explicit OverflowError(Step step, int value = 0);
    Step step() const { return step_; }
    int value() const { return value_; } // the year or month of a date step, else 0

private:
    Step step_;
    int value_;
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
// calendar, any other value the Gregorian one. Months and days out of range
// count on (month 13 is January of the next year, day 40 is 39 days after
// day 1). With January and February counted as months 13 and 14 of the year
// before, the Gregorian count is the proleptic one for years >= 0 and one day
// more for a negative year that is not a leap year; the Julian count holds
// from year -4716 on (docs/developers.md, "The numeric core").
// Throws OverflowError when a 16-bit step leaves -32768..32767: year - 1 for
// January or February of year -32768, month + 1 for month 32767, and
// year + 4716 in the Julian calendar for year > 28051.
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

// The most passes one call makes, about 13 ms: a bound on the work of an
// input that neither settles nor repeats, of which none is known (the census
// behind it: docs/developers.md, "The numeric core").
inline constexpr int kMaxPasses = 100000;

// Universal Time of sunrise (index = 1) or sunset (any other index) on the
// day whose 0:00 UT day number is dayNumber, as an angle in [0, 360] (15 per
// hour; 360 only through Reduce360's rounding). Latitude north and longitude
// east positive, altitude of the Sun's centre at the event, in degrees.
// Iterates SunEventPass from ut = 0 and returns: the later of two estimates at
// most kSettled apart; else, once an estimate repeats an earlier one bit for
// bit (a proven cycle), the cycle's estimate nearest to 0/360, the smaller on
// a tie; else the last of kMaxPasses. Never throws. For latitude in [-90, 90],
// longitude in [-360, 360], altitude in [-90, 90] and |dayNumber| <= 9e307 the
// result lies in [0, 360]; beyond about 9.12e307, or for an infinite or NaN
// argument, it is not a number. Why it ends so: docs/developers.md.
SunEvent FindSunEvent(double dayNumber, double latitude, double longitude, std::int16_t index,
                      double altitude = -0.833);

// FindSunEvent's time alone.
double SunEventUT(double dayNumber, double latitude, double longitude, std::int16_t index,
                  double altitude = -0.833);

} // namespace Module1
