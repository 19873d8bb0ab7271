// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/tarvik_view.h"

#include "check/route_checking.h"
#include "data/app_state.h"
#include "data/graph_file.h"
#include "data/route_file.h"
#include "formats/text_file.h"
#include "platform/framework/message_box.h"
#include "platform/framework/process.h"
#include "platform/framework/translation.h"
#include "res/program_settings.h"
#include "res/resource_ids.h"
#include "view/dispatch_checks.h"
#include "view/network_painter.h"
#include "view/node_layout.h"
#include "view/node_table.h"
#include "view/packet_motion.h"
#include "view/table_passes.h"

using formats::TextFile;
using platform::MsgIcon;

namespace {

// The solver's latest run may have failed, been ended or still be going: the file it was to
// write then holds an earlier answer, which is read all the same but not passed off as new.
// Shows the note and returns it; empty when there is none.
QString NoteEarlierAnswer(platform::Env& env, const char* file, const char* solver) {
  const QString trouble = platform::LatestRunTrouble(solver);
  if (trouble.isEmpty()) return {};
  const QString note = platform::Tr("%1 は最後の実行の結果ではありません (%2)").arg(file, trouble);
  env.ShowInMessagePane(note);
  return note;
}

// The tables hold nodes up to 99 and 100 lines: what a larger graph file holds beyond them is
// skipped, and the pane says how much, after the placement's earlier note if there is one.
void NoteCutGraph(platform::Env& env, const QString& earlierNote, const std::string& file,
                  int skippedLines, int unplacedNodes) {
  if (skippedLines <= 0 && unplacedNodes <= 0) return;
  const QString cut =
      platform::Tr(
          "%1 は表に入りきらないため一部を表示しません: 読み飛ばした行 %2、配置しないノード %3 個 (表はノード 99 まで、100 行まで)")
          .arg(QString::fromStdString(file))
          .arg(skippedLines)
          .arg(unplacedNodes < 0 ? 0 : unplacedNodes);
  env.ShowInMessagePane(earlierNote.isEmpty() ? cut : earlierNote + "  " + cut);
}

}  // namespace

CTarvikView::CTarvikView(AppContext& context, QWidget* parent)
    : platform::View(parent),
      m_context(context),
      g_nodes(context.g_nodes),
      g_nLayoutState(context.g_nLayoutState),
      g_bBitmapLoaded(context.g_bBitmapLoaded) {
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
  m_nEndedSubscription = platform::SubscribeProgramEnded(
      [this](const platform::LaunchRecord& launch) { OnProgramEnded(launch); });
}

CTarvikView::~CTarvikView() { platform::UnsubscribeProgramEnded(m_nEndedSubscription); }

void CTarvikView::OnNodePlace() {
  AppState& app = m_context.app;
  KillTimer(kPacketTimer);
  m_bPaused = false;
  m_bPlaced = false;
  ClearSelection();
  const int nodeCount = m_nNodes = app.m_nNodeCount;
  const int linkCount = app.m_nLinkCount;
  ClearRecords(g_nodes, nodeCount, linkCount);
  const QString earlierNote =
      NoteEarlierAnswer(m_context.env, data::kRouteFile, res::kQosProgram.name);
  {
    TextFile route(data::kRouteFile, TextFile::Mode::Read);  // a missing file ends the command
    switch (data::ReadVerdict(route)) {
      case data::RouteVerdict::NoSolution: app.m_bNoSolution = 1; break;
      case data::RouteVerdict::NodePathError:
        platform::MessageBox("ノードとリンクの数が不適切です", "False", MsgIcon::Exclamation);
        g_nLayoutState = 2;
        app.m_bNoSolution = 1;
        return;
      case data::RouteVerdict::None: break;
    }
  }
  TextFile graph;
  if (!graph.Open(app.m_strGraphFile, TextFile::Mode::Read)) {
    platform::MessageBox("File Not Open", "File Errer", MsgIcon::None);
    return;
  }
  const int skippedLines = LoadLinks(g_nodes, data::ReadGraphLinks(graph));
  NoteCutGraph(m_context.env, earlierNote, app.m_strGraphFile, skippedLines,
               nodeCount - LastNode(nodeCount));
  // Without nodes there is nothing to lay out (and the spacing would divide by zero); the
  // layout state and the flags stay as they are.
  if (nodeCount < 1) return;
  m_pWndDC = GetDC();
  if (g_bBitmapLoaded == 0) SetUpDrawing();
  PlaceNodes(nodeCount, linkCount);
  InvalidateRect(nullptr, true);
  ReleaseDC(m_pWndDC);
  m_pWndDC = nullptr;
  g_nLayoutState = 3;
  app.m_bNeedsPlacement = 0;
  m_bPlaced = true;
}

