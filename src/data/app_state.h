// SPDX-License-Identifier: GPL-3.0-or-later
// The application state that the dialogs and the view share: counts, flags and the graph file
// of the current problem. The application context (app_context.h) holds the one instance.
#pragma once

#include <string>

struct AppState {
  int m_nResolution = 0;  // 0 = 800 x 600, 1 = 1024 x 768
  int m_nNodeCount = 0;
  int m_nLinkCount = 0;
  int m_bTargetMode = 0;  // flags hold 0 or 1 and are tested for equality with 1
  int m_bNoSolution = 0;
  int m_bNeedsPlacement = 0;
  std::string m_strGraphFile;
};
