#include "module1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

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
        [](const testing::TestParamInfo<EventCase> &param) {
            std::string name = param.param.what;
            for (char &ch : name)
                if (!std::isalnum(static_cast<unsigned char>(ch)))
                    ch = '_';
            return name;
        });

TEST(SunEvent, FirstPassOfTheDefaultSunrise)
{
    // One pass from ut = 0 for the default date and place.
    const double t = (0.0 / 360 + -255.5) / 36525;
    EXPECT_NEAR(t, -0.006995208761, 1e-12);
    const SunEvent event = FindSunEvent(-255.5, 52.2163, 0.0715, 1, -6.85);
    EXPECT_NEAR(event.ut, 61.883408, 1e-6);
}

TEST(SunEvent, OmittedAltitudeIsMinus0833)
{
    EXPECT_EQ(SunEventUT(-255.5, 52.2163, 0.0715, 1),
              SunEventUT(-255.5, 52.2163, 0.0715, 1, -0.833));
    EXPECT_EQ(SunEventUT(-255.5, 52.2163, 0.0715, 2),
              SunEventUT(-255.5, 52.2163, 0.0715, 2, -0.833));
}

TEST(SunEvent, EndsWhenEstimatesAlternateAcrossMidnight)
{
    // 1999-12-24 at 52 N, 122 W: sunset hovers at 0:00 UT; the estimates
    // alternate near 359.855 and 0.010 and never differ by 0.1 as plain numbers.
    const SunEvent event = FindSunEvent(-8.5, 52, -122, 2, -0.833);
    EXPECT_LT(event.passes, 10);
    const double toMidnight = std::min(event.ut, 360 - event.ut);
    EXPECT_LT(toMidnight, 0.2);
}

TEST(SunEvent, FirstEstimateBelow360IsNotComparedWithTheStart)
{
    // The first estimate lies just below 360; the start value 0 is not an
    // estimate, so the iteration goes on to 359.4774.
    const SunEvent event = FindSunEvent(-23092.5, 49.072351364237335, -101.26785825819735, 3, 0);
    EXPECT_NEAR(event.ut, 359.47740545, 1e-8);
}

TEST(SunEvent, EventsNearMidnightAlwaysEnd)
{
    // Places whose event falls near 0:00 UT, where estimates can cross 0/360.
    std::mt19937_64 random(20261223);
    std::uniform_real_distribution<double> day(-36524.5, 36525.5);
    std::uniform_real_distribution<double> latitude(-65, 65);
    std::uniform_real_distribution<double> offset(-3, 3);
    for (int i = 0; i < 20000; ++i) {
        const double d = std::floor(day(random)) + 0.5;
        const double lat = latitude(random);
        const std::int16_t index = i % 2 == 0 ? 1 : 2;
        // Longitude that puts the event near 0:00 UT: noon at 180 - lon.
        const double lon = index == 1 ? 90 + offset(random) * 30 : -90 + offset(random) * 30;
        const SunEvent event = FindSunEvent(d, lat, lon, index);
        ASSERT_GE(event.ut, 0) << d << ' ' << lat << ' ' << lon;
        ASSERT_LE(event.ut, 360) << d << ' ' << lat << ' ' << lon;
        ASSERT_LT(event.passes, kMaxPasses) << d << ' ' << lat << ' ' << lon;
    }
}

// The iteration with nothing but the plain 0.1 degree stop test. settled is
// false where it did not settle within 1000 passes, or only after two
// successive estimates stepped across 0/360.
double PlainIteration(double d, double lat, double lon, std::int16_t index, double alt,
                      bool &settled)
{
    const double sinAlt = std::sin(alt * DEG_TO_RAD), sinLat = SinDeg(lat), cosLat = CosDeg(lat);
    double previous = 180, ut = 0;
    bool crossed = false;
    int pass = 0;
    for (; std::abs(previous - ut) > 0.1 && pass < 1000; ++pass) {
        crossed = crossed || (pass >= 2 && std::abs(previous - ut) > 180);
        previous = ut;
        const double t = (ut / 360 + d) / 36525;
        const double L = Reduce360(280.46 + 36000.77 * t);
        const double G = 357.528 + 35999.05 * t;
        const double lambda = (L + 1.915 * SinDeg(G)) + 0.02 * SinDeg(2 * G);
        const double E = -1.915 * SinDeg(G) - 0.02 * SinDeg(2 * G) + 2.466 * SinDeg(2 * lambda)
                - 0.053 * SinDeg(4 * lambda);
        const double delta = AsinDeg(SinDeg(lambda) * SinDeg(23.4393 - 0.13 * t));
        const double cosH = (sinAlt - SinDeg(delta) * sinLat) / (CosDeg(delta) * cosLat);
        const double H = cosH >= 1 ? 0 : cosH <= -1 ? 180 : AcosDeg(cosH);
        ut = Reduce360(ut - (lon + (ut - 180 + E) + (index == 1 ? 1 : -1) * H));
    }
    settled = pass < 1000 && !crossed;
    return ut;
}

TEST(SunEvent, ExtraStopRulesNeverChangeASettlingResult)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> day(-36524.5, 36525.5), latitude(-89, 89),
            longitude(-180, 180), altitude(-18, 1);
    int compared = 0;
    for (int i = 0; i < 50000; ++i) {
        const double d = std::floor(day(random)) + 0.5, lat = latitude(random),
                     lon = longitude(random), alt = altitude(random);
        const std::int16_t index = i % 2 == 0 ? 1 : 2;
        bool settled;
        const double plain = PlainIteration(d, lat, lon, index, alt, settled);
        if (!settled)
            continue;
        ++compared;
        ASSERT_EQ(SunEventUT(d, lat, lon, index, alt), plain) << d << ' ' << lat << ' ' << lon;
    }
    EXPECT_GT(compared, 49000);
}

} // namespace
