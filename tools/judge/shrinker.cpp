// SPDX-License-Identifier: GPL-3.0-or-later
#include "shrinker.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>

#include "formats/fixed_columns.h"

namespace kestrane::judge {

namespace {

using Clock = std::chrono::steady_clock;

class Shrinker {
 public:
  Shrinker(const Network& net, int target, const Verdict& failure, const JudgeSetup& setup,
           const std::filesystem::path& scratch, double budget)
      : m_setup(setup),
        m_scratch(scratch),
        m_deadline(Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(budget))) {
    m_best = {net, target, failure, false, 0};
    m_range = derivedRange(net.links);
  }

  ShrinkResult run() {
    for (bool changed = true; changed && !m_outOfTime;) {
      const NetworkSize before = sizeOf(m_best.network);
      removeNodes();
      mergeLinkEnds();
      mergeIntoNodeOne();
      removeLinks();
      simplifyValues();
      changed = sizeOf(m_best.network) < before;
    }
    m_best.complete = !m_outOfTime;
    return m_best;
  }

 private:
  // Whether the candidate fails as the original did; it becomes the best one if so.
  bool keepIfFails(Network candidate, std::vector<int> numbers) {
    if (m_outOfTime || Clock::now() >= m_deadline) return !(m_outOfTime = true);
    if (!candidate.links.empty() && derivedRange(candidate.links) != m_range) return false;
    int target = m_best.target;
    if (!numbers.empty())
      target = static_cast<std::size_t>(target) < numbers.size()
                   ? numbers[static_cast<std::size_t>(target)]
                   : 0;
    // Only a failing search needs its target; for the others any node will do.
    if (target == 0 && needsTarget()) return false;
    if (target == 0) target = 1;
    ++m_best.tries;
    const Verdict v = judgeNetwork(candidate, target, m_setup,
                                   m_scratch / ("try-" + std::to_string(m_best.tries)));
    if (v.signature() != m_best.verdict.signature()) return false;
    m_best.network = std::move(candidate);
    m_best.target = target;
    m_best.verdict = v;
    return true;
  }

  // Tries leaving out runs of units [begin, end), the run length halving from half of them down
  // to one; `tryWithout` tries the network without them and keeps it if it still fails.
  void reduce(const std::function<std::size_t()>& count,
              const std::function<bool(std::size_t, std::size_t)>& tryWithout) {
    // All of them at once first: halves alone may not be problems of the range.
    if (count() > 1 && !m_outOfTime) tryWithout(0, count());
    for (std::size_t length = std::max<std::size_t>(1, count() / 2); length >= 1 && !m_outOfTime;
         length /= 2) {
      for (std::size_t begin = 0; begin < count() && !m_outOfTime;)
        if (!tryWithout(begin, std::min(count(), begin + length))) begin += length;
      if (length == 1) break;
    }
  }

  bool needsTarget() const { return m_best.verdict.stage == "search"; }

  // The nodes other than node 1 (and a failing search's target), in order.
  std::vector<int> removableNodes() const {
    std::vector<int> nodes;
    for (int v = 2; v <= m_best.network.nodeCount; ++v)
      if (v != m_best.target || !needsTarget()) nodes.push_back(v);
    return nodes;
  }

  void removeNodes() {
    reduce([&] { return removableNodes().size(); },
           [&](std::size_t begin, std::size_t end) {
             const std::vector<int> nodes = removableNodes();
             const std::set<int> gone(nodes.begin() + static_cast<std::ptrdiff_t>(begin),
                                      nodes.begin() + static_cast<std::ptrdiff_t>(end));
             Network c = m_best.network;
             std::erase_if(c.links,
                           [&](const Link& l) { return gone.count(l.a) || gone.count(l.b); });
             std::vector<int> numbers = renumber(c);
             return keepIfFails(std::move(c), std::move(numbers));
           });
  }

