#include "module1.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <random>
#include <span>
#include <vector>

using namespace Module1;

namespace {

// The results here are exact to the bit where doubles are evaluated as IEEE
// doubles, FLT_EVAL_METHOD == 0 (every Debian architecture but i386: amd64,
// arm64, armhf, s390x...). Under excess precision, FLT_EVAL_METHOD != 0 (i386's x87,
// whose registers keep 64 bits of mantissa and a wider exponent, rounded to a
// double only where the compiler stores one, which depends on its optimizer),
// a pass at the present era and a middle latitude lies within a few units in
// the last place of 360 of its IEEE value (far from it and near the poles a
// pass magnifies those bits: 4e-8 degrees on 4088-10-28 at 89.94 N), an
// overflow of an intermediate may not happen, and near the poles, where an
// iteration swings for hundreds of passes about a fixed point that is losing
// its stability, the last bits choose another path: there the iteration is
// held against the plain one in the same arithmetic, not against the IEEE
// figures.
constexpr bool kIeeeDouble = FLT_EVAL_METHOD == 0;
// The step between doubles from 256 to 512 (2^-44 degrees), the unit of a
// pass's rounding.
constexpr double kUlpOf360 = 0x1p-44;

struct DateCase
{
    std::int16_t year, month, day, hour, minute;
    double second;
    int gregorian;
    double expected;
};

void PrintTo(const DateCase &c, std::ostream *os)
{
    *os << c.year << '-' << c.month << '-' << c.day << ' ' << c.hour << ':' << c.minute << ':'
        << c.second << (c.gregorian ? " Gregorian" : " Julian");
}

class DaysFromJ2000Test : public testing::TestWithParam<DateCase>
{
};

TEST_P(DaysFromJ2000Test, GivesDayNumber)
{
    const DateCase &c = GetParam();
    EXPECT_DOUBLE_EQ(DaysFromJ2000(c.year, c.month, c.day, c.hour, c.minute, c.second, c.gregorian),
                     c.expected);
}

INSTANTIATE_TEST_SUITE_P(
        Dates, DaysFromJ2000Test,
        testing::Values(DateCase { 1999, 4, 21, 0, 0, 0, 1, -255.5 },
                        DateCase { 2000, 1, 1, 0, 0, 0, 1, -0.5 },
                        DateCase { 2000, 1, 1, 12, 0, 0, 1, 0 }, // the epoch itself
                        DateCase { 2000, 1, 1, 18, 30, 36, 1, 0.25 + 30.0 / 1440 + 36.0 / 86400 },
                        // January and February belong to the year before
                        DateCase { 2000, 2, 29, 0, 0, 0, 1, 58.5 },
                        DateCase { 2000, 3, 1, 0, 0, 0, 1, 59.5 },
                        DateCase { 1900, 2, 28, 0, 0, 0, 1, -36466.5 }, // 1900 is no leap year
                        DateCase { 1900, 3, 1, 0, 0, 0, 1, -36465.5 },
                        // the calendar change: Julian 4 October, then Gregorian 15 October 1582
                        DateCase { 1582, 10, 4, 0, 0, 0, 0, -152385.5 },
                        DateCase { 1582, 10, 15, 0, 0, 0, 1, -152384.5 },
                        DateCase { 2000, 1, 1, 0, 0, 0, 0, 12.5 },
                        // years at or below zero truncate, 365 days apart here
                        DateCase { 0, 3, 1, 0, 0, 0, 1, -730425.5 },
                        DateCase { -1, 3, 1, 0, 0, 0, 1, -730790.5 }, // proleptic count + 1
                        // out-of-range months and days are used as they are
                        DateCase { 1999, 13, 1, 0, 0, 0, 1, -0.5 },
                        DateCase { 1999, 0, 1, 0, 0, 0, 1, -396.5 }, // 1998-12-01
                        DateCase { 1999, 4, 40, 0, 0, 0, 1, -236.5 },
                        // the extremes that still fit
                        DateCase { 32767, 12, 31, 0, 0, 0, 1, 11237779.5 },
                        DateCase { -32768, 3, 1, 0, 0, 0, 1, -12698691.5 },
                        DateCase { 28052, 1, 1, 0, 0, 0, 0, 9515505.5 }));

TEST(DaysFromJ2000Overflow, ThrowsOnSixteenBitSteps)
{
    EXPECT_THROW(DaysFromJ2000(2000, 32767, 1, 0, 0, 0), OverflowError); // month + 1
    EXPECT_THROW(DaysFromJ2000(-32768, 1, 1, 0, 0, 0), OverflowError); // year - 1
    EXPECT_THROW(DaysFromJ2000(-32768, 2, 28, 0, 0, 0), OverflowError);
    EXPECT_THROW(DaysFromJ2000(28052, 3, 1, 0, 0, 0, 0), OverflowError); // Julian year + 4716
    EXPECT_NO_THROW(DaysFromJ2000(28051, 12, 1, 0, 0, 0, 0));
    EXPECT_NO_THROW(DaysFromJ2000(2000, 32766, 1, 0, 0, 0));
    EXPECT_NO_THROW(DaysFromJ2000(2000, -32768, 1, 0, 0, 0));
}

TEST(DaysFromJ2000Overflow, CarriesTheStepAndItsValue)
{
    struct Case
    {
        std::int16_t year, month;
        int gregorian;
        OverflowError::Step step;
        int value;
    };
    const Case cases[] = {
        { 2000, 32767, 1, OverflowError::Step::MonthAfter, 32767 },
        { -32768, 1, 1, OverflowError::Step::YearBefore, -32768 },
        { -32768, 2, 1, OverflowError::Step::YearBefore, -32768 },
        { 28052, 3, 0, OverflowError::Step::JulianYear, 28052 },
        { 28053, 1, 0, OverflowError::Step::JulianYear, 28053 }, // January counts in 28052
    };
    for (const Case &c : cases) {
        try {
            DaysFromJ2000(c.year, c.month, 1, 0, 0, 0, c.gregorian);
            ADD_FAILURE() << "no OverflowError for " << c.year << '-' << c.month;
        } catch (const OverflowError &e) {
            EXPECT_EQ(e.step(), c.step) << c.year << '-' << c.month;
            EXPECT_EQ(e.value(), c.value) << c.year << '-' << c.month;
            EXPECT_STRNE(e.what(), "");
        }
    }
}

TEST(Reduce360, WrapsIntoOneTurn)
{
    EXPECT_NEAR(Reduce360(-0.05), 359.95, 1e-12);
    EXPECT_EQ(Reduce360(720), 0);
    EXPECT_EQ(Reduce360(-720.5), 359.5);
    EXPECT_EQ(Reduce360(359.5), 359.5);
    EXPECT_EQ(Reduce360(360), 0);
    if (kIeeeDouble) {
        EXPECT_EQ(Reduce360(-1e-14), 360); // the rounding case: not below 360
    } else { // 360 - 1e-14 may stay unrounded
        EXPECT_LE(Reduce360(-1e-14), 360);
        EXPECT_NEAR(Reduce360(-1e-14), 360, kUlpOf360);
    }
}

TEST(DegreeTrigonometry, UsesTheFifteenDigitConstants)
{
    EXPECT_EQ(SinDeg(30), std::sin(30 * 0.0174532925199433));
    EXPECT_LT(CosDeg(90), -3e-16); // DEG_TO_RAD is a little above pi/180
    EXPECT_GT(CosDeg(90), -5e-16);
    EXPECT_NEAR(AsinDeg(0.5), 30, 1e-13);
    EXPECT_NEAR(AcosDeg(0.5), 60, 1e-13);
    EXPECT_NEAR(AsinDeg(-0.398), -std::asin(0.398) * 180 / M_PI, 1e-11);
    EXPECT_NEAR(AcosDeg(-0.999999), std::acos(-0.999999) * 180 / M_PI, 1e-9);
    EXPECT_NEAR(AcosDeg(0), 90, 1e-13);
}

struct EventCase
{
    const char *what;
    double dayNumber, latitude, longitude;
    std::int16_t index;
    double altitude;
    double expected; // degrees
    SunEventKind kind;
    int passes;
};

void PrintTo(const EventCase &c, std::ostream *os)
{
    *os << c.what;
}

class SunEventTest : public testing::TestWithParam<EventCase>
{
};

TEST_P(SunEventTest, SettlesOnTheEvent)
{
    const EventCase &c = GetParam();
    const SunEvent event = FindSunEvent(c.dayNumber, c.latitude, c.longitude, c.index, c.altitude);
    EXPECT_NEAR(event.ut, c.expected, 5e-5);
    EXPECT_EQ(event.kind, c.kind);
    EXPECT_EQ(event.passes, c.passes);
    EXPECT_EQ(SunEventUT(c.dayNumber, c.latitude, c.longitude, c.index, c.altitude), event.ut);
}

INSTANTIATE_TEST_SUITE_P(
        Events, SunEventTest,
        testing::Values(EventCase { "default sunrise", -255.5, 52.2163, 0.0715, 1, -6.85, 61.8834,
                                    SunEventKind::Crossing, 3 },
                        EventCase { "default sunset", -255.5, 52.2163, 0.0715, 2, -6.85, 297.7179,
                                    SunEventKind::Crossing, 3 },
                        EventCase { "sunrise at -0.833", -255.5, 52.2163, 0.0715, 1, -0.833,
                                    72.6972, SunEventKind::Crossing, 3 },
                        EventCase { "sunset at -0.833", -255.5, 52.2163, 0.0715, 2, -0.833,
                                    286.8402, SunEventKind::Crossing, 3 },
                        EventCase { "midnight sun", 171.5, 70, 0.0715, 1, -0.833, 0.3588,
                                    SunEventKind::AlwaysAbove, 2 },
                        EventCase { "midnight sun, sunset", 171.5, 70, 0.0715, 2, -0.833, 0.3588,
                                    SunEventKind::AlwaysAbove, 2 },
                        EventCase { "polar night", 354.5, 70, 0.0715, 1, -0.833, 179.4971,
                                    SunEventKind::AlwaysBelow, 2 },
                        EventCase { "polar night, sunset", 354.5, 70, 0.0715, 7, -0.833, 179.4971,
                                    SunEventKind::AlwaysBelow, 2 },
                        // CosDeg(90) < 0 must not swap day and night at the poles
                        EventCase { "north pole in June", 171.5, 90, 0, 1, -0.833, 0.4303,
                                    SunEventKind::AlwaysAbove, 2 },
                        EventCase { "south pole in June", 171.5, -90, 0, 2, -0.833, 180.4574,
                                    SunEventKind::AlwaysBelow, 2 },
                        EventCase { "north pole in December", 354.5, 90, 0, 2, -0.833, 179.5686,
                                    SunEventKind::AlwaysBelow, 2 }),
        CaseName<EventCase>);

TEST(SunEvent, PassesOfTheDefaultSunrise)
{
    // Pass after pass from 0:00 UT for the default date and place; the third
    // differs from the second by less than kSettled.
    const SunEventSite site = SunEventSetUp(-255.5, 52.2163, 0.0715, 1, -6.85);
    double ut = 0;
    for (const double expected : { 61.984252, 61.883244, 61.883408 }) {
        ut = SunEventPass(site, ut).ut;
        EXPECT_NEAR(ut, expected, 1e-6);
    }
}

// Three passes from 0:00 UT, as IEEE doubles give them.
struct PassesCase
{
    const char *what;
    double dayNumber, latitude, longitude;
    std::int16_t index;
    double altitude;
    double first, second, third;
};

void PrintTo(const PassesCase &c, std::ostream *os)
{
    *os << c.what;
}

class SunEventPassesTest : public testing::TestWithParam<PassesCase>
{
};

TEST_P(SunEventPassesTest, AreTheIeeeDoublesOnesOrWithinAFewUlps)
{
    const PassesCase &c = GetParam();
    const SunEventSite site
            = SunEventSetUp(c.dayNumber, c.latitude, c.longitude, c.index, c.altitude);
    double ut = 0;
    for (const double expected : { c.first, c.second, c.third }) {
        ut = SunEventPass(site, ut).ut;
        if (kIeeeDouble)
            EXPECT_EQ(ut, expected);
        else // 3.2 units the most seen on i386, at -O0 and -O2
            EXPECT_NEAR(ut, expected, 8 * kUlpOf360);
    }
}

INSTANTIATE_TEST_SUITE_P(
        Passes, SunEventPassesTest,
        testing::Values(
                PassesCase { "default sunrise", -255.5, 52.2163, 0.0715, 1, -6.85, 61.984252450179,
                             61.883243870288524, 61.883408414212695 },
                PassesCase { "default sunset", -255.5, 52.2163, 0.0715, 2, -6.85,
                             297.31863268384598, 297.71740100258478, 297.71793636105116 },
                // across 0/360
                PassesCase { "1999-12-24 sunset", -8.5, 52, -122, 2, -0.833, 359.85522516509968,
                             0.0098140510610846832, 359.85522919313973 },
                PassesCase { "2008-10-23 sunrise", 3217.5, 43.4, 95.9399, 1, -0.833,
                             359.99988879723549, 0.31389641799523815, 0.00016207221268871308 },
                PassesCase { "2025-12-16 sunset", 9480.5, 46.6, -116.72339, 2, -0.833,
                             359.9999914652247, 0.066297954904143808, 2.6150517555834085e-06 }),
        CaseName<PassesCase>);

TEST(SunEvent, OmittedAltitudeIsMinus0833)
{
    EXPECT_EQ(SunEventUT(-255.5, 52.2163, 0.0715, 1),
              SunEventUT(-255.5, 52.2163, 0.0715, 1, -0.833));
    EXPECT_EQ(SunEventUT(-255.5, 52.2163, 0.0715, 2),
              SunEventUT(-255.5, 52.2163, 0.0715, 2, -0.833));
}

TEST(SunEvent, ResultLiesInOneTurnUpToTheDayNumberBound)
{
    // Up to |dayNumber| = 9e307 every value of the model stays finite; from
    // about 9.12e307 on twice the mean anomaly overflows and the result is
    // not a number.
    for (const double d : { -9e307, -1e300, 9e307 })
        for (const double lat : { -90.0, 0.0, 89.9437 })
            for (const std::int16_t index : { 1, 2 }) {
                const double ut = SunEventUT(d, lat, 360, index, -90);
                EXPECT_GE(ut, 0) << d << ' ' << lat;
                EXPECT_LE(ut, 360) << d << ' ' << lat;
            }
    // Under excess precision twice the mean anomaly may stay finite in a
    // register: then the result lies within one turn.
    for (const double d :
         { 9.2e307, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
           std::numeric_limits<double>::infinity() }) {
        const double ut = SunEventUT(d, 52, 0, 1);
        if (kIeeeDouble || std::isinf(d))
            EXPECT_TRUE(std::isnan(ut)) << d;
        else
            EXPECT_TRUE(std::isnan(ut) || (ut >= 0 && ut <= 360)) << d << ": " << ut;
    }
}

TEST(SunEvent, FirstEstimateBelow360IsNotComparedWithTheStart)
{
    // The first estimate lies just below 360. The test compares it with the
    // start value 0 as plain numbers, 359 apart, so the iteration goes on to
    // 359.4774; a comparison modulo 360 would end it there.
    const SunEvent event = FindSunEvent(-23092.5, 49.072351364237335, -101.26785825819735, 3, 0);
    EXPECT_NEAR(event.ut, 359.47740545, 1e-8);
}

// The iteration with nothing but the plain stop test, for at most `limit`
// passes. estimates holds every pass's result.
struct PlainIteration
{
    SunEvent event { 0, SunEventKind::Crossing, 0 };
    bool settled = false; // the plain test ended it within `limit` passes
    std::vector<double> estimates;

