// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the routes in the view: hover, selection and its highlight, fit, the exports and the
// context menu's one table of actions.
#include <QObject>

#include "data/app_state.h"
#include "data/condition_line.h"
#include "data/route_file.h"
#include "formats/text_file.h"
#include "platform/framework/env.h"
#include "platform/framework/message_box.h"
#include "platform/framework/process.h"
#include "platform/framework/translation.h"
#include "platform/os/files.h"
#include "res/program_settings.h"
#include "view/network_painter.h"
#include "view/node_hover.h"
#include "view/node_table.h"
#include "view/solver_answer.h"
#include "view/tarvik_view.h"

namespace {

// Layer group that Select() owns: it replaces the whole group for a new selection and removes it
// when the selection is cleared, so one selection is on the view at a time.
const QString kSelectionGroup = "selection";
const QColor kPathColour(255, 140, 0, 170);
const QColor kOriginColour(0, 160, 0);
const QColor kTargetColour(210, 0, 120);
constexpr double kPathWidth = 7;  // window pixels, at every zoom
constexpr double kRingWidth = 3;
constexpr double kRingRadius = 11;
// The number drawn right and below the icon.
constexpr double kLabelReach = 13 + 16;
constexpr double kFitMargin = 12;

bool TargetMode(const AppState& app) { return app.m_bTargetMode == 1; }

// Yields nothing when the condition file can't be opened; Routes() then passes that empty optional
// on to BuildRouteTree.
std::optional<double> ProblemIdentity() {
  formats::TextFile file;
  if (!file.Open(data::kConditionFile, formats::TextFile::Mode::Read)) return std::nullopt;
  return IdentityOf(data::ReadConditionFile(file).operatorCode);
}

}  // namespace

// The tree is cached and read again when the stamp changes. The stamp joins the file name, so that
// a switch of mode reloads, with the stamps of the route file and of the condition file, because
// the identity given to BuildRouteTree comes from the latter. The reference is to m_routes, which
// a later call may overwrite, so don't hold on to it.
const RouteTree& CTarvikView::Routes() {
  const char* name = TargetMode(m_context.app) ? data::kPathFile : data::kRouteFile;
  const QString stamp =
      QString("%1|%2|%3")
          .arg(name, platform::FileStamp(name), platform::FileStamp(data::kConditionFile));
  if (stamp == m_routesStamp) return m_routes;
  // Stored before the read, so a file that can't be opened leaves an empty tree that is kept until
  // a stamp changes, instead of being tried again at each hover.
  m_routesStamp = stamp;
  formats::TextFile file;
  m_routes = file.Open(name, formats::TextFile::Mode::Read)
                 ? BuildRouteTree(data::ReadRouteLines(file, false), ProblemIdentity())
                 : RouteTree{};
  return m_routes;
}

// Keeps its result in m_tooltip and clears that first, so moving off a node or link leaves no old
// text behind.
std::optional<QString> CTarvikView::Hover(QPointF surfacePoint) {
  m_tooltip.reset();
  if (!m_bPlaced) return m_tooltip;
  const int linkCount = m_context.app.m_nLinkCount;
  // The last argument is 4 / scale with a floor of 2: 8 at scale 0.5, 4 at scale 1, and 2 from
  // scale 2 upwards.
  const NetworkHit hit =
      HitTest(g_nodes, m_nNodes, linkCount, surfacePoint, std::max(2.0, 4.0 / GetViewport().scale));
  // Nodes are numbered from 1, so 0 means that none was hit. A node goes before a link when both
  // are reported.
  if (hit.node != 0) {
    const RouteTree& routes = Routes();
    m_tooltip = NodeTooltip(RouteTo(routes, hit.node),
                            LinksOf(g_nodes, m_nNodes, linkCount, hit.node, routes),
                            TargetMode(m_context.app));
  } else if (hit.linkFrom != 0) {
    const NodeRecord& r = g_nodes[hit.linkFrom];
    const int to = r.linkTo[hit.linkSlot];
    m_tooltip = LinkTooltip(hit.linkFrom, to, r.linkValue[hit.linkSlot],
                            RouteUsesLink(Routes(), hit.linkFrom, to));
  }
  return m_tooltip;
}

QString CTarvikView::OnHover(QPointF surfacePoint) {
  return Hover(surfacePoint).value_or(QString());
}

