#!/usr/bin/env python3
"""Replays a cold build as Ninja 1.11 runs it, to estimate its wall clock on an idle machine
from builds measured on a busy one (docs/build.md, "Two minutes").

    tools/replay-build.py BUILD --idle IDLE [--before BEFORE --after AFTER] [--jobs N]

Reads the steps of BUILD/build.ninja and runs them on N jobs (default 15): a step starts when
its inputs are made and a job is free, the ready steps in the order of build.ninja (as Ninja
1.11 starts them), a phony step at once. Each step lasts what the same output's step lasted
in IDLE/.ninja_log (a cold build on an idle machine). With BEFORE and AFTER (two cold builds
of the old and the new tree run side by side, with tools/unit-cpu.sh as the compiler
launcher), a step lasts its idle time times its after/before ratio: the CPU time of
unit-cpu.log for a compile, the .ninja_log time for another step. A compile that only AFTER
has (a new unity group) lasts its CPU time in AFTER times the idle/before ratio of its folder's
compiles. Prints the replayed wall clock, the summed step time and the last steps to end.
Replaying IDLE's own build.ninja without BEFORE and AFTER checks the replay against the
measured build.
"""
import argparse
import heapq
import os
import sys


def split_escaped(text):
    """The words of a build line, `$ `, `$:` and `$$` unescaped."""
    words, word, i = [], "", 0
    while i < len(text):
        c = text[i]
        if c == "$" and i + 1 < len(text):
            word += text[i + 1]
            i += 2
            continue
        if c == " ":
            if word:
                words.append(word)
            word = ""
        else:
            word += c
        i += 1
    if word:
        words.append(word)
    return words


def read_steps(path):
    """The (outputs, rule, inputs) of each build line of a build.ninja, in the file's order;
    inputs are the explicit, implicit and order-only ones together."""
    steps = []
    with open(path, encoding="utf-8") as manifest:
        text = manifest.read().replace("$\n", "")
    for line in text.split("\n"):
        if not line.startswith("build "):
            continue
        body, i = line[6:], 0
        while i < len(body) and not (body[i] == ":" and (i == 0 or body[i - 1] != "$")):
            i += 2 if body[i] == "$" else 1
        outputs = [w for w in split_escaped(body[:i]) if w != "|"]
        rest = split_escaped(body[i + 1:])
        inputs = [w for w in rest[1:] if w not in ("|", "||", "|@")]
        steps.append((outputs, rest[0], inputs))
    return steps


def replay(steps, duration, jobs):
    """The wall clock of running every step that `all` needs, and each real step's (start,
    end, first output)."""
    made_by = {}
    for index, (outputs, _, _) in enumerate(steps):
        for output in outputs:
            made_by[output] = index
    needed, pending_stack = set(), [made_by["all"]]
    while pending_stack:
        index = pending_stack.pop()
        if index not in needed:
            needed.add(index)
            pending_stack.extend(made_by[i] for i in steps[index][2] if i in made_by)
    inputs = {k: {made_by[i] for i in steps[k][2] if i in made_by} - {k} for k in needed}
    users = {k: [] for k in needed}
    for k in needed:
        for i in inputs[k]:
            users[i].append(k)
    waiting = {k: len(inputs[k]) for k in needed}
    ready = [k for k in needed if waiting[k] == 0]
    heapq.heapify(ready)
    running, now, trace = [], 0.0, []

    def done(index):
        for user in users[index]:
            waiting[user] -= 1
            if waiting[user] == 0:
                heapq.heappush(ready, user)

    while True:
        while ready:
            index = ready[0]
            if steps[index][1] == "phony":
                heapq.heappop(ready)
                done(index)
            elif len(running) < jobs:
                heapq.heappop(ready)
                end = now + duration(steps[index])
                heapq.heappush(running, (end, index))
                trace.append((now, end, steps[index][0][0]))
            else:
                break
        if not running:
            return now, trace
        now, index = heapq.heappop(running)
        done(index)


