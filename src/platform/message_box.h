// Message boxes: one call with text, caption and icon, always with an OK button. The box is
// logged and shown (or answered) by the environment in force.
#pragma once

#include <QString>

#include "platform/env.h"
#include "res/resource_ids.h"

namespace platform {

using res::kIdOk;  // the box's only answer, defined with the other resource ids

int MessageBox(const QString& text, const QString& caption, MsgIcon icon = MsgIcon::None);

// The report of a file that cannot be opened, shown by the platform itself when a handler
// lets the file's exception out; its caption comes from the resources.
void ReportFileException(const std::string& fileName);

// Runs a command or control handler the way the command dispatch does: a file
// exception that leaves the handler ends it and is reported, and the program goes on.
template <class F>
void RunHandler(F&& handler);

}  // namespace platform

#include "platform/text_file.h"

template <class F>
void platform::RunHandler(F&& handler) {
  try {
    handler();
  } catch (const FileException& e) {
    ReportFileException(e.FileName());
  }
}
