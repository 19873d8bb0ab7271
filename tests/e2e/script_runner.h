// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built program in a fresh temporary folder, the way a person would run an
// experiment in script mode, and reads back what it left.
#pragma once

#include <sys/types.h>
#include <QByteArray>
#include <QDir>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct ProgramRun {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

class ScriptWorkspace {
 public:
  ScriptWorkspace();
  QString Path(const QString& name) const { return dir_.filePath(name); }
  void Write(const QString& name, const QByteArray& bytes) const;
  // Writes a program (a script with its #! line) that only its owner may run.
  void WriteProgram(const QString& name, const QByteArray& script) const;
  QByteArray Read(const QString& name) const;
  // Runs kestrane with these arguments in the workspace.
  ProgramRun Run(const QStringList& args, const QStringList& env = {}) const;
  // Writes the script, runs it and returns the exit code; the script should end with
  // "dump out.json" when the test reads Dump().
  ProgramRun RunScript(const QByteArray& script, const QStringList& env = {}) const;
  QJsonObject Dump(const QString& name = "out.json") const;

 private:
  QTemporaryDir tmp_;
  QDir dir_;
};

QString BuiltProgram(const QString& name);

// Whether the process is gone (a zombie that only the system's first process may reap counts).
bool Gone(pid_t pid);
// Polls for the end, a bound for a process that never ends rather than a measure.
bool GoneSoon(pid_t pid);
