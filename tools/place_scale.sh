#!/bin/sh
# The place index at ten times its places, through the real builder:
#   tools/place_scale.sh BUILD-DIR [COPIES]
# BUILD-DIR is a Release build with -DSUNRISE_TOOLS=ON -DSUNRISE_BENCHMARKS=ON (its
# place_index_builder, place_scale_check, bench/place_index_bench and places/places.idx).
# Writes BUILD-DIR/scale/: the catalogues once and COPIES times (tools/scale_places.py) and their
# indexes; then checks the scaled one's totals and first places against the other's
# (place_scale_check) and benchmarks the build's index and the scaled one (place_index_bench).
set -eu
build=$1
copies=${2:-10}
here=$(dirname "$0")
out=$build/scale
mkdir -p "$out"
mo=/usr/share/locale/en/LC_MESSAGES/geonames.mo
iso2=/usr/share/iso-codes/json/iso_3166-2.json
iso1=/usr/share/iso-codes/json/iso_3166-1.json
for n in 1 "$copies"; do
    python3 "$here/scale_places.py" "$build/places/cities500.txt" "$n" "$out/cities-$n.txt"
    "$build/places/place_index_builder" "$out/cities-$n.txt" "$mo" "$iso2" "$iso1" /usr/share/locale \
        "$out/places-$n.idx"
done
"$build/tools/place_scale_check" "$out/places-1.idx" "$out/places-$copies.idx" "$copies"
# The same run: the index of the places once, then the scaled one.
SUNRISE_PLACE_INDEX=$build/places/places.idx "$build/bench/place_index_bench" \
    --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
SUNRISE_PLACE_INDEX=$out/places-$copies.idx "$build/bench/place_index_bench" --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true
