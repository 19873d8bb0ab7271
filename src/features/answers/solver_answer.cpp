// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/answers/solver_answer.h"

#include <QRegularExpression>
#include <QStringList>

#include "features/reading/route_tree.h"
#include "platform/framework/translation.h"

namespace {

// Puts into words what a finished solver run concluded, or returns nothing when there is no
// conclusion to give. SolverAnswer passes the run to SearchAnswer or QosAnswer, which look at the
// exit code first, then at whether the answer file was written, and count route lines only after
// that. The seed line in the error output is matched for two uses: FirstErrorLine skips it when
// looking for an error, and ReportedSeed takes its digits for the end of a qos conclusion. The
// functions work on the SolverRun alone and open no file.
const QRegularExpression kSeedLine("^qos: seed (\\d+)");

// The solver's first line of its own error text: the seed line is a report, not an error.
QString FirstErrorLine(const QByteArray& errorOutput) {
  for (const QString& line : QString::fromLocal8Bit(errorOutput).split('\n')) {
    // Trimming also removes the carriage return that a CRLF line keeps after the split, and makes
    // a blank line empty so that it is passed over.
    const QString text = line.trimmed();
    if (!text.isEmpty() && !kSeedLine.match(text).hasMatch()) return text;
  }
  return {};
}

QString InputError(const QString& program, const QByteArray& errorOutput) {
  const QString line = FirstErrorLine(errorOutput);
  return line.isEmpty() ? platform::Tr("%1 が入力の誤りを報告しました").arg(program)
                        : platform::Tr("%1 が入力の誤りを報告しました：%2").arg(program, line);
}

// Lines whose walk towards node 1 never gets there: the arcs of an improving cycle.
bool LinesFormACycle(const std::vector<data::RouteLine>& lines) {
  const RouteTree tree = BuildRouteTree(lines, std::nullopt);
  // A next hop of 0 or outside the table is not looked up and so is no sign of a cycle. If nodes 2
  // and 3 each name the other, neither walk gets to node 1 and the result is true.
  for (const data::RouteLine& l : lines)
    if (l.nextHop > 0 && IsNodeInTable(l.nextHop) && !RouteTo(tree, l.nextHop).Reachable())
      return true;
  return false;
}

int RouteLineCount(const std::vector<data::RouteLine>& lines) {
  int n = 0;
  // The condition adds 1 or 0, so a line with 0 in either field does not count as a route.
  for (const data::RouteLine& l : lines) n += l.nextHop != 0 && l.node != 0;
  return n;
}

// A run that ended well but left no answer of its own says so, rather than reading an earlier
// run's file or an empty one as an answer.
std::optional<QString> MissingAnswer(const QString& program, const char* file, AnswerFile answer) {
  switch (answer) {
    case AnswerFile::NotWritten:
      return platform::Tr("%1 の結論なし：%2 を書きませんでした").arg(program, file);
    case AnswerFile::Empty: return platform::Tr("%1 の結論なし：%2 が空です").arg(program, file);
    case AnswerFile::Written: break;
  }
  return std::nullopt;
}

std::optional<QString> QosAnswer(const SolverRun& run) {
  // Tested ahead of the other exit codes, so a NodePathError verdict is reported as an input error
  // even when the solver exited with 0.
  if (run.exitCode == 2 || run.verdict == data::RouteVerdict::NodePathError)
    return InputError("qos", run.errorOutput);
  if (run.exitCode != 0) return std::nullopt;
  if (auto missing = MissingAnswer("qos", data::kRouteFile, run.answer)) return missing;
  const int routes = RouteLineCount(run.lines);
  QString text;
  if (run.verdict == data::RouteVerdict::NoSolution && LinesFormACycle(run.lines)) {
    text = platform::Tr("qos の結論：改善し続ける閉路があり（リンク %1 本）、最良経路はありません")
               .arg(routes);
  } else if (run.verdict == data::RouteVerdict::NoSolution) {
    // Node 1 needs no route, hence the - 1: 10 nodes with 6 routes leave 3 unreachable. The floor
    // of 0 keeps the figure from going negative when nodeCount is below routes + 1.
    const int unreachable = std::max(0, run.nodeCount - 1 - routes);
    text = platform::Tr("qos の結論：経路 %1 本、ノード 1 から到達できないノード %2 個")
               .arg(routes)
               .arg(unreachable);
  } else {
    text = platform::Tr("qos の結論：経路 %1 本、すべてのノードに到達").arg(routes);
  }
  // Added to whichever of the three conclusions was chosen; the error and missing-file texts have
  // returned before this.
  if (const std::optional<QString> seed = ReportedSeed(run.errorOutput))
    text += platform::Tr("（シード %1）").arg(*seed);
  return text;
}

std::optional<QString> SearchAnswer(const SolverRun& run) {
  if (run.exitCode == 2) return InputError("search", run.errorOutput);
  // For search, exit code 1 is an answer in itself and needs no file; for qos the same code yields
  // no text.
  if (run.exitCode == 1)
    return platform::Tr("search の結論：ノード %1 へはノード 1 から到達できません").arg(run.target);
  if (run.exitCode != 0) return std::nullopt;
  // The path to node 1 itself has no line: an empty path.dat is its answer.
  const bool start = run.target.trimmed().toInt() == 1;
  if (run.answer == AnswerFile::NotWritten || (run.answer == AnswerFile::Empty && !start))
    return MissingAnswer("search", data::kPathFile, run.answer);
  const int hops = RouteLineCount(run.lines);
  if (hops == 0 && start)
    return platform::Tr("search の結論：ノード %1 は始点です").arg(run.target);
  // The file has content but no line that counts as a route, so no hop count is claimed.
  if (hops == 0)
    return platform::Tr("search の結論なし：path.dat にノード %1 への経路がありません")
        .arg(run.target);
  return platform::Tr("search の結論：ノード %1 への経路 %2 ホップ").arg(run.target).arg(hops);
}

}  // namespace

std::optional<QString> ReportedSeed(const QByteArray& errorOutput) {
  for (const QString& line : QString::fromLocal8Bit(errorOutput).split('\n'))
    if (const QRegularExpressionMatch m = kSeedLine.match(line.trimmed()); m.hasMatch())
      return m.captured(1);
  return std::nullopt;
}

std::optional<QString> SolverAnswer(const SolverRun& run) {
  return run.search ? SearchAnswer(run) : QosAnswer(run);
}
