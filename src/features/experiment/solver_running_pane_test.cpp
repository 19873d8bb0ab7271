// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/experiment/solver_running_pane.h"

#include <gtest/gtest.h>
#include <signal.h>

#include "platform/framework/env.h"
#include "platform/framework/process.h"
#include "res/program_settings.h"

namespace experiment {
namespace {

// Checks the running pane through real child processes: the environment variables put sleep in
// place of the solvers, and a recording environment collects what the pane prints. Each process
// test builds the pane before starting a program, looks at the text and clock, kills the child,
// then waits for it to end and looks again. The first test covers only the wording of the elapsed
// time.
TEST(SolverRunningPane, WholeSecondsSoFar) {
  const std::tuple<const char*, qint64, const char*> cases[] = {
      {"qos", 0, "qos を実行中… 0 秒"},    {"qos", 999, "qos を実行中… 0 秒"},
      {"qos", 3000, "qos を実行中… 3 秒"}, {"search", 61500, "search を実行中… 61 秒"},
      {"qos", -5, "qos を実行中… 0 秒"},
  };
  // Seconds are cut, not rounded, so 999 ms still reads 0; 61500 ms stays 61 seconds without
  // turning into minutes, and a negative time reads 0.
  for (const auto& [program, ms, text] : cases)
    EXPECT_EQ(RunningText(program, ms), QString::fromUtf8(text));
}

// The desktop's clock, with boxes and dialogs that never wait for a person.
class WallClockEnv : public platform::RecordingEnv {
 public:
  WallClockEnv() { SetChoices(res::kProgramChoices); }
  bool VirtualClock() const override { return false; }
};

struct Solver {
  const char* named;
  bool shown;
};

TEST(SolverRunningPane, TheClockRunsWhileASolverRunsAndStopsWhenItEnds) {
  // The notepad row is the counterexample: it launches sleep too, but as a viewer, so neither
  // clock nor running text may appear.
  const Solver cases[] = {{"qos.exe", true}, {"search.exe", true}, {"notepad", false}};
  for (const Solver& c : cases) {
    SCOPED_TRACE(c.named);
    WallClockEnv env;
    QStringList pane;
    env.SetMessagePane([&](const QString& t) { pane << t; });
    qputenv("KESTRANE_QOS", "/usr/bin/sleep");
    qputenv("KESTRANE_SEARCH", "/usr/bin/sleep");
    qputenv("KESTRANE_VIEWER", "/usr/bin/sleep");
    SolverRunningPane running(env);
    EXPECT_FALSE(running.ClockRunning());
    // The argument keeps sleep alive for a minute, long enough for the checks before the kill.
    ASSERT_TRUE(platform::StartProgram(env, c.named, {"60"}));
    EXPECT_EQ(running.ClockRunning(), c.shown);
    EXPECT_EQ(pane, c.shown ? QStringList{"sleep を実行中… 0 秒"} : QStringList{});
    ::kill(static_cast<pid_t>(env.Launches().back().pid), SIGKILL);
    ASSERT_TRUE(platform::WaitForStartedPrograms(env, 30000));
    EXPECT_FALSE(running.ClockRunning());
    EXPECT_TRUE(running.Text().isEmpty());
    // The ending is reported for notepad as well, so this line holds for programs the pane never
    // showed.
    EXPECT_EQ(pane.last(), "sleep はシグナル 9 で終了しました");
  }
  qunsetenv("KESTRANE_QOS");
  qunsetenv("KESTRANE_SEARCH");
  qunsetenv("KESTRANE_VIEWER");
}

TEST(SolverRunningPane, AVirtualClockShowsTheStartOnly) {
  platform::RecordingEnv env;
  env.SetChoices(res::kProgramChoices);
  qputenv("KESTRANE_QOS", "/usr/bin/sleep");
  SolverRunningPane running(env);
  ASSERT_TRUE(platform::StartProgram(env, "qos.exe", {"60"}));
  EXPECT_EQ(running.Text(), "sleep を実行中… 0 秒");
  // The solver is still running here, so a stopped clock comes from the virtual clock and not from
  // an ended run.
  EXPECT_FALSE(running.ClockRunning());
  ::kill(static_cast<pid_t>(env.Launches().back().pid), SIGKILL);
  ASSERT_TRUE(platform::WaitForStartedPrograms(env, 30000));
  EXPECT_TRUE(running.Text().isEmpty());
  qunsetenv("KESTRANE_QOS");
}

}  // namespace
}  // namespace experiment
