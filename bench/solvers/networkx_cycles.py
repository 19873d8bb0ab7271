#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times networkx's find_negative_cycle from node 1 on each arc file that the solver benchmark
wrote (u v cost a line), median of a few runs each, and writes {benchmark name: seconds} as JSON.

usage: networkx_cycles.py ARC_DIR OUT.json"""
import json
import os
import statistics
import sys
import time

import networkx as nx

arc_dir, out = sys.argv[1], sys.argv[2]
result = {}
for file in sorted(os.listdir(arc_dir)):
    if not file.endswith(".arcs"):
        continue
    g = nx.DiGraph()
    with open(os.path.join(arc_dir, file)) as f:
        for line in f:
            u, v, c = line.split()
            g.add_edge(int(u), int(v), weight=float(c))
    times = []
    for _ in range(5):
        start = time.perf_counter()
        try:
            nx.find_negative_cycle(g, 1)
        except nx.NetworkXError:
            pass  # no negative cycle: the search ran to its end
        times.append(time.perf_counter() - start)
    result[file[: -len(".arcs")].replace("_", "/")] = statistics.median(times)
with open(out, "w") as f:
    json.dump(result, f)
