// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/figures/figures.h"

#include <QPainter>
#include <cmath>
#include <initializer_list>
#include <string>

#include "data/app_context.h"
#include "data/condition_line.h"
#include "features/common/action_rows.h"
#include "features/common/file_saving.h"
#include "features/figures/figure_export.h"
#include "features/reading/route_reading.h"
#include "platform/framework/env.h"
#include "platform/framework/translation.h"
#include "view/tarvik_view.h"

namespace features {

namespace {

// Draws the placed network as vectors in the window and exports it as PNG, PDF or SVG, all from a
// scene built anew each time. One style, changed by menu or script, governs both the window and
// the files. Placed reads the problem's codes into caption texts, which Scene then copies into
// every scene, so they stay as they were until Placed runs again. This table is indexed by the
// kind and must keep its order.
constexpr SaveFormat kFormats[] = {
    {"ネットワークの保存", "PNG 画像 (*.png)", "network.png"},
    {"ネットワークの保存", "PDF ファイル (*.pdf)", "network.pdf"},
    {"ネットワークの保存", "SVG 画像 (*.svg)", "network.svg"},
};
// In the order of the choices in ExportWithDialog; the limits there and in OfferedScale rest on
// there being three.
constexpr double kScales[] = {1, 2, 4};

// The problem's codes in the words of a figure's caption and legend; a code outside the table
// is written as it stands in condition.dat.
QString Word(int code, const std::string& field, std::initializer_list<const char*> words) {
  // Codes count from 1: with two words, 2 picks the second, while 0 or 3 falls through to the
  // field's own text.
  if (code >= 1 && code <= static_cast<int>(words.size()))
    return platform::Tr(words.begin()[code - 1]);
  return QString::fromStdString(field).trimmed();
}

// The two switches flip the style as it is when clicked and take their check mark from it, so a
// change by script shows here too. Unlike the exports, they have no placement condition.
const ActionRow<Figures> kActions[] = {
    {.text = "ネットワークを PNG で保存...",
     .run = [](Figures& f) { f.ExportWithDialog(Figures::Kind::NetworkPng); },
     .enabled = &Figures::HasNetwork},
    {.text = "ネットワークを PDF で保存...",
     .run = [](Figures& f) { f.ExportWithDialog(Figures::Kind::Pdf); },
     .enabled = &Figures::HasNetwork},
    {.text = "値で色分け",
     .run = [](Figures& f) { f.SetColourByValue(!f.Style().colourByValue); },
     .checked = [](Figures& f) { return f.Style().colourByValue; }},
    {.text = "リンクの値を表示",
     .run = [](Figures& f) { f.SetLinkValues(!f.Style().linkValues); },
     .checked = [](Figures& f) { return f.Style().linkValues; }},
};

// The scale offered first: the screen's device pixels per window pixel, rounded to a choice.
int OfferedScale(double ratio) {
  int best = 0;
  // Returns an index, not a scale. The strict comparison gives ties to the smaller scale: 1.5 is
  // as near to 1 as to 2 and stays at 1, while 1.75 moves to 2.
  for (int i = 1; i < 3; ++i)
    if (std::abs(kScales[i] - ratio) < std::abs(kScales[best] - ratio)) best = i;
  return best;
}

}  // namespace

Figures::Figures(CTarvikView& view, AppContext& context, RouteReading& reading)
    : view_(view), context_(context), reading_(reading) {
  // The view keeps callbacks that use this object. Drawing is ready once nodes are placed, and
  // wanted as soon as the style differs from the default.
  view_.SetVectorDrawing({.ready = [this] { return HasNetwork(); },
                          .wanted = [this] { return style_ != figures::SceneStyle{}; },
                          .paint = [this](QPainter& p, const QRectF& w) { PaintVectors(p, w); }});
}

// Takes the callbacks back, as they would otherwise point to a destroyed object.
Figures::~Figures() { view_.SetVectorDrawing({}); }

bool Figures::HasNetwork() const { return reading_.IsPlaced(); }

// Trails and routes are handed over by address, so they must stay unchanged while the scene is
// built.
figures::NetworkScene Figures::Scene() {
  figures::NetworkScene scene =
      figures::BuildScene(view_.g_nodes, {.nodeCount = view_.m_nNodes,
                                          .linkCount = context_.app.m_nLinkCount,
                                          .showNodeInfo = view_.m_bShowNodeInfo == 1,
                                          .trails = &view_.Trails(),
                                          .routes = &reading_.Routes(),
                                          .font = view_.TextFont()});
  scene.problem = problem_;
  scene.operatorText = operatorText_;
  scene.objectiveText = objectiveText_;
  return scene;
}

void Figures::Placed() {
  formats::TextFile file;
  data::ConditionFields c;
  // If the file does not open, c keeps its default fields and the captions are made from those.
  if (file.Open(data::kConditionFile, formats::TextFile::Mode::Read))
    c = data::ReadConditionFile(file);
  operatorText_ =
      Word(c.operatorCode, c.operatorText, {"＋ 経路長", "× 信頼度", "－ 欠損数", "÷ 欠損度"});
  objectiveText_ = Word(c.objectiveCode, c.objectiveText, {"最大化", "最小化"});
  const QString range = Word(c.rangeCode, c.rangeText, {"値 0〜1", "値 1〜∞", "値 0〜∞"});
  // Operator code 1, range code 3 and objective code 2 with 5 nodes and 7 links give,
  // untranslated, "＋ 経路長、値 0〜∞、最小化。ノード 5、リンク 7".
  problem_ = platform::Tr("%1、%2、%3。ノード %4、リンク %5")
                 .arg(operatorText_, range, objectiveText_)
                 .arg(view_.m_nNodes)
                 .arg(context_.app.m_nLinkCount);
}

void Figures::PaintVectors(QPainter& p, const QRectF& window) {
  const figures::NetworkScene scene = Scene();
  figures::PaintScene(p, scene, style_);
  if (!style_.colourByValue) return;
  p.save();
  // The scene follows the painter's transform, but the legend is placed in window coordinates, so
  // it keeps its size and corner. With a window 600 high and a legend of 60, its top is at 532.
  // The saved state is put back for whatever is drawn next.
  p.resetTransform();
  const QSizeF legend = figures::LegendSize(scene);
  figures::PaintLegend(p, scene, QPointF(window.left() + 8, window.bottom() - legend.height() - 8));
  p.restore();
}

// Both setters end here, so no style change goes without a repaint.
void Figures::Restyle(figures::SceneStyle style) {
  style_ = style;
  view_.update();
}

void Figures::SetColourByValue(bool on) {
  // Starts from a copy of the current style so that the other switch keeps its setting.
  figures::SceneStyle s = style_;
  s.colourByValue = on;
  Restyle(s);
}

void Figures::SetLinkValues(bool on) {
  figures::SceneStyle s = style_;
  s.linkValues = on;
  Restyle(s);
}

bool Figures::Export(Kind kind, const QString& path, double scale, QString* error) {
  // Script lines and the SVG export arrive without passing the menu's condition, so placement is
  // checked again.
  if (!HasNetwork()) {
    *error = platform::Tr("ノードがまだ配置されていません");
    return false;
  }
  const figures::NetworkScene scene = Scene();
  switch (kind) {
    // Only the PNG uses the scale; the vector formats ignore it.
    case Kind::NetworkPng: return SavePng(path, figures::ScenePng(scene, style_, scale), error);
    case Kind::Pdf: return SaveWhole(path, figures::ScenePdf(scene, style_), error);
    case Kind::Svg: return SaveWhole(path, figures::SceneSvg(scene, style_), error);
  }
  return false;
}

void Figures::ExportWithDialog(Kind kind) {
  double scale = 1;
  if (kind == Kind::NetworkPng) {
    const std::optional<int> choice =
        context_.env.AskChoice({"ネットワークの保存",
                                "倍率",
                                {"1 倍", "2 倍", "4 倍"},
                                OfferedScale(view_.DevicePixelRatio())});
    // Cancelling the scale ends the export before a file is asked for, and the range check guards
    // the index into kScales.
    if (!choice || *choice < 0 || *choice > 2) return;
    scale = kScales[*choice];
  }
  SaveAsked(context_, kFormats[static_cast<int>(kind)],
            [&](const QString& path, QString* error) { return Export(kind, path, scale, error); });
}

void Figures::Dump(QJsonObject& dump) const {
  // The words match those of the color-by verb. The vectors entry comes from the view, as the
  // style alone does not tell what is on screen.
  dump["style"] = QJsonObject{{"colorBy", style_.colourByValue ? "value" : "none"},
                              {"linkValues", style_.linkValues},
                              {"vectors", view_.ShowsVectors()}};
}

std::vector<platform::ViewAction> Figures::Actions() {
  return BuildActions<Figures>(*this, kActions);
}

}  // namespace features
