// SPDX-License-Identifier: GPL-3.0-or-later
// Which problems the search setup dialog lets the user run: the nine problem radios each store
// their own index and then judge the combination from the other two groups; a forbidden one
// disables the Execute button. Each radio's condition is one group's view of the same ten
// forbidden combinations, so the verdict depends only on the combination, not on the order of
// the clicks.
#pragma once

#include <optional>
#include <span>

namespace dialogs {

// The three radio indices of the search setup dialog; -1 while no button is selected.
struct ProblemChoice {
  int op = -1;   // m_nOperator: 0 ＋, 1 －, 2 ×, 3 ÷
  int rng = -1;  // m_nRange: 0 "０ ～ １", 1 "１ ～ 無限大", 2 "０ ～ 無限大"
  int obj = -1;  // m_nObjective: 0 maximise, 1 minimise
};

enum class ProblemGroup { Operator, Range, Objective };

struct ProblemRadio {
  int id;
  ProblemGroup group;
  int index;  // the index the radio stores into its group's member
};

// Controls 1006 to 1014.
std::span<const ProblemRadio> ProblemRadios();
std::optional<ProblemRadio> FindProblemRadio(int id);

// The choice once the radio has stored its index.
ProblemChoice StoreIndex(const ProblemRadio& radio, ProblemChoice choice);

// The radio's own condition, tested on the choice after its click: true disables Execute.
// An id that is not a problem radio disables nothing.
bool DisablesExecute(int radioId, const ProblemChoice& choice);

// The verdict on a choice as the radio of its range judges it: used when changing the source
// moves the range without a click on a range radio.
bool RangeViewDisables(const ProblemChoice& choice);

}  // namespace dialogs