    PlainIteration(double dayNumber, double latitude, double longitude, std::int16_t index,
                   double altitude, int limit = 10000)
    {
        const SunEventSite site = SunEventSetUp(dayNumber, latitude, longitude, index, altitude);
        double previous = 180;
        while (std::abs(previous - event.ut) > kSettled) {
            if (event.passes == limit)
                return;
            previous = event.ut;
            const SunEventEstimate next = SunEventPass(site, event.ut);
            event = { next.ut, next.kind, event.passes + 1 };
            estimates.push_back(next.ut);
        }
        settled = true;
    }

    // The number of estimates in the cycle that the last one closes, 0 if it
    // repeats none before it.
    std::size_t cycleLength() const
    {
        for (std::size_t k = 1; k < estimates.size(); ++k)
            if (std::bit_cast<std::uint64_t>(estimates[estimates.size() - 1 - k])
                == std::bit_cast<std::uint64_t>(estimates.back()))
                return k;
        return 0;
    }
};

// Whether FindSunEvent agrees with the plain iteration run for as many
// passes as FindSunEvent made: the same result, bit for bit, where the plain
// test settles within them; elsewhere its last estimate must repeat an
// earlier one (a proven cycle, of cycleLength estimates) and the result be
// the cycle's estimate nearest to 0/360, the smaller on a tie.
testing::AssertionResult AgreesWithPlain(double d, double lat, double lon, std::int16_t index,
                                         double alt, bool &settled, std::size_t &cycleLength)
{
    const SunEvent event = FindSunEvent(d, lat, lon, index, alt);
    const PlainIteration plain(d, lat, lon, index, alt, event.passes);
    settled = plain.settled;
    cycleLength = plain.cycleLength();
    auto failure = [&] {
        return testing::AssertionFailure()
                << std::setprecision(17) << "day " << d << " lat " << lat << " lon " << lon
                << " index " << index << " alt " << alt << ": FindSunEvent " << event.ut
                << " after " << event.passes << " passes, plain " << plain.event.ut
                << (plain.settled ? " (settled)" : " (not settled)");
    };
    if (plain.settled) {
        if (event.ut != plain.event.ut || event.passes != plain.event.passes
            || event.kind != plain.event.kind)
            return failure();
        return testing::AssertionSuccess();
    }
    if (event.passes >= kMaxPasses || cycleLength == 0)
        return failure() << "; no estimate repeats";
    const auto distance = [](double ut) { return std::min(ut, 360 - ut); };
    const auto cycle = std::span(plain.estimates).last(cycleLength);
    const double nearest = *std::min_element(cycle.begin(), cycle.end(), [&](double a, double b) {
        return distance(a) < distance(b) || (distance(a) == distance(b) && a < b);
    });
    if (event.ut != nearest)
        return failure() << "; the cycle's estimate nearest to 0/360 is " << nearest;
    return testing::AssertionSuccess();
}

TEST(SunEvent, SettlesOneStepAfterCrossingMidnight)
{
    // Sunset at Lewiston, Idaho, on 2025-12-16: the estimates step from just
    // below 360 to 0.066 and settle, 0.066 apart, at 0.0000026.
    const double d = DaysFromJ2000(2025, 12, 16, 0, 0, 0);
    const PlainIteration plain(d, 46.6, -116.72339, 2, -0.833);
    ASSERT_TRUE(plain.settled);
    ASSERT_EQ(plain.estimates.size(), 3u);
    EXPECT_NEAR(plain.estimates[0], 359.9999914652247, 1e-10);
    EXPECT_NEAR(plain.estimates[1], 0.06629795490414381, 1e-12);
    EXPECT_NEAR(plain.event.ut, 2.6150517555834085e-06, kIeeeDouble ? 1e-15 : 8 * kUlpOf360);
    const SunEvent event = FindSunEvent(d, 46.6, -116.72339, 2, -0.833);
    EXPECT_EQ(event.ut, plain.event.ut);
    EXPECT_EQ(event.passes, 3);
}

// Draws `count` inputs and checks each with AgreesWithPlain; returns how many
// the plain test settled.
template<class Draw> int CountAgreeing(int count, Draw draw)
{
    int settledCount = 0;
    for (int i = 0; i < count; ++i) {
        double d, lat, lon, alt;
        std::int16_t index;
        draw(i, d, lat, lon, index, alt);
        bool settled;
        std::size_t cycleLength;
        const testing::AssertionResult agrees
                = AgreesWithPlain(d, lat, lon, index, alt, settled, cycleLength);
        EXPECT_TRUE(agrees);
        if (!agrees)
            break;
        settledCount += settled;
    }
    return settledCount;
}

TEST(SunEvent, AgreesWithThePlainIterationOnRealisticInputs)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> day(-36524.5, 36525.5), latitude(-89, 89),
            longitude(-180, 180), altitude(-18, 1);
    const int settled = CountAgreeing(
            50000,
            [&](int i, double &d, double &lat, double &lon, std::int16_t &index, double &alt) {
                d = std::floor(day(random)) + 0.5;
                lat = latitude(random);
                lon = longitude(random);
                alt = altitude(random);
                index = i % 2 == 0 ? 1 : 2;
            });
    EXPECT_GT(settled, 49900); // 49977 with this seed
}

