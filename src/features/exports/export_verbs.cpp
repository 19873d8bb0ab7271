// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/exports/export_verbs.h"

namespace features {

namespace {

template <Exports::Kind Kind>
QString RunExport(Exports& exports, const VerbLine& line) {
  const QString path = line.resolve(line.rest);
  QString error;
  if (!exports.Export(Kind, path, &error)) return QString("cannot write %1: %2").arg(path, error);
  return {};
}

using K = Exports::Kind;
using R = RestStart;
constexpr VerbRow<Exports> kVerbs[] = {
    {"export-png", 1, -1, 0, 0, R::AfterVerb, nullptr, RunExport<K::Png>},
    {"export-svg", 1, -1, 0, 0, R::AfterVerb, nullptr, RunExport<K::Svg>},
    {"export-csv", 1, -1, 0, 0, R::AfterVerb, nullptr, RunExport<K::Csv>},
    {"export-graphml", 1, -1, 0, 0, R::AfterVerb, nullptr, RunExport<K::GraphMl>},
};

}  // namespace

std::span<const VerbRow<Exports>> ExportVerbs() { return kVerbs; }

}  // namespace features
