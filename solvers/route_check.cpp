// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/route_check.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "formats/fixed_columns.h"
#include "solvers/condition_file.h"
#include "solvers/decimal.h"
#include "solvers/exact_integer.h"
#include "solvers/graph_file.h"
#include "solvers/input_error.h"
#include "solvers/route_file.h"
#include "solvers/text_file.h"

namespace kestrane::solver {

namespace {

using Int128 = __int128;
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

// ---------------------------------------------------------------------------------------------
// Faults

class FaultList {
 public:
  void add(FaultKind kind, int node, int line, std::string detail, BetterPath better = {}) {
    if (m_faults.size() < kReportedFaults)
      m_faults.push_back({kind, node, line, std::move(detail), std::move(better)});
    ++m_count;
  }
  std::size_t count() const { return m_count; }
  std::vector<RouteFault> take() { return std::move(m_faults); }

 private:
  std::vector<RouteFault> m_faults;
  std::size_t m_count = 0;
};

class CancelPoint {
 public:
  explicit CancelPoint(const std::atomic<bool>* flag) : m_flag(flag) {}
  void poll() {
    if (m_flag && (++m_ticks & 0xfff) == 0 && m_flag->load(std::memory_order_relaxed))
      throw CheckCancelled();
  }

 private:
  const std::atomic<bool>* m_flag;
  unsigned m_ticks = 0;
};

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

// ---------------------------------------------------------------------------------------------
// Link values, exactly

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

// ---------------------------------------------------------------------------------------------
// The network: links with exact values and the arcs the arc rule gives

// A link's value exactly: mantissa × 10^exponent (thousandths as they are, other values with
// the trailing zeros of their mantissa dropped); the mantissa is in `big` instead when it needs
// more than 64 bits.
struct LinkValue {
  std::int64_t mantissa = 0;
  std::int32_t exponent = 0;
  std::int32_t big = -1;
};

// The sign of m × 10^e - 1, for m >= 0.
int compareWithOne(std::int64_t m, std::int32_t e) {
  if (m <= 0) return -1;
  if (e >= 0) return e == 0 ? (m > 1) - (m < 1) : 1;
  if (e < -18) return -1;  // m < 2^63 < 10^19 <= 10^-e
  std::int64_t p = 1;
  for (std::int32_t k = e; k < 0; ++k) p *= 10;
  return (m > p) - (m < p);
}

// The number of decimal digits of |m| (1 for 0).
int digitsOf(std::int64_t m) {
  std::uint64_t u = m < 0 ? 0 - static_cast<std::uint64_t>(m) : static_cast<std::uint64_t>(m);
  int digits = 1;
  for (; u >= 10; u /= 10) ++digits;
  return digits;
}

struct Network {
  int nodeCount = 0;
  Problem problem;
  std::vector<Link> links;
  // Values in thousandths are the links' own; the others are kept here, indexed per link by
  // `other` (which stays empty while every value is in thousandths).
  std::vector<std::int32_t> other;
  std::vector<LinkValue> otherValue;
  std::vector<ExactDecimal> big;    // the values whose mantissa needs more than 64 bits
  std::vector<std::int8_t> effect;  // per link: +1 improves a path, 0 leaves it equal, -1 worsens
  // The nodes that node 1 reaches, once they are needed (see reachableNodes).
  std::vector<std::uint8_t> reachable;

