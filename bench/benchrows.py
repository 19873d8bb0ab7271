#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The rows of the one table that `make bench` prints at its end (bench/table.py reads them).

Each folder's run writes, beside its own output, one JSON object a line into a file of the rows
folder ($BENCH_ROWS, else BUILD/rows). A row holds the per-repetition ratios of a command to its
peer or floor measured side by side (and, where a target is on an absolute figure, the
per-repetition figures too), the target, how the repetitions were ordered and the load average:

  {"id": "qos-file/1000000/plus-min/floor", "group": "qos-file", "name": "...",
   "ratios": [2.1, 2.4, ...], "ratio_of": "qos / floor",
   "values": [110.2, ...], "unit": "ms",
   "target": "<= 2.5", "target_on": "ratio" | "value" | null,
   "order": "rotation", "load": [3.1, 4.2], "note": "..."}

A target is met when the median of what it is on meets it (min and max are printed beside it).

From Python: `benchrows.add(...)`. From a shell script:
  benchrows.py add --id ID --group G --name NAME --ratios R... [--values V... --unit U]
                   [--target '<= 2.5' [--on value]] [--ratio-of TEXT] [--order O]
                   [--load A B] [--note TEXT]
  benchrows.py rotate JSON REF PEER --id ID --group G --name NAME [--target ...]
                      [--value ms|peak|bytes-per-link [--links L]] [--ratio time|peak]
      (a row from rotate.py's --json output: REF's time, or peak, over PEER's, run by run)
"""
import argparse
import json
import os
import statistics

OPERATORS = {"<=": lambda v, t: v <= t, "<": lambda v, t: v < t,
             ">=": lambda v, t: v >= t, ">": lambda v, t: v > t}


def spread(values):
    """min, median and max of a non-empty list."""
    return min(values), statistics.median(values), max(values)


def paired_ratios(numerators, denominators):
    """Repetition by repetition: numerators[i] / denominators[i] (equal lengths, no zero)."""
    if len(numerators) != len(denominators):
        raise ValueError("unequal repetitions: %d and %d" % (len(numerators), len(denominators)))
    return [a / b for a, b in zip(numerators, denominators)]


def parse_target(text):
    """'<= 2.5' -> ('<=', 2.5); the operator must be one of <=, <, >=, >."""
    op, _, limit = text.strip().partition(" ")
    if op not in OPERATORS or not limit.strip():
        raise ValueError("not a target: %r" % text)
    return op, float(limit)


def verdict(row):
    """'pass', 'miss', 'info' (no target, or nothing measured to judge) or 'unreadable'."""
    if row.get("group") == "unreadable":
        return "unreadable"
    target, on = row.get("target"), row.get("target_on")
    if not target or not on:
        return "info"
    measured = row.get("ratios" if on == "ratio" else "values") or []
    if not measured:
        return "info"
    op, limit = parse_target(target)
    return "pass" if OPERATORS[op](statistics.median(measured), limit) else "miss"


def rows_dir(build=None):
    folder = os.environ.get("BENCH_ROWS") or os.path.join(build or ".", "rows")
    os.makedirs(folder, exist_ok=True)
    return folder


def load_now():
    return os.getloadavg()[0]


def add(file, id, group, name, ratios, ratio_of="", values=None, unit="", target=None,
        target_on=None, order="rotation", load=None, note="", build=None):
    """Appends one row to FILE (a name inside the rows folder, e.g. 'solvers.jsonl')."""
    if target:
        parse_target(target)
        target_on = target_on or "ratio"
    row = {"id": id, "group": group, "name": name, "ratios": list(ratios), "ratio_of": ratio_of,
           "values": list(values or []), "unit": unit, "target": target,
           "target_on": target_on if target else None, "order": order,
           "load": list(load) if load else [load_now()], "note": note}
    with open(os.path.join(rows_dir(build), file), "a") as out:
        out.write(json.dumps(row) + "\n")
    return row


def read_rows(folder):
    """Every row of every *.jsonl in folder, in file-name order; a line that is not a row is
    reported as a row of its own so that nothing is dropped without a word."""
    rows = []
    for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        if not name.endswith(".jsonl"):
            continue
        with open(os.path.join(folder, name)) as f:
            for number, line in enumerate(f, 1):
                if not line.strip():
                    continue
                try:
                    row = json.loads(line)
                    if not isinstance(row, dict) or "id" not in row:
                        raise ValueError("no id")
                except ValueError as e:
                    row = {"id": "%s:%d" % (name, number), "group": "unreadable",
                           "name": "%s line %d: %s" % (name, number, e), "ratios": []}
                rows.append(row)
    return rows


def from_rotate(result, ref, peer, value=None, links=None, ratio="time"):
    """The ratios (and figures) of a row from rotate.py's JSON: REF over PEER per repetition,
    of the times or (ratio 'peak') of the peak-memory runs; value 'ms' gives REF's times,
    'peak' REF's peak MB, 'bytes-per-link' its peak bytes a link."""
    commands = result["commands"]
    key = "peaks_mb" if ratio == "peak" else "times_ms"
    ratios = paired_ratios(commands[ref][key], commands[peer][key])
    values, unit = [], ""
    if value == "ms":
        values, unit = commands[ref]["times_ms"], "ms"
    elif value == "peak":
        values, unit = commands[ref]["peaks_mb"], "MB"
    elif value == "bytes-per-link":
        values, unit = [mb * 2**20 / links for mb in commands[ref]["peaks_mb"]], "B/link"
    return ratios, values, unit


def main():
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="what", required=True)
    common = argparse.ArgumentParser(add_help=False)
    common.add_argument("--file", default="rows.jsonl")
    common.add_argument("--build")
    common.add_argument("--id", required=True)
    common.add_argument("--group", required=True)
    common.add_argument("--name", required=True)
    common.add_argument("--ratio-of", default="")
    common.add_argument("--target")
    common.add_argument("--on", choices=["ratio", "value"])
    common.add_argument("--order", default="rotation")
    common.add_argument("--note", default="")
    a = sub.add_parser("add", parents=[common])
    a.add_argument("--ratios", type=float, nargs="*", default=[])
    a.add_argument("--values", type=float, nargs="*", default=[])
    a.add_argument("--unit", default="")
    a.add_argument("--load", type=float, nargs="*")
    r = sub.add_parser("rotate", parents=[common])
    r.add_argument("json")
    r.add_argument("ref")
    r.add_argument("peer")
    r.add_argument("--value", choices=["ms", "peak", "bytes-per-link"])
    r.add_argument("--ratio", choices=["time", "peak"], default="time")
    r.add_argument("--links", type=float)
    args = parser.parse_args()
    if args.what == "add":
        ratios, values, unit, load = args.ratios, args.values, args.unit, args.load
    else:
        with open(args.json) as f:
            result = json.load(f)
        ratios, values, unit = from_rotate(result, args.ref, args.peer, args.value, args.links,
                                           args.ratio)
        load = result.get("load")
    add(args.file, args.id, args.group, args.name, ratios, args.ratio_of, values, unit,
        args.target, args.on, args.order, load, args.note, args.build)


if __name__ == "__main__":
    main()
