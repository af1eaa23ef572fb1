// X11 hints for the window: its frame, and its end when another client destroys it.
#pragma once

class QWidget;

// Asks an X11 window manager for a plain dialog frame: a caption with no
// window menu and no minimise, maximise or close buttons, and no entry in the
// task bar or the pager. Call after the window's flags are set and before it
// is first shown; does nothing on other window systems.
void RequestDialogFrame(QWidget *window);

// Ends the program as Exit does (QCoreApplication::exit(0)) once another X11
// client destroys the window (xdotool windowclose, XDestroyWindow): Qt would
// otherwise run on with no window to show. Call once the window is created;
// does nothing on other window systems.
void EndWhenDestroyedFromOutside(QWidget *window);
