/*
 * Checks the zone facts, the offset texts and the coordinates against fixed expected values. The
 * table of FactsCase rows drives one parameterized test, which turns each row's date into a day
 * number, calls ZoneFactsOn and compares the kind, the text and, where there is one, the offset.
 * The plain tests below it cover what the table does not hold: the file and fault reported on
 * failure, rounding to four decimals, and ids that are paths. The expectations rest on the zone
 * data installed on the computer, except where a POSIX rule stands in the id or TZDIR is
 * redirected.
 */
#include "place_fill.h"

#include "case_name.h"
#include "module1.h"
#include "scoped_env.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

using Form1Logic::ZoneFactKind;
using Zones::CivilDate;
using Zones::Season;
using Zones::ZoneFault;

// Gives the day number of 0:00 on the date, the form ZoneFactsOn takes, so that a row can be
// written as a calendar date.
double DayNumberOf(CivilDate date)
{
    // From 1970-01-01 to 2000-01-01 are 10957 days, so with days counted from 1970 the first day
    // of 2000 gives -0.5 and the next one 0.5. The half is there because midnight lies half a day
    // before the noon at which a whole number falls.
    return double(Zones::DaysFromCivil(date)) - 10957.5;
}

// One row of the table: the first fields are the input of ZoneFactsOn, those from `kind` on the
// expected outcome. Rows are brace-initialized by position, so a new or moved field has to be
// carried through every row.
struct FactsCase
{
    // GoogleTest wants distinct names within one instantiation, so a new row needs a text of its
    // own.
    const char *what;
    // A zone file's name, a POSIX rule, or either form's special cases. POSIX offsets count hours
    // west of UT, so "<-03>3" expects -10800 and "<+0330>-3:30" expects 12600; "Etc/GMT-14" is
    // turned round in the same way and expects 50400.
    const char *zone;
    std::optional<CivilDate> date; // nullopt: the typed date does not fit
    // Before the records it is divided by 15: 13.4 gives 0.8933 for Berlin, where the zone's own
    // mean time of 0:53:28 would give 0.8911. The row without a fitting date passes 88.36, which
    // would be 5.8907, so its "5.5" shows that the zone's offset was taken.
    double longitude;
    ZoneFactKind kind;
    // Checked beside the text, so that a wrong lookup can be told from wrong formatting: 20700 s
    // is 5.75 h.
    int offset; // seconds east of UT (OnTheDate, TodayNoDate)
    Season season;
    const char *tzone;
};

// GoogleTest prints a parameter into the test's listing, which ctest's names
// carry: the case's name, not its bytes (pointers change on every build).
void PrintTo(const FactsCase &c, std::ostream *out)
{
    *out << c.what;
}

// Holds no state; TEST_P needs it as the suite's class. The instantiation's prefix makes the suite
// Zones/ZoneFacts, which keeps it apart from the plain ZoneFacts tests further down. The class has
// the same name as the struct in Form1Logic, so the struct is written with its namespace in this
// file.
class ZoneFacts : public testing::TestWithParam<FactsCase>
{
};

TEST_P(ZoneFacts, AreTheOffsetAtLocalNoonOrWhyNot)
{
    const FactsCase &c = GetParam();
    // Without a date ZoneFactsOn takes today's, so such a row must name a zone whose offset is the
    // same all year, as Asia/Kolkata is; with summer time its result would change with the day of
    // the run.
    const std::optional<double> dayNumber
            = c.date ? std::optional(DayNumberOf(*c.date)) : std::nullopt;
    const Form1Logic::ZoneFacts facts = Form1Logic::ZoneFactsOn(c.zone, dayNumber, c.longitude);
    EXPECT_EQ(facts.kind, c.kind);
    EXPECT_EQ(facts.tzone, c.tzone);
    // The other kinds leave `time` at its initial value, and their rows carry 0 and kOnly merely
    // to fill the fields.
    if (c.kind == ZoneFactKind::OnTheDate || c.kind == ZoneFactKind::TodayNoDate) {
        EXPECT_EQ(facts.time.offsetSeconds, c.offset);
        EXPECT_EQ(facts.time.season, c.season);
    }
}

