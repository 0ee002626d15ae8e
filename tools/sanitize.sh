#!/usr/bin/env bash
# The sanitizer runs of CI, each in a build folder of its own (their flags differ from the
# plain build's, so they build cold once, then only what changed):
#   build-asan/  the whole suite, the host and the demo included, under AddressSanitizer and
#                UBSan (KESRA_SANITIZE): a memory fault, undefined behaviour or a leak ends its
#                program with a report and a failing status, so the suite passes only with none;
#   build-tsan/  the test programs of the threaded code under ThreadSanitizer (KESRA_TSAN).
# KESRA_CMAKE_ARGS is passed on to both configurations (CI: -DKESRA_WERROR=ON).
#
#   tools/sanitize.sh [asan|tsan]     (default: both, ASan first)
#   tools/sanitize.sh build           configures and builds both, runs nothing (CI builds them
#                                     while the plain build's tests run)
set -euo pipefail
cd "$(dirname "$0")/.."
which=${1:-all}
args=${KESRA_CMAKE_ARGS:-}
jobs=$(nproc)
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
  # The whole-battle tests (drawn on GL, with the battle timers) and the world's whole login
  # (GL and the connection's threads) now and then crash the leak check's own tracer at their
  # end when CTest runs them side by side (never when run by hand): they run again on their
  # own with every check but the leak check. So does the atlas runner's test, whose contact
  # sheet host, started by CTest through two Python processes, met the tracer's "does not
  # work under ptrace" every time in CI (never when run by hand); the sheets of the whole
  # atlas (host_screen_fixtures) are drawn with the leak check.
  no_leak_check='^(BattleRun|WorldTest.LoginReachesTheWorldsUserData|host_atlas_runner$)'
  # Other tests of the world's login meet the same tracer crash now and then (or a leak check
  # that never ends until the timeout): a failure that came only after all of the program's
  # tests had passed, with no report, is run again alone (tools/tracer_crashes.py); any other
  # failure, a leak report among them, fails the run.
  if ! KESRA_BUILD_DIR=build-asan KESRA_CMAKE_ARGS="$args -DKESRA_SANITIZE=ON -DKESRA_BENCH=OFF" \
    KESRA_CTEST_ARGS="-E $no_leak_check" tools/test.sh; then
    crashed=$(python3 tools/tracer_crashes.py build-asan) || exit 1
    echo "sanitize: the leak check failed at the end of: ${crashed//$'\n'/, }; once more alone"
    for name in $crashed; do
      (cd build-asan && ctest --output-on-failure -R "^${name}\$")
    done
  fi
  (cd build-asan && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -R "$no_leak_check")
fi

if [ "$which" = all ] || [ "$which" = tsan ]; then
  build=build-tsan
  configure_tsan
  cmake --build "$build" --parallel "$jobs" --target "${tsan_programs[@]}"
  labels=$(IFS='|'; echo "${tsan_programs[*]}")
  (cd "$build" && ctest --output-on-failure -j "$jobs" -L "^($labels)\$")
fi
