// SPDX-License-Identifier: GPL-3.0-or-later
// Node placement through the view: layouts, divisors, verdicts and failures.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "platform/framework/command_target.h"
#include "platform/framework/process.h"
#include "platform/framework/strings.h"
#include "res/resource_ids.h"
#include "view/view_test_fixture.h"

namespace view_testing {
namespace {

using platform::MsgIcon;

// The layout predicted from scratch: the classic 15-bit generator with state 1, all nodes
// drawn anew until no pair is closer than S on both axes.
struct Predictor {
  // Unsigned, so the product wraps modulo 2^32 as the generator requires. From state 1 the first
  // two numbers are 41 and 18467.
  std::uint32_t state = 1;
  int Next() {
    state = state * 214013u + 2531011u;
    return (state >> 16) & 0x7FFF;
  }
  // The state carries on from rejected attempts and from earlier calls, so calls must follow the
  // placements one for one and in the same order.
  std::vector<std::pair<int, int>> Layout(int n, int divX, int divY, int spacing) {
    std::vector<std::pair<int, int>> p(n);
    for (;;) {
      for (auto& q : p) {
        // x is drawn before y, node by node; swapping the two would shift the whole sequence. With
        // divisors 48 and 70 the first draws, 41 and 18467, give node 1 the position (20, 278).
        q.first = Next() / divX + 20;
        q.second = Next() / divY + 15;
      }
      // Starts true for each attempt and turns false at the first pair that is too close on both
      // axes, which also ends both loops. A single node has no pairs, so its first draw is
      // accepted.
      bool spaced = true;
      for (int i = 0; i < n && spaced; ++i)
        for (int k = i + 1; k < n && spaced; ++k)
          spaced = std::abs(p[i].first - p[k].first) >= spacing ||
                   std::abs(p[i].second - p[k].second) >= spacing;
      if (spaced) return p;
    }
  }
};

class Placement : public ViewTest {};

TEST_F(Placement, FirstTwoLayoutsOfARunFollowTheGenerator) {
  Problem(10, 1, Line(1, 2), Line(2, 1));
  // One predictor serves both rounds, so the second placement has to continue the sequence where
  // the first one stopped.
  Predictor predictor;
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round == 1 ? "first placement" : "second placement");
    view_->OnNodePlace();
    const auto expected = predictor.Layout(10, 48, 70, 110);
    for (int n = 1; n <= 10; ++n) {
      // Nodes count from 1 and the predicted vector from 0, hence n - 1.
      EXPECT_EQ(g_nodes[n].x, expected[n - 1].first) << "node " << n;
      EXPECT_EQ(g_nodes[n].y, expected[n - 1].second) << "node " << n;
    }
  }
  EXPECT_EQ(g_nLayoutState, 3);
}

// A view works on the tables and the state of its own context: another context beside it, a
// second run of the program, keeps its own untouched.
TEST_F(Placement, ThePlacementFillsTheTablesOfTheViewsOwnContextOnly) {
  platform::RecordingEnv otherEnv;
  const auto other = std::make_unique<AppContext>(otherEnv);
  Problem(10, 1, Line(1, 2), Line(2, 1));
  view_->OnNodePlace();
  // Sending as well as placing makes the view write next hops too, so every table checked below
  // has had its chance to be written in the wrong context.
  view_->OnPacketSend();
  EXPECT_EQ(g_nLayoutState, 3);
  EXPECT_EQ(g_nodes[1].linkTo[0], 2);
  EXPECT_NE(g_nodes[1].x, 0);
  EXPECT_EQ(other->g_nLayoutState, 0);
  EXPECT_EQ(other->g_bBitmapLoaded, 0);
  EXPECT_EQ(other->app.m_nNodeCount, 0);
  EXPECT_EQ(other->g_nodes[1].x, 0);
  EXPECT_EQ(other->g_nodes[1].linkTo[0], 0);
  // The route line from 2 to 1 belongs in slot 0 of node 2, so this is the slot that would show a
  // leak.
  EXPECT_EQ(other->g_nodes[2].nextHop[0], 0);
}

