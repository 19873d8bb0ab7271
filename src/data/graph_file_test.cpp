// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/graph_file.h"

#include <gtest/gtest.h>

#include "data/table_bounds.h"
#include "formats/test_files.h"

namespace data {
namespace {

using formats::TextFile;

// Checks the graph line parser on single lines, then the file reader on small files written to a
// temporary folder, and last the table bounds the consumers filter with. The reader and FitsTable
// meet in one test: the reader hands over lines that fit no table, and FitsTable tells them apart
// by node and ordinal. Expected values such as 0.5 and 1.25 are exact in binary, so they are
// compared with plain equality.
TEST(ParseGraphLine, TakesNodesAndValueByColumn) {
  struct Row {
    const char* name;
    const char* line;
    int a, b;
    double value;
  } rows[] = {
      {"B right-aligned in 6-12", "0001        2  0.5", 1, 2, 0.5},
      {"B left-aligned at 6", "0001  2        0.5", 1, 2, 0.5},
      {"A right-aligned with blanks", "   7  0000003  1.25", 7, 3, 1.25},
      {"seven-digit B", "0001  1234567  2", 1, 1234567, 2.0},
      {"value with blanks before", "0004  5          3.5", 4, 5, 3.5},
      {"value missing", "0004  5", 4, 5, 0.0},
      {"short line", "12", 12, 0, 0.0},
      {"empty line", "", 0, 0, 0.0},
      {"words", "False", 0, 0, 0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Ordinal 5 differs from the default 0, so the check below fails if the argument is dropped.
    const GraphLink link = ParseGraphLine(row.line, 5);
    EXPECT_EQ(link.ordinal, 5);
    EXPECT_EQ(link.nodeA, row.a);
    EXPECT_EQ(link.nodeB, row.b);
    EXPECT_EQ(link.value, row.value);
  }
}

TEST(ReadGraphLinks, NumbersEveryLineAndReadsLineEndsAlike) {
  formats::testing::TempDir dir;
  struct Row {
    const char* name;
    const char* bytes;
    size_t count;
  } rows[] = {
      {"CR LF", "0001        2  0.5\r\n0002        3  1.5\r\n", 2},
      {"LF", "0001        2  0.5\n0002        3  1.5\n", 2},
      {"no line end after the last line", "0001        2  0.5\n0002        3  1.5", 2},
      {"trailing empty line adds an empty link", "0001        2  0.5\r\n0002        3  1.5\r\n\r\n",
       3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Rows share one folder and file name, so the file is written anew before each read.
    TextFile file(dir.Write("graph.dat", row.bytes), TextFile::Mode::Read);
    const std::vector<GraphLink> links = ReadGraphLinks(file);
    // Stops the test on a wrong size, because the lines below index into the vector.
    ASSERT_EQ(links.size(), row.count);
    EXPECT_EQ(links[0].ordinal, 0);
    EXPECT_EQ(links[0].nodeA, 1);
    EXPECT_EQ(links[0].nodeB, 2);
    EXPECT_EQ(links[0].value, 0.5);
    EXPECT_EQ(links[1].ordinal, 1);
    EXPECT_EQ(links[1].nodeA, 2);
    EXPECT_EQ(links[1].nodeB, 3);
    EXPECT_EQ(links[1].value, 1.5);
    // Just the last row has a third line; it is empty, yet takes ordinal 2 and reads as zeros.
    if (row.count == 3) {
      EXPECT_EQ(links[2].ordinal, 2);
      EXPECT_EQ(links[2].nodeA, 0);
      EXPECT_EQ(links[2].value, 0.0);
    }
  }
}

TEST(ReadGraphLinks, EmptyFileHasNoLinks) {
  formats::testing::TempDir dir;
  TextFile file(dir.Write("graph.dat", ""), TextFile::Mode::Read);
  EXPECT_TRUE(ReadGraphLinks(file).empty());
}

// Lines that do not fit the tables are returned anyway, with the ordinal they hold in the file,
// so that the lines after them keep theirs.
TEST(ReadGraphLinks, KeepsOrdinalsPastLinesThatDoNotFit) {
  formats::testing::TempDir dir;
  std::string bytes = "0100        2  0.5\n";  // node 100: no record for it
  // Starts at 1 because the node 100 line already holds ordinal 0; the 101 lines added here make
  // 102, with ordinals 0 to 101.
  for (int i = 1; i < 102; ++i) bytes += "0001        2  0.5\n";
  TextFile file(dir.Write("graph.dat", bytes), TextFile::Mode::Read);
  const std::vector<GraphLink> links = ReadGraphLinks(file);
  ASSERT_EQ(links.size(), 102u);
  // Fails on the node alone: 100 is one past the last record, while ordinal 0 is in range.
  EXPECT_FALSE(FitsTable(links[0].nodeA, links[0].ordinal));
  EXPECT_EQ(links[1].ordinal, 1);
  EXPECT_TRUE(FitsTable(links[1].nodeA, links[1].ordinal));
  EXPECT_TRUE(FitsTable(links[99].nodeA, links[99].ordinal));
  // Fails on the ordinal alone: node 1 has a record, but slot 100 is one past the last slot, 99.
  EXPECT_FALSE(FitsTable(links[100].nodeA, links[100].ordinal));
}

TEST(FitsTable, BoundsNodesAndOrdinals) {
  struct Row {
    const char* name;
    int node, ordinal;
    bool fits;
  } rows[] = {
      {"record 0, first slot", 0, 0, true}, {"last record, last slot", 99, 99, true},
      {"node 100", 100, 0, false},          {"negative node", -1, 0, false},
      {"line 101", 1, 100, false},          {"negative ordinal", 1, -1, false},
  };
  // The failing rows break one bound at a time, so a missing check shows up in its own row.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FitsTable(row.node, row.ordinal), row.fits);
  }
}

}  // namespace
}  // namespace data
