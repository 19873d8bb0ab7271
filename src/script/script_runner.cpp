// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/script_runner.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QThread>
#include <cstdio>
#include <cstring>

#include "app/main_frame.h"
#include "app/tarvik_app.h"
#include "formats/whole_file.h"
#include "platform/framework/process.h"
#include "platform/os/byte_names.h"
#include "platform/os/termination_signals.h"
#include "script/script_verbs.h"
#include "view/tarvik_view.h"

// The environment calls back into this object while a dialog is open: RunModal runs lines through
// runLines, and AskOpenFileName takes its answer from the same script. Both callbacks capture
// this, so the runner must outlive their use; Run removes them when it ends.
ScriptRunner::ScriptRunner(CTarvikApp& app, ScriptEnv& env, QString scriptName, QStringList lines,
                           QString startDir)
    : app_(app),
      env_(env),
      scriptName_(std::move(scriptName)),
      lines_(std::move(lines)),
      startDir_(std::move(startDir)) {
  env_.runLines = [this](const std::function<bool()>& keepGoing) { RunLines(keepGoing); };
  env_.answerFileDialog = [this] { return AnswerFileDialog(); };
}

int ScriptRunner::Run() {
  ServePaints();
  RunLines([] { return true; });
  env_.runLines = nullptr;
  env_.answerFileDialog = nullptr;
  // Tested before error_, which an interruption fills too. SIGINT, signal 2, gives exit status
  // 130; a failed line gives 1.
  if (signal_ != 0) return 128 + signal_;
  return error_.isEmpty() ? 0 : 1;
}

bool ScriptRunner::Stopped() const {
  return signal_ != 0 || !error_.isEmpty() || !app_.MainFrame() ||
         app_.MainFrame()->CloseRequested();
}

bool ScriptRunner::Interrupted() {
  // Once taken, the signal is kept in signal_, so every later call answers true and all nested
  // loops end.
  if (signal_ != 0) return true;
  signal_ = platform::TakeTerminationSignal();
  if (signal_ == 0) return false;
  // The solvers still running are ended at the program's exit, which this hastens.
  error_ = QString("%1:%2: interrupted by SIG%3; the solvers it started are ended")
               .arg(scriptName_)
               .arg(lineNumber_)
               .arg(QString::fromUtf8(sigabbrev_np(signal_)));
  return true;
}

// False means either timeout or interruption. done() is tried before the clock is read, so it gets
// one chance even with a timeout of 0. Qt events are not processed here, so done() must not depend
// on them.
bool ScriptRunner::WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    if (Interrupted()) return false;
    if (done()) return true;
    if (clock.elapsed() >= timeoutMs) return false;
    QThread::msleep(5);
  }
}

void ScriptRunner::RunLines(const std::function<bool()>& keepGoing) {
  while (!Interrupted() && !Stopped() && keepGoing()) {
    const std::optional<ScriptLine> line = NextLine();
    if (!line) return;
    lineNumber_ = line->number;
    if (QString reason = CheckScriptLine(*line); !reason.isEmpty()) return Fail(*line, reason);
    if (QString reason = Execute(*line); !reason.isEmpty()) return Fail(*line, reason);
    ServePaints();
  }
}

std::optional<ScriptLine> ScriptRunner::NextLine() {
  while (next_ < lines_.size()) {
    // Counted from 1 and before skipping, so comments and blank lines keep their numbers: after
    // one of each, the next line is number 3.
    const int number = next_ + 1;
    if (auto line = ParseScriptLine(lines_[next_++], number)) return line;
  }
  return std::nullopt;
}

std::optional<QString> ScriptRunner::AnswerFileDialog() {
  // This consumes the line, so RunLines will not see it. It also bypasses CheckScriptLine, which
  // is why the verb and the empty path are checked here.
  const std::optional<ScriptLine> line = NextLine();
  if (!line) return std::nullopt;  // the script ended: the dialog is cancelled
  if (line->verb != "pick") {
    Fail(*line, "an open-file dialog is waiting for a \"pick\" line");
    return std::nullopt;
  }
  // A file really named cancel can still be picked as "./cancel".
  if (line->rest == "cancel") return std::nullopt;
  if (line->rest.isEmpty()) {
    Fail(*line, "\"pick\" needs a path or \"cancel\"");
    return std::nullopt;
  }
  return Resolve(line->rest);
}

platform::Dialog* ScriptRunner::OpenDialog() const {
  return env_.OpenDialogs().empty() ? nullptr : env_.OpenDialogs().back();
}

QString ScriptRunner::Resolve(const QString& path) const {
  // Relative paths start from startDir_, not from the process's current directory: with "/a/b",
  // "../c" becomes "/a/c". Absolute paths keep their place.
  return QDir::cleanPath(QDir(startDir_).absoluteFilePath(path));
}

void ScriptRunner::ServePaints() {
  // Between lines the program learns of the programs that have ended, as the desktop's
  // watch would between events.
  platform::CollectEndedPrograms(env_);
  QCoreApplication::sendPostedEvents();
  // The main frame can be gone after a line has run, hence the test.
  if (app_.MainFrame()) app_.MainFrame()->View()->ServePendingPaint();
}

void ScriptRunner::Fail(const ScriptLine& line, const QString& reason) {
  // The first failure wins: when a line inside a dialog fails, the outer line that opened it may
  // report a reason of its own afterwards.
  if (error_.isEmpty()) error_ = QString("%1:%2: %3").arg(scriptName_).arg(line.number).arg(reason);
}

// An empty result means success; any other text is the reason that stops the script.
QString ScriptRunner::Execute(const ScriptLine& line) {
  const ScriptVerb* verb = FindScriptVerb(line.verb);
  if (!verb) return QString("unknown line type \"%1\"").arg(line.verb);
  return verb->run(*this, line);
}

int RunScriptFile(CTarvikApp& app, ScriptEnv& env, const QString& path, const QString& startDir) {
  // Names in the script are the system's bytes, whether UTF-8 or not, and stay so to the file
  // they name and to the error that names them.
  std::string text, reason;
  const char* step = "";
  if (!formats::ReadWholeFile(
          platform::BytesOfName(QDir(startDir).absoluteFilePath(path)).toStdString(), &text,
          &reason, &step)) {
    std::fprintf(stderr, "kestrane: cannot read the script %s\n",
                 platform::BytesOfName(path).constData());
    return 1;
  }
  QString all = platform::NameFromBytes(QByteArrayView(text.data(), qsizetype(text.size())));
  all.remove('\r');  // as a file read as text always had it
  // A final line end yields an empty last entry, which NextLine skips.
  QStringList lines = all.split('\n');
  ScriptRunner runner(app, env, path, std::move(lines), startDir);
  const int status = runner.Run();
  if (status != 0)
    std::fprintf(stderr, "%s\n", platform::BytesOfName(runner.ErrorMessage()).constData());
  return status;
}
