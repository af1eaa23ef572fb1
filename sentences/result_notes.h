// What the result boxes say besides their times, and what a screen reader
// hears after Calculate. Contexts "ResultNotes" and "Announcements".
#pragma once

#include "calculate.h"
#include "search.h"
#include "zones.h"

#include <QString>

#include <optional>
#include <string>

namespace Sentences {

// What a result field should say besides its time, or "" when nothing:
// that the Sun does not cross the altitude that day, and the clock time and
// day of a time shown below 0 or from 24 hours on, to the started minute
// ("22:07 on the previous day" for "-1:52", which is 22:07:32; "23:59 on the
// previous day" for "-0:00"; "00:45 on the next day" for "24:45"); both on
// two lines.
QString EventNote(const Form1Logic::EventReport &event, bool sunrise);

// Where the time shown falls on another local day than the typed date, the
// typed date's own event by the same model: "On 25 December 2026, the date
// typed, sunrise is at 06:48 (the model's sunrise for the UT date 24 December
// 2026).", or that there is none or two; "" otherwise.
QString TypedDayNote(const Form1Logic::EventReport &event, bool sunrise);

// What the altitude in Alt is, for the sunrise or the sunset box: "At -6°:
// civil dawn, where civil twilight and the morning blue hour begin.", "At
// -6.85°: the Sun's centre 6.85° below the horizon, rising."
QString AltitudeNote(const Form1Logic::Report &report, bool sunrise);

// Beside an altitude other than -0.833°, the event at -0.833° of the same
// date: "Sunrise at -0.833° for the date typed: 04:50 on 21 April 1999."; ""
// at -0.833°.
QString SunriseAltitudeNote(const Form1Logic::EventReport &event, bool sunrise);

// Where the box's event is no crossing, the nearest real ones within a year:
// "The next sunrise at -0.833° is on 15 January 2027, 11:30; the last one
// was on 27 November 2026, 11:14."; "" otherwise.
QString PolarSpanNote(const Form1Logic::Report &report, bool sunrise);

// A typed field read as 0 that is no number: "Lat "london" is not a number
// and was read as 0; to use a place, choose it from the list with Down and
// Enter.", "TZone is empty and was read as 0, UT."; and all of them, one a
// line.
QString ReadAsZeroNote(const Form1Logic::ReadAsZero &zero);
QString ReadAsZeroNotes(const Form1Logic::Report &report);

// A typed field read in part, the number it begins with: 'Lat "52,2163" was
// read as 52: the decimal point is ".".', 'Day "21st" was read as 21, the
// number it begins with.'; and all of them, one a line.
QString ReadInPartNote(const Form1Logic::ReadInPart &part);
QString ReadInPartNotes(const Form1Logic::Report &report);

// "Day length 14 h 16 min at -0.833°": Report::dayHours truncated to the
// minute, or "" when there is none.
QString DayLengthNote(const Form1Logic::Report &report);

// The tooltip and accessible description of a result box (txtResult or
// txtResult1) after Calculate: the fields read as 0 and in part, its EventNote, the
// typed day's event, the polar span, the altitude and the event at -0.833°,
// the day length, its help.
QString ResultHelp(const Form1Logic::Report &report, Form1Logic::Field result);

// What a screen reader is told after Calculate, wherever the focus is: each
// result with its own notes ("Sunrise is at approximately -1:52, 22:07 on
// the previous day."), where the Sun does not cross the altitude first that
// there is no such event ("Sunrise: none, the Sun stays above -0.833° all
// day; its lowest point at 00:01."), so that who stops listening early has
// heard no false time, after the fields read as 0 and those read in part; and apart the altitude,
// the typed day's events, the polar spans, the events at -0.833° and the day
// length (the help of the boxes is not repeated).
struct Announcement
{
    QString text, details;
};
Announcement ResultsAnnouncement(const Form1Logic::Report &report,
                                 const Form1Logic::Fields &fields);

// After Calculate, where a place was chosen and TZone, typed by hand, is not
// the offset of its zone on the typed date (nullopt: the date has no
// calendar date): "TZone 3 is not the offset of Adelaide on 15 January 2025:
// its time zone, Australia/Adelaide, gives TZone 10.5." The TZone texts as
// the box holds them.
QString TzoneDiffersNote(const Places::Place &place, const std::string &typed,
                         const std::string &offset, std::optional<Places::CivilDate> date);

} // namespace Sentences
