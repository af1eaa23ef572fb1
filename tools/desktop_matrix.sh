#!/usr/bin/env bash
# Runs the Release program under the window managers and Wayland compositors of Debian 12, each
# in its own Xvfb, and writes one Markdown row per desktop: the window type and transient-for
# leader, _NET_WM_STATE and _NET_WM_ALLOWED_ACTIONS after mapping, whether xfce4-panel's task
# list shows it, whether the window manager lets the user resize it, Alt+C right after the
# overflow message, the list of places under Lat ("Cambridge" typed, then Down and Enter), the
# tooltip that Tab shows on Lon, the list of altitudes under Alt ("civil", Down and Enter), and
# the exit code of Alt+E. For the lists and the tooltip it reads, from outside, the window's
# geometry and type, whether it lies on the screen and where the X input focus is. Screenshots
# of each desktop, with the lists open and with the tooltip shown, are kept beside the table;
# look at them for the buttons drawn.
#
# Run by hand (not by CI), as root or with sudo at hand for the packages:
#   tools/desktop_matrix.sh                      # every desktop: docs/desktops/README.md
#   APP=path/to/sunrise-sunset OUT=dir tools/desktop_matrix.sh mutter weston
# DISPLAYS="82 83" gives the Xvfb of each row one of these display numbers instead of one Xvfb
# finds itself. Xwayland (weston, mutter and kwin rows) takes a number its compositor chooses;
# the row finds it on Xwayland's command line or in the compositor's log.
# A program of a build tree is given the place index built beside it (SUNRISE_PLACE_INDEX).
set -uo pipefail
cd "${ROOT:-$(dirname "$0")/..}"

APP=${APP:-build/release/window/sunrise-sunset}
OUT=${OUT:-docs/desktops}
TITLE='^Sunrise/Sunset$'
ALL_ROWS=(bare openbox icewm fluxbox xfwm4 metacity marco mutter kwin
          weston weston-qtwayland weston-only mutter-wayland mutter-wayland-qtwayland
          kwin-wayland kwin-wayland-qtwayland)

packages=(xvfb xdotool x11-utils xclip imagemagick dbus openbox icewm fluxbox xfwm4 xfce4-panel
          metacity marco mate-settings-daemon-common mutter kwin-x11 kwin-wayland weston xwayland
          kwin-style-breeze qt6-wayland)

# shellcheck source=scripts/ensure_packages.sh
source scripts/ensure_packages.sh

# Every process started here runs in its own process group, led by the pid kept in PIDS, so
# that what it starts in turn (Xwayland, services started by its D-Bus) ends with it.
PIDS=()
spawn() { # spawn LOG COMMAND... ; the new pid is in $SPAWNED
    setsid "${@:2}" >>"$1" 2>&1 </dev/null &
    SPAWNED=$!
    PIDS+=("$SPAWNED")
}
stop_all() {
    local i
    for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do
        kill -TERM -- "-${PIDS[i]}" 2>/dev/null
    done
    sleep 0.5
    for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do
        kill -KILL -- "-${PIDS[i]}" 2>/dev/null
        wait "${PIDS[i]}" 2>/dev/null
    done
    PIDS=()
}
WORK=$(mktemp -d)
trap 'stop_all; rm -rf "$WORK"' EXIT
trap 'exit 130' INT TERM

# Whether the process runs (a zombie that is not waited for yet does not).
running() { [ -n "$1" ] && [ -r "/proc/$1/status" ] && ! grep -q '^State:.*Z' "/proc/$1/status"; }

# until SECONDS COMMAND...: retries the command every 0.2 s.
until_ok() {
    local end=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < end)) || return 1
        sleep 0.2
    done
}

