/*
 * Judges the text of a route file against the links and the problem, and returns a fault in words
 * or nullopt. CheckRoutes parses the lines, turns the links into directed arcs and finds which
 * nodes node 1 reaches. CheckTree or CheckCycle then follows the lines along those arcs, with
 * Values working out what each path is worth. No verdict line calls for a full tree, while "False"
 * may go with a partial tree or with a cycle. If the exact fractions overflow, the whole judgement
 * runs again on long doubles.
 */
#include "route_check.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "exact_oracle.h"

namespace fuzz {

namespace {

using kestrane::solver::Link;
using kestrane::solver::Objective;
using kestrane::solver::Operator;
using kestrane::solver::Problem;
using kestrane::solver::test::ExactAlgebra;
using kestrane::solver::test::ExactValue;

// One direction of a link. `link` is an index into the links vector, so a two-way link gives two
// arcs with the same index.
struct Arc {
  int from, to;
  std::size_t link;
};

// The arc rule: A → B always; B → A under ＋ and －, and under × and ÷ for a value that makes
// a path worse.
bool TwoWay(const Problem& p, double w) {
  const bool max = p.objective == Objective::Maximise;
  switch (p.op) {
    case Operator::Plus:
    case Operator::Minus: return true;
    // Minimising a product, 1.5 makes a path worse and may be walked back, while 0.5 may not. A
    // value of exactly 1 is one-way under both objectives.
    case Operator::Times: return max ? w < 1 : w > 1;
    case Operator::Divide: return max ? w > 1 : w < 1;
  }
  return true;
}

struct Line {
  int next = 0;  // the node the line gives a value to (columns 0-3)
  int from = 0;  // the node before it (columns 6-12)
  std::string value;
};

// The route file's own layout, read here without the solver's reader.
bool ReadLines(std::string_view text, std::string* verdict, std::vector<Line>* lines, std::string* fault) {
  // Only the first line may be a verdict. A later "False" falls through to the layout test and
  // fails there, being shorter than 16 characters.
  bool first = true;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (first && (line == "False" || line == "node & path error")) {
      *verdict = std::string(line);
      first = false;
      continue;
    }
    first = false;
    // In "   4        2  0.460" the node fills columns 0-3, the one before it ends in column 12
    // and the value starts at column 15. The length test comes first so that the column reads stay
    // inside the line; it also refuses a blank line.
    if (line.size() < 16 || line[4] != ' ' || line[5] != ' ' || line[13] != ' ' || line[14] != ' ') {
      *fault = "a line out of the layout: '" + std::string(line.substr(0, 40)) + "'";
      return false;
    }
    Line l;
    // atoi gives 0 for a field without a number, and CheckTree's range test then refuses the line.
    l.next = std::atoi(std::string(line.substr(0, 4)).c_str());
    l.from = std::atoi(std::string(line.substr(6, 7)).c_str());
    l.value = std::string(line.substr(15));
    lines->push_back(l);
  }
  return true;
}

// Path values of one problem, exact where the links allow it. Sums are kept in thousandths
// (128 bits), products as fractions of big integers; otherwise long double, products as
// logarithms.
class Values {
 public:
  // One unsuitable link turns exact mode off for the whole problem: a link without thousandths or,
  // for products, one whose thousandths are not between 1 and 2^32 - 1. Step relies on this when
  // it dereferences `milli`.
  Values(const Problem& p, const std::vector<Link>& links) : p_(p), exact_(p.op, p.objective) {
    additive_ = p.op == Operator::Plus || p.op == Operator::Minus;
    exact_ok_ = true;
    for (const Link& l : links)
      if (!l.milli || (!additive_ && (*l.milli <= 0 || *l.milli >= (std::int64_t{1} << 32)))) exact_ok_ = false;
  }
  bool Exact() const { return exact_ok_; }
  void GiveUpExact() { exact_ok_ = false; }

