// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/condition_line.h"

#include <gtest/gtest.h>

#include "formats/test_files.h"

namespace data {
namespace {

using formats::TextFile;

// Both sides of the width are covered: shorter texts gain zeros, "9999" passes unchanged, and
// longer ones lose their leading digits, so that "10000" comes out as "0000", the same as an empty
// text.
TEST(PadCount, KeepsTheLastFourCharacters) {
  struct Row {
    const char* text;
    const char* expected;
  } rows[] = {
      {"", "0000"},     {"0", "0000"},     {"3", "0003"},     {"10", "0010"},      {"100", "0100"},
      {"9999", "9999"}, {"10000", "0000"}, {"12345", "2345"}, {"1234567", "4567"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(PadCount(row.text), row.expected);
  }
}

// Fifteen is 4 + 1 + 4 for the counts and the blank between them, then three codes of a blank and
// a digit each. The last row shows that counts above 9999 keep this length by losing digits.
TEST(FormatConditionLine, BuildsFifteenCharacters) {
  struct Row {
    const char* name;
    const char* nodes;
    const char* links;
    int op, range, objective;
    const char* expected;
  } rows[] = {
      {"dialog defaults", "10", "15", 1, 1, 2, "0010 0015 1 1 2"},
      {"3 nodes 100 links, loss degree 0 to infinity minimised", "3", "100", 4, 3, 2,
       "0003 0100 4 3 2"},
      {"slider minimums", "3", "3", 2, 2, 1, "0003 0003 2 2 1"},
      {"slider maximums", "50", "100", 3, 1, 1, "0050 0100 3 1 1"},
      {"empty data file", "0", "0", 1, 3, 2, "0000 0000 1 3 2"},
      {"counts above 9999", "12345", "99999", 1, 3, 1, "2345 9999 1 3 1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string line =
        FormatConditionLine(row.nodes, row.links, row.op, row.range, row.objective);
    EXPECT_EQ(line, row.expected);
    EXPECT_EQ(line.size(), 15u);
  }
}

// The expected values follow the declaration order of ConditionFields: five texts, then their five
// numbers. In the short line "0010 00" the link count still gets the two characters that are
// there, while the code texts past the end are empty and read as 0.
TEST(ParseConditionLine, TakesTextsAndNumbers) {
  struct Row {
    const char* name;
    const char* line;
    ConditionFields expected;
  } rows[] = {
      {"3 nodes 100 links", "0003 0100 4 3 2", {"0003", "0100", " 4", " 3", " 2", 3, 100, 4, 3, 2}},
      {"defaults", "0010 0015 1 1 2", {"0010", "0015", " 1", " 1", " 2", 10, 15, 1, 1, 2}},
      {"unknown operator code kept as text",
       "0010 0015 7 1 2",
       {"0010", "0015", " 7", " 1", " 2", 10, 15, 7, 1, 2}},
      {"short line", "0010 00", {"0010", "00", "", "", "", 10, 0, 0, 0, 0}},
      {"empty line", "", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // An unknown code such as 7 is passed on as it stands; the parser does not check the codes
    // against a range.
    const ConditionFields f = ParseConditionLine(row.line);
    EXPECT_EQ(f.nodeCountText, row.expected.nodeCountText);
    EXPECT_EQ(f.linkCountText, row.expected.linkCountText);
    EXPECT_EQ(f.operatorText, row.expected.operatorText);
    EXPECT_EQ(f.rangeText, row.expected.rangeText);
    EXPECT_EQ(f.objectiveText, row.expected.objectiveText);
    EXPECT_EQ(f.nodeCount, row.expected.nodeCount);
    EXPECT_EQ(f.linkCount, row.expected.linkCount);
    EXPECT_EQ(f.operatorCode, row.expected.operatorCode);
    EXPECT_EQ(f.rangeCode, row.expected.rangeCode);
    EXPECT_EQ(f.objectiveCode, row.expected.objectiveCode);
  }
}

TEST(ConditionFile, WritesExactlyTheLineAndReadsItBack) {
  formats::testing::TempDir dir;
  // The old content is longer than the new line, so writing over it in place would leave a tail
  // that the comparison below would show.
  const std::string name = dir.Write(kConditionFile, "an older and much longer content\r\n");
  ASSERT_TRUE(WriteConditionFile(name, FormatConditionLine("3", "100", 4, 3, 2)));
  EXPECT_EQ(dir.Read(kConditionFile), "0003 0100 4 3 2");  // truncated, no line end

  // The file has no line end, so this also shows that an unfinished last line is still delivered
  // to the parser.
  TextFile file(name, TextFile::Mode::Read);
  const ConditionFields f = ReadConditionFile(file);
  EXPECT_EQ(f.nodeCount, 3);
  EXPECT_EQ(f.linkCount, 100);
  EXPECT_EQ(f.operatorCode, 4);
  EXPECT_EQ(f.rangeCode, 3);
  EXPECT_EQ(f.objectiveCode, 2);
}

// A line end closes a line and does not open another: the first row ends in one and still gives 3
// nodes. Only the second "\n" of the next row makes an empty line, whose empty fields then replace
// the 10 nodes read before.
TEST(ConditionFile, LastLineReadWinsAndEmptyFileGivesNothing) {
  formats::testing::TempDir dir;
  struct Row {
    const char* name;
    const char* bytes;
    int nodeCount;
    const char* operatorText;
  } rows[] = {
      {"last of two lines", "0010 0015 1 1 2\r\n0003 0100 4 3 2\r\n", 3, " 4"},
      {"trailing empty line wins", "0010 0015 1 1 2\n\n", 0, ""},
      {"empty file", "", 0, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TextFile file(dir.Write("c.dat", row.bytes), TextFile::Mode::Read);
    const ConditionFields f = ReadConditionFile(file);
    EXPECT_EQ(f.nodeCount, row.nodeCount);
    EXPECT_EQ(f.operatorText, row.operatorText);
  }
}

// The folder "missing" is never made, so the write has to fail. No `failure` is passed, which also
// covers the null check in the error path.
TEST(ConditionFile, ReportsAFileThatCannotBeCreated) {
  formats::testing::TempDir dir;
  EXPECT_FALSE(WriteConditionFile(dir.Path("missing/condition.dat"), "0010 0015 1 1 2"));
}

}  // namespace
}  // namespace data
