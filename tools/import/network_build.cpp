// SPDX-License-Identifier: GPL-3.0-or-later
#include "network_build.h"

#include <algorithm>
#include <unordered_map>

#include "read_error.h"
#include "text_fields.h"

namespace kestrane::import {

namespace {

struct PairHash {
  std::size_t operator()(const std::pair<std::size_t, std::size_t>& p) const {
    return std::hash<std::size_t>()(p.first * 10007 + p.second);
  }
};

std::string LinkWords(const SourceLink& link) {
  return "link " + (link.id.empty() ? std::string() : Quoted(link.id) + " ") + Quoted(link.from) +
         "–" + Quoted(link.to);
}

void Count(std::size_t& count, std::string& first, const std::string& words) {
  if (count++ == 0) first = words;
}

struct KeptLink {
  std::size_t a, b;  // indices into the file's nodes
  const SourceLink* source;
};

// The links that join two different, known nodes, the first between any two.
std::vector<KeptLink> KeepLinks(const SourceNetwork& network, DropCounts& dropped) {
  std::unordered_map<std::string_view, std::size_t> index;
  for (std::size_t i = 0; i < network.nodes.size(); ++i) index.emplace(network.nodes[i].id, i);
  std::unordered_map<std::pair<std::size_t, std::size_t>, const SourceLink*, PairHash> first;
  std::vector<KeptLink> kept;
  for (const SourceLink& link : network.links) {
    const auto a = index.find(link.from), b = index.find(link.to);
    if (a == index.end() || b == index.end()) {
      Count(dropped.missingEnds, dropped.firstMissingEnd, LinkWords(link));
      continue;
    }
    if (a->second == b->second) {
      Count(dropped.selfLoops, dropped.firstSelfLoop, LinkWords(link));
      continue;
    }
    const auto key = std::minmax(a->second, b->second);
    const auto [earlier, isNew] = first.emplace(key, &link);
    if (!isNew) {
      if (earlier->second->attributes.size() == link.attributes.size() &&
          std::equal(link.attributes.begin(), link.attributes.end(),
                     earlier->second->attributes.begin(), [](const auto& x, const auto& y) {
                       return x.first == y.first && x.second.text == y.second.text;
                     }))
        Count(dropped.duplicates, dropped.firstDuplicate, LinkWords(link));
      else
        Count(dropped.parallel, dropped.firstParallel, LinkWords(link));
      continue;
    }
    kept.push_back({a->second, b->second, &link});
  }
  return kept;
}

}  // namespace

NumberedNetwork NumberNetwork(const SourceNetwork& network,
                              const std::optional<std::string>& sourceId) {
  NumberedNetwork out;
  const std::vector<KeptLink> kept = KeepLinks(network, out.dropped);
  std::vector<bool> linked(network.nodes.size(), false);
  for (const KeptLink& link : kept) linked[link.a] = linked[link.b] = true;
  std::vector<std::size_t> order;
  std::size_t source = network.nodes.size();
  for (std::size_t i = 0; i < network.nodes.size(); ++i) {
    if (sourceId && network.nodes[i].id == *sourceId) source = i;
    if (linked[i])
      order.push_back(i);
    else
      Count(out.dropped.isolatedNodes, out.dropped.firstIsolated,
            "node " + Quoted(network.nodes[i].id));
  }
  if (sourceId && source == network.nodes.size())
    Unreadable("--source " + Quoted(*sourceId) + " names no node of the file");
  if (sourceId && !linked[source])
    Unusable("--source " + Quoted(*sourceId) + " names a node without links");
  if (kept.empty()) Unusable("no link joins two nodes of the file");
  if (sourceId)
    std::rotate(order.begin(), std::find(order.begin(), order.end(), source),
                std::find(order.begin(), order.end(), source) + 1);
  std::vector<int> number(network.nodes.size(), 0);
  for (std::size_t k = 0; k < order.size(); ++k) {
    number[order[k]] = static_cast<int>(k) + 1;
    out.nodes.push_back(&network.nodes[order[k]]);
  }
  for (const KeptLink& link : kept)
    out.links.push_back({number[link.a], number[link.b], link.source});
  return out;
}

}  // namespace kestrane::import
