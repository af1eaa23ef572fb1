#!/usr/bin/python3
"""Checks the result texts and the facts behind their notes from outside.

Runs the program's Calculate command (through calculator/notes_probe, built with
the tests) on a table of places and dates and on random field texts, and
compares what it writes and reports with a model of its own, written here from
the model's formulas: the day number, the iteration of sunrise and sunset (with
the program's way out of a cycle across 0/360), the local time shown, its local
date and started minute as an exact fraction, the typed day's own event found
by a wider search of UT dates, the events at -0.833 degrees, the nearest real
sunrise and sunset around polar day and night, the day that ends with the
sunset shown, the name of the altitude and the fields read as 0. Prints the
faults (at most 20) and their count; exits 1 if there is any.

    /usr/bin/python3 testing/notes_check.py --probe build/test/calculator/notes_probe \
        [--inputs 100000] [--seed 1]
    /usr/bin/python3 testing/notes_check.py --days   # the day lengths of the examples
"""
import argparse
import math
import random
import re
import subprocess
import sys
from fractions import Fraction

DEG_TO_RAD = 0.0174532925199433
RAD_TO_DEG = 57.2957795130823
CROSSING, ALWAYS_BELOW, ALWAYS_ABOVE = 0, 1, 2
MAX_PASSES = 100


def sind(x):
    return math.sin(x * DEG_TO_RAD)


def cosd(x):
    return math.cos(x * DEG_TO_RAD)


def asind(x):
    return math.atan(x / math.sqrt(1 - x * x)) * RAD_TO_DEG


def acosd(x):
    return (math.atan(-x / math.sqrt(1 - x * x)) + 2 * math.atan(1.0)) * RAD_TO_DEG


def reduce360(x):
    return x - 360 * math.floor(x / 360)


def tdiv(a, b):
    """a / b truncated toward zero, for integers."""
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q


def to_int16(x):
    r = round(x)  # ties to even
    if not -32768 <= r <= 32767:
        raise OverflowError
    return r


def days_from_j2000(year, month, day):
    """Gregorian, 0:00 UT."""
    if month <= 2:
        month += 12
        year -= 1
        if year < -32768:
            raise OverflowError
    c = tdiv(year, 400) - tdiv(year, 100) + tdiv(year, 4)
    return math.trunc(30.6001 * (month + 1)) + c + (365.0 * year - 730548.5) + day + 0.0


def one_pass(day_number, lat, lon, sign, sin_alt, sin_lat, cos_lat, ut):
    t = (ut / 360 + day_number) / 36525
    mean_longitude = reduce360(280.46 + 36000.77 * t)
    g = 357.528 + 35999.05 * t
    lam = (mean_longitude + 1.915 * sind(g)) + 0.02 * sind(2 * g)
    e = -1.915 * sind(g) - 0.02 * sind(2 * g) + 2.466 * sind(2 * lam) - 0.053 * sind(4 * lam)
    eps = 23.4393 - 0.13 * t
    gha = ut - 180 + e
    delta = asind(sind(lam) * sind(eps))
    cos_h = (sin_alt - sind(delta) * sin_lat) / (cosd(delta) * cos_lat)
    if cos_h >= 1:
        h, kind = 0, ALWAYS_BELOW
    elif cos_h <= -1:
        h, kind = 180, ALWAYS_ABOVE
    else:
        h, kind = acosd(cos_h), CROSSING
    return reduce360(ut - (lon + gha + sign * h)), kind


def sun_event(day_number, lat, lon, sunrise, alt):
    """(ut in degrees, kind). The plain test of 0.1 degree between estimates;
    where an estimate repeats an earlier one exactly, the iteration cycles and
    the cycle's estimate nearest to 0/360 is the result (the smaller one of
    two equally near)."""
    sin_alt = math.sin(alt * DEG_TO_RAD)
    sin_lat = sind(lat)
    # At +-90 the cosine is taken positive, so polar day and night keep their sides.
    cos_lat = abs(cosd(lat)) if abs(lat) <= 90 else cosd(lat)
    sign = 1 if sunrise else -1
    previous, current = 180.0, (0.0, CROSSING)
    seen = []  # (ut, kind) of every pass so far
    while abs(previous - current[0]) > 0.1 and len(seen) < MAX_PASSES:
        earlier = [i for i, (ut, _) in enumerate(seen[:-1]) if ut == current[0]]
        if earlier:
            candidates = [current] + seen[earlier[-1] + 1:-1]
            return min(candidates, key=lambda estimate: (min(estimate[0], 360 - estimate[0]),
                                                         estimate[0]))
        previous = current[0]
        current = one_pass(day_number, lat, lon, sign, sin_alt, sin_lat, cos_lat, current[0])
        seen.append(current)
    return current


