// SPDX-License-Identifier: GPL-3.0-or-later
// One animation tick at the largest table, in a 1280 x 984 view (the client area of a
// 1280 x 1024 window) with the 1024 x 768 layout: every step, the paint it asks for and the
// show step (Qt's paint event copying the surface to the window), side by side with its
// floor, the same drawing as plain loops over one raster (tick_floor.h); and node placement
// at 50 and 99 nodes in both resolution modes. Reading the routes: the shown tick at 1:1
// without a selection beside one at 400 % with a selected path (the ratio is the figure), and
// the hover lookup at 99 nodes. Runs on the offscreen platform with the recording
// environment's virtual clock, in a private folder holding the data files.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "data/app_context.h"
#include "features/figures/figure_export.h"
#include "features/view_features.h"
#include "formats/layout.h"
#include "platform/framework/env.h"
#include "tick_floor.h"
#include "view/node_table.h"
#include "view/tarvik_view.h"

namespace {

// The bench's application context, made in main.
std::unique_ptr<AppContext> g_context;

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
  WriteFile(formats::kGraphFile, graph);
  WriteFile(formats::kRouteFile, route);
  AppState& app = g_context->app;
  app = AppState{};
  app.m_nNodeCount = nodes;
  app.m_nLinkCount = kLines;
  app.m_nResolution = resolution;
  app.m_strGraphFile = formats::kGraphFile;
  g_context->g_nLayoutState = 0;
  g_context->g_bBitmapLoaded = 0;
}

// Counts the paint events Qt delivers to the view: the show step.
class PaintCounter : public QObject {
 public:
  long paints = 0;
  double pixels = 0;  // shown
  QRegion shown;      // since it was last cleared
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      shown += static_cast<QPaintEvent*>(event)->region();
      for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
        pixels += static_cast<double>(r.width()) * r.height();
    }
    return false;
  }
};

std::unique_ptr<CTarvikView> MakeView() {
  auto view = std::make_unique<CTarvikView>(*g_context);
  view->resize(1280, 984);
  view->show();
  QCoreApplication::processEvents();  // the window system's expose: from now on it paints
  view->ServePendingPaint();
  QCoreApplication::sendPostedEvents();
  return view;
}

// What the message loop does for one tick: the timer message, the paint it asks for, and the
// paint events that show the surface.
void Tick(CTarvikView& view) {
  view.DeliverTimer(CTarvikView::kPacketTimer);
  view.ServePendingPaint();
  QCoreApplication::sendPostedEvents();
}

// The largest table with its packets under way and node texts on, with its floors captured
// over the first ticks (each frame checked to give the pixels the view gave): the whole-call
// floor, and the least work, the same frame cut to what each paint showed plus its copy to the
// window.
struct TickWorld {
  std::unique_ptr<CTarvikView> view;
  PaintCounter counter;
  floor_bench::Scene scene;
  floor_bench::Raster raster;
  floor_bench::Raster damagedRaster, window;
  long mismatchedPixels = 0;
  long mismatchedDamagedPixels = 0;

  TickWorld() {
    WriteProblem(99, 1);
    view = MakeView();
    view->installEventFilter(&counter);
    view->OnNodePlace();
    view->OnPacketSend();
    view->OnNodeInfo();
    view->ServePendingPaint();
    QCoreApplication::sendPostedEvents();
    scene.sheet = floor_bench::FromImage(view->m_bmpCells.Image());
    for (int k = 0; k < 64; ++k) {
      view->DeliverTimer(CTarvikView::kPacketTimer);  // the step, its paint still pending
      raster = floor_bench::FromImage(view->SurfaceImage());
      damagedRaster = raster;
      scene.frames.push_back(
          floor_bench::CaptureFrame(view->g_nodes, scene, 99, g_context->app.m_nLinkCount, true));
      floor_bench::Draw(scene, scene.frames.back(), raster);
      counter.shown = QRegion();
      view->ServePendingPaint();
      QCoreApplication::sendPostedEvents();
      std::vector<floor_bench::Box> damage;
      for (const QRect& r : counter.shown)
        damage.push_back({r.left(), r.top(), r.right() + 1, r.bottom() + 1});
      scene.damaged.push_back(floor_bench::CutToDamage(scene, scene.frames.back(), damage,
                                                       raster.width, raster.height));
      window = damagedRaster;
      floor_bench::DrawDamaged(scene, scene.damaged.back(), damagedRaster, window);
      const floor_bench::Raster shown = floor_bench::FromImage(view->SurfaceImage());
      for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
        mismatchedPixels += shown.pixels[i] != raster.pixels[i];
        mismatchedDamagedPixels += shown.pixels[i] != damagedRaster.pixels[i];
      }
    }
  }
};

