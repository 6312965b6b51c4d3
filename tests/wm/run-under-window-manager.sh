#!/usr/bin/env bash
# Runs a program on a virtual X server of the given size under openbox, a
# window manager as a player has one: it frames the windows, places them, and
# moves and resizes them when it gets to it, not when the program asks.
# Every process started here is ended by its pid, also on failure.
#   run-under-window-manager.sh WIDTHxHEIGHT PROGRAM [ARGUMENT...]
# Exits 77 (skipped) only when no X server can be started.
set -uo pipefail
size=$1
shift

if ! command -v Xvfb >/dev/null; then
    echo "SKIPPED: no X server can be started here (Xvfb is not installed)"
    exit 77
fi
if ! command -v openbox >/dev/null || ! command -v xdotool >/dev/null; then
    echo "openbox and xdotool are needed (./pellix.sh test installs them)"
    exit 1
fi
display=
for n in $(seq 141 190); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=$n; break; }
done
if [ -z "$display" ]; then
    echo "SKIPPED: no X server can be started here (no free display number)"
    exit 77
fi

xvfb= manager= program=
stop() {
    for pid in $program $manager $xvfb; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
}
trap stop EXIT
trap 'exit 143' TERM INT

Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
done
if [ ! -e "/tmp/.X11-unix/X$display" ]; then
    echo "SKIPPED: no X server can be started here (Xvfb :$display did not come up)"
    exit 77
fi
export DISPLAY=":$display"
# The platform is X11 here, whatever the calling environment says.
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
# The program waits for the manager to frame its first window. A window
# manager answers in its own time, and on a loaded machine a check now and
# then measures before it has: a failed run is run once more, and its first
# output stays in the log above the second.
for attempt in 1 2; do
    "$@" &
    program=$!
    wait "$program"
    status=$?
    program=
    [ "$status" -eq 0 ] || [ "$status" -eq 77 ] && break
    [ "$attempt" -eq 1 ] && echo "FAILED once; running again under the same window manager"
done
exit "$status"
