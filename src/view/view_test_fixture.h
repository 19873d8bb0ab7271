// SPDX-License-Identifier: GPL-3.0-or-later
// Test support for the view: a fresh application context (node table, state words and
// application state) in a recording environment with a virtual clock, a private folder as the
// current directory for the data files, and a shown 1024 x 768 view whose surface the tests read.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "data/app_context.h"
#include "formats/test_files.h"
#include "platform/framework/env.h"
#include "view/node_table.h"
#include "view/tarvik_view.h"

namespace view_testing {

// A data-file line: the first node in columns 0-3, the second in 6-12, the value from 15.
inline std::string Line(int first, int second, const char* value = "0.5") {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%4d  %7d  %s\r\n", first, second, value);
  return buffer;
}

class ViewTest : public ::testing::Test {
 protected:
  ViewTest() : cwd_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir_.Path(""));
    view_ = std::make_unique<CTarvikView>(context_);
    view_->resize(1024, 768);
    view_->show();
    view_->ServePendingPaint();
  }
  ~ViewTest() override {
    view_.reset();
    std::filesystem::current_path(cwd_);
  }

  void Write(const char* file, const std::string& bytes) { dir_.Write(file, bytes); }
  void Remove(const char* file) { std::filesystem::remove(dir_.Path(file)); }

  // A problem of `nodes` nodes and `links` links with these files in place.
  void Problem(int nodes, int links, const std::string& graph, const std::string& route) {
    AppState& app = App();
    app.m_nNodeCount = nodes;
    app.m_nLinkCount = links;
    app.m_strGraphFile = "graph.dat";
    Write("graph.dat", graph);
    Write("route.dat", route);
  }

  // Moves node n to (x, y); its packets start there at the next dispatch.
  void Put(int n, double x, double y) {
    g_nodes[n].x = x;
    g_nodes[n].y = y;
  }

  void Paint() { view_->ServePendingPaint(); }
  void Tick(int count = 1) {
    for (int i = 0; i < count; ++i) {
      view_->DeliverTimer(CTarvikView::kPacketTimer);
      view_->ServePendingPaint();
    }
  }
  QRgb Pixel(int x, int y) { return view_->SurfaceImage().pixel(x, y) | 0xFF000000; }
  // True when any pixel of the rectangle is not white.
  bool Inked(int left, int top, int right, int bottom) {
    const QImage& image = view_->SurfaceImage();
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if ((image.pixel(x, y) | 0xFF000000) != 0xFFFFFFFF) return true;
    return false;
  }
  const std::vector<platform::MessageRecord>& Messages() const { return env_.Messages(); }

  // The test's own application state, in the view's context.
  AppState& App() { return context_.app; }

  platform::RecordingEnv env_;
  AppContext context_{env_};
  // The context's node table and layout words, under their own names.
  NodeRecord (&g_nodes)[kNodeTableSize] = context_.g_nodes;
  int& g_nLayoutState = context_.g_nLayoutState;
  int& g_bBitmapLoaded = context_.g_bBitmapLoaded;
  formats::testing::TempDir dir_;
  std::filesystem::path cwd_;
  std::unique_ptr<CTarvikView> view_;
};

inline constexpr QRgb kWhite = 0xFFFFFFFF;
inline constexpr QRgb kBlack = 0xFF000000;
inline constexpr QRgb kRed = 0xFFFF0000;
inline constexpr QRgb kSilver = 0xFFC0C0C0;

}  // namespace view_testing
