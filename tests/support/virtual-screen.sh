# Sourced by the scripts that run a test on a virtual X server of its own:
#   start_virtual_screen WIDTHxHEIGHT FIRST_DISPLAY LAST_DISPLAY
# finds a free display number in the range, starts Xvfb there, waits until it
# takes clients and exports DISPLAY, with Qt on X11 whatever the caller's
# environment says. It exits 77 (skipped) only when no X server can be
# started. The server's pid is in $xvfb; stop_virtual_screen ends it.

start_virtual_screen() {
    local size=$1 first=$2 last=$3 n display=
    if ! command -v Xvfb >/dev/null; then
        echo "SKIPPED: no X server can be started here (Xvfb is not installed)"
        exit 77
    fi
    for n in $(seq "$first" "$last"); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=$n; break; }
    done
    if [ -z "$display" ]; then
        echo "SKIPPED: no X server can be started here (no free display number)"
        exit 77
    fi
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
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
}

stop_virtual_screen() {
    [ -n "${xvfb:-}" ] || return 0
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    xvfb=
}
