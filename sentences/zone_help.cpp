/*
 * Turns facts about a time zone into the help text of the TZone field. TzoneHelp has
 * Places::ZoneFactsOn work out the facts for an owner's zone, and ZoneLine picks one whole
 * sentence from the tables by the kind of fact, by whose zone it is, and by season or fault.
 * DateText and OffsetText write the date and the offset that go into that sentence. The tables
 * hold only marked source texts; translation happens at the moment of use, so the context given
 * there has to match the one in the table. Where no sentence fits, the result is empty and the
 * line drops out of the help.
 */
#include "zone_help.h"

#include "control_help.h"
#include "writing.h"

#include <QCoreApplication>

#include <cstdlib>
#include <iterator>

namespace Sentences {

namespace {

// Indexed by month - 1 in DateText, so the order is that of the calendar. The day and year are
// markers within each text, which lets a translation put them in another order.
const char *const kDates[] = {
    QT_TRANSLATE_NOOP("Dates", "%1 January %2"),   QT_TRANSLATE_NOOP("Dates", "%1 February %2"),
    QT_TRANSLATE_NOOP("Dates", "%1 March %2"),     QT_TRANSLATE_NOOP("Dates", "%1 April %2"),
    QT_TRANSLATE_NOOP("Dates", "%1 May %2"),       QT_TRANSLATE_NOOP("Dates", "%1 June %2"),
    QT_TRANSLATE_NOOP("Dates", "%1 July %2"),      QT_TRANSLATE_NOOP("Dates", "%1 August %2"),
    QT_TRANSLATE_NOOP("Dates", "%1 September %2"), QT_TRANSLATE_NOOP("Dates", "%1 October %2"),
    QT_TRANSLATE_NOOP("Dates", "%1 November %2"),  QT_TRANSLATE_NOOP("Dates", "%1 December %2"),
};

// The lines, by whose zone and which date (rows) and by season (columns:
// Places::Season's order). This computer's zone: %1 date, %2 zone, %3
// offset, %4 TZone text, %5 TZone's caption; a place: %1 date, %2 place, %3
// zone, %4 offset, %5 TZone text, %6 TZone's caption.
const char *const kLines[][4] = {
    { QT_TRANSLATE_NOOP("ZoneHelp", "On %1 this computer's time zone, %2, is %3: %5 %4."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "On %1 this computer's time zone, %2, is %3 (standard time): %5 %4."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "On %1 this computer's time zone, %2, is %3 (summer time): %5 %4."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "On %1 this computer's time zone, %2, is %3 (clocks set back): %5 "
                        "%4.") },
    { QT_TRANSLATE_NOOP("ZoneHelp", "On %1 the time zone of %2, %3, is %4: %6 %5."),
      QT_TRANSLATE_NOOP("ZoneHelp", "On %1 the time zone of %2, %3, is %4 (standard time): %6 %5."),
      QT_TRANSLATE_NOOP("ZoneHelp", "On %1 the time zone of %2, %3, is %4 (summer time): %6 %5."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "On %1 the time zone of %2, %3, is %4 (clocks set back): %6 %5.") },
    { QT_TRANSLATE_NOOP("ZoneHelp",
                        "The typed date is outside the years -32768 to 32767, so %6 was given today's offset: on %1 "
                        "the time zone of %2, %3, is %4: %6 %5."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "The typed date is outside the years -32768 to 32767, so %6 was given today's offset: on %1 "
                        "the time zone of %2, %3, is %4 (standard time): %6 %5."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "The typed date is outside the years -32768 to 32767, so %6 was given today's offset: on %1 "
                        "the time zone of %2, %3, is %4 (summer time): %6 %5."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "The typed date is outside the years -32768 to 32767, so %6 was given today's offset: on %1 "
                        "the time zone of %2, %3, is %4 (clocks set back): %6 %5.") },
};

// Before the zone's records: %1 the year they begin, %2 the zone; for a
// place, %2 the place, %3 its zone, %4 TZone's text, %5 its caption.
const char *const kBeforeRecords[] = {
    QT_TRANSLATE_NOOP("ZoneHelp",
                      "Before %1, when the records of this computer's time zone, %2, begin, "
                      "clocks kept local mean time: the longitude / 15 of each place."),
    QT_TRANSLATE_NOOP("ZoneHelp",
                      "Before %1, when the records of the time zone of %2, %3, begin, clocks kept "
                      "local mean time: %5 is the place's longitude / 15, %4."),
};

// A zone that cannot be had, by Places::ZoneFault (None unused): for this
// computer's zone %1 the zone, %2 the file; for a place %1 the place, %2 its
// zone, %3 the file, %4 TZone's caption.
const char *const kFaults[][7] = {
    { "",
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "This computer's time zone, %1, is not understood: it is neither the name "
                        "of a zone nor a time zone rule."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "This computer's time zone, %1, is not understood: %2 is a folder of "
                        "zones, not a zone."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "The zone data could not be read: %2 does not exist (this computer's time "
                        "zone, %1)."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "The zone data could not be read: %2 cannot be opened or read (this "
                        "computer's time zone, %1)."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "This computer's time zone, %1, is not understood: %2 is too large to be "
                        "a zone file."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "This computer's time zone, %1, is not understood: %2 is not a zone file "
                        "this program reads.") },
    { "",
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "The time zone of %1, %2, is not understood: it is neither the name of a "
                        "zone nor a time zone rule. %4 was left as it was."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "The time zone of %1, %2, is not understood: %3 is a folder of zones, not "
                        "a zone. %4 was left as it was."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "The zone data could not be read: %3 does not exist, so %4 was left as "
                        "it was for %1 (%2)."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "The zone data could not be read: %3 cannot be opened or read, so %4 "
                        "was left as it was for %1 (%2)."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "The time zone of %1, %2, is not understood: %3 is too large to be a zone "
                        "file. %4 was left as it was."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "The time zone of %1, %2, is not understood: %3 is not a zone file this "
                        "program reads. %4 was left as it was.") },
};

