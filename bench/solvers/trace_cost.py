#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What --trace costs qos, and what the trace hooks cost a run without it: on graph files of 9999
nodes and 10^5 links (a Dijkstra class and a label-correcting one), the runs of `BASE_QOS FILE`
(a qos built without the hooks, from main), `qos FILE` and `qos --trace t.jsonl FILE` in rotation
(rotate.py), round after round, so that all three meet the same load; medians of the wall times.
Each class is also a row of the bench table: --trace over the run without it, repetition by
repetition (and the hooks' cost, when BASE_QOS is another program).

usage: trace_cost.py BUILD_DIR BASE_QOS [ROUNDS]"""
import os
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
sys.path.insert(0, os.path.join(here, ".."))
import benchrows  # noqa: E402
import rotate  # noqa: E402

build, base = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 40
qos = os.path.join(build, "qos")
# Without a qos built without the hooks, the build's own stands for it and the hooks' row says
# nothing: it is left out of the table.
has_base = os.path.realpath(base) != os.path.realpath(qos)


def measure(cwd):
    commands = {
        "with": [qos, "--trace", "t.jsonl", "graph.dat"],
        "without": [qos, "graph.dat"],
        "before": [base, "graph.dat"],
    }
    return rotate.measure(commands, rounds, warmup=3, cwd=cwd, peaks=1)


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
        result = measure(cwd)
        c = result["commands"]
        m = {name: c[name]["ms"][1] for name in c}
        size = os.path.getsize(os.path.join(cwd, "t.jsonl")) / 1e6
        print("%-16s %10.2f %10.2f %10.2f %15.3f %13.2f %9.1f" % (
            name, m["before"], m["without"], m["with"], m["without"] / m["before"],
            m["with"] / m["without"], size))
        tag = name.replace(" ", "-") + ("-cycle" if kind == "cycle" else "")
        benchrows.add("trace.jsonl", "trace/%s/with" % tag, "trace",
                      "qos --trace / qos, %s%s" % (name, ", improving cycle" if kind == "cycle" else ""),
                      benchrows.paired_ratios(c["with"]["times_ms"], c["without"]["times_ms"]),
                      "with / without", target="<= 3", load=result["load"], build=build)
        if has_base:
            benchrows.add("trace.jsonl", "trace/%s/hooks" % tag, "trace",
                          "qos (hooks, no --trace) / qos before them, %s" % name,
                          benchrows.paired_ratios(c["without"]["times_ms"], c["before"]["times_ms"]),
                          "without / before", target="<= 1.05", load=result["load"], build=build)
print("targets: qos / before within the noise of 1; trace / qos at most 3 (medians of %d "
      "repetitions in rotation)" % rounds)
