// SPDX-License-Identifier: GPL-3.0-or-later
// The About box's read-me files: they lie in the executable's folder (or, installed, in the
// data folder relative to it), not in the current directory of the data files, and open in
// the text viewer started as a separate program.
#pragma once

#include <QString>

#include "data/solver_commands.h"

namespace platform {
class Env;
}

namespace dialogs {

inline constexpr const char* kReadmeRoute = "readme_route.txt";
inline constexpr const char* kReadmeSolvers = "readmes.txt";

// The viewer "notepad" with one argument: the folder (with its trailing separator, or empty
// when the executable's path is unknown, so the viewer looks in its own directory) followed by
// the file name. The path is one argument whatever blanks it holds.
data::ProgramCall ReadmeCall(const QString& moduleFolder, const QString& fileName);

// Starts the viewer on the read-me file beside the executable; nothing waits for it.
void LaunchReadme(platform::Env& env, const QString& fileName);

}  // namespace dialogs