TEST_F(Placement, DivisorsSpacingAndModePerResolution) {
  struct Row {
    const char* name;
    // The listed spacing is 1100 / nodes in mode 0 and 1500 / nodes in mode 1, rounded down: 99
    // nodes in mode 1 give 15.
    int mode, nodes, divX, divY, spacing;
  } rows[] = {
      {"800 x 600, one node (no pair test)", 0, 1, 48, 70, 1100},
      {"800 x 600, two nodes", 0, 2, 48, 70, 550},
      {"800 x 600, 50 nodes", 0, 50, 48, 70, 22},
      {"1024 x 768, 3 nodes", 1, 3, 34, 52, 500},
      {"1024 x 768, 99 nodes", 1, 99, 34, 52, 15},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Problem(row.nodes, 0, "", "");
    App().m_nResolution = row.mode;
    view_->OnNodePlace();
    EXPECT_EQ(view_->m_nNodes, row.nodes);
    EXPECT_EQ(view_->m_nLayoutResolution, row.mode);
    EXPECT_EQ(view_->m_nDivX, row.divX);
    EXPECT_EQ(view_->m_nDivY, row.divY);
    for (int i = 1; i <= row.nodes; ++i) {
      EXPECT_GE(g_nodes[i].x, 20);
      // 32767 is the largest draw, so in mode 0 x ends at 682 + 20 = 702 and y at 468 + 15 = 483.
      EXPECT_LE(g_nodes[i].x, 32767 / row.divX + 20);
      EXPECT_GE(g_nodes[i].y, 15);
      EXPECT_LE(g_nodes[i].y, 32767 / row.divY + 15);
      for (int k = i + 1; k <= row.nodes; ++k)
        EXPECT_TRUE(std::abs(g_nodes[i].x - g_nodes[k].x) >= row.spacing ||
                    std::abs(g_nodes[i].y - g_nodes[k].y) >= row.spacing)
            << "nodes " << i << " and " << k;
    }
  }
  // With two nodes in 800 x 600, S exceeds the span of y: they are apart in x.
  Problem(2, 0, "", "");
  App().m_nResolution = 0;
  // The generator runs on between placements, so the five rounds test further draws instead of
  // repeating one layout.
  for (int i = 0; i < 5; ++i) {
    view_->OnNodePlace();
    // y spans only 468 pixels, less than the 550 asked for, so no pair can be far enough apart in
    // y alone.
    EXPECT_GE(std::abs(g_nodes[1].x - g_nodes[2].x), 550);
  }
}

TEST_F(Placement, ResolutionCheckMarkFollowsTheLayout) {
  Problem(5, 0, "", "");
  // Runs the update handler on a fresh CommandUI each time, so no mark is left over from an
  // earlier query.
  auto checked = [&](int id) {
    platform::CommandUI ui(id);
    view_->OnUpdateCommand(id, ui);
    return ui.Checked();
  };
  // Holds before any placement: the layout resolution must start out as mode 0.
  EXPECT_TRUE(checked(res::kCmdResolution800));
  EXPECT_FALSE(checked(res::kCmdResolution1024));
  view_->OnResolution1024();
  EXPECT_EQ(App().m_nResolution, 1);
  EXPECT_TRUE(checked(res::kCmdResolution800)) << "only a placement moves the check mark";
  view_->OnNodePlace();
  EXPECT_FALSE(checked(res::kCmdResolution800));
  EXPECT_TRUE(checked(res::kCmdResolution1024));
  EXPECT_EQ(view_->m_nDivX, 34);
  // Choosing 800 again changes the setting only; the nodes still lie in the 1024 layout, and so
  // the mark stays there.
  view_->OnResolution800();
  EXPECT_TRUE(checked(res::kCmdResolution1024));
}

