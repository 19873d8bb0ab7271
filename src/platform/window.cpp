/*
 * Keeps one process-wide pointer to the latest Application built, cleared when that object ends.
 */
#include "platform/window.h"

namespace platform {
namespace {
Application* g_app = nullptr;
}

Application::Application() { g_app = this; }
Application::~Application() {
  if (g_app == this) g_app = nullptr;
}
Application* Application::Current() { return g_app; }

}  // namespace platform
