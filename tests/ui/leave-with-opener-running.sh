#!/usr/bin/env bash
# Leaving while the browser opener still runs ends the program cleanly and
# leaves the opener running on its own.
set -euo pipefail
program=$1
dir=$(mktemp -d)
pid=
cleanup()
{
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    rm -rf "$dir"
}
trap cleanup EXIT
cat >"$dir/xdg-open" <<'OPENER'
#!/bin/sh
echo $$ > "$(dirname "$0")/started"
exec sleep 30
OPENER
chmod +x "$dir/xdg-open"
status=0
PATH="$dir:$PATH" QT_QPA_PLATFORM=offscreen "$program" "$dir/started" 2>"$dir/stderr" || status=$?
cat "$dir/stderr" >&2
pid=$(cat "$dir/started" 2>/dev/null || true)
[ -n "$pid" ] || { echo "the opener never started"; exit 1; }
[ "$status" -eq 0 ] || { echo "pellix ended with status $status"; exit 1; }
if grep -q "Destroyed while process" "$dir/stderr"; then
    echo "pellix killed the opener as it left"
    exit 1
fi
kill -0 "$pid" 2>/dev/null || { echo "the opener did not outlive pellix"; exit 1; }
echo "pellix left with status 0; the opener ($pid) runs on"
