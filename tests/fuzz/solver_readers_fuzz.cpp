// SPDX-License-Identifier: GPL-3.0-or-later
// The solvers' readers on any text: condition.dat, then a graph file of the node count and the
// operator it names, then the arcs those links give. Each either reads the input or refuses it
// with an InputError; any other way out is a fault, as is a message that quotes a whole line, or
// a link whose value or line is not what its text gives.
#include <cmath>
#include <cstdlib>

#include "formats/fixed_columns.h"
#include "solver_input.h"
#include "solvers/arc_model.h"
#include "solvers/condition_file.h"
#include "solvers/decimal.h"
#include "solvers/graph_file.h"
#include "solvers/input_error.h"
#include "solvers/path_algebra.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrane::solver;
  const fuzz::SolverInput input = fuzz::SplitSolverInput(data, size);
  Condition c;
  try {
    c = parseCondition(input.condition);
  } catch (const InputError&) {
    // Without a condition the graph is read as the default problem would read it.
    c.nodeCount = 100;
  }
  (void)linkCountFault(static_cast<std::int64_t>(size), c.nodeCount);
  try {
    const LinkTable links = parseGraph(input.graph, "g.dat", c.nodeCount, c.problem.op);
    // The table keeps a value as its exact decimal: the double it gives back must be atof's.
    formats::LineReader reader(input.graph);
    std::size_t k = 0;
    int line = 0;
    for (formats::TextLine tl; reader.Next(tl);) {
      ++line;
      if (formats::IsBlank(tl.text)) continue;
      const double value = parseDecimal(formats::Field(tl.text, formats::kLinkValueStart)).value;
      if (k >= links.size() || links.line(k) != line || links.value(k) != value ||
          std::signbit(links.value(k)) != std::signbit(value))
        std::abort();
      ++k;
    }
    if (k != links.size()) std::abort();
    const ArcModel model =
        buildArcs(c.nodeCount, links, PathAlgebra(c.problem.op, c.problem.objective));
    if (model.first.size() != static_cast<std::size_t>(c.nodeCount) + 2) std::abort();
    for (const std::int32_t t : model.target)
      if (t < 1 || t > c.nodeCount) std::abort();
  } catch (const InputError&) {
  }
  return 0;
}
