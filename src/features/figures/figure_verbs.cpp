// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/figures/figure_verbs.h"

#include <cmath>

#include "platform/raster/viewport.h"

namespace features {

namespace {

QString Write(Figures& figures, Figures::Kind kind, const QString& path, double scale) {
  QString error;
  if (!figures.Export(kind, path, scale, &error))
    return QString("cannot write %1: %2").arg(path, error);
  return {};
}

// The scale is the last argument when it is a number, so a path may hold blanks.
QString RunNetworkPng(Figures& figures, const VerbLine& line) {
  QString path = line.rest;
  double scale = 1;
  if (line.args.size() >= 2) {
    bool number = false;
    const double s = line.args.back().toDouble(&number);
    if (number) {
      if (!std::isfinite(s) || s < platform::kMinZoom || s > platform::kMaxZoom)
        return QString("the scale %1 is not between %2 and %3")
            .arg(line.args.back())
            .arg(platform::kMinZoom)
            .arg(platform::kMaxZoom);
      scale = s;
      path = path.left(path.lastIndexOf(line.args.back())).trimmed();
    }
  }
  return Write(figures, Figures::Kind::NetworkPng, line.resolve(path), scale);
}

QString RunPdf(Figures& figures, const VerbLine& line) {
  return Write(figures, Figures::Kind::Pdf, line.resolve(line.rest), 1);
}

QString OneOf(const QStringList& args, const char* on, const char* off) {
  if (args[0] == on || args[0] == off) return {};
  return QString("expected %1 or %2, not %3").arg(on, off, args[0]);
}

constexpr VerbRow<Figures> kVerbs[] = {
    {.name = "export-network-png",
     .minArgs = 1,
     .maxArgs = -1,
     .intArgs = 0,
     .numberArgs = 0,
     .rest = RestStart::AfterVerb,
     .check = nullptr,
     .run = RunNetworkPng},
    {.name = "export-pdf",
     .minArgs = 1,
     .maxArgs = -1,
     .intArgs = 0,
     .numberArgs = 0,
     .rest = RestStart::AfterVerb,
     .check = nullptr,
     .run = RunPdf},
    {.name = "color-by",
     .minArgs = 1,
     .maxArgs = 1,
     .intArgs = 0,
     .numberArgs = 0,
     .rest = RestStart::AfterVerb,
     .check = [](const QStringList& a) { return OneOf(a, "value", "none"); },
     .run =
         [](Figures& f, const VerbLine& l) {
           f.SetColourByValue(l.args[0] == "value");
           return QString();
         }},
    {.name = "link-values",
     .minArgs = 1,
     .maxArgs = 1,
     .intArgs = 0,
     .numberArgs = 0,
     .rest = RestStart::AfterVerb,
     .check = [](const QStringList& a) { return OneOf(a, "on", "off"); },
     .run =
         [](Figures& f, const VerbLine& l) {
           f.SetLinkValues(l.args[0] == "on");
           return QString();
         }},
};

}  // namespace

std::span<const VerbRow<Figures>> FigureVerbs() { return kVerbs; }

}  // namespace features
