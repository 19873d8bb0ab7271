// One animation tick (every step and the paint it asks for) at the largest table, and node
// placement at 50 and 99 nodes in both resolution modes. Reading the routes: a tick presented
// in the window at 1:1 without a selection beside one at 400 % with a selected path (the ratio
// is the figure), and the hover lookup at 99 nodes. Runs on the offscreen platform with
// the recording environment's virtual clock, in a private folder holding the data files.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "data/app_state.h"
#include "platform/env.h"
#include "view/node_table.h"
#include "view/tarvik_view.h"

namespace {

std::string Line(int first, int second, const char* value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%4d  %7d  %s\r\n", first, second, value);
  return buffer;
}

void WriteFile(const char* name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

// A problem of `nodes` nodes whose 100 links and 100 route lines spread over all of them.
void WriteProblem(int nodes, int resolution) {
  constexpr int kLines = 100;
  std::string graph, route;
  for (int c = 0; c < kLines; ++c) {
    const int a = c % nodes + 1;
    int b = (c * 37 + 5) % nodes + 1;
    if (b == a) b = b % nodes + 1;
    graph += Line(a, b, "0.987654");
    route += Line(b, a, "1.5");
  }
  WriteFile("graph.dat", graph);
  WriteFile("route.dat", route);
  AppState& app = TheApp();
  app = AppState{};
  app.m_nNodeCount = nodes;
  app.m_nLinkCount = kLines;
  app.m_nResolution = resolution;
  app.m_strGraphFile = "graph.dat";
  g_nLayoutState = 0;
  g_bBitmapLoaded = 0;
}

std::unique_ptr<CTarvikView> MakeView() {
  auto view = std::make_unique<CTarvikView>();
  view->resize(1024, 768);
  view->show();
  view->ServePendingPaint();
  return view;
}

void BM_Tick(benchmark::State& state) {
  WriteProblem(99, 1);
  std::unique_ptr<CTarvikView> view = MakeView();
  view->OnNodePlace();
  view->OnPacketSend();
  view->OnNodeInfo();
  view->ServePendingPaint();
  for (auto _ : state) {
    view->DeliverTimer(CTarvikView::kPacketTimer);
    view->ServePendingPaint();
    // Presenting the surface ends the text painter, as every frame on screen does.
    benchmark::DoNotOptimize(view->SurfaceImage().constBits());
  }
}
BENCHMARK(BM_Tick)->Name("tick/99_nodes/L100/100_packets/node_info/1024x768")
    ->Unit(benchmark::kMicrosecond);

// A tick as the window shows it: the steps, the paint of the surface and its presentation.
void BM_PresentedTick(benchmark::State& state) {
  const int reading = static_cast<int>(state.range(0));
  WriteProblem(99, 1);
  std::unique_ptr<CTarvikView> view = MakeView();
  view->OnNodePlace();
  view->OnPacketSend();
  view->ServePendingPaint();
  // Node 50's path has 27 hops across the whole window; the short one is the first of 3 to 6.
  int node = 50;
  if (reading & 4)
    for (int n = 2; n <= 99; ++n) {
      view->Select(n);
      if (view->Selection()->Hops() >= 3 && view->Selection()->Hops() <= 6) {
        node = n;
        break;
      }
    }
  if (reading & 1) view->Select(node);
  if (reading & 2) view->ZoomAt(4, QPointF(g_nodes[node].x + 7, g_nodes[node].y + 7));
  QImage window(view->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    view->DeliverTimer(CTarvikView::kPacketTimer);
    view->ServePendingPaint();
    QPainter p(&window);
    view->Present(p, window.rect());
    p.end();
    benchmark::DoNotOptimize(window.constBits());
  }
}
BENCHMARK(BM_PresentedTick)->Name("presented_tick/99_nodes/1to1_no_selection")->Arg(0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentedTick)->Name("presented_tick/99_nodes/1to1_with_27_hop_selection")->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentedTick)->Name("presented_tick/99_nodes/400pc_no_selection")->Arg(2)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentedTick)->Name("presented_tick/99_nodes/400pc_with_27_hop_selection")->Arg(3)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentedTick)->Name("presented_tick/99_nodes/400pc_with_short_selection")->Arg(7)
    ->Unit(benchmark::kMicrosecond);

// The tooltip under the pointer: over a node's icon, and over empty space, where every link
// is measured before nothing is found.
void BM_Hover(benchmark::State& state) {
  const bool overNode = state.range(0) != 0;
  WriteProblem(99, 1);
  std::unique_ptr<CTarvikView> view = MakeView();
  view->OnNodePlace();
  view->OnPacketSend();
  const QPointF node(g_nodes[99].x + 7, g_nodes[99].y + 7);
  const QPointF empty(1020, 764);
  for (auto _ : state) benchmark::DoNotOptimize(view->Hover(overNode ? node : empty));
}
BENCHMARK(BM_Hover)->Name("hover/99_nodes/over_node")->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Hover)->Name("hover/99_nodes/over_nothing")->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_Place(benchmark::State& state) {
  const int nodes = static_cast<int>(state.range(0));
  const int resolution = static_cast<int>(state.range(1));
  WriteProblem(nodes, resolution);
  std::unique_ptr<CTarvikView> view = MakeView();
  for (auto _ : state) {
    view->OnNodePlace();
    benchmark::DoNotOptimize(g_nodes[1].x);
  }
}
BENCHMARK(BM_Place)->ArgNames({"nodes", "mode"})
    ->Args({50, 0})->Args({50, 1})->Args({99, 0})->Args({99, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::RecordingEnv env;
  platform::ScopedEnv scoped(env);
  QTemporaryDir dir;
  const QString previous = QDir::currentPath();
  QDir::setCurrent(dir.path());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  QDir::setCurrent(previous);
  return 0;
}
