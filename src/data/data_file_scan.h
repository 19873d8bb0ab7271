// SPDX-License-Identifier: GPL-3.0-or-later
// The scan of a user-picked graph file before the solver is started: the largest node number,
// the number of lines and, from the links' values, the range of the problem.
// Every line counts as a link, blank and short ones included (their value reads 0).
#pragma once

#include <string_view>

#include "formats/text_file.h"

namespace data {

// A line's fields as the scan cuts them, which differs from the graph readers' cut.
struct ScanLine {
  int nodeA = 0;       // (0, 4)
  double value = 0.0;  // (14, length)
  int nodeB = 0;       // (6, 8)
};

ScanLine ParseScanLine(std::string_view line);

// Range radio index from the two marks: only below one 0, only one or more 1, both or neither
// (no lines) 2.
int RangeIndexFromMarks(bool belowOne, bool oneOrMore);

struct DataFileScan {
  int largestNode = 0;  // not the number of distinct nodes; never below 0
  int lineCount = 0;
  bool belowOne = false;
  bool oneOrMore = false;

  void Add(const ScanLine& line);
  int RangeIndex() const { return RangeIndexFromMarks(belowOne, oneOrMore); }
};

DataFileScan ScanDataFile(formats::TextFile& file);

}  // namespace data
