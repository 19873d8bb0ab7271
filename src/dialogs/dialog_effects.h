// What the dialogs do beyond their own window: set the main window's title and start the
// external programs (the solvers, the read-me viewer) by program and argument list.
#pragma once

#include <QString>

#include "data/solver_commands.h"

namespace dialogs {

inline constexpr const char* kMainTitle = "Kestrane";
inline constexpr const char* kTargetModeTitle = "Kestrane ： 特定経路探索モード";

// Sets the title of the application's main window; does nothing while there is none.
void SetMainTitle(const QString& title);

// Starts the call through the platform, each argument passed on as one argument. Nothing waits
// for the program; the result only says whether it could be started.
bool StartCall(const data::ProgramCall& call);

}  // namespace dialogs
