#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A graph file of N nodes and L links over 0 to infinity (values j / (1001 - j)), every node
reachable from node 1 along a random tree written away from it; under × maximised such a network
holds improving cycles. Usage: cycle_graph.py N L SEED > FILE"""
import random
import sys


def main():
    n, links, seed = (int(a) for a in sys.argv[1:4])
    rng = random.Random(seed)
    seen = set()
    out = []

    def value():
        j = rng.randint(1, 1000)
        return j / (1001 - j)

    for v in range(2, n + 1):
        p = rng.randint(1, v - 1)
        seen.add((p, v))
        out.append("%4d  %7d  %.3f\r\n" % (p, v, value()))
    while len(out) < links:
        a, b = rng.randint(1, n), rng.randint(1, n)
        if a == b or (min(a, b), max(a, b)) in seen:
            continue
        seen.add((min(a, b), max(a, b)))
        out.append("%4d  %7d  %.3f\r\n" % (a, b, value()))
    sys.stdout.write("".join(out))


main()
