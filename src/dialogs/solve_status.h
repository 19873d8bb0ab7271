// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the solve status dialog: the problem that condition.dat records, in words, with
// the name of the route-search algorithm that suits its class. Codes outside their ranges are
// shown as the field was read.
#pragma once

#include <QString>
#include <string>

#include "data/condition_line.h"

namespace dialogs {

// Each gives the text of a known code, else the field itself (" 7" for an operator code 7).
QString OperatorText(int code, const std::string& field);
QString RangeText(int code, const std::string& field);
QString ObjectiveText(int code, const std::string& field);

// "Dijkstra", "拡張 Dijkstra" or "拡張 Bellman-Ford"; the range code is tested first.
QString AlgorithmName(int rangeCode, int operatorCode, int objectiveCode);

// The seven values of the dialog, in its members' order.
struct SolveStatusTexts {
  QString arg;      // algorithm
  QString graph;    // graph file name
  QString mark;     // operator
  QString node;     // node count with " 個"
  QString path;     // link count with " 本"
  QString problem;  // objective
  QString weight;   // range of the links' values
};

SolveStatusTexts BuildSolveStatus(const std::string& graphFile, const data::ConditionFields& f);

}  // namespace dialogs
