// SPDX-License-Identifier: GPL-3.0-or-later
// Search traces: our solver's traces in every class are well formed, end in the labels and
// parents of its route.dat, settle in order of value, and pass the trace check; tampered traces
// are refused at their line; the programs write, refuse and check traces as real processes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include "solvers/condition_file.h"
#include "solvers/exact_integer.h"
#include "solvers/graph_file.h"
#include "solvers/path_algebra.h"
#include "solvers/route_file.h"
#include "solvers/route_solver.h"
#include "solvers/test_support.h"
#include "solvers/trace_check.h"
#include "solvers/trace_json.h"
#include "solvers/trace_search.h"

namespace kestrane::solver::test {
namespace {

// Runs the solver on small graphs with a TraceWriter attached, then reads the trace text back into
// events and replays them, so that what the trace says can be set against the RouteResult of the
// same search. The labels, parents, verdict and settle order are compared first, and then the same
// text goes through checkTrace. Later tests replace single lines of a known trace and expect a
// refusal at a given line, or run the qos and search programs in scratch folders. Those tests
// share kTieRows and kTieTrace, and the tampering cases count lines in that text, so a change to
// either has to be carried through all of them.
struct Traced {
  RouteResult result;
  std::string trace;
};

// The operator goes to parseGraph as well as to PathAlgebra, and the writer gets the same problem
// and node count because the header is written from them, not from the search.
Traced solveTraced(int n, const std::string& graph, const Problem& problem) {
  const LinkTable links = parseGraph(graph, "graph.dat", n, problem.op);
  TraceWriter writer("qos", problem, n);
  Traced t;
  t.result = solveRoutes(n, links, PathAlgebra(problem.op, problem.objective), writer);
  // text() is a view of the writer's own buffer, which ends with this function, so the trace has
  // to be copied out.
  t.trace = std::string(writer.text());
  return t;
}

// Gives one entry for each line, even for a line that fails to parse, so entry i is still line i +
// 1 of the text. A failure is reported but does not stop the reading.
std::vector<TraceLine> parseTrace(const std::string& text) {
  std::vector<TraceLine> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::string reason;
    lines.emplace_back();
    EXPECT_TRUE(lines.back().parse(line, &reason)) << line << ": " << reason;
  }
  return lines;
}

std::string textOf(const TraceLine& line, const char* name) {
  const TraceField* f = line.find(name);
  return f && f->kind == TraceField::Kind::String ? f->text : "<none>";
}
// Nodes are numbered from 1 and the source's parent is 0, so -1 cannot be taken for either.
std::int64_t numberOf(const TraceLine& line, const char* name) {
  const TraceField* f = line.find(name);
  return f && f->kind == TraceField::Kind::Number ? f->number : -1;
}

// What the events leave: each node's last bettering relaxation, the cycle, the unreachable nodes.
struct FinalLabels {
  std::map<int, std::pair<int, std::string>> label;  // node → parent, value
  std::vector<std::int64_t> cycle, unreachable;
  std::string verdict;
};

// Replays in order, a later bettering relaxation overwriting an earlier one. In kTieTrace node 3
// gets {1, "1.000"} from node 1; the equal offer from node 2 says better false and leaves it so.
// Node 1 gets no entry unless some relaxation betters it.
FinalLabels replayLabels(const std::vector<TraceLine>& lines) {
  FinalLabels out;
  for (const TraceLine& l : lines) {
    const std::string e = textOf(l, "e");
    if (e == "relax" && l.find("better")->flag)
      out.label[static_cast<int>(numberOf(l, "to"))] = {static_cast<int>(numberOf(l, "from")),
                                                        textOf(l, "value")};
    if (e == "cycle") out.cycle = l.find("nodes")->numbers;
    if (e == "unreachable") out.unreachable = l.find("nodes")->numbers;
    // The two fields are joined with a space, so one comparison, as with "tree solved", covers
    // both.
    if (e == "done") out.verdict = textOf(l, "verdict") + " " + textOf(l, "reason");
  }
  return out;
}

// Label setting settles in order of cost: values never better than the one settled before.
void expectSettledInOrder(const std::vector<TraceLine>& lines, const Problem& problem) {
  // Empty until the first settle, which has nothing before it to be compared with.
  std::optional<ExactDecimal> last;
  for (const TraceLine& l : lines) {
    if (textOf(l, "e") != "settle") continue;
    const auto value = parseExactDecimal(textOf(l, "value"));
    // This leaves only this helper; the caller carries on with its other checks.
    ASSERT_TRUE(value);
    if (last) {
      const int order = compare(*value, *last);
      // Equal values compare as 0 and pass in both directions: kTieTrace settles at 0.000, 1.000,
      // 1.000 and 3.000. Products carry rounding, so they are compared by logarithm, log10 of the
      // mantissa plus the exponent, with a slack of 1e-12. The logarithm also copes with values
      // whose exponent no double can hold.
      if (isAdditive(problem.op))  // exact: ties stay ties
        EXPECT_TRUE(problem.objective == Objective::Maximise ? order <= 0 : order >= 0)
            << "node " << numberOf(l, "node") << " settled out of order";
      else  // products of 17 digits: within their rounding
        EXPECT_TRUE(problem.objective == Objective::Maximise
                        ? value->mantissa.log10Magnitude() + value->exponent <=
                              last->mantissa.log10Magnitude() + last->exponent + 1e-12
                        : value->mantissa.log10Magnitude() + value->exponent >=
                              last->mantissa.log10Magnitude() + last->exponent - 1e-12)
            << "node " << numberOf(l, "node") << " settled out of order";
    }
    last = value;
  }
}

bool sameValue(const std::string& traced, const std::string& printed, bool additive) {
  const double a = std::stod(traced), b = std::stod(printed);
  return additive ? std::fabs(a - b) <= 0.0005 + 1e-9
                  : std::fabs(a - b) <= 5e-6 * std::fabs(b) + 1e-300;
}

// The central check, used for the seeded graphs and the hand-made ones alike. It solves once, then
// holds the header, the last event, the replayed labels and the verdict against the result of that
// same run, and ends with checkTrace on the same text.
void expectTraceMatchesRoutes(int n, const std::string& graph, const Problem& problem) {
  const LinkTable links = parseGraph(graph, "graph.dat", n, problem.op);
  if (linkCountFault(static_cast<std::int64_t>(links.size()), n)) return;  // qos refuses it
  const Traced t = solveTraced(n, graph, problem);
  const std::vector<TraceLine> lines = parseTrace(t.trace);
  // The header and the done event are the least a trace can have; front() and back() below rely on
  // there being lines.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(numberOf(lines.front(), "trace"), 1);
  EXPECT_EQ(numberOf(lines.front(), "nodes"), n);
  EXPECT_EQ(textOf(lines.back(), "e"), "done");
  const bool labelSetting = textOf(lines.front(), "algorithm") == "label-setting";
  EXPECT_EQ(labelSetting, !t.result.labelCorrecting);
  // Label correcting may better a node again after scanning it, so only label setting is held to
  // an order of values.
  if (labelSetting) expectSettledInOrder(lines, problem);

  const FinalLabels final = replayLabels(lines);
  const std::vector<RouteLine> route = routeLines(t.result);
  if (t.result.verdict == Verdict::ImprovingCycle) {
    EXPECT_EQ(final.verdict, "False improving-cycle");
    std::vector<std::int64_t> routeCycle;
    for (const RouteLine& r : route) routeCycle.push_back(r.node);
    // A cycle has no first node, so route and trace may start it at different places: 2, 3, 4 and
    // 3, 4, 2 are the same cycle. Sorting both compares which nodes are on it.
    std::sort(routeCycle.begin(), routeCycle.end());
    std::vector<std::int64_t> traced = final.cycle;
    std::sort(traced.begin(), traced.end());
    EXPECT_EQ(traced, routeCycle);
  } else {
    EXPECT_EQ(final.verdict,
              t.result.verdict == Verdict::Solved ? "tree solved" : "False unreachable");
    // Equal sizes, together with the lookup of each route line below, mean that the trace labels
    // no node that the route leaves out.
    EXPECT_EQ(final.label.size(), route.size());
    for (const RouteLine& r : route) {
      // In a route line nextHop is the node reached and node is its parent, so the label is looked
      // up by nextHop.
      const auto found = final.label.find(r.nextHop);
      ASSERT_NE(found, final.label.end()) << "node " << r.nextHop << " has no label";
      EXPECT_EQ(found->second.first, r.node) << "the parent of node " << r.nextHop;
      EXPECT_TRUE(sameValue(found->second.second, r.value, isAdditive(problem.op)))
          << "node " << r.nextHop << ": " << found->second.second << " against " << r.value;
    }
    // Node 1 is the source and counts neither as routed nor as unreachable, hence n - 1. With
    // three nodes and no arc out of node 1 there are no route lines, and 2 nodes must be listed.
    EXPECT_EQ(final.unreachable.size(), static_cast<std::size_t>(n - 1) - route.size());
  }
  // The checker is given the condition and the graph as text, and the link count is that of the
  // parsed table, so the condition agrees with the graph.
  const TraceCheck check = checkTrace(
      {conditionText(n, static_cast<int>(links.size()), problem), graph, "graph.dat", t.trace});
  EXPECT_TRUE(check.correct) << "line " << check.line << ": " << check.summary << "\n" << t.trace;
}

TEST(Trace, OurTracesEndInOurRoutesAndPassTheCheckInEveryClass) {
  forEachSeededSmallGraph(expectTraceMatchesRoutes);
}

// Ties that only exact arithmetic tells (1.25 · 0.8 is exactly 1), a cycle just better than 1,
// ties of equal lengths, and nodes that no arc reaches.
TEST(Trace, ExactTiesCyclesAndUnreachableNodes) {
  // The expected verdict is stated for each case because the trace and the route could agree with
  // each other and still both be wrong.
  struct Case {
    const char* name;
    Problem problem;
    int nodes;
    std::vector<GraphRow> rows;
    Verdict verdict;
  };
  const Problem timesMax{Operator::Times, Range::ZeroToInfinity, Objective::Maximise};
  const Problem divideMin{Operator::Divide, Range::ZeroToInfinity, Objective::Minimise};
  const Problem plusMin{Operator::Plus, Range::ZeroToOne, Objective::Minimise};
  // Going round 2 → 3 → 4 → 2 multiplies by 1.25 · 0.8 · 1 = 1, so node 2 comes back to 0.5 and
  // nothing is bettered. 0.8 has no exact binary form, so a comparison of rounded products could
  // see an improvement here.
  const std::vector<GraphRow> exactlyOne = {
      {1, 2, "0.5"}, {2, 3, "1.25"}, {3, 4, "0.8"}, {4, 2, "1"}};
  // With 0.8000001 the round gives 1.000000125, so each tour betters the last. In the equal-length
  // case 1 → 2 → 4 and 1 → 3 → 4 are both 2.000; with the zero link, 1 → 2 → 3 ties with the
  // direct 1.000. In the one-way case no arc leaves node 1, so nodes 2 and 3 stay without labels.
  const Case cases[] = {
      {"a cycle of product exactly 1 (×)", timesMax, 4, exactlyOne, Verdict::Solved},
      {"a cycle of product exactly 1 (÷)", divideMin, 4, exactlyOne, Verdict::Solved},
      {"a cycle just better than 1",
       timesMax,
       4,
       {{1, 2, "0.5"}, {2, 3, "1.25"}, {3, 4, "0.8000001"}, {4, 2, "1"}},
       Verdict::ImprovingCycle},
      {"two paths of equal length",
       plusMin,
       4,
       {{1, 2, "1.000"}, {1, 3, "0.500"}, {2, 4, "1.000"}, {3, 4, "1.500"}},
       Verdict::Solved},
      {"a link of length 0",
       plusMin,
       3,
       {{1, 2, "1.000"}, {2, 3, "0.000"}, {1, 3, "1.000"}},
       Verdict::Solved},
      {"one-way links towards node 1",
       timesMax,
       3,
       {{2, 1, "1.5"}, {3, 2, "2"}},
       Verdict::Unreachable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string graph = graphText(c.rows);
    expectTraceMatchesRoutes(c.nodes, graph, c.problem);
    // Solves a second time to get at the verdict, which the helper above does not return.
    EXPECT_EQ(solveTraced(c.nodes, graph, c.problem).result.verdict, c.verdict);
  }
}

// ＋ minimised over four nodes, with ties (1 → 3 and 1 → 2 → 3 are both 1) and a link of 0.
const Problem kPlusMin{Operator::Plus, Range::ZeroToOne, Objective::Minimise};
// Under ＋ a row is used in both directions: the trace below relaxes 2 → 1 and 4 → 3, though no row
// lists them.
const std::vector<GraphRow> kTieRows = {
    {1, 2, "1.000"}, {1, 3, "1.000"}, {2, 3, "0.000"}, {3, 4, "2.000"}};
constexpr const char* kTieTrace =
    R"({"trace":1,"solver":"qos","operator":1,"range":1,"objective":2,"nodes":4,"algorithm":"label-setting"}
{"e":"settle","node":1,"value":"0.000","parent":0}
{"e":"relax","from":1,"to":2,"value":"1.000","better":true}
{"e":"relax","from":1,"to":3,"value":"1.000","better":true}
{"e":"settle","node":2,"value":"1.000","parent":1}
{"e":"relax","from":2,"to":1,"value":"2.000","better":false}
{"e":"relax","from":2,"to":3,"value":"1.000","better":false}
{"e":"settle","node":3,"value":"1.000","parent":1}
{"e":"relax","from":3,"to":1,"value":"2.000","better":false}
{"e":"relax","from":3,"to":2,"value":"1.000","better":false}
{"e":"relax","from":3,"to":4,"value":"3.000","better":true}
{"e":"settle","node":4,"value":"3.000","parent":3}
{"e":"relax","from":4,"to":3,"value":"5.000","better":false}
{"e":"done","verdict":"tree","reason":"solved"}
)";

// × maximised over 0 to infinity (label correcting): 2 → 3 → 4 → 2 has a product of exactly 1.
const Problem kTimesMax{Operator::Times, Range::ZeroToInfinity, Objective::Maximise};
// The factor 1.25 makes a path better by lengthening it, 0.5 to 0.625 at node 3, so a node reached
// later can beat one reached earlier and no settle order would hold.
const std::vector<GraphRow> kExactlyOneRows = {
    {1, 2, "0.5"}, {2, 3, "1.25"}, {3, 4, "0.8"}, {4, 2, "1"}};

// An empty text gives no lines at all, which is how a tampering case with "" only removes lines.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Ends each line with a newline, the last one included, so splitting and joining a whole trace
// gives back the same text.
std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

TEST(Trace, TheFormatIsOneEventALineAfterItsHeader) {
  // The whole text is compared, so the order of fields, the absence of spaces and the final
  // newline are all part of the format.
  EXPECT_EQ(solveTraced(4, graphText(kTieRows), kPlusMin).trace, kTieTrace);
}

TEST(Trace, TamperedTracesAreRefusedAtTheirLine) {
  struct Tamper {
    const char* name;
    bool timesMax;     // the label-correcting fixture, else the label-setting one
    int line;          // the first line replaced (the header is line 1; 0: the last line)
    int drop;          // how many lines are replaced
    const char* with;  // the lines put in their place, "" for none
    // -1 stands for the line before the last: where the done event is replaced by a cycle and a
    // new done event, that is the line of the cycle.
    int faultLine;     // 0: the trace's last line then
    // Only a part of the summary that must occur in it, so the rest of the wording may change.
    const char* fault;
  };
  const Tamper tampers[] = {
      {"a relaxation over a missing arc", false, 6, 1,
       R"({"e":"relax","from":2,"to":4,"value":"1.000","better":false})", 6,
       "there is no arc 2 -> 4"},
      {"a wrong value", false, 11, 1,
       R"({"e":"relax","from":3,"to":4,"value":"2.999","better":true})", 11,
       "is not that of node 3's label 1.000"},
      {"a settled label later bettered", false, 10, 1,
       R"({"e":"relax","from":3,"to":2,"value":"1.000","better":true})", 10,
       "whose label was settled on line 5"},
      {"a bettering relaxation said not to better", false, 3, 1,
       R"({"e":"relax","from":1,"to":2,"value":"1.000","better":false})", 3,
       "does not better node 2"},
      {"a settle with another value than its label", false, 12, 1,
       R"({"e":"settle","node":4,"value":"2.000","parent":3})", 12, "its label is 3.000"},
      {"a relaxation from a node not being scanned", false, 9, 1,
       R"({"e":"relax","from":2,"to":1,"value":"2.000","better":false})", 9,
       "the node settled last is 3"},
      {"a search that leaves a reachable node out", false, 11, 3, "", 0,
       "node 4 has no label, yet the arc 3 -> 4 reaches it"},
      {"no done event", false, 0, 1, "", 0, "ends without a done event"},
      {"a line that is no JSON object", false, 7, 1, "relax 2 3", 7, "not a JSON object"},
      {"a cycle that does not improve", true, 0, 1,
       R"({"e":"cycle","nodes":[2,3,4],"value":"1"}
{"e":"done","verdict":"False","reason":"improving-cycle"})",
       -1, "does not better a path"},
      {"a cycle over a missing arc", true, 0, 1,
       R"({"e":"cycle","nodes":[2,4,3],"value":"1"}
{"e":"done","verdict":"False","reason":"improving-cycle"})",
       -1, "no arc 2 -> 4"},
      {"label setting where an arc betters a path", true, 1, 1,
       R"({"trace":1,"solver":"qos","operator":2,"range":3,"objective":1,"nodes":4,"algorithm":"label-setting"})",
       1, "label setting cannot answer"},
  };
  for (const Tamper& t : tampers) {
    SCOPED_TRACE(t.name);
    const Problem problem = t.timesMax ? kTimesMax : kPlusMin;
    const std::vector<GraphRow>& rows = t.timesMax ? kExactlyOneRows : kTieRows;
    const std::string graph = graphText(rows);
    std::vector<std::string> lines = splitLines(solveTraced(4, graph, problem).trace);
    const auto at = static_cast<std::ptrdiff_t>(t.line == 0 ? lines.size() : t.line) - 1;
    lines.erase(lines.begin() + at, lines.begin() + at + t.drop);
    const std::vector<std::string> with = splitLines(t.with);
    lines.insert(lines.begin() + at, with.begin(), with.end());
    const int last = static_cast<int>(lines.size());
    const int faultLine = t.faultLine == 0 ? last : t.faultLine == -1 ? last - 1 : t.faultLine;
    // Condition and graph stay as they were, so a refusal can come only from the changed lines.
    const TraceCheck check = checkTrace({conditionText(4, static_cast<int>(rows.size()), problem),
                                         graph, "graph.dat", joinLines(lines)});
    EXPECT_FALSE(check.correct);
    EXPECT_EQ(check.line, faultLine) << check.summary;
    EXPECT_NE(check.summary.find(t.fault), std::string::npos) << check.summary;
  }
}

