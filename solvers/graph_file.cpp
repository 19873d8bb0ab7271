#include "graph_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "decimal.h"
#include "formats/fixed_columns.h"
#include "input_error.h"

namespace kestrane::solver {

namespace {

int readNode(std::string_view line, formats::Column column, const char* which,
             const std::string& file, int lineNumber, int nodeCount) {
  const std::string_view text = formats::Field(line, column);
  const int node = formats::AtoI(text);
  if (node >= 1 && node <= nodeCount) return node;
  const std::string where = " (node " + std::string(which) + ", columns " +
                            std::to_string(column.start) + "-" + std::to_string(column.last()) +
                            ")";
  if (node < 1)
    throw InputError(file, lineNumber,
                     quotedField(text) + " is not a node number of at least 1" + where);
  throw InputError(file, lineNumber,
                   "node " + std::to_string(node) + where + " is above the node count " +
                       std::to_string(nodeCount) + " of condition.dat");
}

// Finds a link given twice in O(N + L): links bucketed by their lower end, each bucket stamping
// the higher ends it has seen.
void rejectRepeatedLinks(const std::vector<Link>& links, const std::string& file, int nodeCount) {
  const std::size_t n = static_cast<std::size_t>(nodeCount);
  auto low = [&](std::size_t i) {
    return static_cast<std::size_t>(std::min(links[i].a, links[i].b));
  };
  auto high = [&](std::size_t i) {
    return static_cast<std::size_t>(std::max(links[i].a, links[i].b));
  };

  std::vector<std::size_t> first(n + 2, 0);
  for (std::size_t i = 0; i < links.size(); ++i) ++first[low(i) + 1];
  for (std::size_t k = 1; k < first.size(); ++k) first[k] += first[k - 1];
  std::vector<std::size_t> order(links.size());
  std::vector<std::size_t> fill(first.begin(), first.end() - 1);
  for (std::size_t i = 0; i < links.size(); ++i) order[fill[low(i)]++] = i;

  std::vector<std::size_t> stamp(n + 1, 0);   // the bucket that last saw this higher end
  std::vector<std::size_t> seenAt(n + 1, 0);  // and the link it saw there
  for (std::size_t bucket = 1; bucket <= n; ++bucket) {
    for (std::size_t k = first[bucket]; k < first[bucket + 1]; ++k) {
      const std::size_t i = order[k];
      if (stamp[high(i)] == bucket) {
        const Link& l = links[i];
        throw InputError(file, l.line,
                         "the link between nodes " + std::to_string(l.a) + " and " +
                             std::to_string(l.b) + " is already given on line " +
                             std::to_string(links[seenAt[high(i)]].line));
      }
      stamp[high(i)] = bucket;
      seenAt[high(i)] = i;
    }
  }
}

int digitCount(std::int64_t n) {
  int count = 1;
  for (n = n < 0 ? -n : n; n >= 10; n /= 10) ++count;
  return count;
}

// Why a link value cannot be taken, if it cannot: path values are decided exactly, so a value must
// be a decimal the solver can compute with exactly.
std::optional<std::string> valueFault(const DecimalValue& v, Operator op) {
  if (!std::isfinite(v.value)) return "is not a finite number";
  if (!v.exact) return "is not a decimal number of at most 18 significant digits";
  const ShortDecimal& d = *v.exact;
  if (isAdditive(op)) {
    if (decimalsOf(d) > kMaxSumDecimals)
      return "has more than " + std::to_string(kMaxSumDecimals) +
             " decimals; path values are sums kept exactly to that many";
    if (d.mantissa != 0 && digitCount(d.mantissa) + d.exponent > kMaxSumDigits)
      return "is not below 10^" + std::to_string(kMaxSumDigits) +
             " in size; path values are sums kept exactly below that";
    return std::nullopt;
  }
  if (op == Operator::Divide && !(v.value > 0.0))
    return "is not above 0, as a loss degree must be (a path's value is divided by it)";
  if (v.value < 0.0) return "is below 0, as no reliability can be";
  if (d.mantissa != 0 && (v.value == 0.0 || !std::isnormal(v.value)))
    return "is beyond the range of a double";
  return std::nullopt;
}

}  // namespace

std::vector<Link> parseGraph(std::string_view text, const std::string& fileName, int nodeCount,
                             Operator op) {
  std::vector<Link> links;
  links.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  int lineNumber = 0;
  formats::LineReader reader(text);
  for (formats::TextLine tl; reader.Next(tl);) {
    ++lineNumber;
    const std::string_view line = tl.text;
    if (formats::IsBlank(line)) continue;
    Link l;
    l.line = lineNumber;
    l.a = readNode(line, formats::kLinkFirstNode, "A", fileName, lineNumber, nodeCount);
    l.b = readNode(line, formats::kLinkSecondNode, "B", fileName, lineNumber, nodeCount);
    if (l.a == l.b)
      throw InputError(fileName, lineNumber,
                       "node " + std::to_string(l.a) + " is linked to itself");
    const std::string_view valueText = formats::Field(line, formats::kLinkValueStart);
    const DecimalValue v = parseDecimal(valueText);
    if (const auto fault = valueFault(v, op))
      throw InputError(fileName, lineNumber,
                       "the value " + quotedField(valueText) + " from column 15 " + *fault);
    l.value = v.value;
    l.milli = v.milli;
    l.exact = v.exact;
    links.push_back(l);
  }
  rejectRepeatedLinks(links, fileName, nodeCount);
  return links;
}

}  // namespace kestrane::solver
