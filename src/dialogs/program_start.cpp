// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/program_start.h"

#include <QStringList>

#include "platform/framework/process.h"
#include "platform/os/byte_names.h"

namespace dialogs {

bool StartCall(platform::Env& env, const data::ProgramCall& call) {
  QStringList args;
  // An argument that names a file keeps the file's bytes, UTF-8 or not.
  for (const std::string& a : call.arguments) args << platform::NameFromBytes(a);
  return platform::StartProgram(env, QString::fromStdString(call.program), args);
}

}  // namespace dialogs
