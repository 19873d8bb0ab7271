// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of `qos graph-file` for a Dijkstra class: the least a run can do, which is to read
// the graph file (from the page cache) and run our kernel on its arcs. The arcs are laid out
// beforehand, once:
//   file_floor --prepare GRAPH ARCS   lays out GRAPH's arcs and costs for condition.dat into ARCS
//   file_floor GRAPH ARCS             reads GRAPH through, loads ARCS and runs our Dijkstra
// The arcs and costs are those qos lays out: under + and - the exact units of the values, in 32
// bits when every one fits (as qos keeps them then), under x and / the costs of -ln w, in memory
// placed as qos places its arcs (huge pages). Loading ARCS is the one cost beyond the floor
// itself: a copy of 8 to 16 bytes an arc from the page cache.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "formats/fixed_columns.h"
#include "solvers/adjacency.h"
#include "solvers/arc_model.h"
#include "solvers/dijkstra.h"
#include "solvers/graph_file.h"
#include "solvers/huge_pages.h"
#include "solvers/link_table.h"
#include "solvers/path_algebra.h"
#include "solvers/route_layout.h"

namespace {

using namespace kestrane::solver;

// The whole file in an array of its size, for laying out the arcs beforehand.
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

// The file read through a buffer of 256 KB, as qos reads it: the least a reader does, since no
// memory is taken for the file's bytes beyond the buffer's (a read into an array of the file's
// size spends more on taking its pages than on the copy: 45.6 against 28.1 ms for the whole floor
// at 10^6 links).
void readThrough(const char* path) {
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return;
  std::vector<char> buffer(std::size_t{1} << 18);
  while (std::fread(buffer.data(), 1, buffer.size(), f) == buffer.size()) {
  }
  std::fclose(f);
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
  resizeOnHugePages(v, n);  // where qos keeps its arcs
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

template <class Key, class Cost>
int prepare(const Condition& c, const LinkTable& links, std::FILE* out) {
  Adjacency<Key, Cost> g;
  ArcModel arcs;
  if constexpr (std::is_integral_v<Key>) {
    const ExactSums sums(links);
    const bool negate = (c.algebra.op() == Operator::Minus) != c.algebra.maximises();
    arcs = buildArcs(c.nodes, links, c.algebra, g.cost, [&](std::size_t i, bool) {
      const Int128 u = sums.units(i);
      return static_cast<Cost>(negate ? -u : u);
    });
  } else {
    arcs = buildArcs(c.nodes, links, c.algebra, g.cost, [&](std::size_t i, bool) {
      return std::max(c.algebra.cost(links.value(i)), 0.0);
    });
  }
  put(out, arcs.first);
  put(out, arcs.target);
  put(out, g.cost);
  return 0;
}

// Whether qos keeps the costs in 32 bits: every link's units fit them.
bool narrowCosts(const Condition& c, const LinkTable& links) {
  if (!isAdditive(c.algebra.op())) return false;
  const ExactSums sums(links);
  return sums.largest() <= std::numeric_limits<std::int32_t>::max();
}

template <class Key, class Cost>
int solve(const Condition& c, std::FILE* in) {
  ArcModel arcs;
  arcs.nodeCount = c.nodes;
  Adjacency<Key, Cost> g{&arcs, {}};
  if (!take(in, arcs.first) || !take(in, arcs.target) || !take(in, g.cost)) return 1;
  Labels<Key> labels;
  LabelSettingHeaps<Key> heaps;
  dijkstra(g, 1, labels, heaps);
  return 0;
}

}  // namespace

// ARCS starts with one byte: 1 when its costs are in 32 bits.
int main(int argc, char** argv) {
  const bool preparing = argc == 4 && std::strcmp(argv[1], "--prepare") == 0;
  if (argc != 3 && !preparing) return 2;
  const Condition c = readCondition();
  const bool additive = isAdditive(c.algebra.op());
  if (!preparing) {
    readThrough(argv[1]);
    std::FILE* in = std::fopen(argv[2], "rb");
    if (!in) return 1;
    const int narrow = std::fgetc(in);
    const int code = narrow == 1 ? solve<std::int64_t, std::int32_t>(c, in)
                     : additive  ? solve<std::int64_t, std::int64_t>(c, in)
                                 : solve<double, double>(c, in);
    std::fclose(in);
    return code;
  }
  const std::vector<char> graph = slurp(argv[2]);
  const LinkTable links =
      parseGraph(std::string_view(graph.data(), graph.size()), argv[2], c.nodes, c.algebra.op());
  std::FILE* out = std::fopen(argv[3], "wb");
  if (!out) return 1;
  const bool narrow = narrowCosts(c, links);
  std::fputc(narrow ? 1 : 0, out);
  const int code = narrow     ? prepare<std::int64_t, std::int32_t>(c, links, out)
                   : additive ? prepare<std::int64_t, std::int64_t>(c, links, out)
                              : prepare<double, double>(c, links, out);
  return std::fclose(out) == 0 ? code : 1;
}
