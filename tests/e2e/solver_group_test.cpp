// SPDX-License-Identifier: GPL-3.0-or-later
// A solver that is a wrapper script: whatever it started ends when its run is ended, by a new
// run in the same folder or by the program's own exit, so nothing of it rewrites the files later.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstring>

#include <QFile>
#include <QProcess>
#include <QThread>

#include "script_runner.h"

namespace {

const QByteArray kGraph = "   1        2  0.5\r\n   2        3  0.25\r\n";
const QByteArray kRun =
    "command 132\nclick 1034\nclick 57601\npick good.dat\nclick 1006\nclick 1010\nclick 1014\n"
    "click 1017\n";

TEST(SolverGroups, AWrappersChildEndsWithTheRunAndWithTheProgram) {
  struct Row {
    const char* name;
    QByteArray script;
  };
  const Row rows[] = {
      {"the script ends while the run goes on", kRun},
      {"a new run in the same folder", kRun + kRun + "dump out.json\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScriptWorkspace ws;
    ws.Write("good.dat", kGraph);
    // The child would rewrite route.dat half a minute later, under a view that shows another run.
    ws.WriteProgram("wrapper",
                    "#!/bin/sh\n(sleep 30; echo late >route.dat) &\n"
                    "echo $! >>child.pid\nwait\n");
    const ProgramRun run = ws.RunScript(row.script, {"KESTRANE_QOS=" + ws.Path("wrapper")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<QByteArray> children = ws.Read("child.pid").trimmed().split('\n');
    ASSERT_FALSE(children.isEmpty());
    for (const QByteArray& child : children) EXPECT_TRUE(GoneSoon(child.toInt())) << child.data();
  }
}

// Whether the program holds SIGTERM back for its loop to take (bit 15 of its blocked set).
bool HoldsTerm(qint64 pid) {
  QFile status(QString("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("SigBlk:"))
      return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> 14) & 1;
  return false;
}

// Ctrl+C, SIGTERM and SIGHUP end the window's run as closing it does (and so what the program
// does at its end is done), not by killing it.
TEST(ProgramEnd, ATerminationSignalEndsTheWindowsRunAsClosingItDoes) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    ScriptWorkspace ws;
    QProcess p;
    p.setWorkingDirectory(ws.Path(""));
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("XDG_CONFIG_HOME", ws.Path("profile"));
    e.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(e);
    p.start(BuiltProgram("kestrane"), {});
    ASSERT_TRUE(p.waitForStarted());
    for (int i = 0; i < 500 && !HoldsTerm(p.processId()); ++i) QThread::msleep(10);
    ASSERT_TRUE(HoldsTerm(p.processId()));
    ::kill(static_cast<pid_t>(p.processId()), signal);
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
  }
}

// A script has no event loop, so it takes the same signals between its lines and in its waits:
// it says where it was, its solvers and their children end, and the status says which signal.
TEST(ProgramEnd, ATerminationSignalEndsAScriptAndTheSolversItStarted) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    ScriptWorkspace ws;
    ws.Write("good.dat", kGraph);
    // The child is named a second after the start, by when the script waits on line 9 (the
    // end of line 8, the start, draws the network first, and a signal then would name line 8).
    ws.WriteProgram("wrapper", "#!/bin/sh\nsleep 60 &\nsleep 1\necho $! >child.pid\nwait\n");
    ws.Write("test.script", kRun + "wait-solver 120\n");
    QProcess p;
    p.setWorkingDirectory(ws.Path(""));
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("XDG_CONFIG_HOME", ws.Path("profile"));
    e.insert("KESTRANE_QOS", ws.Path("wrapper"));
    p.setProcessEnvironment(e);
    p.start(BuiltProgram("kestrane"), {"--script", "test.script"});
    ASSERT_TRUE(p.waitForStarted());
    for (int i = 0; i < 1000 && ws.Read("child.pid").trimmed().isEmpty(); ++i) QThread::msleep(10);
    const pid_t child = ws.Read("child.pid").trimmed().toInt();
    ASSERT_GT(child, 0);
    ::kill(static_cast<pid_t>(p.processId()), signal);
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 128 + signal);
    // The line is the wait, or the start before it when the signal came between the two.
    const QByteArray err = p.readAllStandardError();
    EXPECT_TRUE(err.contains("test.script:8: interrupted by SIG") ||
                err.contains("test.script:9: interrupted by SIG"))
        << err.toStdString();
    EXPECT_TRUE(err.contains(QByteArray("SIG") + sigabbrev_np(signal) + "; the solvers"))
        << err.toStdString();
    EXPECT_TRUE(GoneSoon(child)) << "the solver's child ended with its group";
  }
}

}  // namespace