  void removeLinks() {
    reduce([&] { return m_best.network.links.size(); },
           [&](std::size_t begin, std::size_t end) {
             Network c = m_best.network;
             c.links.erase(c.links.begin() + static_cast<std::ptrdiff_t>(begin),
                           c.links.begin() + static_cast<std::ptrdiff_t>(end));
             std::vector<int> numbers = renumber(c);
             return keepIfFails(std::move(c), std::move(numbers));
           });
  }

  // A link's two ends become one node (node 1 or the target, if one of them is), which takes
  // the nodes out of the middle of chains and cycles without cutting them.
  void mergeLinkEnds() {
    for (std::size_t i = 0; i < m_best.network.links.size() && !m_outOfTime;) {
      Network c = m_best.network;
      int keep = c.links[i].a, gone = c.links[i].b;
      const auto fixed = [&](int v) { return v == 1 || (v == m_best.target && needsTarget()); };
      if (fixed(gone)) std::swap(keep, gone);
      if (fixed(gone)) {
        ++i;
        continue;
      }
      c.links.erase(c.links.begin() + static_cast<std::ptrdiff_t>(i));
      for (Link& l : c.links) {
        if (l.a == gone) l.a = keep;
        if (l.b == gone) l.b = keep;
      }
      std::erase_if(c.links, [](const Link& l) { return l.a == l.b; });
      std::vector<int> numbers = renumber(c);
      if (!keepIfFails(std::move(c), std::move(numbers))) ++i;
    }
  }

  // Node v becomes node 1, linked or not: node 1 may be left with no links of its own after
  // others went.
  void mergeIntoNodeOne() {
    for (int v = 2; v <= m_best.network.nodeCount && !m_outOfTime;) {
      if (v == m_best.target && needsTarget()) {
        ++v;
        continue;
      }
      Network c = m_best.network;
      for (Link& l : c.links) {
        if (l.a == v) l.a = 1;
        if (l.b == v) l.b = 1;
      }
      std::erase_if(c.links, [](const Link& l) { return l.a == l.b; });
      std::vector<int> numbers = renumber(c);
      if (!keepIfFails(std::move(c), std::move(numbers))) ++v;
    }
  }

  // Simpler texts for a value: the nearest whole number, then one decimal, then the plainest
  // values below and above 1 (which let a value cross to the other side of 1, when another
  // link that kept the range as it was is to go).
  static std::vector<std::string> simpler(const std::string& value) {
    const double x = formats::AtoF(value);
    std::vector<std::string> out;
    char text[64];
    if (std::fabs(x) < 1e15) {
      std::snprintf(text, sizeof text, "%.0f", x);
      out.emplace_back(text);
      std::snprintf(text, sizeof text, "%.1f", x);
      out.emplace_back(text);
    }
    for (const char* plain : {"0.5", "2"})
      if (value != plain) out.emplace_back(plain);
    std::erase_if(out, [&](const std::string& s) { return s.size() >= value.size(); });
    return out;
  }

  void simplifyValues() {
    for (std::size_t i = 0; i < m_best.network.links.size() && !m_outOfTime; ++i)
      for (const std::string& value : simpler(m_best.network.links[i].value)) {
        Network c = m_best.network;
        c.links[i].value = value;
        if (keepIfFails(std::move(c), {})) break;
      }
  }

  const JudgeSetup& m_setup;
  std::filesystem::path m_scratch;
  Clock::time_point m_deadline;
  ShrinkResult m_best;
  Range m_range;  // the range the front end derives from the values, which every try keeps
  bool m_outOfTime = false;
};

}  // namespace

ShrinkResult shrinkFailure(const Network& network, int target, const Verdict& failure,
                           const JudgeSetup& setup, const std::filesystem::path& scratch,
                           double budgetSeconds) {
  return Shrinker(network, target, failure, setup, scratch, budgetSeconds).run();
}

}  // namespace kestrane::judge
