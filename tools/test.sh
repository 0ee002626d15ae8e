#!/usr/bin/env bash
# Builds what changed and runs the whole test suite (KESRA_CTEST_ARGS: more arguments for
# ctest).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${KESRA_BUILD_DIR:-build}
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${KESRA_CMAKE_ARGS:-}
fi
cmake --build "$build_dir" --parallel "$(nproc)"
cd "$build_dir"
ctest --output-on-failure -j "$(nproc)" ${KESRA_CTEST_ARGS:-}
