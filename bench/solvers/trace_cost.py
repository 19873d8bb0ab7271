#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What --trace costs qos, and what the trace hooks cost a run without it: on graph files of 9999
nodes and 10^5 links (a Dijkstra class and a label-correcting one), the runs of `BASE_QOS FILE`
(a qos built without the hooks, from main), `qos FILE` and `qos --trace t.jsonl FILE` interleaved
in turn, round after round, so that all three meet the same load; medians of the wall times.

usage: trace_cost.py BUILD_DIR BASE_QOS [ROUNDS]"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

build, base = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 40
here = os.path.dirname(os.path.abspath(__file__))
qos = os.path.join(build, "qos")


def timed(args, cwd):
    start = time.perf_counter()
    subprocess.run(args, cwd=cwd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def measure(cwd):
    commands = {
        "before": [base, "graph.dat"],
        "without": [qos, "graph.dat"],
        "with": [qos, "--trace", "t.jsonl", "graph.dat"],
    }
    times = {name: [] for name in commands}
    names = list(commands)
    for r in range(rounds + 3):
        order = names[r % 3:] + names[:r % 3]
        for name in order:
            t = timed(commands[name], cwd)
            if r >= 3:  # the first rounds warm the caches
                times[name].append(t)
    return {name: statistics.median(ts) * 1e3 for name, ts in times.items()}


classes = [("1 1 2", "plus-min 0-1", "big"), ("2 1 1", "times-max 0-1", "big"),
           ("2 3 1", "times-max 0-inf", "cycle")]
print("%-16s %10s %10s %10s %15s %13s %9s" % ("class", "before ms", "qos ms", "--trace ms",
                                                "qos / before", "trace / qos", "trace MB"))
with tempfile.TemporaryDirectory() as work:
    for codes, name, kind in classes:
        cwd = os.path.join(work, name.replace(" ", "-"))
        os.makedirs(cwd)
        with open(os.path.join(cwd, "condition.dat"), "w") as f:
            f.write("9999 9999 %s" % codes)
        if kind == "big":
            subprocess.run([sys.executable, os.path.join(here, "big_graph.py"), "9999", "100000",
                            os.path.join(cwd, "graph.dat")], check=True)
        else:
            with open(os.path.join(cwd, "graph.dat"), "w") as f:
                subprocess.run([sys.executable, os.path.join(here, "cycle_graph.py"), "9999",
                                "100000", "20240601"], stdout=f, check=True)
        m = measure(cwd)
        size = os.path.getsize(os.path.join(cwd, "t.jsonl")) / 1e6
        print("%-16s %10.2f %10.2f %10.2f %15.3f %13.2f %9.1f" % (
            name, m["before"], m["without"], m["with"], m["without"] / m["before"],
            m["with"] / m["without"], size))
print("targets: qos / before within the noise of 1; trace / qos at most 3")
