#!/usr/bin/env bash
# Plays Pellix the way a blind player would, through the desktop's
# accessibility bus: a virtual X server, a session D-Bus, the AT-SPI bus, and
# a client that reads and acts only through AT-SPI (pyatspi) or a real screen
# reader (Orca) driven by keys.
#   run-screen-reader-test.sh PELLIX PYTHON TEST_SCRIPT OUTPUT_FILE [SCRIPT_OPTIONS...]
# Exits 77 (skipped) only when no X server can be started.
set -uo pipefail
pellix=$1 python=$2 script=$3 dump=$4

if ! command -v Xvfb >/dev/null; then
    echo "SKIPPED: no X server can be started here (Xvfb is not installed)"
    exit 77
fi
display=
for n in $(seq 90 140); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=$n; break; }
done
if [ -z "$display" ]; then
    echo "SKIPPED: no X server can be started here (no free display number)"
    exit 77
fi
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null' EXIT
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    kill -0 $xvfb 2>/dev/null || break
    sleep 0.1
done
if [ ! -e "/tmp/.X11-unix/X$display" ]; then
    echo "SKIPPED: no X server can be started here (Xvfb :$display did not come up)"
    exit 77
fi
export DISPLAY=":$display"
# The platform is X11 here, whatever the calling environment says.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
dbus-run-session -- "$python" "$script" "$pellix" "$dump" "${@:5}"
