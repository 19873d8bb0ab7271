// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/combination_rule.h"

#include "dialogs/problem_codes.h"
#include "res/dialog_ids.h"

namespace dialogs {
namespace {

using G = ProblemGroup;

// Maps radio buttons to the index they store and judges whether the resulting problem may run. A
// click is looked up here, StoreIndex puts its index into the choice, and DisablesExecute then
// tests that updated choice from the clicked radio's side. RangeViewDisables reaches the same test
// from a range index when there was no click. The functions keep no state; the choice is passed in
// and the result handed back.
constexpr ProblemRadio kRadios[] = {
    {res::kIdcOperatorPlus, G::Operator, 0},  {res::kIdcOperatorMinus, G::Operator, 1},
    {res::kIdcOperatorTimes, G::Operator, 2}, {res::kIdcOperatorDivide, G::Operator, 3},
    {res::kIdcRangeZeroOne, G::Range, 0},     {res::kIdcRangeOneInf, G::Range, 1},
    {res::kIdcRangeZeroInf, G::Range, 2},     {res::kIdcObjectiveMax, G::Objective, 0},
    {res::kIdcObjectiveMin, G::Objective, 1},
};

// Ordered by range index, because RangeViewDisables uses the stored index as the position in this
// array.
constexpr int kRangeRadios[] = {res::kIdcRangeZeroOne, res::kIdcRangeOneInf, res::kIdcRangeZeroInf};

}  // namespace

std::span<const ProblemRadio> ProblemRadios() { return kRadios; }

std::optional<ProblemRadio> FindProblemRadio(int id) {
  for (const ProblemRadio& r : kRadios)
    if (r.id == id) return r;
  return std::nullopt;
}

// Works on a copy: the caller's choice changes only if it takes over the result, and the other two
// groups pass through unchanged.
ProblemChoice StoreIndex(const ProblemRadio& radio, ProblemChoice choice) {
  switch (radio.group) {
    case G::Operator: choice.op = radio.index; break;
    case G::Range: choice.rng = radio.index; break;
    case G::Objective: choice.obj = radio.index; break;
  }
  return choice;
}

bool DisablesExecute(int radioId, const ProblemChoice& c) {
  using formats::Objective;
  using formats::Operator;
  using formats::Range;
  // A group with no button selected matches none of the words.
  const std::optional<Operator> op = OperatorAt(c.op);
  const std::optional<Range> rng = RangeAt(c.rng);
  const std::optional<Objective> obj = ObjectiveAt(c.obj);
  // An empty optional equals no value, so an unselected group makes its flags false and cannot
  // forbid anything.
  const bool max = obj == Objective::Maximise, min = obj == Objective::Minimise;
  const bool plus = op == Operator::Plus, minus = op == Operator::Minus;
  const bool times = op == Operator::Times, divide = op == Operator::Divide;
  const bool zeroOne = rng == Range::ZeroToOne, oneInf = rng == Range::OneToInfinity;
  // A case tests the other two groups and takes its own as given by the id, so the cases must stay
  // in step. For × over 1 to infinity, maximised, the times case sees oneInf && max, the range
  // case times && max, and the maximise case times && oneInf. Changing one forbidden combination
  // means changing all three views, or the verdict would depend on the last click.
  switch (radioId) {
    case res::kIdcOperatorPlus: return max;
    case res::kIdcOperatorMinus: return min;
    case res::kIdcOperatorTimes: return (oneInf && max) || (zeroOne && min);
    case res::kIdcOperatorDivide: return (zeroOne && max) || (oneInf && min);
    case res::kIdcRangeZeroOne:
      return (plus && max) || (times && min) || (minus && min) || (divide && max);
    case res::kIdcRangeOneInf:
      return (plus && max) || (times && max) || (minus && min) || (divide && min);
    case res::kIdcRangeZeroInf: return (plus && max) || (minus && min);
    case res::kIdcObjectiveMax: return plus || (times && oneInf) || (divide && zeroOne);
    case res::kIdcObjectiveMin: return (times && zeroOne) || minus || (divide && oneInf);
    default: return false;
  }
}

bool RangeViewDisables(const ProblemChoice& choice) {
  // With no range selected (-1) there is no radio to judge by, and nothing is disabled.
  if (choice.rng < 0 || choice.rng >= static_cast<int>(std::size(kRangeRadios))) return false;
  return DisablesExecute(kRangeRadios[choice.rng], choice);
}

}  // namespace dialogs
