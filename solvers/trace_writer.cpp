// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/trace_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "solvers/bellman_ford.h"
#include "solvers/huge_pages.h"

namespace kestrane::solver {

namespace {

// Events are written piece by piece into room made beforehand: a trace of a large search is
// millions of them, and the appends of a string would cost more than the search.
char* put(char* p, std::string_view text) {
  if (text.empty()) return p;  // an empty view may have no data to copy from
  std::memcpy(p, text.data(), text.size());
  return p + text.size();
}

// The longest 64-bit integer takes 20 characters with its sign, so to_chars cannot run out of the
// 24.
char* putInt(char* p, std::int64_t value) { return std::to_chars(p, p + 24, value).ptr; }

// Digits of a magnitude, `decimals` of them after the point, backwards from `end`.
template <class Magnitude>
char* digitsBackwards(char* end, Magnitude magnitude, int decimals) {
  char* p = end;
  // Running to k <= decimals even when the magnitude is used up pads with zeros and leaves a digit
  // before the point: 5 with 3 decimals becomes 0.005, and 0 with none becomes 0.
  for (int k = 0; k <= decimals || magnitude != 0; ++k) {
    if (k == decimals && decimals > 0) *--p = '.';
    *--p = static_cast<char>('0' + static_cast<int>(magnitude % 10));
    magnitude /= 10;
  }
  return p;
}

}  // namespace

// The kernels minimise, so a maximised sum is kept negated and is turned back here: cost -1500
// with 3 decimals is written 1.500.
char* putTraceSum(char* out, Int128 cost, int decimals, bool maximises) {
  const Int128 value = maximises ? -cost : cost;
  const auto magnitude = static_cast<unsigned __int128>(value < 0 ? -value : value);
  // A 128-bit magnitude has at most 39 digits, so with the point it fits easily at ordinary
  // scales.
  char digits[64];
  char* const end = digits + sizeof digits;
  // Most labels fit 64 bits, whose division is many times quicker.
  char* const p = magnitude <= UINT64_MAX
                      ? digitsBackwards(end, static_cast<std::uint64_t>(magnitude), decimals)
                      : digitsBackwards(end, magnitude, decimals);
  if (value < 0) *out++ = '-';
  return put(out, {p, static_cast<std::size_t>(end - p)});
}

char* putTraceProduct(char* out, double cost, bool maximises) {
  // Tested at half of kZeroPathCost, so that ordinary logarithms added along the path do not turn
  // a zero path back into a number.
  if (std::fabs(cost) >= kZeroPathCost / 2) {
    *out = '0';
    return out + 1;
  }
  // The cost is a sum of logarithms, negated when maximising, so the value is e to this power.
  const double lnValue = maximises ? -cost : cost;
  // e^700 is about 1e304 and e^-700 about 1e-304, both still normal doubles; the branch below
  // takes over before exp could overflow or lose digits.
  if (std::fabs(lnValue) < 700.0)  // within the range of a double
    return std::to_chars(out, out + 40, std::exp(lnValue), std::chars_format::general, 17).ptr;
  // Beyond it, from the logarithm: mantissa × 10^exponent.
  const long double log10Value = static_cast<long double>(lnValue) / std::log(10.0L);
  // Rounding down keeps the mantissa from 1 up to 10 for negative logarithms too: ln 1000 gives
  // 434.29, so 1.97e+434, and ln -1000 gives -434.29, so 5.08e-435.
  long double exponent = std::floor(log10Value);
  long double mantissa = std::pow(10.0L, log10Value - exponent);
  // Rounding in pow can bring the mantissa up to 10 itself, which would print two digits before
  // the point.
  if (mantissa >= 10.0L) {
    mantissa /= 10.0L;
    exponent += 1.0L;
  }
  // One digit before the point and 16 after it make the same 17 significant digits as the branch
  // above.
  const int n = std::snprintf(out, 40, "%.16Lfe%+lld", mantissa, static_cast<long long>(exponent));
  return out + n;
}

void appendTraceSum(std::string& out, Int128 cost, int decimals, bool maximises) {
  char buf[64];
  out.append(buf, putTraceSum(buf, cost, decimals, maximises));
}

void appendTraceProduct(std::string& out, double cost, bool maximises) {
  char buf[64];
  out.append(buf, putTraceProduct(buf, cost, maximises));
}

TraceWriter::TraceWriter(std::string_view solver, std::optional<Problem> problem, int nodeCount)
    : m_solver(solver),
      m_problem(problem),
      m_nodeCount(nodeCount),
      m_maximises(problem && problem->objective == Objective::Maximise) {}

// A relaxation takes 60 to 90 bytes. Most of a large trace's cost is the system's providing its
// fresh pages, so they are asked for once, as huge pages.
void TraceWriter::reserve(std::size_t events) { grow(events * 80); }

void TraceWriter::grow(std::size_t bytes) {
  // The buffer never shrinks, so a guess in reserve that is too low, or a second call, does no
  // harm.
  if (bytes <= m_buf.size()) return;
  std::vector<char> larger;
  resizeOnHugePages(larger, bytes);
  // memcpy may not be handed the null data of an empty buffer, even for no bytes.
  if (m_used != 0) std::memcpy(larger.data(), m_buf.data(), m_used);
  // The bytes now live elsewhere, so a pointer got from room before this no longer holds.
  m_buf.swap(larger);
}

char* TraceWriter::room(std::size_t bytes) {
  // Growing by half keeps the copying small over many events; m_used + bytes covers an empty
  // buffer or a single large piece.
  if (m_buf.size() - m_used < bytes)
    grow(std::max(m_buf.size() + m_buf.size() / 2, m_used + bytes));
  // Nothing counts as written until commit is given the end, and the pointer holds only until the
  // next call of room.
  return m_buf.data() + m_used;
}

void TraceWriter::append(std::string_view text) { commit(put(room(text.size()), text)); }

void TraceWriter::begin(std::string_view algorithm, int decimals, std::string_view extra) {
  m_decimals = decimals;
  // Drops the events of an earlier search but keeps the buffer, so room reserved before begin
  // remains.
  m_used = 0;
  append("{\"trace\":" + std::to_string(kTraceFormat) + ",\"solver\":\"");
  append(m_solver);
  append("\"");
  // A field without a value is written as null and not left out, so the header has the same fields
  // with or without a problem.
  const auto code = [&](const char* name, std::optional<int> value) {
    append(std::string(",\"") + name + "\":" + (value ? std::to_string(*value) : "null"));
  };
  code("operator", m_problem ? std::optional<int>(static_cast<int>(m_problem->op)) : std::nullopt);
  code("range", m_problem ? std::optional<int>(static_cast<int>(m_problem->range)) : std::nullopt);
  code("objective",
       m_problem ? std::optional<int>(static_cast<int>(m_problem->objective)) : std::nullopt);
  code("nodes", m_nodeCount > 0 ? std::optional<int>(m_nodeCount) : std::nullopt);
  append(",\"algorithm\":\"");
  append(algorithm);
  append("\"");
  append(extra);
  append("}\n");
}

// Uses the scale set by begin, which therefore has to come before the first event with a value.
// The value is quoted, since a JSON number is commonly read as a double and would lose digits.
char* TraceWriter::putValue(char* p, Int128 cost) const {
  *p++ = '"';
  p = putTraceSum(p, cost, m_decimals, m_maximises);
  *p++ = '"';
  return p;
}

char* TraceWriter::putValue(char* p, double cost) const {
  *p++ = '"';
  p = putTraceProduct(p, cost, m_maximises);
  *p++ = '"';
  return p;
}

void TraceWriter::appendNodes(std::span<const std::int32_t> nodes) {
  append("[");
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    // Asked for at each node, as the list has no bound; a comma and a 32-bit integer take at most
    // 12 bytes.
    char* p = room(16);
    if (i > 0) *p++ = ',';
    commit(putInt(p, nodes[i]));
  }
  append("]");
}

