// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/program_start.h"

#include <QStringList>

#include "platform/framework/process.h"

namespace dialogs {

bool StartCall(const data::ProgramCall& call) {
  QStringList args;
  for (const std::string& a : call.arguments) args << QString::fromStdString(a);
  return platform::StartProgram(QString::fromStdString(call.program), args);
}

}  // namespace dialogs
