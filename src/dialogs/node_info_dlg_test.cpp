// SPDX-License-Identifier: GPL-3.0-or-later
// The node information dialog on small data files: the view it opens with, the route file view
// in its modes, rebuilding on every click, and files that cannot be opened.
#include <gtest/gtest.h>

#include "dialogs/dialog_test_world.h"
#include "dialogs/node_info_dlg.h"
#include "res/dialog_ids.h"

namespace {

using dialogs::testing::DialogWorld;

// Two links, 1-2 and 2-3. Node 2 belongs to both, so the listing below gives it two entries and
// nodes 1 and 3 one each.
const char* kGraph = "   1        2  0.5\r\n   2        3  1.5\r\n";
const char* kGraphListing =
    "\r\n   1  -->  2  ::  0.500000\r\n\r\n   2  -->  1  ::  0.500000\r\n"
    "   2  -->  3  ::  1.500000\r\n\r\n   3  -->  2  ::  1.500000\r\n\r\n";

// The expected listing shows both reverse entries with their values, 0.5 and 1.5. As these lie on
// either side of 1, the codes in condition.dat must name a class for which ReverseGetsValue does
// not compare with 1.
void SetUpProblem(DialogWorld& world) {
  world.App().m_nNodeCount = 3;
  world.App().m_strGraphFile = "graph.dat";
  world.Write("condition.dat", "0003 0002 1 1 2");
  world.Write("graph.dat", kGraph);
}

QString ListText(CNodeInfoDlg& dlg) { return dlg.GetDlgItem(res::kIdcLinkList).GetWindowText(); }

// Creating the dialog is enough to fill the list; no click is needed. The member and the control
// are both checked, since UpdateData(false) has to carry the text from one to the other.
TEST(NodeInfo, OpensWithTheGraphListing) {
  DialogWorld world;
  SetUpProblem(world);
  CNodeInfoDlg dlg(world.Context());
  ASSERT_TRUE(dlg.Create());
  EXPECT_EQ(dlg.m_nListSource, 0);
  EXPECT_TRUE(dlg.GetDlgItem(res::kIdcGraphFileView).GetCheck());
  EXPECT_FALSE(dlg.GetDlgItem(res::kIdcRouteFileView).GetCheck());
  EXPECT_EQ(dlg.m_strLinkList, kGraphListing);
  EXPECT_EQ(ListText(dlg), kGraphListing);
  EXPECT_TRUE(world.env.Messages().empty());
}

TEST(NodeInfo, TheRouteFileView) {
  struct Row {
    const char* name;
    int targetMode, noSolution;
    const char* routeDat;
    const char* pathDat;
    const char* expected;
  };
  // In a route line the second number is the node and the first its next hop: "2 1 0.5" is listed
  // as 1 --> 2. In the first and fourth rows the file that should not be read holds a different
  // link, so reading the wrong one changes the listing.
  const Row rows[] = {
      {"route.dat", 0, 0, "   2        1  0.5\r\n   3        2  2.0\r\n", "   3        1  9\r\n",
       "\r\n   1  -->  2  ::  0.500000\r\n   2  -->  3  ::  2.000000\r\n"},
      {"no solution: the verdict line is passed over", 0, 1, "False\r\n   2        1  0.5\r\n", "",
       "\r\n   1  -->  2  ::  0.500000\r\n"},
      {"a verdict read as a line gives a node-0 entry, never shown", 0, 0,
       "False\r\n   2        1  0.5\r\n", "", "\r\n   1  -->  2  ::  0.500000\r\n"},
      {"target mode reads path.dat", 1, 0, "   2        1  0.5\r\n", "   3        1  9\r\n",
       "\r\n   1  -->  3  ::  9.000000\r\n"},
      {"target mode with no solution passes over path.dat's first line", 1, 1, "",
       "   2        1  0.5\r\n   3        2  4\r\n", "\r\n   2  -->  3  ::  4.000000\r\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DialogWorld world;
    SetUpProblem(world);
    // Both files are written in every row, even if empty, so no row can fail merely because a file
    // will not open.
    world.Write("route.dat", row.routeDat);
    world.Write("path.dat", row.pathDat);
    // Set before the click, which is when OnRouteFile looks at them.
    world.App().m_bTargetMode = row.targetMode;
    world.App().m_bNoSolution = row.noSolution;
    CNodeInfoDlg dlg(world.Context());
    ASSERT_TRUE(dlg.Create());
    ASSERT_TRUE(dlg.Click(res::kIdcRouteFileView));
    EXPECT_EQ(dlg.m_nListSource, 1);
    EXPECT_TRUE(dlg.GetDlgItem(res::kIdcRouteFileView).GetCheck());
    EXPECT_FALSE(dlg.GetDlgItem(res::kIdcGraphFileView).GetCheck());
    EXPECT_EQ(ListText(dlg), row.expected);
  }
}

// The dialog stays open while the data changes, so a listing kept from the time it opened would
// show up here.
TEST(NodeInfo, EveryClickReadsTheFilesAgain) {
  DialogWorld world;
  SetUpProblem(world);
  world.Write("route.dat", "   2        1  0.5\r\n");
  CNodeInfoDlg dlg(world.Context());
  ASSERT_TRUE(dlg.Create());
  // Leaves the graph view first, so that the later click also has to move the radio back.
  ASSERT_TRUE(dlg.Click(res::kIdcRouteFileView));
  // A new search meanwhile: a two-node graph.
  world.App().m_nNodeCount = 2;
  // One link given from node 2. With the node count now 2, the listing has nodes 1 and 2 only, and
  // nothing of the old node 3 may remain.
  world.Write("graph.dat", "   2        1  7\r\n");
  ASSERT_TRUE(dlg.Click(res::kIdcGraphFileView));
  EXPECT_EQ(ListText(dlg),
            "\r\n   1  -->  2  ::  7.000000\r\n\r\n   2  -->  1  ::  7.000000\r\n\r\n");
  EXPECT_TRUE(dlg.GetDlgItem(res::kIdcGraphFileView).GetCheck());
}

TEST(NodeInfo, AFileThatCannotBeOpened) {
  struct Row {
    const char* name;
    bool condition, graph, route;
    bool clickRoute;
    const char* missing;
    QString listAfter;
    int checkedAfter;  // the radio checked afterwards, 0 for none
  };
  // When opening fails, the exception skips UpdateData(false), so the list stays empty and no
  // radio is checked. When the click fails, the clicked radio stays checked while the list still
  // shows the graph.
  const Row rows[] = {
      {"condition.dat missing when the dialog opens", false, true, true, false, "condition.dat", "",
       0},
      {"graph file missing when the dialog opens", true, false, true, false, "graph.dat", "", 0},
      {"route.dat missing on the click", true, true, false, true, "route.dat", kGraphListing,
       res::kIdcRouteFileView},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DialogWorld world;
    SetUpProblem(world);
    // SetUpProblem has written both files, so a row takes away the one it wants missing.
    if (!row.condition) std::remove(world.Path("condition.dat").c_str());
    if (!row.graph) std::remove(world.Path("graph.dat").c_str());
    if (row.route) world.Write("route.dat", "   2        1  0.5\r\n");
    CNodeInfoDlg dlg(world.Context());
    ASSERT_TRUE(dlg.Create());
    if (row.clickRoute) {
      ASSERT_TRUE(dlg.Click(res::kIdcRouteFileView));
    }
    // Exactly one message: the first file that fails ends the listing, and the dialog goes on
    // running.
    ASSERT_EQ(world.env.Messages().size(), 1u);
    EXPECT_EQ(world.env.Messages()[0].caption, "Tarvik");
    EXPECT_TRUE(world.env.Messages()[0].text.contains(row.missing));
    EXPECT_EQ(ListText(dlg), row.listAfter);
    EXPECT_TRUE(dlg.IsRunning());
    // With checkedAfter 0 neither id matches, so both radios must be unchecked.
    for (int id : {res::kIdcGraphFileView, res::kIdcRouteFileView})
      EXPECT_EQ(dlg.GetDlgItem(id).GetCheck() != 0, id == row.checkedAfter) << id;
  }
}

// Only condition.dat exists. The node count and graph file name keep the values of a fresh
// context, so the listing gets past the condition and fails at the graph file.
TEST(NodeInfo, BeforeAnySearchTheGraphViewFails) {
  DialogWorld world;
  world.Write("condition.dat", "0010 0015 1 1 2");
  CNodeInfoDlg dlg(world.Context());
  ASSERT_TRUE(dlg.Create());
  EXPECT_EQ(world.env.Messages().size(), 1u);
  EXPECT_EQ(ListText(dlg), "");
}

}  // namespace
