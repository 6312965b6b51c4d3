#!/usr/bin/env bash
# A program that names a library search path of its own (RPATH or RUNPATH) may
# load libraries from where it is run or installed; Pellix needs none.
set -euo pipefail
for program in "$@"; do
    if paths=$(readelf -d "$program" | grep -E '\((RPATH|RUNPATH)\)'); then
        echo "$program names a library search path:"
        echo "$paths"
        exit 1
    fi
    echo "$program: no RPATH, no RUNPATH"
done
