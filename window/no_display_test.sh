#!/usr/bin/env bash
# The program started with no display to open its window on, and with a
# DISPLAY whose X server does not answer: one line on stderr saying so, and
# exit status 1, not Qt's abort (134).
#
# usage: no_display_test.sh PROGRAM
set -uo pipefail
program=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0

expect() { # expect WHAT MESSAGE-START ENV-ARGS...
    local what=$1 start=$2 rc=0 lines
    shift 2
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$@" "$program" >"$tmp/out" 2>"$tmp/err" || rc=$?
    lines=$(wc -l <"$tmp/err")
    if ((rc != 1)) || ((lines != 1)) || [[ $(head -n 1 "$tmp/err") != "$start"* ]] ||
        [ -s "$tmp/out" ]; then
        echo "FAIL: $what: exit status $rc (want 1), stderr:" >&2
        cat "$tmp/err" >&2
        status=1
    else
        echo "ok: $what: $(cat "$tmp/err")"
    fi
}

expect "no display" "sunrise-sunset: no display to open the window on" -u DISPLAY

# A display number without a server: no socket of that number.
number=4000
while [ -e "/tmp/.X11-unix/X$number" ]; do
    number=$((number + 1))
done
expect "an X server that does not answer" \
    "sunrise-sunset: cannot connect to the X display \":$number\"" DISPLAY=":$number"
exit "$status"