template <class Cost>
void TraceWriter::appendSettle(std::int32_t node, Cost cost, std::int32_t parent) {
  char* p = put(room(), "{\"e\":\"settle\",\"node\":");
  p = putInt(p, node);
  p = putValue(put(p, ",\"value\":"), cost);
  p = putInt(put(p, ",\"parent\":"), parent);
  commit(put(p, "}\n"));
}

template <class Cost>
void TraceWriter::appendRelax(std::int32_t from, std::int32_t to, Cost cost, bool better) {
  // One request covers the event: 52 bytes of fixed text, two integers of up to 11 and a quoted
  // value of up to 66 make 140, within the default room.
  char* p = put(room(), "{\"e\":\"relax\",\"from\":");
  p = putInt(p, from);
  p = putInt(put(p, ",\"to\":"), to);
  p = putValue(put(p, ",\"value\":"), cost);
  p = put(p, better ? ",\"better\":true}\n" : ",\"better\":false}\n");
  commit(p);
}

template <class Cost>
void TraceWriter::appendCycle(std::span<const std::int32_t> nodes, Cost cost) {
  append("{\"e\":\"cycle\",\"nodes\":");
  appendNodes(nodes);
  // room is called only after the node list, whose appends may have moved the buffer.
  char* p = putValue(put(room(), ",\"value\":"), cost);
  commit(put(p, "}\n"));
}

