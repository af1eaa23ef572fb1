/*
 * Checks the zone functions against fixed offsets, seasons and texts, without a display. Two
 * tables of cases run through parameterised tests: one asks ZoneOnTypedDate for this computer's
 * zone, the other PlaceZoneFill for a place. DayNumberOf turns the dates of both tables into the
 * day numbers these functions take. Plain tests add what a table does not show: falling back to
 * today, reading TZ, writing an offset as text and turning a day number back into a date. The
 * expected values need tzdata that knows the named zones, and the test that sets TZ changes the
 * environment of the whole process while it runs.
 */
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
using Places::Season;

// The day number of 0:00 UT on the date, the form in which the zone functions take a typed date.
// It ends in .5 because J2000.0 is at noon: 1 January 2000 is -0.5, and 21 April 1999, 255 days
// earlier, is -255.5.
double DayNumberOf(int year, int month, int day)
{
    // The casts narrow to 16 bits, so a case's year has to stay within -32768 to 32767; 10000,
    // used for a date past the last year, still fits.
    return Module1::DaysFromJ2000(std::int16_t(year), std::int16_t(month), std::int16_t(day), 0, 0,
                                  0);
}

// One row of the first table. Where offsetSeconds is nullopt the test does not look at season, so
// the Season::Only in those rows is a filler.
struct LineCase
{
    const char *what;
    const char *zone;
    CivilDate date;
    // East of UT is positive: 3 hours west is -3 * 3600 = -10800.
    std::optional<int> offsetSeconds; // nullopt: nothing to tell
    Season season;
};

// The instances get the prefix of their instantiation, Zones/ComputerZoneLine. That keeps them
// apart from the plain TEST of the same suite name further down, and a test filter has to name the
// two separately.
class ComputerZoneLine : public testing::TestWithParam<LineCase>
{
};

// The empty place name makes the owner this computer's own zone, for which there is no falling
// back to today. So a date without zone data shows as nullopt here instead of as today's time.
TEST_P(ComputerZoneLine, IsTheOffsetAndSeasonAtLocalNoon)
{
    const LineCase &c = GetParam();
    const std::optional<Places::ZoneOnDate> facts = Places::ZoneOnTypedDate(
            { c.zone, "" }, DayNumberOf(c.date.year, c.date.month, c.date.day));
    // Ends the test where one side has a value and the other has not; past this line a value in
    // facts means that the case has an offset to dereference too.
    ASSERT_EQ(facts.has_value(), c.offsetSeconds.has_value());
    if (facts) {
        EXPECT_EQ(facts->time.offsetSeconds, *c.offsetSeconds);
        EXPECT_EQ(facts->time.season, c.season);
        // For this computer's zone an answer is about the typed date; the other values of HelpDate
        // belong to places.
        EXPECT_EQ(facts->dateUsed, Places::HelpDate::Typed);
        // The date has gone into a day number and come back, so a slip of a day in either
        // direction shows here, even where the offset would be the same on both days.
        EXPECT_EQ(facts->date.year, c.date.year);
        EXPECT_EQ(facts->date.month, c.date.month);
        EXPECT_EQ(facts->date.day, c.date.day);
    }
}

