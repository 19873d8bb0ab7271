// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of the experiment's files, shared by the front end and the solvers: their names,
// the fixed columns of condition.dat and of the link lines (graph.dat, route.dat, path.dat),
// and the verdict lines a route file may open with.
#pragma once

#include <cstddef>
#include <string_view>

namespace formats {

inline constexpr const char* kConditionFile = "condition.dat";
inline constexpr const char* kGraphFile = "graph.dat";
inline constexpr const char* kRouteFile = "route.dat";
inline constexpr const char* kPathFile = "path.dat";

// A field of a line: `count` characters from column `start` (counted from 0).
struct Column {
  std::size_t start;
  std::size_t count;
  constexpr std::size_t last() const { return start + count - 1; }
};

// condition.dat: one line "NNNN LLLL o r j", node count, link count, then the operator, range
// and objective codes. The code fields take the blank before each digit (" 4").
inline constexpr Column kConditionNodeCount{0, 4};
inline constexpr Column kConditionLinkCount{5, 4};
inline constexpr Column kConditionOperator{9, 2};
inline constexpr Column kConditionRange{11, 2};
inline constexpr Column kConditionObjective{13, 2};

// A link line, written "%4d  %7d  %s\r\n": in graph.dat node A, node B and the link's value; in
// route.dat and path.dat the next hop, the node the line is about, and its value.
inline constexpr Column kLinkFirstNode{0, 4};
inline constexpr Column kLinkSecondNode{6, 7};
inline constexpr std::size_t kLinkValueStart = 15;

// The first line of a route file when the solver found no route tree.
inline constexpr std::string_view kNoSolutionVerdict = "False";
inline constexpr std::string_view kNodePathErrorVerdict = "node & path error";

}  // namespace formats
