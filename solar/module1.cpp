#include "module1.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace Module1 {

namespace {

// Whether a 16-bit step's exact result is still a 16-bit value.
bool Fits16(int value)
{
    return value >= std::numeric_limits<std::int16_t>::min()
            && value <= std::numeric_limits<std::int16_t>::max();
}

// How far an angle in [0, 360] lies from 0/360, in degrees.
double BoundaryDistance(double ut)
{
    return std::min(ut, 360 - ut);
}

// Whether a lies nearer to 0/360 than b, or as near and below it.
bool Nearer(const SunEventEstimate &a, const SunEventEstimate &b)
{
    const double da = BoundaryDistance(a.ut), db = BoundaryDistance(b.ut);
    return da < db || (da == db && a.ut < b.ut);
}

const char *StepText(OverflowError::Step step)
{
    switch (step) {
    case OverflowError::Step::Number:
        return "number beyond the range of a double";
    case OverflowError::Step::Int16:
        return "number outside the 16-bit range";
    case OverflowError::Step::YearBefore:
        return "DaysFromJ2000: year - 1 outside the 16-bit range";
    case OverflowError::Step::JulianYear:
        return "DaysFromJ2000: year + 4716 outside the 16-bit range";
    case OverflowError::Step::MonthAfter:
        return "DaysFromJ2000: month + 1 outside the 16-bit range";
    }
    return "overflow";
}

} // namespace

OverflowError::OverflowError(Step step, int value)
    : std::overflow_error(StepText(step)), step_(step), value_(value)
{
}

double SinDeg(double x)
{
    return std::sin(x * DEG_TO_RAD);
}

double CosDeg(double x)
{
    return std::cos(x * DEG_TO_RAD);
}

double AsinDeg(double x)
{
    return std::atan(x / std::sqrt(1 - x * x)) * RAD_TO_DEG;
}

double AcosDeg(double x)
{
    return (std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0)) * RAD_TO_DEG;
}

double Reduce360(double x)
{
    return x - 360 * std::floor(x / 360);
}

double DaysFromJ2000(std::int16_t year, std::int16_t month, std::int16_t day, std::int16_t hour,
                     std::int16_t minute, double second, int gregorian)
{
    const std::int16_t typedYear = year;
    if (month <= 2) {
        // January and February count as months 13 and 14 of the year before.
        if (!Fits16(year - 1))
            throw OverflowError(OverflowError::Step::YearBefore, year);
        month = static_cast<std::int16_t>(month + 12);
        year = static_cast<std::int16_t>(year - 1);
    }

    // Quotients of ints truncate toward zero, as the calendar formula wants.
    int c;
    if (gregorian == 0) {
        if (!Fits16(year + 4716))
            throw OverflowError(OverflowError::Step::JulianYear, typedYear);
        c = (year + 4716) / 4 - 1181;
    } else {
        c = year / 400 - year / 100 + year / 4;
    }

    if (!Fits16(month + 1))
        throw OverflowError(OverflowError::Step::MonthAfter, month);
    return std::trunc(30.6001 * (month + 1)) + c + (365.0 * year - 730548.5) + day
            + (hour + minute / 60.0 + second / 3600) / 24;
}

SunEventSite SunEventSetUp(double dayNumber, double latitude, double longitude, std::int16_t index,
                           double altitude)
{
    SunEventSite site;
    site.dayNumber = dayNumber;
    site.longitude = longitude;
    site.sinAlt = std::sin(altitude * DEG_TO_RAD);
    site.sinLat = SinDeg(latitude);
    // At +-90 degrees the 15-digit DEG_TO_RAD makes CosDeg a tiny negative
    // number, which would turn the pole's polar day into polar night; the
    // cosine of a latitude is never negative.
    site.cosLat = std::abs(latitude) <= 90 ? std::abs(CosDeg(latitude)) : CosDeg(latitude);
    site.sign = index == 1 ? 1 : -1;
    return site;
}

