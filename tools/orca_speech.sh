#!/usr/bin/env bash
# What Orca says of the window, walked by keystrokes alone: Orca runs with its
# speech going to speech-dispatcher's dummy module (no sound), and its debug
# file, which logs every utterance, is read after each step. All of it runs
# in a private X server and D-Bus session (window/a11y_session.sh); every
# process started here is ended by its id.
#
# usage: tools/orca_speech.sh [PROGRAM]     (default build/test/window/sunrise-sunset)
# Installs Orca, speech-dispatcher (with its audio plugins, and libao, whose null
# driver takes the dummy module's sound), python3-speechd and xdotool when missing.
# Prints each step and what Orca said for it; with ORCA_LOG=FILE also keeps
# Orca's whole debug file there. Exits 1 if a step did not say what it should.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/test/window/sunrise-sunset}
[ -x "$program" ] || { echo "$program not found: build first (./scripts/dev.sh test)" >&2; exit 2; }

# shellcheck source=scripts/ensure_packages.sh
source "$root/scripts/ensure_packages.sh"
ensure_packages orca speech-dispatcher speech-dispatcher-audio-plugins libao4 python3-speechd \
    xdotool xvfb dbus at-spi2-core procps
# shellcheck source=window/a11y_session.sh
source "$root/window/a11y_session.sh"
start_a11y_session
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config XDG_DATA_HOME=$tmp/home/.local/share
mkdir -p "$HOME"

# speech-dispatcher with the dummy module only, on a socket of this run, its
# sound to libao's null driver.
mkdir -p "$tmp/speechd"
cat >"$tmp/speechd/speechd.conf" <<'CONF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
CONF
echo default_driver=null >"$HOME/.libao"
export SPEECHD_ADDRESS=unix_socket:$tmp/speechd.sock
speech-dispatcher --run-single --timeout 0 --config-dir "$tmp/speechd" \
    --communication-method unix_socket --socket-path "$tmp/speechd.sock" \
    --log-dir "$tmp/speechd" --pid-file "$tmp/speechd/pid" >"$tmp/speechd.out" 2>&1 &
started+=($!)
socket_exists() { [ -S "$tmp/speechd.sock" ]; }
wait_until 30 "speech-dispatcher to open its socket" socket_exists

# Orca writes its debug file through a buffer, so what it said would show up
# late; written to a terminal the buffer is flushed at each line. So Orca's
# debug file is the terminal of script(1), which copies it to the log at once.
log=$tmp/orca.log
script --quiet --flush --return --command \
    "/usr/bin/orca --user-prefs '$tmp/orca' --debug-file /dev/tty" "$log" >/dev/null 2>&1 &
orca_terminal=$!
started+=("$orca_terminal")
# Orca will not start while a process of this user named orca exists, a
# zombie included. So Orca is ended first, while script(1) is there to reap
# it: an orphan's zombie, left to process 1, can outlast this run.
end_orca() {
    local pid
    for pid in $(ps -o pid= --ppid "$orca_terminal" 2>/dev/null); do
        stop "$pid"
    done
    wait "$orca_terminal" 2>/dev/null || true
}
trap 'end_orca; cleanup' EXIT
orca_ready() { grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$log" 2>/dev/null; }
for ((i = 0; i < 600; i++)); do
    orca_ready && break
    sleep 0.1
done
if ! orca_ready; then
    echo "FAIL: Orca did not start speaking within 60 s (another Orca of this user running?);" \
        "the end of its log:" >&2
    tail -n 30 "$log" | tr -d '\r' >&2
    exit 1
fi

QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
app=$!
started+=("$app")

# What Orca said, one utterance a line (its own lines joined by " / "),
# without the voice (or list of voices) that follows it.
utterances() {
    tr -d '\r' <"$log" | awk '{
        if (match($0, /SPEECH OUTPUT: \047/)) { text = substr($0, RSTART + RLENGTH); inside = 1 }
        else if (inside) { sub(/^ +/, ""); text = text " / " $0 }
        else next
        if (sub(/\047 *\[?\{[^}]*\}\]?$/, "", text)) { print text; inside = 0 }
    }'
}
said_count() { grep -ac "SPEECH OUTPUT: '" "$log"; }
mark=0
since_mark() { utterances | tail -n +$((mark + 1)); }
heard() { since_mark | grep -Eq -- "$1"; }

