// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/solver_commands.h"

#include "res/program_settings.h"

namespace data {

namespace {
// Builds the solver calls as a program name plus an argument list, and joins a call into one line
// for display.
constexpr const char* kSolverProgram = res::kQosProgram.name;
constexpr const char* kTargetSearchProgram = res::kSearchProgram.name;
}  // namespace

ProgramCall GeneratedNetworkSolverCall() { return {kSolverProgram, {}}; }

ProgramCall GraphFileSolverCall(const std::string& graphFile) {
  return {kSolverProgram, {graphFile}};
}

ProgramCall TargetSearchCall(const std::string& targetText) {
  return {kTargetSearchProgram, {targetText}};
}

std::string CommandText(const ProgramCall& call) {
  std::string text = call.program;
  // Arguments are joined without quoting, so the text cannot be split back: a blank inside an
  // argument looks like a separator.
  for (const std::string& argument : call.arguments) text += ' ' + argument;
  return text;
}

}  // namespace data
