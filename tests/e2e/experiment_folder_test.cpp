// SPDX-License-Identifier: GPL-3.0-or-later
// Experiment folders end to end: a run saved in one program and reopened in a fresh one, folders
// without a manifest, picked data files and the solver's verdicts reopened as placement leaves
// them, a rerun on the same network, and the placement that follows a run when asked for.
#include <gtest/gtest.h>
#include <signal.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QThread>

#include "script_runner.h"

namespace {

// What an experiment is, in the dump: everything but the record of this program's own starts.
// Of two folders, also where each is.
QJsonObject Experiment(QJsonObject dump, bool sameFolder = true) {
  // These fields tell of the program's own session, so they differ between the program that ran
  // the solver and one that merely opened the folder. The dump is a copy, and the caller's stays
  // whole.
  for (const char* key : {"launched", "lastRun", "recentExperiments", "status", "messages"})
    dump.remove(key);
  // Both hold the folder's path, which can't be equal for two workspaces.
  if (!sameFolder)
    for (const char* key : {"cwd", "statusTooltip"}) dump.remove(key);
  return dump;
}

// Which fields of two dumps differ, for a failure that says where.
QStringList Differences(const QJsonObject& a, const QJsonObject& b) {
  QStringList keys;
  // A key missing on one side reads as undefined, which differs from any stored value, so absent
  // fields are listed too. The joined key lists hold shared keys twice, hence the check against
  // keys.
  for (const QString& k : a.keys() + b.keys())
    if (a.value(k) != b.value(k) && !keys.contains(k)) keys << k;
  return keys;
}

// Three dumps mark the stages: placed.json before node 2 is moved, saved.json with the move and
// right after the save, after.json once packets have travelled. Moving a node between placement
// and save makes the saved layout one that placement alone would not give.
constexpr char kRunAndSave[] =
    "command 132\n"
    "click 1017\n"
    "wait-solver\n"
    "command 32774\n"
    "dump placed.json\n"
    "move-node 2 300 200\n"
    "save-experiment\n"
    "dump saved.json\n"
    "command 32771\n"
    "tick 30\n"
    "dump after.json\n"
    "snapshot after.png\n";

// Repeats the last steps of kRunAndSave, with the same number of ticks, so that after.json and
// after.png of both programs can be compared. A change to one script has to be made in the other.
constexpr char kSendAndLook[] =
    "dump opened.json\n"
    "command 32771\n"
    "tick 30\n"
    "dump after.json\n"
    "snapshot after.png\n";

// One program runs, places, edits and saves in folder a; fresh programs then open a in two ways
// and must show the same state, the same later motion and the same picture.
TEST(ExperimentFolder, ARunSavedAndReopenedInAFreshProgramIsTheSameExperiment) {
  ScriptWorkspace a;
  const ProgramRun first = a.RunScript(kRunAndSave, {"QOS_SEED=3"});
  ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
  const QJsonObject saved = a.Dump("saved.json");
  EXPECT_EQ(saved["status"].toString(), "実験を保存しました: " + a.Path(""));
  EXPECT_EQ(saved["lastRun"].toObject()["seed"].toString(), "3");
  // The array counts from 0, so entry 1 is node 2, which the script moved to x = 300.
  EXPECT_EQ(saved["nodes"].toArray()[1].toObject()["x"].toDouble(), 300);

  struct Way {
    const char* what;
    QStringList args;
    QByteArray script;
  };
  // Both ways end in the same steps: the first names the folder on the command line, the second
  // opens it as the first line of the script.
  const Way ways[] = {
      {"--experiment", {"--experiment", a.Path("")}, kSendAndLook},
      {"open-experiment", {}, "open-experiment " + a.Path("").toUtf8() + "\n" + kSendAndLook},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    // A new workspace for each way, so no dump or picture of the first can stand in for one of the
    // second.
    ScriptWorkspace b;
    b.Write("test.script", way.script);
    const ProgramRun second = b.Run(way.args + QStringList{"--script", "test.script"});
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    const QJsonObject opened = b.Dump("opened.json");
    EXPECT_EQ(opened["status"].toString(), "実験を開きました: " + a.Path(""));
    EXPECT_EQ(opened["statusTooltip"].toString(), a.Path(""));
    // Checked on its own because Experiment() removes lastRun before the comparison below.
    EXPECT_EQ(opened["lastRun"].toObject()["seed"].toString(), "3");
    // The working folder is compared as well, so the opening program must have moved into folder
    // a.
    EXPECT_EQ(Differences(Experiment(opened), Experiment(saved)), QStringList());
    EXPECT_EQ(Differences(Experiment(b.Dump("after.json")), Experiment(a.Dump("after.json"))),
              QStringList());
    EXPECT_EQ(b.Read("after.png"), a.Read("after.png"));
    EXPECT_TRUE(b.Dump("after.json")["launched"].toArray().isEmpty()) << "nothing was run";
  }
  // The saved layout drew no random numbers: placing again scatters the nodes as the first
  // placement of a fresh program does.
  ScriptWorkspace c;
  c.Write("test.script", "command 32774\ndump replaced.json\n");
  ASSERT_EQ(c.Run({"--experiment", a.Path(""), "--script", "test.script"}).exitCode, 0);
  // Compared with placed.json, not saved.json: the new placement undoes the move of node 2. Had
  // opening drawn random numbers, the sequence would be further on and the positions would differ.
  EXPECT_EQ(c.Dump("replaced.json")["nodes"], a.Dump("placed.json")["nodes"]);
}

// The default problem of the search setup, and a network of ten nodes on it.
constexpr char kCondition[] = "0010 0015 1 1 2";
// A chain from 1 to 10, each node linked to the next.
constexpr char kGraph[] =
    "   1        2  0.100\r\n   2        3  0.200\r\n   3        4  0.300\r\n"
    "   4        5  0.400\r\n   5        6  0.500\r\n   6        7  0.600\r\n"
    "   7        8  0.700\r\n   8        9  0.800\r\n   9       10  0.900\r\n";
// The values are running sums along the chain of kGraph: 0.100, then 0.100 + 0.200 = 0.300, then
// 0.300 + 0.300 = 0.600.
constexpr char kRoutes[] =
    "   2        1  0.100\r\n   3        2  0.300\r\n   4        3  0.600\r\n";

// Two folders get identical files. One goes through a run and a placement, the other is simply
// opened, and the dumps must agree apart from the folder's path.
TEST(ExperimentFolder, WithoutAManifestTheFolderIsPlacedAsAfterARun) {
  // The same files placed after a run of a solver that leaves them as they are.
  ScriptWorkspace run;
  ScriptWorkspace open;
  for (const ScriptWorkspace* ws : {&run, &open}) {
    ws->Write("condition.dat", kCondition);
    ws->Write("graph.dat", kGraph);
    ws->Write("route.dat", kRoutes);
  }
  // Exits with success and writes nothing, so the route.dat that gets placed is the one written
  // above.
  run.WriteProgram("bin/qos", "#!/bin/sh\nexit 0\n");
  ASSERT_EQ(run.RunScript("command 132\nclick 1017\nwait-solver\ncommand 32774\ndump out.json\n",
                          {"KESTRANE_QOS=bin/qos"})
                .exitCode,
            0);
  ASSERT_EQ(open.RunScript("open-experiment .\ndump out.json\n").exitCode, 0);
  EXPECT_EQ(Differences(Experiment(open.Dump(), false), Experiment(run.Dump(), false)),
            QStringList());
  // The comparison above would also pass if both programs were wrong in the same way, so the state
  // and the node count are checked as plain numbers; 10 is the 0010 of condition.dat.
  EXPECT_EQ(open.Dump()["g_nLayoutState"].toInt(), 3);
  EXPECT_EQ(open.Dump()["app"].toObject()["m_nNodeCount"].toInt(), 10);
  EXPECT_TRUE(open.Read("kestrane-experiment.json").isEmpty()) << "opening writes nothing";
}

TEST(ExperimentFolder, TheVerdictsReopenAsPlacementLeavesThem) {
  struct Case {
    const char* route;
    int layoutState;
    int noSolution;
    int needsPlacement;
    int boxes;
  };
  // With the False line the network is still laid out, in state 3 with the no-solution flag set.
  // The error line stops at state 2, leaves placement due and raises one message.
  const Case cases[] = {
      {"False\r\n   2        1  0.100\r\n", 3, 1, 0, 0},
      {"node & path error\r\n", 2, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.route);
    ScriptWorkspace ws;
    ws.Write("condition.dat", kCondition);
    ws.Write("graph.dat", kGraph);
    ws.Write("route.dat", c.route);
    // Exit code 0 in both cases: a bad verdict is a result to show, not a failure to open the
    // folder.
    ASSERT_EQ(ws.RunScript("open-experiment .\ndump out.json\n").exitCode, 0);
    const QJsonObject d = ws.Dump();
    EXPECT_EQ(d["g_nLayoutState"].toInt(), c.layoutState);
    EXPECT_EQ(d["app"].toObject()["m_bNoSolution"].toInt(), c.noSolution);
    EXPECT_EQ(d["app"].toObject()["m_bNeedsPlacement"].toInt(), c.needsPlacement);
    EXPECT_EQ(d["messages"].toArray().size(), c.boxes);
  }
}

TEST(ExperimentFolder, APickedDataFileReopensWithThatFile) {
  ScriptWorkspace a;
  // Three links that close a ring over nodes 1, 2 and 3; the link count of 3 expected below comes
  // from these lines.
  a.Write("data1.dat", "   1        2  2.000\r\n   2        3  1.500\r\n   3        1  4.000\r\n");
  const ProgramRun first = a.RunScript(
      "command 132\nclick 1034\nclick 57601\npick data1.dat\nclick 1017\nwait-solver\n"
      "command 32774\nsave-experiment\ndump saved.json\n");
  ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
  ScriptWorkspace b;
  ASSERT_EQ(b.RunScript("open-experiment " + a.Path("").toUtf8() + "\ndump out.json\n").exitCode,
            0);
  const QJsonObject d = b.Dump();
  // This program never picked a file, so the name has to come from the opened folder.
  EXPECT_EQ(d["app"].toObject()["m_strGraphFile"].toString(), "data1.dat");
  EXPECT_EQ(d["app"].toObject()["m_nLinkCount"].toInt(), 3);
  EXPECT_EQ(Differences(Experiment(d), Experiment(a.Dump("saved.json"))), QStringList());
}

// The two cases are treated differently: a changed file still opens and is named in the status,
// while a missing one makes opening fail.
TEST(ExperimentFolder, AFileChangedSinceTheSaveIsNamedAndAMissingOneChangesNothing) {
  ScriptWorkspace a;
  ASSERT_EQ(a.RunScript("command 132\nclick 1017\nwait-solver\ncommand 32774\nsave-experiment\n",
                        {"QOS_SEED=8"})
                .exitCode,
            0);
  // One more line after the save is enough to make the file differ from what was saved.
  a.Write("route.dat", a.Read("route.dat") + "   0        0  0.000\r\n");
  ScriptWorkspace b;
  ASSERT_EQ(b.RunScript("open-experiment " + a.Path("").toUtf8() + "\ndump out.json\n").exitCode,
            0);
  EXPECT_TRUE(b.Dump()["status"].toString().endsWith("保存の後に変わったファイル: route.dat"))
      << b.Dump()["status"].toString().toStdString();
  QFile::remove(a.Path("route.dat"));
  // The script command itself must fail, and the error output has to name it.
  const ProgramRun missing =
      b.RunScript("open-experiment " + a.Path("").toUtf8() + "\ndump out.json\n");
  EXPECT_NE(missing.exitCode, 0);
  EXPECT_TRUE(missing.err.contains("open-experiment")) << missing.err.toStdString();
  // The same missing file through the command line: the program ends with code 1 and says which
  // file it could not read.
  const ProgramRun started = b.Run({"--experiment", a.Path(""), "--script", "test.script"});
  EXPECT_EQ(started.exitCode, 1);
  EXPECT_TRUE(QString::fromUtf8(started.err).contains("route.dat を読めません"))
      << started.err.toStdString();
}

TEST(ExperimentFolder, RerunSameGivesTheSameNetworkByteForByte) {
  ScriptWorkspace a;
  // No seed is given, unlike in the tests above, so the rerun depends on the one the program
  // recorded for itself.
  ASSERT_EQ(a.RunScript("command 132\nslider 1035 30\nslider 1036 60\nclick 1017\nwait-solver\n"
                        "save-experiment\n")
                .exitCode,
            0);
  // The bytes are kept in memory because the file is deleted and later written anew.
  const QByteArray graph = a.Read("graph.dat");
  ASSERT_FALSE(graph.isEmpty());
  QFile::remove(a.Path("graph.dat"));
  // Reopened in a fresh program, which knows the seed only from the saved experiment.
  ScriptWorkspace b;
  b.Write("test.script", "rerun-same\nwait-solver\ndump out.json\n");
  const ProgramRun rerun = b.Run({"--experiment", a.Path(""), "--script", "test.script"});
  ASSERT_EQ(rerun.exitCode, 1) << "graph.dat is gone, so the folder does not open";
  // An empty file is enough for the folder to open, and it can't match the kept bytes, so a match
  // below shows that the rerun wrote the network.
  a.Write("graph.dat", "");
  const ProgramRun again = b.Run({"--experiment", a.Path(""), "--script", "test.script"});
  ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
  EXPECT_EQ(a.Read("graph.dat"), graph);
  const QJsonObject launch = b.Dump()["launched"].toArray().at(0).toObject();
  // The recorded seed must reach the solver through its environment, as the first entry of the
  // launch.
  EXPECT_EQ(launch["env"].toArray().at(0).toString(),
            "QOS_SEED=" + b.Dump()["lastRun"].toObject()["seed"].toString());
  // The rerun wrote a new network that has not been placed yet.
  EXPECT_EQ(b.Dump()["app"].toObject()["m_bNeedsPlacement"].toInt(), 1);
  // Nothing known to rerun with: said, and nothing started.
  ScriptWorkspace c;
  EXPECT_NE(c.RunScript("rerun-same\n").exitCode, 0);
}

// The script has no placement command of its own, so a finished layout can come only from the
// setting.
TEST(ExperimentFolder, AutoPlaceFollowsTheEndOfTheRun) {
  struct Case {
    const char* autoPlace;
    int layoutState;
    int needsPlacement;
  };
  // With the setting on, the run ends in state 3 with nothing due; with it off, the state stays 0
  // and placement is still needed.
  for (const Case& c : {Case{"on", 3, 0}, Case{"off", 0, 1}}) {
    SCOPED_TRACE(c.autoPlace);
    ScriptWorkspace ws;
    ASSERT_EQ(ws.RunScript(QByteArray("auto-place ") + c.autoPlace +
                           "\ncommand 132\nclick 1017\nwait-solver\ndump out.json\n")
                  .exitCode,
              0);
    const QJsonObject d = ws.Dump();
    EXPECT_EQ(d["g_nLayoutState"].toInt(), c.layoutState);
    EXPECT_EQ(d["app"].toObject()["m_bNeedsPlacement"].toInt(), c.needsPlacement);
    // The std::string makes this compare the text; two char pointers would be compared as
    // addresses.
    EXPECT_EQ(d["experiment"].toObject()["autoPlace"].toBool(), c.autoPlace == std::string("on"));
  }
}

// A solver that ignores SIGTERM, as does the child it waits for.
constexpr char kStubbornSolver[] =
    "#!/bin/sh\ntrap '' TERM\nsleep 60 &\necho $! > child.pid\nwait\nwait\n";

// The shell ignores TERM and its sleep inherits that, so ending them takes a stronger signal. The
// sleep of 60 seconds outlasts the 20 given to wait-solver, so neither can pass the test by
// finishing in time.
TEST(ExperimentFolder, CancelSolverEndsASolverThatIgnoresTermAndItsChildren) {
  ScriptWorkspace ws;
  ws.WriteProgram("stubborn", kStubbornSolver);
  // The first cancel comes with nothing running: it must change just the status and let the script
  // go on.
  const ProgramRun run = ws.RunScript(
      "cancel-solver\ndump idle.json\n"
      "command 132\nclick 1017\ndump running.json\n"
      // Time for the shell to reach its trap: a TERM before it would end the solver at once.
      "sleep 1\ncancel-solver\nwait-solver 20\ndump out.json\n",
      {"KESTRANE_QOS=" + ws.Path("stubborn")});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(ws.Dump("idle.json")["status"].toString(), "実行中のソルバーはありません");
  const QJsonObject running = ws.Dump("running.json");
  EXPECT_EQ(running["status"].toString(), "stubborn を実行中… 0 秒");
  EXPECT_TRUE(running["experiment"].toObject()["solverRunning"].toBool());
  const QJsonObject out = ws.Dump("out.json");
  EXPECT_EQ(out["status"].toString(), "stubborn の実行を中止しました");
  EXPECT_FALSE(out["experiment"].toObject()["solverRunning"].toBool());
  EXPECT_EQ(out["experiment"].toObject()["running"].toString(), "");
  // SIGKILL as the recorded signal shows that the solver did not end by itself or through TERM.
  EXPECT_EQ(out["launched"].toArray().at(0).toObject()["signal"].toInt(), SIGKILL);
  const pid_t child = ws.Read("child.pid").trimmed().toInt();
  // A missing or empty child.pid reads as 0, which is no process number to look for.
  ASSERT_GT(child, 0);
  EXPECT_TRUE(GoneSoon(child)) << "the solver's child went with its group";
}

}  // namespace
