#!/usr/bin/env python3
"""A catalogue COPIES times GeoNames' cities500, for the place index at scale.

    scale_places.py CITIES500.TXT COPIES OUTPUT.TXT

Every row is written as it is, then COPIES - 1 more times with another
GeoNames id (id + n * 13,000,000: beyond every real id) and with one word more
at the end of each of its names, alternate names included ("London" as
"London Xanadu", "London Xeros"...). Alternate names of more than 120 bytes
or with an apostrophe are left out of every row, and rows whose name has
one; COPIES 1 writes the table so, for the index to
hold the scaled one against. The words begin with an "x" and are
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
LONGEST = 120
APOSTROPHES = "'\u2019\u02bc\u02bb`\u00b4"


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    source, copies, output = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    if not 1 <= copies <= len(WORDS) + 1:
        sys.exit(f"COPIES must be 1 to {len(WORDS) + 1}")
    with open(source, encoding="utf-8", newline="\n") as rows:
        lines = [line.rstrip("\n") for line in rows if line.strip()]
    # Alternate names of more than LONGEST bytes left out, of the originals
    # too: with a word more their folded forms could pass the builder's 200
    # bytes, and the copy would lose a form that its original has.
    # So are names with an apostrophe, and rows whose own names have one:
    # the folding joins a word after an apostrophe ("k'obuleti" has a word
    # "obuleti") by what follows it, so that a word more can change them.
    def kept(name):
        return len(name.encode()) <= LONGEST and not any(c in name for c in APOSTROPHES)

    rows = []
    for line in lines:
        f = line.split("\t")
        if not (kept(f[1]) and kept(f[2])):
            continue
        f[3] = ",".join(a for a in f[3].split(",") if kept(a))
        rows.append(f)
    with open(output, "w", encoding="utf-8", newline="\n") as out:
        for f in rows:
            out.write("\t".join(f) + "\n")
        for n in range(1, copies):
            word = " " + WORDS[n - 1]
            for f in rows:
                f = list(f)
                f[0] = str(int(f[0]) + n * ID_STEP)
                f[1] += word
                f[2] += word
                f[3] = ",".join(a + word for a in f[3].split(",") if a) if f[3] else ""
                out.write("\t".join(f) + "\n")


if __name__ == "__main__":
    main()
