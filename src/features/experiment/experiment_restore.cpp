// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/experiment/experiment_restore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "data/condition_line.h"
#include "data/data_file_scan.h"
#include "features/experiment/file_digests.h"
#include "formats/layout.h"
#include "formats/text_file.h"
#include "platform/framework/translation.h"

namespace experiment {
namespace {

// Works out what opening an experiment folder would set, by reading its files and filling a
// RestorePlan. The manifest comes first, because its graph file and mode decide which files
// ReadCounts has to open and where the counts come from. CompareWithSave runs last, as it needs
// the final node count to judge the saved layout. The first step that fails leaves its reason in
// error, and PlanRestore then returns nullopt.
std::string Bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString CannotRead(const QString& name, const formats::TextFile& file) {
  return platform::Tr("%1 を読めません: %2").arg(name, QString::fromLocal8Bit(file.Error()));
}

// Opens a file of the folder, or says which one could not be read.
bool OpenIn(const QDir& dir, const QString& name, formats::TextFile& file, QString* error) {
  if (file.Open(Bytes(dir.filePath(name)), formats::TextFile::Mode::Read)) return true;
  *error = CannotRead(name, file);
  return false;
}

// The manifest when the folder has one; false when it has one that cannot be used.
bool ReadFolderManifest(const QDir& dir, std::optional<Manifest>* manifest, QString* error) {
  const QString path = dir.filePath(kManifestFile);
  // exists() follows links, so a link to nothing looks like a missing file. The second test sends
  // such a link on to OpenIn, which reports it, instead of treating the folder as one without a
  // manifest.
  if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink()) return true;
  formats::TextFile file;
  if (!OpenIn(dir, kManifestFile, file, error)) return false;
  // An empty manifest file leaves this empty, and ReadManifest refuses that as not being JSON.
  QByteArray text;
  std::string line;
  while (file.ReadString(line)) text += QByteArray::fromStdString(line) + '\n';
  *manifest = ReadManifest(text, error);
  return manifest->has_value();
}

bool ReadCounts(const QDir& dir, RestorePlan& plan, QString* error) {
  formats::TextFile condition;
  if (!OpenIn(dir, formats::kConditionFile, condition, error)) return false;
  const data::ConditionFields fields = data::ReadConditionFile(condition);
  plan.nodeCount = fields.nodeCount;
  plan.linkCount = fields.linkCount;
  formats::TextFile graph;
  if (!OpenIn(dir, QString::fromStdString(plan.graphFile), graph, error)) return false;
  // A picked graph file overrides both counts from condition.dat: four lines with node numbers up
  // to 7 give 7 nodes and 4 links, even where condition.dat says 3.
  if (!IsGeneratedGraph(plan.graphFile)) {
    const data::DataFileScan scan = data::ScanDataFile(graph);
    plan.nodeCount = scan.largestNode;
    plan.linkCount = scan.lineCount;
  }
  // Opened just to learn that it can be read; the plan takes nothing from its contents.
  formats::TextFile routes;
  if (!OpenIn(dir, formats::kRouteFile, routes, error)) return false;
  formats::TextFile path;
  // Outside target mode the left side is already true, so a missing path file does no harm.
  return plan.targetMode != 1 || OpenIn(dir, formats::kPathFile, path, error);
}

// Needs plan.manifest to be set and plan.nodeCount to be final.
void CompareWithSave(const QDir& dir, RestorePlan& plan) {
  const Manifest& m = *plan.manifest;
  plan.changedFiles =
      ChangedFiles(m.digests, FolderDigests(dir.path(), DataFileNames(m.graphFile)));
  // LayoutFits is also false for an empty layout, so the other branch checks that something was
  // saved before it reports a dropped layout.
  if (LayoutFits(m.nodes, plan.nodeCount))
    plan.layout = m.nodes;
  else
    plan.layoutDropped = !m.nodes.empty();
}

}  // namespace

bool IsGeneratedGraph(const std::string& graphFile) { return graphFile == formats::kGraphFile; }

// Expects the places in ascending order, node i + 1 at index i. Nodes 1 and 3 for a count of 2
// have the right size but fail at index 1. A count below 1 fits nothing, not even an empty layout.
bool LayoutFits(const std::vector<NodePlace>& layout, int nodeCount) {
  if (nodeCount < 1 || static_cast<int>(layout.size()) != nodeCount) return false;
  for (int i = 0; i < nodeCount; ++i)
    if (layout[static_cast<size_t>(i)].n != i + 1) return false;
  return true;
}

std::optional<RestorePlan> PlanRestore(const QString& folder, QString* error) {
  const QFileInfo info(folder);
  if (!info.isDir()) {
    *error = platform::Tr("フォルダ %1 がありません").arg(folder);
    return std::nullopt;
  }
  const QDir dir(info.absoluteFilePath());
  RestorePlan plan;
  plan.folder = dir.absolutePath();
  if (!ReadFolderManifest(dir, &plan.manifest, error)) return std::nullopt;
  plan.graphFile = plan.manifest ? plan.manifest->graphFile.toStdString() : formats::kGraphFile;
  plan.targetMode = plan.manifest && plan.manifest->targetMode ? 1 : 0;
  if (!ReadCounts(dir, plan, error)) return std::nullopt;
  if (plan.manifest) CompareWithSave(dir, plan);
  return plan;
}

}  // namespace experiment
