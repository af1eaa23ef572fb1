# shellcheck shell=bash
# Sourced by the scripts that meet the window as a screen reader does: a
# private X server, D-Bus session bus and AT-SPI bus launcher (with its own
# bus and registry). Every process started through it is ended by its id at
# exit, last started first, however the script ends.
#
#   tmp                 a directory of this run, removed at exit
#   start_a11y_session  starts the display and the buses and exports DISPLAY,
#                       DBUS_SESSION_BUS_ADDRESS and XDG_RUNTIME_DIR
#   started+=($!)       after starting a process in the background: ended at exit
#   wait_until SECONDS DESCRIPTION COMMAND...   polls COMMAND every 0.1 s
#   running PID         whether the process runs (a zombie has ended)

launcher=${AT_SPI_BUS_LAUNCHER:-/usr/libexec/at-spi-bus-launcher}
tmp=$(mktemp -d)
started=() # pids of the processes started here, in order

descendants() { # every process below pid $1, deepest first
    local child
    for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
        descendants "$child"
        echo "$child"
    done
}

running() { # a zombie has ended, it only waits for its parent to notice
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) && [[ $state != Z* ]]
}

stop() { # stop PID: ends it and everything below it, by id
    local all=() alive=() pid i
    mapfile -t all < <(descendants "$1")
    all+=("$1")
    kill "${all[@]}" 2>/dev/null || true
    for ((i = 0; i < 50; i++)); do
        alive=()
        for pid in "${all[@]}"; do
            running "$pid" && alive+=("$pid")
        done
        ((${#alive[@]})) || return 0
        sleep 0.1
    done
    kill -KILL "${alive[@]}" 2>/dev/null || true
}

# The processes owning names on bus $1 other than the bus itself: the ones the
# bus started on demand (the registry), whose parent is no longer this script.
name_owners() {
    local bus=(dbus-send --bus="$1" --print-reply --reply-timeout=5000
               --dest=org.freedesktop.DBus /org/freedesktop/DBus) name
    for name in $("${bus[@]}" org.freedesktop.DBus.ListNames 2>/dev/null |
                  sed -n 's/^ *string "\([^:"][^"]*\)"$/\1/p'); do
        [ "$name" = org.freedesktop.DBus ] && continue
        "${bus[@]}" org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
            sed -n 's/^ *uint32 \([0-9]*\)$/\1/p'
    done
}

buses=() # addresses of the buses started here
cleanup() {
    local order=() owners=() found=() bus pid i
    # What a bus started on demand is found by its name on that bus, while the
    # bus runs; the launcher's own bus is its child.
    for bus in "${buses[@]}"; do
        mapfile -t found < <(name_owners "$bus")
        owners+=("${found[@]}")
    done
    # Last started first: the program before the buses and the display it uses.
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        order+=("${started[i]}")
        ((i == ${#started[@]} - 1)) && order+=("${owners[@]}")
    done
    for pid in "${order[@]}"; do
        stop "$pid"
    done
    wait 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

wait_until() { # wait_until SECONDS DESCRIPTION COMMAND...: polls COMMAND every 0.1 s
    local seconds=$1 what=$2 i
    shift 2
    for ((i = 0; i < seconds * 10; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    echo "FAIL: $what within $seconds s" >&2
    exit 1
}
file_has_line() { grep -q . "$1" 2>/dev/null; }

# NameHasOwner, unlike a call to the name, never starts a second launcher.
launcher_owns_name() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}

start_a11y_session() {
    # Nothing from the caller's desktop: no other display, bus or settings.
    unset WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS
    export XDG_RUNTIME_DIR=$tmp/run GSETTINGS_BACKEND=memory
    mkdir -m 700 "$XDG_RUNTIME_DIR"

    # Xvfb chooses a free display itself and writes its number once it accepts clients;
    # A11Y_DISPLAY=N asks for display :N instead (where displays are shared out).
    Xvfb ${A11Y_DISPLAY:+":$A11Y_DISPLAY"} -displayfd 3 -nolisten tcp -screen 0 1024x768x24 \
        3>"$tmp/display" 2>"$tmp/xvfb.log" &
    started+=($!)
    wait_until 30 "Xvfb to start" file_has_line "$tmp/display"
    DISPLAY=:$(head -n 1 "$tmp/display")
    export DISPLAY

    dbus-daemon --session --nofork --print-address=3 3>"$tmp/bus" &
    started+=($!)
    wait_until 30 "the session bus to start" file_has_line "$tmp/bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$tmp/bus")
    export DBUS_SESSION_BUS_ADDRESS

    "$launcher" --launch-immediately --a11y=1 &
    started+=($!)
    wait_until 30 "the AT-SPI bus launcher to take its name" launcher_owns_name
    buses+=("$DBUS_SESSION_BUS_ADDRESS")
    buses+=("$(dbus-send --session --print-reply=literal --reply-timeout=30000 \
               --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | sed 's/^ *//')")
}
