#pragma once

class QWidget;

// Asks the window manager to leave a top-level window out of the task bar
// and the pager. Call before the window is first shown; does nothing on
// window systems other than X11.
void KeepOffTaskbar(QWidget *window);
