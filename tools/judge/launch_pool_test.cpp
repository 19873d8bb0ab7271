// SPDX-License-Identifier: GPL-3.0-or-later
// The judge's helpers start programs as the judge would itself: the same result, field by field,
// and the program's own peak memory, not the judge's.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "launch_pool.h"

namespace kestrane::judge {
namespace {

struct StartCase {
  const char* name;
  std::string program;
  std::vector<std::string> args;
  RunLimits limits;
};

TEST(JudgeLaunchPool, AHelperStartsAProgramAsTheJudgeWould) {
  const std::vector<StartCase> cases{
      {"exit status", "/bin/sh", {"-c", "exit 3"}, {5, 0}},
      {"signal", "/bin/sh", {"-c", "kill -SEGV $$"}, {5, 0}},
      {"output and arguments",
       "/bin/sh",
       {"-c", "printf '%s|' \"$@\"; pwd", "x", "a b", ""},
       {5, 0}},
      {"time limit", "/bin/sh", {"-c", "sleep 5"}, {0.2, 0}},
      {"memory limit",
       "/bin/sh",
       {"-c", "x=$(head -c 50000000 /dev/zero | tr '\\0' a); echo ${#x}"},
       {5, 16 << 20}},
      {"cannot be started", "/nonexistent/solver", {}, {5, 0}},
  };
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  LaunchPool pool(2);
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult direct = runProgram(c.program, c.args, folder, c.limits);
    const RunResult helped = pool.run(c.program, c.args, folder, c.limits, nullptr);
    EXPECT_EQ(helped.started, direct.started);
    EXPECT_EQ(helped.startError, direct.startError);
    EXPECT_EQ(helped.exited, direct.exited);
    EXPECT_EQ(helped.exitStatus, direct.exitStatus);
    EXPECT_EQ(helped.signal, direct.signal);
    EXPECT_EQ(helped.timedOut, direct.timedOut);
    EXPECT_EQ(helped.output, direct.output);
  }
}

// The groups of what the helpers run are the judge's to end.
TEST(JudgeLaunchPool, TheJudgeEndsWhatAHelperStarted) {
  LaunchPool pool(1);
  ProcessGroups groups;
  groups.endAll();  // an interrupted judge: anything started from now on is killed at once
  const RunResult r = pool.run("/bin/sh", {"-c", "sleep 5"}, "/", {10, 0}, &groups);
  EXPECT_TRUE(r.started);
  EXPECT_FALSE(r.exited);
  EXPECT_EQ(r.signal, SIGKILL);
  EXPECT_FALSE(r.timedOut);  // killed by the judge, not by its limit
}

#ifndef KESTRANE_JUDGE_SANITIZED
// Memory the judge takes after its helpers start is not counted in a program's peak.
TEST(JudgeLaunchPool, APeakIsTheProgramsOwn) {
  LaunchPool pool(1);
  constexpr std::size_t kJudgeBytes = 256 << 20;
  const std::unique_ptr<char[]> held(new char[kJudgeBytes]);
  std::memset(held.get(), 1, kJudgeBytes);
  const RunResult r = pool.run("/bin/true", {}, "/", {5, 0}, nullptr);
  ASSERT_TRUE(r.exited);
  EXPECT_GT(r.peakKb, 0);
  EXPECT_LT(r.peakKb, 64 << 10) << "kB";
  EXPECT_EQ(held[kJudgeBytes - 1], 1);
}
#endif

}  // namespace
}  // namespace kestrane::judge
