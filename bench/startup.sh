#!/usr/bin/env bash
# Launch-to-painted time and peak memory of Form1 beside a bare Qt dialog
# with the same widgets, alternating runs in one Xvfb session. Run under
# xvfb-run, after ./scripts/dev.sh bench has built build/bench:
#   xvfb-run -a bench/startup.sh [runs]
set -euo pipefail
runs=${1:-30}
dir=$(dirname "$0")/../build/bench/bench
log=$(mktemp)
for ((i = 0; i < runs; i++)); do
    for name in bare form1; do
        start=$EPOCHREALTIME
        /usr/bin/time -f "%M" -o "$log.kib" "$dir/startup_$name" 2>/dev/null
        echo "$name $(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }') $(cat "$log.kib")" >>"$log"
    done
done
# Medians of seconds and of peak resident kilobytes, and their ratios.
median() { # median NAME COLUMN
    awk -v n="$1" -v c="$2" '$1 == n { print $c }' "$log" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
tb=$(median bare 2) tf=$(median form1 2) mb=$(median bare 3) mf=$(median form1 3)
awk -v tb="$tb" -v tf="$tf" -v mb="$mb" -v mf="$mf" -v runs="$runs" 'BEGIN {
    printf "medians of %d runs each\n", runs
    printf "bare dialog: %5.1f ms, %6d KiB peak\n", tb * 1000, mb
    printf "Form1:       %5.1f ms, %6d KiB peak\n", tf * 1000, mf
    printf "ratio:       time %.2fx, memory %.2fx\n", tf / tb, mf / mb
}'
rm -f "$log" "$log.kib"
