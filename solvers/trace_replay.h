// SPDX-License-Identifier: GPL-3.0-or-later
// The replay of a trace's events over exact labels, for checkTrace: each event is checked against
// the labels the events before it built, and the first fault ends the check.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solvers/arc_model.h"
#include "solvers/trace_json.h"
#include "solvers/trace_labels.h"

namespace kestrane::solver::trace_check {

// Nodes are numbered from 1, which leaves 0 free to mean no node, as in the parent of the source.
constexpr int kSource = 1;

// The first fault of a trace: its line and what is wrong there.
struct TraceFault {
  // Faults are thrown by value and do not derive from std::exception, so a handler for that type
  // will not catch them.
  int line;
  std::string what;
};

std::string arcText(int u, int v) { return std::to_string(u) + " -> " + std::to_string(v); }

// The arc from u to v, found by halving each node's arcs sorted by their heads.
class ArcIndex {
 public:
  // Sorts arc numbers within each node's slice, first[u] up to first[u + 1], and leaves the model
  // as it is. What find() returns is therefore the model's own arc number, fit for the labels'
  // extend(). The model is held by reference and must outlive the index.
  explicit ArcIndex(const ArcModel& m) : m_model(m), m_sorted(m.arcCount()) {
    for (std::size_t a = 0; a < m_sorted.size(); ++a) m_sorted[a] = static_cast<std::int32_t>(a);
    for (int u = 1; u <= m.nodeCount; ++u)
      std::sort(m_sorted.begin() + m.first[static_cast<std::size_t>(u)],
                m_sorted.begin() + m.first[static_cast<std::size_t>(u) + 1],
                [&](std::int32_t x, std::int32_t y) { return head(x) < head(y); });
  }
  // -1 when there is no such arc.
  std::int32_t find(int u, int v) const {
    const auto begin = m_sorted.begin() + m_model.first[static_cast<std::size_t>(u)];
    const auto end = m_sorted.begin() + m_model.first[static_cast<std::size_t>(u) + 1];
    // Lands on the first head not below v: among heads 2, 5 and 9, looking for 6 stops at 9, and
    // the test below turns that into -1. The node u must be in range, as its slice is read
    // unchecked.
    const auto it =
        std::lower_bound(begin, end, v, [&](std::int32_t a, int node) { return head(a) < node; });
    return it != end && head(*it) == v ? *it : -1;
  }

 private:
  int head(std::int32_t a) const { return m_model.target[static_cast<std::size_t>(a)]; }
  const ArcModel& m_model;
  std::vector<std::int32_t> m_sorted;
};

// The fields of one line, each read with the fault its absence or form makes.
class Fields {
 public:
  // Keeps a reference to the line and a view of the event's name, so it may live only as long as
  // that line; event() makes a new one for each.
  Fields(const TraceLine& line, int number, int nodeCount, std::string_view event)
      : m_line(line), m_number(number), m_nodeCount(nodeCount), m_event(event) {}

  // Being noreturn lets node() end in a call to it without a return value.
  [[noreturn]] void fail(const std::string& what) const { throw TraceFault{m_number, what}; }
  const TraceField& need(std::string_view name, TraceField::Kind kind, const char* form) const {
    const TraceField* f = m_line.find(name);
    if (!f || f->kind != kind)
      fail("the " + std::string(m_event) + " event needs \"" + std::string(name) + "\", " + form);
    return *f;
  }
  int node(std::string_view name, bool zeroAllowed = false) const {
    const std::int64_t v = need(name, TraceField::Kind::Number, "a node number").number;
    // The range is tested on the 64-bit number before the cast, so 4294967297 is refused instead
    // of wrapping to node 1. Zero passes only where the caller allows it, for a parent.
    if ((v == 0 && zeroAllowed) || (v >= 1 && v <= m_nodeCount)) return static_cast<int>(v);
    fail("\"" + std::string(name) + "\" is " + std::to_string(v) + ", not a node from 1 to " +
         std::to_string(m_nodeCount));
  }
  const std::string& text(std::string_view name) const {
    return need(name, TraceField::Kind::String, "a decimal in a string").text;
  }
  bool flag(std::string_view name) const {
    return need(name, TraceField::Kind::Bool, "true or false").flag;
  }
  // Order and repeats are kept, and an empty array is accepted; what those mean is for each event
  // to judge.
  std::vector<int> nodes(std::string_view name) const {
    std::vector<int> out;
    for (const std::int64_t v :
         need(name, TraceField::Kind::Numbers, "an array of nodes").numbers) {
      if (v < 1 || v > m_nodeCount)
        fail("\"" + std::string(name) + "\" holds " + std::to_string(v) +
             ", not a node from 1 to " + std::to_string(m_nodeCount));
      out.push_back(static_cast<int>(v));
    }
    return out;
  }

