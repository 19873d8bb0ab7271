#!/usr/bin/python3
"""Prints the kernel table from Google Benchmark JSON: medians of ours and Boost's, and their ratio."""
import json
import sys


def main(path):
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    medians = {}
    order = []
    for run in runs:
        if run.get("aggregate_name") == "median":
            medians[run["run_name"]] = run["real_time"]
    for name in medians:
        if name.endswith("/ours"):
            _, problem, value_range, size, _ = name.split("/")
            n, l = (int(x) for x in size.split("x"))
            order.append(((problem, value_range, n, l), name))
    print(f"{'problem':<10} {'range':<6} {'nodes/links':>12} {'ours us':>10} {'Boost us':>10} {'ratio':>6}")
    worst = 0.0
    for (problem, value_range, n, l), name in sorted(order):
        ours = medians[name]
        boost = medians[name[: -len("ours")] + "boost"]
        worst = max(worst, ours / boost)
        print(f"{problem:<10} {value_range:<6} {f'{n}/{l}':>12} {ours:>10.2f} {boost:>10.2f} {ours / boost:>6.2f}")
    print(f"worst kernel ratio {worst:.2f} (target 1.00 or less)")


if __name__ == "__main__":
    main(sys.argv[1])
