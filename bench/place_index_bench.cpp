// The place index as the search reads it, without the window, on the index
// that SUNRISE_PLACE_INDEX names (the build's; or tools/place_scale.sh's of
// ten times the places):
//   first_list_cold  the open and a first search of one letter, the file's
//                    pages first dropped from the page cache
//                    (POSIX_FADV_DONTNEED): the first letter after boot
//   first_list       the same from the page cache
//   one_letter       one search of each letter a to w in turn (the most
//                    places a text finds); the median, 95th percentile and
//                    longest as counters
//   full_name        one search of a whole name
//   qualifier        one search of a name and its country
#include "search.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

std::shared_ptr<const Places::Catalogue> Opened()
{
    auto catalogue = Places::Catalogue::Load();
    if (catalogue->error()) {
        std::fprintf(stderr, "%s: the place index could not be read\n",
                     catalogue->error()->where.c_str());
        std::exit(1);
    }
    return catalogue;
}

void DropFromPageCache(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

void SetSpread(benchmark::State &state, std::vector<double> ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double fraction) {
        return ms[std::size_t(fraction * double(ms.size() - 1) + 0.5)];
    };
    state.counters["median_ms"] = at(0.5);
    state.counters["p95_ms"] = at(0.95);
    state.counters["max_ms"] = ms.back();
}

void first_list_cold(benchmark::State &state)
{
    const std::string path = Places::Catalogue::DefaultPath();
    for (auto _ : state) {
        state.PauseTiming();
        DropFromPageCache(path);
        state.ResumeTiming();
        benchmark::DoNotOptimize(Places::Catalogue::Load()->Find("r", 20));
    }
}
BENCHMARK(first_list_cold)->Unit(benchmark::kMillisecond);

void first_list(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Places::Catalogue::Load()->Find("r", 20));
}
BENCHMARK(first_list)->Unit(benchmark::kMillisecond);

void one_letter(benchmark::State &state)
{
    const auto catalogue = Opened();
    std::vector<double> ms;
    char letter = 'a';
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(catalogue->Find(std::string(1, letter), 20));
        ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                        .count());
        letter = letter == 'w' ? 'a' : char(letter + 1);
    }
    SetSpread(state, std::move(ms));
}
BENCHMARK(one_letter)->Unit(benchmark::kMillisecond);

void full_name(benchmark::State &state)
{
    const auto catalogue = Opened();
    for (auto _ : state)
        benchmark::DoNotOptimize(catalogue->Find("reykjavik", 20));
}
BENCHMARK(full_name)->Unit(benchmark::kMicrosecond);

void qualifier(benchmark::State &state)
{
    const auto catalogue = Opened();
    for (auto _ : state)
        benchmark::DoNotOptimize(catalogue->Find("cambridge, uk", 20));
}
BENCHMARK(qualifier)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
