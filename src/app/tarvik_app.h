// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: the start-up sequence, and the commands that open the dialogs, start
// a new document and open a file. It works in the application context it is given, which holds
// the shared state.
#pragma once

#include <QSize>
#include <QString>
#include <memory>

#include "data/app_context.h"
#include "platform/framework/window.h"

class CMainFrame;
class CTarvikDoc;

class CTarvikApp : public platform::Application {
 public:
  explicit CTarvikApp(AppContext& context);
  ~CTarvikApp() override;

  struct Options {
    QString fileName;  // opened as the document's file; empty for none
    // Script mode has no real screen: the frame then gets this size instead of the screen's.
    QSize screenSize;
  };
  // Start-up; false when the program must end (the document's file cannot be opened, the
  // frame cannot be created).
  bool InitInstance(const Options& options);

  CMainFrame* MainFrame() const { return m_pFrame.get(); }
  CTarvikDoc* Document() const { return m_pDoc.get(); }
  AppContext& Context() const { return m_context; }

  void OnAppAbout();
  void OnTargetSearch();
  void OnSearchSetup();
  void OnNodeInfoDialog();
  void OnSolveStatus();
  void OnFileNew();
  void OnFileOpen();
  void OnAppExit();

 private:
  bool OpenDocumentFile(const QString& path);
  AppContext& m_context;
  std::unique_ptr<CTarvikDoc> m_pDoc;
  std::unique_ptr<CMainFrame> m_pFrame;
};
