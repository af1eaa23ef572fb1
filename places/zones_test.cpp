#include "zones.h"

#include "case_name.h"
#include "module1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

using Places::CivilDate;

double DayNumberOf(int year, int month, int day)
{
    return Module1::DaysFromJ2000(std::int16_t(year), std::int16_t(month), std::int16_t(day), 0, 0,
                                  0);
}

struct LineCase
{
    const char *what;
    const char *zone;
    CivilDate date;
    const char *line; // "" for none
};

class ComputerZoneLine : public testing::TestWithParam<LineCase>
{
};

TEST_P(ComputerZoneLine, SaysTheOffsetAndSeasonAtLocalNoon)
{
    const LineCase &c = GetParam();
    EXPECT_EQ(Places::ZoneHint({ c.zone, "" }, DayNumberOf(c.date.year, c.date.month, c.date.day)),
              c.line);
}

// Offsets and words as Python's zoneinfo has them (tools/zone_check.py holds
// every zone of this computer against it).
INSTANTIATE_TEST_SUITE_P(
        Zones, ComputerZoneLine,
        testing::Values(
                LineCase { "Berlin summer",
                           "Europe/Berlin",
                           { 2000, 6, 21 },
                           "On 21 June 2000 this computer's time zone, Europe/Berlin, is UT+2 "
                           "(summer time): TZone 2." },
                LineCase { "Berlin winter",
                           "Europe/Berlin",
                           { 1999, 12, 21 },
                           "On 21 December 1999 this computer's time zone, Europe/Berlin, is "
                           "UT+1 (standard time): TZone 1." },
                // Irish standard time is summer's; the clocks go back for winter.
                LineCase { "Dublin January",
                           "Europe/Dublin",
                           { 2024, 1, 21 },
                           "On 21 January 2024 this computer's time zone, Europe/Dublin, is UT+0 "
                           "(clocks set back): TZone 0." },
                LineCase { "Dublin July",
                           "Europe/Dublin",
                           { 2024, 7, 21 },
                           "On 21 July 2024 this computer's time zone, Europe/Dublin, is UT+1 "
                           "(standard time): TZone 1." },
                LineCase { "Casablanca in Ramadan",
                           "Africa/Casablanca",
                           { 2024, 3, 21 },
                           "On 21 March 2024 this computer's time zone, Africa/Casablanca, is "
                           "UT+0 (clocks set back): TZone 0." },
                LineCase { "Casablanca after Ramadan",
                           "Africa/Casablanca",
                           { 2024, 7, 21 },
                           "On 21 July 2024 this computer's time zone, Africa/Casablanca, is "
                           "UT+1 (standard time): TZone 1." },
                LineCase { "Windhoek winter 2000",
                           "Africa/Windhoek",
                           { 2000, 6, 21 },
                           "On 21 June 2000 this computer's time zone, Africa/Windhoek, is UT+1 "
                           "(clocks set back): TZone 1." },
                LineCase { "Windhoek after 2017",
                           "Africa/Windhoek",
                           { 2020, 6, 21 },
                           "On 21 June 2020 this computer's time zone, Africa/Windhoek, is UT+2: "
                           "TZone 2." },
                // Summer time from 1 September to 31 December only.
                LineCase { "Accra 1950 January",
                           "Africa/Accra",
                           { 1950, 1, 15 },
                           "On 15 January 1950 this computer's time zone, Africa/Accra, is UT+0 "
                           "(standard time): TZone 0." },
                LineCase { "Accra 1950 October",
                           "Africa/Accra",
                           { 1950, 10, 15 },
                           "On 15 October 1950 this computer's time zone, Africa/Accra, is "
                           "UT+0:30 (summer time): TZone 0.5." },
                // Summer time at an offset Qt takes for standard time.
                LineCase { "Monaco all winter 1942",
                           "Europe/Monaco",
                           { 1942, 12, 21 },
                           "On 21 December 1942 this computer's time zone, Europe/Monaco, is "
                           "UT+1 (summer time): TZone 1." },
                LineCase { "Buenos Aires 1999",
                           "America/Argentina/Buenos_Aires",
                           { 1999, 12, 15 },
                           "On 15 December 1999 this computer's time zone, "
                           "America/Argentina/Buenos_Aires, is UT-3 (summer time): TZone -3." },
                LineCase { "Etc UTC",
                           "Etc/UTC",
                           { 1999, 4, 21 },
                           "On 21 April 1999 this computer's time zone, Etc/UTC, is UT+0: TZone "
                           "0." },
                LineCase { "Qt's own UTC",
                           "UTC",
                           { 1999, 4, 21 },
                           "On 21 April 1999 this computer's time zone, UTC, is UT+0: TZone 0." },
                LineCase { "Etc GMT-14",
                           "Etc/GMT-14",
                           { 2024, 1, 1 },
                           "On 1 January 2024 this computer's time zone, Etc/GMT-14, is UT+14: "
                           "TZone 14." },
                LineCase { "EST",
                           "EST",
                           { 1900, 1, 1 },
                           "On 1 January 1900 this computer's time zone, EST, is UT-5: TZone -5." },
                LineCase { "HST",
                           "HST",
                           { 2024, 6, 21 },
                           "On 21 June 2024 this computer's time zone, HST, is UT-10: TZone -10." },
                LineCase { "POSIX east",
                           "<+0330>-3:30",
                           { 2020, 5, 5 },
                           "On 5 May 2020 this computer's time zone, <+0330>-3:30, is UT+3:30: "
                           "TZone 3.5." },
                LineCase { "POSIX west",
                           "<-03>3",
                           { 2020, 5, 5 },
                           "On 5 May 2020 this computer's time zone, <-03>3, is UT-3: TZone -3." },
                LineCase { "POSIX negative summer",
                           "IST-1GMT0,M10.5.0,M3.5.0/1",
                           { 2024, 1, 21 },
                           "On 21 January 2024 this computer's time zone, "
                           "IST-1GMT0,M10.5.0,M3.5.0/1, is UT+0 (clocks set back): TZone 0." },
                LineCase { "Kolkata",
                           "Asia/Kolkata",
                           { 2024, 6, 21 },
                           "On 21 June 2024 this computer's time zone, Asia/Kolkata, is UT+5:30: "
                           "TZone 5.5." },
                LineCase { "Kathmandu",
                           "Asia/Kathmandu",
                           { 2025, 1, 1 },
                           "On 1 January 2025 this computer's time zone, Asia/Kathmandu, is "
                           "UT+5:45: TZone 5.75." },
                LineCase { "St Johns",
                           "America/St_Johns",
                           { 2024, 1, 21 },
                           "On 21 January 2024 this computer's time zone, America/St_Johns, is "
                           "UT-3:30 (standard time): TZone -3.5." },
                LineCase { "seconds of mean time",
                           "Africa/Monrovia",
                           { 1960, 1, 1 },
                           "On 1 January 1960 this computer's time zone, Africa/Monrovia, is "
                           "UT-0:44:30: TZone -0.7416666667." },
                LineCase { "year 9999",
                           "Europe/Berlin",
                           { 9999, 12, 31 },
                           "On 31 December 9999 this computer's time zone, Europe/Berlin, is "
                           "UT+1 (standard time): TZone 1." },
                // Local mean time until 1 April 1893.
                LineCase { "before the first change", "Europe/Berlin", { 1893, 3, 31 }, "" },
                LineCase { "on the first change",
                           "Europe/Berlin",
                           { 1893, 4, 2 },
                           "On 2 April 1893 this computer's time zone, Europe/Berlin, is UT+1: "
                           "TZone 1." },
                LineCase { "year 0", "Etc/UTC", { 0, 6, 1 }, "" },
                LineCase { "year 10000", "Etc/UTC", { 10000, 6, 1 }, "" },
                LineCase { "no zone", "", { 2000, 6, 21 }, "" },
                LineCase { "unknown zone", "Nowhere/Atlantis", { 2000, 6, 21 }, "" }),
        CaseName<LineCase>);

