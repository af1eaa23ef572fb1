// The contrast of two colours as WCAG 2 measures it, from 1 (the same) to 21
// (black on white); 4.5 is its least for ordinary text (level AA).
#pragma once

#include <QColor>

#include <cmath>

// Relative luminance, 0 to 1, of an opaque sRGB colour.
inline double RelativeLuminance(const QColor &colour)
{
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF())
            + 0.0722 * linear(rgb.blueF());
}

inline double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
