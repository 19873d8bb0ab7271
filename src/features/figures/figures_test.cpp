// SPDX-License-Identifier: GPL-3.0-or-later
// Figures: at one to one the window shows the surface and nothing of the figures reaches it;
// zoomed it draws vectors, not magnified pixels; the SVG, PNG and PDF are cropped to the network
// and drawn in the view's order; colour by value tells links of different values apart.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <functional>

#include "features/common/feature_test_fixture.h"
#include "features/figures/colour_map.h"
#include "features/figures/figure_export.h"
#include "features/reading/node_hover.h"

namespace view_testing {
namespace {

// Lays out one small four-node problem and checks what the figures do with it in the window, in
// the exported files and in the scene itself. A test calls Place first, then changes the style or
// the viewport through figures_ and view_, and reads back an image, a file or a NetworkScene.
// Positions come from the global g_nodes, which Place has filled, so expected pixels are worked
// out from the layout and not written down twice. The last test needs no view and checks the
// colour map alone.
const std::string kGraph =
    Line(1, 2, "0.5") + Line(2, 3, "0.25") + Line(1, 4, "0.9") + Line(3, 4, "0.75");
// Node 3 is reached through node 2 with 0.5 × 0.25 = 0.125, so link 3–4 is in the graph but on no
// route.
const std::string kRoute = Line(2, 1, "0.500") + Line(3, 2, "0.125") + Line(4, 1, "0.900");

class FiguresTest : public FeatureTest {
 protected:
  features::Figures& figures_ = features_.figures;

