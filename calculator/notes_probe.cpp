// Runs the Calculate command on field texts for tools/notes_check.py. Reads
// lines of tab-separated texts of the typed fields in tab order (Day, Month,
// Year, Lat, Lon, TZone, Alt) and writes for each a line of five tab-separated texts: the sunrise
// and sunset fields, the note of each, and the day length; the lines of a note joined by " | ". A
// date that does not fit gives "overflow".
#include "calculate.h"
#include "result_notes.h"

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
    std::string line;
    while (std::getline(std::cin, line)) {
        MapFields fields;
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
            std::cout << fields.texts[Field::txtResult] << '\t' << fields.texts[Field::txtResult1]
                      << '\t' << OneLine(Sentences::EventNote(report.sunrise, true).toStdString())
                      << '\t' << OneLine(Sentences::EventNote(report.sunset, false).toStdString())
                      << '\t' << Sentences::DayLengthNote(report).toStdString() << '\n';
        } catch (const Module1::OverflowError &) {
            std::cout << "overflow\n";
        }
    }
}
