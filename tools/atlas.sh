#!/usr/bin/env bash
# The screen atlas: every row of the screen factory opened by name through the host on the
# loopback servers with the fixture world, at 640x960 and 640x1136, one host process per row
# and size (tools/atlas.py, through tools/demo.sh --run): the pictures, text dumps and logs,
# failures.txt, rows.txt, timings.txt, readable.txt (what a viewer reads), the two contact
# sheets and one sheet per group of screens go to OUT (default: atlas/).
#
#   tools/atlas.sh [OUT] [OPTION...]    the options of tools/atlas.py, e.g.
#                                       --compare OTHER (differences.txt), --only NAME,...,
#                                       --jobs N, --sight fail|report
#
# KESRA_ATLAS_COMPARE=OTHER adds --compare OTHER (CI compares the sanitized suite's atlas with
# the plain suite's so: two runs of two builds, byte for byte).
# KESRA_BUILD_DIR names the build folder (default: build); the servers' run folder is
# <build>/atlas-run (or KESRA_DEMO_DIR). Exit status 1 when a built row fails (a row not built
# is listed and fails nothing) or, with --compare, when a picture or dump differs.
set -euo pipefail
out=${1:-atlas}
[ $# -gt 0 ] && shift
mkdir -p "$out"
out=$(cd "$out" && pwd)
cd "$(dirname "$0")/.."
build_dir=${KESRA_BUILD_DIR:-build}
export KESRA_DEMO_DIR=${KESRA_DEMO_DIR:-$build_dir/atlas-run}
# The peers' clock stands still at a fixed time (2026-12-29 00:00:00 UTC) instead of running
# from the system's: with the host's frame clock (--atlas), every time the screens show or count
# from is the same on every run, however long after the servers' start a row logs in, so two
# atlases give the same bytes whenever they run.
export KESRA_DEMO_WORLD="--set server_time=1798502400 --set server_time_frozen=true ${KESRA_DEMO_WORLD:-}"
if [ -n "${KESRA_ATLAS_COMPARE:-}" ]; then
  set -- "$@" --compare "$KESRA_ATLAS_COMPARE"
fi
exec tools/demo.sh --run "${KESRA_PYTHON:-python3}" -B tools/atlas.py tests/screens/fixtures \
  "$out" "$@"
