/*
 * Checks the Calculate command and the sentences built from its results, with a map of texts
 * standing in for the window. A case lists just the texts that differ from the window's initial
 * ones; FakeFields merges the two, Calculate reads and rewrites that map, and the test compares
 * the written texts or passes the returned Report on to the functions that word notes, help and
 * announcements. Most expectations therefore depend on the initial texts in kFields, and changing
 * one of those shifts the numbers in many tables. Expected strings are compared character by
 * character, spaces and line breaks included.
 */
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
    // Public so that a test can plant a text before a run and look at it afterwards without going
    // through the Fields interface.
    std::map<Field, std::string> texts;

    // The initial texts with some replaced, as a user would have typed them.
    explicit FakeFields(const std::map<Field, std::string> &typed = {})
    {
        for (const FieldInfo &info : kFields)
            texts[info.field] = info.initialText;
        // Applied after the initial texts, so a typed text wins over the initial one for the same
        // field.
        for (const auto &[field, text] : typed)
            texts[field] = text;
    }

    // at() is needed in a const method, since operator[] may insert. It throws std::out_of_range
    // for a field that has no entry, so a field absent from both kFields and the typed texts shows
    // up as an exception and does not pass as empty.
    std::string text(Field field) const override { return texts.at(field); }
    void setText(Field field, const std::string &text) override { texts[field] = text; }
};

