// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/route_check/route_check_view.h"

#include <QDir>

#include "check/route_checking.h"
#include "data/app_context.h"
#include "features/action_rows.h"
#include "features/node_highlight.h"
#include "platform/framework/env.h"
#include "platform/framework/translation.h"
#include "view/tarvik_view.h"

namespace features {

namespace {

const QString kFaultNodeGroup = "check-node";
const QString kBetterPathGroup = "check-path";
const QColor kFaultColour(220, 0, 0);
const QColor kBetterPathColour(0, 120, 255, 170);

const ActionRow<RouteCheckView> kActions[] = {
    {.text = "経路を検査", .run = [](RouteCheckView& c) { c.CheckRoutes(true); }},
    {.text = "実行後に経路を検査",
     .run = [](RouteCheckView& c) { c.Checking().SetAfterRuns(!c.Checking().AfterRuns()); },
     .checked = [](RouteCheckView& c) { return c.HasChecking() && c.Checking().AfterRuns(); }},
};

}  // namespace

RouteCheckView::RouteCheckView(CTarvikView& view, AppContext& context)
    : view_(view), context_(context) {}

RouteCheckView::~RouteCheckView() = default;

check::RouteChecking& RouteCheckView::Checking() {
  if (!checking_) {
    check::FaultHighlight highlight;
    highlight.show = [this](int node, const std::vector<int>& better) {
      if (better.size() > 1)
        HighlightPath(view_, kBetterPathGroup, better, kBetterPathColour);
      else
        view_.RemoveLayerGroup(kBetterPathGroup);
      HighlightNode(view_, kFaultNodeGroup, node, kFaultColour);
    };
    highlight.clear = [this] {
      view_.RemoveLayerGroup(kBetterPathGroup);
      view_.RemoveLayerGroup(kFaultNodeGroup);
    };
    checking_ = std::make_unique<check::RouteChecking>(&view_, std::move(highlight));
  }
  return *checking_;
}

void RouteCheckView::CheckRoutes(bool openReport) {
  const std::string& graph = context_.app.m_strGraphFile;
  CheckAgainst(graph.empty() ? QString("graph.dat") : QString::fromStdString(graph), openReport);
}

void RouteCheckView::CheckAgainst(const QString& graphFile, bool openReport) {
  Checking().Start(QDir::currentPath(), graphFile, openReport);
  context_.env.ShowInMessagePane(platform::Tr("経路を検査しています..."));
}

std::vector<platform::ViewAction> RouteCheckView::Actions() {
  return BuildActions<RouteCheckView>(*this, kActions);
}

void RouteCheckView::Dump(QJsonObject& dump) const {
  if (!checking_ || !checking_->Last()) {
    dump["check"] = QJsonValue::Null;
    return;
  }
  QJsonObject json = check::CheckJson(*checking_->Last());
  json["chosenFault"] = checking_->ChosenFault() + 1;
  json["afterRuns"] = checking_->AfterRuns();
  dump["check"] = json;
}

}  // namespace features
