// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/search_setup_dlg.h"

#include "data/app_context.h"
#include "platform/framework/env.h"
#include "platform/os/files.h"
#include "res/dialog_ids.h"

namespace {

constexpr const char* kDataFileFilter = "Data Files (*.dat)|*.dat|All Files (*.*)|*.*||";
constexpr const char* kDataFileDefaultExt = ".mdb";

}  // namespace

CSearchSetupDlg::CSearchSetupDlg(AppContext& context)
    : platform::Dialog(context.env, res::kIddSearchSetup), m_context(context) {
  OnClicked(res::kIdcSetupExecute, [this] { OnExecute(); });
  OnClicked(res::kIdcLoadDataFile, [this] { OnLoadDataFile(); });
  OnHScroll([this](int) { OnSliderEcho(); });
  OnClicked(res::kIdcSourceGenerated, [this] { OnSourceGenerated(); });
  OnClicked(res::kIdcSourceDataFile, [this] { OnSourceDataFile(); });
  for (const dialogs::ProblemRadio& r : dialogs::ProblemRadios())
    OnClicked(r.id, [this, id = r.id] { OnProblemRadio(id); });
}

void CSearchSetupDlg::DoDataExchange(platform::DataExchange& dx) {
  platform::Dialog::DoDataExchange(dx);
  DDX_Control(dx, res::kIdcLinkSlider, m_sliderLinks);
  DDX_Control(dx, res::kIdcLinkCountEdit, m_editLinks);
  DDX_Control(dx, res::kIdcNodeCountEdit, m_editNodes);
  DDX_Control(dx, res::kIdcNodeSlider, m_sliderNodes);
  DDX_Text(dx, res::kIdcFileEdit, m_strFileEdit);
  DDX_Radio(dx, res::kIdcSourceGenerated, m_nSource);
  DDX_Radio(dx, res::kIdcOperatorPlus, m_nOperator);
  DDX_Radio(dx, res::kIdcObjectiveMax, m_nObjective);
  DDX_Radio(dx, res::kIdcRangeZeroOne, m_nRange);
}

bool CSearchSetupDlg::OnInitDialog() {
  platform::Dialog::OnInitDialog();
  m_nSource = 0;
  m_nOperator = 0;
  m_nRange = 0;
  m_nObjective = 1;
  m_sliderNodes.SetRangeMin(3, false);
  m_sliderNodes.SetRangeMax(50, false);
  m_sliderNodes.SetPageSize(10);
  m_sliderNodes.SetPos(10);
  m_editNodes.SetWindowText("10");
  m_sliderLinks.SetRangeMin(3, false);
  m_sliderLinks.SetRangeMax(100, false);
  m_sliderLinks.SetPageSize(15);
  m_sliderLinks.SetPos(15);
  m_editLinks.SetWindowText("15");
  m_strNodeCount = "10";
  m_strLinkCount = "15";
  GetDlgItem(res::kIdcLoadDataFile).EnableWindow(false);
  GetDlgItem(res::kIdcFileEdit).EnableWindow(false);
  UpdateData(false);
  return false;
}

// Whichever slider moved, both boxes follow their sliders; typing into a box is never read.
void CSearchSetupDlg::OnSliderEcho() {
  m_strNodeCount = QString::asprintf("%d", m_sliderNodes.GetPos());
  m_editNodes.SetWindowText(m_strNodeCount);
  m_strLinkCount = QString::asprintf("%d", m_sliderLinks.GetPos());
  m_editLinks.SetWindowText(m_strLinkCount);
}

void CSearchSetupDlg::EnableSourceControls(bool generated) {
  GetDlgItem(res::kIdcLoadDataFile).EnableWindow(!generated);
  GetDlgItem(res::kIdcFileEdit).EnableWindow(!generated);
  for (int id :
       {res::kIdcNodeSlider, res::kIdcLinkSlider, res::kIdcNodeCountEdit, res::kIdcLinkCountEdit,
        res::kIdcRangeZeroOne, res::kIdcRangeOneInf, res::kIdcRangeZeroInf})
    GetDlgItem(id).EnableWindow(generated);
}

// Changing the source moves the range; the rule judges the new combination, so Execute is
// never left enabled for a forbidden problem or disabled for an allowed one.
void CSearchSetupDlg::JudgeCombination() {
  GetDlgItem(res::kIdcSetupExecute).EnableWindow(!dialogs::RangeViewDisables(Choice()));
}

void CSearchSetupDlg::OnSourceGenerated() {
  EnableSourceControls(true);
  m_nRange = 0;
  m_nSource = 0;
  UpdateData(false);
  JudgeCombination();
}

// For a data file the range is derived from the file's values at Execute; until then the
// disabled range group shows "０ ～ 無限大".
void CSearchSetupDlg::OnSourceDataFile() {
  EnableSourceControls(false);
  m_nRange = 2;
  m_nSource = 1;
  UpdateData(false);
  JudgeCombination();
}

void CSearchSetupDlg::OnProblemRadio(int id) {
  const std::optional<dialogs::ProblemRadio> radio = dialogs::FindProblemRadio(id);
  if (!radio) return;
  platform::Control execute = GetDlgItem(res::kIdcSetupExecute);
  execute.EnableWindow(true);
  const dialogs::ProblemChoice choice = dialogs::StoreIndex(*radio, Choice());
  m_nOperator = choice.op;
  m_nRange = choice.rng;
  m_nObjective = choice.obj;
  if (dialogs::DisablesExecute(id, choice)) execute.EnableWindow(false);
}

// The picked file's folder becomes the current directory, so its bare name serves every later
// step, which all work in the current directory. Cancelling keeps the earlier pick.
void CSearchSetupDlg::OnLoadDataFile() {
  const std::optional<QString> picked =
      m_context.env.AskOpenFileName({kDataFileFilter, kDataFileDefaultExt});
  if (picked) {
    if (const std::optional<QString> name = platform::EnterFolderOf(*picked)) m_strDataFile = *name;
  }
  m_strFileEdit = m_strDataFile;
  m_nSource = 1;
  UpdateData(false);
}
