// The window's own icon, built from pixel rows compiled into the program
// (window/window_icon_rows.h, written by tools/make_icons.py beside the
// theme's PNGs of the same pixels). No image file is read, so Qt loads none
// of its image-format plugins at start-up.
#pragma once

#include <QIcon>
#include <QImage>

// The icon of `size` pixels, 16 or 32, as ARGB32 (a null image for any other
// size).
QImage WindowIconImage(int size);

// Both sizes in one icon, for QWidget::setWindowIcon.
QIcon WindowIcon();
