#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the kernel table from Google Benchmark JSON (and the networkx timings, when given):
the medians of ours and of each peer on the same arcs, and our ratio to the fastest peer.

Dijkstra classes: Boost.Graph compressed_sparse_row_graph, LEMON Dijkstra on a StaticDigraph and
igraph_distances_dijkstra are the peers (Boost adjacency_list is a further column); target 0.80.
Label-correcting classes: LEMON's Bellman-Ford with its negative-cycle query (it rescans only the
nodes whose label changed), Boost's Bellman-Ford (every arc in every round) on both layouts and
networkx's find_negative_cycle (a queue-based Bellman-Ford that checks for cycles as it goes);
target: ahead of all (below 1.00).

With --rows, each kernel also becomes a row of the bench table (bench/benchrows.py): ours over the
fastest peer repetition by repetition. Bellman-Ford's targets: at most 0.8 x the best of Boost
(both layouts) and LEMON on the hard family and on the rows without an improving cycle; below 1
on the rows with one (those compare algorithms, see bench/README.md)."""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import benchrows  # noqa: E402


def repetitions(runs):
    """{run_name: [real_time of repetition 0, 1, ...]} from the iteration runs."""
    reps = {}
    for run in runs:
        if run.get("run_type") == "iteration":
            reps.setdefault(run["run_name"], {})[run.get("repetition_index", 0)] = run["real_time"]
    return {name: [t for _, t in sorted(by.items())] for name, by in reps.items()}


def kernel_rows(runs, medians, cycles):
    """Adds one table row per kernel (problem, range, size)."""
    reps = repetitions(runs)
    before = os.environ.get("KERNEL_LOAD_BEFORE")  # the run script's, before the kernels ran
    load = ([float(before)] if before else []) + [os.getloadavg()[0]]
    keys = sorted({name.rsplit("/", 1)[0] for name in medians})
    for key in keys:
        dijkstra = key + "/igraph" in medians
        peers = ["boost-csr", "lemon", "igraph"] if dijkstra else ["boost", "boost-csr", "lemon"]
        present = [p for p in peers if key + "/" + p in medians]
        fastest = min(present, key=lambda p: medians[key + "/" + p])
        ratios = benchrows.paired_ratios(reps[key + "/ours"], reps[key + "/" + fastest])
        _, problem, value_range, size = key.split("/")
        cycle = cycles.get(key, False)
        size = size.replace("x", "/")
        if dijkstra:
            name, target = "Dijkstra %s %s %s" % (problem, value_range, size), "<= 0.8"
        elif value_range == "hard":
            name, target = "Bellman-Ford hard family %s" % size, "<= 0.8"
        else:
            name = "Bellman-Ford %s %s %s, %s" % (problem, value_range, size,
                                                 "improving cycle" if cycle else "no cycle")
            target = "< 1" if cycle else "<= 0.8"
        benchrows.add("kernels.jsonl", key, "kernel", name + " / " + fastest, ratios,
                      "ours / " + fastest, target=target, order="interleaved", load=load)


def main(path, networkx_path=None, rows=False):
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    medians = {}
    cycles = {}
    for run in runs:
        if run.get("aggregate_name") == "median":
            medians[run["run_name"]] = run["real_time"]
            if "improving_cycle" in run:
                cycles[run["run_name"].rsplit("/", 1)[0]] = bool(run["improving_cycle"])
    networkx = {}
    if networkx_path:
        with open(networkx_path) as f:
            networkx = json.load(f)
    rows = {}
    for name, t in medians.items():
        _, problem, value_range, size, who = name.split("/")
        n, l = (int(x) for x in size.split("x"))
        rows.setdefault((problem, value_range, n, l), {})[who] = t
    for key, row in rows.items():
        nx_key = "kernel/%s/%s/%dx%d" % key
        if nx_key in networkx:
            row["networkx"] = networkx[nx_key] * 1e6
    dijkstra = sorted(k for k, r in rows.items() if "igraph" in r)
    correcting = sorted(k for k, r in rows.items() if "igraph" not in r)

    def micro(t):  # three significant digits or more, so that sub-microsecond rows still tell
        return "%.3f" % t if t < 1 else "%.2f" % t if t < 100 else "%.1f" % t

    def table(keys, peers, extra, target, label):
        print(label)
        cols = ["ours"] + peers + extra
        print(f"{'problem':<10} {'range':<6} {'nodes/links':>12} {'cycle':>5} " + " ".join(f"{c + ' us':>14}" for c in cols)
              + f" {'fastest':>10} {'ratio':>6}")
        worst = 0.0
        for key in keys:
            row = rows[key]
            present = [p for p in peers if p in row]
            fastest = min(present, key=lambda p: row[p])
            ratio = row["ours"] / row[fastest]
            worst = max(worst, ratio)
            cells = " ".join(f"{micro(row[c]):>14}" if c in row else f"{'-':>14}" for c in cols)
            ratio_text = "%.2f" % ratio if ratio >= 0.01 else "%.0e" % ratio
            problem, value_range, n, l = key
            cycle = "yes" if cycles.get("kernel/%s/%s/%dx%d" % key) else "no"
            print(f"{problem:<10} {value_range:<6} {f'{n}/{l}':>12} {cycle:>5} {cells} {fastest:>10} {ratio_text:>6}")
        print(f"worst ratio to the fastest peer {worst:.2f} (target {target})")

    if rows:
        kernel_rows(runs, medians, cycles)
    # The machine is shared: the ratios hold only beside the load they were measured under.
    print("load average (1, 5, 15 min) after the kernel runs: %.2f %.2f %.2f" % os.getloadavg())
    table(dijkstra, ["boost-csr", "lemon", "igraph"], ["boost"], "0.80 or less",
          "-- Dijkstra: ours against Boost CSR, LEMON and igraph (Boost adjacency_list for reference)")
    if correcting:
        print()
        table(correcting, ["lemon", "boost", "boost-csr"] + (["networkx"] if networkx else []), [],
              "below 1.00",
              "-- Bellman-Ford: ours (sweeps of the changed nodes in node order, subtree disassembly) against LEMON (changed nodes"
              " by rounds, cycle query), Boost (every arc every round), networkx find_negative_cycle")


if __name__ == "__main__":
    arguments = [a for a in sys.argv[1:] if a != "--rows"]
    main(*arguments, rows="--rows" in sys.argv[1:])