// What TZ may hold: a zone's name, a POSIX rule with bracketed names, the
// path of a zone's file; unset, this computer's /etc/localtime.
TEST(SystemZoneId, IsWhatTzNames)
{
    const char *const saved = std::getenv("TZ");
    const std::string before = saved ? saved : "";
    const std::pair<const char *, const char *> cases[] = {
        { "Europe/Berlin", "Europe/Berlin" },
        { ":Europe/Berlin", "Europe/Berlin" },
        { "/usr/share/zoneinfo/Europe/Berlin", "Europe/Berlin" },
        { "<+0330>-3:30", "<+0330>-3:30" },
        { "<-03>3", "<-03>3" },
    };
    for (const auto &[tz, id] : cases) {
        setenv("TZ", tz, 1);
        EXPECT_EQ(Places::SystemZoneId(), id) << tz;
        EXPECT_NE(Places::ZoneHint({ Places::SystemZoneId(), "" }, DayNumberOf(2020, 5, 5)), "")
                << tz;
    }
    if (saved)
        setenv("TZ", before.c_str(), 1);
    else
        unsetenv("TZ");
}

TEST(ComputerZoneLine, SaysNothingOfADateThatDoesNotFit)
{
    EXPECT_EQ(Places::ZoneHint({ "Europe/Berlin", "" }, std::nullopt), "");
    EXPECT_EQ(Places::ZoneHint({ "Europe/Berlin", "" }, std::numeric_limits<double>::quiet_NaN()),
              "");
}

