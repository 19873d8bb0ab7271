// SPDX-License-Identifier: GPL-3.0-or-later
#include "families.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <set>
#include <utility>

#include "formats/fixed_columns.h"
#include "solvers/network_generator.h"

namespace kestrane::judge {

namespace {

using solver::RandomSource;
using Edge = std::pair<int, int>;
using Values = std::vector<const char*>;

int between(RandomSource& random, int low, int high) {
  return static_cast<int>(random.between(low, high));
}

std::int64_t mostLinks(int n) {
  return std::min<std::int64_t>(9999, std::int64_t{n} * (n - 1) / 2);
}

bool multiplies(const Problem& p) { return !solver::isAdditive(p.op); }

// An ordinary value of the range, on the solver's own grid of 0.001; below 1 strictly on 0 to 1,
// as the front end's derivation of the range wants.
std::string ordinaryValue(Range range, RandomSource& random) {
  return solver::gridValueText(range, between(random, 1, range == Range::ZeroToOne ? 999 : 1000));
}

const char* pick(const Values& values, RandomSource& random) {
  return values[random.below(values.size())];
}

// 0 to infinity needs a value below 1 and one of 1 or more; the others already keep to theirs.
void keepDerivedRange(Network& net, RandomSource& random) {
  if (net.problem.range != Range::ZeroToInfinity || net.links.empty()) return;
  const Range got = derivedRange(net.links);
  if (got == Range::ZeroToInfinity) return;
  Link& link = net.links[random.below(net.links.size())];
  link.value = got == Range::ZeroToOne ? "2.000" : "0.500";
}

// Writes every link from its end nearer node 1 (breadth first), so that one-way links keep the
// nodes reachable.
std::vector<Edge> orientedFromNodeOne(int n, const std::vector<Edge>& edges) {
  std::vector<std::vector<int>> next(static_cast<std::size_t>(n) + 1);
  for (const auto& [a, b] : edges) {
    next[static_cast<std::size_t>(a)].push_back(b);
    next[static_cast<std::size_t>(b)].push_back(a);
  }
  std::vector<int> depth(static_cast<std::size_t>(n) + 1, n + 1);
  std::queue<int> queue;
  depth[1] = 0;
  queue.push(1);
  while (!queue.empty()) {
    const int u = queue.front();
    queue.pop();
    for (int v : next[static_cast<std::size_t>(u)])
      if (depth[static_cast<std::size_t>(v)] > n) {
        depth[static_cast<std::size_t>(v)] = depth[static_cast<std::size_t>(u)] + 1;
        queue.push(v);
      }
  }
  std::vector<Edge> out = edges;
  for (auto& [a, b] : out)
    if (depth[static_cast<std::size_t>(b)] < depth[static_cast<std::size_t>(a)]) std::swap(a, b);
  return out;
}

Network withValues(const Problem& p, int n, const std::vector<Edge>& edges, RandomSource& random) {
  Network net{p, n, {}};
  for (const auto& [a, b] : orientedFromNodeOne(n, edges))
    net.links.push_back({a, b, ordinaryValue(p.range, random)});
  return net;
}

// The solver's own generator: a uniform random spanning tree and further links drawn uniformly.
Network generated(const Problem& p, int n, std::int64_t links, RandomSource& random) {
  const std::string text = solver::generateGraphText(n, static_cast<int>(links), p.range, random);
  Network net{p, n, {}};
  formats::LineReader lines(text);
  for (formats::TextLine line; lines.Next(line);) {
    Link link{formats::AtoI(formats::Field(line.text, formats::kLinkFirstNode)),
              formats::AtoI(formats::Field(line.text, formats::kLinkSecondNode)),
              std::string(formats::Field(line.text, formats::kLinkValueStart))};
    // Its grid reaches 1.000 on 0 to 1, which the front end would count as 1 to infinity.
    if (p.range == Range::ZeroToOne && formats::AtoF(link.value) >= 1.0)
      link.value = ordinaryValue(p.range, random);
    net.links.push_back(std::move(link));
  }
  keepDerivedRange(net, random);
  return net;
}

Network randomFamily(const Problem& p, int n, RandomSource& random) {
  return generated(p, n, random.between(n - 1, std::min<std::int64_t>(mostLinks(n), 2 * n)),
                   random);
}
Network denseFamily(const Problem& p, int n, RandomSource& random) {
  const std::int64_t most = mostLinks(n);
  return generated(p, n, random.between(std::max<std::int64_t>(n - 1, most * 7 / 10), most),
                   random);
}
Network sparseFamily(const Problem& p, int n, RandomSource& random) {
  return generated(p, n, std::min<std::int64_t>(mostLinks(n), n - 1 + between(random, 0, 2)),
                   random);
}
Network treeFamily(const Problem& p, int n, RandomSource& random) {
  return generated(p, n, n - 1, random);
}

// Node numbers 2 to n in a random order.
std::vector<int> shuffledNodes(int n, RandomSource& random) {
  std::vector<int> order;
  for (int v = 2; v <= n; ++v) order.push_back(v);
  for (std::size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[random.below(i)]);
  return order;
}

Network chainFamily(const Problem& p, int n, RandomSource& random) {
  std::vector<int> order = shuffledNodes(n, random);
  order.insert(order.begin(), 1);
  std::vector<Edge> edges;
  for (std::size_t i = 1; i < order.size(); ++i) edges.emplace_back(order[i - 1], order[i]);
  Network net = withValues(p, n, edges, random);
  keepDerivedRange(net, random);
  return net;
}

Network gridFamily(const Problem& p, int n, RandomSource& random) {
  const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(n))));
  std::vector<int> label = shuffledNodes(n, random);
  label.insert(label.begin() + static_cast<std::ptrdiff_t>(random.below(label.size() + 1)), 1);
  std::vector<Edge> edges;
  for (int cell = 0; cell < n; ++cell) {
    if ((cell + 1) % columns != 0 && cell + 1 < n)
      edges.emplace_back(label[static_cast<std::size_t>(cell)],
                         label[static_cast<std::size_t>(cell + 1)]);
    if (cell + columns < n)
      edges.emplace_back(label[static_cast<std::size_t>(cell)],
                         label[static_cast<std::size_t>(cell + columns)]);
  }
  Network net = withValues(p, n, edges, random);
  keepDerivedRange(net, random);
  return net;
}

