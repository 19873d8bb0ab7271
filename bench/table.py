#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The one table at the end of `make bench`: every row the runs wrote into the rows folder
(bench/benchrows.py), grouped, each as the min, median and max of its per-repetition ratio,
the median of its figure where a target is on a figure, the target and whether the median meets
it. A row the table expects but no run wrote is printed as missing, so that a bench that failed
or was skipped cannot pass unseen.

usage: table.py ROWS_DIR   (exit 0 even when rows miss: the table is a report, not a test)"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import benchrows  # noqa: E402

SIZES = ["10x15", "99x300", "99x4851", "141x9870", "1000x9999", "9999x9999"]
HARD_SIZES = SIZES + ["9999x1000000"]

# The groups in the order printed, with the rows each must hold (ids as the runs write them).
GROUPS = [
    ("kernel", "Kernels on the same arcs, in-process (solvers/run; ours / fastest peer)",
     ["kernel/%s/%s/%s" % (p, r, s) for p in ("plus-min", "times-max") for r in ("0-1", "0-inf")
      for s in SIZES] + ["kernel/times-max/hard/%s" % s for s in HARD_SIZES]),
    ("qos-file", "qos FILE, 9999 nodes (solvers/run; floor: file read + our kernel on laid-out arcs)",
     ["qos-file/%s/%s/%s" % (n, c, w) for n in ("1000000", "3000000")
      for c in ("plus-min", "times-max") for w in ("floor", "boost", "bytes")]),
    ("whole", "The whole generated qos run, 9999/9999 (solvers/run; beside /bin/true)",
     ["whole/plus-min", "whole/times-max"]),
    ("startup", "Start-up and memory (shell/run; against the plainest Qt main window)",
     ["startup/window/paint", "startup/window/memory", "startup/script/time",
      "startup/script/memory"]),
    ("idle", "Idle (shell/run)", ["idle/window"]),
    ("tick", "The tick, 99 nodes, 100 packets (view/run; CPU time)",
     ["tick/whole-call", "tick/least-work"]),
    ("figures", "Figures, 99 nodes, 100 links, full trails (view/run)",
     ["figures/repaint-ratio", "figures/repaint-ms", "figures/svg", "figures/pdf"]),
    ("trace", "--trace, 9999 nodes, 10^5 links (solvers/run)",
     ["trace/%s/with" % c for c in ("plus-min-0-1", "times-max-0-1", "times-max-0-inf-cycle")]),
    ("judge", "kestrane-judge against the shell loop of qos and qos --check (judge/run)",
     ["judge/all", "judge/one", "judge/quiet"]),  # judge/quiet-only when some repetition was quiet
]


def number(x):
    if x == 0:
        return "0"
    if abs(x) < 0.01:
        return "%.1e" % x
    if abs(x) < 10:
        return "%.2f" % x
    if abs(x) < 1000:
        return "%.1f" % x
    return "%.0f" % x


def cells(row):
    """The printed cells of one row."""
    ratios = row.get("ratios") or []
    if ratios:
        lo, mid, hi = benchrows.spread(ratios)
        ratio = "%s %s %s" % (number(lo), number(mid), number(hi))
    else:
        ratio = "-"
    values = row.get("values") or []
    figure = ""
    if values:
        median = benchrows.spread(values)[1]
        shown = "%d" % median if float(median).is_integer() else number(median)
        figure = ("%s %s" % (shown, row.get("unit", ""))).strip()
    target = row.get("target") or ""
    if target and row.get("target_on") == "value":
        target = "%s %s" % (target, row.get("unit", ""))
    load = row.get("load") or []
    load_text = "-".join("%.1f" % x for x in load[:2]) if load else ""
    n = len(ratios) or len(values)
    return [row.get("name", row["id"]), ratio, figure, target.strip(), benchrows.verdict(row),
            str(n) if n else "", row.get("order", ""), load_text]


HEAD = ["row", "ratio min med max", "figure", "target", "mark", "n", "order", "load"]


def table_lines(rows):
    """The table's lines: groups in order, the rows of each (expected ones first, missing ones
    named), then any group the list does not know."""
    by_id = {}
    for row in rows:
        by_id[row["id"]] = row  # a row written twice (a rerun) counts once, the last
    lines, seen = [], set()
    body = []
    for group, title, expected in GROUPS:
        body.append(("title", title))
        extra = [r for r in by_id.values() if r.get("group") == group and r["id"] not in expected]
        for rid in expected:
            if rid in by_id:
                body.append(("row", cells(by_id[rid])))
            else:
                body.append(("row", [rid, "-", "", "", "missing", "", "", ""]))
            seen.add(rid)
        for r in extra:
            body.append(("row", cells(r)))
            seen.add(r["id"])
    others = [r for r in by_id.values() if r["id"] not in seen]
    if others:
        body.append(("title", "Other rows"))
        body.extend(("row", cells(r)) for r in others)
    widths = [len(h) for h in HEAD]
    for kind, item in body:
        if kind == "row":
            widths = [max(w, len(c)) for w, c in zip(widths, item)]
    fmt = lambda cs: "  ".join(c.ljust(w) if i in (0, 3, 4, 6) else c.rjust(w)
                               for i, (c, w) in enumerate(zip(cs, widths))).rstrip()
    lines.append(fmt(HEAD))
    lines.append("-" * len(lines[0]))
    for kind, item in body:
        lines.append("== " + item if kind == "title" else fmt(item))
    return lines


def summary(rows):
    marks = {}
    for row in {r["id"]: r for r in rows}.values():
        mark = benchrows.verdict(row)
        marks[mark] = marks.get(mark, 0) + 1
    expected = {rid for _, _, ids in GROUPS for rid in ids}
    missing = len(expected - {r["id"] for r in rows})
    text = "%d pass, %d miss, %d info, %d missing" % (
        marks.get("pass", 0), marks.get("miss", 0), marks.get("info", 0), missing)
    return text + (", %d unreadable" % marks["unreadable"] if "unreadable" in marks else "")


def notes(rows):
    """The rows' notes (how a row was measured, where the table has no room for it)."""
    return ["  %s: %s" % (r.get("name", r["id"]), r["note"])
            for r in {r["id"]: r for r in rows}.values() if r.get("note")]


def main(folder):
    rows = benchrows.read_rows(folder)
    quick = " (quick mode: few repetitions)" if os.environ.get("BENCH_QUICK") else ""
    print()
    print("== The bench table%s: each ratio is min, median and max over the repetitions, each "
          "against its peer or floor in the same repetition; a target is met when the median "
          "meets it" % quick)
    for line in table_lines(rows):
        print(line)
    row_notes = notes(rows)
    if row_notes:
        print("notes:")
    for line in row_notes:
        print(line)
    print(summary(rows))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build-bench/rows")
