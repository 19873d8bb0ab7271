#!/usr/bin/python3
"""Prints the kernel table from Google Benchmark JSON: medians of ours and Boost's, and their ratio."""
import json
import sys


def main(path):
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    medians = {}
    for run in runs:
        if run.get("aggregate_name") == "median":
            medians[run["run_name"]] = run["real_time"]
    print(f"{'problem':<10} {'range':<6} {'nodes/links':>12} {'ours us':>10} {'Boost us':>10} {'ratio':>6}")
    worst = 0.0
    for name, ours in medians.items():
        if not name.endswith("/ours"):
            continue
        _, problem, value_range, size, _ = name.split("/")
        boost = medians[name[: -len("ours")] + "boost"]
        ratio = ours / boost
        worst = max(worst, ratio)
        print(f"{problem:<10} {value_range:<6} {size.replace('x', '/'):>12} {ours:>10.2f} {boost:>10.2f} {ratio:>6.2f}")
    print(f"worst kernel ratio {worst:.2f} (target 1.00 or less)")


if __name__ == "__main__":
    main(sys.argv[1])
