#!/usr/bin/python3
"""Checks the TZone help's zone line against Python's zoneinfo.

For every zone zoneinfo lists on this computer and about 40 dates (each of the
zone's 2024 transition days besides), it asks zone_line (built with the tests:
build/test/places/zone_line) what the window says for a computer in that zone,
and what choosing a place there writes into TZone, and compares with
zoneinfo at 12:00 local time of the date:

- the date, the zone's name, the offset "UT+5:30" and "TZone 5.5" agree with
  utcoffset(), and the fill is the same TZone;
- the season word: dst() > 0 "summer time", dst() < 0 "clocks set back",
  dst() == 0 "standard time" where dst() is not 0 at some other time of the
  same local year (midnight 1 January to midnight 1 January), and none
  otherwise;
- no line before the zone's first recorded change (local mean time), and then
  the fill is today's.

A few POSIX TZ strings are held against the C library's reading of them
(localtime and its standard offset under TZ), from 1970 on: before 1970 the C
library keeps one time all year, where the rule (and Qt) keep it every year.

    tools/zone_check.py [build/test/places/zone_line] [--zones N]

Prints the number of lines checked and every fault; exits 1 if there is one.
"""

import argparse
import ctypes
import datetime as dt
import os
import re
import struct
import subprocess
import sys
import time
import zoneinfo

ZONEINFO = "/usr/share/zoneinfo"
UTC = dt.timezone.utc
DAY = 86400

DATES = [
    (1850, 6, 21), (1880, 1, 1), (1900, 6, 15), (1912, 1, 1), (1916, 7, 1), (1918, 4, 15),
    (1925, 7, 1), (1935, 1, 15), (1940, 7, 1), (1942, 12, 21), (1945, 8, 15), (1950, 1, 15),
    (1950, 10, 15), (1955, 6, 21), (1962, 1, 21), (1969, 7, 20), (1970, 1, 1), (1975, 12, 21),
    (1980, 6, 21), (1985, 3, 31), (1990, 9, 30), (1995, 1, 1), (1999, 4, 21), (2000, 6, 21),
    (2005, 11, 6), (2010, 7, 15), (2014, 7, 15), (2016, 3, 27), (2020, 5, 5), (2024, 1, 21),
    (2024, 7, 21), (2025, 1, 15), (2025, 7, 15), (2025, 12, 15), (2030, 1, 15), (2037, 10, 1),
    (2040, 3, 1), (2087, 5, 1), (2100, 7, 1), (9999, 12, 31),
]

POSIX = ["<+0330>-3:30", "<-03>3", "<+0545>-5:45", "EST5EDT,M3.2.0,M11.1.0",
         "CET-1CEST,M3.5.0,M10.5.0/3", "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0",
         "IST-1GMT0,M10.5.0,M3.5.0/1", "<-0330>3:30"]

MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]
LINE = re.compile(r"On (\d+) (\w+) (\d+) this computer's time zone, (\S+), is "
                  r"UT([+-])(\d+)(?::(\d\d))?(?::(\d\d))?(?: \(([a-z ]+)\))?: TZone (\S+)\.$")
WORDS = {"summer time": "summer", "clocks set back": "winter", "standard time": "standard"}


def tzif_transitions(name):
    """The transition times (s since 1970) recorded in a zone's TZif file."""
    with open(os.path.join(ZONEINFO, name), "rb") as f:
        data = f.read()

    def counts(at):
        return struct.unpack(">6l", data[at + 20:at + 44])

    isutc, isstd, leap, timecnt, typecnt, charcnt = counts(0)
    if data[4:5] in (b"2", b"3", b"4"):
        at = 44 + timecnt * 5 + typecnt * 6 + charcnt + leap * 8 + isstd + isutc
        isutc, isstd, leap, timecnt, typecnt, charcnt = counts(at)
        return list(struct.unpack(">%dq" % timecnt, data[at + 44:at + 44 + 8 * timecnt]))
    return list(struct.unpack(">%dl" % timecnt, data[44:44 + 4 * timecnt]))


class Zone:
    """Offsets of a zoneinfo zone in seconds: utcoffset and dst at an instant."""

    def __init__(self, name):
        self.tz = zoneinfo.ZoneInfo(name)
        self.recorded = tzif_transitions(name)

    def at(self, t):
        local = dt.datetime.fromtimestamp(t, UTC).astimezone(self.tz)
        return int(local.utcoffset().total_seconds()), int(local.dst().total_seconds())

    def noon(self, y, m, d):
        local = dt.datetime(y, m, d, 12, tzinfo=self.tz)
        return (int(local.timestamp()), int(local.utcoffset().total_seconds()),
                int(local.dst().total_seconds()))

    def midnight(self, y):
        if y > 9999:  # the last instant every zone can still show in year 9999
            return dt.datetime(9999, 12, 31, 10, tzinfo=UTC).timestamp()
        return dt.datetime(y, 1, 1, tzinfo=self.tz).timestamp()

    def changes(self, t0, t1):
        """The instants in (t0, t1] at which offset or dst change: recorded ones
        and those of the rule beyond them, found day by day and bisected."""
        found = {t for t in self.recorded if t0 < t <= t1}
        t, state = t0, self.at(t0)
        while t < t1:
            nxt = min(t + DAY, t1)
            new = self.at(nxt)
            if new != state:
                lo, hi = t, nxt
                while hi - lo > 1:
                    mid = (lo + hi) // 2
                    if self.at(mid) == state:
                        lo = mid
                    else:
                        hi = mid
                found.add(hi)
            t, state = nxt, new
        return sorted(found)

    def year_has_dst(self, y):
        t0, t1 = int(self.midnight(y)), int(self.midnight(y + 1)) - 1
        return any(self.at(t)[1] != 0 for t in [t0] + self.changes(t0, t1))


