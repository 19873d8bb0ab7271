// SPDX-License-Identifier: GPL-3.0-or-later
// Where the pictures and translations that kestrane_res_files compiles in are found: Qt resource
// paths, with QString::arg's placeholders, named once beside the library that holds them.
#pragma once

namespace res {

extern const char kBitmapFile[];       // %1: the bitmap's id
extern const char kIconFile[];         // %1: the icon's id, %2: its size in pixels
extern const char kTranslationFile[];  // %1: the language's code

}  // namespace res
