/*
 * Checks the zone code through its public functions, against real tzdata, crafted TZif bytes, rule
 * texts and files made on disk, with the expected answer or fault beside each input. Large tables
 * run as parameterized tests, shorter lists as loops inside one test. Tzif turns a description of
 * a zone file into bytes, which go straight to ZoneOfFile or, written into a temporary folder,
 * through LoadZone. Dates reach ZoneFactsOn as day numbers made by DayNumberOf. The tests share
 * the process environment: ScopedEnv changes TZDIR or TZ for one scope and puts it back, and the
 * paths expected under /usr/share/zoneinfo hold while TZDIR is not set otherwise.
 */
#include "fill.h"
#include "zones.h"

#include "case_name.h"
#include "module1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Places::CivilDate;
using Places::Season;
using Places::ZoneFactKind;
using Places::ZoneFault;

// The inverse of TypedDateOf: the number of the date's 0:00 UT, counted from J2000.0.
double DayNumberOf(CivilDate date)
{
    // 1 January 2000 is day 10957 from 1 January 1970, and J2000.0 is that day's noon, hence the
    // extra half: 2000-01-01 gives -0.5 and 2000-06-21 gives 171.5.
    return double(Places::DaysFromCivil(date)) - 10957.5;
}

// Sets an environment variable for one scope.
class ScopedEnv
{
public:
    // A null value removes the variable, which is not the same as setting it to "": for TZ the
    // first leads to /etc/localtime and the second to UT.
    ScopedEnv(const char *variable, const char *value) : name(variable)
    {
        // The old value has to be copied before the change, since the pointer from getenv may no
        // longer be valid once setenv or unsetenv has run.
        if (const char *old = std::getenv(name))
            saved = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Runs also when a failed ASSERT leaves the test early, so that a later test in the same
    // process does not inherit the changed variable.
    ~ScopedEnv()
    {
        // An empty optional means the variable was not set before, so it is removed again; one
        // that was set to "" comes back as "".
        if (saved)
            setenv(name, saved->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    // Kept as a bare pointer, so the name must outlive the object; the string literals passed here
    // do.
    const char *name;
    std::optional<std::string> saved;
};

// One row of the table: the question put to ZoneFactsOn and the facts it must answer with.
struct FactsCase
{
    const char *what;
    const char *zone;
    std::optional<CivilDate> date; // nullopt: the typed date does not fit
    // In degrees, east positive. Before the zone's records the offset is the place's mean time,
    // longitude / 15: 13.4 gives 0.8933 h, and -74.006 gives -4.9337 h.
    double longitude;
    ZoneFactKind kind;
    // Rows of the other kinds fill this with 0 and the season with kOnly; neither is compared
    // there.
    int offset; // seconds east of UT (OnTheDate, TodayNoDate)
    Season season;
    // Compared in each row, whatever its kind: the hours as text, or "" where no zone could be
    // had.
    const char *tzone;
};

// GoogleTest prints a parameter into the test's listing, which ctest's names
// carry: the case's name, not its bytes (pointers change on every build).
void PrintTo(const FactsCase &c, std::ostream *out)
{
    *out << c.what;
}

// The fixture has the same name as the struct the program returns, so the latter needs its
// Places:: qualifier throughout these tests.
class ZoneFacts : public testing::TestWithParam<FactsCase>
{
};

TEST_P(ZoneFacts, AreTheOffsetAtLocalNoonOrWhyNot)
{
    const FactsCase &c = GetParam();
    const std::optional<double> dayNumber
            = c.date ? std::optional(DayNumberOf(*c.date)) : std::nullopt;
    const Places::ZoneFacts facts = Places::ZoneFactsOn(c.zone, dayNumber, c.longitude);
    EXPECT_EQ(facts.kind, c.kind);
    EXPECT_EQ(facts.tzone, c.tzone);
    // The time is checked just where a zone supplied it. Before the records the answer is a mean
    // solar time, which tzone alone carries here.
    if (c.kind == ZoneFactKind::OnTheDate || c.kind == ZoneFactKind::TodayNoDate) {
        EXPECT_EQ(facts.time.offsetSeconds, c.offset);
        EXPECT_EQ(facts.time.season, c.season);
    }
}

constexpr auto kDate = ZoneFactKind::OnTheDate;
constexpr auto kOnly = Season::Only, kStandard = Season::Standard, kSummer = Season::Summer,
               kSetBack = Season::SetBack;

// Offsets and seasons as Python's zoneinfo has them (tools/zone_check.py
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

// The fault and the file together let a message name what went wrong, so both are checked for a
// folder, a bad rule and a missing file.
TEST(ZoneFacts, SayWhichFileCouldNotBeReadAndWhy)
{
    const Places::ZoneFacts folder = Places::ZoneFactsOn("Europe", DayNumberOf({ 2000, 1, 1 }), 0);
    EXPECT_EQ(folder.fault, ZoneFault::Folder);
    EXPECT_EQ(folder.file, "/usr/share/zoneinfo/Europe");
    // 167 is the last hour a rule's change may have, so 168 spoils the whole rule. A rule has no
    // file to report, hence the empty name.
    const Places::ZoneFacts rule = Places::ZoneFactsOn("CET-1CEST,M3.5.0,M10.5.0/168", {}, 0);
    EXPECT_EQ(rule.fault, ZoneFault::BadRule);
    EXPECT_EQ(rule.file, "");

    // Without the zone data, a place's zone says so; this computer's rule still holds.
    const ScopedEnv noData("TZDIR", "/nonexistent/zoneinfo");
    // London is asked for nowhere else in these tests, so no zone kept from an earlier read can
    // answer here in place of the missing folder.
    const Places::ZoneFacts london
            = Places::ZoneFactsOn("Europe/London", DayNumberOf({ 2025, 7, 1 }), -0.1278);
    EXPECT_EQ(london.kind, ZoneFactKind::DataMissing);
    EXPECT_EQ(london.fault, ZoneFault::Missing);
    EXPECT_EQ(london.file, "/nonexistent/zoneinfo/Europe/London");
    EXPECT_EQ(london.tzone, "");
    // A bare "CET" is refused as a rule for want of an offset, yet UTC must still give "0" without
    // any zone data.
    EXPECT_EQ(Places::ZoneFactsOn("UTC", DayNumberOf({ 2025, 7, 1 }), 0).tzone, "0");
    // With no file of that name the id is read as a rule. It states no dates for its summer time,
    // but July must still count as summer: 5 h west, less one, is -4.
    EXPECT_EQ(Places::ZoneFactsOn("EST5EDT", DayNumberOf({ 2025, 7, 1 }), 0).tzone, "-4");
}

// The bytes of a TZif file of version 2 or 3: an empty 32-bit block, then
// the 64-bit data and the footer.
struct Tzif
{
    // Written into both headers. It also decides which footers are allowed: a change at a negative
    // hour is refused in version 2 and read in version 3.
    char version = '2';
    // Seconds from 1970-01-01 0:00 UT, each the moment at which the record named at the same place
    // in types takes effect.
    std::vector<std::int64_t> times;
    // Indices into records. The header's change count comes from times alone, so both lists must
    // be equally long, or the reader takes the bytes that follow for something else.
    std::vector<unsigned char> types;
    // Offsets are written as 4 bytes and flags as 1. More than one record needs times and types to
    // bring the others into use.
    std::vector<std::pair<std::int64_t, int>> records { { 3600, 0 } }; // offset, summer flag
    // A POSIX rule counts hours west of UT, so "CET-1" is one hour east, in step with the default
    // record of 3600 s.
    std::string footer = "CET-1";
    // Header counts where they are to lie: isut, isstd, leap, time, type, char.
    std::optional<std::array<std::uint32_t, 6>> counts;

    // Puts the parts together in the order TZif lays down, without checking them, so that a test
    // can describe a broken file as easily as a good one. The default object makes 109 bytes: 44 +
    // 7 for the first block, 44 + 7 for the second, 7 for the footer with its newlines.
    std::string Bytes() const
    {
        std::string out;
        // Most significant byte first, as TZif wants it: 3600 in 4 bytes is 00 00 0E 10. A
        // negative number passed as unsigned keeps its two's complement bits, so its low bytes
        // come out right at either size.
        const auto put = [&out](std::uint64_t value, int size) {
            for (int i = size - 1; i >= 0; --i)
                out += char(value >> (8 * i) & 0xff);
        };
        // 44 bytes: 4 of magic, the version, 15 reserved and six counts of 4 bytes each.
        const auto header = [&](std::array<std::uint32_t, 6> c) {
            out += "TZif";
            out += version;
            out += std::string(15, '\0');
            for (const std::uint32_t n : c)
                put(n, 4);
        };
        // Even the unused 32-bit block needs one type and one character. A reader finds the second
        // header by skipping what these counts announce, 6 + 1 = 7 bytes, so they must match the
        // next two statements.
        header({ 0, 0, 0, 0, 1, 1 });
        put(0, 4);
        // The record's summer flag and abbreviation index, then the block's one abbreviation
        // character.
        out += std::string(2, '\0') + '\0';
        // Given counts replace the true ones in the header only; the data written below stay as
        // they are.
        header(counts.value_or(std::array<std::uint32_t, 6> { 0, 0, 0, std::uint32_t(times.size()),
                                                              std::uint32_t(records.size()), 1 }));
        for (const std::int64_t t : times)
            put(std::uint64_t(t), 8);
        for (const unsigned char type : types)
            out += char(type);
        // Six bytes a record: offset, summer flag, and the index of its abbreviation, which is 0
        // throughout because a single abbreviation is written.
        for (const auto &[offset, summer] : records) {
            put(std::uint64_t(offset), 4);
            out += char(summer);
            out += '\0';
        }
        // The one abbreviation character the header counts: the closing NUL of an empty name.
        out += '\0';
        // The rule stands between two newlines. The second one ends it, and a file without it
        // counts as cut short.
        return out + '\n' + footer + '\n';
    }
};

// A file that cannot be opened gives "", so callers have to check the size before relying on the
// contents.
std::string FileBytes(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
}

struct FileCase
{
    const char *what;
    // Described here and turned into bytes inside the test.
    Tzif file;
    // Whether ZoneOfFile must return a zone; false stands for a null pointer.
    bool read;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in FileCase's namespace;
// otherwise the object's raw bytes, pointers included, would be listed.
void PrintTo(const FileCase &c, std::ostream *out)
{
    *out << c.what;
}

class ZoneFile : public testing::TestWithParam<FileCase>
{
};

// Each file is read, or refused, within its bytes (the sanitizers watch).
TEST_P(ZoneFile, IsReadOnlyWhenItHoldsAZone)
{
    const FileCase &c = GetParam();
    const std::shared_ptr<const Places::Zone> zone = Places::ZoneOfFile(c.file.Bytes());
    EXPECT_EQ(zone != nullptr, c.read);
    if (zone) {
        // A zone that was read must also answer. The crafted changes begin at 0, the start of
        // 1970, so from July 1970 on a time is required, while in the years -32768 and 1 having
        // none is equally right.
        for (const int year : { -32768, 1, 1970, 2025, 32767 })
            EXPECT_TRUE(Places::TimeOn(*zone, { year, 7, 1 }) || year < 1970) << year;
    }
}

// A file whose second header promises something other than the one record and one character that
// follow. The reader has to measure the counts against the bytes left without wrapping: 2^30 leap
// seconds of 12 bytes each come to 0 in 32-bit arithmetic.
Tzif WithCounts(std::array<std::uint32_t, 6> counts)
{
    Tzif file;
    file.counts = counts;
    return file;
}

// Two changes, to record 1 at 0 and back to record 0 at 1000, bring both records into use, so
// exactly two must be given. The order matters for the overflow case: 2147483647 less -2147483648
// does not fit an int.
Tzif WithRecords(std::vector<std::pair<std::int64_t, int>> records)
{
    Tzif file;
    file.records = std::move(records);
    file.times = { 0, 1000 };
    file.types = { 1, 0 };
    return file;
}

// Two fixed records, one hour standard and two hours summer, leave 0 and 1 as the valid types; a
// type of 2 is the first one past the end.
Tzif WithChanges(std::vector<std::int64_t> times, std::vector<unsigned char> types)
{
    Tzif file;
    file.records = { { 3600, 0 }, { 7200, 1 } };
    file.times = std::move(times);
    file.types = std::move(types);
    return file;
}

// No changes and the one default record, so what decides the case is the footer and the version
// that governs it.
Tzif WithFooter(std::string footer, char version = '2')
{
    Tzif file;
    file.footer = std::move(footer);
    file.version = version;
    return file;
}

// Limits are tried on both sides where they can be: 93600 s is 26 h and is read, 93601 s is
// refused. Bytes after the footer's closing newline do no harm, which is why a footer holding a
// newline of its own is still read.
INSTANTIATE_TEST_SUITE_P(
        Crafted, ZoneFile,
        testing::Values(
                FileCase { "one time, a footer", Tzif {}, true },
                FileCase { "summer time both ways", WithChanges({ 0, 1000 }, { 1, 0 }), true },
                // Counts that would wrap as signed 32-bit numbers or as sizes.
                FileCase { "change count 2^32-1", WithCounts({ 0, 0, 0, 0xffffffff, 1, 1 }),
                           false },
                FileCase { "type count 2^32-1", WithCounts({ 0, 0, 0, 0, 0xffffffff, 1 }), false },
                FileCase { "char count 2^31", WithCounts({ 0, 0, 0, 0, 1, 0x80000000 }), false },
                FileCase { "leap count 2^30", WithCounts({ 0, 0, 0x40000000, 0, 1, 1 }), false },
                FileCase { "no type", WithCounts({ 0, 0, 0, 0, 0, 1 }), false },
                FileCase { "flag counts unlike the types", WithCounts({ 2, 0, 0, 0, 1, 1 }),
                           false },
                FileCase { "type index past the types", WithChanges({ 0 }, { 2 }), false },
                FileCase { "times out of order", WithChanges({ 1000, 0 }, { 1, 0 }), false },
                FileCase { "time past 2^59", WithChanges({ 0, std::int64_t(1) << 60 }, { 1, 0 }),
                           false },
                // Offsets beyond 26 h; a summer shift that would overflow.
                FileCase { "offset 26 h", WithRecords({ { 93600, 0 }, { -93600, 1 } }), true },
                FileCase { "offset over 26 h", WithRecords({ { 93601, 0 }, { 0, 1 } }), false },
                FileCase { "summer shift overflow",
                           WithRecords({ { -2147483648LL, 0 }, { 2147483647, 1 } }), false },
                FileCase { "summer flag 2", WithRecords({ { 0, 0 }, { 3600, 2 } }), false },
                FileCase { "footer month 13", WithFooter("XXX-1YYY,M13.5.0,M10.5.0"), false },
                FileCase { "footer year-1 rule", WithFooter("CET-1CEST,M3.5.0,M10.5.0/3"), true },
                FileCase { "footer time -1 in version 2", WithFooter("EST5EDT,M3.2.0/-1,M11.1.0"),
                           false },
                FileCase { "footer time -1 in version 3",
                           WithFooter("EST5EDT,M3.2.0/-1,M11.1.0", '3'), true },
                FileCase { "text after the footer", WithFooter("CET-1\nx"), true },
                FileCase { "version 5", WithFooter("CET-1", '5'), false }),
        CaseName<FileCase>);

// Cuts a real file at each possible length, so that the end of the data falls once inside every
// header, list and footer part.
TEST(ZoneFile, TruncatedAnywhereIsRefused)
{
    const std::string berlin = FileBytes("/usr/share/zoneinfo/Europe/Berlin");
    // A missing file reads as "", and the loop below would then check nothing and still pass.
    ASSERT_GT(berlin.size(), 1000u);
    ASSERT_TRUE(Places::ZoneOfFile(berlin));
    for (std::size_t size = 0; size < berlin.size(); ++size)
        EXPECT_FALSE(Places::ZoneOfFile(std::string_view(berlin).substr(0, size))) << size;
    // The same for the smallest crafted file: with 108 of its 109 bytes there, the unfinished
    // footer alone must be enough to refuse it.
    std::string footless = Tzif {}.Bytes();
    footless.pop_back(); // the footer's closing newline
    EXPECT_FALSE(Places::ZoneOfFile(footless));
}

// Every kind of file a zone's name may lead to, each under a name of its own
// in a zone folder (TZDIR) made for the test: read within the bound, by
// calls that neither block nor throw, and each fault said.
TEST(ZoneFile, IsReadWithinItsBoundsFromTheDisk)
{
    // mkdtemp replaces the six X's in place, so folder holds the real name only after the next
    // call.
    std::string folder = testing::TempDir() + "zones_test_XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    // LoadZone looks names up under TZDIR, so plain names such as "fifo" lead into this folder.
    const ScopedEnv tzdir("TZDIR", folder.c_str());
    const std::string at = folder + '/';
    // Begins with a complete zone file, and trailing bytes alone are no fault, so its 300 KiB
    // against the bound of 256 are what must have it refused. Each stream here is a temporary,
    // closed at the end of its statement and thus fully written before LoadZone reads.
    std::ofstream(at + "large", std::ios::binary)
            << Tzif {}.Bytes() << std::string(300 * 1024, '\0');
    std::ofstream(at + "junk", std::ios::binary) << "TZif2 but nothing more";
    std::ofstream(at + "empty", std::ios::binary) << "";
    std::ofstream(at + "zone", std::ios::binary) << Tzif {}.Bytes();
    ASSERT_EQ(mkfifo((at + "fifo").c_str(), 0600), 0); // no writer: an open that blocked would hang
    const std::pair<const char *, const char *> links[] = {
        { "zero", "/dev/zero" },
        { "null", "/dev/null" },
        { "mem", "/proc/self/mem" },
        { "environ", "/proc/self/environ" },
        { "Etc", "/usr/share/zoneinfo/Etc" },
        { "UTC", "/usr/share/zoneinfo/Etc/UTC" },
    };
    // Links let an acceptable name lead to devices, /proc files and system folders, so the checks
    // must hold for what is opened, not just for the name.
    for (const auto &[name, target] : links)
        ASSERT_EQ(symlink(target, (at + name).c_str()), 0) << name;
    const std::pair<const char *, ZoneFault> cases[] = {
        { "large", ZoneFault::TooLarge },
        { "junk", ZoneFault::Malformed },
        { "empty", ZoneFault::Malformed },
        { "zone", ZoneFault::None },
        { "fifo", ZoneFault::Malformed },
        { "zero", ZoneFault::Malformed }, // a device: never read
        { "null", ZoneFault::Malformed },
        { "mem", ZoneFault::Unreadable }, // a read error (EIO) at its first byte
        { "environ", ZoneFault::Malformed }, // 0 bytes by its size, text when read
        { "Etc", ZoneFault::Folder },
        { "none", ZoneFault::Missing },
        { "zone/none", ZoneFault::Missing }, // ENOTDIR
        { "UTC", ZoneFault::None },
    };
    // The file's path is expected with each fault as well. "UTC" is also loaded elsewhere in these
    // tests under other folders, so when all run in one process a zone kept by its id alone would
    // fail here.
    for (const auto &[name, fault] : cases) {
        const Places::LoadedZone loaded = Places::LoadZone(name);
        EXPECT_EQ(loaded.fault, fault) << name;
        EXPECT_EQ(loaded.zone != nullptr, fault == ZoneFault::None) << name;
        EXPECT_EQ(loaded.file, at + name);
    }
    // Removes the links themselves and does not follow them, so the system's Etc folder and the
    // devices stay untouched.
    std::filesystem::remove_all(folder);
}

// A zone's id, from the place index or TZ, opens a file only where it is a
// zone's name (or this computer's /etc/localtime): an index naming any other
// file makes the program open none, and the id is no rule either.
TEST(ZoneFile, OnlyZoneNamesOpenFiles)
{
    // Absolute paths, "." and ".." components, doubled or trailing slashes, and characters outside
    // a name's set. The full path of Berlin's own file is among them: SystemZoneId shortens such a
    // path to its name, LoadZone does not.
    for (const char *id :
         { "/etc/shadow", "/proc/self/environ", "/proc/self/mem", "/dev/zero",
           "/usr/share/zoneinfo/Europe/Berlin", "../../../etc/shadow", "Europe/../../etc/shadow",
           "Europe/..", "./Europe/Berlin", "Europe/./Berlin", "Europe//Berlin", "Europe/Berlin/",
           "/Europe/Berlin", "Europe/Berlin\n", "Europe/Ber lin", "Europe\\Berlin", "~/zone",
           ":/etc/shadow" }) {
        // BadRule with an empty file name shows that the id was never turned into a path; a lookup
        // that failed would give Missing and the path tried.
        const Places::LoadedZone loaded = Places::LoadZone(id);
        EXPECT_EQ(loaded.fault, ZoneFault::BadRule) << id;
        EXPECT_EQ(loaded.file, "") << id;
        EXPECT_EQ(loaded.zone, nullptr) << id;
        const Places::ZoneFacts facts = Places::ZoneFactsOn(id, DayNumberOf({ 2000, 6, 21 }), 0);
        EXPECT_EQ(facts.kind, ZoneFactKind::NotUnderstood) << id;
        EXPECT_EQ(facts.tzone, "") << id;
    }
    // The other side of the check: several components, "_", "+" and "-" in names, and a leading
    // colon must still get through.
    for (const char *id : { "Europe/Berlin", "America/Argentina/Buenos_Aires", "Etc/GMT+5",
                            "Etc/GMT-14", "EST5EDT", ":Europe/Berlin" })
        EXPECT_EQ(Places::LoadZone(id).fault, ZoneFault::None) << id;
}

// POSIX TZ rules: std offset [dst [offset] [,start[/time],end[/time]]].
TEST(ZoneRule, IsReadWholeOrNotAtAll)
{
    // Among these are the outer limits: an offset of 24:59:59, a change at hour 167 or at a
    // negative hour, and day numbers 0 and 365 without the J, where counting starts at 0. Names in
    // angle brackets may hold signs and digits.
    for (const char *rule :
         { "<+0330>-3:30", "<-03>3", "EST5EDT", "CET-1CEST,M3.5.0,M10.5.0/3", "UTC0",
           "IST-1GMT0,M10.5.0,M3.5.0/1", "<-03>3<-02>,M3.5.0/-2,M10.5.0/-1",
           "AAA3BBB,J60/25,300/167", "AAA-24:59:59BBB-24,0,365", "AAA+3BBB+2:30,M1.1.6,M12.5.0" })
        EXPECT_TRUE(Places::ZoneOfRule(rule)) << rule;
    // Mostly one step past a limit or one part short: two letters in a name, hour 25, minute 60,
    // week 0 or 6, weekday 7, J0 and J366. A rule with anything left over, even a space or a
    // comma, is refused whole.
    for (const char *rule : { "",
                              "CET",
                              "AB3",
                              "<AB>3",
                              "<+03",
                              "CET25",
                              "CET-1:60",
                              "CET-1 ",
                              "CET-1CEST,M3.5.0",
                              "XXX-1YYY,M13.5.0,M10.5.0",
                              "XXX-1YYY,M0.5.0,M10.5.0",
                              "XXX-1YYY,M-1.5.0,M10.5.0",
                              "XXX-1YYY,M3.6.0,M10.5.0",
                              "XXX-1YYY,M3.0.0,M10.5.0",
                              "XXX-1YYY,M3.5.7,M10.5.0",
                              "XXX-1YYY,M3.5.0/168,M10.5.0",
                              "XXX-1YYY,J0,J365",
                              "XXX-1YYY,J1,J366",
                              "XXX-1YYY,0,366",
                              "XXX-1YYY,M3.5.0,M10.5.0,",
                              "XXX-1YYY25,M3.5.0,M10.5.0",
                              "CET-1CEST,M3.5.0,M10.5.0/3x" })
        EXPECT_FALSE(Places::ZoneOfRule(rule)) << rule;
}

// What TZ may hold: a zone's name, with or without ":", a path, a rule, a
// folder; unset, this computer's /etc/localtime; "", UT.
TEST(SystemZone, IsWhatTzNames)
{
    // The id is only tidied here, by dropping the colon and the zone folder. Whether it names a
    // zone is left to LoadZone, so a folder and a foreign path come back as they are.
    const std::pair<const char *, const char *> cases[] = {
        { "Europe/Berlin", "Europe/Berlin" },
        { ":Europe/Berlin", "Europe/Berlin" },
        { "/usr/share/zoneinfo/Europe/Berlin", "Europe/Berlin" },
        { "<+0330>-3:30", "<+0330>-3:30" },
        { "Europe", "Europe" },
        { "/proc/self/mem", "/proc/self/mem" }, // kept, and then refused by LoadZone
        { ":/etc/shadow", "/etc/shadow" },
        { "", "UTC" },
    };
    for (const auto &[tz, id] : cases) {
        // Lives for one turn of the loop, so each case starts from the environment's own TZ.
        const ScopedEnv env("TZ", tz);
        EXPECT_EQ(Places::SystemZoneId(), id) << tz;
        // Several of these ids give no zone, and the date must then be taken in UT. The year
        // checked below only asks for a plausible date, as the test cannot know the day it runs.
        const CivilDate today = Places::Today(); // answers whatever TZ holds
        EXPECT_GE(today.year, 2020) << tz;
    }
    // What /etc/localtime is differs between computers, so no particular id can be expected, only
    // that there is one.
    const ScopedEnv unset("TZ", nullptr);
    EXPECT_NE(Places::SystemZoneId(), "");
}

TEST(TzoneText, HasAtMostFourDecimals)
{
    // Rounded to four decimals, then stripped of trailing zeros: -2670 / 3600 = -0.74167 gives
    // "-0.7417", and a single second west, -0.00028 h, still shows as "-0.0003".
    const std::pair<int, const char *> seconds[] = {
        { 0, "0" },           { 7200, "2" },      { -18000, "-5" },   { 19800, "5.5" },
        { 20700, "5.75" },    { -12600, "-3.5" }, { 49500, "13.75" }, { 50400, "14" },
        { -2670, "-0.7417" }, { 561, "0.1558" },  { -1, "-0.0003" },
    };
    for (const auto &[value, text] : seconds)
        EXPECT_EQ(Places::TzoneText(value), text) << value;
    // Rounding comes before the zeros are stripped: -11.9999993 becomes -12.0000 and then "-12". A
    // value that rounds to nothing loses its minus sign too, so -0.00001 gives "0".
    const std::pair<double, const char *> hours[] = {
        { 13.4 / 15, "0.8933" }, { -179.99999 / 15, "-12" },
        { -0.00001, "0" },       { std::numeric_limits<double>::quiet_NaN(), "" },
        { 1e300, "" },
    };
    for (const auto &[value, text] : hours)
        EXPECT_EQ(Places::TzoneText(value), text) << value;
}

TEST(TypedDateOf, IsTheDateOfTheDayNumberAtMidnightWithinTheYearsTyped)
{
    // False also where there is no date at all, so a refused day number fails the test without an
    // empty optional being read.
    const auto same = [](std::optional<CivilDate> a, CivilDate b) {
        return a && a->year == b.year && a->month == b.month && a->day == b.day;
    };
    // 1 January 2000 begins at -0.5, and 255 days earlier is 21 April 1999.
    EXPECT_TRUE(same(Places::TypedDateOf(-255.5), { 1999, 4, 21 }));
    EXPECT_TRUE(same(Places::TypedDateOf(171.5), { 2000, 6, 21 }));
    const double typed = Module1::DaysFromJ2000(2024, 2, 29, 0, 0, 0);
    EXPECT_TRUE(same(Places::TypedDateOf(typed), { 2024, 2, 29 }));
    // The date the notes name too, where DaysFromJ2000 is a day ahead of the
    // proleptic count (the zone help once said 16 June -1 here).
    const double negative = Module1::DaysFromJ2000(-1, 6, 15, 0, 0, 0);
    EXPECT_TRUE(same(Places::TypedDateOf(negative), { -1, 6, 15 }));
    // There and back through DayNumberOf, at the first and last dates allowed and at the start of
    // year 1.
    for (const CivilDate edge :
         { CivilDate { -32768, 1, 1 }, CivilDate { 1, 1, 1 }, CivilDate { 32767, 12, 31 } })
        EXPECT_TRUE(same(Places::TypedDateOf(DayNumberOf(edge)), edge)) << edge.year;
    // The first two lie a single day outside the range. 1e300 is finite but far too large for an
    // integer, so it must be refused before any conversion to a day count.
    for (const double outside :
         { DayNumberOf({ -32769, 12, 31 }), DayNumberOf({ 32768, 1, 1 }), 1e300, -1e300,
           std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN() })
        EXPECT_FALSE(Places::TypedDateOf(outside)) << outside;
}

// Unlike TzoneText, coordinates keep all four decimals, zeros included, so that 0 reads "0.0000".
TEST(PlaceFill, CoordinatesWithFourDecimals)
{
    const Places::PlaceFill fill = Places::FillFor(64.13548, -21.89541, "Atlantic/Reykjavik",
                                                   DayNumberOf({ 2025, 1, 1 }));
    EXPECT_EQ(fill.latitude, "64.1355");
    EXPECT_EQ(fill.longitude, "-21.8954");
    EXPECT_EQ(fill.zone.tzone, "0");
    // A coordinate that rounds to zero must not keep its minus sign. The empty braces pass no
    // date, which has no bearing on the latitude.
    EXPECT_EQ(Places::FillFor(-0.00001, 0, "UTC", {}).latitude, "0.0000");
}

} // namespace