def shown(hours):
    """The field's text: whole hours and minutes, both truncated toward zero."""
    if not math.isfinite(hours):
        return "--:--"
    whole = math.trunc(hours)
    minutes = math.trunc((hours - whole) * 60)
    if hours < 0:
        return f"-{abs(whole)}:{-minutes:02d}"
    if whole < 100:
        return f"{whole:02d}:{minutes:02d}"
    return f"{whole}:{minutes:02d}"


def day_ending_with_sunset(day_number, lat, lon, alt):
    """Days from the last sunrise before the sunset of the date to it, or None."""
    rise, rise_kind = sun_event(day_number, lat, lon, True, alt)
    sets, set_kind = sun_event(day_number, lat, lon, False, alt)
    before, before_kind = sun_event(day_number - 1, lat, lon, True, alt)
    if rise_kind != CROSSING or set_kind != CROSSING:
        return None
    sunset_at = day_number + sets / 360
    sunrises = [(day_number + rise / 360, CROSSING), (day_number - 1 + before / 360, before_kind)]
    earlier = [(at, kind) for at, kind in sunrises if at <= sunset_at]
    at, kind = max(earlier)
    if kind != CROSSING:
        return None
    return sunset_at - at


def day_beginning_with_sunrise(day_number, lat, lon, alt):
    """Days from the sunrise of the date to the first sunset after it, or None."""
    rise, rise_kind = sun_event(day_number, lat, lon, True, alt)
    sets, set_kind = sun_event(day_number, lat, lon, False, alt)
    after, after_kind = sun_event(day_number + 1, lat, lon, False, alt)
    if rise_kind != CROSSING or set_kind != CROSSING:
        return None
    sunrise_at = day_number + rise / 360
    sunsets = [(day_number + sets / 360, CROSSING), (day_number + 1 + after / 360, after_kind)]
    at, kind = min((at, kind) for at, kind in sunsets if at >= sunrise_at)
    return None if kind != CROSSING else at - sunrise_at


def length_text(days):
    if days is None:
        return "-"
    hours = days * 24
    whole = math.trunc(hours)
    return f"{whole}:{math.trunc((hours - whole) * 60)}"


NUMBER = re.compile(r"[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?")


def read_number(text):
    """The leading number, blanks skipped wherever they stand; 0 without one."""
    squeezed = re.sub(r"[ \t\n]", "", text)
    match = NUMBER.match(squeezed)
    return (float(match.group(0)), match.end() == len(squeezed)) if match else (0.0, False)


def jdn_of(year, month, day):
    """Julian day number of a proleptic Gregorian date, any year."""
    a = (14 - month) // 12
    y, m = year + 4800 - a, month + 12 * a - 3
    return day + (153 * m + 2) // 5 + 365 * y + y // 4 - y // 100 + y // 400 - 32045


def proleptic_date(jdn):
    year = math.floor((jdn - 1721060) / 365.2425)
    while jdn_of(year, 1, 1) > jdn:
        year -= 1
    while jdn_of(year + 1, 1, 1) <= jdn:
        year += 1
    month = max(m for m in range(1, 13) if jdn_of(year, m, 1) <= jdn)
    return year, month, jdn - jdn_of(year, month, 1) + 1


def date_of_day_number(day_number):
    """The date whose day number the program's formula gives, else the proleptic one."""
    jdn = math.floor(day_number + 0.5) + 2451545
    for shift in (0, -1, 1):
        date = proleptic_date(jdn + shift)
        if -32767 <= date[0] <= 32767 and days_from_j2000(*date) == day_number:
            return date
    return proleptic_date(jdn)


def local_day(hours):
    """(days from the UT date, minute of the local day) of the started minute."""
    return divmod(math.floor(Fraction(hours) * 60), 1440)


def clock(day_number, hours):
    if not abs(hours) < 1e12:
        return "-"
    days, minute = local_day(hours)
    year, month, day = date_of_day_number(day_number + days)
    return f"{year}-{month}-{day} {minute // 60:02d}:{minute % 60:02d}"


class Site:
    def __init__(self, day_number, lat, lon, tz, alt):
        self.day_number, self.lat, self.lon, self.tz, self.alt = day_number, lat, lon, tz, alt

    def event(self, days, sunrise, alt=None):
        """(ut, kind, local hours, 'kind@clock') of the model's event on D + days."""
        dn = self.day_number + days
        ut, kind = sun_event(dn, self.lat, self.lon, sunrise, self.alt if alt is None else alt)
        hours = ut / 15 + self.tz
        return ut, kind, hours, f"{kind}@{clock(dn, hours)}"


SHOWN, ONE, NONE, TWO, UNPLACED = range(5)


