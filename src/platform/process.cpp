/*
 * Turns a program's name into a detached process. The name first goes through the replacement
 * table, then through the folder search, and the path found is handed to the current Env to be
 * started. Each attempt, failed or not, is then logged with Env, and that log is what the wait
 * polls, so only starts recorded there are waited for. Failures go as text to a single sink shared
 * by the whole process.
 */
#include "platform/process.h"

#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QThread>
#include <cerrno>

#include "platform/env.h"
#include "platform/module_path.h"
#include "platform/profile.h"
#include "platform/translation.h"
#include "res/program_settings.h"

namespace platform {
namespace {

// Being a static inside a function, the sink exists from its first use, whatever order the files'
// globals are set up in.
std::function<void(const QString&)>& Sink() {
  static std::function<void(const QString&)> sink;
  return sink;
}

QString ExecutableIn(const QString& folder, const QString& name) {
  const QFileInfo info(QDir(folder).filePath(name));
  if (info.isFile() && info.isExecutable()) return info.absoluteFilePath();
  return {};
}

// A detached program is not our child, so it is polled. A zombie counts as ended: where
// nobody reaps orphans it would otherwise stay "alive" for ever.
bool IsRunning(qint64 pid) {
  // Signal 0 sends nothing and only tests for the process; EPERM means that it exists but belongs
  // to another user.
  if (pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM)) return false;
  QFile stat(QString("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return true;
  const QByteArray line = stat.readAll();
  // The program's name stands in parentheses and may itself hold a ")", so the state letter is
  // counted from the last one: in "12 (a) b) Z 1" it is two places further on.
  const qsizetype close = line.lastIndexOf(')');
  return close < 0 || close + 2 >= line.size() || line[close + 2] != 'Z';
}

// The entry of the program table for `named`, or nullptr for a program nobody replaces.
const res::ExternalProgram* FindProgramOverride(const QString& named) {
  for (const res::ExternalProgram& o : res::kExternalPrograms)
    if (named == QLatin1String(o.name)) return &o;
  return nullptr;
}

}  // namespace

QString ProgramFor(const QString& named) {
  const res::ExternalProgram* o = FindProgramOverride(named);
  if (!o) return named;
  // An empty value counts as unset here and for the profile, so clearing a setting brings back the
  // next choice.
  const QString fromEnv = qEnvironmentVariable(o->envVar);
  if (!fromEnv.isEmpty()) return fromEnv;
  const QString key = QString::fromLatin1(o->profileKey);
  // The table's key is cut at its first slash: the section before it, the key after it.
  const QString fromProfile = GetProfileString(key.section('/', 0, 0), key.section('/', 1));
  if (!fromProfile.isEmpty()) return fromProfile;
  return o->fallback ? QString::fromLatin1(o->fallback) : named;
}

QString ResolveProgram(const QString& program, const QString& moduleFolder, const QString& cwd,
                       const QString& pathVariable) {
  if (program.isEmpty()) return {};
  QStringList names{program};
  // Both names are tried in one folder before the next folder, so "search" in an early folder
  // beats "search.exe" in a later one.
  if (program.endsWith(".exe", Qt::CaseInsensitive)) names << program.chopped(4);
  // A name with a slash is a path from `cwd` and skips the folder search; an absolute one stays as
  // it is.
  if (program.contains('/')) {
    for (const QString& n : names)
      if (QString found = ExecutableIn(cwd, n); !found.isEmpty()) return found;
    return {};
  }
  QStringList folders;
  if (!moduleFolder.isEmpty()) folders << moduleFolder << InstalledProgramFolder(moduleFolder);
  folders << cwd;
  folders << pathVariable.split(':', Qt::SkipEmptyParts);
  for (const QString& folder : folders)
    for (const QString& n : names)
      if (QString found = ExecutableIn(folder, n); !found.isEmpty()) return found;
  return {};
}

bool StartProgram(const QString& named, const QStringList& args) {
  LaunchRecord launch;
  launch.program = named;
  launch.args = args;
  launch.cwd = QDir::currentPath();
  const QString program = ProgramFor(named);
  launch.resolved = ResolveProgram(program, ModuleFolder(), launch.cwd,
                                   qEnvironmentVariable("PATH"));
  if (launch.resolved.isEmpty()) {
    launch.error = Tr("%1 が見つかりません").arg(program);
  } else {
    launch.started = Env::Current().StartDetached(launch.resolved, args, launch.cwd, &launch.pid,
                                                  &launch.error);
  }
  Env::Current().LogLaunch(launch);
  if (!launch.started) ShowInMessagePane(Tr("%1 を起動できません: %2").arg(named, launch.error));
  return launch.started;
}

void SetMessagePaneSink(std::function<void(const QString&)> sink) { Sink() = std::move(sink); }

void ShowInMessagePane(const QString& text) {
  if (Sink()) Sink()(text);
}

bool WaitForStartedPrograms(int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    bool anyRunning = false;
    for (const LaunchRecord& l : Env::Current().Launches())
      if (l.started && IsRunning(l.pid)) anyRunning = true;
    if (!anyRunning) return true;
    // Checked after the programs, so even a timeout of 0 looks at each of them once.
    if (clock.elapsed() > timeoutMs) return false;
    QThread::msleep(5);
  }
}

}  // namespace platform
