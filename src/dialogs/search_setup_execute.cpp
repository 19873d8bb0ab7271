// SPDX-License-Identifier: GPL-3.0-or-later
// Execute of the search setup dialog: the problem goes into condition.dat and the application
// state, and the solver is started. The steps run in a fixed order because a failure leaves
// behind exactly what the steps before it changed.
#include "data/app_context.h"
#include "data/condition_line.h"
#include "data/data_file_scan.h"
#include "data/solver_commands.h"
#include "dialogs/main_title.h"
#include "dialogs/problem_codes.h"
#include "dialogs/program_start.h"
#include "dialogs/search_setup_dlg.h"
#include "formats/fixed_columns.h"
#include "platform/framework/file_writing.h"
#include "platform/framework/message_box.h"
#include "platform/framework/process.h"
#include "platform/framework/translation.h"
#include "platform/os/byte_names.h"

namespace {

// A file that cannot be read throws: the dispatch reports it and the dialog stays open.
data::DataFileScan ScanGraphFile(const std::string& graphFile) {
  formats::TextFile file(graphFile, formats::TextFile::Mode::Read);
  const data::DataFileScan scan = data::ScanDataFile(file);
  file.Close();
  return scan;
}

// The box's text is fixed; the pane says which file and why.
void ReportConditionFailure(platform::Env& env,
                            const std::optional<formats::WriteFailure>& failure) {
  if (failure)
    env.ShowInMessagePane(
        platform::Tr("%1 に書き込めません: %2")
            .arg(QString(data::kConditionFile), platform::WriteFailureWords(*failure)));
  platform::MessageBox(env, "File Not Open", "File Errer");
}

}  // namespace

void CSearchSetupDlg::OnExecute() {
  UpdateData(false);
  UpdateData(true);
  AppState& app = m_context.app;
  if (app.m_bNeedsPlacement == 1) app.m_bNeedsPlacement = 0;

  std::string graphFile;
  data::ProgramCall call;
  std::string nodeCountText;
  std::string linkCountText;
  const bool dataFile = m_nSource == 1;
  if (!dataFile) {
    graphFile = formats::kGraphFile;
    call = data::GeneratedNetworkSolverCall();
    m_strCommand = QString::fromStdString(data::CommandText(call));
  } else {
    if (m_strDataFile.isEmpty()) {
      platform::MessageBox(m_context.env, "使用するファイルを指定して下さい", "エラー",
                           platform::MsgIcon::Warning);
      return;
    }
    graphFile = platform::BytesOfName(m_strDataFile).toStdString();  // the file's own bytes
    // The name is one argument, blanks and all.
    call = data::GraphFileSolverCall(graphFile);
    m_strCommand = QString::fromStdString(data::CommandText(call));
    const data::DataFileScan scan = ScanGraphFile(graphFile);
    app.m_nNodeCount = scan.largestNode;
    app.m_nLinkCount = scan.lineCount;
    nodeCountText = std::to_string(scan.largestNode);
    linkCountText = std::to_string(scan.lineCount);
    m_nRange = scan.RangeIndex();
  }
  app.m_strGraphFile = graphFile;
  if (!dataFile) {
    nodeCountText = m_strNodeCount.toStdString();
    linkCountText = m_strLinkCount.toStdString();
  }
  const std::string paddedNodes = data::PadCount(nodeCountText);
  const std::string paddedLinks = data::PadCount(linkCountText);
  const std::string line =
      data::FormatConditionLine(nodeCountText, linkCountText, dialogs::OperatorCode(m_nOperator),
                                dialogs::RangeCode(m_nRange), dialogs::ObjectiveCode(m_nObjective));
  m_nCondNodeCount = formats::AtoI(paddedNodes);
  m_nCondLinkCount = formats::AtoI(paddedLinks);
  if (!dataFile) {
    app.m_nNodeCount = m_nCondNodeCount;
    app.m_nLinkCount = m_nCondLinkCount;
  }
  app.m_bTargetMode = 0;
  app.m_bNoSolution = 0;

  if (std::optional<formats::WriteFailure> failure;
      !data::WriteConditionFile(data::kConditionFile, line, &failure)) {
    ReportConditionFailure(m_context.env, failure);
    return;
  }
  // Whether the solver could be started or not, the problem now stands and the dialog closes.
  call.arguments.insert(call.arguments.end(), m_context.solverOptions.begin(),
                        m_context.solverOptions.end());
  dialogs::StartCall(m_context.env, call);
  dialogs::SetMainTitle(m_context.env, dialogs::kMainTitle);
  app.m_bNeedsPlacement = 1;
  OnOK();
}