  // A path's value in every form at once; the defaults stand for the empty path. `approx` is
  // filled in exact mode too, because Printed compares products through it.
  struct V {
    __int128 milli = 0;
    ExactValue fraction;
    long double approx = 0;  // sum, or log10 of the product
  };
  V Identity() const { return {}; }
  V Step(const V& v, const Link& l) const {
    V next = v;
    if (additive_) {
      // Minus subtracts each link from 0, so links of 0.310 and 0.150 give -460 thousandths.
      if (exact_ok_) next.milli += p_.op == Operator::Minus ? -*l.milli : *l.milli;
      next.approx += p_.op == Operator::Minus ? -static_cast<long double>(l.value) : l.value;
    } else {
      if (exact_ok_) next.fraction = exact_.step(v.fraction, *l.milli);  // may throw overflow_error
      const long double lg = std::log10(static_cast<long double>(l.value));
      next.approx += p_.op == Operator::Divide ? -lg : lg;
    }
    return next;
  }
  // Whether a is strictly better than b: exactly, or beyond rounding.
  bool Better(const V& a, const V& b) const {
    const bool max = p_.objective == Objective::Maximise;
    if (exact_ok_) {
      int c;
      if (additive_)
        c = a.milli < b.milli ? -1 : (a.milli > b.milli ? 1 : 0);
      else
        c = exact_.compare(a.fraction, b.fraction);  // may throw overflow_error
      return max ? c > 0 : c < 0;
    }
    if (std::isnan(a.approx) || std::isnan(b.approx)) return false;
    // Infinite values are compared plainly, since the margin below would itself become infinite.
    if (std::isinf(a.approx) || std::isinf(b.approx)) return max ? a.approx > b.approx : a.approx < b.approx;
    // The margin grows with the operands: two sums near 1000 must differ by about 0.000002 before
    // one counts as better.
    const long double margin = 1e-9L * (1 + std::fabs(a.approx) + std::fabs(b.approx));
    return max ? a.approx > b.approx + margin : a.approx < b.approx - margin;
  }
  // Whether the printed text is the value: sums to the printed three decimals, products to the
  // six significant digits printed.
  bool Printed(const V& v, const std::string& text) const {
    char* end = nullptr;
    const long double shown = std::strtold(text.c_str(), &end);
    if (end == text.c_str()) return false;
    if (additive_) {
      const long double want = exact_ok_ ? static_cast<long double>(v.milli) / 1000 : v.approx;
      // Half a unit of the third decimal, plus a small share for rounding in large sums: 460
      // thousandths accepts "0.460" but not "0.461".
      return std::fabs(shown - want) <= 0.0005L + 1e-12L * std::fabs(want);
    }
    if (shown <= 0) return false;
    // Half a unit in the sixth digit is at most 5e-6 of the value, which moves log10 by about
    // 2.2e-6, so correct rounding fits within the 5e-6 allowed.
    return std::fabs(std::log10(shown) - v.approx) <= 5e-6L + 1e-12L * std::fabs(v.approx);
  }

