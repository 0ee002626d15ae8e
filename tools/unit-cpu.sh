#!/bin/sh
# Usage: tools/unit-cpu.sh COMPILER ARGUMENT...   (as a build's compiler launcher)
#        tools/unit-cpu.sh --help
#
# A compiler launcher, not a command to run by hand: CMake puts it before every compile, and it
# runs the compile under /usr/bin/time (Debian's "time"), recording its CPU time (user and
# system seconds and the peak memory), one line per unit in unit-cpu.log of the build folder,
# for figures that do not grow with the machine's load as .ninja_log's wall times do:
#
#   cmake -S . -B /tmp/cold -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
#         -DCMAKE_CXX_COMPILER_LAUNCHER=$PWD/tools/unit-cpu.sh
#   cmake --build /tmp/cold
#   tools/build-times.py /tmp/cold --cpu
#
# The line is "user system max-rss-KB output"; the output is the argument after -o.
# KESRA_UNIT_CPU_LOG names another log file. Without a compiler command, or with an option of
# its own that it does not know, it says so and ends with status 2.
case ${1:-} in
  --help | -h)
    sed -n '2,/^[^#]/{/^#/{s/^# \{0,1\}//;p}}' "$0"
    exit 0
    ;;
  "")
    echo "unit-cpu: no compiler command to run: this is a compiler launcher (see tools/unit-cpu.sh --help)" >&2
    exit 2
    ;;
  -*)
    echo "unit-cpu: unknown option '$1': this is a compiler launcher, its arguments a compiler command (see tools/unit-cpu.sh --help)" >&2
    exit 2
    ;;
esac
if ! command -v "$1" >/dev/null 2>&1; then
  echo "unit-cpu: '$1' is no program to run: the first argument is the compiler (see tools/unit-cpu.sh --help)" >&2
  exit 2
fi
if [ ! -x /usr/bin/time ]; then
  echo "unit-cpu: /usr/bin/time is not installed (Debian's package time)" >&2
  exit 2
fi
out=
prev=
for arg in "$@"; do
  if [ "$prev" = "-o" ]; then
    out=$arg
  fi
  prev=$arg
done
exec /usr/bin/time -a -o "${KESRA_UNIT_CPU_LOG:-unit-cpu.log}" -f "%U %S %M $out" "$@"
