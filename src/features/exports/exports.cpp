// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/exports/exports.h"

#include "features/common/node_names.h"

#include "data/app_context.h"
#include "features/common/action_rows.h"
#include "features/common/file_saving.h"
#include "features/exports/network_export.h"
#include "features/figures/figures.h"
#include "features/reading/route_reading.h"
#include "platform/framework/env.h"
#include "platform/framework/message_box.h"
#include "platform/framework/translation.h"
#include "view/tarvik_view.h"

namespace features {

namespace {

// Writes the network or the window's picture to a file in one of four formats. Script lines call
// Export directly, while the menu rows go through ExportWithDialog, which asks for a path and then
// calls the same Export. Placement and node names are looked up at each call, so nothing is cached
// here. The rows of this table are indexed by Exports::Kind and must keep its order.
constexpr SaveFormat kFormats[] = {
    {"画像の保存", "PNG 画像 (*.png)", "network.png"},
    {"ネットワークの保存", "SVG 画像 (*.svg)", "network.svg"},
    {"経路の保存", "CSV ファイル (*.csv)", "routes.csv"},
    {"グラフの保存", "GraphML ファイル (*.graphml)", "network.graphml"},
};

// The condition is an empty function for the picture row, since Export writes the picture before
// it checks for placed nodes.
ActionRow<Exports> ExportRow(const char* text, Exports::Kind kind, bool needsPlacement) {
  return {.text = text,
          .run = [kind](Exports& e) { e.ExportWithDialog(kind); },
          .enabled = needsPlacement ? std::function<bool(Exports&)>(&Exports::HasNetwork)
                                    : std::function<bool(Exports&)>()};
}

const ActionRow<Exports> kActions[] = {
    ExportRow("表示中の画像を PNG で保存...", Exports::Kind::Png, false),
    ExportRow("ネットワークを SVG で保存...", Exports::Kind::Svg, true),
    ExportRow("経路を CSV で保存...", Exports::Kind::Csv, true),
    ExportRow("グラフを GraphML で保存...", Exports::Kind::GraphMl, true),
};

}  // namespace

Exports::Exports(CTarvikView& view, AppContext& context, RouteReading& reading, Figures& figures,
                 NodeNames& names)
    : view_(view), context_(context), reading_(reading), figures_(figures), names_(names) {}

bool Exports::HasNetwork() const { return reading_.IsPlaced(); }

bool Exports::Export(Kind kind, const QString& path, QString* error) {
  // Must come before the picture is taken, or a PNG could miss the notice.
  reading_.Stale();  // the picture shows the notice when the files changed
  if (kind == Kind::Png) return SavePng(path, view_.PresentedImage(), error);
  // The menu's condition does not cover script lines, so the check is repeated here; a caller must
  // pass a valid error pointer.
  if (!reading_.IsPlaced()) {
    *error = platform::Tr("ノードがまだ配置されていません");
    return false;
  }
  const int nodes = view_.m_nNodes;
  const int linkCount = context_.app.m_nLinkCount;
  switch (kind) {
    case Kind::Svg: return figures_.Export(Figures::Kind::Svg, path, 1, error);
    case Kind::Csv:
      // Brings the names in step with the current graph file before Entries is read.
      names_.Refresh(context_.app.m_strGraphFile);
      return SaveWhole(path, RoutesCsv(nodes, reading_.Routes(), names_.Entries()), error);
    case Kind::GraphMl:
      names_.Refresh(context_.app.m_strGraphFile);
      return SaveWhole(
          path, GraphMl(view_.g_nodes, nodes, linkCount, reading_.Routes(), names_.Entries()),
          error);
    case Kind::Png: break;
  }
  return false;
}

void Exports::ExportWithDialog(Kind kind) {
  // The callback borrows kind and this object, so it may be used only during this call.
  SaveAsked(context_, kFormats[static_cast<int>(kind)],
            [&](const QString& path, QString* error) { return Export(kind, path, error); });
}

std::vector<platform::ViewAction> Exports::Actions() {
  return BuildActions<Exports>(*this, kActions);
}

}  // namespace features
