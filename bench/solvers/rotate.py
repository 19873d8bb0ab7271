#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs whole programs side by side, in rotation: with commands A, B and C the repetitions go
A B C, B C A, C A B, ..., so that a change in the machine's load falls on every command alike.
Each run is one child process; its wall time comes from a monotonic clock around fork and
wait4. The peak resident memory is the child's own: one more run of each command under GNU
time (%M), whose small process is what the command starts from. (A child forked from Python
starts with Python's 10 MB of pages, so wait4's ru_maxrss of it never reads lower.)

  rotate.py [--reps N] [--warmup W] [--peaks K] [--cwd DIR] [--json OUT] NAME=COMMAND ...

COMMAND is split like a shell would split it (shlex), but no shell runs it. The first command
is the reference: for every other, the reference's time over its time in the same repetition
is printed as min, median and max (below 1: the reference is faster). Prints one line per command:
  NAME  min median max (ms)  peak MB  ratio min median max
and the load average before and after. A command that fails stops the bench. --json writes
every repetition's time and each of the K peak-memory runs (for the bench table's spreads).
"""
import argparse
import json
import os
import shlex
import statistics
import sys
import tempfile
import time


def run_silently(argv, cwd):
    """Runs argv in cwd with its standard streams on /dev/null: the wall time in seconds, the
    wait status and the child's own resource usage."""
    start = time.perf_counter()
    pid = os.fork()
    if pid == 0:
        try:
            os.chdir(cwd)
            devnull = os.open(os.devnull, os.O_RDWR)
            for fd in (0, 1, 2):
                os.dup2(devnull, fd)
            os.execvp(argv[0], argv)
        finally:
            os._exit(127)
    _, status, usage = os.wait4(pid, 0)
    return time.perf_counter() - start, status, usage


def run_once(argv, cwd):
    """Wall time in seconds of one run of argv."""
    elapsed, status, _ = run_silently(argv, cwd)
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit("rotate.py: %s exited with %d" % (shlex.join(argv), code))
    return elapsed


def peak_mb(argv, cwd):
    """The peak resident memory of one run of argv, in MB, as GNU time measures it."""
    with tempfile.NamedTemporaryFile("r") as out:
        run_once(["/usr/bin/time", "-f", "%M", "-o", out.name] + argv, cwd)
        return int(out.read().split()[-1]) / 1024.0


def rotation(names, reps):
    """The order of each repetition: every command first in turn."""
    for r in range(reps):
        k = r % len(names)
        yield names[k:] + names[:k]


def spread(values):
    return min(values), statistics.median(values), max(values)


def measure(commands, reps, warmup=1, cwd=".", peaks=1):
    """Times (s) of every repetition of each command in rotation, and K peaks (MB) of each."""
    names = list(commands)
    load_before = os.getloadavg()
    for _ in range(warmup):
        for name in names:
            run_once(commands[name], cwd)
    times = {name: [] for name in names}
    for order in rotation(names, reps):
        for name in order:
            times[name].append(run_once(commands[name], cwd))
    load_after = os.getloadavg()
    peak_runs = {name: [peak_mb(commands[name], cwd) for _ in range(peaks)] for name in names}
    reference = names[0]
    result = {"reps": reps, "load": [load_before[0], load_after[0]], "commands": {}}
    for name in names:
        ms = [t * 1e3 for t in times[name]]
        ratios = [r / t for r, t in zip(times[reference], times[name])]
        result["commands"][name] = {
            "ms": spread(ms), "peak_mb": statistics.median(peak_runs[name]),
            "ratio": spread(ratios), "times_ms": ms, "peaks_mb": peak_runs[name]}
    return result


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--reps", type=int, default=10)
    parser.add_argument("--warmup", type=int, default=1)
    parser.add_argument("--peaks", type=int, default=1)
    parser.add_argument("--cwd", default=".")
    parser.add_argument("--json")
    parser.add_argument("commands", nargs="+", metavar="NAME=COMMAND")
    args = parser.parse_args()
    commands = {}
    for item in args.commands:
        name, sep, command = item.partition("=")
        if not sep or not command:
            parser.error("not NAME=COMMAND: " + item)
        commands[name] = shlex.split(command)

    result = measure(commands, args.reps, args.warmup, args.cwd, args.peaks)
    reference = next(iter(commands))
    for name, row in result["commands"].items():
        ratio = "" if name == reference else "  ratio %.3f %.3f %.3f" % row["ratio"]
        print("  %-12s %9.2f %9.2f %9.2f ms  %7.1f MB%s"
              % ((name,) + tuple(row["ms"]) + (row["peak_mb"], ratio)))
    print("  (%d repetitions in rotation; load average %.1f before, %.1f after)"
          % (args.reps, result["load"][0], result["load"][1]))
    if args.json:
        with open(args.json, "w") as out:
            json.dump(result, out)


if __name__ == "__main__":
    main()
