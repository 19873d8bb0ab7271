// SPDX-License-Identifier: GPL-3.0-or-later
// Checking the routes from the view: the context menu's 経路を検査 and 実行後に経路を検査, and
// the chosen fault of the report shown on the layer above the surface (its node ringed, the
// better path drawn).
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

class RouteCheckView : public ViewHooks {
 public:
  RouteCheckView(CTarvikView& view, AppContext& context);
  ~RouteCheckView() override;

  // Checks route.dat in the current folder against the problem's graph file (graph.dat when
  // none is named), in the background; the report window opens on the result when asked.
  void CheckRoutes(bool openReport);
  // The same against the given graph file, as a path of its own.
  void CheckAgainst(const QString& graphFile, bool openReport);
  // Made when first asked for.
  check::RouteChecking& Checking();
  bool HasChecking() const { return checking_ != nullptr; }
  const check::RouteChecking* CheckingIfAny() const { return checking_.get(); }

  // The dump's "check".
  void Dump(QJsonObject& dump) const;

  std::vector<platform::ViewAction> Actions() override;

 private:
  CTarvikView& view_;
  AppContext& context_;
  std::unique_ptr<check::RouteChecking> checking_;
};

}  // namespace features
