// SPDX-License-Identifier: GPL-3.0-or-later
// The About box's read-me buttons: the viewer started with one argument, the executable's
// folder followed by the file name, and the box staying open.
#include <gtest/gtest.h>

#include <QDir>

#include "dialogs/about_dlg.h"
#include "dialogs/dialog_test_world.h"
#include "dialogs/readme_launch.h"
#include "platform/os/module_path.h"
#include "res/dialog_ids.h"

namespace {

using dialogs::testing::DialogWorld;

// Clicks the read-me buttons of a live About box and reads back the launches its test environment
// recorded, then checks the path building on its own with fixed folders. The first test relies on
// the real module folder, the second covers folders the test machine need not have.
TEST(AboutBox, ReadmeButtonsStartTheViewer) {
  DialogWorld world;
  CAboutDlg dlg(world.env);
  ASSERT_TRUE(dlg.Create());
  ASSERT_TRUE(dlg.Click(res::kIdcReadmeRoute));
  ASSERT_TRUE(dlg.Click(res::kIdcReadmeSolvers));
  ASSERT_TRUE(dlg.Click(res::kIdcReadmeSolvers));
  EXPECT_TRUE(dlg.IsRunning());
  const auto& launches = world.env.Launches();
  ASSERT_EQ(launches.size(), 3u);
  const QString folder = platform::ModuleFolder();
  // File names are appended directly to the folder, so it has to bring its own trailing slash.
  ASSERT_TRUE(folder.endsWith('/'));
  EXPECT_NE(folder, QDir::currentPath() + "/");  // the data files' folder does not matter
  const QString expected[] = {"readme_route.txt", "readmes.txt", "readmes.txt"};
  // The second read-me was clicked twice and is expected twice: a repeated click starts the viewer
  // again.
  for (size_t i = 0; i < launches.size(); ++i) {
    EXPECT_EQ(launches[i].program, "notepad");
    EXPECT_EQ(launches[i].args, QStringList{folder + expected[i]});
  }
  // The box was still running after three launches; OK is what closes it.
  ASSERT_TRUE(dlg.Click(res::kIdOk));
  EXPECT_FALSE(dlg.IsRunning());
}

TEST(AboutBox, TheReadmePathIsOneArgument) {
  struct Row {
    const char* name;
    const char* folder;
    const char* file;
    const char* argument;
  };
  const Row rows[] = {
      {"plain folder", "/opt/kestrane/", "readme_route.txt", "/opt/kestrane/readme_route.txt"},
      {"folder with blanks", "/home/a b/my tools/", "readmes.txt",
       "/home/a b/my tools/readmes.txt"},
      {"root folder", "/", "readmes.txt", "/readmes.txt"},
      {"unknown folder: the viewer's own directory", "", "readmes.txt", "readmes.txt"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const data::ProgramCall call = dialogs::ReadmeCall(row.folder, row.file);
    EXPECT_EQ(call.program, "notepad");
    // A one-element vector is expected even for a folder with blanks, so the path must not be
    // split or quoted.
    EXPECT_EQ(call.arguments, std::vector<std::string>{row.argument});
  }
}

}  // namespace
