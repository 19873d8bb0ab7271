#include "dialogs/main_title.h"

#include "platform/window.h"

namespace dialogs {

void SetMainTitle(const QString& title) {
  platform::Application* app = platform::Application::Current();
  if (app && app->m_pMainWnd) app->m_pMainWnd->SetWindowText(title);
}

}  // namespace dialogs
