// SPDX-License-Identifier: GPL-3.0-or-later
// Choices of this program that the platform layer carries out without knowing them: which
// programs it starts and how a user replaces each, the font its windows draw text with, the
// caption of the boxes the platform shows itself.
#pragma once

#include "res/resource_ids.h"

namespace res {

// A program the front end starts, under the name the caller uses. A user replaces it with the
// environment variable, else the profile key ("Group/key"); without either the fallback is
// started, or the name itself when there is no fallback. A program that writes the data files
// runs once per folder: a new start ends a run there that is still going.
struct ExternalProgram {
  const char* name;
  const char* envVar;
  const char* profileKey;
  const char* fallback;
  bool onePerFolder;
};
inline constexpr ExternalProgram kQosProgram{"qos.exe", "KESTRANE_QOS", "Programs/qos", nullptr,
                                             true};
inline constexpr ExternalProgram kSearchProgram{"search.exe", "KESTRANE_SEARCH", "Programs/search",
                                                nullptr, true};
inline constexpr ExternalProgram kViewerProgram{"notepad", "KESTRANE_VIEWER", "Programs/viewer",
                                                "xdg-open", false};
inline constexpr ExternalProgram kExternalPrograms[] = {kQosProgram, kSearchProgram,
                                                        kViewerProgram};

// The font of the window surfaces' text: a fixed pixel size, drawn without antialiasing.
struct WindowFont {
  const char* family;
  int pixelSize;
};
inline constexpr WindowFont kWindowFont{"IPAPGothic", 12};

// The fonts the dialog templates name, and the installed fonts that stand in for them.
struct FontSubstitution {
  const char* named;
  const char* installed;
};
inline constexpr FontSubstitution kFontSubstitutions[] = {
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"ＭＳ ゴシック", "IPAGothic"},
};

// The string shown as the caption of a file that cannot be opened: the application's name.
inline constexpr int kIdsFileErrorCaption = kIdsAppName;

}  // namespace res
