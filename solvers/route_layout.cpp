// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/route_layout.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "formats/fixed_columns.h"
#include "solvers/decimal.h"
#include "solvers/input_error.h"
#include "solvers/route_file.h"

namespace kestrane::solver {

namespace {

constexpr std::int32_t kSource = 1;

// The bytes of a usual route line: 15 of columns, a value of up to 11, the line end.
constexpr std::size_t kTypicalLine = 28;

void startText(RouteResult& result, std::size_t lines) {
  result.text.reserve(lines * kTypicalLine + 8);
  if (result.verdict != Verdict::Solved) {
    result.text += kFalseVerdict;
    result.text += "\r\n";
  }
  result.lineCount = lines;
}

// The digits of magnitude × 10^-decimals rounded to thousandths, ending at `end`. Instantiated for
// 64 bits too: nearly every sum fits there, and 128-bit division is a library call per digit.
template <class Unsigned>
char* putMilli(char* end, Unsigned magnitude, int decimals) {
  if (decimals > 3) {
    Unsigned divisor = 1;
    for (int k = 3; k < decimals; ++k) divisor *= 10;
    magnitude = magnitude / divisor + (magnitude % divisor >= divisor - divisor / 2 ? 1 : 0);
  }
  // The thousandths, the point, then the whole units (at least a 0).
  char* p = end - 4;
  const auto milli = static_cast<unsigned>(magnitude % 1000);
  p[0] = '.';
  p[1] = static_cast<char>('0' + milli / 100);
  p[2] = static_cast<char>('0' + milli / 10 % 10);
  p[3] = static_cast<char>('0' + milli % 10);
  Unsigned whole = magnitude / 1000;
  do {
    *--p = static_cast<char>('0' + static_cast<int>(whole % 10));
    whole /= 10;
  } while (whole != 0);
  return p;
}

// "%.3f" of units × 10^-decimals, rounded half away from zero, at the end of `digits`.
using UnitsDigits = char[48];
std::string_view unitsText(UnitsDigits& digits, Int128 units, int decimals) {
  const bool negative = units < 0;
  const auto magnitude = static_cast<unsigned __int128>(negative ? -units : units);
  char* end = digits + sizeof digits;
  char* p = magnitude <= UINT64_MAX && decimals <= 3 + 19
                ? putMilli(end, static_cast<std::uint64_t>(magnitude), decimals)
                : putMilli(end, magnitude, decimals);
  if (negative && std::string_view(p, static_cast<std::size_t>(end - p)) != "0.000") *--p = '-';
  return {p, static_cast<std::size_t>(end - p)};
}

void appendUnits(std::string& out, Int128 units, int decimals) {
  UnitsDigits digits;
  out += unitsText(digits, units, decimals);
}

void appendLinkValue(std::string& out, const LayoutInput& in, std::size_t link) {
  if (in.sums)
    appendUnits(out, in.sums->units(link), in.sums->decimals());
  else
    appendGeneral6(out, in.links.value(link));
}

// Nodes reached from node 1 (node 1 excepted), by hop depth and then by number.
std::vector<std::int32_t> treeOrder(const std::vector<std::int32_t>& pred) {
  const std::size_t size = pred.size();
  constexpr std::int32_t kClimbing = -2;  // on the walk now under way
  // -1 means not yet known, and it stays for nodes that are not reached.
  std::vector<std::int32_t> depth(size, -1);
  depth[kSource] = 0;
  std::vector<std::int32_t> climb;
  std::int32_t deepest = 0;
  for (std::size_t v = 1; v < size; ++v) {
    if (pred[v] == 0 || depth[v] >= 0) continue;
    std::int32_t u = static_cast<std::int32_t>(v);
    // Climbs to the nearest node of known depth, then hands depths back down the climb. If 3
    // follows 5 and 5 follows 1, the climb holds 3, 5; node 5 gets depth 1 and node 3 gets depth
    // 2. Later walks stop at these, which keeps the total work linear.
    while (depth[static_cast<std::size_t>(u)] < 0) {
      // Node 0 keeps depth -1, so a chain that ends at an unreached node arrives here instead of
      // leaving the loop.
      if (u == 0)
        throw InternalError("the predecessor links of node " + std::to_string(v) +
                            " do not lead to node 1");
      if (depth[static_cast<std::size_t>(u)] == kClimbing)
        throw InternalError("the predecessor links hold a cycle through node " + std::to_string(u) +
                            " that is no improving cycle");
      depth[static_cast<std::size_t>(u)] = kClimbing;
      climb.push_back(u);
      u = pred[static_cast<std::size_t>(u)];
    }
    for (std::int32_t d = depth[static_cast<std::size_t>(u)]; !climb.empty(); climb.pop_back())
      depth[static_cast<std::size_t>(climb.back())] = ++d;
    deepest = std::max(deepest, depth[v]);
  }
  std::vector<std::int32_t> start(static_cast<std::size_t>(deepest) + 2, 0);
  for (std::size_t v = 1; v < size; ++v)
    if (depth[v] > 0) ++start[static_cast<std::size_t>(depth[v])];
  // Running totals make start[d - 1] the first slot for depth d. Two nodes at depth 1 and one at
  // depth 2 turn 0, 2, 1, 0 into 0, 2, 3, 3, so depth 2 begins at slot 2. Filling by ascending v
  // then keeps numbers in order within a depth.
  for (std::size_t d = 1; d < start.size(); ++d) start[d] += start[d - 1];
  std::vector<std::int32_t> order(static_cast<std::size_t>(start.back()));
  for (std::size_t v = 1; v < size; ++v)
    if (depth[v] > 0)
      order[static_cast<std::size_t>(start[static_cast<std::size_t>(depth[v]) - 1]++)] =
          static_cast<std::int32_t>(v);
  return order;
}

// A path value under × or ÷ as m · 2^e, m in [0.5, 1) or 0: each node's from its parent's in one
// step, exactly as a double would give it while in range (scaling by a power of 2 is exact), and
// without leaving the range on long chains of products. Relative to the exact value, the error
// after k links is at most about k · 2^-52 (each link's decimal read as a double, each step
// rounded once), within the bound the checker allows: (k + 1) · 2^-50.
// frexp and ldexp by the bits of a double where they are exact (a normal value, a normal
// result), which the library's calls are not made for: they are a tenth of the tree's time.
constexpr int kExponentBias = 1022;  // of a mantissa in [0.5, 1)
double splitBinary(double value, int* shift) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const auto biased = static_cast<int>(bits >> 52 & 0x7ff);
  if (biased == 0 || biased == 0x7ff) return std::frexp(value, shift);
  *shift = biased - kExponentBias;
  return std::bit_cast<double>((bits & ~(std::uint64_t{0x7ff} << 52)) | std::uint64_t{kExponentBias}
                                                                            << 52);
}
double joinBinary(double mantissa, int shift) {
  const auto bits = std::bit_cast<std::uint64_t>(mantissa);
  const int biased = static_cast<int>(bits >> 52 & 0x7ff) + shift;
  if ((bits >> 52 & 0x7ff) == 0 || biased <= 0 || biased >= 0x7ff)
    return std::ldexp(mantissa, shift);
  return std::bit_cast<double>((bits & ~(std::uint64_t{0x7ff} << 52)) |
                               static_cast<std::uint64_t>(biased) << 52);
}

struct ScaledValue {
  double mantissa = 0.5;
  std::int64_t exponent = 1;  // the identity, 1

