// How the sun event iteration ends over many inputs: in how many passes the
// plain 0.1-degree test settles, how often the estimates cycle instead (and
// with how many estimates to a cycle), how many passes FindSunEvent then
// takes, and whether it ever differs from the plain test where that settles.
// Every input is checked against an iteration with nothing but the plain
// test: a settling one must give its result bit for bit, a cycling one must
// end on the cycle's estimate nearest to 0/360, found here by keeping every
// estimate. The README's and module1.h's figures come from this.
//
// Sets (each drawn from its own seeds, so the figures do not depend on the
// number of threads):
//   realistic  dates 1900-2100, |latitude| <= 65, altitude -18 to 1
//   crossing   the same, the longitude chosen so that the first estimate
//              lies 1e-9 to 0.3 degree (log-uniform) below 360
//   polar      typed inputs: dates of years 1 to 9999 or -32768 to 32767,
//              |latitude| 60-90 and longitude to 4 decimals, altitude one of
//              0, -0.833, -6, -6.85, -12, -18 or -18 to 1 to 2 decimals
//   edge       as polar at |latitude| 80-90, but only dates on which the
//              Sun's declination lies within 90 - |latitude| + 1 degree of
//              the altitude (sign-adjusted), where the hour angle is steep
//   near       within 0.01 degree of latitude, 2 days and 0.5 degree of
//              altitude of the three polar examples in module1_test.cpp
//   slowest    the grid of typed inputs within 0.002 degree of latitude,
//              0.02 of longitude and 0.05 of altitude of the slowest
//              settling input of the near set (sunset on 4088-10-29)
//
// Build (target iteration_census, under the option SUNRISE_TOOLS) and run:
//   cmake -S . -B build/tools -G Ninja -DSUNRISE_TOOLS=ON -DCMAKE_BUILD_TYPE=Release
//         -DBUILD_TESTING=OFF -DSUNRISE_WINDOW=OFF
//   cmake --build build/tools
//   build/tools/tools/iteration_census [millions per set, default 2] [threads, default 4]
// The polar and edge sets take ten times the millions given.
#include "module1.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

using namespace Module1;

namespace {

bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

double BoundaryMinutes(double ut)
{
    return std::min(ut, 360 - ut) * 4;
}

struct Input
{
    double dayNumber, latitude, longitude;
    std::int16_t index;
    double altitude;
    int year = 0, month = 0, day = 0; // 0 where the set draws day numbers directly
};

// One input's worst figure, with the input, for the top lists.
struct Worst
{
    double value = -1;
    Input input {};
    int passes = 0;
    double ut = 0;
};

void Keep(Worst &worst, double value, const Input &in, int passes, double ut)
{
    if (value > worst.value)
        worst = { value, in, passes, ut };
}

// Pass counts in decades: 1-6, 7-100, 101-1000, ...
int Bucket(int passes)
{
    if (passes <= 6)
        return passes;
    int bound = 100;
    while (passes > bound)
        bound *= 10;
    return bound;
}

struct Census
{
    long inputs = 0, settled = 0, cycled = 0, unresolved = 0, mismatches = 0, settledLate = 0,
         oldBoundChanged = 0;
    std::map<int, long> settlingPasses, cyclingPasses, cycleLengths;
    Worst slowestSettling, slowestCycling, longestCycle, farthestCycle;

    void merge(const Census &o)
    {
        inputs += o.inputs;
        settled += o.settled;
        cycled += o.cycled;
        unresolved += o.unresolved;
        mismatches += o.mismatches;
        settledLate += o.settledLate;
        oldBoundChanged += o.oldBoundChanged;
        for (const auto &[k, v] : o.settlingPasses)
            settlingPasses[k] += v;
        for (const auto &[k, v] : o.cyclingPasses)
            cyclingPasses[k] += v;
        for (const auto &[k, v] : o.cycleLengths)
            cycleLengths[k] += v;
        for (auto [mine, theirs] : { std::pair { &slowestSettling, &o.slowestSettling },
                                     std::pair { &slowestCycling, &o.slowestCycling },
                                     std::pair { &longestCycle, &o.longestCycle },
                                     std::pair { &farthestCycle, &o.farthestCycle } })
            if (theirs->value > mine->value)
                *mine = *theirs;
    }

