// SPDX-License-Identifier: GPL-3.0-or-later
// The options both solvers answer before they touch any file: --help and --version on standard
// output, and a refusal of any other argument that starts with "-" and that the program does not
// know (a mistyped option must not be taken for a file name, nor a node number).
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane::solver {

struct ProgramText {
  std::string_view name;                      // "qos"
  std::string_view usage;                     // the --help text after the "Usage:" line
  std::span<const std::string_view> options;  // the other options it knows ("--check", ...)
};

// The exit status when the arguments are answered here (0 after --help or --version, 2 after an
// unknown option, told on `err`), or nothing when the program is to run.
std::optional<int> answerOptions(const std::vector<std::string>& args, const ProgramText& program,
                                 std::ostream& out, std::ostream& err);

// The two programs' texts and options, in one place.
const ProgramText& qosProgramText();
const ProgramText& searchProgramText();

// This build's version, as the manual pages give it.
std::string_view solverVersion();

}  // namespace kestrane::solver
