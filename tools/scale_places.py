#!/usr/bin/env python3
"""A catalogue COPIES times GeoNames' cities500, for the place index at scale.

    scale_places.py CITIES500.TXT COPIES OUTPUT.TXT

Every row is written as it is, then COPIES - 1 more times with another
GeoNames id (id + n * 13,000,000: beyond every real id) and with one word more
at the end of each of its names, alternate names included ("London" as
"London Xanadu", "London Xeros"...). The words begin with an "x" and are
never a name's first word, so that for any text that begins with another
letter each copy matches exactly where its original does: the totals are
COPIES times the original's, and the first place found is the original's
(its id, and so its index, come first among equal populations). The
builder's English names are those of the originals only.
"""
import sys

WORDS = ["Xanadu", "Xeros", "Xylo", "Xenia", "Xalapa", "Xativa", "Xirivella", "Xuan", "Xingu",
         "Xochi", "Xabier", "Xerta", "Xove", "Xunqueira", "Xeraco", "Xaghra", "Xewkija",
         "Xlendi", "Xibalba"]
ID_STEP = 13_000_000


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    source, copies, output = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    if not 1 <= copies <= len(WORDS) + 1:
        sys.exit(f"COPIES must be 1 to {len(WORDS) + 1}")
    with open(source, encoding="utf-8", newline="\n") as rows:
        lines = [line.rstrip("\n") for line in rows if line.strip()]
    with open(output, "w", encoding="utf-8", newline="\n") as out:
        for line in lines:
            out.write(line + "\n")
        for n in range(1, copies):
            word = " " + WORDS[n - 1]
            for line in lines:
                f = line.split("\t")
                f[0] = str(int(f[0]) + n * ID_STEP)
                f[1] += word
                f[2] += word
                f[3] = ",".join(a + word for a in f[3].split(",") if a) if f[3] else ""
                out.write("\t".join(f) + "\n")


if __name__ == "__main__":
    main()