  bool maximises() const { return problem.objective == Objective::Maximise; }
  bool additive() const { return isAdditive(problem.op); }
  LinkValue valueOf(std::size_t i) const {
    if (const auto& milli = links[i].milli)
      return {*milli, -3, -1};  // thousandths need no finer scale, trailing zeros or not
    return otherValue[static_cast<std::size_t>(other[i])];
  }
  ExactDecimal exactOf(std::size_t i) const {
    const LinkValue v = valueOf(i);
    if (v.big >= 0) return big[static_cast<std::size_t>(v.big)];
    ExactDecimal d;
    d.mantissa = ExactInteger(v.mantissa);
    d.exponent = v.exponent;
    return d;
  }
  bool isZero(std::size_t i) const {
    const LinkValue v = valueOf(i);
    return v.big < 0 && v.mantissa == 0;
  }
  // Link i gives the arc b -> a as well as a -> b.
  bool twoWay(std::size_t i) const { return additive() || effect[i] < 0; }
};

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
const std::vector<std::uint8_t>& reachableNodes(Network& net, CancelPoint& cancel) {
  if (!net.reachable.empty()) return net.reachable;
  const auto n = static_cast<std::size_t>(net.nodeCount);
  std::vector<std::int32_t> first(n + 2, 0), to;
  for (std::size_t i = 0; i < net.links.size(); ++i) {
    ++first[static_cast<std::size_t>(net.links[i].a) + 1];
    if (net.twoWay(i)) ++first[static_cast<std::size_t>(net.links[i].b) + 1];
  }
  for (std::size_t u = 1; u < first.size(); ++u) first[u] += first[u - 1];
  to.resize(static_cast<std::size_t>(first.back()));
  std::vector<std::int32_t> fill(first.begin(), first.end() - 1);
  for (std::size_t i = 0; i < net.links.size(); ++i) {
    cancel.poll();
    const Link& l = net.links[i];
    to[static_cast<std::size_t>(fill[static_cast<std::size_t>(l.a)]++)] = l.b;
    if (net.twoWay(i)) to[static_cast<std::size_t>(fill[static_cast<std::size_t>(l.b)]++)] = l.a;
  }
  net.reachable.assign(n + 1, 0);
  net.reachable[1] = 1;
  for (std::vector<int> stack{1}; !stack.empty();) {
    const auto u = static_cast<std::size_t>(stack.back());
    stack.pop_back();
    for (auto k = first[u]; k < first[u + 1]; ++k) {
      cancel.poll();
      const int v = to[static_cast<std::size_t>(k)];
      if (!net.reachable[static_cast<std::size_t>(v)]) {
        net.reachable[static_cast<std::size_t>(v)] = 1;
        stack.push_back(v);
      }
    }
  }
  return net.reachable;
}

// ---------------------------------------------------------------------------------------------
// The lines of route.dat

struct LineIn {
  int to = 0;    // columns 0-3: the node the line is for (the next hop)
  int from = 0;  // columns 6-12: its predecessor
  int line = 0;  // 1-based, the verdict line counted
  std::string_view value;
  std::int32_t link = -1;  // the link of the arc from -> to, once found
};

struct RouteIn {
  std::string_view verdict;
  std::vector<LineIn> lines;
};

RouteIn readRoute(std::string_view text) {
  RouteIn route;
  formats::LineReader reader(text);
  int number = 0;
  for (formats::TextLine tl; reader.Next(tl);) {
    ++number;
    if (number == 1 && (tl.text == kFalseVerdict || tl.text == kErrorVerdict)) {
      route.verdict = tl.text;
      continue;
    }
    if (formats::IsBlank(tl.text)) continue;
    std::string_view value = formats::Field(tl.text, formats::kLinkValueStart);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
      value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    route.lines.push_back({formats::AtoI(formats::Field(tl.text, formats::kLinkFirstNode)),
                           formats::AtoI(formats::Field(tl.text, formats::kLinkSecondNode)), number,
                           value});
  }
  return route;
}

// Lines whose node numbers are outside 1 .. N are faults; the others get the link of their arc,
// when there is one, found in one pass over the links (each line is looked up by its node).
void findArcs(const Network& net, std::vector<LineIn>& lines, std::vector<std::uint8_t>& usable,
              FaultList& faults, CancelPoint& cancel) {
  const auto n = static_cast<std::size_t>(net.nodeCount);
  usable.assign(lines.size(), 0);
  // The first line of each node is looked up; a node's further lines are faults of their own
  // (a node listed twice), whatever their arcs.
  std::vector<std::int32_t> lineOf(n + 1, -1), oneWay(lines.size(), -1);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    LineIn& l = lines[k];
    if (l.to < 1 || l.to > net.nodeCount || l.from < 1 || l.from > net.nodeCount) continue;
    usable[k] = 1;
    if (lineOf[static_cast<std::size_t>(l.to)] < 0)
      lineOf[static_cast<std::size_t>(l.to)] = static_cast<std::int32_t>(k);
  }
  for (std::size_t i = 0; i < net.links.size(); ++i) {
    cancel.poll();
    const Link& link = net.links[i];
    for (const bool forward : {true, false}) {
      const int from = forward ? link.a : link.b, to = forward ? link.b : link.a;
      const std::int32_t k = lineOf[static_cast<std::size_t>(to)];
      if (k < 0 || lines[static_cast<std::size_t>(k)].from != from) continue;
      if (forward || net.twoWay(i))
        lines[static_cast<std::size_t>(k)].link = static_cast<std::int32_t>(i);
      else
        oneWay[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(i);
    }
  }
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const LineIn& l = lines[k];
    if (usable[k] && lineOf[static_cast<std::size_t>(l.to)] != static_cast<std::int32_t>(k))
      continue;  // told as a repeated node
    if (!usable[k]) {
      faults.add(FaultKind::BadLine, l.to >= 1 && l.to <= net.nodeCount ? l.to : 0, l.line,
                 "the nodes " + std::to_string(l.to) + " (columns 0-3) and " +
                     std::to_string(l.from) + " (columns 6-12) must both be 1 to " +
                     std::to_string(net.nodeCount));
    } else if (l.link < 0 && oneWay[k] >= 0) {
      const Link& link = net.links[static_cast<std::size_t>(oneWay[k])];
      faults.add(FaultKind::NotAnArc, l.to, l.line,
                 "the link " + std::to_string(link.a) + ", " + std::to_string(link.b) + " (line " +
                     std::to_string(link.line) + " of the graph file) runs only from " +
                     std::to_string(link.a) + " to " + std::to_string(link.b) + " " +
                     problemWords(net.problem) + ", since it does not make a path worse");
    } else if (l.link < 0) {
      faults.add(
          FaultKind::NotAnArc, l.to, l.line,
          "no link joins node " + std::to_string(l.from) + " and node " + std::to_string(l.to));
    }
  }
}

// ---------------------------------------------------------------------------------------------
// A claimed tree: predecessors, depths and branches

struct Tree {
  std::vector<std::int32_t> pred, predLink, depth, lineIndex;
  std::vector<std::uint8_t> leadsToRoot;  // the branch from node 1 is whole: arcs all the way
  std::vector<std::int32_t> order;        // nodes with whole branches, node 1 first, parents first

  // Links of the branch from ancestor `top` down to `v`, in any order.
  void branchLinks(int top, int v, std::vector<std::int32_t>& out) const {
    for (; v != top; v = pred[static_cast<std::size_t>(v)])
      out.push_back(predLink[static_cast<std::size_t>(v)]);
  }
  std::vector<int> branchNodes(int v) const {
    std::vector<int> nodes;
    for (; v != 0; v = pred[static_cast<std::size_t>(v)]) nodes.push_back(v);
    std::reverse(nodes.begin(), nodes.end());
    return nodes;
  }
  int commonAncestor(int u, int v) const {
    while (depth[static_cast<std::size_t>(u)] > depth[static_cast<std::size_t>(v)])
      u = pred[static_cast<std::size_t>(u)];
    while (depth[static_cast<std::size_t>(v)] > depth[static_cast<std::size_t>(u)])
      v = pred[static_cast<std::size_t>(v)];
    while (u != v) {
      u = pred[static_cast<std::size_t>(u)];
      v = pred[static_cast<std::size_t>(v)];
    }
    return u;
  }
};

// ---------------------------------------------------------------------------------------------
// Path values under the problem's algebra, decided exactly

class ValueEngine {
 public:
  virtual ~ValueEngine() = default;
  // The value of v from its predecessor's value and the link of its branch arc.
  virtual void extend(int v, int u, std::int32_t link) = 0;
  // Whether the text is the value of v's branch to the printed precision; `actual` gets the
  // branch's value as route.dat would print it.
  virtual bool printedMatches(int v, const ExactDecimal& printed, std::string& actual) = 0;
  virtual bool linkPrintedMatches(std::int32_t link, const ExactDecimal& printed,
                                  std::string& actual) = 0;
  // Whether the arc u -> v over `link` gives v a strictly better value than its own.
  virtual bool improves(int u, std::int32_t link, int v) = 0;
  // Whether u's value extended over `link` is strictly better than x's extended over `xLink`.
  virtual bool betterThan(int u, std::int32_t link, int x, std::int32_t xLink) = 0;
  // u's value extended over `link`, printed.
  virtual std::string extendedText(int u, std::int32_t link) = 0;
  // +1 when going round the links makes a path better, 0 when it leaves it equal, -1 worse.
  virtual int cycleEffect(const std::vector<std::int32_t>& links) = 0;
  virtual std::string cycleValueText(const std::vector<std::int32_t>& links) = 0;
};

ExactInteger toExact(Int128 v) {
  const bool negative = v < 0;
  const unsigned __int128 m =
      negative ? -static_cast<unsigned __int128>(v) : static_cast<unsigned __int128>(v);
  ExactInteger r(static_cast<std::int64_t>(m >> 64));
  r *= ExactInteger(std::int64_t{1} << 32);
  r *= ExactInteger(std::int64_t{1} << 32);
  r += ExactInteger(static_cast<std::int64_t>(m & 0xffffffffu));
  ExactInteger high32(static_cast<std::int64_t>((m >> 32) & 0xffffffffu));
  high32 *= ExactInteger(std::int64_t{1} << 32);
  r += high32;
  return negative ? -r : r;
}
const ExactInteger& toExact(const ExactInteger& v) { return v; }

int signOf(Int128 v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }
int signOf(const ExactInteger& v) { return v.sign(); }

// Sums (+ and -) in whole units of 10^-scale: Int128 when every link fits in 62 bits there, else
// integers of any size.
template <class Num>
class SumEngine final : public ValueEngine {
 public:
  SumEngine(const Network& net, int scale) : m_net(net), m_scale(scale) {
    m_label.assign(static_cast<std::size_t>(net.nodeCount) + 1, Num(0));
  }

