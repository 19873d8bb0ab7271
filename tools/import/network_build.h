// SPDX-License-Identifier: GPL-3.0-or-later
// From a network as a file gives it to the one a graph file holds: links to ids that no node
// has, self-loops and second links between two nodes are dropped and counted, nodes left without
// links too; the nodes that remain are numbered 1 to N in the file's order, save that the node
// `sourceId` names, if any, becomes node 1.
//
// A second link between the same two nodes, in either direction, is a duplicate when its
// attributes are those of the first (the same line twice, or a link listed both ways), and a
// parallel link of a multigraph when they differ; the first is kept either way.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "network.h"

namespace kestrane::import {

struct DropCounts {
  std::size_t missingEnds = 0;
  std::size_t selfLoops = 0;
  std::size_t duplicates = 0;
  std::size_t parallel = 0;
  std::size_t isolatedNodes = 0;
  // The first of each kind, in words, for the message.
  std::string firstMissingEnd, firstSelfLoop, firstDuplicate, firstParallel, firstIsolated;
};

struct NumberedLink {
  int a = 0;  // node numbers, 1 to N
  int b = 0;
  const SourceLink* source = nullptr;  // into the SourceNetwork the build was given
};

struct NumberedNetwork {
  std::vector<const SourceNode*> nodes;  // node n is nodes[n - 1]
  std::vector<NumberedLink> links;
  DropCounts dropped;
};

// `network` must outlive the result. Throws ImportError when no link remains (unusable) or when
// `sourceId` names no node (unreadable) or one without links (unusable).
NumberedNetwork NumberNetwork(const SourceNetwork& network,
                              const std::optional<std::string>& sourceId);

}  // namespace kestrane::import