constexpr auto kDate = ZoneFactKind::OnTheDate;
// SetBack is expected where standard time is the higher offset and the clocks go back from it:
// Dublin has 0 in January as SetBack and 3600 in July as Standard. Only is expected where no
// second offset is in use around the date, as in Berlin in 1950.
constexpr auto kOnly = Season::Only, kStandard = Season::Standard, kSummer = Season::Summer,
               kSetBack = Season::SetBack;

// Offsets and seasons as Python's zoneinfo has them (testing/zone_check.py
// holds every zone of this computer against it); the longitude matters only
// before the zone's records.
INSTANTIATE_TEST_SUITE_P(
        Zones, ZoneFacts,
        testing::Values(
                FactsCase { "Berlin summer", "Europe/Berlin", CivilDate { 2000, 6, 21 }, 13.4,
                            kDate, 7200, kSummer, "2" },
                FactsCase { "Berlin winter", "Europe/Berlin", CivilDate { 1999, 12, 21 }, 13.4,
                            kDate, 3600, kStandard, "1" },
                FactsCase { "Berlin 1949 summer", "Europe/Berlin", CivilDate { 1949, 7, 1 }, 0,
                            kDate, 7200, kSummer, "2" },
                FactsCase { "Berlin 1950 no summer time", "Europe/Berlin", CivilDate { 1950, 7, 1 },
                            0, kDate, 3600, kOnly, "1" },
                // Irish standard time is summer's; the clocks go back for winter.
                FactsCase { "Dublin January", "Europe/Dublin", CivilDate { 2025, 1, 15 }, 0, kDate,
                            0, kSetBack, "0" },
                FactsCase { "Dublin July", "Europe/Dublin", CivilDate { 2025, 7, 15 }, 0, kDate,
                            3600, kStandard, "1" },
                FactsCase { "Dublin summer before 1970", "Europe/Dublin", CivilDate { 1960, 7, 15 },
                            0, kDate, 3600, kSummer, "1" },
                FactsCase { "Casablanca in Ramadan", "Africa/Casablanca", CivilDate { 2024, 3, 21 },
                            0, kDate, 0, kSetBack, "0" },
                FactsCase { "Casablanca after Ramadan", "Africa/Casablanca",
                            CivilDate { 2024, 7, 21 }, 0, kDate, 3600, kStandard, "1" },
                FactsCase { "Windhoek winter 2000", "Africa/Windhoek", CivilDate { 2000, 6, 21 }, 0,
                            kDate, 3600, kSetBack, "1" },
                FactsCase { "Windhoek after 2017", "Africa/Windhoek", CivilDate { 2020, 6, 21 }, 0,
                            kDate, 7200, kOnly, "2" },
                // Summer time from 1 September to 31 December only.
                FactsCase { "Accra 1950 January", "Africa/Accra", CivilDate { 1950, 1, 15 }, 0,
                            kDate, 0, kStandard, "0" },
                FactsCase { "Accra 1950 October", "Africa/Accra", CivilDate { 1950, 10, 15 }, 0,
                            kDate, 1800, kSummer, "0.5" },
                // Summer time kept all winter, and at the old standard offset.
                FactsCase { "Monaco all winter 1942", "Europe/Monaco", CivilDate { 1942, 12, 21 },
                            0, kDate, 3600, kSummer, "1" },
                FactsCase { "Buenos Aires 1999", "America/Argentina/Buenos_Aires",
                            CivilDate { 1999, 12, 15 }, 0, kDate, -10800, kSummer, "-3" },
                FactsCase { "Adelaide January", "Australia/Adelaide", CivilDate { 2025, 1, 15 }, 0,
                            kDate, 37800, kSummer, "10.5" },
                FactsCase { "Adelaide July", "Australia/Adelaide", CivilDate { 2025, 7, 15 }, 0,
                            kDate, 34200, kStandard, "9.5" },
                FactsCase { "Adelaide before 1970", "Australia/Adelaide", CivilDate { 1965, 1, 15 },
                            0, kDate, 34200, kOnly, "9.5" },
                FactsCase { "Sao Paulo no more summer time", "America/Sao_Paulo",
                            CivilDate { 2025, 12, 15 }, 0, kDate, -10800, kOnly, "-3" },
                FactsCase { "New York 1950", "America/New_York", CivilDate { 1950, 7, 1 }, 0, kDate,
                            -14400, kSummer, "-4" },
                FactsCase { "Kolkata", "Asia/Kolkata", CivilDate { 2025, 7, 15 }, 0, kDate, 19800,
                            kOnly, "5.5" },
                FactsCase { "Kathmandu", "Asia/Kathmandu", CivilDate { 2025, 7, 15 }, 0, kDate,
                            20700, kOnly, "5.75" },
                FactsCase { "Chatham", "Pacific/Chatham", CivilDate { 2025, 1, 15 }, 0, kDate,
                            49500, kSummer, "13.75" },
                FactsCase { "St Johns", "America/St_Johns", CivilDate { 2024, 1, 21 }, 0, kDate,
                            -12600, kStandard, "-3.5" },
                FactsCase { "Etc UTC", "Etc/UTC", CivilDate { 1999, 4, 21 }, 0, kDate, 0, kOnly,
                            "0" },
                FactsCase { "UTC", "UTC", CivilDate { 1999, 4, 21 }, 0, kDate, 0, kOnly, "0" },
                FactsCase { "Etc GMT-14", "Etc/GMT-14", CivilDate { 2024, 1, 1 }, 0, kDate, 50400,
                            kOnly, "14" },
                FactsCase { "HST", "HST", CivilDate { 2024, 6, 21 }, 0, kDate, -36000, kOnly,
                            "-10" },
                // The seconds of a mean solar time kept as a zone's time: four decimals.
                FactsCase { "Monrovia 1960", "Africa/Monrovia", CivilDate { 1960, 1, 1 }, 0, kDate,
                            -2670, kOnly, "-0.7417" },
                FactsCase { "POSIX east", "<+0330>-3:30", CivilDate { 2020, 5, 5 }, 0, kDate, 12600,
                            kOnly, "3.5" },
                FactsCase { "POSIX west", "<-03>3", CivilDate { 2020, 5, 5 }, 0, kDate, -10800,
                            kOnly, "-3" },
                FactsCase { "POSIX negative summer", "IST-1GMT0,M10.5.0,M3.5.0/1",
                            CivilDate { 2024, 1, 21 }, 0, kDate, 0, kSetBack, "0" },
                FactsCase { "POSIX by path with colon", ":Europe/Berlin", CivilDate { 2000, 6, 21 },
                            0, kDate, 7200, kSummer, "2" },
                // Any year the window takes: the rule past the records, before
                // them the place's mean time.
                FactsCase { "year 9999", "Europe/Berlin", CivilDate { 9999, 12, 31 }, 0, kDate,
                            3600, kStandard, "1" },
                FactsCase { "year 32767", "Europe/Berlin", CivilDate { 32767, 7, 1 }, 0, kDate,
                            7200, kSummer, "2" },
                FactsCase { "rule in year 1, January", "CET-1CEST,M3.5.0,M10.5.0/3",
                            CivilDate { 1, 1, 1 }, 0, kDate, 3600, kStandard, "1" },
                FactsCase { "rule in year 1, July", "CET-1CEST,M3.5.0,M10.5.0/3",
                            CivilDate { 1, 7, 1 }, 0, kDate, 7200, kSummer, "2" },
                FactsCase { "rule in year 2", "EST5EDT,M3.2.0,M11.1.0", CivilDate { 2, 1, 1 }, 0,
                            kDate, -18000, kStandard, "-5" },
                FactsCase { "rule in year -32768", "EST5EDT,M3.2.0,M11.1.0",
                            CivilDate { -32768, 7, 1 }, 0, kDate, -14400, kSummer, "-4" },
                FactsCase { "on the first change", "Europe/Berlin", CivilDate { 1893, 4, 2 }, 0,
                            kDate, 3600, kOnly, "1" },
                FactsCase { "before the first change", "Europe/Berlin", CivilDate { 1893, 3, 31 },
                            13.4, ZoneFactKind::BeforeRecords, 0, kOnly, "0.8933" },
                FactsCase { "Sydney 1850", "Australia/Sydney", CivilDate { 1850, 6, 15 }, 151.2093,
                            ZoneFactKind::BeforeRecords, 0, kOnly, "10.0806" },
                FactsCase { "New York 1850", "America/New_York", CivilDate { 1850, 6, 15 }, -74.006,
                            ZoneFactKind::BeforeRecords, 0, kOnly, "-4.9337" },
                FactsCase { "year 1 in a zone file", "Europe/Berlin", CivilDate { 1, 1, 1 }, 13.4,
                            ZoneFactKind::BeforeRecords, 0, kOnly, "0.8933" },
                FactsCase { "a date that does not fit", "Asia/Kolkata", std::nullopt, 88.36,
                            ZoneFactKind::TodayNoDate, 19800, kOnly, "5.5" },
                // What no zone is: a folder, a rule with month 13, no such file.
                FactsCase { "folder", "Europe", CivilDate { 2000, 6, 21 }, 0,
                            ZoneFactKind::NotUnderstood, 0, kOnly, "" },
                FactsCase { "month 13", "XXX-1YYY,M13.5.0,M10.5.0", CivilDate { 2000, 6, 21 }, 0,
                            ZoneFactKind::NotUnderstood, 0, kOnly, "" },
                FactsCase { "no such zone", "Nowhere/Atlantis", CivilDate { 2000, 6, 21 }, 0,
                            ZoneFactKind::DataMissing, 0, kOnly, "" },
                FactsCase { "no zone", "", CivilDate { 2000, 6, 21 }, 0,
                            ZoneFactKind::NotUnderstood, 0, kOnly, "" }),
        CaseName<FactsCase>);

