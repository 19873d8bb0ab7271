// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of the network: the view drawn again as vectors wherever the surface is not shown one
// to one (zoomed, or on a screen whose device pixels are finer than the window's) and whenever
// a figure's style is on; the network cropped to its bounds as PNG at a chosen scale and as PDF;
// links coloured by value with a legend, and the links' values written on them. Everything is
// off until asked for; at one to one on an ordinary screen the window shows the surface.
#pragma once

#include <QJsonObject>
#include <QString>

#include "features/figures/network_scene.h"
#include "features/figures/scene_painter.h"
#include "view/view_hooks.h"

class AppContext;
class CTarvikView;

namespace features {

class RouteReading;

class Figures : public ViewHooks {
 public:
  enum class Kind { NetworkPng, Pdf, Svg };

  Figures(CTarvikView& view, AppContext& context, RouteReading& reading);
  ~Figures() override;

  // The scene as the view stands now.
  figures::NetworkScene Scene();
  bool HasNetwork() const;
  // False with the reason. scale: for the PNG only.
  bool Export(Kind kind, const QString& path, double scale, QString* error);
  void ExportWithDialog(Kind kind);

  const figures::SceneStyle& Style() const { return style_; }
  void SetColourByValue(bool on);
  void SetLinkValues(bool on);

  // The dump's "style".
  void Dump(QJsonObject& dump) const;

  void Placed() override;
  std::vector<platform::ViewAction> Actions() override;

 private:
  void PaintVectors(QPainter& painter, const QRectF& window);
  void Restyle(figures::SceneStyle style);

  CTarvikView& view_;
  AppContext& context_;
  RouteReading& reading_;
  figures::SceneStyle style_;
  // The problem in words, read from condition.dat at the placement the scene belongs to.
  QString problem_, operatorText_, objectiveText_;
};

}  // namespace features
