// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/experiment/experiment_session.h"

#include <QFileInfo>

#include "features/answers/solver_answer.h"
#include "platform/framework/env.h"
#include "res/program_settings.h"

namespace experiment {

// Keeps the seed, the solver's end and the target node of the current experiment, and builds
// manifests from them. A finished search run replaces the target alone, a finished qos run the
// seed and end together, and other launches leave the three as they were. NoteOpened replaces them
// with those of the opened folder, and ManifestFor joins them with the application state, the
// placed nodes and the digests.
void ExperimentSession::NoteEnded(const platform::LaunchRecord& launch, const QString& endTime) {
  if (!launch.started || !launch.finished) return;
  if (launch.program == QLatin1String(res::kSearchProgram.name)) {
    bool ok = false;
    // Without arguments value(0) is an empty string, toInt fails, and the target is cleared.
    const int node = launch.args.value(0).toInt(&ok);
    target_ = ok && node >= 1 && node <= kHighestNode ? std::optional<int>(node) : std::nullopt;
    return;
  }
  if (launch.program != QLatin1String(res::kQosProgram.name)) return;
  seed_ = ReportedSeed(launch.errorOutput);
  SolverEnd end;
  end.program = launch.resolved.isEmpty() ? launch.program : QFileInfo(launch.resolved).fileName();
  // A run ended by signal 9 with exit code -1 leaves exitStatus unset.
  if (launch.signal == 0 && launch.exitCode >= 0) end.exitStatus = launch.exitCode;
  end.signal = launch.signal;
  end.endTime = endTime;
  solver_ = end;
}

void ExperimentSession::NoteOpened(const RestorePlan& plan) {
  // Cleared first, so a folder without a manifest does not inherit the previous experiment's run.
  seed_.reset();
  solver_.reset();
  target_.reset();
  if (!plan.manifest) return;
  seed_ = plan.manifest->seed;
  solver_ = plan.manifest->solver;
  target_ = plan.manifest->target;
}

Manifest ExperimentSession::ManifestFor(const AppState& app, int layoutResolution,
                                        std::vector<NodePlace> placed, Digests digests) const {
  Manifest m;
  // Before any run the experiment is the generated network's, as a folder without a manifest.
  if (!app.m_strGraphFile.empty()) m.graphFile = QString::fromStdString(app.m_strGraphFile);
  m.seed = seed_;
  m.solver = solver_;
  m.digests = std::move(digests);
  // Saved positions belong to the resolution they were laid out in: with the state at 0 and a
  // layout made at 1, the manifest gets 1. This has to read placed before it is moved from below.
  m.resolution = placed.empty() ? app.m_nResolution : layoutResolution;
  m.targetMode = app.m_bTargetMode == 1;
  m.target = target_;
  m.nodes = std::move(placed);
  return m;
}

}  // namespace experiment
