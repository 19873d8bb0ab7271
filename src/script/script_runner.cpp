#include "script/script_runner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTextStream>
#include <cstdio>

#include "app/main_frame.h"
#include "app/tarvik_app.h"
#include "platform/dialog.h"
#include "platform/process.h"
#include "script/state_dump.h"
#include "script/view_lines.h"
#include "view/tarvik_view.h"

ScriptRunner::ScriptRunner(CTarvikApp& app, ScriptEnv& env, QString scriptName,
                           QStringList lines, QString startDir)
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
  return error_.isEmpty() ? 0 : 1;
}

bool ScriptRunner::Stopped() const {
  return !error_.isEmpty() || !app_.MainFrame() || app_.MainFrame()->CloseRequested();
}

void ScriptRunner::RunLines(const std::function<bool()>& keepGoing) {
  while (!Stopped() && keepGoing()) {
    const std::optional<ScriptLine> line = NextLine();
    if (!line) return;
    if (QString reason = CheckScriptLine(*line); !reason.isEmpty()) return Fail(*line, reason);
    if (QString reason = Execute(*line); !reason.isEmpty()) return Fail(*line, reason);
    ServePaints();
  }
}

std::optional<ScriptLine> ScriptRunner::NextLine() {
  while (next_ < lines_.size()) {
    const int number = next_ + 1;
    if (auto line = ParseScriptLine(lines_[next_++], number)) return line;
  }
  return std::nullopt;
}

std::optional<QString> ScriptRunner::AnswerFileDialog() {
  const std::optional<ScriptLine> line = NextLine();
  if (!line) return std::nullopt;  // the script ended: the dialog is cancelled
  if (line->verb != "pick") {
    Fail(*line, "an open-file dialog is waiting for a \"pick\" line");
    return std::nullopt;
  }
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
  return QDir::cleanPath(QDir(startDir_).absoluteFilePath(path));
}

void ScriptRunner::ServePaints() {
  // Between lines the program learns of the programs that have ended, as the desktop's
  // watch would between events.
  platform::CollectEndedPrograms();
  QCoreApplication::sendPostedEvents();
  if (app_.MainFrame()) app_.MainFrame()->View()->ServePendingPaint();
}

void ScriptRunner::Fail(const ScriptLine& line, const QString& reason) {
  if (error_.isEmpty()) error_ = QString("%1:%2: %3").arg(scriptName_).arg(line.number).arg(reason);
}

QString ScriptRunner::Execute(const ScriptLine& line) {
  CMainFrame& frame = *app_.MainFrame();
  CTarvikView& view = *frame.View();
  const QString& verb = line.verb;
  if (verb == "command") {
    if (OpenDialog()) return "a dialog is open; close it first";
    const int id = line.args[0].toInt();
    if (!frame.SendCommand(id)) return QString("no part of the program handles command %1").arg(id);
    return {};
  }
  if (verb == "click" || verb == "slider" || verb == "type") {
    platform::Dialog* dialog = OpenDialog();
    if (!dialog) return QString("\"%1\" needs an open dialog").arg(verb);
    const int id = line.args[0].toInt();
    platform::Control control = dialog->GetDlgItem(id);
    if (!control.IsValid()) return QString("the dialog has no control %1").arg(id);
    if (verb == "click") {
      // A disabled control refuses the click, as it would for a person; the script goes on.
      if (!control.IsWindowEnabled()) return {};
      if (!dialog->Click(id)) return QString("control %1 cannot be clicked").arg(id);
      return {};
    }
    if (verb == "slider") {
      if (control.Kind() != res::ControlKind::Trackbar) return QString("control %1 is not a trackbar").arg(id);
      if (control.IsWindowEnabled()) dialog->MoveSlider(id, line.args[1].toInt());
      return {};
    }
    if (control.Kind() != res::ControlKind::Edit) return QString("control %1 is not an edit box").arg(id);
    dialog->TypeText(id, line.rest);
    return {};
  }
  if (verb == "pick") return "\"pick\" without an open-file dialog before it";
  if (std::optional<QString> result =
          RunViewLine(line, view, [this](const QString& path) { return Resolve(path); }))
    return *result;
  if (verb == "tick") {
    const int count = line.args.isEmpty() ? 1 : line.args[0].toInt();
    for (int i = 0; i < count && view.IsTimerSet(1); ++i) {
      view.DeliverTimer(1);
      ServePaints();
    }
    return {};
  }
  if (verb == "wait-solver") {
    const double seconds = line.args.isEmpty() ? 30.0 : line.args[0].toDouble();
    if (!platform::WaitForStartedPrograms(static_cast<int>(seconds * 1000)))
      return QString("the started programs did not end within %1 s").arg(seconds);
    return {};
  }
  if (verb == "snapshot") {
    const QString path = Resolve(line.rest);
    if (!view.SurfaceImage().save(path, "PNG")) return QString("cannot write %1").arg(path);
    return {};
  }
  if (verb == "dump") {
    const QString path = Resolve(line.rest);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
      return QString("cannot write %1").arg(path);
    const QJsonDocument doc(DumpState(app_, env_, OpenDialog()));
    if (file.write(doc.toJson(QJsonDocument::Indented)) < 0 || !file.flush())
      return QString("cannot write %1").arg(path);
    return {};
  }
  return QString("unknown line type \"%1\"").arg(verb);
}

int RunScriptFile(CTarvikApp& app, ScriptEnv& env, const QString& path, const QString& startDir) {
  QFile file(QDir(startDir).absoluteFilePath(path));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "kestrane: cannot read the script %s\n", qPrintable(path));
    return 1;
  }
  QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
  ScriptRunner runner(app, env, path, std::move(lines), startDir);
  const int status = runner.Run();
  if (status != 0) std::fprintf(stderr, "%s\n", qPrintable(runner.ErrorMessage()));
  return status;
}