def read_ninja_log(build):
    """The time in seconds of the last run of each output of BUILD/.ninja_log."""
    times = {}
    with open(os.path.join(build, ".ninja_log"), encoding="utf-8") as log:
        for line in log:
            fields = line.rstrip("\n").split("\t")
            if line.startswith("#") or len(fields) < 4:
                continue
            output = fields[3]
            if output.startswith(os.path.abspath(build) + "/"):
                output = output[len(os.path.abspath(build)) + 1:]
            times[output] = (int(fields[1]) - int(fields[0])) / 1000
    return times


def read_unit_cpu(build):
    """The CPU seconds (user + system) of each compile of BUILD/unit-cpu.log."""
    times = {}
    with open(os.path.join(build, "unit-cpu.log"), encoding="utf-8") as log:
        for line in log:
            fields = line.split(None, 3)
            try:
                times[fields[3].strip()] = float(fields[0]) + float(fields[1])
            except (IndexError, ValueError):
                continue
    return times


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build")
    parser.add_argument("--idle", required=True)
    parser.add_argument("--before")
    parser.add_argument("--after")
    parser.add_argument("--jobs", type=int, default=15)
    parser.add_argument("--top", type=int, default=8)
    args = parser.parse_args()
    if (args.before is None) != (args.after is None):
        sys.exit("replay-build: give both --before and --after, or neither")
    needed = [os.path.join(args.build, "build.ninja"), os.path.join(args.idle, ".ninja_log")]
    for folder in (args.before, args.after):
        if folder is not None:
            needed += [os.path.join(folder, ".ninja_log"), os.path.join(folder, "unit-cpu.log")]
    for path in needed:
        if not os.path.isfile(path):
            parser.error("there is no %s" % path)
    idle = read_ninja_log(args.idle)
    scaled = args.before is not None
    if scaled:
        before_log, after_log = read_ninja_log(args.before), read_ninja_log(args.after)
        before_cpu, after_cpu = read_unit_cpu(args.before), read_unit_cpu(args.after)
    missing = []

    folder_ratios = {}
    if scaled:
        sums = {}
        for output, cpu in before_cpu.items():
            if output in idle:
                folder = output.split("/CMakeFiles/")[0]
                idle_sum, cpu_sum = sums.get(folder, (0.0, 0.0))
                sums[folder] = (idle_sum + idle[output], cpu_sum + cpu)
        folder_ratios = {f: i / c for f, (i, c) in sums.items() if c > 0}

    def folder_ratio(output):
        return folder_ratios.get(output.split("/CMakeFiles/")[0], 1.0)

    def duration(step):
        for output in step[0]:
            if not scaled:
                if output in idle:
                    return idle[output]
                continue
            if output in after_cpu:
                if output in before_cpu and output in idle and before_cpu[output] > 0:
                    return idle[output] * after_cpu[output] / before_cpu[output]
                return after_cpu[output] * folder_ratio(output)
            if output in after_log and output in before_log and output in idle \
                    and before_log[output] > 0:
                return idle[output] * after_log[output] / before_log[output]
            if output in idle:
                return idle[output]
        missing.append(step[0][0])
        return 0.0

    if scaled:
        # A unity group of the same name may hold other files after the change: a unit whose
        # folder's groups changed takes its folder's ratio.
        changed = {o.split("/CMakeFiles/")[0] for o in after_cpu if "/Unity/" in o
                   and o not in before_cpu} | {o.split("/CMakeFiles/")[0] for o in before_cpu
                                               if "/Unity/" in o and o not in after_cpu}
        for output in list(before_cpu):
            if output.split("/CMakeFiles/")[0] in changed and "/Unity/" in output:
                before_cpu.pop(output)
    steps = read_steps(os.path.join(args.build, "build.ninja"))
    wall, trace = replay(steps, duration, args.jobs)
    summed = sum(end - start for start, end, _ in trace)
    print(f"replayed on {args.jobs} jobs: {wall:.1f} s; steps {len(trace)}, summed "
          f"{summed:.0f} s ({summed / args.jobs:.1f} s over {args.jobs} jobs); "
          f"{len(missing)} steps without a time")
    for start, end, output in sorted(trace, key=lambda t: -t[1])[:args.top]:
        print(f"  {start:6.1f} {end:6.1f}  {output}")


if __name__ == "__main__":
    main()
