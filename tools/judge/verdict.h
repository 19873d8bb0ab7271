// SPDX-License-Identifier: GPL-3.0-or-later
// One problem judged: its files written into a fresh folder, the solver run there as the front
// end runs it (`SOLVER ARGS FILE`), its route.dat checked exactly, and with a single-target
// solver also `SEARCH ARGS N` and its path.dat.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "network.h"
#include "process_run.h"

namespace kestrane::judge {

enum class Outcome { Correct, WrongAnswer, NoAnswer, Malformed, Crashed, TimedOut, OutOfMemory };
inline constexpr int kOutcomeCount = 7;

// "correct", "wrong-answer", "no-answer", "malformed", "crashed", "timed-out", "out-of-memory".
std::string_view outcomeName(Outcome outcome);
std::optional<Outcome> outcomeNamed(std::string_view name);

// The name the judge gives the graph file; not graph.dat, so that a solver that reads graph.dat
// instead of its argument is caught.
inline constexpr const char* kNetworkFile = "network.dat";

struct Command {
  std::string program;  // an absolute path
  std::vector<std::string> args;
};

class LaunchPool;

struct JudgeSetup {
  Command solver;
  std::optional<Command> search;
  RunLimits limits;
  ProcessGroups* groups = nullptr;  // where the running programs are, if anyone asks
  LaunchPool* launches = nullptr;   // who starts them; the judge itself when none
};

struct Verdict {
  Outcome outcome = Outcome::Correct;
  std::string stage = "qos";  // "qos" or "search": which program failed
  std::string fault;          // the checker's first fault for a wrong answer, else empty
  std::string reason;         // one sentence
  std::string details;        // the checker's faults, or the program's last output
  double seconds = 0;         // both programs, wall-clock
  long peakKb = 0;
  std::string answer;  // route.dat as the solver left it
  std::string path;    // path.dat, with a single-target solver
  bool notStarted = false;
  // What fails the same way: the program, the outcome and the checker's first fault.
  std::string signature() const;
};

// `folder` must not exist; it is made, used and removed.
Verdict judgeNetwork(const Network& net, int target, const JudgeSetup& setup,
                     const std::filesystem::path& folder);

// What path.dat must hold for `target`, given a correct route.dat: the lines of the branch from
// node 1 out to it, each as route.dat holds it (a last line without its end gets CR LF); empty
// for node 1, a node not reached, or a way that runs round a cycle.
std::string expectedPath(std::string_view route, int target);

// Why route.dat is not a route file at all (control bytes, empty lines, fields that are no
// numbers), if it is not.
std::optional<std::string> malformedReason(std::string_view route);

}  // namespace kestrane::judge