struct PlaceLineCase
{
    const char *what;
    std::optional<CivilDate> date; // nullopt: the typed date does not fit
    const char *line; // all but today's date, "(today)" where that stands
};

class PlaceZoneLine : public testing::TestWithParam<PlaceLineCase>
{
};

TEST_P(PlaceZoneLine, SpeaksOfThePlace)
{
    const PlaceLineCase &c = GetParam();
    const std::optional<double> dayNumber = c.date
            ? std::optional(DayNumberOf(c.date->year, c.date->month, c.date->day))
            : std::nullopt;
    std::string line = Places::ZoneHint({ "Asia/Kolkata", "Kolkata" }, dayNumber);
    const std::string todayText = Places::DateText(Places::Today());
    if (const std::size_t at = line.find(todayText); at != std::string::npos)
        line.replace(at, todayText.size(), "(today)");
    EXPECT_EQ(line, c.line);
}

INSTANTIATE_TEST_SUITE_P(
        Zones, PlaceZoneLine,
        testing::Values(
                PlaceLineCase { "a date of the zone", CivilDate { 2025, 7, 15 },
                                "On 15 July 2025 the time zone of Kolkata, Asia/Kolkata, is "
                                "UT+5:30: TZone 5.5." },
                PlaceLineCase { "a date that does not fit", std::nullopt,
                                "The typed date does not fit, so TZone was given today's "
                                "offset: on (today) the time zone of Kolkata, Asia/Kolkata, is "
                                "UT+5:30: TZone 5.5." },
                PlaceLineCase { "before the zone's data", CivilDate { 1850, 1, 1 },
                                "The typed date lies before the zone's first recorded change, so "
                                "TZone was given today's offset: on (today) the time zone of "
                                "Kolkata, Asia/Kolkata, is UT+5:30: TZone 5.5." },
                PlaceLineCase { "year 10000", CivilDate { 10000, 1, 1 },
                                "The typed date lies outside the years 1 to 9999, so TZone was "
                                "given today's offset: on (today) the time zone of Kolkata, "
                                "Asia/Kolkata, is UT+5:30: TZone 5.5." }),
        CaseName<PlaceLineCase>);

TEST(PlaceZoneLine, SaysTheSeasonOfThePlace)
{
    EXPECT_EQ(Places::ZoneHint({ "Australia/Adelaide", "Adelaide" }, DayNumberOf(2025, 7, 15)),
              "On 15 July 2025 the time zone of Adelaide, Australia/Adelaide, is UT+9:30 "
              "(standard time): TZone 9.5.");
    EXPECT_EQ(Places::ZoneHint({ "Nowhere/Atlantis", "Atlantis" }, DayNumberOf(2025, 7, 15)), "");
}

struct FillCase
{
    const char *what;
    const char *zone;
    CivilDate date;
    const char *tzone;
};

class PlaceFill : public testing::TestWithParam<FillCase>
{
};

TEST_P(PlaceFill, IsTheOffsetAtLocalNoonOfTheDate)
{
    const FillCase &c = GetParam();
    const std::optional<Places::ZoneFill> fill
            = Places::PlaceZoneFill(c.zone, DayNumberOf(c.date.year, c.date.month, c.date.day));
    ASSERT_TRUE(fill);
    EXPECT_EQ(Places::TzoneText(fill->offsetSeconds), c.tzone);
    EXPECT_FALSE(fill->ofToday);
}

