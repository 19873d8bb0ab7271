// SPDX-License-Identifier: GPL-3.0-or-later
// Checking the solver's answers through script mode: after a run once asked for, on request,
// with a replaced solver whose route.dat is wrong, and a chosen fault drawn on the layer.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include "script_runner.h"

namespace {

// Drives the built program with short scripts and compares its verdict on route.dat with answers
// known in advance. A test fills a workspace with data files or a shell script standing in for the
// solver, runs the script, then reads the exit code, standard error or the dumped JSON. State such
// as the report, the chosen fault and the current folder lives inside one program run, so the
// order of the script's lines matters: a check has to come before check-fault, and wait-solver
// before a dump that shows a result. Files, by contrast, stay in the workspace between runs.
TEST(RouteCheck, OurSolversAnswerIsCorrectAfterTheRunAndOnRequest) {
  ScriptWorkspace ws;
  const ProgramRun run = ws.RunScript(
      "command 132\n"
      "click 1017\n"
      "wait-solver\n"
      "dump before.json\n"
      "check-after-runs on\n"
      "command 132\n"
      "click 1017\n"
      "wait-solver\n"
      "dump after.json\n"
      "check-routes\n"
      "dump out.json\n",
      {"QOS_SEED=11"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject before = ws.Dump("before.json");
  EXPECT_TRUE(before["check"].isNull()) << "nothing is checked until asked for";
  EXPECT_FALSE(before["status"].toString().contains("経路は正しい"))
      << "the pane tells the solver's answer only";
  const QJsonObject after = ws.Dump("after.json");
  EXPECT_EQ(after["status"].toString(), "経路は正しい");
  EXPECT_TRUE(after["check"]["correct"].toBool());
  EXPECT_TRUE(after["check"]["afterRuns"].toBool());
  EXPECT_TRUE(after["check"]["faults"].toArray().isEmpty());
  EXPECT_TRUE(after["check"]["betterPath"].isNull());
  const QJsonObject d = ws.Dump();
  EXPECT_EQ(d["check"]["graphFile"].toString(), "graph.dat");
  EXPECT_TRUE(d["check"]["correct"].toBool());
}

// Writes a tree that leaves node 3 out of a picked file's network 1 - 2 - 3.
constexpr const char kWrongSolver[] =
    "#!/bin/sh\n"
    "printf '   2        1  1.000\\r\\n' > route.dat\n";

TEST(RouteCheck, AReplacedSolversWrongAnswerIsReportedAndItsFaultDrawn) {
  ScriptWorkspace ws;
  ws.Write("net.dat", "   1        2  1.000\r\n   2        3  1.000\r\n");
  ws.WriteProgram("bin/qos", kWrongSolver);
  // The two pictures are exported with nothing but check-fault 1 between them, so a difference in
  // their bytes comes from the drawn fault. The pane is dumped earlier, straight after the wait,
  // to catch the status the run itself left.
  const ProgramRun run = ws.RunScript(
      "check-after-runs on\n"
      "command 132\n"
      "click 1034\n"
      "click 57601\n"
      "pick net.dat\n"
      "click 1017\n"
      "wait-solver\n"
      "dump pane.json\n"
      "command 32774\n"
      "export-png plain.png\n"
      "check-fault 1\n"
      "export-png fault.png\n"
      "dump out.json\n",
      {"KESTRANE_QOS=bin/qos"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QString pane = ws.Dump("pane.json")["status"].toString();
  EXPECT_TRUE(pane.startsWith("経路に誤りが")) << pane.toStdString();
  const QJsonObject check = ws.Dump()["check"].toObject();
  EXPECT_FALSE(check["correct"].toBool());
  EXPECT_EQ(check["graphFile"].toString(), "net.dat");
  const QJsonArray faults = check["faults"].toArray();
  bool missing = false;
  // Searches the whole list, so the test depends neither on the position of the missing node's
  // fault nor on how many others are reported with it.
  for (const QJsonValue& f : faults)
    missing = missing || (f["kind"].toString() == "missing-node" && f["node"].toInt() == 3);
  EXPECT_TRUE(missing) << "node 3 can be reached but has no line";
  EXPECT_EQ(check["chosenFault"].toInt(), 1);
  EXPECT_NE(ws.Read("fault.png"), ws.Read("plain.png")) << "the chosen fault is drawn on the layer";
}

TEST(RouteCheck, ScriptLinesRefuseWhatTheyCannotDo) {
  ScriptWorkspace ws;
  // The first two scripts fail and start no solver, so the workspace still has no route.dat when
  // the third one runs.
  EXPECT_NE(ws.RunScript("check-fault 1\n").exitCode, 0) << "no check has run";
  EXPECT_NE(ws.RunScript("check-after-runs maybe\n").exitCode, 0);
  const ProgramRun run = ws.RunScript("check-routes\ndump out.json\n");
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject d = ws.Dump();
  // A check that could not be made is null, not false, which would mean a wrong answer. The script
  // line itself still succeeds. isNull() does not hold for an absent key, so the dump has to write
  // the null.
  EXPECT_TRUE(d["check"]["correct"].isNull()) << "no route.dat to check";
  EXPECT_TRUE(d["status"].toString().startsWith("経路を検査できません"));
}

// The files of a small right answer: 1 - 2 - 3 with a longer link 1 - 3.
void WriteRightAnswer(const ScriptWorkspace& ws, const QString& folder = {}) {
  // An empty folder puts the files straight into the workspace; otherwise the name is given
  // without its slash, as in "run".
  const QString at = folder.isEmpty() ? QString() : folder + "/";
  ws.Write(at + "condition.dat", "0003 0003 1 1 2");
  ws.Write(at + "graph.dat",
           "   1        2  1.000\r\n   2        3  1.000\r\n   1        3  3.000\r\n");
  // Node 3 is reached through node 2 at 1.000 + 1.000 = 2.000, which beats the direct link's
  // 3.000, so its line names 2 as the node before it.
  ws.Write(at + "route.dat", "   2        1  1.000\r\n   3        2  2.000\r\n");
}

// A report belongs to the files it checked: a later run that wrote garbage and was killed puts
// it out of date, in the dump and for check-fault.
TEST(RouteCheck, AReportOfFilesThatALaterRunRewroteIsOutOfDate) {
  ScriptWorkspace ws;
  WriteRightAnswer(ws);
  // The shell kills itself only after printf has rewritten route.dat, so the run ends by a signal
  // with the checked file already changed.
  ws.WriteProgram("bin/qos", "#!/bin/sh\nprintf 'garbage\\r\\n' > route.dat\nkill -9 $$\n");
  const ProgramRun run = ws.RunScript(
      "check-routes\ndump before.json\ncommand 132\nclick 1017\nwait-solver\ndump out.json\n",
      {"KESTRANE_QOS=bin/qos"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject before = ws.Dump("before.json")["check"].toObject();
  EXPECT_TRUE(before["correct"].toBool());
  // Compared as a JSON value: an absent key would fail here, while toBool() would turn it into
  // false.
  EXPECT_EQ(before["stale"], false);
  const QJsonObject after = ws.Dump()["check"].toObject();
  EXPECT_EQ(after["stale"], true);
  EXPECT_EQ(ws.Read("route.dat"), "garbage\r\n") << "the run did write";
}

TEST(RouteCheck, CheckFaultTakesOnlyTheReportsFaultNumbers) {
  // The accepted lines come first. The numbers on both sides of the range follow, with one at the
  // bottom of a 32-bit int and one too large for it, which must be refused like any other number
  // out of range. A word gets a different message.
  struct Row {
    const char* line;
    const char* reason;  // nullptr: the line runs
  } rows[] = {
      {"check-fault 1\n", nullptr},
      {"check-fault none\n", nullptr},
      {"check-fault 0\n", "faults are 1 to 1"},
      {"check-fault 2\n", "faults are 1 to 1"},
      {"check-fault -1\n", "faults are 1 to 1"},
      {"check-fault -2147483648\n", "faults are 1 to 1"},
      {"check-fault 99999999999\n", "faults are 1 to 1"},
      {"check-fault one\n", "neither a fault number"},
  };
  // Each row starts from new files and its own check, so no fault chosen by one row is seen by the
  // next.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    ScriptWorkspace ws;
    WriteRightAnswer(ws);
    // Replaces the right route.dat: node 3 now hangs on node 1 at 3.000 although 2.000 is
    // possible. That is the report's single fault, hence "1 to 1" in the refusals.
    ws.Write("route.dat", "   2        1  1.000\r\n   3        1  3.000\r\n");  // 3 not optimal
    const ProgramRun run =
        ws.RunScript(QByteArray("check-routes\n") + row.line + "dump out.json\n");
    if (!row.reason) {
      EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
      continue;
    }
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains(row.reason)) << run.err.toStdString();
  }
}

// check-routes GRAPHFILE is a path of the script, taken from the folder the program was started
// in, while route.dat is the current folder's (here one that Ctrl+O entered).
TEST(RouteCheck, TheGraphFileOfCheckRoutesIsTakenFromTheStartFolder) {
  ScriptWorkspace ws;
  QDir(ws.Path("")).mkdir("run");
  WriteRightAnswer(ws, "run");
  ws.Write("run/doc.txt", "x");
  // The graph is moved, not copied: it ends up in the start folder under another name and is
  // removed from run. A lookup of mine.dat in the current folder, or a fall back to graph.dat
  // there, would find nothing.
  ws.Write("mine.dat", ws.Read("run/graph.dat"));
  QFile::remove(ws.Path("run/graph.dat"));
  const ProgramRun run =
      ws.RunScript("command 57601\npick run/doc.txt\ncheck-routes mine.dat\ndump out.json\n");
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject check = ws.Dump()["check"].toObject();
  EXPECT_TRUE(check["correct"].toBool()) << check["error"].toString().toStdString();
  // The slash requires a folder in front of the name.
  EXPECT_TRUE(check["graphFile"].toString().endsWith("/mine.dat"));
}

}  // namespace