TEST(SunEvent, AgreesWithThePlainIterationWhereTheFirstEstimateIsJustBelow360)
{
    // The longitude is chosen so that the first estimate lies 1e-9 to 0.3
    // degree (log-uniform) below 360.
    std::mt19937_64 random(360);
    std::uniform_real_distribution<double> day(-36524.5, 36525.5), latitude(-65, 65),
            altitude(-18, 1), logGap(std::log(1e-9), std::log(0.3));
    const int settled = CountAgreeing(
            30000,
            [&](int i, double &d, double &lat, double &lon, std::int16_t &index, double &alt) {
                d = std::floor(day(random)) + 0.5;
                lat = latitude(random);
                alt = altitude(random);
                const double gap = std::exp(logGap(random));
                index = i % 2 == 0 ? 1 : 2;
                // The first pass moves with the longitude alone: first = x0 - lon, modulo 360.
                const double x0 = SunEventPass(SunEventSetUp(d, lat, 0, index, alt), 0).ut;
                lon = x0 + gap - 360;
                lon -= 360 * std::floor((lon + 180) / 360);
                const double first = SunEventPass(SunEventSetUp(d, lat, lon, index, alt), 0).ut;
                ASSERT_GE(first, 360 - 0.3) << gap;
                ASSERT_LE(first, 360 - 1e-9) << gap;
            });
    EXPECT_GT(settled, 19000); // 19258 with this seed; the others cycle
}

