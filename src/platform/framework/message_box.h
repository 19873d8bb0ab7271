// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes: one call with text, caption and icon, always with an OK button. The box is
// logged and shown (or answered) by the environment it is given.
#pragma once

#include <QString>

#include "platform/framework/env.h"
#include "res/resource_ids.h"

namespace platform {

using res::kIdOk;  // the box's only answer, defined with the other resource ids

int MessageBox(Env& env, const QString& text, const QString& caption, MsgIcon icon = MsgIcon::None);

// The report of a file that cannot be opened, shown by the platform itself when a handler
// lets the file's exception out; its caption comes from the resources. A file that holds a
// line too long to read (`longLine`, from 1) is told as such, with the line.
void ReportFileException(Env& env, const std::string& fileName, std::size_t longLine = 0);

// The report of any other failure that leaves a handler (memory running out, above all).
void ReportHandlerFailure(Env& env, const char* what);

// Runs a command or control handler the way the command dispatch does: a file
// exception that leaves the handler ends it and is reported, and the program goes on. No
// exception ends the program: any other ends the handler with a report too. The reports are
// shown in `env`.
template <class F>
void RunHandler(Env& env, F&& handler);

}  // namespace platform

#include <exception>
#include <new>

#include "formats/text_file.h"

template <class F>
void platform::RunHandler(Env& env, F&& handler) {
  try {
    handler();
  } catch (const formats::FileException& e) {
    ReportFileException(env, e.FileName(), e.LongLine());
  } catch (const std::bad_alloc&) {
    ReportHandlerFailure(env, nullptr);
  } catch (const std::exception& e) {
    ReportHandlerFailure(env, e.what());
  } catch (...) {
    ReportHandlerFailure(env, "");
  }
}
