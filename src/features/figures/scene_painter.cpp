// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/figures/scene_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <algorithm>
#include <cmath>

#include "features/figures/colour_map.h"
#include "features/reading/node_hover.h"
#include "features/reading/route_tree.h"
#include "platform/framework/translation.h"
#include "platform/raster/surface.h"
#include "view/network_painter.h"

namespace figures {

namespace {

// Draws a NetworkScene with whatever QPainter it is given, so window, PNG, SVG and PDF share one
// set of drawing steps. PaintScene reads the painter's clip once into a Clip and hands it to each
// step, from the links at the back to the texts in front, and an item that misses the clip is
// skipped. All places are in surface pixels; zoom and export scale come from the painter's
// transform. The legend stands apart: a caller asks LegendSize for the room and gives PaintLegend
// a corner. Both entry points save the painter's state and restore it.
const QColor kTrailColour(192, 192, 192);
const QColor kPacketColour(255, 0, 0);
constexpr double kHalo = 0.7;  // surface pixels the white halo reaches beyond a glyph

// What the painter redraws, as tiles of the surface; an item whose box touches none of them
// is skipped. A tick's damage is a few hundred small rectangles spread over the window, so
// their bounding rectangle alone would keep almost everything.
class Clip {
 public:
  // Misses nothing, for a painter without a clip.
  Clip() = default;
  // One tile more than the division gives covers a partial last tile: 40 pixels make 40 / 16 + 1 =
  // 3 columns. An empty region leaves empty bounds, and then every box misses.
  explicit Clip(const QRegion& region) : all_(false) {
    bounds_ = region.boundingRect();
    columns_ = bounds_.width() / kTile + 1;
    rows_ = bounds_.height() / kTile + 1;
    tiles_.assign(static_cast<std::size_t>(columns_ * rows_), false);
    // QRect's bottom() and right() are the last pixels inside, hence the inclusive loops.
    for (const QRect& r : region)
      for (int y = (r.top() - bounds_.top()) / kTile; y <= (r.bottom() - bounds_.top()) / kTile;
           ++y)
        for (int x = (r.left() - bounds_.left()) / kTile; x <= (r.right() - bounds_.left()) / kTile;
             ++x)
          tiles_[static_cast<std::size_t>(y * columns_ + x)] = true;
  }
  // Errs toward drawing: a box counts as hit when it shares a tile with the region, even if no
  // pixel of the two meets.
  bool Misses(const QRectF& box) const {
    if (all_) return false;
    // Rounds outward to whole pixels and cuts to the bounds, which keeps the tile indices below in
    // range.
    const QRect b = box.toAlignedRect() & bounds_;
    if (b.isEmpty()) return true;
    for (int y = (b.top() - bounds_.top()) / kTile; y <= (b.bottom() - bounds_.top()) / kTile; ++y)
      for (int x = (b.left() - bounds_.left()) / kTile; x <= (b.right() - bounds_.left()) / kTile;
           ++x)
        if (tiles_[static_cast<std::size_t>(y * columns_ + x)]) return false;
    return true;
  }