TEST(SunEvent, AgreesWithThePlainIterationNearThePoles)
{
    // Typed inputs at |latitude| 80-90: dates of years -32768 to 32767,
    // latitude and longitude to 4 decimals, the usual altitudes.
    std::mt19937_64 random(90);
    std::uniform_int_distribution<int> year(-32767, 32767), month(1, 12), day(1, 28),
            latitude(800000, 900000), longitude(-1800000, 1800000);
    constexpr double altitudes[] = { 0, -0.833, -6, -6.85, -12, -18 };
    const int settled = CountAgreeing(
            20000,
            [&](int i, double &d, double &lat, double &lon, std::int16_t &index, double &alt) {
                d = DaysFromJ2000(std::int16_t(year(random)), std::int16_t(month(random)),
                                  std::int16_t(day(random)), 0, 0, 0);
                lat = (i % 4 < 2 ? 1 : -1) * latitude(random) / 10000.0;
                lon = longitude(random) / 10000.0;
                alt = altitudes[random() % 6];
                index = i % 2 == 0 ? 1 : 2;
            });
    EXPECT_GT(settled, 19900); // 19982 with this seed
}

// A date typed into the window, at 0:00 UT.
struct PolarCase
{
    const char *what;
    std::int16_t year, month, day;
    double latitude, longitude;
    std::int16_t index;
    double altitude;
    int passes;
    double expected; // degrees, the one returned
    std::size_t cycleLength; // estimates in the cycle, 0 where the plain test settles
};

