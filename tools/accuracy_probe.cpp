// Reads "dayNumber latitude longitude index altitude" lines and writes, for
// each, "ut kind": the event time in degrees and 0 for a real crossing, 1 when
// the Sun stays below the altitude, 2 when it stays above. Used by accuracy.py,
// which builds it with g++ itself; under CMake it is the target accuracy_probe
// of the option SUNRISE_TOOLS (see iteration_census.cpp for the commands).
#include "module1.h"

#include <iomanip>
#include <iostream>

int main()
{
    double dayNumber, latitude, longitude, altitude;
    int index;
    std::cout << std::setprecision(17);
    while (std::cin >> dayNumber >> latitude >> longitude >> index >> altitude) {
        const Module1::SunEvent event = Module1::FindSunEvent(
                dayNumber, latitude, longitude, static_cast<std::int16_t>(index), altitude);
        std::cout << event.ut << ' ' << static_cast<int>(event.kind) << '\n';
    }
}
