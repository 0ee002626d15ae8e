#!/usr/bin/env python3
"""Prints what a build spent, from the .ninja_log of a build folder: the summed time of every
step (the CPU time the build asked for, when the machine was not oversubscribed), the time of
each test program and library (its objects summed), and the slowest single steps.

    tools/build-times.py [BUILD_FOLDER] [--top N]

Only the last run of each output counts, so run it after a cold build (a fresh folder, no
ccache) for figures that compare.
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


def group_of(output):
    """The target an object belongs to: "tests/battle" for tests/battle/CMakeFiles/..."""
    if "/CMakeFiles/" in output:
        return output.split("/CMakeFiles/")[0]
    return "(links and generators)"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default="build")
    parser.add_argument("--top", type=int, default=10)
    args = parser.parse_args()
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