# A new Xvfb; its display (":N") in $XVFB.
start_xvfb() {
    local file=$ROW/displayfd n
    if [ -n "${DISPLAYS:-}" ]; then
        for n in $DISPLAYS; do
            [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
            n=
        done
        [ -n "$n" ] || return 1
        spawn "$ROW/xvfb.log" Xvfb ":$n" -screen 0 1024x600x24 -nolisten tcp
        until_ok 20 test -S "/tmp/.X11-unix/X$n" || return 1
        XVFB=:$n
        return 0
    fi
    : >"$file"
    spawn "$ROW/xvfb.log" sh -c 'exec Xvfb -displayfd 3 -screen 0 1024x600x24 -nolisten tcp 3>"$0"' \
        "$file"
    until_ok 20 test -s "$file" || return 1
    XVFB=:$(head -1 "$file")
}

# A session bus for the row, with XDG dirs of its own so that no configuration is shared.
start_session() {
    export HOME=$ROW/home XDG_CONFIG_HOME=$ROW/home/.config XDG_RUNTIME_DIR=$ROW/run
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset WAYLAND_DISPLAY XDG_SESSION_TYPE QT_QPA_PLATFORM XAUTHORITY
    export DISPLAY=$XVFB
    spawn "$ROW/dbus.log" dbus-daemon --session --nofork --address="unix:path=$ROW/run/bus" \
        --print-address=1
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$ROW/run/bus
    until_ok 10 test -S "$ROW/run/bus"
}

# xfce4-panel with one panel holding only the task list, on display $1.
start_panel() {
    local dir=$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml
    mkdir -p "$dir"
    cat >"$dir/xfce4-panel.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=8;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="30"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="tasklist">
      <property name="grouping" type="uint" value="0"/>
      <property name="include-all-workspaces" type="bool" value="true"/>
    </property>
  </property>
</channel>
EOF
    DISPLAY=$1 spawn "$ROW/panel.log" xfce4-panel --disable-wm-check
    sleep 3
}

# A copy of a binary without its file capabilities: a container may refuse to run those.
uncapped() {
    if [ -n "$(getcap "$(command -v "$1")" 2>/dev/null)" ]; then
        cp "$(command -v "$1")" "$WORK/$1"
        echo "$WORK/$1"
    else
        command -v "$1"
    fi
}

# The display of the row's Xwayland, which its compositor chooses itself: the ":N" on the
# command line of an Xwayland in the row's sessions (the compositors start it as a child, in
# the session spawn made), else the number the compositor logged. Empty while there is none.
xwayland_display() {
    local pid sid leader arg
    while read -r pid sid; do
        for leader in "${PIDS[@]}"; do
            [ "$sid" = "$leader" ] || continue
            while IFS= read -r -d '' arg; do
                [[ $arg =~ ^:[0-9]+$ ]] && { echo "$arg"; return; }
            done <"/proc/$pid/cmdline"
        done
    done < <(ps -C Xwayland -o pid=,sid= 2>/dev/null)
    cat "$ROW/wm.log" "$ROW"/kwin-env.log 2>/dev/null | grep -ohE 'display :[0-9]+' |
        head -1 | grep -oE ':[0-9]+'
}

# The window manager or compositor of the row. Sets APP_DISPLAY (the X display the program
# is given, empty for none), APP_WAYLAND (the Wayland socket, empty for none) and
# APP_PLATFORM (QT_QPA_PLATFORM to set, empty to leave it unset).
APP_DISPLAY= APP_WAYLAND= APP_PLATFORM= PANEL=
start_desktop() {
    APP_DISPLAY=$XVFB APP_WAYLAND= APP_PLATFORM= PANEL= SPAWNED=
    case $1 in
    bare) ;;
    openbox) spawn "$ROW/wm.log" openbox ;;
    icewm) spawn "$ROW/wm.log" icewm ;;
    fluxbox) spawn "$ROW/wm.log" fluxbox ;;
    xfwm4) spawn "$ROW/wm.log" xfwm4 --compositor=off; PANEL=$XVFB ;;
    metacity) spawn "$ROW/wm.log" metacity --replace ;;
    marco) spawn "$ROW/wm.log" marco --replace ;;
    mutter) spawn "$ROW/wm.log" mutter --x11 --replace; PANEL=$XVFB ;;
    kwin) spawn "$ROW/wm.log" kwin_x11 --replace ;;
    weston*)
        local cfg=$ROW/weston.ini
        local xwayland=true
        [ "$1" = weston-only ] && xwayland=false
        # No panel, and no on-screen keyboard over the window when a text box has the focus.
        printf '[core]\nxwayland=%s\n[shell]\npanel-position=none\n[input-method]\npath=/bin/true\n' \
            "$xwayland" >"$cfg"
        spawn "$ROW/wm.log" weston --backend=x11-backend.so --width=1000 --height=580 \
            --socket=wayland-matrix --config="$cfg"
        APP_WAYLAND=wayland-matrix
        ;;
    mutter-wayland*)
        spawn "$ROW/wm.log" mutter --wayland --nested --wayland-display=wayland-matrix
        APP_WAYLAND=wayland-matrix
        ;;
    kwin-wayland*)
        # kwin may take a display whose socket is left over; it tells the programs it starts.
        printf '#!/bin/sh\necho "display $DISPLAY" >"%s"\n' "$ROW/kwin-env.log" >"$ROW/env.sh"
        chmod +x "$ROW/env.sh"
        spawn "$ROW/wm.log" "$(uncapped kwin_wayland)" --x11-display "$XVFB" --xwayland \
            --socket wayland-matrix --width 1000 --height 580 --no-lockscreen "$ROW/env.sh"
        APP_WAYLAND=wayland-matrix
        ;;
    esac
    local wm=${SPAWNED:-}
    sleep 4
    # A window manager that ended at once (a missing settings schema, no GL...).
    if [ "$1" != bare ] && ! running "$wm"; then
        return 1
    fi
    if [ -n "$APP_WAYLAND" ]; then
        until_ok 15 test -S "$XDG_RUNTIME_DIR/$APP_WAYLAND" || return 1
        APP_DISPLAY=
        if [ "$1" != weston-only ]; then
            # Xwayland of mutter and kwin starts with the compositor, weston's on the first
            # client, but weston logs the display it listens on before that.
            until_ok 15 test -n "$(xwayland_display)"
            APP_DISPLAY=$(xwayland_display)
            [ -n "$APP_DISPLAY" ] || return 1
        fi
        case $1 in *-qtwayland) APP_PLATFORM=wayland ;; esac
        # GNOME's own task bar is the shell's; xfce4-panel reads the same X11 states.
        case $1 in mutter-wayland) PANEL=$APP_DISPLAY ;; esac
    fi
    # mutter's and kwin's Xwayland let in only the clients that hold the cookie.
    local auth
    auth=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -type f -iname '*auth*' | head -1)
    [ -n "$auth" ] && export XAUTHORITY=$auth
    [ -n "$PANEL" ] && start_panel "$PANEL"
    return 0
}

