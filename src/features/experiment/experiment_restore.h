// SPDX-License-Identifier: GPL-3.0-or-later
// What opening an experiment folder sets, worked out from the folder's files before anything
// of the current experiment changes: the problem as the search setup's Execute would have
// recorded it, the manifest's mode and layout, and which files changed since it was saved.
// A file that is missing or cannot be read, or a manifest that is refused, gives no plan.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "features/experiment/experiment_manifest.h"

namespace experiment {

struct RestorePlan {
  QString folder;  // absolute
  std::string graphFile;
  int nodeCount = 0;
  int linkCount = 0;
  std::optional<Manifest> manifest;
  int targetMode = 0;
  std::vector<NodePlace> layout;  // empty: the ordinary placement scatters the nodes
  QStringList changedFiles;       // since the save
  bool layoutDropped = false;     // a saved layout that no longer fits the graph's nodes
};

// nullopt with the reason in words, naming the file, for the message pane.
std::optional<RestorePlan> PlanRestore(const QString& folder, QString* error);

// True when the layout places exactly the nodes 1 to nodeCount.
bool LayoutFits(const std::vector<NodePlace>& layout, int nodeCount);

// The counts a run on this graph file records: from condition.dat for the generated network,
// from a scan of the file for a picked one (as the search setup's Execute takes them).
bool IsGeneratedGraph(const std::string& graphFile);

}  // namespace experiment
