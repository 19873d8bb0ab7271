// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/tarvik_view.h"

#include <algorithm>
#include <utility>

#include "data/app_state.h"
#include "data/graph_file.h"
#include "data/route_file.h"
#include "formats/text_file.h"
#include "platform/framework/message_box.h"
#include "platform/raster/text_cells.h"
#include "res/resource_ids.h"
#include "view/dispatch_checks.h"
#include "view/network_painter.h"
#include "view/node_layout.h"
#include "view/node_table.h"
#include "view/packet_motion.h"
#include "view/table_passes.h"

using formats::TextFile;
using platform::MsgIcon;

// Runs the network view: commands place the nodes, send the packets and stop them, and a timer
// moves them. A placement fills the context's node table and sets the layout state that sending
// checks; sending loads the next hops and starts the timer; each tick steps the packets and asks
// for a repaint, and the paint draws from the same table. Hooks are told of these stages and can
// supply a layout, hover text, actions or take a press. Table and flags are references into the
// context, which must outlive the view.
CTarvikView::CTarvikView(AppContext& context, QWidget* parent)
    : platform::View(context.env, parent),
      m_context(context),
      g_nodes(context.g_nodes),
      g_nLayoutState(context.g_nLayoutState),
      g_bBitmapLoaded(context.g_bBitmapLoaded) {
  SetTextFont(platform::WindowFont(context.env.Choices().windowFont));
  static const Entry<CTarvikView> kCommands[] = {
      {res::kCmdPacketSend, &CTarvikView::OnPacketSend},
      {res::kCmdPacketStop, &CTarvikView::OnPacketStop},
      {res::kCmdNodePlace, &CTarvikView::OnNodePlace},
      {res::kCmdRefresh, &CTarvikView::OnRefresh},
      {res::kCmdNodeInfo, &CTarvikView::OnNodeInfo, &CTarvikView::OnUpdateNodeInfo},
      {res::kCmdResolution800, &CTarvikView::OnResolution800, &CTarvikView::OnUpdateResolution800},
      {res::kCmdResolution1024, &CTarvikView::OnResolution1024,
       &CTarvikView::OnUpdateResolution1024},
  };
  AddCommands<CTarvikView>(this, kCommands);
}

CTarvikView::~CTarvikView() = default;

// Keeps a plain pointer, so a hook must be removed before it is destroyed. Order counts: for
// layouts, hover texts and presses the first hook to answer wins.
void CTarvikView::AddHooks(ViewHooks* hooks) { m_hooks.push_back(hooks); }

void CTarvikView::RemoveHooks(ViewHooks* hooks) {
  std::erase(m_hooks, hooks);
  // Without this, the next pointer move or release would go to a hook that is no longer
  // registered.
  if (m_pPressTaker == hooks) m_pPressTaker = nullptr;
}

// Timer and records are cleared before any file is opened, so each early end leaves stopped
// packets and an empty table, with m_bNeedsPlacement still standing.
void CTarvikView::OnNodePlace() {
  AppState& app = m_context.app;
  KillTimer(kPacketTimer);
  ForEachHook([](ViewHooks& h) { h.Placing(); });
  // Sending, ticking and painting use this copy, so a node count changed later has no effect on
  // them until the next placement.
  const int nodeCount = m_nNodes = app.m_nNodeCount;
  const int linkCount = app.m_nLinkCount;
  ClearRecords(g_nodes, nodeCount, linkCount);
  {
    TextFile route(data::kRouteFile, TextFile::Mode::Read);  // a missing file ends the command
    switch (data::ReadVerdict(route)) {
      // No solution still lets the nodes be placed; the flag matters later, when sending has to
      // step over the verdict line.
      case data::RouteVerdict::NoSolution: app.m_bNoSolution = 1; break;
      case data::RouteVerdict::NodePathError:
        platform::MessageBox(m_context.env, "ノードとリンクの数が不適切です", "False",
                             MsgIcon::Exclamation);
        g_nLayoutState = 2;
        app.m_bNoSolution = 1;
        return;
      case data::RouteVerdict::None: break;
    }
  }
  TextFile graph;
  if (!graph.Open(app.m_strGraphFile, TextFile::Mode::Read)) {
    platform::MessageBox(m_context.env, "File Not Open", "File Errer", MsgIcon::None);
    return;
  }
  const int skippedLines = LoadLinks(g_nodes, data::ReadGraphLinks(graph));
  // Node numbers end at 99, so a count of 150 leaves 51 nodes without a place. The max keeps a
  // negative count from being reported as a negative number.
  const int unplacedNodes = std::max(0, nodeCount - LastNode(nodeCount));
  ForEachHook([&](ViewHooks& h) { h.GraphRead(skippedLines, unplacedNodes); });
  // Without nodes there is nothing to lay out (and the spacing would divide by zero); the
  // layout state and the flags stay as they are.
  if (nodeCount < 1) return;
  // Set before SetUpDrawing, which creates its memory context to match this one.
  m_pWndDC = GetDC();
  if (g_bBitmapLoaded == 0) SetUpDrawing();
  PlaceNodes(nodeCount, linkCount);
  InvalidateRect(nullptr, true);
  ReleaseDC(m_pWndDC);
  m_pWndDC = nullptr;
  // Reached only when everything above went through; from here on the state and the flag tell a
  // later send that a layout exists.
  g_nLayoutState = 3;
  app.m_bNeedsPlacement = 0;
  ForEachHook([](ViewHooks& h) { h.Placed(); });
}

