// SPDX-License-Identifier: GPL-3.0-or-later
// A search trace as JSON Lines, one event a line after a header (the format is described in
// solvers/README.md): built in memory and written whole, so that a reader never meets half a
// trace. Values are written in the path algebra's own terms, not as the kernels' costs: exact
// decimals for sums (every decimal of the finest value), 17 significant digits for products.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "solvers/labels.h"
#include "solvers/problem.h"

namespace kestrane::solver {

inline constexpr int kTraceFormat = 1;

class TraceWriter {
 public:
  // The problem is that of condition.dat, when it was read.
  TraceWriter(std::string_view solver, std::optional<Problem> problem, int nodeCount);

  // Starts the trace again, with its header: "label-setting", "label-correcting" or
  // "branch-walk". `decimals` is the scale of exact sums (costs are whole units of 10^-decimals),
  // 0 for products; `extra` is more of the header's fields, written as they are (",\"k\":1").
  void begin(std::string_view algorithm, int decimals, std::string_view extra = {});

  // A cost of the kernels, told as the value of its path.
  void settle(std::int32_t node, std::int64_t cost, std::int32_t parent);
  void settle(std::int32_t node, Int128 cost, std::int32_t parent);
  void settle(std::int32_t node, double cost, std::int32_t parent);
  void relax(std::int32_t from, std::int32_t to, std::int64_t cost, bool better);
  void relax(std::int32_t from, std::int32_t to, Int128 cost, bool better);
  void relax(std::int32_t from, std::int32_t to, double cost, bool better);
  void round(int k);
  void cycle(std::span<const std::int32_t> nodes, Int128 cost);
  void cycle(std::span<const std::int32_t> nodes, double cost);
  void unreachable(std::span<const std::int32_t> nodes);
  void done(std::string_view verdict, std::string_view reason);
  // Any other event, its fields written as they are after "e" (",\"from\":3").
  void event(std::string_view name, std::string_view fields);

  // `events` is a guess at how many there will be, to reserve their room at once.
  void reserve(std::size_t events);

  std::string_view text() const { return {m_buf.data(), m_used}; }

 private:
  // Room for `bytes` more; returns where they go. An event of fixed fields takes at most
  // kEventRoom bytes.
  static constexpr std::size_t kEventRoom = 192;
  char* room(std::size_t bytes = kEventRoom);
  void grow(std::size_t bytes);
  void commit(const char* end) { m_used = static_cast<std::size_t>(end - m_buf.data()); }
  void append(std::string_view text);
  char* putValue(char* p, Int128 cost) const;
  char* putValue(char* p, double cost) const;
  void appendNodes(std::span<const std::int32_t> nodes);
  template <class Cost>
  void appendSettle(std::int32_t node, Cost cost, std::int32_t parent);
  template <class Cost>
  void appendRelax(std::int32_t from, std::int32_t to, Cost cost, bool better);
  template <class Cost>
  void appendCycle(std::span<const std::int32_t> nodes, Cost cost);

  std::string m_solver;
  std::optional<Problem> m_problem;
  int m_nodeCount;
  bool m_maximises;
  int m_decimals = 0;
  std::vector<char> m_buf;  // the trace so far is its first m_used bytes
  std::size_t m_used = 0;
};

// The value of a path of cost `cost` under the algebra: sums of whole units of 10^-decimals,
// products from the sum of logarithms (a cost of ±kZeroPathCost or beyond half of it is a path of
// value 0). The put forms write at p (at most 64 bytes) and return the end.
char* putTraceSum(char* p, Int128 cost, int decimals, bool maximises);
char* putTraceProduct(char* p, double cost, bool maximises);
void appendTraceSum(std::string& out, Int128 cost, int decimals, bool maximises);
void appendTraceProduct(std::string& out, double cost, bool maximises);

}  // namespace kestrane::solver
