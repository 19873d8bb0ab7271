// SPDX-License-Identifier: GPL-3.0-or-later
#include "dimacs_reader.h"

#include <charconv>
#include <vector>

#include "read_error.h"
#include "text_fields.h"

namespace kestrane::import {

namespace {

// Carriage returns count as blanks, so CRLF files need no other handling. The words are views into
// the line and last no longer than its text.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    // Trailing blanks end the loop with nothing between start and i; no empty word may be added,
    // since callers check the word count.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

struct Reading {
  std::size_t lineNumber = 0;
  bool haveProblem = false;
  // Until a problem line sets it, the default sends an "a" line to Arc, which reports the missing
  // problem line.
  bool weighted = true;  // sp: `a U V W`; edge: `e U V`
  long long nodeCount = 0;
  SourceNetwork network;

  [[noreturn]] void Fail(const std::string& reason) const {
    Unreadable("line " + std::to_string(lineNumber) + ": " + reason);
  }

  long long Whole(std::string_view word, const char* what) const {
    long long value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so 12x fails, as does a number too large for long long.
    if (error != std::errc() || end != word.data() + word.size())
      Fail(std::string(what) + " " + Quoted(word) + " is not a whole number");
    return value;
  }

  void Problem(const std::vector<std::string_view>& words) {
    if (haveProblem) Fail("a second problem line");
    if (words.size() != 4 || (words[1] != "sp" && words[1] != "edge"))
      Fail("the problem line is not \"p sp N M\" or \"p edge N M\"");
    weighted = words[1] == "sp";
    nodeCount = Whole(words[2], "the node count");
    // Only checked to be a number; it is not compared with the arcs that follow.
    Whole(words[3], "the arc count");
    // Has to precede the unsigned cast, which would turn -1 into a huge count.
    if (nodeCount < 1) Fail("the node count is below 1");
    if (static_cast<unsigned long long>(nodeCount) > kMaxNodes)
      Unusable(std::to_string(nodeCount) + " nodes; a graph file numbers at most " +
               std::to_string(kMaxNodes));
    // Every node is made here, so one without arcs is kept too: "p sp 3 1" gives nodes 1, 2 and 3.
    for (long long n = 1; n <= nodeCount; ++n)
      network.nodes.push_back({std::to_string(n), {}, std::nullopt, std::nullopt});
    haveProblem = true;
  }

  void Arc(const std::vector<std::string_view>& words) {
    if (!haveProblem) Fail("an arc before the problem line");
    const std::size_t wanted = weighted ? 4 : 3;
    if (words.size() != wanted)
      Fail(weighted ? "an arc line is \"a U V W\"" : "an edge line is \"e U V\"");
    // Going through a number and back brings the ends to the form of the node ids: 01 becomes "1".
    SourceLink link{std::to_string(Whole(words[1], "the tail")),
                    std::to_string(Whole(words[2], "the head")),
                    {},
                    {}};
    if (weighted) {
      const std::optional<double> weight = ParseNumber(words[3]);
      if (!weight) Fail("the weight " + Quoted(words[3]) + " is not a number");
      link.attributes["weight"] = {std::string(words[3]), weight};
    }
    if (network.links.size() >= kMaxLinks)
      Unusable("more than " + std::to_string(kMaxLinks) + " links");
    network.links.push_back(std::move(link));
  }

  void Line(std::string_view line) {
    // Blank and comment lines count as well, which keeps the numbers in messages equal to those of
    // the file.
    ++lineNumber;
    const std::vector<std::string_view> words = Words(line);
    if (words.empty() || words[0] == "c") return;
    if (words[0] == "p") return Problem(words);
    // The letter must fit the problem kind: an "e" line under "p sp" falls through to the failure
    // below.
    if (words[0] == (weighted ? "a" : "e")) return Arc(words);
    if (words[0] == "n") return;  // a flow problem's source or sink: nothing to a network
    Fail("a line that starts with " + Quoted(words[0]));
  }
};

}  // namespace

SourceNetwork ReadDimacs(std::string_view text) {
  if (text.size() > kMaxInputBytes) Unreadable("the file is too large");
  Reading reading;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    reading.Line(text.substr(0, end));
    // A last line without a line feed has been read whole by now; dropping the rest ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  if (!reading.haveProblem) Unreadable("no problem line \"p sp N M\"");
  // A member is not moved implicitly on return; without std::move the network would be copied.
  return std::move(reading.network);
}

}  // namespace kestrane::import
