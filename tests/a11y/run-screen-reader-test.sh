#!/usr/bin/env bash
# Plays Pellix the way a blind player would, through the desktop's
# accessibility bus: a virtual X server, a session D-Bus, the AT-SPI bus, and
# a client that reads and acts only through AT-SPI (pyatspi) or a real screen
# reader (Orca) driven by keys.
#   run-screen-reader-test.sh PELLIX PYTHON TEST_SCRIPT OUTPUT_FILE [SCRIPT_OPTIONS...]
# Exits 77 (skipped) only when no X server can be started.
set -uo pipefail
pellix=$1 python=$2 script=$3 dump=$4

. "$(dirname "$0")/../support/virtual-screen.sh"
trap stop_virtual_screen EXIT
start_virtual_screen 1280x1024 90 140
# Qt finds its platform itself, as on a player's desktop.
unset QT_QPA_PLATFORM
dbus-run-session -- "$python" "$script" "$pellix" "$dump" "${@:5}"
