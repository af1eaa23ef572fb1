/*
 * Turns square drawings, one character per pixel, into ARGB images and gathers both sizes into one
 * icon.
 */
#include "window_icon.h"

#include "window_icon_rows.h"

#include <QPixmap>

namespace {
QRgb colourOf(char pixel)
{
    switch (pixel) {
    case '.':
        return qRgba(0x00, 0x00, 0x00, 0xFF);
    case 'o':
        return qRgba(0xFF, 0xFF, 0x00, 0xFF);
    case 'w':
        return qRgba(0xFF, 0xFF, 0xFF, 0xFF);
    // Any other character becomes a fully transparent pixel.
    default:
        return qRgba(0, 0, 0, 0);
    }
}

// N is deduced from the number of rows and serves as the width too, so each row needs N
// characters.
template<int N> QImage fromRows(const char *const (&rows)[N])
{
    QImage image(N, N, QImage::Format_ARGB32);
    for (int y = 0; y < N; ++y) {
        // ARGB32 stores each pixel as one QRgb, so the row can be written directly.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < N; ++x)
            line[x] = colourOf(rows[y][x]);
    }
    return image;
}
} // namespace

QImage WindowIconImage(int size)
{
    switch (size) {
    case 16:
        return fromRows(kSunRows16);
    case 32:
        return fromRows(kSunRows32);
    default:
        return {};
    }
}

QIcon WindowIcon()
{
    QIcon icon;
    // QPixmap needs a QGuiApplication, so one must exist before this is called.
    for (int size : { 32, 16 })
        icon.addPixmap(QPixmap::fromImage(WindowIconImage(size)));
    return icon;
}
