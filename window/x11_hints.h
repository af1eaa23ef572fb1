#pragma once

class QWidget;

// Asks an X11 window manager for a plain dialog frame: a caption with no
// window menu and no minimise, maximise or close buttons, and no entry in the
// task bar or the pager. Call after the window's flags are set and before it
// is first shown; does nothing on other window systems.
void RequestDialogFrame(QWidget *window);
