/*
 * Keeps one registered AppState pointer, not owned, and falls back to a static state while it is
 * null.
 */
#include "data/app_state.h"

namespace {

AppState*& Registered() {
  static AppState* registered = nullptr;
  return registered;
}

}  // namespace

AppState* RegisterApp(AppState* state) {
  AppState* previous = Registered();
  Registered() = state;
  return previous;
}

AppState& TheApp() {
  static AppState fallback;
  AppState* registered = Registered();
  return registered ? *registered : fallback;
}
