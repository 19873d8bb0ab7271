// SPDX-License-Identifier: GPL-3.0-or-later
// Writes problems FIRST to FIRST + COUNT - 1 of a judge's seed as folders DIR/pINDEX, each with
// condition.dat and network.dat exactly as kestrane-judge gives them to a solver, so that a plain
// shell loop can run the same problems.
//   judge_write_problems DIR SEED COUNT
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "formats/layout.h"
#include "formats/whole_file.h"
#include "judge/families.h"
#include "judge/verdict.h"

int main(int argc, char** argv) {
  using namespace kestrane::judge;
  if (argc != 4) {
    std::cerr << "usage: judge_write_problems DIR SEED COUNT\n";
    return 2;
  }
  ProblemSpace space{std::strtoull(argv[2], nullptr, 10), {}, 2, 50};
  for (const Problem& p : everyClass())
    if (kestrane::solver::isAllowed(p)) space.classes.push_back(p);
  const std::size_t count = std::strtoull(argv[3], nullptr, 10);
  for (std::size_t i = 0; i < count; ++i) {
    const GeneratedProblem g = generateProblem(space, i);
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / ("p" + std::to_string(i));
    std::filesystem::create_directories(dir);
    formats::WriteFileAtomically(dir / formats::kConditionFile, conditionText(g.network));
    formats::WriteFileAtomically(dir / kNetworkFile, graphText(g.network));
  }
  return 0;
}
