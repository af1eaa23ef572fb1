// Conversions between the texts of the window's fields and numbers. All of
// them ignore the process locale: "." is the only decimal point.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Form1Logic {

// The value of the longest leading part of `text` that reads as a decimal
// number: optional sign, digits with an optional "." and fraction digits
// (".5" and "5." both read), optional exponent "E" or "e" with optional sign
// and digits. Blanks, tabs and line feeds are skipped wherever they stand.
// No leading number (the empty text included) reads as 0; so does a
// magnitude below the smallest double. Throws Module1::OverflowError when the
// magnitude is beyond the largest double (about 1.8e308).
double ReadNumber(std::string_view text);

// Whether the whole text, blanks aside, is the number ReadNumber reads:
// "0", " -0 ", "0.0", "0e5", "1 2" and "1e-400" are, "", "london", ", 5",
// "0,5" and "5 m" are not. An exponent letter with no digits after it
// ("5e") is not part of the number.
bool IsWholeNumber(std::string_view text);

// The leading part of `text` that ReadNumber reads, blanks removed and a
// leading "+" dropped: "52" of "52,2163", "1" of "1e", "12" of "12abc",
// "-0.5" of " - 0.5 m"; "" where no leading number reads.
std::string NumberPart(std::string_view text);

// x rounded to the nearest integer, ties to even (21.5 -> 22, 22.5 -> 22).
// Throws Module1::OverflowError when that leaves -32768..32767.
std::int16_t ToInt16(double x);

// A sign position ("-" or a blank), then at most 15 significant digits with
// trailing zeros, a trailing "." and a "0" before the point dropped:
// -255.5 -> "-255.5", 171.5 -> " 171.5", 0.5 -> " .5". Magnitudes from 1e15
// on, or below 1e-4, take an exponent ("1E+15").
std::string NumberText(double x);

// The last two characters of "00" followed by n: 7 -> "07", 124 -> "24",
// -1 -> "-1", -52 -> "52".
std::string TwoDigits(long long n);

// The whole hours and minutes a local time in hours is shown with, both
// truncated toward zero and so of the time's sign: -1.87 -> -1 and -52.
struct ShownTime
{
    double hours; // a double: a time-zone text can make it any size
    long long minutes; // -59..59
};
ShownTime ShownHoursMinutes(double hours);

// Local time T in hours as shown, its hours and minutes truncated toward zero
// (so the started minute from 0 on; -1.874 h, 22:07:32 the day before, is "-1:52"):
// "HH:MM" for 0 <= T < 100 hours ("04:07", "24:45"), every digit of the hours
// from 100 on ("124:30"), and "-H:MM" below 0 ("-0:30", "-1:52", "-10:30").
// Times are not brought back into 0..24. A non-finite T gives "--:--".
std::string LocalTimeText(double hours);

} // namespace Form1Logic
