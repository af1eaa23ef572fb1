#include "module1.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <random>
#include <vector>

using namespace Module1;

namespace {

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

TEST(DaysFromJ2000Overflow, MessageNamesTheStep)
{
    try {
        DaysFromJ2000(2000, 32767, 1, 0, 0, 0);
        FAIL() << "no OverflowError";
    } catch (const OverflowError &e) {
        EXPECT_STREQ(e.what(),
                     "Month 32767 is too large: month + 1 must stay within -32768 to 32767.");
    }
    try {
        DaysFromJ2000(-32768, 1, 1, 0, 0, 0);
        FAIL() << "no OverflowError";
    } catch (const OverflowError &e) {
        EXPECT_STREQ(e.what(),
                     "January and February of year -32768 count in the year before, which is "
                     "outside -32768 to 32767.");
    }
}

TEST(Reduce360, WrapsIntoOneTurn)
{
    EXPECT_NEAR(Reduce360(-0.05), 359.95, 1e-12);
    EXPECT_EQ(Reduce360(720), 0);
    EXPECT_EQ(Reduce360(-720.5), 359.5);
    EXPECT_EQ(Reduce360(359.5), 359.5);
    EXPECT_EQ(Reduce360(360), 0);
    EXPECT_EQ(Reduce360(-1e-14), 360); // the rounding case: not below 360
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

TEST(SunEvent, OmittedAltitudeIsMinus0833)
{
    EXPECT_EQ(SunEventUT(-255.5, 52.2163, 0.0715, 1),
              SunEventUT(-255.5, 52.2163, 0.0715, 1, -0.833));
    EXPECT_EQ(SunEventUT(-255.5, 52.2163, 0.0715, 2),
              SunEventUT(-255.5, 52.2163, 0.0715, 2, -0.833));
}

TEST(SunEvent, FirstEstimateBelow360IsNotComparedWithTheStart)
{
    // The first estimate lies just below 360. The test compares it with the
    // start value 0 as plain numbers, 359 apart, so the iteration goes on to
    // 359.4774; a comparison modulo 360 would end it there.
    const SunEvent event = FindSunEvent(-23092.5, 49.072351364237335, -101.26785825819735, 3, 0);
    EXPECT_NEAR(event.ut, 359.47740545, 1e-8);
}

// The iteration with nothing but the plain stop test: the passes of
// FindSunEvent, kMaxPasses at most. estimates holds every pass's result.
struct PlainIteration
{
    SunEvent event { 0, SunEventKind::Crossing, 0 };
    bool settled = false; // the plain test ended it within kMaxPasses
    std::vector<double> estimates;

    PlainIteration(double dayNumber, double latitude, double longitude, std::int16_t index,
                   double altitude)
    {
        const SunEventSite site = SunEventSetUp(dayNumber, latitude, longitude, index, altitude);
        double previous = 180;
        while (std::abs(previous - event.ut) > kSettled) {
            if (event.passes == kMaxPasses)
                return;
            previous = event.ut;
            const SunEventEstimate next = SunEventPass(site, event.ut);
            event = { next.ut, next.kind, event.passes + 1 };
            estimates.push_back(next.ut);
        }
        settled = true;
    }
};

// Whether FindSunEvent agrees with the plain iteration: the same result,
// bit for bit, wherever the plain test settles within kMaxPasses; elsewhere
// an end before kMaxPasses on an estimate of the cycle (one that the plain
// iteration reaches more than once), the one nearest to 0/360.
testing::AssertionResult AgreesWithPlain(double d, double lat, double lon, std::int16_t index,
                                         double alt, bool &compared)
{
    const PlainIteration plain(d, lat, lon, index, alt);
    const SunEvent event = FindSunEvent(d, lat, lon, index, alt);
    compared = plain.settled;
    auto failure = [&] {
        return testing::AssertionFailure()
                << std::setprecision(17) << "day " << d << " lat " << lat << " lon " << lon
                << " index " << index << " alt " << alt << ": FindSunEvent " << event.ut
                << " after " << event.passes << " passes, plain " << plain.event.ut << " after "
                << plain.event.passes << (plain.settled ? " (settled)" : " (cycles)");
    };
    if (plain.settled) {
        if (event.ut != plain.event.ut || event.passes != plain.event.passes
            || event.kind != plain.event.kind)
            return failure();
        return testing::AssertionSuccess();
    }
    const auto distance = [](double ut) { return std::min(ut, 360 - ut); };
    const auto repeats = [&](double ut) {
        return std::count(plain.estimates.begin(), plain.estimates.end(), ut) > 1;
    };
    if (event.passes >= kMaxPasses || !repeats(event.ut))
        return failure() << "; not an estimate of the cycle";
    for (double ut : plain.estimates)
        if (repeats(ut) && distance(ut) < distance(event.ut))
            return failure() << "; the cycle comes nearer to 0/360 at " << ut;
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
    EXPECT_NEAR(plain.event.ut, 2.6150517555834085e-06, 1e-15);
    const SunEvent event = FindSunEvent(d, 46.6, -116.72339, 2, -0.833);
    EXPECT_EQ(event.ut, plain.event.ut);
    EXPECT_EQ(event.passes, 3);
}

TEST(SunEvent, AgreesWithThePlainIterationOnRealisticInputs)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> day(-36524.5, 36525.5), latitude(-89, 89),
            longitude(-180, 180), altitude(-18, 1);
    int compared = 0;
    for (int i = 0; i < 50000; ++i) {
        const double d = std::floor(day(random)) + 0.5, lat = latitude(random),
                     lon = longitude(random), alt = altitude(random);
        bool settled;
        ASSERT_TRUE(AgreesWithPlain(d, lat, lon, i % 2 == 0 ? 1 : 2, alt, settled));
        compared += settled;
    }
    EXPECT_GT(compared, 49900); // 49977 with this seed
}

TEST(SunEvent, AgreesWithThePlainIterationWhereTheFirstEstimateIsJustBelow360)
{
    // The longitude is chosen so that the first estimate lies 1e-9 to 0.3
    // degree (log-uniform) below 360.
    std::mt19937_64 random(360);
    std::uniform_real_distribution<double> day(-36524.5, 36525.5), latitude(-65, 65),
            altitude(-18, 1), logGap(std::log(1e-9), std::log(0.3));
    int compared = 0;
    for (int i = 0; i < 30000; ++i) {
        const double d = std::floor(day(random)) + 0.5, lat = latitude(random),
                     alt = altitude(random), gap = std::exp(logGap(random));
        const std::int16_t index = i % 2 == 0 ? 1 : 2;
        // The first pass moves with the longitude alone: first = x0 - lon, modulo 360.
        const double x0 = SunEventPass(SunEventSetUp(d, lat, 0, index, alt), 0).ut;
        double lon = x0 + gap - 360;
        lon -= 360 * std::floor((lon + 180) / 360);
        const double first = SunEventPass(SunEventSetUp(d, lat, lon, index, alt), 0).ut;
        ASSERT_GE(first, 360 - 0.3) << gap;
        ASSERT_LE(first, 360 - 1e-9) << gap;
        bool settled;
        ASSERT_TRUE(AgreesWithPlain(d, lat, lon, index, alt, settled));
        compared += settled;
    }
    EXPECT_GT(compared, 19000); // 19258 with this seed; the others cycle
}

struct CycleCase
{
    const char *what;
    double dayNumber, latitude, longitude;
    std::int16_t index;
    double altitude;
    std::size_t period; // estimates in the cycle
    double expected; // the one returned, degrees
    int passes;
};

void PrintTo(const CycleCase &c, std::ostream *os)
{
    *os << c.what;
}

class SunEventCycleTest : public testing::TestWithParam<CycleCase>
{
};

TEST_P(SunEventCycleTest, EndsOnAnEstimateOfTheCycle)
{
    const CycleCase &c = GetParam();
    const PlainIteration plain(c.dayNumber, c.latitude, c.longitude, c.index, c.altitude);
    ASSERT_FALSE(plain.settled);
    // The last estimates of the plain iteration repeat with the period.
    const std::vector<double> &xs = plain.estimates;
    for (std::size_t k = xs.size() - 2 * c.period; k < xs.size() - c.period; ++k)
        ASSERT_EQ(xs[k], xs[k + c.period]) << k;
    bool compared;
    EXPECT_TRUE(
            AgreesWithPlain(c.dayNumber, c.latitude, c.longitude, c.index, c.altitude, compared));
    const SunEvent event = FindSunEvent(c.dayNumber, c.latitude, c.longitude, c.index, c.altitude);
    EXPECT_NEAR(event.ut, c.expected, 1e-6);
    EXPECT_EQ(event.passes, c.passes);
}

INSTANTIATE_TEST_SUITE_P(
        Cycles, SunEventCycleTest,
        testing::Values(
                // 1999-12-24 at 52 N, 122 W: 359.855, 0.0098, 359.855, ...
                CycleCase { "sunset alternating", -8.5, 52, -122, 2, -0.833, 2, 0.0098141, 6 },
                // 2008-10-23 at 43.4 N, 95.9399 E: 359.99989, 0.31390, 0.00016, ...
                CycleCase { "sunrise in three steps", 3217.5, 43.4, 95.9399, 1, -0.833, 3,
                            359.9998889, 6 }),
        CaseName<CycleCase>);

} // namespace