// Covers writing and checking through the real program: the option before and after the graph's
// name, a trace file that already exists, and the exit status of each way to check.
TEST(TracePrograms, QosWritesTheTraceBesideRouteDatAndChecksIt) {
  ScratchDir dir;
  dir.write("condition.dat", conditionText(4, 4, kPlusMin));
  dir.write("graph.dat", graphText(kTieRows));
  // Earlier content that the run must replace in full.
  dir.write("t.jsonl", "an earlier trace");
  EXPECT_EQ(runProgram("qos", {"--trace", "t.jsonl", "graph.dat"}, dir.path()).status, 0);
  EXPECT_EQ(dir.read("t.jsonl"), kTieTrace);
  // Tracing must not change the answer, so route.dat is compared with the text of the same search
  // run in this process.
  EXPECT_EQ(dir.read("route.dat"), solveTraced(4, graphText(kTieRows), kPlusMin).result.text);
  EXPECT_EQ(runProgram("qos", {"graph.dat", "--trace", "u.jsonl"}, dir.path()).status, 0);
  EXPECT_EQ(dir.read("u.jsonl"), kTieTrace);

  struct Check {
    std::vector<std::string> args;
    int status;
  };
  // The first "3.000" in the text is the relaxation 3 → 4; at 2.000 it no longer equals 1.000 +
  // 2.000.
  dir.write("bad.jsonl",
            std::string(kTieTrace).replace(std::string(kTieTrace).find("3.000"), 5, "2.000"));
  // Status 0 is a trace that passes, 1 a trace that was read and refused, and 2 a trace that
  // cannot be read or arguments that do not fit.
  const Check checks[] = {
      {{"--check-trace", "t.jsonl"}, 0},
      {{"--check-trace", "t.jsonl", "graph.dat"}, 0},
      {{"--check-trace", "bad.jsonl"}, 1},
      {{"--check-trace", "missing.jsonl"}, 2},
      {{"--check-trace"}, 2},
      {{"--check-trace", "t.jsonl", "graph.dat", "more"}, 2},
  };
  for (const Check& c : checks) {
    SCOPED_TRACE(c.args.back());
    EXPECT_EQ(runProgram("qos", c.args, dir.path()).status, c.status);
  }
}