  ScaledValue step(double w, bool divide) const {
    if (mantissa == 0.0 || w == 0.0) return {0.0, 0};  // 0 absorbs
    int shift = 0;
    const double m = splitBinary(divide ? mantissa / w : mantissa * w, &shift);
    return {m, exponent + shift};
  }
  void append(std::string& out) const {
    if (mantissa == 0.0) {
      appendGeneral6(out, 0.0);
    } else if (exponent >= std::numeric_limits<double>::min_exponent &&
               exponent <= std::numeric_limits<double>::max_exponent) {
      appendGeneral6(out, joinBinary(mantissa, static_cast<int>(exponent)));
    } else {
      // log10 2 to the precision of a long double.
      constexpr long double kLog10Of2 = 0.301029995663981195213738894724493027L;
      appendGeneral6FromLog10(out, std::log10(static_cast<long double>(mantissa)) +
                                       static_cast<long double>(exponent) * kLog10Of2);
    }
  }
};

// The tree's lines, in `order`, each node's value worked out from its predecessor's.
void writeTreeLines(std::string& out, const LayoutInput& in, const std::vector<std::int32_t>& pred,
                    const std::vector<std::int32_t>& predLink,
                    const std::vector<std::int32_t>& order) {
  const std::size_t size = pred.size();
  const bool minus = in.algebra.op() == Operator::Minus;
  const bool divide = in.algebra.op() == Operator::Divide;
  std::vector<Int128> units(in.sums ? size : 0, 0);
  std::vector<ScaledValue> value(in.sums ? 0 : size);
  std::string text;
  UnitsDigits digits;
  formats::LinkLineWriter lines(out, order.size() * kTypicalLine);
  for (const std::int32_t node : order) {
    const auto v = static_cast<std::size_t>(node);
    const auto u = static_cast<std::size_t>(pred[v]);
    if (predLink[v] < 0)
      throw InternalError("node " + std::to_string(node) + " has no arc from its predecessor " +
                          std::to_string(pred[v]));
    const auto linkIndex = static_cast<std::size_t>(predLink[v]);
    if (in.sums) {
      const Int128 w = in.sums->units(linkIndex);
      units[v] = units[u] + (minus ? -w : w);
      lines.Add(node, pred[v], unitsText(digits, units[v], in.sums->decimals()));
    } else {
      value[v] = value[u].step(in.links.value(linkIndex), divide);
      text.clear();
      value[v].append(text);
      lines.Add(node, pred[v], text);
    }
  }
}

}  // namespace

