#!/usr/bin/env python3
"""A catalogue COPIES times GeoNames' cities500, for the place index at scale.

    scale_places.py CITIES500.TXT COPIES OUTPUT.TXT

Every row is written COPIES times, each time with another GeoNames id (id +
n * 13,000,000, n from 1: beyond every real id, so that no place has an
English name of the catalogue, which only originals would have), the first
time as it is and each next with one word more at the end of each of its
names, alternate names included ("London", "London Xanadu", "London
Xeros"...). Alternate names of more than 120 bytes or with an apostrophe are
left out of every row, and rows whose name has one (a word more could change
their folding). COPIES 1 writes the table so, for the index to hold the
scaled one against. The words begin with an "x" and are never a name's
first word, so that for any text that begins with another letter each copy
matches exactly where the first does: the totals are COPIES times the
table's, and the first place found is the same (its id, and so its index,
come first among equal populations).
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
        for n in range(1, copies + 1):
            word = " " + WORDS[n - 2] if n > 1 else ""
            for f in rows:
                f = list(f)
                f[0] = str(int(f[0]) + n * ID_STEP)
                f[1] += word
                f[2] += word
                f[3] = ",".join(a + word for a in f[3].split(",") if a) if f[3] else ""
                out.write("\t".join(f) + "\n")


if __name__ == "__main__":
    main()