TEST(TracePrograms, AFailedRunLeavesNoTraceAndABadTraceOptionIsAnInputFault) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string condition;
    const char* message;
  };
  const Case cases[] = {
      {"no name after --trace",
       {"graph.dat", "--trace"},
       conditionText(4, 4, kPlusMin),
       "--trace needs the name"},
      {"--trace given twice",
       {"--trace", "a", "--trace", "b", "graph.dat"},
       conditionText(4, 4, kPlusMin),
       "given twice"},
      {"a folder for the trace",
       {"--trace", "folder", "graph.dat"},
       conditionText(4, 4, kPlusMin),
       "not a regular file"},
      {"an input fault", {"--trace", "t.jsonl", "graph.dat"}, "0000 0004 1 1 2", "condition.dat"},
  };
  // A trace in the place of a file the run reads or writes is refused before anything is
  // touched: the graph file, say, stays as it was.
  const char* const own[] = {"graph.dat", "./route.dat", "condition.dat", "mine.dat"};
  // The graph of this run is mine.dat, yet graph.dat is refused as well, and "./route.dat" shows
  // that another spelling of the path does not get round the refusal.
  for (const char* name : own) {
    SCOPED_TRACE(name);
    ScratchDir dir;
    dir.write("condition.dat", conditionText(4, 4, kPlusMin));
    dir.write("graph.dat", graphText(kTieRows));
    dir.write("mine.dat", graphText(kTieRows));
    dir.write("route.dat", "an earlier answer");
    const ProcessResult r = runProgram("qos", {"--trace", name, "mine.dat"}, dir.path());
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("cannot hold the trace"), std::string::npos) << r.err;
    EXPECT_EQ(dir.read("graph.dat"), graphText(kTieRows));
    EXPECT_EQ(dir.read("mine.dat"), graphText(kTieRows));
    // Unlike in the cases below, even the earlier answer in route.dat survives, since the refusal
    // comes before any output.
    EXPECT_EQ(dir.read("route.dat"), "an earlier answer");
  }
  // Each case has a folder of its own, so what one leaves behind cannot decide the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    dir.write("condition.dat", c.condition);
    dir.write("graph.dat", graphText(kTieRows));
    dir.write("t.jsonl", "an earlier trace");
    std::filesystem::create_directory(dir.path() / "folder");
    const ProcessResult r = runProgram("qos", c.args, dir.path());
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // These faults still write an answer, the error route, over whatever a reader might otherwise
    // take for the result.
    EXPECT_EQ(dir.read("route.dat"), formatErrorRoute());
    // Only this case names t.jsonl as its trace. The earlier trace must be gone, or it could be
    // taken for that of the failed run.
    if (std::string(c.name) == "an input fault") {
      EXPECT_EQ(dir.read("t.jsonl"), "<missing>");
    }
    // Clearing away an old trace must not extend to a folder of that name.
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "folder"));
  }
}

