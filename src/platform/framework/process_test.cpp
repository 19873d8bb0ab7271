// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include "platform/framework/env.h"
#include "platform/framework/program_env_test.h"
#include "platform/os/child_process.h"
#include "platform/os/files.h"
#include "platform/os/module_path.h"
#include "platform/os/profile.h"

namespace platform {
namespace {

// Exercises program launching against real files, shell scripts and child processes: how a name
// becomes a path, what a start logs, and how an end is learnt, announced and shown. Most launch
// tests point a KESTRANE_ override at a script, call StartProgram, then call
// WaitForStartedPrograms or CollectEndedPrograms before they read the finished records in
// env.Launches(). Overrides, current directory and profile belong to the whole process, so the
// tests clear the overrides they set and go back to the old directory.
void MakeExecutable(const QString& path, const QByteArray& body = "#!/bin/sh\nexit 0\n") {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(body);
  f.close();
  // ResolveProgram passes over files without an execute bit, so a written file alone would not be
  // found.
  f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

// Each file is placed so that one rule decides. "qos.exe" is found in path2 only once ".exe" is
// dropped; "search" passes the module folder, which holds just "search.exe", and is found in cwd;
// "tool" skips the plain file in module and is found in path1. "../path2/qos" carries its own
// folder, reaches the same file from module or cwd, and comes back without the dots.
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
    EXPECT_EQ(ResolveProgram(row.program, module.toUtf8(), cwd.toUtf8(), path.toUtf8()),
              row.expected.toUtf8());
  }
}

// Installed in /usr, the executable's own folder is /usr/bin, where any package's "qos" may be:
// the installed solvers' folder is looked in first, the executable's folder (a build tree) next.
TEST(ResolveProgram, InstalledSolversFolderFirstThenTheExecutablesOwnThenTheCurrentDirectory) {
  QTemporaryDir root;
  QDir dir(root.path());
  for (const char* sub : {"bin", "libexec/kestrane", "cwd"}) dir.mkpath(sub);
  const QString module = dir.filePath("bin") + "/", cwd = dir.filePath("cwd");
  // Both folders are built from the parent of the executable's folder: root/bin/ gives
  // root/libexec/kestrane/ and root/share/kestrane/. The share folder does not exist in this test,
  // so the answer is a matter of names and not of what is on disk.
  EXPECT_EQ(InstalledProgramFolder(module), dir.filePath("libexec/kestrane") + "/");
  EXPECT_EQ(InstalledDataFolder(module), dir.filePath("share/kestrane") + "/");
  // With no executable folder to start from there is no installed folder either, and the empty
  // answer says so.
  EXPECT_EQ(InstalledProgramFolder(""), "");
  MakeExecutable(dir.filePath("libexec/kestrane/qos"));
  MakeExecutable(dir.filePath("cwd/qos"));
  MakeExecutable(dir.filePath("libexec/kestrane/search"));
  MakeExecutable(dir.filePath("bin/search"));
  MakeExecutable(dir.filePath("bin/notepad"));
  MakeExecutable(dir.filePath("cwd/notepad"));
  // The search path is empty in these calls, so just the three folders compete.
  EXPECT_EQ(ResolveProgram("qos.exe", module.toUtf8(), cwd.toUtf8(), ""),
            dir.filePath("libexec/kestrane/qos").toUtf8());
  EXPECT_EQ(ResolveProgram("search.exe", module.toUtf8(), cwd.toUtf8(), ""),
            dir.filePath("libexec/kestrane/search").toUtf8())
      << "not the unrelated search beside the executable";
  EXPECT_EQ(ResolveProgram("notepad", module.toUtf8(), cwd.toUtf8(), ""),
            dir.filePath("bin/notepad").toUtf8())
      << "the executable's folder still comes before the current directory";
}

// The question is asked for one file at a time. beside.txt lies in both folders and the
// executable's wins, the opposite of the order for programs; a file found in neither gives the
// executable's folder.
TEST(DataFolderFor, BesideTheExecutableThenTheInstalledDataFolder) {
  QTemporaryDir root;
  QDir dir(root.path());
  for (const char* sub : {"bin", "share/kestrane"}) dir.mkpath(sub);
  const QString module = dir.filePath("bin") + "/";
  for (const char* f :
       {"bin/beside.txt", "share/kestrane/beside.txt", "share/kestrane/installed.txt"}) {
    // Opening for writing is enough to create the file; its content plays no part.
    QFile file(dir.filePath(f));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(DataFolderFor(module, "beside.txt"), module);
  EXPECT_EQ(DataFolderFor(module, "installed.txt"), dir.filePath("share/kestrane") + "/");
  EXPECT_EQ(DataFolderFor(module, "missing.txt"), module);
  // An empty executable folder gives an empty answer, although installed.txt does exist under
  // share.
  EXPECT_EQ(DataFolderFor("", "installed.txt"), "");
}

TEST(ProgramFor, EnvironmentBeatsProfileBeatsFallback) {
  ProgramEnv env;
  qunsetenv("KESTRANE_VIEWER");
  qunsetenv("KESTRANE_QOS");
  // An empty profile entry counts as no entry, which is what lets the fallbacks below show.
  WriteProfileString("Programs", "qos", "");
  // "notepad" has a fallback of its own, xdg-open, while "qos.exe" and the unknown "other.exe"
  // come back as they were asked for.
  EXPECT_EQ(ProgramFor(env, "notepad"), "xdg-open");
  EXPECT_EQ(ProgramFor(env, "qos.exe"), "qos.exe");
  EXPECT_EQ(ProgramFor(env, "other.exe"), "other.exe");
  WriteProfileString("Programs", "qos", "/opt/solver/qos");
  EXPECT_EQ(ProgramFor(env, "qos.exe"), "/opt/solver/qos");
  qputenv("KESTRANE_QOS", "my-qos");
  EXPECT_EQ(ProgramFor(env, "qos.exe"), "my-qos");
  qunsetenv("KESTRANE_QOS");
  // The profile outlasts this test's env, so the entry is emptied again for the tests that follow.
  WriteProfileString("Programs", "qos", "");
}

TEST(StartProgram, ArgumentsWithBlanksArriveWholeAndEveryStartIsLogged) {
  ProgramEnv env;
  QTemporaryDir root;
  const QString out = QDir(root.path()).filePath("args.txt");
  const QString tool = QDir(root.path()).filePath("echo args");
  // The script puts each argument in brackets on a line of its own. An argument split at its blank
  // would show as [my] and [graph.dat] instead of [my graph.dat].
  MakeExecutable(tool, "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$OUT\"\n");
  qputenv("OUT", out.toUtf8());
  qputenv("KESTRANE_SEARCH", tool.toUtf8());
  const QString old = QDir::currentPath();
  QDir::setCurrent(root.path());
  // The second argument is full of shell syntax; it must reach the program as plain text, neither
  // expanded nor run. The tool's own path has a blank as well.
  EXPECT_TRUE(StartProgram(env, "search.exe", {"my graph.dat", "$(rm -rf x); *"}));
  // StartProgram returns without waiting, so args.txt may be read only after this.
  EXPECT_TRUE(WaitForStartedPrograms(env, 5000));
  QDir::setCurrent(old);
  qunsetenv("KESTRANE_SEARCH");
  QFile f(out);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "[my graph.dat]\n[$(rm -rf x); *]\n");
  ASSERT_EQ(env.Launches().size(), 1u);
  const LaunchRecord& l = env.Launches()[0];
  // The log keeps the name that was asked for apart from the path it led to.
  EXPECT_EQ(l.program, "search.exe");
  EXPECT_EQ(l.resolved, tool);
  EXPECT_EQ(l.cwd, root.path());
  EXPECT_TRUE(l.started);
}

TEST(StartProgram, AFailedStartIsShownInTheMessagePaneAndNothingElseChanges) {
  ProgramEnv env;
  QString pane;
  env.SetMessagePane([&pane](const QString& text) { pane = text; });
  qputenv("KESTRANE_QOS", "/nonexistent/qos");
  EXPECT_FALSE(StartProgram(env, "qos.exe", {}));
  qunsetenv("KESTRANE_QOS");
  EXPECT_EQ(pane, "/nonexistent/qos を起動できません: /nonexistent/qos が見つかりません");
  ASSERT_EQ(env.Launches().size(), 1u);
  EXPECT_FALSE(env.Launches()[0].started);
  // No file matched the override, so there is no path to record; the attempt is still logged, with
  // started false.
  EXPECT_TRUE(env.Launches()[0].resolved.isEmpty());
  EXPECT_TRUE(env.Messages().empty()) << "a failed start opens no box";
}

// A stand-in solver: a shell script installed as the qos override.
class SolverStandIn {
 public:
  // Moves into the temporary folder, so runs started afterwards have it as their current directory
  // and the files their scripts name without a path land in Folder().
  SolverStandIn(Env& env, const QByteArray& body) {
    program_ = QDir(root_.path()).filePath("solver");
    MakeExecutable(program_, "#!/bin/sh\n" + body);
    qputenv("KESTRANE_QOS", program_.toUtf8());
    old_ = QDir::currentPath();
    QDir::setCurrent(root_.path());
    env.SetMessagePane([this](const QString& text) { pane = text; });
  }
  // The members go after this body has run, so the current directory has left the folder before
  // root_ removes it.
  ~SolverStandIn() {
    QDir::setCurrent(old_);
    qunsetenv("KESTRANE_QOS");
  }
  QString Folder() const { return root_.path(); }
  // Holds the last message only; each new one replaces it.
  QString pane;