// Offsets and seasons as Python's zoneinfo has them (tools/zone_check.py
// holds every zone of this computer against it).
INSTANTIATE_TEST_SUITE_P(
        Zones, ComputerZoneLine,
        testing::Values(
                LineCase {
                        "Berlin summer", "Europe/Berlin", { 2000, 6, 21 }, 7200, Season::Summer },
                LineCase { "Berlin winter",
                           "Europe/Berlin",
                           { 1999, 12, 21 },
                           3600,
                           Season::Standard },
                // Irish standard time is summer's; the clocks go back for winter.
                LineCase { "Dublin January", "Europe/Dublin", { 2024, 1, 21 }, 0, Season::Winter },
                LineCase {
                        "Dublin July", "Europe/Dublin", { 2024, 7, 21 }, 3600, Season::Standard },
                LineCase { "Casablanca in Ramadan",
                           "Africa/Casablanca",
                           { 2024, 3, 21 },
                           0,
                           Season::Winter },
                LineCase { "Casablanca after Ramadan",
                           "Africa/Casablanca",
                           { 2024, 7, 21 },
                           3600,
                           Season::Standard },
                LineCase { "Windhoek winter 2000",
                           "Africa/Windhoek",
                           { 2000, 6, 21 },
                           3600,
                           Season::Winter },
                LineCase { "Windhoek after 2017",
                           "Africa/Windhoek",
                           { 2020, 6, 21 },
                           7200,
                           Season::Only },
                // Summer time from 1 September to 31 December only.
                LineCase { "Accra 1950 January",
                           "Africa/Accra",
                           { 1950, 1, 15 },
                           0,
                           Season::Standard },
                LineCase { "Accra 1950 October",
                           "Africa/Accra",
                           { 1950, 10, 15 },
                           1800,
                           Season::Summer },
                // Summer time at an offset Qt takes for standard time.
                LineCase { "Monaco all winter 1942",
                           "Europe/Monaco",
                           { 1942, 12, 21 },
                           3600,
                           Season::Summer },
                LineCase { "Buenos Aires 1999",
                           "America/Argentina/Buenos_Aires",
                           { 1999, 12, 15 },
                           -10800,
                           Season::Summer },
                LineCase { "Etc UTC", "Etc/UTC", { 1999, 4, 21 }, 0, Season::Only },
                LineCase { "Qt's own UTC", "UTC", { 1999, 4, 21 }, 0, Season::Only },
                LineCase { "Etc GMT-14", "Etc/GMT-14", { 2024, 1, 1 }, 50400, Season::Only },
                LineCase { "EST", "EST", { 1900, 1, 1 }, -18000, Season::Only },
                LineCase { "HST", "HST", { 2024, 6, 21 }, -36000, Season::Only },
                LineCase { "POSIX east", "<+0330>-3:30", { 2020, 5, 5 }, 12600, Season::Only },
                LineCase { "POSIX west", "<-03>3", { 2020, 5, 5 }, -10800, Season::Only },
                LineCase { "POSIX negative summer",
                           "IST-1GMT0,M10.5.0,M3.5.0/1",
                           { 2024, 1, 21 },
                           0,
                           Season::Winter },
                LineCase { "Kolkata", "Asia/Kolkata", { 2024, 6, 21 }, 19800, Season::Only },
                LineCase { "Kathmandu", "Asia/Kathmandu", { 2025, 1, 1 }, 20700, Season::Only },
                LineCase {
                        "St Johns", "America/St_Johns", { 2024, 1, 21 }, -12600, Season::Standard },
                LineCase { "seconds of mean time",
                           "Africa/Monrovia",
                           { 1960, 1, 1 },
                           -2670,
                           Season::Only },
                LineCase { "year 9999", "Europe/Berlin", { 9999, 12, 31 }, 3600, Season::Standard },
                // Local mean time until 1 April 1893.
                LineCase { "before the first change",
                           "Europe/Berlin",
                           { 1893, 3, 31 },
                           std::nullopt,
                           Season::Only },
                LineCase { "on the first change",
                           "Europe/Berlin",
                           { 1893, 4, 2 },
                           3600,
                           Season::Only },
                LineCase { "year 0", "Etc/UTC", { 0, 6, 1 }, std::nullopt, Season::Only },
                LineCase { "year 10000", "Etc/UTC", { 10000, 6, 1 }, std::nullopt, Season::Only },
                LineCase { "no zone", "", { 2000, 6, 21 }, std::nullopt, Season::Only },
                LineCase { "unknown zone",
                           "Nowhere/Atlantis",
                           { 2000, 6, 21 },
                           std::nullopt,
                           Season::Only }),
        CaseName<LineCase>);

