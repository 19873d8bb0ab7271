// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/dispatch_checks.h"

// The no-solution notice comes first and blocks nothing by itself; after it at most one placement
// notice is added, needsPlacement being tested before the layout state, and that one stops
// dispatch.
DispatchGate CheckDispatch(int noSolution, int needsPlacement, int layoutState) {
  DispatchGate gate;
  if (noSolution == 1) gate.notices.push_back({"解がありません", "False"});
  if (needsPlacement == 1) {
    gate.notices.push_back({"「ノードの配置・再配置」を行ってください", "エラー"});
  } else if (layoutState == 2) {
    gate.notices.push_back({"ノード情報が不適切です", "エラー"});
  } else if (layoutState == 0) {
    gate.notices.push_back({"まず、ノード情報の設定から行ってください", "未設定"});
  } else {
    gate.proceed = true;
  }
  return gate;
}
