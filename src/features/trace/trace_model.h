// SPDX-License-Identifier: GPL-3.0-or-later
// A solver's search trace (the JSON Lines that `qos --trace` writes, solvers/README.md) read for
// the view, and the state of the search after any number of its events, stepped forwards and
// backwards exactly: each step keeps what it replaced, so a step back puts it back.
#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace features {

struct TraceEvent {
  QString name;  // "settle", "relax", "round", "cycle", "unreachable", "done", or another
  int node = 0, parent = 0, from = 0, to = 0, k = 0;
  bool better = false;
  QString value, verdict, reason;
  std::vector<int> nodes;
};

struct Trace {
  QString solver, algorithm;
  int op = 0;  // the operator's code, 0 when the header has none
  int nodeCount = 0;
  std::vector<TraceEvent> events;
};

// Reads the trace; nullopt with the reason ("line 3: ...") when it is none.
std::optional<Trace> ParseTrace(const QByteArray& text, QString* reason);

class TraceStepper {
 public:
  explicit TraceStepper(Trace trace);

  const Trace& Source() const { return trace_; }
  int Index() const { return static_cast<int>(undo_.size()); }  // events applied
  int Count() const { return static_cast<int>(trace_.events.size()); }
  // One event forwards or back; false when there is none.
  bool Step();
  bool Back();
  // The event applied last, nullptr before the first.
  const TraceEvent* Current() const;

  const std::map<int, QString>& Labels() const { return labels_; }
  const std::map<int, int>& Parents() const { return parents_; }
  const std::vector<int>& Settled() const { return settled_; }
  int Round() const { return round_; }
  const std::vector<int>& Cycle() const { return cycle_; }
  const std::vector<int>& Unreachable() const { return unreachable_; }
  // The arc of the current event when it is a relaxation.
  std::optional<std::pair<int, int>> Relaxing() const;

 private:
  // What one event replaced.
  struct Undo {
    int node = 0;
    std::optional<QString> label;
    int parent = 0;
    int round = 0;
  };

  Trace trace_;
  std::vector<Undo> undo_;
  std::map<int, QString> labels_;
  std::map<int, int> parents_;
  std::vector<int> settled_;
  int round_ = 0;
  std::vector<int> cycle_, unreachable_;
};

}  // namespace features
