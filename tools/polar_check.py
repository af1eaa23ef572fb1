#!/usr/bin/python3
"""Compares the polar notes' next sunrise and sunset with a precise reference.
For 11 places from 67.9 to 82.5 degrees of latitude, on 21 June and 21
December 2026 (a polar day and a polar night each), runs the Calculate
command through calculator/notes_probe and takes the next real sunrise and
sunset of its polar span; the reference is PyEphem (Debian's python3-ephem),
searched day by day from the next UT date for the first rising or setting of
the Sun's centre at -0.8333 degrees with no atmosphere of its own (pressure
0), the horizon the program uses. Prints each pair on the local clock of the
place's TZone and how many next sunrises fall on the same local date.
Run with Debian's Python after a build:
    /usr/bin/python3 tools/polar_check.py [--probe build/test/calculator/notes_probe]
"""
import argparse
import datetime
import pathlib
import subprocess

import ephem

ROOT = pathlib.Path(__file__).resolve().parent.parent
# name, latitude, longitude, TZone (standard time: the notes use TZone's clock)
PLACES = [("Tromso", 69.6496, 18.956, 1), ("Longyearbyen", 78.2232, 15.6267, 1),
          ("Utqiagvik", 71.2906, -156.7886, -9), ("Murmansk", 68.9792, 33.0925, 3),
          ("Norilsk", 69.3535, 88.2027, 7), ("Tiksi", 71.6872, 128.8694, 9),
          ("Alert", 82.5018, -62.3481, -5), ("Kiruna", 67.8557, 20.2253, 1),
          ("McMurdo", -77.846, 166.676, 12), ("Ilulissat", 69.2198, -51.0986, -3),
          ("Dikson", 73.5069, 80.5464, 7)]
SPAN_COLUMN = 14  # notes_probe: next sunrise, next sunset, last sunrise, last sunset


def reference_next(lat, lon, tz, date, rising):
    """The first rising (or setting) after the UT date, as "YYYY-MM-DD HH:MM" local."""
    observer = ephem.Observer()
    observer.lat, observer.lon = str(lat), str(lon)
    observer.pressure = 0
    observer.horizon = "-0.8333"
    for days in range(1, 367):
        day = date + datetime.timedelta(days=days)
        start = ephem.Date(datetime.datetime(day.year, day.month, day.day))
        observer.date = start
        find = observer.next_rising if rising else observer.next_setting
        try:
            when = find(ephem.Sun(), use_center=True)
        except (ephem.AlwaysUpError, ephem.NeverUpError):
            continue
        if when < start + 1:
            return ephem.Date(when + tz * ephem.hour).datetime().strftime("%Y-%m-%d %H:%M")
    return "-"


def program_clock(event):
    """notes_probe's "kind@Y-M-D HH:MM" as "YYYY-MM-DD HH:MM"; "-" for none."""
    if "@" not in event:
        return "-"
    day, clock = event.split("@")[1].split()
    return "-".join(f"{int(part):02d}" for part in day.split("-")) + " " + clock


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--probe", default=str(ROOT / "build/test/calculator/notes_probe"))
    args = parser.parse_args()
    cases = []
    for name, lat, lon, tz in PLACES:
        for month in (6, 12):
            cases.append((name, lat, lon, tz, datetime.date(2026, month, 21)))
    lines = "".join(f"{d.day}\t{d.month}\t{d.year}\t{lat}\t{lon}\t{tz}\t-0.833\n"
                    for _, lat, lon, tz, d in cases)
    out = subprocess.run([args.probe], input=lines, capture_output=True, text=True,
                         check=True).stdout.splitlines()
    agree = 0
    for (name, lat, lon, tz, date), line in zip(cases, out):
        span = line.split("\t")[SPAN_COLUMN].split(",")
        for index, rising in ((0, True), (1, False)):
            ours = program_clock(span[index])
            reference = reference_next(lat, lon, tz, date, rising)
            same = ours.split()[0] == reference.split()[0]
            agree += same and rising
            print(f"{name:13} {date} next {'sunrise' if rising else 'sunset '} "
                  f"program {ours:16} PyEphem {reference:16} "
                  f"{'same day' if same else 'another day'}")
    print(f"next sunrise on the same local date: {agree} of {len(cases)}")


if __name__ == "__main__":
    main()
