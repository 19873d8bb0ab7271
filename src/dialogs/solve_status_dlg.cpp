// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/solve_status_dlg.h"

#include "data/app_context.h"
#include "data/condition_line.h"
#include "dialogs/solve_status.h"
#include "res/dialog_ids.h"

// Fills seven text controls from the condition file when the dialog opens. OnInitDialog runs the
// base class first and then ShowStatus, which reads the record, has BuildSolveStatus word it and
// copies the texts to the members. UpdateData(false) comes last, because it is what sends the
// members through DoDataExchange to the controls.
CSolveStatusDlg::CSolveStatusDlg(AppContext& context)
    : platform::Dialog(context.env, res::kIddSolveStatus), m_context(context) {}

void CSolveStatusDlg::DoDataExchange(platform::DataExchange& dx) {
  platform::Dialog::DoDataExchange(dx);
  DDX_Text(dx, res::kIdcStatusArg, m_strArg);
  DDX_Text(dx, res::kIdcStatusGraph, m_strGraph);
  DDX_Text(dx, res::kIdcStatusMark, m_strMark);
  DDX_Text(dx, res::kIdcStatusNode, m_strNode);
  DDX_Text(dx, res::kIdcStatusPath, m_strPath);
  DDX_Text(dx, res::kIdcStatusProblem, m_strProblem);
  DDX_Text(dx, res::kIdcStatusWeight, m_strWeight);
}

bool CSolveStatusDlg::OnInitDialog() {
  platform::Dialog::OnInitDialog();
  ShowStatus();
  return true;
}

void CSolveStatusDlg::ShowStatus() {
  const AppState& app = m_context.app;
  // Set before the file is opened but not on screen until UpdateData: when the read throws, the
  // graph control stays empty although this member already has its name.
  m_strGraph = QString::fromStdString(app.m_strGraphFile);
  // A missing file throws: the dispatch reports it and the dialog shows the values it had.
  formats::TextFile file(data::kConditionFile, formats::TextFile::Mode::Read);
  const data::ConditionFields fields = data::ReadConditionFile(file);
  file.Close();
  const dialogs::SolveStatusTexts t = dialogs::BuildSolveStatus(app.m_strGraphFile, fields);
  m_strNode = t.node;
  m_strPath = t.path;
  m_strMark = t.mark;
  m_strWeight = t.weight;
  m_strProblem = t.problem;
  m_strArg = t.arg;
  UpdateData(false);
}
