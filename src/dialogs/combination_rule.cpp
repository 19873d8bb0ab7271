// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/combination_rule.h"

#include "res/dialog_ids.h"

namespace dialogs {
namespace {

using G = ProblemGroup;

constexpr ProblemRadio kRadios[] = {
    {res::kIdcOperatorPlus, G::Operator, 0},  {res::kIdcOperatorMinus, G::Operator, 1},
    {res::kIdcOperatorTimes, G::Operator, 2}, {res::kIdcOperatorDivide, G::Operator, 3},
    {res::kIdcRangeZeroOne, G::Range, 0},     {res::kIdcRangeOneInf, G::Range, 1},
    {res::kIdcRangeZeroInf, G::Range, 2},     {res::kIdcObjectiveMax, G::Objective, 0},
    {res::kIdcObjectiveMin, G::Objective, 1},
};

constexpr int kRangeRadios[] = {res::kIdcRangeZeroOne, res::kIdcRangeOneInf, res::kIdcRangeZeroInf};

}  // namespace

std::span<const ProblemRadio> ProblemRadios() { return kRadios; }

std::optional<ProblemRadio> FindProblemRadio(int id) {
  for (const ProblemRadio& r : kRadios)
    if (r.id == id) return r;
  return std::nullopt;
}

ProblemChoice StoreIndex(const ProblemRadio& radio, ProblemChoice choice) {
  switch (radio.group) {
    case G::Operator: choice.op = radio.index; break;
    case G::Range: choice.rng = radio.index; break;
    case G::Objective: choice.obj = radio.index; break;
  }
  return choice;
}

bool DisablesExecute(int radioId, const ProblemChoice& c) {
  const int op = c.op, rng = c.rng, obj = c.obj;
  switch (radioId) {
    case res::kIdcOperatorPlus: return obj == 0;
    case res::kIdcOperatorMinus: return obj == 1;
    case res::kIdcOperatorTimes: return (rng == 1 && obj == 0) || (rng == 0 && obj == 1);
    case res::kIdcOperatorDivide: return (rng == 0 && obj == 0) || (rng == 1 && obj == 1);
    case res::kIdcRangeZeroOne:
      return (op == 0 && obj == 0) || (op == 2 && obj == 1) || (op == 1 && obj == 1) ||
             (op == 3 && obj == 0);
    case res::kIdcRangeOneInf:
      return (op == 0 && obj == 0) || (op == 2 && obj == 0) || (op == 1 && obj == 1) ||
             (op == 3 && obj == 1);
    case res::kIdcRangeZeroInf: return (op == 0 && obj == 0) || (op == 1 && obj == 1);
    case res::kIdcObjectiveMax: return op == 0 || (op == 2 && rng == 1) || (op == 3 && rng == 0);
    case res::kIdcObjectiveMin: return (op == 2 && rng == 0) || op == 1 || (op == 3 && rng == 1);
    default: return false;
  }
}

bool RangeViewDisables(const ProblemChoice& choice) {
  if (choice.rng < 0 || choice.rng >= static_cast<int>(std::size(kRangeRadios))) return false;
  return DisablesExecute(kRangeRadios[choice.rng], choice);
}

}  // namespace dialogs
