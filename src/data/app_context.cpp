#include "data/app_context.h"

#include "platform/env.h"

AppContext::AppContext(platform::Env& environment)
    : env(environment),
      previousEnv_(platform::Env::Install(&environment)),
      previousApp_(RegisterApp(&app)) {}

AppContext::~AppContext() {
  RegisterApp(previousApp_);
  platform::Env::Install(previousEnv_);
}
