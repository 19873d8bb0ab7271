// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/check_network.h"

#include "formats/fixed_columns.h"
#include "solvers/decimal.h"

namespace kestrane::solver::check {

std::string problemWords(const Problem& p) {
  static const char* const ops[] = {"", "+", "x", "-", "/"};
  return std::string("under ") + ops[static_cast<int>(p.op)] +
         (p.objective == Objective::Maximise ? " maximised" : " minimised");
}

std::string pathWords(const std::vector<int>& nodes) {
  std::string text;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (i > 0) text += " -> ";
    text += std::to_string(nodes[i]);
  }
  return text;
}

namespace {

// The decimal that atof reads from a graph file's value field: the longest plain decimal prefix,
// or, for what is not one (hex and the like), the double itself, which is a decimal too.
ExactDecimal exactLinkValue(std::string_view text, double atofValue) {
  std::size_t i = 0;
  while (i < text.size() &&
         (text[i] == ' ' || text[i] == '\t' || text[i] == '\v' || text[i] == '\f'))
    ++i;
  text.remove_prefix(i);
  std::size_t end = 0;
  if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
  std::size_t digits = 0;
  for (; end < text.size() && text[end] >= '0' && text[end] <= '9'; ++end) ++digits;
  const bool hex = digits == 1 && end < text.size() && (text[end] == 'x' || text[end] == 'X');
  if (end < text.size() && text[end] == '.')
    for (++end; end < text.size() && text[end] >= '0' && text[end] <= '9'; ++end) ++digits;
  if (hex || digits == 0)
    return exactDecimalOf(atofValue);  // no number at all reads as 0, and so does atof
  if (end + 1 < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t j = end + 1;
    if (text[j] == '+' || text[j] == '-') ++j;
    if (j < text.size() && text[j] >= '0' && text[j] <= '9') {
      while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
      end = j;
    }
  }
  if (auto d = parseExactDecimal(text.substr(0, end))) return *d;
  return exactDecimalOf(atofValue);
}

// Drops trailing zeros of the mantissa into the exponent.
void normalise(ExactDecimal& d) {
  if (d.mantissa.isZero()) {
    d.exponent = 0;
    return;
  }
  while (true) {
    const auto small = d.mantissa.toInt64();
    if (!small || *small % 10 != 0) return;
    d.mantissa = ExactInteger(*small / 10);
    ++d.exponent;
  }
}

// The sign of w - pivot, exactly, for pivot 0 (sums) or 1 (products).
int signAgainstPivot(const ExactDecimal& w, bool additive) {
  if (additive) return w.mantissa.sign();
  ExactDecimal one;
  one.mantissa = ExactInteger(1);
  return compare(w, one);
}

// The sign of m × 10^e - 1, for m >= 0.
int compareWithOne(std::int64_t m, std::int32_t e) {
  if (m <= 0) return -1;
  if (e >= 0) return e == 0 ? (m > 1) - (m < 1) : 1;
  if (e < -18) return -1;  // m < 2^63 < 10^19 <= 10^-e
  std::int64_t p = 1;
  for (std::int32_t k = e; k < 0; ++k) p *= 10;
  return (m > p) - (m < p);
}

}  // namespace

// The number of decimal digits of |m| (1 for 0).
int digitsOf(std::int64_t m) {
  std::uint64_t u = m < 0 ? 0 - static_cast<std::uint64_t>(m) : static_cast<std::uint64_t>(m);
  int digits = 1;
  for (; u >= 10; u /= 10) ++digits;
  return digits;
}

void buildNetwork(Network& net, std::string_view graphText, CancelPoint& cancel) {
  const bool additive = net.additive();
  const Operator op = net.problem.op;
  net.effect.resize(net.links.size());
  auto effectOf = [&](const LinkValue& v) {
    int up = 0;
    if (v.big >= 0)
      up = signAgainstPivot(net.big[static_cast<std::size_t>(v.big)], additive);
    else
      up = additive ? (v.mantissa > 0) - (v.mantissa < 0) : compareWithOne(v.mantissa, v.exponent);
    if (op == Operator::Minus || op == Operator::Divide) up = -up;
    return static_cast<std::int8_t>(net.maximises() ? up : -up);
  };
  // One pass over the links for the values in thousandths; the values that are not whole
  // thousandths are read again, exactly, from their text.
  std::vector<std::int32_t> byLine;
  for (std::size_t i = 0; i < net.links.size(); ++i) {
    cancel.poll();
    const Link& l = net.links[i];
    if (l.milli) {
      net.effect[i] = effectOf({*l.milli, -3, -1});
      continue;
    }
    const auto line = static_cast<std::size_t>(l.line);
    if (byLine.size() <= line) byLine.resize(line + 1, -1);
    byLine[line] = static_cast<std::int32_t>(i);
  }
  if (!byLine.empty()) {
    formats::LineReader reader(graphText);
    std::size_t lineNumber = 0;
    for (formats::TextLine tl; reader.Next(tl) && lineNumber + 1 < byLine.size();) {
      ++lineNumber;
      const std::int32_t k = byLine[lineNumber];
      if (k < 0) continue;
      const auto i = static_cast<std::size_t>(k);
      ExactDecimal d =
          exactLinkValue(formats::Field(tl.text, formats::kLinkValueStart), net.links[i].value);
      normalise(d);
      if (net.other.empty()) net.other.assign(net.links.size(), -1);
      net.other[i] = static_cast<std::int32_t>(net.otherValue.size());
      if (const auto small = d.mantissa.toInt64()) {
        net.otherValue.push_back({*small, d.exponent, -1});
      } else {
        net.otherValue.push_back({0, d.exponent, static_cast<std::int32_t>(net.big.size())});
        net.big.push_back(std::move(d));
      }
      net.effect[i] = effectOf(net.otherValue.back());
    }
  }
}

