// One animation tick (every step and the paint it asks for) at the largest table, and node
// placement at 50 and 99 nodes in both resolution modes. Runs on the offscreen platform with
// the recording environment's virtual clock, in a private folder holding the data files.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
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
