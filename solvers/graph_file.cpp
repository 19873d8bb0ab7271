// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/graph_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

#include "formats/fixed_columns.h"
#include "solvers/decimal.h"
#include "solvers/input_error.h"
#include "solvers/link_line.h"
#include "solvers/text_file.h"

namespace kestrane::solver {

namespace {

// atoi of a node's field, the common shape (blanks, then digits) read in place. A field has at
// most 7 characters, so no value saturates.
int nodeOf(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  if (i == field.size() || field[i] < '0' || field[i] > '9') return formats::AtoI(field);
  int node = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
    node = node * 10 + (field[i] - '0');
  return node;
}

int readNode(std::string_view line, formats::Column column, const char* which,
             const std::string& file, int lineNumber, int nodeCount) {
  const std::string_view text = formats::Field(line, column);
  const int node = nodeOf(text);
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

// Finds a link given twice in O(N + L): the higher ends of the links bucketed by their lower end,
// each bucket stamping the higher ends it has seen. The first link found again is the first in
// its bucket, by the order of the links, whose higher end the bucket saw before. `first` comes
// with the count of the links of each lower end v at first[v + 1] (counted as they were read).
void rejectRepeatedLinks(const LinkTable& links, const std::string& file, int nodeCount,
                         std::vector<std::size_t> first) {
  const std::size_t n = static_cast<std::size_t>(nodeCount);
  auto low = [&](std::size_t i) {
    return static_cast<std::size_t>(std::min(links.a(i), links.b(i)));
  };
  auto high = [&](std::size_t i) { return std::max(links.a(i), links.b(i)); };

  for (std::size_t k = 1; k < first.size(); ++k) first[k] += first[k - 1];
  std::vector<std::uint16_t> highs(links.size());  // the table's nodes are below 65536
  {
    std::vector<std::size_t> fill(first.begin(), first.end() - 1);
    for (std::size_t i = 0; i < links.size(); ++i)
      highs[fill[low(i)]++] = static_cast<std::uint16_t>(high(i));
  }
  std::vector<std::int32_t> stamp(n + 1, 0);  // the bucket that last saw this higher end
  for (std::size_t bucket = 1; bucket <= n; ++bucket) {
    const auto mark = static_cast<std::int32_t>(bucket);
    for (std::size_t k = first[bucket]; k < first[bucket + 1]; ++k) {
      const auto h = static_cast<std::size_t>(highs[k]);
      if (stamp[h] != mark) {
        stamp[h] = mark;
        continue;
      }
      // Found: the two links of this pair, in the order of the file.
      std::size_t earlier = links.size();
      for (std::size_t i = 0; i < links.size(); ++i) {
        if (low(i) != bucket || static_cast<std::size_t>(high(i)) != h) continue;
        if (earlier == links.size()) {
          earlier = i;
          continue;
        }
        throw InputError(file, links.line(i),
                         "the link between nodes " + std::to_string(links.a(i)) + " and " +
                             std::to_string(links.b(i)) + " is already given on line " +
                             std::to_string(links.line(earlier)));
      }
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
  // A value too small for a double reads as 0 (1e-999): that, not its sign, is what is wrong.
  if (d.mantissa != 0 && (v.value == 0.0 || !std::isnormal(v.value)))
    return "is beyond the range of a double";
  if (op == Operator::Divide && !(v.value > 0.0))
    return "is not above 0, as a loss degree must be (a path's value is divided by it)";
  if (v.value < 0.0) return "is below 0, as no reliability can be";
  return std::nullopt;
}

// Whether valueFault finds nothing in a value without a sign and of at most 18 digits, which is
// never below 0, infinite or beyond the range of a double.
bool plainValueFits(const ShortDecimal& d, Operator op) {
  if (isAdditive(op)) {
    if (decimalsOf(d) > kMaxSumDecimals) return false;
    // Below 10^kMaxSumDigits: mantissa < 10^(kMaxSumDigits - exponent).
    constexpr auto kPowers = [] {
      std::array<std::int64_t, 19> p{1};
      for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 10;
      return p;
    }();
    const int room = kMaxSumDigits - d.exponent;
    if (d.mantissa == 0 || room >= static_cast<int>(kPowers.size())) return true;
    return room > 0 && d.mantissa < kPowers[static_cast<std::size_t>(room)];
  }
  return op != Operator::Divide || d.mantissa != 0;
}

// Reads the links line by line, the lines of a text or of a file's blocks alike.
class GraphReader {
 public:
  GraphReader(const std::string& fileName, int nodeCount, Operator op)
      : m_file(fileName),
        m_nodeCount(nodeCount),
        m_op(op),
        m_lowCount(static_cast<std::size_t>(nodeCount) + 2, 0) {}

  // Room for the links of a text of `bytes` bytes; a link line takes at least 8 of them, but
  // only what is filled is ever touched.
  void expectBytes(std::uintmax_t bytes) {
    constexpr std::uintmax_t kMostReserved = std::uintmax_t{1} << 26;  // more links grow the table
    m_links.reserve(static_cast<std::size_t>(std::min(bytes / 8 + 1, kMostReserved)));
  }

  // Lines split as formats::LineReader splits them: at LF, one CR before it dropped.
  void readLines(std::string_view text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    PlainLinkLine plain;
    while (p < end) {
      if (const char* next = readPlainLinkLine(p, end, plain); next && takePlain(plain)) {
        p = next;
        continue;
      }
      const auto* lf =
          static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
      const char* const lineEnd = lf ? lf : end;
      const char* const textEnd = lf && lf > p && lf[-1] == '\r' ? lf - 1 : lineEnd;
      readLine(std::string_view(p, static_cast<std::size_t>(textEnd - p)));
      p = lf ? lf + 1 : end;
    }
  }

  LinkTable finish() {
    rejectRepeatedLinks(m_links, m_file, m_nodeCount, std::move(m_lowCount));
    return std::move(m_links);
  }

 private:
  // A line of the common shape whose nodes and value need no words: taken as readLine would take
  // it. Anything readLine would refuse is left to it.
  bool takePlain(const PlainLinkLine& l) {
    if (l.a < 1 || l.a > m_nodeCount || l.b < 1 || l.b > m_nodeCount || l.a == l.b) return false;
    if (!plainValueFits(l.value, m_op)) return false;
    add(l.a, l.b, l.value, ++m_lineNumber, false);
    return true;
  }

  void readLine(std::string_view line) {
    ++m_lineNumber;
    if (formats::IsBlank(line)) return;
    const int a = readNode(line, formats::kLinkFirstNode, "A", m_file, m_lineNumber, m_nodeCount);
    const int b = readNode(line, formats::kLinkSecondNode, "B", m_file, m_lineNumber, m_nodeCount);
    if (a == b)
      throw InputError(m_file, m_lineNumber, "node " + std::to_string(a) + " is linked to itself");
    const std::string_view valueText = formats::Field(line, formats::kLinkValueStart);
    const DecimalValue v = parseDecimal(valueText);
    if (const auto fault = valueFault(v, m_op))
      throw InputError(m_file, m_lineNumber,
                       "the value " + quotedField(valueText) + " from column 15 " + *fault);
    add(a, b, *v.exact, m_lineNumber, v.exact->mantissa == 0 && std::signbit(v.value));
  }

  void add(int a, int b, const ShortDecimal& value, int line, bool negativeZero) {
    m_links.add(a, b, value, line, negativeZero);
    ++m_lowCount[static_cast<std::size_t>(std::min(a, b)) + 1];
  }

  const std::string& m_file;
  int m_nodeCount;
  Operator m_op;
  int m_lineNumber = 0;
  LinkTable m_links;
  std::vector<std::size_t> m_lowCount;  // at v + 1: how many links have v as their lower end
};

}  // namespace

LinkTable parseGraph(std::string_view text, const std::string& fileName, int nodeCount,
                     Operator op) {
  GraphReader reader(fileName, nodeCount, op);
  reader.expectBytes(text.size());
  reader.readLines(text);
  return reader.finish();
}

LinkTable readGraphFile(const std::filesystem::path& path, const std::string& displayName,
                        int nodeCount, Operator op) {
  GraphReader reader(displayName, nodeCount, op);
  readTextBlocks(
      path, displayName, [&](std::uintmax_t bytes) { reader.expectBytes(bytes); },
      [&](std::string_view block) { reader.readLines(block); });
  return reader.finish();
}

}  // namespace kestrane::solver
