// SPDX-License-Identifier: GPL-3.0-or-later
// Choices of this program that the platform layer carries out without knowing them: which
// programs it starts and how a user replaces each, the font its windows draw text with, the
// caption of the boxes the platform shows itself. The application hands them to the platform;
// nothing under src/platform includes this file.
#pragma once

#include "res/resource_ids.h"
#include "res/resource_types.h"

namespace res {

inline constexpr ExternalProgram kQosProgram{"qos.exe", "KESTRANE_QOS", "Programs/qos", nullptr,
                                             true};
inline constexpr ExternalProgram kSearchProgram{"search.exe", "KESTRANE_SEARCH", "Programs/search",
                                                nullptr, true};
inline constexpr ExternalProgram kViewerProgram{"notepad", "KESTRANE_VIEWER", "Programs/viewer",
                                                "xdg-open", false};
inline constexpr ExternalProgram kExternalPrograms[] = {kQosProgram, kSearchProgram,
                                                        kViewerProgram};

// The font of the window surfaces' text.
inline constexpr WindowFont kWindowFont{"IPAPGothic", 12};

// The family of every widget's text in the Japanese interface: one that has kana, kanji and
// digits alike, so a line never mixes two fonts. The English interface keeps the system's.
inline constexpr const char* kJapaneseInterfaceFamily = "IPAPGothic";

// The installed fonts that stand in for the fonts the dialog templates name.
inline constexpr FontSubstitution kFontSubstitutions[] = {
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"ＭＳ ゴシック", "IPAGothic"},
};

// The string shown as the caption of a file that cannot be opened: the application's name.
inline constexpr int kIdsFileErrorCaption = kIdsAppName;

// All of them, as the application gives them to the platform.
inline constexpr ProgramChoices kProgramChoices{kExternalPrograms, kWindowFont,
                                                kIdsFileErrorCaption};

}  // namespace res
