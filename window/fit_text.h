// A box that shows its whole text within its fixed size: the defined layout
// keeps every box's size and place, and a value longer than the box was
// made for (J2000 for year -32768, "-149.9003" for Anchorage) is shown in a
// smaller font rather than scrolled, which hides its start.
#pragma once

class QLineEdit;
class QString;

// The smallest font a box is given, in points: smaller is hard to read.
inline constexpr double kSmallestFitPoints = 6;

// Keeps box's text whole from now on: at each change of its text, the
// box's font is that of its window, or the largest one smaller by steps of
// half a point, down to kSmallestFitPoints, in which the text fits within
// the box's margins and frame, in upright and italic type alike (a result
// turns italic). A text that does not fit even then is shown cut at its end
// with an ellipsis ("-1269869..."), visibly, while the box has no focus, and
// its tooltip then shows the whole text above the help; with the focus, Qt
// shows and scrolls it as it is edited. Set it up once the window's font
// and sizes are set.
void KeepTextWhole(QLineEdit *box);

// The pixels a box takes beside its text: its frame, QLineEdit's inner
// margin of 2 px a side and the cursor's pixel.
int BoxChrome(const QLineEdit *box);

// Whether box's whole text fits within it in its current font.
bool TextFits(const QLineEdit *box);

// What box's tooltip shows: its help, after the whole text where the box
// shows it cut.
QString ShownToolTip(const QLineEdit *box);
