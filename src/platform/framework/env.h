// SPDX-License-Identifier: GPL-3.0-or-later
// The operating system as the program sees it, behind one narrow interface: message boxes,
// the open-file dialog, process start, modal loops and the clock that drives window timers,
// and where the program's notes go: the application's main window and its message pane.
// The desktop uses QtEnv; tests and script mode make a RecordingEnv, which answers every
// box with OK and lets the caller drive modal loops and timers. Every message box shown and
// every program started is logged here. main makes one for the run and hands it to whatever
// needs it (the application context carries it); nothing reaches it through a global.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/framework/program_watch.h"
#include "res/resource_types.h"

class QMessageBox;
class QWidget;

namespace platform {

class Application;
class Dialog;
class Window;

enum class MsgIcon { None, Exclamation, Warning, Information, Error };
const char* MsgIconName(MsgIcon icon);

struct MessageRecord {
  QString text;
  QString caption;
  MsgIcon icon = MsgIcon::None;
};

struct LaunchRecord {
  QString program;   // as the caller named it
  QString tried;     // the program looked up for it, after the replacements
  QString resolved;  // what was started, or empty when nothing was found
  QStringList args;
  QString cwd;
  QByteArray cwdBytes;  // the folder as the system names it
  bool started = false;
  QString error;
  qint64 pid = 0;
  // When it was started, by the file system's clock (platform::FileClockNowNs): a file in its
  // folder stamped earlier is not the run's.
  qint64 startedAtNs = 0;
  // Filled in when the program has ended.
  bool finished = false;
  int exitCode = -1;            // -1 while running or when a signal ended it
  int signal = 0;               // the signal that ended it, or 0
  bool endedByLater = false;    // ended because the same program was started again
  bool endedOnRequest = false;  // ended because the user asked (EndProgram)
  // An end that was asked for: the run's whole process group is forced at this time of the
  // steady clock (ms) if it is still there; 0 when no end is pending.
  qint64 forceEndAtMs = 0;
  // Processes of the run's group were still there when the run itself ended (a wrapper's
  // child): a later run in its folder, or the program's exit, ends them too.
  bool groupOutlived = false;
  // What the program wrote on its standard error, once it has ended (passed on to this
  // program's own standard error then), and the file that gathers it meanwhile.
  QByteArray errorOutput;
  QByteArray errorFile;
  // "NAME=value" entries the program was given on top of this program's environment.
  QStringList environment;
  bool Succeeded() const { return started && finished && signal == 0 && exitCode == 0; }
};

// An open-file request: filter in the resources' "Name|pattern|...||" form.
struct OpenFileRequest {
  QString filter;
  QString defaultExt;
};

// A save-file request: the dialog's caption, a Qt name filter ("SVG (*.svg)") and the name
// offered.
struct SaveFileRequest {
  QString caption;
  QString filter;
  QString suggestedName;
};

// A choice of one item among a few (texts translated when shown), `current` offered first.
struct ChoiceRequest {
  QString caption;
  QString label;
  QStringList items;
  int current = 0;
};

using res::ProgramChoices;

class Env {
 public:
  // The start folder is the current directory of the moment until the application sets it.
  Env();
  virtual ~Env();

  virtual void ShowMessageBox(const MessageRecord& box) = 0;
  virtual std::optional<QString> AskOpenFileName(const OpenFileRequest& request) = 0;
  // nullopt: cancelled. Nothing asks a person unless the environment can.
  virtual std::optional<QString> AskSaveFileName(const SaveFileRequest&) { return std::nullopt; }
  // The index chosen, nullopt when cancelled; without a person, the one offered.
  virtual std::optional<int> AskChoice(const ChoiceRequest& request) { return request.current; }
  // A folder to work in, chosen under `caption`; nullopt: cancelled.
  virtual std::optional<QString> AskFolderName(const QString& /*caption*/) { return std::nullopt; }
  // Starts the program as a child in the current directory, its standard error into
  // `errorFile` unless that is empty, with the "NAME=value" entries of `environment` added to
  // its environment; nothing waits for it.
  virtual bool StartChild(const QByteArray& program, const QStringList& args,
                          const QByteArray& errorFile, qint64* pid, QString* error,
                          const QStringList& environment = {});
  // Runs the dialog's modal loop; returns when the dialog has ended.
  virtual void RunModal(Dialog& dialog) = 0;
  // True when window timers fire only when someone delivers them (script mode, tests).
  virtual bool VirtualClock() const = 0;

