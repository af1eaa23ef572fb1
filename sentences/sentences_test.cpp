// The sentences, from tables of facts: what each library below gives, and what
// the window shows or speaks of it.
#include "altitude_lines.h"
#include "control_help.h"
#include "fake_fields.h"
#include "messages.h"
#include "place_lines.h"
#include "result_notes.h"
#include "writing.h"
#include "zone_help.h"

#include "case_name.h"
#include "module1.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace Form1Logic;
using namespace Sentences;
using Form1Logic::ZoneFactKind;
using Module1::OverflowError;
using Zones::CivilDate;
using Zones::Season;
using Zones::ZoneFault;

namespace {

std::string S(const QString &text)
{
    return text.toStdString();
}

// Whether every line of text is at most kLineWidth characters, or a single
// word; the failing line where not.
testing::AssertionResult LinesFit(const QString &text)
{
    // The split is at line feeds only, the one kind of break the wrapping puts in. A line over the
    // limit counts as a failure only if it holds a blank, because a blank is a place where it
    // could have been broken; a long path or number alone on its line has none and passes.
    for (const QString &line : text.split(u'\n'))
        if (Columns(line) > kLineWidth && line.contains(u' '))
            return testing::AssertionFailure() << "too long: " << S(line);
    return testing::AssertionSuccess();
}

// One text, the width to wrap it to, and the exact result. The width counts columns and not bytes:
// the accented letters of the table take one column and its Chinese characters two.
struct WrapCase
{
    const char *what;
    const char *text;
    int width;
    const char *wrapped;
};

// GoogleTest finds this overload through the namespace of its argument, so it must stay in the
// same namespace as the struct. Without it a failing case would be printed as the raw bytes of the
// struct. The PrintTo functions of the other case types below serve the same end.
void PrintTo(const WrapCase &c, std::ostream *os)
{
    *os << c.what;
}

// An empty fixture that ties TEST_P to INSTANTIATE_TEST_SUITE_P by its name; the case arrives
// through GetParam(). The other empty fixtures in this namespace work the same way, one for each
// table of cases.
class WrappedTest : public testing::TestWithParam<WrapCase>
{
};

// Checks the wrapping in three ways: against the exact text, against the general rule for widths,
// and by wrapping its own result again. The last two hold for any text, so a new row is checked by
// them even if its expected text was written down wrongly.
TEST_P(WrappedTest, BreaksAtBlanksNearTheWidth)
{
    const WrapCase &c = GetParam();
    const QString wrapped = Wrapped(QString::fromUtf8(c.text), c.width);
    EXPECT_EQ(S(wrapped), c.wrapped);
    for (const QString &line : wrapped.split(u'\n'))
        EXPECT_TRUE(Columns(line) <= c.width || !line.contains(u' ')) << S(line);
    // Wrapping must accept its own output unchanged: a line feed it put in counts as a line feed
    // of the text the second time, and no line that fits is broken again or joined with the next.
    EXPECT_EQ(Wrapped(wrapped, c.width), wrapped); // once is enough
}

INSTANTIATE_TEST_SUITE_P(
        Texts, WrappedTest,
        testing::Values(
                WrapCase { "short", "Ends the program.", 60, "Ends the program." },
                WrapCase { "exactly the width", "aaaa bbbb", 9, "aaaa bbbb" },
                WrapCase { "one over", "aaaa bbbbb", 9, "aaaa\nbbbbb" },
                WrapCase { "filled greedily", "a b c d e f g", 5, "a b c\nd e f\ng" },
                WrapCase { "a long word alone", "ab abcdefghij cd", 5, "ab\nabcdefghij\ncd" },
                WrapCase { "line feeds stay", "a b\nc d e", 3, "a b\nc d\ne" },
                WrapCase { "empty lines stay", "a\n\nb", 3, "a\n\nb" },
                WrapCase { "blanks at a break dropped", "aaa   bbb ", 4, "aaa\nbbb" },
                WrapCase { "characters, not bytes", "\u00E9\u00E9\u00E9 \u00E9\u00E9", 6,
                           "\u00E9\u00E9\u00E9 \u00E9\u00E9" },
                WrapCase { "empty", "", 60, "" },
                // Chinese: two columns a character, a break between any two, never
                // before a full stop or inside a number
                WrapCase { "CJK by characters", "\u65E5\u51FA\u65E5\u843D\u65F6\u95F4", 8,
                           "\u65E5\u51FA\u65E5\u843D\n\u65F6\u95F4" },
                WrapCase { "CJK not before a full stop", "\u65E5\u51FA\u65E5\u843D\u3002", 8,
                           "\u65E5\u51FA\u65E5\n\u843D\u3002" },
                WrapCase { "CJK never inside a number", "\u5728-0.833\u5EA6", 6,
                           "\u5728-0.833\n\u5EA6" },
                WrapCase { "CJK and blanks", "\u65E5\u51FA 04:07 \u65E5\u843D", 10,
                           "\u65E5\u51FA 04:07\n\u65E5\u843D" },
                WrapCase { "hyphens in words stay", "Time-zone offset", 10, "Time-zone\noffset" }),
        CaseName<WrapCase>);

// Every help the window shows as a tooltip, wrapped, with nothing lost.
TEST(Wrapped, EveryTooltipFits)
{
    // The two buttons have help functions of their own and are not in kFields, so they are put in
    // by hand before the loop adds the help of the fields.
    std::vector<QString> tooltips { CalculateHelp(), ExitHelp() };
    for (const FieldInfo &info : kFields)
        tooltips.push_back(FieldHelp(info.field));
    // Inputs chosen to bring out the notes that depend on the result: the defaults; a sunrise on
    // the previous day; a midnight sun whose times are about 1e10 hours, for very long numbers;
    // and a polar night at latitude 80. A new kind of note in ResultHelp needs an input here that
    // makes it appear, or its wrapped form is not checked.
    for (const std::map<Field, std::string> &typed :
         std::vector<std::map<Field, std::string>> { {},
                                                     { { Field::txtTzone, "-6" } },
                                                     { { Field::txtYear, "2000" },
                                                       { Field::txtMonth, "6" },
                                                       { Field::txtLat, "70" },
                                                       { Field::txtTzone, "1e10" } },
                                                     { { Field::txtYear, "2000" },
                                                       { Field::txtMonth, "12" },
                                                       { Field::txtLat, "80" } } }) {
        FakeFields fields(typed);
        // Calculate reads the typed texts from fields, with the defaults of FakeFields where the
        // map has none, and writes the two result boxes back into them. The Report it returns is
        // what the note functions work from.
        const Report report = Calculate(fields);
        tooltips.push_back(ResultHelp(report, Field::txtResult));
        tooltips.push_back(ResultHelp(report, Field::txtResult1));
    }
    // The second argument is a day number counted from noon on 1 January 2000: -255.5 is 21 April
    // 1999 at 0 h. The zone has a long name, which makes a long line to wrap.
    tooltips.push_back(TzoneHelp({ "America/Argentina/Buenos_Aires", "" }, -255.5));
    // With no day number and a place given, the help includes the long sentence that TZone was
    // given today's offset, which is the reason for this call.
    tooltips.push_back(TzoneHelp({ "Asia/Kolkata", "Kolkata" }, std::nullopt));
    for (const QString &help : tooltips) {
        // Called without a width, so the default applies, the one LinesFit is to hold it to.
        const QString tooltip = Wrapped(help);
        EXPECT_TRUE(LinesFit(tooltip));
        // nothing lost: the same words and lines apart from the breaks
        EXPECT_EQ(S(QString(tooltip).replace(u'\n', u' ')), S(QString(help).replace(u'\n', u' ')));
    }
    // These two lines test the checker itself, since a LinesFit that accepted everything would
    // make the loop above pass too. 100 letters stand alone on their line and are accepted; 30
    // letters, a blank and 30 letters make 61 columns that could have been broken, and are
    // refused.
    EXPECT_TRUE(LinesFit(Wrapped(QString(100, u'x') + " a b")));
    EXPECT_FALSE(LinesFit(QString(30, u'x') + ' ' + QString(30, u'y')));
}

// Guards against a field added to kFields without a help, and against one help given to two
// controls, as happens when a case is copied and its text not changed.
TEST(FieldHelp, EveryControlHasItsOwn)
{
    std::set<QString> seen { CalculateHelp(), ExitHelp() };
    for (const FieldInfo &info : kFields) {
        const QString help = FieldHelp(info.field);
        EXPECT_FALSE(help.isEmpty()) << info.objectName;
        // insert() gives false in its second member if the same text is already there; the object
        // name tells which field repeats an earlier help.
        EXPECT_TRUE(seen.insert(help).second) << info.objectName;
    }
    // One text for each entry of kFields and two for the buttons. It also fails if the two button
    // helps are equal to each other, which the insertions in the loop would not notice.
    EXPECT_EQ(seen.size(), std::size(kFields) + 2);
}

// What is typed, and for each of the two results the text of its box and the note that goes with
// it. The box text is part of the case because the note explains exactly that text: "00:45 on the
// next day" has a meaning only beside "24:45".
struct NoteCase
{
    const char *what;
    // Only the fields that differ from the defaults. With an empty map the date is 21 April 1999,
    // the altitude -6.85 and TZone 0, as the expected texts of the tests below show.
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

// Checks box and note together, from one calculation. The box texts are read from fields after
// Calculate has written them, while the notes are made from the report, so the test also shows
// that both speak of the same time.
TEST_P(EventNoteTest, ExplainsPolarDaysAndOtherDays)
{
    const NoteCase &c = GetParam();
    FakeFields fields(c.typed);
    const Report report = Calculate(fields);
    EXPECT_EQ(fields.texts[Field::txtResult], c.sunrise);
    EXPECT_EQ(S(EventNote(report.sunrise, true)), c.sunriseNote);
    EXPECT_EQ(fields.texts[Field::txtResult1], c.sunset);
    EXPECT_EQ(S(EventNote(report.sunset, false)), c.sunsetNote);
}

// Day, longitude and TZone are left at their defaults, which makes the date 21 June 2000. Several
// tables start from this map and change one field with With(), so a change here shifts the
// expected times of all of them.
const std::map<Field, std::string> kMidsummerAt70 = { { Field::txtYear, "2000" },
                                                      { Field::txtMonth, "6" },
                                                      { Field::txtLat, "70" },
                                                      { Field::txtAlt, "-0.833" } };

// Takes the map by value and changes the copy, so the shared constant stays as it is and calls can
// be nested to change several fields. A field already in the map is overwritten:
// With(kMidsummerAt70, Field::txtMonth, "12") turns June into December.
std::map<Field, std::string> With(std::map<Field, std::string> texts, Field field,
                                  const std::string &text)
{
    texts[field] = text;
    return texts;
}

// The sunrise of the default day is at 4.1256 h. TZone -4.126 makes it -0.0004 h, shown as "-0:00"
// and still 23:59 of the day before. TZone 100 makes it 104:07; 4 days are 96 h, which leaves
// 08:07, 4 days later. TZone -30 makes it -25.8744 h; adding 2 days gives 22.1256 h, so 22:07, 2
// days earlier. At 1e20 hours the note is empty, for no count of days is given at that size.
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

// The typed fields and the whole line expected; the line carries the altitude too, since the
// length depends on it.
struct DayLengthCase
{
    const char *what;
    std::map<Field, std::string> typed;
    // Empty where there is no length to give: under a midnight sun, in a polar night, and for a
    // sunset whose day no sunrise began.
    const char *note;
};

void PrintTo(const DayLengthCase &c, std::ostream *os)
{
    *os << c.what;
}

class DayLengthTest : public testing::TestWithParam<DayLengthCase>
{
};

// The length is not the difference of the two times shown. At -0.833 the boxes' minutes 04:50 and
// 19:07 differ by 14 h 17 min, but the note says 14 h 16 min, because it truncates the exact
// length once, where each time shown has lost its own seconds. By default, where sunrise comes
// first in the UT day, 19:50 less 04:07 gives the 15 h 43 min directly.
TEST_P(DayLengthTest, GivesTheDayThatEndsWithTheSunsetShown)
{
    FakeFields fields(GetParam().typed);
    EXPECT_EQ(S(DayLengthNote(Calculate(fields))), GetParam().note);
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

// Fixes the order of the lines in a result box's help, with the help of the box itself last. Lines
// with nothing to say are left out altogether and leave no empty line, which comparing whole texts
// shows.
TEST(ResultHelp, NotesThenAltitudeThenDayLengthThenWhatTheBoxIs)
{
    // With TZone -6 the sunrise shown is -1:52, which falls on 20 April. The typed date, 21 April,
    // therefore has another sunrise of its own, that of the UT date 22 April at 22:05, and the
    // line about it appears. The event at -0.833 moves the same way: 04:50 less 6 h is 22:50 on 20
    // April.
    FakeFields previousDay({ { Field::txtTzone, "-6" } });
    const Report report = Calculate(previousDay);
    EXPECT_EQ(S(ResultHelp(report, Field::txtResult)),
              "22:07 on the previous day\nOn 21 April 1999, the date typed, sunrise is at 22:05 "
              "(the model's sunrise for the UT date 22 April 1999).\nAt -6.85\u00B0: the Sun's "
              "centre "
              "6.85\u00B0 below the horizon, rising.\nSunrise at -0.833\u00B0 for the date typed: "
              "22:50 on 20 April 1999.\nDay length 15 h 43 min at -6.85\u00B0\n"
                      + S(FieldHelp(Field::txtResult)));
    // The sunset, 13:50, lies on the typed date, so neither the note on the day nor the one on the
    // typed date's own event is there, and the help begins with the altitude. The day length is
    // one fact of the report and stands in both boxes.
    EXPECT_EQ(S(ResultHelp(report, Field::txtResult1)),
              "At -6.85\u00B0: the Sun's centre 6.85\u00B0 below the horizon, setting.\nSunset at "
              "-0.833\u00B0 for the date typed: 13:07 on 21 April 1999.\nDay length 15 h 43 min at "
              "-6.85\u00B0\n"
                      + S(FieldHelp(Field::txtResult1)));

    // At an altitude of -0.833 the line comparing with the event at -0.833 drops out, and under a
    // midnight sun the day length does too; the line with the nearest real sunsets takes its place
    // after the event's note.
    FakeFields midnightSun(kMidsummerAt70);
    EXPECT_EQ(S(ResultHelp(Calculate(midnightSun), Field::txtResult1)),
              "The Sun stays above -0.833\u00B0 all day: no sunset. The time shown is the Sun's "
              "lowest point.\nThe next sunset at -0.833\u00B0 is on 28 July 2000, 23:16; the "
              "previous "
              "one was on 15 May 2000, 23:39.\nAt -0.833\u00B0: sunset, the Sun's upper edge on "
              "the horizon.\n"
                      + S(FieldHelp(Field::txtResult1)));
}

// The typed fields and the two parts of an announcement, kept apart as in Announcement: text has
// what must be heard first, details what may follow.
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
    // fields must outlive the call and be the same object Calculate wrote to: ResultsAnnouncement
    // takes it by reference, and Calculate has returned before it starts, so the result boxes are
    // already filled when it runs.
    FakeFields fields(GetParam().typed);
    const Announcement said = ResultsAnnouncement(Calculate(fields), fields);
    EXPECT_EQ(S(said.text), GetParam().text);
    EXPECT_EQ(S(said.details), GetParam().details);
}

// In the second case sunset is at 24:45, thus 00:45 on 22 June, and the details name the sunset
// that does fall on the typed 21 June, at 00:44. The last case repeats the midnight sun with TZone
// 24: the clock times stay, while the dates of the next and previous events move one day on, from
// 28 to 29 July and from 16 to 17 May for the sunrise. Where the altitude is -0.833 already, the
// sentences on the events at -0.833 are left out.
INSTANTIATE_TEST_SUITE_P(
        Cases, ResultsAnnouncementTest,
        testing::Values(
                AnnouncementCase {
                        "ordinary day",
                        {},
                        "Sunrise is at approximately 04:07. Sunset is at approximately 19:50.",
                        "The times are for the Sun's centre 6.85\u00B0 below the horizon. "
                        "Sunrise at -0.833\u00B0 for the date typed: 04:50 on 21 April 1999. "
                        "Sunset at -0.833\u00B0 for the date typed: 19:07 on 21 April 1999. Day "
                        "length 15 h 43 min at -6.85\u00B0." },
                AnnouncementCase {
                        "sunset on the next day",
                        { { Field::txtYear, "2000" },
                          { Field::txtMonth, "6" },
                          { Field::txtAlt, "-0.833" },
                          { Field::txtLon, "-20" },
                          { Field::txtTzone, "3" } },
                        "Sunrise is at approximately 07:58. Sunset is at approximately "
                        "24:45, 00:45 on the next day.",
                        "The times are for -0.833\u00B0: sunrise and sunset. On 21 "
                        "June 2000, the date typed, sunset is at 00:44 (the model's "
                        "sunset for the UT date 20 June 2000). Day length 16 h 46 min at "
                        "-0.833\u00B0." },
                AnnouncementCase {
                        "midnight sun", kMidsummerAt70,
                        "Sunrise: none, the Sun stays above -0.833\u00B0 all day; its "
                        "lowest point at 00:01. Sunset: none, the Sun stays above "
                        "-0.833\u00B0 all day; its lowest point at 00:01.",
                        "The times are for -0.833\u00B0: sunrise and sunset. The next "
                        "sunrise at -0.833\u00B0 is on 28 July 2000, 00:41; the previous "
                        "one was on 16 May 2000, 00:11. The next sunset at "
                        "-0.833\u00B0 is on 28 July 2000, 23:16; the previous one was on "
                        "15 May 2000, 23:39." },
                AnnouncementCase {
                        "polar night", With(kMidsummerAt70, Field::txtMonth, "12"),
                        "Sunrise: none, the Sun stays below -0.833\u00B0 all day; "
                        "local noon at 11:57. Sunset: none, the Sun stays below "
                        "-0.833\u00B0 all day; local noon at 11:57.",
                        "The times are for -0.833\u00B0: sunrise and sunset. The next "
                        "sunrise at -0.833\u00B0 is on 17 January 2001, 11:39; the "
                        "previous one was on 24 November 2000, 11:14. The next sunset at "
                        "-0.833\u00B0 is on 17 January 2001, 12:41; the previous one was "
                        "on 24 November 2000, 12:17." },
                AnnouncementCase {
                        "midnight sun on the next day", With(kMidsummerAt70, Field::txtTzone, "24"),
                        "Sunrise: none, the Sun stays above -0.833\u00B0 all day; its "
                        "lowest point at 24:01, 00:01 on the next day. Sunset: none, "
                        "the Sun stays above -0.833\u00B0 all day; its lowest point at "
                        "24:01, 00:01 on the next day.",
                        "The times are for -0.833\u00B0: sunrise and sunset. On 21 "
                        "June 2000, the date typed, the Sun stays above -0.833\u00B0 "
                        "all day: no sunrise; its lowest point is at 00:01. On 21 June "
                        "2000, the date typed, the Sun stays above -0.833\u00B0 all "
                        "day: no sunset; its lowest point is at 00:01. The next "
                        "sunrise at -0.833\u00B0 is on 29 July 2000, 00:41; the previous "
                        "one was on 17 May 2000, 00:11. The next sunset at "
                        "-0.833\u00B0 is on 29 July 2000, 23:16; the previous one was on "
                        "16 May 2000, 23:39." }),
        CaseName<AnnouncementCase>);

// The day count of a time many days away, also beyond an int.
TEST(EventNote, CountsTheDays)
{
    // Negative hours count whole days downwards: -24.5 h lies in the second day before, and -24.5
    // + 48 is 23.5, so 23:30. 1e11 h are 4166666666 days and 16 h; -1e11 h are 4166666667 days
    // back and 8 h forward. Both counts are beyond the 2147483647 of a 32-bit int. At 1e12 h no
    // count is given and the note is empty.
    const std::pair<double, const char *> cases[] = {
        { 48.5, "00:30, 2 days later" },
        { -24.5, "23:30, 2 days earlier" },
        { 1e11, "16:00, 4166666666 days later" },
        { -1e11, "08:00, 4166666667 days earlier" },
        { 24 * 2147483646.0 + 1, "01:00, 2147483646 days later" },
        { 1e12, "" },
    };
    for (const auto &[hours, note] : cases) {
        // Built by hand, since the point is the hours alone. The kind is Crossing, so no sentence
        // about a Sun that stays up or down comes before the time, and the note is just the clock
        // time and its day.
        const EventReport event { 0, hours, Module1::SunEventKind::Crossing, -0.833 };
        EXPECT_EQ(S(EventNote(event, true)), note) << hours;
    }
}

// The message serves as the description of the case as well, so there is no separate name, and the
// instantiation below leaves GoogleTest to number the cases.
struct OverflowCase
{
    std::map<Field, std::string> typed;
    const char *message;
};

void PrintTo(const OverflowCase &c, std::ostream *os)
{
    *os << c.message;
}

class OverflowMessageTest : public testing::TestWithParam<OverflowCase>
{
};

// What did not fit, as Calculate meets it; nothing shown yet.
TEST_P(OverflowMessageTest, SaysWhatDidNotFit)
{
    // The overflow comes from a real calculation and is not made up, so the case also shows at
    // which step Calculate stops for this input, and which field and text the error carries.
    FakeFields fields(GetParam().typed);
    try {
        Calculate(fields);
        // Reached only if Calculate returns. FAIL records a fatal failure and leaves the test;
        // without it, an input that no longer overflows would let the test pass with nothing
        // checked.
        FAIL() << "no OverflowError";
    } catch (const OverflowError &e) {
        // Both result boxes are emptied, because a text in one of them adds the sentence about
        // results from the previous Calculate, which has its own test below.
        fields.texts[Field::txtResult] = fields.texts[Field::txtResult1] = "";
        EXPECT_EQ(S(OverflowMessage(e, fields)), GetParam().message);
    }
}

// The rows stand for different limits. "1e999999999999" does not even fit a double, and this is
// said instead of the 16-bit range. Month 32767 fits, but month + 1 does not. January and February
// count with the year before, and for year -32768 that would be -32769. Forty nines are cut to 24
// and "..."; with 23 nines and a character of two bytes, the cut falls at 23, since 24 would halve
// the character.
INSTANTIATE_TEST_SUITE_P(
        Texts, OverflowMessageTest,
        testing::Values(
                OverflowCase { { { Field::txtYear, "40000" } },
                               "Year \"40000\" is outside -32768 to 32767." },
                OverflowCase { { { Field::txtDay, "-32768.6" } },
                               "Day \"-32768.6\" is outside -32768 to 32767." },
                OverflowCase { { { Field::txtMonth, "1e999999999999" } },
                               "Month \"1e999999999999\" is beyond the largest number, about "
                               "1.8E+308." },
                OverflowCase { { { Field::txtMonth, "32767" } },
                               "Month 32767 is too large: month + 1 must stay within -32768 to "
                               "32767." },
                OverflowCase { { { Field::txtYear, "-32768" }, { Field::txtMonth, "2" } },
                               "January and February of year -32768 count in the year before, "
                               "which is outside -32768 to 32767." },
                OverflowCase { { { Field::txtYear, std::string(40, '9') } },
                               "Year \"999999999999999999999999...\" is outside -32768 to 32767." },
                // cut before a character of two bytes, not inside it
                OverflowCase { { { Field::txtYear, std::string(23, '9') + "\u00E9" } },
                               "Year \"99999999999999999999999...\" is outside -32768 to 32767." },
                OverflowCase { { { Field::txtLat, "1e400" } },
                               "Lat \"1e400\" is beyond the largest number, about 1.8E+308." },
                OverflowCase { { { Field::txtAlt, "-1e400" } },
                               "Alt \"-1e400\" is beyond the largest number, about 1.8E+308." },
                OverflowCase { { { Field::txtTzone, "9e999" } },
                               "TZone \"9e999\" is beyond the largest number, about 1.8E+308." },
                // a typed "%2" is not filled in
                OverflowCase { { { Field::txtYear, "99999 %2 %1" } },
                               "Year \"99999 %2 %1\" is outside -32768 to 32767." }));

// Covers errors made directly, without a field attached: the sentence then speaks of "the number",
// or for the Julian calendar of the year in the error. That limit by its numbers: 28052 + 4716 is
// 32768, one more than 32767, so 28051 is the last year that passes this step.
TEST(OverflowMessage, SaysTheStepsNoFieldNames)
{
    const std::pair<OverflowError, const char *> cases[] = {
        { OverflowError(OverflowError::Step::JulianYear, 28052),
          "Year 28052 is too late for the Julian calendar: year + 4716 must stay within -32768 "
          "to 32767." },
        { OverflowError(OverflowError::Step::Number),
          "The number is beyond the largest one, about 1.8E+308." },
        { OverflowError(OverflowError::Step::Int16), "The number is outside -32768 to 32767." },
    };
    for (const auto &[error, message] : cases)
        EXPECT_EQ(S(OverflowMessage(error, FakeFields())), message);
}

// The same error gives one line or two, depending on the result boxes: fresh fields give the bare
// message, fields after a successful Calculate add that the times shown are old. The order
// matters, as Calculate fills the boxes the second check relies on.
TEST(OverflowMessage, SaysWhenTheResultsShownAreOld)
{
    // An error that knows its field and the text typed there, which is how the message comes to
    // name Year and quote "40000".
    const FieldOverflowError error(OverflowError(OverflowError::Step::Int16), Field::txtYear,
                                   "40000");
    const std::string what = "Year \"40000\" is outside -32768 to 32767.";
    EXPECT_EQ(S(OverflowMessage(error, FakeFields())), what); // nothing shown yet
    FakeFields calculated;
    Calculate(calculated);
    EXPECT_EQ(S(OverflowMessage(error, calculated)),
              what
                      + "\nThe sunrise and sunset shown are from the previous Calculate, not from "
                        "what "
                        "the boxes hold now.");
}

// The day and the year are written without leading zeros, also for year 1. A month outside 1 to 12
// has no name and gives an empty text, so a caller that puts the date into a sentence must not
// pass one.
TEST(DateText, WritesTheMonthByName)
{
    EXPECT_EQ(S(DateText({ 1999, 4, 21 })), "21 April 1999");
    EXPECT_EQ(S(DateText({ 1, 1, 1 })), "1 January 1");
    EXPECT_EQ(S(DateText({ 9999, 12, 31 })), "31 December 9999");
    EXPECT_EQ(S(DateText({ 2000, 13, 1 })), "");
    EXPECT_EQ(S(DateText({ 2000, 0, 1 })), "");
}

// The minus sign belongs to the whole offset: -2670 s is 44 min 30 s west and is written
// "UT-0:44:30", with the sign kept although the hours are 0. Minutes appear if there are any, or
// if seconds follow them, as 3605 s shows with "UT+1:00:05"; otherwise the hours stand alone.
TEST(OffsetText, WritesHoursMinutesAndSeconds)
{
    const std::pair<int, const char *> cases[] = {
        { 0, "UT+0" },          { 7200, "UT+2" },     { -18000, "UT-5" },
        { 19800, "UT+5:30" },   { 20700, "UT+5:45" }, { -12600, "UT-3:30" },
        { 49500, "UT+13:45" },  { 50400, "UT+14" },   { -2670, "UT-0:44:30" },
        { 3605, "UT+1:00:05" },
    };
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(S(OffsetText(seconds)), text) << seconds;
}

// The facts of a zone's offset on a date.
Form1Logic::ZoneFacts On(Zones::CivilDate date, int offset, Season season,
                         ZoneFactKind kind = ZoneFactKind::OnTheDate)
{
    // ZoneFacts is filled by position, so the values here and in Unread must follow the order of
    // its members; a member added in the middle shifts them. The TZone text is derived from the
    // same offset, as for a real zone: 34200 s becomes "9.5" and -2670 s becomes "-0.7417".
    return { kind,           "", date, { offset, season }, 0, Form1Logic::TzoneText(offset), "",
             ZoneFault::None };
}

Form1Logic::ZoneFacts Unread(ZoneFactKind kind, ZoneFault fault, const char *file)
{
    // A zone that could not be used has no date, offset or TZone text, just the fault and the file
    // it concerns. The file stays empty where the fault lies in the zone's text and not in a file.
    return { kind, "", {}, {}, 0, "", file, fault };
}

// Facts go in and one line comes out, without reading any zone data, so these cases do not depend
// on the zones of the machine that runs them.
struct ZoneLineCase
{
    const char *what;
    // The zone, then the place it belongs to. An empty place means the zone of this computer, and
    // the sentence changes from "the time zone of Kolkata" to "this computer's time zone".
    Form1Logic::ZoneOwner owner;
    Form1Logic::ZoneFacts facts;
    const char *line;
};

void PrintTo(const ZoneLineCase &c, std::ostream *os)
{
    *os << c.what;
}

class ZoneLineTest : public testing::TestWithParam<ZoneLineCase>
{
};

TEST_P(ZoneLineTest, SaysWhoseZoneOnWhichDate)
{
    EXPECT_EQ(S(ZoneLine(GetParam().owner, GetParam().facts)), GetParam().line);
}

// The same kind of value for the two sorts of owner: kBerlin has no place and stands for this
// computer, kKolkata stands for a chosen place. Other tests below use them to get the two forms of
// the sentence.
const Form1Logic::ZoneOwner kBerlin { "Europe/Berlin", "" };
const Form1Logic::ZoneOwner kKolkata { "Asia/Kolkata", "Kolkata" };

// The season is named in brackets, except where the zone keeps one offset (Season::Only). A date
// out of range is explained for a place only; for this computer's zone the line is empty. A
// place's sentences about unusable data end by saying TZone was left as it was, which this
// computer's do not. Zone texts over 24 bytes are cut. In the last row the place's name contains
// %1 and %2: values filled in one after the other would replace these too.
INSTANTIATE_TEST_SUITE_P(
        Facts, ZoneLineTest,
        testing::Values(
                ZoneLineCase { "one offset all year",
                               { "Etc/UTC", "" },
                               On({ 1999, 4, 21 }, 0, Season::Only),
                               "On 21 April 1999 this computer's time zone, Etc/UTC, is UT+0: "
                               "TZone 0." },
                ZoneLineCase { "standard time", kBerlin,
                               On({ 1999, 12, 21 }, 3600, Season::Standard),
                               "On 21 December 1999 this computer's time zone, Europe/Berlin, is "
                               "UT+1 (standard time): TZone 1." },
                ZoneLineCase { "summer time", kBerlin, On({ 2000, 6, 21 }, 7200, Season::Summer),
                               "On 21 June 2000 this computer's time zone, Europe/Berlin, is UT+2 "
                               "(summer time): TZone 2." },
                ZoneLineCase { "clocks set back",
                               { "Europe/Dublin", "" },
                               On({ 2024, 1, 21 }, 0, Season::SetBack),
                               "On 21 January 2024 this computer's time zone, Europe/Dublin, is "
                               "UT+0 (clocks set back): TZone 0." },
                ZoneLineCase { "west, with minutes",
                               { "America/St_Johns", "" },
                               On({ 2024, 1, 21 }, -12600, Season::Standard),
                               "On 21 January 2024 this computer's time zone, America/St_Johns, is "
                               "UT-3:30 (standard time): TZone -3.5." },
                ZoneLineCase { "seconds of mean time",
                               { "Africa/Monrovia", "" },
                               On({ 1960, 1, 1 }, -2670, Season::Only),
                               "On 1 January 1960 this computer's time zone, Africa/Monrovia, is "
                               "UT-0:44:30: TZone -0.7417." },
                ZoneLineCase { "a place", kKolkata, On({ 2025, 7, 15 }, 19800, Season::Only),
                               "On 15 July 2025 the time zone of Kolkata, Asia/Kolkata, is "
                               "UT+5:30: TZone 5.5." },
                ZoneLineCase { "a place in standard time",
                               { "Australia/Adelaide", "Adelaide" },
                               On({ 2025, 7, 15 }, 34200, Season::Standard),
                               "On 15 July 2025 the time zone of Adelaide, Australia/Adelaide, is "
                               "UT+9:30 (standard time): TZone 9.5." },
                ZoneLineCase { "a place in summer time",
                               { "Australia/Adelaide", "Adelaide" },
                               On({ 2025, 1, 15 }, 37800, Season::Summer),
                               "On 15 January 2025 the time zone of Adelaide, Australia/Adelaide, "
                               "is UT+10:30 (summer time): TZone 10.5." },
                ZoneLineCase { "a place with clocks set back",
                               { "Europe/Dublin", "Dublin" },
                               On({ 2025, 1, 15 }, 0, Season::SetBack),
                               "On 15 January 2025 the time zone of Dublin, Europe/Dublin, is "
                               "UT+0 (clocks set back): TZone 0." },
                ZoneLineCase { "a date that does not fit", kKolkata,
                               On({ 2026, 12, 24 }, 19800, Season::Only, ZoneFactKind::TodayNoDate),
                               "The typed date is outside the years -32768 to 32767, so TZone was "
                               "given today's offset: "
                               "on 24 December 2026 the time zone of Kolkata, Asia/Kolkata, is "
                               "UT+5:30: TZone 5.5." },
                ZoneLineCase {
                        "this computer's zone is never today's", kBerlin,
                        On({ 2026, 12, 24 }, 3600, Season::Standard, ZoneFactKind::TodayNoDate),
                        "" },
                ZoneLineCase {
                        "before the records, this computer",
                        kBerlin,
                        { ZoneFactKind::BeforeRecords, "", {}, {}, 1893, "", "", ZoneFault::None },
                        "Before 1893, when the records of this computer's time zone, "
                        "Europe/Berlin, begin, clocks kept local mean time: the longitude "
                        "/ 15 of each place." },
                ZoneLineCase { "before the records, a place",
                               { "Australia/Sydney", "Sydney" },
                               { ZoneFactKind::BeforeRecords,
                                 "",
                                 {},
                                 {},
                                 1895,
                                 "10.0806",
                                 "",
                                 ZoneFault::None },
                               "Before 1895, when the records of the time zone of Sydney, "
                               "Australia/Sydney, begin, clocks kept local mean time: TZone is "
                               "the place's longitude / 15, 10.0806." },
                ZoneLineCase { "a folder as this computer's zone",
                               { "Europe", "" },
                               Unread(ZoneFactKind::NotUnderstood, ZoneFault::Folder,
                                      "/usr/share/zoneinfo/Europe"),
                               "This computer's time zone, Europe, is not understood: "
                               "/usr/share/zoneinfo/Europe is a folder of zones, not a zone." },
                ZoneLineCase { "a rule with month 13",
                               { "XXX-1YYY,M13.5.0,M10.5.0", "" },
                               Unread(ZoneFactKind::NotUnderstood, ZoneFault::BadRule, ""),
                               "This computer's time zone, XXX-1YYY,M13.5.0,M10.5.0, is not "
                               "understood: it is neither the name of a zone nor a time zone "
                               "rule." },
                ZoneLineCase {
                        "a long text that is no zone",
                        { "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "" },
                        Unread(ZoneFactKind::NotUnderstood, ZoneFault::BadRule, ""),
                        "This computer's time zone, AAAAAAAAAAAAAAAAAAAAAAAA..., is not "
                        "understood: it is neither the name of a zone nor a time zone "
                        "rule." },
                ZoneLineCase { "an index naming another file as a place's zone",
                               { "/etc/shadow/and/a/long/path/after/it", "Anchorage" },
                               Unread(ZoneFactKind::NotUnderstood, ZoneFault::BadRule, ""),
                               "The time zone of Anchorage, /etc/shadow/and/a/long/p..., is not "
                               "understood: it is neither the name of a zone nor a time zone "
                               "rule. TZone was left as it was." },
                ZoneLineCase {
                        "a crafted file",
                        { "/tmp/zone", "" },
                        Unread(ZoneFactKind::NotUnderstood, ZoneFault::Malformed, "/tmp/zone"),
                        "This computer's time zone, /tmp/zone, is not understood: "
                        "/tmp/zone is not a zone file this program reads." },
                ZoneLineCase { "a place without zone data",
                               { "Europe/London", "Cambridge" },
                               Unread(ZoneFactKind::DataMissing, ZoneFault::Unreadable,
                                      "/usr/share/zoneinfo/Europe/London"),
                               "The zone data could not be read: "
                               "/usr/share/zoneinfo/Europe/London cannot be opened or read, so "
                               "TZone was left as it was for Cambridge (Europe/London)." },
                ZoneLineCase { "a name with a percent sign",
                               { "Etc/UTC", "100%1 %2 Town" },
                               On({ 2025, 1, 15 }, 0, Season::Only),
                               "On 15 January 2025 the time zone of 100%1 %2 Town, Etc/UTC, is "
                               "UT+0: TZone 0." }),
        CaseName<ZoneLineCase>);

// Calendar date to the day number TzoneHelp expects, at 0 h and so ending in .5: 21 June 2000 is
// 171.5. The casts fit the 16-bit parameters, so the arguments must stay within -32768 to 32767; a
// larger year would be changed without notice.
double DayNumberOf(int year, int month, int day)
{
    return Module1::DaysFromJ2000(std::int16_t(year), std::int16_t(month), std::int16_t(day), 0, 0,
                                  0);
}

// The whole TZone help from the zone's data: the box's help, then the line.
TEST(TzoneHelp, IsTheHelpThenTheZoneLine)
{
    // The help of the box is the fixed beginning of all the texts expected here, so the checks
    // tell what the zone adds, and a change of wording in the help itself does not touch this
    // test.
    const std::string help = S(FieldHelp(Field::txtTzone));
    // From here on the real zone files are read, in contrast to ZoneLineTest. The machine needs
    // the zone data under /usr/share/zoneinfo with its early records included, since one check
    // below relies on those of Berlin beginning in 1893.
    EXPECT_EQ(
            S(TzoneHelp(kBerlin, DayNumberOf(2000, 6, 21))),
            help
                    + "\nOn 21 June 2000 this computer's time zone, Europe/Berlin, is UT+2 (summer "
                      "time): TZone 2.");
    // Without a date, this computer's zone adds nothing, not even a line feed; a place's zone
    // falls back to today's offset, as the last check of this test shows.
    EXPECT_EQ(S(TzoneHelp(kBerlin, std::nullopt)), help);
    EXPECT_EQ(S(TzoneHelp({ "Nowhere/Atlantis", "Atlantis" }, DayNumberOf(2000, 6, 21))),
              help
                      + "\nThe zone data could not be read: /usr/share/zoneinfo/Nowhere/Atlantis "
                        "does "
                        "not exist, so TZone was left as it was for Atlantis (Nowhere/Atlantis).");
    // The third value of the owner is the place's longitude, needed only before the records begin:
    // local mean time runs 1 hour for 15 degrees, so 13.4 / 15 gives the 0.8933 in the text.
    EXPECT_EQ(
            S(TzoneHelp({ "Europe/Berlin", "Berlin", 13.4 }, DayNumberOf(1850, 6, 21))),
            help
                    + "\nBefore 1893, when the records of the time zone of Berlin, Europe/Berlin, "
                      "begin, clocks kept local mean time: TZone is the place's longitude / 15, "
                      "0.8933.");
    // Today's date is part of the sentence, so the expected text asks Zones::Today() as well and
    // does not fix a day. Kolkata suits this because its offset is UT+5:30 in summer and winter
    // alike; a zone with summer time would give another text for half the year.
    EXPECT_EQ(S(TzoneHelp(kKolkata, std::nullopt)),
              help
                      + "\nThe typed date is outside the years -32768 to 32767, so TZone was given "
                        "today's offset: on "
                      + S(DateText(Zones::Today()))
                      + " the time zone of Kolkata, Asia/Kolkata, is UT+5:30: TZone 5.5.");
}

// One place with the values filled in for it, and two texts: line is its row in the list, filled
// what is said once it has been chosen.
struct PlaceCase
{
    const char *what;
    Places::Place place;
    // The texts written to the Lat and Lon boxes and the facts of the zone. They are given already
    // rounded, since the announcement repeats the boxes and does not round the place's coordinates
    // itself.
    Form1Logic::PlaceFill fill;
    const char *line, *filled;
};

// A fill that wrote tzone, "" for none.
Form1Logic::ZoneFacts Filled(const char *tzone)
{
    // The date and the offset are stand-bys that the announcement does not mention; the TZone text
    // alone is replaced. They need not agree: Filled("1") still has an offset of 0.
    Form1Logic::ZoneFacts facts = On({ 2025, 1, 1 }, 0, Season::Only);
    facts.tzone = tzone;
    return facts;
}

void PrintTo(const PlaceCase &c, std::ostream *os)
{
    *os << c.what;
}

class PlaceLineTest : public testing::TestWithParam<PlaceCase>
{
};

// The row and the announcement name the place by the same rules, but the row ends with the zone
// and the announcement leaves it out and gives the values instead.
TEST_P(PlaceLineTest, ListsThePlaceAndSaysWhatWasFilled)
{
    EXPECT_EQ(S(PlaceLine(GetParam().place)), GetParam().line);
    EXPECT_EQ(S(FillAnnouncement(GetParam().place, GetParam().fill)), GetParam().filled);
}

// A part that would repeat the place's name is left out: the region of Berlin and the country of
// Monaco. An empty region leaves no doubled comma. With an empty TZone text the announcement ends
// after Lon, as nothing was written to that box. The last row has percent signs in all three
// names, which must not be taken for places to fill in.
INSTANTIATE_TEST_SUITE_P(
        Places, PlaceLineTest,
        testing::Values(
                PlaceCase { "name, region, country, zone",
                            { "Reykjavik", "Capital Region", "Iceland", "Atlantic/Reykjavik",
                              64.13548, -21.89541, 118918 },
                            { "64.1355", "-21.8954", Filled("0") },
                            "Reykjavik, Capital Region, Iceland, Atlantic/Reykjavik",
                            "Reykjavik, Capital Region, Iceland: Lat 64.1355, Lon -21.8954, "
                            "TZone 0." },
                PlaceCase { "no region",
                            { "Monaco", "", "Monaco", "Europe/Monaco", 43.7, 7.4, 1 },
                            { "43.7000", "7.4000", Filled("1") },
                            "Monaco, Europe/Monaco",
                            "Monaco: Lat 43.7000, Lon 7.4000, TZone 1." },
                PlaceCase { "region named as the place",
                            { "Berlin", "Berlin", "Germany", "Europe/Berlin", 52.5, 13.4, 1 },
                            { "52.5000", "13.4000", Filled("2") },
                            "Berlin, Germany, Europe/Berlin",
                            "Berlin, Germany: Lat 52.5000, Lon 13.4000, TZone 2." },
                PlaceCase { "a zone this computer does not know",
                            { "Atlantis", "", "Ocean", "Nowhere/Atlantis", 1, 2, 3 },
                            { "1.0000", "2.0000", Filled("") },
                            "Atlantis, Ocean, Nowhere/Atlantis",
                            "Atlantis, Ocean: Lat 1.0000, Lon 2.0000." },
                PlaceCase { "percent signs stay as they are",
                            { "A%1", "%2", "%3", "Etc/UTC", 0, 0, 1 },
                            { "0.0000", "0.0000", Filled("0") },
                            "A%1, %2, %3, Etc/UTC",
                            "A%1, %2, %3: Lat 0.0000, Lon 0.0000, TZone 0." }),
        CaseName<PlaceCase>);

// A place found under a different spelling has the usual row with a remark added, so that someone
// who typed another name can see why it is in the list.
TEST(PlaceLine, SaysWhereTheNameIsSpelledDifferently)
{
    const Places::Place delhi { "Delhi",  "National Capital Territory of Delhi",
                                "India",  "Asia/Kolkata",
                                28.65195, 77.23149,
                                10927986 };
    EXPECT_EQ(S(ApproximatePlaceLine(delhi)),
              "Delhi, National Capital Territory of Delhi, India, Asia/Kolkata (spelled "
              "differently)");
}

// Goes through the states of the list in turn: nothing found, one place, many, more than are
// shown, no row highlighted, closed, a highlighted row, no match, and a list that could not be
// read.
TEST(ListAnnouncement, CountsThePlacesAndNamesTheFirst)
{
    const Places::Place reykjavik { "Reykjavik", "Capital Region", "Iceland", "Atlantic/Reykjavik",
                                    64.13548,    -21.89541,        118918 };
    const Places::Place rio {
        "Rio de Janeiro", "Rio de Janeiro", "Brazil", "America/Sao_Paulo", -22.9, -43.2, 6747815
    };
    // With no places the result is empty, although a place is passed; the sentence for that state
    // is NoPlaceMatches().
    EXPECT_EQ(S(ListAnnouncement(0, reykjavik)), "");
    EXPECT_EQ(S(ListAnnouncement(1, reykjavik)), "1 place: Reykjavik, Capital Region, Iceland");
    // Without a third argument there is no remark on how many rows are shown. The region is
    // dropped from "Rio de Janeiro, Brazil", as it has the same name as the city.
    EXPECT_EQ(S(ListAnnouncement(762, rio)), "762 places; first Rio de Janeiro, Brazil");
    // Where the list shows fewer than match, and where it shows them all.
    EXPECT_EQ(S(ListAnnouncement(59, rio, 20)),
              "59 places; first Rio de Janeiro, Brazil; 20 shown, type more to narrow");
    // As many shown as found: the advice to type more appears only if matches are left out, as
    // with 20 of 59 above.
    EXPECT_EQ(S(ListAnnouncement(20, rio, 20)), "20 places; first Rio de Janeiro, Brazil");
    EXPECT_EQ(S(ListAnnouncement(1, reykjavik, 1)), "1 place: Reykjavik, Capital Region, Iceland");
    EXPECT_EQ(S(NoPlaceHighlighted("Ri")), "Back to the text typed, \"Ri\"; no place highlighted.");
    EXPECT_EQ(S(PlaceListClosed()), "Place list closed.");
    // The row is counted from 0 in the call and from 1 in the sentence, so index 1 is "2 of 20".
    EXPECT_EQ(S(RowAnnouncement(reykjavik, 1, 20)), "Reykjavik, Capital Region, Iceland, 2 of 20");
    EXPECT_EQ(S(NoPlaceMatches()), "No place matches.");
    // An empty reason drops the colon as well, so the sentence stays whole. A reason is passed
    // without its full stop, which this function adds.
    EXPECT_EQ(S(PlaceListUnread("")), "The place list could not be read.");
    EXPECT_EQ(S(PlaceListUnread("the file is truncated")),
              "The place list could not be read: the file is truncated.");
}

// Each reason the index could not be read, as a whole sentence made of the
// error's facts.
TEST(CatalogueFault, SaysWhyTheIndexCouldNotBeRead)
{
    using Why = Places::CatalogueError::Why;
    const std::string path = "/usr/share/sunrise-sunset/places.idx";
    // Makes an error with the path and the reason alone. Reasons that carry further facts are
    // completed one by one below, each with the members its sentence needs.
    const auto error = [&](Why why) { return Places::CatalogueError { path, why }; };
    Places::CatalogueError unreadable = error(Why::Unreadable);
    // The number is not in the expected sentence; the readable systemText is what appears in the
    // brackets.
    unreadable.systemError = 13;
    unreadable.systemText = "Permission denied";
    Places::CatalogueError truncated = error(Why::Truncated);
    truncated.bytes = 1024;
    truncated.expected = 19358133;
    Places::CatalogueError version = error(Why::WrongVersion);
    // The version found is not said either, only that it belongs to another version of the
    // program; the number is set so that the error looks as it would after reading such an index.
    version.version = 99;
    Places::CatalogueError damaged = error(Why::Damaged);
    damaged.section = "keys";
    Places::CatalogueError noThread = error(Why::NoThread);
    noThread.systemText = "Resource temporarily unavailable";
    // One row for each reason used here, with the fault as part of a sentence: no capital letter
    // added and no full stop, because it is put after a colon by PlaceListUnread. A new reason
    // should get its row here, since nothing in the loop notices one that is absent.
    const struct
    {
        Places::CatalogueError error;
        const char *said;
    } rows[] = {
        { error(Why::Missing), "/usr/share/sunrise-sunset/places.idx does not exist" },
        { unreadable, "/usr/share/sunrise-sunset/places.idx cannot be read (Permission denied)" },
        { error(Why::NotAFile), "/usr/share/sunrise-sunset/places.idx is not a regular file" },
        { truncated, "/usr/share/sunrise-sunset/places.idx is cut short: 1024 of 19358133 bytes" },
        { error(Why::NotAnIndex), "/usr/share/sunrise-sunset/places.idx is not a place index" },
        { version,
          "/usr/share/sunrise-sunset/places.idx is a place index of another version of the "
          "program" },
        { damaged, "/usr/share/sunrise-sunset/places.idx is damaged (section keys)" },
        { noThread,
          "/usr/share/sunrise-sunset/places.idx cannot be read: no thread could be started to "
          "read it (Resource temporarily unavailable)" },
        { error(Why::Changed), "/usr/share/sunrise-sunset/places.idx changed while in use" },
    };
    for (const auto &row : rows)
        EXPECT_EQ(S(CatalogueFault(row.error)), row.said);
    // Puts both halves together, to show that the fault fits into the sentence with a single full
    // stop at the end.
    EXPECT_EQ(S(PlaceListUnread(CatalogueFault(error(Why::Changed)))),
              "The place list could not be read: /usr/share/sunrise-sunset/places.idx changed "
              "while in use.");
}

// The function compares nothing: it words a difference the caller has already found, from the two
// texts as given. The date is left out of the sentence where there is none, and a typed "%1" stays
// as it is.
TEST(TzoneDiffersNote, NamesTheTypedTzoneThePlaceAndItsOffset)
{
    const Places::Place adelaide {
        "Adelaide", "South Australia", "Australia", "Australia/Adelaide", -34.9, 138.6, 1
    };
    EXPECT_EQ(S(TzoneDiffersNote(adelaide, "3", "10.5", Zones::CivilDate { 2025, 1, 15 })),
              "TZone 3 is not the offset of Adelaide on 15 January 2025: its time zone, "
              "Australia/Adelaide, gives TZone 10.5.");
    EXPECT_EQ(S(TzoneDiffersNote(adelaide, "%1", "9.5", std::nullopt)),
              "TZone %1 is not the offset of Adelaide: its time zone, Australia/Adelaide, gives "
              "TZone 9.5.");
    // A long TZone text is cut as every quoted text is, after 24 bytes and
    // never inside a character.
    const std::pair<std::string, const char *> cut[] = {
        { "123456789012345678901234", "123456789012345678901234" },
        { "1234567890123456789012345", "123456789012345678901234..." },
        { std::string(30000, '9'), "999999999999999999999999..." },
        { "12345678901234567890123\u00e9", "12345678901234567890123..." },
    };
    // 24 bytes stay whole and 25 are cut to 24 with "...". In the last pair 23 digits and a
    // character of two bytes also make 25, and the cut goes back to 23 so that no half character
    // is left, which would not be valid UTF-8. The length is printed on failure because a text of
    // 30000 digits would hide the message.
    for (const auto &[typed, shown] : cut)
        EXPECT_EQ(S(TzoneDiffersNote(adelaide, typed, "9.5", std::nullopt)),
                  std::string("TZone ") + shown
                          + " is not the offset of Adelaide: its time zone, Australia/Adelaide, "
                            "gives TZone 9.5.")
                << typed.size();
}

// A translation of a few sentences, as a .qm file would give them.
class SomeGerman : public QTranslator
{
public:
    // A QTranslator without a loaded file calls itself empty, and installTranslator() returns
    // false for an empty one. Without this override the ASSERT_TRUE on installing it would stop
    // the test.
    bool isEmpty() const override { return false; }
    // Qt calls this for a lookup with the context and the English source text; n is the count for
    // plural forms. The parameter left without a name is the disambiguation, which these sentences
    // do not need here.
    QString translate(const char *context, const char *source, const char *, int n) const override
    {
        // Context and source are both part of the key, so a sentence looked up in the wrong
        // context finds nothing, stays English and fails the test. The source must match letter
        // for letter, placeholders included: a reworded sentence has to be changed here too.
        const std::string key = std::string(context) + '|' + source;
        if (key == "Dates|%1 June %2")
            return QStringLiteral("%1. Juni %2");
        if (key == "Form1|Year")
            return QStringLiteral("Jahr");
        if (key == "Messages|%1 %2 is outside -32768 to 32767.")
            return QStringLiteral("%1 %2 liegt au\u00DFerhalb von -32768 bis 32767.");
        // The plural form is chosen by n here, as a .qm file would do it. "%n" stays in the
        // returned text, since Qt puts the number in after the lookup.
        if (key == "ResultNotes|%1, %n days later")
            return n == 1 ? QStringLiteral("%1, %n Tag sp\u00E4ter")
                          : QStringLiteral("%1, %n Tage sp\u00E4ter");
        if (key == "PlaceList|%n places; first %1")
            return QStringLiteral("%n Orte; zuerst %1");
        // A null string tells Qt that there is no translation, and it falls back to the English
        // source. An empty but non-null string would count as a translation and blank the
        // sentence.
        return {};
    }
};

// A translation reaches each kind of sentence without a change of code: by
// its context, with its arguments, a count in its plural form; what it does
// not translate stays English.
TEST(Translation, ChangesNoCode)
{
    // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // are declared before it and outlive it. Translators can be installed only while an
    // application object exists, and there may be one at a time, so the tests that need it make
    // their own and let it go at their end.
    int argc = 1;
    char name[] = "sentences_test";
    char *argv[] = { name, nullptr };
    QCoreApplication application(argc, argv);
    SomeGerman german;
    ASSERT_TRUE(QCoreApplication::installTranslator(&german));

    // The German pattern puts the day before a full stop. July, which the translator does not
    // know, stays English in the next check, so a translation with gaps mixes languages but loses
    // nothing.
    EXPECT_EQ(S(DateText({ 2000, 6, 21 })), "21. Juni 2000");
    EXPECT_EQ(S(DateText({ 2000, 7, 21 })), "21 July 2000");
    // Two lookups meet in this sentence: the caption Year from the context Form1 and the pattern
    // from Messages. Both must be translated for "Jahr" to stand inside the German sentence.
    const FieldOverflowError error(OverflowError(OverflowError::Step::Int16), Field::txtYear,
                                   "40000");
    EXPECT_EQ(S(OverflowMessage(error, FakeFields())),
              "Jahr \"40000\" liegt au\u00DFerhalb von -32768 bis 32767.");
    const EventReport later { 0, 48.5, Module1::SunEventKind::Crossing, -0.833 };
    EXPECT_EQ(S(EventNote(later, true)), "00:30, 2 Tage sp\u00E4ter");
    // The n a translator gets is an int, and 4166666666 does not fit in one. The sentence must
    // still show the whole number and choose the plural, so the count cannot come through n alone
    // here.
    const EventReport muchLater { 0, 1e11, Module1::SunEventKind::Crossing, -0.833 };
    EXPECT_EQ(S(EventNote(muchLater, true)), "16:00, 4166666666 Tage sp\u00E4ter");
    const Places::Place place { "Ulm", "", "Germany", "Europe/Berlin", 48.4, 10, 1 };
    EXPECT_EQ(S(ListAnnouncement(3, place)), "3 Orte; zuerst Ulm, Germany");
    // Not among the translated texts, so it shows the fallback for a whole sentence.
    EXPECT_EQ(S(ExitHelp()), "Ends the program. Key: Alt+E.");

    // After the translator is gone the same call gives English again, so a sentence is looked up
    // at the time it is made and not kept from an earlier call. Removing it here also keeps it out
    // of whatever runs next.
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(S(DateText({ 2000, 6, 21 })), "21 June 2000");
}

// The captions as a translation gives them, marked: a sentence that names a
// caption must show the translated one, and nothing else changes.
class MarkedCaptions : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Compared as text; comparing the two char pointers would test addresses. Any other
        // context gives a null string and so stays English.
        if (std::string_view(context) != "Form1")
            return {};
        // The & that marks the access key is taken out, since sentences show a caption without it
        // and the unmarked text must be equal to the English one.
        return u'<' + QString::fromUtf8(source).remove(u'&') + u'>';
    }
};

struct CaptionCase
{
    const char *what;
    // A function and not a finished text, because the sentence has to be made twice, before and
    // after the translator is installed. It is a plain pointer, so the lambdas in the table may
    // not capture anything and use the constants of this namespace.
    QString (*sentence)();
    // Counts the places and not the different captions: a sentence that names TZone twice counts
    // 2. It must be changed with the wording of the sentence.
    int captions; // how many times it names a caption
};

void PrintTo(const CaptionCase &c, std::ostream *os)
{
    *os << c.what;
}

class CaptionTest : public testing::TestWithParam<CaptionCase>
{
};

TEST_P(CaptionTest, SentencesNameTheTranslatedCaptions)
{
    // Made before the application and the translator exist, and so in plain English. It is what
    // the marked sentence must come back to.
    const QString english = GetParam().sentence();
    int argc = 1;
    char name[] = "sentences_test";
    char *argv[] = { name, nullptr };
    QCoreApplication application(argc, argv);
    MarkedCaptions marked;
    ASSERT_TRUE(QCoreApplication::installTranslator(&marked));
    QString translated = GetParam().sentence();
    // Removed as soon as the sentence is made, so that the checks run without it and a failing one
    // leaves no translator behind.
    QCoreApplication::removeTranslator(&marked);
    EXPECT_EQ(translated.count(u'<'), GetParam().captions) << S(translated);
    // Taking the brackets out changes translated itself, so this must come after the count. Equal
    // texts then prove that the lookup changed nothing except the captions; the English sentences
    // must contain no angle brackets of their own for this to work.
    EXPECT_EQ(S(translated.remove(u'<').remove(u'>')), S(english));
}

const Places::Place kAdelaide {
    "Adelaide", "", "Australia", "Australia/Adelaide", -34.9, 138.6, 1
};

// The counts follow the sentences: a filled place names Lat, Lon and TZone, so 3, and 2 if no
// TZone was written. The sentence for a date out of range says that TZone was given today's offset
// and then gives the value as TZone 5.5, so 2. The sentences about a place's unusable zone name
// TZone once, where they say it was left as it was.
INSTANTIATE_TEST_SUITE_P(
        Sentences, CaptionTest,
        testing::Values(
                CaptionCase { "Month help", [] { return FieldHelp(Field::txtMonth); }, 1 },
                CaptionCase { "Year help", [] { return FieldHelp(Field::txtYear); }, 1 },
                CaptionCase { "J2000 help", [] { return FieldHelp(Field::txtDJ2000); }, 4 },
                CaptionCase { "Lat help", [] { return FieldHelp(Field::txtLat); }, 3 },
                CaptionCase { "Lon help", [] { return FieldHelp(Field::txtLon); }, 3 },
                CaptionCase { "sunrise help", [] { return FieldHelp(Field::txtResult); }, 1 },
                CaptionCase { "sunset help", [] { return FieldHelp(Field::txtResult1); }, 1 },
                CaptionCase {
                        "this computer's zone",
                        [] {
                            return ZoneLine(kBerlin, On({ 2000, 6, 21 }, 7200, Season::Summer));
                        },
                        1 },
                CaptionCase {
                        "a place's zone",
                        [] {
                            return ZoneLine(kKolkata, On({ 2000, 6, 21 }, 19800, Season::Only));
                        },
                        1 },
                CaptionCase { "a place's zone today",
                              [] {
                                  return ZoneLine(kKolkata,
                                                  On({ 2000, 6, 21 }, 19800, Season::Only,
                                                     ZoneFactKind::TodayNoDate));
                              },
                              2 },
                CaptionCase { "before the records",
                              [] {
                                  // The last line alone is taken, for the help before it is the
                                  // text of the box and may name captions itself, which would make
                                  // the count depend on two sentences.
                                  return TzoneHelp({ "Europe/Berlin", "Berlin", 13.4 },
                                                   DayNumberOf(1850, 6, 21))
                                          .split(u'\n')
                                          .last();
                              },
                              1 },
                CaptionCase { "a place's zone not understood",
                              [] {
                                  return ZoneLine({ "Nowhere/X", "X" },
                                                  Unread(ZoneFactKind::NotUnderstood,
                                                         ZoneFault::BadRule, ""));
                              },
                              1 },
                CaptionCase { "a place's zone data missing",
                              [] {
                                  return ZoneLine({ "Europe/London", "Cambridge" },
                                                  Unread(ZoneFactKind::DataMissing,
                                                         ZoneFault::Unreadable, "/z/London"));
                              },
                              1 },
                CaptionCase { "TZone differs",
                              [] {
                                  return TzoneDiffersNote(kAdelaide, "3", "10.5",
                                                          Zones::CivilDate { 2025, 1, 15 });
                              },
                              2 },
                CaptionCase { "TZone differs, no date",
                              [] { return TzoneDiffersNote(kAdelaide, "3", "10.5", {}); }, 2 },
                CaptionCase { "a place filled in",
                              [] {
                                  return FillAnnouncement(
                                          kAdelaide, { "-34.9000", "138.6000", Filled("10.5") });
                              },
                              3 },
                CaptionCase { "a place filled in without zone",
                              [] {
                                  return FillAnnouncement(kAdelaide,
                                                          { "-34.9000", "138.6000", Filled("") });
                              },
                              2 },
                CaptionCase { "an overflow over shown results",
                              [] {
                                  // A text in one result box is enough for the sentence about the
                                  // previous Calculate. The error has no field, so its own
                                  // sentence names no caption, and the count of 1 is for the
                                  // Calculate button.
                                  FakeFields fields;
                                  fields.setText(Field::txtResult, "04:07");
                                  return OverflowMessage(OverflowError(OverflowError::Step::Number),
                                                         fields);
                              },
                              1 }),
        CaseName<CaptionCase>);

// A single & marks the access key and goes away, while && stands for a real ampersand and becomes
// one. In Chinese captions the key follows in brackets, plain or full width; there the whole
// bracket goes, and the blank before it too, as "(&C)" would otherwise leave an empty or
// meaningless "(C)".
TEST(CaptionText, TakesTheAccessKeyOut)
{
    int argc = 1;
    char name[] = "sentences_test";
    char *argv[] = { name, nullptr };
    QCoreApplication application(argc, argv);
    EXPECT_EQ(S(CaptionText(kCalculateCaption)), "Calculate");
    EXPECT_EQ(S(CaptionText("Salt && &Pepper")), "Salt & Pepper");
    EXPECT_EQ(S(CaptionText("\u8A08\u7B97 (&C)")), "\u8A08\u7B97");
    EXPECT_EQ(S(CaptionText("\u8A08\u7B97\uFF08&C\uFF09")), "\u8A08\u7B97");
}

// Fills all seven texts a place and date need, so that the cases made with it do not depend on the
// defaults of FakeFields. The altitude may be left out and is then -0.833, that of sunrise and
// sunset.
std::map<Field, std::string> At(const char *day, const char *month, const char *year,
                                const char *lat, const char *lon, const char *tz,
                                const char *alt = "-0.833")
{
    return { { Field::txtDay, day }, { Field::txtMonth, month }, { Field::txtYear, year },
             { Field::txtLat, lat }, { Field::txtLon, lon },     { Field::txtTzone, tz },
             { Field::txtAlt, alt } };
}

// Nine hours east of UT the sunrise of the UT date 25 December comes late in that UT day and so
// falls on 26 December by local time. This makes it a handy case for the note on the typed date's
// own event.
const auto kTokyo = At("25", "12", "2026", "35.6895", "139.6917", "9");
// In the polar night, so that the report has a polar span with the nearest real events on both
// sides, which two cases below then take away one at a time.
const auto kTromsoDecember = At("15", "12", "2026", "69.6496", "18.956", "1");

// The facts behind each note, from Calculate where a place gives them and
// made up where none is known to (two events on the typed day, a polar span
// found on one side only).
struct FactNoteCase
{
    const char *what;
    std::map<Field, std::string> typed;
    // Edits the report between the calculation and the notes, for facts that no typed input here
    // produces. It is a plain function pointer, so its lambdas cannot capture, and it must leave
    // the report consistent, as nothing recalculates it.
    void (*change)(Report &); // or nullptr
    // Which box is asked about. It chooses both the event taken from the report and the wording,
    // sunrise or sunset, and the two must go together.
    bool sunrise;
    // The four notes of one box, empty where a note has nothing to say. All are checked in each
    // case, so a note that appears where it should not fails as well.
    const char *typedDay, *polarSpan, *altitude, *atSunriseAltitude;
};

void PrintTo(const FactNoteCase &c, std::ostream *os)
{
    *os << c.what;
}

class FactNoteTest : public testing::TestWithParam<FactNoteCase>
{
};

TEST_P(FactNoteTest, SaysTheFactsOfTheBox)
{
    const FactNoteCase &c = GetParam();
    FakeFields fields(c.typed);
    // Not const, because change may edit it. The notes are made from the report and do not go back
    // to the fields, which is why an edited report is enough to test them.
    Report report = Calculate(fields);
    if (c.change)
        c.change(report);
    // A reference to the event of the chosen box, after any change. TypedDayNote and
    // SunriseAltitudeNote need just this event, while the other two take the whole report, where
    // the polar span is kept.
    const EventReport &event = c.sunrise ? report.sunrise : report.sunset;
    EXPECT_EQ(S(TypedDayNote(event, c.sunrise)), c.typedDay);
    EXPECT_EQ(S(PolarSpanNote(report, c.sunrise)), c.polarSpan);
    EXPECT_EQ(S(AltitudeNote(report, c.sunrise)), c.altitude);
    EXPECT_EQ(S(SunriseAltitudeNote(event, c.sunrise)), c.atSunriseAltitude);
}

// Los Angeles mirrors Tokyo: at UT-8 a sunset at 16:50 on 25 December is 00:50 UT on the 26th, so
// the typed date's event belongs to the UT date after it. The cases that reset one end of the
// polar span need a report that has a span, hence Tromso in December. In the last case the Sun
// does cross -6, so there is no polar note, but at -0.833 the answer is that there is no sunrise.
INSTANTIATE_TEST_SUITE_P(
        Cases, FactNoteTest,
        testing::Values(
                FactNoteCase { "Tokyo sunrise", kTokyo, nullptr, true,
                               "On 25 December 2026, the date typed, sunrise is at 06:48 (the "
                               "model's sunrise for the UT date 24 December 2026).",
                               "", "At -0.833\u00B0: sunrise, the Sun's upper edge on the horizon.",
                               "" },
                FactNoteCase { "Tokyo sunset", kTokyo, nullptr, false, "", "",
                               "At -0.833\u00B0: sunset, the Sun's upper edge on the horizon.",
                               "" },
                FactNoteCase { "Tokyo civil dawn",
                               At("25", "12", "2026", "35.6895", "139.6917", "9", "-6"), nullptr,
                               true,
                               "On 25 December 2026, the date typed, sunrise is at 06:20 (the "
                               "model's sunrise for the UT date 24 December 2026).",
                               "",
                               "At -6\u00B0: civil dawn, where civil twilight and the morning "
                               "blue hour begin.",
                               "Sunrise at -0.833\u00B0 for the date typed: 06:49 on 26 December "
                               "2026." },
                FactNoteCase { "Los Angeles sunset",
                               At("25", "12", "2026", "34.0522", "-118.2437", "-8"), nullptr, false,
                               "On 25 December 2026, the date typed, sunset is at 16:50 (the "
                               "model's sunset for the UT date 26 December 2026).",
                               "", "At -0.833\u00B0: sunset, the Sun's upper edge on the horizon.",
                               "" },
                FactNoteCase { "a typed day without its own sunrise",
                               At("22", "10", "2026", "-23.5341", "80.5251", "5"), nullptr, true,
                               "By this model no sunrise falls on 22 October 2026, the date "
                               "typed.",
                               "", "At -0.833\u00B0: sunrise, the Sun's upper edge on the horizon.",
                               "" },
                FactNoteCase { "two sunsets on the typed day", kTokyo,
                               [](Report &report) {
                                   // Starts from the event Calculate found, if there is one, so
                                   // that members other than the local time stay plausible; a
                                   // default event is taken otherwise, because element 0 of an
                                   // empty list must not be read.
                                   DayEvent first = report.sunset.typedDay.events.empty()
                                           ? DayEvent {}
                                           : report.sunset.typedDay.events[0];
                                   first.local = LocalTime { { 2026, 12, 25 }, 0, 1 };
                                   DayEvent second = first;
                                   second.local = LocalTime { { 2026, 12, 25 }, 23, 59 };
                                   // Kind and list are set together: the sentence for Two names
                                   // two times, so the list must hold two events, and in the order
                                   // of the clock, as they are said in that order.
                                   report.sunset.typedDay.kind = TypedDayKind::Two;
                                   report.sunset.typedDay.events = { first, second };
                               },
                               false,
                               "By this model two sunsets fall on 25 December 2026, the date "
                               "typed: at 00:01 and at 23:59.",
                               "", "At -0.833\u00B0: sunset, the Sun's upper edge on the horizon.",
                               "" },
                FactNoteCase { "Tromso in December", kTromsoDecember, nullptr, true, "",
                               "The next sunrise at -0.833\u00B0 is on 15 January 2027, 11:30; "
                               "the previous one was on 27 November 2026, 11:14.",
                               "At -0.833\u00B0: sunrise, the Sun's upper edge on the horizon.",
                               "" },
                FactNoteCase { "Tromso in December, the year before unknown", kTromsoDecember,
                               [](Report &report) { report.polar->lastSunset.reset(); }, false, "",
                               "The next sunset at -0.833\u00B0 is on 15 January 2027, 12:16; "
                               "there was none in the year before.",
                               "At -0.833\u00B0: sunset, the Sun's upper edge on the horizon.",
                               "" },
                FactNoteCase {
                        "Tromso in December, the year after unknown", kTromsoDecember,
                        [](Report &report) { report.polar->nextSunrise.reset(); }, true, "",
                        "There is no sunrise at -0.833\u00B0 in the year after; the previous "
                        "one was on 27 November 2026, 11:14.",
                        "At -0.833\u00B0: sunrise, the Sun's upper edge on the horizon.", "" },
                FactNoteCase {
                        "the North Pole", At("10", "3", "2026", "90", "0", "0"), nullptr, false, "",
                        "There is no sunset at -0.833\u00B0 in the year before or the year after.",
                        "At -0.833\u00B0: sunset, the Sun's upper edge on the horizon.", "" },
                FactNoteCase { "Tromso, civil twilight without a sunrise",
                               At("21", "12", "2026", "69.6496", "18.956", "1", "-6"), nullptr,
                               true, "", "",
                               "At -6\u00B0: civil dawn, where civil twilight and the morning "
                               "blue hour begin.",
                               "No sunrise at -0.833\u00B0 for the date typed: the Sun stays below "
                               "it all day." }),
        CaseName<FactNoteCase>);

TEST(AltitudeNote, NamesEachAltitude)
{
    // Altitudes with a name and without, all asked for the sunset and therefore with dusk, evening
    // and setting. "-1.8480" is written as -1.848, without the zero at its end. Where an altitude
    // has no name, the sign becomes a word and the number loses it: -6.85 is 6.85 below the
    // horizon and 2.5 is 2.5 above.
    const std::pair<const char *, const char *> cases[] = {
        { "-12", "At -12\u00B0: nautical dusk, where nautical twilight ends." },
        { "-18",
          "At -18\u00B0: astronomical dusk, where astronomical twilight ends and the night "
          "begins." },
        { "6", "At 6\u00B0: the start of the evening golden hour." },
        { "-4", "At -4\u00B0: the end of the evening golden hour and the start of the blue hour." },
        { "0", "At 0\u00B0: the Sun's centre on the horizon as it sets, without refraction." },
        { "-1.8480", "At -1.848\u00B0: sunset seen from 1200 m above the land or sea around." },
        { "-6.85", "At -6.85\u00B0: the Sun's centre 6.85\u00B0 below the horizon, setting." },
        { "2.5", "At 2.5\u00B0: the Sun's centre 2.5\u00B0 above the horizon, setting." },
    };
    for (const auto &[alt, note] : cases) {
        FakeFields fields({ { Field::txtAlt, alt } });
        EXPECT_EQ(S(AltitudeNote(Calculate(fields), false)), note) << alt;
    }
}

// The advice depends on field and text: a word in Lat or Lon points to the list of places, a word
// in Alt to the named altitudes, a decimal comma to the point. "0,5" belongs here and not to the
// texts read in part, for the number it begins with is 0. A text of blanks counts as empty, and
// each field then says what its 0 means.
TEST(ReadAsZeroNote, SaysWhatWasReadAs0AndHowToMeanIt)
{
    const struct
    {
        Field field;
        const char *text, *note;
    } cases[] = {
        { Field::txtLat, "london",
          "Lat \"london\" is not a number and was read as 0; to use a place, choose it from the "
          "list with Down and Enter." },
        { Field::txtLon, "Zürich",
          "Lon \"Zürich\" is not a number and was read as 0; to use a place, choose it from the "
          "list with Down and Enter." },
        { Field::txtAlt, "civil",
          "Alt \"civil\" is not a number and was read as 0; to use a named altitude, choose it "
          "from the list with Down and Enter." },
        { Field::txtTzone, "0,5",
          "TZone \"0,5\" is not a number and was read as 0; the decimal point is \".\", whatever "
          "the desktop's language." },
        { Field::txtDay, "x1", "Day \"x1\" is not a number and was read as 0." },
        { Field::txtDay, "", "Day is empty and was read as 0, the last day of the month before." },
        { Field::txtMonth, " ", "Month is empty and was read as 0, December of the year before." },
        { Field::txtYear, "", "Year is empty and was read as 0, 1 BC." },
        { Field::txtLat, "", "Lat is empty and was read as 0, the equator." },
        { Field::txtLon, "", "Lon is empty and was read as 0, the meridian of Greenwich." },
        { Field::txtTzone, "", "TZone is empty and was read as 0, UT." },
        { Field::txtAlt, "", "Alt is empty and was read as 0, the Sun's centre on the horizon." },
    };
    for (const auto &c : cases) {
        // One field is replaced and the others keep their valid defaults, so exactly one entry is
        // expected in the list.
        FakeFields fields({ { c.field, c.text } });
        const Report report = Calculate(fields);
        // An ASSERT and not an EXPECT, because the next line reads element 0: with an empty list
        // the test must stop here. The text typed tells which row failed.
        ASSERT_EQ(report.readAsZero.size(), 1u) << c.text;
        EXPECT_EQ(S(ReadAsZeroNote(report.readAsZero[0])), c.note);
    }
}

// What was read as 0 is said first, and stands first in both boxes' notes.
TEST(ResultsAnnouncement, SaysTextsReadAs0First)
{
    // Two fields at once, to show the order, Lat before TZone, and how the notes are joined. With
    // latitude and TZone both 0 the calculation still runs, and its times, 05:30 and 18:26, are
    // those of the equator, which is why the reader must hear of the zeros before them.
    FakeFields fields({ { Field::txtLat, "london" }, { Field::txtTzone, "" } });
    const Report report = Calculate(fields);
    const std::string zero = "Lat \"london\" is not a number and was read as 0; to use a place, "
                             "choose it from the list with Down and Enter.";
    EXPECT_EQ(S(ResultsAnnouncement(report, fields).text),
              zero
                      + " TZone is empty and was read as 0, UT. Sunrise is at approximately 05:30. "
                        "Sunset is at approximately 18:26.");
    // rfind with position 0 can match at the very beginning only, so a result of 0 means that the
    // help starts with this text. In the help the notes stand on lines of their own, where the
    // spoken text joins them with blanks.
    for (const Field box : { Field::txtResult, Field::txtResult1 })
        EXPECT_EQ(S(ResultHelp(report, box)).rfind(zero + "\nTZone is empty", 0), 0u);
}

// The number at the start of the text counts and the rest is dropped. A comma after it brings the
// advice on the decimal point; anything else gets the general wording. "1e" is read as 1, because
// an e without digits is no exponent, and the "%1" in a typed text is quoted as it stands.
TEST(ReadInPartNote, SaysWhatWasReadAndWhy)
{
    const struct
    {
        Field field;
        const char *text, *note;
    } cases[] = {
        { Field::txtLat, "52,2163", "Lat \"52,2163\" was read as 52: the decimal point is \".\"." },
        { Field::txtTzone, "5,5", "TZone \"5,5\" was read as 5: the decimal point is \".\"." },
        { Field::txtAlt, "1e", "Alt \"1e\" was read as 1, the number it begins with." },
        { Field::txtDay, "12abc", "Day \"12abc\" was read as 12, the number it begins with." },
        { Field::txtLon, "-0.5 %1",
          "Lon \"-0.5 %1\" was read as -0.5, the number it begins with." },
    };
    for (const auto &c : cases) {
        FakeFields fields({ { c.field, c.text } });
        const Report report = Calculate(fields);
        // Guards the element read on the next line, as in the test of the texts read as 0, and
        // also shows that a text is listed once.
        ASSERT_EQ(report.readInPart.size(), 1u) << c.text;
        EXPECT_EQ(S(ReadInPartNote(report.readInPart[0])), c.note);
    }
}

// A text read in part is said before the times too, after those read as 0,
// and stands in both boxes' notes after them.
TEST(ResultsAnnouncement, SaysTextsReadInPartBeforeTheTimes)
{
    // Lat is read in part and TZone as 0. Lat comes before TZone within one kind of note, as the
    // test above shows, so finding TZone first here proves that the kind decides before the field
    // does.
    FakeFields fields({ { Field::txtLat, "52,2163" }, { Field::txtTzone, "" } });
    const Report report = Calculate(fields);
    const std::string notes = "TZone is empty and was read as 0, UT. Lat \"52,2163\" was read as "
                              "52: the decimal point is \".\".";
    const std::string said = S(ResultsAnnouncement(report, fields).text);
    // A check of the beginning alone, up to the first time, so that it holds whatever times this
    // latitude gives. The whole text is printed on failure, since a position says little.
    EXPECT_EQ(said.rfind(notes + " Sunrise is at approximately ", 0), 0u) << said;
    for (const Field box : { Field::txtResult, Field::txtResult1 })
        EXPECT_EQ(S(ResultHelp(report, box))
                          .rfind("TZone is empty and was read as 0, UT.\nLat \"52,2163\" was read "
                                 "as 52: the decimal point is \".\".\n",
                                 0),
                  0u);
}

// The desktop's names of the altitudes are the translated lines without
// their numbers, case folded; untranslated lines give none.
TEST(AltitudeNames, AreTheTranslatedLinesNames)
{
    int argc = 1;
    char name[] = "sentences_test";
    char *argv[] = { name, nullptr };
    QCoreApplication application(argc, argv);
    // Before a translator is installed there are no names to add: the English lines are matched
    // without this list, and a list of them would repeat the same choices.
    EXPECT_TRUE(AltitudeNames().empty());
    // Translates three lines in different shapes: the number after the name, the number in front
    // with a colon, and a line with a second value in it. The lines it leaves out must give no
    // name.
    class German : public QTranslator
    {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            const std::string key = std::string(context) + '|' + source;
            if (key == "AltitudeList|Civil twilight %1")
                return QStringLiteral("B\u00FCrgerliche D\u00E4mmerung %1");
            // With the number first, the colon and the blank after it have to go too, so that the
            // name begins with its first letter: "goldene stunde".
            if (key == "AltitudeList|Golden hour %1")
                return QStringLiteral("%1: Goldene Stunde");
            // This line is about a height the user gives and has no fixed name to look for. It is
            // translated here and yet must not appear among the names expected below.
            if (key == "AltitudeList|Sunrise and sunset seen from %2 m up %1")
                return QStringLiteral("Aus %2 m H\u00F6he %1");
            return {};
        }
    } german;
    QCoreApplication::installTranslator(&german);
    std::vector<std::pair<AltitudeKind, std::string>> names;
    // Copied into pairs because a vector of pairs can be compared as a whole with the expected
    // one, order included.
    for (const AltitudeKey &key : AltitudeNames())
        names.emplace_back(key.kind, key.name);
    std::vector<std::string> civil;
    for (const AltitudeChoice &choice :
         AltitudeChoices(AltitudeTyped(QStringLiteral("B\u00DCRG")), AltitudeNames()))
        civil.push_back(choice.altText);
    // Everything that needs German has been collected by now, so the translator goes before the
    // checks, and the expected values are compared without it.
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(names,
              (std::vector<std::pair<AltitudeKind, std::string>> {
                      { AltitudeKind::CivilTwilight, "b\u00FCrgerliche d\u00E4mmerung" },
                      { AltitudeKind::GoldenHour, "goldene stunde" } }));
    EXPECT_EQ(civil, std::vector<std::string> { "-6" });
}