// Runs once per context, guarded by g_bBitmapLoaded. The client area is measured only here, and
// later repaints of m_rcClient keep using that size even after the window is resized.
void CTarvikView::SetUpDrawing() {
  m_bmpCells.LoadBitmap(res::kIdbCells);
  m_dcMem.CreateCompatibleDC(m_pWndDC);
  GetClientRect(&m_rcClient);
  m_dcMem.SelectObject(&m_bmpCells);
  g_bBitmapLoaded = 1;
}

void CTarvikView::PlaceNodes(int nodeCount, int linkCount) {
  // Remembered apart from the setting, so the menu's check mark shows the resolution of the layout
  // on screen.
  m_nLayoutResolution = m_context.app.m_nResolution;
  const LayoutParams params = LayoutParamsFor(m_nLayoutResolution, nodeCount);
  m_nDivX = params.divX;
  m_nDivY = params.divY;
  // However small the window, the whole layout area exists and can be panned to.
  SetMinimumSurfaceSize(m_nLayoutResolution == 1 ? QSize(1024, 768) : QSize(800, 600));
  const int lastNode = LastNode(nodeCount);
  std::vector<NodePosition> layout;
  for (ViewHooks* hooks : m_hooks) {
    std::optional<std::vector<NodePosition>> given = hooks->Layout(lastNode);
    // A layout of any other size is passed over and the next hook is asked, since the loop below
    // gives one position to each node.
    if (given && given->size() == static_cast<size_t>(lastNode)) {
      layout = std::move(*given);
      break;
    }
  }
  // The generator is drawn from only when no hook supplied a layout, so a supplied one does not
  // advance the random sequence.
  if (layout.empty()) layout = ScatterNodes(m_random, lastNode, params);
  for (size_t i = 0; i < layout.size(); ++i) {
    // Nodes count from 1: layout[0] goes to node 1 and record 0 is left alone.
    g_nodes[i + 1].x = layout[i].x;
    g_nodes[i + 1].y = layout[i].y;
  }
  // Has to follow the new positions, because it puts every packet on its node's x and y.
  ResetPackets(g_nodes, nodeCount, linkCount);
}

void CTarvikView::OnPacketSend() {
  const AppState& app = m_context.app;
  const int linkCount = app.m_nLinkCount;
  const bool targetMode = app.m_bTargetMode == 1;
  const bool noSolution = app.m_bNoSolution == 1;
  // The notices are shown whether or not the gate lets the command go on.
  const DispatchGate gate = CheckDispatch(app.m_bNoSolution, app.m_bNeedsPlacement, g_nLayoutState);
  for (const Notice& notice : gate.notices)
    platform::MessageBox(m_context.env, notice.text, notice.caption, MsgIcon::Exclamation);
  if (!gate.proceed) return;
  // Done before the file is opened, so when it is missing no packet keeps a next hop from an
  // earlier send.
  ClearNextHops(g_nodes, m_nNodes, linkCount);
  {
    // A missing file ends the command here: no packets, no reset, no timer.
    TextFile file(targetMode ? data::kPathFile : data::kRouteFile, TextFile::Mode::Read);
    // route.dat opened with the verdict "False" at placement; path.dat has no verdict line.
    LoadNextHops(g_nodes, data::ReadRouteLines(file, !targetMode && noSolution));
  }
  // Packets return to their origins before the timer starts, so a repeated send begins every trip
  // anew.
  ResetPackets(g_nodes, m_nNodes, linkCount);
  InvalidateRect(nullptr, true);
  SetTimer(kPacketTimer, kPacketPeriodMs);
  ForEachHook([](ViewHooks& h) { h.Sent(); });
}

void CTarvikView::OnPaint() {
  // However small the region that asked for an erase, the erase covers the whole network.
  InvalidateRect(&m_rcClient, false);
  BeginPaint();
  platform::DC* text = GetDC();
  m_pWndDC = GetDC();
  // Both window contexts are taken after BeginPaint and given back before EndPaint, and m_pWndDC
  // is set to null so that nothing uses it between paints.
  PaintNetwork(g_nodes, *text, *m_pWndDC, m_dcMem, m_texts, m_trails, m_nNodes,
               m_context.app.m_nLinkCount, m_bShowNodeInfo == 1);
  ReleaseDC(m_pWndDC);
  m_pWndDC = nullptr;
  ReleaseDC(text);
  EndPaint();
  ForEachHook([](ViewHooks& h) { h.Painted(); });
}

