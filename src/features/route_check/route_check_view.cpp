// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/route_check/route_check_view.h"

#include "check/route_checking.h"
#include "data/app_context.h"
#include "features/common/action_rows.h"
#include "features/reading/node_highlight.h"
#include "features/reading/route_reading.h"
#include "formats/layout.h"
#include "platform/framework/env.h"
#include "platform/framework/translation.h"
#include "platform/os/byte_names.h"
#include "platform/os/files.h"
#include "view/tarvik_view.h"

namespace features {

namespace {

// Connects the route checker to the view: it starts checks and draws the chosen fault in two
// overlay groups. Checking() makes the checker and hands it callbacks, through which it draws,
// clears and names nodes here. The view's hooks keep the drawing current, and RouteReading decides
// whether the placed network still matches the files.
const QString kFaultNodeGroup = "check-node";
const QString kBetterPathGroup = "check-path";
const QColor kFaultColour(220, 0, 0);
const QColor kBetterPathColour(0, 120, 255, 170);

// The check mark tests HasChecking first, so asking for it does not create a checker.
const ActionRow<RouteCheckView> kActions[] = {
    {.text = "経路を検査", .run = [](RouteCheckView& c) { c.CheckRoutes(true); }},
    {.text = "実行後に経路を検査",
     .run = [](RouteCheckView& c) { c.Checking().SetAfterRuns(!c.Checking().AfterRuns()); },
     .checked = [](RouteCheckView& c) { return c.HasChecking() && c.Checking().AfterRuns(); }},
};

}  // namespace

RouteCheckView::RouteCheckView(CTarvikView& view, AppContext& context, RouteReading& reading)
    : view_(view), context_(context), reading_(reading) {}

// Defined here because the unique_ptr needs the complete RouteChecking to delete it, and the
// header only declares that class.
RouteCheckView::~RouteCheckView() = default;

// The callbacks capture this, so the object must stay at one address once the checker exists.
check::RouteChecking& RouteCheckView::Checking() {
  if (!checking_) {
    check::FaultHighlight highlight;
    highlight.show = [this](int node, const std::vector<int>& better) { ShowFault(node, better); };
    highlight.clear = [this] { ClearFault(); };
    highlight.nodeText = [this](int node) { return reading_.NodeText(node); };
    checking_ = std::make_unique<check::RouteChecking>(context_.env, &view_, std::move(highlight));
  }
  return *checking_;
}

void RouteCheckView::ShowFault(int node, const std::vector<int>& better) {
  // The placed network is another run's (the view says so): a fault of these files is not
  // drawn on it.
  if (!reading_.IsPlaced() || reading_.Stale()) return ClearFault();
  // A better path of fewer than two nodes has no line, and the group is removed so that an earlier
  // fault's path does not linger.
  if (better.size() > 1)
    HighlightPath(view_, kBetterPathGroup, better, kBetterPathColour);
  else
    view_.RemoveLayerGroup(kBetterPathGroup);
  HighlightNode(view_, kFaultNodeGroup, node, kFaultColour);
}

void RouteCheckView::ClearFault() {
  view_.RemoveLayerGroup(kBetterPathGroup);
  view_.RemoveLayerGroup(kFaultNodeGroup);
}

void RouteCheckView::Placing() {
  // The rings stand where the nodes were; a chosen fault is drawn again where they go.
  ClearFault();
}

void RouteCheckView::Placed() {
  // Choosing the same fault again draws it at the new position; -1 means none is chosen. ShowFault
  // needs IsPlaced(), so RouteReading must have handled its own Placed before this runs.
  if (checking_ && checking_->ChosenFault() >= 0) checking_->ChooseFault(checking_->ChosenFault());
}

void RouteCheckView::Painted() {
  // Painting goes by the pointer and not Checking(), so it never creates a checker.
  if (checking_) checking_->Refresh();
}

void RouteCheckView::CheckRoutes(bool openReport) {
  const std::string& graph = context_.app.m_strGraphFile;
  CheckAgainst(graph.empty() ? QString(formats::kGraphFile) : QString::fromStdString(graph),
               openReport);
}

void RouteCheckView::CheckAgainst(const QString& graphFile, bool openReport) {
  Checking().Start(platform::NameFromBytes(platform::CurrentDirectoryBytes()), graphFile,
                   openReport);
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
  json["stale"] = checking_->Stale();
  // Faults count from 0 inside and from 1 in the dump, as in the script lines: the first is
  // written as 1, and none chosen (-1) as 0.
  json["chosenFault"] = checking_->ChosenFault() + 1;
  json["afterRuns"] = checking_->AfterRuns();
  dump["check"] = json;
}

}  // namespace features
