#!/usr/bin/env bash
# The program has the hardening Debian's packages get (dpkg-buildflags).
#   check-hardening.sh PROGRAM [compile_commands.json]
# hardening-check reads PIE, the stack protector, full RELRO and BIND_NOW from
# the program. Two of its lines cannot pass here and are read otherwise:
# - control-flow protection: it looks for the IBT/SHSTK mark, which the linker
#   drops because Debian 12's own start files (Scrt1.o, crti.o, crtn.o) lack it,
#   so no program linked on Debian 12 has it (/usr/bin/ls neither); the
#   program's own code shows it by its endbr64 landing pads instead;
# - fortified functions: it wants one __*_chk call, and the program makes no
#   libc call whose buffer size the compiler knows; the compile commands show
#   that -D_FORTIFY_SOURCE is on.
set -euo pipefail
program=$1
commands=${2:-}

hardening-check --nocfprotection --nofortify "$program"
objdump -d --no-show-raw-insn "$program" | grep -c endbr64 >/dev/null ||
    { echo "$program: no endbr64 landing pads: built without -fcf-protection"; exit 1; }
echo "$program: control-flow protection (endbr64 landing pads)"

if [ -n "$commands" ]; then
    source_dir=$(cd "$(dirname "$0")/../.." && pwd)
    missing=$(python3 - "$commands" "$source_dir" <<'PY'
import json, sys
commands, source = sys.argv[1], sys.argv[2]
wanted = ["-fstack-protector-strong", "-D_FORTIFY_SOURCE=2", "-fstack-clash-protection",
          "-fcf-protection"]
for entry in json.load(open(commands)):
    name = entry["file"]
    # The program's own code: not the tests and benchmarks, which are not shipped.
    if not name.startswith(source + "/") or "/tests/" in name or "/bench/" in name:
        continue
    lacking = [flag for flag in wanted if flag not in entry["command"].split()]
    if lacking:
        print(name, "lacks", " ".join(lacking))
PY
)
    [ -z "$missing" ] || { echo "$missing"; exit 1; }
    echo "every source of the program is compiled with the hardening flags"
fi
