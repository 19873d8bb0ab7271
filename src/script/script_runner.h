// SPDX-License-Identifier: GPL-3.0-or-later
// Script mode: runs a script line by line against the real application objects. A dialog
// command opens the dialog and the lines after it act on it until it closes; the open-file
// dialog takes the next line as its answer. The first line that cannot run ends the script
// with its line number and the reason.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "script/script_env.h"
#include "script/script_line.h"

class CTarvikApp;

class ScriptRunner {
 public:
  ScriptRunner(CTarvikApp& app, ScriptEnv& env, QString scriptName, QStringList lines,
               QString startDir);

  // 0 when every line ran; 128 + the signal when Ctrl+C, SIGTERM or SIGHUP ended the script;
  // otherwise 1. The failure is in ErrorMessage().
  int Run();
  const QString& ErrorMessage() const { return error_; }

  // What the line types act on (script_verbs.cpp).
  CTarvikApp& App() { return app_; }
  ScriptEnv& Env() { return env_; }
  platform::Dialog* OpenDialog() const;
  // A path of the script, taken from the folder the program was started in.
  QString Resolve(const QString& path) const;
  // Delivers what is posted and the view's pending paint, as the event loop would.
  void ServePaints();
  // Asks done() every few milliseconds until it holds (true), or timeoutMs passes or a
  // termination signal ends the script (false).
  bool WaitUntil(const std::function<bool()>& done, int timeoutMs);
  // Whether a termination signal has ended the script; takes one that has just arrived.
  bool Interrupted();

 private:
  void RunLines(const std::function<bool()>& keepGoing);
  // Empty on success, else why the line could not run.
  QString Execute(const ScriptLine& line);
  std::optional<ScriptLine> NextLine();
  std::optional<QString> AnswerFileDialog();
  bool Stopped() const;
  void Fail(const ScriptLine& line, const QString& reason);

  CTarvikApp& app_;
  ScriptEnv& env_;
  QString scriptName_;
  QStringList lines_;
  int next_ = 0;
  QString startDir_;
  QString error_;
  int lineNumber_ = 0;  // of the line running
  int signal_ = 0;      // the termination signal that ended the script
};

// Reads the script file and runs it; prints a failure on stderr. The exit status.
int RunScriptFile(CTarvikApp& app, ScriptEnv& env, const QString& path, const QString& startDir);
