#include "data/app_state.h"

namespace {

AppState*& Registered() {
  static AppState* registered = nullptr;
  return registered;
}

}  // namespace

void RegisterApp(AppState* state) { Registered() = state; }

AppState& TheApp() {
  static AppState fallback;
  AppState* registered = Registered();
  return registered ? *registered : fallback;
}