 private:
  Problem p_;
  ExactAlgebra exact_;
  bool additive_ = true;
  // Only ever goes from true to false. While it is false, no fraction is computed or compared.
  bool exact_ok_ = true;
};

std::string Node(int n) { return "node " + std::to_string(n); }

// Checks in an order that later steps depend on: the lines' nodes and arcs, the set of nodes
// listed, the values along the branches, the printed texts, and last that no arc gives a better
// value. Branch values that no arc can improve are the best ones, so no search is needed.
std::optional<std::string> CheckTree(int n, const std::vector<Link>& links, const std::vector<Arc>& arcs,
                                     const std::map<std::pair<int, int>, std::size_t>& arcLink,
                                     const std::vector<bool>& reachable, const std::string& verdict,
                                     const std::vector<Line>& lines, Values& values) {
  std::vector<int> pred(static_cast<std::size_t>(n) + 1, 0);
  std::vector<const Line*> lineOf(static_cast<std::size_t>(n) + 1, nullptr);
  for (const Line& l : lines) {
    // Node 1 is the root and may not have a line. This test must precede the indexing below, and
    // it keeps 0 free in `pred` to mean no line.
    if (l.next < 2 || l.next > n || l.from < 1 || l.from > n) return "a line for a node outside 2.." + std::to_string(n) + ": " + Node(l.next) + " from " + Node(l.from);
    if (pred[static_cast<std::size_t>(l.next)] != 0) return Node(l.next) + " is given twice";
    // Also guarantees that the `arcLink.at` lookup further down finds its entry.
    if (!arcLink.count({l.from, l.next})) return "no arc " + std::to_string(l.from) + " -> " + std::to_string(l.next);
    pred[static_cast<std::size_t>(l.next)] = l.from;
    lineOf[static_cast<std::size_t>(l.next)] = &l;
  }
  bool allReached = true;
  for (int v = 2; v <= n; ++v) {
    const bool listed = pred[static_cast<std::size_t>(v)] != 0;
    if (listed != reachable[static_cast<std::size_t>(v)])
      return Node(v) + (listed ? " is listed but cannot be reached" : " can be reached but is not listed");
    allReached = allReached && listed;
  }
  // A full tree must come without a verdict and a partial one with "False".
  if (allReached != verdict.empty())
    return allReached ? "\"False\" though every node is reached and no cycle improves" : "no \"False\" though a node is not reached";
  // Values along each branch, from node 1 outward; a branch that never comes back to node 1 is
  // a cycle of predecessors.
  std::vector<std::optional<Values::V>> value(static_cast<std::size_t>(n) + 1);
  value[1] = values.Identity();
  for (int v = 2; v <= n; ++v) {
    if (!pred[static_cast<std::size_t>(v)] || value[static_cast<std::size_t>(v)]) continue;
    std::vector<int> climb;
    int u = v;
    while (!value[static_cast<std::size_t>(u)]) {
      // More than n steps must repeat a node. A climb onto an unlisted node moves on to slot 0,
      // which leads to itself and has no value, so it ends here too.
      if (climb.size() > static_cast<std::size_t>(n)) return "the predecessors of " + Node(v) + " run round a cycle";
      climb.push_back(u);
      u = pred[static_cast<std::size_t>(u)];
    }
    // Unwinds from the node nearest the root, so the predecessor's value is ready. With 3 from 5
    // and 5 from 1, the climb holds 3, 5 and values 5 first.
    for (; !climb.empty(); climb.pop_back()) {
      const int w = climb.back();
      const int from = pred[static_cast<std::size_t>(w)];
      value[static_cast<std::size_t>(w)] =
          values.Step(*value[static_cast<std::size_t>(from)], links[arcLink.at({from, w})]);
    }
  }
  for (int v = 2; v <= n; ++v)
    if (const Line* l = lineOf[static_cast<std::size_t>(v)]; l && !values.Printed(*value[static_cast<std::size_t>(v)], l->value))
      return Node(v) + " shows '" + l->value.substr(0, 40) + "', not the value along its branch";
  // Ties pass, because Better is strict. Node 1 is tested as well, at the empty path's value, so
  // an arc that returns to it with a better value is a fault.
  for (const Arc& a : arcs) {
    const auto& from = value[static_cast<std::size_t>(a.from)];
    const auto& to = value[static_cast<std::size_t>(a.to)];
    if (from && to && values.Better(values.Step(*from, links[a.link]), *to))
      return "the arc " + std::to_string(a.from) + " -> " + std::to_string(a.to) + " improves " + Node(a.to);
  }
  return std::nullopt;
}

std::optional<std::string> CheckCycle(const std::vector<Link>& links,
                                      const std::map<std::pair<int, int>, std::size_t>& arcLink,
                                      const std::vector<bool>& reachable, const std::vector<Line>& lines,
                                      Values& values) {
  if (lines.empty()) return "\"False\" with neither a tree nor a cycle";
  // Maps each node to its successor, the opposite direction to `pred` in CheckTree.
  std::map<int, int> next;
  for (const Line& l : lines) {
    if (!arcLink.count({l.from, l.next})) return "the cycle has no arc " + std::to_string(l.from) + " -> " + std::to_string(l.next);
    if (next.count(l.from)) return "the cycle leaves " + Node(l.from) + " twice";
    next[l.from] = l.next;
  }
  int u = lines.front().from;
  Values::V v = values.Identity();
  // Taking as many steps as there are lines bounds the walk, whatever the lines say.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!next.count(u)) return "the cycle breaks off at " + Node(u);
    if (static_cast<std::size_t>(u) >= reachable.size() || !reachable[static_cast<std::size_t>(u)]) return "the cycle's " + Node(u) + " cannot be reached";
    v = values.Step(v, links[arcLink.at({u, next[u]})]);
    u = next[u];
  }
  if (u != lines.front().from) return "the cycle's lines do not close into one cycle";
  // One round must beat the empty path. Minimising under Minus, a link of 0.310 walked there and
  // back gives -620 thousandths, which is below 0.
  if (!values.Better(v, values.Identity())) return "the cycle does not improve a path";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckRoutes(int n, const std::vector<Link>& links, const Problem& problem,
                                       std::string_view routeText) {
  std::string verdict, fault;
  std::vector<Line> lines;
  if (!ReadLines(routeText, &verdict, &lines, &fault)) return fault;
  if (verdict == "node & path error") return "\"node & path error\" for input the readers accept";

  std::vector<Arc> arcs;
  // Finds the link behind a line's pair of nodes; `arcs` serves the passes over every arc.
  std::map<std::pair<int, int>, std::size_t> arcLink;
  for (std::size_t i = 0; i < links.size(); ++i) {
    arcs.push_back({links[i].a, links[i].b, i});
    arcLink[{links[i].a, links[i].b}] = i;
    if (TwoWay(problem, links[i].value)) {
      arcs.push_back({links[i].b, links[i].a, i});
      arcLink[{links[i].b, links[i].a}] = i;
    }
  }
  // Indexed by node number with slot 0 spare, so n must be at least 1 and no link may name a node
  // above n.
  std::vector<bool> reachable(static_cast<std::size_t>(n) + 1, false);
  std::vector<std::vector<int>> out(static_cast<std::size_t>(n) + 1);
  for (const Arc& a : arcs) out[static_cast<std::size_t>(a.from)].push_back(a.to);
  reachable[1] = true;
  for (std::vector<int> stack{1}; !stack.empty();) {
    const int u = stack.back();
    stack.pop_back();
    for (int w : out[static_cast<std::size_t>(u)])
      if (!reachable[static_cast<std::size_t>(w)]) reachable[static_cast<std::size_t>(w)] = true, stack.push_back(w);
  }

  Values values(problem, links);
  // Changes none of what it captures, which lets it run a second time after an overflow.
  auto judge = [&]() -> std::optional<std::string> {
    if (verdict.empty()) return CheckTree(n, links, arcs, arcLink, reachable, verdict, lines, values);
    // "False": the tree of the reached nodes when some node is not reached, else a cycle.
    bool allReachable = true;
    for (int v = 2; v <= n; ++v) allReachable = allReachable && reachable[static_cast<std::size_t>(v)];
    if (!allReachable) {
      const auto tree = CheckTree(n, links, arcs, arcLink, reachable, verdict, lines, values);
      if (!tree) return tree;
      // Unreachable nodes and an improving cycle together: the cycle may be what was found.
      if (!CheckCycle(links, arcLink, reachable, lines, values)) return std::nullopt;
      return tree;
    }
    const auto cycle = CheckCycle(links, arcLink, reachable, lines, values);
    if (!cycle) return cycle;
    // The empty verdict makes CheckTree accept a full tree, so success here means that "False" was
    // wrong.
    const auto tree = CheckTree(n, links, arcs, arcLink, reachable, std::string(), lines, values);
    if (!tree) return "\"False\" before a tree that reaches every node";
    return "neither a cycle (" + *cycle + ") nor a tree (" + *tree + ")";
  };
  try {
    return judge();
  } catch (const std::overflow_error&) {
    values.GiveUpExact();  // products too long for the fractions: judge beyond rounding instead
    // The values are rebuilt from the start, and with exact mode off the calls that can overflow
    // are skipped.
    return judge();
  }
}

}  // namespace fuzz
