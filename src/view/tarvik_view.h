// SPDX-License-Identifier: GPL-3.0-or-later
// The network view: places the nodes, draws the network and animates the packets. The
// handlers only wire the table passes, the layout, the motion and the painter to the window.
#pragma once

#include <QColor>
#include <memory>
#include <optional>

#include "data/app_context.h"
#include "platform/framework/env.h"
#include "platform/framework/view_window.h"
#include "platform/raster/device_context.h"
#include "platform/raster/rect.h"
#include "view/network_export.h"
#include "view/network_painter.h"
#include "view/random15.h"
#include "view/route_tree.h"

namespace check {
class RouteChecking;
}

class CTarvikView : public platform::View {
 public:
  static constexpr int kPacketTimer = 1;
  static constexpr int kPacketPeriodMs = 100;

  explicit CTarvikView(AppContext& context, QWidget* parent = nullptr);
  ~CTarvikView() override;

  // The context the view works in, and its node table and layout words under their own names.
  AppContext& m_context;
  NodeRecord (&g_nodes)[kNodeTableSize];
  int& g_nLayoutState;
  int& g_bBitmapLoaded;

  platform::Rect m_rcClient{};
  platform::DC* m_pWndDC = nullptr;
  platform::MemoryDC m_dcMem;
  platform::Bitmap m_bmpCells;
  int m_nNodes = 0;
  int m_nLayoutResolution = 0;
  int m_nDivY = 0;
  int m_nDivX = 0;
  int m_bShowNodeInfo = 0;

  void OnPacketSend();
  void OnPacketStop();
  void OnNodePlace();
  void OnRefresh();
  void OnNodeInfo();
  void OnUpdateNodeInfo(platform::CommandUI& ui);
  void OnResolution800();
  void OnUpdateResolution800(platform::CommandUI& ui);
  void OnResolution1024();
  void OnUpdateResolution1024(platform::CommandUI& ui);

  // Reading the routes, on the layer above the surface and in how it is presented; each is
  // off until asked for (view_reading.cpp).
  bool IsPlaced() const { return m_bPlaced; }
  // The tooltip at a surface point, also kept as the last one shown; nullopt over nothing.
  std::optional<QString> Hover(QPointF surfacePoint);
  const std::optional<QString>& LastTooltip() const { return m_tooltip; }
  // Highlights node's path from node 1 and reports it in the message pane; 0 clears.
  void Select(int node);
  void ClearSelection() { Select(0); }
  const std::optional<NodeRoute>& Selection() const { return m_selection; }
  // The layer's highlights in node numbers, for anything that explains a part of the network.
  void HighlightPath(const QString& group, const std::vector<int>& path, const QColor& colour);
  void HighlightNode(const QString& group, int node, const QColor& colour);
  void ClearHighlight(const QString& group) { RemoveLayerGroup(group); }
  // The laid-out nodes, their numbers included, in surface pixels.
  QRectF LayoutBounds() const;
  void FitLayout();
  void ZoomActualSize() { SetViewport({}); }

  // Pace (view_pace.cpp): pause keeps the packets where they stand, a step is one tick while
  // paused, the speed sets the timer period. Send and stop keep their meaning.
  void Pause();
  void Resume();
  void StepOnce();
  bool SetSpeed(double factor);
  bool IsPaused() const { return m_bPaused; }
  int PeriodMs() const { return m_nPeriodMs; }

  // The picture as the window shows it, the network as SVG, the routes as CSV, the graph as
  // GraphML; false with the reason. With the dialog, the file is asked for first and a failure
  // is shown in a message box.
  enum class ExportKind { Png, Svg, Csv, GraphMl };
  bool Export(ExportKind kind, const QString& path, QString* error);
  void ExportWithDialog(ExportKind kind);
  // The routes of the current mode, read again when their files changed.
  const RouteTree& Routes();
  // A started program has ended: for a solver, the message pane says what it concluded.
  void OnProgramEnded(const platform::LaunchRecord& launch);

  // Checking the solver's route.dat (view_check.cpp): now, in the background, with the report
  // window opening on the result; or after every run, once asked for.
  void CheckRoutes(bool openReport);
  check::RouteChecking& Checking();
  bool HasChecking() const { return m_checking != nullptr; }
  const check::RouteChecking* CheckingIfAny() const { return m_checking.get(); }

 protected:
  void OnPaint() override;
  void OnTimer(int id) override;
  bool OnEraseBkgnd(platform::DC* dc) override;
  QString OnHover(QPointF surfacePoint) override;
  bool OnClick(QPointF surfacePoint) override;
  void OnEmptyClick() override { ClearSelection(); }
  std::vector<platform::ViewAction> Actions() override;

 private:
  // The first placement of a run, before the nodes are placed: loads the sprite sheet into its
  // memory context and takes the client rectangle; later placements reuse them.
  void SetUpDrawing();
  void PlaceNodes(int nodeCount, int linkCount);

  // One tick's work: every packet a step on, and a repaint without erase.
  void AdvancePackets();

  // The one source of the layout's random numbers; the view lives for the whole run.
  Random15 m_random;
  NodeTexts m_texts;

  int m_nEndedSubscription = 0;
  bool m_bPlaced = false;
  bool m_bPaused = false;
  int m_nPeriodMs = kPacketPeriodMs;
  std::optional<QString> m_tooltip;
  std::optional<NodeRoute> m_selection;
  RouteTree m_routes;
  QString m_routesStamp;
  TrailDots m_trails = TrailDots(kNodeTableSize);
  std::unique_ptr<check::RouteChecking> m_checking;  // made when first asked for
};
