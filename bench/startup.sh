#!/usr/bin/env bash
# Launch-to-painted time and peak memory of Form1 beside a bare Qt dialog
# with the same widgets, alternating runs on one X server. Run on an X server
# (DISPLAY set, or under xvfb-run), after ./scripts/dev.sh bench has built
# build/bench:
#   xvfb-run -a bench/startup.sh [runs]
# BEFORE=path/to/startup_form1 adds another build's Form1 (a version before a
# change) to the same alternation, with its ratio to the same bare dialog.
# INSTRUCTIONS=1 instead counts the instructions of one launch of each under
# valgrind's callgrind (the process's own, not its children's): a figure that
# other load on the machine does not move.
set -euo pipefail
runs=${1:-30}
dir=$(dirname "$0")/../build/bench/bench
log=$(mktemp)
names=(bare form1)
[ -n "${BEFORE:-}" ] && names+=(before)
program() { # program NAME: the binary that NAME stands for
    case $1 in
    before) echo "$BEFORE" ;;
    *) echo "$dir/startup_$1" ;;
    esac
}
if [ -n "${INSTRUCTIONS:-}" ]; then
    for name in "${names[@]}"; do
        valgrind --tool=callgrind --callgrind-out-file=/dev/null "$(program "$name")" >"$log" 2>&1
        pid=$(grep -m1 -o '^==[0-9]*== Command:' "$log" | grep -o '[0-9]*')
        echo "$name $(grep "^==$pid== Collected" "$log" | grep -o '[0-9]*$')"
    done | awk '$1 == "bare" { b = $2 } { n[NR] = $1; c[NR] = $2 }
        END { for (i = 1; i <= NR; i++)
                  printf "%-7s %11d instructions; to the bare dialog: %.3fx\n", n[i] ":", c[i], c[i] / b }'
    rm -f "$log"
    exit 0
fi
for ((i = 0; i < runs; i++)); do
    for name in "${names[@]}"; do
        start=$EPOCHREALTIME
        /usr/bin/time -f "%M" -o "$log.kib" "$(program "$name")" 2>/dev/null
        echo "$name $(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }') $(cat "$log.kib")" >>"$log"
    done
done
# Medians of seconds and of peak resident kilobytes, and their ratios to the
# bare dialog's.
median() { # median NAME COLUMN
    awk -v n="$1" -v c="$2" '$1 == n { print $c }' "$log" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
printf 'medians of %d runs each\n' "$runs"
tb=$(median bare 2) mb=$(median bare 3)
for name in "${names[@]}"; do
    awk -v n="$name" -v tb="$tb" -v mb="$mb" -v t="$(median "$name" 2)" -v m="$(median "$name" 3)" 'BEGIN {
        printf "%-7s %6.1f ms, %6d KiB peak; to the bare dialog: time %.3fx, memory %.3fx\n",
               n ":", t * 1000, m, t / tb, m / mb
    }'
done
rm -f "$log" "$log.kib"
