#!/usr/bin/env bash
# Usage: tools/sanitize.sh [asan|tsan|build|--help]
#
# The sanitizer runs of CI, each in a build folder of its own (their flags differ from the
# plain build's, so they build cold once, then only what changed):
#   build-asan/  the whole suite, the host and the demo included, under AddressSanitizer and
#                UBSan (KESRA_SANITIZE): a memory fault, undefined behaviour or a leak ends its
#                program with a report and a failing status, so the suite passes only with none;
#   build-tsan/  the test programs of the threaded code under ThreadSanitizer (KESRA_TSAN).
# KESRA_CMAKE_ARGS is passed on to both configurations (CI: -DKESRA_WERROR=ON), KESRA_JOBS
# sets the builds' jobs and the tests run at a time (default: every core).
#
#   tools/sanitize.sh [asan|tsan]     (default: both, ASan first)
#   tools/sanitize.sh build           configures and builds both, runs nothing (CI builds them
#                                     while the plain build's tests run)
#
# A cold build-asan/ takes about 17 minutes at 6 jobs on a loaded machine and 5.3 GB of disk;
# build-tsan/ builds only the programs it runs.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib.sh
[ $# -le 1 ] || kesra_refuse sanitize "$2"
which=${1:-all}
case $which in
  --help | -h) kesra_usage tools/sanitize.sh; exit 0 ;;
  all | asan | tsan | build) ;;
  *) kesra_refuse sanitize "$which" ;;
esac
args=${KESRA_CMAKE_ARGS:-}
kesra_jobs sanitize
# The test programs of the lower layers' threaded code: the framework's threads, sockets and
# downloader; the engine's HTTP client, image loader and reference counts; the connection;
# the widget library's downloads; the configuration's requests.
tsan_programs=(test_qar test_engine test_net test_nak2000 test_config)

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

configure_tsan() {
  if [ ! -f build-tsan/build.ninja ]; then
    # shellcheck disable=SC2086
    cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $args -DKESRA_TSAN=ON \
      -DKESRA_BENCH=OFF
  fi
}

if [ "$which" = build ]; then
  if [ ! -f build-asan/build.ninja ]; then
    # shellcheck disable=SC2086
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $args \
      -DKESRA_SANITIZE=ON -DKESRA_BENCH=OFF
  fi
  cmake --build build-asan --parallel "$jobs"
  configure_tsan
  cmake --build build-tsan --parallel "$jobs" --target "${tsan_programs[@]}"
  exit 0
fi

if [ "$which" = all ] || [ "$which" = asan ]; then
  KESRA_BUILD_DIR=build-asan KESRA_CMAKE_ARGS="$args -DKESRA_SANITIZE=ON -DKESRA_BENCH=OFF" \
    tools/test.sh
fi

if [ "$which" = all ] || [ "$which" = tsan ]; then
  build=build-tsan
  configure_tsan
  cmake --build "$build" --parallel "$jobs" --target "${tsan_programs[@]}"
  labels=$(IFS='|'; echo "${tsan_programs[*]}")
  (cd "$build" && ctest --output-on-failure -j "$jobs" -L "^($labels)\$")
fi