    static void report(const char *what, const Input &in, int passes, double ut)
    {
        std::printf("  %s: day %.1f (%d-%d-%d) lat %.17g lon %.17g index %d alt %.17g -> %.17g "
                    "after %d passes\n",
                    what, in.dayNumber, in.year, in.month, in.day, in.latitude, in.longitude,
                    in.index, in.altitude, ut, passes);
    }

    void count(const Input &in, std::vector<double> &estimates)
    {
        ++inputs;
        const SunEvent event
                = FindSunEvent(in.dayNumber, in.latitude, in.longitude, in.index, in.altitude);
        // The plain iteration for as many passes as FindSunEvent made.
        const SunEventSite site
                = SunEventSetUp(in.dayNumber, in.latitude, in.longitude, in.index, in.altitude);
        estimates.clear();
        double previous = 180, ut = 0;
        SunEventKind kind = SunEventKind::Crossing;
        while (std::abs(previous - ut) > kSettled && int(estimates.size()) < event.passes) {
            previous = ut;
            const SunEventEstimate next = SunEventPass(site, ut);
            ut = next.ut;
            kind = next.kind;
            estimates.push_back(ut);
        }
        const int passes = int(estimates.size());
        if (std::abs(previous - ut) <= kSettled) {
            ++settled;
            ++settlingPasses[Bucket(passes)];
            Keep(slowestSettling, passes, in, passes, ut);
            if (passes > 100) {
                ++settledLate;
                oldBoundChanged += !SameBits(estimates[99], ut);
            }
            if (!SameBits(event.ut, ut) || event.passes != passes || event.kind != kind) {
                ++mismatches;
                report("differs from the plain test", in, event.passes, event.ut);
            }
            return;
        }
        if (event.passes >= kMaxPasses) {
            ++unresolved;
            report("reaches kMaxPasses", in, event.passes, event.ut);
            return;
        }
        // FindSunEvent claims a cycle: the last estimate must repeat an
        // earlier one, and the result must be the cycle's nearest to 0/360.
        ++cycled;
        ++cyclingPasses[Bucket(passes)];
        int start = passes - 2;
        while (start >= 0 && !SameBits(estimates[start], ut))
            --start;
        bool ok = start >= 0;
        double nearest = ut;
        for (int j = std::max(start, 0); j < passes - 1; ++j)
            if (BoundaryMinutes(estimates[j]) < BoundaryMinutes(nearest)
                || (BoundaryMinutes(estimates[j]) == BoundaryMinutes(nearest)
                    && estimates[j] < nearest))
                nearest = estimates[j];
        ok = ok && SameBits(nearest, event.ut);
        if (!ok) {
            ++mismatches;
            report("ends on no proven cycle's nearest estimate", in, event.passes, event.ut);
            return;
        }
        const int length = passes - 1 - start;
        ++cycleLengths[length];
        Keep(slowestCycling, passes, in, passes, event.ut);
        Keep(longestCycle, length, in, passes, event.ut);
        Keep(farthestCycle, BoundaryMinutes(event.ut), in, passes, event.ut);
    }

