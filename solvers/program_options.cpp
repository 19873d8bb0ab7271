// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/program_options.h"

#include <algorithm>

#include "solvers/input_error.h"

#ifndef KESTRANE_SOLVER_VERSION
// A build can define the macro itself; this fallback keeps the file compiling when it does not.
#define KESTRANE_SOLVER_VERSION ""
#endif

namespace kestrane::solver {

namespace {

// The empty check must come first, because front() on an empty string is undefined. A lone "-"
// counts as an option too.
bool looksLikeOption(const std::string& arg) { return !arg.empty() && arg.front() == '-'; }

// Compares whole arguments, so "--check=x" is not taken for "--check".
bool known(const ProgramText& program, const std::string& arg) {
  return std::find(program.options.begin(), program.options.end(), arg) != program.options.end();
}

// Leaves out --help and --version, which answerOptions handles before it looks here, and --trace,
// which the main function of qos takes out of the arguments beforehand.
constexpr std::string_view kQosOptions[] = {"--check", "--check-trace"};

// Starts in the middle of a line because answerOptions prints "Usage: qos " in front of it; the
// "or:" lines therefore have to spell out the program name themselves.
constexpr std::string_view kQosUsage =
    "[GRAPHFILE]\n"
    "   or: qos --trace TRACE [GRAPHFILE]\n"
    "   or: qos --check [GRAPHFILE]\n"
    "   or: qos --check-trace TRACE [GRAPHFILE]\n"
    "Solves the problem in condition.dat in the current folder: on a random network that it\n"
    "writes to graph.dat, or on the links of GRAPHFILE; and writes the best-path tree from\n"
    "node 1 to route.dat (\"False\" first when there is none).\n"
    "\n"
    "  --check    check route.dat against condition.dat and GRAPHFILE (default graph.dat);\n"
    "             writes nothing\n"
    "  --trace TRACE        write the search's trace (JSON Lines) to TRACE as well\n"
    "  --check-trace TRACE  check a search's trace against condition.dat and GRAPHFILE\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "QOS_SEED=N makes the random network of seed N again.\n"
    "Exit status: 0 an answer (\"False\" included) or a correct route.dat, 1 a wrong route.dat,\n"
    "2 a refused input (route.dat says \"node & path error\") or a file that cannot be read\n"
    "or written.\n";

constexpr std::string_view kSearchUsage =
    "N\n"
    "   or: search --trace TRACE N\n"
    "Writes to path.dat the lines of route.dat (in the current folder) that lead from node 1\n"
    "to node N, from node 1 outward.\n"
    "\n"
    "  --trace TRACE  write the walk back from node N (JSON Lines) to TRACE as well\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Exit status: 0 the branch (empty for node 1), 1 node N cannot be reached or its way runs\n"
    "round an improving cycle, 2 a bad N or a route.dat that cannot be read.\n";

constexpr ProgramText kQos{"qos", kQosUsage, kQosOptions};
// With no options of its own, search has every dash argument that reaches the loop in
// answerOptions refused, a negative number such as "-3" included.
constexpr ProgramText kSearch{"search", kSearchUsage, {}};

}  // namespace

const ProgramText& qosProgramText() { return kQos; }
const ProgramText& searchProgramText() { return kSearch; }

std::string_view solverVersion() {
  constexpr std::string_view kVersion = KESTRANE_SOLVER_VERSION;
  return kVersion.empty() ? std::string_view("(version not set)") : kVersion;
}

// Writes to the two streams and returns a status but never exits, so the caller decides what to do
// with the result.
std::optional<int> answerOptions(const std::vector<std::string>& args, const ProgramText& program,
                                 std::ostream& out, std::ostream& err) {
  // Looked for in the whole list before anything is refused, so --help wins over --version and
  // over an unknown option, wherever it stands.
  if (std::find(args.begin(), args.end(), "--help") != args.end()) {
    out << "Usage: " << program.name << " " << program.usage;
    return 0;
  }
  if (std::find(args.begin(), args.end(), "--version") != args.end()) {
    out << program.name << " (Kestrane) " << solverVersion() << "\n";
    return 0;
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!looksLikeOption(args[i])) continue;
    // Tested before the position, so a mistyped option late in the list is reported as unknown
    // rather than as misplaced.
    if (!known(program, args[i])) {
      err << program.name << ": " << quotedField(args[i]) << " is not an option of " << program.name
          << " (" << program.name << " --help lists them)\n";
      return 2;
    }
    // The caller picks the mode from args[0] alone, so in "net.dat --check" the option would
    // otherwise pass for a second file name.
    if (i > 0) {
      err << program.name << ": " << quotedField(args[i]) << " must come first\n";
      return 2;
    }
  }
  // Also reached with a known option in first place: it is left in args for the caller to act on.
  return std::nullopt;
}

}  // namespace kestrane::solver
