// SPDX-License-Identifier: GPL-3.0-or-later
// Checking the routes from the view: the context menu's 経路を検査 and 実行後に経路を検査, and
// the chosen fault of the report shown on the layer above the surface (its node ringed, the
// better path drawn). A report belongs to the files it checked: once they change it says it is
// out of date and nothing of it is drawn; and it is drawn only over a placement of those files.
#pragma once

#include <QJsonObject>
#include <QString>
#include <memory>

#include "view/view_hooks.h"

class AppContext;
class CTarvikView;

namespace check {
class RouteChecking;
}

namespace features {

class RouteReading;

class RouteCheckView : public ViewHooks {
 public:
  RouteCheckView(CTarvikView& view, AppContext& context, RouteReading& reading);
  ~RouteCheckView() override;

  // Checks route.dat in the current folder against the problem's graph file (graph.dat when
  // none is named), in the background; the report window opens on the result when asked.
  void CheckRoutes(bool openReport);
  // The same against the given graph file, relative to the current folder or absolute.
  void CheckAgainst(const QString& graphFile, bool openReport);
  // Made when first asked for.
  check::RouteChecking& Checking();
  bool HasChecking() const { return checking_ != nullptr; }
  const check::RouteChecking* CheckingIfAny() const { return checking_.get(); }

  // The dump's "check".
  void Dump(QJsonObject& dump) const;

  void Placing() override;
  void Placed() override;
  void Painted() override;
  std::vector<platform::ViewAction> Actions() override;

 private:
  void ShowFault(int node, const std::vector<int>& better);
  void ClearFault();

  CTarvikView& view_;
  AppContext& context_;
  RouteReading& reading_;
  std::unique_ptr<check::RouteChecking> checking_;
};

}  // namespace features
