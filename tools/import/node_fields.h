// SPDX-License-Identifier: GPL-3.0-or-later
// A node's label and coordinates from the attributes a GraphML or GML file gives it: `label`
// (else `name`); `Latitude`/`Longitude` (also `lat`, `lon`, `lng`, any case) in degrees; `x`/`y`
// as they are. A coordinate that is no finite number, a latitude beyond ±90 or a longitude beyond
// ±180, half a pair, or a label that is not UTF-8 makes the file unreadable, naming the node.
#pragma once

#include <map>
#include <string>

#include "network.h"

namespace kestrane::import {

void FillNodeFields(const std::map<std::string, AttributeValue>& attributes, SourceNode& node);

}  // namespace kestrane::import
