// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/check_outcome.h"

#include <QDir>
#include <QJsonArray>
#include <filesystem>

#include "check/fault_detail.h"
#include "formats/layout.h"
#include "platform/framework/translation.h"
#include "platform/os/byte_names.h"
#include "platform/os/files.h"
#include "solvers/input_error.h"

namespace check {

namespace solver = kestrane::solver;
using solver::FaultKind;

namespace {

// The three files as they stand, to tell whether a run rewrote them while they were read.
QString StampsOf(const QString& folder, const QString& graphFile) {
  const std::filesystem::path dir = platform::BytesOfName(folder).toStdString();
  const auto stamp = [&dir](const std::filesystem::path& name) {
    // Joining an absolute name to dir yields that name alone, so a graph file given by its full
    // path is stamped where it lies.
    return QString::fromStdString(platform::FileStampBytes((dir / name).string()));
  };
  // The joined string is only compared for equality, so one changed stamp is enough to make it
  // differ.
  return stamp(formats::kConditionFile) + '|' +
         stamp(platform::BytesOfName(graphFile).toStdString()) + '|' + stamp(formats::kRouteFile);
}

// Bounds the retries, so that a program that keeps rewriting the files cannot hold the check in
// the loop.
constexpr int kReadsWhileRewritten = 3;

}  // namespace

// Takes the stamps before and after each reading and accepts the outcome only when they agree.
// Unusable input comes back as an outcome with its error text; other exceptions pass to the
// caller.
CheckOutcome CheckFolder(const QString& folder, const QString& graphFile,
                         const std::atomic<bool>* cancel) {
  CheckOutcome outcome{folder, graphFile, false, {}, {}, {}};
  // A run that rewrites the files while they are read would mix two answers: read them again.
  for (int attempt = 0; attempt < kReadsWhileRewritten; ++attempt) {
    const QString before = StampsOf(folder, graphFile);
    // Starts each attempt afresh, so that no report or error of a discarded one is left over. The
    // stamps are those from before the reading, so FilesChangedSince also notices a change made
    // during it.
    outcome = CheckOutcome{folder, graphFile, false, {}, {}, before};
    try {
      outcome.report =
          solver::checkRouteFiles(platform::BytesOfName(folder).toStdString(),
                                  platform::BytesOfName(graphFile).toStdString(), cancel);
      outcome.checked = true;
    } catch (const solver::InputError& e) {
      outcome.error = QString::fromStdString(e.what());
    }
    // Covers the error case too: an input error found in a half-written file is not reported but
    // read again. If the files change during the first attempt and hold still during the second,
    // the second is returned.
    if (StampsOf(folder, graphFile) == before) return outcome;
  }
  // The last attempt may have set this to true, yet its report can mix old and new files. The text
  // functions below look at this flag before they use the report.
  outcome.checked = false;
  outcome.error = platform::Tr("検査の間にファイルが書き換えられました");
  return outcome;
}

bool FilesChangedSince(const CheckOutcome& outcome) {
  return StampsOf(outcome.folder, outcome.graphFile) != outcome.stamps;
}

QString KindText(FaultKind kind) {
  switch (kind) {
    case FaultKind::RefusedInput: return platform::Tr("入力が受け付けられない");
    case FaultKind::ErrorForValidInput: return platform::Tr("正しい入力に node & path error");
    case FaultKind::BadLine: return platform::Tr("ノード番号が範囲外");
    case FaultKind::SourceListed: return platform::Tr("ノード 1 の行がある");
    case FaultKind::RepeatedNode: return platform::Tr("ノードが重複");
    case FaultKind::NotAnArc: return platform::Tr("リンクがない");
    case FaultKind::PredecessorCycle: return platform::Tr("先行ノードが循環");
    case FaultKind::Detached: return platform::Tr("先行ノードの行がない");
    case FaultKind::UnreachableNode: return platform::Tr("到達できないノード");
    case FaultKind::MissingNode: return platform::Tr("ノードが抜けている");
    case FaultKind::WrongValue: return platform::Tr("値が違う");
    case FaultKind::NotOptimal: return platform::Tr("最適でない");
    case FaultKind::ImprovingCycle: return platform::Tr("改善する閉路がある");
    case FaultKind::MissingFalse: return platform::Tr("False がない");
    case FaultKind::NeedlessFalse: return platform::Tr("不要な False");
    case FaultKind::NotACycle: return platform::Tr("閉路になっていない");
    case FaultKind::CycleUnreachable: return platform::Tr("閉路に到達できない");
    case FaultKind::CycleNotImproving: return platform::Tr("閉路が改善しない");
  }
  // Reached only by a value outside the enumeration; without a default label the compiler can warn
  // when a new kind has no text.
  return {};
}

namespace {

QString Where(const solver::RouteFault& f) {
  QStringList parts;
  if (f.line > 0) parts << platform::Tr("%1 行目").arg(f.line);
  if (f.node > 0) parts << platform::Tr("ノード %1").arg(f.node);
  return parts.join(' ');
}

QString PathText(const solver::BetterPath& path) {
  QStringList nodes;
  for (int n : path.nodes) nodes << QString::number(n);
  return nodes.join(" → ");
}

}  // namespace

QString PaneText(const CheckOutcome& outcome) {
  if (!outcome.checked) return platform::Tr("経路を検査できません：%1").arg(outcome.error);
  const solver::RouteCheck& r = outcome.report;
  if (r.correct) return platform::Tr("経路は正しい");
  // Needs a report that is not correct to carry at least one fault, since front() on an empty list
  // is undefined.
  const solver::RouteFault& f = r.faults.front();
  const QString where = Where(f);
  // The number fills %1 first, then the two strings fill %2 and %3. The place brings its own
  // trailing space, so a fault without a place leaves no gap after the colon.
  return platform::Tr("経路に誤りが %1 件あります：%2%3")
      .arg(r.faultCount)
      .arg(where.isEmpty() ? QString() : where + " ", KindText(f.kind));
}

QString SummaryText(const CheckOutcome& outcome) {
  // Both names go into one arg call, which replaces in a single pass: a folder whose name contains
  // "%2" is not filled in a second time.
  const QString files = platform::Tr("%1 の route.dat（グラフ %2）")
                            .arg(QDir::toNativeSeparators(outcome.folder), outcome.graphFile);
  QString text = files + "\n" + PaneText(outcome);
  // The count covers all findings, while the list may hold fewer. With 250 counted and 100 listed,
  // the note says that the first 100 are shown.
  if (outcome.checked && outcome.report.faultCount > outcome.report.faults.size())
    text += platform::Tr("\n（最初の %1 件を表示）").arg(outcome.report.faults.size());
  return text;
}

// The order must match the cells that FaultRows puts in each row.
QStringList FaultHeaders() {
  return {platform::Tr("種類"), platform::Tr("行"), platform::Tr("ノード"), platform::Tr("詳細")};
}

// Row i stands for faults[i]: RouteChecking uses the chosen row as an index into the faults, so
// none may be skipped or sorted here.
std::vector<QStringList> FaultRows(const CheckOutcome& outcome,
                                   const std::function<QString(int)>& nodeText) {
  std::vector<QStringList> rows;
  if (!outcome.checked) return rows;
  for (const solver::RouteFault& f : outcome.report.faults) {
    QString detail = FaultDetailText(f.detail);
    if (!f.betterPath.nodes.empty())
      detail += platform::Tr("\nよりよい経路 %1：値 %2")
                    .arg(PathText(f.betterPath), QString::fromStdString(f.betterPath.value));
    // A missing line or node gives an empty cell instead of a 0. Without a nodeText function the
    // node appears as its plain number.
    rows.push_back({KindText(f.kind), f.line > 0 ? QString::number(f.line) : QString(),
                    f.node <= 0 ? QString()
                    : nodeText  ? nodeText(f.node)
                                : QString::number(f.node),
                    detail});
  }
  return rows;
}

QJsonObject CheckJson(const CheckOutcome& outcome) {
  QJsonObject json{{"folder", outcome.folder}, {"graphFile", outcome.graphFile}};
  // A null "correct" tells a check that could not be made from a false one. This form has "error"
  // but neither "summary" nor "faultCount".
  if (!outcome.checked) {
    json["correct"] = QJsonValue::Null;
    json["error"] = outcome.error;
    json["faults"] = QJsonArray();
    json["betterPath"] = QJsonValue::Null;
    return json;
  }
  const solver::RouteCheck& r = outcome.report;
  json["correct"] = r.correct;
  json["summary"] = QString::fromStdString(r.summary);
  json["faultCount"] = static_cast<qint64>(r.faultCount);
  QJsonArray faults;
  QJsonValue better = QJsonValue::Null;
  for (const solver::RouteFault& f : r.faults) {
    // The kind's name and the detail are written as the checker gives them, not translated, so the
    // dump does not depend on the interface's language.
    faults.append(QJsonObject{
        {"kind", QString::fromLatin1(solver::faultKindName(f.kind).data(),
                                     static_cast<int>(solver::faultKindName(f.kind).size()))},
        {"node", f.node},
        {"line", f.line},
        {"detail", QString::fromStdString(f.detail)}});
    // Keeps the first better path only: if the second and third faults each have one, the second's
    // is written, with that fault's node.
    if (better.isNull() && !f.betterPath.nodes.empty()) {
      QJsonArray nodes;
      for (int n : f.betterPath.nodes) nodes.append(n);
      better = QJsonObject{{"node", f.node},
                           {"nodes", nodes},
                           {"value", QString::fromStdString(f.betterPath.value)}};
    }
  }
  json["faults"] = faults;
  json["betterPath"] = better;
  return json;
}

}  // namespace check
