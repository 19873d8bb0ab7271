// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/experiment/node_move.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace experiment {
namespace {

// Three nodes in a row, a packet from 1 to 2 under way (slot 0), one from 2 to 3 (slot 1) and
// one from 3 to 1 (slot 2).
struct Table {
  std::unique_ptr<NodeRecord[]> records{new NodeRecord[kNodeTableSize]{}};
  NodeTable table{records.get(), kNodeTableSize};
  Table() {
    for (int n = 1; n <= 3; ++n) {
      table[n].x = 100.0 * n;
      table[n].y = 50;
    }
    table[1].nextHop[0] = 2;
    table[2].nextHop[1] = 3;
    table[3].nextHop[2] = 1;
    for (int n = 1; n <= 3; ++n)
      for (int s = 0; s <= 3; ++s) {
        table[n].packetX[s] = table[n].prevX[s] = table[n].x + 24;
        table[n].packetY[s] = table[n].prevY[s] = 50;
      }
  }
};

TEST(NodeMove, PacketsOfTheMovedNodeAndTowardsItStartAgainTheOthersGoOn) {
  Table t;
  MoveNode(t.table, 3, 3, 2, 150, 300);
  EXPECT_EQ(t.table[2].x, 150);
  EXPECT_EQ(t.table[2].y, 300);
  struct Expect {
    int node, slot;
    double x, y;
  };
  const Expect expected[] = {
      {1, 0, 100, 50},   // towards node 2: back at its origin
      {2, 1, 150, 300},  // from node 2: at its new place
      {2, 3, 150, 300},  // an empty slot of node 2 follows it as placement would
      {3, 2, 324, 50},   // 3 to 1 does not touch node 2: under way still
  };
  for (const Expect& e : expected) {
    SCOPED_TRACE(testing::Message() << "node " << e.node << " slot " << e.slot);
    EXPECT_EQ(t.table[e.node].packetX[e.slot], e.x);
    EXPECT_EQ(t.table[e.node].prevX[e.slot], e.x);
    EXPECT_EQ(t.table[e.node].packetY[e.slot], e.y);
    EXPECT_EQ(t.table[e.node].prevY[e.slot], e.y);
  }
}

TEST(NodeMove, NodesOutsideTheLayoutAndCoordinatesOutsideTheSurfaceAreHeldBack) {
  Table t;
  for (int node : {0, 4, -1, 100}) MoveNode(t.table, 3, 3, node, 1, 1);
  EXPECT_EQ(PlacedPositions(t.table, 3),
            (std::vector<NodePlace>{{1, 100, 50}, {2, 200, 50}, {3, 300, 50}}));
  MoveNode(t.table, 3, 3, 1, -40, 1 << 30);
  EXPECT_EQ(t.table[1].x, 0);
  EXPECT_EQ(t.table[1].y, kCoordinateLimit);
  const std::pair<double, int> whole[] = {
      {12.9, 12},
      {-0.5, 0},
      {1e300, kCoordinateLimit},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {std::numeric_limits<double>::infinity(), kCoordinateLimit},
  };
  for (const auto& [v, w] : whole) EXPECT_EQ(WholeCoordinate(v), w) << v;
}

TEST(NodeMove, ASavedLayoutGivesPlacementThePositionsOfExactlyItsNodes) {
  const std::vector<NodePlace> three{{1, 10, 20}, {2, 0, 32767}, {3, 30, 40}};
  EXPECT_EQ(LayoutPositions(three, 3), (std::vector<NodePosition>{{10, 20}, {0, 32767}, {30, 40}}));
  EXPECT_TRUE(LayoutPositions(three, 2).empty());
  EXPECT_TRUE(LayoutPositions(three, 4).empty());
  EXPECT_TRUE(LayoutPositions({{1, 10, 20}, {3, 30, 40}}, 2).empty());
}

}  // namespace
}  // namespace experiment