void CTarvikView::SetUpDrawing() {
  m_bmpCells.LoadBitmap(res::kIdbCells);
  m_dcMem.CreateCompatibleDC(m_pWndDC);
  GetClientRect(&m_rcClient);
  m_dcMem.SelectObject(&m_bmpCells);
  g_bBitmapLoaded = 1;
}

void CTarvikView::PlaceNodes(int nodeCount, int linkCount) {
  m_nLayoutResolution = m_context.app.m_nResolution;
  const LayoutParams params = LayoutParamsFor(m_nLayoutResolution, nodeCount);
  m_nDivX = params.divX;
  m_nDivY = params.divY;
  // However small the window, the whole layout area exists and can be panned to.
  SetMinimumSurfaceSize(m_nLayoutResolution == 1 ? QSize(1024, 768) : QSize(800, 600));
  const std::vector<NodePosition> layout = ScatterNodes(m_random, LastNode(nodeCount), params);
  for (size_t i = 0; i < layout.size(); ++i) {
    g_nodes[i + 1].x = layout[i].x;
    g_nodes[i + 1].y = layout[i].y;
  }
  ResetPackets(g_nodes, nodeCount, linkCount);
}

void CTarvikView::OnPacketSend() {
  const AppState& app = m_context.app;
  const int linkCount = app.m_nLinkCount;
  const bool targetMode = app.m_bTargetMode == 1;
  const bool noSolution = app.m_bNoSolution == 1;
  const DispatchGate gate = CheckDispatch(app.m_bNoSolution, app.m_bNeedsPlacement, g_nLayoutState);
  for (const Notice& notice : gate.notices)
    platform::MessageBox(notice.text, notice.caption, MsgIcon::Exclamation);
  if (!gate.proceed) return;
  ClearNextHops(g_nodes, m_nNodes, linkCount);
  if (targetMode) {
    NoteEarlierAnswer(m_context.env, data::kPathFile, res::kSearchProgram.name);
  } else {
    NoteEarlierAnswer(m_context.env, data::kRouteFile, res::kQosProgram.name);
  }
  {
    // A missing file ends the command here: no packets, no reset, no timer.
    TextFile file(targetMode ? data::kPathFile : data::kRouteFile, TextFile::Mode::Read);
    // route.dat opened with the verdict "False" at placement; path.dat has no verdict line.
    LoadNextHops(g_nodes, data::ReadRouteLines(file, !targetMode && noSolution));
  }
  ResetPackets(g_nodes, m_nNodes, linkCount);
  InvalidateRect(nullptr, true);
  m_bPaused = false;
  SetTimer(kPacketTimer, m_nPeriodMs);
  // The routes may have changed with the file: the selection follows them.
  if (m_selection) Select(m_selection->node);
}

void CTarvikView::OnPaint() {
  // However small the region that asked for an erase, the erase covers the whole network.
  InvalidateRect(&m_rcClient, false);
  BeginPaint();
  platform::DC* text = GetDC();
  m_pWndDC = GetDC();
  PaintNetwork(g_nodes, *text, *m_pWndDC, m_dcMem, m_texts, m_trails, m_nNodes,
               m_context.app.m_nLinkCount, m_bShowNodeInfo == 1);
  ReleaseDC(m_pWndDC);
  m_pWndDC = nullptr;
  ReleaseDC(text);
  EndPaint();
}

void CTarvikView::OnTimer(int id) {
  if (id == kPacketTimer) {
    KillTimer(kPacketTimer);
    AdvancePackets();
    // Set again only now, so the next tick comes a full period after this one's work.
    SetTimer(kPacketTimer, m_nPeriodMs);
  }
  platform::View::OnTimer(id);
}

void CTarvikView::AdvancePackets() {
  StepAllPackets(g_nodes, m_nNodes, m_context.app.m_nLinkCount);
  InvalidateRect(&m_rcClient, false);
}

void CTarvikView::OnPacketStop() {
  KillTimer(kPacketTimer);
  m_bPaused = false;
}

void CTarvikView::OnRefresh() { InvalidateRect(&m_rcClient, false); }

void CTarvikView::OnNodeInfo() {
  m_bShowNodeInfo = m_bShowNodeInfo == 1 ? 0 : 1;
  InvalidateRect(&m_rcClient, false);
}

void CTarvikView::OnUpdateNodeInfo(platform::CommandUI& ui) { ui.SetCheck(m_bShowNodeInfo == 1); }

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
  m_trails.Clear();
  return platform::View::OnEraseBkgnd(dc);
}
