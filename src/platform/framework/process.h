// SPDX-License-Identifier: GPL-3.0-or-later
// Starts other programs (the solvers, the read-me viewer) as children, in the current
// directory, with an argument list and never through a shell, so an argument with blanks stays
// one argument. Nothing waits for them, but they are watched: when one ends, its record in the
// launch log says how, a failure is shown in the message pane, and whoever subscribed is told.
// Each runs in a process group of its own, which ending the run ends whole. A program is looked
// up in the installed solvers' folder (../libexec/kestrane/ from the executable's), then in the
// executable's own folder (a build tree), then the current directory, then PATH, each time also
// without a trailing ".exe": an unrelated "qos" beside an installed program never wins. Which
// programs a user can replace, and how, is the table of external programs that the application
// gives the environment (ProgramChoices). Every call works in the environment it is given: its
// launch log, its program table, its watch and its message pane.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace platform {

class Env;
struct LaunchRecord;

// The program to run for `named`, after the replacements the table allows; not yet looked up. A
// relative path given as an override is taken from the folder the program was started in.
QByteArray ProgramFor(const Env& env, const QString& named);

// Absolute path of the executable file for `program`, or empty when none is found. Paths are
// the system's bytes.
QByteArray ResolveProgram(const QByteArray& program, const QByteArray& moduleFolder,
                          const QByteArray& cwd, const QByteArray& pathVariable);

// Starts the program; logs the start and reports a failure in the message pane. The result
// only tells whether the start succeeded: nothing waits for the program.
// `environment` holds "NAME=value" entries added to the program's environment.
bool StartProgram(Env& env, const QString& named, const QStringList& args,
                  const QStringList& environment = {});

// Called with the record of every started program that ends, once, after the record says how
// it ended and any failure has been shown. Returns an id for UnsubscribeProgramEnded.
using ProgramEndedFn = std::function<void(const LaunchRecord&)>;
int SubscribeProgramEnded(Env& env, ProgramEndedFn fn);
void UnsubscribeProgramEnded(Env& env, int id);

// Called with the record of every program that has been started and is running, once, after
// its start is logged. Returns an id for UnsubscribeProgramStarted.
int SubscribeProgramStarted(Env& env, ProgramEndedFn fn);
void UnsubscribeProgramStarted(Env& env, int id);

// Records the started programs that have ended, without waiting, and tells the subscribers.
// True when none is still running. The desktop does this on a timer while any runs.
bool CollectEndedPrograms(Env& env);

// Ends the run started as `pid` and every process of its group, without waiting: they are asked
// to stop now and forced a second later if any is still there. The launch record says how the
// run ended once it has (endedOnRequest), and the subscribers are told as for any end. False
// when no run of that id is going.
bool EndProgram(Env& env, qint64 pid);

// Ends the solvers started so far that are still running, each with its whole group: asks, waits
// a second at most, then forces. For the program's exit, when nothing else is to be done.
void EndStartedSolvers(Env& env);

// Waits until every program started so far has ended, or the time is up; false on timeout.
bool WaitForStartedPrograms(Env& env, int timeoutMs);

// How the latest run of `named` (as the caller names it) ended, in words, after looking for
// programs that have ended; empty when it ended well or was never started. Files it writes are not
// from that run unless this is empty.
QString LatestRunTrouble(Env& env, const QString& named);

// How a run ended, in words, for the message pane; empty for a run that ended well.
QString EndText(const LaunchRecord& launch);

}  // namespace platform