// The nodes that node 1 reaches over the arcs, found once and kept. Most checks never need
// them: a whole tree whose nodes no arc leaves is all that node 1 reaches.
namespace {

// The arcs, as adjacency arrays with the link of each.
struct ArcList {
  std::vector<std::int32_t> first, to, link;
};

ArcList arcsOf(const Network& net, CancelPoint& cancel) {
  const auto n = static_cast<std::size_t>(net.nodeCount);
  ArcList arcs;
  arcs.first.assign(n + 2, 0);
  for (std::size_t i = 0; i < net.links.size(); ++i) {
    ++arcs.first[static_cast<std::size_t>(net.links[i].a) + 1];
    if (net.twoWay(i)) ++arcs.first[static_cast<std::size_t>(net.links[i].b) + 1];
  }
  for (std::size_t u = 1; u < arcs.first.size(); ++u) arcs.first[u] += arcs.first[u - 1];
  arcs.to.resize(static_cast<std::size_t>(arcs.first.back()));
  arcs.link.resize(arcs.to.size());
  std::vector<std::int32_t> fill(arcs.first.begin(), arcs.first.end() - 1);
  for (std::size_t i = 0; i < net.links.size(); ++i) {
    cancel.poll();
    const Link& l = net.links[i];
    for (const bool forward : {true, false}) {
      if (!forward && !net.twoWay(i)) break;
      const auto slot =
          static_cast<std::size_t>(fill[static_cast<std::size_t>(forward ? l.a : l.b)]++);
      arcs.to[slot] = forward ? l.b : l.a;
      arcs.link[slot] = static_cast<std::int32_t>(i);
    }
  }
  return arcs;
}

// The nodes reached from the seeds (marked in `reached`, which may hold more) over the arcs
// that follow(u, arc) allows.
template <class Follow>
void reach(const ArcList& arcs, std::vector<std::int32_t> seeds, std::vector<std::uint8_t>& reached,
           CancelPoint& cancel, Follow follow) {
  for (const std::int32_t s : seeds) reached[static_cast<std::size_t>(s)] = 1;
  while (!seeds.empty()) {
    const auto u = static_cast<std::size_t>(seeds.back());
    seeds.pop_back();
    for (auto k = static_cast<std::size_t>(arcs.first[u]);
         k < static_cast<std::size_t>(arcs.first[u + 1]); ++k) {
      cancel.poll();
      const auto v = static_cast<std::size_t>(arcs.to[k]);
      if (reached[v] || !follow(u, k)) continue;
      reached[v] = 1;
      seeds.push_back(arcs.to[k]);
    }
  }
}

// Under × minimised: the nodes that a walk of value 0 reaches (Z), and the nodes that kept arcs
// reach: every reachable node outside Z (a tree of the problem without zeros holds them), and the
// nodes of Z reached over a link of 0, or from a node of Z other than node 1.
void findZeroWalks(const Network& net, const ArcList& arcs, ZeroReach& z, CancelPoint& cancel) {
  const std::size_t size = z.reachable.size();
  std::vector<std::int32_t> heads;
  for (std::size_t u = 1; u < size; ++u)
    for (auto k = static_cast<std::size_t>(arcs.first[u]);
         z.reachable[u] && k < static_cast<std::size_t>(arcs.first[u + 1]); ++k)
      if (net.isZero(static_cast<std::size_t>(arcs.link[k]))) heads.push_back(arcs.to[k]);
  z.zeroWalk.assign(size, 0);
  reach(arcs, heads, z.zeroWalk, cancel, [](std::size_t, std::size_t) { return true; });
  z.rootZero = z.zeroWalk[1] != 0;
  z.kept.assign(size, 0);
  std::vector<std::int32_t> seeds{1};
  for (std::size_t v = 2; v < size; ++v)
    if (z.reachable[v] && !z.zeroWalk[v]) seeds.push_back(static_cast<std::int32_t>(v));
  reach(arcs, seeds, z.kept, cancel, [&](std::size_t u, std::size_t k) {
    return z.zeroWalk[static_cast<std::size_t>(arcs.to[k])] &&
           ((z.zeroWalk[u] && u != 1) || net.isZero(static_cast<std::size_t>(arcs.link[k])));
  });
}

}  // namespace

const std::vector<std::uint8_t>& reachableNodes(Network& net, CancelPoint& cancel) {
  if (!net.reachable.empty()) return net.reachable;
  const ArcList arcs = arcsOf(net, cancel);
  net.reachable.assign(static_cast<std::size_t>(net.nodeCount) + 1, 0);
  reach(arcs, {1}, net.reachable, cancel, [](std::size_t, std::size_t) { return true; });
  return net.reachable;
}

const ZeroReach* zeroReach(Network& net, CancelPoint& cancel) {
  if (net.problem.op != Operator::Times) return nullptr;
  if (!net.zeros) {
    net.zeros.emplace();
    bool any = false;
    for (std::size_t i = 0; i < net.links.size() && !any; ++i) any = net.isZero(i);
    net.zeros->present = any;
    if (any) {
      ZeroReach& z = *net.zeros;
      const ArcList arcs = arcsOf(net, cancel);
      z.reachable = reachableNodes(net, cancel);
      z.nonZeroReach.assign(z.reachable.size(), 0);
      reach(arcs, {1}, z.nonZeroReach, cancel, [&](std::size_t, std::size_t k) {
        return !net.isZero(static_cast<std::size_t>(arcs.link[k]));
      });
      if (net.maximises())
        z.kept = z.reachable;
      else
        findZeroWalks(net, arcs, z, cancel);
    }
  }
  return net.zeros->present ? &*net.zeros : nullptr;
}

}  // namespace kestrane::solver::check
