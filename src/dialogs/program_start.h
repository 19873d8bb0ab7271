// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the programs the dialogs call (the solvers, the read-me viewer) by program and
// argument list.
#pragma once

#include "data/solver_commands.h"

namespace platform {
class Env;
}

namespace dialogs {

// Starts the call through the platform, each argument passed on as one argument. Nothing waits
// for the program; the result only says whether it could be started.
bool StartCall(platform::Env& env, const data::ProgramCall& call);

}  // namespace dialogs
