// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/import/network_import.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include "data/app_context.h"
#include "features/common/action_rows.h"
#include "features/common/node_names.h"
#include "features/import/coordinate_layout.h"
#include "platform/framework/env.h"
#include "platform/framework/process.h"
#include "platform/framework/translation.h"
#include "view/node_table.h"
#include "view/table_passes.h"
#include "view/tarvik_view.h"

namespace features {

namespace {

// Starts the import program, reports its outcome when it ends, and moves the current graph's nodes
// to their coordinates. Import only launches; the handler subscribed in the constructor later
// works out the graph name from the launch arguments, reads the counts from the nodes file and
// keeps the report for the pane and the dump. Placing is separate and works on the graph file
// chosen in the application, whose names are refreshed before each use.
constexpr const char* kNetworkFilter =
    "Networks (*.graphml;*.xml;*.gml;*.gr;*.dimacs;*.csv;*.tsv)|*.graphml;*.xml;*.gml;*.gr;*.dimacs;*.csv;*.tsv|"
    "GraphML (*.graphml;*.xml)|*.graphml;*.xml|GML (*.gml)|*.gml|DIMACS (*.gr;*.dimacs)|*.gr;*.dimacs|"
    "CSV (*.csv;*.tsv)|*.csv;*.tsv|All Files (*.*)|*.*||";

const ActionRow<NetworkImport> kActions[] = {
    {.text = "ネットワークを取り込む...", .run = &NetworkImport::ImportWithDialog},
    {.text = "座標で配置",
     .run = [](NetworkImport& i) { i.PlaceByCoordinates(); },
     .enabled = &NetworkImport::HasCoordinates,
     .label =
         [](NetworkImport& i) {
           return i.HasCoordinates() ? "座標で配置"
                                     : "座標で配置 (グラフファイルに座標がありません)";
         }},
};

// nodeCount and linkCount of a nodes file, when it reads.
std::optional<std::pair<int, int>> Counts(const QString& nodesFile) {
  // A file that does not open gives nothing, and neither does broken JSON, since it yields an
  // empty object without nodeCount. A missing linkCount alone reads as 0.
  QFile file(nodesFile);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
  if (!root.value("nodeCount").isDouble()) return std::nullopt;
  return std::pair{root.value("nodeCount").toInt(), root.value("linkCount").toInt()};
}

}  // namespace

// The first --output found wins over any input name. With no input and no --output the result is
// just ".dat".
QString ImportedGraphName(const QStringList& args) {
  QString input;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    if (a == QLatin1String("--output") && i + 1 < args.size()) return args[i + 1];
    if (a.startsWith(QLatin1String("--output="))) return a.mid(9);
    // These options take the next argument as their value, which must be skipped: in "--value
    // w.csv in.gml" the input is in.gml, and without the skip the result would be w.dat.
    static const QStringList kTakeValue{"--format", "--value", "--values", "--seed", "--source"};
    if (kTakeValue.contains(a)) {
      ++i;
    } else if (!a.startsWith('-') && input.isEmpty()) {
      input = a;
    }
  }
  return QFileInfo(input).completeBaseName() + QLatin1String(".dat");
}

QString ImportFailureReason(const QByteArray& errorOutput) {
  // The program's own lines start with its name; the usage that may follow them does not.
  const QString prefix = QLatin1String(kImportProgram) + QLatin1String(": ");
  const QStringList lines = QString::fromUtf8(errorOutput).split('\n', Qt::SkipEmptyParts);
  // Going backwards finds the last message first. An empty result tells the caller that the
  // program gave no reason of its own.
  for (auto line = lines.rbegin(); line != lines.rend(); ++line)
    if (line->startsWith(prefix)) return line->mid(prefix.size()).trimmed();
  return {};
}

NetworkImport::NetworkImport(CTarvikView& view, AppContext& context, NodeNames& names)
    : view_(view), context_(context), names_(names) {
  // The callback holds this object's address, so the destructor has to end the subscription.
  subscription_ = platform::SubscribeProgramEnded(
      context_.env, [this](const platform::LaunchRecord& launch) { OnProgramEnded(launch); });
}

NetworkImport::~NetworkImport() { platform::UnsubscribeProgramEnded(context_.env, subscription_); }

bool NetworkImport::Import(const QString& file, const QStringList& options) {
  // The input file goes first because OnProgramEnded reads it back from args[0].
  return platform::StartProgram(context_.env, kImportProgram, QStringList{file} + options);
}

void NetworkImport::ImportWithDialog() {
  const std::optional<QString> path = context_.env.AskOpenFileName({kNetworkFilter, QString()});
  if (path) Import(*path, {});
}