// What TZ may hold: a zone's name, a POSIX rule with bracketed names, the
// path of a zone's file; unset, this computer's /etc/localtime.
TEST(SystemZoneId, IsWhatTzNames)
{
    // The pointer is into the environment, which setenv may overwrite or move. The text is
    // therefore copied before the loop, and afterwards saved serves only to tell an unset TZ from
    // a set one.
    const char *const saved = std::getenv("TZ");
    const std::string before = saved ? saved : "";
    // Pairs of the text in TZ and the id expected for it: a leading colon and the directory of the
    // zone files are dropped, while a POSIX rule comes back unchanged.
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
        // The id must also be usable, not just look right: it is handed on to ZoneOnTypedDate,
        // which has to find a time for it on 5 May 2020.
        EXPECT_TRUE(
                Places::ZoneOnTypedDate({ Places::SystemZoneId(), "" }, DayNumberOf(2020, 5, 5)))
                << tz;
    }
    // Without this the later tests of the process would run under the last case's TZ. The loop
    // uses EXPECT, not ASSERT, so a failed check does not skip it. A TZ that was unset is removed
    // again, as an empty one is not the same.
    if (saved)
        setenv("TZ", before.c_str(), 1);
    else
        unsetenv("TZ");
}

TEST(ComputerZoneLine, SaysNothingOfADateThatDoesNotFit)
{
    // Two ways for a date not to fit: no day number at all, and one that is not a finite number.
    // With no place name neither may turn into today's time.
    EXPECT_FALSE(Places::ZoneOnTypedDate({ "Europe/Berlin", "" }, std::nullopt));
    EXPECT_FALSE(Places::ZoneOnTypedDate({ "Europe/Berlin", "" },
                                         std::numeric_limits<double>::quiet_NaN()));
}

// A place's zone where the typed date gives it no time: today's, and why.
TEST(PlaceZoneLine, TakesTodayWhereTheTypedDateGivesNoTime)
{
    // The place name is what allows today's time as an answer. Kolkata keeps one offset all year,
    // so 19800 s and Season::Only hold whatever day the test is run on.
    const Places::ZoneOwner kolkata { "Asia/Kolkata", "Kolkata" };
    // One case for each value of HelpDate, so that each reason for taking today is told apart from
    // the others.
    const std::pair<std::optional<double>, Places::HelpDate> cases[] = {
        { DayNumberOf(2025, 7, 15), Places::HelpDate::Typed },
        { std::nullopt, Places::HelpDate::TodayDateDoesNotFit },
        { DayNumberOf(1850, 1, 1), Places::HelpDate::TodayBeforeZoneData },
        { DayNumberOf(10000, 1, 1), Places::HelpDate::TodayOutsideYears },
    };
    const CivilDate today = Places::Today();
    for (const auto &[dayNumber, dateUsed] : cases) {
        const std::optional<Places::ZoneOnDate> facts = Places::ZoneOnTypedDate(kolkata, dayNumber);
        // Stops at a missing result, since the lines below read through facts.
        ASSERT_TRUE(facts);
        EXPECT_EQ(facts->dateUsed, dateUsed);
        EXPECT_EQ(facts->time.offsetSeconds, 19800);
        EXPECT_EQ(facts->time.season, Season::Only);
        // The typed case keeps its own date, 15 July 2025, so it is left out of the comparison
        // with today.
        if (dateUsed != Places::HelpDate::Typed) {
            EXPECT_EQ(facts->date.year, today.year);
            EXPECT_EQ(facts->date.month, today.month);
            EXPECT_EQ(facts->date.day, today.day);
        }
    }
    // July is winter in the south: 34200 / 3600 = 9.5 hours is Adelaide's standard time, though
    // the same month is summer time in Berlin.
    const std::optional<Places::ZoneOnDate> adelaide = Places::ZoneOnTypedDate(
            { "Australia/Adelaide", "Adelaide" }, DayNumberOf(2025, 7, 15));
    ASSERT_TRUE(adelaide);
    EXPECT_EQ(adelaide->time.offsetSeconds, 34200);
    EXPECT_EQ(adelaide->time.season, Season::Standard);
    // Today is no way out for an unknown zone: it has no time on any date, so even a place gets
    // nothing.
    EXPECT_FALSE(
            Places::ZoneOnTypedDate({ "Nowhere/Atlantis", "Atlantis" }, DayNumberOf(2025, 7, 15)));
}

