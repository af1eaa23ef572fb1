#!/usr/bin/python3
"""Writes the seeds of the zone fuzz targets into zones/fuzz-corpus/.

zone-files: a few small zone files of this computer's tzdata (with no run
of 512 bytes without a newline, which lintian takes for a long line of
text), and crafted ones (counts that would wrap, offsets beyond 26 h, a truncated file, a footer
with month 13); zone-rules: zone names and POSIX TZ rules, good and bad.

    tools/zone_fuzz_corpus.py
"""

import os
import shutil
import struct

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "zones", "fuzz-corpus")
REAL = ["Etc/UTC", "Asia/Kolkata", "Europe/Kyiv", "Asia/Nicosia", "Europe/Moscow",
        "America/Montevideo"]
RULES = ["Europe/Berlin", "Europe", "Etc", "EST5EDT", "UTC", "Nowhere/Atlantis", "<+0330>-3:30",
         "<-03>3", "CET-1CEST,M3.5.0,M10.5.0/3", "EST5EDT,M3.2.0,M11.1.0",
         "IST-1GMT0,M10.5.0,M3.5.0/1", "<-03>3<-02>,M3.5.0/-2,M10.5.0/-1",
         "XXX-1YYY,M13.5.0,M10.5.0", "AAA3BBB,J60/25,300/167", "CET-1CEST,M3.5.0/168,M10.5.0"]


def tzif(counts, body, footer=b"CET-1", version=b"2"):
    v1 = b"TZif" + version + bytes(15) + struct.pack(">6L", 0, 0, 0, 0, 1, 1) + bytes(7)
    return (v1 + b"TZif" + version + bytes(15) + struct.pack(">6L", *counts) + body + b"\n"
            + footer + b"\n")


def main():
    files = os.path.join(ROOT, "zone-files")
    rules = os.path.join(ROOT, "zone-rules")
    for folder in (files, rules):
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
    for name in REAL:
        shutil.copy(os.path.join("/usr/share/zoneinfo", name),
                    os.path.join(files, name.replace("/", "_")))
    one_type = struct.pack(">lBB", 3600, 0, 0) + b"\0"
    crafted = {
        "wrapping_time_count": tzif((0, 0, 0, 0xFFFFFFFF, 1, 1), one_type),
        "wrapping_type_count": tzif((0, 0, 0, 0, 0xFFFFFFFF, 1), one_type),
        "offset_27h": tzif((0, 0, 0, 0, 1, 1), struct.pack(">lBB", 27 * 3600, 0, 0) + b"\0"),
        "summer_shift_overflow": tzif(
            (0, 0, 0, 2, 2, 1), struct.pack(">qqBB", 0, 1000, 1, 0)
            + struct.pack(">lBBlBB", -2**31, 0, 0, 2**31 - 1, 1, 0) + b"\0"),
        "footer_month_13": tzif((0, 0, 0, 0, 1, 1), one_type, b"XXX-1YYY,M13.5.0,M10.5.0"),
    }
    with open("/usr/share/zoneinfo/Europe/Berlin", "rb") as f:
        crafted["truncated_berlin"] = f.read()[:319]
    for name, data in crafted.items():
        with open(os.path.join(files, name), "wb") as f:
            f.write(data)
    for i, rule in enumerate(RULES):
        with open(os.path.join(rules, f"rule{i:02d}"), "w") as f:
            f.write(rule)


if __name__ == "__main__":
    main()