INSTANTIATE_TEST_SUITE_P(
        Zones, PlaceFill,
        testing::Values(
                FillCase { "Kolkata", "Asia/Kolkata", { 2025, 7, 15 }, "5.5" },
                FillCase { "Adelaide January", "Australia/Adelaide", { 2025, 1, 15 }, "10.5" },
                FillCase { "Adelaide July", "Australia/Adelaide", { 2025, 7, 15 }, "9.5" },
                FillCase { "Kathmandu", "Asia/Kathmandu", { 2025, 7, 15 }, "5.75" },
                FillCase { "Sao Paulo December", "America/Sao_Paulo", { 2025, 12, 15 }, "-3" },
                FillCase { "Dublin January", "Europe/Dublin", { 2025, 1, 15 }, "0" },
                FillCase { "Dublin July", "Europe/Dublin", { 2025, 7, 15 }, "1" },
                FillCase { "Berlin 1949 summer", "Europe/Berlin", { 1949, 7, 1 }, "2" },
                FillCase { "Berlin 1950 no summer time", "Europe/Berlin", { 1950, 7, 1 }, "1" },
                FillCase { "New York 1950", "America/New_York", { 1950, 7, 1 }, "-4" },
                FillCase { "Chatham", "Pacific/Chatham", { 2025, 1, 15 }, "13.75" }),
        CaseName<FillCase>);

TEST(PlaceFill, TakesTodayWhereTheDateGivesNoOffset)
{
    const std::optional<Places::ZoneFill> today
            = Places::PlaceZoneFill("Asia/Kolkata", std::nullopt);
    ASSERT_TRUE(today);
    EXPECT_EQ(today->offsetSeconds, 19800);
    EXPECT_TRUE(today->ofToday);
    for (const CivilDate date : { CivilDate { 1850, 1, 1 }, CivilDate { 10000, 1, 1 } }) {
        const std::optional<Places::ZoneFill> fill = Places::PlaceZoneFill(
                "Asia/Kolkata", DayNumberOf(date.year, date.month, date.day));
        ASSERT_TRUE(fill) << date.year;
        EXPECT_EQ(fill->offsetSeconds, 19800) << date.year;
        EXPECT_TRUE(fill->ofToday) << date.year;
    }
    EXPECT_FALSE(Places::PlaceZoneFill("Nowhere/Atlantis", DayNumberOf(2025, 1, 15)));
}

TEST(TzoneText, WritesHoursAsTheTzoneBoxReadsThem)
{
    const std::pair<int, const char *> cases[] = {
        { 0, "0" },         { 7200, "2" },
        { -18000, "-5" },   { 19800, "5.5" },
        { 20700, "5.75" },  { -12600, "-3.5" },
        { 49500, "13.75" }, { 50400, "14" },
        { -34200, "-9.5" }, { -2670, "-0.7416666667" },
    };
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(Places::TzoneText(seconds), text) << seconds;
}

TEST(DateText, WritesTheMonthInEnglish)
{
    EXPECT_EQ(Places::DateText({ 1999, 4, 21 }), "21 April 1999");
    EXPECT_EQ(Places::DateText({ 1, 1, 1 }), "1 January 1");
    EXPECT_EQ(Places::DateText({ 9999, 12, 31 }), "31 December 9999");
    EXPECT_EQ(Places::DateText({ 2000, 13, 1 }), "");
}

TEST(DateOfDayNumber, IsTheDateOfTheDayNumberAtMidnight)
{
    const auto same = [](std::optional<CivilDate> a, CivilDate b) {
        return a && a->year == b.year && a->month == b.month && a->day == b.day;
    };
    EXPECT_TRUE(same(Places::DateOfDayNumber(-255.5), { 1999, 4, 21 }));
    EXPECT_TRUE(same(Places::DateOfDayNumber(171.5), { 2000, 6, 21 }));
    EXPECT_TRUE(same(Places::DateOfDayNumber(DayNumberOf(1, 1, 1)), { 1, 1, 1 }));
    EXPECT_TRUE(same(Places::DateOfDayNumber(DayNumberOf(9999, 12, 31)), { 9999, 12, 31 }));
    for (const double outside :
         { DayNumberOf(0, 12, 31), DayNumberOf(10000, 1, 1), 1e300, -1e300,
           std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN() })
        EXPECT_FALSE(Places::DateOfDayNumber(outside)) << outside;
}

} // namespace
