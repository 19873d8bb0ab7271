#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The networkx peer of `qos graph-file` for the benchmark: reads condition.dat and the graph file by
their fixed columns, solves on the same arcs and costs with networkx's Dijkstra or Bellman-Ford,
and writes route.dat in the same layout."""
import math
import re
import sys

import networkx as nx

NUMBER = re.compile(r"\s*([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)")


def atoi(text):
    m = re.match(r"\s*([+-]?\d+)", text)
    return int(m.group(1)) if m else 0


def atof(text):
    m = NUMBER.match(text)
    return float(m.group(1)) if m else 0.0


def step(op, value, w):
    if op == 1:
        return value + w
    if op == 2:
        return value * w
    if op == 3:
        return value - w
    return value / w


def main(graph_file):
    with open("condition.dat", newline="") as f:
        condition = f.read().splitlines()[-1]
    nodes, op, objective = atoi(condition[0:4]), atoi(condition[9:11]), atoi(condition[13:15])
    maximise = objective == 1
    graph = nx.DiGraph()
    graph.add_nodes_from(range(1, nodes + 1))
    improving = False
    with open(graph_file, newline="") as f:
        lines = f.read().splitlines()
    for line in lines:
        if not line.strip():
            continue
        a, b, w = atoi(line[0:4]), atoi(line[6:13]), atof(line[15:])
        gain = step(op, 0.0, w) if op in (1, 3) else math.log(step(op, 1.0, w))
        cost = -gain if maximise else gain
        improving = improving or cost < 0
        graph.add_edge(a, b, cost=cost, w=w)
        if op in (1, 3) or cost > 0:  # the reverse arc of a link that makes paths worse
            graph.add_edge(b, a, cost=cost, w=w)

    fmt = (lambda v: "%.3f" % v) if op in (1, 3) else (lambda v: "%.6g" % v)
    out = []
    try:
        if improving:
            pred, _ = nx.bellman_ford_predecessor_and_distance(graph, 1, weight="cost")
        else:
            pred, _ = nx.dijkstra_predecessor_and_distance(graph, 1, weight="cost")
    except nx.NetworkXUnbounded:
        out.append("False\r\n")
        try:
            cycle = nx.find_negative_cycle(graph, 1, weight="cost")
        except nx.NetworkXError:  # networkx 2.8 sometimes detects a cycle that it then cannot find
            cycle = []
        for u, v in zip(cycle, cycle[1:]):
            out.append("%4d  %7d  %s\r\n" % (v, u, fmt(graph[u][v]["w"])))
        write(out)
        return
    if len(pred) < nodes:
        out.append("False\r\n")
    children = {}
    for v, ps in pred.items():
        if v != 1:
            children.setdefault(ps[0], []).append(v)
    value = {1: 0.0 if op in (1, 3) else 1.0}
    level = [1]
    while level:
        following = []
        for u in level:
            for v in children.get(u, []):
                w = graph[u][v]["w"]
                value[v] = step(op, value[u], w)
                following.append(v)
        for v in sorted(following):
            out.append("%4d  %7d  %s\r\n" % (v, pred[v][0], fmt(value[v])))
        level = following
    write(out)


def write(lines):
    with open("route.dat", "w", newline="") as f:
        f.write("".join(lines))


if __name__ == "__main__":
    main(sys.argv[1])
