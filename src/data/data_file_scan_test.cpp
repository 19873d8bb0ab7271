// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/data_file_scan.h"

#include <gtest/gtest.h>

#include "data/condition_line.h"
#include "formats/test_files.h"

namespace data {
namespace {

using formats::TextFile;

// In the second row node B fills columns 6 to 13, all eight of its width, and the value field
// starts with the blank at column 14. In the third row the value starts right at column 14, so a
// cut one column later would lose its "0".
TEST(ParseScanLine, TakesItsOwnColumns) {
  struct Row {
    const char* name;
    const char* line;
    int a, b;
    double value;
  } rows[] = {
      {"graph layout", "0001        2  0.5", 1, 2, 0.5},
      {"B reaches into column 13", "0001  12345678 3", 1, 12345678, 3.0},
      {"value from column 14", "0001        2 0.25", 1, 2, 0.25},
      {"empty line", "", 0, 0, 0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ScanLine scan = ParseScanLine(row.line);
    EXPECT_EQ(scan.nodeA, row.a);
    EXPECT_EQ(scan.nodeB, row.b);
    // Exact comparison holds here because 0.5, 3.0 and 0.25 have exact binary forms.
    EXPECT_EQ(scan.value, row.value);
  }
}

TEST(RangeIndexFromMarks, MapsTheTwoMarks) {
  EXPECT_EQ(RangeIndexFromMarks(true, false), 0);
  EXPECT_EQ(RangeIndexFromMarks(false, true), 1);
  EXPECT_EQ(RangeIndexFromMarks(true, true), 2);
  EXPECT_EQ(RangeIndexFromMarks(false, false), 2);
}

// The range index needs all the lines to agree: one 2.5 among values below one gives 2, and so
// does an empty line, whose value is 0. Negative node numbers never exceed the starting 0, so the
// largest node stays there.
TEST(ScanDataFile, FindsLargestNodeLinesAndRange) {
  formats::testing::TempDir dir;
  struct Row {
    const char* name;
    const char* bytes;
    int largestNode, lineCount, rangeIndex;
  } rows[] = {
      {"values below one", "0001        7  0.25\r\n0002        3  0.5\r\n0003        1  0.75\r\n",
       7, 3, 0},
      {"one value above one",
       "0001        7  0.25\r\n0002        3  2.5\r\n0003        1  0.75\r\n", 7, 3, 2},
      {"every value one or more", "0001        2  1\r\n0002        3  2.5\r\n", 3, 2, 1},
      {"LF line ends", "0001        2  1\n0002        3  2.5\n", 3, 2, 1},
      {"trailing empty line is a link of value 0", "0001        2  1\r\n0002        3  2.5\r\n\r\n",
       3, 3, 2},
      {"blank line in the middle", "0001        2  1\n\n0002        3  2.5", 3, 3, 2},
      {"largest node in column A", "0009        2  1\n", 9, 1, 1},
      {"largest number, not distinct count", "0001       40  1\n", 40, 1, 1},
      {"negative nodes leave zero", "-005       -3  1\n", 0, 1, 1},
      {"empty file", "", 0, 0, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TextFile file(dir.Write("net.dat", row.bytes), TextFile::Mode::Read);
    const DataFileScan scan = ScanDataFile(file);
    EXPECT_EQ(scan.largestNode, row.largestNode);
    EXPECT_EQ(scan.lineCount, row.lineCount);
    EXPECT_EQ(scan.RangeIndex(), row.rangeIndex);
  }
}

// The scan keeps the full number 1234567; only PadCount shortens it, to "4567". The one link has
// the value 2, which gives range index 1, and the code in the line is one higher, hence the 2
// after the operator.
TEST(ScanDataFile, NodeAboveFourDigitsKeepsItsLastFourInTheConditionLine) {
  formats::testing::TempDir dir;
  TextFile file(dir.Write("net.dat", "0001  1234567  2\r\n"), TextFile::Mode::Read);
  const DataFileScan scan = ScanDataFile(file);
  EXPECT_EQ(scan.largestNode, 1234567);
  EXPECT_EQ(FormatConditionLine(std::to_string(scan.largestNode), std::to_string(scan.lineCount), 1,
                                scan.RangeIndex() + 1, 2),
            "4567 0001 1 2 2");
}

}  // namespace
}  // namespace data
