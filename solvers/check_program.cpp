// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/check_program.h"

#include "solvers/graph_file.h"
#include "solvers/input_error.h"
#include "solvers/route_file.h"

namespace kestrane::solver {

// Turns the result of a route check into text and an exit status. runRouteCheck settles the graph
// file's name, leaves the checking to checkRouteFiles and prints what formatCheckReport builds
// from the result; reports go to out, complaints to err.
std::string formatCheckReport(const RouteCheck& report) {
  std::string text = std::string(kRouteFile) + " is " + report.summary + "\n";
  for (const RouteFault& f : report.faults) {
    text += "  ";
    // Line and node numbers start at 1; 0 means the fault has none, as for a missing node, which
    // has no line.
    if (f.line > 0) text += "line " + std::to_string(f.line) + ", ";
    if (f.node > 0) text += "node " + std::to_string(f.node) + ", ";
    text += std::string(faultKindName(f.kind)) + ": " + f.detail + "\n";
    if (!f.betterPath.nodes.empty()) {
      text += "    better: ";
      for (std::size_t i = 0; i < f.betterPath.nodes.size(); ++i)
        text += (i > 0 ? " -> " : "") + std::to_string(f.betterPath.nodes[i]);
      text += " with the value " + f.betterPath.value + "\n";
    }
  }
  // FaultList stores a limited number of faults but counts them all: 25 found with 20 kept gives
  // "and 5 more".
  if (report.faultCount > report.faults.size())
    text += "  and " + std::to_string(report.faultCount - report.faults.size()) + " more\n";
  return text;
}

int runRouteCheck(const std::vector<std::string>& args, const std::filesystem::path& dir,
                  std::ostream& out, std::ostream& err) {
  if (args.size() > 1) {
    err << "qos: --check takes at most one argument, the name of a graph file, but got "
        << args.size() << "\n";
    return 2;
  }
  const std::string graph = args.empty() ? kGraphFile : args[0];
  try {
    const RouteCheck report = checkRouteFiles(dir, graph);
    out << formatCheckReport(report);
    return report.correct ? 0 : 1;
  } catch (const std::runtime_error& e) {  // the files cannot be read
    err << "qos: " << e.what() << "\n";
  }
  // Reached only after a caught exception.
  return 2;
}

}  // namespace kestrane::solver
