/*
 * Builds the help text of the TZone box from the field's own help and one sentence on the zone's
 * offset. TzoneHelp gets the facts from Places::ZoneOnTypedDate and hands them to ZoneLine, which
 * picks a whole sentence from kLines through Row and Column and fills it with the texts for date,
 * zone and offset. The tables and the two index functions depend on each other: a row or column
 * that moves must move in both. Row 0 takes four arguments and the other rows five, so the choice
 * of row also decides which arg() call fits.
 */
#include "zone_help.h"

#include "control_help.h"
#include "writing.h"

#include <QCoreApplication>

#include <cstdlib>

namespace Sentences {

namespace {

// %1 is the day and %2 the year. The order is January to December because DateText indexes with
// month - 1. QT_TRANSLATE_NOOP only marks a text for extraction; the lookup happens in DateText,
// which must name the same context, "Dates".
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
// offset, %4 TZone text; a place: %1 date, %2 place, %3 zone, %4 offset, %5
// TZone text.
const char *const kLines[][4] = {
    { QT_TRANSLATE_NOOP("ZoneHelp", "On %1 this computer's time zone, %2, is %3: TZone %4."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "On %1 this computer's time zone, %2, is %3 (standard time): TZone %4."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "On %1 this computer's time zone, %2, is %3 (summer time): TZone %4."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "On %1 this computer's time zone, %2, is %3 (clocks set back): TZone "
                        "%4.") },
    { QT_TRANSLATE_NOOP("ZoneHelp", "On %1 the time zone of %2, %3, is %4: TZone %5."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "On %1 the time zone of %2, %3, is %4 (standard time): TZone %5."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "On %1 the time zone of %2, %3, is %4 (summer time): TZone %5."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "On %1 the time zone of %2, %3, is %4 (clocks set back): TZone %5.") },
    { QT_TRANSLATE_NOOP("ZoneHelp",
                        "The typed date does not fit, so TZone was given today's offset: on %1 "
                        "the time zone of %2, %3, is %4: TZone %5."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "The typed date does not fit, so TZone was given today's offset: on %1 "
                        "the time zone of %2, %3, is %4 (standard time): TZone %5."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "The typed date does not fit, so TZone was given today's offset: on %1 "
                        "the time zone of %2, %3, is %4 (summer time): TZone %5."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "The typed date does not fit, so TZone was given today's offset: on %1 "
                        "the time zone of %2, %3, is %4 (clocks set back): TZone %5.") },
    { QT_TRANSLATE_NOOP("ZoneHelp",
                        "The typed date lies outside the years 1 to 9999, so TZone was given "
                        "today's offset: on %1 the time zone of %2, %3, is %4: TZone %5."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "The typed date lies outside the years 1 to 9999, so TZone was given "
                        "today's offset: on %1 the time zone of %2, %3, is %4 (standard time): "
                        "TZone %5."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "The typed date lies outside the years 1 to 9999, so TZone was given "
                        "today's offset: on %1 the time zone of %2, %3, is %4 (summer time): "
                        "TZone %5."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "The typed date lies outside the years 1 to 9999, so TZone was given "
                        "today's offset: on %1 the time zone of %2, %3, is %4 (clocks set back): "
                        "TZone %5.") },
    { QT_TRANSLATE_NOOP("ZoneHelp",
                        "The typed date lies before the zone's first recorded change, so TZone "
                        "was given today's offset: on %1 the time zone of %2, %3, is %4: TZone "
                        "%5."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "The typed date lies before the zone's first recorded change, so TZone "
                        "was given today's offset: on %1 the time zone of %2, %3, is %4 "
                        "(standard time): TZone %5."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "The typed date lies before the zone's first recorded change, so TZone "
                        "was given today's offset: on %1 the time zone of %2, %3, is %4 (summer "
                        "time): TZone %5."),
      QT_TRANSLATE_NOOP("ZoneHelp",
                        "The typed date lies before the zone's first recorded change, so TZone "
                        "was given today's offset: on %1 the time zone of %2, %3, is %4 (clocks "
                        "set back): TZone %5.") },
};

// Gives the first index into kLines. Only for the typed date does the owner matter; rows 2 to 4
// name a place in their text, so ZoneLine turns this computer's zone away from them before it
// calls here.
int Row(const Places::ZoneOwner &owner, Places::HelpDate dateUsed)
{
    using Places::HelpDate;
    // With no default label, a compiler can warn when HelpDate gains a value that has no row yet.
    // The return after the switch keeps the index inside the table for a value that matches no
    // case.
    switch (dateUsed) {
    case HelpDate::Typed:
        return owner.placeName.empty() ? 0 : 1;
    case HelpDate::TodayDateDoesNotFit:
        return 2;
    case HelpDate::TodayOutsideYears:
        return 3;
    case HelpDate::TodayBeforeZoneData:
        return 4;
    }
    return 0;
}

// Gives the second index into kLines: no remark, standard time, summer time, clocks set back. The
// numbers are spelled out rather than cast from the enum, so they follow the table's columns even
// if the enumerators are reordered.
int Column(Places::Season season)
{
    switch (season) {
    case Places::Season::Only:
        return 0;
    case Places::Season::Standard:
        return 1;
    case Places::Season::Summer:
        return 2;
    case Places::Season::Winter:
        return 3;
    }
    return 0;
}

} // namespace

QString DateText(Places::CivilDate date)
{
    // Guards the table index below: month 0 would read before kDates and month 13 past its end.
    // The day and the year are not checked and are written as they come.
    if (date.month < 1 || date.month > 12)
        return {};
    return QCoreApplication::translate("Dates", kDates[date.month - 1])
            .arg(QString::number(date.day), QString::number(date.year));
}

QString OffsetText(int seconds)
{
    // The sign is taken off first because / and % truncate toward zero: -1800 / 3600 is 0, which
    // would lose the minus of a half-hour offset, and -12600 % 3600 is negative, which would put a
    // second minus into the minutes. For -2670 the magnitude gives 0 hours, 44 minutes and 30
    // seconds, hence "UT-0:44:30".
    const int magnitude = std::abs(seconds);
    QString offset = (seconds < 0 ? QStringLiteral("-") : QStringLiteral("+"))
            + QString::number(magnitude / 3600);
    const auto twoDigits
            = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    // Tests what is left of the hour, seconds included, and not the minutes alone. An offset of
    // 3630 seconds has 0 minutes but must still write them, as "+1:00:30"; otherwise its seconds
    // would read as minutes.
    if (magnitude % 3600 != 0)
        offset += u':' + twoDigits(magnitude / 60 % 60);
    if (magnitude % 60 != 0)
        offset += u':' + twoDigits(magnitude % 60);
    // The third argument explains the text to translators and is also part of the key the
    // translation is looked up by, so rewording it affects existing translations.
    return QCoreApplication::translate("ZoneHelp", "UT%1", "an offset from UT: +2, -3:30")
            .arg(offset);
}

QString ZoneLine(const Places::ZoneOwner &owner, const Places::ZoneOnDate &facts)
{
    // An empty place name is what marks this computer's own zone, here and in Row.
    const bool computer = owner.placeName.empty();
    // Past this point the computer's zone can only reach row 0, the one row with four
    // placeholders. In rows 2 to 4 the four-argument call would put the zone where the place
    // belongs and leave %5 unfilled.
    if (computer && facts.dateUsed != Places::HelpDate::Typed)
        return {};
    // This is still the untranslated source text, which serves as the lookup key in the translate
    // calls below.
    const char *line = kLines[Row(owner, facts.dateUsed)][Column(facts.time.season)];
    const QString date = DateText(facts.date);
    const QString zone = QString::fromStdString(owner.zoneId);
    const QString offset = OffsetText(facts.time.offsetSeconds);
    // Comes from the same offsetSeconds as the offset text above, so the two halves of the
    // sentence cannot disagree.
    const QString tzone = QString::fromStdString(Places::TzoneText(facts.time.offsetSeconds));
    if (computer)
        return QCoreApplication::translate("ZoneHelp", line).arg(date, zone, offset, tzone);
    // The place goes in as %2, which moves the zone, the offset and the TZone text one number up
    // compared with the computer's sentence.
    return QCoreApplication::translate("ZoneHelp", line)
            .arg(date, QString::fromStdString(owner.placeName), zone, offset, tzone);
}

QString TzoneHelp(const Places::ZoneOwner &owner, std::optional<double> dayNumber)
{
    // An empty dayNumber is passed on as it is; the dateUsed in the returned facts then selects
    // the sentence.
    const std::optional<Places::ZoneOnDate> facts = Places::ZoneOnTypedDate(owner, dayNumber);
    // Without facts the second entry is an empty string, which JoinLines skips, so the field's
    // help stands alone with no trailing line feed.
    return JoinLines({ FieldHelp(Form1Logic::Field::txtTzone),
                       facts ? ZoneLine(owner, *facts) : QString() });
}

} // namespace Sentences
