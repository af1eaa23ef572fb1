#!/usr/bin/env bash
# The window destroyed by another X11 client (xdotool windowclose, which
# calls XDestroyWindow) ends the program, with status 0 as Exit does; Qt
# alone would run on with no window. Its own X server and session bus
# (a11y_session.sh); every process started here is ended here, by its id.
#
# usage: outside_close_test.sh PROGRAM XDOTOOL
set -euo pipefail

program=$1
xdotool=$2
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=SCRIPTDIR/a11y_session.sh
source "$here/a11y_session.sh"
start_a11y_session

QT_QPA_PLATFORM=xcb "$program" &
app=$!
started+=("$app")

window_id=
window_shown() {
    window_id=$("$xdotool" search --onlyvisible --pid "$app" --name 'Sunrise/Sunset' 2>/dev/null |
        head -n 1)
    [ -n "$window_id" ]
}
wait_until 30 "the window to show" window_shown
"$xdotool" windowclose "$window_id"

program_ended() { ! running "$app"; }
wait_until 5 "the program to end once its window was destroyed" program_ended
app_status=0
wait "$app" || app_status=$?
if ((app_status != 0)); then
    echo "FAIL: the program ended with status $app_status after its window was destroyed" >&2
    exit 1
fi
echo "ok: the window destroyed from outside ended the program"
