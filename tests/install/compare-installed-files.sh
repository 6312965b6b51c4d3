#!/usr/bin/env bash
# Every file under the prefix is on the list, and every listed file is there.
set -euo pipefail
prefix=$1
expected=$2
diff -u --label expected <(LC_ALL=C sort "$expected") --label installed \
    <(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
