// SPDX-License-Identifier: GPL-3.0-or-later
// Checking the routes from the view: the context menu's 経路を検査 and 実行後に経路を検査, and a
// chosen fault of the report shown on the layer above the surface.
#include <QDir>

#include "check/route_checking.h"
#include "data/app_state.h"
#include "platform/framework/process.h"
#include "platform/framework/translation.h"
#include "view/tarvik_view.h"

namespace {

const QString kFaultNodeGroup = "check-node";
const QString kBetterPathGroup = "check-path";
const QColor kFaultColour(220, 0, 0);
const QColor kBetterPathColour(0, 120, 255, 170);

}  // namespace

check::RouteChecking& CTarvikView::Checking() {
  if (!m_checking) {
    check::FaultHighlight highlight;
    highlight.show = [this](int node, const std::vector<int>& better) {
      if (better.size() > 1)
        HighlightPath(kBetterPathGroup, better, kBetterPathColour);
      else
        ClearHighlight(kBetterPathGroup);
      HighlightNode(kFaultNodeGroup, node, kFaultColour);
    };
    highlight.clear = [this] {
      ClearHighlight(kBetterPathGroup);
      ClearHighlight(kFaultNodeGroup);
    };
    m_checking = std::make_unique<check::RouteChecking>(this, std::move(highlight));
  }
  return *m_checking;
}

void CTarvikView::CheckRoutes(bool openReport) {
  const std::string& graph = m_context.app.m_strGraphFile;
  Checking().Start(QDir::currentPath(),
                   graph.empty() ? QString("graph.dat") : QString::fromStdString(graph),
                   openReport);
  m_context.env.ShowInMessagePane(platform::Tr("経路を検査しています..."));
}
