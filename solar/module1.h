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

// The most passes one call makes: a bound on the work of an input that
// neither settles nor repeats, of which none is known. Over 921 million
// census inputs (README, "Speed and start-up"; |latitude| up to 90, years
// -32768 to 32767) the plain test settled after at most 41421 passes (sunset
// on 4088-10-29 at 89.9399 N, 54.0324 W, altitude -12.35), and every other
// iteration was caught in a cycle after at most 1026. No census shows a limit
// to the settling counts: near the poles they grow as the event's fixed point
// comes near losing its stability. The bound is therefore what one press of
// Calculate can afford, 100000 passes being about 13 ms.
inline constexpr int kMaxPasses = 100000;

// Universal Time of sunrise (index = 1) or sunset (any other index) on the
// day whose 0:00 UT day number is dayNumber, as an angle in [0, 360]
// (15 degrees per hour; 360 only through Reduce360's rounding). latitude is
// north positive and longitude east positive, in degrees; altitude is the
// Sun's altitude in degrees at which the event is taken to happen.
//
// A fixed-point iteration of SunEventPass from ut = 0, which stops when two
// successive estimates differ by at most kSettled as plain numbers and
// returns the later one. Wherever that test ends the iteration, however many
// passes it takes, its result is the one returned, bit for bit. Usually that
// is after two or three passes. Near the poles, where the hour angle at which
// the Sun reaches the altitude changes steeply with its declination, the
// estimates can swing about the event for hundreds or thousands of passes
// before they settle (41421 at most in the census, see kMaxPasses): sunset
// on 4088-10-28 at 89.9437 N, 137.9718 W, altitude -12, settles at 9.2908
// after 305 passes.
//
// Some iterations never settle. For an event within a few minutes of 0:00 UT
// the estimates can step across 0/360 and, each side seeing the Sun a day
// apart from the other, cycle around the day boundary: at 52 N, 122 W on
// 1999-12-24 sunset alternates between 359.855 and 0.010 (the date has no
// sunset between its 0:00 and 24:00 UT; the one before falls 35 s before its
// start, the one after 2 s after its end). Near the poles the steep hour
// angle can make the estimates alternate between two times far apart: on
// 3596-02-24 at 87.8028 N, 179.8392 E sunrise at -6.85 alternates between
// 2.8006 (the Sun below the altitude all day) and 0.6448 (a crossing), the
// pair drifting in its last bits until it repeats after 128 estimates.
//
// Only a proven cycle ends the iteration otherwise: an estimate that repeats,
// bit for bit, an earlier one. A pass is a pure function of the estimate, so
// from there on the estimates and every later test repeat the ones already
// made between the two, none of which settled; an iteration that would still
// settle never repeats an estimate, so this rule never ends one. The repeat
// is found by Brent's method, with no list of estimates: a cycle of n
// estimates entered after m passes is caught by pass 3 * max(m, n). An
// iteration that never settles runs into a cycle sooner or later, since its
// estimates are drawn from finitely many doubles; a drifting pair is such a
// cycle, only a longer one. The cycles met are 2 to 256 estimates long and
// are caught after 4 to 1026 passes.
//
// Of the cycle's estimates the one nearest to 0/360 is returned (the smaller
// one where two are equally near), with the kind of the pass that produced
// it. The choice depends only on the cycle, not on where the iteration
// entered it or where the search caught it, and the result is one of the
// iteration's own values. For a cycle around the day boundary it is the
// event nearest to that boundary: the date has no event that the model
// places inside its UT day, and the cycle's estimates are events around its
// 0:00 or 24:00 UT, each seen from one side of the boundary and brought into
// [0, 360]. That event is usually minutes from the boundary, but can be
// farther: on -17117-04-15 (Gregorian) at 74.58 S, 172.304353 E sunrise
// alternates between 353.2111 and 7.8427, 27 and 31 minutes from 0:00 UT,
// and 353.2111 is returned. A polar cycle need not lie near the boundary at
// all: its estimates are times at which the Sun is seen at the altitude, or
// local noon or midnight, and the one returned can be hours from 0:00 UT.
// The farthest in the census: 35 minutes over inputs aimed at the crossing
// (dates 1900-2100, |latitude| <= 65), 3.6 hours over realistic inputs of
// those dates (a cycle of four estimates at 62.37 S) and 12 hours at
// |latitude| 60-90.
//
// An input that neither settles nor repeats within kMaxPasses passes ends
// with the last estimate.
//
// Never throws. For latitude in [-90, 90], longitude in [-360, 360],
// altitude in [-90, 90] (degrees) and dayNumber in [-9e307, 9e307] (days)
// the result lies in [0, 360]. Beyond |dayNumber| of about 9.12e307 (up to
// DBL_MAX) twice the mean anomaly overflows and the result is not a number,
// as it is for an infinite or NaN argument.
SunEvent FindSunEvent(double dayNumber, double latitude, double longitude, std::int16_t index,
                      double altitude = -0.833);

// FindSunEvent's time alone.
double SunEventUT(double dayNumber, double latitude, double longitude, std::int16_t index,
                  double altitude = -0.833);

} // namespace Module1