TEST(TracePrograms, SearchTracesItsWalkBackFromTheTarget) {
  ScratchDir dir;
  dir.write("condition.dat", conditionText(4, 4, kPlusMin));
  dir.write("graph.dat", graphText(kTieRows));
  // search walks the route.dat that qos writes, so qos has to run first.
  ASSERT_EQ(runProgram("qos", {"graph.dat"}, dir.path()).status, 0);
  EXPECT_EQ(runProgram("search", {"--trace", "s.jsonl", "4"}, dir.path()).status, 0);
  // The steps run from the target back to node 1: 3 → 4 first, then 1 → 3. Node 2 is not on the
  // walk because node 3's parent is 1.
  EXPECT_EQ(
      dir.read("s.jsonl"),
      R"({"trace":1,"solver":"search","operator":1,"range":1,"objective":2,"nodes":4,"algorithm":"branch-walk","target":4}
{"e":"step","from":3,"to":4,"index":2}
{"e":"step","from":1,"to":3,"index":1}
{"e":"done","verdict":"path","reason":"found"}
)");
  // A route in which no line leads to node 4. That is an answer and not a fault, so the status is
  // 1 and a trace is still written, with its own reason.
  dir.write("route.dat", "False\r\n   2        1  1.000\r\n");
  EXPECT_EQ(runProgram("search", {"4", "--trace", "s.jsonl"}, dir.path()).status, 1);
  EXPECT_NE(dir.read("s.jsonl").find(R"({"e":"done","verdict":"False","reason":"not-reached"})"),
            std::string::npos);
  // Node 9 does not exist in a graph of four, which is an input fault: status 2, and the trace of
  // the run before is removed.
  EXPECT_EQ(runProgram("search", {"9", "--trace", "s.jsonl"}, dir.path()).status, 2);
  EXPECT_EQ(dir.read("s.jsonl"), "<missing>");
  // route.dat is what search reads, so it is refused as the place of the trace and must keep its
  // content.
  EXPECT_EQ(runProgram("search", {"2", "--trace", "route.dat"}, dir.path()).status, 2);
  EXPECT_EQ(dir.read("route.dat"), "False\r\n   2        1  1.000\r\n");
}

}  // namespace
}  // namespace kestrane::solver::test
