#!/usr/bin/env bash
# Usage: tools/check-format.sh [--help]
#
# Checks that every C++ source under version control is formatted as .clang-format asks
# (Debian's clang-format 14). Lists the files that differ and fails when there are any; run
# `clang-format -i FILE...` on them to fix.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib.sh
kesra_no_arguments check-format "$@"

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

# The files are checked in batches, one batch per core at a time; each batch prints the names
# of its files that differ.
differ=()
while IFS= read -r file; do
  differ+=("$file")
done < <(git ls-files -z -- '*.cpp' '*.cc' '*.h' '*.hpp' |
  xargs -0 -r -n 25 -P "$(nproc)" sh -c \
    'for f in "$@"; do "$0" --style=file "$f" | cmp -s - "$f" || printf "%s\n" "$f"; done' \
    "$formatter" | sort)

if [ ${#differ[@]} -gt 0 ]; then
  echo "check-format: these files differ from what $formatter makes of them:" >&2
  printf '  %s\n' "${differ[@]}" >&2
  exit 1
fi
echo "check-format: every C++ source is formatted"