// The steps share the process environment: the first two calls need the default zone directory,
// the later ones run with TZDIR redirected, so their order matters.
TEST(ZoneFacts, SayWhichFileCouldNotBeReadAndWhy)
{
    const Form1Logic::ZoneFacts folder
            = Form1Logic::ZoneFactsOn("Europe", DayNumberOf({ 2000, 1, 1 }), 0);
    EXPECT_EQ(folder.fault, ZoneFault::Folder);
    EXPECT_EQ(folder.file, "/usr/share/zoneinfo/Europe");
    // No day number is passed, since a rule that fails to load returns before the date is looked
    // at. The hour 168 is one past 167, the largest that the extended POSIX form allows for a
    // change.
    const Form1Logic::ZoneFacts rule
            = Form1Logic::ZoneFactsOn("CET-1CEST,M3.5.0,M10.5.0/168", {}, 0);
    EXPECT_EQ(rule.fault, ZoneFault::BadRule);
    // The fault lies in the id itself, so there is no file to name.
    EXPECT_EQ(rule.file, "");

    // Without the zone data, a place's zone says so; this computer's rule still holds.
    const ScopedEnv noData("TZDIR", "/nonexistent/zoneinfo");
    const Form1Logic::ZoneFacts london
            = Form1Logic::ZoneFactsOn("Europe/London", DayNumberOf({ 2025, 7, 1 }), -0.1278);
    EXPECT_EQ(london.kind, ZoneFactKind::DataMissing);
    EXPECT_EQ(london.fault, ZoneFault::Missing);
    EXPECT_EQ(london.file, "/nonexistent/zoneinfo/Europe/London");
    // The longitude was passed, yet missing data must not be mistaken for a date before the
    // records: -0.1278 / 15 would have given "-0.0085".
    EXPECT_EQ(london.tzone, "");
    EXPECT_EQ(Form1Logic::ZoneFactsOn("UTC", DayNumberOf({ 2025, 7, 1 }), 0).tzone, "0");
    // The id carries no change dates, yet July has to come out an hour ahead of the standard -5.
    EXPECT_EQ(Form1Logic::ZoneFactsOn("EST5EDT", DayNumberOf({ 2025, 7, 1 }), 0).tzone, "-4");
}

