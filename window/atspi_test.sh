#!/usr/bin/env bash
# Runs atspi_test.py against the program through the real accessibility stack,
# all of it private to this run (a11y_session.sh): an X server, a D-Bus session
# bus, the AT-SPI bus launcher (with its own bus and registry) and the program
# itself. Every process started here is ended here, by its id, however the
# test ends.
#
# usage: atspi_test.sh PROGRAM [PYTHON]
# Exits 77 (skipped) when a tool it needs is not installed.
set -euo pipefail

program=$1
python=${2:-python3}
here=$(cd "$(dirname "$0")" && pwd)

skip() {
    echo "SKIP: $*" >&2
    exit 77
}
for tool in Xvfb dbus-daemon dbus-send ps "$python"; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool not found"
done
launcher=${AT_SPI_BUS_LAUNCHER:-/usr/libexec/at-spi-bus-launcher}
[ -x "$launcher" ] || skip "$launcher not found (at-spi2-core)"
"$python" -c 'import pyatspi' 2>/dev/null || skip "$python cannot import pyatspi (python3-pyatspi)"

# shellcheck source=SCRIPTDIR/a11y_session.sh
source "$here/a11y_session.sh"
start_a11y_session

# TZ: a zone with summer time, which the TZone description names on the typed date.
TZ=Europe/Berlin QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
app=$!
started+=("$app")

status=0
"$python" "$here/atspi_test.py" "$app" "$here/form1.ui" || status=$?

# The test ends by pressing Exit; the program must then end by itself, cleanly.
program_ended() { ! running "$app"; }
if ((status == 0)); then
    wait_until 30 "the program to end after Exit" program_ended
    app_status=0
    wait "$app" || app_status=$?
    if ((app_status != 0)); then
        echo "FAIL: the program ended with status $app_status after Exit" >&2
        status=1
    fi
fi
exit "$status"
