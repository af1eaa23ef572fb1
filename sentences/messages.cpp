/*
 * Turns an overflow error into the message for the user. OverflowMessage lets WhatDidNotFit word
 * the cause, first by whether the error names a field and then by the step that failed, and adds a
 * second sentence if result boxes still hold text. It only reads the error and the fields, and
 * changes neither.
 */
#include "messages.h"

#include "writing.h"

#include <QCoreApplication>

namespace Sentences {

namespace {

using Module1::OverflowError;

QString WhatDidNotFit(const OverflowError &error)
{
    // The pointer form of the cast gives null for an error without a field instead of throwing. It
    // has to come before the switch, since a field error has a step too and would otherwise lose
    // its caption and text.
    if (const auto *field = dynamic_cast<const Form1Logic::FieldOverflowError *>(&error)) {
        const QString caption = Caption(field->field());
        const QString text = QuotedText(field->text());
        if (error.step() == OverflowError::Step::Number)
            return QCoreApplication::translate("Messages",
                                               "%1 %2 is beyond the largest number, about "
                                               "1.8E+308.",
                                               "%1 a field's caption, %2 its text")
                    .arg(caption, text);
        // Every step other than Number ends here for a field error.
        return QCoreApplication::translate("Messages", "%1 %2 is outside -32768 to 32767.",
                                           "%1 a field's caption, %2 its text")
                .arg(caption, text);
    }
    // Used by the three cases below that have a %1; the other two leave the value out.
    const QString value = QString::number(error.value());
    switch (error.step()) {
    case OverflowError::Step::Number:
        return QCoreApplication::translate("Messages",
                                           "The number is beyond the largest one, about 1.8E+308.");
    case OverflowError::Step::Int16:
        return QCoreApplication::translate("Messages", "The number is outside -32768 to 32767.");
    // For example, January of -32768 would count in -32769, one below the range.
    case OverflowError::Step::YearBefore:
        return QCoreApplication::translate("Messages",
                                           "January and February of year %1 count in the year "
                                           "before, which is outside -32768 to 32767.")
                .arg(value);
    // The last year that passes is 28051, as 28051 + 4716 = 32767.
    case OverflowError::Step::JulianYear:
        return QCoreApplication::translate("Messages",
                                           "Year %1 is too late for the Julian calendar: year + "
                                           "4716 must stay within -32768 to 32767.")
                .arg(value);
    // Month 32766 still passes; 32767 + 1 = 32768 does not.
    case OverflowError::Step::MonthAfter:
        return QCoreApplication::translate("Messages",
                                           "Month %1 is too large: month + 1 must stay within "
                                           "-32768 to 32767.")
                .arg(value);
    }
    // A step without a case falls back to the exception's own text, untranslated.
    return QString::fromLatin1(error.what());
}

} // namespace

QString OverflowMessage(const OverflowError &error, const Form1Logic::Fields &fields)
{
    using Form1Logic::Field;
    // Text in either box is enough.
    const bool resultsShown
            = !fields.text(Field::txtResult).empty() || !fields.text(Field::txtResult1).empty();
    // The list has two entries either way, the second an empty string when no results are shown.
    return JoinLines({ WhatDidNotFit(error),
                       resultsShown ? QCoreApplication::translate(
                                              "Messages",
                                              "The sunrise and sunset shown are from the "
                                              "previous %1, not from what the boxes hold now.",
                                              "%1 the Calculate button's caption")
                                              .arg(CaptionText(kCalculateCaption))
                                    : QString() });
}

} // namespace Sentences
