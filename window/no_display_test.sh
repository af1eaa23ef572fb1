#!/usr/bin/env bash
# The program started with no display to open its window on, with a DISPLAY
# where no X server listens, and with one whose server takes the connection
# and never answers (as a stopped one does), also under faketime's frozen
# clock; with a WAYLAND_DISPLAY whose socket is absent or left behind by a
# compositor that ended; and where no thread can be made: one line on stderr
# saying so, and exit status 1, not Qt's abort (134) nor a hang. Runs under
# faketime and in a user namespace too, as a reproducible build runs it.
#
# usage: no_display_test.sh PROGRAM PYTHON3 FAKETIME
set -uo pipefail
program=$1
python=$2
faketime=$3
tmp=$(mktemp -d)
listener=
cleanup() {
    if [ -n "$listener" ]; then
        kill "$listener" 2>/dev/null
        wait "$listener" 2>/dev/null
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT
status=0

expect() { # expect WHAT MESSAGE-START ENV-ARGS...
    local what=$1 start=$2 rc=0 lines
    shift 2
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$@" >"$tmp/out" 2>"$tmp/err" || rc=$?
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

expect "no display" "sunrise-sunset: no display to open the window on" -u DISPLAY "$program"

# A display number without a server: no socket of that number.
number=4000
while [ -e "/tmp/.X11-unix/X$number" ]; do
    number=$((number + 1))
done
expect "an X server that does not answer" \
    "sunrise-sunset: cannot connect to the X display \":$number\"" DISPLAY=":$number" "$program"

# Wayland: no socket of that name, and one that no compositor listens on
# any more (its file left behind); with no X server, or none to fall back on.
mkdir -m 0700 "$tmp/runtime"
"$python" -c '
import socket, sys
left = socket.socket(socket.AF_UNIX)
left.bind(sys.argv[1])
left.close()
' "$tmp/runtime/wayland-left"
expect "a Wayland socket that does not exist" \
    "sunrise-sunset: no compositor answers at the Wayland display \"wayland-none\"" \
    -u DISPLAY XDG_RUNTIME_DIR="$tmp/runtime" WAYLAND_DISPLAY=wayland-none "$program"
expect "a Wayland socket left behind, and no X server" \
    "sunrise-sunset: neither the Wayland display \"wayland-left\" (WAYLAND_DISPLAY) nor the X display \":$number\"" \
    DISPLAY=":$number" XDG_RUNTIME_DIR="$tmp/runtime" WAYLAND_DISPLAY=wayland-left "$program"

# No thread can be made (no more processes for the user; root is held to
# no such limit, so the run is another user's): the display is still
# probed. The leak check's own thread cannot be made either.
# That user may not enter the build tree (a clone in a folder only root
# enters), so it runs a copy of the program in a folder of this run's.
# In a user namespace that maps root alone (a reproducible build's, unshare -r),
# there is no other user to become, and root's processes are not counted:
# the case is skipped, and says so.
runas=() threadless=$program
if [ "$(id -u)" = 0 ]; then
    runas=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    chmod 755 "$tmp"
    threadless=$tmp/$(basename "$program")
    install -m 755 "$program" "$threadless"
fi
if "${runas[@]}" true 2>/dev/null; then
    expect "no thread can be made" \
        "sunrise-sunset: cannot connect to the X display \":$number\"" DISPLAY=":$number" \
        ASAN_OPTIONS=detect_leaks=0 "${runas[@]}" prlimit --nproc=0 "$threadless"
else
    echo "skipped: no thread can be made: there is no user 65534 to run it as here"
fi
# A server that accepts on TCP (display N is port 6000 + N) and never
# answers: the program gives up after 5 s.
"$python" -c '
import socket, sys, time
server = socket.socket()
for port in range(6100, 7000):
    try:
        server.bind(("127.0.0.1", port))
        break
    except OSError:
        continue
else:
    sys.exit("no free port")
server.listen(4)
print(port - 6000, flush=True)
held = []
while True:
    connection, _ = server.accept()
    held.append(connection)  # kept open, never answered
' >"$tmp/port" &
listener=$!
for _ in $(seq 50); do
    [ -s "$tmp/port" ] && break
    sleep 0.1
done
if [ ! -s "$tmp/port" ]; then
    echo "FAIL: the silent server did not start" >&2
    exit 1
fi
silent="127.0.0.1:$(cat "$tmp/port")"
expect "an X server that takes the connection and never answers" \
    "sunrise-sunset: the X display \"$silent\" (DISPLAY) took the connection but did not answer" \
    DISPLAY="$silent" "$program"
# A clock that stands still moves no wait of poll() (a reproducible build's
# test runs under it). faketime's library comes before a sanitizer's. Where
# this test itself runs under faketime (reprotest's build), the case's own
# frozen clock takes the place of that one, which faketime would warn of.
outer=()
for variable in $(compgen -e); do
    case $variable in
    FAKETIME* | DONT_FAKE_MONOTONIC) outer+=(-u "$variable") ;;
    esac
done
[[ ${LD_PRELOAD:-} == *faketime* ]] && outer+=(-u LD_PRELOAD)
expect "the same under a frozen clock" \
    "sunrise-sunset: the X display \"$silent\" (DISPLAY) took the connection but did not answer" \
    "${outer[@]}" DISPLAY="$silent" ASAN_OPTIONS=verify_asan_link_order=0 \
    "$faketime" -f "@2000-01-01 00:00:00" "$program"
exit "$status"
