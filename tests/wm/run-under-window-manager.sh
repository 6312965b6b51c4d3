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

if ! command -v openbox >/dev/null || ! command -v xdotool >/dev/null; then
    echo "openbox and xdotool are needed (./pellix.sh test installs them)"
    exit 1
fi
. "$(dirname "$0")/../support/virtual-screen.sh"

manager= program=
stop() {
    for pid in $program $manager; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    stop_virtual_screen
}
trap stop EXIT
trap 'exit 143' TERM INT

start_virtual_screen "$size" 141 190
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