// Made before the benchmarks run and gone before the application object.
std::unique_ptr<TickWorld> g_world;
TickWorld& World() { return *g_world; }

void BM_Tick(benchmark::State& state) {
  TickWorld& w = World();
  const long paintsBefore = w.counter.paints;
  const double pixelsBefore = w.counter.pixels;
  for (auto _ : state) Tick(*w.view);
  const double ticks = static_cast<double>(state.iterations());
  state.counters["paint_events_per_tick"] =
      static_cast<double>(w.counter.paints - paintsBefore) / ticks;
  state.counters["shown_pixels_per_tick"] = (w.counter.pixels - pixelsBefore) / ticks;
}
BENCHMARK(BM_Tick)
    ->Name("tick+paint+show/99_nodes/L100/100_packets/node_info/1024x768")
    ->Unit(benchmark::kMicrosecond);

// The same without the show step, to see what it costs.
void BM_TickNoShow(benchmark::State& state) {
  TickWorld& w = World();
  for (auto _ : state) {
    w.view->DeliverTimer(CTarvikView::kPacketTimer);
    w.view->ServePendingPaint();
  }
  QCoreApplication::sendPostedEvents();
}
BENCHMARK(BM_TickNoShow)
    ->Name("tick+paint/99_nodes/L100/100_packets/node_info/1024x768")
    ->Unit(benchmark::kMicrosecond);

void BM_TickFloor(benchmark::State& state) {
  TickWorld& w = World();
  std::size_t k = 0;
  for (auto _ : state) {
    floor_bench::Draw(w.scene, w.scene.frames[k++ % w.scene.frames.size()], w.raster);
    benchmark::DoNotOptimize(w.raster.pixels.data());
    benchmark::ClobberMemory();
  }
  const floor_bench::Frame& f = w.scene.frames.front();
  state.counters["blits"] = f.blits;
  state.counters["lines"] = f.lines;
  state.counters["texts"] = f.texts;
  state.counters["mismatched_pixels"] = static_cast<double>(w.mismatchedPixels);
}
BENCHMARK(BM_TickFloor)
    ->Name("floor/99_nodes/L100/100_packets/node_info/1024x768")
    ->Unit(benchmark::kMicrosecond);

// The least work of a tick: what the paint shows, drawn by plain loops, and copied to a window.
void BM_TickLeastWork(benchmark::State& state) {
  TickWorld& w = World();
  std::size_t k = 0;
  for (auto _ : state) {
    floor_bench::DrawDamaged(w.scene, w.scene.damaged[k++ % w.scene.damaged.size()],
                             w.damagedRaster, w.window);
    benchmark::DoNotOptimize(w.window.pixels.data());
    benchmark::ClobberMemory();
  }
  double pixels = 0;
  for (const floor_bench::DamagedFrame& f : w.scene.damaged)
    pixels += static_cast<double>(f.damagedPixels);
  state.counters["damaged_pixels_per_tick"] = pixels / static_cast<double>(w.scene.damaged.size());
  state.counters["mismatched_pixels"] = static_cast<double>(w.mismatchedDamagedPixels);
}
BENCHMARK(BM_TickLeastWork)
    ->Name("least/99_nodes/L100/100_packets/node_info/1024x768")
    ->Unit(benchmark::kMicrosecond);

// Reading the routes: the shown tick with a selected path and a zoom, beside the same tick at
// 1:1 without either. Node 50's path has 27 hops across the whole layout; the short one is the
// first path of 3 to 6 hops.
void BM_ReadingTick(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  WriteProblem(99, 1);
  std::unique_ptr<CTarvikView> view = MakeView();
  ViewFeatures features(*view, *g_context);
  features::RouteReading& reading = features.reading;
  view->OnNodePlace();
  view->OnPacketSend();
  Tick(*view);
  int node = 50;
  if (kind & 4)
    for (int n = 2; n <= 99; ++n) {
      reading.Select(n);
      if (reading.Selection()->Hops() >= 3 && reading.Selection()->Hops() <= 6) {
        node = n;
        break;
      }
    }
  if (kind & 1) reading.Select(node);
  if (kind & 2) view->ZoomAt(4, QPointF(view->g_nodes[node].x + 7, view->g_nodes[node].y + 7));
  Tick(*view);
  PaintCounter counter;
  view->installEventFilter(&counter);
  for (auto _ : state) Tick(*view);
  state.counters["shown_pixels_per_tick"] =
      counter.pixels / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ReadingTick)
    ->Name("reading_tick/99_nodes/1to1_no_selection")
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadingTick)
    ->Name("reading_tick/99_nodes/1to1_with_27_hop_selection")
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadingTick)
    ->Name("reading_tick/99_nodes/400pc_no_selection")
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadingTick)
    ->Name("reading_tick/99_nodes/400pc_with_27_hop_selection")
    ->Arg(3)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadingTick)
    ->Name("reading_tick/99_nodes/400pc_with_short_selection")
    ->Arg(7)
    ->Unit(benchmark::kMicrosecond);