void CTarvikView::OnTimer(int id) {
  if (id == kPacketTimer) {
    KillTimer(kPacketTimer);
    AdvancePackets();
    // Set again only now, so the next tick comes a full period after this one's work.
    SetTimer(kPacketTimer, kPacketPeriodMs);
    ForEachHook([](ViewHooks& h) { h.Ticked(); });
  }
  // Every id is passed on to the base class, the packet timer's too.
  platform::View::OnTimer(id);
}

void CTarvikView::AdvancePackets() {
  StepAllPackets(g_nodes, m_nNodes, m_context.app.m_nLinkCount);
  InvalidateRect(&m_rcClient, false);
}

// One tick by hand: the same movement and the same hook call as a timer tick, but a running timer
// is neither stopped nor set again.
void CTarvikView::StepPackets() {
  AdvancePackets();
  ForEachHook([](ViewHooks& h) { h.Ticked(); });
}

void CTarvikView::OnPacketStop() {
  KillTimer(kPacketTimer);
  ForEachHook([](ViewHooks& h) { h.Stopped(); });
}

void CTarvikView::OnInitialUpdate() {
  InvalidateRect(nullptr, true);
  ForEachHook([](ViewHooks& h) { h.Renewed(); });
}

void CTarvikView::OnRefresh() { InvalidateRect(&m_rcClient, false); }

void CTarvikView::OnNodeInfo() {
  m_bShowNodeInfo = m_bShowNodeInfo == 1 ? 0 : 1;
  InvalidateRect(&m_rcClient, false);
}

void CTarvikView::OnUpdateNodeInfo(platform::CommandUI& ui) { ui.SetCheck(m_bShowNodeInfo == 1); }

// Only stores the choice. Nodes, divisors and check mark stay as they are until the next placement
// reads it.
void CTarvikView::OnResolution800() {
  m_context.app.m_nResolution = 0;
  InvalidateRect(&m_rcClient, false);
}

void CTarvikView::OnUpdateResolution800(platform::CommandUI& ui) {
  ui.SetCheck(m_nLayoutResolution == 0);
}

void CTarvikView::OnResolution1024() {
  m_context.app.m_nResolution = 1;
  InvalidateRect(&m_rcClient, false);
}

void CTarvikView::OnUpdateResolution1024(platform::CommandUI& ui) {
  ui.SetCheck(m_nLayoutResolution == 1);
}

bool CTarvikView::OnEraseBkgnd(platform::DC* dc) {
  // The trails are handed to every paint, so they are emptied together with the background.
  m_trails.Clear();
  return platform::View::OnEraseBkgnd(dc);
}

// An empty text from a hook still counts as an answer and ends the search; only a missing one
// passes the question on.
QString CTarvikView::OnHover(QPointF surfacePoint) {
  for (ViewHooks* hooks : m_hooks)
    if (std::optional<QString> tip = hooks->Hover(surfacePoint)) return *tip;
  return {};
}

// The first hook to accept the press becomes its taker and alone gets the moves and the release
// that follow. The taker is cleared first, so a press nobody accepts leaves none behind.
bool CTarvikView::OnClick(QPointF surfacePoint) {
  m_pPressTaker = nullptr;
  for (ViewHooks* hooks : m_hooks)
    if (hooks->Press(surfacePoint)) {
      m_pPressTaker = hooks;
      return true;
    }
  return false;
}

void CTarvikView::OnPointerMove(QPointF surfacePoint) {
  if (m_pPressTaker) m_pPressTaker->Move(surfacePoint);
}

void CTarvikView::OnPointerRelease(QPointF surfacePoint) {
  // Cleared before the call, so the view has already let go of the hook while its Release runs.
  ViewHooks* taker = std::exchange(m_pPressTaker, nullptr);
  if (taker) taker->Release(surfacePoint);
}

void CTarvikView::OnEmptyClick() {
  ForEachHook([](ViewHooks& h) { h.EmptyClick(); });
}

std::vector<platform::ViewAction> CTarvikView::Actions() {
  std::vector<platform::ViewAction> actions;
  for (ViewHooks* hooks : m_hooks) {
    std::vector<platform::ViewAction> own = hooks->Actions();
    if (own.empty()) continue;
    // An empty action separates the groups of two hooks and never comes first or last: A and B
    // from one hook and C from the next give A, B, blank, C.
    if (!actions.empty()) actions.push_back({});
    for (platform::ViewAction& a : own) actions.push_back(std::move(a));
  }
  return actions;
}
