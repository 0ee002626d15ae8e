#!/usr/bin/env bash
# tools/fuzz.sh NAME SECONDS   runs the libFuzzer target fuzz/NAME.cpp for SECONDS seconds
# tools/fuzz.sh all SECONDS    runs every target in turn
# Builds with clang-14 in build-fuzz/. The corpus of each target lives in build-fuzz/corpus/NAME
# and starts from fuzz/seeds/NAME when that folder exists.
set -euo pipefail
cd "$(dirname "$0")/.."
name=${1:?usage: tools/fuzz.sh NAME|all SECONDS}
seconds=${2:-20}
build_dir=build-fuzz
if [ ! -f "$build_dir/build.ninja" ]; then
  CC=clang-14 CXX=clang++-14 cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKESRA_FUZZ=ON -DKESRA_TESTS=OFF -DKESRA_BENCH=OFF
fi
if [ "$name" = all ]; then
  names=$(ls fuzz/*.cpp 2>/dev/null | xargs -r -n1 basename | sed 's/\.cpp$//')
else
  names=$name
fi
[ -n "$names" ] || { echo "fuzz: no targets"; exit 0; }
targets=$(for n in $names; do printf 'fuzz_%s ' "$n"; done)
cmake --build "$build_dir" --parallel "$(nproc)" --target $targets
for n in $names; do
  corpus="$build_dir/corpus/$n"
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/seeds/$n" ] && seeds=("fuzz/seeds/$n")
  echo "fuzz: $n for ${seconds}s"
  "$build_dir/fuzz/fuzz_$n" -max_total_time="$seconds" -print_final_stats=1 "$corpus" "${seeds[@]}"
done
