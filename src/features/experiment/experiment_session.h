// SPDX-License-Identifier: GPL-3.0-or-later
// What the program knows of the current experiment beyond the application state: the seed
// and end of the solver's latest run, the node the single-target search last ran for, and
// what a save of it writes. An opened experiment brings these from its manifest.
#pragma once

#include <QString>
#include <optional>

#include "data/app_state.h"
#include "features/experiment/experiment_manifest.h"
#include "features/experiment/experiment_restore.h"
#include "features/experiment/file_digests.h"

namespace platform {
struct LaunchRecord;
}

namespace experiment {

class ExperimentSession {
 public:
  // A program the window started has ended at `endTime` (ISO 8601): qos's run brings its
  // reported seed (none when it reported none) and its end, search's the node it ran for.
  void NoteEnded(const platform::LaunchRecord& launch, const QString& endTime);
  void NoteOpened(const RestorePlan& plan);

  const std::optional<QString>& Seed() const { return seed_; }
  const std::optional<SolverEnd>& Solver() const { return solver_; }
  const std::optional<int>& Target() const { return target_; }

  // The manifest of the experiment as it stands.
  Manifest ManifestFor(const AppState& app, int layoutResolution, std::vector<NodePlace> placed,
                       Digests digests) const;

 private:
  std::optional<QString> seed_;
  std::optional<SolverEnd> solver_;
  std::optional<int> target_;
};

}  // namespace experiment