// A value of the range for which the link runs one way only (it improves a path or leaves it
// equal), if the range has one: under × and ÷ such a link can make a node unreachable.
const char* oneWayValue(const Problem& p) {
  if (!multiplies(p)) return nullptr;
  const bool upward = (p.op == Operator::Times) == (p.objective == Objective::Maximise);
  if (upward) return p.range == Range::ZeroToOne ? nullptr : "1.5";
  return p.range == Range::OneToInfinity ? "1" : "0.5";
}

// Node 1's part and an island that no path from node 1 reaches; under × and ÷ the island may
// have a one-way link into node 1's part.
Network unreachableFamily(const Problem& p, int n, RandomSource& random) {
  const int main = between(random, 1, n - 3);
  std::vector<int> label = shuffledNodes(n, random);
  label.insert(label.begin(), 1);
  std::vector<Edge> edges;
  for (int i = 1; i < main; ++i)
    edges.emplace_back(label[static_cast<std::size_t>(between(random, 0, i - 1))],
                       label[static_cast<std::size_t>(i)]);
  for (int i = main + 1; i < n; ++i)
    edges.emplace_back(label[static_cast<std::size_t>(between(random, main, i - 1))],
                       label[static_cast<std::size_t>(i)]);
  // One more link inside the island closes a cycle, so the file has the N - 1 links it needs.
  std::set<Edge> have;
  for (const auto& [a, b] : edges) have.insert({std::min(a, b), std::max(a, b)});
  for (int tries = 0; tries < 50; ++tries) {
    const int a = label[static_cast<std::size_t>(between(random, main, n - 1))];
    const int b = label[static_cast<std::size_t>(between(random, main, n - 1))];
    if (a != b && have.insert({std::min(a, b), std::max(a, b)}).second) {
      edges.emplace_back(a, b);
      break;
    }
  }
  Network net = withValues(p, n, edges, random);
  if (const char* value = oneWayValue(p); value && main > 1)
    net.links.push_back({label[static_cast<std::size_t>(between(random, main, n - 1))],
                         label[static_cast<std::size_t>(between(random, 0, main - 1))], value});
  keepDerivedRange(net, random);
  return net;
}

// The same pair linked again, in the same or the other direction: an input every solver refuses.
Network parallelFamily(const Problem& p, int n, RandomSource& random) {
  Network net = randomFamily(p, n, random);
  const int copies = between(random, 1, 3);
  for (int i = 0; i < copies; ++i) {
    Link link = net.links[random.below(net.links.size())];
    if (random.below(2) == 0) std::swap(link.a, link.b);
    if (random.below(2) == 0) link.value = ordinaryValue(p.range, random);
    net.links.insert(
        net.links.begin() + static_cast<std::ptrdiff_t>(random.below(net.links.size() + 1)), link);
  }
  keepDerivedRange(net, random);
  return net;
}