    void print(const char *name) const
    {
        const auto histogram
                = [](const char *what, const std::map<int, long> &counts, bool buckets = true) {
                      std::printf("  %s:", what);
                      for (const auto &[value, n] : counts)
                          std::printf(" %s%d:%ld", buckets && value > 6 ? "<=" : "", value, n);
                      std::printf("\n");
                  };
        std::printf("%s: %ld inputs, %ld settle (%ld after more than 100 passes, %ld of them "
                    "not on the 100th estimate), %ld cycle, %ld reach kMaxPasses, %ld differ\n",
                    name, inputs, settled, settledLate, oldBoundChanged, cycled, unresolved,
                    mismatches);
        histogram("passes where the plain test settles", settlingPasses);
        histogram("passes where the estimates cycle", cyclingPasses);
        histogram("estimates to a cycle", cycleLengths, false);
        if (slowestSettling.value > 0)
            report("slowest settling", slowestSettling.input, slowestSettling.passes,
                   slowestSettling.ut);
        if (cycled > 0) {
            report("slowest cycling", slowestCycling.input, slowestCycling.passes,
                   slowestCycling.ut);
            report("longest cycle", longestCycle.input, longestCycle.passes, longestCycle.ut);
            std::printf("    (%g estimates)\n", longestCycle.value);
            report("result farthest from 0/360", farthestCycle.input, farthestCycle.passes,
                   farthestCycle.ut);
            std::printf("    (%.1f minutes)\n", farthestCycle.value);
        }
        std::fflush(stdout);
    }
};

using Draw = std::function<bool(std::mt19937_64 &, Input &)>;

// Runs draw `n` times over `threads` threads, in chunks seeded by their number.
Census Run(long n, int threads, std::uint64_t seed, const Draw &draw)
{
    constexpr long kChunk = 1 << 16;
    std::atomic<long> next { 0 };
    Census total;
    std::mutex lock;
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            Census mine;
            std::vector<double> estimates;
            for (long chunk; (chunk = next++) * kChunk < n;) {
                std::mt19937_64 random(seed * 1000003 + chunk);
                for (long i = chunk * kChunk; i < std::min(n, (chunk + 1) * kChunk); ++i) {
                    Input in;
                    if (draw(random, in))
                        mine.count(in, estimates);
                }
            }
            const std::lock_guard guard(lock);
            total.merge(mine);
        });
    for (std::thread &thread : pool)
        thread.join();
    return total;
}

