#!/usr/bin/python3
"""Checks the result texts, the notes and the day length from outside.

Runs the program's Calculate command (through calculator/notes_probe, built with
the tests) on random field texts and compares what it writes and says with a
model of its own, written here from the model's formulas: the day number, the
iteration of sunrise and sunset (with the program's way out of a cycle across
0/360), the local time shown, the clock time and day of the started minute as
an exact fraction, and the day that ends with the sunset shown. Prints the
faults (at most 20) and their count; exits 1 if there is any.

    /usr/bin/python3 tools/notes_check.py --probe build/test/calculator/notes_probe \
        [--inputs 100000] [--seed 1]
    /usr/bin/python3 tools/notes_check.py --days   # the day lengths of the examples
"""
import argparse
import math
import random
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


def short(x):
    return repr(0.0 if x == 0 else x).removesuffix(".0")


def other_day(hours):
    """The clock time and day of the started minute of the real instant."""
    if not abs(hours) < 1e12:
        return ""
    started = math.floor(Fraction(hours) * 60)
    days, clock = divmod(started, 1440)
    if days == 0:
        return ""
    time = f"{clock // 60:02d}:{clock % 60:02d}"
    if days == 1:
        return time + " on the next day"
    if days == -1:
        return time + " on the previous day"
    return f"{time}, {abs(days)} days {'later' if days > 0 else 'earlier'}"


def polar(kind, sunrise, alt):
    which = "sunrise" if sunrise else "sunset"
    degrees = short(alt) + "\u00b0"
    if kind == ALWAYS_ABOVE:
        return (f"The Sun stays above {degrees} all day: no {which}. "
                "The time shown is the Sun's lowest point.")
    if kind == ALWAYS_BELOW:
        return f"The Sun stays below {degrees} all day: no {which}. The time shown is local noon."
    return ""


def note(kind, hours, sunrise, alt):
    return "\n".join(line for line in (polar(kind, sunrise, alt), other_day(hours)) if line)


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


def length_text(days, alt):
    if days is None:
        return ""
    hours = days * 24
    whole = math.trunc(hours)
    return f"Day length {whole} h {math.trunc((hours - whole) * 60)} min at {short(alt)}\u00b0"


def model(texts):
    """What Calculate should write and say for the field texts, or None
    where a date part does not fit."""
    day, month, year, lat, lon, tz, alt = (float(t) for t in texts)
    try:
        day_number = days_from_j2000(to_int16(year), to_int16(month), to_int16(day))
    except OverflowError:
        return None
    rise, rise_kind = sun_event(day_number, lat, lon, True, alt)
    sets, set_kind = sun_event(day_number, lat, lon, False, alt)
    # The day length is made of days, 1/360 of a day per degree: as exact as
    # the degrees only to about 1e-11 h, so it is compared to the minute.
    rise_hours, set_hours = rise / 15 + tz, sets / 15 + tz
    length = day_ending_with_sunset(day_number, lat, lon, alt)
    return [shown(rise_hours), shown(set_hours), note(rise_kind, rise_hours, True, alt),
            note(set_kind, set_hours, False, alt), length_text(length, alt)]


def random_texts(rng):
    lat = rng.choice([rng.uniform(-90, 90), rng.uniform(-67, 67), rng.choice([-90, 90])])
    year = rng.choice([rng.randint(1800, 2200), rng.randint(-4000, 4000)])
    return [str(rng.randint(1, 28)), str(rng.randint(1, 12)), str(year),
            f"{lat:.4f}", f"{rng.uniform(-180, 180):.4f}",
            rng.choice([f"{rng.uniform(-14, 14):.3f}", str(rng.randint(-12, 14)),
                        f"{rng.uniform(-60, 60):.2f}"]),
            rng.choice(["-0.833", "-6", "-12", "-18", "-6.85", f"{rng.uniform(-18, 1):.3f}"])]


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
            print(f"  {how}: {length_text(days, alt)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--probe", help="the notes_probe program")
    parser.add_argument("--inputs", type=int, default=100000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--days", action="store_true", help="print the examples' day lengths")
    args = parser.parse_args()
    if args.days:
        print_examples()
        return
    if not args.probe:
        parser.error("--probe is needed")

    rng = random.Random(args.seed)
    inputs = [random_texts(rng) for _ in range(args.inputs)]
    run = subprocess.run([args.probe], input="".join("\t".join(t) + "\n" for t in inputs),
                         capture_output=True, text=True, check=True)
    answers = run.stdout.split("\n")[:-1]
    if len(answers) != len(inputs):
        sys.exit(f"the probe answered {len(answers)} of {len(inputs)} inputs")
    faults = notes = lengths = 0
    for texts, answer in zip(inputs, answers):
        got = answer.split("\t")
        expected = model(texts)
        if expected is None:
            expected = ["overflow"]
        else:
            expected = [part.replace("\n", " | ") for part in expected]
            notes += bool(expected[2]) + bool(expected[3])
            lengths += bool(expected[4])
        if got != expected:
            faults += 1
            if faults <= 20:
                print("FAULT", texts, "\n  program", got, "\n  model  ", expected)
    print(f"{len(inputs)} inputs, {notes} notes, {lengths} day lengths: {faults} faults")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