ExactSums::ExactSums(const LinkTable& links) : m_links(links) {
  // One pass: the most decimals, and the largest mantissa of each exponent, of which the largest
  // units follow once the scale is known.
  std::array<std::uint64_t, kScales.size()> largestAt{};
  for (std::size_t i = 0; i < links.size(); ++i) {
    const ShortDecimal d = links.exact(i);
    // Zero has no size at any scale, so its exponent must not raise the number of decimals.
    if (d.mantissa == 0) continue;
    const int at = d.exponent + kMaxSumDecimals;
    if (at < 0 || at >= static_cast<int>(largestAt.size())) outOfBounds();
    // Negating in unsigned arithmetic is defined even for the lowest signed value.
    const std::uint64_t size = d.mantissa < 0 ? 0 - static_cast<std::uint64_t>(d.mantissa)
                                              : static_cast<std::uint64_t>(d.mantissa);
    std::uint64_t& largest = largestAt[static_cast<std::size_t>(at)];
    largest = std::max(largest, size);
    m_decimals = std::max(m_decimals, decimalsOf(d));
  }
  for (std::size_t at = 0; at < largestAt.size(); ++at) {
    if (largestAt[at] == 0) continue;
    // Gives back exponent + m_decimals: with 3 decimals, mantissa 15 and exponent -1 scale by 10^2
    // to 1500 units. A negative scale would wrap to a huge index, so the one comparison below
    // catches both ends.
    const auto scale =
        static_cast<std::size_t>(static_cast<int>(at) - kMaxSumDecimals + m_decimals);
    if (scale >= kScales.size()) outOfBounds();
    m_largest = std::max(m_largest, Int128{largestAt[at]} * kScales[scale]);
  }
}

void ExactSums::outOfBounds() {
  throw InternalError("a link value outside the bounds of exact sums");
}

RouteResult layOutTree(const LayoutInput& in, const std::vector<std::int32_t>& pred) {
  const std::size_t size = pred.size();
  std::vector<std::int32_t> predLink(size, -1);
  const ArcModel& m = in.model;
  // About half the arcs are tree arcs, so a branch on it would be mispredicted half the time: an
  // arc that is none writes to the slot of node 0 instead, which names no node. The arc is kept,
  // and its link read once a node (a compact link costs a search).
  for (std::size_t u = 1; u < size; ++u)
    for (auto a = static_cast<std::size_t>(m.first[u]);
         a < static_cast<std::size_t>(m.first[u + 1]); ++a) {
      const auto v = static_cast<std::size_t>(m.target[a]);
      predLink[pred[v] == static_cast<std::int32_t>(u) ? v : 0] = static_cast<std::int32_t>(a);
    }
  predLink[0] = -1;
  for (std::size_t v = 1; v < size; ++v)
    if (predLink[v] >= 0) predLink[v] = m.link[static_cast<std::size_t>(predLink[v])];

  RouteResult result;
  result.exactKeys = in.sums != nullptr;
  for (std::size_t v = 2; v < size; ++v)
    if (pred[v] == 0) result.verdict = Verdict::Unreachable;
  const std::vector<std::int32_t> order = treeOrder(pred);
  startText(result, order.size());

  writeTreeLines(result.text, in, pred, predLink, order);
  return result;
}

RouteResult layOutCycle(const LayoutInput& in, const std::vector<std::int32_t>& cycle) {
  std::int32_t highest = 0;
  for (const std::int32_t v : cycle) highest = std::max(highest, v);
  std::vector<std::int32_t> next(static_cast<std::size_t>(highest) + 1, 0);
  // The remainder closes the ring: for 4, 7, 9 the successors are 7, 9 and back to 4.
  for (std::size_t i = 0; i < cycle.size(); ++i)
    next[static_cast<std::size_t>(cycle[i])] = cycle[(i + 1) % cycle.size()];

  RouteResult result;
  result.verdict = Verdict::ImprovingCycle;
  result.exactKeys = in.sums != nullptr;
  startText(result, cycle.size());
  const ArcModel& m = in.model;
  std::string text;
  for (const std::int32_t u : cycle) {
    const std::int32_t v = next[static_cast<std::size_t>(u)];
    for (auto a = static_cast<std::size_t>(m.first[static_cast<std::size_t>(u)]);
         a < static_cast<std::size_t>(m.first[static_cast<std::size_t>(u) + 1]); ++a)
      if (m.target[a] == v) {
        // The first matching arc writes the line and ends the scan, so the output keeps to one
        // line per node of the cycle.
        text.clear();
        appendLinkValue(text, in, static_cast<std::size_t>(m.link[a]));
        formats::AppendLinkLine(result.text, v, u, text);
        break;
      }
  }
  return result;
}

}  // namespace kestrane::solver
