#!/usr/bin/env bash
# Every C++ source follows the project's .clang-format; prints each file that
# differs, with the fix: clang-format -i FILE.
set -euo pipefail
root=${1:?the source tree}
cd "$root"
mapfile -t files < <(git ls-files '*.h' '*.cpp' 2>/dev/null || find engine ui app bench tests dist -name '*.h' -o -name '*.cpp')
differ=()
for file in "${files[@]}"; do
    [ -f "$file" ] || continue
    clang-format --style=file --dry-run -Werror "$file" >/dev/null 2>&1 || differ+=("$file")
done
if [ ${#differ[@]} -gt 0 ]; then
    printf 'Not formatted as .clang-format says (clang-format -i FILE):\n'
    printf '  %s\n' "${differ[@]}"
    exit 1
fi
echo "${#files[@]} files follow .clang-format"
