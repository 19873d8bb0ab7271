// SPDX-License-Identifier: GPL-3.0-or-later
// For the platform's tests: a recording environment given this program's choices (its programs
// and their overrides, the window font, the caption of the framework's own boxes), as the
// application gives them.
#pragma once

#include "platform/framework/env.h"
#include "res/program_settings.h"

namespace platform {

struct ProgramEnv : RecordingEnv {
  ProgramEnv() { SetChoices(res::kProgramChoices); }
};

}  // namespace platform
