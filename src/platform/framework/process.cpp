// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/process.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

#include "platform/framework/env.h"
#include "platform/framework/translation.h"
#include "platform/os/child_process.h"
#include "platform/os/files.h"
#include "platform/os/module_path.h"
#include "platform/os/profile.h"

namespace platform {
namespace {

// How long a run that is ended for a new start may take to stop before it is killed.
constexpr int kEndGraceMs = 1000;
// How often the desktop looks for ended programs while any runs.
constexpr int kWatchPeriodMs = 100;

// The entry of the program table for `named`, or nullptr for a program nobody replaces.
const res::ExternalProgram* FindProgramOverride(const Env& env, const QString& named) {
  for (const res::ExternalProgram& o : env.Choices().programs)
    if (named == QLatin1String(o.name)) return &o;
  return nullptr;
}

void TellStarted(Env& env, const LaunchRecord& launch) {
  const std::map<int, ProgramEndedFn> subscribers = env.Watch().Started();
  for (const auto& [id, fn] : subscribers)
    if (fn) fn(launch);
}

QByteArray JoinPath(const QByteArray& folder, const QByteArray& name) {
  if (folder.isEmpty() || folder.endsWith('/')) return folder + name;
  return folder + '/' + name;
}

// "." and ".." taken out of an absolute path, as the file system would read it.
QByteArray CleanAbsolute(const QByteArray& path) {
  QList<QByteArray> parts;
  for (const QByteArray& part : path.split('/')) {
    if (part.isEmpty() || part == ".") continue;
    if (part == "..") {
      if (!parts.isEmpty()) parts.removeLast();
      continue;
    }
    parts << part;
  }
  return '/' + parts.join('/');
}

QByteArray ExecutableIn(const QByteArray& folder, const QByteArray& name) {
  const QByteArray path = JoinPath(folder, name);
  struct stat st {};
  if (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  if (::access(path.constData(), X_OK) != 0) return {};
  return path.startsWith('/') ? CleanAbsolute(path) : path;
}

QByteArray CurrentFolderBytes() {
  std::string cwd = CurrentDirectoryBytes();
  return QByteArray(cwd.data(), static_cast<qsizetype>(cwd.size()));
}

void Announce(Env& env, const LaunchRecord& launch) {
  if (const QString text = EndText(launch); !text.isEmpty()) env.ShowInMessagePane(text);
  // A copy: a subscriber may subscribe or unsubscribe while it is told.
  const std::map<int, ProgramEndedFn> subscribers = env.Watch().Ended();
  for (const auto& [id, fn] : subscribers)
    if (fn) fn(launch);
}

// Enough for any solver's report; a program that writes more is cut here.
constexpr qint64 kErrorOutputLimit = 64 * 1024;

void TakeErrorOutput(LaunchRecord& launch) {
  if (launch.errorFile.isEmpty()) return;
  QFile file(QFile::decodeName(launch.errorFile));
  if (file.open(QIODevice::ReadOnly)) launch.errorOutput = file.read(kErrorOutputLimit);
  file.remove();
  launch.errorFile.clear();
  // What a person watching the terminal would have seen, only later.
  if (!launch.errorOutput.isEmpty()) {
    std::fwrite(launch.errorOutput.constData(), 1, static_cast<size_t>(launch.errorOutput.size()),
                stderr);
    std::fflush(stderr);
  }
}

void RecordEnd(LaunchRecord& launch, const ChildExit& end) {
  launch.finished = true;
  launch.exitCode = end.exitCode;
  launch.signal = end.signal;
  if (launch.pid > 0) launch.groupOutlived = ChildGroupAlive(static_cast<pid_t>(launch.pid));
  TakeErrorOutput(launch);
}

bool IsRunning(const LaunchRecord& l) { return l.started && !l.finished && l.pid > 0; }

// A run whose processes may still touch its folder: going, or gone with part of its group left.
bool GroupMayRun(const LaunchRecord& l) {
  return IsRunning(l) ||
         (l.finished && l.groupOutlived && l.pid > 0 && ChildGroupAlive(static_cast<pid_t>(l.pid)));
}

qint64 SteadyNowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Asks every process of the run's group to stop, now, and notes when the group is forced; never
// waits, so the window goes on answering while they stop.
void AskToEnd(LaunchRecord& l) {
  const auto group = static_cast<pid_t>(l.pid);
  SignalChildGroup(group, SIGTERM);
  SignalChildGroup(group, SIGCONT);  // a stopped process would not see it until continued
  l.forceEndAtMs = SteadyNowMs() + kEndGraceMs;
}

// Forces the groups whose time to stop is up; true while an end is still pending.
bool ForceOverdueEnds(std::vector<LaunchRecord>& log) {
  bool pending = false;
  for (LaunchRecord& l : log) {
    if (l.forceEndAtMs == 0) continue;
    const auto group = static_cast<pid_t>(l.pid);
    if (!ChildGroupAlive(group)) {
      l.forceEndAtMs = 0;
    } else if (SteadyNowMs() >= l.forceEndAtMs) {
      SignalChildGroup(group, SIGKILL);
      l.forceEndAtMs = 0;
      pending = pending || IsRunning(l);  // its end is still to be collected
    } else {
      pending = true;
    }
  }
  return pending;
}

// The desktop's watch: a timer that looks for ended programs while any runs. Script mode and
// tests drive the clock themselves and collect at their own moments.
void WatchWhileRunning(Env& env) {
  if (env.VirtualClock() || !QCoreApplication::instance()) return;
  // The timer is the watch's, which the environment owns: it never outlives `env`.
  env.Watch().RunTimer(kWatchPeriodMs, [&env] {
    if (CollectEndedPrograms(env)) env.Watch().StopTimer();
  });
}

// A solver started again in the same folder would race the run still going for the files
// they both write: the earlier run and all it started are asked to end (and forced soon after),
// without waiting for them. Its end is told when it comes.
void EndEarlierRuns(Env& env, const QString& named, const QByteArray& cwd) {
  const res::ExternalProgram* o = FindProgramOverride(env, named);
  if (!o || !o->onePerFolder) return;
  for (LaunchRecord& l : env.LaunchLog()) {
    if (l.program != named || l.cwdBytes != cwd || !GroupMayRun(l)) continue;
    if (IsRunning(l)) l.endedByLater = true;
    AskToEnd(l);
  }
}

}  // namespace

QByteArray ProgramFor(const Env& env, const QString& named) {
  const res::ExternalProgram* o = FindProgramOverride(env, named);
  if (!o) return QFile::encodeName(named);
  QByteArray chosen = qgetenv(o->envVar);
  if (chosen.isEmpty()) {
    const QString key = QString::fromLatin1(o->profileKey);
    chosen = QFile::encodeName(GetProfileString(key.section('/', 0, 0), key.section('/', 1)));
  }
  if (chosen.isEmpty()) return o->fallback ? QByteArray(o->fallback) : QFile::encodeName(named);
  // A relative path means the same program wherever the data files are: it is taken from the
  // folder the program was started in, not from the current directory of the moment.
  if (chosen.contains('/') && !chosen.startsWith('/')) {
    chosen = CleanAbsolute(JoinPath(env.StartFolder(), chosen));
  }
  return chosen;
}

QByteArray ResolveProgram(const QByteArray& program, const QByteArray& moduleFolder,
                          const QByteArray& cwd, const QByteArray& pathVariable) {
  if (program.isEmpty()) return {};
  QList<QByteArray> names{program};
  if (program.toLower().endsWith(".exe")) names << program.chopped(4);
  if (program.contains('/')) {
    for (const QByteArray& n : names) {
      const QByteArray path = n.startsWith('/') ? n : JoinPath(cwd, n);
      if (QByteArray found = ExecutableIn({}, path); !found.isEmpty()) return found;
    }
    return {};
  }
  QList<QByteArray> folders;
  if (!moduleFolder.isEmpty())
    folders << QFile::encodeName(InstalledProgramFolder(QFile::decodeName(moduleFolder)))
            << moduleFolder;
  folders << cwd;
  for (const QByteArray& f : pathVariable.split(':'))
    if (!f.isEmpty()) folders << f;
  for (const QByteArray& folder : folders)
    for (const QByteArray& n : names)
      if (QByteArray found = ExecutableIn(folder, n); !found.isEmpty()) return found;
  return {};
}

bool StartProgram(Env& env, const QString& named, const QStringList& args,
                  const QStringList& environment) {
  LaunchRecord launch;
  launch.program = named;
  launch.args = args;
  launch.environment = environment;
  launch.cwdBytes = CurrentFolderBytes();
  launch.cwd = QFile::decodeName(launch.cwdBytes);
  const QByteArray program = ProgramFor(env, named);
  launch.tried = QFile::decodeName(program);
  const QByteArray resolved =
      ResolveProgram(program, QFile::encodeName(ModuleFolder()), launch.cwdBytes, qgetenv("PATH"));
  launch.resolved = QFile::decodeName(resolved);
  CollectEndedPrograms(env);
  if (resolved.isEmpty()) {
    launch.error = Tr("%1 が見つかりません").arg(QFile::decodeName(program));
  } else {
    EndEarlierRuns(env, named, launch.cwdBytes);
    launch.errorFile = env.Watch().NextErrorFile();
    launch.startedAtNs = FileClockNowNs();
    launch.started =
        env.StartChild(resolved, args, launch.errorFile, &launch.pid, &launch.error, environment);
    if (!launch.started) TakeErrorOutput(launch);
  }
  // A start without a child of its own (a test's stand-in) has nothing to wait for.
  if (launch.started && launch.pid <= 0) RecordEnd(launch, ChildExit{0, 0});
  env.LogLaunch(launch);
  // The program tried, which an override or the fallback may have put in place of the name.
  if (!launch.started)
    env.ShowInMessagePane(
        Tr("%1 を起動できません: %2").arg(QFile::decodeName(program), launch.error));
  if (IsRunning(launch)) {
    WatchWhileRunning(env);
    TellStarted(env, launch);
  }
  return launch.started;
}

int SubscribeProgramEnded(Env& env, ProgramEndedFn fn) {
  return env.Watch().OnEnded(std::move(fn));
}

void UnsubscribeProgramEnded(Env& env, int id) { env.Watch().Forget(id); }

int SubscribeProgramStarted(Env& env, ProgramEndedFn fn) {
  return env.Watch().OnStarted(std::move(fn));
}

void UnsubscribeProgramStarted(Env& env, int id) { env.Watch().Forget(id); }

bool CollectEndedPrograms(Env& env) {
  bool anyRunning = false;
  std::vector<LaunchRecord>& log = env.LaunchLog();
  for (size_t i = 0; i < log.size(); ++i) {
    if (!IsRunning(log[i])) continue;
    const std::optional<ChildExit> end = ReapChild(static_cast<pid_t>(log[i].pid));
    if (!end) {
      anyRunning = true;
      continue;
    }
    RecordEnd(log[i], *end);
    // A copy: a subscriber may start another program, which grows the log.
    Announce(env, LaunchRecord(log[i]));
  }
  const bool pending = ForceOverdueEnds(env.LaunchLog());
  return !anyRunning && !pending;
}

bool EndProgram(Env& env, qint64 pid) {
  for (LaunchRecord& l : env.LaunchLog()) {
    if (l.pid != pid || !IsRunning(l)) continue;
    l.endedOnRequest = true;
    AskToEnd(l);
    WatchWhileRunning(env);
    return true;
  }
  return false;
}

void EndStartedSolvers(Env& env) {
  std::vector<LaunchRecord>& log = env.LaunchLog();
  auto going = [&env](const LaunchRecord& l) {
    const res::ExternalProgram* o = FindProgramOverride(env, l.program);
    return o && o->onePerFolder && GroupMayRun(l);
  };
  for (LaunchRecord& l : log)
    if (going(l)) l.endedOnRequest = true, AskToEnd(l);
  // The event loop is over: a short wait for them to stop is no one's loss, and their ends are
  // recorded but told to no one (a box now would come up over a program that is leaving).
  for (int waited = 0; waited < kEndGraceMs && std::any_of(log.begin(), log.end(), going);
       waited += 5) {
    for (LaunchRecord& l : log)
      if (IsRunning(l))
        if (const std::optional<ChildExit> end = ReapChild(static_cast<pid_t>(l.pid)))
          RecordEnd(l, *end);
    QThread::msleep(5);
  }
  for (LaunchRecord& l : log)
    if (going(l)) SignalChildGroup(static_cast<pid_t>(l.pid), SIGKILL);
}

bool WaitForStartedPrograms(Env& env, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    if (CollectEndedPrograms(env)) return true;
    if (clock.elapsed() > timeoutMs) return false;
    QThread::msleep(5);
  }
}

namespace {

// The program that ran, which a replacement may have put in place of the name asked for.
QString RanName(const LaunchRecord& l) {
  return l.tried.isEmpty() ? l.program : l.tried.section('/', -1);
}

}  // namespace

QString EndText(const LaunchRecord& l) {
  if (!l.finished || l.Succeeded()) return {};
  const QString name = RanName(l);
  if (l.endedByLater) return Tr("%1 の前の実行を終了しました").arg(name);
  if (l.endedOnRequest) return Tr("%1 の実行を中止しました").arg(name);
  if (l.signal != 0) return Tr("%1 はシグナル %2 で終了しました").arg(name).arg(l.signal);
  if (l.exitCode < 0) return Tr("%1 の終わり方がわかりません").arg(name);
  return Tr("%1 は終了コード %2 で終了しました").arg(name).arg(l.exitCode);
}

QString LatestRunTrouble(Env& env, const QString& named) {
  CollectEndedPrograms(env);
  const std::vector<LaunchRecord>& log = env.Launches();
  for (auto it = log.rbegin(); it != log.rend(); ++it) {
    if (it->program != named) continue;
    if (!it->started) return Tr("%1 を起動できませんでした").arg(RanName(*it));
    if (!it->finished) return Tr("%1 はまだ実行中です").arg(RanName(*it));
    return EndText(*it);
  }
  return {};
}

}  // namespace platform
