#!/bin/sh
# A compiler launcher that records the CPU time of every compile (user and system seconds and
# the peak memory), one line per unit in unit-cpu.log of the build folder, for figures that do
# not grow with the machine's load as .ninja_log's wall times do:
#
#   cmake -S . -B /tmp/cold -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
#         -DCMAKE_CXX_COMPILER_LAUNCHER=$PWD/tools/unit-cpu.sh
#   tools/build-times.py /tmp/cold --cpu
#
# The line is "user system max-rss-KB output"; the output is the argument after -o.
out=
prev=
for arg in "$@"; do
  if [ "$prev" = "-o" ]; then
    out=$arg
  fi
  prev=$arg
done
exec /usr/bin/time -a -o "${KESRA_UNIT_CPU_LOG:-unit-cpu.log}" -f "%U %S %M $out" "$@"