void NetworkImport::OnProgramEnded(const platform::LaunchRecord& launch) {
  // The subscription also hears of other programs, and those are passed over here.
  if (launch.program != QLatin1String(kImportProgram) || !launch.started) return;
  const QString input = launch.args.isEmpty() ? QString() : QFileInfo(launch.args[0]).fileName();
  lastGraph_ = ImportedGraphName(launch.args);
  // A successful exit is not enough: without a nodes file that gives its counts, the import is
  // reported as failed.
  const auto counts = launch.Succeeded() ? Counts(NodesFileFor(lastGraph_)) : std::nullopt;
  if (counts) {
    lastReport_ =
        platform::Tr(
            "%1 を取り込みました。経路探索でグラフファイル %2 を選んでください (%3 ノード、%4 リンク)")
            .arg(input, lastGraph_)
            .arg(counts->first)
            .arg(counts->second);
  } else {
    // Dump shows this name, so a failed import must not leave a graph file that was not made.
    lastGraph_.clear();
    const QString reason = ImportFailureReason(launch.errorOutput);
    lastReport_ = platform::Tr("%1 を取り込めませんでした: %2")
                      .arg(input, reason.isEmpty() ? platform::EndText(launch) : reason);
  }
  context_.env.ShowInMessagePane(lastReport_);
}

bool NetworkImport::HasCoordinates() {
  names_.Refresh(context_.app.m_strGraphFile);
  return names_.HasCoordinates();
}

// The view's ordinary placement runs first and sets up the node table; the coordinates then
// overwrite x and y. If that placement does not reach state 3, still needs placing or has no
// nodes, nothing is overwritten.
bool NetworkImport::PlaceByCoordinates() {
  if (!HasCoordinates()) {
    context_.env.ShowInMessagePane(
        platform::Tr(
            "%1 のノードには座標がありません (kestrane-import で取り込んだ位置の分かるネットワークで使えます)")
            .arg(QString::fromStdString(context_.app.m_strGraphFile)));
    return false;
  }
  view_.OnNodePlace();
  if (view_.g_nLayoutState != 3 || context_.app.m_bNeedsPlacement != 0 || view_.m_nNodes < 1)
    return false;
  const int nodes = LastNode(view_.m_nNodes);
  CoordinatePoints points;
  // x and y when the nodes file has them (a network this program exported), else latitude and
  // longitude: one kind for all, never a mixture of two planes.
  const NodeEntries& entries = names_.Entries();
  // One node with planar values switches the whole set to planar, and a node that has just
  // latitude and longitude then counts as being without coordinates.
  points.geographic = std::none_of(entries.begin(), entries.end(),
                                   [](const NodeEntry& e) { return e.planar.has_value(); });
  int without = 0;
  for (int n = 1; n <= nodes; ++n) {
    // The entries may be fewer than the nodes; a node past their end is treated as having no
    // position.
    const NodeEntry* e = n <= static_cast<int>(entries.size()) ? &entries[n - 1] : nullptr;
    const std::optional<QPointF> p =
        e ? (points.geographic ? e->geographic : e->planar) : std::nullopt;
    without += !p;
    points.points.push_back(p);
  }
  // The qualified name is needed because the member function of the same name hides the free one.
  // random_ carries on between calls, so placing again may put nodes without coordinates
  // elsewhere.
  const std::vector<NodePosition> at = features::PlaceByCoordinates(
      points, LayoutParamsFor(view_.m_nLayoutResolution, view_.m_nNodes), random_);
  for (int n = 1; n <= nodes; ++n) {
    // Nodes are numbered from 1 in the table, while the result starts at 0.
    view_.g_nodes[n].x = at[n - 1].x;
    view_.g_nodes[n].y = at[n - 1].y;
  }
  // Comes after the loop, since it is handed the node table whose positions have just changed.
  ResetPackets(view_.g_nodes, view_.m_nNodes, context_.app.m_nLinkCount);
  view_.InvalidateRect(nullptr, true);
  context_.env.ShowInMessagePane(
      without == 0
          ? platform::Tr("ノードを座標で配置しました (%1 ノード)").arg(nodes)
          : platform::Tr(
                "ノードを座標で配置しました (%1 ノード、座標のない %2 ノードは空いた所に配置)")
                .arg(nodes)
                .arg(without));
  return true;
}

std::vector<platform::ViewAction> NetworkImport::Actions() {
  return BuildActions<NetworkImport>(*this, kActions);
}

void NetworkImport::Dump(QJsonObject& dump) {
  // Refreshes first, so that both flags describe the graph file in use now and not the one last
  // asked about.
  names_.Refresh(context_.app.m_strGraphFile);
  dump["import"] = QJsonObject{{"report", lastReport_},
                               {"graph", lastGraph_},
                               {"labels", names_.HasLabels()},
                               {"coordinates", names_.HasCoordinates()}};
}

}  // namespace features
