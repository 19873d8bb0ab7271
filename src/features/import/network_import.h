// SPDX-License-Identifier: GPL-3.0-or-later
// Real networks in the view: ネットワークを取り込む… runs kestrane-import on a GraphML, GML,
// DIMACS or CSV file into the current folder and says in the pane which graph file to pick in
// 経路探索; 座標で配置 places the current graph file's nodes by the coordinates of its nodes
// file, and is offered only when there are some.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "view/random15.h"
#include "view/view_hooks.h"

class AppContext;
class CTarvikView;

namespace platform {
struct LaunchRecord;
}

namespace features {

class NodeNames;

// The name the import program is started by, as the launch log shows it.
inline constexpr const char* kImportProgram = "kestrane-import";

// The graph file kestrane-import writes for these arguments: --output's, else the input's base
// name with .dat.
QString ImportedGraphName(const QStringList& args);
// The program's reason for a failed import: its last message, without the program's name.
QString ImportFailureReason(const QByteArray& errorOutput);

class NetworkImport : public ViewHooks {
 public:
  NetworkImport(CTarvikView& view, AppContext& context, NodeNames& names);
  ~NetworkImport() override;
  NetworkImport(const NetworkImport&) = delete;
  NetworkImport& operator=(const NetworkImport&) = delete;

  // Starts kestrane-import on `file` with the program's `options`, in the current folder; the
  // pane tells the result when it ends. False when it could not be started.
  bool Import(const QString& file, const QStringList& options);
  void ImportWithDialog();

  // Whether the current graph file's nodes file gives coordinates.
  bool HasCoordinates();
  // ノード配置 as the menu does it, then the nodes where their coordinates put them. False with
  // the reason in the pane when there are no coordinates or the placement did not complete.
  bool PlaceByCoordinates();

  std::vector<platform::ViewAction> Actions() override;
  // The dump's "import": the last import's pane text and graph file, and whether the current
  // graph file has names and coordinates.
  void Dump(QJsonObject& dump);

 private:
  void OnProgramEnded(const platform::LaunchRecord& launch);

  CTarvikView& view_;
  AppContext& context_;
  NodeNames& names_;
  int subscription_ = 0;
  QString lastReport_;
  QString lastGraph_;
  // The draws for nodes without coordinates; the random placement keeps its own sequence.
  Random15 random_;
};

}  // namespace features
