// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/solve_status.h"

#include <initializer_list>

#include "platform/framework/translation.h"

namespace dialogs {
namespace {

QString TextOf(int code, const std::string& field, std::initializer_list<const char*> texts) {
  if (code >= 1 && code <= static_cast<int>(texts.size()))
    return platform::Tr(texts.begin()[code - 1]);
  return QString::fromStdString(field);
}

}  // namespace

QString OperatorText(int code, const std::string& field) {
  return TextOf(code, field,
                {"[＋]：経路長問題", "[×]：信頼度問題", "[－]：欠損数問題", "[÷]：欠損度問題"});
}

QString RangeText(int code, const std::string& field) {
  return TextOf(code, field, {"０　～　１", "１　～　無限大", "０　～　無限大"});
}

QString ObjectiveText(int code, const std::string& field) {
  return TextOf(code, field, {"最大化問題", "最小化問題"});
}

QString AlgorithmName(int rangeCode, int operatorCode, int objectiveCode) {
  const QString dijkstra = "Dijkstra";
  const QString extendedDijkstra = platform::Tr("拡張 Dijkstra");
  const int op = operatorCode, obj = objectiveCode;
  switch (rangeCode) {
    case 1: return (op == 2 && obj == 1) || (op == 4 && obj == 2) ? extendedDijkstra : dijkstra;
    case 2: return (op == 2 && obj == 2) || (op == 4 && obj == 1) ? extendedDijkstra : dijkstra;
    case 3: return op == 2 || op == 4 ? platform::Tr("拡張 Bellman-Ford") : dijkstra;
    default: return dijkstra;
  }
}

SolveStatusTexts BuildSolveStatus(const std::string& graphFile, const data::ConditionFields& f) {
  SolveStatusTexts t;
  t.graph = QString::fromStdString(graphFile);
  t.node = platform::Tr("%1 個").arg(QString::asprintf("%d", f.nodeCount));
  t.path = platform::Tr("%1 本").arg(QString::asprintf("%d", f.linkCount));
  t.mark = OperatorText(f.operatorCode, f.operatorText);
  t.weight = RangeText(f.rangeCode, f.rangeText);
  t.problem = ObjectiveText(f.objectiveCode, f.objectiveText);
  t.arg = AlgorithmName(f.rangeCode, f.operatorCode, f.objectiveCode);
  return t;
}

}  // namespace dialogs
