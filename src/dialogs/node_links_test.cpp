// SPDX-License-Identifier: GPL-3.0-or-later
// The two listings of the node information dialog as functions of the link table: the reverse
// entry rule, the 21-entry window, the single-precision values and the table's bounds.
#include <gtest/gtest.h>

#include <memory>

#include "dialogs/node_links.h"

namespace {

using dialogs::ListingStyle;
using dialogs::NodeLinkTable;

// Each test builds a small problem, runs it through the link table and compares the finished text.
// GraphListing resets the shared fixture table, adds the links in order and returns the
// graph-style listing, while Entry builds the lines expected in it. The route test and the bounds
// test also call the table's functions directly. The table keeps its contents between calls within
// one test, so every new listing has to begin with a reset for its node count.
struct Link {
  int a, b;
  double v;
};

std::string GraphListing(NodeLinkTable& table, int n, int op, int obj,
                         const std::vector<Link>& links) {
  // Several tests call this in a loop on one table; without the reset, the entries of one row
  // would show up in the listing of the next.
  dialogs::ResetNodeLinks(table, n);
  int ordinal = 0;
  for (const Link& l : links) dialogs::AddGraphLink(table, {ordinal++, l.a, l.b, l.v}, op, obj);
  return dialogs::LinkListText(table, n, ListingStyle::GraphFile);
}

// Six decimals are part of the expected text, so the value is passed as a string and not formatted
// here; a float's rounding, as in 100.699997, then stays visible in the test.
std::string Entry(int i, int dest, const char* value) {
  return "   " + std::to_string(i) + "  -->  " + std::to_string(dest) + "  ::  " + value + "\r\n";
}

class NodeLinksTest : public ::testing::Test {
 protected:
  std::unique_ptr<NodeLinkTable> table = std::make_unique<NodeLinkTable>();
};

TEST_F(NodeLinksTest, ThreeNodesTwoLinks) {
  // The graph listing opens with an empty line and closes each node's block with another. Each
  // link appears under both its ends, so node 2 lists 1 from the first link and then 3 from the
  // second.
  const std::string expected = "\r\n" + Entry(1, 2, "0.500000") + "\r\n" + Entry(2, 1, "0.500000") +
                               Entry(2, 3, "1.500000") + "\r\n" + Entry(3, 2, "1.500000") + "\r\n";
  EXPECT_EQ(GraphListing(*table, 3, 1, 2, {{1, 2, 0.5}, {2, 3, 1.5}}), expected);
}

// For × and ÷ the reverse direction is listed only on one side of 1: × maximised below it, ×
// minimised above it, ÷ the other way round. Exactly 1 gives no reverse entry in these four cases.
// Other operators and other objective codes list the reverse whatever the value.
TEST_F(NodeLinksTest, TheReverseEntryFollowsTheProblemClass) {
  struct Row {
    const char* name;
    int op, obj;
    double v;
    bool reverse;
  };
  const Row rows[] = {
      {"× max 0.5", 2, 1, 0.5, true},
      {"× max 1.5", 2, 1, 1.5, false},
      {"× max 1", 2, 1, 1.0, false},
      {"× min 1.5", 2, 2, 1.5, true},
      {"× min 0.5", 2, 2, 0.5, false},
      {"× min 1", 2, 2, 1.0, false},
      {"÷ max 1.5", 4, 1, 1.5, true},
      {"÷ max 0.5", 4, 1, 0.5, false},
      {"÷ max 1", 4, 1, 1.0, false},
      {"÷ min 0.5", 4, 2, 0.5, true},
      {"÷ min 1.5", 4, 2, 1.5, false},
      {"÷ min 1", 4, 2, 1.0, false},
      {"× objective 0", 2, 0, 1.5, true},
      {"÷ objective 7", 4, 7, 0.5, true},
      {"＋ min", 1, 2, 0.5, true},
      {"－ max", 3, 1, 1.5, true},
      {"operator 0 (empty condition.dat)", 0, 0, 0.5, true},
      // Compared as read, before narrowing: this value narrows to exactly 1.
      {"× min just above 1", 2, 2, 1.00000001, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string text = GraphListing(*table, 2, row.op, row.obj, {{1, 2, row.v}});
    // The forward entry must be there in every row, so a missing reverse entry can't come from an
    // empty listing.
    EXPECT_NE(text.find("   1  -->  2  ::  "), std::string::npos);
    EXPECT_EQ(text.find("   2  -->  1  ::  ") != std::string::npos, row.reverse);
  }
}

TEST_F(NodeLinksTest, EdgeCasesOfTheGraphListing) {
  struct Row {
    const char* name;
    int n, op, obj;
    std::vector<Link> links;
    std::string expected;
  };
  // The expected texts show the framing too: node count 2 with nothing to list still gives three
  // line ends, the opening one and one per node. In the row with ends above the node count, 6 to 1
  // is missing under node 1 because × maximised gives no reverse entry for 1.5. In the last row,
  // 150 and -4 have no listing of their own but still appear as destinations.
  const Row rows[] = {
      {"node count 0", 0, 1, 2, {{1, 2, 0.5}}, "\r\n"},
      {"negative node count", -3, 1, 2, {{1, 2, 0.5}}, "\r\n"},
      {"value 0 is listed in neither direction", 2, 1, 2, {{1, 2, 0.0}}, "\r\n\r\n\r\n"},
      {"single precision",
       2,
       1,
       2,
       {{1, 2, 0.1}, {2, 1, 100.7}},
       "\r\n" + Entry(1, 2, "0.100000") + Entry(1, 2, "100.699997") + "\r\n" +
           Entry(2, 1, "0.100000") + Entry(2, 1, "100.699997") + "\r\n"},
      {"an end above the node count is listed from the other end only",
       2,
       2,
       1,
       {{1, 5, 0.5}, {5, 2, 0.5}, {6, 1, 1.5}},
       "\r\n" + Entry(1, 5, "0.500000") + "\r\n" + Entry(2, 5, "0.500000") + "\r\n"},
      {"node 0 and destination 0 are never listed",
       2,
       1,
       2,
       {{0, 1, 0.5}, {2, 0, 0.5}},
       "\r\n\r\n\r\n"},
      {"a link from a node to itself gives two entries",
       1,
       1,
       2,
       {{1, 1, 2.0}},
       "\r\n" + Entry(1, 1, "2.000000") + Entry(1, 1, "2.000000") + "\r\n"},
      {"nodes outside the table are skipped",
       2,
       1,
       2,
       {{150, 1, 0.5}, {-4, 2, 0.5}, {1, 2, 0.5}},
       "\r\n" + Entry(1, 150, "0.500000") + Entry(1, 2, "0.500000") + "\r\n" +
           Entry(2, -4, "0.500000") + Entry(2, 1, "0.500000") + "\r\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(GraphListing(*table, row.n, row.op, row.obj, row.links), row.expected);
  }
}

// An entry without a value takes up a slot although it prints nothing. Node 1 has slot 0 filled
// that way and slots 1 to 20 with destinations 2 to 21, so the window of 21 slots yields 20 lines.
TEST_F(NodeLinksTest, OnlyTheFirst21EntriesAreLookedAt) {
  std::vector<Link> links;
  links.push_back({30, 1, 1.5});  // × max: a reverse entry without value in slot 0 of node 1
  for (int b = 2; b <= 29; ++b) links.push_back({1, b, 0.5});
  const std::string text = GraphListing(*table, 1, 2, 1, links);
  std::string expected = "\r\n";
  for (int b = 2; b <= 21; ++b) expected += Entry(1, b, "0.500000");
  EXPECT_EQ(text, expected + "\r\n");
  // The count goes on past the window: one reverse entry plus 28 forward ones make 29.
  EXPECT_EQ((*table)[1].count, 29);
}

TEST_F(NodeLinksTest, TheTableBoundsHold) {
  // 130 links between the same two nodes offer each of them 130 entries, as + lists both
  // directions; the count stops at 100.
  std::vector<Link> links(130, Link{1, 2, 0.5});
  GraphListing(*table, 150, 1, 2, links);
  EXPECT_EQ((*table)[1].count, 100);
  EXPECT_EQ((*table)[2].count, 100);
  // The listing and the reset stop at node 99 whatever the node count.
  (*table)[99].dest[0] = 1;
  (*table)[99].value[0] = 3.0f;
  (*table)[99].count = 1;
  const std::string text = dialogs::LinkListText(*table, 150, ListingStyle::RouteFile);
  EXPECT_NE(text.find(Entry(99, 1, "3.000000")), std::string::npos);
  // Node 99 was filled by hand above, so an empty listing afterwards shows that the reset reaches
  // the last listed node as well.
  dialogs::ResetNodeLinks(*table, 150);
  EXPECT_EQ(dialogs::LinkListText(*table, 150, ListingStyle::RouteFile), "\r\n");
}

TEST_F(NodeLinksTest, TheRouteListingHasNoEmptyLines) {
  dialogs::ResetNodeLinks(*table, 4);
  // The last three lines have source 0, destination 0 and value 0, and none of them leaves any
  // text. The first three appear under their source node only: a route line gets no reverse entry,
  // so nodes 2 and 4 stay without lines.
  const data::RouteLine lines[] = {{0, 1, 2, 0.5}, {1, 1, 3, 1.25}, {2, 3, 4, 7.0},
                                   {3, 0, 9, 1.0}, {4, 2, 0, 1.0},  {5, 4, 1, 0.0}};
  for (const data::RouteLine& l : lines) dialogs::AddRouteLine(*table, l);
  EXPECT_EQ(dialogs::LinkListText(*table, 4, ListingStyle::RouteFile),
            "\r\n" + Entry(1, 2, "0.500000") + Entry(1, 3, "1.250000") + Entry(3, 4, "7.000000"));
}

}  // namespace
