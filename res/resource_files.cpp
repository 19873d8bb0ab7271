// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/resource_files.h"

namespace res {

// The prefixes are those of res/CMakeLists.txt's qt_add_resources calls.
const char kBitmapFile[] = ":/res/bitmap%1.bmp";
const char kIconFile[] = ":/res/icons/icon%1_%2.xpm";
const char kTranslationFile[] = ":/i18n/kestrane_%1.qm";

}  // namespace res