// A click that hits no node returns false and leaves the selection as it is; link hits are ignored
// here.
bool CTarvikView::OnClick(QPointF surfacePoint) {
  if (!m_bPlaced) return false;
  const NetworkHit hit = HitTest(g_nodes, m_nNodes, m_context.app.m_nLinkCount, surfacePoint, 0);
  if (hit.node == 0) return false;
  Select(hit.node);
  return true;
}

// A number outside 1 to LastNode, such as 0, or a network not yet placed, clears the selection and
// its highlight without a message.
void CTarvikView::Select(int node) {
  if (node < 1 || node > LastNode(m_nNodes) || !m_bPlaced) {
    m_selection.reset();
    RemoveLayerGroup(kSelectionGroup);
    return;
  }
  // A later reload in Routes() replaces m_routes but does not update m_selection; that takes
  // another call of Select().
  m_selection = RouteTo(Routes(), node);
  std::vector<platform::OverlayShape> shapes;
  // A line needs two points. Node 1 itself, or a node without a route, gets rings alone.
  if (m_selection->path.size() > 1) {
    std::vector<QPointF> points;
    for (int n : m_selection->path) points.push_back(IconCentre(g_nodes[n]));
    shapes.push_back({points, kPathColour, kPathWidth});
  }
  shapes.push_back({{IconCentre(g_nodes[1])}, kOriginColour, kRingWidth, kRingRadius});
  // For node 1 this ring would have the centre and radius of the origin's ring and cover its
  // colour.
  if (node != 1)
    shapes.push_back({{IconCentre(g_nodes[node])}, kTargetColour, kRingWidth, kRingRadius});
  SetLayerGroup(kSelectionGroup, std::move(shapes));
  const NodeRoute& r = *m_selection;
  // In target mode the tree comes from the path file, so a missing node is reported as off the
  // searched path, not as unreachable from node 1. A reachable node can still lack a value, which
  // is then shown as unknown.
  if (!r.Reachable())
    m_context.env.ShowInMessagePane(
        TargetMode(m_context.app)
            ? platform::Tr("ノード %1 は特定経路探索の経路上にありません").arg(node)
            : platform::Tr("ノード %1 へはノード 1 から到達できません").arg(node));
  else
    m_context.env.ShowInMessagePane(
        platform::Tr("ノード %1 への経路 %2：値 %3、%4 ホップ")
            .arg(node)
            .arg(FormatPath(r.path), r.value ? FormatRouteValue(*r.value) : platform::Tr("不明"))
            .arg(r.Hops()));
}

void CTarvikView::HighlightPath(const QString& group, const std::vector<int>& path,
                                const QColor& colour) {
  std::vector<QPointF> points;
  // Numbers outside the current network are dropped before they can index g_nodes.
  for (int n : path)
    if (n >= 1 && n <= LastNode(m_nNodes)) points.push_back(IconCentre(g_nodes[n]));
  // A single point makes no line, so the path {5} becomes a ring around node 5.
  if (points.size() == 1) return HighlightNode(group, path.front(), colour);
  SetLayerGroup(group, {{points, colour, kPathWidth}});
}

void CTarvikView::HighlightNode(const QString& group, int node, const QColor& colour) {
  // Removing the group keeps a ring of an earlier call from staying on the view.
  if (node < 1 || node > LastNode(m_nNodes)) return RemoveLayerGroup(group);
  SetLayerGroup(group, {{{IconCentre(g_nodes[node])}, colour, kRingWidth, kRingRadius}});
}

// Returns a null rectangle when there are no nodes.
QRectF CTarvikView::LayoutBounds() const {
  QRectF bounds;
  for (int n = 1; n <= LastNode(m_nNodes); ++n) {
    // The box covers icon and number: a node at (100.7, 50.2) takes 100 to 129 across and 50 to 79
    // down.
    const QRectF icon(std::trunc(g_nodes[n].x), std::trunc(g_nodes[n].y), kLabelReach, kLabelReach);
    bounds = bounds.isNull() ? icon : bounds.united(icon);
  }
  return bounds;
}

void CTarvikView::FitLayout() {
  if (!m_bPlaced) return;
  FitSurfaceRect(LayoutBounds().adjusted(-kFitMargin, -kFitMargin, kFitMargin, kFitMargin));
}