  void extend(int v, int u, std::int32_t link) override { label(v) = label(u) + gain(link); }

  bool printedMatches(int v, const ExactDecimal& printed, std::string& actual) override {
    if (matches(printed, label(v))) return true;
    actual = text(label(v));
    return false;
  }
  bool linkPrintedMatches(std::int32_t link, const ExactDecimal& printed,
                          std::string& actual) override {
    const Num w = value(link);
    if (matches(printed, w)) return true;
    actual = text(w);
    return false;
  }
  bool improves(int u, std::int32_t link, int v) override {
    const Num candidate = label(u) + gain(link);
    return m_net.maximises() ? label(v) < candidate : candidate < label(v);
  }
  bool betterThan(int u, std::int32_t link, int x, std::int32_t xLink) override {
    const Num a = label(u) + gain(link), b = label(x) + gain(xLink);
    return m_net.maximises() ? b < a : a < b;
  }
  std::string extendedText(int u, std::int32_t link) override {
    return text(label(u) + gain(link));
  }
  int cycleEffect(const std::vector<std::int32_t>& links) override {
    const int c = signOf(total(links));
    return m_net.maximises() ? c : -c;
  }
  std::string cycleValueText(const std::vector<std::int32_t>& links) override {
    return text(total(links));
  }

 private:
  Num& label(int v) { return m_label[static_cast<std::size_t>(v)]; }
  // w in units of 10^-scale.
  Num value(std::int32_t link) const {
    const auto i = static_cast<std::size_t>(link);
    const LinkValue v = m_net.valueOf(i);
    if constexpr (std::is_same_v<Num, Int128>) {
      Int128 units = v.mantissa;  // fits: makeEngine saw to it
      for (int k = v.exponent + m_scale; k > 0; --k) units *= 10;
      return units;
    } else {
      ExactInteger units = m_net.exactOf(i).mantissa;
      units.timesPowerOfTen(v.exponent + m_scale);
      return units;
    }
  }
  Num gain(std::int32_t link) const {
    const Num w = value(link);
    return m_net.problem.op == Operator::Minus ? Num(0) - w : w;
  }
  Num total(const std::vector<std::int32_t>& links) const {
    Num sum(0);
    for (const std::int32_t i : links) sum = sum + gain(i);
    return sum;
  }
  // |printed - value| <= 0.0005: route.dat prints sums with three decimals.
  bool matches(const ExactDecimal& printed, const Num& value) const {
    if constexpr (std::is_same_v<Num, Int128>) {
      const auto p = printed.mantissa.toInt64();
      if (p && m_scale <= 3 && printed.exponent >= -3 && printed.exponent <= 15) {
        Int128 a = *p, b = value;
        for (int e = printed.exponent; e > -3; --e) a *= 10;
        for (int e = m_scale; e < 3; ++e) b *= 10;
        return a == b;  // both in thousandths: within half of one means equal
      }
    }
    const int low = std::min({printed.exponent, -m_scale, -3});
    ExactInteger a = printed.mantissa;
    a.timesPowerOfTen(printed.exponent - low);
    ExactInteger b = toExact(value);
    b.timesPowerOfTen(-m_scale - low);
    ExactInteger twice = (a - b).abs();
    twice += twice;
    return compare(twice, ExactInteger::powerOfTen(-3 - low)) <= 0;
  }
  std::string text(const Num& value) const {
    std::string out;
    if (m_scale <= 3) {
      ExactInteger milli = toExact(value);
      milli.timesPowerOfTen(3 - m_scale);
      if (auto small = milli.toInt64()) {
        appendMilli(out, *small);
        return out;
      }
    }
    appendFixed3(out, toExact(value).toDouble() / std::pow(10.0, m_scale));
    return out;
  }

  const Network& m_net;
  int m_scale;
  std::vector<Num> m_label;
};

// Products (x and /): guided by sums of logarithms with a bound on their rounding, decided with
// exact products of the decimals whenever the bound leaves the answer open.
class ProductEngine final : public ValueEngine {
 public:
  ProductEngine(const Network& net, const Tree& tree) : m_net(net), m_tree(tree) {
    const bool divide = net.problem.op == Operator::Divide;
    for (const Link& l : net.links) {
      const double g = l.value > 0.0 ? std::log(l.value) : 0.0;
      m_gain.push_back(divide ? -g : g);
      m_zero.push_back(l.value == 0.0);
    }
    for (std::size_t i = 0; i < net.links.size(); ++i)
      m_zero[i] = net.isZero(i);  // a value below the smallest double is not 0
    const auto size = static_cast<std::size_t>(net.nodeCount) + 1;
    m_log.assign(size, 0.0);
    m_error.assign(size, 0.0);
    m_isZero.assign(size, 0);
  }

