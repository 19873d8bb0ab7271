// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry: the command line decides between the window and script mode.
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/main_frame.h"
#include "app/tarvik_app.h"
#include "data/app_context.h"
#include "features/view_features.h"
#include "platform/framework/dialog_units.h"
#include "platform/framework/env.h"
#include "platform/framework/guarded_application.h"
#include "platform/framework/process.h"
#include "platform/framework/translation.h"
#include "platform/os/byte_names.h"
#include "platform/os/files.h"
#include "platform/os/termination_signals.h"
#include "res/program_settings.h"
#include "res/resources.h"
#include "script/script_env.h"
#include "script/script_runner.h"

namespace {

constexpr const char* kUsage =
    "Usage: kestrane [--lang LANG] [--experiment DIR] [FILE]\n"
    "       kestrane [--lang LANG] [--experiment DIR] --script SCRIPT\n"
    "       kestrane --help | --version\n"
    "\n"
    "  FILE             open FILE as the document's file (nothing is read from it)\n"
    "  --lang LANG      the interface's language: ja (the default) or en\n"
    "  --experiment DIR open the experiment in folder DIR (its files, mode and layout)\n"
    "                   without running anything\n"
    "  --script SCRIPT  run SCRIPT against the program without showing a window\n"
    "  --help           show this text\n"
    "  --version        show the version\n";

// The screen that script mode pretends to have, as large as the usual test display.
constexpr QSize kScriptScreen(1280, 1024);

// The offscreen platform warns about window features it lacks; script mode needs none.
void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // A message is dropped when it contains either text, whatever its severity; all others go on to
  // the standard error stream.
  if (text.contains("propagateSizeHints") || text.contains("XDG_RUNTIME_DIR")) return;
  std::fputs(qPrintable(qFormatLogMessage(type, context, text) + '\n'), stderr);
}

struct CommandLine {
  enum class Action { Run, Script, Help, Version, Error } action = Action::Run;
  std::string fileName;
  std::string script;
  std::string language;
  std::string experiment;
  std::string error;
};

CommandLine Parse(int argc, char** argv) {
  CommandLine cl;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") return cl.action = CommandLine::Action::Help, cl;
    if (arg == "--version") return cl.action = CommandLine::Action::Version, cl;
    if (arg == "--script") {
      if (i + 1 >= argc)
        return cl.action = CommandLine::Action::Error, cl.error = "--script needs a file", cl;
      cl.script = argv[++i];
      cl.action = CommandLine::Action::Script;
    } else if (arg == "--experiment") {
      if (i + 1 >= argc)
        return cl.action = CommandLine::Action::Error, cl.error = "--experiment needs a folder", cl;
      cl.experiment = argv[++i];
    } else if (arg == "--lang" || arg.rfind("--lang=", 0) == 0) {
      if (arg == "--lang" && i + 1 >= argc)
        return cl.action = CommandLine::Action::Error, cl.error = "--lang needs a language", cl;
      cl.language = arg == "--lang" ? argv[++i] : arg.substr(7);
      if (!platform::ParseLanguage(QString::fromStdString(cl.language)))
        return cl.action = CommandLine::Action::Error,
               cl.error = "unknown language " + cl.language + " (ja or en)", cl;
    } else if (arg.size() > 1 && arg[0] == '-') {
      cl.action = CommandLine::Action::Error;
      cl.error = "unknown option " + arg;
      return cl;
    } else if (!cl.fileName.empty()) {
      cl.action = CommandLine::Action::Error;
      cl.error = "only one file may be named";
      return cl;
    } else {
      cl.fileName = arg;
    }
  }
  return cl;
}

// The first line takes its version from a build macro, the remaining values from the program's
// resources.
void PrintVersion() {
  const res::VersionInfo& v = res::Version();
  std::printf(
      "%s %s\nFileVersion: %s\nProductVersion: %s\nInternalName: %s\nOriginalFilename: %s\n",
      v.productName, KESTRANE_VERSION, v.fileVersion, v.productVersion, v.internalName,
      v.originalFilename);
}

