// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/experiment/experiments.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <algorithm>
#include <cmath>

#include "data/app_context.h"
#include "data/solver_commands.h"
#include "data/window_titles.h"
#include "features/common/action_rows.h"
#include "features/experiment/node_move.h"
#include "features/experiment/recent_experiments.h"
#include "features/reading/node_hover.h"
#include "features/reading/route_reading.h"
#include "formats/layout.h"
#include "formats/text_file.h"
#include "platform/framework/env.h"
#include "platform/framework/file_writing.h"
#include "platform/framework/process.h"
#include "platform/framework/translation.h"
#include "platform/framework/window.h"
#include "platform/os/files.h"
#include "res/program_settings.h"
#include "view/network_painter.h"
#include "view/tarvik_view.h"

namespace features {
namespace {

// How far the pointer goes, in surface pixels, before a press on a node becomes a drag; a
// shorter way is a click, which only selects the node.
constexpr double kDragStart = 3.0;

using experiment::RestorePlan;

// Carries out the experiment commands of the menu and the script lines, and drags nodes with the
// pointer. Open works out a plan before it touches the application state; Restore then records the
// plan and keeps its layout in openingLayout_, which Layout() hands out while the view places the
// nodes. Save goes the other way, from the session, the view and the files to a manifest. Ended
// programs reach session_ through OnProgramEnded, and the seed kept there is what lets RerunSame
// repeat a generated network.
QString OpenedText(const RestorePlan& plan) {
  QString text = platform::Tr("実験を開きました: %1").arg(plan.folder);
  if (!plan.changedFiles.isEmpty())
    text += "  " + platform::Tr("保存の後に変わったファイル: %1").arg(plan.changedFiles.join(", "));
  if (plan.layoutDropped)
    text += "  " + platform::Tr("ノードが保存の後に変わったため、保存した配置は使いません");
  return text;
}

// Gives JSON null when no solver end is known, and a null exitStatus for a run that has none, so
// that a run ended by a signal does not look like exit status 0.
QJsonValue SolverJson(const std::optional<experiment::SolverEnd>& s) {
  if (!s) return QJsonValue();
  return QJsonObject{{"program", s->program},
                     {"exitStatus", s->exitStatus ? QJsonValue(*s->exitStatus) : QJsonValue()},
                     {"signal", s->signal},
                     {"endTime", s->endTime}};
}

// The rows drop the bool results of Save, RerunSame and CancelSolver, since those methods have
// already put the reason in the message pane.
const ActionRow<Experiments> kActions[] = {
    {.text = "実験を開く…", .run = &Experiments::OpenWithPicker},
    {.text = "実験を保存", .run = [](Experiments& e) { e.Save(); }},
    {.text = "最近の実験", .run = [](Experiments&) {}},  // its entries are the recent folders
    {.text = "同じネットワークで再実行",
     .run = [](Experiments& e) { e.RerunSame(); },
     .enabled = &Experiments::CanRerun},
    {.text = "ソルバーを止める",
     .run = [](Experiments& e) { e.CancelSolver(); },
     .enabled = &Experiments::SolverRunning},
    {.text = "実行後に自動配置",
     .run = [](Experiments& e) { e.SetAutoPlace(!e.AutoPlace()); },
     .checked = &Experiments::AutoPlace},
};

// Index in kActions, counted from 0, of the row for recent experiments. Actions() hangs the
// submenu on it, so adding or moving a row above that one means changing this number.
constexpr int kRecentRow = 2;

}  // namespace

// The callback holds this object's address, so the subscription must not outlive the object; the
// destructor ends it.
Experiments::Experiments(CTarvikView& view, AppContext& context, RouteReading& reading)
    : view_(view),
      context_(context),
      reading_(reading),
      running_(context.env),
      recent_(experiment::LoadRecentExperiments()) {
  endedSubscription_ = platform::SubscribeProgramEnded(
      context_.env, [this](const platform::LaunchRecord& launch) { OnProgramEnded(launch); });
}

Experiments::~Experiments() { platform::UnsubscribeProgramEnded(context_.env, endedSubscription_); }

void Experiments::Pane(const QString& text) const { context_.env.ShowInMessagePane(text); }

// Does nothing while there is no main window.
void Experiments::SetTitle(const char* title) const {
  if (platform::Window* main = context_.env.MainWindow()) main->SetWindowText(platform::Tr(title));
}

// Returns false with the reason in the pane. A plan that fails leaves the current experiment as it
// was, and the session and the recent list are updated only after Restore has gone through.
bool Experiments::Open(const QString& folder) {
  QString error;
  const std::optional<RestorePlan> plan = experiment::PlanRestore(folder, &error);
  if (!plan) {
    Pane(error);
    return false;
  }
  // Takes a file path and enters its folder, so the manifest's name is appended even for a folder
  // that has no manifest. Later steps rely on the working folder: Save writes there, and RerunSame
  // looks for condition.dat by its bare name.
  if (!platform::EnterFolderOf(QDir(plan->folder).filePath(experiment::kManifestFile))) {
    Pane(platform::Tr("フォルダ %1 に入れません").arg(plan->folder));
    return false;
  }
  try {
    Restore(*plan);
  } catch (const formats::FileException& e) {
    // A file that went between the check and the placement: said as the check would say it.
    Pane(platform::Tr("%1 を読めません: %2")
             .arg(QString::fromStdString(e.FileName()), QString::fromLocal8Bit(e.Reason())));
    return false;
  }
  session_.NoteOpened(*plan);
  Remember(plan->folder);
  Pane(OpenedText(*plan));
  return true;
}

void Experiments::Restore(const RestorePlan& plan) {
  AppState& app = context_.app;
  // What the search setup's Execute records, without writing or starting anything.
  app.m_nNodeCount = plan.nodeCount;
  app.m_nLinkCount = plan.linkCount;
  app.m_strGraphFile = plan.graphFile;
  app.m_bNoSolution = 0;
  app.m_bTargetMode = plan.targetMode;
  // Without a manifest the resolution in use stays.
  if (plan.manifest) app.m_nResolution = plan.manifest->resolution;
  SetTitle(plan.targetMode == 1 ? data::kTargetModeTitle : data::kMainTitle);
  app.m_bNeedsPlacement = 1;
  // Placement puts the nodes where the experiment saved them, or scatters them as always.
  openingLayout_ = experiment::LayoutPositions(plan.layout, LastNode(plan.nodeCount));
  // Clears the layout on the way out, also when OnNodePlace throws, so that a later placement does
  // not get this folder's positions.
  struct Done {
    std::vector<NodePosition>& layout;
    ~Done() { layout.clear(); }
  } done{openingLayout_};
  view_.OnNodePlace();
}

// Returns nullopt when no opening is under way or when the number of positions differs from the
// count asked for; the nodes are then scattered as usual.
std::optional<std::vector<NodePosition>> Experiments::Layout(int nodeCount) {
  if (openingLayout_.empty() || static_cast<int>(openingLayout_.size()) != nodeCount)
    return std::nullopt;
  return openingLayout_;
}

void Experiments::OpenWithPicker() {
  if (const std::optional<QString> folder = context_.env.AskFolderName("実験のフォルダを開く"))
    Open(*folder);
}

// Drops a folder from the list when it is gone. One that exists but fails to open stays in it.
bool Experiments::OpenRecent(const QString& folder) {
  if (QFileInfo(folder).isDir()) return Open(folder);
  recent_ = experiment::LoadRecentExperiments();  // as another window of the program left it
  recent_.removeAll(folder);
  experiment::SaveRecentExperiments(recent_);
  Pane(platform::Tr("フォルダ %1 はもうないため、最近の実験から外しました").arg(folder));
  return false;
}

// Adds to the list as stored rather than to recent_, which may lack folders that another window
// has remembered since.
void Experiments::Remember(const QString& folder) {
  recent_ = experiment::WithRecent(experiment::LoadRecentExperiments(), folder);
  experiment::SaveRecentExperiments(recent_);
}

bool Experiments::Save() {
  const QString folder = platform::CurrentDirectory();
  const AppState& app = context_.app;
  std::vector<experiment::NodePlace> placed;
  // With nothing placed the list stays empty, and ManifestFor then records the chosen resolution
  // instead of the layout's.
  if (reading_.IsPlaced()) placed = experiment::PlacedPositions(view_.g_nodes, view_.m_nNodes);
  // The digests go in empty and are filled in next, because the files to digest depend on the
  // graph file name that ManifestFor settles.
  experiment::Manifest m = session_.ManifestFor(app, view_.m_nLayoutResolution, placed, {});
  m.digests = experiment::FolderDigests(folder, experiment::DataFileNames(m.graphFile));
  QString reason;
  if (!platform::WriteWholeFile(QDir(folder).filePath(experiment::kManifestFile),
                                experiment::ManifestJson(m), &reason)) {
    Pane(platform::Tr("実験を保存できません: %1").arg(reason));
    return false;
  }
  Remember(folder);
  Pane(platform::Tr("実験を保存しました: %1").arg(folder));
  return true;
}

// A picked file such as data1.dat is itself the network, so it can be run again without a seed.
// For graph.dat, or before a graph file is recorded, the network is generated and the seed is
// needed.
bool Experiments::CanRerun() const {
  const std::string& graph = context_.app.m_strGraphFile;
  return (!graph.empty() && !experiment::IsGeneratedGraph(graph)) || session_.Seed().has_value();
}

bool Experiments::RerunSame() {
  AppState& app = context_.app;
  const std::string graph = app.m_strGraphFile.empty() ? formats::kGraphFile : app.m_strGraphFile;
  data::ProgramCall call = data::GraphFileSolverCall(graph);
  QStringList environment;
  if (experiment::IsGeneratedGraph(graph)) {
    // Checked here as well as in CanRerun, because the script line calls this method directly.
    if (!session_.Seed()) {
      Pane(platform::Tr("シードがわからないため、同じネットワークで再実行できません"));
      return false;
    }
    call = data::GeneratedNetworkSolverCall();
    // The seed travels in the environment, not in the arguments: a seed of 42 gives QOS_SEED=42.
    environment << "QOS_SEED=" + *session_.Seed();
  }
  // Comes before the state is changed, so a refusal leaves the current experiment as it was.
  if (!platform::CanReadFile(formats::kConditionFile)) {
    Pane(platform::Tr("%1 がないため再実行できません").arg(formats::kConditionFile));
    return false;
  }
  // As the search setup's Execute, on the problem condition.dat already holds.
  app.m_bNeedsPlacement = 0;
  app.m_strGraphFile = graph;
  // A rerun is a run of the solver, so it leaves target mode; the main title is set below to
  // match.
  app.m_bTargetMode = 0;
  app.m_bNoSolution = 0;
  QStringList args;
  for (const std::string& a : call.arguments) args << QString::fromStdString(a);
  platform::StartProgram(context_.env, QString::fromStdString(call.program), args, environment);
  SetTitle(data::kMainTitle);
  app.m_bNeedsPlacement = 1;
  return true;
}

bool Experiments::SolverRunning() const { return !running_.Text().isEmpty(); }

bool Experiments::CancelSolver() {
  const std::vector<qint64> runs = running_.RunningIds();
  if (runs.empty()) {
    Pane(platform::Tr("実行中のソルバーはありません"));
    return false;
  }
  // Never waits: the pane says how each run ended once it has.
  for (qint64 pid : runs) platform::EndProgram(context_.env, pid);
  Pane(platform::Tr("ソルバーを止めています…"));
  return true;
}

void Experiments::OnProgramEnded(const platform::LaunchRecord& launch) {
  // Passed on for whichever program ended, as NoteEnded picks out those that matter. It runs
  // before the placement, so the seed and end are kept even if placing fails.
  session_.NoteEnded(launch, QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
  // Places only after a successful solver run that was started in the folder still in use. If
  // another experiment was opened meanwhile, the current folder's files are not the ones this run
  // wrote. The folder is compared as encoded bytes, the form the launch record keeps.
  if (autoPlace_ && launch.program == QLatin1String(res::kQosProgram.name) && launch.Succeeded() &&
      launch.cwdBytes == QFile::encodeName(platform::CurrentDirectory())) {
    // Caught here because this runs inside the program-ended callback, where no caller of this
    // class could report it.
    try {
      view_.OnNodePlace();
    } catch (const formats::FileException& e) {
      Pane(platform::Tr("%1 を読めません: %2")
               .arg(QString::fromStdString(e.FileName()), QString::fromLocal8Bit(e.Reason())));
    }
  }
}

// Gives its reason through error, which must not be null, and not in the pane: the script line
// returns that text as its result.
bool Experiments::MoveNode(int node, int x, int y, QString* error) {
  if (!reading_.IsPlaced()) {
    *error = QString("no nodes are placed");
    return false;
  }
  if (node < 1 || node > LastNode(view_.m_nNodes)) {
    *error = QString("node %1 is not placed (1 to %2)").arg(node).arg(LastNode(view_.m_nNodes));
    return false;
  }
  // Both ends are allowed. The limit is that of coordinates, not of the visible surface, so a
  // script may put a node where a drag could not.
  if (x < 0 || y < 0 || x > experiment::kCoordinateLimit || y > experiment::kCoordinateLimit) {
    *error = QString("a position is whole pixels from 0 to %1").arg(experiment::kCoordinateLimit);
    return false;
  }
  experiment::MoveNode(view_.g_nodes, view_.m_nNodes, context_.app.m_nLinkCount, node, x, y);
  // Erased and drawn again as the view draws any layout; the highlight follows the node.
  view_.InvalidateRect(nullptr, true);
  if (reading_.Selection()) reading_.Select(reading_.Selection()->node);
  return true;
}

bool Experiments::Press(QPointF p) {
  if (!reading_.IsPlaced()) return false;
  const NetworkHit hit = HitTest(view_.g_nodes, view_.m_nNodes, context_.app.m_nLinkCount, p, 0);
  // Node numbers start at 1, so 0 means no node was hit; dragNode_ uses 0 in the same way for no
  // drag.
  if (hit.node == 0) return false;
  reading_.Select(hit.node);  // a click on a node selects it, as it always did
  dragNode_ = hit.node;
  dragFrom_ = p;
  // Remembers where on the icon it was taken, so it does not jump to the pointer. A press at (105,
  // 52) on a node at (100, 50) keeps (5, 2); with the pointer at (125, 62) the node goes to (120,
  // 60).
  grab_ = p - QPointF(view_.g_nodes[hit.node].x, view_.g_nodes[hit.node].y);
  dragMoved_ = false;
  return true;
}

void Experiments::Move(QPointF p) {
  if (dragNode_ == 0) return;
  // The way is counted as horizontal plus vertical distance: 2 right and 1 down makes 3 and starts
  // the drag, 1 and 1 does not. Once it has started, small steps count too, so the node can be
  // brought back close to where it was.
  if (!dragMoved_ && (p - dragFrom_).manhattanLength() < kDragStart) return;
  dragMoved_ = true;
  // The icon stays on the surface, where it can be seen and taken again.
  const QSize surface = view_.SurfaceSize();
  const QPointF at = p - grab_;
  // On a surface smaller than the icon the upper bound would be negative, and std::clamp requires
  // it not to lie below the lower one; max keeps it at 0.
  const int x = std::clamp(static_cast<int>(std::floor(at.x())), 0,
                           std::max(0, surface.width() - kSpriteSize));
  const int y = std::clamp(static_cast<int>(std::floor(at.y())), 0,
                           std::max(0, surface.height() - kSpriteSize));
  const NodeRecord& r = view_.g_nodes[dragNode_];
  // Saves a redraw when the pointer moved by less than a pixel or along beyond the edge.
  if (x == static_cast<int>(r.x) && y == static_cast<int>(r.y)) return;
  QString ignored;
  // A refusal leaves the node where it is and is not shown.
  MoveNode(dragNode_, x, y, &ignored);
}

std::vector<platform::ViewAction> Experiments::Actions() {
  std::vector<platform::ViewAction> actions =
      BuildActions<Experiments>(*this, std::span<const ActionRow<Experiments>>(kActions));
  platform::ViewAction& recent = actions[kRecentRow];
  // Read again for each menu, so folders added or removed by another window show up.
  recent_ = experiment::LoadRecentExperiments();
  for (const QString& folder : recent_) {
    platform::ViewAction entry;
    entry.text = folder;
    // The folder is captured as a copy, because OpenRecent replaces recent_ and a reference into
    // the list would not outlast that.
    entry.run = [this, folder] { OpenRecent(folder); };
    recent.submenu.push_back(std::move(entry));
  }
  recent.enabled = !recent_.isEmpty();
  return actions;
}

void Experiments::Dump(QJsonObject& dump) const {
  const std::optional<QString>& seed = session_.Seed();
  dump["lastRun"] = QJsonObject{{"seed", seed ? QJsonValue(*seed) : QJsonValue()},
                                {"solver", SolverJson(session_.Solver())}};
  // Shows the list as this object last loaded or saved it, without reading it again.
  dump["recentExperiments"] = QJsonArray::fromStringList(recent_);
  dump["experiment"] = QJsonObject{
      {"autoPlace", autoPlace_}, {"solverRunning", SolverRunning()}, {"running", running_.Text()}};
}

}  // namespace features
