// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/table_passes.h"

#include <gtest/gtest.h>

#include <vector>

#include "view/test_table.h"

namespace {

using view_testing::Table;

data::GraphLink Link(int ordinal, int a, int b, double value) { return {ordinal, a, b, value}; }
data::RouteLine Route(int ordinal, int node, int nextHop) { return {ordinal, node, nextHop, 0.0}; }

TEST(PassBounds, StopAtTheEndOfTheTable) {
  EXPECT_EQ(LastNode(10), 10);
  EXPECT_EQ(LastNode(150), 99);
  EXPECT_EQ(LastNode(-3), 0);
  EXPECT_EQ(LastSlot(15), 15);
  EXPECT_EQ(LastSlot(100), 100);
  EXPECT_EQ(LastSlot(500), 100);
  // One below the first slot, so a loop from 0 to the last slot does not run at all. For nodes 0
  // does the same, as they begin at 1.
  EXPECT_EQ(LastSlot(-3), -1);
}

TEST(PassBounds, UsedSlotsAreVisitedInOrderUpToTheLastSlot) {
  // Set entries on both sides of the eight-entry groups, negative ones among them.
  int row[kSlotCount] = {};
  const std::vector<int> used = {0, 7, 8, 15, 63, 95, 96, 99, 100};
  // Every listed slot gets a non-zero value, s + 1 so that slot 0 counts as used too, and slot 8 a
  // negative one.
  for (int s : used) row[s] = s == 8 ? -4 : s + 1;
  // The limits fall before, on and after the borders of the groups: with last slot 8 the visit
  // must give 0, 7 and 8, with 6 only slot 0.
  for (int lastSlot : {-1, 0, 6, 7, 8, 9, 95, 96, 99, 100}) {
    std::vector<int> visited, expected;
    ForEachUsedSlot(row, lastSlot, [&](int s) { visited.push_back(s); });
    for (int s : used)
      if (s <= lastSlot) expected.push_back(s);
    EXPECT_EQ(visited, expected) << "last slot " << lastSlot;
  }
}

TEST(LoadLinks, LineOrdinalIsTheSlotOfTheFirstNode) {
  Table t;
  LoadLinks(t.span(),
            {Link(0, 3, 5, 0.25), Link(1, 3, 7, 1.5), Link(2, 5, 3, 2.0), Link(3, 0, 4, 9.0)});
  EXPECT_EQ(t[3].linkTo[0], 5);
  EXPECT_FLOAT_EQ(t[3].linkValue[0], 0.25f);
  EXPECT_EQ(t[3].linkTo[1], 7);  // a second line of node 3 takes its own slot
  EXPECT_EQ(t[3].linkTo[2], 0);
  EXPECT_EQ(t[5].linkTo[2], 3);
  EXPECT_EQ(t[0].linkTo[3], 4);  // a blank first field lands in record 0
  for (int s = 0; s < kSlotCount; ++s) EXPECT_EQ(t[7].linkTo[s], 0) << "only column B: no slots";
}

TEST(LoadLinks, SkipsLinesOutsideTheTable) {
  Table t;
  LoadLinks(t.span(), {Link(0, 150, 2, 1), Link(1, 2, 150, 1), Link(2, -1, 2, 1), Link(3, 2, 3, 1),
                       Link(99, 4, 5, 1), Link(100, 4, 6, 1), Link(250, 4, 7, 1)});
  EXPECT_EQ(t[2].linkTo[1], 0) << "far node outside the table";
  EXPECT_EQ(t[2].linkTo[3], 3) << "the ordinals after a skipped line still count";
  EXPECT_EQ(t[4].linkTo[99], 5);
  EXPECT_EQ(t[4].linkTo[100], 0) << "the 101st line is skipped";
}

TEST(LoadNextHops, LineOrdinalIsTheSlotOfTheLinesNode) {
  Table t;
  LoadNextHops(t.span(), {Route(0, 5, 2), Route(1, 5, 3), Route(2, 2, 0), Route(3, 120, 1),
                          Route(4, 6, 120), Route(5, 6, 1), Route(100, 6, 2)});
  EXPECT_EQ(t[5].nextHop[0], 2);
  EXPECT_EQ(t[5].nextHop[1], 3);  // two packets for node 5
  EXPECT_EQ(t[2].nextHop[2], 0);
  EXPECT_EQ(t[6].nextHop[4], 0) << "next hop outside the table";
  EXPECT_EQ(t[6].nextHop[5], 1);
  EXPECT_EQ(t[6].nextHop[100], 0) << "the 101st line is skipped";
}

TEST(TablePasses, ClearAndResetVisitNodesOneToNAndSlotsZeroToL) {
  Table t;
  // Markers go into every record, record 0 included, so a write outside the asked range shows as a
  // lost 7 or 9.
  for (int n = 0; n < kNodeTableSize; ++n) {
    t[n].x = 100 + n;
    t[n].y = 200 + n;
    for (int s = 0; s < kSlotCount; ++s) {
      t[n].linkTo[s] = t[n].nextHop[s] = 9;
      t[n].packetX[s] = t[n].prevY[s] = 7;
    }
  }
  ResetPackets(t.span(), 3, 4);
  // Node 3 has x = 100 + 3, and slot 4 is the last one asked for.
  EXPECT_EQ(t[3].packetX[4], 103);
  EXPECT_EQ(t[3].prevY[4], 203);
  EXPECT_EQ(t[3].packetX[5], 7) << "slot L + 1 untouched";
  EXPECT_EQ(t[4].packetX[0], 7) << "node N + 1 untouched";
  EXPECT_EQ(t[0].packetX[0], 7) << "record 0 is never visited";

  ClearNextHops(t.span(), 3, 4);
  EXPECT_EQ(t[1].nextHop[4], 0);
  // The links share their slot numbers with the next hops, and this pass must leave them alone.
  EXPECT_EQ(t[1].linkTo[4], 9);
  EXPECT_EQ(t[1].nextHop[5], 9);

  ClearRecords(t.span(), 2, 4);
  EXPECT_EQ(t[2].x, 0);
  EXPECT_EQ(t[2].linkTo[4], 0);
  EXPECT_EQ(t[2].packetX[4], 0);
  EXPECT_EQ(t[2].linkTo[5], 9);
  EXPECT_EQ(t[3].x, 103);

  // Counts larger than the table reach its last node and slot and no further.
  ClearRecords(t.span(), 500, 500);
  EXPECT_EQ(t[99].linkTo[100], 0);
  EXPECT_EQ(t[99].x, 0);
  // Even counts of 500 start at node 1, so the marker in record 0 survives.
  EXPECT_EQ(t[0].linkTo[100], 9);
}

}  // namespace
