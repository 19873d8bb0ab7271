// SPDX-License-Identifier: GPL-3.0-or-later
#include "script_runner.h"

#include <signal.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QThread>

namespace {
// Gives the end-to-end tests a throwaway folder, starts the built program in it and hands back the
// exit code, both output streams and the files it left. RunScript goes through Write and Run, and
// Dump parses what Read returns. Failures come back as values to assert on: -1 for a run that hung
// or crashed, empty bytes for a file that cannot be opened, an empty object for a dump that does
// not parse.
constexpr int kRunTimeoutMs = 60000;
}  // namespace

QString BuiltProgram(const QString& name) { return QString(KESTRANE_BINARY_DIR "/") + name; }

// dir_ is built from tmp_, so tmp_ has to stay declared first in the class.
ScriptWorkspace::ScriptWorkspace() : dir_(tmp_.path()) { dir_.mkdir("profile"); }

void ScriptWorkspace::Write(const QString& name, const QByteArray& bytes) const {
  dir_.mkpath(QFileInfo(Path(name)).path());
  QFile f(Path(name));
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

void ScriptWorkspace::WriteProgram(const QString& name, const QByteArray& script) const {
  Write(name, script);
  QFile::setPermissions(Path(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QByteArray ScriptWorkspace::Read(const QString& name) const {
  QFile f(Path(name));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

ProgramRun ScriptWorkspace::Run(const QStringList& args, const QStringList& env) const {
  QProcess p;
  p.setWorkingDirectory(dir_.path());
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert("XDG_CONFIG_HOME", Path("profile"));
  e.remove("KESTRANE_LANG");  // the language is the test's choice, not the caller's
  // Splits at the first equals sign only: "A=b=c" sets A to "b=c". These entries come last and so
  // override the settings above.
  for (const QString& kv : env) e.insert(kv.section('=', 0, 0), kv.section('=', 1));
  p.setProcessEnvironment(e);
  p.start(BuiltProgram("kestrane"), args);
  // A run that hangs is a failure, not a pass with whatever it printed so far.
  if (!p.waitForFinished(kRunTimeoutMs)) {
    p.kill();
    p.waitForFinished(5000);
    return {-1, p.readAllStandardOutput(),
            p.readAllStandardError() + "\n(the run did not end within the time allowed)"};
  }
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
          p.readAllStandardError()};
}

ProgramRun ScriptWorkspace::RunScript(const QByteArray& script, const QStringList& env) const {
  Write("test.script", script);
  return Run({"--script", "test.script"}, env);
}

QJsonObject ScriptWorkspace::Dump(const QString& name) const {
  return QJsonDocument::fromJson(Read(name)).object();
}

bool Gone(pid_t pid) {
  if (::kill(pid, 0) != 0) return true;
  QFile stat(QString("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return true;
  const QByteArray line = stat.readAll();
  // The state letter follows the command name, which may itself hold spaces and brackets, so the
  // search starts from the last closing bracket.
  return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
}

bool GoneSoon(pid_t pid) {
  // At most 500 sleeps of 10 ms, about five seconds.
  for (int i = 0; i < 500 && !Gone(pid); ++i) QThread::msleep(10);
  return Gone(pid);
}
