// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/route_file.h"

#include <gtest/gtest.h>

#include "formats/test_files.h"

namespace data {
namespace {

using formats::TextFile;

// Checks how solver output is read: the verdict by exact comparison, first on plain text and then
// through a file, and the route lines by column, singly and as whole files. The file tests write
// their bytes to a temporary folder and open them again. Together they pin down that a verdict
// line is not special to the route reader, which skips it only when told to.
TEST(ClassifyVerdict, ComparesTheWholeLineExactly) {
  struct Row {
    const char* line;
    RouteVerdict expected;
  } rows[] = {
      {"False", RouteVerdict::NoSolution},
      {"node & path error", RouteVerdict::NodePathError},
      {"False ", RouteVerdict::None},
      {" False", RouteVerdict::None},
      {"false", RouteVerdict::None},
      {"FALSE", RouteVerdict::None},
      {"Falsey", RouteVerdict::None},
      {"node & path error ", RouteVerdict::None},
      {"Node & path error", RouteVerdict::None},
      {"", RouteVerdict::None},
      {"0002        1  0.5", RouteVerdict::None},
  };
  for (const Row& row : rows) {
    // The quotes make leading and trailing blanks visible, which is all that sets some rows apart
    // from a verdict.
    SCOPED_TRACE(std::string("\"") + row.line + "\"");
    EXPECT_EQ(ClassifyVerdict(row.line), row.expected);
  }
}

TEST(ReadVerdict, ReadsTheFirstLineOnly) {
  formats::testing::TempDir dir;
  struct Row {
    const char* name;
    const char* bytes;
    RouteVerdict expected;
  } rows[] = {
      {"False with CR LF", "False\r\n0002        1  0.5\r\n", RouteVerdict::NoSolution},
      {"False with LF", "False\n", RouteVerdict::NoSolution},
      {"False without line end", "False", RouteVerdict::NoSolution},
      {"node & path error", "node & path error\r\n", RouteVerdict::NodePathError},
      {"False and a blank", "False \r\n", RouteVerdict::None},
      {"verdict on the second line", "0002        1  0.5\r\nFalse\r\n", RouteVerdict::None},
      {"empty file", "", RouteVerdict::None},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The file is reopened for each row, so reading starts at the first line; a verdict on the
    // second line must therefore go unnoticed.
    TextFile file(dir.Write("route.dat", row.bytes), TextFile::Mode::Read);
    EXPECT_EQ(ReadVerdict(file), row.expected);
  }
}

// The first two rows differ just in where the 5 stands within columns 6-12 and must give the same
// node. The verdict words hold no digits, so each of their fields reads 0 instead of failing.
TEST(ParseRouteLine, TakesNodeNextHopAndValue) {
  struct Row {
    const char* name;
    const char* line;
    int node, nextHop;
    double value;
  } rows[] = {
      {"node right-aligned", "0003        5  1.5", 5, 3, 1.5},
      {"node left-aligned", "0003  5        1.5", 5, 3, 1.5},
      {"no next hop", "0000        5  1.5", 5, 0, 1.5},
      {"verdict word", "False", 0, 0, 0.0},
      {"False and a blank", "False ", 0, 0, 0.0},
      {"empty", "", 0, 0, 0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const RouteLine route = ParseRouteLine(row.line);
    EXPECT_EQ(route.node, row.node);
    EXPECT_EQ(route.nextHop, row.nextHop);
    EXPECT_EQ(route.value, row.value);
  }
}

TEST(ReadRouteLines, SkippedFirstLineTakesNoOrdinal) {
  formats::testing::TempDir dir;
  // One file serves both blocks; each opens it afresh, since a read uses up the lines.
  const std::string name =
      dir.Write("route.dat", "False\r\n0002        1  0.5\r\n0003        5  1.5\r\n");
  {
    TextFile file(name, TextFile::Mode::Read);
    const std::vector<RouteLine> routes = ReadRouteLines(file, true);
    ASSERT_EQ(routes.size(), 2u);
    // The line after the verdict takes ordinal 0, so a consumer that uses ordinals as slots starts
    // at slot 0.
    EXPECT_EQ(routes[0].ordinal, 0);
    EXPECT_EQ(routes[0].node, 1);
    EXPECT_EQ(routes[0].nextHop, 2);
    EXPECT_EQ(routes[1].ordinal, 1);
    EXPECT_EQ(routes[1].node, 5);
    EXPECT_EQ(routes[1].nextHop, 3);
  }
  {
    TextFile file(name, TextFile::Mode::Read);
    const std::vector<RouteLine> routes = ReadRouteLines(file, false);
    ASSERT_EQ(routes.size(), 3u);
    EXPECT_EQ(routes[0].node, 0);  // the verdict read as a route line lands in record 0
    // The same line as routes[0] above, now one ordinal later because the verdict line was
    // counted.
    EXPECT_EQ(routes[1].ordinal, 1);
    EXPECT_EQ(routes[1].node, 1);
  }
}

TEST(ReadRouteLines, EmptyFileHasNoLines) {
  formats::testing::TempDir dir;
  // With skipping on, the read of the first line already meets the end of the file, and the result
  // must still be an empty list.
  for (bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "skipping the first line" : "reading all lines");
    TextFile file(dir.Write("route.dat", ""), TextFile::Mode::Read);
    EXPECT_TRUE(ReadRouteLines(file, skip).empty());
  }
}

// Repeated nodes are neither merged nor replaced: node 5 comes back twice, with next hops 4 and 6
// in file order. The last line has no line end and must still be read in full.
TEST(ReadRouteLines, SameNodeOnSeveralLines) {
  formats::testing::TempDir dir;
  TextFile file(dir.Write("path.dat", "0004        5  1\n0006        5  2"), TextFile::Mode::Read);
  const std::vector<RouteLine> routes = ReadRouteLines(file, false);
  ASSERT_EQ(routes.size(), 2u);
  EXPECT_EQ(routes[0].node, 5);
  EXPECT_EQ(routes[0].nextHop, 4);
  EXPECT_EQ(routes[1].node, 5);
  EXPECT_EQ(routes[1].nextHop, 6);
  EXPECT_EQ(routes[1].value, 2.0);
}

}  // namespace
}  // namespace data
