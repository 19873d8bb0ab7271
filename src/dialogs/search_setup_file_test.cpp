// SPDX-License-Identifier: GPL-3.0-or-later
// The search setup dialog with a picked graph file: the pick and the current directory, the
// scan of the file at Execute, and the failures of the data-file source.
#include <gtest/gtest.h>

#include <QDir>
#include <cstdio>
#include <filesystem>

#include "dialogs/dialog_test_world.h"
#include "dialogs/search_setup_dlg.h"
#include "res/dialog_ids.h"

namespace {

using dialogs::testing::DialogWorld;

// A graph line as the solver writes it: node A in 0-3, node B in 6-12, the value from 15.
std::string L(int a, int b, const char* value) {
  // snprintf cuts the line at 63 characters, and a cut line would lose its line end. With 15
  // columns before the value and two characters after it, a value may have up to 46.
  char line[64];
  std::snprintf(line, sizeof line, "%4d  %7d  %s\r\n", a, b, value);
  return line;
}

// Opens the dialog, selects the data-file source and picks `picked` (nullopt: cancel).
void PickFile(DialogWorld& world, CSearchSetupDlg& dlg, std::optional<QString> picked) {
  // The Load button is disabled while the generated source is selected, so the source has to be
  // clicked first. A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_TRUE(dlg.Click(res::kIdcSourceDataFile));
  // The answer is queued before the click because the dialog asks for the file while it handles
  // that click.
  world.env.fileAnswers.push_back(std::move(picked));
  ASSERT_TRUE(dlg.Click(res::kIdcLoadDataFile));
}

TEST(SearchSetupFile, ThePickedFolderBecomesTheCurrentDirectory) {
  DialogWorld world;
  std::filesystem::create_directories(world.Path("sub dir"));
  world.Write("sub dir/my graph.dat", L(1, 2, "0.5"));
  CSearchSetupDlg dlg(world.Context());
  ASSERT_TRUE(dlg.Create());
  PickFile(world, dlg, world.Dir() + "/sub dir/my graph.dat");
  ASSERT_EQ(world.env.fileRequests.size(), 1u);
  EXPECT_EQ(world.env.fileRequests[0].filter, "Data Files (*.dat)|*.dat|All Files (*.*)|*.*||");
  EXPECT_EQ(world.env.fileRequests[0].defaultExt, ".mdb");
  // canonicalPath resolves symbolic links, so the comparison also holds where the test folder is
  // reached through one.
  EXPECT_EQ(QDir::currentPath(), QDir(world.Dir() + "/sub dir").canonicalPath());
  EXPECT_EQ(dlg.m_strDataFile, "my graph.dat");
  EXPECT_EQ(dlg.GetDlgItem(res::kIdcFileEdit).GetWindowText(), "my graph.dat");
  ASSERT_TRUE(dlg.Click(res::kIdcSetupExecute));
  // The name stays one argument, and condition.dat goes where the file lies.
  ASSERT_EQ(world.env.Launches().size(), 1u);
  EXPECT_EQ(world.env.Launches()[0].program, "qos.exe");
  EXPECT_EQ(world.env.Launches()[0].args, QStringList{"my graph.dat"});
  EXPECT_EQ(dlg.m_strCommand, "qos.exe my graph.dat");
  // The largest node number is 2, the file has one line, and its only value, 0.5, gives range 0-1,
  // code 1.
  EXPECT_EQ(world.Read("sub dir/condition.dat"), "0002 0001 1 1 2");
  EXPECT_EQ(world.App().m_strGraphFile, "my graph.dat");
}

TEST(SearchSetupFile, CancellingKeepsTheEarlierPick) {
  DialogWorld world;
  // An empty file will do, because picking a file doesn't read its contents; the scan happens at
  // Execute.
  world.Write("first.dat", "");
  CSearchSetupDlg dlg(world.Context());
  ASSERT_TRUE(dlg.Create());
  PickFile(world, dlg, world.Dir() + "/first.dat");
  // Going back to the generated source leaves m_strDataFile alone, so the earlier pick is still
  // there when the second request is cancelled.
  ASSERT_TRUE(dlg.Click(res::kIdcSourceGenerated));
  world.env.fileAnswers.push_back(std::nullopt);
  ASSERT_TRUE(dlg.Click(res::kIdcSourceDataFile));
  ASSERT_TRUE(dlg.Click(res::kIdcLoadDataFile));
  EXPECT_EQ(dlg.m_strDataFile, "first.dat");
  EXPECT_EQ(dlg.m_nSource, 1);
  EXPECT_TRUE(dlg.GetDlgItem(res::kIdcSourceDataFile).GetCheck());
  EXPECT_EQ(dlg.GetDlgItem(res::kIdcFileEdit).GetWindowText(), "first.dat");
}

TEST(SearchSetupFile, TheScanGivesCountsAndRange) {
  struct Row {
    const char* name;
    std::string bytes;
    const char* line;
    int nodeCount, linkCount;
  };
  // The range follows from the values: all below 1 gives code 1, all 1 or more gives code 2, and a
  // mixture or no line at all gives code 3. The trailing empty line counts as a third link whose
  // value 0 turns 1.5 and 2 into a mixture. In the last row, node B stands at the left edge of its
  // field, column 6, with the value still in column 15.
  const Row rows[] = {
      {"values below one", L(1, 2, "0.25") + L(2, 7, "0.5") + L(7, 3, "0.75"), "0007 0003 1 1 2", 7,
       3},
      {"one value above one", L(1, 2, "0.25") + L(2, 7, "2.5") + L(7, 3, "0.75"), "0007 0003 1 3 2",
       7, 3},
      {"every value one or more", L(1, 2, "1") + L(2, 7, "2.5") + L(7, 3, "100"), "0007 0003 1 2 2",
       7, 3},
      {"empty file", "", "0000 0000 1 3 2", 0, 0},
      {"a trailing empty line is a link of value 0", L(1, 2, "1.5") + L(2, 3, "2") + "\r\n",
       "0003 0003 1 3 2", 3, 3},
      {"node number above 9999", "   1  12345    2\r\n", "2345 0001 1 2 2", 12345, 1},
      {"node B written from column 6, bare LF", "   1  4        3\n", "0004 0001 1 2 2", 4, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DialogWorld world;
    world.Write("net.dat", row.bytes);
    CSearchSetupDlg dlg(world.Context());
    ASSERT_TRUE(dlg.Create());
    PickFile(world, dlg, world.Dir() + "/net.dat");
    ASSERT_TRUE(dlg.Click(res::kIdcSetupExecute));
    EXPECT_EQ(world.Read("condition.dat"), row.line);
    // The application state gets the scan's own numbers, not the padded text: for node 12345 the
    // file holds only the last four digits, 2345, while the state keeps 12345.
    EXPECT_EQ(world.App().m_nNodeCount, row.nodeCount);
    EXPECT_EQ(world.App().m_nLinkCount, row.linkCount);
    EXPECT_EQ(world.App().m_bNeedsPlacement, 1);
    EXPECT_FALSE(dlg.IsRunning());
  }
}

// The rule is not applied again at Execute: the derived range goes in as it is.
TEST(SearchSetupFile, TheDerivedRangeIsNotJudged) {
  DialogWorld world;
  world.Write("net.dat", L(1, 2, "0.5"));
  CSearchSetupDlg dlg(world.Context());
  ASSERT_TRUE(dlg.Create());
  ASSERT_TRUE(dlg.Click(res::kIdcOperatorTimes));  // × minimised over 0-1: forbidden, but...
  PickFile(world, dlg, world.Dir() + "/net.dat");  // ...allowed over 0-inf
  // Picking the data-file source moves the range to 0-inf and judges the combination anew, which
  // enables Execute again after the × click disabled it.
  ASSERT_TRUE(dlg.GetDlgItem(res::kIdcSetupExecute).IsWindowEnabled());
  ASSERT_TRUE(dlg.Click(res::kIdcSetupExecute));
  // The scan then derives range 0-1 from the value 0.5, so the line holds the combination the
  // buttons would have refused.
  EXPECT_EQ(world.Read("condition.dat"), "0002 0001 2 1 2");
}

TEST(SearchSetupFile, NoFileOrATypedNameIsRefused) {
  for (bool typed : {false, true}) {
    SCOPED_TRACE(typed ? "name typed into the box" : "nothing picked");
    DialogWorld world;
    // The typed name belongs to an existing file, so the refusal comes from the missing pick and
    // not from a missing file.
    world.Write("typed.dat", L(1, 2, "0.5"));
    world.App().m_bNeedsPlacement = 1;
    CSearchSetupDlg dlg(world.Context());
    ASSERT_TRUE(dlg.Create());
    ASSERT_TRUE(dlg.Click(res::kIdcSourceDataFile));
    if (typed) {
      ASSERT_TRUE(dlg.TypeText(res::kIdcFileEdit, "typed.dat"));
    }
    ASSERT_TRUE(dlg.Click(res::kIdcSetupExecute));
    ASSERT_EQ(world.env.Messages().size(), 1u);
    EXPECT_EQ(world.env.Messages()[0].text, "使用するファイルを指定して下さい");
    EXPECT_EQ(world.env.Messages()[0].caption, "エラー");
    EXPECT_EQ(world.env.Messages()[0].icon, platform::MsgIcon::Warning);
    // Execute first writes its members to the controls and only then reads them back, so a typed
    // name is overwritten by the empty m_strFileEdit.
    EXPECT_EQ(dlg.GetDlgItem(res::kIdcFileEdit).GetWindowText(), "");
    EXPECT_TRUE(dlg.IsRunning());
    // The placement flag is cleared before the file name is checked, so even a refused Execute
    // changes it; the graph file name is set only later and stays empty.
    EXPECT_EQ(world.App().m_bNeedsPlacement, 0);
    EXPECT_TRUE(world.App().m_strGraphFile.empty());
    EXPECT_FALSE(world.Exists("condition.dat"));
    EXPECT_TRUE(world.env.Launches().empty());
  }
}

TEST(SearchSetupFile, AMissingDataFileIsReported) {
  DialogWorld world;
  world.Write("gone.dat", L(1, 2, "0.5"));
  world.App().m_bNeedsPlacement = 1;
  CSearchSetupDlg dlg(world.Context());
  ASSERT_TRUE(dlg.Create());
  PickFile(world, dlg, world.Dir() + "/gone.dat");
  // The file has to exist while it is picked and be gone by Execute, so that the failure arises in
  // the scan.
  std::filesystem::remove(world.Path("gone.dat"));
  ASSERT_TRUE(dlg.Click(res::kIdcSetupExecute));
  ASSERT_EQ(world.env.Messages().size(), 1u);
  EXPECT_EQ(world.env.Messages()[0].caption, "Tarvik");
  EXPECT_TRUE(world.env.Messages()[0].text.contains("gone.dat"));
  EXPECT_TRUE(dlg.IsRunning());
  // The command text is built before the scan, the counts and the graph file name are stored after
  // it. The exception leaves Execute in between, so only the command and the cleared placement
  // flag have changed.
  EXPECT_EQ(dlg.m_strCommand, "qos.exe gone.dat");
  EXPECT_EQ(world.App().m_bNeedsPlacement, 0);
  EXPECT_TRUE(world.App().m_strGraphFile.empty());
  EXPECT_EQ(world.App().m_nNodeCount, 0);
  EXPECT_FALSE(world.Exists("condition.dat"));
  EXPECT_TRUE(world.env.Launches().empty());
}

}  // namespace