  // condition.dat has to be written before OnNodePlace, because the problem's words are read from
  // it at placement. With send false no packets are sent and no ticks run, which suits tests that
  // look at single pixels of a ring or a link.
  void Place(bool send = true) {
    Problem(4, 4, kGraph, kRoute);
    Write("condition.dat", "0004 0004 2 1 1");
    view_->OnNodePlace();
    const int xy[][2] = {{100, 100}, {300, 110}, {420, 300}, {110, 320}};
    for (int n = 1; n <= 4; ++n) Put(n, xy[n - 1][0], xy[n - 1][1]);
    if (send) view_->OnPacketSend();
    Paint();
    if (send) Tick(3);
  }
  // Adds half of the 15-pixel cell to the stored corner, the same centre that the scene's nodes
  // use.
  QPointF Centre(int n) const { return {g_nodes[n].x + 7.5, g_nodes[n].y + 7.5}; }
  QString Out(const char* name) { return QString::fromStdString(dir_.Path(name)); }
  QByteArray Bytes(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }
  // The dark pixels of row y from x onwards, until the first light one.
  static int DarkRun(const QImage& image, int x, int y) {
    // A light first pixel gives 0, and the image's right edge ends the run. The start must lie
    // inside the image.
    int run = 0;
    while (x + run < image.width() && qGray(image.pixel(x + run, y)) < 100) ++run;
    return run;
  }
};

TEST_F(FiguresTest, AtOneToOneTheWindowShowsTheSurfaceAndNoOptionTouchesIt) {
  Place();
  // copy() takes the pixels out of the shared image, so later painting cannot alter the reference.
  const QImage surface = view_->SurfaceImage().copy();
  EXPECT_FALSE(view_->ShowsVectors());
  // QImage compares formats as well as pixels, so both sides are brought to RGB32 first, and the
  // surface is cut to the view's rectangle.
  EXPECT_EQ(view_->PresentedImage().convertToFormat(QImage::Format_RGB32),
            surface.convertToFormat(QImage::Format_RGB32).copy(view_->rect()));
  // The options pile up: none is undone before the next, so the last round has colours, values and
  // zoom on together.
  const std::pair<const char*, std::function<void()>> options[] = {
      {"colour by value", [&] { figures_.SetColourByValue(true); }},
      {"link values", [&] { figures_.SetLinkValues(true); }},
      {"zoom 4", [&] { view_->ZoomAt(4, Centre(1)); }},
  };
  for (const auto& [name, apply] : options) {
    SCOPED_TRACE(name);
    apply();
    Paint();
    EXPECT_TRUE(view_->ShowsVectors());
    (void)view_->PresentedImage();
    // The presented image has just been asked for, so drawing vectors must leave the surface as it
    // was, pixel for pixel.
    EXPECT_EQ(view_->SurfaceImage(), surface);
  }
  // Either style or the zoom is enough to bring vectors on, so all three are put back before the
  // window is expected to show the surface again.
  figures_.SetColourByValue(false);
  figures_.SetLinkValues(false);
  view_->SetViewport({});
  EXPECT_FALSE(view_->ShowsVectors());
}

TEST_F(FiguresTest, ZoomedTheWindowDrawsVectorsNotMagnifiedPixels) {
  Place(false);
  const QImage plain = view_->PresentedImage();
  // The run starts at the left edge of node 1's cell on the row of its centre, so it measures the
  // ring's wall: 7.5 − 4.5 = 3 pixels by the sprite sizes.
  const int ringAtOne =
      DarkRun(plain, static_cast<int>(g_nodes[1].x), static_cast<int>(Centre(1).y()));
  view_->SetViewport({4, 0, 0});
  const QImage zoomed = view_->PresentedImage();
  const platform::Viewport v = view_->GetViewport();
  const QPointF c = v.ToWindow(Centre(1));
  const int left = static_cast<int>(v.ToWindow(QPointF(g_nodes[1].x, 0)).x());
  // A wall of 3 pixels should become about 12 at zoom 4; the 2 pixels of slack cover anti-aliasing
  // and truncation.
  EXPECT_NEAR(DarkRun(zoomed, left, static_cast<int>(c.y())), 4 * ringAtOne, 2);
  // Along the link from node 1 to node 2 some aligned 4 × 4 block holds more than one colour.
  int mixed = 0;
  // Takes about 40 samples and leaves out a tenth of the link at each end, about 20 surface
  // pixels, to stay clear of both rings.
  for (double f = 0.1; f < 0.9; f += 0.02) {
    const QPointF p = v.ToWindow(Centre(1) + (Centre(2) - Centre(1)) * f);
    // Integer division rounds down to a multiple of 4. With zoom 4 and no offset, a magnified
    // pixel would fill exactly one such block with one colour, so a mixed block shows real vector
    // edges.
    const int bx = static_cast<int>(p.x()) / 4 * 4, by = static_cast<int>(p.y()) / 4 * 4;
    const QRgb first = zoomed.pixel(bx, by);
    bool differs = false;
    for (int y = by; y < by + 4; ++y)
      for (int x = bx; x < bx + 4; ++x) differs |= zoomed.pixel(x, y) != first;
    mixed += differs;
  }
  EXPECT_GT(mixed, 10);
}

TEST_F(FiguresTest, TheSvgIsCroppedDrawnInTheViewsOrderWithNumbersAsText) {
  Place();
  QString error;
  ASSERT_TRUE(figures_.Export(features::Figures::Kind::Svg, Out("n.svg"), 1, &error))
      << error.toStdString();
  const QString svg = QString::fromUtf8(Bytes(Out("n.svg")));
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(svg.contains(QString(">%1</text>").arg(n))) << n;
  EXPECT_TRUE(svg.contains("<desc>")) << "a description names the problem";
  // Trail dots (grey) all come before the first node ring (the black fill after them).
  const qsizetype lastTrail = svg.lastIndexOf("fill=\"#c0c0c0\"");
  // Without this check a missing trail would give -1, and the order test below would pass for
  // nothing.
  ASSERT_GE(lastTrail, 0);
  const qsizetype firstText = svg.indexOf("<text");
  EXPECT_LT(lastTrail, firstText);
  EXPECT_GE(svg.indexOf("fill=\"#000000\"", lastTrail), 0) << "nodes are drawn after the trails";
  QSvgRenderer renderer(Out("n.svg"));
  ASSERT_TRUE(renderer.isValid());
  const QRectF box = renderer.viewBoxF();
  const QRectF layout(0, 0, view_->m_rcClient.right, view_->m_rcClient.bottom);
  EXPECT_TRUE(layout
                  .adjusted(-figures::kFigureMargin, -figures::kFigureMargin,
                            figures::kFigureMargin, figures::kFigureMargin)
                  .contains(box));
  // The limit is 420 + 32 + 60 = 512. The cells reach from x = 100 to 435, which with both margins
  // makes 367 and leaves room for texts.
  EXPECT_LT(box.width(), 420 + 2 * figures::kFigureMargin + 60) << "cropped to the network";
}

TEST_F(FiguresTest, TheNetworkPngScalesAndThePdfIsOnePageWithEveryNumber) {
  Place();
  QString error;
  ASSERT_TRUE(figures_.Export(features::Figures::Kind::NetworkPng, Out("1.png"), 1, &error));
  ASSERT_TRUE(figures_.Export(features::Figures::Kind::NetworkPng, Out("2.png"), 2, &error));
  const QImage one(Out("1.png")), two(Out("2.png"));
  // Exact doubling holds only when the size is rounded before scaling: 367.4 rounded up gives 368
  // and 736, while scaling first would give 735.
  EXPECT_EQ(two.size(), one.size() * 2);
  ASSERT_TRUE(figures_.Export(features::Figures::Kind::Pdf, Out("n.pdf"), 1, &error));
  const QByteArray pdf = Bytes(Out("n.pdf"));
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  // The character after the name keeps the page tree's "/Type /Pages" out of the count.
  EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1);
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  // The checks above have already run by now; only the reading of the text is skipped.
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  QProcess p;
  p.start(pdftotext, {Out("n.pdf"), "-"});
  ASSERT_TRUE(p.waitForFinished(10000));
  const QString text = QString::fromUtf8(p.readAllStandardOutput());
  for (int n = 1; n <= 4; ++n)
    EXPECT_TRUE(text.contains(QRegularExpression(QString("\\b%1\\b").arg(n))))
        << n << text.toStdString();
}

TEST_F(FiguresTest, ColourByValueTellsLinksApartAndTheLegendSpansTheirValues) {
  Place(false);
  figures_.SetColourByValue(true);
  const figures::NetworkScene scene = figures_.Scene();
  EXPECT_EQ(figures::LegendLow(scene), FormatLinkValue(0.25f));
  EXPECT_EQ(figures::LegendHigh(scene), FormatLinkValue(0.9f));
  const QImage shown = view_->PresentedImage();
  // At one to one, window and surface coordinates agree, so the middle of two centres can be used
  // as a pixel directly.
  const auto middle = [&](int a, int b) {
    return shown.pixel(((Centre(a) + Centre(b)) / 2).toPoint());
  };
  EXPECT_NE(middle(1, 2), middle(1, 4));  // 0.5 and 0.9
  EXPECT_NE(middle(1, 4), QColor(Qt::black).rgb());
  // 0.9 is the largest value, so its position is 1 and its pen is 3 pixels wide, enough to cover
  // the middle pixel fully with no blended edge.
  EXPECT_EQ(QColor(middle(1, 4)), figures::Viridis(1.0));
  QString error;
  ASSERT_TRUE(figures_.Export(features::Figures::Kind::Svg, Out("c.svg"), 1, &error));
  const QString svg = QString::fromUtf8(Bytes(Out("c.svg")));
  EXPECT_TRUE(svg.contains(">" + figures::LegendLow(scene) + "</text>"));
  EXPECT_TRUE(svg.contains(">" + figures::LegendHigh(scene) + "</text>"));
}

TEST(ColourMap, RunsFromDarkBlueToYellowAndClamps) {
  // The mask drops the alpha byte that rgb() carries.
  EXPECT_EQ(figures::Viridis(0).rgb() & 0xFFFFFF, 0x440154u);
  EXPECT_EQ(figures::Viridis(1).rgb() & 0xFFFFFF, 0xfde725u);
  EXPECT_EQ(figures::Viridis(-3), figures::Viridis(0));
  EXPECT_EQ(figures::Viridis(7), figures::Viridis(1));
  // Equal ends have no span to divide by and give the middle; otherwise the position is linear,
  // here (3 − 2) / (4 − 2).
  EXPECT_DOUBLE_EQ(figures::Position(2, 2, 2), 0.5);
  EXPECT_DOUBLE_EQ(figures::Position(3, 2, 4), 0.5);
}

}  // namespace
}  // namespace view_testing