// The application's name for the shells, its fonts and the language of its texts, once Qt runs.
void SetUpInterface(const std::string& languageOption) {
  // Shells match the window to its menu entry and icon by this id (Wayland's app id).
  QGuiApplication::setDesktopFileName(QStringLiteral(KESTRANE_APP_ID));
  platform::InstallFontSubstitutions(res::kFontSubstitutions);
  const platform::LanguageChoice language = platform::ChooseLanguage(
      platform::CurrentLanguageSources(QString::fromStdString(languageOption)));
  if (!language.warning.isEmpty())
    std::fprintf(stderr, "kestrane: %s\n", qPrintable(language.warning));
  if (!platform::InstallLanguage(language.language))
    std::fprintf(stderr, "kestrane: the %s translation is missing\n",
                 qPrintable(platform::LanguageName(language.language)));
  if (language.language == platform::Language::Japanese)
    platform::SetInterfaceFontFamily(QString::fromUtf8(res::kJapaneseInterfaceFamily));
}

}  // namespace

int main(int argc, char** argv) {
  // Fixed now, before anything can move the current directory.
  const std::string startFolder = platform::CurrentDirectoryBytes();
  const CommandLine cl = Parse(argc, argv);
  switch (cl.action) {
    case CommandLine::Action::Help: std::fputs(kUsage, stdout); return 0;
    case CommandLine::Action::Version: PrintVersion(); return 0;
    case CommandLine::Action::Error:
      std::fprintf(stderr, "kestrane: %s\n%s", cl.error.c_str(), kUsage);
      return 2;
    default: break;
  }
  const bool script = cl.action == CommandLine::Action::Script;
  // Ctrl+C, SIGTERM and SIGHUP end the run as closing the window does: the window's loop takes
  // them, a script between its lines and in its waits.
  platform::HoldTerminationSignals();
  // Script mode runs the real objects without showing a window.
  if (script) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietOffscreen);
  }

  platform::GuardedApplication qapp(argc, argv);
  SetUpInterface(cl.language);
  const QString startDir = platform::FolderPathOf(startFolder);

  // One context for the run: the environment, the application state and the node table.
  ScriptEnv scriptEnv;
  platform::QtEnv desktopEnv;
  const auto context =
      std::make_unique<AppContext>(script ? static_cast<platform::Env&>(scriptEnv) : desktopEnv);
  context->env.SetStartFolder(QByteArray::fromStdString(startFolder));
  // Whatever a handler lets out is reported in the run's environment while it lives.
  qapp.ReportIn(&context->env);
  const struct StopReporting {
    platform::GuardedApplication& app;
    ~StopReporting() { app.ReportIn(nullptr); }
  } stopReporting{qapp};

  // The application object needs Qt running, so it lives here rather than in static storage.
  CTarvikApp theApp(*context);
  // The solvers still running when the program ends, window or script, end with it.
  const struct EndSolversAtExit {
    platform::Env& env;
    ~EndSolversAtExit() { platform::EndStartedSolvers(env); }
  } endSolversAtExit{context->env};
  CTarvikApp::Options options;
  options.fileName = platform::NameFromBytes(cl.fileName);
  if (script) options.screenSize = kScriptScreen;
  if (!theApp.InitInstance(options)) return 1;
  // A folder that cannot be opened is said in the message pane; script mode stops there.
  if (!cl.experiment.empty() &&
      !theApp.MainFrame()->Features().experiments.Open(platform::NameFromBytes(cl.experiment)) &&
      script) {
    std::fprintf(stderr, "kestrane: cannot open the experiment %s: %s\n", cl.experiment.c_str(),
                 qPrintable(theApp.MainFrame()->MessagePaneText()));
    return 1;
  }
  if (script) return RunScriptFile(theApp, scriptEnv, platform::NameFromBytes(cl.script), startDir);
  platform::QuitOnTerminationSignals();
  return qapp.exec();
}
