#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Says whether two route files give the same answer: the same verdict and, for a tree, the same
best value for every node (equal paths may pass through different nodes). Prints yes or NO and
what our file holds."""
import sys


def read(name):
    with open(name, newline="") as f:
        lines = f.read().splitlines()
    verdict = lines[:1] == ["False"]
    routes = lines[1:] if verdict else lines
    return verdict, {line[0:4]: line[15:] for line in routes}


def main(ours, theirs):
    (false1, values1), (false2, values2) = read(ours), read(theirs)
    # A "False" file that lists a cycle has one line per arc: every next hop is also a line's node.
    with open(ours, newline="") as f:
        lines = f.read().splitlines()[1:]
    cycle = false1 and lines and {int(l[0:4]) for l in lines} == {int(l[6:13]) for l in lines}
    # Sums rounded to the printed digits may differ in the last one where a peer adds doubles.
    last = [k for k in values1 if k in values2 and values1[k] != values2[k] and close(values1[k], values2[k])]
    same = false1 == false2 and (cycle or (values1.keys() == values2.keys() and
                                            all(values1[k] == values2[k] or k in last for k in values1)))
    note = ", %d values a unit apart in the last printed digit" % len(last) if last and same and not cycle else ""
    print(("yes" if same else "NO") + (", False with a cycle" if cycle else ", a tree") + note)


def close(a, b):
    try:
        x, y = float(a), float(b)
    except ValueError:
        return False
    digits = a.strip().split("e")[0]
    unit = 10.0 ** -(len(digits.split(".")[1]) if "." in digits else 0)
    if "e" in a:
        unit *= 10.0 ** int(a.split("e")[1])
    return abs(x - y) <= unit * 1.0001


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
