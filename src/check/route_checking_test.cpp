// SPDX-License-Identifier: GPL-3.0-or-later
// Checking from the window: the work runs off the window's thread and only the newest result
// arrives; the verdict reaches the message pane, the report its window, a chosen fault the
// highlight; after a run of the solver that this program started, only once asked for.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <climits>
#include <cstdio>

#include "check/route_checking.h"
#include "platform/framework/env.h"
#include "platform/framework/process.h"
#include "platform/os/background_task.h"
#include "platform/os/byte_names.h"
#include "res/program_settings.h"

namespace {

using check::RouteChecking;

// A failed ASSERT_TRUE leaves only this helper; the calling test is marked as failed but runs on.
void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// The first task ends only when it is cancelled, so the second start must cancel it for the test
// to finish in time.
TEST(BackgroundTask, WorkRunsOffTheWindowThreadAndOnlyTheNewestResultArrives) {
  platform::BackgroundTask task;
  std::vector<int> delivered;
  QThread* const windowThread = QThread::currentThread();
  std::atomic<bool> firstSawCancel{false};
  task.Start([&](const std::atomic<bool>& cancelled) -> std::function<void()> {
    while (!cancelled) QThread::msleep(1);
    firstSawCancel = true;
    // Must never run: a result returned after cancellation is dropped, so 1 may not appear in
    // `delivered`.
    return [&] { delivered.push_back(1); };
  });
  EXPECT_TRUE(task.Busy());
  QThread* workThread = nullptr;
  task.Start([&](const std::atomic<bool>&) -> std::function<void()> {
    workThread = QThread::currentThread();
    // Delivery is checked inside the returned function itself, which must run on the thread that
    // called Start.
    return [&, windowThread] {
      EXPECT_EQ(QThread::currentThread(), windowThread);
      delivered.push_back(2);
    };
  });
  ASSERT_TRUE(task.WaitForIdle(5000));
  EXPECT_FALSE(task.Busy());
  EXPECT_NE(workThread, windowThread);
  EXPECT_TRUE(firstSawCancel) << "a newer start cancels the work before";
  EXPECT_EQ(delivered, std::vector<int>{2});
}

// ＋ minimised on 1 - 2 - 3 with a worse direct link 1 - 3.
const QByteArray kCondition = "0003 0003 1 1 2";
// Links 1 - 2 and 2 - 3 cost 1.000 each, so node 3 is reached for 2.000 by way of node 2, against
// 3.000 directly.
const QByteArray kGraph =
    "   1        2  1.000\r\n   2        3  1.000\r\n   1        3  3.000\r\n";
// Each line holds a node, its predecessor and the path value: node 3 comes from node 2 at 1.000 +
// 1.000 = 2.000.
const QByteArray kRightRoute = "   2        1  1.000\r\n   3        2  2.000\r\n";
// Node 3 comes straight from node 1 at 3.000. The link exists and the value fits it, so the only
// fault is that the path is not the best.
const QByteArray kWrongRoute = "   2        1  1.000\r\n   3        1  3.000\r\n";

class CheckFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    Write(dir.filePath("condition.dat"), kCondition);
    Write(dir.filePath("net.dat"), kGraph);
    old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    env.SetMessagePane([this](const QString& text) { pane = text; });
    env.SetChoices(res::kProgramChoices);  // as the application gives them
  }
  void TearDown() override { QDir::setCurrent(old); }
  // The environment the checks run in, whose message pane the test reads.
  platform::RecordingEnv env;
  QTemporaryDir dir;
  QString old;
  QString pane;
  QWidget parent;
  int shownNode = -1;
  std::vector<int> shownPath;
  bool cleared = false;
  check::FaultHighlight highlight{[this](int node, const std::vector<int>& path) {
                                    shownNode = node;
                                    shownPath = path;
                                  },
                                  [this] { cleared = true; },
                                  {}};
};

