// SPDX-License-Identifier: GPL-3.0-or-later
// The network leaving the program: the picture as the window shows it (PNG), the network as SVG,
// the routes as CSV and the graph as GraphML, from a script line or from the context menu, which
// asks for the file first and shows a failure in a message box.
#pragma once

#include <QString>
#include <functional>

#include "view/view_hooks.h"

class AppContext;
class CTarvikView;

namespace features {

class Figures;
class NodeNames;
class RouteReading;

class Exports : public ViewHooks {
 public:
  enum class Kind { Png, Svg, Csv, GraphMl };

  Exports(CTarvikView& view, AppContext& context, RouteReading& reading, Figures& figures,
          NodeNames& names);

  // False with the reason.
  bool Export(Kind kind, const QString& path, QString* error);
  void ExportWithDialog(Kind kind);
  // Whatever but the picture needs placed nodes.
  bool HasNetwork() const;

  std::vector<platform::ViewAction> Actions() override;

 private:
  CTarvikView& view_;
  AppContext& context_;
  RouteReading& reading_;
  Figures& figures_;
  NodeNames& names_;
};

}  // namespace features
