// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/trace_check.h"

#include "solvers/condition_file.h"
#include "solvers/graph_file.h"
#include "solvers/input_error.h"
#include "solvers/path_algebra.h"
#include "solvers/trace_replay.h"
#include "solvers/trace_writer.h"

namespace kestrane::solver {

namespace trace_check {

// Judges a trace by replaying it against labels built from the graph. checkTrace parses the
// condition and the graph before it looks at the trace, so that bad input there leaves as
// InputError and is not blamed on the trace. The header then fixes the algorithm, the operator
// fixes the kind of labels, and the other lines are replayed in order. The first wrong line throws
// TraceFault, which checkTrace turns into a result.
std::string nodeList(const std::vector<int>& nodes, std::string_view joint) {
  std::string out;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (i > 0) out += joint;
    out += std::to_string(nodes[i]);
  }
  return out;
}

}  // namespace trace_check

namespace {

using trace_check::Fields;
using trace_check::TraceFault;

// The lines of the trace, without their line ends; a last line end ends the last line.
std::vector<std::string_view> splitLines(std::string_view text) {
  // The views point into `text`, which must outlive them.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    // "a\r\n\nb" gives "a", an empty line and "b", while "a\n" gives "a" alone. With no line end
    // left, substr takes the whole rest.
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

void parseLine(TraceLine& out, std::string_view text, int number) {
  std::string reason;
  // Tested first so that the message names the blank line instead of calling it malformed JSON.
  if (text.empty()) throw TraceFault{number, "a blank line"};
  if (!out.parse(text, &reason)) throw TraceFault{number, reason};
}

// The header against condition.dat; true for label setting.
bool checkHeader(const TraceLine& header, const Condition& c, const ArcModel& arcs) {
  const Fields f(header, 1, c.nodeCount, "header");
  // The format is checked before the other fields, so that a trace in another format is refused
  // for that and not for a field it happens to lack.
  const TraceField* format = header.find("trace");
  if (!format || format->kind != TraceField::Kind::Number)
    f.fail("the first line is no trace header: it needs \"trace\":" + std::to_string(kTraceFormat));
  if (format->number != kTraceFormat)
    f.fail("trace format " + std::to_string(format->number) + " is not " +
           std::to_string(kTraceFormat) + ", the one this check reads");
  const auto code = [&](const char* name, int expected) {
    const std::int64_t v = f.need(name, TraceField::Kind::Number, "a code").number;
    if (v != expected)
      f.fail("\"" + std::string(name) + "\" is " + std::to_string(v) + ", but " + kConditionFile +
             " says " + std::to_string(expected));
  };
  code("operator", static_cast<int>(c.problem.op));
  code("range", static_cast<int>(c.problem.range));
  code("objective", static_cast<int>(c.problem.objective));
  code("nodes", c.nodeCount);
  const std::string& algorithm =
      f.need("algorithm", TraceField::Kind::String, "\"label-setting\" or \"label-correcting\"")
          .text;
  if (algorithm != "label-setting" && algorithm != "label-correcting")
    f.fail("the algorithm \"" + algorithm +
           "\" is neither \"label-setting\" nor \"label-correcting\"");
  if (algorithm == "label-setting" && arcs.anyImproving)
    f.fail(
        "label setting cannot answer this problem: some of its arcs better a path, so a "
        "settled label need not be final");
  return algorithm == "label-setting";
}

// Templated on the labels so that sums and products share one replay.
template <class L>
TraceCheck replay(L& labels, const ArcModel& arcs, bool labelSetting,
                  const std::vector<std::string_view>& lines) {
  trace_check::Replay<L> run(labels, arcs, labelSetting);
  TraceLine line;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    parseLine(line, lines[i], number);
    run.event(line, number);
  }
  if (!run.ended())
    throw TraceFault{static_cast<int>(lines.size()), "the trace ends without a done event"};
  TraceCheck result;
  // Reached only when no event threw, so `line` keeps its 0 for no fault.
  result.correct = true;
  result.summary = run.summary();
  result.events = run.events();
  return result;
}

}  // namespace

TraceCheck checkTrace(const TraceCheckInput& in) {
  // The condition comes first because reading the graph needs its node count and operator.
  const Condition c = parseCondition(in.condition);
  const LinkTable links = parseGraph(in.graph, in.graphName, c.nodeCount, c.problem.op);
  if (auto fault = linkCountFault(static_cast<std::int64_t>(links.size()), c.nodeCount))
    throw InputError(in.graphName, 0, *fault);
  const PathAlgebra algebra(c.problem.op, c.problem.objective);
  const ArcModel arcs = buildArcs(c.nodeCount, links, algebra);
  const std::vector<std::string_view> lines = splitLines(in.trace);
  try {
    if (lines.empty()) throw TraceFault{1, "the trace is empty"};
    TraceLine header;
    parseLine(header, lines[0], 1);
    const bool labelSetting = checkHeader(header, c, arcs);
    // The two label types differ, so each branch builds its own and returns from within its scope.
    if (algebra.additive()) {
      SumLabels labels(links, arcs, algebra);
      return replay(labels, arcs, labelSetting, lines);
    }
    ProductLabels labels(links, arcs, algebra);
    return replay(labels, arcs, labelSetting, lines);
  } catch (const TraceFault& fault) {
    // `correct` keeps its default of false.
    TraceCheck result;
    result.line = fault.line;
    result.summary = fault.what;
    return result;
  }
}

}  // namespace kestrane::solver
