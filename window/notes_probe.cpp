// Runs the Calculate command on field texts for tools/notes_check.py. Reads
// lines of seven tab-separated texts (Day, Month, Year, Lat, Lon, TZone, Alt)
// and writes for each a line of five tab-separated texts: the sunrise and
// sunset fields, the note of each, and the day length; the lines of a note
// joined by " | ". A date that does not fit gives "overflow".
#include "calculate.h"

#include <iostream>
#include <map>
#include <string>

namespace {

using Form1Logic::Field;

class MapFields : public Form1Logic::Fields
{
public:
    std::map<Field, std::string> texts;
    std::string text(Field field) const override { return texts.at(field); }
    void setText(Field field, const std::string &text) override { texts[field] = text; }
};

std::string OneLine(std::string text)
{
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at))
        text.replace(at, 1, " | ");
    return text;
}

} // namespace

int main()
{
    constexpr Field kRead[] = { Field::txtDay, Field::txtMonth, Field::txtYear, Field::txtLat,
                                Field::txtLon, Field::txtTzone, Field::txtAlt };
    std::string line;
    while (std::getline(std::cin, line)) {
        MapFields fields;
        for (const Form1Logic::FieldInfo &info : Form1Logic::kFields)
            fields.texts[info.field] = "";
        std::size_t start = 0;
        for (const Field field : kRead) {
            const std::size_t end = std::min(line.find('\t', start), line.size());
            fields.texts[field] = line.substr(start, end - start);
            start = end + 1;
        }
        try {
            const Form1Logic::Report report = Form1Logic::Calculate(fields);
            std::cout << fields.texts[Field::txtResult] << '\t' << fields.texts[Field::txtResult1]
                      << '\t' << OneLine(Form1Logic::EventNote(report.sunrise, true)) << '\t'
                      << OneLine(Form1Logic::EventNote(report.sunset, false)) << '\t'
                      << Form1Logic::DayLengthNote(report) << '\n';
        } catch (const Module1::OverflowError &) {
            std::cout << "overflow\n";
        }
    }
}
