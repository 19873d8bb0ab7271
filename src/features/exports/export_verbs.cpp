// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/exports/export_verbs.h"

namespace features {

namespace {

// Maps four script verbs onto one exporter: the kind is a template argument, so each table row
// points to its own plain function, which resolves the path, calls Exports::Export and returns an
// empty string on success or the reason on failure.
template <Exports::Kind Kind>
QString RunExport(Exports& exports, const VerbLine& line) {
  const QString path = line.resolve(line.rest);
  QString error;
  if (!exports.Export(Kind, path, &error)) return QString("cannot write %1: %2").arg(path, error);
  return {};
}

using K = Exports::Kind;
using R = RestStart;
// No upper limit on arguments, because the path is the whole rest of the line and may hold blanks.
constexpr VerbRow<Exports> kVerbs[] = {
    {.name = "export-png",
     .minArgs = 1,
     .maxArgs = -1,
     .rest = R::AfterVerb,
     .run = RunExport<K::Png>},
    {.name = "export-svg",
     .minArgs = 1,
     .maxArgs = -1,
     .rest = R::AfterVerb,
     .run = RunExport<K::Svg>},
    {.name = "export-csv",
     .minArgs = 1,
     .maxArgs = -1,
     .rest = R::AfterVerb,
     .run = RunExport<K::Csv>},
    {.name = "export-graphml",
     .minArgs = 1,
     .maxArgs = -1,
     .rest = R::AfterVerb,
     .run = RunExport<K::GraphMl>},
};

}  // namespace

std::span<const VerbRow<Exports>> ExportVerbs() { return kVerbs; }

}  // namespace features
