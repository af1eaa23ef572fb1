#!/usr/bin/python3
"""Measures how far this program's sunrise and sunset are from a precise reference.

Compares the numeric core (solar/, altitude -0.833 degrees, untruncated UT) with
PyEphem (Debian's python3-ephem) for random dates 1950-2050 and places with
|latitude| <= 66: the reference takes the Sun's centre at -0.8333 degrees with
no atmosphere of its own (pressure 0), so both use the same horizon and only
the solar models differ. Prints, per latitude band, the median, 95th percentile
and maximum of the difference in minutes, and the mean (the bias).

Run with Debian's Python, which has python3-ephem (needs g++ too):
    /usr/bin/python3 tools/accuracy.py [--places-per-band N] [--seed S]
"""
import argparse
import math
import pathlib
import random
import subprocess
import tempfile

import ephem

ROOT = pathlib.Path(__file__).resolve().parent.parent
BANDS = [(0, 30), (30, 50), (50, 60), (60, 66)]
J2000 = 2451545.0  # Julian Date of the day numbers' zero
DUBLIN = 2415020.0  # Julian Date of PyEphem's zero


def build_probe(workdir):
    probe = pathlib.Path(workdir) / "accuracy_probe"
    subprocess.run(["g++", "-std=c++20", "-O2", "-I", str(ROOT / "solar"),
                    str(ROOT / "tools" / "accuracy_probe.cpp"), str(ROOT / "solar" / "module1.cpp"),
                    "-o", str(probe)], check=True)
    return probe


def program_events(probe, cases):
    lines = "".join(f"{d!r} {lat!r} {lon!r} {index} -0.833\n" for d, lat, lon, index, _ in cases)
    out = subprocess.run([str(probe)], input=lines, capture_output=True, text=True, check=True)
    return [(float(ut), int(kind)) for ut, kind in (line.split() for line in out.stdout.splitlines())]


def reference_event(day_number, lat, lon, index, near_jd):
    """PyEphem's rising or setting closest after near_jd - 12 h, as a Julian Date."""
    observer = ephem.Observer()
    observer.lat, observer.lon = str(lat), str(lon)
    observer.pressure = 0
    observer.horizon = "-0.8333"
    observer.date = ephem.Date(near_jd - 0.5 - DUBLIN)
    sun = ephem.Sun()
    find = observer.next_rising if index == 1 else observer.next_setting
    try:
        return float(find(sun, use_center=True)) + DUBLIN
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        return None


def percentile(sorted_values, q):
    return sorted_values[min(len(sorted_values) - 1, int(q * len(sorted_values)))]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--places-per-band", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=2000)
    args = parser.parse_args()

    rng = random.Random(args.seed)
    first, last = -18262, 18627  # 1950-01-01 to 2050-12-31, as day numbers at 0:00 UT
    cases = []
    for low, high in BANDS:
        for _ in range(args.places_per_band):
            d = rng.randint(first, last) - 0.5
            lat = rng.choice((-1, 1)) * rng.uniform(low, high)
            lon = rng.uniform(-180, 180)
            cases += [(d, lat, lon, 1, (low, high)), (d, lat, lon, 2, (low, high))]

    with tempfile.TemporaryDirectory() as workdir:
        results = program_events(build_probe(workdir), cases)

    diffs = {band: [] for band in BANDS}
    skipped = 0
    for (d, lat, lon, index, band), (ut, kind) in zip(cases, results):
        ours = J2000 + d + ut / 360
        reference = reference_event(d, lat, lon, index, ours) if kind == 0 else None
        if reference is None:
            skipped += 1  # no crossing that day for one of the two
            continue
        diffs[band].append((ours - reference) * 1440)

    print(f"sunrise and sunset at -0.833 degrees, 1950-2050, seed {args.seed}: "
          "this program minus PyEphem, minutes")
    print(f"{'|latitude|':>10} {'events':>7} {'median |d|':>10} {'95% |d|':>8} {'max |d|':>8} "
          f"{'mean d':>7}")
    for band in BANDS:
        values = diffs[band]
        size = sorted(abs(v) for v in values)
        print(f"{band[0]:>4}-{band[1]:<5} {len(values):>7} {percentile(size, 0.5):>10.2f} "
              f"{percentile(size, 0.95):>8.2f} {size[-1]:>8.2f} {sum(values) / len(values):>7.2f}")
    print(f"polar days or nights left out: {skipped}")


if __name__ == "__main__":
    main()
