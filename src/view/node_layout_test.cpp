// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/node_layout.h"

#include <gtest/gtest.h>

namespace {

// Tests the random numbers, the spacing rule and the scatter built on them. The generator starts
// from a fixed state, so each run sees the same sequence: one test can name exact positions, and
// the layouts that the others check do not change from run to run.
TEST(Random15, StartsFromStateOneAndStaysInFifteenBits) {
  // The first numbers of the classic generator with state 1.
  const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
  Random15 random;
  for (int value : expected) EXPECT_EQ(random.Next(), value);
  for (int i = 0; i < 100000; ++i) {
    const int r = random.Next();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, Random15::kMax);
  }
}

TEST(LayoutParamsFor, DivisorsAndSpacingPerMode) {
  // Spacing is an integer quotient: 1500 / 7 gives 214 and 1100 / 99 gives 11.
  struct Row {
    const char* name;
    int mode, nodes;
    LayoutParams expected;
  } rows[] = {
      {"800 x 600, 10 nodes", 0, 10, {48, 70, 110}},
      {"800 x 600, 2 nodes", 0, 2, {48, 70, 550}},
      {"800 x 600, 99 nodes", 0, 99, {48, 70, 11}},
      {"1024 x 768, 10 nodes", 1, 10, {34, 52, 150}},
      {"1024 x 768, 7 nodes (truncated)", 1, 7, {34, 52, 214}},
      {"1024 x 768, 99 nodes", 1, 99, {34, 52, 15}},
      {"unknown mode laid out as 800 x 600", 5, 10, {48, 70, 110}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const LayoutParams p = LayoutParamsFor(row.mode, row.nodes);
    EXPECT_EQ(p.divX, row.expected.divX);
    EXPECT_EQ(p.divY, row.expected.divY);
    EXPECT_EQ(p.spacing, row.expected.spacing);
  }
}

// With a spacing of 10, nodes 9 apart on both axes are too close, while a difference of exactly 10
// on one axis is enough, however near they are on the other.
TEST(TooClose, OnlyWhenCloseOnBothAxes) {
  struct Row {
    const char* name;
    NodePosition a, b;
    bool tooClose;
  } rows[] = {
      {"same place", {50, 50}, {50, 50}, true},
      {"just inside on both", {50, 50}, {59, 41}, true},
      {"exactly S apart in x", {50, 50}, {60, 50}, false},
      {"exactly S apart in y", {50, 50}, {50, 40}, false},
      {"far in x only", {0, 50}, {500, 50}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(TooClose(row.a, row.b, 10), row.tooClose);
    // The order of the two nodes must not matter, since WellSpaced tests each pair only once.
    EXPECT_EQ(TooClose(row.b, row.a, 10), row.tooClose);
  }
}

TEST(ScatterNodes, AcceptedLayoutsAreSpacedAndInRange) {
  struct Row {
    const char* name;
    int mode, nodes;
  } rows[] = {
      {"800 x 600, 2 nodes", 0, 2},    {"800 x 600, 3 nodes", 0, 3},
      {"800 x 600, 50 nodes", 0, 50},  {"1024 x 768, 3 nodes", 1, 3},
      {"1024 x 768, 50 nodes", 1, 50}, {"1024 x 768, 99 nodes", 1, 99},
  };
  // Shared by the rows, so each scatter goes on from where the one before stopped; a changed or
  // moved row gives the later ones other layouts.
  Random15 random;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const LayoutParams p = LayoutParamsFor(row.mode, row.nodes);
    const std::vector<NodePosition> layout = ScatterNodes(random, row.nodes, p);
    ASSERT_EQ(layout.size(), static_cast<size_t>(row.nodes));
    for (size_t i = 0; i < layout.size(); ++i) {
      EXPECT_GE(layout[i].x, 20);
      // For divisor 48 this is 32767 / 48 + 20 = 702.
      EXPECT_LE(layout[i].x, Random15::kMax / p.divX + 20);
      EXPECT_GE(layout[i].y, 15);
      EXPECT_LE(layout[i].y, Random15::kMax / p.divY + 15);
      // States the spacing rule afresh instead of calling TooClose, so a mistake there would show
      // here.
      for (size_t k = i + 1; k < layout.size(); ++k)
        EXPECT_TRUE(std::abs(layout[i].x - layout[k].x) >= p.spacing ||
                    std::abs(layout[i].y - layout[k].y) >= p.spacing)
            << "nodes " << i + 1 << " and " << k + 1;
    }
  }
}

// The position is x = 0 + 20 = 20 and y = 263 + 15 = 278. A single node has no pair to test, so
// one pass takes two numbers and the third is next.
TEST(ScatterNodes, OneNodeTakesTheFirstTwoNumbers) {
  Random15 random;
  const std::vector<NodePosition> layout = ScatterNodes(random, 1, LayoutParamsFor(0, 1));
  ASSERT_EQ(layout.size(), 1u);
  EXPECT_EQ(layout[0], (NodePosition{41 / 48 + 20, 18467 / 70 + 15}));
  EXPECT_EQ(random.Next(), 6334);  // no pair test, no second attempt
}

}  // namespace
