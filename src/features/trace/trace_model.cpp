// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/trace/trace_model.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

namespace features {

namespace {

// Turns a JSON Lines trace into a Trace and replays its events over a small search state of
// labels, parents, settled nodes, round, cycle and unreachable nodes. ParseTrace takes the first
// line that isn't blank as the header and each later one as an event, and gives up at the first
// line it can't use. TraceStepper::Step applies the next event and pushes an Undo, and Back reads
// the last Undo to reverse it. The length of the undo stack is also the position in the trace, so
// the two must grow and shrink together.
std::vector<int> NodesOf(const QJsonValue& v) {
  std::vector<int> nodes;
  for (const QJsonValue& n : v.toArray()) nodes.push_back(n.toInt());
  return nodes;
}

// A key that an event lacks becomes 0, false or an empty string, so one struct serves every kind
// of event.
TraceEvent EventOf(const QJsonObject& o) {
  TraceEvent e;
  e.name = o.value("e").toString();
  e.node = o.value("node").toInt();
  e.parent = o.value("parent").toInt();
  e.from = o.value("from").toInt();
  e.to = o.value("to").toInt();
  e.k = o.value("k").toInt();
  e.better = o.value("better").toBool();
  e.value = o.value("value").toString();
  e.verdict = o.value("verdict").toString();
  e.reason = o.value("reason").toString();
  e.nodes = NodesOf(o.value("nodes"));
  return e;
}

// The identity that node 1's label starts from.
QString IdentityOf(int op) { return op == 2 || op == 4 ? "1" : "0"; }

}  // namespace

std::optional<Trace> ParseTrace(const QByteArray& text, QString* reason) {
  Trace trace;
  const QList<QByteArray> lines = text.split('\n');
  int number = 0;
  for (const QByteArray& raw : lines) {
    // Blank lines are counted too, so the number in a reason is the line's place in the file.
    ++number;
    const QByteArray line = raw.trimmed();
    if (line.isEmpty()) continue;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    // Catches both text that doesn't parse and valid JSON of another kind, such as an array; only
    // the second leaves NoError.
    if (!doc.isObject()) {
      *reason = QString("line %1: %2")
                    .arg(number)
                    .arg(error.error == QJsonParseError::NoError ? QString("not a JSON object")
                                                                 : error.errorString());
      return std::nullopt;
    }
    const QJsonObject o = doc.object();
    // An empty algorithm means that the header is still to come.
    if (trace.algorithm.isEmpty()) {
      if (!o.contains("trace") || !o.value("algorithm").isString()) {
        *reason = QString("line %1: no trace header").arg(number);
        return std::nullopt;
      }
      trace.solver = o.value("solver").toString();
      trace.algorithm = o.value("algorithm").toString();
      trace.op = o.value("operator").toInt();
      trace.nodeCount = o.value("nodes").toInt();
      continue;
    }
    if (!o.value("e").isString()) {
      *reason = QString("line %1: an event without \"e\"").arg(number);
      return std::nullopt;
    }
    trace.events.push_back(EventOf(o));
  }
  if (trace.algorithm.isEmpty()) {
    *reason = "the file holds no trace";
    return std::nullopt;
  }
  return trace;
}

TraceStepper::TraceStepper(Trace trace) : trace_(std::move(trace)) {
  // Set without an Undo, so node 1 keeps this label when everything is stepped back.
  if (trace_.solver != "search") labels_[1] = IdentityOf(trace_.op);
}

bool TraceStepper::Step() {
  if (Index() >= Count()) return false;
  const TraceEvent& e = trace_.events[static_cast<std::size_t>(Index())];
  Undo undo;
  undo.round = round_;
  if (e.name == "relax" && e.better) {
    undo.node = e.to;
    // Read before the label is overwritten below. No value means that the node had no label, which
    // tells Back to erase the entry.
    if (const auto it = labels_.find(e.to); it != labels_.end()) undo.label = it->second;
    // 0 stands for no parent.
    undo.parent = parents_.count(e.to) ? parents_[e.to] : 0;
    labels_[e.to] = e.value;
    parents_[e.to] = e.from;
  } else if (e.name == "settle") {
    settled_.push_back(e.node);
  } else if (e.name == "step") {  // search's walk: the line followed, as a parent
    undo.node = e.to;
    undo.parent = parents_.count(e.to) ? parents_[e.to] : 0;
    parents_[e.to] = e.from;
  } else if (e.name == "round") {
    round_ = e.k;
  } else if (e.name == "cycle") {
    cycle_ = e.nodes;
  } else if (e.name == "unreachable") {
    unreachable_ = e.nodes;
  }
  // Pushed even for an event that changes nothing, such as "done"; otherwise Index() would fall
  // behind the events.
  undo_.push_back(std::move(undo));
  return true;
}

bool TraceStepper::Back() {
  if (undo_.empty()) return false;
  const TraceEvent& e = trace_.events[undo_.size() - 1];
  const Undo& undo = undo_.back();
  round_ = undo.round;
  // Must match the conditions in Step, since only these events filled in the node and parent.
  if ((e.name == "relax" && e.better) || e.name == "step") {
    if (e.name == "relax") {
      if (undo.label)
        labels_[undo.node] = *undo.label;
      else
        labels_.erase(undo.node);
    }
    if (undo.parent != 0)
      parents_[undo.node] = undo.parent;
    else
      parents_.erase(undo.node);
  } else if (e.name == "settle") {
    settled_.pop_back();
  } else if (e.name == "cycle") {
    cycle_.clear();
  } else if (e.name == "unreachable") {
    unreachable_.clear();
  }
  // Comes last because undo refers to this element.
  undo_.pop_back();
  return true;
}

const TraceEvent* TraceStepper::Current() const {
  return undo_.empty() ? nullptr : &trace_.events[undo_.size() - 1];
}

std::optional<std::pair<int, int>> TraceStepper::Relaxing() const {
  const TraceEvent* e = Current();
  if (!e || (e->name != "relax" && e->name != "step")) return std::nullopt;
  return std::make_pair(e->from, e->to);
}

}  // namespace features