int DaysInMonth(int year, int month)
{
    constexpr int days[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// A typed date, place and altitude, |latitude| in [lowLat, 90].
void DrawTyped(std::mt19937_64 &random, Input &in, double lowLat)
{
    const bool modern = random() & 1;
    in.year = modern ? std::uniform_int_distribution<int>(1, 9999)(random)
                     : std::uniform_int_distribution<int>(-32768, 32767)(random);
    in.month = std::uniform_int_distribution<int>(1, 12)(random);
    if (in.year == -32768 && in.month <= 2)
        in.month = 3; // January and February of -32768 overflow
    in.day = std::uniform_int_distribution<int>(1, DaysInMonth(in.year, in.month))(random);
    in.dayNumber = DaysFromJ2000(std::int16_t(in.year), std::int16_t(in.month),
                                 std::int16_t(in.day), 0, 0, 0);
    const int lat = std::uniform_int_distribution<int>(int(lowLat * 10000), 900000)(random);
    in.latitude = (random() & 1 ? lat : -lat) / 10000.0;
    in.longitude = std::uniform_int_distribution<int>(-1800000, 1800000)(random) / 10000.0;
    in.index = random() & 1 ? 1 : 2;
    constexpr double typical[] = { 0, -0.833, -6, -6.85, -12, -18 };
    const unsigned pick = random() % 12;
    in.altitude = pick < 6 ? typical[pick]
                           : std::uniform_int_distribution<int>(-1800, 100)(random) / 100.0;
}

// The Sun's declination near 0:00 UT of a day number, to a degree or so.
double RoughDeclination(double dayNumber)
{
    constexpr double k = DEG_TO_RAD;
    const double g = (357.528 + 0.9856003 * dayNumber) * k;
    const double lambda = (280.46 + 0.9856474 * dayNumber) * k + 1.915 * k * std::sin(g);
    return std::asin(std::sin(lambda) * std::sin(23.4393 * k)) / k;
}

} // namespace

int main(int argc, char **argv)
{
    const long n = long((argc > 1 ? std::atof(argv[1]) : 2) * 1e6);
    const int threads = argc > 2 ? std::atoi(argv[2]) : 4;

    std::uniform_int_distribution<int> day(-36524, 36525); // 1900 to 2100
    std::uniform_real_distribution<double> latitude(-65, 65), longitude(-180, 180),
            altitude(-18, 1), logGap(std::log(1e-9), std::log(0.3));

    Run(n, threads, 1, [&](std::mt19937_64 &random, Input &in) {
        in = { day(random) - 0.5, latitude(random), longitude(random),
               std::int16_t(random() & 1 ? 1 : 2), altitude(random) };
        return true;
    }).print("realistic");

    std::atomic<long> missed { 0 };
    Run(n, threads, 2, [&](std::mt19937_64 &random, Input &in) {
        in = { day(random) - 0.5, latitude(random), 0, std::int16_t(random() & 1 ? 1 : 2),
               altitude(random) };
        const double gap = std::exp(logGap(random));
        // The first estimate moves west with the longitude, one to one.
        const double atZero
                = SunEventPass(SunEventSetUp(in.dayNumber, in.latitude, 0, in.index, in.altitude),
                               0)
                          .ut;
        double lon = atZero + gap - 360;
        lon -= 360 * std::floor((lon + 180) / 360);
        in.longitude = lon;
        const double first
                = SunEventPass(SunEventSetUp(in.dayNumber, in.latitude, lon, in.index, in.altitude),
                               0)
                          .ut;
        if (first >= 360 - 0.3 && first <= 360 - 1e-9)
            return true;
        ++missed;
        return false;
    }).print("crossing");
    std::printf("  (%ld aimed inputs missed the gap and were left out)\n", missed.load());

    Run(10 * n, threads, 3, [](std::mt19937_64 &random, Input &in) {
        DrawTyped(random, in, 60);
        return true;
    }).print("polar");

    std::atomic<long> drawn { 0 };
    Run(10 * n, threads, 4, [&](std::mt19937_64 &random, Input &in) {
        for (;;) {
            ++drawn;
            DrawTyped(random, in, 80);
            const double delta = RoughDeclination(in.dayNumber) * (in.latitude > 0 ? 1 : -1);
            if (std::abs(delta - in.altitude) <= 90 - std::abs(in.latitude) + 1)
                return true;
        }
    }).print("edge");
    std::printf("  (%ld typed inputs drawn for it)\n", drawn.load());

    struct Example
    {
        int year, month, day;
        double latitude, longitude;
        std::int16_t index;
        double altitude;
    };
    constexpr Example examples[] = { { 4088, 10, 28, 89.9437, -137.9718, 2, -12 },
                                     { 371, 9, 24, 89.9112, -68.7413, 2, 0 },
                                     { 3596, 2, 24, 87.8028, 179.8392, 1, -6.85 } };
    Run(n, threads, 5, [&](std::mt19937_64 &random, Input &in) {
        const Example &e = examples[random() % 3];
        in.year = e.year;
        in.month = e.month;
        in.day = e.day + std::uniform_int_distribution<int>(-2, 2)(random);
        in.dayNumber = DaysFromJ2000(std::int16_t(in.year), std::int16_t(in.month),
                                     std::int16_t(in.day), 0, 0, 0);
        const int lat = int(std::lround(e.latitude * 10000))
                + std::uniform_int_distribution<int>(-100, 100)(random);
        in.latitude = std::min(lat, 900000) / 10000.0;
        in.longitude = std::uniform_int_distribution<int>(-1800000, 1800000)(random) / 10000.0;
        in.index = e.index;
        in.altitude = (std::lround(e.altitude * 100)
                       + std::uniform_int_distribution<int>(-50, 50)(random))
                / 100.0;
        return true;
    }).print("near the examples");

    Run(n / 40, threads, 6, [](std::mt19937_64 &random, Input &in) {
        in.year = 4088;
        in.month = 10;
        in.day = 29;
        in.dayNumber = DaysFromJ2000(4088, 10, 29, 0, 0, 0);
        in.latitude = std::uniform_int_distribution<int>(899379, 899419)(random) / 10000.0;
        in.longitude = std::uniform_int_distribution<int>(-540593, -540193)(random) / 10000.0;
        in.index = 2;
        in.altitude = std::uniform_int_distribution<int>(-1240, -1230)(random) / 100.0;
        return true;
    }).print("around the slowest");
}
