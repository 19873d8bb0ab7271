#include "app/main_frame.h"

#include <QCloseEvent>
#include <QMenuBar>

#include "app/tarvik_doc.h"
#include "platform/icons.h"
#include "platform/menu_builder.h"
#include "platform/process.h"
#include "platform/status_bar.h"
#include "platform/strings.h"
#include "res/resources.h"
#include "view/tarvik_view.h"

CMainFrame::CMainFrame() {
  static const Entry<CMainFrame> kCommands[] = {
      {res::kCmdViewStatusBar, &CMainFrame::OnViewStatusBar, &CMainFrame::OnUpdateViewStatusBar},
  };
  AddCommands<CMainFrame>(this, kCommands);
  setWindowIcon(platform::LoadIcon(res::kIdrMainFrame));
  // The document string's first field titles the frame until start-up gives it its own.
  setWindowTitle(platform::LoadString(res::kIdrMainFrame).section('\n', 0, 0));
}

CMainFrame::~CMainFrame() { platform::SetMessagePaneSink({}); }

bool CMainFrame::OnCreate(CTarvikDoc* doc, platform::CommandTarget* app) {
  m_wndStatusBar = new platform::StatusBar(this);
  if (!m_wndStatusBar->SetIndicators(res::StatusIndicators())) return false;
  setStatusBar(m_wndStatusBar);

  m_pView = new CTarvikView(this);
  setCentralWidget(m_pView);
  m_route.SetTargets({m_pView, doc, this, app});

  platform::MenuHooks hooks;
  hooks.onCommand = [this](int id) { SendCommand(id); };
  hooks.onPrompt = [this](const QString& prompt) { ShowPrompt(prompt); };
  hooks.onIdle = [this] { ShowIdle(); };
  hooks.route = &m_route;
  m_actions = platform::BuildMenuBar(menuBar(), res::MainMenu(), hooks);
  platform::InstallAccelerators(this, res::MainAccelerators(), [this](int id) { SendCommand(id); });
  platform::SetMessagePaneSink([this](const QString& text) { m_wndStatusBar->SetMessageText(text); });
  return true;
}

bool CMainFrame::SendCommand(int id) { return m_route.Route(id); }

platform::CommandUI CMainFrame::UpdateCommand(int id) const { return m_route.Update(id); }

QString CMainFrame::MessagePaneText() const {
  return m_wndStatusBar ? m_wndStatusBar->MessageText() : QString();
}

void CMainFrame::ShowPrompt(const QString& prompt) {
  if (m_wndStatusBar) m_wndStatusBar->SetMessageText(prompt);
}

void CMainFrame::ShowIdle() {
  if (m_wndStatusBar) m_wndStatusBar->SetIdle();
}

void CMainFrame::OnViewStatusBar() {
  if (m_wndStatusBar) m_wndStatusBar->setVisible(m_wndStatusBar->isHidden());
}

void CMainFrame::OnUpdateViewStatusBar(platform::CommandUI& ui) {
  ui.SetCheck(m_wndStatusBar && !m_wndStatusBar->isHidden());
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  m_bCloseRequested = true;
  QMainWindow::closeEvent(event);
}
