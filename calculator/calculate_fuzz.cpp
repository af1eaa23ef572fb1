// Feeds arbitrary texts to the seven input fields and presses Calculate.
// Fails on a crash, a hang (libFuzzer's -timeout), an exception other than
// OverflowError, or a written text that is not of its field's form.
#include "calculate.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

namespace {

using Form1Logic::Field;

class FuzzFields : public Form1Logic::Fields
{
public:
    std::map<Field, std::string> texts;
    std::string text(Field field) const override
    {
        const auto it = texts.find(field);
        return it == texts.end() ? std::string() : it->second;
    }
    void setText(Field field, const std::string &text) override { texts[field] = text; }
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "HH:MM", "-H:MM", "HHH...:MM" or "--:--".
bool IsTimeText(const std::string &text)
{
    if (text == "--:--")
        return true;
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const std::size_t hoursStart = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    const std::size_t hours = i - hoursStart;
    if (hours == 0 || (hoursStart == 0 && hours < 2))
        return false;
    return text.size() == i + 3 && text[i] == ':' && IsDigit(text[i + 1]) && IsDigit(text[i + 2])
            && text[i + 1] < '6';
}

// A blank or "-", then digits with an optional point, or a point and digits.
bool IsDayNumberText(const std::string &text)
{
    if (text.size() < 2 || (text[0] != ' ' && text[0] != '-'))
        return false;
    bool digit = false;
    bool point = false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (IsDigit(text[i]))
            digit = true;
        else if (text[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The input is split at '|' into the texts of the typed fields, in tab
    // order (Day|Month|Year|Lat|Lon|TZone|Alt).
    const std::string all(reinterpret_cast<const char *>(data), size);
    FuzzFields fields;
    std::size_t start = 0;
    for (const Form1Logic::FieldInfo &info : Form1Logic::kFields) {
        if (!info.typed)
            continue;
        const std::size_t end = std::min(all.find('|', start), all.size());
        fields.texts[info.field] = start <= all.size() ? all.substr(start, end - start) : "";
        start = end + 1;
    }
    fields.texts[Field::txtDJ2000] = "typed";

    try {
        Form1Logic::Calculate(fields);
    } catch (const Module1::OverflowError &) {
        return 0; // the one error the command may raise
    }
    Check(IsDayNumberText(fields.texts[Field::txtDJ2000]));
    Check(IsTimeText(fields.texts[Field::txtResult]));
    Check(IsTimeText(fields.texts[Field::txtResult1]));
    return 0;
}
