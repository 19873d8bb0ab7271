// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/common/node_names.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "formats/text_file.h"
#include "platform/framework/translation.h"
#include "platform/os/files.h"

namespace features {

namespace {

// The largest nodes file read: far above what 9999 nodes with labels take.
constexpr qint64 kMaxNodesFileBytes = qint64{64} << 20;

// Half a pair counts as none: a missing key or a number written as a string is not a double, and
// either one drops both coordinates.
std::optional<QPointF> Pair(const QJsonObject& node, const char* x, const char* y) {
  const QJsonValue a = node.value(x), b = node.value(y);
  if (!a.isDouble() || !b.isDouble()) return std::nullopt;
  return QPointF(a.toDouble(), b.toDouble());
}

bool SameLinks(const QJsonArray& links, const std::vector<data::GraphLink>& lines) {
  if (links.size() != static_cast<qsizetype>(lines.size())) return false;
  for (qsizetype i = 0; i < links.size(); ++i) {
    const QJsonObject link = links[i].toObject();
    const data::GraphLink& line = lines[static_cast<std::size_t>(i)];
    // A missing or fractional end reads as -1 instead of toInt's usual 0, so it is not taken for a
    // node 0.
    if (link.value("a").toInt(-1) != line.nodeA || link.value("b").toInt(-1) != line.nodeB)
      return false;
  }
  return true;
}

}  // namespace

std::optional<NodeEntries> ParseNodesFile(const QByteArray& json,
                                          const std::vector<data::GraphLink>& lines) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
  const QJsonObject root = doc.object();
  // The links are compared before any node is read, so a file about another network gives nullopt
  // however good its nodes are.
  if (root.value("kestrane").toString() != QLatin1String("nodes") ||
      !SameLinks(root.value("links").toArray(), lines))
    return std::nullopt;
  const QJsonArray nodes = root.value("nodes").toArray();
  NodeEntries entries(static_cast<std::size_t>(nodes.size()));
  for (qsizetype i = 0; i < nodes.size(); ++i) {
    const QJsonObject node = nodes[i].toObject();
    // Entries are found by position, so the numbers must run 1, 2, 3 without gaps: 1 followed by 3
    // fails at i = 1, where 2 is due. A missing n reads as 0 and fails too.
    if (node.value("n").toInt() != i + 1) return std::nullopt;
    NodeEntry& e = entries[static_cast<std::size_t>(i)];
    e.label = node.value("label").toString();
    e.geographic = Pair(node, "lon", "lat");
    e.planar = Pair(node, "x", "y");
  }
  return entries;
}

QString NodesFileFor(const QString& graphFile) {
  QString base = graphFile;
  if (base.endsWith(QLatin1String(".dat"))) base.chop(4);
  return base + QLatin1String(".nodes.json");
}

void NodeNames::Refresh(const std::string& graphFileBytes) {
  const QString graphFile = QFile::decodeName(QByteArray::fromStdString(graphFileBytes));
  const QString nodesFile = NodesFileFor(graphFile);
  // The graph file's name is part of the stamp, so a switch to another graph reads again even if
  // the file stamps happen to agree.
  const QString stamp =
      graphFile + '|' + platform::FileStamp(graphFile) + '|' + platform::FileStamp(nodesFile);
  if (stamp == stamp_) return;
  // The stamp is kept and the old entries dropped before anything is read. A failed read therefore
  // leaves no names, and is not tried again until the stamp changes.
  stamp_ = stamp;
  entries_.clear();
  QFile file(nodesFile);
  // The size is asked before readAll, so a file over the limit is never loaded into memory.
  if (graphFile.isEmpty() || file.size() > kMaxNodesFileBytes || !file.open(QIODevice::ReadOnly))
    return;
  formats::TextFile graph;
  if (!graph.Open(graphFileBytes, formats::TextFile::Mode::Read)) return;
  if (auto entries = ParseNodesFile(file.readAll(), data::ReadGraphLinks(graph)))
    entries_ = std::move(*entries);
}

QString NodeNames::Label(int node) const {
  // Node numbers start at 1, so 0 and numbers past the last entry give an empty label, as does
  // every number while no nodes file is taken.
  if (node < 1 || node > static_cast<int>(entries_.size())) return {};
  return entries_[static_cast<std::size_t>(node - 1)].label;
}

bool NodeNames::HasLabels() const {
  for (const NodeEntry& e : entries_)
    if (!e.label.isEmpty()) return true;
  return false;
}

bool NodeNames::HasCoordinates() const {
  for (const NodeEntry& e : entries_)
    if (e.geographic || e.planar) return true;
  return false;
}

QString NodeWithName(int node, const QString& label) {
  if (label.isEmpty()) return QString::number(node);
  // The label goes in last, so a "%1" inside it is not taken for the node's place.
  return platform::Tr("%1（%2）").arg(node).arg(label);
}

}  // namespace features
