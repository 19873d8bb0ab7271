// SPDX-License-Identifier: GPL-3.0-or-later
// One check of route.dat and what the program says about it: in the message pane, as the rows
// of the report window, and as the dump's "check" object.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "solvers/route_check.h"

namespace check {

struct CheckOutcome {
  // Where condition.dat and route.dat were read, a name of the system's bytes
  // (platform::NameFromBytes), so a folder whose name is not UTF-8 is reached all the same.
  QString folder;
  QString graphFile;     // relative to the folder, or absolute
  bool checked = false;  // false: the files could not be read, see error
  QString error;
  kestrane::solver::RouteCheck report;
  QString stamps;  // of the three files as they were checked
};

// Checks route.dat in `folder` against condition.dat and the graph file; the files are read as
// the solver reads them, and again when a run rewrote them meanwhile. Throws
// kestrane::solver::CheckCancelled when `cancel` is set.
CheckOutcome CheckFolder(const QString& folder, const QString& graphFile,
                         const std::atomic<bool>* cancel = nullptr);
// Whether one of the files the outcome checked changed since: the report is then out of date.
bool FilesChangedSince(const CheckOutcome& outcome);

// "経路は正しい", or what is wrong in one line.
QString PaneText(const CheckOutcome& outcome);
// The kind of a fault in words.
QString KindText(kestrane::solver::FaultKind kind);
// The report window's summary and its rows: kind, line, node, detail.
QString SummaryText(const CheckOutcome& outcome);
QStringList FaultHeaders();
// `nodeText` names a fault's node, with its label where it has one; empty: by its number.
std::vector<QStringList> FaultRows(const CheckOutcome& outcome,
                                   const std::function<QString(int)>& nodeText = {});
// {correct, summary, faultCount, faults: [{kind, node, line, detail}], betterPath}; betterPath is
// the first that a fault comes with ({nodes, value}), or null.
QJsonObject CheckJson(const CheckOutcome& outcome);

}  // namespace check
