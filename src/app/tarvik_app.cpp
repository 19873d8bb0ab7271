// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tarvik_app.h"

#include "app/main_frame.h"
#include "app/tarvik_doc.h"
#include "dialogs/about_dlg.h"
#include "dialogs/main_title.h"
#include "dialogs/node_info_dlg.h"
#include "dialogs/search_setup_dlg.h"
#include "dialogs/solve_status_dlg.h"
#include "dialogs/target_search_dlg.h"
#include "platform/framework/env.h"
#include "platform/framework/message_box.h"
#include "platform/os/files.h"
#include "platform/os/profile.h"
#include "res/resource_ids.h"
#include "view/tarvik_view.h"

namespace {

constexpr int kShowMaximized = 3;
// The document template's filter fields are empty: the open dialog offers all files only.
constexpr const char* kAllFilesFilter = "All Files (*.*)|*.*||";

template <class D, class... Context>
void RunDialog(Context&... context) {
  D dialog(context...);
  dialog.DoModal();
}

}  // namespace

CTarvikApp::CTarvikApp(AppContext& context) : m_context(context) {
  m_context.env.SetApplication(this);
  static const Entry<CTarvikApp> kCommands[] = {
      {res::kCmdAppAbout, &CTarvikApp::OnAppAbout},
      {res::kCmdTargetSearch, &CTarvikApp::OnTargetSearch},
      {res::kCmdSearchSetup, &CTarvikApp::OnSearchSetup},
      {res::kCmdNodeInfoDialog, &CTarvikApp::OnNodeInfoDialog},
      {res::kCmdSolveStatus, &CTarvikApp::OnSolveStatus},
      {res::kCmdFileNew, &CTarvikApp::OnFileNew},
      {res::kCmdFileOpen, &CTarvikApp::OnFileOpen},
      {res::kCmdAppExit, &CTarvikApp::OnAppExit},
  };
  AddCommands<CTarvikApp>(this, kCommands);
}

CTarvikApp::~CTarvikApp() {
  m_pMainWnd = nullptr;
  m_pFrame.reset();
  if (m_context.env.GetApplication() == this) m_context.env.SetApplication(nullptr);
}

bool CTarvikApp::InitInstance(const Options& options) {
  // The registry key and the recent-file list (4 entries) live in the profile, which is
  // read when needed; there is nothing to load up front.
  m_pDoc = std::make_unique<CTarvikDoc>();
  m_pFrame = std::make_unique<CMainFrame>(m_context.env);
  if (!m_pFrame->OnCreate(m_context, m_pDoc.get(), this)) {
    m_pFrame.reset();
    return false;
  }
  m_pMainWnd = m_pFrame.get();
  if (options.fileName.isEmpty()) {
    m_pDoc->OnNewDocument();
  } else if (!OpenDocumentFile(options.fileName)) {
    m_pMainWnd = nullptr;
    m_pFrame.reset();
    return false;
  }
  // Whatever show mode the program was started with, the window comes up maximised.
  m_nCmdShow = kShowMaximized;
  m_pMainWnd->SetWindowText(dialogs::kMainTitle);
  m_pFrame->ShowMaximizedOnScreen(options.screenSize);
  m_pFrame->View()->ServePendingPaint();
  m_context.app.m_nResolution = 0;
  m_context.app.m_bNeedsPlacement = 0;
  return true;
}

bool CTarvikApp::OpenDocumentFile(const QString& path) {
  if (m_pDoc->OnOpenDocument(path)) {
    platform::AddToRecentFileList(platform::AbsoluteFilePath(path));
    return true;
  }
  platform::ReportFileException(m_context.env, path.toStdString());
  return false;
}

void CTarvikApp::OnAppAbout() { RunDialog<CAboutDlg>(m_context.env); }
void CTarvikApp::OnTargetSearch() { RunDialog<CTargetSearchDlg>(m_context); }
void CTarvikApp::OnSearchSetup() { RunDialog<CSearchSetupDlg>(m_context); }
void CTarvikApp::OnNodeInfoDialog() { RunDialog<CNodeInfoDlg>(m_context); }
void CTarvikApp::OnSolveStatus() { RunDialog<CSolveStatusDlg>(m_context); }

void CTarvikApp::OnFileNew() {
  if (!m_pDoc->OnNewDocument()) return;
  m_pFrame->View()->OnInitialUpdate();
}

void CTarvikApp::OnFileOpen() {
  const std::optional<QString> picked = m_context.env.AskOpenFileName({kAllFilesFilter, QString()});
  if (!picked) return;
  // The open dialog does not keep the current directory: the data files are then read and
  // written in the chosen file's folder.
  const QString path = platform::AbsoluteFilePath(*picked);
  platform::EnterFolderOf(path);
  OpenDocumentFile(path);
}

void CTarvikApp::OnAppExit() {
  if (m_pFrame) m_pFrame->CloseWindow();
}
