// Starts other programs (the solvers, the read-me viewer): detached, in the current directory,
// with an argument list and never through a shell, so an argument with blanks stays one
// argument. A program is looked up in the executable's folder, then the installed solvers'
// folder relative to it, then the current directory, then PATH, each time also without a
// trailing ".exe". Which programs a user can replace, and how, is the resources' table of
// external programs.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "res/program_settings.h"

namespace platform {

// The program to run for `named`, after the replacements the table allows; not yet looked up.
QString ProgramFor(const QString& named);

// Absolute path of the executable file for `program`, or empty when none is found.
QString ResolveProgram(const QString& program, const QString& moduleFolder, const QString& cwd,
                       const QString& pathVariable);

// Starts the program; logs the start and reports a failure in the message pane. The result
// only tells whether the start succeeded: nothing waits for the program.
bool StartProgram(const QString& named, const QStringList& args);

// Where failures are reported; the main frame installs its message pane here.
void SetMessagePaneSink(std::function<void(const QString&)> sink);
void ShowInMessagePane(const QString& text);

// Waits until every program started so far has ended, or the time is up; false on timeout.
bool WaitForStartedPrograms(int timeoutMs);

}  // namespace platform