TEST(TzoneText, HasAtMostFourDecimals)
{
    // Even one second stays visible, as 1 / 3600 = 0.00028 rounds to 0.0003. 2670 s is 0.741667 h
    // and rounds up to 0.7417.
    const std::pair<int, const char *> seconds[] = {
        { 0, "0" },           { 7200, "2" },      { -18000, "-5" },   { 19800, "5.5" },
        { 20700, "5.75" },    { -12600, "-3.5" }, { 49500, "13.75" }, { 50400, "14" },
        { -2670, "-0.7417" }, { 561, "0.1558" },  { -1, "-0.0003" },
    };
    // `value` is an int here and so selects the overload taking seconds; as a double, 7200 would
    // be read as hours.
    for (const auto &[value, text] : seconds)
        EXPECT_EQ(Form1Logic::TzoneText(value), text) << value;
    // -179.99999 / 15 is -11.9999993, which rounds to "-12.0000" and loses its zeros and point.
    // The last value is finite but beyond the 1e15 limit, so it gives "" as NaN does.
    const std::pair<double, const char *> hours[] = {
        { 13.4 / 15, "0.8933" }, { -179.99999 / 15, "-12" },
        { -0.00001, "0" },       { std::numeric_limits<double>::quiet_NaN(), "" },
        { 1e300, "" },
    };
    for (const auto &[value, text] : hours)
        EXPECT_EQ(Form1Logic::TzoneText(value), text) << value;
}

