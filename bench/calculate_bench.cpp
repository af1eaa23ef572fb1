// The cost of one press of Calculate with the facts behind the notes (the
// typed day's event, the times at -0.833, the search for the nearest real
// sunrise and sunset around a polar day or night), beside the two
// FindSunEvent calls of the command alone at the same inputs (Pair/...).
// Read Calculate/X against Pair/X of the same run.
#include "calculate.h"
#include "conversions.h"
#include "fake_fields.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using Form1Logic::Field;

struct Press
{
    const char *what;
    const char *day, *month, *year, *lat, *lon, *tz, *alt;
};

constexpr Press kPresses[] = {
    // Alt -6.85: the two events at -0.833 besides
    { "defaults", "21", "4", "1999", "52.2163", "0.0715", "0", "-6.85" },
    // the sunrise shown on the next day: the typed day's searched
    { "tokyo", "25", "12", "2026", "35.6895", "139.6917", "9", "-0.833" },
    // polar night: the Sun back 31 days later, gone 18 days before
    { "tromso_december", "15", "12", "2026", "69.6496", "18.956", "1", "-0.833" },
    // no crossing within a year either way: 4 x 366 dates searched
    { "north_pole", "10", "3", "2026", "90", "0", "0", "-0.833" },
};

FakeFields FieldsOf(const Press &press)
{
    FakeFields fields;
    const char *typed[] = { press.day, press.month, press.year, nullptr, press.lat,
                            press.lon, press.tz,    press.alt,  nullptr, nullptr };
    for (const Form1Logic::FieldInfo &info : Form1Logic::kFields)
        fields.texts[info.field]
                = typed[static_cast<int>(info.field)] ? typed[static_cast<int>(info.field)] : "";
    return fields;
}

void CalculatePress(benchmark::State &state, const Press &press)
{
    FakeFields fields = FieldsOf(press);
    for (auto _ : state)
        benchmark::DoNotOptimize(Form1Logic::Calculate(fields));
}

void PairPress(benchmark::State &state, const Press &press)
{
    FakeFields fields = FieldsOf(press);
    Form1Logic::Calculate(fields); // the J2000 field
    const double dayNumber = Form1Logic::TypedDayNumber(fields);
    const double lat = Form1Logic::ReadNumber(press.lat), lon = Form1Logic::ReadNumber(press.lon),
                 alt = Form1Logic::ReadNumber(press.alt);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Module1::FindSunEvent(dayNumber, lat, lon, 1, alt));
        benchmark::DoNotOptimize(Module1::FindSunEvent(dayNumber, lat, lon, 2, alt));
    }
}

} // namespace

int main(int argc, char **argv)
{
    for (const Press &press : kPresses) {
        benchmark::RegisterBenchmark((std::string("Calculate/") + press.what).c_str(),
                                     CalculatePress, press)
                ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("Pair/") + press.what).c_str(), PairPress, press)
                ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
