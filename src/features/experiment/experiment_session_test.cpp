// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/experiment/experiment_session.h"

#include <gtest/gtest.h>

#include "platform/framework/env.h"

namespace experiment {
namespace {

platform::LaunchRecord Ended(const char* program, QStringList args, int exitCode, int signal,
                             const char* errorOutput) {
  platform::LaunchRecord l;
  l.program = program;
  l.resolved = QString("/opt/bin/") + (QString(program) == "qos.exe" ? "qos" : "search");
  l.args = args;
  l.started = l.finished = true;
  l.exitCode = exitCode;
  l.signal = signal;
  l.errorOutput = errorOutput;
  return l;
}

constexpr char kSeedReport[] = "qos: seed 42 (QOS_SEED=42 makes the same network again)\n";

TEST(ExperimentSession, TheLatestQosRunBringsItsSeedAndEnd) {
  ExperimentSession s;
  s.NoteEnded(Ended("qos.exe", {}, 0, 0, kSeedReport), "2027-01-01T10:00:00Z");
  EXPECT_EQ(s.Seed(), "42");
  EXPECT_EQ(s.Solver(), (SolverEnd{"qos", 0, 0, "2027-01-01T10:00:00Z"}));
  // search does not touch the run's seed, only the target.
  s.NoteEnded(Ended("search.exe", {"7"}, 0, 0, ""), "later");
  EXPECT_EQ(s.Seed(), "42");
  EXPECT_EQ(s.Target(), 7);
  // A solver that reports no seed (a picked file, a replacement solver) leaves none.
  s.NoteEnded(Ended("qos.exe", {"data1.dat"}, 0, 0, ""), "2027-01-01T11:00:00Z");
  EXPECT_FALSE(s.Seed());
  s.NoteEnded(Ended("qos.exe", {}, -1, 9, kSeedReport), "2027-01-01T12:00:00Z");
  EXPECT_EQ(s.Seed(), "42");
  EXPECT_EQ(s.Solver(), (SolverEnd{"qos", std::nullopt, 9, "2027-01-01T12:00:00Z"}));
  // The viewer and runs still going change nothing.
  platform::LaunchRecord running = Ended("qos.exe", {}, -1, 0, "");
  running.finished = false;
  s.NoteEnded(running, "x");
  s.NoteEnded(Ended("notepad", {}, 0, 0, ""), "x");
  EXPECT_EQ(s.Seed(), "42");
}

TEST(ExperimentSession, AManifestOfTheStateAndAReopenedOneBringsItsRun) {
  ExperimentSession s;
  s.NoteEnded(Ended("qos.exe", {}, 0, 0, kSeedReport), "t");
  AppState app;
  app.m_strGraphFile = "graph.dat";
  app.m_bTargetMode = 1;
  app.m_nResolution = 0;
  const Manifest m = s.ManifestFor(app, 1, {{1, 2, 3}}, {{"route.dat", "ab"}});
  EXPECT_EQ(m.seed, "42");
  EXPECT_EQ(m.resolution, 1);  // the layout's, not the one chosen since
  EXPECT_TRUE(m.targetMode);
  EXPECT_EQ(m.nodes.size(), 1u);
  // Nothing placed: the resolution chosen; before any run, the generated network's file.
  EXPECT_EQ(s.ManifestFor(AppState{}, 1, {}, {}).resolution, 0);
  EXPECT_EQ(s.ManifestFor(AppState{}, 1, {}, {}).graphFile, "graph.dat");

  RestorePlan plan;
  plan.manifest = Manifest{};
  plan.manifest->seed = "7";
  plan.manifest->target = 3;
  s.NoteOpened(plan);
  EXPECT_EQ(s.Seed(), "7");
  EXPECT_EQ(s.Target(), 3);
  EXPECT_FALSE(s.Solver());
  s.NoteOpened(RestorePlan{});
  EXPECT_FALSE(s.Seed());
}

}  // namespace
}  // namespace experiment
