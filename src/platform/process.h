// Starts other programs (the solvers, the read-me viewer): detached, in the current directory,
// with an argument list and never through a shell, so an argument with blanks stays one
// argument. A program is looked up in the executable's folder, then the installed solvers'
// folder relative to it, then the current directory, then PATH, each time also without a
// trailing ".exe". The solvers and the viewer can be
// replaced by environment variables or profile keys.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace platform {

struct ProgramOverride {
  const char* named;       // as the program asks for it
  const char* envVar;      // first choice
  const char* profileKey;  // second choice
  const char* fallback;    // used when neither is set; nullptr keeps the name
};
std::optional<ProgramOverride> FindProgramOverride(const QString& named);

// The program to run for `named`, after the overrides; not yet looked up.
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