  void extend(int v, int u, std::int32_t link) override {
    const auto i = static_cast<std::size_t>(link);
    m_log[at(v)] = m_log[at(u)] + m_gain[i];
    m_error[at(v)] = m_error[at(u)] + gainError(i) + 2 * kEpsilon * std::fabs(m_log[at(v)]);
    m_isZero[at(v)] = m_isZero[at(u)] || m_zero[i];
  }

  bool printedMatches(int v, const ExactDecimal& printed, std::string& actual) override {
    std::vector<std::int32_t> links;
    const bool ok = matches(
        printed, m_isZero[at(v)], m_log[at(v)], m_error[at(v)],
        [&] {
          m_tree.branchLinks(1, v, links);
          return links;
        },
        divides());
    if (!ok) actual = text(m_isZero[at(v)], m_log[at(v)]);
    return ok;
  }
  bool linkPrintedMatches(std::int32_t link, const ExactDecimal& printed,
                          std::string& actual) override {
    // The value printed for an arc of a cycle is its link's value w, not the factor 1/w of ÷.
    const auto i = static_cast<std::size_t>(link);
    const double lnW = divides() ? -m_gain[i] : m_gain[i];
    const bool ok = matches(
        printed, m_zero[i], lnW, gainError(i), [&] { return std::vector<std::int32_t>{link}; },
        false);
    if (!ok) actual = text(m_zero[i], lnW);
    return ok;
  }
  bool improves(int u, std::int32_t link, int v) override {
    const auto i = static_cast<std::size_t>(link);
    const bool max = m_net.maximises();
    const double g = m_zero[i] ? kZeroGain : m_gain[i];
    const double diff = m_log[at(u)] + g - m_log[at(v)];
    // Far from a tie, and no zero on either side: the logarithms decide.
    if (g != kZeroGain && !m_isZero[at(u)] && !m_isZero[at(v)]) {
      const double rough = m_error[at(u)] + m_error[at(v)] + 1e-6 * (1.0 + std::fabs(m_log[at(v)]));
      if (diff > rough) return max;
      if (diff < -rough) return !max;
    }
    const bool candidateZero = m_isZero[at(u)] || m_zero[i];
    if (candidateZero || m_isZero[at(v)]) {
      if (candidateZero && m_isZero[at(v)]) return false;
      return candidateZero ? !max : max;  // 0 is the smallest value
    }
    const double bound =
        m_error[at(u)] + m_error[at(v)] + gainError(i) +
        4 * kEpsilon * (std::fabs(m_log[at(u)]) + std::fabs(m_gain[i]) + std::fabs(m_log[at(v)])) +
        1e-300;
    const int c = compareNear(diff, bound, u, {link}, v, {});
    return max ? c > 0 : c < 0;
  }
  bool betterThan(int u, std::int32_t link, int x, std::int32_t xLink) override {
    const auto i = static_cast<std::size_t>(link), j = static_cast<std::size_t>(xLink);
    const bool max = m_net.maximises();
    const bool zeroA = m_isZero[at(u)] || m_zero[i], zeroB = m_isZero[at(x)] || m_zero[j];
    if (zeroA || zeroB) {
      if (zeroA == zeroB) return false;
      return zeroA ? !max : max;  // 0 is the smallest value
    }
    const double diff = m_log[at(u)] + m_gain[i] - m_log[at(x)] - m_gain[j];
    const double bound = m_error[at(u)] + m_error[at(x)] + gainError(i) + gainError(j) +
                         4 * kEpsilon *
                             (std::fabs(m_log[at(u)]) + std::fabs(m_gain[i]) +
                              std::fabs(m_log[at(x)]) + std::fabs(m_gain[j])) +
                         1e-300;
    const int c = compareNear(diff, bound, u, {link}, x, {xLink});
    return max ? c > 0 : c < 0;
  }
  std::string extendedText(int u, std::int32_t link) override {
    const auto i = static_cast<std::size_t>(link);
    return text(m_isZero[at(u)] || m_zero[i], m_log[at(u)] + m_gain[i]);
  }
  int cycleEffect(const std::vector<std::int32_t>& links) override {
    double sum = 0.0, bound = 1e-300;
    bool zero = false;
    for (const std::int32_t i : links) {
      sum += m_gain[static_cast<std::size_t>(i)];
      bound += gainError(static_cast<std::size_t>(i)) + 2 * kEpsilon * std::fabs(sum);
      zero = zero || m_zero[static_cast<std::size_t>(i)];
    }
    int c = 0;  // the value round the cycle against 1
    if (zero)
      c = -1;
    else if (sum > bound)
      c = 1;
    else if (sum < -bound)
      c = -1;
    else
      c = compareProducts(links, {});
    return m_net.maximises() ? c : -c;
  }
  std::string cycleValueText(const std::vector<std::int32_t>& links) override {
    double sum = 0.0;
    bool zero = false;
    for (const std::int32_t i : links) {
      sum += m_gain[static_cast<std::size_t>(i)];
      zero = zero || m_zero[static_cast<std::size_t>(i)];
    }
    if (!zero && compareProducts(links, {}) == 0) return "exactly 1";
    return text(zero, sum);
  }

 private:
  static std::size_t at(int v) { return static_cast<std::size_t>(v); }
  // The rounding of ln w: of the logarithm, and of w's decimal to a double.
  double gainError(std::size_t i) const { return 2 * kEpsilon * (std::fabs(m_gain[i]) + 1.0); }

