#include "conversions.h"

#include "module1.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace Form1Logic {

namespace {

bool IsSkipped(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The characters of a leading number with blanks removed, and where the
// mantissa's first significant digit stands, to tell an overflow from an
// underflow when the value is out of a double's range.
struct Scanned
{
    std::string number;
    long long exponent = 0; // the written exponent, saturated
    long long leadingPlace = 0; // power of ten of the first nonzero digit
    bool nonzero = false;
    bool whole = false; // the number is the whole text, blanks aside
};

Scanned Scan(std::string_view text)
{
    Scanned s;
    std::string filtered;
    filtered.reserve(text.size());
    for (char c : text) {
        if (!IsSkipped(c))
            filtered.push_back(c);
    }

    std::size_t i = 0;
    const std::size_t n = filtered.size();
    std::size_t end = 0; // end of the longest valid prefix so far
    if (i < n && (filtered[i] == '+' || filtered[i] == '-'))
        ++i;
    bool digits = false;
    long long intDigits = 0; // significant digits before the point
    long long zerosAfterPoint = 0; // zeros after the point before a nonzero digit
    for (; i < n && IsDigit(filtered[i]); ++i) {
        digits = true;
        if (filtered[i] != '0' || s.nonzero) {
            s.nonzero = true;
            ++intDigits;
        }
    }
    if (i < n && filtered[i] == '.') {
        ++i;
        for (; i < n && IsDigit(filtered[i]); ++i) {
            digits = true;
            if (s.nonzero)
                continue;
            if (filtered[i] == '0')
                ++zerosAfterPoint;
            else
                s.nonzero = true;
        }
    }
    if (!digits)
        return s; // no number: reads as 0
    end = i;

    if (i < n && (filtered[i] == 'e' || filtered[i] == 'E')) {
        std::size_t j = i + 1;
        bool negative = false;
        if (j < n && (filtered[j] == '+' || filtered[j] == '-'))
            negative = filtered[j++] == '-';
        if (j < n && IsDigit(filtered[j])) {
            constexpr long long cap = 1'000'000'000'000LL;
            long long value = 0;
            for (; j < n && IsDigit(filtered[j]); ++j)
                value = std::min(cap, value * 10 + (filtered[j] - '0'));
            s.exponent = negative ? -value : value;
            end = j;
        }
    }

    s.whole = end == n;
    s.leadingPlace = (intDigits > 0 ? intDigits - 1 : -zerosAfterPoint - 1) + s.exponent;
    // from_chars takes no leading "+".
    const std::size_t from = filtered[0] == '+' ? 1 : 0;
    s.number = filtered.substr(from, end - from);
    return s;
}

} // namespace

std::string NumberPart(std::string_view text)
{
    return Scan(text).number;
}

double ReadNumber(std::string_view text)
{
    const Scanned s = Scan(text);
    if (s.number.empty())
        return 0;
    double value = 0;
    const char *first = s.number.data();
    const auto [ptr, ec] = std::from_chars(first, first + s.number.size(), value);
    if (ec == std::errc::result_out_of_range) {
        if (s.leadingPlace > 0)
            throw Module1::OverflowError(Module1::OverflowError::Step::Number);
        return 0; // below the smallest double
    }
    return value;
}

bool IsWholeNumber(std::string_view text)
{
    return Scan(text).whole;
}

std::int16_t ToInt16(double x)
{
    // Outside this interval no rounding can land in range (and NaN fails too).
    if (!(x > -32769 && x < 32768))
        throw Module1::OverflowError(Module1::OverflowError::Step::Int16);
    const double below = std::floor(x);
    const double fraction = x - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2) != 0))
        rounded = below + 1;
    if (rounded < -32768 || rounded > 32767)
        throw Module1::OverflowError(Module1::OverflowError::Step::Int16);
    return static_cast<std::int16_t>(rounded);
}

std::string NumberText(double x)
{
    std::array<char, 32> buffer {};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(x),
                                      std::chars_format::general, 15);
    std::string magnitude(buffer.data(), result.ptr);
    for (char &c : magnitude) {
        if (c == 'e')
            c = 'E';
    }
    if (magnitude.size() > 1 && magnitude[0] == '0' && magnitude[1] == '.')
        magnitude.erase(0, 1);
    return (std::signbit(x) && x != 0 ? "-" : " ") + magnitude;
}

std::string TwoDigits(long long n)
{
    const std::string text = "00" + std::to_string(n);
    return text.substr(text.size() - 2);
}

ShownTime ShownHoursMinutes(double hours)
{
    const double whole = std::trunc(hours);
    return { whole, static_cast<long long>(std::trunc((hours - whole) * 60)) };
}

std::string LocalTimeText(double hours)
{
    if (!std::isfinite(hours))
        return "--:--";
    const auto [whole, minutes] = ShownHoursMinutes(hours);

    // Every digit of a whole number of hours, however large.
    std::array<char, 400> buffer {};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(whole),
                                      std::chars_format::fixed, 0);
    const std::string digits(buffer.data(), result.ptr);

    if (hours < 0)
        return "-" + digits + ":" + TwoDigits(-minutes);
    if (whole < 100)
        return TwoDigits(static_cast<long long>(whole)) + ":" + TwoDigits(minutes);
    return digits + ":" + TwoDigits(minutes);
}

} // namespace Form1Logic
