// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of `qos graph-file` for a Dijkstra class: the least a run can do, which is to read
// the graph file (from the page cache) and run our kernel on its arcs. The arcs are laid out
// beforehand, once:
//   file_floor --prepare GRAPH ARCS   lays out GRAPH's arcs and costs for condition.dat into ARCS
//   file_floor GRAPH ARCS             reads GRAPH whole, loads ARCS and runs our Dijkstra
// Loading ARCS is the one cost beyond the floor itself: a copy of 12 bytes (16 under x) an arc
// from the page cache.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "formats/fixed_columns.h"
#include "solvers/adjacency.h"
#include "solvers/arc_model.h"
#include "solvers/decimal.h"
#include "solvers/dijkstra.h"
#include "solvers/link_table.h"
#include "solvers/path_algebra.h"

namespace {

using namespace kestrane::solver;

// One read of the whole file into an array of its size, as the least a reader can do.
std::vector<char> slurp(const char* path) {
  std::vector<char> bytes;
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return bytes;
  if (std::fseek(f, 0, SEEK_END) == 0) {
    const long size = std::ftell(f);
    std::rewind(f);
    if (size > 0) bytes.resize(static_cast<std::size_t>(size));
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
  }
  std::fclose(f);
  return bytes;
}

template <class T>
void put(std::FILE* f, const std::vector<T>& v) {
  const std::uint64_t n = v.size();
  std::fwrite(&n, sizeof n, 1, f);
  std::fwrite(v.data(), sizeof(T), v.size(), f);
}

template <class T>
bool take(std::FILE* f, std::vector<T>& v) {
  std::uint64_t n = 0;
  if (std::fread(&n, sizeof n, 1, f) != 1) return false;
  v.resize(n);
  return std::fread(v.data(), sizeof(T), n, f) == n;
}

struct Condition {
  int nodes = 0;
  PathAlgebra algebra{Operator::Plus, Objective::Minimise};
};

Condition readCondition() {
  const std::vector<char> bytes = slurp("condition.dat");
  const std::string_view text(bytes.data(), bytes.size());
  const int op = formats::AtoI(formats::Field(text, 9, 2));
  const auto objective =
      formats::AtoI(formats::Field(text, 13, 2)) == 1 ? Objective::Maximise : Objective::Minimise;
  return {formats::AtoI(formats::Field(text, 0, 4)),
          PathAlgebra(static_cast<Operator>(op), objective)};
}

template <class Key>
int prepare(const Condition& c, const std::vector<Link>& links, std::FILE* out) {
  const ArcModel arcs = buildArcs(c.nodes, links, c.algebra);
  const Adjacency<Key> g = withCosts<Key>(arcs, [&](std::int32_t i) {
    const Link& link = links[static_cast<std::size_t>(i)];
    if constexpr (std::is_integral_v<Key>)
      return c.algebra.costMilli(*link.milli);
    else
      return std::max(c.algebra.cost(link.value), 0.0);
  });
  put(out, arcs.first);
  put(out, arcs.target);
  put(out, g.cost);
  return 0;
}

template <class Key>
int solve(const Condition& c, std::FILE* in) {
  ArcModel arcs;
  arcs.nodeCount = c.nodes;
  Adjacency<Key> g{&arcs, {}};
  if (!take(in, arcs.first) || !take(in, arcs.target) || !take(in, g.cost)) return 1;
  Labels<Key> labels;
  LabelSettingHeaps<Key> heaps;
  dijkstra(g, 1, labels, heaps);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool preparing = argc == 4 && std::strcmp(argv[1], "--prepare") == 0;
  if (argc != 3 && !preparing) return 2;
  const Condition c = readCondition();
  const bool additive = isAdditive(c.algebra.op());
  const std::vector<char> graph = slurp(argv[preparing ? 2 : 1]);
  if (!preparing) {
    std::FILE* in = std::fopen(argv[2], "rb");
    if (!in) return 1;
    const int code = additive ? solve<std::int64_t>(c, in) : solve<double>(c, in);
    std::fclose(in);
    return code;
  }
  std::vector<Link> links;
  for (const formats::TextLine& line :
       formats::SplitLines(std::string_view(graph.data(), graph.size()))) {
    if (formats::IsBlank(line.text)) continue;
    const DecimalValue d =
        parseDecimal(line.text.substr(std::min<std::size_t>(15, line.text.size())));
    links.push_back({formats::AtoI(formats::Field(line.text, 0, 4)),
                     formats::AtoI(formats::Field(line.text, 6, 7)), d.value, d.milli,
                     static_cast<int>(links.size()) + 1, d.exact});
  }
  std::FILE* out = std::fopen(argv[3], "wb");
  if (!out) return 1;
  const int code = additive ? prepare<std::int64_t>(c, links, out) : prepare<double>(c, links, out);
  return std::fclose(out) == 0 ? code : 1;
}