  // The product of the links' factors (w for x, 1/w for /) as mantissa × 10^exponent of the
  // product of the w, kept as w: the caller knows the operator.
  void productOf(const std::vector<std::int32_t>& links, ExactInteger& mantissa,
                 int& exponent) const {
    mantissa = ExactInteger(1);
    exponent = 0;
    for (const std::int32_t i : links) {
      const ExactDecimal d = m_net.exactOf(static_cast<std::size_t>(i));
      mantissa *= d.mantissa;
      exponent += d.exponent;
    }
  }
  // The sign of value(left) - value(right), each the value of a path over those links.
  // The sign of (value at u times the links `left`) against (value at x times `right`), whose
  // logarithms differ by `diff` within a rounding `bound`: outside the bound the logarithms
  // decide, inside it the exact products of the two tree paths from their common node.
  int compareNear(double diff, double bound, int u, std::vector<std::int32_t> left, int x,
                  std::vector<std::int32_t> right) {
    if (diff > bound) return 1;
    if (diff < -bound) return -1;
    const int top = m_tree.commonAncestor(u, x);
    m_tree.branchLinks(top, u, left);
    m_tree.branchLinks(top, x, right);
    return compareProducts(left, right);
  }
  int compareProducts(const std::vector<std::int32_t>& left,
                      const std::vector<std::int32_t>& right) const {
    ExactInteger a, b;
    int ea = 0, eb = 0;
    productOf(left, a, ea);
    productOf(right, b, eb);
    const int low = std::min(ea, eb);
    a.timesPowerOfTen(ea - low);
    b.timesPowerOfTen(eb - low);
    const int c = compare(a, b);
    return divides() ? -c : c;
  }
  bool divides() const { return m_net.problem.op == Operator::Divide; }

  // |printed - value| <= half a unit of the sixth significant digit of printed, as "%.6g" prints.
  // The value is the product of the branch's w, or its inverse.
  template <class Links>
  bool matches(const ExactDecimal& printed, bool zero, double lnValue, double error, Links branch,
               bool inverse) const {
    const int s = printed.mantissa.sign();
    if (s <= 0 || zero) return s == 0 && zero;
    const double log10P = printed.mantissa.log10Magnitude() + printed.exponent;
    const std::string digits = printed.mantissa.abs().toString();
    const int decade =
        static_cast<int>(digits.size()) - 1 + printed.exponent;    // floor(log10 P), exactly
    const double rho = 0.5 * std::pow(10.0, decade - log10P - 5);  // half a unit, relative to P
    const double x = std::fabs(lnValue - log10P * std::log(10.0));
    const double delta =
        error + 8 * kEpsilon * (std::fabs(lnValue) + std::fabs(log10P) * 2.31 + 1.0);
    const double upper = std::expm1(x + delta);
    const double lower = x > delta ? -std::expm1(-(x - delta)) : 0.0;
    if (upper < rho * (1 - 1e-9)) return true;
    if (lower > rho * (1 + 1e-9)) return false;
    // Exactly: V = M × 10^t, or 10^-t / M for the inverse; 2 |P - V| <= 10^(decade - 5).
    ExactInteger m;
    int t = 0;
    productOf(branch(), m, t);
    const int unit = decade - 5;
    if (!inverse) {
      const int low = std::min({printed.exponent, t, unit});
      ExactInteger p = printed.mantissa, v = m;
      p.timesPowerOfTen(printed.exponent - low);
      v.timesPowerOfTen(t - low);
      ExactInteger twice = (p - v).abs();
      twice += twice;
      return compare(twice, ExactInteger::powerOfTen(unit - low)) <= 0;
    }
    // 2 |P·M - 10^-t| <= 10^unit · M
    const int low = std::min({printed.exponent, -t, unit});
    ExactInteger pm = printed.mantissa * m;
    pm.timesPowerOfTen(printed.exponent - low);
    ExactInteger twice = (pm - ExactInteger::powerOfTen(-t - low)).abs();
    twice += twice;
    ExactInteger bound = m;
    bound.timesPowerOfTen(unit - low);
    return compare(twice, bound) <= 0;
  }
  static std::string text(bool zero, double lnValue) {
    std::string out;
    if (zero)
      out = "0";
    else if (std::fabs(lnValue) < 700.0)
      appendGeneral6(out, std::exp(lnValue));
    else
      appendGeneral6FromLog10(out, static_cast<long double>(lnValue) / std::log(10.0L));
    return out;
  }

