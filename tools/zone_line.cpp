// Prints what the TZone help says, for tools/zone_check.py: reads lines
// "ZONE YEAR MONTH DAY" from standard input and writes, for each, the line
// for a computer in that zone on that date ("" for none), a tab, and what
// choosing a place in the zone writes into TZone for the date.
#include "zone_help.h"
#include "zones.h"

#include "module1.h"

#include <cstdint>
#include <iostream>
#include <string>

int main()
{
    std::string zone;
    int year, month, day;
    while (std::cin >> zone >> year >> month >> day) {
        const double dayNumber = Module1::DaysFromJ2000(std::int16_t(year), std::int16_t(month),
                                                        std::int16_t(day), 0, 0, 0);
        const std::optional<Places::ZoneFill> fill = Places::PlaceZoneFill(zone, dayNumber);
        const Places::ZoneOwner owner { zone, "" };
        const std::optional<Places::ZoneOnDate> facts = Places::ZoneOnTypedDate(owner, dayNumber);
        std::cout << (facts ? Sentences::ZoneLine(owner, *facts).toStdString() : "") << '\t'
                  << (fill ? Places::TzoneText(fill->offsetSeconds) : "-")
                  << (fill && fill->ofToday ? " today" : "") << '\n';
    }
}
