// The library of the program's sentences: every text it shows or speaks
// beyond the window's own captions and initial texts (field help, the TZone
// help line, result notes, the place list's lines, announcements, messages).
// The libraries below it give facts (numbers, dates, kinds, names); the
// sentences are written here, so that a translation changes no code.
//
// How a sentence is written:
// - whole, through QCoreApplication::translate(context, "... %1 ...") with
//   the facts as %1, %2... arguments, filled by one multi-argument arg() call
//   (a typed text that holds "%2" is then not filled in again);
// - a count that is said goes through %n, translate(context, "%n places...",
//   nullptr, n), so that a language gives each plural form (a text passed
//   on to be translated elsewhere is marked QT_TRANSLATE_N_NOOP);
// - never glued from fragments: each variant (sunrise or sunset, above or
//   below, a season) is a sentence of its own, in a table of
//   QT_TRANSLATE_NOOP texts where there are many;
// - one context per topic, named in each file (FieldHelp, ZoneHelp, Dates,
//   PlaceList, ResultNotes, Announcements, Messages);
// - dates are written here (DateText), the month's name in the sentence;
//   numbers by the libraries below (the texts the fields take);
// - a help or note is one line per sentence (or pair of sentences), as a
//   screen reader or a tool reads it; what a tooltip shows of it is Wrapped
//   (lines of at most kLineWidth columns, in any script).
// A new sentence goes into its topic's file (a new topic: a new file, listed
// in CMakeLists.txt), with rows in sentences_test.cpp; `cmake --build BUILD
// --target sentences_ts` then brings translations/sunrise-sunset.ts up to date.
#pragma once

#include "calculate.h"

#include <QString>

#include <initializer_list>

namespace Sentences {

// A number as short as it reads back exactly, whatever the locale: -0.833,
// -6.85, 0 (also for -0).
QString ShortNumber(double x);

// A caption of the window as a sentence names it: the .ui's text, translated
// in the window's own context ("Form1") where a translation is loaded, with
// its access key taken out ("&Calculate" is "Calculate", "計算 (&C)" is
// "計算", "&&" stays one "&").
QString CaptionText(const char *source);

// The caption of a box: CaptionText of its label.
QString Caption(Form1Logic::Field field);

// The buttons' captions as form1.ui has them (a window test holds the two
// together).
inline constexpr const char *kCalculateCaption = "&Calculate";
inline constexpr const char *kExitCaption = "&Exit";

// A field's text as quoted in a sentence, "london"; a long paste is cut
// after 24 bytes, "12345678901234567890abcd...". Context "Messages".
QString QuotedText(const std::string &text);

// The same without the quotes, where a sentence names a typed text as its
// field's value ("TZone 5.5 is not..."): cut in the same place,
// 12345678901234567890abcd..., so that a note stays a few lines long.
QString ShortText(const std::string &text);

// The lines that are not empty, joined by line feeds.
QString JoinLines(std::initializer_list<QString> lines);

// The longest line of a tooltip, in columns: a character of a Latin,
// Greek, Cyrillic, Arabic... script is one, one of an East Asian script
// (Chinese, Japanese, Korean) two, as wide as it is written.
inline constexpr int kLineWidth = 60;

// The columns of a text: each character's, as kLineWidth counts them.
int Columns(const QString &text);

// text with each of its lines broken so that no line is wider than width
// columns, each line filled with as many words as fit. It breaks at blanks,
// and by Unicode's line breaking (UAX #14, QTextBoundaryFinder's Line) next
// to a character of a script written without blanks, so that a Chinese or
// Japanese line wraps too but never before a "。" or inside a number; a word
// wider than width stands alone on its line, unbroken. Line feeds in text
// stay; the blanks at a break are dropped. Wrapping a wrapped text changes
// nothing.
QString Wrapped(const QString &text, int width = kLineWidth);

} // namespace Sentences