TEST_F(Placement, VerdictAtTheHeadOfRouteFile) {
  struct Row {
    const char* name;
    std::string route;
    int noSolution, layoutState;
    bool placed;
  } rows[] = {
      {"\"False\": placed, no solution", "False\r\n" + Line(2, 1), 1, 3, true},
      {"False and a blank is a route line", "False \r\n", 0, 3, true},
      {"empty route.dat", "", 0, 3, true},
      {"a route line", Line(2, 1), 0, 3, true},
      {"\"node & path error\"", "node & path error\r\n", 1, 2, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // All rows share one view and one context, so records, flags and logs are set back before
    // each; otherwise the nodes placed by one row would satisfy the checks of the next.
    std::fill(std::begin(g_nodes), std::end(g_nodes), NodeRecord{});
    g_nLayoutState = 0;
    g_bBitmapLoaded = 0;
    env_.ClearLogs();
    Problem(3, 2, Line(1, 2, "0.25") + Line(2, 3, "0.75"), row.route);
    App().m_bNoSolution = 0;
    App().m_bNeedsPlacement = 1;
    // Gives the pass something to clear: the zero positions expected after the error verdict would
    // prove nothing if the records had been empty all along.
    for (int n = 1; n <= 3; ++n) Put(n, 500, 400);
    view_->OnNodePlace();
    EXPECT_EQ(App().m_bNoSolution, row.noSolution);
    EXPECT_EQ(g_nLayoutState, row.layoutState);
    // The flag falls only at the end of a full placement, so the error verdict leaves the request
    // standing.
    EXPECT_EQ(App().m_bNeedsPlacement, row.placed ? 0 : 1);
    EXPECT_EQ(g_nodes[1].linkTo[0], row.placed ? 2 : 0) << "graph file read";
    EXPECT_EQ(g_nodes[2].linkTo[1], row.placed ? 3 : 0);
    EXPECT_EQ(g_nodes[1].x != 0, row.placed) << "positions";
    EXPECT_EQ(g_bBitmapLoaded, row.placed ? 1 : 0);
    if (row.placed) {
      EXPECT_TRUE(Messages().empty());
    } else {
      ASSERT_EQ(Messages().size(), 1u);
      EXPECT_EQ(Messages()[0].text, "ノードとリンクの数が不適切です");
      EXPECT_EQ(Messages()[0].caption, "False");
      EXPECT_EQ(Messages()[0].icon, MsgIcon::Exclamation);
      EXPECT_EQ(g_nodes[2].x, 0);
      EXPECT_EQ(g_nodes[2].y, 0);
    }
  }
}

TEST_F(Placement, MissingGraphFileStopsWithFileNotOpen) {
  Problem(3, 2, "", "False\r\n");
  Remove("graph.dat");
  App().m_bNeedsPlacement = 1;
  // A state left by an earlier placement: the failure must not change it, although the records
  // behind it are cleared.
  g_nLayoutState = 3;
  Put(2, 300, 200);
  // Slot 1 lies within slots 0 to 2, the range cleared for two links.
  g_nodes[2].linkTo[1] = 3;
  view_->OnNodePlace();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "File Not Open");
  EXPECT_EQ(Messages()[0].caption, "File Errer");
  EXPECT_EQ(Messages()[0].icon, MsgIcon::None);
  EXPECT_EQ(g_nodes[2].x, 0) << "records stay cleared";
  EXPECT_EQ(g_nodes[2].linkTo[1], 0);
  EXPECT_EQ(g_nLayoutState, 3);
  EXPECT_EQ(App().m_bNeedsPlacement, 1);
  // The verdict "False" is read before the graph file is opened, so this flag is set although the
  // placement then fails.
  EXPECT_EQ(App().m_bNoSolution, 1);
  EXPECT_EQ(g_bBitmapLoaded, 0);
}

