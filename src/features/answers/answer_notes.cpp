// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/answers/answer_notes.h"

#include "data/app_context.h"
#include "data/condition_line.h"
#include "data/route_file.h"
#include "features/answers/solver_answer.h"
#include "formats/text_file.h"
#include "platform/framework/env.h"
#include "platform/framework/process.h"
#include "platform/framework/translation.h"
#include "platform/os/files.h"
#include "res/program_settings.h"

namespace features {

namespace {

// The solver's latest run may have failed, been ended or still be going: the file it was to
// write then holds an earlier answer, which is read all the same but not passed off as new.
// Shows the note and returns it; empty when there is none.
QString NoteEarlierAnswer(platform::Env& env, const char* file, const char* solver) {
  const QString trouble = platform::LatestRunTrouble(env, solver);
  if (trouble.isEmpty()) return {};
  const QString note = platform::Tr("%1 は最後の実行の結果ではありません (%2)").arg(file, trouble);
  env.ShowInMessagePane(note);
  return note;
}

// A file last written before the run started is an earlier run's.
AnswerFile AnswerOfRun(const std::string& file, qint64 startedAtNs) {
  const std::optional<qint64> written = platform::ModifiedNs(file);
  if (!written || *written < startedAtNs) return AnswerFile::NotWritten;
  return platform::FileSize(file).value_or(0) == 0 ? AnswerFile::Empty : AnswerFile::Written;
}

}  // namespace

AnswerNotes::AnswerNotes(AppContext& context) : context_(context) {
  subscription_ = platform::SubscribeProgramEnded(
      context_.env, [this](const platform::LaunchRecord& launch) { OnProgramEnded(launch); });
}

AnswerNotes::~AnswerNotes() { platform::UnsubscribeProgramEnded(context_.env, subscription_); }

void AnswerNotes::Placing() {
  placingNote_ = NoteEarlierAnswer(context_.env, data::kRouteFile, res::kQosProgram.name);
}

void AnswerNotes::GraphRead(int skippedLines, int unplacedNodes) {
  // The tables hold nodes up to 99 and 100 lines: what a larger graph file holds beyond them
  // is skipped, and the pane says how much, after the placement's earlier note if there is one.
  if (skippedLines <= 0 && unplacedNodes <= 0) return;
  const QString cut =
      platform::Tr(
          "%1 は表に入りきらないため一部を表示しません: 読み飛ばした行 %2、配置しないノード %3 個 (表はノード 99 まで、100 行まで)")
          .arg(QString::fromStdString(context_.app.m_strGraphFile))
          .arg(skippedLines)
          .arg(unplacedNodes);
  context_.env.ShowInMessagePane(placingNote_.isEmpty() ? cut : placingNote_ + "  " + cut);
}

void AnswerNotes::Sent() {
  if (context_.app.m_bTargetMode == 1)
    NoteEarlierAnswer(context_.env, data::kPathFile, res::kSearchProgram.name);
  else
    NoteEarlierAnswer(context_.env, data::kRouteFile, res::kQosProgram.name);
}

void AnswerNotes::OnProgramEnded(const platform::LaunchRecord& launch) {
  const bool qos = launch.program == QLatin1String(res::kQosProgram.name);
  const bool search = launch.program == QLatin1String(res::kSearchProgram.name);
  if ((!qos && !search) || !launch.started || launch.signal != 0 || launch.endedByLater) return;
  // The files of the run are in the folder it was started in, wherever the program is now.
  const std::string folder = launch.cwdBytes.toStdString() + '/';
  const std::string answer = folder + (search ? data::kPathFile : data::kRouteFile);
  SolverRun run;
  run.search = search;
  run.target = launch.args.value(0);
  run.exitCode = launch.exitCode;
  run.errorOutput = launch.errorOutput;
  run.answer = AnswerOfRun(answer, launch.startedAtNs);
  if (run.answer == AnswerFile::Written) {
    formats::TextFile file;
    if (file.Open(answer, formats::TextFile::Mode::Read)) {
      if (qos) run.verdict = data::ReadVerdict(file);
      file.Close();
      if (file.Open(answer, formats::TextFile::Mode::Read))
        run.lines = data::ReadRouteLines(file, run.verdict != data::RouteVerdict::None);
    }
  }
  formats::TextFile condition;
  if (condition.Open(folder + data::kConditionFile, formats::TextFile::Mode::Read))
    run.nodeCount = data::ReadConditionFile(condition).nodeCount;
  if (const std::optional<QString> text = SolverAnswer(run)) context_.env.ShowInMessagePane(*text);
}

}  // namespace features
