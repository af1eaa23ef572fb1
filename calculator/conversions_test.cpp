/*
 * Pins down how field texts become numbers and how numbers become field texts, with exact expected
 * values. Tables of cases drive the parameterised tests for reading a number and for writing a
 * local time, while single tests cover overflow, long texts, rounding to 16 bits and the number
 * texts, mostly one line for each branch or boundary. The functions under test work on their
 * arguments alone, so the tests need no order. The locale test differs in that it changes
 * process-wide state, which it puts back at its end.
 */
#include "conversions.h"

#include "module1.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

using namespace Form1Logic;
using Module1::OverflowError;

namespace {

struct ReadCase
{
    // A std::string rather than a char pointer, so that a case can hold a NUL byte: the characters
    // 7, NUL, 8 read as 7, since a NUL is neither a digit nor a skipped blank.
    std::string text;
    double expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReadCase.
void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << '"' << c.text.substr(0, 40) << '"';
}

class ReadNumberTest : public testing::TestWithParam<ReadCase>
{
};

TEST_P(ReadNumberTest, ReadsTheLeadingNumber)
{
    // Compared without a tolerance: from_chars gives the double nearest to the text, which is also
    // what the literal in the table stands for.
    EXPECT_EQ(ReadNumber(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

// The value shows where reading stopped. In "1e+" the exponent has no digit, so the number ends
// before the "e" and gives 1; in "--1" the second sign comes before any digit, which gives 0. A
// carriage return is not among the skipped characters, so "\r1" has no leading number.
INSTANTIATE_TEST_SUITE_P(
        Texts, ReadNumberTest,
        testing::Values(ReadCase { "52.2163", 52.2163 }, ReadCase { "-6.85", -6.85 },
                        ReadCase { "+4", 4 }, ReadCase { ".5", 0.5 }, ReadCase { "5.", 5 },
                        ReadCase { "-.5", -0.5 }, ReadCase { "1e3", 1000 },
                        ReadCase { "1E-2", 0.01 }, ReadCase { "2.5e+1", 25 },
                        // blanks, tabs and line feeds are skipped anywhere
                        ReadCase { "  1 2\t3\n", 123 }, ReadCase { " -255.5", -255.5 },
                        ReadCase { "- 1 . 5", -1.5 }, ReadCase { "1 e 2", 100 },
                        // reading stops at the first character that cannot continue
                        ReadCase { "12abc", 12 }, ReadCase { "3,5", 3 }, ReadCase { "1.2.3", 1.2 },
                        ReadCase { "1e", 1 }, ReadCase { "1e+", 1 }, ReadCase { "1e5x", 1e5 },
                        ReadCase { "--1", 0 }, ReadCase { "\r1", 0 },
                        // no leading number reads as 0
                        ReadCase { "", 0 }, ReadCase { "abc", 0 }, ReadCase { ".", 0 },
                        ReadCase { "-", 0 }, ReadCase { "e5", 0 }, ReadCase { "inf", 0 },
                        ReadCase { "nan", 0 }, ReadCase { "0x10", 0 },
                        ReadCase { std::string("7\0"
                                               "8",
                                               3),
                                   7 },
                        ReadCase { "\xC3\xA9", 0 },
                        // magnitudes below the smallest double read as 0
                        ReadCase { "1e-400", 0 }, ReadCase { "-1e-400", 0 },
                        ReadCase { "0e999999999999", 0 },
                        ReadCase { "1.7976931348623157e308", 1.7976931348623157e308 }));

TEST(ReadNumber, ThrowsBeyondTheLargestDouble)
{
    EXPECT_THROW(ReadNumber("1e999999999999"), OverflowError);
    EXPECT_THROW(ReadNumber("-1e309"), OverflowError);
    EXPECT_THROW(ReadNumber(std::string(400, '9')), OverflowError);
    // The place of the first nonzero digit decides between overflow and underflow: three zeros
    // after the point put it at 10^-4, and -4 + 313 = 309 is positive, so this throws although the
    // mantissa is below 1.
    EXPECT_THROW(ReadNumber("0.0001e313"), OverflowError);
    EXPECT_EQ(ReadNumber("0.0001e-305"), 1e-309); // a subnormal still reads
}

TEST(ReadNumber, ReadsVeryLongTexts)
{
    // Out of range without any written exponent: the 1 stands at 10^-10001, a negative place, so
    // the result is 0. The 10000 ones further down start at 10^9999 and throw.
    EXPECT_EQ(ReadNumber("0." + std::string(10000, '0') + "1"), 0);
    EXPECT_EQ(ReadNumber("1." + std::string(10000, '0')), 1);
    EXPECT_EQ(ReadNumber(std::string(10000, ' ') + "2"), 2);
    EXPECT_THROW(ReadNumber(std::string(10000, '1')), OverflowError);
}

TEST(Conversions, IgnoreTheProcessLocale)
{
    // The build makes de_DE.UTF-8 (decimal comma) where glibc's localedef is.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no de_DE.UTF-8 locale here";
    ASSERT_EQ(std::strtod("1,5", nullptr), 1.5); // the locale does take effect
    EXPECT_EQ(ReadNumber("52.2163"), 52.2163);
    EXPECT_EQ(ReadNumber("52,2163"), 52);
    EXPECT_EQ(ReadNumber("-6.85e0"), -6.85);
    EXPECT_EQ(NumberText(-255.5), "-255.5");
    EXPECT_EQ(NumberText(0.5), " .5");
    EXPECT_EQ(LocalTimeText(124.5), "124:30");
    // The locale belongs to the whole process, so later tests would inherit it. Its name was
    // copied into a string because another setlocale call may overwrite the text the first one
    // returned.
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(ToInt16, RoundsTiesToEven)
{
    EXPECT_EQ(ToInt16(21.5), 22);
    EXPECT_EQ(ToInt16(22.5), 22);
    EXPECT_EQ(ToInt16(-21.5), -22);
    // Negative ties go through floor as well: -22.5 has floor -23 and fraction 0.5, and since -23
    // is odd it moves up to -22. For -21.5 the floor -22 is already even and stays.
    EXPECT_EQ(ToInt16(-22.5), -22);
    EXPECT_EQ(ToInt16(21.4999), 21);
    EXPECT_EQ(ToInt16(21.5001), 22);
    EXPECT_EQ(ToInt16(-0.4), 0);
    EXPECT_EQ(ToInt16(32767.4), 32767);
    EXPECT_EQ(ToInt16(-32768.5), -32768); // the tie goes to the even end
    // Passes the first interval check, as 32767.5 < 32768, and fails the second: 32767 is odd, so
    // the tie goes to 32768. In the same way -32768.6 gets as far as -32769.
    EXPECT_THROW(ToInt16(32767.5), OverflowError);
    EXPECT_THROW(ToInt16(-32768.6), OverflowError);
    EXPECT_THROW(ToInt16(40000), OverflowError);
    EXPECT_THROW(ToInt16(1e300), OverflowError);
    EXPECT_THROW(ToInt16(NAN), OverflowError);
}

TEST(NumberText, WritesSignPositionAndAtMost15Digits)
{
    EXPECT_EQ(NumberText(-255.5), "-255.5");
    EXPECT_EQ(NumberText(171.5), " 171.5");
    EXPECT_EQ(NumberText(0.5), " .5");
    EXPECT_EQ(NumberText(-0.5), "-.5");
    // The zero is dropped only in front of a point, so a lone "0" keeps it.
    EXPECT_EQ(NumberText(0), " 0");
    EXPECT_EQ(NumberText(12.5), " 12.5");
    EXPECT_EQ(NumberText(-730425.5), "-730425.5");
    EXPECT_EQ(NumberText(11236209.5), " 11236209.5");
    EXPECT_EQ(NumberText(1.0 / 3), " .333333333333333");
    EXPECT_EQ(NumberText(100), " 100");
    EXPECT_EQ(NumberText(1e15), " 1E+15");
}

TEST(TwoDigits, KeepsTheLastTwoCharacters)
{
    EXPECT_EQ(TwoDigits(7), "07");
    EXPECT_EQ(TwoDigits(0), "00");
    EXPECT_EQ(TwoDigits(19), "19");
    EXPECT_EQ(TwoDigits(124), "24");
    // The cut is made on characters, not on the value: "00-1" ends in "-1", but "00-52" ends in
    // "52" and loses its sign.
    EXPECT_EQ(TwoDigits(-1), "-1");
    EXPECT_EQ(TwoDigits(-52), "52");
}

struct TimeCase
{
    double hours;
    const char *expected;
};

void PrintTo(const TimeCase &c, std::ostream *os)
{
    *os << c.hours << " h";
}

class LocalTimeTextTest : public testing::TestWithParam<TimeCase>
{
};

TEST_P(LocalTimeTextTest, TruncatesToTheStartedMinute)
{
    EXPECT_EQ(LocalTimeText(GetParam().hours), GetParam().expected) << GetParam().hours;
}

// 59.999 minutes must stay 59, as nothing is rounded up. For -0.001 both hours and minutes
// truncate to zero, so the minus sign has to come from the time itself.
INSTANTIATE_TEST_SUITE_P(
        Times, LocalTimeTextTest,
        testing::Values(TimeCase { 4.1256, "04:07" }, TimeCase { 19.8479, "19:50" },
                        TimeCase { 0, "00:00" }, TimeCase { 59.0 / 60 + 0.999 / 60, "00:59" },
                        TimeCase { 23.9999, "23:59" }, TimeCase { 24.75, "24:45" },
                        TimeCase { 99.99, "99:59" }, TimeCase { 124.5, "124:30" },
                        // below 0 the sign is kept and the hours are not padded
                        TimeCase { -(1 + 52.5 / 60), "-1:52" }, TimeCase { -0.5, "-0:30" },
                        TimeCase { -10.5, "-10:30" }, TimeCase { -0.001, "-0:00" },
                        TimeCase { INFINITY, "--:--" }, TimeCase { NAN, "--:--" }));

TEST(LocalTimeText, WritesEveryDigitOfHugeHours)
{
    // A time-zone text like "1e300" must not pass through a fixed-size integer.
    const std::string text = LocalTimeText(1e300);
    // 1e300 has 301 digits, and ":00" adds 3. The digits after the first are not all zeros because
    // the text gives the exact value of the nearest double.
    EXPECT_EQ(text.size(), 301u + 3);
    EXPECT_EQ(text.substr(0, 20), "10000000000000000525");
    EXPECT_EQ(text.substr(text.size() - 3), ":00");
    EXPECT_EQ(LocalTimeText(-1e300).substr(0, 3), "-10");
}

} // namespace
