#!/usr/bin/env python3
"""Draws the program's icon, a yellow sun, as 32x32 and 16x16 PNG files.

A round yellow disc with a white rim and eight pointed rays, outlined in
black, on a transparent background. The files are 4-bit indexed-colour PNGs
whose palette is the standard 16-colour one, with magenta, which the sun does
not use, marked transparent. Run: python3 tools/make_icons.py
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


def png(rows):
    """A 4-bit indexed PNG in the 16 colours, two pixels a byte."""
    n = len(rows)
    alpha = bytes([255] * INDEX[" "] + [0])  # entries past it stay opaque
    raw = b""
    for row in rows:
        indices = [INDEX[ch] for ch in row]
        raw += b"\0" + bytes(hi << 4 | lo for hi, lo in zip(indices[0::2], indices[1::2]))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", n, n, 4, 3, 0, 0, 0))
            + chunk(b"PLTE", b"".join(bytes(c) for c in VGA16))
            + chunk(b"tRNS", alpha)
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def main():
    out = pathlib.Path(__file__).resolve().parent.parent / "window" / "icons"
    for n, rows in ((32, draw(32)), (16, SUN_16)):
        path = out / f"sunrise-sunset-{n}.png"
        path.write_bytes(png(rows))
        print(path)


if __name__ == "__main__":
    main()
