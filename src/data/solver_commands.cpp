#include "data/solver_commands.h"

namespace data {

ProgramCall GeneratedNetworkSolverCall() { return {kSolverProgram, {}}; }

ProgramCall GraphFileSolverCall(const std::string& graphFile) {
  return {kSolverProgram, {graphFile}};
}

ProgramCall TargetSearchCall(int targetNode) {
  return {kTargetSearchProgram, {std::to_string(targetNode)}};
}

std::string CommandText(const ProgramCall& call) {
  std::string text = call.program;
  for (const std::string& argument : call.arguments) text += ' ' + argument;
  return text;
}

}  // namespace data
