// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/solver_commands.h"

#include <gtest/gtest.h>

namespace data {
namespace {

// Compares each builder's program and argument list with the expected ones, and the joined text
// separately. The row with blanks and a semicolon shows why both are checked: its argument list
// holds one element, while its text reads like several words.
TEST(SolverCommands, BuildArgumentListsAndTheirText) {
  struct Row {
    const char* name;
    ProgramCall call;
    std::string program;
    std::vector<std::string> arguments;
    std::string text;
  } rows[] = {
      {"generated network", GeneratedNetworkSolverCall(), "qos.exe", {}, "qos.exe"},
      {"graph file", GraphFileSolverCall("net.dat"), "qos.exe", {"net.dat"}, "qos.exe net.dat"},
      {"graph file with blanks stays one argument",
       GraphFileSolverCall("my net; rm x.dat"),
       "qos.exe",
       {"my net; rm x.dat"},
       "qos.exe my net; rm x.dat"},
      {"target node", TargetSearchCall("12"), "search.exe", {"12"}, "search.exe 12"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.call.program, row.program);
    // Comparing whole vectors also checks the number of arguments, so a name split at its blanks
    // would fail here.
    EXPECT_EQ(row.call.arguments, row.arguments);
    EXPECT_EQ(CommandText(row.call), row.text);
  }
}

}  // namespace
}  // namespace data
