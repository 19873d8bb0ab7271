// SPDX-License-Identifier: GPL-3.0-or-later
// The search setup dialog driven as a person would: its defaults, the sliders, the two sources,
// the data-file pick, and what Execute leaves behind (condition.dat, the application state,
// the title, the solver started) in success and in each failure.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <filesystem>

#include "dialogs/dialog_test_world.h"
#include "dialogs/search_setup_dlg.h"
#include "platform/framework/message_box.h"
#include "res/dialog_ids.h"

namespace {

using dialogs::testing::DialogWorld;
using platform::MsgIcon;

// The helpers read a control's state as the screen would show it, and the tests compare that with
// the dialog's members. Each test gives the dialog a DialogWorld, which records message boxes,
// program starts and the window title, and in which condition.dat can be read back. Create has to
// come first, since it sets the defaults; clicks and slider moves then run the dialog's handlers,
// and Execute writes its results into the world.
QString Text(CSearchSetupDlg& dlg, int id) { return dlg.GetDlgItem(id).GetWindowText(); }
bool Enabled(CSearchSetupDlg& dlg, int id) { return dlg.GetDlgItem(id).IsWindowEnabled(); }
bool Checked(CSearchSetupDlg& dlg, int id) { return dlg.GetDlgItem(id).GetCheck() != 0; }

TEST(SearchSetup, OpensWithTheDefaults) {
  DialogWorld world;
  CSearchSetupDlg dlg(world.Context());
  ASSERT_TRUE(dlg.Create());
  EXPECT_EQ(dlg.m_nSource, 0);
  EXPECT_EQ(dlg.m_nOperator, 0);
  EXPECT_EQ(dlg.m_nRange, 0);
  EXPECT_EQ(dlg.m_nObjective, 1);
  // One radio in each of the four groups is checked, and the next line covers the other seven.
  for (int id : {1024, 1006, 1010, 1014}) EXPECT_TRUE(Checked(dlg, id)) << id;
  for (int id : {1034, 1007, 1008, 1009, 1011, 1012, 1013}) EXPECT_FALSE(Checked(dlg, id)) << id;
  EXPECT_EQ(Text(dlg, res::kIdcNodeCountEdit), "10");
  EXPECT_EQ(Text(dlg, res::kIdcLinkCountEdit), "15");
  EXPECT_EQ(Text(dlg, res::kIdcFileEdit), "");
  EXPECT_EQ(dlg.m_sliderNodes.GetRangeMin(), 3);
  EXPECT_EQ(dlg.m_sliderNodes.GetRangeMax(), 50);
  EXPECT_EQ(dlg.m_sliderNodes.GetPos(), 10);
  EXPECT_EQ(dlg.m_sliderLinks.GetRangeMin(), 3);
  EXPECT_EQ(dlg.m_sliderLinks.GetRangeMax(), 100);
  EXPECT_EQ(dlg.m_sliderLinks.GetPos(), 15);
  EXPECT_FALSE(Enabled(dlg, res::kIdcLoadDataFile));
  EXPECT_FALSE(Enabled(dlg, res::kIdcFileEdit));
  EXPECT_TRUE(Enabled(dlg, res::kIdcSetupExecute));
}

TEST(SearchSetup, ExecuteWithNothingTouched) {
  DialogWorld world;
  // Both flags start at 1, so the zeros checked below can only come from Execute clearing them.
  world.App().m_bTargetMode = 1;
  world.App().m_bNoSolution = 1;
  CSearchSetupDlg dlg(world.Context());
  ASSERT_TRUE(dlg.Create());
  ASSERT_TRUE(dlg.Click(res::kIdcSetupExecute));
  // 10 nodes and 15 links, each padded to four digits, then the codes: operator index 0 gives 1,
  // range index 0 gives 1 and objective index 1 (minimise) gives 2.
  EXPECT_EQ(world.Read("condition.dat"), "0010 0015 1 1 2");
  ASSERT_EQ(world.env.Launches().size(), 1u);
  EXPECT_EQ(world.env.Launches()[0].program, "qos.exe");
  EXPECT_TRUE(world.env.Launches()[0].args.isEmpty());
  EXPECT_EQ(dlg.m_strCommand, "qos.exe");
  const AppState& app = world.App();
  EXPECT_EQ(app.m_nNodeCount, 10);
  EXPECT_EQ(app.m_nLinkCount, 15);
  EXPECT_EQ(app.m_strGraphFile, "graph.dat");
  EXPECT_EQ(app.m_bTargetMode, 0);
  EXPECT_EQ(app.m_bNoSolution, 0);
  EXPECT_EQ(app.m_bNeedsPlacement, 1);
  EXPECT_EQ(world.window.title, "Kestrane");
  EXPECT_FALSE(dlg.IsRunning());
  // Execute ends in OnOK, which gives the same result, 1, as closing with Enter.
  EXPECT_EQ(dlg.Result(), 1);
  EXPECT_TRUE(world.env.Messages().empty());
}

TEST(SearchSetup, SlidersGiveTheCounts) {
  struct Row {
    const char* name;
    int nodePos, linkPos;
    const char* nodeBox;
    const char* linkBox;
    const char* line;
  };
  // The boxes show the slider's clamped position, not the one asked for: 80 nodes become 50, and
  // -5 links become 3. The condition line takes its counts from the same clamped texts.
  const Row rows[] = {
      {"lowest", 3, 3, "3", "3", "0003 0003 1 1 2"},
      {"highest", 50, 100, "50", "100", "0050 0100 1 1 2"},
      {"below the range clamps to the minimum", 0, -5, "3", "3", "0003 0003 1 1 2"},
      {"above the range clamps to the maximum", 80, 400, "50", "100", "0050 0100 1 1 2"},
      {"in between", 27, 64, "27", "64", "0027 0064 1 1 2"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DialogWorld world;
    CSearchSetupDlg dlg(world.Context());
    ASSERT_TRUE(dlg.Create());
    ASSERT_TRUE(dlg.MoveSlider(res::kIdcNodeSlider, row.nodePos));
    EXPECT_EQ(Text(dlg, res::kIdcNodeCountEdit), row.nodeBox);
    ASSERT_TRUE(dlg.MoveSlider(res::kIdcLinkSlider, row.linkPos));
    // Each slider move rewrites both boxes, so the node box is checked again after the link slider
    // has moved.
    EXPECT_EQ(Text(dlg, res::kIdcNodeCountEdit), row.nodeBox);
    EXPECT_EQ(Text(dlg, res::kIdcLinkCountEdit), row.linkBox);
    EXPECT_EQ(dlg.m_strNodeCount, row.nodeBox);
    EXPECT_EQ(dlg.m_strLinkCount, row.linkBox);
    ASSERT_TRUE(dlg.Click(res::kIdcSetupExecute));
    EXPECT_EQ(world.Read("condition.dat"), row.line);
  }
}

// Execute takes its counts from m_strNodeCount and m_strLinkCount, which follow the sliders. The
// two boxes are bound as controls and not as text, so what is typed there never reaches those
// strings.
TEST(SearchSetup, TypingIntoACountBoxChangesNothing) {
  DialogWorld world;
  CSearchSetupDlg dlg(world.Context());
  ASSERT_TRUE(dlg.Create());
  ASSERT_TRUE(dlg.TypeText(res::kIdcNodeCountEdit, "40"));
  ASSERT_TRUE(dlg.TypeText(res::kIdcLinkCountEdit, "99"));
  ASSERT_TRUE(dlg.Click(res::kIdcSetupExecute));
  EXPECT_EQ(world.Read("condition.dat"), "0010 0015 1 1 2");
  EXPECT_EQ(world.App().m_nNodeCount, 10);
}

TEST(SearchSetup, OperatorIndexAndCodeDiffer) {
  struct Row {
    const char* name;
    std::vector<int> clicks;
    const char* line;
  };
  // Where two buttons are clicked, the order matters for ×: minimised over 0-1 is a forbidden
  // problem, so the first click disables Execute and the click on maximise has to enable it again.
  // The codes in the line differ from the indices: － is index 1 but code 3.
  const Row rows[] = {
      {"－ maximised", {1007, 1013}, "0010 0015 3 1 1"},
      {"× maximised over 0-1", {1008, 1013}, "0010 0015 2 1 1"},
      {"÷ minimised over 0-inf", {1009, 1012}, "0010 0015 4 3 2"},
      {"＋ minimised over 1-inf", {1011}, "0010 0015 1 2 2"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DialogWorld world;
    CSearchSetupDlg dlg(world.Context());
    ASSERT_TRUE(dlg.Create());
    for (int id : row.clicks) ASSERT_TRUE(dlg.Click(id));
    ASSERT_TRUE(dlg.Click(res::kIdcSetupExecute));
    EXPECT_EQ(world.Read("condition.dat"), row.line);
  }
}

// Enter closes the dialog through OK and doesn't press Execute, so neither way out writes the
// file, starts the solver or touches the application state.
TEST(SearchSetup, EnterAndCancelCloseWithoutExecute) {
  for (bool enter : {true, false}) {
    SCOPED_TRACE(enter ? "Enter" : "Cancel");
    DialogWorld world;
    world.App().m_bNeedsPlacement = 1;
    CSearchSetupDlg dlg(world.Context());
    ASSERT_TRUE(dlg.Create());
    if (enter)
      dlg.PressEnter();
    else
      ASSERT_TRUE(dlg.Click(platform::kIdCancel));
    EXPECT_FALSE(dlg.IsRunning());
    EXPECT_EQ(dlg.Result(), enter ? 1 : 2);
    EXPECT_FALSE(world.Exists("condition.dat"));
    EXPECT_TRUE(world.env.Launches().empty());
    // Execute clears this flag as its first change, so the 1 set above shows that it never ran.
    EXPECT_EQ(world.App().m_bNeedsPlacement, 1);
    EXPECT_EQ(world.window.title, "untouched");
  }
}

TEST(SearchSetup, SourceSwitchesTheControlsAndTheRange) {
  DialogWorld world;
  CSearchSetupDlg dlg(world.Context());
  ASSERT_TRUE(dlg.Create());
  // A range other than the default is picked first; the return to the generated source below must
  // then give index 0 and not bring this choice back.
  ASSERT_TRUE(dlg.Click(res::kIdcRangeOneInf));
  ASSERT_TRUE(dlg.Click(res::kIdcSourceDataFile));
  EXPECT_EQ(dlg.m_nSource, 1);
  // For a data file the range shown is a placeholder, index 2, until Execute derives the real one
  // from the file's values.
  EXPECT_EQ(dlg.m_nRange, 2);
  EXPECT_TRUE(Checked(dlg, res::kIdcRangeZeroInf));
  EXPECT_TRUE(Enabled(dlg, res::kIdcLoadDataFile));
  EXPECT_TRUE(Enabled(dlg, res::kIdcFileEdit));
  // Both sliders, both count boxes and the three range buttons are switched together; the same
  // seven must come back with the generated source.
  for (int id : {1035, 1036, 1000, 1002, 1010, 1011, 1012}) EXPECT_FALSE(Enabled(dlg, id)) << id;
  EXPECT_FALSE(dlg.Click(res::kIdcRangeZeroOne));  // a disabled radio refuses the click
  ASSERT_TRUE(dlg.Click(res::kIdcSourceGenerated));
  EXPECT_EQ(dlg.m_nRange, 0);
  EXPECT_TRUE(Checked(dlg, res::kIdcRangeZeroOne));
  EXPECT_FALSE(Enabled(dlg, res::kIdcLoadDataFile));
  EXPECT_FALSE(Enabled(dlg, res::kIdcFileEdit));
  for (int id : {1035, 1036, 1000, 1002, 1010, 1011, 1012}) EXPECT_TRUE(Enabled(dlg, id)) << id;
}

// The defaults are set each time a dialog is initialised, and nothing of an earlier dialog's
// choices is kept in the application state when it is cancelled.
TEST(SearchSetup, ReopeningShowsTheDefaultsAgain) {
  DialogWorld world;
  {
    CSearchSetupDlg first(world.Context());
    ASSERT_TRUE(first.Create());
    ASSERT_TRUE(first.Click(res::kIdcOperatorMinus));
    ASSERT_TRUE(first.MoveSlider(res::kIdcNodeSlider, 33));
    first.PressEscape();
  }
  CSearchSetupDlg again(world.Context());
  ASSERT_TRUE(again.Create());
  EXPECT_EQ(again.m_nOperator, 0);
  EXPECT_EQ(Text(again, res::kIdcNodeCountEdit), "10");
  EXPECT_EQ(again.m_sliderNodes.GetPos(), 10);
}

TEST(SearchSetup, WithTheSolverMissingExecuteStillCompletes) {
  DialogWorld world;
  // The start is still recorded in Launches, but marked as failed. Execute doesn't look at the
  // result, so the title, the placement flag and the closing are the same as after a successful
  // start.
  world.env.fakeStart = false;
  CSearchSetupDlg dlg(world.Context());
  ASSERT_TRUE(dlg.Create());
  ASSERT_TRUE(dlg.Click(res::kIdcSetupExecute));
  EXPECT_EQ(world.Read("condition.dat"), "0010 0015 1 1 2");
  ASSERT_EQ(world.env.Launches().size(), 1u);
  EXPECT_FALSE(world.env.Launches()[0].started);
  EXPECT_EQ(world.App().m_bNeedsPlacement, 1);
  EXPECT_EQ(world.window.title, "Kestrane");
  EXPECT_FALSE(dlg.IsRunning());
}

TEST(SearchSetup, UnwritableConditionFile) {
  DialogWorld world;
  // A directory with the file's name makes the write fail.
  std::filesystem::create_directory(world.Path("condition.dat"));
  world.App().m_bNeedsPlacement = 1;
  world.App().m_bTargetMode = 1;
  CSearchSetupDlg dlg(world.Context());
  ASSERT_TRUE(dlg.Create());
  ASSERT_TRUE(dlg.MoveSlider(res::kIdcNodeSlider, 20));
  ASSERT_TRUE(dlg.Click(res::kIdcSetupExecute));
  // The reason for the failure goes to the message pane, so the box is the only entry counted
  // here.
  ASSERT_EQ(world.env.Messages().size(), 1u);
  EXPECT_EQ(world.env.Messages()[0].text, "File Not Open");
  EXPECT_EQ(world.env.Messages()[0].caption, "File Errer");
  EXPECT_TRUE(dlg.IsRunning());
  EXPECT_TRUE(world.env.Launches().empty());
  EXPECT_EQ(world.window.title, "untouched");
  const AppState& app = world.App();
  // The counts, the graph file name and the cleared target mode are stored before the write, so
  // they keep their new values although it failed. Starting the solver, setting the title and
  // closing come after it and don't happen.
  EXPECT_EQ(app.m_nNodeCount, 20);
  EXPECT_EQ(app.m_nLinkCount, 15);
  EXPECT_EQ(app.m_strGraphFile, "graph.dat");
  EXPECT_EQ(app.m_bTargetMode, 0);
  // The flag was 1 before the click; it is cleared at the start of Execute and set again only
  // after the file has been written.
  EXPECT_EQ(app.m_bNeedsPlacement, 0);
}

}  // namespace
