// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/packet_motion.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "data/app_context.h"
#include "platform/framework/env.h"
#include "view/test_table.h"

namespace {

// Drives the packet step first as a plain function, then on a node table. The two StepTowards
// tests feed each returned position back in as the next one, so a trip is replayed tick by tick:
// one compares it with listed positions, the other counts the ticks until the origin comes back.
// The last test steps a table of its own and checks the moved slots, the program's untouched table
// and two calls with an index past the end.
TEST(StepTowards, FollowsTheHopTable) {
  struct Row {
    const char* name;
    Position origin, target;
    std::vector<Position> ticks;  // the packet after each tick, starting at the origin
    // Set only where the packet does not begin at the origin: the row that starts at x 55 on a hop
    // along x 50 keeps its 55 on the tick that puts y back to 100.
    std::optional<Position> start = std::nullopt;
  } rows[] = {
      {"horizontal 100 to the right: eight steps, origin on the ninth",
       {0, 0},
       {100, 0},
       {{12, 0}, {24, 0}, {36, 0}, {48, 0}, {60, 0}, {72, 0}, {84, 0}, {96, 0}, {0, 0}}},
      {"horizontal to the left", {100, 50}, {70, 50}, {{88, 50}, {76, 50}, {100, 50}}},
      {"45 degrees (m = 1, middle row)", {0, 0}, {36, 36}, {{12, 12}, {24, 24}, {0, 0}}},
      {"m = -1 to the right (middle row)", {0, 36}, {36, 0}, {{12, 24}, {24, 12}, {0, 36}}},
      {"m = 1 to the left (middle row)", {36, 36}, {0, 0}, {{24, 24}, {12, 12}, {36, 36}}},
      {"m = -1 to the left (middle row)", {36, 0}, {0, 36}, {{24, 12}, {12, 24}, {36, 0}}},
      {"shallow, 12 along x", {0, 0}, {48, 24}, {{12, 6}, {24, 12}, {36, 18}, {0, 0}}},
      {"steep down-right: 12 in y, arrives on x", {0, 0}, {9, 36}, {{3, 12}, {6, 24}, {0, 0}}},
      {"steep up-right", {0, 36}, {9, 0}, {{3, 24}, {6, 12}, {0, 36}}},
      {"steep up-left", {9, 36}, {0, 0}, {{6, 24}, {3, 12}, {9, 36}}},
      {"steep down-left", {9, 0}, {0, 36}, {{6, 12}, {3, 24}, {9, 0}}},
      {"vertical down", {5, 0}, {5, 30}, {{5, 12}, {5, 24}, {5, 0}}},
      {"vertical up resets only y",
       {50, 100},
       {50, 70},
       {{55, 88}, {55, 76}, {55, 100}},
       Position{55, 100}},
      {"hop to itself never moves", {40, 40}, {40, 40}, {{40, 40}, {40, 40}, {40, 40}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Position p = row.start.value_or(row.origin);
    for (size_t i = 0; i < row.ticks.size(); ++i) {
      p = StepTowards(row.origin, row.target, p);
      EXPECT_EQ(p.x, row.ticks[i].x) << "tick " << i + 1;
      EXPECT_EQ(p.y, row.ticks[i].y) << "tick " << i + 1;
    }
  }
}

TEST(StepTowards, ReturnsOnTheTickThatWouldReachOrPass) {
  // ceil(D / 12) ticks per trip along the longer axis, never drawn at or past the target.
  for (int d : {1, 11, 12, 13, 24, 25, 100, 683}) {
    SCOPED_TRACE(d);
    // d / 3 is an integer division and never more than d, so x stays the longer axis: d = 100 puts
    // the target at (120, 48).
    const Position origin{20, 15}, target{20.0 + d, 15.0 + d / 3};
    Position p = origin;
    int ticks = 0;
    // The packet starts on the origin, so the test for being back there can only come after the
    // first tick.
    do {
      p = StepTowards(origin, target, p);
      ++ticks;
      if (!(p == origin)) {
        ASSERT_LT(p.x, target.x);
      }
    } while (!(p == origin) && ticks < 1000);
    // Integer form of the rounded-up quotient: d = 25 gives 36 / 12 = 3 ticks (12, 24, back),
    // while d = 12 gives 23 / 12 = 1, since the first step would already reach the target.
    EXPECT_EQ(ticks, (d + 11) / 12);
  }
}

// The motion works on the table it is given; the program's own table stays as it was.
TEST(StepAllPackets, MovesThePacketsOfTheTableItIsGiven) {
  platform::RecordingEnv env;
  const auto program = std::make_unique<AppContext>(env);
  const NodeRecord(&g_nodes)[kNodeTableSize] = program->g_nodes;
  view_testing::Table table;
  table[1].x = 0, table[1].y = 0;
  table[2].x = 100, table[2].y = 0;
  table[1].nextHop[0] = 2;
  table[2].nextHop[1] = 1;
  // No reset pass runs here, so the packet of node 2 is put at its node's x by hand; the one of
  // node 1 already stands at 0.
  table[2].packetX[1] = 100;
  const NodeRecord before = g_nodes[1];
  StepAllPackets(table.span(), 2, 1);
  EXPECT_EQ(table[1].packetX[0], 12);
  EXPECT_EQ(table[2].packetX[1], 88);
  EXPECT_EQ(g_nodes[1].packetX[0], before.packetX[0]);
  StepPacket(table.span(), kNodeTableSize, 0, 1);  // outside the table: nothing moves
  StepPacket(table.span(), 1, kSlotCount, 2);
  EXPECT_EQ(table[1].packetX[0], 12);
}

}  // namespace