TEST_F(CheckFolder, TheVerdictGoesToThePaneTheFaultsToTheWindowAChosenFaultToTheHighlight) {
  RouteChecking checking(env, &parent, highlight);
  Write(dir.filePath("route.dat"), kRightRoute);
  checking.Start(dir.path(), "net.dat", true);
  ASSERT_TRUE(checking.WaitForIdle(5000));
  EXPECT_EQ(pane, "経路は正しい");
  EXPECT_TRUE(checking.Last()->report.correct);
  EXPECT_EQ(checking.Window().RowCount(), 0);
  EXPECT_FALSE(checking.Window().IsVisible()) << "script mode and tests show no window";

  Write(dir.filePath("route.dat"), kWrongRoute);
  checking.Start(dir.path(), "net.dat", true);
  ASSERT_TRUE(checking.WaitForIdle(5000));
  EXPECT_EQ(pane, "経路に誤りが 1 件あります：2 行目 ノード 3 最適でない");
  ASSERT_EQ(checking.Window().RowCount(), 1);
  EXPECT_EQ(checking.Window().Row(0).mid(0, 3), (QStringList{"最適でない", "2", "3"}));
  EXPECT_TRUE(checking.Window().Row(0)[3].contains("よりよい経路 1 → 2 → 3：値 2.000"));
  checking.Window().SelectRow(0);
  EXPECT_EQ(checking.ChosenFault(), 0);
  EXPECT_EQ(shownNode, 3);
  EXPECT_EQ(shownPath, (std::vector<int>{1, 2, 3}));
  checking.Window().SelectRow(-1);
  EXPECT_TRUE(cleared);
  checking.ChooseFault(0);
  cleared = false;
  checking.Window().Close();
  EXPECT_TRUE(cleared) << "closing the report takes the highlight away";
  EXPECT_EQ(checking.ChosenFault(), -1);
  EXPECT_FALSE(checking.ChooseFault(5)) << "no such fault";
  // The fault one past the last (its index is the number of faults) is no fault either.
  checking.ChooseFault(0);
  cleared = false;
  EXPECT_FALSE(checking.ChooseFault(1)) << "one fault: index 1 is past it";
  EXPECT_EQ(checking.ChosenFault(), -1);
  EXPECT_TRUE(cleared);

  QFile::remove(dir.filePath("route.dat"));
  checking.Start(dir.path(), "net.dat", false);
  ASSERT_TRUE(checking.WaitForIdle(5000));
  EXPECT_TRUE(pane.startsWith("経路を検査できません：route.dat")) << pane.toStdString();
}