 private:
  const TraceLine& m_line;
  int m_number;
  int m_nodeCount;
  std::string_view m_event;
};

std::string nodeList(const std::vector<int>& nodes, std::string_view joint = ", ");

// Holds the state the trace claims to have reached. event() takes the lines in order; settle and
// relax check each claim against m_nodes before changing it, so later events are judged by labels
// already verified. done() then tests the final labels as a whole and writes the summary. The
// labels and the arcs are held by reference and must outlive the replay.
template <class L>
class Replay {
 public:
  Replay(L& labels, const ArcModel& arcs, bool labelSetting)
      : m_labels(labels),
        m_arcs(arcs),
        m_index(arcs),
        m_labelSetting(labelSetting),
        m_nodes(static_cast<std::size_t>(arcs.nodeCount) + 1) {
    Node& source = m_nodes[kSource];
    source.label = labels.identity();
    source.labelled = true;
  }

  // One event line; throws TraceFault when it is wrong.
  void event(const TraceLine& line, int number) {
    if (m_doneLine != 0) throw TraceFault{number, "an event follows the done event"};
    const TraceField* e = line.find("e");
    if (!e || e->kind != TraceField::Kind::String)
      throw TraceFault{number, "an event needs \"e\", its name in a string"};
    const Fields f(line, number, m_arcs.nodeCount, e->text);
    ++m_events;
    if (e->text == "settle") return settle(f, number);
    if (e->text == "relax") return relax(f);
    if (e->text == "round") return round(f);
    if (e->text == "cycle") return cycle(f);
    if (e->text == "unreachable") return unreachable(f);
    if (e->text == "done") return done(f, number);
    f.fail("\"" + e->text + "\" is no event of a trace");
  }

  bool ended() const { return m_doneLine != 0; }
  std::size_t events() const { return m_events; }
  const std::string& summary() const { return m_summary; }

 private:
  struct Node {
    typename L::Ref label{};
    // Needed beside the label because a default Ref is 0, which is also the valid label of the
    // empty path.
    bool labelled = false;
    int settledOn = 0;  // the line that settled it
    int parent = 0;
  };
  Node& node(int v) { return m_nodes[static_cast<std::size_t>(v)]; }
  std::string labelOf(int v) { return m_labels.show(m_labels.at(node(v).label)); }

  void settle(const Fields& f, int number) {
    if (!m_labelSetting) f.fail("a label-correcting trace settles no nodes");
    const int v = f.node("node");
    const std::string& value = f.text("value");
    const int parent = f.node("parent", true);
    Node& n = node(v);
    if (n.settledOn != 0)
      f.fail("node " + std::to_string(v) + " is settled twice (first on line " +
             std::to_string(n.settledOn) + ")");
    if (!n.labelled) f.fail("node " + std::to_string(v) + " has no label to settle");
    const auto label = m_labels.at(n.label);
    if (!m_labels.matches(label, value))
      f.fail("settles node " + std::to_string(v) + " with the value " + value +
             ", but its label is " + m_labels.show(label));
    if (parent != n.parent)
      f.fail("settles node " + std::to_string(v) + " with the parent " + std::to_string(parent) +
             ", but its label came from node " + std::to_string(n.parent));
    // Only a strictly better value is out of order: settling 3, 3, 5 passes, while 3 and then 2
    // fails.
    if (m_lastSettled && m_labels.compare(label, *m_lastSettled) < 0)
      f.fail("settles node " + std::to_string(v) + " with " + value + ", better than the " +
             m_labels.show(*m_lastSettled) + " settled on line " + std::to_string(m_lastLine) +
             ": label setting settles the nodes in order of value");
    n.settledOn = number;
    // From here until the next settle, relax() accepts arcs out of this node alone.
    m_scanning = v;
    m_lastSettled = label;
    m_lastLine = number;
  }