  const Network& m_net;
  const Tree& m_tree;
  static constexpr double kZeroGain = -std::numeric_limits<double>::infinity();
  std::vector<double> m_gain;          // per link: ln w for x, -ln w for /
  std::vector<std::uint8_t> m_zero;    // per link: w = 0 (only x allows it)
  std::vector<double> m_log, m_error;  // per node: ln of its value, and a bound on that's rounding
  std::vector<std::uint8_t> m_isZero;
};

std::unique_ptr<ValueEngine> makeEngine(const Network& net, const Tree& tree) {
  if (!net.additive()) return std::make_unique<ProductEngine>(net, tree);
  int scale = 0;
  bool fits = net.big.empty();
  scale = 3;  // every value in thousandths, or finer
  for (const LinkValue& v : net.otherValue) scale = std::max(scale, -v.exponent);
  fits = fits && scale <= 18;
  // Every value in units of 10^-scale below 10^18 (2^62 and more to spare): thousandths are
  // below 10^15 and need no shift at the scale of 3.
  for (std::size_t i = 0; fits && i < net.links.size(); ++i) {
    if (net.links[i].milli && scale == 3) continue;
    const LinkValue v = net.valueOf(i);
    fits = v.mantissa == 0 || digitsOf(v.mantissa) + v.exponent + scale <= 18;
  }
  if (fits) return std::make_unique<SumEngine<Int128>>(net, scale);
  return std::make_unique<SumEngine<ExactInteger>>(net, scale);
}

// ---------------------------------------------------------------------------------------------
// The checks

struct Context {
  Network& net;
  std::vector<LineIn>& lines;
  const std::vector<std::uint8_t>& usable;
  FaultList& faults;
  CancelPoint& cancel;
};

void checkValueText(Context& c, const LineIn& l, bool ofLink, ValueEngine& engine, int node) {
  std::string actual;
  const auto printed = parseExactDecimal(l.value);
  if (!printed) {
    c.faults.add(FaultKind::WrongValue, node, l.line,
                 l.value.empty()
                     ? std::string("there is no value from column 15")
                     : "the value " + quotedField(l.value) + " from column 15 is not a number");
    return;
  }
  const bool ok = ofLink ? engine.linkPrintedMatches(l.link, *printed, actual)
                         : engine.printedMatches(node, *printed, actual);
  if (!ok)
    c.faults.add(FaultKind::WrongValue, node, l.line,
                 ofLink ? "the line prints " + quotedField(l.value) +
                              " for the arc, whose link has the value " + actual
                        : "the line prints " + quotedField(l.value) + " for node " +
                              std::to_string(node) + ", whose path from node 1 has the value " +
                              actual);
}

// The certificate: no arc between nodes of whole branches gives its head a better value than
// its own; one fault per node, with the best path such an arc gives. One pass over the links, in
// their order. Returns whether some arc leaves the whole branches for another node.
template <class Engine>
bool certify(Context& c, const Tree& tree, Engine& engine) {
  const Network& net = c.net;
  // For each node, the arc that improves it most: its tail and its link.
  std::vector<std::int32_t> bestFrom(tree.pred.size(), 0), bestLink(tree.pred.size(), -1);
  bool leaves = false;
  for (std::size_t i = 0; i < net.links.size(); ++i) {
    c.cancel.poll();
    const Link& link = net.links[i];
    for (const bool forward : {true, false}) {
      if (!forward && !net.twoWay(i)) break;
      const int u = forward ? link.a : link.b, v = forward ? link.b : link.a;
      const auto from = static_cast<std::size_t>(u), to = static_cast<std::size_t>(v);
      if (!tree.leadsToRoot[from]) continue;
      if (!tree.leadsToRoot[to]) {
        leaves = true;
        continue;
      }
      const auto at = static_cast<std::int32_t>(i);
      if ((tree.pred[to] == u && tree.predLink[to] == at) || !engine.improves(u, at, v)) continue;
      if (bestLink[to] < 0 || engine.betterThan(u, at, bestFrom[to], bestLink[to])) {
        bestFrom[to] = u;
        bestLink[to] = at;
      }
    }
  }
  for (std::size_t to = 1; to < bestLink.size(); ++to) {
    if (bestLink[to] < 0) continue;
    const int u = bestFrom[to], v = static_cast<int>(to);
    BetterPath better{tree.branchNodes(u), engine.extendedText(u, bestLink[to])};
    better.nodes.push_back(v);
    const int line = v == 1 ? 0 : c.lines[static_cast<std::size_t>(tree.lineIndex[to])].line;
    std::string detail;
    FaultKind kind = FaultKind::NotOptimal;
    if (tree.commonAncestor(u, v) == v) {
      kind = FaultKind::ImprovingCycle;
      const std::vector<int> round(better.nodes.begin() + tree.depth[to], better.nodes.end());
      detail = "the cycle " + pathWords(round) +
               " improves every path through it each time round (node " + std::to_string(v) +
               " gets " + better.value +
               " by going round once), so there is no best path: the answer is \"False\" with an "
               "improving cycle";
    } else {
      detail = "the arc " + std::to_string(u) + " -> " + std::to_string(v) + " gives node " +
               std::to_string(v) + " the better value " + better.value + " over the path " +
               pathWords(better.nodes);
    }
    c.faults.add(kind, v, line, std::move(detail), std::move(better));
  }
  return leaves;
}

std::string checkTree(Context& c, bool saysFalse) {
  const Network& net = c.net;
  const auto size = static_cast<std::size_t>(net.nodeCount) + 1;
  Tree tree;
  tree.pred.assign(size, 0);
  tree.predLink.assign(size, -1);
  tree.depth.assign(size, 0);
  tree.lineIndex.assign(size, -1);
  tree.leadsToRoot.assign(size, 0);

  // One line per node; node 1 is the root and has none.
  for (std::size_t k = 0; k < c.lines.size(); ++k) {
    if (!c.usable[k]) continue;
    const LineIn& l = c.lines[k];
    const auto v = static_cast<std::size_t>(l.to);
    if (l.to == 1) {
      c.faults.add(FaultKind::SourceListed, 1, l.line,
                   "node 1 is the root of the tree and has no line of its own");
      continue;
    }
    if (tree.lineIndex[v] >= 0) {
      c.faults.add(FaultKind::RepeatedNode, l.to, l.line,
                   "node " + std::to_string(l.to) + " already has line " +
                       std::to_string(c.lines[static_cast<std::size_t>(tree.lineIndex[v])].line));
      continue;
    }
    tree.lineIndex[v] = static_cast<std::int32_t>(k);
    tree.pred[v] = l.from;
    tree.predLink[v] = l.link;
  }

  // Each branch must run over arcs back to node 1 without a cycle.
  enum : std::uint8_t { Unknown, OnWalk, Whole, Broken };
  std::vector<std::uint8_t> state(size, Unknown);
  state[1] = Whole;
  std::vector<std::int32_t> walk;
  for (std::size_t start = 2; start < size; ++start) {
    if (tree.lineIndex[start] < 0 || state[start] != Unknown) continue;
    walk.clear();
    auto v = static_cast<std::int32_t>(start);
    std::uint8_t outcome = Broken;
    while (true) {
      c.cancel.poll();
      const auto at = static_cast<std::size_t>(v);
      if (state[at] == Whole || state[at] == Broken) {
        outcome = state[at];
        break;
      }
      if (state[at] == OnWalk) {
        // The walk closed on itself: a cycle of predecessors from v round to v.
        std::vector<int> cycle{v};
        for (auto w = tree.pred[at]; w != v; w = tree.pred[static_cast<std::size_t>(w)])
          cycle.push_back(w);
        const int lowest = *std::min_element(cycle.begin(), cycle.end());
        std::rotate(cycle.begin(), std::find(cycle.begin(), cycle.end(), lowest), cycle.end());
        cycle.push_back(lowest);
        const LineIn& l =
            c.lines[static_cast<std::size_t>(tree.lineIndex[static_cast<std::size_t>(lowest)])];
        c.faults.add(FaultKind::PredecessorCycle, lowest, l.line,
                     "the predecessors run round " + pathWords(cycle) + " and never reach node 1");
        break;
      }
      if (tree.lineIndex[at] < 0) {  // v != 1: its branch stops at a node without a line
        const int child = walk.back();
        const LineIn& l =
            c.lines[static_cast<std::size_t>(tree.lineIndex[static_cast<std::size_t>(child)])];
        c.faults.add(FaultKind::Detached, child, l.line,
                     "the predecessor " + std::to_string(v) + " of node " + std::to_string(child) +
                         " has no line of its own, so the branch does not lead back to node 1");
        state[at] = Broken;
        break;
      }
      state[at] = OnWalk;
      walk.push_back(v);
      if (tree.predLink[at] < 0) {  // not an arc (told already)
        break;
      }
      v = tree.pred[at];
    }
    for (const std::int32_t w : walk) state[static_cast<std::size_t>(w)] = outcome;
  }

  // Whole branches, parents before children.
  std::vector<std::vector<std::int32_t>> children(size);
  for (std::size_t v = 2; v < size; ++v)
    if (state[v] == Whole)
      children[static_cast<std::size_t>(tree.pred[v])].push_back(static_cast<std::int32_t>(v));
  tree.order.push_back(1);
  tree.leadsToRoot[1] = 1;
  for (std::size_t k = 0; k < tree.order.size(); ++k)
    for (const std::int32_t child : children[static_cast<std::size_t>(tree.order[k])]) {
      tree.order.push_back(child);
      tree.leadsToRoot[static_cast<std::size_t>(child)] = 1;
      tree.depth[static_cast<std::size_t>(child)] =
          tree.depth[static_cast<std::size_t>(tree.order[k])] + 1;
    }

  // Values along the whole branches, and the certificate: no arc improves any node's value.
  auto engine = makeEngine(net, tree);
  for (std::size_t k = 1; k < tree.order.size(); ++k) {
    c.cancel.poll();
    const int v = tree.order[k];
    const auto at = static_cast<std::size_t>(v);
    engine->extend(v, tree.pred[at], tree.predLink[at]);
    checkValueText(c, c.lines[static_cast<std::size_t>(tree.lineIndex[at])], false, *engine, v);
  }
  bool leaves = false;
  if (auto* sums = dynamic_cast<SumEngine<Int128>*>(engine.get()))
    leaves = certify(c, tree, *sums);
  else if (auto* products = dynamic_cast<ProductEngine*>(engine.get()))
    leaves = certify(c, tree, *products);
  else
    leaves = certify(c, tree, *engine);

  // Listed nodes that nothing reaches, reachable nodes that are not listed, and the verdict.
  // When every listed node's branch is whole and no arc leaves them, they are what node 1
  // reaches; otherwise the arcs are followed from node 1.
  bool closed = !leaves;
  for (std::size_t v = 2; closed && v < size; ++v)
    closed = tree.lineIndex[v] < 0 || tree.leadsToRoot[v];
  const std::vector<std::uint8_t>& reachable =
      closed ? tree.leadsToRoot : reachableNodes(c.net, c.cancel);
  int unreachable = 0, firstUnreachable = 0;
  for (std::size_t v = 2; v < size; ++v) {
    const bool listed = tree.lineIndex[v] >= 0;
    if (!reachable[v]) {
      ++unreachable;
      firstUnreachable = firstUnreachable ? firstUnreachable : static_cast<int>(v);
      if (listed)
        c.faults.add(FaultKind::UnreachableNode, static_cast<int>(v),
                     c.lines[static_cast<std::size_t>(tree.lineIndex[v])].line,
                     "no path from node 1 reaches node " + std::to_string(v) + " " +
                         problemWords(net.problem));
    } else if (!listed) {
      c.faults.add(FaultKind::MissingNode, static_cast<int>(v), 0,
                   "node " + std::to_string(v) + " can be reached from node 1 but has no line");
    }
  }
  if (!saysFalse && unreachable > 0)
    c.faults.add(FaultKind::MissingFalse, firstUnreachable, 1,
                 std::to_string(unreachable) +
                     " node(s) cannot be reached from node 1 (the first is node " +
                     std::to_string(firstUnreachable) + "), so the file must begin with \"False\"");
  if (saysFalse && unreachable == 0)
    c.faults.add(
        FaultKind::NeedlessFalse, 0, 1,
        "node 1 reaches every node, yet the file begins with \"False\" and holds no cycle");
  if (saysFalse)
    return "\"False\" and the best-path tree of the " +
           std::to_string(net.nodeCount - unreachable) + " nodes that node 1 reaches";
  return "the best-path tree of all " + std::to_string(net.nodeCount) + " nodes";
}

std::string checkCycle(Context& c, ValueEngine& engine) {
  const Network& net = c.net;
  const auto size = static_cast<std::size_t>(net.nodeCount) + 1;
  std::vector<std::int32_t> next(size, 0), lineInto(size, -1);
  bool whole = true;
  for (std::size_t k = 0; k < c.lines.size(); ++k) {
    const LineIn& l = c.lines[k];
    if (l.link < 0) whole = false;
    if (lineInto[static_cast<std::size_t>(l.to)] >= 0) {
      c.faults.add(
          FaultKind::RepeatedNode, l.to, l.line,
          "node " + std::to_string(l.to) + " is entered twice, so the lines are not one cycle");
      whole = false;
      continue;
    }
    lineInto[static_cast<std::size_t>(l.to)] = static_cast<std::int32_t>(k);
    if (next[static_cast<std::size_t>(l.from)] != 0) {
      c.faults.add(
          FaultKind::NotACycle, l.from, l.line,
          "node " + std::to_string(l.from) + " is left twice, so the lines are not one cycle");
      whole = false;
      continue;
    }
    next[static_cast<std::size_t>(l.from)] = l.to;
  }
  if (!whole) return {};
  const int start = c.lines.front().from;
  std::vector<std::int32_t> links;
  std::size_t steps = 0;
  for (int v = start; steps == 0 || v != start; v = next[static_cast<std::size_t>(v)], ++steps)
    links.push_back(
        c.lines[static_cast<std::size_t>(
                    lineInto[static_cast<std::size_t>(next[static_cast<std::size_t>(v)])])]
            .link);
  if (steps != c.lines.size()) {
    c.faults.add(FaultKind::NotACycle, start, c.lines.front().line,
                 "the " + std::to_string(c.lines.size()) +
                     " lines form more than one cycle; the one through node " +
                     std::to_string(start) + " has " + std::to_string(steps) + " arcs");
    return {};
  }
  if (!reachableNodes(c.net, c.cancel)[static_cast<std::size_t>(start)])
    c.faults.add(FaultKind::CycleUnreachable, start, c.lines.front().line,
                 "no path from node 1 reaches the cycle through node " + std::to_string(start));
  const int effect = engine.cycleEffect(links);
  if (effect <= 0)
    c.faults.add(
        FaultKind::CycleNotImproving, start, c.lines.front().line,
        "going round the cycle multiplies or adds " + engine.cycleValueText(links) + ", which " +
            (effect == 0 ? "leaves a path's value exactly as it was" : "makes a path worse") + " " +
            problemWords(net.problem) + ", so it is no improving cycle");
  for (const LineIn& l : c.lines) checkValueText(c, l, true, engine, l.to);
  return "\"False\" and an improving cycle of " + std::to_string(c.lines.size()) +
         " arcs reachable from node 1";
}

// Lines after "False" claim a cycle when every predecessor is entered by some line too.
bool claimsCycle(const std::vector<LineIn>& lines, const std::vector<std::uint8_t>& usable,
                 int nodeCount) {
  if (lines.empty()) return false;
  std::vector<std::uint8_t> entered(static_cast<std::size_t>(nodeCount) + 1, 0);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (!usable[k]) return false;
    entered[static_cast<std::size_t>(lines[k].to)] = 1;
  }
  for (const LineIn& l : lines)
    if (!entered[static_cast<std::size_t>(l.from)]) return false;
  return true;
}