SunEventEstimate SunEventPass(const SunEventSite &site, double ut)
{
    const double t = (ut / 360 + site.dayNumber) / 36525; // Julian centuries
    const double L = Reduce360(280.46 + 36000.77 * t); // mean longitude
    const double G = 357.528 + 35999.05 * t; // mean anomaly
    const double sinG = SinDeg(G);
    const double sin2G = SinDeg(2 * G);
    const double lambda = (L + 1.915 * sinG) + 0.02 * sin2G; // ecliptic longitude
    const double E = -1.915 * sinG - 0.02 * sin2G + 2.466 * SinDeg(2 * lambda)
            - 0.053 * SinDeg(4 * lambda); // equation of time
    const double eps = 23.4393 - 0.13 * t; // obliquity
    const double GHA = ut - 180 + E; // Greenwich hour angle
    const double delta = AsinDeg(SinDeg(lambda) * SinDeg(eps)); // declination
    const double cosH = (site.sinAlt - SinDeg(delta) * site.sinLat) / (CosDeg(delta) * site.cosLat);

    double H;
    SunEventKind kind;
    if (cosH >= 1) {
        H = 0;
        kind = SunEventKind::AlwaysBelow;
    } else if (cosH <= -1) {
        H = 180;
        kind = SunEventKind::AlwaysAbove;
    } else {
        H = AcosDeg(cosH);
        kind = SunEventKind::Crossing;
    }
    return { Reduce360(ut - (site.longitude + GHA + site.sign * H)), kind };
}

SunEvent FindSunEvent(double dayNumber, double latitude, double longitude, std::int16_t index,
                      double altitude)
{
    const SunEventSite site = SunEventSetUp(dayNumber, latitude, longitude, index, altitude);

    // The first pass looks at the Sun at 0:00 UT of the date, ut = 0; its
    // estimate is then tested against that 0 like any other (an event within
    // 24 s after 0:00 UT settles in one pass). The start 0 is not a result of
    // a pass and takes no part in the cycle search.
    double previous = 0;
    SunEventEstimate current = SunEventPass(site, 0);
    int passes = 1;

    // Brent's cycle search: mark is an earlier estimate, and the estimates
    // since it are compared with it bit for bit; after 1, 2, 4, 8, ...
    // estimates without a repeat the current one becomes the mark. A cycle
    // of n estimates entered after m passes is caught by pass 3 * max(m, n)
    // at the latest, and no list of estimates is kept. nearest is the estimate
    // nearest to 0/360 from the mark on, which once the mark repeats is the
    // whole cycle.
    std::uint64_t mark = std::bit_cast<std::uint64_t>(current.ut);
    SunEventEstimate nearest = current;
    int sinceMark = 0, window = 1;
    while (std::abs(previous - current.ut) > kSettled) {
        // The plain test has not settled on this estimate.
        if (sinceMark > 0 && std::bit_cast<std::uint64_t>(current.ut) == mark) {
            // Proven: each pass is a pure function of the estimate, so every
            // later pair of estimates repeats one already tested, none of
            // which settled. current is the mark's time with the kind of the
            // pass from within the cycle.
            const SunEventEstimate &end = Nearer(nearest, current) ? nearest : current;
            return { end.ut, end.kind, passes };
        }
        if (sinceMark == window) {
            mark = std::bit_cast<std::uint64_t>(current.ut);
            nearest = current;
            sinceMark = 0;
            window *= 2;
        } else if (Nearer(current, nearest)) {
            nearest = current;
        }
        if (passes == kMaxPasses)
            break;
        previous = current.ut;
        current = SunEventPass(site, current.ut);
        ++passes;
        ++sinceMark;
    }
    return { current.ut, current.kind, passes };
}

double SunEventUT(double dayNumber, double latitude, double longitude, std::int16_t index,
                  double altitude)
{
    return FindSunEvent(dayNumber, latitude, longitude, index, altitude).ut;
}

} // namespace Module1
