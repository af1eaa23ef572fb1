#!/usr/bin/python3
"""Checks the zone facts against Python's zoneinfo.

For every zone zoneinfo lists on this computer and about 40 dates (each of the
zone's 2024 transition days besides), it asks zone_line (built with the tests:
build/test/places/zone_line) what choosing a place in that zone writes into
TZone, as numbers and kinds, and compares with zoneinfo at 12:00 local time
of the date:

- kind "date", the offset in seconds as utcoffset(), and a TZone text of at
  most four decimals within 0.2 s of it;
- the season: dst() > 0 "summer", dst() < 0 "winter", dst() == 0 "standard"
  where dst() is not 0 at some other time of the same local year (midnight
  1 January to midnight 1 January), and "only" otherwise;
- before the zone's first recorded change (local mean time), kind "before"
  and the place's longitude / 15 as TZone.

A few POSIX TZ strings are held against the C library's reading of them
(localtime and its standard offset under TZ), from 1970 on: before 1970 the C
library keeps one time all year, where the rule keeps it every year; and up to
2038 only where time_t has 32 bits (i386). The zones' instants are datetime's
own arithmetic, not the C library's, so they hold there too. A few
ids that name no zone, and a date that does not fit, are checked for their
kinds.

    tools/zone_check.py [build/test/places/zone_line] [--zones N]

Prints the number of lines checked and every fault; exits 1 if there is one.
"""

import argparse
import ctypes
import datetime as dt
import os
import struct
import subprocess
import sys
import time
import zoneinfo

ZONEINFO = "/usr/share/zoneinfo"
UTC = dt.timezone.utc
EPOCH = dt.datetime(1970, 1, 1, tzinfo=UTC)
DAY = 86400


def utc(t):
    """The instant t s after 1970 as an aware datetime, by datetime's own arithmetic: not
    fromtimestamp(), whose gmtime() fails before 1901 and after 2038 where time_t has 32 bits."""
    return EPOCH + dt.timedelta(seconds=t)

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

# The longitude every case is asked at: its mean time is TZone before the records.
LONGITUDE = 13.4


def tzone_text(hours):
    """Hours as zone_line writes TZone: four decimals at most, no trailing zeros."""
    text = f"{hours:.4f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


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
        local = utc(t).astimezone(self.tz)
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


def expected_season(dst, has_other):
    if dst > 0:
        return "summer"
    if dst < 0:
        return "winter"
    return "standard" if has_other else "only"


def check_line(name, date, answer, offset, season, faults):
    """Compares one answer of zone_line with zoneinfo's offset and season."""
    where = f"{name} {date[0]:04d}-{date[1]:02d}-{date[2]:02d}"
    kind, got_offset, got_season, tzone, _ = answer
    if offset is None:
        if kind != "before" or tzone != tzone_text(LONGITUDE / 15):
            faults.append(f"{where}: wanted local mean time, got {answer}")
        return
    problems = []
    if kind != "date":
        problems.append("kind")
    if int(got_offset) != offset:
        problems.append(f"offset (zoneinfo {offset} s)")
    if tzone == "-" or abs(float(tzone) * 3600 - offset) > 0.2 or len(tzone.partition(".")[2]) > 4:
        problems.append("TZone")
    if got_season != season:
        problems.append(f"season (wanted {season})")
    if problems:
        faults.append(f"{where}: {', '.join(problems)}: {answer}")


def zone_cases(name):
    """(date, offset or None, season) for one zone, at local noon."""
    zone = Zone(name)
    t2024 = int(dt.datetime(2024, 1, 1, tzinfo=UTC).timestamp())
    days = set(DATES)
    for t in zone.changes(t2024, t2024 + 366 * DAY - 1):
        local = utc(t).astimezone(zone.tz)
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
        try:
            at = time.mktime((y, m, d, 12, 0, 0, 0, 0, -1))
            local = time.localtime(at)
        except OverflowError:  # past 2038 with a 32-bit time_t: the C library has no reading
            continue
        dst = local.tm_gmtoff - standard if local.tm_isdst > 0 else 0
        has_other = time.daylight != 0 and rule.count(",") == 2
        yield date, local.tm_gmtoff, expected_season(dst, has_other)
    del os.environ["TZ"]
    time.tzset()


# Ids that name no zone, with the kind their facts must have.
NO_ZONE = [("Europe", "not-understood"), ("Etc", "not-understood"),
           ("XXX-1YYY,M13.5.0,M10.5.0", "not-understood"), ("CET-1CEST,M3.0.0,M10.5.0", "not-understood"),
           ("Nowhere/Atlantis", "missing")]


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
    extra = [(name, 2000, 6, 21, kind) for name, kind in NO_ZONE]
    extra.append(("Asia/Kolkata", 0, 0, 0, "today"))
    request = "".join(f"{name} {y} {m} {d} {LONGITUDE}\n" for name, ((y, m, d), _, _) in cases)
    request += "".join(f"{name} {y} {m} {d} {LONGITUDE}\n" for name, y, m, d, _ in extra)
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    answer = subprocess.run([args.zone_line], input=request, capture_output=True, text=True,
                            check=True, env=env).stdout.splitlines()
    if len(answer) != len(cases) + len(extra):
        sys.exit(f"zone_line answered {len(answer)} of {len(cases) + len(extra)} lines")

    faults = []
    for (name, (date, offset, season)), line in zip(cases, answer):
        check_line(name, date, line.split("\t"), offset, season, faults)
    for (name, _, _, _, kind), line in zip(extra, answer[len(cases):]):
        got = line.split("\t")
        if got[0] != kind:
            faults.append(f"{name}: wanted kind {kind}, got {got}")
        if kind == "today" and int(got[1]) != 19800:
            faults.append(f"{name}: today's offset is 19800 s, got {got}")
    for fault in faults:
        print(fault)
    lines = [season for _, (_, offset, season) in cases if offset is not None]
    seasons = ", ".join(f"{lines.count(s)} {s}" for s in ("summer", "winter", "standard", "only"))
    print(f"{len(names)} zones and {len(POSIX)} POSIX strings, {len(cases)} zone-dates: "
          f"{len(lines)} with an offset ({seasons}), {len(cases) - len(lines)} before the "
          f"zone's records; {len(extra)} ids and dates of other kinds: {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
