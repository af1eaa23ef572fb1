#include "zones.h"

#include "case_name.h"
#include "module1.h"
#include "scoped_env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Zones::CivilDate;
using Zones::Season;
using Zones::ZoneFault;

double DayNumberOf(CivilDate date)
{
    return double(Zones::DaysFromCivil(date)) - 10957.5;
}

// The bytes of a TZif file of version 2 or 3: an empty 32-bit block, then
// the 64-bit data and the footer; of version 1 ('\0'), the 32-bit data alone.
struct Tzif
{
    char version = '2';
    std::vector<std::int64_t> times;
    std::vector<unsigned char> types;
    std::vector<std::pair<std::int64_t, int>> records { { 3600, 0 } }; // offset, summer flag
    std::string footer = "CET-1";
    // Header counts where they are to lie: isut, isstd, leap, time, type, char.
    std::optional<std::array<std::uint32_t, 6>> counts;

    std::string Bytes() const
    {
        std::string out;
        const auto put = [&out](std::uint64_t value, int size) {
            for (int i = size - 1; i >= 0; --i)
                out += char(value >> (8 * i) & 0xff);
        };
        const auto header = [&](std::array<std::uint32_t, 6> c) {
            out += "TZif";
            out += version;
            out += std::string(15, '\0');
            for (const std::uint32_t n : c)
                put(n, 4);
        };
        // A header and its data: times of timeBytes bytes, their types, the
        // records, one abbreviation character.
        const auto block = [&](int timeBytes) {
            header(counts.value_or(std::array<std::uint32_t, 6> {
                    0, 0, 0, std::uint32_t(times.size()), std::uint32_t(records.size()), 1 }));
            for (const std::int64_t t : times)
                put(std::uint64_t(t), timeBytes);
            for (const unsigned char type : types)
                out += char(type);
            for (const auto &[offset, summer] : records) {
                put(std::uint64_t(offset), 4);
                out += char(summer);
                out += '\0';
            }
            out += '\0';
        };
        if (version == '\0') {
            // Times of 32 bits, and no footer: the only data of version 1.
            block(4);
            return out;
        }
        header({ 0, 0, 0, 0, 1, 1 });
        put(0, 4);
        out += std::string(2, '\0') + '\0';
        block(8);
        return out + '\n' + footer + '\n';
    }
};

std::string FileBytes(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
}

struct FileCase
{
    const char *what;
    Tzif file;
    bool read;
};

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
    const std::shared_ptr<const Zones::Zone> zone = Zones::ZoneOfFile(c.file.Bytes());
    EXPECT_EQ(zone != nullptr, c.read);
    if (zone) {
        for (const int year : { -32768, 1, 1970, 2025, 32767 })
            EXPECT_TRUE(Zones::TimeOn(*zone, { year, 7, 1 }) || year < 1970) << year;
    }
}

Tzif WithCounts(std::array<std::uint32_t, 6> counts)
{
    Tzif file;
    file.counts = counts;
    return file;
}

Tzif WithRecords(std::vector<std::pair<std::int64_t, int>> records)
{
    Tzif file;
    file.records = std::move(records);
    file.times = { 0, 1000 };
    file.types = { 1, 0 };
    return file;
}

Tzif WithChanges(std::vector<std::int64_t> times, std::vector<unsigned char> types)
{
    Tzif file;
    file.records = { { 3600, 0 }, { 7200, 1 } };
    file.times = std::move(times);
    file.types = std::move(types);
    return file;
}

// Version 1: summer time from 1938 (a time below 0, as 32 bits) to 2001.
Tzif Version1()
{
    Tzif file = WithChanges({ -1000000000, 1000000000 }, { 1, 0 });
    file.version = '\0';
    return file;
}

Tzif WithFooter(std::string footer, char version = '2')
{
    Tzif file;
    file.footer = std::move(footer);
    file.version = version;
    return file;
}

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
                FileCase { "version 5", WithFooter("CET-1", '5'), false },
                FileCase { "version 1, 32-bit data only", Version1(), true }),
        CaseName<FileCase>);

// A version-1 file's times are 32-bit and signed, and its last type holds
// after them (there is no footer rule).
TEST(ZoneFile, Version1IsReadFromIts32BitTimes)
{
    const std::shared_ptr<const Zones::Zone> zone = Zones::ZoneOfFile(Version1().Bytes());
    ASSERT_TRUE(zone);
    const std::pair<CivilDate, std::optional<int>> cases[] = {
        { { 1930, 7, 1 }, std::nullopt }, // before the first change
        { { 1950, 7, 1 }, 7200 },         { { 2000, 7, 1 }, 7200 },
        { { 2001, 12, 1 }, 3600 },        { { 2025, 7, 1 }, 3600 },
    };
    for (const auto &[date, offset] : cases) {
        const std::optional<Zones::ZoneTime> time = Zones::TimeOn(*zone, date);
        EXPECT_EQ(time.has_value(), offset.has_value()) << date.year;
        if (time && offset) {
            EXPECT_EQ(time->offsetSeconds, *offset) << date.year;
        }
    }
}

TEST(ZoneFile, TruncatedAnywhereIsRefused)
{
    const std::string berlin = FileBytes("/usr/share/zoneinfo/Europe/Berlin");
    ASSERT_GT(berlin.size(), 1000u);
    ASSERT_TRUE(Zones::ZoneOfFile(berlin));
    for (std::size_t size = 0; size < berlin.size(); ++size)
        EXPECT_FALSE(Zones::ZoneOfFile(std::string_view(berlin).substr(0, size))) << size;
    std::string footless = Tzif {}.Bytes();
    footless.pop_back(); // the footer's closing newline
    EXPECT_FALSE(Zones::ZoneOfFile(footless));
}

