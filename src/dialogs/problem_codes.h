// SPDX-License-Identifier: GPL-3.0-or-later
// The search setup dialog's zero-based radio indices and the problem words they stand for, in
// one place: the operator buttons stand in the order ＋ － × ÷, so index and code differ for －
// (index 1, code 3) and × (index 2, code 2).
#pragma once

#include <optional>

#include "formats/problem_codes.h"

namespace dialogs {

// Each gives nothing for an index outside its group (no button selected).
std::optional<formats::Operator> OperatorAt(int index);  // 0 ＋, 1 －, 2 ×, 3 ÷
std::optional<formats::Range> RangeAt(
    int index);  // 0 "０ ～ １", 1 "１ ～ 無限大", 2 "０ ～ 無限大"
std::optional<formats::Objective> ObjectiveAt(int index);  // 0 maximise, 1 minimise

// The code of condition.dat for the index; 0 for an index outside its group.
int OperatorCode(int index);  // 0 ＋ 1, 1 － 3, 2 × 2, 3 ÷ 4
int RangeCode(int index);     // 0 "０ ～ １" 1, 1 "１ ～ 無限大" 2, 2 "０ ～ 無限大" 3
int ObjectiveCode(int index);  // 0 maximise 1, 1 minimise 2

}  // namespace dialogs
