#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a connected graph file of N nodes and L links for the large-file rows: a random tree,
then further links drawn uniformly from the pairs not yet linked, values from 0 to 1 with six
decimals, in the fixed columns qos reads. Seeded, so every run reads the same file.

usage: big_graph.py N L FILE"""
import random
import sys

n, l, path = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
rng = random.Random(20240601)
linked = set()
lines = []


def add(a, b):
    lines.append("%4d  %7d  %.6f\r\n" % (a, b, rng.randrange(1, 1000000) / 1e6))


order = list(range(1, n + 1))
rng.shuffle(order[1:])
order = [1] + [v for v in order if v != 1]
for i in range(1, n):
    a, b = order[rng.randrange(i)], order[i]
    linked.add((min(a, b), max(a, b)))
    add(a, b)
while len(lines) < l:
    a, b = rng.randrange(1, n + 1), rng.randrange(1, n + 1)
    key = (min(a, b), max(a, b))
    if a == b or key in linked:
        continue
    linked.add(key)
    add(a, b)
with open(path, "w", newline="") as f:
    f.write("".join(lines))