// Returns whether the file was saved. The error pointer must not be null, since it is written
// through when the nodes are not placed yet.
bool CTarvikView::Export(ExportKind kind, const QString& path, QString* error) {
  // Comes before the placement check because it saves the image as presented and reads no node
  // positions.
  if (kind == ExportKind::Png) return SavePng(path, PresentedImage(), error);
  if (!m_bPlaced) {
    *error = platform::Tr("ノードがまだ配置されていません");
    return false;
  }
  const int linkCount = m_context.app.m_nLinkCount;
  switch (kind) {
    case ExportKind::Svg: {
      const SvgScene scene{SurfaceSize(), m_nNodes, linkCount, m_bShowNodeInfo == 1, &m_trails};
      return SaveWhole(path, NetworkSvg(g_nodes, scene), error);
    }
    case ExportKind::Csv: return SaveWhole(path, RoutesCsv(m_nNodes, Routes()), error);
    case ExportKind::GraphMl:
      return SaveWhole(path, GraphMl(g_nodes, m_nNodes, linkCount, Routes()), error);
    // Already returned above; the label keeps the switch complete over the kinds.
    case ExportKind::Png: break;
  }
  return false;
}

void CTarvikView::ExportWithDialog(ExportKind kind) {
  struct Format {
    const char* caption;
    const char* filter;
    const char* name;
  };
  // Indexed by the value of ExportKind, so the rows must stay in the order of its enumerators, and
  // a new kind needs a row here.
  static constexpr Format kFormats[] = {
      {"画像の保存", "PNG 画像 (*.png)", "network.png"},
      {"ネットワークの保存", "SVG 画像 (*.svg)", "network.svg"},
      {"経路の保存", "CSV ファイル (*.csv)", "routes.csv"},
      {"グラフの保存", "GraphML ファイル (*.graphml)", "network.graphml"},
  };
  const Format& f = kFormats[static_cast<int>(kind)];
  const std::optional<QString> path = m_context.env.AskSaveFileName({f.caption, f.filter, f.name});
  // Without a chosen path nothing is written and nothing is said.
  if (!path) return;
  QString error;
  if (Export(kind, *path, &error))
    m_context.env.ShowInMessagePane(platform::Tr("%1 に保存しました").arg(*path));
  else
    platform::MessageBox(platform::Tr("%1 に保存できませんでした。\n%2").arg(*path, error),
                         "エラー", platform::MsgIcon::Exclamation);
}

void CTarvikView::OnProgramEnded(const platform::LaunchRecord& launch) {
  const bool qos = launch.program == QLatin1String(res::kQosProgram.name);
  const bool search = launch.program == QLatin1String(res::kSearchProgram.name);
  // Runs that never started, were ended by a signal or are marked endedByLater get no answer. A
  // non-zero exit code does pass, and reaches SolverAnswer in the run record.
  if ((!qos && !search) || !launch.started || launch.signal != 0 || launch.endedByLater) return;
  // The files of the run are in the folder it was started in, wherever the program is now.
  const std::string folder = launch.cwdBytes.toStdString() + '/';
  SolverRun run;
  run.search = search;
  // A run without arguments gives an empty string here, not an index error.
  run.target = launch.args.value(0);
  run.exitCode = launch.exitCode;
  run.errorOutput = launch.errorOutput;
  formats::TextFile file;
  if (file.Open(folder + (search ? data::kPathFile : data::kRouteFile),
                formats::TextFile::Mode::Read)) {
    if (qos) run.verdict = data::ReadVerdict(file);
    file.Close();
    // Opened a second time so that ReadRouteLines starts at the first line again after ReadVerdict
    // has read from the file; its flag says whether a verdict was found there. For the search
    // program the verdict keeps its initial value.
    if (file.Open(folder + (search ? data::kPathFile : data::kRouteFile),
                  formats::TextFile::Mode::Read))
      run.lines = data::ReadRouteLines(file, run.verdict != data::RouteVerdict::None);
  }
  formats::TextFile condition;
  if (condition.Open(folder + data::kConditionFile, formats::TextFile::Mode::Read))
    run.nodeCount = data::ReadConditionFile(condition).nodeCount;
  if (const std::optional<QString> answer = SolverAnswer(run))
    m_context.env.ShowInMessagePane(*answer);
}
