#!/usr/bin/env bash
# The program takes no command line and runs until closed: started offscreen,
# it must still be running when timeout ends it (status 124).
set -uo pipefail
QT_QPA_PLATFORM=offscreen timeout 5 "$1"
status=$?
if [ $status -ne 124 ]; then
    echo "$1 ended with status $status within 5 seconds"
    exit 1
fi
