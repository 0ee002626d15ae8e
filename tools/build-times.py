#!/usr/bin/env python3
"""Prints what a build spent, from the .ninja_log of a build folder: the summed time of every
step (the CPU time the build asked for, when the machine was not oversubscribed), the time of
each test program and library (its objects summed), and the slowest single steps.

    tools/build-times.py [BUILD_FOLDER] [--top N] [--cpu]

Only the last run of each output counts, so run it after a cold build (a fresh folder, no
ccache) for figures that compare. With --cpu it reads instead the CPU time (user + system) of
each compile from unit-cpu.log, which tools/unit-cpu.sh writes when it is the compiler
launcher: unlike .ninja_log's wall times, these do not grow with the machine's load.
"""
import argparse
import collections
import os
import sys


def read_log(path):
    """The last (start, end) in milliseconds of each step of the ninja log, by its first output.
    A step with several outputs has a line per output, all with the same command hash."""
    outputs = {}
    with open(path, encoding="utf-8") as log:
        header = log.readline()
        if not header.startswith("# ninja log v"):
            sys.exit(f"{path}: not a ninja log")
        for line in log:
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 4:
                continue
            start, end, output = int(fields[0]), int(fields[1]), fields[3]
            command = fields[4] if len(fields) > 4 else output
            outputs[output] = (start, end, command)
    steps = {}
    seen = set()
    for output, (start, end, command) in outputs.items():
        if (start, end, command) not in seen:
            seen.add((start, end, command))
            steps[output] = (start, end)
    return steps


def read_cpu_log(path):
    """The CPU seconds (user + system) and peak memory in MB of each compile of unit-cpu.log,
    by its output (the last line of each output counts)."""
    units = {}
    with open(path, encoding="utf-8") as log:
        for line in log:
            fields = line.split(None, 3)
            if len(fields) < 4:
                continue  # "Command exited with non-zero status" and the like
            try:
                user, system, rss = float(fields[0]), float(fields[1]), int(fields[2])
            except ValueError:
                continue
            units[fields[3].strip()] = (user + system, rss / 1024)
    return units


def print_cpu(build, top):
    units = read_cpu_log(os.path.join(build, "unit-cpu.log"))
    if not units:
        sys.exit("unit-cpu.log is empty")
    total = sum(cpu for cpu, _ in units.values())
    print(f"{len(units)} compiles, {total:.0f} CPU s (user + system)")
    tests = sum(cpu for output, (cpu, _) in units.items() if output.startswith("tests/"))
    print(f"the test programs: {tests:.0f} s ({100 * tests / total:.0f} %)")
    groups = collections.Counter()
    counts = collections.Counter()
    for output, (cpu, _) in units.items():
        groups[group_of(output)] += cpu
        counts[group_of(output)] += 1
    print("\nby folder:")
    for name, seconds in groups.most_common():
        print(f"  {seconds:7.1f} s  {counts[name]:4d} units  {name}")
    print(f"\nthe {top} dearest compiles:")
    for output, (cpu, rss) in sorted(units.items(), key=lambda item: -item[1][0])[:top]:
        print(f"  {cpu:7.1f} s  {rss:6.0f} MB  {output}")


def group_of(output):
    """The target an object belongs to: "tests/battle" for tests/battle/CMakeFiles/..."""
    if "/CMakeFiles/" in output:
        return output.split("/CMakeFiles/")[0]
    return "(links and generators)"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default="build")
    parser.add_argument("--top", type=int, default=10)
    parser.add_argument("--cpu", action="store_true",
                        help="the CPU time of each compile, from unit-cpu.log")
    args = parser.parse_args()
    needed = os.path.join(args.build, "unit-cpu.log" if args.cpu else ".ninja_log")
    if not os.path.isfile(needed):
        parser.error("there is no %s (%s)" % (needed, "a build with tools/unit-cpu.sh as its "
                     "compiler launcher writes it" if args.cpu else "a build folder's log"))
    if args.cpu:
        print_cpu(args.build, args.top)
        return
    steps = read_log(os.path.join(args.build, ".ninja_log"))
    if not steps:
        sys.exit("the ninja log is empty")

    total = sum(end - start for start, end in steps.values()) / 1000
    span = (max(end for _, end in steps.values()) - min(s for s, _ in steps.values())) / 1000
    print(f"{len(steps)} steps, {total:.0f} s summed, {span:.0f} s from first start to last end")

    tests = sum(end - start for output, (start, end) in steps.items()
                if output.startswith("tests/")) / 1000
    print(f"the test programs: {tests:.0f} s ({100 * tests / total:.0f} %)")

    groups = collections.Counter()
    for output, (start, end) in steps.items():
        groups[group_of(output)] += (end - start) / 1000
    print("\nby folder:")
    for name, seconds in groups.most_common(12):
        print(f"  {seconds:7.1f} s  {name}")

    print(f"\nthe {args.top} slowest steps:")
    slowest = sorted(steps.items(), key=lambda item: item[1][0] - item[1][1])[: args.top]
    for output, (start, end) in slowest:
        print(f"  {(end - start) / 1000:7.1f} s  {output}")


if __name__ == "__main__":
    main()
