/*
 * Runs Calculate, TypedDayNumber and LocalClockOf without a window and checks what they write,
 * return or throw. Cases list only the texts that differ from the opening ones; FakeFields
 * supplies the rest, such as the date 21 April 1999. Calculate writes the day number, reads place,
 * altitude and time zone, then writes one result, and goes through this for sunrise before sunset.
 * What the boxes must still hold after an error follows from that order. The date cases call
 * TypedDayNumber alone, and the clock cases pass hours directly.
 */
#include "calculate.h"
#include "fake_fields.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>

using namespace Form1Logic;
using Module1::OverflowError;

namespace {

// One press of Calculate: the texts typed before it and the three texts it must leave behind.
struct CalculateCase
{
    const char *what;
    // Replaces the opening texts of the fields named here; {} presses with the opening texts as
    // they are.
    std::map<Field, std::string> typed;
    // The exact text, including the leading blank of a positive number (" 171.5") and the dropped
    // zero of "-.5".
    const char *dayNumber;
    const char *sunrise;
    const char *sunset;
};

// gtest prints the parameter through this overload, found by argument-dependent lookup, so a
// failure names the case instead of dumping its contents.
void PrintTo(const CalculateCase &c, std::ostream *os)
{
    *os << c.what;
}

class CalculateTest : public testing::TestWithParam<CalculateCase>
{
};

TEST_P(CalculateTest, WritesDayNumberAndLocalTimes)
{
    const CalculateCase &c = GetParam();
    FakeFields fields(c.typed);
    Calculate(fields);
    // Compared as text, not as a number, because Calculate reads this box back and computes both
    // events from what it says.
    EXPECT_EQ(fields.texts[Field::txtDJ2000], c.dayNumber);
    EXPECT_EQ(fields.texts[Field::txtResult], c.sunrise);
    EXPECT_EQ(fields.texts[Field::txtResult1], c.sunset);
}

INSTANTIATE_TEST_SUITE_P(
        Presses, CalculateTest,
        testing::Values(CalculateCase { "defaults", {}, "-255.5", "04:07", "19:50" },
                        CalculateCase { "an hour east of UT",
                                        { { Field::txtTzone, "1" } },
                                        "-255.5",
                                        "05:07",
                                        "20:50" },
                        CalculateCase { "altitude -0.833",
                                        { { Field::txtAlt, "-0.833" } },
                                        "-255.5",
                                        "04:50",
                                        "19:07" },
                        CalculateCase { "midsummer 2000",
                                        { { Field::txtYear, "2000" },
                                          { Field::txtMonth, "6" },
                                          { Field::txtAlt, "-0.833" } },
                                        " 171.5",
                                        "03:38",
                                        "20:24" },
                        CalculateCase { "past midnight, not brought back into 0..24",
                                        { { Field::txtYear, "2000" },
                                          { Field::txtMonth, "6" },
                                          { Field::txtAlt, "-0.833" },
                                          { Field::txtLon, "-20" },
                                          { Field::txtTzone, "3" } },
                                        " 171.5",
                                        "07:58",
                                        "24:45" },
                        CalculateCase { "before midnight",
                                        { { Field::txtTzone, "-6" } },
                                        "-255.5",
                                        "-1:52",
                                        "13:50" },
                        CalculateCase { "less than an hour before midnight",
                                        { { Field::txtTzone, "-4.6" } },
                                        "-255.5",
                                        "-0:28",
                                        "15:14" },
                        CalculateCase { "ten hours or more before midnight",
                                        { { Field::txtTzone, "-14.6" } },
                                        "-255.5",
                                        "-10:28",
                                        "05:14" },
                        CalculateCase { "a hundred hours or more",
                                        { { Field::txtTzone, "100" } },
                                        "-255.5",
                                        "104:07",
                                        "119:50" },
                        CalculateCase { "day 21.5 rounds to even",
                                        { { Field::txtDay, "21.5" } },
                                        "-254.5",
                                        "04:05",
                                        "19:52" },
                        CalculateCase { "day 22.5 rounds to even",
                                        { { Field::txtDay, "22.5" } },
                                        "-254.5",
                                        "04:05",
                                        "19:52" },
                        CalculateCase { "empty place is the equator at longitude 0",
                                        { { Field::txtLat, "" }, { Field::txtLon, "" } },
                                        "-255.5",
                                        "05:30",
                                        "18:26" },
                        CalculateCase { "texts that are no numbers read as 0",
                                        { { Field::txtLat, "north" }, { Field::txtLon, "x1" } },
                                        "-255.5",
                                        "05:30",
                                        "18:26" },
                        CalculateCase { "month 13 is January of the next year",
                                        { { Field::txtMonth, "13" }, { Field::txtDay, "1" } },
                                        "-.5",
                                        "07:21",
                                        "16:44" },
                        CalculateCase { "sunset one pass after crossing 0:00 UT",
                                        { { Field::txtDay, "16" },
                                          { Field::txtMonth, "12" },
                                          { Field::txtYear, "2025" },
                                          { Field::txtLat, "46.6" },
                                          { Field::txtLon, "-116.72339" },
                                          { Field::txtTzone, "1.016" },
                                          { Field::txtAlt, "-0.833" } },
                                        " 9480.5",
                                        "16:26",
                                        "01:00" },
                        CalculateCase { "a typed day number is replaced",
                                        { { Field::txtDJ2000, "9999" } },
                                        "-255.5",
                                        "04:07",
                                        "19:50" }),
        CaseName<CalculateCase>);

// One press that must fail: where it stops, what the error carries, and how far the writing had
// got.
struct OverflowCase
{
    const char *what;
    std::map<Field, std::string> typed;
    // Number is a text beyond a double's range and Int16 a date part that does not fit 16 bits;
    // the other steps used here come from the date arithmetic.
    OverflowError::Step step;
    std::optional<Field> field; // the field read, or none for a date step
    int value; // of a date step
    // Shows how far the run got: a date error comes before the day number is written, an error in
    // place, altitude or time zone after it.
    const char *dayNumberAfter; // "" when nothing was written
};

void PrintTo(const OverflowCase &c, std::ostream *os)
{
    *os << c.what;
}

class CalculateOverflowTest : public testing::TestWithParam<OverflowCase>
{
};

// Checks three things for each failure: the step, the field or value blamed, and the boxes left
// behind.
TEST_P(CalculateOverflowTest, StopsWhereItOverflowsAndSaysWhat)
{
    const OverflowCase &c = GetParam();
    FakeFields fields(c.typed);
    // Marks both results beforehand, so that a write to either of them before the throw would
    // show.
    fields.texts[Field::txtResult] = "old rise";
    fields.texts[Field::txtResult1] = "old set";
    try {
        Calculate(fields);
        // FAIL returns from the test body, so the checks after the try block run only when an
        // error was caught.
        FAIL() << "no OverflowError";
    } catch (const OverflowError &e) {
        EXPECT_EQ(e.step(), c.step);
        // Errors met while reading a field are the derived type and carry the field and its text;
        // a date step throws the base type. The catch takes a reference, so the derived part is
        // still there to be found.
        const auto *read = dynamic_cast<const FieldOverflowError *>(&e);
        // Both sides are optional, so a field error where a date step was expected fails here, and
        // the reverse too.
        EXPECT_EQ(read ? std::optional(read->field()) : std::nullopt, c.field);
        if (read) {
            // The error must hold the whole text as typed, not the number made from it. Every case
            // that expects a field also types it; an error naming some other field could make at()
            // throw, which gtest reports as a failure.
            EXPECT_EQ(read->text(), c.typed.at(read->field()));
        } else {
            // Only a date step has its value compared; for a field the table's 0 is a filler.
            EXPECT_EQ(e.value(), c.value);
        }
    }
    // With "" expected, the box must still have its empty opening text.
    EXPECT_EQ(fields.texts[Field::txtDJ2000], c.dayNumberAfter);
    // The time zone is read after the event is computed but before the result is written, so even
    // the last possible field error leaves both results alone.
    EXPECT_EQ(fields.texts[Field::txtResult], "old rise");
    EXPECT_EQ(fields.texts[Field::txtResult1], "old set");
}

// All three date texts are read as numbers before one is narrowed to 16 bits, so a Number error in
// a date part wins over an Int16 error in another. Narrowing rounds first: -32768.6 becomes
// -32769, one below the range. Forty nines are a finite double, so that paste fails at Int16 and
// not at Number. February counts from the year before, which for -32768 would be -32769; month
// 32767 fails because its successor does not fit.
INSTANTIATE_TEST_SUITE_P(
        Texts, CalculateOverflowTest,
        testing::Values(OverflowCase { "year beyond 16 bits",
                                       { { Field::txtYear, "40000" } },
                                       OverflowError::Step::Int16,
                                       Field::txtYear,
                                       0,
                                       "" },
                        OverflowCase { "day rounded below 16 bits",
                                       { { Field::txtDay, "-32768.6" } },
                                       OverflowError::Step::Int16,
                                       Field::txtDay,
                                       0,
                                       "" },
                        OverflowCase { "month beyond a double",
                                       { { Field::txtMonth, "1e999999999999" } },
                                       OverflowError::Step::Number,
                                       Field::txtMonth,
                                       0,
                                       "" },
                        OverflowCase { "month + 1",
                                       { { Field::txtMonth, "32767" } },
                                       OverflowError::Step::MonthAfter,
                                       std::nullopt,
                                       32767,
                                       "" },
                        OverflowCase { "February of the first year",
                                       { { Field::txtYear, "-32768" }, { Field::txtMonth, "2" } },
                                       OverflowError::Step::YearBefore,
                                       std::nullopt,
                                       -32768,
                                       "" },
                        OverflowCase { "a long paste",
                                       { { Field::txtYear, std::string(40, '9') } },
                                       OverflowError::Step::Int16,
                                       Field::txtYear,
                                       0,
                                       "" },
                        // the day number is written before the place is read
                        OverflowCase { "latitude",
                                       { { Field::txtLat, "1e400" } },
                                       OverflowError::Step::Number,
                                       Field::txtLat,
                                       0,
                                       "-255.5" },
                        OverflowCase { "altitude",
                                       { { Field::txtAlt, "-1e400" } },
                                       OverflowError::Step::Number,
                                       Field::txtAlt,
                                       0,
                                       "-255.5" },
                        OverflowCase { "time zone",
                                       { { Field::txtTzone, "9e999" } },
                                       OverflowError::Step::Number,
                                       Field::txtTzone,
                                       0,
                                       "-255.5" }),
        CaseName<OverflowCase>);

// The clock time and day of a local time, the started minute on either side
// of 0.
TEST(LocalClockOf, IsTheStartedMinuteAndItsDay)
{
    struct Case
    {
        double hours;
        int hour, minute;
        // A double because the day count can exceed an int, as the 4166666666 of the 1e11 h case
        // does.
        double days;
    };
    // For -1.874 h the whole part is -1 and -0.874 * 60 = -52.44 floors to -53, so the time is
    // minute -113. Dividing by 1440 and flooring gives day -1, and -113 + 1440 = 1327 minutes is
    // 22:07. For -24.5 h, minute -1470 floors to day -2, leaving 1410 minutes, or 23:30.
    const Case cases[] = {
        { 4.1256, 4, 7, 0 },    { -1.874, 22, 7, -1 }, // shown "-1:52": 22:07:32 the day before
        { -0.001, 23, 59, -1 }, // shown "-0:00"
        { 24.75, 0, 45, 1 },    { 23.999, 23, 59, 0 }, { 0, 0, 0, 0 },
        { 48.5, 0, 30, 2 },     { -24.5, 23, 30, -2 }, { 1e11, 16, 0, 4166666666 },
    };
    for (const Case &c : cases) {
        const std::optional<LocalClock> clock = LocalClockOf(c.hours);
        // Must be an assertion that stops the test, since the lines below dereference the
        // optional. The hours are streamed because the loop gives no other hint of which case
        // failed.
        ASSERT_TRUE(clock) << c.hours;
        EXPECT_EQ(clock->hour, c.hour) << c.hours;
        EXPECT_EQ(clock->minute, c.minute) << c.hours;
        EXPECT_EQ(clock->days, c.days) << c.hours;
    }
    // The limit itself is already refused, on both sides of 0. NAN has to be tried too: it
    // compares false with everything, so it is refused only because the function negates its "less
    // than" test.
    for (const double beyond : { 1e12, -1e12, 1e300, double(NAN), double(INFINITY) })
        EXPECT_FALSE(LocalClockOf(beyond)) << beyond;
}

// What the help of Day, Month and Year says, tried.
struct DateCase
{
    const char *what;
    std::map<Field, std::string> typed;
    // Counted from noon on 1 January 2000, so 0:00 UT of a date ends in .5.
    double dayNumber; // of the date as typed
    // Empty means no second check, not the opening date, although an empty map passed to
    // FakeFields would give that date. "month 4.5 is April" needs no second spelling: its expected
    // -255.5 is already the number of the opening date.
    std::map<Field, std::string> sameAs; // another way to type it, or none
};

void PrintTo(const DateCase &c, std::ostream *os)
{
    *os << c.what;
}

class DateHelpTest : public testing::TestWithParam<DateCase>
{
};

TEST_P(DateHelpTest, HoldsWhenTried)
{
    const DateCase &c = GetParam();
    // Exact equality is right here: these are whole days plus a half, which a double holds without
    // error at this size.
    EXPECT_EQ(TypedDayNumber(FakeFields(c.typed)), c.dayNumber);
    if (!c.sameAs.empty()) {
        EXPECT_EQ(TypedDayNumber(FakeFields(c.sameAs)), c.dayNumber);
    }
}

// Halves round to the even neighbour, so 20.5 goes down to 20 while 21.5 goes up to 22. Days and
// months outside the calendar carry over: 31 April counts on to 1 May, -245.5, ten days after the
// opening date's -255.5. Day 0 of March 2000 gives 29 February, which is 31 + 28 days after 1
// January's -0.5, so 58.5. The cases for year 0 and below pin the numbers the function returns,
// and the last two sit at the low end of the 16-bit years.
INSTANTIATE_TEST_SUITE_P(
        Help, DateHelpTest,
        testing::Values(DateCase { "day 20.5 is day 20",
                                   { { Field::txtDay, "20.5" } },
                                   -256.5,
                                   { { Field::txtDay, "20" } } },
                        DateCase { "day 21.5 is day 22",
                                   { { Field::txtDay, "21.5" } },
                                   -254.5,
                                   { { Field::txtDay, "22" } } },
                        DateCase {
                                "month 4.5 is April", { { Field::txtMonth, "4.5" } }, -255.5, {} },
                        DateCase { "year 1998.5 is 1998",
                                   { { Field::txtYear, "1998.5" } },
                                   -620.5,
                                   { { Field::txtYear, "1998" } } },
                        DateCase { "day 31 of April is 1 May",
                                   { { Field::txtDay, "31" } },
                                   -245.5,
                                   { { Field::txtDay, "1" }, { Field::txtMonth, "5" } } },
                        DateCase { "day 0 is the last day of the month before",
                                   { { Field::txtDay, "0" },
                                     { Field::txtMonth, "3" },
                                     { Field::txtYear, "2000" } },
                                   58.5,
                                   { { Field::txtDay, "29" },
                                     { Field::txtMonth, "2" },
                                     { Field::txtYear, "2000" } } },
                        DateCase { "month 13 is January of the next year",
                                   { { Field::txtDay, "1" },
                                     { Field::txtMonth, "13" },
                                     { Field::txtYear, "1999" } },
                                   -0.5,
                                   { { Field::txtDay, "1" },
                                     { Field::txtMonth, "1" },
                                     { Field::txtYear, "2000" } } },
                        DateCase { "month 0 is December of the year before",
                                   { { Field::txtDay, "31" },
                                     { Field::txtMonth, "0" },
                                     { Field::txtYear, "2000" } },
                                   -1.5,
                                   { { Field::txtDay, "31" },
                                     { Field::txtMonth, "12" },
                                     { Field::txtYear, "1999" } } },
                        // the proleptic Gregorian count of each date is in the comment
                        DateCase { "1 March of year 0, proleptic",
                                   { { Field::txtDay, "1" },
                                     { Field::txtMonth, "3" },
                                     { Field::txtYear, "0" } },
                                   -730425.5,
                                   {} },
                        DateCase { "1 January of year 0, a day late", // -730485.5
                                   { { Field::txtDay, "1" },
                                     { Field::txtMonth, "1" },
                                     { Field::txtYear, "0" } },
                                   -730484.5,
                                   {} },
                        DateCase { "March of a year that is no leap year, a day late", // -730791.5
                                   { { Field::txtDay, "1" },
                                     { Field::txtMonth, "3" },
                                     { Field::txtYear, "-1" } },
                                   -730790.5,
                                   {} },
                        DateCase { "March of a leap year, proleptic",
                                   { { Field::txtDay, "1" },
                                     { Field::txtMonth, "3" },
                                     { Field::txtYear, "-4" } },
                                   -731886.5,
                                   {} },
                        DateCase { "February after a leap year's March, proleptic",
                                   { { Field::txtDay, "28" },
                                     { Field::txtMonth, "2" },
                                     { Field::txtYear, "-3" } },
                                   -731522.5,
                                   {} },
                        DateCase { "February before a leap year's March, a day late", // -731888.5
                                   { { Field::txtDay, "28" },
                                     { Field::txtMonth, "2" },
                                     { Field::txtYear, "-4" } },
                                   -731887.5,
                                   {} },
                        DateCase { "January of -32767, the earliest January",
                                   { { Field::txtDay, "1" },
                                     { Field::txtMonth, "1" },
                                     { Field::txtYear, "-32767" } },
                                   -12698385.5,
                                   {} },
                        DateCase { "March of -32768",
                                   { { Field::txtDay, "1" },
                                     { Field::txtMonth, "3" },
                                     { Field::txtYear, "-32768" } },
                                   -12698691.5,
                                   {} }),
        CaseName<DateCase>);

// Repeats dates from the Calculate cases, so the day number shown by one and returned by the other
// cannot drift apart. Here it is compared as a number: -0.5, where the box shows "-.5".
TEST(TypedDayNumber, ReadsTheDateAsCalculateDoes)
{
    EXPECT_EQ(TypedDayNumber(FakeFields()), -255.5);
    EXPECT_EQ(TypedDayNumber(FakeFields({ { Field::txtMonth, "13" }, { Field::txtDay, "1" } })),
              -0.5);
    // The error thrown is a FieldOverflowError; EXPECT_THROW accepts it because it derives from
    // OverflowError.
    EXPECT_THROW(TypedDayNumber(FakeFields({ { Field::txtYear, "40000" } })), OverflowError);
}

TEST(Calculate, SunriseStaysWhenOnlyTheSecondRunCouldFail)
{
    // Both runs read the same texts, so a failure always comes in the first.
    FakeFields fields;
    // The first press succeeds and fills all three written boxes, so the failed press after it has
    // real results to leave in place.
    Calculate(fields);
    fields.texts[Field::txtYear] = "40000";
    // The year is refused while the day number is still being worked out, before the first write
    // of the run.
    EXPECT_THROW(Calculate(fields), OverflowError);
    // The three boxes still agree with each other, but belong to the date before the year was
    // changed.
    EXPECT_EQ(fields.texts[Field::txtDJ2000], "-255.5");
    EXPECT_EQ(fields.texts[Field::txtResult], "04:07");
    EXPECT_EQ(fields.texts[Field::txtResult1], "19:50");
}

// No upper limit applies to the shown hours, unlike in LocalClockOf, so a zone of 1e300 h has to
// come out in full digits.
TEST(Calculate, HugeTimeZoneStillGivesATime)
{
    FakeFields fields;
    fields.texts[Field::txtTzone] = "1e300";
    Calculate(fields);
    // 1e300 has 301 digits, and ":00" adds 3 characters. The hours of the event itself vanish in
    // the addition, being far below the precision of a double of this size.
    EXPECT_EQ(fields.texts[Field::txtResult].size(), 301u + 3);
    // Takes the last three characters; a double this large has no fraction, so the minutes must be
    // 00.
    EXPECT_EQ(fields.texts[Field::txtResult1].substr(fields.texts[Field::txtResult1].size() - 3),
              ":00");
}

} // namespace