def typed_day(site, sunrise, hours):
    """(kind, events) of the typed local day, from UT dates four either side."""
    if not abs(hours) < 1e12:
        return UNPLACED, "-"
    offset = local_day(hours)[0]
    if offset == 0:
        return SHOWN, "-"
    found = []
    for j in range(-offset - 4, -offset + 5):
        ut, kind, local, text = site.event(j, sunrise)
        if j + local_day(local)[0] == 0:
            found.append((j * 24 + local, text))
    found.sort()
    kind = NONE if not found else ONE if len(found) == 1 else TWO
    return kind, ",".join(text for _, text in found) or "-"


def nearest_crossing(site, sunrise, step):
    for days in range(1, 367):
        ut, kind, local, text = site.event(step * days, sunrise)
        if kind == CROSSING:
            return text
    return "-"


NAMED = {-0.833: 0, -6.0: 1, -12.0: 2, -18.0: 3, 6.0: 4, -4.0: 5, 0.0: 7}
HEIGHTS = {}
for metres in range(9000, 0, -1):
    HEIGHTS[float(f"{-0.833 - 0.0293 * math.sqrt(metres):.4f}")] = metres


def altitude_name(alt):
    if alt in NAMED:
        return f"{NAMED[alt]}/0"
    if alt in HEIGHTS:
        return f"8/{HEIGHTS[alt]}"
    return "-"


CAPTIONS = ["Day", "Month", "Year", "Lat", "Lon", "TZone", "Alt"]


def read_as_zero(texts):
    names = []
    for caption, text in zip(CAPTIONS, texts):
        value, whole = read_number(text)
        if value == 0 and not whole:
            names.append(caption + ("!" if text.strip(" \t\n") == "" else ""))
    return ",".join(names) or "-"


def model(texts, spans=True):
    """The columns notes_probe writes for the field texts, or None where a
    date part does not fit. Without spans a polar span is only "polar"."""
    day, month, year, lat, lon, tz, alt = (read_number(t)[0] for t in texts)
    try:
        day_number = days_from_j2000(to_int16(year), to_int16(month), to_int16(day))
    except OverflowError:
        return None
    site = Site(day_number, lat, lon, tz, alt)
    columns = []
    kinds = []
    for sunrise in (True, False):
        ut, kind, hours, _ = site.event(0, sunrise)
        kinds.append(kind)
        columns.append(shown(hours))
        events = [str(kind), clock(day_number, hours), *map(str, typed_day(site, sunrise, hours)),
                  site.event(0, sunrise, -0.833)[3] if alt != -0.833 else "-"]
        columns.append(events)
    rise_text, rise_facts, set_text, set_facts = columns
    polar = "-"
    if kinds != [CROSSING, CROSSING]:
        polar = "polar" if not spans else ",".join(nearest_crossing(site, sunrise, step)
                         for step in (1, -1) for sunrise in (True, False))
    # The day length is made of days, 1/360 of a day per degree: as exact as
    # the degrees only to about 1e-11 h, so it is compared to the minute.
    length = day_ending_with_sunset(day_number, lat, lon, alt)
    return [rise_text, set_text, *rise_facts, *set_facts, length_text(length),
            altitude_name(alt), polar, read_as_zero(texts)]


# Places and dates where the time shown falls on another local day, and
# polar days and nights: (what, day, month, year, lat, lon, tz, alt).
TABLE = [
    ("Tokyo", 25, 12, 2026, 35.6895, 139.6917, 9, -0.833),
    ("Tokyo, civil", 25, 12, 2026, 35.6895, 139.6917, 9, -6),
    ("Sydney, summer time", 1, 1, 2027, -33.8678, 151.2073, 11, -0.833),
    ("Sydney, winter", 21, 6, 2026, -33.8678, 151.2073, 10, -0.833),
    ("Perth", 21, 3, 2026, -31.9522, 115.8614, 8, -0.833),
    ("Auckland", 1, 12, 2026, -36.8485, 174.7633, 13, -0.833),
    ("Los Angeles", 25, 12, 2026, 34.0522, -118.2437, -8, -0.833),
    ("Los Angeles, summer time", 4, 7, 2026, 34.0522, -118.2437, -7, -0.833),
    ("Anchorage", 21, 6, 2026, 61.2181, -149.9003, -8, -0.833),
    ("Anchorage, December", 21, 12, 2026, 61.2181, -149.9003, -9, -0.833),
    ("Tromso, December", 15, 12, 2026, 69.6496, 18.956, 1, -0.833),
    ("Tromso, June", 21, 6, 2026, 69.6496, 18.956, 2, -0.833),
    ("Tromso, civil in December", 21, 12, 2026, 69.6496, 18.956, 1, -6),
    ("Longyearbyen, December", 24, 12, 2026, 78.2232, 15.6267, 1, -0.833),
    ("Longyearbyen, June", 24, 6, 2026, 78.2232, 15.6267, 2, -0.833),
    ("Longyearbyen, nautical in December", 21, 12, 2026, 78.2232, 15.6267, 1, -12),
    ("McMurdo, December", 25, 12, 2026, -77.846, 166.676, 13, -0.833),
    ("McMurdo, June", 21, 6, 2026, -77.846, 166.676, 12, -0.833),
    ("North Pole, March", 10, 3, 2026, 90, 0, 0, -0.833),
    ("South Pole, astronomical", 1, 5, 2026, -90, 0, 12, -18),
    ("Kiritimati", 1, 1, 2027, 1.87, -157.43, 14, -0.833),
    ("Baker Island", 1, 1, 2027, 0.19, -176.48, -12, -0.833),
]


