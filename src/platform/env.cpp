/*
 * Puts message boxes, file choosers, modal dialogs and child processes behind one interface, so
 * the same calling code can run on the desktop or against prepared answers. Env::Current() gives
 * the environment last set by Install(), or a shared desktop one when none is set. QtEnv blocks in
 * real Qt dialogs, while RecordingEnv logs each file request and takes its answer from a queue
 * filled beforehand. Children are started by the base class in both, except where a RecordingEnv
 * has a fake result set.
 */
#include "platform/env.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "platform/child_process.h"
#include "platform/dialog.h"
#include "platform/file_filter.h"
#include "platform/translation.h"

namespace platform {
namespace {

// Not owned: Install() only swaps the pointer, so an installed environment must outlive its time
// here.
Env* g_installed = nullptr;

// The modal widget comes first, so that a box opened from inside a modal dialog is parented to
// that dialog and not to a window it blocks. Null when no window of the program is active, which
// leaves the new dialog without a parent.
QWidget* TopWindow() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

QMessageBox::Icon ToQt(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Exclamation:
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

const char* MsgIconName(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Exclamation: return "exclamation";
    case MsgIcon::Warning: return "warning";
    case MsgIcon::Information: return "information";
    case MsgIcon::Error: return "error";
    case MsgIcon::None: break;
  }
  return "none";
}

Env::~Env() = default;

Env& Env::Current() {
  static QtEnv desktop;
  return g_installed ? *g_installed : desktop;
}

// Returning the previous pointer lets installs nest: after A, installing B returns A, and
// Install(A) puts it back. Null goes back to the desktop environment.
Env* Env::Install(Env* env) {
  Env* previous = g_installed;
  g_installed = env;
  return previous;
}

void Env::ClearLogs() {
  messages_.clear();
  launches_.clear();
}

// The arguments are passed as file name bytes, the encoding in which the child would open them.
// Only one output is written: `pid` on success, `error` on failure.
bool Env::StartChild(const QByteArray& program, const QStringList& args,
                     const QByteArray& errorFile, qint64* pid, QString* error) {
  std::vector<std::string> argv;
  for (const QString& a : args) argv.push_back(QFile::encodeName(a).toStdString());
  std::string reason;
  const std::optional<pid_t> child = SpawnChild(program.toStdString(), argv, errorFile.toStdString(), &reason);
  if (!child) {
    *error = QString::fromLocal8Bit(reason.c_str());
    return false;
  }
  *pid = *child;
  return true;
}

void QtEnv::ShowMessageBox(const MessageRecord& box) {
  QMessageBox mb(ToQt(box.icon), box.caption, box.text, QMessageBox::Ok, TopWindow());
  mb.exec();
}

std::optional<QString> QtEnv::AskOpenFileName(const OpenFileRequest& request) {
  QFileDialog dialog(TopWindow());
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // The open dialog lets a person type a name that does not exist yet.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(QtNameFilters(request.filter));
  QString suffix = request.defaultExt;
  // Both ".dat" and "dat" end up as the suffix "dat".
  if (suffix.startsWith('.')) suffix.remove(0, 1);
  dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

std::optional<QString> QtEnv::AskSaveFileName(const SaveFileRequest& request) {
  // The request's caption and filter are shown in the chosen language.
  QFileDialog dialog(TopWindow(), Tr(request.caption));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(Tr(request.filter));
  dialog.selectFile(request.suggestedName);
  // A name typed without an extension gets that of the suggested name; with "net.tar.gz" this is
  // "gz", the part after the last dot.
  const QString suffix = QFileInfo(request.suggestedName).suffix();
  dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

void QtEnv::RunModal(Dialog& dialog) { dialog.Widget()->exec(); }

std::optional<QString> RecordingEnv::AskOpenFileName(const OpenFileRequest& request) {
  fileRequests.push_back(request);
  if (fileAnswers.empty()) return std::nullopt;
  // The answer is copied out before the erase destroys it. A queued nullopt plays a cancelled
  // dialog, and so does an empty queue: with "a.dat" and nullopt queued, the calls give "a.dat",
  // then nullopt from then on.
  const bool picked = fileAnswers.front().has_value();
  const QString path = picked ? *fileAnswers.front() : QString();
  fileAnswers.erase(fileAnswers.begin());
  if (!picked) return std::nullopt;
  return path;
}

std::optional<QString> RecordingEnv::AskSaveFileName(const SaveFileRequest& request) {
  saveRequests.push_back(request);
  if (saveAnswers.empty()) return std::nullopt;
  const std::optional<QString> answer = saveAnswers.front();
  saveAnswers.erase(saveAnswers.begin());
  return answer;
}

void RecordingEnv::RunModal(Dialog& dialog) {
  if (modalLoop) modalLoop(dialog);
  // A dialog that `modalLoop` left open, or that had no loop to drive it, is ended here so that
  // the caller gets control back with the dialog closed.
  if (dialog.IsRunning()) dialog.EndDialog(2);
}

bool RecordingEnv::StartChild(const QByteArray& program, const QStringList& args,
                              const QByteArray& errorFile, qint64* pid, QString* error) {
  if (!fakeStart) return Env::StartChild(program, args, errorFile, pid, error);
  if (!*fakeStart) *error = "not started (test)";
  return *fakeStart;
}

}  // namespace platform
