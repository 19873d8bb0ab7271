// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/trace_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "solvers/bellman_ford.h"

namespace kestrane::solver {

namespace {

constexpr std::string_view kTrue = "true", kFalse = "false";

}  // namespace

void appendTraceSum(std::string& out, Int128 cost, int decimals, bool maximises) {
  const Int128 value = maximises ? -cost : cost;
  auto magnitude = static_cast<unsigned __int128>(value < 0 ? -value : value);
  char digits[64];
  char* const end = digits + sizeof digits;
  char* p = end;
  for (int k = 0; k <= decimals || magnitude != 0; ++k) {
    if (k == decimals && decimals > 0) *--p = '.';
    *--p = static_cast<char>('0' + static_cast<int>(magnitude % 10));
    magnitude /= 10;
  }
  if (value < 0) out += '-';
  out.append(p, end);
}

void appendTraceProduct(std::string& out, double cost, bool maximises) {
  if (std::fabs(cost) >= kZeroPathCost / 2) {
    out += '0';
    return;
  }
  const double lnValue = maximises ? -cost : cost;
  char buf[64];
  if (std::fabs(lnValue) < 700.0) {  // within the range of a double
    const auto end =
        std::to_chars(buf, buf + sizeof buf, std::exp(lnValue), std::chars_format::general, 17).ptr;
    out.append(buf, end);
    return;
  }
  // Beyond it, from the logarithm: mantissa × 10^exponent.
  const long double log10Value = static_cast<long double>(lnValue) / std::log(10.0L);
  long double exponent = std::floor(log10Value);
  long double mantissa = std::pow(10.0L, log10Value - exponent);
  if (mantissa >= 10.0L) {
    mantissa /= 10.0L;
    exponent += 1.0L;
  }
  const int n =
      std::snprintf(buf, sizeof buf, "%.16Lfe%+lld", mantissa, static_cast<long long>(exponent));
  out.append(buf, static_cast<std::size_t>(n));
}

TraceWriter::TraceWriter(std::string_view solver, std::optional<Problem> problem, int nodeCount)
    : m_solver(solver),
      m_problem(problem),
      m_nodeCount(nodeCount),
      m_maximises(problem && problem->objective == Objective::Maximise) {}

void TraceWriter::begin(std::string_view algorithm, int decimals, std::string_view extra) {
  m_decimals = decimals;
  m_text.clear();
  m_text += "{\"trace\":";
  appendInt(kTraceFormat);
  m_text += ",\"solver\":\"";
  m_text += m_solver;
  const auto code = [&](const char* name, std::optional<int> value) {
    m_text += ",\"";
    m_text += name;
    m_text += "\":";
    if (value)
      appendInt(*value);
    else
      m_text += "null";
  };
  m_text += '"';
  code("operator", m_problem ? std::optional<int>(static_cast<int>(m_problem->op)) : std::nullopt);
  code("range", m_problem ? std::optional<int>(static_cast<int>(m_problem->range)) : std::nullopt);
  code("objective",
       m_problem ? std::optional<int>(static_cast<int>(m_problem->objective)) : std::nullopt);
  code("nodes", m_nodeCount > 0 ? std::optional<int>(m_nodeCount) : std::nullopt);
  m_text += ",\"algorithm\":\"";
  m_text += algorithm;
  m_text += '"';
  m_text += extra;
  m_text += "}\n";
}

void TraceWriter::appendInt(std::int64_t value) {
  char buf[24];
  m_text.append(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}

void TraceWriter::appendValue(Int128 cost) {
  m_text += '"';
  appendTraceSum(m_text, cost, m_decimals, m_maximises);
  m_text += '"';
}

void TraceWriter::appendValue(double cost) {
  m_text += '"';
  appendTraceProduct(m_text, cost, m_maximises);
  m_text += '"';
}

void TraceWriter::appendNodes(std::span<const std::int32_t> nodes) {
  m_text += '[';
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (i > 0) m_text += ',';
    appendInt(nodes[i]);
  }
  m_text += ']';
}

template <class Cost>
void TraceWriter::appendSettle(std::int32_t node, Cost cost, std::int32_t parent) {
  m_text += "{\"e\":\"settle\",\"node\":";
  appendInt(node);
  m_text += ",\"value\":";
  appendValue(cost);
  m_text += ",\"parent\":";
  appendInt(parent);
  m_text += "}\n";
}

template <class Cost>
void TraceWriter::appendRelax(std::int32_t from, std::int32_t to, Cost cost, bool better) {
  m_text += "{\"e\":\"relax\",\"from\":";
  appendInt(from);
  m_text += ",\"to\":";
  appendInt(to);
  m_text += ",\"value\":";
  appendValue(cost);
  m_text += ",\"better\":";
  m_text += better ? kTrue : kFalse;
  m_text += "}\n";
}

template <class Cost>
void TraceWriter::appendCycle(std::span<const std::int32_t> nodes, Cost cost) {
  m_text += "{\"e\":\"cycle\",\"nodes\":";
  appendNodes(nodes);
  m_text += ",\"value\":";
  appendValue(cost);
  m_text += "}\n";
}

void TraceWriter::settle(std::int32_t node, std::int64_t cost, std::int32_t parent) {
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
  m_text += "{\"e\":\"round\",\"k\":";
  appendInt(k);
  m_text += "}\n";
}

void TraceWriter::unreachable(std::span<const std::int32_t> nodes) {
  m_text += "{\"e\":\"unreachable\",\"nodes\":";
  appendNodes(nodes);
  m_text += "}\n";
}

void TraceWriter::done(std::string_view verdict, std::string_view reason) {
  m_text += "{\"e\":\"done\",\"verdict\":\"";
  m_text += verdict;
  m_text += "\",\"reason\":\"";
  m_text += reason;
  m_text += "\"}\n";
}

void TraceWriter::event(std::string_view name, std::string_view fields) {
  m_text += "{\"e\":\"";
  m_text += name;
  m_text += '"';
  m_text += fields;
  m_text += "}\n";
}

}  // namespace kestrane::solver
