#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The figures' rows: the repaint of the view as vectors at 200 %, a tick there, and the SVG and
PDF of the network, beside the shown tick at 1:1 (tick+paint+show), all in one run of the view
benchmark with its repetitions interleaved at random; each repetition's figure over the same
repetition's tick. Prints the medians and writes the rows of the bench table.

usage: figure_table.py BENCH_BUILD_DIR [REPETITIONS]"""
import json
import os
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import benchrows  # noqa: E402

SCALE_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
TICK = "tick+paint+show/"
# (benchmark name prefix, row id, row name, target on the figure in ms, target on the ratio)
ROWS = [
    ("figure/vector_repaint_200pc/", "figures/repaint-ratio",
     "vector repaint at 200 % / shown tick at 1:1", None, "<= 3"),
    ("figure/vector_repaint_200pc/", "figures/repaint-ms",
     "vector repaint at 200 % (ratio: / shown tick at 1:1)", "<= 4", None),
    ("figure/vector_tick+paint+show_200pc/", "figures/tick-200",
     "vector tick + paint + show at 200 % (ratio: / at 1:1)", None, None),
    ("figure/svg/", "figures/svg", "SVG of the network (ratio: / shown tick at 1:1)", "< 100", None),
    ("figure/pdf/", "figures/pdf", "PDF of the network (ratio: / shown tick at 1:1)", "< 100", None),
]


def repetitions_ms(runs):
    """{benchmark name: [real time in ms of repetition 0, 1, ...]}."""
    by = {}
    for r in runs:
        if r.get("run_type") == "iteration":
            ms = r["real_time"] * SCALE_MS[r.get("time_unit", "ns")]
            by.setdefault(r["run_name"], {})[r.get("repetition_index", 0)] = ms
    return {name: [t for _, t in sorted(reps.items())] for name, reps in by.items()}


def main(build, repetitions):
    bench = os.path.join(build, "bench", "view_bench")
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "figures.json")
        load_before = os.getloadavg()[0]
        subprocess.run([bench, r"--benchmark_filter=^(figure|tick\+paint\+show)",
                        "--benchmark_repetitions=%d" % repetitions,
                        "--benchmark_enable_random_interleaving=true", "--benchmark_min_time=0.2",
                        "--benchmark_out=" + out, "--benchmark_out_format=json"],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        load = [load_before, os.getloadavg()[0]]
        reps = repetitions_ms(json.load(open(out))["benchmarks"])
    named = lambda prefix: next(v for k, v in reps.items() if k.startswith(prefix))
    tick = named(TICK)
    print("%-66s %9.3f ms" % ("tick+paint+show at 1:1", statistics.median(tick)))
    for prefix, rid, name, on_value, on_ratio in ROWS:
        ms = named(prefix)
        ratios = benchrows.paired_ratios(ms, tick)
        if rid != "figures/repaint-ms":
            print("%-66s %9.3f ms  %.2f x the tick" % (prefix.rstrip("/"), statistics.median(ms),
                                                       statistics.median(ratios)))
        benchrows.add("view.jsonl", rid, "figures", name, ratios, "figure / tick at 1:1",
                      values=ms, unit="ms", target=on_value or on_ratio,
                      target_on="value" if on_value else "ratio", order="interleaved",
                      load=load, build=build)


if __name__ == "__main__":
    main(os.path.abspath(sys.argv[1]), int(sys.argv[2]) if len(sys.argv) > 2 else 9)