TEST(PlaceFill, CoordinatesWithFourDecimals)
{
    // The latitude tells rounding from cutting off, which would leave 64.1354. The zone's "0"
    // likewise differs from the place's mean time, about -1.46 hours.
    const Form1Logic::PlaceFill fill = Form1Logic::FillFor(
            64.13548, -21.89541, "Atlantic/Reykjavik", DayNumberOf({ 2025, 1, 1 }));
    EXPECT_EQ(fill.latitude, "64.1355");
    EXPECT_EQ(fill.longitude, "-21.8954");
    EXPECT_EQ(fill.zone.tzone, "0");
    // The sign goes but the four zeros stay, unlike in TzoneText, where the same value becomes
    // "0".
    EXPECT_EQ(Form1Logic::FillFor(-0.00001, 0, "UTC", {}).latitude, "0.0000");
}

// An id from the place index that names a file rather than a zone is no zone:
// TZone is left as it was.
TEST(ZoneFacts, OfAnIdThatIsNoZoneNameAreNotUnderstood)
{
    // Two absolute paths, and one that climbs out of the zone directory.
    for (const char *id : { "/etc/shadow", "/proc/self/environ", "../../../etc/shadow" }) {
        const Form1Logic::ZoneFacts facts
                = Form1Logic::ZoneFactsOn(id, DayNumberOf({ 2000, 6, 21 }), 0);
        // ZoneFactsOn reports a missing or unreadable file as DataMissing, so this kind also shows
        // that the id was not turned away merely because its file could not be read.
        EXPECT_EQ(facts.kind, ZoneFactKind::NotUnderstood) << id;
        EXPECT_EQ(facts.tzone, "") << id;
    }
}

} // namespace
