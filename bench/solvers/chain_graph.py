#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Graph files of long branches, whose products leave the range of a double:

  chain_graph.py chain N VALUE   N - 1 links 1-2, 2-3, ..., each of VALUE (one branch of N nodes)
  chain_graph.py ladder N VALUE  the links i-(i+1) and i-(i+2), and i-(i+3) for the first few i,
                                 2N + 2 links in all, each of VALUE (a best branch of about N/2)

written "%4d  %7d  %s" with CR LF, to standard output."""
import sys


def main():
    shape, n, value = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    links = [(i, i + 1) for i in range(1, n)]
    if shape == "ladder":
        links += [(i, i + 2) for i in range(1, n - 1)]
        links += [(i, i + 3) for i in range(1, 2 * n + 2 - len(links) + 1)]
    out = sys.stdout
    for a, b in links:
        out.write("%4d  %7d  %s\r\n" % (a, b, value))


if __name__ == "__main__":
    main()