// One press of Calculate: the texts typed over the initial ones, and the three texts expected
// afterwards. The expected values are texts and not numbers, so the formatting is tested along
// with the arithmetic.
struct CalculateCase
{
    const char *what;
    std::map<Field, std::string> typed;
    // In the format of NumberText: a positive number has a space where the minus sign would stand
    // (" 171.5"), and a fraction has no zero before its point ("-.5").
    const char *dayNumber;
    const char *sunrise;
    const char *sunset;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CalculateCase. Without it, a failure would print the case as raw bytes.
void PrintTo(const CalculateCase &c, std::ostream *os)
{
    *os << c.what;
}

class CalculateTest : public testing::TestWithParam<CalculateCase>
{
};

// The fields are looked at after both runs, so the day number compared is the one the sunset run
// wrote last.
TEST_P(CalculateTest, WritesDayNumberAndLocalTimes)
{
    const CalculateCase &c = GetParam();
    FakeFields fields(c.typed);
    Calculate(fields);
    EXPECT_EQ(fields.texts[Field::txtDJ2000], c.dayNumber);
    EXPECT_EQ(fields.texts[Field::txtResult], c.sunrise);
    EXPECT_EQ(fields.texts[Field::txtResult1], c.sunset);
}

// The initial date is 21 April 1999: 1 January 2000 at 0h is -0.5, and 255 days earlier is -255.5.
// Times are cut to the minute towards zero, so a sunrise a little after 04:07 becomes -1:52 in
// zone -6, not -1:53. Days 21.5 and 22.5 both round to 22, hence their equal results. In the case
// near 0:00 UT, the zone of 1.016 hours is 1 h 0.96 min, so a sunset shown as 01:00 lies within a
// minute of 0:00 UT.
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

// One text, or a pair of them, that makes Calculate throw, with the exact message and the state
// the day number is left in.
struct OverflowCase
{
    std::map<Field, std::string> typed;
    const char *message;
    // Tells how far the run came: the date steps fail before the day number is written, while
    // latitude, altitude and time zone are read after it.
    const char *dayNumberAfter; // "" when nothing was written
};

// This struct has no description of its own, so the expected message identifies the case in a
// failure.
void PrintTo(const OverflowCase &c, std::ostream *os)
{
    *os << c.message;
}

class CalculateOverflowTest : public testing::TestWithParam<OverflowCase>
{
};

// The two result fields get marker texts that no calculation could produce, so a write to either
// would show. They must survive even a failing time zone, the last text read, because
// CalculateEvent reads it before it writes the result.
TEST_P(CalculateOverflowTest, StopsWhereItOverflowsAndSaysWhat)
{
    const OverflowCase &c = GetParam();
    FakeFields fields(c.typed);
    fields.texts[Field::txtResult] = "old rise";
    fields.texts[Field::txtResult1] = "old set";
    try {
        Calculate(fields);
        // FAIL() returns from the test, so the checks after the catch run only when the exception
        // was thrown.
        FAIL() << "no OverflowError";
    } catch (const OverflowError &e) {
        // The conversion to std::string makes this a comparison of characters; two plain char
        // pointers would be compared by address.
        EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_EQ(fields.texts[Field::txtDJ2000], c.dayNumberAfter);
    EXPECT_EQ(fields.texts[Field::txtResult], "old rise");
    EXPECT_EQ(fields.texts[Field::txtResult1], "old set");
}

// The cases fail at different stages. 1e999999999999 is already too large for a double, while
// 40000 is a good double but too large for 16 bits. -32768.6 rounds to -32769, one below the
// range. Month 32767 fits, but month + 1 does not; February of year -32768 would count in year
// -32769. Forty nines are quoted as the first 24 and three dots. No name generator is given, so
// GoogleTest numbers the cases from 0, and inserting one renumbers those after it.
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

// Pairs each time with its note, because the note explains the time as shown. An empty note means
// that the time needs no explanation.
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

// The texts come from the fields and the notes from the Report of the same run, which ties the two
// together: a note that disagreed with the time beside it would fail here.
TEST_P(EventNoteTest, ExplainsPolarDaysAndOtherDays)
{
    const NoteCase &c = GetParam();
    FakeFields fields(c.typed);
    const Report report = Calculate(fields);
    EXPECT_EQ(fields.texts[Field::txtResult], c.sunrise);
    // EventReport does not record which event it belongs to, so the caller passes true for sunrise
    // and false for sunset; it decides between "no sunrise" and "no sunset" in the note.
    EXPECT_EQ(EventNote(report.sunrise, true), c.sunriseNote);
    EXPECT_EQ(fields.texts[Field::txtResult1], c.sunset);
    EXPECT_EQ(EventNote(report.sunset, false), c.sunsetNote);
}

// The day is not set, so it stays at the initial 21. At latitude 70 the Sun does not set on that
// June day, and with the month changed to 12 the same place has polar night; several tables below
// build on this.
const std::map<Field, std::string> kMidsummerAt70 = { { Field::txtYear, "2000" },
                                                      { Field::txtMonth, "6" },
                                                      { Field::txtLat, "70" },
                                                      { Field::txtAlt, "-0.833" } };

// Takes the map by value, so the shared base stays as it is and the changed copy is returned.
// Calls can be nested to replace several texts.
std::map<Field, std::string> With(std::map<Field, std::string> texts, Field field,
                                  const std::string &text)
{
    texts[field] = text;
    return texts;
}

// The clock time follows from the time as shown: 24:00 - 1:52 = 22:08 on the previous day, 48:00 -
// 25:52 = 22:08 two days earlier, and 104:07 - 4 x 24:00 = 08:07 four days later. One day off is
// worded "previous" or "next", more are counted. Where a polar note and a day note both apply, the
// polar one comes first. " -6.85 deg" is quoted as -6.85, the number read from the text. At 1e20
// hours, neighbouring doubles are 16384 apart, so the sunrise hour vanishes in the sum and no day
// is named.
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
                NoteCase { "the previous day",
                           { { Field::txtTzone, "-6" } },
                           "-1:52",
                           "22:08 on the previous day",
                           "13:50",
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
                           "22:08, 2 days earlier",
                           "-10:09",
                           "13:51 on the previous day" },
                NoteCase { "midnight sun on the previous day",
                           With(kMidsummerAt70, Field::txtTzone, "-1"), "-0:58",
                           "The Sun stays above -0.833\u00B0 all day: no sunrise. The time shown "
                           "is the Sun's lowest point.\n23:02 on the previous day",
                           "-0:58",
                           "The Sun stays above -0.833\u00B0 all day: no sunset. The time shown "
                           "is the Sun's lowest point.\n23:02 on the previous day" },
                NoteCase { "no day count for an absurd offset",
                           { { Field::txtTzone, "1e20" } },
                           "100000000000000000000:00",
                           "",
                           "100000000000000000000:00",
                           "" }),
        CaseName<NoteCase>);

// One set of typed texts and the day length sentence they lead to, empty where the Sun does not
// cross the altitude.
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

// The note is made from the Report alone, so it can use the hours as they were before being cut to
// the minute.
TEST_P(DayLengthTest, GivesTheTimeFromSunriseToSunset)
{
    FakeFields fields(GetParam().typed);
    EXPECT_EQ(DayLengthNote(Calculate(fields)), GetParam().note);
}

