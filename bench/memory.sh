#!/usr/bin/env bash
# The window's heap over 10,000 presses of Calculate, 2,500 of them with an
# overflow message box, and over 300 presses after pastes of 30,000
# characters, by bench/memory_driver: what the presses after the
# first 500 add (the target is at most 1 MB), with and without two keys typed
# before each press, on Qt's offscreen platform and on an X server with the
# accessibility bridge on (a private Xvfb and AT-SPI bus, window/a11y_session.sh;
# A11Y_DISPLAY=N chooses its display). With MASSIF=1 also a valgrind massif
# profile of 2,000 presses, printed by ms_print.
#
# usage: bench/memory.sh [BUILD_DIR]     (default build/dev, configured with -DSUNRISE_BENCHMARKS=ON)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/dev}
driver=$build/bench/memory_driver
[ -x "$driver" ] || { echo "$driver not found: build with -DSUNRISE_BENCHMARKS=ON" >&2; exit 2; }

run() { # run LABEL ENV...: both loads, the last lines of each
    local label=$1 mode
    shift
    for mode in "" typing; do
        echo "== $label${mode:+, $mode}"
        env "$@" "$driver" 10000 500 $mode 2>/dev/null | sed 's/^/   /'
    done
}

run "offscreen" QT_QPA_PLATFORM=offscreen
# The undo history's bound: 300 presses, each after a paste of 30,000
# characters over Lat's text.
echo "== offscreen, pasting"
env QT_QPA_PLATFORM=offscreen "$driver" 300 30 pasting 2>/dev/null | sed 's/^/   /'

# shellcheck source=window/a11y_session.sh
source "$root/window/a11y_session.sh"
start_a11y_session
run "X11, accessibility on" QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

if [ "${MASSIF:-0}" = 1 ]; then
    QT_QPA_PLATFORM=offscreen valgrind --tool=massif --massif-out-file="$tmp/massif.out" \
        "$driver" 2000 400 typing >/dev/null 2>&1
    ms_print "$tmp/massif.out" | head -n 60
fi
