#include "dialogs/main_title.h"

#include "platform/translation.h"
#include "platform/window.h"

namespace dialogs {

void SetMainTitle(const QString& title) {
  platform::Application* app = platform::Application::Current();
  if (app && app->m_pMainWnd) app->m_pMainWnd->SetWindowText(platform::Tr(title));
}

}  // namespace dialogs
