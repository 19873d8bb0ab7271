#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The tick rows: the view benchmark's tick (with and without the show step) beside the floor
of its drawing, run interleaved in one process, and the same tick in script mode as CPU time
per tick (`tick 3000` against `tick 0`), which must agree with the benchmark's figure. The tick
against each floor, repetition by repetition, is a row of the bench table.

usage: tick_table.py BENCH_BUILD_DIR [REPETITIONS [SCRIPT_RUNS]]"""
import json
import os
import resource
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import benchrows  # noqa: E402

build = os.path.abspath(sys.argv[1])
repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 15
script_runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
bench = os.path.join(build, "bench", "view_bench")
kestrane = os.path.join(build, "kestrane")

with tempfile.TemporaryDirectory() as work:
    out = os.path.join(work, "ticks.json")
    load_before = os.getloadavg()[0]
    subprocess.run([bench, "--benchmark_filter=^(tick|floor|least)",
                    "--benchmark_repetitions=%d" % repetitions,
                    "--benchmark_enable_random_interleaving=true", "--benchmark_min_time=0.1",
                    "--benchmark_out=" + out, "--benchmark_out_format=json"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    load = [load_before, os.getloadavg()[0]]
    runs = json.load(open(out))["benchmarks"]
    by = {}
    for r in runs:
        if r.get("run_type") == "iteration":
            by.setdefault(r["run_name"].split("/")[0], []).append(r)
    for v in by.values():
        v.sort(key=lambda r: r.get("repetition_index", 0))
    med = {k: statistics.median(r["cpu_time"] for r in v) for k, v in by.items()}
    floor = by["floor"][0]
    shown = statistics.median(r["shown_pixels_per_tick"] for r in by["tick+paint+show"])

    # Script mode: the same problem, the real program, 3000 ticks against none.
    n = 99
    graph, route = [], []
    for c in range(100):
        a = c % n + 1
        b = (c * 37 + 5) % n + 1
        if b == a:
            b = b % n + 1
        graph.append("%4d  %7d  %s\r\n" % (a, b, "0.987654"))
        route.append("%4d  %7d  %s\r\n" % (b, a, "1.5"))
    with open(os.path.join(work, "graph.dat"), "w", newline="") as f:
        f.write("".join(graph))
    with open(os.path.join(work, "route.dat"), "w", newline="") as f:
        f.write("".join(route))
    for ticks in (0, 3000):
        with open(os.path.join(work, "t%d.script" % ticks), "w") as f:
            # Search setup on the data file (a solver that leaves route.dat as it is), the
            # 1024 x 768 layout, placement, packets, node texts, then the ticks.
            f.write("command 132\nclick 1034\nclick 57601\npick graph.dat\nclick 1006\n"
                    "click 1014\nclick 1017\nwait-solver\ncommand 32783\ncommand 32774\n"
                    "command 32771\ncommand 32778\ntick %d\n" % ticks)
    env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"),
               KESTRANE_QOS="true")
    env.pop("DISPLAY", None)

    def cpu(ticks):
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        subprocess.run([kestrane, "--script", "t%d.script" % ticks], cwd=work, env=env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        return (after.ru_utime + after.ru_stime) - (before.ru_utime + before.ru_stime)

    per_tick = []
    for _ in range(script_runs):
        per_tick.append((cpu(3000) - cpu(0)) / 3000 * 1e6)
    script = statistics.median(per_tick)

print("== Tick at 99 nodes, L = 100, 100 packets, node texts on, 1024 x 768 layout in a 1280 x 984 view")
print("   (CPU time, medians of 15 interleaved repetitions; the floor: %d sprite blits, %d lines, "
      "%d text cells as plain loops over one raster, %d pixels differing from the view's)"
      % (floor["blits"], floor["lines"], floor["texts"], floor["mismatched_pixels"]))
print("%-44s %10s %10s %7s  %s" % ("row", "ours us", "floor us", "ratio", "target"))
print("   (floor: the whole-call floor unless the row names the least work)")
f = med["floor"]
print("%-44s %10.1f %10.1f %7.2f  %s" % ("tick + paint + show (benchmark)", med["tick+paint+show"], f,
                                         med["tick+paint+show"] / f, "<= 1.5"))
print("%-44s %10.1f %10.1f %7.2f" % ("tick + paint, without the show step", med["tick+paint"], f,
                                     med["tick+paint"] / f))
print("%-44s %10.1f %10.1f %7.2f  %s" % ("script mode, tick 3000 against tick 0", script, f, script / f,
                                         "agrees with the benchmark: %.2f x it" % (script / med["tick+paint+show"])))
least = by["least"][0]
print("%-44s %10.1f %10.1f %7.2f" % ("tick + paint + show against the least work", med["tick+paint+show"],
                                     med["least"], med["tick+paint+show"] / med["least"]))
print("   (the whole-call floor draws every call whole and shows nothing; the least work draws only the "
      "%.0f pixels a tick that the paint shows, by plain loops, and copies them to a window; %d pixels "
      "differing from the view's)" % (least["damaged_pixels_per_tick"], least["mismatched_pixels"]))
print("pixels shown a tick: %.0f of %d; script mode runs (us a tick): %s"
      % (shown, 1280 * 984, " ".join("%.0f" % t for t in per_tick)))

cpu = {k: [r["cpu_time"] for r in v] for k, v in by.items()}
shown_us = cpu["tick+paint+show"]
benchrows.add("view.jsonl", "tick/whole-call", "tick",
              "tick + paint + show / whole-call floor (every call whole, no show)",
              benchrows.paired_ratios(shown_us, cpu["floor"]), "tick / floor", values=shown_us,
              unit="us", target="<= 1.5", order="interleaved", load=load, build=build)
benchrows.add("view.jsonl", "tick/least-work", "tick",
              "tick + paint + show / least work (damage by plain loops + copy)",
              benchrows.paired_ratios(shown_us, cpu["least"]), "tick / least work",
              values=shown_us, unit="us", order="interleaved", load=load, build=build)
benchrows.add("view.jsonl", "tick/no-show", "tick", "tick + paint without the show / whole-call floor",
              benchrows.paired_ratios(cpu["tick+paint"], cpu["floor"]), "tick / floor",
              values=cpu["tick+paint"], unit="us", order="interleaved", load=load, build=build)