def offset_of(sign, hours, minutes, seconds):
    total = int(hours) * 3600 + int(minutes or 0) * 60 + int(seconds or 0)
    return -total if sign == "-" else total


def expected_season(dst, has_other):
    if dst > 0:
        return "summer"
    if dst < 0:
        return "winter"
    return "standard" if has_other else None


def check_line(name, date, got, fill, offset, season, faults):
    """Compares one answer of zone_line with what the line should say."""
    where = f"{name} {date[0]:04d}-{date[1]:02d}-{date[2]:02d}"
    if offset is None:
        if got != "" or not fill.endswith(" today"):
            faults.append(f"{where}: wanted no line and today's fill, got {got!r} / {fill!r}")
        return
    match = LINE.match(got)
    if not match:
        faults.append(f"{where}: wanted a line for UT{offset:+d} s, got {got!r}")
        return
    day, month, year, zone, sign, h, m, s, word, tzone = match.groups()
    problems = []
    if (int(year), MONTHS.index(month) + 1 if month in MONTHS else 0, int(day)) != date:
        problems.append("date")
    if zone != name:
        problems.append("zone name")
    if offset_of(sign, h, m, s) != offset:
        problems.append(f"offset (zoneinfo {offset} s)")
    if abs(float(tzone) * 3600 - offset) > 0.5:
        problems.append("TZone")
    if fill != tzone:
        problems.append(f"fill {fill!r}")
    if (WORDS.get(word) if word else None) != season or (word and word not in WORDS):
        problems.append(f"season (wanted {season})")
    if problems:
        faults.append(f"{where}: {', '.join(problems)}: {got!r}")


def zone_cases(name):
    """(date, offset or None, season) for one zone, at local noon."""
    zone = Zone(name)
    t2024 = int(dt.datetime(2024, 1, 1, tzinfo=UTC).timestamp())
    days = set(DATES)
    for t in zone.changes(t2024, t2024 + 366 * DAY - 1):
        local = dt.datetime.fromtimestamp(t, UTC).astimezone(zone.tz)
        days.add((local.year, local.month, local.day))
    first = zone.recorded[0] if zone.recorded else None
    years = {}
    for date in sorted(days):
        at, offset, dst = zone.noon(*date)
        if first is not None and at < first:
            yield date, None, None
            continue
        if dst == 0 and date[0] not in years:
            years[date[0]] = zone.year_has_dst(date[0])
        yield date, offset, expected_season(dst, dst == 0 and years[date[0]])


def posix_cases(rule):
    """The same for a POSIX TZ string, from the C library's reading of it."""
    os.environ["TZ"] = rule
    time.tzset()  # tzset() of the C library, which sets its `timezone`
    standard = -ctypes.c_long.in_dll(ctypes.CDLL(None), "timezone").value
    for date in DATES:
        y, m, d = date
        if y < 1970:
            continue
        at = time.mktime((y, m, d, 12, 0, 0, 0, 0, -1))
        local = time.localtime(at)
        dst = local.tm_gmtoff - standard if local.tm_isdst > 0 else 0
        has_other = time.daylight != 0 and rule.count(",") == 2
        yield date, local.tm_gmtoff, expected_season(dst, has_other)
    del os.environ["TZ"]
    time.tzset()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("zone_line", nargs="?", default="build/test/places/zone_line")
    parser.add_argument("--zones", type=int, default=0, help="check only every N-th zone")
    args = parser.parse_args()

    names = sorted(zoneinfo.available_timezones() - {"localtime"})
    if args.zones:
        names = names[::args.zones]
    cases = [(name, case) for name in names for case in zone_cases(name)]
    cases += [(rule, case) for rule in POSIX for case in posix_cases(rule)]
    request = "".join(f"{name} {y} {m} {d}\n" for name, ((y, m, d), _, _) in cases)
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    answer = subprocess.run([args.zone_line], input=request, capture_output=True, text=True,
                            check=True, env=env).stdout.splitlines()
    if len(answer) != len(cases):
        sys.exit(f"zone_line answered {len(answer)} of {len(cases)} lines")

    faults = []
    for (name, (date, offset, season)), line in zip(cases, answer):
        got, fill = line.split("\t")
        check_line(name, date, got, fill, offset, season, faults)
    for fault in faults:
        print(fault)
    lines = [season for _, (_, offset, season) in cases if offset is not None]
    seasons = ", ".join(f"{lines.count(s)} {s or 'one time all year'}"
                        for s in ("summer", "winter", "standard", None))
    print(f"{len(names)} zones and {len(POSIX)} POSIX strings, {len(cases)} zone-dates: "
          f"{len(lines)} with a line ({seasons}), {len(cases) - len(lines)} before the "
          f"zone's records: {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
