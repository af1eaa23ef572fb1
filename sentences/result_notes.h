// What the result boxes say besides their times, and what a screen reader
// hears after Calculate. Contexts "ResultNotes" and "Announcements".
#pragma once

#include "calculate.h"

#include <QString>

namespace Sentences {

// What a result field should say besides its time, or "" when nothing:
// that the Sun does not cross the altitude that day, and the clock time and
// day of a time shown below 0 or from 24 hours on, to the started minute
// ("22:07 on the previous day" for "-1:52", which is 22:07:32; "23:59 on the
// previous day" for "-0:00"; "00:45 on the next day" for "24:45"); both on
// two lines.
QString EventNote(const Form1Logic::EventReport &event, bool sunrise);

// "Day length 14 h 16 min at -0.833°": Report::dayHours truncated to the
// minute, or "" when there is none.
QString DayLengthNote(const Form1Logic::Report &report);

// The tooltip and accessible description of a result box (txtResult or
// txtResult1) after Calculate: its EventNote, the day length, its help.
QString ResultHelp(const Form1Logic::Report &report, Form1Logic::Field result);

// What a screen reader is told after Calculate, wherever the focus is: each
// result with its own notes ("Sunrise is at approximately -1:52, 22:07 on
// the previous day."), where the Sun does not cross the altitude first that
// there is no such event ("Sunrise: none, the Sun stays above -0.833° all
// day; its lowest point at 00:01."), so that who stops listening early has
// heard no false time; and apart the day length (the help of the boxes is
// not repeated).
struct Announcement
{
    QString text, details;
};
Announcement ResultsAnnouncement(const Form1Logic::Report &report,
                                 const Form1Logic::Fields &fields);

} // namespace Sentences