// Replaces the values of a network with ones from `values` (each with chance `share` in 4).
Network withSpecialValues(Network net, const Values& values, std::uint64_t share,
                          RandomSource& random) {
  for (Link& link : net.links)
    if (random.below(4) < share) link.value = pick(values, random);
  keepDerivedRange(net, random);
  return net;
}

// Values that make many paths exactly equal: sums of a few quarters or whole numbers, products of
// powers of two.
Values tieValues(const Problem& p) {
  const Range r = p.range;
  if (!multiplies(p))
    return r == Range::ZeroToOne       ? Values{"0.25", "0.5", "0.75"}
           : r == Range::OneToInfinity ? Values{"1", "2", "3"}
                                       : Values{"0.5", "1", "1.5", "2"};
  return r == Range::ZeroToOne       ? Values{"0.5", "0.25", "0.125"}
         : r == Range::OneToInfinity ? Values{"1", "2", "4", "8"}
                                     : Values{"0.25", "0.5", "2", "4"};
}

Network tiesFamily(const Problem& p, int n, RandomSource& random) {
  Network net = random.below(2) == 0 ? gridFamily(p, n, random) : randomFamily(p, n, random);
  return withSpecialValues(std::move(net), tieValues(p), 4, random);
}

// Cycles whose value is exactly the identity: 1.25 · 0.8, 2.5 · 0.4 · 1, 1.25 · 0.5 · 0.8 · 2
// under × and ÷ over 0 to infinity, ones over 1 to infinity, zeros for sums; where the range has
// no such values, the nearest it has.
std::vector<Values> identityCycles(const Problem& p) {
  const Range r = p.range;
  if (!multiplies(p)) {
    if (r == Range::OneToInfinity) return {{"1", "1", "1"}};
    return {{"0", "0", "0"}, {"0", "0", "0", "0"}};
  }
  if (r == Range::ZeroToOne) return {{"0.999999999", "0.999999999", "0.999999999"}};
  if (r == Range::OneToInfinity) return {{"1", "1", "1"}, {"1", "1", "1", "1"}};
  return {{"1.25", "0.8", "1"}, {"2.5", "0.4", "1"},   {"1.25", "0.5", "0.8", "2"},
          {"5", "0.2", "1"},    {"1.6", "0.625", "1"}, {"8", "0.125", "1"},
          {"0.8", "1.25", "1"}};
}

Network identityCycleFamily(const Problem& p, int n, RandomSource& random) {
  Network net = treeFamily(p, n, random);
  std::set<Edge> have;
  for (const Link& l : net.links) have.insert({std::min(l.a, l.b), std::max(l.a, l.b)});
  const std::vector<Values> cycles = identityCycles(p);
  const int wanted = between(random, 1, 3);
  for (int made = 0, tries = 0; made < wanted && tries < 40; ++tries) {
    const Values& values = cycles[random.below(cycles.size())];
    if (static_cast<int>(values.size()) > n) continue;
    std::vector<int> nodes = shuffledNodes(n, random);
    nodes.insert(nodes.begin(), 1);
    for (std::size_t i = nodes.size(); i > 1; --i) std::swap(nodes[i - 1], nodes[random.below(i)]);
    nodes.resize(values.size());
    std::vector<Edge> ring;
    for (std::size_t i = 0; i < nodes.size(); ++i)
      ring.emplace_back(nodes[i], nodes[(i + 1) % nodes.size()]);
    if (std::any_of(ring.begin(), ring.end(), [&](const Edge& e) {
          return have.count({std::min(e.first, e.second), std::max(e.first, e.second)}) > 0;
        }))
      continue;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      have.insert(
          {std::min(ring[i].first, ring[i].second), std::max(ring[i].first, ring[i].second)});
      net.links.push_back({ring[i].first, ring[i].second, values[i]});
    }
    ++made;
  }
  keepDerivedRange(net, random);
  return net;
}