  // Rebuilds the candidate from the label of u and the arc, checks the written value against it,
  // and then checks the claim in "better" against the present label of v. Only a claimed and
  // accepted betterment changes any state.
  void relax(const Fields& f) {
    const int u = f.node("from"), v = f.node("to");
    const std::string& value = f.text("value");
    const bool better = f.flag("better");
    const std::int32_t arc = m_index.find(u, v);
    if (arc < 0) f.fail("there is no arc " + arcText(u, v));
    if (m_labelSetting && u != m_scanning)
      f.fail("relaxes an arc of node " + std::to_string(u) +
             (m_scanning == 0 ? std::string(" before any node is settled")
                              : ", but the node settled last is " + std::to_string(m_scanning)));
    if (!node(u).labelled)
      f.fail("node " + std::to_string(u) + " has no label, so no arc from it can be relaxed");
    const auto candidate = m_labels.extend(node(u).label, arc);
    if (!m_labels.matches(candidate, value))
      f.fail("the value " + value + " is not that of node " + std::to_string(u) + "'s label " +
             labelOf(u) + " over the arc " + arcText(u, v) + ", which is " +
             m_labels.show(candidate));
    Node& n = node(v);
    // A node without a label loses to any candidate, so its first relaxation must say it is
    // better. An order of 0 passes both tests below: on a tie the trace may keep the old label or
    // take the new one.
    const int order = n.labelled ? m_labels.compare(candidate, m_labels.at(n.label)) : -1;
    if (better && order > 0)
      f.fail("says the arc " + arcText(u, v) + " betters node " + std::to_string(v) + ", but " +
             value + " is worse than its label " + labelOf(v));
    if (!better && order < 0)
      f.fail("says the arc " + arcText(u, v) + " does not better node " + std::to_string(v) +
             ", but " + value + " is better than its label " +
             (n.labelled ? labelOf(v) : std::string("(none yet)")));
    if (!better) return;
    // This refuses ties too: once a node is settled, a relaxation with an equal value must say
    // false, or its parent would change after settle() checked it.
    if (n.settledOn != 0)
      f.fail("betters node " + std::to_string(v) + ", whose label was settled on line " +
             std::to_string(n.settledOn) + ": a settled label must be final");
    // Labels are stored only here, so candidates that are turned down add no record.
    n.label = m_labels.keep(candidate);
    n.labelled = true;
    n.parent = u;
  }

  void round(const Fields& f) {
    if (m_labelSetting) f.fail("a label-setting trace has no rounds");
    const std::int64_t k = f.need("k", TraceField::Kind::Number, "the round's number").number;
    // Rounds count 1, 2, 3 without gaps, from m_round at 0. Which relaxations fall within a round
    // is not checked.
    if (k != m_round + 1)
      f.fail("round " + std::to_string(k) + " follows round " + std::to_string(m_round));
    m_round = static_cast<int>(k);
  }

