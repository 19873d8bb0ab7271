// SPDX-License-Identifier: GPL-3.0-or-later
#include "report.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "json.h"

namespace kestrane::judge {

namespace {

// Writes a run's results as a JSON report and as a plain text summary, and reads the JSON back
// into a RunReport. The small helpers here build "key": value pieces, which resultJson and
// shrunkJson join into objects; resultFrom and shrunkFrom read the same keys, so a key has to
// change on both sides. Totals by outcome and by class are worked out from the results for each
// output and are not read back. The value passed to this helper goes in as it stands, so it must
// already be valid JSON.
std::string field(const char* key, const std::string& json) {
  return std::string("\"") + key + "\": " + json;
}
// For values that are plain text: jsonQuoted makes the value a JSON string, while the key is
// written unescaped and so has to be a simple literal.
std::string text(const char* key, const std::string& value) {
  return field(key, jsonQuoted(value));
}
std::string count(const char* key, std::size_t value) { return field(key, std::to_string(value)); }

std::string resultJson(const ProblemResult& r) {
  char ms[32];
  // Three decimals of a millisecond are kept, so a time read back from the report can differ
  // slightly from the measured one.
  std::snprintf(ms, sizeof ms, "%.3f", r.milliseconds);
  return "{" + count("index", r.index) + ", " + text("class", r.className) + ", " +
         text("family", r.family) + ", " + count("nodes", static_cast<std::size_t>(r.nodes)) +
         ", " + count("links", r.links) + ", " +
         text("outcome", std::string(outcomeName(r.outcome))) + ", " + text("stage", r.stage) +
         ", " + text("fault", r.fault) + ", " + text("reason", r.reason) + ", " +
         field("time_ms", ms) + ", " + field("peak_kb", std::to_string(r.peakKb)) + "}";
}

// The "from" keys describe the problem the failure was found on, its index and its size before
// shrinking; "nodes" and "links" are the size after it.
std::string shrunkJson(const ShrunkFailure& s) {
  return "{" + text("folder", s.folder) + ", " + text("class", s.className) + ", " +
         text("stage", s.stage) + ", " + text("outcome", std::string(outcomeName(s.outcome))) +
         ", " + text("fault", s.fault) + ", " + text("reason", s.reason) + ", " +
         count("from", s.from) + ", " + count("from_nodes", static_cast<std::size_t>(s.fromNodes)) +
         ", " + count("from_links", s.fromLinks) + ", " +
         count("nodes", static_cast<std::size_t>(s.nodes)) + ", " + count("links", s.links) + ", " +
         field("complete", s.complete ? "true" : "false") + ", " +
         count("tries", static_cast<std::size_t>(s.tries)) + "}";
}

// Uses each outcome's numeric value as its index, so the values have to run from 0 to
// kOutcomeCount - 1. The callers take counts[0] as the number passed, which relies on
// Outcome::Correct being 0.
std::array<std::size_t, kOutcomeCount> outcomeCounts(const RunReport& report) {
  std::array<std::size_t, kOutcomeCount> counts{};
  for (const ProblemResult& r : report.results) ++counts[static_cast<std::size_t>(r.outcome)];
  return counts;
}

struct ClassCount {
  std::size_t problems = 0, failed = 0;
};

// A class gets an entry only once a result names it, so callers look classes up with find and skip
// those that were not run.
std::map<std::string, ClassCount> classCounts(const RunReport& report) {
  std::map<std::string, ClassCount> counts;
  for (const ProblemResult& r : report.results) {
    ClassCount& c = counts[r.className];
    ++c.problems;
    // The comparison adds 1 for any outcome but Correct, and 0 otherwise.
    c.failed += r.outcome != Outcome::Correct;
  }
  return counts;
}

// An unknown name stops the reading with an exception, so that a result is not silently given some
// other outcome.
Outcome outcomeOrThrow(const std::string& name) {
  if (auto o = outcomeNamed(name)) return *o;
  throw std::runtime_error("the outcome '" + name + "' is none of the judge's");
}

ProblemResult resultFrom(const JsonValue& v) {
  ProblemResult r;
  r.index = static_cast<std::size_t>(v.numberOr("index"));
  r.className = v.textOr("class");
  r.family = v.textOr("family");
  r.nodes = static_cast<int>(v.numberOr("nodes"));
  r.links = static_cast<std::size_t>(v.numberOr("links"));
  r.outcome = outcomeOrThrow(v.textOr("outcome"));
  r.stage = v.textOr("stage");
  r.fault = v.textOr("fault");
  r.reason = v.textOr("reason");
  r.milliseconds = v.numberOr("time_ms");
  r.peakKb = static_cast<long>(v.numberOr("peak_kb"));
  return r;
}

ShrunkFailure shrunkFrom(const JsonValue& v) {
  ShrunkFailure s;
  s.folder = v.textOr("folder");
  s.className = v.textOr("class");
  s.stage = v.textOr("stage");
  s.outcome = outcomeOrThrow(v.textOr("outcome"));
  s.fault = v.textOr("fault");
  s.reason = v.textOr("reason");
  s.from = static_cast<std::size_t>(v.numberOr("from"));
  s.fromNodes = static_cast<int>(v.numberOr("from_nodes"));
  s.fromLinks = static_cast<std::size_t>(v.numberOr("from_links"));
  s.nodes = static_cast<int>(v.numberOr("nodes"));
  s.links = static_cast<std::size_t>(v.numberOr("links"));
  s.complete = v.boolOr("complete");
  s.tries = static_cast<int>(v.numberOr("tries"));
  return s;
}

}  // namespace

// True for a report without results as well. Only the results are looked at, not the shrunk
// failures.
bool allPassed(const RunReport& report) {
  return std::all_of(report.results.begin(), report.results.end(),
                     [](const ProblemResult& r) { return r.outcome == Outcome::Correct; });
}

// Puts the text together by hand, so each section writes the comma and line break that part it
// from the one before. The settings come first, as members of the same outer object.
std::string reportJson(const JudgeSettings& settings, const RunReport& report) {
  const auto counts = outcomeCounts(report);
  std::string out = "{\n" + settingsJson(settings, "  ") + ",\n";
  out += "  " + count("passed", counts[0]) + ",\n";
  out += "  " + count("failed", report.results.size() - counts[0]) + ",\n";
  out += "  \"outcomes\": {";
  // Outcomes that did not occur are written too, with 0. The name is passed on as a C string, so
  // the text behind outcomeName has to end in a null character.
  for (int o = 0; o < kOutcomeCount; ++o)
    out += std::string(o ? ", " : "") +
           count(outcomeName(static_cast<Outcome>(o)).data(), counts[static_cast<std::size_t>(o)]);
  out += "},\n  \"by_class\": {";
  const auto classes = classCounts(report);
  bool first = true;
  // Follows the order of the settings, not the map's alphabetical one. A result whose class is not
  // in the settings still counts in the totals above but has no line here.
  for (const std::string& name : settings.classes)
    if (auto it = classes.find(name); it != classes.end()) {
      // The separator depends on `first` and not on a loop index, because classes without results
      // are skipped and the first one written need not be the first in the list.
      out += (first ? "\n    " : ",\n    ") + jsonQuoted(name) + ": {" +
             count("problems", it->second.problems) + ", " + count("failed", it->second.failed) +
             "}";
      first = false;
    }
  out += "\n  },\n  \"results\": [";
  for (std::size_t i = 0; i < report.results.size(); ++i)
    out += (i ? ",\n    " : "\n    ") + resultJson(report.results[i]);
  out += "\n  ],\n  \"shrunk\": [";
  for (std::size_t i = 0; i < report.shrunk.size(); ++i)
    out += (i ? ",\n    " : "\n    ") + shrunkJson(report.shrunk[i]);
  // With nothing shrunk the bracket closes at once, giving "shrunk": [] on one line.
  out += report.shrunk.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return out;
}

// Takes only the two lists from the document and ignores the settings and totals. Both lists must
// be there, even if empty; a text that does not parse, a missing list or an unknown outcome throws
// std::runtime_error, and no partial report is returned.
RunReport readReportJson(const std::string& json) {
  std::string error;
  const auto doc = parseJson(json, &error);
  if (!doc) throw std::runtime_error("it is no JSON: " + error);
  const JsonValue* results = doc->find("results");
  const JsonValue* shrunk = doc->find("shrunk");
  if (!results || !shrunk) throw std::runtime_error("it has no results");
  RunReport report;
  for (const JsonValue& v : results->items) report.results.push_back(resultFrom(v));
  for (const JsonValue& v : shrunk->items) report.shrunk.push_back(shrunkFrom(v));
  return report;
}

std::string summaryText(const JudgeSettings& settings, const RunReport& report) {
  const auto counts = outcomeCounts(report);
  const std::size_t failed = report.results.size() - counts[0];
  std::string out = "kestrane-judge: " + settings.solver.program + " on " +
                    std::to_string(report.results.size()) + " problems, seed " +
                    std::to_string(settings.seed) + "\n";
  out += "passed " + std::to_string(counts[0]) + ", failed " + std::to_string(failed) + "\n";
  if (failed) {
    out += "failed by outcome:";
    // Starts at 1 because outcome 0 is the passed count, already printed above.
    for (int o = 1; o < kOutcomeCount; ++o)
      if (counts[static_cast<std::size_t>(o)])
        out += " " + std::string(outcomeName(static_cast<Outcome>(o))) + " " +
               std::to_string(counts[static_cast<std::size_t>(o)]);
    out += "\nfailed by class:";
    const auto classes = classCounts(report);
    for (const std::string& name : settings.classes)
      if (auto it = classes.find(name); it != classes.end() && it->second.failed)
        out += "\n  " + name + " " + std::to_string(it->second.failed) + " of " +
               std::to_string(it->second.problems);
    out += "\n";
  }
  // Pointers are sorted in place of the results, which leaves the report in its own order and
  // copies no strings.
  std::vector<const ProblemResult*> slowest;
  for (const ProblemResult& r : report.results) slowest.push_back(&r);
  // The sort below needs a middle that is not past the end, so with 3 results `shown` is 3, and
  // with none the list under the heading is empty.
  const std::size_t shown = std::min<std::size_t>(5, slowest.size());
  // Only the first `shown` entries end up in order, slowest first; runs with equal times may come
  // in either order.
  std::partial_sort(slowest.begin(), slowest.begin() + static_cast<std::ptrdiff_t>(shown),
                    slowest.end(),
                    [](auto* a, auto* b) { return a->milliseconds > b->milliseconds; });
  out += "slowest runs:\n";
  for (std::size_t i = 0; i < shown; ++i) {
    const ProblemResult& r = *slowest[i];
    char line[256];
    std::snprintf(line, sizeof line, "  %9.1f ms  problem %zu (%s, %s, %d nodes, %zu links)\n",
                  r.milliseconds, r.index, r.className.c_str(), r.family.c_str(), r.nodes, r.links);
    out += line;
  }
  if (!report.shrunk.empty()) {
    out += "shrunk failures, in " + settings.shrunk.string() + ":\n";
    // The number after "had" is the node count before shrinking: "3 nodes, 2 links (problem 17 had
    // 40)" means that problem 17 went from 40 nodes to 3.
    for (const ShrunkFailure& s : report.shrunk)
      out += "  " + s.folder + ": " + std::to_string(s.nodes) + " nodes, " +
             std::to_string(s.links) + " links (problem " + std::to_string(s.from) + " had " +
             std::to_string(s.fromNodes) + ")" + (s.complete ? "" : ", shrinking cut short") + "\n";
  }
  out += "report: " + settings.report.string() + "\n";
  return out;
}

}  // namespace kestrane::judge
