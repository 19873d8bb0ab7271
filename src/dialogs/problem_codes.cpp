// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/problem_codes.h"

#include <array>

namespace dialogs {
namespace {

using formats::Objective;
using formats::Operator;
using formats::Range;

// Turns a radio button's index into the problem word at that place in its group, and the word into
// its file code. The order inside each array is therefore the order of the buttons, and changing
// it changes what a click means. An index outside the array passes through as an empty optional
// and ends as code 0.
template <class Word, std::size_t N>
std::optional<Word> WordAt(const std::array<Word, N>& words, int index) {
  if (index < 0 || index >= static_cast<int>(N)) return std::nullopt;
  return words[static_cast<std::size_t>(index)];
}

template <class Word>
int CodeOrZero(std::optional<Word> word) {
  // 0 can stand for "nothing selected" because the words' own codes start at 1.
  return word ? formats::CodeOf(*word) : 0;
}

}  // namespace

std::optional<Operator> OperatorAt(int index) {
  return WordAt(std::array{Operator::Plus, Operator::Minus, Operator::Times, Operator::Divide},
                index);
}
std::optional<Range> RangeAt(int index) {
  return WordAt(std::array{Range::ZeroToOne, Range::OneToInfinity, Range::ZeroToInfinity}, index);
}
std::optional<Objective> ObjectiveAt(int index) {
  return WordAt(std::array{Objective::Maximise, Objective::Minimise}, index);
}

int OperatorCode(int index) { return CodeOrZero(OperatorAt(index)); }
int RangeCode(int index) { return CodeOrZero(RangeAt(index)); }
int ObjectiveCode(int index) { return CodeOrZero(ObjectiveAt(index)); }

}  // namespace dialogs