// The column of kLines for a season. The mapping is spelled out case by case, so it does not rest
// on the enumerators' numeric values, but the columns of every row must keep this order.
int Column(Places::Season season)
{
    switch (season) {
    case Places::Season::Only:
        return 0;
    case Places::Season::Standard:
        return 1;
    case Places::Season::Summer:
        return 2;
    case Places::Season::SetBack:
        return 3;
    }
    // A value outside the four cases gets the sentence that names no season, and the index stays
    // within the row.
    return 0;
}

} // namespace

// The date as a sentence names it: day 21, month 6, year 2024 takes kDates[5] and gives "21 June
// 2024" when no translation is loaded. Only the month is checked; day and year are written as they
// come.
QString DateText(Places::CivilDate date)
{
    // The month becomes an array index below: 0 or 13 would read outside kDates, so such a date
    // gives an empty text.
    if (date.month < 1 || date.month > 12)
        return {};
    return QCoreApplication::translate("Dates", kDates[date.month - 1])
            .arg(QString::number(date.day), QString::number(date.year));
}

// An offset in seconds as hours, with minutes and seconds only where needed: 7200 is "UT+2",
// -12600 is "UT-3:30", 0 is "UT+0".
QString OffsetText(int seconds)
{
    // The sign is set apart before dividing, because integer division drops it for less than an
    // hour: -1800 / 3600 is 0, yet the text must be "-0:30".
    const int magnitude = std::abs(seconds);
    QString offset = (seconds < 0 ? QStringLiteral("-") : QStringLiteral("+"))
            + QString::number(magnitude / 3600);
    const auto twoDigits
            = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    // Tests all that is left after the hours, not the minutes alone: 3615 seconds must give
    // "+1:00:15", since "+1:15" would read as an hour and a quarter.
    if (magnitude % 3600 != 0)
        offset += u':' + twoDigits(magnitude / 60 % 60);
    // Seconds follow only when they are not zero: 1172 gives "+0:19:32".
    if (magnitude % 60 != 0)
        offset += u':' + twoDigits(magnitude % 60);
    return QCoreApplication::translate("ZoneHelp", "UT%1", "an offset from UT: +2, -3:30")
            .arg(offset);
}

