// Prints the zone facts, for testing/zone_check.py: reads lines
// "ZONE YEAR MONTH DAY LONGITUDE" from standard input (MONTH 0, or a date the
// window cannot take: a typed date that does not fit) and writes for each, tab-separated, what
// choosing a place at that longitude in that zone writes into TZone for the date: the kind (date,
// before, today, not-understood, missing), the offset in seconds east of UT, the season (only,
// standard, summer, winter), the TZone text
// ("-" for none) and the year the zone's records begin (0 for none).
#include "place_fill.h"

#include "module1.h"

#include <cstdint>
#include <iostream>
#include <string>

namespace {

const char *KindName(Form1Logic::ZoneFactKind kind)
{
    switch (kind) {
    case Form1Logic::ZoneFactKind::OnTheDate:
        return "date";
    case Form1Logic::ZoneFactKind::BeforeRecords:
        return "before";
    case Form1Logic::ZoneFactKind::TodayNoDate:
        return "today";
    case Form1Logic::ZoneFactKind::NotUnderstood:
        return "not-understood";
    case Form1Logic::ZoneFactKind::DataMissing:
        return "missing";
    }
    return "?";
}

const char *SeasonName(Zones::Season season)
{
    switch (season) {
    case Zones::Season::Only:
        return "only";
    case Zones::Season::Standard:
        return "standard";
    case Zones::Season::Summer:
        return "summer";
    case Zones::Season::SetBack:
        return "winter";
    }
    return "?";
}

} // namespace

int main()
{
    std::string zone;
    int year, month, day;
    double longitude;
    while (std::cin >> zone >> year >> month >> day >> longitude) {
        std::optional<double> dayNumber;
        try {
            if (month != 0)
                dayNumber = Module1::DaysFromJ2000(std::int16_t(year), std::int16_t(month),
                                                   std::int16_t(day), 0, 0, 0);
        } catch (const Module1::OverflowError &) {
        }
        const Form1Logic::ZoneFacts facts = Form1Logic::ZoneFactsOn(zone, dayNumber, longitude);
        std::cout << KindName(facts.kind) << '\t' << facts.time.offsetSeconds << '\t'
                  << SeasonName(facts.time.season) << '\t'
                  << (facts.tzone.empty() ? "-" : facts.tzone) << '\t'
                  << (facts.kind == Form1Logic::ZoneFactKind::BeforeRecords ? facts.recordsBegin
                                                                            : 0)
                  << '\n';
    }
}