  // The application whose main window owns the dialogs and boxes and carries the title the
  // dialogs set; the application object puts itself here for its lifetime.
  void SetApplication(Application* application) { application_ = application; }
  Application* GetApplication() const { return application_; }
  // The application's main window, or nullptr while there is none.
  Window* MainWindow() const;

  // Who is told of the started programs' starts and ends, and what watching them keeps.
  ProgramWatch& Watch() { return watch_; }

  // The folder the program was started in, as the system names it: a replacement program named
  // by a relative path is taken from here wherever the current directory has moved.
  void SetStartFolder(const QByteArray& folder) { startFolder_ = folder; }
  const QByteArray& StartFolder() const { return startFolder_; }

  // The program's choices, given by the application before anything uses them.
  void SetChoices(const ProgramChoices& choices) { choices_ = choices; }
  const ProgramChoices& Choices() const { return choices_; }

  // The message pane of the main window's status bar, where notes and failures are shown; the
  // frame installs it while it has one, and until then the notes go nowhere.
  void SetMessagePane(std::function<void(const QString&)> pane) { messagePane_ = std::move(pane); }
  void ShowInMessagePane(const QString& text) const {
    if (messagePane_) messagePane_(text);
  }

  const std::vector<MessageRecord>& Messages() const { return messages_; }
  const std::vector<LaunchRecord>& Launches() const { return launches_; }
  void LogMessage(const MessageRecord& box) { messages_.push_back(box); }
  void LogLaunch(const LaunchRecord& launch) { launches_.push_back(launch); }
  // The log itself, for recording how the programs ended.
  std::vector<LaunchRecord>& LaunchLog() { return launches_; }
  void ClearLogs();

 private:
  Application* application_ = nullptr;
  QByteArray startFolder_;
  ProgramChoices choices_;
  ProgramWatch watch_;
  std::function<void(const QString&)> messagePane_;
  std::vector<MessageRecord> messages_;
  std::vector<LaunchRecord> launches_;
};

// The box the desktop shows: wide enough for its caption in a window manager's title bar.
std::unique_ptr<QMessageBox> BuildMessageBox(const MessageRecord& box, QWidget* parent);
int CaptionWidth(const QString& caption);

// The desktop: real boxes, real file dialogs, QDialog::exec, real timers. When a modal window
// closes, the window that was on top before gets the keyboard back.
class QtEnv : public Env {
 public:
  void ShowMessageBox(const MessageRecord& box) override;
  std::optional<QString> AskOpenFileName(const OpenFileRequest& request) override;
  std::optional<QString> AskSaveFileName(const SaveFileRequest& request) override;
  std::optional<int> AskChoice(const ChoiceRequest& request) override;
  std::optional<QString> AskFolderName(const QString& caption) override;
  void RunModal(Dialog& dialog) override;
  bool VirtualClock() const override { return false; }
};

// No window ever waits for a person: boxes are answered OK, the file dialog takes the next
// queued answer, and a modal dialog runs the installed loop (or ends at once as cancelled).
class RecordingEnv : public Env {
 public:
  void ShowMessageBox(const MessageRecord&) override {}
  std::optional<QString> AskOpenFileName(const OpenFileRequest& request) override;
  void RunModal(Dialog& dialog) override;
  bool VirtualClock() const override { return true; }

  // Answers for the file dialogs to come; std::nullopt stands for Cancel.
  std::vector<std::optional<QString>> fileAnswers;
  std::vector<OpenFileRequest> fileRequests;
  // Answers for the save-file dialogs to come, taken in order; none left stands for Cancel.
  std::vector<std::optional<QString>> saveAnswers;
  std::vector<SaveFileRequest> saveRequests;
  std::optional<QString> AskSaveFileName(const SaveFileRequest& request) override;
  // Answers for the folder pickers to come, taken in order; none left stands for Cancel.
  std::vector<std::optional<QString>> folderAnswers;
  std::optional<QString> AskFolderName(const QString& caption) override;
  // Called with each dialog while it runs modally; without one the dialog is cancelled.
  std::function<void(Dialog&)> modalLoop;
  // When set, programs are not really started: they are logged as started with this result,
  // and a fake start counts as a run that has already ended well.
  std::optional<bool> fakeStart;

  bool StartChild(const QByteArray& program, const QStringList& args, const QByteArray& errorFile,
                  qint64* pid, QString* error, const QStringList& environment = {}) override;
};

}  // namespace platform
