#!/usr/bin/python3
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
    same = false1 == false2 and (cycle or values1 == values2)
    print(("yes" if same else "NO") + (", False with a cycle" if cycle else ", a tree"))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
