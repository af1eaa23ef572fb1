// The room of the program's sentences: every text it shows or speaks beyond
// the window's own captions and initial texts (field help, the TZone help
// line, result notes, the place list's lines, announcements, messages). The
// rooms below it give facts (numbers, dates, kinds, names); the sentences are
// written here, so that a translation changes no code.
//
// How a sentence is written:
// - whole, through QCoreApplication::translate(context, "... %1 ...") with
//   the facts as %1, %2... arguments, filled by one multi-argument arg() call
//   (a typed text that holds "%2" is then not filled in again);
// - a count that is said goes through %n, translate(context, "%n places...",
//   nullptr, n), so that a language gives each plural form;
// - never glued from fragments: each variant (sunrise or sunset, above or
//   below, a season) is a sentence of its own, in a table of
//   QT_TRANSLATE_NOOP texts where there are many;
// - one context per topic, named in each file (FieldHelp, ZoneHelp, Dates,
//   PlaceList, ResultNotes, Announcements, Messages);
// - dates are written by the room (DateText), the month's name in the
//   sentence; numbers by the rooms below (the texts the fields take).
#pragma once

#include "calculate.h"

#include <QString>

namespace Sentences {

// A number as short as it reads back exactly, whatever the locale: -0.833,
// -6.85, 0 (also for -0).
QString ShortNumber(double x);

// The caption of a box as the window shows it: the .ui's label, translated
// in the window's own context where a translation is loaded.
QString Caption(Form1Logic::Field field);

// The lines that are not empty, joined by line feeds.
QString JoinLines(std::initializer_list<QString> lines);

} // namespace Sentences
