#!/usr/bin/env bash
# Checks that every C++ source under version control is formatted as .clang-format asks
# (Debian's clang-format 14). Lists the files that differ and fails when there are any; run
# `clang-format -i FILE...` on them to fix.
set -euo pipefail
cd "$(dirname "$0")/.."

formatter=""
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null 2>&1; then
    formatter=$candidate
    break
  fi
done
if [ -z "$formatter" ]; then
  echo "check-format: clang-format is not installed (tools/setup.sh installs it)" >&2
  exit 1
fi

differ=()
while IFS= read -r -d '' file; do
  if ! "$formatter" --style=file "$file" | cmp -s - "$file"; then
    differ+=("$file")
  fi
done < <(git ls-files -z -- '*.cpp' '*.cc' '*.h' '*.hpp')

if [ ${#differ[@]} -gt 0 ]; then
  echo "check-format: these files differ from what $formatter makes of them:" >&2
  printf '  %s\n' "${differ[@]}" >&2
  exit 1
fi
echo "check-format: every C++ source is formatted"
