// SPDX-License-Identifier: GPL-3.0-or-later
// The route checker against the solver on the same 10^6-link answers: one run reads the graph
// and solves it, as `qos FILE` does without writing; the other checks the answer, reading the
// same text (median of interleaved runs). Then the window's side of a check of a 9999-node,
// 10^6-link answer: the time the window's thread spends, and the longest gap between the ticks
// of a 10 ms timer on it, while the check runs in the background; its floor is the same loop
// idle for as long.
#include <time.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "check/route_checking.h"
#include "formats/layout.h"
#include "platform/framework/env.h"
#include "solvers/condition_file.h"
#include "solvers/graph_file.h"
#include "solvers/network_generator.h"
#include "solvers/path_algebra.h"
#include "solvers/random_source.h"
#include "solvers/route_check.h"
#include "solvers/route_solver.h"

namespace {

namespace solver = kestrane::solver;

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

struct Problem {
  const char* name;
  int op, range, objective;
};

std::string Condition(const Problem& p) {
  char line[32];
  std::snprintf(line, sizeof line, "9999 9999 %d %d %d", p.op, p.range, p.objective);
  return line;
}

// Reads the graph and solves it: what `qos FILE` does before writing route.dat.
std::string Solve(const std::string& condition, const std::string& graph) {
  const solver::Condition c = solver::parseCondition(condition);
  const solver::LinkTable links =
      solver::parseGraph(graph, formats::kGraphFile, c.nodeCount, c.problem.op);
  return solver::solveRoutes(c.nodeCount, links,
                             solver::PathAlgebra(c.problem.op, c.problem.objective))
      .text;
}

void Ratios(const std::vector<Problem>& problems, int nodes, int links, int runs) {
  std::printf("== Check against solve, %d nodes, %d links (median of %d interleaved runs)\n", nodes,
              links, runs);
  std::printf("%-14s %-10s %10s %10s %7s  %s\n", "problem", "answer", "solve ms", "check ms",
              "ratio", "verdict");
  for (const Problem& p : problems) {
    solver::RandomSource random(20240601);
    const std::string graph =
        solver::generateGraphText(nodes, links, static_cast<solver::Range>(p.range), random);
    const std::string condition = Condition(p);
    const std::string route = Solve(condition, graph);
    std::vector<double> solve, check;
    bool correct = true;
    for (int r = 0; r < runs; ++r) {
      auto t0 = std::chrono::steady_clock::now();
      const std::string again = Solve(condition, graph);
      auto t1 = std::chrono::steady_clock::now();
      const solver::RouteCheck report =
          solver::checkRoutes({condition, graph, formats::kGraphFile, route});
      auto t2 = std::chrono::steady_clock::now();
      correct = correct && report.correct && again == route;
      solve.push_back(Seconds(t1 - t0));
      check.push_back(Seconds(t2 - t1));
    }
    const double s = Median(solve) * 1e3, c = Median(check) * 1e3;
    std::printf("%-14s %-10s %10.1f %10.1f %7.2f  %s\n", p.name,
                route.rfind("False", 0) == 0 ? "cycle" : "tree", s, c, c / s,
                correct ? "correct" : "WRONG");
  }
}

// The window's thread while a check runs in the background: its own CPU time and how late a
// 10 ms timer fires; the floor is the same loop without a check, for as long.
void WindowThread(int nodes, int links, int runs) {
  QTemporaryDir dir;
  const Problem p{"plus-min 0-1", 1, 1, 2};
  solver::RandomSource random(20240601);
  const std::string graph =
      solver::generateGraphText(nodes, links, solver::Range::ZeroToOne, random);
  const std::string condition = Condition(p);
  const std::string route = Solve(condition, graph);
  auto write = [&](const char* name, const std::string& text) {
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(text.data(), static_cast<qint64>(text.size()));
  };
  write(formats::kConditionFile, condition);
  write(formats::kGraphFile, graph);
  write(formats::kRouteFile, route);

  platform::RecordingEnv env;
  QWidget parent;
  check::RouteChecking checking(env, &parent, {});
  std::vector<double> cpu, gap, wall, floorCpu, floorGap;
  for (int r = 0; r < runs; ++r) {
    for (const bool withCheck : {true, false}) {
      QEventLoop loop;
      QTimer tick;
      tick.setInterval(10);
      QElapsedTimer clock, sinceTick;
      double longest = 0;
      QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, static_cast<double>(sinceTick.nsecsElapsed()) * 1e-6);
        sinceTick.restart();
        if (withCheck ? !checking.Busy()
                      : static_cast<double>(clock.elapsed()) >= wall.back() * 1e3)
          loop.quit();
      });
      const double cpu0 = ThreadCpuSeconds();
      clock.start();
      sinceTick.start();
      if (withCheck) checking.Start(dir.path(), formats::kGraphFile, false);
      tick.start();
      loop.exec();
      const double spent = (ThreadCpuSeconds() - cpu0) * 1e3;
      if (withCheck) {
        wall.push_back(static_cast<double>(clock.elapsed()) / 1e3);
        cpu.push_back(spent);
        gap.push_back(longest);
        if (!checking.Last() || !checking.Last()->report.correct) std::printf("the check failed\n");
      } else {
        floorCpu.push_back(spent);
        floorGap.push_back(longest);
      }
    }
  }
  std::printf(
      "\n== The window's thread while a %d-node, %d-link answer is checked (median of %d runs)\n",
      nodes, links, runs);
  std::printf("%-22s %12s %14s %14s\n", "", "check ms", "thread cpu ms", "longest gap ms");
  std::printf("%-22s %12.1f %14.2f %14.2f\n", "check in the background", Median(wall) * 1e3,
              Median(cpu), Median(gap));
  std::printf("%-22s %12s %14.2f %14.2f\n", "idle loop (floor)", "-", Median(floorCpu),
              Median(floorGap));
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int links = argc > 1 ? std::atoi(argv[1]) : 1'000'000;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 7;
  Ratios({{"plus-min 0-1", 1, 1, 2},
          {"plus-min 0-inf", 1, 3, 2},
          {"times-max 0-1", 2, 1, 1},
          {"divide-min 0-1", 4, 1, 2},
          {"times-max 0-inf", 2, 3, 1}},
         9999, links, runs);
  WindowThread(9999, links, runs);
  return 0;
}
