// SPDX-License-Identifier: GPL-3.0-or-later
// The program's resource tables, looked up by id.
#pragma once

#include <span>

#include "res/resource_ids.h"
#include "res/resource_types.h"

namespace res {

std::span<const MenuItem> MainMenu();                 // menu 128
std::span<const Accelerator> MainAccelerators();      // accelerator table 128
std::span<const StringEntry> StringTable();
std::span<const StatusPane> StatusIndicators();              // panes, left to right
const DialogTemplate* FindDialogTemplate(int id);     // nullptr when there is none

// The version resource.
struct VersionInfo {
  const char* fileVersion;
  const char* productVersion;
  const char* internalName;
  const char* originalFilename;
  const char* productName;
  const char* fileDescription;
  const char* companyName;
  const char* legalCopyright;
};
const VersionInfo& Version();

}  // namespace res
