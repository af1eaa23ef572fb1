#!/usr/bin/env python3
"""Draws the program's icon, a yellow sun, in every size it is shipped in.

A round yellow disc with a white rim and eight pointed rays, outlined in
black, on a transparent background.

- The window's own icon, 32x32 and 16x16: 4-bit indexed-colour PNGs whose
  palette is the standard 16-colour one, with magenta, which the sun does not
  use, marked transparent (data/icons/, installed in the theme), and the
  same pixels as character rows in window/window_icon_rows.h, which
  the program compiles in so that it loads no image reader at start-up.
- The desktop theme's larger sizes, 48 to 256 pixels: the same shapes and
  colours with smoothed edges, as RGBA PNGs, and a scalable SVG (data/icons/).

Run: python3 tools/make_icons.py
"""
import math
import pathlib
import struct
import zlib

# The standard 16-colour palette, in its usual order.
VGA16 = [(0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
         (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
         (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
         (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF)]
# Palette index of each drawing character; " " is transparent.
INDEX = {" ": 13, ".": 0, "o": 11, "w": 15}


# Radii and ray half-width in pixels, per icon size: the disc, its white rim,
# where the rays start and end, and their half-width at the start.
SHAPES = {32: (7.0, 9.6, 9.0, 16.0, 3.6)}

# At 16 pixels sampling loses the rim and the rays, so that size is drawn by hand.
SUN_16 = [
    "       ..       ",
    "      .oo.      ",
    "  ..  .oo.  ..  ",
    "  .o. .... .o.  ",
    "   .o.wwww.o.   ",
    "    .woooow.    ",
    " ...woooooow... ",
    ".oo.woooooow.oo.",
    ".oo.woooooow.oo.",
    " ...woooooow... ",
    "    .woooow.    ",
    "   .o.wwww.o.   ",
    "  .o. .... .o.  ",
    "  ..  .oo.  ..  ",
    "      .oo.      ",
    "       ..       ",
]


def classify(n, x, y):
    """What the point (x, y), in pixels from the top left, belongs to."""
    c = (n - 1) / 2
    dx, dy = x - c, y - c
    r = math.hypot(dx, dy)
    disc, rim, base, tip, half = SHAPES[n]
    if r <= disc:
        return "o"
    if r <= rim:
        return "w"
    theta = math.atan2(dy, dx)
    for k in range(8):
        phi = theta - k * math.pi / 4  # along the axes and the diagonals
        along, across = r * math.cos(phi), r * math.sin(phi)
        if base <= along <= tip and abs(across) <= half * (tip - along) / (tip - base):
            return "o"
    return " "


def draw(n):
    samples = 5  # supersampling per axis
    rows = []
    for y in range(n):
        row = []
        for x in range(n):
            votes = {}
            for sy in range(samples):
                for sx in range(samples):
                    kind = classify(n, x + (sx + 0.5) / samples - 0.5, y + (sy + 0.5) / samples - 0.5)
                    votes[kind] = votes.get(kind, 0) + 1
            inside = samples * samples - votes.get(" ", 0)
            if inside * 2 < samples * samples:
                row.append(" ")
            else:
                # Ties go the same way everywhere, keeping the icon symmetric.
                row.append(max("ow", key=lambda k: (votes.get(k, 0), k == "w")))
        rows.append(row)
    # The outline: every shape pixel that touches the background.
    outline = [[False] * n for _ in range(n)]
    for y in range(n):
        for x in range(n):
            if rows[y][x] == " ":
                continue
            for ny, nx in ((y - 1, x), (y + 1, x), (y, x - 1), (y, x + 1)):
                if not (0 <= ny < n and 0 <= nx < n) or rows[ny][nx] == " ":
                    outline[y][x] = True
    # ... and between the white rim and the yellow disc.
    for y in range(n):
        for x in range(n):
            if rows[y][x] == "w" and any(
                0 <= y + dy < n and 0 <= x + dx < n and rows[y + dy][x + dx] == "o"
                and math.hypot(x + dx - (n - 1) / 2, y + dy - (n - 1) / 2) > SHAPES[n][1]
                for dy, dx in ((-1, 0), (1, 0), (0, -1), (0, 1))):
                outline[y][x] = True
    return ["".join("." if outline[y][x] else rows[y][x] for x in range(n)) for y in range(n)]


# The theme sizes are the 32 pixel design scaled, in units of 1/32 of the
# icon's side with the centre at 16: disc, rim, ray base and tip, ray
# half-width at its base, and the black outline's width.
DISC, RIM, RAY_BASE, RAY_TIP, RAY_HALF = SHAPES[32]
OUTLINE = 1.0
THEME_SIZES = (48, 64, 128, 256)
RGBA = {".": (0, 0, 0, 255), "o": VGA16[11] + (255,), "w": VGA16[15] + (255,), " ": (0, 0, 0, 0)}


def classify_smooth(x, y):
    """What the point (x, y), in units of 1/32 from the top left, belongs to:
    the same shapes as the 32 pixel icon, with an outline of even width.
    The rim lies over the rays, so the rays' black edge meets the rim's."""
    dx, dy = x - 16.0, y - 16.0
    r = math.hypot(dx, dy)
    if r <= RIM - OUTLINE:
        return "o" if r <= DISC else "w"
    if r <= RIM:
        return "."
    # Only the nearest ray can hold the point: the rays are narrower than
    # the 45 degrees between them.
    k = round(math.atan2(dy, dx) / (math.pi / 4))
    phi = math.atan2(dy, dx) - k * math.pi / 4
    along, across = r * math.cos(phi), abs(r * math.sin(phi))
    length = RAY_TIP - RAY_BASE
    if along > RAY_TIP:
        return " "
    # Signed distance inside the ray's slanted edges.
    inside = (RAY_HALF * (RAY_TIP - along) - across * length) / math.hypot(length, RAY_HALF)
    if inside < 0:
        return " "
    return "o" if inside >= OUTLINE else "."


def draw_smooth(n, samples=6):
    """RGBA rows of the icon at n pixels, each pixel the mean of samples x
    samples points (colour weighted by coverage, so edges are not darkened)."""
    scale = 32.0 / n
    rows = []
    for y in range(n):
        row = []
        for x in range(n):
            acc = [0, 0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    r, g, b, a = RGBA[classify_smooth((x + (sx + 0.5) / samples) * scale,
                                                      (y + (sy + 0.5) / samples) * scale)]
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            a = acc[3]
            if a == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((round(acc[0] / a), round(acc[1] / a), round(acc[2] / a),
                            round(a / (samples * samples))))
        rows.append(row)
    return rows


def svg():
    """The same sun as paths in a 32 x 32 view box: rays below the rim, each
    shape filled and its outline drawn inside its edge (stroke centred on a
    path inset by half the outline)."""
    half_w = OUTLINE / 2
    length = RAY_TIP - RAY_BASE
    slant = math.hypot(length, RAY_HALF)
    # The ray triangle inset by half the outline: the tip moves in along the
    # axis by half_w * slant / RAY_HALF, the base corners in across by half_w
    # * slant / length less the slope (the base itself is under the rim).
    tip = RAY_TIP - half_w * slant / RAY_HALF
    base_half = RAY_HALF * (tip - RAY_BASE) / length
    rays = []
    for k in range(8):
        a = k * math.pi / 4
        c, s = math.cos(a), math.sin(a)
        pts = [(RAY_BASE, -base_half), (tip, 0.0), (RAY_BASE, base_half)]
        rays.append("M" + " ".join(f"{16 + u * c - v * s:.3f},{16 + u * s + v * c:.3f}"
                                  for u, v in pts) + "Z")
    yellow = "#{:02x}{:02x}{:02x}".format(*VGA16[11])
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 32 32">
  <title>Sunrise/Sunset</title>
  <path d="{''.join(rays)}" fill="{yellow}" stroke="#000000" stroke-width="{OUTLINE:g}" stroke-linejoin="miter" stroke-miterlimit="10"/>
  <circle cx="16" cy="16" r="{RIM - half_w:g}" fill="#ffffff" stroke="#000000" stroke-width="{OUTLINE:g}"/>
  <circle cx="16" cy="16" r="{DISC:g}" fill="{yellow}"/>
</svg>
"""


def png_rgba(rows):
    """An 8-bit RGBA PNG."""
    n = len(rows)
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in rows)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", n, n, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))



def png(rows):
    """A 4-bit indexed PNG in the 16 colours, two pixels a byte."""
    n = len(rows)
    alpha = bytes([255] * INDEX[" "] + [0])  # entries past it stay opaque
    raw = b""
    for row in rows:
        indices = [INDEX[ch] for ch in row]
        raw += b"\0" + bytes(hi << 4 | lo for hi, lo in zip(indices[0::2], indices[1::2]))

    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", n, n, 4, 3, 0, 0, 0))
            + chunk(b"PLTE", b"".join(bytes(c) for c in VGA16))
            + chunk(b"tRNS", alpha)
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def rows_header(icons):
    """The window's icons as C++ string arrays, one string a row."""
    text = ("// Written by tools/make_icons.py: the window's icon, one string a row of\n"
            "// pixels: '.' black, 'o' yellow, 'w' white, ' ' transparent.\n"
            "#pragma once\n")
    for n, rows in icons:
        text += f"\ninline constexpr const char *kSunRows{n}[{n}] = {{\n"
        text += "".join(f'    "{row}",\n' for row in rows)
        text += "};\n"
    return text


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    out = root / "data" / "icons"
    out.mkdir(parents=True, exist_ok=True)
    icons = ((32, draw(32)), (16, SUN_16))
    for n, rows in icons:
        path = out / f"sunrise-sunset-{n}.png"
        path.write_bytes(png(rows))
        print(path)
    path = root / "window" / "window_icon_rows.h"
    path.write_text(rows_header(icons))
    print(path)
    for n in THEME_SIZES:
        path = out / f"sunrise-sunset-{n}.png"
        path.write_bytes(png_rgba(draw_smooth(n)))
        print(path)
    path = out / "sunrise-sunset.svg"
    path.write_text(svg())
    print(path)


if __name__ == "__main__":
    main()
