// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/readme_launch.h"

#include "dialogs/program_start.h"
#include "platform/os/module_path.h"
#include "res/program_settings.h"

namespace dialogs {

// Builds the viewer call for a read-me file and starts it; folder and name are joined without
// adding a separator, so the folder must already end in one or be empty.
data::ProgramCall ReadmeCall(const QString& moduleFolder, const QString& fileName) {
  return {res::kViewerProgram.name, {(moduleFolder + fileName).toStdString()}};
}

void LaunchReadme(platform::Env& env, const QString& fileName) {
  const QString module = platform::ModuleFolder();
  StartCall(env, ReadmeCall(platform::DataFolderFor(module, fileName), fileName));
}

}  // namespace dialogs
