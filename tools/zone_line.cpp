// Prints the zone facts, for tools/zone_check.py: reads lines
// "ZONE YEAR MONTH DAY LONGITUDE" from standard input (MONTH 0, or a date the
// window cannot take: a typed date that does not fit) and writes for each, tab-separated, what
// choosing a place at that longitude in that zone writes into TZone for the date: the kind (date,
// before, today, not-understood, missing), the offset in seconds east of UT, the season (only,
// standard, summer, winter), the TZone text
// ("-" for none) and the year the zone's records begin (0 for none).
#include "fill.h"

#include "module1.h"

#include <cstdint>
#include <iostream>
#include <string>

namespace {

const char *KindName(Places::ZoneFactKind kind)
{
    switch (kind) {
    case Places::ZoneFactKind::OnTheDate:
        return "date";
    case Places::ZoneFactKind::BeforeRecords:
        return "before";
    case Places::ZoneFactKind::TodayNoDate:
        return "today";
    case Places::ZoneFactKind::NotUnderstood:
        return "not-understood";
    case Places::ZoneFactKind::DataMissing:
        return "missing";
    }
    return "?";
}

const char *SeasonName(Places::Season season)
{
    switch (season) {
    case Places::Season::Only:
        return "only";
    case Places::Season::Standard:
        return "standard";
    case Places::Season::Summer:
        return "summer";
    case Places::Season::SetBack:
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
        const Places::ZoneFacts facts = Places::ZoneFactsOn(zone, dayNumber, longitude);
        std::cout << KindName(facts.kind) << '\t' << facts.time.offsetSeconds << '\t'
                  << SeasonName(facts.time.season) << '\t'
                  << (facts.tzone.empty() ? "-" : facts.tzone) << '\t'
                  << (facts.kind == Places::ZoneFactKind::BeforeRecords ? facts.recordsBegin : 0)
                  << '\n';
    }
}
