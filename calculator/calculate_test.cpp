#include "calculate.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace Form1Logic;
using Module1::OverflowError;

namespace {

// The window's fields as a map, starting from the window's initial texts.
class FakeFields : public Fields
{
public:
    std::map<Field, std::string> texts;

    // The initial texts with some replaced, as a user would have typed them.
    explicit FakeFields(const std::map<Field, std::string> &typed = {})
    {
        for (const FieldInfo &info : kFields)
            texts[info.field] = info.initialText;
        for (const auto &[field, text] : typed)
            texts[field] = text;
    }

    std::string text(Field field) const override { return texts.at(field); }
    void setText(Field field, const std::string &text) override { texts[field] = text; }
};

struct CalculateCase
{
    const char *what;
    std::map<Field, std::string> typed;
    const char *dayNumber;
    const char *sunrise;
    const char *sunset;
};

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

struct OverflowCase
{
    std::map<Field, std::string> typed;
    const char *message;
    const char *dayNumberAfter; // "" when nothing was written
};

void PrintTo(const OverflowCase &c, std::ostream *os)
{
    *os << c.message;
}

class CalculateOverflowTest : public testing::TestWithParam<OverflowCase>
{
};

TEST_P(CalculateOverflowTest, StopsWhereItOverflowsAndSaysWhat)
{
    const OverflowCase &c = GetParam();
    FakeFields fields(c.typed);
    fields.texts[Field::txtResult] = "old rise";
    fields.texts[Field::txtResult1] = "old set";
    try {
        Calculate(fields);
        FAIL() << "no OverflowError";
    } catch (const OverflowError &e) {
        EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_EQ(fields.texts[Field::txtDJ2000], c.dayNumberAfter);
    EXPECT_EQ(fields.texts[Field::txtResult], "old rise");
    EXPECT_EQ(fields.texts[Field::txtResult1], "old set");
}

INSTANTIATE_TEST_SUITE_P(
        Texts, CalculateOverflowTest,
        testing::Values(
                OverflowCase { { { Field::txtYear, "40000" } },
                               "Year \"40000\" is outside -32768 to 32767.",
                               "" },
                OverflowCase { { { Field::txtDay, "-32768.6" } },
                               "Day \"-32768.6\" is outside -32768 to 32767.",
                               "" },
                OverflowCase { { { Field::txtMonth, "1e999999999999" } },
                               "Month \"1e999999999999\" is beyond the largest number, about "
                               "1.8E+308.",
                               "" },
                OverflowCase { { { Field::txtMonth, "32767" } },
                               "Month 32767 is too large: month + 1 must stay within -32768 to "
                               "32767.",
                               "" },
                OverflowCase { { { Field::txtYear, "-32768" }, { Field::txtMonth, "2" } },
                               "January and February of year -32768 count in the year before, "
                               "which is outside -32768 to 32767.",
                               "" },
                OverflowCase { { { Field::txtYear, std::string(40, '9') } },
                               "Year \"999999999999999999999999...\" is outside -32768 to 32767.",
                               "" },
                // the day number is written before the place is read
                OverflowCase { { { Field::txtLat, "1e400" } },
                               "Lat \"1e400\" is beyond the largest number, about 1.8E+308.",
                               "-255.5" },
                OverflowCase { { { Field::txtAlt, "-1e400" } },
                               "Alt \"-1e400\" is beyond the largest number, about 1.8E+308.",
                               "-255.5" },
                OverflowCase { { { Field::txtTzone, "9e999" } },
                               "TZone \"9e999\" is beyond the largest number, about 1.8E+308.",
                               "-255.5" }));

struct NoteCase
{
    const char *what;
    std::map<Field, std::string> typed;
    const char *sunrise, *sunriseNote;
    const char *sunset, *sunsetNote;
};

void PrintTo(const NoteCase &c, std::ostream *os)
{
    *os << c.what;
}

class EventNoteTest : public testing::TestWithParam<NoteCase>
{
};

TEST_P(EventNoteTest, ExplainsPolarDaysAndOtherDays)
{
    const NoteCase &c = GetParam();
    FakeFields fields(c.typed);
    const Report report = Calculate(fields);
    EXPECT_EQ(fields.texts[Field::txtResult], c.sunrise);
    EXPECT_EQ(EventNote(report.sunrise, true), c.sunriseNote);
    EXPECT_EQ(fields.texts[Field::txtResult1], c.sunset);
    EXPECT_EQ(EventNote(report.sunset, false), c.sunsetNote);
}

const std::map<Field, std::string> kMidsummerAt70 = { { Field::txtYear, "2000" },
                                                      { Field::txtMonth, "6" },
                                                      { Field::txtLat, "70" },
                                                      { Field::txtAlt, "-0.833" } };

std::map<Field, std::string> With(std::map<Field, std::string> texts, Field field,
                                  const std::string &text)
{
    texts[field] = text;
    return texts;
}

INSTANTIATE_TEST_SUITE_P(
        Cases, EventNoteTest,
        testing::Values(
                NoteCase { "an ordinary day", {}, "04:07", "", "19:50", "" },
                NoteCase { "midnight sun", kMidsummerAt70, "00:01",
                           "The Sun stays above -0.833\u00B0 all day: no sunrise. The time shown "
                           "is the Sun's lowest point.",
                           "00:01",
                           "The Sun stays above -0.833\u00B0 all day: no sunset. The time shown "
                           "is the Sun's lowest point." },
                NoteCase { "polar night", With(kMidsummerAt70, Field::txtMonth, "12"), "11:57",
                           "The Sun stays below -0.833\u00B0 all day: no sunrise. The time shown "
                           "is local noon.",
                           "11:57",
                           "The Sun stays below -0.833\u00B0 all day: no sunset. The time shown "
                           "is local noon." },
                NoteCase { "polar night, altitude as read",
                           With(With(With(kMidsummerAt70, Field::txtMonth, "12"), Field::txtAlt,
                                     " -6.85 deg"),
                                Field::txtLat, "80"),
                           "11:57",
                           "The Sun stays below -6.85\u00B0 all day: no sunrise. The time shown "
                           "is local noon.",
                           "11:57",
                           "The Sun stays below -6.85\u00B0 all day: no sunset. The time shown is "
                           "local noon." },
                // -1.8744 h is 22:07:32 the day before: the started minute is
                // the one below the time, not the shown minutes counted back
                NoteCase { "the previous day",
                           { { Field::txtTzone, "-6" } },
                           "-1:52",
                           "22:07 on the previous day",
                           "13:50",
                           "" },
                NoteCase { "less than a minute before midnight",
                           { { Field::txtTzone, "-4.126" } },
                           "-0:00",
                           "23:59 on the previous day",
                           "15:43",
                           "" },
                NoteCase { "the next day",
                           { { Field::txtYear, "2000" },
                             { Field::txtMonth, "6" },
                             { Field::txtAlt, "-0.833" },
                             { Field::txtLon, "-20" },
                             { Field::txtTzone, "3" } },
                           "07:58",
                           "",
                           "24:45",
                           "00:45 on the next day" },
                NoteCase { "days later",
                           { { Field::txtTzone, "100" } },
                           "104:07",
                           "08:07, 4 days later",
                           "119:50",
                           "23:50, 4 days later" },
                NoteCase { "days earlier",
                           { { Field::txtTzone, "-30" } },
                           "-25:52",
                           "22:07, 2 days earlier",
                           "-10:09",
                           "13:50 on the previous day" },
                NoteCase { "midnight sun on the previous day",
                           With(kMidsummerAt70, Field::txtTzone, "-1"), "-0:58",
                           "The Sun stays above -0.833\u00B0 all day: no sunrise. The time shown "
                           "is the Sun's lowest point.\n23:01 on the previous day",
                           "-0:58",
                           "The Sun stays above -0.833\u00B0 all day: no sunset. The time shown "
                           "is the Sun's lowest point.\n23:01 on the previous day" },
                NoteCase { "no day count for an absurd offset",
                           { { Field::txtTzone, "1e20" } },
                           "100000000000000000000:00",
                           "",
                           "100000000000000000000:00",
                           "" }),
        CaseName<NoteCase>);

struct DayLengthCase
{
    const char *what;
    std::map<Field, std::string> typed;
    const char *note;
};

void PrintTo(const DayLengthCase &c, std::ostream *os)
{
    *os << c.what;
}

class DayLengthTest : public testing::TestWithParam<DayLengthCase>
{
};

TEST_P(DayLengthTest, GivesTheDayThatEndsWithTheSunsetShown)
{
    FakeFields fields(GetParam().typed);
    EXPECT_EQ(DayLengthNote(Calculate(fields)), GetParam().note);
}

// Where the sunset comes first in its UT date, the day it ends began with the
// sunrise of the date before, not with the sunrise shown (which begins the
// next day); sunset minus sunrise brought into a day mixes two days.
INSTANTIATE_TEST_SUITE_P(
        Cases, DayLengthTest,
        testing::Values(DayLengthCase { "defaults", {}, "Day length 15 h 43 min at -6.85\u00B0" },
                        DayLengthCase { "sunrise and sunset",
                                        { { Field::txtAlt, "-0.833" } },
                                        "Day length 14 h 16 min at -0.833\u00B0" },
                        DayLengthCase { "the time zone does not count",
                                        { { Field::txtAlt, "-0.833" }, { Field::txtTzone, "-6" } },
                                        "Day length 14 h 16 min at -0.833\u00B0" },
                        // sunrise late in the UT day, sunset early in it
                        DayLengthCase { "near the date line",
                                        { { Field::txtAlt, "-0.833" }, { Field::txtLon, "179" } },
                                        "Day length 14 h 14 min at -0.833\u00B0" },
                        // sunset minus sunrise would be 12 h 8 min
                        DayLengthCase { "Tokyo at the equinox",
                                        { { Field::txtDay, "20" },
                                          { Field::txtMonth, "3" },
                                          { Field::txtYear, "2025" },
                                          { Field::txtLat, "35.68" },
                                          { Field::txtLon, "139.69" },
                                          { Field::txtTzone, "9" },
                                          { Field::txtAlt, "-0.833" } },
                                        "Day length 12 h 7 min at -0.833\u00B0" },
                        // 17 h 21 min mixed; the day that begins with the
                        // sunrise shown is 17 h 17 min
                        DayLengthCase { "near the polar circle, west",
                                        { { Field::txtDay, "13" },
                                          { Field::txtMonth, "8" },
                                          { Field::txtYear, "1913" },
                                          { Field::txtLat, "66.2969" },
                                          { Field::txtLon, "-60.2692" },
                                          { Field::txtAlt, "-0.833" } },
                                        "Day length 17 h 25 min at -0.833\u00B0" },
                        // the first sunset after the midnight sun: no sunrise
                        // began its day
                        DayLengthCase { "midnight sun the day before",
                                        { { Field::txtDay, "1" },
                                          { Field::txtMonth, "7" },
                                          { Field::txtYear, "2024" },
                                          { Field::txtLat, "66.1" },
                                          { Field::txtLon, "-150" },
                                          { Field::txtAlt, "-0.833" } },
                                        "" },
                        DayLengthCase { "midnight sun", kMidsummerAt70, "" },
                        DayLengthCase { "polar night", With(kMidsummerAt70, Field::txtMonth, "12"),
                                        "" }),
        CaseName<DayLengthCase>);

TEST(ResultHelp, NotesThenDayLengthThenWhatTheBoxIs)
{
    FakeFields previousDay({ { Field::txtTzone, "-6" } });
    const Report report = Calculate(previousDay);
    EXPECT_EQ(ResultHelp(report, Field::txtResult),
              "22:07 on the previous day\nDay length 15 h 43 min at -6.85\u00B0\n"
                      + std::string(Info(Field::txtResult).help));
    EXPECT_EQ(ResultHelp(report, Field::txtResult1),
              "Day length 15 h 43 min at -6.85\u00B0\n"
                      + std::string(Info(Field::txtResult1).help));

    FakeFields midnightSun(kMidsummerAt70);
    EXPECT_EQ(ResultHelp(Calculate(midnightSun), Field::txtResult1),
              "The Sun stays above -0.833\u00B0 all day: no sunset. The time shown is the Sun's "
              "lowest point.\n"
                      + std::string(Info(Field::txtResult1).help));
}

struct AnnouncementCase
{
    const char *what;
    std::map<Field, std::string> typed;
    const char *text, *details;
};

void PrintTo(const AnnouncementCase &c, std::ostream *os)
{
    *os << c.what;
}

class ResultsAnnouncementTest : public testing::TestWithParam<AnnouncementCase>
{
};

// Each event is said with its own notes; where it is no real event, "none"
// and why come before the time.
TEST_P(ResultsAnnouncementTest, SaysEachEventWithItsNotes)
{
    FakeFields fields(GetParam().typed);
    const Announcement said = ResultsAnnouncement(Calculate(fields), fields);
    EXPECT_EQ(said.text, GetParam().text);
    EXPECT_EQ(said.details, GetParam().details);
}

INSTANTIATE_TEST_SUITE_P(
        Cases, ResultsAnnouncementTest,
        testing::Values(
                AnnouncementCase {
                        "ordinary day",
                        {},
                        "Sunrise is at approximately 04:07. Sunset is at approximately 19:50.",
                        "Day length 15 h 43 min at -6.85\u00B0." },
                AnnouncementCase { "sunset on the next day",
                                   { { Field::txtYear, "2000" },
                                     { Field::txtMonth, "6" },
                                     { Field::txtAlt, "-0.833" },
                                     { Field::txtLon, "-20" },
                                     { Field::txtTzone, "3" } },
                                   "Sunrise is at approximately 07:58. Sunset is at approximately "
                                   "24:45, 00:45 on the next day.",
                                   "Day length 16 h 46 min at -0.833\u00B0." },
                AnnouncementCase { "midnight sun", kMidsummerAt70,
                                   "Sunrise: none, the Sun stays above -0.833\u00B0 all day; its "
                                   "lowest point at 00:01. Sunset: none, the Sun stays above "
                                   "-0.833\u00B0 all day; its lowest point at 00:01.",
                                   "" },
                AnnouncementCase { "polar night", With(kMidsummerAt70, Field::txtMonth, "12"),
                                   "Sunrise: none, the Sun stays below -0.833\u00B0 all day; "
                                   "local noon at 11:57. Sunset: none, the Sun stays below "
                                   "-0.833\u00B0 all day; local noon at 11:57.",
                                   "" },
                AnnouncementCase { "midnight sun on the next day",
                                   With(kMidsummerAt70, Field::txtTzone, "24"),
                                   "Sunrise: none, the Sun stays above -0.833\u00B0 all day; its "
                                   "lowest point at 24:01, 00:01 on the next day. Sunset: none, "
                                   "the Sun stays above -0.833\u00B0 all day; its lowest point at "
                                   "24:01, 00:01 on the next day.",
                                   "" }),
        CaseName<AnnouncementCase>);

TEST(OverflowMessage, SaysWhenTheResultsShownAreOld)
{
    const OverflowError error("Year \"40000\" is outside -32768 to 32767.");
    EXPECT_EQ(OverflowMessage(error, FakeFields()), error.what()); // nothing shown yet
    FakeFields calculated;
    Calculate(calculated);
    EXPECT_EQ(OverflowMessage(error, calculated),
              std::string(error.what())
                      + "\nThe sunrise and sunset shown are from the previous Calculate, not "
                        "from these texts.");
}

// What the help of Day, Month and Year says, tried.
struct DateCase
{
    const char *what;
    std::map<Field, std::string> typed;
    double dayNumber; // of the date as typed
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
    EXPECT_EQ(TypedDayNumber(FakeFields(c.typed)), c.dayNumber);
    if (!c.sameAs.empty()) {
        EXPECT_EQ(TypedDayNumber(FakeFields(c.sameAs)), c.dayNumber);
    }
}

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

TEST(TypedDayNumber, ReadsTheDateAsCalculateDoes)
{
    EXPECT_EQ(TypedDayNumber(FakeFields()), -255.5);
    EXPECT_EQ(TypedDayNumber(FakeFields({ { Field::txtMonth, "13" }, { Field::txtDay, "1" } })),
              -0.5);
    EXPECT_THROW(TypedDayNumber(FakeFields({ { Field::txtYear, "40000" } })), OverflowError);
}

TEST(Calculate, SunriseStaysWhenOnlyTheSecondRunCouldFail)
{
    // Both runs read the same texts, so a failure always comes in the first.
    FakeFields fields;
    Calculate(fields);
    fields.texts[Field::txtYear] = "40000";
    EXPECT_THROW(Calculate(fields), OverflowError);
    EXPECT_EQ(fields.texts[Field::txtDJ2000], "-255.5");
    EXPECT_EQ(fields.texts[Field::txtResult], "04:07");
    EXPECT_EQ(fields.texts[Field::txtResult1], "19:50");
}

TEST(Calculate, HugeTimeZoneStillGivesATime)
{
    FakeFields fields;
    fields.texts[Field::txtTzone] = "1e300";
    Calculate(fields);
    EXPECT_EQ(fields.texts[Field::txtResult].size(), 301u + 3);
    EXPECT_EQ(fields.texts[Field::txtResult1].substr(fields.texts[Field::txtResult1].size() - 3),
              ":00");
}

} // namespace
