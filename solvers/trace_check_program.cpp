// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/trace_check_program.h"

#include <stdexcept>

#include "solvers/condition_file.h"
#include "solvers/graph_file.h"
#include "solvers/text_file.h"
#include "solvers/trace_check.h"
#include "solvers/trace_options.h"

namespace kestrane::solver {

// Reads condition, graph and trace from the folder, hands them to checkTrace and turns the verdict
// into a line on `out` and an exit status, while wrong arguments and unreadable files are reported
// on `err`.
int runTraceCheck(const std::vector<std::string>& args, const std::filesystem::path& dir,
                  std::ostream& out, std::ostream& err) {
  if (args.empty() || args.size() > 2) {
    err << "qos: " << kCheckTraceOption
        << " takes the name of a trace file and at most the name of a graph file after it, but got "
        << args.size() << " arguments\n";
    return 2;
  }
  const std::string& traceName = args[0];
  const std::string graphName = args.size() > 1 ? args[1] : kGraphFile;
  try {
    // With several files unreadable, the message names the first in this order: condition, graph,
    // trace.
    const std::string condition = readTextFile(dir / kConditionFile, kConditionFile);
    const std::string graph = readTextFile(dir / graphName, graphName);
    const std::string trace = readTextFile(dir / traceName, traceName);
    // The input holds views of the three texts, so the strings must stay alive until the check
    // returns.
    const TraceCheck check = checkTrace({condition, graph, graphName, trace});
    if (check.correct) {
      out << traceName << " is correct: " << check.summary << "\n";
      return 0;
    }
    out << traceName << " is wrong: line " << check.line << ": " << check.summary << "\n";
    return 1;
  } catch (const std::runtime_error& e) {  // a file cannot be read, or describes no problem
    err << "qos: " << e.what() << "\n";
  }
  return 2;
}

}  // namespace kestrane::solver
