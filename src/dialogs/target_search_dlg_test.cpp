// SPDX-License-Identifier: GPL-3.0-or-later
// The target search dialog: its opening state from the node count, and what Execute does with
// the slider, the check box and a target below 2.
#include <gtest/gtest.h>

#include "dialogs/dialog_test_world.h"
#include "dialogs/target_search_dlg.h"
#include "res/dialog_ids.h"

namespace {

using dialogs::testing::DialogWorld;

// Drives the target dialog through its controls and checks what it leaves behind: the mode flag,
// the window title, and the launches and messages that the world's env records. The app state is
// set before Create, because the slider takes its range from the node count at that moment. The
// Execute table covers the outcomes of the button, and the other tests cover the opening state,
// repeated use and cancelling. A title that still reads "untouched" shows that the dialog never
// set one.
TEST(TargetSearch, OpensWithTheNodeCount) {
  DialogWorld world;
  world.App().m_nNodeCount = 10;
  CTargetSearchDlg dlg(world.Context());
  ASSERT_TRUE(dlg.Create());
  EXPECT_EQ(dlg.GetDlgItem(res::kIdcTargetEdit).GetWindowText(), "2");
  EXPECT_EQ(dlg.GetDlgItem(res::kIdcTargetMax).GetWindowText(), "10");
  EXPECT_EQ(dlg.m_sliderTarget.GetRangeMin(), 2);
  EXPECT_EQ(dlg.m_sliderTarget.GetRangeMax(), 10);
  EXPECT_EQ(dlg.m_sliderTarget.GetPos(), 2);
  EXPECT_EQ(dlg.GetDlgItem(res::kIdcBackToAll).GetCheck(), 0);
  EXPECT_EQ(dlg.m_strTarget, "2");
}

TEST(TargetSearch, Execute) {
  struct Row {
    const char* name;
    int nodeCount;
    // Chosen so that a change can be told from none: back to all must go from 1 to 0, while the
    // refused row that starts at 1 must still end at 1.
    int targetModeBefore;
    // Empty means no scroll takes place, so the launch must use the 2 the dialog opened with.
    std::optional<int> slider;  // moved to this position first
    const char* typed;          // typed into the box first, or nullptr
    bool backToAll;
    // outcome
    int targetMode;
    const char* title;
    std::optional<QString> searchArg;  // search.exe started with this argument
    // A refused target must leave one warning, no launch and an open dialog.
    bool rejected;
  };
  const char* kTarget = "Kestrane ： 特定経路探索モード";
  const Row rows[] = {
      {"slider at 7 of 10", 10, 0, 7, nullptr, false, 1, kTarget, "7", false},
      {"slider untouched", 10, 0, {}, nullptr, false, 1, kTarget, "2", false},
      {"typed text is ignored", 10, 0, 5, "9", false, 1, kTarget, "5", false},
      {"slider beyond the node count stops at it", 10, 0, 40, nullptr, false, 1, kTarget, "10",
       false},
      {"back to all, slider moved", 10, 1, 6, nullptr, true, 0, "Kestrane", {}, false},
      {"node count 0, slider untouched", 0, 0, {}, nullptr, false, 1, kTarget, "2", false},
      // The range is inverted: the slider stops at the maximum 0, below 2.
      {"node count 0, slider moved", 0, 1, 5, nullptr, false, 1, "untouched", {}, true},
      {"node count 1, slider moved", 1, 0, 2, nullptr, false, 0, "untouched", {}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DialogWorld world;
    world.App().m_nNodeCount = row.nodeCount;
    world.App().m_bTargetMode = row.targetModeBefore;
    CTargetSearchDlg dlg(world.Context());
    ASSERT_TRUE(dlg.Create());
    if (row.slider) {
      ASSERT_TRUE(dlg.MoveSlider(res::kIdcTargetSlider, *row.slider));
    }
    // Typing comes after the slider move, so the box reads 9 while the slider stands at 5; the
    // launch must still carry 5.
    if (row.typed) {
      ASSERT_TRUE(dlg.TypeText(res::kIdcTargetEdit, row.typed));
    }
    if (row.backToAll) {
      ASSERT_TRUE(dlg.Click(res::kIdcBackToAll));
    }
    ASSERT_TRUE(dlg.Click(res::kIdcTargetExecute));
    EXPECT_EQ(world.App().m_bTargetMode, row.targetMode);
    EXPECT_EQ(world.window.title, row.title);
    if (row.searchArg) {
      ASSERT_EQ(world.env.Launches().size(), 1u);
      EXPECT_EQ(world.env.Launches()[0].program, "search.exe");
      // Compares the whole list, so an extra argument would fail as well as a wrong one.
      EXPECT_EQ(world.env.Launches()[0].args, QStringList{*row.searchArg});
    } else {
      EXPECT_TRUE(world.env.Launches().empty());
    }
    // Refusing returns without OnOK and the dialog runs on; the other two outcomes close it with
    // result 1.
    EXPECT_EQ(dlg.IsRunning(), row.rejected);
    if (row.rejected) {
      ASSERT_EQ(world.env.Messages().size(), 1u);
      EXPECT_EQ(world.env.Messages()[0].text, "2 以上の値を入力して下さい。");
      EXPECT_EQ(world.env.Messages()[0].caption, "エラー");
      EXPECT_EQ(world.env.Messages()[0].icon, platform::MsgIcon::Warning);
    } else {
      EXPECT_TRUE(world.env.Messages().empty());
      EXPECT_EQ(dlg.Result(), 1);
    }
  }
}

TEST(TargetSearch, ExecutingTwiceStartsTheSolverTwice) {
  DialogWorld world;
  world.App().m_nNodeCount = 10;
  // Each pass has a new dialog but shares the world, so the launches add up in order and the
  // second run starts with target mode already on.
  for (int target : {4, 9}) {
    CTargetSearchDlg dlg(world.Context());
    ASSERT_TRUE(dlg.Create());
    ASSERT_TRUE(dlg.MoveSlider(res::kIdcTargetSlider, target));
    ASSERT_TRUE(dlg.Click(res::kIdcTargetExecute));
  }
  ASSERT_EQ(world.env.Launches().size(), 2u);
  EXPECT_EQ(world.env.Launches()[0].args, QStringList{"4"});
  EXPECT_EQ(world.env.Launches()[1].args, QStringList{"9"});
}

TEST(TargetSearch, CancelChangesNothing) {
  DialogWorld world;
  world.App().m_nNodeCount = 10;
  // Starts at 1 so that a cancel that reset the mode to 0 would be noticed.
  world.App().m_bTargetMode = 1;
  CTargetSearchDlg dlg(world.Context());
  ASSERT_TRUE(dlg.Create());
  // Moving the slider changes only the dialog's own text; the mode, the title and the launch all
  // wait for Execute, so Cancel has nothing to undo.
  ASSERT_TRUE(dlg.MoveSlider(res::kIdcTargetSlider, 3));
  ASSERT_TRUE(dlg.Click(platform::kIdCancel));
  EXPECT_FALSE(dlg.IsRunning());
  EXPECT_EQ(world.App().m_bTargetMode, 1);
  EXPECT_EQ(world.window.title, "untouched");
  EXPECT_TRUE(world.env.Launches().empty());
}

}  // namespace
