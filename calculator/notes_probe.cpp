// Runs the Calculate command on field texts for tools/notes_check.py and
// writes the facts of its report, numbers and kinds, no sentences. Reads
// lines of tab-separated texts of the typed fields in tab order (Day, Month,
// Year, Lat, Lon, TZone, Alt); writes for each one line of tab-separated
// columns:
//   sunrise text, sunset text,
//   then for sunrise and for sunset: kind, local clock of the time shown,
//     typed-day kind, the typed day's events, the event at -0.833,
//   day length, altitude name, polar span (next sunrise, next sunset, last
//   sunrise, last sunset), fields read as 0.
// A local clock is "Y-M-D HH:MM" and an event "kind@clock"; a missing one is
// "-"; lists are joined by ",". A date that does not fit gives "overflow".
#include "calculate.h"
#include "conversions.h"
#include "fake_fields.h"

#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

using Form1Logic::Field;

std::string Clock(const std::optional<Form1Logic::LocalTime> &clock)
{
    if (!clock)
        return "-";
    return std::to_string(clock->date.year) + '-' + std::to_string(clock->date.month) + '-'
            + std::to_string(clock->date.day) + ' ' + Form1Logic::TwoDigits(clock->hour) + ':'
            + Form1Logic::TwoDigits(clock->minute);
}

std::string Event(const std::optional<Form1Logic::DayEvent> &event)
{
    if (!event)
        return "-";
    return std::to_string(static_cast<int>(event->kind)) + '@' + Clock(event->local);
}

// Appends item to a comma-separated list. (Built in place: GCC 12 at -O3 takes
// `"," + std::string(...)` for an overlapping memcpy and warns.)
void AppendItem(std::string &list, std::string_view item)
{
    if (!list.empty())
        list += ',';
    list += item;
}

void WriteEvent(const Form1Logic::EventReport &event)
{
    std::string typed;
    for (const Form1Logic::DayEvent &day : event.typedDay.events)
        AppendItem(typed, Event(day));
    std::cout << '\t' << static_cast<int>(event.kind) << '\t' << Clock(event.shownAt) << '\t'
              << static_cast<int>(event.typedDay.kind) << '\t' << (typed.empty() ? "-" : typed)
              << '\t' << Event(event.atSunriseAltitude);
}

void WriteReport(const Form1Logic::Report &report)
{
    WriteEvent(report.sunrise);
    WriteEvent(report.sunset);
    if (report.dayHours) {
        const Form1Logic::ShownTime length = Form1Logic::ShownHoursMinutes(*report.dayHours);
        std::cout << '\t' << static_cast<long long>(length.hours) << ':' << length.minutes;
    } else {
        std::cout << "\t-";
    }
    if (report.altitudeName)
        std::cout << '\t' << static_cast<int>(report.altitudeName->kind) << '/'
                  << report.altitudeName->heightMetres;
    else
        std::cout << "\t-";
    if (report.polar)
        std::cout << '\t' << Event(report.polar->nextSunrise) << ','
                  << Event(report.polar->nextSunset) << ',' << Event(report.polar->lastSunrise)
                  << ',' << Event(report.polar->lastSunset);
    else
        std::cout << "\t-";
    std::string zero;
    for (const Form1Logic::ReadAsZero &field : report.readAsZero)
        AppendItem(zero,
                   std::string(Form1Logic::Info(field.field).caption) + (field.empty ? "!" : ""));
    std::cout << '\t' << (zero.empty() ? "-" : zero) << '\n';
}

} // namespace

int main()
{
    std::string line;
    while (std::getline(std::cin, line)) {
        FakeFields fields;
        std::size_t start = 0;
        for (const Form1Logic::FieldInfo &info : Form1Logic::kFields) {
            const std::size_t end = std::min(line.find('\t', start), line.size());
            fields.texts[info.field]
                    = info.typed && start <= line.size() ? line.substr(start, end - start) : "";
            if (info.typed)
                start = end + 1;
        }
        try {
            const Form1Logic::Report report = Form1Logic::Calculate(fields);
            std::cout << fields.texts[Field::txtResult] << '\t' << fields.texts[Field::txtResult1];
            WriteReport(report);
        } catch (const Module1::OverflowError &) {
            std::cout << "overflow\n";
        }
    }
}