TEST_F(Placement, MissingRouteFileIsReportedAndLeavesTheRecordsCleared) {
  Problem(4, 2, Line(1, 2), "");
  Remove("route.dat");
  App().m_bNeedsPlacement = 1;
  Put(3, 300, 200);
  g_nodes[3].nextHop[2] = 1;
  // Sent through the command route and not by calling the handler, whose own code has no message
  // for route.dat.
  platform::CommandRoute route;
  route.SetTargets({view_.get()});
  ASSERT_TRUE(route.Route(env_, res::kCmdNodePlace));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(Messages()[0].text.contains("route.dat"));
  EXPECT_EQ(Messages()[0].caption, platform::LoadString(res::kIdsAppName));
  // The node count is taken over before route.dat is opened, so it is already the new one when the
  // command ends.
  EXPECT_EQ(view_->m_nNodes, 4);
  EXPECT_EQ(g_nodes[3].x, 0);
  EXPECT_EQ(g_nodes[3].nextHop[2], 0);
  EXPECT_EQ(g_nodes[1].linkTo[0], 0) << "the graph file is not read";
  EXPECT_EQ(g_nLayoutState, 0);
  EXPECT_EQ(App().m_bNeedsPlacement, 1);
}

TEST_F(Placement, NoNodesStopsAfterLoadingTheLinks) {
  Problem(0, 1, Line(3, 4), "");
  App().m_bNeedsPlacement = 1;
  view_->OnNodePlace();
  EXPECT_TRUE(Messages().empty());
  // Links are checked against the table's bounds and not against the node count, so record 3 is
  // filled even with 0 nodes.
  EXPECT_EQ(g_nodes[3].linkTo[0], 4);
  EXPECT_EQ(g_nLayoutState, 0);
  EXPECT_EQ(App().m_bNeedsPlacement, 1);
  EXPECT_EQ(g_bBitmapLoaded, 0);
  // The divisors are set only while nodes are being placed, a step not reached here.
  EXPECT_EQ(view_->m_nDivX, 0);
  EXPECT_TRUE(view_->m_rcClient.IsEmpty());
}

TEST_F(Placement, SetsUpDrawingOnceAndKillsTheTimer) {
  Problem(3, 1, Line(1, 2), Line(2, 1));
  view_->OnNodePlace();
  EXPECT_EQ(g_bBitmapLoaded, 1);
  EXPECT_EQ(view_->m_rcClient, (platform::Rect{0, 0, 1024, 768}));
  EXPECT_TRUE(view_->m_dcMem.IsCreated());
  EXPECT_TRUE(view_->m_bmpCells.IsLoaded());
  EXPECT_EQ(view_->m_pWndDC, nullptr) << "released at the end of the handler";
  EXPECT_TRUE(view_->HasPendingPaint());
  // Starts the timer, so that the second placement has one to kill.
  view_->OnPacketSend();
  EXPECT_TRUE(view_->IsTimerSet(CTarvikView::kPacketTimer));
  view_->resize(800, 600);
  view_->OnNodePlace();
  EXPECT_FALSE(view_->IsTimerSet(CTarvikView::kPacketTimer));
  // The drawing set-up is skipped once the bitmap flag is 1, so the size from before the resize
  // stays.
  EXPECT_EQ(view_->m_rcClient, (platform::Rect{0, 0, 1024, 768})) << "taken once per run";
}

TEST_F(Placement, GraphLinesFillTheSlotsOfTheirFirstNode) {
  std::string graph;
  const int first[15] = {1, 2, 3, 1, 4, 5, 2, 6, 7, 1, 8, 3, 9, 2, 4};
  for (int c = 0; c < 15; ++c) graph += Line(first[c], first[c] + 1, "1.5");
  Problem(10, 15, graph, "");
  view_->OnNodePlace();
  for (int c = 0; c < 15; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(g_nodes[first[c]].linkTo[c], first[c] + 1);
    EXPECT_FLOAT_EQ(g_nodes[first[c]].linkValue[c], 1.5f);
    for (int n = 1; n <= 10; ++n)
      if (n != first[c]) {
        EXPECT_EQ(g_nodes[n].linkTo[c], 0) << "node " << n;
      }
  }
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(g_nodes[n].linkTo[15], 0);
    // The passes run to slot linkCount inclusive: 15 lines fill slots 0 to 14, and slot 15 still
    // gets its packet put at the node.
    EXPECT_EQ(g_nodes[n].packetX[15], g_nodes[n].x) << "slot L is reset too";
  }
  for (int s = 0; s <= 15; ++s) EXPECT_EQ(g_nodes[10].linkTo[s], 0) << "only in column B";
}

}  // namespace
}  // namespace view_testing