# Runs the program as a desktop would start it; its pid in $APP_PID.
start_app() {
    local env=(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u DISPLAY)
    [ -n "$APP_DISPLAY" ] && env+=(DISPLAY="$APP_DISPLAY")
    [ -n "$APP_WAYLAND" ] && env+=(WAYLAND_DISPLAY="$APP_WAYLAND" XDG_SESSION_TYPE=wayland)
    [ -n "$APP_PLATFORM" ] && env+=(QT_QPA_PLATFORM="$APP_PLATFORM")
    [ -n "$PLACE_INDEX" ] && env+=(SUNRISE_PLACE_INDEX="$PLACE_INDEX")
    spawn "$ROW/app.log" "${env[@]}" "$APP_ABS"
    APP_PID=$SPAWNED
}

# The program's windows of the given title on its X display, one id a line.
windows() { DISPLAY=$APP_DISPLAY xdotool search --onlyvisible --name "$TITLE" 2>/dev/null; }
count_windows() { windows | wc -l; }
prop() { # prop ATOM: the value of the property of $WIN, or "-" when unset
    DISPLAY=$APP_DISPLAY xprop -id "$WIN" "$1" 2>/dev/null |
        sed -e 's/^[^=:]*[=:] //' -e 's/^window id # //' -e 's/_NET_WM_STATE_//g' -e 's/_NET_WM_ACTION_//g' \
            -e 's/_NET_WM_WINDOW_TYPE_//g' -e '/not found/s/.*/-/' -e '/no such atom/s/.*/-/'
}
# The program's visible X windows other than the main window, larger than the 1x1 notice
# that announcements use: "id WxH+X+Y" a line (the list and the tooltips are such windows).
popups() {
    local id
    for id in $(DISPLAY=$APP_DISPLAY xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
        [ "$id" = "$WIN" ] && continue
        DISPLAY=$APP_DISPLAY xwininfo -id "$id" 2>/dev/null | awk -v id="$id" '
            /Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
            /Width:/{w=$NF} /Height:/{h=$NF} /Map State/{m=$NF}
            END{ if (m == "IsViewable" && w > 1 && h > 1) print id, w "x" h "+" x "+" y }'
    done
}
# popup_seen WHAT: whether such a window is shown, its geometry, whether it lies within the
# screen, its window type, and where the X input focus is (it should stay in the main window).
popup_seen() {
    local line id geo focus screen_w screen_h w h x y where type
    line=$(popups | tail -1)
    focus=$(DISPLAY=$APP_DISPLAY xdotool getwindowfocus 2>/dev/null)
    if [ "$focus" = "$WIN" ]; then
        focus="focus kept"
    elif [ -n "$line" ] && [ "$focus" = "${line%% *}" ]; then
        focus="FOCUS ON THE $1"
    else
        focus="FOCUS ELSEWHERE (${focus:-none})"
    fi
    if [ -z "$line" ]; then
        echo "$1 NOT shown, $focus"
        return
    fi
    id=${line%% *} geo=${line#* }
    read -r screen_w screen_h < <(DISPLAY=$APP_DISPLAY xdotool getdisplaygeometry)
    w=${geo%%x*} h=${geo#*x} h=${h%%+*}
    x=${geo#*+} y=${x#*+} x=${x%%+*}
    if ((x < 0 || y < 0 || x + w > screen_w || y + h > screen_h)); then
        where="OFF-SCREEN (screen ${screen_w}x${screen_h})"
    else
        where="on screen"
    fi
    type=$(WIN=$id prop _NET_WM_WINDOW_TYPE)
    type=${type%%,*}
    echo "$1 shown $geo $where, $type, $focus"
}
geometry() { DISPLAY=$APP_DISPLAY xdotool getwindowgeometry "$WIN" 2>/dev/null | tail -1 | awk '{print $2}'; }
alive() { running "$APP_PID"; }

# Keys go into the Xvfb, where the window manager or the nested compositor takes them.
keys() { DISPLAY=$XVFB xdotool key --delay 60 "$@"; sleep 0.6; }
typed() { DISPLAY=$XVFB xdotool type --delay 60 "$1"; sleep 0.3; }
focus_app() {
    if [ -n "$APP_WAYLAND" ]; then
        # The compositor's output window: pointer over it and keyboard focus into it.
        local out
        out=$(DISPLAY=$XVFB xdotool search --onlyvisible --name . 2>/dev/null | head -1)
        [ -n "$out" ] && DISPLAY=$XVFB xdotool windowfocus "$out" 2>/dev/null
        # and within it, on Xwayland, the program's window, with a click on its caption as
        # a user would (the output is at 0,0 of the Xvfb, so the coordinates are the same).
        if [ -n "$WIN" ]; then
            DISPLAY=$APP_DISPLAY xdotool windowactivate "$WIN" 2>/dev/null
            local x y w
            read -r x y w < <(DISPLAY=$APP_DISPLAY xwininfo -id "$WIN" | awk '
                /Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
                /Width/{w=$NF} END{print x, y, w}')
            DISPLAY=$XVFB xdotool mousemove $((x + w / 2)) $((y > 12 ? y - 12 : y)) click 1
        fi
    elif [ -n "$WIN" ]; then
        DISPLAY=$XVFB xdotool windowactivate --sync "$WIN" 2>/dev/null ||
            DISPLAY=$XVFB xdotool windowfocus "$WIN" 2>/dev/null
    fi
    sleep 0.5
}
clipboard() { DISPLAY=$APP_DISPLAY timeout 5 xclip -o -selection clipboard 2>/dev/null; }

# A screenshot of the whole Xvfb in 64 colours (small enough to keep in the repository).
shot() { DISPLAY=$XVFB import -window root png:- 2>/dev/null | convert - -dither None -colors 64 "PNG8:$OUT/$1"; }

# One row: starts the desktop, the program, measures, ends everything.
run_row() {
    local name=$1
    ROW=$WORK/$name
    mkdir -p "$ROW"
    local type=- transient=- state=- actions=- listed="no panel" resize=- overflow=- results=- exitcode=-
    local places=- tooltip=- altitudes=-
    local platform=- note=
    WIN=
    if ! start_xvfb || ! start_session; then
        ROWS+=("| $name | - | Xvfb or D-Bus did not start | - | - | - | - | - | - | - | - | - | - | - | - |")
        stop_all
        return
    fi
    if ! start_desktop "$name"; then
        ROWS+=("| $name | - | did not start ($(tail -1 "$ROW/wm.log" | tr '|' '/')) | - | - | - | - | - | - | - | - | - | - | - | - |")
        stop_all
        return
    fi
    start_app
    sleep 4
    if [ -n "$APP_DISPLAY" ]; then
        until_ok 15 test -n "$(windows)"
        WIN=$(windows | head -1)
    fi
    if [ -n "$WIN" ]; then
        platform="xcb on $([ -n "$APP_WAYLAND" ] && echo Xwayland || echo X11)"
        type=$(prop _NET_WM_WINDOW_TYPE)
        transient=$(prop WM_TRANSIENT_FOR)
        state=$(prop _NET_WM_STATE)
        [ -n "$state" ] || state="(empty)"
        actions=$(prop _NET_WM_ALLOWED_ACTIONS)
    elif alive; then
        platform=wayland
        type="n/a" transient="n/a" state="n/a" actions="n/a" resize="not measured"
    else
        platform="ended ($(tail -1 "$ROW/app.log" | tr '|' '/'))"
    fi
    if [ -n "$PANEL" ] && [ -z "$WIN" ]; then
        listed="n/a (not an X window)"
    elif [ -n "$PANEL" ]; then
        if DISPLAY=$PANEL xprop -root _NET_CLIENT_LIST | grep -q "$(printf '0x%x' "$WIN")" &&
            ! prop _NET_WM_STATE | grep -q SKIP_TASKBAR; then
            listed="yes"
        else
            listed="no"
        fi
        listed+=" (see shot)"
    fi
    focus_app
    shot "$name.png"

    if alive; then
        # Year 40000 does not fit: a message. Enter dismisses it; then Year 1999 and Alt+C.
        keys Tab Tab Tab ctrl+a
        typed 40000
        keys alt+c
        sleep 1
        local shown=$(count_windows)
        shot "$name-message.png"
        keys Return
        # weston gives the focus back to the window only after a while.
        sleep 3
        local after=$(count_windows)
        # No Ctrl+A here: weston's Xwayland loses a modifier right after a change of focus.
        keys End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
        typed 1999
        keys alt+c
        sleep 1
        local again=$(count_windows)
        shot "$name-after.png"
        if [ -n "$WIN" ]; then
            overflow="message $([ "$shown" -ge 2 ] && echo shown || echo "NOT shown"), $(
                [ "$after" -le 1 ] && echo dismissed || echo "NOT dismissed")"
            [ "$again" -ge 2 ] && overflow+=", a 2nd message"
            keys Tab Tab Tab Tab Tab Tab ctrl+a ctrl+c
            local rise=$(clipboard)
            keys Tab ctrl+a ctrl+c
            local set=$(clipboard)
            results="${rise:-?} / ${set:-?}"
            # Where the texts were read, the screenshots of the steps are not needed.
            [ "$results" = "04:07 / 19:50" ] && [ "$overflow" = "message shown, dismissed" ] &&
                rm -f "$OUT/$name-message.png" "$OUT/$name-after.png"
        else
            overflow="see [message]($name-message.png)"
            results="see [after]($name-after.png)"
        fi
        # The list of places: back to Lat (from the sunset box where the results were read,
        # else from Year), a name typed, the list's screenshot; Down and Enter choose the first
        # place. Then Tab onto Lon, whose tooltip Tab shows: its screenshot. Then Tab Tab onto
        # Alt, an altitude's name typed, its list; Down and Enter choose the first altitude.
        if [ -n "$WIN" ]; then
            keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab ctrl+a
        else
            keys Tab Tab ctrl+a
        fi
        typed Cambridge
        sleep 1.5
        local seen=
        [ -n "$WIN" ] && seen=$(popup_seen list)
        shot "$name-places.png"
        keys Down Return
        if [ -n "$WIN" ]; then
            keys ctrl+a ctrl+c
            local lat
            lat=$(clipboard)
            places="$seen; Down, Enter: Lat ${lat:-?} ([list]($name-places.png))"
        else
            places="see [list]($name-places.png)"
        fi
        # Once with the pointer where it rests (the Xvfb's centre unless the row moved it),
        # and where the tooltip did not show, or cannot be seen from outside, again with the
        # pointer near the bottom right corner, away from where the tooltip opens but within
        # the output of a nested compositor (outside it, keys no longer reach the compositor).
        # (795,575 lies within every output here: mutter's 800x600, weston's and kwin's 1000x580.)
        local pointer corner="995 575" out
        if [ -n "$APP_WAYLAND" ]; then
            corner="795 575"
            out=$(DISPLAY=$XVFB xdotool search --onlyvisible --name . 2>/dev/null | head -1)
            [ -n "$out" ] && corner=$(DISPLAY=$XVFB xwininfo -id "$out" | awk '
                /Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
                /Width:/{w=$NF} /Height:/{h=$NF} END{print x + w - 5, y + h - 5}')
        fi
        pointer=$(DISPLAY=$XVFB xdotool getmouselocation 2>/dev/null | sed 's/^x:\([0-9]*\) y:\([0-9]*\).*/\1,\2/')
        keys Tab
        sleep 1
        shot "$name-tooltip.png"
        [ -n "$WIN" ] && tooltip=$(popup_seen tooltip)
        if [ -z "$WIN" ] || [[ $tooltip == "tooltip NOT shown"* ]]; then
            DISPLAY=$XVFB xdotool mousemove "${corner% *}" "${corner#* }"
            keys shift+Tab Tab
            sleep 1
            shot "$name-tooltip-away.png"
            if [ -n "$WIN" ]; then
                tooltip="pointer at $pointer: $tooltip ([tooltip]($name-tooltip.png)); pointer at ${corner/ /,}: $(
                    popup_seen tooltip) ([tooltip]($name-tooltip-away.png))"
            else
                tooltip="see [pointer at $pointer]($name-tooltip.png), [pointer at ${corner/ /,}]($name-tooltip-away.png)"
            fi
        else
            tooltip="pointer at $pointer: $tooltip ([tooltip]($name-tooltip.png))"
        fi
        keys Tab Tab ctrl+a
        typed civil
        sleep 1.5
        [ -n "$WIN" ] && seen=$(popup_seen list)
        shot "$name-alt.png"
        keys Down Return
        if [ -n "$WIN" ]; then
            keys ctrl+a ctrl+c
            local alt
            alt=$(clipboard)
            altitudes="$seen; Down, Enter: Alt ${alt:-?} ([list]($name-alt.png))"
        else
            shot "$name-alt-chosen.png"
            altitudes="see [list]($name-alt.png), [chosen]($name-alt-chosen.png)"
        fi
        keys Escape
    fi

    if [ -n "$WIN" ] && alive; then
        # The user's resize: by the keyboard binding of most window managers (Alt+F8, then
        # arrows; Escape cancels where it began), and by dragging the bottom right corner of
        # the frame with the mouse.
        local g0 g2 g3 w h x y
        g0=$(geometry)
        w=${g0%x*} h=${g0#*x}
        focus_app
        DISPLAY=$XVFB xdotool key alt+F8
        sleep 0.5
        keys Right Right Right Right Down Down Down
        g2=$(geometry)
        keys Escape
        read -r x y < <(DISPLAY=$APP_DISPLAY xwininfo -id "$WIN" |
            awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}')
        # Just outside the client area: on the frame's corner, where there is one.
        DISPLAY=$XVFB xdotool mousemove $((x + w + 2)) $((y + h + 2)) sleep 0.3 mousedown 1 \
            sleep 0.3 mousemove $((x + w + 60)) $((y + h + 50)) sleep 0.3 \
            mousemove $((x + w + 90)) $((y + h + 70)) sleep 0.3 mouseup 1
        sleep 1
        g3=$(geometry)
        if [ "$name" = weston ]; then
            # weston has no Alt+F8, and the drag was not seen to meet its frame.
            resize="not measured"
        elif [ "$g2" = "$g0" ] && [ "$g3" = "$g0" ]; then
            resize="refused ($g0)"
        else
            resize="CHANGED: $g0 -> Alt+F8 $g2, drag $g3"
        fi
    fi

    if alive; then
        focus_app
        keys alt+e
        local i
        for i in $(seq 50); do alive || break; sleep 0.2; done
        if alive; then
            exitcode="still running"
            shot "$name-running.png"
        else
            wait "$APP_PID"
            exitcode=$?
        fi
    fi
    [ -n "${KEEP_LOGS:-}" ] && mkdir -p "$KEEP_LOGS/$name" && cp "$ROW"/*.log "$KEEP_LOGS/$name/"
    ROWS+=("| $name | (look at the shot) | $platform | $type | $transient | $state | $actions | $listed | $resize | $overflow, then ${results} | $places | $tooltip | $altitudes | $exitcode | [shot]($name.png) |")
    stop_all
}

if [ "$(id -u)" -eq 0 ] || command -v sudo >/dev/null; then
    ensure_packages "${packages[@]}"
fi
if [ ! -x "$APP" ]; then
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DSUNRISE_BENCHMARKS=OFF && cmake --build build/release -j4 || exit 1
fi
APP_ABS=$(realpath "$APP")
# A program of a build tree reads the place index built beside it; an installed one its own.
PLACE_INDEX=
[ -r "$(dirname "$APP_ABS")/../places/places.idx" ] &&
    PLACE_INDEX=$(realpath "$(dirname "$APP_ABS")/../places/places.idx")
mkdir -p "$OUT"
rows=("$@")
((${#rows[@]})) || rows=("${ALL_ROWS[@]}")
ROWS=()
for r in "${rows[@]}"; do
    echo "== $r" >&2
    run_row "$r"
    echo "${ROWS[-1]}" >&2
done

{
    echo "# The window on Debian's desktops"
    echo
    echo "Written by \`tools/desktop_matrix.sh\` on $(date -u +%Y-%m-%d) for $(git describe --always --dirty 2>/dev/null)."
    echo "Each row runs in its own Xvfb (1024x600); Wayland compositors are nested in it."
    echo "\"program runs on\" is the platform Qt took: xcb on the X server, or wayland."
    echo
    # Two tables, the window's and the lists', so that no line is longer than 512 characters.
    echo "| desktop | buttons drawn (seen on the screenshot) | program runs on | window type | transient for | _NET_WM_STATE after mapping | _NET_WM_ALLOWED_ACTIONS | xfce4-panel lists it | user resize | Alt+C after the overflow message | Alt+E exit code | screenshot |"
    echo "|---|---|---|---|---|---|---|---|---|---|---|---|"
    printf '%s\n' "${ROWS[@]}" | awk -F' [|] ' -v OFS=' | ' '{
        print $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $14, $15 }'
    echo
    echo "| desktop | \"Cambridge\" in Lat: list, Down, Enter | Tab onto Lon: tooltip | \"civil\" in Alt: list, Down, Enter |"
    echo "|---|---|---|---|"
    printf '%s\n' "${ROWS[@]}" | awk -F' [|] ' -v OFS=' | ' '{ print $1, $11, $12, $13 " |" }'
    echo
    echo "Packages:"
    dpkg-query -W -f='${Package} ${Version}, ' openbox icewm fluxbox xfwm4 xfce4-panel metacity \
        marco mutter kwin-x11 kwin-wayland kwin-style-breeze weston xwayland qt6-wayland \
        libqt6gui6 2>/dev/null | sed 's/, $/\n/'
} >"$OUT/README.md"
cat "$OUT/README.md"
