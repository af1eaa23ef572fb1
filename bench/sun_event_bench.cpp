// Speed of a sunrise + sunset pair beside the libm calls it cannot avoid.
//
// LibmFloor makes, for every input, the same sine, cosine, arc tangent,
// square root and floor calls as FindSunEvent, pass for pass, each fed from
// the results it depends on in the real computation, but without the model's
// own arithmetic. The ratio SunEventPair / LibmFloor is the core's overhead.
//
// WorstPair times one press of Calculate (sunrise and sunset) on the slowest
// inputs known: iterations that settle only after hundreds or thousands of
// passes near the poles, and ones that never settle and end on a cycle.
// BoundPair is a pair in which both iterations make kMaxPasses passes, which
// no known input does: the most a press can cost.
#include "module1.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

struct Input
{
    double dayNumber, latitude, longitude, altitude;
    int sunrisePasses, sunsetPasses;
};

// Dates 1900-2100, |latitude| <= 65, any longitude, common event altitudes.
const std::vector<Input> &Inputs()
{
    static const std::vector<Input> inputs = [] {
        std::mt19937_64 random(42);
        std::uniform_int_distribution<int> day(-36524, 36525);
        std::uniform_real_distribution<double> latitude(-65, 65);
        std::uniform_real_distribution<double> longitude(-180, 180);
        constexpr double altitudes[] = { -0.833, -6, -6.85, -12, -18 };
        std::vector<Input> list(10000);
        for (std::size_t i = 0; i < list.size(); ++i) {
            Input &in = list[i];
            in = { day(random) - 0.5, latitude(random), longitude(random), altitudes[i % 5], 0, 0 };
            in.sunrisePasses
                    = Module1::FindSunEvent(in.dayNumber, in.latitude, in.longitude, 1, in.altitude)
                              .passes;
            in.sunsetPasses
                    = Module1::FindSunEvent(in.dayNumber, in.latitude, in.longitude, 2, in.altitude)
                              .passes;
        }
        return list;
    }();
    return inputs;
}

void SunEventPair(benchmark::State &state)
{
    const auto &inputs = Inputs();
    for (auto _ : state) {
        for (const Input &in : inputs) {
            benchmark::DoNotOptimize(
                    Module1::SunEventUT(in.dayNumber, in.latitude, in.longitude, 1, in.altitude));
            benchmark::DoNotOptimize(
                    Module1::SunEventUT(in.dayNumber, in.latitude, in.longitude, 2, in.altitude));
        }
    }
    state.counters["per_pair"] = benchmark::Counter(double(inputs.size()),
                                                    benchmark::Counter::kIsIterationInvariantRate
                                                            | benchmark::Counter::kInvert);
}

[[gnu::noinline]] double LibmChain(const Input &in, int passes, double sign)
{
    constexpr double k = Module1::DEG_TO_RAD;
    const double sinAlt = std::sin(in.altitude * k);
    const double sinLat = std::sin(in.latitude * k);
    const double cosLat = std::cos(in.latitude * k);
    double ut = 0;
    for (int pass = 0; pass < passes; ++pass) {
        // Arguments of the same sizes as the model's, in radians.
        const double t = ut * 1e-7 + in.dayNumber * 2.7e-5;
        const double L = std::floor(t);
        const double g = t * 628 + 6.24;
        const double sinG = std::sin(g);
        const double sin2G = std::sin(g + g);
        const double lambda = t * 628 + L + sinG * 0.03 + sin2G * 3e-4;
        const double E = std::sin(lambda + lambda) + std::sin(4 * lambda) + sinG;
        const double s = std::sin(lambda) * std::sin(t + 0.409);
        const double delta = std::atan(s / std::sqrt(1 - s * s));
        const double c = std::clamp(
                (sinAlt - std::sin(delta) * sinLat) / (std::cos(delta) * cosLat), -0.9999, 0.9999);
        const double H = std::atan(-c / std::sqrt(1 - c * c));
        ut = ut + E + sign * H - std::floor(ut + E + sign * H);
    }
    return ut;
}

void LibmFloor(benchmark::State &state)
{
    const auto &inputs = Inputs();
    for (auto _ : state) {
        for (const Input &in : inputs) {
            benchmark::DoNotOptimize(LibmChain(in, in.sunrisePasses, 1));
            benchmark::DoNotOptimize(LibmChain(in, in.sunsetPasses, -1));
        }
    }
    state.counters["per_pair"] = benchmark::Counter(double(inputs.size()),
                                                    benchmark::Counter::kIsIterationInvariantRate
                                                            | benchmark::Counter::kInvert);
}

// A date typed into the window (at 0:00 UT), a place and an altitude.
struct Slow
{
    const char *what;
    std::int16_t year, month, day;
    double latitude, longitude, altitude;
};

constexpr Slow kSlow[] = {
    { "settles_305", 4088, 10, 28, 89.9437, -137.9718, -12 },
    { "settles_194", 371, 9, 24, 89.9112, -68.7413, 0 },
    { "settles_1405", 4821, 9, 21, -89.9461, 67.007, 0 },
    { "settles_41421", 4088, 10, 29, 89.9399, -54.0324, -12.35 },
    { "cycle_128", 3596, 2, 24, 87.8028, 179.8392, -6.85 },
    { "cycle_256", 2609, 5, 20, -82.719, 179.0023, -12 },
    { "cycle_after_1026", 829, 9, 9, -89.2819, -24.0132, -6.19 },
};

void WorstPair(benchmark::State &state, const Slow &slow)
{
    const double d = Module1::DaysFromJ2000(slow.year, slow.month, slow.day, 0, 0, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
                Module1::SunEventUT(d, slow.latitude, slow.longitude, 1, slow.altitude));
        benchmark::DoNotOptimize(
                Module1::SunEventUT(d, slow.latitude, slow.longitude, 2, slow.altitude));
    }
    state.counters["passes"]
            = Module1::FindSunEvent(d, slow.latitude, slow.longitude, 1, slow.altitude).passes
            + Module1::FindSunEvent(d, slow.latitude, slow.longitude, 2, slow.altitude).passes;
}

void BoundPair(benchmark::State &state)
{
    const Module1::SunEventSite site = Module1::SunEventSetUp(-255.5, 52.2163, 0.0715, 1, -6.85);
    for (auto _ : state) {
        double ut = 0;
        for (int pass = 0; pass < 2 * Module1::kMaxPasses; ++pass)
            ut = Module1::SunEventPass(site, ut).ut;
        benchmark::DoNotOptimize(ut);
    }
}

BENCHMARK(LibmFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(SunEventPair)->Unit(benchmark::kMicrosecond);
BENCHMARK(BoundPair)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    for (const Slow &slow : kSlow)
        benchmark::RegisterBenchmark((std::string("WorstPair/") + slow.what).c_str(), WorstPair,
                                     slow)
                ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
