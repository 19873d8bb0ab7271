// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/condition_file.h"

#include "formats/fixed_columns.h"
#include "solvers/input_error.h"

namespace kestrane::solver {

namespace {

// A one-digit-style code is accepted from 1 up to `highest`; `name` serves only the error message.
struct CodeField {
  const char* name;
  formats::Column column;
  int highest;
};

// The bounds check here is what lets parseCondition cast the result straight to an enum, so
// `highest` must match the last enumerator.
int readCode(std::string_view line, const CodeField& f, int lineNumber) {
  const std::string_view text = formats::Field(line, f.column);
  const int code = formats::AtoI(text);
  if (code < 1 || code > f.highest)
    throw InputError(kConditionFile, lineNumber,
                     std::string("the ") + f.name + " code " + quotedField(text) + " in columns " +
                         std::to_string(f.column.start) + "-" + std::to_string(f.column.last()) +
                         " is not 1 to " + std::to_string(f.highest));
  return code;
}

}  // namespace

Condition parseCondition(std::string_view text) {
  const auto lines = formats::SplitLines(text);
  if (lines.empty())
    throw InputError(kConditionFile, 0,
                     "the file is empty; it should hold a line like \"0010 0015 1 1 2\"");
  Condition c;
  // Lines count from 1, so the number of lines is also the number of the last one, which is the
  // line read.
  c.line = static_cast<int>(lines.size());
  const std::string_view line = lines.back().text;

  const std::string_view nodes = formats::Field(line, formats::kConditionNodeCount);
  c.nodeCount = formats::AtoI(nodes);
  if (c.nodeCount < 1)
    throw InputError(
        kConditionFile, c.line,
        "the node count " + quotedField(nodes) + " in columns 0-3 is not a number of at least 1");
  // Stored without a check, unlike the node count: a caller that needs a possible count has to ask
  // linkCountFault.
  c.linkCount = formats::AtoI(formats::Field(line, formats::kConditionLinkCount));
  c.problem.op =
      static_cast<Operator>(readCode(line, {"operator", formats::kConditionOperator, 4}, c.line));
  c.problem.range =
      static_cast<Range>(readCode(line, {"range", formats::kConditionRange, 3}, c.line));
  c.problem.objective = static_cast<Objective>(
      readCode(line, {"objective", formats::kConditionObjective, 2}, c.line));
  return c;
}

// Tests the count alone, so a count that passes does not prove the network connected. For 4 nodes
// it accepts 3 to 6 links.
std::optional<std::string> linkCountFault(std::int64_t links, int nodes) {
  // Widened to 64 bits before n * (n - 1) is formed: 100000 nodes would already overflow a 32-bit
  // int.
  const std::int64_t n = nodes;
  if (links < n - 1)
    return std::to_string(links) + " links cannot connect " + std::to_string(n) + " nodes (" +
           std::to_string(n - 1) + " at least)";
  if (links > n * (n - 1) / 2)
    return std::to_string(links) + " links are more than " + std::to_string(n) +
           " nodes can have without " + "repeating a link (" + std::to_string(n * (n - 1) / 2) +
           " at most)";
  return std::nullopt;
}

}  // namespace kestrane::solver
