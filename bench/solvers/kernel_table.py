#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the kernel table from Google Benchmark JSON (and the networkx timings, when given):
the medians of ours and of each peer on the same arcs, and our ratio to the fastest peer.

Dijkstra classes: Boost.Graph compressed_sparse_row_graph, LEMON Dijkstra on a StaticDigraph and
igraph_distances_dijkstra are the peers (Boost adjacency_list is a further column); target 0.80.
Label-correcting classes: LEMON's Bellman-Ford with its negative-cycle query (it rescans only the
nodes whose label changed), Boost's Bellman-Ford (every arc in every round) on both layouts and
networkx's find_negative_cycle (a queue-based Bellman-Ford that checks for cycles as it goes);
target: ahead of all (below 1.00)."""
import json
import os
import sys


def main(path, networkx_path=None):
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
    main(*sys.argv[1:])
