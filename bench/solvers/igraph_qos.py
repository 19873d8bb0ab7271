#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The python-igraph peer of `qos graph-file` for a Dijkstra class, as a user would script it:
reads condition.dat and the graph file by their fixed columns, builds the same arcs and costs,
runs igraph's Dijkstra from node 1 and writes route.dat in the same layout."""
import math
import sys

import igraph


def main(graph_file):
    with open("condition.dat", newline="") as f:
        condition = f.read().splitlines()[-1]
    nodes, op, objective = int(condition[0:4]), int(condition[9:11]), int(condition[13:15])
    maximise = objective == 1
    additive = op in (1, 3)
    edges, costs, values = [], [], []
    with open(graph_file, newline="") as f:
        for line in f:
            if not line.strip():
                continue
            a, b, w = int(line[0:4]), int(line[6:13]), float(line[15:])
            gain = (w if op == 1 else -w) if additive else math.log(w if op == 2 else 1 / w)
            cost = -gain if maximise else gain
            if cost < 0:
                raise SystemExit("igraph_qos.py: a Dijkstra class only")
            edges.append((a, b)); costs.append(cost); values.append(w)
            if additive or cost > 0:
                edges.append((b, a)); costs.append(cost); values.append(w)
    g = igraph.Graph(n=nodes + 1, edges=edges, directed=True)
    paths = g.get_shortest_paths(1, weights=costs, mode="out", output="epath")
    step = {1: lambda v, w: v + w, 2: lambda v, w: v * w, 3: lambda v, w: v - w, 4: lambda v, w: v / w}[op]
    fmt = (lambda v: "%.3f" % v) if additive else (lambda v: "%.6g" % v)
    out = [] if all(paths[v] for v in range(2, nodes + 1)) else ["False\r\n"]
    rows = []
    for v in range(2, nodes + 1):
        if not paths[v]:
            continue
        value = 0.0 if additive else 1.0
        for e in paths[v]:
            value = step(value, values[e])
        rows.append((len(paths[v]), v, edges[paths[v][-1]][0], value))
    for _, v, p, value in sorted(rows):
        out.append("%4d  %7d  %s\r\n" % (v, p, fmt(value)))
    with open("route.dat", "w", newline="") as f:
        f.write("".join(out))


if __name__ == "__main__":
    main(sys.argv[1])