// The sentence for the facts, or an empty text where there is none. The owner's kind decides both
// the table row and the list of arguments, so a change to a sentence's markers needs the matching
// arg() call changed too.
QString ZoneLine(const Places::ZoneOwner &owner, const Places::ZoneFacts &facts)
{
    using Kind = Places::ZoneFactKind;
    // An empty place name stands for this computer's own zone.
    const bool computer = owner.placeName.empty();
    // An id that is no zone's name nor a rule is whatever TZ or the index
    // held: cut as a quoted text is, so that the help stays a few lines.
    const QString zone = facts.fault == Places::ZoneFault::BadRule
            ? ShortText(owner.zoneId)
            : QString::fromStdString(owner.zoneId);
    const QString place = QString::fromStdString(owner.placeName);
    const QString tzone = QString::fromStdString(facts.tzone);
    const QString caption = Caption(Form1Logic::Field::txtTzone);
    switch (facts.kind) {
    case Kind::OnTheDate:
    case Kind::TodayNoDate: {
        // Row 2 of kLines speaks of a place and has no wording for the computer's zone, so that
        // pair gives no line.
        if (computer && facts.kind == Kind::TodayNoDate)
            return {};
        // Row 2 is today's offset for a place, row 0 the computer's zone on the date, row 1 a
        // place's zone on the date.
        const int row = facts.kind == Kind::TodayNoDate ? 2 : computer ? 0 : 1;
        const char *line = kLines[row][Column(facts.time.season)];
        const QString date = DateText(facts.date);
        const QString offset = OffsetText(facts.time.offsetSeconds);
        // One arg() call fills all markers in a single pass, so a "%3" inside a name stays as it
        // is. Arguments go to the distinct markers in ascending order; a translation that leaves
        // one out would shift those after it.
        if (computer)
            return QCoreApplication::translate("ZoneHelp", line)
                    .arg(date, zone, offset, tzone, caption);
        return QCoreApplication::translate("ZoneHelp", line)
                .arg(date, place, zone, offset, tzone, caption);
    }
    case Kind::BeforeRecords: {
        const QString year = QString::number(facts.recordsBegin);
        // This sentence gives no TZone text, as local mean time differs with each place's
        // longitude.
        if (computer)
            return QCoreApplication::translate("ZoneHelp", kBeforeRecords[0]).arg(year, zone);
        return QCoreApplication::translate("ZoneHelp", kBeforeRecords[1])
                .arg(year, place, zone, tzone, caption);
    }
    case Kind::NotUnderstood:
    case Kind::DataMissing: {
        // The enumerator's value is itself the column of kFaults, so the enum and both rows must
        // keep the same order; a mismatch would compile and show the wrong sentence.
        const auto fault = static_cast<std::size_t>(facts.fault);
        // Column 0 holds no sentence, and a value of 7 or more would read past the row.
        if (fault == 0 || fault >= std::size(kFaults[0]))
            return {};
        const QString line
                = QCoreApplication::translate("ZoneHelp", kFaults[computer ? 0 : 1][fault]);
        // A rule names no file: its sentences have no place for one.
        const QString file = QString::fromStdString(facts.file);
        // Without a file, the argument is left out rather than passed empty. For a place, the rule
        // sentence has markers %1, %2 and %4, and arg() matches by rank, not number: the third
        // argument, the caption, fills %4. An empty file passed third would land there instead.
        if (computer)
            return facts.file.empty() ? line.arg(zone) : line.arg(zone, file);
        return facts.file.empty() ? line.arg(place, zone, caption)
                                  : line.arg(place, zone, file, caption);
    }
    }
    return {};
}

// The field's own help comes first, then the zone's line. The same zoneId feeds the facts and the
// sentence, so both speak of one zone; an empty zone line leaves no trailing line feed, as
// JoinLines skips it.
QString TzoneHelp(const Places::ZoneOwner &owner, std::optional<double> dayNumber)
{
    return JoinLines(
            { FieldHelp(Form1Logic::Field::txtTzone),
              ZoneLine(owner, Places::ZoneFactsOn(owner.zoneId, dayNumber, owner.longitude)) });
}

} // namespace Sentences
