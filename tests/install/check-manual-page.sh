#!/usr/bin/env bash
# A manual page formats without a word from groff (a Chinese line it cannot
# break shows up as one) and whatis can read its NAME line.
set -euo pipefail
page=$1
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
    echo "$page: groff warns:" >&2
    echo "$warnings" >&2
    exit 1
fi
lexgrog "$page" || { echo "$page: lexgrog cannot read the NAME line" >&2; exit 1; }
