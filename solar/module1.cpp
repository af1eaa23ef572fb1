#include "module1.h"

#include <algorithm>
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

// The angle between two directions, in [0, 180].
double TurnDistance(double a, double b)
{
    const double d = std::fmod(std::abs(a - b), 360);
    return std::min(d, 360 - d);
}

} // namespace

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
            throw OverflowError("January and February of year " + std::to_string(year)
                                + " count in the year before, which is outside -32768 to 32767.");
        month = static_cast<std::int16_t>(month + 12);
        year = static_cast<std::int16_t>(year - 1);
    }

    // Quotients of ints truncate toward zero, as the calendar formula wants.
    int c;
    if (gregorian == 0) {
        if (!Fits16(year + 4716))
            throw OverflowError("Year " + std::to_string(typedYear)
                                + " is too late for the Julian calendar: year + 4716 must stay"
                                  " within -32768 to 32767.");
        c = (year + 4716) / 4 - 1181;
    } else {
        c = year / 400 - year / 100 + year / 4;
    }

    if (!Fits16(month + 1))
        throw OverflowError("Month " + std::to_string(month)
                            + " is too large: month + 1 must stay within -32768 to 32767.");
    return std::trunc(30.6001 * (month + 1)) + c + (365.0 * year - 730548.5) + day
            + (hour + minute / 60.0 + second / 3600) / 24;
}

SunEvent FindSunEvent(double dayNumber, double latitude, double longitude, std::int16_t index,
                      double altitude)
{
    const double sinAlt = std::sin(altitude * DEG_TO_RAD);
    const double sinLat = SinDeg(latitude);
    // At +-90 degrees the 15-digit DEG_TO_RAD makes CosDeg a tiny negative
    // number, which would turn the pole's polar day into polar night; the
    // cosine of a latitude is never negative.
    const double cosLat = std::abs(latitude) <= 90 ? std::abs(CosDeg(latitude)) : CosDeg(latitude);
    const double sign = index == 1 ? 1 : -1;

    double ut = 0; // the start value, not an estimate
    double previous = 180;
    double earlier = 180; // the estimate two passes back, from the third pass on
    bool crossed = false;
    SunEvent event { 0, SunEventKind::Crossing, 0 };
    while (event.passes < kMaxPasses) {
        const double step = std::abs(previous - ut);
        if (step <= 0.1)
            break;
        // Estimates that have stepped across 0/360 look at the Sun a day
        // apart and may cycle around the day boundary without settling in
        // plain numbers; there a return within 0.1 degree, modulo 360, of one
        // of the two estimates before also ends the iteration.
        if (event.passes >= 2) {
            crossed = crossed || step > 180;
            if (crossed
                && (TurnDistance(ut, previous) <= 0.1
                    || (event.passes >= 3 && TurnDistance(ut, earlier) <= 0.1)))
                break;
        }
        earlier = previous;
        previous = ut;

        const double t = (ut / 360 + dayNumber) / 36525; // Julian centuries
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
        const double cosH = (sinAlt - SinDeg(delta) * sinLat) / (CosDeg(delta) * cosLat);

        double H;
        if (cosH >= 1) {
            H = 0;
            event.kind = SunEventKind::AlwaysBelow;
        } else if (cosH <= -1) {
            H = 180;
            event.kind = SunEventKind::AlwaysAbove;
        } else {
            H = AcosDeg(cosH);
            event.kind = SunEventKind::Crossing;
        }
        ut = Reduce360(ut - (longitude + GHA + sign * H));
        ++event.passes;
    }
    event.ut = ut;
    return event;
}

double SunEventUT(double dayNumber, double latitude, double longitude, std::int16_t index,
                  double altitude)
{
    return FindSunEvent(dayNumber, latitude, longitude, index, altitude).ut;
}

} // namespace Module1
