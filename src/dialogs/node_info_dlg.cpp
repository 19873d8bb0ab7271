// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/node_info_dlg.h"

#include "data/app_context.h"
#include "data/condition_line.h"
#include "data/graph_file.h"
#include "data/route_file.h"
#include "dialogs/node_links.h"
#include "res/dialog_ids.h"

using formats::TextFile;

// The context is kept by reference and must outlive the dialog.
CNodeInfoDlg::CNodeInfoDlg(AppContext& context)
    : platform::Dialog(context.env, res::kIddNodeInfo), m_context(context) {
  OnClicked(res::kIdcGraphFileView, [this] { OnGraphFile(); });
  OnClicked(res::kIdcRouteFileView, [this] { OnRouteFile(); });
}

void CNodeInfoDlg::DoDataExchange(platform::DataExchange& dx) {
  platform::Dialog::DoDataExchange(dx);
  DDX_Text(dx, res::kIdcLinkList, m_strLinkList);
  // The member is the index within the radio group that starts at this button: 0 graph file, 1
  // route file, -1 none.
  DDX_Radio(dx, res::kIdcGraphFileView, m_nListSource);
}

// The base class goes first, so the controls are set up before the listing fills them.
bool CNodeInfoDlg::OnInitDialog() {
  platform::Dialog::OnInitDialog();
  m_nListSource = 0;
  ListGraphFile();
  return true;
}

void CNodeInfoDlg::OnGraphFile() { ListGraphFile(); }

// A file that cannot be opened throws out of either listing: the dispatch reports it and the
// list keeps the text it had.
void CNodeInfoDlg::ListGraphFile() {
  m_nListSource = 0;
  const AppState& app = m_context.app;
  const int n = app.m_nNodeCount;
  // Cleared before any file is opened: when opening fails, the table is already empty although the
  // list still shows its old text.
  dialogs::ResetNodeLinks(m_context.g_nodeLinks, n);
  data::ConditionFields condition;
  {
    // The inner scope closes condition.dat before the graph file is opened.
    TextFile file(data::kConditionFile, TextFile::Mode::Read);
    condition = data::ReadConditionFile(file);
  }
  std::vector<data::GraphLink> links;
  {
    TextFile file(app.m_strGraphFile, TextFile::Mode::Read);
    links = data::ReadGraphLinks(file);
  }
  for (const data::GraphLink& link : links)
    dialogs::AddGraphLink(m_context.g_nodeLinks, link, condition.operatorCode,
                          condition.objectiveCode);
  m_strLinkList = QString::fromStdString(
      dialogs::LinkListText(m_context.g_nodeLinks, n, dialogs::ListingStyle::GraphFile));
  // Copies the text and the radio choice to the controls. An exception above skips this, so
  // neither changes on screen.
  UpdateData(false);
}

void CNodeInfoDlg::OnRouteFile() {
  m_nListSource = 1;
  const AppState& app = m_context.app;
  const int n = app.m_nNodeCount;
  dialogs::ResetNodeLinks(m_context.g_nodeLinks, n);
  // Both flags are read at the click, so the view follows the latest search. With the no-solution
  // flag set, the first line of the chosen file is passed over.
  const char* source = app.m_bTargetMode == 1 ? data::kPathFile : data::kRouteFile;
  std::vector<data::RouteLine> lines;
  {
    TextFile file(source, TextFile::Mode::Read);
    lines = data::ReadRouteLines(file, app.m_bNoSolution == 1);
  }
  for (const data::RouteLine& line : lines) dialogs::AddRouteLine(m_context.g_nodeLinks, line);
  m_strLinkList = QString::fromStdString(
      dialogs::LinkListText(m_context.g_nodeLinks, n, dialogs::ListingStyle::RouteFile));
  UpdateData(false);
}