// Values within 10^-9 of the identity or of the range's end, some whose double is the identity.
Values nearIdentityValues(const Problem& p) {
  const Range r = p.range;
  if (!multiplies(p))
    return r == Range::ZeroToOne       ? Values{"0.000000001", "0.999999999", "0.000000002"}
           : r == Range::OneToInfinity ? Values{"1.000000001", "1", "1.000000002"}
                                       : Values{"0.000000001", "1.000000001", "0.999999999"};
  // On 0 to 1 only values whose double is below 1: the front end would count 0.99999999999999999
  // (whose double is 1) as one of 1 or more.
  return r == Range::ZeroToOne ? Values{"0.999999999", "0.9999999999999999", "0.999999998"}
         : r == Range::OneToInfinity
             ? Values{"1.000000001", "1.00000000000000001", "1"}
             : Values{"0.999999999", "1.000000001", "0.99999999999999999", "1.00000000000000001"};
}

Network nearIdentityFamily(const Problem& p, int n, RandomSource& random) {
  return withSpecialValues(randomFamily(p, n, random), nearIdentityValues(p), 3, random);
}

// Zero-valued links (1 where the range has no 0); under ÷ a zero is refused, which is an answer
// too.
Network zeroFamily(const Problem& p, int n, RandomSource& random) {
  Network net = randomFamily(p, n, random);
  const char* zero = p.range == Range::OneToInfinity ? "1" : "0";
  const int count = between(random, 1, std::min<int>(3, static_cast<int>(net.links.size())));
  for (int i = 0; i < count; ++i) net.links[random.below(net.links.size())].value = zero;
  keepDerivedRange(net, random);
  return net;
}

// The largest and smallest values the files allow: sums below 10^15 with at most 9 decimals (18
// digits at most), products within the range of a double.
Values extremeValues(const Problem& p) {
  const Range r = p.range;
  if (!multiplies(p))
    return r == Range::ZeroToOne       ? Values{"0", "0.000000001", "0.999999999"}
           : r == Range::OneToInfinity ? Values{"1", "999999999999999.999", "123456789012345.678"}
                                       : Values{"0", "0.000000001", "999999999999999.999"};
  if (r == Range::ZeroToOne)
    return p.op == Operator::Times
               ? Values{"0", "2.2250738585072014e-308", "1e-300", "0.9999999999999999"}
               : Values{"2.2250738585072014e-308", "1e-300", "0.9999999999999999"};
  return r == Range::OneToInfinity
             ? Values{"1", "1.7976931348623157e308", "1e300"}
             : Values{"2.2250738585072014e-308", "1.7976931348623157e308", "1e-300", "1e300"};
}

Network extremeFamily(const Problem& p, int n, RandomSource& random) {
  return withSpecialValues(randomFamily(p, n, random), extremeValues(p), 2, random);
}

}  // namespace

const std::vector<Family>& families() {
  static const std::vector<Family> table = {
      {"random", 2, randomFamily},
      {"dense", 2, denseFamily},
      {"sparse", 2, sparseFamily},
      {"tree", 2, treeFamily},
      {"chain", 2, chainFamily},
      {"grid", 2, gridFamily},
      {"unreachable", 4, unreachableFamily},
      {"parallel", 2, parallelFamily},
      {"ties", 2, tiesFamily},
      {"identity-cycle", 3, identityCycleFamily},
      {"near-identity", 2, nearIdentityFamily},
      {"zero", 2, zeroFamily},
      {"extreme", 2, extremeFamily},
  };
  return table;
}

GeneratedProblem generateProblem(const ProblemSpace& space, std::size_t index) {
  std::vector<const Family*> fitting;  // those that fit in the largest size asked for
  for (const Family& f : families())
    if (f.minNodes <= space.maxNodes) fitting.push_back(&f);
  const std::size_t classCount = space.classes.size();
  const Problem& problem = space.classes[index % classCount];
  const Family& family = *fitting[(index / classCount) % fitting.size()];
  RandomSource random(space.seed ^ (0x9e3779b97f4a7c15ULL * (index + 1)));
  // Over 0 to infinity a file needs two links, one below 1 and one not: three nodes.
  const int low =
      std::max({space.minNodes, family.minNodes, problem.range == Range::ZeroToInfinity ? 3 : 2});
  const int high = std::max(low, space.maxNodes);
  // Chains are long: their length comes from the upper half of the sizes.
  const int n = family.make == chainFamily ? between(random, (low + high + 1) / 2, high)
                                           : between(random, low, high);
  GeneratedProblem out{index, className(problem), family.name, family.make(problem, n, random), 1};
  out.target = between(random, 1, out.network.nodeCount);
  return out;
}

}  // namespace kestrane::judge
