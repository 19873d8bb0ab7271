// SPDX-License-Identifier: GPL-3.0-or-later
// The environment of script mode: nothing waits for a person. Message boxes are recorded and
// answered OK, a modal dialog runs the script's following lines until it closes, and the
// open-file dialog is answered by the script's next line ("pick PATH" or "pick cancel").
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/framework/env.h"

class ScriptEnv : public platform::RecordingEnv {
 public:
  // Runs script lines while `keepGoing` holds; the runner installs it.
  std::function<void(const std::function<bool()>& keepGoing)> runLines;
  // Takes the answer to an open-file dialog from the script.
  std::function<std::optional<QString>()> answerFileDialog;

  void RunModal(platform::Dialog& dialog) override;
  std::optional<QString> AskOpenFileName(const platform::OpenFileRequest& request) override;

  // Innermost last.
  const std::vector<platform::Dialog*>& OpenDialogs() const { return open_; }

 private:
  std::vector<platform::Dialog*> open_;
};
