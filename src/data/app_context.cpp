// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/app_context.h"

#include "platform/framework/env.h"
#include "res/program_settings.h"

AppContext::AppContext(platform::Env& environment) : env(environment) {
  env.SetChoices(res::kProgramChoices);
}
