#!/usr/bin/env bash
# Usage: tools/fuzz.sh NAME [SECONDS [FLAG...]]   runs the libFuzzer target fuzz/NAME.cpp for
#                                               SECONDS seconds (default 20)
#        tools/fuzz.sh all [SECONDS [FLAG...]]    runs every target in turn, then names every
#                                               one that failed; the exit status is non-zero
#                                               when any did
#        tools/fuzz.sh build                      builds every target and runs none (CI builds
#                                               them while other steps run)
#        tools/fuzz.sh --help
#
# KESRA_FUZZ_JOBS=N runs N targets of `all` at a time (default 1), each printing its output
# whole when it ends.
# FLAGs go to every target's libFuzzer as given (e.g. -max_len=100000 -jobs=2), after the
# target's own flags, so they take precedence; each is libFuzzer's -name=value. A NAME that is
# no target, a SECONDS that is no whole number or a FLAG of another form is refused (status 2)
# before anything is built.
# Builds with clang-14 in build-fuzz/, KESRA_JOBS jobs at a time (default: every core). The corpus
# of each target lives in build-fuzz/corpus/NAME and starts from fuzz/seeds/NAME when that folder
# exists, and from build-fuzz/generated/NAME for the seeds too large to keep (made by the scripts in
# fuzz/seeds/). Before fuzzing, a target first runs its regression inputs, if it has any, under a
# low memory limit.
set -uo pipefail
cd "$(dirname "$0")/.."
source tools/lib.sh
case ${1:-} in
  --help | -h) kesra_usage tools/fuzz.sh; exit 0 ;;
  "")
    echo "fuzz: name a target, all or build (see tools/fuzz.sh --help); nothing was changed" >&2
    exit 2
    ;;
  all) ;;
  build) [ $# -le 1 ] || kesra_refuse fuzz "$2" ;;
  -*) kesra_refuse fuzz "$1" ;;
  *)
    if [ ! -f "fuzz/$1.cpp" ]; then
      echo "fuzz: there is no target '$1' (fuzz/$1.cpp); the targets:" \
        "$(ls fuzz/*.cpp 2>/dev/null | xargs -r -n1 basename | sed 's/\.cpp$//' | paste -sd ' ')" \
        "(see tools/fuzz.sh --help); nothing was changed" >&2
      exit 2
    fi
    ;;
esac
kesra_jobs fuzz
name=$1
seconds=${2:-20}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "fuzz: SECONDS must be a whole number of seconds from 1, not '$seconds'" \
    "(see tools/fuzz.sh --help); nothing was changed" >&2
  exit 2
fi
shift $(($# < 2 ? $# : 2))
for flag in "$@"; do
  [[ $flag =~ ^-[A-Za-z_]+=.*$ ]] || kesra_refuse fuzz "$flag"
done
user_flags=("$@")
build_dir=build-fuzz
generated=$build_dir/generated
if [ ! -f "$build_dir/build.ninja" ]; then
  CC=clang-14 CXX=clang++-14 cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKESRA_FUZZ=ON -DKESRA_TESTS=OFF -DKESRA_BENCH=OFF || exit 1
fi
if [ "$name" = all ] || [ "$name" = build ]; then
  names=$(ls fuzz/*.cpp 2>/dev/null | xargs -r -n1 basename | sed 's/\.cpp$//')
else
  names=$name
fi
[ -n "$names" ] || { echo "fuzz: no targets"; exit 0; }
targets=$(for n in $names; do printf 'fuzz_%s ' "$n"; done)
cmake --build "$build_dir" --parallel "$jobs" --target $targets || exit 1
[ "$name" = build ] && exit 0

# Per target: its own libFuzzer flags, the seeds made by a script, and the regression inputs
# run once with a memory limit.
target_flags=()
generated_seeds=()
regressions=()
prepare() {
  target_flags=()
  generated_seeds=()
  regressions=()
  case $1 in
    ccbi)
      python3 fuzz/seeds/make_ccbi_regress.py "$generated/ccbi-regress" || return 1
      regressions=("$generated/ccbi-regress"/*)
      ;;
    screen_replies)
      # The fixture world whose pack the target loads (at the path it was built with) and
      # whose gateway replies are its seeds.
      rm -rf "$generated/screen_replies-world" "$generated/screen_replies"
      python3 tests/world/make_world.py "$generated/screen_replies-world" --login-port 1 \
        --cache "$build_dir/world-cache" || return 1
      python3 fuzz/seeds/make_screen_replies_seeds.py "$generated/screen_replies-world" \
        "$generated/screen_replies" || return 1
      generated_seeds=("$generated/screen_replies")
      ;;
    pack)
      # A whole pack is at least 680024 bytes; shorter inputs are expanded by the target.
      python3 fuzz/seeds/make_pack_raw_seeds.py "$generated/pack" || return 1
      generated_seeds=("$generated/pack")
      target_flags=(-max_len=700000)
      ;;
  esac
}

# One target: its seeds, its regression inputs, then the fuzzing. Non-zero when any failed.
fuzz_one() {
  local n=$1
  local binary="$build_dir/fuzz/fuzz_$n"
  if ! prepare "$n"; then
    echo "fuzz: $n: could not make its seeds"
    return 1
  fi
  if [ ${#regressions[@]} -gt 0 ]; then
    echo "fuzz: $n regression inputs"
    "$binary" -rss_limit_mb=512 "${regressions[@]}" || return 1
  fi
  local corpus="$build_dir/corpus/$n"
  mkdir -p "$corpus"
  local seeds=()
  [ -d "fuzz/seeds/$n" ] && seeds=("fuzz/seeds/$n")
  echo "fuzz: $n for ${seconds}s"
  "$binary" -max_total_time="$seconds" -print_final_stats=1 "${target_flags[@]}" \
    "${user_flags[@]}" "$corpus" "${seeds[@]}" "${generated_seeds[@]}"
}

failed=()
jobs=${KESRA_FUZZ_JOBS:-1}
if [ "$jobs" -le 1 ]; then
  for n in $names; do
    fuzz_one "$n" || failed+=("$n")
  done
else
  logs=$build_dir/logs
  mkdir -p "$logs"
  running=()
  # Waits for the oldest running target and prints its output.
  collect() {
    local n=${running[0]}
    running=("${running[@]:1}")
    wait "${pids[$n]}" || failed+=("$n")
    cat "$logs/$n.log"
  }
  declare -A pids
  for n in $names; do
    [ ${#running[@]} -lt "$jobs" ] || collect
    fuzz_one "$n" >"$logs/$n.log" 2>&1 &
    pids[$n]=$!
    running+=("$n")
  done
  while [ ${#running[@]} -gt 0 ]; do collect; done
fi
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failed: ${failed[*]}"
  exit 1
fi
echo "fuzz: every target passed"