# step DESCRIPTION PATTERN XDOTOOL-ARGS...: sends the keys, waits (at most
# 60 s) until Orca has said something that matches the extended regular
# expression PATTERN ("" for anything or nothing) and then for 2 s of silence, and
# prints what it said meanwhile. Orca and the program under the sanitizers
# take their time.
failures=0
step() {
    local what=$1 pattern=$2 count quiet=0 i
    shift 2
    mark=$(said_count)
    (($#)) && xdotool "$@"
    for ((i = 0; i < 600 && !quiet; i++)); do
        heard "$pattern" && quiet=1
        sleep 0.1
    done
    count=$(said_count)
    quiet=0
    for ((i = 0; i < 300 && quiet < 20; i++)); do
        sleep 0.1
        if (($(said_count) != count)); then
            count=$(said_count)
            quiet=0
        else
            quiet=$((quiet + 1))
        fi
    done
    echo "== $what"
    since_mark | sed 's/^/   /'
    if [ -n "$pattern" ] && ! heard "$pattern"; then
        echo "FAIL: $what: nothing said matches $pattern" >&2
        failures=$((failures + 1))
    fi
}

# not_heard DESCRIPTION PATTERN: fails where the last step said something matching PATTERN.
not_heard() {
    if heard "$2"; then
        echo "FAIL: $1: said $(since_mark | grep -E -- "$2" | head -n 1)" >&2
        failures=$((failures + 1))
    fi
}

window_shown() { xdotool search --name '^Sunrise/Sunset$' >/dev/null 2>&1; }
wait_until 30 "the window to be shown" window_shown
step "The window appears" "Calculate push button"
step "Tab into Day" "^21 selected" key Tab
step "Enter: Calculate" "Sunrise is at approximately 04:07" key Return
step "Tab, Tab to Year, type 40000" "" key Tab Tab ctrl+a type --delay 80 40000
step "Enter: Calculate, the overflow message" "from the previous Calculate" key Return
step "Enter: OK, back in Year" "^40000" key Return
step "Year 2000" "" key ctrl+a type --delay 80 2000
step "Shift+Tab to Month, 6" "" key shift+Tab ctrl+a type 6
step "Tab, Tab, Tab to Lat, 70" "" key Tab Tab Tab ctrl+a type 70
step "Tab, Tab, Tab to Alt, -0.833" "" key Tab Tab Tab ctrl+a type --delay 80 -- -0.833
step "Alt+C: Calculate at midnight sun" \
    "Sunrise: none, the Sun stays above -0.833° all day; its lowest point at 00:01" key alt+c
step "Tab into the sunrise box" "no sunrise" key Tab
step "Shift+F1: What's This" "" key shift+F1
step "Escape" "" key Escape
# The list of places under Lat: what opens, changes and closes it is said in
# one short sentence, count first, with the rows shown where more match; a
# row is spoken only once Down highlights it, with its position, and Where Am
# I names it too; past either end Down and Up go back to the text typed, and
# say so, and on to the other end; a key that changes nothing says nothing.
step "Shift+Tab four times to Lat, type R: the list opens" "places?; first.*20 shown" \
    key shift+Tab shift+Tab shift+Tab shift+Tab ctrl+a type R
not_heard "a row before Down" "(America|Europe|Asia|Africa|Atlantic|Pacific|Australia|Indian)/"
step "Type i: the list changes" "places?; first" type i
not_heard "a row before Down" "(America|Europe|Asia|Africa|Atlantic|Pacific|Australia|Indian)/"
step "Down: the first row, highlighted" " 1 of [0-9]+" key Down
step "Down: the second row" " 2 of [0-9]+" key Down
step "Where Am I (KP_Enter): the highlighted row and its position" " 2 of [0-9]+" key KP_Enter
step "Up: the first row again" " 1 of [0-9]+" key Up
step "Up past the first row: back to the text typed" "no place highlighted" key Up
step "Up with none highlighted: the last row" " 20 of 20" key Up
step "Where Am I on the last row" " 20 of 20" key KP_Enter
step "Down past the last row: back to the text typed" "no place highlighted" key Down
step "Escape: the list closes, Lat keeps Ri" "[Pp]lace list closed" key Escape
not_heard "a row after the list closed" "(America|Europe|Asia|Africa|Atlantic|Pacific|Australia|Indian)/"
step "Where Am I with the list closed: the box and its help" "Latitude in degrees" key KP_Enter
not_heard "a row after the list closed" " [0-9]+ of [0-9]+"
step "Down: the list opens again" "places?; first" key Down
step "Type o: the list changes" "places?; first" type o
# No name has a word that begins with "rioq" (or "rioqq").
step "Type q: no place matches" "[Nn]o place matches" type q
step "Type q again: nothing changes, nothing said" "" type q
not_heard "the closed list again" "place"
step "Backspace twice, Down, Enter: the first place chosen" "Lat -?[0-9]" \
    key BackSpace BackSpace sleep 1 key Down sleep 1 key Return
# The list under Alt is heard as the place list is.
step "Tab three times to Alt, type civil: the list opens" "altitudes?[;:]" \
    key Tab Tab Tab ctrl+a type civil
step "Tab: the list closes, said once, and the sunrise box is read" "[Ss]unrise" key Tab
echo "== \"Altitude list closed\" said $(since_mark | grep -c "Altitude list closed") time(s) for Tab"
# Typed over the text Shift+Tab selected: "Text unselected." is not said.
step "Shift+Tab back to Alt, type civil again: the list opens" "altitudes?[;:]" \
    key shift+Tab sleep 1 type civil
step "Down: the row, highlighted" " 1 of [0-9]+" key Down
step "Where Am I: the altitude highlighted" " 1 of [0-9]+" key KP_Enter
step "Enter: civil twilight chosen, Alt read" "^-6" key Return
echo "== \"Sunrise/Sunset dialog\" said $(utterances | grep -c "Sunrise/Sunset dialog") times in the walk"
echo "== \"Text unselected.\" said $(utterances | grep -c "Text unselected") times in the walk"
step "Alt+E: Exit" "" key alt+e

[ -n "${ORCA_LOG:-}" ] && cp "$log" "$ORCA_LOG"
program_ended() { ! running "$app"; }
wait_until 30 "the program to end after Exit" program_ended
((failures == 0)) || { echo "$failures step(s) did not say what they should" >&2; exit 1; }
echo "every step said what it should"