  void cycle(const Fields& f) {
    if (m_cycle) f.fail("a second cycle");
    const std::vector<int> nodes = f.nodes("nodes");
    const std::string& value = f.text("value");
    if (nodes.size() < 2) f.fail("a cycle needs two nodes at least");
    // Sorts a copy to bring repeats together, since the arcs below need the nodes in their given
    // order.
    std::vector<int> sorted = nodes;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
      f.fail("the cycle passes a node twice");
    std::vector<std::int32_t> arcs;
    bool reached = false;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      // The index wraps, so the first node is not repeated at the end: nodes 3, 5, 4 stand for the
      // arcs 3 -> 5, 5 -> 4 and 4 -> 3.
      const int u = nodes[i], v = nodes[(i + 1) % nodes.size()];
      arcs.push_back(m_index.find(u, v));
      if (arcs.back() < 0) f.fail("there is no arc " + arcText(u, v) + " to close the cycle");
      // One labelled node is enough, because going round the cycle reaches the others from it.
      reached = reached || node(u).labelled;
    }
    if (!reached) f.fail("no node of the cycle has a label: node 1 does not reach it");
    const auto around = m_labels.cycle(arcs);
    if (!m_labels.cycleImproves(arcs))
      f.fail("the cycle " + nodeList(nodes, " -> ") +
             " does not better a path: going round it gives " + m_labels.show(around));
    if (!m_labels.matches(around, value))
      f.fail("the cycle's value " + value + " is not that of its arcs, " + m_labels.show(around));
    // Events may still follow; the cycle takes effect in done(), which then accepts only the
    // verdict that fits it.
    m_cycle = true;
    m_cycleNodes = nodes;
  }

  // This tests the labels as they stand now. A later relax could still label a listed node, so
  // done() compares the list again with the final labels. A second such event replaces the first
  // list.
  void unreachable(const Fields& f) {
    m_unreachable = f.nodes("nodes");
    for (const int v : m_unreachable)
      if (node(v).labelled)
        f.fail("node " + std::to_string(v) + " has a label, so node 1 reaches it");
    m_unreachableGiven = true;
  }

  void done(const Fields& f, int number);
  void certify(const Fields& f);
  void checkTree(const Fields& f);

  L& m_labels;
  const ArcModel& m_arcs;
  ArcIndex m_index;
  bool m_labelSetting;
  std::vector<Node> m_nodes;
  std::size_t m_events = 0;
  int m_scanning = 0;  // the node settled last (label setting)
  // Empty until the first settle, which therefore has no earlier value to be compared with.
  std::optional<typename L::Candidate> m_lastSettled;
  int m_lastLine = 0;
  int m_round = 0;
  bool m_cycle = false;
  std::vector<int> m_cycleNodes;
  std::vector<int> m_unreachable;
  // Tells a missing event apart from one that gave an empty list.
  bool m_unreachableGiven = false;
  int m_doneLine = 0;
  std::string m_summary;
};

template <class L>
void Replay<L>::done(const Fields& f, int number) {
  const std::string& verdict = f.text("verdict");
  const std::string& reason = f.text("reason");
  // Set before the checks, so ended() is true even if the verdict is then refused.
  m_doneLine = number;
  const std::string kind = m_labelSetting ? "label-setting" : "label-correcting";
  const std::string events = " trace of " + std::to_string(m_events) + " events";
  // With an improving cycle in reach there are no best labels, as another lap always betters them,
  // so the final checks are skipped.
  if (m_cycle) {
    if (verdict != "False" || reason != "improving-cycle")
      f.fail(
          "the trace found an improving cycle, so it must end in \"False\" for "
          "\"improving-cycle\"");
    m_summary = "a " + kind + events + " that ends in the improving cycle " +
                nodeList(m_cycleNodes, " -> ") + " -> " + std::to_string(m_cycleNodes.front());
    return;
  }
  // Must come before the unlabelled nodes are judged: it shows that no arc leads from a labelled
  // node to an unlabelled one, so having no label then means being out of reach.
  certify(f);
  checkTree(f);
  std::vector<int> unlabelled;
  for (int v = 1; v <= m_arcs.nodeCount; ++v)
    if (!node(v).labelled) unlabelled.push_back(v);
  if (unlabelled.empty()) {
    if (verdict != "tree" || reason != "solved")
      f.fail("every node has its best label, so the trace must end in \"tree\" for \"solved\"");
    m_summary = "a " + kind + events + " whose final labels are the best values from node 1";
    return;
  }
  // Unlabelled nodes were gathered in rising order, so sorting lets the trace list them in any
  // order. A repeat still fails: 4, 4 is not 4.
  std::vector<int> listed = m_unreachable;
  std::sort(listed.begin(), listed.end());
  if (!m_unreachableGiven || listed != unlabelled)
    f.fail("nodes " + nodeList(unlabelled) + " have no label, and the trace's unreachable event " +
           (m_unreachableGiven ? "names " + nodeList(m_unreachable) : std::string("is missing")));
  if (verdict != "False" || reason != "unreachable")
    f.fail("some nodes cannot be reached, so the trace must end in \"False\" for \"unreachable\"");
  m_summary = "a " + kind + events + " whose final labels are the best values from node 1; nodes " +
              nodeList(unlabelled) + " cannot be reached";
}

