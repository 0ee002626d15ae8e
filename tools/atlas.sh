#!/usr/bin/env bash
# Usage: tools/atlas.sh [OUT] [OPTION...]
#
# The screen atlas: every row of the screen factory opened by name through the host on the
# loopback servers with the fixture world, at 640x960 and 640x1136, one host process per row
# and size (tools/atlas.py, through tools/demo.sh --run): the pictures, text dumps and logs,
# failures.txt, rows.txt, timings.txt, readable.txt (what a viewer reads), results.json (what
# each row gave, from which the summaries are written), the two contact sheets and one sheet
# per group of screens go to OUT (default: atlas/).
# The options, with or without OUT before them:
#   --only NAME,...   only the rows of these screens (or fixture file names): their files
#                     and summary lines replace theirs in OUT, the other rows' stay, and the
#                     sheets are drawn again from what OUT then holds; a name that names no row
#                     is refused (status 2, the closest names, nothing changed)
#   --sizes WxH,...   the window sizes (default 640x960,640x1136)
#   --jobs N          host runs at a time (default: KESRA_JOBS, else every core)
#   --compare OTHER   compare with an earlier atlas byte for byte (differences.txt)
#   --login ACCOUNT:PASSWORD:ZONE   the login (default: the fixture world's account)
#   --sight fail|report  whether a row a viewer cannot read fails (default: fail)
#   --no-sheets       draw no contact sheets
#   --help            this text
#
# KESRA_ATLAS_COMPARE=OTHER adds --compare OTHER (CI compares the sanitized suite's atlas with
# the plain suite's so: two runs of two builds, byte for byte).
# KESRA_BUILD_DIR names the build folder (default: build); the servers' run folder is
# <build>/atlas-run (or KESRA_DEMO_DIR). Exit status 1 when a built row fails (a row not built
# is listed and fails nothing) or, with --compare, when a picture or dump differs.
set -euo pipefail
tools=$(cd "$(dirname "$0")" && pwd)
source "$tools/lib.sh"
out=atlas
if [ $# -gt 0 ] && [[ $1 != -* ]]; then
  out=$1
  shift
fi
# The options are checked here, before the servers start or OUT is made.
for ((i = 1; i <= $#; i++)); do
  case ${!i} in
    --help | -h) kesra_usage "$tools/atlas.sh"; exit 0 ;;
    --no-sheets | --only=* | --sizes=* | --jobs=* | --compare=* | --login=* | --sight=*) ;;
    --only | --sizes | --jobs | --compare | --login | --sight)
      ((i < $#)) || { echo "atlas: ${!i} needs a value" >&2; exit 2; }
      i=$((i + 1)) ;;
    *) kesra_refuse atlas "${!i}" ;;
  esac
done
kesra_jobs atlas
# Made by tools/atlas.py once the rows and the names of --only are checked.
out=$(realpath -m -- "$out")
cd "$tools/.."
build_dir=${KESRA_BUILD_DIR:-build}
export KESRA_DEMO_DIR=${KESRA_DEMO_DIR:-$build_dir/atlas-run}
# The atlas draws the screens on the wireframe layouts (layouts/make_layout_samples.py without
# --grid), in which a viewer reads what the screens' code puts in them.
export KESRA_DEMO_SAMPLES=${KESRA_DEMO_SAMPLES:-$build_dir/layouts/wireframes/uis}
# The peers' clock stands still at a fixed time (2026-12-29 00:00:00 UTC) instead of running
# from the system's: with the host's frame clock (--atlas), every time the screens show or count
# from is the same on every run, however long after the servers' start a row logs in, so two
# atlases give the same bytes whenever they run.
export KESRA_DEMO_WORLD="--set server_time=1798502400 --set server_time_frozen=true ${KESRA_DEMO_WORLD:-}"
if [ -n "${KESRA_ATLAS_COMPARE:-}" ]; then
  set -- "$@" --compare "$KESRA_ATLAS_COMPARE"
fi
# A --jobs of the options comes later and wins.
exec tools/demo.sh --run "${KESRA_PYTHON:-python3}" -B tools/atlas.py tests/screens/fixtures \
  "$out" --jobs "$jobs" "$@"
