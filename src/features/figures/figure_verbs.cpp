// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/figures/figure_verbs.h"

#include <cmath>

#include "platform/raster/viewport.h"

namespace features {

namespace {

// Handles the script verbs for exporting figures and for switching their style. Export verbs turn
// the rest of the line into a path and go through Write, which returns an empty string or the
// reason for failure. The two style verbs share one set of templates, each filled in with a Switch
// that holds its two words and the setter to call.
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
  // A lone argument is the file name even if it is a number. "my net.png 2" gives the path "my
  // net.png" at scale 2, and a name ending in a separate number needs a scale after it: "run 2 1"
  // writes "run 2".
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
      // Cuts at the last occurrence, because the same digits may stand in the name, as in
      // "net2.png 2".
      path = path.left(path.lastIndexOf(line.args.back())).trimmed();
    }
  }
  return Write(figures, Figures::Kind::NetworkPng, line.resolve(path), scale);
}

QString RunPdf(Figures& figures, const VerbLine& line) {
  return Write(figures, Figures::Kind::Pdf, line.resolve(line.rest), 1);
}

// A switch of the figures' style: the first word turns it on, the second off.
struct Switch {
  const char* on;
  const char* off;
  void (Figures::*set)(bool);
};
constexpr Switch kColourBy{"value", "none", &Figures::SetColourByValue};
constexpr Switch kLinkValues{"on", "off", &Figures::SetLinkValues};

template <const Switch& S>
QString CheckSwitch(const QStringList& args) {
  return CheckEither(args, S.on, S.off);
}

template <const Switch& S>
QString RunSwitch(Figures& figures, const VerbLine& line) {
  (figures.*S.set)(line.args[0] == S.on);
  return {};
}

// The switch is a template argument, so check and run are plain functions without captures and the
// table can be constexpr. RunSwitch takes any word but the first as off; refusing other words is
// the job of CheckSwitch.
template <const Switch& S>
constexpr VerbRow<Figures> SwitchRow(const char* name) {
  return {.name = name,
          .minArgs = 1,
          .maxArgs = 1,
          .rest = RestStart::AfterVerb,
          .check = CheckSwitch<S>,
          .run = RunSwitch<S>};
}

constexpr VerbRow<Figures> kVerbs[] = {
    {.name = "export-network-png",
     .minArgs = 1,
     .maxArgs = -1,
     .rest = RestStart::AfterVerb,
     .run = RunNetworkPng},
    {.name = "export-pdf",
     .minArgs = 1,
     .maxArgs = -1,
     .rest = RestStart::AfterVerb,
     .run = RunPdf},
    SwitchRow<kColourBy>("color-by"),
    SwitchRow<kLinkValues>("link-values"),
};

}  // namespace

std::span<const VerbRow<Figures>> FigureVerbs() { return kVerbs; }

}  // namespace features
