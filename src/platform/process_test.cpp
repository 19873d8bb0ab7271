/*
 * Checks the program search, the replacement of names, detached starts and the recent-file list.
 * The search tests build small folder trees in temporary directories and compare the path found;
 * the start tests put a RecordingEnv in place for their scope, start through the public call and
 * read the launch log back. Environment variables, the current directory, the profile and the
 * message sink belong to the whole process, so what one test leaves set can reach the next.
 */
#include "platform/process.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/env.h"
#include "platform/module_path.h"
#include "platform/profile.h"

namespace platform {
namespace {

// The default body ends at once with success. A failed ASSERT_TRUE leaves only this helper: the
// failure is recorded, but the calling test goes on.
void MakeExecutable(const QString& path, const QByteArray& body = "#!/bin/sh\nexit 0\n") {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(body);
  f.close();
  // A new file is normally not executable, and the search would pass it over.
  f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

TEST(ResolveProgram, ExecutableFolderThenCurrentDirectoryThenPathEachAlsoWithoutExe) {
  QTemporaryDir root;
  QDir dir(root.path());
  for (const char* sub : {"module", "cwd", "path1", "path2"}) dir.mkdir(sub);
  const QString module = dir.filePath("module"), cwd = dir.filePath("cwd");
  const QString path = dir.filePath("path1") + ":" + dir.filePath("path2");
  MakeExecutable(dir.filePath("path2/qos"));
  MakeExecutable(dir.filePath("cwd/search"));
  MakeExecutable(dir.filePath("module/search.exe"));
  MakeExecutable(dir.filePath("path1/tool"));
  QFile plain(dir.filePath("module/tool"));  // not executable: passed over
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();

  // "qos.exe" is found only in the last folder and only without its suffix. "search.exe" stops at
  // the module folder, while "search" goes on to cwd, because a suffix is taken off but never
  // added. The name with a slash is followed from cwd.
  struct Row {
    const char* program;
    QString expected;
  } rows[] = {
      {"qos.exe", dir.filePath("path2/qos")},
      {"search.exe", dir.filePath("module/search.exe")},
      {"search", dir.filePath("cwd/search")},
      {"tool", dir.filePath("path1/tool")},
      {"missing.exe", QString()},
      {"../path2/qos", dir.filePath("path2/qos")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.program);
    EXPECT_EQ(ResolveProgram(row.program, module, cwd, path), row.expected);
  }
}

TEST(ResolveProgram, InstalledSolversFolderComesAfterTheExecutablesOwnBeforeTheCurrentDirectory) {
  QTemporaryDir root;
  QDir dir(root.path());
  for (const char* sub : {"bin", "libexec/kestrane", "cwd"}) dir.mkpath(sub);
  const QString module = dir.filePath("bin") + "/", cwd = dir.filePath("cwd");
  // These are worked out from the names alone: share/kestrane is never created in this test.
  EXPECT_EQ(InstalledProgramFolder(module), dir.filePath("libexec/kestrane") + "/");
  EXPECT_EQ(InstalledDataFolder(module), dir.filePath("share/kestrane") + "/");
  EXPECT_EQ(InstalledProgramFolder(""), "");
  // Both programs exist twice, so that the order decides: qos is installed and in cwd, search is
  // installed and beside the executable.
  MakeExecutable(dir.filePath("libexec/kestrane/qos"));
  MakeExecutable(dir.filePath("cwd/qos"));
  MakeExecutable(dir.filePath("libexec/kestrane/search"));
  MakeExecutable(dir.filePath("bin/search"));
  EXPECT_EQ(ResolveProgram("qos.exe", module, cwd, ""), dir.filePath("libexec/kestrane/qos"));
  EXPECT_EQ(ResolveProgram("search.exe", module, cwd, ""), dir.filePath("bin/search"));
}

TEST(DataFolderFor, BesideTheExecutableThenTheInstalledDataFolder) {
  QTemporaryDir root;
  QDir dir(root.path());
  for (const char* sub : {"bin", "share/kestrane"}) dir.mkpath(sub);
  const QString module = dir.filePath("bin") + "/";
  // beside.txt lies in both folders to show which one wins; installed.txt lies only in the data
  // folder.
  for (const char* f : {"bin/beside.txt", "share/kestrane/beside.txt", "share/kestrane/installed.txt"}) {
    QFile file(dir.filePath(f));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(DataFolderFor(module, "beside.txt"), module);
  EXPECT_EQ(DataFolderFor(module, "installed.txt"), dir.filePath("share/kestrane") + "/");
  EXPECT_EQ(DataFolderFor(module, "missing.txt"), module);
  EXPECT_EQ(DataFolderFor("", "installed.txt"), "");
}

TEST(ProgramFor, EnvironmentBeatsProfileBeatsFallback) {
  // Clears what the caller's environment or profile may hold, since either would hide the fallback
  // checked first.
  qunsetenv("KESTRANE_VIEWER");
  qunsetenv("KESTRANE_QOS");
  WriteProfileString("Programs", "qos", "");
  EXPECT_EQ(ProgramFor("notepad"), "xdg-open");
  EXPECT_EQ(ProgramFor("qos.exe"), "qos.exe");
  EXPECT_EQ(ProgramFor("other.exe"), "other.exe");
  WriteProfileString("Programs", "qos", "/opt/solver/qos");
  EXPECT_EQ(ProgramFor("qos.exe"), "/opt/solver/qos");
  // The profile value is still set here, so this result shows the environment winning over it.
  qputenv("KESTRANE_QOS", "my-qos");
  EXPECT_EQ(ProgramFor("qos.exe"), "my-qos");
  qunsetenv("KESTRANE_QOS");
  WriteProfileString("Programs", "qos", "");
}

TEST(StartProgram, ArgumentsWithBlanksArriveWholeAndEveryStartIsLogged) {
  RecordingEnv env;
  ScopedEnv scoped(env);
  QTemporaryDir root;
  const QString out = QDir(root.path()).filePath("args.txt");
  const QString tool = QDir(root.path()).filePath("echo args");
  // Each argument is written in brackets on a line of its own, so one split at its blanks would
  // show as extra lines. The script's own name has a blank too, which tests the program path as
  // well.
  MakeExecutable(tool, "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$OUT\"\n");
  qputenv("OUT", out.toUtf8());
  qputenv("KESTRANE_SEARCH", tool.toUtf8());
  const QString old = QDir::currentPath();
  QDir::setCurrent(root.path());
  // A shell would run, split and expand the second argument; it has to arrive letter for letter.
  EXPECT_TRUE(StartProgram("search.exe", {"my graph.dat", "$(rm -rf x); *"}));
  // The start does not wait for the script, so its output file may not be complete before this
  // returns.
  EXPECT_TRUE(WaitForStartedPrograms(5000));
  QDir::setCurrent(old);
  qunsetenv("KESTRANE_SEARCH");
  QFile f(out);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "[my graph.dat]\n[$(rm -rf x); *]\n");
  ASSERT_EQ(env.Launches().size(), 1u);
  const LaunchRecord& l = env.Launches()[0];
  EXPECT_EQ(l.program, "search.exe");
  EXPECT_EQ(l.resolved, tool);
  EXPECT_EQ(l.cwd, root.path());
  EXPECT_TRUE(l.started);
}

TEST(StartProgram, AFailedStartIsShownInTheMessagePaneAndNothingElseChanges) {
  RecordingEnv env;
  ScopedEnv scoped(env);
  QString pane;
  SetMessagePaneSink([&pane](const QString& text) { pane = text; });
  // A path with a slash is looked for nowhere else, so `resolved` stays empty and no start is
  // attempted.
  qputenv("KESTRANE_QOS", "/nonexistent/qos");
  EXPECT_FALSE(StartProgram("qos.exe", {}));
  qunsetenv("KESTRANE_QOS");
  // The sink holds a reference to the local `pane`, so it has to go before the test ends.
  SetMessagePaneSink({});
  EXPECT_TRUE(pane.contains("qos.exe")) << pane.toStdString();
  ASSERT_EQ(env.Launches().size(), 1u);
  EXPECT_FALSE(env.Launches()[0].started);
  EXPECT_TRUE(env.Launches()[0].resolved.isEmpty());
  EXPECT_TRUE(env.Messages().empty()) << "a failed start opens no box";
}

TEST(RecentFiles, KeepFourMostRecentFirstWithoutDuplicates) {
  // After /e the list is /e /d /c /b, /a having dropped off; the second /c only moves up. More
  // than four new paths are added, so entries from before the test do not matter.
  for (const char* f : {"/a", "/b", "/c", "/d", "/e", "/c"}) AddToRecentFileList(f);
  EXPECT_EQ(RecentFiles(), (QStringList{"/c", "/e", "/d", "/b"}));
}

}  // namespace
}  // namespace platform
