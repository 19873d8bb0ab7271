#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The bench table's own logic: spreads, per-repetition ratios, targets and marks, reading the
rows folder, and the table naming every expected row that no run wrote."""
import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import benchrows  # noqa: E402
import table  # noqa: E402


def row(**fields):
    base = {"id": "x", "group": "tick", "name": "x", "ratios": [], "values": [], "unit": "",
            "target": None, "target_on": None}
    base.update(fields)
    return base


class Ratios(unittest.TestCase):
    def test_spread_and_pairs(self):
        self.assertEqual(benchrows.spread([3, 1, 2, 10]), (1, 2.5, 10))
        self.assertEqual(benchrows.paired_ratios([2, 9], [1, 3]), [2.0, 3.0])
        with self.assertRaises(ValueError):  # a repetition lost on one side is not paired away
            benchrows.paired_ratios([1, 2, 3], [1, 2])

    def test_from_rotate_pairs_each_repetition(self):
        result = {"commands": {
            "qos": {"times_ms": [10, 40, 20], "peaks_mb": [4, 4, 4]},
            "floor": {"times_ms": [5, 10, 20], "peaks_mb": [2, 1, 2]}}}
        self.assertEqual(benchrows.from_rotate(result, "qos", "floor")[0], [2.0, 4.0, 1.0])
        ratios, values, unit = benchrows.from_rotate(result, "qos", "floor", "bytes-per-link",
                                                     links=2**20, ratio="peak")
        self.assertEqual((ratios, values, unit), ([2.0, 4.0, 2.0], [4.0, 4.0, 4.0], "B/link"))


class Targets(unittest.TestCase):
    def test_marks(self):
        cases = [  # (ratios, values, target, on, mark): the median decides, not the best run
            ([0.5, 0.9, 0.9], [], "<= 0.8", "ratio", "miss"),
            ([0.5, 0.7, 0.9], [], "<= 0.8", "ratio", "pass"),
            ([0.8], [], "<= 0.8", "ratio", "pass"),
            ([0.8], [], "< 0.8", "ratio", "miss"),
            ([5.0, 5.0], [3.9, 4.2, 3.0], "< 4", "value", "pass"),
            ([1.0], [4.0, 4.0], "< 4", "value", "miss"),
            ([11.0, 9.0, 12.0], [], ">= 10", "ratio", "pass"),
            ([1.0], [], None, None, "info"),
            ([], [], "<= 2", "ratio", "info"),  # nothing measured is not a pass
        ]
        for ratios, values, target, on, mark in cases:
            with self.subTest(ratios=ratios, values=values, target=target):
                self.assertEqual(benchrows.verdict(row(ratios=ratios, values=values,
                                                       target=target, target_on=on)), mark)

    def test_bad_targets_are_refused(self):
        for text in ["2.5", "=< 2.5", "<=", "<= x"]:
            with self.subTest(text=text), self.assertRaises(ValueError):
                benchrows.parse_target(text)


class Folder(unittest.TestCase):
    def test_rows_round_trip_and_table(self):
        with tempfile.TemporaryDirectory() as folder:
            os.environ["BENCH_ROWS"] = folder
            try:
                benchrows.add("a.jsonl", "tick/whole-call", "tick", "tick / floor", [1.2, 1.0, 1.6],
                              target="<= 1.5", load=[2.0, 3.0])
                benchrows.add("a.jsonl", "tick/whole-call", "tick", "tick / floor, rerun",
                              [1.7, 1.8, 1.9], target="<= 1.5")
                benchrows.add("b.jsonl", "new/row", "new-group", "a row of a new group", [2.0])
            finally:
                del os.environ["BENCH_ROWS"]
            with open(os.path.join(folder, "b.jsonl"), "a") as f:
                f.write("not json\n" + json.dumps({"no": "id"}) + "\n")
            rows = benchrows.read_rows(folder)
            self.assertEqual(len(rows), 5)
            self.assertEqual([r["group"] for r in rows[3:]], ["unreadable"] * 2)
            lines = table.table_lines(rows)
        text = "\n".join(lines)
        # The last of two rows with one id counts; its spread and mark are printed.
        self.assertIn("tick / floor, rerun", text)
        self.assertNotIn("tick / floor  ", text)
        tick = next(line for line in lines if "rerun" in line)
        self.assertIn("1.70 1.80 1.90", tick)
        self.assertIn("miss", tick)
        # Expected rows no run wrote are named, and unknown groups and bad lines still show.
        self.assertIn("tick/least-work", next(l for l in lines if "tick/least-work" in l))
        self.assertTrue(all("missing" in l for l in lines if l.startswith("judge/")))
        self.assertIn("a row of a new group", text)
        bad = [l for l in lines if "b.jsonl line" in l]
        self.assertEqual(len(bad), 2)
        self.assertTrue(all("unreadable" in l for l in bad))
        expected = sum(len(ids) for _, _, ids in table.GROUPS)
        self.assertEqual(table.summary(rows),
                         "0 pass, 1 miss, 1 info, %d missing, 2 unreadable" % (expected - 1))


if __name__ == "__main__":
    unittest.main()
