/*
 * Passes the dialogs' requests on to the platform layer: a title to the main window, and a program
 * call to the process starter once its strings are converted for Qt.
 */
#include "dialogs/dialog_effects.h"

#include <QStringList>

#include "platform/process.h"
#include "platform/window.h"

namespace dialogs {

void SetMainTitle(const QString& title) {
  platform::Application* app = platform::Application::Current();
  if (app && app->m_pMainWnd) app->m_pMainWnd->SetWindowText(title);
}

bool StartCall(const data::ProgramCall& call) {
  QStringList args;
  // fromStdString reads the bytes as UTF-8, so the call's strings have to be in that encoding.
  for (const std::string& a : call.arguments) args << QString::fromStdString(a);
  return platform::StartProgram(QString::fromStdString(call.program), args);
}

}  // namespace dialogs