TEST_F(CheckFolder, AfterARunOfTheSolverOnlyWhenAskedFor) {
  const QString solver = dir.filePath("solver");
  Write(solver,
        "#!/bin/sh\nprintf '   2        1  1.000\\r\\n   3        1  3.000\\r\\n' > route.dat\n");
  QFile::setPermissions(solver, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("KESTRANE_QOS", solver.toUtf8());
  RouteChecking checking(env, &parent, highlight);
  for (const bool asked : {false, true}) {
    SCOPED_TRACE(asked ? "asked for" : "not asked for");
    checking.SetAfterRuns(asked);
    pane.clear();
    ASSERT_TRUE(platform::StartProgram(env, "qos.exe", {"net.dat"}));
    ASSERT_TRUE(platform::WaitForStartedPrograms(env, 5000));
    platform::CollectEndedPrograms(env);
    EXPECT_EQ(checking.Busy(), asked);
    ASSERT_TRUE(checking.WaitForIdle(5000));
    EXPECT_EQ(pane, asked ? "経路に誤りが 1 件あります：2 行目 ノード 3 最適でない" : "");
    EXPECT_EQ(checking.Last().has_value(), asked);
  }
  qunsetenv("KESTRANE_QOS");
}

// A report belongs to the files it checked: a rewrite of any of them puts it out of date, which
// its title says, its highlight goes and no fault can be chosen; a new check is current again.
TEST_F(CheckFolder, AReportGoesOutOfDateWhenTheFilesItCheckedChange) {
  RouteChecking checking(env, &parent, highlight);
  for (const char* file : {"route.dat", "net.dat", "condition.dat"}) {
    SCOPED_TRACE(file);
    Write(dir.filePath("route.dat"), kWrongRoute);
    Write(dir.filePath("net.dat"), kGraph);
    Write(dir.filePath("condition.dat"), kCondition);
    checking.Start(dir.path(), "net.dat", false);
    ASSERT_TRUE(checking.WaitForIdle(5000));
    EXPECT_FALSE(checking.Stale());
    EXPECT_EQ(checking.Window().Title(), "経路の検査");
    ASSERT_TRUE(checking.ChooseFault(0));
    cleared = false;
    const QString path = dir.filePath(file);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    Write(path, bytes);  // the same bytes, written again, as a new run would
    EXPECT_TRUE(checking.Stale());
    EXPECT_TRUE(checking.Refresh());
    EXPECT_TRUE(cleared) << "the highlight goes";
    EXPECT_EQ(checking.ChosenFault(), -1);
    EXPECT_TRUE(checking.Window().Title().contains("古い結果"));
    EXPECT_FALSE(checking.ChooseFault(0));
    EXPECT_EQ(checking.Window().RowCount(), 1) << "the report itself stays readable";
  }
}

// The rows a fault number may name are those of the report, from 0 to one short of its count.
TEST_F(CheckFolder, OnlyAFaultOfTheReportCanBeChosen) {
  RouteChecking checking(env, &parent, highlight);
  Write(dir.filePath("route.dat"), kWrongRoute);
  checking.Start(dir.path(), "net.dat", false);
  ASSERT_TRUE(checking.WaitForIdle(5000));
  ASSERT_EQ(checking.FaultRowCount(), 1);
  const struct {
    int index;
    bool chosen;
  } rows[] = {{0, true}, {1, false}, {2, false}, {-2, false}, {INT_MIN, false}, {INT_MAX, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.index);
    EXPECT_EQ(checking.ChooseFault(row.index), row.chosen);
    EXPECT_EQ(checking.ChosenFault(), row.chosen ? row.index : -1);
  }
}

// A folder whose name is not UTF-8 is reached by its bytes, as placement and the exports reach it.
TEST_F(CheckFolder, AFolderWhoseNameIsNotUtf8IsCheckedAllTheSame) {
  const QByteArray name = QFile::encodeName(dir.path()) + "/r\xe9sultat";
  ASSERT_EQ(::mkdir(name.constData(), 0700), 0);
  for (const auto& [file, bytes] :
       {std::pair{"condition.dat", kCondition}, {"net.dat", kGraph}, {"route.dat", kRightRoute}}) {
    const std::string path = name.toStdString() + "/" + file;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), f);
    std::fclose(f);
  }
  RouteChecking checking(env, &parent, highlight);
  checking.Start(platform::NameFromBytes(name), "net.dat", false);
  ASSERT_TRUE(checking.WaitForIdle(5000));
  EXPECT_EQ(pane, "経路は正しい");
  EXPECT_FALSE(checking.Stale());
}

// Starts from a run that qualifies and then changes one field per copy, so each refusal has a
// single cause.
TEST(RouteChecking, OnlyAnEndedRunOfTheAllRoutesSolverIsChecked) {
  platform::LaunchRecord run;
  run.program = "qos.exe";
  run.started = run.finished = true;
  run.exitCode = 0;
  // Without arguments the graph file falls back to the default name.
  EXPECT_EQ(RouteChecking::GraphFileOfRun(run), QString("graph.dat"));
  run.args = QStringList{"my net.dat"};
  EXPECT_EQ(RouteChecking::GraphFileOfRun(run), QString("my net.dat"));
  run.exitCode = 2;  // "node & path error" is an answer too
  EXPECT_TRUE(RouteChecking::GraphFileOfRun(run));
  platform::LaunchRecord ended = run;
  ended.endedByLater = true;
  EXPECT_FALSE(RouteChecking::GraphFileOfRun(ended));
  platform::LaunchRecord killed = run;
  killed.signal = 9;
  EXPECT_FALSE(RouteChecking::GraphFileOfRun(killed));
  platform::LaunchRecord search = run;
  search.program = "search.exe";
  EXPECT_FALSE(RouteChecking::GraphFileOfRun(search));
}

}  // namespace