void PrintTo(const PolarCase &c, std::ostream *os)
{
    *os << c.what;
}

class SunEventSlowTest : public testing::TestWithParam<PolarCase>
{
};

TEST_P(SunEventSlowTest, EndsAsThePlainIterationDefines)
{
    const PolarCase &c = GetParam();
    const double d = DaysFromJ2000(c.year, c.month, c.day, 0, 0, 0);
    bool settled;
    std::size_t cycleLength;
    EXPECT_TRUE(
            AgreesWithPlain(d, c.latitude, c.longitude, c.index, c.altitude, settled, cycleLength));
    EXPECT_EQ(settled, c.cycleLength == 0);
    const SunEvent event = FindSunEvent(d, c.latitude, c.longitude, c.index, c.altitude);
    if (kIeeeDouble) {
        EXPECT_EQ(cycleLength, c.cycleLength);
        EXPECT_NEAR(event.ut, c.expected, 1e-6);
        EXPECT_EQ(event.passes, c.passes);
    } else { // its own path, held against the plain iteration above
        EXPECT_GE(event.ut, 0);
        EXPECT_LE(event.ut, 360);
        EXPECT_LT(event.passes, kMaxPasses);
    }
}

INSTANTIATE_TEST_SUITE_P(
        Slow, SunEventSlowTest,
        testing::Values(
                // The estimates swing about 9.29 (00:37) for 305 passes; the
                // 100th is 7.3196 (00:29).
                PolarCase { "late sunset at -12", 4088, 10, 28, 89.9437, -137.9718, 2, -12, 305,
                            9.2907862, 0 },
                PolarCase { "late sunset at 0", 371, 9, 24, 89.9112, -68.7413, 2, 0, 194,
                            14.2495177, 0 },
                // 2.8006 (the Sun below all day) and 0.6448 (a crossing)
                // alternate, drifting in their last bits, and repeat after 128.
                PolarCase { "drifting pair", 3596, 2, 24, 87.8028, 179.8392, 1, -6.85, 256,
                            0.6448122, 128 },
                // The slowest that the census met, by set (README).
                PolarCase { "settles after 1405", 4821, 9, 21, -89.9461, 67.007, 1, 0, 1405,
                            5.8482253, 0 },
                PolarCase { "settles after 41421", 4088, 10, 29, 89.9399, -54.0324, 2, -12.35,
                            41421, 1.2899650, 0 },
                PolarCase { "cycle of 256", 2609, 5, 20, -82.719, 179.0023, 2, -12, 512, 0.3459379,
                            256 },
                PolarCase { "pair caught after 1026", 829, 9, 9, -89.2819, -24.0132, 2, -6.19, 1026,
                            22.5967323, 2 },
                // 353.2111 and 7.8427, 27 and 31 minutes from 0:00 UT.
                PolarCase { "far from the present era", -17117, 4, 15, -74.58, 172.304353, 1, 0, 10,
                            353.2110588, 2 },
                // 1999-12-24 at 52 N, 122 W: 359.855, 0.0098, 359.855, ...
                PolarCase { "sunset alternating", 1999, 12, 24, 52, -122, 2, -0.833, 6, 0.0098141,
                            2 },
                // 2008-10-23 at 43.4 N, 95.9399 E: 359.99989, 0.31390, 0.00016, ...
                PolarCase { "sunrise in three steps", 2008, 10, 23, 43.4, 95.9399, 1, -0.833, 7,
                            359.9998889, 3 }),
        CaseName<PolarCase>);
} // namespace