// Every kind of file a zone's name may lead to, each under a name of its own
// in a zone folder (TZDIR) made for the test: read within the bound, by
// calls that neither block nor throw, and each fault said.
TEST(ZoneFile, IsReadWithinItsBoundsFromTheDisk)
{
    std::string folder = testing::TempDir() + "zones_test_XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const ScopedEnv tzdir("TZDIR", folder.c_str());
    const std::string at = folder + '/';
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
    for (const auto &[name, fault] : cases) {
        const Zones::LoadedZone loaded = Zones::LoadZone(name);
        EXPECT_EQ(loaded.fault, fault) << name;
        EXPECT_EQ(loaded.zone != nullptr, fault == ZoneFault::None) << name;
        EXPECT_EQ(loaded.file, at + name);
    }
    std::filesystem::remove_all(folder);
}

// A zone's id, from the place index or TZ, opens a file only where it is a
// zone's name (or this computer's /etc/localtime): an index naming any other
// file makes the program open none, and the id is no rule either.
TEST(ZoneFile, OnlyZoneNamesOpenFiles)
{
    for (const char *id :
         { "/etc/shadow", "/proc/self/environ", "/proc/self/mem", "/dev/zero",
           "/usr/share/zoneinfo/Europe/Berlin", "../../../etc/shadow", "Europe/../../etc/shadow",
           "Europe/..", "./Europe/Berlin", "Europe/./Berlin", "Europe//Berlin", "Europe/Berlin/",
           "/Europe/Berlin", "Europe/Berlin\n", "Europe/Ber lin", "Europe\\Berlin", "~/zone",
           ":/etc/shadow" }) {
        const Zones::LoadedZone loaded = Zones::LoadZone(id);
        EXPECT_EQ(loaded.fault, ZoneFault::BadRule) << id;
        EXPECT_EQ(loaded.file, "") << id;
        EXPECT_EQ(loaded.zone, nullptr) << id;
    }
    for (const char *id : { "Europe/Berlin", "America/Argentina/Buenos_Aires", "Etc/GMT+5",
                            "Etc/GMT-14", "EST5EDT", ":Europe/Berlin" })
        EXPECT_EQ(Zones::LoadZone(id).fault, ZoneFault::None) << id;
}

// POSIX TZ rules: std offset [dst [offset] [,start[/time],end[/time]]].
TEST(ZoneRule, IsReadWholeOrNotAtAll)
{
    for (const char *rule :
         { "<+0330>-3:30", "<-03>3", "EST5EDT", "CET-1CEST,M3.5.0,M10.5.0/3", "UTC0",
           "IST-1GMT0,M10.5.0,M3.5.0/1", "<-03>3<-02>,M3.5.0/-2,M10.5.0/-1",
           "AAA3BBB,J60/25,300/167", "AAA-24:59:59BBB-24,0,365", "AAA+3BBB+2:30,M1.1.6,M12.5.0" })
        EXPECT_TRUE(Zones::ZoneOfRule(rule)) << rule;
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
        EXPECT_FALSE(Zones::ZoneOfRule(rule)) << rule;
}

// What TZ may hold: a zone's name, with or without ":", a path, a rule, a
// folder; unset, this computer's /etc/localtime; "", UT.
TEST(SystemZone, IsWhatTzNames)
{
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
        const ScopedEnv env("TZ", tz);
        EXPECT_EQ(Zones::SystemZoneId(), id) << tz;
        const CivilDate today = Zones::Today(); // answers whatever TZ holds
        EXPECT_GE(today.year, 2020) << tz;
    }
    const ScopedEnv unset("TZ", nullptr);
    EXPECT_NE(Zones::SystemZoneId(), "");
}

TEST(TypedDateOf, IsTheDateOfTheDayNumberAtMidnightWithinTheYearsTyped)
{
    const auto same = [](std::optional<CivilDate> a, CivilDate b) {
        return a && a->year == b.year && a->month == b.month && a->day == b.day;
    };
    EXPECT_TRUE(same(Zones::TypedDateOf(-255.5), { 1999, 4, 21 }));
    EXPECT_TRUE(same(Zones::TypedDateOf(171.5), { 2000, 6, 21 }));
    const double typed = Module1::DaysFromJ2000(2024, 2, 29, 0, 0, 0);
    EXPECT_TRUE(same(Zones::TypedDateOf(typed), { 2024, 2, 29 }));
    // The date the notes name too, where DaysFromJ2000 is a day ahead of the
    // proleptic count (the zone help once said 16 June -1 here).
    const double negative = Module1::DaysFromJ2000(-1, 6, 15, 0, 0, 0);
    EXPECT_TRUE(same(Zones::TypedDateOf(negative), { -1, 6, 15 }));
    for (const CivilDate edge :
         { CivilDate { -32768, 1, 1 }, CivilDate { 1, 1, 1 }, CivilDate { 32767, 12, 31 } })
        EXPECT_TRUE(same(Zones::TypedDateOf(DayNumberOf(edge)), edge)) << edge.year;
    for (const double outside :
         { DayNumberOf({ -32769, 12, 31 }), DayNumberOf({ 32768, 1, 1 }), 1e300, -1e300,
           std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN() })
        EXPECT_FALSE(Zones::TypedDateOf(outside)) << outside;
}

} // namespace