// Four searches give eight lines: three for "hour", one for a height, one for "sun's" and three
// for "twi". The number is the text that goes into the Alt box, so the height of 1200 m shows
// "-1.8480" with its four decimals, where AltitudeNote drops the last zero.
TEST(AltitudeChoiceLine, GivesTheNameAndTheNumber)
{
    std::vector<std::string> lines;
    for (const AltitudeChoice &choice : AltitudeChoices("hour"))
        lines.push_back(S(AltitudeChoiceLine(choice)));
    for (const char *typed : { "sunrise 1200 m", "sun's", "twi" })
        for (const AltitudeChoice &choice : AltitudeChoices(typed))
            lines.push_back(S(AltitudeChoiceLine(choice)));
    EXPECT_EQ(lines,
              (std::vector<std::string> { "Golden hour 6", "Blue hour -4", "Blue hour, dark end -6",
                                          "Sunrise and sunset seen from 1200 m up -1.8480",
                                          "The Sun's centre on the horizon 0", "Civil twilight -6",
                                          "Nautical twilight -12", "Astronomical twilight -18" }));
}

TEST(AltitudeListAnnouncement, SaysTheListAsThePlaceListDoes)
{
    const std::vector<AltitudeChoice> twilights = AltitudeChoices("twi");
    // The lines below read elements 0 and 1, so the test must stop if the search finds fewer.
    ASSERT_EQ(twilights.size(), 3u);
    // The same rules as for places: an empty text for none, the singular for one, the first row
    // named for more, and a row index that starts at 0 and is said from 1.
    EXPECT_EQ(S(AltitudeListAnnouncement(0, twilights[0])), "");
    EXPECT_EQ(S(AltitudeListAnnouncement(1, twilights[0])), "1 altitude: Civil twilight -6");
    EXPECT_EQ(S(AltitudeListAnnouncement(3, twilights[0])), "3 altitudes; first Civil twilight -6");
    EXPECT_EQ(S(AltitudeRowAnnouncement(twilights[1], 1, 3)), "Nautical twilight -12, 2 of 3");
    EXPECT_EQ(S(NoAltitudeMatches()), "No altitude matches.");
    EXPECT_EQ(S(NoAltitudeHighlighted("twi")),
              "Back to the text typed, \"twi\"; no altitude highlighted.");
    EXPECT_EQ(S(AltitudeListClosed()), "Altitude list closed.");
}

} // namespace