// One row of the second table. It has no optional offset, because the rows are dates on which the
// zone has a time; the fallback to today has its own test below.
struct FillCase
{
    const char *what;
    const char *zone;
    CivilDate date;
    // The expected offset as text, so a row checks the step from zone to seconds and the step from
    // seconds to text: 34200 s has to arrive as "9.5".
    const char *tzone;
};

class PlaceFill : public testing::TestWithParam<FillCase>
{
};

// Follows a chosen place up to the text for TZone. ofToday must be false, or the right offset
// might have come from today's date instead of the row's.
TEST_P(PlaceFill, IsTheOffsetAtLocalNoonOfTheDate)
{
    const FillCase &c = GetParam();
    const std::optional<Places::ZoneFill> fill
            = Places::PlaceZoneFill(c.zone, DayNumberOf(c.date.year, c.date.month, c.date.day));
    ASSERT_TRUE(fill);
    EXPECT_EQ(Places::TzoneText(fill->offsetSeconds), c.tzone);
    EXPECT_FALSE(fill->ofToday);
}

// Pairs of rows show that the offset follows the date and not just the zone: Adelaide is 9.5 in
// July and 10.5 in January, and Berlin on 1 July is 2 in 1949 but 1 in 1950. Kathmandu and Chatham
// have quarter hours: 13.75 is 49500 s.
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
    // Uses Kolkata again, because an expected value for today must not depend on the season in
    // which the test runs.
    const std::optional<Places::ZoneFill> today
            = Places::PlaceZoneFill("Asia/Kolkata", std::nullopt);
    ASSERT_TRUE(today);
    EXPECT_EQ(today->offsetSeconds, 19800);
    EXPECT_TRUE(today->ofToday);
    // One date before the zone's first recorded change and one past the year 9999. ZoneFill does
    // not say which it was; both just set ofToday.
    for (const CivilDate date : { CivilDate { 1850, 1, 1 }, CivilDate { 10000, 1, 1 } }) {
        const std::optional<Places::ZoneFill> fill = Places::PlaceZoneFill(
                "Asia/Kolkata", DayNumberOf(date.year, date.month, date.day));
        ASSERT_TRUE(fill) << date.year;
        EXPECT_EQ(fill->offsetSeconds, 19800) << date.year;
        EXPECT_TRUE(fill->ofToday) << date.year;
    }
    EXPECT_FALSE(Places::PlaceZoneFill("Nowhere/Atlantis", DayNumberOf(2025, 1, 15)));
}

// The text is seconds / 3600 with no trailing zeros and a point for the decimals. An offset that
// does not come out even is rounded: -2670 / 3600 = -0.741666... becomes "-0.7416666667".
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

TEST(DateOfDayNumber, IsTheDateOfTheDayNumberAtMidnight)
{
    // CivilDate has no operator==, so the fields are compared one by one. An empty optional counts
    // as different and is not read.
    const auto same = [](std::optional<CivilDate> a, CivilDate b) {
        return a && a->year == b.year && a->month == b.month && a->day == b.day;
    };
    // Counted from 1 January 2000, 0:00 UT, which is -0.5: 255 days back is 21 April 1999, and 172
    // days on, at 171.5, is 21 June 2000.
    EXPECT_TRUE(same(Places::DateOfDayNumber(-255.5), { 1999, 4, 21 }));
    EXPECT_TRUE(same(Places::DateOfDayNumber(171.5), { 2000, 6, 21 }));
    // The first and the last date allowed; the loop below takes the days just outside them.
    EXPECT_TRUE(same(Places::DateOfDayNumber(DayNumberOf(1, 1, 1)), { 1, 1, 1 }));
    EXPECT_TRUE(same(Places::DateOfDayNumber(DayNumberOf(9999, 12, 31)), { 9999, 12, 31 }));
    // Besides the two neighbouring days, numbers that no calendar reaches. 1e300 is finite but
    // fits no standard integer type, so the range has to be tested before such a number is
    // converted to one; NaN fails every ordering comparison and must not slip through as in range.
    for (const double outside :
         { DayNumberOf(0, 12, 31), DayNumberOf(10000, 1, 1), 1e300, -1e300,
           std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN() })
        EXPECT_FALSE(Places::DateOfDayNumber(outside)) << outside;
}

} // namespace