// The tooltip under the pointer: over a node's icon, and over empty space, where every link
// is measured before nothing is found.
void BM_Hover(benchmark::State& state) {
  const bool overNode = state.range(0) != 0;
  WriteProblem(99, 1);
  std::unique_ptr<CTarvikView> view = MakeView();
  ViewFeatures features(*view, *g_context);
  view->OnNodePlace();
  view->OnPacketSend();
  const QPointF node(view->g_nodes[99].x + 7, view->g_nodes[99].y + 7);
  const QPointF empty(1270, 970);
  for (auto _ : state) benchmark::DoNotOptimize(features.reading.Hover(overNode ? node : empty));
}
BENCHMARK(BM_Hover)->Name("hover/99_nodes/over_node")->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Hover)->Name("hover/99_nodes/over_nothing")->Arg(0)->Unit(benchmark::kMicrosecond);

// Figures at the largest table with node texts on and a full trail set (400 ticks): a whole
// repaint of the view as vectors at 200 %, a tick there (its paint redraws the damage only), and
// the network as SVG and as PDF. Both stand beside the shown tick at 1:1 (tick+paint+show above).
struct FigureWorld {
  std::unique_ptr<CTarvikView> view;
  std::unique_ptr<ViewFeatures> features;
  FigureWorld() {
    WriteProblem(99, 1);
    view = MakeView();
    features = std::make_unique<ViewFeatures>(*view, *g_context);
    view->OnNodePlace();
    view->OnPacketSend();
    view->OnNodeInfo();
    for (int k = 0; k < 400; ++k) Tick(*view);
    view->SetViewport({2, 0, 0});
  }
};

void BM_Figure(benchmark::State& state) {
  FigureWorld w;
  features::Figures& figures = w.features->figures;
  const figures::NetworkScene scene = figures.Scene();
  for (auto _ : state) {
    switch (state.range(0)) {
      case 0: benchmark::DoNotOptimize(w.view->PresentedImage()); break;
      case 3: Tick(*w.view); break;
      case 1: benchmark::DoNotOptimize(figures::SceneSvg(figures.Scene(), figures.Style())); break;
      case 2: benchmark::DoNotOptimize(figures::ScenePdf(figures.Scene(), figures.Style())); break;
    }
  }
  state.counters["trail_dots"] = static_cast<double>(scene.trails.size());
  state.counters["links"] = static_cast<double>(scene.links.size());
}
BENCHMARK(BM_Figure)
    ->Name("figure/vector_repaint_200pc/99_nodes/node_info/full_trails")
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Figure)
    ->Name("figure/vector_tick+paint+show_200pc/99_nodes/node_info/full_trails")
    ->Arg(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Figure)
    ->Name("figure/svg/99_nodes/node_info/full_trails")
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Figure)
    ->Name("figure/pdf/99_nodes/node_info/full_trails")
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

void BM_Place(benchmark::State& state) {
  const int nodes = static_cast<int>(state.range(0));
  const int resolution = static_cast<int>(state.range(1));
  WriteProblem(nodes, resolution);
  std::unique_ptr<CTarvikView> view = MakeView();
  for (auto _ : state) {
    view->OnNodePlace();
    benchmark::DoNotOptimize(view->g_nodes[1].x);
  }
}
BENCHMARK(BM_Place)
    ->ArgNames({"nodes", "mode"})
    ->Args({50, 0})
    ->Args({50, 1})
    ->Args({99, 0})
    ->Args({99, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::RecordingEnv env;
  g_context = std::make_unique<AppContext>(env);
  QTemporaryDir dir;
  const QString previous = QDir::currentPath();
  QDir::setCurrent(dir.path());
  benchmark::Initialize(&argc, argv);
  g_world = std::make_unique<TickWorld>();
  benchmark::RunSpecifiedBenchmarks();
  g_world.reset();
  g_context.reset();
  benchmark::Shutdown();
  QDir::setCurrent(previous);
  return 0;
}
