// The facts Calculate reports beside the texts it writes: local dates, the
// typed day's own event, the altitude's name, the nearest real sunrise and
// sunset around polar days and nights, the fields read as 0.
#include "calculate.h"
#include "fake_fields.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace Form1Logic;

namespace {

// Latitude and longitude are degrees and tz is hours from UT. The default alt is the one the
// Altitude test expects as SunriseSunset, so a test that leaves it out gets no separate times in
// atSunriseAltitude.
std::map<Field, std::string> Place(const char *day, const char *month, const char *year,
                                   const char *lat, const char *lon, const char *tz,
                                   const char *alt = "-0.833")
{
    return { { Field::txtDay, day }, { Field::txtMonth, month }, { Field::txtYear, year },
             { Field::txtLat, lat }, { Field::txtLon, lon },     { Field::txtTzone, tz },
             { Field::txtAlt, alt } };
}

// "2026-12-25 06:48", or "-" for none.
std::string Text(const std::optional<LocalTime> &time)
{
    // A missing time becomes a text too, so one EXPECT_EQ covers both presence and value, and a
    // failure prints what was there instead.
    if (!time)
        return "-";
    char text[64];
    std::snprintf(text, sizeof text, "%lld-%02d-%02d %02d:%02d",
                  static_cast<long long>(time->date.year), time->date.month, time->date.day,
                  time->hour, time->minute);
    return text;
}

// Passes the event's local time to the overload above, so events and bare times can be compared
// with the same kind of text.
std::string Text(const std::optional<DayEvent> &event)
{
    return event ? Text(event->local) : "-";
}

const auto kTokyo = Place("25", "12", "2026", "35.6895", "139.6917", "9");

TEST(TypedDay, TokyoSunriseShownOnTheNextDayGivesTheTypedDaysOwn)
{
    FakeFields fields(kTokyo);
    const Report report = Calculate(fields);
    // The hours go on past 24 instead of wrapping: 30:49 is 24:00 + 6:49, so 06:49 on the 26th,
    // the day after the typed one.
    EXPECT_EQ(fields.texts[Field::txtResult], "30:49");
    EXPECT_EQ(Text(report.sunrise.shownAt), "2026-12-26 06:49");
    ASSERT_EQ(report.sunrise.typedDay.kind, TypedDayKind::One);
    const DayEvent &own = report.sunrise.typedDay.events.at(0);
    EXPECT_EQ(Text(own.local), "2026-12-25 06:48");
    // 06:48 on the 25th at UTC+9 is 21:48 UT on the 24th, hence one less than the typed day's
    // number.
    EXPECT_EQ(own.dayNumber, TypedDayNumber(fields) - 1); // the UT date before
    EXPECT_EQ(own.kind, Module1::SunEventKind::Crossing);
    // The sunset already falls on the typed 25th, so there is no other event to list and events
    // stays empty.
    EXPECT_EQ(report.sunset.typedDay.kind, TypedDayKind::Shown);
    EXPECT_TRUE(report.sunset.typedDay.events.empty());
}

TEST(TypedDay, LosAngelesSunsetShownOnTheDayBeforeGivesTheTypedDaysOwn)
{
    FakeFields fields(Place("25", "12", "2026", "34.0522", "-118.2437", "-8"));
    const Report report = Calculate(fields);
    // A negative text counts back from 0:00 of the typed day, so it belongs to the 24th. 7:10
    // before midnight would be 16:50 while the date form is 16:49, so one text cannot be worked
    // out from the other in whole minutes.
    EXPECT_EQ(fields.texts[Field::txtResult1], "-7:10");
    EXPECT_EQ(Text(report.sunset.shownAt), "2026-12-24 16:49");
    ASSERT_EQ(report.sunset.typedDay.kind, TypedDayKind::One);
    EXPECT_EQ(Text(report.sunset.typedDay.events.at(0).local), "2026-12-25 16:50");
    // 16:50 on the 25th at UTC-8 is 00:50 UT on the 26th, the mirror of the Tokyo case: one more
    // than the typed day's number.
    EXPECT_EQ(report.sunset.typedDay.events.at(0).dayNumber, TypedDayNumber(fields) + 1);
}

// The sunrise of 22 October falls just before 0:00 UT of the 22nd, which
// the model gives for neither the 21st (just after its 0:00) nor the 22nd
// (just before the 23rd).
TEST(TypedDay, SaysWhenTheModelGivesTheTypedDayNoEvent)
{
    FakeFields fields(Place("22", "10", "2026", "-23.5341", "80.5251", "5"));
    const Report report = Calculate(fields);
    // 28:58 is 04:58 on the 23rd at UTC+5, which is 23:58 UT on the 22nd: the typed UT day has its
    // event two minutes before its end.
    EXPECT_EQ(fields.texts[Field::txtResult], "28:58");
    EXPECT_EQ(report.sunrise.typedDay.kind, TypedDayKind::None);
    EXPECT_TRUE(report.sunrise.typedDay.events.empty());
}

TEST(TypedDay, LeavesATimeTooFarOffUnplaced)
{
    // An offset of 1e13 hours is more than a billion years. Without a date for the shown time
    // there is nothing to compare with the typed day, so the kind is Unplaced and not None.
    FakeFields fields(Place("25", "12", "2026", "35.6895", "139.6917", "1e13"));
    const Report report = Calculate(fields);
    EXPECT_FALSE(report.sunrise.shownAt);
    EXPECT_EQ(report.sunrise.typedDay.kind, TypedDayKind::Unplaced);
}

TEST(Altitude, NamesItAndGivesTheTimesAtMinus0833Beside)
{
    FakeFields civil(Place("25", "12", "2026", "35.6895", "139.6917", "9", "-6"));
    const Report report = Calculate(civil);
    ASSERT_TRUE(report.altitudeName);
    EXPECT_EQ(report.altitudeName->kind, AltitudeKind::CivilTwilight);
    // The texts follow the typed -6: 30:20 is 06:20 on the 26th. The times beside them are those
    // of -0.833, so the sunrise is again the 06:49 of the first Tokyo test, 29 minutes later.
    EXPECT_EQ(civil.texts[Field::txtResult], "30:20");
    EXPECT_EQ(Text(report.sunrise.atSunriseAltitude), "2026-12-26 06:49");
    EXPECT_EQ(Text(report.sunset.atSunriseAltitude), "2026-12-25 16:33");

    // With -0.833 typed, the texts already hold these times, so the second pair must be absent and
    // not repeated.
    FakeFields plain(kTokyo);
    const Report atSunrise = Calculate(plain);
    EXPECT_EQ(atSunrise.altitudeName->kind, AltitudeKind::SunriseSunset);
    EXPECT_FALSE(atSunrise.sunrise.atSunriseAltitude);
    EXPECT_FALSE(atSunrise.sunset.atSunriseAltitude);

    // -6.85 is close to the -6 of civil twilight and still gets no name: an altitude is not given
    // that of its nearest neighbour.
    FakeFields other(Place("25", "12", "2026", "35.6895", "139.6917", "9", "-6.85"));
    EXPECT_FALSE(Calculate(other).altitudeName);
}

struct PolarCase
{
    const char *what;
    std::map<Field, std::string> typed;
    // Expected results in the form Text gives, "-" where no event is to be found.
    const char *nextSunrise, *nextSunset, *lastSunrise, *lastSunset;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of its
// type. Without it a failing case would be shown as raw bytes.
void PrintTo(const PolarCase &c, std::ostream *os)
{
    *os << c.what;
}

class PolarSpanTest : public testing::TestWithParam<PolarCase>
{
};

TEST_P(PolarSpanTest, GivesTheNearestRealEventsWithinAYear)
{
    const PolarCase &c = GetParam();
    FakeFields fields(c.typed);
    const Report report = Calculate(fields);
    // Has to be an ASSERT: the lines below dereference polar.
    ASSERT_TRUE(report.polar);
    EXPECT_EQ(Text(report.polar->nextSunrise), c.nextSunrise);
    EXPECT_EQ(Text(report.polar->nextSunset), c.nextSunset);
    EXPECT_EQ(Text(report.polar->lastSunrise), c.lastSunrise);
    EXPECT_EQ(Text(report.polar->lastSunset), c.lastSunset);
    for (const auto &event : { report.polar->nextSunrise, report.polar->nextSunset,
                               report.polar->lastSunrise, report.polar->lastSunset }) {
        // An absent event is allowed here because the North Pole case has none of the four; the
        // texts above have already checked which ones are missing.
        if (event) {
            EXPECT_EQ(event->kind, Module1::SunEventKind::Crossing);
        }
    }
}

// Sunrise and sunset of one date come in either order. Around a polar night the nearest day is
// short: in Tromso on 15 January it runs from 11:30 to 12:16. Around a polar day the nearest night
// is short, so on 26 July the sunset at 00:32 comes before the sunrise at 01:09. McMurdo is in the
// south, so its June case is a polar night.
INSTANTIATE_TEST_SUITE_P(
        Places, PolarSpanTest,
        testing::Values(
                // the day the Sun comes back
                PolarCase { "Tromso in December",
                            Place("15", "12", "2026", "69.6496", "18.956", "1"), "2027-01-15 11:30",
                            "2027-01-15 12:16", "2026-11-27 11:14", "2026-11-27 11:48" },
                PolarCase { "Tromso in June", Place("21", "6", "2026", "69.6496", "18.956", "2"),
                            "2026-07-26 01:09", "2026-07-26 00:32", "2026-05-18 00:56",
                            "2026-05-18 00:23" },
                PolarCase { "McMurdo in June", Place("21", "6", "2026", "-77.846", "166.676", "12"),
                            "2026-08-19 12:17", "2026-08-19 13:38", "2026-04-24 12:08",
                            "2026-04-24 13:32" },
                // the Sun crosses -0.833 at the pole only within hours of an
                // equinox, which a day-by-day search steps over
                PolarCase { "the North Pole", Place("10", "3", "2026", "90", "0", "0"), "-", "-",
                            "-", "-" }));

// The counterpart of the suite above, which only has places where polar is set: an ordinary day
// must leave it empty.
TEST(PolarSpan, NoneWhereBothEventsAreCrossings)
{
    FakeFields fields(kTokyo);
    EXPECT_FALSE(Calculate(fields).polar);
}

struct ZeroCase
{
    const char *text;
    // False for two different reasons: the text is a properly written zero ("-0"), or it is read
    // as another number ("5 m").
    bool named; // reads as 0 and is not written as a number
    // Compared only where named is true. Text made of blanks alone counts as empty.
    bool empty;
};

void PrintTo(const ZeroCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class ReadAsZeroTest : public testing::TestWithParam<ZeroCase>
{
};

TEST_P(ReadAsZeroTest, NamesTextsReadAs0ThatAreNotNumbers)
{
    const ZeroCase &c = GetParam();
    // One field at a time, so that an entry can only come from the field under test.
    for (const Field field : { Field::txtLat, Field::txtLon, Field::txtTzone, Field::txtAlt }) {
        FakeFields fields({ { field, c.text } });
        const Report report = Calculate(fields);
        if (!c.named) {
            EXPECT_TRUE(report.readAsZero.empty()) << Info(field).caption;
            continue;
        }
        // Exactly one entry also shows that fields not given at all are left out, although a field
        // given as "" is listed.
        ASSERT_EQ(report.readAsZero.size(), 1u) << Info(field).caption;
        EXPECT_EQ(report.readAsZero[0].field, field);
        EXPECT_EQ(report.readAsZero[0].empty, c.empty);
    }
}

// Reading stops at the first character that does not fit: "0,5" stops at the comma and "0x1" at
// the x, and both leave 0. "1e-400" is too small for a double and becomes 0, but it is written as
// a number and so is not named. "5 m" gives 5, which is not a zero at all.
INSTANTIATE_TEST_SUITE_P(
        Texts, ReadAsZeroTest,
        testing::Values(ZeroCase { "london", true, false }, ZeroCase { ", 5", true, false },
                        ZeroCase { "0,5", true, false }, ZeroCase { "0x1", true, false },
                        ZeroCase { "0 m", true, false }, ZeroCase { "", true, true },
                        ZeroCase { " \t", true, true }, ZeroCase { "0", false, false },
                        ZeroCase { "-0", false, false }, ZeroCase { "0.0", false, false },
                        ZeroCase { " 0e5 ", false, false }, ZeroCase { "1e-400", false, false },
                        ZeroCase { "3e0", false, false }, ZeroCase { "5 m", false, false }));

TEST(ReadAsZero, ListsEveryTypedFieldInTabOrder)
{
    FakeFields fields({ { Field::txtDay, "x" },
                        { Field::txtMonth, "4" },
                        { Field::txtLat, "london" },
                        { Field::txtTzone, "" } });
    const Report report = Calculate(fields);
    std::vector<Field> named;
    for (const ReadAsZero &zero : report.readAsZero)
        named.push_back(zero.field);
    // Comparing whole vectors checks the order and the absences together: the month "4" is a
    // number, and the year, longitude and altitude were not given.
    EXPECT_EQ(named, (std::vector<Field> { Field::txtDay, Field::txtLat, Field::txtTzone }));
}

struct PartCase
{
    const char *text;
    const char *part; // the number read, or nullptr where the text is not read in part
    // Whether the reading stopped at a comma. It is not compared where part is nullptr, as for
    // "0,5".
    bool comma;
};

void PrintTo(const PartCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class ReadInPartTest : public testing::TestWithParam<PartCase>
{
};

// Texts that begin with a number other than 0 and go on: what was read, in
// every typed field; a whole number and a text read as 0 are not read in part.
TEST_P(ReadInPartTest, NamesTheNumberRead)
{
    const PartCase &c = GetParam();
    // Goes through the field table, so a typed field added there is covered without a change here;
    // fields that are not typed are skipped.
    for (const FieldInfo &info : kFields) {
        if (!info.typed)
            continue;
        FakeFields fields({ { info.field, c.text } });
        const Report report = Calculate(fields);
        if (!c.part) {
            EXPECT_TRUE(report.readInPart.empty()) << info.caption;
            continue;
        }
        ASSERT_EQ(report.readInPart.size(), 1u) << info.caption;
        EXPECT_EQ(report.readInPart[0].field, info.field);
        // The text is kept as typed while the part is tidied: " - 1 . 5x" stays whole in text and
        // gives "-1.5" in part.
        EXPECT_EQ(report.readInPart[0].text, c.text);
        EXPECT_EQ(report.readInPart[0].part, c.part);
        EXPECT_EQ(report.readInPart[0].comma, c.comma);
        EXPECT_TRUE(report.readAsZero.empty()) << info.caption;
    }
}

// Blanks are passed over, so " 1 2 " is a whole number and not one read in part. An exponent
// without digits is not taken, so "1e" gives "1"; a plus sign is dropped, so "+2,5" gives "2". A
// comma counts even with nothing after it, as in "1,".
INSTANTIATE_TEST_SUITE_P(
        Texts, ReadInPartTest,
        testing::Values(PartCase { "5,5", "5", true }, PartCase { "1e", "1", false },
                        PartCase { "12abc", "12", false }, PartCase { "3 m", "3", false },
                        PartCase { "+2,5", "2", true }, PartCase { " - 1 . 5x", "-1.5", false },
                        PartCase { "1,", "1", true }, PartCase { "3", nullptr, false },
                        PartCase { " 1 2 ", nullptr, false }, PartCase { "0,5", nullptr, true },
                        PartCase { "london", nullptr, false }, PartCase { "", nullptr, false }));

TEST(ReadInPart, ListsEveryTypedFieldInTabOrder)
{
    FakeFields fields({ { Field::txtDay, "21st" },
                        { Field::txtLat, "52,2163" },
                        { Field::txtLon, "x" },
                        { Field::txtAlt, "-6.85 deg" } });
    const Report report = Calculate(fields);
    std::vector<std::pair<Field, std::string>> read;
    for (const ReadInPart &part : report.readInPart)
        read.emplace_back(part.field, part.part);
    EXPECT_EQ(read, (std::vector<std::pair<Field, std::string>> {
                            { Field::txtDay, "21" }, { Field::txtLat, "52" },
                            { Field::txtAlt, "-6.85" } }));
    // The "x" in Lon has no number to read, so it is listed as a zero and is missing from the list
    // above: a text goes into one list or the other.
    ASSERT_EQ(report.readAsZero.size(), 1u);
    EXPECT_EQ(report.readAsZero[0].field, Field::txtLon);
}

} // namespace
