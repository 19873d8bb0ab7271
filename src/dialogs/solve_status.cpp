// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/solve_status.h"

#include <initializer_list>

#include "formats/problem_codes.h"
#include "platform/framework/translation.h"

namespace dialogs {
namespace {

// Turns the numeric codes of a condition record into the words shown for them and picks an
// algorithm name from the same codes. BuildSolveStatus drives it: three wrappers each hand their
// own list of texts to TextOf, which takes the one at code - 1 or, for a code outside 1 to the
// list's length, gives the field back as read. AlgorithmName works on optionals instead, so an
// unknown range there means plain Dijkstra, not the field.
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
  using formats::Objective;
  using formats::Operator;
  const std::optional<Operator> op = formats::OperatorOf(operatorCode);
  const std::optional<Objective> obj = formats::ObjectiveOf(objectiveCode);
  // An empty optional equals no enumerator, so an unknown code leaves both its flags false.
  // Objective 0 with × thus gives plain Dijkstra over range 1, but still Bellman-Ford over range
  // 3, where the objective is not asked.
  const bool times = op == Operator::Times, divide = op == Operator::Divide;
  const bool max = obj == Objective::Maximise, min = obj == Objective::Minimise;
  const std::optional<formats::Range> range = formats::RangeOf(rangeCode);
  if (!range) return dijkstra;
  switch (*range) {
    case formats::Range::ZeroToOne:
      // Multiplying by a value of at most 1 never raises a product and dividing by one never
      // lowers a quotient, so in these two pairings a longer route cannot be a better one. From 1
      // upwards the pairings swap.
      return (times && max) || (divide && min) ? extendedDijkstra : dijkstra;
    case formats::Range::OneToInfinity:
      return (times && min) || (divide && max) ? extendedDijkstra : dijkstra;
    case formats::Range::ZeroToInfinity:
      // Values here may lie on either side of 1, so one more link can improve or worsen the result
      // under either objective.
      return times || divide ? platform::Tr("拡張 Bellman-Ford") : dijkstra;
  }
  return dijkstra;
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