void TraceWriter::settle(std::int32_t node, std::int64_t cost, std::int32_t parent) {
  // Widened without loss, so that both integer costs share the exact decimal form and neither is
  // taken for a logarithm.
  appendSettle(node, Int128{cost}, parent);
}
void TraceWriter::settle(std::int32_t node, Int128 cost, std::int32_t parent) {
  appendSettle(node, cost, parent);
}
void TraceWriter::settle(std::int32_t node, double cost, std::int32_t parent) {
  appendSettle(node, cost, parent);
}
void TraceWriter::relax(std::int32_t from, std::int32_t to, std::int64_t cost, bool better) {
  appendRelax(from, to, Int128{cost}, better);
}
void TraceWriter::relax(std::int32_t from, std::int32_t to, Int128 cost, bool better) {
  appendRelax(from, to, cost, better);
}
void TraceWriter::relax(std::int32_t from, std::int32_t to, double cost, bool better) {
  appendRelax(from, to, cost, better);
}
void TraceWriter::cycle(std::span<const std::int32_t> nodes, Int128 cost) {
  appendCycle(nodes, cost);
}
void TraceWriter::cycle(std::span<const std::int32_t> nodes, double cost) {
  appendCycle(nodes, cost);
}

void TraceWriter::round(int k) {
  char* p = putInt(put(room(), "{\"e\":\"round\",\"k\":"), k);
  commit(put(p, "}\n"));
}

void TraceWriter::unreachable(std::span<const std::int32_t> nodes) {
  append("{\"e\":\"unreachable\",\"nodes\":");
  appendNodes(nodes);
  append("}\n");
}

// Both words are written without escaping, so they must hold no quotes or backslashes.
void TraceWriter::done(std::string_view verdict, std::string_view reason) {
  append("{\"e\":\"done\",\"verdict\":\"");
  append(verdict);
  append("\",\"reason\":\"");
  append(reason);
  append("\"}\n");
}

// The fields follow the name directly, so a text that is not empty has to start with its own
// comma.
void TraceWriter::event(std::string_view name, std::string_view fields) {
  append("{\"e\":\"");
  append(name);
  append("\"");
  append(fields);
  append("}\n");
}

}  // namespace kestrane::solver
