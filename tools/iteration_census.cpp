// How the sun event iteration ends over many inputs: how often the plain
// 0.1-degree test settles and in how many passes, how often the estimates
// cycle instead (and with how many estimates to a cycle), how many passes
// FindSunEvent then takes, and whether it ever differs from the plain test
// where that settles. Two sets: realistic inputs, and inputs aimed at the
// 0/360 crossing (the longitude chosen so that the first estimate lies 1e-9
// to 0.3 degree below 360). The README's figures come from this.
//
//   g++ -std=c++20 -O2 -Isolar tools/iteration_census.cpp solar/module1.cpp -o census
//   ./census [inputs per set, default 2000000]
#include "module1.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <vector>

using namespace Module1;

namespace {

bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

struct Plain
{
    double ut;
    int passes;
    bool settled;
};

// The iteration with nothing but the plain stop test, for at most `limit` passes.
Plain PlainIteration(const SunEventSite &site, int limit)
{
    double previous = 180, ut = 0;
    int passes = 0;
    while (std::abs(previous - ut) > kSettled) {
        if (passes == limit)
            return { ut, passes, false };
        previous = ut;
        ut = SunEventPass(site, ut).ut;
        ++passes;
    }
    return { ut, passes, true };
}

// The number of estimates in the cycle the iteration falls into, or -1.
int CycleLength(const SunEventSite &site, int limit)
{
    std::vector<double> seen;
    double ut = 0;
    for (int pass = 0; pass < limit; ++pass) {
        ut = SunEventPass(site, ut).ut;
        for (std::size_t j = 0; j < seen.size(); ++j)
            if (SameBits(seen[j], ut))
                return int(seen.size() - j);
        seen.push_back(ut);
    }
    return -1;
}

struct Census
{
    long inputs = 0, settled = 0, cycled = 0, settledLate = 0, mismatches = 0, atMaxPasses = 0;
    std::map<int, long> settlingPasses, cyclingPasses, cycleLengths;

    void count(double dayNumber, double latitude, double longitude, std::int16_t index,
               double altitude)
    {
        const SunEventSite site = SunEventSetUp(dayNumber, latitude, longitude, index, altitude);
        const Plain plain = PlainIteration(site, kMaxPasses);
        const SunEvent event = FindSunEvent(dayNumber, latitude, longitude, index, altitude);
        ++inputs;
        if (plain.settled) {
            ++settled;
            ++settlingPasses[plain.passes];
            if (!SameBits(plain.ut, event.ut) || plain.passes != event.passes) {
                ++mismatches;
                std::printf("differs: %.17g %.17g %.17g %d %.17g\n", dayNumber, latitude, longitude,
                            index, altitude);
            }
            return;
        }
        ++cycled;
        settledLate += PlainIteration(site, 2000).settled;
        atMaxPasses += event.passes >= kMaxPasses;
        ++cyclingPasses[event.passes];
        ++cycleLengths[CycleLength(site, 1000)];
    }

    void print(const char *name) const
    {
        const auto histogram = [](const char *what, const std::map<int, long> &counts) {
            std::printf("  %s:", what);
            for (const auto &[value, count] : counts)
                std::printf(" %d:%ld", value, count);
            std::printf("\n");
        };
        std::printf("%s: %ld inputs, %ld settle, %ld cycle (%ld of them settle within 2000 plain "
                    "passes), %ld differ from the plain test, %ld reach %d passes\n",
                    name, inputs, settled, cycled, settledLate, mismatches, atMaxPasses,
                    kMaxPasses);
        histogram("passes where the plain test settles", settlingPasses);
        histogram("passes where the estimates cycle", cyclingPasses);
        histogram("estimates to a cycle", cycleLengths);
    }
};

} // namespace

int main(int argc, char **argv)
{
    const long n = argc > 1 ? std::atol(argv[1]) : 2000000;
    std::uniform_int_distribution<int> day(-36524, 36525); // 1900 to 2100
    std::uniform_real_distribution<double> latitude(-65, 65), longitude(-180, 180),
            altitude(-18, 1), logGap(std::log(1e-9), std::log(0.3));

    std::mt19937_64 random(1);
    Census realistic;
    for (long i = 0; i < n; ++i) {
        const double d = day(random) - 0.5, lat = latitude(random), lon = longitude(random),
                     alt = altitude(random);
        const std::int16_t index = (random() & 1) ? 1 : 2;
        realistic.count(d, lat, lon, index, alt);
    }
    realistic.print("realistic");

    random.seed(2);
    Census aimed;
    long missed = 0;
    for (long i = 0; i < n; ++i) {
        const double d = day(random) - 0.5, lat = latitude(random), alt = altitude(random);
        const std::int16_t index = (random() & 1) ? 1 : 2;
        const double gap = std::exp(logGap(random));
        // The first estimate moves west with the longitude, one to one.
        const double atZero = SunEventPass(SunEventSetUp(d, lat, 0, index, alt), 0).ut;
        double lon = atZero + gap - 360;
        lon -= 360 * std::floor((lon + 180) / 360);
        const double first = SunEventPass(SunEventSetUp(d, lat, lon, index, alt), 0).ut;
        if (!(first >= 360 - 0.3 && first <= 360 - 1e-9)) {
            ++missed;
            continue;
        }
        aimed.count(d, lat, lon, index, alt);
    }
    aimed.print("aimed at the crossing");
    std::printf("  (%ld aimed inputs missed the gap and were left out)\n", missed);
}
