// SPDX-License-Identifier: GPL-3.0-or-later
// The command lines of the external solvers as a program and its arguments: the program is
// started with an argument list, never through a shell, so a file name with blanks stays one
// argument.
#pragma once

#include <string>
#include <vector>

namespace data {

struct ProgramCall {
  std::string program;
  std::vector<std::string> arguments;
};

// The all-routes solver on the network it generates itself (writes graph.dat and route.dat).
ProgramCall GeneratedNetworkSolverCall();

// The all-routes solver on a picked graph file, named without its folder.
ProgramCall GraphFileSolverCall(const std::string& graphFile);

// The single-target solver for the route from node 1 to the target node (writes path.dat). The
// target goes on as the decimal text the user gave, unchanged, as one argument.
ProgramCall TargetSearchCall(const std::string& targetText);

// The call as one line of text, the program and each argument separated by one blank
// ("qos.exe graph 2.dat"), for showing and logging; never for starting through a shell.
std::string CommandText(const ProgramCall& call);

}  // namespace data
