#!/usr/bin/env bash
# Usage: tools/test.sh [--help]
#
# Builds what changed and runs the whole test suite with CTest. KESRA_CTEST_ARGS gives ctest
# more arguments (KESRA_CTEST_ARGS="-R ^host_help$" runs that test alone; a selection that
# names no test fails), KESRA_BUILD_DIR names the build folder (default: build),
# KESRA_CMAKE_ARGS adds arguments to its configuration (a new folder only), KESRA_JOBS the
# build's jobs and the tests run at a time (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib.sh
kesra_no_arguments test "$@"
kesra_jobs test
build_dir=${KESRA_BUILD_DIR:-build}
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${KESRA_CMAKE_ARGS:-}
fi
cmake --build "$build_dir" --parallel "$jobs"
cd "$build_dir"
# A selection that runs no test fails (a misspelt -R passes nothing).
ctest --output-on-failure --no-tests=error -j "$jobs" ${KESRA_CTEST_ARGS:-}
