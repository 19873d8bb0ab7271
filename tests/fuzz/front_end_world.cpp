// SPDX-License-Identifier: GPL-3.0-or-later
#include "front_end_world.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include "check/route_checking.h"
#include "data/app_context.h"
#include "data/condition_line.h"
#include "data/route_file.h"
#include "dialogs/node_info_dlg.h"
#include "dialogs/search_setup_dlg.h"
#include "dialogs/solve_status_dlg.h"
#include "features/view_features.h"
#include "formats/text_file.h"
#include "platform/framework/dialog_units.h"
#include "platform/framework/env.h"
#include "platform/framework/window.h"
#include "res/dialog_ids.h"
#include "res/program_settings.h"
#include "view/node_table.h"
#include "view/tarvik_view.h"

namespace fuzz {

namespace {

// Fixed while the process lives: Qt wants one application, and the folder outlives every pass.
QApplication* g_app = nullptr;
QTemporaryDir* g_dir = nullptr;

void Put(const char* name, const std::optional<std::string>& bytes) {
  std::error_code ignored;
  std::filesystem::remove(name, ignored);
  if (!bytes) return;
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
}

[[noreturn]] void Fail(const char* what, int node, double x, double y) {
  std::fprintf(stderr, "front end: %s (node %d at %g, %g)\n", what, node, x, y);
  std::abort();
}

// Every node the placement laid out lies where the layout draws positions: from (20, 15) to
// the divisors' reach, inside the client area of the resolution it was placed for.
void CheckLayout(const CTarvikView& view, int nodeCount) {
  const int right = view.m_nLayoutResolution == 1 ? 1024 : 800;
  const int bottom = view.m_nLayoutResolution == 1 ? 768 : 600;
  for (int n = 1; n <= LastNode(nodeCount); ++n) {
    const double x = view.g_nodes[n].x, y = view.g_nodes[n].y;
    if (!(x >= 20 && x < right && y >= 15 && y < bottom))
      Fail("node outside the layout area", n, x, y);
  }
}

// Packets move between node positions only: a packet anywhere else, or not a number, is a
// fault of the motion.
void CheckPackets(const CTarvikView& view, int nodeCount, int linkCount) {
  for (int n = 1; n <= LastNode(nodeCount); ++n)
    for (int s = 0; s <= LastSlot(linkCount); ++s) {
      const double x = view.g_nodes[n].packetX[s], y = view.g_nodes[n].packetY[s];
      if (!std::isfinite(x) || !std::isfinite(y) || x < -1 || y < -1 || x > 1100 || y > 800)
        Fail("packet off the network", n, x, y);
    }
}

class NoTitle : public platform::Window {
 public:
  void SetWindowText(const QString&) override {}
  QString GetWindowText() const override { return {}; }
  QWidget* Widget() override { return nullptr; }
};

// A command as the router runs it: a file that cannot be opened ends it with a report.
template <class Fn>
void Command(Fn&& fn) {
  try {
    fn();
  } catch (const formats::FileException&) {
  }
}

// What the view tells about the routes: the tooltip over every node and link midpoint, the
// path of every node selected in turn, the fitted zoom, a paused step and, when asked, the
// exports that are drawn from the routes (the PNG one is the surface's picture, encoded).
void ReadTheRoutes(CTarvikView& view, ViewFeatures& features, bool exports) {
  features::RouteReading& reading = features.reading;
  (void)reading.Routes();
  const int last = LastNode(view.m_nNodes);
  const auto& g_nodes = view.g_nodes;
  for (int n = 1; n <= last; ++n) {
    (void)reading.Hover(QPointF(g_nodes[n].x + 7, g_nodes[n].y + 7));
    for (int s = 0; s < 3; ++s) {
      const int to = g_nodes[n].linkTo[s];
      if (IsNodeInTable(to))
        (void)reading.Hover(QPointF((g_nodes[n].x + g_nodes[to].x) / 2 + 7,
                                    (g_nodes[n].y + g_nodes[to].y) / 2 + 7));
    }
  }
  for (int n = 0; n <= last + 1; ++n) reading.Select(n);
  reading.FitLayout();
  features.pace.Pause();
  features.pace.StepOnce();
  features.pace.Resume();
  view.ServePendingPaint();
  reading.ClearSelection();
  using Kind = features::Exports::Kind;
  QString error;
  if (exports)
    for (const auto& [kind, name] :
         {std::pair{Kind::Svg, "out.svg"}, {Kind::Csv, "out.csv"}, {Kind::GraphMl, "out.graphml"}})
      (void)features.exports.Export(kind, name, &error);
  reading.ZoomActualSize();
}

}  // namespace

DataFiles SampleFiles() {
  DataFiles f;
  f.condition = "0010 0015 1 1 2";
  f.graph =
      "   1        2  0.310\r\n   1        3  0.720\r\n   2        4  0.150\r\n"
      "   3        4  0.480\r\n   4        5  0.990\r\n   5        6  0.050\r\n"
      "   2        6  0.660\r\n   6        7  0.270\r\n   7        8  0.830\r\n"
      "   8        9  0.410\r\n   9       10  0.560\r\n   3       10  0.940\r\n"
      "   5        8  0.120\r\n   7       10  0.380\r\n   4        9  0.700\r\n";
  f.route =
      "   2        1  0.310\r\n   3        1  0.720\r\n   4        2  0.460\r\n"
      "   6        2  0.970\r\n   5        4  1.450\r\n   9        4  1.160\r\n"
      "   7        6  1.240\r\n   8        5  1.570\r\n  10        9  1.660\r\n";
  f.path = "   2        1  0.310\r\n   6        2  0.970\r\n   7        6  1.240\r\n";
  return f;
}

void InitFrontEnd() {
  if (g_app) return;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  g_dir = new QTemporaryDir();
  setenv("XDG_CONFIG_HOME", g_dir->path().toLocal8Bit().constData(), 1);
  setenv("XDG_RUNTIME_DIR", g_dir->path().toLocal8Bit().constData(), 1);
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  g_app = new QApplication(argc, argv);
  platform::InstallFontSubstitutions(res::kFontSubstitutions);
  std::filesystem::create_directories(g_dir->path().toStdString() + "/run");
}

namespace {

// The data files live in the private folder while a pass runs; the fuzzer's own relative paths
// (corpus, dictionary, crash files) keep their meaning between passes.
class InRunFolder {
 public:
  InRunFolder() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(g_dir->path().toStdString() + "/run");
  }
  ~InRunFolder() { std::filesystem::current_path(previous_); }

