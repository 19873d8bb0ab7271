// SPDX-License-Identifier: GPL-3.0-or-later
// Control ids of the dialog templates, shared by the templates, the dialog classes, the tests
// and script mode (which names controls by number).
#pragma once

namespace res {

// About box (100)
inline constexpr int kIdcReadmeRoute = 1053;  // "Kestrane ReadMe"
inline constexpr int kIdcReadmeSolvers = 1054;  // "QoS.exe 製作日記"

// Solve status (131)
inline constexpr int kIdcStatusGraph = 1039;
inline constexpr int kIdcStatusNode = 1040;
inline constexpr int kIdcStatusPath = 1041;
inline constexpr int kIdcStatusMark = 1042;
inline constexpr int kIdcStatusWeight = 1043;
inline constexpr int kIdcStatusProblem = 1044;
inline constexpr int kIdcStatusArg = 1045;

// Search setup (132)
inline constexpr int kIdcNodeCountEdit = 1000;
inline constexpr int kIdcFileEdit = 1001;
inline constexpr int kIdcLinkCountEdit = 1002;
inline constexpr int kIdcOperatorPlus = 1006;
inline constexpr int kIdcOperatorMinus = 1007;
inline constexpr int kIdcOperatorTimes = 1008;
inline constexpr int kIdcOperatorDivide = 1009;
inline constexpr int kIdcRangeZeroOne = 1010;
inline constexpr int kIdcRangeOneInf = 1011;
inline constexpr int kIdcRangeZeroInf = 1012;
inline constexpr int kIdcObjectiveMax = 1013;
inline constexpr int kIdcObjectiveMin = 1014;
inline constexpr int kIdcSetupExecute = 1017;
inline constexpr int kIdcSourceGenerated = 1024;
inline constexpr int kIdcSourceDataFile = 1034;
inline constexpr int kIdcNodeSlider = 1035;
inline constexpr int kIdcLinkSlider = 1036;
inline constexpr int kIdcDataFileGroup = 1037;
inline constexpr int kIdcDataFileLabel = 1038;
inline constexpr int kIdcLoadDataFile = 57601;  // shares the number of the open command

// Target search (133)
inline constexpr int kIdcTargetExecute = 1021;
inline constexpr int kIdcTargetEdit = 1022;
inline constexpr int kIdcBackToAll = 1023;
inline constexpr int kIdcTargetMax = 1048;
inline constexpr int kIdcTargetSlider = 1049;

// Node information (134)
inline constexpr int kIdcLinkList = 32778;  // shares the number of the node-info command
inline constexpr int kIdcGraphFileView = 1046;
inline constexpr int kIdcRouteFileView = 1047;

}  // namespace res