RouteCheck finish(FaultList& faults, const std::string& answer) {
  RouteCheck r;
  r.faultCount = faults.count();
  r.faults = faults.take();
  r.correct = r.faultCount == 0;
  if (r.correct) {
    r.summary = "correct: " + answer;
  } else {
    const RouteFault& f = r.faults.front();
    r.summary =
        "wrong: " + std::to_string(r.faultCount) + (r.faultCount == 1 ? " fault" : " faults") +
        "; the first: " + (f.line > 0 ? "line " + std::to_string(f.line) + ", " : std::string()) +
        (f.node > 0 ? "node " + std::to_string(f.node) + ": " : std::string()) + f.detail;
  }
  return r;
}

}  // namespace

std::string_view faultKindName(FaultKind kind) {
  switch (kind) {
    case FaultKind::RefusedInput: return "refused-input";
    case FaultKind::ErrorForValidInput: return "error-for-valid-input";
    case FaultKind::BadLine: return "bad-line";
    case FaultKind::SourceListed: return "source-listed";
    case FaultKind::RepeatedNode: return "repeated-node";
    case FaultKind::NotAnArc: return "not-an-arc";
    case FaultKind::PredecessorCycle: return "predecessor-cycle";
    case FaultKind::Detached: return "detached";
    case FaultKind::UnreachableNode: return "unreachable-node";
    case FaultKind::MissingNode: return "missing-node";
    case FaultKind::WrongValue: return "wrong-value";
    case FaultKind::NotOptimal: return "not-optimal";
    case FaultKind::ImprovingCycle: return "improving-cycle";
    case FaultKind::MissingFalse: return "missing-false";
    case FaultKind::NeedlessFalse: return "needless-false";
    case FaultKind::NotACycle: return "not-a-cycle";
    case FaultKind::CycleUnreachable: return "cycle-unreachable";
    case FaultKind::CycleNotImproving: return "cycle-not-improving";
  }
  return "unknown";
}