 private:
  QTemporaryDir root_;
  QString program_;
  QString old_;
};

// A normal exit is recorded with its code and signal 0, a death by signal with exit code -1 and
// the signal's number. A clean exit leaves both the pane and LatestRunTrouble empty; otherwise the
// two give the same sentence.
TEST(ProgramEnds, HowEachRunEndedIsRecordedShownAndAnnouncedOnce) {
  struct Row {
    const char* body;
    int exitCode;
    int signal;
    const char* pane;  // what the message pane says afterwards; empty: nothing
  } rows[] = {
      {"exit 0\n", 0, 0, ""},
      {"exit 3\n", 3, 0, "solver は終了コード 3 で終了しました"},
      {"kill -9 $$\n", -1, 9, "solver はシグナル 9 で終了しました"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.body);
    ProgramEnv env;
    SolverStandIn solver(env, row.body);
    std::vector<LaunchRecord> told;
    const int id = SubscribeProgramEnded(env, [&](const LaunchRecord& l) { told.push_back(l); });
    ASSERT_TRUE(StartProgram(env, "qos.exe", {}));
    EXPECT_FALSE(env.Launches()[0].finished) << "nothing waits for the program";
    EXPECT_TRUE(WaitForStartedPrograms(env, 5000));
    // The wait has already learnt of the end. Collecting once more must not announce it again,
    // which the size of `told` checks below.
    EXPECT_TRUE(CollectEndedPrograms(env));
    // The listener writes to the local `told`, so it is removed before that goes out of scope.
    UnsubscribeProgramEnded(env, id);
    const LaunchRecord& l = env.Launches()[0];
    EXPECT_TRUE(l.finished);
    EXPECT_EQ(l.exitCode, row.exitCode);
    EXPECT_EQ(l.signal, row.signal);
    EXPECT_EQ(solver.pane, row.pane);
    ASSERT_EQ(told.size(), 1u) << "each end is announced once";
    EXPECT_EQ(told[0].exitCode, row.exitCode);
    EXPECT_EQ(LatestRunTrouble(env, "qos.exe"), row.pane);
  }
}

TEST(ProgramEnds, WhatTheProgramWroteOnItsStandardErrorComesWithItsEnd) {
  ProgramEnv env;
  SolverStandIn solver(env, "echo 'qos: seed 5' >&2; echo 'qos: a second line' >&2; exit 2\n");
  QByteArray told;
  const int id = SubscribeProgramEnded(env, [&](const LaunchRecord& l) { told = l.errorOutput; });
  ASSERT_TRUE(StartProgram(env, "qos.exe", {}));
  // The name is noted while the run is still in progress, so that the file's removal can be
  // checked after the end.
  const QString gathering = QFile::decodeName(env.Launches()[0].errorFile);
  EXPECT_TRUE(WaitForStartedPrograms(env, 5000));
  UnsubscribeProgramEnded(env, id);
  EXPECT_EQ(told, "qos: seed 5\nqos: a second line\n");
  EXPECT_EQ(env.Launches()[0].errorOutput, told);
  // Without this the next check could pass for nothing, since a file with an empty name does not
  // exist either.
  EXPECT_FALSE(gathering.isEmpty());
  EXPECT_FALSE(QFile::exists(gathering)) << "the file that gathered it is gone";
}

// The desktop's clock is real: its event loop learns of the end by itself, nothing waits.
TEST(ProgramEnds, TheDesktopLearnsOfAnEndFromItsEventLoop) {
  // Answering false here is what makes this environment count as the desktop's, with real time.
  struct DesktopClock : ProgramEnv {
    bool VirtualClock() const override { return false; }
  } env;
  SolverStandIn solver(env, "exit 2\n");
  ASSERT_TRUE(StartProgram(env, "qos.exe", {}));
  QElapsedTimer clock;
  clock.start();
  // No collecting or waiting function is called in this loop, so `finished` can turn true only
  // through what runs from the event loop. Five seconds is the limit for a run whose end is not
  // noticed.
  while (!env.Launches()[0].finished && clock.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  EXPECT_TRUE(env.Launches()[0].finished);
  EXPECT_EQ(env.Launches()[0].exitCode, 2);
  EXPECT_EQ(solver.pane, "solver は終了コード 2 で終了しました");
}

TEST(ProgramEnds, ANewStartInTheSameFolderEndsTheRunStillGoingAndOnlyThat) {
  ProgramEnv env;
  // With exec, sleep takes the shell's place and keeps its pid, so a signal to the logged pid
  // reaches the sleeper itself.
  SolverStandIn solver(env, "exec sleep 30\n");
  ASSERT_TRUE(StartProgram(env, "qos.exe", {"first"}));
  QTemporaryDir other;
  QDir::setCurrent(other.path());
  ASSERT_TRUE(StartProgram(env, "qos.exe", {"elsewhere"}));
  QDir::setCurrent(solver.Folder());
  // A run still going counts as trouble too: its files are not finished yet.
  EXPECT_EQ(LatestRunTrouble(env, "qos.exe"), "solver はまだ実行中です");
  ASSERT_TRUE(StartProgram(env, "qos.exe", {"second"}));
  // A reference, so the loop below sees `finished` change in the environment's own records.
  const auto& log = env.Launches();
  ASSERT_EQ(log.size(), 3u);
  // The end is asked for, not waited for: it is learnt as any other end is.
  for (int i = 0; i < 1000 && !log[0].finished; ++i) {
    CollectEndedPrograms(env);
    QThread::msleep(5);
  }
  EXPECT_TRUE(log[0].finished);
  EXPECT_TRUE(log[0].endedByLater);
  // Signal 15 is SIGTERM: the earlier run was asked to stop, not killed outright.
  EXPECT_EQ(log[0].signal, 15);
  EXPECT_EQ(solver.pane, "solver の前の実行を終了しました");
  EXPECT_FALSE(log[1].finished) << "a run in another folder writes other files";
  EXPECT_FALSE(log[2].finished);
  // The remaining sleepers would last thirty seconds, longer than the wait below allows. Finished
  // runs are skipped because the system may have given their pid to another process.
  for (const LaunchRecord& l : log)
    if (!l.finished) ::kill(static_cast<pid_t>(l.pid), SIGKILL);
  EXPECT_TRUE(WaitForStartedPrograms(env, 5000));
}

// Whether the process is gone: no such process, or a zombie that nobody here may reap (an
// orphan handed to the system's first process).
bool Gone(pid_t pid) {
  // Signal 0 delivers nothing and only tests for the process. Failing for lack of permission means
  // that it exists, so ESRCH alone counts as gone.
  if (::kill(pid, 0) != 0) return errno == ESRCH;
  QFile stat(QString("/proc/%1/stat").arg(pid));
  // The process can vanish between the two looks; a missing stat file then means that it has
  // ended.
  if (!stat.open(QIODevice::ReadOnly)) return true;
  const QByteArray line = stat.readAll();
  // The state letter follows the program's name, which may itself hold blanks or brackets, hence
  // the search for the last ')'. In "123 (sh) Z 1" that is at index 7, and index 9 holds the Z of
  // a zombie.
  return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
}

// Collects ended programs, as the desktop's watch would, until `done` or five seconds pass (a
// bound for a run that never ends, not a measure).
bool CollectUntil(Env& env, const std::function<bool()>& done) {
  for (int i = 0; i < 1000; ++i) {
    CollectEndedPrograms(env);
    // Asked after collecting, so the condition sees ends learnt in this same round.
    if (done()) return true;
    QThread::msleep(5);
  }
  return false;
}

// The first id that the stand-in's runs wrote to child.pid: the child the first run started.
pid_t FirstChild(Env& env, const SolverStandIn& solver) {
  QFile file(QDir(solver.Folder()).filePath("child.pid"));
  // Stays 0 while the file is missing or empty, and is returned as 0 if the time runs out, so
  // callers check for a positive id.
  pid_t pid = 0;
  CollectUntil(env, [&] {
    // Opened afresh in each round, because the script may not have written its line yet.
    if (file.open(QIODevice::ReadOnly)) pid = file.readLine().trimmed().toInt(), file.close();
    return pid > 0;
  });
  return pid;
}

// Whichever way a run is ended, all that it started ends with it: a wrapper's child would write
// the run's files under a view that no longer expects them. The ending never waits for the
// group; a group that will not stop is forced a second later, from the watch.
TEST(ProgramEnds, EndingARunEndsItsWholeGroupWithoutWaitingForIt) {
  // The shell notes its background child's pid and then waits for it, so ending the shell alone
  // would leave the child running. Appending with >> keeps the first run's child on the first line
  // when a second run writes too.
  const QByteArray waits = "sleep 30 & echo $! >>child.pid\nwait\n";
  struct Row {
    const char* name;
    QByteArray body;
    std::function<void(Env& env, const LaunchRecord& first)> end;
    const char* pane;  // the pane once the first run's end is learnt; nullptr: not looked at
    // Set for the script that traps TERM. An ignored signal stays ignored in the programs a shell
    // starts, so its sleep does not stop on request either.
    bool ignoresRequest;
  };
  const Row rows[] = {
      {"a new start in the same folder", waits,
       [](Env& env, const LaunchRecord&) { StartProgram(env, "qos.exe", {"second"}); },
       "solver の前の実行を終了しました", false},
      {"the user's request", waits,
       [](Env& env, const LaunchRecord& l) { EXPECT_TRUE(EndProgram(env, l.pid)); },
       "solver の実行を中止しました", false},
      {"a group that ignores the request", "trap '' TERM\n" + waits,
       [](Env& env, const LaunchRecord& l) { EXPECT_TRUE(EndProgram(env, l.pid)); },
       "solver の実行を中止しました", true},
      {"the program's exit", waits, [](Env& env, const LaunchRecord&) { EndStartedSolvers(env); },
       nullptr, false},
      {"a run gone before its child, then a new start", "sleep 30 & echo $! >>child.pid\n",
       [](Env& env, const LaunchRecord&) { StartProgram(env, "qos.exe", {"second"}); }, nullptr,
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ProgramEnv env;
    SolverStandIn solver(env, row.body);
    ASSERT_TRUE(StartProgram(env, "qos.exe", {"first"}));
    const pid_t child = FirstChild(env, solver);
    ASSERT_GT(child, 0);
    // The script without "wait" exits at once while its child sleeps on. That end is learnt first,
    // so the new start meets a finished run whose group is still alive.
    if (!row.body.contains("wait")) {
      ASSERT_TRUE(CollectUntil(env, [&] { return env.Launches()[0].finished; }));
    }
    row.end(env, env.Launches()[0]);
    if (row.ignoresRequest) {
      // Must come straight after the ending: once programs are collected again, the group may be
      // forced and this would no longer hold.
      EXPECT_TRUE(ChildGroupAlive(static_cast<pid_t>(env.Launches()[0].pid)))
          << "the ending returned before the group was forced";
    }
    // Collecting goes on while this waits, since forcing a stubborn group is done from there and
    // not by the call that ended the run.
    EXPECT_TRUE(CollectUntil(env, [&] { return Gone(child); })) << "the run's child is still there";
    EXPECT_TRUE(CollectUntil(env, [&] { return env.Launches()[0].finished; }));
    if (row.pane) {
      EXPECT_EQ(solver.pane, row.pane);
    }
    EXPECT_EQ(EndProgram(env, env.Launches()[0].pid), false)
        << "an ended run cannot be ended again";
    // Rows that made a new start still have that second run going; it is ended here so that the
    // wait need not last its thirty seconds.
    EndStartedSolvers(env);
    EXPECT_TRUE(WaitForStartedPrograms(env, 5000));
  }
}

// Another program's Ctrl+C is not the solvers' business: each child leads a group of its own.
TEST(StartProgram, EachChildLeadsAProcessGroupOfItsOwn) {
  ProgramEnv env;
  SolverStandIn solver(env, "exit 0\n");
  ASSERT_TRUE(StartProgram(env, "qos.exe", {}));
  const pid_t pid = static_cast<pid_t>(env.Launches()[0].pid);
  // A process whose group id equals its own pid leads that group. This is asked before the wait,
  // because a child that has been reaped has no group to ask about.
  EXPECT_EQ(::getpgid(pid), pid);
  EXPECT_NE(::getpgid(pid), ::getpgrp());
  EXPECT_TRUE(WaitForStartedPrograms(env, 5000));
}

// A failed start becomes the latest run of that program, so files left by an earlier run are not
// taken for its answer. Only the program that failed is affected: search.exe still has no trouble
// to report.
TEST(ProgramEnds, ARunThatCouldNotStartMakesItsFilesEarlierAnswers) {
  ProgramEnv env;
  EXPECT_EQ(LatestRunTrouble(env, "qos.exe"), "") << "never started";
  qputenv("KESTRANE_QOS", "/nonexistent/qos");
  EXPECT_FALSE(StartProgram(env, "qos.exe", {}));
  qunsetenv("KESTRANE_QOS");
  EXPECT_EQ(LatestRunTrouble(env, "qos.exe"), "qos を起動できませんでした");
  EXPECT_EQ(LatestRunTrouble(env, "search.exe"), "");
}

// An override with a slash but no leading one is joined to the environment's start folder:
// "bin/myqos" becomes "/opt/started-here/bin/myqos". A name without a slash is left alone, to be
// searched for later.
TEST(ProgramFor, ARelativeOverrideIsTakenFromTheStartFolderWhereverTheCurrentDirectoryMoves) {
  ProgramEnv env;  // its start folder: the current directory when it was made
  const QByteArray start = QFile::encodeName(QDir::currentPath());
  qputenv("KESTRANE_QOS", "bin/myqos");
  const QString old = QDir::currentPath();
  QTemporaryDir elsewhere;
  QDir::setCurrent(elsewhere.path());
  EXPECT_EQ(ProgramFor(env, "qos.exe"), start + "/bin/myqos");
  env.SetStartFolder("/opt/started-here");  // as start-up gives it
  EXPECT_EQ(ProgramFor(env, "qos.exe"), "/opt/started-here/bin/myqos");
  qputenv("KESTRANE_QOS", "myqos");
  EXPECT_EQ(ProgramFor(env, "qos.exe"), "myqos") << "a bare name is looked up as usual";
  QDir::setCurrent(old);
  qunsetenv("KESTRANE_QOS");
}

TEST(StartProgram, AFolderWhoseNameIsNotUtf8IsTheChildsFolderByteForByte) {
  ProgramEnv env;
  QTemporaryDir root;
  // The bytes ff and fe cannot occur in UTF-8, so a trip through QString could lose them. The
  // folder is therefore made and entered with system calls that take raw bytes.
  const QByteArray folder = QFile::encodeName(root.path()) + "/data-\xff\xfe";
  ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
  const QString tool = QDir(root.path()).filePath("where");
  const QString out = QDir(root.path()).filePath("pwd.txt");
  MakeExecutable(tool, "#!/bin/sh\npwd > \"$OUT\"\n");
  qputenv("OUT", out.toUtf8());
  qputenv("KESTRANE_SEARCH", tool.toUtf8());
  const QString old = QDir::currentPath();
  ASSERT_EQ(::chdir(folder.constData()), 0);
  EXPECT_TRUE(StartProgram(env, "search.exe", {"2"}));
  EXPECT_TRUE(WaitForStartedPrograms(env, 5000));
  QDir::setCurrent(old);
  qunsetenv("KESTRANE_SEARCH");
  ASSERT_EQ(env.Launches().size(), 1u);
  EXPECT_TRUE(env.Launches()[0].Succeeded()) << env.Launches()[0].error.toStdString();
  // cwdBytes holds the folder as the system gave it, for names that text cannot carry.
  EXPECT_EQ(env.Launches()[0].cwdBytes, folder);
  QFile f(out);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), folder + "\n");
}

TEST(StartProgram, AFailedStartNamesTheProgramItTriedNotTheNameAskedFor) {
  ProgramEnv env;
  QString pane;
  env.SetMessagePane([&pane](const QString& text) { pane = text; });
  qunsetenv("KESTRANE_VIEWER");
  WriteProfileString("Programs", "viewer", "");
  const QByteArray path = qgetenv("PATH");
  // Hides any xdg-open installed on the machine, so the start fails everywhere. The real path is
  // put back before the result is checked.
  qputenv("PATH", "/nonexistent");
  EXPECT_FALSE(StartProgram(env, "notepad", {"readme_route.txt"}));
  qputenv("PATH", path);
  EXPECT_EQ(pane, "xdg-open を起動できません: xdg-open が見つかりません");
}

// After /e the list is /e, /d, /c, /b, with /a pushed out as the fifth. Adding /c again moves it
// to the front and drops nothing: /c, /e, /d, /b.
TEST(RecentFiles, KeepFourMostRecentFirstWithoutDuplicates) {
  for (const char* f : {"/a", "/b", "/c", "/d", "/e", "/c"}) AddToRecentFileList(f);
  EXPECT_EQ(RecentFiles(), (QStringList{"/c", "/e", "/d", "/b"}));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(ChildEnvironment, AddedEntriesTakeThePlaceOfTheirNames) {
  char a[] = "PATH=/bin", b[] = "QOS_SEED=1", c[] = "QOS_SEEDLING=x", d[] = "NOEQUALS";
  // Laid out like the system's own environment: an array of strings closed by a null pointer.
  char* base[] = {a, b, c, d, nullptr};
  EXPECT_EQ(ChildEnvironment(base, {}),
            (std::vector<std::string>{"PATH=/bin", "QOS_SEED=1", "QOS_SEEDLING=x", "NOEQUALS"}));
  // Names are compared whole, up to the "=": QOS_SEED=1 goes, QOS_SEEDLING stays although it
  // begins the same way, and the new entry is put at the end.
  EXPECT_EQ(ChildEnvironment(base, {"QOS_SEED=42"}),
            (std::vector<std::string>{"PATH=/bin", "QOS_SEEDLING=x", "NOEQUALS", "QOS_SEED=42"}));
  // A null base counts as an empty environment.
  EXPECT_EQ(ChildEnvironment(nullptr, {"A=1"}), (std::vector<std::string>{"A=1"}));
}

TEST(StartProgram, TheAddedEnvironmentReachesTheProgramAndIsLogged) {
  ProgramEnv env;
  // HOME is printed as well, to show that the rest of the environment is still inherited.
  SolverStandIn solver(env, "printf '%s|%s' \"$QOS_SEED\" \"$HOME\" > seen.txt\n");
  qputenv("QOS_SEED", "1");
  // The largest unsigned 64-bit number, which must arrive digit for digit; the "1" set above must
  // not win over it.
  EXPECT_TRUE(StartProgram(env, "qos.exe", {}, {"QOS_SEED=18446744073709551615"}));
  EXPECT_TRUE(WaitForStartedPrograms(env, 5000));
  qunsetenv("QOS_SEED");
  QFile f(QDir(solver.Folder()).filePath("seen.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "18446744073709551615|" + qgetenv("HOME"));
  EXPECT_EQ(env.Launches().back().environment, QStringList{"QOS_SEED=18446744073709551615"});
}

}  // namespace
}  // namespace platform
