// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/env.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSpacerItem>
#include <memory>

#include "platform/framework/dialog.h"
#include "platform/framework/file_filter.h"
#include "platform/framework/translation.h"
#include "platform/framework/window.h"
#include "platform/framework/window_placement.h"
#include "platform/os/byte_names.h"
#include "platform/os/child_process.h"
#include "platform/os/files.h"

namespace platform {
namespace {

QWidget* TopWindow() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

// Without a window manager nobody gives the keyboard back when a modal window closes: keys
// would go nowhere until a click. The window that was on top before gets it back.
class FocusReturn {
 public:
  explicit FocusReturn(const Env& env) : window_(TopWindow()) {
    if (window_) return;
    if (Window* main = env.MainWindow()) window_ = main->Widget();
  }
  ~FocusReturn() {
    if (window_ && window_->isVisible()) window_->activateWindow();
  }
  FocusReturn(const FocusReturn&) = delete;
  FocusReturn& operator=(const FocusReturn&) = delete;

 private:
  QPointer<QWidget> window_;
};

// A dialog is centred on the window it is opened over, as Qt centres a message box on its
// parent: without a window manager a window nobody places opens at (0, 0), over the menu bar.
void CentreOnTopWindow(QWidget& dialog, const Env& env) {
  QWidget* over = TopWindow();
  if (!over)
    if (Window* main = env.MainWindow()) over = main->Widget();
  if (!over || over == &dialog || !over->isVisible()) return;
  const QScreen* screen = over->screen();
  dialog.move(CentredOn(over->frameGeometry(), dialog.frameGeometry().size(),
                        screen ? screen->availableGeometry() : QRect()));
}

// A window manager titles a box with its caption: the box is made wide enough for the caption
// and for what the manager puts beside it (icon and buttons).
constexpr int kTitleBarAllowance = 150;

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

Env::Env() : startFolder_(QByteArray::fromStdString(CurrentDirectoryBytes())) {}

Env::~Env() = default;

Window* Env::MainWindow() const { return application_ ? application_->m_pMainWnd : nullptr; }

void Env::ClearLogs() {
  messages_.clear();
  launches_.clear();
}

bool Env::StartChild(const QByteArray& program, const QStringList& args,
                     const QByteArray& errorFile, qint64* pid, QString* error,
                     const QStringList& environment) {
  std::vector<std::string> argv;
  for (const QString& a : args) argv.push_back(BytesOfName(a).toStdString());
  std::vector<std::string> added;
  for (const QString& e : environment) added.push_back(QFile::encodeName(e).toStdString());
  std::string reason;
  const std::optional<pid_t> child =
      SpawnChild(program.toStdString(), argv, errorFile.toStdString(), &reason, added);
  if (!child) {
    *error = QString::fromLocal8Bit(reason.c_str());
    return false;
  }
  *pid = *child;
  return true;
}

int CaptionWidth(const QString& caption) {
  QFont title = QApplication::font();
  title.setBold(true);
  return QFontMetrics(title).horizontalAdvance(caption) + kTitleBarAllowance;
}

std::unique_ptr<QMessageBox> BuildMessageBox(const MessageRecord& box, QWidget* parent) {
  auto mb =
      std::make_unique<QMessageBox>(ToQt(box.icon), box.caption, box.text, QMessageBox::Ok, parent);
  // The box sets its own fixed size from its layout, so the width goes into the layout.
  if (auto* grid = qobject_cast<QGridLayout*>(mb->layout()))
    grid->addItem(
        new QSpacerItem(CaptionWidth(box.caption), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
        grid->rowCount(), 0, 1, grid->columnCount());
  return mb;
}

void QtEnv::ShowMessageBox(const MessageRecord& box) {
  FocusReturn focus(*this);
  BuildMessageBox(box, TopWindow())->exec();
}

std::optional<QString> QtEnv::AskOpenFileName(const OpenFileRequest& request) {
  FocusReturn focus(*this);
  QFileDialog dialog(TopWindow());
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // The open dialog lets a person type a name that does not exist yet.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(QtNameFilters(request.filter));
  QString suffix = request.defaultExt;
  if (suffix.startsWith('.')) suffix.remove(0, 1);
  dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

std::optional<QString> QtEnv::AskSaveFileName(const SaveFileRequest& request) {
  FocusReturn focus(*this);
  // The request's caption and filter are shown in the chosen language.
  QFileDialog dialog(TopWindow(), Tr(request.caption));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(Tr(request.filter));
  dialog.selectFile(request.suggestedName);
  const QString suffix = QFileInfo(request.suggestedName).suffix();
  dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

std::optional<int> QtEnv::AskChoice(const ChoiceRequest& request) {
  FocusReturn focus(*this);
  QStringList items;
  for (const QString& item : request.items) items << Tr(item);
  bool ok = false;
  const QString chosen = QInputDialog::getItem(TopWindow(), Tr(request.caption), Tr(request.label),
                                               items, request.current, false, &ok);
  if (!ok) return std::nullopt;
  return static_cast<int>(items.indexOf(chosen));
}

void QtEnv::RunModal(Dialog& dialog) {
  FocusReturn focus(*this);
  CentreOnTopWindow(*dialog.Widget(), *this);
  dialog.Widget()->exec();
}

std::optional<QString> RecordingEnv::AskOpenFileName(const OpenFileRequest& request) {
  fileRequests.push_back(request);
  if (fileAnswers.empty()) return std::nullopt;
  const bool picked = fileAnswers.front().has_value();
  const QString path = picked ? *fileAnswers.front() : QString();
  fileAnswers.erase(fileAnswers.begin());
  if (!picked) return std::nullopt;
  return path;
}

std::optional<QString> QtEnv::AskFolderName(const QString& caption) {
  FocusReturn focus(*this);
  const QString folder = QFileDialog::getExistingDirectory(TopWindow(), Tr(caption));
  if (folder.isEmpty()) return std::nullopt;
  return folder;
}

std::optional<QString> RecordingEnv::AskFolderName(const QString&) {
  if (folderAnswers.empty()) return std::nullopt;
  const std::optional<QString> answer = folderAnswers.front();
  folderAnswers.erase(folderAnswers.begin());
  return answer;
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
  if (dialog.IsRunning()) dialog.EndDialog(2);
}

bool RecordingEnv::StartChild(const QByteArray& program, const QStringList& args,
                              const QByteArray& errorFile, qint64* pid, QString* error,
                              const QStringList& environment) {
  if (!fakeStart) return Env::StartChild(program, args, errorFile, pid, error, environment);
  if (!*fakeStart) *error = "not started (test)";
  return *fakeStart;
}

}  // namespace platform
