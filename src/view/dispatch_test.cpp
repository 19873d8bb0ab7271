// SPDX-License-Identifier: GPL-3.0-or-later
// Packet dispatch and the timer: checks and their notices, loading the next hops, restarts.
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "platform/framework/command_target.h"
#include "res/resource_ids.h"
#include "view/dispatch_checks.h"
#include "view/view_test_fixture.h"

namespace view_testing {
namespace {

using platform::MsgIcon;

// Tests the dispatch checks on their own, then sends packets through a whole view. A view test
// writes its problem and route files, places the nodes, sends, and then reads the next hops and
// packet positions from the global node table, along with the messages and the timer. That table
// and the application state outlive a single send, so a test that runs several cases has to reset
// them in between. Placement comes before the send wherever packets are expected to move.
const char* const kNoSolution = "解がありません";
const char* const kPlaceFirst = "「ノードの配置・再配置」を行ってください";
const char* const kBadNodes = "ノード情報が不適切です";
const char* const kSetUpFirst = "まず、ノード情報の設定から行ってください";

TEST(CheckDispatch, NoticesInOrderAndWhetherToGoOn) {
  // A field left out means flag 0, no notice or no go-ahead, so the "never placed" row, which sets
  // no flag, runs with layout state 0 and expects only the set-up notice.
  struct Row {
    const char* name;
    int noSolution = 0, needsPlacement = 0, layoutState = 0;
    std::vector<QString> texts{}, captions{};
    bool proceed = false;
  } rows[] = {
      {.name = "placed", .layoutState = 3, .proceed = true},
      {.name = "no solution, placed",
       .noSolution = 1,
       .layoutState = 3,
       .texts = {kNoSolution},
       .captions = {"False"},
       .proceed = true},
      {.name = "needs placement",
       .needsPlacement = 1,
       .layoutState = 3,
       .texts = {kPlaceFirst},
       .captions = {"エラー"}},
      {.name = "no solution, needs placement",
       .noSolution = 1,
       .needsPlacement = 1,
       .layoutState = 2,
       .texts = {kNoSolution, kPlaceFirst},
       .captions = {"False", "エラー"}},
      {.name = "node & path error",
       .noSolution = 1,
       .layoutState = 2,
       .texts = {kNoSolution, kBadNodes},
       .captions = {"False", "エラー"}},
      {.name = "never placed", .texts = {kSetUpFirst}, .captions = {"未設定"}},
      {.name = "needs placement wins over the layout state",
       .needsPlacement = 1,
       .texts = {kPlaceFirst},
       .captions = {"エラー"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const DispatchGate gate = CheckDispatch(row.noSolution, row.needsPlacement, row.layoutState);
    // Stops here when the counts differ, since the loop below indexes the notices by the expected
    // texts.
    ASSERT_EQ(gate.notices.size(), row.texts.size());
    for (size_t i = 0; i < row.texts.size(); ++i) {
      // The conversion makes this compare the characters; two const char pointers would be
      // compared by address.
      EXPECT_EQ(QString(gate.notices[i].text), row.texts[i]);
      EXPECT_EQ(QString(gate.notices[i].caption), row.captions[i]);
    }
    EXPECT_EQ(gate.proceed, row.proceed);
  }
}

class Dispatch : public ViewTest {};

TEST_F(Dispatch, MessageSequencesAndWhatGetsLoaded) {
  // One expected entry of the table. The slot is the ordinal of the route line and not a count per
  // node: with Line(3, 1) followed by Line(1, 3), node 1 has next hop 3 in slot 0 and node 3 has
  // next hop 1 in slot 1.
  struct Slot {
    int node, slot, nextHop;
  };
  struct Row {
    const char* name;
    std::string route;
    bool place = true;
    // Assigned between the placement and the send, so it is the value in force when the send
    // begins.
    int needsPlacementAtSend = 0;
    int targetMode = 0;
    std::string path{};
    std::vector<QString> texts{};
    bool animates = false;
    std::vector<Slot> hops{};
  } rows[] = {
      {.name = "no solution: notice, then the first route line takes slot 0",
       .route = "False\r\n" + Line(2, 1) + Line(3, 2),
       .texts = {kNoSolution},
       .animates = true,
       .hops = {{1, 0, 2}, {2, 1, 3}}},
      {.name = "node & path error after a solver launch",
       .route = "node & path error\r\n" + Line(2, 1),
       .needsPlacementAtSend = 1,
       .texts = {kNoSolution, kPlaceFirst},
       .hops = {{1, 0, 0}}},
      {.name = "node & path error without a solver launch",
       .route = "node & path error\r\n" + Line(2, 1),
       .texts = {kNoSolution, kBadNodes},
       .hops = {{1, 0, 0}}},
      {.name = "never placed",
       .route = Line(2, 1),
       .place = false,
       .texts = {kSetUpFirst},
       .hops = {{1, 0, 0}}},
      {.name = "target mode reads all of path.dat",
       .route = "False\r\n" + Line(2, 1),
       .targetMode = 1,
       .path = Line(3, 1) + Line(1, 3),
       .texts = {kNoSolution},
       .animates = true,
       .hops = {{1, 0, 3}, {3, 1, 1}}},
      {.name = "two lines for node 5 give two packets",
       .route = Line(2, 5) + Line(3, 5) + Line(0, 4),
       .animates = true,
       .hops = {{5, 0, 2}, {5, 1, 3}, {4, 2, 0}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The rows share the global table. The first row leaves next hop 2 in slot 0 of node 1, and
    // without this a later row that expects 0 there would fail on the leftover.
    std::fill(std::begin(g_nodes), std::end(g_nodes), NodeRecord{});
    g_nLayoutState = 0;
    // Ends the animation of the row before; a timer still running would be taken for one that this
    // row's send had started.
    view_->OnPacketStop();
    Problem(5, 3, Line(1, 2), row.route);
    // Cleared for each row, so that a no-solution notice comes from this row's files and not from
    // the flag of an earlier one.
    App().m_bNoSolution = 0;
    App().m_bTargetMode = row.targetMode;
    Write("path.dat", row.path);
    if (row.place) view_->OnNodePlace();
    App().m_bNeedsPlacement = row.needsPlacementAtSend;
    // Drops whatever setting up and placing logged, so that the messages counted below are those
    // of the send.
    env_.ClearLogs();
    view_->OnPacketSend();
    ASSERT_EQ(Messages().size(), row.texts.size());
    for (size_t i = 0; i < row.texts.size(); ++i) {
      EXPECT_EQ(Messages()[i].text, row.texts[i]);
      EXPECT_EQ(Messages()[i].icon, MsgIcon::Exclamation);
    }
    EXPECT_EQ(view_->IsTimerSet(CTarvikView::kPacketTimer), row.animates);
    // In the rows where dispatch is refused, an expected next hop of 0 shows that the route line
    // in the file was not loaded.
    for (const Slot& s : row.hops)
      EXPECT_EQ(g_nodes[s.node].nextHop[s.slot], s.nextHop)
          << "node " << s.node << " slot " << s.slot;
  }
}

// The hop is 100 pixels to the right at 12 a tick. Tick 8 leaves the packet at 196; tick 9 would
// take it to 208, past the target at 200, so it goes back to 100.
TEST_F(Dispatch, TicksMovePacketsAndSetTheTimerAgain) {
  Problem(2, 1, Line(1, 2), Line(2, 1));
  view_->OnNodePlace();
  Put(1, 100, 100);
  Put(2, 200, 100);
  view_->OnPacketSend();
  Paint();
  for (int tick = 1; tick <= 9; ++tick) {
    Tick();
    EXPECT_EQ(g_nodes[1].packetX[0], tick < 9 ? 100 + 12 * tick : 100) << "tick " << tick;
    EXPECT_EQ(g_nodes[1].prevX[0], g_nodes[1].packetX[0]) << "the paint followed the tick";
    EXPECT_TRUE(view_->IsTimerSet(CTarvikView::kPacketTimer));
  }
  view_->OnPacketStop();
  EXPECT_FALSE(view_->IsTimerSet(CTarvikView::kPacketTimer));
  Tick();
  EXPECT_EQ(g_nodes[1].packetX[0], 100) << "frozen";
  // Only timer 1 moves packets.
  view_->OnPacketSend();
  // The animation has just been started again, so only the timer number can be what keeps the
  // packet still.
  view_->DeliverTimer(2);
  EXPECT_EQ(g_nodes[1].packetX[0], 100);
}

// The target is 200 pixels away, so three ticks bring the packet to 136 without an arrival.
TEST_F(Dispatch, SendWhileMovingRestartsFromTheOrigins) {
  Problem(2, 1, Line(1, 2), Line(2, 1));
  view_->OnNodePlace();
  Put(1, 100, 100);
  Put(2, 300, 100);
  view_->OnPacketSend();
  Paint();
  Tick(3);
  // This point lies inside the trail dot at x 112 and clear of the dots at 100 and 124, which end
  // at 114 and begin at 124.
  EXPECT_EQ(Pixel(100 + 12 + 7, 100 + 4), kSilver);
  Write("route.dat", Line(1, 2));  // the file may have changed since
  view_->OnPacketSend();
  EXPECT_TRUE(view_->IsTimerSet(CTarvikView::kPacketTimer));
  // The new file routes node 2 to node 1, so node 1 loses its next hop, yet its packet still goes
  // back to the node's own position.
  EXPECT_EQ(g_nodes[1].nextHop[0], 0);
  EXPECT_EQ(g_nodes[2].nextHop[0], 1);
  EXPECT_EQ(g_nodes[1].packetX[0], 100);
  Paint();
  EXPECT_NE(Pixel(100 + 12 + 7, 100 + 4), kSilver) << "trails wiped";
}

TEST_F(Dispatch, MissingRouteFileLeavesNoPackets) {
  Problem(2, 1, Line(1, 2), Line(2, 1));
  view_->OnNodePlace();
  view_->OnPacketSend();
  Tick(2);
  const double moved = g_nodes[1].packetX[0];
  Remove("route.dat");
  env_.ClearLogs();
  // Sent as a routed command, unlike the direct calls elsewhere; the failure is then expected as a
  // single message that names the file.
  platform::CommandRoute route;
  route.SetTargets({view_.get()});
  route.Route(env_, res::kCmdPacketSend);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(Messages()[0].text.contains("route.dat"));
  // These expectations fix the order within a send: the old next hops are already gone when the
  // file fails to open, while the packets have not yet been put back at their nodes.
  EXPECT_EQ(g_nodes[1].nextHop[0], 0);
  EXPECT_EQ(g_nodes[1].packetX[0], moved) << "not reset";
  EXPECT_TRUE(view_->IsTimerSet(CTarvikView::kPacketTimer)) << "a running timer keeps running";
}

TEST_F(Dispatch, RecordsAboveASmallerProblemAreKeptButNotVisited) {
  // Line n - 1 links node n to its successor and sends a packet from node n to it.
  std::string graph, routes, smallGraph, smallRoutes;
  // The big graph is a ring of 20, where node 10 leads to 11 and node 20 to 1. In the small one
  // node 10 leads back to 1, while the small routes keep the lines of nodes 11 to 20 as they were.
  for (int n = 1; n <= 20; ++n) {
    graph += Line(n, n % 20 + 1);
    routes += Line(n % 20 + 1, n);
    smallRoutes += Line(n <= 10 ? n % 10 + 1 : n % 20 + 1, n);
    if (n <= 10) smallGraph += Line(n, n % 10 + 1);
  }
  Problem(20, 20, graph, routes);
  view_->OnNodePlace();
  view_->OnPacketSend();
  double packetBefore[21] = {};
  for (int n = 11; n <= 20; ++n) {
    // Moves these nodes to the lower right, into the areas that are checked for ink at the end.
    Put(n, 800 + 10 * (n - 11), 600 + 10 * (n - 11));
    packetBefore[n] = g_nodes[n].packetX[n - 1];
  }
  // Only the node count shrinks. The link count stays 20, so all twenty route lines are still
  // read, those for nodes 11 to 20 included.
  Problem(10, 20, smallGraph, smallRoutes);
  view_->OnNodePlace();
  view_->OnPacketSend();
  Paint();
  Tick(5);
  for (int n = 11; n <= 20; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(g_nodes[n].x, 800 + 10 * (n - 11)) << "kept";
    EXPECT_EQ(g_nodes[n].linkTo[n - 1], n % 20 + 1) << "kept";
    EXPECT_EQ(g_nodes[n].nextHop[n - 1], n % 20 + 1) << "loaded all the same";
    EXPECT_EQ(g_nodes[n].packetX[n - 1], packetBefore[n]) << "neither reset nor stepped";
  }
  EXPECT_NE(g_nodes[1].packetX[0], g_nodes[1].x) << "the small problem's packets move";
  EXPECT_FALSE(Inked(760, 0, 1024, 768)) << "nothing of nodes 11 to 20 is drawn";
  EXPECT_FALSE(Inked(0, 560, 1024, 768));
}

}  // namespace
}  // namespace view_testing
