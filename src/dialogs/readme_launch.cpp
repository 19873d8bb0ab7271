#include "dialogs/readme_launch.h"

#include "dialogs/dialog_effects.h"
#include "platform/module_path.h"

namespace dialogs {

data::ProgramCall ReadmeCall(const QString& moduleFolder, const QString& fileName) {
  return {"notepad", {(moduleFolder + fileName).toStdString()}};
}

void LaunchReadme(const QString& fileName) {
  const QString module = platform::ModuleFolder();
  StartCall(ReadmeCall(platform::DataFolderFor(module, fileName), fileName));
}

}  // namespace dialogs
