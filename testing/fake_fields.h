// The window's fields as a map, for the tests, probes and benchmarks of the
// Calculate command and of the sentences made from its report: no window.
#pragma once

#include "calculate.h"

#include <map>
#include <string>

// Starts from the window's initial texts, some replaced as a user would have
// typed them.
class FakeFields : public Form1Logic::Fields
{
public:
    std::map<Form1Logic::Field, std::string> texts;

    explicit FakeFields(const std::map<Form1Logic::Field, std::string> &typed = {})
    {
        for (const Form1Logic::FieldInfo &info : Form1Logic::kFields)
            texts[info.field] = info.initialText;
        for (const auto &[field, text] : typed)
            texts[field] = text;
    }

    std::string text(Form1Logic::Field field) const override { return texts.at(field); }
    void setText(Form1Logic::Field field, const std::string &text) override { texts[field] = text; }
};
