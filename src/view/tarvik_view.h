// SPDX-License-Identifier: GPL-3.0-or-later
// The network view: places the nodes, draws the network and animates the packets. The
// handlers only wire the table passes, the layout, the motion and the painter to the window.
// What else a user can do with the picture lives in the features (src/features), which hear
// the view through its hooks.
#pragma once

#include <vector>

#include "data/app_context.h"
#include "platform/framework/env.h"
#include "platform/framework/view_window.h"
#include "platform/raster/device_context.h"
#include "platform/raster/rect.h"
#include "view/network_painter.h"
#include "view/random15.h"
#include "view/trail_dots.h"
#include "view/view_hooks.h"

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
  // The framework's call when the document is new: a full repaint from an empty window.
  void OnInitialUpdate();

  // The features' ears on the view (view_hooks.h), called in the order added; a hook outlives
  // its place in the list or is removed first.
  void AddHooks(ViewHooks* hooks);
  void RemoveHooks(ViewHooks* hooks);
  // One step of every packet and its repaint, as a tick makes it, for a step the user asks for
  // while the timer does not run.
  void StepPackets();
  // The trail dots drawn since the last erase, for whatever draws the picture again.
  const TrailDots& Trails() const { return m_trails; }

 protected:
  void OnPaint() override;
  void OnTimer(int id) override;
  bool OnEraseBkgnd(platform::DC* dc) override;
  QString OnHover(QPointF surfacePoint) override;
  bool OnClick(QPointF surfacePoint) override;
  void OnPointerMove(QPointF surfacePoint) override;
  void OnPointerRelease(QPointF surfacePoint) override;
  void OnEmptyClick() override;
  // Each feature's entries, a separator between two features' entries.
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

  template <class Fn>
  void ForEachHook(Fn fn) {
    for (ViewHooks* hooks : m_hooks) fn(*hooks);
  }

  TrailDots m_trails = TrailDots(kNodeTableSize);
  std::vector<ViewHooks*> m_hooks;
  ViewHooks* m_pPressTaker = nullptr;  // the hook that took the left press being dragged
};
