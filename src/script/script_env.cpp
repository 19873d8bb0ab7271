// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/script_env.h"

#include "platform/framework/dialog.h"

void ScriptEnv::RunModal(platform::Dialog& dialog) {
  open_.push_back(&dialog);
  if (runLines) runLines([&dialog] { return dialog.IsRunning(); });
  open_.pop_back();
  // The script ended with the dialog still open: it closes as its Cancel would close it.
  if (dialog.IsRunning()) dialog.PressEscape();
  if (dialog.IsRunning()) dialog.EndDialog(platform::kIdCancel);
}

std::optional<QString> ScriptEnv::AskOpenFileName(const platform::OpenFileRequest& request) {
  fileRequests.push_back(request);
  return answerFileDialog ? answerFileDialog() : std::nullopt;
}
