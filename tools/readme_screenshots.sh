#!/usr/bin/env bash
# Takes the README's and the manual's screenshots anew (docs/*.png) from the
# program that `./scripts/dev.sh run` builds (build/release), in English, under
# its own Xvfb and fluxbox (Debian's xvfb, fluxbox, xdotool, imagemagick).
# Every process started here is ended here, by its id.
#
# usage: tools/readme_screenshots.sh [PROGRAM]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/release/window/sunrise-sunset}
display=:64
started=()
cleanup() {
    local pid
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${started[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
started+=($!)
sleep 1
DISPLAY=$display fluxbox >/dev/null 2>&1 &
started+=($!)
sleep 1

keys() { DISPLAY=$display xdotool key --delay 60 "$@"; }
typed() { DISPLAY=$display xdotool type --delay 40 -- "$1"; }
# The box with the focus takes TEXT in place of what it holds.
retype() { keys ctrl+a; typed "$1"; }
# shot NAME WIDTH HEIGHT: the top left of the screen, where the window is put.
shot() {
    sleep 1.2
    DISPLAY=$display import -window root png:- | convert - -crop "$2x$3+0+0" +repage \
        -dither None -colors 128 "PNG8:docs/$1"
    echo "docs/$1"
}

# window NAME: the program, started afresh in English with a zone that has summer time.
window() {
    env -u SUNRISE_PLACE_INDEX -u LANGUAGE LC_ALL=C.UTF-8 TZ=Europe/Berlin DISPLAY=$display \
        "$program" >/dev/null 2>&1 &
    app=$!
    started+=("$app")
    sleep 2
    DISPLAY=$display xdotool search --sync --name "Sunrise/Sunset" windowmove 10 30 >/dev/null
    sleep 0.5
}
close_window() { kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true; }

# After Calculate with the initial texts.
window
keys Return
shot screenshot.png 790 240
close_window

# The sunrise note for Tokyo, 25 December 2026: Tab onto the sunrise box shows its tooltip.
window
keys Tab; retype 25; keys Tab; retype 12; keys Tab; retype 2026; keys Tab Tab
retype 35.6895; keys Tab; retype 139.6917; keys Tab; retype 9; keys Tab; retype -0.833
keys Return Tab
shot result-note.png 920 250
close_window

# The TZone tooltip on 21 April 1999 in Europe/Berlin.
window
keys Tab Tab Tab Tab Tab Tab Tab
shot tzone-tooltip.png 800 260
close_window

# The list of places under Lat after typing "Cambridge".
window
keys Tab Tab Tab Tab Tab
retype Cambridge
shot place-list.png 800 230
close_window