// No arc betters any final label: each is then the best value over every walk from node 1, and
// every node that node 1 reaches has one. Label setting has settled each.
template <class L>
void Replay<L>::certify(const Fields& f) {
  // Follows from arc to arc: if no arc betters the label at its head, then along any walk from
  // node 1 each label is at least as good as the walk so far.
  for (int u = 1; u <= m_arcs.nodeCount; ++u) {
    if (!node(u).labelled) continue;
    if (m_labelSetting && node(u).settledOn == 0)
      f.fail("node " + std::to_string(u) + " has a label but was never settled");
    for (auto a = m_arcs.first[static_cast<std::size_t>(u)];
         a < m_arcs.first[static_cast<std::size_t>(u) + 1]; ++a) {
      const int v = m_arcs.target[static_cast<std::size_t>(a)];
      // The candidate is compared but never kept, so this pass changes no label. With 4 at u and
      // an arc of cost 3, a label of 8 at v fails against 7, while 7 passes as a tie.
      const auto candidate = m_labels.extend(node(u).label, a);
      if (!node(v).labelled)
        f.fail("node " + std::to_string(v) + " has no label, yet the arc " + arcText(u, v) +
               " reaches it with the value " + m_labels.show(candidate));
      if (m_labels.compare(candidate, m_labels.at(node(v).label)) < 0)
        f.fail("the arc " + arcText(u, v) + " gives node " + std::to_string(v) + " the value " +
               m_labels.show(candidate) + ", better than its final label " + labelOf(v) +
               ": the labels are not the best");
    }
  }
}

// The final parents lead every labelled node back to node 1.
template <class L>
void Replay<L>::checkTree(const Fields& f) {
  // Ties make this check necessary. With arcs of cost 0 both ways between nodes 2 and 3, accepted
  // ties can leave each as the other's parent; certify() sees nothing to better, yet neither leads
  // to node 1.
  std::vector<std::uint8_t> state(m_nodes.size(), 0);  // 1: on the walk now, 2: leads to node 1
  state[kSource] = 2;
  std::vector<int> walk;
  for (int v = 1; v <= m_arcs.nodeCount; ++v) {
    if (!node(v).labelled) continue;
    for (int x = v; state[static_cast<std::size_t>(x)] != 2; x = node(x).parent) {
      // Meeting state 1 means the walk has come back on itself; meeting 0 means the parents ran
      // out at a node other than node 1.
      if (x == 0 || state[static_cast<std::size_t>(x)] == 1)
        f.fail("the parents of node " + std::to_string(v) + " do not lead back to node 1");
      state[static_cast<std::size_t>(x)] = 1;
      walk.push_back(x);
    }
    // Marks the whole walk as done, so later walks stop on reaching it and each node is climbed
    // through once.
    for (const int x : walk) state[static_cast<std::size_t>(x)] = 2;
    walk.clear();
  }
}

}  // namespace kestrane::solver::trace_check