// The length does not come from the texts shown: 04:50 to 19:07 would be 14 h 17 min, but the
// seconds cut from both times make it 14 h 16 min. A time zone moves both events alike and cancels
// out. At longitude 179, where sunset has the smaller UT hour, plain subtraction would give about
// -9 h 44 min; a whole day has to be added to reach 14 h 16 min.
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
                                        "Day length 14 h 16 min at -0.833\u00B0" },
                        DayLengthCase { "midnight sun", kMidsummerAt70, "" },
                        DayLengthCase { "polar night", With(kMidsummerAt70, Field::txtMonth, "12"),
                                        "" }),
        CaseName<DayLengthCase>);

// Checks the order of the parts and that an absent part leaves no blank line behind.
TEST(ResultHelp, NotesThenDayLengthThenWhatTheBoxIs)
{
    FakeFields previousDay({ { Field::txtTzone, "-6" } });
    const Report report = Calculate(previousDay);
    EXPECT_EQ(ResultHelp(report, Field::txtResult),
              "22:08 on the previous day\nDay length 15 h 43 min at -6.85\u00B0\n"
                      + std::string(Info(Field::txtResult).help));
    // With zone -6 the sunset is at 13:50 on the day itself, so its help starts directly with the
    // day length, although the sunrise of the same Report has a note.
    EXPECT_EQ(ResultHelp(report, Field::txtResult1),
              "Day length 15 h 43 min at -6.85\u00B0\n"
                      + std::string(Info(Field::txtResult1).help));

    // The opposite gap: there is a note but no day length, so the box's own help follows the note
    // at once.
    FakeFields midnightSun(kMidsummerAt70);
    EXPECT_EQ(ResultHelp(Calculate(midnightSun), Field::txtResult1),
              "The Sun stays above -0.833\u00B0 all day: no sunset. The time shown is the Sun's "
              "lowest point.\n"
                      + std::string(Info(Field::txtResult1).help));
}

// What is spoken after a Calculate, in two parts: text has both events with their notes, details
// has the day length, or nothing when there is none.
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
    // The Report and the fields passed on belong to the same run, so the spoken times match the
    // notes spoken with them.
    FakeFields fields(GetParam().typed);
    const Announcement said = ResultsAnnouncement(Calculate(fields), fields);
    EXPECT_EQ(said.text, GetParam().text);
    EXPECT_EQ(said.details, GetParam().details);
}

// In speech the parts are joined into sentences, where the help text puts them on lines of their
// own: the day note follows its time after a comma, and the day length ends with a full stop. For
// a polar day the caption "Sunrise is at approximately" gives way to "Sunrise: none", so that the
// time is not heard as a real sunrise. Zone 24 moves the lowest point from 00:01 to 24:01, which
// adds the day note to the polar wording.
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

// The same error is worded twice, against fields that have no results yet and against fields that
// have some. The added line thus depends on what the fields show and not on the error, which is
// why it can be built by hand here.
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

// Comparing doubles for equality is sound here, since halves such as -255.5 are exact in binary.
// Month 13 of the initial year 1999 counts as January 2000, so its day 1 gives -0.5, the same
// number that the table above has as "-.5". A year out of range throws, as it does in Calculate.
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
    // A first, successful run provides the results that the failing one must leave alone. The year
    // is checked before the day number is written, so that keeps its old text too.
    Calculate(fields);
    fields.texts[Field::txtYear] = "40000";
    EXPECT_THROW(Calculate(fields), OverflowError);
    EXPECT_EQ(fields.texts[Field::txtDJ2000], "-255.5");
    EXPECT_EQ(fields.texts[Field::txtResult], "04:07");
    EXPECT_EQ(fields.texts[Field::txtResult1], "19:50");
}

// A time zone is not limited in range, so the hour can have hundreds of digits and must still be
// written out in full.
TEST(Calculate, HugeTimeZoneStillGivesATime)
{
    FakeFields fields;
    fields.texts[Field::txtTzone] = "1e300";
    Calculate(fields);
    // 1e300 has 301 digits before the point, and ":00" adds 3 characters. The minutes are 00
    // because a double of that size has no fraction, and adding the few hours of the event does
    // not change it.
    EXPECT_EQ(fields.texts[Field::txtResult].size(), 301u + 3);
    EXPECT_EQ(fields.texts[Field::txtResult1].substr(fields.texts[Field::txtResult1].size() - 3),
              ":00");
}

} // namespace