RouteCheck checkRoutes(const RouteCheckInput& in) {
  FaultList faults;
  CancelPoint cancel(in.cancel);
  RouteIn route = readRoute(in.route);

  Network net;
  std::string refusal;
  try {
    const Condition condition = parseCondition(in.condition);
    net.nodeCount = condition.nodeCount;
    net.problem = condition.problem;
    net.links =
        parseGraph(in.graph, in.graphName, condition.nodeCount, condition.problem.op).records();
    if (auto fault =
            linkCountFault(static_cast<std::int64_t>(net.links.size()), condition.nodeCount))
      throw InputError(in.graphName, 0,
                       *fault + "; the node count is that of " + std::string(kConditionFile));
  } catch (const InputError& e) {
    refusal = e.what();
  }
  const bool saysError = route.verdict == kErrorVerdict;
  if (!refusal.empty()) {
    if (!saysError)
      faults.add(FaultKind::RefusedInput, 0, 0,
                 "the solvers refuse this input (" + refusal + "), so the answer is \"" +
                     std::string(kErrorVerdict) + "\"");
    return finish(faults, "\"" + std::string(kErrorVerdict) + "\": " + refusal);
  }
  if (saysError) {
    faults.add(FaultKind::ErrorForValidInput, 0, 1,
               "the input is valid (" + std::to_string(net.nodeCount) + " nodes, " +
                   std::to_string(net.links.size()) + " links), yet route.dat says \"" +
                   std::string(kErrorVerdict) + "\"");
    return finish(faults, {});
  }

  buildNetwork(net, in.graph, cancel);
  std::vector<std::uint8_t> usable;
  findArcs(net, route.lines, usable, faults, cancel);
  Context context{net, route.lines, usable, faults, cancel};
  const bool saysFalse = route.verdict == kFalseVerdict;
  std::string answer;
  if (saysFalse && claimsCycle(route.lines, usable, net.nodeCount)) {
    Tree none;
    auto engine = makeEngine(net, none);
    answer = checkCycle(context, *engine);
  } else {
    answer = checkTree(context, saysFalse);
  }
  return finish(faults, answer);
}

RouteCheck checkRouteFiles(const std::filesystem::path& dir, const std::string& graphFile,
                           const std::atomic<bool>* cancel) {
  const std::string route = readTextFile(dir / kRouteFile, kRouteFile);
  std::string condition, graph, unreadable;
  try {
    condition = readTextFile(dir / kConditionFile, kConditionFile);
    graph = readTextFile(dir / graphFile, graphFile);
  } catch (const InputError& e) {
    unreadable = e.what();
  }
  if (!unreadable.empty()) {
    if (readRoute(route).verdict != kErrorVerdict)
      throw InputError(kRouteFile, 0, "cannot be checked: " + unreadable);
    FaultList none;
    return finish(none, "\"" + std::string(kErrorVerdict) + "\": " + unreadable);
  }
  return checkRoutes({condition, graph, graphFile, route, cancel});
}

}  // namespace kestrane::solver
