// SPDX-License-Identifier: GPL-3.0-or-later
// The families of networks the judge draws problems from: the solver's own random networks and
// the shapes and values that break solvers (chains, grids, unreachable nodes, parallel links,
// exact ties, cycles whose product is exactly 1, values next to the identity, zero-valued links,
// the extremes of the format). Every network's values lie in its class's range as the front end
// derives it from a file, so condition.dat is exactly what the front end would write.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "network.h"
#include "solvers/random_source.h"

namespace kestrane::judge {

struct Family {
  const char* name;
  int minNodes;
  Network (*make)(const Problem& problem, int nodes, solver::RandomSource& random);
};

const std::vector<Family>& families();

// Problem `index` of a run: its class and family in turn, its size drawn from its own random
// numbers, so that any chunk of a run makes the same problems as the whole run.
struct GeneratedProblem {
  std::size_t index = 0;
  std::string className;
  std::string family;
  Network network;
  int target = 1;  // the node the single-target search is asked for
};

struct ProblemSpace {
  std::uint64_t seed = 0;
  std::vector<Problem> classes;
  int minNodes = 2;
  int maxNodes = 50;
};

GeneratedProblem generateProblem(const ProblemSpace& space, std::size_t index);

}  // namespace kestrane::judge