 private:
  static constexpr int kTile = 16;  // surface pixels
  bool all_ = true;
  QRect bounds_;
  int columns_ = 0, rows_ = 0;
  std::vector<bool> tiles_;
};

Clip ClipOf(const QPainter& p) {
  if (!p.hasClipping()) return {};
  // In the painter's logical coordinates, grown by a pixel for anti-aliased edges.
  QRegion region;
  for (const QRect& r : p.clipRegion()) region += r.adjusted(-1, -1, 1, 1);
  return Clip(region);
}

QRectF Around(QPointF centre, double radius) {
  return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

// Infinite and NaN values are left out, since one of them would spoil the scale for all other
// nodes. With no finite value the result is 0 and 0.
std::pair<double, double> NodeValueRange(const NetworkScene& scene) {
  double low = 0, high = 0;
  bool any = false;
  for (const SceneNode& n : scene.nodes)
    if (n.bestValue && std::isfinite(*n.bestValue)) {
      low = any ? std::min(low, *n.bestValue) : *n.bestValue;
      high = any ? std::max(high, *n.bestValue) : *n.bestValue;
      any = true;
    }
  return {low, high};
}

// With colour on, the value sets both hue and width, from 1 to 3 pixels. In a range of 0.25 to
// 0.9, a link of 0.5 has t = 0.25 / 0.65, about 0.38, and a width of about 1.77. When all values
// are equal t is 0.5, so each link is 2 wide. Dashes mark links off the routes, in this mode
// alone.
QPen LinkPen(const NetworkScene& scene, const SceneLink& link, const SceneStyle& style) {
  if (!style.colourByValue) return QPen(Qt::black, 1.0, Qt::SolidLine, Qt::FlatCap);
  const double t = Position(link.value, scene.minLinkValue, scene.maxLinkValue);
  QPen pen(Viridis(t), 1.0 + 2.0 * t, link.routed ? Qt::SolidLine : Qt::DashLine, Qt::FlatCap);
  return pen;
}

void PaintLinks(QPainter& p, const NetworkScene& scene, const SceneStyle& style, const Clip& clip) {
  for (const SceneLink& link : scene.links) {
    const SceneNode* a = scene.Node(link.from);
    const SceneNode* b = scene.Node(link.to);
    if (!a || !b) continue;
    const QLineF line(a->Centre(), b->Centre());
    // The padding covers the widest pen and gives a level or upright link, whose box has no height
    // or width, an area that can meet the clip.
    if (clip.Misses(QRectF(line.p1(), line.p2()).normalized().adjusted(-3, -3, 3, 3))) continue;
    p.setPen(LinkPen(scene, link, style));
    p.drawLine(line);
  }
}

// On a raster device (the window, a PNG) thousands of trail dots are stamped from one disc drawn
// at the device's own scale, which gives the same pixels as drawing each as a vector; on SVG and
// PDF each stays a vector.
bool StampsDots(const QPainter& p) {
  // Rotation and shear are ruled out because PaintDots takes the stamp's scale from m11() alone.
  const int type = p.device()->devType();
  return (type == QInternal::Image || type == QInternal::Widget || type == QInternal::Pixmap) &&
         p.transform().type() <= QTransform::TxScale;
}

// Sizes are in the painter's units after its transform, and ratio turns them into device pixels.
// Radius 5.5 at ratio 2 gives half = 7 and a side of 28 pixels; the spare unit around the disc
// holds its soft edge. The caller needs half to put the disc's centre on the dot.
QImage DiscStamp(const QColor& colour, double radius, double ratio, double* half) {
  *half = std::ceil(radius) + 1;
  const int side = static_cast<int>(std::ceil(2 * *half * ratio));
  QImage stamp(side, side, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels until it is filled.
  stamp.fill(Qt::transparent);
  // Set before the painter opens, so that the ellipse below is given in the same units as half.
  stamp.setDevicePixelRatio(ratio);
  QPainter s(&stamp);
  s.setRenderHint(QPainter::Antialiasing);
  s.setPen(Qt::NoPen);
  s.setBrush(colour);
  s.drawEllipse(QPointF(*half, *half), radius, radius);
  return stamp;
}

void PaintDots(QPainter& p, const std::vector<SceneDot>& dots, const QColor& colour,
               const Clip& clip) {
  // Both ways of drawing share this loop, and the clip is tested in scene coordinates before any
  // mapping.
  const auto each = [&](auto draw) {
    for (const SceneDot& dot : dots) {
      const QPointF centre = dot.cell + QPointF(kCellCentre, kCellCentre);
      if (!clip.Misses(Around(centre, kPacketRadius))) draw(centre);
    }
  };
  if (!StampsDots(p)) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    return each([&](QPointF c) { p.drawEllipse(c, kPacketRadius, kPacketRadius); });
  }
  // Kept before the reset, because the centres still have to be mapped through it.
  const QTransform t = p.transform();
  double half = 0;
  const QImage stamp =
      DiscStamp(colour, kPacketRadius * t.m11(), p.device()->devicePixelRatioF(), &half);
  p.save();
  // The stamp already has its final size, so the transform must not scale it again; only the
  // centre goes through t. At zoom 4 the disc's radius is 22 and half is 23.
  p.resetTransform();
  each([&](QPointF c) { p.drawImage(t.map(c) - QPointF(half, half), stamp); });
  p.restore();
}

void PaintNodes(QPainter& p, const NetworkScene& scene, const SceneStyle& style, const Clip& clip) {
  const auto [low, high] = NodeValueRange(scene);
  for (const SceneNode& node : scene.nodes) {
    const QPointF c = node.Centre();
    if (clip.Misses(Around(c, kNodeRadius))) continue;
    // Two ellipses in one path leave the inner one empty under the default odd-even fill, which
    // makes a ring 3 pixels thick.
    QPainterPath ring;
    ring.addEllipse(c, kNodeRadius, kNodeRadius);
    ring.addEllipse(c, kNodeHole, kNodeHole);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(ring);
    // The hole is filled even when it is white, to hide the link ends and trail dots beneath. A
    // node with no finite route value stays white in colour mode too.
    QColor hole = Qt::white;
    if (style.colourByValue && node.bestValue && std::isfinite(*node.bestValue))
      hole = Viridis(Position(*node.bestValue, low, high));
    p.setBrush(hole);
    p.drawEllipse(c, kNodeHole, kNodeHole);
  }
}

// Whether the segment passes through the box (Liang-Barsky clipping).
bool SegmentCrosses(const QLineF& line, const QRectF& box) {
  // t0 and t1 bound the part of the segment still inside, as fractions of its length. From (0, 5)
  // to (10, 5), a box with x from 4 to 6 and y from 0 to 10 gives t0 = 0.4 and t1 = 0.6, so they
  // cross.
  double t0 = 0, t1 = 1;
  const double dx = line.dx(), dy = line.dy();
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {line.x1() - box.left(), box.right() - line.x1(), line.y1() - box.top(),
                      box.bottom() - line.y1()};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this edge: it is either outside for its whole length or not
    // limited by the edge at all.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    // A negative p means the segment is entering across this edge, a positive one that it is
    // leaving.
    if (p[i] < 0)
      t0 = std::max(t0, r);
    else
      t1 = std::min(t1, r);
    // Strict, so a segment that just touches a corner counts as crossing.
    if (t0 > t1) return false;
  }
  return true;
}

// The links as segments between the node centres, for the texts they cross.
std::vector<QLineF> LinkLines(const NetworkScene& scene) {
  std::vector<QLineF> lines;
  for (const SceneLink& link : scene.links) {
    const SceneNode* a = scene.Node(link.from);
    const SceneNode* b = scene.Node(link.to);
    if (a && b) lines.emplace_back(a->Centre(), b->Centre());
  }
  return lines;
}

// Text whose top-left corner is at `at`, as the surface places a text cell; over a thin white
// halo where a link crosses it.
void HaloText(QPainter& p, QPointF at, const QString& text, double ascent, const QRectF& box,
              const std::vector<QLineF>& links) {
  // drawText wants the baseline, not the top of the text.
  const QPointF base = at + QPointF(0, ascent);
  if (std::any_of(links.begin(), links.end(),
                  [&](const QLineF& l) { return SegmentCrosses(l, box); })) {
    // Four white copies, each shifted by kHalo, go down first and the black text covers their
    // middle.
    p.setPen(Qt::white);
    for (const QPointF d :
         {QPointF(-kHalo, 0), QPointF(kHalo, 0), QPointF(0, -kHalo), QPointF(0, kHalo)})
      p.drawText(base + d, text);
  }
  p.setPen(Qt::black);
  p.drawText(base, text);
}

void PaintTexts(QPainter& p, const NetworkScene& scene, const std::vector<QLineF>& links,
                const Clip& clip) {
  const QFont font = scene.font;
  p.setFont(font);
  const QFontMetricsF metrics(font);
  const double ascent = metrics.ascent();
  const auto draw = [&](QPointF at, const QString& text) {
    const QRectF box(at, QSizeF(metrics.horizontalAdvance(text), metrics.height()));
    // The extra pixel takes in the halo, which reaches 0.7 beyond the glyphs.
    if (clip.Misses(box.adjusted(-1, -1, 1, 1))) return;
    HaloText(p, at, text, ascent, box, links);
  };
  for (const SceneNode& node : scene.nodes) {
    draw(node.cell + QPointF(kNodeTextOffset, kNodeTextOffset), node.numberText);
    for (std::size_t k = 0; k < node.info.size(); ++k) {
      // SceneBounds uses the same formula for each line's top; change both together, or a cropped
      // figure will no longer fit its texts.
      const double top = node.cell.y() + kNodeInfoTop + kNodeInfoLineStep * static_cast<double>(k);
      draw(QPointF(node.cell.x() + kNodeValueOffset, top), node.info[k].value);
      draw(QPointF(node.cell.x() + kNodeTextOffset, top), node.info[k].target);
    }
  }
}

// Each value at its link's middle, moved along the link (up to a third of it each way) to the
// first place where it overlaps no node number and no value placed before it.
void PaintLinkValues(QPainter& p, const NetworkScene& scene, const std::vector<QLineF>& links,
                     const Clip& clip) {
  QFont font = scene.font;
  // pixelSize() is -1 for a font set in points, which is then scaled in points. In pixels, 12
  // becomes 10, and 9 becomes 7.65 and rounds to the floor of 8.
  if (font.pixelSize() > 0)
    font.setPixelSize(std::max(8, static_cast<int>(std::lround(font.pixelSize() * 0.85))));
  else
    font.setPointSizeF(font.pointSizeF() * 0.85);
  p.setFont(font);
  const QFontMetricsF metrics(font);
  // Starts with each node's cell and number, then grows by each value placed, so earlier links get
  // the better places.
  std::vector<QRectF> taken;
  for (const SceneNode& node : scene.nodes) {
    taken.push_back(QRectF(node.cell, QSizeF(kSpriteSize, kSpriteSize)));
    taken.push_back(QRectF(node.cell + QPointF(kNodeTextOffset, kNodeTextOffset),
                           QSizeF(metrics.horizontalAdvance(node.numberText), metrics.height())));
  }
  for (const SceneLink& link : scene.links) {
    const SceneNode* a = scene.Node(link.from);
    const SceneNode* b = scene.Node(link.to);
    if (!a || !b) continue;
    const QString text = FormatLinkValue(static_cast<float>(link.value));
    const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
    const QLineF line(a->Centre(), b->Centre());
    QRectF box;
    // If all five places are taken, the last one, at 0.67, is used and the value is drawn over
    // what is there.
    for (const double f : {0.5, 0.4, 0.6, 0.33, 0.67}) {
      box = QRectF(line.pointAt(f) - QPointF(size.width() / 2, size.height() / 2), size);
      if (std::none_of(taken.begin(), taken.end(),
                       [&](const QRectF& r) { return r.intersects(box); }))
        break;
    }
    // Recorded before the clip test, so that a skipped value still holds its place. Otherwise a
    // partial repaint would put later values elsewhere than a full one does.
    taken.push_back(box);
    if (clip.Misses(box.adjusted(-1, -1, 1, 1))) continue;
    HaloText(p, box.topLeft(), text, metrics.ascent(), box, links);
  }
}

constexpr double kBarWidth = 120, kBarHeight = 10, kPadding = 6;

}  // namespace

void PaintScene(QPainter& p, const NetworkScene& scene, const SceneStyle& style) {
  p.save();
  // Taken before anything is drawn, in the same coordinates as the scene's boxes.
  const Clip clip = ClipOf(p);
  PaintLinks(p, scene, style, clip);
  PaintDots(p, scene.trails, kTrailColour, clip);
  PaintNodes(p, scene, style, clip);
  // Packets come after the nodes so that one lying on a node stays visible.
  PaintDots(p, scene.packets, kPacketColour, clip);
  // Built once for the two text steps, which both test their boxes against each link.
  const std::vector<QLineF> links = LinkLines(scene);
  PaintTexts(p, scene, links, clip);
  if (style.linkValues) PaintLinkValues(p, scene, links, clip);
  p.restore();
}

// Uses the same formatting as the values written on the links, so a link at the end of the range
// reads the same in both places.
QString LegendLow(const NetworkScene& scene) {
  return FormatLinkValue(static_cast<float>(scene.minLinkValue));
}
QString LegendHigh(const NetworkScene& scene) {
  return FormatLinkValue(static_cast<float>(scene.maxLinkValue));
}

namespace {

QStringList LegendLines(const NetworkScene& scene) {
  QStringList lines;
  // Passing both texts to one arg() call keeps a percent sign in the first from being taken as a
  // place marker for the second.
  lines << platform::Tr("リンクの値（%1、%2）").arg(scene.operatorText, scene.objectiveText);
  const auto [low, high] = NodeValueRange(scene);
  if (std::any_of(scene.nodes.begin(), scene.nodes.end(),
                  [](const SceneNode& n) { return n.bestValue.has_value(); }))
    lines << platform::Tr("ノードの色：経路の値 %1 〜 %2")
                 .arg(FormatRouteValue(low), FormatRouteValue(high));
  return lines;
}

}  // namespace

// Must agree with the steps in PaintLegend. The four paddings are left, before the bar, after it
// and right, so the bar's row needs 120 + 24 plus its two texts. The extra line in the height is
// that row: with 15-pixel lines and two lines of text, 12 + 45 + 2 = 59.
QSizeF LegendSize(const NetworkScene& scene) {
  const QFontMetricsF metrics(scene.font);
  double width = kBarWidth + metrics.horizontalAdvance(LegendLow(scene)) +
                 metrics.horizontalAdvance(LegendHigh(scene)) + 4 * kPadding;
  const QStringList lines = LegendLines(scene);
  for (const QString& line : lines)
    width = std::max(width, metrics.horizontalAdvance(line) + 2 * kPadding);
  const double height = 2 * kPadding + metrics.height() * static_cast<double>(lines.size() + 1) + 2;
  return {width, height};
}

void PaintLegend(QPainter& p, const NetworkScene& scene, QPointF at) {
  p.save();
  const QFont font = scene.font;
  p.setFont(font);
  const QFontMetricsF metrics(font);
  const QSizeF size = LegendSize(scene);
  p.setPen(QPen(QColor(160, 160, 160), 1));
  p.setBrush(QColor(255, 255, 255, 235));
  p.drawRect(QRectF(at, size));
  double y = at.y() + kPadding;
  p.setPen(Qt::black);
  // Each line moves y down by one line height, which leaves y at the top of the bar's row.
  for (const QString& line : LegendLines(scene)) {
    p.drawText(QPointF(at.x() + kPadding, y + metrics.ascent()), line);
    y += metrics.height();
  }
  const QString low = LegendLow(scene), high = LegendHigh(scene);
  double x = at.x() + kPadding;
  p.drawText(QPointF(x, y + metrics.ascent()), low);
  x += metrics.horizontalAdvance(low) + kPadding;
  // The gradient is in the painter's coordinates, so its ends must be the bar's own left and right
  // edges.
  QLinearGradient gradient(QPointF(x, 0), QPointF(x + kBarWidth, 0));
  // Eleven stops follow the curved colour map, with straight blends between them. Counting in
  // whole numbers makes the last stop exactly 1.0.
  for (int i = 0; i <= 10; ++i) gradient.setColorAt(i / 10.0, Viridis(i / 10.0));
  // Centres the 10-pixel bar on the height of the text beside it.
  const QRectF bar(x, y + (metrics.height() - kBarHeight) / 2, kBarWidth, kBarHeight);
  p.setPen(Qt::NoPen);
  p.setBrush(gradient);
  p.drawRect(bar);
  p.setPen(Qt::black);
  p.drawText(QPointF(bar.right() + kPadding, y + metrics.ascent()), high);
  p.restore();
}

}  // namespace figures