 private:
  std::filesystem::path previous_;
};

}  // namespace

data::DataFileScan ScanBytes(std::string_view bytes) {
  InRunFolder folder;
  Put("scan.dat", std::string(bytes));
  formats::TextFile file("scan.dat", formats::TextFile::Mode::Read);
  return data::ScanDataFile(file);
}

AppState ExecuteWithDataFile(std::string_view bytes, std::optional<std::string>* condition) {
  InRunFolder folder;
  Put("picked.dat", std::string(bytes));
  Put(data::kConditionFile, std::nullopt);
  platform::RecordingEnv env;
  env.fakeStart = true;
  env.fileAnswers = {QString::fromStdString(std::filesystem::absolute("picked.dat").string())};
  const auto context = std::make_unique<AppContext>(env);
  platform::Application app;
  NoTitle window;
  app.m_pMainWnd = &window;
  env.SetApplication(&app);
  {
    CSearchSetupDlg setup(*context);
    Command([&] { setup.Create(); });
    setup.Click(res::kIdcSourceDataFile);
    setup.Click(res::kIdcLoadDataFile);
    Command([&] { setup.OnExecute(); });
  }
  condition->reset();
  if (std::FILE* f = std::fopen(data::kConditionFile, "rb")) {
    char buffer[64];
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, f);
    std::fclose(f);
    *condition = std::string(buffer, n);
  }
  app.m_pMainWnd = nullptr;
  return context->app;
}

void RunFrontEnd(const DataFiles& files, AppState state) {
  InRunFolder folder;
  Put(data::kConditionFile, files.condition);
  Put("graph.dat", files.graph);
  Put(data::kRouteFile, files.route);
  Put(data::kPathFile, files.path);

  platform::RecordingEnv env;
  const auto context = std::make_unique<AppContext>(env);
  platform::Application app;
  NoTitle window;
  app.m_pMainWnd = &window;
  env.SetApplication(&app);
  state.m_strGraphFile = "graph.dat";
  AppState& theApp = context->app;
  theApp = state;
  const int& g_nLayoutState = context->g_nLayoutState;

  {
    auto view = std::make_unique<CTarvikView>(*context);
    view->resize(1024, 768);
    view->show();
    view->ServePendingPaint();
    ViewFeatures features(*view, *context);
    Command([&] { view->OnNodePlace(); });
    view->ServePendingPaint();
    if (g_nLayoutState == 3) CheckLayout(*view, theApp.m_nNodeCount);
    for (int targetMode : {0, 1}) {
      theApp.m_bTargetMode = targetMode;
      Command([&] { view->OnPacketSend(); });
      for (int tick = 0; tick < 2; ++tick) {
        view->DeliverTimer(CTarvikView::kPacketTimer);
        view->ServePendingPaint();
      }
      CheckPackets(*view, view->m_nNodes, theApp.m_nLinkCount);
      view->OnNodeInfo();
      view->ServePendingPaint();
      ReadTheRoutes(*view, features, targetMode == 1);
    }
    // The route check of the view, on whatever files the pass was given; its verdict goes to
    // the message pane and its faults to the layer.
    features.check.CheckRoutes(false);
    features.check.Checking().WaitForIdle(10000);
    features.check.Checking().ChooseFault(0);
    view->ServePendingPaint();
    view->OnResolution1024();
    Command([&] { view->OnNodePlace(); });
    view->ServePendingPaint();
    if (g_nLayoutState == 3) CheckLayout(*view, theApp.m_nNodeCount);
  }
  for (int targetMode : {0, 1}) {
    theApp.m_bTargetMode = targetMode;
    CNodeInfoDlg listing(*context);
    Command([&] { listing.Create(); });
    Command([&] { listing.OnRouteFile(); });
    Command([&] { listing.OnGraphFile(); });
  }
  CSolveStatusDlg status(*context);
  Command([&] { status.Create(); });
  app.m_pMainWnd = nullptr;
}

}  // namespace fuzz