def table_texts():
    return [[str(v) for v in row[1:]] for row in TABLE]


def random_texts(rng):
    lat = rng.choice([rng.uniform(-90, 90), rng.uniform(-67, 67), rng.choice([-90, 90])])
    year = rng.choice([rng.randint(1800, 2200), rng.randint(-4000, 4000)])
    texts = [str(rng.randint(1, 28)), str(rng.randint(1, 12)), str(year),
             f"{lat:.4f}", f"{rng.uniform(-180, 180):.4f}",
             rng.choice([f"{rng.uniform(-14, 14):.3f}", str(rng.randint(-12, 14)),
                         f"{rng.uniform(-60, 60):.2f}"]),
             rng.choice(["-0.833", "-6", "-12", "-18", "-6.85", "6", "-4", "0", "-1.8480",
                         f"{rng.uniform(-18, 1):.3f}"])]
    if rng.random() < 0.1:
        texts[rng.randrange(3, 7)] = rng.choice(["london", "", " ", ", 5", "0,5", "0", "-0",
                                                 "0e5", "3e0", "0x1", "1 2", ". 5"])
    return texts


def print_examples():
    examples = [("Tokyo, 20 March 2025", 20, 3, 2025, 35.68, 139.69, -0.833),
                ("66.2969 N 60.2692 W, 13 August 1913", 13, 8, 1913, 66.2969, -60.2692, -0.833)]
    for what, day, month, year, lat, lon, alt in examples:
        dn = days_from_j2000(year, month, day)
        rise, _ = sun_event(dn, lat, lon, True, alt)
        sets, _ = sun_event(dn, lat, lon, False, alt)
        print(f"{what}: sunrise {rise / 15:.4f} h UT, sunset {sets / 15:.4f} h UT on the date;")
        for how, days in [("sunset minus sunrise, brought into a day", reduce360(sets - rise) / 360),
                          ("the day ending with the sunset", day_ending_with_sunset(dn, lat, lon, alt)),
                          ("the day beginning with the sunrise",
                           day_beginning_with_sunrise(dn, lat, lon, alt))]:
            print(f"  {how}: {length_text(days)} (h:min) at {alt}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--probe", help="the notes_probe program")
    parser.add_argument("--inputs", type=int, default=100000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--spans", type=int, default=200,
                        help="random inputs whose polar span is searched too (each costs "
                             "1,464 events here)")
    parser.add_argument("--days", action="store_true", help="print the examples' day lengths")
    args = parser.parse_args()
    if args.days:
        print_examples()
        return
    if not args.probe:
        parser.error("--probe is needed")

    rng = random.Random(args.seed)
    inputs = table_texts() + [random_texts(rng) for _ in range(args.inputs)]
    run = subprocess.run([args.probe], input="".join("\t".join(t) + "\n" for t in inputs),
                         capture_output=True, text=True, check=True)
    answers = run.stdout.split("\n")[:-1]
    if len(answers) != len(inputs):
        sys.exit(f"the probe answered {len(answers)} of {len(inputs)} inputs")
    faults = other_days = polar = lengths = 0
    for row, (texts, answer) in enumerate(zip(inputs, answers)):
        got = answer.split("\t")
        spans = row < len(TABLE) or polar < len(TABLE) + args.spans
        expected = model(texts, spans)
        if expected is not None and expected[14] == "polar" and got[14:15] != ["-"]:
            got[14] = "polar"
        if expected is None:
            expected = ["overflow"]
        else:
            other_days += (expected[4] != "0") + (expected[9] != "0")
            polar += expected[14] not in ("-", "polar")
            lengths += expected[12] != "-"
        if got != expected:
            faults += 1
            if faults <= 20:
                print("FAULT", texts, "\n  program", got, "\n  model  ", expected)
    print(f"{len(TABLE)} table rows and {args.inputs} random inputs: {other_days} times on "
          f"another day, {polar} polar spans, {lengths} day lengths: {faults} faults")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
